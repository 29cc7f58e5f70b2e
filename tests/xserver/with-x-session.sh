#!/bin/sh
# Runs a command on a private X server with a window manager, as on a desktop:
#   tests/xserver/with-x-session.sh COMMAND [ARGUMENT...]
# Starts Xvfb on a free display and openbox on it, waits until openbox manages the screen,
# runs the command with DISPLAY set, then ends both. Exits with the command's status.
set -eu

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGUMENT...]" >&2
  exit 2
fi
for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "with-x-session: $tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 2
  fi
done

STARTUP_TIMEOUT=20  # seconds, for the server and for the window manager
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
command_pid=""

stop() {
  set +e
  for pid in $command_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap 'stop' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "with-x-session: $1" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

# Xvfb picks a free display itself and writes its number to the pipe once it accepts clients.
mkfifo "$work/display"
# -noreset: the server would otherwise start over, refusing connections meanwhile, each time its
# last client leaves (the probes below are such clients).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
number=$(timeout "$STARTUP_TIMEOUT" head -n 1 "$work/display" || true)
case "$number" in
  ''|*[!0-9]*) fail "Xvfb reported no display number (waited up to ${STARTUP_TIMEOUT}s)" ;;
esac
DISPLAY=":$number"
export DISPLAY

# openbox with its packaged configuration only: an empty config home hides a user's own.
mkdir "$work/config"
XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!

# openbox sets this root property once it has taken over the screen.
deadline=$(( $(date +%s) + STARTUP_TIMEOUT ))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended before it managed display $DISPLAY"
  [ "$(date +%s)" -lt "$deadline" ] || fail "openbox did not manage display $DISPLAY within ${STARTUP_TIMEOUT}s"
  sleep 0.05
done

# In the background, so that a stop signal ends the command and the session at once.
"$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
exit "$status"
