#!/usr/bin/env python3
"""Draws some of the module's dialog templates on one PNG to look at.

    contact_sheet.py BUILD_DIR OUT.png [ID[:LANGUAGE] ...] [--columns N]

Without a language a template's first one is drawn. The templates are created under Wine by BUILD_DIR/bin/dialog_render.exe (a
page inside a parent window, as the host creates it), which writes down each
control's class, style, rectangle and text; this script draws them in the
classic look: push buttons, check boxes, radio buttons, group frames, edit
and list boxes, combo boxes, up-down arrows, sliders, rules and pictures
(hatched). Hidden controls are drawn dashed. Without ids it shows the eight
forms of the third-generation Basic page, the Administrator Settings dialog
312, Legal Notices 272, Paper Sizes 1078 and Halftone Screen Settings 919.
"""

import argparse
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

DEFAULT = ["11713", "11753", "11718", "11712", "11717:1041", "11716:1042", "11715:2052", "11714:1028",
           "312", "272", "1078", "919"]
FORMS = {1033: "English", 3081: "English (tag 3081)", 2048: "neutral", 1041: "Japanese", 1042: "Korean",
         2052: "Simplified Chinese", 1028: "Traditional Chinese", 4: "Chinese"}
FACE = "#ece9d8"
DARK = "#808080"
FONT_PATHS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]


def font(size):
    for p in FONT_PATHS:
        if os.path.exists(p):
            return ImageFont.truetype(p, size)
    return ImageFont.load_default()


F = font(10)
FB = font(12)


def render(build, outdir, items):
    here = os.path.dirname(os.path.abspath(__file__))
    top = os.path.dirname(os.path.dirname(here))
    exe = os.path.join(build, "bin", "dialog_render.exe")
    winout = "Z:" + outdir.replace("/", "\\")
    cmd = ["bash", os.path.join(top, "tools", "wine-run.sh"), "--prefix-root", os.path.join(build, "wine"), exe, winout]
    done = subprocess.run(cmd + items, stdout=subprocess.PIPE, text=True)
    # "ID LANGUAGE" for each template it could create
    return [tuple(int(v) for v in line.split()) for line in done.stdout.splitlines() if line.strip()]


def read(path):
    lines = open(path).read().splitlines()
    head = lines[0].split(" ", 6)
    dlg = dict(w=int(head[1]), h=int(head[2]), cx=int(head[3]), cy=int(head[4]), style=int(head[5], 16),
               caption=head[6] if len(head) > 6 else "")
    controls = []
    for line in lines[1:]:
        p = line.split(" ", 7)
        controls.append(dict(id=int(p[0]), cls=p[1].lower(), style=int(p[2], 16), x=int(p[3]), y=int(p[4]),
                             w=int(p[5]), h=int(p[6]), text=p[7] if len(p) > 7 else ""))
    return dlg, controls


def text_at(d, xy, s, fill="black", anchor="la", width=None):
    s = s.replace("&", "")
    # Windows clips a control's text to the control; so does the sheet.
    while width is not None and s and d.textlength(s, font=F) > width:
        s = s[:-1]
    d.text(xy, s, font=F, fill=fill, anchor=anchor)


def sunken(d, x, y, w, h, fill="white"):
    d.rectangle([x, y, x + w - 1, y + h - 1], fill=fill, outline=DARK)
    d.line([x + 1, y + h - 2, x + w - 2, y + h - 2, x + w - 2, y + 1], fill="#dcdcdc")


def raised(d, x, y, w, h):
    d.rectangle([x, y, x + w - 1, y + h - 1], fill=FACE, outline="#404040")
    d.line([x + 1, y + h - 2, x + 1, y + 1, x + w - 2, y + 1], fill="white")


def dashed(d, x, y, w, h):
    for i in range(x, x + w, 4):
        d.line([i, y, min(i + 1, x + w - 1), y], fill="red")
        d.line([i, y + h - 1, min(i + 1, x + w - 1), y + h - 1], fill="red")
    for j in range(y, y + h, 4):
        d.line([x, j, x, min(j + 1, y + h - 1)], fill="red")
        d.line([x + w - 1, j, x + w - 1, min(j + 1, y + h - 1)], fill="red")


def draw_control(d, c):
    x, y, w, h, cls, st, t = c["x"], c["y"], c["w"], c["h"], c["cls"], c["style"], c["text"]
    if w <= 0 or h <= 0:
        return
    mid = y + h // 2
    if cls == "button":
        kind = st & 0xF
        if kind in (0, 1):
            raised(d, x, y, w, h)
            text_at(d, (x + w // 2, mid), t, anchor="mm", width=w - 4)
        elif kind in (2, 3, 5, 6):
            sunken(d, x, mid - 6, 12, 12)
            text_at(d, (x + 16, mid), t, anchor="lm", width=w - 16)
        elif kind in (4, 9):
            d.ellipse([x, mid - 6, x + 11, mid + 5], fill="white", outline=DARK)
            text_at(d, (x + 16, mid), t, anchor="lm", width=w - 16)
        elif kind == 7:
            d.rectangle([x, y + 6, x + w - 1, y + h - 1], outline=DARK)
            tw = d.textlength(t, font=F) if t else 0
            if t:
                d.rectangle([x + 7, y, x + 10 + tw, y + 12], fill=FACE)
                text_at(d, (x + 9, y), t, width=w - 12)
    elif cls == "static":
        kind = st & 0x1F
        if kind == 0x10:
            d.line([x, y, x + w - 1, y], fill=DARK)
            d.line([x, y + 1, x + w - 1, y + 1], fill="white")
        elif kind == 0x11:
            d.line([x, y, x, y + h - 1], fill=DARK)
            d.line([x + 1, y, x + 1, y + h - 1], fill="white")
        elif kind == 0x12:
            d.rectangle([x, y, x + w - 1, y + h - 1], outline=DARK)
        elif kind in (0x0E, 0x03, 0x0D):
            d.rectangle([x, y, x + w - 1, y + h - 1], fill="#dde8f4", outline="#7f9db9")
            for i in range(-h, w, 6):
                d.line([x + max(i, 0), y + max(0, -i), x + min(w - 1, i + h - 1), y + min(h - 1, w - 1 - i)], fill="#b8cce4")
        else:
            anchor = {1: "ma", 2: "ra"}.get(kind, "la")
            px = {1: x + w // 2, 2: x + w - 1}.get(kind, x)
            text_at(d, (px, y), t, anchor=anchor, width=w)
    elif cls == "edit":
        sunken(d, x, y, w, h)
        text_at(d, (x + 3, y + 2), t)
    elif cls in ("combobox", "comboboxex32"):
        sunken(d, x, y, w, h)
        raised(d, x + w - 16, y + 2, 14, h - 4)
        d.polygon([(x + w - 12, mid - 2), (x + w - 6, mid - 2), (x + w - 9, mid + 2)], fill="black")
    elif cls == "msctls_updown32":
        raised(d, x, y, w, h // 2)
        raised(d, x, y + h // 2, w, h - h // 2)
        cx = x + w // 2
        d.polygon([(cx - 3, y + h // 4 + 2), (cx + 3, y + h // 4 + 2), (cx, y + h // 4 - 1)], fill="black")
        d.polygon([(cx - 3, y + 3 * h // 4 - 1), (cx + 3, y + 3 * h // 4 - 1), (cx, y + 3 * h // 4 + 2)], fill="black")
    elif cls in ("syslistview32", "listbox", "systreeview32"):
        sunken(d, x, y, w, h)
        if cls == "syslistview32":
            raised(d, x + 1, y + 1, w - 2, 14)
        text_at(d, (x + 4, y + 17 if cls == "syslistview32" else y + 3), t or cls, fill="#a0a0a0")
    elif cls == "msctls_trackbar32":
        d.rectangle([x + 4, mid - 2, x + w - 5, mid + 1], fill="white", outline=DARK)
        raised(d, x + w // 3, y + 2, 10, h - 4)
    elif cls == "systabcontrol32":
        d.rectangle([x, y + 18, x + w - 1, y + h - 1], outline=DARK)
        raised(d, x + 2, y, 60, 20)
        text_at(d, (x + 32, y + 10), t or "Tab", anchor="mm")
    elif cls == "toolbarwindow32":
        for i in range(min(6, max(1, w // 28))):
            raised(d, x + 2 + i * 28, y + 2, 24, min(22, h - 4))
    elif cls == "scrollbar":
        sunken(d, x, y, w, h, fill="#d4d0c8")
        raised(d, x, y, h, h)
        raised(d, x + w - h, y, h, h)
    else:
        d.rectangle([x, y, x + w - 1, y + h - 1], outline="blue")
    if not st & 0x10000000:
        dashed(d, x, y, w, h)


def draw_dialog(dlg, controls, label):
    im = Image.new("RGB", (dlg["w"], dlg["h"] + 18), "white")
    d = ImageDraw.Draw(im)
    w, h = dlg["w"], dlg["h"]
    d.rectangle([0, 0, w - 1, h - 1], fill=FACE, outline="#404040")
    if dlg["cy"] > 4:  # a caption bar
        d.rectangle([3, 3, w - 4, dlg["cy"] - 2], fill="#0a246a")
        d.text((8, 5), dlg["caption"] or "(no caption text)", font=FB, fill="white")
    for c in controls:
        draw_control(d, c)
    d.text((2, h + 3), label, font=F, fill="black")
    return im


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("build")
    ap.add_argument("out")
    ap.add_argument("items", nargs="*")
    ap.add_argument("--columns", type=int, default=4)
    a = ap.parse_args()
    items = a.items or DEFAULT
    with tempfile.TemporaryDirectory() as tmp:
        found = render(os.path.abspath(a.build), tmp, items)
        tiles = []
        for tid, lang in found:
            path = os.path.join(tmp, "%d_%d.txt" % (tid, lang))
            if not os.path.exists(path):
                continue
            dlg, controls = read(path)
            tiles.append(draw_dialog(dlg, controls, "%d  %s  %d controls" % (tid, FORMS.get(lang, lang), len(controls))))
    cols = max(1, min(a.columns, len(tiles)))
    rows = [tiles[i:i + cols] for i in range(0, len(tiles), cols)]
    width = max(sum(t.width for t in r) + 12 * (len(r) + 1) for r in rows)
    height = sum(max(t.height for t in r) + 12 for r in rows) + 12
    sheet = Image.new("RGB", (width, height), "#c0c0c0")
    y = 12
    for r in rows:
        x = 12
        for t in r:
            sheet.paste(t, (x, y))
            x += t.width + 12
        y += max(t.height for t in r) + 12
    sheet.save(a.out)
    print("%s: %d templates" % (a.out, len(tiles)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
