#!/usr/bin/python3
"""Asks the session's StatusNotifierWatcher and its newest item what a tray
host would ask, and calls the item's methods as a host does on a click.

Usage: status_notifier_host.py host               (True when a host is registered)
       status_notifier_host.py watcher_pid        (the process that owns the watcher)
       status_notifier_host.py items              (one "service/path" a line)
       status_notifier_host.py get PROPERTY       (the newest item's property)
       status_notifier_host.py call METHOD [X Y]  (Activate, SecondaryActivate,
                                                   ContextMenu)
"""
import sys

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def get(service, path, interface, name):
    reply = bus.call_sync(service, path, "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", (interface, name)), GLib.VariantType("(v)"),
                          Gio.DBusCallFlags.NO_AUTO_START, 5000, None)
    return reply.unpack()[0]


def items():
    try:
        return get(WATCHER, "/StatusNotifierWatcher", WATCHER, "RegisteredStatusNotifierItems")
    except GLib.Error:
        return []


def newest():
    found = items()
    if not found:
        sys.exit("no item is registered")
    service, _, path = found[-1].partition("/")
    return service, "/" + path if path else "/StatusNotifierItem"


command = sys.argv[1]
if command == "host":
    try:
        print(get(WATCHER, "/StatusNotifierWatcher", WATCHER, "IsStatusNotifierHostRegistered"))
    except GLib.Error:
        print(False)
elif command == "watcher_pid":
    print(bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                        "GetConnectionUnixProcessID", GLib.Variant("(s)", (WATCHER,)),
                        GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0])
elif command == "items":
    for entry in items():
        print(entry)
elif command == "get":
    service, path = newest()
    print(get(service, path, ITEM, sys.argv[2]))
elif command == "call":
    service, path = newest()
    where = GLib.Variant("(ii)", (int(sys.argv[3]), int(sys.argv[4]))) if len(sys.argv) > 4 \
        else GLib.Variant("(ii)", (0, 0))
    bus.call_sync(service, path, ITEM, sys.argv[2], where, None,
                  Gio.DBusCallFlags.NO_AUTO_START, 5000, None)
else:
    sys.exit("unknown command " + command)
