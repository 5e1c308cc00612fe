#!/usr/bin/python3
"""Acts on a StatusNotifierItem as a tray host would, for tests.

Usage: status_notifier_item.py SERVICE activate
       status_notifier_item.py SERVICE menu          (prints "label enabled" lines)
       status_notifier_item.py SERVICE labels        (the labels as sent, mnemonics and all)
       status_notifier_item.py SERVICE click LABEL   (clicks the menu item)
"""
import re
import sys

from gi.repository import Gio, GLib

service, command = sys.argv[1], sys.argv[2]
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, args, reply_type=None):
    return bus.call_sync(service, path, interface, method, args,
                         GLib.VariantType.new(reply_type) if reply_type else None,
                         Gio.DBusCallFlags.NONE, 5000, None)


def shown(label):
    """The text a host draws: "__" is one "_", a lone "_" marks the access key."""
    return re.sub("_(.)", "\\1", label)


def menu_items():
    item = call("/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", "Menu")), "(v)")
    path = item.unpack()[0]
    _, layout = call(path, "com.canonical.dbusmenu", "GetLayout",
                     GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))").unpack()
    found = []
    for child in layout[2]:
        ident, props, _ = child
        if props.get("type") == "separator":
            continue
        found.append((ident, props.get("label", ""), props.get("enabled", True), path))
    return found


if command == "activate":
    call("/StatusNotifierItem", "org.kde.StatusNotifierItem", "Activate",
         GLib.Variant("(ii)", (0, 0)))
elif command == "menu":
    for _, label, enabled, _ in menu_items():
        print(shown(label), "enabled" if enabled else "disabled")
elif command == "labels":
    for _, label, _, _ in menu_items():
        print(label)
elif command == "click":
    for ident, label, _, path in menu_items():
        if shown(label) == sys.argv[3]:
            call(path, "com.canonical.dbusmenu", "Event",
                 GLib.Variant("(isvu)", (ident, "clicked", GLib.Variant("i", 0), 0)))
            break
    else:
        sys.exit("no menu item " + sys.argv[3])
