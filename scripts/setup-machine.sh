#!/usr/bin/env bash
# Installs everything the build and the tests need on a fresh Debian machine (run as root).
# Idempotent: a second run only checks what is there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686 libz-mingw-w64-dev
  cmake ninja-build ccache pkg-config dpkg-dev tcl
  wine wine32:i386 fonts-wine xvfb x11-utils imagemagick librsvg2-bin
  googletest libboost1.81-dev
  python3 python3-cryptography openssl socat iproute2 util-linux procps
)

missing() {
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q 'ok installed' || return 0
  done
  return 1
}

if missing; then
  export DEBIAN_FRONTEND=noninteractive
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  # deb-src entries for the same suites, so that dependency sources come from Debian itself
  src=/etc/apt/sources.list.d/debian-src.sources
  if [ ! -f "$src" ]; then
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' > "$src"
  fi
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
fi

"$here/build-deps.sh"
