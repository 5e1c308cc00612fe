"""KDE Plasma's activity manager, the real service on a private session bus:
after a clearing it holds no document in any activity or for any program,
while its record of the applications used stays, also when the service
started after the program; and a clearing never starts the service when it is
not running, nor calls it once it has stopped."""

import os
import sqlite3
import subprocess
import sys
import tempfile
import time

import private_desktop
from gi.repository import Gio, GLib

SERVICE = "org.kde.ActivityManager"
DAEMON = "/usr/lib/x86_64-linux-gnu/libexec/kactivitymanagerd"
TABLES = ("ResourceEvent", "ResourceScoreCache")


def check(condition, message):
    if not condition:
        raise SystemExit("FAILED: " + message)


def wait_for(condition, what, limit=30):
    """Polls until condition() holds; the limit only stops a broken run."""
    deadline = time.monotonic() + limit
    while not condition():
        check(time.monotonic() < deadline, f"gave up waiting for {what}")
        time.sleep(0.1)


def connect(address):
    return Gio.DBusConnection.new_for_address_sync(
        address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)


def call(bus, path, interface, method, arguments=None, signature=None, autostart=True):
    flags = Gio.DBusCallFlags.NONE if autostart else Gio.DBusCallFlags.NO_AUTO_START
    parameters = GLib.Variant(signature, arguments) if signature else None
    return bus.call_sync(SERVICE, path, interface, method, parameters, None, flags, 10000, None)


def has_owner(bus, name):
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", (name,)), None,
                          Gio.DBusCallFlags.NONE, 10000, None)
    return reply.unpack()[0]


def clear(clearer, env):
    cleared = subprocess.run([clearer, "1500"], env=env, capture_output=True, text=True,
                             timeout=60, check=False)
    check(cleared.returncode == 0 and cleared.stderr == "", f"the clearing failed: {cleared.stderr}")


class RunningClearer:
    """The clearing kept running like the program's, clearing on request."""

    def __init__(self, clearer, env):
        self.process = subprocess.Popen([clearer, "--each-line"], env=env, text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)

    def clear(self):
        self.process.stdin.write("\n")
        self.process.stdin.flush()
        check(self.process.stdout.readline() == "cleared\n", "the clearer did not clear")

    def finish(self):
        _, errors = self.process.communicate(timeout=60)
        check(self.process.returncode == 0 and errors == "", f"the clearing failed: {errors}")


def never_starts_the_service(clearer, root):
    """A bus that could start the service on demand: the clearing must not."""
    services = os.path.join(root, "services")
    os.makedirs(services)
    marker = os.path.join(root, "started")
    starter = os.path.join(root, "start-service")
    with open(starter, "w", encoding="utf-8") as out:
        out.write(f"#!/bin/sh\ntouch '{marker}'\n")
    os.chmod(starter, 0o755)
    with open(os.path.join(services, SERVICE + ".service"), "w", encoding="utf-8") as out:
        out.write(f"[D-BUS Service]\nName={SERVICE}\nExec={starter}\n")
    with private_desktop.session_bus(service_dir=services) as address:
        env = private_desktop.private_home(os.path.join(root, "never-started"))
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        clear(clearer, env)
        check(not os.path.exists(marker), "the clearing started the activity manager")
        # The bus would have started it for a call that allows it. The stand-in
        # never answers, so do not wait for the reply.
        bus = connect(address)
        bus.call(SERVICE, "/", "org.freedesktop.DBus.Peer", "Ping", None, None,
                 Gio.DBusCallFlags.NONE, -1, None, None)
        wait_for(lambda: os.path.exists(marker), "the bus to start the stand-in service")


def rows(database):
    connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    try:
        return {table: sorted(connection.execute(
            f"SELECT usedActivity, initiatingAgent, targettedResource FROM {table}").fetchall())
            for table in TABLES}
    finally:
        connection.close()


def forgets_documents_and_keeps_applications(clearer, root):
    # The service ignores documents under /tmp and in hidden folders.
    documents = tempfile.mkdtemp(prefix="wisplet-kde-", dir="/var/tmp")
    try:
        for name in ("report.odt", "notes.txt", "slides.pdf"):
            with open(os.path.join(documents, name), "w", encoding="utf-8") as out:
                out.write("some text\n")
        with private_desktop.session_bus() as address:
            env = private_desktop.private_home(os.path.join(root, "kde"))
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            clearer = RunningClearer(clearer, env)
            try:
                # Cleared once before the service runs; the bus's answer that
                # it is absent comes within moments.
                clearer.clear()
                time.sleep(0.5)
                bus = connect(address)
                service = subprocess.Popen([DAEMON], env=dict(env, QT_QPA_PLATFORM="offscreen"),
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    wait_for(lambda: has_owner(bus, SERVICE), "the activity manager on the bus")
                    database = os.path.join(env["XDG_DATA_HOME"], "kactivitymanagerd",
                                            "resources", "database")
                    fill_history(bus, documents, database)
                    before = rows(database)
                    check(len({row[0] for row in before["ResourceEvent"]}) == 2,
                          "the uses are not spread over two activities")
                    applications = {table: [row for row in before[table]
                                            if row[2].startswith("applications:")]
                                    for table in TABLES}

                    clearer.clear()

                    wait_for(lambda: rows(database) == applications,
                             f"only the applications to remain, {applications}", limit=10)
                    # The service answers in order: once it answers this, it has
                    # answered the clearing's calls too, before it is stopped.
                    call(bus, "/ActivityManager/Activities", "org.kde.ActivityManager.Activities",
                         "CurrentActivity")
                finally:
                    service.terminate()
                    service.wait(timeout=20)
                # A service that has gone is not called.
                wait_for(lambda: not has_owner(bus, SERVICE), "the activity manager to leave")
                clearer.clear()
            finally:
                clearer.finish()
    finally:
        for name in os.listdir(documents):
            os.unlink(os.path.join(documents, name))
        os.rmdir(documents)


def fill_history(bus, documents, database):
    """Uses documents and applications in two activities, by several programs,
    and waits until the service has recorded them all."""
    resources = "/ActivityManager/Resources"
    activities = "/ActivityManager/Activities"

    def use(program, resource):
        call(bus, resources, "org.kde.ActivityManager.Resources", "RegisterResourceEvent",
             (program, 0, resource, 0), "(susu)")

    first = [
        ("org.kde.kate", os.path.join(documents, "report.odt")),
        ("org.kde.kate", "file://" + os.path.join(documents, "notes.txt")),
        ("org.kde.dolphin", "smb://server/share/budget.ods"),
        ("firefox", "https://example.org/paper.pdf"),
        ("org.kde.plasma.kickoff", "applications:org.kde.kate.desktop"),
        ("org.kde.plasma.kickoff", "applications:firefox-esr.desktop"),
    ]
    second = [
        ("org.kde.okular", os.path.join(documents, "slides.pdf")),
        ("org.kde.plasma.kickoff", "applications:org.kde.okular.desktop"),
    ]
    wait_for(lambda: call(bus, activities, "org.kde.ActivityManager.Activities",
                          "CurrentActivity").unpack()[0] != "", "a current activity")
    for program, resource in first:
        use(program, resource)
    # The service files uses under the activity current when it gets to them.
    recorded(database, len(first))
    other = call(bus, activities, "org.kde.ActivityManager.Activities", "AddActivity",
                 ("Second",), "(s)").unpack()[0]
    call(bus, activities, "org.kde.ActivityManager.Activities", "SetCurrentActivity", (other,),
         "(s)")
    wait_for(lambda: call(bus, activities, "org.kde.ActivityManager.Activities",
                          "CurrentActivity").unpack()[0] == other, "the second activity")
    for program, resource in second:
        use(program, resource)
    recorded(database, len(first) + len(second))


def recorded(database, count):
    def holds():
        try:
            return all(len(found) == count for found in rows(database).values())
        except sqlite3.OperationalError:
            # The service makes its database file before the tables in it.
            return False
    wait_for(lambda: os.path.exists(database) and holds(),
             f"the activity manager to record {count} uses")


def main():
    clearer = sys.argv[1]
    check(os.access(DAEMON, os.X_OK), f"{DAEMON} is missing: install kactivitymanagerd")
    with tempfile.TemporaryDirectory(prefix="wisplet-kde-") as root:
        never_starts_the_service(clearer, root)
        forgets_documents_and_keeps_applications(clearer, root)
    print("2 passed, 0 failed")


if __name__ == "__main__":
    main()
