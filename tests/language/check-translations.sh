#!/bin/sh
# Every catalogue of a folder is complete: `msgfmt --check --statistics` accepts it and counts
# only translated messages (no untranslated and no fuzzy ones), and where the folder holds the
# template, the catalogue translates every text of it (`msgcmp`: none merged in and left out). A
# folder without catalogues passes.
# usage: tests/language/check-translations.sh PO-DIR
set -u
failures=0
for po in "$1"/*.po; do
  [ -f "$po" ] || continue
  if ! statistics=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
    echo "FAIL: $(basename "$po"): msgfmt --check refuses it: $statistics"
    failures=$((failures + 1))
    continue
  fi
  # The last line counts; warnings about the header come before it.
  counts=$(echo "$statistics" | tail -n 1)
  case "$counts" in
    *untranslated* | *fuzzy*)
      echo "FAIL: $(basename "$po"): $counts"
      failures=$((failures + 1))
      ;;
    *" translated message"*)
      template="$1/ambrel-unit-converter.pot"
      if [ -f "$template" ] && ! msgcmp "$po" "$template" >/dev/null 2>&1; then
        missing=$(msgcmp "$po" "$template" 2>&1 | grep -c "used but not defined")
        echo "FAIL: $(basename "$po"): $missing texts of the template missing (msgmerge it)"
        failures=$((failures + 1))
      elif copied=$(python3 "$(dirname "$0")/find-copies.py" "$po") && [ -n "$copied" ]; then
        echo "FAIL: $(basename "$po"): $(echo "$copied" | wc -l) texts only copy the English (mark each that is the same in the language with \"# same in LANGUAGE\"):"
        echo "$copied" | sed 's/^/  /'
        failures=$((failures + 1))
      else
        echo "$(basename "$po"): $counts"
      fi
      ;;
    *)
      echo "FAIL: $(basename "$po"): no statistics from msgfmt: $statistics"
      failures=$((failures + 1))
      ;;
  esac
done
[ "$failures" -eq 0 ] || exit 1
