#!/usr/bin/python3
"""A desktop notification service for tests on a private session bus.

It owns org.freedesktop.Notifications and appends each notification it is
sent to a log file as one JSON line: {"id": ..., "app": ..., "summary": ...,
"body": ..., "expire": <timeout in ms, -1 for the server's>, "transient":
<the hint>}; each CloseNotification as {"closed": id}.
Usage: notification_server.py LOG
"""
import json
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
  </interface>
</node>
"""

log = open(sys.argv[1], "a", encoding="utf-8")
sent = 0


def method_call(connection, sender, path, interface, method, parameters, invocation):
    global sent
    if method == "Notify":
        app, _, _, summary, body, _, hints, expire = parameters.unpack()
        sent += 1
        log.write(json.dumps({"id": sent, "app": app, "summary": summary, "body": body,
                              "expire": expire, "transient": bool(hints.get("transient"))}) + "\n")
        log.flush()
        invocation.return_value(GLib.Variant("(u)", (sent,)))
    elif method == "CloseNotification":
        log.write(json.dumps({"closed": parameters.unpack()[0]}) + "\n")
        log.flush()
        invocation.return_value(None)
    elif method == "GetCapabilities":
        invocation.return_value(GLib.Variant("(as)", (["body"],)))
    elif method == "GetServerInformation":
        invocation.return_value(GLib.Variant("(ssss)", ("recorder", "test", "1", "1.2")))
    else:
        invocation.return_value(None)


def bus_acquired(connection, name):
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
    connection.register_object("/org/freedesktop/Notifications", info, method_call, None, None)


def name_acquired(connection, name):
    # Tests wait for this line before they start the program.
    print("ready", flush=True)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.Notifications",
                 Gio.BusNameOwnerFlags.NONE, bus_acquired, name_acquired, lambda *_: sys.exit(1))
GLib.MainLoop().run()
