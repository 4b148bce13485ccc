#!/usr/bin/env bash
# Runs tests of a test executable with Wine's own light visual style switched on, in an isolated run
# of its own (prefix, wineserver and display) started inside the test run, so that drawing through
# the system's visual styles runs instead of skipping. A test that still skips there fails the run.
# Usage: with-light-style.sh TEST-EXE GTEST-FILTER LOADER [LOADER-ARGS...]
# LOADER is the build's Wine loader (CMAKE_CROSSCOMPILING_EMULATOR).
set -euo pipefail
if [ -z "${DAPPLIN_LIGHT_STYLE_RUN:-}" ]; then
  root=$(cd "$(dirname "$0")/../../.." && pwd)
  DAPPLIN_LIGHT_STYLE_RUN=1 exec "$root/scripts/isolated.sh" "$0" "$@"
fi
exe=$1
filter=$2
shift 2
loader=("$@")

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

output=$(mktemp)
trap 'rm -f "$output"' EXIT
"${loader[@]}" "$exe" --gtest_color=no --gtest_filter="$filter" | tee "$output"
if grep -q '^\[  SKIPPED \]' "$output"; then
  echo "tests skipped although the light visual style is on" >&2
  exit 1
fi
grep -q '^\[  PASSED  \] [1-9]' "$output" || { echo "no test ran" >&2; exit 1; }
