"""Joins an icon's PNG pictures into one Windows .ico file, each picture kept as PNG (which
Windows reads in icons and cursors since Vista): png-to-ico.py OUT.ico IN.png...
A cursor: png-to-ico.py --hotspot X Y OUT.cur IN.png..., the hot spot in the first picture's
pixels, scaled for the larger ones."""
import struct
import sys


def size_of(png):
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG picture")
    return struct.unpack(">II", png[16:24])


def main():
    arguments = sys.argv[1:]
    hotspot = None
    if arguments[0] == "--hotspot":
        hotspot = (int(arguments[1]), int(arguments[2]))
        arguments = arguments[3:]
    out, sources = arguments[0], arguments[1:]
    pictures = []
    for source in sources:
        with open(source, "rb") as f:
            pictures.append(f.read())
    header = struct.pack("<HHH", 0, 2 if hotspot else 1, len(pictures))
    first_width = size_of(pictures[0])[0]
    offset = len(header) + 16 * len(pictures)
    entries, data = b"", b""
    for png in pictures:
        width, height = size_of(png)
        # 256 is written as 0. An icon gives planes and 32 bits a pixel, a cursor its hot spot.
        if hotspot:
            fields = (hotspot[0] * width // first_width, hotspot[1] * width // first_width)
        else:
            fields = (1, 32)
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, *fields, len(png), offset + len(data))
        data += png
    with open(out, "wb") as f:
        f.write(header + entries + data)


main()
