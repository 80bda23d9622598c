"""Drawing surface of the image generator.

A Canvas is drawn at `ss` times its final size and reduced at the end, so the
edges inside a picture come out smooth. Coordinates are design units: by
default one unit is one final pixel; grid() maps a design square (48 units for
the icons) onto the picture and sub() maps a design box onto part of it, so a
glyph drawn once serves every size.

Pictures that the host keys on the teal background are finished with hard
outer edges: a pixel is either artwork or exactly teal, never a blend of both,
and no artwork pixel is left exactly teal.
"""

from contextlib import contextmanager
import math

from PIL import Image, ImageChops, ImageDraw, ImageFont

TEAL = (0, 128, 128)

_FONT = None


def font():
    global _FONT
    if _FONT is None:
        _FONT = ImageFont.load_default()
    return _FONT


def text_mask(s):
    """The built-in bitmap font's rendering of s, trimmed to its ink."""
    f = font()
    box = f.getbbox(s)
    m = Image.new("L", (max(1, box[2]) + 2, max(1, box[3]) + 2), 0)
    ImageDraw.Draw(m).text((0, 0), s, fill=255, font=f)
    ink = m.getbbox()
    return m.crop(ink) if ink else m.crop((0, 0, 1, 1))


class Canvas:
    def __init__(self, width, height, ss=4, fill=None):
        self.w, self.h, self.k = width, height, ss
        bg = tuple(fill) + (255,) if fill is not None else (0, 0, 0, 0)
        self.img = Image.new("RGBA", (width * ss, height * ss), bg)
        self.d = ImageDraw.Draw(self.img)
        self.grid(width, height)

    # ---- coordinate systems -------------------------------------------------

    def grid(self, dw, dh=None):
        """Design units dw x dh spanning the whole picture."""
        dh = dh or dw
        self.ox, self.oy = 0.0, 0.0
        self.sx = self.w * self.k / dw
        self.sy = self.h * self.k / dh

    @contextmanager
    def sub(self, x, y, w, h, dw=48, dh=None):
        """Design units dw x dh mapped onto the box (x, y, w, h) of the current units."""
        dh = dh or dw
        saved = (self.ox, self.oy, self.sx, self.sy)
        self.ox, self.oy = self.ox + x * self.sx, self.oy + y * self.sy
        self.sx, self.sy = w * self.sx / dw, h * self.sy / dh
        try:
            yield self
        finally:
            self.ox, self.oy, self.sx, self.sy = saved

    def X(self, x):
        return round(self.ox + x * self.sx)

    def Y(self, y):
        return round(self.oy + y * self.sy)

    def P(self, x, y):
        return (self.X(x), self.Y(y))

    def W(self, w):
        """A line width of w units, never thinner than one final pixel."""
        return max(self.k, round(w * min(self.sx, self.sy)))

    def unit_px(self):
        """Final pixels per design unit."""
        return min(self.sx, self.sy) / self.k

    def box(self, x0, y0, x1, y1):
        X0, Y0, X1, Y1 = self.X(x0), self.Y(y0), self.X(x1) - 1, self.Y(y1) - 1
        return [X0, Y0, max(X0, X1), max(Y0, Y1)]

    # ---- shapes --------------------------------------------------------------

    def rect(self, x0, y0, x1, y1, fill=None, line=None, w=1.0, r=0):
        b = self.box(x0, y0, x1, y1)
        width = self.W(w) if line else 0
        if r:
            rad = max(1, round(r * min(self.sx, self.sy)))
            self.d.rounded_rectangle(b, radius=rad, fill=fill, outline=line, width=width)
        else:
            self.d.rectangle(b, fill=fill, outline=line, width=width)

    def ellipse(self, x0, y0, x1, y1, fill=None, line=None, w=1.0):
        self.d.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=line, width=self.W(w) if line else 0)

    def circle(self, cx, cy, r, fill=None, line=None, w=1.0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, line, w)

    def poly(self, pts, fill=None, line=None, w=1.0):
        p = [self.P(x, y) for x, y in pts]
        if fill is not None:
            self.d.polygon(p, fill=fill)
        if line is not None:
            self.d.line(p + [p[0]], fill=line, width=self.W(w), joint="curve")

    def line(self, pts, color, w=1.0):
        self.d.line([self.P(x, y) for x, y in pts], fill=color, width=self.W(w), joint="curve")

    def dashed(self, x0, y0, x1, y1, color, w=1.0, dash=3.0, gap=2.0):
        n = math.hypot(x1 - x0, y1 - y0)
        if n == 0:
            return
        ux, uy = (x1 - x0) / n, (y1 - y0) / n
        t = 0.0
        while t < n:
            e = min(n, t + dash)
            self.line([(x0 + ux * t, y0 + uy * t), (x0 + ux * e, y0 + uy * e)], color, w)
            t = e + gap

    def arc(self, x0, y0, x1, y1, start, end, color, w=1.0):
        self.d.arc(self.box(x0, y0, x1, y1), start, end, fill=color, width=self.W(w))

    def pie(self, x0, y0, x1, y1, start, end, fill):
        self.d.pieslice(self.box(x0, y0, x1, y1), start, end, fill=fill)

    def arrow(self, pts, color, w=1.5, head=4.0):
        """A polyline with an arrow head at its last point."""
        self.line(pts, color, w)
        (ax, ay), (bx, by) = pts[-2], pts[-1]
        n = math.hypot(bx - ax, by - ay) or 1.0
        ux, uy = (bx - ax) / n, (by - ay) / n
        self.poly([(bx + ux * head * 0.3, by + uy * head * 0.3),
                   (bx - ux * head - uy * head * 0.7, by - uy * head + ux * head * 0.7),
                   (bx - ux * head + uy * head * 0.7, by - uy * head - ux * head * 0.7)], fill=color)

    def curved_arrow(self, cx, cy, r, start, end, color, w=1.5, head=4.0):
        """An arc from angle start to end (degrees, clockwise from 3 o'clock) ending in a head."""
        steps = max(4, int(abs(end - start) / 10))
        pts = []
        for i in range(steps + 1):
            a = math.radians(start + (end - start) * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.arrow(pts, color, w, head)

    def text(self, x, y, s, color, scale=1, anchor="mm", rotate=0):
        """Text in the built-in bitmap font, `scale` final pixels per font pixel."""
        m = text_mask(s)
        f = max(1, int(scale)) * self.k
        m = m.resize((m.width * f, m.height * f), Image.NEAREST)
        if rotate:
            m = m.rotate(rotate, resample=Image.BICUBIC, expand=True)
        px, py = self.ox + x * self.sx, self.oy + y * self.sy
        if anchor[0] == "m":
            px -= m.width / 2
        elif anchor[0] == "r":
            px -= m.width
        if anchor[1] == "m":
            py -= m.height / 2
        elif anchor[1] == "b":
            py -= m.height
        # Keep the font's pixels on whole final pixels so they stay crisp.
        px = int(round(px / self.k)) * self.k
        py = int(round(py / self.k)) * self.k
        layer = Image.new("RGBA", m.size, tuple(color) + (255,))
        self.img.paste(layer, (px, py), m)

    def text_width(self, s, scale=1):
        """Width of s in design units."""
        return text_mask(s).width * scale * self.k / self.sx

    def layer(self):
        """A transparent canvas of the same geometry, to be merged with merge()."""
        other = Canvas.__new__(Canvas)
        other.w, other.h, other.k = self.w, self.h, self.k
        other.img = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        other.d = ImageDraw.Draw(other.img)
        other.ox, other.oy, other.sx, other.sy = self.ox, self.oy, self.sx, self.sy
        return other

    def merge(self, other, opacity=1.0):
        src = other.img
        if opacity < 1.0:
            a = src.getchannel("A").point(lambda v: int(v * opacity))
            src = src.copy()
            src.putalpha(a)
        self.img.alpha_composite(src)
        self.d = ImageDraw.Draw(self.img)

    # ---- whole-picture filters ----------------------------------------------

    def gray_out(self, light=0.55):
        """The disabled drawing: grey, lighter and flatter, keeping coverage."""
        a = self.img.getchannel("A")
        g = self.img.convert("L").point(lambda v: int(v * (1 - light) + 214 * light))
        self.img = Image.merge("RGBA", (g, g, g, a))
        self.d = ImageDraw.Draw(self.img)

    def vertical_gradient(self, x0, y0, x1, y1, top, bottom):
        b = self.box(x0, y0, x1, y1)
        hgt = max(1, b[3] - b[1])
        for i in range(b[1], b[3] + 1):
            t = (i - b[1]) / hgt
            col = tuple(round(top[j] + (bottom[j] - top[j]) * t) for j in range(3))
            self.d.line([(b[0], i), (b[2], i)], fill=col)

    # ---- result ----------------------------------------------------------------

    def finish(self, keyed):
        """The final picture in RGB: on the teal key colour when keyed, else opaque."""
        img = self.img
        if self.k > 1:
            img = img.resize((self.w, self.h), Image.BOX)
        rgb = img.convert("RGB")
        if not keyed:
            out = Image.new("RGB", img.size, (255, 255, 255))
            out.paste(rgb, mask=img.getchannel("A"))
            return out
        art = img.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
        # An artwork pixel that happens to be exactly teal would turn transparent.
        same = [ch.point(lambda v, t=t: 255 if v == t else 0) for ch, t in zip(rgb.split(), TEAL)]
        clash = ImageChops.multiply(ImageChops.multiply(same[0], same[1]), same[2])
        clash = ImageChops.multiply(clash, art)
        if clash.getbbox():
            rgb.paste((0, 128, 129), mask=clash)
        out = Image.new("RGB", img.size, TEAL)
        out.paste(rgb, mask=art)
        return out
