// Draws the pictures of the hot-backup editors and writes them, with the
// resource file that embeds them, below the folder given as the only
// argument. Run it again after a change here; its output is kept in the tree.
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

QString g_root;
QStringList g_files;

void save(const QImage &img, const QString &resourcePath)
{
    const QString file = QStringLiteral("images/") + resourcePath;
    const QString path = g_root + QLatin1Char('/') + file;
    QDir().mkpath(QFileInfo(path).absolutePath());
    img.save(path, "PNG");
    g_files << resourcePath + QLatin1Char('|') + file;
}

QImage draw(int w, int h, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, QRectF(0, 0, w, h));
    return img;
}

enum State { Normal, Hover, Pressed, Disabled };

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

void glyphText(QPainter &p, const QRectF &r, const QString &text, const QColor &colour, int pixels)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// A tool button of the editor's tool bar.
void toolButton(const QString &base, const QString &glyph)
{
    const QList<QPair<State, QString>> states{
        {Normal, "normal"}, {Hover, "hover"}, {Pressed, "pressed"}, {Disabled, "disable"}};
    for (const auto &state : states) {
        save(draw(60, 60, [&](QPainter &p, const QRectF &r) {
                 const QColor accent = shade(QColor(96, 104, 116), state.first);
                 p.setPen(QPen(accent.lighter(130), 2));
                 p.setBrush(accent.darker(150));
                 p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 8, 8);
                 glyphText(p, r, glyph, state.first == Disabled ? QColor(120, 120, 120) : QColor(235, 235, 235),
                           glyph.size() > 1 ? 20 : 30);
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
                     p.drawEllipse(QPointF(r.center().x(), look.first == "mainDevice" ? 40.0 : 180.0), 7, 7);
                 }),
                 QStringLiteral("graphicsBackup/%1_%2.png").arg(look.first, state.second));
        }
    }
    const QList<QPair<State, QString>> pressStates{{Normal, "normal"}, {Hover, "hover"}, {Pressed, "pressed"}};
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
                 p.drawLine(QPointF(10, 4), QPointF(7, 7));
                 p.drawLine(QPointF(10, 16), QPointF(13, 13));
             }),
             QStringLiteral("graphicsBackup/btn_exchange_%1.png").arg(state.second));
    }
}

void tableButtons()
{
    const QList<QPair<QString, QString>> buttons{{"add_back", "+"}, {"trash_back", "-"}, {"Empty_back", "C"}};
    const QList<QPair<State, QString>> states{{Normal, "normal"}, {Hover, "hover"}, {Pressed, "pressed"}};
    for (const auto &button : buttons) {
        for (const auto &state : states) {
            save(draw(60, 60, [&](QPainter &p, const QRectF &r) {
                     p.setPen(QPen(shade(QColor(230, 112, 7), state.first), 3));
                     p.setBrush(QColor(48, 50, 56));
                     p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 8, 8);
                     glyphText(p, r, button.second, QColor(235, 235, 235), 30);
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
    const QList<QPair<QString, QColor>> states{
        {"", QColor(150, 150, 150)}, {"_hover", QColor(230, 230, 230)}, {"_pressed", QColor(230, 112, 7)}};
    for (const auto &state : states) {
        for (const bool left : {true, false}) {
            save(draw(72, 72, [&](QPainter &p, const QRectF &r) {
                     p.setPen(QPen(state.second, 5, Qt::SolidLine, Qt::RoundCap));
                     const double x = r.center().x();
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
    save(draw(32, 32, [](QPainter &p, const QRectF &r) {
             p.setPen(QPen(QColor(210, 210, 210), 2));
             p.drawRect(r.adjusted(9, 9, -9, -9));
         }),
         QStringLiteral("titleBar/btn_max_normal@2x.png"));
    save(draw(32, 32, [](QPainter &p, const QRectF &r) {
             p.setPen(QPen(QColor(210, 210, 210), 2));
             p.drawRect(r.adjusted(8, 12, -12, -8));
             p.drawLine(QPointF(12, 8), QPointF(24, 8));
             p.drawLine(QPointF(24, 8), QPointF(24, 20));
         }),
         QStringLiteral("titleBar/btn_return_normal@2x.png"));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 1;
    g_root = QString::fromLocal8Bit(argv[1]);
    toolButton(QStringLiteral("zoomout"), QStringLiteral("+"));
    toolButton(QStringLiteral("zoomin"), QStringLiteral("-"));
    toolButton(QStringLiteral("scale"), QStringLiteral("[]"));
    toolButton(QStringLiteral("trash"), QStringLiteral("X"));
    toolButton(QStringLiteral("clean2"), QStringLiteral("C"));
    toolButton(QStringLiteral("sync"), QStringLiteral("R"));
    ports();
    legend();
    cardButtons();
    sceneButtons();
    tableButtons();
    guide();
    titleButtons();

    QFile qrc(g_root + QStringLiteral("/hotbackupimages.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&qrc);
    out << "<RCC>\n    <qresource prefix=\"/Resource/Image\">\n";
    g_files.sort();
    for (const QString &entry : qAsConst(g_files)) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        out << "        <file alias=\"" << parts.at(0) << "\">" << parts.at(1) << "</file>\n";
    }
    out << "    </qresource>\n</RCC>\n";
    return 0;
}
