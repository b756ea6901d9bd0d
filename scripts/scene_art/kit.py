# The drawing kit of the contract scenes' backdrops: shape helpers in the clip data's form and the
# pieces every street scene is built of (sky, city blocks with lit and dark windows, pavement, road,
# grass, water, fences, trees, lamps). Coordinates are the mission holder's: x from -900 to 900,
# y from -500 (top) to 500, people standing on their feet at the y they are placed at.

def shape(kind, **kw):
    return {"shape": dict(kind=kind, **kw)}


def rect(x, y, w, h, fill, **kw):
    return shape("rect", x=x, y=y, width=w, height=h, fill=fill, **kw)


def rrect(x, y, w, h, r, fill, **kw):
    return shape("roundRect", x=x, y=y, width=w, height=h, radius=r, fill=fill, **kw)


def ell(x, y, w, h, fill, **kw):
    return shape("ellipse", x=x, y=y, width=w, height=h, fill=fill, **kw)


def poly(points, fill, **kw):
    return shape("poly", points=[[round(a, 2), round(b, 2)] for a, b in points], fill=fill, **kw)


def place(symbol, name=None, **key):
    """A placement of a symbol, with one key of x, y, scaleX, scaleY... when given."""
    p = {"symbol": symbol}
    if name:
        p["name"] = name
    if key:
        p["keys"] = [{k: round(v, 3) for k, v in key.items()}]
    return p


def at(symbol, name, x, y, scale=1.0):
    return place(symbol, name, x=x, y=y, scaleX=scale, scaleY=scale)


def hitbox(name, x, y, w, h):
    # A box the hit test reads: unseen, still there to be hit.
    return {"name": name, "shape": {"kind": "rect", "x": x, "y": y, "width": w, "height": h,
                                    "fill": "#ff0000", "fillAlpha": 0}}


LEFT, RIGHT, TOP, BOTTOM = -900, 900, -500, 500
WIDTH = RIGHT - LEFT

# Skies by time of day: bands from the top down.
SKIES = {
    "day": ["#6fa3d2", "#86b4dc", "#9fc4e4", "#b9d4ea"],
    "dusk": ["#3c3a6a", "#6a4a78", "#b0607a", "#e89a70"],
    "night": ["#0c1024", "#141a34", "#1c2444", "#26304e"],
    "overcast": ["#8c96a2", "#9aa4ae", "#a8b0b8", "#b6bcc2"],
}


def sky(kind="day", horizon=0):
    """The sky from the top of the scene down to the horizon, in four bands."""
    bands = SKIES[kind]
    h = (horizon - TOP) / len(bands)
    return [rect(LEFT, TOP + i * h, WIDTH, h + 1, c) for i, c in enumerate(bands)]


def sun(x, y, r=40, fill="#fff2b0"):
    return [ell(x - r, y - r, 2 * r, 2 * r, fill)]


BLOCK_COLOURS = ["#8c5a48", "#6f7480", "#a08060", "#5d6b5a", "#7a5060", "#8a8070", "#66707a", "#9a6a50",
                 "#6a6a78"]


def city_blocks(base, seed=0, x0=LEFT, x1=RIGHT, low=140, high=420, night=False, colours=BLOCK_COLOURS):
    """A row of buildings standing on y = base, from x0 to x1; window rows lit by a fixed pattern."""
    out = []
    widths = [210, 170, 240, 190, 220, 180, 230, 200, 210]
    x, i = x0, seed
    while x < x1:
        w = min(widths[i % len(widths)], x1 - x)
        height = low + (i * 53 + seed * 31) % (high - low + 1)
        top = base - height
        out.append(rect(x, top, w, height, colours[i % len(colours)]))
        out.append(rect(x, top - 8, w, 10, "#3a3a40"))
        for row in range(int((height - 70) // 70)):
            for col in range(int((w - 30) // 50)):
                wx, wy = x + 24 + col * 50, top + 30 + row * 70
                lit = (row * 7 + col * 3 + i + seed) % (3 if night else 5) == 0
                out.append(rect(wx, wy, 26, 36, "#f2d77a" if lit else "#2c3a4c", line="#e8e2d0", lineWidth=2))
        x += w
        i += 1
    return out


def pavement(top, bottom, fill="#b8b4aa", joint="#a29e94"):
    out = [rect(LEFT, top, WIDTH, bottom - top, fill), rect(LEFT, bottom - 6, WIDTH, 6, "#8a867c")]
    for sx in range(LEFT, RIGHT, 60):
        out.append(rect(sx, top, 2, bottom - top, joint))
    return out


def road(top, bottom=BOTTOM, fill="#4a4c52", stripes=True):
    out = [rect(LEFT, top, WIDTH, bottom - top, fill)]
    if stripes:
        mid = (top + bottom) / 2
        for sx in range(LEFT + 20, RIGHT, 160):
            out.append(rect(sx, mid - 5, 80, 10, "#e8e8d8"))
    return out


def grass(top, bottom=BOTTOM, fill="#5e8c3a", tufts="#4f7a30"):
    out = [rect(LEFT, top, WIDTH, bottom - top, fill)]
    for i, sx in enumerate(range(LEFT + 13, RIGHT, 47)):
        ty = top + 10 + (i * 37) % max(1, int(bottom - top - 20))
        out.append(poly([(sx, ty + 8), (sx + 4, ty), (sx + 8, ty + 8)], tufts))
    return out


def water(top, bottom=BOTTOM, fill="#3f78a8", glint="#8ec0e4"):
    out = [rect(LEFT, top, WIDTH, bottom - top, fill)]
    for i, sx in enumerate(range(LEFT + 30, RIGHT, 90)):
        gy = top + 14 + (i * 29) % max(1, int(bottom - top - 20))
        out.append(rect(sx, gy, 36, 4, glint))
    return out


def fence(top, bottom, x0=LEFT, x1=RIGHT, fill="#8a6a48"):
    out = [rect(x0, top + 10, x1 - x0, 8, fill), rect(x0, bottom - 24, x1 - x0, 8, fill)]
    for sx in range(int(x0), int(x1), 36):
        out.append(rect(sx, top, 14, bottom - top, fill, line="#5a4630", lineWidth=1))
    return out


def tree(x, ground, size=1.0):
    h = 160 * size
    return [rect(x - 8 * size, ground - h, 16 * size, h, "#6a4a2e"),
            ell(x - 60 * size, ground - h - 90 * size, 120 * size, 120 * size, "#3f7a34"),
            ell(x - 40 * size, ground - h - 130 * size, 80 * size, 80 * size, "#4f8c3e")]


def lamp(x, ground, lit=False):
    return [rect(x - 3, ground - 170, 6, 170, "#2e3238"), rect(x - 18, ground - 178, 36, 8, "#2e3238"),
            ell(x - 10, ground - 172, 20, 12, "#ffe9a0" if lit else "#cfd6dc")]


def backdrop(name, placements):
    """A backdrop symbol: the scene's art drawn behind everyone, placed at child index 0."""
    return {"name": name, "placements": placements}


def clips_text(symbols):
    """A clip file's text, one symbol a line, as the art scripts commit them."""
    import json
    lines = ['{"symbols": [']
    for n, s in enumerate(symbols):
        lines.append("  " + json.dumps(s, separators=(", ", ": ")) + ("," if n + 1 < len(symbols) else ""))
    lines.append("]}")
    return "\n".join(lines) + "\n"
