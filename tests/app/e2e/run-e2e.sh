#!/usr/bin/env bash
# Runs the end-to-end test program where the machine's DNS server address is on loopback, so the
# test's DNS stand-in answers it, and the names the program connects to are on loopback (its own
# mount namespace, so only this run sees the longer /etc/hosts), with a folder mounted read-only
# for the failing export; then the isolated run (scripts/isolated.sh) around the test program, with
# the web-service stand-in on the service's own name and HTTPS port, its certificate from a
# throw-away authority that the program's copied settings name as "ca_file".
# Usage: run-e2e.sh AppEndToEndTests.exe [gtest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
[ -n "${DAPPLIN_E2E_MOUNTS:-}" ] || exec unshare --mount -- env DAPPLIN_E2E_MOUNTS=1 "$0" "$@"
mount --make-rprivate /
work=$(mktemp -d)
trap 'umount "$work/readonly" 2>/dev/null || true; rm -rf "$work"' EXIT
service_address=127.0.0.80
cp /etc/hosts "$work/hosts"
cat >>"$work/hosts" <<HOSTS
127.0.0.3 mx.good.test
127.0.0.125 gmail-smtp-in.l.google.com
$service_address www.dapplin.invalid
127.0.0.81 nettest.dapplin.invalid
HOSTS
mount --bind "$work/hosts" /etc/hosts
dns_server=$(awk '/^nameserver/ { print $2; exit }' /etc/resolv.conf)
mkdir "$work/readonly"
mount --bind "$work/readonly" "$work/readonly"
mount -o remount,bind,ro "$work/readonly"
export DAPPLIN_E2E_READONLY_DIR=$work/readonly
test_program=$1
shift

"$root/tests/services/test-certificates.sh" "$work" www.dapplin.invalid
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
export DAPPLIN_E2E_CA=$(windows_path "$work/ca.pem")
stand_in_command=(/usr/bin/python3 "$root/tests/services/web_service_stand_in.py"
  --keys "$(dirname "$test_program")/service-keys.ini" --cert "$work/server.pem" --key "$work/server.key"
  --ports "$work/ports" --address "$service_address" --tls-port 443)
# With DAPPLIN_E2E_SHOTS=FOLDER, the test asks for screenshots by writing FOLDER/request (a name);
# the watcher saves the screen as FOLDER/NAME.png and removes the request.
# The web-service stand-in runs inside the isolated network, for the run only: its plain port (for
# the test's requests) goes to the test as DAPPLIN_E2E_SERVICE.
"$root/scripts/isolated.sh" bash -c '
  stand_in=
  cleanup() { [ -z "$stand_in" ] || { kill "$stand_in"; wait "$stand_in" || true; }; }
  trap cleanup EXIT
  # the run has a network of its own: the address goes with it
  case $1 in 127.*) ;; *) ip addr add "$1/32" dev lo ;; esac
  ports=$2
  service_address=$3
  shift 3
  stand_in_command=()
  while [ "$1" != -- ]; do stand_in_command+=("$1"); shift; done
  shift
  "${stand_in_command[@]}" &
  stand_in=$!
  # python and its certificate take seconds on a loaded machine
  for _ in $(seq 300); do [ -s "$ports" ] && break; sleep 0.1; done
  [ -s "$ports" ] || { echo "the web-service stand-in did not start" >&2; exit 1; }
  read -r http_port _ <"$ports"
  export DAPPLIN_E2E_SERVICE=$service_address:$http_port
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
  exit $status' _ "$dns_server" "$work/ports" "$service_address" "${stand_in_command[@]}" -- "$test_program" "$@"
