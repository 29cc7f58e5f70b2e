#!/bin/sh
# The two programs as a shell starts them: --help and --version answer with no display and leave
# the settings folder as it was; a bad command line prints the usage on standard error and ends
# with status 2 before any window opens; a display that cannot be used ends with status 1 and
# says why.
# usage: command-lines.sh UNITCONVERTER AMBREL-CONVERT VERSION
set -u
gui=$1 cli=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/config"
printf '[Settings]\r\nFormat=2\r\n' >"$work/config/UnitConverter.INI"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect STATUS STDOUT-PATTERN STDERR-PATTERN PROGRAM ARGS... (patterns as for grep; "" = empty)
expect() {
  status=$1 out=$2 err=$3; shift 3
  env -i HOME="$work" XDG_CONFIG_HOME="$work/config" PATH=/usr/bin:/bin ${DISPLAY_VARS:-} "$@" \
    >"$work/out" 2>"$work/err" </dev/null
  got=$?
  [ "$got" -eq "$status" ] || fail "$* ended with $got, not $status"
  for stream in out err; do
    eval "pattern=\$$stream"
    if [ -z "$pattern" ]; then
      [ -s "$work/$stream" ] && fail "$* wrote to std$stream: $(head -c 200 "$work/$stream")"
    elif ! grep -q -- "$pattern" "$work/$stream"; then
      fail "$* std$stream lacks \"$pattern\": $(head -c 200 "$work/$stream")"
    fi
  done
}

# lacks STREAM PATTERN: what the last expect's run wrote there does not match.
lacks() {
  grep -q -- "$2" "$work/$1" && fail "std$1 of the last run has \"$2\": $(head -c 200 "$work/$1")"
  return 0
}

before=$(stat -c %y "$work/config"; ls -lA --time-style=full-iso "$work/config"; cksum "$work/config/UnitConverter.INI")

usage='^Usage: UnitConverter \[TOOLKIT OPTION\]\.\.\.$'
expect 0 "$usage" "" "$gui" --help
# In the user's language before anything else: the usage's first word is German, the command not.
DISPLAY_VARS="LANG=de_DE.UTF-8" expect 0 '^[^U].* UnitConverter \[TOOLKIT OPTION\]\.\.\.$' "" "$gui" --help
DISPLAY_VARS="LANG=de_DE.UTF-8" expect 2 "" '^[^U].* ambrel-convert \[--settings FILE\]' "$cli" --bogus
expect 0 "^Settings file: $work/config/UnitConverter.INI$" "" "$gui" -h
expect 0 "^UnitConverter (Ambrel Unit Converter) $version$" "" "$gui" --version
expect 0 "^UnitConverter (Ambrel Unit Converter) $version$" "" "$gui" -platform xcb -style=Fusion --version
expect 2 "" "^UnitConverter: unknown option --bogus$" "$gui" --bogus
expect 2 "" "$usage" "$gui" --help --bogus
expect 2 "" "^UnitConverter: unexpected argument values.txt$" "$gui" values.txt
expect 1 "" "needs a graphical display" "$gui"
# A display protocol the user names needs no display variable; when Qt cannot start it, its own
# reason is said, and the display hint, which would not help, is not.
expect 1 "" 'Could not find the Qt platform plugin "bogus"' "$gui" -platform bogus
lacks err "graphical display"
DISPLAY_VARS="QT_QPA_PLATFORM=bogus" expect 1 "" 'Could not find the Qt platform plugin "bogus"' "$gui"
lacks err "graphical display"
# A display that is named but does not answer (no server has its number): Qt's reason, then
# the hint.
dead=9876
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
DISPLAY_VARS="DISPLAY=:$dead" expect 1 "" "could not connect to display :$dead" "$gui"
grep -q "needs a graphical display" "$work/err" || fail "no display hint after Qt's reason"
# With a display at hand a bad command line still opens no window: the program ends at once.
DISPLAY_VARS="QT_QPA_PLATFORM=offscreen" expect 2 "" "$usage" "$gui" --bogus
expect 0 "^ambrel-convert (Ambrel Unit Converter) $version$" "" "$cli" --version

after=$(stat -c %y "$work/config"; ls -lA --time-style=full-iso "$work/config"; cksum "$work/config/UnitConverter.INI")
[ "$before" = "$after" ] || fail "the settings folder changed: $after"

[ "$failures" -eq 0 ] && echo "command lines: all cases passed"
[ "$failures" -eq 0 ]
