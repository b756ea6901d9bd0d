# The backdrops and props of dealer 2's five scenes against armed men and of the first hostage scene.
# SYMBOLS go to dealer2.clips.json (scripts/gen-clips); FRAMES, as (label, placements), become labelled
# frames of mission_holder (scripts/draw-scene-art). Each frame's backdrop is its first child and the
# foreground strip FG_line its last; the people are placed by the scenes' rows, in front.
from scene_art.kit import *  # noqa: F401,F403

SYMBOLS = []
FRAMES = []

CONCRETE = "#8e8e88"
STEEL = "#5a6470"
RUST = "#8a4a2a"


def sandbags(x0, x1, top, rows=2, fill="#a89a70", seam="#7a6e4e"):
    """A low wall of sandbags from x0 to x1, its top at y = top."""
    out = []
    for row in range(rows):
        offset = 14 if row % 2 else 0
        for sx in range(int(x0) - offset, int(x1), 28):
            out.append(rrect(max(sx, x0), top + row * 12, min(28, x1 - max(sx, x0)), 13, 5, fill, line=seam, lineWidth=1))
    return out


def crate(x, bottom, size, fill="#8a6a3a"):
    return [rect(x, bottom - size, size, size, fill, line="#5a4220", lineWidth=2),
            poly([(x, bottom - size), (x + 4, bottom - size), (x + size, bottom - 4), (x + size, bottom)], "#6a5028")]


def barrel(x, bottom, fill="#3a6a8a"):
    return [rect(x, bottom - 26, 18, 26, fill), rect(x, bottom - 20, 18, 2, "#2a2a2a"), rect(x, bottom - 8, 18, 2, "#2a2a2a")]


def backdrop_symbol(name, placements):
    SYMBOLS.append(backdrop(name, placements))
    return name


def frame(label, bg, props=(), fg_y=300):
    FRAMES.append((label, [place(bg, "backdrop")] + list(props) +
                   [place("FG_line", "FG_line", x=0, y=fg_y)]))


# ---- The airfield: a runway at dusk, a hangar and a parked plane behind; the enemies behind crates
# and sandbags on the left, the allies behind a jeep and barrels on the right.
def plane(x, y, s=1.0, body="#d8dce0"):
    return [ell(x - 120 * s, y - 22 * s, 240 * s, 34 * s, body),
            poly([(x - 20 * s, y - 8 * s), (x + 30 * s, y - 8 * s), (x - 30 * s, y + 40 * s), (x - 70 * s, y + 40 * s)], "#b8bcc4"),
            poly([(x + 90 * s, y - 14 * s), (x + 118 * s, y - 60 * s), (x + 130 * s, y - 60 * s), (x + 118 * s, y - 10 * s)], "#b8bcc4"),
            rect(x - 90 * s, y - 14 * s, 120 * s, 6 * s, "#4a6a9a"),
            rect(x - 40 * s, y + 12 * s, 4 * s, 14 * s, "#2a2a2a"), ell(x - 46 * s, y + 24 * s, 14 * s, 14 * s, "#1a1a1a")]


airfield = (sky("dusk", horizon=40) + [rect(LEFT, 40, WIDTH, 460, "#6a7a4a")] +
            # The hangar, its doors open on a dark inside.
            [rect(-760, -130, 460, 170, "#7a8088"), poly([(-780, -130), (-530, -220), (-280, -130)], "#646a72"),
             rect(-700, -70, 340, 110, "#22262c"), rect(-700, -70, 340, 6, "#a0a6ae")] +
            [rect(520, -20, 6, 60, "#3a3a3a"), poly([(526, -20), (566, -12), (526, -4)], "#e07020")] +
            # The runway, its edge lights and centre stripes.
            [rect(LEFT, 60, WIDTH, 90, "#505258")] +
            [rect(sx, 102, 70, 6, "#e8e8d8") for sx in range(LEFT + 30, RIGHT, 150)] +
            [ell(sx, 56, 6, 6, "#ffd060") for sx in range(LEFT + 10, RIGHT, 90)] +
            plane(320, 20, 0.9) +
            # The enemies' cover.
            crate(-370, 104, 22) + crate(-350, 104, 18) + sandbags(-165, -80, 78) + crate(-200, 106, 20) +
            # The allies' cover.
            [rrect(120, 62, 90, 26, 6, "#4a5a3a"), rect(130, 50, 40, 14, "#3a4a2e"), ell(128, 80, 18, 18, "#1a1a1a"),
             ell(190, 80, 18, 18, "#1a1a1a")] + barrel(240, 110) + barrel(260, 112, "#8a3a2a") + sandbags(50, 100, 82, rows=1))
frame("airfield_mission", backdrop_symbol("dealer2_airfield", airfield), fg_y=180)

# ---- The guarded helipad: a rooftop at night over the city, the pad marked with its H, a helicopter
# on it, a stair house where T1 kneels above the roof.
def helicopter(x, y, s=1.0):
    return [ell(x - 70 * s, y - 50 * s, 120 * s, 60 * s, "#2e3a4a"), ell(x - 40 * s, y - 42 * s, 50 * s, 30 * s, "#9ab8d0"),
            rect(x + 40 * s, y - 30 * s, 120 * s, 12 * s, "#2e3a4a"), rect(x + 150 * s, y - 50 * s, 10 * s, 34 * s, "#2e3a4a"),
            rect(x - 150 * s, y - 58 * s, 300 * s, 5 * s, "#15181c"), rect(x - 14 * s, y - 58 * s, 8 * s, 10 * s, "#15181c"),
            rect(x - 60 * s, y + 8 * s, 110 * s, 5 * s, "#15181c"), rect(x - 40 * s, y - 2 * s, 4 * s, 12 * s, "#15181c"),
            rect(x + 30 * s, y - 2 * s, 4 * s, 12 * s, "#15181c")]


heli = (sky("night", horizon=-60) + city_blocks(-60, seed=4, night=True, low=120, high=330) +
        [rect(LEFT, -60, WIDTH, 560, "#4a4a50"), rect(LEFT, -60, WIDTH, 10, "#6a6a72")] +
        # The stair house with T1 on its top.
        [rect(-420, -51, 170, 120, "#5e5e66"), rect(-420, -56, 170, 8, "#7a7a82"), rect(-360, 10, 40, 59, "#2a2a30")] +
        # An upper deck for T2's patrol.
        [rect(40, 45, 180, 110, "#56565e"), rect(40, 40, 180, 8, "#7a7a82")] +
        # The pad.
        [ell(-230, 150, 460, 90, "#3a3a40", line="#e8e020", lineWidth=6),
         rect(-40, 170, 12, 50, "#f0f0f0"), rect(20, 170, 12, 50, "#f0f0f0"), rect(-28, 190, 48, 10, "#f0f0f0")] +
        helicopter(60, 150, 0.9) +
        [rect(sx, 90, 4, 40, "#8a8a92") for sx in range(-880, 900, 60)] + [rect(LEFT, 90, WIDTH, 4, "#8a8a92")])
frame("guardHeli_mission", backdrop_symbol("dealer2_guardHeli", heli), fg_y=240)

# ---- The silo yard: three grain silos joined high up by a catwalk, a conveyor, the cartel by the
# left silo and the player's people by the right one.
def silo(x, top, w, bottom, fill="#b0b4b8"):
    out = [rect(x, top, w, bottom - top, fill), ell(x, top - w * 0.25, w, w * 0.5, "#c4c8cc")]
    for ry in range(int(top) + 40, int(bottom), 60):
        out.append(rect(x, ry, w, 3, "#8a8e92"))
    return out


silos = (sky("overcast", horizon=-20) + [rect(LEFT, -20, WIDTH, 520, "#7a7466")] +
         silo(-760, -360, 180, 0) + silo(-220, -400, 200, -10) + silo(380, -380, 190, 40) +
         # The catwalk between them, railing and trusses.
         [rect(-580, -300, 1000, 10, STEEL), rect(-580, -330, 1000, 3, STEEL)] +
         [rect(sx, -330, 3, 30, STEEL) for sx in range(-580, 420, 40)] +
         [poly([(-20, -300), (-10, -300), (380, -200), (380, -190)], STEEL),
          poly([(-580, -300), (-570, -300), (-700, -200), (-710, -200)], STEEL)] +
         # The conveyor down to the yard.
         [poly([(-40, -200), (-20, -200), (200, 40), (180, 40)], "#6a5a4a")] +
         crate(-250, 0, 20) + barrel(-190, 2) + barrel(-172, 0, "#8a3a2a") + crate(420, 70, 26) + barrel(470, 40))
frame("indostrySilo_mission", backdrop_symbol("dealer2_silo", silos), fg_y=200)

# ---- The lighthouse: the tower on the rocks over the sea, a stone ledge at y -102 halfway up,
# rocks and a path along the shore where T4 patrols.
lighthouse = (sky("day", horizon=-40) + water(-40) +
              # The rocks, from the tower's foot down to the waterline.
              [poly([(-900, 60), (-700, -10), (-520, 0), (-300, -60), (-60, -40), (120, 20), (420, 110), (900, 130),
                     (900, 500), (-900, 500)], "#6a6258"),
               poly([(-600, 40), (-420, 30), (-360, 90), (-560, 110)], "#7a7268"),
               poly([(200, 140), (320, 130), (360, 180), (220, 190)], "#5a5248")] +
              # The tower, its white and red bands and the lamp room.
              [poly([(-330, -60), (-250, -420), (-190, -420), (-110, -60)], "#f0f0ea"),
               poly([(-300, -190), (-280, -280), (-160, -280), (-140, -190)], "#c83030"),
               rect(-262, -470, 84, 50, "#303840"), ell(-250, -462, 60, 34, "#ffe9a0"),
               poly([(-272, -470), (-220, -510), (-168, -470)], "#c83030")] +
              # The ledge: a stone shelf at y -102 on an outcrop of the rocks, with a railing.
              [poly([(-225, -92), (-35, -92), (-10, -40), (-250, -45)], "#7a7268"),
               rect(-210, -102, 170, 12, "#8a8278"), rect(-210, -130, 170, 3, "#3a3a3a")] +
              [rect(sx, -130, 3, 28, "#3a3a3a") for sx in range(-210, -40, 28)] +
              # The shore path.
              [rect(100, 128, 400, 10, "#9a8e7a")])
frame("lighthouse_mission", backdrop_symbol("dealer2_lighthouse", lighthouse), fg_y=260)

# ---- The shipyard: two cranes over a dry dock, a hull on the slip, an upper deck at y -65 where
# two guards cross, and the quay at y 234 with its workers.
def crane(x, base, h, jib, fill="#e0a020"):
    out = [rect(x - 8, base - h, 16, h, fill)]
    for ty in range(int(base - h), int(base), 30):
        out.append(poly([(x - 8, ty), (x + 8, ty + 30), (x + 6, ty + 30), (x - 8, ty + 2)], "#a07010"))
    # The jib reaches right for a positive length, left for a negative one; the counterweight behind.
    d = 1 if jib > 0 else -1
    tip = x + jib - d * 40
    out += [rect(min(x - d * 60, x + jib), base - h - 10, abs(jib) + 60, 10, fill),
            rect(x - d * 60 - (30 if d < 0 else 0), base - h - 4, 30, 24, "#505050"),
            rect(tip, base - h, 2, 160, "#2a2a2a"), rect(tip - 8, base - h + 160, 18, 12, "#2a2a2a")]
    return out


shipyard = (sky("overcast", horizon=0) + water(0, 120) + [rect(LEFT, 120, WIDTH, 380, "#6e6a62")] +
            crane(-560, 120, 460, 300) + crane(560, 120, 420, -260, "#d05030") +
            # The hull on the slip.
            [poly([(-420, 20), (520, 20), (460, 200), (-340, 200)], RUST),
             rect(-420, 10, 940, 14, "#3a3a40"), rect(-300, 110, 700, 4, "#c8c0a8")] +
            # The upper deck: a gantry at y -65 from x 0 to 400.
            [rect(-20, -65, 420, 10, STEEL), rect(-20, -95, 420, 3, STEEL)] +
            [rect(sx, -95, 3, 30, STEEL) for sx in range(-20, 400, 35)] +
            [rect(10, -55, 10, 175, STEEL), rect(370, -55, 10, 175, STEEL)] +
            # The quay.
            [rect(LEFT, 234, WIDTH, 8, "#4a4640")] + crate(-260, 234, 24) + barrel(420, 234) + barrel(440, 234, "#8a3a2a"))
frame("shipyard_mission", backdrop_symbol("dealer2_shipyard", shipyard), fg_y=300)

# ---- The first hostage scene: a street at night, a police car across the road with its lights on
# the roof; the captor and his hostage stand in front of it, behind the kerb in the foreground.
SYMBOLS.append({"name": "dealer2_police_car", "placements": [
    rrect(-150, -40, 300, 60, 14, "#f0f0f0"), poly([(-80, -40), (-50, -80), (60, -80), (90, -40)], "#f0f0f0"),
    poly([(-64, -44), (-44, -74), (0, -74), (0, -44)], "#3a4a60"), poly([(8, -44), (8, -74), (54, -74), (76, -44)], "#3a4a60"),
    rect(-150, -14, 300, 14, "#1a2a6a"), ell(-120, 6, 44, 44, "#151515"), ell(76, 6, 44, 44, "#151515"),
    ell(-108, 18, 20, 20, "#8a8a8a"), ell(88, 18, 20, 20, "#8a8a8a"), rect(130, -30, 20, 10, "#ffe9a0"),
    place("anim_policeLights", "lights", x=5, y=-84)]})
night_street = (sky("night", horizon=-60) + city_blocks(40, seed=7, night=True) + pavement(40, 90) + road(90) +
                lamp(-520, 90, lit=True) + lamp(420, 90, lit=True))
FRAMES.append(("hostage_mission1", [place(backdrop_symbol("dealer2_hostage_street", night_street), "backdrop"),
                                    place("dealer2_police_car", "policeCar", x=180, y=120, scaleX=0.8, scaleY=0.8),
                                    place("FG_line", "FG_line", x=0, y=200)]))
