#!/usr/bin/env bash
# The safehouse in the real window under a virtual X server, after a fresh start: where the
# stand-in boxes of screens not built yet used to draw a captioned grey box (120 x 36 at each one's
# place in the root's clip data), the picture shows the room: one even colour, the room's own just
# beside the place, and no caption's white glyph.
#   usage: tests/desktop/safehouse_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin safehouse_shot "$1" "$2"
shot="$work/safehouse.bmp"
cat >"$work/safehouse.script" <<SCRIPT
$(first_start)
$(tutorials_done)
frames 6
click root.btn_skip
frames 60
at
screenshot $shot
SCRIPT

window_play "$work/safehouse.script" "$work/out.txt" --window 1136x640 --save-dir "$work/save"
grep -q '"label":"safehouse"' "$work/out.txt" || { echo "safehouse_shot: the run did not reach the safehouse"; cat "$work/out.txt"; exit 1; }

"$python" - "$shot" "$source_dir/assets/clips/game_root.clips.json" "$here" <<'PY'
import json, sys

sys.path.insert(0, sys.argv[3])
from stage_shot import load, near

px = load(sys.argv[1])
root = next(s for s in json.load(open(sys.argv[2]))["symbols"] if s["name"] == "GameRoot")
safehouse = root["labels"]["safehouse"]
faults = []
for name in ("settingsWheel", "feedback_btn", "screen_tutorial", "newspaper_popup"):
    p = next((p for p in root["placements"] if p.get("name") == name and p["from"] <= safehouse <= p["to"]), None)
    if p is None:
        faults.append(f"{name} is not placed on the safehouse frame")
        continue
    x0, y0 = int(p["keys"][0]["x"]), int(p["keys"][0]["y"])
    room = px(x0 - 6, y0 + 18)  # the room just left of the place
    area = [px(x, y) for y in range(y0, y0 + 36) for x in range(x0, x0 + 120)]
    odd = [c for c in area if not near(c, room, 12)]
    white = [c for c in area if min(c) > 200]
    if odd or white:
        faults.append(f"{name} at ({x0}, {y0}): {len(odd)} of {len(area)} pixels are not the room's {room}"
                      f" (first {odd[:1]}), {len(white)} caption-white")
for f in faults:
    print("safehouse_shot:", f)
sys.exit(1 if faults else 0)
PY
