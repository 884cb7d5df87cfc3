"""A theme from a 12-megapixel photograph: swatchcraft-cli theme, decode included, end to end.

Draws the dusk sky and the forest of the theme tests (the forest's leaves and grain make the larger
file) at 4000 x 3000 with our own draw_picture, saved as a camera would (JPEG), and times `swatchcraft-cli theme --from-image PHOTO --slot 1 COPY.dll --dry-run`
(start, read, decode, the picture's colour families, both variants made legible for every
vision, the report) five times. Goal: the median at most 1 s. Exit status 1 when it is missed.
Usage: theme_rows.py BUILD_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time


def main():
    build = sys.argv[1]
    cli = os.path.join(build, "bin", "swatchcraft-cli")
    status = 0
    print("== a theme from a 12 MP photograph (4000x3000 JPEG), swatchcraft-cli theme end to end (goal <= 1 s)")
    with tempfile.TemporaryDirectory() as work:
        dll = os.path.join(work, "theme.dll")
        shutil.copy(os.path.join(build, "demo", "demo-palettes.dll"), dll)
        for name in ("dusk", "forest"):
            photo = os.path.join(work, name + ".jpg")
            subprocess.run([os.path.join(build, "bin", "draw_picture"), name, photo, "4000", "3000"], check=True)
            times = []
            for _ in range(5):
                start = time.perf_counter()
                run = subprocess.run([cli, "theme", "--from-image", photo, "--slot", "1", dll, "--dry-run"],
                                     capture_output=True, text=True)
                times.append(time.perf_counter() - start)
                if run.returncode != 0:
                    print(run.stderr, file=sys.stderr)
                    return 1
            times.sort()
            median = times[len(times) // 2]
            met = median <= 1.0
            status = status if met else 1
            print(f"  {name}, {os.path.getsize(photo) / 2**20:.1f} MiB: median of 5 {median:.3f} s (fastest"
                  f" {times[0]:.3f}, slowest {times[-1]:.3f}): {'met' if met else 'MISSED'};"
                  f" {run.stdout.splitlines()[0]}")
    return status

if __name__ == "__main__":
    sys.exit(main())
