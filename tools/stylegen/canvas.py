"""A float RGBA canvas with straight alpha and analytically anti-aliased shapes.

Shapes are coverage masks (one float per pixel, 0 to 1) computed from signed distances at pixel
centres, so edges are smooth without supersampling; masks are cached because every scheme draws
the same shapes in its own colours.
"""

import functools
import math


def _clamp(value):
    return 0.0 if value < 0.0 else 1.0 if value > 1.0 else value


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        size = width * height
        self.r = [0.0] * size
        self.g = [0.0] * size
        self.b = [0.0] * size
        self.a = [0.0] * size

    def paint(self, mask, paint, opacity=1.0):
        """Composites a paint (a colour, or a Gradient) through a coverage mask, source over."""
        w = self.width
        r, g, b, a = self.r, self.g, self.b, self.a
        colour_at = paint.at if isinstance(paint, Gradient) else None
        for i, cover in enumerate(mask):
            if cover <= 0.0:
                continue
            cr, cg, cb, ca = colour_at(i % w, i // w) if colour_at else paint
            sa = ca * cover * opacity
            if sa <= 0.0:
                continue
            da = a[i] * (1.0 - sa)
            out = sa + da
            r[i] = (cr * sa + r[i] * da) / out
            g[i] = (cg * sa + g[i] * da) / out
            b[i] = (cb * sa + b[i] * da) / out
            a[i] = out

    def composite(self, other):
        """Lays a canvas of the same size over this one, source over."""
        for i in range(self.width * self.height):
            sa = other.a[i]
            if sa <= 0.0:
                continue
            da = self.a[i] * (1.0 - sa)
            out = sa + da
            self.r[i] = (other.r[i] * sa + self.r[i] * da) / out
            self.g[i] = (other.g[i] * sa + self.g[i] * da) / out
            self.b[i] = (other.b[i] * sa + self.b[i] * da) / out
            self.a[i] = out

    def blit(self, other, x, y):
        """Places another canvas at (x, y), replacing what lies under it."""
        for row in range(other.height):
            src = row * other.width
            dst = (y + row) * self.width + x
            for channel in ("r", "g", "b", "a"):
                getattr(self, channel)[dst:dst + other.width] = getattr(other, channel)[src:src + other.width]

    def to_bytes(self):
        out = bytearray(self.width * self.height * 4)
        for i in range(self.width * self.height):
            alpha = self.a[i]
            if alpha <= 0.0:
                continue
            out[4 * i] = int(_clamp(self.r[i]) * 255.0 + 0.5)
            out[4 * i + 1] = int(_clamp(self.g[i]) * 255.0 + 0.5)
            out[4 * i + 2] = int(_clamp(self.b[i]) * 255.0 + 0.5)
            out[4 * i + 3] = int(_clamp(alpha) * 255.0 + 0.5)
        return out


class Gradient:
    """Colour stops along one axis of a box: 'v' runs top to bottom, 'h' left to right."""

    def __init__(self, axis, start, length, stops):
        self.axis = axis
        self.start = start
        self.length = max(length, 1)
        self.stops = stops

    def at(self, x, y):
        pos = (y if self.axis == "v" else x) + 0.5
        t = _clamp((pos - self.start) / self.length)
        stops = self.stops
        if t <= stops[0][0]:
            return stops[0][1]
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t <= t1:
                f = 0.0 if t1 == t0 else (t - t0) / (t1 - t0)
                return tuple(c0[k] + (c1[k] - c0[k]) * f for k in range(4))
        return stops[-1][1]


def vertical(y0, y1, *stops):
    return Gradient("v", y0, y1 - y0, _even(stops))


def horizontal(x0, x1, *stops):
    return Gradient("h", x0, x1 - x0, _even(stops))


def _even(colours):
    """Colours spread evenly from the start to the end of the box."""
    n = len(colours) - 1
    return [(i / n if n else 0.0, c) for i, c in enumerate(colours)]


# --- masks -----------------------------------------------------------------------------------

def _round_rect_distance(px, py, x0, y0, x1, y1, radii):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hw, hh = (x1 - x0) / 2.0, (y1 - y0) / 2.0
    if px < cx:
        radius = radii[0] if py < cy else radii[3]
    else:
        radius = radii[1] if py < cy else radii[2]
    radius = min(radius, hw, hh)
    qx = abs(px - cx) - hw + radius
    qy = abs(py - cy) - hh + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


@functools.lru_cache(maxsize=None)
def round_rect(width, height, box, radii):
    """Coverage of a rectangle (x0, y0, x1, y1 in pixel edges) with corner radii (tl, tr, br, bl)."""
    x0, y0, x1, y1 = box
    mask = [0.0] * (width * height)
    for y in range(max(0, int(y0)), min(height, int(math.ceil(y1)))):
        for x in range(max(0, int(x0)), min(width, int(math.ceil(x1)))):
            d = _round_rect_distance(x + 0.5, y + 0.5, x0, y0, x1, y1, radii)
            mask[y * width + x] = _clamp(0.5 - d)
    return tuple(mask)


@functools.lru_cache(maxsize=None)
def ring(width, height, box, radii, thickness=1.0):
    """The band of a rounded rectangle's outline, `thickness` pixels wide inside the box."""
    x0, y0, x1, y1 = box
    inner_radii = tuple(max(0.0, r - thickness) for r in radii)
    outer = round_rect(width, height, box, radii)
    inner = round_rect(width, height, (x0 + thickness, y0 + thickness, x1 - thickness, y1 - thickness), inner_radii)
    return tuple(max(0.0, o - i) for o, i in zip(outer, inner))


@functools.lru_cache(maxsize=None)
def ellipse(width, height, box):
    x0, y0, x1, y1 = box
    cx, cy, rx, ry = (x0 + x1) / 2.0, (y0 + y1) / 2.0, (x1 - x0) / 2.0, (y1 - y0) / 2.0
    mask = [0.0] * (width * height)
    for y in range(height):
        for x in range(width):
            nx, ny = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            d = (math.hypot(nx, ny) - 1.0) * min(rx, ry)
            mask[y * width + x] = _clamp(0.5 - d)
    return tuple(mask)


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else _clamp(((px - ax) * dx + (py - ay) * dy) / length)
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


@functools.lru_cache(maxsize=None)
def stroke(width, height, points, thickness):
    """A polyline of round-ended segments through points (pixel-edge coordinates)."""
    mask = [0.0] * (width * height)
    half = thickness / 2.0
    segments = list(zip(points, points[1:]))
    for y in range(height):
        for x in range(width):
            px, py = x + 0.5, y + 0.5
            d = min(_segment_distance(px, py, ax, ay, bx, by) for (ax, ay), (bx, by) in segments)
            mask[y * width + x] = _clamp(half + 0.5 - d)
    return tuple(mask)


@functools.lru_cache(maxsize=None)
def polygon(width, height, points):
    """A filled polygon, 4 x 4 samples per pixel (used for small glyphs only)."""
    mask = [0.0] * (width * height)
    edges = list(zip(points, points[1:] + points[:1]))
    offsets = [(i + 0.5) / 4.0 for i in range(4)]
    for y in range(height):
        for x in range(width):
            inside = 0
            for oy in offsets:
                py = y + oy
                crossings = [ax + (py - ay) * (bx - ax) / (by - ay)
                             for (ax, ay), (bx, by) in edges if (ay <= py) != (by <= py)]
                for ox in offsets:
                    px = x + ox
                    inside += sum(1 for cx in crossings if cx > px) & 1
            mask[y * width + x] = inside / 16.0
    return tuple(mask)


def subtract(mask, cut):
    return tuple(max(0.0, m - c) for m, c in zip(mask, cut))
