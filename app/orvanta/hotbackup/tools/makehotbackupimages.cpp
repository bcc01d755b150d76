// Draws the pictures of the hot-backup editors and writes them, with the
// resource file that embeds them, below the folder given as the only
// argument. Run it again after a change here; its output is kept in the tree.
#include <QDir>
#include <QHash>
#include <QLineF>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <functional>

#include <QtMath>

namespace {

// Set in main() before the first picture is drawn; save(), saveGif() and the resource file build
// their paths on it.
QString g_root;
// Entries have the form alias|path, such as
// graphicsBackup/linkline.png|images/graphicsBackup/linkline.png. main() splits them at the bar,
// so a resource path must not contain one. A picture that is not entered here is not embedded by
// the resource file.
QStringList g_files;

// Creates the folders first, because writing a file does not make them. The format is named
// outright, so it does not depend on the suffix of the path.
void save(const QImage &img, const QString &resourcePath)
{
    const QString file = QStringLiteral("images/") + resourcePath;
    const QString path = g_root + QLatin1Char('/') + file;
    QDir().mkpath(QFileInfo(path).absolutePath());
    img.save(path, "PNG");
    g_files << resourcePath + QLatin1Char('|') + file;
}

// Calls paint before it returns, so callers may capture their loop variables by reference. The
// rectangle passed on covers the whole picture with its origin at the top left.
QImage draw(int w, int h, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before painting; whatever the callback
    // leaves out stays transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, QRectF(0, 0, w, h));
    return img;
}

enum State { Normal, Hover, Pressed, Disabled };

// The factors scale the brightness by 1.3 and by 1/1.3: a base of (96, 104, 116) has brightness
// 116 and comes to about 150 for Hover and 89 for Pressed. Disabled returns one fixed grey and
// ignores the base, so buttons of different colours look alike when off.
QColor shade(const QColor &base, State state)
{
    switch (state) {
    case Hover:
        return base.lighter(130);
    case Pressed:
        return base.darker(130);
    case Disabled:
        return QColor(80, 82, 88);
    default:
        return base;
    }
}

// The tool bar's pictures, drawn in a 60 x 60 box.
using Glyph = std::function<void(QPainter &, const QColor &ink, const QColor &accent)>;

// The handle starts at (35, 35), just outside the rim, which crosses the diagonal at about 26 + 12
// * 0.707 = 34.5. The horizontal stroke is drawn in both variants; plus adds the vertical one with
// the same accent pen. The extra parameter means it does not fit Glyph by itself, so main() wraps
// it in lambdas.
void magnifier(QPainter &p, const QColor &ink, const QColor &accent, bool plus)
{
    p.setPen(QPen(ink, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(26, 26), 12, 12);
    p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(35, 35), QPointF(46, 46));
    p.setPen(QPen(accent, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 26), QPointF(32, 26));
    if (plus)
        p.drawLine(QPointF(26, 20), QPointF(26, 32));
}

void fitIn(QPainter &p, const QColor &ink, const QColor &accent)
{
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Each corner is an open polyline of three points with the bend in the middle. Together they
    // mark a box from 14 to 46, whose centre (30, 30) is also that of the filled square, 23 + 14 /
    // 2 = 30.
    for (const QPolygonF &corner : {QPolygonF({QPointF(14, 24), QPointF(14, 14), QPointF(24, 14)}),
                                    QPolygonF({QPointF(36, 14), QPointF(46, 14), QPointF(46, 24)}),
                                    QPolygonF({QPointF(46, 36), QPointF(46, 46), QPointF(36, 46)}),
                                    QPolygonF({QPointF(24, 46), QPointF(14, 46), QPointF(14, 36)})})
        p.drawPolyline(corner);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(23, 23, 14, 14), 2, 2);
}

void trashCan(QPainter &p, const QColor &ink, const QColor &accent)
{
    p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The body narrows from 22 units at the top to 17 at the bottom, both centred on x = 30 like
    // the lid and its handle; the two accent lines lean inwards with the sides.
    p.drawPolygon(QPolygonF({QPointF(19, 22), QPointF(41, 22), QPointF(38.5, 47), QPointF(21.5, 47)}));
    p.drawLine(QPointF(15, 18), QPointF(45, 18));
    p.drawLine(QPointF(25, 13), QPointF(35, 13));
    p.setPen(QPen(accent, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26.5, 28), QPointF(27, 41));
    p.drawLine(QPointF(33.5, 28), QPointF(33, 41));
}

// Clears the relations: a link between two ports, crossed out.
void clearLinks(QPainter &p, const QColor &ink, const QColor &accent)
{
    p.setPen(QPen(ink, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 14, 14, 12), 2, 2);
    p.drawRoundedRect(QRectF(36, 34, 14, 12), 2, 2);
    p.setPen(QPen(ink, 3, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 27), QPointF(38, 34));
    // The cross is painted last so that it lies over the dashed link.
    p.setPen(QPen(accent, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 40), QPointF(36, 20));
    p.drawLine(QPointF(24, 20), QPointF(36, 40));
}

// Reads the relations from the devices again: two turning arrows.
void refreshArrows(QPainter &p, const QColor &ink, const QColor &accent)
{
    const QRectF ring(15, 15, 30, 30);
    for (int half = 0; half < 2; ++half) {
        const QColor colour = half ? accent : ink;
        p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // drawArc() counts in sixteenths of a degree, anticlockwise from three o'clock. The halves
        // run from 20 to 150 and from 200 to 330 degrees, which leaves gaps of 50 degrees for the
        // heads. The end angles 150 and 330 used below follow from these starts and the span, so
        // they have to be changed together.
        p.drawArc(ring, (half ? 200 : 20) * 16, 130 * 16);
        // The head at the end of the arc, pointing along the turn.
        const double end = qDegreesToRadians(half ? 330.0 : 150.0);
        // The sine is subtracted because y grows downwards in the picture while the angle turns
        // anticlockwise. For 150 degrees this gives about (17, 22.5), on the upper left of the
        // ring.
        const QPointF tip(30 + 15 * std::cos(end), 30 - 15 * std::sin(end));
        const QPointF along(std::sin(end), std::cos(end));
        const QPointF across(std::cos(end), -std::sin(end));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({tip + along * 7, tip - across * 7, tip + across * 7}));
    }
}

// "1:1" from strokes, so that it needs no font.
void oneToOne(QPainter &p, const QColor &ink, const QColor &accent)
{
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The same stroke is drawn twice, with its stem at x = 20 and x = 42; the dots of the colon
    // sit halfway, at x = 31.
    for (const double x : {20.0, 42.0})
        p.drawPolyline(QPolygonF({QPointF(x - 5, 20), QPointF(x, 15), QPointF(x, 45)}));
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(QPointF(31, 24), 3, 3);
    p.drawEllipse(QPointF(31, 38), 3, 3);
}

// Writes four pictures per glyph. The suffix of the last is "disable", as in sceneButtons(), while
// cardButtons() writes "disabled"; the suffixes are part of the resource paths, so a change here
// has to be made wherever the paths are used.
void toolButton(const QString &base, const Glyph &glyph)
{
    const QList<QPair<State, QString>> states{
        {Normal, "normal"}, {Hover, "hover"}, {Pressed, "pressed"}, {Disabled, "disable"}};
    for (const auto &state : states) {
        save(draw(60, 60, [&](QPainter &p, const QRectF &r) {
                 // Colours the frame and background. The glyph gets its own accent below, an
                 // orange that follows the state, and when disabled its ink and accent are the
                 // same grey, so that the shape alone remains.
                 const QColor accent = shade(QColor(96, 104, 116), state.first);
                 p.setPen(QPen(accent.lighter(130), 2));
                 p.setBrush(accent.darker(150));
                 p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 8, 8);
                 const bool off = state.first == Disabled;
                 glyph(p, off ? QColor(120, 120, 120) : QColor(235, 235, 235),
                       off ? QColor(120, 120, 120) : shade(QColor(230, 112, 7), state.first));
             }),
             QStringLiteral("graphicsBackup/%1_%2.png").arg(base, state.second));
    }
}

// A port picture: a connector outline in the given colour.
QImage port(const QColor &colour, bool coaxial, bool dotted = false)
{
    return draw(44, 36, [&](QPainter &p, const QRectF &r) {
        if (dotted) {
            p.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 4, 4);
            return;
        }
        p.setPen(QPen(colour.lighter(120), 2));
        p.setBrush(colour.darker(170));
        if (coaxial) {
            p.drawEllipse(r.center(), 15, 15);
            p.setBrush(colour);
            p.drawEllipse(r.center(), 5, 5);
        } else {
            QPainterPath path;
            path.addRoundedRect(r.adjusted(4, 6, -4, -3), 3, 3);
            p.drawPath(path);
            p.setBrush(colour);
            p.drawRect(QRectF(r.center().x() - 8, r.top() + 3, 16, 8));
        }
    });
}

void ports()
{
    const QColor online(47, 195, 123), idle(140, 140, 140), backupOn(90, 170, 230), backupIdle(110, 130, 150),
        dropped(213, 95, 95), inService(240, 180, 60);
    // Each kind is saved twice under one name, as a rectangular connector and, with the suffix
    // _s1, as a coaxial one. The hover pictures further down exist for the rectangular shape of
    // two kinds.
    const QList<QPair<QString, QColor>> kinds{{"portonline", online},          {"portnormal", idle},
                                              {"backPortEnable", backupOn},    {"netportBackupNormal", backupIdle},
                                              {"offLinePort", dropped},        {"icon_backSucess", inService}};
    for (const auto &kind : kinds) {
        save(port(kind.second, false), QStringLiteral("graphicsBackup/%1.png").arg(kind.first));
        save(port(kind.second, true), QStringLiteral("graphicsBackup/%1_s1.png").arg(kind.first));
    }
    save(port(idle.lighter(140), false), QStringLiteral("graphicsBackup/portnormal_hover.png"));
    save(port(online.lighter(130), false), QStringLiteral("graphicsBackup/portonline_hover.png"));
    save(port(idle, false, true), QStringLiteral("graphicsBackup/dotted box2x.png"));
    for (const QString &name : {QStringLiteral("portBackuparrowUp"), QStringLiteral("portBackuparrowDown")}) {
        // The direction is taken from the end of the name, so the names in the loop decide which
        // way the triangle points.
        const bool up = name.endsWith(QLatin1String("Up"));
        save(draw(10, 8, [&](QPainter &p, const QRectF &r) {
                 QPolygonF tri;
                 if (up)
                     tri << QPointF(r.center().x(), 0) << QPointF(r.right(), r.bottom()) << r.bottomLeft();
                 else
                     tri << r.topLeft() << r.topRight() << QPointF(r.center().x(), r.bottom());
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(230, 112, 7));
                 p.drawPolygon(tri);
             }),
             QStringLiteral("graphicsBackup/%1.png").arg(name));
    }
    save(draw(14, 30, [](QPainter &p, const QRectF &r) {
             // The line runs from the top edge to the bottom edge of the picture without a margin.
             p.setPen(QPen(QColor(80, 180, 168), 3));
             p.drawLine(QPointF(r.center().x(), 0), QPointF(r.center().x(), r.bottom()));
         }),
         QStringLiteral("graphicsBackup/linkline.png"));
    save(draw(14, 30, [](QPainter &p, const QRectF &r) {
             p.setPen(QPen(QColor(222, 90, 90), 3));
             p.drawLine(QPointF(2, 8), QPointF(12, 22));
             p.drawLine(QPointF(12, 8), QPointF(2, 22));
             Q_UNUSED(r)
         }),
         QStringLiteral("graphicsBackup/deletelinkline.png"));
}

void legend()
{
    // These files have no state suffix, which keeps them apart from the mainDevice and backDevice
    // pictures of cardButtons() in the same folder.
    for (const auto &kind : QList<QPair<QString, QColor>>{{"mainDevice", QColor(230, 112, 7)},
                                                          {"backDevice", QColor(90, 170, 230)}}) {
        save(draw(44, 36, [&](QPainter &p, const QRectF &r) {
                 p.setPen(Qt::NoPen);
                 p.setBrush(kind.second);
                 p.drawRoundedRect(r.adjusted(6, 4, -6, -4), 4, 4);
             }),
             QStringLiteral("graphicsBackup/%1.png").arg(kind.first));
    }
}

void cardButtons()
{
    const QList<QPair<QString, QColor>> looks{{"mainDevice", QColor(230, 112, 7)},
                                              {"backDevice", QColor(90, 170, 230)},
                                              {"normalDevice", QColor(110, 114, 122)}};
    const QList<QPair<State, QString>> states{{Normal, "normal"}, {Hover, "hover"}, {Disabled, "disabled"}};
    for (const auto &look : looks) {
        for (const auto &state : states) {
            save(draw(32, 220, [&](QPainter &p, const QRectF &r) {
                     p.setPen(Qt::NoPen);
                     p.setBrush(shade(look.second, state.first));
                     p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 6, 6);
                     p.setBrush(QColor(240, 240, 240));
                     // The dot sits 40 from the top for mainDevice and 40 from the bottom, 220 -
                     // 40 = 180, for the two other looks. The choice compares the name, so
                     // renaming mainDevice in the list above moves its dot as well.
                     p.drawEllipse(QPointF(r.center().x(), look.first == "mainDevice" ? 40.0 : 180.0), 7, 7);
                 }),
                 QStringLiteral("graphicsBackup/%1_%2.png").arg(look.first, state.second));
        }
    }
    const QList<QPair<State, QString>> pressStates{{Normal, "normal"}, {Hover, "hover"}, {Pressed, "pressed"}};
    // The suffix enters the file name alone, so the plain and the _s1 pictures of a state are
    // identical. The two loops save 2 * 3 * 2 = 12 files.
    for (const QString &suffix : {QString(), QStringLiteral("_s1")}) {
        for (const auto &state : pressStates) {
            save(draw(40, 40, [&](QPainter &p, const QRectF &r) {
                     p.setPen(QPen(shade(QColor(47, 195, 123), state.first), 3));
                     p.setBrush(Qt::NoBrush);
                     p.drawRect(QRectF(6, 6, 16, 16));
                     p.drawRect(QRectF(18, 18, 16, 16));
                     Q_UNUSED(r)
                 }),
                 QStringLiteral("graphicsBackup/btn_double_%1%2.png").arg(state.second, suffix));
            save(draw(40, 40, [&](QPainter &p, const QRectF &r) {
                     p.setPen(QPen(shade(QColor(213, 95, 95), state.first), 3));
                     p.setBrush(Qt::NoBrush);
                     p.drawRect(r.adjusted(10, 10, -10, -10));
                 }),
                 QStringLiteral("graphicsBackup/btn_signal_%1%2.png").arg(state.second, suffix));
        }
    }
    save(draw(32, 52, [](QPainter &p, const QRectF &r) {
             p.setPen(QPen(QColor(230, 230, 230), 3));
             // The cross is placed relative to the centre (16, 26) and so stays centred if the
             // picture size changes.
             const QPointF c = r.center();
             p.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
             p.drawLine(c + QPointF(7, -7), c + QPointF(-7, 7));
         }),
         QStringLiteral("graphicsBackup/btn_deleteDevice_normal.png"));
    save(draw(20, 28, [](QPainter &p, const QRectF &r) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(230, 112, 7));
             p.drawPolygon(QPolygonF(QVector<QPointF>{r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()}));
         }),
         QStringLiteral("graphicsBackup/equipBackuparrow.png"));
    save(draw(510, 142, [](QPainter &p, const QRectF &r) {
             p.setPen(Qt::NoPen);
             // Black at an alpha of 60 out of 255, so that what lies behind shows through.
             p.setBrush(QColor(0, 0, 0, 60));
             p.drawRoundedRect(r.adjusted(2, 2, 0, 0), 7, 7);
         }),
         QStringLiteral("graphicsBackup/deviceitembd.png"));
}

void sceneButtons()
{
    const QList<QPair<State, QString>> closeStates{{Normal, "normal"}, {Hover, "hover"}, {Pressed, "pressed"}};
    for (const auto &state : closeStates) {
        save(draw(16, 16, [&](QPainter &p, const QRectF &r) {
                 p.setPen(Qt::NoPen);
                 p.setBrush(shade(QColor(194, 71, 64), state.first));
                 p.drawEllipse(r.adjusted(1, 1, -1, -1));
                 p.setPen(QPen(Qt::white, 2));
                 p.drawLine(QPointF(5, 5), QPointF(11, 11));
                 p.drawLine(QPointF(11, 5), QPointF(5, 11));
             }),
             QStringLiteral("graphicsBackup/btn_close_%1.png").arg(state.second));
    }
    const QList<QPair<State, QString>> exchangeStates{
        {Normal, "normal"}, {Hover, "hover"}, {Pressed, "pressed"}, {Disabled, "disable"}};
    for (const auto &state : exchangeStates) {
        save(draw(20, 20, [&](QPainter &p, const QRectF &r) {
                 p.setPen(Qt::NoPen);
                 p.setBrush(shade(QColor(80, 180, 168), state.first));
                 p.drawEllipse(r.adjusted(1, 1, -1, -1));
                 p.setPen(QPen(Qt::white, 2));
                 p.drawLine(QPointF(10, 4), QPointF(10, 16));
                 // Each end of the vertical line gets half a head: the upper one to the left, the
                 // lower one to the right.
                 p.drawLine(QPointF(10, 4), QPointF(7, 7));
                 p.drawLine(QPointF(10, 16), QPointF(13, 13));
             }),
             QStringLiteral("graphicsBackup/btn_exchange_%1.png").arg(state.second));
    }
}

void tableButtons()
{
    // Takes the accent parameter to fit Glyph but leaves it unused, so the plus sign looks the
    // same in the three states and just the frame around it changes.
    const Glyph plus = [](QPainter &p, const QColor &ink, const QColor &) {
        p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(30, 17), QPointF(30, 43));
        p.drawLine(QPointF(17, 30), QPointF(43, 30));
    };
    const QList<QPair<QString, Glyph>> buttons{{"add_back", plus}, {"trash_back", trashCan}, {"Empty_back", clearLinks}};
    const QList<QPair<State, QString>> states{{Normal, "normal"}, {Hover, "hover"}, {Pressed, "pressed"}};
    for (const auto &button : buttons) {
        for (const auto &state : states) {
            // The size is 60 x 60 because trashCan() and clearLinks() use fixed coordinates made
            // for that box. Here the state colours the frame and the glyph's accent, and the
            // background stays the same.
            save(draw(60, 60, [&](QPainter &p, const QRectF &r) {
                     const QColor accent = shade(QColor(230, 112, 7), state.first);
                     p.setPen(QPen(accent, 3));
                     p.setBrush(QColor(48, 50, 56));
                     p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 8, 8);
                     button.second(p, QColor(235, 235, 235), accent);
                 }),
                 QStringLiteral("backup/%1_%2.png").arg(button.first, state.second));
        }
    }
    save(port(QColor(47, 195, 123), false), QStringLiteral("backup/netPortMove2x.png"));
}

void guide()
{
    save(draw(940, 660, [](QPainter &p, const QRectF &r) {
             p.setPen(QPen(QColor(70, 72, 78), 2));
             p.setBrush(QColor(40, 42, 47));
             p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
         }),
         QStringLiteral("backUpgif/BK.png"));
    // The empty suffix gives the plain names leftArrow.png and rightArrow.png for the normal
    // state.
    const QList<QPair<QString, QColor>> states{
        {"", QColor(150, 150, 150)}, {"_hover", QColor(230, 230, 230)}, {"_pressed", QColor(230, 112, 7)}};
    for (const auto &state : states) {
        for (const bool left : {true, false}) {
            save(draw(72, 72, [&](QPainter &p, const QRectF &r) {
                     p.setPen(QPen(state.second, 5, Qt::SolidLine, Qt::RoundCap));
                     const double x = r.center().x();
                     // The sign of d mirrors the arrow around x = 36: for the left one the ends
                     // lie at 46 and the point at 26, for the right one the other way round.
                     const double d = left ? 10 : -10;
                     p.drawLine(QPointF(x + d, 20), QPointF(x - d, 36));
                     p.drawLine(QPointF(x - d, 36), QPointF(x + d, 52));
                 }),
                 QStringLiteral("backUpgif/%1%2.png").arg(left ? "leftArrow" : "rightArrow", state.first));
        }
    }
    for (const auto &dot : QList<QPair<QString, QColor>>{{"ecilipse_selected", QColor(230, 112, 7)},
                                                         {"ecilipse_normal", QColor(120, 120, 120)}}) {
        save(draw(20, 20, [&](QPainter &p, const QRectF &r) {
                 p.setPen(Qt::NoPen);
                 p.setBrush(dot.second);
                 p.drawEllipse(r.adjusted(2, 2, -2, -2));
             }),
             QStringLiteral("backUpgif/%1.png").arg(dot.first));
    }
}

void titleButtons()
{
    // Qt takes a file name ending in @2x as the picture for a device pixel ratio of 2, so these 32
    // x 32 pixels stand for 16 x 16 units on screen.
    save(draw(32, 32, [](QPainter &p, const QRectF &r) {
             p.setPen(QPen(QColor(210, 210, 210), 2));
             p.drawRect(r.adjusted(9, 9, -9, -9));
         }),
         QStringLiteral("titleBar/btn_max_normal@2x.png"));
    save(draw(32, 32, [](QPainter &p, const QRectF &r) {
             p.setPen(QPen(QColor(210, 210, 210), 2));
             // The front window is a full rectangle; the two lines after it show just the top and
             // right edge of the window behind it.
             p.drawRect(r.adjusted(8, 12, -12, -8));
             p.drawLine(QPointF(12, 8), QPointF(24, 8));
             p.drawLine(QPointF(24, 8), QPointF(24, 20));
         }),
         QStringLiteral("titleBar/btn_return_normal@2x.png"));
}

// ---- the guide's animations -----------------------------------------------------------------
// GIF89a written here (Qt reads GIF but does not write it): one palette of
// the animation's most frequent colours, LZW-coded frames, looping.

class CodeWriter
{
public:
    // Packs codes with the lowest bit first, as GIF demands. On entry fewer than 8 bits are
    // waiting, so a code of at most 12 bits fits easily into the 32-bit buffer. Example: 256 in 9
    // bits gives the byte 0x00 and leaves one set bit; 5 in 9 bits then makes 1 | 5 << 1 = 11,
    // gives the byte 0x0B and leaves two zero bits.
    void put(quint32 code, int size)
    {
        m_bits |= code << m_count;
        m_count += size;
        while (m_count >= 8) {
            m_bytes.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish()
    {
        // The last bits go out as a byte filled up with zeros. The bytes are not cleared here, so
        // a writer serves one stream.
        if (m_count > 0)
            m_bytes.append(char(m_bits & 0xFF));
        m_bits = 0;
        m_count = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_bits = 0;
    int m_count = 0;
};

// Codes 0 to 255 stand for single pixels, 256 clears the table, 257 ends the data and new
// sequences count from 258. Four pixels of value 7 give the codes 7, 258 and 7: the pair 7 7
// becomes 258 when it is first seen and is then used for the next two pixels. Around them stand
// the clear codes and the end code. The image has to be in an 8-bit indexed format and hold at
// least one pixel.
QByteArray lzw(const QImage &indexed)
{
    const int depth = 8;
    const quint32 clear = 1u << depth;
    CodeWriter out;
    QHash<quint32, quint32> table; // (prefix code << 8 | pixel) -> code
    int size = depth + 1;
    // Holds the code given out last, not the next free one, so the first entry gets ++last = 258.
    quint32 last = clear + 1;
    out.put(clear, size);
    // Code of the sequence matched so far; -1 stands for none and occurs before the first pixel
    // only.
    qint64 current = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar *line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const quint32 pixel = line[x];
            if (current < 0) {
                current = pixel;
                continue;
            }
            // A code has at most 12 bits, so shifting it by 8 leaves room for the pixel and no two
            // pairs share a key.
            const quint32 key = (quint32(current) << 8) | pixel;
            const auto found = table.constFind(key);
            if (found != table.constEnd()) {
                current = *found;
                continue;
            }
            // The sequence cannot be extended by this pixel, so its code is written with the
            // present width before the table grows. The longer sequence gets a new code, and the
            // pixel starts the next sequence.
            out.put(quint32(current), size);
            table.insert(key, ++last);
            // A decoder builds its table one entry behind this one, so the width grows when code
            // 512 is given out, not at 511. Growing it earlier or later would make the reader cut
            // the bit stream in the wrong places.
            if (last >= (1u << size))
                ++size;
            // GIF codes end at 12 bits, so the table is dropped at 4095. The clear code still goes
            // out in the old width, and the 9-bit width holds from the code after it.
            if (last == 4095) {
                out.put(clear, size);
                table.clear();
                size = depth + 1;
                last = clear + 1;
            }
            current = pixel;
        }
    }
    out.put(quint32(current), size);
    out.put(clear, size);
    // The clear code before it resets the width, so the end code is written in 9 bits.
    out.put(clear + 1, depth + 1);
    return out.finish();
}

// GIF stores its numbers with the low byte first: 720 is 0x02D0 and becomes D0 02. Values have to
// lie in 0 to 65535, as higher bits are dropped.
void le16(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

// The list must hold at least one frame and the frames must share one size, because the width and
// height of the first are written for the screen and for each frame. Every frame is stored whole
// at (0, 0) and so covers the one before it.
void saveGif(const QList<QImage> &frames, int delayMs, const QString &resourcePath)
{
    // The 256 most frequent colours of all frames; the rest map to the nearest.
    QHash<QRgb, int> counts;
    for (const QImage &frame : frames) {
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                ++counts[line[x] | 0xFF000000u];
        }
    }
    QList<QPair<int, QRgb>> ranked;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.append({it.value(), it.key()});
    // Equal counts are ordered by colour value, because the order of a QHash can differ from run
    // to run; without this the palette, and with it the file, could change although the pictures
    // did not.
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QVector<QRgb> palette;
    for (int i = 0; i < ranked.size() && palette.size() < 256; ++i)
        palette.append(ranked.at(i).second);
    // The header announces 256 colours, so a shorter palette is filled with black; otherwise the
    // reader would take the following bytes for colours.
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));

    const int w = frames.first().width(), h = frames.first().height();
    QByteArray gif("GIF89a");
    le16(gif, w);
    le16(gif, h);
    gif.append(char(0xF7)); // global table of 256 colours
    gif.append(char(0));
    gif.append(char(0));
    for (const QRgb c : qAsConst(palette)) {
        gif.append(char(qRed(c)));
        gif.append(char(qGreen(c)));
        gif.append(char(qBlue(c)));
    }
    // The looping extension, with a loop count of 0 for endless repetition. It stands after the
    // colour table and ahead of the first frame.
    gif.append(QByteArray::fromHex("21FF0B") + QByteArray("NETSCAPE2.0") + QByteArray::fromHex("03010000") + '\0');
    for (const QImage &frame : frames) {
        // Goes through RGB32 first, the format the colours were counted in. The pixels then are
        // positions in the palette passed in, which is the table written above. Dithering is off,
        // as it would scatter dots over the flat areas and make the LZW data longer.
        const QImage indexed =
            frame.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8, palette,
                                                                          Qt::ThresholdDither | Qt::AvoidDither);
        gif.append(QByteArray::fromHex("21F904"));
        gif.append(char(0x04)); // keep the frame, no transparency
        // GIF counts delays in hundredths of a second, so 120 ms becomes 12 and a rest below 10 ms
        // is lost.
        le16(gif, delayMs / 10);
        gif.append(char(0));
        gif.append(char(0));
        gif.append(char(0x2C));
        le16(gif, 0);
        le16(gif, 0);
        le16(gif, w);
        le16(gif, h);
        gif.append(char(0));
        // The code size the LZW data starts from; it has to agree with depth in lzw().
        gif.append(char(8));
        const QByteArray data = lzw(indexed);
        // Image data is cut into blocks led by their length in one byte, hence at most 255: 600
        // bytes become blocks of 255, 255 and 90. The zero byte after the loop ends the list.
        for (int at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif.append(char(block.size()));
            gif.append(block);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3B));
    const QString file = QStringLiteral("images/") + resourcePath;
    const QString path = g_root + QLatin1Char('/') + file;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(gif);
    // Enters the animation in the same form as save() does, so that main() writes it to the
    // resource file with the pictures.
    g_files << resourcePath + QLatin1Char('|') + file;
}

// The editor in miniature: device bars on the left, the edit area on the right.
const QSize kMovie(720, 400);
const QColor kMain(230, 112, 7), kBackup(90, 170, 230), kOnline(47, 195, 123), kIdle(140, 140, 140);

// State of one device in the miniature, held by value. The movies change a copy for what happens
// during a drag and the card itself for what lasts. By default two ports are online, two are idle
// and the side bar is neutral.
struct Card
{
    QPointF at;
    QColor side = QColor(110, 114, 122); // the master/slave bar
    QList<QColor> ports{kOnline, kOnline, kIdle, kIdle};
    bool backupArea = false;             // the dashed backup area below the ports
    QList<QColor> backupPorts;
    bool highlight = false;
};

const QSizeF kCard(250, 130);

// These helpers give drawCard() its layout and the movies the targets of the pointer, so moving a
// part here moves the pointer with it. Ports are 40 wide with a gap of 12; the fourth ends at 20 +
// 3 * 52 + 40 = 216, inside the card's 250.
QRectF portRect(const Card &card, int i) { return QRectF(card.at + QPointF(20 + i * 52, 40), QSizeF(40, 32)); }
QRectF backupRect(const Card &card) { return QRectF(card.at + QPointF(14, 84), QSizeF(220, 38)); }
QRectF backupButton(const Card &card) { return QRectF(card.at + QPointF(kCard.width() - 30, 8), QSizeF(22, 22)); }
// Lies 4 to the right of the card body, not inside it.
QRectF sideButton(const Card &card) { return QRectF(card.at + QPointF(kCard.width() + 4, 40), QSizeF(18, 50)); }

void drawPort(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(QPen(c.lighter(120), 2));
    p.setBrush(c.darker(170));
    p.drawRoundedRect(r.adjusted(0, 4, 0, 0), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(r.center().x() - 8, r.top(), 16, 8));
}

void drawCard(QPainter &p, const Card &card)
{
    const QRectF body(card.at, kCard);
    p.setPen(QPen(card.highlight ? kMain : QColor(90, 94, 102), 2));
    p.setBrush(QColor(62, 65, 72));
    p.drawRoundedRect(body, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 84, 92));
    p.drawRoundedRect(QRectF(card.at + QPointF(14, 12), QSizeF(110, 14)), 4, 4);
    for (int i = 0; i < card.ports.size(); ++i)
        drawPort(p, portRect(card, i), card.ports.at(i));
    // The backup button at the top right.
    const QRectF button = backupButton(card);
    p.setPen(QPen(kOnline, 2));
    p.setBrush(Qt::NoBrush);
    // The two outlines are 12 x 12 squares, shifted by 6 in both directions within the 22 x 22
    // button so that they overlap.
    p.drawRect(button.adjusted(2, 2, -8, -8));
    p.drawRect(button.adjusted(8, 8, -2, -2));
    // The master/slave switch at the right side.
    p.setPen(Qt::NoPen);
    p.setBrush(card.side);
    p.drawRoundedRect(sideButton(card), 5, 5);
    p.setBrush(QColor(240, 240, 240));
    // The dot is in the upper half for kMain and in the lower half for other colours, the neutral
    // grey included.
    p.drawEllipse(sideButton(card).center() + QPointF(0, card.side == kMain ? -14 : 14), 5, 5);
    if (card.backupArea) {
        p.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(backupRect(card), 5, 5);
        // The slots repeat the spacing of the ports above. Four fit into the width of 220, the
        // last ending at 6 + 3 * 52 + 40 = 202. A list filled while backupArea is false is not
        // drawn.
        for (int i = 0; i < card.backupPorts.size(); ++i)
            drawPort(p, QRectF(backupRect(card).topLeft() + QPointF(6 + i * 52, 3), QSizeF(40, 32)),
                     card.backupPorts.at(i));
    }
}

// The outline starts at (0, 0), its tip, so shifting it by the given position puts the tip exactly
// there. The pressed halo is painted first and lies under the arrow.
void drawPointer(QPainter &p, const QPointF &tip, bool pressed)
{
    QPolygonF arrow({QPointF(0, 0), QPointF(0, 22), QPointF(6, 17), QPointF(10, 26), QPointF(14, 24),
                     QPointF(10, 15), QPointF(17, 15)});
    arrow.translate(tip);
    if (pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 112, 7, 110));
        p.drawEllipse(tip, 14, 14);
    }
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
}

// One frame: the device list with `bars` entries (the first `added` of them
// shown as placed), the cards, and the pointer.
QImage movieFrame(int bars, int added, const QList<Card> &cards, const QPointF &pointer, bool pressed,
                  const std::function<void(QPainter &)> &extra = {})
{
    QImage img(kMovie, QImage::Format_RGB32);
    img.fill(QColor(40, 42, 47));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 54, 60));
    p.drawRoundedRect(QRectF(10, 10, 170, kMovie.height() - 20), 6, 6);
    p.setBrush(QColor(56, 58, 63));
    p.drawRoundedRect(QRectF(190, 10, kMovie.width() - 200, kMovie.height() - 20), 6, 6);
    for (int i = 0; i < bars; ++i) {
        const QRectF bar(22, 30 + i * 52, 146, 40);
        p.setPen(QPen(i < added ? QColor(90, 94, 102) : kMain, 2));
        p.setBrush(i < added ? QColor(60, 62, 68) : QColor(70, 73, 80));
        p.drawRoundedRect(bar, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(i < added ? QColor(100, 100, 100) : QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(bar.topLeft() + QPointF(12, 14), QSizeF(80, 12)), 3, 3);
    }
    for (const Card &card : cards)
        drawCard(p, card);
    if (extra)
        extra(p);
    drawPointer(p, pointer, pressed);
    return img;
}

// Leaves out the starting point and includes the end. The easing t * t * (3 - 2 * t) starts and
// stops slowly: from 0 to 80 in 8 steps, the second point is at 12.5, the fourth at 40 and the
// last at 80.
QList<QPointF> glide(const QPointF &from, const QPointF &to, int steps)
{
    QList<QPointF> points;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double eased = t * t * (3 - 2 * t);
        points << from + (to - from) * eased;
    }
    return points;
}

// The pointer at rest for a moment, then gliding to `to` in `steps` frames.
void restThenMove(QList<QImage> *frames, int added, const QList<Card> &cards, const QPointF &rest, const QPointF &to,
                  int steps)
{
    for (int i = 0; i < 3; ++i)
        *frames << movieFrame(3, added, cards, rest, false);
    for (const QPointF &at : glide(rest, to, steps))
        *frames << movieFrame(3, added, cards, at, false);
}

// Every movie follows one pattern: glide to the target, show the action with the pointer pressed,
// then hold the result for some frames before the loop starts again. The blocks keep their frames
// and cards local, so they can be changed or reordered one by one.
void guideMovies()
{
    const QPointF rest(640, 360);
    const QPointF firstCard(260, 60), secondCard(260, 230);
    // Adding a device: a click on its bar places it in the edit area.
    {
        QList<QImage> frames;
        // The centre of the first bar in movieFrame(), which spans 22 to 168 across and 30 to 70
        // down; it has to follow if the bars are moved.
        const QPointF bar(95, 50);
        restThenMove(&frames, 0, {}, rest, bar, 8);
        frames << movieFrame(3, 0, {}, bar, true) << movieFrame(3, 0, {}, bar, true);
        Card card;
        card.at = firstCard;
        card.highlight = true;
        // Passing 1 for added greys out the first bar, as its device is now placed. The movie has
        // 3 + 8 + 2 + 8 = 21 frames of 120 ms, about 2.5 seconds.
        for (int i = 0; i < 8; ++i)
            frames << movieFrame(3, 1, {card}, bar, false);
        saveGif(frames, 120, QStringLiteral("backUpgif/addDevice.gif"));
    }
    // Backup inside a device: its backup button opens its backup area.
    {
        QList<QImage> frames;
        Card card;
        card.at = firstCard;
        // Taken from the layout helper after the position is set, since the helper works from
        // card.at.
        const QPointF button = backupButton(card).center();
        restThenMove(&frames, 1, {card}, rest, button, 8);
        frames << movieFrame(3, 1, {card}, button, true) << movieFrame(3, 1, {card}, button, true);
        card.backupArea = true;
        card.highlight = true;
        card.ports = {kMain, kMain, kIdle, kIdle};
        card.backupPorts = {kBackup, kBackup};
        for (int i = 0; i < 8; ++i)
            frames << movieFrame(3, 1, {card}, button, false);
        saveGif(frames, 120, QStringLiteral("backUpgif/backInner.gif"));
    }
    // Backup inside a device, port by port: a port dragged into the backup area.
    {
        QList<QImage> frames;
        Card card;
        card.at = firstCard;
        card.backupArea = true;
        const QPointF from = portRect(card, 2).center();
        // Centre of the first backup slot: drawCard() puts it at (6, 3) with a size of 40 x 32, so
        // its middle is at (26, 19).
        const QPointF to = backupRect(card).topLeft() + QPointF(26, 19);
        restThenMove(&frames, 1, {card}, rest, from, 7);
        // Only the copy has the dragged port darkened, so port 2 shows its idle colour again in
        // the closing frames.
        Card dragging = card;
        dragging.ports[2] = QColor(70, 73, 80);
        for (const QPointF &at : glide(from, to, 8)) {
            // The half-transparent port is drawn centred on the pointer. The opacity is set back
            // to 1 because movieFrame() paints the pointer with the same painter afterwards.
            frames << movieFrame(3, 1, {dragging}, at, true, [at](QPainter &p) {
                p.setOpacity(0.8);
                drawPort(p, QRectF(at - QPointF(20, 16), QSizeF(40, 32)), kIdle);
                p.setOpacity(1);
            });
        }
        card.ports[0] = kMain;
        card.backupPorts = {kBackup};
        card.highlight = true;
        for (int i = 0; i < 8; ++i)
            frames << movieFrame(3, 1, {card}, to, false);
        saveGif(frames, 120, QStringLiteral("backUpgif/backSinglePort.gif"));
    }
    // Backup between devices: one device dragged onto another of the same port.
    {
        QList<QImage> frames;
        Card first, second;
        first.at = firstCard;
        second.at = secondCard;
        // A point on the title strip of the card. The target is the same point on the other card,
        // so the dragged card ends up exactly over it.
        const QPointF grip = second.at + QPointF(60, 18);
        restThenMove(&frames, 2, {first, second}, rest, grip, 7);
        const QPointF target = first.at + QPointF(60, 18);
        for (const QPointF &at : glide(grip, target, 8)) {
            Card moving = second;
            // Keeps the grip under the pointer: the card moves by as much as the pointer has moved
            // since it was pressed.
            moving.at = second.at + (at - grip);
            // The cards are 170 apart. After the fourth of eight steps 85 remain, after the fifth
            // about 54, so the highlight comes on in the fifth frame of the drag.
            first.highlight = QLineF(at, target).length() < 60;
            frames << movieFrame(3, 2, {first, moving}, at, true);
        }
        first.highlight = false;
        first.side = kMain;
        first.ports = {kMain, kMain, kIdle, kIdle};
        // The drag moved copies, so the second card is back in its own place when the result is
        // shown.
        second.side = kBackup;
        second.ports = {kBackup, kBackup, kIdle, kIdle};
        for (int i = 0; i < 8; ++i) {
            frames << movieFrame(3, 2, {first, second}, target, false, [&](QPainter &p) {
                p.setPen(QPen(kBackup, 3, Qt::DashLine));
                // The ends are 18 from the port centres, 2 clear of the ports, which are 32 high.
                p.drawLine(portRect(first, 0).center() + QPointF(0, 18), portRect(second, 0).center() - QPointF(0, 18));
                p.drawLine(portRect(first, 1).center() + QPointF(0, 18), portRect(second, 1).center() - QPointF(0, 18));
            });
        }
        saveGif(frames, 120, QStringLiteral("backUpgif/backOuter.gif"));
    }
    // Backup between devices, port by port: a port dragged onto the other device.
    {
        QList<QImage> frames;
        Card first, second;
        first.at = firstCard;
        second.at = secondCard;
        const QPointF from = portRect(second, 0).center();
        const QPointF to = portRect(first, 0).center();
        restThenMove(&frames, 2, {first, second}, rest, from, 7);
        for (const QPointF &at : glide(from, to, 8)) {
            Card target = first;
            // Measured from the port and not from the card, with 80 as the limit; on this path of
            // 170 it is reached at the fifth of eight steps.
            target.highlight = QLineF(at, to).length() < 80;
            frames << movieFrame(3, 2, {target, second}, at, true, [at](QPainter &p) {
                p.setOpacity(0.8);
                drawPort(p, QRectF(at - QPointF(20, 16), QSizeF(40, 32)), kOnline);
                p.setOpacity(1);
            });
        }
        first.ports[0] = kMain;
        second.ports[0] = kBackup;
        for (int i = 0; i < 8; ++i) {
            // The pointer is moved aside so that it does not cover the new link, which runs
            // straight down at the x of the first port.
            frames << movieFrame(3, 2, {first, second}, to + QPointF(30, 40), false, [&](QPainter &p) {
                p.setPen(QPen(kBackup, 3, Qt::DashLine));
                p.drawLine(portRect(first, 0).center() + QPointF(0, 18), portRect(second, 0).center() - QPointF(0, 18));
            });
        }
        saveGif(frames, 120, QStringLiteral("backUpgif/backOuterForSinglePort.gif"));
    }
    // The master/slave switch: each click on the side bar turns the device.
    {
        QList<QImage> frames;
        Card card;
        card.at = firstCard;
        card.side = kMain;
        card.ports = {kMain, kMain, kIdle, kIdle};
        const QPointF button = sideButton(card).center();
        restThenMove(&frames, 1, {card}, rest, button, 8);
        // The pressed frames still show the old side, and the change follows on release. Two
        // clicks bring the card back to kMain, so the last frame fits the first when the animation
        // loops.
        for (int turn = 0; turn < 2; ++turn) {
            frames << movieFrame(3, 1, {card}, button, true) << movieFrame(3, 1, {card}, button, true);
            card.side = turn == 0 ? kBackup : kMain;
            card.ports = {card.side, card.side, kIdle, kIdle};
            for (int i = 0; i < 6; ++i)
                frames << movieFrame(3, 1, {card}, button, false);
        }
        saveGif(frames, 120, QStringLiteral("backUpgif/backSwitch.gif"));
    }
}

} // namespace

// Returns 1 without a folder argument or when the resource file cannot be opened, and 0 otherwise.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 1;
    g_root = QString::fromLocal8Bit(argv[1]);
    // The lambda fixes the last argument of magnifier(), which gives it the signature of Glyph.
    toolButton(QStringLiteral("zoomout"), [](QPainter &p, const QColor &ink, const QColor &accent) {
        magnifier(p, ink, accent, true);
    });
    toolButton(QStringLiteral("zoomin"), [](QPainter &p, const QColor &ink, const QColor &accent) {
        magnifier(p, ink, accent, false);
    });
    toolButton(QStringLiteral("1-1"), oneToOne);
    toolButton(QStringLiteral("scale"), fitIn);
    toolButton(QStringLiteral("trash"), trashCan);
    toolButton(QStringLiteral("clean2"), clearLinks);
    toolButton(QStringLiteral("sync"), refreshArrows);
    ports();
    legend();
    cardButtons();
    sceneButtons();
    tableButtons();
    guide();
    guideMovies();
    titleButtons();

    // Written after the drawing calls, because g_files is complete only then. It lies beside the
    // images folder, so the relative paths in it resolve from its own place.
    QFile qrc(g_root + QStringLiteral("/hotbackupimages.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&qrc);
    out << "<RCC>\n    <qresource prefix=\"/Resource/Image\">\n";
    // Sorted and freed of repeats, so the resource file does not depend on the order of the calls
    // above and names each picture once.
    g_files.sort();
    g_files.removeDuplicates();
    for (const QString &entry : qAsConst(g_files)) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        // The alias is the path that follows the prefix in the program, such as
        // :/Resource/Image/backUpgif/BK.png. The names are written unescaped, so they must not
        // contain characters special to XML, such as & or <.
        out << "        <file alias=\"" << parts.at(0) << "\">" << parts.at(1) << "</file>\n";
    }
    out << "    </qresource>\n</RCC>\n";
    return 0;
}
