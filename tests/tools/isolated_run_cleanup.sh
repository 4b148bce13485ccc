#!/usr/bin/env bash
# An isolated run whose shell is ended by SIGKILL, as ctest ends a program past its time-out, leaves
# nothing behind: no process of its Wine prefix (its wineserver is a daemon, the command's processes
# are orphaned), no display server, no folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
marker=$(mktemp)
trap 'rm -f "$marker"' EXIT

# the command tells which run is its own (other tests' runs start beside it)
setsid "$root/scripts/isolated.sh" sh -c 'echo "$WINEPREFIX" >"$0" && exec sleep 600' "$marker" \
  </dev/null >/dev/null 2>&1 &
leader=$!
run=
for _ in $(seq 1200); do
  [ ! -s "$marker" ] || { run=$(dirname "$(cat "$marker")"); break; }
  sleep 0.1
done
[ -n "$run" ] || { echo "the isolated run did not start"; kill -9 -- -"$leader"; exit 1; }
sleep 1

prefix_processes() {
  grep -lzx "WINEPREFIX=$run/prefix" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}
[ -n "$(prefix_processes)" ] || { echo "no process of the run's prefix was found before the kill"; exit 1; }

# the run's own display server: once it ends, another run may take the same display number
display_server=$(pgrep -f "^Xvfb :$(cat "$run/display") " || true)
[ -n "$display_server" ] || { echo "the run's display server was not found before the kill"; exit 1; }
display_server_alive() { kill -0 "$display_server" 2>/dev/null; }
# only the run's shell, as ctest does
kill -9 "$leader"
for _ in $(seq 300); do
  if [ -z "$(prefix_processes)" ] && [ ! -d "$run" ] && ! display_server_alive; then
    echo "the killed run left nothing behind"
    exit 0
  fi
  sleep 0.1
done
echo "left behind after 30 s: prefix processes $(prefix_processes | tr '\n' ' ')," \
  "display server $(display_server_alive && echo "$display_server" || echo none), folder $([ -d "$run" ] && echo "$run" || echo none)"
exit 1
