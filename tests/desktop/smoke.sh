#!/usr/bin/env bash
# The window smoke test: the real window under a virtual X server, 60 frames of the smoke clip
# library drawn by SDL's software renderer, then its screenshot checked for colour, coverage and
# the glyphs of the Japanese and Korean captions.
#   usage: tests/desktop/smoke.sh APP WORKDIR     (APP takes --library DIR --root SYMBOL)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
app=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)

command -v xvfb-run >/dev/null || { echo "smoke: xvfb-run missing (scripts/install-deps --desktop)"; exit 77; }
python=/usr/bin/python3
[ -x "$python" ] || python=python3

rm -rf "$work"
mkdir -p "$work"
shot="$work/smoke.bmp"

# Leak reports from the X and GL libraries at exit are not ours; the unit tests check our own.
status=0
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  "$app" --library "$here" --root SmokeRoot --frames 60 --screenshot "$shot" --save-dir "$work/save" \
  >"$work/out.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "smoke: the app exited with $status"
  cat "$work/out.txt"
  exit 1
fi

"$python" - "$shot" <<'PY'
import struct, sys
from collections import Counter

data = open(sys.argv[1], "rb").read()
assert data[:2] == b"BM", "not a BMP"
offset = struct.unpack_from("<I", data, 10)[0]
width, height = struct.unpack_from("<ii", data, 18)
bpp = struct.unpack_from("<H", data, 28)[0]
assert bpp in (24, 32), f"{bpp} bits per pixel"
step, stride = bpp // 8, ((width * bpp + 31) // 32) * 4
top_down = height < 0
height = abs(height)

def pixel(x, y):
    row = y if top_down else height - 1 - y
    i = offset + row * stride + x * step
    b, g, r = data[i], data[i + 1], data[i + 2]
    return r, g, b

pixels = Counter(pixel(x, y) for y in range(height) for x in range(width))
background, count = pixels.most_common(1)[0]
colours = sum(1 for c, n in pixels.items() if n >= 20)  # ignore lone blended edge pixels
covered = 1 - count / (width * height)
print(f"smoke: {width}x{height}, {colours} colours, {covered:.0%} not background {background}")

# The stage letterboxed into the shot, as the renderer places it.
scale = min(width / 1136, height / 640)
ox, oy = (width - 1136 * scale) / 2, (height - 640 * scale) / 2
def glyph_pixels(x, y, w, h):
    n = 0
    for sy in range(int(oy + y * scale), int(oy + (y + h) * scale)):
        for sx in range(int(ox + x * scale), int(ox + (x + w) * scale)):
            r, g, b = pixel(sx, sy)
            n += r > 160 and g > 160 and b > 160  # white captions on the dark backdrop
    return n

failures = []
if colours < 8:
    failures.append(f"only {colours} colours")
if covered < 0.10:
    failures.append(f"only {covered:.0%} of the frame is drawn")
for name, box in (("Japanese", (40, 470, 520, 60)), ("Korean", (600, 470, 500, 60))):
    n = glyph_pixels(*box)
    print(f"smoke: {n} glyph pixels in the {name} caption")
    if n < 400:
        failures.append(f"the {name} caption shows {n} glyph pixels")
if failures:
    sys.exit("smoke: " + "; ".join(failures))
PY
