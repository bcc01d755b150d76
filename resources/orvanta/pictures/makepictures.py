#!/usr/bin/env python3
"""Draws the pictures of the main program's controls as SVG and writes
pictures.qrc, which publishes each one under the resource name the widgets
ask for. Run it after changing a drawing: python3 makepictures.py"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "svg")

# One colour set per button state, for the dark tool panels.
STATE = {
    "normal": {"fg": "#d6d9de", "accent": "#4da3ff", "cell": "#4a4f59"},
    "hover": {"fg": "#ffffff", "accent": "#7dbcff", "cell": "#474c56"},
    "pressed": {"fg": "#aeb4bd", "accent": "#2f7fd6", "cell": "#2c2f35"},
    "disable": {"fg": "#676b72", "accent": "#767a82", "cell": "#3a3c42"},
}

files = {}      # svg file name -> text
aliases = []    # (resource name, svg file name)


def svg(size, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (size, size, size, size, body))


def add(name, size, body, *resource_names):
    files[name] = svg(size, body)
    for r in resource_names:
        aliases.append((r, name))


def arrow_head(x, y, angle, length, colour):
    a = math.radians(angle)
    pts = [(x, y)]
    for side in (-1, 1):
        b = a + math.pi + side * math.radians(28)
        pts.append((x + length * math.cos(b), y + length * math.sin(b)))
    return '<polygon points="%s" fill="%s"/>' % (" ".join("%.2f,%.2f" % p for p in pts), colour)


# Wiring patterns: the serpentine through a 3 x 3 block of cabinets, a dot on
# the start cabinet and an arrow head on the last one.
# (start row, start column, runs along rows?, first run step, next run step)
PATTERNS = [
    ("LeftTopToRightBottom", 0, 0, True, +1, +1),
    ("RightTopToLeftBottom", 0, 2, False, +1, -1),
    ("RightBottomToLeftTop", 2, 2, True, -1, -1),
    ("LeftBottomToRightTop", 2, 0, False, -1, +1),
    ("TopRightToBottomLeft", 0, 2, True, -1, +1),
    ("TopLeftToBottomRight", 0, 0, False, +1, +1),
    ("BottomLeftToTopRight", 2, 0, True, +1, -1),
    ("BottomRightToTopLeft", 2, 2, False, -1, -1),
]


def serpentine(r0, c0, rows_first, run, nxt, n=3):
    """Cells (row, column) in visiting order: runs along rows or columns,
    each run turning back at the block's edge."""
    start_run, start_band = (c0, r0) if rows_first else (r0, c0)
    cells = []
    for band in range(n):
        along = [start_run + i * run for i in range(n)]
        if band % 2:
            along.reverse()
        other = start_band + band * nxt
        cells += [(other, a) if rows_first else (a, other) for a in along]
    return cells


def wiring(r0, c0, rows_first, run, nxt, st):
    c = STATE[st]
    cell, gap, origin = 10, 2, 3
    centre = lambda rc: (origin + rc[1] * (cell + gap) + cell / 2, origin + rc[0] * (cell + gap) + cell / 2)
    body = []
    for r in range(3):
        for col in range(3):
            # Plain cabinets, so that the path stays the thing one reads.
            body.append('<rect x="%d" y="%d" width="%d" height="%d" rx="1.5" fill="%s"/>'
                        % (origin + col * (cell + gap), origin + r * (cell + gap), cell, cell, c["cell"]))
    pts = [centre(rc) for rc in serpentine(r0, c0, rows_first, run, nxt)]
    # Stop the line short of the last centre so the arrow head sits on it.
    (x1, y1), (x2, y2) = pts[-2], pts[-1]
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    line = pts[:-1] + [(x2 - 3 * math.cos(math.radians(ang)), y2 - 3 * math.sin(math.radians(ang)))]
    body.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>'
                % (" ".join("%.2f,%.2f" % p for p in line), c["accent"]))
    body.append('<circle cx="%.2f" cy="%.2f" r="3.2" fill="%s"/>' % (pts[0][0], pts[0][1], c["accent"]))
    body.append(arrow_head(x2 + 1.5 * math.cos(math.radians(ang)), y2 + 1.5 * math.sin(math.radians(ang)), ang, 7, c["accent"]))
    return "\n".join(body)


for name, r0, c0, rows_first, run, nxt in PATTERNS:
    for st in ("normal", "disable"):
        add("wiring_%s_%s.svg" % (name, st), 40, wiring(r0, c0, rows_first, run, nxt, st),
            "/Resource/Image/editTab/CanibetLines/btn_%s_%sDouble.png" % (name, st))


def reverse_arrows(st):
    c = STATE[st]["accent"]
    return ('<path d="M8 15 H30" stroke="%s" stroke-width="2.4" fill="none"/>' % c
            + arrow_head(33, 15, 0, 7, c)
            + '<path d="M32 25 H10" stroke="%s" stroke-width="2.4" fill="none"/>' % c
            + arrow_head(7, 25, 180, 7, c))


add("wiring_reverse_normal.svg", 40, reverse_arrows("normal"), "/Resource/Image/editTab/CanibetLines/connect_normalDouble.png")
add("wiring_reverse_disable.svg", 40, reverse_arrows("disable"), "/Resource/Image/editTab/CanibetLines/connect_disabledDouble.png")


def chevron(direction, colour, size=12, width=1.8):
    s = size
    pts = {"down": [(s * .2, s * .35), (s * .5, s * .65), (s * .8, s * .35)],
           "up": [(s * .2, s * .65), (s * .5, s * .35), (s * .8, s * .65)],
           "right": [(s * .38, s * .2), (s * .65, s * .5), (s * .38, s * .8)],
           "left": [(s * .62, s * .2), (s * .35, s * .5), (s * .62, s * .8)]}[direction]
    return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round"/>'
            % (" ".join("%.2f,%.2f" % p for p in pts), colour, width))


# Combo box arrows: closed, open, disabled.
add("combo_normal.svg", 12, chevron("down", STATE["normal"]["fg"]), "/Resource/Image/combBox/combBox_normal.png")
add("combo_open.svg", 12, chevron("up", STATE["normal"]["accent"]), "/Resource/Image/combBox/combBox_down.png")
add("combo_disable.svg", 12, chevron("down", STATE["disable"]["fg"]), "/Resource/Image/combBox/combBox_disabled.png")

# Info sign before the cabinet's details.
add("info.svg", 16, '<circle cx="8" cy="8" r="7" fill="none" stroke="#4da3ff" stroke-width="1.4"/>'
    '<circle cx="8" cy="4.6" r="1.1" fill="#4da3ff"/><rect x="7.1" y="6.6" width="1.8" height="5.4" rx="0.6" fill="#4da3ff"/>',
    "/Resource/Image/righttable/info.png")

# Rotation centre buttons: a cabinet outline with its point marked.
POINTS = ["leftup", "up", "rightup", "left", "center", "right", "leftdown", "down", "rightdown"]
for i, p in enumerate(POINTS):
    px, py = 4 + (i % 3) * 6, 4 + (i // 3) * 6
    for st in ("normal", "hover", "pressed"):
        c = STATE[st]
        body = ('<rect x="4" y="4" width="12" height="12" fill="none" stroke="%s" stroke-width="1.2"/>' % c["fg"]
                + '<circle cx="%d" cy="%d" r="%s" fill="%s"/>' % (px, py, "3" if st == "pressed" else "2.4",
                                                                 c["accent"] if st != "normal" else c["fg"]))
        add("point_%s_%s.svg" % (p, st), 20, body, "/Resource/Image/righttable/groupproperty/btn_%s_%s.png" % (p, st))


def folder(st, size=30):
    # Filled, so that it reads on the light buttons of the dialogs and on the
    # dark ones of the panels alike.
    fill, line, dots = {"normal": ("#f0b848", "#9a6a14", "#5a3e0a"), "hover": ("#f6c865", "#9a6a14", "#5a3e0a"),
                        "pressed": ("#d99e30", "#7d550e", "#4a3208"), "disable": ("#9a9da3", "#686b71", "#55585d")}[st]
    k = size / 30.0
    return ('<g transform="scale(%.3f)"><path d="M5.5 8.5 H12 L14 11 H24.5 V22.5 H5.5 Z" fill="%s" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>'
            '<circle cx="11" cy="17" r="1.2" fill="%s"/><circle cx="15" cy="17" r="1.2" fill="%s"/><circle cx="19" cy="17" r="1.2" fill="%s"/></g>'
            % (k, fill, line, dots, dots, dots))


# Browse button of the path fields: a folder with an ellipsis.
add("browse_normal.svg", 30, folder("normal"), "/Resource/Image/dialog/btn_browse_normal.svg",
    "/resource/image/toolBtn/btn_view_normalDouble.png")
add("browse_hover.svg", 30, folder("hover"), "/resource/image/toolBtn/btn_view_hoverDouble.png")
add("browse_pressed.svg", 30, folder("pressed"), "/resource/image/toolBtn/btn_view_pressedDouble.png")
add("browse_disable.svg", 30, folder("disable"), "/Resource/Image/dialog/btn_browse_disable.svg")


def cross(st, size):
    c = STATE[st]["fg"]
    a, b = size * .32, size * .68
    return ('<path d="M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>'
            % (a, a, b, b, b, a, a, b, c, max(1.5, size / 14)))


for st in ("normal", "hover", "pressed", "disable"):
    add("close_%s.svg" % st, 24, cross(st, 24))
aliases.extend([
    ("/Resource/Image/recentopenproject/btn_close_normal.png", "close_normal.svg"),
    ("/Resource/Image/recentopenproject/btn_close_hover.png", "close_hover.svg"),
    ("/Resource/Image/recentopenproject/btn_close_pressed.png", "close_pressed.svg"),
    ("/Resource/Image/titleBar/btn_close_hover@2x.png", "close_hover.svg"),
    ("/Resource/Image/titleBar/btn_close_pressed@2x.png", "close_pressed.svg"),
    ("/Resource/Image/toolbar/btn_close_normalDouble.png", "close_normal.svg"),
    ("/Resource/Image/viewToolBar/btn_close_normalDouble.png", "close_normal.svg"),
    ("/Resource/Image/viewToolBar/btn_close_hoverDouble.png", "close_hover.svg"),
    ("/Resource/Image/viewToolBar/btn_close_pressedDouble.png", "close_pressed.svg"),
    ("/Resource/Image/viewToolBar/btn_close_disableDouble.png", "close_disable.svg"),
])

# Fold and unfold of the tool bar.
for st in ("normal", "hover", "pressed"):
    add("fold_%s.svg" % st, 16, chevron("up", STATE[st]["fg"], 16), "/Resource/Image/toolbarControl/btn_fold_%s.png" % st)
    add("unfold_%s.svg" % st, 16, chevron("down", STATE[st]["fg"], 16), "/Resource/Image/toolbarControl/btn_unfold_%s.png" % st)


def offset(st):
    c = STATE[st]["fg"]
    body = '<path d="M12 5 V19 M5 12 H19" stroke="%s" stroke-width="1.6"/>' % c
    for x, y, a in ((12, 3, -90), (12, 21, 90), (3, 12, 180), (21, 12, 0)):
        body += arrow_head(x, y, a, 4.5, c)
    return body


def rotation(colour, size=24, width=1.8):
    # A clockwise arc of 280 degrees with its head at the upper left.
    s = size / 24.0
    r = 7 * s
    cx = cy = 12 * s
    a0, a1 = math.radians(-60), math.radians(220)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    head = math.radians(220 + 90)
    return ('<path d="M%.2f %.2f A%.2f %.2f 0 1 1 %.2f %.2f" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>'
            % (x0, y0, r, r, x1, y1, colour, width * s)
            + arrow_head(x1 + 2.5 * s * math.cos(head), y1 + 2.5 * s * math.sin(head), 220 + 90, 5.5 * s, colour))


for st, suffix in (("normal", "_normalDouble"), ("hover", "hoverDouble"), ("pressed", "pressedDouble"), ("disable", "_disableDouble")):
    add("offset_%s.svg" % st, 24, offset(st), "/Resource/Image/viewToolBar/btn_offset_%sDouble.png" % st)
    add("rotation_%s.svg" % st, 24, rotation(STATE[st]["fg"]), "/Resource/Image/viewToolBar/btn_rotation_%s.png" % suffix)

# Rotation handle on the canvas and its cursors.
for st in ("normal", "hover", "pressed"):
    aliases.append(("/Resource/Image/screenScene/svgbtn_rotation_%s.svg" % st, "rotation_%s.svg" % st))
add("rotation_cursor_hover.svg", 24, '<circle cx="12" cy="12" r="10" fill="#1f2126" fill-opacity="0.6"/>' + rotation("#ffffff"),
    "/Resource/Image/cabinet/rotation_hover.png")
add("rotation_cursor_pressed.svg", 24, '<circle cx="12" cy="12" r="10" fill="#1f2126" fill-opacity="0.6"/>' + rotation("#4da3ff"),
    "/Resource/Image/cabinet/rotation_press.png")

# Menu marks.
add("tick.svg", 16, '<polyline points="3.5,8.5 6.8,11.5 12.5,4.5" fill="none" stroke="#4da3ff" stroke-width="2" '
    'stroke-linecap="round" stroke-linejoin="round"/>', "/Resource/Image/qMenu/icon_tick.png")
add("submenu.svg", 12, chevron("right", STATE["normal"]["fg"]), "/Resource/Image/qMenu/btn_arrow_scrollbar_right.png")

add("download.svg", 20, '<path d="M10 3 V12" stroke="#4da3ff" stroke-width="2" stroke-linecap="round"/>'
    + arrow_head(10, 14.5, 90, 6, "#4da3ff")
    + '<path d="M3.5 13 V17 H16.5 V13" fill="none" stroke="#d6d9de" stroke-width="1.6" stroke-linejoin="round"/>',
    "/Resource/Image/parametricUpdate/icon_DownLoad.png", "/Resource/Image/righttable/btn_download.png")
add("upload.svg", 20, '<path d="M10 16 V7" stroke="#4da3ff" stroke-width="2" stroke-linecap="round"/>'
    + arrow_head(10, 4.5, -90, 6, "#4da3ff")
    + '<path d="M3.5 13 V17 H16.5 V13" fill="none" stroke="#d6d9de" stroke-width="1.6" stroke-linejoin="round"/>',
    "/Resource/Image/righttable/btn_upload.png")
add("refresh.svg", 20, '<path d="M15.5 10 A5.5 5.5 0 1 1 13.6 5.8" fill="none" stroke="#d6d9de" stroke-width="1.8" '
    'stroke-linecap="round"/>' + arrow_head(14.2, 5.2, -40, 5.5, "#4da3ff"),
    "/Resource/Image/righttable/btn_refresh.png")

# The "more" toggles: shut points right, open points down.
add("more_shut.svg", 16, chevron("right", STATE["normal"]["accent"], 16, 2.0), "/Resource/Image/more/more_shut.svg")
add("more_open.svg", 16, chevron("down", STATE["normal"]["accent"], 16, 2.0), "/Resource/Image/more/more_open.svg")

# Port load marks: over the limit, and within it.
add("load_warning.svg", 16, '<path d="M8 1.5 L15 14.5 H1 Z" fill="#f0a020" stroke="#f0a020" stroke-width="1" stroke-linejoin="round"/>'
    '<rect x="7.1" y="5.5" width="1.8" height="5" rx="0.6" fill="#1f2126"/><circle cx="8" cy="12.4" r="1" fill="#1f2126"/>',
    "/Resource/Image/portLoad/icon_Warning_normal.png")
add("load_ok.svg", 16, '<circle cx="8" cy="8" r="7" fill="#2fa84f"/><polyline points="4.5,8.3 7,10.8 11.5,5.5" fill="none" '
    'stroke="#ffffff" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>',
    "/Resource/Image/portLoad/icon_right_normal.png")

# Disabled tick boxes of the backup dialog.
add("check_disable.svg", 16, '<rect x="1.5" y="1.5" width="13" height="13" rx="2" fill="#34363b" stroke="#676b72"/>'
    '<polyline points="4.5,8.3 7,10.8 11.5,5.5" fill="none" stroke="#676b72" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>',
    "/Resource/Images/globalResource/checkbox/checked_disable.png")
add("uncheck_disable.svg", 16, '<rect x="1.5" y="1.5" width="13" height="13" rx="2" fill="#34363b" stroke="#676b72"/>',
    "/Resource/Images/globalResource/checkbox/unCheck_disable.png")

add("language_bg.svg", 64, '<rect width="64" height="64" fill="#2c2e34"/><rect x="0.5" y="0.5" width="63" height="63" fill="none" stroke="#4a4d55"/>',
    "/Resource/Image/recentopenproject/language_bg.png")


def logo(colours):
    body = '<rect x="1" y="1" width="30" height="30" rx="5" fill="#1f2126"/>'
    for i, col in enumerate(colours):
        body += '<rect x="%d" y="%d" width="7" height="7" rx="1.5" fill="%s"/>' % (5 + (i % 3) * 8, 5 + (i // 3) * 8, col)
    return body


# Window icons: a block of LED cabinets.
add("logo_orvanta.svg", 32, logo(["#e5484d", "#30a46c", "#4da3ff"] * 3), "/Resource/Images/icon/ICON_16.png")
add("logo_tovel.svg", 32, logo(["#4da3ff", "#4da3ff", "#4da3ff", "#30a46c", "#30a46c", "#30a46c", "#f0a020", "#f0a020", "#f0a020"]),
    "/tovel.ico")



def trash(c):
    return ('<path d="M7 8 H17 L16 19 H8 Z" fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>'
            '<path d="M5.5 8 H18.5 M10 5.5 H14 M10.5 11 V16.5 M13.5 11 V16.5" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>'
            % (c, c))


def plus(c):
    return '<path d="M12 6 V18 M6 12 H18" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % c


def export(c, accent, stacked=False):
    body = '<path d="M6 13 V18 H18 V13" fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % c
    if stacked:
        body += '<path d="M4 11 V20 H20 V11" fill="none" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>' % c
    return body + '<path d="M12 14 V6" stroke="%s" stroke-width="1.8"/>' % accent + arrow_head(12, 4, -90, 5, accent)


def pencil(c, accent):
    return ('<path d="M6 18 L7 14 L15.5 5.5 L18.5 8.5 L10 17 Z" fill="none" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
            '<path d="M13.5 7.5 L16.5 10.5" stroke="%s" stroke-width="1.5"/>' % (c, accent))


def beacon(c, accent):
    return ('<circle cx="12" cy="12" r="2.6" fill="%s"/>'
            '<path d="M8 8 A5.5 5.5 0 0 0 8 16 M16 8 A5.5 5.5 0 0 1 16 16 M5.2 5.2 A9.5 9.5 0 0 0 5.2 18.8 '
            'M18.8 5.2 A9.5 9.5 0 0 1 18.8 18.8" fill="none" stroke="%s" stroke-width="1.5" stroke-linecap="round"/>'
            % (accent, c))


def padlock(c, closed):
    shackle = "M8.5 11 V8 A3.5 3.5 0 0 1 15.5 8 V11" if closed else "M8.5 11 V8 A3.5 3.5 0 0 1 15.5 8 V8.5"
    return ('<rect x="6.5" y="11" width="11" height="8" rx="1.5" fill="none" stroke="%s" stroke-width="1.6"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="1.6"/><circle cx="12" cy="15" r="1.2" fill="%s"/>'
            % (c, shackle, c, c))


def triangle(direction, c):
    pts = "3,8 6,4 9,8" if direction == "up" else "3,4 6,8 9,4"
    return '<polygon points="%s" fill="%s"/>' % (pts, c)


STATES3 = ("normal", "hover", "pressed")

# Beacon of the cabinet panel: makes the cabinet's lamp blink.
for st in STATES3 + ("disable",):
    c = STATE[st]
    add("beacon_%s.svg" % st, 24, beacon(c["fg"], c["accent"]), "/Resource/Image/Becaon/btn_Becaon_%s@2x.png" % st)

# Cabinet library tools.
for st in STATES3:
    c = STATE[st]
    add("export_%s.svg" % st, 24, export(c["fg"], c["accent"]), "/Resource/Image/CabinetManage/btn_Export_%s.png" % st)
    add("exportall_%s.svg" % st, 24, export(c["fg"], c["accent"], True), "/Resource/Image/CabinetManage/btn_ExportAll_%s.png" % st)
    add("trash_%s.svg" % st, 24, trash(c["fg"]), "/Resource/Image/CabinetManage/btn_Delete_%s.png" % st,
        "/Resource/Image/leftTable/btn_trash_%s.png" % st)
    add("add_%s.svg" % st, 24, plus(c["accent"] if st != "normal" else c["fg"]), "/Resource/Image/CabinetManage/btn_Add_%s.png" % st,
        "/Resource/Image/leftTable/btn_addDevices_%s.png" % st)
    add("edit_%s.svg" % st, 24, pencil(c["fg"], c["accent"]), "/Resource/Image/CabinetManage/btn_Edit_%s.png" % st)
    # Side panels: shrink and grow, and the lock of the lower panel.
    for d in ("left", "right", "up", "down"):
        add("shrink_%s_%s.svg" % (d, st), 16, chevron(d, c["fg"], 16), "/Resource/Image/shrink/arrow_%s_%s.png" % (d, st))
    add("lock_%s.svg" % st, 24, padlock(c["fg"], True), "/Resource/Image/shrink/lock_%s.png" % st)
    add("free_%s.svg" % st, 24, padlock(c["fg"], False), "/Resource/Image/shrink/free_%s.png" % st)

# Spin box steps of the seam tools.
for st, name in (("normal", "normal"), ("hover", "hover"), ("pressed", "pressed"), ("disable", "disabled")):
    for d in ("up", "down"):
        add("spin_%s_%s.svg" % (d, st), 12, triangle(d, STATE[st]["fg"]), "/Resource/Images/globalResource/spinbox/%s_%s.png" % (d, name))

# The editor view's tool bar: 20 x 20 buttons on the dark view frame.
def curved_arrow(c, mirrored):
    # A half turn over the top, its head pointing down at the start side.
    body = ('<path d="M17 16 V11 A5 5 0 0 0 7 11 V12.5" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % c
            + arrow_head(7, 17, 90, 5.5, c))
    return '<g transform="translate(24 0) scale(-1 1)">%s</g>' % body if mirrored else body


def magnifier(c, accent, sign):
    body = ('<circle cx="10.5" cy="10.5" r="5.5" fill="none" stroke="%s" stroke-width="1.7"/>'
            '<path d="M14.5 14.5 L19.5 19.5" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M8 10.5 H13" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % (c, c, accent))
    if sign == "+":
        body += '<path d="M10.5 8 V13" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % accent
    return body


def fit_in(c, accent):
    corners = ''.join('<path d="M%s" fill="none" stroke="%s" stroke-width="1.7" stroke-linecap="round" stroke-linejoin="round"/>' % (d, c)
                      for d in ("4 9 V4 H9", "15 4 H20 V9", "20 15 V20 H15", "9 20 H4 V15"))
    return corners + '<rect x="8.5" y="8.5" width="7" height="7" rx="1" fill="%s"/>' % accent


def one_to_one(c, accent):
    # "1:1" from strokes, so that it needs no font.
    one = lambda x: ('<path d="M%.1f 7.5 L%.1f 6 V18" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round" '
                     'stroke-linejoin="round"/>' % (x - 2, x, c))
    return (one(8) + one(18) + '<circle cx="12.5" cy="10" r="1.2" fill="%s"/><circle cx="12.5" cy="15" r="1.2" fill="%s"/>'
            % (accent, accent))


def sheets(c, accent):
    return ('<rect x="4.5" y="4.5" width="10" height="12" rx="1.5" fill="none" stroke="%s" stroke-width="1.5"/>'
            '<rect x="9.5" y="8.5" width="10" height="12" rx="1.5" fill="#30323a" stroke="%s" stroke-width="1.5"/>' % (c, accent))


def clipboard(c, accent):
    return ('<rect x="5" y="5.5" width="14" height="15" rx="1.5" fill="none" stroke="%s" stroke-width="1.5"/>'
            '<rect x="9" y="3.5" width="6" height="4" rx="1" fill="#30323a" stroke="%s" stroke-width="1.4"/>'
            '<path d="M8.5 12 H15.5 M8.5 15.5 H13.5" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>' % (c, c, accent))


def select_all(c, accent):
    body = '<rect x="4" y="4" width="16" height="16" fill="none" stroke="%s" stroke-width="1.4" stroke-dasharray="2.5 2"/>' % c
    for x in (7.5, 12.5):
        for y in (7.5, 12.5):
            body += '<rect x="%.1f" y="%.1f" width="4" height="4" fill="%s"/>' % (x, y, accent)
    return body


def grouped(c, accent, together):
    if together:
        return ('<rect x="3.5" y="3.5" width="17" height="17" rx="1.5" fill="none" stroke="%s" stroke-width="1.4" stroke-dasharray="2.5 2"/>'
                '<rect x="6.5" y="6.5" width="6" height="6" fill="%s"/><rect x="11.5" y="11.5" width="6" height="6" fill="%s"/>'
                % (c, accent, c))
    return ('<rect x="3.5" y="3.5" width="7" height="7" rx="1" fill="none" stroke="%s" stroke-width="1.4"/>'
            '<rect x="13.5" y="13.5" width="7" height="7" rx="1" fill="none" stroke="%s" stroke-width="1.4"/>'
            '<path d="M12 8 L16 8 M16 8 L16 12" fill="none" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M12 16 L8 16 M8 16 L8 12" fill="none" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>'
            % (c, c, accent, accent))


def align_left(c, accent):
    return ('<path d="M5 3.5 V20.5" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>'
            '<rect x="7.5" y="6" width="12" height="4.5" rx="1" fill="%s"/><rect x="7.5" y="13.5" width="7.5" height="4.5" rx="1" fill="%s"/>'
            % (c, accent, c))


# (object name, picture stem, drawing, double resolution)
VIEW_TOOLS = [
    ("UndoToolButton", "Undo", lambda c, a: curved_arrow(c, False), False),
    ("RedoToolButton", "Redo", lambda c, a: curved_arrow(c, True), False),
    ("ZoominToolButton", "ZoomIn", lambda c, a: magnifier(c, a, "+"), False),
    ("ZoomoutToolButton", "ZoomOut", lambda c, a: magnifier(c, a, "-"), False),
    ("ZoomTofitToolButton", "btn_fitIn", fit_in, True),
    ("RestoreToolButton", "btn_1_1", one_to_one, True),
    ("CopyToolButton", "btn_copy", sheets, True),
    ("PasteToolButton", "btn_paste", clipboard, True),
    ("SelecteAllToolButton", "btn_selectAll", select_all, True),
    ("DeleteToolButton", "btn_del", lambda c, a: trash(c), True),
    ("SetGroupToolButton", "btn_setGroup", lambda c, a: grouped(c, a, True), True),
    ("UnGroupToolButton", "btn_unGroup", lambda c, a: grouped(c, a, False), True),
    ("AlignmentToolButton", "btn_alignment", align_left, True),
]
for _, stem, draw, double in VIEW_TOOLS:
    for st in STATES3 + ("disable",):
        c = STATE[st]
        add("view_%s_%s.svg" % (stem.replace("btn_", "").lower(), st), 24, draw(c["fg"], c["accent"]),
            "/Resource/Image/viewToolBar/%s_%s%s.png" % (stem, st, "Double" if double else ""))

# The new-screen tab's add button.
for st in STATES3 + ("disable",):
    c = STATE[st]
    add("tab_add_%s.svg" % st, 20, '<rect x="1.5" y="1.5" width="17" height="17" rx="3" fill="none" stroke="%s" stroke-width="1.2"/>'
        '<path d="M10 5.5 V14.5 M5.5 10 H14.5" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>'
        % (c["cell"] if st != "disable" else c["fg"], c["accent"] if st != "disable" else c["fg"]),
        "/Resource/Image/tabWidget/btn_add_%s.png" % st)

# The test patterns' pictures, shared with the device tab's test menu.
TEST_IMAGES = "../../../app/orvanta/shell/images/Resource/Image/deviceTab/testImage/"
for name in ("normal", "red", "green", "blue", "white", "horizontal", "vertical", "obliqueline", "256gray", "aging"):
    aliases.append(("/Resource/Image/toolbar/testdisplay/%s.png" % name, TEST_IMAGES + name + ".png"))
for name in ("red", "green", "blue", "white", "horizontal", "vertical", "obliqueline", "256gray", "aging"):
    aliases.append(("/resource/image/testScreen/%s.png" % name, TEST_IMAGES + name + ".png"))
aliases.append(("/resource/image/testScreen/logo.png", "logo_tovel.svg"))


# The plug-in's test patterns that the device tab does not share: a 40 x 40
# miniature of each, framed like the shared ones.
def pattern(inner):
    return ('<rect x="1" y="1" width="38" height="38" fill="#202226" stroke="#787878" stroke-width="1.5"/>'
            '<g transform="translate(3 3)">%s</g>' % inner)


def gradient(colour, vertical):
    end = 'x2="0" y2="34"' if vertical else 'x2="34" y2="0"'
    return ('<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" %s><stop offset="0" stop-color="#000000"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs><rect width="34" height="34" fill="url(#g)"/>'
            % (end, colour))


def lines(*strokes):
    return '<rect width="34" height="34" fill="#000000"/>' + "".join(
        '<path d="%s" stroke="#ffffff" stroke-width="1.6" fill="none"/>' % d for d in strokes)


H_LINES = "M0 6 H34 M0 13 H34 M0 20 H34 M0 27 H34"
V_LINES = "M6 0 V34 M13 0 V34 M20 0 V34 M27 0 V34"
L_LINES = "M0 10 L10 0 M0 22 L22 0 M0 34 L34 0 M12 34 L34 12 M24 34 L34 24"
R_LINES = "M0 24 L10 34 M0 12 L22 34 M0 0 L34 34 M12 0 L34 22 M24 0 L34 10"
BARS = ["#ffffff", "#ffff00", "#00ffff", "#00ff00", "#ff00ff", "#ff0000", "#0000ff", "#000000"]
TOVEL_PATTERNS = {
    "black": '<rect width="34" height="34" fill="#000000"/>',
    "ver": "".join('<rect x="%.3f" width="4.25" height="34" fill="%s"/>' % (i * 4.25, c) for i, c in enumerate(BARS)),
    "hol": "".join('<rect y="%.3f" width="34" height="4.25" fill="%s"/>' % (i * 4.25, c) for i, c in enumerate(BARS)),
    "grid": "".join('<rect x="%d" y="%d" width="8.5" height="8.5" fill="%s"/>'
                    % (c * 8.5, r * 8.5, "#ffffff" if (r + c) % 2 == 0 else "#000000")
                    for r in range(4) for c in range(4)),
    "hLine": lines(H_LINES), "vLine": lines(V_LINES), "lLine": lines(L_LINES), "rLine": lines(R_LINES),
    "vhLine": lines(H_LINES, V_LINES), "lrLine": lines(L_LINES, R_LINES),
    # Locating: a cross-hair over the screen's corner marks.
    "map": ('<rect width="34" height="34" fill="#000000"/><path d="M2 9 V2 H9 M25 2 H32 V9 M32 25 V32 H25 M9 32 H2 V25" '
            'stroke="#4da3ff" stroke-width="2" fill="none"/><circle cx="17" cy="17" r="7" stroke="#ffffff" '
            'stroke-width="1.6" fill="none"/><path d="M17 6 V28 M6 17 H28" stroke="#ffffff" stroke-width="1.4"/>'),
}
for tone, colour in (("Red", "#ff0000"), ("Green", "#00ff00"), ("Blue", "#0000ff"), ("White", "#ffffff")):
    TOVEL_PATTERNS["h" + tone] = gradient(colour, False)
    TOVEL_PATTERNS["v" + tone] = gradient(colour, True)
for name, inner in TOVEL_PATTERNS.items():
    add("testscreen_%s.svg" % name, 40, pattern(inner), "/resource/image/testScreen/%s.png" % name)

def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '    <qresource prefix="/">']
    for res, name in sorted(aliases):
        target = name if name.startswith("../") else "svg/" + name
        lines.append('        <file alias="%s">%s</file>' % (res.lstrip("/"), target))
    # The waiting animation is the one the plug-in already has.
    lines.append('        <file alias="Resource/Image/process/wait.gif">../../../libs/tovel/res/resource/image/loading/wait.gif</file>')
    lines += ['    </qresource>', '</RCC>', '']
    with open(os.path.join(HERE, "pictures.qrc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
