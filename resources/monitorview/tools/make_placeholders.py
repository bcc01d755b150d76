#!/usr/bin/env python3
"""Draws the monitoring views' equipment pictures (plain PNG, no libraries).

Run from this folder's parent: python3 tools/make_placeholders.py
"""
import math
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
    Path(path).write_bytes(data)


def fan(x, y, w, h):
    cx, cy, r = w / 2, h / 2, w / 2 - 1
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    d = math.hypot(dx, dy)
    if d > r:
        return (0, 0, 0, 0)
    if d < r * 0.18:
        return (230, 230, 230, 255)
    angle = math.atan2(dy, dx)
    blade = (math.sin(angle * 4 + d / r * 2.0) > 0.2)
    return (230, 230, 230, 255) if blade else (90, 90, 90, 255)


def power(x, y, w, h):
    m = w // 8
    if x < m or y < m or x >= w - m or y >= h - m:
        return (0, 0, 0, 0)
    # A bolt: a band from top right to bottom left.
    u, v = (x - m) / (w - 2 * m), (y - m) / (h - 2 * m)
    if abs((1 - u) - v) < 0.16:
        return (250, 210, 60, 255)
    return (70, 70, 70, 255)


def pcb(x, y, w, h):
    m = w // 8
    if x < m or y < m or x >= w - m or y >= h - m:
        return (0, 0, 0, 0)
    step = max(2, w // 8)
    if (x - m) % step == 0 or (y - m) % step == 0:
        return (200, 170, 60, 255)
    return (40, 120, 60, 255)


def main():
    out = Path(__file__).resolve().parent.parent / "image" / "main"
    for name, draw in (("fan", fan), ("power", power), ("PCB", pcb)):
        png(out / f"icon_{name}_jiankongpeizhi.png", 32, 32, draw)
        png(out / f"icon_{name}_jiankongpeizhi@2x.png", 64, 64, draw)


if __name__ == "__main__":
    main()
