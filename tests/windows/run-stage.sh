#!/bin/sh
# The Windows stage: the cross-built test programs, run by CTest under Wine.
# usage: tests/windows/run-stage.sh BUILD-WINDOWS-DIR
# A fresh prefix in the build folder, warmed up before CTest starts: the prefix's server first
# and kept running (it must come before any other Wine process), then wineboot, then one
# program. Without that Wine starts its background services inside CTest, where they hold its
# output pipe, and CTest hangs for minutes or takes seconds per test. Console programs need no
# display. Every Wine program starts with a fixed address space layout (wine-fixed-layout.sh).
set -eu
build=$(cd "$1" && pwd)
wine=$(cd "$(dirname "$0")" && pwd)/wine-fixed-layout.sh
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

ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
echo "Windows stage: $((warm - started)) s to prepare Wine, $(($(date +%s) - warm)) s of tests"
