#!/usr/bin/env bash
# Builds everything and runs every test: lint, the unit tests under ASan/UBSan, a short run
# of each fuzz target, then the whole suite (unit, page and end-to-end tests in virtual
# desktops).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/lint.sh

jobs="$(nproc)"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target unit_tests -j "$jobs"
ctest --preset sanitize

# The fuzz targets under libFuzzer: their seeds and reproducers, then a fixed number of
# mutated inputs each (scripts/fuzz.sh runs them for as long as one asks).
scripts/fuzz.sh --runs 20000 --jobs 4

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default
