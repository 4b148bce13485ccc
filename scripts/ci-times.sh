#!/usr/bin/env bash
# Prints where the time of the last test run went, to check changes against CI's budget: the steps
# that scripts/test.sh timed (set-up, each architecture's build, the tests) and every test program or
# shard by its time, slowest first.
# Usage: ci-times.sh [COUNT]   (COUNT slowest tests, all by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/arch.sh"
steps=$build/ci-steps.txt
log=$build/Testing/Temporary/LastTest.log
if [ -f "$steps" ]; then
  echo "steps (seconds):"
  sed 's/^/  /' "$steps"
fi
[ -f "$log" ] || { echo "no test run in $build yet" >&2; exit 1; }
echo "tests (seconds), slowest first:"
awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 } /^Test time = / { printf "  %8.1f  %s\n", $4, name }' "$log" |
  sort -rn | head -n "${1:-1000000}"
