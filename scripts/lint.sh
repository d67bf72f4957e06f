#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted with the project's .clang-format, when a
# shell script has a ShellCheck finding, or when the page's scripts fail Prettier or ESLint.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files --cached --others --exclude-standard \
  '*.h' '*.hpp' '*.cpp' '*.cc' | while read -r file; do [ -f "$file" ] && echo "$file"; done)
if [ ${#sources[@]} -gt 0 ]; then
  clang-format --dry-run --Werror "${sources[@]}"
fi

# Every shell script: *.sh, and the files that start with a sh or bash shebang (.ci/run,
# the installed starters). -x follows what they source (see .shellcheckrc).
mapfile -t scripts < <(git ls-files --cached --others --exclude-standard | while read -r file; do
  [ -f "$file" ] || continue
  if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then
    echo "$file"
  fi
done)
if [ ${#scripts[@]} -gt 0 ]; then
  shellcheck -x "${scripts[@]}"
fi

if [ -f tockwell/page/package.json ] && grep -q '"lint"' tockwell/page/package.json; then
  (cd tockwell/page && npm run --silent lint)
fi
echo "lint: ${#sources[@]} C++ files formatted, ${#scripts[@]} shell scripts checked"
