#!/bin/sh
# The README's theme from a picture, made by our own tools: a dusk sky drawn by draw_picture, the
# theme swatchcraft-cli takes from it into slot 1 of a copy of the demo palette DLL, and the phone
# screen rendered in it. Writes packaging/theme-dusk.png and packaging/theme-dusk-screen.png and
# prints the theme. Usage: scripts/theme-example.sh [BUILD_DIR] (default build/release).
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [ "$build" = build/release ]; then cmake --preset release >/dev/null && cmake --build --preset release -j 6 --target draw_picture swatchcraft-cli demo_dll >/dev/null; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/draw_picture" dusk "$work/dusk.png" 360 240
cp "$build/demo/demo-palettes.dll" "$work/theme.dll"
"$build/bin/swatchcraft-cli" theme --from-image "$work/dusk.png" --slot 1 "$work/theme.dll" | sed -n '1,10p'
"$build/bin/swatchcraft-cli" render "$work/theme.dll" --slot 1 --scale 2 -o "$work/screen.png"
cp "$work/dusk.png" packaging/theme-dusk.png
cp "$work/screen.png" packaging/theme-dusk-screen.png
