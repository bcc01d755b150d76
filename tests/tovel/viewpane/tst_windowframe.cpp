// The frameless frame's drag geometry as pure functions, and its maximise and
// restore and close.

#include "windowframe.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Tovel::WindowFrame;

namespace {
// A frame of current size 200 x 100, maximum 800 x 600, minimum 128 x 64.
struct Frame
{
    WindowFrame frame{QSizeF(200, 100), QSizeF(800, 600), QSizeF(128, 64)};
    // A new frame takes its maximum size whatever first size it gets (300 x 200 gives 800 x 600 in
    // maximiseRestoreAndClose), and the expected numbers below rest on 200 x 100.
    Frame() { frame.SetFrameCurSize(QSizeF(200, 100)); }
    // The hit test also records the direction it finds, which GetCurDragDirect and
    // GetNewWindowRect then work from; the cursor shape is dropped here.
    void hover(const QPointF &p)
    {
        QCursor cursor;
        frame.IsInDragRect(p, cursor);
    }
};

// A point inside the band of each direction for a 200 x 100 frame.
QPointF pointFor(int direction)
{
    // Indexed clockwise from the top-left corner: even numbers up to 6 are corners, odd ones
    // edges, and 8 is the middle, in no band. There is no bounds check, so direction must be 0 to
    // 8.
    static const QPointF points[9] = {{-8, -8}, {100, 0}, {200, -8}, {200, 50}, {200, 100},
                                      {100, 100}, {-8, 100}, {-8, 50}, {100, 50}};
    return points[direction];
}
} // namespace

class TestWindowFrame : public QObject
{
    Q_OBJECT

private slots:
    void dragZones_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("cursor");
        // The bands of the hit test straddle the outline, 8 to each side, so a point outside the
        // frame can still start a drag.
        QTest::newRow("top-left corner") << QPointF(-8, -8) << true << 0 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top edge") << QPointF(100, 0) << true << 1 << int(Qt::SizeVerCursor);
        // x = 8 is where the corner band (-8 to 8) meets the top band; both touch the point, and
        // direction 0 must win.
        QTest::newRow("corner wins on shared border") << QPointF(8, 0) << true << 0 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << QPointF(205, -3) << true << 2 << int(Qt::SizeBDiagCursor);
        QTest::newRow("right edge") << QPointF(200, 50) << true << 3 << int(Qt::SizeHorCursor);
        QTest::newRow("bottom edge") << QPointF(100, 107) << true << 5 << int(Qt::SizeVerCursor);
        QTest::newRow("left edge") << QPointF(-8, 50) << true << 7 << int(Qt::SizeHorCursor);
        QTest::newRow("middle") << QPointF(100, 50) << false << 8 << int(Qt::SizeAllCursor);
        // One unit past the band's outer border at -8, so it counts as no drag, like the middle.
        QTest::newRow("far outside") << QPointF(-9, 50) << false << 8 << int(Qt::SizeAllCursor);
    }
    void dragZones()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        QFETCH(int, direction);
        QFETCH(int, cursor);
        Frame f;
        QCursor shape;
        QCOMPARE(f.frame.IsInDragRect(point, shape), inside);
        QCOMPARE(f.frame.GetCurDragDirect(), direction);
        QCOMPARE(int(shape.shape()), cursor);
    }

    void bandsInside()
    {
        Frame f;
        f.frame.CreateDragRectList();
        // These bands lie wholly inside the frame, 16 thick, and the edges give up a corner at
        // both ends: 200 - 2 * 16 = 168 wide here, 100 - 2 * 16 = 68 high for the left one.
        QCOMPARE(f.frame.dragRect(1), QRectF(16, 0, 168, 16));
        QCOMPARE(f.frame.dragRect(4), QRectF(184, 84, 16, 16));
        QCOMPARE(f.frame.dragRect(7), QRectF(0, 16, 16, 68));
    }

    void newRect_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPointF>("topLeft");
        QTest::addColumn<QPointF>("mouse");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("3 right") << 3 << QPointF(50, 50) << QPointF(400, 120) << QRectF(50, 50, 350, 100);
        // The right edge stays at 50 + 200 = 250. The mouse would leave a width of 100, so the
        // left edge stops at 250 - 128 = 122.
        QTest::newRow("7 left below minimum") << 7 << QPointF(50, 50) << QPointF(150, 80) << QRectF(122, 50, 128, 100);
        // The left edge stops at 0 while the bottom-right corner stays at (250, 150), giving 250 x
        // 110.
        QTest::newRow("0 beyond the left limit") << 0 << QPointF(50, 50) << QPointF(-20, 40)
                                                  << QRectF(0, 40, 250, 110);
        // The bottom stops at 600, leaving 600 - 550 = 50; this limit holds even against the
        // minimum height of 64.
        QTest::newRow("5 bottom to the maximum") << 5 << QPointF(50, 550) << QPointF(300, 700)
                                                  << QRectF(50, 550, 200, 50);
        QTest::newRow("3 width equal to minimum") << 3 << QPointF(50, 50) << QPointF(178, 60)
                                                   << QRectF(50, 50, 128, 100);
        QTest::newRow("8 unchanged even outside") << 8 << QPointF(-500, 900) << QPointF(0, 0)
                                                   << QRectF(-500, 900, 200, 100);
    }
    void newRect()
    {
        QFETCH(int, direction);
        QFETCH(QPointF, topLeft);
        QFETCH(QPointF, mouse);
        QFETCH(QRectF, expected);
        Frame f;
        f.hover(pointFor(direction));
        // Confirms the point hit the intended band, so a wrong rectangle below is not down to a
        // wrong direction.
        QCOMPARE(f.frame.GetCurDragDirect(), direction);
        QCOMPARE(f.frame.GetNewWindowRect(topLeft, mouse), expected);
        f.frame.ReSetCurDragDirect();
        QCOMPARE(f.frame.GetCurDragDirect(), 8);
    }

    void itemPosition()
    {
        Frame f;
        // Held inside the 800 x 600 area: x rises to 0, and y drops to 600 - 100 = 500.
        QCOMPARE(f.frame.GetItemInParentScenePos(QPointF(-5, 700)), QPointF(0, 500));
        f.frame.SetFrameCurSize(QSizeF(900, 100));
        // For a frame wider than the area the right-hand limit has the last word: 800 - 900 =
        // -100, not 0.
        QCOMPARE(f.frame.GetItemInParentScenePos(QPointF(10, 10)), QPointF(-100, 10));
    }

    void maximiseRestoreAndClose()
    {
        WindowFrame frame(QSizeF(300, 200), QSizeF(800, 600), QSizeF(128, 64));
        QCOMPARE(frame.size(), QSize(800, 600));
        QVERIFY(!frame.isNormalState());
        // The slot is a toggle: from the maximised start this first call restores.
        frame.slot_showMaximized();
        QVERIFY(frame.isNormalState());
        QCOMPARE(frame.size(), QSize(128, 64));
        // Restoring takes the minimum size and centres it: (800 - 128) / 2 = 336 and (600 - 64) /
        // 2 = 268.
        QCOMPARE(frame.pos(), QPoint(336, 268));
        QVERIFY(frame.GetTitleWidget()->maxButton()->styleSheet().contains(QStringLiteral("btn_max_normal")));
        frame.slot_showMaximized();
        QCOMPARE(frame.size(), QSize(800, 600));
        QCOMPARE(frame.pos(), QPoint(0, 0));
        QVERIFY(frame.GetTitleWidget()->maxButton()->styleSheet().contains(QStringLiteral("btn_return_normal")));
        // Without this the frame would be invisible already, and the check after the click would
        // prove nothing.
        frame.show();
        // The title bar's close button closes the frame through its own close handling.
        QTest::mouseClick(frame.GetTitleWidget()->closeButton(), Qt::LeftButton);
        QVERIFY(!frame.isVisible());
        WindowFrame bare(nullptr);
        bare.slot_close(); // no title bar, no rubber band: nothing breaks
        bare.SetRubberBandShape(Tovel::RubberBandTranslucent);
        QVERIFY(!bare.rubberBand());
    }
};

QTEST_MAIN(TestWindowFrame)
#include "tst_windowframe.moc"
