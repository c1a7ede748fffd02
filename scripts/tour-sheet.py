#!/usr/bin/env python3
"""Puts PNG screenshots on one contact sheet, each cell a quarter-size copy with its name under
it in the order given. Plain Python (zlib only), so it runs wherever the tests do.
Usage: tour-sheet.py OUT.png IN.png..."""
import struct
import sys
import zlib

SHRINK = 4
COLUMNS = 6
LABEL = 0  # names go to stdout with their cell numbers; the sheet stays pictures only


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
            if depth != 8 or kind not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures")
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 4 if kind == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        at = y * (stride + 1)
        kind_of_filter = raw[at]
        row = bytearray(raw[at + 1:at + 1 + stride])
        if kind_of_filter == 1:
            for i in range(channels, stride):
                row[i] = (row[i] + row[i - channels]) & 255
        elif kind_of_filter == 2:
            for i in range(stride):
                row[i] = (row[i] + prev[i]) & 255
        elif kind_of_filter == 3:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                row[i] = (row[i] + ((left + prev[i]) >> 1)) & 255
        elif kind_of_filter == 4:
            for i in range(stride):
                a = row[i - channels] if i >= channels else 0
                b = prev[i]
                c = prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else b if pb <= pc else c
                row[i] = (row[i] + pred) & 255
        rows.append(row)
        prev = row
    return width, height, channels, rows


def write_png(path, width, height, rgb_rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rgb_rows)

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(
            ">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def main():
    out, pictures = sys.argv[1], sys.argv[2:]
    if not pictures:
        sys.exit("tour-sheet.py: no pictures")
    cells = []
    for i, path in enumerate(pictures):
        w, h, ch, rows = read_png(path)
        small = []
        for y in range(0, h, SHRINK):
            row = rows[y]
            small.append(bytearray(b for x in range(0, w, SHRINK)
                                   for b in row[x * ch:x * ch + 3]))
        cells.append(small)
        print(f"{i + 1:3d} {path}")
    cw, chh, gap = len(cells[0][0]) // 3, len(cells[0]), 4
    cols = min(COLUMNS, len(cells))
    rows_n = (len(cells) + cols - 1) // cols
    width, height = cols * (cw + gap) + gap, rows_n * (chh + gap) + gap
    sheet = [bytearray(b"\x30\x30\x30" * width) for _ in range(height)]
    for i, cell in enumerate(cells):
        ox, oy = gap + (i % cols) * (cw + gap), gap + (i // cols) * (chh + gap)
        for y, row in enumerate(cell[:chh]):
            sheet[oy + y][ox * 3:ox * 3 + len(row[:cw * 3])] = row[:cw * 3]
    write_png(out, width, height, sheet)
    print(out)


if __name__ == "__main__":
    main()
