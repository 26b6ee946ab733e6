#!/usr/bin/env python3
"""Draws the window icon and the toolbar images as PNG files beside this script.

The pictures are pixel art in the 16 colours of the classic desktop palette, on a
transparent background. Run it again after changing a picture; the PNG files are kept in
the repository so that building needs nothing but Qt. Only the standard library is used.
"""

import os
import struct
import zlib

PALETTE = {
    ".": None,
    "K": (0x00, 0x00, 0x00),  # black
    "M": (0x80, 0x00, 0x00),  # maroon
    "G": (0x00, 0x80, 0x00),  # green
    "O": (0x80, 0x80, 0x00),  # olive
    "N": (0x00, 0x00, 0x80),  # navy
    "P": (0x80, 0x00, 0x80),  # purple
    "T": (0x00, 0x80, 0x80),  # teal
    "S": (0xC0, 0xC0, 0xC0),  # silver
    "D": (0x80, 0x80, 0x80),  # grey
    "R": (0xFF, 0x00, 0x00),  # red
    "L": (0x00, 0xFF, 0x00),  # lime
    "Y": (0xFF, 0xFF, 0x00),  # yellow
    "B": (0x00, 0x00, 0xFF),  # blue
    "F": (0xFF, 0x00, 0xFF),  # fuchsia
    "A": (0x00, 0xFF, 0xFF),  # aqua
    "W": (0xFF, 0xFF, 0xFF),  # white
}


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [["."] * size for _ in range(size)]

    def get(self, x, y):
        if 0 <= x < self.size and 0 <= y < self.size:
            return self.pixels[y][x]
        return "."

    def put(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = colour

    def paste(self, rows, left=0, top=0):
        """Copies a picture given as rows of palette letters; '.' leaves what is below."""
        for y, row in enumerate(rows):
            for x, colour in enumerate(row):
                if colour != ".":
                    self.put(left + x, top + y, colour)

    def fill(self, inside, colour_at):
        """Paints every pixel for which inside(x, y) holds with colour_at(x, y)."""
        for y in range(self.size):
            for x in range(self.size):
                if inside(x, y):
                    self.put(x, y, colour_at(x, y))

    def outline(self, inside, colour="K"):
        """Rings the shape inside(x, y) with colour on its four-neighbour border."""
        ring = []
        for y in range(self.size):
            for x in range(self.size):
                if inside(x, y):
                    continue
                if any(inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    ring.append((x, y))
        for x, y in ring:
            self.put(x, y, colour)

    def rows(self):
        return ["".join(row) for row in self.pixels]


def write_png(path, rows):
    height = len(rows)
    width = len(rows[0])
    raw = bytearray()
    for row in rows:
        assert len(row) == width, (path, row)
        raw.append(0)  # no filter
        for colour in row:
            rgb = PALETTE[colour]
            raw.extend((0, 0, 0, 0) if rgb is None else (*rgb, 255))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
           chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(png)


def enlarge(rows, scale):
    """Draws each pixel as a square of scale pixels: the same picture, still crisp."""
    return ["".join(c * scale for c in row) for row in rows for _ in range(scale)]


def flip_vertical(rows):
    return list(reversed(rows))


def transpose(rows):
    return ["".join(row[x] for row in rows) for x in range(len(rows[0]))]


def mirror(rows):
    return [row[::-1] for row in rows]


# A blank sheet with a yellow burst at its corner.
NEW = [
    "...Y............",
    ".Y.Y.Y..........",
    "..YYYKKKKKK.....",
    "YYYYYYYWWWKK....",
    "..YYYWWWWWKWK...",
    ".Y.YKYWWWWKKKK..",
    "...YKWWWWWWWWK..",
    "....KWWWWWWWWK..",
    "....KWWWWWWWWK..",
    "....KWWWWWWWWK..",
    "....KWWWWWWWWK..",
    "....KWWWWWWWWK..",
    "....KWWWWWWWWK..",
    "....KWWWWWWWWK..",
    "....KKKKKKKKKK..",
    "................",
]

# A small window: frame, title bar and white client area.
WINDOW = [
    "KKKKKKKKKKKKK",
    "KNNNNNNNNNNNK",
    "KNNNNNNNNNNNK",
    "KWWWWWWWWWWWK",
    "KWWWWWWWWWWWK",
    "KWWWWWWWWWWWK",
    "KWWWWWWWWWWWK",
    "KWWWWWWWWWWWK",
    "KWWWWWWWWWWWK",
    "KWWWWWWWWWWWK",
    "KWWWWWWWWWWWK",
    "KKKKKKKKKKKKK",
]

BINOCULARS = [
    ".KK....KK.",
    "KKKK..KKKK",
    "KSDKKKKSDK",
    "KSDKKKKSDK",
    "KSDK..KSDK",
    "KSDK..KSDK",
    "KKKK..KKKK",
    "KAAK..KAAK",
    "KKKK..KKKK",
]

# An arrow pointing up; the other three are turned from it.
ARROW_UP = [
    "................",
    ".......KK.......",
    "......KBBK......",
    ".....KBBBBK.....",
    "....KBBBBBBK....",
    "...KBBBBBBBBK...",
    "..KBBBBBBBBBBK..",
    "..KKKKBBBBKKKK..",
    ".....KBBBBK.....",
    ".....KBBBBK.....",
    ".....KBBBBK.....",
    ".....KBBBBK.....",
    ".....KBBBBK.....",
    ".....KBBBBK.....",
    ".....KKKKKK.....",
    "................",
]

BOOK = [
    "................",
    "...KKKKKKKKKK...",
    "..KNBBBBBBBBBK..",
    "..KNBBBYYYBBBK..",
    "..KNBBYBBBYBBK..",
    "..KNBBBBBBYBBK..",
    "..KNBBBBBYBBBK..",
    "..KNBBBBYBBBBK..",
    "..KNBBBBYBBBBK..",
    "..KNBBBBBBBBBK..",
    "..KNBBBBYBBBBK..",
    "..KNBBBBBBBBBK..",
    "..KNKKKKKKKKKK..",
    "..KNWWWWWWWWWK..",
    "..KKKKKKKKKKKK..",
    "................",
]

# The door: its frame and dark opening, the leaf swung open towards the left, and a red
# arrow leaving through it.
DOOR = [
    "................",
    "......KKKKKKKKK.",
    "......KDDDDDDDK.",
    "....KKKDDDDDDDK.",
    "...KOOKDDDDDDDK.",
    "...KOOKDDDDDDDK.",
    "...KOOKDDDDDDDK.",
    "...KOOKDDDDDDDK.",
    "...KOOKDDDDDDDK.",
    "...KOYKDDDDDDDK.",
    "...KOOKDDDDDDDK.",
    "...KOOKDDDDDDDK.",
    "...KOOKDDDDDDDK.",
    "....KKKDDDDDDDK.",
    "......KKKKKKKKK.",
    "................",
]

EXIT_ARROW = [
    "...K.....",
    "..KRK....",
    ".KRRKKKKK",
    "KRRRRRRRK",
    ".KRRKKKKK",
    "..KRK....",
    "...K.....",
]


def pencil_over_window():
    canvas = Canvas(16)
    canvas.paste(WINDOW, 0, 1)
    # The pencil lies along the diagonal x + y = 19, its tip at the bottom left.
    def inside(x, y):
        across, along = x + y - 19, x - y
        if along < -8 or along > 9:
            return False
        if along <= -6:  # the sharpened wood narrows to the lead
            return abs(across) <= (along + 8) // 2
        return abs(across) <= 1

    def colour(x, y):
        along = x - y
        if along >= 7:
            return "R"  # eraser
        if along >= 5:
            return "S"  # ferrule
        if along >= -5:
            return "O" if x + y - 19 == 1 else "Y"
        if along >= -7:
            return "W"  # bare wood
        return "K"  # lead

    canvas.outline(inside)
    canvas.fill(inside, colour)
    return canvas.rows()


def sign(with_bar):
    canvas = Canvas(16)

    def inside(x, y):
        across = 2 <= x <= 13 and 6 <= y <= 9
        down = with_bar and 6 <= x <= 9 and 2 <= y <= 13
        return across or down

    canvas.outline(inside)
    canvas.fill(inside, lambda x, y: "M" if (y == 9 and not (with_bar and 6 <= x <= 9)) or
                (x == 9 and with_bar and not 6 <= y <= 9) else "R")
    return canvas.rows()


# The land of the globe, in a square around the sphere; '.' is sea.
LAND = [
    "......................",
    "........GG............",
    ".......GGGG.GG........",
    "......GGG.GGGGGGG.....",
    ".....GG..GGGGGGGGGG...",
    "....GGG.GGGGGGGGGGG...",
    "......GGGGGGGGGGGG....",
    ".......GG..GGGGGG.....",
    ".....GGGGGG..GGG......",
    "....GGGGGGGG..G.......",
    "....GGGGGGGGG.........",
    ".....GGGGGGGGG........",
    "......GGGGGGGG........",
    "........GGGGGG........",
    ".........GGGGG........",
    ".........GGGG..G......",
    ".........GGG...G......",
    "..........GG..........",
    "..........G...........",
    "......................",
    "......................",
    "......................",
]


def globe():
    canvas = Canvas(32)
    cx, cy, radius = 15.5, 12.5, 11.0
    left, top = 5, 2  # where LAND's first cell falls

    def sphere(x, y):
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2

    def colour(x, y):
        dx, dy = x - cx, y - cy
        # Light from the upper left: a bright spot, and shade along the lower right rim.
        lit = (dx + 4.5) ** 2 + (dy + 4.5) ** 2 <= 3.2 ** 2
        shaded = dx + dy > 0 and dx * dx + dy * dy >= (radius - 2.2) ** 2
        land = 0 <= y - top < len(LAND) and 0 <= x - left < len(LAND[0]) and \
            LAND[y - top][x - left] == "G"
        if land:
            return "L" if lit else "G"
        if lit:
            return "A"
        return "N" if shaded else "B"

    # The meridian: a half ring of brass on the right, from pole to pole.
    def meridian(x, y):
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        return x >= cx and 12.3 <= d <= 14.0

    canvas.outline(meridian)
    canvas.fill(meridian, lambda x, y: "Y" if ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 < 13.1
                else "O")
    canvas.outline(sphere)
    canvas.fill(sphere, colour)
    # The stand: a post under the sphere's lower pole and a wooden foot.
    canvas.paste([
        "..KKKK..",
        "..KOYK..",
        "..KOYK..",
        "KKKOYKKK",
    ], 12, 25)
    canvas.paste([
        "...KKKKKKKKKKKKKK...",
        ".KKMMMMMMMMMMMMMMKK.",
        "KMMMMMMMMMMMMMMMMMMK",
        "KKKKKKKKKKKKKKKKKKKK",
    ], 6, 28)
    canvas.paste(["KKKKKKKK"], 12, 28)
    canvas.paste(["KOOYYOOK"], 12, 28)
    return canvas.rows()


def overlay(*layers):
    canvas = Canvas(16)
    for rows, left, top in layers:
        canvas.paste(rows, left, top)
    return canvas.rows()


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    left = transpose(ARROW_UP)
    pictures = {
        "new": NEW,
        "search": overlay((WINDOW, 0, 1), (BINOCULARS, 6, 7)),
        "first": ARROW_UP,
        "previous": left,
        "next": mirror(left),
        "last": flip_vertical(ARROW_UP),
        "edit": pencil_over_window(),
        "add": sign(True),
        "remove": sign(False),
        "help": BOOK,
        "quit": overlay((DOOR, 0, 0), (EXIT_ARROW, 0, 6)),
        "globe": globe(),
    }
    # Desktops and software centres want the application's icon at 64 pixels and more.
    for scale in (2, 4):
        pictures["globe-%d" % (32 * scale)] = enlarge(pictures["globe"], scale)
    for name, rows in pictures.items():
        write_png(os.path.join(folder, name + ".png"), rows)


if __name__ == "__main__":
    main()
