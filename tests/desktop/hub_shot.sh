#!/usr/bin/env bash
# The hub's window check: the real window under a virtual X server plays a first start to the
# safehouse, opens the city map and the first dealer's board, and takes a screenshot; the picture
# must show the map's city (land, streets, water, park) over the whole stage, and the open board on
# the right with its panel, the gold contract number and the start button's caption drawn in it.
# On the way it photographs the intro's panel with its skip button, and the profile opened over
# the safehouse with the glyphs of its five rows.
#   usage: tests/desktop/hub_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin hub_shot "$1" "$2"
shot="$work/city_map.bmp"
intro="$work/intro.bmp"
profile="$work/profile.bmp"
cat >"$work/hub.script" <<SCRIPT
$(first_start)
$(tutorials_done)
frames 6
screenshot $intro
click root.btn_skip
frames 60
click root.player_bar.profile_btn
frames 10
screenshot $profile
click root.screen_profile.backWorld_btn
frames 10
click root.btn_citymap
frames 10
click root.dealer1_btn
frames 40
at
screenshot $shot
SCRIPT

window_play "$work/hub.script" "$work/out.txt" --save-dir "$work/save"
grep -q '"label":"worldMap"' "$work/out.txt" || { echo "hub_shot: the run did not reach the city map"; cat "$work/out.txt"; exit 1; }

"$python" - "$intro" "$profile" "$shot" "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[4])
from stage_shot import hexrgb, load, near

faults = []


def count(px, colour, xs, ys, tol=14):
    return sum(1 for y in ys for x in xs if near(px(x, y), hexrgb(colour), tol))


# The intro's panel: the film's black bars, a drawn night between them, the skip button with its caption.
px = load(sys.argv[1])
if count(px, "#000000", range(0, 1136, 8), list(range(0, 52, 4)) + list(range(504, 572, 4)), tol=4) < 1500:
    faults.append("intro: the film's bars are not at the top and the foot")
if len({px(x, y) for y in range(64, 496, 8) for x in range(0, 1136, 8)}) < 12:
    faults.append("intro: no drawn panel between the bars")
if count(px, "#2a3540", range(920, 1112, 2), range(584, 626, 2), tol=10) < 300:
    faults.append("intro: no skip button at the lower right")
if count(px, "#ffffff", range(924, 1108), range(593, 619), tol=40) < 30:
    faults.append("intro: the skip button has no caption")

# The profile over the safehouse: the dossier's paper, and glyphs in each of the five rows, in the
# caption on the left and the value on the right (ink on paper, so dark pixels on the light page).
px = load(sys.argv[2])
if count(px, "#f1e9d6", range(160, 1000, 6), range(240, 460, 6), tol=10) < 1500:
    faults.append("profile: no dossier page")
for row in range(5):
    y0 = 236 + row * 44
    caption = count(px, "#6a6454", range(398, 760), range(y0 + 6, y0 + 34), tol=40)
    value = count(px, "#2b2a26", range(800, 968), range(y0 + 4, y0 + 36), tol=40)
    if caption < 20 or value < 8:
        faults.append(f"profile row {row + 1}: {caption} caption and {value} value glyph pixels")

# The city map with the first dealer's board standing open at the stage's right edge, 531 px wide,
# from y 76.
px = load(sys.argv[3])
BX, BY = 1136 - 531, 76

# Nothing of the stage is left bare: on a coarse grid, no black (the bar and board are not black).
bare = sum(1 for y in range(0, 640, 8) for x in range(0, 1136, 8) if sum(px(x, y)) < 12)
if bare > 40:
    faults.append(f"{bare} grid points of the stage are black")

# The city left of the board: land or blocks, streets, the river and the park.
left = (range(0, BX - 20, 4), range(70, 640, 4))
for what, colour, least in (("land or blocks", "#46544c", 200), ("streets", "#8a8f86", 200),
                            ("water", "#2d5f86", 150)):
    n = count(px, colour, *left, tol=10)
    if n < least:
        faults.append(f"{what}: {n} points of {colour} on the map, want {least}")
if count(px, "#3f7a45", range(600, BX, 2), range(96, 216, 2), tol=10) < 50:
    faults.append("no park where the park is drawn")

# The board's panel, then the glyphs drawn on it: the gold number and the start button's caption.
panel = count(px, "#101a24", range(BX + 12, BX + 40, 2), range(BY + 460, BY + 500, 2), tol=10)
if panel < 100:
    faults.append(f"the board's panel: {panel} points of #101a24")
gold = count(px, "#f2c14e", range(BX + 70, BX + 461), range(BY + 26, BY + 60), tol=40)
if gold < 30:
    faults.append(f"the contract number: {gold} gold glyph pixels")
bx = BX + int((531 - 240) / 2)
green = count(px, "#2f8f4e", range(bx, bx + 240, 2), range(BY + 420, BY + 474, 2), tol=12)
white = count(px, "#ffffff", range(bx + 6, bx + 234), range(BY + 432, BY + 464), tol=40)
if green < 300 or white < 40:
    faults.append(f"the start button: {green} green points, {white} caption pixels")

if faults:
    print("hub_shot: " + "; ".join(faults))
    sys.exit(1)
print("hub_shot: the intro's panel with its skip button, the profile's five rows, the city across the stage and "
      "the open board with its number and start caption")
PY
