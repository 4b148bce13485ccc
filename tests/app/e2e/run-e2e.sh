#!/usr/bin/env bash
# Runs the end-to-end test program where the machine's resolver is the DNS stand-in on 127.0.0.1
# and the names the program connects to are on loopback (its own mount namespace, so only this
# run sees the changed /etc/resolv.conf and /etc/hosts), with a folder mounted read-only for the
# failing export; then the isolated run (scripts/isolated.sh) around the test program.
# Usage: run-e2e.sh AppEndToEndTests.exe [gtest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
[ -n "${DAPPLIN_E2E_MOUNTS:-}" ] || exec unshare --mount -- env DAPPLIN_E2E_MOUNTS=1 "$0" "$@"
mount --make-rprivate /
work=$(mktemp -d)
trap 'umount "$work/readonly" 2>/dev/null || true; rm -rf "$work"' EXIT
printf 'nameserver 127.0.0.1\n' >"$work/resolv.conf"
cat >"$work/hosts" <<HOSTS
127.0.0.1 localhost www.dapplin.invalid nettest.dapplin.invalid
127.0.0.3 mx.good.test
127.0.0.125 gmail-smtp-in.l.google.com
HOSTS
mount --bind "$work/resolv.conf" /etc/resolv.conf
mount --bind "$work/hosts" /etc/hosts
mkdir "$work/readonly"
mount --bind "$work/readonly" "$work/readonly"
mount -o remount,bind,ro "$work/readonly"
export DAPPLIN_E2E_READONLY_DIR=$work/readonly
test_program=$1
shift
"$root/scripts/isolated.sh" wine "$test_program" "$@"
