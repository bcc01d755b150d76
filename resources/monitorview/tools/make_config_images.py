#!/usr/bin/env python3
"""Draws the pictures of the monitoring configuration dialogs (plain PNG).

Run from this folder's parent: python3 tools/make_config_images.py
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


def close_cross(x, y, w, h):
    """A light cross on a transparent ground, as the title bar's close button."""
    m = w // 4
    if x < m or y < m or x >= w - m or y >= h - m:
        return (0, 0, 0, 0)
    if abs(x - y) <= 1 or abs((w - 1 - x) - y) <= 1:
        return (230, 230, 230, 255)
    return (0, 0, 0, 0)


png("image/titleBar/btn_close_normal@2x.png", 32, 32, close_cross)
