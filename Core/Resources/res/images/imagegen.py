#!/usr/bin/env python3
"""Draws the module's PNG images, bitmaps and icons from images.txt.

    imagegen.py --out DIR [--rc-prefix images] [--list]

Writes DIR/png/<id>.png, DIR/bmp/<name>.bmp, DIR/ico/<group>.ico and the
resource script DIR/images.gen.rc that names them (paths in it start with the
rc prefix, relative to a directory on windres' include path). The output is the
same bytes on every run: the drawings depend on nothing but images.txt, and the
PNG files carry no time or text chunks. Files whose bytes did not change are
left alone; files no group names any more are removed.

--list prints one line per picture (kind, id, size, format, background, drawing
and parameters) instead of drawing.
"""

import argparse
import inspect
import io
import itertools
import os
import shlex
import struct
import sys
from multiprocessing import Pool

sys.dont_write_bytecode = True  # nothing written into the source tree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402

import artwork  # noqa: E402
from canvas import TEAL, Canvas  # noqa: E402

DESCRIPTION = os.path.join(HERE, "images.txt")


# ---- the description ------------------------------------------------------------

class Group:
    def __init__(self, kind, name, line):
        self.kind, self.name, self.line = kind, name, line
        self.ids = []
        self.size = None
        self.colour = "rgb"
        self.back = "teal"
        self.aa = 4
        self.bits = 24
        self.sizes = []
        self.draw = None
        self.fixed = {}
        self.vary = []


def parse_ids(tokens):
    ids = []
    for t in tokens:
        if "-" in t and t.replace("-", "").isdigit():
            a, b = (int(x) for x in t.split("-"))
            ids.extend(range(a, b + 1))
        elif t.isdigit():
            ids.append(int(t))
        else:
            ids.append(t)
    return ids


def parse(path):
    groups = []
    g = None
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            if not raw.strip() or raw.lstrip().startswith("#"):
                continue
            words = shlex.split(raw, comments=True)
            if not words:
                continue
            if not raw[0].isspace():
                if words[0] not in ("png", "bmp", "icon") or len(words) != 2:
                    raise SystemExit(f"{path}:{n}: expected 'png|bmp|icon NAME'")
                g = Group(words[0], words[1], n)
                groups.append(g)
                continue
            if g is None:
                raise SystemExit(f"{path}:{n}: field outside a group")
            key, args = words[0], words[1:]
            if key == "ids":
                g.ids = parse_ids(args)
            elif key == "group":
                g.ids = [int(args[0])]
            elif key == "size":
                w, h = args[0].split("x")
                g.size = (int(w), int(h))
            elif key == "sizes":
                g.sizes = [int(a) for a in args]
            elif key in ("colour", "back", "draw"):
                setattr(g, key, args[0])
            elif key in ("aa", "bits"):
                setattr(g, key, int(args[0]))
            elif key == "set":
                g.fixed[args[0]] = " ".join(args[1:])
            elif key == "vary":
                g.vary.append((args[0], args[1:]))
            else:
                raise SystemExit(f"{path}:{n}: unknown field '{key}'")
    return groups


class Item:
    def __init__(self, group, rid, params):
        self.group, self.id, self.params = group, rid, params


def expand(groups):
    items = []
    for g in groups:
        keys = [k for k, _ in g.vary]
        combos = list(itertools.product(*[v for _, v in g.vary])) or [()]
        if g.kind == "icon":
            combos = combos[:1]
        if len(combos) != len(g.ids):
            raise SystemExit(f"group {g.name} (line {g.line}): {len(g.ids)} ids for {len(combos)} pictures")
        for rid, combo in zip(g.ids, combos):
            p = dict(g.fixed)
            p.update(zip(keys, combo))
            items.append(Item(g, rid, p))
    return items


# ---- drawing --------------------------------------------------------------------

def draw(item, size, aa, keyed_or_alpha):
    """The picture of one item as an RGB image, or RGBA for icons."""
    g = item.group
    fn = getattr(artwork, g.draw)
    params = dict(item.params)
    accepts = inspect.signature(fn).parameters
    disabled = False
    if "state" in params and "state" not in accepts:
        disabled = params.pop("state") == "disabled"
    w, h = size
    opaque = keyed_or_alpha == "opaque"
    c = Canvas(w, h, aa, fill=(255, 255, 255) if opaque else None)
    c.post = []
    fn(c, **params)
    if disabled:
        c.gray_out()
    if keyed_or_alpha == "alpha":
        img = c.img.resize((w, h), Image.BOX) if aa > 1 else c.img
        return img
    img = c.finish(keyed_or_alpha == "keyed")
    for f in c.post:
        img = f(img)
    return img


def png_bytes(img, colour):
    out = io.BytesIO()
    if colour == "rgba":
        img = img.convert("RGBA")
        img.save(out, "PNG", compress_level=9)
    elif colour == "rgb":
        img.convert("RGB").save(out, "PNG", compress_level=9)
    elif colour == "palette":
        colours = img.getcolors(256)
        if colours is None:
            raise ValueError("more than 256 colours in a palette picture")
        order = sorted((c for _, c in colours), key=lambda c: (c != TEAL, c))
        index = {c: i for i, c in enumerate(order)}
        p = Image.new("P", img.size)
        p.putpalette([v for c in order for v in c])
        p.putdata([index[c] for c in img.getdata()])
        p.save(out, "PNG", bits=8, compress_level=9)
    else:
        raise ValueError(colour)
    return out.getvalue()


# Sixteen colours of the 4-bit bitmaps.
VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
         (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
         (0, 255, 255), (255, 255, 255)]


def _to_palette(img, palette):
    pal = Image.new("P", (1, 1))
    flat = [v for c in palette for v in c]
    pal.putpalette(flat + [0] * (768 - len(flat)))
    q = img.convert("RGB").quantize(palette=pal, dither=Image.Dither.NONE)
    return list(q.getdata())


def bmp_bytes(img, bits):
    """A device-independent bitmap file (BITMAPINFOHEADER, bottom-up rows)."""
    img = img.convert("RGB")
    w, h = img.size
    if bits == 24:
        palette = []
        px = list(img.getdata())
    elif bits in (4, 8):
        if bits == 4:
            palette = VGA16
            idx = _to_palette(img, palette)
        else:
            colours = img.getcolors(256)
            if colours is None:
                q = img.quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
                img = q.convert("RGB")
                colours = img.getcolors(256)
            palette = sorted(c for _, c in colours)
            index = {c: i for i, c in enumerate(palette)}
            idx = [index[c] for c in img.getdata()]
        px = idx
    else:
        raise ValueError(bits)
    stride = ((w * bits + 31) // 32) * 4
    rows = []
    for y in range(h - 1, -1, -1):
        row = px[y * w:(y + 1) * w]
        if bits == 24:
            data = b"".join(struct.pack("BBB", b, g, r) for r, g, b in row)
        elif bits == 8:
            data = bytes(row)
        else:
            row = row + [0] * (len(row) % 2)
            data = bytes((row[i] << 4) | row[i + 1] for i in range(0, len(row), 2))
        rows.append(data + b"\0" * (stride - len(data)))
    pixels = b"".join(rows)
    pal = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, len(pixels), 2835, 2835, len(palette), 0)
    off = 14 + len(info) + len(pal)
    head = struct.pack("<2sIHHI", b"BM", off + len(pixels), 0, 0, off)
    return head + info + pal + pixels


def ico_bytes(images):
    """An icon file of 32-bit images with their AND masks."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for img in images:
        w, h = img.size
        px = list(img.convert("RGBA").getdata())
        xor = b"".join(struct.pack("BBBB", b, g, r, a)
                       for y in range(h - 1, -1, -1) for r, g, b, a in px[y * w:(y + 1) * w])
        mstride = ((w + 31) // 32) * 4
        mask = bytearray()
        for y in range(h - 1, -1, -1):
            row = bytearray(mstride)
            for x in range(w):
                if px[y * w + x][3] == 0:
                    row[x // 8] |= 0x80 >> (x % 8)
            mask += row
        info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        blob = info + xor + bytes(mask)
        entries.append(struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs)


def render(item):
    """(relative path, bytes) of one item."""
    try:
        return _render(item)
    except Exception as e:
        raise RuntimeError(f"{item.group.kind} {item.id} (group {item.group.name}, {item.params}): "
                           f"{type(e).__name__}: {e}") from None


def _render(item):
    g = item.group
    if g.kind == "png":
        keyed = "keyed" if g.back == "teal" else "opaque"
        img = draw(item, g.size, g.aa, keyed)
        return f"png/{item.id}.png", png_bytes(img, g.colour)
    if g.kind == "bmp":
        img = draw(item, g.size, g.aa, "opaque")
        return f"bmp/{item.id}.bmp", bmp_bytes(img, g.bits)
    images = [draw(item, (s, s), g.aa, "alpha") for s in g.sizes]
    return f"ico/{item.id}.ico", ico_bytes(images)


# ---- output -----------------------------------------------------------------------

RC_TYPES = {"png": "PNGS", "bmp": "BITMAP", "icon": "ICON"}


def resource_script(items, outputs, prefix):
    lines = ["// Written by imagegen.py from images.txt; edit those instead.",
             "// The icons stay in this one script: windres numbers icon images 1, 2, ... per run."]
    kind = None
    for item, (rel, _) in zip(items, outputs):
        if item.group.kind != kind:
            kind = item.group.kind
            lines.append("")
        lines.append(f'{item.id} {RC_TYPES[kind]} "{prefix}/{rel}"')
    return "\n".join(lines) + "\n"


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", help="output directory")
    ap.add_argument("--rc-prefix", default="images")
    ap.add_argument("--description", default=DESCRIPTION)
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--jobs", type=int, default=0)
    a = ap.parse_args()
    items = expand(parse(a.description))
    if a.list:
        for it in items:
            g = it.group
            size = "x".join(map(str, g.size)) if g.size else "+".join(f"{s}x{s}" for s in g.sizes)
            fmt = g.colour if g.kind == "png" else f"{g.bits}bpp" if g.kind == "bmp" else "32bpp"
            back = g.back if g.kind == "png" else "-"
            args = " ".join(f"{k}={v}" for k, v in it.params.items())
            print(f"{g.kind:4} {it.id!s:22} {size:9} {fmt:8} {back:5} {g.draw} {args}")
        return
    if not a.out:
        ap.error("--out is required")
    jobs = a.jobs or min(8, os.cpu_count() or 1)
    if jobs > 1:
        with Pool(jobs) as pool:
            outputs = pool.map(render, items, chunksize=16)
    else:
        outputs = [render(it) for it in items]
    keep = set()
    changed = 0
    for rel, data in outputs:
        path = os.path.join(a.out, rel)
        keep.add(os.path.normpath(path))
        changed += write_if_changed(path, data)
    for sub in ("png", "bmp", "ico"):
        d = os.path.join(a.out, sub)
        if os.path.isdir(d):
            for name in os.listdir(d):
                p = os.path.normpath(os.path.join(d, name))
                if p not in keep:
                    os.remove(p)
    rc = resource_script(items, outputs, a.rc_prefix)
    with open(os.path.join(a.out, "images.gen.rc"), "w", encoding="ascii", newline="\n") as f:
        f.write(rc)
    counts = {}
    for it in items:
        counts[it.group.kind] = counts.get(it.group.kind, 0) + 1
    print(f"imagegen: {counts.get('png', 0)} PNG, {counts.get('bmp', 0)} bitmaps, "
          f"{counts.get('icon', 0)} icon groups; {changed} files written")


if __name__ == "__main__":
    main()
