#!/usr/bin/env bash
# Runs a test program under Wine with its output going to a file that is followed as it grows:
# Wine's helper processes that the program starts (a desktop, a service) inherit its output and
# outlive it, and a test runner reading a pipe they hold would wait for them for ever.
# Usage: wine-test.sh LOADER PROGRAM [ARGS...]
set -uo pipefail
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1 </dev/null &
program=$!
tail -n +1 -f --pid=$program "$out"
wait $program
