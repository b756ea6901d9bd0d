# The backdrops, props and people placed on the mission holder's frames for dealer 0's last eleven scenes.
# SYMBOLS go to the dealer's clip file (scripts/gen-clips); FRAMES, as (label, placements), become
# labelled frames of mission_holder (scripts/draw-scene-art). Each frame's backdrop is its first child.
import math

from scene_art.kit import *  # noqa: F401,F403

SYMBOLS = []
FRAMES = []


def later_scene(label, shapes, placements=()):
    """The backdrop at child index 0, the people and props the scene's drawing places, the foreground strip."""
    name = "dealer0_" + label.replace("_mission", "").replace("\u00e9", "e") + "_backdrop"
    SYMBOLS.append(backdrop(name, shapes))
    FRAMES.append((label, [place(name, "backdrop")] + list(placements) + [at("FG_line", "FG_line", 0, 460)]))


def polyline(points, line, width=2, **kw):
    return shape("polyline", points=[[round(a, 2), round(b, 2)] for a, b in points], line=line, lineWidth=width, **kw)


def bulbs(x0, x1, y, sag, colours=("#ffe070", "#ff7050", "#70d0ff", "#90ff70"), step=40):
    """A string of coloured bulbs sagging between two posts."""
    pts = []
    out = []
    n = max(1, int((x1 - x0) // step))
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 4 * t * (1 - t)
        pts.append((x, yy))
    out.append(polyline(pts, "#2a2a2a", 2))
    for i, (x, yy) in enumerate(pts):
        out.append(ell(x - 5, yy, 10, 12, colours[i % len(colours)]))
    return out


def table(x, top, w, cloth="#f4efe4", leg="#3a2a20"):
    """A small round table seen from the side: its top at y = top, standing on top + 26."""
    return [rect(x - 2, top + 4, 4, 22, leg), rect(x - w / 4, top + 24, w / 2, 3, leg),
            ell(x - w / 2, top - 3, w, 8, cloth), rect(x - w / 2, top, w, 8, cloth)]


def umbrella(x, ground, colours=("#2e6a4a", "#f0e6d0")):
    out = [rect(x - 2, ground - 150, 4, 150, "#5a4a3a")]
    for i in range(6):
        a, b = x - 90 + i * 30, x - 90 + (i + 1) * 30
        out.append(poly([(x, ground - 190), (a, ground - 140), (b, ground - 140)], colours[i % 2]))
    return out


def windows_grid(x0, y0, cols, rows, w, h, dx, dy, lit_every=3, lit="#f2d77a", dark="#2c3a4c"):
    out = []
    for r in range(rows):
        for c in range(cols):
            fill = lit if (r * 5 + c * 3) % lit_every == 0 else dark
            out.append(rect(x0 + c * dx, y0 + r * dy, w, h, fill))
    return out


# ---- "metalConcert_mission": a band on an open-air stage at night, pyro along the back of the deck,
# the crowd's heads and horns in front.
def concert_stage():
    out = sky("night", -140) + city_blocks(-140, seed=4, low=80, high=220, night=True)
    out += [rect(-900, -140, 1800, 640, "#121218")]
    # The truss: two towers and the roof beam with its lamps, the beams of light crossing the stage.
    for tx in (-440, 420):
        out += [rect(tx, -380, 20, 440, "#5a5a62")]
        for y in range(-370, 60, 40):
            out.append(polyline([(tx, y), (tx + 20, y + 40)], "#3a3a42", 2))
    # The backdrop curtain with the band's lightning emblem, the amplifiers and the speaker stacks.
    out += [rect(-440, -400, 880, 22, "#5a5a62"), rect(-420, -378, 840, 438, "#18141e")]
    for lx, tint in ((-330, "#ff3a3a"), (-170, "#ffffff"), (0, "#3a8aff"), (170, "#ffffff"), (330, "#ff3a3a")):
        out.append(poly([(lx - 8, -378), (lx + 8, -378), (lx + 90, 60), (lx - 90, 60)], tint, fillAlpha=0.12))
        out += [rect(lx - 12, -378, 24, 16, "#2a2a2a"), ell(lx - 8, -366, 16, 10, tint)]
    out.append(poly([(-30, -330), (40, -330), (0, -250), (50, -250), (-40, -140), (-10, -230), (-50, -230)],
                    "#8a1a1a", line="#c83a2a", lineWidth=3))
    for sx in (-400, 300):
        for row in range(3):
            y = -120 + row * 60
            out += [rect(sx, y, 100, 58, "#1e1e22", line="#44444a", lineWidth=2), ell(sx + 20, y + 8, 42, 42, "#2e2e34"),
                    ell(sx + 32, y + 20, 18, 18, "#0e0e10"), ell(sx + 70, y + 14, 20, 20, "#2e2e34")]
    out += [rect(-200, 10, 70, 50, "#1e1e22", line="#5a5a62", lineWidth=2), rect(-192, 16, 54, 6, "#8a8a92")]
    # The drum riser, the deck and its front.
    out += [rect(80, 48, 120, 12, "#2e2a30"), rect(-470, 60, 940, 12, "#3e3640"), rect(-470, 72, 940, 96, "#221e24")]
    for px in range(-460, 470, 80):
        out.append(rect(px, 72, 3, 96, "#161418"))
    # The crowd: heads and shoulders in rows, a few hands up with horns.
    for row, (y, shade) in enumerate(((170, "#26222a"), (215, "#1e1a22"), (262, "#16141a"))):
        for i, hx in enumerate(range(-880 + row * 23, 900, 46)):
            h = y + ((i * 7 + row * 3) % 5) * 3
            out += [rrect(hx - 20, h + 14, 40, 60, 14, shade), ell(hx - 12, h - 8, 24, 26, shade)]
            if (i + row) % 6 == 0:
                out += [rect(hx + 12, h - 52, 7, 50, shade), rect(hx + 10, h - 62, 4, 12, shade),
                        rect(hx + 18, h - 62, 4, 12, shade)]
    out += [rect(-900, 320, 1800, 180, "#0e0c10")]
    return out


later_scene("metalConcert_mission", concert_stage(), [
    at("target_stagefire", "flames", 0, 58, 0.65),
    at("target_bandDrummer_all", "T2", 140, 50, 0.35),
    at("target_bandGuitarist_all", "T1", -140, 60, 0.35),
    at("target_bandBass_all", "T3", 0, 60, 0.35),
    at("target_flamepillar_explode", "flames2", 0, 40, 0.5)])


# ---- "café_mission": a café's terrace on a sunny side street, its awning, tables and umbrellas.
def cafe_terrace():
    out = sky("day", -180) + sun(620, -380) + city_blocks(-180, seed=3, low=120, high=300)
    out += [rect(-900, -180, 1800, 190, "#b4aa9a")]
    # The café: a cream front with big windows, a door, a striped awning and a cup on its sign.
    out += [rect(-820, -420, 1000, 430, "#e8dcc0"), rect(-830, -430, 1020, 16, "#9a8a6a")]
    for wx in (-780, -520, -60):
        out += [rect(wx - 6, -236, 192, 216, "#5a4030"), rect(wx, -230, 180, 204, "#9ac4dc"),
                poly([(wx, -230), (wx + 70, -230), (wx, -140)], "#c4e0ee"), rect(wx + 87, -230, 6, 204, "#5a4030")]
    out += [rect(-300, -250, 120, 256, "#5a4030"), rect(-290, -240, 100, 246, "#7a5a40"), ell(-212, -120, 10, 10, "#e0c060")]
    for i in range(12):
        x = -830 + i * 85
        out.append(poly([(x, -290), (x + 85, -290), (x + 90, -244), (x + 5, -244)], "#b03a30" if i % 2 else "#f4ecd8"))
    out += [rrect(-660, -390, 180, 80, 10, "#3a2a20"), ell(-610, -372, 60, 44, "#f4efe4"), rect(-596, -376, 32, 8, "#7a4a2a"),
            polyline([(-560, -362), (-546, -350), (-560, -338)], "#f4efe4", 4)]
    # The next shop along, a plant box, the terrace's tables and umbrellas.
    out += [rect(180, -360, 560, 370, "#a8b4be"), rect(220, -300, 200, 170, "#5a6a7a"), rect(480, -300, 200, 170, "#5a6a7a"),
            rect(300, -90, 110, 96, "#3a4a5a")]
    out += pavement(6, 200) + road(200)
    out += umbrella(-120, 96) + table(-120, 70, 70) + umbrella(480, 110, ("#b03a30", "#f4ecd8")) + table(480, 84, 70)
    out += [rect(-40, 40, 30, 6, "#3a2a20"), rect(-38, 46, 4, 40, "#3a2a20"), rect(-16, 46, 4, 40, "#3a2a20"),
            rect(-40, 10, 4, 36, "#3a2a20")]
    out += [rect(600, 0, 140, 40, "#6a4a2e")] + [ell(600 + i * 28, -24, 30, 30, "#4f8c3e") for i in range(5)]
    out += lamp(-850, 200) + lamp(820, 200)
    return out


later_scene("caf\u00e9_mission", cafe_terrace())


# ---- "restaurant_mission": a restaurant's lit terrace at dusk under a pergola of bulbs; couples at
# three tables, a man leaning on the corner.
def restaurant_terrace():
    out = sky("dusk", -160) + city_blocks(-160, seed=6, low=100, high=260, night=True)
    out += [rect(-900, -160, 1800, 260, "#4a3a42")]
    # The restaurant's front: warm windows, the door, the pergola's posts and its string of bulbs.
    out += [rect(-760, -300, 1160, 400, "#7a4a36"), rect(-770, -310, 1180, 14, "#3a2418")]
    for wx in range(-720, 380, 220):
        out += [rect(wx - 5, -235, 160, 190, "#3a2418"), rect(wx, -230, 150, 180, "#f2c46a"),
                rect(wx + 72, -230, 6, 180, "#3a2418"), rect(wx, -150, 150, 5, "#3a2418")]
    out += [rect(-760, 40, 1160, 60, "#5a3426")]
    for px in (-740, -380, -20, 340):
        out.append(rect(px, -150, 10, 250, "#4a2e1e"))
    out += [rect(-750, -156, 1110, 10, "#4a2e1e")]
    out += bulbs(-740, -380, -146, 30) + bulbs(-380, -20, -146, 30) + bulbs(-20, 340, -146, 30)
    # The corner pillar the man leans on, and the street side.
    out += [rect(400, -320, 90, 470, "#8a5a44"), rect(396, -330, 98, 14, "#3a2418")]
    out += [rect(490, -260, 410, 400, "#5a4a52")] + windows_grid(520, -230, 3, 3, 70, 60, 120, 100)
    # The deck, the tables with their candles, the street in front.
    out += [rect(-900, 100, 1800, 40, "#8a6244")]
    for bx in range(-900, 900, 56):
        out.append(rect(bx, 100, 2, 40, "#6a4a34"))
    for tx in (-38, 127, 276):
        out += table(tx, 80, 34) + [ell(tx - 2, 70, 4, 8, "#ffe070"), rect(tx - 2, 74, 4, 6, "#f4efe4")]
    out += pavement(140, 220) + road(220)
    out += lamp(-560, 220, lit=True) + lamp(640, 220, lit=True)
    return out


later_scene("restaurant_mission", restaurant_terrace())


# ---- "billboard_mission": a rooftop billboard over the city; the boy sprays over the advert from its catwalk.
def billboard_roof():
    out = sky("day", 200) + sun(-640, -380, 36) + city_blocks(240, seed=1, low=240, high=520)
    # The roof it stands on.
    out += [rect(-900, 240, 1800, 260, "#7a7a80"), rect(-900, 232, 1800, 10, "#5a5a60")]
    for vx in (-640, 560):
        out += [rect(vx, 170, 110, 70, "#9aa0a6"), rect(vx + 10, 180, 90, 40, "#7a8088"),
                ell(vx + 30, 186, 50, 28, "#5a6068")]
    # The billboard: legs, the panel with its half-sprayed advert, the catwalk and its lamps.
    for lx in (-280, -60, 160, 270):
        out += [rect(lx, -40, 12, 280, "#4a4a50")]
    out += [polyline([(-280, 0), (-60, 200)], "#4a4a50", 6), polyline([(160, 200), (270, 0)], "#4a4a50", 6)]
    out += [rect(-340, -250, 680, 206, "#3a3a40"), rect(-330, -240, 660, 190, "#f0e6c8")]
    out += [rect(-330, -240, 660, 60, "#4a9ad8"), ell(160, -230, 110, 110, "#f8d040"),
            rrect(-250, -215, 70, 150, 20, "#3a8a3a"), rect(-236, -240, 42, 40, "#3a8a3a"), rect(-230, -250, 30, 14, "#c03030"),
            rect(-250, -150, 70, 30, "#f4f4f4"), rect(-140, -150, 220, 16, "#c03030"), rect(-140, -120, 160, 12, "#c03030")]
    # His work so far: loops and drips of red and black over the advert.
    out += [polyline([(-120, -200), (-90, -230), (-60, -190), (-30, -225), (0, -185)], "#d02020", 8),
            polyline([(-110, -160), (-70, -175), (-40, -150), (-10, -170)], "#1a1a1a", 7),
            rect(-92, -190, 4, 24, "#d02020"), rect(-34, -185, 4, 30, "#d02020")]
    out += [rect(-360, -44, 720, 8, "#5a5a62"), rect(-360, -86, 720, 4, "#5a5a62")]
    for px in range(-360, 361, 60):
        out.append(rect(px, -86, 3, 44, "#5a5a62"))
    for lx in (-240, 0, 240):
        out += [rect(lx, -290, 4, 44, "#3a3a40"), rect(lx - 14, -296, 32, 10, "#3a3a40")]
    return out


later_scene("billboard_mission", billboard_roof(), [
    at("target_thugspraypaint_all", "T1", -50, -40, 0.3)])


# ---- "swimjump_mission": an outdoor pool with its diving tower; the diver on the top board, the
# judges at their table on the near deck.
def pool():
    out = sky("day", -120) + sun(560, -400, 44) + tree(-760, -60, 0.9) + tree(780, -60, 1.1) + tree(-520, -70, 0.7)
    out += [rect(-900, -120, 1800, 60, "#5e8c3a"), rect(-900, -62, 1800, 40, "#e4dccc")]
    # The water between its far and near edges, the lane ropes, the ladder on the near side.
    out += [rect(-900, -24, 1800, 176, "#e8e0d0"), rect(-720, -24, 1440, 8, "#c8c0b0"),
            rect(-720, -16, 1440, 156, "#3f8ac8")]
    for gy, gx in ((10, -600), (40, -200), (70, 200), (100, 520), (30, 400), (120, -420)):
        out.append(rect(gx, gy, 60, 4, "#8ec0e4"))
    for ly in (24, 64, 104):
        out += [rect(-720, ly, 1440, 3, "#f4f4f4")] + [ell(x, ly - 3, 10, 9, "#d03030") for x in range(-710, 720, 40)]
    out += [rect(-720, 140, 1440, 10, "#c8c0b0"), rect(-900, 150, 1800, 350, "#e8e0d0")]
    for tx in range(-900, 900, 60):
        out.append(rect(tx, 150, 2, 350, "#d4ccbc"))
    # The tower: legs on the far deck, the ladder, the top board over the water.
    out += [rect(-300, -120, 10, 100, "#d8d8dc"), rect(-214, -120, 10, 100, "#d8d8dc"),
            rect(-310, -124, 130, 8, "#f4f4f4"), rect(-190, -124, 40, 6, "#3a8ac8")]
    for ry in range(-110, -20, 14):
        out.append(rect(-300, ry, 96, 3, "#b8b8bc"))
    # The judges' table with its skirt, a scoreboard on a post.
    out += [rect(180, 148, 130, 8, "#f4f4f4"), rect(184, 156, 122, 20, "#3a6ab0")]
    out += [rect(420, 40, 6, 136, "#5a5a5a"), rect(380, 10, 90, 44, "#2a2a2a")] + [
        rect(388 + i * 26, 20, 20, 24, "#f0d040") for i in range(3)]
    out += [rect(-20, 168, 90, 8, "#c86a3a"), rect(-14, 176, 4, 8, "#7a4a2a"), rect(60, 176, 4, 8, "#7a4a2a")]
    return out


later_scene("swimjump_mission", pool(), [
    at("target_swimdiver_all", "T4", -250, -120, 0.2),
    at("target_divingjudge_all", "T1", 200, 175, 0.19),
    at("target_divingjudge_all", "T2", 240, 175, 0.19),
    at("target_divingjudge_all", "T3", 280, 175, 0.19)])


# ---- "motorGarage_mission": a motor garage's forecourt, a car up on the lift inside, two mechanics
# over their coffee by a customer's car.
def car(x, ground, w=220, body="#b03a30"):
    h = w * 0.3
    return [rrect(x, ground - h - 14, w, h, 12, body), poly([(x + w * 0.22, ground - h - 12), (x + w * 0.34, ground - h * 1.9),
                                                               (x + w * 0.72, ground - h * 1.9), (x + w * 0.84, ground - h - 12)], body),
            poly([(x + w * 0.3, ground - h - 12), (x + w * 0.38, ground - h * 1.75), (x + w * 0.52, ground - h * 1.75),
                  (x + w * 0.52, ground - h - 12)], "#9ac4dc"),
            poly([(x + w * 0.56, ground - h - 12), (x + w * 0.56, ground - h * 1.75), (x + w * 0.69, ground - h * 1.75),
                  (x + w * 0.78, ground - h - 12)], "#9ac4dc"),
            ell(x + w * 0.12, ground - 40, 40, 40, "#1e1e1e"), ell(x + w * 0.7, ground - 40, 40, 40, "#1e1e1e"),
            ell(x + w * 0.12 + 12, ground - 28, 16, 16, "#9a9a9a"), ell(x + w * 0.7 + 12, ground - 28, 16, 16, "#9a9a9a")]


def garage():
    out = sky("overcast", -120) + city_blocks(-120, seed=7, low=100, high=240)
    out += [rect(-900, -120, 1800, 240, "#7a7068"), rect(200, -260, 660, 380, "#8a9aa4")]
    out += windows_grid(240, -230, 4, 2, 90, 70, 150, 110)
    # The garage: block walls, a sign board with a wrench, the open door on a lit workshop.
    out += [rect(-760, -320, 960, 440, "#c8c0b0"), rect(-770, -330, 980, 16, "#5a5a60")]
    for by in range(-300, 120, 30):
        out.append(rect(-760, by, 960, 2, "#b0a898"))
    out += [rrect(-600, -300, 300, 70, 8, "#2a4a8a"), rect(-500, -276, 90, 14, "#e0e0e0"),
            ell(-524, -282, 28, 26, "#e0e0e0"), ell(-418, -282, 28, 26, "#e0e0e0")]
    out += [rect(-300, -200, 360, 320, "#3a3a40"), rect(-300, -210, 360, 16, "#8a8a90")]
    for sx in range(-296, 60, 20):
        out.append(rect(sx, -194, 2, 30, "#6a6a70"))
    out += [rect(-290, -150, 340, 6, "#f0f0d0", fillAlpha=0.8), rect(-260, -30, 8, 150, "#d0a020"),
            rect(20, -30, 8, 150, "#d0a020"), rect(-270, -34, 310, 8, "#d0a020")]
    out += car(-250, -30, 260, "#3a7a9a")
    out += [rect(-280, -140, 40, 80, "#4a4a50")] + [rect(-276, -136 + i * 14, 32, 4, "#8a8a90") for i in range(5)]
    # The forecourt: a stack of tyres, an oil drum, the customer's car, the street.
    out += [rect(-900, 120, 1800, 380, "#9a968e")]
    for sx in range(-900, 900, 90):
        out.append(rect(sx, 120, 2, 380, "#8a867e"))
    for i in range(4):
        out += [ell(-640, 40 + i * 22, 80, 30, "#1e1e1e"), ell(-620, 46 + i * 22, 40, 16, "#3a3a3a")]
    out += [rrect(-520, 60, 50, 80, 6, "#2a6a3a"), rect(-522, 80, 54, 6, "#1e4a2a")]
    out += car(440, 190, 260, "#b03a30")
    return out


later_scene("motorGarage_mission", garage())


# ---- "helipad_mission": a tower's roof at sundown, a helicopter on the pad, the stairwell hut.
def helipad_roof():
    out = sky("dusk", 60) + sun(-300, 20, 60, "#ffb070") + city_blocks(90, seed=5, low=60, high=200, night=True)
    out += [rect(-900, -10, 1800, 100, "#5a5a62"), rect(-900, 80, 1800, 12, "#3a3a40")]
    out += [rect(-900, 92, 1800, 408, "#4a5866")] + windows_grid(-880, 110, 15, 3, 70, 80, 120, 130)
    # The railing along the roof's edge.
    out += [rect(-900, 40, 1800, 4, "#9aa0a6")] + [rect(px, 40, 3, 40, "#9aa0a6") for px in range(-900, 900, 50)]
    # The pad: its ring and H, the helicopter parked on it.
    out += [ell(80, -6, 440, 44, "#6a6a72", line="#f0d040", lineWidth=4), rect(270, 2, 12, 26, "#f4f4f4"),
            rect(318, 2, 12, 26, "#f4f4f4"), rect(270, 10, 60, 8, "#f4f4f4")]
    out += [ell(200, -110, 200, 100, "#2a3a5a"), poly([(380, -80), (560, -70), (560, -58), (380, -40)], "#2a3a5a"),
            rect(540, -110, 14, 50, "#2a3a5a"), ell(214, -96, 80, 54, "#9ac4dc"), rect(150, -120, 420, 6, "#1e1e1e"),
            rect(294, -124, 12, 18, "#1e1e1e"), rect(210, -12, 170, 6, "#1e1e1e"), rect(240, -14, 6, 10, "#1e1e1e"),
            rect(340, -14, 6, 10, "#1e1e1e"), ell(530, -100, 40, 40, "#1e1e1e", fillAlpha=0.4)]
    # The stairwell hut, an air unit, the mast with its red light.
    out += [rect(-760, -150, 200, 156, "#7a7a82"), rect(-770, -160, 220, 14, "#5a5a62"), rect(-700, -100, 70, 106, "#3a3a40")]
    out += [rect(-480, -40, 120, 46, "#9aa0a6"), ell(-460, -34, 36, 34, "#6a7078"), ell(-410, -34, 36, 34, "#6a7078")]
    out += [rect(-592, -340, 6, 190, "#3a3a40"), ell(-598, -352, 18, 18, "#ff3030")]
    return out


later_scene("helipad_mission", helipad_roof())


# ---- "office2_mission": two floors of an office seen across the street; upstairs the staff over
# their coffee and phones, downstairs a man by the lobby's pillar.
def desk(x, floor):
    return [rect(x, floor - 30, 70, 6, "#b08a5a"), rect(x + 4, floor - 24, 4, 24, "#5a4a3a"),
            rect(x + 62, floor - 24, 4, 24, "#5a4a3a"), rect(x + 20, floor - 50, 30, 20, "#2a2a2e"),
            rect(x + 32, floor - 30, 6, 2, "#2a2a2e"), rect(x + 23, floor - 47, 24, 14, "#6ab0e0")]


def office_floors():
    out = [rect(-900, -500, 1800, 1000, "#7a8896")]
    # The floors above: glass bands between the slabs.
    for fy in (-460, -330, -200):
        out += [rect(-900, fy, 1800, 100, "#5a7a94"), rect(-900, fy + 100, 1800, 30, "#b8bcc0")]
        for i, wx in enumerate(range(-900, 900, 150)):
            out.append(poly([(wx + 10, fy), (wx + 60, fy), (wx + 10, fy + 60)], "#8ab0c8"))
    # Upstairs: the back wall with its windows, the desks, a coffee machine and a plant.
    out += [rect(-900, -70, 1800, 94, "#dcdcd4")]
    for wx in range(-860, 900, 240):
        out += [rect(wx, -60, 160, 56, "#a8cce4"), rect(wx + 78, -60, 4, 56, "#9a9a94")]
    out += desk(-420, 24) + desk(-200, 24) + desk(420, 24) + desk(620, 24)
    out += [rect(60, -10, 26, 34, "#3a3a40"), rect(64, -4, 18, 10, "#c03030"), rect(240, -20, 14, 44, "#d8e8f0"),
            rect(236, -30, 22, 12, "#6ab0e0")]
    out += [rect(-560, 4, 20, 20, "#8a5a3a"), ell(-570, -26, 40, 34, "#4f8c3e")]
    out += [rect(-900, 24, 1800, 36, "#b8bcc0"), rect(-900, 60, 1800, 60, "#5a7a94")]
    # Downstairs: the lobby, its reception desk and the pillar by the doors.
    out += [rect(-900, 120, 1800, 119, "#e4e0d8")]
    for wx in range(-860, 900, 240):
        out += [rect(wx, 132, 160, 70, "#a8cce4")]
    out += [rect(20, 190, 180, 49, "#5a4a3a"), rect(14, 184, 192, 8, "#8a6a4a"), rect(340, 120, 50, 119, "#9a9a94"),
            rect(420, 150, 150, 89, "#3a4a5a"), rect(492, 150, 4, 89, "#8a9aa4")]
    out += [rect(-900, 239, 1800, 24, "#b8bcc0"), rect(-900, 263, 1800, 20, "#8a867c")]
    out += pavement(283, 360) + road(360)
    return out


later_scene("office2_mission", office_floors())


# ---- "trainstation_mission": the platform of a city station under its roof, a train standing on
# the far track, the clock and the departures board overhead.
def station():
    out = [rect(-900, -500, 1800, 1000, "#4a4a52")]
    # The roof: its glazed arch, ribs and the columns holding it.
    out += [poly([(-900, -300), (-450, -470), (0, -500), (450, -470), (900, -300), (900, -280), (-900, -280)], "#9ab4c4")]
    for rx in range(-900, 901, 150):
        out.append(rect(rx, -480, 8, 200, "#3a3a42"))
    out += [rect(-900, -290, 1800, 14, "#3a3a42")]
    # The train on the far track: carriages with windows and doors.
    out += [rect(-900, -200, 1800, 16, "#2a2a30")]
    for cx in range(-900, 900, 420):
        out += [rrect(cx + 6, -184, 408, 170, 14, "#c8d0d4"), rect(cx + 6, -100, 408, 20, "#2a6ab0")]
        for wx in range(cx + 30, cx + 400, 80):
            out.append(rect(wx, -160, 54, 40, "#2c3a4c"))
        out += [rect(cx + 180, -150, 50, 130, "#a8b0b4"), rect(cx + 204, -150, 2, 130, "#5a5a60")]
    out += [rect(-900, -14, 1800, 30, "#2a2a30")] + [rect(x, -14, 20, 30, "#4a3a2a") for x in range(-900, 900, 60)]
    # The platform: its edge line, the columns, benches, the clock and the board.
    out += [rect(-900, 16, 1800, 10, "#d8d0b8"), rect(-900, 26, 1800, 6, "#f0d040"), rect(-900, 32, 1800, 190, "#a8a49c")]
    for px in (-560, -40, 480):
        out += [rect(px, -280, 24, 296, "#5a5a62"), rect(px - 8, 6, 40, 12, "#3a3a42")]
    out += [rect(-28, -270, 2, 40, "#2a2a2a"), ell(-62, -236, 70, 70, "#f4f4f4", line="#2a2a2a", lineWidth=4),
            rect(-28, -226, 2, 26, "#1a1a1a"), rect(-28, -202, 20, 2, "#1a1a1a")]
    out += [rect(150, -260, 240, 90, "#1a1a20")] + [rect(164, -248 + r * 20, 60 + (r * 37) % 100, 8, "#f0c030")
                                                     for r in range(4)]
    for bx in (-400, 280):
        out += [rect(bx, 50, 100, 8, "#6a4a2e"), rect(bx, 30, 100, 6, "#6a4a2e"), rect(bx + 8, 58, 6, 20, "#3a3a42"),
                rect(bx + 86, 58, 6, 20, "#3a3a42")]
    # The near track in front of the platform.
    out += [rect(-900, 222, 1800, 12, "#8a867c"), rect(-900, 234, 1800, 266, "#3a342e")]
    for sx in range(-900, 900, 50):
        out.append(rect(sx, 280, 30, 120, "#5a4a3a"))
    out += [rect(-900, 300, 1800, 8, "#9a9aa0"), rect(-900, 370, 1800, 8, "#9a9aa0")]
    return out


later_scene("trainstation_mission", station())


# ---- "tivoli_mission": a fairground's shooting stall at dusk, three cans on its shelf, the girl at
# one end of the counter and the shooter with his rifle at the other; the big wheel behind.
def fair():
    out = sky("dusk", 40) + city_blocks(40, seed=8, low=40, high=160, night=True)
    out += [rect(-900, 40, 1800, 90, "#5a4a38")]
    # The big wheel: its rim, spokes and gondolas on a stand.
    cx, cy, r = -560, -220, 220
    ring = [(cx + r * math.cos(a / 24 * 2 * math.pi), cy + r * math.sin(a / 24 * 2 * math.pi)) for a in range(25)]
    out += [poly([(cx - 10, cy), (cx + 10, cy), (cx + 140, 60), (cx + 110, 60)], "#6a5a7a"),
            poly([(cx - 10, cy), (cx + 10, cy), (cx - 110, 60), (cx - 140, 60)], "#6a5a7a"),
            polyline(ring, "#e8e0f0", 6)]
    for k in range(12):
        a = k / 12 * 2 * math.pi
        gx, gy = cx + r * math.cos(a), cy + r * math.sin(a)
        out += [polyline([(cx, cy), (gx, gy)], "#b8b0c8", 2), rrect(gx - 14, gy, 28, 22, 6, "#e05050" if k % 2 else "#f0d040")]
        out.append(ell(gx - 4, gy - 4, 8, 8, "#fff0a0"))
    out += [ell(cx - 16, cy - 16, 32, 32, "#e8e0f0")]
    # The next stalls along and the bulbs strung between them.
    out += [rect(360, -160, 300, 220, "#3a6a8a")] + [poly([(350 + i * 50, -160), (400 + i * 50, -160), (375 + i * 50, -210)],
                                                         "#f0e6d0" if i % 2 else "#3a8ac0") for i in range(7)]
    out += bulbs(-900, -280, -120, 60) + bulbs(280, 900, -240, 50)
    # The stall: striped roof, dark back wall, prizes hanging, the shelf for the cans, the counter.
    out += [rect(-280, -130, 560, 256, "#2a1a2a"), rect(-300, -134, 20, 260, "#e8e0d0"), rect(280, -134, 20, 260, "#e8e0d0")]
    for i in range(14):
        x = -300 + i * 43
        out.append(poly([(x, -220), (x + 43, -220), (x + 43, -134), (x, -134)], "#c8302e" if i % 2 == 0 else "#f4ecd8"))
    out += [poly([(-320, -220), (320, -220), (290, -250), (-290, -250)], "#a82826")]
    for i, px in enumerate(range(-240, 260, 60)):
        out += [rect(px, -130, 2, 30, "#d8d0b8"), ell(px - 14, -102, 30, 30, ("#f0a0c0", "#a0d0f0", "#f0d040")[i % 3]),
                ell(px - 12, -110, 10, 10, ("#f0a0c0", "#a0d0f0", "#f0d040")[i % 3]),
                ell(px + 4, -110, 10, 10, ("#f0a0c0", "#a0d0f0", "#f0d040")[i % 3])]
    out += [rect(-90, 70, 180, 10, "#8a5a2e"), rect(-80, 80, 6, 40, "#5a3a1e"), rect(74, 80, 6, 40, "#5a3a1e")]
    for tx in range(-270, 270, 90):
        out += [ell(tx + 30, -40, 30, 30, "#f4f4f4"), ell(tx + 37, -33, 16, 16, "#c8302e"), ell(tx + 42, -28, 6, 6, "#f4f4f4")]
    out += [rect(-300, 96, 600, 30, "#c8a060"), rect(-300, 92, 600, 6, "#8a5a2e")]
    out += [rect(-900, 126, 1800, 374, "#6a5a44")]
    for i, sx in enumerate(range(-880, 900, 70)):
        out.append(ell(sx, 150 + (i * 37) % 300, 14, 6, "#5a4a38"))
    return out


later_scene("tivoli_mission", fair(), [
    at("target_carnivalgirl_ALL", "T1", -150, 120, 0.3),
    at("target_carnivalshooter_ALL", "T2", 120, 125, 0.3),
    at("target_carnivalcan_all", "T3", -30, 70, 0.3),
    at("target_carnivalcan_all", "T4", 0, 70, 0.3),
    at("target_carnivalcan_all", "T5", 30, 70, 0.3)])


# ---- "graffiti_mission": a back street at night, a brick wall already covered in tags, a bin
# and a lamp; the vandals work along it.
def graffiti_wall():
    out = sky("night", -300) + city_blocks(-300, seed=9, low=60, high=180, night=True)
    out += [rect(-900, -300, 1800, 406, "#6a3a2e")]
    for r, by in enumerate(range(-300, 106, 24)):
        out.append(rect(-900, by, 1800, 2, "#4a2820"))
        for bx in range(-900 + (r % 2) * 26, 900, 52):
            out.append(rect(bx, by, 2, 24, "#4a2820"))
    out += [rect(-900, -310, 1800, 12, "#3a2018")]
    # Old pieces: bubble shapes outlined, a star, drips.
    for x, y, fill, edge in ((-640, -150, "#3ac0d0", "#1a1a1a"), (-470, -170, "#f0d040", "#c83a2a"),
                             (380, -160, "#9a4ad0", "#f4f4f4"), (560, -140, "#40c060", "#1a1a1a")):
        out += [ell(x, y, 150, 110, fill, line=edge, lineWidth=6), ell(x + 40, y + 30, 40, 40, edge)]
        out += [rect(x + 30, y + 104, 5, 30, fill), rect(x + 100, y + 100, 5, 40, fill)]
    out.append(poly([(-300, -200), (-280, -150), (-230, -150), (-270, -120), (-255, -70), (-300, -100), (-345, -70),
                     (-330, -120), (-370, -150), (-320, -150)], "#f4f4f4", line="#d02020", lineWidth=4))
    out += [polyline([(-80, -120), (-40, -170), (0, -110), (40, -160), (90, -100)], "#d02020", 10),
            polyline([(120, -140), (170, -180), (200, -120), (250, -170)], "#f4f4f4", 8)]
    # A steel door, a bin, a lamp, the pavement and the street.
    out += [rect(-150, -120, 100, 226, "#4a5058"), rect(-140, -110, 80, 206, "#5a6068"), ell(-72, -20, 10, 10, "#b8b8b8")]
    out += [rrect(620, 10, 160, 100, 8, "#2a5a3a"), rect(612, 0, 176, 14, "#1e4a2e")]
    out += pavement(106, 220) + road(220)
    out += lamp(-520, 220, lit=True) + lamp(760, 220, lit=True)
    return out


later_scene("graffiti_mission", graffiti_wall())
