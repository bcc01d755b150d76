/*
 * Replays key presses on the scene and checks which sides light up, which zone and border are
 * current, and which signals come. The scene remembers a current zone and border between keys, so
 * a step's result depends on the one before. With none remembered and no restriction, a key starts
 * at the side it would move away from, such as the top for down. The side type decides whether a
 * seam between two zones is crossed in one step, with both its sides selected, or in two. The
 * select type restricts the borders to columns or rows.
 */
#include "zonefixture.h"

#include <QSignalSpy>

// Key navigation over the 2 x 2 grid of 100 x 100 zones.
class TestSeamZoneNavigation : public QObject
{
    Q_OBJECT

    static Qt::Key keyOf(QChar c)
    {
        switch (c.toLatin1()) {
        case 'U':
            return Qt::Key_Up;
        case 'D':
            return Qt::Key_Down;
        case 'L':
            return Qt::Key_Left;
        case 'R':
            return Qt::Key_Right;
        default:
            return Qt::Key_X;
        }
    }

    // "1t,3b": the sides shown selected over all zones.
    static QString selection(const ZoneEditor &editor)
    {
        QStringList all;
        for (const QString number : {"1", "2", "3", "4"}) {
            SeamRectZoneItem *item = editor.item(number);
            if (!item)
                continue;
            for (const QString &side : coloured(item))
                all << number + side;
        }
        // Sorting makes the text independent of the order coloured() returns; the steps table has
        // to be written in the sorted order, "1b,3t" and not "3t,1b".
        all.sort();
        return all.join(QLatin1Char(','));
    }

    static QString border(enumSelectedBorder b)
    {
        // Indexed by the enum's value, with bottom at 3 and top at 4; a new border needs a name
        // here. SeamType numbers its sides differently, with top at 1.
        static const char *names[] = {"-", "l", "r", "b", "t"};
        return QString::fromLatin1(names[int(b)]);
    }

private slots:
    void steps_data()
    {
        QTest::addColumn<int>("selectType");
        QTest::addColumn<int>("sideType");
        // Each step: key '=' selected sides '@' current zone and border.
        QTest::addColumn<QString>("steps");

        // Crossing from zone 1 to zone 3 selects both sides of the seam, and the current border is
        // the one on the side moved to: 3t going down, 1b coming back up. At the grid's edge a
        // step repeats the same side.
        QTest::newRow("two sides, down") << 0 << 1
                                         << "D=1t@1t D=1b,3t@3t D=3b@3b D=3b@3b U=1b,3t@1b";
        QTest::newRow("one side, down") << 0 << 0 << "D=1t@1t D=1b@1b D=3t@3t D=3b@3b D=3b@3b";
        QTest::newRow("two sides, right") << 0 << 1 << "R=1l@1l R=1r,2l@2l R=2r@2r R=2r@2r";
        QTest::newRow("two sides, left side then up") << 0 << 1 << "R=1l@1l U=1t@1t";
        // A left side is carried along while there is a zone in that direction; from 1l there is
        // none above, so up turns to 1t.
        QTest::newRow("one side, left side carried up") << 0 << 0 << "R=1l@1l D=3l@3l U=1l@1l U=1t@1t";
        QTest::newRow("columns, one side, up") << 1 << 0 << "U=3l@3l U=1l@1l U=1l@1l";
        QTest::newRow("columns, two sides, up") << 1 << 1 << "U=3l@3l U=1l@1l U=1l@1l";
        // With rows, left has no vertical side to start from; it begins at the right-hand zones,
        // on the seam between zones 2 and 4.
        QTest::newRow("rows, two sides, left") << 2 << 1 << "L=2b,4t@4t";
        QTest::newRow("rows, one side, right") << 2 << 0 << "R=1b@1b R=2b@2b R=2b@2b";
        QTest::newRow("two sides, left from none") << 0 << 1 << "L=2r@2r L=1r,2l@1r";
        QTest::newRow("two sides, up from none") << 0 << 1 << "U=3b@3b U=1b,3t@1b U=1t@1t";
    }

    void steps()
    {
        QFETCH(int, selectType);
        QFETCH(int, sideType);
        QFETCH(QString, steps);
        ZoneEditor editor(grid2x2());
        // The types go first, since a change of select type drops the current zone.
        editor.widget->setSelectType(enSelectType(selectType));
        editor.widget->setSelectedSideType(SelectedSideType(sideType));
        editor.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        int n = 0;
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            // "D=1b,3t@3t" splits into key D, selection "1b,3t" and current "3t".
            const QString key = step.left(1);
            const QString expected = step.mid(2).section(QLatin1Char('@'), 0, 0);
            const QString current = step.section(QLatin1Char('@'), 1, 1);
            sendKey(editor.widget.get(), keyOf(key.at(0)));
            const QByteArray where = QStringLiteral("step %1 (%2)").arg(++n).arg(step).toUtf8();
            QVERIFY2(selection(editor) == expected, QByteArray(where + " selected " + selection(editor).toUtf8()).constData());
            SeamRectZoneItem *cur = editor.scene()->currentZoneItem();
            QVERIFY2(cur, where.constData());
            QCOMPARE(cur->getStrCabinetNum() + border(editor.scene()->selectedBorder()), current);
        }
    }

    void selectionTargetsTheSeams()
    {
        ZoneEditor editor(grid2x2());
        editor.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        sendKey(editor.widget.get(), Qt::Key_Down);
        sendKey(editor.widget.get(), Qt::Key_Down);
        // Z1's bottom group and Z3's top group are targets; nothing else.
        QCOMPARE(targetTypes(editor.zones.at(0)), QList<int>({3, 6, 7}));
        QCOMPARE(targetTypes(editor.zones.at(2)), QList<int>({1, 4, 5}));
        QVERIFY(editor.zones.at(1)->getTargetList().isEmpty());
        // The next step clears them first.
        sendKey(editor.widget.get(), Qt::Key_Down);
        QVERIFY(editor.zones.at(0)->getTargetList().isEmpty());
        QCOMPARE(targetTypes(editor.zones.at(2)), QList<int>({3, 6, 7}));
    }

    void eachStepSignalsBeforeItSelects()
    {
        ZoneEditor editor(grid2x2());
        editor.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        QSignalSpy clear(editor.widget.get(), &SeamRectZoneViewWidget::signal_clearSelectItems);
        QSignalSpy dash(editor.widget.get(), &SeamRectZoneViewWidget::signal_dashLine);
        sendKey(editor.widget.get(), Qt::Key_Down);
        // One signal of each kind comes per key, although the step selects a side and its two
        // corners.
        QCOMPARE(clear.count(), 1);
        QCOMPARE(dash.count(), 1);
    }

    void edgesWithinEpsilonTouch()
    {
        // Z2 and Z4 lie 5e-7 to the right of where Z1 and Z3 end.
        ZoneEditor editor(grid2x2(5e-7));
        for (SeamRectZoneItem *item : editor.scene()->zoneItems())
            if (item->getStrCabinetNum() == QLatin1String("2") || item->getStrCabinetNum() == QLatin1String("4"))
                item->setPos(100 + 5e-7, item->pos().y());
        editor.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        sendKey(editor.widget.get(), Qt::Key_Right);
        sendKey(editor.widget.get(), Qt::Key_Right);
        // The tolerance lies somewhere between 5e-7, which still counts as touching, and 2e-6,
        // which does not.
        QCOMPARE(selection(editor), QStringLiteral("1r,2l"));
        QVERIFY(RectZoneViewScene::isItemXPosAdjacent(editor.item("1"), editor.item("2")));
        // Beyond the tolerance they no longer touch.
        editor.item("2")->setPos(100 + 2e-6, 0);
        QVERIFY(!RectZoneViewScene::isItemXPosAdjacent(editor.item("1"), editor.item("2")));
    }

    void oneZoneNeverMoves()
    {
        ZoneEditor editor({makeZone(0, 0, 100, 100, QStringLiteral("1"))});
        editor.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        // With no neighbour, a key can still change the border within the zone, so exactly one
        // side stays coloured.
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Right}) {
            sendKey(editor.widget.get(), key);
            QCOMPARE(editor.scene()->currentZoneItem(), editor.item("1"));
            QCOMPARE(coloured(editor.item("1")).size(), 1);
        }
    }

    void emptySceneOnlySignals()
    {
        ZoneEditor editor({});
        editor.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        QSignalSpy clear(editor.widget.get(), &SeamRectZoneViewWidget::signal_clearSelectItems);
        // The clear signal goes out even with no zone to select.
        sendKey(editor.widget.get(), Qt::Key_Up);
        QCOMPARE(clear.count(), 1);
        QVERIFY(!editor.scene()->currentZoneItem());
    }

    void otherKeySelectsTheBorderAgain()
    {
        ZoneEditor editor(grid2x2());
        editor.widget->setSelectedSideType(OneSide);
        editor.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        sendKey(editor.widget.get(), Qt::Key_Down);
        sendKey(editor.widget.get(), Qt::Key_Down);
        QCOMPARE(selection(editor), QStringLiteral("1b"));
        // Clearing the scene removes the colours but keeps the current zone and border, which lets
        // the unmapped key below bring 1b back. The spy is made after the two steps, so it counts
        // that key alone.
        editor.scene()->clearSceneItemsSelected();
        QCOMPARE(selection(editor), QString());
        QSignalSpy clear(editor.widget.get(), &SeamRectZoneViewWidget::signal_clearSelectItems);
        sendKey(editor.widget.get(), Qt::Key_X);
        QCOMPARE(selection(editor), QStringLiteral("1b"));
        QCOMPARE(clear.count(), 0);
        QCOMPARE(editor.scene()->selectedBorder(), BorderBottom);
    }

    void selectTypeChangeRestarts()
    {
        ZoneEditor editor(grid2x2());
        editor.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        sendKey(editor.widget.get(), Qt::Key_Down);
        sendKey(editor.widget.get(), Qt::Key_Down);
        // Changing the select type forgets the current zone, so up starts afresh at 3l, as in the
        // columns rows of the table.
        editor.widget->setSelectType(SelectColumn);
        QVERIFY(!editor.scene()->currentZoneItem());
        sendKey(editor.widget.get(), Qt::Key_Up);
        QCOMPARE(selection(editor), QStringLiteral("3l"));
    }

    void pickingFunctionsOnLists()
    {
        ZoneEditor editor(grid2x2());
        // The list holds sides and corners as well as zones, and two zones tie for each extreme: 2
        // and 4 share the largest x, and 2 is expected; for the largest y it is 3 rather than 4.
        const QList<QGraphicsItem *> all = editor.scene()->items(Qt::DescendingOrder);
        QCOMPARE(editor.scene()->getXMaxZoneItem(all), editor.item("2"));
        QCOMPARE(editor.scene()->getXMinZoneItem(all), editor.item("1"));
        QCOMPARE(editor.scene()->getYMaxZoneItem(all), editor.item("3"));
        QCOMPARE(editor.scene()->getYMinZoneItem(all), editor.item("1"));
        // An empty list gives null, so callers have to test the result.
        QVERIFY(!editor.scene()->getXMaxZoneItem({}));
    }
};

QTEST_MAIN(TestSeamZoneNavigation)
#include "tst_seamzonenavigation.moc"
