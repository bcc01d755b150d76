// Draws the info pane's pictures (display control, playback, port and
// reading icons, template targets and slots, tab buttons) and writes them,
// with the resource file that embeds them, below the folder given as the
// only argument. Run it again after a change here; its output is kept in
// the tree.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace {

// Folder given on the command line. main sets it before the first picture, because draw and
// writeQrc build their paths from it.
QString g_root;
// Paths relative to images/, added by draw in call order. writeQrc turns them into resource
// entries, so a picture made without draw would not be embedded.
QStringList g_files;

const QColor Light(230, 230, 230);
const QColor Accent(230, 112, 7);
const QColor Dim(112, 112, 112);
const QColor Green(60, 190, 90);

// Paints one picture of w by h pixels and saves it as PNG below images/. relPath serves as file
// path, as the sub-folder to create and later as the alias in the resource file, so renaming a
// picture here also changes the path under which the program finds it.
void draw(const QString &relPath, int w, int h, const std::function<void(QPainter &)> &paint)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this fill the unpainted area would show
    // leftovers instead of being see-through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // Painting has to be finished before the image is written out.
    p.end();
    const QString path = g_root + QStringLiteral("/images/") + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    img.save(path, "PNG");
    g_files << relPath;
}

// Sizes the font in pixels, not points, so the text keeps its place in the fixed picture whatever
// the screen resolution. The painter's font and pen stay changed afterwards.
void letter(QPainter &p, const QRect &r, const QString &text, const QColor &colour, int px)
{
    QFont f = p.font();
    f.setPixelSize(px);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// Fills the path without a stroke, so the painter's pen has no effect and the shape ends at the
// three points given.
void triangle(QPainter &p, const QPointF &a, const QPointF &b, const QPointF &c, const QColor &colour)
{
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    p.fillPath(path, colour);
}

// Frame and inner mark share the centre (15, 15): 4 + 22 / 2 across and 7 + 16 / 2 down for the
// frame, 10 + 10 / 2 and 12 + 6 / 2 for the mark. The states of a port differ in these two colours
// alone.
void port(const QString &name, const QColor &body, const QColor &mark)
{
    draw(QStringLiteral("info/") + name, 30, 30, [&](QPainter &p) {
        p.setPen(QPen(body, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 7, 22, 16), 3, 3);
        p.fillRect(QRectF(10, 12, 10, 6), mark);
    });
}

// Writes one entry per drawn picture. The alias leaves out the images/ folder, so
// images/info/btn_save.png is reached as :/resource/image/info/btn_save.png. Truncate drops the
// entries of an earlier run.
void writeQrc()
{
    QFile qrc(g_root + QStringLiteral("/infopane.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/resource/image\">\n";
    for (const QString &file : qAsConst(g_files))
        out << "        <file alias=\"" << file << "\">images/" << file << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
}

} // namespace

int main(int argc, char **argv)
{
    // Text drawing needs the application object for its fonts, so it is made first. It also
    // removes Qt's own options from argc, which is why the count is tested after it.
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 1;
    g_root = QString::fromLocal8Bit(argv[1]);

    // Display control, 60 x 25.
    const auto control = [](const QString &name, const std::function<void(QPainter &)> &mark) {
        draw(QStringLiteral("screencontrol/") + name, 60, 25, mark);
    };
    control(QStringLiteral("black.png"), [](QPainter &p) { p.fillRect(QRect(20, 5, 20, 15), Qt::black); });
    control(QStringLiteral("block.png"), [](QPainter &p) {
        p.fillRect(QRect(22, 5, 5, 15), Light);
        p.fillRect(QRect(33, 5, 5, 15), Light);
    });
    control(QStringLiteral("normal.png"), [](QPainter &p) {
        p.setPen(QPen(Light, 2));
        p.drawRect(QRect(20, 5, 20, 15));
    });
    control(QStringLiteral("test.png"), [](QPainter &p) {
        const QColor bars[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
        // The bars start at 20, 25, 30 and 35 and end at 40, the same span as the black and normal
        // pictures.
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRect(20 + 5 * i, 5, 5, 15), bars[i]);
    });

    // Playback, 20 x 20.
    const auto play = [](const QString &name, const std::function<void(QPainter &)> &mark) {
        draw(QStringLiteral("play/") + name, 20, 20, mark);
    };
    play(QStringLiteral("play.png"), [](QPainter &p) { triangle(p, {6, 4}, {6, 16}, {16, 10}, Light); });
    play(QStringLiteral("pause.png"), [](QPainter &p) {
        p.fillRect(QRect(5, 4, 3, 12), Light);
        p.fillRect(QRect(12, 4, 3, 12), Light);
    });
    play(QStringLiteral("stop.png"), [](QPainter &p) { p.fillRect(QRect(5, 5, 10, 10), Light); });
    // The tip of the first triangle touches the base of the second at x = 10. rewind is the mirror
    // image, x becoming 20 - x, so 3 turns into 17.
    play(QStringLiteral("fastForward.png"), [](QPainter &p) {
        triangle(p, {3, 5}, {3, 15}, {10, 10}, Light);
        triangle(p, {10, 5}, {10, 15}, {17, 10}, Light);
    });
    play(QStringLiteral("rewind.png"), [](QPainter &p) {
        triangle(p, {17, 5}, {17, 15}, {10, 10}, Light);
        triangle(p, {10, 5}, {10, 15}, {3, 10}, Light);
    });
    play(QStringLiteral("previous.png"), [](QPainter &p) {
        p.fillRect(QRect(4, 5, 2, 10), Light);
        triangle(p, {16, 5}, {16, 15}, {7, 10}, Light);
    });
    play(QStringLiteral("next.png"), [](QPainter &p) {
        triangle(p, {4, 5}, {4, 15}, {13, 10}, Light);
        p.fillRect(QRect(14, 5, 2, 10), Light);
    });
    play(QStringLiteral("signalCycle.png"), [](QPainter &p) {
        p.setPen(QPen(Light, 2));
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: start at 30,
        // sweep 300, which leaves a gap of 60 degrees on the right.
        p.drawArc(QRect(3, 3, 14, 14), 30 * 16, 300 * 16);
        letter(p, QRect(0, 0, 20, 20), QStringLiteral("1"), Accent, 9);
    });
    play(QStringLiteral("listCycle.png"), [](QPainter &p) {
        p.setPen(QPen(Light, 2));
        p.drawArc(QRect(3, 3, 14, 14), 30 * 16, 300 * 16);
        // Arrow head on the upper end of the arc: 30 degrees on a radius of 7 around (10, 10) is
        // about (16, 6.5).
        triangle(p, {15, 2}, {18, 7}, {12, 7}, Light);
    });

    // Ports and readings, 30 x 30.
    port(QStringLiteral("icon_port.png"), Light, Green);
    port(QStringLiteral("icon_portDisEnable.png"), Dim, Dim);
    // Resource paths are case-sensitive, so users must spell hotBackPort here and hotbackPort in
    // the next name exactly as written.
    port(QStringLiteral("icon_hotBackPort.png"), Accent, Green);
    port(QStringLiteral("icon_hotbackPortDisEnable.png"), Accent, Dim);
    port(QStringLiteral("icon_backSucess.png"), Green, Green);
    draw(QStringLiteral("info/icon_OPT.png"), 30, 30, [](QPainter &p) {
        p.setPen(QPen(Green, 3));
        p.drawEllipse(QRectF(7, 7, 16, 16));
    });
    draw(QStringLiteral("info/icon_OPTDisEnable.png"), 30, 30, [](QPainter &p) {
        p.setPen(QPen(Dim, 3));
        p.drawEllipse(QRectF(7, 7, 16, 16));
    });
    draw(QStringLiteral("info/icon_temNormal.png"), 30, 30, [](QPainter &p) {
        p.setPen(QPen(Light, 2));
        p.drawRoundedRect(QRectF(12, 3, 6, 18), 3, 3);
        // Set after the tube is drawn, so the tube stays hollow and only the bulb is filled. The
        // bulb starts at y = 18 and covers the tube's end at 21.
        p.setBrush(Accent);
        p.drawEllipse(QRectF(9, 18, 12, 10));
    });
    // The space in the name is part of the alias; a lookup has to include it.
    draw(QStringLiteral("info/icon_ elecNormal.png"), 30, 30, [](QPainter &p) {
        QPainterPath bolt(QPointF(17, 2));
        bolt.lineTo(8, 17);
        bolt.lineTo(15, 17);
        bolt.lineTo(12, 28);
        bolt.lineTo(22, 12);
        bolt.lineTo(15, 12);
        bolt.closeSubpath();
        p.fillPath(bolt, Accent);
    });
    draw(QStringLiteral("info/icon_brightness.png"), 30, 30, [](QPainter &p) {
        p.setPen(QPen(Light, 2));
        p.setBrush(Light);
        p.drawEllipse(QRectF(10, 10, 10, 10));
        for (int i = 0; i < 8; ++i) {
            // Each ray turns about the centre (15, 15). Without save and restore the shifts and
            // turns would add up. For i = 2 the line from 8 to 12 below the centre turns by 90
            // degrees and runs from x = 7 to x = 3 on the left.
            p.save();
            p.translate(15, 15);
            p.rotate(45 * i);
            p.drawLine(QPointF(0, 8), QPointF(0, 12));
            p.restore();
        }
    });

    // Template targets (70 x 75) and slots (40 x 30).
    draw(QStringLiteral("info/btn_save.png"), 70, 75, [](QPainter &p) {
        p.setPen(QPen(Light, 3));
        p.drawRoundedRect(QRectF(20, 22, 30, 30), 3, 3);
        p.fillRect(QRectF(27, 22, 16, 10), Light);
    });
    draw(QStringLiteral("info/btn_trssh.png"), 70, 75, [](QPainter &p) {
        p.setPen(QPen(Light, 3));
        p.drawLine(QPointF(18, 24), QPointF(52, 24));
        p.drawRect(QRectF(23, 27, 24, 26));
        p.drawLine(QPointF(31, 20), QPointF(39, 20));
    });
    draw(QStringLiteral("info/template_normal.png"), 40, 30, [](QPainter &p) {
        p.setBrush(QColor(91, 96, 106));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, 40, 30), 3, 3);
        // The strip fills the bottom four of the 30 rows. The hover picture repeats it and differs
        // in the body colour.
        p.fillRect(QRectF(0, 26, 40, 4), Accent);
    });
    draw(QStringLiteral("info/template_hover.png"), 40, 30, [](QPainter &p) {
        p.setBrush(QColor(113, 117, 128));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, 40, 30), 3, 3);
        p.fillRect(QRectF(0, 26, 40, 4), Accent);
    });

    // Tab bar buttons.
    const QColor states[] = {QColor(150, 150, 150), Light, Accent};
    // Runs parallel to the colours above; the index picks both, so the two lists must keep the
    // same order and length.
    const char *stateNames[] = {"normal", "hover", "pressed"};
    for (int i = 0; i < 3; ++i) {
        const QColor colour = states[i];
        draw(QStringLiteral("tabwidget/tab_closed_%1.png").arg(QLatin1String(stateNames[i])), 12, 12,
             [colour](QPainter &p) {
                 p.setPen(QPen(colour, 2));
                 p.drawLine(QPointF(2, 2), QPointF(10, 10));
                 p.drawLine(QPointF(10, 2), QPointF(2, 10));
             });
    }
    draw(QStringLiteral("tabwidget/tab_right_normal.png"), 12, 12,
         [](QPainter &p) { triangle(p, {3, 2}, {3, 10}, {9, 6}, Light); });
    draw(QStringLiteral("tabwidget/tab_left_normal.png"), 12, 12,
         [](QPainter &p) { triangle(p, {9, 2}, {9, 10}, {3, 6}, Light); });

    // Has to come after the last draw, since it lists what has been collected so far.
    writeQrc();
    return 0;
}
