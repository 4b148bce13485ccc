"""What the printed-page checks share: the PDF printer's queue, the one document a test printed, and
its pages turned into pixels by pdftoppm."""
import glob
import os
import subprocess
import sys
import tempfile
import time


def wait_for_the_queue():
    """cups-pdf writes the file while it converts: read it only when no job is left."""
    for _ in range(600):
        if not subprocess.run(['lpstat', '-o'], capture_output=True, text=True).stdout.strip():
            return
        time.sleep(0.1)
    sys.exit('the printer queue did not empty within a minute')


def printed_documents(name):
    """The PDFs in $DAPPLIN_PRINT_OUT whose file names hold the document name."""
    return glob.glob(os.path.join(os.environ['DAPPLIN_PRINT_OUT'], f'*{name}*.pdf'))


def read_pixmap(path):
    """(width, height, bytes) of a binary grey (P5) or colour (P6) pixmap."""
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
    assert fields[0] in (b'P5', b'P6'), fields[0]
    width, height = int(fields[1]), int(fields[2])
    channels = 3 if fields[0] == b'P6' else 1
    return width, height, data[pos + 1:pos + 1 + channels * width * height]


def render_pages(pdf, dpi, colour=False):
    """Every page of the PDF as (width, height, bytes), grey unless colour is asked."""
    with tempfile.TemporaryDirectory() as work:
        prefix = os.path.join(work, 'page')
        subprocess.run(['pdftoppm', '-r', str(dpi)] + ([] if colour else ['-gray']) + [pdf, prefix], check=True)
        return [read_pixmap(path) for path in sorted(glob.glob(prefix + '*'))]
