#include "deviceroster.h"
#include "orvservermessageproxy.h"
#include "simcontroller.h"
#include "singleinstance.h"

#include <QtTest>

class TestDeviceRoster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsServerAndListsDevices();
    void serverOutlivesRoster();

private:
    QTemporaryDir m_dir;
    SimController *m_sim = nullptr;
};

void TestDeviceRoster::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    m_sim = new SimController(this);
    SimOptions options;
    options.udp = true;
    QVERIFY2(m_sim->start(options), qPrintable(m_sim->errorString()));
    m_sim->engine()->setCascade(2, 0x6101, 1024);
}

void TestDeviceRoster::cleanupTestCase()
{
    DeviceRoster::deleteInstance();
    InstanceServer::release();
    SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
}

void TestDeviceRoster::startsServerAndListsDevices()
{
    DeviceRoster *roster = DeviceRoster::getInstance();
    QSignalSpy passes(roster, &DeviceRoster::signals_completeConnectAllController);
    QVERIFY(roster->initProcess());
    // The roster asked for a pass; its end brings the device list.
    QTRY_VERIFY_WITH_TIMEOUT(roster->IsConnectHW(), 10000);
    QList<STDevBaseInfo> devices;
    roster->GetSendDeviceList(devices);
    QCOMPARE(devices.size(), 2);
    for (int i = 0; i < devices.size(); ++i) {
        QCOMPARE(devices.at(i).getCommPortName(), QStringLiteral("127.0.0.2:5200"));
        QCOMPARE(devices.at(i).getDevModelID(), 0x6101);
        QCOMPARE(int(devices.at(i).getConnectID()), i);
        QCOMPARE(int(devices.at(i).getPortCount()), 2);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!passes.isEmpty(), 10000);
    QCOMPARE(passes.last().at(0).value<QList<STDevBaseInfo>>().size(), 2);
}

void TestDeviceRoster::serverOutlivesRoster()
{
    DeviceRoster::deleteInstance();
    // Whatever the roster left to be deleted goes now, while its link's
    // thread may still be ending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The process-wide proxy came back from the roster's ended thread, so
    // that the next user of the link can take it.
    QCOMPARE(InstanceServer::getInstance()->thread(), QThread::currentThread());
    QVERIFY(SingleInstance::isHeld(QStringLiteral("THISISVESSASERVER")));
    // Stopped through its own channel only.
    QVERIFY(SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000));
}

QTEST_GUILESS_MAIN(TestDeviceRoster)
#include "tst_deviceroster.moc"
