#!/usr/bin/env bash
# Times the grid with 10,000, 100,000 and 1,000,000 rows of three text items (append and layout,
# memory a row, painting the page, scrolling to the end, setting one text, sorting 100,000 rows),
# beside the system's list view filled with the same texts, in the isolated run.
# Usage: scripts/bench-grid.sh [--rows N]... [--no-peer]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/arch.sh"
"$root/scripts/build.sh" --target GridBench >/dev/null
exec "$root/scripts/isolated.sh" wine "$build/bin/GridBench.exe" "$@"
