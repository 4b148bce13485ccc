#!/usr/bin/env python3
"""Reads the pixels of the page PrinterTest printed: the PDF in $DAPPLIN_PRINT_OUT, turned into a grey
image by pdftoppm, must be one page, black inside the rectangle the test drew and white around it."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from printed_pages import printed_documents, render_pages, wait_for_the_queue  # noqa: E402


def main():
    wait_for_the_queue()
    pdfs = printed_documents('DapplinPrintedPage')
    if len(pdfs) != 1:
        sys.exit(f'expected one printed page, found {pdfs}')
    info = subprocess.run(['pdfinfo', pdfs[0]], capture_output=True, text=True, check=True).stdout
    if 'Pages:           1' not in info:
        sys.exit(f'expected one page:\n{info}')
    width, height, pixels = render_pages(pdfs[0], 30)[0]

    def grey(fx, fy):
        return pixels[int(fy * height) * width + int(fx * width)]

    failures = []
    for name, fx, fy, dark in [('rectangle centre', 0.375, 0.3125, True), ('rectangle inner corner', 0.26, 0.26, True),
                               ('left of it', 0.2, 0.3125, False), ('below it', 0.375, 0.42, False),
                               ('page centre', 0.5, 0.5, False), ('lower right', 0.9, 0.9, False)]:
        value = grey(fx, fy)
        if (value > 40) if dark else (value < 215):
            failures.append(f'{name} at ({fx}, {fy}) is {value}, expected {"black" if dark else "white"}')
    if failures:
        sys.exit('\n'.join(failures))
    print(f'printed page {width}x{height} px at 30 dpi: rectangle black, paper white')


main()
