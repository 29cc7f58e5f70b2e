"""The picture at the left of the installer's welcome and finish pages, as a 24-bit Windows bitmap
(.bmp, 164 by 314 pixels as the installer's pages take it): the program icon on the blue of the
window's banner. installer-side-picture.py OUT.bmp ICON.png BANNER.png
Reads only what the program's pictures are: 8 bits a channel, RGB or RGBA, not interlaced."""
import struct
import sys
import zlib

WIDTH, HEIGHT = 164, 314
ICON_TOP = 56


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def pixels_of(path):
    """(width, height, rows of (r, g, b, a) tuples)."""
    with open(path, "rb") as f:
        png = f.read()
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG picture")
    header, data, at = None, b"", 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        body = png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            data += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit RGB or RGBA pictures, not interlaced")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(data)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            line[x] = (line[x] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 0xFF
        previous = line
        rows.append([tuple(line[x:x + 3]) + ((line[x + 3],) if channels == 4 else (255,))
                     for x in range(0, stride, channels)])
    return width, height, rows


def main():
    out, icon_path, banner_path = sys.argv[1:4]
    _, _, banner = pixels_of(banner_path)
    background = banner[0][0][:3]
    icon_width, icon_height, icon = pixels_of(icon_path)
    left = (WIDTH - icon_width) // 2
    picture = [[background] * WIDTH for _ in range(HEIGHT)]
    for y in range(icon_height):
        for x in range(icon_width):
            r, g, b, a = icon[y][x]
            under = picture[ICON_TOP + y][left + x]
            picture[ICON_TOP + y][left + x] = tuple((c * a + u * (255 - a) + 127) // 255
                                                    for c, u in zip((r, g, b), under))
    stride = (WIDTH * 3 + 3) & ~3
    data = b"".join(bytes(channel for r, g, b in row for channel in (b, g, r)) + b"\0" * (stride - WIDTH * 3)
                    for row in reversed(picture))  # bottom-up, blue-green-red
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    with open(out, "wb") as f:
        f.write(header + info + data)


main()
