#!/usr/bin/env bash
# Builds the optimised benchmarks and prints each measured figure as a ratio to its baseline,
# both measured in this run. Needs about 1.3 GiB of free disk (the large palette DLL) and RAM.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench

cmake --preset bench >/dev/null
cmake --build "$build" --target swatchcraft_bench
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

echo "== machine: $(nproc) cores, $(uname -m), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"

echo "== 1. signature search, 256 MiB"
"$build/bin/bench_search" --benchmark_format=json --benchmark_out="$build/search.json" \
  --benchmark_out_format=json >/dev/null
python3 - "$build/search.json" <<'PY'
import json, sys
runs = {b["name"].split("/min_time")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
def rate(name): return runs[name]["bytes_per_second"] / 2**30
kinds = {0: "random bytes", 1: "zero-heavy bytes", 2: "zero-heavy, a stepped-over signature every 4 KiB"}
for k, what in kinds.items():
    fast = rate(f"BM_FindFirstPalette/kind:{k}")
    base_name = f"BM_MemmemEvery/kind:{k}" if k == 2 else f"BM_Memmem/kind:{k}"
    base = rate(base_name)
    ref = rate(f"BM_FindFirstPaletteReference/kind:{k}")
    print(f"  {what}: FindFirstPalette {fast:.2f} GiB/s, {base_name.split('/')[0][3:]} {base:.2f} GiB/s"
          f" -> {fast / base:.2f}x (goal >= 0.5x); byte loop {ref:.2f} GiB/s")
PY

echo "== 2. opening a 1 GiB palette DLL (peak RSS, VmHWM)"
large="$build/large.dll"
python3 - "$large" <<'PY'
import os, sys
path, size = sys.argv[1], 1 << 30
sig = bytes([0, 0, 0, 0, 0xFF, 0xFF, 0xCC, 0])
if not (os.path.exists(path) and os.path.getsize(path) == size):
    chunk = bytes([0x5A]) * (1 << 20)
    with open(path, "wb") as f:
        for _ in range(size >> 20):
            f.write(chunk)
        # nine palettes near the end, so the whole file is searched and all nine slots read
        base = size - 10 * 5120
        for k in range(9):
            f.seek(base + k * 5120)
            f.write(sig)
PY
idle=$("$build/bin/bench_open_rss" idle 2>/dev/null | awk '/idle_hwm_kib/ {print $2}')
out=$("$build/bin/bench_open_rss" open "$large" 2>/dev/null)
after=$(echo "$out" | awk '/after_hwm_kib/ {print $2}')
shown=$(echo "$out" | awk '/slots_shown/ {print $2}')
python3 - "$idle" "$after" "$shown" <<'PY'
import sys
idle, after, shown = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
size = 1 << 20  # KiB in 1 GiB
limit = size + 64 * 1024
over = after - idle
print(f"  idle window {idle / 1024:.1f} MiB; after OpenPalette {after / 1024:.1f} MiB ({shown} slots shown)")
print(f"  over idle {over / 1024:.1f} MiB = {over / size:.3f}x the file; limit file + 64 MiB"
      f" = {limit / 1024:.0f} MiB -> {over / limit:.3f}x of the limit (goal <= 1.0x)")
PY

echo "== 3. full grid repaint (preview rebuild included) vs 256 filled rectangles with labels"
"$build/bin/bench_repaint" --benchmark_format=json --benchmark_out="$build/repaint.json" \
  --benchmark_out_format=json >/dev/null 2>&1
python3 - "$build/repaint.json" <<'PY'
import json, sys
runs = {b["name"].split("/min_time")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
grid, plain = runs["BM_GridRepaintAll"]["real_time"], runs["BM_PlainCellsRepaint"]["real_time"]
print(f"  RepaintAll {grid:.0f} us, plain cells {plain:.0f} us -> {grid / plain:.2f}x (goal <= 1.5x)")
PY

echo "== 4. start-up to the first painted grid vs a bare window with one label"
python3 - "$build/bin/bench_startup" <<'PY'
import statistics, subprocess, sys, time
prog, runs = sys.argv[1], 31
wall = {"form": [], "bare": []}
inproc = {"form": [], "bare": []}
for _ in range(runs):
    for mode in ("form", "bare"):  # alternated, so drift hits both alike
        t0 = time.time_ns()
        out = subprocess.run([prog, mode], capture_output=True, text=True, check=True).stdout
        vals = dict(line.split() for line in out.splitlines())
        wall[mode].append((int(vals["painted_realtime_ns"]) - t0) / 1e6)
        inproc[mode].append(float(vals["in_process_ms"]))
m = {k: statistics.median(v) for k, v in wall.items()}
i = {k: statistics.median(v) for k, v in inproc.items()}
print(f"  exec to first paint (median of {runs}): window {m['form']:.1f} ms, bare {m['bare']:.1f} ms"
      f" -> {m['form'] / m['bare']:.2f}x (goal <= 1.25x)")
print(f"  main() to first paint: window {i['form']:.1f} ms, bare {i['bare']:.1f} ms -> {i['form'] / i['bare']:.2f}x")
PY

echo "== 5. heap bytes one undo step holds, per kind of command (goal <= 2560 for an edit of one slot)"
"$build/bin/bench_undo_step_bytes" 2>/dev/null | sed 's/^/  /'

echo "== 6. colours in a 100 MB text vs one memchr pass over all of it"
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
