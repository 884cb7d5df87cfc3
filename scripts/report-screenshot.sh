#!/usr/bin/env bash
# Takes packaging/report-page.png (the report page the README shows): swatchcraft-cli report on
# the demo palette DLL and a copy that fix made legible, opened in Debian's headless Chromium.
# Run it again whenever the page's look changes, and commit the picture.
#   scripts/report-screenshot.sh [BUILD_FOLDER]     (default: the release build, made first)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="${1:-}"
if [ -z "$build" ]; then
  ./scripts/install-deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release -j6 >/dev/null
  build=build/release
fi
build=$(cd "$build" && pwd)
cli="$build/bin/swatchcraft-cli"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Relative names, so the page shows nothing of this machine's folders.
cd "$scratch"
cp "$build/demo/demo-palettes.dll" demo-palettes.dll
cp demo-palettes.dll demo-legible.dll
for slot in 1 2 3 4; do "$cli" fix demo-legible.dll --slot "$slot" --partial >/dev/null || true; done
"$cli" report demo-palettes.dll demo-legible.dll --vision normal,deutan,tritan -o report.html

flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir="$scratch/profile" --hide-scrollbars)
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)  # root gets no user namespace for the sandbox
chromium "${flags[@]}" --window-size=1100,1500 --screenshot="$scratch/page.png" "file://$scratch/report.html" \
  >/dev/null 2>&1
# A little smaller for the README, the colours as they are.
convert "$scratch/page.png" -resize 80% -strip "$root/packaging/report-page.png"
echo "wrote packaging/report-page.png"
