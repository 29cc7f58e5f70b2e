#!/bin/sh
# The completeness check on catalogues it must pass and on one fault of each kind it must
# catch: a text left untranslated, a fuzzy one, a text of the template missing, a translation
# that only copies the English.
# usage: tests/language/check-translations-fixture.sh SOURCE-DIR
set -u
here=$1/tests/language
failures=0
sh "$here/check-translations.sh" "$here/fixtures" >/dev/null || {
  echo "FAIL: the complete fixture catalogues were refused"
  failures=$((failures + 1))
}
for fault in "incomplete:de.po: 1 translated message, 1 untranslated message." \
  "fuzzy:fr.po: 1 translated message, 1 fuzzy translation." \
  "stale:de.po: 1 texts of the template missing (msgmerge it)" \
  "copied:de.po: 1 texts only copy the English (mark each that is the same in the language with \"# same in LANGUAGE\"):
  Language:"; do
  folder=${fault%%:*}
  expected="FAIL: ${fault#*:}"
  report=$(sh "$here/check-translations.sh" "$here/$folder") && {
    echo "FAIL: the check passed $folder/"
    failures=$((failures + 1))
  }
  [ "$report" = "$expected" ] || {
    echo "FAIL: on $folder/ the check said \"$report\", not \"$expected\""
    failures=$((failures + 1))
  }
done
[ "$failures" -eq 0 ] && echo "the check passes complete catalogues and fails each fault"
exit "$failures"
