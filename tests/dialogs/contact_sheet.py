#!/usr/bin/env python3
"""Shows some of the module's dialog templates on one PNG, as Windows code draws them.

    contact_sheet.py BUILD_DIR OUT.png [ID[:LANGUAGE] ...] [--columns N]

Each template is created under Wine with its own controls, by Wine's X11
driver on a virtual display (Xvfb; an X display already in DISPLAY is used
instead), and captured as it shows (BUILD_DIR/bin/dialog_shot.exe); the
captures are laid out on one sheet with their ids and forms. Hidden controls
are not drawn, as a person would not see them. Without a language a
template's first one is drawn. Without ids the sheet shows the Administrator
Settings dialog 312, Graphics Settings 1080, Correction Settings 164, Custom
Color Adjustment 168, About 1143, Carbon Copy Settings 11757, Plug-in
Information 270 and the eight forms of the third-generation Basic page.

Needs Pillow (Debian's python3-pil), Xvfb (xvfb) and Wine; tools/contact-sheet.sh
installs what is missing and builds first.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageDraw, ImageFont

DEFAULT = ["312", "1080", "164", "168", "1143", "11757", "270",
           "11713", "11753", "11718", "11712", "11717:1041", "11716:1042", "11715:2052", "11714:1028"]
FORMS = {1033: "English", 3081: "English (tag 3081)", 2048: "neutral", 1041: "Japanese", 1042: "Korean",
         2052: "Simplified Chinese", 1028: "Traditional Chinese", 4: "Chinese"}
HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))


def label_font():
    for p in ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]:
        if os.path.exists(p):
            return ImageFont.truetype(p, 12)
    return ImageFont.load_default()


def start_display():
    """An Xvfb display of our own; returns (process, name)."""
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        sys.exit("contact_sheet: Xvfb not found (install the xvfb package, or run tools/contact-sheet.sh)")
    for n in range(91, 120):
        if os.path.exists("/tmp/.X%d-lock" % n):
            continue
        proc = subprocess.Popen([xvfb, ":%d" % n, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists("/tmp/.X11-unix/X%d" % n):
                return proc, ":%d" % n
            if proc.poll() is not None:
                break
            time.sleep(0.1)
        proc.kill()
    sys.exit("contact_sheet: could not start Xvfb")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("build")
    ap.add_argument("out")
    ap.add_argument("ids", nargs="*")
    ap.add_argument("--columns", type=int, default=3)
    args = ap.parse_args()
    ids = args.ids or DEFAULT
    shot = os.path.join(args.build, "bin", "dialog_shot.exe")
    if not os.path.exists(shot):
        sys.exit("contact_sheet: %s not found (build first)" % shot)
    xvfb = None
    env = dict(os.environ, QZ_WINE_CONFIG="x11")
    if not env.get("DISPLAY"):
        xvfb, env["DISPLAY"] = start_display()
    try:
        with tempfile.TemporaryDirectory() as tmp:
            run = subprocess.run([os.path.join(TOP, "tools", "wine-run.sh"), "--prefix-root",
                                  os.path.join(args.build, "wine"), shot, tmp] + ids,
                                 env=env, capture_output=True, text=True, timeout=600)
            if run.returncode != 0:
                sys.stderr.write(run.stderr)
            shots = []
            for line in run.stdout.splitlines():
                parts = line.split()
                if len(parts) != 3 or not parts[0].isdigit():
                    continue
                tid, lang, controls = (int(p) for p in parts)
                path = os.path.join(tmp, "%d_%d.bmp" % (tid, lang))
                if os.path.exists(path):
                    img = Image.open(path)
                    img.load()
                    shots.append(("%d  %s  %d controls" % (tid, FORMS.get(lang, str(lang)), controls), img))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
    if not shots:
        sys.exit("contact_sheet: nothing was captured")
    font = label_font()
    pad, caption = 12, 18
    cols = max(1, min(args.columns, len(shots)))
    rows = [shots[i:i + cols] for i in range(0, len(shots), cols)]
    widths = [max(img.width for _, img in (row[c] for row in rows if c < len(row))) for c in range(cols)]
    heights = [max(img.height for _, img in row) + caption for row in rows]
    sheet = Image.new("RGB", (sum(widths) + pad * (cols + 1), sum(heights) + pad * (len(rows) + 1)), "#a0a0a0")
    draw = ImageDraw.Draw(sheet)
    y = pad
    for row, h in zip(rows, heights):
        x = pad
        for c, (text, img) in enumerate(row):
            sheet.paste(img, (x, y))
            draw.text((x, y + img.height + 2), text, fill="black", font=font)
            x += widths[c] + pad
        y += h + pad
    sheet.save(args.out)
    print("%s: %d templates" % (args.out, len(shots)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
