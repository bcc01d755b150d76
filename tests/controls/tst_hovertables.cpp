/*
 * Tests row highlighting and the check box column of two table widgets. The tests emit cellEntered
 * by hand in place of a moving mouse, then read the items' backgrounds and hoverRow(), the row the
 * table remembers. That remembered row links one move to the next: it tells the table which row to
 * paint back.
 */
#include "hovertables.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

// The row colours the tables must produce, at rest and under the mouse.
static const QColor kDefault(41, 42, 48);
static const QColor kHover(77, 80, 87);

// A new table has no items, and item() returns null for such cells. The table owns the items put
// in here, and none has an empty text.
static void fill(QTableWidget &t, int rows, int columns)
{
    t.setRowCount(rows);
    t.setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            t.setItem(r, c, new QTableWidgetItem(QStringLiteral("%1,%2").arg(r).arg(c)));
}

// The cell must hold an item. One that was never painted reads as black here, so tests for an
// untouched row compare its BackgroundRole data with an empty QVariant.
static QColor rowColour(QTableWidget &t, int row, int column = 0)
{
    return t.item(row, column)->background().color();
}

class tst_HoverTables : public QObject
{
    Q_OBJECT

private slots:
    void hoverMoves()
    {
        NewTableWidget t;
        fill(t, 6, 3);
        emit t.cellEntered(2, 1);
        QCOMPARE(rowColour(t, 2), kHover);
        // The mouse entered column 1, but column 2 is painted too: the highlight covers the row.
        QCOMPARE(rowColour(t, 2, 2), kHover);
        emit t.cellEntered(5, 0);
        QCOMPARE(rowColour(t, 2), kDefault);
        QCOMPARE(rowColour(t, 5), kHover);
        QCOMPARE(t.hoverRow(), 5);

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&t, &leave);
        QCOMPARE(rowColour(t, 5), kDefault);
        // Leaving restores the colour but does not forget the row.
        QCOMPARE(t.hoverRow(), 5);
    }

    void selectedRowKeepsItsLook()
    {
        KVTableWidget t;
        fill(t, 4, 2);
        t.setSelectionBehavior(QAbstractItemView::SelectRows);
        t.selectRow(1);
        emit t.cellEntered(1, 0);
        // A selected row is remembered but gets no background of its own.
        QCOMPARE(t.item(1, 0)->data(Qt::BackgroundRole), QVariant());
        QCOMPARE(t.hoverRow(), 1);
        t.clearSelection();
        emit t.cellEntered(3, 0);
        QCOMPARE(rowColour(t, 1), kDefault);  // repainted on the next move
        QCOMPARE(rowColour(t, 3), kHover);
    }

    void emptyTextAndMissingItems()
    {
        NewTableWidget t;
        fill(t, 3, 4);
        t.item(0, 1)->setText(QString());
        emit t.cellEntered(0, 1);
        // Entering a cell with an empty text paints nothing, not even the neighbour that has one.
        QCOMPARE(t.item(0, 0)->data(Qt::BackgroundRole), QVariant());

        // takeItem() hands the item to the caller, so it is deleted here. Colouring the row must
        // then pass over the gap without filling it.
        delete t.takeItem(2, 3);
        t.setRowColor(2, Qt::green);
        QCOMPARE(rowColour(t, 2, 2), QColor(Qt::green));
        QVERIFY(!t.item(2, 3));
    }

    void resetOnFreshTable()
    {
        KVTableWidget t;
        fill(t, 2, 2);
        // With no row entered yet, the reset leaves the items untouched; after a move onto row 0
        // it paints that row in the resting colour.
        t.resetDoubleClickedTableColor();
        QCOMPARE(t.item(0, 0)->data(Qt::BackgroundRole), QVariant());
        emit t.cellEntered(0, 0);
        t.resetDoubleClickedTableColor();
        QCOMPARE(rowColour(t, 0), kDefault);
        t.initTable();
        QCOMPARE(t.hoverRow(), -1);
    }

    void checkColumn()
    {
        NewTableWidget t;
        fill(t, 4, 2);
        t.resize(300, 200);
        t.setAddCheckBoxVisible(true);
        QCOMPARE(t.columnCount(), 3);
        QCOMPARE(t.columnWidth(0), 30);
        QVERIFY(t.headerCheckBox());
        QCOMPARE(t.headerCheckBox()->geometry(), QRect(0, 10, 26, 26));
        QList<QCheckBox *> boxes;
        for (int r = 0; r < 4; ++r) {
            boxes << qobject_cast<QCheckBox *>(t.cellWidget(r, 0));
            QVERIFY(boxes.last());
        }
        t.headerCheckBox()->setCheckState(Qt::Checked);
        for (QCheckBox *b : qAsConst(boxes))
            QVERIFY(b->isChecked());
        // The partial state leaves the rows' boxes as they were, which shows because they are all
        // checked at this point.
        t.headerCheckBox()->setCheckState(Qt::PartiallyChecked);
        for (QCheckBox *b : qAsConst(boxes))
            QVERIFY(b->isChecked());
        t.headerCheckBox()->setCheckState(Qt::Unchecked);
        for (QCheckBox *b : qAsConst(boxes))
            QVERIFY(!b->isChecked());

        t.setAddCheckBoxVisible(false);
        QVERIFY(!t.headerCheckBox());
        // Switching off removes the boxes, but the added column stays: 3, not 2.
        QCOMPARE(t.columnCount(), 3);
        QVERIFY(!t.cellWidget(0, 0));
    }

    void tableSettings()
    {
        NewTableWidget t;
        // Without mouse tracking, Qt emits cellEntered only while a button is held down.
        QVERIFY(t.hasMouseTracking());
        QCOMPARE(t.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(t.editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(t.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(t.verticalScrollBar()->objectName(), QStringLiteral("TableWidgetScrollBar"));
        QVERIFY(!t.verticalHeader()->isVisible() || t.verticalHeader()->isHidden());
    }
};

QTEST_MAIN(tst_HoverTables)
#include "tst_hovertables.moc"
