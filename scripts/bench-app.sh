#!/usr/bin/env bash
# Times the main list's extraction, import and grid fill with 10,000, 100,000 and 1,000,000
# addresses in the isolated run, then grep -oE with the same pattern over the same texts.
# Usage: scripts/bench-app.sh [--addresses N]...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/arch.sh"
"$root/scripts/build.sh" --target AppBench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$root/scripts/isolated.sh" wine "$build/bin/AppBench.exe" "$@"
for file in bench-app-*.txt; do
  [ -f "$file" ] || continue
  size=$(stat -c %s "$file")
  start=$(date +%s.%N)
  count=$(LC_ALL=C grep -oE '[A-Za-z0-9][A-Za-z0-9._-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4}' "$file" | wc -l)
  end=$(date +%s.%N)
  awk -v f="$file" -v s="$size" -v a="$start" -v b="$end" -v c="$count" \
    'BEGIN { printf "grep -oE on %s: %.0f MB/s (%d matches)\n", f, s / 1048576 / (b - a), c }'
done
