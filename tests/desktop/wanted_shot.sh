#!/usr/bin/env bash
# The wanted contract in the real window under a virtual X server: a player with three contracts
# won opens the city map's wanted pin; the board reads "WANTED #1" in gold, its poster shows, and its
# description wraps short of the poster; the contract started, its drawn place (square, street corner
# or park) fills the scope's opening once the title card has gone.
#   usage: tests/desktop/wanted_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin wanted_shot "$1" "$2"
board="$work/board.bmp"
scene="$work/scene.bmp"
cat >"$work/wanted.script" <<SCRIPT
$(first_start)
$(tutorials_done)
frames 6
click root.btn_skip
frames 60
set skipTutorialsAndCutscenes true
set totalProgress 3
click root.btn_citymap
frames 30
click root.wanted_btn
frames 30
print root.missionInfo.mNumber_txt
print root.missionInfo.mdescription_txt
screenshot $board
set missionDistance 0
click root.missionInfo.startMission_btn
ms 2400
at
screenshot $scene
SCRIPT

window_play "$work/wanted.script" "$work/out.txt" --window 1136x640 --save-dir "$work/save"

"$python" - "$board" "$scene" "$work/out.txt" "$source_dir/assets/clips/wanted.clips.json" "$here" <<'PY'
import json, sys

sys.path.insert(0, sys.argv[5])
from stage_shot import hexrgb, load, near

lines = [json.loads(l) for l in open(sys.argv[3]) if l.startswith("{")]
objects = {l["object"]["name"]: l["object"] for l in lines if "object" in l}
faults = []

# The board: the number in gold inside its box, the poster's paper, the description clear of it.
px = load(sys.argv[1])
number = objects.get("mNumber_txt", {})
if number.get("text") != "WANTED #1":
    faults.append(f"the board's number reads {number.get('text')!r}")
else:
    b = number["bounds"]
    gold = sum(1 for y in range(int(b["y"]), int(b["y"] + b["height"])) for x in range(int(b["x"]), int(b["x"] + b["width"]))
               if near(px(x, y), hexrgb("#f2c14e"), 40))
    if gold < 80:
        faults.append(f"the number shows {gold} gold pixels in {b}")
paper = [(x, y) for y in range(80, 320, 2) for x in range(600, 1136, 2) if near(px(x, y), hexrgb("#e8d9b0"), 10)]
if len(paper) < 500:
    faults.append(f"the poster's paper covers {len(paper)} points")
else:
    poster_left = min(x for x, _ in paper)
    d = objects.get("mdescription_txt", {}).get("bounds")
    if d is None or d["x"] + d["width"] > poster_left:
        faults.append(f"the description's box {d} runs under the poster from x {poster_left}")

# The scene: the backdrops' own colours over most of the scope's opening, little black.
if not any(l.get("at", {}).get("label") == "loadMission" for l in lines):
    faults.append("the contract did not start")
palette = set()
for s in json.load(open(sys.argv[4]))["symbols"]:
    if s["name"] in ("Olga_Square_0", "Instag_0", "Pond_Park_0"):
        palette |= {p["shape"]["fill"] for p in s["placements"] if "shape" in p and "fill" in p["shape"]}
colours = [hexrgb(c) for c in palette]
px = load(sys.argv[2])
inside = [(x, y) for y in range(70, 440, 8) for x in range(320, 820, 8) if (x - 568) ** 2 + (y - 320) ** 2 < 240 ** 2]
drawn = sum(1 for x, y in inside if any(near(px(x, y), c, 10) for c in colours))
black = sum(1 for x, y in inside if sum(px(x, y)) < 30)
if drawn < 0.4 * len(inside):
    faults.append(f"the wanted place's colours cover {drawn} of {len(inside)} points of the view")
if black > 0.05 * len(inside):
    faults.append(f"{black} of {len(inside)} points of the view are black")

if faults:
    print("wanted_shot: " + "; ".join(faults))
    sys.exit(1)
print("wanted_shot: the board's gold number, its poster and the description beside it; the wanted place through the scope")
PY
