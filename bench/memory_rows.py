#!/usr/bin/env python3
"""Rows of scripts/bench.sh for swatchcraft-cli on large inputs, each command in its own process:
its peak memory (the process's VmHWM at its exit: wait4's ru_maxrss, through bench_peak_rss) on
60 MB inputs, against its bound of 64 MiB plus twice the bytes it reads and writes.

Usage: memory_rows.py BUILD_DIR. Exit status 1 when a row misses its goal.
"""
import os
import struct
import subprocess
import sys
import zlib

build = sys.argv[1]
cli = os.environ.get("SWATCHCRAFT_CLI", os.path.join(build, "bin", "swatchcraft-cli"))
work = os.path.join(build, "memory-rows")
os.makedirs(work, exist_ok=True)
MiB = 2**20
missed = 0


def path(name):
    return os.path.join(work, name)


def write(name, data):
    with open(path(name), "wb") as f:
        f.write(data)
    return path(name)


def run(args):
    """Exit status, peak resident MiB, seconds and standard error of one run of the tool, through
    the small launcher (this script's own pages must not count)."""
    err = path("stderr")
    with open(err, "wb") as e:
        subprocess.run([os.path.join(build, "bin", "bench_peak_rss"), cli] + args, stdout=subprocess.DEVNULL, stderr=e,
                       check=True)
    text = open(err, errors="replace").read()
    lines = text.splitlines()
    figures = dict(line.split() for line in lines[-3:])
    return int(figures["status"]), int(figures["peak_kib"]) / 1024, float(figures["seconds"]), "\n".join(lines[:-3])


def memory_row(what, args, read, written_path=None):
    global missed
    if written_path and os.path.exists(written_path):
        os.remove(written_path)
    status, peak, seconds, err = run(args)
    if status != 0:
        sys.exit(f"{what}: swatchcraft-cli exited {status}: {err}")
    written = os.path.getsize(written_path) if written_path else 0
    bound = 64 + 2 * (read + written) / MiB
    ok = peak <= bound
    missed += 0 if ok else 1
    print(f"  {what}: peak {peak:.1f} MiB, {seconds:.2f} s; read {read / MiB:.1f} MiB, wrote {written / MiB:.2f} MiB;"
          f" bound {bound:.1f} MiB -> {peak / bound:.2f} of it {'yes' if ok else 'NO'}", flush=True)


# A palette DLL of the known size, four palettes with their signatures.
known = bytearray([0x5A]) * 21256
for k in range(4):
    known[280 + k * 5120:280 + k * 5120 + 8] = bytes([0, 0, 0, 0, 0xFF, 0xFF, 0xCC, 0])
dll = write("known.dll", bytes(known))
size = 60_000_000

print("== peak memory of swatchcraft-cli on large inputs (goal: <= 64 MiB + 2x the bytes read and written)")
# 60 MB of [Comments] keys that are no colour index: each decodes to index 0 (the key rule), all distinct.
keys = bytearray(b"[Comments]\n")
n = 0
while len(keys) < size:
    keys += b"n%09d=not an index\n" % n
    n += 1
ini = write("keys.ini", bytes(keys))
out = path("keys.gpl")
memory_row(f"export --comments, {n:,} keys that are no index ({len(keys) / 1e6:.0f} MB)",
           ["export", dll, "--slot", "1", "--comments", ini, "-o", out], len(known) + len(keys), out)

# The same with short keys (index 0 too): 6.7 million distinct ones, 20 million lines of one key, two taking turns.
for what, lines in (("6.7 million distinct keys of 7 letters", None), ("20 million lines of one key", b"g=\n" * 20_000_000),
                    ("20 million lines, two keys taking turns", b"g=\nh=\n" * 10_000_000)):
    if lines is None:
        body = bytearray()
        n = 0
        while len(body) < size:
            body += b"g%06x=\n" % n
            n += 1
        lines = bytes(body)
    ini = write("short-keys.ini", b"[Comments]\n" + lines)
    out = path("short-keys.gpl")
    memory_row(f"export --comments, {what}", ["export", dll, "--slot", "1", "--comments", ini, "-o", out],
               len(known) + os.path.getsize(ini), out)
del keys, lines

# One 60 MB comment, exported in every format.
comment = write("comment.ini", b"[Comments]\n00=" + b"a" * size + b"\n")
for key in ("jasc", "gpl", "riff", "act", "ase", "aco", "paintnet", "hex", "png"):
    out = path("comment." + key)
    memory_row(f"export --comments, one 60 MB comment, --format {key}",
               ["export", dll, "--slot", "1", "--format", key, "--comments", comment, "-o", out],
               len(known) + os.path.getsize(comment), out)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


# A 1 x 1 RGB image behind five million empty IDAT chunks (60 MB).
empty = chunk(b"IDAT", b"")
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)) + empty * 5_000_000 +
       chunk(b"IDAT", zlib.compress(b"\x00\x10\x20\x30")) + chunk(b"IEND", b""))
strip = write("chunks.png", png)
memory_row(f"info, a PNG of five million empty IDAT chunks ({len(png) / 1e6:.0f} MB)", ["info", strip], len(png))
memory_row("import of the same PNG into a palette DLL (--dry-run)", ["import", strip, "--slot", "1", dll, "--dry-run"],
           len(png) + len(known))

sys.exit(1 if missed else 0)
