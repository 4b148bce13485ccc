#!/usr/bin/env bash
# Runs the end-to-end test program where the machine's DNS server address is on loopback, so the
# test's DNS stand-in answers it, and the names the program connects to are on loopback (its own
# mount namespace, so only this run sees the longer /etc/hosts), with a folder mounted read-only
# for the failing export; then the isolated run (scripts/isolated.sh) around the test program.
# Usage: run-e2e.sh AppEndToEndTests.exe [gtest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
[ -n "${DAPPLIN_E2E_MOUNTS:-}" ] || exec unshare --mount -- env DAPPLIN_E2E_MOUNTS=1 "$0" "$@"
mount --make-rprivate /
work=$(mktemp -d)
trap 'umount "$work/readonly" 2>/dev/null || true; rm -rf "$work"' EXIT
cp /etc/hosts "$work/hosts"
cat >>"$work/hosts" <<HOSTS
127.0.0.3 mx.good.test
127.0.0.125 gmail-smtp-in.l.google.com
HOSTS
mount --bind "$work/hosts" /etc/hosts
dns_server=$(awk '/^nameserver/ { print $2; exit }' /etc/resolv.conf)
mkdir "$work/readonly"
mount --bind "$work/readonly" "$work/readonly"
mount -o remount,bind,ro "$work/readonly"
export DAPPLIN_E2E_READONLY_DIR=$work/readonly
test_program=$1
shift
# With DAPPLIN_E2E_SHOTS=FOLDER, the test asks for screenshots by writing FOLDER/request (a name);
# the watcher saves the screen as FOLDER/NAME.png and removes the request.
"$root/scripts/isolated.sh" bash -c '
  # the run shares the isolated network with the tests beside it: the address goes with the run
  case $1 in 127.*) ;; *) ip addr add "$1/32" dev lo && trap "ip addr del $1/32 dev lo" EXIT ;; esac
  shift
  if [ -n "${DAPPLIN_E2E_SHOTS:-}" ]; then
    mkdir -p "$DAPPLIN_E2E_SHOTS"
    while :; do
      if [ -s "$DAPPLIN_E2E_SHOTS/request" ]; then
        name=$(cat "$DAPPLIN_E2E_SHOTS/request")
        import -window root "$DAPPLIN_E2E_SHOTS/$name.png"
        rm "$DAPPLIN_E2E_SHOTS/request"
      fi
      sleep 0.2
    done &
    watcher=$!
  fi
  status=0
  wine "$@" || status=$?
  [ -z "${watcher:-}" ] || kill "$watcher"
  exit $status' _ "$dns_server" "$test_program" "$@"
