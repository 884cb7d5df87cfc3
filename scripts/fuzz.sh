#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan), writes their seed corpora and runs each
# target for SECONDS seconds (default 10). Any crash or violated property fails the run; the
# input that did it is kept in build/fuzz/crashes/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
build=build/fuzz
targets=(signature_search_fuzz patch_loop_fuzz jasc_pal_fuzz clipboard_fuzz colour_text_fuzz comments_fuzz palette_formats_fuzz)

cmake --preset fuzz >/dev/null
# Only the core and the fuzz programs: no Qt code is compiled by clang here.
cmake --build "$build" --target swatchcraft_fuzz

"$build/bin/fuzz_make_seeds" "$build/corpus"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=()
for t in "${targets[@]}"; do
  case "$t" in
    signature_search_fuzz|patch_loop_fuzz) dict=fuzz/signature.dict; max_len=65536 ;;
    palette_formats_fuzz) dict=fuzz/formats.dict; max_len=65536 ;;
    *) dict=fuzz/text.dict; max_len=8192 ;;
  esac
  mkdir -p "$build/crashes/$t"
  echo "== $t for ${seconds}s"
  if ! "$build/bin/$t" -max_total_time="$seconds" -max_len="$max_len" -dict="$dict" \
         -artifact_prefix="$build/crashes/$t/" -print_final_stats=1 \
         "$build/corpus/$t" >"$build/$t.log" 2>&1; then
    failed+=("$t")
    tail -n 40 "$build/$t.log"
  else
    grep -E '^(stat::number_of_executed_units|Done)' "$build/$t.log" || true
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing failed: ${failed[*]} (inputs in $build/crashes/)" >&2
  exit 1
fi
echo "fuzzing passed: ${#targets[@]} targets, ${seconds}s each"
