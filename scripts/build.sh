#!/usr/bin/env bash
# Configures (once) and builds the project into build/ (or $DAPPLIN_BUILD).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DAPPLIN_BUILD:-$root/build}
deps=${DAPPLIN_DEPS:-/var/cache/dapplin-deps}
# precompiled headers and ccache go together only with these
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -C "$deps/deps.cmake" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_UNITY_BUILD=${DAPPLIN_UNITY:-ON} -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 >/dev/null
fi
cmake --build "$build" "$@"
