// The screen layout painter: labels, the label threshold, chain marks and
// lines, arrow heads, the pixel extent and the legend, probed on pictures.
#include "exportfixture.h"

#include "drawscreeninfo.h"
#include "picturemarks.h"
#include "testfont.h"

#include <QPainter>
#include <QtTest>

class tst_DrawScreenInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void labelLines_data();
    void labelLines();
    void labelThreshold_data();
    void labelThreshold();
    void labelsKeepOutOfTheMarks_data();
    void labelsKeepOutOfTheMarks();
    void chainMarks();
    void samePositionGivesOneCentre();
    void noLineOrArrowFrom_data();
    void noLineOrArrowFrom();
    void pixelExtent();
    void legendWrapsAndStops();

private:
    CabientPaintInfo *record(DeviceBaseInfo *device, int x, int y, quint32 w, quint32 h, quint8 port,
                             quint16 connect, const QColor &color = Qt::white);
    static QImage white(int w, int h);
    static bool isBlue(const QColor &c) { return c.blue() > 150 && c.red() < 120 && c.green() < 120; }

    QTemporaryDir m_caps;
    QList<CabientPaintInfo *> m_records;
};

void tst_DrawScreenInfo::initTestCase()
{
    TESTFONT_INSTALL();
    QVERIFY(loadExportCapabilities(m_caps.path()));
}

void tst_DrawScreenInfo::cleanup()
{
    qDeleteAll(m_records);
    m_records.clear();
}

CabientPaintInfo *tst_DrawScreenInfo::record(DeviceBaseInfo *device, int x, int y, quint32 w, quint32 h,
                                             quint8 port, quint16 connect, const QColor &color)
{
    auto *r = new CabientPaintInfo;
    r->x = x;
    r->y = y;
    r->width = w;
    r->height = h;
    r->device = device ? new DeviceBaseInfo(*device) : nullptr;
    r->port = port;
    r->connect = connect;
    r->color = color;
    m_records << r;
    return r;
}

QImage tst_DrawScreenInfo::white(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

void tst_DrawScreenInfo::labelLines_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("connect");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("unwired") << 255 << 255 << 65535 << 0.0
                             << QStringList{"C-0", "P-0", "RV-65536", QStringLiteral("A-0°"), "WH-128x64"};
    QTest::newRow("wired and turned") << 2 << 1 << 4 << 90.7
                                      << QStringList{"C-3", "P-2", "RV-5", QStringLiteral("A-90°"), "WH-128x64"};
}

void tst_DrawScreenInfo::labelLines()
{
    QFETCH(int, device);
    QFETCH(int, port);
    QFETCH(int, connect);
    QFETCH(double, angle);
    QFETCH(QStringList, lines);
    DeviceBaseInfo card(PlainModel, QStringLiteral("COM1"), qint8(device), true, 4);
    CabientPaintInfo *r = record(&card, 40, 40, 128, 64, quint8(port), quint16(connect));
    r->angle = angle;
    QCOMPARE(DrawScreenInfo::labelLines(*r), lines);
    // A copy owns a device record of its own.
    const CabientPaintInfo copy(*r);
    QVERIFY(copy.device && copy.device != r->device);
    QCOMPARE(DrawScreenInfo::labelLines(copy), lines);
}

void tst_DrawScreenInfo::labelThreshold_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("labelled");
    QTest::newRow("104 at full size") << 1 << 104 << true;
    QTest::newRow("103 at full size") << 1 << 103 << false;
    QTest::newRow("52 at scale 2") << 2 << 52 << true;
    QTest::newRow("51 at scale 2") << 2 << 51 << false;
}

void tst_DrawScreenInfo::labelThreshold()
{
    QFETCH(int, scale);
    QFETCH(int, size);
    QFETCH(bool, labelled);
    DeviceBaseInfo card(PlainModel, QStringLiteral("COM1"), 0, true, 4);
    // Dark pixels in the top-left corner, clear of the chain mark at the
    // centre, are label text.
    CabinetPaintMap map;
    map[&card][0] << record(&card, 100, 100, quint32(size), quint32(size), 0, 65535);
    DrawScreenInfo painterInfo;
    painterInfo.setMapCabientPaintInfo(map);
    QImage image = white(400, 400);
    QPainter painter(&image);
    painterInfo.drawScreenInfo(&painter, true, scale);
    painter.end();
    QCOMPARE(painterInfo.scale(), scale);
    QCOMPARE(DrawScreenInfo::labelPixelSize(scale), 14 / scale); // 7 pixels at scale 2
    int dark = 0;
    for (int y = 102; y < 100 + 30 / scale; ++y) {
        for (int x = 102; x < 100 + size / 2 - 8; ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
        }
    }
    QCOMPARE(dark > 0, labelled);
}

void tst_DrawScreenInfo::labelsKeepOutOfTheMarks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("front");
    QTest::addColumn<double>("angle");
    // The smallest cabinets that are labelled, where the rows are tightest.
    QTest::newRow("104 at full size") << 104 << 1 << true << 0.0;
    QTest::newRow("104 at full size, back view") << 104 << 1 << false << 0.0;
    QTest::newRow("52 at scale 2") << 52 << 2 << true << 0.0;
    // The wizard's default cabinet, where the last lines met the mark.
    QTest::newRow("128 at full size") << 128 << 1 << true << 0.0;
    QTest::newRow("128 turned upside down") << 128 << 1 << true << 180.0;
    QTest::newRow("320 at full size") << 320 << 1 << true << 0.0;
}

// One cabinet first on its chain, drawn as the export draws it, its card's
// colour under the label: the five label lines lie inside it, none on the
// chain mark.
void tst_DrawScreenInfo::labelsKeepOutOfTheMarks()
{
    QFETCH(int, size);
    QFETCH(int, scale);
    QFETCH(bool, front);
    QFETCH(double, angle);
    DeviceBaseInfo card(PlainModel, QStringLiteral("COM1"), 0, true, 4);
    CabinetPaintMap map;
    CabientPaintInfo *r = record(&card, 400, 400, quint32(size), quint32(size), 0, 0, QColor(246, 191, 188));
    r->angle = angle;
    map[&card][0] << r;
    DrawScreenInfo painterInfo;
    painterInfo.setMapCabientPaintInfo(map);
    QImage image = white(1000, 1000);
    QPainter painter(&image);
    // The picture's own font, as the export sets it: the port number's.
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    painterInfo.drawScreenInfo(&painter, front, scale);
    painter.end();
    // Turned about its top-left corner: half a turn puts it above and left.
    const QRect drawn = angle == 180.0 ? QRect(400 - size, 400 - size, size, size) : QRect(400, 400, size, size);
    const QStringList problems = PictureMarks::labelProblems(image, drawn, 20);
    for (const QString &problem : problems)
        qWarning("%s", qPrintable(problem));
    QVERIFY(problems.isEmpty());
}

void tst_DrawScreenInfo::chainMarks()
{
    DeviceBaseInfo card(PlainModel, QStringLiteral("COM1"), 0, true, 4);
    CabinetPaintMap map;
    map[&card][0] << record(&card, 100, 100, 100, 100, 0, 0) << record(&card, 200, 100, 100, 100, 0, 1)
                  << record(&card, 300, 100, 100, 100, 0, 3);
    map[&card][1] << record(&card, 100, 300, 100, 100, 1, 0) << record(&card, 200, 300, 100, 100, 1, 1);
    DrawScreenInfo painterInfo;
    painterInfo.setMapCabientPaintInfo(map);
    QImage image = white(500, 500);
    QPainter painter(&image);
    painterInfo.drawScreenInfo(&painter, true, 1);
    painter.end();
    // Positions 0, 1 and 3 of port 0: green, white, white (3 is not the
    // number of centres minus one). Probed beside the centre, off the line
    // and the port number.
    QCOMPARE(image.pixelColor(150 - 8, 150 + 2), QColor(0, 255, 0));
    QCOMPARE(image.pixelColor(250, 150 + 3), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(350, 150 + 3), QColor(255, 255, 255));
    // Port 1's last cabinet (position 1 of two) is red.
    QCOMPARE(image.pixelColor(250, 350 + 7), QColor(255, 0, 0));
    // The line between the first two centres is blue.
    QVERIFY(isBlue(image.pixelColor(190, 150)));
    // The centres of the port drawn last, in chain order.
    QCOMPARE(painterInfo.centres().size(), 2);
    QCOMPARE(painterInfo.centres().first(), QPointF(150, 350));
}

void tst_DrawScreenInfo::samePositionGivesOneCentre()
{
    DeviceBaseInfo card(PlainModel, QStringLiteral("COM1"), 0, true, 4);
    CabinetPaintMap map;
    map[&card][0] << record(&card, 100, 100, 100, 100, 0, 2, Qt::gray)
                  << record(&card, 300, 100, 100, 100, 0, 2, Qt::gray);
    DrawScreenInfo painterInfo;
    painterInfo.setMapCabientPaintInfo(map);
    QImage image = white(500, 300);
    QPainter painter(&image);
    painterInfo.drawScreenInfo(&painter, true, 1);
    painter.end();
    QCOMPARE(painterInfo.centres().size(), 1);
    QCOMPARE(painterInfo.centres().first(), QPointF(350, 150));
    // One mark only (white: position 2 is neither first nor last), at the
    // later cabinet; none at the first.
    QCOMPARE(image.pixelColor(350, 153), QColor(Qt::white));
    QVERIFY(image.pixelColor(150, 153) != QColor(Qt::white));
}

void tst_DrawScreenInfo::noLineOrArrowFrom_data()
{
    QTest::addColumn<int>("firstX");
    QTest::addColumn<int>("secondX");
    QTest::newRow("centre left of the picture") << -300 << 300;
    QTest::newRow("centre at x 0") << -50 << 300;
    QTest::newRow("two centres at one point") << 300 << 300;
}

void tst_DrawScreenInfo::noLineOrArrowFrom()
{
    QFETCH(int, firstX);
    QFETCH(int, secondX);
    DeviceBaseInfo card(PlainModel, QStringLiteral("COM1"), 0, true, 4);
    CabinetPaintMap map;
    map[&card][0] << record(&card, firstX, 100, 100, 100, 0, 0, Qt::white)
                  << record(&card, secondX, 100, 100, 100, 0, 1, Qt::white);
    DrawScreenInfo painterInfo;
    painterInfo.setMapCabientPaintInfo(map);
    QImage image = white(600, 300);
    QPainter painter(&image);
    painterInfo.drawScreenInfo(&painter, true, 1);
    painter.end();
    // Away from the marks (radius 10 around the centres), nothing is blue.
    const QPointF second(secondX + 50, 150);
    const QPointF first(firstX + 50, 150);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF p(x, y);
            if (QLineF(p, second).length() <= 12 || QLineF(p, first).length() <= 12)
                continue;
            if (isBlue(image.pixelColor(x, y)))
                QFAIL(qPrintable(QStringLiteral("blue at %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_DrawScreenInfo::pixelExtent()
{
    DrawScreenInfo painterInfo;
    quint32 w = 1;
    quint32 h = 1;
    quint32 count = 1;
    quint32 area = 1;
    painterInfo.computPixelPoints(w, h, count, area);
    QCOMPARE(QList<quint32>({w, h, count, area}), QList<quint32>({0, 0, 0, 0}));

    DeviceBaseInfo card(PlainModel, QStringLiteral("COM1"), 0, true, 4);
    CabinetPaintMap map;
    map[&card][0] << record(&card, 40, 40, 128, 128, 0, 0) << record(&card, 168, 40, 128, 64, 0, 1);
    map[&card][1] << record(&card, 40, 168, 100, 100, 1, 0);
    painterInfo.setMapCabientPaintInfo(map);
    painterInfo.computPixelPoints(w, h, count, area);
    QCOMPARE(w, quint32(296 - 40));
    QCOMPARE(h, quint32(268 - 40));
    QCOMPARE(count, w * h);
    QCOMPARE(area, quint32(128 * 128 + 128 * 64 + 100 * 100));
}

void tst_DrawScreenInfo::legendWrapsAndStops()
{
    // Six cards on a picture 1100 wide: five entries fit in a row (the
    // sixth would end less than 200 pixels before the edge) and the sixth
    // starts the next row, 40 pixels lower. A card with port count 255 ends
    // the legend.
    QList<DeviceBaseInfo *> cards;
    for (int i = 0; i < 7; ++i)
        cards << new DeviceBaseInfo(PlainModel, QStringLiteral("COM1"), qint8(i), true, 4);
    CabinetPaintMap map;
    const QList<QColor> palette = ExportImage::getColorList();
    for (int i = 0; i < cards.size(); ++i)
        map[cards.at(i)][0] << record(cards.at(i), 40, 40, 64, 64, 0, 0, palette.at(i));
    // The card last in key order gets port count 255.
    DeviceBaseInfo *last = map.lastKey();
    last->setPortCount(255);
    map.remove(last);
    QList<DeviceBaseInfo *> ordered = map.keys();
    map[last][0] << record(last, 40, 40, 64, 64, 0, 0, Qt::black);

    DrawScreenInfo painterInfo;
    painterInfo.setMapCabientPaintInfo(map);
    QImage image = white(1100, 1000);
    QPainter painter(&image);
    painterInfo.paintScreenNote(&painter, image, map); // 7 cards: 2 rows, lift 35
    painter.end();
    const int top = 1000 - 460 - 35;
    for (int k = 0; k < 6; ++k) {
        const int x = 40 + 200 * (k % 5) + 15;
        const int y = top + (k / 5) * 40 + 15;
        const QColor expected = map.value(ordered.at(k)).value(0).first()->color;
        QCOMPARE(image.pixelColor(x, y), expected);
    }
    // No seventh entry.
    QCOMPARE(image.pixelColor(240 + 15, top + 40 + 15), QColor(Qt::white));
    qDeleteAll(cards);
}

QTEST_MAIN(tst_DrawScreenInfo)
#include "tst_drawscreeninfo.moc"
