#!/usr/bin/env bash
# The scenario runner in the real window, under one virtual X server: a fresh start clicked through
# to the settings and photographed at two window sizes, where the panel's corners and edges and the
# title's glyphs must sit where `print` says (through the letterbox); the same lines headless print
# the same `at` lines; and the window's failures give their exit codes (exit table in
# backends/desktop/host_options.h).
#   usage: tests/desktop/window_script.sh APP WORKDIR
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
app=$(realpath "$1")
work=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [ -z "${HALVANE_UNDER_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "window_script: xvfb-run missing (scripts/install-deps --desktop)"; exit 77; }
  HALVANE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
python=/usr/bin/python3
[ -x "$python" ] || python=python3

rm -rf "$work"
mkdir -p "$work"
# Leak reports from the X and GL libraries at exit are not ours; the unit tests check our own.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
export LANG=en_US.UTF-8
clips="$root/assets/clips"
failures=0
fail() { echo "window_script: $*"; failures=$((failures + 1)); }

window() { "$app" --library "$clips" "$@"; }
headless() { "$app" --headless --library "$clips" --root GameRoot "$@"; }

# Expects an exit code and a text on stderr from one window run: expect CODE TEXT ARGS...
expect() {
  local code=$1 text=$2 got=0
  shift 2
  window "$@" >"$work/expect.out" 2>"$work/expect.err" || got=$?
  if [ "$got" -ne "$code" ]; then
    fail "$* exited $got, not $code"
    cat "$work/expect.err"
  elif ! grep -qF -- "$text" "$work/expect.err"; then
    fail "$* said no \"$text\":"
    cat "$work/expect.err"
  fi
}

# 1. The settings photographed at two window sizes, checked against the printed bounds.
grep -v '^screenshot' "$here/window_settings.script" >"$work/settings_headless.script"
headless --script "$work/settings_headless.script" >"$work/headless.out" 2>"$work/headless.err" ||
  fail "the headless run exited $?"
for size in 1136x640 1000x760; do
  dir="$work/$size"
  mkdir -p "$dir"
  status=0
  (cd "$dir" && window --script "$here/window_settings.script" --window "$size" --save-dir "$dir/save" \
     >"$dir/out.jsonl" 2>"$dir/err.txt") || status=$?
  if [ "$status" -ne 0 ]; then
    fail "the window run at $size exited $status"
    cat "$dir/err.txt"
    continue
  fi
  "$python" - "$dir/settings.bmp" "$dir/out.jsonl" "$size" <<'PY' || failures=$((failures + 1))
import json, struct, sys

shot, printed, size = sys.argv[1], sys.argv[2], sys.argv[3]
data = open(shot, "rb").read()
assert data[:2] == b"BM", "not a BMP"
offset = struct.unpack_from("<I", data, 10)[0]
width, height = struct.unpack_from("<ii", data, 18)
bpp = struct.unpack_from("<H", data, 28)[0]
step, stride = bpp // 8, ((width * bpp + 31) // 32) * 4
top_down = height < 0
height = abs(height)
want_w, want_h = map(int, size.split("x"))
assert (width, height) == (want_w, want_h), f"the shot is {width}x{height}, the window {size}"

def pixel(x, y):
    row = y if top_down else height - 1 - y
    i = offset + row * stride + x * step
    return data[i + 2], data[i + 1], data[i]

# The letterbox: the stage scaled uniformly to fit, centred.
scale = min(width / 1136, height / 640)
ox, oy = (width - 1136 * scale) / 2, (height - 640 * scale) / 2
def at(sx, sy):
    return pixel(int(ox + sx * scale), int(oy + sy * scale))

objects = {}
for line in open(printed):
    j = json.loads(line)
    if "object" in j:
        objects[j["object"]["name"]] = j["object"]["bounds"]
panel, title = objects["panel"], objects["txt1"]
fill = (0x1F, 0x2A, 0x36)
near = lambda c, want: all(abs(a - b) <= 3 for a, b in zip(c, want))
faults = []

# Just inside every corner (past the rounding) and every edge the panel's fill; just outside, not.
px, py, pw, ph = panel["x"], panel["y"], panel["width"], panel["height"]
inside = [(px + 12, py + 12), (px + pw - 12, py + 12), (px + 12, py + ph - 12), (px + pw - 12, py + ph - 12),
          (px + pw / 2, py + 5), (px + pw / 2, py + ph - 5), (px + 5, py + ph / 2), (px + pw - 5, py + ph / 2)]
outside = [(px - 6, py - 6), (px + pw + 6, py - 6), (px - 6, py + ph + 6), (px + pw + 6, py + ph + 6),
           (px + pw / 2, py - 5), (px + pw / 2, py + ph + 5), (px - 5, py + ph / 2), (px + pw + 5, py + ph / 2)]
for p in inside:
    if not near(at(*p), fill):
        faults.append(f"inside the panel at {p}: {at(*p)}")
for p in outside:
    if near(at(*p), fill):
        faults.append(f"outside the panel at {p}: the panel's fill")

# The title's white glyphs: all within its box, centred in it as the field centres them.
tx, ty, tw, th = title["x"], title["y"], title["width"], title["height"]
xs, ys = [], []
for y in range(int(oy + (ty - 8) * scale), int(oy + (ty + th + 3) * scale)):
    for x in range(int(ox + (tx - 8) * scale), int(ox + (tx + tw + 8) * scale)):
        if min(pixel(x, y)) > 220:
            xs.append(x)
            ys.append(y)
if len(xs) < 200:
    faults.append(f"only {len(xs)} title pixels")
else:
    left, right = (min(xs) - ox) / scale, (max(xs) + 1 - ox) / scale
    top, bottom = (min(ys) - oy) / scale, (max(ys) + 1 - oy) / scale
    if left < tx - 1 or right > tx + tw + 1 or top < ty - 1 or bottom > ty + th + 1:
        faults.append(f"the title's glyphs ({left:.0f},{top:.0f})-({right:.0f},{bottom:.0f}) leave its box {title}")
    if abs((left + right) / 2 - (tx + tw / 2)) > 3:
        faults.append(f"the title is not centred: glyphs {left:.0f}-{right:.0f} in {tx}-{tx + tw}")
print(f"window_script {size}: scale {scale:.3f}, {len(xs)} title pixels, {len(faults)} faults")
if faults:
    sys.exit("window_script " + size + ": " + "; ".join(faults))
PY
  # The same lines headless print the same `at` lines, tick for tick.
  if ! diff <(grep '"at"' "$work/headless.out") <(grep '"at"' "$dir/out.jsonl") >"$work/at.diff"; then
    fail "the window at $size and headless part at:"
    cat "$work/at.diff"
  fi
done

# 2. A start-up scenario of its own, in both hosts: the same `at` lines.
scenario="$root/tests/scenarios/first_start_intro.script"
headless --script "$scenario" 2>/dev/null | grep '"at"' >"$work/intro.headless" || fail "the intro headless failed"
window --script "$scenario" 2>/dev/null | grep '"at"' >"$work/intro.window" || fail "the intro in the window failed"
diff "$work/intro.headless" "$work/intro.window" || fail "the intro's at lines part"

# 3. Failures and their exit codes.
printf 'frames 1\nweb silent https://time.test/\n' >"$work/web.script"
expect 2 "line 2: web needs the headless host" --script "$work/web.script"
printf 'frames 1\n\nrestart\n' >"$work/restart.script"
expect 2 "line 3: restart needs the headless host" --script "$work/restart.script"
printf 'billing calls\n' >"$work/billing.script"
expect 2 "line 1: billing needs the headless host" --script "$work/billing.script"
printf 'stored get energy\n' >"$work/stored.script"
expect 2 "line 1: stored needs the headless host" --script "$work/stored.script"
printf 'click root.nothing\n' >"$work/path.script"
expect 2 "line 1: no object nothing in root.nothing" --script "$work/path.script"
expect 2 "$work/none.script" --script "$work/none.script"
expect 64 "--window" --window 0x760 --script "$work/path.script"

# A screenshot that cannot be written, into a missing folder or under a file: exit 3 with the
# path, and the save the last run left is the same after it.
printf 'frames 60\nclick root.genericPopup1.genericPopupContent.done_btn\nframes 20\nclick root.genericPopup1.genericPopupContent.confirm_btn\nframes 10\ndeactivate\nframes 2\n' \
  >"$work/save.script"
window --script "$work/save.script" --save-dir "$work/save" >/dev/null 2>&1 || fail "the run that saves failed"
before=$(cd "$work/save" && find . -type f -exec sha256sum {} + | sort)
[ -n "$before" ] || fail "the run left no save"
touch "$work/a_file"
for shot in "$work/missing/shot.png" "$work/a_file/shot.bmp"; do
  printf 'frames 2\nscreenshot %s\n' "$shot" >"$work/shot.script"
  expect 3 "$shot" --script "$work/shot.script" --save-dir "$work/save"
done
after=$(cd "$work/save" && find . -type f -exec sha256sum {} + | sort)
[ "$before" = "$after" ] || fail "a failed screenshot changed the save"

[ "$failures" -eq 0 ] || { echo "window_script: $failures failure(s)"; exit 1; }
echo "window_script: all passed"
