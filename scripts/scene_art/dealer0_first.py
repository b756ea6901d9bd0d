# The backdrops, props and people placed on the mission holder's frames for dealer 0's first twelve scenes.
# SYMBOLS go to the dealer's clip file (scripts/gen-clips); FRAMES, as (label, placements), become
# labelled frames of mission_holder (scripts/draw-scene-art). Each frame's backdrop is its first child.
from scene_art.kit import *  # noqa: F401,F403

SYMBOLS = []
FRAMES = []


def scene(label, backdrop_shapes, placements=()):
    """The scene's backdrop symbol at child index 0, then what the editor places, then the foreground strip."""
    name = "dealer0_" + label.replace("_mission", "") + "_backdrop"
    SYMBOLS.append(backdrop(name, backdrop_shapes))
    FRAMES.append((label, [place(name, "backdrop")] + list(placements) +
                   [at("FG_line", "FG_line", 0, 460)]))


def awning(x, y, w, colours=("#c8402e", "#f0e6d0")):
    out = []
    stripe = w / 8
    for i in range(8):
        out.append(poly([(x + i * stripe, y), (x + (i + 1) * stripe, y), (x + (i + 1) * stripe + 6, y + 40),
                         (x + i * stripe + 6, y + 40)], colours[i % 2]))
    return out


def window(x, y, w, h, glass="#f2c46a", frame="#3a2a20"):
    return [rect(x - 6, y - 6, w + 12, h + 12, frame), rect(x, y, w, h, glass),
            rect(x + w / 2 - 3, y, 6, h, frame)]


def bricks(x0, y0, x1, y1, fill="#8a4a3a", mortar="#6a3628", row=22, width=48):
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill)]
    r = 0
    y = y0
    while y < y1:
        out.append(rect(x0, y, x1 - x0, 2, mortar))
        offset = (width / 2) * (r % 2)
        x = x0 + offset
        while x < x1:
            out.append(rect(x, y, 2, min(row, y1 - y), mortar))
            x += width
        y += row
        r += 1
    return out


# ---- "bar_mission": a pub front on an evening street; the drinker stands at a high table outside.
def bar_front():
    out = sky("dusk", -60) + city_blocks(-60, seed=2, night=True)
    # The pub: dark wood, lit windows, an awning, a door and a hanging sign with a mug.
    out += [rect(-520, -300, 700, 360, "#4a2e22"), rect(-530, -310, 720, 16, "#2a1a12")]
    out += window(-480, -200, 180, 150) + window(-60, -200, 180, 150)
    out += [rect(-250, -210, 120, 270, "#2a1a12"), rect(-238, -196, 96, 256, "#6a3a22"),
            ell(-160, -80, 10, 10, "#e0c060")]
    out += awning(-520, -300, 700)
    out += [rect(180, -270, 60, 6, "#222222"), rrect(190, -262, 44, 50, 6, "#2a1a12"),
            rrect(200, -254, 22, 32, 4, "#f0b030"), rect(202, -256, 18, 6, "#f8f0e0"),
            rect(222, -246, 8, 16, "#f0b030")]
    out += pavement(60, 200) + road(200)
    # The high table and a stool beside the drinker's place.
    out += [ell(-250, 0, 90, 14, "#5a3a22"), rect(-209, 6, 8, 110, "#3a2418"), rect(-230, 112, 50, 6, "#3a2418"),
            rect(-100, 40, 40, 8, "#5a3a22"), rect(-84, 46, 6, 72, "#3a2418")]
    out += lamp(380, 60, lit=True) + lamp(-760, 60, lit=True)
    return out


def arrow_symbols():
    # The arrow over the first target, bobbing; it points down at the drinker's head.
    SYMBOLS.append({"name": "dealer0_targetArrow_shape", "placements": [
        poly([(-22, -250), (22, -250), (22, -200), (42, -200), (0, -160), (-42, -200), (-22, -200)], "#f0d020",
             line="#6a5a00", lineWidth=3)]})
    SYMBOLS.append({"name": "dealer0_targetArrow", "frames": 30, "placements": [
        {"symbol": "dealer0_targetArrow_shape", "keys": [{"frame": 1, "y": 0}, {"frame": 15, "y": -14},
                                                          {"frame": 30, "y": 0}]}]})


arrow_symbols()
scene("bar_mission", bar_front(), [at("dealer0_targetArrow", "anim_targetIndicator1", -171, 60)])


# ---- "artstudio_mission": a painter at his easel in a brick alley, a canvas propped on the wall.
def alley():
    out = sky("overcast", -200)
    out += bricks(-900, -500, -380, 80) + bricks(380, -500, 900, 80, fill="#7a5040", mortar="#5a3428")
    # The alley's far end: a wall, a fire escape, a door in shadow.
    out += bricks(-380, -220, 380, 80, fill="#6a4a3e", mortar="#4a3028")
    out += [rect(-120, -120, 90, 200, "#2a2226"), rect(-110, -110, 70, 190, "#3a3036")]
    for y in (-200, -120, -40):
        out += [rect(120, y, 200, 6, "#2a2a2e"), rect(120, y - 40, 4, 40, "#2a2a2e"), rect(316, y - 40, 4, 40, "#2a2a2e")]
    out += [rect(-900, 80, 1800, 420, "#6e6a66")]
    for sx in range(-860, 900, 120):
        out.append(rect(sx, 80, 3, 420, "#5e5a56"))
    # Bins and the easel with its canvas beside the painter's place.
    out += [rrect(-330, 0, 90, 100, 8, "#3a5a3a"), rect(-336, -6, 102, 12, "#2e4a2e"),
            rect(40, -40, 6, 110, "#6a4a2e"), rect(80, -40, 6, 110, "#6a4a2e"), rect(30, -60, 70, 60, "#f4efe4"),
            ell(40, -50, 24, 20, "#d04040"), ell(62, -36, 26, 16, "#3a70c0"), rect(34, -20, 60, 8, "#e0c030")]
    out += [rect(240, -10, 80, 90, "#f4efe4"), rect(246, -4, 68, 78, "#5a9ac0"), ell(256, 20, 40, 30, "#f0d040")]
    return out


scene("artstudio_mission", alley())


# ---- "jetpack_mission": a harbour front; the man with the jetpack stands far off on the pier's end.
def waterfront(pier=True):
    out = sky("day", -40) + sun(520, -360) + city_blocks(-40, seed=5, low=80, high=260)
    out += water(-40, 500)
    if pier:
        # The pier runs out over the water to the man's place at (173, 86).
        out += [poly([(-900, 110), (-900, 200), (270, 104), (250, 66)], "#8a6a48"),
                poly([(-900, 200), (-900, 214), (270, 112), (270, 104)], "#5a4630")]
        for px in range(-860, 250, 110):
            py = 200 + (px + 900) * (104 - 200) / 1170
            out.append(rect(px, py, 8, 60, "#5a4630"))
    # A moored boat and buoys.
    out += [poly([(-520, 260), (-300, 260), (-330, 300), (-500, 300)], "#e8e8e8"), rect(-460, 230, 90, 30, "#c04040"),
            ell(420, 200, 20, 16, "#e05030"), ell(620, 160, 16, 12, "#e05030")]
    return out


scene("jetpack_mission", waterfront())


# ---- "office_mission": an open-plan office on a high floor; the worker stands by his desk.
def office_floor():
    out = [rect(-900, -500, 1800, 1000, "#d8d4c8")]
    # The window wall with the city outside.
    out += [rect(-860, -400, 1720, 380, "#9fc4e4")] + city_blocks(-20, seed=3, x0=-860, x1=860, low=120, high=330)
    for wx in range(-860, 861, 215):
        out.append(rect(wx - 6, -400, 12, 380, "#5a5e66"))
    out += [rect(-860, -406, 1720, 12, "#5a5e66"), rect(-860, -26, 1720, 16, "#5a5e66")]
    out += [rect(-900, -10, 1800, 510, "#8a8478")]
    for fy in range(20, 500, 60):
        out.append(rect(-900, fy, 1800, 2, "#7a7468"))
    # Desks with screens, a plant and a water cooler.
    for dx in (-600, -250, 260):
        out += [rect(dx, 90, 220, 14, "#c8b89a"), rect(dx + 10, 104, 8, 70, "#6a6a70"), rect(dx + 202, 104, 8, 70, "#6a6a70"),
                rrect(dx + 70, 30, 80, 56, 4, "#2a2e36"), rect(dx + 76, 36, 68, 42, "#5aa0d8"), rect(dx + 104, 86, 12, 6, "#2a2e36")]
    out += [rrect(560, 60, 60, 80, 10, "#a0522d"), ell(540, -10, 100, 90, "#3f7a34"),
            rect(700, 40, 50, 130, "#e8eef2"), rrect(706, -20, 38, 64, 10, "#8ec0e4")]
    return out


scene("office_mission", office_floor())


# ---- "battingCage_mission": a batting cage in a park: the net, the home plate, trees behind.
def batting_cage():
    out = sky("day", -80) + sun(-560, -380) + grass(-80)
    for tx in (-760, -520, 480, 720):
        out += tree(tx, -60, 1.1)
    out += [rect(-900, 60, 1800, 440, "#b88a5a")]
    # The cage: posts and a mesh drawn as thin lines, open to the viewer.
    out += [rect(-340, -260, 10, 380, "#4a4a4a"), rect(480, -260, 10, 380, "#4a4a4a"), rect(-340, -260, 830, 8, "#4a4a4a")]
    for mx in range(-330, 480, 24):
        out.append(rect(mx, -252, 1, 372, "#7a7a7a"))
    for my in range(-252, 120, 24):
        out.append(rect(-330, my, 810, 1, "#7a7a7a"))
    out += [poly([(-10, 96), (20, 96), (26, 102), (5, 110), (-16, 102)], "#f4f4f4")]
    return out


scene("battingCage_mission", batting_cage())


# ---- "eatingContest_mission": a fair's eating contest: a long table of plates under bunting.
def eating_contest():
    out = sky("day", -60) + grass(-60)
    for tx in (-800, 700):
        out += tree(tx, -40, 1.2)
    # The stage, its back board and the bunting over the contestants.
    out += [rect(-420, -260, 840, 280, "#d8c8a0"), rect(-430, -270, 860, 14, "#8a6a48"),
            rect(-430, -256, 14, 360, "#8a6a48"), rect(416, -256, 14, 360, "#8a6a48")]
    for i, bx in enumerate(range(-410, 410, 40)):
        out.append(poly([(bx, -250), (bx + 40, -250), (bx + 20, -214)], ["#d04040", "#f0c020", "#3a70c0"][i % 3]))
    out += [rect(-900, 100, 1800, 400, "#8a6a48")]
    # The table in front of the three contestants, plates piled with hot dogs.
    out += [rect(-180, 40, 380, 16, "#f4efe4"), rect(-180, 56, 380, 60, "#c04040")]
    for px in (-110, -20, 70, 160):
        out += [ell(px - 26, 30, 52, 14, "#ffffff"), rrect(px - 18, 24, 36, 8, 4, "#c87a3a")]
    # The host's little stand.
    out += [rect(-250, 60, 90, 70, "#3a70c0"), rect(-210, 20, 8, 40, "#2a2a2a"), ell(-216, 10, 20, 14, "#2a2a2a")]
    return out


scene("eatingContest_mission", eating_contest())


# ---- "garbageTruck_mission": the back street where the truck collects the bags from the kerb.
def back_street():
    out = sky("overcast", -120) + city_blocks(-120, seed=7, low=220, high=380)
    out += bricks(-900, -120, 900, 120, fill="#7a6a5a", mortar="#5a4a3a", row=26, width=56)
    out += [rect(-700, -60, 120, 180, "#3a3a3e"), rect(300, -40, 160, 160, "#5a5e66")]
    for sx in range(304, 460, 20):
        out.append(rect(sx, -36, 12, 152, "#4a4e56"))
    out += pavement(120, 180) + road(180)
    out += [rrect(560, 60, 80, 100, 8, "#3a5a3a"), rect(556, 54, 88, 12, "#2e4a2e")]
    return out


def truck_symbols():
    # The truck, its rear to the right: the man rides the step at local x 833. Its grinder is the
    # characters' truck clip `s_truck`, mirrored, at the back.
    SYMBOLS.append({"name": "dealer0_garbageTruck", "placements": [
        rect(420, -200, 360, 150, "#3a8a3a"), rect(420, -206, 360, 10, "#2e6a2e"),
        rrect(300, -160, 130, 110, 14, "#3a8a3a"), rect(318, -150, 60, 44, "#a8d0e8"),
        ell(330, -70, 64, 64, "#222222"), ell(600, -70, 64, 64, "#222222"), ell(680, -70, 64, 64, "#222222"),
        ell(346, -54, 32, 32, "#8a8a8a"), ell(616, -54, 32, 32, "#8a8a8a"), ell(696, -54, 32, 32, "#8a8a8a"),
        place("target_garbagetruck_idle", "s_truck", x=620, y=0, scaleX=-0.7, scaleY=0.7),
        rect(780, -220, 40, 170, "#2e6a2e"), rect(790, -10, 90, 10, "#5a5a5a"), rect(800, -180, 6, 120, "#cfcfcf")]})


truck_symbols()
scene("garbageTruck_mission", back_street(), [
    at("dealer0_garbageTruck", "truck", -1745.5, 150),
    at("garbageTruck_mission_trashbag", "trashbag", -40, 165),
    at("garbageTruck_mission_trashbagTop", "trashbag_top", -10, 160),
    at("target_garbageman_all", "T1", -912.4, 140, 0.4)])


# ---- "hotdog_mission": the seller at his stand on the promenade by the water.
def promenade():
    out = waterfront(pier=False)
    out += [rect(-900, 100, 1800, 400, "#c8b890"), rect(-900, 96, 1800, 8, "#8a7a5a")]
    for rx in range(-880, 900, 80):
        out += [rect(rx, 40, 6, 60, "#5a5a5a")]
    out += [rect(-900, 40, 1800, 6, "#5a5a5a"), rect(-900, 66, 1800, 4, "#5a5a5a")]
    out += lamp(-380, 100) + lamp(380, 100)
    return out


SYMBOLS.append({"name": "dealer0_hotdogStand", "placements": [
    # The cart in front of the seller: its counter, umbrella pole and wheels.
    rect(-70, -60, 140, 60, "#e8e8e8"), rect(-70, -66, 140, 10, "#c04040"), rect(-70, -20, 140, 8, "#c04040"),
    rrect(-50, -78, 60, 14, 6, "#c87a3a"), rect(-46, -80, 52, 6, "#e04030"),
    rect(62, -200, 4, 140, "#5a5a5a"), poly([(-20, -200), (150, -200), (64, -240)], "#f0c020"),
    ell(-56, -12, 24, 24, "#2a2a2a"), ell(32, -12, 24, 24, "#2a2a2a")]})
scene("hotdog_mission", promenade(), [
    at("target_hotdog_all", "T1", 30, 148, 0.25),
    at("dealer0_hotdogStand", "stand", 30, 158, 0.5)])


# ---- "juggler_mission": a street performer on a little square, his audience standing around.
def square():
    out = sky("day", -100) + city_blocks(-100, seed=1, low=200, high=400)
    out += [rect(-900, -100, 1800, 600, "#c0b4a0")]
    for row in range(0, 6):
        y = -100 + row * 50 + row * row * 6
        out.append(rect(-900, y, 1800, 2, "#a89c88"))
    out += tree(-700, 120, 0.9) + lamp(620, 140) + [rect(-360, 150, 130, 10, "#6a4a2e"), rect(-350, 160, 8, 20, "#3a2a1e"),
                                                     rect(-246, 160, 8, 20, "#3a2a1e")]
    # The juggler's open case for coins.
    out += [rect(-330, 150, 50, 14, "#2a1a12"), rect(-326, 146, 42, 6, "#a03030")]
    return out


scene("juggler_mission", square())


# ---- "bbq_mission": a back garden: the fence, the lawn, the grill between the chef and his friend.
def garden():
    out = sky("day", -40) + sun(600, -380) + [rect(-900, -160, 1800, 120, "#b8a890")]
    out += city_blocks(-40, seed=4, low=120, high=200)
    out += grass(-40) + fence(-120, 20)
    out += tree(-640, 20, 1.3) + [rect(-300, 120, 120, 10, "#6a4a2e"), rect(-290, 130, 8, 40, "#6a4a2e"),
                                  rect(-198, 130, 8, 40, "#6a4a2e"), ell(-270, 100, 40, 24, "#f4f4f4")]
    out += [rect(220, 150, 100, 12, "#6a6a70"), rect(228, 162, 6, 30, "#4a4a50"), rect(306, 162, 6, 30, "#4a4a50")]
    return out


scene("bbq_mission", garden(), [at("target_barbecue", "bbq", 85, 170, 0.4)])


# ---- "wreckingBall_mission": a building site: a crane's load of steel hangs low beside the surveyor.
def building_site():
    out = sky("day", -80) + city_blocks(-80, seed=6, low=160, high=300)
    out += [rect(-900, -80, 1800, 580, "#a08a6a")]
    # A half-built frame and the crane over the site.
    for bx in (-620, -460, -300):
        out.append(rect(bx, -340, 14, 300, "#7a7a80"))
    for by in (-340, -240, -140):
        out.append(rect(-620, by, 334, 12, "#7a7a80"))
    out += [rect(520, -460, 24, 480, "#e0b020"), rect(-200, -460, 800, 18, "#e0b020"), rect(540, -500, 60, 40, "#5a5a60")]
    for jx in range(-200, 600, 40):
        out.append(poly([(jx, -442), (jx + 20, -460), (jx + 40, -442)], "#c09010"))
    # The hoist line from the jib to the load: a pallet of steel plates at the surveyor's side.
    out += [rect(-42, -442, 3, 500, "#2a2a2a"), poly([(-56, 58), (-41, 40), (-26, 58)], "#2a2a2a"),
            rect(-60, 58, 38, 8, "#6a4a2e"), rect(-58, 66, 34, 24, "#5a6a7a"), rect(-58, 76, 34, 2, "#3a4a5a")]
    out += [rect(300, 100, 220, 60, "#c8c0b0"), rect(-500, 140, 160, 40, "#7a5a3a"), poly([(-700, 160), (-600, 80), (-500, 160)], "#8a7a5a")]
    out += [poly([(200, 170), (212, 140), (224, 170)], "#f05a20"), poly([(260, 170), (272, 140), (284, 170)], "#f05a20")]
    return out


scene("wreckingBall_mission", building_site(), [at("target_surveyor_all", "T1", -60, 130, 0.35)])


# ---- "movieset_mission": a western street built on a lot, lights and a camera turned on the actor.
def movie_set():
    out = sky("dusk", -160) + [rect(-900, -160, 1800, 660, "#c8a070")]
    # Saloon fronts, propped up from behind.
    for fx, w, c in ((-800, 300, "#8a5a3a"), (-480, 360, "#a06a40"), (-100, 300, "#7a4a2e"), (220, 320, "#9a6a3e")):
        out += [rect(fx, -420, w, 300, c), rect(fx, -420, w, 14, "#4a2e1e"), rect(fx + 30, -330, w - 60, 70, "#3a2418"),
                rect(fx + w / 2 - 40, -220, 80, 100, "#3a2418")]
    out += [rect(-900, -120, 1800, 10, "#6a4a2e")]
    # A spotlight on a stand, the camera on its tripod, cables on the ground.
    out += [rect(560, -200, 8, 320, "#2a2a2a"), poly([(520, -260), (600, -260), (620, -200), (500, -200)], "#2a2a2a"),
            ell(530, -250, 60, 40, "#fff2b0"), rect(380, 40, 100, 60, "#2a2a2a"), rect(470, 54, 40, 30, "#3a3a3a"),
            poly([(420, 100), (380, 200), (390, 200), (430, 100)], "#2a2a2a"), poly([(440, 100), (480, 200), (490, 200), (450, 100)], "#2a2a2a")]
    out += [poly([(-900, 180), (-300, 150), (200, 190), (900, 160), (900, 166), (200, 196), (-300, 156), (-900, 186)], "#1a1a1a")]
    return out


scene("movieset_mission", movie_set())
