#!/usr/bin/python3
"""Draws the program's images into res/images/.

Run from anywhere:  python3 scripts/draw_images.py [--sheet FILE]
Needs Python 3 with Pillow (Debian: python3-pil) and the DejaVu fonts
(fonts-dejavu-core). The build uses the committed PNGs; this script is only
run again when a picture changes.

Shapes are drawn SS times larger and reduced with a box filter, so edges are
antialiased; the geometry of the small icons is chosen per size on whole
pixels so that they stay sharp, and the 16 px icon and the 32 px cursor are
drawn pixel by pixel.
"""

import argparse
import math
import os

from PIL import Image, ImageDraw, ImageFont

SS = 8  # supersampling factor

# One palette for every picture.
NAVY = (22, 41, 74)
BLUE = (37, 104, 214)
BLUE_DARK = (24, 74, 166)
BLUE_LIGHT = (92, 151, 236)
SKY = (214, 230, 250)
AMBER = (247, 168, 38)
AMBER_DARK = (196, 122, 8)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

FONT_DIRS = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation"]

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "images")


def font(name, size):
    for folder in FONT_DIRS:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    raise SystemExit(f"font {name} is not installed (install fonts-dejavu-core)")


def rgba(color, alpha=255):
    return tuple(color[:3]) + (alpha,)


class Canvas:
    """A transparent supersampled drawing surface measured in target pixels."""

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.size = (width, height)
        self.image = Image.new("RGBA", (width * SS, height * SS), background)
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def s(v):
        return round(v * SS)

    def rect(self, x0, y0, x1, y1, color, radius=0):
        box = [self.s(x0), self.s(y0), self.s(x1) - 1, self.s(y1) - 1]
        if radius > 0:
            self.draw.rounded_rectangle(box, radius=self.s(radius), fill=color)
        else:
            self.draw.rectangle(box, fill=color)

    def polygon(self, points, color):
        self.draw.polygon([(self.s(x), self.s(y)) for x, y in points], fill=color)

    def circle(self, cx, cy, r, color):
        self.draw.ellipse([self.s(cx - r), self.s(cy - r), self.s(cx + r) - 1, self.s(cy + r) - 1], fill=color)

    def capsule(self, x0, y0, x1, y1, r, color):
        """A thick line with round ends; r is half its thickness."""
        if r <= 0:
            return
        self.draw.line([(self.s(x0), self.s(y0)), (self.s(x1), self.s(y1))], fill=color, width=self.s(2 * r))
        self.circle(x0, y0, r, color)
        self.circle(x1, y1, r, color)

    def result(self):
        return self.image.resize(self.size, Image.BOX)


def from_grid(rows, colors):
    """An image drawn pixel by pixel: one character a pixel, '.' transparent."""
    image = Image.new("RGBA", (len(rows[0]), len(rows)), (0, 0, 0, 0))
    for y, row in enumerate(rows):
        assert len(row) == len(rows[0]), f"row {y} has {len(row)} pixels"
        for x, ch in enumerate(row):
            if ch != ".":
                image.putpixel((x, y), rgba(colors[ch]))
    return image


# ---------------------------------------------------------------------------
# Program icon (128): a blue tile with two opposed arrows, the upper white
# pointing right and the lower amber pointing left; ruler ticks along the
# foot of the tile from 48 px up.

ICON_16 = [
    "..kkkkkkkkkkkk..",
    ".kbbbbbbbbbbbbk.",
    "kbbbbbbbbbwbbbbk",
    "kbbbbbbbbbwwbbbk",
    "kbbwwwwwwwwwwbbk",
    "kbbwwwwwwwwwwwbk",
    "kbbwwwwwwwwwwbbk",
    "kbbbbbbbbbwwbbbk",
    "kbbbbaabbbwbbbbk",
    "kbbbaabbbbbbbbbk",
    "kbbaaaaaaaaaaabk",
    "kbaaaaaaaaaaaabk",
    "kbbaaaaaaaaaaabk",
    "kbbbaabbbbbbbbbk",
    ".kbbbaabbbbbbbk.",
    "..kkkkkkkkkkkk..",
]

# Per size, in whole pixels: tile inset, corner radius, border width, arrow
# shaft thickness, arrow head height, gap between the two arrows, side margin
# of the arrows, ruler ticks (count, or 0).
ICON_GEOMETRY = {
    24: dict(inset=1, radius=4, border=1, shaft=2, head=8, gap=1, margin=4, ticks=0),
    32: dict(inset=1, radius=6, border=1, shaft=4, head=10, gap=2, margin=5, ticks=0),
    48: dict(inset=2, radius=9, border=1, shaft=5, head=14, gap=2, margin=8, ticks=7),
    64: dict(inset=3, radius=12, border=2, shaft=6, head=18, gap=3, margin=10, ticks=9),
    128: dict(inset=6, radius=24, border=3, shaft=12, head=34, gap=6, margin=21, ticks=11),
    256: dict(inset=12, radius=48, border=5, shaft=24, head=68, gap=12, margin=42, ticks=11),
}


def arrow(c, x_tail, x_tip, y_mid, shaft, head, color):
    """A horizontal arrow from x_tail to x_tip with a 90 degree head."""
    direction = 1 if x_tip > x_tail else -1
    half = head / 2
    x_base = x_tip - direction * half  # 45 degree flanks
    x0, x1 = sorted((x_tail, x_base + direction * 0.5))
    c.rect(x0, y_mid - shaft / 2, x1, y_mid + shaft / 2, color)
    c.polygon([(x_base, y_mid - half), (x_tip, y_mid), (x_base, y_mid + half)], color)


def app_icon(size):
    if size == 16:
        return from_grid(ICON_16, {"k": BLUE_DARK, "b": BLUE, "w": WHITE, "a": AMBER})
    g = ICON_GEOMETRY[size]
    c = Canvas(size, size)
    i, r, b = g["inset"], g["radius"], g["border"]
    if size >= 64:  # a soft shadow under the tile
        off = size / 48
        c.rect(i, i + off, size - i, size - i + off, (0, 0, 0, 60), r)
    c.rect(i, i, size - i, size - i, rgba(BLUE_DARK), r)
    c.rect(i + b, i + b, size - i - b, size - i - b, rgba(BLUE), r - b)
    if size >= 48:  # a lighter upper half gives the tile some depth
        top = Canvas(size, size)
        top.rect(i + b, i + b, size - i - b, size - i - b, rgba(BLUE_LIGHT, 70), r - b)
        layer = top.image
        cut = Image.new("L", layer.size, 0)
        ImageDraw.Draw(cut).rectangle([0, 0, layer.size[0], layer.size[1] * 0.5], fill=255)
        c.image.paste(layer, (0, 0), Image.composite(layer.getchannel("A"), cut, cut))

    centre = size / 2
    ticks = g["ticks"]
    lift = 0
    if ticks:
        lift = size * 0.06  # the arrows sit a little higher to leave room for the ruler
    half_block = g["head"] + g["gap"] / 2
    y_upper = centre - lift - g["gap"] / 2 - g["head"] / 2
    y_lower = centre - lift + g["gap"] / 2 + g["head"] / 2
    m = g["margin"]
    arrow(c, i + m, size - i - m + g["head"] * 0.1, y_upper, g["shaft"], g["head"], rgba(WHITE))
    arrow(c, size - i - m, i + m - g["head"] * 0.1, y_lower, g["shaft"], g["head"], rgba(AMBER))
    del half_block

    if ticks:
        left, right = i + m, size - i - m
        base = size - i - b - size * 0.09
        step = (right - left) / (ticks - 1)
        tick_w = max(1, round(size / 64))
        for k in range(ticks):
            x = round(left + k * step - tick_w / 2)
            tall = size * (0.085 if k % 5 == 0 else 0.05 if k % 5 != 0 and ticks > 7 else 0.05)
            if ticks <= 7:
                tall = size * (0.085 if k in (0, ticks // 2, ticks - 1) else 0.05)
            c.rect(x, base - tall, x + tick_w, base, rgba(WHITE, 200))
        c.rect(left - tick_w / 2, base, right + tick_w / 2, base + tick_w, rgba(WHITE, 200))
    return c.result()


# ---------------------------------------------------------------------------
# The hand: one outline drawn for the cursor (pointing up) and for icon 149
# (the same hand turned to point right). Coordinates are in a 32 x 32 frame;
# the index finger's tip is at the top of column 5, row 2.

HAND_PARTS = [
    # (kind, parameters) of the hand's inside; the outline is these parts grown.
    ("rect", (4, 3, 7, 15, 1.5)),      # index finger
    ("rect", (8, 8.5, 11, 15, 1.5)),   # middle finger, folded
    ("rect", (12, 9.5, 15, 16, 1.5)),  # ring finger, folded
    ("rect", (16, 10.5, 18.5, 17, 1.25)),  # little finger, folded
    ("poly", [(4, 13), (18.5, 13), (18.5, 20), (16.5, 24), (7.5, 24), (4, 20.5)]),  # palm
    ("capsule", (2.2, 13.2, 5.5, 19.5, 1.6)),  # thumb
]


def hand_layer(size, outline, fill, width, rotate=False, cuff=None):
    """The hand drawn into a size x size image; width is the outline in frame units."""
    k = size / 32
    c = Canvas(size, size)

    def part(kind, p, grow, color):
        if kind == "rect":
            x0, y0, x1, y1, r = p
            c.rect((x0 - grow) * k, (y0 - grow) * k, (x1 + grow) * k, (y1 + grow) * k, color, (r + grow) * k)
        elif kind == "poly":
            pts = [(x * k, y * k) for x, y in p]
            c.polygon(pts, color)
            if grow:
                for a, b in zip(pts, pts[1:] + pts[:1]):
                    c.capsule(a[0], a[1], b[0], b[1], grow * k, color)
        elif kind == "capsule":
            x0, y0, x1, y1, r = p
            c.capsule(x0 * k, y0 * k, x1 * k, y1 * k, (r + grow) * k, color)

    for kind, p in HAND_PARTS:
        part(kind, p, width, rgba(outline))
    if cuff:
        c.rect(5.5 * k, 22 * k, 19.5 * k, 29 * k, rgba(outline), 1.2 * k)
    for kind, p in HAND_PARTS:
        part(kind, p, 0, rgba(fill))
    if cuff:
        c.rect((5.5 + width) * k, (22 + width) * k, (19.5 - width) * k, (29 - width) * k, rgba(cuff), 0.6 * k)
    image = c.result()
    if rotate:
        image = image.transpose(Image.ROTATE_270)
    return image


CURSOR_32 = [
    "................................",
    "................................",
    "....###.........................",
    "...#ooo#........................",
    "...#ooo#........................",
    "...#ooo#........................",
    "...#ooo#........................",
    "...#ooo#........................",
    "...#ooo####.....................",
    "...#ooo#ooo####.................",
    "...#ooo#ooo#ooo####.............",
    ".###ooo#ooo#ooo#ooo#............",
    "#oo#ooo#ooo#ooo#ooo#............",
    "#ooo#oo#ooo#ooo#ooo#............",
    "#oooo#ooooooooooooo#............",
    ".#ooo#ooooooooooooo#............",
    ".#oooo#oooooooooooo#............",
    "..#oooooooooooooooo#............",
    "..#oooooooooooooooo#............",
    "...#ooooooooooooooo#............",
    "...#oooooooooooooo#.............",
    "....#ooooooooooooo#.............",
    ".....#oooooooooooo#.............",
    ".....#ooooooooooo#..............",
    ".....#ooooooooooo#..............",
    ".....#############..............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
]


def scale2x(image):
    """Doubles pixel art, rounding its diagonal steps (the Scale2x rule)."""
    w, h = image.size
    src = image.load()
    out = Image.new(image.mode, (w * 2, h * 2))
    dst = out.load()

    def at(x, y):
        return src[min(max(x, 0), w - 1), min(max(y, 0), h - 1)]

    for y in range(h):
        for x in range(w):
            p, a, b, c, d = at(x, y), at(x, y - 1), at(x + 1, y), at(x - 1, y), at(x, y + 1)
            e0 = e1 = e2 = e3 = p
            if c == a and c != d and a != b:
                e0 = a
            if a == b and a != c and b != d:
                e1 = b
            if d == c and d != b and c != a:
                e2 = c
            if b == d and b != a and d != c:
                e3 = d
            dst[2 * x, 2 * y], dst[2 * x + 1, 2 * y] = e0, e1
            dst[2 * x, 2 * y + 1], dst[2 * x + 1, 2 * y + 1] = e2, e3
    return out


def cursor_hand(size):
    """Black outline, white inside; the fingertip (hot spot) is at (5, 2) per 32 px."""
    image = from_grid(CURSOR_32, {"#": BLACK, "o": WHITE})
    return image if size == 32 else scale2x(image)


def hand_right(size):
    return hand_layer(size, NAVY, WHITE, 1.1, rotate=True, cuff=BLUE)


# ---------------------------------------------------------------------------
# Equals sign (170): two blue bars with rounded ends.

def equals(size):
    c = Canvas(size, size)
    k = size / 32
    bar = 5 * k
    for y in (9 * k, 18 * k):
        c.rect(5 * k, y, 27 * k, y + bar, rgba(BLUE_DARK), bar / 2)
        c.rect(5 * k + k * 0.75, y + k * 0.75, 27 * k - k * 0.75, y + bar - k * 0.75, rgba(BLUE), bar / 2 - k * 0.75)
    return c.result()


# ---------------------------------------------------------------------------
# Banner (1082): the program's name on a deep blue band with the emblem at the
# left and a faint ruler along the foot. Drawn without transparency (a 24-bit
# bitmap).

def banner(scale):
    w, h = 448 * scale, 70 * scale
    c = Canvas(w, h, background=rgba(NAVY))
    # A gentle left-to-right blend from navy to blue.
    steps = 64
    for n in range(steps):
        t = n / (steps - 1)
        col = tuple(round(NAVY[j] + (BLUE_DARK[j] - NAVY[j]) * t) for j in range(3))
        c.rect(w * n / steps, 0, w * (n + 1) / steps + 1, h, rgba(col))
    # Ruler ticks along the bottom edge, faint.
    unit = 8 * scale
    x = 0
    k = 0
    while x < w:
        tall = (12 if k % 10 == 0 else 8 if k % 5 == 0 else 4) * scale
        c.rect(x, h - tall, x + scale, h, (255, 255, 255, 38))
        x += unit
        k += 1
    # Thin amber rule under the title.
    image = c.result().convert("RGB")

    emblem = app_icon_for_banner(52 * scale)
    image.paste(emblem, (9 * scale, 6 * scale), emblem)

    d = ImageDraw.Draw(image)
    title_font = font("DejaVuSans-Bold.ttf", 27 * scale)
    tag_font = font("DejaVuSans.ttf", 11 * scale)
    x0 = 72 * scale
    d.text((x0, 7 * scale), "Ambrel", font=title_font, fill=AMBER)
    aw = d.textlength("Ambrel ", font=title_font)
    d.text((x0 + aw, 7 * scale), "Unit Converter", font=title_font, fill=WHITE)
    d.text((x0 + 1 * scale, 42 * scale), "Length  \u00b7  Mass  \u00b7  Temperature  \u00b7  Power  \u00b7  and more",
           font=tag_font, fill=SKY)
    return image


def app_icon_for_banner(px):
    """The emblem at any size, from the nearest larger drawn icon."""
    src = app_icon(128 if px <= 128 else 256)
    return src.resize((px, px), Image.LANCZOS)


# ---------------------------------------------------------------------------

def contact_sheet(images, path):
    """All pictures side by side at 1x and 2x, on light and dark grounds."""
    pad = 12
    rows = []
    for name, img in images:
        rows.append((name, img))
    width = 2 * pad + max(img.size[0] * 2 for _, img in rows) + 200
    height = pad + sum(max(img.size[1] * 2, 20) + pad for _, img in rows)
    sheet = Image.new("RGB", (width * 2, height), (240, 240, 240))
    dark = Image.new("RGB", (width, height), (45, 45, 48))
    sheet.paste(dark, (width, 0))
    d = ImageDraw.Draw(sheet)
    label = font("DejaVuSans.ttf", 11)
    y = pad
    for name, img in rows:
        for ox, ink in ((0, BLACK), (width, WHITE)):
            d.text((ox + pad, y), name, font=label, fill=ink)
            x = ox + 160
            rgba_img = img.convert("RGBA")
            sheet.paste(rgba_img, (x, y), rgba_img)
            big = rgba_img.resize((img.size[0] * 2, img.size[1] * 2), Image.NEAREST)
            if img.size[0] * 3 + 170 < width:
                sheet.paste(big, (x + img.size[0] + 10, y), big)
        y += max(img.size[1] * 2, 20) + pad
    sheet.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", help="also write a contact sheet of all pictures to this file")
    args = parser.parse_args()

    os.makedirs(OUT_DIR, exist_ok=True)
    images = []
    for size in (16, 24, 32, 48, 64, 128, 256):
        images.append((f"app-icon-{size}.png", app_icon(size)))
    for size in (32, 64):
        images.append((f"hand-right-{size}.png", hand_right(size)))
    for size in (32, 64):
        images.append((f"equals-{size}.png", equals(size)))
    for size in (32, 64):
        images.append((f"cursor-hand-{size}.png", cursor_hand(size)))
    images.append(("banner.png", banner(1)))
    images.append(("banner@2x.png", banner(2)))

    for name, img in images:
        img.save(os.path.join(OUT_DIR, name), optimize=True)
        print(f"{name}: {img.size[0]} x {img.size[1]}")
    if args.sheet:
        contact_sheet(images, args.sheet)


if __name__ == "__main__":
    main()
