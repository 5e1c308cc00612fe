"""GTK's own recent manager reads the emptied list as a list with no items and
no error, both in a program started afterwards and in one that was running
during the clearing; and the emptied list is byte for byte what GTK itself
writes for no items. The lists that sandboxed applications keep in their own
data folders (Flatpak, Snap) are emptied by the same clearing, as GTK reads
them inside the sandbox."""

import os
import subprocess
import sys
import tempfile

import private_desktop

HERE = os.path.dirname(os.path.abspath(__file__))
GTK_RECENT = [sys.executable, os.path.join(HERE, "gtk_recent.py")]


def check(condition, message):
    if not condition:
        raise SystemExit("FAILED: " + message)


def gtk(env, *arguments):
    result = subprocess.run(GTK_RECENT + list(arguments), env=env, capture_output=True,
                            text=True, timeout=60, check=False)
    check(result.returncode == 0, f"gtk_recent {arguments}: {result.stderr}")
    return result.stdout.strip(), result.stderr


def main():
    clearer = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="wisplet-gtk-") as root, \
            private_desktop.session_bus() as bus, private_desktop.x_server() as display:
        env = private_desktop.private_home(root)
        # NO_AT_BRIDGE: the private bus has no accessibility service to offer.
        env.update(DBUS_SESSION_BUS_ADDRESS=bus, DISPLAY=display, GDK_BACKEND="x11",
                   NO_AT_BRIDGE="1")
        documents = os.path.join(root, "documents")
        os.makedirs(documents)
        listing = os.path.join(env["XDG_DATA_HOME"], "recently-used.xbel")
        # Inside its sandbox an application's GTK keeps its list where
        # XDG_DATA_HOME points.
        sandboxed = [dict(env, XDG_DATA_HOME=os.path.join(env["HOME"], folder)) for folder in (
            ".var/app/org.example.Editor/data", "snap/editor/42/.local/share",
            "snap/editor/x1/.local/share")]
        for sandbox in sandboxed:
            check(gtk(sandbox, "fill", documents, "2")[0] == "items 2",
                  f"GTK did not fill the list in {sandbox['XDG_DATA_HOME']}")

        holder = subprocess.Popen(GTK_RECENT + ["hold", documents, "3"], env=env,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True)
        try:
            check(holder.stdout.readline().strip() == "items 3", "GTK did not fill its list")
            check(gtk(env, "read")[0] == "items 3", "a new GTK program does not see 3 items")

            cleared = subprocess.run([clearer, "1500"], env=env, capture_output=True, text=True,
                                     timeout=60, check=False)
            check(cleared.returncode == 0 and cleared.stderr == "",
                  f"the clearing failed: {cleared.stderr}")

            holder.stdin.write("check\n")
            holder.stdin.flush()
            seen = holder.stdout.readline().strip()
            check(seen == "items 0", f"the running GTK program still sees {seen}")
        finally:
            holder.kill()
            holder.wait()

        with open(listing, "rb") as emptied_file:
            emptied = emptied_file.read()
        count, warnings = gtk(env, "read")
        check(count == "items 0", f"a new GTK program reads {count}")
        check(warnings == "", f"GTK complained reading the emptied list: {warnings}")

        for sandbox in sandboxed:
            count, warnings = gtk(sandbox, "read")
            check(count == "items 0" and warnings == "",
                  f"GTK reads {count} {warnings} in {sandbox['XDG_DATA_HOME']}")

        count, _ = gtk(env, "resave", documents)
        check(count == "items 0", "GTK did not write its list back empty")
        with open(listing, "rb") as resaved_file:
            resaved = resaved_file.read()
        check(emptied == resaved,
              f"the emptied list differs from GTK's own:\n{emptied!r}\n{resaved!r}")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
