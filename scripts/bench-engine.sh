#!/usr/bin/env bash
# Builds the engine benchmark and runs it where only loopback exists.
# Usage: scripts/bench-engine.sh [--addresses N] [--domains D] [--delay-ms MS] [--feed-ms MS]
#                                [--misbehave] [--clock-scale K] [--io-timeout-ms MS] [--timeout-s S]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/arch.sh"
"$root/scripts/build.sh" --target EngineBench
exec "$root/scripts/isolated.sh" wine "$build/bin/EngineBench.exe" "$@"
