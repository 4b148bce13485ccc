"""The style documents: tag text built from a scheme's palette and the image manifest."""

from palette import WHITE, darker, lighter, mix, text as colour_text


def render(tree, depth=0):
    """(tag, content) pairs; content is a value string or a list of pairs."""
    out = []
    pad = "\t" * depth
    for tag, content in tree:
        if isinstance(content, list):
            out.append("%s<%s>\n%s%s</%s>\n" % (pad, tag, render(content, depth + 1), pad, tag))
        else:
            out.append("%s<%s>%s</%s>\n" % (pad, tag, content, tag))
    return "".join(out)


def _numbers(values):
    return ", ".join(str(v) for v in values)


class Writer:
    """Turns manifest entries into renderer and image-list elements."""

    def __init__(self, entries):
        self.entries = {e.base: e for e in entries}
        self.used = set()

    def _entry(self, base, kind):
        e = self.entries[base]
        if e.kind != kind:
            raise SystemExit("%s is drawn as %s but the document names it as %s" % (base, e.kind, kind))
        self.used.add(base)
        return e

    def renderer(self, base):
        e = self._entry(base, "renderer")
        children = [("SIZE", _numbers(e.cell))]
        if e.corners is not None:
            children.append(("CORNERS", _numbers(e.corners)))
        if e.sides is not None:
            children.append(("SIDES", _numbers(e.sides)))
        children.append(("PREMLTCHECK", "FALSE"))
        return children

    def images(self, base):
        e = self._entry(base, "images")
        return [("SIZE", _numbers(e.cell)), ("PREMLTCHECK", "FALSE"), ("MAPTO3D", "FALSE")]


def c(colour):
    return colour_text(colour)


def office(pal, version, writer, new_look=False):
    """The document of an Office 2007 scheme, or with new_look of an Office 2010 one; version is
    (NUMBER, TYPE, ID_PREFIX)."""
    w = writer
    R, I = w.renderer, w.images
    number, style_type, prefix = version
    hot_text = pal.text
    menu_text = pal.text
    disabled = pal.text_disabled
    caption_title = pal.bar_text
    sys_buttons = []
    for group, suffix, const in (("NORMAL", "", (25, 20)), ("SMALL", "_S", (17, 14))):
        icon = w.entries["SYS_BTN_CLOSE" + suffix].cell
        sys_buttons.append((group, R("SYS_BTN_BACK") + [("ConstSize", _numbers(const)), ("IconSize", _numbers(icon))]))
        for name in ("CLOSE", "RESTORE", "MAXIMIZE", "MINIMIZE", "HELP"):
            w.used.add("SYS_BTN_" + name + suffix)
    caption = [
        ("ActiveStart", c(pal.caption_light)), ("ActiveFinish", c(pal.caption_dark)),
        ("InactiveStart", c(pal.caption_inactive_light)), ("InactiveFinish", c(pal.caption_inactive_dark)),
        ("ActiveText", c(mix(caption_title, pal.caption_dark, 0.35))),
        ("InactiveText", c(mix(caption_title, pal.caption_inactive_dark, 0.55))),
        ("ActiveTitleText", c(caption_title)), ("InactiveTitleText", c(mix(caption_title, pal.caption_inactive_dark, 0.45))),
        ("TextCenter", "TRUE"),
        ("FONT", [("WEIGHT", "400"), ("QUALITY", "5")]),
        ("BORDER", R("MAINBRD_CAPTION")), ("APP_BORDER", R("MAINBRD_APPCAPTION")),
        ("BUTTONS", sys_buttons),
    ]
    tooltip = [("DRAW_SEPARATOR", "FALSE"), ("ROUNDED_CORNERS", "TRUE"),
               ("COLOR_FILL", c(WHITE)), ("COLOR_FILLGRADIENT", c(pal.panel_light)),
               ("COLOR_TEXT", c(darker(pal.text, 0.2))), ("COLOR_BORDER", c(pal.border))]
    header = [("NormalStart", c(lighter(pal.panel_light, 0.6))), ("NormalFinish", c(pal.panel_dark)),
              ("NormalBorder", c(pal.border)), ("TextNormal", c(pal.text)),
              ("HighlightedStart", c(lighter(pal.hot, 0.6))), ("HighlightedFinish", c(pal.hot)),
              ("HighlightedBorder", c(pal.hot_border)), ("TextHighlighted", c(pal.text)),
              ("PressedStart", c(lighter(pal.press, 0.3))), ("PressedFinish", c(pal.press)),
              ("PressedBorder", c(pal.press_border)), ("TextPressed", c(pal.text))]
    bar_text_disabled = pal.bar_text_disabled
    tree = [
        ("VERSION", [("NUMBER", str(number)), ("TYPE", str(style_type)), ("ID_PREFIX", prefix)]),
        ("DESCRIPTION", [("NAME", pal.name), ("ALPHA", "straight")]),
        ("GLOBALS", [
            ("BarText", c(pal.bar_text)), ("BarFace", c(pal.bar_dark)),
            ("ActiveCaption", c(pal.caption_dark)), ("CaptionText", c(caption_title)),
            ("InactiveCaption", c(pal.caption_inactive_dark)), ("InactiveCaptionText", c(bar_text_disabled)),
            ("BarShadow", c(pal.border)), ("BarDkShadow", c(darker(pal.border, 0.3))),
            ("BarLight", c(lighter(pal.panel_light, 0.5))), ("BarHilite", c(WHITE)),
            ("FloatToolBarBorder", c(pal.border)),
            ("HighlightGradientDark", c(pal.hot)), ("HighlightGradientLight", c(lighter(pal.hot, 0.6))),
            ("HighlightDnGradientDark", c(pal.press)), ("HighlightDnGradientLight", c(lighter(pal.press, 0.4))),
            ("HighlightCheckedGradientDark", c(mix(pal.hot, pal.press, 0.5))),
            ("HighlightCheckedGradientLight", c(lighter(pal.press, 0.6))),
            ("PressedButtonBorder", c(pal.press_border)),
            ("Highlight", c(mix(pal.hot, pal.press, 0.3))), ("HighlightText", c(pal.text)),
            ("MenuShadowColor", c(darker(pal.bar_dark, 0.25))),
            ("DlgBackColor", c(pal.panel_light)), ("DlgButtonsAreaColor", c(pal.panel_dark)),
            ("TOOLTIP", tooltip),
        ]),
        ("MAINWND", [
            ("CAPTION", caption),
            ("BORDER", R("MAINBRD")), ("BORDER_MDICHILD", R("MDICHILDBRD")), ("BORDER_DIALOG", R("DIALOGBRD")),
            ("MainClientArea", c(mix(pal.bar_dark, pal.border, 0.35))),
            ("ROUND_BORDER", "TRUE"),
        ]),
        ("MENU", [
            ("Light", c(pal.menu)), ("Rarely", c(pal.panel_light)), ("Border", c(pal.border)),
            ("Separator1", c(pal.separator)), ("Separator2", c(WHITE)),
            ("GroupBackground", c(pal.panel_dark)), ("GroupText", c(pal.text)),
            ("ItemBorder", c(pal.hot_border)), ("BorderSize", "3"),
            ("ItemBack", R("MENU_ITEM_BACK")), ("ItemCheck", I("MENU_ITEM_MARKER_C")),
            ("ItemRadio", I("MENU_ITEM_MARKER_R")), ("ItemPin", I("MENU_ITEM_PIN")),
            ("ItemShowAll", R("MENU_ITEM_SHOWALL")), ("Highlighted", R("MENU_BTN")),
            ("HighlightedDisabled", R("MENU_BTN_DISABLED")), ("ButtonBorder", R("MENU_BTN_V_SEPARATOR")),
            ("ScrollBtn_T", R("MENU_BTN_SCROLL_T")), ("ScrollBtn_B", R("MENU_BTN_SCROLL_B")),
            ("TextNormal", c(menu_text)), ("TextHighlighted", c(menu_text)), ("TextDisabled", c(disabled)),
            ("COLORS", [("Black", c(pal.text)), ("Black2", c(pal.bar_text)), ("Gray", c(disabled)),
                        ("LtGray", c(pal.panel_dark)), ("White", c(WHITE)), ("DkGray", c(darker(pal.border, 0.3)))]),
        ]),
        ("BARS", [
            ("DEFAULT", [("Bkgnd", c(pal.bar_dark)), ("GradientLight", c(pal.bar_light)), ("GradientDark", c(pal.bar_dark))]),
            ("TOOLBAR", [
                ("GradientLight", c(lighter(pal.panel_light, 0.4))), ("GradientDark", c(pal.panel_dark)),
                ("GradientVertLight", c(lighter(pal.panel_light, 0.4))), ("GradientVertDark", c(pal.panel_dark)),
                ("CustomizeButtonGradientLight", c(pal.panel_light)), ("CustomizeButtonGradientDark", c(pal.border)),
                ("GRIPPER", I("GRIPPER")), ("TEAR", I("TEAR")), ("BUTTON", R("TB_BTN")),
                ("TextNormal", c(pal.text)), ("TextHighlighted", c(hot_text)), ("TextDisabled", c(disabled)),
                ("BottomLineColor", c(pal.border)),
            ]),
            ("MENUBAR", [
                ("GradientLight", c(pal.bar_light)), ("GradientDark", c(pal.bar_dark)),
                ("GradientVertLight", c(pal.bar_light)), ("GradientVertDark", c(pal.bar_dark)),
                ("TextNormal", c(pal.bar_text)), ("TextHighlighted", c(pal.text if pal.bar_text != pal.text else pal.bar_text)),
                ("TextDisabled", c(bar_text_disabled)), ("BUTTON", R("MB_BTN")),
            ]),
            ("POPUPBAR", [("BORDER", R("POPMENU_BRD")), ("ROUND_BORDER", "FALSE"),
                          ("RESIZEBAR", [("BACK", R("POPMENU_RSB")), ("ICON_HV", I("POPMENU_RSB_ICON_HV")),
                                         ("ICON_HVT", I("POPMENU_RSB_ICON_HVT")), ("ICON_V", I("POPMENU_RSB_ICON_V"))])]),
            ("STATUSBAR", [("BACK", R("SB_BACK")), ("BACK_EXT", R("SB_BACK_EXT")), ("PANEBORDER", I("SB_PANEBRD")),
                           ("SIZEBOX", I("SB_SIZEBOX")), ("TextNormal", c(pal.bar_text)),
                           ("TextDisabled", c(bar_text_disabled)), ("TextExtendedDisabled", c(bar_text_disabled))]),
            ("CAPTIONBAR", [("GradientLight", c(lighter(pal.panel_light, 0.4))), ("GradientDark", c(pal.panel_dark)),
                            ("TextNormal", c(pal.text)), ("TextMessage", c(pal.text))]),
            ("SCROLLBAR", [(direction, [(part + "_" + index, R("SB_%s_%s_%s" % (letter, part, index)))
                                        for part in ("BACK", "ITEM", "THUMB_BACK", "THUMB_ICON") for index in ("1", "2")])
                           for direction, letter in (("HORZ", "H"), ("VERT", "V"))]),
        ]),
        ("EDIT", [("BorderNormal", c(pal.border)), ("BorderHighlighted", c(pal.hot_border)),
                  ("BorderDisabled", c(mix(pal.border, pal.panel_light, 0.5))),
                  ("Selection", c(mix(pal.hot, pal.press, 0.3)))]),
        ("COMBO", [("BorderNormal", c(pal.border)), ("BorderHighlighted", c(pal.hot_border)),
                   ("BorderDisabled", c(mix(pal.border, pal.panel_light, 0.5))), ("BorderPressed", c(pal.press_border)),
                   ("Selection", c(mix(pal.hot, pal.press, 0.3))),
                   ("BUTTON", [("GradientStartNormal", c(lighter(pal.panel_light, 0.5))),
                               ("GradientFinishNormal", c(pal.panel_dark)), ("BtnBorderNormal", c(pal.border)),
                               ("IMAGE", R("COMBOBOX_BTN"))])]),
        ("TASK", [("GradientDark", c(pal.bar_dark)), ("GradientLight", c(pal.bar_light)),
                  ("GROUP", [
                      ("NORMAL", [("CAPTION", [("DarkNormal", c(pal.panel_dark)), ("LightNormal", c(lighter(pal.panel_light, 0.5))),
                                               ("DarkHighlighted", c(pal.hot)), ("LightHighlighted", c(lighter(pal.hot, 0.6))),
                                               ("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text))]),
                                  ("AREA", [("DarkNormal", c(pal.panel_light)), ("LightNormal", c(lighter(pal.panel_light, 0.6)))])]),
                      ("SPECIAL", [("CAPTION", [("DarkNormal", c(pal.border)), ("LightNormal", c(pal.panel_dark)),
                                                ("DarkHighlighted", c(pal.press)), ("LightHighlighted", c(pal.hot)),
                                                ("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text))]),
                                   ("AREA", [("DarkNormal", c(pal.panel_dark)), ("LightNormal", c(pal.panel_light))])]),
                      ("BORDER", c(pal.border))]),
                  ("SCROLL_BUTTON", R("TASKPANE_SCROLL_BTN"))]),
        ("TABS", [
            ("TextColorActive", c(pal.text)), ("TextColorInactive", c(pal.text)), ("TextColorHighlighted", c(pal.text)),
            ("3D", [("BUTTON", R("TAB_3D")), ("Face", c(lighter(pal.panel_light, 0.5))), ("Black", c(darker(pal.border, 0.5))),
                    ("Dark", c(pal.border)), ("DarkShadow", c(darker(pal.border, 0.3))), ("Light", c(pal.panel_light)),
                    ("Highlight", c(WHITE)), ("TextActive", c(pal.text)), ("TextInactive", c(pal.text)),
                    ("TextHighlighted", c(pal.text))]),
            ("FLAT", [("BUTTON", R("TAB_FLAT")), ("Face", c(lighter(pal.panel_light, 0.5))), ("Black", c(darker(pal.border, 0.5))),
                      ("Dark", c(pal.border)), ("DarkShadow", c(darker(pal.border, 0.3))), ("Light", c(pal.panel_light)),
                      ("Highlight", c(WHITE)),
                      ("BorderInnerNormal", c(WHITE)), ("BorderInnerActive", c(WHITE)),
                      ("BorderOuterNormal", c(pal.border)), ("BorderOuterActive", c(pal.border)),
                      ("TextActive", c(pal.text)), ("TextInactive", c(pal.text)), ("TextHighlighted", c(pal.text))]),
            ("DOT", [("ELLIPSE", R("TAB_DOT_E")), ("RECTANGLE", R("TAB_DOT_R"))]),
        ]),
        ("HEADER", header),
        ("RIBBON", ribbon(pal, w, new_look)),
        ("PLANNER", [("WorkColor", c(pal.planner)), ("NcAreaColor", c(pal.panel_light)), ("NcLineColor", c(pal.border)),
                     ("NcTextColor", c(pal.text)),
                     ("TODAY", [("Caption1Start", c(lighter(pal.hot, 0.4))), ("Caption1Finish", c(lighter(pal.hot, 0.6))),
                                ("Caption2Start", c(pal.press)), ("Caption2Finish", c(pal.hot)),
                                ("BorderColor", c(pal.press_border))])]),
        ("GRID", [("HEADER", [("NormalStart", c(lighter(pal.panel_light, 0.6))), ("NormalFinish", c(pal.panel_dark)),
                              ("NormalBorder", c(pal.border)), ("PressedStart", c(pal.press)),
                              ("PressedFinish", c(lighter(pal.press, 0.4))), ("PressedBorder", c(pal.press_border)),
                              ("Separator", c(pal.border))]),
                  ("LeftOffset", c(pal.panel_light)), ("GroupLine", c(pal.border)), ("GroupSubLine", c(pal.panel_dark)),
                  ("COLORS", [("COLOR_BACKGROUND", c(WHITE)), ("COLOR_TEXT", c(pal.text)), ("COLOR_HEADER", c(pal.panel_dark)),
                              ("EVEN_COLORS", [("COLOR_FILL", c(WHITE)), ("COLOR_TEXT", c(pal.text))]),
                              ("ODD_COLORS", [("COLOR_FILL", c(lighter(pal.panel_light, 0.5))), ("COLOR_TEXT", c(pal.text))]),
                              ("GROUP_COLORS", [("COLOR_FILL", c(pal.panel_dark)), ("COLOR_FILLGRADIENT", c(pal.panel_light)),
                                                ("COLOR_TEXT", c(pal.text))]),
                              ("GROUP_SEL_COLORS", [("COLOR_FILL", c(pal.hot)), ("COLOR_FILLGRADIENT", c(lighter(pal.hot, 0.6))),
                                                    ("COLOR_TEXT", c(pal.text))]),
                              ("SEL_COLORS", [("COLOR_FILL", c(lighter(pal.hot, 0.5))), ("COLOR_TEXT", c(pal.text))]),
                              ("HEADER_COLORS", [("COLOR_FILL", c(lighter(pal.panel_light, 0.5))),
                                                 ("COLOR_FILLGRADIENT", c(pal.panel_dark)), ("COLOR_TEXT", c(pal.text)),
                                                 ("COLOR_BORDER", c(pal.border))]),
                              ("HEADER_SEL_COLORS", [("COLOR_FILL", c(pal.hot)), ("COLOR_FILLGRADIENT", c(lighter(pal.hot, 0.6))),
                                                     ("COLOR_TEXT", c(pal.text)), ("COLOR_BORDER", c(pal.hot_border))]),
                              ("OFFSET_COLORS", [("COLOR_FILL", c(pal.panel_light)), ("COLOR_BORDER", c(pal.border))]),
                              ("COLOR_H_LINE", c(pal.panel_dark)), ("COLOR_V_LINE", c(pal.panel_dark)),
                              ("COLOR_PREVIEW_TEXT", c(mix(pal.text, WHITE, 0.3)))])]),
        ("OUTLOOK", [("CAPTION", [("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text))]),
                     ("PAGEBUTTON", [("BACK", R("OUTLOOK_BTN_PAGE")), ("TextNormal", c(pal.text)),
                                     ("TextHighlighted", c(pal.text)), ("TextPressed", c(pal.text))]),
                     ("SPLITTER", [("BACK", R("OUTLOOK_SPLITTER"))]), ("BAR", [("BACK", R("OUTLOOK_BAR_BACK"))])]),
        ("POPUP", [("GradientFillLight", c(lighter(pal.panel_light, 0.6))), ("GradientFillDark", c(pal.panel_dark))]),
        ("SLIDER", [("THUMB_" + k, R("SLIDER_THUMB_" + k)) for k in ("B", "H", "T", "R", "V", "L")]),
        ("CALCULATOR", [("BUTTON", R("CALC_BTN")), ("TextNumber", c(pal.text)), ("TextExtended", c(pal.text)),
                        ("TextUser", c(pal.text))]),
    ]
    return render([("STYLE", tree)])


def ribbon(pal, w, new_look):
    R, I = w.renderer, w.images
    # The seven context colours share one set of geometry, written once from the red images.
    ctx_parts = ["CAT_BACK", "CAT_TAB", "CAT_CAPTION", "BTN_DEF"]
    tab = [("BUTTON", R("RB_CTX_R_CAT_TAB")), ("TextNormal", c(pal.bar_text)),
           ("TextHighlighted", c(pal.bar_text)), ("TextActive", c(pal.text))]
    ctx = [("BACK", R("RB_CTX_R_CAT_BACK")), ("TAB", tab),
           ("CAPTION", [("BACK", R("RB_CTX_R_CAT_CAPTION")), ("TextNormal", c(pal.text))]),
           ("BUTTON_DEFAULT", R("RB_CTX_R_BTN_DEF"))]
    if new_look:
        tab.append(("GLOW", R("RB_CTX_R_CAT_TAB_GLOW")))
        ctx += [("SEPARATOR", R("RB_CTX_R_CAT_SEPARATOR")), ("PANEL", R("RB_CTX_R_CAT_PANEL"))]
        ctx_parts += ["CAT_TAB_GLOW", "CAT_SEPARATOR", "CAT_PANEL"]
    for letter in "ROYGBIV":
        for part in ctx_parts:
            w.used.add("RB_CTX_%s_%s" % (letter, part))
    buttons = [("BUTTON_GROUP_" + k, R("RB_BTN_GRP_" + k)) for k in ("F", "M", "L", "S")]
    buttons += [("BUTTON_GROUPMENU_%s_%s" % (p, k), R("RB_BTN_GRPMENU_%s_%s" % (p, k))) for p in "FML" for k in "CM"]
    buttons += [("BUTTON_NORMAL_S", R("RB_BTN_NORMAL_S")), ("BUTTON_NORMAL_B", R("RB_BTN_NORMAL_B")),
                ("BUTTON_DEFAULT", R("RB_BTN_DEF")), ("BUTTON_DEFAULT_ICON", R("RB_BTN_DEF_ICON")),
                ("BUTTON_DEFAULT_IMAGE", I("RB_BTN_DEF_IMAGE")), ("BUTTON_DEFAULT_QAT", R("RB_BTN_DEF_QAT"))]
    buttons += [("BUTTON_MENU_%s_%s" % (d, k), R("RB_BTN_MENU_%s_%s" % (d, k))) for d in "HV" for k in "CM"]
    buttons += [("BUTTON_CHECK", R("RB_BTN_CHECK")), ("BUTTON_RADIO", R("RB_BTN_RADIO")),
                ("BUTTON_PUSH", R("RB_BTN_PUSH")), ("BUTTON_GROUP", R("RB_BTN_GRP")),
                ("BUTTON_PNL_T", R("RB_BTN_PALETTE_T")), ("BUTTON_PNL_M", R("RB_BTN_PALETTE_M")),
                ("BUTTON_PNL_B", R("RB_BTN_PALETTE_B"))]
    if new_look:
        buttons += [("BUTTON_MINIMIZE_ICON", I("RB_BTN_MINIMIZE_ICON")),
                    ("BUTTON_GROUP_SEPARATOR", R("RB_BTN_GRP_SEPARATOR"))]
    else:
        buttons += [("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text)), ("TextDisabled", c(pal.text_disabled))]
    category = [("BACK", R("RB_CAT_BACK")),
                ("TAB", [("BUTTON", R("RB_CAT_TAB")), ("TextNormal", c(pal.bar_text)),
                         ("TextHighlighted", c(pal.bar_text)), ("TextActive", c(pal.text)),
                         ("TextDisabled", c(pal.bar_text_disabled))]),
                ("TAB_SEPARATOR", R("RB_CAT_TAB_SEP"))]
    if new_look:
        category.append(("TAB_FRAME", R("RB_CAT_TAB_FRAME")))
    category += [("BUTTON_PAGE_L", R("RB_BTN_PAGE_L")), ("BUTTON_PAGE_R", R("RB_BTN_PAGE_R"))]
    panel_back = [("FULL", R("RB_PNL_BACK"))] if new_look else [("TOP", R("RB_PNL_BACK_T")),
                                                                 ("BOTTOM", R("RB_PNL_BACK_B"))]
    tree = [
        ("CATEGORY", category),
        ("PANEL", [("BACK", panel_back),
                   ("CAPTION", [("LAUNCH_BTN", R("RB_BTN_LAUNCH")), ("LAUNCH_ICON", I("RB_BTN_LAUNCH_ICON")),
                                ("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text))]),
                   ("SEPARATOR", I("RB_PNL_SEPARATOR")), ("QAT", R("RB_PNL_QAT")),
                   ("BUTTONS", buttons),
                   ("EDIT", [("Normal", c(lighter(pal.panel_light, 0.6))), ("Highlighted", c(WHITE)),
                             ("Disabled", c(pal.panel_light)), ("Pressed", c(WHITE)),
                             ("BorderNormal", c(pal.border)), ("BorderHighlighted", c(pal.hot_border)),
                             ("BorderDisabled", c(mix(pal.border, pal.panel_light, 0.5))),
                             ("BorderPressed", c(pal.press_border)), ("Selection", c(mix(pal.hot, pal.press, 0.3))),
                             ("BUTTON", [("GradientStartNormal", c(lighter(pal.panel_light, 0.5))),
                                         ("GradientFinishNormal", c(pal.panel_dark)), ("BtnBorderNormal", c(pal.border)),
                                         ("IMAGE", R("COMBOBOX_BTN"))])]),
                   ("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text))]),
        ("CONTEXT", [("CATEGORY", ctx),
                     ("PANEL", [("BACK", [("TOP", R("RB_CTX_PNL_BACK_T")), ("BOTTOM", R("RB_CTX_PNL_BACK_B"))]),
                                ("CAPTION", [("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text))]),
                                ("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text))]),
                     ("SEPARATOR", R("RB_CTX_SEPARATOR"))]),
        ("MAIN_BUTTON", R("RB_BTN_MAIN")),
        ("MAIN", [("Bkgnd", c(pal.bar_dark)), ("BACK", R("RB_PNL_MAIN")), ("BORDER", R("RB_PNL_MAIN_BRD")),
                  ("BUTTON", R("RB_BTN_PNL_MAIN"))]),
    ] + (backstage(pal, w) if new_look else []) + [
        ("CAPTION", [("QA", R("RB_CAPTION_QA")), ("QA_GLASS", R("RB_CAPTION_QA_GLASS"))]),
        ("STATUS", [("PANE_BUTTON", R("RB_BTN_STATUS_PANE")),
                    ("SLIDER", [("THUMB", R("RB_SLIDER_THUMB"))] +
                     [("THUMB_" + k, R("RB_SLIDER_THUMB_" + k)) for k in ("H", "T", "R", "V", "L")] +
                     [("PLUS", R("RB_SLIDER_BTN_PLUS")), ("MINUS", R("RB_SLIDER_BTN_MINUS"))]),
                    ("PROGRESS", [("BACK", R("RB_PROGRESS_BACK")), ("NORMAL", R("RB_PROGRESS_NORMAL")),
                                  ("NORMAL_EXT", R("RB_PROGRESS_NORMAL_EXT")), ("INFINITY", R("RB_PROGRESS_INFINITY"))])]),
        ("BORDERS", [("QAT", R("RB_BRD_QAT")), ("FLOATY", R("RB_BRD_FLOATY")), ("PANEL", R("RB_BRD_PNL"))]),
        ("KEYTIP", [("BACK", R("RB_KEYTIP_BACK")), ("TextNormal", c(darker(pal.text, 0.3))),
                    ("TextDisabled", c(pal.text_disabled))]),
        ("HYPERLINK", [("Inactive", c(mix(pal.text, WHITE, 0.1))), ("Active", c(pal.press_border)),
                       ("StatusbarInactive", c(pal.bar_text)), ("StatusbarActive", c(pal.press))]),
    ]
    return tree


def backstage(pal, w):
    R, I = w.renderer, w.images
    return [("BACKSTAGE", [
        ("PANEL_BACK", R("RB_BS_PNL_BACK")), ("BUTTON_NORMAL", R("RB_BS_BTN_NORMAL")),
        ("BUTTON_VIEW", R("RB_BS_BTN_VIEW")), ("BUTTON_VIEW_ICON", I("RB_BS_BTN_VIEW_ICON")),
        ("BUTTON_LIST_ICON", I("RB_BS_BTN_LIST_ICON")), ("SEPARATOR_HORZ", I("RB_BS_SEP_H")),
        ("SEPARATOR_VERT", I("RB_BS_SEP_V")), ("BUTTON_PUSH", R("RB_BS_BTN_PUSH")),
        ("TextNormal", c(pal.backstage_text)), ("TextHighlighted", c(pal.backstage_text)),
        ("TextActive", c(pal.backstage_text)), ("TextDisabled", c(mix(pal.backstage_text, pal.accent, 0.5))),
    ])]


def carbon(pal, writer):
    """The Carbon document: read over the black Office 2007 scheme, so it names only what differs."""
    w = writer
    R, I = w.renderer, w.images
    for name in ("RESTORE", "MAXIMIZE", "MINIMIZE", "HELP", "CLOSE"):
        w.used.add("SYS_BTN_" + name)
    w.used.update(("SYS_BTN_BACK_H", "SYS_BTN_BACK_C_H"))
    title = pal.bar_text
    icon = _numbers(w.entries["SYS_BTN_CLOSE"].cell)
    tree = [
        ("VERSION", [("NUMBER", "2007"), ("TYPE", "20"), ("ID_PREFIX", "CARBON_")]),
        ("DESCRIPTION", [("NAME", "Carbon"), ("ALPHA", "straight")]),
        ("GLOBALS", [
            ("BarText", c(pal.bar_text)), ("BarFace", c(pal.bar_dark)), ("ActiveCaption", c(pal.caption_dark)),
            ("CaptionText", c(title)), ("InactiveCaption", c(pal.caption_inactive_dark)),
            ("InactiveCaptionText", c(pal.bar_text_disabled)),
            ("BarShadow", c(pal.border)), ("BarDkShadow", c(darker(pal.border, 0.4))),
            ("BarLight", c(pal.panel_light)), ("FloatToolBarBorder", c(pal.border)),
            ("HighlightGradientDark", c(pal.hot)), ("HighlightGradientLight", c(lighter(pal.hot, 0.4))),
            ("HighlightDnGradientDark", c(pal.press)), ("HighlightDnGradientLight", c(lighter(pal.press, 0.3))),
            ("HighlightCheckedGradientDark", c(mix(pal.hot, pal.press, 0.5))),
            ("HighlightCheckedGradientLight", c(lighter(pal.press, 0.5))),
            ("PressedButtonBorder", c(pal.press_border)),
            ("Highlight", c(lighter(pal.hot, 0.4))), ("HighlightText", c(BLACK_TEXT)),
            ("LinkText", c(lighter(pal.hot, 0.3))), ("LinkHotText", c(lighter(pal.hot, 0.6))),
            ("ActionText", c(lighter(pal.hot, 0.45))),
            ("MenuShadowColor", c(darker(pal.bar_dark, 0.5))),
            ("DlgBackColor", c(pal.panel_dark)), ("DlgButtonsAreaColor", c(pal.bar_dark)),
            ("TOOLTIP", [("DRAW_SEPARATOR", "FALSE"), ("ROUNDED_CORNERS", "TRUE"),
                         ("COLOR_FILL", c(pal.panel_light)), ("COLOR_FILLGRADIENT", c(pal.panel_dark)),
                         ("COLOR_TEXT", c(pal.text)), ("COLOR_BORDER", c(pal.border))]),
        ]),
        ("MAINWND", [
            ("CAPTION", [("ActiveText", c(mix(title, pal.caption_dark, 0.3))),
                         ("InactiveText", c(mix(title, pal.caption_dark, 0.55))),
                         ("ActiveTitleText", c(title)), ("InactiveTitleText", c(mix(title, pal.caption_dark, 0.45))),
                         ("TextCenter", "TRUE"), ("BORDER", R("MAINBRD_CAPTION")),
                         ("BUTTONS", [("NORMAL", R("SYS_BTN_BACK") + [("IconSize", icon)]),
                                      ("CLOSE", R("SYS_BTN_BACK_C") + [("IconSize", icon)])])]),
            ("BORDER", R("MAINBRD")), ("BORDER_L", R("MAINBRD_L")), ("BORDER_R", R("MAINBRD_R")),
            ("BORDER_TB", R("MAINBRD_TB")), ("BORDER_MDICHILD", R("MDICHILDBRD")),
            ("MainClientArea", c(darker(pal.bar_dark, 0.3))),
        ]),
        ("MINIWND", [("CAPTION", [("BORDER", R("MINIBRD_CAPTION")), ("BUTTONS", R("MINI_SYS_BTN"))]),
                     ("BORDER", R("MINIBRD")), ("BORDER_TB", R("MINIBRD_TB"))]),
        ("MENU", [("Light", c(pal.menu)), ("GutterLight", c(pal.panel_light)), ("GutterDark", c(pal.panel_dark)),
                  ("Rarely", c(pal.panel_dark)), ("Border", c(pal.border)), ("Separator1", c(darker(pal.border, 0.2))),
                  ("Separator2", c(pal.panel_light)), ("ItemBorder", c(pal.hot_border)),
                  ("GroupBackground", c(pal.panel_dark)), ("GroupText", c(pal.text)),
                  ("ItemBack", R("MENU_ITEM_BACK")), ("ItemCheck", I("MENU_ITEM_MARKER_C")),
                  ("ItemRadio", I("MENU_ITEM_MARKER_R")),
                  ("TextNormal", c(pal.text)), ("TextHighlighted", c(BLACK_TEXT)), ("TextDisabled", c(pal.text_disabled)),
                  # The library draws the black glyphs on light fills (highlights) and picks the white
                  # ones for dark fills, so the variants keep their lightness order on the dark theme.
                  ("COLORS", [("Black", c(darker(pal.border, 0.3))), ("Black2", c(darker(pal.border, 0.3))),
                              ("Gray", c(pal.text_disabled)), ("LtGray", c(mix(pal.text, pal.text_disabled, 0.5))),
                              ("White", c(WHITE)), ("DkGray", c(lighter(pal.bar_dark, 0.2)))])]),
        ("BARS", [
            ("DEFAULT", [("Bkgnd", c(pal.bar_dark)), ("GradientLight", c(pal.bar_light)), ("GradientDark", c(pal.bar_dark))]),
            ("TOOLBAR", [("GradientLight", c(pal.panel_light)), ("GradientDark", c(pal.panel_dark)),
                         ("GradientVertLight", c(pal.panel_light)), ("GradientVertDark", c(pal.panel_dark)),
                         ("CustomizeButtonGradientLight", c(pal.panel_light)),
                         ("CustomizeButtonGradientDark", c(pal.border)),
                         ("GRIPPER", I("GRIPPER")), ("TEAR", I("TEAR")), ("BUTTON", R("TB_BTN")),
                         ("TextNormal", c(pal.text)), ("TextHighlighted", c(BLACK_TEXT)), ("TextDisabled", c(pal.text_disabled)),
                         ("BottomLineColor", c(pal.border)), ("SeparatorDark", c(darker(pal.border, 0.2))),
                         ("SeparatorLight", c(pal.panel_light))]),
            ("MENUBAR", [("GradientLight", c(pal.bar_light)), ("GradientDark", c(pal.bar_dark)),
                         ("TextNormal", c(pal.bar_text)), ("TextHighlighted", c(WHITE)),
                         ("TextDisabled", c(pal.bar_text_disabled)), ("BUTTON", R("MB_BTN"))]),
            ("POPUPBAR", [("BORDER", R("POPMENU_BRD"))]),
            ("STATUSBAR", [("BACK", R("SB_BACK")), ("BACK_EXT", R("SB_BACK_EXT")), ("PANEBORDER", I("SB_PANEBRD")),
                           ("SIZEBOX", I("SB_SIZEBOX")), ("TextNormal", c(pal.bar_text)),
                           ("TextDisabled", c(pal.bar_text_disabled)), ("TextExtendedDisabled", c(pal.bar_text_disabled))]),
            ("CAPTIONBAR", [("GradientLight", c(pal.panel_light)), ("GradientDark", c(pal.panel_dark)),
                            ("TextNormal", c(pal.text)), ("TextMessage", c(pal.text))]),
        ]),
        ("TABS", [("TextColorActive", c(BLACK_TEXT)), ("TextColorInactive", c(pal.text))] +
         [(kind, [("Face", c(pal.panel_light)), ("Black", c(BLACK_TEXT)), ("Dark", c(pal.border)),
                  ("DarkShadow", c(darker(pal.border, 0.4))), ("Light", c(pal.panel_light)),
                  ("Highlight", c(lighter(pal.panel_light, 0.2))), ("TextActive", c(WHITE)),
                  ("TextInactive", c(pal.text))]) for kind in ("3D", "FLAT")]),
        ("RIBBON", [("PANEL", [("BUTTONS", [("BUTTON_PUSH", R("RB_BTN_PUSH")), ("BUTTON_GROUP", R("RB_BTN_GRP"))])])]),
        ("OUTLOOK", [("CAPTION", [("TextNormal", c(pal.text))]),
                     ("PAGEBUTTON", [("TextNormal", c(pal.text)), ("TextHighlighted", c(WHITE)),
                                     ("TextPressed", c(WHITE))])]),
        ("POPUP", [("GradientFillLight", c(pal.panel_light)), ("GradientFillDark", c(pal.panel_dark))]),
    ]
    return render([("STYLE", tree)])


BLACK_TEXT = (0.0, 0.0, 0.0, 1.0)


def scenic(pal, writer):
    """The Scenic document: the Windows 7 ribbon look."""
    w = writer
    R, I = w.renderer, w.images
    for letter in "ROYGBIV":
        for part in ("CAT_BACK", "CAT_TAB", "CAT_CAPTION"):
            w.used.add("RB_CTX_%s_%s" % (letter, part))
    edit = [("Normal", c(WHITE)), ("Disabled", c(pal.panel_light)), ("Highlighted", c(WHITE)), ("Pressed", c(WHITE)),
            ("BorderNormal", c(pal.border)), ("BorderDisabled", c(mix(pal.border, pal.panel_light, 0.5))),
            ("BorderHighlighted", c(pal.hot_border)), ("BorderPressed", c(pal.press_border)),
            ("Selection", c(pal.press)), ("BUTTON", [("IMAGE", R("COMBOBOX_BTN"))])]
    buttons = [("BUTTON_GROUP_" + k, R("RB_BTN_GRP_" + k)) for k in ("F", "M", "L", "S")]
    buttons += [("BUTTON_GROUPMENU_%s_%s" % (p, k), R("RB_BTN_GRPMENU_%s_%s" % (p, k))) for p in "FML" for k in "CM"]
    buttons += [("BUTTON_NORMAL_S", R("RB_BTN_NORMAL_S")), ("BUTTON_NORMAL_B", R("RB_BTN_NORMAL_B")),
                ("BUTTON_DEFAULT", R("RB_BTN_DEF")), ("BUTTON_DEFAULT_ICON", R("RB_BTN_DEF_ICON")),
                ("BUTTON_DEFAULT_IMAGE", I("RB_BTN_DEF_IMAGE")), ("BUTTON_DEFAULT_QAT", R("RB_BTN_DEF_QAT"))]
    buttons += [("BUTTON_MENU_%s_%s" % (d, k), R("RB_BTN_MENU_%s_%s" % (d, k))) for d in "HV" for k in "CM"]
    buttons += [("BUTTON_CHECK", R("RB_BTN_CHECK")), ("BUTTON_RADIO", R("RB_BTN_RADIO")),
                ("BUTTON_PNL_T", R("RB_BTN_PALETTE_T")), ("BUTTON_PNL_M", R("RB_BTN_PALETTE_M")),
                ("BUTTON_PNL_B", R("RB_BTN_PALETTE_B")),
                ("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text)), ("TextDisabled", c(pal.text_disabled))]
    ribbon_tree = [
        ("CATEGORY", [("BACK", R("RB_CAT_BACK")),
                      ("TAB", [("BUTTON", R("RB_CAT_TAB")), ("TextNormal", c(pal.bar_text)),
                               ("TextHighlighted", c(pal.bar_text)), ("TextDisabled", c(pal.bar_text_disabled))]),
                      ("TAB_SEPARATOR", R("RB_CAT_TAB_SEP")), ("TAB_FRAME", R("RB_CAT_TAB_FRAME")),
                      ("BUTTON_PAGE_L", R("RB_BTN_PAGE_L")), ("BUTTON_PAGE_R", R("RB_BTN_PAGE_R"))]),
        ("PANEL", [("BACK", [("FULL", R("RB_PNL_BACK")), ("SEPARATOR", R("RB_PNL_BACK_SEP"))]),
                   ("CAPTION", [("LAUNCH_BTN", R("RB_BTN_LAUNCH")), ("LAUNCH_ICON", I("RB_BTN_LAUNCH_ICON")),
                                ("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text))]),
                   ("SEPARATOR", I("RB_PNL_SEPARATOR")), ("BUTTONS", buttons), ("EDIT", edit),
                   ("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text))]),
        ("CONTEXT", [("CATEGORY", [("BACK", R("RB_CTX_R_CAT_BACK")),
                                   ("TAB", [("BUTTON", R("RB_CTX_R_CAT_TAB")), ("TextNormal", c(pal.bar_text)),
                                            ("TextHighlighted", c(pal.bar_text))]),
                                   ("CAPTION", [("BACK", R("RB_CTX_R_CAT_CAPTION")), ("TextNormal", c(pal.text))])]),
                     ("SEPARATOR", R("RB_CTX_SEPARATOR"))]),
        ("MAIN_BUTTON", R("RB_BTN_MAIN")),
        ("MAIN", [("BACK", R("RB_PNL_MAIN"))]),
        ("CAPTION", [("QA", R("RB_CAPTION_QA"))]),
        ("STATUS", [("PANE_BUTTON", R("RB_BTN_STATUS_PANE")),
                    ("SLIDER", [("PLUS", R("RB_SLIDER_BTN_PLUS")), ("MINUS", R("RB_SLIDER_BTN_MINUS"))])]),
        ("BORDERS", [("QAT", R("RB_BRD_QAT")), ("FLOATY", R("RB_BRD_FLOATY")), ("PANEL", R("RB_BRD_PANEL"))]),
        ("KEYTIP", [("BACK", R("RB_KEYTIP_BACK")), ("TextNormal", c(darker(pal.text, 0.3))),
                    ("TextDisabled", c(pal.text_disabled))]),
    ]
    tree = [
        ("VERSION", [("NUMBER", "2007"), ("TYPE", "20"), ("ID_PREFIX", "SCENIC_")]),
        ("DESCRIPTION", [("NAME", "Scenic"), ("ALPHA", "straight")]),
        ("GLOBALS", [
            ("BarText", c(pal.text)), ("GrayedText", c(pal.text_disabled)), ("BarFace", c(pal.bar_dark)),
            ("ActiveCaption", c(pal.caption_dark)), ("CaptionText", c(pal.bar_text)),
            ("InactiveCaption", c(pal.caption_inactive_dark)), ("InactiveCaptionText", c(pal.bar_text_disabled)),
            ("BarShadow", c(pal.border)), ("BarDkShadow", c(darker(pal.border, 0.3))),
            ("BarLight", c(pal.panel_light)), ("BarHilite", c(WHITE)), ("FloatToolBarBorder", c(pal.border)),
            ("HighlightNormal", c(pal.hot)), ("HighlightDown", c(pal.press)),
            ("HighlightChecked", c(mix(pal.hot, pal.press, 0.5))), ("PressedButtonBorder", c(pal.press_border)),
            ("Highlight", c(pal.press)), ("HighlightText", c(pal.text)),
            ("MenuShadowColor", c(darker(pal.bar_dark, 0.25))),
            ("TOOLTIP", [("DRAW_SEPARATOR", "FALSE"), ("ROUNDED_CORNERS", "TRUE"),
                         ("COLOR_FILL", c(WHITE)), ("COLOR_FILLGRADIENT", c(pal.panel_dark)),
                         ("COLOR_TEXT", c(pal.text)), ("COLOR_BORDER", c(pal.border))]),
        ]),
        ("MENU", [("Light", c(pal.menu)), ("Rarely", c(pal.panel_dark)), ("Border", c(pal.border)),
                  ("Separator1", c(pal.separator)), ("Separator2", c(WHITE)), ("ItemBorder", c(pal.hot_border)),
                  ("BorderSize", "3"), ("ItemBack", R("MENU_ITEM_BACK")), ("ItemCheck", I("MENU_ITEM_MARKER_C")),
                  ("ItemRadio", I("MENU_ITEM_MARKER_R")), ("Highlighted", R("MENU_BTN")),
                  ("HighlightedDisabled", R("MENU_BTN_DISABLED")),
                  ("TextNormal", c(pal.text)), ("TextHighlighted", c(pal.text)), ("TextDisabled", c(pal.text_disabled)),
                  ("COLORS", [("Black", c(pal.text)), ("Black2", c(pal.text)), ("Gray", c(pal.text_disabled)),
                              ("LtGray", c(pal.panel_dark)), ("White", c(WHITE)), ("DkGray", c(darker(pal.border, 0.3)))])]),
        ("BARS", [("DEFAULT", [("Bkgnd", c(pal.bar_dark)), ("GradientLight", c(pal.bar_light)),
                               ("GradientDark", c(pal.bar_dark))]),
                  ("POPUPBAR", [("BORDER", R("POPMENU_BRD")),
                                ("RESIZEBAR", [("BACK", R("POPMENU_RSB")), ("ICON_HV", I("POPMENU_RSB_ICON_HV")),
                                               ("ICON_HVT", I("POPMENU_RSB_ICON_HVT")),
                                               ("ICON_V", I("POPMENU_RSB_ICON_V"))])])]),
        ("RIBBON", ribbon_tree),
    ]
    return render([("STYLE", tree)])
