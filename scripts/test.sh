#!/usr/bin/env bash
# Sets up, builds, and runs every test inside the loopback-only test run. The architecture that this
# machine runs is tested; the other one is compiled too, so that a break in either is seen anywhere.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/arch.sh"
"$here/setup-machine.sh"
"$here/build.sh"
"$here/build.sh" --arch "$DAPPLIN_OTHER_ARCH"
"$here/isolated.sh" ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
