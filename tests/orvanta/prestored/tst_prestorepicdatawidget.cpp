/*
 * Builds small screen records in memory and checks what the picture preview makes of them: where
 * its window lies, how it is filled and when its help label shows. A typical test fills a Screen
 * with a device and cabinets, hands the record to the widget, sets the effect, calls
 * showPrestorePreviewWidget and then reads the resulting geometry or grabbed pixels. Positions
 * come out relative to the sending device, so the device's point in the record matters as much as
 * the cabinets' rectangles. The last two tests cover the previewer window and the lists of ports,
 * devices and serial ports derived from the same kind of record.
 */
#include "prestored/prestorepicdatawidget.h"
#include "prestored/prestorepicturemodels.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"

#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A screen record with its cabinets and devices, released with it.
struct Screen
{
    // Refers to the devices and cabinets below by plain pointers, so it is usable only while this
    // struct lives.
    ScreenDataInEditZone data;
    // Held through unique_ptr so that a device keeps its address when the vector grows: the record
    // uses that address as its key, and cabinets point to it.
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;

    // Registers a new device at its position in the edit zone. The returned pointer stays owned
    // here and is meant to be passed on to cabinet().
    DeviceBaseInfo *device(const QString &com, qint8 index, QPoint at)
    {
        devices.emplace_back(new DeviceBaseInfo(0x6101, com, index, true, 8));
        data.devicePoints.insert(devices.back().get(), at);
        return devices.back().get();
    }
    // Appends a cabinet to the record in call order, which the tests of rectangle order and port
    // order depend on. A null device gives a cabinet that belongs to no registered position.
    void cabinet(const DeviceBaseInfo *device, int port, int x, int y, uint w, uint h)
    {
        cabinets.emplace_back(new CabinetInfo);
        CabinetInfo *c = cabinets.back().get();
        c->setDeviceinfo(device);
        c->setUnPortID(qint8(port));
        c->setPositionX(x);
        c->setPositionY(y);
        c->setWidth(w);
        c->setHeight(h);
        data.cabinets.append(c);
    }
};

} // namespace

class tst_PrestorePicDataWidget : public QObject
{
    Q_OBJECT
private slots:
    void defaultSquare();
    void area_data();
    void area();
    void helpLabelAndKeys();
    void extendedScreen();
    void centre_data();
    void centre();
    void paintsPerCabinetAndFullScreen();
    void refusesUndecodableAndEmptyFiles();
    void previewerPlacement();
    void models();
};

void tst_PrestorePicDataWidget::defaultSquare()
{
    PrestorePicDataWidget widget;
    QCOMPARE(widget.area(), QRect(0, 0, 128, 128));
    QVERIFY(widget.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(widget.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(widget.helpLabel()->objectName(), QStringLiteral("PrestoreDataWidgetLabel"));
    // One cabinet but no device position: there is no origin to measure from, so even after
    // showing, the area stays at the default 128 × 128 instead of becoming 100 × 100.
    Screen noDevices;
    noDevices.cabinet(nullptr, 0, 10, 10, 100, 100);
    widget.setScreenDataInfo(&noDevices.data);
    widget.showPrestorePreviewWidget(false, false);
    QCOMPARE(widget.area(), QRect(0, 0, 128, 128));
    QCOMPARE(widget.size(), QSize(128, 128));
}

void tst_PrestorePicDataWidget::area_data()
{
    QTest::addColumn<QPoint>("device");
    QTest::addColumn<int>("effect");
    QTest::addColumn<QRect>("area");
    QTest::newRow("device at origin") << QPoint(0, 0) << 0 << QRect(0, 0, 200, 64);
    // Both cabinets together span x from 0 to 200. Measured from a device at x = 50, the window
    // starts at 0 - 50 = -50 and keeps its size of 200 × 64.
    QTest::newRow("device at (50, 0)") << QPoint(50, 0) << 0 << QRect(-50, 0, 200, 64);
    QTest::newRow("per cabinet, device at (0, 20)") << QPoint(0, 20) << 1 << QRect(0, -20, 200, 64);
}

void tst_PrestorePicDataWidget::area()
{
    QFETCH(QPoint, device);
    QFETCH(int, effect);
    QFETCH(QRect, area);
    Screen s;
    DeviceBaseInfo *d = s.device("COM1", 0, device);
    // The right-hand cabinet is added first, so the joint rectangle can't simply start at the
    // first cabinet in the list.
    s.cabinet(d, 0, 100, 0, 100, 64);
    s.cabinet(d, 0, 0, 0, 100, 64);
    PrestorePicDataWidget widget;
    widget.setScreenDataInfo(&s.data);
    widget.setEffectSetting(enumPrestoreEffectSet(effect));
    widget.showPrestorePreviewWidget(false, false);
    QCOMPARE(widget.area(), area);
    QCOMPARE(widget.pos(), area.topLeft());
    QCOMPARE(widget.size(), area.size());
    // The rectangles follow the record's order and are relative to the window's own corner: their
    // y is 0 although the window itself lies at y = -20.
    if (effect == 1)
        QCOMPARE(widget.cabinetRects(), (QList<QRect>{QRect(100, 0, 100, 64), QRect(0, 0, 100, 64)}));
}

void tst_PrestorePicDataWidget::helpLabelAndKeys()
{
    Screen s;
    DeviceBaseInfo *d = s.device("COM1", 0, QPoint());
    // One pixel too narrow for the help label: 319 fails even at a height of 100, while further
    // down a width of 320 is enough at a height of 55.
    s.cabinet(d, 0, 0, 0, 319, 100);
    PrestorePicDataWidget widget;
    widget.setScreenDataInfo(&s.data);
    widget.showPrestorePreviewWidget(true, false);
    QVERIFY(!widget.labelFits());
    QVERIFY(!widget.helpLabel()->isVisible());
    QTest::keyClick(&widget, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(widget.getIsVisibleLabelText(), false);

    // Changes the cabinet through the record the widget already has. Showing again is enough to
    // take the new size, without another setScreenDataInfo.
    s.data.cabinets.first()->setWidth(320);
    s.data.cabinets.first()->setHeight(55);
    widget.showPrestorePreviewWidget(true, false);
    QVERIFY(widget.labelFits());
    QVERIFY(widget.helpLabel()->isVisible());
    // Sets the flag explicitly, so that the key press below has something to switch off.
    widget.setIsVisibleLabelText(true);
    QTest::keyClick(&widget, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(widget.getIsVisibleLabelText(), false);
    QVERIFY(!widget.helpLabel()->isVisible());
    QTest::keyClick(&widget, Qt::Key_F1); // without Shift: nothing
    QCOMPARE(widget.getIsVisibleLabelText(), false);

    QSignalSpy asked(&widget, &PrestorePicDataWidget::signal_isHideDataWidget);
    // Shift+H doesn't hide anything by itself here; it asks the owner through the signal, with
    // both arguments false.
    QTest::keyClick(&widget, Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().at(0).toBool(), false);
    QCOMPARE(asked.first().at(1).toBool(), false);
    // The modifiers must be Shift alone: with Ctrl held as well no second signal is sent.
    QTest::keyClick(&widget, Qt::Key_H, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(asked.size(), 1);
}

void tst_PrestorePicDataWidget::extendedScreen()
{
    Screen s;
    DeviceBaseInfo *d = s.device("COM1", 0, QPoint(7, 9));
    s.cabinet(d, 0, 40, 60, 64, 64);
    PrestorePicDataWidget widget;
    widget.setScreenDataInfo(&s.data);
    // On the extended screen the window goes to the top left just right of the primary screen's
    // available width, and the cabinet and device positions play no part in it.
    widget.showPrestorePreviewWidget(false, true);
    QCOMPARE(widget.pos(), QPoint(QGuiApplication::primaryScreen()->availableGeometry().width(), 0));
    QVERIFY(widget.getIsWidgetExtendShow());
    // Back on the primary screen the offset from the device counts again: 40 - 7 = 33 and 60 - 9 =
    // 51.
    widget.showPrestorePreviewWidget(false, false);
    QCOMPARE(widget.pos(), QPoint(33, 51));
}

void tst_PrestorePicDataWidget::centre_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<QRectF>("source");
    // Halves are whole pixels, rounded down: the image is 3 pixels larger each way, so the part
    // shown starts at 3 / 2 = 1.
    QTest::newRow("image 3 wider and higher") << QSize(10, 10) << QSize(13, 13) << QRectF(0, 0, 10, 10)
                                              << QRectF(1, 1, 10, 10);
    QTest::newRow("wider, lower") << QSize(10, 10) << QSize(14, 4) << QRectF(0, 3, 10, 4) << QRectF(2, 0, 10, 4);
    // Each axis is handled separately. Across, the image is smaller and moves in the box by (10 -
    // 5) / 2 = 2; down, it is larger and is cropped by (12 - 10) / 2 = 1.
    QTest::newRow("narrower, higher") << QSize(10, 10) << QSize(5, 12) << QRectF(2, 0, 5, 10) << QRectF(0, 1, 5, 10);
    QTest::newRow("smaller") << QSize(10, 10) << QSize(4, 4) << QRectF(3, 3, 4, 4) << QRectF(0, 0, 4, 4);
}

void tst_PrestorePicDataWidget::centre()
{
    QFETCH(QSize, box);
    QFETCH(QSize, image);
    QFETCH(QRectF, target);
    QFETCH(QRectF, source);
    QRectF t;
    QRectF s;
    PrestorePicDataWidget::centreRects(box.width(), box.height(), image.width(), image.height(), &t, &s);
    QCOMPARE(t, target);
    QCOMPARE(s, source);
}

void tst_PrestorePicDataWidget::paintsPerCabinetAndFullScreen()
{
    QTemporaryDir dir;
    // Two pixels: red then blue.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    const QString path = dir.filePath("pic.png");
    QVERIFY(picture.save(path));

    Screen s;
    DeviceBaseInfo *d = s.device("COM1", 0, QPoint());
    // Cabinets 3 pixels wide under a picture 2 pixels wide: the tiling doesn't come out even at
    // the border, which makes a restart there visible.
    s.cabinet(d, 0, 0, 0, 3, 2);
    s.cabinet(d, 1, 3, 0, 3, 2);
    PrestorePicDataWidget widget;
    widget.setScreenDataInfo(&s.data);
    widget.setImagePath(path);
    QVERIFY(!widget.image().isNull());
    widget.setEffectSelect(PrestoreSelectTile);

    widget.setEffectSetting(PrestoreEffectPerCabinet);
    widget.showPrestorePreviewWidget(false, false);
    QImage shot = widget.grab().toImage();
    // The pattern restarts at the second cabinet's left edge.
    QCOMPARE(QColor(shot.pixel(2, 0)), QColor(255, 0, 0));
    // Counted from the second cabinet's edge, x = 3 is column 0 of the picture and red. A pattern
    // running on from the first cabinet would be blue here.
    QCOMPARE(QColor(shot.pixel(3, 0)), QColor(255, 0, 0));

    widget.setEffectSetting(PrestoreEffectFullScreen);
    widget.showPrestorePreviewWidget(false, false);
    shot = widget.grab().toImage();
    // Across the full screen the tiles run on over the border: 3 mod 2 = 1 is the picture's blue
    // column.
    QCOMPARE(QColor(shot.pixel(3, 0)), QColor(0, 0, 255));
    // Numbers that name no choice never reach the widget: the settings
    // frame refuses them where it reads the record.
}

void tst_PrestorePicDataWidget::refusesUndecodableAndEmptyFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fake.png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    // Closing writes the buffered bytes out, so that the widget reads the junk and not an empty
    // file.
    file.close();
    PrestorePicDataWidget widget;
    widget.setImagePath(path);
    QVERIFY(widget.image().isNull());
    widget.setImagePath(dir.filePath("missing.png"));
    QVERIFY(widget.image().isNull());
}

void tst_PrestorePicDataWidget::previewerPlacement()
{
    Screen s;
    DeviceBaseInfo *d = s.device("COM1", 0, QPoint(50, 0));
    s.cabinet(d, 0, 0, 0, 100, 64);
    s.cabinet(d, 0, 100, 0, 100, 64);
    // Built without any positions or cabinets, the previewer starts at the same default square as
    // the data widget.
    ScreenPreviewerWidget previewer({}, {}, false);
    QCOMPARE(previewer.area(), QRect(0, 0, 128, 128));
    // Positions and cabinets are both needed before the area can be worked out. Unlike the data
    // widget, the previewer is moved and sized here without being shown first.
    previewer.setDevPosInEditZone(s.data.devicePoints);
    previewer.setListCabinetInfo(s.data.cabinets);
    QCOMPARE(previewer.area(), QRect(-50, 0, 200, 64));
    QCOMPARE(previewer.size(), QSize(200, 64));
    QCOMPARE(previewer.pos(), QPoint(-50, 0));
    previewer.setExtendScreen(true);
    QCOMPARE(previewer.pos().y(), 0);
    QCOMPARE(previewer.pos().x(), QGuiApplication::primaryScreen()->availableGeometry().width());
}

void tst_PrestorePicDataWidget::models()
{
    Screen a;
    a.data.uuid = QUuid::createUuid();
    DeviceBaseInfo *d0 = a.device("COM1", 0, QPoint());
    // Port 3 comes first and twice: the model must merge the repeat and keep the order of first
    // appearance rather than sort by port number.
    a.cabinet(d0, 3, 0, 0, 64, 64);
    a.cabinet(d0, 0, 64, 0, 128, 64);
    a.cabinet(d0, 3, 0, 64, 64, 64);
    DeviceBaseInfo *d1 = a.device("COM1", 1, QPoint(200, 0));
    a.cabinet(d1, 0, 200, 0, 64, 64);
    Screen b;
    b.data.uuid = QUuid::createUuid();
    // The screen looked for stands second, so returning the first one would not pass.
    const QList<ScreenDataInEditZone *> screens{&b.data, &a.data};

    QCOMPARE(PrestorePictureModels::currentScreen(screens, a.data.uuid), &a.data);
    QCOMPARE(PrestorePictureModels::currentScreen(screens, QUuid::createUuid()), nullptr);
    QCOMPARE(PrestorePictureModels::currentScreen(screens, QUuid()), nullptr);

    PrestorePictureModels models;
    const QList<PortInfo *> ports = models.getPrestorePicModel(&a.data);
    QStringList seen;
    for (const PortInfo *p : ports)
        seen << QStringLiteral("%1.%2").arg(p->getDeviceID()).arg(p->getPortIndex());
    seen.sort(); // devices come in the map's order
    // Four cabinets give three entries, since the two on port 3 of device 0 count once. Port 0
    // appears once for each device.
    QCOMPARE(seen, (QStringList{"0.0", "0.3", "1.0"}));
    // Within one device, ports come in the order of their first cabinets.
    QList<int> ofDevice0;
    for (const PortInfo *p : ports)
        if (p->getDeviceID() == 0)
            ofDevice0 << p->getPortIndex();
    QCOMPARE(ofDevice0, (QList<int>{3, 0}));
    QCOMPARE(PrestorePictureModels::getPrestorePicDeviceModel(&a.data).size(), 2);
    QCOMPARE(PrestorePictureModels::getPrestoreCommPortModel(&a.data), (QList<QString>{"COM1"}));
    // 128 × 64 = 8192 is the area of the largest cabinet, whereas the four cabinets together cover
    // 20480.
    QCOMPARE(PrestorePictureModels::getScreenMaxScanCardArea(&a.data), 8192);

    // A null record or one without cabinets yields empty lists and an area of 0, so callers may
    // ask before a screen exists.
    QVERIFY(models.getPrestorePicModel(nullptr).isEmpty());
    QVERIFY(PrestorePictureModels::getPrestorePicDeviceModel(&b.data).isEmpty());
    QVERIFY(PrestorePictureModels::getPrestoreCommPortModel(nullptr).isEmpty());
    QCOMPARE(PrestorePictureModels::getScreenMaxScanCardArea(nullptr), 0);
}

QTEST_MAIN(tst_PrestorePicDataWidget)
#include "tst_prestorepicdatawidget.moc"
