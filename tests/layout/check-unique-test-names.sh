#!/bin/sh
# Checks that CTest lists no test name twice in a build folder: two programs that register a
# test of the same name would let one hide the other's result, and `ctest -R` would pick both.
# usage: check-unique-test-names.sh CTEST BUILD_DIR
set -u
listing=$("$1" -N --test-dir "$2") || exit 1
names=$(echo "$listing" | sed -n 's/^ *Test *#[0-9]*: //p')
if [ -z "$names" ]; then
  echo "ctest listed no tests in $2" >&2
  exit 1
fi
twice=$(echo "$names" | sort | uniq -d)
if [ -n "$twice" ]; then
  echo "$twice"
  echo "the test names above are listed more than once" >&2
  exit 1
fi
echo "$(echo "$names" | wc -l) test names, each listed once"
