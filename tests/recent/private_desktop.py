"""A private desktop session for tests: a session bus and an X server that
belong to the test alone, stopped by process id when the test ends, pass or
fail."""

import contextlib
import os
import select
import subprocess
import tempfile

# A session bus that starts no service on demand: what runs on it is exactly
# what the test started.
_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={socket_dir}</listen>
  <auth>EXTERNAL</auth>
  {service_dirs}
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def _read_line(stream, timeout, what):
    ready, _, _ = select.select([stream], [], [], timeout)
    if not ready:
        raise RuntimeError(f"{what} did not start within {timeout} s")
    line = stream.readline()
    if not line:
        raise RuntimeError(f"{what} exited before it was ready")
    return line.strip()


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


@contextlib.contextmanager
def session_bus(service_dir=None):
    """Yields the address of a new session bus. With service_dir, the bus
    may start the services described there, as a desktop's bus would."""
    with tempfile.TemporaryDirectory(prefix="wisplet-bus-") as folder:
        services = f"<servicedir>{service_dir}</servicedir>" if service_dir else ""
        config = os.path.join(folder, "bus.conf")
        with open(config, "w", encoding="utf-8") as out:
            out.write(_BUS_CONFIG.format(socket_dir=folder, service_dirs=services))
        bus = subprocess.Popen(
            ["dbus-daemon", "--config-file", config, "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            yield _read_line(bus.stdout, 20, "dbus-daemon")
        finally:
            _stop(bus)


@contextlib.contextmanager
def x_server():
    """Yields the display name of a new Xvfb on the first free display."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", "800x600x24"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end, "r") as numbers:
            yield ":" + _read_line(numbers, 20, "Xvfb")
    finally:
        _stop(server)


def private_home(root):
    """The environment of a user whose home and base folders are under root."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY")}
    for name, sub in (("HOME", "home"), ("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"),
                      ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "run")):
        path = os.path.join(root, sub)
        os.makedirs(path, mode=0o700, exist_ok=True)
        env[name] = path
    return env
