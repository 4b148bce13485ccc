#!/usr/bin/env bash
# Formats every C++ source of the tree with the tree's .clang-format, or with --check lists the
# files that differ from it and fails (CI runs the check).
# Usage: scripts/format.sh [--check]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  # one clang-format per file, as many at once as there are cores
  mapfile -t unformatted < <(printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P "$(nproc)" sh -c '
    for f; do clang-format --style=file "$f" | cmp -s - "$f" || echo "$f"; done' _ | sort)
  if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'not formatted (run scripts/format.sh):\n'; printf '  %s\n' "${unformatted[@]}"
    exit 1
  fi
  echo "all ${#files[@]} sources formatted"
else
  clang-format --style=file -i "${files[@]}"
fi
