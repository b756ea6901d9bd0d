#!/usr/bin/env bash
# The story's window check: the real window under a virtual X server plays a first start into the
# intro and photographs two of its panels with their subtitles:
#   1. the first ring, 9.4 s in: the phone lit on the desk, "*phone ringing*" in the band at the foot;
#   2. the call, 20.4 s in: the man in the window, the line "It's been a long time." there.
# Each shot must show the film's black bars, the line's white glyphs inside the band's text box and
# the panel's own colours (the phone's screen, the lit city) between the bars.
#   usage: tests/desktop/story_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin story_shot "$1" "$2"
ring="$work/ring.bmp"
call="$work/call.bmp"
cat >"$work/story.script" <<SCRIPT
$(first_start)
frames 6
at
frames 484
print root.cutscene
print root.cutscene.subtitle_holder.sub_holder.txt
print root.cutscene.phone
screenshot $ring
frames 535
print root.cutscene
print root.cutscene.subtitle_holder.sub_holder.txt
screenshot $call
SCRIPT

window_play "$work/story.script" "$work/out.txt" --save-dir "$work/save"

"$python" - "$ring" "$call" "$work/out.txt" "$here" <<'PY'
import json, sys

sys.path.insert(0, sys.argv[4])
from stage_shot import hexrgb, load, near

printed = [json.loads(line) for line in open(sys.argv[3]) if line.startswith("{")]
objects = [p["object"] for p in printed if "object" in p]
at = [p["at"] for p in printed if "at" in p]
faults = []
if not at or at[0].get("label") != "cutscene_intro":
    faults.append(f"the first start did not reach the intro: {at}")
if len(objects) != 5:
    faults.append(f"printed {len(objects)} objects, not 5: {objects}")
    objects += [{}] * 5


def count(px, box, colours, tol):
    x0, y0 = max(0, int(box["x"])), max(0, int(box["y"]))
    x1, y1 = min(1136, int(box["x"] + box["width"])), min(640, int(box["y"] + box["height"]))
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if any(near(px(x, y), hexrgb(c), tol) for c in colours))


def band(px, what, film, txt, text, frames):
    if not frames[0] <= film.get("frame", 0) <= frames[1]:
        faults.append(f"{what}: the film is on frame {film.get('frame')}, not {frames[0]}-{frames[1]}")
    if txt.get("text") != text:
        faults.append(f"{what}: the band reads {txt.get('text')!r}, not {text!r}")
        return
    box = txt["bounds"]
    if not (500 <= box["y"] and box["y"] + box["height"] <= 572):
        faults.append(f"{what}: the band's text box {box} is not in the foot bar")
    if count(px, box, ("#ffffff",), 60) < 60:
        faults.append(f"{what}: no glyphs of the line in {box}")
    black = sum(1 for y in range(0, 52, 4) for x in range(0, 1136, 8) if sum(px(x, y)) < 12)
    if black < 0.95 * 13 * 142:
        faults.append(f"{what}: the top bar is not black ({black} points)")


# 1. The first ring: "*phone ringing*", the phone's lit screen in its bounds.
px = load(sys.argv[1])
band(px, "ring", objects[0], objects[1], "*phone ringing*", (483, 509))
phone = objects[2].get("bounds")
if not phone or count(px, phone, ("#2d6a8f", "#3f86b0"), 10) < 400:
    faults.append(f"ring: the phone's screen is not lit in {phone}")

# 2. The call: the line in the band, the city's lit windows beyond the man in the window.
px = load(sys.argv[2])
band(px, "call", objects[3], objects[4], "It's been a long time.", (1018, 1059))
lit = count(px, {"x": 60, "y": 60, "width": 1016, "height": 436}, ("#e8c872",), 16)
if lit < 150:
    faults.append(f"call: the city beyond the window shows {lit} lit window points")

if faults:
    print("story_shot: " + "; ".join(faults))
    sys.exit(1)
print("story_shot: the intro's first ring with the phone lit and the call in the window, each line's glyphs in the band at the foot")
PY
