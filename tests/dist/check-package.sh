#!/bin/sh
# Checks the Debian package in BUILD-DIR as a distribution would: exactly the intended files (a
# compiled catalogue for each translation po/LINGUAS names and po/ holds),
# dependencies that name the Qt libraries the program links, no lintian errors or warnings, and
# from its unpacked tree: both programs' --version with no display, the desktop entry, the
# metainfo, the manual pages and the bash completion.
# usage: tests/dist/check-package.sh BUILD-DIR   (built for the default maker site)
set -u
here=$(cd "$(dirname "$0")" && pwd)
set -- "$1"/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: expected one .deb, found: $*"; exit 1; }
deb=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
step() { echo "-- $*"; }

step "files of $(basename "$deb")"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$root.files"
# The fixed files, and the compiled catalogue of each translation the tree has.
source=$(cd "$here/../.." && pwd)
{
  cat "$here/package-files.txt"
  for code in $(sed 's/#.*//' "$source/po/LINGUAS"); do
    [ -f "$source/po/$code.po" ] && echo "./usr/share/locale/$code/LC_MESSAGES/ambrel-unit-converter.mo"
  done
} | sort >"$root.expected"
if ! diff -u "$root.expected" "$root.files"; then
  fail "the package's files differ from tests/dist/package-files.txt and the translations of po/ (- expected, + found)"
fi
rm -f "$root.files" "$root.expected"

dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)

step "dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
qt_libraries=$(readelf -d "$root/usr/bin/UnitConverter" | sed -n 's/.*Shared library: \[libQt6\([A-Za-z]*\)\.so\.6\]/\1/p')
[ -n "$qt_libraries" ] || fail "UnitConverter links no Qt 6 library"
for library in $qt_libraries; do
  package="libqt6$(echo "$library" | tr 'A-Z' 'a-z')6"
  echo "$depends" | grep -q "\\b$package\\b" || fail "Depends does not name $package"
done

step "recommendations"
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
echo "$recommends" | grep -q '\bbash-completion\b' || fail "Recommends does not name bash-completion"

step "lintian"
# As root lintian says that it would rather not run as root; that line is no finding.
report=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1)
status=$?
echo "$report" | grep -v '^running with root privileges is not recommended!$'
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"

step "--version of the unpacked programs, with no display"
for program in UnitConverter ambrel-convert; do
  expected="$program (Ambrel Unit Converter) $version"
  got=$(env -i HOME="$root" "$root/usr/bin/$program" --version 2>&1)
  [ "$got" = "$expected" ] || fail "$program --version printed \"$got\", not \"$expected\""
done

step "desktop entry"
for entry in "$root"/usr/share/applications/*.desktop; do
  report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"
done

step "translations of the desktop entry and the metainfo"
# Each translation the tree has gives the entry's generic name, comment and keywords and the
# metainfo's summary and description in its language (msgfmt --desktop and --xml at build time).
for code in $(sed 's/#.*//' "$source/po/LINGUAS"); do
  [ -f "$source/po/$code.po" ] || continue
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$code\]=" "$root"/usr/share/applications/*.desktop ||
      fail "the desktop entry has no $key[$code]"
  done
  grep -q "<summary xml:lang=\"$code\">" "$root"/usr/share/metainfo/*.metainfo.xml ||
    fail "the metainfo has no summary in $code"
  grep -q "<p xml:lang=\"$code\">" "$root"/usr/share/metainfo/*.metainfo.xml ||
    fail "the metainfo has no description in $code"
done

step "metainfo"
# The default maker site's domain ends in the reserved name "example", which the validator does
# not know as a top-level domain; it says so as information. Every other finding counts.
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
  status=$?
  findings=$(echo "$report" | grep -E '^ *[EWIP]: ' | grep -v ': cid-maybe-not-rdns example\.')
  [ "$status" -eq 0 ] && [ -z "$findings" ] || fail "appstreamcli validate: $report"
done
report=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1)
status=$?
findings=$(echo "$report" | grep -E '^ *[EWIP]: ' | grep -v ': cid-maybe-not-rdns example\.')
[ "$status" -eq 0 ] && [ -z "$findings" ] || fail "appstreamcli validate-tree: $report"

step "manual pages"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  report=$(zcat "$page" | mandoc -Tlint -W warning 2>&1)
  [ -z "$report" ] || fail "mandoc -Tlint $(basename "$page"): $report"
  report=$(zcat "$page" | groff -mandoc -ww -z 2>&1)
  [ -z "$report" ] || fail "groff -ww $(basename "$page"): $report"
  # The footer as man shows it: the whole product name and version left and right of the date.
  footer=$(zcat "$page" | groff -mandoc -Tutf8 2>/dev/null | sed '/^[[:space:]]*$/d' | tail -n 1 | tr -s ' ')
  product="Ambrel Unit Converter $version"
  case "$footer" in
    "$product "*" $product") ;;
    *) fail "$(basename "$page") has the footer \"$footer\", not \"$product DATE $product\"" ;;
  esac
done

step "bash completion"
python3 "$here/completion_test.py" "$root" || fail "the completion of ambrel-convert"

if [ "$failures" -ne 0 ]; then
  echo "$failures package checks failed"
  exit 1
fi
echo "The package passed its checks."
