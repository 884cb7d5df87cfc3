#!/usr/bin/env bash
# Installs what is needed, builds Swatchcraft and starts it: on the file given, or on the
# generated demo palette DLL.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
file="${1:-build/release/demo/demo-palettes.dll}"
exec build/release/bin/swatchcraft "$file"
