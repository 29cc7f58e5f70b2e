#!/bin/sh
# Checks that every GoogleTest suite under tests/ is named "...Test", so that a test's full name
# tells a suite from a case at a glance and a filter such as "*Test.*" takes them all.
# usage: check-suite-names.sh SOURCE_DIR
set -u
cd "$1" || exit 1
macros='TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P|TYPED_TEST_SUITE|TYPED_TEST_SUITE_P'
# The macro and its first argument may stand on two lines; join each file's lines first.
bad=$(find tests -type f \( -name '*.cpp' -o -name '*.h' \) | sort | while read -r file; do
  tr '\n' ' ' <"$file" | grep -oE "(^|[^A-Za-z0-9_])($macros)\([[:space:]]*[A-Za-z0-9_]+[[:space:]]*," |
    sed -E 's/.*\([[:space:]]*([A-Za-z0-9_]+).*/\1/' | grep -v 'Test$' | sed "s|^|$file: |"
done)
if [ -n "$bad" ]; then
  echo "$bad"
  echo "the suites above are not named ...Test" >&2
  exit 1
fi
echo "every suite is named ...Test"
