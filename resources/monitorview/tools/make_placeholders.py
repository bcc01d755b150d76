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


def plug(fill, frame):
    """A connector face: a frame around a filled socket."""
    def draw(x, y, w, h):
        if x < 2 or y < 2 or x >= w - 2 or y >= h - 2:
            return frame
        if w // 4 <= x < w - w // 4 and h // 3 <= y < h - h // 3:
            return (30, 30, 30, 255)
        return fill
    return draw


def solid(colour):
    return lambda x, y, w, h: colour


# Video inputs: one picture per state, the same shape for every kind.
SOURCE_STATES = {
    "normal": ((110, 110, 110, 255), (160, 160, 160, 255)),
    "noSignal": ((70, 70, 70, 255), (120, 120, 120, 255)),
    "signal": ((47, 195, 123, 255), (200, 240, 220, 255)),
    "red": ((213, 95, 95, 255), (240, 200, 200, 255)),
    "hover": ((150, 150, 150, 255), (230, 112, 7, 255)),
}
SOURCE_FILES = {
    "VGA": ("VGA.png", "VGA_noSignal.png", "VGA_signal.png", "VGA_red.png", "VGA_hover.png"),
    "DVI": ("DVI.png", "DVI_noSignal.png", "DVI_signal.png", "DVI_red.png", "DVI_hover.png"),
    "HDMI": ("HDMI.png", "HDMI_noSignal.png", "HDMI_signal.png", "HDMI_red.png", "HDMI_hover.png"),
    "DP": ("DP.png", "DP_noSignal.png", "DP_signal.png", "DP_red.png", "DP_hover.png"),
    "SDI": ("SDI.png", "SDI_noSignal.png", "SDI_signal.png", "SDI_red.png", "SDI_hover.png"),
    "YPbPr": ("YPbPr.png", "YPbPr_noSignal.png", "YPbPr_signal.png", "YPbPr_red.png", "YPbPr_hover.png"),
    "USB": ("USB-BBB.png", "USB-BBBNoSignal.png", "USB-BBBsignal.png", "USB-BBB_red.png", "USB-BBB_hover.png"),
    "HDBaseT": ("HDBaseT.png", "HDBaseT_noSignal.png", "HDBaseT_signal.png", "HDBaseT_red.png",
                "HDBaseT_hover.png"),
}


def main():
    root = Path(__file__).resolve().parent.parent / "image"
    out = root / "main"
    for name, draw in (("fan", fan), ("power", power), ("PCB", pcb)):
        png(out / f"icon_{name}_jiankongpeizhi.png", 32, 32, draw)
        png(out / f"icon_{name}_jiankongpeizhi@2x.png", 64, 64, draw)
    # The source pictures belong to the widget set (its source buttons).
    source = root.parent.parent / "controls" / "images" / "source"
    source.mkdir(parents=True, exist_ok=True)
    for files in SOURCE_FILES.values():
        for state, file in zip(("normal", "noSignal", "signal", "red", "hover"), files):
            fill, frame = SOURCE_STATES[state]
            png(source / file, 48, 32, plug(fill, frame))
    deviceview = root / "deviceview"
    deviceview.mkdir(exist_ok=True)
    png(deviceview / "linkline.png", 7, 15, solid((47, 195, 123, 255)))
    # Output ports, 22 x 18: the default set and the one of model 29442.
    ports = {
        "portonline": (47, 195, 123, 255),
        "portnormal": (120, 120, 120, 255),
        "backPortEnable": (60, 160, 220, 255),
        "netportBackupNormal": (90, 110, 130, 255),
        "offLinePort": (213, 95, 95, 255),
        "icon_backSucess": (47, 195, 123, 255),
    }
    for name, colour in ports.items():
        png(deviceview / f"{name}.png", 22, 18, plug(colour, (200, 200, 200, 255)))
        png(deviceview / f"{name}_s1.png", 22, 18, plug(colour, (240, 240, 120, 255)))
    # Role buttons, 16 x 111.
    roles = {
        "mainDevice": (230, 112, 7, 255),
        "backDevice": (60, 160, 220, 255),
        "normalDevice": (99, 99, 99, 255),
    }
    for name, colour in roles.items():
        png(deviceview / f"{name}_normal.png", 16, 111, solid(colour))
        png(deviceview / f"{name}_hover.png", 16, 111, solid(tuple(min(255, c + 40) for c in colour[:3]) + (255,)))
    for name in ("mainDevice", "backDevice"):
        png(deviceview / f"{name}_disabled.png", 16, 111, solid((70, 70, 70, 255)))


if __name__ == "__main__":
    main()
