#include "devicedataadapterfortovel.h"
#include "mainbrowsewidget.h"
#include "maintoolbar.h"
#include "shellcontroller.h"
#include "shellrig.h"
#include "simcontroller.h"
#include "simtovelprofile.h"
#include "singleinstance.h"
#include "toolbuttons.h"
#include "toveldefs.h"
#include "tovelmainwindow.h"
#include "testtime.h"

#include "browsedevicewidget.h"
#include "browseviewwidget.h"

#include <QtTest>

#include <memory>

using namespace Tovel;

// The plug-in window started stand-alone before any controller runs: its
// first find shows no device's pages and no new-device hint; the controller
// started afterwards is found by the Refresh button, as by Reconnect, and
// the hint tells of it.
class TestLateController : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SimControllerThread> m_sim;
    TovelMainWindow *m_window = nullptr;
    QList<QList<DeviceBaseInfo>> m_finds;

private slots:
    void initTestCase()
    {
        if (qgetenv("KIVO_NETNS") != "private")
            QSKIP("needs a private network namespace");
        ShellRig::useFoldersWithServer(m_dir.path());
        QVERIFY(ShellRig::writeQs13Description(m_dir.path(), "  <Country>2</Country>\n", QByteArray()));
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        connect(adapter, &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate, this,
                [this](const QList<DeviceBaseInfo> &list) { m_finds << list; });
        m_window = new TovelMainWindow({}, true, nullptr);
        m_window->show();
        QVERIFY(QTest::qWaitFor([this] { return !m_finds.isEmpty(); }, TestTime::bound(60000)));
    }

    void cleanupTestCase()
    {
        delete m_window;
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    }

    void firstFindWithoutControllerShowsNoDevice()
    {
        QVERIFY(m_finds.first().isEmpty());
        MainBrowseWidget *browse = m_window->centralMainWindow()->getMainBrowseWidget();
        QVERIFY(!browse->devicePane()->newDeviceHint()->isVisible());
        QVERIFY(!browse->viewPane()->isVisible());
        QVERIFY(!browse->infoFrame()->isVisible());
        QVERIFY(!browse->propertyFrame()->isVisible());
    }

    void refreshFindsTheControllerStartedLater()
    {
        QVERIFY2(ShellRig::startTr498Controller(&m_sim), qPrintable(m_sim->controller()->errorString()));

        MainWindow *main = m_window->centralMainWindow();
        MainBrowseWidget *browse = main->getMainBrowseWidget();
        QTest::mouseClick(main->getMainToolBar()->refreshButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([this] { return !m_finds.last().isEmpty(); }, TestTime::bound(60000)));
        QCOMPARE(m_finds.last().first().getDevModelID(), 4359);
        // Found: the new-device hint says so; no device is current yet, so
        // no device's pages show.
        QVERIFY(QTest::qWaitFor([browse] { return browse->devicePane()->newDeviceHint()->isVisible(); },
                                TestTime::bound(30000)));
        QVERIFY(!browse->hasCurrentDevice());
        QVERIFY(!browse->viewPane()->isVisible());
    }
};

int main(int argc, char *argv[])
{
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    TestLateController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_latecontroller.moc"
