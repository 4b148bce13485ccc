#!/usr/bin/env bash
# Runs a command where only loopback exists: its own network namespace, its own X display
# (unless DAPPLIN_USE_DISPLAY=1 keeps the caller's), its own PDF printer and its own Wine prefix,
# copied from a template booted once, whose wineserver is started inside the namespace. `wine` and
# `wineserver` in the command are those of the tested architecture (scripts/arch.sh).
# Usage: scripts/isolated.sh COMMAND [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/arch.sh"
source "$here/printer.sh"
# Every run has a loopback-only network of its own, a run started inside one (a test program's own,
# see wine-test.sh) too, so that the stand-in servers of programs side by side (DNS on port 53 of
# every address) never meet. unshare executes this script again in the same process: its id marks
# the run that already has its network.
if [ "${DAPPLIN_NETWORK_OF:-}" != $$ ]; then
  exec unshare --net -- env DAPPLIN_ISOLATED=1 DAPPLIN_NETWORK_OF=$$ \
    DAPPLIN_RUN_PER_TEST=1 "$0" "$@"
fi
ip link set lo up
# A run inside another shares its printer (a socket in the outer run's folder) and is already one
# program's own run.
nested=${DAPPLIN_PRINT_OUT:+1}
[ -z "$nested" ] || unset DAPPLIN_RUN_PER_TEST

export WINEDEBUG=${DAPPLIN_WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC
export WINEARCH=$wine_arch WINELOADER=$wine_loader WINESERVER=$wine_server
# a run started inside this one (a test that needs a prefix of its own) takes the same build
export DAPPLIN_BUILD=$build
mkdir -p "$build"
run=$(mktemp -d "$build/isolated.XXXXXX")
cleanup() {
  WINEPREFIX=$run/prefix "$wine_server" -k 2>/dev/null || true
  [ -n "$nested" ] || stop_printer "$run"
  [ -z "${xvfb:-}" ] || { kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; } || true
  [ -z "${display_number:-}" ] || rm -rf "$displays/$display_number"
  rm -rf "$run"
}
trap cleanup EXIT

# Debian's wine wrapper takes the 32-bit loader whenever it is installed: name ours first in PATH.
mkdir -p "$run/bin"
printf '#!/bin/sh\nexec %s "$@"\n' "$wine_loader" >"$run/bin/wine"
printf '#!/bin/sh\nexec %s "$@"\n' "$wine_server" >"$run/bin/wineserver"
printf '#!/bin/sh\nexec %s wineboot "$@"\n' "$wine_loader" >"$run/bin/wineboot"
chmod +x "$run/bin/"*
export PATH=$run/bin:$PATH

# Waits at most two minutes (a loaded machine can take that long) for the check "$@" to hold, or
# for process $1, which should make it hold, to end.
await() {
  local process=$1 _
  shift
  for _ in $(seq 1200); do
    "$@" && return 0
    kill -0 "$process" 2>/dev/null || return 0
    sleep 0.1
  done
}

# Now and then a server started beside others fails to compile its keymap and ends at once: it
# is started again.
# Each run's display gets a number no other run holds. Left to itself every server takes :0 (it
# finds no lock file of the others, which live in other network namespaces), and then now and then
# a run's desktop cannot open its display. A number is held by a folder naming the holder's process;
# a dead holder's number is taken over.
displays=/tmp/dapplin-displays
reserve_display() {
  local number holder
  mkdir -p "$displays"
  for number in $(seq 100 999); do
    if ! mkdir "$displays/$number" 2>/dev/null; then
      holder=$(cat "$displays/$number/pid" 2>/dev/null || true)
      [ -n "$holder" ] && ! kill -0 "$holder" 2>/dev/null || continue
      rm -rf "$displays/$number"
      mkdir "$displays/$number" 2>/dev/null || continue
    fi
    echo $$ >"$displays/$number/pid"
    display_number=$number
    return 0
  done
  return 1
}
start_display() {
  local attempt
  reserve_display || { echo "no free display number" >&2; return 1; }
  for attempt in 1 2 3; do
    Xvfb ":$display_number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$run/display" 2>"$run/xvfb.log" & xvfb=$!
    await "$xvfb" test -s "$run/display"
    [ -s "$run/display" ] && return 0
    echo "the X display did not start (attempt $attempt):" >&2
    cat "$run/xvfb.log" >&2
    sleep "$attempt"
  done
  return 1
}
if [ "${DAPPLIN_USE_DISPLAY:-}" != 1 ]; then
  start_display || exit 1
  export DISPLAY=:$(cat "$run/display")
fi
[ -n "$nested" ] || start_printer "$run"

# The template: Windows 10, Wine's fonts installed, no Mono or Gecko, user folders inside the
# prefix instead of links to $HOME, so that nothing a test writes reaches a real user's files.
template=$build/wine/template-$wine_arch-$(wine --version | tr -c "A-Za-z0-9.\n" _)
mkdir -p "$build/wine"
# Waits for the template's programs to end and its registry to be written. Now and then the boot
# leaves two desktops waiting on each other and never ends: after a minute the server is stopped,
# which writes the registry as it goes.
end_template_server() {
  WINEPREFIX=$template timeout 60 wineserver -w && return
  echo "the Wine prefix template's programs did not end: stopping its server" >&2
  WINEPREFIX=$template wineserver -k
  WINEPREFIX=$template wineserver -w
}
(
  flock 9
  if [ ! -f "$template/.booted" ]; then
    echo "booting the Wine prefix template (once)" >&2
    rm -rf "$template"
    WINEPREFIX=$template HOME=$run wineboot -i >/dev/null 2>&1
    WINEPREFIX=$template HOME=$run wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
    # No window manager here: Wine draws frames and captions itself and, with windows it
    # manages alone, never waits for a manager when one is hidden or destroyed (2 s each).
    for value in Decorated Managed; do
      WINEPREFIX=$template HOME=$run wine reg add 'HKCU\Software\Wine\X11 Driver' /v $value /d N /f >/dev/null 2>&1
    done
    # A crash prints its backtrace and ends the program; Wine's crash dialog would wait for a
    # click until the test's time-out.
    WINEPREFIX=$template HOME=$run wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD \
      /d 0 /f >/dev/null 2>&1
    end_template_server
    # Wine's own fonts (Tahoma, Marlett for caption buttons) where programs look for fonts
    cp /usr/share/wine/fonts/*.ttf "$template/drive_c/windows/Fonts/"
    find "$template/drive_c/users" -maxdepth 2 -type l -exec sh -c 'rm "$1" && mkdir "$1"' _ {} \;
    touch "$template/.booted"
  fi
  # Office is not installed here: our automation stand-in (platform/office) answers
  # "Excel.Application" and "Word.Application" in its place, registered once it has been built.
  if [ -f "$build/bin/OfficeStandin.dll" ] && [ ! -f "$template/.office-standin" ]; then
    # A compile-check build's stand-in does not register: said, and the run goes on without it.
    if WINEPREFIX=$template HOME=$run wine regsvr32 /s "$build/bin/OfficeStandin.dll" >/dev/null 2>&1; then
      registered=1
    else
      registered=
      echo "isolated.sh: $build/bin/OfficeStandin.dll did not register; Office automation is not there" >&2
    fi
    end_template_server
    [ -z "$registered" ] || touch "$template/.office-standin"
  fi
) 9>"$build/wine/template.lock"

# shared: no run copies the template while another changes it
flock -s "$build/wine/template.lock" cp -a "$template" "$run/prefix"
export WINEPREFIX=$run/prefix HOME=$run/home
mkdir -p "$HOME"
wineserver -p
# Wine's own services start with the first program and keep its output pipes open (a test
# runner waiting for them would hang): start them here, detached from our output.
wineboot </dev/null >/dev/null 2>&1
# One desktop for the whole run: see tests/support/DesktopKeeper.cpp. The program starts once the
# keeper's window stands; a keeper whose desktop start timed out on a loaded machine is started again.
start_desktop_keeper() {
  local ready=$run/desktop-ready attempt
  for attempt in 1 2 3; do
    # with Wine's errors, which say why when the desktop fails
    WINEDEBUG=fixme-all wine "$build/bin/DesktopKeeper.exe" "Z:$ready" </dev/null >"$run/desktop.log" 2>&1 &
    await $! test -f "$ready"
    [ -f "$ready" ] && return 0
    echo "the Wine desktop did not start (attempt $attempt)" >&2
  done
  tail -n 20 "$run/desktop.log" >&2
  echo "no window can open without it: the run stops" >&2
  return 1
}
[ ! -f "$build/bin/DesktopKeeper.exe" ] || start_desktop_keeper
# ctest ends a program past its time-out with SIGKILL, which runs no trap, and the run's wineserver
# is a daemon outside the process tree it kills: a watcher outside that tree ends what the run
# started once this shell is gone, unless the trap already did.
# Every process of the command carries the run's prefix in its environment.
watch_run() {
  local process
  while kill -0 "$1" 2>/dev/null; do sleep 1; done
  [ -d "$run" ] || return 0
  for process in $(grep -lzx "WINEPREFIX=$run/prefix" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3); do
    [ "$process" = "$BASHPID" ] || kill -9 "$process" 2>/dev/null || true
  done
  cleanup
}
(watch_run $$ </dev/null >/dev/null 2>&1 &)
"$@"
