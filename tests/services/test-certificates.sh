#!/usr/bin/env bash
# Makes throw-away certificate authorities and a server certificate for a stand-in's HTTPS port:
# DIR/ca.pem and ca.key, DIR/server.pem and server.key for NAME signed by that authority, and an
# unrelated authority DIR/OTHER.pem and OTHER.key for each further name given.
# Usage: test-certificates.sh DIR NAME [OTHER...]
set -euo pipefail
dir=$1
name=$2
shift 2
make_authority() { # name
  openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 1 -subj "/CN=Dapplin test $1" \
    -keyout "$dir/$1.key" -out "$dir/$1.pem" 2>/dev/null
}
make_authority ca
for other in "$@"; do make_authority "$other"; done
openssl req -newkey rsa:2048 -nodes -sha256 -subj "/CN=$name" \
  -keyout "$dir/server.key" -out "$dir/server.csr" 2>/dev/null
printf 'subjectAltName=DNS:%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$name" >"$dir/server.ext"
openssl x509 -req -sha256 -days 1 -in "$dir/server.csr" -CA "$dir/ca.pem" -CAkey "$dir/ca.key" \
  -CAcreateserial -extfile "$dir/server.ext" -out "$dir/server.pem" 2>/dev/null
