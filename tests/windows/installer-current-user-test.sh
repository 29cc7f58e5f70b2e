#!/bin/sh
# The installation for the current user only, under Wine in a warmed-up prefix
# (tests/windows/with-wine-prefix.sh gives one):
#   installer-current-user-test.sh SETUP.EXE VERSION
# Setup /S /CurrentUser installs into the user's programs folder with its entry in Apps &
# features under HKCU and a shortcut in the user's own Start menu, and nothing for all users.
# Setup run again without a kind (an upgrade) keeps to that installation, and the uninstaller
# removes it; the user's settings file outlives both.
set -u
setup=$1 version=$2
wine=${AMBREL_WINE:?} prefix=${WINEPREFIX:?}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\AmbrelUnitConverter'
machine_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\AmbrelUnitConverter'
user=$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
folder="$user/AppData/Local/Programs/Ambrel Unit Converter"
shortcut="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Ambrel Unit Converter.lnk"
machine_shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ambrel Unit Converter.lnk"
settings="$user/AppData/Roaming/UnitConverter.INI"
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
value() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
wait_gone() { # path
  tries=0
  while [ -e "$1" ] && [ "$tries" -lt 300 ]; do sleep 0.1; tries=$((tries + 1)); done
  [ ! -e "$1" ]
}
check_installed() { # what
  for file in UnitConverter.exe ambrel-convert.exe LICENSE.txt README.txt uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$1: not in the user's programs folder: $file"
  done
  [ -f "$shortcut" ] || fail "$1: no shortcut in the user's Start menu"
  [ ! -e "$machine_shortcut" ] || fail "$1: a shortcut in the Start menu of all users"
  [ "$(value DisplayVersion)" = "$version" ] || fail "$1: the HKCU entry's DisplayVersion is '$(value DisplayVersion)'"
  case "$(value InstallLocation)" in
    *'\AppData\Local\Programs\Ambrel Unit Converter') ;;
    *) fail "$1: the HKCU entry's InstallLocation is '$(value InstallLocation)'" ;;
  esac
  "$wine" reg query "$machine_key" /reg:64 >/dev/null 2>&1 && fail "$1: an entry under HKLM"
  "$wine" "$(value InstallLocation)\\ambrel-convert.exe" --version </dev/null 2>/dev/null | grep -q "$version" ||
    fail "$1: the installed ambrel-convert.exe does not answer --version with $version"
}

mkdir -p "$(dirname "$settings")"
printf '[Settings]\r\nFormat=4\r\n' >"$settings"
"$wine" "$setup" /S /CurrentUser </dev/null >/dev/null 2>&1 || fail "the silent install for the current user ended with status $?"
check_installed "installed for the current user"
# An upgrade: Setup again, told nothing, finds the installation and keeps to its kind and folder.
"$wine" "$setup" /S </dev/null >/dev/null 2>&1 || fail "the silent upgrade ended with status $?"
check_installed "upgraded"
"$wine" "$(value InstallLocation)\\uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "the silent uninstall ended with status $?"
wait_gone "$folder" || fail "the user's programs folder is still there: $(ls "$folder")"
[ ! -e "$shortcut" ] || fail "the shortcut in the user's Start menu is still there"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the HKCU entry is still there"
[ "$(cat "$settings")" = "$(printf '[Settings]\r\nFormat=4\r\n')" ] || fail "the settings file was touched"

[ "$failures" -eq 0 ] && echo "installed for the current user, upgraded and uninstalled silently; the settings file kept"
exit "$failures"
