// Full-screen colour previewer and its settings.
#include "multibatchscreenpreviewer.h"
#include "viewfixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget;

namespace {
// Renders the widget off screen and reads one pixel, so the tests check what paintEvent drew and
// not just stored state. The point is in widget coordinates, which match image pixels at a device
// pixel ratio of 1.
QColor pixel(QWidget *widget, QPoint at)
{
    return widget->grab().toImage().pixelColor(at);
}
} // namespace

class TestMultiBatchPreviewer : public QObject
{
    Q_OBJECT

private slots:
    // The settings live in one process-wide object. Deleting it after each test function, and
    // after each data row, keeps a colour, brightness or auto-switch flag from leaking into the
    // next test.
    void cleanup() { Batchscreenpreview::deleteScreenpreview(); }

    void emptyListAndExtendScreen()
    {
        MultiBatchScreenPreviewerWidget plain({}, {}, false);
        QCOMPARE(plain.size(), QSize(128, 128));
        QCOMPARE(plain.pos(), QPoint(0, 0));
        MultiBatchScreenPreviewerWidget extended({}, {}, true);
        // With nothing to place, the extended window moves right by exactly the primary screen's
        // available width, which is where a second monitor would begin.
        QCOMPARE(extended.pos(), QPoint(QGuiApplication::primaryScreen()->availableGeometry().width(), 0));
    }

    void placementFromCabinets()
    {
        EditedScreens screens;
        DeviceBaseInfo *device = screens.addDevice(1, QStringLiteral("COM1"), 0, 4);
        ScreenDataInEditZone *screen = screens.addScreen(QStringLiteral("A"));
        CabinetInfo *a = screens.addCabinet(screen, device, 0, 0, 0, 0, 100, 80);
        CabinetInfo *b = screens.addCabinet(screen, device, 0, 1, 0, 0, 120, 90);
        CabinetInfo *c = screens.addCabinet(screen, device, 0, 2, 0, 0, 50, 40);
        // The edges come from different cabinets: a is leftmost, c topmost, and b sets both right
        // and bottom. The fraction in 300.7 shows that results are cut, not rounded: 200.7 gives
        // 200 and 319.3 gives 319.
        EditedScreens::setExactPosition(a, 300.7, 200);
        EditedScreens::setExactPosition(b, 500, 260);
        EditedScreens::setExactPosition(c, 500, 100); // same greatest x as b: b's width counts
        QMap<DeviceBaseInfo *, QPoint> origins{{device, QPoint(100, 50)}};
        MultiBatchScreenPreviewerWidget previewer({a, b, c}, origins, false);
        // The offset comes from the entry for the first cabinet's device.
        QCOMPARE(previewer.devOffset(), QPoint(100, 50));
        // left 300.7 - 100 -> 200; top 100 - 50; width 120 + 199.3; height 90 + 160.
        QCOMPARE(previewer.adjustRect(), QRect(200, 50, 319, 250));
        QCOMPARE(previewer.size(), QSize(319, 250));
        QCOMPARE(previewer.pos(), QPoint(200, 50));

        // A map without the first cabinet's device keeps the previous offset.
        DeviceBaseInfo other(2, QStringLiteral("COM9"), 3, true, 4);
        previewer.setDevPosInEditZone({{&other, QPoint(7, 7)}});
        QCOMPARE(previewer.devOffset(), QPoint(100, 50));
        // Extending adds the screen width to the x already placed and leaves y at 50.
        previewer.setExtendScreen(true);
        QCOMPARE(previewer.pos(), QPoint(200 + QGuiApplication::primaryScreen()->availableGeometry().width(), 50));
    }

    // The window keeps its previewers while the screens it was opened with
    // are changed or freed (a device list change at the main window).
    void keepsItsOwnCabinets()
    {
        // Created on the heap so that the test can free the cabinets and the device while the
        // previewer is still alive.
        auto *screens = new EditedScreens;
        DeviceBaseInfo *device = screens->addDevice(1, QStringLiteral("COM1"), 0, 4);
        ScreenDataInEditZone *screen = screens->addScreen(QStringLiteral("A"));
        CabinetInfo *a = screens->addCabinet(screen, device, 0, 0, 0, 0, 100, 80);
        EditedScreens::setExactPosition(a, 300, 200);
        MultiBatchScreenPreviewerWidget previewer(screen->cabinets, {{device, QPoint(100, 50)}}, false);
        const QRect placed(200, 150, 100, 80);
        QCOMPARE(previewer.adjustRect(), placed);

        // Were the caller's cabinet still read, the recalculation would give (800, 650) instead of
        // (200, 150). Renaming the port must not lose the device's offset either.
        EditedScreens::setExactPosition(a, 900, 700);
        device->setCommPortName(QStringLiteral("COM7"));
        previewer.calcAdjustWidgetPositionAndSize();
        QCOMPARE(previewer.adjustRect(), placed);
        QCOMPARE(previewer.devOffset(), QPoint(100, 50));

        // From here the pointers given to the constructor dangle, so recalculating has to work
        // from the previewer's own copies alone.
        delete screens;
        previewer.reAdjustWidgetPosAndSize();
        QCOMPARE(previewer.adjustRect(), placed);
    }

    // The hint needs a width of at least 320 and a height of at least 55. Each hidden row misses
    // just one of the two limits by a single pixel.
    void hintLabel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("shown");
        QTest::newRow("319 x 600") << 319 << 600 << false;
        QTest::newRow("320 x 55") << 320 << 55 << true;
        QTest::newRow("320 x 54") << 320 << 54 << false;
    }

    void hintLabel()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, shown);
        // A lone cabinet at the origin makes the preview as large as the cabinet, so each row's
        // size is also the window's size.
        CabinetInfo cabinet{uint(width), uint(height)};
        MultiBatchScreenPreviewerWidget previewer({&cabinet}, {}, false);
        // isVisible() is true only when the parent is shown too, so without this call the label
        // would count as hidden in every row.
        previewer.show();
        previewer.setVisibleLabel(true);
        QCOMPARE(previewer.tipLabel()->isVisible(), shown);
        previewer.setVisibleLabel(false);
        QVERIFY(!previewer.tipLabel()->isVisible());
        // A size below the limit, passed in here, keeps the label hidden from now on, even in the
        // row whose window is large enough.
        previewer.isMustVisibleLalel(300, 600);
        previewer.setVisibleLabel(true);
        QVERIFY(!previewer.tipLabel()->isVisible());
    }

    void colours_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red 200") << int(Qt::red) << 200 << QColor(200, 0, 0);
        QTest::newRow("green 200") << int(Qt::green) << 200 << QColor(0, 200, 0);
        QTest::newRow("blue 200") << int(Qt::blue) << 200 << QColor(0, 0, 200);
        QTest::newRow("cyan 200") << int(Qt::cyan) << 200 << QColor(0, 200, 200);
        QTest::newRow("magenta 200") << int(Qt::magenta) << 200 << QColor(200, 0, 200);
        QTest::newRow("yellow 200") << int(Qt::yellow) << 200 << QColor(200, 200, 0);
        QTest::newRow("white 255") << int(Qt::white) << 255 << QColor(255, 255, 255);
        QTest::newRow("white 0") << int(Qt::white) << 0 << QColor(0, 0, 0);
        // A colour that is not in the sequence gives full red and ignores the brightness, which is
        // 0 here.
        QTest::newRow("outside the sequence") << int(Qt::black) << 0 << QColor(255, 0, 0);
    }

    void colours()
    {
        QFETCH(int, colour);
        QFETCH(int, brightness);
        QFETCH(QColor, expected);
        MultiBatchScreenPreviewerWidget previewer({}, {}, false);
        previewer.setBrightnessValue(brightness);
        QCOMPARE(previewer.getCurrBgColor(Qt::GlobalColor(colour)), expected);
    }

    void colourModePaintsAreas()
    {
        Batchscreenpreview::instance()->setRectAreaBgColor(Qt::green);
        Batchscreenpreview::instance()->setBrightnessValue(255);
        CabinetInfo cabinet(400, 300);
        MultiBatchScreenPreviewerWidget previewer({&cabinet}, {}, false);
        previewer.show();
        // Before any area is set, the window is plain grey 200.
        QCOMPARE(pixel(&previewer, QPoint(200, 200)), QColor(200, 200, 200));
        // Colour mode paints the listed areas in the settings' colour and everything else black.
        // Auto switching is off by default, so the timer stays idle.
        previewer.setSampleAreaRectBgColor({QRect(100, 100, 50, 50)});
        QVERIFY(!previewer.switchTimer()->isActive());
        QCOMPARE(pixel(&previewer, QPoint(120, 120)), QColor(0, 255, 0));
        QCOMPARE(pixel(&previewer, QPoint(300, 200)), QColor(0, 0, 0));
        // Selection mode replaces the colour picture: the areas turn grey 127 and the background
        // grey 76.
        previewer.setSelectSampleArea({QRect(10, 100, 40, 40)});
        QCOMPARE(pixel(&previewer, QPoint(30, 120)), QColor(127, 127, 127));
        QCOMPARE(pixel(&previewer, QPoint(300, 200)), QColor(76, 76, 76));
    }

    void cyclingWraps()
    {
        Batchscreenpreview *settings = Batchscreenpreview::instance();
        settings->setRectAreaBgColor(Qt::white);
        settings->setIsAutoSwitch(true);
        settings->setIsAutoSwitchSecond(3);
        MultiBatchScreenPreviewerWidget previewer({}, {}, false);
        // The empty list paints no area but still enters colour mode, and that starts the timer
        // with the 3 seconds converted to 3000 ms.
        previewer.setSampleAreaRectBgColor({});
        QVERIFY(previewer.switchTimer()->isActive());
        QCOMPARE(previewer.switchTimer()->interval(), 3000);
        QList<int> seen;
        // The slot is called directly to avoid waiting for the timer. Starting from white, seven
        // steps walk the whole sequence and the eighth shows the wrap from white back to red.
        for (int i = 0; i < 8; ++i) {
            previewer.slot_timeOut();
            seen << int(previewer.currentBgColor());
        }
        QCOMPARE(seen, (QList<int>{Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::yellow, Qt::magenta, Qt::white,
                                   Qt::red}));
        // A colour outside the sequence switches to red first.
        settings->setRectAreaBgColor(Qt::black);
        // Entering colour mode again takes the changed colour over from the settings.
        previewer.setSampleAreaRectBgColor({});
        previewer.slot_timeOut();
        QCOMPARE(previewer.currentBgColor(), Qt::red);
        previewer.setIsAutoChangeBgcolor(false, 3);
        QVERIFY(!previewer.switchTimer()->isActive());
    }

    void settingsDefaultsAndFreshInstance()
    {
        Batchscreenpreview *settings = Batchscreenpreview::instance();
        QCOMPARE(settings->rectAreaBgColor(), Qt::red);
        QCOMPARE(settings->isAutoSwitch(), false);
        QCOMPARE(settings->isAutoSwitchSecond(), 3);
        QCOMPARE(settings->brightnessValue(), 127);
        settings->setBrightnessValue(5);
        // Deleting drops the 5 set above, and the next instance() call builds a new object with
        // the default 127. The defaults checked earlier in this test likewise need the cleanup
        // after the previous test.
        Batchscreenpreview::deleteScreenpreview();
        QCOMPARE(Batchscreenpreview::instance()->brightnessValue(), 127);
    }
};

// Builds a main() with a QApplication, which must exist before any widget is made.
QTEST_MAIN(TestMultiBatchPreviewer)
#include "tst_multibatchpreviewer.moc"
