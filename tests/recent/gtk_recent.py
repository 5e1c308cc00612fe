"""GTK's own recent manager, as a GTK program uses it.

  gtk_recent.py fill FOLDER COUNT  adds COUNT documents from FOLDER, saves, prints "items N"
  gtk_recent.py hold FOLDER COUNT  the same, then waits for a line on standard input and
                                   prints the count it then sees, as a program still running
  gtk_recent.py read               prints the count a newly started program reads
  gtk_recent.py resave FOLDER      adds a document and removes it again, so GTK itself
                                   writes its list with no items
"""

import os
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402


def run_loop_for(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def add(manager, path):
    data = Gtk.RecentData()
    data.display_name = os.path.basename(path)
    data.mime_type = "text/plain"
    data.app_name = "wisplet-test"
    data.app_exec = "true %u"
    if not manager.add_full(GLib.filename_to_uri(path), data):
        raise SystemExit(f"GTK refused {path}")


def add_documents(manager, folder, count):
    for number in range(count):
        path = os.path.join(folder, f"document-{number}.txt")
        with open(path, "w", encoding="utf-8") as out:
            out.write("some text\n")
        add(manager, path)
    # GTK saves its list from the main loop.
    run_loop_for(1)


def main():
    command = sys.argv[1]
    manager = Gtk.RecentManager.get_default()
    if command in ("fill", "hold"):
        add_documents(manager, sys.argv[2], int(sys.argv[3]))
        print("items", len(manager.get_items()), flush=True)
        if command == "hold":
            sys.stdin.readline()
            # Give the file monitor time to report the change.
            run_loop_for(2)
            print("items", len(manager.get_items()), flush=True)
    elif command == "read":
        run_loop_for(0.2)
        print("items", len(manager.get_items()), flush=True)
    elif command == "resave":
        path = os.path.join(sys.argv[2], "resaved.txt")
        with open(path, "w", encoding="utf-8") as out:
            out.write("some text\n")
        add(manager, path)
        run_loop_for(1)
        manager.remove_item(GLib.filename_to_uri(path))
        run_loop_for(1)
        print("items", len(manager.get_items()), flush=True)
    else:
        raise SystemExit(f"unknown command {command}")


if __name__ == "__main__":
    main()
