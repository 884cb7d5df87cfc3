#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [SECONDS] [WORKERS] [RUNS]
# Builds the libFuzzer targets (clang, ASan + UBSan), writes their seed corpora and runs every
# target the build lists (build/fuzz/fuzz_targets.txt: name, dictionary, longest input) for
# SECONDS seconds (default 10) with WORKERS parallel workers (default 1; -jobs/-workers, all
# sharing the target's corpus), stopping a target early once RUNS executions (if given) are
# reached. Any crash or violated property fails the run; the input that did it is kept in
# build/fuzz/crashes/<target>/. Prints the executions each target reached.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
workers="${2:-1}"
total_runs="${3:-}"
build=build/fuzz

cmake --preset fuzz >/dev/null
# Only the core, the picture reader and the fuzz programs (Qt itself is the system's build).
cmake --build "$build" --target swatchcraft_fuzz

"$build/bin/fuzz_make_seeds" "$build/corpus"
# The picture target's seeds: the hostile pictures of the tests and small pictures of each format.
"$build/bin/fuzz_picture_seeds" "$build/corpus/picture_palette_fuzz"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=()
count=0
while read -r t dict max_len; do
  [ -n "$t" ] || continue
  count=$((count + 1))
  logs="$build/logs/$t"
  rm -rf "$logs"
  mkdir -p "$build/crashes/$t" "$build/corpus/$t" "$logs"
  echo "== $t for ${seconds}s, $workers worker(s)"
  args=(-max_total_time="$seconds" -max_len="$max_len" -dict="$dict" -print_final_stats=1
        -artifact_prefix="$PWD/$build/crashes/$t/")
  if [ -n "$total_runs" ]; then args+=(-runs=$(((total_runs + workers - 1) / workers))); fi
  corpus="$PWD/$build/corpus/$t"
  binary="$PWD/$build/bin/$t"
  if [ "$workers" -gt 1 ]; then
    # Each job writes fuzz-N.log in the folder it runs in.
    status=0
    (cd "$logs" && "$binary" "${args[@]}" -jobs="$workers" -workers="$workers" "$corpus" </dev/null >runner.log 2>&1) || status=$?
  else
    status=0
    "$binary" "${args[@]}" "$corpus" </dev/null >"$logs/fuzz-0.log" 2>&1 || status=$?
  fi
  runs=$(cat "$logs"/fuzz-*.log | awk '/^stat::number_of_executed_units/ {s += $2} END {print s + 0}')
  if [ "$status" -ne 0 ] || grep -qE 'ERROR: (libFuzzer|AddressSanitizer)|property violated|runtime error' "$logs"/*.log; then
    failed+=("$t")
    grep -hE -A20 'property violated|ERROR:|runtime error' "$logs"/*.log | head -n 40 || true
  fi
  echo "   $t: $runs executions"
done <"$build/fuzz_targets.txt"

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing failed: ${failed[*]} (inputs in $build/crashes/)" >&2
  exit 1
fi
echo "fuzzing passed: $count targets, ${seconds}s each"
