#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test inside the loopback-only test run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DAPPLIN_BUILD:-$root/build}
"$root/scripts/setup-machine.sh"
"$root/scripts/build.sh"
"$root/scripts/isolated.sh" ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
