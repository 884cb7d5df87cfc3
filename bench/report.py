#!/usr/bin/env python3
"""Runs the built benchmarks (scripts/bench.sh builds them) and prints every goal as a row:
figure, baseline measured in the same run, ratio, goal, met. Exit status 1 when a goal is missed.

Usage: report.py BUILD_DIR
"""
import json
import os
import statistics
import subprocess
import sys
import time

build = sys.argv[1]
binary = lambda name: os.path.join(build, "bin", name)
rows = []  # (number, measure, figure, baseline, ratio text, goal text, met)


def row(number, measure, figure, baseline, ratio, goal, met, ratio_text=None):
    rows.append((number, measure, figure, baseline, ratio_text or f"{ratio:.2f}x", goal, met))


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, check=True, **kw).stdout


def values(text):
    return {k: float(v) for k, v in (line.split() for line in text.splitlines() if len(line.split()) == 2)}


def say(text):
    print(text, flush=True)


# Rows 1 and 2: signature search over 256 MiB buffers, each against baselines on the same buffer.
say("== search: 256 MiB buffers, six kinds (about a minute)")
out = os.path.join(build, "search.json")
run([binary("bench_search"), "--benchmark_format=json", f"--benchmark_out={out}", "--benchmark_out_format=json"])
results = {}
for b in json.load(open(out))["benchmarks"]:
    if b.get("error_occurred"):
        sys.exit(f"search benchmark {b['name']} failed: {b.get('error_message')}")
    results[b["name"].split("/min_time")[0]] = b["bytes_per_second"] / 2**30
for kind in ("random", "zero_heavy", "stepped_over", "zero_heavy_uniform", "zero_run", "only_00_ff_cc"):
    paths = ", ".join(f"{n.split('/')[1][5:]} {v:.2f}" for n, v in results.items() if n.startswith(kind + "/path_"))
    say(f"  {kind}: FindFirstPalette {results[kind + '/FindFirstPalette']:.2f} GiB/s (paths: {paths});"
        f" memchr absent byte {results[kind + '/memchr_absent']:.2f}; memmem every occurrence"
        f" {results[kind + '/memmem_every']:.2f}; byte loop {results[kind + '/byte_loop']:.2f}")
for kind, what in (("random", "random bytes"), ("zero_heavy", "zero-heavy"), ("stepped_over", "zero-heavy, stepped-over signature every 4 KiB"),
                   ("zero_heavy_uniform", "zero-heavy, other bytes uniform")):
    fast, base = results[kind + "/FindFirstPalette"], results[kind + "/memchr_absent"]
    row("1", f"search, {what}", f"{fast:.2f} GiB/s", f"memchr {base:.2f} GiB/s", fast / base, ">= 0.5x", fast / base >= 0.5)
for kind, what in (("zero_run", "one 256 MiB zero run"), ("only_00_ff_cc", "only 00 FF CC")):
    fast, base = results[kind + "/FindFirstPalette"], results[kind + "/memmem_every"]
    row("2", f"search, {what}", f"{fast:.2f} GiB/s", f"memmem {base:.2f} GiB/s", fast / base, ">= 3x", fast / base >= 3)

# Row 2': the search end to end on a file just written: swatchcraft-cli info --search on a 256 MiB
# palette DLL right after the write, against the same file 2.5 s later (a file changed within the
# margin of its file system's times is read twice; on ext4, XFS, Btrfs, tmpfs the margin is a few
# milliseconds). Alternated, five of each.
say("== info --search on a 256 MiB palette DLL, just written and 2.5 s later (five each, alternated)")
written = os.path.join(build, "just-written.dll")
body = bytearray([0x5A]) * (256 << 20)
body[-5120 - 16:-5120 - 8] = bytes([0, 0, 0, 0, 0xFF, 0xFF, 0xCC, 0])
search = {"just": [], "later": []}


def timed_search():
    start = time.perf_counter()
    run([binary("swatchcraft-cli"), "info", written, "--search"])
    return time.perf_counter() - start


for _ in range(5):
    with open(written, "wb") as f:
        f.write(body)
    search["just"].append(timed_search())
    time.sleep(2.5)  # past the two seconds of a coarse file system's margin
    search["later"].append(timed_search())
os.remove(written)
del body
just, later = statistics.median(search["just"]), statistics.median(search["later"])
say("  just written " + ", ".join(f"{t * 1000:.0f}" for t in search["just"]) + " ms; 2.5 s later " +
    ", ".join(f"{t * 1000:.0f}" for t in search["later"]) + " ms")
row("2'", "search end to end (info --search), 256 MiB DLL just written", f"{just * 1000:.0f} ms",
    f"the same file 2.5 s later, {later * 1000:.0f} ms", just / later, "<= 1.15x", just / later <= 1.15)

# Row 3: peak memory while opening a 1 GiB palette DLL, against the idle window's peak plus the file.
say("== memory opening a 1 GiB palette DLL")
large = os.path.join(build, "large.dll")
size = 1 << 30
if not (os.path.exists(large) and os.path.getsize(large) == size):
    sig = bytes([0, 0, 0, 0, 0xFF, 0xFF, 0xCC, 0])
    chunk = bytes([0x5A]) * (1 << 20)
    with open(large, "wb") as f:
        for _ in range(size >> 20):
            f.write(chunk)
        base = size - 10 * 5120  # nine palettes near the end: the whole file is searched, nine slots read
        for k in range(9):
            f.seek(base + k * 5120)
            f.write(sig)
idle = values(run([binary("bench_open_rss"), "idle"]))["idle_hwm_kib"] / 1024
opened = values(run([binary("bench_open_rss"), "open", large]))
after = opened["after_hwm_kib"] / 1024
over = after - idle - size / 2**20
say(f"  idle window peak {idle:.1f} MiB, after OpenPalette {after:.1f} MiB, {opened['slots_shown']:.0f} slots shown")
row("3", "peak memory opening a 1 GiB palette DLL", f"{after:.1f} MiB", f"idle + file {idle + 1024:.1f} MiB", 0, "<= +8 MiB",
    over <= 8, ratio_text=f"{over:+.1f} MiB")

# Rows 4 to 6: the window's responsiveness, three runs, each against its own baseline.
say("== responsiveness of the window (three runs)")
ratios = {k: [] for k in ("repaint", "drag_median", "drag_p99", "slot")}
last = {}
for _ in range(3):
    v = values(run([binary("bench_responsiveness")]))
    for k in ratios:
        ratios[k].append(v[k + ("_median_us" if k in ("repaint", "slot") else "_us")] / v["plain_median_us"])
    last = v
    say(f"  plain cells {v['plain_median_us']:.0f} us; full repaint {v['repaint_median_us']:.0f} us; drag step median"
        f" {v['drag_median_us']:.1f} us, p99 {v['drag_p99_us']:.1f} us over {v['drag_steps']:.0f} steps (steps on cell (0, 0):"
        f" median {v['corner_drag_median_us']:.1f}, max {v['corner_drag_max_us']:.1f} us); slot switch {v['slot_median_us']:.0f} us")


def spread(k):
    r = ratios[k]
    return statistics.median(r), f"{statistics.median(r):.3f}x ({min(r):.3f}-{max(r):.3f})"


plain = f"256 plain cells {last['plain_median_us']:.0f} us"
for number, k, measure, goal in (("4", "repaint", "full repaint incl. preview", 1.0), ("5", "drag_median", "drag step, median", 0.1),
                                 ("5", "drag_p99", "drag step, p99", 0.25), ("6", "slot", "slot switch until the preview shows it", 0.8)):
    r, text = spread(k)
    figure = last[k + ("_median_us" if k in ("repaint", "slot") else "_us")]
    row(number, measure, f"{figure:.1f} us", plain, r, f"<= {goal}x", max(ratios[k]) <= goal, ratio_text=text)

# Row 7: resident memory after a second of idling, against a bare window; alternated, five each.
say("== idle memory (VmRSS after 1 s)")
rss = {"form": [], "bare": []}
for _ in range(5):
    for mode in rss:
        rss[mode].append(values(run([binary("bench_open_rss"), "settled", mode]))["settled_rss_kib"] / 1024)
form, bare = statistics.median(rss["form"]), statistics.median(rss["bare"])
row("7", "idle memory, VmRSS after 1 s", f"{form:.1f} MiB", f"bare window {bare:.1f} MiB", form / bare, "<= 1.15x", form / bare <= 1.15)

# Row 8: start-up, exec to first paint, against a bare window; alternated so that drift hits both.
say("== start-up (31 starts each, alternated)")
wall = {"form": [], "bare": []}
inproc = {"form": [], "bare": []}
for _ in range(31):
    for mode in wall:
        t0 = time.time_ns()
        v = values(run([binary("bench_startup"), mode]))
        wall[mode].append((v["painted_realtime_ns"] - t0) / 1e6)
        inproc[mode].append(v["in_process_ms"])
m = {k: statistics.median(v) for k, v in wall.items()}
i = {k: statistics.median(v) for k, v in inproc.items()}
say(f"  main() to first paint: window {i['form']:.1f} ms, bare {i['bare']:.1f} ms -> {i['form'] / i['bare']:.2f}x")
row("8", "start-up, exec to first paint", f"{m['form']:.1f} ms", f"bare window {m['bare']:.1f} ms", m["form"] / m["bare"], "<= 1.25x",
    m["form"] / m["bare"] <= 1.25)

# Row 9: the proposal of "Make legible" for one slot, all visions, against a full check of the slot.
say("== make legible: the demo's four themes, all five visions")
out = os.path.join(build, "legibility.json")
run([binary("bench_legibility"), "--benchmark_format=json", f"--benchmark_out={out}", "--benchmark_out_format=json"])
legible = {}
for b in json.load(open(out))["benchmarks"]:
    unit = {"ms": 1.0, "us": 1e-3, "ns": 1e-6}[b["time_unit"]]
    legible[b["name"].split("/min_time")[0]] = b["real_time"] * unit  # ms
for kind, what in (("BM_MakeLegible", "default entries"), ("BM_MakeLegibleEveryEntry", "every entry free"),
                   ("BM_MakeLegibleAAA", "AAA, all pairs (cannot be done)"), ("BM_CheckSlot", "check, five visions")):
    say(f"  {what}: " + ", ".join(f"{legible[f'{kind}/{k}']:.3f}" for k in range(4)) + " ms")
slowest = max(legible[f"BM_MakeLegible/{k}"] for k in range(4))
check = max(legible[f"BM_CheckSlot/{k}"] for k in range(4))
row("9", "make legible, one slot, all visions", f"{slowest:.1f} ms", f"check, five visions {check * 1000:.1f} us", slowest / check,
    "<= 50 ms", slowest <= 50)

# The table.
head = ("#", "measure", "figure", "baseline (same run)", "ratio", "goal", "met")
table = [head] + [(n, w, f, b, r, g, "yes" if ok else "NO") for n, w, f, b, r, g, ok in rows]
widths = [max(len(str(t[c])) for t in table) for c in range(len(head))]
print()
for t in table:
    print("  ".join(str(x).ljust(widths[c]) for c, x in enumerate(t)).rstrip())
print("\nRatios are figure / baseline; rows 4-6 give the median of three runs and their range, and count as met only when all three are.")
missed = [t for t in rows if not t[6]]
print("All goals met." if not missed else f"{len(missed)} goal(s) missed.")
sys.exit(1 if missed else 0)
