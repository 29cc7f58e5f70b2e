#!/bin/sh
# The template check itself: a copy of the committed template passes, and the same copy without
# one text the windows mark, or with one the sources no longer have, fails.
# usage: check-messages-template-fixture.sh PYTHON SOURCE_DIR
set -u
python=$1
script=$2/scripts/update_messages.py
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$2/po/ambrel-unit-converter.pot" "$folder/same.pot"
# The entry of the Find Unit window's button, its location line before it and the blank line after.
awk '/^msgid "Output Unit"$/ { drop = 1; sub(/[^\n]*\n$/, "", kept) } !drop { kept = kept $0 "\n" } drop && /^$/ { drop = 0 }
     END { printf "%s", kept }' "$folder/same.pot" >"$folder/without.pot"
{ cat "$folder/same.pot"; printf '\n#: res/gone.cpp\nmsgid "A text no source has"\nmsgstr ""\n'; } >"$folder/with.pot"
status=0
"$python" -B "$script" --check --template "$folder/same.pot" || { echo "the unchanged template was refused" >&2; status=1; }
for changed in without with; do
  if cmp -s "$folder/same.pot" "$folder/$changed.pot"; then
    echo "the fixture $changed.pot is no change" >&2
    status=1
  elif "$python" -B "$script" --check --template "$folder/$changed.pot" 2>/dev/null; then
    echo "the template $changed one text passed the check" >&2
    status=1
  fi
done
exit $status
