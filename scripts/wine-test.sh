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
report=$(mktemp --suffix=.json)
trap 'rm -f "$out" "$report"' EXIT
# A test program writes its report (GTEST_OUTPUT) once every test has run, before it ends.
GTEST_OUTPUT=json:Z:$report "$@" >"$out" 2>&1 </dev/null &
program=$!
tail -n +1 -f --pid=$program "$out"
wait $program
status=$?
# Wine's server gives a program that has ended itself a second to leave and then kills it (SIGKILL).
# On a loaded machine the last steps of leaving can take longer, after every test has passed: that
# is said and taken as the pass it is. Any other end, or a report with a failure, stands.
all_passed() {
  local head
  head=$(head -c 300 "$report" 2>/dev/null) || return 1
  [[ $head =~ \"tests\":\ [1-9] && $head == *'"failures": 0,'* && $head == *'"errors": 0,'* ]]
}
if [ "$status" = 137 ] && all_passed; then
  echo "wine-test.sh: the program was killed on its way out, after its report said that every test passed" >&2
  status=0
fi
exit "$status"
