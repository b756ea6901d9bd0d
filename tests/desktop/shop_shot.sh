#!/usr/bin/env bash
# The shop in the real window under a virtual X server, with a store list set by hand (the desktop
# has no store): on each of its three pages the shown tab is lit gold and the other two dim, and
# the first three tiles draw their panel in each tile's box. And on a device clock of 4 July, the
# holiday offer at the safehouse: its night sky, its live buy button and grey no, the leave
# confirmation, and the holiday icon once the popup is left.
#   usage: tests/desktop/shop_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin shop_shot "$1" "$2"
cat >"$work/shop.script" <<SCRIPT
$(first_start)
$(tutorials_done)
frames 6
click root.btn_skip
frames 60
set iAPArray [{"id": "com.quenmar.hlv.goldbars", "title": "Gold bars", "priceString": "\$0.99", "price": 0.99}, {"id": "com.quenmar.hlv.pileofbars", "title": "Pile of bars", "priceString": "\$4.99", "price": 4.99}, {"id": "com.quenmar.hlv.caseofgold1", "title": "Case of gold", "priceString": "\$9.99", "price": 9.99}, {"id": "com.quenmar.hlv.packages1", "title": "The power pack", "priceString": "\$2.99", "price": 2.99}, {"id": "com.quenmar.hlv.packages2", "title": "The badass bundle", "priceString": "\$5.99", "price": 5.99}, {"id": "com.quenmar.hlv.packages3", "title": "The brutal bundle", "priceString": "\$3.99", "price": 3.99}]
set productsLoaded true
click root.player_bar.iap_btn
frames 80
at
screenshot $work/gold.bmp
click root.screen_iAP.packages_btn
frames 80
screenshot $work/packages.bmp
click root.screen_iAP.freeGold_btn
frames 80
screenshot $work/free_gold.bmp
SCRIPT

window_play "$work/shop.script" "$work/out.txt" --window 1136x640 --save-dir "$work/save"
grep -q '"label":"safehouse"' "$work/out.txt" || { echo "shop_shot: the run did not reach the safehouse"; cat "$work/out.txt"; exit 1; }

cat >"$work/holiday.script" <<SCRIPT
$(first_start)
$(tutorials_done)
frames 6
click root.btn_skip
frames 60
set iAPArray [{"id": "com.quenmar.hlv.holidaySpecial", "title": "Holiday Special", "priceString": "\$19.99", "price": 19.99}]
set productsLoaded true
frames 30
popup
screenshot $work/holiday.bmp
click root.genericPopup1.genericPopupContent.no_btn
frames 30
popup
screenshot $work/holiday_leave.bmp
click root.genericPopup1.genericPopupContent.yes_btn
frames 30
popup
screenshot $work/holiday_icon.bmp
SCRIPT
# 2026-07-04 12:00:00 UTC; the window runs in English.
window_play "$work/holiday.script" "$work/holiday.txt" --window 1136x640 --save-dir "$work/save_holiday" --epoch 1783166400000
for kind in '"popup":"4thofjuly"' '"popup":"confirm_declineoffer_4oj"' '"popup":null'; do
  grep -q "$kind" "$work/holiday.txt" || { echo "shop_shot: no $kind in the holiday run"; cat "$work/holiday.txt"; exit 1; }
done

"$python" - "$work" "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[2])
from stage_shot import hexrgb, load, near

work = sys.argv[1]
faults = []
# The tabs' centres, and a point of each of the first three tiles' panels clear of their pictures
# and texts (the list rests with its first tile's centre at x 260).
tabs = {"gold": (330, 150), "packages": (590, 150), "free_gold": (850, 150)}
tiles = [(115, 480), (455, 480), (795, 480)]
for page in ("gold", "packages", "free_gold"):
    px = load(f"{work}/{page}.bmp")
    for tab, (x, y) in tabs.items():
        want = "#e8b923" if tab == page else "#26313c"
        if not near(px(x, y), hexrgb(want), 24):
            faults.append(f"{page}: the {tab} tab at ({x}, {y}) is {px(x, y)}, not near {want}")
    for n, (x, y) in enumerate(tiles, 1):
        if not near(px(x, y), hexrgb("#25313d"), 16):
            faults.append(f"{page}: tile {n} at ({x}, {y}) is {px(x, y)}, not the tile's panel")
# The holiday popups: a point of the night sky clear of fireworks, the right button (buy, yes) live
# green and the left (no) grey; then the icon's blue badge beside the offer buttons.
checks = {"holiday": [((298, 300), "#13223f", 16), ((652, 446), "#3f7f4a", 24), ((348, 446), "#6b6b6b", 24)],
          "holiday_leave": [((298, 300), "#13223f", 16), ((652, 446), "#3f7f4a", 24), ((348, 446), "#6b6b6b", 24)],
          "holiday_icon": [((265, 185), "#2f4f9e", 24)]}
for shot, points in checks.items():
    px = load(f"{work}/{shot}.bmp")
    for (x, y), want, tolerance in points:
        if not near(px(x, y), hexrgb(want), tolerance):
            faults.append(f"{shot}: ({x}, {y}) is {px(x, y)}, not near {want}")
for f in faults:
    print("shop_shot:", f)
sys.exit(1 if faults else 0)
PY
