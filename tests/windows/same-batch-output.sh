#!/bin/sh
# The Linux and the Windows companion, given the same few thousand batch lines and the same
# settings file, print the same bytes, line ends aside (the Windows one ends its lines in CRLF).
# The lines: every category, pairs of its units (also as symbols and singular names), values in
# every form the input box takes, every format and precision, lines that fail, and CRLF ends.
# Twice: with a stored fixed format, and with stored fractions, which lines without FORMAT take.
# Then the values where writing a result is easiest to get wrong (edge_batch_lines.py): in every
# format and precision, and as fractions of each denominator given on the command line.
# usage: same-batch-output.sh LINUX-AMBREL-CONVERT WINDOWS-AMBREL-CONVERT.EXE WINE PYTHON
set -u
linux=$1 windows=$2 wine=$3 python=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A custom category with two units and a custom unit in a built-in one; the stored format is
# fixed, which lines without FORMAT take.
printf '[Settings]\r\nFormat=2\r\nPrecision=4\r\nCustom_1=Bolts\r\n[Bolts]\r\nCustomUnits=2\r\nCustomUnit_1=Bolt\r\nCustomValue_1=1\r\nCustomUnit_2=Crate\r\nCustomValue_2=144\r\n[Distance]\r\nCustomUnits=1\r\nCustomUnit_1=Picounit\r\nCustomValue_1=2\r\n' \
  >"$work/settings.INI"

"$linux" --settings "$work/settings.INI" --list >"$work/categories" || exit 1
values='1 0 -3/4 2+3/4 1.2e-5 98.6 1e300 -1e-300 7/8 abc 1/0 123456789012345'
: >"$work/lines"
while IFS= read -r category; do
  "$linux" --settings "$work/settings.INI" --list "$category" | cut -f1 >"$work/units"
  count=$(wc -l <"$work/units")
  # Each unit with the one 1, 2, 4, 7 and 11 places further on, in every value and style.
  awk -v category="$category" -v count="$count" -v values="$values" '
    { unit[NR] = $0 }
    END {
      n = split(values, value, " ")
      split("1 2 4 7 11", steps, " ")
      for (i = 1; i <= count; i++)
        for (s = 1; s <= 5; s++) {
          step = steps[s]
          j = (i + step - 1) % count + 1
          v = value[(i + step) % n + 1]
          style = (i * 3 + step) % 5
          if (style < 3) printf "%s\t%s\t%s\t%s\t%d\t%d\n", category, unit[i], unit[j], v, style, (i + step) % 9 + 1
          else if (style == 3) printf "%s\t%s\t%s\t%s\r\n", category, unit[i], unit[j], v
          else printf "%s\t%s\t%s\t%s\n", category, unit[i], unit[j], v
        }
    }' "$work/units" >>"$work/lines"
done <"$work/categories"
# Symbols, singular names, letter case and lines that fail.
cat >>"$work/lines" <<'LINES'
Distance	mi	km	3
distance	MILE	foot	2+3/4
Temperature	°F	°C	98.6
Volume	L	mL	1.5	1	9
Data	MB	KB	1
Distance	mm	Mm	1
Distance	Miles	Kilometers
Distance	Miles	Kilometers	1	3	2
Distance	Miles	Kilometers	1	0	10
Nowhere	Miles	Kilometers	1
Distance	Parsecs	Kilometers	1

Pferdestärke	ps	W	1
Power	Pferdestärke (ps)	W	1
LINES
# Ctrl+Z ends a Windows program's input read in text mode; the batch reads bytes and goes on.
printf 'Distance\t\032\tKilometers\t1\nDistance\tMiles\tKilometers\t4\n' >>"$work/lines"
printf 'Distance\tMiles\tKilometers\t5' >>"$work/lines" # the last line has no line feed

lines=$(wc -l <"$work/lines")
[ "$lines" -ge 2000 ] || { echo "only $lines lines were made"; exit 1; }
# same_output SETTINGS LINES [OPTION...]: both companions print the same for the lines with that
# settings file and those options.
same_output() {
  settings=$1 input=$2
  shift 2
  "$linux" --settings "$settings" "$@" --batch <"$input" >"$work/linux.out" 2>"$work/linux.err"
  linux_status=$?
  "$wine" "$windows" --settings "Z:$settings" "$@" --batch <"$input" >"$work/windows.out" 2>"$work/windows.err"
  windows_status=$?
  [ "$linux_status" -eq "$windows_status" ] || { echo "exit status $linux_status on Linux, $windows_status on Windows"; exit 1; }
  # Every Windows line ends in CRLF, and then the bytes are Linux's.
  if grep -qv "$(printf '\r')\$" "$work/windows.out"; then
    echo "a Windows line without CRLF:"; grep -nv "$(printf '\r')\$" "$work/windows.out" | head -3; exit 1
  fi
  tr -d '\r' <"$work/windows.out" >"$work/windows.lf"
  if ! cmp -s "$work/linux.out" "$work/windows.lf"; then
    echo "the outputs differ with $(basename "$settings") $*:"; diff "$work/linux.out" "$work/windows.lf" | head -20; exit 1
  fi
  # The warnings about values, with their line numbers, too.
  tr -d '\r' <"$work/windows.err" >"$work/windows.err.lf"
  if ! cmp -s "$work/linux.err" "$work/windows.err.lf"; then
    echo "standard error differs with $(basename "$settings") $*:"; diff "$work/linux.err" "$work/windows.err.lf" | head -20; exit 1
  fi
}
same_output "$work/settings.INI" "$work/lines"
# The same custom data with fractions in eighths stored.
sed 's/^Format=2\r$/Format=3\r/; s/^Precision=4\r$/Precision=4\r\nDenominator=8\r/' "$work/settings.INI" \
  >"$work/fractions.INI"
grep -q '^Denominator=8' "$work/fractions.INI" || { echo "no fractions in the second settings file"; exit 1; }
same_output "$work/fractions.INI" "$work/lines"
grep -Eq '^~?-?[0-9+]*/[248]$' "$work/linux.out" || { echo "no fraction among the results"; exit 1; }
grep -q 'warning: line [0-9]*: the value "abc" is not wholly a number' "$work/linux.err" ||
  { echo "no warning about a value on standard error"; exit 1; }
echo "$lines lines, $(wc -l <"$work/linux.out") results, $(wc -l <"$work/linux.err") warnings, the same on both systems, with fixed and fractions stored"

# The edge values: every line names its format and precision.
"$python" -B "$(dirname "$0")/edge_batch_lines.py" styled >"$work/edges" || exit 1
same_output "$work/settings.INI" "$work/edges"
grep -q 'e-324$' "$work/linux.out" || { echo "no denormal among the edge results"; exit 1; }
edges=$(wc -l <"$work/edges")
# Fractions of each denominator: the half-steps fall back to AutoFormat just inside them.
for denominator in 2 4 8 16 32 64 128; do
  "$python" -B "$(dirname "$0")/edge_batch_lines.py" fraction "$denominator" >"$work/edges" || exit 1
  same_output "$work/settings.INI" "$work/edges" --format fraction --denominator "$denominator"
  grep -q "^~1/$denominator\$" "$work/linux.out" || { echo "no ~1/$denominator among the edge results"; exit 1; }
  edges=$((edges + $(wc -l <"$work/edges")))
done
echo "$edges edge lines, the same on both systems in every format and denominator"
