"""The X desktop the suite drives: windows and their properties as the window manager
publishes them, real key presses and clicks, the window manager's close request, the clipboard.
Every wait polls with a deadline and, on time-out, names what it waited for."""

import subprocess
import time

POLL_SECONDS = 0.05


def wait_for(what, probe, timeout, detail=None, check=None):
    """Returns probe()'s first true value. check() runs on every round and may fail early
    (the program ended, for example); detail() describes the last state on time-out."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if check:
            check()
        if time.monotonic() >= deadline:
            message = f"timed out after {timeout:g} s waiting for {what}"
            if detail:
                message += f"; last seen: {detail()}"
            raise AssertionError(message)
        time.sleep(POLL_SECONDS)


def _run(*args, text_in=None):
    return subprocess.run(args, input=text_in, capture_output=True, text=True, timeout=20)


def windows(pid, title=None):
    """Mapped windows of a process, optionally only those titled exactly title."""
    args = ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid)]
    args += ["--name", f"^{title}$"] if title is not None else ["--name", ""]
    return [int(line) for line in _run(*args).stdout.split()]


def prop(window, name):
    """A property's values as texts ([] when absent); window None is the root window."""
    target = ["-root"] if window is None else ["-id", str(window)]
    result = _run("xprop", *target, "-notype", name)
    line = result.stdout.strip()
    if result.returncode != 0 or "not found" in line or "no such atom" in line or not line:
        return []
    # "NAME = a, b" for most kinds, "NAME: window id # 0x1, 0x2" for windows.
    for separator in (" = ", ": window id # "):
        if separator in line:
            return [value.strip().strip('"') for value in line.split(separator, 1)[1].split(",")]
    return []


def int_prop(window, name):
    return [int(value, 0) for value in prop(window, name)]


def popup_menus(pid):
    return [w for w in windows(pid) if "_NET_WM_WINDOW_TYPE_POPUP_MENU" in prop(w, "_NET_WM_WINDOW_TYPE")]


def geometry(window):
    """Client area on the screen: (x, y, width, height), or None when not viewable."""
    result = _run("xwininfo", "-id", str(window))
    fields = {}
    for line in result.stdout.splitlines():
        key, _, value = line.strip().partition(": ")
        fields[key] = value.strip()
    if result.returncode != 0 or fields.get("Map State") != "IsViewable":
        return None
    return tuple(int(fields[key]) for key in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def frame(window):
    """The window with the frame the window manager drew around it, or None before it did."""
    client = geometry(window)
    extents = int_prop(window, "_NET_FRAME_EXTENTS")
    if client is None or len(extents) != 4:
        return None
    left, right, top, bottom = extents
    x, y, width, height = client
    return (x - left, y - top, width + left + right, height + top + bottom)


def work_area():
    x, y, width, height = int_prop(None, "_NET_WORKAREA")[:4]
    return (x, y, width, height)


def active_window():
    values = int_prop(None, "_NET_ACTIVE_WINDOW")
    return values[0] if values else None


def stacking():
    """Managed windows from bottom to top."""
    return int_prop(None, "_NET_CLIENT_LIST_STACKING")


def window_states(window):
    return set(prop(window, "_NET_WM_STATE"))


def keys(*names):
    """Presses and releases each key (xdotool names, e.g. "alt+f") on the focused window."""
    subprocess.run(["xdotool", "key", *names], check=True, timeout=20)


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True, timeout=20)


def double_click(x, y):
    """Two presses of the left button within the double-click time, as a user's double click."""
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1"],
                   check=True, timeout=20)


def request_close(window):
    """The window manager's close request, as its title bar's close button sends it."""
    subprocess.run(["wmctrl", "-i", "-c", hex(window)], check=True, timeout=20)


def clipboard():
    result = _run("xclip", "-o", "-selection", "clipboard")
    return result.stdout if result.returncode == 0 else None


def set_clipboard(text):
    # xclip stays in the background as the clipboard's owner until another program takes it.
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text, text=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=20)
