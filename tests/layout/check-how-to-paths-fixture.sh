#!/bin/sh
# The how-to path check on a map with faults of each kind (how-to-paths-fixture.md): it must
# fail and name exactly the missing paths of the how-tos, and nothing outside them.
# usage: check-how-to-paths-fixture.sh SOURCE_DIR
set -u
here=$(dirname "$0")
output=$(sh "$here/check-how-to-paths.sh" "$1" tests/layout/how-to-paths-fixture.md 2>/dev/null)
status=$?
expected='missing: settings/no_such_file.h (in "### Add a thing")
missing: app/no_such_dlg.* (in "### Add a thing")
missing: res/general_page.nothing (in "### Add a thing")
missing: no_such_page.h (in "### Add a thing")
missing: dist/no_such.desktop.in (in "### Add another thing")
missing: tests/no_such_folder/ (in "### Add another thing")'
if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
  echo "the check of the faulty map ended with $status and said:" >&2
  echo "$output" >&2
  echo "instead of:" >&2
  echo "$expected" >&2
  exit 1
fi
echo "the faulty map's six missing paths were found, and nothing else"
