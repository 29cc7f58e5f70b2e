#!/bin/sh
# A desktop entry and a metainfo file with a translation merged in by the build (msgfmt --desktop
# and --xml): the language's generic name, comment and summary are there, and both files stay
# valid for desktop-file-validate and appstreamcli.
# usage: tests/dist/check-translated-entries.sh DESKTOP-ENTRY METAINFO LANG
set -u
entry=$1
metainfo=$2
code=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for key in GenericName Comment; do
  grep -q "^$key\\[$code\\]=" "$entry" || fail "$(basename "$entry") has no $key[$code]"
done
grep -q "<summary xml:lang=\"$code\">" "$metainfo" || fail "$(basename "$metainfo") has no summary in $code"

report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"
# The default maker site's domain ends in the reserved name "example", which the validator does
# not know as a top-level domain; it says so as information. Every other finding counts.
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
status=$?
findings=$(echo "$report" | grep -E '^ *[EWIP]: ' | grep -v ': cid-maybe-not-rdns example\.')
[ "$status" -eq 0 ] && [ -z "$findings" ] || fail "appstreamcli validate: $report"

[ "$failures" -eq 0 ] && echo "the $code texts are merged in and both files are valid"
exit "$failures"
