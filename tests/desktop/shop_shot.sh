#!/usr/bin/env bash
# The shop in the real window under a virtual X server, with a store list set by hand (the desktop
# has no store): on each of its three pages the shown tab is lit gold and the other two dim, and
# the first three tiles draw their panel in each tile's box.
#   usage: tests/desktop/shop_shot.sh APP WORKDIR     (APP takes --script FILE)
# Exit 77 (skipped) when there is no xvfb-run.
set -euo pipefail
source "$(dirname "$0")/window_run.sh"
window_begin shop_shot "$1" "$2"
cat >"$work/shop.script" <<SCRIPT
$(first_start)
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
for f in faults:
    print("shop_shot:", f)
sys.exit(1 if faults else 0)
PY
