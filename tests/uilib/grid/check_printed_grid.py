#!/usr/bin/env python3
"""Reads the pages of the grid PrintTest printed through the grid view: the PDF in $DAPPLIN_PRINT_OUT,
turned into grey images by pdftoppm, must hold several pages, each with text and lines in its
header band and first rows, white paper in its margins, and a last page that ends before the bottom."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../..', 'support'))
from printed_pages import printed_documents, render_pages, wait_for_the_queue  # noqa: E402

DPI = 75


def dark_pixels(page, left, top, right, bottom, limit=160):
    width, _, pixels = page
    return sum(1 for y in range(top, bottom) for x in range(left, right) if pixels[y * width + x] < limit)


def main():
    wait_for_the_queue()
    pdfs = printed_documents('DapplinGridPrint')
    if len(pdfs) != 1:
        sys.exit(f'expected one printed grid, found {pdfs}')
    pages = render_pages(pdfs[0], DPI)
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
