#!/usr/bin/env bash
# A hostage event in the real window under a virtual X server: a player with four contracts won
# finds the second scene's event open; the city map shows its pin with the police light flashing
# red and blue around it and the countdown legible, and a tap slides in the board headed "URGENT"
# in red.
#   usage: tests/desktop/hostage_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin hostage_shot "$1" "$2"
red="$work/red.bmp"
blue="$work/blue.bmp"
board="$work/board.bmp"
cat >"$work/hostage.script" <<SCRIPT
$(first_start)
$(tutorials_done)
frames 6
click root.btn_skip
frames 60
set skipTutorialsAndCutscenes true
set totalProgress 4
set hostageMissionActive true
set hostageCurrentTime 300
set hostageMissionID 2
click root.btn_citymap
frames 4
print root.btn_opMission2
print root.btn_opMission2.time_txt
screenshot $red
frames 12
screenshot $blue
click root.btn_opMission2
frames 30
print root.missionInfo.mNumber_txt
screenshot $board
SCRIPT

window_play "$work/hostage.script" "$work/out.txt" --window 1136x640 --save-dir "$work/save"

"$python" - "$red" "$blue" "$board" "$work/out.txt" "$here" <<'PY'
import json, sys

sys.path.insert(0, sys.argv[5])
from stage_shot import hexrgb, load, near

lines = [json.loads(l) for l in open(sys.argv[4]) if l.startswith("{")]
objects = [l["object"] for l in lines if "object" in l]
faults = []

def box(b, pad=0):
    return [(x, y) for y in range(int(b["y"]) - pad, int(b["y"] + b["height"]) + pad)
            for x in range(int(b["x"]) - pad, int(b["x"] + b["width"]) + pad) if 0 <= x < 1136 and 0 <= y < 640]

pin = next((o for o in objects if o.get("name") == "btn_opMission2"), None)
time = next((o for o in objects if o.get("name") == "time_txt"), None)
if not pin or not time:
    faults.append("the pin or its countdown was not printed")
else:
    if time.get("text") not in ("5m 0s", "4m 59s"):
        faults.append(f"the countdown reads {time.get('text')!r}")
    # The light: red and blue lobes beside the pin, lit in turn between the two shots.
    around = box(pin["bounds"], 10)
    for shot in (sys.argv[1], sys.argv[2]):
        px = load(shot)
        reds = sum(1 for x, y in around if near(px(x, y), hexrgb("#ff2a1f"), 40))
        blues = sum(1 for x, y in around if near(px(x, y), hexrgb("#2f6bff"), 40))
        if reds < 60 and blues < 60:
            faults.append(f"{shot.split('/')[-1]}: no lit light at the pin ({reds} red, {blues} blue)")
    first, second = load(sys.argv[1]), load(sys.argv[2])
    lit = lambda px, c: sum(1 for x, y in around if near(px(x, y), hexrgb(c), 40))
    if not (lit(first, "#ff2a1f") > lit(second, "#ff2a1f") or lit(first, "#2f6bff") < lit(second, "#2f6bff")):
        faults.append("the light does not change colour between the two shots")
    # The countdown's glyphs over its dark plate.
    glyphs = sum(1 for x, y in box(time["bounds"]) if near(first(x, y), hexrgb("#ffe08a"), 50))
    if glyphs < 20:
        faults.append(f"the countdown shows {glyphs} glyph pixels")

number = next((o for o in objects if o.get("name") == "mNumber_txt"), {})
if number.get("text") != "URGENT":
    faults.append(f"the board's heading reads {number.get('text')!r}")
else:
    px = load(sys.argv[3])
    red = sum(1 for x, y in box(number["bounds"]) if near(px(x, y), hexrgb("#ff4a3d"), 45))
    if red < 80:
        faults.append(f"the heading shows {red} red glyph pixels in {number['bounds']}")

if faults:
    print("hostage_shot: " + "; ".join(faults))
    sys.exit(1)
print("hostage_shot: the pin's light red and blue in turn, its countdown legible; the board headed URGENT in red")
PY
