#include "orvantatestpaths.h"
#include "serverlaunch.h"
#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "editor/sceneview.h"
#include "hotbackup/hotbackupsendworkflow.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowhotbackup.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "startup/devicesmacthing.h"
#include "startup/adapterdevicelink.h"
#include "startup/screeninfpublisher.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "linkcodec.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "tablewidgetex.h"

#include "comboboxex.h"
#include "fakeareas.h"
#include "messageboxanswer.h"
#include "testtime.h"

#include <QLabel>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The main window's devices through the real DeviceServer and simulated
// controllers: online mode shows them, a controller that goes away makes its
// cabinets offline and coming back online again, planned cards matched to a
// cascade move their cabinets on the canvas, a coaxial card's own backup port
// reaches the hot-backup relations, and the server going away leaves every
// device offline with a status message.
namespace {

using ServerLaunch::launchServer;
using ServerLaunch::ServerKey;

constexpr quint8 Receiver = 1;
constexpr int Model = 0x6101;
constexpr int CoaxialModel = 29442;
constexpr quint32 CardBlock = 0x02000000;

// A 128 x 128 cabinet behind every receiving card.
QByteArray cardBlock()
{
    QByteArray block(512, '\0');
    block[23] = char(128);
    block[25] = char(128);
    return block;
}

// The canvas: cabinets wired to the devices, and the online marks it gets.
class WiredEditor : public FakeEditor
{
public:
    bool hasSceneItems() const override { return true; }
    void setAllCabinetsOffline() override { online.clear(); }
    QList<DeviceCabinetEntry> cabinetsOfDevice(const DeviceBaseInfo &device) const override
    {
        return wired.value(device.getCommPortName());
    }
    void setCabinetsOnline(const DeviceBaseInfo &device, const QList<int> &ids) override
    {
        online[device.getCommPortName()] = ids;
    }

    QMap<QString, QList<DeviceCabinetEntry>> wired;
    QMap<QString, QList<int>> online;
};

// A cabinet of the real canvas wired to `device` at chain place `chain` of port 0.
CabinetControl *wire(ScreenScene *scene, const QPointF &pos, const DeviceBaseInfo &device, int chain)
{
    CabinetInfo record;
    record.setPositionX(pos.x());
    record.setPositionY(pos.y());
    record.setWidth(128);
    record.setHeight(128);
    record.setDeviceinfo(&device);
    record.setUnPortID(0);
    record.setUnConnectID(quint16(chain));
    auto *item = new CabinetControl(CabinetRect, &record);
    item->setCabinetWidth(128);
    item->setCabinetHeight(128);
    item->m_centerControl->setParentSize(QSizeF(128, 128));
    scene->addCabinet(item, pos.toPoint(), true, true);
    return item;
}

DeviceCabinetEntry cabinet(int id, int port, int chain)
{
    DeviceCabinetEntry entry;
    entry.id = id;
    entry.portIndex = port;
    entry.chainPosition = quint16(chain);
    entry.width = 128;
    entry.height = 128;
    return entry;
}

} // namespace

class TestMainWindowDevicesE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void onlineModeShowsTheSimulatedDevices();
    void aControllerGoneMakesItsCabinetsOffline();
    void theControllerBackMakesThemOnlineAgain();
    void refreshAfterUnplugPausesMonitoringOnce();
    void matchingThreePlannedToACascadeOfTwo();
    void coaxialCardKeepsItsBackupPort();
    void serverStopLeavesEveryDeviceOffline();

private:
    void startController(std::unique_ptr<SimControllerThread> *sim, const char *address, int portZeroCards,
                         int model = Model);
    // Reconnects until the drawer shows the expected online marks.
    bool reconnectUntil(const QList<bool> &marks);
    QList<bool> drawerMarks() const;
    QString portOf(int item) const;

    QTemporaryDir m_dir;
    QTemporaryDir m_caps;
    QString m_server;
    std::unique_ptr<SimControllerThread> m_first;
    std::unique_ptr<SimControllerThread> m_second;
    std::unique_ptr<SimControllerThread> m_cascade;
    std::unique_ptr<SimControllerThread> m_coaxial;
    QStringList m_monitorTexts;
    QString m_firstPort;
    QString m_secondPort;
    DeviceDataAdapter *m_adapter = nullptr;
    std::unique_ptr<AdapterDeviceLink> m_link;
    ScreenInfPublisher *m_publisher = nullptr;
    MainWindow *m_window = nullptr;
    MainWindowDevices *m_devices = nullptr;
    MainWindowHotBackup *m_hotBackup = nullptr;
    WiredEditor m_editor;
};

void TestMainWindowDevicesE2E::startController(std::unique_ptr<SimControllerThread> *sim, const char *address,
                                               int portZeroCards, int model)
{
    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(QString::fromLatin1(address));
    sim->reset(new SimControllerThread);
    QVERIFY((*sim)->start(options));
    SimEngine *engine = (*sim)->engine();
    engine->setCascade(1, quint16(model), 1024);
    engine->setReceiverCards(0, 0, portZeroCards);
    engine->setReceiverCards(0, 1, 1);
    for (int card = 0; card < portZeroCards; ++card)
        engine->setMemory(Receiver, 0, 0, quint16(card), CardBlock, cardBlock());
    engine->setMemory(Receiver, 0, 1, 0, CardBlock, cardBlock());
}

void TestMainWindowDevicesE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid() && m_caps.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    qRegisterMetaType<DeviceBaseInfo *>();
    m_server = QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer"));

    QFile cap(m_caps.filePath(QStringLiteral("tr61.xml")));
    QVERIFY(cap.open(QIODevice::WriteOnly));
    cap.write("<DeviceCapability>\n  <Name>TR61</Name>\n  <ModelID>24833</ModelID>\n  <DeviceType>0</DeviceType>\n"
              "  <sendProperty>\n    <NetPortCount>2</NetPortCount>\n  </sendProperty>\n</DeviceCapability>\n");
    cap.close();
    QFile wu9(m_caps.filePath(QStringLiteral("wu9.xml")));
    QVERIFY(wu9.open(QIODevice::WriteOnly));
    wu9.write("<DeviceCapability>\n  <Name>WU9</Name>\n  <ModelID>29442</ModelID>\n  <DeviceType>0</DeviceType>\n"
              "  <sendProperty>\n    <CoaxialCount>2</CoaxialCount>\n  </sendProperty>\n</DeviceCapability>\n");
    wu9.close();
    QVERIFY(DeviceCapabilityCollection::createInstance(m_caps.path()));

    startController(&m_first, "127.0.0.2", 2);
    startController(&m_second, "127.0.0.3", 1);
    m_firstPort = m_first->controller()->networkPortName();
    m_secondPort = m_second->controller()->networkPortName();

    DeviceDataAdapter::setTimeScale(TestTime::programScale(0.05));
    m_adapter = DeviceDataAdapter::getInstance();
    m_adapter->setServerLauncher([](const QString &program) { return launchServer(program); });
    m_adapter->SetDeviceCapability(DeviceCapabilityCollection::getInstance()->getDeviceCapMap());
    m_link.reset(new AdapterDeviceLink(m_adapter));
    DeviceLink::setInstance(m_link.get());
    QVERIFY(m_link->Init(m_server));

    m_publisher = new ScreenInfPublisher;
    m_window = new MainWindow(m_publisher);
    m_devices = new MainWindowDevices(m_window, m_adapter, m_publisher);
    m_window->setDeviceArea(m_devices);
    m_window->setEditorArea(&m_editor);
    // The hot-backup relations as the program keeps them.
    m_hotBackup = new MainWindowHotBackup(m_window, m_devices, nullptr, nullptr, m_adapter->linkProxy(), m_adapter,
                                          nullptr);
    m_window->setStatusTimeoutMs(600000);
    m_window->show();
    m_window->setUiVisible(true);
    MonitorPause::instance().setWriter([this](const QString &text) {
        m_monitorTexts << text;
        return true;
    });

    // The first controller: two cabinets on port 0 and one on port 1; the
    // second: one on each port, of which port 0 reports a card.
    m_editor.wired[m_firstPort] = {cabinet(1, 0, 0), cabinet(2, 0, 1), cabinet(3, 1, 0)};
    m_editor.wired[m_secondPort] = {cabinet(4, 0, 0), cabinet(5, 1, 0), cabinet(6, 0, 1)};
}

void TestMainWindowDevicesE2E::cleanupTestCase()
{
    if (m_window) {
        m_window->setDeviceArea(nullptr);
        m_window->setEditorArea(nullptr);
        delete m_window;
    }
    delete m_publisher;
    DeviceLink::setInstance(nullptr);
    m_link.reset();
    DeviceDataAdapter::deleteInstance();
    SingleInstance::requestQuit(ServerKey, 10000);
    MonitorPause::instance().setWriter(nullptr);
    m_coaxial.reset();
    m_cascade.reset();
    m_second.reset();
    m_first.reset();
    DeviceDataAdapter::setTimeScale(1.0);
    DeviceCapabilityCollection::deleteInstance();
}

QList<bool> TestMainWindowDevicesE2E::drawerMarks() const
{
    QList<bool> marks;
    const QList<DrawerItem *> items = m_window->deviceDrawer()->drawerItemList();
    for (const DrawerItem *item : items)
        marks << item->getBOnline();
    return marks;
}

QString TestMainWindowDevicesE2E::portOf(int item) const
{
    return m_window->deviceDrawer()->drawerItemList().at(item)->getDevicePortName();
}

bool TestMainWindowDevicesE2E::reconnectUntil(const QList<bool> &marks)
{
    // A connect pass takes about a second of discovery; a pass that missed a
    // controller is followed by another.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QSignalSpy done(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
        m_window->slot_reconnectClicked();
        if (done.wait(TestTime::bound(15000)) && drawerMarks() == marks)
            return true;
        QTest::qWait(200);
    }
    return false;
}

void TestMainWindowDevicesE2E::onlineModeShowsTheSimulatedDevices()
{
    QVERIFY(reconnectUntil({true, true}));
    QCOMPARE(portOf(0), m_firstPort);
    QCOMPARE(portOf(1), m_secondPort);
    QCOMPARE(m_devices->currentDevices().size(), 2);

    // The rows show the cabinet sizes the cards reported: two 128 x 128 on
    // port 0 of the first controller as one button with the count 2.
    auto *rows = qobject_cast<DrawerItemContent *>(m_window->deviceDrawer()->drawerItemList().at(0)->getItem());
    QVERIFY(rows);
    QCOMPARE(rows->lsRowLineItems().size(), 2);
    QCOMPARE(rows->lsRowLineItems().at(0)->cabinetButtonList().size(), 1);

    // At the next tick every cabinet with a card is online; of the second
    // controller's port 0 only the first in the chain.
    QTRY_COMPARE_WITH_TIMEOUT(m_editor.online.value(m_firstPort), (QList<int>{1, 3, 2}), TestTime::bound(5000));
    QCOMPARE(m_editor.online.value(m_secondPort), (QList<int>{4, 5}));
}

void TestMainWindowDevicesE2E::aControllerGoneMakesItsCabinetsOffline()
{
    m_first.reset();
    QVERIFY(reconnectUntil({false, true}));
    // The device stays in the drawer, offline, in its place.
    QCOMPARE(portOf(0), m_firstPort);
    QTRY_VERIFY_WITH_TIMEOUT(!m_editor.online.contains(m_firstPort) && m_editor.online.contains(m_secondPort), TestTime::bound(5000));
    QCOMPARE(m_editor.online.value(m_secondPort), (QList<int>{4, 5}));
}

void TestMainWindowDevicesE2E::theControllerBackMakesThemOnlineAgain()
{
    startController(&m_first, "127.0.0.2", 2);
    QVERIFY(reconnectUntil({true, true}));
    QCOMPARE(portOf(0), m_firstPort);
    QCOMPARE(m_devices->currentDevices().size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(m_editor.online.value(m_firstPort), (QList<int>{1, 3, 2}), TestTime::bound(5000));
}

void TestMainWindowDevicesE2E::refreshAfterUnplugPausesMonitoringOnce()
{
    // The refresh button reads the listed devices again: the one unplugged
    // fails its read and its cabinets go offline; monitoring is paused for
    // the read and resumed once at its end.
    m_monitorTexts.clear();
    m_first.reset();
    QSignalSpy done(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    m_window->slot_refreshClicked();
    QVERIFY(done.wait(30000));
    // Still listed, but its read failed: no card, no online cabinet.
    QTRY_VERIFY_WITH_TIMEOUT(m_editor.online.contains(m_firstPort) && m_editor.online.value(m_firstPort).isEmpty(),
                             TestTime::bound(5000));
    QCOMPARE(m_editor.online.value(m_secondPort), (QList<int>{4, 5}));
    QCOMPARE(m_monitorTexts, (QStringList{QStringLiteral("StopMonitorDataSend"), QStringLiteral("ResumeMonitorDataSend")}));
    QCOMPARE(MonitorPause::instance().depth(), 0);

    // Plugged in again, the next refresh reads it and its cabinets are online.
    startController(&m_first, "127.0.0.2", 2);
    QSignalSpy again(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    m_window->slot_refreshClicked();
    QVERIFY(again.wait(30000));
    QTRY_COMPARE_WITH_TIMEOUT(m_editor.online.value(m_firstPort), (QList<int>{1, 3, 2}), TestTime::bound(5000));
    QCOMPARE(m_monitorTexts.size(), 4);
    QCOMPARE(m_monitorTexts.last(), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(reconnectUntil({true, true}));
}

void TestMainWindowDevicesE2E::matchingThreePlannedToACascadeOfTwo()
{
    // A cascade of two on a third controller, and a project planned offline
    // with three devices of that model on "A1".
    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(QStringLiteral("127.0.0.4"));
    m_cascade.reset(new SimControllerThread);
    QVERIFY(m_cascade->start(options));
    m_cascade->engine()->setCascade(2, Model, 1024);
    // No receiving cards behind either, so that their read-back ends.
    m_cascade->engine()->setReceiverCards(0, 0, 0);
    m_cascade->engine()->setReceiverCards(1, 0, 0);
    const QString cascadePort = m_cascade->controller()->networkPortName();

    m_window->setUiVisible(false);
    m_devices->addOfflineDevice({{QStringLiteral("A1"), QStringLiteral("TR61"), QString::number(Model), QStringLiteral("3")}});
    QCOMPARE(m_devices->currentDevices().size(), 5);

    // The planned cards' cabinets on two screens of the real canvas.
    ScreenEditorArea canvas(m_window->screenTabWidget());
    canvas.setDeviceListProvider([this] { return m_devices->currentDevices(); });
    m_window->setEditorArea(&canvas);
    ScreenScene *one = canvas.addScreen(1, QString(), QStringLiteral("1"))->scene();
    ScreenScene *two = canvas.addScreen(2, QString(), QStringLiteral("2"))->scene();
    const QList<DeviceBaseInfo *> planned = m_devices->currentDevices().mid(2);
    const QList<CabinetControl *> cabinets{wire(one, QPointF(0, 0), *planned.at(0), 0),
                                           wire(one, QPointF(128, 0), *planned.at(1), 0),
                                           wire(two, QPointF(0, 0), *planned.at(0), 0),
                                           wire(two, QPointF(128, 0), *planned.at(2), 0)};
    const QList<int> cardOf{0, 1, 0, 2};
    const auto cascadeListed = [this, &cascadePort] {
        int n = 0;
        for (const DeviceBaseInfo *d : m_devices->publishedDevices())
            n += d->getCommPortName() == cascadePort;
        return n == 2;
    };
    for (int attempt = 0; attempt < 5 && !cascadeListed(); ++attempt) {
        QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
        m_devices->reconnectedEqipment();
        changed.wait(15000);
    }
    QVERIFY(cascadeListed());

    // "Yes" to matching; in the dialog the planned devices take the cascade.
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Apply);
    m_devices->setMatchingRunner([&cascadePort](QWidget *widget) {
        auto *dialog = qobject_cast<DevicesMacthing *>(widget);
        if (!dialog || dialog->comboBoxes().size() != 1)
            return int(QDialog::Rejected);
        ComboBoxEx *box = dialog->comboBoxes().first();
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i).contains(cascadePort))
                box->setCurrentIndex(i);
        }
        return dialog->getHasBeenMacthedOnlineDevices().size() == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QVERIFY(m_devices->macthDevicesInfo());
    QCOMPARE(answer.texts, QStringList{QStringLiteral("是否进行设备匹配?")});
    QVERIFY(m_devices->takeDevicesMatched());
    QVERIFY(m_window->getBOnlineModel());

    const QList<bool> states{true, true, false};
    for (int i = 0; i < 3; ++i) {
        const DeviceBaseInfo *d = m_devices->currentDevices().at(2 + i);
        QCOMPARE(d->getCommPortName(), cascadePort);
        QCOMPARE(d->getDevOnlineState() == 1, states.at(i));
        QCOMPARE(portOf(2 + i), cascadePort);
        QCOMPARE(m_window->deviceDrawer()->drawerItemList().at(2 + i)->getBOnline(), states.at(i));
    }
    QVERIFY(m_devices->matchedPortNames().contains(cascadePort));

    // On both screens the cabinets now belong to the cascade's cards, the
    // third card's offline, each in a frame of its new card.
    for (int i = 0; i < cabinets.size(); ++i) {
        const DeviceBaseInfo *device = cabinets.at(i)->cabinetInfo()->getDeviceInfo();
        QCOMPARE(device->getCommPortName(), cascadePort);
        QCOMPARE(int(device->getDeviceID()), cardOf.at(i));
        QCOMPARE(device->getDevOnlineState() == 1, states.at(cardOf.at(i)));
        QVERIFY(cabinets.at(i)->getDeviceItem());
        QCOMPARE(static_cast<DeviceControl *>(cabinets.at(i)->getDeviceItem())->getDeviceInfo()->getCommPortName(),
                 cascadePort);
    }
    for (const DeviceBaseInfo *card : planned) {
        DeviceBaseInfo old(*card);
        old.setCommPortName(QStringLiteral("A1"));
        QVERIFY(!one->findDeviceInList(&old) && !two->findDeviceInList(&old));
    }
    m_window->setEditorArea(&m_editor);
}

void TestMainWindowDevicesE2E::coaxialCardKeepsItsBackupPort()
{
    // A coaxial card that reports its own backup port ("X" in its coaxial
    // state register).
    startController(&m_coaxial, "127.0.0.5", 1, CoaxialModel);
    m_coaxial->engine()->setMemory(0, 0, 0, 0, 0x02200116, QByteArray(1, 'X'));
    const QString coaxialPort = m_coaxial->controller()->networkPortName();

    QSignalSpy stored(m_hotBackup->workflow(), &HotBackupSendWorkflow::readBackStored);
    QVERIFY(reconnectUntil({true, true, true, true, false, true}));
    QCOMPARE(portOf(5), coaxialPort);

    // The relation of its ports 0 and 1 is the workflow's, the drawer's and
    // the adapter's; its port row 1 cannot be wired.
    const QList<BackInfo *> *relations = m_hotBackup->workflow()->getBackInfoMap().value(coaxialPort, nullptr);
    QVERIFY(relations);
    QCOMPARE(relations->size(), 1);
    QCOMPARE(relations->first()->mstPort, qint8(0));
    QCOMPARE(relations->first()->slvPort, qint8(1));
    QCOMPARE(relations->first()->slvComName, coaxialPort);
    QCOMPARE(m_devices->hotBackupRelations().value(coaxialPort).size(), 1);
    auto *rows = qobject_cast<DrawerItemContent *>(m_window->deviceDrawer()->drawerItemList().at(5)->getItem());
    QVERIFY(rows);
    QCOMPARE(rows->lsRowLineItems().size(), 2);
    QVERIFY(rows->lsRowLineItems().at(0)->getItemIsEnabled());
    QVERIFY(!rows->lsRowLineItems().at(1)->getItemIsEnabled());
    QVERIFY(m_adapter->getDeviceBackupInfo().size() >= 1);

    // The next change of the relations keeps it.
    m_hotBackup->workflow()->updateBkInfoToDataAdapter();
    QCOMPARE(m_devices->hotBackupRelations().value(coaxialPort).size(), 1);

    // The refresh with online devices read the relations stored in them.
    QTRY_VERIFY_WITH_TIMEOUT(stored.size() > 0, TestTime::bound(20000));
}

void TestMainWindowDevicesE2E::serverStopLeavesEveryDeviceOffline()
{
    QTest::ignoreMessage(QtWarningMsg, "connection to the device server lost");
    QVERIFY(SingleInstance::requestQuit(ServerKey, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(drawerMarks(), (QList<bool>{false, false, false, false, false, false}), TestTime::bound(10000));
    QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("服务已退出"));
    QVERIFY(!m_devices->hasReportedDevices());
    QVERIFY(!m_window->getServerState());
    QTRY_VERIFY_WITH_TIMEOUT(m_editor.online.isEmpty(), TestTime::bound(5000));
}

QTEST_MAIN(TestMainWindowDevicesE2E)
#include "test_mainwindow_devices_e2e.moc"
