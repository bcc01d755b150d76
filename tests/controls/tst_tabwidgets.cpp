/*
 * Checks tab widgets, tab bars and a scrolling strip mainly by pixel geometry: tab widths, the
 * place of the add button, scroll positions, and when a text is long enough to earn a tool tip.
 * Because results depend on text width, the font setup runs before the first test, and texts are
 * built by measuring rather than by counting letters. Where a position depends on a finished
 * layout, the test shows the widget, waits for exposure and often calls grab() before reading it.
 * The page tests also settle who owns a page after its tab is gone.
 */
#include "kvtabwidget.h"
#include "tablewidgetex.h"
#include "widgetwithscrollex.h"
#include "testfont.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

// Adds letters until the text is at least minWidth wide, so the result overshoots by less than one
// "n". A minWidth of 0 or less gives an empty string.
static QString textOfWidth(const QFont &font, int minWidth)
{
    const QFontMetrics fm(font);
    QString t;
    while (fm.horizontalAdvance(t) < minWidth)
        t += QLatin1Char('n');
    return t;
}

// Exposes the tab size hint for the equal-width rule.
class ProbeTabBar : public TabBarRd
{
public:
    using TabBarRd::TabBarRd;
    using TabBarRd::tabSizeHint;
};

class tst_TabWidgets : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase() once before the other tests, so the font setup is done before
    // any text is measured.
    void initTestCase() { TESTFONT_INSTALL(); }
    // The counter and the name can part ways. From index 2, addTable(false) names the tab with the
    // next number, 3. addTable(true) then names its tab 1, but the counter still moves on to 4.
    void numberedTabs()
    {
        TableWidgetEx tabs(nullptr, TableWidgetEx::TabsWithAddButton, QStringLiteral("屏幕"));
        QVERIFY(tabs.addButton());
        QCOMPARE(tabs.addButton()->objectName(), QStringLiteral("TabWidgetAddBtn"));
        QVERIFY(tabs.tabsClosable());
        QSignalSpy add(&tabs, &TableWidgetEx::notifyAddTable);
        tabs.on_addTable();
        QCOMPARE(add.count(), 0);  // no tabs yet

        tabs.setIndex(2);
        tabs.addTable(false);
        QCOMPARE(tabs.tabText(0), QStringLiteral("屏幕 3"));
        tabs.addTable(true);
        QCOMPARE(tabs.tabText(1), QStringLiteral("屏幕 1"));
        QCOMPARE(tabs.index(), 4);
        QCOMPARE(tabs.currentIndex(), 1);
        // The slot only announces the wish for a tab, with the current counter as its argument.
        // The count of 2 checked at the end shows that it adds none itself.
        tabs.on_addTable();
        QCOMPARE(add.count(), 1);
        QCOMPARE(add.at(0).at(0).toInt(), 4);

        QSignalSpy remove(&tabs, &TableWidgetEx::signals_removeTable);
        // Stands in for a click on the close cross of tab 1, without having to find the cross on
        // screen.
        emit tabs.tabBar()->tabCloseRequested(1);
        QCOMPARE(remove.count(), 1);
        QCOMPARE(remove.at(0).at(0).toInt(), 1);
        QCOMPARE(tabs.count(), 2);  // the receiver removes it
    }

    // A close button lowers the width at which a tip appears. A text of about 90 px gets one on a
    // closable tab but not on a plain one, while 60 px is short enough for the first and 130 px
    // too long for the second.
    void tabTextTip_data()
    {
        QTest::addColumn<bool>("closable");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<bool>("tip");
        QTest::newRow("closable-90") << true << 90 << true;
        QTest::newRow("plain-90") << false << 90 << false;
        QTest::newRow("closable-60") << true << 60 << false;
        QTest::newRow("plain-130") << false << 130 << true;
    }
    void tabTextTip()
    {
        QFETCH(bool, closable);
        QFETCH(int, textWidth);
        QFETCH(bool, tip);
        TableWidgetEx tabs(nullptr, TableWidgetEx::PlainTabs, QStringLiteral("Screen"));
        tabs.setTabsClosable(closable);
        tabs.addTable(false);
        // Just above the width asked for; the rows keep clear of the limits.
        QString text = textOfWidth(tabs.font(), textWidth);
        tabs.setTabText(0, text);
        // The tip carries the full text and the tab text itself is left alone, so a caller reading
        // tabText() gets what was set.
        QCOMPARE(tabs.tabToolTip(0), tip ? text : QString());
        QCOMPARE(tabs.tabText(0), text);
    }

    void cornerFollowsLastTab()
    {
        // Names short enough for the 100 px panel width.
        TableWidgetEx tabs(nullptr, TableWidgetEx::TabsWithAddButton, QStringLiteral("S"));
        tabs.setBMovedCornerButton(true);
        tabs.resize(600, 200);
        for (int i = 0; i < 3; ++i)
            tabs.addTable(false);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        // grab() lays out and paints the widget at once, so the button has its final place before
        // it is read.
        tabs.grab();
        // The expected 311 is 11 px past the end of three 100 px panels.
        QCOMPARE(tabs.addButton()->x(), 311);
        QCOMPARE(tabs.addButton()->y(), 4);

        // A tab wider than the panel width (a long name, a large font)
        // pushes the button along instead of lying under it.
        tabs.setTabText(2, QStringLiteral("Screen with a long name 3"));
        tabs.grab();
        const QRect last = tabs.tabBar()->tabRect(2);
        // Makes sure the long name really reaches past the button's old place; otherwise the next
        // check could pass without the button having moved.
        QVERIFY(last.right() > 311);
        // tabRect() is in the tab bar's coordinates, so the bar's own x is added to reach those of
        // the tab widget. QRect::right() is the last pixel inside, hence the + 1, and 8 is the
        // gap. With the bar at 0 and a last tab from 200 that is 180 wide, right() is 379 and the
        // button belongs at 388.
        QCOMPARE(tabs.addButton()->x(), tabs.tabBar()->x() + last.right() + 1 + 8);
    }

    // The first tab comes from addTable when a title is given, the others
    // carry the names; "renamed" is tab 0's later text (a rename, or a
    // language switch of a numbered name). Short texts that an elided
    // "Ab..." would outgrow are the ones that matter.
    void tabsShowWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("renamed");
        QTest::addColumn<bool>("fits");
        const QString zh = QStringLiteral("屏幕");
        const QString en = QStringLiteral("Screen");
        QTest::newRow("short name") << QString() << QStringList{"Hall"} << QString() << true;
        QTest::newRow("one letter") << QString() << QStringList{"H"} << QString() << true;
        QTest::newRow("long name") << QString() << QStringList{"Hall of the eastern exhibition centre"} << QString()
                                   << true;
        QTest::newRow("numbered zh") << zh << QStringList() << QString() << true;
        QTest::newRow("numbered en") << en << QStringList() << QString() << true;
        QTest::newRow("two short") << QString() << QStringList{"Hall", "Hub"} << QString() << true;
        QTest::newRow("renamed short") << QString() << QStringList{"Hall1"} << QStringLiteral("Hall") << true;
        QTest::newRow("renamed long") << QString() << QStringList{"Hall"} << QStringLiteral("Hall of the east")
                                      << true;
        // The two language rows keep the number and change only the word, once to a narrower and
        // once to a wider text, so the tab must resize both ways.
        QTest::newRow("language en to zh") << en << QStringList() << zh + QStringLiteral(" 1") << true;
        QTest::newRow("language zh to en") << zh << QStringList() << en + QStringLiteral(" 1") << true;
        // Forty such names cannot fit into a window 1000 px wide. This is the one row in which the
        // scroll arrows must appear.
        QStringList many;
        for (int i = 1; i <= 40; ++i)
            many << QStringLiteral("Hall of the east %1").arg(i);
        QTest::newRow("too many") << QString() << many << QString() << false;
    }
    void tabsShowWhole()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, names);
        QFETCH(QString, renamed);
        QFETCH(bool, fits);
        QWidget window;
        auto *layout = new QGridLayout(&window);
        auto *tabs = new TableWidgetEx(&window, TableWidgetEx::TabsWithAddButton, title);
        tabs->setBMovedCornerButton(true);
        layout->addWidget(tabs);
        window.resize(1000, 600);
        if (!title.isEmpty())
            tabs->addTable(true);
        // The plain addTab() bypasses the numbering of addTable(), so these tabs keep exactly the
        // given names.
        for (const QString &name : names)
            tabs->addTab(new QWidget, name);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Renaming after the window is shown tests that an existing layout is redone, not just
        // that the first one is right.
        if (!renamed.isEmpty())
            tabs->setTabText(0, renamed);
        window.grab();

        QTabBar *bar = tabs->tabBar();
        // The scroll arrows are tool buttons inside the tab bar, visible only when the tabs need
        // more room than the bar has.
        bool scrolls = false;
        for (QToolButton *arrow : bar->findChildren<QToolButton *>())
            scrolls = scrolls || arrow->isVisible();
        QCOMPARE(scrolls, !fits);
        // When the bar scrolls, some tabs lie outside it by design, so the containment checks
        // below would not hold.
        if (!fits)
            return;
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            QVERIFY2(bar->rect().contains(tab), qPrintable(tabs->tabText(i)));
            QWidget *close = bar->tabButton(i, QTabBar::RightSide);
            // tabButton() returns null for a tab without a button, so the pointer is tested before
            // it is used.
            QVERIFY(close && close->isVisible());
            // The cross must lie within its own tab. If the tab were too narrow for its text and
            // button, the cross would stick out.
            QVERIFY2(tab.contains(close->geometry()), qPrintable(tabs->tabText(i)));
        }
    }

    void scrollStrip()
    {
        WidgetWithScrollEx strip;
        QCOMPARE(strip.objectName(), QStringLiteral("WidgetWithScrollEx"));
        // isHidden() tells whether the button itself was hidden. isVisible() would be of no use
        // here, as it is false for every child of a strip not yet shown.
        QVERIFY(strip.leftButton()->isHidden());
        QVERIFY(strip.rightButton()->isHidden());
        auto *content = new QWidget;
        content->setFixedSize(300, 69);
        strip.addWidget(content);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QScrollBar *bar = strip.scrollArea()->horizontalScrollBar();
        // The scroll range settles only as layout events are handled, so this check keeps the
        // event loop running until it holds. 138 px of the 300 px content are in view, which
        // leaves 162 to scroll.
        QTRY_COMPARE(bar->maximum(), 300 - 138);
        QVERIFY(strip.leftButton()->isHidden());
        // At either end of the range the arrow gives way to its placeholder, so exactly one of the
        // two is shown on each side.
        QVERIFY(!strip.leftPlaceholder()->isHidden());
        QVERIFY(!strip.rightButton()->isHidden());

        // Each click scrolls by 74 px: 0, 74, 148, and then 162 instead of 222, because the scroll
        // bar stops at its maximum. One step back from there is 162 - 74 = 88, not the earlier
        // 148.
        QTest::mouseClick(strip.rightButton(), Qt::LeftButton);
        QCOMPARE(bar->value(), 74);
        QVERIFY(!strip.leftButton()->isHidden());
        QTest::mouseClick(strip.rightButton(), Qt::LeftButton);
        QCOMPARE(bar->value(), 148);
        QTest::mouseClick(strip.rightButton(), Qt::LeftButton);
        QCOMPARE(bar->value(), 162);
        QVERIFY(strip.rightButton()->isHidden());
        QVERIFY(!strip.rightPlaceholder()->isHidden());

        QTest::mouseClick(strip.leftButton(), Qt::LeftButton);
        QCOMPARE(bar->value(), 88);
        QVERIFY(!strip.rightButton()->isHidden());
    }

    // Content exactly as wide as the visible 138 px is the limit case: nothing is left to scroll,
    // so both placeholders stand in for the arrows.
    void narrowStripKeepsArrowsHidden()
    {
        WidgetWithScrollEx strip;
        auto *content = new QWidget;
        content->setFixedSize(138, 69);
        strip.addWidget(content);
        QVERIFY(strip.leftButton()->isHidden());
        QVERIFY(strip.rightButton()->isHidden());
        QVERIFY(!strip.leftPlaceholder()->isHidden());
        QVERIFY(!strip.rightPlaceholder()->isHidden());
    }

    // Whole pixels cannot split 301 evenly by three: 301 / 3 = 100 with 1 left over, which goes to
    // the last tab. Without that the tabs would end one pixel short of the bar's edge.
    void fillTabsShareTheRemainder()
    {
        ProbeTabBar bar;
        bar.setTabBarType(TabBarRd::FillTabs);
        for (int i = 0; i < 3; ++i)
            bar.addTab(QStringLiteral("T%1").arg(i));
        bar.resize(301, 28);
        QCOMPARE(bar.tabSizeHint(0), QSize(100, 28));
        QCOMPARE(bar.tabSizeHint(1), QSize(100, 28));
        QCOMPARE(bar.tabSizeHint(2), QSize(101, 28));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.tabRect(0).width() + bar.tabRect(1).width() + bar.tabRect(2).width(), 301);
        QCOMPARE(bar.tabRect(2).width(), 101);
    }

    // Tab bar and page stack must move together, so after each addTab() the index, the current
    // widget and the stack are all compared. A newly added page becomes the current one.
    void kvTabWidgetPages()
    {
        KVTabWidget w;
        QWidget *pages[3] = {new QWidget, new QWidget, new QWidget};
        for (int i = 0; i < 3; ++i) {
            w.addTab(pages[i], QStringLiteral("Page %1").arg(i));
            QCOMPARE(w.currentIndex(), i);
            QCOMPARE(w.currentWidget(), pages[i]);
            QCOMPARE(w.getStackWidget()->currentWidget(), pages[i]);
        }
        QVERIFY(w.tabToolTip(0).isEmpty());

        auto *inserted = new QWidget;
        w.insertTab(0, inserted, QStringLiteral("First"));
        // Inserting in front shifts the current page from index 2 to 3. The page shown stays the
        // same and the new one is not selected.
        QCOMPARE(w.currentIndex(), 3);
        QCOMPARE(w.tabText(0), QStringLiteral("First"));

        w.removeTab(0);
        QCOMPARE(w.tabText(0), QStringLiteral("Page 0"));
        QCOMPARE(w.indexOf(inserted), -1);  // handed back, not deleted
        delete inserted;

        // The last tab cannot be closed; another one goes with its page.
        w.slot_tabCloseRequested(1);
        QCOMPARE(w.count(), 2);
        QCOMPARE(w.indexOf(pages[1]), -1);
        // Closing hands the page back as removeTab() does, so the test deletes it. If the widget
        // deleted pages itself, this would be a double delete.
        delete pages[1];
        w.slot_tabCloseRequested(0);
        QCOMPARE(w.count(), 1);
        delete pages[0];
        w.slot_tabCloseRequested(0);
        QCOMPARE(w.count(), 1);
        QCOMPARE(w.tabText(0), QStringLiteral("Page 2"));
    }

    void kvTabWidgetRename_data()
    {
        QTest::addColumn<int>("extra");
        QTest::newRow("wider-than-room") << 5;
        QTest::newRow("narrower") << -5;
    }
    void kvTabWidgetRename()
    {
        QFETCH(int, extra);
        KVTabWidget w;
        w.setTabsClosable(true);
        w.addTab(new QWidget, QStringLiteral("A"));
        w.addTab(new QWidget, QStringLiteral("B"));
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Taken before the rename, since a new text may change the tab's width. 20 px of the tab
        // are not counted as room for text.
        const int room = w.getTabBar()->tabRect(1).width() - 20;
        const QFontMetrics fm(w.font());
        QString text;
        while (fm.horizontalAdvance(text) < room + extra)
            text += QLatin1Char('x');
        // Worked out from the real width instead of a table column: the text overshoots by up to
        // one "x", so even the row with -5 may end up wider than the room.
        const bool tip = fm.horizontalAdvance(text) > room;
        w.setTabText(1, text);
        QCOMPARE(w.tabToolTip(1), tip ? text : QString());
        QCOMPARE(w.tabText(1), text);
    }

    void kvTabBarOptions()
    {
        KVTabBar bar;
        bar.setTabMaxWidth(300);
        // A negative width is ignored and the earlier 300 stays in force.
        bar.setTabMaxWidth(-1);
        QCOMPARE(bar.getTabMaxWidth(), 300);
        QCOMPARE(bar.getTabBar()->maximumWidth(), 300);
        auto *first = new QLabel(QStringLiteral("1"));
        auto *second = new QLabel(QStringLiteral("2"));
        bar.addCenterWidget(first);
        bar.addCenterWidget(second);
        QCOMPARE(first->parentWidget(), &bar);
        // The bar holds one centre widget. A second is refused and gets no parent, so it still
        // belongs to the caller, who deletes it; the first goes with the bar.
        QVERIFY(second->parentWidget() == nullptr);
        delete second;
        QCOMPARE(KVTabBar::fromColorToStr(QColor(255, 255, 255)), QStringLiteral("#ffffff"));

        KVTabWidget w;
        QCOMPARE(w.getStackWidget()->styleSheet(), QStringLiteral(".QWidget{background-color:#ffffff;}"));
        w.setStackedWidgetColor(QColor(48, 50, 56));
        // The colour is written in hex: 48, 50, 56 is 30, 32, 38. The leading dot in the selector
        // limits the rule to plain QWidget objects, so subclasses on the pages are not coloured by
        // it.
        QCOMPARE(w.getStackWidget()->styleSheet(), QStringLiteral(".QWidget{background-color:#303238;}"));
        w.resize(500, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The bar's maximum tab width follows the width of the whole widget, here 500.
        QCOMPARE(w.getTabBar()->getTabMaxWidth(), 500);
    }
};

QTEST_MAIN(tst_TabWidgets)
#include "tst_tabwidgets.moc"
