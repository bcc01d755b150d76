#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "shellcontroller.h"
#include "shellrig.h"
#include "simcontroller.h"
#include "simtovelprofile.h"
#include "singleinstance.h"
#include "toveldefs.h"
#include "tovelmainwindow.h"
#include "testtime.h"

#include <QtTest>

#include <memory>

#include <sys/stat.h>

using namespace Tovel;

// The plug-in window stand-alone: it starts the real device server, lists
// the simulated controller, and a host request writes the saved parameter
// set to it, with one answer in the host's signalling file.
class TestShellEndToEnd : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SimControllerThread> m_sim;
    TovelMainWindow *m_window = nullptr;
    QList<DeviceBaseInfo> m_devices;
    QStringList m_answers;

private slots:
    void initTestCase()
    {
        if (qgetenv("KIVO_NETNS") != "private")
            QSKIP("needs a private network namespace");
        ShellRig::useFoldersWithServer(m_dir.path());
        QVERIFY(ShellRig::writeQs13Description(
            m_dir.path(), QByteArray(),
            "  <SystemProperty>\n    <MirrorMode>true</MirrorMode>\n  </SystemProperty>\n"));

        // In a thread of its own, as a controller is apart: the window's
        // painting (many times slower under the sanitizers) must not hold
        // its answers past the server's wait for them.
        QVERIFY2(ShellRig::startTr498Controller(&m_sim), qPrintable(m_sim->controller()->errorString()));

        m_window = ShellRig::startWindowWithDevices(this, &m_devices);
        QVERIFY(m_window);
    }

    void cleanupTestCase()
    {
        delete m_window;
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    }

    void hostRequestWritesTheSavedSet()
    {
        const DeviceBaseInfo controller = m_devices.first();
        QCOMPARE(controller.getDevModelID(), 4359);
        const QString port = controller.getCommPortName();
        MainWindow *main = m_window->centralMainWindow();
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();

        // Offline parameters of the device, saved by the user.
        DEVICE_ISONLINE = false;
        DeviceBaseInfo offlineDevice;
        offlineDevice.setCommPortName(QStringLiteral("offline"));
        offlineDevice.setDeviceID(0);
        offlineDevice.setDevModelID(4359);
        adapter->setOffLineDeviceList({offlineDevice});
        DeviceSendCardParas *offline = adapter->getOfflineDeviveParas();
        QVERIFY(offline);
        offline->m_pMirrorFlipParas->MirroVal1_3 = 0xC0;
        offline->m_pMirrorFlipParas->MirroVal4_6 = 0xEA;
        offline->m_pMirrorFlipParas->IsNeedToSend = true;
        offline->m_pSystemParas->ZeroDelay = 0;
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = offline;
        main->slot_CurrentDeviceChange(&selection);
        main->slot_saveMainForm();
        QVERIFY(QFile::exists(MainWindow::configFilePath()));

        // The host asks for the device on the controller's port and watches
        // its file: every answer replaces it (a new file each time).
        const QString hostFile = OrvantaConfig::getOrvantaConfigFilePath();
        SignalFiles::writeText(hostFile, QStringLiteral("waiting"));
        QSet<quint64> answers;
        QString answer;
        auto look = [&] {
            struct stat st;
            const QString text = SignalFiles::readText(hostFile);
            if (text != QLatin1String("waiting") && !text.isEmpty()
                && ::stat(QFile::encodeName(hostFile).constData(), &st) == 0) {
                answers.insert(quint64(st.st_ino));
                answer = text;
            }
        };
        m_sim->engine()->clearLog();
        DeviceInfoConfig::writeDeviceInfoConfig(DeviceInfoConfig::getDeviceInfoFilePath(),
                                                QStringLiteral("[4359,%1]").arg(port));
        QVERIFY(QTest::qWaitFor(
            [&] {
                look();
                return !answers.isEmpty();
            },
            TestTime::bound(60000)));
        QCOMPARE(answer, QStringLiteral("ResumeOrvantaDataSend"));
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 1500) {
            QTest::qWait(5);
            look();
        }
        QCOMPARE(answers.size(), 1);

        // The mirror values reached the controller.
        bool mirrored = false;
        for (const SimFrame &f : m_sim->engine()->frames()) {
            if (f.op == 1 && f.address == 0x02000087 && f.data == QByteArray(1, char(0xEA)))
                mirrored = true;
        }
        QVERIFY(mirrored);
        TovelConfig::writeTovelConfig(TovelConfig::getTovelConfigFilePath(), QStringLiteral("StopTovelDataSend"));
        DEVICE_ISONLINE = true;
    }
};

int main(int argc, char *argv[])
{
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    TestShellEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shellendtoend.moc"
