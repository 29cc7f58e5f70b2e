#!/bin/sh
# ambrel-convert.exe as shipped and as a Windows shell starts it: a 64-bit program that imports
# only DLLs of Windows itself, links none of the runtime's functions that glibc disagrees with,
# and carries its version and icon; names outside the ANSI code page in its
# arguments and in the settings file's path; the same answers and exit statuses as on Linux.
# usage: companion-exe.sh LINUX-AMBREL-CONVERT WINDOWS-AMBREL-CONVERT.EXE WINE OBJDUMP
set -u
linux=$1 windows=$2 wine=$3 objdump=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Wine reads the Linux command line as UTF-8 only in a UTF-8 locale.
export LC_ALL=C.UTF-8

"$objdump" -f "$windows" | grep -q 'file format pei-x86-64' || fail "not a 64-bit Windows program"
# A release program goes without the debug sections the static runtime brings along.
sections=$("$objdump" -h "$windows" | awk '$2 ~ /^\.debug/ { print $2 }' | tr '\n' ' ')
[ -z "$sections" ] || fail "carries debug sections: $sections"
"$objdump" -p "$windows" | sed -n 's/^[[:space:]]*DLL Name: //p' >"$work/dlls"
[ -s "$work/dlls" ] || fail "no imported DLL found"
system_dlls='^(KERNEL32|USER32|GDI32|ADVAPI32|SHELL32|ole32|OLEAUT32|COMCTL32|COMDLG32|msvcrt|api-ms-win-[a-z0-9-]+)\.dll$'
grep -Eiv "$system_dlls" "$work/dlls" | while read -r dll; do echo "FAIL: imports $dll, which Windows does not have"; done |
  tee "$work/foreign" >&2
[ -s "$work/foreign" ] && failures=$((failures + 1))
# The version resource is UTF-16 text.
strings -el "$windows" >"$work/strings"
for text in 'ProductName' 'Ambrel Unit Converter' 'CompanyName' '5.1.0' 'ambrel-convert.exe'; do
  grep -qx "$text" "$work/strings" || fail "the version resource lacks \"$text\""
done

# Its numbers come from the program's own code, never from the runtime's functions whose
# results differ between mingw-w64 and glibc (round() of 0.49999999999999994, the last bits of
# pow, log10 and exp): it holds none of them, as the linker's map beside it shows (the program
# itself carries no symbol table).
map=${windows%.exe}.map
awk 'NF == 2 && $1 ~ /^0x[0-9a-f]+$/ { print $2 }' "$map" >"$work/symbols" 2>/dev/null
grep -qx main "$work/symbols" || fail "no linker map with the program's functions beside it ($map)"
for function in round lround llround pow log10 exp; do
  grep -qx "$function" "$work/symbols" && fail "links $function(), whose results differ from glibc's"
done

# The program icon: its seven pictures, kept as PNG.
pictures=$(LC_ALL=C grep -ao "$(printf '\211PNG')" "$windows" | wc -l)
[ "$pictures" -eq 7 ] || fail "the icon has $pictures pictures, not 7"

# same STATUS ARGUMENTS...: both companions print the same (line ends aside) and end with STATUS.
same() {
  status=$1; shift
  "$linux" --settings "$work/none.INI" "$@" >"$work/linux.out" 2>"$work/linux.err"
  linux_status=$?
  "$wine" "$windows" --settings "Z:$work/none.INI" "$@" >"$work/windows.out" 2>"$work/windows.err"
  windows_status=$?
  [ "$linux_status" = "$status" ] && [ "$windows_status" = "$status" ] ||
    fail "$*: status $linux_status on Linux, $windows_status on Windows, not $status"
  tr -d '\r' <"$work/windows.out" | cmp -s - "$work/linux.out" || fail "$*: printed $(head -c 200 "$work/windows.out")"
  tr -d '\r' <"$work/windows.err" | cmp -s - "$work/linux.err" ||
    fail "$*: said $(head -c 200 "$work/windows.err") on standard error"
}
same 0 Power 'Pferdestärke (ps)' W 1
same 0 'Acceleration' 'Feet/sec²' 'centimeters/sec²' 1
same 0 --search 'pferdestarke'
same 0 --search 'µm'
same 0 mi km 3
same 0 --format fixed --precision 2 temperature fahrenheit celsius 98.6
same 0 --format fraction --denominator 32 Distance Centimeters Inches 14
same 0 --format fraction --with-units 'Acceleration' 'Feet/sec²' 'centimeters/sec²' -2+3/4
same 0 --with-units mi km 2+3/4
same 0 --list
same 0 --version
# Values that are not wholly numbers: the warning on standard error, and --strict's status.
same 0 mi km 1,5
same 0 --with-units Distance Kilometers Meters 7/0
same 2 --strict mi km abc
same 2 Distance Ωmiles km 1
same 2 --format roman mi km 1
same 2 --denominator 12 mi km 1
same 2 --with-units --list
same 2
# Counts of arguments that mislead, and the ten best candidates of an unknown name.
same 2 Distance mi km
same 2 mi km 3 extra
same 2 Power zzzz Watt 1
same 2 Distanse mi km 1

# A settings file in a folder whose name no ANSI code page holds.
mkdir "$work/Jürgen Ω"
printf '[Distance]\r\nCustomUnits=1\r\nCustomUnit_1=Picounit\r\nCustomValue_1=2\r\n' >"$work/Jürgen Ω/UnitConverter.INI"
"$wine" "$windows" --settings "Z:$work/Jürgen Ω/UnitConverter.INI" --list Distance >"$work/list" 2>&1
status=$?
grep -q '^Picounit	2' "$work/list" ||
  fail "the settings file in \"Jürgen Ω\" was not read (status $status): $(head -c 300 "$work/list")"

[ "$failures" -eq 0 ] || exit 1
echo "ambrel-convert.exe: 64-bit, imports $(tr '\n' ' ' <"$work/dlls")and answers as on Linux"
