#!/usr/bin/python3
"""Runs a command on an X server of its own, started on a display nobody uses.

usage: on_private_display.py COMMAND [ARGUMENT...]
"""
import os
import select
import subprocess
import sys
import time

TIMEOUT = 30  # seconds for the server to take clients


def start_x_server():
    """The server names its display once it takes clients."""
    read_end, write_end = os.pipe()
    # Without -noreset the server starts over whenever its last client leaves, and refuses
    # connections while it does: the accessibility bus's launcher is such a client, briefly,
    # just before the program connects.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    # The number ends with a line break. The pipe stays open as long as the server runs: a
    # server that writes to a closed pipe is ended by it.
    number = b""
    deadline = time.monotonic() + TIMEOUT
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
        chunk = os.read(read_end, 16) if ready else b""
        if not chunk:
            server.kill()
            sys.exit("the X server did not start")
        number += chunk
    return server, read_end, ":" + number.decode().strip()


def main():
    server, pipe, display = start_x_server()
    try:
        return subprocess.call(sys.argv[1:], env=dict(os.environ, DISPLAY=display))
    finally:
        server.terminate()
        server.wait()
        os.close(pipe)


if __name__ == "__main__":
    sys.exit(main())
