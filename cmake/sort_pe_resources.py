"""Puts the named entries of a linked program's resource directory in the order the loader expects.

The loader finds a resource by a binary search over names compared upper-cased. When the linker
merges the resources of several objects it orders names lower-cased, which differs wherever a name
holds one of "[\\]^_`" where another holds a letter ("GRP_S" against "GRPMENU"): such resources are
then not found. Sorting the entries only permutes the directory arrays; no data moves.
"""

import struct
import sys

RESOURCE_TABLE = 2


def section_offsets(image, pe):
    """The file offset of a relative address, from the section table."""
    sections, optional_size = struct.unpack_from('<H12xH', image, pe + 6)
    table = pe + 24 + optional_size
    spans = []
    for index in range(sections):
        size, address, _, raw = struct.unpack_from('<IIII', image, table + 40 * index + 8)
        spans.append((address, size, raw))

    def offset(rva):
        for address, size, raw in spans:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError('address 0x%x is in no section' % rva)

    return offset


def resource_table(image):
    if image[:2] != b'MZ':
        raise ValueError('not a program')
    pe = struct.unpack_from('<I', image, 0x3C)[0]
    if image[pe:pe + 4] != b'PE\0\0':
        raise ValueError('not a PE program')
    optional = pe + 24
    magic = struct.unpack_from('<H', image, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    rva, size = struct.unpack_from('<II', image, directories + 8 * RESOURCE_TABLE)
    if rva == 0 or size == 0:
        return None
    return section_offsets(image, pe)(rva)


def entry_name(image, base, name_field):
    start = base + (name_field & 0x7FFFFFFF)
    length = struct.unpack_from('<H', image, start)[0]
    return image[start + 2:start + 2 + 2 * length].decode('utf-16-le')


def sort_directory(image, base, offset, seen):
    if offset in seen:
        return
    seen.add(offset)
    named, numbered = struct.unpack_from('<HH', image, base + offset + 12)
    first = base + offset + 16
    entries = [struct.unpack_from('<II', image, first + 8 * i) for i in range(named + numbered)]
    names = entries[:named]
    names.sort(key=lambda entry: [ord(c) for c in entry_name(image, base, entry[0]).upper()])
    for index, (name, data) in enumerate(names + entries[named:]):
        struct.pack_into('<II', image, first + 8 * index, name, data)
    for _, data in entries:
        if data & 0x80000000:
            sort_directory(image, base, data & 0x7FFFFFFF, seen)


def main(path):
    with open(path, 'rb') as program:
        image = bytearray(program.read())
    base = resource_table(image)
    if base is None:
        return
    before = bytes(image)
    sort_directory(image, base, 0, set())
    if image != before:
        with open(path, 'wb') as program:
            program.write(image)


if __name__ == '__main__':
    main(sys.argv[1])
