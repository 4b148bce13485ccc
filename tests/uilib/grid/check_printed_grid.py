#!/usr/bin/env python3
"""Reads the pages of the grid PrintTest printed through the grid view: the PDF in $DAPPLIN_PRINT_OUT,
turned into grey images by pdftoppm, must hold several pages, each with text and lines in its
header band and first rows, white paper in its margins, and a last page that ends before the bottom."""
import glob
import os
import subprocess
import sys
import tempfile
import time

DPI = 75


def read_pgm(path):
    with open(path, 'rb') as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height]


def wait_for_the_queue():
    for _ in range(600):
        if not subprocess.run(['lpstat', '-o'], capture_output=True, text=True).stdout.strip():
            return
        time.sleep(0.1)
    sys.exit('the printer queue did not empty within a minute')


def dark_pixels(page, left, top, right, bottom, limit=160):
    width, _, pixels = page
    return sum(1 for y in range(top, bottom) for x in range(left, right) if pixels[y * width + x] < limit)


def main():
    wait_for_the_queue()
    pdfs = glob.glob(os.path.join(os.environ['DAPPLIN_PRINT_OUT'], '*DapplinGridPrint*.pdf'))
    if len(pdfs) != 1:
        sys.exit(f'expected one printed grid, found {pdfs}')
    with tempfile.TemporaryDirectory() as work:
        subprocess.run(['pdftoppm', '-r', str(DPI), '-gray', pdfs[0], os.path.join(work, 'page')], check=True)
        pages = [read_pgm(path) for path in sorted(glob.glob(os.path.join(work, 'page*.pgm')))]
    if len(pages) < 2:
        sys.exit(f'150 rows printed on {len(pages)} page(s), expected several')
    failures = []
    margin = DPI // 2
    for number, page in enumerate(pages, 1):
        width, height, _ = page
        band = dark_pixels(page, margin, margin, width // 2, margin + DPI // 2)
        if band < 20:
            failures.append(f'page {number}: header band and first row nearly empty ({band} dark pixels)')
        edge = dark_pixels(page, 0, 0, width, margin - 4) + dark_pixels(page, 0, height - margin + 4, width, height)
        if edge:
            failures.append(f'page {number}: {edge} dark pixels in the top or bottom margin')
    width, height, _ = pages[-1]
    if dark_pixels(pages[-1], margin, height - 2 * margin, width - margin, height - margin):
        failures.append('the last page is full down to its bottom margin')
    if failures:
        sys.exit('\n'.join(failures))
    print(f'{len(pages)} printed grid pages with header bands and rows, margins white')


main()
