#!/usr/bin/env python3
"""Lays out some of the module's pictures on one PNG to look at.

    contact_sheet.py MODULE.dll|GENERATED_DIR OUT.png [RANGE ...] [--scale N] [--key]

RANGE is an id or a-b range of PNGS ids, "bmp:a-b" for bitmaps (or
"bmp:IDB_POSTER" for the named ones whose name starts so) or "icon" for the
icon groups. Without ranges a few of each group are shown. --key draws the
teal background as the host does, transparent (over light grey). Small
pictures are enlarged N times (default 2), without smoothing.
"""

import argparse
import io
import os
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageDraw  # noqa: E402

import peres  # noqa: E402

DEFAULT = ["101", "993", "2535-2550", "2610-2630", "2660-2686", "5243-5256", "6053-6054", "6055-6086",
           "6185-6204", "50100-50115", "50300-50319", "50500-50536", "50700-50738", "50811-50829",
           "59999-60006", "60999-61006", "60007-60066", "61372-61373", "61388-61389", "bmp:6300-6323",
           "bmp:IDB_POSTER", "icon", "2580-2582", "2588-2594", "61127-61129", "61221", "61230", "401"]


def bitmap_file(dib):
    bits = struct.unpack_from("<H", dib, 14)[0]
    used = struct.unpack_from("<I", dib, 32)[0]
    colours = used or (1 << bits if bits <= 8 else 0)
    off = 14 + 40 + colours * 4
    return b"BM" + struct.pack("<IHHI", 14 + len(dib), 0, 0, off) + dib


def icon_file(group, res):
    count = struct.unpack_from("<H", group, 4)[0]
    entries, blobs = [], []
    offset = 6 + 16 * count
    for i in range(count):
        w, h, cc, r, planes, bits, size, nid = struct.unpack_from("<BBBBHHIH", group, 6 + i * 14)
        blob = res[(3, nid, 1033)]
        entries.append(struct.pack("<BBBBHHII", w, h, cc, r, planes, bits, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, count) + b"".join(entries) + b"".join(blobs)


def from_directory(d):
    """The generator's output directory read as if it were the module's resources."""
    res = {}
    for name in os.listdir(os.path.join(d, "png")):
        with open(os.path.join(d, "png", name), "rb") as f:
            res[("PNGS", int(name[:-4]), 1033)] = f.read()
    for name in os.listdir(os.path.join(d, "bmp")):
        key = name[:-4]
        with open(os.path.join(d, "bmp", name), "rb") as f:
            res[(2, int(key) if key.isdigit() else key, 1033)] = f.read()[14:]
    next_id = 1
    for name in sorted(os.listdir(os.path.join(d, "ico"))):
        with open(os.path.join(d, "ico", name), "rb") as f:
            ico = f.read()
        count = struct.unpack_from("<H", ico, 4)[0]
        group = struct.pack("<HHH", 0, 1, count)
        for i in range(count):
            w, h, cc, r, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + i * 16)
            res[(3, next_id, 1033)] = ico[offset:offset + size]
            group += struct.pack("<BBBBHHIH", w, h, cc, r, planes, bits, size, next_id)
            next_id += 1
        res[(14, int(name[:-4]), 1033)] = group
    return res


def pick(res, pattern):
    out = []
    if pattern == "icon":
        for (t, n, lang), data in sorted(res.items(), key=lambda kv: str(kv[0][1])):
            if t == 14:
                ico = Image.open(io.BytesIO(icon_file(data, res)))
                for size in sorted(ico.info.get("sizes", {ico.size}), reverse=True):
                    ico.size = size
                    out.append((f"i{n}", ico.convert("RGBA").copy()))
        return out
    rtype = "PNGS"
    if pattern.startswith("bmp:"):
        rtype, pattern = 2, pattern[4:]
    if rtype == 2 and not pattern[0].isdigit():
        names = sorted(n for (t, n, _) in res if t == 2 and isinstance(n, str) and n.startswith(pattern))
        wanted = names
    else:
        a, _, b = pattern.partition("-")
        wanted = range(int(a), int(b or a) + 1)
    for n in wanted:
        data = res.get((rtype, n, 1033))
        if data is None:
            continue
        if rtype == 2:
            data = bitmap_file(data)
        out.append((str(n), Image.open(io.BytesIO(data)).convert("RGBA")))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("module")
    ap.add_argument("out")
    ap.add_argument("ranges", nargs="*")
    ap.add_argument("--scale", type=int, default=2)
    ap.add_argument("--key", action="store_true")
    ap.add_argument("--width", type=int, default=1400)
    a = ap.parse_args()
    res = from_directory(a.module) if os.path.isdir(a.module) else peres.resources(a.module)
    pictures = []
    for pattern in a.ranges or DEFAULT:
        pictures += pick(res, pattern)
    cells = []
    for label, img in pictures:
        if a.key:
            px = img.load()
            for y in range(img.height):
                for x in range(img.width):
                    r, g, b, al = px[x, y]
                    if (r, g, b) == (0, 128, 128):
                        px[x, y] = (0, 0, 0, 0)
        s = a.scale if max(img.size) <= 80 else 1
        cells.append((label, img.resize((img.width * s, img.height * s), Image.NEAREST)))
    pad, label_h = 6, 12
    rows, row, x, y, row_h = [], [], pad, pad, 0
    for label, img in cells:
        if row and x + img.width > a.width:
            rows.append((y, row))
            y += row_h + label_h + pad
            row, x, row_h = [], pad, 0
        row.append((x, label, img))
        x += max(img.width, 36) + pad
        row_h = max(row_h, img.height)
    if row:
        rows.append((y, row))
        y += row_h + label_h + pad
    sheet = Image.new("RGBA", (a.width, y), (228, 230, 234, 255))
    d = ImageDraw.Draw(sheet)
    for ry, row in rows:
        for x, label, img in row:
            sheet.alpha_composite(img, (x, ry))
            d.text((x, ry + img.height + 1), label, fill=(40, 40, 40, 255))
    sheet.convert("RGB").save(a.out)
    print(f"{len(cells)} pictures on {a.out} ({sheet.width} x {sheet.height})")


if __name__ == "__main__":
    main()
