"""Scheme palettes: a dozen base colours per scheme; every other colour is derived from them."""

import colorsys


def rgb(r, g, b, a=255):
    return (r / 255.0, g / 255.0, b / 255.0, a / 255.0)


def mix(c0, c1, t):
    return tuple(c0[k] + (c1[k] - c0[k]) * t for k in range(4))


def fade(c, alpha):
    return (c[0], c[1], c[2], c[3] * alpha)


def lighter(c, t):
    return mix(c, WHITE, t)


def darker(c, t):
    return mix(c, BLACK, t)


def with_hue(c, degrees, saturation):
    _, l, _ = colorsys.rgb_to_hls(c[0], c[1], c[2])
    r, g, b = colorsys.hls_to_rgb((degrees / 360.0) % 1.0, l, saturation)
    return (r, g, b, c[3])


def with_value(c, value):
    """The colour's hue and saturation at the given HSV value."""
    h, s, _ = colorsys.rgb_to_hsv(c[0], c[1], c[2])
    r, g, b = colorsys.hsv_to_rgb(h, s, value)
    return (r, g, b, c[3])


def text(c):
    """The document's form: red, green and blue bytes."""
    return "%d, %d, %d" % tuple(int(max(0.0, min(1.0, c[k])) * 255.0 + 0.5) for k in range(3))


WHITE = rgb(255, 255, 255)
BLACK = rgb(0, 0, 0)
CLEAR = rgb(0, 0, 0, 0)


class Palette:
    """Base colours of a scheme and the colours derived from them.

    bar_light/bar_dark: bar and ribbon background; panel_light/panel_dark: ribbon panels and
    popups; border: outlines of panels and controls; text: text on panels and menus; bar_text:
    text on the bar background (tabs, status bar, title); frame: window frame; caption_light/
    caption_dark: the frame caption; hot and press: the light and deep ends of the highlight;
    glyph: arrows and marks; accent: the application button; planner (derived): the planner's
    base colour.
    """

    def __init__(self, name, base, glass=False):
        self.name = name
        self.glass = glass
        for key, value in base.items():
            setattr(self, key, rgb(*value))
        self.window = WHITE
        # Dark schemes keep their controls dark so that their light text stays readable.
        self.dark = colorsys.rgb_to_hls(*self.panel_light[:3])[1] < 0.5
        self.text_disabled = mix(self.text, self.panel_light, 0.55)
        self.bar_text_disabled = mix(self.bar_text, self.bar_dark, 0.5)
        self.frame_inactive = mix(self.frame, rgb(220, 220, 220), 0.45)
        self.caption_inactive_light = mix(self.caption_light, rgb(235, 235, 235), 0.5)
        self.caption_inactive_dark = mix(self.caption_dark, rgb(225, 225, 225), 0.5)
        self.hot_border = darker(mix(self.hot, self.press, 0.6), 0.12)
        self.press_border = darker(self.press, 0.25)
        self.menu = darker(self.panel_dark, 0.15) if self.dark else lighter(self.panel_light, 0.6)
        self.separator = mix(self.border, self.panel_light, 0.3)
        # The planner derives its cell tints and lines from this colour by scaling its HSV value up or
        # down: at 0.82 the pale non-working tint and the hour lines stand apart from the white
        # working time on grey schemes as well as coloured ones.
        self.planner = with_value(self.border, 0.82)
        self.backstage_text = WHITE

    def look(self, state):
        """Border, top, middle, bottom and inner-highlight colours of a button state; None draws
        nothing (transparent row)."""
        hot_top, hot_bottom = lighter(self.hot, 0.55), self.hot
        face_top = lighter(self.panel_light, 0.15 if self.dark else 0.7)
        press_top, press_bottom = lighter(self.press, 0.35), self.press
        check_top, check_bottom = lighter(self.press, 0.6), mix(self.hot, self.press, 0.5)
        looks = {
            "hot": (self.hot_border, hot_top, mix(hot_top, hot_bottom, 0.35), hot_bottom, fade(WHITE, 0.7)),
            "pressed": (self.press_border, press_top, mix(press_top, press_bottom, 0.5), press_bottom, fade(WHITE, 0.3)),
            "checked": (self.press_border, check_top, mix(check_top, check_bottom, 0.4), check_bottom, fade(WHITE, 0.4)),
            "checkeddisabled": (mix(self.press_border, self.panel_light, 0.5), mix(check_top, self.panel_light, 0.5),
                                mix(check_top, self.panel_light, 0.6), mix(check_bottom, self.panel_light, 0.5),
                                fade(WHITE, 0.3)),
            "checkedhot": (self.press_border, lighter(self.press, 0.45), self.press, mix(self.hot, self.press, 0.3),
                           fade(WHITE, 0.5)),
            "normal": (self.border, face_top, self.panel_light, self.panel_dark, fade(WHITE, 0.25 if self.dark else 0.6)),
            "disabled": (mix(self.border, self.panel_light, 0.5), face_top, self.panel_light,
                         self.panel_light, fade(WHITE, 0.3)),
            "default": (mix(self.border, self.hot_border, 0.5), face_top, self.panel_light,
                        mix(self.panel_dark, self.hot, 0.25), fade(WHITE, 0.8)),
            "softhot": (fade(self.hot_border, 0.6), fade(lighter(self.hot, 0.75), 0.6), fade(lighter(self.hot, 0.6), 0.6),
                        fade(lighter(self.hot, 0.5), 0.6), fade(WHITE, 0.4)),
        }
        return looks.get(state)


def tinted(pal, hue):
    """Colours of a context category: the scheme's panel shades carried to one hue."""
    return {
        "border": with_hue(darker(pal.border, 0.1), hue, 0.55),
        "light": with_hue(lighter(pal.panel_light, 0.3), hue, 0.75),
        "mid": with_hue(pal.panel_light, hue, 0.65),
        "deep": with_hue(mix(pal.panel_dark, pal.border, 0.3), hue, 0.7),
        "strong": with_hue(mix(pal.border, BLACK, 0.05), hue, 0.8),
    }
