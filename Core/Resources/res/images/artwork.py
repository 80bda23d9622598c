"""The drawings named by `draw` in images.txt.

Each drawing takes the canvas and the group's parameters as strings. A drawing
that has no `state` parameter of its own gets the disabled look from the
generator (Canvas.gray_out) when the group asks for state "disabled".
"""

import math

from PIL import Image, ImageEnhance, ImageFilter, ImageOps

from canvas import Canvas

from glyphs import (BLACK, BLUE, BLUE_D, BLUE_L, BROWN, CYAN, GRAY, GRAY_D, GRAY_L, GREEN, GREEN_L, HILL_D, INK,
                    LINES, MAGENTA, ORANGE, PAPER, PAPER_BACK, PAPER_LABEL, PAPER_MM, RED, SHADE, STAPLE, YELLOW,
                    YELLOW_P, badge_circle, booklet, check_mark, clock, cross, document_body, droplet, duplex,
                    envelope, fit_box, folded, gear, holes, leaf, letter_a, lines_in, lock, magnifier, mountain,
                    nup_sheet, person, photo_frame, poster_tiles, printer, sheet, staples, star, sun, tray, wheel)


def _land(orient):
    return orient == "landscape"


def _page_box(landscape, x0=4, y0=4, x1=44, y1=44, ratio=0.72):
    """A portrait or landscape sheet's box centred in a square box."""
    w, h = x1 - x0, y1 - y0
    if landscape:
        bh = h * ratio
        return x0, y0 + (h - bh) / 2, x1, y0 + (h + bh) / 2
    bw = w * ratio
    return x0 + (w - bw) / 2, y0, x0 + (w + bw) / 2, y1


def _backdrop(c, w, h, top=(238, 242, 248), bottom=(206, 214, 228)):
    c.vertical_gradient(0, 0, w, h, top, bottom)


def _shadowed_sheet(c, x0, y0, x1, y1, content="doc", d=4):
    c.rect(x0 + d, y0 + d, x1 + d, y1 + d, fill=(150, 158, 172))
    sheet(c, x0, y0, x1, y1, content=content, w=1.4)


def _stack(c, x0, y0, x1, y1, n=3, d=3, content="lines"):
    for i in range(n - 1, 0, -1):
        c.rect(x0 + d * i, y0 + d * i, x1 + d * i, y1 + d * i, fill=PAPER, line=INK, w=1.0)
    sheet(c, x0, y0, x1, y1, content=content, fold=False, w=1.2)


# ---- page-layout icons -----------------------------------------------------

def page_layout(c, layout):
    c.grid(48)
    if layout == "single":
        sheet(c, 10, 4, 38, 44, content="lines")
    elif layout == "nup2":
        nup_sheet(c, 10, 4, 38, 44, 2)
    elif layout == "nup4":
        nup_sheet(c, 10, 4, 38, 44, 4)
    elif layout == "booklet":
        booklet(c, 8, 5, 41, 43, "left", cover=True)
    elif layout == "poster":
        poster_tiles(c, 5, 5, 43, 43, 2)
    elif layout == "scaled":
        c.rect(6, 4, 42, 44, fill=PAPER, line=INK, w=1.2)
        sheet(c, 10, 22, 25, 40, content="lines", fold=False, w=1.0)
        c.arrow([(22, 25), (36, 10)], ORANGE, 2.2, 6)
    else:
        raise ValueError(layout)


# ---- large previews ----------------------------------------------------------

def large_preview(c, kind):
    c.grid(228, 256)
    _backdrop(c, 228, 256)
    if kind == "portrait":
        _shadowed_sheet(c, 40, 18, 188, 226)
    elif kind == "landscape":
        _shadowed_sheet(c, 12, 54, 212, 196)
    elif kind == "booklet":
        c.rect(16, 54, 216, 206, fill=(150, 158, 172))
        for x0 in (12, 112):
            c.rect(x0, 50, x0 + 100, 202, fill=PAPER, line=INK, w=1.4)
            document_body(c, x0 + 12, 62, x0 + 88, 190)
        c.rect(108, 50, 116, 202, fill=SHADE)
        staples(c, 12, 50, 212, 202, "saddle")
    elif kind == "watermark":
        _shadowed_sheet(c, 40, 18, 188, 226)
        c.text(114, 122, "DRAFT", (232, 120, 120), scale=4, rotate=35)
    elif kind == "poster":
        c.rect(22, 30, 210, 230, fill=(150, 158, 172))
        poster_tiles(c, 18, 26, 206, 226, 3, subject="picture")
    elif kind in ("duplex-long", "duplex-short"):
        duplex(c, 10, 20, 218, 236, kind.split("-")[1], landscape=False)
    else:
        raise ValueError(kind)


# ---- profile icons -------------------------------------------------------------

def _subject(c, subject):
    """A profile's subject drawn over most of the 48-unit square."""
    if subject == "standard":
        printer(c, 3, 4, 45, 42)
    elif subject == "document":
        sheet(c, 8, 3, 38, 44, content="lines")
    elif subject == "presentation":
        c.rect(3, 8, 45, 38, fill=PAPER, line=INK, w=1.4)
        for i, hgt in enumerate((10, 16, 22)):
            c.rect(10 + i * 10, 34 - hgt, 17 + i * 10, 34, fill=(BLUE, ORANGE, GREEN)[i])
        c.line([(24, 38), (24, 44)], INK, 1.6)
        c.line([(16, 44), (32, 44)], INK, 1.6)
    elif subject == "photo":
        photo_frame(c, 3, 8, 45, 40)
    elif subject == "draft":
        sheet(c, 8, 3, 38, 44, content="none")
        for y in range(14, 40, 6):
            c.dashed(13, y, 33, y, GRAY_L, 1.2, dash=3, gap=2)
    elif subject == "booklet":
        booklet(c, 6, 4, 42, 44, "left")
    elif subject == "poster":
        poster_tiles(c, 4, 4, 44, 44, 2)
    elif subject == "envelope":
        envelope(c, 3, 11, 45, 38)
    elif subject == "labels":
        sheet(c, 8, 3, 38, 44, content="none", fold=False)
        for r in range(4):
            for col in range(2):
                c.rect(11 + col * 13, 7 + r * 9, 22 + col * 13, 13 + r * 9, fill=(252, 236, 200), line=ORANGE,
                       w=0.8, r=1.5)
    elif subject == "transparency":
        sheet(c, 8, 3, 38, 44, content="none", fill=(206, 232, 250))
        c.line([(12, 28), (26, 10)], PAPER, 2.0)
        c.line([(16, 34), (32, 14)], PAPER, 1.2)
    elif subject == "eco":
        sheet(c, 8, 3, 38, 44, content="lines")
        leaf(c, 26, 30, 22, fill=GREEN_L)
    elif subject == "quality":
        sheet(c, 8, 3, 38, 44, content="lines")
        star(c, 26, 30, 12)
    elif subject == "colour":
        wheel(c, 24, 24, 20)
    elif subject == "mono":
        wheel(c, 24, 24, 20, gray=True)
    elif subject == "duplex":
        duplex(c, 3, 3, 45, 45, "long")
    else:
        raise ValueError(subject)


def _badge(c, kind):
    if kind == "none":
        return
    badge_circle(c, 37, 37, 10.5, PAPER)
    if kind == "user":
        person(c, 37, 37, 15, color=GREEN)
    elif kind == "lock":
        lock(c, 37, 38, 14)
    else:
        raise ValueError(kind)


def profile(c, subject, badge):
    c.grid(48)
    if badge == "none":
        _subject(c, subject)
    else:
        with c.sub(0, 0, 40, 40):
            _subject(c, subject)
    _badge(c, badge)


# ---- sample photographs and the About banner ------------------------------------

def photo(c, scene):
    w, h = 117, 151
    c.grid(w, h)
    if scene == "landscape":
        c.vertical_gradient(0, 0, w, 80, (70, 130, 214), (196, 222, 246))
        c.circle(84, 30, 11, fill=(255, 236, 150))
        c.poly([(-4, 86), (30, 34), (52, 62), (72, 40), (122, 86)], fill=(118, 112, 150))
        c.poly([(22, 46), (30, 34), (38, 46), (33, 43), (28, 47)], fill=PAPER)
        c.poly([(65, 49), (72, 40), (79, 49), (74, 47)], fill=PAPER)
        c.vertical_gradient(0, 80, w, 104, (74, 150, 70), (46, 110, 52))
        c.vertical_gradient(0, 104, w, h, (58, 118, 190), (28, 70, 140))
        for y in (112, 121, 132, 141):
            c.line([(14 + y % 7, y), (46 + y % 11, y)], (150, 190, 236), 1.0)
            c.line([(66 - y % 5, y + 3), (98, y + 3)], (150, 190, 236), 1.0)
        for x, s in ((10, 1.0), (24, 0.8), (100, 1.1)):
            c.rect(x - 1.5, 96 - 4 * s, x + 1.5, 104, fill=BROWN)
            c.poly([(x - 8 * s, 98 - 4 * s), (x, 74 - 10 * s), (x + 8 * s, 98 - 4 * s)], fill=(34, 90, 44))
    elif scene == "portrait":
        c.vertical_gradient(0, 0, w, h, (208, 196, 182), (150, 138, 128))
        c.pie(8, 98, 109, 200, 180, 360, fill=(52, 92, 156))
        c.poly([(46, 106), (58, 126), (71, 106)], fill=PAPER)
        c.rect(49, 84, 68, 110, fill=(226, 176, 140))
        c.ellipse(34, 30, 83, 96, fill=(238, 192, 156))
        c.pie(30, 20, 87, 80, 180, 360, fill=(96, 60, 36))
        c.rect(30, 48, 36, 66, fill=(96, 60, 36))
        c.rect(81, 48, 87, 66, fill=(96, 60, 36))
        for ex in (48, 69):
            c.ellipse(ex - 4, 58, ex + 4, 64, fill=PAPER)
            c.circle(ex, 61, 2.2, fill=(60, 90, 60))
        c.line([(58, 64), (56, 74), (60, 75)], (190, 140, 110), 1.4)
        c.arc(47, 70, 70, 86, 20, 160, (176, 70, 70), 2.0)
    elif scene == "still-life":
        c.vertical_gradient(0, 0, w, 100, (238, 226, 204), (210, 190, 160))
        c.vertical_gradient(0, 100, w, h, (150, 96, 56), (110, 68, 40))
        c.ellipse(10, 92, 107, 122, fill=(228, 234, 244), line=(150, 160, 180), w=1.2)
        c.pie(10, 62, 107, 140, 0, 180, fill=(70, 110, 180))
        for gx, gy in ((30, 82), (38, 78), (34, 88), (42, 86), (26, 90), (38, 94)):
            c.circle(gx, gy, 5.5, fill=(110, 50, 120), line=(70, 30, 80), w=0.8)
        c.circle(60, 84, 14, fill=(204, 40, 36))
        c.circle(55, 78, 3.5, fill=(240, 140, 130))
        c.line([(60, 71), (62, 64)], BROWN, 2.0)
        c.circle(84, 88, 12, fill=(244, 146, 30))
        c.poly([(66, 66), (92, 60), (104, 70), (96, 66), (72, 72)], fill=(250, 220, 70), line=(180, 150, 40), w=1.0)
        c.ellipse(20, 118, 40, 128, fill=(240, 246, 252))
    else:
        raise ValueError(scene)


def _lark(c, cx, cy, s, color=PAPER):
    """The maker's mark: a lark rising over a line of water."""
    body = [(cx - 0.45 * s, cy + 0.05 * s), (cx - 0.1 * s, cy - 0.12 * s), (cx + 0.28 * s, cy - 0.2 * s),
            (cx + 0.42 * s, cy - 0.3 * s), (cx + 0.36 * s, cy - 0.12 * s), (cx + 0.05 * s, cy + 0.12 * s),
            (cx - 0.3 * s, cy + 0.16 * s)]
    wing = [(cx - 0.12 * s, cy - 0.08 * s), (cx - 0.02 * s, cy - 0.48 * s), (cx + 0.16 * s, cy - 0.14 * s)]
    c.poly(wing, fill=color)
    c.poly(body, fill=color)
    c.poly([(cx + 0.42 * s, cy - 0.3 * s), (cx + 0.54 * s, cy - 0.3 * s), (cx + 0.4 * s, cy - 0.24 * s)],
           fill=ORANGE)
    c.arc(cx - 0.5 * s, cy + 0.22 * s, cx, cy + 0.42 * s, 200, 340, color, max(1.0, s * 0.06))
    c.arc(cx, cy + 0.22 * s, cx + 0.5 * s, cy + 0.42 * s, 200, 340, color, max(1.0, s * 0.06))


def logo(c, x0, y0, x1, y1):
    s = min(x1 - x0, y1 - y0)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    c.circle(cx, cy, s / 2, fill=BLUE, line=BLUE_D, w=max(1.0, s * 0.04))
    _lark(c, cx, cy, s * 0.78)


def about_banner(c):
    w, h = 483, 310
    c.grid(w, h)
    c.vertical_gradient(0, 0, w, 220, (20, 58, 122), (42, 112, 196))
    c.rect(0, 220, w, h, fill=(246, 248, 252))
    c.rect(0, 218, w, 222, fill=ORANGE)
    logo(c, 28, 40, 128, 140)
    c.text(150, 58, "Larkmere", PAPER, scale=6, anchor="lt")
    c.text(152, 130, "Printer Driver", (200, 224, 250), scale=3, anchor="lt")
    c.text(152, 174, "Basic UI Feature Set", (200, 224, 250), scale=2, anchor="lt")
    printer(c, 404, 126, 470, 204, body=(236, 240, 246))
    c.text(24, 240, "Larkmere Print Systems", INK, scale=2, anchor="lt")
    c.text(24, 272, "Version 6.3.9.9", GRAY_D, anchor="lt")
    c.text(24, 288, "Copyright (C) 2026 Larkmere Print Systems. All rights reserved.", GRAY_D, anchor="lt")


# ---- output previews -------------------------------------------------------------

def output_preview(c, finish):
    w, h = 160, 179
    c.grid(w, h)
    _backdrop(c, w, h)
    printer(c, 112, 6, 152, 40)
    box = (26, 44, 122, 164)
    if finish == "plain":
        _stack(c, *box, content="doc")
    elif finish == "staple":
        _stack(c, *box, content="doc")
        staples(c, *box, pos="tl")
    elif finish == "punch":
        _stack(c, *box, content="doc")
        holes(c, *box, pattern="3-left")
    elif finish == "half-fold":
        folded(c, 14, 58, 146, 160, "half")
    elif finish == "booklet":
        booklet(c, 22, 44, 130, 168, "left")
    elif finish == "offset":
        _stack(c, 14, 64, 96, 160, content="lines")
        _stack(c, 60, 44, 142, 140, content="lines")
    elif finish == "tri-fold":
        folded(c, 10, 62, 150, 158, "letter")
    else:
        raise ValueError(finish)


# ---- icons of the settings (main pages) ------------------------------------------

def booklet_icon(c, bind, orient):
    c.grid(48)
    x0, y0, x1, y1 = _page_box(_land(orient), 3, 3, 45, 45, 0.78)
    booklet(c, x0, y0, x1, y1, bind)


def nup_icon(c, n, orient="portrait"):
    c.grid(48)
    x0, y0, x1, y1 = _page_box(_land(orient), 3, 3, 45, 45, 0.74)
    nup_sheet(c, x0, y0, x1, y1, int(n))


def duplex_icon(c, mode, orient="portrait"):
    c.grid(48)
    duplex(c, 2, 2, 46, 46, mode, landscape=_land(orient))


def duplex_choice(c, choice):
    """A duplex icon named by one word: off, long-portrait, short-landscape ..."""
    if choice == "off":
        duplex_icon(c, "off")
    else:
        mode, orient = choice.split("-")
        duplex_icon(c, mode, orient)


def lock_icon(c, lock_state):
    c.grid(48)
    lock(c, 24, 27, 40, locked=(lock_state == "locked"))


def lock_badge(c, lock_state):
    c.grid(44, 24)
    locked = lock_state == "locked"
    lock(c, 10, 13, 18, locked=locked)
    track = BLUE if locked else GRAY_L
    c.rect(21, 6, 42, 18, fill=track, line=INK, w=1.0, r=6)
    kx = 36 if locked else 27
    c.circle(kx, 12, 5, fill=PAPER, line=INK, w=1.0)


def page_counter(c, value):
    c.grid(48, 16)
    c.rect(0, 0, 48, 16, fill=(34, 40, 52), line=INK, w=1.0, r=3)
    c.rect(3, 3, 10, 13, fill=PAPER)
    c.line([(4.5, 6), (8.5, 6)], LINES, 1)
    c.line([(4.5, 9), (8.5, 9)], LINES, 1)
    c.text(45, 8, value, (130, 236, 120), anchor="rm")


def pdl_label(c, text):
    c.grid(50, 16)
    c.rect(0, 0, 50, 16, fill=BLUE_D, line=INK, w=1.0, r=3)
    c.text(25, 8, text, PAPER)


def warning(c, kind):
    if kind == "triangle":
        c.grid(44, 48)
        c.poly([(22, 4), (42, 42), (2, 42)], fill=YELLOW, line=INK, w=2.0)
        c.rect(20, 16, 24, 32, fill=INK, r=1.5)
        c.circle(22, 37, 2.4, fill=INK)
    elif kind == "shield":
        c.grid(39, 48)
        pts = [(19.5, 2), (36, 8), (35, 26), (19.5, 46), (4, 26), (3, 8)]
        c.poly(pts, fill=RED, line=(120, 20, 20), w=2.0)
        c.rect(17.5, 11, 21.5, 29, fill=PAPER, r=1.5)
        c.circle(19.5, 35, 2.4, fill=PAPER)
    else:
        raise ValueError(kind)


# ---- Quick Print buttons -------------------------------------------------------------

QP_FACES = {
    "normal": ((248, 249, 251), (150, 158, 172), 1.0),
    "hot": ((226, 240, 253), (70, 146, 222), 1.0),
    "selected": ((192, 220, 248), BLUE_D, 2.2),
    "disabled": ((238, 238, 238), (196, 196, 196), 1.0),
}


def _collate(c, x0, y0, x1, y1, collated):
    """Two sets of two sheets, fanned so both page numbers show."""
    w, h = x1 - x0, y1 - y0
    sets = [("1", "2"), ("1", "2")] if collated else [("1", "1"), ("2", "2")]
    sw, sh = w * 0.3, h * 0.56
    d = w * 0.16
    for si, (front, back) in enumerate(sets):
        bx = x0 + si * w * 0.5
        by = y0 + h * 0.12
        c.rect(bx + d, by, bx + d + sw, by + sh, fill=PAPER_BACK, line=INK, w=1.0)
        c.text(bx + d + sw * 0.72, by + sh * 0.2, back, GRAY_D)
        c.rect(bx, by + d, bx + sw, by + d + sh, fill=PAPER, line=INK, w=1.0)
        c.text(bx + sw / 2, by + d + sh / 2, front, BLUE_D)


def _two_colour(c, cx, cy, r):
    c.pie(cx - r, cy - r, cx + r, cy + r, 90, 270, fill=RED)
    c.pie(cx - r, cy - r, cx + r, cy + r, 270, 450, fill=BLACK)
    c.circle(cx, cy, r, line=INK, w=1.1)


def _orientation(c, x0, y0, x1, y1, value):
    land = value.startswith("landscape")
    bx0, by0, bx1, by1 = _page_box(land, x0, y0, x1, y1, 0.74)
    sheet(c, bx0, by0, bx1, by1, content="none", w=1.2)
    s = min(bx1 - bx0, by1 - by0) * 0.62
    letter_a(c, (bx0 + bx1) / 2, (by0 + by1) / 2 + s * 0.05, s, BLUE_D, rotate=180 if value.endswith("180") else 0)


def _toner(c, x0, y0, x1, y1, level):
    levels = {"off": 1.0, "light": 0.72, "medium": 0.5, "strong": 0.28}
    w, h = x1 - x0, y1 - y0
    droplet(c, x0 + w * 0.42, y0 + h * 0.5, h * 0.92, level=levels[level])
    if level != "off":
        leaf(c, x0 + w * 0.74, y0 + h * 0.72, h * 0.5, fill=GREEN_L)


def setting_picture(c, setting, value, orient="portrait", box=(6, 6, 42, 42)):
    """The picture of one value of a Quick Print setting, inside box."""
    x0, y0, x1, y1 = box
    if setting == "orientation":
        _orientation(c, x0, y0, x1, y1, value)
    elif setting == "colormode":
        cx, cy, r = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) * 0.45
        if value == "two-colour":
            _two_colour(c, cx, cy, r)
        else:
            wheel(c, cx, cy, r, gray=(value == "gray"), slices=4 if value == "gray" else 6)
        if value == "auto":
            badge_circle(c, x1 - r * 0.3, y1 - r * 0.3, r * 0.42, PAPER)
            c.text(x1 - r * 0.3, y1 - r * 0.3, "A", BLUE_D)
    elif setting == "collate":
        _collate(c, x0, y0, x1, y1, value == "on")
    elif setting == "duplex":
        if value == "off":
            duplex(c, x0, y0, x1, y1, "off")
        else:
            mode, o = value.split("-")
            duplex(c, x0, y0, x1, y1, mode, landscape=(o == "landscape"))
    elif setting == "nup":
        bx = _page_box(_land(orient), x0, y0, x1, y1, 0.74)
        nup_sheet(c, *bx, int(value))
    elif setting == "tonertrim":
        _toner(c, x0, y0, x1, y1, value)
    elif setting == "staple":
        bx = _page_box(False, x0, y0, x1, y1, 0.74)
        sheet(c, *bx, content="none", fold=False, w=1.4)
        staples(c, *bx, pos=value, color=BLUE_D)
    elif setting == "punch":
        bx = _page_box(False, x0, y0, x1, y1, 0.74)
        sheet(c, *bx, content="none", fold=False, w=1.4)
        holes(c, *bx, pattern=value, color=BLUE_D)
    else:
        raise ValueError(setting)


def qp_button(c, setting, value, state, orient="portrait"):
    c.grid(48)
    face, border, bw = QP_FACES[state]
    c.rect(1, 1, 47, 47, fill=face, line=border, w=bw, r=5)
    if state == "hot":
        c.rect(3, 3, 45, 10, fill=(244, 250, 255), r=3)
    layer = c.layer()
    setting_picture(layer, setting, value, orient, box=(8, 8, 40, 40))
    if state == "disabled":
        layer.gray_out(0.6)
    c.merge(layer)


# ---- side-panel previews and icons --------------------------------------------------

def _paper_dims(paper, landscape):
    w, h = PAPER_MM[paper]
    return (h, w) if landscape else (w, h)


def _paper_shape(c, paper, x0, y0, x1, y1, label=True):
    if paper in ("DL", "C5", "Env10"):
        envelope(c, x0, y0, x1, y1)
    elif paper == "Custom":
        c.rect(x0, y0, x1, y1, fill=PAPER)
        for a, b in (((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))):
            c.dashed(a[0], a[1], b[0], b[1], INK, 1.0, dash=2.5, gap=1.8)
    else:
        sheet(c, x0, y0, x1, y1, content="none", w=1.1)
        if paper == "Postcard":
            c.rect(x1 - (x1 - x0) * 0.34, y0 + (y1 - y0) * 0.22, x1 - (x1 - x0) * 0.1, y0 + (y1 - y0) * 0.42,
                   fill=RED)
    if label:
        name = PAPER_LABEL.get(paper, paper)
        c.text((x0 + x1) / 2, (y0 + y1) / 2 + (y1 - y0) * 0.08, name, BLUE_D)


def paper_preview(c, paper, orient):
    c.grid(48)
    pw, ph = _paper_dims(paper, _land(orient))
    s = 34.0 / 432
    w, h = pw * s, ph * s
    cx, cy = 24, 19
    _paper_shape(c, paper, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, label=False)
    c.text(24, 42.5, PAPER_LABEL.get(paper, paper) if len(paper) > 4 else paper, BLUE_D)


def paper_size_icon(c, paper):
    c.grid(48)
    pw, ph = _paper_dims(paper, paper in ("DL", "C5", "Env10"))
    x0, y0, x1, y1 = fit_box(2, 2, 46, 46, pw, ph)
    if paper not in ("DL", "C5", "Env10"):
        x0, x1 = min(x0, 8), max(x1, 40)
    _paper_shape(c, paper, x0, y0, x1, y1)


def paper_type_icon(c, kind):
    c.grid(48)
    box = (8, 3, 40, 45)
    if kind == "plain":
        sheet(c, *box, content="lines")
    elif kind == "thick":
        for d in (6, 4, 2):
            c.rect(8 + d, 3 + d, 36 + d, 40 + d, fill=PAPER, line=INK, w=1.0)
        c.rect(8, 3, 36, 40, fill=(244, 238, 222), line=INK, w=2.4)
    elif kind == "thin":
        sheet(c, *box, content="lines", fill=(250, 252, 255), line=GRAY, w=0.6)
    elif kind == "recycled":
        sheet(c, *box, content="none", fill=(236, 240, 228))
        c.curved_arrow(24, 26, 9, 200, 470, GREEN, 2.6, 5)
    elif kind == "colour":
        sheet(c, *box, content="lines", fill=(255, 232, 176))
    elif kind == "letterhead":
        sheet(c, *box, content="none")
        c.rect(12, 8, 30, 13, fill=BLUE)
        c.circle(33, 11, 3, fill=ORANGE)
        lines_in(c, 12, 17, 36, 41)
    elif kind == "preprinted":
        sheet(c, *box, content="none")
        for y in (14, 22, 30):
            c.rect(12, y, 36, y + 5, fill=(252, 238, 210), line=ORANGE, w=0.8)
    elif kind == "prepunched":
        sheet(c, *box, content="lines")
        holes(c, *box, pattern="3-left", color=INK)
    elif kind == "labels":
        _subject(c, "labels")
    elif kind == "transparency":
        _subject(c, "transparency")
    elif kind == "glossy":
        sheet(c, *box, content="pic")
        c.line([(14, 36), (30, 12)], PAPER, 2.4)
    elif kind == "envelope":
        envelope(c, 3, 11, 45, 38)
    elif kind == "cardstock":
        c.rect(6, 8, 42, 40, fill=(236, 214, 170), line=BROWN, w=2.6, r=2)
        c.line([(11, 30), (37, 30)], BROWN, 1.2)
    elif kind == "bond":
        sheet(c, *box, content="lines")
        c.circle(24, 26, 8, line=(190, 200, 220), w=1.6)
    elif kind == "coated":
        x0, y0, x1, y1 = box
        c.vertical_gradient(x0, y0, x1, y1, (250, 252, 255), (186, 206, 230))
        sheet(c, *box, content="none", fill=None)
    elif kind == "tab":
        sheet(c, 6, 3, 36, 45, content="lines", fold=False)
        c.rect(36, 10, 44, 22, fill=ORANGE, line=INK, w=1.0)
    else:
        raise ValueError(kind)


def tray_icon(c, source):
    c.grid(48)
    if source in ("1", "2", "3", "4"):
        for i in range(4):
            fill = BLUE_L if str(i + 1) == source else (232, 236, 242)
            c.rect(4, 4 + i * 10, 44, 13 + i * 10, fill=fill, line=INK, w=1.0, r=1.5)
            c.rect(20, 7.5 + i * 10, 28, 9.5 + i * 10, fill=INK)
        c.text(39, 8.5 + (int(source) - 1) * 10, source, BLUE_D)
    elif source == "auto":
        for i in range(3):
            c.rect(4, 10 + i * 11, 38, 19 + i * 11, fill=(232, 236, 242), line=INK, w=1.0, r=1.5)
        badge_circle(c, 36, 12, 9, BLUE)
        c.text(36, 12, "A", PAPER)
    elif source == "bypass":
        c.rect(14, 14, 46, 42, fill=(232, 236, 242), line=INK, w=1.2, r=2)
        c.poly([(2, 34), (14, 26), (14, 31), (4, 38)], fill=GRAY_L, line=INK, w=1.0)
        c.poly([(3, 27), (14, 20), (16, 23), (5, 31)], fill=PAPER, line=INK, w=1.0)
        c.arrow([(30, 22), (30, 34)], ORANGE, 2.0, 4)
    elif source == "lcc":
        c.rect(8, 2, 40, 46, fill=(232, 236, 242), line=INK, w=1.2, r=2)
        for y in (8, 22, 36):
            c.rect(20, y, 28, y + 2.5, fill=INK)
        c.rect(12, 12, 36, 16, fill=PAPER, line=LINES, w=0.8)
    elif source == "envelope":
        tray(c, 2, 30, 46, 44)
        envelope(c, 8, 8, 40, 28)
    else:
        raise ValueError(source)


def staple_preview(c, pos, orient):
    c.grid(48)
    bx = _page_box(_land(orient), 4, 4, 44, 44, 0.74)
    sheet(c, *bx, content="lines", fold=False)
    staples(c, *bx, pos=pos)


def punch_preview(c, pattern, orient):
    c.grid(48)
    bx = _page_box(_land(orient), 4, 4, 44, 44, 0.74)
    sheet(c, *bx, content="lines", fold=False)
    holes(c, *bx, pattern=pattern)


def staple_icon(c, pos):
    c.grid(48)
    bx = (8, 3, 40, 45)
    sheet(c, *bx, content="none", fold=False, w=1.6)
    staples(c, *bx, pos=pos, color=BLUE_D)


def punch_icon(c, pattern):
    c.grid(48)
    bx = (8, 3, 40, 45)
    sheet(c, *bx, content="none", fold=False, w=1.6)
    holes(c, *bx, pattern=pattern, color=BLUE_D)


def fold_icon(c, fold):
    c.grid(48)
    folded(c, 2, 6, 46, 42, fold)


def bin_icon(c, kind):
    c.grid(48)
    if kind in ("face-down", "face-up"):
        c.poly([(2, 34), (46, 34), (42, 44), (6, 44)], fill=GRAY_L, line=INK, w=1.2)
        if kind == "face-down":
            c.rect(10, 20, 38, 33, fill=PAPER_BACK, line=INK, w=1.0)
        else:
            c.rect(10, 20, 38, 33, fill=PAPER, line=INK, w=1.0)
            lines_in(c, 13, 21, 35, 32, rows=3)
        c.arrow([(24, 3), (24, 16)], ORANGE, 2.4, 5)
    elif kind == "offset":
        c.rect(4, 22, 30, 42, fill=PAPER, line=INK, w=1.0)
        c.rect(18, 8, 44, 28, fill=PAPER, line=INK, w=1.0)
        c.arrow([(10, 12), (4, 12)], ORANGE, 2.0, 4)
        c.arrow([(38, 38), (44, 38)], ORANGE, 2.0, 4)
    elif kind.startswith("mailbox"):
        n = int(kind[-1])
        c.rect(10, 2, 38, 46, fill=(232, 236, 242), line=INK, w=1.2)
        for i in range(4):
            y = 6 + i * 10
            fill = BLUE_L if i + 1 == n else PAPER
            c.rect(13, y, 35, y + 6, fill=fill, line=INK, w=0.8)
        c.text(42, 9 + (n - 1) * 10, str(n), BLUE_D)
    elif kind == "finisher":
        printer(c, 2, 10, 30, 44, paper=False)
        c.rect(30, 14, 46, 44, fill=(220, 226, 234), line=INK, w=1.2)
        c.rect(33, 20, 44, 24, fill=PAPER, line=INK, w=0.8)
        c.line([(36, 20), (36, 24)], STAPLE, 1.2)
    else:
        raise ValueError(kind)


def binding_icon(c, edge):
    c.grid(48)
    bx = (8, 3, 40, 45) if edge in ("left", "right") else (3, 8, 45, 40)
    sheet(c, *bx, content="lines", fold=False)
    x0, y0, x1, y1 = bx
    t = 5
    bar = {"left": (x0, y0, x0 + t, y1), "right": (x1 - t, y0, x1, y1),
           "top": (x0, y0, x1, y0 + t), "bottom": (x0, y1 - t, x1, y1)}[edge]
    c.rect(*bar, fill=BLUE_D)
    ax0, ay0, ax1, ay1 = bar
    for f in (0.2, 0.4, 0.6, 0.8):
        if edge in ("left", "right"):
            c.circle((ax0 + ax1) / 2, ay0 + (ay1 - ay0) * f, 1.2, fill=PAPER)
        else:
            c.circle(ax0 + (ax1 - ax0) * f, (ay0 + ay1) / 2, 1.2, fill=PAPER)


def collate_icon(c, mode):
    c.grid(48)
    if mode in ("collated", "uncollated"):
        _collate(c, 2, 2, 46, 46, mode == "collated")
    else:
        d = 10 if mode == "offset-on" else 0
        c.rect(6 + d, 24, 34 + d, 42, fill=PAPER, line=INK, w=1.0)
        c.rect(6, 12, 34, 30, fill=PAPER, line=INK, w=1.0)
        c.rect(6 + d, 3, 34 + d, 18, fill=PAPER, line=INK, w=1.0)
        if d:
            c.arrow([(38, 20), (46, 20)], ORANGE, 2.0, 4)


def _scene(c, w, h):
    """The little picture of the colour previews: sky, sun, hills and a house."""
    c.vertical_gradient(0, 0, w, h * 0.62, (90, 150, 226), (196, 226, 250))
    c.circle(w * 0.76, h * 0.24, w * 0.11, fill=(255, 214, 60))
    c.poly([(0, h * 0.7), (w * 0.36, h * 0.44), (w * 0.7, h * 0.66), (w, h * 0.5), (w, h), (0, h)],
           fill=(70, 160, 70))
    c.rect(0, h * 0.8, w, h, fill=(44, 120, 52))
    c.rect(w * 0.18, h * 0.56, w * 0.44, h * 0.8, fill=(242, 232, 210))
    c.poly([(w * 0.14, h * 0.58), (w * 0.31, h * 0.42), (w * 0.48, h * 0.58)], fill=(200, 50, 40))
    c.rect(w * 0.27, h * 0.66, w * 0.34, h * 0.8, fill=(120, 70, 40))
    c.rect(w * 0.62, h * 0.62, w * 0.66, h * 0.8, fill=(110, 70, 40))
    c.circle(w * 0.64, h * 0.56, w * 0.1, fill=(30, 110, 50))


def _duotone(img, dark, light):
    return ImageOps.colorize(img.convert("L"), dark, light)


def colour_preview(c, adjust, level):
    c.grid(64, 64)
    _scene(c, 64, 64)
    v = int(level) if level.lstrip("-").isdigit() else 0
    posts = []
    if adjust == "mode":
        if level == "gray":
            posts.append(lambda im: im.convert("L").convert("RGB"))
        elif level in ("red", "blue", "green"):
            ink = {"red": (200, 30, 30), "blue": (30, 60, 200), "green": (30, 140, 50)}[level]
            posts.append(lambda im, ink=ink: _duotone(im, (20, 20, 20), tuple(min(255, x + 150) for x in ink)))
        elif level == "auto":
            def split(im):
                g = im.convert("L").convert("RGB")
                mask = Image.new("L", im.size, 0)
                mask.paste(255, (0, 0, im.width // 2, im.height))
                return Image.composite(im, g, mask)
            posts.append(split)
    elif adjust == "brightness":
        posts.append(lambda im: ImageEnhance.Brightness(im).enhance(1 + 0.18 * v))
    elif adjust == "contrast":
        posts.append(lambda im: ImageEnhance.Contrast(im).enhance(1 + 0.25 * v))
    elif adjust == "saturation":
        posts.append(lambda im: ImageEnhance.Color(im).enhance(1 + 0.3 * v))
    elif adjust == "balance":
        tint = {"cyan": (0, 160, 220), "magenta": (220, 0, 150), "yellow": (240, 220, 0),
                "red": (230, 30, 30), "green": (30, 190, 50), "blue": (40, 60, 230)}[level]
        posts.append(lambda im, t=tint: Image.blend(im, Image.new("RGB", im.size, t), 0.28))
    elif adjust == "sharpness":
        if level == "soft":
            posts.append(lambda im: im.filter(ImageFilter.GaussianBlur(1.2)))
        elif level == "sharp":
            posts.append(lambda im: im.filter(ImageFilter.UnsharpMask(2, 120, 0)))
        elif level == "sharper":
            posts.append(lambda im: im.filter(ImageFilter.UnsharpMask(2, 260, 0)))
    else:
        raise ValueError(adjust)
    c.post.extend(posts)
    if adjust != "mode":
        c.post.append(lambda im: _level_strip(im, adjust, level))


# The strip under an adjustment preview: the setting's letter and its level.
_STRIP_LETTER = {"brightness": "B", "contrast": "C", "saturation": "S", "sharpness": "Sh"}
_SHARPNESS = ["soft", "normal", "sharp", "sharper"]
_TINTS = {"cyan": (0, 160, 220), "magenta": (220, 0, 150), "yellow": (240, 220, 0),
          "red": (230, 30, 30), "green": (30, 190, 50), "blue": (40, 60, 230)}


def _level_strip(im, adjust, level):
    strip = Canvas(im.width, 11, ss=1, fill=(34, 40, 52))
    if adjust == "balance":
        strip.text(2, 5.5, level[0].upper(), PAPER, anchor="lm")
        strip.rect(12, 2, 62, 9, fill=_TINTS[level], line=PAPER, w=1)
    else:
        strip.text(2, 5.5, _STRIP_LETTER[adjust], PAPER, anchor="lm")
        steps = 4 if adjust == "sharpness" else 7
        pos = _SHARPNESS.index(level) if adjust == "sharpness" else int(level) + 3
        x0, x1 = 18.0, 60.0
        strip.line([(x0, 5.5), (x1, 5.5)], GRAY_L, 1)
        for i in range(steps):
            x = x0 + (x1 - x0) * i / (steps - 1)
            strip.line([(x, 3), (x, 8)], GRAY_L, 1)
        x = x0 + (x1 - x0) * pos / (steps - 1)
        strip.rect(x - 1.5, 1, x + 2.5, 10, fill=ORANGE)
    out = im.copy()
    out.paste(strip.finish(False), (0, im.height - 11))
    return out


def colour_mode_icon(c, mode):
    c.grid(48)
    if mode in ("auto", "colour", "gray", "two-colour"):
        setting_picture(c, "colormode", mode, box=(3, 3, 45, 45))
    elif mode == "mono":
        c.circle(24, 24, 20, fill=PAPER, line=INK, w=1.2)
        c.pie(4, 4, 44, 44, 90, 270, fill=BLACK)
    elif mode == "eco":
        wheel(c, 20, 20, 17)
        leaf(c, 33, 34, 22, fill=GREEN_L)
    elif mode == "vivid":
        wheel(c, 22, 24, 19)
        star(c, 38, 10, 9, fill=YELLOW, points=4, inner=0.3)
    elif mode == "photo":
        photo_frame(c, 3, 8, 45, 40)
    elif mode == "text":
        sheet(c, 6, 3, 42, 45, content="none")
        letter_a(c, 19, 25, 22, BLUE_D)
        c.line([(30, 30), (38, 30)], RED, 2.2)
        c.line([(30, 36), (38, 36)], ORANGE, 2.2)
    elif mode == "graphics":
        c.circle(15, 16, 10, fill=RED)
        c.poly([(34, 4), (46, 26), (22, 26)], fill=YELLOW, line=INK, w=1.0)
        c.rect(12, 28, 36, 44, fill=BLUE, line=INK, w=1.0)
    elif mode == "cad":
        c.rect(3, 3, 45, 45, fill=PAPER, line=INK, w=1.2)
        for i in range(1, 4):
            c.line([(3 + i * 10.5, 3), (3 + i * 10.5, 45)], (210, 222, 240), 0.8)
            c.line([(3, 3 + i * 10.5), (45, 3 + i * 10.5)], (210, 222, 240), 0.8)
        c.line([(8, 38), (20, 12), (40, 30), (8, 38)], BLUE_D, 1.6)
        c.circle(30, 16, 6, line=RED, w=1.4)
    elif mode == "custom":
        wheel(c, 20, 20, 17)
        gear(c, 35, 35, 11)
    else:
        raise ValueError(mode)


def adjust_icon(c, adjust):
    c.grid(48)
    if adjust == "brightness":
        sun(c, 24, 24, 11)
    elif adjust == "contrast":
        c.circle(24, 24, 19, fill=PAPER)
        c.pie(5, 5, 43, 43, 90, 270, fill=BLACK)
        c.circle(24, 24, 19, line=INK, w=1.4)
    elif adjust == "saturation":
        droplet(c, 24, 24, 42, fill=MAGENTA, level=0.55, empty=(250, 210, 230))
    elif adjust == "hue":
        for i in range(12):
            hue = [(230, 40, 40), (240, 130, 30), (250, 210, 30), (150, 200, 40), (50, 170, 60), (30, 170, 140),
                   (0, 170, 220), (30, 110, 220), (60, 60, 210), (130, 60, 200), (200, 40, 170), (230, 40, 110)][i]
            c.pie(3, 3, 45, 45, i * 30 - 90, i * 30 - 60, fill=hue)
        c.circle(24, 24, 11, fill=PAPER, line=INK, w=1.0)
        c.circle(24, 24, 21, line=INK, w=1.0)
    elif adjust == "balance":
        for i, col in enumerate(((220, 40, 40), (40, 170, 60), (40, 90, 220))):
            x = 10 + i * 14
            c.line([(x, 5), (x, 43)], GRAY, 1.6)
            y = (30, 14, 24)[i]
            c.rect(x - 5, y - 3, x + 5, y + 3, fill=col, line=INK, w=1.0)
    elif adjust == "sharpness":
        c.circle(24, 24, 18, line=INK, w=1.6)
        c.circle(24, 24, 7, fill=BLUE)
        for a, b in (((24, 2), (24, 12)), ((24, 36), (24, 46)), ((2, 24), (12, 24)), ((36, 24), (46, 24))):
            c.line([a, b], INK, 1.6)
    elif adjust == "gamma":
        c.line([(5, 4), (5, 43), (44, 43)], INK, 1.6)
        pts = [(5 + 39 * t / 10, 43 - 39 * (t / 10) ** 0.45) for t in range(11)]
        c.line(pts, ORANGE, 2.4)
        c.line([(5, 43), (44, 4)], GRAY_L, 1.0)
    elif adjust == "density":
        for i in range(5):
            v = 230 - i * 48
            c.rect(3 + i * 8.5, 40 - i * 7, 10 + i * 8.5, 44, fill=(v, v, v), line=INK, w=0.8)
    else:
        raise ValueError(adjust)


def quality_icon(c, quality):
    c.grid(48)
    if quality == "draft":
        _subject(c, "draft")
    elif quality == "normal":
        sheet(c, 8, 3, 38, 44, content="lines")
    elif quality == "fine":
        sheet(c, 8, 3, 38, 44, content="lines")
        star(c, 34, 34, 11)
    elif quality == "superfine":
        sheet(c, 8, 3, 38, 44, content="lines")
        star(c, 22, 36, 9)
        star(c, 37, 30, 9)
    elif quality == "photo":
        photo_frame(c, 3, 6, 40, 36)
        star(c, 36, 36, 10)
    elif quality == "text":
        sheet(c, 6, 3, 38, 44, content="none")
        letter_a(c, 20, 22, 24, INK)
        star(c, 36, 34, 10)
    else:
        raise ValueError(quality)


def halftone_icon(c, kind):
    c.grid(48)
    c.rect(2, 2, 46, 46, fill=PAPER, line=INK, w=1.2)
    if kind == "smooth":
        c.vertical_gradient(4, 4, 44, 44, (30, 30, 34), (240, 240, 244))
        return
    step = {"fine": 4.0, "auto": 6.0, "photo": 6.0, "text": 8.0, "graphics": 8.0}[kind]
    y = 4 + step / 2
    row = 0
    while y < 44:
        x = 4 + step / 2 + (step / 2 if row % 2 else 0)
        while x < 44:
            r = step * (0.18 + 0.3 * (y - 4) / 40)
            c.circle(x, y, r, fill=INK)
            x += step
        y += step
        row += 1
    if kind == "auto":
        badge_circle(c, 36, 12, 8, BLUE)
        c.text(36, 12, "A", PAPER)
    elif kind == "photo":
        c.poly([(6, 42), (18, 20), (30, 42)], fill=HILL_D)
    elif kind == "text":
        c.rect(10, 10, 38, 17, fill=BLUE_D)
        c.rect(21, 10, 27, 38, fill=BLUE_D)
    elif kind == "graphics":
        c.circle(16, 16, 9, fill=RED)
        c.rect(24, 24, 42, 42, fill=BLUE)


def toner_icon(c, level):
    c.grid(48)
    _toner(c, 2, 2, 46, 46, level)


def nup_preview(c, n, orient):
    c.grid(48)
    bx = _page_box(_land(orient), 3, 3, 45, 45, 0.72)
    nup_sheet(c, *bx, int(n))


def order_preview(c, n, order):
    c.grid(48)
    nup_sheet(c, 4, 4, 44, 44, int(n), order=order, path=True)


def duplex_preview(c, mode, orient):
    c.grid(48)
    duplex(c, 2, 2, 46, 46, mode, landscape=_land(orient))


def booklet_preview(c, binding):
    c.grid(48)
    if binding == "off":
        booklet(c, 4, 4, 44, 44, "off")
        return
    edge, cover = binding.split("-")
    box = (3, 8, 45, 40) if edge == "top" else (7, 3, 41, 45)
    booklet(c, *box, bind=edge, cover=(cover == "cover"))


def poster_preview(c, n):
    c.grid(48)
    poster_tiles(c, 3, 3, 45, 45, int(n), subject="picture")


def layout_icon(c, layout):
    c.grid(48)
    box = (9, 3, 39, 45)
    if layout.startswith("n") and layout[1:].isdigit():
        nup_sheet(c, *box, int(layout[1:]))
    elif layout == "booklet":
        booklet(c, 7, 4, 41, 44, "left", cover=False)
    elif layout == "poster":
        poster_tiles(c, 4, 4, 44, 44, 3)
    elif layout in ("duplex-long", "duplex-short"):
        duplex(c, 2, 2, 46, 46, layout.split("-")[1])
    elif layout == "scaled":
        page_layout(c, "scaled")
    elif layout == "rotated":
        sheet(c, *box, content="lines")
        c.curved_arrow(24, 24, 12, 300, 40 + 360, ORANGE, 2.2, 5)
    elif layout == "mirror":
        sheet(c, 3, 8, 22, 40, content="none", fold=False)
        sheet(c, 26, 8, 45, 40, content="none", fold=False)
        c.text(12.5, 24, "R", BLUE_D, scale=2)
        c.text(35.5, 24, "R", GRAY, scale=2, rotate=0)
        c.dashed(24, 3, 24, 45, ORANGE, 1.2, dash=3, gap=2)
        c.post.append(_mirror_right_letter)
    elif layout == "negative":
        sheet(c, *box, content="none", fill=BLACK, line=INK)
        lines_in(c, 14, 12, 34, 40, color=PAPER)
    elif layout == "watermark":
        sheet(c, *box, content="lines")
        c.text(24, 26, "A", (226, 110, 110), scale=3)
    elif layout == "overlay":
        c.rect(14, 3, 42, 37, fill=(252, 238, 210), line=ORANGE, w=1.2)
        sheet(c, 6, 11, 34, 45, content="lines", fold=False)
    elif layout == "margins":
        sheet(c, *box, content="none")
        c.rect(14, 8, 34, 40, line=BLUE, w=1.0)
        lines_in(c, 16, 10, 32, 38)
    elif layout == "gutter":
        for x0 in (3, 25):
            c.rect(x0, 6, x0 + 20, 42, fill=PAPER, line=INK, w=1.2)
        lines_in(c, 6, 10, 19, 38)
        lines_in(c, 29, 10, 42, 38)
        c.rect(22, 6, 26, 42, fill=BLUE_L)
    else:
        raise ValueError(layout)


def _mirror_right_letter(im):
    """Mirror the right half's letter so the pair reads as a reflection."""
    w, h = im.size
    right = im.crop((w // 2 + 1, 0, w, h)).transpose(Image.FLIP_LEFT_RIGHT)
    im.paste(right, (w // 2 + 1, 0))
    return im


def orientation_icon(c, orient):
    c.grid(48)
    _orientation(c, 3, 3, 45, 45, orient)


def scaling_icon(c, scale):
    c.grid(48)
    if scale == "fit":
        c.rect(3, 3, 45, 45, fill=PAPER, line=INK, w=1.2)
        c.rect(14, 14, 34, 34, fill=BLUE_L, line=INK, w=1.0)
        for (a, b) in (((14, 14), (6, 6)), ((34, 14), (42, 6)), ((14, 34), (6, 42)), ((34, 34), (42, 42))):
            c.arrow([a, b], ORANGE, 1.8, 4)
    elif scale in ("shrink", "enlarge"):
        c.rect(3, 3, 45, 45, fill=PAPER, line=INK, w=1.2)
        c.rect(5, 25, 23, 43, fill=BLUE_L, line=INK, w=1.0)
        if scale == "shrink":
            c.arrow([(40, 8), (22, 26)], ORANGE, 2.4, 6)
        else:
            c.arrow([(22, 26), (40, 8)], ORANGE, 2.4, 6)
    elif scale == "actual":
        sheet(c, 8, 3, 40, 45, content="none")
        c.text(24, 26, "1:1", BLUE_D, scale=1)
        c.line([(12, 36), (36, 36)], ORANGE, 1.6)
    elif scale == "custom":
        sheet(c, 8, 3, 40, 45, content="none")
        c.text(24, 20, "%", BLUE_D, scale=2)
        gear(c, 36, 36, 9)
    else:
        raise ValueError(scale)


def overlay_icon(c, kind):
    c.grid(48)
    box = (8, 3, 40, 45)
    if kind == "watermark":
        sheet(c, *box, content="lines")
        c.line([(12, 40), (36, 10)], (226, 110, 110), 3.0)
    elif kind == "overlay":
        layout_icon(c, "overlay")
    elif kind == "stamp":
        sheet(c, *box, content="lines")
        c.circle(30, 32, 10, fill=PAPER, line=RED, w=2.2)
        c.circle(30, 32, 5, line=RED, w=1.2)
    elif kind == "header":
        sheet(c, *box, content="none", fold=False)
        c.rect(11, 6, 37, 11, fill=BLUE)
        c.rect(11, 37, 37, 42, fill=BLUE)
        lines_in(c, 12, 14, 36, 34)
    else:
        raise ValueError(kind)


def margin_icon(c, edge):
    c.grid(48)
    box = (8, 3, 40, 45)
    sheet(c, *box, content="none", fold=False)
    x0, y0, x1, y1 = box
    if edge == "left":
        c.dashed(x0 + 9, y0 + 2, x0 + 9, y1 - 2, BLUE, 1.2)
        c.arrow([(x0 + 2, 24), (x0 + 8, 24)], ORANGE, 1.8, 4)
    elif edge == "right":
        c.dashed(x1 - 9, y0 + 2, x1 - 9, y1 - 2, BLUE, 1.2)
        c.arrow([(x1 - 2, 24), (x1 - 8, 24)], ORANGE, 1.8, 4)
    elif edge == "top":
        c.dashed(x0 + 2, y0 + 9, x1 - 2, y0 + 9, BLUE, 1.2)
        c.arrow([(24, y0 + 2), (24, y0 + 8)], ORANGE, 1.8, 4)
    elif edge == "bottom":
        c.dashed(x0 + 2, y1 - 9, x1 - 2, y1 - 9, BLUE, 1.2)
        c.arrow([(24, y1 - 2), (24, y1 - 8)], ORANGE, 1.8, 4)
    else:
        raise ValueError(edge)


# ---- tab icons, further setting icons, index tabs, users ----------------------------

def _bolt(c, x0, y0, x1, y1, fill=YELLOW):
    w, h = x1 - x0, y1 - y0
    c.poly([(x0 + w * 0.6, y0), (x0 + w * 0.15, y0 + h * 0.56), (x0 + w * 0.45, y0 + h * 0.56),
            (x0 + w * 0.35, y1), (x0 + w * 0.85, y0 + h * 0.4), (x0 + w * 0.55, y0 + h * 0.4)],
           fill=fill, line=INK, w=1.0)


def tab_icon(c, page):
    c.grid(48)
    if page == "quickprint":
        c.rect(3, 3, 45, 45, fill=BLUE, line=BLUE_D, w=2, r=8)
        _bolt(c, 10, 6, 38, 42)
    elif page == "basic":
        printer(c, 2, 3, 46, 45)
    elif page == "layout":
        nup_sheet(c, 7, 3, 41, 45, 4, numbers=False)
    elif page == "finishing":
        sheet(c, 8, 3, 40, 45, content="none", fold=False, w=2.0)
        c.line([(13, 16), (22, 7)], BLUE_D, 4.0)
        for y in (26, 38):
            c.circle(15, y, 3.2, fill=BLUE_D)
    elif page == "imaging":
        wheel(c, 24, 24, 21)
    elif page == "publishing":
        booklet(c, 5, 3, 43, 45, "left")
    elif page == "job":
        sheet(c, 4, 3, 32, 42, content="lines", fold=False)
        clock(c, 32, 32, 13)
    elif page == "advanced":
        gear(c, 24, 24, 21)
    else:
        raise ValueError(page)


def _doc(c):
    sheet(c, 6, 3, 34, 42, content="lines")


SETTING_GLYPHS = {
    "secure-print": lambda c: (_doc(c), lock(c, 35, 35, 22)),
    "job-storage": lambda c: (_doc(c), c.rect(22, 28, 46, 44, fill=GRAY_L, line=INK, w=1.2, r=2),
                              c.circle(40, 36, 2, fill=GREEN)),
    "proof-print": lambda c: (_doc(c), magnifier(c, 30, 28, 9)),
    "delayed-print": lambda c: (_doc(c), clock(c, 34, 34, 12)),
    "account": lambda c: (_doc(c), c.rect(20, 28, 46, 44, fill=(250, 230, 170), line=INK, w=1.2, r=2),
                          c.text(33, 36, "123", INK)),
    "user-auth": lambda c: (person(c, 18, 20, 30), _key(c, 36, 34)),
    "notification": lambda c: (envelope(c, 3, 12, 38, 38), badge_circle(c, 38, 12, 8, RED),
                               c.text(38, 12, "!", PAPER)),
    "watermark": lambda c: overlay_icon(c, "watermark"),
    "overlay": lambda c: layout_icon(c, "overlay"),
    "header-footer": lambda c: overlay_icon(c, "header"),
    "fonts": lambda c: (letter_a(c, 17, 24, 34, BLUE_D), letter_a(c, 37, 33, 18, ORANGE)),
    "graphics": lambda c: colour_mode_icon(c, "graphics"),
    "resolution": lambda c: _dots(c, 3.2),
    "toner-save": lambda c: toner_icon(c, "medium"),
    "smoothing": lambda c: (c.line([(4, 40), (14, 30), (24, 26), (34, 16), (44, 6)], BLUE_D, 3.0),
                            c.line([(4, 44), (4, 36), (12, 36), (12, 28), (20, 28)], GRAY, 1.4)),
    "mirror": lambda c: layout_icon(c, "mirror"),
    "negative": lambda c: layout_icon(c, "negative"),
    "rotate": lambda c: layout_icon(c, "rotated"),
    "skip-blank": lambda c: (sheet(c, 6, 3, 34, 42, content="none"), cross(c, 26, 26, 44, 44, RED, 3.0)),
    "separator": lambda c: (c.rect(10, 4, 40, 34, fill=PAPER, line=INK, w=1.0),
                            c.rect(7, 9, 37, 39, fill=(252, 210, 120), line=INK, w=1.0),
                            c.rect(4, 14, 34, 44, fill=PAPER, line=INK, w=1.0)),
    "front-cover": lambda c: (c.rect(12, 8, 42, 44, fill=PAPER, line=INK, w=1.0),
                              c.rect(6, 3, 36, 39, fill=BLUE_L, line=INK, w=1.2),
                              c.rect(11, 9, 31, 14, fill=BLUE_D)),
    "back-cover": lambda c: (c.rect(6, 3, 36, 39, fill=PAPER, line=INK, w=1.0),
                             c.rect(12, 8, 42, 44, fill=BLUE_L, line=INK, w=1.2)),
    "insert-sheet": lambda c: (c.rect(4, 10, 30, 44, fill=PAPER, line=INK, w=1.0),
                               c.rect(18, 3, 44, 37, fill=(252, 210, 120), line=INK, w=1.2),
                               c.arrow([(36, 42), (26, 30)], ORANGE, 2.0, 4)),
    "tab-paper": lambda c: paper_type_icon(c, "tab"),
    "chapter": lambda c: (sheet(c, 6, 3, 38, 44, content="lines"),
                          c.poly([(28, 3), (36, 3), (36, 20), (32, 16), (28, 20)], fill=RED)),
    "mixed-sizes": lambda c: (sheet(c, 3, 3, 30, 42, content="lines"), sheet(c, 24, 18, 45, 45, content="lines")),
    "margin-shift": lambda c: (sheet(c, 14, 3, 42, 44, content="lines"), c.arrow([(2, 24), (12, 24)], ORANGE, 2.4, 5)),
    "gutter": lambda c: layout_icon(c, "gutter"),
    "poster": lambda c: poster_tiles(c, 3, 3, 45, 45, 2),
    "scaling": lambda c: scaling_icon(c, "enlarge"),
    "fit-to-page": lambda c: scaling_icon(c, "fit"),
    "copies": lambda c: (_stack(c, 4, 4, 34, 40, n=3, d=4), c.text(19, 22, "x3", BLUE_D)),
    "collate": lambda c: collate_icon(c, "collated"),
    "offset": lambda c: collate_icon(c, "offset-on"),
    "output-bin": lambda c: bin_icon(c, "face-down"),
    "input-tray": lambda c: tray_icon(c, "2"),
    "manual-feed": lambda c: tray_icon(c, "bypass"),
    "envelope-feeder": lambda c: tray_icon(c, "envelope"),
    "paper-type": lambda c: paper_type_icon(c, "glossy"),
    "paper-weight": lambda c: (c.poly([(8, 44), (14, 16), (34, 16), (40, 44)], fill=GRAY_D, line=INK, w=1.2),
                               c.circle(24, 11, 6, line=INK, w=2.0), c.text(24, 32, "g", PAPER, scale=2)),
    "colour-mode": lambda c: colour_mode_icon(c, "colour"),
    "grayscale": lambda c: colour_mode_icon(c, "gray"),
    "colour-balance": lambda c: adjust_icon(c, "balance"),
    "brightness": lambda c: adjust_icon(c, "brightness"),
    "contrast": lambda c: adjust_icon(c, "contrast"),
    "saturation": lambda c: adjust_icon(c, "saturation"),
    "halftone": lambda c: halftone_icon(c, "fine"),
    "colour-matching": lambda c: (_monitor(c, 2, 6, 28, 30), printer(c, 22, 18, 46, 44, paper=False),
                                  c.arrow([(16, 38), (22, 38)], ORANGE, 1.6, 3)),
    "print-quality": lambda c: quality_icon(c, "fine"),
    "draft": lambda c: quality_icon(c, "draft"),
    "photo": lambda c: quality_icon(c, "photo"),
    "text-enhance": lambda c: quality_icon(c, "text"),
    "barcode": lambda c: _barcode(c),
    "hard-disk": lambda c: (c.rect(4, 12, 44, 38, fill=GRAY_L, line=INK, w=1.4, r=3),
                            c.circle(16, 25, 7, fill=GRAY, line=INK, w=1.0), c.circle(36, 31, 2, fill=GREEN)),
    "device-status": lambda c: (printer(c, 2, 8, 38, 44, paper=False), badge_circle(c, 38, 12, 8, GREEN),
                                check_mark(c, 33, 7, 43, 17, PAPER, 2.0)),
    "information": lambda c: (badge_circle(c, 24, 24, 20, BLUE), c.text(24, 25, "i", PAPER, scale=3)),
    "help": lambda c: (badge_circle(c, 24, 24, 20, BLUE), c.text(24, 25, "?", PAPER, scale=3)),
    "settings": lambda c: gear(c, 24, 24, 20, fill=BLUE_L),
    "favourite": lambda c: star(c, 24, 25, 21, fill=YELLOW),
    "restore-defaults": lambda c: (_doc(c), c.curved_arrow(32, 32, 9, 320, 320 + 280, BLUE, 2.6, 5)),
}


def _key(c, cx, cy):
    c.circle(cx - 5, cy, 6, fill=YELLOW, line=INK, w=1.0)
    c.circle(cx - 5, cy, 2, fill=PAPER)
    c.rect(cx, cy - 1.5, cx + 11, cy + 1.5, fill=YELLOW, line=INK, w=0.8)
    c.rect(cx + 7, cy, cx + 10, cy + 5, fill=YELLOW, line=INK, w=0.8)


def _dots(c, step):
    c.rect(3, 3, 45, 45, fill=PAPER, line=INK, w=1.2)
    y = 6.0
    while y < 43:
        x = 6.0
        while x < 43:
            c.circle(x, y, step * 0.32, fill=BLUE_D)
            x += step
        y += step


def _monitor(c, x0, y0, x1, y1):
    c.rect(x0, y0, x1, y1, fill=(40, 48, 60), line=INK, w=1.0, r=1.5)
    mountain(c, x0 + 2, y0 + 2, x1 - 2, y1 - 5)
    c.rect((x0 + x1) / 2 - 3, y1, (x0 + x1) / 2 + 3, y1 + 4, fill=GRAY)


def _barcode(c):
    c.rect(3, 8, 45, 40, fill=PAPER, line=INK, w=1.2)
    x = 7.0
    for i, wdt in enumerate((1, 2, 1, 3, 1, 1, 2, 3, 1, 2, 1, 1, 3, 2)):
        if i % 2 == 0:
            c.rect(x, 12, x + wdt * 0.9, 36, fill=BLACK)
        x += wdt * 1.25
        if x > 41:
            break


def setting_glyph(c, subject):
    c.grid(48)
    SETTING_GLYPHS[subject](c)


def index_tab(c, kind):
    if kind == "strip":
        w, h = 79, 171
        c.grid(w, h)
        _backdrop(c, w, h)
        c.rect(6, 6, 52, 165, fill=PAPER, line=INK, w=1.2)
        lines_in(c, 11, 14, 46, 158, rows=18)
        for i in range(5):
            y = 10 + i * 31
            fill = (BLUE_L, (252, 210, 120), GREEN_L, (250, 180, 190), (210, 190, 240))[i]
            c.rect(52, y, 72, y + 26, fill=fill, line=INK, w=1.2, r=3)
            c.text(62, y + 13, str(i + 1), INK)
        return
    w, h = 200, 200
    c.grid(w, h)
    _backdrop(c, w, h)
    tab_fills = (BLUE_L, (252, 210, 120), GREEN_L, (250, 180, 190), (210, 190, 240))
    if kind in ("tabs", "print"):
        for i in range(4, -1, -1):
            x0, y0 = 18 + i * 8, 22 + i * 8
            c.rect(x0, y0, x0 + 120, y0 + 150, fill=PAPER, line=INK, w=1.2)
            ty = y0 + 6 + i * 28
            c.rect(x0 + 120, ty, x0 + 146, ty + 26, fill=tab_fills[i], line=INK, w=1.2, r=4)
            if kind == "print":
                c.text(x0 + 133, ty + 13, "ABCDE"[i], INK, scale=2)
        lines_in(c, 30, 36, 128, 160, rows=12)
    elif kind == "shift":
        c.rect(24, 26, 144, 176, fill=PAPER, line=INK, w=1.4)
        c.rect(144, 40, 174, 70, fill=tab_fills[0], line=INK, w=1.4, r=4)
        c.text(159, 55, "A", INK, scale=2)
        lines_in(c, 36, 40, 132, 164, rows=12)
        c.arrow([(110, 55), (150, 55)], ORANGE, 2.6, 8)
        c.text(90, 55, "A", (190, 200, 214), scale=2)
    elif kind == "extension":
        c.rect(24, 26, 140, 176, fill=PAPER, line=INK, w=1.4)
        c.rect(140, 60, 172, 96, fill=tab_fills[1], line=INK, w=1.4, r=4)
        lines_in(c, 36, 40, 128, 164, rows=12)
        c.arrow([(156, 110), (140, 110)], BLUE_D, 1.6, 5)
        c.arrow([(156, 110), (172, 110)], BLUE_D, 1.6, 5)
        c.line([(140, 100), (140, 118)], BLUE_D, 1.0)
        c.line([(172, 100), (172, 118)], BLUE_D, 1.0)
    elif kind == "insert":
        for i in range(6):
            y = 30 + i * 24
            tab = i in (1, 4)
            c.rect(20, y, 150, y + 18, fill=tab_fills[i % 5] if tab else PAPER, line=INK, w=1.2)
            if tab:
                c.rect(150, y + 2, 176, y + 16, fill=tab_fills[i % 5], line=INK, w=1.2, r=3)
            else:
                lines_in(c, 28, y + 2, 140, y + 16, rows=3)
    else:
        raise ValueError(kind)


def user_icon(c, kind):
    c.grid(48)
    if kind == "user":
        person(c, 24, 22, 40, color=BLUE)
    elif kind == "group":
        person(c, 32, 18, 30, color=BLUE_L)
        person(c, 18, 24, 36, color=BLUE)
    elif kind == "admin":
        person(c, 20, 22, 38, color=BLUE_D)
        c.poly([(37, 24), (46, 28), (45, 38), (37, 46), (29, 38), (28, 28)], fill=YELLOW, line=INK, w=1.2)
        check_mark(c, 32, 29, 42, 40, GREEN, 2.0)
    elif kind == "guest":
        person(c, 22, 22, 38, color=GRAY)
        badge_circle(c, 38, 38, 9, PAPER)
        c.text(38, 38, "?", BLUE_D)
    else:
        raise ValueError(kind)


# ---- bitmaps -----------------------------------------------------------------------------

def brand(c, kind):
    w, h = c.w, c.h
    c.grid(w, h)
    if kind == "logo":
        c.rect(0, 0, w, h, fill=PAPER)
        logo(c, 1, 1, w - 1, h - 1)
    elif kind == "wordmark":
        c.rect(0, 0, w, h, fill=PAPER)
        logo(c, 2, 2, h - 2, h - 2)
        c.text(h + 4, h / 2, "Larkmere", BLUE_D, scale=2, anchor="lm")
    elif kind == "strip":
        c.vertical_gradient(0, 0, w, h, (20, 58, 122), (42, 112, 196))
        logo(c, 6, 6, h - 6, h - 6)
        c.text(h + 4, h / 2 - 8, "Larkmere", PAPER, scale=2, anchor="lm")
        c.text(h + 4, h / 2 + 14, "Print Systems", (200, 224, 250), anchor="lm")
    elif kind == "printer":
        c.rect(0, 0, w, h, fill=PAPER)
        printer(c, 6, 8, w - 6, h - 8)
    elif kind == "printer-finisher":
        c.rect(0, 0, w, h, fill=PAPER)
        printer(c, 4, 14, w * 0.66, h - 8)
        c.rect(w * 0.66, h * 0.32, w - 4, h - 8, fill=(220, 226, 234), line=INK, w=1.2)
        c.rect(w * 0.7, h * 0.4, w - 8, h * 0.46, fill=PAPER, line=INK, w=0.8)
    elif kind == "splash":
        c.vertical_gradient(0, 0, w, h, (246, 248, 252), (214, 224, 238))
        logo(c, 8, 8, h - 8, h - 8)
        c.text(h + 2, h / 2 - 10, "Larkmere", BLUE_D, scale=3, anchor="lm")
        c.text(h + 4, h / 2 + 18, "Printer Driver", GRAY_D, anchor="lm")
    else:
        raise ValueError(kind)


def check_glyph(c, kind, value, state):
    c.grid(16, 16)
    c.rect(0, 0, 16, 16, fill=(255, 255, 255))
    # Colours of the 16-colour palette only.
    dis = state == "disabled"
    ink = {"normal": (0, 0, 0), "hot": (0, 0, 255), "pressed": (0, 0, 0), "disabled": (128, 128, 128)}[state]
    face = {"normal": (255, 255, 255), "hot": (255, 255, 255), "pressed": (192, 192, 192),
            "disabled": (255, 255, 255)}[state]
    mark = (128, 128, 128) if dis else (0, 128, 0)
    if kind == "box":
        c.rect(1, 1, 15, 15, fill=face, line=ink, w=1)
        if value == "checked":
            c.line([(4, 8), (7, 11), (12, 4)], mark, 2)
        elif value == "mixed":
            c.rect(4, 4, 12, 12, fill=mark)
    elif kind == "radio":
        c.circle(8, 8, 7, fill=face, line=ink, w=1)
        if value == "on":
            c.circle(8, 8, 3, fill=(0, 0, 0) if not dis else (128, 128, 128))
    elif kind == "mark":
        if value == "check":
            c.line([(2, 8), (6, 12), (14, 3)], mark, 3)
        else:
            col = (128, 128, 128) if dis else (255, 0, 0)
            c.line([(3, 3), (13, 13)], col, 3)
            c.line([(3, 13), (13, 3)], col, 3)
    else:
        raise ValueError(kind)


def binding_edge(c, edge, orient, sides):
    c.grid(32, 32)
    c.rect(0, 0, 32, 32, fill=PAPER)
    land = _land(orient)
    x0, y0, x1, y1 = (3, 7, 29, 25) if land else (7, 3, 25, 29)
    if sides == "two":
        c.rect(x0 + 3, y0 - 2, x1 + 2, y1 - 2, fill=PAPER_BACK, line=INK, w=1)
    c.rect(x0, y0, x1, y1, fill=PAPER, line=INK, w=1)
    lines_in(c, x0 + 4, y0 + 3, x1 - 3, y1 - 2)
    t = 3
    bar = {"left": (x0, y0, x0 + t, y1), "right": (x1 - t, y0, x1, y1),
           "top": (x0, y0, x1, y0 + t), "bottom": (x0, y1 - t, x1, y1)}[edge]
    c.rect(*bar, fill=BLUE_D)


def preview_part(c, part, value):
    w, h = c.w, c.h
    c.grid(w, h)
    c.rect(0, 0, w, h, fill=PAPER)
    if part == "sheet":
        sheet(c, 0.5, 0.5, w - 0.5, h - 0.5, content="lines", fold=False, w=1)
    elif part == "digit":
        c.rect(0.5, 0.5, w - 0.5, h - 0.5, fill=(236, 242, 250), line=LINES, w=1)
        c.text(w / 2, h / 2, value, BLUE_D)
    elif part == "staple":
        # The mark alone, placed towards its corner or edge of the tile.
        marks = {"tl": [[(3, 9), (9, 3)]], "tr": [[(7, 3), (13, 9)]], "bl": [[(3, 7), (9, 13)]],
                 "br": [[(7, 13), (13, 7)]], "left2": [[(3, 2), (3, 6)], [(3, 10), (3, 14)]],
                 "right2": [[(13, 2), (13, 6)], [(13, 10), (13, 14)]],
                 "top2": [[(2, 3), (6, 3)], [(10, 3), (14, 3)]],
                 "bottom2": [[(2, 13), (6, 13)], [(10, 13), (14, 13)]]}[value]
        with c.sub(0, 0, w, h, 16):
            for m in marks:
                c.line(m, STAPLE, 2)
    elif part == "holes":
        count, direction = value.split("-")
        n = int(count)
        for i in range(n):
            f = (i + 0.5) / n
            if direction == "vertical":
                c.circle(w / 2, h * f, min(w, h) * 0.32, fill=GRAY_D)
            else:
                c.circle(w * f, h / 2, min(w, h) * 0.32, fill=GRAY_D)
    elif part == "fold":
        c.rect(0.5, 0.5, w - 0.5, h - 0.5, fill=PAPER, line=LINES, w=1)
        n = 2 if value.startswith("half") else 3
        for i in range(1, n):
            if value.endswith("vertical"):
                c.dashed(w * i / n, 1, w * i / n, h - 1, ORANGE, 2, dash=3, gap=2)
            else:
                c.dashed(1, h * i / n, w - 1, h * i / n, ORANGE, 2, dash=3, gap=2)
    elif part == "arrow":
        a = math.radians({"e": 0, "se": 45, "s": 90, "sw": 135, "w": 180, "nw": 225, "n": 270, "ne": 315}[value])
        r = min(w, h) * 0.38
        cx, cy = w / 2, h / 2
        c.arrow([(cx - r * math.cos(a), cy - r * math.sin(a)), (cx + r * math.cos(a), cy + r * math.sin(a))],
                ORANGE, 2, 5)
    elif part == "printer":
        if value == "body":
            printer(c, 2, 2, w - 2, h - 2, paper=False)
        elif value.startswith("tray"):
            tray(c, 2, 2, w - 2, h - 2, label=value[-1])
        elif value == "bypass":
            c.poly([(2, h - 4), (w - 10, 4), (w - 2, 8), (10, h - 2)], fill=GRAY_L, line=INK, w=1)
        elif value == "finisher":
            c.rect(4, 2, w - 4, h - 2, fill=(220, 226, 234), line=INK, w=1.2)
            c.rect(8, 8, w - 8, 14, fill=PAPER, line=INK, w=1)
        elif value == "saddle":
            c.rect(4, 2, w - 4, h - 2, fill=(220, 226, 234), line=INK, w=1.2)
            folded(c, 10, 6, w - 10, h - 6, "booklet")
        elif value == "output":
            c.poly([(2, h * 0.6), (w - 2, h * 0.3), (w - 2, h * 0.5), (2, h - 2)], fill=GRAY_L, line=INK, w=1)
        elif value == "mailbox":
            c.rect(6, 2, w - 6, h - 2, fill=(232, 236, 242), line=INK, w=1.2)
            for i in range(4):
                c.rect(9, 4 + i * (h - 8) / 4, w - 9, 4 + i * (h - 8) / 4 + 3, fill=PAPER, line=INK, w=1)
    elif part == "booklet":
        box = (4, 8, w - 4, h - 4) if value in ("top", "bottom") else (8, 3, w - 8, h - 3)
        booklet(c, *box, bind=value)
    elif part == "shadow":
        col = (150, 158, 172)
        if value == "right":
            c.rect(w - 6, 6, w, h, fill=col)
        elif value == "bottom":
            c.rect(6, h - 6, w, h, fill=col)
        elif value == "corner":
            c.rect(w - 6, h - 6, w, h, fill=col)
        else:
            c.rect(6, 6, w, h, fill=col)
            c.rect(0, 0, w - 6, h - 6, fill=PAPER, line=INK, w=1)
    elif part == "watermark":
        c.rect(0.5, 0.5, w - 0.5, h - 0.5, fill=PAPER, line=INK, w=1)
        lines_in(c, 5, 5, w - 5, h - 5)
        c.text(w / 2, h / 2, value, (226, 110, 110), rotate=45)
    elif part == "swatch":
        cols = {"cyan": CYAN, "magenta": MAGENTA, "yellow": YELLOW_P, "black": BLACK, "red": (230, 30, 30),
                "green": (30, 170, 50), "blue": (40, 60, 220), "gray": (128, 128, 128)}
        c.rect(1, 1, w - 1, h - 1, fill=cols[value], line=INK, w=1)
    elif part == "margin":
        c.rect(0.5, 0.5, w - 0.5, h - 0.5, fill=PAPER, line=INK, w=1)
        cx, cy = w / 2, h / 2
        if value in ("left", "right"):
            x = 4 if value == "left" else w - 4
            c.dashed(x, 2, x, h - 2, BLUE, 1, dash=2, gap=2)
            c.arrow([(cx, cy), (x, cy)], ORANGE, 1.5, 4)
        elif value in ("top", "bottom"):
            y = 4 if value == "top" else h - 4
            c.dashed(2, y, w - 2, y, BLUE, 1, dash=2, gap=2)
            c.arrow([(cx, cy), (cx, y)], ORANGE, 1.5, 4)
        elif value == "horizontal":
            c.arrow([(cx, cy), (2, cy)], ORANGE, 1.5, 4)
            c.arrow([(cx, cy), (w - 2, cy)], ORANGE, 1.5, 4)
        else:
            c.arrow([(cx, cy), (cx, 2)], ORANGE, 1.5, 4)
            c.arrow([(cx, cy), (cx, h - 2)], ORANGE, 1.5, 4)
    else:
        raise ValueError(part)


# Colours of the poster previews, exact (the previews are drawn without smoothing).
POSTER_OVERLAP = (150, 196, 240)
POSTER_ASSEMBLY = (206, 46, 40)
POSTER_CROP = (28, 28, 30)


def poster_bitmap(c, marks):
    """A 2 x 2 poster on 32 x 32 pixels; marks lists OE, PAM and PCM or is 'none'."""
    flags = set(marks.split("+")) if marks != "none" else set()
    c.grid(32, 32)
    c.rect(0, 0, 32, 32, fill=(255, 255, 255))
    # Four tiles, each 12 x 12, with a 2-pixel seam between them.
    tiles = [(4, 4), (18, 4), (4, 18), (18, 18)]
    for x, y in tiles:
        c.rect(x, y, x + 10, y + 10, fill=(244, 246, 250), line=(146, 156, 172), w=1)
    star(c, 16, 16, 9, fill=ORANGE)
    if "OE" in flags:
        # The strip each tile shares with its neighbour.
        c.rect(12, 4, 14, 28, fill=POSTER_OVERLAP)
        c.rect(18, 4, 20, 28, fill=POSTER_OVERLAP)
        c.rect(4, 12, 28, 14, fill=POSTER_OVERLAP)
        c.rect(4, 18, 28, 20, fill=POSTER_OVERLAP)
    if "PAM" in flags:
        # Triangles on the seams, pointing inwards from each outer edge.
        for tri in ([(14, 0), (18, 0), (16, 3)], [(14, 32), (18, 32), (16, 29)],
                    [(0, 14), (0, 18), (3, 16)], [(32, 14), (32, 18), (29, 16)]):
            c.poly(tri, fill=POSTER_ASSEMBLY)
    if "PCM" in flags:
        # Corner marks just outside the trimmed edges.
        for x, y in ((0, 4), (29, 4), (0, 27), (29, 27)):
            c.rect(x, y, x + 3, y + 1, fill=POSTER_CROP)
        for x, y in ((4, 0), (27, 0), (4, 29), (27, 29)):
            c.rect(x, y, x + 1, y + 3, fill=POSTER_CROP)


# ---- icons -----------------------------------------------------------------------------------

def icon(c, subject):
    c.grid(48)
    if subject == "printer":
        printer(c, 2, 3, 46, 46)
    elif subject == "printer-settings":
        printer(c, 2, 3, 40, 40)
        gear(c, 36, 36, 11, fill=BLUE_L)
    elif subject == "information":
        badge_circle(c, 24, 24, 21, BLUE, line=BLUE_D)
        c.text(24, 25, "i", PAPER, scale=3 if c.w >= 32 else 1)
    elif subject == "warning":
        c.poly([(24, 3), (46, 43), (2, 43)], fill=YELLOW, line=INK, w=2.0)
        c.rect(21.5, 15, 26.5, 31, fill=INK, r=1.5)
        c.circle(24, 37, 2.8, fill=INK)
    elif subject == "error":
        badge_circle(c, 24, 24, 21, RED, line=(120, 20, 20))
        cross(c, 15, 15, 33, 33, PAPER, 4.5)
    elif subject == "application":
        logo(c, 2, 2, 46, 46)
    elif subject == "paper":
        sheet(c, 8, 3, 40, 45, content="lines")
    elif subject == "finishing":
        tab_icon(c, "finishing")
    elif subject == "colour":
        wheel(c, 24, 24, 21)
    elif subject == "layout":
        nup_sheet(c, 8, 3, 40, 45, 4, numbers=False)
    elif subject == "quality":
        quality_icon(c, "fine")
    elif subject == "job":
        tab_icon(c, "job")
    elif subject == "lock":
        lock(c, 24, 27, 40)
    elif subject == "user":
        person(c, 24, 22, 40)
    elif subject == "help":
        badge_circle(c, 24, 24, 21, BLUE, line=BLUE_D)
        c.text(24, 25, "?", PAPER, scale=3 if c.w >= 32 else 1)
    elif subject == "quickprint":
        tab_icon(c, "quickprint")
    else:
        raise ValueError(subject)
