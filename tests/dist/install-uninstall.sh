#!/bin/sh
# `cmake --install` from a build folder where only the two programs were built (as
# `./build.sh run` builds them), into a prefix that already holds folders and a file of its own,
# then the uninstallation the README gives: the prefix is as it was before, nothing more and
# nothing less.
# usage: tests/dist/install-uninstall.sh BUILD-DIR   (configured and built afresh here)
set -u
build=$1
work=$(mktemp -d)
prefix=$work/prefix
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
snapshot() { (cd "$prefix" && find . | sort); }

rm -rf "$build"
cmake --preset programs -B "$build" >/dev/null || exit 1
cmake --build "$build" -j "${JOBS:-2}" --target UnitConverter ambrel-convert >/dev/null || exit 1

# A prefix as /usr/local is before the first installation: some of the folders the installation
# uses are there already, empty or not; they stay.
mkdir -p "$prefix/bin" "$prefix/share/man" "$prefix/share/applications"
echo "not the program's" >"$prefix/share/applications/other.desktop"
snapshot >"$work/before"

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
[ -f "$build/install_manifest.txt" ] || fail "cmake --install wrote no install_manifest.txt"
[ -x "$prefix/bin/ambrel-convert" ] || fail "cmake --install did not install bin/ambrel-convert"
[ -f "$prefix/share/man/man1/ambrel-convert.1.gz" ] || fail "cmake --install did not install the manual page"
# Each translation the tree has, compiled, where gettext's tools and the program look for it.
source=$(cd "$(dirname "$0")/../.." && pwd)
for code in $(sed 's/#.*//' "$source/po/LINGUAS"); do
  [ -f "$source/po/$code.po" ] || continue
  mo=$prefix/share/locale/$code/LC_MESSAGES/ambrel-unit-converter.mo
  msgunfmt "$mo" >/dev/null 2>&1 || fail "cmake --install did not install a readable share/locale/$code/LC_MESSAGES/ambrel-unit-converter.mo"
done
# Installed twice, as after an update: the second installation creates no folder, and the
# uninstallation still removes those the first one created.
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "the second cmake --install failed"

# The README's commands.
xargs rm -f <"$build/install_manifest.txt" &&
  sort -r "$build/install_folders.txt" | xargs rmdir --ignore-fail-on-non-empty ||
  fail "the uninstallation commands failed"
snapshot >"$work/after"
diff -u "$work/before" "$work/after" || fail "the prefix differs from before the installation (- before, + after)"

[ "$failures" -eq 0 ] && echo "installed and uninstalled; the prefix is as it was"
exit "$failures"
