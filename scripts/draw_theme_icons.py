#!/usr/bin/env python3
"""Draws Wisplet's icon as a scalable picture and renders the desktop theme's
icons from it, so that every size shows one design.

Writes, into the folder given (default: resources/ beside this script):
  wisplet.svg        the icon, scalable (the theme's scalable/apps icon)
  hicolor/NxN.png    the icon rendered from wisplet.svg at the theme sizes

The shapes are those of draw_resources.py (the page with its folded corner and
lines, swept by two wisps), which draws the program's own 16-colour icon from
them. Rendering needs rsvg-convert (Debian's librsvg2-bin); the results are
committed, so a build never needs it.
"""
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_resources import FOLD, INK, LINES, PAGE, PAPER, WISP, WISP_LIGHT  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The picture's own units: one unit of the shapes is this many.
SCALE = 256
EDGE = 0.035       # the page's outline, drawn inside the page
LINE_YS = (0.34, 0.46)
LINE_HALF = 0.025
FOLD_FILL = (200, 200, 210)
# The wisps: centre, radius, thickness at their thick end, and where they start
# and stop along x. They thin towards their start.
WISPS = ((WISP, (1.02, 1.02), 0.80, 0.16, 0.24, 0.98),
         (WISP_LIGHT, (1.02, 1.02), 0.55, 0.12, 0.47, 0.98))
STEPS = 48


def colour(rgb):
    return "#%02x%02x%02x" % rgb


def units(value):
    return "%g" % round(value * SCALE, 2)


def point(x, y):
    return "%s,%s" % (units(x), units(y))


def wisp_outline(centre, radius, thickness, x_from, x_to):
    """A stroke along the upper left of a circle, thinning from its full
    thickness at x_to to about a third of it at x_from, cut upright at x_from
    and x_to; where its inner edge turns down before x_from, it runs down to
    the circle's middle height (below the picture)."""
    cx, cy = centre

    def half(x):
        along = min(1.0, max(0.0, (x - x_from) / (x_to - x_from)))
        return thickness * (0.35 + 0.65 * along) / 2

    def edge(sign, angle):
        # The edge's distance from the centre depends on where along x it is.
        reach = radius
        for _ in range(4):
            reach = radius + sign * half(cx + reach * math.cos(angle))
        return cx + reach * math.cos(angle), cy - reach * math.sin(angle)

    def angle_at(sign, x):
        reach = radius + sign * half(x)
        return math.acos(max(-1.0, min(1.0, (x - cx) / reach)))

    def arc(sign, start, end):
        return [edge(sign, start + (end - start) * step / STEPS) for step in range(STEPS + 1)]

    outer = arc(+1, angle_at(+1, x_from), angle_at(+1, x_to))
    inner_start = math.pi if cx - radius + half(x_from) >= x_from else angle_at(-1, x_from)
    inner = arc(-1, angle_at(-1, x_to), inner_start)
    return outer + inner + [(x_from, cy)]


def svg():
    left, top, right, bottom = PAGE
    page = [(left, top), (right - FOLD, top), (right, top + FOLD), (right, bottom), (left, bottom)]
    # The outline is drawn inside the page's edge: a stroke of twice its width,
    # clipped by the page.
    shapes = [
        '  <clipPath id="page"><polygon points="%s"/></clipPath>'
        % " ".join(point(*p) for p in page),
        '  <polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" clip-path="url(#page)"/>'
        % (" ".join(point(*p) for p in page), colour(PAPER), colour(INK), units(2 * EDGE)),
        '  <polygon points="%s" fill="%s"/>'
        % (" ".join(point(*p) for p in ((right - FOLD, top), (right - FOLD, top + FOLD),
                                        (right, top + FOLD))), colour(FOLD_FILL)),
    ]
    for line_y in LINE_YS:
        shapes.append('  <rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                      % (units(left + 0.08), units(line_y - LINE_HALF),
                         units(right - 0.10 - (left + 0.08)), units(2 * LINE_HALF), colour(LINES)))
    for fill, centre, radius, thickness, x_from, x_to in WISPS:
        shapes.append('  <polygon points="%s" fill="%s"/>'
                      % (" ".join(point(*p) for p in wisp_outline(centre, radius, thickness,
                                                                  x_from, x_to)), colour(fill)))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <title>Wisplet</title>\n%s\n</svg>\n'
            % (SCALE, SCALE, SCALE, SCALE, "\n".join(shapes)))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")
    os.makedirs(os.path.join(out, "hicolor"), exist_ok=True)
    source = os.path.join(out, "wisplet.svg")
    with open(source, "w", encoding="utf-8") as f:
        f.write(svg())
    for size in SIZES:
        subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), "--format", "png",
                        "--output", os.path.join(out, "hicolor", f"{size}x{size}.png"), source],
                       check=True)


if __name__ == "__main__":
    main()
