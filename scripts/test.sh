#!/usr/bin/env bash
# Builds everything and runs every test: lint, the unit tests under ASan/UBSan, then the
# whole suite (unit, page and end-to-end tests in virtual desktops).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/lint.sh

jobs="$(nproc)"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target unit_tests -j "$jobs"
ctest --preset sanitize

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default
