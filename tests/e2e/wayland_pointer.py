#!/usr/bin/python3
"""A pointer for a compositor without input devices, as a user's mouse: it
joins the seat through the wlroots virtual-pointer protocol, speaking the
Wayland wire protocol directly, and moves and clicks as told, one step a line
on standard input, answering "done" once the compositor has taken each. It
stays on the seat until its input ends.

Usage: wayland_pointer.py WIDTH HEIGHT (the output's size)
  steps: "move X Y", "press left|right", "release left|right"
"""
import os
import socket
import struct
import sys
import time

BUTTONS = {"left": 0x110, "right": 0x111}  # BTN_LEFT, BTN_RIGHT


class Connection:
    def __init__(self):
        folder = os.environ["XDG_RUNTIME_DIR"]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(os.path.join(folder, os.environ["WAYLAND_DISPLAY"]))
        self.next_id = 2  # 1 is the display
        self.buffer = b""

    def new_id(self):
        ident = self.next_id
        self.next_id += 1
        return ident

    def send(self, obj, opcode, payload=b""):
        self.sock.sendall(struct.pack("<II", obj, (8 + len(payload)) << 16 | opcode) + payload)

    def events(self):
        """Yields (object, opcode, payload) until the socket has no more."""
        while True:
            while len(self.buffer) < 8:
                chunk = self.sock.recv(4096)
                if not chunk:
                    return
                self.buffer += chunk
            obj, word = struct.unpack("<II", self.buffer[:8])
            size = word >> 16
            while len(self.buffer) < size:
                self.buffer += self.sock.recv(4096)
            payload, self.buffer = self.buffer[8:size], self.buffer[size:]
            yield obj, word & 0xFFFF, payload


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def read_string(payload, at):
    (length,) = struct.unpack_from("<I", payload, at)
    text = payload[at + 4:at + 4 + length - 1].decode()
    return text, at + 4 + length + (-length % 4)


def globals_of(wayland):
    """The compositor's globals: interface -> (name, version)."""
    registry, done = wayland.new_id(), wayland.new_id()
    wayland.send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
    wayland.send(1, 0, struct.pack("<I", done))  # wl_display.sync
    found = {}
    for obj, opcode, payload in wayland.events():
        if obj == registry and opcode == 0:  # wl_registry.global
            (name,) = struct.unpack_from("<I", payload, 0)
            interface, at = read_string(payload, 4)
            (version,) = struct.unpack_from("<I", payload, at)
            found[interface] = (name, version)
        elif obj == 1 and opcode == 0:  # wl_display.error
            sys.exit("the compositor refused a request")
        elif obj == done:
            return registry, found
    sys.exit("the compositor closed the connection")


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    wayland = Connection()
    registry, found = globals_of(wayland)
    manager_interface = "zwlr_virtual_pointer_manager_v1"
    if manager_interface not in found:
        sys.exit("the compositor offers no virtual pointer")
    name, _ = found[manager_interface]
    manager = wayland.new_id()
    wayland.send(registry, 0, struct.pack("<I", name) + string(manager_interface) +
                 struct.pack("<II", 1, manager))  # wl_registry.bind
    pointer = wayland.new_id()
    wayland.send(manager, 0, struct.pack("<II", 0, pointer))  # create_virtual_pointer, any seat

    def now():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def settled():
        done = wayland.new_id()
        wayland.send(1, 0, struct.pack("<I", done))  # wl_display.sync
        for obj, opcode, _ in wayland.events():
            if obj == done:
                return
            if obj == 1 and opcode == 0:
                sys.exit("the compositor refused a step")

    settled()
    print("ready", flush=True)
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "move":
            x, y = int(words[1]), int(words[2])
            wayland.send(pointer, 1, struct.pack("<IIIII", now(), x, y, width, height))
        elif words[0] in ("press", "release"):
            state = 1 if words[0] == "press" else 0
            wayland.send(pointer, 2, struct.pack("<III", now(), BUTTONS[words[1]], state))
        else:
            sys.exit("unknown step " + line)
        wayland.send(pointer, 4, struct.pack("<I", now()))  # frame
        settled()
        print("done", flush=True)
    try:
        wayland.send(pointer, 8)  # destroy
        settled()
    except OSError:
        pass  # the compositor has gone, and the pointer with it


if __name__ == "__main__":
    main()
