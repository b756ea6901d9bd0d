# The backdrops, props and people placed on the mission holder's frames for dealer 1's scenes.
# SYMBOLS go to the dealer's clip file (scripts/gen-clips); FRAMES, as (label, placements), become
# labelled frames of mission_holder (scripts/draw-scene-art). Each frame's backdrop is its first child.
from scene_art.kit import *  # noqa: F401,F403

SYMBOLS = []
FRAMES = []

# The foreground strip every scene draws in front of its backdrop, along the bottom edge.
FG = place("FG_line", "FG_line", x=0, y=BOTTOM - 40)


def scene(label, shapes, *props):
    """A scene's backdrop symbol and its frame: the backdrop first, the named props, the strip in front."""
    name = "d1_" + label.replace("_mission", "") + "_backdrop"
    SYMBOLS.append(backdrop(name, shapes))
    FRAMES.append((label, [place(name, "backdrop")] + list(props) + [FG]))


# ---- Small pieces of dealer 1's places

def window_row(x0, x1, y, h=40, w=30, gap=20, lit_every=3, frame="#d8d0c0"):
    out = []
    for i, x in enumerate(range(int(x0), int(x1) - w, w + gap)):
        out.append(rect(x, y, w, h, "#f2d77a" if i % lit_every == 0 else "#2c3a4c", line=frame, lineWidth=2))
    return out


def flats(x, base, w, h, colour, floors=None, lit_every=3):
    """A block of flats with a window on every floor."""
    out = [rect(x, base - h, w, h, colour), rect(x, base - h - 8, w, 10, "#3a3a40")]
    floors = floors or int((h - 40) // 60)
    for f in range(floors):
        out += window_row(x + 16, x + w - 6, base - h + 24 + f * 60, lit_every=lit_every + f % 2)
    return out


def car(x, ground, colour, length=150):
    h = length * 0.3
    return [rrect(x, ground - h, length, h * 0.65, 8, colour),
            poly([(x + length * 0.2, ground - h), (x + length * 0.32, ground - h * 1.6),
                  (x + length * 0.7, ground - h * 1.6), (x + length * 0.82, ground - h)], colour),
            poly([(x + length * 0.27, ground - h), (x + length * 0.35, ground - h * 1.45),
                  (x + length * 0.66, ground - h * 1.45), (x + length * 0.74, ground - h)], "#9cc4de"),
            ell(x + length * 0.12, ground - h * 0.55, h * 0.55, h * 0.55, "#1a1a1a"),
            ell(x + length * 0.88 - h * 0.55, ground - h * 0.55, h * 0.55, h * 0.55, "#1a1a1a")]


def door(x, ground, w=70, h=130, colour="#5a3a24"):
    return [rect(x - 6, ground - h - 6, w + 12, h + 6, "#3a3a3a"), rect(x, ground - h, w, h, colour),
            ell(x + w - 16, ground - h / 2, 8, 8, "#d8c060"), rect(x - 20, ground - h - 40, w + 40, 14, "#7a2a2a")]


def bin_(x, ground, colour="#3a6a3a"):
    return [rect(x, ground - 70, 60, 70, colour), rect(x - 4, ground - 78, 68, 10, "#2a4a2a")]


def balcony(x, floor, w=110):
    out = [rect(x, floor - 4, w, 8, "#d0d0d0")]
    for bx in range(int(x), int(x + w) + 1, 11):
        out.append(rect(bx, floor - 36, 2, 34, "#e8e8e8"))
    out.append(rect(x, floor - 38, w, 4, "#e8e8e8"))
    return out


# ---- The props the scenes address by name

# The DJ's crowd: fans bobbing to the beat, 48 frames that loop; the eighth frame is the drop, with
# every arm up under a white strobe, so a crowd started there reads at once.
CROWD_FRAMES = 48
SYMBOLS.append({"name": "d1_crowd_fan", "placements": [
    rrect(-16, -60, 32, 60, 8, "#2a2a3a"), ell(-13, -88, 26, 26, "#e0b48c")]})
SYMBOLS.append({"name": "d1_crowd_arms", "placements": [
    rect(-22, -58, 6, 44, "#2a2a3a"), rect(16, -58, 6, 44, "#2a2a3a")]})
crowd = []
for i, fx in enumerate(range(-360, 361, 80)):
    base_y = 20 + (i % 2) * 14
    crowd.append({"symbol": "d1_crowd_fan", "keys": [{"frame": 1, "x": fx, "y": base_y},
                                                     {"frame": 12, "x": fx, "y": base_y - 10},
                                                     {"frame": 24, "x": fx, "y": base_y},
                                                     {"frame": 36, "x": fx, "y": base_y - 10},
                                                     {"frame": 48, "x": fx, "y": base_y}]})
    crowd.append({"symbol": "d1_crowd_arms", "from": 8, "to": 8, "keys": [{"x": fx, "y": base_y - 30}]})
crowd.append({"shape": {"kind": "rect", "x": -400, "y": -160, "width": 800, "height": 200, "fill": "#ffffff",
                        "fillAlpha": 0.35}, "from": 8, "to": 8})
SYMBOLS.append({"name": "d1_crowd", "frames": CROWD_FRAMES, "placements": crowd})

# The wind turbine: a tall tower, its hub straight above the repairman's ledge, three blades turning
# once per 150 frames, in front of a tower of a greyer white. The first blade, pointing up on frame
# 1, carries the box `turbine_wing_h`: it covers his head while it points within about 36 degrees
# of straight down, some 30 frames of every 150 (about frames 61 to 90).
TURBINE_HUB = (-55, -265)   # in the turbine's own units; placed at (40, -60) x 0.4
WING = 300
blade = [poly([(-12, 0), (12, 0), (6, -WING), (-6, -WING)], "#f0f0f0", line="#b8bcc0", lineWidth=2)]
SYMBOLS.append({"name": "d1_turbine_blade", "placements": blade})
hx, hy = TURBINE_HUB
turbine = [poly([(hx - 16, hy), (hx + 16, hy), (hx + 26, 1000), (hx - 26, 1000)], "#c4cad2"),
           rect(hx - 40, 20, 80, 8, "#8a8e92"), rect(hx - 40, 28, 4, 30, "#8a8e92"), rect(hx + 36, 28, 4, 30, "#8a8e92")]
for start in (0, 120, 240):
    turbine.append({"symbol": "d1_turbine_blade", "keys": [{"frame": 1, "x": hx, "y": hy, "rotation": start},
                                                          {"frame": 150, "x": hx, "y": hy, "rotation": start + 357.6}]})
turbine.append({"name": "turbine_wing_h", "shape": {"kind": "rect", "x": -10, "y": -WING, "width": 20, "height": WING,
                                                    "fill": "#ff0000", "fillAlpha": 0},
                "keys": [{"frame": 1, "x": hx, "y": hy, "rotation": 0},
                         {"frame": 150, "x": hx, "y": hy, "rotation": 357.6}]})
turbine += [rrect(hx - 40, hy - 22, 110, 44, 14, "#d8dadc"), ell(hx - 14, hy - 14, 28, 28, "#b0b4b8")]
SYMBOLS.append({"name": "d1_turbine", "frames": 150, "placements": turbine})

# ---- The eighteen scenes, in the dealer's mission order

scene("taichi_mission",
      sky("day", -230) + sun(520, -380) + city_blocks(-230, seed=1, low=90, high=220)
      + water(-230, -130) + grass(-130) + tree(-380, -110, 0.9) + tree(260, -90, 1.1) + tree(620, -60, 0.8)
      + [rect(-900, -136, 1800, 8, "#a89878")] + lamp(-560, -60) + lamp(120, 40))

scene("dj_mission",
      sky("night", -300) + city_blocks(-300, seed=4, low=120, high=200, night=True)
      + [rect(-900, -220, 1800, 720, "#1c1424"), rect(-620, -200, 1240, 150, "#0c1024")]
      + window_row(-600, 600, -190, h=120, w=100, gap=24, lit_every=2)
      + [rect(-900, 120, 1800, 380, "#2a2030"),
         rrect(-110, 46, 250, 70, 8, "#3a3a48"), rect(-110, 46, 250, 10, "#6a6a80"),
         ell(-80, 52, 40, 14, "#101010"), ell(80, 52, 40, 14, "#101010"), rect(-20, 60, 60, 30, "#40e0a0"),
         rect(-240, -40, 70, 160, "#101010"), ell(-230, -20, 50, 50, "#3a3a3a"), ell(-230, 50, 50, 50, "#3a3a3a"),
         rect(200, -40, 70, 160, "#101010"), ell(210, -20, 50, 50, "#3a3a3a"), ell(210, 50, 50, 50, "#3a3a3a")]
      + [poly([(lx - 8, -220), (lx + 8, -220), (lx + 90, 120), (lx - 90, 120)], c, fillAlpha=0.25)
         for lx, c in ((-420, "#e040e0"), (0, "#40c0ff"), (420, "#f0e040"))],
      at("d1_crowd", "crowd2", 14, 175, 0.45))

scene("circularSaw_mission",
      sky("day", 0) + city_blocks(0, seed=2, low=160, high=380)
      + [rect(-900, 100, 1800, 400, "#9a8262"), rect(-900, 96, 1800, 8, "#7a6448")]
      + [rect(-420, -220, 8, 320, "#c08030"), rect(-160, -220, 8, 320, "#c08030"),
         rect(-420, -220, 268, 8, "#c08030"), rect(-420, -60, 268, 8, "#c08030")]
      + [rect(-250, 40, 160, 20, "#8a6a40"), rect(-240, 60, 10, 44, "#555555"), rect(-110, 60, 10, 44, "#555555"),
         rect(360, 30, 200, 70, "#c8c0b0"), rect(360, 30, 200, 10, "#a09888"),
         poly([(600, 100), (700, 40), (800, 100)], "#b09a70")]
      + fence(10, 100, 600, 900, fill="#e08030"))

GOLF_TEE, GOLF_GREEN = (35, 10), (240, 10)
scene("golfCourse_mission",
      sky("day", -120) + sun(-560, -360) + city_blocks(-120, seed=6, low=60, high=160)
      + grass(-120, fill="#6a9a44") + tree(-420, -40, 0.8) + tree(480, -60, 0.7) + tree(-700, 0, 1.0)
      + [ell(150, -10, 220, 44, "#7cc05a"), ell(10, 2, 50, 14, "#8a7a5a"),
         rect(GOLF_GREEN[0] + 10, -60, 3, 70, "#f0f0f0"),
         poly([(GOLF_GREEN[0] + 13, -60), (GOLF_GREEN[0] + 43, -50), (GOLF_GREEN[0] + 13, -40)], "#e03030"),
         ell(GOLF_GREEN[0] + 6, 6, 12, 6, "#1a1a1a"), rect(GOLF_TEE[0] - 2, 4, 4, 6, "#f0f0f0")],
      # The ball's own flight spans 600 units: scaled and centred so it lands from the tee on the green.
      at("target_golfball", "golfBall_mc", (GOLF_TEE[0] + GOLF_GREEN[0]) / 2, GOLF_TEE[1] - 3,
         (GOLF_GREEN[0] - GOLF_TEE[0]) / 600))

scene("windTurbine_mission",
      sky("overcast", 60) + [poly([(-900, 60), (-500, -40), (-100, 30), (300, -60), (900, 40), (900, 500),
                                   (-900, 500)], "#6a8a54")]
      + city_blocks(120, seed=3, x0=400, x1=900, low=80, high=160)
      + grass(120, fill="#5e8c3a")
      + [poly([(-520, -40), (-512, -40), (-500, 120), (-532, 120)], "#d8dadc"),
         ell(-528, -48, 24, 16, "#c8cacc")],
      at("d1_turbine", "turbine_holder", 40, -60, 0.4))

scene("backdoorB_mission",
      sky("dusk", -260) + flats(-900, 38, 1800, 300, "#7a5048", floors=4, lit_every=4)
      + door(-420, 38) + door(280, 38, colour="#3a4a5a") + bin_(-160, 38) + bin_(-90, 38, "#5a5a6a")
      + [rect(-900, 38, 1800, 462, "#56565e"), rect(-900, 38, 1800, 6, "#3e3e44")]
      + [rect(60, -200, 10, 200, "#3a3a3a"), rect(40, -200, 50, 8, "#3a3a3a")])

scene("spydrone1_mission",
      sky("day", 60) + sun(600, -380) + city_blocks(60, seed=5, low=120, high=300)
      + [rect(-900, 60, 1800, 440, "#8a8a90"), rect(-900, 150, 1800, 350, "#b0aca4"),
         rect(-900, 146, 1800, 6, "#6a6a70"), rect(200, 150, 240, 14, "#2a8ac0"), rect(190, 100, 8, 50, "#5a5a5a"),
         poly([(150, 100), (240, 100), (195, 70)], "#e04030")]
      + [rect(-900, 160 + i * 60, 1800, 2, "#9a968e") for i in range(6)])

scene("lawnmowing_mission",
      sky("day", -60) + sun(-600, -380) + city_blocks(-60, seed=7, low=120, high=260)
      + fence(-110, -40, fill="#e8e8e8") + grass(-40, fill="#5e9a3a")
      + [rect(-900, 20 + i * 70, 1800, 26, "#68a844") for i in range(7)]
      + tree(-720, 40, 0.9) + tree(760, 60, 1.0)
      + [rect(-900, 150, 1800, 28, "#b8b4aa")])

scene("balcony_mission",
      sky("day", -300) + city_blocks(-300, seed=8, low=60, high=120)
      + flats(-900, 500, 1800, 800, "#b08a6a", floors=12, lit_every=4)
      + balcony(-330, -1) + balcony(-30, -1) + balcony(270, -1)
      + balcony(-330, -181) + balcony(-30, -181) + balcony(270, -181)
      + balcony(-330, 179) + balcony(-30, 179) + balcony(270, 179))

scene("tightrope_mission",
      sky("day", 200) + city_blocks(200, seed=0, low=120, high=260)
      + flats(-620, 500, 200, 560, "#6f7480", floors=8) + flats(470, 500, 180, 582, "#8c5a48", floors=8)
      + [poly([(-420, -62), (43, -43), (470, -84), (470, -80), (43, -39), (-420, -58)], "#202020")])

scene("morningGlory_mission",
      sky("dusk", -200) + flats(-900, -20, 700, 300, "#8a8070") + flats(-200, -20, 600, 260, "#6a6a78")
      + flats(400, -20, 500, 320, "#9a6a50")
      + [rect(-900, -20, 1800, 520, "#c8bca8")]
      + [rect(-900 + i * 120, -20, 2, 520, "#b0a490") for i in range(16)]
      + tree(-500, 20, 0.6) + tree(300, 30, 0.7) + [ell(120, 100, 160, 40, "#6a9ac0")])

scene("gamerStreaming_mission",
      sky("night", -300) + flats(-900, 220, 1800, 500, "#5d6b5a", floors=6, lit_every=5)
      + [rect(90, -180, 190, 100, "#1a1430", line="#e8e2d0", lineWidth=4),
         rect(110, -130, 60, 34, "#40e0a0"), rect(190, -130, 60, 34, "#e040e0"), rect(100, -96, 170, 8, "#3a3a48"),
         rect(380, -60, 100, 60, "#f2d77a", line="#e8e2d0", lineWidth=4)]
      + pavement(110, 220) + road(220))

scene("spydrone2_mission",
      sky("day", -120) + sun(560, -380) + water(-120, 60)
      + [rect(-900, 60, 1800, 440, "#d8c8a8"), rect(-900, 56, 1800, 8, "#a89878")]
      + [rect(-900, 100 + i * 50, 1800, 2, "#c0b090") for i in range(8)]
      + [rect(200, 150, 240, 14, "#e04030"), rect(440, 40, 8, 120, "#5a5a5a"),
         poly([(380, 40), (510, 40), (444, 0)], "#30a0f0"), rect(-600, 120, 160, 60, "#8ac0e0")])

scene("junkyard_mission",
      sky("overcast", 0) + city_blocks(0, seed=4, low=80, high=200)
      + [rect(-900, 60, 1800, 440, "#7a6a58")] + fence(-80, 0, fill="#8a8a8a")
      + car(-600, 40, "#8a3a2a") + car(-560, 0, "#3a5a8a") + car(-620, -40, "#6a6a2a")
      + car(300, 50, "#5a5a5a", 180) + car(340, 8, "#8a5a2a") + car(150, 120, "#2a6a5a")
      + [poly([(-200, 70), (-120, 30), (-60, 70)], "#5a4a3a"), rect(40, 40, 90, 30, "#3a3a3a")])

scene("partyBoat_mission",
      sky("dusk", -120) + city_blocks(-120, seed=2, low=100, high=240, night=True) + water(-120)
      + [poly([(-340, 126), (440, 126), (400, 190), (-300, 190)], "#e8e8e8"),
         rect(-300, 100, 700, 28, "#d0d0d0"), rect(-260, -10, 200, 110, "#c8c8d0"),
         rect(-240, 10, 50, 30, "#f2d77a"), rect(-170, 10, 50, 30, "#f2d77a"), rect(-270, -16, 220, 8, "#a0a0a8")]
      + [ell(-80 + i * 60, 60 + (i % 2) * 8, 14, 18, c)
         for i, c in enumerate(["#e04040", "#40c040", "#4080e0", "#f0e040", "#e040e0", "#40e0e0", "#f08030"])]
      + [rect(-90, 50, 380, 2, "#303030")])

scene("carSalesman_mission",
      sky("day", -20) + city_blocks(-20, seed=1, low=100, high=240)
      + [rect(-900, -20, 1800, 520, "#6a6c72")]
      + [rect(-900 + i * 180, 60, 4, 200, "#e8e8d8") for i in range(11)]
      + car(-60, 100, "#c02020") + car(220, 100, "#2050c0", 160) + car(-520, 190, "#f0f0f0")
      + car(420, 180, "#2a2a2a") + [rect(-340, -90, 8, 90, "#3a3a3a"), rect(-420, -150, 170, 60, "#f0c020")]
      + [poly([(x, -60), (x + 30, -60), (x + 15, -30)], c)
         for x, c in ((-700, "#e04040"), (-640, "#40a0e0"), (-580, "#f0e040"), (500, "#e04040"), (560, "#40a0e0"))])

scene("model_mission",
      sky("day", 0) + city_blocks(0, seed=3, low=160, high=360)
      + [rect(-900, 0, 1800, 500, "#a8a49a"), poly([(160, 20), (380, 20), (400, 200), (140, 200)], "#f4f4f0"),
         rect(150, -220, 240, 240, "#f8f8f4"), rect(140, -230, 260, 12, "#3a3a3a"),
         rect(30, 90, 6, 90, "#2a2a2a"), rect(10, 70, 46, 28, "#1a1a1a"), rect(420, 40, 10, 140, "#2a2a2a"),
         ell(400, 20, 50, 40, "#fff8d0")])

scene("thot_mission",
      sky("day", -300) + flats(-900, -160, 600, 260, "#8c5a48") + flats(-300, -40, 1200, 400, "#66707a", floors=5)
      + [rect(-900, -185, 600, 1, "#3a3a40"), rect(-900, -185, 600, 685, "#9a968e")]
      + pavement(-60, 120) + road(120)
      + [rect(-60, -62, 100, 10, "#6a4a2e"), rect(-52, -52, 8, 40, "#4a3420"), rect(20, -52, 8, 40, "#4a3420")]
      + lamp(-380, -60) + lamp(260, -60) + tree(560, -50, 0.7))
