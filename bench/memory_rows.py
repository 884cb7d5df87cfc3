#!/usr/bin/env python3
"""Rows of scripts/bench.sh for swatchcraft-cli on large inputs, each command in its own process:
its peak memory (the process's VmHWM at its exit: wait4's ru_maxrss, through bench_peak_rss) on
60 MB inputs, against its bound of 64 MiB plus twice the bytes it reads and writes.

Then a palette from a picture (import --from-image, 256 colours, --dry-run) of 12-megapixel
photographs and of pictures with the most distinct colours, against 64 MiB plus twice the bytes
read plus 1.25 x 4 bytes per pixel. The JPEGs are written by ImageMagick (fixed seeds), the PNGs
here.

Usage: memory_rows.py BUILD_DIR. Exit status 1 when a row misses its goal.
"""
import os
import shutil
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


def memory_row(what, args, read, written_path=None, pixels=0, known_over=None):
    """`pixels`: a picture's, 1.25 x 4 bytes each in the bound. `known_over`: why a row is known to
    miss it (printed, not counted as a miss)."""
    global missed
    if written_path and os.path.exists(written_path):
        os.remove(written_path)
    status, peak, seconds, err = run(args)
    if status != 0:
        sys.exit(f"{what}: swatchcraft-cli exited {status}: {err}")
    written = os.path.getsize(written_path) if written_path else 0
    bound = 64 + 2 * (read + written) / MiB + 1.25 * 4 * pixels / MiB
    ok = peak <= bound
    verdict = "yes" if ok else f"NO, known: {known_over}" if known_over else "NO"
    missed += 0 if ok or known_over else 1
    print(f"  {what}: peak {peak:.1f} MiB, {seconds:.2f} s; read {read / MiB:.1f} MiB, wrote {written / MiB:.2f} MiB;"
          f" bound {bound:.1f} MiB -> {peak / bound:.2f} of it {verdict}", flush=True)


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

del png

print()
print("== peak memory of a palette from a picture (goal: <= 64 MiB + 2x the bytes read + 1.25 x 4 bytes a pixel)")


def rgb_png(name, width, height, rows, depth=8):
    """A PNG of RGB rows (3 or 6 bytes a pixel) given by rows(y), unfiltered."""
    out = zlib.compressobj(6)
    parts = [out.compress(b"\x00" + bytes(rows(y))) for y in range(height)]
    parts.append(out.flush())
    return write(name, b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, 2, 0, 0, 0)) +
                 chunk(b"IDAT", b"".join(parts)) + chunk(b"IEND", b""))


def ordered_rows(width, depth):
    """Row y of a picture whose pixel i (row by row) has colour i: every colour once when the
    picture has 2^24 pixels. At 16 bits each byte is written twice (v * 257)."""
    def rows(y):
        first = y * width
        row = bytearray(3 * width)
        for x0 in range(0, width, 256):
            i = first + x0
            row[3 * x0 + 0:3 * (x0 + 256):3] = bytes([(i >> 16) & 255]) * 256
            row[3 * x0 + 1:3 * (x0 + 256):3] = bytes([(i >> 8) & 255]) * 256
            row[3 * x0 + 2:3 * (x0 + 256):3] = bytes(range(256))
        if depth == 8:
            return row
        wide = bytearray(6 * width)
        wide[0::2] = row
        wide[1::2] = row
        return wide
    return rows


def picture_row(what, picture, width, height, known_over=None):
    memory_row(f"{what} ({width} x {height}, {os.path.getsize(picture) / 1e6:.1f} MB)",
               ["import", "--from-image", picture, "--colours", "256", "--slot", "1", dll, "--dry-run"],
               os.path.getsize(picture) + len(known), pixels=width * height, known_over=known_over)


magick = shutil.which("convert")
if magick:
    photo = ["-seed", "1", "-size", "1000x750", "plasma:fractal", "-blur", "0x2", "-resize", "4000x3000!",
             "-attenuate", "0.3", "+noise", "Gaussian"]
    for what, name, options, over in (
            ("12 MP photograph, JPEG quality 92, 4:2:0", "photo-420.jpg", ["-sampling-factor", "2x2"], None),
            ("the same, 4:4:4", "photo-444.jpg", ["-sampling-factor", "1x1"], None),
            ("the same, progressive, 4:2:0", "photo-420p.jpg", ["-sampling-factor", "2x2", "-interlace", "JPEG"], None),
            ("the same, progressive, 4:4:4", "photo-444p.jpg", ["-sampling-factor", "1x1", "-interlace", "JPEG"],
             "libjpeg holds a progressive picture's coefficients, 6 bytes a pixel at 4:4:4, beside the decoded pixels")):
        subprocess.run([magick] + photo + options + ["-quality", "92", path(name)], check=True)
        picture_row(what, path(name), 4000, 3000, over)
    noise = path("noise.jpg")
    subprocess.run([magick, "-seed", "1", "-size", "4000x3000", "xc:", "+noise", "Random", "-quality", "92", noise],
                   check=True)
    picture_row("12 MP of uniform noise (8.5 million distinct colours), JPEG quality 92", noise, 4000, 3000)
else:
    print("  (the JPEG rows need ImageMagick's convert)")
picture_row("every colour once, 8-bit PNG", rgb_png("every.png", 4096, 4096, ordered_rows(4096, 8)), 4096, 4096)
picture_row("12.6 million distinct colours, 16-bit PNG", rgb_png("every16.png", 4096, 3072, ordered_rows(4096, 16), 16),
            4096, 3072)

sys.exit(1 if missed else 0)
