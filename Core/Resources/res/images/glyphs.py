"""Glyphs shared by the pictures: sheets, staples, holes, printers, people ...

Every glyph draws in the canvas' current design units; most take a box so the
same drawing serves a 24-pixel icon and a 64-pixel preview.
"""

import math

INK = (44, 52, 66)
PAPER = (255, 255, 255)
PAPER_BACK = (218, 226, 236)
SHADE = (190, 198, 210)
LINES = (146, 156, 172)
BLUE = (36, 108, 200)
BLUE_L = (150, 196, 240)
BLUE_D = (22, 64, 132)
ORANGE = (240, 138, 30)
RED = (206, 46, 40)
GREEN = (52, 150, 66)
GREEN_L = (150, 210, 120)
YELLOW = (248, 198, 40)
GRAY = (128, 134, 144)
GRAY_L = (204, 208, 214)
GRAY_D = (84, 90, 100)
PURPLE = (128, 78, 178)
BROWN = (150, 98, 54)
STAPLE = (70, 76, 88)
CYAN = (0, 168, 228)
MAGENTA = (222, 30, 140)
YELLOW_P = (250, 222, 0)
BLACK = (28, 28, 30)
SKY = (120, 180, 236)
SUN = (252, 196, 40)
HILL = (86, 164, 80)
HILL_D = (52, 120, 60)

# Paper sizes in millimetres (portrait).
PAPER_MM = {
    "A3": (297, 420), "A4": (210, 297), "A5": (148, 210), "A6": (105, 148),
    "B4": (257, 364), "B5": (182, 257), "Letter": (216, 279), "Legal": (216, 356),
    "Ledger": (279, 432), "Executive": (184, 267), "Statement": (140, 216),
    "DL": (110, 220), "C5": (162, 229), "Env10": (105, 241), "Postcard": (100, 148),
    "Custom": (200, 260),
}
PAPER_LABEL = {"Letter": "LTR", "Legal": "LGL", "Ledger": "LDG", "Executive": "EXE",
               "Statement": "STM", "Env10": "#10", "Postcard": "PC", "Custom": "?"}


def lines_in(c, x0, y0, x1, y1, color=LINES, rows=None):
    """Text lines filling a box, at least two final pixels apart."""
    h = y1 - y0
    step = max(h / (rows or 6), 2.2 / max(c.unit_px(), 1e-6))
    y = y0 + step * 0.6
    i = 0
    while y < y1 - step * 0.2:
        end = x1 - (x1 - x0) * (0.25 if i % 3 == 2 else 0.0)
        c.line([(x0, y), (end, y)], color, 0.9)
        y += step
        i += 1


def mountain(c, x0, y0, x1, y1, sky=SKY):
    """A small picture: sky, sun and hills."""
    w, h = x1 - x0, y1 - y0
    c.rect(x0, y0, x1, y1, fill=sky)
    c.circle(x0 + w * 0.72, y0 + h * 0.3, min(w, h) * 0.14, fill=SUN)
    c.poly([(x0, y1), (x0 + w * 0.35, y0 + h * 0.35), (x0 + w * 0.6, y1)], fill=HILL_D)
    c.poly([(x0 + w * 0.3, y1), (x0 + w * 0.65, y0 + h * 0.5), (x1, y0 + h * 0.8), (x1, y1)], fill=HILL)


def sheet(c, x0, y0, x1, y1, content="lines", fill=PAPER, line=INK, w=1.2, fold=True):
    """A sheet of paper with a folded corner."""
    f = min(x1 - x0, y1 - y0) * 0.24 if fold else 0
    pts = [(x0, y0), (x1 - f, y0), (x1, y0 + f), (x1, y1), (x0, y1)]
    c.poly(pts, fill=fill)
    m = max(min(x1 - x0, y1 - y0) * 0.16, 1.5)
    if content == "lines":
        lines_in(c, x0 + m, y0 + m + f * 0.4, x1 - m, y1 - m * 0.6)
    elif content == "doc":
        document_body(c, x0 + m, y0 + m * 0.8, x1 - m, y1 - m * 0.6, skip=f)
    elif content == "pic":
        mountain(c, x0 + m, y0 + m + f * 0.5, x1 - m, y1 - m)
    c.poly(pts, line=line, w=w)
    if fold:
        c.poly([(x1 - f, y0), (x1 - f, y0 + f), (x1, y0 + f)], fill=SHADE, line=line, w=w)


def document_body(c, x0, y0, x1, y1, skip=0.0):
    """A page's content: heading, a picture and text lines."""
    w, h = x1 - x0, y1 - y0
    c.rect(x0, y0, x1 - skip, y0 + h * 0.1, fill=BLUE)
    mountain(c, x0, y0 + h * 0.18, x0 + w * 0.48, y0 + h * 0.46)
    lines_in(c, x0 + w * 0.55, y0 + h * 0.18, x1, y0 + h * 0.46, rows=4)
    lines_in(c, x0, y0 + h * 0.52, x1, y1, rows=8)


def plain_sheet(c, x0, y0, x1, y1, fill=PAPER, line=INK, w=1.0):
    c.rect(x0, y0, x1, y1, fill=fill, line=line, w=w)


def fit_box(x0, y0, x1, y1, aspect_w, aspect_h):
    """The largest box of the given aspect centred in a box."""
    bw, bh = x1 - x0, y1 - y0
    s = min(bw / aspect_w, bh / aspect_h)
    w, h = aspect_w * s, aspect_h * s
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2


NUP_GRID = {1: (1, 1), 2: (1, 2), 4: (2, 2), 6: (2, 3), 8: (2, 4), 9: (3, 3), 16: (4, 4)}


def nup_sheet(c, x0, y0, x1, y1, n, order="rd", numbers=True, path=False):
    """A sheet carrying n pages in a grid, numbered in the given order."""
    cols, rows = NUP_GRID[n]
    if (x1 - x0) > (y1 - y0):
        cols, rows = rows, cols
    plain_sheet(c, x0, y0, x1, y1, w=1.2)
    pad = max(min(x1 - x0, y1 - y0) * 0.06, 1.0)
    gw, gh = (x1 - x0 - pad * 2) / cols, (y1 - y0 - pad * 2) / rows
    cells = []
    for r in range(rows):
        for col in range(cols):
            cells.append((r, col))
    if order == "dr":
        cells.sort(key=lambda rc: (rc[1], rc[0]))
    elif order == "ld":
        cells.sort(key=lambda rc: (rc[0], -rc[1]))
    elif order == "dl":
        cells.sort(key=lambda rc: (-rc[1], rc[0]))
    centres = []
    for i, (r, col) in enumerate(cells):
        cx0 = x0 + pad + col * gw + pad * 0.4
        cy0 = y0 + pad + r * gh + pad * 0.4
        cx1, cy1 = cx0 + gw - pad * 0.8, cy0 + gh - pad * 0.8
        c.rect(cx0, cy0, cx1, cy1, fill=PAPER_BACK if i % 2 else (236, 242, 250), line=LINES, w=0.8)
        centres.append(((cx0 + cx1) / 2, (cy0 + cy1) / 2))
        cell_px = min(cx1 - cx0, cy1 - cy0) * c.unit_px()
        if numbers and cell_px >= 9:
            c.text((cx0 + cx1) / 2, (cy0 + cy1) / 2, str(i + 1), BLUE_D)
        elif cell_px >= 5:
            c.line([(cx0 + (cx1 - cx0) * 0.25, (cy0 + cy1) / 2), (cx1 - (cx1 - cx0) * 0.25, (cy0 + cy1) / 2)],
                   BLUE, 1.0)
    if path and len(centres) > 1:
        c.line(centres, ORANGE, 1.0)


def staples(c, x0, y0, x1, y1, pos, color=STAPLE):
    """Staple marks of a position on a sheet's box."""
    s = min(x1 - x0, y1 - y0)
    L = s * 0.2
    m = s * 0.1
    t = max(1.6, s * 0.06)
    cx = (x0 + x1) / 2
    marks = []
    if pos == "none":
        no_sign(c, x0 + s * 0.2, y0 + s * 0.2, s * 0.13, lambda: c.line(
            [(x0 + s * 0.14, y0 + s * 0.24), (x0 + s * 0.24, y0 + s * 0.14)], color, t))
    elif pos == "tl":
        marks = [[(x0 + m, y0 + m + L * 0.8), (x0 + m + L * 0.8, y0 + m)]]
    elif pos == "tr":
        marks = [[(x1 - m - L * 0.8, y0 + m), (x1 - m, y0 + m + L * 0.8)]]
    elif pos == "bl":
        marks = [[(x0 + m, y1 - m - L * 0.8), (x0 + m + L * 0.8, y1 - m)]]
    elif pos == "br":
        marks = [[(x1 - m - L * 0.8, y1 - m), (x1 - m, y1 - m - L * 0.8)]]
    elif pos == "left2":
        h = y1 - y0
        marks = [[(x0 + m, y0 + h * f - L / 2), (x0 + m, y0 + h * f + L / 2)] for f in (0.28, 0.72)]
    elif pos == "right2":
        h = y1 - y0
        marks = [[(x1 - m, y0 + h * f - L / 2), (x1 - m, y0 + h * f + L / 2)] for f in (0.28, 0.72)]
    elif pos == "top2":
        w = x1 - x0
        marks = [[(x0 + w * f - L / 2, y0 + m), (x0 + w * f + L / 2, y0 + m)] for f in (0.28, 0.72)]
    elif pos == "bottom2":
        w = x1 - x0
        marks = [[(x0 + w * f - L / 2, y1 - m), (x0 + w * f + L / 2, y1 - m)] for f in (0.28, 0.72)]
    elif pos == "saddle":
        c.dashed(cx, y0 + 1, cx, y1 - 1, LINES, 0.8, dash=s * 0.06 + 1, gap=s * 0.04 + 1)
        h = y1 - y0
        marks = [[(cx, y0 + h * f - L / 2), (cx, y0 + h * f + L / 2)] for f in (0.28, 0.72)]
    for mk in marks:
        c.line(mk, color, t)


def no_sign(c, cx, cy, r, inner):
    """A feature crossed out: what `inner` draws, inside a red circle with a bar."""
    inner()
    w = max(0.9, r * 0.22)
    c.circle(cx, cy, r, line=RED, w=w)
    c.line([(cx - r * 0.7, cy + r * 0.7), (cx + r * 0.7, cy - r * 0.7)], RED, w)


def holes(c, x0, y0, x1, y1, pattern, color=GRAY_D):
    """Punched holes: pattern is 'none' or '<count>-<edge>'."""
    if pattern == "none":
        s = min(x1 - x0, y1 - y0)
        no_sign(c, x0 + s * 0.2, (y0 + y1) / 2, s * 0.13,
                lambda: c.circle(x0 + s * 0.2, (y0 + y1) / 2, max(s * 0.055, 1.2), fill=color))
        return
    count, edge = pattern.split("-")
    n = int(count)
    s = min(x1 - x0, y1 - y0)
    r = max(s * 0.055, 1.2)
    m = s * 0.12
    if edge in ("left", "right"):
        x = x0 + m if edge == "left" else x1 - m
        span = (y1 - y0) * (0.5 if n == 2 else 0.7)
        cy = (y0 + y1) / 2
        pts = [(x, cy - span / 2 + span * i / (n - 1)) for i in range(n)]
    else:
        y = y0 + m
        span = (x1 - x0) * (0.5 if n == 2 else 0.7)
        cx = (x0 + x1) / 2
        pts = [(cx - span / 2 + span * i / (n - 1), y) for i in range(n)]
    for px, py in pts:
        c.circle(px, py, r, fill=color)


def printer(c, x0, y0, x1, y1, body=(232, 236, 242), accent=BLUE, paper=True, content="lines"):
    """A printer seen from the front, with a sheet coming out."""
    w, h = x1 - x0, y1 - y0
    if paper:
        sheet(c, x0 + w * 0.24, y0, x1 - w * 0.24, y0 + h * 0.45, content=content, fold=False, w=1.0)
    c.rect(x0, y0 + h * 0.32, x1, y0 + h * 0.82, fill=body, line=INK, w=1.2, r=min(w, h) * 0.06)
    c.rect(x0 + w * 0.14, y0 + h * 0.4, x1 - w * 0.14, y0 + h * 0.47, fill=INK)
    c.rect(x0 + w * 0.62, y0 + h * 0.58, x0 + w * 0.84, y0 + h * 0.68, fill=accent)
    c.rect(x0 + w * 0.1, y0 + h * 0.82, x1 - w * 0.1, y1, fill=GRAY_L, line=INK, w=1.0)


def person(c, cx, cy, s, color=BLUE, head=(244, 200, 160)):
    """Head and shoulders, s units high, centred at (cx, cy)."""
    c.pie(cx - s * 0.42, cy - s * 0.02, cx + s * 0.42, cy + s * 0.95, 180, 360, fill=color)
    c.rect(cx - s * 0.42, cy + s * 0.44, cx + s * 0.42, cy + s * 0.5, fill=color)
    c.circle(cx, cy - s * 0.22, s * 0.22, fill=head, line=INK, w=1.0)


def lock(c, cx, cy, s, locked=True, body=YELLOW, line=INK):
    """A padlock s units high, centred at (cx, cy)."""
    bw, bh = s * 0.7, s * 0.48
    top = cy - s * 0.5
    shift = 0 if locked else s * 0.22
    sx0, sx1 = cx - bw * 0.32, cx + bw * 0.32
    c.arc(sx0 + shift, top - (s * 0.08 if not locked else 0), sx1 + shift, top + s * 0.56, 180, 360, line, s * 0.1)
    if locked:
        c.line([(sx0 + s * 0.05, top + s * 0.28), (sx0 + s * 0.05, cy)], line, s * 0.1)
    c.line([(sx1 + shift - s * 0.05, top + s * 0.22), (sx1 + shift - s * 0.05, cy)], line, s * 0.1)
    c.rect(cx - bw / 2, cy - bh * 0.05, cx + bw / 2, cy + bh, fill=body, line=line, w=1.0, r=s * 0.06)
    c.circle(cx, cy + bh * 0.38, s * 0.07, fill=line)
    c.rect(cx - s * 0.03, cy + bh * 0.4, cx + s * 0.03, cy + bh * 0.72, fill=line)


def gear(c, cx, cy, r, fill=GRAY, hole=PAPER, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = math.pi * 2 * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.74
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, fill=fill, line=INK, w=0.9)
    c.circle(cx, cy, r * 0.32, fill=hole, line=INK, w=0.9)


def clock(c, cx, cy, r, face=PAPER, hands=INK):
    c.circle(cx, cy, r, fill=face, line=INK, w=1.4)
    c.line([(cx, cy), (cx, cy - r * 0.7)], hands, 1.4)
    c.line([(cx, cy), (cx + r * 0.5, cy + r * 0.15)], hands, 1.4)
    c.circle(cx, cy, r * 0.1, fill=RED)


def envelope(c, x0, y0, x1, y1, fill=PAPER, line=INK):
    c.rect(x0, y0, x1, y1, fill=fill, line=line, w=1.2)
    c.line([(x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2 + (y1 - y0) * 0.08), (x1, y0)], line, 1.1)


def magnifier(c, cx, cy, r, glass=(214, 236, 252)):
    c.line([(cx + r * 0.7, cy + r * 0.7), (cx + r * 1.6, cy + r * 1.6)], GRAY_D, r * 0.45)
    c.circle(cx, cy, r, fill=glass, line=INK, w=max(1.2, r * 0.2))


def droplet(c, cx, cy, s, fill=BLACK, level=1.0, empty=PAPER):
    """A drop s units high, filled from the bottom up to `level`."""
    r = s * 0.32
    base = cy + s * 0.5 - r
    outline = [(cx, cy - s * 0.5)] + [(cx + r * math.cos(math.radians(a)), base + r * math.sin(math.radians(a)))
                                      for a in range(-20, 201, 10)]
    c.poly(outline, fill=empty)
    if level > 0:
        top = cy + s * 0.5 - s * level
        layer = c.layer()
        layer.poly(outline, fill=fill)
        # Keep the part below the level line.
        layer.rect(cx - s, cy - s, cx + s, top, fill=(0, 0, 0, 0))
        c.merge(layer)
    c.poly(outline, line=INK, w=1.1)


def wheel(c, cx, cy, r, gray=False, slices=6):
    hues = [(230, 40, 40), (250, 200, 30), (60, 170, 60), (0, 170, 220), (40, 80, 210), (200, 40, 170)]
    for i in range(slices):
        col = hues[i % len(hues)]
        if gray:
            v = round(0.3 * col[0] + 0.59 * col[1] + 0.11 * col[2])
            col = (v, v, v)
        c.pie(cx - r, cy - r, cx + r, cy + r, i * 360 / slices - 90, (i + 1) * 360 / slices - 90, fill=col)
    c.circle(cx, cy, r, line=INK, w=1.1)


def star(c, cx, cy, r, fill=YELLOW, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + math.pi * i / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, fill=fill, line=INK, w=0.9)


def check_mark(c, x0, y0, x1, y1, color=GREEN, w=3.0):
    ww, hh = x1 - x0, y1 - y0
    c.line([(x0 + ww * 0.1, y0 + hh * 0.55), (x0 + ww * 0.4, y0 + hh * 0.85), (x0 + ww * 0.92, y0 + hh * 0.15)],
           color, w)


def cross(c, x0, y0, x1, y1, color=RED, w=3.0):
    c.line([(x0, y0), (x1, y1)], color, w)
    c.line([(x0, y1), (x1, y0)], color, w)


def leaf(c, cx, cy, s, fill=GREEN, angle=-40):
    a = math.radians(angle)
    pts = []
    for i in range(0, 361, 15):
        t = math.radians(i)
        x = s * 0.5 * math.cos(t)
        y = s * 0.24 * math.sin(t) * (1 - 0.3 * math.cos(t))
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    c.poly(pts, fill=fill, line=HILL_D, w=0.9)
    c.line([(cx - s * 0.45 * math.cos(a), cy - s * 0.45 * math.sin(a)),
            (cx + s * 0.45 * math.cos(a), cy + s * 0.45 * math.sin(a))], HILL_D, 0.9)


def sun(c, cx, cy, r, fill=SUN):
    for i in range(8):
        a = math.pi * 2 * i / 8
        c.line([(cx + r * 1.25 * math.cos(a), cy + r * 1.25 * math.sin(a)),
                (cx + r * 1.7 * math.cos(a), cy + r * 1.7 * math.sin(a))], ORANGE, r * 0.25)
    c.circle(cx, cy, r, fill=fill, line=ORANGE, w=1.0)


def tray(c, x0, y0, x1, y1, label=None, fill=(232, 236, 242)):
    """A paper drawer seen from the front, with a handle and an optional label."""
    c.rect(x0, y0, x1, y1, fill=fill, line=INK, w=1.2, r=(y1 - y0) * 0.12)
    w = x1 - x0
    c.rect(x0 + w * 0.36, y0 + (y1 - y0) * 0.3, x1 - w * 0.36, y0 + (y1 - y0) * 0.5, fill=INK)
    if label:
        c.text(x0 + w * 0.16, (y0 + y1) / 2, label, BLUE_D)


def arrow_lr(c, x0, y, x1, color=ORANGE, w=2.0, head=5.0):
    c.arrow([(x0, y), (x1, y)], color, w, head)


def badge_circle(c, cx, cy, r, fill, line=INK):
    c.circle(cx, cy, r, fill=fill, line=line, w=1.0)


def booklet(c, x0, y0, x1, y1, bind="left", cover=True):
    """A closed booklet bound on one edge (or two loose sheets for 'off')."""
    w, h = x1 - x0, y1 - y0
    if bind == "off":
        sheet(c, x0 + w * 0.22, y0, x1, y1 - h * 0.18, content="lines", w=1.0)
        sheet(c, x0, y0 + h * 0.18, x1 - w * 0.22, y1, content="lines", w=1.0)
        return
    d = min(w, h) * 0.08
    # Page edges behind the cover, away from the binding.
    off = {"left": (d, d), "right": (-d, d), "top": (d, d), "bottom": (d, -d)}[bind]
    for i in (2, 1):
        c.rect(x0 + off[0] * i * 0.5 + (d if off[0] < 0 else 0), y0 + off[1] * i * 0.5,
               x1 - d + off[0] * i * 0.5 + (d if off[0] < 0 else 0), y1 - d + off[1] * i * 0.5,
               fill=PAPER, line=LINES, w=0.8)
    fx0, fy0 = x0 + (d if off[0] < 0 else 0), y0
    fx1, fy1 = x1 - d + (d if off[0] < 0 else 0), y1 - d
    if bind == "bottom":
        fy0, fy1 = y0 + d, y1
    face = BLUE_L if cover else PAPER
    c.rect(fx0, fy0, fx1, fy1, fill=face, line=INK, w=1.2)
    s = min(fx1 - fx0, fy1 - fy0)
    if cover:
        c.rect(fx0 + s * 0.25, fy0 + s * 0.2, fx1 - s * 0.2, fy0 + s * 0.34, fill=BLUE_D)
    else:
        lines_in(c, fx0 + s * 0.25, fy0 + s * 0.18, fx1 - s * 0.15, fy1 - s * 0.12)
    t = s * 0.14
    if bind == "left":
        c.rect(fx0, fy0, fx0 + t, fy1, fill=BLUE_D)
    elif bind == "right":
        c.rect(fx1 - t, fy0, fx1, fy1, fill=BLUE_D)
    elif bind == "top":
        c.rect(fx0, fy0, fx1, fy0 + t, fill=BLUE_D)
    else:
        c.rect(fx0, fy1 - t, fx1, fy1, fill=BLUE_D)


def duplex(c, x0, y0, x1, y1, mode="long", landscape=False):
    """Two sides of a sheet with the flip between them; 'off' is one printed side."""
    w, h = x1 - x0, y1 - y0
    if landscape:
        sw, sh = w * 0.72, h * 0.56
    else:
        sw, sh = w * 0.56, h * 0.72
    px = sh * c.unit_px()
    digits = max(1, int(px / 60))
    if mode == "off":
        bx0, by0 = x0 + (w - sw) / 2, y0 + (h - sh) / 2
        sheet(c, bx0, by0, bx0 + sw, by0 + sh, content="lines", w=1.2)
        if px > 16:
            c.text(bx0 + sw * 0.3, by0 + sh * 0.72, "1", BLUE_D, scale=digits)
        return
    # Back side up and to the right, front side down and to the left.
    bx0, by0 = x1 - sw, y0
    c.rect(bx0, by0, bx0 + sw, by0 + sh, fill=PAPER_BACK, line=INK, w=1.0)
    if px > 16:
        c.text(bx0 + sw * 0.72, by0 + sh * 0.3, "2", GRAY_D, scale=digits)
    fx0, fy0 = x0, y1 - sh
    sheet(c, fx0, fy0, fx0 + sw, fy0 + sh, content="lines", w=1.2, fold=False)
    if px > 16:
        c.text(fx0 + sw * 0.3, fy0 + sh * 0.72, "1", BLUE_D, scale=digits)
    # The edge the sheet turns on.
    vertical_axis = (mode == "long") != landscape
    if vertical_axis:
        c.rect(fx0, fy0, fx0 + max(sw * 0.08, 1.2), fy0 + sh, fill=BLUE)
        c.curved_arrow(x0 + w * 0.5, y0 + h * 0.32, min(w, h) * 0.3, 200, 330, ORANGE, 1.8, min(w, h) * 0.11)
    else:
        c.rect(fx0, fy0, fx0 + sw, fy0 + max(sh * 0.08, 1.2), fill=BLUE)
        c.curved_arrow(x0 + w * 0.68, y0 + h * 0.5, min(w, h) * 0.3, 110, -20, ORANGE, 1.8, min(w, h) * 0.11)


def poster_tiles(c, x0, y0, x1, y1, n, subject="star"):
    """A picture printed across n x n sheets."""
    c.rect(x0, y0, x1, y1, fill=PAPER, line=INK, w=1.2)
    w, h = x1 - x0, y1 - y0
    if subject == "star":
        star(c, (x0 + x1) / 2, (y0 + y1) / 2 + h * 0.04, min(w, h) * 0.42, fill=ORANGE)
    else:
        mountain(c, x0 + 1, y0 + 1, x1 - 1, y1 - 1)
    for i in range(1, n):
        c.dashed(x0 + w * i / n, y0, x0 + w * i / n, y1, BLUE_D, 0.9, dash=2.5, gap=1.5)
        c.dashed(x0, y0 + h * i / n, x1, y0 + h * i / n, BLUE_D, 0.9, dash=2.5, gap=1.5)


FOLD_DEPTHS = {"half": [1, 0, 1], "booklet": [1, 0, 1], "letter": [1, 0, 0, 1], "z": [0, 1, 0, 1],
               "gate": [1, 0, 0, 0, 1], "double": [0, 1, 0, 1, 0], "roll": [1, 1, 0, 0, 0]}


def folded(c, x0, y0, x1, y1, fold):
    """A sheet seen after folding: panels between fold lines, angled ones shaded."""
    w, h = x1 - x0, y1 - y0
    if fold == "none":
        sheet(c, x0 + w * 0.15, y0, x1 - w * 0.15, y1, content="lines")
        return
    depth = FOLD_DEPTHS[fold]
    n = len(depth) - 1
    xs = [x0 + w * i / n for i in range(n + 1)]
    if fold == "gate":
        xs = [x0, x0 + w * 0.25, x0 + w * 0.5, x0 + w * 0.75, x1]
    inset = h * 0.14
    for i in range(n):
        ta, tb = y0 + inset * depth[i], y0 + inset * depth[i + 1]
        ba, bb = y1 - inset * depth[i], y1 - inset * depth[i + 1]
        if depth[i] == depth[i + 1]:
            face = PAPER
        else:
            face = PAPER_BACK if depth[i] > depth[i + 1] else (236, 240, 246)
        c.poly([(xs[i], ta), (xs[i + 1], tb), (xs[i + 1], bb), (xs[i], ba)], fill=face, line=INK, w=1.0)
    if fold == "booklet":
        staples(c, x0, y0, x1, y1, "saddle")


def photo_frame(c, x0, y0, x1, y1):
    c.rect(x0, y0, x1, y1, fill=PAPER, line=INK, w=1.0)
    m = min(x1 - x0, y1 - y0) * 0.1
    mountain(c, x0 + m, y0 + m, x1 - m, y1 - m)


def letter_a(c, cx, cy, s, color=INK, rotate=0):
    """A bold letter A, s units high, drawn with strokes."""
    pts = [(-0.36, 0.5), (0.0, -0.5), (0.36, 0.5)]
    bar = [(-0.2, 0.12), (0.2, 0.12)]
    if rotate == 180:
        pts = [(-x, -y) for x, y in pts]
        bar = [(-x, -y) for x, y in bar]
    c.line([(cx + x * s, cy + y * s) for x, y in pts], color, s * 0.16)
    c.line([(cx + x * s, cy + y * s) for x, y in bar], color, s * 0.13)
