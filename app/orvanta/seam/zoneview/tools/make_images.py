#!/usr/bin/env python3
"""Draws the zone editor's and the output window's pictures (plain PNG and
GIF, no libraries).

Run from app/orvanta/seam: python3 zoneview/tools/make_images.py
"""
import struct
import zlib
from pathlib import Path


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
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(data)


STATE = {"normal": (200, 200, 200), "hover": (255, 255, 255), "pressed": (150, 150, 150),
         "disable": (90, 90, 90)}


def arrow(direction, colour):
    def pixel(x, y, w, h):
        cx, cy = w / 2, h / 2
        u = (x + 0.5 - cx) / (w / 2)
        v = (y + 0.5 - cy) / (h / 2)
        if direction == "right":
            inside = u > -0.4 and abs(v) < (0.4 - u) * 0.9
        else:
            inside = u < 0.4 and abs(v) < (0.4 + u) * 0.9
        return (*colour, 255) if inside else (0, 0, 0, 0)
    return pixel


def glass(sign, colour):
    # A magnifier with a minus (zoom-in button: smaller picture) or plus.
    def pixel(x, y, w, h):
        cx, cy, r = w * 0.42, h * 0.42, w * 0.32
        d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
        if abs(d - r) < 1.2:
            return (*colour, 255)
        if x > w * 0.62 and y > h * 0.62 and abs((x - y)) < 2:
            return (*colour, 255)
        if abs(y + 0.5 - cy) < 1 and abs(x + 0.5 - cx) < r * 0.6:
            return (*colour, 255)
        if sign == "+" and abs(x + 0.5 - cx) < 1 and abs(y + 0.5 - cy) < r * 0.6:
            return (*colour, 255)
        return (0, 0, 0, 0)
    return pixel


def frame(inner, colour):
    def pixel(x, y, w, h):
        m = 3
        edge = x in (m, w - 1 - m) or y in (m, h - 1 - m)
        inside = m <= x <= w - 1 - m and m <= y <= h - 1 - m
        if edge and inside:
            return (*colour, 255)
        if inner and inside and abs(x - y) < 1:
            return (*colour, 255)
        return (0, 0, 0, 0)
    return pixel


def question(x, y, w, h):
    d = ((x + 0.5 - w / 2) ** 2 + (y + 0.5 - h / 2) ** 2) ** 0.5
    if d < w / 2 - 0.5:
        return (60, 120, 220, 255) if not (w * 0.4 < x < w * 0.6 and h * 0.25 < y < h * 0.75) else (255, 255, 255, 255)
    return (0, 0, 0, 0)


def cross(colour):
    def pixel(x, y, w, h):
        return (*colour, 255) if abs(x - y) < 1 or abs(x + y - (w - 1)) < 1 else (0, 0, 0, 0)
    return pixel


def lzw(indices, min_code_size):
    """GIF LZW with a clear code before the table grows past 9-bit codes."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    size = min_code_size + 1
    emit(clear, size)
    count = 0
    for index in indices:
        if count == (1 << size) - end - 2:
            emit(clear, size)
            count = 0
        emit(index, size)
        count += 1
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def gif(path, size, frames):
    palette = [(0, 0, 0), (230, 112, 7), (120, 120, 120), (255, 255, 255)]
    data = b"GIF89a" + struct.pack("<HHBBB", size, size, 0xF1, 0, 0)
    data += b"".join(bytes(c) for c in palette)
    data += b"!\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame_pixels in frames:
        data += b"!\xf9\x04\x09\x0a\x00\x00\x00"  # 100 ms, transparent index 0
        data += b"," + struct.pack("<HHHHB", 0, 0, size, size, 0)
        body = lzw(frame_pixels, 2)
        data += bytes([2])
        for i in range(0, len(body), 255):
            part = body[i:i + 255]
            data += bytes([len(part)]) + part
        data += b"\x00"
    data += b";"
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(data)


def spinner(size, step, count=8):
    import math
    pixels = []
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
            d = (dx * dx + dy * dy) ** 0.5
            if size * 0.25 < d < size * 0.45:
                sector = int(((math.atan2(dy, dx) + math.pi) / (2 * math.pi)) * count) % count
                pixels.append(1 if sector == step else 2)
            else:
                pixels.append(0)
    return pixels


def main():
    zone = Path("zoneview/images")
    for state, colour in STATE.items():
        for side, direction in (("R", "right"), ("L", "left")):
            png(zone / f"btn_{side}_xuanfu_{state}.png", 12, 30, arrow(direction, colour))
        if state == "disable":
            continue
        png(zone / f"zoomin_{state}.png", 20, 20, glass("-", colour))
        png(zone / f"zoomout_{state}.png", 20, 20, glass("+", colour))
        png(zone / f"1-1_{state}.png", 20, 20, frame(False, colour))
        png(zone / f"scale_{state}.png", 20, 20, frame(True, colour))
        png(zone / f"arrow_left_{state}.png", 15, 30, arrow("left", colour))
        png(zone / f"arrow_right_{state}.png", 15, 30, arrow("right", colour))
    png(zone / "question.png", 16, 16, question)
    png(zone / "closed_normal.png", 8, 8, cross((90, 90, 90)))
    png(zone / "closed_pressed.png", 8, 8, cross((40, 40, 40)))
    gif(Path("preview/images/seamLoading.gif"), 36, [spinner(36, i) for i in range(8)])


if __name__ == "__main__":
    main()
