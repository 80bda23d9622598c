#!/usr/bin/env python3
"""Checks the module's pictures on the build machine, with Pillow.

    check_images.py --module QZRC6399.dll [--generator imagegen.py]

Every PNG, bitmap and icon of the module decodes and is not a blank
placeholder; the pictures of one id group all differ; the PNG files carry no
time or text chunks; the XML layouts parse; and, given the generator, a fresh
run of it reproduces the module's pictures byte for byte.
"""

import argparse
import hashlib
import io
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

import peres  # noqa: E402

TEAL = (0, 128, 128)
LANG = 1033
ARGS = None
RES = None

# Id groups of the PNG images, in which no two pictures may be alike.
PNG_GROUPS = [
    ("page-layout icons", [(101, 101), (993, 993), (2596, 2597), (2605, 2606)]),
    ("large previews", [(401, 403), (2583, 2586)]),
    ("profile icons", [(2535, 2579)]),
    ("sample photographs", [(2580, 2582)]),
    ("About banner", [(2587, 2587)]),
    ("previews", [(2588, 2594)]),
    ("icons of the settings", [(2610, 2686)]),
    ("page-description-language labels", [(5243, 5256), (5272, 5273)]),
    ("warning marks", [(6053, 6054)]),
    ("Quick Print buttons", [(6055, 6264)]),
    ("side-panel previews and icons", [(50100, 50904)]),
    ("tab icons", [(59999, 60006), (60999, 61006)]),
    ("further setting icons", [(60007, 60066)]),
    ("index-tab previews", [(61127, 61129), (61221, 61221), (61230, 61230), (61335, 61335)]),
    ("user icons", [(61372, 61373), (61388, 61389)]),
]


def resources():
    global RES
    if RES is None:
        RES = peres.resources(ARGS.module)
    return RES


def of_type(t):
    return {n: d for (rt, n, lang), d in resources().items() if rt == t and lang == LANG}


def png_chunks(data):
    out, i = [], 8
    while i + 8 <= len(data):
        n = struct.unpack(">I", data[i:i + 4])[0]
        out.append(data[i + 4:i + 8].decode("latin-1"))
        i += 12 + n
    return out


def bitmap_file(dib):
    bits = struct.unpack_from("<H", dib, 14)[0]
    used = struct.unpack_from("<I", dib, 32)[0]
    colours = used or (1 << bits if bits <= 8 else 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(dib), 0, 0, 14 + 40 + colours * 4) + dib


def icon_file(group, images):
    count = struct.unpack_from("<H", group, 4)[0]
    entries, blobs, offset = [], [], 6 + 16 * count
    for i in range(count):
        w, h, cc, r, planes, bits, size, nid = struct.unpack_from("<BBBBHHIH", group, 6 + i * 14)
        blob = images[nid]
        entries.append(struct.pack("<BBBBHHII", w, h, cc, r, planes, bits, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, count) + b"".join(entries) + b"".join(blobs)


def not_blank(test, img, what, keyed):
    """More than one colour, none covering 95 % of the picture (teal included)."""
    rgba = img.convert("RGBA")
    colours = rgba.getcolors(1 << 20)
    area = img.width * img.height
    test.assertGreaterEqual(len(colours), 2, f"{what}: one colour")
    test.assertLess(max(n for n, _ in colours), 0.95 * area, f"{what}: nearly all one colour")
    if keyed:
        teal = sum(n for n, c in colours if c[:3] == TEAL)
        test.assertLess(teal, 0.95 * area, f"{what}: nearly all teal")
    opaque = sum(n for n, c in colours if c[3])
    test.assertGreater(opaque, 0.05 * area, f"{what}: nearly all transparent")


class Pictures(unittest.TestCase):
    def test_pngs_decode_and_are_not_blank(self):
        pngs = of_type("PNGS")
        self.assertEqual(len(pngs), 1110)
        for n, data in sorted(pngs.items()):
            img = Image.open(io.BytesIO(data))
            img.load()
            self.assertEqual(img.format, "PNG", n)
            keyed = img.convert("RGB").getpixel((0, 0)) == TEAL
            not_blank(self, img, f"PNGS {n}", keyed)

    def test_pngs_carry_no_time_or_text_chunks(self):
        for n, data in of_type("PNGS").items():
            chunks = png_chunks(data)
            self.assertEqual(chunks[0], "IHDR", n)
            self.assertEqual(chunks[-1], "IEND", n)
            self.assertTrue(set(chunks) <= {"IHDR", "PLTE", "IDAT", "IEND"}, f"PNGS {n}: {chunks}")

    def test_pictures_of_a_group_all_differ(self):
        pngs = of_type("PNGS")
        for role, ranges in PNG_GROUPS:
            seen = {}
            for a, b in ranges:
                for n in range(a, b + 1):
                    if n not in pngs:
                        continue
                    img = Image.open(io.BytesIO(pngs[n])).convert("RGBA")
                    key = (img.size, hashlib.sha256(img.tobytes()).hexdigest())
                    self.assertFalse(key in seen, f"{role}: PNGS {n} draws the same as {seen.get(key)}")
                    seen[key] = n

    def test_bitmaps_decode_differ_and_are_not_blank(self):
        bitmaps = of_type(2)
        self.assertEqual(len(bitmaps), 175)
        seen = {}
        for n, dib in bitmaps.items():
            img = Image.open(io.BytesIO(bitmap_file(dib)))
            img.load()
            bits = struct.unpack_from("<H", dib, 14)[0]
            self.assertIn(bits, (4, 8, 24), n)
            not_blank(self, img, f"bitmap {n}", False)
            key = (img.size, hashlib.sha256(img.convert("RGB").tobytes()).hexdigest())
            self.assertFalse(key in seen, f"bitmap {n} draws the same as {seen.get(key)}")
            seen[key] = n

    def test_icons_decode_and_are_not_blank(self):
        groups, images = of_type(14), of_type(3)
        self.assertEqual(len(groups), 16)
        for n, group in groups.items():
            ico = Image.open(io.BytesIO(icon_file(group, images)))
            for size in ico.info["sizes"]:
                ico.size = size
                img = ico.convert("RGBA")
                not_blank(self, img, f"icon {n} at {size}", False)

    def test_xml_layouts_parse(self):
        layouts = of_type("XML")
        self.assertEqual(sorted(layouts), [2528, 2529, 2530])
        for n, data in layouts.items():
            root = ET.fromstring(data)
            self.assertTrue(root.tag.startswith("{") and root.tag.endswith("}Window"), root.tag)
            self.assertTrue(root.tag[1:].split("}")[0].endswith("/printers/PvDriver/GUI/v_1_0_"), root.tag)
            names = [g.get("name") for g in root]
            self.assertEqual(sorted(names), sorted(["Orientation", "Colormode", "Collate", "Duplex", "NUp",
                                                    "Tonertrim", "Staple", "Punch"]), n)


class Generator(unittest.TestCase):
    def test_a_fresh_run_reproduces_the_module(self):
        if not ARGS.generator:
            self.skipTest("no generator given")
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, ARGS.generator, "--out", out], check=True, stdout=subprocess.DEVNULL)
            pngs = of_type("PNGS")
            names = os.listdir(os.path.join(out, "png"))
            self.assertEqual(len(names), len(pngs))
            for name in names:
                with open(os.path.join(out, "png", name), "rb") as f:
                    self.assertEqual(f.read(), pngs[int(name[:-4])], f"PNGS {name}")
            bitmaps = of_type(2)
            for name in os.listdir(os.path.join(out, "bmp")):
                key = name[:-4]
                with open(os.path.join(out, "bmp", name), "rb") as f:
                    self.assertEqual(f.read()[14:], bitmaps[int(key) if key.isdigit() else key], f"bitmap {name}")
            images = of_type(3)
            groups = of_type(14)
            for name in os.listdir(os.path.join(out, "ico")):
                with open(os.path.join(out, "ico", name), "rb") as f:
                    ico = f.read()
                self.assertEqual(ico, icon_file(groups[int(name[:-4])], images), f"icon {name}")


def main():
    global ARGS
    ap = argparse.ArgumentParser()
    ap.add_argument("--module", required=True)
    ap.add_argument("--generator")
    ARGS, rest = ap.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
