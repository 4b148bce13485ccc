#!/usr/bin/env bash
# Times SVG rendering: our square icons under resources/images drawn at 16, 32 and 256 px through
# each graphics back-end (the Windows benchmark, in the isolated run; the documents are read once,
# only drawing is timed), beside rsvg-convert drawing the same files at the same sizes on this
# machine. So that starting a process and writing a PNG do not drown the drawing, rsvg-convert
# draws each icon 64 times over in one document of 8 x 8 copies; its drawing time is that less
# the time of the same document drawn at 1 px a copy (start, reading, writing).
# With --hostile it times instead the documents built to be hostile, read and drawn through each
# back-end, beside the second each may take.
# Usage: scripts/bench-svg.sh [--iterations N | --hostile]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/arch.sh"
iterations=30
if [ "${1:-}" = --iterations ]; then iterations=$2; fi
if [ "${1:-}" = --hostile ]; then
  "$root/scripts/build.sh" --target SvgBench >/dev/null
  exec "$root/scripts/isolated.sh" wine "$build/bin/SvgBench.exe" --hostile
fi
sizes=(16 32 256)

# Square pictures only, so that every renderer fills the same number of pixels.
icons=()
for file in "$root"/resources/images/*/*.svg; do
  size=$(grep -o '<svg[^>]*>' "$file" | head -1 | sed -n 's/.* width="\([0-9.]*\)" height="\([0-9.]*\)".*/\1 \2/p')
  read -r width height <<<"$size"
  [ -n "$width" ] && [ "$width" = "$height" ] && icons+=("$file")
done
echo "${#icons[@]} icons, ${iterations} iterations a size"

"$root/scripts/build.sh" --target SvgBench >/dev/null
"$root/scripts/isolated.sh" wine "$build/bin/SvgBench.exe" --iterations "$iterations" "${icons[@]/#/Z:}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Eight by eight copies of an icon nested in one document as wide as eight of them.
tile() {
  python3 - "$1" "$2" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
text = re.sub(r"<\?xml[^>]*\?>|<!--.*?-->", "", text, flags=re.S)
root = re.search(r"<svg\b[^>]*>", text)
side = float(re.search(r'\bwidth="([0-9.]+)"', root.group(0)).group(1))
bare = re.sub(r'\s(width|height|x|y)="[^"]*"', "", root.group(0))
copies = [text[:root.start()] + bare.replace("<svg", f'<svg x="{x * side}" y="{y * side}" width="{side}" height="{side}"', 1)
          + text[root.end():] for y in range(8) for x in range(8)]
with open(sys.argv[2], "w", encoding="utf-8") as out:
    out.write(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
              f'width="{8 * side}" height="{8 * side}">' + "".join(copies) + "</svg>")
PY
}
sheets=()
for icon in "${icons[@]}"; do
  sheets+=("$work/$(basename "$icon")")
  tile "$icon" "${sheets[-1]}"
done

now_ns() { date +%s%N; }
# Milliseconds per copy, drawn at the size, over all the sheets.
time_rsvg() {
  local side=$(($1 * 8)) start end
  start=$(now_ns)
  for _ in $(seq "$iterations"); do
    for sheet in "${sheets[@]}"; do rsvg-convert -w "$side" -h "$side" "$sheet" >/dev/null; done
  done
  end=$(now_ns)
  echo "scale=6; ($end - $start) / 1000000 / ($iterations * ${#sheets[@]} * 64)" | bc
}
time_rsvg 1 >/dev/null
baseline=$(time_rsvg 1)
echo
echo "rsvg-convert $(rsvg-convert --version | awk '{print $NF}') (Linux): ${baseline} ms a copy at 1 px (start, reading, writing)"
printf '%-22s %6s %10s %14s\n' renderer size ms/icon ms/megapixel
for size in "${sizes[@]}"; do
  drawing=$(echo "scale=6; $(time_rsvg "$size") - $baseline" | bc)
  printf '%-22s %6d %10.4f %14.1f\n' rsvg-convert "$size" "$drawing" \
    "$(echo "scale=6; $drawing * 1000000 / ($size * $size)" | bc)"
done
