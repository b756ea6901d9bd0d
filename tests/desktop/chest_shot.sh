#!/usr/bin/env bash
# The parts chest in the real window under a virtual X server, opened from the shop's chest button
# (the desktop opens it without a store) with 30 gold: the wooden chest beside its preview tiles,
# the open chest with the drawn stock above it at the first stage, and the summary's three icons
# (the stock, the bills, the spotter's scope), each checked by its colour in its box.
#   usage: tests/desktop/chest_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin chest_shot "$1" "$2"
cat >"$work/chest.script" <<SCRIPT
$(first_start)
$(tutorials_done)
frames 6
click root.btn_skip
frames 60
at
set gold 30
click root.player_bar.iap_btn
frames 20
click root.screen_iAP.packages_btn
frames 20
press 1000 420
move 700 420
move 400 420
move 200 420
release 200 420
frames 40
print root.screen_iAP.holder_menu.chest1_btn
draws 0 0 0 0
click root.screen_iAP.holder_menu.chest1_btn
frames 150
screenshot $work/preview.bmp
click root.bonusPopup_mc.bonusPopupContent.buy_btn
frames 250
screenshot $work/stage1.bmp
frames 500
screenshot $work/summary.bmp
SCRIPT

window_play "$work/chest.script" "$work/out.txt" --window 1136x640 --save-dir "$work/save"
grep -q '"label":"safehouse"' "$work/out.txt" || { echo "chest_shot: the run did not reach the safehouse"; cat "$work/out.txt"; exit 1; }

"$python" - "$work" "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[2])
from stage_shot import hexrgb, load, near

work = sys.argv[1]
faults = []
# Points of the stage (the popup's centre is at 568, 320) and the colour each must be near.
checks = {
    "preview": [((288, 374), "#8a5a2b", "the chest's wooden side, beside the preview"),
                ((888, 240), "#25313d", "the parts preview tile"),
                ((888, 460), "#25313d", "the power-ups preview tile")],
    "stage1": [((538, 414), "#8a5a2b", "the open chest's wooden side"),
               ((548, 245), "#9b6a36", "the drawn stock above it")],
    "summary": [((548, 245), "#9b6a36", "the stock on top"),
                ((318, 445), "#3f8f4a", "the bills lower left"),
                ((846, 425), "#4fa3e0", "the spotter's lens lower right")],
}
for shot, points in checks.items():
    px = load(f"{work}/{shot}.bmp")
    for (x, y), want, what in points:
        if not near(px(x, y), hexrgb(want), 24):
            faults.append(f"{shot}: {what} at ({x}, {y}) is {px(x, y)}, not near {want}")
for f in faults:
    print("chest_shot:", f)
sys.exit(1 if faults else 0)
PY
