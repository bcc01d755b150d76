#!/usr/bin/env python3
"""Draws the seam adjustment window's tool pictures (plain PNG, no
libraries) and writes the resource file that lists them.

Run from app/orvanta/seam/window: python3 tools/make_images.py
"""
import struct
import zlib
from xml.sax.saxutils import escape
from pathlib import Path

STATE = {"normal": (200, 200, 200), "hover": (255, 255, 255), "pressed": (230, 112, 7),
         "disable": (90, 90, 90)}


def png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y, width, height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    data += chunk(b"IEND", b"")
    Path(path).write_bytes(data)


def shape(test):
    """A glyph from a test on coordinates in 0..1; returns a pixel function
    for a colour."""
    def for_colour(colour):
        def pixel(x, y, w, h):
            u, v = (x + 0.5) / w, (y + 0.5) / h
            return (*colour, 255) if test(u, v) else (0, 0, 0, 0)
        return pixel
    return for_colour


def box(u, v, a=0.2, b=0.8, t=0.07):
    inside = a <= u <= b and a <= v <= b
    return inside and (u < a + t or u > b - t or v < a + t or v > b - t)


GLYPHS = {
    "CabinetSelect": shape(lambda u, v: box(u, v) or abs(u - 0.5) < 0.03 and 0.2 < v < 0.8
                           or abs(v - 0.5) < 0.04 and 0.2 < u < 0.8),
    "PanelSelect": shape(lambda u, v: box(u, v)),
    "selectAll": shape(lambda u, v: (abs(u - 0.5) < 0.04 or abs(v - 0.5) < 0.06) and box(u, v, 0.15, 0.85, 1)),
    "selectRow": shape(lambda u, v: abs(v - 0.5) < 0.06 and 0.15 < u < 0.85),
    "selectCol": shape(lambda u, v: abs(u - 0.5) < 0.04 and 0.15 < v < 0.85),
    "btn_oneSide": shape(lambda u, v: abs(u - 0.5) < 0.04 and 0.2 < v < 0.8),
    "btn_twoSide": shape(lambda u, v: (abs(u - 0.42) < 0.03 or abs(u - 0.58) < 0.03) and 0.2 < v < 0.8),
    "eraser": shape(lambda u, v: abs((u - v)) < 0.15 and 0.25 < u < 0.75),
    "clean": shape(lambda u, v: (abs(u - v) < 0.06 or abs(u + v - 1) < 0.06) and 0.2 < u < 0.8),
    "btn_eraseSelected": shape(lambda u, v: box(u, v) or abs(u - v) < 0.05 and 0.3 < u < 0.7),
    "btn_keyboard": shape(lambda u, v: box(u, v, 0.15, 0.85) or (0.3 < v < 0.7 and int(u * 8) % 2 == 0
                                                                  and int(v * 8) % 2 == 0 and 0.25 < u < 0.75)),
    "seam_widget": shape(lambda u, v: box(u, v) or abs(v - 0.35) < 0.04 and 0.2 < u < 0.8),
    "show": shape(lambda u, v: abs(((u - 0.5) / 0.35) ** 2 + ((v - 0.5) / 0.2) ** 2 - 1) < 0.25
                  or (u - 0.5) ** 2 + (v - 0.5) ** 2 < 0.01),
    "hide": shape(lambda u, v: abs(((u - 0.5) / 0.35) ** 2 + ((v - 0.5) / 0.2) ** 2 - 1) < 0.25
                  or abs(u - v) < 0.04 and 0.15 < u < 0.85),
    "dashed": shape(lambda u, v: box(u, v) and int((u + v) * 10) % 2 == 0),
    "Mapping": shape(lambda u, v: box(u, v) or abs(u - 0.5) < 0.04 and 0.35 < v < 0.65),
    "btn_imagequality": shape(lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 < 0.08
                              and not (u - 0.5) ** 2 + (v - 0.5) ** 2 < 0.04),
    "btn_service": shape(lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 < 0.16),
}

# Stem -> (width, height, file name pattern, states).
A = "{stem}_{state}@2x.png"
B = "{stem}_{state}.png"
PICTURES = {
    "CabinetSelect": (42, 26, B, STATE), "PanelSelect": (42, 26, B, STATE),
    "selectAll": (38, 26, B, STATE), "selectRow": (38, 26, B, STATE), "selectCol": (38, 26, B, STATE),
    "btn_oneSide": (76, 52, A, STATE), "btn_twoSide": (76, 52, A, STATE),
    "eraser": (30, 30, B, STATE), "clean": (30, 30, B, STATE), "btn_eraseSelected": (60, 60, A, STATE),
    "btn_keyboard": (60, 60, A, STATE), "seam_widget": (30, 30, B, STATE), "show": (30, 30, B, STATE),
    "hide": (30, 30, B, STATE), "dashed": (30, 30, B, STATE), "Mapping": (30, 30, B, STATE),
    "btn_imagequality": (60, 60, A, STATE), "btn_service": (12, 16, A, STATE),
}

STEP = {"normal": (48, 50, 56), "hover": (70, 74, 82), "pressed": (230, 112, 7)}


def step_picture(colour):
    def pixel(x, y, w, h):
        edge = x == 0 or y == 0 or x == w - 1 or y == h - 1
        return (91, 94, 102, 255) if edge else (*colour, 255)
    return pixel


def main():
    here = Path(__file__).resolve().parent.parent
    out = here / "images"
    out.mkdir(exist_ok=True)
    names = []
    for stem, (w, h, pattern, states) in PICTURES.items():
        for state, colour in states.items():
            name = pattern.format(stem=stem, state=state)
            png(out / name, w, h, GLYPHS[stem](colour))
            names.append(name)
    for stem in ("btn_0.005", "btn_0.01", "btn_0.02"):
        for state, colour in STEP.items():
            name = f"{stem}_{state}@2x.png"
            png(out / name, 82, 44, step_picture(colour))
            names.append(name)
    combo = {
        "btn_correctEnable.png": shape(lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 < 0.1
                                       and not (u - 0.5) ** 2 + (v - 0.5) ** 2 < 0.05 or abs(u - v) < 0.05),
        "btn_chromaCorrect.png": shape(lambda u, v: v > 0.2 and abs(u - 0.5) < (v - 0.2) * 0.6),
        "btn_brightness.png": shape(lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 < 0.06
                                    or abs(u - 0.5) < 0.03 or abs(v - 0.5) < 0.03),
        "1.png": shape(lambda u, v: box(u, v, 0.25, 0.75)),
        "1&2.png": shape(lambda u, v: box(u, v, 0.1, 0.5) or box(u, v, 0.5, 0.9)),
    }
    for name, glyph in combo.items():
        png(out / name, 24, 24, glyph(STATE["normal"]))
        names.append(name)
    png(out / "line.png", 1, 34, lambda x, y, w, h: (75, 80, 87, 255))
    lines = ["<RCC>", '    <qresource prefix="/Resource/Image/Seam">']
    lines += [f'        <file alias="{escape(n)}">images/{escape(n)}</file>' for n in names]
    lines += ["    </qresource>", '    <qresource prefix="/Resource/Image/toolbar">',
              '        <file alias="line.png">images/line.png</file>', "    </qresource>",
              '    <qresource prefix="/">',
              '        <file alias="qss/seamtestscreen.css">seamtestscreen.css</file>',
              "    </qresource>", "</RCC>"]
    (here / "seamwindow.qrc").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
