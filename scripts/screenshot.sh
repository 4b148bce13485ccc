#!/usr/bin/env bash
# Starts a Windows program in the isolated run, waits, and saves a PNG of the whole screen.
# Usage: scripts/screenshot.sh OUT.png SECONDS PROGRAM.exe [ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ -n "${DAPPLIN_ISOLATED:-}" ] || exec "$root/scripts/isolated.sh" "$0" "$@"
out=$1 seconds=$2; shift 2
mkdir -p "$(dirname "$out")"
wine "$@" & program=$!
sleep "$seconds"
import -window root "$out"
kill "$program" 2>/dev/null || true
echo "screenshot saved to $out"
