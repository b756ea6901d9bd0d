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

# ---- The characters' gallery: every kind in its idle state stands in the scope's opening, each head
# where the scene and the camera put it, the fixed looks' hats and faces in their colours, and no hit
# box drawn.
gallery="$work/gallery.bmp"
cat >"$work/gallery.script" <<SCRIPT
frames 60
click root.genericPopup1.genericPopupContent.done_btn
frames 20
click root.genericPopup1.genericPopupContent.confirm_btn
frames 20
set missionLabel "test_gallery"
set missionDistance 0
goto Missions loadMission
frames 2
screenshot $gallery
SCRIPT
status=0
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  "$app" --library "$source_dir/assets/clips" --script "$work/gallery.script" --save-dir "$work/save2" \
  >"$work/gallery_out.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "mission_shot: the gallery's run exited with $status"
  cat "$work/gallery_out.txt"
  exit 1
fi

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
