#!/usr/bin/env bash
# Runs every fuzz target of a built fuzz tree for SECONDS each, PARALLEL at a time, on its seed
# corpus (fuzz/corpus/<target>, read only) plus the inputs it finds (kept in the build tree). Any
# crash, sanitizer report, invariant broken or time-out fails the run; the input is kept as
# BUILD/fuzz/artifacts/<target>-crash-..., to replay with BUILD/fuzz/fuzz_<target> FILE.
#   usage: fuzz/run.sh BUILD SECONDS PARALLEL
set -uo pipefail
build=$1
seconds=$2
parallel=${3:-4}
here=$(cd "$(dirname "$0")" && pwd)
artifacts="$build/fuzz/artifacts"
mkdir -p "$artifacts"

targets=()
for program in "$build"/fuzz/fuzz_*; do
  [ -x "$program" ] && targets+=("$(basename "$program")")
done
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no targets in $build/fuzz"; exit 1; }

run_one() {
  local target=$1 name=${1#fuzz_}
  local found="$build/fuzz/found/$name" log="$build/fuzz/$name.log"
  mkdir -p "$found"
  # Leaks are not invariants here: the game's one-time statics live for the process.
  if ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$found" "$here/corpus/$name" >"$log" 2>&1; then
    echo "fuzz: $name passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz: $name FAILED (log: $log)"
    grep -E -m5 "invariant broken|ERROR: |SUMMARY: |runtime error" "$log"
    return 1
  fi
}

status=0
pids=()
names=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  names+=("$target")
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
