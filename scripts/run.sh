#!/usr/bin/env bash
# Sets up the machine, builds, and starts the program with loopback as its only network.
# With a display ($DISPLAY) the window appears there; without one the program runs on a
# virtual display and a screenshot of it is saved to build/ARCH/screenshots/Dapplin.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/arch.sh"
"$root/scripts/setup-machine.sh"
"$root/scripts/build.sh"
if [ -n "${DISPLAY:-}" ]; then
  DAPPLIN_USE_DISPLAY=1 exec "$root/scripts/isolated.sh" wine "$build/bin/Dapplin.exe" "$@"
fi
exec "$root/scripts/screenshot.sh" "$build/screenshots/Dapplin.png" "${DAPPLIN_RUN_SECONDS:-8}" "$build/bin/Dapplin.exe" "$@"
