// Draws the images of the tool tab pages, the palette and the small dialogs,
// and writes them with the resource file that embeds them below the folder
// given as the only argument. Run it again after a change here; its output
// is kept in the tree.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

// Output folder, set by main before the drawing starts; every path written to is built on it.
QString g_root;
QStringList g_files; // resource path | file path

// The two paths are joined by '|' and writeQrc splits them there again, so neither may contain
// that character.
void add(const QString &resourcePath, const QString &file)
{
    g_files << resourcePath + QLatin1Char('|') + file;
}

// Writes a PNG and notes it for the resource file. With root "out", "/Resource/a.png" goes to
// out/images/Resource/a.png, while the list keeps images/Resource/a.png, which is relative to the
// folder tabs.qrc lies in.
void save(const QImage &img, const QString &resourcePath)
{
    const QString file = QStringLiteral("images") + resourcePath;
    const QString path = g_root + QLatin1Char('/') + file;
    // QImage::save does not create folders, so the whole path is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    img.save(path, "PNG");
    add(resourcePath, file);
}

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; the fill makes whatever is not drawn transparent.
    img.fill(Qt::transparent);
    return img;
}

// A tool button picture: a rounded tile with a short glyph.
QImage toolIcon(const QString &glyph, const QColor &accent, bool enabled)
{
    QImage img = canvas(60, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A disabled tile ignores the accent, so the disabled tiles of all tabs share one grey.
    const QColor fill = enabled ? accent : QColor(70, 73, 80);
    const QColor line = enabled ? accent.lighter(140) : QColor(90, 94, 100);
    // The 3 px pen is centred on the tile's edge, so the outline reaches from 3.5 to 56.5 and
    // stays inside the 60 px image.
    p.setPen(QPen(line, 3));
    // darker(160) divides the brightness by 1.6: an accent of (66, 145, 240) gives a fill of about
    // (41, 91, 150), dark enough for the light glyph to stand out.
    p.setBrush(fill.darker(160));
    p.drawRoundedRect(QRectF(5, 5, 50, 50), 10, 10);
    QFont f(QStringLiteral("DejaVu Sans"));
    // Three letters need the smaller size to fit: "COM" is drawn at 16 px, "HB" and single signs
    // at 24 px.
    f.setPixelSize(glyph.size() > 2 ? 16 : 24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(enabled ? QColor(240, 240, 240) : QColor(110, 114, 120));
    p.drawText(QRect(5, 5, 50, 50), Qt::AlignCenter, glyph);
    return img;
}

// The same tile with a drawn picture instead of a glyph; draw works in the
// tile's 60 x 60 space with the given ink.
using Drawing = std::function<void(QPainter &, const QColor &ink)>;

QImage toolPicture(const Drawing &draw, const QColor &accent, bool enabled)
{
    QImage img = canvas(60, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Colours, pen and rectangle repeat those of toolIcon; change both together, or the two kinds
    // of button stop matching.
    const QColor fill = enabled ? accent : QColor(70, 73, 80);
    const QColor line = enabled ? accent.lighter(140) : QColor(90, 94, 100);
    p.setPen(QPen(line, 3));
    p.setBrush(fill.darker(160));
    p.drawRoundedRect(QRectF(5, 5, 50, 50), 10, 10);
    // The picture goes on top of the finished tile. The painter still holds the tile's pen and
    // brush here, so a drawing must set its own before its first stroke.
    draw(p, enabled ? QColor(240, 240, 240) : QColor(110, 114, 120));
    return img;
}

// Saves one drawing twice, enabled and disabled: "VersionInfo" gives
// btn_VersionInfo_normalDouble.png and btn_VersionInfo_disableDouble.png.
void picturePair(const QString &dir, const QString &name, const Drawing &draw, const QColor &accent)
{
    save(toolPicture(draw, accent, true), dir + QStringLiteral("/btn_") + name + QStringLiteral("_normalDouble.png"));
    save(toolPicture(draw, accent, false), dir + QStringLiteral("/btn_") + name + QStringLiteral("_disableDouble.png"));
}

// Round caps carry a stroke half its width past its ends, and they make drawPoint leave a round
// dot as wide as the pen. The drawings below use that for the dots of their signs.
QPen inkPen(const QColor &ink, qreal width)
{
    QPen pen(ink, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A screen on its stand with a heartbeat line across it.
void drawRealTime(QPainter &p, const QColor &ink)
{
    p.setPen(inkPen(ink, 2.5));
    p.setBrush(Qt::NoBrush);
    // The screen spans 14 to 46 across and 16 to 38 down, so its middle is x = 30 and the stand
    // starts on its lower edge.
    p.drawRoundedRect(QRectF(14, 16, 32, 22), 2.5, 2.5);
    p.drawLine(QPointF(30, 38), QPointF(30, 43));
    p.drawLine(QPointF(23, 44), QPointF(37, 44));
    // The beat runs from x = 17 to 43, which keeps both ends clear of the screen's frame.
    QPainterPath beat;
    beat.moveTo(17, 28);
    beat.lineTo(23, 28);
    beat.lineTo(26, 21);
    beat.lineTo(30, 34);
    beat.lineTo(33, 26);
    beat.lineTo(35, 28);
    beat.lineTo(43, 28);
    // Thinner than the frame, so that the peaks of the beat stay apart.
    p.setPen(inkPen(ink, 2));
    p.drawPath(beat);
}

// A square wave whose last pulse is struck through: bits that came wrong.
void drawErrorRate(QPainter &p, const QColor &ink)
{
    // The line is low at y = 36 and high at y = 22. It ends at x = 36, which leaves 39 to 47 free
    // for the cross.
    QPainterPath wave;
    wave.moveTo(13, 36);
    wave.lineTo(17, 36);
    wave.lineTo(17, 22);
    wave.lineTo(24, 22);
    wave.lineTo(24, 36);
    wave.lineTo(30, 36);
    wave.lineTo(30, 22);
    wave.lineTo(36, 22);
    wave.lineTo(36, 36);
    p.setPen(inkPen(ink, 2.5));
    // The path is open; with a brush it would be closed and filled, and the pulses would turn into
    // blocks.
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.setPen(inkPen(ink, 1.2));
    p.drawLine(QPointF(13, 42), QPointF(47, 42));
    p.setPen(inkPen(ink, 3));
    // The two strokes of the cross are the heaviest lines here, so it stands out from the wave
    // beside it.
    p.drawLine(QPointF(39, 19), QPointF(47, 27));
    p.drawLine(QPointF(47, 19), QPointF(39, 27));
}

// A sheet with text lines and a folded corner, a round badge on it.
void drawVersion(QPainter &p, const QColor &ink)
{
    QPainterPath sheet;
    sheet.moveTo(17, 13);
    sheet.lineTo(35, 13);
    // The slanted step from (35, 13) to (42, 20) cuts off the corner; the polyline below adds the
    // folded flap inside it.
    sheet.lineTo(42, 20);
    sheet.lineTo(42, 47);
    sheet.lineTo(17, 47);
    sheet.closeSubpath();
    p.setPen(inkPen(ink, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sheet);
    p.drawPolyline(QPolygonF({QPointF(35, 13), QPointF(35, 20), QPointF(42, 20)}));
    p.setPen(inkPen(ink, 2));
    // The first text line ends at x = 31 to stay clear of the fold, the other two at 37.
    for (qreal y : {24.0, 29.0, 34.0})
        p.drawLine(QPointF(22, y), QPointF(y < 25 ? 31 : 37, y));
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    // The badge has its centre at (40, 41) and radius 7, so it covers the sheet's lower right
    // corner; it is drawn after the sheet for that reason.
    p.drawEllipse(QPointF(40, 41), 7, 7);
    p.setBrush(Qt::NoBrush);
    // The sign on the badge needs a dark colour of its own, because the badge is already filled
    // with the ink. It is the same in the enabled and the disabled picture.
    p.setPen(inkPen(QColor(40, 44, 50), 2.2));
    // Stem from y = 40 to 45 and a dot at y = 37 form the letter i.
    p.drawLine(QPointF(40, 40), QPointF(40, 45));
    p.drawPoint(QPointF(40, 37));
}

// A gear of eight teeth round a hole.
void drawConfigure(QPainter &p, const QColor &ink)
{
    const QPointF c(30, 30);
    QPainterPath gear;
    const int teeth = 8;
    // Four corner points for each tooth, 32 in all, so neighbouring points lie 360 / 32 = 11.25
    // degrees apart.
    for (int i = 0; i < teeth * 4; ++i) {
        const double angle = (i / double(teeth * 4)) * 2 * M_PI;
        // Points 1 and 2 of each four lie on the outer radius, points 0 and 3 on the inner one.
        // Point 0 is (41.5, 30), point 1 about (44.7, 32.9), and point 4 starts the next tooth at
        // 45 degrees.
        const double r = (i % 4 == 1 || i % 4 == 2) ? 15.0 : 11.5;
        const QPointF pt(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The hole is cut out of the shape, not painted over it, so the tile's own colour shows
    // through whatever the accent.
    p.drawPath(gear.subtracted(hole));
}

// A chip with pins on every side and a spark in its middle.
void drawIntelligent(QPainter &p, const QColor &ink)
{
    p.setPen(inkPen(ink, 2.5));
    p.setBrush(Qt::NoBrush);
    // The body spans 19 to 41 on both axes and its middle is (30, 30), the middle of the tile.
    p.drawRoundedRect(QRectF(19, 19, 22, 22), 3, 3);
    p.setPen(inkPen(ink, 2));
    // Each k places one pin on all four sides. The pins end 1 px short of the body's edge line, at
    // 18 and 42, and three rounds give twelve pins.
    for (qreal k : {24.0, 30.0, 36.0}) {
        p.drawLine(QPointF(k, 13), QPointF(k, 18));
        p.drawLine(QPointF(k, 42), QPointF(k, 47));
        p.drawLine(QPointF(13, k), QPointF(18, k));
        p.drawLine(QPointF(42, k), QPointF(47, k));
    }
    // A closed zigzag, filled without an outline so that its points stay sharp.
    QPainterPath spark;
    spark.moveTo(32, 22);
    spark.lineTo(25, 31);
    spark.lineTo(30, 31);
    spark.lineTo(28, 38);
    spark.lineTo(35, 29);
    spark.lineTo(30, 29);
    spark.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(spark);
}

// An envelope with a warning mark on its corner.
void drawEmailWarning(QPainter &p, const QColor &ink)
{
    p.setPen(inkPen(ink, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12, 18, 30, 21), 2, 2);
    // The flap: two lines from the upper corners that meet at (27, 30), the middle of the
    // envelope's width.
    p.drawPolyline(QPolygonF({QPointF(13, 19), QPointF(27, 30), QPointF(41, 19)}));
    QPainterPath sign;
    sign.moveTo(40, 29);
    sign.lineTo(49, 45);
    sign.lineTo(31, 45);
    sign.closeSubpath();
    // Outline and fill share the ink; the outline's round joins soften the triangle's corners.
    p.setPen(inkPen(ink, 1.5));
    p.setBrush(ink);
    p.drawPath(sign);
    // The mark is dark because the triangle under it is filled with the ink, as with the badge in
    // drawVersion.
    p.setPen(inkPen(QColor(40, 44, 50), 2.2));
    p.drawLine(QPointF(40, 34), QPointF(40, 39));
    p.drawPoint(QPointF(40, 42.5));
}

// Saves a glyph tile enabled and disabled. The suffix of the disabled file can be replaced where a
// button's image has a different name.
void toolPair(const QString &dir, const QString &name, const QString &glyph, const QColor &accent,
              const QString &disabledSuffix = QStringLiteral("_disableDouble.png"))
{
    save(toolIcon(glyph, accent, true), dir + QStringLiteral("/btn_") + name + QStringLiteral("_normalDouble.png"));
    save(toolIcon(glyph, accent, false), dir + QStringLiteral("/btn_") + name + disabledSuffix);
}

// The corners are fractions of the size, so one shape serves every size. A 16 x 10 arrow pointing
// down has the corners (3.2, 3), (12.8, 3) and (8, 7.5).
QImage arrowImage(int w, int h, bool down, const QColor &c)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath path;
    if (down) {
        path.moveTo(w * 0.2, h * 0.3);
        path.lineTo(w * 0.8, h * 0.3);
        path.lineTo(w * 0.5, h * 0.75);
    } else {
        // The upward arrow mirrors the downward one: base at 0.7 of the height, tip at 0.25.
        path.moveTo(w * 0.2, h * 0.7);
        path.lineTo(w * 0.8, h * 0.7);
        path.lineTo(w * 0.5, h * 0.25);
    }
    path.closeSubpath();
    p.drawPath(path);
    return img;
}

// The sideways counterpart of arrowImage, again in fractions: at 12 x 12 the right arrow has its
// tip at (9, 6) and its base at x = 3.6.
QImage sideArrow(int w, int h, bool right, const QColor &c)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath path;
    if (right) {
        path.moveTo(w * 0.3, h * 0.2);
        path.lineTo(w * 0.75, h * 0.5);
        path.lineTo(w * 0.3, h * 0.8);
    } else {
        path.moveTo(w * 0.7, h * 0.2);
        path.lineTo(w * 0.25, h * 0.5);
        path.lineTo(w * 0.7, h * 0.8);
    }
    path.closeSubpath();
    p.drawPath(path);
    return img;
}

// Draws the pictures of the tool tabs, with an accent colour per tab and red for the factory
// reset. The folder and the name given here make up the resource path, so renaming one also means
// changing the code that loads it.
void tabIcons()
{
    const QColor blue(66, 145, 240), green(47, 175, 123), orange(230, 140, 40), violet(150, 110, 220),
        red(210, 80, 70), teal(40, 170, 180);
    const QString project = QStringLiteral("/Resource/Image/projectTab");
    toolPair(project, QStringLiteral("Create"), QStringLiteral("+"), blue);
    toolPair(project, QStringLiteral("Open"), QStringLiteral("\u2197"), blue);
    toolPair(project, QStringLiteral("Save"), QStringLiteral("\u2193"), blue);
    toolPair(project, QStringLiteral("SaveAs"), QStringLiteral("\u21e9"), blue);
    toolPair(project, QStringLiteral("Export"), QStringLiteral("\u21e8"), blue);
    // The arrows have no disabled version, so they are saved directly and not through a pair.
    save(arrowImage(16, 10, true, QColor(200, 200, 200)), project + QStringLiteral("/btn_ArrowDown_normalDouble.png"));
    save(arrowImage(16, 10, false, QColor(200, 200, 200)), project + QStringLiteral("/btn_ArrowUp_normalDouble.png"));
    {
        // Drawn at half size at (6, 5) in the 64 x 42 box, left of its arrow.
        QImage img = canvas(80, 64);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(230, 230, 230), 4));
        p.setBrush(Qt::NoBrush);
        // A globe: the circle has its middle at (38, 32), the line crosses it at that height, and
        // the narrow ellipse, from x = 28 to 48, is centred on the same point.
        p.drawEllipse(QRectF(14, 8, 48, 48));
        p.drawLine(QPointF(14, 32), QPointF(62, 32));
        p.drawEllipse(QRectF(28, 8, 20, 48));
        // Painting is ended before the image is saved, since p is still in scope at that point.
        p.end();
        save(img, project + QStringLiteral("/Languages/btn_Language_normalDouble.png"));
    }

    const QString tools = QStringLiteral("/Resource/Image/toolTab");
    toolPair(tools, QStringLiteral("testTool"), QStringLiteral("T"), teal);
    toolPair(tools, QStringLiteral("serial"), QStringLiteral("COM"), teal);
    toolPair(tools, QStringLiteral("Calculator"), QStringLiteral("="), teal);
    const QString help = QStringLiteral("/Resource/Image/helpTab");
    toolPair(help, QStringLiteral("Document"), QStringLiteral("?"), green);
    toolPair(help, QStringLiteral("About"), QStringLiteral("i"), green);

    const QString device = QStringLiteral("/Resource/Image/deviceTab");
    toolPair(device, QStringLiteral("Reconnect"), QStringLiteral("\u21c4"), orange);
    toolPair(device, QStringLiteral("Refresh"), QStringLiteral("\u21bb"), orange);
    toolPair(device, QStringLiteral("HotBack"), QStringLiteral("HB"), orange);
    // This pair lies in a folder of its own below the device tab, which save creates.
    toolPair(device + QStringLiteral("/ApertureCorrection"), QStringLiteral("ApertureCorrection"),
             QStringLiteral("\u2261"), orange);
    toolPair(device, QStringLiteral("Mapping"), QStringLiteral("M"), orange);
    toolPair(device, QStringLiteral("RestoreFactory"), QStringLiteral("\u21ba"), red);
    toolPair(device, QStringLiteral("brightnessAdjust"), QStringLiteral("\u2600"), orange);
    toolPair(device, QStringLiteral("multiBatch"), QStringLiteral("MB"), orange);
    // The name is both the file name and the key that selects the line patterns in the loop; names
    // without a line pattern stay plain squares.
    const struct { const char *name; QColor colour; } patterns[] = {
        {"normal", QColor(90, 90, 90)}, {"red", QColor(220, 40, 40)}, {"green", QColor(40, 200, 60)},
        {"blue", QColor(40, 90, 230)}, {"white", QColor(245, 245, 245)}, {"horizontal", QColor(160, 160, 160)},
        {"vertical", QColor(160, 160, 160)}, {"obliqueline", QColor(160, 160, 160)}, {"256gray", QColor(128, 128, 128)},
        {"aging", QColor(200, 160, 60)}, {"freeze", QColor(120, 180, 220)}, {"blank", QColor(10, 10, 10)},
    };
    for (const auto &pattern : patterns) {
        QImage img = canvas(20, 20);
        QPainter p(&img);
        p.setPen(QColor(120, 120, 120));
        p.setBrush(pattern.colour);
        // Without antialiasing the 1 px outline adds a pixel to the size, so the square covers
        // pixels 2 to 17 on both axes. The horizontal and vertical lines, from 3 to 16, stay
        // inside it.
        p.drawRect(QRect(2, 2, 15, 15));
        const QString name = QLatin1String(pattern.name);
        p.setPen(QColor(30, 30, 30));
        // The lines fall at 5, 9 and 13; the next step, 17, would be on the outline. The vertical
        // pattern uses the same numbers across.
        if (name == QLatin1String("horizontal"))
            for (int y = 5; y < 17; y += 4) p.drawLine(3, y, 16, y);
        if (name == QLatin1String("vertical"))
            for (int x = 5; x < 17; x += 4) p.drawLine(x, 3, x, 16);
        // Three slanted strokes 5 px apart, each climbing from y = 16 to y = 3 while it moves 5 px
        // to the right.
        if (name == QLatin1String("obliqueline"))
            for (int k = 0; k < 3; ++k) p.drawLine(3 + 5 * k, 16, 8 + 5 * k, 3);
        p.end();
        save(img, device + QStringLiteral("/testImage/") + name + QStringLiteral(".png"));
    }

    const QString edit = QStringLiteral("/Resource/Image/editTab");
    toolPair(edit, QStringLiteral("Disconnect"), QStringLiteral("\u2702"), violet);
    toolPair(edit, QStringLiteral("Advance"), QStringLiteral("\u2699"), violet);
    toolPair(edit, QStringLiteral("Send"), QStringLiteral("\u27a4"), violet);
    // This disabled file is named btn_Solidify__disableDouble.png, with two underscores, unlike
    // its neighbours.
    toolPair(edit, QStringLiteral("Solidify"), QStringLiteral("\u25a3"), violet, QStringLiteral("__disableDouble.png"));
    {
        // Drawn at 60 px and reduced to a third, so the small icon keeps the proportions of the
        // large tiles: the 3 px outline becomes 1 px.
        QImage front = toolIcon(QStringLiteral("F"), violet, true).scaled(20, 20, Qt::IgnoreAspectRatio,
                                                                          Qt::SmoothTransformation);
        save(front, edit + QStringLiteral("/btn_FrontView_normal.png"));
        QImage back = toolIcon(QStringLiteral("B"), violet, true).scaled(20, 20, Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation);
        save(back, edit + QStringLiteral("/btn_BackView_normal.png"));
    }

    // The names below must equal those MonitorWidget passes for its buttons, because both sides
    // build the same file name from them.
    const QString monitor = QStringLiteral("/Resource/Image/monitorTab");
    picturePair(monitor, QStringLiteral("RealTimeMonitor"), drawRealTime, green);
    picturePair(monitor, QStringLiteral("ErrorRateTest"), drawErrorRate, green);
    picturePair(monitor, QStringLiteral("VersionInfo"), drawVersion, green);
    picturePair(monitor, QStringLiteral("MonitorConfigure"), drawConfigure, green);
    picturePair(monitor, QStringLiteral("IntelligentControl"), drawIntelligent, green);
    picturePair(monitor, QStringLiteral("EmailWarning"), drawEmailWarning, green);
}

void lines()
{
    QImage h = canvas(200, 1);
    for (int x = 0; x < 200; ++x) {
        // Alpha falls evenly from the middle to both ends: x = 100 gives 255, x = 50 gives 255 -
        // 127 = 128, and x = 0 gives 0. The multiplication comes before the division, so whole
        // numbers lose little.
        const int a = 255 - qAbs(x - 100) * 255 / 100;
        h.setPixelColor(x, 0, QColor(110, 114, 122, a));
    }
    save(h, QStringLiteral("/Resource/Image/commentToolWidget/gradationHLineLarge.png"));
    // One pixel wide and of a single opaque colour, without the fading of the horizontal line.
    QImage v = canvas(1, 60);
    v.fill(QColor(78, 80, 96));
    save(v, QStringLiteral("/Resource/Image/commentToolWidget/line_v.png"));
}

void paletteAndDialogs()
{
    const QString global = QStringLiteral("/Resource/Images/globalResource");
    {
        QImage img = canvas(54, 20);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(91, 94, 102), 1));
        p.setBrush(QColor(62, 65, 72));
        // The half-pixel offset puts the 1 px outline exactly on whole pixels, from 0 to 54 across
        // and 0 to 20 down, so it stays crisp.
        p.drawRoundedRect(QRectF(0.5, 0.5, 53, 19), 4, 4);
        // The 16 x 12 arrow goes at (19, 4) to be centred: 19 + 8 = 27 is half of 54, and 4 + 6 =
        // 10 is half of 20.
        p.drawImage(QRect(19, 4, 16, 12), arrowImage(16, 12, true, QColor(230, 230, 230)));
        p.end();
        save(img, global + QStringLiteral("/dropDown/dropDown.png"));
    }
    {
        QImage img = canvas(20, 8);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(91, 94, 102));
        // An upward triangle that fills the image to its edges, with the tip at (10, 0).
        QPainterPath path;
        path.moveTo(0, 8);
        path.lineTo(10, 0);
        path.lineTo(20, 8);
        path.closeSubpath();
        p.drawPath(path);
        p.end();
        save(img, global + QStringLiteral("/triggleBtn/triggleBtn.png"));
    }
    // The closed drawer's arrow points right and the open one's points down.
    save(sideArrow(12, 12, true, QColor(200, 200, 200)), global + QStringLiteral("/drawer/close.png"));
    save(arrowImage(12, 12, true, QColor(200, 200, 200)), global + QStringLiteral("/drawer/open.png"));
    {
        // TableWidgetCustom's style sheet names this image and the unchecked one by path, for its
        // check box indicators.
        QImage checked = canvas(16, 16);
        QPainter p(&checked);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(66, 145, 240), 1));
        p.setBrush(QColor(66, 145, 240));
        // The box is the same rectangle in both images, so a box does not shift when it is ticked.
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
        p.setPen(QPen(Qt::white, 2));
        p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(7, 11), QPointF(12, 5)}));
        p.end();
        save(checked, global + QStringLiteral("/tableWidget/check.png"));
        QImage unchecked = canvas(16, 16);
        QPainter q(&unchecked);
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(QPen(QColor(150, 150, 150), 1));
        q.setBrush(Qt::NoBrush);
        q.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
        q.end();
        save(unchecked, global + QStringLiteral("/tableWidget/unchecked.png"));
    }

    // Scroll arrows and the add-row button of the palette strip.
    const QString strip = QStringLiteral("/Resource/Image/cabinetWidget");
    // Normal and hover differ in brightness alone; the arrow's shape and place stay the same.
    save(sideArrow(16, 16, false, QColor(210, 210, 210)), strip + QStringLiteral("/btn_left_normal.png"));
    save(sideArrow(16, 16, false, QColor(255, 255, 255)), strip + QStringLiteral("/btn_left_hover.png"));
    save(sideArrow(16, 16, true, QColor(210, 210, 210)), strip + QStringLiteral("/btn_right_normal.png"));
    save(sideArrow(16, 16, true, QColor(255, 255, 255)), strip + QStringLiteral("/btn_right_hover.png"));
    for (const bool enabled : {true, false}) {
        QImage img = canvas(40, 40);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = enabled ? QColor(200, 200, 200) : QColor(90, 94, 100);
        p.setPen(QPen(c, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // Three dashed cells start at x = 4.5, 15.5 and 26.5: 9 px each with 2 px between,
        // together centred on x = 20.
        for (int k = 0; k < 3; ++k)
            p.drawRect(QRectF(4.5 + 11 * k, 14.5, 9, 9));
        p.setPen(QPen(c, 2));
        // The plus sign has its middle at (20, 33), below the centre of the row of cells.
        p.drawLine(QPointF(20, 29), QPointF(20, 37));
        p.drawLine(QPointF(16, 33), QPointF(24, 33));
        p.end();
        save(img, strip + (enabled ? QStringLiteral("/btn_addRow_normal.png") : QStringLiteral("/btn_addRow_disabled.png")));
    }

    // The alignment dialog's six buttons: normal, hover, disabled.
    const QString align = QStringLiteral("/Resource/Image/alignment");
    const char *kinds[] = {"top", "vercenter", "bottom", "left", "horcenter", "right"};
    for (const char *kind : kinds) {
        const QString k = QLatin1String(kind);
        // The state is the index into names below: 0 normal, 1 hover, 2 disabled.
        for (int state = 0; state < 3; ++state) {
            QImage img = canvas(34, 34);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            // Hover adds a backing tile, drawn first so that it lies under the guide and the bars;
            // its bar colour is that of the normal state.
            if (state == 1) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(80, 84, 92));
                p.drawRoundedRect(QRectF(1, 1, 32, 32), 4, 4);
            }
            const QColor c = state == 2 ? QColor(90, 94, 100) : QColor(220, 220, 220);
            p.setPen(QPen(c, 2));
            p.setBrush(Qt::NoBrush);
            // True where the guide line stands upright, which is the case for the kinds that align
            // across the width.
            const bool vertical = k == QLatin1String("left") || k == QLatin1String("horcenter") || k == QLatin1String("right");
            // The guide line, then two bars of different lengths against it.
            qreal guide = 17;
            // The guide lies at 7, 17 or 27: near the start, in the middle or near the end of the
            // 34 px image. These are whole numbers, so the comparisons with == below are exact.
            if (k == QLatin1String("top") || k == QLatin1String("left")) guide = 7;
            if (k == QLatin1String("bottom") || k == QLatin1String("right")) guide = 27;
            if (vertical) {
                p.drawLine(QPointF(guide, 5), QPointF(guide, 29));
                const qreal w1 = 16, w2 = 10;
                // Bars start at the guide, end at it or are centred on it. The 16 px bar starts at
                // 7, 27 - 16 = 11 or 17 - 8 = 9; the 10 px bar starts at 7, 17 or 12.
                const qreal x1 = guide == 7 ? 7 : (guide == 27 ? 27 - w1 : 17 - w1 / 2);
                const qreal x2 = guide == 7 ? 7 : (guide == 27 ? 27 - w2 : 17 - w2 / 2);
                p.fillRect(QRectF(x1, 9, w1, 6), c);
                p.fillRect(QRectF(x2, 19, w2, 6), c);
            } else {
                p.drawLine(QPointF(5, guide), QPointF(29, guide));
                const qreal h1 = 16, h2 = 10;
                // The same placing as above with the axes exchanged: the bars stand side by side
                // and their heights differ.
                const qreal y1 = guide == 7 ? 7 : (guide == 27 ? 27 - h1 : 17 - h1 / 2);
                const qreal y2 = guide == 7 ? 7 : (guide == 27 ? 27 - h2 : 17 - h2 / 2);
                p.fillRect(QRectF(9, y1, 6, h1), c);
                p.fillRect(QRectF(19, y2, 6, h2), c);
            }
            p.end();
            const char *names[] = {"normal", "hover", "disabled"};
            save(img, align + QStringLiteral("/btn_") + k + QLatin1Char('_') + QLatin1String(names[state]) + QStringLiteral(".png"));
        }
    }
    {
        QImage img = canvas(60, 40);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(220, 220, 220), 3));
        // The cross spans 16 px each way round (30, 20), the middle of the image.
        p.drawLine(QPointF(22, 12), QPointF(38, 28));
        p.drawLine(QPointF(38, 12), QPointF(22, 28));
        p.end();
        save(img, QStringLiteral("/Resource/Image/titleBar/btn_close_normal@2x.png"));
        // The alignment dialog gets the same cross at half size, reduced from the large picture
        // instead of drawn again.
        QImage small = img.scaled(30, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        save(small, align + QStringLiteral("/btn_close_normal.png"));
    }
}

// The counterpart of save for SVG text. The body holds the inner elements only, in the 20 x 20
// units of the view box. A file that cannot be opened is left out of the list, so the resource
// file does not name it.
void writeSvg(const QString &resourcePath, const QString &body)
{
    const QString file = QStringLiteral("images") + resourcePath;
    const QString path = g_root + QLatin1Char('/') + file;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // Destroyed before f, so the stream writes out its buffer while the file is still open.
    QTextStream out(&f);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 20 20\">\n"
        << body << "</svg>\n";
    add(resourcePath, file);
}

// Writes three buttons in three states each, as svgbtn_offset_hover.svg for example. Such a set
// matches the normal, hover and pressed paths that DeviceBtnItem takes, and the square view box
// fits the item's square without distortion.
void deviceItemPictures()
{
    const struct { const char *state; const char *fill; } states[] = {
        {"normal", "#3e4148"}, {"hover", "#657c98"}, {"pressed", "#4291f0"}};
    for (const auto &s : states) {
        // The state changes the background alone; the signs drawn on it are the same in all three
        // files.
        const QString bg = QStringLiteral("<rect x=\"1\" y=\"1\" width=\"18\" height=\"18\" rx=\"3\" fill=\"%1\" stroke=\"#e6e6e6\" stroke-width=\"1\"/>\n")
                               .arg(QLatin1String(s.fill));
        writeSvg(QStringLiteral("/Resource/Image/screenScene/svgbtn_offset_%1.svg").arg(QLatin1String(s.state)),
                 bg + QStringLiteral("<path d=\"M10 4 L10 16 M4 10 L16 10 M10 4 L8 6 M10 4 L12 6 M10 16 L8 14 M10 16 L12 14 "
                                     "M4 10 L6 8 M4 10 L6 12 M16 10 L14 8 M16 10 L14 12\" stroke=\"#e6e6e6\" stroke-width=\"1.4\" fill=\"none\"/>\n"));
        writeSvg(QStringLiteral("/Resource/Image/screenScene/svgbtn_rotation_%1.svg").arg(QLatin1String(s.state)),
                 bg + QStringLiteral("<path d=\"M15 10 A5 5 0 1 1 10 5 L12 3 M10 5 L12 7\" stroke=\"#e6e6e6\" stroke-width=\"1.4\" fill=\"none\"/>\n"));
        // Shown while the frame is in edit mode: the button leaves it.
        writeSvg(QStringLiteral("/Resource/Image/screenScene/svgbtn_close_%1.svg").arg(QLatin1String(s.state)),
                 bg + QStringLiteral("<path d=\"M6 6 L14 14 M14 6 L6 14\" stroke=\"#e6e6e6\" stroke-width=\"1.6\" fill=\"none\"/>\n"));
    }
}

// Writes the list that save and writeSvg have gathered, so it gives a full resource file only
// after all drawing is done.
void writeQrc()
{
    QFile f(g_root + QStringLiteral("/tabs.qrc"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&f);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n";
    // Sorted so that the order of the drawing calls does not affect the output; moving a call
    // leaves the file unchanged.
    g_files.sort();
    for (const QString &entry : qAsConst(g_files)) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        // The prefix "/" already supplies the leading slash, so mid(1) drops it from the alias:
        // "/Resource/a.png" becomes "Resource/a.png", reached in the program as
        // ":/Resource/a.png".
        out << "        <file alias=\"" << parts.at(0).mid(1) << "\">" << parts.at(1) << "</file>\n";
    }
    // The style sheet is not made by this program; the entry expects tooltabs.css next to
    // tabs.qrc.
    out << "        <file alias=\"qss/tooltabs.css\">tooltabs.css</file>\n";
    out << "    </qresource>\n</RCC>\n";
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text into an image needs the application object's fonts. It also removes the options
    // Qt knows from argc and argv, so the check below counts what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    g_root = QString::fromLocal8Bit(argv[1]);
    // The first four calls may change places, as each only adds files; writeQrc has to stay last.
    tabIcons();
    lines();
    paletteAndDialogs();
    deviceItemPictures();
    writeQrc();
    return 0;
}
