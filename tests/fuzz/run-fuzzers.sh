#!/bin/sh
# Runs every fuzz target of a build made with -DAMBREL_FUZZ=ON for a bounded time
# each (AMBREL_FUZZ_SECONDS, default 20). Fails on a crash, a timeout or a
# sanitizer report; the input that caused it is kept in BUILD_DIR/fuzz-artifacts.
#   usage: sh tests/fuzz/run-fuzzers.sh BUILD_DIR
set -eu
build=${1:?usage: run-fuzzers.sh BUILD_DIR}
seconds=${AMBREL_FUZZ_SECONDS:-20}
seeds=$(cd "$(dirname "$0")" && pwd)/corpus
artifacts=$build/fuzz-artifacts

# The targets write settings files: keep them in a RAM folder when there is one,
# where a synced write costs nothing, and remove them afterwards.
base=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then base=/dev/shm; fi
work=$(mktemp -d "$base/ambrel-fuzz-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$artifacts"

for target in fuzz_profile_reader fuzz_parse_value; do
  exe=$build/tests/fuzz/$target
  if [ ! -x "$exe" ]; then
    echo "run-fuzzers: $exe is missing (configure with CXX=clang++ -DAMBREL_FUZZ=ON)" >&2
    exit 1
  fi
  mkdir -p "$work/$target"
  echo "Fuzzing $target for $seconds s"
  # New inputs go to the scratch corpus; the seeds in the source tree are only read.
  if ! TMPDIR=$work "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$artifacts/$target-" -print_final_stats=1 \
      "$work/$target" "$seeds/$target" >"$work/$target.log" 2>&1; then
    tail -n 60 "$work/$target.log" >&2
    echo "run-fuzzers: $target failed; the input is in $artifacts" >&2
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^Done" "$work/$target.log" || true
done
echo "Fuzzing passed."
