/*
 * Drives the start page's list widgets with simulated mouse input and direct calls, then checks
 * sizes, style sheets, row counts and signals. EquipListWidget wraps a title bar and an inner list
 * of CustomListWidgetMulItem entries, while ListWidgetEx is itself the list and holds
 * CustomListWidgetItem entries. Clicks go in at a button, label or entry, and a QSignalSpy on the
 * owning list shows that they come out there with the right entry, path or row. Each test builds
 * its own widgets on the stack, so the tests share no state and can run in any order.
 */
#include "elidingcontrols.h"
#include "startup/startlistwidgets.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class tst_StartListWidgets : public QObject
{
    Q_OBJECT

private slots:
    void foldsAndUnfolds();
    void loadingOverlay();
    void multiColumnLayout_data();
    void multiColumnLayout();
    void multiColumnEntryHasNoCheckBox();
    void longCountTakesRoomFromTheAddress();
    void entrySignalsReachTheList();
    void removingEntries();
    void recentEntryPressAndHover();
    void deleteRequestsCarryTheRow();
    void deleteItemOutOfRange_data();
    void deleteItemOutOfRange();
    void listStyleSheet();
};

void tst_StartListWidgets::foldsAndUnfolds()
{
    EquipListWidget list(QStringLiteral("设备列表"));
    list.show();
    QCOMPARE(list.height(), 135);
    QVERIFY(list.titleWidget()->dropDownButton()->styleSheet().contains(QStringLiteral("btn_unfold_normal.png")));
    QTest::mouseClick(list.titleWidget()->dropDownButton(), Qt::LeftButton);
    // Folded, minimum and maximum are both 32, so a surrounding layout can neither stretch nor
    // squeeze the title bar.
    QCOMPARE(list.minimumHeight(), 32);
    QCOMPARE(list.maximumHeight(), 32);
    QVERIFY(list.getListWidget()->isHidden());
    QVERIFY(list.titleWidget()->dropDownButton()->styleSheet().contains(QStringLiteral("btn_fold_normal.png")));
    // The old icon has to be gone from the sheet, not merely followed by the new one.
    // "btn_fold_normal.png" does not contain "btn_unfold", so the two checks cannot satisfy each
    // other.
    QVERIFY(!list.titleWidget()->dropDownButton()->styleSheet().contains(QStringLiteral("btn_unfold")));
    QTest::mouseClick(list.titleWidget()->dropDownButton(), Qt::LeftButton);
    QCOMPARE(list.maximumHeight(), 135);
    QVERIFY(!list.getListWidget()->isHidden());
    // The second click leaves the hover icon, not the normal one the list started with.
    QVERIFY(list.titleWidget()->dropDownButton()->styleSheet().contains(QStringLiteral("btn_unfold_hover.png")));
}

void tst_StartListWidgets::loadingOverlay()
{
    EquipListWidget list(QStringLiteral("屏列表"));
    list.show();
    list.slot_StopRefAnimation(); // nothing to stop
    QVERIFY(!list.isRefreshAnimationShown());
    list.setRefLabelText(QStringLiteral("正在刷新显示屏信息"));
    list.slot_ShowRefAnimation();
    QVERIFY(list.isRefreshAnimationShown());
    // geometry() is relative to the parent, so equal rectangles mean full cover as long as the
    // overlay and the list have the same parent.
    QCOMPARE(list.overlay()->geometry(), list.getListWidget()->geometry());
    // The text was set while the overlay was hidden and has to survive showing it.
    QCOMPARE(list.refLabelText(), QStringLiteral("正在刷新显示屏信息"));
    list.slot_StopRefAnimation();
    QVERIFY(!list.isRefreshAnimationShown());
}

// The number of texts picks the layout: two give a fixed 256 px column and a free one, three give
// fixed columns of 206, 110 and 40 px. In both, the last column is right-aligned.
void tst_StartListWidgets::multiColumnLayout_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("widths"); // 0: no fixed width
    QTest::addColumn<QList<int>>("alignments");
    const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
    const int right = int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("two") << QStringList{QStringLiteral("屏幕1"), QStringLiteral("256x128")} << QList<int>{256, 0}
                         << QList<int>{left, right};
    QTest::newRow("three") << QStringList{QStringLiteral("COM3"), QStringLiteral("TR61"), QStringLiteral("3台")}
                           << QList<int>{206, 110, 40} << QList<int>{left, left, right};
}

void tst_StartListWidgets::multiColumnLayout()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, alignments);
    CustomListWidgetMulItem entry(texts, nullptr, false);
    const QList<LabelEx *> labels = entry.getLabelList();
    QCOMPARE(labels.size(), texts.size());
    // The first text doubles as the port name, whatever the column count.
    QCOMPARE(entry.getCurrentDevportName(), texts.first());
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels.at(i)->text(), texts.at(i));
        // A fixed width shows as equal minimum and maximum; a free column keeps Qt's default
        // maximum, QWIDGETSIZE_MAX.
        if (widths.at(i) > 0) {
            QCOMPARE(labels.at(i)->minimumWidth(), widths.at(i));
            QCOMPARE(labels.at(i)->maximumWidth(), widths.at(i));
        } else {
            QCOMPARE(labels.at(i)->maximumWidth(), QWIDGETSIZE_MAX);
        }
        QCOMPARE(int(labels.at(i)->alignment()), alignments.at(i));
    }
    // The constructor's last argument decides this: false gives no enter button, true gives one.
    QCOMPARE(entry.enterButton(), nullptr);
}

// The English card count ("2 units") was cut to "2 …" in its 40 px.
void tst_StartListWidgets::longCountTakesRoomFromTheAddress()
{
    CustomListWidgetMulItem entry({QStringLiteral("127.0.0.2:5200"), QStringLiteral("Kivomax HD"),
                                   QStringLiteral("2 units")},
                                  nullptr, false);
    entry.show();
    // The label widths are settled by the layout when the entry is shown, so they are not measured
    // before that.
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    const QList<LabelEx *> labels = entry.getLabelList();
    // The cast reaches QLabel's own text(), the one on display, while LabelEx::text() gives the
    // full text. Equal strings mean that no label was shortened.
    for (LabelEx *label : labels)
        QCOMPARE(static_cast<QLabel *>(label)->text(), label->text());
    QVERIFY(labels.at(2)->width() > 40);
    // The count borrows its extra width from the first column and the sum stays 246: a count of 50
    // px leaves 196 for the address.
    QCOMPARE(labels.at(0)->width() + labels.at(2)->width(), 206 + 40);
}

void tst_StartListWidgets::multiColumnEntryHasNoCheckBox()
{
    // Without texts there is no first label to take the port name from, so the name has to come
    // back empty.
    CustomListWidgetMulItem empty(QStringList(), nullptr, true);
    QVERIFY(empty.getCurrentDevportName().isEmpty());
    QVERIFY(empty.getLabelList().isEmpty());
    // There is no check box behind this call: it has to do nothing, and isChecked() has to answer
    // false without one.
    empty.setChecked(true);
    QVERIFY(!empty.isChecked());
    QCOMPARE(empty.checkBox(), nullptr);
    QVERIFY(empty.enterButton());
}

void tst_StartListWidgets::entrySignalsReachTheList()
{
    EquipListWidget list(QStringLiteral("设备列表"));
    list.show();
    list.addCustomItem({QStringLiteral("COM3"), QStringLiteral("TR61"), QStringLiteral("3台")}, true);
    list.addCustomItem({QStringLiteral("COM4"), QStringLiteral("TR61"), QStringLiteral("1台")}, true);
    QCOMPARE(list.getItems().size(), 2);
    QCOMPARE(list.getListWidget()->item(0)->sizeHint().height(), 34);
    QSignalSpy settings(&list, &EquipListWidget::signal_everySetting);
    QSignalSpy doubleClicks(&list, &EquipListWidget::signal_itemDoubleClicked);
    QSignalSpy refresh(&list, &EquipListWidget::signal_RefEquipInfo);
    // The second entry is used, so that a list which reports its first entry whatever was clicked
    // fails here.
    CustomListWidgetMulItem *second = list.getItems().at(1);
    QTest::mouseClick(second->enterButton(), Qt::LeftButton);
    QCOMPARE(settings.size(), 1);
    QCOMPARE(settings.first().at(0).value<CustomListWidgetMulItem *>(), second);
    // The double click lands on a label inside the entry, yet the list has to name the entry
    // itself.
    QTest::mouseDClick(second->getLabelList().first(), Qt::LeftButton);
    QCOMPARE(doubleClicks.size(), 1);
    QCOMPARE(doubleClicks.first().at(0).value<CustomListWidgetMulItem *>(), second);
    // A press on an entry does not select its row.
    QTest::mousePress(second, Qt::LeftButton);
    QCOMPARE(list.getListWidget()->currentRow(), -1);
    QTest::mouseClick(list.titleWidget()->refreshButton(), Qt::LeftButton);
    QCOMPARE(refresh.size(), 1);
}

void tst_StartListWidgets::removingEntries()
{
    EquipListWidget list(QStringLiteral("设备列表"));
    for (int i = 0; i < 3; ++i)
        list.addCustomItem({QStringLiteral("COM%1").arg(i)}, false);
    // Row 1 of COM0, COM1, COM2 goes, so COM2 moves up to index 1. The rows of the inner list and
    // getItems() have to shrink together.
    list.removeCustomItem(1);
    QCOMPARE(list.getListWidget()->count(), 2);
    QCOMPARE(list.getItems().size(), 2);
    QCOMPARE(list.getItems().at(1)->getCurrentDevportName(), QStringLiteral("COM2"));
    // A row past the end is ignored.
    list.removeCustomItem(5);
    QCOMPARE(list.getItems().size(), 2);
    list.clearAllCustomItems();
    QCOMPARE(list.getListWidget()->count(), 0);
    QVERIFY(list.getItems().isEmpty());
}

void tst_StartListWidgets::recentEntryPressAndHover()
{
    ListWidgetEx list;
    list.show();
    CustomListWidgetItem *entry = list.addCustomItem(QStringLiteral("a.srcx"), QStringLiteral("/p/a.srcx"));
    QCOMPARE(entry->displayInfo(), QStringLiteral("a.srcx"));
    QCOMPARE(entry->toolTip(), QStringLiteral("/p/a.srcx"));
    QCOMPARE(list.item(0)->sizeHint().height(), 34);
    QSignalSpy paths(&list, &ListWidgetEx::signal_notifyProjectPath);
    QTest::mousePress(entry, Qt::RightButton);
    QTest::mouseRelease(entry, Qt::RightButton);
    QCOMPARE(paths.size(), 0);
    QTest::mousePress(entry, Qt::LeftButton);
    // The press alone reports the path; no release has been sent yet.
    QCOMPARE(paths.size(), 1);
    QCOMPARE(paths.first().at(1).toString(), QStringLiteral("/p/a.srcx"));

    QVERIFY(entry->deleteButton()->isHidden());
    // Enter and leave are sent by hand, so the result does not hang on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(entry, &enter);
    QVERIFY(!entry->deleteButton()->isHidden());
    QCOMPARE(entry->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(entry, &leave);
    QVERIFY(entry->deleteButton()->isHidden());

    // True puts an icon on the warning button, false leaves it with a null one.
    entry->setValidIcon(true);
    QVERIFY(!entry->warningButton()->icon().isNull());
    entry->setValidIcon(false);
    QVERIFY(entry->warningButton()->icon().isNull());
}

void tst_StartListWidgets::deleteRequestsCarryTheRow()
{
    ListWidgetEx list;
    list.show();
    CustomListWidgetItem *a = list.addCustomItem(QStringLiteral("a"), QStringLiteral("/a"));
    CustomListWidgetItem *b = list.addCustomItem(QStringLiteral("b"), QStringLiteral("/b"));
    QSignalSpy deletes(&list, &ListWidgetEx::signal_notifydeleteItem);
    // The button stays hidden until the pointer enters the entry, so it is shown by hand before
    // the click.
    b->deleteButton()->show();
    QTest::mouseClick(b->deleteButton(), Qt::LeftButton);
    QCOMPARE(deletes.size(), 1);
    QCOMPARE(deletes.first().at(2).toInt(), 1);
    QCOMPARE(list.getItemIndex(a), 0);

    // An entry already out of the list reports -1.
    QListWidgetItem *row = list.takeItem(0);
    QCOMPARE(list.getItemIndex(a), -1);
    // The list looks up the row when the signal arrives, so it passes on -1 and not the 0 this
    // entry had before.
    emit a->signal_notifyDeleteItem(a);
    QCOMPARE(deletes.last().at(2).toInt(), -1);
    // takeItem() hands the item to the caller, so the list no longer deletes it.
    delete row;
}

void tst_StartListWidgets::deleteItemOutOfRange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("left");
    // With two entries the valid rows are 0 and 1. Both -1 and 2, the first row past the end,
    // leave the two entries in place.
    QTest::newRow("-1") << -1 << 2;
    QTest::newRow("past end") << 2 << 2;
    QTest::newRow("first") << 0 << 1;
}

void tst_StartListWidgets::deleteItemOutOfRange()
{
    QFETCH(int, row);
    QFETCH(int, left);
    ListWidgetEx list;
    list.addCustomItem(QStringLiteral("a"), QStringLiteral("/a"));
    list.addCustomItem(QStringLiteral("b"), QStringLiteral("/b"));
    list.deleteItem(row);
    QCOMPARE(list.count(), left);
}

void tst_StartListWidgets::listStyleSheet()
{
    ListWidgetEx list;
    // Without a font colour set, the hover rule carries a background alone; setFontColor() below
    // adds the colour and the font family to it.
    QCOMPARE(list.styleSheet(),
             QStringLiteral("QListWidget{background:#f5f5f5; }QListWidget:pressed{border:none;}"
                            "QListWidget::item:hover {background:#ebebeb;}"
                            "QListWidget::item:selected {background:#ebebeb;}"));
    list.setBgNormalColor(QColor(255, 0, 0));
    QVERIFY(list.styleSheet().startsWith(QStringLiteral("QListWidget{background:#ff0000; }")));
    list.setFontColor(QColor(1, 2, 3));
    QVERIFY(list.styleSheet().contains(
        QStringLiteral("QListWidget::item:hover {background:#ebebeb;color:#010203;font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;}")));
    // Alpha comes first, as in Qt's #AARRGGBB: 128, 16, 32, 48 become 80, 10, 20, 30.
    QCOMPARE(ListWidgetEx::fromColorToStr(QColor(16, 32, 48, 128)), QStringLiteral("#80102030"));
}

QTEST_MAIN(tst_StartListWidgets)
#include "tst_startlistwidgets.moc"
