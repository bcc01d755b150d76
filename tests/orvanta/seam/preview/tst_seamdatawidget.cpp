/*
 * Drives the output window through its slots and setters and reads the outcome back from the
 * pixels of its image and from its accessors. A test fills a PreviewScreen with one cabinet at the
 * origin, so zone offsets are window coordinates too, then adds zones where it needs them. Most
 * steps call the window's slots directly; colours and the key hint go through the previewer. The
 * tests share two things outside their screens: the installed font and the time scale that is put
 * back after each of them.
 */
#include "previewfixture.h"

#include "hardwareinteractbase.h"
#include "testfont.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>

// The output window: marks of targeted seams by their pixels, colours,
// blinking, zone numbers, the key hint and the tip layout.
class TestSeamDataWidget : public QObject
{
    Q_OBJECT

    // A window of the given size at the desktop's origin.
    static void screenOf(PreviewScreen &screen, int w, int h)
    {
        // The cabinet has to be added before build(), which hands the cabinet list to the model.
        // No device places are given, so the window stays at the cabinet's own position.
        screen.addCabinet(0, 0, uint(w), uint(h));
        screen.build();
    }

    // Reads the window's image, not the desktop, so the window need not be shown. A QColor made
    // from a QRgb ignores alpha, which lets it compare equal to opaque colours.
    static QColor px(const SeamDataWidget *window, int x, int y) { return QColor(window->image()->pixel(x, y)); }

    // The coordinates are fixed: they fit only a cabinet at the origin, a zone at (100, 50) of 64
    // x 32 and a top seam with the values 10 and 40. Other geometry needs other numbers here.
    static bool markShown(const SeamDataWidget *window, const QColor &colour)
    {
        // The start run, seven pixels from 114 = 100 + 10 + 4, on the row 50 + 3.
        for (int x = 114; x <= 120; ++x)
            if (px(window, x, 53) != colour)
                return false;
        // The end run, as long as the first one; 138 lies 2 short of 100 + 40.
        for (int x = 132; x <= 138; ++x)
            if (px(window, x, 53) != colour)
                return false;
        // The ticks rise from the outer ends of the runs, two pixels above the row they share.
        for (int y = 51; y <= 53; ++y)
            if (px(window, 114, y) != colour || px(window, 138, y) != colour)
                return false;
        return true;
    }

private slots:
    void initTestCase() { TESTFONT_INSTALL(); }
    // QtTest calls this after each test and each data row, also when a check has failed halfway,
    // so a shortened clock can't leak into the next test.
    void cleanup() { HardwareInteractBase::setTimeScale(1.0); }

    // Follows one mark from target to cancel, in the list and in the pixels. Setting the target on
    // the zone alone doesn't reach the window, because zone updates are off in the previewer; the
    // slot call does that.
    void topBorderMark()
    {
        PreviewScreen screen;
        screenOf(screen, 300, 200);
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(100, 50, 64, 32)});
        zones.first()->setTargetSeam(SeamAdjustDataInLine::TopBorder, 10, 40);
        SeamDataWidget *w = screen.window();
        QVERIFY(!w->isBlinkTimerActive());
        w->slot_seamSetTarget(nullptr, zones.first(), SeamAdjustDataInLine::TopBorder, 10, 40);
        // The cast is needed as QCOMPARE wants the same type on both sides.
        QCOMPARE(w->targetMarks().size(), size_t(1));
        const SeamLineMark &mark = w->targetMarks().front();
        QCOMPARE(mark.startRun, QLineF(114, 53, 120, 53));
        QCOMPARE(mark.endRun, QLineF(132, 53, 138, 53));
        QCOMPARE(mark.startTick, QLineF(114, 51, 114, 53));
        QCOMPARE(mark.endTick, QLineF(138, 51, 138, 53));
        QVERIFY(markShown(w, Qt::black));
        // Three pixels that must stay background: the gap between the runs, the one above the
        // start tick and the one just after the start run. They catch a mark that is drawn too
        // long.
        QCOMPARE(px(w, 125, 53), QColor(200, 200, 200));
        QCOMPARE(px(w, 114, 50), QColor(200, 200, 200));
        QCOMPARE(px(w, 121, 53), QColor(200, 200, 200));
        QVERIFY(w->isBlinkTimerActive());

        // The same target again keeps one mark.
        w->slot_seamSetTarget(nullptr, zones.first(), SeamAdjustDataInLine::LeftBorder, 0, 0);
        // The call above names LeftBorder while the zone's target is still TopBorder. The marks
        // follow the targets held by the zone, not the arguments, so there is still one.
        QCOMPARE(w->targetMarks().size(), size_t(1));

        // Cancelling paints it in the background and drops it.
        w->slot_seamCancelTarget(nullptr, zones.first(), SeamAdjustDataInLine::TopBorder, 10, 40);
        // Dropping the mark from the list would leave its pixels in the image, so both are
        // checked.
        QVERIFY(w->targetMarks().empty());
        QVERIFY(markShown(w, QColor(200, 200, 200)));
    }

    // The type column holds the seam type's number, cast back in the test; the top side has its
    // own test above. The points lie 3 pixels in from the first row or column and from the last:
    // 103 from 100, and 160 from 163, the last column of 100 + 64.
    void marksOfEverySide_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("black");
        QTest::newRow("left") << 0 << QPoint(103, 50 + 5 + 4);
        QTest::newRow("right") << 2 << QPoint(100 + 64 - 4, 50 + 5 + 4);
        QTest::newRow("bottom") << 3 << QPoint(100 + 5 + 4, 50 + 32 - 4);
    }

    // One pixel of the start run is sampled per side. With a seam from 5 it is at 50 + 5 + 4 = 59
    // down a vertical side, or at 100 + 5 + 4 = 109 along the bottom.
    void marksOfEverySide()
    {
        QFETCH(int, type);
        QFETCH(QPoint, black);
        PreviewScreen screen;
        screenOf(screen, 300, 200);
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(100, 50, 64, 32)});
        const auto seam = SeamAdjustDataInLine::SeamType(type);
        zones.first()->setTargetSeam(seam, 5, 20);
        screen.window()->slot_seamSetTarget(nullptr, zones.first(), seam, 5, 20);
        QCOMPARE(px(screen.window(), black.x(), black.y()), QColor(Qt::black));
    }

    void cornersGetNoMark()
    {
        PreviewScreen screen;
        screenOf(screen, 300, 200);
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(100, 50, 64, 32)});
        SeamDataWidget *w = screen.window();
        // A zone without targets gives false, and announcing it in the next call adds no mark.
        QVERIFY(!w->calcRectZone(zones.first(), SeamAdjustDataInLine::LeftBorder, -1, -1, false));
        w->slot_seamSetTarget(nullptr, zones.first(), SeamAdjustDataInLine::TopBorder, 0, 0);
        QVERIFY(w->targetMarks().empty());
        zones.first()->setTargetSeam(SeamAdjustDataInLine::LeftTopPos);
        // True tells that the zone has a target, not that there is a line to draw: for a corner
        // the pending marks stay empty.
        QVERIFY(w->calcRectZone(zones.first(), SeamAdjustDataInLine::LeftBorder, -1, -1, false));
        QVERIFY(w->pendingMarks().empty());
    }

    void blinkAlternates()
    {
        PreviewScreen screen;
        screenOf(screen, 300, 200);
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(100, 50, 64, 32)});
        zones.first()->setTargetSeam(SeamAdjustDataInLine::TopBorder, 10, 40);
        SeamDataWidget *w = screen.window();
        w->slot_seamSetTarget(nullptr, zones.first(), SeamAdjustDataInLine::TopBorder, 10, 40);
        // The ticks are called by hand with no event loop running in between, so the real timer
        // can't add one of its own and the phase is known: first hidden, then black.
        w->blinkTick();
        QVERIFY(markShown(w, QColor(200, 200, 200)));
        w->blinkTick();
        QVERIFY(markShown(w, Qt::black));

        // The timer itself, on a short clock.
        HardwareInteractBase::setTimeScale(0.01);
        w->slot_seamSetTarget(nullptr, zones.first(), SeamAdjustDataInLine::TopBorder, 10, 40);
        // The waiting macro runs the event loop, without which the timer couldn't fire. Background
        // and then black must both turn up, so a picture that stands still fails one of the two.
        QTRY_VERIFY_WITH_TIMEOUT(markShown(w, QColor(200, 200, 200)), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(markShown(w, Qt::black), 2000);
    }

    // The brightness replaces the full value of a channel: green (0, 255, 0) at 120 becomes (0,
    // 120, 0). Yellow is the exception, painted with the red channel only.
    void colours_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("white") << int(Qt::white) << 200 << QColor(200, 200, 200);
        QTest::newRow("green") << int(Qt::green) << 120 << QColor(0, 120, 0);
        QTest::newRow("blue") << int(Qt::blue) << 255 << QColor(0, 0, 255);
        QTest::newRow("yellow paints red") << int(Qt::yellow) << 200 << QColor(200, 0, 0);
        QTest::newRow("brightness 0, white") << int(Qt::white) << 0 << QColor(0, 0, 0);
        QTest::newRow("brightness 0, red") << int(Qt::red) << 0 << QColor(0, 0, 0);
    }

    void colours()
    {
        QFETCH(int, colour);
        QFETCH(int, brightness);
        QFETCH(QColor, expected);
        PreviewScreen screen;
        screenOf(screen, 300, 200);
        screen.previewer->setBrightnessValue(brightness);
        screen.previewer->setSeamPalette(Qt::GlobalColor(colour));
        // Opposite corners of the 300 x 200 image show that the fill reaches its last pixel; the
        // widget's palette has to agree with it.
        QCOMPARE(px(screen.window(), 0, 0), expected);
        QCOMPARE(px(screen.window(), 299, 199), expected);
        QCOMPARE(screen.window()->palette().color(QPalette::Window), expected);
    }

    void paletteChangeRedrawsTargets()
    {
        PreviewScreen screen;
        screenOf(screen, 300, 200);
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(100, 50, 64, 32)});
        zones.first()->setTargetSeam(SeamAdjustDataInLine::TopBorder, 10, 40);
        screen.previewer->setEnableRectZoneUpdated(true);
        QVERIFY(markShown(screen.window(), Qt::black));
        screen.previewer->setSeamPalette(Qt::green);
        // This pixel lies in the gap between the runs, so it shows the new background, while the
        // mark must be black again on top of it.
        QCOMPARE(px(screen.window(), 125, 53), QColor(0, 200, 0));
        QVERIFY(markShown(screen.window(), Qt::black));
    }

    // Both limits are inclusive and both must be met: 319 fails by one pixel of width, 54 by one
    // of height although 400 is wide enough.
    void keyHintBySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shown");
        QTest::newRow("319 wide") << QSize(319, 100) << false;
        QTest::newRow("54 high") << QSize(400, 54) << false;
        QTest::newRow("320 x 55") << QSize(320, 55) << true;
    }

    void keyHintBySize()
    {
        QFETCH(QSize, size);
        QFETCH(bool, shown);
        PreviewScreen screen;
        screenOf(screen, size.width(), size.height());
        SeamDataWidget *w = screen.window();
        // The window is never shown here, so isVisible() would be false throughout; isVisibleTo()
        // tells whether the label would appear with its window.
        QCOMPARE(w->keyTipLabel()->isVisibleTo(w), shown);
        screen.previewer->setVisibleLabel(true);
        // Asking for the hint can't force it into a window that is too small, and the getter
        // reports the outcome, not the request.
        QCOMPARE(screen.previewer->getVisibleLabel(), shown);
        QCOMPARE(w->keyTipLabel()->isVisibleTo(w), shown);
        screen.previewer->setVisibleLabel(false);
        QVERIFY(!w->keyTipLabel()->isVisibleTo(w));
        QCOMPARE(w->keyTipLabel()->pos(), QPoint(5, 5));
        QCOMPARE(w->keyTipLabel()->text().count(QLatin1Char('\n')), 2);
    }

    void tipLayout()
    {
        PreviewScreen screen;
        screenOf(screen, 1000, 200);
        SeamDataWidget *w = screen.window();
        const int lineHeight = QFontMetrics(UiFont::font(12)).height();
        w->setTipText(QStringLiteral("Sending, please wait."));
        // The label leaves 30 pixels on either side, 1000 - 60 = 940, and is one line high,
        // centred vertically.
        QCOMPARE(w->tipTextLabel()->size(), QSize(940, lineHeight));
        QCOMPARE(w->tipTextLabel()->pos(), QPoint(30, (200 - lineHeight) / 2));
        QVERIFY(w->tipTextLabel()->isVisibleTo(w));

        // With the animation shown, the tip goes below it.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->setMovieLabelIsVisible(true);
        w->setTipText(QStringLiteral("Sending, please wait."));
        // What is left over once the animation's 41 rows and the text are stacked; half of it goes
        // above. With a line of 20: 200 - 61 = 139, 139 / 2 = 69, and the text starts at 69 + 41 =
        // 110.
        const int room = 200 - (lineHeight + 41);
        QCOMPARE(w->movieLabel()->pos(), QPoint(467, room / 2));
        QCOMPARE(w->tipTextLabel()->pos(), QPoint(30, 41 + room / 2));
        if (lineHeight == 20) {
            QCOMPARE(w->movieLabel()->pos(), QPoint(467, 69));
            QCOMPARE(w->tipTextLabel()->pos(), QPoint(30, 110));
        }

        // Blank texts change nothing.
        w->setTipText(QStringLiteral("   "));
        QCOMPARE(w->tipTextLabel()->text(), QStringLiteral("Sending, please wait."));
        screen.previewer->slot_clearText();
        // Clearing hides the label but keeps its text. The window is on screen by now, so
        // isVisible() is meaningful.
        QVERIFY(!w->tipTextLabel()->isVisible());
        QCOMPARE(w->tipTextLabel()->text(), QStringLiteral("Sending, please wait."));
        w->setTipLabelFontColor(QColor(255, 0, 0));
        QVERIFY(w->tipTextLabel()->styleSheet().startsWith(QLatin1String("color:#ff0000;")));
    }

    // The count is the text width divided by the label width, rounded up: 1880 / 940 is exactly 2,
    // and one pixel more makes 3. The second half grows a real text just past 1880 and expects a
    // label of three lines.
    void tipLineCounts()
    {
        QCOMPARE(SeamDataWidget::tipLineCount(2000, 940), 3);
        QCOMPARE(SeamDataWidget::tipLineCount(940, 940), 1);
        QCOMPARE(SeamDataWidget::tipLineCount(1880, 940), 2);
        QCOMPARE(SeamDataWidget::tipLineCount(1881, 940), 3);

        PreviewScreen screen;
        screenOf(screen, 1000, 400);
        const QFontMetrics metrics(UiFont::font(12));
        QString text;
        while (metrics.horizontalAdvance(text) <= 1880)
            text += QStringLiteral("seam ");
        screen.window()->setTipText(text);
        QCOMPARE(screen.window()->tipTextLabel()->height(), 3 * metrics.height());
    }

    // A width of 60 leaves nothing between the two margins of 30, and a height of 130 is too low
    // even for one line. In both cases the label stays hidden.
    void tipNeedsRoom()
    {
        PreviewScreen screen;
        screenOf(screen, 60, 300);
        screen.window()->setTipText(QStringLiteral("tip"));
        QVERIFY(!screen.window()->tipTextLabel()->isVisibleTo(screen.window()));
        PreviewScreen low;
        screenOf(low, 1000, 130);
        low.window()->setTipText(QStringLiteral("tip"));
        QVERIFY(!low.window()->tipTextLabel()->isVisibleTo(low.window()));
    }

    void zoneNumbers()
    {
        PreviewScreen screen;
        screenOf(screen, 300, 200);
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(0, 0, 100, 100), QRect(100, 0, 100, 100)});
        SeamDataWidget *w = screen.window();
        w->setRectZoneNumber(zones, true);
        QCOMPARE(w->zoneNumbers().size(), size_t(2));
        QVERIFY(!w->isBlinkTimerActive());
        // The counts are read from the previewer at the time of the call. Five columns switch to
        // the small font; four columns and four rows don't.
        QVERIFY(!w->smallNumberFont());
        screen.previewer->m_nColCount = 5;
        QVERIFY(w->smallNumberFont());
        screen.previewer->m_nColCount = 4;
        screen.previewer->m_nRowCount = 4;
        QVERIFY(!w->smallNumberFont());

        // Removing a zone erases its number once and keeps it in the list.
        w->slot_rectZoneRemoved(nullptr, zones.last());
        QCOMPARE(w->zoneNumbers().size(), size_t(2));
        // The middle of the removed zone, which spans 100 to 199, is background again.
        QCOMPARE(px(w, 150, 50), QColor(200, 200, 200));

        w->setRectZoneNumber({}, true);
        QVERIFY(w->zoneNumbers().empty());
    }

    // The slot looks at the object it is given: the test object is ignored, the model clears the
    // marks and paints them over.
    void removingAllZonesClearsMarks()
    {
        PreviewScreen screen;
        screenOf(screen, 300, 200);
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(100, 50, 64, 32)});
        zones.first()->setTargetSeam(SeamAdjustDataInLine::TopBorder, 10, 40);
        SeamDataWidget *w = screen.window();
        w->slot_seamSetTarget(nullptr, zones.first(), SeamAdjustDataInLine::TopBorder, 10, 40);
        w->slot_rectZoneRemovedAll(this); // not a model: nothing
        QCOMPARE(w->targetMarks().size(), size_t(1));
        w->slot_rectZoneRemovedAll(screen.model.get());
        QVERIFY(w->targetMarks().empty());
        QVERIFY(markShown(w, QColor(200, 200, 200)));
    }

    void adjustedLinesAreNotPainted()
    {
        PreviewScreen screen;
        screenOf(screen, 300, 200);
        const QList<AdjustRectZone *> zones = screen.setZones({QRect(100, 50, 64, 32)});
        SeamDataWidget *w = screen.window();
        // False as long as the zone has no adjusted lines.
        QVERIFY(!w->calcDataLinePosChanged(zones.first(), true));
        zones.first()->addAdjustList({new SeamAdjustDataInLine(SeamAdjustDataInLine::TopBorder, 0, 61, 0.5f)});
        w->slot_adjustDataChanged(nullptr, zones.first());
        // Covers the zone's whole top row, 100 to 163, where an adjusted line would show.
        for (int x = 100; x < 164; ++x)
            QCOMPARE(px(w, x, 50), QColor(200, 200, 200));
    }

    void loadingAnimationOpens()
    {
        PreviewScreen screen;
        screenOf(screen, 300, 200);
        QVERIFY(screen.window()->movie()->isValid());
        // QMovie returns 0 when the format can't tell its number of frames, so this asks for a
        // countable animation and not a still picture.
        QVERIFY(screen.window()->movie()->frameCount() > 1);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in a source file, not in
// a header.
QTEST_MAIN(TestSeamDataWidget)
#include "tst_seamdatawidget.moc"
