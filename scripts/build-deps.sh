#!/usr/bin/env bash
# Builds the third-party libraries that Debian has no MinGW build of, from Debian's own source
# packages, into a cache outside the checkout (one folder per architecture, package, version and
# recipe), and writes deps.cmake there for the project's configure step. A second run reuses what is
# cached; a changed recipe builds anew.
# Usage: build-deps.sh [ARCH]   (i686 or x86_64; the tested architecture by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/arch.sh"
if [ -n "${1:-}" ]; then arch_settings "$1"; fi
cache=$deps
triplet=$(sed -n 's/^set(MINGW_TRIPLET \(.*\))$/\1/p' "$toolchain")
mkdir -p "$cache"
prefixes=()

source_version() { apt-cache showsrc --only-source "$1" | awk '/^Version:/{print $2}' | sort -V | tail -n 1; }

# fetch NAME WORKDIR -> leaves the unpacked source tree in $src
fetch() {
  (cd "$2" && apt-get source -qq "$1" >/dev/null 2>&1)
  src=$(find "$2" -mindepth 1 -maxdepth 1 -type d | head -n 1)
}

cmake_build() { # source-dir prefix cmake-args...
  local s=$1 p=$2; shift 2
  cmake -S "$s" -B "$s/_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$p" -DCMAKE_PREFIX_PATH="$cache" "$@" >/dev/null
  cmake --build "$s/_build" >/dev/null && cmake --install "$s/_build" >/dev/null
}

build_sqlite3() { # the amalgamation, compiled into sqlite3.dll
  (cd "$src" && ./configure -q >/dev/null && make -s sqlite3.c >/dev/null)
  mkdir -p "$1/bin" "$1/include" "$1/lib"
  "$triplet-gcc-posix" -O2 -shared -static-libgcc '-DSQLITE_API=__declspec(dllexport)' \
    -DSQLITE_THREADSAFE=1 "$src/sqlite3.c" -o "$1/bin/sqlite3.dll" -Wl,--out-implib,"$1/lib/libsqlite3.dll.a"
  cp "$src/sqlite3.h" "$src/sqlite3ext.h" "$1/include/"
}
build_curl() { # zlib for "gzip, deflate" answers, linked in from the toolchain's own MinGW root
  local zlib=/usr/$triplet
  cmake_build "$src" "$1" -DCURL_USE_SCHANNEL=ON -DBUILD_SHARED_LIBS=ON -DBUILD_CURL_EXE=OFF \
    -DCURL_USE_LIBSSH2=OFF -DUSE_LIBIDN2=OFF -DCURL_ZLIB=ON -DZLIB_INCLUDE_DIR="$zlib/include" \
    -DZLIB_LIBRARY="$zlib/lib/libz.a" -DCURL_USE_LIBPSL=OFF -DBUILD_TESTING=OFF \
    -DCMAKE_SHARED_LINKER_FLAGS="-static-libgcc"
}
build_libjsoncpp() {
  cmake_build "$src" "$1" -DJSONCPP_WITH_TESTS=OFF -DJSONCPP_WITH_POST_BUILD_UNITTEST=OFF \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON -DBUILD_OBJECT_LIBS=OFF -DJSONCPP_WITH_PKGCONFIG_SUPPORT=OFF
}
build_fmtlib() { cmake_build "$src" "$1" -DFMT_TEST=OFF -DFMT_DOC=OFF; }
build_libpng1.6() { cmake_build "$src" "$1" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF; }

for pkg in sqlite3 curl libjsoncpp fmtlib libpng1.6; do
  recipe=$(declare -f "build_$pkg" | md5sum | cut -c1-8)
  prefix=$cache/$pkg-$(source_version "$pkg")-$recipe
  if [ ! -f "$prefix/.done" ]; then
    echo "building $pkg into $prefix"
    work=$(mktemp -d)
    rm -rf "$prefix"; fetch "$pkg" "$work"; "build_$pkg" "$prefix"; touch "$prefix/.done"
    rm -rf "$work"
  fi
  prefixes+=("$prefix")
done

# Boost.Regex is header-only: an include folder holding only the boost headers, not /usr/include.
mkdir -p "$cache/boost-include" && ln -sfn /usr/include/boost "$cache/boost-include/boost"

# rewritten only when it changes: a newer file makes scripts/build.sh configure again
settings=$(printf 'set(CMAKE_PREFIX_PATH "%s" CACHE STRING "" FORCE)\nset(DAPPLIN_BOOST_INCLUDE "%s" CACHE PATH "" FORCE)' \
  "$(IFS=';'; echo "${prefixes[*]}")" "$cache/boost-include")
[ "$(cat "$cache/deps.cmake" 2>/dev/null)" = "$settings" ] || echo "$settings" > "$cache/deps.cmake"
