// The device page's hot-backup set-up while the controller stops answering
// or goes away part way through the write: the user is told it failed,
// the busy dialog goes, and once the controller is back the same pair is
// applied. The real DeviceServer and a simulated controller of two sending
// cards.
#include "hotbackuppair.h"
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "hotbackup/hotbackupdialog.h"
#include "hotbackup/hotbackupeditors.h"

#include "simcontroller.h"

#include <QtTest>

#include <atomic>

class TestHotBackupLostE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void applyEndsAndWorksAgain_data();
    void applyEndsAndWorksAgain();

private:
    SimEngine *sim() const { return m_program.controller()->engine(); }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_lost{false};
    std::atomic<bool> m_gone{false};
};

void TestHotBackupLostE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    SimController *controller = m_program.controller()->controller();
    // From the first write of the software space's backup area on (the
    // frame that trips it is still answered).
    sim()->addWriteObserver([this, controller](const SimFrame &f) {
        if (!m_armed || (f.address & 0xFFFF0000) != 0x05060000 || m_lost.exchange(true))
            return;
        if (!m_gone)
            controller->engine()->setPersistentFault(SimFault{SimFault::Silent, 0});
        else
            QMetaObject::invokeMethod(controller, [controller] { controller->stop(); }, Qt::QueuedConnection);
    });
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("BackedLost"), 1, 1));
    m_window = m_program.window();
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);
    auto *area = m_window->findChild<MainWindowDevices *>();
    WAIT_COMPARE_WITH_TIMEOUT(area->currentDevices().size(), 2, 30000);
    UserDriving::addCabinetsOnOutputs(m_window, UserDriving::sendingCard(m_window, 0), 1);
}

void TestHotBackupLostE2E::cleanupTestCase()
{
    m_armed = false;
    if (m_program.controller())
        sim()->clearFaults();
    closeWithoutSaving(m_window);
    m_program.stop();
}

void TestHotBackupLostE2E::applyEndsAndWorksAgain_data()
{
    QTest::addColumn<bool>("gone");
    QTest::newRow("stops answering") << false;
    QTest::newRow("goes away") << true;
}

void TestHotBackupLostE2E::applyEndsAndWorksAgain()
{
    QFETCH(bool, gone);
    m_gone = gone;
    m_lost = false;
    m_armed = true;
    QStringList said;
    GraphicalHotBackup *editor = nullptr;
    hotbackuppair::applyPair(m_window, &said, &editor);
    QVERIFY(editor);
    QVERIFY(m_lost);
    QCOMPARE(said, QStringList{QStringLiteral("发送并固化备份信息到硬件失败!")});
    // Nothing keeps the editor or the window behind a busy dialog.
    auto busy = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Dialog_Processing *>(w) && w->isVisible())
                return true;
        return false;
    };
    TestTime::waitUntil([&] { return !busy(); }, 20000);
    QVERIFY2(!busy(), qPrintable(QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className() : "none"));
    hotbackuppair::closeEditor(m_window, editor);

    // Back again: the pair is applied.
    m_armed = false;
    sim()->clearFaults();
    if (gone) {
        SimOptions options;
        options.udp = true;
        options.address = QHostAddress(QStringLiteral("127.0.0.2"));
        QVERIFY(m_program.controller()->start(options));
    }
    hotbackuppair::applyPair(m_window, &said, &editor);
    QVERIFY(editor);
    QCOMPARE(said, QStringList{QStringLiteral("发送并固化备份信息到硬件成功!")});
    hotbackuppair::closeEditor(m_window, editor);
}

QTEST_MAIN(TestHotBackupLostE2E)
#include "test_hotbackuplost_e2e.moc"
