#!/usr/bin/env bash
# Times the planner's storage: adding 10,000 and 100,000 appointments, querying a day, a month and
# 42 days of 100,000, and a week of 1,000 daily series begun years before, in the isolated run.
# Usage: scripts/bench-planner.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/arch.sh"
"$root/scripts/build.sh" --target PlannerBench >/dev/null
exec "$root/scripts/isolated.sh" wine "$build/bin/PlannerBench.exe" "$@"
