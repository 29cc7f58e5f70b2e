#!/bin/sh
# The installer installed, run and uninstalled silently under Wine, in a warmed-up prefix
# (tests/windows/with-wine-prefix.sh gives one):
#   installer-test.sh SETUP.EXE UNITCONVERTER.EXE AMBREL-CONVERT.EXE VERSION
# Installed three times, into three folders: each installation replaces the one before.
# Uninstalled while a program of the installation runs: refused, nothing removed. Then
# uninstalled. The folder the test itself uninstalls has no blanks: "_?=" given on Wine's command
# line breaks for folders with blanks.
set -u
setup=$1 window_program=$2 companion=$3 version=$4
wine=${AMBREL_WINE:?} prefix=${WINEPREFIX:?}
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$uninstall_keys\\AmbrelUnitConverter"
programs_menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
shortcut="$programs_menu/Ambrel Unit Converter.lnk"
installed_files='UnitConverter.exe ambrel-convert.exe LICENSE.txt README.txt uninstall.exe'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
value() { "$wine" reg query "$key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
unix_path() { printf '%s/drive_c/%s' "$prefix" "$(printf '%s' "${1#C:\\}" | tr '\\' /)"; }
# Whether a file holds a text, in UTF-8 or in UTF-16 (as Windows writes it into a shortcut).
holds_text() { # file text
  python3 -c 'import sys; data = open(sys.argv[1], "rb").read(); text = sys.argv[2]
sys.exit(0 if text.encode() in data or text.encode("utf-16-le") in data else 1)' "$1" "$2"
}
# Waits up to 30 s for a condition (a shell command).
wait_until() {
  tries=0
  until eval "$1"; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || return 1
    sleep 0.1
  done
}

# Everything one installation in the folder has: the files as built, the one entry in Apps &
# features and the one Start-menu shortcut, both pointing into the folder.
check_installed() { # folder
  unix_folder=$(unix_path "$1")
  for file in $installed_files; do
    [ -f "$unix_folder/$file" ] || fail "not installed in $1: $file"
  done
  cmp -s "$window_program" "$unix_folder/UnitConverter.exe" || fail "UnitConverter.exe in $1 differs from the one built"
  cmp -s "$companion" "$unix_folder/ambrel-convert.exe" || fail "ambrel-convert.exe in $1 differs from the one built"
  grep -aq '<dpiAware[^>]*>true</dpiAware>' "$unix_folder/uninstall.exe" ||
    fail "the uninstaller's manifest does not declare it DPI-aware"
  ! grep -q 'This zip' "$unix_folder/README.txt" || fail "the installed README.txt calls itself the zip"
  grep -q '^uninstall\.exe ' "$unix_folder/README.txt" || fail "the installed README.txt does not name uninstall.exe"
  entries=$("$wine" reg query "$uninstall_keys" /s /reg:64 2>/dev/null | tr -d '\r' |
    grep -c 'DisplayName *REG_SZ *Ambrel Unit Converter$')
  [ "$entries" = 1 ] || fail "Apps & features: $entries entries instead of one"
  [ "$(value DisplayName)" = "Ambrel Unit Converter" ] || fail "Apps & features: DisplayName '$(value DisplayName)'"
  [ "$(value DisplayVersion)" = "$version" ] || fail "Apps & features: DisplayVersion '$(value DisplayVersion)'"
  [ "$(value Publisher)" = "Ambrel" ] || fail "Apps & features: Publisher '$(value Publisher)'"
  [ "$(value InstallLocation)" = "$1" ] || fail "Apps & features: InstallLocation '$(value InstallLocation)'"
  [ "$(value DisplayIcon)" = "$1\\UnitConverter.exe,0" ] || fail "Apps & features: DisplayIcon '$(value DisplayIcon)'"
  [ "$(value UninstallString)" = "\"$1\\uninstall.exe\"" ] || fail "Apps & features: UninstallString '$(value UninstallString)'"
  case "$(value EstimatedSize)" in 0x0|'') fail "Apps & features: no EstimatedSize" ;; esac
  shortcuts=$(find "$programs_menu" -iname '*Ambrel*' | wc -l)
  [ "$shortcuts" = 1 ] || fail "$shortcuts Start-menu shortcuts instead of one"
  grep -aqF "$1\\UnitConverter.exe" "$shortcut" || fail "the Start-menu shortcut does not point into $1"
  holds_text "$shortcut" "Convert values between units" || fail "the Start-menu shortcut lacks its comment"
}

# Setup and the uninstaller declare themselves DPI-aware, so Windows does not blur them.
grep -aq '<dpiAware[^>]*>true</dpiAware>' "$setup" || fail "Setup's manifest does not declare it DPI-aware"

# Into Program Files (the default folder), then into two folders of the user's choice: each
# installation replaces the one before, entry, shortcut, files and folder. The uninstaller that
# Setup runs in place takes folders with blanks.
earlier=''
for folder in 'C:\Program Files\Ambrel Unit Converter' 'C:\AUC' 'C:\AUC2'; do
  "$wine" "$setup" /S "/D=$folder" </dev/null >/dev/null 2>&1 || fail "the silent install into $folder ended with status $?"
  check_installed "$folder"
  [ -z "$earlier" ] || [ ! -e "$(unix_path "$earlier")" ] ||
    fail "the earlier installation in $earlier is still there: $(ls "$(unix_path "$earlier")")"
  earlier=$folder
done
folder='C:\AUC2'
unix_folder=$(unix_path "$folder")

# The installed programs run.
for program in UnitConverter.exe ambrel-convert.exe; do
  "$wine" "$folder\\$program" --version </dev/null 2>/dev/null | grep -q "$version" ||
    fail "the installed $program does not answer --version with $version"
done
result=$("$wine" "$folder\\ambrel-convert.exe" Distance Miles Kilometers 1 </dev/null 2>/dev/null | tr -d '\r')
[ -n "$result" ] || fail "the installed ambrel-convert.exe converted nothing"

# While the installed companion runs (a batch that waits for its next line), neither the
# uninstaller nor Setup, into the same folder or another, may go on: they end with a status
# other than 0 and leave the installation whole. "_?=" runs the uninstaller in place, so that its status is
# the uninstallation's.
mkfifo "$work/lines"
"$wine" "$folder\\ambrel-convert.exe" --batch <"$work/lines" >"$work/answers" 2>/dev/null &
running=$!
exec 3>"$work/lines"
printf 'Distance\tMiles\tKilometers\t1\n' >&3
wait_until '[ -s "$work/answers" ]' || fail "the companion started for the batch does not answer"
before=$(cd "$unix_folder" && cksum $installed_files)
refused_while_running() { # what, Windows program, its arguments...
  what=$1; shift
  "$wine" "$@" </dev/null >/dev/null 2>&1 && fail "$what reported success while ambrel-convert.exe ran"
  [ "$(cd "$unix_folder" && cksum $installed_files 2>&1)" = "$before" ] ||
    fail "$what changed the installation while ambrel-convert.exe ran: $(ls "$unix_folder")"
  [ -f "$shortcut" ] || fail "$what removed the Start-menu shortcut while ambrel-convert.exe ran"
  [ "$(value InstallLocation)" = "$folder" ] || fail "$what removed the entry in Apps & features while ambrel-convert.exe ran"
}
refused_while_running "the uninstaller" "$folder\\uninstall.exe" /S "_?=$folder"
refused_while_running "Setup into the same folder" "$setup" /S "/D=$folder"
refused_while_running "Setup into another folder" "$setup" /S '/D=C:\AUC3'
[ ! -e "$(unix_path 'C:\AUC3')" ] || fail "Setup refused still left C:\AUC3: $(ls "$(unix_path 'C:\AUC3')")"
exec 3>&-
wait "$running"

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

[ "$failures" -eq 0 ] && echo "installed three times, run, refused while running and uninstalled silently"
exit "$failures"
