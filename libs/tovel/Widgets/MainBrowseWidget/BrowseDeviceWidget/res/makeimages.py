#!/usr/bin/env python3
# Draws the device pane's check-box indicators and the add-device picture as
# plain PNG files. Run by hand from this folder.
import os
import struct
import zlib


def png(path, w, h, px):
    raw = b''.join(b'\x00' + bytes(px[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(tag, data):
        body = tag + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(data)


def rect(px, w, x0, y0, x1, y1, rgba):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            px[(y * w + x) * 4:(y * w + x) * 4 + 4] = bytes(rgba)


os.makedirs('checkbox', exist_ok=True)
frames = {'normal': (150, 150, 150, 255), 'hover': (230, 230, 230, 255), 'pressed': (230, 112, 7, 255),
          'disable': (76, 80, 85, 255)}
for state, colour in frames.items():
    for checked in (False, True):
        px = bytearray((0, 0, 0, 0) * 256)
        rect(px, 16, 1, 1, 14, 14, colour)
        rect(px, 16, 2, 2, 13, 13, (48, 50, 56, 255))
        if checked:
            rect(px, 16, 4, 4, 11, 11, (230, 112, 7, 255) if state != 'disable' else colour)
        png('checkbox/%s_%s.png' % ('checked' if checked else 'unCheck', state), 16, 16, px)

os.makedirs('combinecontrol', exist_ok=True)
px = bytearray((0, 0, 0, 0) * (24 * 24))
rect(px, 24, 10, 2, 13, 21, (230, 230, 230, 255))
rect(px, 24, 2, 10, 21, 13, (230, 230, 230, 255))
png('combinecontrol/addBtnDouble.png', 24, 24, px)
