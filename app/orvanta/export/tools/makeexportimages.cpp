// Draws the pictures of the image export and of the source mapping dialog:
// the default logo and the four tool buttons in their four states.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {
QImage logo()
{
    QImage image(560, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 110, 200));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(10 + col * 28, 10 + row * 28, 24, 24), 4, 4);
    }
    p.setPen(QColor(40, 40, 48));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(60);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(110, 0, 450, 100), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orvanta"));
    return image;
}

using Glyph = std::function<void(QPainter &, const QColor &)>;

QImage button(const QColor &background, const QColor &ink, const Glyph &glyph)
{
    QImage image(34, 34, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(1, 1, 32, 32), 5, 5);
    glyph(p, ink);
    return image;
}

void magnifier(QPainter &p, const QColor &ink, bool plus)
{
    p.setPen(QPen(ink, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(15, 15), 8, 8);
    p.drawLine(QPointF(21, 21), QPointF(28, 28));
    p.drawLine(QPointF(11, 15), QPointF(19, 15));
    if (plus)
        p.drawLine(QPointF(15, 11), QPointF(15, 19));
}

void oneToOne(QPainter &p, const QColor &ink)
{
    p.setPen(ink);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, 34, 34), Qt::AlignCenter, QStringLiteral("1:1"));
}

void fit(QPainter &p, const QColor &ink)
{
    p.setPen(QPen(ink, 2.5));
    p.setBrush(Qt::NoBrush);
    const QPointF corners[4][3] = {{{7, 13}, {7, 7}, {13, 7}},
                                   {{21, 7}, {27, 7}, {27, 13}},
                                   {{27, 21}, {27, 27}, {21, 27}},
                                   {{13, 27}, {7, 27}, {7, 21}}};
    for (const auto &corner : corners)
        p.drawPolyline(corner, 3);
}

bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: makeexportimages <app/orvanta folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = save(logo(), root + QStringLiteral("/export/images/logo.png"));

    struct State
    {
        const char *suffix;
        QColor background;
        QColor ink;
    };
    struct Button
    {
        const char *name;
        Glyph glyph;
        const char *disabledSuffix;
    };
    const Button buttons[] = {
        {"toolbar/zoomIn", [](QPainter &p, const QColor &c) { magnifier(p, c, true); }, "disabled"},
        {"toolbar/zoomOut", [](QPainter &p, const QColor &c) { magnifier(p, c, false); }, "disabled"},
        {"graphicsBackup/1-1", oneToOne, "disable"},
        {"toolbar/btn_auto", fit, "disable"},
    };
    for (const Button &b : buttons) {
        const State states[] = {{"normal", QColor(69, 69, 69), QColor(210, 210, 210)},
                                {"hover", QColor(90, 90, 90), QColor(255, 255, 255)},
                                {"pressed", QColor(76, 184, 254), QColor(255, 255, 255)},
                                {b.disabledSuffix, QColor(69, 69, 69), QColor(110, 110, 110)}};
        for (const State &s : states) {
            const QString path = root + QStringLiteral("/sourcemap/images/%1_%2.png")
                                            .arg(QLatin1String(b.name), QLatin1String(s.suffix));
            ok = save(button(s.background, s.ink, b.glyph), path) && ok;
        }
    }
    return ok ? 0 : 1;
}
