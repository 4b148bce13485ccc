#!/usr/bin/env python3
"""Reads the pixels of the page PrinterTest printed: the PDF in $DAPPLIN_PRINT_OUT, turned into a grey
image by pdftoppm, must be one page, black inside the rectangle the test drew and white around it."""
import glob
import os
import subprocess
import sys
import tempfile
import time


def read_pgm(path):
    with open(path, 'rb') as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:  # magic, width, height, maximum, separated by white space
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    assert fields[0] == b'P5', fields[0]
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height]


def wait_for_the_queue():
    """cups-pdf writes the file while it converts: read it only when no job is left."""
    for _ in range(600):
        if not subprocess.run(['lpstat', '-o'], capture_output=True, text=True).stdout.strip():
            return
        time.sleep(0.1)
    sys.exit('the printer queue did not empty within a minute')


def main():
    wait_for_the_queue()
    pdfs = glob.glob(os.path.join(os.environ['DAPPLIN_PRINT_OUT'], '*DapplinPrintedPage*.pdf'))
    if len(pdfs) != 1:
        sys.exit(f'expected one printed page, found {pdfs}')
    info = subprocess.run(['pdfinfo', pdfs[0]], capture_output=True, text=True, check=True).stdout
    if 'Pages:           1' not in info:
        sys.exit(f'expected one page:\n{info}')
    with tempfile.TemporaryDirectory() as work:
        subprocess.run(['pdftoppm', '-r', '30', '-gray', '-singlefile', pdfs[0], os.path.join(work, 'page')],
                       check=True)
        width, height, pixels = read_pgm(os.path.join(work, 'page.pgm'))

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
