#!/bin/sh
# Installs the Debian 12 packages the project builds, runs and tests with.
# Only missing packages are installed; nothing is downloaded at build time.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config
qt6-base-dev qt6-base-dev-tools libgl-dev
libgtest-dev libgmock-dev libbenchmark-dev
clang libclang-rt-14-dev locales
xvfb xauth fonts-dejavu-core fonts-liberation"
# The screen reader's view test: the desktop's accessibility bus, a D-Bus session to start it
# in, and the Python bindings a screen reader reads the bus with.
PACKAGES="$PACKAGES at-spi2-core dbus-daemon python3-pyatspi"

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
