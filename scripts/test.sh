#!/usr/bin/env bash
# Sets up, builds, and runs every test inside the loopback-only test run. The architecture that this
# machine runs is tested; the other one is compiled too, so that a break in either is seen anywhere.
# Each step's time goes to build/ARCH/ci-steps.txt, which scripts/ci-times.sh prints.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/arch.sh"
mkdir -p "$build"
steps=$build/ci-steps.txt
: >"$steps"
timed() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  [ "$status" = 0 ] || name="$name (failed: exit status $status)"
  printf '%6d  %s\n' $((SECONDS - start)) "$name" >>"$steps"
  return "$status"
}
timed "set-up" "$here/setup-machine.sh"
# Said where it shows: a machine that cannot run 32-bit code never runs the program users run.
if [ "$DAPPLIN_ARCH" = x86_64 ] && ! can_run_32bit; then
  echo "This machine cannot run 32-bit code: the tests run on the x86-64 build, and the 32-bit" \
    "program users run is only compiled." >&2
fi
timed "build $DAPPLIN_ARCH" "$here/build.sh"
DAPPLIN_BUILD_TYPE=CompileCheck timed "build $DAPPLIN_OTHER_ARCH (compiled only)" \
  "$here/build.sh" --arch "$DAPPLIN_OTHER_ARCH"
# Every test program runs in an isolated run of its own (scripts/wine-test.sh), each counted as two
# cores: as many at once as there are cores for two, and never fewer than two at once, since a test
# waits on Wine and the display much of its time (on two cores, two at once took half as long).
jobs=$(nproc)
[ "$jobs" -ge 4 ] || jobs=4
timed "tests (ctest -j $jobs on $(nproc) cores)" "$here/isolated.sh" ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
