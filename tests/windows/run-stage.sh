#!/bin/sh
# The Windows stage: the cross-built test programs, run by CTest under Wine.
# usage: tests/windows/run-stage.sh BUILD-WINDOWS-DIR
# A fresh prefix in the build folder, warmed up before CTest starts: the prefix's server first
# and kept running (it must come before any other Wine process), then wineboot, then one
# program. Without that Wine starts its background services inside CTest, where they hold its
# output pipe, and CTest hangs for minutes or takes seconds per test. Console programs need no
# display.
set -eu
build=$(cd "$1" && pwd)
wine=$(command -v wine || echo /usr/lib/wine/wine64)
server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
started=$(date +%s)

rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
"$server" -p
trap '"$server" -k' EXIT
"$wine" wineboot --init >/dev/null 2>&1
"$wine" cmd /c exit </dev/null >/dev/null 2>&1
warm=$(date +%s)

# A test that fails is run once more before it counts as failed: on a loaded machine Wine now
# and then fails to start one of a test's helper processes (seen once in many runs of the
# two-writer test), which says nothing of the program. A fault of the program fails twice.
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" --repeat until-pass:2
echo "Windows stage: $((warm - started)) s to prepare Wine, $(($(date +%s) - warm)) s of tests"
