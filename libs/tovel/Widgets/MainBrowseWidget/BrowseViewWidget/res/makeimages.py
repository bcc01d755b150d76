#!/usr/bin/env python3
# Draws the tool-bar pictures of the PIP editor and the overview photos as
# plain PNG files. Run by hand from this folder.
import os
import struct
import zlib


def png(path, w, h, pixels):
    raw = b''.join(b'\x00' + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(tag, data):
        body = tag + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(data)


def canvas(w, h, rgba=(0, 0, 0, 0)):
    return bytearray(rgba * (w * h))


def rect(px, w, x0, y0, x1, y1, rgba):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            i = (y * w + x) * 4
            px[i:i + 4] = bytes(rgba)


SHAPES = {
    'Undo': [(4, 8, 15, 11), (4, 5, 6, 14)],
    'Redo': [(4, 8, 15, 11), (13, 5, 15, 14)],
    'ZoomIn': [(4, 9, 15, 10), (9, 4, 10, 15)],
    'ZoomOut': [(4, 9, 15, 10)],
    'ExchangViewData': [(3, 6, 16, 7), (3, 4, 4, 9), (3, 12, 16, 13), (15, 10, 16, 15)],
    'HorizontalLay': [(2, 5, 8, 14), (11, 5, 17, 14)],
    'VerticalLay': [(5, 2, 14, 8), (5, 11, 14, 17)],
    'CenterLay': [(6, 6, 13, 13)],
    'LeftTopLay': [(2, 2, 9, 9)],
    'LeftBottomLay': [(2, 10, 9, 17)],
    'RightTopLay': [(10, 2, 17, 9)],
    'RightBottomLay': [(10, 10, 17, 17)],
}
STATES = {'normal': (200, 200, 200, 255), 'hover': (255, 255, 255, 255), 'pressed': (230, 112, 7, 255),
          'disable': (90, 90, 90, 255)}

os.makedirs('view', exist_ok=True)
for name, shapes in SHAPES.items():
    for state, colour in STATES.items():
        px = canvas(20, 20)
        for s in shapes:
            rect(px, 20, *s, colour)
        png('view/%s_%s.png' % (name, state), 20, 20, px)

PHOTOS = ['QS17 HD.png', 'JX72-front.png', 'JX72A-front.png', 'QS15.png', 'QS11-back.png', 'QS12-front.png',
          'QS13-front.png', 'QS13-back.png', 'Kivomax HD-front.png', 'PL51.png', 'PL52.png', 'PL53.png', 'TR61.png',
          'TR62.png', 'TR62A.png', 'TR61E.png', 'TR62E.png', 'JX71E.png', 'JX72E.png', 'QS13X.png', 'QS13W.png',
          'QS14.png', 'QS16.png']
os.makedirs('pipView', exist_ok=True)
for n, photo in enumerate(PHOTOS):
    w, h = 400, 200
    px = canvas(w, h, (40, 42, 48, 255))
    rect(px, w, 20, 40, 379, 159, (70, 74, 82, 255))
    # A row of ports, one more per model so the photos differ.
    for k in range(2 + n % 8):
        rect(px, w, 40 + k * 40, 120, 60 + k * 40, 140, (230, 112, 7, 255))
    rect(px, w, 300, 60, 360, 90, (20, 20, 24, 255))
    png('pipView/' + photo, w, h, px)
