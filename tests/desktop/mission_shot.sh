#!/usr/bin/env bash
# The mission's window check: the real window under a virtual X server plays a script that starts
# the game, enters the test scene and takes a screenshot; the picture must show the street over the
# scope's opening, each person's head in it where the scene and the camera put it (within 2 px), and the target in hat 17's
# and face 5's colours, read from the clip data.
#   usage: tests/desktop/mission_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
app=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

command -v xvfb-run >/dev/null || { echo "mission_shot: xvfb-run missing (scripts/install-deps --desktop)"; exit 77; }
python=/usr/bin/python3
[ -x "$python" ] || python=python3

rm -rf "$work"
mkdir -p "$work"
shot="$work/mission.bmp"
cat >"$work/mission.script" <<SCRIPT
frames 60
click root.genericPopup1.genericPopupContent.done_btn
frames 20
click root.genericPopup1.genericPopupContent.confirm_btn
frames 20
set missionLabel "test_mission"
set missionDistance 0
goto Missions loadMission
frames 2
screenshot $shot
SCRIPT

status=0
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  "$app" --library "$source_dir/assets/clips" --script "$work/mission.script" --save-dir "$work/save" \
  >"$work/out.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "mission_shot: the app exited with $status"
  cat "$work/out.txt"
  exit 1
fi

"$python" - "$shot" "$source_dir/assets/clips/scenes.clips.json" "$here" <<'PY'
import json, sys

sys.path.insert(0, sys.argv[3])
from stage_shot import hexrgb, load, near

px = load(sys.argv[1])

symbols = {s["name"]: s for s in json.load(open(sys.argv[2]))["symbols"]}
faults = []

# The camera at the holder's origin, at the slider's resting zoom (distance 0: range 0.75).
ZOOM = 0.85 - (4 / 160) * 0.75

# The street fills the scope's opening: no black and no bare background on a coarse grid in it.
dark = sum(1 for y in range(44, 596, 16) for x in range(0, 1136, 16)
           if (x - 568) ** 2 + (y - 320) ** 2 < 270 ** 2 and sum(px(x, y)) < 30)
if dark:
    faults.append(f"{dark} grid points of the view are black")

# Looks are dressed as the people reach their idle frame, a tick after the scene's step.
# Heads: centre = holder point + (0, -215) x scale, the holder at the stage centre.
SKIN, COOK = hexrgb("#e0b48c"), hexrgb("#c89070")
# T4 and T5 stand in the dark beyond the scope's opening.
people = {"T1": (0, 0, SKIN, 0), "T3": (200, 0, SKIN, 0), "T2": (-200, 40, SKIN, 0)}
for name, (hx, hy, skin, lift) in people.items():
    cx, cy = 568 + hx / ZOOM, 320 + (hy + (-215 + lift) * 0.5) / ZOOM
    pts = [(x, y) for y in range(int(cy) - 16, int(cy) + 16) for x in range(int(cx) - 16, int(cx) + 16)
           if near(px(x, y), skin, 14)]
    if not pts:
        faults.append(f"{name}: no head near ({cx}, {cy})")
        continue
    mx = (min(p[0] for p in pts) + max(p[0] for p in pts) + 1) / 2
    bottom = max(p[1] for p in pts) + 1
    my = bottom - 11 / ZOOM  # the head's radius at scale 0.5; hats and faces cover its top
    slack = 2 if name != "T2" else 2 + 1.5 * 3 / ZOOM  # T2 sets off 10 ms after the scene starts
    if abs(mx - cx) > slack or abs(my - cy) > 2:
        faults.append(f"{name}: head at ({mx}, {my}), predicted ({cx}, {cy})")

# The target wears hat 17 and face 5: the centre of each look's first shape shows its colour.
def first_shape(symbol, frame):
    for p in symbols[symbol]["placements"]:
        if p.get("from") == frame and "shape" in p:
            return p["shape"]

head = (568, 320 - 215 * 0.5 / ZOOM)
for symbol, frame in (("target_hats", 17), ("target_face", 5)):
    s = first_shape(symbol, frame)
    x = head[0] + (s["x"] + s["width"] / 2) * 0.5 / ZOOM
    y = head[1] + (s["y"] + s["height"] / 2) * 0.5 / ZOOM
    # Beside the reticle's upright hair, which covers the centre.
    got = [px(int(round(x)) + dx, int(round(y))) for dx in (-3, -2, 2, 3)]
    if not any(near(g, hexrgb(s["fill"]), 12) for g in got):
        faults.append(f"T1's {symbol} {frame}: {got} at ({x}, {y}), want {s['fill']}")

if faults:
    print("mission_shot: " + "; ".join(faults))
    sys.exit(1)
print("mission_shot: street through the scope, three heads and the target's looks as drawn")
PY

# ---- Fourth case: the marks and the HUD. The guards' test scene with a little wind and distance,
# the spotter tapped and the slider drawn down to zoom 0.30: wind and drop markers of sets 1 and 2
# stand at their offsets over the view (set 3 not yet), the bullseye where the bullet will land, the
# HUD's icons where the mission frame places them, and the reticle's and ammo's texts read the
# mission's numbers.
marks="$work/marks.bmp"
cat >"$work/marks.script" <<SCRIPT
frames 60
click root.genericPopup1.genericPopupContent.done_btn
frames 20
click root.genericPopup1.genericPopupContent.confirm_btn
frames 20
set missionLabel "test_guards"
set missionDistance 3
set missionWind 1
set powerUpsON true
set spotter_ammo 3
goto Missions loadMission
set zoomValueRange 0.75
click root.btn_powerup_spotter
ms 2100
press 1015 158
move 1015 200
move 1015 271.333
release 1015 271.333
ms 600
values scaleValue windCompXValue distanceCompYValue distanceNumberForScope windScopeNumber wpn_magSize
print texts
screenshot $marks
SCRIPT

status=0
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  "$app" --library "$source_dir/assets/clips" --script "$work/marks.script" --save-dir "$work/save-marks" \
  >"$work/marks.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "mission_shot: the marks' run exited with $status"
  cat "$work/marks.txt"
  exit 1
fi

"$python" - "$marks" "$work/marks.txt" "$here" <<'PY'
import json, sys

sys.path.insert(0, sys.argv[3])
from stage_shot import hexrgb, load, near

px = load(sys.argv[1])
values, texts = {}, {}
for line in open(sys.argv[2]):
    if not line.startswith("{"):
        continue
    row = json.loads(line)
    values.update(row.get("values", {}))
    for t in row.get("texts", []):
        texts[t["path"]] = t["text"]
faults = []
s = values["scaleValue"]
if abs(s - 0.30) > 0.005:
    faults.append(f"zoom {s}, want 0.30")


def seen(x, y, colour, r=3, tol=40):
    return any(near(px(int(round(x)) + dx, int(round(y)) + dy), hexrgb(colour), tol)
               for dx in range(-r, r + 1) for dy in range(-r, r + 1))


# Marks stand at scene offsets from the aim point, seen at 1/zoom; the horizontal hair runs through
# the wind ticks' middle, so they are read a few pixels above it.
WIND, DROP = "#ffd07f", "#9fd6ff"
for what, offset, want in (("set 1's wind tick", 80, True), ("set 2's wind tick", 60, True),
                           ("set 3's wind tick", 50, False)):
    if seen(568 + offset / s, 314, WIND, r=2) != want:
        faults.append(f"{what} at +{offset}: {'missing' if want else 'shown before its zoom'}")
for what, offset in (("set 1's drop tick", 20), ("set 2's drop tick", 40)):
    if not seen(574, 320 + offset / s, DROP, r=2):
        faults.append(f"{what} at +{offset}: missing")
bx, by = 568 + values["windCompXValue"] / s, 320 + values["distanceCompYValue"] / s
if not seen(bx, by, "#ff3030", r=12, tol=50):
    faults.append(f"no bullseye at ({bx:.0f}, {by:.0f})")

# The HUD's icons where the mission frame places them.
icons = {"fire button": (1005, 550, "#b8232a"), "spotter's eye": (71, 192, "#2f7fd0"),
         "breath's lungs": (48, 297, "#f08a9a"), "power's bolt": (63, 392, "#ffd040"),
         "health bar's last segment": (232, 31, "#3ecc30")}
for name, (x, y, colour) in icons.items():
    if not seen(x, y, colour):
        faults.append(f"no {name} at ({x}, {y})")

# The texts the HUD wrote, and that the boards show them.
reticle = "root.reticle_holder.reticle_mc."
mag = int(values["wpn_magSize"])
want = {reticle + "distance_txt": str(values["distanceNumberForScope"]),
        reticle + "wind_txt": f"{values['windScopeNumber']}W", "root.ammo_txt": f"{mag}/{mag}"}
for path, text in want.items():
    if texts.get(path) != text:
        faults.append(f"{path} reads {texts.get(path)!r}, want {text!r}")
lit = sum(1 for y in range(538, 564) for x in range(344, 470) if sum(px(x, y)) > 690)
if lit < 20:
    faults.append("the distance board shows no number")

if faults:
    print("mission_shot (marks): " + "; ".join(faults))
    sys.exit(1)
print("mission_shot (marks): sets 1 and 2 and the bullseye at zoom 0.30, the HUD's icons in place, its texts the mission's")
PY
