#!/usr/bin/env bash
# Installs what is needed, checks the code's layout (clang-format), then builds and runs the whole
# test suite twice: a plain debug build, and one under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the run); then checks the installed program and its
# Debian package with the desktop's own tools.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/check-format.sh
cmake --workflow --preset test
cmake --workflow --preset asan
./scripts/check-desktop.sh
if [ -x scripts/fuzz.sh ]; then
  ./scripts/fuzz.sh 10
fi
echo "All tests passed."
