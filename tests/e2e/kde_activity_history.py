#!/usr/bin/python3
"""KDE's activity manager on the session bus, as the desktop uses it.

Usage: kde_activity_history.py use FOLDER   (two programs open two documents
                                              in FOLDER and start one
                                              application; waits until the
                                              service has recorded them)
       kde_activity_history.py count        (prints "documents applications"
                                              the service remembers)
"""
import os
import sqlite3
import sys
import time

from gi.repository import Gio, GLib

SERVICE = "org.kde.ActivityManager"
DATABASE = os.path.join(os.environ["XDG_DATA_HOME"], "kactivitymanagerd", "resources",
                        "database")
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def remembered():
    """Documents and applications in the service's history and scores."""
    if not os.path.exists(DATABASE):
        return 0, 0
    connection = sqlite3.connect(f"file:{DATABASE}?mode=ro", uri=True)
    try:
        rows = [row[0] for table in ("ResourceEvent", "ResourceScoreCache")
                for row in connection.execute(f"SELECT targettedResource FROM {table}")]
    finally:
        connection.close()
    applications = sum(1 for row in rows if row.startswith("applications:"))
    return len(rows) - applications, applications


def current_activity():
    try:
        reply = bus.call_sync(SERVICE, "/ActivityManager/Activities",
                              "org.kde.ActivityManager.Activities", "CurrentActivity", None, None,
                              Gio.DBusCallFlags.NO_AUTO_START, 10000, None)
    except GLib.Error:
        return ""
    return reply.unpack()[0]


def use(folder):
    deadline = time.monotonic() + 20
    # Uses are filed under the current activity, which comes a moment after start.
    while not current_activity():
        if time.monotonic() > deadline:
            sys.exit("the activity manager has no current activity")
        time.sleep(0.1)
    uses = [("org.kde.kate", os.path.join(folder, "report.odt")),
            ("org.kde.okular", "file://" + os.path.join(folder, "slides.pdf")),
            ("org.kde.plasma.kickoff", "applications:org.kde.kate.desktop")]
    for program, resource in uses:
        if not resource.startswith("applications:"):
            with open(resource.removeprefix("file://"), "w", encoding="utf-8") as out:
                out.write("text\n")
        bus.call_sync(SERVICE, "/ActivityManager/Resources", "org.kde.ActivityManager.Resources",
                      "RegisterResourceEvent", GLib.Variant("(susu)", (program, 0, resource, 0)),
                      None, Gio.DBusCallFlags.NO_AUTO_START, 10000, None)
    while remembered() != (4, 2):  # each use is one event and one score
        if time.monotonic() > deadline:
            sys.exit(f"the activity manager recorded {remembered()}")
        time.sleep(0.1)


if sys.argv[1] == "use":
    use(sys.argv[2])
else:
    print(*remembered())
