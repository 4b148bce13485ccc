# Sourced by the other scripts: which Windows architecture this machine builds and tests, and where
# each architecture keeps its toolchain, dependencies, build and Wine loader.
# The product is the 32-bit program; machines that cannot execute 32-bit code test the x86-64 build
# under 64-bit Wine instead. DAPPLIN_ARCH=i686|x86_64 overrides the choice.

# Whether the kernel runs 32-bit x86 programs: a 93-byte static i386 ELF that only calls exit(0).
can_run_32bit() {
  local probe
  probe=$(mktemp)
  printf '\177ELF\001\001\001\000\000\000\000\000\000\000\000\000\002\000\003\000\001\000\000\000\124\200\004\010\064\000\000\000\000\000\000\000\000\000\000\000\064\000\040\000\001\000\000\000\000\000\000\000\001\000\000\000\000\000\000\000\000\200\004\010\000\200\004\010\135\000\000\000\135\000\000\000\005\000\000\000\000\020\000\000\270\001\000\000\000\061\333\315\200' >"$probe"
  chmod +x "$probe"
  local ok=1
  "$probe" 2>/dev/null && ok=0
  rm -f "$probe"
  return $ok
}

if [ -z "${DAPPLIN_ARCH:-}" ]; then
  if can_run_32bit; then DAPPLIN_ARCH=i686; else DAPPLIN_ARCH=x86_64; fi
fi
case "$DAPPLIN_ARCH" in
  i686) DAPPLIN_OTHER_ARCH=x86_64 ;;
  x86_64) DAPPLIN_OTHER_ARCH=i686 ;;
  *) echo "DAPPLIN_ARCH must be i686 or x86_64, not '$DAPPLIN_ARCH'" >&2; exit 2 ;;
esac
export DAPPLIN_ARCH DAPPLIN_OTHER_ARCH

# Per-architecture settings: arch_settings ARCH sets toolchain, deps, build, wine_loader, wine_server, wine_arch.
arch_settings() {
  local root_dir
  root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  toolchain=$root_dir/cmake/mingw-$1.cmake
  deps=${DAPPLIN_DEPS_ROOT:-/var/cache/dapplin-deps}/$1
  build=$root_dir/build/$1
  case "$1" in
    i686) wine_loader=/usr/lib/wine/wine wine_server=/usr/lib/wine/wineserver64 wine_arch=win32 ;;
    x86_64) wine_loader=/usr/lib/wine/wine64 wine_server=/usr/lib/wine/wineserver64 wine_arch=win64 ;;
  esac
  # a 32-bit-only machine's Wine has no 64-bit server
  [ -x "$wine_server" ] || wine_server=/usr/lib/wine/wineserver32
}

arch_settings "$DAPPLIN_ARCH"
# DAPPLIN_BUILD and DAPPLIN_DEPS override the tested architecture's folders
build=${DAPPLIN_BUILD:-$build}
deps=${DAPPLIN_DEPS:-$deps}
