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
