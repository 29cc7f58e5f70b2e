#!/bin/sh
# Runs the start-up benchmark of the Linux program and prints the ratios against a minimal Qt
# dialog:
#   bench/linux_startup.sh LINUX-BUILD-DIR
# On a private X server with openbox, each start a process of its own.
set -eu
linux=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM
sh "$here/../tests/xserver/with-x-session.sh" "$linux/bench/gui/linux_startup_bench" --benchmark_format=json \
  >"$linux/linux_startup_bench.json"
python3 - "$linux/linux_startup_bench.json" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
minimal = runs["BM_MinimalQtDialogStartToWindow"]
for name, what in (("BM_UnitConverterStartToWindow", "no settings file"),
                   ("BM_UnitConverterStartToWindowOverUsedSettings", "a used settings file")):
    print(f"start to window on Linux, {what}: UnitConverter {runs[name]:.0f} ms, minimal Qt dialog {minimal:.0f} ms, "
          f"ratio {runs[name] / minimal:.2f}")
PY
