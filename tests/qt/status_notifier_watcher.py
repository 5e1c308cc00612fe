#!/usr/bin/python3
"""A StatusNotifierWatcher with one host, for tests on a private session bus.

It owns org.kde.StatusNotifierWatcher, says a host is registered, and appends
each item that registers to a log file, one service name a line. With
--no-host QUESTIONS it says no host is registered, and appends a line to
QUESTIONS each time it is asked whether one is, until SIGUSR1 registers one.
Usage: status_notifier_watcher.py LOG [--no-host QUESTIONS]
"""
import signal
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""

items = []
log = open(sys.argv[1], "a", encoding="utf-8")
questions = open(sys.argv[3], "a", encoding="utf-8") if sys.argv[2:3] == ["--no-host"] else None
host_registered = questions is None
bus = None


def method_call(connection, sender, path, interface, method, parameters, invocation):
    if method == "RegisterStatusNotifierItem":
        service = parameters.unpack()[0]
        if service.startswith("/"):
            service = sender
        items.append(service)
        log.write(service + "\n")
        log.flush()
        connection.emit_signal(None, path, interface, "StatusNotifierItemRegistered",
                               GLib.Variant("(s)", (service,)))
    invocation.return_value(None)


def get_property(connection, sender, path, interface, name):
    if questions and name == "IsStatusNotifierHostRegistered":
        questions.write(sender + "\n")
        questions.flush()
    return {
        "RegisteredStatusNotifierItems": GLib.Variant("as", items),
        "IsStatusNotifierHostRegistered": GLib.Variant("b", host_registered),
        "ProtocolVersion": GLib.Variant("i", 0),
    }[name]


def register_host():
    global host_registered
    host_registered = True
    bus.emit_signal(None, "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                    "StatusNotifierHostRegistered", None)
    return GLib.SOURCE_CONTINUE


def bus_acquired(connection, name):
    global bus
    bus = connection
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
    connection.register_object("/StatusNotifierWatcher", info, method_call, get_property, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.kde.StatusNotifierWatcher",
                 Gio.BusNameOwnerFlags.NONE, bus_acquired, None, lambda *_: sys.exit(1))
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, register_host)
GLib.MainLoop().run()
