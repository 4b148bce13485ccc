#!/usr/bin/env bash
# How scripts/wine-test.sh reads a test program's end: a program killed on its way out after its
# report said every test passed has passed; a kill without such a report, a report with a failure,
# and any other status stand as they are.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# The program writes a report of TESTS tests with FAILURES failures (unless TESTS is "none"), then
# ends the way END says: "kill" (SIGKILL, as Wine's server ends a program slow to leave) or a status.
program='[ "$0" = none ] || printf "{\n  \"tests\": %s,\n  \"failures\": %s,\n  \"disabled\": 0,\n  \"errors\": 0,\n" "$0" "$1" >"${GTEST_OUTPUT#json:Z:}"
if [ "$2" = kill ]; then kill -9 $$; else exit "$2"; fi'
# name, tests, failures, end, the status the run must end with
cases=(
  "killed after a passing report|3|0|kill|0"
  "killed after a failing report|3|1|kill|137"
  "killed after a report of no tests|0|0|kill|137"
  "killed without a report|none|0|kill|137"
  "a failure after a passing report|3|0|1|1"
  "a plain pass|3|0|0|0"
)
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name tests failures end expected <<<"$entry"
  env -u DAPPLIN_RUN_PER_TEST "$root/scripts/wine-test.sh" bash -c "$program" "$tests" "$failures" "$end" \
    >/dev/null 2>&1
  status=$?
  if [ "$status" != "$expected" ]; then
    echo "$name: ended with $status, expected $expected"
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "every end was read as it should be"
exit "$failed"
