/*
 * Exercises SeamDetailFrame, a foldable panel with one tile for each position along a side of a
 * zone, where runs of selected tiles become the zone's targets. Most tests fill the panel through
 * addItemByDataLine, act on it by mouse or direct slot calls, and read the targets back from the
 * zone itself. Tiles count from 1 while target runs count from 0 with both ends included, so
 * selected tiles 2 and 3 give the run {1, 2}.
 */
#include "zonefixture.h"

#include "seam/zoneview/seamdetailframe.h"

#include "elidingcontrols.h"

#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

// The pixel-detail panel: folding, tiles, runs of selected tiles as targets.
class TestSeamDetailFrame : public QObject
{
    Q_OBJECT

    struct Panel {
        // Declared before the frame so that it is destroyed after it; the frame is given a pointer
        // to this zone.
        AdjustRectZone zone{nullptr, 0, 0, 64, 64, QStringLiteral("3")};
        SeamDetailFrame frame;
        Panel()
        {
            frame.resize(270, 600);
            frame.setCurrentZone(&zone, SeamAdjustDataInLine::TopBorder);
        }
        // Finds a tile by its own index, not by its place in the scene's list, and returns null
        // when there is none.
        SeamPixelItem *tile(int index) const
        {
            for (SeamPixelItem *t : frame.scene()->tiles())
                if (t->getIndex() == index)
                    return t;
            return nullptr;
        }
        // Gives the viewport point 15 units inside a tile's corner, ready for a click. The index
        // must belong to an existing tile, since the lookup result is used unchecked.
        QPoint at(int index) const
        {
            return frame.view()->mapFromScene(tile(index)->scenePos() + QPointF(15, 15));
        }
        QList<QPair<int, int>> targets() const
        {
            QList<QPair<int, int>> out;
            for (const SeamAdjustDataInLine *line : zone.getSeamTargetList(SeamAdjustDataInLine::TopBorder))
                out << qMakePair(line->getStartIndex(), line->getEndIndex());
            // Sorted so that the comparisons don't depend on the order in which the zone lists its
            // targets.
            std::sort(out.begin(), out.end());
            return out;
        }
    };

private slots:
    void startsFoldedAndUnfolds()
    {
        SeamDetailFrame frame;
        QVERIFY(frame.isFolded());
        QVERIFY(frame.hideButton()->styleSheet().contains(QLatin1String("arrow_left_normal.png")));
        // A child of a hidden window never counts as visible, so the frame must be on screen
        // before the visibility checks mean anything.
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(!frame.rightWidget()->isVisible());
        QVERIFY(!frame.view()->isEnabled());
        QVERIFY(!frame.selectAllBox()->isEnabled());
        QSignalSpy spy(&frame, &SeamDetailFrame::signal_hideColorTipWidget);
        QTest::mouseClick(frame.hideButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // The argument tells whether the panel is now folded: false after unfolding, true after
        // folding again.
        QCOMPARE(spy.first().first().toBool(), false);
        QVERIFY(frame.rightWidget()->isVisible());
        QCOMPARE(frame.width(), 270);
        QVERIFY(frame.hideButton()->styleSheet().contains(QLatin1String("arrow_right_normal.png")));
        QTest::mouseClick(frame.hideButton(), Qt::LeftButton);
        QCOMPARE(spy.last().first().toBool(), true);
        QVERIFY(!frame.rightWidget()->isVisible());
    }

    void tilesFourToARow()
    {
        Panel p;
        // Both ends are included, so 0 to 5 makes six tiles.
        p.frame.addItemByDataLine(SeamAdjustDataInLine::TopBorder, 0, 5);
        // Tiles sit 50 apart starting at 20, and the fifth wraps to x = 20, y = 70.
        const QList<QPointF> expected = {QPointF(20, 20), QPointF(70, 20),  QPointF(120, 20),
                                         QPointF(170, 20), QPointF(20, 70), QPointF(70, 70)};
        for (int i = 1; i <= 6; ++i) {
            QVERIFY(p.tile(i));
            QCOMPARE(p.tile(i)->pos(), expected.at(i - 1));
            QVERIFY(p.tile(i)->isSelect());
        }
        QVERIFY(p.frame.selectAllBox()->isChecked());
        // Checking the box targeted the whole run.
        QCOMPARE(p.targets(), (QList<QPair<int, int>>{{0, 5}}));
        // A negative start is ignored: the six tiles are neither cleared nor added to.
        p.frame.addItemByDataLine(SeamAdjustDataInLine::TopBorder, -1, 3);
        QCOMPARE(p.frame.scene()->tiles().size(), 6);
    }

    void selectedRunsBecomeTargets()
    {
        Panel p;
        p.frame.addItemByDataLine(SeamAdjustDataInLine::TopBorder, 0, 5);
        p.frame.show();
        p.frame.slot_Hide(); // unfold
        // The view starts disabled, and a disabled widget ignores the clicks that follow.
        p.frame.view()->setEnabled(true);
        QVERIFY(QTest::qWaitForWindowExposed(&p.frame));
        QWidget *viewport = p.frame.view()->viewport();
        // A right click deselects. Without 1, 4 and 6 the tiles 2, 3 and 5 remain, which gives the
        // runs {1, 2} and {4, 4}.
        for (int index : {1, 4, 6})
            QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, p.at(index));
        QCOMPARE(p.targets(), (QList<QPair<int, int>>{{1, 2}, {4, 4}}));
        QVERIFY(!p.frame.selectAllBox()->isChecked());
        QList<SeamAdjustDataInLine *> runs = p.frame.getTargetList();
        QCOMPARE(runs.size(), 2);
        // The caller owns the lines returned by getTargetList; deleting them does not touch the
        // zone's own targets, which are checked again below.
        qDeleteAll(runs);

        // Deselecting the last selected tile leaves the zone's targets as they were.
        for (int index : {2, 3})
            QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, p.at(index));
        QCOMPARE(p.targets(), (QList<QPair<int, int>>{{4, 4}}));
        QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, p.at(5));
        QCOMPARE(p.targets(), (QList<QPair<int, int>>{{4, 4}}));

        // A left click selects a tile again.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, p.at(6));
        // The new run replaces {4, 4} instead of joining it, since tile 6 is now the only one
        // selected.
        QCOMPARE(p.targets(), (QList<QPair<int, int>>{{5, 5}}));
    }

    void rubberBandFromATileDoesNotSync()
    {
        Panel p;
        p.frame.addItemByDataLine(SeamAdjustDataInLine::TopBorder, 0, 5);
        p.frame.show();
        p.frame.slot_Hide();
        p.frame.view()->setEnabled(true);
        QVERIFY(QTest::qWaitForWindowExposed(&p.frame));
        QWidget *viewport = p.frame.view()->viewport();
        // This clears Qt's scene selection, which is separate from the flag behind isSelect. All
        // six flags were set when the tiles were added, and the loop at the end expects them still
        // set.
        p.frame.scene()->clearSelection();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, p.at(1));
        sendMove(viewport, p.at(2));
        sendMove(viewport, p.at(6));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, p.at(6));
        // Tiles keep their own flags; only the pressed tile was set by its click.
        for (int i = 1; i <= 6; ++i)
            QVERIFY(p.tile(i)->isSelect());
    }

    // Having a value and being selected are independent, so each of the four combinations has its
    // own colour.
    void tileColours_data()
    {
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("plain") << false << false << QColor(98, 98, 98);
        QTest::newRow("selected") << false << true << QColor(66, 145, 241);
        QTest::newRow("value") << true << false << QColor(86, 208, 103);
        QTest::newRow("value, selected") << true << true << QColor(41, 141, 93);
    }

    void tileColours()
    {
        QFETCH(bool, value);
        QFETCH(bool, selected);
        QFETCH(QColor, colour);
        SeamPixelItem tile(20, 20, 1, value ? 0.9f : 0.0f, value);
        tile.setSelect(selected);
        QCOMPARE(tile.fillColor(), colour);
        // 65588 is QGraphicsItem::UserType (65536) plus 52, in the range Qt leaves to custom
        // items.
        QCOMPARE(tile.type(), 65588);
        // Only a tile with a value has a tool tip.
        QCOMPARE(tile.toolTip().isEmpty(), !value);
    }

    void valuesFollowTheModel()
    {
        Panel p;
        // The run 2 to 3 covers tiles 3 and 4, so tile 5 starts without a value.
        p.zone.addAdjustList({new SeamAdjustDataInLine(SeamAdjustDataInLine::TopBorder, 2, 3, 0.8f)});
        p.frame.addItemByDataLine(SeamAdjustDataInLine::TopBorder, 0, 5);
        QVERIFY(p.tile(3)->hasValue());
        QVERIFY(!p.tile(5)->hasValue());
        p.zone.addAdjustList({new SeamAdjustDataInLine(SeamAdjustDataInLine::TopBorder, 4, 4, 0.7f)});
        // No model is connected here, so the change is announced by calling the slot directly. It
        // updates the existing tiles; index 4 in the zone is tile 5.
        p.frame.slot_adjustDataChange(nullptr, &p.zone);
        QVERIFY(p.tile(5)->hasValue());
        QCOMPARE(p.tile(5)->value(), 0.7f);
        QVERIFY(!p.tile(6)->hasValue());
        // Drops the values but keeps the tiles, whereas clearDataItems below removes the tiles and
        // also forgets the current zone.
        p.frame.clearDataItemsValue();
        QVERIFY(!p.tile(3)->hasValue());
        p.frame.clearDataItems();
        QVERIFY(p.frame.scene()->tiles().isEmpty());
        QVERIFY(!p.frame.currentZone());
    }

    void checkStateWithoutSignal()
    {
        SeamDetailFrame frame;
        QSignalSpy spy(frame.selectAllBox(), &QCheckBox::stateChanged);
        // Setting the box from code must stay silent, because a state change coming from the box
        // acts on the whole run of tiles.
        frame.setCheckState(true);
        QVERIFY(frame.selectAllBox()->isChecked());
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_MAIN(TestSeamDetailFrame)
#include "tst_seamdetailframe.moc"
