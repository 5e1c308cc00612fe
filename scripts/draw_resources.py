#!/usr/bin/env python3
"""Draws Wisplet's pictures: the program's icon (a page being swept clean by a
blue wisp) and the pointing-hand cursor of the About window's links.

Writes, into the folder given (default: resources/ beside this script):
  wisplet.ico        the program's own icon: the 32 x 32 16-colour design, and
                     the picture in 32-bit colour from 16 x 16 to 256 x 256
  wisplet.png        32 x 32, the same picture with full colour and alpha
  hand.cur           32 x 32, two colours, hot spot at the fingertip (13, 9)
  hand.png           the same cursor with alpha

The output is deterministic, so the committed files can be checked against it.
The desktop theme's icons come from draw_theme_icons.py.
"""
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------- the icon

PAGE = (0.20, 0.10, 0.70, 0.88)  # left, top, right, bottom
FOLD = 0.14
INK = (52, 52, 60)
PAPER = (255, 255, 255)
LINES = (150, 150, 160)
WISP = (0, 90, 220)
WISP_LIGHT = (80, 200, 255)


def in_page(x, y):
    left, top, right, bottom = PAGE
    if not (left <= x <= right and top <= y <= bottom):
        return False
    return not (x > right - FOLD and y < top + FOLD and (x - (right - FOLD)) > (y - top))


def in_fold(x, y):
    left, top, right, _ = PAGE
    return right - FOLD <= x <= right and top <= y <= top + FOLD and (x - (right - FOLD)) <= (y - top)


def near_page_edge(x, y, width):
    left, top, right, bottom = PAGE
    if not in_page(x, y):
        return False
    for dx, dy in ((width, 0), (-width, 0), (0, width), (0, -width), (width, width), (-width, -width)):
        if not in_page(x + dx, y + dy):
            return True
    return False


def on_arc(x, y, cx, cy, radius, thickness, x_from, x_to):
    if not (x_from <= x <= x_to):
        return False
    distance = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    # The stroke thins toward its start, like a wisp.
    along = (x - x_from) / (x_to - x_from)
    half = thickness * (0.35 + 0.65 * along) / 2
    return abs(distance - radius) <= half and y < cy


def icon_sample(x, y):
    """Colour and coverage of one point of the icon, in unit coordinates."""
    if on_arc(x, y, 1.02, 1.02, 0.80, 0.16, 0.24, 0.98):
        return WISP
    if on_arc(x, y, 1.02, 1.02, 0.55, 0.12, 0.47, 0.98):
        return WISP_LIGHT
    if in_fold(x, y):
        return (200, 200, 210)
    if near_page_edge(x, y, 0.035):
        return INK
    if in_page(x, y):
        left, top, right, _ = PAGE
        for line_y in (0.34, 0.46):
            if abs(y - line_y) < 0.025 and left + 0.08 <= x <= right - 0.10:
                return LINES
        return PAPER
    return None


def render(size, sample, supersample=4):
    """RGBA rows, each point averaged over supersample x supersample."""
    rows = []
    n = supersample * supersample
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = covered = 0
            for sy in range(supersample):
                for sx in range(supersample):
                    colour = sample((px + (sx + 0.5) / supersample) / size,
                                    (py + (sy + 0.5) / supersample) / size)
                    if colour is not None:
                        r, g, b, covered = r + colour[0], g + colour[1], b + colour[2], covered + 1
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((r // covered, g // covered, b // covered, 255 * covered // n))
        rows.append(row)
    return rows


# The 16 colours every display can show.
PALETTE16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
             (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
             (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def nearest16(colour):
    return min(range(16), key=lambda i: sum((colour[k] - PALETTE16[i][k]) ** 2 for k in range(3)))


def quantised16(rows):
    """The picture as the 16-colour icon shows it: palette indices and a mask."""
    return [[(nearest16(p), p[3] >= 128) for p in row] for row in rows]


# ---------------------------------------------------------------- the cursor

HAND = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "...........#####................",
    "..........##...##...............",
    "..........#.....#...............",
    "..........#.....#...............",
    "..........#.....#...............",
    "..........#.....#####...........",
    "..........#.....#...######......",
    "..........#.....#...#....##.....",
    "..........#.....#...#....#.##...",
    "......###.#.....#...#....#..#...",
    ".....##..##.....................",
    ".....#....#.....................",
    ".....#..........................",
    "......#.........................",
    "......#.........................",
    ".......#........................",
    ".......#........................",
    "........#.......................",
    "........##......................",
    ".........##.....................",
    "..........##....................",
    "................................",
    "................................",
    "................................",
]
HOT_SPOT = (13, 9)


def hand_pixels():
    """Outline of a pointing hand (# = black outline), filled white inside."""
    outline = {(x, y) for y, row in enumerate(HAND) for x, c in enumerate(row) if c == "#"}
    # Close the shape: right side of the palm, the finger tips and the wrist.
    for y in range(17, 27):
        outline.add((29, y))
    for x in range(10, 30):
        outline.add((x, 28)) if x >= 11 else None
    for y in range(24, 29):
        outline.add((10, y))
    for x in range(16, 30):
        if (x, 17) not in outline and x in (21, 26):
            outline.add((x, 17))
    fill = set()
    # Fill inside the outline, row by row, between its leftmost and rightmost points.
    for y in range(32):
        xs = sorted(x for x, yy in outline if yy == y)
        if len(xs) >= 2:
            for x in range(xs[0] + 1, xs[-1]):
                if (x, y) not in outline:
                    fill.add((x, y))
    return outline, fill


# ---------------------------------------------------------------- file formats

def png(rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def and_mask(opaque_rows):
    """1 bit a pixel, set where transparent, bottom-up, rows padded to 4 bytes."""
    out = b""
    for row in reversed(opaque_rows):
        bits = 0
        for opaque in row:
            bits = (bits << 1) | (0 if opaque else 1)
        width = (len(row) + 7) // 8
        data = (bits << (width * 8 - len(row))).to_bytes(width, "big")
        out += data + b"\0" * ((4 - len(data) % 4) % 4)
    return out


def bitmap_entry(kind, size, hot_or_planes, bpp_or_hot, image):
    return struct.pack("<BBBBHHII", size % 256, size % 256, 16 if kind == 1 else 2, 0,
                       hot_or_planes, bpp_or_hot, len(image), 22)


def ico16(indexed):
    size = len(indexed)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE16)
    xor = b""
    for row in reversed(indexed):
        for i in range(0, size, 2):
            first = row[i][0] if row[i][1] else 0
            second = row[i + 1][0] if row[i + 1][1] else 0
            xor += bytes([(first << 4) | second])
    image = header + palette + xor + and_mask([[p[1] for p in row] for row in indexed])
    return struct.pack("<HHH", 0, 1, 1) + bitmap_entry(1, size, 1, 4, image) + image


def bmp32(rows):
    """One icon image: 32-bit colour with alpha, and the mask for old readers."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in reversed(rows) for p in row)
    return header + colour + and_mask([[p[3] >= 128 for p in row] for row in rows])


# The sizes Windows asks for: small icons at 100 to 300 % scaling (16, 20,
# 24, 32, 48), large ones and the views of Explorer (64, 256). The big ones
# are stored as PNG, which Windows reads from Vista on.
ICON_SIZES_BMP = (16, 20, 24, 32, 48)
ICON_SIZES_PNG = (64, 256)


def ico_multi(indexed):
    """The program's icon: the 16-colour 32 x 32 design first, then the picture
    in full colour at every size."""
    images = [(32, 16, 4, ico16(indexed)[6 + 16:])]
    for size in ICON_SIZES_BMP:
        images.append((size, 0, 32, bmp32(render(size, icon_sample))))
    for size in ICON_SIZES_PNG:
        images.append((size, 0, 32, png(render(size, icon_sample))))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, colours, bits, image in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(image),
                               offset)
        offset += len(image)
    return struct.pack("<HHH", 0, 1, len(images)) + entries + b"".join(i[3] for i in images)


def cur2(outline, fill, size=32):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = struct.pack("<BBBB", 0, 0, 0, 0) + struct.pack("<BBBB", 255, 255, 255, 0)
    xor = b""
    for y in reversed(range(size)):
        bits = 0
        for x in range(size):
            bits = (bits << 1) | (1 if (x, y) in fill else 0)
        xor += bits.to_bytes(4, "big")
    opaque = [[(x, y) in outline or (x, y) in fill for x in range(size)] for y in range(size)]
    image = header + palette + xor + and_mask(opaque)
    return struct.pack("<HHH", 0, 2, 1) + bitmap_entry(2, size, HOT_SPOT[0], HOT_SPOT[1], image) + image


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")
    os.makedirs(out, exist_ok=True)
    icon32 = render(32, icon_sample)
    indexed = quantised16(icon32)
    with open(os.path.join(out, "wisplet.ico"), "wb") as f:
        f.write(ico_multi(indexed))
    # The PNG shows what the 16-colour icon shows, so both look the same.
    with open(os.path.join(out, "wisplet.png"), "wb") as f:
        f.write(png([[PALETTE16[i] + (255,) if o else (0, 0, 0, 0) for i, o in row] for row in indexed]))
    outline, fill = hand_pixels()
    with open(os.path.join(out, "hand.cur"), "wb") as f:
        f.write(cur2(outline, fill))
    with open(os.path.join(out, "hand.png"), "wb") as f:
        f.write(png([[(0, 0, 0, 255) if (x, y) in outline else (255, 255, 255, 255) if (x, y) in fill
                      else (0, 0, 0, 0) for x in range(32)] for y in range(32)]))


if __name__ == "__main__":
    main()
