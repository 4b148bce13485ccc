"""Every skin image: base name, template, cell size, state rows and the renderer geometry that the
style documents state for it. Documents read their image elements from here, so the two cannot
disagree."""

from palette import WHITE, darker, fade, lighter, mix, tinted


class Entry:
    def __init__(self, base, template, cell, rows, args, params=None, corners=None, sides=None, kind="renderer",
                 glyph=None):
        self.base = base
        self.template = template
        self.cell = cell
        self.rows = [r if isinstance(r, tuple) else (r, {}) for r in rows]
        self.args = args
        self.params = params or {}
        self.corners = corners
        self.sides = sides
        self.kind = kind
        self.glyph = glyph


def look(pal, state, p):
    return pal.look(state)


def _glyph_colour(pal, state, p):
    colour = getattr(pal, p.get("colour", "text"))
    if state == "disabled":
        return mix(colour, pal.panel_light, 0.6)
    if state == "pressed":
        return darker(colour, 0.15)
    return colour


def button(base, cell, states, radius=3, corners=None, template="glass", glyph=None, **params):
    r = min(radius, 4)
    params["radius"] = radius
    return Entry(base, template, cell, states, look, params, corners or (r + 1,) * 4, glyph=glyph)


def glyphs(base, cell, states, shape, colour="text", halo=None, kind="images", corners=None):
    return Entry(base, "glyph", cell, states, _glyph_colour,
                 {"shape": shape, "colour": colour, "halo": halo}, corners=corners, kind=kind)


def panel(base, cell, states, colours, corners, radius=3, **params):
    params["radius"] = radius
    return Entry(base, "panel", cell, states, lambda pal, state, p: colours(pal, state), params, corners)


def _panel_colours(pal, state):
    hot = state == "hot"
    return (pal.border, lighter(pal.panel_light, 0.5 if not hot else 0.7),
            pal.panel_dark if not hot else mix(pal.panel_dark, pal.hot, 0.25))


def _caption_strip(pal, state):
    hot = state == "hot"
    return (pal.border, mix(pal.panel_dark, pal.border, 0.35 if not hot else 0.2), mix(pal.panel_dark, pal.border, 0.55))


def _popup(pal, state):
    return (pal.border, pal.menu, pal.menu)


def _bar(pal, state):
    return (pal.border, pal.bar_light, pal.bar_dark)


def _frame_colours(pal, state):
    active = state == "active"
    face = pal.frame if active else pal.frame_inactive
    return (darker(face, 0.45), face, lighter(face, 0.45))


def _caption_colours(pal, state):
    active = state in ("active", "active2", "active3")
    if active:
        return (darker(pal.frame, 0.45), pal.caption_light, pal.caption_dark)
    return (darker(pal.frame_inactive, 0.4), pal.caption_inactive_light, pal.caption_inactive_dark)


def _status(pal, state):
    active = state == "active"
    return (darker(pal.frame if active else pal.frame_inactive, 0.35), pal.bar_light if active else
            mix(pal.bar_light, WHITE, 0.3), pal.bar_dark if active else mix(pal.bar_dark, WHITE, 0.3))


def _track(pal, state, p):
    alt = p.get("alt", False)
    light = lighter(pal.panel_light, 0.6 if not alt else 0.8)
    deep = pal.panel_dark if state != "pressed" else darker(pal.panel_dark, 0.1)
    return (mix(pal.border, light, 0.4), light, deep)


def _scroll_parts(letter, axis):
    entries = []
    for index, alt in (("1", False), ("2", True)):
        cell = (17, 17)
        entries.append(Entry("SB_%s_BACK_%s" % (letter, index), "track", cell, ["normal", "pressed"], _track,
                             {"axis": axis, "alt": alt}, (1, 1, 1, 1) if index == "1" else None))
        entries.append(button("SB_%s_ITEM_%s" % (letter, index), cell, ["normal", "softhot", "hot", "pressed"], radius=2))
        entries.append(button("SB_%s_THUMB_BACK_%s" % (letter, index), cell, ["normal", "hot", "pressed"], radius=2))
        entries.append(glyphs("SB_%s_THUMB_ICON_%s" % (letter, index), (8, 8), ["normal", "hot", "pressed"],
                              "thumb_" + axis, colour="border", halo=fade(WHITE, 0.6), kind="renderer",
                              corners=(0, 0, 0, 0)))
    return entries


def _check_rows(count):
    return [("normal" if v == 0 else "hot" if v == 1 else "pressed" if v == 2 else "disabled", {"mark": m})
            for m in range(count) for v in range(4)]


def _check_args(pal, state, p):
    mark = mix(pal.text, pal.panel_light, 0.6) if state == "disabled" else pal.text
    return pal.look(state) + (mark,)


def _progress(kind):
    def args(pal, state, p):
        if kind == "track":
            return (pal.border, pal.panel_light)
        return (lighter(pal.progress, 0.3), pal.progress)
    return args


# The seven context colours by hue: red, orange, yellow, green, blue, indigo, violet.
CONTEXT_HUES = (("R", 0), ("O", 28), ("Y", 52), ("G", 115), ("B", 205), ("I", 240), ("V", 285))


def _ctx_entries(tab_rows):
    entries = []
    for letter, hue in CONTEXT_HUES:
        prefix = "RB_CTX_%s_" % letter

        def tint(pal, state, p, hue=hue):
            t = tinted(pal, hue)
            if p["part"] == "caption":
                return (t["strong"], t["mid"], t["deep"])
            if p["part"] == "back":
                return (t["border"], lighter(t["light"], 0.5), mix(pal.panel_dark, t["mid"], 0.4))
            if state is None:
                return None
            if p["part"] == "tab":
                if state == "hot":
                    return (t["border"], fade(lighter(t["light"], 0.5), 0.7), fade(t["light"], 0.7), fade(t["mid"], 0.7), fade(WHITE, 0.5))
                return (t["border"], lighter(t["light"], 0.7), lighter(t["light"], 0.5), t["light"],
                        fade(WHITE, 0.8 if state == "activehot" else 0.5))
            base = pal.look(state)
            return (t["border"], base[1], base[2], mix(base[3], t["mid"], 0.5), base[4])

        entries.append(Entry(prefix + "CAT_CAPTION", "caption", (20, 26), ["active"], tint,
                             {"part": "caption", "radius": 0, "open_bottom": False}, (2, 2, 2, 2)))
        entries.append(Entry(prefix + "CAT_TAB", "glass", (24, 23), tab_rows, tint,
                             {"part": "tab", "radius": 3, "round": "tl tr", "open": "b", "split": 0.5}, (4, 4, 4, 2)))
        entries.append(Entry(prefix + "CAT_BACK", "panel", (40, 92), ["normal"], tint,
                             {"part": "back", "radius": 3}, (4, 4, 4, 4)))
        entries.append(Entry(prefix + "BTN_DEF", "glass", (60, 85), ["normal", "hot", "pressed", "default"], tint,
                             {"part": "btn", "radius": 3, "split": 0.8}, (4, 4, 4, 4)))
    return entries


def _cat_tab(pal, state, p):
    if state is None:
        return None
    if state == "hot":
        return (fade(pal.border, 0.7), fade(lighter(pal.panel_light, 0.6), 0.6), fade(pal.panel_light, 0.6),
                fade(pal.panel_light, 0.4), fade(WHITE, 0.5))
    if state == "pressed":
        return pal.look("hot")
    return (pal.border, lighter(pal.panel_light, 0.7), lighter(pal.panel_light, 0.5), lighter(pal.panel_light, 0.3),
            fade(WHITE, 0.9 if state == "activehot" else 0.6))


def _tab(pal, state, p):
    if state == "active":
        return (pal.border, WHITE, lighter(pal.panel_light, 0.7), lighter(pal.panel_light, 0.4), fade(WHITE, 0.8))
    if state == "activehot":
        # Warmed through, not only at the rim, so the hot active tab reads apart from the active one.
        return (pal.border, WHITE, mix(lighter(pal.panel_light, 0.7), pal.hot, 0.2),
                mix(lighter(pal.panel_light, 0.4), pal.hot, 0.35), fade(pal.hot, 0.8))
    if state == "area":
        return (fade(pal.border, 0.0), pal.bar_light, pal.bar_light, pal.bar_dark, fade(WHITE, 0.0))
    return pal.look(state)


def _calc(pal, state, p):
    if state == "operation":
        base = pal.look("normal")
        return (base[0], base[1], mix(base[2], pal.hot, 0.15), mix(base[3], pal.hot, 0.25), base[4])
    if state == "user":
        base = pal.look("normal")
        return (base[0], base[1], mix(base[2], pal.progress, 0.15), mix(base[3], pal.progress, 0.25), base[4])
    return pal.look(state)


def _orb(pal, state, p):
    accent = pal.accent
    if state == "hot":
        accent = lighter(accent, 0.2)
    elif state == "pressed":
        accent = darker(accent, 0.15)
    return (darker(accent, 0.3), lighter(accent, 0.25), accent)


def _glyph_button(base, cell, shape):
    return button(base, cell, ["normal", "hot", "pressed", "disabled"], radius=2, glyph=shape)


def office2007():
    """The images of an Office 2007 scheme, in the order the document names them."""
    tab_states = ["normal", "hot", "checked", "active", "activehot"]
    thumb_rows = ["normal", "hot", "pressed", "disabled"]
    sys_glyphs = []
    for suffix, cell in (("", (11, 11)), ("_S", (9, 9))):
        for name in ("CLOSE", "RESTORE", "MAXIMIZE", "MINIMIZE", "HELP"):
            sys_glyphs.append(glyphs("SYS_BTN_" + name + suffix, cell, ["normal", "normal", "pressed", "disabled"],
                                     name.lower(), colour="bar_text", halo=fade(WHITE, 0.35)))
    entries = [
        # main window
        Entry("MAINBRD_CAPTION", "caption", (40, 31), ["active", "inactive"], lambda pal, s, p: _caption_colours(pal, s),
              {"radius": 6}, (8, 8, 8, 2), sides=(3, 4, 3, 1)),
        Entry("MAINBRD_APPCAPTION", "caption", (40, 31),
              ["active", "inactive", "active2", "inactive2", "active3", "inactive3"],
              lambda pal, s, p: _caption_colours(pal, s), {"radius": 6}, (8, 8, 8, 2), sides=(3, 4, 3, 1)),
        button("SYS_BTN_BACK", (25, 20), ["hot", "pressed"], radius=3),
    ] + sys_glyphs + [
        Entry("MAINBRD", "frame", (12, 12), ["active", "inactive"], lambda pal, s, p: _frame_colours(pal, s),
              {"thickness": 4, "radius": 0}, (4, 0, 4, 4)),
        Entry("MDICHILDBRD", "frame", (10, 10), ["active", "inactive"], lambda pal, s, p: _frame_colours(pal, s),
              {"thickness": 3, "radius": 0}, (3, 0, 3, 3)),
        Entry("DIALOGBRD", "frame", (12, 12), ["active", "inactive"], lambda pal, s, p: _frame_colours(pal, s),
              {"thickness": 4, "radius": 0}, (4, 0, 4, 4)),
        # menus
        button("MENU_ITEM_BACK", (20, 20), ["checked", "disabled"], radius=2),
        glyphs("MENU_ITEM_MARKER_C", (16, 16), ["normal", "disabled"], "check"),
        glyphs("MENU_ITEM_MARKER_R", (16, 16), ["normal", "disabled"], "dot"),
        Entry("MENU_ITEM_PIN", "glyph", (16, 16), [("normal", {"shape": "pin"}), ("normal", {"shape": "pinned"})],
              _glyph_colour, {"colour": "text"}, kind="images"),
        glyphs("MENU_ITEM_SHOWALL", (16, 12), ["normal", "pressed"], "chevrons", kind="renderer", corners=(0, 0, 0, 0)),
        button("MENU_BTN", (20, 20), ["hot"], radius=3),
        button("MENU_BTN_DISABLED", (20, 20), ["softhot"], radius=3),
        Entry("MENU_BTN_V_SEPARATOR", "line", (2, 20), ["normal"], lambda pal, s, p: (pal.hot_border, fade(WHITE, 0.7)),
              {}, (0, 4, 0, 4)),
        button("MENU_BTN_SCROLL_T", (20, 14), ["normal", "hot"], radius=0, template="flat"),
        button("MENU_BTN_SCROLL_B", (20, 14), ["normal", "hot"], radius=0, template="flat"),
        # bars
        glyphs("GRIPPER", (4, 4), ["normal"], "grip", colour="border", halo=fade(WHITE, 0.8)),
        glyphs("TEAR", (30, 5), ["normal"], "tear", colour="border"),
        button("TB_BTN", (22, 22), ["checkeddisabled", "hot", "pressed", "checked", "checkedhot"], radius=3),
        button("MB_BTN", (22, 22), ["hot", "checked"], radius=3),
        panel("POPMENU_BRD", (12, 12), ["normal"], _popup, (3, 3, 3, 3), radius=2),
        panel("POPMENU_RSB", (12, 10), ["normal"], lambda pal, s: (pal.border, pal.panel_light, pal.panel_dark),
              (2, 2, 2, 2), radius=0),
        glyphs("POPMENU_RSB_ICON_HV", (10, 10), ["normal"], "grip_hv", colour="border", halo=fade(WHITE, 0.7)),
        glyphs("POPMENU_RSB_ICON_HVT", (10, 10), ["normal"], "grip_hvt", colour="border", halo=fade(WHITE, 0.7)),
        glyphs("POPMENU_RSB_ICON_V", (16, 6), ["normal"], "grip_v", colour="border", halo=fade(WHITE, 0.7)),
        Entry("SB_BACK", "panel", (20, 22), ["active", "inactive"], lambda pal, s, p: _status(pal, s),
              {"radius": 3, "round": "bl br", "open": "t"}, (4, 4, 4, 4)),
        Entry("SB_BACK_EXT", "panel", (20, 22), ["active", "inactive"],
              lambda pal, s, p: tuple(darker(c, 0.08) for c in _status(pal, s)),
              {"radius": 3, "round": "br", "open": "t"}, (4, 4, 4, 4)),
        Entry("SB_PANEBRD", "line", (2, 18), ["normal"], lambda pal, s, p: (pal.separator, fade(WHITE, 0.7)), {},
              kind="images"),
        glyphs("SB_SIZEBOX", (12, 12), ["normal"], "sizebox", colour="border", halo=fade(WHITE, 0.8)),
    ] + _scroll_parts("H", "h") + _scroll_parts("V", "v") + [
        button("COMBOBOX_BTN", (15, 20), ["normal", "hot", "pressed", "disabled", "checked", "default"], radius=2),
        button("TASKPANE_SCROLL_BTN", (20, 14), ["normal", "hot"], radius=2, template="flat"),
        Entry("TAB_3D", "glass", (20, 20), tab_states, _tab, {"radius": 3, "round": "tl tr", "open": "b", "split": 0.5},
              (4, 4, 4, 1)),
        Entry("TAB_FLAT", "glass", (20, 18), ["area", "normal", "active"], _tab,
              {"radius": 0, "open": "t", "split": 0.5}, (2, 2, 2, 2)),
        button("TAB_DOT_E", (10, 10), ["normal", "hot", "checked"], radius=5, template="flat", corners=(0, 0, 0, 0)),
        button("TAB_DOT_R", (10, 10), ["normal", "hot", "checked"], radius=0, template="flat", corners=(2, 2, 2, 2)),
        # ribbon
        panel("RB_CAT_BACK", (40, 92), ["normal"], lambda pal, s: (pal.border, lighter(pal.panel_light, 0.55),
                                                                   pal.panel_dark), (4, 4, 4, 4)),
        Entry("RB_CAT_TAB", "glass", (24, 23), [None, "hot", "pressed", "active", "activehot"], _cat_tab,
              {"radius": 3, "round": "tl tr", "open": "b", "split": 0.5}, (4, 4, 4, 2)),
        Entry("RB_CAT_TAB_SEP", "line", (1, 20), ["normal"], lambda pal, s, p: (pal.border, pal.border), {}, (0, 0, 0, 0)),
        _glyph_button("RB_BTN_PAGE_L", (13, 24), None),
        _glyph_button("RB_BTN_PAGE_R", (13, 24), None),
        panel("RB_PNL_BACK_T", (20, 72), ["normal", "hot"], _panel_colours, (4, 4, 4, 1), round="tl tr", open="b"),
        panel("RB_PNL_BACK_B", (20, 17), ["normal", "hot"], _caption_strip, (4, 1, 4, 4), round="bl br", open="t"),
        button("RB_BTN_LAUNCH", (15, 14), [None, "hot", "pressed", None], radius=2),
        glyphs("RB_BTN_LAUNCH_ICON", (9, 9), ["normal", "normal", "pressed", "disabled"], "launch", colour="text"),
        Entry("RB_PNL_SEPARATOR", "line", (2, 72), ["normal"], lambda pal, s, p: (pal.separator, fade(WHITE, 0.7)), {},
              kind="images"),
        panel("RB_PNL_QAT", (20, 26), ["normal"], _bar, (4, 4, 4, 4)),
        button("RB_BTN_GRP_F", (22, 22), ["normal", "hot", "pressed", "checked", "checkedhot"], round="tl bl"),
        button("RB_BTN_GRP_M", (22, 22), ["normal", "hot", "pressed", "checked", "checkedhot"], round="", open="l"),
        button("RB_BTN_GRP_L", (22, 22), ["normal", "hot", "pressed", "checked", "checkedhot"], round="tr br", open="l"),
        button("RB_BTN_GRP_S", (22, 22), ["normal", "hot", "pressed", "checked", "checkedhot"]),
    ]
    split_rows = ["normal", "hot", "pressed", "checked", "checkedhot", "softhot", "softhot"]
    for position, command_round, menu_round in (("F", "tl bl", ""), ("M", "", ""), ("L", "", "tr br")):
        entries.append(button("RB_BTN_GRPMENU_%s_C" % position, (16, 22), split_rows, round=command_round,
                              open="" if position == "F" else "l"))
        entries.append(button("RB_BTN_GRPMENU_%s_M" % position, (12, 22), split_rows, round=menu_round, open="l"))
    menu_rows = ["hot", "pressed", "checked", "checkedhot", "softhot", "softhot"]
    entries += [
        button("RB_BTN_NORMAL_S", (22, 22), ["hot", "pressed", "checked", "checkedhot"]),
        button("RB_BTN_NORMAL_B", (42, 66), ["hot", "pressed", "checked", "checkedhot"], split=0.55),
        Entry("RB_BTN_DEF", "glass", (60, 85), ["normal", "hot", "pressed", "default"], look,
              {"radius": 3, "split": 0.8}, (4, 4, 4, 4)),
        panel("RB_BTN_DEF_ICON", (38, 38), ["normal"], lambda pal, s: (pal.border, WHITE, pal.panel_light), (4, 4, 4, 4)),
        Entry("RB_BTN_DEF_IMAGE", "glyph", (16, 16), ["normal", "disabled"],
              lambda pal, s, p: pal.progress if s == "normal" else mix(pal.panel_dark, pal.border, 0.5),
              {"shape": "ball"}, kind="images"),
        button("RB_BTN_DEF_QAT", (22, 22), ["normal", "hot", "pressed"]),
        button("RB_BTN_MENU_H_C", (22, 22), menu_rows, round="tl bl"),
        button("RB_BTN_MENU_H_M", (12, 22), menu_rows, round="tr br", open="l"),
        button("RB_BTN_MENU_V_C", (42, 38), menu_rows, round="tl tr", open="b", split=0.6),
        button("RB_BTN_MENU_V_M", (42, 28), menu_rows, round="bl br", open="t", split=0.3),
        Entry("RB_BTN_CHECK", "check", (13, 13), _check_rows(3), _check_args,
              {"shape": "box"}, (0, 0, 0, 0)),
        Entry("RB_BTN_RADIO", "check", (13, 13), _check_rows(2), _check_args,
              {"shape": "radio"}, (0, 0, 0, 0)),
        button("RB_BTN_PUSH", (22, 22), ["normal", "hot", "pressed", "checked", "checkedhot", "default", "disabled"]),
        panel("RB_BTN_GRP", (10, 10), ["normal"], lambda pal, s: (pal.border, WHITE, WHITE), (3, 3, 3, 3),
              fill=False, highlight=True),
        _glyph_button("RB_BTN_PALETTE_T", (15, 20), "up"),
        _glyph_button("RB_BTN_PALETTE_M", (15, 20), "down"),
        _glyph_button("RB_BTN_PALETTE_B", (15, 20), "more"),
        button("RB_BTN_STATUS_PANE", (20, 22), ["hot", "checked"], radius=2),
        Entry("RB_SLIDER_THUMB", "thumb", (9, 14), thumb_rows, look, {"point": "b"}, (0, 0, 0, 0)),
        Entry("RB_SLIDER_THUMB_H", "thumb", (9, 16), thumb_rows, look, {}, (0, 0, 0, 0)),
        Entry("RB_SLIDER_THUMB_T", "thumb", (9, 16), thumb_rows, look, {"point": "t"}, (0, 0, 0, 0)),
        Entry("RB_SLIDER_THUMB_R", "thumb", (16, 9), thumb_rows, look, {"point": "r"}, (0, 0, 0, 0)),
        Entry("RB_SLIDER_THUMB_V", "thumb", (16, 9), thumb_rows, look, {}, (0, 0, 0, 0)),
        Entry("RB_SLIDER_THUMB_L", "thumb", (16, 9), thumb_rows, look, {"point": "l"}, (0, 0, 0, 0)),
        button("RB_SLIDER_BTN_PLUS", (16, 16), thumb_rows, radius=8, template="flat", glyph="plus", corners=(0, 0, 0, 0)),
        button("RB_SLIDER_BTN_MINUS", (16, 16), thumb_rows, radius=8, template="flat", glyph="minus", corners=(0, 0, 0, 0)),
        Entry("RB_PROGRESS_BACK", "progress", (20, 14), ["normal"], _progress("track"), {"kind": "track"}, (3, 3, 3, 3)),
        Entry("RB_PROGRESS_NORMAL", "progress", (20, 12), ["normal"], _progress("bar"), {"kind": "bar"}, (0, 0, 0, 0)),
        Entry("RB_PROGRESS_NORMAL_EXT", "progress", (6, 12), ["normal"], _progress("end"), {"kind": "end"}, (0, 0, 0, 0)),
        Entry("RB_PROGRESS_INFINITY", "progress", (90, 12), [("normal", {"row": i, "rows": 10}) for i in range(10)],
              _progress("glow"), {"kind": "glow"}, (0, 0, 0, 0)),
        panel("RB_BRD_QAT", (12, 12), ["normal"], _popup, (3, 3, 3, 3)),
        panel("RB_BRD_FLOATY", (12, 12), ["normal"], _popup, (3, 3, 3, 3)),
        panel("RB_BRD_PNL", (12, 12), ["normal"], _popup, (3, 3, 3, 3)),
        panel("RB_KEYTIP_BACK", (12, 14), ["normal"], lambda pal, s: (darker(pal.border, 0.3), WHITE, pal.menu),
              (3, 3, 3, 3), radius=2),
        panel("RB_CTX_PNL_BACK_T", (20, 72), ["normal", "hot"],
              lambda pal, s: tuple(mix(c, pal.hot, 0.12) for c in _panel_colours(pal, s)), (4, 4, 4, 1),
              round="tl tr", open="b"),
        panel("RB_CTX_PNL_BACK_B", (20, 17), ["normal", "hot"],
              lambda pal, s: tuple(mix(c, pal.hot, 0.12) for c in _caption_strip(pal, s)), (4, 1, 4, 4),
              round="bl br", open="t"),
        panel("RB_CTX_SEPARATOR", (6, 20), ["normal"], lambda pal, s: (fade(pal.border, 0.8), WHITE, WHITE), (1, 1, 1, 1),
              radius=0, fill=False, highlight=False),
    ] + _ctx_entries([None, "hot", "hot", "active", "activehot"]) + [
        Entry("RB_BTN_MAIN", "orb", (40, 40), ["normal", "hot", "pressed"], _orb, {}, (0, 0, 0, 0)),
        panel("RB_PNL_MAIN", (30, 30), ["normal"], _bar, (6, 6, 6, 6), radius=4),
        panel("RB_PNL_MAIN_BRD", (12, 12), ["normal"], lambda pal, s: (pal.border, pal.menu, pal.menu), (3, 3, 3, 3),
              radius=2),
        button("RB_BTN_PNL_MAIN", (20, 24), [None, "hot"], radius=2),
        panel("RB_CAPTION_QA", (30, 24), ["normal"],
              lambda pal, s: (fade(darker(pal.frame, 0.3), 0.8), fade(lighter(pal.caption_light, 0.4), 0.8),
                              fade(pal.caption_dark, 0.8)), (8, 4, 8, 4), radius=8, round="tr br"),
        panel("RB_CAPTION_QA_GLASS", (30, 24), ["normal"],
              lambda pal, s: (fade(WHITE, 0.6), fade(WHITE, 0.35), fade(WHITE, 0.15)), (8, 4, 8, 4), radius=8,
              round="tr br"),
        # outlook bar, sliders, calculator
        button("OUTLOOK_BTN_PAGE", (20, 30), ["normal", "hot", "pressed", "checkedhot", "pressed"], radius=0),
        panel("OUTLOOK_SPLITTER", (20, 8), ["normal"], _bar, (1, 1, 1, 1), radius=0),
        panel("OUTLOOK_BAR_BACK", (20, 26), ["normal"], _bar, (1, 1, 1, 1), radius=0, highlight=True),
        Entry("SLIDER_THUMB_B", "thumb", (11, 20), thumb_rows, look, {"point": "b"}, (0, 0, 0, 0)),
        Entry("SLIDER_THUMB_H", "thumb", (11, 20), thumb_rows, look, {}, (0, 0, 0, 0)),
        Entry("SLIDER_THUMB_T", "thumb", (11, 20), thumb_rows, look, {"point": "t"}, (0, 0, 0, 0)),
        Entry("SLIDER_THUMB_R", "thumb", (20, 11), thumb_rows, look, {"point": "r"}, (0, 0, 0, 0)),
        Entry("SLIDER_THUMB_V", "thumb", (20, 11), thumb_rows, look, {}, (0, 0, 0, 0)),
        Entry("SLIDER_THUMB_L", "thumb", (20, 11), thumb_rows, look, {"point": "l"}, (0, 0, 0, 0)),
        Entry("CALC_BTN", "glass", (30, 24), ["normal", "operation", "user", "hot", "pressed"], _calc,
              {"radius": 3}, (4, 4, 4, 4)),
    ]
    return entries


# The accent of the application button and the backstage: its exact value marks the pixels that
# the theme recolours to the user's accent colour.
ACCENT_2010 = (0.0, 0.0, 192.0 / 255.0, 1.0)


def _accent_tab(pal, state, p):
    rim = {"hot": lighter(ACCENT_2010, 0.45), "pressed": darker(ACCENT_2010, 0.35),
           "disabled": mix(ACCENT_2010, pal.panel_dark, 0.6)}.get(state, darker(ACCENT_2010, 0.2))
    gloss = {"hot": 0.45, "pressed": 0.1, "disabled": 0.2}.get(state, 0.3)
    return (rim, ACCENT_2010, gloss)


def _backstage_button(pal, state, p):
    if state == "hot":
        return (lighter(ACCENT_2010, 0.5), lighter(ACCENT_2010, 0.35), lighter(ACCENT_2010, 0.3),
                lighter(ACCENT_2010, 0.25), fade(WHITE, 0.3))
    if state == "pressed":
        return (lighter(ACCENT_2010, 0.3), lighter(ACCENT_2010, 0.1), ACCENT_2010, ACCENT_2010, fade(WHITE, 0.2))
    return (fade(WHITE, 0.6), fade(WHITE, 0.0), fade(WHITE, 0.0), fade(WHITE, 0.0), fade(WHITE, 0.4))


def _ctx_2010_entries():
    entries = []
    for letter, hue in CONTEXT_HUES:
        prefix = "RB_CTX_%s_" % letter

        def tint(pal, state, p, hue=hue):
            t = tinted(pal, hue)
            if p["part"] == "glow":
                return (fade(t["strong"], 0.0), fade(lighter(t["light"], 0.3), 0.9), fade(t["mid"], 0.5))
            if p["part"] == "separator":
                return (fade(t["strong"], 0.8), WHITE, WHITE)
            return (t["border"], lighter(t["light"], 0.6), mix(pal.panel_dark, t["mid"], 0.3))

        entries.append(Entry(prefix + "CAT_TAB_GLOW", "panel", (40, 12), ["normal"], tint,
                             {"part": "glow", "radius": 6, "highlight": False}, (0, 0, 0, 0)))
        entries.append(Entry(prefix + "CAT_SEPARATOR", "panel", (6, 20), ["normal"], tint,
                             {"part": "separator", "radius": 0, "fill": False, "highlight": False}, (1, 1, 1, 1)))
        entries.append(Entry(prefix + "CAT_PANEL", "panel", (20, 90), ["normal", "hot"], tint,
                             {"part": "panel", "radius": 3}, (4, 4, 4, 4)))
    return entries


# Category tabs of the newer looks: hot, active, active while key tips show.
NEW_TAB_ROWS = ["hot", "active", "activehot"]


def office2010():
    """The images of an Office 2010 scheme: the Office 2007 set without the two-part panel
    background, with a one-piece panel, a tab frame, the backstage and three more context images."""
    replaced = {"RB_PNL_BACK_T", "RB_PNL_BACK_B", "RB_CAT_TAB", "RB_BTN_MAIN", "RB_CAPTION_QA"}
    entries = [e for e in office2007() if e.base not in replaced and not e.base.endswith("_CAT_TAB")]
    entries += [e for e in _ctx_entries(NEW_TAB_ROWS) if e.base.endswith("_CAT_TAB")]
    entries += [
        Entry("RB_CAT_TAB", "glass", (24, 23), NEW_TAB_ROWS, _cat_tab,
              {"radius": 3, "round": "tl tr", "open": "b", "split": 1.0}, (4, 4, 4, 2)),
        panel("RB_CAT_TAB_FRAME", (20, 24), ["normal"], _bar, (2, 2, 2, 2), radius=0, highlight=False),
        panel("RB_PNL_BACK", (20, 90), ["normal", "hot"], _panel_colours, (4, 4, 4, 4)),
        Entry("RB_BTN_MAIN", "accent_tab", (56, 23), ["normal", "hot", "pressed", "disabled"], _accent_tab, {},
              (4, 4, 4, 1)),
        panel("RB_CAPTION_QA", (30, 24), ["normal", "inactive"],
              lambda pal, s: (fade(darker(pal.frame, 0.3), 0.7 if s == "normal" else 0.4),
                              fade(lighter(pal.caption_light, 0.4), 0.7), fade(pal.caption_dark, 0.7)),
              (8, 4, 8, 4), radius=8, round="tr br"),
        Entry("RB_BTN_MINIMIZE_ICON", "glyph", (9, 9), [("normal", {"shape": "up"}), ("normal", {"shape": "down"})],
              _glyph_colour, {"colour": "bar_text"}, kind="images"),
        panel("RB_BTN_GRP_SEPARATOR", (10, 10), ["normal"], lambda pal, s: (pal.border, WHITE, WHITE), (3, 3, 3, 3),
              fill=False),
        panel("RB_BS_PNL_BACK", (40, 40), ["normal"],
              lambda pal, s: (darker(ACCENT_2010, 0.2), lighter(ACCENT_2010, 0.15), ACCENT_2010), (2, 2, 2, 2),
              radius=0),
        Entry("RB_BS_BTN_NORMAL", "glass", (40, 26), ["hot", "pressed", "default"], _backstage_button, {"radius": 2},
              (3, 3, 3, 3)),
        Entry("RB_BS_BTN_VIEW", "glass", (40, 26), ["hot", "pressed", "default"], _backstage_button, {"radius": 2},
              (3, 3, 3, 3)),
        Entry("RB_BS_BTN_VIEW_ICON", "glyph", (8, 16), ["normal"], lambda pal, s, p: WHITE, {"shape": "notch"},
              kind="images"),
        glyphs("RB_BS_BTN_LIST_ICON", (8, 16), ["normal"], "notch", colour="border"),
        Entry("RB_BS_SEP_H", "line", (8, 1), ["normal"], lambda pal, s, p: (pal.separator, WHITE), {"faded": False},
              kind="images"),
        Entry("RB_BS_SEP_V", "line", (1, 8), ["normal"], lambda pal, s, p: (pal.separator, WHITE), {"faded": False},
              kind="images"),
        button("RB_BS_BTN_PUSH", (22, 22), ["normal", "hot", "pressed", "checked", "checkedhot", "default", "disabled"]),
    ] + _ctx_2010_entries()
    return entries


def _close_back(pal, state, p):
    red = (0.78, 0.22, 0.18, 1.0)
    if state == "hot":
        return (darker(red, 0.3), lighter(red, 0.45), lighter(red, 0.2), red, fade(WHITE, 0.5))
    if state == "pressed":
        return (darker(red, 0.4), red, darker(red, 0.1), darker(red, 0.25), fade(WHITE, 0.25))
    return (darker(red, 0.45), mix(red, pal.caption_light, 0.55), mix(red, pal.caption_dark, 0.5),
            mix(red, pal.caption_dark, 0.65), fade(WHITE, 0.2))


def _caption_back(pal, state, p):
    return (darker(pal.caption_dark, 0.4), pal.caption_light, mix(pal.caption_light, pal.caption_dark, 0.5),
            pal.caption_dark, fade(WHITE, 0.15))


def _mini_button(pal, state, p):
    close = p.get("close", False)
    if state is None:
        return None
    base = _close_back(pal, state, p) if close else pal.look(state)
    return base


def _edge(pal, state, p):
    face = pal.frame
    return (darker(face, 0.5), lighter(face, 0.15), face)


def carbon():
    """The Carbon images laid over the black Office 2007 set: frame edges, caption and floating
    frame buttons, and the bar pieces that Carbon recolours."""
    kept = ("MDICHILDBRD", "MENU_ITEM_BACK", "MENU_ITEM_MARKER_C", "MENU_ITEM_MARKER_R",
            "GRIPPER", "TEAR", "TB_BTN", "MB_BTN", "POPMENU_BRD", "SB_BACK", "SB_BACK_EXT", "SB_PANEBRD",
            "SB_SIZEBOX", "RB_BTN_PUSH", "RB_BTN_GRP")
    base = {e.base: e for e in office2007()}
    glyph_entries = [glyphs("SYS_BTN_" + name, (11, 11), ["normal", "normal", "pressed", "disabled"], name.lower(),
                            colour="bar_text")
                     for name in ("CLOSE", "RESTORE", "MAXIMIZE", "MINIMIZE", "HELP")]
    mini_rows = [(None, {}), ("hot", {}), ("pressed", {}), ("normal", {"close": True}), ("hot", {"close": True}),
                 ("pressed", {"close": True})]
    return [base[name] for name in kept] + glyph_entries + [
        Entry("MAINBRD_CAPTION", "caption", (40, 31), ["active", "inactive", "active"],
              lambda pal, s, p: _caption_colours(pal, s), {"radius": 4}, (8, 8, 8, 2), sides=(3, 4, 3, 1)),
        Entry("SYS_BTN_BACK", "glass", (27, 20), ["normal"], _caption_back, {"radius": 2, "round": "bl br"},
              (3, 3, 3, 3)),
        Entry("SYS_BTN_BACK_H", "glass", (27, 20), ["hot", "pressed"], look, {"radius": 2, "round": "bl br"},
              (3, 3, 3, 3)),
        Entry("SYS_BTN_BACK_C", "glass", (45, 20), ["normal"], _close_back, {"radius": 3, "round": "bl br"},
              (4, 3, 4, 3)),
        Entry("SYS_BTN_BACK_C_H", "glass", (45, 20), ["hot", "pressed"], _close_back, {"radius": 3, "round": "bl br"},
              (4, 3, 4, 3)),
        Entry("MAINBRD", "frame", (12, 12), ["active", "inactive"], lambda pal, s, p: _frame_colours(pal, s),
              {"thickness": 4, "radius": 0}, (4, 0, 4, 4)),
        Entry("MAINBRD_L", "track", (4, 20), ["normal"], _edge, {"axis": "v"}, (0, 2, 0, 2)),
        Entry("MAINBRD_R", "track", (4, 20), ["normal"], _edge, {"axis": "v"}, (0, 2, 0, 2)),
        Entry("MAINBRD_TB", "track", (20, 4), ["normal", "normal"], _edge, {"axis": "h"}, (2, 0, 2, 0)),
        Entry("MINIBRD_CAPTION", "caption", (20, 20), ["active"], lambda pal, s, p: _caption_colours(pal, s),
              {"radius": 3}, (4, 4, 4, 2)),
        Entry("MINIBRD_TB", "track", (20, 3), ["normal", "normal"], _edge, {"axis": "h"}, (2, 0, 2, 0)),
        Entry("MINIBRD", "frame", (12, 12), ["active"], lambda pal, s, p: _frame_colours(pal, s),
              {"thickness": 3, "radius": 0}, (3, 0, 3, 3)),
        Entry("MINI_SYS_BTN", "glass", (16, 16), mini_rows, _mini_button, {"radius": 2}, (3, 3, 3, 3)),
    ]


def _renamed(entry, base):
    return Entry(base, entry.template, entry.cell, entry.rows, entry.args, entry.params, entry.corners, entry.sides,
                 entry.kind, entry.glyph)


def scenic():
    """The Scenic images: the ribbon pieces of the Office 2007 set in the Scenic palette, one-piece
    panels with a separator strip, and three images per context colour."""
    kept = ("POPMENU_BRD", "POPMENU_RSB", "POPMENU_RSB_ICON_HV", "POPMENU_RSB_ICON_HVT", "POPMENU_RSB_ICON_V",
            "COMBOBOX_BTN", "MENU_ITEM_BACK", "MENU_ITEM_MARKER_C", "MENU_ITEM_MARKER_R", "MENU_BTN",
            "MENU_BTN_DISABLED", "RB_CAT_BACK", "RB_CAT_TAB_SEP", "RB_BTN_PAGE_L", "RB_BTN_PAGE_R",
            "RB_PNL_SEPARATOR", "RB_PNL_MAIN", "RB_BTN_GRP_S", "RB_BTN_GRP_F", "RB_BTN_GRP_M", "RB_BTN_GRP_L",
            "RB_BTN_GRPMENU_F_C", "RB_BTN_GRPMENU_F_M", "RB_BTN_GRPMENU_M_C", "RB_BTN_GRPMENU_M_M",
            "RB_BTN_GRPMENU_L_C", "RB_BTN_GRPMENU_L_M", "RB_BTN_NORMAL_S", "RB_BTN_NORMAL_B", "RB_BTN_MENU_H_C",
            "RB_BTN_MENU_H_M", "RB_BTN_MENU_V_C", "RB_BTN_MENU_V_M", "RB_BTN_LAUNCH", "RB_BTN_LAUNCH_ICON",
            "RB_SLIDER_BTN_PLUS", "RB_SLIDER_BTN_MINUS", "RB_BTN_DEF_IMAGE", "RB_BTN_DEF", "RB_BTN_DEF_ICON",
            "RB_BTN_DEF_QAT", "RB_BTN_CHECK", "RB_BTN_RADIO", "RB_BTN_STATUS_PANE", "RB_BTN_PALETTE_T",
            "RB_BTN_PALETTE_M", "RB_BTN_PALETTE_B", "RB_BRD_QAT", "RB_BRD_FLOATY", "RB_KEYTIP_BACK",
            "RB_CTX_SEPARATOR")
    older = {e.base: e for e in office2007()}
    newer = {e.base: e for e in office2010()}
    context = [e for e in newer.values() if e.base.startswith("RB_CTX_") and
               e.base.endswith(("CAT_BACK", "CAT_CAPTION", "CAT_TAB"))]
    return [older[name] for name in kept] + [
        _renamed(older["RB_BRD_PNL"], "RB_BRD_PANEL"),
        newer["RB_CAT_TAB_FRAME"], newer["RB_PNL_BACK"], newer["RB_CAPTION_QA"], newer["RB_BTN_MAIN"],
        newer["RB_CAT_TAB"],
        Entry("RB_PNL_BACK_SEP", "line", (2, 90), ["normal"], lambda pal, s, p: (pal.separator, fade(WHITE, 0.8)), {},
              (0, 4, 0, 4)),
    ] + context
