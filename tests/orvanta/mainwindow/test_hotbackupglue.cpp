// Hot backup in the program's assembled window over a fake device link: the
// device page's button opens the guide; a project's relations become the
// workflow's, go back to the project by value (its saved file) and are
// cleared with it; the device panel's changes reach the relations.
#include "contextmarking.h"
#include "userdriving.h"

#include "mainwindow/programassembly.h"

#include "adapter/monitorpause.h"
#include "monitor/monitoringglue.h"
#include "hotbackup/hotbackuptypes.h"
#include "monitorview.h"
#include "realtimemonitor.h"
#include "dialogprocessing.h"

#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupdialog.h"
#include "hotbackup/hotbackupeditors.h"
#include "hotbackup/hotbackupguiderwidget.h"
#include "hotbackup/hotbackupsendworkflow.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "startup/appguider.h"
#include "startup/devicesmacthing.h"

#include "assembledprogram.h"
#include "messageboxanswer.h"

#include "devicebaseinfo.h"
#include "devicerecords.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "titlebar.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"

#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabBar>
#include <QTranslator>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <functional>

using UserDriving::buttonWithText;
using UserDriving::whenModal;

namespace {

BackInfo relation(const QString &port, qint8 main, qint8 backup)
{
    BackInfo r;
    r.mstComName = r.slvComName = port;
    r.mstDevice = main;
    r.slvDevice = backup;
    return r;
}

// Relations as the editors leave them in the workflow.
HotBackupRelationMap relationMap(const QString &port, const QList<BackInfo> &relations)
{
    auto *list = new QList<BackInfo *>;
    for (const BackInfo &r : relations)
        list->append(new BackInfo(r));
    HotBackupRelationMap map;
    map.insert(port, list);
    return map;
}

} // namespace

class TestHotBackupGlue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void commandWithoutAreaIsNotOffered();
    void buttonOpensTheGuide();
    void openEditorFollowsALanguageSwitch();
    void openEditorPausesTheMonitoringAndSaysSo();
    void projectRelationsRoundTrip();
    void changedRelationsAreAnEdit();
    void deviceChangesReachTheRelations();
    void deviceListAndReadRelationsReachTheWorkflow();

private:
    // An offline project from the start page's button or the project page's
    // new command; false when the wizard did not show.
    bool newProject(const QString &name);
    // The project page's save; the file it wrote.
    QString saveProject();
    int relationCount(const QString &port) const
    {
        const QList<BackInfo *> *list = workflow()->getBackInfoMap().value(port, nullptr);
        return list ? list->size() : -1;
    }
    MainWindowHotBackup *glue() const { return m_program.window()->findChild<MainWindowHotBackup *>(); }
    HotBackupSendWorkflow *workflow() const { return glue()->workflow(); }
    MainWindowDevices *devices() const { return dynamic_cast<MainWindowDevices *>(m_program.window()->deviceArea()); }

    QTemporaryDir m_home;
    AssembledProgram m_program;
};

void TestHotBackupGlue::initTestCase()
{
    QVERIFY(m_home.isValid());
    ProgramStart::useHome(m_home);
    QVERIFY(ProgramStart::configureLanguage(SYS_LANG_ZH_CN));
    QVERIFY(AssembledProgram::useProgramWithOneModel(m_home.filePath(QStringLiteral("program"))));
    QVERIFY(m_program.start());
    m_program.page()->show();
    QVERIFY(m_program.window());
    QVERIFY(glue());
    QVERIFY(devices());
}

void TestHotBackupGlue::cleanupTestCase()
{
    m_program.stop();
}

bool TestHotBackupGlue::newProject(const QString &name)
{
    bool shown = false;
    whenModal<CreateProjectForm>(this, [&](CreateProjectForm *form) {
        shown = true;
        form->nameEdit()->setText(name);
        form->modelBox()->setCurrentText(QStringLiteral("M4355"));
        form->autoLineBox()->setChecked(false);
        form->sizeFrame()->columnBox()->setValue(1);
        form->sizeFrame()->rowBox()->setValue(1);
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        if (form->isVisible())
            form->reject();
    });
    if (m_program.page()->isVisible()) {
        ToolButtonCombine *offline = buttonWithText(m_program.page(), QStringLiteral("新建离线设计"));
        if (!offline)
            return false;
        QTest::mouseClick(offline, Qt::LeftButton);
    } else {
        // The wizard's last project was never saved: "不保存".
        MessageBoxAnswer answer;
        if (m_program.window()->projectArea()->hasUnsavedEdits())
            answer.answerNext(MessageBoxAnswer::Action::Ok);
        m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
        QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->newButton(), Qt::LeftButton);
    }
    return shown && QTest::qWaitFor([this] { return m_program.window()->isVisible(); }, 10000);
}

QString TestHotBackupGlue::saveProject()
{
    m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_program.window()->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    return m_program.window()->getProjectPath() + QLatin1Char('/') + m_program.window()->getProjectName()
        + QStringLiteral(".srcx");
}

// The window's hardware commands are only those an area offers.
void TestHotBackupGlue::commandWithoutAreaIsNotOffered()
{
    HardwareCommands commands;
    QVERIFY(!commands.sendToHardware());
    QVERIFY(!commands.hotBackup());
}

void TestHotBackupGlue::buttonOpensTheGuide()
{
    QVERIFY(newProject(QStringLiteral("Guide")));
    m_program.window()->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    DeviceToolWidget *page = m_program.window()->toolTabs()->devicePage();
    QVERIFY(page->hotBackButton()->isVisible());
    QTest::mouseClick(page->hotBackButton(), Qt::LeftButton);
    QVERIFY(glue()->editors()->guide());
    QTRY_VERIFY(glue()->editors()->guide()->isVisible());
    glue()->editors()->guide()->close();
}

// The graphical editor leaves the main window usable: the user may switch
// the language on the project page while it is open, and it follows.
void TestHotBackupGlue::openEditorFollowsALanguageSwitch()
{
    UserDriving::ContextMarking english("GraphicalHotBackup");
    SystemConfig *config = SystemConfigLoader::getInstance()->getSystemConfig();
    QVERIFY(config);
    const bool guide = config->getHotBackUpGuiderWidgetVisible();
    config->setHotBackUpGuiderWidgetVisible(false);
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&english);
        m_program.page()->updateLanguage();
        if (GraphicalHotBackup *editor = glue()->editors()->graphicalEditor())
            editor->close();
        config->setHotBackUpGuiderWidgetVisible(guide);
    });

    QVERIFY(newProject(QStringLiteral("Language")));
    MainWindow *window = m_program.window();
    window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(window->toolTabs()->devicePage()->hotBackButton(), Qt::LeftButton);
    GraphicalHotBackup *editor = glue()->editors()->graphicalEditor();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editor->windowTitle(), QStringLiteral("热备份"));
    QCOMPARE(editor->modeButton()->text(), QStringLiteral("高级模式"));
    QAbstractButton *close = editor->titleBar()->titleButton(OrvantaSpace::TitleBar::CloseButton);
    QCOMPARE(close->toolTip(), QStringLiteral("关闭"));

    // The project tab takes the click through the window with the editor up.
    QTabBar *tabs = window->menuTabWidget()->getTabBar()->getTabBar();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      tabs->mapTo(window, tabs->tabRect(MainWindow::ProjectTab).center()));
    QTRY_COMPARE(tabs->currentIndex(), int(MainWindow::ProjectTab));

    // The start page's switch: the new translation, then every text again.
    QCoreApplication::installTranslator(&english);
    m_program.page()->updateLanguage();
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->windowTitle(), QStringLiteral("EN:热备份"));
    QCOMPARE(editor->modeButton()->text(), QStringLiteral("EN:高级模式"));
    QCOMPARE(close->toolTip(), QStringLiteral("EN:关闭"));
}

// Hot Backup, the graphical editor, Apply: once the result box closes the
// editor is still the window in front of the main window, and it keeps the
// monitoring paused. A real-time refresh asked meanwhile says why it is not
// served and what to do; closing the editor resumes the monitoring.
void TestHotBackupGlue::openEditorPausesTheMonitoringAndSaysSo()
{
    SystemConfig *config = SystemConfigLoader::getInstance()->getSystemConfig();
    QVERIFY(config);
    const bool guide = config->getHotBackUpGuiderWidgetVisible();
    config->setHotBackUpGuiderWidgetVisible(false);
    QList<QWidget *> boxParents;
    HotBackup::setMessageHooks([&](QWidget *parent, const QString &, const QString &) { boxParents << parent; }, {});
    const auto restore = qScopeGuard([&] {
        HotBackup::setMessageHooks({}, {});
        if (GraphicalHotBackup *editor = glue()->editors()->graphicalEditor())
            editor->close();
        config->setHotBackUpGuiderWidgetVisible(guide);
    });

    QVERIFY(newProject(QStringLiteral("Paused")));
    MainWindow *window = m_program.window();
    MonitorPause &pause = MonitorPause::instance();
    const int depth = pause.depth();
    QVERIFY(!pause.holder());
    window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    QTest::mouseClick(window->toolTabs()->devicePage()->hotBackButton(), Qt::LeftButton);
    GraphicalHotBackup *editor = glue()->editors()->graphicalEditor();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(pause.depth(), depth + 1);
    QVERIFY(pause.holder());
    // The window system keeps it over the window it came from.
    QVERIFY(editor->windowHandle());
    QCOMPARE(editor->windowHandle()->transientParent(), window->windowHandle());

    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    QVERIFY(!boxParents.isEmpty());
    for (QWidget *parent : qAsConst(boxParents))
        QCOMPARE(parent, static_cast<QWidget *>(editor));
    QVERIFY(editor->isVisible());
    QCOMPARE(pause.depth(), depth + 1);

    // The user goes to the monitoring (a project with cards online shows
    // its tab) and asks a refresh.
    window->setUiVisible(true);
    const auto offline = qScopeGuard([window] { window->setUiVisible(false); });
    window->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
    auto *view = qobject_cast<MonitorView *>(window->monitorView());
    QVERIFY(view);
    QTest::mouseClick(view->realTimePage()->hintLabel(), Qt::LeftButton);
    editor = glue()->editors()->graphicalEditor();
    QVERIFY(editor && editor->isVisible());
    const QString said = QStringLiteral("监控已暂停：“%1”窗口打开期间不读取卡。请关闭该窗口后再刷新。").arg(editor->windowTitle());
    QTRY_COMPARE(window->statusLabel()->text(), said);
    QVERIFY(!view->realTimePage()->progressDialog()->isVisible());
    const MonitoringGlue *monitoring = window->findChild<MonitoringGlue *>();
    QVERIFY(monitoring);
    QVERIFY(!monitoring->isServiceStarting() && !monitoring->isServiceStarted());

    QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
    QCOMPARE(pause.depth(), depth);
    QVERIFY(!pause.holder());
}

void TestHotBackupGlue::projectRelationsRoundTrip()
{
    QVERIFY(newProject(QStringLiteral("Relations")));
    BackInfo com3 = relation(QStringLiteral("COM3"), 0, 1);
    com3.mstPort = 1;
    com3.slvPort = 1;
    workflow()->setBackInfoMap(relationMap(QStringLiteral("COM3"), {com3}));
    // Back by value: the project saves what the workflow holds.
    const QString file = saveProject();
    QVERIFY(QFileInfo::exists(file));

    // A new project clears them; opening the saved one brings them back.
    QVERIFY(newProject(QStringLiteral("Cleared")));
    int kept = 0;
    for (const QList<BackInfo *> *list : workflow()->getBackInfoMap())
        kept += list ? list->size() : 0;
    QCOMPARE(kept, 0);
    const QString cleared = saveProject();
    QVERIFY(QFileInfo::exists(cleared));

    QVERIFY(m_program.window()->openShow(file));
    const HotBackupRelationMap &map = workflow()->getBackInfoMap();
    QCOMPARE(map.keys(), QStringList{QStringLiteral("COM3")});
    QVERIFY(map.value(QStringLiteral("COM3")));
    QCOMPARE(map.value(QStringLiteral("COM3"))->size(), 1);
    QCOMPARE(map.value(QStringLiteral("COM3"))->first()->slvDevice, qint8(1));

    // The cleared project saved none.
    QVERIFY(m_program.window()->openShow(cleared));
    kept = 0;
    for (const QList<BackInfo *> *list : workflow()->getBackInfoMap())
        kept += list ? list->size() : 0;
    QCOMPARE(kept, 0);
}

// Other relations than the project's are an edit of the project; the
// relations an opened project brings are not.
void TestHotBackupGlue::changedRelationsAreAnEdit()
{
    QVERIFY(newProject(QStringLiteral("Edited")));
    workflow()->setBackInfoMap(relationMap(QStringLiteral("COM3"), {relation(QStringLiteral("COM3"), 0, 1)}));
    const QString file = saveProject();
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(m_program.window()->openShow(file));
    QCOMPARE(relationCount(QStringLiteral("COM3")), 1);
    QVERIFY(!m_program.window()->projectArea()->hasUnsavedEdits());

    // One relation more, as the editors leave the workflow.
    workflow()->setBackInfoMap(relationMap(
        QStringLiteral("COM3"), {relation(QStringLiteral("COM3"), 0, 1), relation(QStringLiteral("COM3"), 0, 2)}));
    QVERIFY(m_program.window()->projectArea()->hasUnsavedEdits());
    QCOMPARE(saveProject(), file);
    QVERIFY(m_program.window()->openShow(file));
    QCOMPARE(relationCount(QStringLiteral("COM3")), 2);
}

// The device panel tells the workflow when a card leaves the list and
// when an offline port was matched to an online one.
void TestHotBackupGlue::deviceChangesReachTheRelations()
{
    QVERIFY(newProject(QStringLiteral("Matched")));
    workflow()->setBackInfoMap(relationMap(
        QStringLiteral("A1"), {relation(QStringLiteral("A1"), 0, 1), relation(QStringLiteral("A1"), 2, 3)}));

    auto *card = new DeviceBaseInfo(0x6101, QStringLiteral("A1"), 1, false, 2);
    devices()->deleteDeviceInfoFromCurDevList(card);
    const HotBackupRelationMap &map = workflow()->getBackInfoMap();
    QVERIFY(map.value(QStringLiteral("A1")));
    QCOMPARE(map.value(QStringLiteral("A1"))->size(), 1);
    QCOMPARE(map.value(QStringLiteral("A1"))->first()->mstDevice, qint8(2));

    // The offline card of A1 matched to the online port.
    DeviceBaseInfo offline(0x6101, QStringLiteral("A1"), 0, false, 1);
    devices()->resetCurDeviceList({&offline});
    StructMacthingDeviceInfo from;
    from.strDevName = devices()->currentDevices().first()->getDeviceName();
    from.strPortName = QStringLiteral("A1");
    from.nCount = 1;
    StructMacthingDeviceInfo to = from;
    to.strPortName = QStringLiteral("127.0.0.2:5200");
    devices()->macthingDevices({from}, {to});
    QVERIFY(!workflow()->getBackInfoMap().value(QStringLiteral("A1")));
    const QList<BackInfo *> *moved = workflow()->getBackInfoMap().value(QStringLiteral("127.0.0.2:5200"));
    QVERIFY(moved);
    QCOMPARE(moved->size(), 1);
    QCOMPARE(moved->first()->slvComName, QStringLiteral("127.0.0.2:5200"));
    // The project saves what the workflow now holds.
    const QString file = saveProject();
    QVERIFY(m_program.window()->openShow(file));
    QCOMPARE(workflow()->getBackInfoMap().keys(), QStringList{QStringLiteral("127.0.0.2:5200")});
}

// The workflow follows the window's device list as it changes, and the
// relation a read-back found for one port joins the others there, so
// that the next change of the relations keeps it.
void TestHotBackupGlue::deviceListAndReadRelationsReachTheWorkflow()
{
    QVERIFY(newProject(QStringLiteral("ReadBack")));
    DeviceBaseInfo c0(0x6101, QStringLiteral("A1"), 0, true, 2);
    DeviceBaseInfo c1(0x6101, QStringLiteral("A1"), 1, true, 2);
    DeviceBaseInfo c2(29442, QStringLiteral("COM9"), 0, true, 2);
    devices()->resetCurDeviceList({&c0, &c1, &c2});
    QCOMPARE(workflow()->curDevList(), devices()->currentDevices());
    QCOMPARE(workflow()->curDevList().size(), 3);

    workflow()->setBackInfoMap(relationMap(QStringLiteral("A1"), {relation(QStringLiteral("A1"), 0, 1)}));

    // The device panel's read-back of the coaxial card reports its own
    // backup port; the adapter's refreshed records behind it are not faked.
    BackInfo own;
    own.mstComName = own.slvComName = QStringLiteral("COM9");
    own.mstPort = 0;
    own.slvPort = 1;
    emit devices()->portRelationsRead(QStringLiteral("COM9"), {own});
    QCOMPARE(relationCount(QStringLiteral("COM9")), 1);
    QCOMPARE(relationCount(QStringLiteral("A1")), 1);
    QCOMPARE(workflow()->getBackInfoMap().value(QStringLiteral("COM9"))->first()->slvPort, qint8(1));
    // What the project saves now, opened at the end.
    const QString read = m_home.filePath(QStringLiteral("read.srcx"));
    QVERIFY(QFile::copy(saveProject(), read));

    // A card of A1 leaves: the list follows, and COM9's relation stays.
    DeviceBaseInfo *leaving = devices()->currentDevices().at(1);
    devices()->deleteDeviceInfoFromCurDevList(leaving);
    QCOMPARE(workflow()->curDevList().size(), 2);
    QVERIFY(!workflow()->curDevList().contains(leaving));
    QCOMPARE(relationCount(QStringLiteral("A1")), 0);
    QCOMPARE(relationCount(QStringLiteral("COM9")), 1);
    QCOMPARE(devices()->hotBackupRelations().value(QStringLiteral("COM9")).size(), 1);

    // The card no longer reports its own backup port.
    emit devices()->portRelationsRead(QStringLiteral("COM9"), {});
    QCOMPARE(relationCount(QStringLiteral("COM9")), -1);

    // The project saved both ports' relations after the read-back, and
    // none of COM9's once the card stopped reporting them.
    QVERIFY(m_program.window()->openShow(saveProject()));
    QVERIFY(!workflow()->getBackInfoMap().contains(QStringLiteral("COM9")));
    QVERIFY(m_program.window()->openShow(read));
    QCOMPARE(workflow()->getBackInfoMap().keys(), (QStringList{QStringLiteral("A1"), QStringLiteral("COM9")}));
}

QTEST_MAIN(TestHotBackupGlue)
#include "test_hotbackupglue.moc"
