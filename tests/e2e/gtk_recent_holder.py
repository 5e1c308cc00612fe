#!/usr/bin/python3
"""A running GTK program that uses documents: it keeps GTK's recent manager in
its main loop, adds COUNT documents at start and one more on each SIGUSR1,
and writes how many items its manager holds to STATUS whenever that changes.

Usage: gtk_recent_holder.py STATUS COUNT
"""
import os
import signal
import sys
import tempfile

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

status, count = sys.argv[1], int(sys.argv[2])
manager = Gtk.RecentManager.get_default()
folder = tempfile.mkdtemp(prefix="wisplet-held-")
added = 0


def use_document():
    global added
    path = os.path.join(folder, "held-%d.txt" % added)
    added += 1
    open(path, "w", encoding="utf-8").close()
    manager.add_item(GLib.filename_to_uri(path))
    return GLib.SOURCE_REMOVE


def report(*_):
    with open(status + ".new", "w", encoding="utf-8") as out:
        out.write("%d\n" % len(manager.get_items()))
    os.replace(status + ".new", status)


def stop(*_):
    for name in os.listdir(folder):
        os.unlink(os.path.join(folder, name))
    os.rmdir(folder)
    Gtk.main_quit()
    return GLib.SOURCE_REMOVE


manager.connect("changed", report)
for _ in range(count):
    use_document()
report()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, use_document)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
Gtk.main()
