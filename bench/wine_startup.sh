#!/bin/sh
# Runs the start-up benchmark of the Windows program under Wine and prints the ratios against a
# minimal Win32 dialog, and those of the German, the Japanese and the Arabic start against the
# English one:
#   bench/wine_startup.sh LINUX-BUILD-DIR WINDOWS-BUILD-DIR
# On a private X server with openbox and a warmed-up prefix in the Windows build folder; the
# figures are medians of interleaved repetitions (bench/wine_startup_bench.cpp), and the
# fastest repetitions beside them.
set -eu
linux=$(cd "$1" && pwd) windows=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export AMBREL_WINDOWS_BUILD="$windows"
sh "$here/../tests/xserver/with-x-session.sh" sh "$here/../tests/windows/with-wine-prefix.sh" \
  "$windows/wine-prefix-bench" "$linux/bench/wine_startup_bench" --benchmark_format=json \
  --benchmark_enable_random_interleaving=true >"$windows/wine_startup_bench.json"
python3 - "$windows/wine_startup_bench.json" <<'PY'
import json, sys
from collections import defaultdict
# The median of each program's repetitions: one start slowed by the rest of the machine moves
# a mean, not a median. The fastest repetition beside it: what is left when the machine was
# quietest.
medians, fastest = {}, defaultdict(lambda: float("inf"))
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    # Without Google Benchmark's suffixes: "BM_...Translated/German".
    name = "/".join(part for part in run["run_name"].split("/") if ":" not in part and part != "manual_time")
    if run.get("aggregate_name") == "median":
        medians[name] = run["real_time"]
    elif run.get("run_type") == "iteration":
        fastest[name] = min(fastest[name], run["real_time"])
minimal = "BM_MinimalDialogStartToWindow"
for name, what in (("BM_UnitConverterStartToWindow", "no settings file"),
                   ("BM_UnitConverterStartToWindowOverUsedSettings", "a used settings file")):
    print(f"start to window under Wine, {what}: UnitConverter.exe {medians[name]:.0f} ms, minimal dialog "
          f"{medians[minimal]:.0f} ms, ratio {medians[name] / medians[minimal]:.2f} (medians); fastest "
          f"{fastest[name]:.0f} ms against {fastest[minimal]:.0f} ms, ratio {fastest[name] / fastest[minimal]:.2f}")
english = "BM_UnitConverterStartToWindowOverUsedSettings"
for language, code in (("German", "de"), ("Japanese", "ja"), ("Arabic", "ar")):
    name = f"{english}Translated/{language}"
    print(f"  in {language} (Language={code} in the file): {medians[name]:.0f} ms, ratio "
          f"{medians[name] / medians[minimal]:.2f}; against English {medians[name] / medians[english]:.3f} "
          f"(medians), {fastest[name] / fastest[english]:.3f} (fastest)")
PY
