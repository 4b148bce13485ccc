#!/usr/bin/env bash
# Formats every C++ source of the tree with the tree's .clang-format, or with --check lists the
# files that differ from it and fails (CI runs the check).
# Usage: scripts/format.sh [--check]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  unformatted=()
  for f in "${files[@]}"; do
    clang-format --style=file "$f" | cmp -s - "$f" || unformatted+=("$f")
  done
  if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'not formatted (run scripts/format.sh):\n'; printf '  %s\n' "${unformatted[@]}"
    exit 1
  fi
  echo "all ${#files[@]} sources formatted"
else
  clang-format --style=file -i "${files[@]}"
fi
