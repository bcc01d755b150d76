/*
 * Builds the main window over fake areas, drives it through its buttons, slots and start-page
 * interface, and reads the outcome from its labels, style sheets and signals and from the counters
 * the fakes keep. makeWindow() hands the fakes to a new window; init() resets them before a test,
 * and cleanup() destroys the window before it looks at the collected warnings. The configuration
 * belongs to a singleton loaded once in initTestCase(), so what a test changes there lasts until
 * it is set again; init() restores the view mode and the language. Colours and icons are checked
 * as fragments of style sheets: in the status line #f04646 marks a failure and #e6e6e6 the normal
 * state.
 */
#include "orvantatestpaths.h"
#include "cabinetlib/screencreateparam.h"
#include "mainwindow/helpabout.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/ui_mainwindow.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "fakeareas.h"
#include "messageboxanswer.h"
#include "nowarnings.h"

#include "cabinetbutton.h"
#include "comboboxex.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "toolbuttons.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "testhome.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

#include <signal.h>
#include <sys/types.h>

// The program's style sheet lives in the start-up area's resources.
static void initStartupResources()
{
    // The macro declares the resource's initialiser in the scope where it is used, so this
    // function stands outside the namespace below. Inside a namespace the declaration would name a
    // function that does not exist there, and linking would fail.
    Q_INIT_RESOURCE(startup);
}

namespace {

// Translates every text of the given contexts to "EN:" + source, so that a
// test sees which texts were taken through the translator again.
class MarkingTranslator : public QTranslator
{
public:
    // Returns a null string for other contexts, which makes Qt go on to the next translator and
    // finally to the source text. Widgets outside the two contexts therefore keep their texts.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Wrapped in a QByteArray so that == compares the characters and not the pointers.
        const QByteArray ctx(context);
        if (ctx == "MainWindow" || ctx == "Dialog_Processing")
            return QStringLiteral("EN:") + QString::fromUtf8(source);
        return QString();
    }
    // A QTranslator that loaded no file calls itself empty, and installTranslator() then returns
    // without sending the language change event. This one makes its texts up, so it has to say
    // that it holds some.
    bool isEmpty() const override { return false; }
};

// Reads the titles from the inner tab bar in the order shown. Tabs taken out for the offline mode
// are missing from the result, so a comparison checks presence and order at once.
QStringList tabTitles(KVTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->getTabBar()->getTabBar()->tabText(i);
    return titles;
}

// Writes a script that ends at once with success. A failed QVERIFY in here leaves this helper
// alone: the failure is recorded, but the calling test runs on.
void makeExecutable(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// The fakes are members and outlive the windows of the single tests; the window is built by the
// test itself, since several tests must set the configuration before its constructor reads it.
class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    // Qt's test locations below a home of this run's own.
    TestHome m_testHome;
    WarningCollector m_warnings;
    QTemporaryDir m_home;
    // Declared before the fakes, so the object's destructor would destroy it after them. cleanup()
    // empties it earlier, while the areas it points to still exist.
    std::unique_ptr<MainWindow> m_window;
    FakeProject m_project;
    FakeDevices m_devices;
    FakeEditor m_editor;
    FakeMonitoring m_monitoring;

    // Builds a window and connects the four fake areas to it. The returned pointer is borrowed:
    // m_window owns the window, and cleanup() or a later call ends it. No hardware area is set
    // here; the test that needs one sets its own.
    MainWindow *makeWindow()
    {
        m_window = std::make_unique<MainWindow>(nullptr);
        m_window->setProjectArea(&m_project);
        m_window->setDeviceArea(&m_devices);
        m_window->setEditorArea(&m_editor);
        m_window->setMonitoringArea(&m_monitoring);
        return m_window.get();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_testHome.isValid());
        // Must come before the first window is built, because constructedFrame() expects a style
        // sheet that was read from these resources.
        initStartupResources();
        QVERIFY(m_home.isValid());
        // Names a file in this run's new temporary folder, so the tests neither read nor change a
        // user's settings. The load has to succeed although nothing has been saved there yet.
        QVERIFY(SystemConfigLoader::getInstance()->LoadFromFile(QStringLiteral("config.cfg"), m_home.path()));
    }
    void init()
    {
        WarningCollector::warnings().clear();
        // Assigning fresh objects clears the counters and flags and keeps the members' addresses.
        m_project = FakeProject();
        m_devices = FakeDevices();
        m_editor = FakeEditor();
        m_monitoring = FakeMonitoring();
        // Front view and Chinese are the starting point the tests count on; some of them change
        // one or the other in the shared configuration.
        SystemConfigLoader::getInstance()->getSystemConfig()->setFrontMode(true);
        SystemConfigLoader::getInstance()->getSystemConfig()->setLangType(QStringLiteral("中文(zh-cn)"));
    }
    void cleanup()
    {
        // The window goes first, so that warnings raised while it is being destroyed are counted
        // too.
        m_window.reset();
        QCOMPARE(WarningCollector::warnings(), QStringList());
    }

    // Pins down the state of a window no one has touched: sizes, titles, open and locked panels,
    // the chosen tab, timers and texts. The other tests start from this state, for instance from a
    // bottom panel that is closed.
    void constructedFrame()
    {
        MainWindow *w = makeWindow();
        Ui_MainWindow *ui = w->form();
        QCOMPARE(w->minimumSize(), QSize(1200, 700));
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QCOMPARE(w->centralWidget()->objectName(), QStringLiteral("mainFrame"));
        QCOMPARE(ui->frame_leftTable->width(), 274);
        QCOMPARE(ui->frame_rightTable->width(), 332);
        QCOMPARE(ui->frame_lefteShrink->width(), 16);
        QCOMPARE(w->deviceTabWidget()->width(), 274);
        QCOMPARE(w->rightTabWidget()->width(), 332);
        QCOMPARE(w->colourContent()->height(), 934);
        QCOMPARE(w->colourContent()->width(), 332);
        // The colour panels end where the page's scroll bar begins.
        auto *colourArea = qobject_cast<QScrollArea *>(w->colourContent()->parentWidget()->parentWidget());
        QVERIFY(colourArea);
        // The width is taken from the running style instead of being written down, as it differs
        // between styles.
        const int barWidth = colourArea->verticalScrollBar()->sizeHint().width();
        QVERIFY(barWidth > 0);
        // The window has not been shown, so the layout has not placed the panels yet; activate()
        // makes it do so before their geometry is read.
        w->colourContent()->layout()->activate();
        // QRect::right() is the last pixel inside, hence the extra 1. With a bar 12 pixels wide, a
        // panel starting at 0 would end at 332 - 12 - 1 = 319.
        for (int panel = 0; panel < 6; ++panel)
            QCOMPARE(w->colourPanel(WindowFrame::ColourPanel(panel))->geometry().right(), 332 - barWidth - 1);
        QCOMPARE(w->propertyContent()->size(), QSize(332, 900));
        QCOMPARE(w->rightTabWidget()->currentIndex(), 0);
        QCOMPARE(tabTitles(w->rightTabWidget()), (QStringList{QStringLiteral("属性"), QStringLiteral("颜色"), QStringLiteral("高级")}));
        QVERIFY(ui->frame_hoverBar->isHidden());
        QCOMPARE(ui->label_beyondCount->text(), QStringLiteral("带载正常"));
        QVERIFY(ui->label_waining->styleSheet().contains(QLatin1String("icon_right_normal.png")));
        // The bottom panel starts closed but locked. Open and locked are separate states, which
        // the lock tests below rely on.
        QVERIFY(w->isLeftOpen() && w->isRightOpen() && !w->isDownOpen());
        QVERIFY(w->isLeftLocked() && w->isRightLocked() && w->isDownLocked());
        QVERIFY(ui->frame_presetWorkSpace->isHidden());

        QCOMPARE(tabTitles(w->menuTabWidget()), (QStringList{QStringLiteral("工程"), QStringLiteral("设备"), QStringLiteral("编辑"),
                                                            QStringLiteral("监控"), QStringLiteral("帮助")}));
        QCOMPARE(w->menuTabWidget()->currentIndex(), int(MainWindow::EditTab));
        QVERIFY(w->isToolPagesShown());
        for (int tab = MainWindow::ProjectTab; tab <= MainWindow::HelpTab; ++tab) {
            QCOMPARE(w->toolPage(MainWindow::MenuTab(tab))->height(), 90);
            // The property is true on the project page alone, although the edit tab is the current
            // one at the start.
            QCOMPARE(w->toolPage(MainWindow::MenuTab(tab))->property("ToolTabWidget").toBool(), tab == MainWindow::ProjectTab);
        }
        QCOMPARE(w->testDisplayComboBox()->count(), 12);
        QCOMPARE(w->testDisplayComboBox()->maxVisibleItems(), 12);
        QCOMPARE(w->testDisplayComboBox()->getItemText(w->testDisplayComboBox()->currentIndex()), QStringLiteral("正常显示"));

        QCOMPARE(w->statusLabel()->text(), QStringLiteral("状态栏"));
        QVERIFY(w->statusLabel()->styleSheet().contains(QLatin1String("#e6e6e6")));
        // The status timer already runs after construction, with a period of 20 seconds; the
        // message tests shorten it.
        QVERIFY(w->statusTimer()->isActive());
        QCOMPARE(w->statusTimer()->interval(), 20000);
        QVERIFY(w->loadContainer()->isHidden());
        QVERIFY(!w->progressDialog()->isVisible());
        QCOMPARE(w->productTitle(), QStringLiteral("Orvanta ") + w->systemConfig()->getVersion());
        QVERIFY(!w->globalStyle().isEmpty());
        QCOMPARE(w->styleSheet(), w->globalStyle());
    }

    // Entry 0 of the view box is the front view and entry 1 the back view.
    void viewFollowsFrontMode_data()
    {
        QTest::addColumn<bool>("front");
        QTest::addColumn<int>("entry");
        QTest::newRow("front") << true << 0;
        QTest::newRow("back") << false << 1;
    }
    void viewFollowsFrontMode()
    {
        QFETCH(bool, front);
        QFETCH(int, entry);
        // Set before makeWindow(), because it is the freshly built window whose box must already
        // show the configured view.
        SystemConfigLoader::getInstance()->getSystemConfig()->setFrontMode(front);
        MainWindow *w = makeWindow();
        QCOMPARE(w->viewComboBox()->currentIndex(), entry);
    }

    void collapsingAllEmitsOnce()
    {
        MainWindow *w = makeWindow();
        // The argument means open, whatever the name suggests: true opens the bottom panel, and
        // false hides the left one below. The bottom starts closed, so it is opened first to be
        // the last of the three to collapse.
        w->setIsShrinkDown(true);
        QSignalSpy shrink(w, &MainWindow::signal_shrinkChecked);
        w->setIsShrinkLeft(false);
        w->setIsShrinkRight(false);
        // Two panels are closed by now and the bottom one is still open, so nothing has been
        // reported.
        QCOMPARE(shrink.count(), 0);
        w->setIsShrinkDown(false);
        // The third collapse leaves no panel open and sends the signal once, with true.
        QCOMPARE(shrink.count(), 1);
        QCOMPARE(shrink.at(0).at(0).toBool(), true);
        // A collapsed side panel gives way to a narrow strip, 16 pixels wide, whose button opens
        // it again.
        QVERIFY(w->form()->frame_leftTable->isHidden());
        QVERIFY(!w->form()->frame_lefteShrink->isHidden());
        QCOMPARE(w->form()->frame_rightButton->width(), 16);
        shrink.clear();
        QTest::mouseClick(w->form()->pushButton_shrinkRight, Qt::LeftButton);
        QCOMPARE(shrink.count(), 1);
        // Reopening one panel from the fully collapsed state reports false.
        QCOMPARE(shrink.at(0).at(0).toBool(), false);
        QVERIFY(w->isRightOpen());
        shrink.clear();
        w->setIsShrinkRight(true); // opening an open panel still reports
        QCOMPARE(shrink.count(), 1);
    }

    // Clicks the real buttons, so the connections are tested and not just the slots. The window is
    // shown first, since clicks go to visible widgets.
    void buttonsReachTheirSlots()
    {
        MainWindow *w = makeWindow();
        w->show();
        QTest::mouseClick(w->leftShrinkButton(), Qt::LeftButton);
        QVERIFY(!w->isLeftOpen());
        // The lock button disappears together with its collapsed panel, so a closed panel cannot
        // be locked or unlocked by its own button.
        QVERIFY(w->leftLockButton()->isHidden());
        QTest::mouseClick(w->form()->pushButton_shrinkLeft, Qt::LeftButton);
        QVERIFY(w->isLeftOpen());
        QTest::mouseClick(w->form()->pushButton_shrinkDown, Qt::LeftButton);
        QVERIFY(w->isDownOpen());
        QVERIFY(w->form()->pushButton_shrinkDown->styleSheet().contains(QLatin1String("arrow_down_normal.png")));
        QTest::mouseClick(w->form()->pushButton_downLock, Qt::LeftButton);
        // The bottom panel was opened by the click before. One click on its lock therefore shows
        // two effects: the lock is released and the panel closes.
        QVERIFY(!w->isDownLocked());
        QVERIFY(!w->isDownOpen()); // unlocking collapses at once
        QVERIFY(w->form()->pushButton_downLock->styleSheet().contains(QLatin1String("free_normal.png")));
        QTest::mouseClick(w->rightLockButton(), Qt::LeftButton);
        QVERIFY(!w->isRightLocked() && !w->isRightOpen());
        w->setRightIsLock(true); // locking a collapsed panel leaves it collapsed
        QVERIFY(!w->isRightOpen());
        QVERIFY(w->rightLockButton()->styleSheet().contains(QLatin1String("lock_normal.png")));
        // The bar is hidden at the start and has to be shown before its close button can be
        // clicked.
        w->setHoverBarVisible(true);
        QTest::mouseClick(w->form()->toolButton_close, Qt::LeftButton);
        QVERIFY(w->form()->frame_hoverBar->isHidden());
    }

    // The tool pages' buttons reach the area that offers the command; one
    // that no area offers is named in the status line, in red.
    void toolPageButtonsReachTheirAreas()
    {
        MainWindow *w = makeWindow();
        FakeHardware hardware;
        w->setHardwareArea(&hardware);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The window offers the same object both as its tool tabs and through the area interface;
        // the two comparisons below hold that identity.
        ToolTabs *tabs = w->toolTabs();
        QCOMPARE(w->toolTabsArea(), static_cast<ToolTabsArea *>(tabs));
        QCOMPARE(w->toolPage(MainWindow::ProjectTab), static_cast<QWidget *>(tabs->projectPage()));

        // Pairs a button with the tab whose page holds it.
        struct Press
        {
            MainWindow::MenuTab tab;
            KVToolButton *button;
        };
        const QList<Press> presses{{MainWindow::ProjectTab, tabs->projectPage()->newButton()},
                                   {MainWindow::ProjectTab, tabs->projectPage()->saveAsButton()},
                                   {MainWindow::ProjectTab, tabs->projectPage()->exportButton()},
                                   {MainWindow::DeviceTab, tabs->devicePage()->hotBackButton()},
                                   {MainWindow::EditTab, tabs->editPage()->getBreakConnectionBtn()},
                                   {MainWindow::EditTab, tabs->editPage()->sendButton()}};
        for (const Press &press : presses) {
            // The page must be the current one before the click, since the buttons of the other
            // pages are not visible.
            w->menuTabWidget()->setCurrentIndex(press.tab);
            QVERIFY(press.button->isVisible());
            QTest::mouseClick(press.button, Qt::LeftButton);
        }
        // The six presses are split by receiver: three reach the project, two the hardware and one
        // the editor. Within one list the order is the order of the clicks.
        QCOMPARE(m_project.commands, (QStringList{"new", "saveAs", "export"}));
        QCOMPARE(hardware.commands, (QStringList{"hotBackup", "send"}));
        QCOMPARE(m_editor.commands, QStringList{"break"});
        // All six commands were served, so the status line must not have turned red before the
        // unserved one is tried.
        QVERIFY(!w->statusLabel()->styleSheet().contains(QLatin1String("#f04646")));

        w->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
        QTest::mouseClick(tabs->devicePage()->mappingButton(), Qt::LeftButton);
        // Still the two commands from before: the mapping button did not reach the hardware area,
        // and the status line says so.
        QCOMPARE(hardware.commands.size(), 2);
        QCOMPARE(w->statusLabel()->text(), QStringLiteral("该功能暂不可用"));
        QVERIFY(w->statusLabel()->styleSheet().contains(QLatin1String("#f04646")));

        // The view box tells the editor, also when the window realigns it.
        m_editor.viewIndexes.clear();
        // The list of the fake editor was emptied just before, so that entries recorded while the
        // window was set up do not count.
        w->viewComboBox()->setCurrentIndex(1);
        QCOMPARE(m_editor.viewIndexes, QList<int>{1});
    }

    // A flag serves as input and as expectation: after a click on the canvas a locked panel is
    // still open and an unlocked one is closed. In the row "left unlocked" that leaves right and
    // bottom open.
    void canvasClickHonoursLocks_data()
    {
        QTest::addColumn<bool>("leftLocked");
        QTest::addColumn<bool>("rightLocked");
        QTest::addColumn<bool>("downLocked");
        QTest::newRow("all locked") << true << true << true;
        QTest::newRow("bottom unlocked") << true << true << false;
        QTest::newRow("left unlocked") << false << true << true;
    }
    void canvasClickHonoursLocks()
    {
        QFETCH(bool, leftLocked);
        QFETCH(bool, rightLocked);
        QFETCH(bool, downLocked);
        MainWindow *w = makeWindow();
        w->setIsShrinkDown(true);
        // Unlocking collapses; reopen so that the click is what is tested.
        w->setLeftIsLock(leftLocked);
        w->setRightIsLock(rightLocked);
        w->setDownIsLock(downLocked);
        w->setIsShrinkLeft(true);
        w->setIsShrinkRight(true);
        w->setIsShrinkDown(true);
        // Called directly as a slot, since the fake editor has no canvas to click on.
        w->slot_clickedInScene();
        QCOMPARE(w->isLeftOpen(), leftLocked);
        QCOMPARE(w->isRightOpen(), rightLocked);
        QCOMPARE(w->isDownOpen(), downLocked);
    }

    // The first call folds the three panels and the tool pages; the second brings back what was
    // open before. The bottom panel was closed at the start, so it stays closed after the second
    // call.
    void wholeInterfaceCollapse()
    {
        MainWindow *w = makeWindow();
        QSignalSpy shrink(w, &MainWindow::signal_shrinkChecked);
        w->slot_shrinkScence();
        QVERIFY(!w->isLeftOpen() && !w->isRightOpen() && !w->isDownOpen());
        QVERIFY(!w->isToolPagesShown());
        QVERIFY(w->menuTabWidget()->getStackWidget()->isHidden());
        QVERIFY(w->foldButton()->styleSheet().contains(QLatin1String("btn_unfold_normal.png")));
        // Both side panels and the tool pages are folded in one go, yet one signal is sent and not
        // one per panel.
        QCOMPARE(shrink.count(), 1);
        QCOMPARE(shrink.last().at(0).toBool(), true);
        w->slot_shrinkScence();
        QVERIFY(w->isLeftOpen() && w->isRightOpen() && !w->isDownOpen());
        QVERIFY(w->isToolPagesShown());
        QVERIFY(w->foldButton()->styleSheet().contains(QLatin1String("btn_fold_normal.png")));
    }

    // The rows separate two effects of a click. A refresh needs the hover bar and reported devices
    // together: the row "load text" has devices and still refreshes nothing. The bottom panel
    // opens for the bar, the load text and the load icon, but not for the workspace.
    void hoverBarAndStatusClicks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<int>("refreshes");
        QTest::addColumn<bool>("togglesBottom");
        QTest::newRow("bar, no devices") << "label_info" << false << 0 << true;
        QTest::newRow("bar, devices") << "frame_hoverBar" << true << 1 << true;
        QTest::newRow("load text") << "label_beyondCount" << true << 0 << true;
        QTest::newRow("load icon") << "label_waining" << false << 0 << true;
        QTest::newRow("workspace") << "frame_workspace" << true << 0 << false;
    }
    void hoverBarAndStatusClicks()
    {
        QFETCH(QString, target);
        QFETCH(bool, reported);
        QFETCH(int, refreshes);
        QFETCH(bool, togglesBottom);
        MainWindow *w = makeWindow();
        w->show();
        w->setHoverBarVisible(true);
        // Tells the fake whether devices were reported; it has to be set before the click, which
        // asks for it.
        m_devices.reported = reported;
        auto *widget = w->findChild<QWidget *>(target);
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(m_devices.refreshes, refreshes);
        // The bottom panel starts closed, so a toggle shows as an open panel.
        QCOMPARE(w->isDownOpen(), togglesBottom);
        // A click that refreshes also hides the bar and shows the progress dialog, without a
        // cancel button.
        if (refreshes) {
            QVERIFY(w->form()->frame_hoverBar->isHidden());
            QVERIFY(w->progressDialog()->isVisible());
            QCOMPARE(w->progressDialog()->textLabel()->text(), QStringLiteral("正在刷新，请稍候。"));
            QVERIFY(!w->progressDialog()->isCancelShown());
        }
    }

    // The icon has to be right both in its clicked state and after the pointer has left, as its
    // style is set anew on these occasions from the number of overloaded ports.
    void loadIconFollowsOverload()
    {
        MainWindow *w = makeWindow();
        w->show();
        w->setOverloadedPortCount(2);
        QTest::mouseClick(w->form()->label_waining, Qt::LeftButton);
        QVERIFY(w->form()->label_waining->styleSheet().contains(QLatin1String("icon_Warning_normal.png")));
        // This background colour belongs to the clicked state; the leave event further down takes
        // it away again.
        QVERIFY(w->form()->label_waining->styleSheet().contains(QLatin1String("rgb(38,38,38)")));
        w->setOverloadedPortCount(0);
        // Sent by hand, because moving the real pointer is not dependable in a test. The whole
        // style is compared afterwards, which proves that no rest of the clicked state remains.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w->form()->label_waining, &leave);
        QCOMPARE(w->form()->label_waining->styleSheet(),
                 QStringLiteral("QLabel{border-image: url(:/Resource/Image/portLoad/icon_right_normal.png);}"));
        QCOMPARE(m_editor.lineStops, 0); // no screen: nothing to end
        m_editor.screens = 1;
        // With one screen present the same leave event reaches the editor and ends its line.
        QApplication::sendEvent(w->form()->frame_workspace, &leave);
        QCOMPARE(m_editor.lineStops, 1);
    }

    // Folding hides the pages but keeps the tab bar, since choosing another tab is one of the two
    // ways to unfold them.
    void foldButton()
    {
        MainWindow *w = makeWindow();
        w->show();
        QTest::mouseClick(w->foldButton(), Qt::LeftButton);
        QVERIFY(!w->isToolPagesShown());
        QVERIFY(w->menuTabWidget()->getStackWidget()->isHidden());
        QVERIFY(!w->menuTabWidget()->getTabBar()->isHidden());
        QTest::mouseClick(w->foldButton(), Qt::LeftButton);
        QVERIFY(w->isToolPagesShown());
        QVERIFY(w->foldButton()->styleSheet().contains(QLatin1String("btn_fold_normal.png")));

        QTest::mouseClick(w->foldButton(), Qt::LeftButton);
        w->menuTabWidget()->setCurrentIndex(MainWindow::EditTab); // the current tab: no change
        QVERIFY(!w->isToolPagesShown());
        // A real change of the tab brings the pages back without the fold button.
        w->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
        QVERIFY(w->isToolPagesShown());
        QVERIFY(!w->menuTabWidget()->getStackWidget()->isHidden());
    }

    // Every way a project starts drops the last one's backup relations
    // and matched ports before the screens are built; screens that come from the connected
    // cards ask for the cards' own relations before the cards are read.
    void projectStartsDropOldRelations_data()
    {
        // The column "wanted" is the expected number of requests for the cards' relations and of
        // device refreshes as well, because the two go together: 1 for the starts that use
        // connected cards, 0 for the others.
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("wanted");
        QTest::newRow("new offline") << QStringLiteral("newOffline") << 0;
        QTest::newRow("new online") << QStringLiteral("newOnline") << 1;
        QTest::newRow("opened") << QStringLiteral("open") << 0;
        QTest::newRow("read from the cards") << QStringLiteral("fromCards") << 1;
    }
    void projectStartsDropOldRelations()
    {
        QFETCH(QString, start);
        QFETCH(int, wanted);
        MainWindow *w = makeWindow();
        int cleared = 0, relationsWanted = 0;
        // The order is checked inside the handlers, at the moment the signal arrives; counting
        // afterwards could not show it. A failed comparison leaves the lambda before the counter
        // grows, so the count at the end fails too.
        connect(w, &MainWindow::signal_projectCleared, this, [&] {
            QCOMPARE(m_editor.created, 0);
            QVERIFY(m_project.opened.isEmpty());
            ++cleared;
        });
        // Fixes the middle of the sequence: the old project is already cleared, and the cards have
        // not been read yet.
        connect(w, &MainWindow::signal_cardRelationsWanted, this, [&] {
            QCOMPARE(cleared, 1);
            QCOMPARE(m_devices.refreshClicks, 0);
            ++relationsWanted;
        });
        // A device change noticed for the project before.
        auto *notice = w->findChild<QFrame *>(QStringLiteral("frame_hoverBar"));
        QVERIFY(notice);
        // Shown on purpose, so that its being hidden at the end proves that the start of the
        // project removed it.
        w->setHoverBarVisible(true);
        ScreenCreateParam param;
        param.projectFile = m_home.filePath(QStringLiteral("p/p.srcx"));
        if (start == QLatin1String("newOffline") || start == QLatin1String("newOnline")) {
            // The two "new" starts differ in this flag alone, and the window's online mode must
            // follow it.
            param.useOnlineDevices = start == QLatin1String("newOnline");
            w->createShow(param);
            QCOMPARE(w->getBOnlineModel(), param.useOnlineDevices);
        } else if (start == QLatin1String("open")) {
            QVERIFY(w->openShow(m_home.filePath(QStringLiteral("p/p.srcx"))));
        } else {
            QVERIFY(w->createScreenShow());
            QVERIFY(w->getBOnlineModel());
            // Here the screen is made from the cards, so the editor has created one by the time
            // the call returns.
            QCOMPARE(m_editor.created, 1);
        }
        QCOMPARE(cleared, 1);
        QCOMPARE(relationsWanted, wanted);
        QCOMPARE(m_devices.refreshClicks, wanted);
        // The ports the last project was matched to can be matched again.
        QCOMPARE(m_devices.matchedPortsFreed, 1);
        QVERIFY(notice->isHidden());
    }

    // Switches one window between offline and online and back, so that each state is reached from
    // the other and leftovers of the previous one would show.
    void onlineAndOffline()
    {
        MainWindow *w = makeWindow();
        w->show();
        w->setUiVisible(false);
        // Called twice on purpose: a second call for the same mode must not remove one more tab.
        w->setUiVisible(false);
        QCOMPARE(tabTitles(w->menuTabWidget()),
                 (QStringList{QStringLiteral("工程"), QStringLiteral("设备"), QStringLiteral("编辑"), QStringLiteral("帮助")}));
        QVERIFY(!w->getBOnlineModel());
        QVERIFY(!w->addDevicesButton()->isHidden());
        QVERIFY(!w->clearDevicesButton()->isHidden());
        QVERIFY(w->testDisplayComboBox()->isHidden());
        // Offline, the colour page is as high as the panels that remain, and the next lines show
        // that a hidden panel does not add to it.
        QCOMPARE(w->colourContent()->height(), 269);
        w->setColourPanelHeight(MainWindow::ColourGamut, 179); // folded offline
        QCOMPARE(w->colourContent()->height(), 269);
        QVERIFY(w->colourPanel(MainWindow::ColourGamut)->isHidden());
        QVERIFY(!w->colourPanel(MainWindow::ColourAdjust)->isHidden());

        w->setUiVisible(true);
        // The repetition guards the other direction: the monitoring tab must not be inserted
        // twice.
        w->setUiVisible(true);
        QCOMPARE(tabTitles(w->menuTabWidget()), (QStringList{QStringLiteral("工程"), QStringLiteral("设备"), QStringLiteral("编辑"),
                                                            QStringLiteral("监控"), QStringLiteral("帮助")}));
        QVERIFY(w->getBOnlineModel());
        QVERIFY(m_project.online);
        QVERIFY(w->addDevicesButton()->isHidden());
        QVERIFY(!w->testDisplayComboBox()->isHidden());
        // Going online adds 319 pixels of panels to the 269 of the offline page, 588 in all. The
        // height given to the hidden gamut panel a moment ago has not changed this sum.
        QCOMPARE(w->colourContent()->height(), 269 + 319);
        // The gamut panel wrapping into a second row of buttons.
        w->setColourPanelHeight(MainWindow::ColourGamut, 179);
        QCOMPARE(w->colourPanel(MainWindow::ColourGamut)->height(), 179);
        // The page grows by what the panel grows: from 588 to 634 is 46, so the panel was 133 high
        // before it became 179.
        QCOMPARE(w->colourContent()->height(), 269 + 319 + 46);
        QCOMPARE(w->colourPanelHeight(MainWindow::ReceivingParams), 105);
        QVERIFY(w->colourPanel(MainWindow::BrightnessAdjust)->isHidden());
        QVERIFY(w->colourPanel(MainWindow::GainAdjust)->isHidden());

        // Monitoring tab: one view, built on first choice, reused after.
        QTest::mouseClick(w->foldButton(), Qt::LeftButton);
        // The pages were folded just before, so this also shows that choosing the monitoring tab
        // unfolds them.
        w->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
        QVERIFY(w->isToolPagesShown());
        // The fake counts the views it is asked for. The count must still be 1 after leaving the
        // tab and coming back, as the window keeps the first view.
        QCOMPARE(m_monitoring.views, 1);
        QVERIFY(w->monitorView() && w->monitorView()->isVisible());
        // The monitoring view takes the place of the editing frames, which have to return when the
        // tab is left or goes away.
        QVERIFY(w->form()->frame_center->isHidden() && w->form()->frame_left->isHidden());
        w->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
        QVERIFY(!w->monitorView()->isVisible());
        w->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
        QCOMPARE(m_monitoring.views, 1);

        // The current tab is removed under the user here. The window must leave the monitoring
        // view, bring the three frames back and fall back to the edit tab, or the middle would
        // stay empty.
        w->setUiVisible(false); // while the monitoring view is shown
        QVERIFY(!w->monitorView()->isVisible());
        QVERIFY(!w->form()->frame_center->isHidden() && !w->form()->frame_left->isHidden()
                && !w->form()->frame_right->isHidden());
        QCOMPARE(w->menuTabWidget()->currentIndex(), int(MainWindow::EditTab));
        // The edit tab stands before the monitoring tab, so its index still fits after the
        // removal.
        QCOMPARE(w->menuTabWidget()->tabText(MainWindow::EditTab), QStringLiteral("编辑"));
    }

    // Here the configuration follows the screen: updateActions() copies the screen's grid and view
    // settings into it and aligns the view box. Without a screen there is nothing to copy and the
    // configuration stays as it was.
    void viewOptionsFollowScreen()
    {
        MainWindow *w = makeWindow();
        SystemConfig *config = w->systemConfig();
        config->setShowGird(false);
        w->updateActions(); // no screen: nothing changes
        QVERIFY(!config->getShowGird());
        m_editor.screens = 1;
        m_editor.options.showGrid = true;
        // The opposite of what init() configured, so the change to the back view is visible in the
        // configuration and in the box.
        m_editor.options.frontView = false;
        w->updateActions();
        QVERIFY(config->getShowGird());
        QVERIFY(!config->getFrontMode());
        QCOMPARE(w->viewComboBox()->currentIndex(), 1);
    }

    // Follows a choice from the filled box to the signal and the configuration, and makes sure
    // that filling the box is not mistaken for a choice.
    void languageMenu()
    {
        MainWindow *w = makeWindow();
        QSignalSpy changed(w, &MainWindow::signal_languageChanged);
        w->slot_languageChange(0); // empty: nothing
        QCOMPARE(changed.count(), 0);
        // The name in the middle is not a known language and is skipped, so English moves up to
        // index 1.
        w->createLanguageMenus({QStringLiteral("中文(zh-cn)"), QStringLiteral("Esperanto(eo)"), QStringLiteral("English(en)")});
        // Filling the box selects an entry, and that must not be reported as a choice by the user.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(w->languageComboBox()->count(), 2);
        QCOMPARE(w->languageComboBox()->getItemText(1), QStringLiteral("English(en)"));
        w->languageComboBox()->setCurrentIndex(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(1).toString(), QStringLiteral("English(en)"));
        // The first argument is this window itself, so a receiver can tell where the choice was
        // made.
        QCOMPARE(changed.at(0).at(0).value<void *>(), static_cast<void *>(w));
        QCOMPARE(w->systemConfig()->getLangType(), QStringLiteral("English(en)"));
        // The start page echoes the choice back: no second report.
        w->changedActionLangSelection(QStringLiteral("English(en)"));
        QCOMPARE(changed.count(), 1);
        w->changedActionLangSelection(QStringLiteral("中文(zh-cn)"));
        QCOMPARE(w->languageComboBox()->currentIndex(), 0);
    }

    // Uses the marking translator, so that a text without the prefix reveals a widget that was not
    // translated again. The states set first, online, overloaded and with a message, decide which
    // texts updateLanguage() has to rebuild.
    void languageSwitchUpdatesTexts()
    {
        MainWindow *w = makeWindow();
        w->setUiVisible(true);
        w->setOverloadedPortCount(3);
        w->setStatusBarMsg(QStringLiteral("发送失败"), true);
        MarkingTranslator english;
        QCoreApplication::installTranslator(&english);
        w->updateLanguage();
        // Taking the translator away does not bring the old texts back: the widgets keep the
        // marked ones until updateLanguage() runs again, which is why they can be checked after
        // this line.
        QCoreApplication::removeTranslator(&english);
        const QString en = QStringLiteral("EN:");
        QCOMPARE(tabTitles(w->menuTabWidget()),
                 (QStringList{en + QStringLiteral("工程"), en + QStringLiteral("设备"), en + QStringLiteral("编辑"),
                              en + QStringLiteral("监控"), en + QStringLiteral("帮助")}));
        QCOMPARE(tabTitles(w->rightTabWidget()),
                 (QStringList{en + QStringLiteral("属性"), en + QStringLiteral("颜色"), en + QStringLiteral("高级")}));
        QCOMPARE(w->deviceTabWidget()->tabText(0), en + QStringLiteral("设备"));
        QCOMPARE(w->form()->label_info->text(), en + QStringLiteral("设备已变更，请重新连接，重新连接请单击此处，取消请关闭。"));
        // The bar's message stays; only its placeholder would be translated.
        QCOMPARE(w->statusLabel()->text(), QStringLiteral("发送失败"));
        // The number is put in front of the translated text and is not part of it, hence "3EN:"
        // and not "EN:3".
        QCOMPARE(w->form()->label_beyondCount->text(), QStringLiteral("3") + en + QStringLiteral("个输出口超出带载"));
        // Index 11 is the last of the twelve entries, so a loop that ended too early would be
        // noticed.
        QCOMPARE(w->testDisplayComboBox()->getItemText(11), en + QStringLiteral("黑屏"));
        QCOMPARE(w->viewComboBox()->getItemText(1), en + QStringLiteral("背视图"));
        QCOMPARE(w->addDevicesButton()->toolTip(), en + QStringLiteral("添加设备"));
        QCOMPARE(w->clearDevicesButton()->toolTip(), en + QStringLiteral("清除所有设备"));
        QCOMPARE(w->progressDialog()->cancelButton()->text(), en + QStringLiteral("取消"));
        QCOMPARE(m_editor.languageUpdates, 2); // the mode switch and this one

        // The second round has a different mode and no overload, so the texts must follow the
        // present state and not the one of the previous update.
        w->setUiVisible(false);
        w->setOverloadedPortCount(0);
        w->updateLanguage(); // back to Chinese, offline titles
        QCOMPARE(tabTitles(w->menuTabWidget()),
                 (QStringList{QStringLiteral("工程"), QStringLiteral("设备"), QStringLiteral("编辑"), QStringLiteral("帮助")}));
        QCOMPARE(w->form()->label_beyondCount->text(), QStringLiteral("带载正常"));
        QCOMPARE(w->testDisplayComboBox()->getItemText(11), QStringLiteral("黑屏"));
    }

    void realEnglishTranslation()
    {
        QTranslator english;
        // Loads the translation file that belongs to the built program; if it cannot be loaded the
        // test fails here instead of comparing Chinese texts later.
        QVERIFY(english.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_en.qm"))));
        MainWindow *w = makeWindow();
        QCoreApplication::installTranslator(&english);
        // Before any project the bar shows its placeholder, in the language.
        w->updateLanguage();
        QCOMPARE(w->statusLabel()->text(), QStringLiteral("Status bar"));
        w->setUiVisible(true);
        w->updateLanguage();
        QCOMPARE(tabTitles(w->menuTabWidget()), (QStringList{QStringLiteral("Project"), QStringLiteral("Devices"),
                                                            QStringLiteral("Edit"), QStringLiteral("Monitoring"),
                                                            QStringLiteral("Help")}));
        // A project's bar holds no placeholder, whatever the language.
        QCOMPARE(w->statusLabel()->text(), QString());
        QCOMPARE(w->form()->label_beyondCount->text(), QStringLiteral("Load normal"));
        QCOMPARE(w->progressDialog()->cancelButton()->text(), QStringLiteral("Cancel"));
        // Back to the source language within the same window. The bar has to stay empty, as the
        // placeholder belongs to the time before a project.
        QCoreApplication::removeTranslator(&english);
        w->updateLanguage();
        QCOMPARE(w->statusLabel()->text(), QString());
        QCOMPARE(w->menuTabWidget()->tabText(0), QStringLiteral("工程"));
    }

    void statusMessages()
    {
        MainWindow *w = makeWindow();
        // 40 milliseconds instead of 20 seconds, so that the message can be seen to expire within
        // the test.
        w->setStatusTimeoutMs(40);
        w->setStatusBarMsg(QStringLiteral("读取失败"), true);
        QVERIFY(w->statusLabel()->styleSheet().contains(QLatin1String("color:#f04646;")));
        w->setStatusBarMsg(QStringLiteral("发送成功"));
        QVERIFY(w->statusLabel()->styleSheet().contains(QLatin1String("color:#e6e6e6;")));
        // The flag of this slot is the reverse of the one above: in setStatusBarMsg() true means
        // failure, in slot_notifyToStatusBar() true means success.
        w->slot_notifyToStatusBar(QStringLiteral("x"), false);
        QVERIFY(w->statusLabel()->styleSheet().contains(QLatin1String("#f04646")));
        w->slot_notifyToStatusBar(QStringLiteral("y"), true);
        QVERIFY(w->statusLabel()->styleSheet().contains(QLatin1String("#e6e6e6")));
        w->setStatusBarMsg(QString());
        // An empty message does not stop the timer.
        QVERIFY(w->statusTimer()->isActive());
        w->setStatusBarMsg(QStringLiteral("保存成功"));
        // Waits until the period is over. The text is then gone and the timer has stopped, so it
        // works once per message.
        QTRY_COMPARE(w->statusLabel()->text(), QString());
        QVERIFY(!w->statusTimer()->isActive());
        QVERIFY(w->statusLabel()->styleSheet().contains(QLatin1String("#e6e6e6"))); // keeps its colour
    }

    // The second message comes after 120 ms and is read after 120 more, 240 ms from the first.
    // With a period of 200 ms that was not restarted it would have been wiped 80 ms after it
    // appeared.
    void statusMessageRestartsItsPeriod()
    {
        MainWindow *w = makeWindow();
        w->setStatusTimeoutMs(200);
        w->setStatusBarMsg(QStringLiteral("一"));
        QTest::qWait(120);
        w->setStatusBarMsg(QStringLiteral("二"));
        QTest::qWait(120);
        QCOMPARE(w->statusLabel()->text(), QStringLiteral("二"));
        QTRY_COMPARE(w->statusLabel()->text(), QString());
    }

    // Three ways to end the progress dialog: its timeout, the closing slot, and the bounded wait
    // for a flag.
    void progressDialogTimeouts()
    {
        MainWindow *w = makeWindow();
        w->show();
        w->progressDialog()->setTextLabelValue(QStringLiteral("正在重新连接设备..."), true);
        w->progressDialog()->show();
        w->startUpdateSettingTimer(30);
        QTRY_VERIFY(!w->progressDialog()->isVisible());
        // The timer has to stop after it has fired, or it would later hide a dialog shown for
        // something else.
        QVERIFY(!w->progressTimeoutTimer()->isActive());

        w->progressDialog()->show();
        w->on_closedDialogprocess();
        QVERIFY(!w->progressDialog()->isVisible());

        w->progressDialog()->show();
        w->setWaitFlag(true);
        QElapsedTimer timer;
        timer.start();
        w->waitForTimeOut(50); // bounded even though nothing clears the flag
        // The limit is far above the 50 ms asked for, so a slow machine does not fail the test
        // while an endless wait still would.
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(!w->progressDialog()->isVisible());
    }

    // The test tool gets its language as one letter. It is not the first letter of the code in
    // brackets: Spanish is "s" although its code is "es". An unknown language gets the "z" of
    // Chinese.
    void testToolGetsLanguageLetter_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("letter");
        QTest::newRow("chinese") << "中文(zh-cn)" << "z";
        QTest::newRow("spanish") << "español(es)" << "s";
        QTest::newRow("russian") << "русский(ru)" << "r";
        QTest::newRow("unknown") << "Esperanto(eo)" << "z";
    }
    void testToolGetsLanguageLetter()
    {
        QFETCH(QString, lang);
        QFETCH(QString, letter);
        // The blank in the folder name shows that the path is handed over as one piece and not
        // split at the blank.
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/with blank XXXXXX"));
        makeExecutable(folder.path() + QStringLiteral("/KivoTestTool"));
        MainWindow *w = makeWindow();
        w->setProgramFolder(folder.path());
        w->systemConfig()->setLangType(lang);
        QStringList started;
        // Takes the place of the real start: it records the program and its arguments, starts
        // nothing, and reports success by returning true.
        w->setProgramStarter([&](const QString &program, const QStringList &args) {
            started << program << args;
            return true;
        });
        w->slot_toolKivoTestAction();
        QCOMPARE(started, (QStringList{folder.path() + QStringLiteral("/KivoTestTool"), letter}));
    }

    // The test tool is a program of its own: closing the main program
    // leaves it running, so that it ends (and keeps its settings) when its
    // user closes it.
    void testToolOutlivesTheMainWindow()
    {
        QTemporaryDir folder;
        const QString pidFile = folder.filePath(QStringLiteral("pid"));
        const QString tool = folder.filePath(QStringLiteral("KivoTestTool"));
        QFile script(tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The process number goes into pid.part first, and the file is then renamed. A rename
        // within one folder happens at once, so a file called pid is already complete. exec
        // replaces the shell by sleep under the same number, so the number read later is that of
        // the running program.
        script.write("#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid.part\"\n"
                     "mv \"$(dirname \"$0\")/pid.part\" \"$(dirname \"$0\")/pid\"\nexec sleep 60\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        MainWindow *w = makeWindow();
        w->setProgramFolder(folder.path());
        w->slot_toolKivoTestAction();
        // The start is asynchronous; the file's appearance is the sign that the tool really runs.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pidFile), 10000);
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const pid_t pid = pid_t(file.readAll().trimmed().toLongLong());
        // Must hold before kill() is used: a number of 0 would address the whole process group,
        // the test included.
        QVERIFY(pid > 0);
        // Ends the sleeping program when the test leaves, also after a failed check.
        const auto stop = qScopeGuard([pid] { ::kill(pid, SIGTERM); });
        // Destroys the window with the tool still running, which is the situation under test.
        m_window.reset();
        // Signal 0 sends nothing and merely asks whether the process exists.
        QCOMPARE(::kill(pid, 0), 0);
    }

    // A program file that cannot be run is told, not passed over in silence.
    void programThatCannotStartIsReported_data()
    {
        // The file is given relative to the program folder and is also what selects the command in
        // the test below.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("told");
        QTest::newRow("test tool") << "KivoTestTool" << "测试工具无法启动";
        QTest::newRow("driver script") << "scripts/UpdateSerialDriver" << "驱动更新脚本无法启动";
    }
    void programThatCannotStartIsReported()
    {
        QFETCH(QString, file);
        QFETCH(QString, told);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("scripts")));
        QFile tool(folder.filePath(file));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // The content is neither a script with an interpreter line nor a valid program, so the
        // file exists and may be executed, but the system refuses to start it.
        tool.write(QByteArray(64, '\x7f'));
        tool.close();
        // Without the right to execute, the failure could come from the permissions and not from
        // the content.
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        MainWindow *w = makeWindow();
        w->setProgramFolder(folder.path());
        MessageBoxAnswer answer;
        // Queued before the slot is called, since the message box blocks inside the slot until it
        // is answered.
        answer.answerNext(MessageBoxAnswer::Action::Ok);
        if (file == QLatin1String("KivoTestTool"))
            w->slot_toolKivoTestAction();
        else
            w->slot_updateSerialDriverAction();
        QCOMPARE(answer.texts.size(), 1);
        // The message starts with the failure and names the file; on a mismatch the whole text is
        // printed.
        QVERIFY2(answer.texts.first().startsWith(told), qPrintable(answer.texts.first()));
        QVERIFY2(answer.texts.first().contains(tool.fileName()), qPrintable(answer.texts.first()));
    }

    // The file is looked for before the starter is asked: with the folder empty, the flag set by
    // the starter stays false and a message appears for either command.
    void missingProgramsAreReported()
    {
        QTemporaryDir folder;
        MainWindow *w = makeWindow();
        w->setProgramFolder(folder.path());
        bool started = false;
        w->setProgramStarter([&](const QString &, const QStringList &) { return started = true; });
        MessageBoxAnswer answer;
        answer.answerNext(MessageBoxAnswer::Action::Ok);
        w->slot_toolKivoTestAction();
        answer.answerNext(MessageBoxAnswer::Action::Ok);
        w->slot_updateSerialDriverAction();
        QVERIFY(!started);
        QCOMPARE(answer.texts, (QStringList{QStringLiteral("测试工具程序不存在!"), QStringLiteral("驱动更新脚本不存在!")}));

        // The counterpart: once the script exists the same command reaches the starter, so the
        // flag was not false for another reason.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("scripts")));
        makeExecutable(folder.path() + QStringLiteral("/scripts/UpdateSerialDriver"));
        w->slot_updateSerialDriverAction();
        QVERIFY(started);
    }

    // The help and tool commands that cannot run say so with the warning
    // icon, never with the information icon of a notice.
    void failedCommandsCarryTheWarningIcon_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        QTest::newRow("no help document") << "guide" << "帮助文档不存在!";
        QTest::newRow("no test tool") << "test tool" << "测试工具程序不存在!";
        QTest::newRow("no driver script") << "driver" << "驱动更新脚本不存在!";
        QTest::newRow("no calculator") << "calculator" << "未找到计算器程序!";
    }
    void failedCommandsCarryTheWarningIcon()
    {
        QFETCH(QString, command);
        QFETCH(QString, text);
        QTemporaryDir folder;
        QTemporaryDir emptyPath;
        MainWindow *w = makeWindow();
        w->setProgramFolder(folder.path());
        // The starter and the opener would both succeed, so a box can come from nothing but the
        // missing file or program.
        w->setProgramStarter([](const QString &, const QStringList &) { return true; });
        w->setUrlOpener([](const QUrl &) { return true; });
        QStringList shown;
        // Turns a box into one string, such as "warning 测试工具程序不存在!", so that icon and text are
        // compared together and an additional box would show in the count.
        CustomMegBox::setShownBoxHook([&shown](const CustomMegBox::ShownBox &box) {
            const char *kind = box.kind == CustomMegBox::BoxKind::Warning    ? "warning"
                               : box.kind == CustomMegBox::BoxKind::Critical ? "error"
                                                                              : "other";
            shown << QString::fromLatin1(kind) + QLatin1Char(' ') + box.text;
            return 1;
        });
        const QByteArray path = qgetenv("PATH");
        // Hook and search path apply to the whole process. The guard puts them back even when a
        // comparison fails, or later tests would run with an empty search path.
        const auto restore = qScopeGuard([path] {
            CustomMegBox::setShownBoxHook({});
            qputenv("PATH", path);
        });
        if (command == QLatin1String("guide")) {
            w->slot_helpUserGuideAction();
        } else if (command == QLatin1String("test tool")) {
            w->slot_toolKivoTestAction();
        } else if (command == QLatin1String("driver")) {
            w->slot_updateSerialDriverAction();
        } else {
            // The calculator is searched for in PATH, so a PATH that names an empty folder makes
            // sure none is found, whatever is installed on the machine.
            qputenv("PATH", QFile::encodeName(emptyPath.path()));
            w->slot_toolCalcuAction();
        }
        // The first line names the failure; what follows says what to do.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().section(QLatin1Char('\n'), 0, 0), QStringLiteral("warning ") + text);
    }

    // The names are ordered without regard to case, but the ending must be ".pdf" in small
    // letters: in the row "no pdf" a file called manual.PDF does not count as a guide.
    void userGuide_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("langType");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        // Ordered by character codes, "Zguide.pdf" would come first, as capitals stand before
        // small letters; the expected aGuide.pdf proves the other order. The text file sorts
        // before both and is passed over. The shown language, Chinese, wins over the configured
        // English.
        QTest::newRow("first pdf without case") << "中文(zh-cn)" << "English(en)"
                                                << QStringList{"Zguide.pdf", "aGuide.pdf", "0readme.txt"}
                                                << "/Document/zh-CN/aGuide.pdf" << "";
        QTest::newRow("fallback to configuration") << "" << "English(en)" << QStringList{"manual.pdf"}
                                                   << "/Document/en/manual.pdf" << "";
        // No guide: the box names the folder looked in and what to do.
        QTest::newRow("no pdf") << "English(en)" << "English(en)" << QStringList{"manual.PDF", "notes.txt"} << ""
                                << "帮助文档不存在!\n在 %1 中没有找到用户指南（PDF 文件）。\n请重新安装程序，或把用户指南放入该文件夹。";
        // Nothing opens PDF files: the box names the guide's file and what
        // would open it.
        QTest::newRow("no pdf viewer") << "中文(zh-cn)" << "中文(zh-cn)" << QStringList{"guide.pdf"}
                                       << "/Document/zh-CN/guide.pdf"
                                       << "打开帮助文档失败!\n用户指南：%1\n请安装能打开 PDF 文件的程序后再试，或直接打开该文件。";
    }
    void userGuide()
    {
        QFETCH(QString, current);
        QFETCH(QString, langType);
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        QTemporaryDir folder;
        // Both language folders get the same files, so a wrong choice of the folder shows in the
        // opened path and not in a missing file.
        for (const QString &sub : {QStringLiteral("/Document/zh-CN"), QStringLiteral("/Document/en")}) {
            QVERIFY(QDir().mkpath(folder.path() + sub));
            for (const QString &file : files) {
                // The files stay empty, since the search goes by name and the opener is replaced.
                QFile f(folder.path() + sub + QLatin1Char('/') + file);
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
        }
        MainWindow *w = makeWindow();
        w->setProgramFolder(folder.path());
        w->setStrCurrentLang(current);
        w->systemConfig()->setLangType(langType);
        QList<QUrl> urls;
        // A guide to open and a message: no program opened it.
        const bool opens = opened.isEmpty() || message.isEmpty();
        w->setUrlOpener([&](const QUrl &url) {
            urls << url;
            return opens;
        });
        MessageBoxAnswer answer;
        // An answer is queued just for the rows that expect a box.
        if (!message.isEmpty())
            answer.answerNext(MessageBoxAnswer::Action::Ok);
        w->slot_helpUserGuideAction();
        if (opened.isEmpty()) {
            QVERIFY(urls.isEmpty());
            // The guides of the language shown, else of the configured one.
            const QString shown = current.isEmpty() ? langType : current;
            const QString guides = shown == QStringLiteral("中文(zh-cn)") ? "zh-CN" : "en";
            QCOMPARE(answer.texts,
                     QStringList{message.arg(QDir::toNativeSeparators(folder.path() + "/Document/" + guides + "/"))});
        } else {
            // The guide was handed to the opener even if that then failed; the message that
            // follows names the same file.
            QCOMPARE(urls, QList<QUrl>{QUrl::fromLocalFile(folder.path() + opened)});
            if (!opens)
                QCOMPARE(answer.texts, QStringList{message.arg(QDir::toNativeSeparators(folder.path() + opened))});
        }
    }

    // Checks the dialog twice, with the program's own details and with a customer's.
    void aboutDialog()
    {
        // A blank and a # in the folder name test the link: an unencoded # would begin the
        // fragment and cut the path off, so it has to appear as %23 and the blank as %20.
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/a b#XXXXXX"));
        helpAbout plain(QStringLiteral("2.1.0"));
        plain.setProgramFolder(folder.path());
        plain.setLanguage(QStringLiteral("中文(zh-cn)"));
        QCOMPARE(plain.form()->versionLabel->text(), QStringLiteral("2.1.0"));
        QCOMPARE(plain.objectName(), QStringLiteral("HelpAboutDialog"));
        const QString link = plain.licenceLabel()->text();
        QVERIFY(link.contains(QUrl::fromLocalFile(folder.path() + QStringLiteral("/Agreement/LicenseAgreement-cn.html"))
                                  .toString(QUrl::FullyEncoded)));
        QVERIFY(link.contains(QLatin1String("%20")) && link.contains(QLatin1String("%23")));
        QVERIFY(plain.contentLabel()->text().contains(QLatin1String("2.1.0")));

        CopyRightInfo info;
        info.setISCustom(true);
        info.setSoftName(QStringLiteral("LedPro"));
        info.setVersioin(QStringLiteral("9.9"));
        info.setCopyRight(QStringLiteral("(c) Maker"));
        info.setUrl(QStringLiteral("www.maker.example"));
        helpAbout custom(QStringLiteral("2.1.0"));
        custom.setCopyRightInfo(&info);
        QCOMPARE(custom.form()->nameLabel->text(), QStringLiteral("LedPro"));
        QCOMPARE(custom.form()->versionLabel->text(), QStringLiteral("9.9"));
        QCOMPARE(custom.form()->CopyrightLabel->text(), QStringLiteral("(c) Maker"));
        QCOMPARE(custom.contentLabel()->text(), QStringLiteral("www.maker.example"));
        // A customised program shows no link to the licence.
        QVERIFY(custom.licenceLabel()->isHidden());
        custom.show();
        QTest::mouseClick(custom.form()->closeBtn, Qt::LeftButton);
        QCOMPARE(custom.result(), int(QDialog::Rejected));
    }

    // Ways to answer the question about unsaved changes. Apply saves and closes, Ok closes without
    // saving, and Return does the same as Apply. Cancel, Escape and closing the box leave the
    // window open with nothing saved.
    void closing_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("saves");
        // Stands for a row in which no box may appear; the test then queues no answer.
        const int none = -1;
        QTest::newRow("no edits") << false << none << true << 0;
        QTest::newRow("save") << true << int(MessageBoxAnswer::Action::Apply) << true << 1;
        QTest::newRow("do not save") << true << int(MessageBoxAnswer::Action::Ok) << true << 0;
        QTest::newRow("cancel") << true << int(MessageBoxAnswer::Action::Cancel) << false << 0;
        QTest::newRow("escape") << true << int(MessageBoxAnswer::Action::Escape) << false << 0;
        QTest::newRow("return saves") << true << int(MessageBoxAnswer::Action::Return) << true << 1;
        QTest::newRow("box closed") << true << int(MessageBoxAnswer::Action::Close) << false << 0;
    }
    void closing()
    {
        QFETCH(bool, edited);
        QFETCH(int, action);
        QFETCH(bool, closes);
        QFETCH(int, saves);
        MainWindow *w = makeWindow();
        w->show();
        m_project.edited = edited;
        // Switched on first, so that a successful close can be seen to switch it off.
        m_devices.beacon = true;
        QSignalSpy closed(w, &MainWindow::signal_close);
        MessageBoxAnswer answer;
        if (action >= 0)
            answer.answerNext(MessageBoxAnswer::Action(action));
        // The result of close() tells whether the close event was accepted, that is, whether the
        // window really went.
        const bool accepted = w->close();
        QCOMPARE(accepted, closes);
        QCOMPARE(w->isVisible(), !closes);
        QCOMPARE(m_project.saves, saves);
        QCOMPARE(closed.count(), closes ? 1 : 0);
        // The clean-up belongs to a close that goes through: the beacon ends, the project is
        // cleaned once and the window is marked as closed.
        if (closes) {
            QCOMPARE(closed.at(0).at(0).toBool(), false);
            QVERIFY(!m_devices.beacon);
            QCOMPARE(m_project.cleaned, 1);
            QVERIFY(w->isClosedMark());
        }
        // The question is asked once for an edited project and not at all for an unedited one.
        QCOMPARE(answer.texts, edited ? QStringList{QStringLiteral("是否保存当前项目？")} : QStringList());
    }

    // In every language of the program the closing question's highlighted
    // frame, its first focus, Return, Enter and Space all give the same
    // answer, and that answer saves: no key throws the project away.
    void closingQuestionFrameAndKeysAgree_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("key");
        // Six languages with three keys make eighteen rows, named like "en-return".
        for (const char *language : {"zh_CN", "en", "fr", "de", "es", "ru"})
            for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)})
                QTest::addRow("%s-%s", language,
                              key == Qt::Key_Return ? "return" : key == Qt::Key_Enter ? "enter" : "space")
                    << QString::fromLatin1(language) << key;
    }
    void closingQuestionFrameAndKeysAgree()
    {
        QFETCH(QString, language);
        QFETCH(int, key);
        QTranslator translator;
        QVERIFY(translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_%1.qm")).arg(language)));
        // Installed before the window is built, so that its texts and those of the question come
        // in the language of the row.
        QCoreApplication::installTranslator(&translator);
        MainWindow *w = makeWindow();
        w->show();
        m_project.edited = true;
        // The buttons whose drawn border is the orange of the highlight.
        const auto framed = [](CustomMessageBox *box) {
            QStringList names;
            for (PushButtonEx *button : {box->applyButton(), box->okButton(), box->cancelButton()}) {
                if (!button->isVisible())
                    continue;
                const QImage image = button->grab().toImage();
                int orange = 0;
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, image.height() / 2);
                    orange += qAbs(c.red() - 230) < 30 && qAbs(c.green() - 112) < 40 && c.blue() < 60;
                }
                if (orange > 0)
                    names << button->text();
            }
            return names;
        };
        QStringList frames;
        QString focused;
        bool came = false;
        // close() blocks while the question is open, so the key must come from a timer that runs
        // in the question's event loop. It looks every 5 ms and stops itself on finding the box,
        // so that one key is sent.
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            watch.stop();
            came = true;
            // Makes the box the active window without the help of a window manager; otherwise it
            // might have no keyboard focus in a test run.
            QApplication::setActiveWindow(box);
            // Frame and focus are read before the key is sent, because the key closes the box.
            frames = framed(box);
            auto *focus = qobject_cast<PushButtonEx *>(box->focusWidget());
            focused = focus ? focus->text() : QString();
            // Space presses the button that has the focus, so it is sent to that button. Return
            // and Enter go to the box, which has to find its default button itself.
            if (key == Qt::Key_Space && focus)
                QTest::keyClick(focus, Qt::Key_Space);
            else
                QTest::keyClick(box, Qt::Key(key));
        });
        watch.start();
        const int freed = m_devices.matchedPortsFreed;
        const bool closed = w->close();
        QCoreApplication::removeTranslator(&translator);
        // Fails plainly if the question did not appear, before its empty frame and focus values
        // are compared.
        QVERIFY(came);
        // The translator is no longer installed but still loaded, so it can be asked directly. An
        // empty answer means that the file has no entry, and the source text is then what the
        // button shows.
        const QString save = translator.translate("MainWindow", "保存").isEmpty()
            ? QStringLiteral("保存")
            : translator.translate("MainWindow", "保存");
        // Exactly one button may be framed, and it is the one that saves.
        QCOMPARE(frames, QStringList{save});
        QCOMPARE(focused, save);
        QVERIFY(closed);
        QCOMPARE(m_project.saves, 1);
        // Closing also frees the matched ports, once more than before the question.
        QCOMPARE(m_devices.matchedPortsFreed, freed + 1);
    }

    // Choosing to save is not enough to close: when saving fails, the window stays open with the
    // project in it and the status line turns red, so nothing is lost.
    void failedSaveKeepsTheWindow()
    {
        MainWindow *w = makeWindow();
        w->show();
        m_project.edited = true;
        m_project.saveWorks = false;
        MessageBoxAnswer answer;
        answer.answerNext(MessageBoxAnswer::Action::Apply);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QVERIFY(w->statusLabel()->styleSheet().contains(QLatin1String("#f04646")));
    }

    // Escape and the release of Control are passed to the editor once it has a screen; before that
    // they are swallowed. Pressing Control adds nothing to the counters, its release does.
    void keysWithoutScreens()
    {
        MainWindow *w = makeWindow();
        w->show();
        QTest::keyClick(w, Qt::Key_Escape);
        QTest::keyRelease(w, Qt::Key_Control);
        QCOMPARE(m_editor.escapes, 0);
        QCOMPARE(m_editor.controlReleases, 0);
        m_editor.screens = 2;
        QTest::keyClick(w, Qt::Key_Escape);
        QTest::keyPress(w, Qt::Key_Control);
        QTest::keyRelease(w, Qt::Key_Control);
        QCOMPARE(m_editor.escapes, 1);
        QCOMPARE(m_editor.controlReleases, 1);
    }

    // Uses the window through the interface the start page holds, so a call that does not reach
    // the window's own implementation would show here.
    void startPageServices()
    {
        MainWindow *w = makeWindow();
        MainWindowInterface *page = w;
        QCOMPARE(page->widget(), static_cast<QWidget *>(w));
        // The name of a project before one has been created or opened.
        QCOMPARE(page->getProjectName(), QStringLiteral("KivoOrvanta"));
        page->setServerState(true);
        QVERIFY(w->getServerState());
        page->setStrCurrentLang(QStringLiteral("English(en)"));
        QCOMPARE(w->getStrCurrentLang(), QStringLiteral("English(en)"));
        // The file need not exist, as the fake project merely records the path. Opening also shows
        // the window, which had not been shown before.
        QVERIFY(page->openShow(QStringLiteral("/tmp/x.srcx")));
        QVERIFY(w->isVisible());
        QCOMPARE(m_project.opened, QStringList{QStringLiteral("/tmp/x.srcx")});
        QVERIFY(page->createScreenShow());
        QCOMPARE(m_editor.created, 1);
        QCOMPARE(MainWindow::getSystemConfigSavePath(),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config.cfg"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
