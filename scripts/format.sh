#!/usr/bin/env bash
# Formats every C++ source of the tree with the tree's .clang-format, or with --check lists the
# files that differ from it and fails (CI runs the check).
# Usage: scripts/format.sh [--check]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  # clang-format reports every line that differs; files in batches, as many batches at once as there
  # are cores (a process per file took a minute and a half)
  command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 1; }
  report=$(printf '%s\0' "${files[@]}" |
    xargs -0 -n 64 -P "$(nproc)" clang-format --style=file --dry-run -Werror 2>&1) || true
  mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
    <<<"$report" | sort -u)
  if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'not formatted (run scripts/format.sh):\n'; printf '  %s\n' "${unformatted[@]}"
    exit 1
  fi
  # anything else clang-format said is a failure of the check itself
  if [ -n "$report" ]; then
    printf '%s\n' "$report" >&2
    exit 1
  fi
  echo "all ${#files[@]} sources formatted"
else
  clang-format --style=file -i "${files[@]}"
fi
