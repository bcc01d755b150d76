// The test window: overlays, edge finding, mouse resizing limits, hiding
// and full screen, colour naming.
#include "toolfixture.h"

#include "commonhelper.h"
#include "orvpurity.h"

#include <QScreen>

// Each slot gets a new window from init(), and cleanup() destroys it, so overlays, colours and
// limits never carry over. The numbers in the slots rest on the geometry set there: top-left (100,
// 100), size 200 x 150.
class TestDrawContainer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_window.reset(); }
    void overlaysToggleAndText();
    void helpNamesThePcKeys();
    void narrowWindowShowsNoHelp();
    void edgeFlags_data();
    void edgeFlags();
    void resizeStopsAtScreenTotal();
    void resizeAcrossTheOppositeEdgeIsDropped();
    void dragMovesAndReports();
    void hideShowAndFullScreen();
    void colourNames();
    void fullScreenCoversTheScreen();

private:
    // Declared before the window, so it is built first and destroyed last.
    ToolFixture m_fixture;
    std::unique_ptr<DrawContainer> m_window;
};

void TestDrawContainer::init()
{
    m_window = std::make_unique<DrawContainer>();
    m_window->setGeometry(100, 100, 200, 150);
    m_window->show();
    // Geometry and grabbed pictures are read right after this, so the window has to be on the
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Sends real key events to the window and follows them through the dispatcher's signals to the
// window's slots, connected here by hand. Then it checks the text of the centre overlay and that
// something is painted.
void TestDrawContainer::overlaysToggleAndText()
{
    CommonHelper keys;
    connect(&keys, &CommonHelper::signal_keyHomePressed, m_window.get(), &DrawContainer::slot_keyHomePressed);
    connect(&keys, &CommonHelper::signal_keyEndPressed, m_window.get(), &DrawContainer::slot_keyEndPressed);
    m_window->setKeyDispatcher(&keys);
    QTest::keyClick(m_window.get(), Qt::Key_Home);
    QTest::keyClick(m_window.get(), Qt::Key_End);
    QVERIFY(m_window->isHelpTextShown());
    QVERIFY(m_window->isMousePosShown());
    QTest::keyClick(m_window.get(), Qt::Key_Home);
    QVERIFY(!m_window->isHelpTextShown());

    // A negative position counts as outside and is left out. No colour or grey has been chosen yet
    // either, so only the colon remains.
    QCOMPARE(m_window->mousePosText(QPoint(-1, 5)), QStringLiteral(":"));
    m_window->slot_changeSelectedDrawColor(Qt::green);
    m_window->slot_changeSelectedDrawGrey(QStringLiteral("128"));
    // A position equal to the window's size still counts as inside, though the last pixel is (199,
    // 149). One further, at 201, the coordinates are dropped and the colour stays.
    QCOMPARE(m_window->mousePosText(QPoint(200, 150)), QStringLiteral("(200,150)绿:128"));
    QCOMPARE(m_window->mousePosText(QPoint(201, 10)), QStringLiteral("绿:128"));
    // The overlays paint white over the pattern.
    OrvPurity black(m_window.get());
    black.slot_colorChanged(Qt::black);
    black.slot_AlphaChanged(0);
    m_window->setDrawer(&black, true);
    const QImage image = m_window->grab().toImage();
    // The pattern is plain black and the help was switched off again above, so a white pixel can
    // only come from the overlay that End switched on. The search stops at the first one.
    bool white = false;
    for (int y = 0; y < image.height() && !white; ++y)
        for (int x = 0; x < image.width() && !white; ++x)
            white = QColor(image.pixel(x, y)) == QColor(Qt::white);
    QVERIFY(white);
}

void TestDrawContainer::helpNamesThePcKeys()
{
    const QString help = m_window->helpText();
    QVERIFY(help.endsWith(QLatin1Char('\n')));
    // Ten lines, each closed by its own line break, the last one included.
    QCOMPARE(help.count(QLatin1Char('\n')), 10);
    QVERIFY(help.startsWith(QStringLiteral("[Home]:")));
    QVERIFY(help.contains(QStringLiteral("[Ctrl+↑↓←→]")));
    QVERIFY(!help.contains(QStringLiteral("Fn")));
    QVERIFY(!help.contains(QStringLiteral("⌘")));
}

void TestDrawContainer::narrowWindowShowsNoHelp()
{
    OrvPurity black(m_window.get());
    black.slot_colorChanged(Qt::black);
    black.slot_AlphaChanged(0);
    m_window->setDrawer(&black, true);
    m_window->slot_keyHomePressed();
    // The help is switched on, but 60 pixels are too narrow for it, so every pixel must still show
    // the black pattern.
    m_window->resize(60, 300);
    const QImage image = m_window->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(QColor(image.pixel(x, y)), QColor(Qt::black));
}

void TestDrawContainer::edgeFlags_data()
{
    QTest::addColumn<QPoint>("offset"); // from the top-left corner
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("shape");
    // The flags add up: 1 top, 2 bottom, 4 left, 8 right, so the top-left corner is 1 + 4 = 5. The
    // border is four pixels deep: offset 3 is still on it, offset 4 in the next row is inside.
    QTest::newRow("top-left-3") << QPoint(3, 3) << 5 << int(Qt::SizeFDiagCursor);
    QTest::newRow("inside-4") << QPoint(4, 4) << 0 << int(Qt::ArrowCursor);
    QTest::newRow("top") << QPoint(100, 0) << 1 << int(Qt::SizeVerCursor);
    // The window's rows go from 0 to 149, so 148 is the last but one and on the border.
    QTest::newRow("bottom") << QPoint(100, 148) << 2 << int(Qt::SizeVerCursor);
    QTest::newRow("right") << QPoint(199, 70) << 8 << int(Qt::SizeHorCursor);
    QTest::newRow("top-right") << QPoint(197, 1) << 9 << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(0, 149) << 6 << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-right") << QPoint(199, 149) << 10 << int(Qt::SizeFDiagCursor);
}

void TestDrawContainer::edgeFlags()
{
    QFETCH(QPoint, offset);
    QFETCH(int, flags);
    QFETCH(int, shape);
    // Takes a position on the screen, not in the window. The same call sets the cursor, so the
    // shape is read after it.
    QCOMPARE(m_window->findWidgetEdge(m_window->frameGeometry().topLeft() + offset), flags);
    QCOMPARE(int(m_window->cursor().shape()), shape);
}

static void sendMouse(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    // The local position is worked out anew for each event, because the window may have moved or
    // changed its size since the last one. sendEvent() returns after the handler has run, so the
    // effect can be checked at once.
    QMouseEvent event(type, w->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void TestDrawContainer::resizeStopsAtScreenTotal()
{
    m_window->slot_setScreenMaxSize(250, 180);
    QSignalSpy sizes(m_window.get(), &DrawContainer::signal_drawWidgetSizeChange);
    const QPoint corner = m_window->frameGeometry().bottomRight();
    // 10 is bottom and right, 2 + 8. The call also leaves these flags set in the window, and the
    // drag that follows resizes by them.
    QCOMPARE(m_window->findWidgetEdge(corner), 10);
    sendMouse(m_window.get(), QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
    m_window->findWidgetEdge(corner); // the press sets the hand cursor, the flags stay
    // Unlimited, this would make the window 700 x 650; it must stop at the 250 x 180 set above.
    sendMouse(m_window.get(), QEvent::MouseMove, corner + QPoint(500, 500), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_window->size(), QSize(250, 180));
    // One move gives one report, and it carries the limited size, not the one the mouse asked for.
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.at(0).at(0).toInt(), 250);
    QCOMPARE(sizes.at(0).at(1).toInt(), 180);
    sendMouse(m_window.get(), QEvent::MouseButtonRelease, corner + QPoint(500, 500), Qt::LeftButton, Qt::NoButton);
}

void TestDrawContainer::resizeAcrossTheOppositeEdgeIsDropped()
{
    m_window->slot_setScreenMaxSize(3840, 2160);
    QSignalSpy sizes(m_window.get(), &DrawContainer::signal_drawWidgetSizeChange);
    const QPoint top = m_window->frameGeometry().topLeft() + QPoint(100, 0);
    QCOMPARE(m_window->findWidgetEdge(top), 1);
    sendMouse(m_window.get(), QEvent::MouseButtonPress, top, Qt::LeftButton, Qt::LeftButton);
    // The bottom edge stays where it is, so 400 down from the top would leave a height of 150 -
    // 400 = -250. Such a move is dropped whole: no report and no change.
    sendMouse(m_window.get(), QEvent::MouseMove, top + QPoint(0, 400), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(sizes.count(), 0);
    QCOMPARE(m_window->geometry(), QRect(100, 100, 200, 150));
    // The drag is still on after the dropped move and counts from the press: 50 down puts the top
    // at 150 and leaves a height of 100.
    sendMouse(m_window.get(), QEvent::MouseMove, top + QPoint(0, 50), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(m_window->geometry(), QRect(100, 150, 200, 100));
}

void TestDrawContainer::dragMovesAndReports()
{
    QSignalSpy moves(m_window.get(), &DrawContainer::signal_drawWidgetPositionChange);
    const QPoint inside = m_window->frameGeometry().topLeft() + QPoint(50, 50);
    // Clears the edge flags, as the point is well inside; the press after it then moves the window
    // and does not resize it.
    m_window->findWidgetEdge(inside);
    sendMouse(m_window.get(), QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    sendMouse(m_window.get(), QEvent::MouseMove, inside + QPoint(30, -20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(moves.count(), 1);
    // The window follows the mouse by the same distance: 100 + 30 and 100 - 20. The signal carries
    // the new position, not the distance.
    QCOMPARE(m_window->pos(), QPoint(130, 80));
    QCOMPARE(moves.at(0).at(0).toInt(), 130);
    QCOMPARE(moves.at(0).at(1).toInt(), 80);
    // Other buttons start nothing.
    sendMouse(m_window.get(), QEvent::MouseButtonPress, inside, Qt::RightButton, Qt::RightButton);
    sendMouse(m_window.get(), QEvent::MouseMove, inside + QPoint(5, 5), Qt::NoButton, Qt::RightButton);
    QCOMPARE(moves.count(), 1);
}

void TestDrawContainer::hideShowAndFullScreen()
{
    QSignalSpy hidden(m_window.get(), &DrawContainer::signal_containerWidgetHide);
    QSignalSpy shown(m_window.get(), &DrawContainer::signal_containerWidgetShow);
    // The same key hides and shows, and each change is reported once by its own signal.
    m_window->slot_keyShiftHPressed();
    QVERIFY(!m_window->isVisible());
    m_window->slot_keyShiftHPressed();
    QVERIFY(m_window->isVisible());
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(shown.count(), 1);
    m_window->slot_keyShiftFPressed();
    QCOMPARE(m_window->windowState(), Qt::WindowFullScreen);
    // A double click leaves full screen just as Shift+F would.
    QTest::mouseDClick(m_window.get(), Qt::LeftButton);
    QCOMPARE(m_window->windowState(), Qt::WindowNoState);
    // Hiding through this slot is reported by the same signal as the key, hence the second count.
    m_window->slot_hideWindow();
    QCOMPARE(hidden.count(), 2);
}

void TestDrawContainer::colourNames()
{
    m_window->slot_changeSelectedDrawColor(Qt::magenta);
    QCOMPARE(m_window->colorName(), QStringLiteral("紫"));
    // Orange is not among the named colours, so the name becomes empty and does not stay at the
    // last one.
    m_window->slot_changeSelectedDrawColor(QColor(255, 128, 0));
    QCOMPARE(m_window->colorName(), QString());
}

// Full screen covers the screen the test window is on and gives back its
// place after, also under a window manager that keeps tool windows from
// going full screen (run framed by one as well).
void TestDrawContainer::fullScreenCoversTheScreen()
{
    m_window->hide();
    // New window flags make Qt set up the native window again and leave it hidden, so the geometry
    // is set and the window shown once more afterwards.
    m_window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_window->setGeometry(100, 100, 200, 150);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // A window manager may place the window a little later, so this waits. It is the place that
    // must come back at the end.
    QTRY_COMPARE(m_window->geometry(), QRect(100, 100, 200, 150));
    // The real screen as Qt reports it, not one of the two made-up screens of the fixture.
    const QRect screen = m_window->screen()->geometry();
    m_window->slot_keyShiftFPressed();
    // The state can change before the window has its new size, so the geometry is waited for first
    // and the state compared after.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->geometry(), screen, 5000);
    QCOMPARE(m_window->windowState(), Qt::WindowFullScreen);
    m_window->slot_keyShiftFPressed();
    QTRY_COMPARE_WITH_TIMEOUT(m_window->geometry(), QRect(100, 100, 200, 150), 5000);
    QCOMPARE(m_window->windowState(), Qt::WindowNoState);
}

QTEST_MAIN(TestDrawContainer)
#include "tst_drawcontainer.moc"
