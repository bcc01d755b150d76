#include "devicedataadapterfortovel.h"
#include "mainbrowsewidget.h"
#include "maintoolbar.h"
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
        ShellRig::useFolders(m_dir.path());
        MainWindow::setServerStarterForTesting(nullptr);
        QFile cap(m_dir.path() + QStringLiteral("/TovelRC/Devices/QS13X.xml"));
        QVERIFY(cap.open(QIODevice::WriteOnly));
        cap.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n  <Version>4</Version>\n"
                  "  <Name>QS13 X</Name>\n  <ModelID>4359</ModelID>\n  <Country>2</Country>\n"
                  "  <sendProperty>\n    <NetPortCount>4</NetPortCount>\n  </sendProperty>\n"
                  "</DeviceCapability>\n");
        cap.close();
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
        m_sim = std::make_unique<SimControllerThread>();
        SimOptions options;
        options.udp = true;
        options.address = QHostAddress(QStringLiteral("127.0.0.2"));
        QVERIFY2(m_sim->start(options), qPrintable(m_sim->controller()->errorString()));
        m_sim->engine()->setCascade(1, SimTovelProfile::modelId(SimTovelProfile::Model::Tr498), 1024);
        SimTovelProfile::load(m_sim->engine(), 0, SimTovelProfile::Model::Tr498);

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
