#!/bin/sh
# Runs the start-up benchmark of the Windows program under Wine and prints the ratio:
#   bench/wine_startup.sh LINUX-BUILD-DIR WINDOWS-BUILD-DIR
# On a private X server with openbox and a warmed-up prefix in the Windows build folder; the
# figures are medians of interleaved repetitions (bench/wine_startup_bench.cpp).
set -eu
linux=$(cd "$1" && pwd) windows=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export AMBREL_WINDOWS_BUILD="$windows"
sh "$here/../tests/xserver/with-x-session.sh" sh "$here/../tests/windows/with-wine-prefix.sh" \
  "$windows/wine-prefix-bench" "$linux/bench/wine_startup_bench" --benchmark_format=json \
  --benchmark_enable_random_interleaving=true >"$windows/wine_startup_bench.json"
python3 - "$windows/wine_startup_bench.json" <<'PY'
import json, sys
# The median of each program's repetitions: one start slowed by the rest of the machine moves
# a mean, not a median.
runs = {b["run_name"].split("/")[0]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("aggregate_name") == "median"}
minimal = runs["BM_MinimalDialogStartToWindow"]
for name, what in (("BM_UnitConverterStartToWindow", "no settings file"),
                   ("BM_UnitConverterStartToWindowOverUsedSettings", "a used settings file")):
    print(f"start to window under Wine (medians), {what}: UnitConverter.exe {runs[name]:.0f} ms, minimal dialog {minimal:.0f} ms, "
          f"ratio {runs[name] / minimal:.2f}")
PY
