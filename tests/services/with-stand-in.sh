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

make_authority() { # name
  openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 1 -subj "/CN=Dapplin test $1" \
    -keyout "$work/$1.key" -out "$work/$1.pem" 2>/dev/null
}
make_authority ca
make_authority other-ca
openssl req -newkey rsa:2048 -nodes -sha256 -subj "/CN=localhost" \
  -keyout "$work/server.key" -out "$work/server.csr" 2>/dev/null
printf 'subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > "$work/server.ext"
openssl x509 -req -sha256 -days 1 -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" \
  -CAcreateserial -extfile "$work/server.ext" -out "$work/server.pem" 2>/dev/null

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
