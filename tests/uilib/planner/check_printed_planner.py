#!/usr/bin/env python3
"""Reads the planner pages HostViewTest printed through the host view: one PDF per print kind in
$DAPPLIN_PRINT_OUT, each of one page, turned into a grey image by pdftoppm, with a grey header band
in its upper part and the page number in the middle of its lowest text line."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../..', 'support'))
from printed_pages import printed_documents, render_pages, wait_for_the_queue  # noqa: E402

DPI = 75
JOBS = ['DapplinPlannerDay', 'DapplinPlannerDual', 'DapplinPlannerWeek', 'DapplinPlannerMonth']


def count(page, left, top, right, bottom, test):
    width, _, pixels = page
    return sum(1 for y in range(top, bottom) for x in range(left, right) if test(pixels[y * width + x]))


def check(name, pages):
    if len(pages) != 1:
        return [f'{name}: {len(pages)} pages, expected one']
    page = pages[0]
    width, height, pixels = page
    failures = []
    grey = count(page, 0, 0, width, height // 4, lambda p: 215 <= p <= 240)
    if grey < width * 5:
        failures.append(f'{name}: no grey header band in the upper quarter ({grey} grey pixels)')
    # The lowest row that holds ink is the footer's; its middle holds the page number.
    ink_rows = [y for y in range(height) if any(pixels[y * width + x] < 128 for x in range(width))]
    if not ink_rows:
        return failures + [f'{name}: an empty page']
    bottom = ink_rows[-1]
    middle = count(page, width // 2 - width // 20, bottom - DPI // 6, width // 2 + width // 20, bottom + 1,
                   lambda p: p < 128)
    if middle == 0:
        failures.append(f'{name}: no page number in the middle of the footer')
    return failures


def main():
    wait_for_the_queue()
    failures = []
    for name in JOBS:
        pdfs = printed_documents(name)
        if len(pdfs) != 1:
            failures.append(f'expected one printed {name}, found {pdfs}')
            continue
        failures += check(name, render_pages(pdfs[0], DPI))
    if failures:
        sys.exit('\n'.join(failures))
    print(f'{len(JOBS)} printed planner pages, one each, with header bands and page numbers')


main()
