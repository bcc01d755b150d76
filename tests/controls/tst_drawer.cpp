/*
 * Exercises the drawer widgets from the outside: it builds entries, port rows and offline grids,
 * sends mouse and hover events to their child widgets, then checks geometry, style sheets and the
 * signals caught by spies. Presses are followed upwards, from a port or cabinet button through its
 * row and content to the drawer entry. Three helpers supply bare events, a sampled header colour
 * and ready-made cabinets. The tests share no state, since each builds its own widgets, so they
 * can run singly or in another order.
 */
#include "cabinetbutton.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "elidingcontrols.h"
#include "offlineportitem.h"
#include "widgetwithscrollex.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

// Delivers a bare QEvent on the stack directly to the object, so its handlers have run by the time
// this returns and no event loop is needed.
static void sendEvent(QObject *o, QEvent::Type type)
{
    QEvent e(type);
    QCoreApplication::sendEvent(o, &e);
}

// The entry's header background where nothing covers it: inside the left
// margin of its right-hand frame, halfway down.
static QColor headerColour(DrawerItem &item)
{
    QFrame *frame = item.rightFrame();
    // An entry that was never shown may not have been laid out, leaving the frame too narrow to
    // sample. The new size stays on the frame after the call.
    if (frame->width() < 20)
        frame->resize(200, 42);
    const QImage shot = frame->grab().toImage();
    // With a 42-pixel-high image this reads x 2, y 21.
    return shot.pixelColor(2, shot.height() / 2);
}

// Weight and port name are the same for each cabinet made here, so tests tell cabinets apart by
// width or count.
static StructCabinet cabinet(int w, int h, int count)
{
    StructCabinet c;
    c.width = w;
    c.height = h;
    c.count = count;
    c.weight = 7.5f;
    c.commPortName = QStringLiteral("COM3");
    return c;
}

// QtTest runs each private slot as a test and takes a slot ending in _data as the table for its
// namesake. A failed QVERIFY or QCOMPARE returns from the slot at once, so the later steps of a
// test rest on the earlier ones having passed.
class tst_Drawer : public QObject
{
    Q_OBJECT

private slots:
    void addAndOrder()
    {
        Drawer drawer;
        // A null entry must be ignored, leaving the list empty.
        drawer.addDrawerItem(nullptr);
        QVERIFY(drawer.drawerItemList().isEmpty());
        QCOMPARE(drawer.pVBoxlayout()->spacing(), 10);
        auto *a = new DrawerItem;
        auto *b = new DrawerItem;
        drawer.addDrawerItem(a);
        drawer.addDrawerItem(b);
        QCOMPARE(drawer.drawerItemList(), (QList<DrawerItem *>{a, b}));
        QCOMPARE(drawer.pVBoxlayout()->indexOf(a), 0);
        QCOMPARE(drawer.pVBoxlayout()->indexOf(b), 1);
        QCOMPARE(drawer.pVBoxlayout()->count(), 3);  // the stretch stays last
        QCOMPARE(drawer.getItemIndexByDrawerItem(b), 1);
        // An entry the drawer was not given has no index, so the answer is -1, the same value
        // getSelectItem uses for no selection.
        DrawerItem foreign;
        QCOMPARE(drawer.getItemIndexByDrawerItem(&foreign), -1);
        QCOMPARE(drawer.getSelectItem(), -1);

        // Two entries occupy indexes 0 and 1, so 2 is the first invalid one and must remove
        // nothing.
        drawer.removeDrawerItem(2);  // one past the end
        QCOMPARE(drawer.drawerItemList().size(), 2);
        QPointer<DrawerItem> guard(a);
        drawer.removeDrawerItem(0);
        QCOMPARE(drawer.drawerItemList(), QList<DrawerItem *>{b});
        // Deferred deletes are otherwise carried out by the event loop, which does not run here.
        // Delivering them by hand lets the QPointer show that removal destroys the entry as well
        // as taking it off the list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        drawer.clearDrawerItems();
        QVERIFY(drawer.drawerItemList().isEmpty());
    }

    void accordion()
    {
        Drawer drawer;
        auto *a = new DrawerItem;
        auto *b = new DrawerItem;
        a->addItem(new QLabel(QStringLiteral("ports of a")));
        b->addItem(new QLabel(QStringLiteral("ports of b")));
        drawer.addDrawerItem(a);
        drawer.addDrawerItem(b);
        // isVisible is true only when the ancestors are shown too, so the checks on the scroll
        // areas below need a window that is really exposed.
        drawer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drawer));
        QSignalSpy notify(&drawer, &Drawer::signal_notifyItem);
        QSignalSpy selected(a, &DrawerItem::signals_selectedCurrentItem);

        // A click on a closed entry's header opens it, and the one click must give exactly one
        // signal from the drawer and one from the entry.
        QTest::mouseClick(a->headerFrame(), Qt::LeftButton);
        QVERIFY(a->getWorkSpaceIsShow());
        QVERIFY(a->scrollArea()->isVisible());
        QCOMPARE(notify.count(), 1);
        QCOMPARE(selected.count(), 1);

        // The expand button works like the header, and opening b must close a because the drawer
        // keeps one entry open at a time.
        QTest::mouseClick(b->expandButton(), Qt::LeftButton);
        QVERIFY(!a->getWorkSpaceIsShow());
        QVERIFY(b->getWorkSpaceIsShow());

        // A second click on the open entry closes it again, so this leaves both entries closed.
        QTest::mouseClick(b->headerFrame(), Qt::LeftButton);
        QVERIFY(!b->getWorkSpaceIsShow());
        QVERIFY(!b->scrollArea()->isVisible());
        QVERIFY(b->expandButton()->styleSheet().contains(QLatin1String("btn_close_normal.png")));
        QCOMPARE(drawer.getSelectItem(), -1);  // the drawer marks nothing itself

        drawer.setSelectItemByIndex(1);
        QCOMPARE(drawer.getSelectItem(), 1);
        QVERIFY(b->getWorkSpaceIsShow());
        // Only indexes 0 and 1 exist. An index out of range clears the selection and also closes
        // the entry that was open, rather than being ignored.
        drawer.setSelectItemByIndex(7);
        QCOMPARE(drawer.getSelectItem(), -1);
        QVERIFY(!b->getWorkSpaceIsShow());
    }

    void editMode()
    {
        DrawerItem item;
        item.setIsInEditMode(true);
        QSignalSpy shrink(&item, &DrawerItem::notifyIsShrink);
        QSignalSpy settings(&item, &DrawerItem::signal_notifySettings);
        QSignalSpy del(&item, &DrawerItem::signal_deleteItem);
        // In edit mode the header, the expand button and the settings button must stay silent,
        // while the delete button still reports the entry it belongs to.
        QTest::mouseClick(item.headerFrame(), Qt::LeftButton);
        QTest::mouseClick(item.expandButton(), Qt::LeftButton);
        item.settingsButton()->click();
        item.deleteButton()->click();
        QCOMPARE(shrink.count(), 0);
        QCOMPARE(settings.count(), 0);
        QCOMPARE(del.count(), 1);
        QCOMPARE(del.at(0).at(0).value<DrawerItem *>(), &item);
        // The same settings click gets through once edit mode is off, which shows that the earlier
        // silence came from the mode and not from a missing connection.
        item.setIsInEditMode(false);
        item.settingsButton()->click();
        QCOMPARE(settings.count(), 1);
    }

    void checkAll()
    {
        DrawerItem item;
        item.setCheckAllVisible(true);
        // All three signals append to one list, because separate spies would count them but could
        // not show their order. The bool is formatted as a number, so checked gives "content:1"
        // and unchecked "content:0".
        QStringList order;
        connect(&item, &DrawerItem::signal_currentCheckBoxCheck, [&] { order << QStringLiteral("current"); });
        connect(&item, &DrawerItem::signal_checkAllItemContent,
                [&](DrawerItem *, bool on) { order << QStringLiteral("content:%1").arg(on); });
        connect(&item, &DrawerItem::signal_checkAllHasClicked, [&] { order << QStringLiteral("done"); });
        item.checkAllBox()->click();
        QCOMPARE(order, (QStringList{"current", "content:1", "done"}));
        // Checking the box also marks the entry as pressed and opens its work space.
        QVERIFY(item.getItemPressed());
        QVERIFY(item.getWorkSpaceIsShow());

        order.clear();
        // Setting the style moves the check box without emitting any of the three signals. A
        // partial check still counts as checked for the box itself and differs by its picture.
        item.setCheckAllStyle(PartChecked);
        QVERIFY(item.checkAllBox()->isChecked());
        QVERIFY(item.checkAllBox()->styleSheet().contains(QLatin1String("partCheck_normal.png")));
        item.setCheckAllStyle(NoneChecked);
        QVERIFY(!item.checkAllBox()->isChecked());
        QVERIFY(order.isEmpty());
        // The box is already unchecked here, yet the content is told again. This setter must
        // therefore not depend on the box changing state, and it sends neither "current" nor
        // "done".
        item.setCheckAllIsCheck(false);
        QCOMPARE(order, QStringList{"content:0"});
    }

    void onlineLookAndHover()
    {
        DrawerItem item;
        item.setDevicePortName(QStringLiteral("USB.Port.3.Hub.1"), true);
        // The flag decides whether the name is stored: with false the label changes, but
        // getDevicePortName still returns the earlier name.
        item.setDevicePortName(QStringLiteral("shown only"), false);
        QCOMPARE(item.getDevicePortName(), QStringLiteral("USB.Port.3.Hub.1"));
        QCOMPARE(item.portNameLabel()->text(), QStringLiteral("shown only"));

        item.setBOnline(true);
        QCOMPARE(item.deviceNameLabel()->styleSheet(), QStringLiteral("color:rgb(230,112,7);font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;"));
        QCOMPARE(item.statusDot()->styleSheet(), QStringLiteral("background:rgb(47,195,123);border-radius:2px;"));
        // The entry is not shown in this test, so isVisible would be false for its children
        // whatever their state. isHidden reads the child's own flag instead.
        QVERIFY(!item.settingsButton()->isHidden());
        QVERIFY(item.deleteButton()->isHidden());
        // An online entry must not offer deletion, even while the pointer is over its header.
        sendEvent(item.headerFrame(), QEvent::Enter);
        QVERIFY(item.deleteButton()->isHidden());

        item.setBOnline(false);
        QCOMPARE(item.deviceNameLabel()->styleSheet(), QStringLiteral("color:rgb(230,230,230);font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;"));
        QVERIFY(item.settingsButton()->isHidden());
        // Ends the hover begun while the entry was online, so that the widths below start from a
        // state without the pointer.
        sendEvent(item.headerFrame(), QEvent::Leave);
        QVERIFY(item.deleteButton()->isHidden());
        QCOMPARE(item.portNameLabel()->width(), 160);
        sendEvent(item.headerFrame(), QEvent::Enter);
        QVERIFY(!item.deleteButton()->isHidden());
        // The port name gives up 50 pixels, from 160 to 110, while the delete button is showing.
        QCOMPARE(item.portNameLabel()->width(), 110);
        sendEvent(item.headerFrame(), QEvent::Leave);
        QVERIFY(item.deleteButton()->isHidden());

        // The mark as drawn, each way and back: the frame's look follows
        // every change, not only the first.
        item.setDrawItemPressed(true);
        QCOMPARE(headerColour(item), QColor(36, 38, 40));
        item.setDrawItemPressed(false);
        QCOMPARE(headerColour(item), QColor(68, 72, 79));
        item.setDrawItemPressed(true);
        QCOMPARE(headerColour(item), QColor(36, 38, 40));
        QVERIFY(item.getItemPressed());
        item.setWidgetVisible(false);
        QCOMPARE(item.portNameLabel()->width(), 180);
    }

    void expandWithoutContent()
    {
        DrawerItem item;
        item.setWorkSpaceisShow(true);
        QVERIFY(item.getWorkSpaceIsShow());
        // With no content added the entry counts as open and shows the open arrow, but the empty
        // scroll area stays hidden.
        QVERIFY(item.scrollArea()->isHidden());
        QVERIFY(item.expandButton()->styleSheet().contains(QLatin1String("btn_open_normal.png")));

        DrawerItem plugin;
        // With the scroll area switched off, opening acts on the content widget itself.
        plugin.setBVisibleScrolArea(false);
        plugin.setWorkSpaceisShow(true);  // no content widget yet: nothing to show
        auto *content = new QLabel(QStringLiteral("devices"));
        plugin.addContentWidget(content);
        QVERIFY(content->isHidden());
        // Adding the widget hid it although opening was already requested, so the same request has
        // to take effect a second time.
        plugin.setWorkSpaceisShow(true);
        QVERIFY(!content->isHidden());
    }

    void portRows()
    {
        DrawerItemContent content;
        QSignalSpy pressed(&content, &DrawerItemContent::signal_ItemContentPortItemPressed);
        QSignalSpy taken(&content, &DrawerItemContent::signal_notifyAddBeenTakenCabinetModel);
        content.addRowLineItem(1, NetPortItem, {});
        QCOMPARE(content.height(), 74);
        RowLineItem *row = content.lsRowLineItems().at(0);
        QCOMPARE(row->portLabel()->text(), QStringLiteral("1"));
        QCOMPARE(row->portButton()->styleSheet(),
                 QStringLiteral("QToolButton{border-image: url(:/Resource/Images/globalResource/drawer/btn_Port_normal_1.png);}"
                                "QToolButton:hover{border-image: url(:/Resource/Images/globalResource/drawer/btn_Port_hover_1.png);}"));
        QVERIFY(row->cabinetButtonList().isEmpty());

        content.addRowLineItem(2, CoaxialItem, {cabinet(100, 50, 3), cabinet(64, 64, 1), cabinet(128, 64, 2)});
        // Each row adds 74 pixels, so two rows make 148.
        QCOMPARE(content.height(), 148);
        QCOMPARE(content.index(), 2);
        RowLineItem *row2 = content.lsRowLineItems().at(1);
        const auto buttons = row2->cabinetButtonList();
        QCOMPARE(buttons.size(), 3);
        // Groups sit 69 pixels apart whatever the cabinet's own width and height, at 0, 69 and
        // 138, which makes the strip 3 * 69 = 207 wide.
        QCOMPARE(buttons.at(0)->pos(), QPoint(0, 0));
        QCOMPARE(buttons.at(1)->pos(), QPoint(69, 0));
        QCOMPARE(buttons.at(2)->pos(), QPoint(138, 0));
        QCOMPARE(row2->stripWidget()->size(), QSize(207, 69));
        QCOMPARE(buttons.at(0)->cabinetCount(), 3);
        QCOMPARE(buttons.at(0)->getCabinetInitCount(), 3);
        QCOMPARE(buttons.at(0)->getCabinetweight(), 7.5f);
        QVERIFY(buttons.at(0)->isDrawCabinetCount());
        QCOMPARE(buttons.at(0)->cabinetNormalBgColor(), QColor(48, 50, 56));

        QTest::mousePress(row2->portButton(), Qt::LeftButton);
        QTest::mouseRelease(row2->portButton(), Qt::LeftButton);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).value<RowLineItem *>(), row2);
        // The row reports the press but does not change its own state; whoever receives the signal
        // calls setItemPressed.
        QVERIFY(!row2->bPressed());  // the user sets the look

        // A cabinet group released is forwarded through row and content.
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
        QCOMPARE(taken.count(), 1);
        QCOMPARE(taken.at(0).at(0).value<StructCabinet>().width, 64);

        // Disabled wins over pressed in the picture, while bPressed still records the press.
        row2->setItemDisabled(true);
        row2->setItemPressed();
        QVERIFY(row2->bPressed());
        QVERIFY(!row2->getItemIsEnabled());
        QVERIFY(row2->portButton()->styleSheet().contains(QLatin1String("btn_coaxial_disabled_2.png")));
        row2->setItemDisabled(false);
        row2->setItemPressed();
        QCOMPARE(row2->portButton()->styleSheet(),
                 QStringLiteral("QToolButton{border-image: url(:/Resource/Images/globalResource/drawer/btn_coaxial_pressed_2.png);}"));
        // The index chooses the number in the picture's name from the next look onwards; the label
        // keeps the 2 it was made with.
        row2->setPortIndex(5);
        QCOMPARE(row2->portLabel()->text(), QStringLiteral("2"));
        row2->setItemReleased();
        QVERIFY(row2->portButton()->styleSheet().contains(QLatin1String("btn_coaxial_normal_5.png")));

        // The text given here must not turn up as the content widget's own tool tip.
        content.setToolTipText(QStringLiteral("tip"));
        QCOMPARE(content.toolTip(), QString());
    }

    // A row told a card's read cabinets shows them as a row made with them
    // would: the old groups gone, the strip at its left end, the arrows
    // as the new groups need, the port released and enabled.
    void rowCabinetsReplaced_data()
    {
        // The rows marked as scrolled start with three or four groups, because two fit the strip
        // and leave nothing to scroll. Going from four to three keeps the strip overfull, so there
        // the scroll position has to be reset on purpose and not merely by a shrinking range.
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("scrolled");
        QTest::addColumn<int>("after");
        QTest::newRow("none to three") << 0 << false << 3;
        QTest::newRow("three to one, scrolled") << 3 << true << 1;
        QTest::newRow("four to three, scrolled") << 4 << true << 3;
        QTest::newRow("two to none") << 2 << false << 0;
    }

    void rowCabinetsReplaced()
    {
        QFETCH(int, before);
        QFETCH(bool, scrolled);
        QFETCH(int, after);
        DrawerItemContent content;
        QList<StructCabinet> first;
        for (int i = 0; i < before; ++i)
            first << cabinet(32 + i, 32, i + 1);
        content.addRowLineItem(1, NetPortItem, first);
        RowLineItem *row = content.lsRowLineItems().at(0);
        content.show();
        QVERIFY(QTest::qWaitForWindowExposed(&content));
        WidgetWithScrollEx *strip = row->cabinetStrip();
        QScrollBar *bar = strip->scrollArea()->horizontalScrollBar();
        if (scrolled) {
            // The scroll range may settle only after further events, hence the retrying check
            // before the arrow is clicked.
            QTRY_VERIFY(bar->maximum() > 0);
            QTest::mouseClick(strip->rightButton(), Qt::LeftButton);
            QVERIFY(bar->value() > 0);
            QVERIFY(strip->leftButton()->isVisibleTo(strip));
        }
        QList<QPointer<CabinetButton>> old;
        for (CabinetButton *b : row->cabinetButtonList())
            old << b;
        // Puts the row into the disabled and pressed state that setCabinets has to undo.
        row->setItemDisabled(true);
        row->setItemPressed();

        QList<StructCabinet> next;
        for (int i = 0; i < after; ++i)
            next << cabinet(100 + i, 50, 10 + i);
        row->setCabinets(next);
        // Only deferred deletes are delivered here, not posted layout requests. Positions, arrows
        // and the visibility of the new buttons must therefore be right without waiting for the
        // event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<CabinetButton> &b : qAsConst(old))
            QVERIFY(b.isNull());
        QCOMPARE(content.lsRowLineItems().size(), 1);
        const QList<CabinetButton *> buttons = row->cabinetButtonList();
        QCOMPARE(buttons.size(), after);
        for (int i = 0; i < after; ++i) {
            QCOMPARE(buttons.at(i)->pos(), QPoint(69 * i, 0));
            QCOMPARE(buttons.at(i)->cabinetCount(), 10 + i);
            QVERIFY(buttons.at(i)->isVisible());
        }
        if (after > 0)
            QCOMPARE(row->stripWidget()->size(), QSize(69 * after, 69));
        // The strip widget is fetched again after the change, and the scroll area must be holding
        // that same one.
        QCOMPARE(strip->scrollArea()->widget(), row->stripWidget());
        QCOMPARE(bar->value(), bar->minimum());
        QVERIFY(!strip->leftButton()->isVisibleTo(strip));
        // Two groups fill the 138-pixel strip; a third needs the arrow.
        QCOMPARE(strip->rightButton()->isVisibleTo(strip), after > 2);
        // The placeholder stands in when the right arrow is hidden, so exactly one of the two
        // shows: the arrow for three groups (207 pixels), the placeholder for two or fewer.
        QCOMPARE(strip->rightPlaceholder()->isVisibleTo(strip), after <= 2);
        QVERIFY(!row->bPressed());
        QVERIFY(row->getItemIsEnabled());
        QCOMPARE(row->portButton()->styleSheet(),
                 QStringLiteral("QToolButton{border-image: url(:/Resource/Images/globalResource/drawer/btn_Port_normal_1.png);}"
                                "QToolButton:hover{border-image: url(:/Resource/Images/globalResource/drawer/btn_Port_hover_1.png);}"));
        if (after > 0) {
            // Clicking a new button checks that the replacements are wired through row and content
            // as well. For three groups the last has width 100 + 3 - 1 = 102.
            QSignalSpy taken(&content, &DrawerItemContent::signal_notifyAddBeenTakenCabinetModel);
            QTest::mouseClick(buttons.last(), Qt::LeftButton);
            QCOMPARE(taken.count(), 1);
            QCOMPARE(taken.at(0).at(0).value<StructCabinet>().width, 100 + after - 1);
        }
    }

    // A fibre row gets its label, but pressing or disabling it must leave the port button without
    // a style sheet.
    void fibreRowHasNoLook()
    {
        RowLineItem row;
        row.setLineItemType(4, FibreItem);
        QCOMPARE(row.portLabel()->text(), QStringLiteral("4"));
        row.setItemPressed();
        row.setItemDisabled(true);
        QCOMPARE(row.portButton()->styleSheet(), QString());
    }

    void drawerForwardsRowPresses()
    {
        DrawerItem item;
        auto *content = new DrawerItemContent;
        content->addRowLineItem(1, NetPortItem, {});
        // String-based connections are matched at run time, so a changed signature would still
        // compile and show up here as a spy count of 0.
        connect(content, SIGNAL(signal_ItemContentPortItemPressed(RowLineItem*)), &item,
                SLOT(on_itemContentPortItemPressed(RowLineItem*)));
        item.addItem(content);
        QSignalSpy spy(&item, &DrawerItem::signal_ItemContentPortItemPressed);
        QTest::mousePress(content->lsRowLineItems().at(0)->portButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // The entry puts itself first in the signal, so a receiver can tell which entry the row
        // belongs to.
        QCOMPARE(spy.at(0).at(0).value<DrawerItem *>(), &item);
    }

    void offlineGrid_data()
    {
        QTest::addColumn<int>("count");
        // The type travels as a plain int and is cast back in the test, which spares registering
        // the enum with Qt's meta-type system.
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        // The height is 12 plus 44 for each row of four: six ports need two rows, 12 + 2 * 44 =
        // 100. With no ports, or a negative count, the 12 remains.
        QTest::newRow("six-net") << 6 << int(NetPortItem) << QSize(244, 100);
        QTest::newRow("four-coaxial") << 4 << int(CoaxialItem) << QSize(244, 56);
        QTest::newRow("sixteen-net") << 16 << int(NetPortItem) << QSize(244, 188);
        QTest::newRow("none") << 0 << int(NetPortItem) << QSize(244, 12);
        QTest::newRow("negative") << -3 << int(NetPortItem) << QSize(244, 12);
    }
    void offlineGrid()
    {
        QFETCH(int, count);
        QFETCH(int, type);
        QFETCH(QSize, size);
        OfflinePortItemContentFrame grid;
        grid.addPortItem(count, ItemType(type));
        QCOMPARE(grid.size(), size);
        const auto items = grid.lsOfflinePortItems();
        QCOMPARE(items.size(), qMax(0, count));
        for (int i = 0; i < items.size(); ++i) {
            int row, column, rs, cs;
            // The layout is asked for the cell by item, so the check does not depend on the order
            // in which it stores them. Item 5, for example, belongs in row 1, column 1 and carries
            // port number 6.
            grid.gridLayout()->getItemPosition(grid.gridLayout()->indexOf(items.at(i)), &row, &column, &rs, &cs);
            QCOMPARE(row, i / 4);
            QCOMPARE(column, i % 4);
            QCOMPARE(items.at(i)->portIndex(), i + 1);
            QCOMPARE(items.at(i)->portLabel()->text(), QString::number(i + 1));
        }
        if (!items.isEmpty()) {
            // Network ports use "Port" in their picture names, not the name of the enum value. The
            // last entry's number equals the count.
            const QString kind = type == CoaxialItem ? QStringLiteral("coaxial") : QStringLiteral("Port");
            QVERIFY(items.last()->portButton()->styleSheet().contains(
                QStringLiteral("btn_%1_normal_%2.png").arg(kind).arg(count)));
        }
    }

    void offlineEntryPress()
    {
        OfflinePortItemContentFrame grid;
        grid.addPortItem(6, NetPortItem);
        QSignalSpy spy(&grid, &OfflinePortItemContentFrame::signal_portItemPressed);
        OfflinePortItemFrame *third = grid.lsOfflinePortItems().at(2);
        // The press alone is enough for the signal; no release follows.
        QTest::mousePress(third->portButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<OfflinePortItemFrame *>(), third);
        QCOMPARE(third->portIndex(), 3);
        // Position 2 in the list is port 3, and after this call the label, portIndex and the
        // disabled picture all show 3.
        third->setPortIndex(2);
        QCOMPARE(third->portLabel()->text(), QStringLiteral("3"));
        QCOMPARE(third->portIndex(), 3);
        third->setItemDisabled(true);
        QVERIFY(!third->getItemIsEnabled());
        QVERIFY(third->portButton()->styleSheet().contains(QLatin1String("btn_Port_disabled_3.png")));
    }
};

// Supplies main with the application object that widgets need. The class is declared in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(tst_Drawer)
#include "tst_drawer.moc"
