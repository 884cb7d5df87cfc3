#!/usr/bin/env python3
"""Rows of scripts/bench.sh for swatchcraft-cli over many files:

- check --json over 3,000 palette DLLs in one call (a folder walked with -r) against the same
  checks as one-file calls under `xargs -P $(nproc)`, side by side in the same run
  (goal: <= 0.5 x the xargs time), and the one call's peak memory (goal: <= 64 MiB + jobs x the
  largest file read);
- report for 300 palette DLLs (goal: <= 3 s and <= 50 MB peak memory), and the page's size.

Each figure is the best of a few runs, the two sides taking turns. Peak memory is the process's
VmHWM at its exit (wait4's ru_maxrss, through bench_peak_rss).

Usage: batch_rows.py BUILD_DIR. Exit status 1 when a row misses its goal.
"""
import os
import random
import shutil
import subprocess
import sys
import time

build = sys.argv[1]
cli = os.environ.get("SWATCHCRAFT_CLI", os.path.join(build, "bin", "swatchcraft-cli"))
peak_rss = os.path.join(build, "bin", "bench_peak_rss")
work = os.path.join(build, "batch-rows")
MiB = 2**20
KNOWN_SIZE = 21256
FIRST = 280
STRIDE = 5120
SIGNATURE = bytes([0, 0, 0, 0, 0xFF, 0xFF, 0xCC, 0])
RUNS = 3
missed = 0


def theme_folder(name, count, seed):
    """`count` palette DLLs of the known size with four palettes of random colours each."""
    folder = os.path.join(work, name)
    if os.path.isdir(folder) and len(os.listdir(folder)) == count:
        return folder
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    rng = random.Random(seed)
    for n in range(count):
        data = bytearray(rng.randbytes(KNOWN_SIZE))
        for place in range(4):
            at = FIRST + place * STRIDE
            data[at:at + 8] = SIGNATURE
        with open(os.path.join(folder, "theme%04d.dll" % n), "wb") as f:
            f.write(data)
    return folder


def measured(args):
    """Exit status, peak resident MiB and seconds of one run of the tool."""
    run = subprocess.run([peak_rss, cli] + args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                         check=True)
    lines = run.stderr.splitlines()
    figures = dict(line.split() for line in lines[-3:])
    return int(figures["status"]), int(figures["peak_kib"]) / 1024, float(figures["seconds"])


def xargs_seconds(folder):
    names = "".join(os.path.join(folder, n) + "\0" for n in sorted(os.listdir(folder)))
    start = time.monotonic()
    subprocess.run(["xargs", "-0", "-P", str(os.cpu_count()), "-n", "1", cli, "check", "--json"], input=names.encode(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.monotonic() - start


def row(text, ok):
    global missed
    missed += 0 if ok else 1
    print(f"  {text} {'yes' if ok else 'NO'}", flush=True)


print("== swatchcraft-cli over many files")
themes = theme_folder("themes-3000", 3000, 37)
one_call, xargs, peak = [], [], 0.0
for _ in range(RUNS):
    status, mib, seconds = measured(["check", "--json", "-r", themes])
    if status not in (0, 4):
        sys.exit(f"check over 3,000 files exited {status}")
    one_call.append(seconds)
    peak = max(peak, mib)
    xargs.append(xargs_seconds(themes))
jobs = os.cpu_count()
ratio = min(one_call) / min(xargs)
row(f"check --json, 3,000 DLLs: one call {min(one_call):.3f} s, xargs -P {jobs} one-file calls {min(xargs):.3f} s"
    f" -> {ratio:.3f}x (goal <= 0.5x)", ratio <= 0.5)
bound = 64 + jobs * KNOWN_SIZE / MiB
row(f"check --json, 3,000 DLLs, one call: peak {peak:.1f} MiB (goal <= 64 MiB + {jobs} jobs x 21256 B = {bound:.1f} MiB)",
    peak <= bound)

themes = theme_folder("themes-300", 300, 38)
page = os.path.join(work, "report.html")
seconds, peak = [], 0.0
for _ in range(RUNS):
    status, mib, s = measured(["report", "-r", themes, "-o", page])
    if status != 0:
        sys.exit(f"report over 300 files exited {status}")
    seconds.append(s)
    peak = max(peak, mib)
row(f"report, 300 DLLs: {min(seconds):.3f} s (goal <= 3 s)", min(seconds) <= 3)
row(f"report, 300 DLLs: peak {peak:.1f} MiB = {peak * MiB / 1e6:.1f} MB (goal <= 50 MB); page"
    f" {os.path.getsize(page) / 1e6:.1f} MB", peak * MiB <= 50e6)
sys.exit(1 if missed else 0)
