#!/usr/bin/env bash
# Times tree maps of 100,000 and 200,000 leaves and a tag cloud of 10,000 words, built, laid out
# and painted, and a tile surface of 1,000 tiles laid out and painted, in the isolated run.
# Usage: scripts/bench-maps.sh [--rounds N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/arch.sh"
"$root/scripts/build.sh" --target MapsBench >/dev/null
exec "$root/scripts/isolated.sh" wine "$build/bin/MapsBench.exe" "$@"
