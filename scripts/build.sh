#!/usr/bin/env bash
# Configures (once) and builds the project for one architecture into build/ARCH (or $DAPPLIN_BUILD).
# Usage: build.sh [--arch ARCH] [cmake --build arguments...]   (the tested architecture by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
source "$here/arch.sh"
if [ "${1:-}" = --arch ]; then
  arch_settings "$2"
  shift 2
fi
# precompiled headers and ccache go together only with these
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Paths inside the clone hashed relative to it, so that a clone in another folder hits the same
# cache; room for both architectures' objects and a few clones' worth of changes.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}

# Release builds the program that runs; CompileCheck, for the architecture that is only compiled,
# shows the same compiler's errors and warnings without generating code (see CMakeLists.txt).
build_type=${DAPPLIN_BUILD_TYPE:-Release}

# Configured once, and anew when the dependencies were rebuilt since (their paths are cached
# find results, which a second configure would keep) or another build type is asked for.
if [ -f "$build/CMakeCache.txt" ] && { [ "$deps/deps.cmake" -nt "$build/CMakeCache.txt" ] ||
  ! grep -qx "CMAKE_BUILD_TYPE:STRING=$build_type" "$build/CMakeCache.txt"; }; then
  rm "$build/CMakeCache.txt"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -C "$deps/deps.cmake" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_C_FLAGS_COMPILECHECK=-O0 -DCMAKE_CXX_FLAGS_COMPILECHECK=-O0 \
    -DCMAKE_UNITY_BUILD=${DAPPLIN_UNITY:-ON} -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 >/dev/null
fi
cmake --build "$build" "$@"
