"""The palettes of the schemes: a dozen base colours each (see Palette for their roles)."""

from palette import Palette

_HIGHLIGHT = {"hot": (255, 214, 112), "press": (251, 150, 70), "progress": (70, 170, 70)}

OFFICE2007 = {
    "BLUE": Palette("Luna (blue)", dict(_HIGHLIGHT, bar_light=(219, 234, 252), bar_dark=(191, 219, 255),
                                        panel_light=(222, 235, 254), panel_dark=(196, 221, 254),
                                        border=(141, 178, 227), text=(21, 66, 139), bar_text=(21, 66, 139),
                                        frame=(164, 196, 236), caption_light=(227, 239, 255),
                                        caption_dark=(191, 219, 255), accent=(66, 128, 210))),
    "BLACK": Palette("Obsidian (black)", dict(_HIGHLIGHT, bar_light=(92, 92, 92), bar_dark=(62, 62, 62),
                                              panel_light=(232, 232, 232), panel_dark=(198, 198, 198),
                                              border=(132, 132, 132), text=(20, 20, 20), bar_text=(255, 255, 255),
                                              frame=(78, 78, 78), caption_light=(110, 110, 110),
                                              caption_dark=(58, 58, 58), accent=(60, 60, 60))),
    "AQUA": Palette("Aqua", dict(bar_light=(218, 234, 247), bar_dark=(178, 208, 234),
                                 panel_light=(233, 243, 251), panel_dark=(198, 222, 242),
                                 border=(106, 158, 204), text=(24, 58, 98), bar_text=(24, 58, 98),
                                 frame=(122, 172, 216), caption_light=(206, 229, 247), caption_dark=(146, 194, 234),
                                 hot=(150, 214, 250), press=(58, 150, 222), progress=(40, 150, 220),
                                 accent=(40, 140, 210)), glass=True),
    "SILVER": Palette("Silver", dict(_HIGHLIGHT, bar_light=(236, 238, 243), bar_dark=(208, 212, 221),
                                     panel_light=(243, 244, 247), panel_dark=(216, 219, 227),
                                     border=(164, 171, 184), text=(70, 78, 90), bar_text=(70, 78, 90),
                                     frame=(190, 195, 205), caption_light=(245, 246, 248),
                                     caption_dark=(214, 218, 226), accent=(120, 128, 140))),
}

_HIGHLIGHT_2010 = {"hot": (253, 228, 150), "press": (248, 186, 92), "progress": (60, 170, 60), "accent": (0, 0, 192)}

OFFICE2010 = {
    "BLUE": Palette("Blue", dict(_HIGHLIGHT_2010, bar_light=(223, 236, 247), bar_dark=(200, 218, 238),
                                 panel_light=(246, 249, 253), panel_dark=(220, 232, 246),
                                 border=(160, 186, 216), text=(30, 57, 91), bar_text=(30, 57, 91),
                                 frame=(187, 210, 235), caption_light=(224, 236, 248), caption_dark=(201, 219, 239))),
    "SILVER": Palette("Silver", dict(_HIGHLIGHT_2010, bar_light=(255, 255, 255), bar_dark=(233, 236, 239),
                                     panel_light=(255, 255, 255), panel_dark=(240, 242, 245),
                                     border=(190, 195, 203), text=(59, 59, 59), bar_text=(59, 59, 59),
                                     frame=(220, 224, 230), caption_light=(246, 247, 248),
                                     caption_dark=(226, 229, 233))),
    "BLACK": Palette("Black", dict(_HIGHLIGHT_2010, bar_light=(112, 112, 112), bar_dark=(80, 80, 80),
                                   panel_light=(232, 232, 232), panel_dark=(206, 206, 206),
                                   border=(118, 118, 118), text=(20, 20, 20), bar_text=(255, 255, 255),
                                   frame=(70, 70, 70), caption_light=(96, 96, 96), caption_dark=(58, 58, 58))),
}

CARBON = Palette("Carbon", dict(bar_light=(74, 76, 80), bar_dark=(46, 48, 52), panel_light=(92, 95, 100),
                                panel_dark=(64, 66, 70), border=(28, 29, 31), text=(232, 234, 238),
                                bar_text=(232, 234, 238), frame=(52, 54, 58), caption_light=(84, 87, 92),
                                caption_dark=(40, 42, 46), hot=(112, 156, 212), press=(70, 114, 176),
                                progress=(90, 170, 90), accent=(70, 114, 176)))

SCENIC = Palette("Scenic", dict(bar_light=(245, 248, 252), bar_dark=(221, 230, 241), panel_light=(255, 255, 255),
                                panel_dark=(235, 241, 249), border=(170, 188, 212), text=(28, 40, 60),
                                bar_text=(28, 40, 60), frame=(196, 214, 236), caption_light=(232, 240, 250),
                                caption_dark=(204, 220, 240), hot=(190, 222, 252), press=(128, 180, 236),
                                progress=(60, 170, 70), accent=(0, 0, 192)))
