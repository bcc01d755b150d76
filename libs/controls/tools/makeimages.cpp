// Draws the images of the widget set and writes them, with the resource file
// that embeds them, below the folder given as the only argument. Run it again
// after a change here; its output is kept in the tree.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextStream>

namespace {

// Set by main() before anything is drawn, since save() and writeResourceFile() build their paths
// from it.
QString g_root;
// Collects the path of each image passed to save(), from which the resource file is written at the
// end.
QStringList g_files;

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without the fill the parts not painted would show
    // garbage.
    img.fill(Qt::transparent);
    return img;
}

// The caller has to end its painter first. relPath is relative to the images folder and also
// becomes the name under which the resource file lists the picture.
void save(const QImage &img, const QString &relPath)
{
    const QString path = g_root + QStringLiteral("/images/") + relPath;
    // QImage::save() does not create folders, so the first picture of a subfolder depends on this.
    QDir().mkpath(QFileInfo(path).absolutePath());
    img.save(path, "PNG");
    g_files << relPath;
}

// An invalid line colour, such as QColor(), means no outline. A 1 px pen lies half on each side of
// the edge, hence the half-pixel rectangles: 0.5 to 15.5 with its outline covers exactly 0 to 16.
void roundBox(QPainter &p, const QRectF &r, const QColor &fill, const QColor &line, qreal radius)
{
    p.setPen(line.isValid() ? QPen(line, 1) : Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

void centredText(QPainter &p, const QRect &r, const QString &text, const QColor &c, int px, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Pixels rather than points, so the glyph's size does not depend on the screen's resolution.
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

void messageIcons()
{
    struct Kind { const char *name; QColor colour; const char *glyph; };
    // The name becomes the file name and the resource alias, so changing its spelling changes the
    // path under which the picture is found.
    const Kind kinds[] = {
        {"question", QColor(66, 145, 240), "?"},
        {"information", QColor(47, 195, 123), "i"},
        {"waring", QColor(230, 162, 7), "!"},
        {"error", QColor(220, 60, 50), "\u00d7"},
    };
    for (const Kind &k : kinds) {
        QImage img = canvas(48, 48);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(k.colour);
        p.drawEllipse(QRectF(4, 4, 40, 40));
        // The glyph is centred in the same square as the disc, which leaves 4 px free on each side
        // of the 48 px canvas. fromUtf8() is needed because the cross is not an ASCII character.
        centredText(p, QRect(4, 4, 40, 40), QString::fromUtf8(k.glyph), Qt::white, 28);
        p.end();
        save(img, QStringLiteral("messageBox/%1.png").arg(QLatin1String(k.name)));
    }
}

// pointsDown wins over pointsRight, and with neither set the arrow points left. The triangle spans
// the full width of r across its base and half of it in depth: for the square (4, 4, 8, 8),
// pointing right, it runs from (6, 4) to the tip (10, 8) and back to (6, 12).
void arrow(QPainter &p, const QRectF &r, bool pointsRight, bool pointsDown, const QColor &c)
{
    QPainterPath path;
    const QPointF m = r.center();
    const qreal h = r.width() / 2.0;
    if (pointsDown) {
        path.moveTo(m.x() - h, m.y() - h / 2);
        path.lineTo(m.x() + h, m.y() - h / 2);
        path.lineTo(m.x(), m.y() + h / 2);
    } else if (pointsRight) {
        path.moveTo(m.x() - h / 2, m.y() - h);
        path.lineTo(m.x() + h / 2, m.y());
        path.lineTo(m.x() - h / 2, m.y() + h);
    } else {
        path.moveTo(m.x() + h / 2, m.y() - h);
        path.lineTo(m.x() - h / 2, m.y());
        path.lineTo(m.x() + h / 2, m.y() + h);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void drawerImages()
{
    // Scroll-strip arrows.
    for (bool right : {false, true}) {
        for (bool pressed : {false, true}) {
            QImage img = canvas(16, 16);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            roundBox(p, QRectF(0.5, 0.5, 15, 15), pressed ? QColor(26, 27, 29) : QColor(68, 72, 79), QColor(), 3);
            arrow(p, QRectF(4, 4, 8, 8), right, false, pressed ? QColor(230, 112, 7) : QColor(210, 210, 210));
            p.end();
            // Makes four files, from btn_Left_normal.png to btn_Right_pressed.png. Resource paths
            // are case sensitive, so the capital letters count.
            save(img, QStringLiteral("drawer/btn_%1_%2.png").arg(right ? QStringLiteral("Right") : QStringLiteral("Left"),
                                                                   pressed ? QStringLiteral("pressed") : QStringLiteral("normal")));
        }
    }
    // Expand button: open points down, closed points right.
    const QStringList states{QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("Pressed")};
    // Matched to the state names by index; the settings button below uses the same three colours
    // in the same order.
    const QColor stateColours[] = {QColor(190, 190, 190), QColor(255, 255, 255), QColor(230, 112, 7)};
    for (bool open : {true, false}) {
        for (int s = 0; s < 3; ++s) {
            QImage img = canvas(10, 10);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            // Exactly one of the two flags is set, so the left-pointing case does not occur here.
            arrow(p, QRectF(0, 0, 10, 10), !open, open, stateColours[s]);
            p.end();
            // The state name is used as spelled in the list, so this gives btn_open_Pressed.png
            // with a capital, unlike the settings pictures below.
            save(img, QStringLiteral("drawer/btn_%1_%2.png").arg(open ? QStringLiteral("open") : QStringLiteral("close"), states.at(s)));
        }
    }
    // Settings button (double resolution of 43 x 42): a gear-like mark.
    const QStringList setStates{QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed")};
    for (int s = 0; s < 3; ++s) {
        QImage img = canvas(86, 84);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(stateColours[s], 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(43, 42), 13, 13);
        for (int i = 0; i < 8; ++i) {
            // Each of the eight marks starts from the untouched coordinate system and is turned by
            // a multiple of 45 degrees. Without the restore the shifts would add up, and the
            // second mark would already be centred on (86, 84), the corner of the canvas.
            p.save();
            p.translate(43, 42);
            p.rotate(i * 45);
            p.drawLine(QPointF(0, 16), QPointF(0, 22));
            p.restore();
        }
        p.end();
        save(img, QStringLiteral("drawer/btn_settings_%1Double.png").arg(setStates.at(s)));
    }
    // Delete button.
    const QStringList delStates{QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"), QStringLiteral("disabled")};
    // Matched by index to the four names in delStates, so a new state needs an entry in both and a
    // higher loop bound.
    const QColor delColours[] = {QColor(190, 190, 190), QColor(240, 80, 70), QColor(200, 40, 30), QColor(90, 90, 90)};
    for (int s = 0; s < 4; ++s) {
        QImage img = canvas(30, 30);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(delColours[s], 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(10, 11, 10, 12));
        p.drawLine(QPointF(8, 10), QPointF(22, 10));
        p.drawLine(QPointF(13, 8), QPointF(17, 8));
        p.end();
        save(img, QStringLiteral("drawer/delete_%1.png").arg(delStates.at(s)));
    }
    // Numbered port buttons, network and coaxial.
    struct Look { QString name; QColor fill; QColor line; QColor text; };
    // Each row keeps its file name part and its colours together, so rows can be reordered freely.
    const Look looks[] = {
        {QStringLiteral("normal"), QColor(68, 72, 79), QColor(110, 116, 126), QColor(230, 230, 230)},
        {QStringLiteral("hover"), QColor(79, 84, 92), QColor(67, 130, 206), QColor(255, 255, 255)},
        {QStringLiteral("pressed"), QColor(230, 112, 7), QColor(250, 150, 60), QColor(255, 255, 255)},
        {QStringLiteral("disabled"), QColor(44, 46, 52), QColor(60, 62, 68), QColor(100, 100, 100)},
    };
    for (bool coaxial : {false, true}) {
        for (const Look &l : looks) {
            // Two shapes, four looks and sixteen numbers make 128 pictures.
            for (int n = 1; n <= 16; ++n) {
                QImage img = canvas(30, 30);
                QPainter p(&img);
                p.setRenderHint(QPainter::Antialiasing);
                if (coaxial) {
                    p.setPen(QPen(l.line, 1));
                    p.setBrush(l.fill);
                    // With its 1 px outline the circle covers 1 to 29, leaving one pixel free all
                    // round; the square port below uses the same rectangle.
                    p.drawEllipse(QRectF(1.5, 1.5, 27, 27));
                } else {
                    roundBox(p, QRectF(1.5, 1.5, 27, 27), l.fill, l.line, 4);
                }
                // Two digits get a smaller font to fit the button: 9 is drawn at 13 px, 10 at 11
                // px.
                centredText(p, QRect(0, 0, 30, 30), QString::number(n), l.text, n >= 10 ? 11 : 13);
                p.end();
                // The first arg() fills %1 and %2 and the second the number, for example
                // btn_Port_normal_7.png.
                save(img, QStringLiteral("drawer/btn_%1_%2_%3.png")
                              .arg(coaxial ? QStringLiteral("coaxial") : QStringLiteral("Port"), l.name)
                              .arg(n));
            }
        }
    }
}

void checkBoxImages()
{
    struct Box { const char *name; bool hover; int mark; };  // mark: 0 none, 1 tick, 2 part
    const Box boxes[] = {
        {"unCheck_normal", false, 0}, {"unCheck_hover", true, 0},
        {"checked_normal", false, 1}, {"checked_hover", true, 1},
        {"partCheck_normal", false, 2}, {"partCheck_hover", true, 2},
    };
    for (const Box &b : boxes) {
        QImage img = canvas(16, 16);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor line = b.hover ? QColor(230, 112, 7) : QColor(150, 150, 150);
        // Ticked and part-ticked boxes are both filled orange. Under hover the outline has that
        // same colour, so it merges with the fill; on an empty box it stands out.
        roundBox(p, QRectF(1.5, 1.5, 13, 13), b.mark ? QColor(230, 112, 7) : QColor(31, 31, 31), line, 2);
        p.setPen(QPen(Qt::white, 2));
        // Mark 0 matches neither branch and leaves the box empty.
        if (b.mark == 1) {
            p.drawLine(QPointF(4, 8), QPointF(7, 11));
            p.drawLine(QPointF(7, 11), QPointF(12, 5));
        } else if (b.mark == 2) {
            p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
        }
        p.end();
        save(img, QStringLiteral("checkbox/%1.png").arg(QLatin1String(b.name)));
    }
}

void comboImages()
{
    const QColor colours[] = {QColor(200, 200, 200), QColor(230, 112, 7), QColor(76, 76, 76)};
    const QStringList names{QStringLiteral("normal"), QStringLiteral("down"), QStringLiteral("disabled")};
    for (int i = 0; i < 3; ++i) {
        QImage img = canvas(12, 12);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The triangle runs from (1, 3.5) to (11, 3.5) with its tip at (6, 8.5), so it sits in the
        // middle of the 12 px canvas.
        arrow(p, QRectF(1, 1, 10, 10), false, true, colours[i]);
        p.end();
        save(img, QStringLiteral("combBox/combBox_%1.png").arg(names.at(i)));
    }
}

void buttonImages()
{
    for (bool disabled : {false, true}) {
        QImage img = canvas(80, 80);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = disabled ? QColor(90, 90, 90) : QColor(210, 210, 210);
        p.setPen(QPen(c, 3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(14, 14, 52, 52), 4, 4);
        // A solid pen replaces the dashed one, which would break up the plus sign too.
        p.setPen(QPen(c, 5));
        p.drawLine(QPointF(40, 28), QPointF(40, 52));
        p.drawLine(QPointF(28, 40), QPointF(52, 40));
        p.end();
        save(img, QStringLiteral("addBtn/box-add_%1Double.png").arg(disabled ? QStringLiteral("disable") : QStringLiteral("normal")));
    }
    {
        QImage img = canvas(21, 20);
        QPainter p(&img);
        // The white cross, 3 px wide, goes first and the black one, 1 px wide, on top, which
        // leaves a white edge that keeps the mark visible on dark and light ground. Antialiasing
        // stays off here, so the lines keep hard edges.
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(10, 3, 10, 17);
        p.drawLine(3, 10, 17, 10);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(10, 3, 10, 17);
        p.drawLine(3, 10, 17, 10);
        p.end();
        save(img, QStringLiteral("toolbutton/mouseAdd.png"));
    }
    {
        QImage img = canvas(21, 21);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 1));
        // The alpha of 200 out of 255 lets what lies beneath shine through a little.
        p.setBrush(QColor(230, 112, 7, 200));
        p.drawEllipse(QRectF(4.5, 4.5, 12, 12));
        p.end();
        save(img, QStringLiteral("toolbutton/cursor.png"));
    }
    {
        QImage img = canvas(32, 32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        roundBox(p, QRectF(4.5, 6.5, 23, 19), QColor(101, 124, 152, 220), QColor(67, 130, 206), 2);
        p.setPen(QPen(Qt::white, 1));
        // Both lines pass through (16, 16), the centre of the box, and split it into four equal
        // parts.
        p.drawLine(QPointF(16, 6.5), QPointF(16, 25.5));
        p.drawLine(QPointF(4.5, 16), QPointF(27.5, 16));
        p.end();
        save(img, QStringLiteral("toolbutton/cabinetchanged.png"));
    }
    {
        QImage img = canvas(42, 33);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        roundBox(p, QRectF(0.5, 0.5, 41, 32), QColor(230, 112, 7), QColor(250, 150, 60), 4);
        p.end();
        save(img, QStringLiteral("tovel/clear.png"));
    }
    {
        QImage img = canvas(40, 30);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        roundBox(p, QRectF(0.5, 0.5, 39, 29), QColor(68, 72, 79), QColor(110, 116, 126), 4);
        p.end();
        save(img, QStringLiteral("tovel/save.png"));
    }
}

// Must run after all the drawing functions, as it lists what save() has collected. The alias
// leaves out the "images/" folder, so checkbox/checked_normal.png is reached under the prefix
// without it.
void writeResourceFile()
{
    QFile qrc(g_root + QStringLiteral("/controls.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n";
    out << "    <qresource prefix=\"/Resource/Images/globalResource\">\n";
    // Sorting makes the output independent of the order in which the pictures were drawn.
    g_files.sort();
    for (const QString &f : qAsConst(g_files))
        out << "        <file alias=\"" << f << "\">images/" << f << "</file>\n";
    out << "    </qresource>\n";
    out << "    <qresource prefix=\"/Resource/Style\">\n";
    // The style sheet is only listed, not written by this program; it has to lie beside the
    // resource file when that is compiled.
    out << "        <file alias=\"controls.qss\">controls.qss</file>\n";
    out << "    </qresource>\n</RCC>\n";
}

} // namespace

int main(int argc, char **argv)
{
    // Has to exist before the first text is drawn, since Qt's font handling needs it.
    QGuiApplication app(argc, argv);
    // Without a folder argument the program ends with code 2 before writing anything.
    if (argc < 2)
        return 2;
    g_root = QString::fromLocal8Bit(argv[1]);
    messageIcons();
    drawerImages();
    checkBoxImages();
    comboImages();
    buttonImages();
    writeResourceFile();
    return 0;
}
