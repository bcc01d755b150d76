// The monitoring pages across projects, as a user meets them: the Versions
// tables filled, then the project replaced by a new one from the project
// page, and later closed and opened again from the start page's recent
// list; every monitoring page is shown again after each. The program starts
// the real WatchServer, which reads the simulated controller through the
// real DeviceServer, all in a private network namespace. What the pages
// show is what the simulated cards hold, and nothing of the project before.
#include "onlineprogram.h"
#include "carddecoder.h"
#include "monitorblocks.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "shell/monitorwidget.h"
#include "cabinetlib/createprojectform.h"

#include "messageboxanswer.h"

#include "buttonwithline.h"
#include "cabinetinfo.h"
#include "customtablewidget.h"
#include "devicemonitorwidget.h"
#include "devicesourceandportinfowidget.h"
#include "errorratecheck.h"
#include "kvtabwidget.h"
#include "monitorconfigwidget.h"
#include "monitorstorecontroller.h"
#include "monitorview.h"
#include "realtimemonitor.h"
#include "versioninfo.h"

#include "elidingcontrols.h"

#include <QLabel>
#include <QtTest>

namespace {

using MonitorBlocks::statusBlock;
using MonitorBlocks::programBlock;
using MonitorBlocks::Receiver;
using MonitorBlocks::StatusBlock;
using MonitorBlocks::FpgaInfo;
using MonitorBlocks::McuInfo;
using MonitorBlocks::SenderFpga;
using MonitorBlocks::SenderMcu;

constexpr int Senders = 2;

QStringList cellLines(CustomTableWidget *table, int row, int column)
{
    QStringList lines;
    for (const CustomItem &line : table->cellLines(row, column))
        lines << line.text;
    return lines;
}

} // namespace

class TestMonitorNextProjectE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void replacedProjectLeavesNothingOnThePages();
    void versionsReadWithoutARealTimeRefresh();
    void reopenedProjectLeavesNothingOnThePages();

private:
    MonitorView *view() const { return qobject_cast<MonitorView *>(m_window->monitorView()); }
    MonitorWidget *monitorTab() const
    {
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
        return m_window->toolTabs()->monitorPage();
    }
    MonitorStoreController *store() const { return m_window->monitorStore(); }
    // Refresh on the Versions page; the outcome it reported.
    QPair<bool, QString> refreshVersions();
    // The real-time page's first refresh, which starts the monitoring
    // service; the other pages open after it.
    void firstRealTimeRefresh();
    // The senders' names and the receiving cards' places the tables show.
    QStringList versionRows() const;
    QStringList cardsVersionRows() const;
    // Every monitoring page shown, the window resized between two, as a
    // user goes through them.
    void showEveryPage();
    // What the pages and the store hold of the project before: empty.
    void nothingOfTheProjectBefore();
    void placeAndSend();

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    QString m_file;
};

QPair<bool, QString> TestMonitorNextProjectE2E::refreshVersions()
{
    QTest::mouseClick(monitorTab()->getVersionInfoToolBtn(), Qt::LeftButton);
    VersionInfo *page = view()->versionPage();
    if (!TestTime::waitUntil([page] { return page->isVisible(); }, 10000))
        return {false, QStringLiteral("the Versions page is not shown")};
    QSignalSpy reported(page, &VersionInfo::signal_refreshNotifyResult);
    QTest::mouseClick(page->refreshAllButton(), Qt::LeftButton);
    if (!TestTime::waitUntil([&reported] { return !reported.isEmpty(); }, 120000))
        return {false, QStringLiteral("no outcome")};
    return {reported.first().at(0).toBool(), reported.first().at(1).toString()};
}

QStringList TestMonitorNextProjectE2E::versionRows() const
{
    QStringList rows;
    CustomTableWidget *table = view()->versionPage()->senderTable();
    for (int row = 0; row < table->rowCount(); ++row)
        rows << cellLines(table, row, 0).join(QLatin1Char('|')) + QLatin1Char(' ') + cellLines(table, row, 2).join(QLatin1Char('|'));
    return rows;
}

QStringList TestMonitorNextProjectE2E::cardsVersionRows() const
{
    QStringList rows;
    CustomTableWidget *table = view()->versionPage()->receiverTable();
    for (int row = 0; row < table->rowCount(); ++row)
        rows << cellLines(table, row, 1).join(QLatin1Char('|'));
    rows.sort();
    return rows;
}

void TestMonitorNextProjectE2E::showEveryPage()
{
    MonitorWidget *tab = monitorTab();
    const QSize size = m_window->size();
    int step = 0;
    for (KVToolButton *button : {tab->getVersionInfoToolBtn(), tab->getRealTimeMonitorToolBtn(),
                                 tab->getErrorRateTestToolBtn(), tab->getMonitorConfigureToolBtn(),
                                 tab->getVersionInfoToolBtn()}) {
        QTest::mouseClick(button, Qt::LeftButton);
        ++step;
        m_window->resize(size + QSize(step * 10, step * 5));
        QCoreApplication::processEvents();
    }
    m_window->resize(size);
    QCoreApplication::processEvents();
    QVERIFY(view()->versionPage()->isVisible());
}

void TestMonitorNextProjectE2E::nothingOfTheProjectBefore()
{
    // The store itself.
    QVERIFY(store()->getListFirmwareVersionInfo().isEmpty());
    QVERIFY(store()->getSendCardModelData()->getMapModelSendCardPort().isEmpty());
    QVERIFY(store()->getScreenModeData()->getListScreenUnitModelData().isEmpty());
    QVERIFY(store()->getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig().isEmpty());
    // The pages.
    QCOMPARE(view()->versionPage()->senderTable()->rowCount(), 0);
    QCOMPARE(view()->versionPage()->receiverTable()->rowCount(), 0);
    RealTimeMonitor *realTime = view()->realTimePage();
    QCOMPARE(realTime->tabWidget()->count(), 0);
    DeviceMonitorInfoWidget *devices = realTime->devicePanel()->infoWidget();
    QVERIFY(devices->deviceButtons().isEmpty());
    QVERIFY(devices->allButtons().isEmpty());
    // No line of the devices before beside the computer's picture.
    QVERIFY(!devices->connectorLine()->isVisibleTo(devices));
    QVERIFY(!devices->busLine()->isVisibleTo(devices));
    QVERIFY(!realTime->devicePanel()->diagram()->isVisibleTo(realTime->devicePanel()));
}

void TestMonitorNextProjectE2E::placeAndSend()
{
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area);
    WAIT_COMPARE_WITH_TIMEOUT(area->currentDevices().size(), Senders, 30000);
    QList<CabinetInfo *> cabinets;
    for (int sender = 0; sender < Senders; ++sender) {
        for (int port = 0; port < 2; ++port) {
            cabinets << MonitorBlocks::cabinetOn(area->currentDevices().at(sender), port,
                                                 128.0 * (2 * sender + port), 0);
        }
    }
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    QVERIFY(editor);
    editor->currentView()->scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    QVERIFY(sendAndSettle(m_window));
    m_window->slot_cancelStatusBar();
}

void TestMonitorNextProjectE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    const QString folder = m_program.home().filePath(QStringLiteral("data/KivoOrv 2012/Devices"));
    QVERIFY(QDir().mkpath(folder));
    QFile description(folder + QStringLiteral("/KivomaxHD.xml"));
    QVERIFY(description.open(QIODevice::WriteOnly));
    description.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability><Name>TR61</Name>"
                      "<ModelID>24833</ModelID><sendProperty><NetPortCount>2</NetPortCount></sendProperty>"
                      "<ProgramProperty><Content>FPGA#100|MCU#200</Content></ProgramProperty></DeviceCapability>\n");
    description.close();
    QVERIFY(m_program.startController(Senders));
    SimEngine *sim = m_program.controller()->engine();
    for (quint8 sender = 0; sender < Senders; ++sender) {
        for (quint8 port = 0; port < 2; ++port) {
            sim->setMemory(Receiver, sender, port, 0, StatusBlock, statusBlock(quint8(50 + 10 * port + 20 * sender)));
            sim->setMemory(Receiver, sender, port, 0, FpgaInfo,
                           programBlock(QByteArray::fromHex("010203") + char(port), "fpga"));
            sim->setMemory(Receiver, sender, port, 0, McuInfo, programBlock(QByteArray::fromHex("04050600"), "mcu"));
        }
        sim->setMemory(0, sender, 0, 0, SenderFpga, QByteArray::fromHex("0a0b0c") + char(sender) + QByteArray("sfpga", 6));
        sim->setMemory(0, sender, 0, 0, SenderMcu, QByteArray::fromHex("01000002") + QByteArray("smcu", 5));
    }
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Hall"), 2, 1));
    m_window = m_program.window();
    placeAndSend();
    if (QTest::currentTestFailed())
        return;
    m_file = m_program.projectFolder() + QStringLiteral("/Hall.srcx");
    UserDriving::saveProject(m_window, m_file);
}

void TestMonitorNextProjectE2E::cleanupTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        return;
    SingleInstance::requestQuit(QStringLiteral("THISISMONITORSERVER"), 10000);
    m_program.stop();
}

// Real-time, then Versions filled; then Project -> New: every page shown
// again holds nothing of the project before, and nor does the store.
void TestMonitorNextProjectE2E::firstRealTimeRefresh()
{
    QTest::mouseClick(monitorTab()->getRealTimeMonitorToolBtn(), Qt::LeftButton);
    RealTimeMonitor *page = view()->realTimePage();
    WAIT_VERIFY(page->isVisible());
    QTest::mouseClick(page->hintLabel(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(page->tabWidget()->count() == 1, 90000);
    WAIT_VERIFY_WITH_TIMEOUT(!page->devicePanel()->infoWidget()->deviceButtons().isEmpty(), 60000);
}

void TestMonitorNextProjectE2E::replacedProjectLeavesNothingOnThePages()
{
    firstRealTimeRefresh();
    if (QTest::currentTestFailed())
        return;
    RealTimeMonitor *page = view()->realTimePage();
    QCOMPARE(refreshVersions(), qMakePair(true, QStringLiteral("版本信息刷新成功！")));
    QCOMPARE(versionRows(), (QStringList{QStringLiteral("TR61-1 Va.b.c.0"), QStringLiteral("TR61-2 Va.b.c.1")}));
    QCOMPARE(cardsVersionRows().size(), 2 * Senders);
    QVERIFY(page->devicePanel()->infoWidget()->connectorLine()->isVisibleTo(page->devicePanel()->infoWidget()));

    // Project -> New, the wizard's online design on the same controller.
    bool filled = false;
    UserDriving::whenModal<CreateProjectForm>(this, [&filled, this](CreateProjectForm *form) {
        QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        form->nameEdit()->setText(QStringLiteral("Lobby"));
        form->pathEdit()->setText(m_program.projectFolder());
        form->modelBox()->setCurrentText(QStringLiteral("TR61"));
        form->selectionFrame()->typeBox()->setCurrentIndex(-1);
        form->sizeFrame()->columnBox()->setValue(2);
        form->sizeFrame()->rowBox()->setValue(1);
        filled = true;
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        if (form->isVisible())
            form->reject();
    });
    MessageBoxAnswer answer;
    if (m_window->projectArea()->hasUnsavedEdits())
        answer.answerNext(MessageBoxAnswer::Action::Ok); // "不保存"
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->newButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(filled && m_window->isVisible() && m_window->getProjectName() == QStringLiteral("Lobby"),
                             30000);
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);

    showEveryPage();
    nothingOfTheProjectBefore();
}

// In the new project no real-time refresh was made: the Versions page's
// refresh reads what it needs itself and fills both tables.
void TestMonitorNextProjectE2E::versionsReadWithoutARealTimeRefresh()
{
    QCOMPARE(refreshVersions(), qMakePair(true, QStringLiteral("版本信息刷新成功！")));
    QCOMPARE(versionRows(), (QStringList{QStringLiteral("TR61-1 Va.b.c.0"), QStringLiteral("TR61-2 Va.b.c.1")}));
    QCOMPARE(cardsVersionRows(),
             (QStringList{QStringLiteral("127.0.0.2:5200 1-1-1"), QStringLiteral("127.0.0.2:5200 1-2-1"),
                          QStringLiteral("127.0.0.2:5200 2-1-1"), QStringLiteral("127.0.0.2:5200 2-2-1")}));
}

// Versions filled, the project closed and the first one opened from the
// recent list: the same, and Versions read again without a real-time refresh.
void TestMonitorNextProjectE2E::reopenedProjectLeavesNothingOnThePages()
{
    // The monitoring pages are made when their tab is first shown, and the
    // pages beside the real-time one open after its first refresh.
    if (!monitorTab()->getVersionInfoToolBtn()->isEnabled())
        firstRealTimeRefresh();
    if (QTest::currentTestFailed())
        return;
    if (view()->versionPage()->senderTable()->rowCount() == 0)
        QCOMPARE(refreshVersions(), qMakePair(true, QStringLiteral("版本信息刷新成功！")));
    QVERIFY(view()->versionPage()->senderTable()->rowCount() > 0);
    UserDriving::closeProject(m_window, m_program.page());
    if (QTest::currentTestFailed())
        return;
    AnswerEveryBox answers;
    QVERIFY(UserDriving::clickRecentProject(m_program.page(), m_file));
    WAIT_VERIFY_WITH_TIMEOUT(m_window->isVisible() && m_window->getProjectName() == QStringLiteral("Hall"), 30000);
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);

    showEveryPage();
    nothingOfTheProjectBefore();
    QCOMPARE(refreshVersions(), qMakePair(true, QStringLiteral("版本信息刷新成功！")));
    QCOMPARE(cardsVersionRows().size(), 2 * Senders);
}

QTEST_MAIN(TestMonitorNextProjectE2E)
#include "test_monitornextproject_e2e.moc"
