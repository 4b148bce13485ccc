"""The image templates: each draws one state row of a cell from a palette and its parameters."""

import canvas as cv
from palette import WHITE, darker, fade, lighter, mix


def _box(w, h, p):
    """The shape's box; an open side reaches past the cell so that joined pieces share one edge."""
    x0, y0, x1, y1 = 0.0, 0.0, float(w), float(h)
    open_sides = p.get("open", "")
    if "l" in open_sides:
        x0 -= 2.0
    if "r" in open_sides:
        x1 += 1.0
    if "t" in open_sides:
        y0 -= 2.0
    if "b" in open_sides:
        y1 += 2.0
    return (x0, y0, x1, y1)


def _radii(p, radius):
    corners = p.get("round", "tl tr br bl").split()
    return tuple(float(radius) if c in corners else 0.0 for c in ("tl", "tr", "br", "bl"))


def glass(w, h, look, p):
    """A rounded glass button: an outline, a two-band gradient and an inner highlight line."""
    c = cv.Canvas(w, h)
    if look is None:
        return c
    border, top, middle, bottom, inner = look
    box = _box(w, h, p)
    radii = _radii(p, p.get("radius", 3))
    fill = cv.round_rect(w, h, box, radii)
    split = box[1] + (box[3] - box[1]) * p.get("split", 0.42)
    c.paint(fill, cv.Gradient("v", box[1], box[3] - box[1],
                              [(0.0, top), ((split - box[1]) / max(1.0, box[3] - box[1]), middle),
                               (min(1.0, (split - box[1]) / max(1.0, box[3] - box[1]) + 0.01), mix(middle, bottom, 0.55)),
                               (1.0, bottom)]))
    inner_box = (box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1)
    c.paint(cv.ring(w, h, inner_box, tuple(max(0.0, r - 1) for r in radii)), inner)
    c.paint(cv.ring(w, h, box, radii), border)
    return c


def flat(w, h, look, p):
    """A plain rounded fill with an outline (list items, status panes, key tips)."""
    c = cv.Canvas(w, h)
    if look is None:
        return c
    border, top, _, bottom, inner = look
    box = _box(w, h, p)
    radii = _radii(p, p.get("radius", 2))
    c.paint(cv.round_rect(w, h, box, radii), cv.vertical(box[1], box[3], top, bottom))
    c.paint(cv.ring(w, h, box, radii), border)
    return c


def panel(w, h, colours, p):
    """A rounded panel: outline, vertical gradient fill and an optional strip at the bottom."""
    border, top, bottom = colours[:3]
    c = cv.Canvas(w, h)
    box = _box(w, h, p)
    radii = _radii(p, p.get("radius", 3))
    if p.get("fill", True):
        c.paint(cv.round_rect(w, h, box, radii), cv.vertical(box[1], box[3], top, bottom))
    if p.get("highlight", True):
        inner = (box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1)
        c.paint(cv.ring(w, h, inner, tuple(max(0.0, r - 1) for r in radii)), fade(WHITE, 0.45))
    c.paint(cv.ring(w, h, box, radii, p.get("thickness", 1.0)), border)
    return c


def frame(w, h, colours, p):
    """A window frame: dark outer line, face band and a light inner line; the middle stays clear."""
    outer, face, inner = colours
    t = p["thickness"]
    c = cv.Canvas(w, h)
    box = (0.0, 0.0, float(w), float(h))
    radii = _radii(p, p.get("radius", 0))
    c.paint(cv.ring(w, h, box, radii, float(t)), cv.vertical(0, h, lighter(face, 0.2), face))
    c.paint(cv.ring(w, h, box, radii), outer)
    c.paint(cv.ring(w, h, (t - 1.0, t - 1.0, w - t + 1.0, h - t + 1.0), (0.0,) * 4), inner)
    return c


def caption(w, h, colours, p):
    """The frame caption: rounded top corners, a glassy two-band gradient and an outline."""
    outer, light, dark = colours
    c = cv.Canvas(w, h)
    box = (0.0, 0.0, float(w), float(h) + (2.0 if p.get("open_bottom", True) else 0.0))
    radii = (float(p.get("radius", 6)),) * 2 + (0.0, 0.0)
    c.paint(cv.round_rect(w, h, box, radii),
            cv.Gradient("v", 0, h, [(0.0, lighter(light, 0.35)), (0.45, light), (0.46, mix(light, dark, 0.6)), (1.0, dark)]))
    c.paint(cv.ring(w, h, (1.0, 1.0, w - 1.0, box[3]), tuple(max(0.0, r - 1) for r in radii)), fade(WHITE, 0.5))
    c.paint(cv.ring(w, h, box, radii), outer)
    return c


def line(w, h, colours, p):
    """Separators: a dark and a light line along the long side, fading at both ends."""
    dark, light = colours
    c = cv.Canvas(w, h)
    vertical_line = h >= w
    length = h if vertical_line else w
    ends = cv.Gradient("v" if vertical_line else "h", 0, length,
                       [(0.0, fade(dark, 0.0)), (0.25, dark), (0.75, dark), (1.0, fade(dark, 0.0))]) \
        if p.get("faded", True) else dark
    lights = cv.Gradient("v" if vertical_line else "h", 0, length,
                         [(0.0, fade(light, 0.0)), (0.25, light), (0.75, light), (1.0, fade(light, 0.0))]) \
        if p.get("faded", True) else light
    if vertical_line:
        c.paint(cv.round_rect(w, h, (0.0, 0.0, 1.0, float(h)), (0.0,) * 4), ends)
        if w > 1:
            c.paint(cv.round_rect(w, h, (1.0, 0.0, 2.0, float(h)), (0.0,) * 4), lights)
    else:
        c.paint(cv.round_rect(w, h, (0.0, 0.0, float(w), 1.0), (0.0,) * 4), ends)
        if h > 1:
            c.paint(cv.round_rect(w, h, (0.0, 1.0, float(w), 2.0), (0.0,) * 4), lights)
    return c


def progress(w, h, colours, p):
    """Progress track, bar, bar end and the endless bar's moving glow (one row per step)."""
    kind = p["kind"]
    c = cv.Canvas(w, h)
    if kind == "track":
        border, fill = colours[:2]
        c.paint(cv.round_rect(w, h, (0.0, 0.0, float(w), float(h)), (2.0,) * 4),
                cv.vertical(0, h, darker(fill, 0.08), lighter(fill, 0.5)))
        c.paint(cv.ring(w, h, (0.0, 0.0, float(w), float(h)), (2.0,) * 4), border)
    elif kind == "bar":
        light, deep = colours[:2]
        c.paint(cv.round_rect(w, h, (0.0, 0.0, float(w), float(h)), (0.0,) * 4),
                cv.Gradient("v", 0, h, [(0.0, lighter(light, 0.5)), (0.45, light), (0.5, deep), (1.0, mix(deep, light, 0.4))]))
    elif kind == "end":
        light, deep = colours[:2]
        c.paint(cv.round_rect(w, h, (0.0, 0.0, float(w), float(h)), (0.0,) * 4),
                cv.horizontal(0, w, fade(deep, 0.7), fade(light, 0.0)))
    else:
        light, deep = colours[:2]
        step, steps = p["row"], p["rows"]
        centre = (step + 0.5) * w / steps
        c.paint(cv.round_rect(w, h, (0.0, 0.0, float(w), float(h)), (0.0,) * 4),
                cv.Gradient("h", 0, w, [(0.0, fade(light, 0.15))] + [
                    (max(0.0, min(1.0, (centre + dx) / w)), fade(mix(light, deep, 0.6), a))
                    for dx, a in ((-w * 0.25, 0.15), (0.0, 0.95), (w * 0.25, 0.15))] + [(1.0, fade(light, 0.15))]))
    return c


def check(w, h, look, p):
    """Check boxes (mark by check state) and radio buttons (dot when on)."""
    c = cv.Canvas(w, h)
    border, top, _, bottom, _ = look[:5]
    mark = look[5]
    radio = p["shape"] == "radio"
    box = (0.0, 0.0, float(w), float(h))
    outer = cv.ellipse(w, h, box) if radio else cv.round_rect(w, h, box, (1.5,) * 4)
    c.paint(outer, border)
    inset = (1.0, 1.0, w - 1.0, h - 1.0)
    body = cv.ellipse(w, h, inset) if radio else cv.round_rect(w, h, inset, (1.0,) * 4)
    c.paint(body, cv.vertical(1, h - 1, top, bottom))
    well = (3.0, 3.0, w - 3.0, h - 3.0)
    c.paint(cv.ellipse(w, h, well) if radio else cv.round_rect(w, h, well, (0.0,) * 4),
            cv.vertical(3, h - 3, darker(bottom, 0.12), lighter(top, 0.5)))
    if p["mark"] == 1 and radio:
        c.paint(cv.ellipse(w, h, (w * 0.3, h * 0.3, w * 0.7, h * 0.7)), mark)
    elif p["mark"] == 1:
        c.paint(cv.stroke(w, h, ((w * 0.27, h * 0.52), (w * 0.43, h * 0.70), (w * 0.74, h * 0.30)), 1.6), mark)
    elif p["mark"] == 2:
        c.paint(cv.round_rect(w, h, (w * 0.3, h * 0.3, w * 0.7, h * 0.7), (0.0,) * 4), fade(mark, 0.8))
    return c


# --- glyphs: drawn in a unit box (0..1 both ways) scaled to the cell --------------------------------

def _pts(w, h, *coords):
    return tuple((x * w, y * h) for x, y in coords)


GLYPHS = {
    "close": lambda w, h: [("stroke", _pts(w, h, (0.2, 0.2), (0.8, 0.8)), 0.16),
                           ("stroke", _pts(w, h, (0.8, 0.2), (0.2, 0.8)), 0.16)],
    "minimize": lambda w, h: [("rect", (0.18 * w, 0.66 * h, 0.82 * w, 0.82 * h))],
    "maximize": lambda w, h: [("box", (0.15 * w, 0.18 * h, 0.85 * w, 0.82 * h), 0.12)],
    "restore": lambda w, h: [("box", (0.32 * w, 0.12 * h, 0.88 * w, 0.6 * h), 0.1),
                             ("box", (0.12 * w, 0.36 * h, 0.68 * w, 0.88 * h), 0.1)],
    "help": lambda w, h: [("stroke", _pts(w, h, (0.3, 0.32), (0.36, 0.18), (0.5, 0.13), (0.66, 0.2), (0.68, 0.34),
                                          (0.5, 0.48), (0.5, 0.62)), 0.14),
                          ("dot", (0.5 * w, 0.84 * h, 0.09 * w))],
    "check": lambda w, h: [("stroke", _pts(w, h, (0.22, 0.52), (0.42, 0.72), (0.78, 0.28)), 0.15)],
    "dot": lambda w, h: [("dot", (0.5 * w, 0.5 * h, 0.2 * w))],
    "pin": lambda w, h: [("stroke", _pts(w, h, (0.2, 0.5), (0.45, 0.5)), 0.1),
                         ("box", (0.45 * w, 0.32 * h, 0.8 * w, 0.68 * h), 0.1),
                         ("stroke", _pts(w, h, (0.45, 0.22), (0.45, 0.78)), 0.1)],
    "pinned": lambda w, h: [("stroke", _pts(w, h, (0.5, 0.2), (0.5, 0.45)), 0.1),
                            ("box", (0.32 * w, 0.45 * h, 0.68 * w, 0.8 * h), 0.1),
                            ("stroke", _pts(w, h, (0.22, 0.45), (0.78, 0.45)), 0.1)],
    "chevrons": lambda w, h: [("stroke", _pts(w, h, (0.3, 0.15), (0.5, 0.35), (0.7, 0.15)), 0.12),
                              ("stroke", _pts(w, h, (0.3, 0.55), (0.5, 0.75), (0.7, 0.55)), 0.12)],
    "launch": lambda w, h: [("stroke", _pts(w, h, (0.2, 0.2), (0.2, 0.8), (0.8, 0.8)), 0.1),
                            ("stroke", _pts(w, h, (0.4, 0.4), (0.8, 0.8)), 0.1),
                            ("stroke", _pts(w, h, (0.55, 0.8), (0.8, 0.8), (0.8, 0.55)), 0.1)],
    "grip": lambda w, h: [("dot", (0.5 * w, 0.5 * h, 0.28 * w))],
    "sizebox": lambda w, h: [("dot", ((0.25 + 0.25 * i) * w + 0.5, (0.25 + 0.25 * j) * h + 0.5, 0.09 * w))
                             for i in range(3) for j in range(3) if i + j >= 2],
    "grip_hv": lambda w, h: GLYPHS["sizebox"](w, h),
    "grip_hvt": lambda w, h: [("dot", ((0.25 + 0.25 * i) * w + 0.5, (0.25 + 0.25 * j) * h + 0.5, 0.09 * w))
                              for i in range(3) for j in range(3) if i - j >= 0],
    "grip_v": lambda w, h: [("dot", ((0.2 + 0.2 * i) * w, 0.5 * h, 0.09 * w)) for i in range(4)],
    "tear": lambda w, h: [("dot", ((0.1 + 0.1 * i) * w, 0.5 * h, 1.0)) for i in range(9)],
    "thumb_h": lambda w, h: [("stroke", _pts(w, h, ((0.3 + 0.2 * i), 0.3), ((0.3 + 0.2 * i), 0.7)), 0.08) for i in range(3)],
    "thumb_v": lambda w, h: [("stroke", _pts(w, h, (0.3, (0.3 + 0.2 * i)), (0.7, (0.3 + 0.2 * i))), 0.08) for i in range(3)],
    "plus": lambda w, h: [("stroke", _pts(w, h, (0.28, 0.5), (0.72, 0.5)), 0.13),
                          ("stroke", _pts(w, h, (0.5, 0.28), (0.5, 0.72)), 0.13)],
    "minus": lambda w, h: [("stroke", _pts(w, h, (0.28, 0.5), (0.72, 0.5)), 0.13)],
    "up": lambda w, h: [("poly", _pts(w, h, (0.28, 0.62), (0.5, 0.36), (0.72, 0.62)))],
    "down": lambda w, h: [("poly", _pts(w, h, (0.28, 0.38), (0.72, 0.38), (0.5, 0.64)))],
    "more": lambda w, h: [("rect", (0.28 * w, 0.28 * h, 0.72 * w, 0.36 * h)),
                          ("poly", _pts(w, h, (0.28, 0.46), (0.72, 0.46), (0.5, 0.72)))],
    "notch": lambda w, h: [("poly", _pts(w, h, (1.0, 0.15), (1.0, 0.85), (0.2, 0.5)))],
    "ball": lambda w, h: [("ball", (0.15 * w, 0.15 * h, 0.85 * w, 0.85 * h))],
}


def glyph(w, h, colour, p):
    """A vector glyph in one colour with a soft halo for contrast; `shape` names it."""
    c = cv.Canvas(w, h)
    halo = p.get("halo")
    for part in GLYPHS[p["shape"]](w, h):
        for paint, grow in ((halo, 1.0), (colour, 0.0)) if halo else ((colour, 0.0),):
            mask = _glyph_mask(w, h, part, grow, min(w, h))
            c.paint(mask, paint if part[0] != "ball" else cv.vertical(0, h, lighter(colour, 0.5), darker(colour, 0.2)))
    return c


def _glyph_mask(w, h, part, grow, size):
    kind = part[0]
    if kind == "stroke":
        return cv.stroke(w, h, part[1], max(1.2, part[2] * size) + 2 * grow)
    if kind == "rect":
        x0, y0, x1, y1 = part[1]
        return cv.round_rect(w, h, (x0 - grow, y0 - grow, x1 + grow, y1 + grow), (0.0,) * 4)
    if kind == "box":
        x0, y0, x1, y1 = part[1]
        outer = cv.round_rect(w, h, (x0 - grow, y0 - grow, x1 + grow, y1 + grow), (0.0,) * 4)
        edge = max(1.0, part[2] * size)
        inner = cv.round_rect(w, h, (x0 + edge - grow, y0 + max(2.0, 2 * edge) - grow, x1 - edge + grow, y1 - edge + grow),
                              (0.0,) * 4)
        return cv.subtract(outer, inner)
    if kind == "dot":
        x, y, r = part[1]
        r += grow
        return cv.ellipse(w, h, (x - r, y - r, x + r, y + r))
    if kind == "ball":
        x0, y0, x1, y1 = part[1]
        return cv.ellipse(w, h, (x0 - grow, y0 - grow, x1 + grow, y1 + grow))
    return cv.polygon(w, h, part[1]) if grow == 0 else cv.stroke(w, h, part[1] + part[1][:1], 2 * grow)


def thumb(w, h, look, p):
    """A slider thumb: a rounded body, pointed toward its tick side (b, t, l, r) or plain."""
    c = cv.Canvas(w, h)
    border, top, middle, bottom, inner = look
    point = p.get("point", "")
    x0, y0, x1, y1 = 0.5, 0.5, w - 0.5, h - 0.5
    tip = {"b": [(x0, y0), (x1, y0), (x1, y1 - w / 2.0), (w / 2.0, y1), (x0, y1 - w / 2.0)],
           "t": [(w / 2.0, y0), (x1, y0 + w / 2.0), (x1, y1), (x0, y1), (x0, y0 + w / 2.0)],
           "r": [(x0, y0), (x1 - h / 2.0, y0), (x1, h / 2.0), (x1 - h / 2.0, y1), (x0, y1)],
           "l": [(x0 + h / 2.0, y0), (x1, y0), (x1, y1), (x0 + h / 2.0, y1), (x0, h / 2.0)]}.get(point)
    if tip:
        shape = cv.polygon(w, h, tuple(tip))
        c.paint(shape, cv.vertical(0, h, top, bottom) if point in "lr" else cv.horizontal(0, w, top, bottom))
        c.paint(cv.stroke(w, h, tuple(tip + tip[:1]), 1.0), border)
    else:
        box = (0.0, 0.0, float(w), float(h))
        c.paint(cv.round_rect(w, h, box, (2.0,) * 4), cv.horizontal(0, w, top, bottom) if h > w else cv.vertical(0, h, top, bottom))
        c.paint(cv.ring(w, h, box, (2.0,) * 4), border)
    return c


def orb(w, h, look, p):
    """The application button: a glassy disc with a rim and a bright cap."""
    c = cv.Canvas(w, h)
    rim, light, deep = look
    box = (0.5, 0.5, w - 0.5, h - 0.5)
    c.paint(cv.ellipse(w, h, box), cv.vertical(0, h, lighter(rim, 0.4), rim))
    inner = (2.5, 2.5, w - 2.5, h - 2.5)
    c.paint(cv.ellipse(w, h, inner), cv.Gradient("v", 2, h - 4, [(0.0, lighter(light, 0.3)), (0.5, light), (0.51, deep),
                                                                 (1.0, lighter(deep, 0.35))]))
    c.paint(cv.ellipse(w, h, (w * 0.22, h * 0.1, w * 0.78, h * 0.46)), cv.vertical(h * 0.1, h * 0.46, fade(WHITE, 0.7), fade(WHITE, 0.05)))
    c.paint(cv.ellipse(w, h, (w * 0.36, h * 0.36, w * 0.64, h * 0.64)), fade(WHITE, 0.85))
    return c


def track(w, h, colours, p):
    """A scroll bar track: a gradient across the bar between two edge lines."""
    edge, light, deep = colours
    c = cv.Canvas(w, h)
    box = (0.0, 0.0, float(w), float(h))
    across = cv.horizontal(0, w, deep, light, deep) if p["axis"] == "v" else cv.vertical(0, h, deep, light, deep)
    c.paint(cv.round_rect(w, h, box, (0.0,) * 4), across)
    if p["axis"] == "v":
        c.paint(cv.round_rect(w, h, (0.0, 0.0, 1.0, float(h)), (0.0,) * 4), edge)
        c.paint(cv.round_rect(w, h, (w - 1.0, 0.0, float(w), float(h)), (0.0,) * 4), edge)
    else:
        c.paint(cv.round_rect(w, h, (0.0, 0.0, float(w), 1.0), (0.0,) * 4), edge)
        c.paint(cv.round_rect(w, h, (0.0, h - 1.0, float(w), float(h)), (0.0,) * 4), edge)
    return c


def accent_tab(w, h, look, p):
    """A tab-shaped button in the accent colour. Its core stays exactly that colour so that the
    theme can map it to a colour of the user's choosing; the state shows in the rim and gloss."""
    rim, core, gloss = look
    c = cv.Canvas(w, h)
    box = (0.0, 0.0, float(w), float(h))
    radii = (3.0, 3.0, 0.0, 0.0)
    c.paint(cv.round_rect(w, h, box, radii), core)
    c.paint(cv.round_rect(w, h, (1.0, 1.0, w - 1.0, h * 0.45), (2.0, 2.0, 0.0, 0.0)),
            cv.vertical(1, h * 0.45, fade(WHITE, gloss), fade(WHITE, gloss * 0.3)))
    c.paint(cv.ring(w, h, box, radii), rim)
    return c


TEMPLATES = {
    "accent_tab": accent_tab,
    "track": track,
    "glass": glass, "flat": flat, "panel": panel, "frame": frame, "caption": caption, "line": line,
    "progress": progress, "check": check, "glyph": glyph, "thumb": thumb, "orb": orb,
}
