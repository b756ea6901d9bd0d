#!/usr/bin/env bash
# The first-mission guide's window check: the real window under a virtual X server plays a first
# start, makes the first contract's guide due, enters the bar and takes two screenshots:
#   1. the aiming step: the instruction's white glyphs in the text box at the top, the dealer's badge
#      (his gold frame and name) beside it, and the pointing hand on the scope's view;
#   2. after a press on the scope, the zoom step: its instruction's glyphs and the hand on the
#      slider's handle.
#   usage: tests/desktop/mission_guide_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin mission_guide_shot "$1" "$2"
aim="$work/aim.bmp"
zoom="$work/zoom.bmp"
cat >"$work/guide.script" <<SCRIPT
$(first_start)
frames 6
click root.btn_skip
frames 30
goto Game safehouse
set tutorialGuides {"firstCityMapVisit": true, "secondMissionCompleted": true, "secondCityMapVisit": true}
set missionLabel "bar_mission"
set missionDistance 0
set missionWind 0
goto Missions loadMission
ms 3800
print root.tutorial_textBox.txt
screenshot $aim
press 568 320
release 568 320
ms 1600
print root.tutorial_textBox.txt
screenshot $zoom
SCRIPT

window_play "$work/guide.script" "$work/out.txt" --save-dir "$work/save"
grep -q '"text":"AIM by holding' "$work/out.txt" || { echo "mission_guide_shot: no aiming instruction"; cat "$work/out.txt"; exit 1; }
grep -q '"text":"ZOOM by dragging' "$work/out.txt" || { echo "mission_guide_shot: no zoom instruction"; cat "$work/out.txt"; exit 1; }

"$python" - "$aim" "$zoom" "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[3])
from stage_shot import hexrgb, load, near

faults = []


def count(px, colour, xs, ys, tol=14):
    return sum(1 for y in ys for x in xs if near(px(x, y), hexrgb(colour), tol))


SKIN = "#f4d2b0"  # the pointing hand
# The text box stands centred at x 568 with its middle at y 100, 10 px wide per character.
for name, path, chars, hand in (("aim", sys.argv[1], 50, (490, 700, 330, 470)),
                                ("zoom", sys.argv[2], 27, (985, 1075, 150, 420))):
    px = load(path)
    half = chars * 10 // 2
    glyphs = count(px, "#ffffff", range(568 - half, 568 + half), range(84, 118), tol=60)
    if glyphs < 80:
        faults.append(f"{name}: {glyphs} glyph pixels in the text box")
    x0, x1, y0, y1 = hand
    skin = count(px, SKIN, range(x0, x1), range(y0, y1), tol=24)
    if skin < 150:
        faults.append(f"{name}: no pointing hand where the step points ({skin} skin pixels)")
    # The dealer's badge at the top left: its gold frame and name, his portrait's face.
    gold = count(px, "#f2c14e", range(16, 244), range(64, 136), tol=30)
    face = count(px, "#c89a74", range(38, 70), range(78, 112), tol=20)
    if gold < 150 or face < 60:
        faults.append(f"{name}: the dealer's badge shows {gold} gold and {face} face pixels")

if faults:
    print("mission_guide_shot:\n  " + "\n  ".join(faults))
    sys.exit(1)
print("mission_guide_shot: ok")
PY
