#!/usr/bin/env python3
"""The style generator's output: the same bytes on every run; documents whose image elements fit
the images; images whose rows differ and whose rounded corners are transparent."""

import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "..", "..", "tools", "stylegen", "stylegen.py")
sys.path.insert(0, os.path.dirname(GENERATOR))

import manifest  # noqa: E402

# The highest state row (or image index) the drawing code asks of each image, plus one.
ROWS_DRAWN_2007 = {
    "TB_BTN": 5, "MB_BTN": 2, "SB_BACK": 2, "SB_BACK_EXT": 2, "MENU_ITEM_BACK": 2, "MENU_ITEM_MARKER_C": 2,
    "MENU_ITEM_MARKER_R": 2, "MENU_ITEM_PIN": 2, "MENU_ITEM_SHOWALL": 2, "MENU_BTN_SCROLL_T": 2,
    "MENU_BTN_SCROLL_B": 2, "SYS_BTN_BACK": 2, "SYS_BTN_CLOSE": 4, "SYS_BTN_RESTORE_S": 4, "MAINBRD": 2,
    "MDICHILDBRD": 2, "DIALOGBRD": 2, "MAINBRD_CAPTION": 2, "MAINBRD_APPCAPTION": 6, "RB_BTN_NORMAL_S": 4,
    "RB_BTN_NORMAL_B": 4, "RB_BTN_PUSH": 7, "RB_BTN_CHECK": 12, "RB_BTN_RADIO": 8, "COMBOBOX_BTN": 6,
    "TASKPANE_SCROLL_BTN": 2, "CALC_BTN": 5, "TAB_3D": 5, "TAB_FLAT": 3, "TAB_DOT_E": 3, "TAB_DOT_R": 3,
    "OUTLOOK_BTN_PAGE": 4, "RB_BTN_PAGE_L": 3, "RB_BTN_PAGE_R": 3, "RB_CAT_TAB": 5, "RB_BTN_LAUNCH": 3,
    "RB_BTN_LAUNCH_ICON": 4, "RB_BTN_GRP_S": 5, "RB_BTN_GRP_F": 5, "RB_BTN_GRPMENU_M_C": 7,
    "RB_BTN_GRPMENU_L_M": 7, "RB_BTN_MENU_H_C": 6, "RB_BTN_MENU_V_M": 6, "RB_BTN_DEF": 4, "RB_BTN_DEF_QAT": 3,
    "RB_BTN_DEF_IMAGE": 2, "RB_BTN_PALETTE_B": 4, "RB_BTN_STATUS_PANE": 2, "RB_SLIDER_THUMB_V": 4,
    "RB_SLIDER_BTN_PLUS": 4, "SLIDER_THUMB_L": 4, "RB_BTN_MAIN": 3, "RB_BTN_PNL_MAIN": 2, "SB_H_ITEM_1": 4,
    "SB_V_THUMB_BACK_2": 3, "SB_V_THUMB_ICON_1": 3, "SB_H_BACK_2": 2, "RB_CTX_V_CAT_TAB": 5, "RB_CTX_R_BTN_DEF": 4,
}
ROWS_DRAWN_2010 = dict(ROWS_DRAWN_2007, OUTLOOK_BTN_PAGE=5, RB_CAT_TAB=3, RB_CTX_V_CAT_TAB=3, RB_BTN_MAIN=4, RB_PNL_BACK=2, RB_BS_BTN_NORMAL=3,
                       RB_BS_BTN_PUSH=7, RB_BTN_MINIMIZE_ICON=2, RB_CTX_G_CAT_PANEL=2)
ROWS_DRAWN_CARBON = {"MINI_SYS_BTN": 6, "SYS_BTN_BACK_H": 2, "SYS_BTN_BACK_C_H": 2, "MAINBRD_TB": 2,
                     "MINIBRD_TB": 2, "SYS_BTN_HELP": 4, "TB_BTN": 5, "RB_BTN_PUSH": 7, "MENU_ITEM_MARKER_R": 2}
ROWS_DRAWN_SCENIC = {"RB_CAT_TAB": 3, "RB_CTX_B_CAT_TAB": 3, "RB_BTN_MAIN": 4, "RB_PNL_BACK": 2, "RB_BTN_CHECK": 12, "RB_BTN_RADIO": 8,
                     "COMBOBOX_BTN": 4, "RB_BTN_GRPMENU_F_C": 7, "RB_BTN_MENU_V_C": 6, "RB_BTN_DEF_QAT": 3,
                     "RB_SLIDER_BTN_MINUS": 4, "RB_BTN_PALETTE_M": 4, "MENU_ITEM_BACK": 2, "RB_BTN_STATUS_PANE": 2}


def read_png(path):
    """Width, height and RGBA rows of a PNG as the generator writes it (8-bit RGBA, filter 0)."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, 6)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    rows = [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]
    assert all(raw[y * stride] == 0 for y in range(height))
    return width, height, rows


def elements(text, name):
    return re.findall(r"<%s>(.*?)</%s>" % (name, name), text, re.S)


class StyleGeneratorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.first = os.path.join(cls.temp.name, "first")
        cls.second = os.path.join(cls.temp.name, "second")
        for out in (cls.first, cls.second):
            subprocess.run([sys.executable, GENERATOR, out], check=True)
        with open(os.path.join(cls.first, "stylegen.rc")) as f:
            cls.resources = re.findall(r'^"([^"]+)" (PNG|STYLE_XML) (\S+)$', f.read(), re.M)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def image(self, resource):
        return read_png(os.path.join(self.first, "skin_%s.png" % resource))

    def test_two_runs_write_the_same_bytes(self):
        names = sorted(os.listdir(self.first))
        self.assertEqual(names, sorted(os.listdir(self.second)))
        for name in names:
            with open(os.path.join(self.first, name), "rb") as a, open(os.path.join(self.second, name), "rb") as b:
                self.assertEqual(a.read(), b.read(), name)

    def test_fragment_names_every_file_once(self):
        files = [f for _, _, f in self.resources]
        self.assertEqual(len(files), len(set(files)))
        self.assertEqual(sorted(files), sorted(n for n in os.listdir(self.first) if n != "stylegen.rc"))
        documents = sorted(n for n, kind, _ in self.resources if kind == "STYLE_XML")
        self.assertEqual(documents, sorted(
            ["BLUE_IDX_RUZ_OFFICE2007_STYLE", "BLACK_IDX_RUZ_OFFICE2007_STYLE", "AQUA_IDX_RUZ_OFFICE2007_STYLE",
             "SILVER_IDX_RUZ_OFFICE2007_STYLE", "BLUE_IDX_RUZ_OFFICE2010_STYLE", "SILVER_IDX_RUZ_OFFICE2010_STYLE",
             "BLACK_IDX_RUZ_OFFICE2010_STYLE", "CARBON_IDX_RUZ_STYLE", "SCENIC_IDX_RUZ_STYLE"]))

    def test_documents_are_balanced_and_their_sizes_divide_their_images(self):
        images = {n for n, kind, _ in self.resources if kind == "PNG"}
        for name, kind, path in self.resources:
            if kind != "STYLE_XML":
                continue
            with open(os.path.join(self.first, path)) as f:
                text = f.read()
            opened = re.findall(r"<([A-Za-z0-9_]+)>", text)
            closed = re.findall(r"</([A-Za-z0-9_]+)>", text)
            self.assertEqual(sorted(opened), sorted(closed), name)
            prefix = elements(text, "ID_PREFIX")[0]
            self.assertTrue(any(i.startswith(prefix) for i in images), name)
            self.assertIn("<ALPHA>straight</ALPHA>", text)
            for size in elements(text, "SIZE"):
                cx, cy = (int(v) for v in size.split(","))
                self.assertTrue(any(self._fits(prefix + i[len(prefix):], cx, cy) for i in images
                                    if i.startswith(prefix)), "%s: no image of cells %d x %d" % (name, cx, cy))

    def _fits(self, resource, cx, cy):
        width, height, _ = self.image(resource)
        return (width == cx and height % cy == 0) or (height == cy and width % cx == 0)

    def test_images_hold_every_row_the_drawing_uses(self):
        sets = [(prefix, manifest.office2007(), ROWS_DRAWN_2007) for prefix in ("2007_1_", "2007_2_", "2007_3_", "2007_4_")]
        sets += [(prefix, manifest.office2010(), ROWS_DRAWN_2010) for prefix in ("2010_1_", "2010_2_", "2010_3_")]
        sets += [("CARBON_", manifest.carbon(), ROWS_DRAWN_CARBON), ("SCENIC_", manifest.scenic(), ROWS_DRAWN_SCENIC)]
        for prefix, entries, needed in sets:
            kinds = {e.base: (e.cell, e.kind) for e in entries}
            for base, rows in needed.items():
                width, height, _ = self.image(prefix + base)
                (cx, cy), kind = kinds[base]
                # Renderers stack their states downwards, image lists lay their images side by side.
                along, across, cell, step = (width, height, cx, cy) if kind == "renderer" else (height, width, cy, cx)
                self.assertEqual(along, cell, prefix + base)
                self.assertGreaterEqual(across // step, rows, prefix + base)

    def test_corners_and_sides_fit_inside_every_image_cell(self):
        for name, kind, path in self.resources:
            if kind != "STYLE_XML":
                continue
            with open(os.path.join(self.first, path)) as f:
                text = f.read()
            for element in re.findall(r"<SIZE>([^<]*)</SIZE>\s*<CORNERS>([^<]*)</CORNERS>", text):
                cx, cy = (int(v) for v in element[0].split(","))
                left, top, right, bottom = (int(v) for v in element[1].split(","))
                self.assertLessEqual(left + right, cx, name)
                self.assertLessEqual(top + bottom, cy, name)

    def test_button_rows_differ_and_rounded_corners_are_clear(self):
        cases = [  # resource, cell height, rows that must differ
            ("2007_2_TB_BTN", 22, (0, 1, 2, 3, 4)),
            ("2007_1_MENU_BTN", 20, (0,)),
            ("2007_1_TAB_3D", 20, (0, 1, 2, 3, 4)),
            ("2007_3_RB_BTN_PUSH", 22, (0, 1, 2, 5, 6)),
            ("2007_4_RB_BTN_GRP_S", 22, (0, 1, 2, 3)),
        ]
        for resource, cy, rows in cases:
            width, height, pixels = self.image(resource)
            cells = [b"".join(pixels[r * cy:(r + 1) * cy]) for r in rows]
            self.assertEqual(len(set(cells)), len(cells), resource)
            for r in rows:
                top_left = pixels[r * cy][3]
                centre = pixels[r * cy + cy // 2][4 * (width // 2) + 3]
                self.assertEqual(top_left, 0, resource)
                self.assertEqual(centre, 255, resource)

    def test_grouped_buttons_join_without_a_gap(self):
        # The first button's right edge and the middle one's left edge are both opaque, and only
        # the first one's outer corner is clear.
        _, _, first = self.image("2007_2_RB_BTN_GRP_F")
        width, _, middle = self.image("2007_2_RB_BTN_GRP_M")
        self.assertEqual(first[0][3], 0)
        self.assertEqual(first[0][4 * (width - 1) + 3], 255)
        self.assertEqual(middle[0][3], 255)

    def test_accent_core_keeps_the_exact_colour_the_theme_recolours(self):
        # The 2010 and Scenic application buttons: every state row holds pixels of exactly
        # RGB(0, 0, 192), which the theme maps to the user's accent colour.
        for resource in ("2010_2_RB_BTN_MAIN", "SCENIC_RB_BTN_MAIN"):
            width, height, pixels = self.image(resource)
            cy = height // 4
            for row in range(4):
                centre = pixels[row * cy + cy - 3]
                x = 4 * (width // 2)
                self.assertEqual(tuple(centre[x:x + 4]), (0, 0, 192, 255), resource)

    def test_context_colours_differ_only_in_hue(self):
        red = self.image("2007_2_RB_CTX_R_CAT_CAPTION")
        green = self.image("2007_2_RB_CTX_G_CAT_CAPTION")
        self.assertEqual(red[:2], green[:2])
        x = 4 * (red[0] // 2)
        y = red[1] // 2
        r1, g1, b1 = red[2][y][x:x + 3]
        r2, g2, b2 = green[2][y][x:x + 3]
        self.assertGreater(r1, g1)
        self.assertGreater(g2, r2)


if __name__ == "__main__":
    unittest.main()
