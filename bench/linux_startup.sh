#!/bin/sh
# Runs the start-up benchmark of the Linux program and prints the ratios against a minimal Qt
# dialog, and those of the German, the Japanese and the Arabic start against the English one:
#   bench/linux_startup.sh LINUX-BUILD-DIR
# On a private X server with openbox, each start a process of its own; the figures are medians
# of interleaved repetitions (bench/linux_startup_bench.cpp).
set -eu
linux=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM
sh "$here/../tests/xserver/with-x-session.sh" "$linux/bench/gui/linux_startup_bench" --benchmark_format=json \
  --benchmark_enable_random_interleaving=true >"$linux/linux_startup_bench.json"
python3 - "$linux/linux_startup_bench.json" <<'PY'
import json, sys
# A run's name without Google Benchmark's suffixes: "BM_...Translated/German".
def name(run):
    return "/".join(part for part in run["run_name"].split("/") if ":" not in part and part != "manual_time")
medians = {name(run): run["real_time"] for run in json.load(open(sys.argv[1]))["benchmarks"]
           if run.get("aggregate_name") == "median"}
minimal = medians["BM_MinimalQtDialogStartToWindow"]
for english, what in (("BM_UnitConverterStartToWindow", "no settings file"),
                      ("BM_UnitConverterStartToWindowOverUsedSettings", "a used settings file")):
    print(f"start to window on Linux, {what}: UnitConverter {medians[english]:.0f} ms, minimal Qt dialog "
          f"{minimal:.0f} ms, ratio {medians[english] / minimal:.2f}")
    for language, locale in (("German", "de_DE.UTF-8"), ("Japanese", "ja_JP.UTF-8"), ("Arabic", "ar_EG.UTF-8")):
        translated = medians[f"{english}Translated/{language}"]
        print(f"  in {language} (LANG={locale}): {translated:.0f} ms, ratio {translated / minimal:.2f}; "
              f"against English {translated / medians[english]:.3f}")
PY
