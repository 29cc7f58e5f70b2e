#!/usr/bin/python3
"""Draws the program's images into res/images/.

Run from anywhere:  python3 scripts/draw_images.py [--sheet FILE]
Needs Python 3 with Pillow (Debian: python3-pil) and the DejaVu fonts
(fonts-dejavu-core). The build uses the committed PNGs; this script is only
run again when a picture changes.

Shapes are drawn SS times larger and reduced with a box filter, so edges are
antialiased; the geometry of the small icons is chosen per size on whole
pixels so that they stay sharp, and the 16 and 24 px icons and the 32 px cursor are
drawn pixel by pixel.
"""

import argparse
import os

from PIL import Image, ImageDraw, ImageFont

SS = 8  # supersampling factor

# One palette for every picture.
NAVY = (22, 41, 74)
BLUE = (37, 104, 214)
BLUE_DARK = (24, 74, 166)
SKY = (214, 230, 250)
AMBER = (247, 168, 38)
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
    "kbbwwwwwwwwwwbbk",
    "kbbbbbbbbbwwbbbk",
    "kbbbbbbbbbwbbbbk",
    "kbbbbabbbbbbbbbk",
    "kbbbaabbbbbbbbbk",
    "kbbaaaaaaaaaabbk",
    "kbbaaaaaaaaaabbk",
    "kbbbaabbbbbbbbbk",
    "kbbbbabbbbbbbbbk",
    ".kbbbbbbbbbbbbk.",
    "..kkkkkkkkkkkk..",
]

ICON_24 = [
    "........................",
    "...kkkkkkkkkkkkkkkkkk...",
    "..kbbbbbbbbbbbbbbbbbbk..",
    ".kbbbbbbbbbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbbwbbbbbbk.",
    ".kbbbbbbbbbbbbbwwbbbbbk.",
    ".kbbbwwwwwwwwwwwwwbbbbk.",
    ".kbbbwwwwwwwwwwwwwwbbbk.",
    ".kbbbwwwwwwwwwwwwwbbbbk.",
    ".kbbbbbbbbbbbbbwwbbbbbk.",
    ".kbbbbbbbbbbbbbwbbbbbbk.",
    ".kbbbbbbbbbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbbbbbbbbbk.",
    ".kbbbbbbabbbbbbbbbbbbbk.",
    ".kbbbbbaabbbbbbbbbbbbbk.",
    ".kbbbbaaaaaaaaaaaaabbbk.",
    ".kbbbaaaaaaaaaaaaaabbbk.",
    ".kbbbbaaaaaaaaaaaaabbbk.",
    ".kbbbbbaabbbbbbbbbbbbbk.",
    ".kbbbbbbabbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbbbbbbbbbk.",
    "..kbbbbbbbbbbbbbbbbbbk..",
    "...kkkkkkkkkkkkkkkkkk...",
    "........................",
]

# Per size, in whole pixels so that edges fall on pixel boundaries: tile inset,
# corner radius and border; arrow shaft thickness and head height (the same
# parity, so the shaft sits in the middle of the head); the top rows of the
# upper and lower arrow heads; the x of the arrows' ends; the ruler: number of
# ticks (0 for none), its base line row, tick width, tall and short tick.
ICON_GEOMETRY = {
    32: dict(inset=1, radius=6, border=1, shaft=4, head=10, upper=5, lower=17, ends=(6, 26),
             ticks=0),
    48: dict(inset=2, radius=8, border=1, shaft=6, head=12, upper=7, lower=19, ends=(9, 39),
             ticks=7, base=38, tick=1, tall=5, short=3),
    64: dict(inset=3, radius=11, border=2, shaft=8, head=18, upper=9, lower=25, ends=(12, 52),
             ticks=9, base=50, tick=1, tall=6, short=4),
    96: dict(inset=4, radius=16, border=2, shaft=12, head=24, upper=14, lower=38, ends=(18, 78),
             ticks=7, base=76, tick=2, tall=10, short=6),  # only for the banner at 2x
    128: dict(inset=6, radius=22, border=3, shaft=14, head=36, upper=18, lower=50, ends=(24, 104),
              ticks=11, base=100, tick=3, tall=14, short=8),
    256: dict(inset=12, radius=44, border=6, shaft=28, head=72, upper=36, lower=100, ends=(48, 208),
              ticks=11, base=200, tick=5, tall=28, short=16),
}


def arrow(c, x_tail, x_tip, head_top, shaft, head, color):
    """A horizontal arrow from x_tail to x_tip with a square (90 degree) head."""
    direction = 1 if x_tip > x_tail else -1
    y_mid = head_top + head / 2
    x_base = x_tip - direction * head / 2  # 45 degree flanks
    x0, x1 = sorted((x_tail, x_base + direction * 0.5))
    c.rect(x0, y_mid - shaft / 2, x1, y_mid + shaft / 2, color)
    c.polygon([(x_base, head_top), (x_tip, y_mid), (x_base, head_top + head)], color)


def app_icon(size):
    if size in (16, 24):
        grid = ICON_16 if size == 16 else ICON_24
        return from_grid(grid, {"k": BLUE_DARK, "b": BLUE, "w": WHITE, "a": AMBER})
    g = ICON_GEOMETRY[size]
    c = Canvas(size, size)
    i, r, b = g["inset"], g["radius"], g["border"]
    if size >= 64:  # a soft shadow under the tile
        off = size / 64
        c.rect(i, i + off, size - i, size - i + off, (0, 0, 0, 50), r)
    c.rect(i, i, size - i, size - i, rgba(BLUE_DARK), r)
    c.rect(i + b, i + b, size - i - b, size - i - b, rgba(BLUE), r - b)

    left, right = g["ends"]
    arrow(c, left, right, g["upper"], g["shaft"], g["head"], rgba(WHITE))
    arrow(c, right, left, g["lower"], g["shaft"], g["head"], rgba(AMBER))

    if g["ticks"]:
        n, base, tw = g["ticks"], g["base"], g["tick"]
        ink = rgba(WHITE, 210)
        step = (right - left - tw) / (n - 1)
        for k in range(n):
            x = round(left + k * step)
            tall = g["tall"] if k in (0, n // 2, n - 1) else g["short"]
            c.rect(x, base - tall, x + tw, base, ink)
        c.rect(left, base, right, base + tw, ink)
    return c.result()


# ---------------------------------------------------------------------------
# The pointing-hand cursor (165): black outline, white inside, drawn pixel by
# pixel; the index finger points up and its tip, the hot spot, is at (5, 2).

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


# ---------------------------------------------------------------------------
# The hand pointing right (149): the cursor's hand seen from the side, turned
# to point right, with a blue cuff. Coordinates are in a 64 x 64 frame.

# (x0, y0, x1, y1, corner radius), outlined as one shape; even numbers keep the
# 32 px edges sharp.
HAND_RIGHT_PALM = [
    (30, 16, 58, 26, 5),  # index finger
    (28, 28, 46, 34, 3),  # middle finger, folded
    (28, 36, 44, 42, 3),  # ring finger, folded
    (28, 44, 40, 50, 3),  # little finger, folded
    (12, 16, 36, 50, 6),  # back of the hand
]
HAND_RIGHT_THUMB = (20, 18, 38, 15, 4)  # from its root to its tip, half thickness
HAND_RIGHT_CUFF = (4, 14, 14, 52, 2)
HAND_RIGHT_LINE = 2  # outline width: one pixel at 32 px


def hand_right(size):
    k = size / 64
    w = HAND_RIGHT_LINE
    c = Canvas(size, size)
    outline, fill = rgba(NAVY), rgba(WHITE)

    def rect(p, grow, color):
        x0, y0, x1, y1, r = p
        c.rect((x0 - grow) * k, (y0 - grow) * k, (x1 + grow) * k, (y1 + grow) * k, color, (r + grow) * k)

    for p in HAND_RIGHT_PALM:
        rect(p, w, outline)
    for p in HAND_RIGHT_PALM:
        rect(p, 0, fill)
    x0, y0, x1, y1, r = HAND_RIGHT_THUMB
    c.capsule(x0 * k, y0 * k, x1 * k, y1 * k, (r + w) * k, outline)
    c.capsule(x0 * k, y0 * k, x1 * k, y1 * k, r * k, fill)
    rect(HAND_RIGHT_CUFF, w, outline)
    rect(HAND_RIGHT_CUFF, 0, rgba(BLUE))
    image = c.result()
    # Centre the drawing on whole pixels.
    left, top, right, bottom = image.getbbox()
    centred = Image.new("RGBA", image.size, (0, 0, 0, 0))
    centred.paste(image, ((size - right - left) // 2, (size - bottom - top) // 2))
    return centred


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
    # Ruler ticks along the bottom edge, faint: a tall one every ten, a middle one every five.
    for k in range(0, 448 // 8 + 1):
        tall = (12 if k % 10 == 0 else 8 if k % 5 == 0 else 4) * scale
        x = k * 8 * scale
        c.rect(x, h - tall, x + scale, h, (255, 255, 255, 38))
    image = c.result().convert("RGB")

    emblem = app_icon(48 * scale)
    image.paste(emblem, (10 * scale, 8 * scale), emblem)

    d = ImageDraw.Draw(image)
    title_font = font("DejaVuSans-Bold.ttf", 27 * scale)
    tag_font = font("DejaVuSans.ttf", 12 * scale)
    x0 = 70 * scale
    d.text((x0, 7 * scale), "Ambrel", font=title_font, fill=AMBER)
    aw = d.textlength("Ambrel ", font=title_font)
    d.text((x0 + aw, 7 * scale), "Unit Converter", font=title_font, fill=WHITE)
    d.text((x0 + 1 * scale, 42 * scale), "Distance  \u00b7  Mass  \u00b7  Temperature  \u00b7  Energy  \u00b7  and more",
           font=tag_font, fill=SKY)
    return image


# ---------------------------------------------------------------------------

def contact_sheet(images, path):
    """The pictures side by side, 1x and 2x files next to each other, on a light
    ground (as in a dialog) and a dark one. Not part of the build."""
    groups = [
        [n for n, _ in images if n.startswith("app-icon")],
        [n for n, _ in images if n.startswith(("hand-right", "equals", "cursor-hand"))],
        [n for n, _ in images if n.startswith("banner")],
    ]
    lookup = dict(images)
    pad = 16
    grounds = [(239, 239, 239), (48, 48, 52)]
    layout = []
    y = pad
    for group in groups:
        for ground in grounds:
            x = pad
            row_h = 0
            for name in group:
                w, h = lookup[name].size
                if x + w > 1100 and x > pad:
                    x, y = pad, y + row_h + pad
                    row_h = 0
                layout.append((name, x, y, ground))
                x += w + pad
                row_h = max(row_h, h)
            y += row_h + pad
        y += pad
    width = max(x + lookup[n].size[0] for n, x, _, _ in layout) + pad
    sheet = Image.new("RGB", (width, y), (255, 255, 255))
    d = ImageDraw.Draw(sheet)
    for name, x, y, ground in layout:
        img = lookup[name].convert("RGBA")
        w, h = img.size
        d.rectangle([x - pad // 2, y - pad // 2, x + w + pad // 2 - 1, y + h + pad // 2 - 1], fill=ground)
        sheet.paste(img, (x, y), img)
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
