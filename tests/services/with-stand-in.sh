#!/usr/bin/env bash
# Runs a test command beside a stand-in for the web service on loopback, with throw-away
# certificate authorities for its HTTPS port, and stops the stand-in afterwards.
# Usage: with-stand-in.sh SERVICE-KEYS-FILE COMMAND [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
keys=$1
shift
work=$(mktemp -d)
stand_in=
cleanup() {
  if [ -n "$stand_in" ]; then
    kill "$stand_in" 2>/dev/null || true
    wait "$stand_in" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

"$here/test-certificates.sh" "$work" localhost other-ca

/usr/bin/python3 "$here/web_service_stand_in.py" --keys "$keys" --cert "$work/server.pem" \
  --key "$work/server.key" --ports "$work/ports" &
stand_in=$!
for _ in $(seq 100); do [ -s "$work/ports" ] && break; sleep 0.1; done
[ -s "$work/ports" ] || { echo "the web-service stand-in did not start" >&2; exit 1; }
read -r http_port tls_port < "$work/ports"

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
export DAPPLIN_STAND_IN="127.0.0.1:$http_port"
export DAPPLIN_STAND_IN_TLS="localhost:$tls_port"
export DAPPLIN_STAND_IN_CA=$(windows_path "$work/ca.pem")
export DAPPLIN_STAND_IN_OTHER_CA=$(windows_path "$work/other-ca.pem")
"$@"
