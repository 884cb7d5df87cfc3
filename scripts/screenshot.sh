#!/usr/bin/env bash
# Takes packaging/screenshot.png (the picture the AppStream data shows) from the real window:
# the release build on the demo palette DLL, under a virtual X server, a run of swatches
# selected. Run it again whenever the window's look changes, and commit the picture.
#   scripts/screenshot.sh [DISPLAY]     (default :97)
set -euo pipefail
cd "$(dirname "$0")/.."
display="${1:-:97}"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j6 >/dev/null

scratch=$(mktemp -d)
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
program=
finish() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# Our own server, not one that already held the display.
kill -0 "$xvfb" 2>/dev/null || { echo "screenshot: no X server of ours on $display (in use?)" >&2; exit 1; }

# A configuration folder of its own: the run leaves no remembered folders behind.
# Started in the demo's folder, so the status bar shows the file's name and nothing of this
# machine's folders.
(cd build/release/demo && XDG_CONFIG_HOME="$scratch/config" exec ../bin/swatchcraft demo-palettes.dll) &
program=$!
window=$(xdotool search --sync --onlyvisible --name 'Swatchcraft$' | head -n 1)
xdotool windowmove --sync "$window" 0 0
sleep 1
# Drag over swatches 0x32 to 0x39: a selected run, its labels bold and underlined.
cell() { echo $((59 + 25 * $1)) $((32 + 25 * $2)); }
xdotool mousemove --window "$window" $(cell 2 3) mousedown 1 mousemove --window "$window" $(cell 6 3) \
        mousemove --window "$window" $(cell 9 3) mouseup 1
sleep 0.5
import -window "$window" "$scratch/shot.png"
# Stored without time stamps, so an unchanged window gives an unchanged file.
convert "$scratch/shot.png" -strip -define png:exclude-chunks=date,time packaging/screenshot.png
identify packaging/screenshot.png
