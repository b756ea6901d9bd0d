#!/usr/bin/env bash
# The infiltration mission's window check: the real window under a virtual X server plays a script
# that opens SPEC OPS on the city map and starts the mission, then takes a screenshot at its first
# prompt (the holder halted on frame 168): the rooftop panel's night sky in the colour of the
# film's clip data, and the prompt button (its light face and the icon's dark arrow) inside the box
# `print` gives for it.
#   usage: tests/desktop/infiltration_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin infiltration_shot "$1" "$2"
shot="$work/prompt.bmp"
cat >"$work/infiltration.script" <<SCRIPT
$(first_start)
frames 20
set totalProgress 5
set dprogressArray [5, 0, 0, 0, 0, 0]
set cutscenes_mainStory [{"CutsceneID": "cutscene_intro", "triggerNr": 0, "alreadyPlayed": true}]
set tutorialGuides {"firstCityMapVisit": true, "firstDistance": true, "firstMission": true, "firstWind": true, "powerUps": true, "secondCityMapVisit": true, "secondMissionCompleted": true}
goto Game safehouse
frames 5
click root.btn_citymap
frames 5
click root.specDealer_btn
frames 30
click root.missionInfo.startMission_btn
ms 1000
frames 168
print root.holder_spec_mission_infiltration
print root.holder_spec_mission_infiltration.btn1
screenshot $shot
SCRIPT

window_play "$work/infiltration.script" "$work/out.txt" --save-dir "$work/save"

"$python" - "$shot" "$source_dir/assets/HLX_Infiltration_mission_onlyAnim.clips.json" "$here" "$work/out.txt" \
  "$source_dir/assets/clips/infiltration.clips.json" <<'PY'
import json, sys

sys.path.insert(0, sys.argv[3])
from stage_shot import hexrgb, load, near

printed = [json.loads(line) for line in open(sys.argv[4]) if line.startswith("{")]
objects = [p["object"] for p in printed if "object" in p]
faults = []
holder = next((o for o in objects if o.get("name") == "holder_spec_mission_infiltration"), None)
if not holder or holder.get("frame") != 168 or holder.get("playing"):
    faults.append(f"the holder does not stand halted on frame 168: {holder}")

film = {s["name"]: s for s in json.load(open(sys.argv[2]))["symbols"]}
sky = hexrgb(film["inf_place_rooftop"]["placements"][0]["shape"]["fill"])
px = load(sys.argv[1])

# The night sky between the roof and the tower, over the houses: nearly every sampled point (a
# star may fall on one) carries the panel's colour.
pts = [(x, y) for y in range(60, 160, 8) for x in range(340, 860, 16)]
sky_share = sum(1 for x, y in pts if near(px(x, y), sky, 12)) / len(pts)
if sky_share < 0.9:
    faults.append(f"the rooftop's sky {sky} covers {sky_share:.0%} of the sky above the houses")

# The prompt button: its light face and the dark icon drawn inside the box print gave.
button = next((o for o in objects if o.get("name") == "btn1"), None)
if not button or button.get("visible") is False:
    faults.append(f"btn1 is not shown: {button}")
else:
    b = button["bounds"]
    art = {s["name"]: s for s in json.load(open(sys.argv[5]))["symbols"]}
    face = hexrgb(art["inf_prompt_btn"]["placements"][1]["shape"]["fill"])
    icon = hexrgb(art["inf_button_symbol"]["placements"][0]["shape"]["fill"])
    xs = range(int(b["x"]) + 2, int(b["x"] + b["width"]) - 2)
    ys = range(int(b["y"]) + 2, int(b["y"] + b["height"]) - 2)
    lit = sum(1 for y in ys for x in xs if near(px(x, y), face, 20))
    dark = sum(1 for y in ys for x in xs if near(px(x, y), icon, 20))
    if lit < 1500:
        faults.append(f"the button's face shows {lit} pixels of {face} in {b}")
    if dark < 300:
        faults.append(f"the button's icon shows {dark} pixels of {icon} in {b}")
    centre = (int(b["x"] + b["width"] / 2), int(b["y"] + b["height"] / 2))
    if not near(px(*centre), icon, 20):
        faults.append(f"the arrow does not cross the button's centre {centre}: {px(*centre)}")

if faults:
    print("infiltration_shot:", *faults, sep="\n  ")
    sys.exit(1)
print("infiltration_shot: the rooftop panel and the first prompt's button are drawn")
PY
