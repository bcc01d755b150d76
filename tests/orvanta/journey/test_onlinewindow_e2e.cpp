// The online window as a user meets it after the wizard, with the real
// DeviceServer and a simulated controller in a private network namespace:
// the canvas shows the screen just built, opened or read back from the
// card, the drawer the cabinets the card reports after an open, wiring by hand with a pattern follows the input size the card
// reports, a file that is not a project is named as such, a language switch
// after the monitoring page's first refresh, and wiring clicks with nothing
// chosen are no edit.
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "startup/appguider.h"
#include "startup/startlistwidgets.h"

#include "messageboxanswer.h"

#include "cabinetbutton.h"
#include "cabinetinfo.h"
#include "comboboxex.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "draweritemcontent.h"
#include "realtimemonitor.h"
#include "simtovelprofile.h"

#include <QFileDialog>
#include <QGraphicsView>
#include <QLayout>
#include <QTabBar>
#include <QtTest>

using UserDriving::whenModal;

class TestOnlineWindowE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void canvasShowsTheScreenJustBuilt();
    void handWiringFollowsTheReportedInput_data();
    void handWiringFollowsTheReportedInput();
    void fileThatIsNotAProjectIsNamedSo();
    void canvasShowsTheScreenJustOpened();
    void openedProjectShowsTheFirstPage_data();
    void openedProjectShowsTheFirstPage();
    void languageSwitchAfterTheFirstMonitoringRefresh();
    void canvasShowsTheNextProjectBuiltFromTheWindow();
    void wiringWithNothingChosenIsNoEdit();
    void canvasShowsTheScreenJustReadBack();

private:
    // The wizard's quick mode: the library's first type, columns x rows,
    // wired in the first pattern.
    void fillWizard(const QString &name, int columns, int rows, bool *filled);
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    ScreenScene *scene() const { return editor()->currentView()->scene(); }
    // Every cabinet of the current screen lies in the canvas's visible part.
    bool cabinetsShown() const;
    // The answers to what the project tab's open asks: the file dialog
    // takes `file`; the save question is answered "不保存".
    void openFromTheProjectTab(const QString &file, QStringList *texts);
    // The right panel's page `index`, chosen by a click on its tab.
    void showRightPage(int index);
    // The right panel shows its first page, the properties.
    bool firstRightPageShown() const;
    // The cabinets the drawer shows under the card's outputs.
    int cabinetsInDrawer() const;

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    QString m_projectFile;
};

void TestOnlineWindowE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    QVERIFY(m_program.openStartPage());

    bool filled = false;
    fillWizard(QStringLiteral("Window"), 2, 1, &filled);
    QTest::mouseClick(UserDriving::buttonWithText(m_program.page(), QStringLiteral("新建在线设计")), Qt::LeftButton);
    QVERIFY(filled);
    WAIT_VERIFY_WITH_TIMEOUT((m_window = m_program.window()) && m_window->isVisible(), 20000);
    m_projectFile = m_program.home().filePath(QStringLiteral("projects/Window.srcx"));
    QCOMPARE(scene()->cabinets().size(), 2);
    // The first read of the card has ended.
    QAbstractButton *refresh = m_window->toolTabs()->devicePage()->refreshButton();
    WAIT_VERIFY_WITH_TIMEOUT(refresh->isEnabled(), 30000);
}

void TestOnlineWindowE2E::cleanupTestCase()
{
    m_program.stop();
}

void TestOnlineWindowE2E::fillWizard(const QString &name, int columns, int rows, bool *filled)
{
    const QString folder = m_program.home().filePath(QStringLiteral("projects"));
    QDir().mkpath(folder);
    whenModal<CreateProjectForm>(this, [=](CreateProjectForm *form) {
        if (!form->isSmartMode())
            QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        form->nameEdit()->setText(name);
        form->pathEdit()->setText(folder);
        form->sizeFrame()->columnBox()->setValue(columns);
        form->sizeFrame()->rowBox()->setValue(rows);
        form->autoLineBox()->setChecked(true);
        QTest::mouseClick(form->lineButtons().at(0), Qt::LeftButton);
        *filled = true;
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        if (form->isVisible())
            form->reject();
    });
}

bool TestOnlineWindowE2E::cabinetsShown() const
{
    QGraphicsView *canvas = editor()->currentView()->view();
    const QRectF visible = canvas->mapToScene(canvas->viewport()->rect()).boundingRect();
    const QList<CabinetControl *> cabinets = scene()->cabinets();
    if (cabinets.isEmpty())
        return false;
    for (CabinetControl *cabinet : cabinets) {
        if (!visible.contains(cabinet->sceneBoundingRect()))
            return false;
    }
    return true;
}

void TestOnlineWindowE2E::openFromTheProjectTab(const QString &file, QStringList *texts)
{
    // A read-back runs behind the window's modal progress dialog: a user
    // opens once it has gone.
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // The file dialog, also while a progress dialog shows over it.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QFileDialog *>(top) && top->isVisible())
                modal = top;
        }
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto *box = qobject_cast<CustomMessageBox *>(modal)) {
            *texts << box->text();
            // Information: its one button; the save question: "不保存".
            QTest::mouseClick(box->okButton(), Qt::LeftButton);
        }
    });
    answer.start();
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->openButton(), Qt::LeftButton);
    answer.stop();
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
}

void TestOnlineWindowE2E::showRightPage(int index)
{
    QTabBar *bar = m_window->rightTabWidget()->getTabBar()->getTabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(m_window->rightTabWidget()->currentIndex(), index);
}

bool TestOnlineWindowE2E::firstRightPageShown() const
{
    KVTabWidget *pages = m_window->rightTabWidget();
    return pages->currentIndex() == 0 && pages->widget(0)->isVisible();
}

int TestOnlineWindowE2E::cabinetsInDrawer() const
{
    Drawer *drawer = m_window->findChild<Drawer *>();
    if (!drawer || drawer->drawerItemList().isEmpty())
        return 0;
    auto *outputs = qobject_cast<DrawerItemContent *>(drawer->drawerItemList().first()->getItem());
    int count = 0;
    for (RowLineItem *row : outputs ? outputs->lsRowLineItems() : QList<RowLineItem *>())
        count += row->cabinetButtonList().size();
    return count;
}

// The screen the wizard built is on the canvas without pressing "自适应".
void TestOnlineWindowE2E::canvasShowsTheScreenJustBuilt()
{
    WAIT_VERIFY(cabinetsShown());
}

void TestOnlineWindowE2E::handWiringFollowsTheReportedInput_data()
{
    QTest::addColumn<QSize>("input");
    QTest::addColumn<bool>("wired");
    // Nothing reported (the simulator's default) is no limit.
    QTest::newRow("input not reported") << QSize() << true;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true;
    // Two 128 x 128 cabinets side by side do not fit a 200 x 200 input.
    QTest::newRow("200 x 200") << QSize(200, 200) << false;
}

// Both cabinets unwired, chosen, the drawer's first port and the first
// pattern: wired unless the input the card reports is too small.
void TestOnlineWindowE2E::handWiringFollowsTheReportedInput()
{
    QFETCH(QSize, input);
    QFETCH(bool, wired);
    SimEngine *card = m_program.controller()->engine();
    if (input.isValid())
        SimTovelProfile::setInputSize(card, 0, input.width(), input.height());
    else
        card->setMemory(0, 0, 0, 0, 0x08000000, QByteArray(256, '\0'));
    // The device page's refresh reads the card again.
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QAbstractButton *refresh = m_window->toolTabs()->devicePage()->refreshButton();
    WAIT_VERIFY(refresh->isVisible() && refresh->isEnabled());
    QTest::mouseClick(refresh, Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(refresh->isEnabled(), 30000);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);

    EditToolWidget *edit = m_window->toolTabs()->editPage();
    scene()->selectAll();
    QTest::mouseClick(edit->getBreakConnectionBtn(), Qt::LeftButton);
    for (CabinetControl *cabinet : scene()->cabinets())
        QVERIFY(!cabinet->cabinetInfo()->isConnected());

    CabinetButton *output = firstOutputButton(m_window);
    QVERIFY(output);
    output->click();
    scene()->selectAll();
    m_window->statusLabel()->clear();
    QWidget *pattern = wiringButton(m_window, 0);
    QVERIFY(pattern && pattern->isVisible());
    QTest::mouseClick(pattern, Qt::LeftButton);

    int connected = 0;
    for (CabinetControl *cabinet : scene()->cabinets()) {
        if (cabinet->cabinetInfo()->isConnected()) {
            ++connected;
            QCOMPARE(int(cabinet->cabinetInfo()->getUnPortID()), 0);
        }
    }
    const QString refused = QStringLiteral("部分箱体超出当前分辨率，不进行连线。");
    if (wired) {
        QCOMPARE(connected, 2);
        QVERIFY2(m_window->statusLabel()->text() != refused, qPrintable(m_window->statusLabel()->text()));
    } else {
        QVERIFY(connected < 2);
        QCOMPARE(m_window->statusLabel()->text(), refused);
    }
}

// Bytes that are no archive, under a project's name: the box says it is not
// a project file, and the project stays open.
void TestOnlineWindowE2E::fileThatIsNotAProjectIsNamedSo()
{
    const QString junk = m_program.home().filePath(QStringLiteral("Junk.srcx"));
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray bytes(4096, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919 + 13) % 251);
    file.write(bytes);
    file.close();
    const int cabinets = scene()->cabinets().size();
    QStringList texts;
    openFromTheProjectTab(junk, &texts);
    QVERIFY2(!texts.isEmpty(), "no message");
    QCOMPARE(texts.last(), QStringLiteral("所选文件不是工程文件，无法打开!"));
    QCOMPARE(m_window->getProjectName(), QStringLiteral("Window"));
    QCOMPARE(scene()->cabinets().size(), cabinets);
}

// Saved, then opened from the project tab: the canvas shows it at once,
// and the drawer the cabinets on the card's outputs once the card is read.
void TestOnlineWindowE2E::canvasShowsTheScreenJustOpened()
{
    QCOMPARE(cabinetsInDrawer(), 2);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    WAIT_VERIFY(QFileInfo::exists(m_projectFile));
    // Scrolled away from the screen, as after some work elsewhere.
    editor()->currentView()->view()->centerOn(20000, 20000);
    QVERIFY(!cabinetsShown());
    QStringList texts;
    openFromTheProjectTab(m_projectFile, &texts);
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible() && editor()->currentView()
                                 && scene()->cabinets().size() == 2,
                             20000);
    WAIT_VERIFY(cabinetsShown());
    QVERIFY(m_window->getBOnlineModel());
    WAIT_COMPARE_WITH_TIMEOUT(cabinetsInDrawer(), 2, 30000);
}

void TestOnlineWindowE2E::openedProjectShowsTheFirstPage_data()
{
    QTest::addColumn<int>("page");
    // The page going online puts in; the colour page is there offline too.
    QTest::newRow("from the advanced page") << 2;
    QTest::newRow("from the colour page") << 1;
}

// An open from the project tab starts the right panel on its first page,
// whichever page was shown before.
void TestOnlineWindowE2E::openedProjectShowsTheFirstPage()
{
    QFETCH(int, page);
    QVERIFY(QFileInfo::exists(m_projectFile));
    QCOMPARE(m_window->rightTabWidget()->count(), 3);
    showRightPage(page);
    QVERIFY(!firstRightPageShown());
    QStringList texts;
    openFromTheProjectTab(m_projectFile, &texts);
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible() && editor()->currentView()
                                 && scene()->cabinets().size() == 2,
                             20000);
    QVERIFY2(firstRightPageShown(), qPrintable(QString::number(m_window->rightTabWidget()->currentIndex())));
    QCOMPARE(m_window->rightTabWidget()->count(), 3);
}

// The first refresh of the monitoring page removes its hint; the next
// language switch re-applies every text without it.
void TestOnlineWindowE2E::languageSwitchAfterTheFirstMonitoringRefresh()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
    auto *page = m_window->findChild<RealTimeMonitor *>();
    QVERIFY(page && page->hintLabel());
    QTest::mouseClick(page->hintLabel(), Qt::LeftButton);
    QVERIFY(!page->isFirstRefreshPending());
    // The hint's page is gone once deferred deletes have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (page->progressDialog()->isVisible())
        page->progressDialog()->hide();

    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    ComboBoxEx *languages = m_window->toolTabs()->languageComboBox();
    auto indexOf = [languages](const QString &text) {
        for (int i = 0; i < languages->count(); ++i)
            if (languages->getItemText(i) == text)
                return i;
        return -1;
    };
    const int english = indexOf(QStringLiteral("English(en)"));
    QVERIFY(english >= 0);
    languages->setCurrentIndex(english);
    WAIT_COMPARE(m_window->menuTabWidget()->tabText(MainWindow::EditTab), QStringLiteral("Edit"));
    languages->setCurrentIndex(indexOf(QStringLiteral("中文(zh-cn)")));
    WAIT_COMPARE(m_window->menuTabWidget()->tabText(MainWindow::EditTab), QStringLiteral("编辑"));
}

// The window's own new command, after all that: the next screen is built
// in the shown window and is on the canvas at once, with the right panel on
// its first page.
void TestOnlineWindowE2E::canvasShowsTheNextProjectBuiltFromTheWindow()
{
    showRightPage(2);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    bool filled = false;
    fillWizard(QStringLiteral("Next"), 4, 2, &filled);
    // The save question, when the project has edits: "不保存".
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [] {
        if (auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget()))
            QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    answer.start();
    QTest::mouseClick(m_window->toolTabs()->projectPage()->newButton(), Qt::LeftButton);
    WAIT_VERIFY(filled);
    WAIT_VERIFY_WITH_TIMEOUT(m_window->getProjectName() == QStringLiteral("Next") && editor()->currentView()
                                 && scene()->cabinets().size() == 8,
                             20000);
    WAIT_VERIFY(cabinetsShown());
    QVERIFY2(firstRightPageShown(), qPrintable(QString::number(m_window->rightTabWidget()->currentIndex())));
}

// Saved, a port current and nothing chosen: a pattern, "删除连接" and the
// reversal change nothing, so the project is not edited.
void TestOnlineWindowE2E::wiringWithNothingChosenIsNoEdit()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    WAIT_VERIFY(!m_window->projectArea()->hasUnsavedEdits());
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);

    CabinetButton *output = firstOutputButton(m_window);
    QVERIFY(output);
    output->click();
    scene()->clearSelection();
    EditToolWidget *edit = m_window->toolTabs()->editPage();
    QWidget *pattern = wiringButton(m_window, 0);
    QWidget *reversal = wiringButton(m_window, 8);
    QVERIFY(pattern && pattern->isVisible() && pattern->isEnabled());
    QVERIFY(reversal && reversal->isEnabled());
    QVERIFY(edit->getBreakConnectionBtn()->isEnabled());
    QTest::mouseClick(pattern, Qt::LeftButton);
    QTest::mouseClick(edit->getBreakConnectionBtn(), Qt::LeftButton);
    QTest::mouseClick(reversal, Qt::LeftButton);

    // What the close question asks by; the window stays for the read-back.
    QVERIFY(!m_window->projectArea()->hasUnsavedEdits());
}

// That project sent to the card, the window closed without saving, and the
// screen the card holds opened from the start page's screen list: the canvas
// shows it at once, as a screen built or opened.
void TestOnlineWindowE2E::canvasShowsTheScreenJustReadBack()
{
    QVERIFY(sendAndSettle(m_window));
    {
        MessageBoxAnswer answer;
        if (m_window->projectArea()->hasUnsavedEdits())
            answer.answerNext(MessageBoxAnswer::Action::Ok); // "不保存"
        QVERIFY(m_window->close());
        WAIT_VERIFY(m_program.page()->isVisible());
    }
    AppGuider *page = m_program.page();
    // The list follows the card's software space after the send.
    auto listed = [page] {
        const QList<CustomListWidgetMulItem *> items = page->screenListWidget()->getItems();
        return items.size() == 1 && items.first()->getLabelList().last()->text() == QStringLiteral("512x256");
    };
    WAIT_VERIFY_WITH_TIMEOUT(listed(), 30000);
    QTest::mouseDClick(page->screenListWidget()->getItems().first(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT((m_window = m_program.window()) && m_window->isVisible() && editor()->currentView()
                                 && scene()->cabinets().size() == 8,
                             20000);
    WAIT_VERIFY(cabinetsShown());
}

QTEST_MAIN(TestOnlineWindowE2E)
#include "test_onlinewindow_e2e.moc"
