#!/bin/sh
# Batch throughput of the command-line companion: converts about a million generated lines
# (a mix of categories, formats and value forms) and prints the lines converted per second.
# Usage: bench/batch_throughput.sh BUILD_DIR [LINES]
set -eu

build=${1:?usage: batch_throughput.sh BUILD_DIR [LINES]}
lines=${2:-1000000}
convert="$build/ambrel-convert"
[ -x "$convert" ] || { echo "no $convert: build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# Tab-separated samples; VALUE is made per line so that no two neighbouring lines are alike.
awk -v n="$lines" 'BEGIN {
    s[0] = "Distance\tMiles\tKilometers"
    s[1] = "Temperature\tCelsius\tFahrenheit"
    s[2] = "Mass\tGrams\tKilograms"
    s[3] = "Acceleration\tcentimeters/sec²\tFeet/sec²"
    s[4] = "Power\tPferdestärke (ps)\tBTU/hour (international)"
    s[5] = "Time\tDays\tCenturies"
    s[6] = "Thermal Conductance (buildings)\tU-value (metric)\tR-value (imperial)"
    s[7] = "Energy\tBTU (39 º F)\tBTU (IT)"
    s[8] = "data\tKilobytes\tbits"
    s[9] = "Volume\tCentimeters³\tBarrel (oil)"
    k = 10
    for (i = 0; i < n; i++) {
        v = i % 4
        if (v == 0) value = (i % 9973) "." (i % 97)
        else if (v == 1) value = (i % 13) "+" (i % 7) "/8"
        else if (v == 2) value = (i % 50) "e-" (i % 9)
        else value = "-" (i % 1000) "/3"
        extra = ""
        if (i % 3 == 1) extra = "\t1\t" (1 + i % 9)
        else if (i % 3 == 2) extra = "\t2\t" (1 + i % 9)
        print s[i % k] "\t" value extra
    }
}' > "$work/input.tsv"

start=$(date +%s%N)
"$convert" --settings "$work/none.INI" --batch < "$work/input.tsv" > "$work/output.txt"
end=$(date +%s%N)

converted=$(wc -l < "$work/output.txt")
errors=$(grep -c '^error: ' "$work/output.txt" || true)
[ "$converted" -eq "$lines" ] || { echo "expected $lines output lines, got $converted" >&2; exit 1; }
[ "$errors" -eq 0 ] || { echo "$errors lines failed" >&2; exit 1; }

awk -v n="$lines" -v ns=$((end - start)) 'BEGIN {
    printf "%d lines in %.3f s: %.0f lines/s\n", n, ns / 1e9, n / (ns / 1e9)
}'
