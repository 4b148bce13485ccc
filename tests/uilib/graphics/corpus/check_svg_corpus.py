#!/usr/bin/env python3
"""Draws the SVG documents of the corpus through each graphics back-end (the program given after
"--", run under Wine) and through the reference renderer rsvg-convert, both at the document's own
size over white, and compares them pixel by pixel. A document passes when its picture stays within
the back-end's tolerance; the test fails when a document differs that the table below does not name
for that back-end, or when a named one no longer differs (the table must say what is true). It prints,
for each back-end, how many documents of each group match.

Usage: check_svg_corpus.py [--sheet OUT.png] DOCUMENTS -- PROGRAM [ARGS...]
"""
import argparse
import collections
import os
import struct
import subprocess
import sys
import tempfile
import zlib

BACK_ENDS = ('gdiplus', 'd2d', 'gdi')

# The groups of documents by the feature they try, each known by the starts of its documents' names;
# the first group one of whose starts a name begins with takes the document, the rest are "other".
GROUPS = (
    ('context paint', ('context-', 'marker-context-')),
    ('markers', ('marker-',)),
    ('viewports', ('viewport-', 'nested-svg', 'use-symbol', 'use-svg')),
    ('units', ('length-',)),
    ('switch', ('switch-',)),
    ('entities and namespaces', ('entity-', 'namespace-')),
    ('href inheritance', ('href-', 'gradient-href-')),
    ('colour syntax', ('color-',)),
    ('group clip', ('clip-group-', 'clip-path-bbox-')),
    ('use style', ('use-',)),
)
OTHER = 'other'

Tolerance = collections.namedtuple('Tolerance', 'channel edge share')

# How far each back-end may stray from the reference: a pixel differs when one of its channels is
# further off than `channel`; pixels within `edge` pixels of a colour change in the reference are
# not compared (every renderer smooths edges its own way); a document passes when at most `share`
# of the compared pixels differ.
TOLERANCES = {
    'gdiplus': Tolerance(channel=40, edge=1, share=0.01),
    'd2d': Tolerance(channel=40, edge=1, share=0.01),
    # GDI interpolates gradients in fewer steps and draws without smoothing.
    'gdi': Tolerance(channel=48, edge=1, share=0.02),
}

# Why a document comes out differently from the reference, by cause.
EM = 'without a font size an em is CSS\'s medium of 16 units here; the reference takes its own default of 12'
SQUARE_DOT = ('SVG gives a figure of zero length with square caps a square as wide as the line; the reference draws '
              'nothing there')
USE_SIZE = ('the reference draws a "use" of an "svg" at the size of the "svg", leaving out the width and height of '
            'the "use"; here they size the viewport, as SVG has it')
TURNED_BOX = ('a bounding-box gradient spans the shape\'s own box in its own (turned) user space; the reference '
              'spans the box of the turned box, wider, so its ends never reach the stop colours')
D2D_CURVES = ('Wine\'s Direct2D fills a cubic curve as one quadratic through the same ends: its bulge is '
              'pointed, a few pixels off')
D2D_STROKES = 'Wine\'s Direct2D ignores stroke styles: no caps, no dashes'
SWITCH_DESCRIPTION = ('a switch chooses among the elements it may draw; the reference takes a "desc" before '
                      'them as its choice and draws nothing')
D2D_TRANSLUCENT_STOPS = ('Wine\'s Direct2D lays a translucent gradient stop on without weighing its colour by '
                         'its alpha: where such a stop is not of a pure primary colour, it comes out too light')
D2D_TRANSLUCENT_STROKE = ('Wine\'s Direct2D strokes a rectangle side by side: a translucent stroke is laid twice '
                          'where the sides meet')

COMMON = {'length-em': EM, 'use-svg-size': USE_SIZE, 'gradient-fill-turned': TURNED_BOX,
          'gradient-stroke-turned': TURNED_BOX, 'switch-skips-text-nodes': SWITCH_DESCRIPTION}

# Documents a back-end draws differently from the reference, and why.
EXPECTED = {
    'gdiplus': dict(COMMON, **{'stroke-zero-length-square-cap': SQUARE_DOT}),
    'd2d': dict(COMMON, **{name: D2D_CURVES for name in (
        'path-cubic', 'path-s-after-line')}, **{name: D2D_STROKES for name in (
            'stroke-cap-round', 'stroke-cap-square', 'stroke-dasharray', 'stroke-dasharray-odd', 'stroke-dashoffset',
            'stroke-zero-length-round-cap', 'stroke-dasharray-circle', 'stroke-dasharray-dots',
            'stroke-dashoffset-path', 'stroke-dasharray-percent', 'stroke-dasharray-percent-wide',
            'rect-rounded-dasharray')}, **{'opacity-stroke': D2D_TRANSLUCENT_STROKE},
        **{name: D2D_TRANSLUCENT_STOPS for name in (
            'color-hsla-stop-opacity', 'color-stop-hsl-style', 'href-stop-styles')}),
    'gdi': dict(COMMON, **{'stroke-zero-length-square-cap': SQUARE_DOT}),
}


def group_of(name):
    return next((group for group, starts in GROUPS if name.startswith(starts)), OTHER)


def print_group_counts(back_end, names, passed):
    for group in [g for g, _ in GROUPS] + [OTHER]:
        members = [n for n in names if group_of(n) == group]
        if members:
            print(f'{back_end}:   {group}: {sum(n in passed for n in members)} of {len(members)}')


def read_png(path):
    """The RGB rows of an 8-bit, non-interlaced PNG, flattened onto white."""
    with open(path, 'rb') as f:
        data = f.read()
    pos, width, height, colour_type, idat = 8, 0, 0, 0, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour_type, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or interlace != 0 or colour_type not in (2, 6):
                raise ValueError(f'{path}: unsupported PNG form')
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        previous = line
        row = []
        for x in range(width):
            px = line[x * channels:x * channels + channels]
            alpha = px[3] if channels == 4 else 255
            row.append(tuple((v * alpha + 255 * (255 - alpha) + 127) // 255 for v in px[:3]))
        rows.append(row)
    return rows


def read_ppm(path):
    with open(path, 'rb') as f:
        data = f.read()
    # Four fields (P6, width, height, 255), each ended by one blank; the pixels follow.
    fields, pos = [], 0
    while len(fields) < 4:
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end + 1
    width, height, pixels = int(fields[1]), int(fields[2]), data[pos:]
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def distance(a, b):
    return max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2]))


def edge_mask(reference, radius, channel):
    height, width = len(reference), len(reference[0])
    mask = [[False] * width for _ in range(height)]
    for y in range(height):
        for x in range(width):
            centre = reference[y][x]
            mask[y][x] = any(distance(reference[ny][nx], centre) > channel
                             for ny in range(max(0, y - radius), min(height, y + radius + 1))
                             for nx in range(max(0, x - radius), min(width, x + radius + 1)))
    return mask


def differing_share(drawn, reference, tolerance):
    if len(drawn) != len(reference) or len(drawn[0]) != len(reference[0]):
        return 1.
    mask = edge_mask(reference, tolerance.edge, tolerance.channel)
    compared = differing = 0
    for y, row in enumerate(reference):
        for x, expected in enumerate(row):
            if mask[y][x]:
                continue
            compared += 1
            differing += distance(drawn[y][x], expected) > tolerance.channel
    return differing / compared if compared else 0.


def windows_path(path):
    return 'Z:' + os.path.abspath(path).replace('/', '\\')


def write_sheet(path, names, references, pictures, verdicts):
    """Each document as the reference beside every back-end's picture, a bar under each of ours
    green where it matches and red where it does not; four documents to a row."""
    side, gap, bar, per_row = 64, 4, 3, 4
    cell = (side + gap) * (1 + len(BACK_ENDS)) + 3 * gap
    rows_needed = (len(names) + per_row - 1) // per_row
    width, height = cell * per_row, rows_needed * (side + bar + 2 * gap)
    sheet = [[(96, 96, 96)] * width for _ in range(height)]

    def paste(picture, left, top):
        for y, row in enumerate(picture[:side]):
            sheet[top + y][left:left + len(row[:side])] = row[:side]

    for i, name in enumerate(names):
        left, top = (i % per_row) * cell + gap, (i // per_row) * (side + bar + 2 * gap) + gap
        paste(references[name], left, top)
        for j, back_end in enumerate(BACK_ENDS):
            x = left + (j + 1) * (side + gap)
            if (name, back_end) in pictures:
                paste(pictures[name, back_end], x, top)
            colour = (40, 200, 40) if verdicts.get((name, back_end)) else (220, 40, 40)
            for y in range(top + side + 1, top + side + 1 + bar):
                sheet[y][x:x + side] = [colour] * side
    write_png(path, sheet)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--sheet')
    parser.add_argument('--keep', help='a folder to keep the pictures in')
    parser.add_argument('documents')
    parser.add_argument('program', nargs=argparse.REMAINDER)
    args = parser.parse_args()
    program = args.program[1:] if args.program[:1] == ['--'] else args.program
    names = sorted(n[:-4] for n in os.listdir(args.documents) if n.endswith('.svg'))
    with tempfile.TemporaryDirectory() as scratch:
        work = args.keep or scratch
        os.makedirs(work, exist_ok=True)
        run = subprocess.run(program + [windows_path(args.documents), windows_path(work)], capture_output=True, text=True)
        print(run.stdout, end='')
        if run.returncode != 0:
            sys.exit(f'the renderer failed: {run.stderr}')
        references, pictures = {}, {}
        for name in names:
            png = os.path.join(work, name + '.png')
            subprocess.run(['rsvg-convert', '-b', 'white', '-o', png, os.path.join(args.documents, name + '.svg')],
                           check=True)
            references[name] = read_png(png)
            for back_end in BACK_ENDS:
                ppm = os.path.join(work, f'{name}.{back_end}.ppm')
                if os.path.exists(ppm):
                    pictures[name, back_end] = read_ppm(ppm)
    available = [b for b in BACK_ENDS if any(key[1] == b for key in pictures)]
    verdicts, faults = {}, []
    for back_end in available:
        tolerance, expected = TOLERANCES[back_end], EXPECTED[back_end]
        passed = []
        for name in names:
            drawn = pictures.get((name, back_end))
            share = differing_share(drawn, references[name], tolerance) if drawn else 1.
            verdicts[name, back_end] = ok = share <= tolerance.share
            if ok:
                passed.append(name)
            if not ok and name not in expected:
                faults.append(f'{back_end}: {name} differs from the reference ({share:.1%} of its pixels)')
            if ok and name in expected:
                faults.append(f'{back_end}: {name} now matches the reference: remove it from EXPECTED')
        print(f'{back_end}: {len(passed)} of {len(names)} documents match the reference')
        print_group_counts(back_end, names, set(passed))
    if args.sheet:
        write_sheet(args.sheet, names, references, pictures, verdicts)
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
