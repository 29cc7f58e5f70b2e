#!/bin/sh
# Installs the Debian 12 packages the project needs for one purpose, and only those missing:
#   run      build the two programs and start the window (no CJK font: a desktop whose user reads
#            Chinese, Japanese or Korean has one; the tests and the pictures install Noto CJK)
#   package  also build the Debian package
#   windows  cross-build the Windows programs and run their tests under Wine (never wine32: once
#            it is installed, wine picks the 32-bit loader, which cannot run here)
#   check    build the Linux tests and run them, without a display and on a private X server
#   test     also build and run every test, the benchmarks, the fuzzers, the package checks and
#            the Windows stage
# Nothing is downloaded at build time.
set -eu

RUN="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
fonts-dejavu-core gettext"
PACKAGE="$RUN dpkg-dev file"
WINDOWS="build-essential cmake ninja-build gettext python3 g++-mingw-w64-x86-64-posix wine64 nsis googletest
xvfb xauth openbox xdotool wmctrl xclip x11-utils zip
locales fonts-noto-cjk" # each language's locale for Wine to speak it; Noto CJK, which Japanese falls back to
CHECK="$RUN libgtest-dev libgmock-dev libbenchmark-dev libx11-dev clang-format locales python3 fonts-liberation
fonts-noto-cjk
xvfb xauth openbox xdotool wmctrl xclip x11-utils
at-spi2-core dbus-daemon python3-pyatspi" # X server with a window manager; the screen reader's view
TEST="$CHECK $PACKAGE $WINDOWS clang libclang-rt-14-dev desktop-file-utils appstream lintian mandoc groff-base
bash-completion"

case "${1:-}" in
  run) PACKAGES=$RUN ;;
  package) PACKAGES=$PACKAGE ;;
  windows) PACKAGES=$WINDOWS ;;
  check) PACKAGES=$CHECK ;;
  test) PACKAGES=$TEST ;;
  *) echo "usage: scripts/install-deps.sh run | check | package | windows | test" >&2; exit 2 ;;
esac

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
