#!/usr/bin/env bash
# Runs the window and reliability tests (ctest labels "window" and "reliability") five times in a
# row while busy loops keep twice as many processes runnable as there are cores, then once with
# the tests pinned to a single core. Every run must pass. Longer than scripts/test.sh, so not
# part of it.
#
#   scripts/stress-tests.sh [ROUNDS]      ROUNDS under load, 5 when not given
set -euo pipefail
cd "$(dirname "$0")/.."

rounds="${1:-5}"
cores="$(nproc)"
labels='^(window|reliability)$'

cmake --preset test >/dev/null
cmake --build --preset test -j"$(( cores < 8 ? cores : 8 ))"

# The load: plain busy loops, started here and stopped by their own ids when the script ends.
load=()
stop_load() {
  local pid
  for pid in "${load[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${load[@]}"; do wait "$pid" 2>/dev/null || true; done
  load=()
}
trap stop_load EXIT

for _ in $(seq 1 $(( 2 * cores ))); do
  ( while :; do :; done ) &
  load+=("$!")
done
echo "== ${#load[@]} busy loops on $cores cores"
for round in $(seq 1 "$rounds"); do
  echo "== round $round of $rounds under load"
  ctest --test-dir build/test -L "$labels" --output-on-failure --timeout 600 -j"$cores"
done
stop_load

echo "== pinned to one core"
taskset -c 0 ctest --test-dir build/test -L "$labels" --output-on-failure --timeout 600

echo "Stress tests passed: $rounds rounds under a load of $(( 2 * cores )) busy loops, and one on a single core."
