#!/usr/bin/env python3
"""Draws the pictures of the screen and cabinet monitor (plain PNG and GIF,
no libraries): tile states, warning animations, card icons, arrows and page
icons.

Run from this folder's parent: python3 tools/make_screenmonitor_pictures.py
"""
import math
import struct
from pathlib import Path

from make_placeholders import png


def gif(path, width, height, frames, palette):
    """An animated GIF; each frame is a function (x, y) -> palette index 0..3."""
    def lzw(indices):
        # Two-bit colours, three-bit codes; a clear code every two pixels
        # keeps the code size fixed.
        clear, end = 4, 5
        codes = []
        for i, value in enumerate(indices):
            if i % 2 == 0:
                codes.append(clear)
            codes.append(value)
        codes.append(end)
        bits, count, out = 0, 0, bytearray()
        for code in codes:
            bits |= code << count
            count += 3
            while count >= 8:
                out.append(bits & 0xFF)
                bits >>= 8
                count -= 8
        if count:
            out.append(bits & 0xFF)
        blocks = bytearray([2])
        for i in range(0, len(out), 255):
            chunk = out[i:i + 255]
            blocks += bytes([len(chunk)]) + chunk
        return bytes(blocks + b"\x00")

    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", width, height, 0xF1, 0, 0)
    for colour in palette:
        data += bytes(colour)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        # Index 0 is transparent, so the picture behind shows round the disc.
        data += b"\x21\xF9\x04\x05" + struct.pack("<H", 40) + b"\x00\x00"
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        data += lzw([frame(x, y) for y in range(height) for x in range(width)])
    data += b"\x3B"
    Path(path).write_bytes(bytes(data))


def disc(fill, ring=None):
    def draw(x, y, w, h):
        d = math.hypot(x + 0.5 - w / 2, y + 0.5 - h / 2)
        r = w / 2 - 2
        if d > r:
            return (0, 0, 0, 0)
        if ring and d > r - 4:
            return ring
        return fill
    return draw


def square(fill, frame):
    def draw(x, y, w, h):
        if x < 2 or y < 2 or x >= w - 2 or y >= h - 2:
            return frame
        return fill
    return draw


def arrow(colour, left):
    def draw(x, y, w, h):
        u = x if left else (w - 1 - x)
        if abs(y - h / 2) < u * h / (2 * w) + 1 and u > w / 4:
            return colour
        return (0, 0, 0, 0)
    return draw


def pulse_frames(size, hot):
    """Two frames of a disc: bright, then dim."""
    def frame(strong):
        def index(x, y):
            d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
            if d > size / 2 - 2:
                return 0
            return 1 if strong else 2
        return index
    return [frame(True), frame(False)], [(0, 0, 0), hot, tuple(c // 2 for c in hot), (255, 255, 255)]


def main():
    root = Path(__file__).resolve().parent.parent / "image"
    main_dir = root / "main"
    shrink = root / "shrink"
    shrink.mkdir(parents=True, exist_ok=True)
    grey, light, hot = (150, 150, 150, 255), (220, 220, 220, 255), (230, 112, 7, 255)
    for state, colour in (("normal", grey), ("hover", light), ("pressed", hot)):
        png(shrink / f"arrow_left_{state}.png", 16, 29, arrow(colour, True))
        png(shrink / f"arrow_right_{state}.png", 16, 29, arrow(colour, False))
    for state, colour in (("normal", grey), ("hover", light), ("pressed", hot), ("disable", (70, 70, 70, 255))):
        png(main_dir / f"tab_left_{state}@2x.png", 40, 40, arrow(colour, True))
        png(main_dir / f"tab_right_{state}@2x.png", 40, 40, arrow(colour, False))
        png(main_dir / f"btn_back_{state}@2x.png", 32, 32, arrow(colour, True))

    green, off = (140, 208, 73, 255), (90, 90, 90, 255)
    tiles = {
        "icon_tempNormal@2x.png": disc(green, (230, 230, 230, 255)),
        "icon_tempDisable@2x.png": disc(off),
        "icon_humidityNormal@2x.png": disc((60, 160, 220, 255)),
        "icon_humidityDisable@2x.png": disc(off),
        "icon_volNormal@2x.png": disc((250, 210, 60, 255)),
        "icon_volDisable@2x.png": disc(off),
        "icon_smogNormal@2x.png": disc((200, 200, 200, 255)),
        "icon_smogDisable@2x.png": disc(off),
        "icon_doorClose@2x.png": square(green, light),
        "icon_doorDisable@2x.png": square(off, grey),
        "icon_DoorOpenDisable@2x.png": square((0, 0, 0, 0), grey),
    }
    for name, draw in tiles.items():
        png(main_dir / name, 104, 104, draw)
    movies = {
        "icon_tempWarning@2x.gif": (231, 162, 28),
        "icon_humidityWarning@2x.gif": (231, 162, 28),
        "icon_voltWarning@2x.gif": (231, 162, 28),
        "icon_voltError@2x.gif": (243, 101, 101),
        "icon_fogWarning@2x.gif": (231, 162, 28),
        "icon_doorWarning@2x.gif": (231, 162, 28),
    }
    for name, colour in movies.items():
        frames, palette = pulse_frames(52, colour)
        gif(main_dir / name, 52, 52, frames, palette)

    cards = {
        "icon_PCB@2x.png": square((40, 120, 60, 255), (200, 170, 60, 255)),
        "icon_PCB-backup@2x.png": square((60, 160, 220, 255), (200, 170, 60, 255)),
        "icon_monitorDouble.png": square(green, light),
        "icon_monitor_backupDouble.png": square((243, 101, 101, 255), light),
        "icon_monitor_disableDouble.png": square(off, grey),
    }
    for name, draw in cards.items():
        png(main_dir / name, 80, 80, draw)
    pages = {
        "icon_fanMonitorCfg@2x.png": disc((230, 230, 230, 255), green),
        "icon_fan_jiankongpeizhiDisable@2x.png": disc(off),
        "icon_powerMonitorCfg@2x.png": disc((250, 210, 60, 255), green),
        "icon_power_jiankongpeizhiDisable@2x.png": disc(off),
        "icon_windingCheck@2x.png": square(green, light),
        "icon_windingCheckDisable@2x.png": square(off, grey),
        "icon_lampCheck@2x.png": square((146, 199, 132, 255), light),
        "icon_lampCheckDisable@2x.png": square(off, grey),
    }
    for name, draw in pages.items():
        png(main_dir / name, 52, 52, draw)


if __name__ == "__main__":
    main()
