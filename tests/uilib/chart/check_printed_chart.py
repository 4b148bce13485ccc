#!/usr/bin/env python3
"""Reads the page ChartPrintTest printed: the PDF in $DAPPLIN_PRINT_OUT, turned into a colour image by
pdftoppm, must be one page with the tallest bar's red where the test placed it, dark title text in the
band above the plot, and white paper around the chart (places in page fractions, as in the test)."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../..', 'support'))
from printed_pages import printed_documents, render_pages, wait_for_the_queue  # noqa: E402

DPI = 50


def main():
    wait_for_the_queue()
    pdfs = printed_documents('DapplinChartPrint')
    if len(pdfs) != 1:
        sys.exit(f'expected one printed chart, found {pdfs}')
    info = subprocess.run(['pdfinfo', pdfs[0]], capture_output=True, text=True, check=True).stdout
    if 'Pages:           1' not in info:
        sys.exit(f'expected one page:\n{info}')
    width, height, pixels = render_pages(pdfs[0], DPI, colour=True)[0]

    def rgb(fx, fy):
        at = 3 * (int(fy * height) * width + int(fx * width))
        return tuple(pixels[at:at + 3])

    def dark_pixels(left, top, right, bottom):
        return sum(1 for y in range(int(top * height), int(bottom * height))
                   for x in range(int(left * width), int(right * width)) if sum(rgb(x / width, y / height)) < 3 * 110)

    failures = []
    red, green, blue = rgb(0.5, 0.45)
    if not (red > 200 and green < 60 and blue < 60):
        failures.append(f'the tallest bar at (0.5, 0.45) is {(red, green, blue)}, expected red')
    for name, fx, fy in [('above the chart', 0.5, 0.2), ('left of it', 0.2, 0.4), ('below it', 0.5, 0.6),
                         ('lower right', 0.9, 0.9)]:
        if min(rgb(fx, fy)) < 215:
            failures.append(f'{name} at ({fx}, {fy}) is {rgb(fx, fy)}, expected white paper')
    title = dark_pixels(0.3, 0.25, 0.7, 0.31)
    if title < 10:
        failures.append(f'the title band holds {title} dark pixels, expected text')
    if failures:
        sys.exit('\n'.join(failures))
    print(f'printed chart page {width}x{height} px at {DPI} dpi: bar red, title dark, paper white')


main()
