#!/usr/bin/env bash
# Runs tests of a test executable in a copy of the current Wine prefix with Wine's own light visual
# style switched on, under a wineserver and on a display of their own, so that drawing through the
# system's visual styles runs instead of skipping. A test that still skips there fails the run.
# Usage: with-light-style.sh TEST-EXE GTEST-FILTER LOADER [LOADER-ARGS...]
# LOADER is the build's Wine loader (CMAKE_CROSSCOMPILING_EMULATOR).
set -euo pipefail
exe=$1
filter=$2
shift 2
loader=("$@")
if [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX" ]; then
  echo "WINEPREFIX must name the prefix to copy (run under scripts/isolated.sh)" >&2
  exit 1
fi

# the server of the test run's architecture (scripts/isolated.sh names it)
server=${WINESERVER:?run under scripts/isolated.sh}
run=$(mktemp -d "$(dirname "$WINEPREFIX")/light-style.XXXXXX")
cp -a "$WINEPREFIX" "$run/prefix"
export WINEPREFIX=$run/prefix WINESERVER=$server
xvfb=
cleanup() {
  "$server" -k 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT
# A display of its own: the copy's desktop must not meet the other prefix's windows on one screen,
# where stopping it made the other prefix fail to create windows now and then.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$run/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$run/display" ] && break; sleep 0.1; done
[ -s "$run/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$run/display")
"$server" -p
# Wine's own services start with the first program and would keep our output open: start them
# here, detached from it.
"${loader[@]}" wineboot </dev/null >/dev/null 2>&1

# Wine 8 ships the style as light.msstyles; a prefix gets it in its themes folder when it is made.
style='C:\windows\resources\themes\light\light.msstyles'
style_file=$WINEPREFIX/drive_c/windows/resources/themes/light/light.msstyles
if [ ! -f "$style_file" ]; then
  shipped=$(find /usr/lib/wine /usr/lib/*/wine /usr/share/wine -name light.msstyles 2>/dev/null | head -n 1)
  if [ -z "$shipped" ]; then
    echo "this Wine ships no light visual style" >&2
    exit 77
  fi
  mkdir -p "${style_file%/*}"
  cp "$shipped" "$style_file"
fi
key='HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager'
for value in ThemeActive=1 "DllName=$style" ColorName=Blue SizeName=NormalSize; do
  "${loader[@]}" reg add "$key" /v "${value%%=*}" /d "${value#*=}" /f </dev/null >/dev/null 2>&1
done

"${loader[@]}" "$exe" --gtest_color=no --gtest_filter="$filter" | tee "$run/output"
if grep -q '^\[  SKIPPED \]' "$run/output"; then
  echo "tests skipped although the light visual style is on" >&2
  exit 1
fi
grep -q '^\[  PASSED  \] [1-9]' "$run/output" || { echo "no test ran" >&2; exit 1; }
