#!/usr/bin/env bash
# The mission's window check: the real window under a virtual X server plays a script that starts
# the game, enters the test scene and takes three screenshots:
#   1. at the start: the street over the scope's opening, each person's head in it where the scene
#      and the camera put it (within 2 px), the target in hat 17's and face 5's colours (clip data);
#   2. the zoom handle moved down and the camera aimed at T1's head (`aim`): the head's colour lies
#      within 2 px of the stage centre, at the zoom the slider gave, and the reticle of "The
#      Huntsman" (the first rifle) is centred there;
#   3. after the shot has won the contract (`shoot`, `until`): on "Results", the title, the coin
#      and the XP star with their amounts, and the score rows show as text pixels in their boxes.
#   usage: tests/desktop/mission_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin mission_shot "$1" "$2"
shot="$work/mission.bmp"
aimed="$work/aimed.bmp"
results="$work/results.bmp"
card="$work/card.bmp"
cat >"$work/mission.script" <<SCRIPT
$(first_start)
frames 20
set missionLabel "test_mission"
set missionTitle "OLD SWINDLER"
set missionDistance 0
set missionWind 0
set coinsReward 100
set XPReward 50
goto Missions loadMission
frames 20
screenshot $card
ms 2000
screenshot $shot
print root.zoom_holder.zoomDrag_btn
press 1015 158
move 1015 238
release 1015 238
values scaleValue
aim root.scene_holder.mission_holder.T1.s.s2.head.h
frames 2
values scaleValue scopeID
screenshot $aimed
shoot
until missionResult "success"
ms 4500
at
print root.missionResult_mc.anim.txt1
print root.ic_coins
print root.ic_coins.txt
print root.ic_xp
print root.ic_xp.txt
print root.scoreTypes_holder
screenshot $results
SCRIPT

window_play "$work/mission.script" "$work/out.txt" --save-dir "$work/save"

"$python" - "$shot" "$source_dir/assets/clips/scenes.clips.json" "$here" "$aimed" "$results" "$work/out.txt" "$card" <<'PY'
import json, sys

sys.path.insert(0, sys.argv[3])
from stage_shot import hexrgb, load, near

printed = [json.loads(line) for line in open(sys.argv[6]) if line.startswith("{")]

symbols = {s["name"]: s for s in json.load(open(sys.argv[2]))["symbols"]}
faults = []

# 0. The title card covers the view while the mission starts: a city backdrop (lit windows among
# the dark) with the title's white glyphs in the middle, and none of the scope's black opening.
px = load(sys.argv[7])
white = sum(1 for y in range(236, 300, 2) for x in range(300, 836, 2) if near(px(x, y), (255, 255, 255), 40))
if white < 20:
    faults.append(f"the title card shows no title glyphs ({white} white points)")
lit = sum(1 for y in range(250, 640, 6) for x in range(0, 1136, 6)
          if px(x, y)[0] > 120 and px(x, y)[1] > 100 and px(x, y)[2] < px(x, y)[0])
if lit < 10:
    faults.append(f"the title card's backdrop shows no lit windows ({lit})")

px = load(sys.argv[1])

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
# The shot comes 2.4 s in (20 frames, then 2 s), once the title card has gone: T2 walks from 10 ms
# on, from (-200, 40) to (400, 50) in 600 / (150 x 0.5) = 8 s.
walked = (20 * 0.02 + 2.0 - 0.01) / 8
people = {"T1": (0, 0, SKIN, 0), "T3": (200, 0, SKIN, 0), "T2": (-200 + 600 * walked, 40 + 10 * walked, SKIN, 0)}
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
    slack = 2 if name != "T2" else 2 + 1.5 * 3 / ZOOM  # T2's walk, a tick or two either way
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

# 2. Aimed at T1's head with the handle moved: the zoom is the slider's, the head sits on the centre.
px = load(sys.argv[4])
zooms = [p["values"]["scaleValue"] for p in printed if "values" in p and "scaleValue" in p["values"]]
aim = next((p["aim"] for p in printed if "aim" in p), None)
scope = next((p["values"]["scopeID"] for p in printed if "values" in p and "scopeID" in p["values"]), None)
if len(zooms) != 2 or not zooms[0] < ZOOM - 0.1 or zooms[1] != zooms[0]:
    faults.append(f"the handle's move did not zoom in: {zooms} (resting {ZOOM})")
# The idle pose bobs the head a fraction of a point about (0, -107.5).
if aim is None or abs(aim["x"]) > 0.01 or abs(aim["y"] + 107.5) > 1:
    faults.append(f"aimed at {aim}, not T1's head at (0, -107.5)")
if scope != "The Huntsman":
    faults.append(f"the rifle's scope is {scope}")
if zooms:
    zoom = zooms[-1]
    r = 11 / zoom  # the head's radius on the screen
    pts = [(x, y) for y in range(int(320 - r - 3), int(320 + r + 3)) for x in range(int(568 - r - 3), int(568 + r + 3))
           if near(px(x, y), SKIN, 14)]
    if not pts:
        faults.append(f"aimed: no head colour around the centre (radius {r:.1f})")
    else:
        mx = (min(p[0] for p in pts) + max(p[0] for p in pts) + 1) / 2
        my = max(p[1] for p in pts) + 1 - r
        if abs(mx - 568) > 2 or abs(my - 320) > 2:
            faults.append(f"aimed: T1's head at ({mx}, {my}), not within 2 px of (568, 320)")
    # The Huntsman's hairs: 2 px lines of #101010 through the centre, seen here above and below
    # the head and left and right of it, inside the opening.
    HAIR = hexrgb("#101010")
    def hair_centre(points):
        dark = [v for v, colour in points if near(colour, HAIR, 14)]
        return (min(dark) + max(dark) + 1) / 2 if dark else None
    for d in (int(r) + 12, 60, 100):
        for sign in (-1, 1):
            cx = hair_centre([(x, px(x, 320 + sign * d)) for x in range(556, 581)])
            cy = hair_centre([(y, px(568 + sign * d, y)) for y in range(308, 333)])
            if cx is None or abs(cx - 568) > 1 or cy is None or abs(cy - 320) > 1:
                faults.append(f"the reticle's hairs at {d} px: upright at {cx}, level at {cy}, not on (568, 320)")

# 3. The results of the won contract: every text drawn in its box, the icons beside their amounts.
px = load(sys.argv[5])
objects = {p["object"]["name"]: p["object"] for p in printed if "object" in p}
at = [p["at"] for p in printed if "at" in p]
if not at or at[-1]["scene"] != "Results":
    faults.append(f"the shot did not reach the results: {at}")

def light(box):
    """Pixels of the box bright enough for text over the dark boards (rows of 0 fade to half)."""
    x0, y0 = int(box["x"]), int(box["y"])
    return sum(1 for y in range(y0, y0 + int(box["height"])) for x in range(x0, x0 + int(box["width"]))
               if max(px(x, y)) >= 100)

def ink(box, colour, tol=40):
    x0, y0 = int(box["x"]), int(box["y"])
    return sum(1 for y in range(y0, y0 + int(box["height"])) for x in range(x0, x0 + int(box["width"]))
               if 0 <= x < 1136 and 0 <= y < 640 and near(px(x, y), hexrgb(colour), tol))

def text_box(name):
    o = objects.get(name)
    return o["bounds"] if o else None

title = text_box("txt1")
if title is None or ink(title, "#f2c14e") < 200:
    faults.append(f"the title's gold letters are missing in {title}")
for icon, colours in (("ic_coins", ("#f2c14e", "#d9a62c")), ("ic_xp", ("#5ab0ff", "#2f7fd1"))):
    o = objects.get(icon)
    if o is None:
        faults.append(f"no {icon}")
        continue
    face = {"x": o["x"] - 20, "y": o["y"] - 20, "width": 40, "height": 40}
    if sum(ink(face, c, 16) for c in colours) < 300:
        faults.append(f"{icon}: no icon drawn at ({o['x']}, {o['y']})")
    amount = {"x": o["x"] + 42, "y": o["y"] - 20, "width": 200, "height": 40}
    if ink(amount, "#ffffff", 30) < 40:
        faults.append(f"{icon}: no amount beside the icon")
texts = {p["object"]["text"] for p in printed if p.get("object", {}).get("kind") == "text"}
if not {"100", "50"} <= texts:
    faults.append(f"the amounts read {texts}, not 100 and 50")
# Rows at (74, 197 + 30 x row): the row's name, its count and its score in their colours.
for row in range(7):
    y = 197 + 30 * row
    for x, width, what in ((74, 344, "name"), (422, 60, "count"), (486, 100, "score")):
        if light({"x": x, "y": y, "width": width, "height": 24}) < 15:
            faults.append(f"score row {row + 1}: no {what} in its box at ({x}, {y})")

if faults:
    print("mission_shot: " + "; ".join(faults))
    sys.exit(1)
print("mission_shot: street through the scope, three heads and the target's looks as drawn; "
      "aimed and zoomed, T1's head and the reticle on the centre; the results' title, icons, amounts and rows drawn")
PY

# ---- The characters' gallery: every kind in its idle state stands in the scope's opening, each head
# where the scene and the camera put it, the fixed looks' hats and faces in their colours, and no hit
# box drawn (the first contract's guide switched off, as it would stand over the lower row).
gallery="$work/gallery.bmp"
cat >"$work/gallery.script" <<SCRIPT
$(first_start)
frames 20
set missionLabel "test_gallery"
set missionDistance 0
set skipTutorialsAndCutscenes true
goto Missions loadMission
ms 2400
screenshot $gallery
SCRIPT
window_play "$work/gallery.script" "$work/gallery_out.txt" --save-dir "$work/save2"

"$python" - "$gallery" "$source_dir/assets/clips" "$here" <<'PY'
import json, os, sys

sys.path.insert(0, sys.argv[3])
from stage_shot import hexrgb, load, near

px = load(sys.argv[1])
symbols = {}
for f in ("scenes.clips.json", "characters.clips.json"):
    for s in json.load(open(os.path.join(sys.argv[2], f)))["symbols"]:
        symbols[s["name"]] = s
by_class = {s["class"]: s for s in symbols.values() if "class" in s}
ZOOM = 0.85 - (4 / 160) * 0.75
holder = symbols["mission_holder"]
frame = holder["labels"]["test_gallery"]
faults = []
shown = 0
FIXED = {"target_circularsaw_all": ("capTrucker", "whiteBeard"), "target_engineerturbine_all": ("hardHat", "stubble"),
         "target_sunbather_all": ("ponyBrown", "girlBasic"), "target_lawnmover_all": ("earmuffs", "pedoGlasses"),
         "target_balconycofee_all": ("none", "smilingStash"), "target_tightrope_all": ("none", "salesman"),
         "target_gamer_all": ("gamer", "gamer"), "target_junkmechanic_all": ("capTrucker", "stubble"),
         "target_photographer_all": ("dreadsShort", "concerned"), "target_metalsheetguy_all": ("spikedBlack", "default"),
         "target_model_all": ("windsweptBlonde", "model1"), "target_instagram_all": ("ponyBlonde", "thot"),
         "target_carnivalgirl_ALL": ("ponyBrown", "girlBasic"), "target_carnivalshooter_ALL": ("sonic", "concerned"),
         "target_hotdog_all": ("hotdog", "default"), "target_thugspraypaint_all": ("none", "evil")}


def first_fill(symbol, label):
    s = symbols[symbol]
    n = s["labels"].get(label)
    for p in s["placements"]:
        if n and p.get("from") == n and "shape" in p and "fill" in p["shape"]:
            return p["shape"]["fill"]


def seen(colour, x0, y0, x1, y1, tol=16):
    return any(near(px(x, y), hexrgb(colour), tol) for y in range(int(y0), int(y1)) for x in range(int(x0), int(x1)))


for p in holder["placements"]:
    if p.get("from") != frame or not p.get("name", "").startswith("G"):
        continue
    shown += 1
    k = p["keys"][0]
    kind = by_class[p["symbol"]] if p["symbol"] in by_class else symbols[p["symbol"]]
    idle = symbols[next(q["symbol"] for q in kind["placements"] if q.get("name") == "s" and q.get("from", 1) == 1)]
    head = next((q for q in idle["placements"] if q.get("name") == "head"), None)
    scale = k["scaleX"] / ZOOM
    if head is None:  # the tin can
        cx, cy = 568 + k["x"] / ZOOM, 320 + (k["y"] - 30 * k["scaleY"]) / ZOOM
        if not seen("#d03a3a", cx - 6, cy - 8, cx + 6, cy + 8):
            faults.append(f"{p['name']} ({kind['name']}): no can at ({cx:.0f}, {cy:.0f})")
        continue
    hx, hy = head["keys"][0]["x"], head["keys"][0]["y"]
    cx, cy = 568 + (k["x"] + hx * k["scaleX"]) / ZOOM, 320 + (k["y"] + hy * k["scaleY"]) / ZOOM
    r = 22 * scale
    if not seen("#e0b48c", cx - r, cy - r, cx + r, cy + r, 14):
        faults.append(f"{p['name']} ({kind['name']}): no head at ({cx:.0f}, {cy:.0f})")
    # The fixed looks of the containers' table: the hat over the head, the face on it.
    if cls_look := FIXED.get(kind.get("class", "")):
        for picture, set_name, label, box in (("hat", "target_hats", cls_look[0], (cx - r, cy - 2.2 * r, cx + r, cy)),
                                               ("face", "target_face", cls_look[1], (cx - r, cy - r, cx + r, cy + r))):
            colour = first_fill(set_name, label)
            if colour and not seen(colour, *box, 18):
                faults.append(f"{p['name']} ({kind['name']}): no {picture} \"{label}\" in {colour}")
if shown != 41:
    faults.append(f"{shown} kinds in the gallery, not 41")
# Hit boxes are drawn unseen: no pixel of their red in the opening.
red = sum(1 for y in range(50, 590, 2) for x in range(300, 840, 2)
          if (x - 568) ** 2 + (y - 320) ** 2 < 270 ** 2 and near(px(x, y), (255, 0, 0), 30))
if red:
    faults.append(f"{red} points of a hit box's red")
if faults:
    print("mission_shot: " + "; ".join(faults))
    sys.exit(1)
print("mission_shot: the gallery's 41 kinds, their heads and their fixed looks as drawn")
PY

# ---- Fourth case: the marks and the HUD. The guards' test scene with a little wind and distance,
# the spotter tapped and the slider drawn down to zoom 0.30: wind and drop markers of sets 1 and 2
# stand at their offsets over the view (set 3 not yet), the bullseye where the bullet will land, the
# HUD's icons where the mission frame places them, and the reticle's and ammo's texts read the
# mission's numbers.
marks="$work/marks.bmp"
cat >"$work/marks.script" <<SCRIPT
$(first_start)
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

window_play "$work/marks.script" "$work/marks.txt" --save-dir "$work/save-marks"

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

# ---- Dealer 2: the airfield 12 s in, its firefight under way: a guard of each side stands in the
# scope's opening in his fire pose with his rifle drawn, and no health bar shows; then the first
# hostage scene: captor and hostage in front of the police car, whose lights flash red or blue on
# its roof.
airfield="$work/airfield.bmp"
hostage="$work/hostage.bmp"
cat >"$work/dealer2.script" <<SCRIPT
$(first_start)
frames 20
set missionLabel "airfield_mission"
set missionDistance 0
set missionWind 0
goto Missions loadMission
ms 12000
visible root.healthbar_mc
print root.scene_holder.mission_holder.T3
print root.scene_holder.mission_holder.T6
screenshot $airfield
SCRIPT
window_play "$work/dealer2.script" "$work/dealer2_out.txt" --save-dir "$work/save3"
cat >"$work/hostage.script" <<SCRIPT
$(first_start)
frames 20
set missionLabel "hostage_mission1"
set missionDistance 0
set missionWind 0
goto Missions loadMission
ms 2400
print root.scene_holder.mission_holder.T1
print root.scene_holder.mission_holder.T2
print root.scene_holder.mission_holder.policeCar.lights
screenshot $hostage
SCRIPT
window_play "$work/hostage.script" "$work/hostage_out.txt" --save-dir "$work/save4"

"$python" - "$airfield" "$work/dealer2_out.txt" "$hostage" "$work/hostage_out.txt" "$here" <<'PY'
import json, sys

sys.path.insert(0, sys.argv[5])
from stage_shot import hexrgb, load, near

faults = []


def printed(path):
    return [json.loads(line) for line in open(path) if line.startswith("{")]


def bounds(lines, name):
    for p in lines:
        if p.get("object", {}).get("name") == name:
            return p["object"]["bounds"]
    faults.append(f"{name} not printed")
    return None


def count(px, box, colours, tol):
    if box is None:
        return 0
    x0, y0 = max(0, int(box["x"])), max(0, int(box["y"]))
    x1, y1 = min(1136, int(box["x"] + box["width"]) + 1), min(640, int(box["y"] + box["height"]) + 1)
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if any(near(px(x, y), hexrgb(c), tol) for c in colours))


# The airfield: the bar hidden, T3 (left) and T6 (right) in the opening, each with his jacket and
# his rifle's dark metal in his box.
lines = printed(sys.argv[2])
px = load(sys.argv[1])
shown = [p["visible"] for p in lines if "visible" in p]
if not shown or any(shown[0].values()):
    faults.append(f"the health bar shows on the airfield: {shown}")
for name in ("T3", "T6"):
    box = bounds(lines, name)
    if box and (box["x"] + box["width"] / 2 - 568) ** 2 + (box["y"] + box["height"] / 2 - 320) ** 2 > 270 ** 2:
        faults.append(f"{name} stands outside the opening: {box}")
    if count(px, box, ("#3b4f6b", "#34465f"), 14) < 10:
        faults.append(f"{name}: no figure drawn in {box}")
    if count(px, box, ("#3a3a3a", "#222222"), 10) < 4:
        faults.append(f"{name}: no rifle drawn in {box}")

# The hostage scene: the pair drawn, the lights lit in one of their colours.
lines = printed(sys.argv[4])
px = load(sys.argv[3])
for name in ("T1", "T2"):
    if count(px, bounds(lines, name), ("#e0b48c",), 14) < 10:
        faults.append(f"{name}: no skin drawn in the hostage scene")
lights = bounds(lines, "lights")
if count(px, lights, ("#e02020", "#2040e0"), 40) < 10:
    faults.append(f"the police car's lights show neither red nor blue in {lights}")

if faults:
    print("mission_shot (dealer 2): " + "; ".join(faults))
    sys.exit(1)
print("mission_shot (dealer 2): the airfield's two sides armed in the opening with no health bar; "
      "the hostage pair by the police car, its lights lit")
PY

# ---- The bar, dealer 0's first contract: its title card, then the pub's front through the scope,
# the drinker's head where the scene and the camera put him, the guide's arrow hidden, and the
# objective board's text drawn in its box.
bar_card="$work/bar_card.bmp"
bar="$work/bar.bmp"
cat >"$work/bar.script" <<SCRIPT
$(first_start)
frames 20
set missionLabel "bar_mission"
set missionTitle "OLD SWINDLER"
set missionDistance 0
set missionWind 0
goto Missions loadMission
frames 20
screenshot $bar_card
ms 2400
screenshot $bar
print root.ui_missionObjective.txt1
SCRIPT
window_play "$work/bar.script" "$work/bar_out.txt" --save-dir "$work/save-bar"

"$python" - "$bar_card" "$bar" "$work/bar_out.txt" "$here" <<'PY'
import json, sys

sys.path.insert(0, sys.argv[4])
from stage_shot import hexrgb, load, near

faults = []
printed = [json.loads(line) for line in open(sys.argv[3]) if line.startswith("{")]

px = load(sys.argv[1])
white = sum(1 for y in range(236, 300, 2) for x in range(300, 836, 2) if near(px(x, y), (255, 255, 255), 40))
if white < 20:
    faults.append(f"the bar's title card shows no title glyphs ({white} white points)")

px = load(sys.argv[2])
ZOOM = 0.85 - (4 / 160) * 0.75
inside = [(x, y) for y in range(60, 590, 8) for x in range(310, 830, 8) if (x - 568) ** 2 + (y - 320) ** 2 < 260 ** 2]
dark = sum(1 for x, y in inside if sum(px(x, y)) < 30)
if dark:
    faults.append(f"{dark} grid points of the bar's view are black")
# The pub's dark wood, its lit windows and the pavement in front each cover part of the view.
for what, colour, share in (("wood", "#4a2e22", 0.15), ("lit window", "#f2c46a", 0.05), ("pavement", "#b8b4aa", 0.1)):
    n = sum(1 for x, y in inside if near(px(x, y), hexrgb(colour), 12))
    if n < share * len(inside):
        faults.append(f"the pub's {what} covers {n} of {len(inside)} points, under {share:.0%}")
# The drinker at (-171, 119), scale 0.85: his head's skin about (0, -215) x 0.85 above his feet.
cx, cy = 568 - 171 / ZOOM, 320 + (119 - 215 * 0.85) / ZOOM
skin = [(x, y) for y in range(int(cy) - 20, int(cy) + 20) for x in range(int(cx) - 20, int(cx) + 20)
        if near(px(x, y), hexrgb("#e0b48c"), 14)]
if not skin:
    faults.append(f"no drinker's head near ({cx:.0f}, {cy:.0f})")
elif abs((min(p[0] for p in skin) + max(p[0] for p in skin)) / 2 - cx) > 3:
    faults.append(f"the drinker's head is off its place ({cx:.0f}, {cy:.0f})")
# The arrow waits for the first-mission guide: none of its yellow above him.
arrow = sum(1 for y in range(int(cy) - 160, int(cy) - 20) for x in range(int(cx) - 40, int(cx) + 40)
            if near(px(x, y), hexrgb("#f0d020"), 20))
if arrow:
    faults.append(f"{arrow} points of the hidden arrow show")
# "TARGET: The Man drinking beer" in white on the board's dark box.
board = next((p["object"] for p in printed if p.get("object", {}).get("name") == "txt1"), None)
if board is None or not board.get("text", "").startswith("TARGET"):
    faults.append(f"the board reads {board}")
else:
    b = board["bounds"]
    glyphs = sum(1 for y in range(int(b["y"]), int(b["y"] + b["height"])) for x in range(int(b["x"]), int(b["x"] + b["width"]))
                 if near(px(x, y), (255, 255, 255), 40))
    if glyphs < 150:
        faults.append(f"the board's text shows {glyphs} white pixels in {b}")
if faults:
    print("mission_shot (bar): " + "; ".join(faults))
    sys.exit(1)
print("mission_shot (bar): the title card, then the pub through the scope, the drinker in his place, the arrow hidden, the board's text drawn")
PY

# ---- Dealer 1's props in flight, at distance and wind 0 and the resting zoom, the camera
# on the holder's origin. The golf course 0.5 s after the first stroke: the white ball over the
# fairway where its flight's frame puts it between the tee (35, 10) and the green (240, 10). The wind
# turbine 4.5 s in: the blade carrying the wing's box points down across the repairman's head (his
# head box then out of reach), its white drawn along the line its frame's angle gives.
golf="$work/golf.bmp"
turbine="$work/turbine.bmp"
cat >"$work/dealer1.script" <<SCRIPT
$(first_start)
frames 20
set missionDistance 0
set missionWind 0
set missionLabel "golfCourse_mission"
goto Missions loadMission
ms 3600
print root.scene_holder.mission_holder.golfBall_mc
screenshot $golf
goto Game safehouse
frames 30
set missionLabel "windTurbine_mission"
goto Missions loadMission
ms 4500
print root.scene_holder.mission_holder.turbine_holder
print root.scene_holder.mission_holder.T1.s.h
screenshot $turbine
SCRIPT

window_play "$work/dealer1.script" "$work/dealer1.txt" --save-dir "$work/save-dealer1"

"$python" - "$golf" "$turbine" "$work/dealer1.txt" "$here" <<'PY'
import json, math, sys

sys.path.insert(0, sys.argv[4])
from stage_shot import hexrgb, load, near

objects = [json.loads(line)["object"] for line in open(sys.argv[3]) if line.startswith("{") and '"object"' in line]
ball, turbine, head_box = objects
ZOOM = 0.85 - (4 / 160) * 0.75
faults = []


def stage(x, y):
    return 568 + x / ZOOM, 320 + y / ZOOM


# The ball: placed at (137.5, 7) x 205/600, its flight right from -300 to 300 over frames 2 to 60.
px = load(sys.argv[1])
frame = ball["frame"]
if not 2 < frame < 60:
    faults.append(f"the ball is on frame {frame}, not in its flight to the right")
bx, by = stage(137.5 + 205 / 600 * (-300 + 600 * (frame - 2) / 58), 7)
white = [(x, y) for y in range(int(by) - 10, int(by) + 11) for x in range(int(bx) - 10, int(bx) + 11)
         if near(px(x, y), hexrgb("#f8f8f8"), 16)]
if not white:
    faults.append(f"no white ball near ({bx:.0f}, {by:.0f})")
else:
    cx = sum(p[0] for p in white) / len(white)
    cy = sum(p[1] for p in white) / len(white)
    if abs(cx - bx) > 4 or abs(cy - by) > 4:
        faults.append(f"the ball drawn at ({cx:.0f}, {cy:.0f}), predicted ({bx:.0f}, {by:.0f})")

# The turbine: its hub at (40, -60) + 0.4 x (-55, -265); the wing's blade turns 2.4 degrees a frame
# from straight up on frame 1, and is 120 long here.
px = load(sys.argv[2])
frame = turbine["frame"]
angle = math.radians(2.4 * (frame - 1))
hub = (40 - 0.4 * 55, -60 - 0.4 * 265)
if not 61 <= frame <= 90:
    faults.append(f"the turbine is on frame {frame}, its wing not over the repairman")
if head_box["x"] < 1000:
    faults.append(f"the repairman's head box is in reach under the wing ({head_box['x']})")
along = [stage(hub[0] + r * math.sin(angle), hub[1] - r * math.cos(angle)) for r in range(24, 96, 4)]
shown = sum(1 for x, y in along if any(near(px(int(round(x)) + dx, int(round(y))), hexrgb("#f0f0f0"), 8)
                                        for dx in (-1, 0, 1)))
if shown < len(along) * 0.7:
    faults.append(f"the wing's blade shows on {shown} of {len(along)} points along its line")

if faults:
    print("mission_shot (dealer 1): " + "; ".join(faults))
    sys.exit(1)
print("mission_shot (dealer 1): the golf ball in flight where its frame puts it, the wing's blade across the repairman's head")
PY
