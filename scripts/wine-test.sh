#!/usr/bin/env bash
# Runs a test program under Wine with its output going to a file that is followed as it grows:
# Wine's helper processes that the program starts (a desktop, a service) inherit its output and
# outlive it, and a test runner reading a pipe they hold would wait for them for ever.
# Inside a test run (scripts/isolated.sh) each program gets an isolated run of its own first: its
# own display, Wine prefix and wineserver, so that programs driving windows with the keyboard, the
# mouse and the focus run side by side without reaching each other's windows.
# Usage: wine-test.sh LOADER PROGRAM [ARGS...]
set -uo pipefail
if [ -n "${DAPPLIN_RUN_PER_TEST:-}" ]; then
  exec "$(dirname "$0")/isolated.sh" "$0" "$@"
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1 </dev/null &
program=$!
tail -n +1 -f --pid=$program "$out"
wait $program
