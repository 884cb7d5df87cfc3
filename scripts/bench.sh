#!/usr/bin/env bash
# Builds the optimised benchmarks and prints every performance goal as a row: the figure, its
# baseline measured in the same run, the ratio, the goal and whether it is met (bench/report.py),
# then the heap bytes one undo step holds, the colour-text reading against memchr, a key release
# against a large settings file, (bench/memory_rows.py) the command-line tool's peak memory on
# 60 MB inputs and on a palette from 12-megapixel photographs and pictures of the most colours, (bench/batch_rows.py) check over 3,000 palette DLLs in one call against xargs -P
# one-file calls and the report page of 300, and the palette from a picture against ImageMagick's and pngquant's (quality) and a 12-megapixel
# photograph (time), then (bench/theme_rows.py) a theme from a 12-megapixel photograph (time). Row 9 is the "Make legible" proposal for one slot, all visions, against a
# check of the slot. Exit status 1 when a row of the table misses its goal. Needs about 1.3 GiB of free disk (the large
# palette DLL) and RAM, and takes about three minutes. The last figures are in bench/RESULTS.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench

cmake --preset bench >/dev/null
cmake --build "$build" --target swatchcraft_bench swatchcraft-cli draw_picture demo_dll -j6
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

echo "== machine: $(nproc) cores, $(uname -m), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
python3 bench/report.py "$build" || status=$?

echo
echo "== heap bytes one undo step holds, per kind of command (goal <= 2560 for an edit of one slot)"
"$build/bin/bench_undo_step_bytes" 2>/dev/null | sed 's/^/  /'
echo
echo "== colours in a 100 MB text vs one memchr pass over all of it"
"$build/bin/bench_colour_text" --benchmark_format=json --benchmark_out="$build/colour_text.json" \
  --benchmark_out_format=json >/dev/null
python3 - "$build/colour_text.json" <<'PY'
import json, sys
runs = {b["name"].split("/min_time")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
whole = runs["BM_MemchrWholeText"]["real_time"]
for k, what in {0: "prose, no colour", 1: "hex list", 2: "clipboard record"}.items():
    r = runs[f"BM_ParseColourText/{k}"]
    print(f"  {what}: {r['real_time']:.0f} us, {int(r['colours'])} colours, looks at <= {r['bytes_looked_at'] / 2**20:.0f} MiB"
          f" of {r['text_bytes'] / 2**20:.0f} MiB; memchr over all {whole:.0f} us -> {r['real_time'] / whole:.3f}x (goal <= 1.0x)")
PY
echo
echo "== one key release in the comment box against a 50 MB settings file"
for mode in others comment; do
  out=$("$build/bin/bench_comment_write" "$mode" "$build")
  python3 - "$mode" "$out" <<'PY'
import sys
mode, vals = sys.argv[1], dict(line.split() for line in sys.argv[2].splitlines())
what = {"others": "50 MB of other sections", "comment": "one 50 MB comment"}[mode]
ms, extra, size = float(vals["median_ms"]), float(vals["extra_mib"]), float(vals["file_mib"])
print(f"  {what}: {ms:.0f} ms per key (goal <= 500 ms), {extra:.0f} MiB extra"
      f" = {extra / size:.2f}x the file (goal <= 3x)")
PY
done
echo
python3 bench/memory_rows.py "$build" || status=$?
echo
python3 bench/batch_rows.py "$build" || status=$?
echo
echo "== a palette from a picture: mean OKLab distance to the nearest palette colour against ImageMagick's and"
echo "   pngquant's (goal: <= the closer of the two on every picture and N, <= 0.9x ImageMagick's on average),"
echo "   and a 12-megapixel photograph (goal <= 1 s)"
"$build/bin/bench_quantize" "$build/quantize" >"$build/quantize.txt" || status=1
sed 's/^/  /' "$build/quantize.txt"
echo
python3 bench/theme_rows.py "$build" || status=$?
exit "$status"
