#!/bin/sh
# Runs screen_reader_view.py against PROGRAM as a screen reader would meet it: on an X server
# of its own, in a D-Bus session of its own that starts the desktop's accessibility bus when
# the program asks for it. Exits 77 (skipped) when a tool it needs is not installed.
# usage: run.sh PROGRAM
set -u
for tool in Xvfb dbus-run-session; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
if [ ! -e /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
  echo "skipped: at-spi2-core is not installed"
  exit 77
fi
if ! /usr/bin/python3 -c 'import importlib.util, sys; sys.exit(not importlib.util.find_spec("pyatspi"))'; then
  echo "skipped: python3-pyatspi is not installed"
  exit 77
fi
here=$(dirname "$0")
# The X server first: the accessibility bus that the session starts presses keys on it.
exec /usr/bin/python3 "$here/on_private_display.py" \
  dbus-run-session -- /usr/bin/python3 "$here/screen_reader_view.py" "$1"
