#!/usr/bin/env bash
# Installs everything the build and the tests need on a fresh Debian machine (run as root), for both
# Windows architectures: the tested one runs, the other is compiled. Idempotent: a second run only
# checks what is there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/arch.sh"

packages=(
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev cmake ninja-build ccache pkg-config dpkg-dev tcl clang-format
  wine wine64 fonts-wine xvfb x11-utils imagemagick librsvg2-bin
  cups cups-bsd printer-driver-cups-pdf poppler-utils
  googletest libboost1.81-dev
  python3 python3-cryptography openssl socat iproute2 util-linux procps
  libosmesa6 libgl1 libglx-mesa0 libgl1-mesa-dri
)
# libosmesa6: Wine renders OpenGL into a bitmap (the chart's off-screen 3-D surface) through
# OSMesa; without it only window surfaces start. The OpenGL libraries: Wine's Direct2D draws through
# its 3-D layer, which needs them (Wine only recommends them).
# 32-bit Wine only where the machine runs 32-bit code: elsewhere Debian's wine wrapper would pick it
# and fail. Its printing goes through the 32-bit CUPS library; its Direct2D needs the 32-bit OpenGL
# libraries.
if [ "$DAPPLIN_ARCH" = i686 ]; then
  packages+=(wine32:i386 libcups2:i386 libosmesa6:i386 libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386)
fi

missing() {
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q 'ok installed' || return 0
  done
  return 1
}

if missing; then
  export DEBIAN_FRONTEND=noninteractive
  if [ "$DAPPLIN_ARCH" = i686 ]; then
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  fi
  # deb-src entries for the same suites, so that dependency sources come from Debian itself
  src=/etc/apt/sources.list.d/debian-src.sources
  if [ ! -f "$src" ]; then
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' > "$src"
  fi
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
fi

"$here/build-deps.sh" "$DAPPLIN_ARCH"
"$here/build-deps.sh" "$DAPPLIN_OTHER_ARCH"
