#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted with the project's .clang-format,
# or when the page's scripts fail their linter.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files --cached --others --exclude-standard \
  '*.h' '*.hpp' '*.cpp' '*.cc' | while read -r file; do [ -f "$file" ] && echo "$file"; done)
if [ ${#sources[@]} -gt 0 ]; then
  clang-format --dry-run --Werror "${sources[@]}"
fi

if [ -f tockwell/page/package.json ] && grep -q '"lint"' tockwell/page/package.json; then
  (cd tockwell/page && npm run --silent lint)
fi
echo "lint: ${#sources[@]} C++ files formatted"
