#!/bin/sh
# The installer installed, run and uninstalled silently under Wine, in a warmed-up prefix
# (tests/windows/with-wine-prefix.sh gives one):
#   installer-test.sh SETUP.EXE UNITCONVERTER.EXE AMBREL-CONVERT.EXE VERSION
# The folder has no blanks: under Wine the uninstaller's "_?=" breaks for folders with blanks.
set -u
setup=$1 window_program=$2 companion=$3 version=$4
wine=${AMBREL_WINE:?} prefix=${WINEPREFIX:?}
folder='C:\AmbrelUnitConverter'
unix_folder="$prefix/drive_c/AmbrelUnitConverter"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\AmbrelUnitConverter'
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ambrel Unit Converter.lnk"
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
value() { "$wine" reg query "$key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
# Waits up to 30 s for a condition (a shell command).
wait_until() {
  tries=0
  until eval "$1"; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || return 1
    sleep 0.1
  done
}

"$wine" "$setup" /S "/D=$folder" </dev/null >/dev/null 2>&1 || fail "the silent install ended with status $?"
for file in UnitConverter.exe ambrel-convert.exe LICENSE.txt README.txt uninstall.exe; do
  [ -f "$unix_folder/$file" ] || fail "not installed: $file"
done
cmp -s "$window_program" "$unix_folder/UnitConverter.exe" || fail "UnitConverter.exe differs from the one built"
cmp -s "$companion" "$unix_folder/ambrel-convert.exe" || fail "ambrel-convert.exe differs from the one built"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ "$(value DisplayName)" = "Ambrel Unit Converter" ] || fail "Apps & features: DisplayName '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "Apps & features: DisplayVersion '$(value DisplayVersion)'"
[ "$(value Publisher)" = "Ambrel" ] || fail "Apps & features: Publisher '$(value Publisher)'"
[ "$(value DisplayIcon)" = "$folder\\UnitConverter.exe,0" ] || fail "Apps & features: DisplayIcon '$(value DisplayIcon)'"
[ "$(value UninstallString)" = "\"$folder\\uninstall.exe\"" ] || fail "Apps & features: UninstallString '$(value UninstallString)'"
case "$(value EstimatedSize)" in 0x0|'') fail "Apps & features: no EstimatedSize" ;; esac

# The installed programs run.
for program in UnitConverter.exe ambrel-convert.exe; do
  "$wine" "$folder\\$program" --version </dev/null 2>/dev/null | grep -q "$version" ||
    fail "the installed $program does not answer --version with $version"
done
result=$("$wine" "$folder\\ambrel-convert.exe" Distance Miles Kilometers 1 </dev/null 2>/dev/null | tr -d '\r')
[ -n "$result" ] || fail "the installed ambrel-convert.exe converted nothing"

# The user's settings file outlives the uninstallation.
appdata=$(find "$prefix/drive_c/users" -mindepth 3 -maxdepth 3 -path '*/AppData/Roaming' ! -path '*/Public/*' | head -n 1)
printf '[Settings]\r\nFormat=1\r\n' >"$appdata/UnitConverter.INI"
"$wine" "$folder\\uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "the silent uninstall ended with status $?"
# The uninstaller runs on from a copy of itself in the temporary folder.
wait_until '[ ! -e "$unix_folder" ]' || fail "the installation folder is still there: $(ls "$unix_folder")"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is still there"
"$wine" reg query "$key" /reg:64 >/dev/null 2>&1 && fail "the entry in Apps & features is still there"
[ "$(cat "$appdata/UnitConverter.INI")" = "$(printf '[Settings]\r\nFormat=1\r\n')" ] ||
  fail "the uninstallation touched the settings file"
rm -f "$appdata/UnitConverter.INI"

[ "$failures" -eq 0 ] && echo "installed, run and uninstalled silently"
exit "$failures"
