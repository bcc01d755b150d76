// The real-time monitoring refresh when the monitoring server ends under
// it: the program starts the real WatchServer, which reads a simulated
// controller through the real DeviceServer, in a private network namespace;
// the server is killed as it comes up, while it is idle and during a
// refresh. Each refresh ends, and the next one brings a new server up.
#include "monitorblocks.h"
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "monitor/monitoringglue.h"
#include "monitor/processinitiation.h"
#include "shell/monitorwidget.h"

#include "messageboxanswer.h"

#include "cabinetinfo.h"
#include "devicemonitorwidget.h"
#include "dialogprocessing.h"
#include "kvtabwidget.h"
#include "monitorview.h"
#include "realtimemonitor.h"
#include "singleinstance.h"

#include <QLockFile>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

const QString ServerKey = QStringLiteral("THISISMONITORSERVER");
const QString Refreshed = QStringLiteral("实时监控刷新成功!");
const QString RefreshFailed = QStringLiteral("实时监控刷新失败!");

// The running monitoring server, as its single-instance lock names it.
qint64 serverPid()
{
    const QLockFile lock(SingleInstance::lockFilePath(ServerKey));
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return 0;
    return pid;
}

bool alive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

} // namespace

class TestMonitorServerLostE2E : public QObject
{
    Q_OBJECT
public:
    enum When { AsItComesUp, WhileIdle, DuringARefresh };
    Q_ENUM(When)

private slots:
    void initTestCase();
    void cleanupTestCase();
    void refreshAfterTheServerEnds_data();
    void refreshAfterTheServerEnds();

private:
    RealTimeMonitor *page() const
    {
        auto *view = qobject_cast<MonitorView *>(m_window->monitorView());
        return view ? view->realTimePage() : nullptr;
    }
    // A real-time refresh as the user asks for it: the page's hint the
    // first time, the device panel's refresh button after it.
    void clickRefresh()
    {
        RealTimeMonitor *p = page();
        if (p->hintLabel())
            QTest::mouseClick(p->hintLabel(), Qt::LeftButton);
        else
            QTest::mouseClick(p->devicePanel()->refreshButton(), Qt::LeftButton);
    }
    bool progressShown() const { return page()->progressDialog()->isVisible(); }
    // Kills the server and waits until its process is gone.
    bool killServer()
    {
        const qint64 pid = serverPid();
        if (!alive(pid))
            return false;
        ::kill(pid_t(pid), SIGKILL);
        return TestTime::waitUntil([pid] { return !alive(pid); }, 20000);
    }
    // A refresh that reports, and what it reported last.
    QPair<bool, QString> refresh()
    {
        QSignalSpy reported(page(), &RealTimeMonitor::signal_refreshNotifyResult);
        clickRefresh();
        if (!TestTime::waitUntil([&] { return !reported.isEmpty() && !progressShown(); }, 120000))
            return qMakePair(false, QStringLiteral("no report, progress %1").arg(progressShown()));
        return qMakePair(reported.last().at(0).toBool(), reported.last().at(1).toString());
    }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    MonitoringGlue *m_glue = nullptr;
};

void TestMonitorServerLostE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    // The program's own waits at a fifth: a refresh whose server was killed
    // as it came up fails once its requests have waited two seconds for a
    // connection instead of ten; the server still has six to come up.
    DeviceDataAdapter::setTimeScale(0.2);
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(1));
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Hall"), 2, 1));
    m_window = m_program.window();
    m_glue = m_window->findChild<MonitoringGlue *>();
    QVERIFY(m_glue);

    // One cabinet on each output of the sending card, sent from the edit
    // tab, so that the monitoring server has a screen to show.
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == 1);
    QList<CabinetInfo *> cabinets;
    for (int port = 0; port < 2; ++port)
        cabinets << MonitorBlocks::cabinetOn(area->currentDevices().first(), port, 128.0 * port, 0);
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    QVERIFY(editor);
    editor->currentView()->scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QTest::mouseClick(m_window->toolTabs()->editPage()->sendButton(), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(answer.texts, QStringList{QStringLiteral("屏体信息发送成功!")}, 60000);

    m_window->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
    QTest::mouseClick(m_window->toolTabs()->monitorPage()->getRealTimeMonitorToolBtn(), Qt::LeftButton);
    QVERIFY(page());
    WAIT_VERIFY(page()->isVisible());
}

void TestMonitorServerLostE2E::cleanupTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        return;
    SingleInstance::requestQuit(ServerKey, 10000);
    m_program.stop();
    DeviceDataAdapter::setTimeScale(1.0);
}

void TestMonitorServerLostE2E::refreshAfterTheServerEnds_data()
{
    QTest::addColumn<When>("when");
    QTest::newRow("as it comes up") << AsItComesUp;
    QTest::newRow("while idle") << WhileIdle;
    QTest::newRow("during a refresh") << DuringARefresh;
    QTest::newRow("as it comes up again") << AsItComesUp;
}

void TestMonitorServerLostE2E::refreshAfterTheServerEnds()
{
    QFETCH(When, when);
    switch (when) {
    case AsItComesUp: {
        // A server that runs is stopped first: the program notices and
        // starts one at the next refresh, which is killed once it is up.
        if (m_glue->isServiceStarted()) {
            QVERIFY(killServer());
            WAIT_VERIFY_WITH_TIMEOUT(!m_glue->isServiceStarted(), 20000);
        }
        bool killed = false;
        QMetaObject::Connection kill = connect(ProcessInitiation::instance(), &ProcessInitiation::signal_finished,
                                               this, [&](bool ok) {
                                                   if (ok)
                                                       killed = killServer();
                                               });
        const QPair<bool, QString> outcome = refresh();
        disconnect(kill);
        QVERIFY(killed);
        QCOMPARE(outcome, qMakePair(false, RefreshFailed));
        break;
    }
    case WhileIdle:
        QCOMPARE(refresh(), qMakePair(true, Refreshed));
        QVERIFY(killServer());
        break;
    case DuringARefresh: {
        QCOMPARE(refresh(), qMakePair(true, Refreshed));
        QSignalSpy reported(page(), &RealTimeMonitor::signal_refreshNotifyResult);
        clickRefresh();
        QVERIFY(progressShown());
        QVERIFY(killServer());
        WAIT_VERIFY_WITH_TIMEOUT(!reported.isEmpty() && !progressShown(), 60000);
        break;
    }
    }
    // The next refresh finds a new server with the cards' screen.
    QCOMPARE(refresh(), qMakePair(true, Refreshed));
    QCOMPARE(page()->tabWidget()->count(), 1);
}

QTEST_MAIN(TestMonitorServerLostE2E)
#include "test_monitorserverlost_e2e.moc"
