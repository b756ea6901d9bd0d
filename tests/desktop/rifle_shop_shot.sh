#!/usr/bin/env bash
# The rifle shop in the real window under a virtual X server: on the landing the rifle view draws the
# first rifle in its own colours (the wooden stock, the grey frame), the stats panel's bar tracks
# show dark where the bars are empty and its captions have glyph pixels; in the arsenal with the
# confirmation box open, the box's gold title and its BUY caption are drawn over the row.
#   usage: tests/desktop/rifle_shop_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin rifle_shop_shot "$1" "$2"
cat >"$work/shop.script" <<SCRIPT
$(first_start)
$(tutorials_done)
frames 6
click root.btn_skip
frames 60
click root.btn_weapon
frames 30
at
screenshot $work/landing.bmp
click root.screens_weapons.arsenal_btn
frames 60
click root.screens_weapons.holder_menu.1
frames 30
click root.screens_weapons.purchase_btn
frames 30
screenshot $work/box.bmp
SCRIPT

window_play "$work/shop.script" "$work/out.txt" --window 1136x640 --save-dir "$work/save"
grep -q '"label":"weapons"' "$work/out.txt" || { echo "rifle_shop_shot: the run did not reach the rifle shop"; cat "$work/out.txt"; exit 1; }

"$python" - "$work/landing.bmp" "$work/box.bmp" "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[3])
from stage_shot import hexrgb, load, near

landing, box = load(sys.argv[1]), load(sys.argv[2])
faults = []


def expect(px, where, x, y, colour, tol=24):
    got = px(x, y)
    if not near(got, hexrgb(colour), tol):
        faults.append(f"{where} at ({x}, {y}) is {got}, not near {colour}")


def glyphs(px, where, x0, y0, w, h, test, least=20):
    n = sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w) if test(px(x, y)))
    if n < least:
        faults.append(f"{where}: {n} glyph pixels in ({x0}, {y0}, {w}, {h}), fewer than {least}")


# The rifle view: the first rifle's wooden stock and its grey frame.
expect(landing, "the stock", 193, 266, "#7a4e2a")
expect(landing, "the frame", 330, 245, "#6f7a84")
# The stats panel: the fire-rate bar is empty on the first rifle, so its track shows; the power
# bar's value part is light.
expect(landing, "the fire-rate track", 892, 252, "#0b1016", 12)
expect(landing, "the power bar", 800, 113, "#e7ecef", 16)
glyphs(landing, "the POWER caption", 650, 102, 140, 24, lambda c: min(c) > 170)
# The box over the arsenal: its gold title and the BUY caption on the green button.
glyphs(box, "the box's title", 318, 180, 500, 30, lambda c: near(c, hexrgb("#f2c14e"), 30))
glyphs(box, "the BUY caption", 600, 404, 176, 28, lambda c: min(c) > 200)
expect(box, "the BUY button", 610, 400, "#3f9a46", 20)
for f in faults:
    print("rifle_shop_shot:", f)
sys.exit(1 if faults else 0)
PY
