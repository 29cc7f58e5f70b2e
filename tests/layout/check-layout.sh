#!/bin/sh
# Checks that every C++ source of the project is laid out as .clang-format says. Exits 77
# (skipped) when clang-format is not installed.
# usage: check-layout.sh SOURCE_DIR
set -u
formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "skipped: clang-format is not installed"
  exit 77
fi
cd "$1" || exit 1
# Build folders hold generated sources; they are not the project's to lay out.
find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print | sort |
  xargs "$formatter" --dry-run --Werror --style=file
