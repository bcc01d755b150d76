#!/usr/bin/env python3
"""Draws the pictures of the monitoring pages: the computer and the port
icons of the device list, its connector line, the refresh, fold and shrink
buttons (plain PNG, no libraries).

Run from this folder's parent: python3 tools/make_pages_pictures.py
"""
from pathlib import Path

from make_placeholders import png

GREY = (153, 153, 153, 255)
LIGHT = (230, 230, 230, 255)
ACCENT = (230, 112, 7, 255)
GREEN = (47, 195, 123, 255)
NONE = (0, 0, 0, 0)


def computer(x, y, w, h):
    # Screen with a frame, a neck and a foot.
    if 10 <= x < w - 10 and 8 <= y < 100:
        if x < 14 or x >= w - 14 or y < 12 or y >= 96:
            return GREY
        return (60, 65, 71, 255) if y > 30 else (75, 80, 87, 255)
    if w // 2 - 8 <= x < w // 2 + 8 and 100 <= y < 118:
        return GREY
    if w // 2 - 40 <= x < w // 2 + 40 and 118 <= y < 124:
        return GREY
    return NONE


def outline(inner):
    """A 2-pixel frame around a shape given by inner(x, y, w, h)."""
    def draw(x, y, w, h):
        if x < 2 or y < 2 or x >= w - 2 or y >= h - 2:
            return GREY
        return inner(x, y, w, h)
    return draw


def com(x, y, w, h):
    # A D-sub face: two rows of pins.
    if (y == h // 3 or y == 2 * h // 3) and x % 4 == 1 and 5 <= x < w - 5:
        return LIGHT
    return NONE


def usb(x, y, w, h):
    if w // 4 <= x < w - w // 4 and 4 <= y < h // 2:
        return LIGHT
    return NONE


def rj45(x, y, w, h):
    # A socket with its latch notch at the bottom.
    if w // 3 <= x < w - w // 3 and y >= h - 6:
        return GREY
    if 6 <= x < w - 6 and 5 <= y < 8 and x % 3 == 0:
        return LIGHT
    return NONE


def line(colour):
    def draw(x, y, w, h):
        return colour if y == h // 2 else NONE
    return draw


def refresh(colour):
    # A ring open at the top right with an arrow head.
    def draw(x, y, w, h):
        cx, cy = w / 2 - 0.5, h / 2 - 0.5
        dx, dy = x - cx, y - cy
        d2 = dx * dx + dy * dy
        if 36 <= d2 <= 64 and not (dx > 0 and dy < 0 and dx > -dy / 2):
            return colour
        if 0 <= x - (cx + 2) <= 6 and 0 <= (cy - 1) - y <= 6 and (x - (cx + 2)) >= ((cy - 1) - y) - 1:
            return colour
        return NONE
    return draw


def chevron(direction, colour):
    """A V-shaped arrow head pointing up, down, left or right."""
    def draw(x, y, w, h):
        u, v = x - w // 2, y - h // 2
        if direction in ("left", "right"):
            u, v = v, u
        if direction in ("up", "left"):
            v = -v
        # down: the V's tip at v = 2, its arms rising to v = -3 at |u| = 5.
        return colour if abs(u) <= 5 and 0 <= v - (2 - abs(u)) + 1 <= 1 else NONE
    return draw


def main():
    base = Path(__file__).resolve().parent.parent / "image" / "pages"
    base.mkdir(parents=True, exist_ok=True)
    png(base / "computer.png", 160, 140, computer)
    png(base / "port_com.png", 30, 16, outline(com))
    png(base / "port_usb.png", 29, 12, outline(usb))
    png(base / "port_ip.png", 28, 22, outline(rj45))
    png(base / "connector.png", 37, 7, line(GREEN))
    png(base / "refresh_normal.png", 30, 30, refresh(LIGHT))
    png(base / "refresh_hover.png", 30, 30, refresh(ACCENT))
    png(base / "fold_open.png", 30, 30, chevron("down", LIGHT))
    png(base / "fold_close.png", 30, 30, chevron("right", LIGHT))
    png(base / "shrink_down.png", 16, 29, chevron("down", LIGHT))
    png(base / "shrink_up.png", 16, 29, chevron("up", LIGHT))


if __name__ == "__main__":
    main()
