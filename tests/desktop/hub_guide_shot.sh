#!/usr/bin/env bash
# The hub guides' window check: the real window under a virtual X server plays a first start past
# the intro (every guide marked done, so the hub's entry goes on to the safehouse), sets the progress
# that shows the second dealer's button, opens the city map and taps it, and photographs his
# introduction over his board: the speech box with his portrait, the glyphs of his name in gold and
# of his line in white, the board open on the right.
#   usage: tests/desktop/hub_guide_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin hub_guide_shot "$1" "$2"
shot="$work/dealer_introduction.bmp"
cat >"$work/guide.script" <<SCRIPT
$(first_start)
frames 6
set tutorialGuides {"firstCityMapVisit": true, "firstDistance": true, "firstMission": true, "firstWind": true, "powerUps": true, "secondCityMapVisit": true, "secondMissionCompleted": true}
click root.btn_skip
frames 60
set totalProgress 13
set dealer2presentation false
click root.btn_citymap
frames 10
click root.dealer2_btn
frames 80
at
print root.screen_tutorial.guide.txt2
screenshot $shot
SCRIPT

window_play "$work/guide.script" "$work/out.txt" --save-dir "$work/save"
grep -q '"label":"worldMap"' "$work/out.txt" || { echo "hub_guide_shot: the run did not reach the city map"; cat "$work/out.txt"; exit 1; }
grep -q '"text":"Rumor has it' "$work/out.txt" || { echo "hub_guide_shot: the introduction's first line is not shown"; cat "$work/out.txt"; exit 1; }

"$python" - "$shot" "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[2])
from stage_shot import hexrgb, load, near

faults = []


def count(px, colour, xs, ys, tol=14):
    return sum(1 for y in ys for x in xs if near(px(x, y), hexrgb(colour), tol))


px = load(sys.argv[1])
# The speech box at (136, 84), 480 x 140: its dark face, its gold rim, the portrait's red hair.
if count(px, "#14202b", range(142, 610, 4), range(90, 220, 4), tol=10) < 1500:
    faults.append("no speech box below the player bar")
if count(px, "#f2c14e", range(140, 610), range(80, 90), tol=30) < 200:
    faults.append("no gold rim along the speech box's top")
if count(px, "#b5542a", range(152, 252), range(104, 204), tol=16) < 300:
    faults.append("no portrait of the red-haired dealer")
# His name in gold and his line in white, where the box writes them.
name = count(px, "#f2c14e", range(270, 600), range(96, 122), tol=50)
words = count(px, "#ffffff", range(270, 604), range(136, 218), tol=50)
if name < 40:
    faults.append(f"the dealer's name: {name} gold glyph pixels")
if words < 150:
    faults.append(f"the dealer's line: {words} white glyph pixels")
# His board open beneath, at the stage's right edge.
if count(px, "#101a24", range(620, 660, 2), range(540, 580, 2), tol=10) < 100:
    faults.append("the dealer's board is not open beneath the introduction")

if faults:
    print("hub_guide_shot: " + "; ".join(faults))
    sys.exit(1)
print("hub_guide_shot: the introduction's speech box with portrait, name and line over the open board")
PY
