/*
 * Drives the adapter singleton through a running device server to two simulated controllers and
 * compares what arrives at either end. initTestCase starts the simulators, describes their models
 * to the adapter and lets it start the server; results then come back through three signals that
 * fill the device, set and result lists. Most tests fetch a parameter set with read(), issue an
 * operation, wait for its end and inspect the simulator's frame log or memory. The tests share one
 * adapter, one server and the simulators, and Qt Test runs them in declaration order, so the two
 * that stop the server and delete the adapter must stay at the end.
 */
#include "devicedataadapterfortovel.h"
#include "toveldefs.h"
#include "tovelrig.h"

#include "deviceroster.h"
#include "hardwareinteractbase.h"
#include "orvservermessageproxy.h"
#include "sendcardfortovelaccessor.h"
#include "simbackuparea.h"
#include "simcontroller.h"
#include "simtovelprofile.h"
#include "singleinstance.h"

#include <QtTest>

using namespace Tovel;
using namespace TovelTest;

// The plug-in's device access against the real device server and simulated
// controllers, in a private network namespace.
class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsTheControllers();
    void readsTrController();
    void readsSixteenPortController();
    void settersLandByteForByte();
    void backupRestoresIntoTheSecondController_data();
    void backupRestoresIntoTheSecondController();
    void backupFailures_data();
    void backupFailures();
    void serverGoingAwayReportsOnceAndALaterReadWorks();
    void adapterTakesItsLinkWithIt();

private:
    DeviceSendCardParas *read(const QString &port, int index);
    bool waitForDevices(int count);
    static bool inOrder(const QList<quint32> &seen, const QList<quint32> &wanted);
    int exitReports() const;
    bool waitForEnd(enum_TagApply tag, int timeoutMs);

    // Removed together with the test object, along with any temporary files the programs leave in
    // it.
    QTemporaryDir m_dir;
    SimController *m_tr = nullptr;
    SimController *m_ports = nullptr;
    DeviceDataAdapterForTovel *m_adapter = nullptr;
    CapabilityMap m_map;
    // Port name, then position on the port, to parameter set. The sets are deleted by this class,
    // so the map must be cleared whenever they are deleted before the end of the run.
    DeviceModelMap m_model;
    QList<DeviceBaseInfo> m_devices;
    QList<DeviceSendCardParas *> m_announced;
    // Grows with every notification. A test clears it before starting an operation, otherwise
    // waitForEnd() could accept the end of an earlier one.
    QList<ST_OperationRes> m_results;
};

void TestEndToEnd::initTestCase()
{
    // A skip in initTestCase keeps all test functions from running, so nothing is started outside
    // the namespace.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid());
    // Has to be set before anything is started: the server process inherits the environment, and
    // QDir::temp() follows this variable on Unix.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));

    m_tr = new SimController(this);
    SimOptions trOptions;
    trOptions.udp = true;
    trOptions.address = QHostAddress("127.0.0.2");
    QVERIFY2(m_tr->start(trOptions), qPrintable(m_tr->errorString()));
    // Two controllers in a chain on this port, positions 0 and 1. With the single one on the
    // second port they make the three devices expected below.
    m_tr->engine()->setCascade(2, SimTovelProfile::modelId(SimTovelProfile::Model::Tr498), 1024);
    SimTovelProfile::load(m_tr->engine(), 0, SimTovelProfile::Model::Tr498);
    SimTovelProfile::load(m_tr->engine(), 1, SimTovelProfile::Model::Tr498);

    m_ports = new SimController(this);
    SimOptions portOptions;
    portOptions.udp = true;
    portOptions.address = QHostAddress("127.0.0.3");
    QVERIFY2(m_ports->start(portOptions), qPrintable(m_ports->errorString()));
    m_ports->engine()->setCascade(1, SimTovelProfile::modelId(SimTovelProfile::Model::Ports16), 1024);
    SimTovelProfile::load(m_ports->engine(), 0, SimTovelProfile::Model::Ports16);

    DeviceCapability *tr = makeCapability(this, 4359, 4.0, 4, true);
    tr->IsSupportUSBAddress = true;
    tr->IsSupportHWVersionFlag = true;
    DeviceCapability *ports = makeCapability(this, SimTovelProfile::modelId(SimTovelProfile::Model::Ports16), 4.0,
                                             16, false);
    // Both models get the same optional features, so differences between the two reads come from
    // the arguments of makeCapability and the two flags set above.
    for (DeviceCapability *c : {tr, ports}) {
        c->m_color->Hue = true;
        c->m_inputProperty->IsSupportHotBack = true;
        c->m_systemProperty->Display3D = true;
        c->m_systemProperty->MirrorMode = true;
        c->m_sendProperty->setFibreCount(2);
        c->m_videoSourceMap.insert(VideoSource_DVI, ST_DeviceUnit{QStringLiteral("DVI"), 1, 0, 1});
        c->m_videoSourceMap.insert(VideoSource_HDMI, ST_DeviceUnit{QStringLiteral("HDMI"), 1, 0, 1});
        m_map.insert(ST_DeviceCabiltyKey::of(c), c);
    }

    m_adapter = DeviceDataAdapterForTovel::getInstance();
    m_adapter->initAdapterCapability(m_map);
    // The signals are connected before the server is started, so the first device list cannot be
    // missed. Each list replaces the previous one, whereas sets and results accumulate.
    connect(m_adapter, &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate, this,
            [this](const QList<DeviceBaseInfo> &list) { m_devices = list; });
    connect(m_adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, this,
            [this](DeviceSendCardParas *set) { m_announced.append(set); });
    connect(m_adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
            [this](const ST_OperationRes &r) { m_results.append(r); });
    // Stand-alone: the adapter starts the device server beside this program.
    m_adapter->startSever(QString(), true);
    QVERIFY(waitForDevices(3));
}

void TestEndToEnd::cleanupTestCase()
{
    // The server is asked to quit while the adapter still exists. After a full run the last test
    // has already deleted the instance, so deleteInstance() gets called a second time here.
    SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    DeviceDataAdapterForTovel::deleteInstance();
    for (auto &port : m_model)
        qDeleteAll(port);
}

bool TestEndToEnd::waitForDevices(int count)
{
    // A connect pass may end before the second simulator answered discovery.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Ten attempts of 3000 ms give the devices up to 30 seconds. Having more devices than
        // asked for also counts as success.
        if (QTest::qWaitFor([&] { return m_devices.size() >= count; }, 3000))
            return true;
        auto *proxy = qobject_cast<OrvServerMessageProxy *>(m_adapter->GetDeviceOper()->serverProxy());
        // An unregistered proxy has to register again before it can ask for anything; a registered
        // one is told to run another connect pass. Without a proxy the loop just waits for the
        // next attempt.
        if (proxy && !proxy->isRegisted())
            m_adapter->registerServer();
        else if (proxy)
            proxy->ConnectController();
    }
    return false;
}

// Fills the model, marks the wanted set as selected, requests its parameters and waits for the
// announcement. Returns null when the port or position is unknown, or when nothing is announced
// within 30 seconds, so callers check the result first.
DeviceSendCardParas *TestEndToEnd::read(const QString &port, int index)
{
    m_adapter->initAdapterModel(m_model);
    // value() yields an empty inner map for an unknown port and a null pointer for an unknown
    // position, so neither case needs its own test.
    DeviceSendCardParas *set = m_model.value(port).value(index);
    if (!set)
        return nullptr;
    set->m_bSelected = true;
    // Emptied before the request; otherwise the wait would end at once with the set of an earlier
    // read.
    m_announced.clear();
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = set;
    QList<DeviceBaseInfo> ticked{set->m_deviceInfo};
    m_adapter->GetSendDeviceParasList(ticked, selection);
    if (!QTest::qWaitFor([this] { return !m_announced.isEmpty(); }, 30000))
        return nullptr;
    return m_announced.first();
}

// Tests for a subsequence: other addresses may lie between the wanted ones, but the order must
// hold. Seen 4, 9, 7 satisfies wanted 4, 7, while seen 7, 4 stops after one match and fails.
bool TestEndToEnd::inOrder(const QList<quint32> &seen, const QList<quint32> &wanted)
{
    int at = 0;
    for (quint32 address : seen) {
        if (at < wanted.size() && address == wanted.at(at))
            ++at;
    }
    return at == wanted.size();
}

// Counts from the last time m_results was cleared, so a caller that expects an exact number must
// not clear the list in between.
int TestEndToEnd::exitReports() const
{
    int count = 0;
    for (const ST_OperationRes &r : m_results)
        count += r.m_strMessage == QStringLiteral("服务退出") ? 1 : 0;
    return count;
}

void TestEndToEnd::listsTheControllers()
{
    QCOMPARE(m_devices.size(), 3);
    // The list groups devices by port: both chained controllers come first, then the one on the
    // second port.
    QCOMPARE(m_devices.at(0).getCommPortName(), m_tr->networkPortName());
    QCOMPARE(m_devices.at(0).getDevModelID(), 4359);
    QCOMPARE(int(m_devices.at(1).getDeviceID()), 1);
    QCOMPARE(m_devices.at(2).getCommPortName(), m_ports->networkPortName());
    QCOMPARE(int(m_devices.at(2).getPortCount()), 16);
    QVERIFY(m_adapter->IsConnectHW());
}

void TestEndToEnd::readsTrController()
{
    // Starting the read with an empty log makes the address checks at the end cover this read
    // alone.
    m_tr->engine()->clearLog();
    DeviceSendCardParas *set = read(m_tr->networkPortName(), 0);
    QVERIFY2(set, qPrintable(m_results.isEmpty() ? QString() : m_results.last().m_strMessage));
    QVERIFY(set->m_bVersionMatched);
    QCOMPARE(set->m_pCapability, m_map.first());
    // Identity and programs.
    QVERIFY(set->m_pControlParas->m_bHWVersionFlag);
    QCOMPARE(set->m_pPropertyParas->getProtolVersion(), 4.0);
    const QList<ST_ProgramInfo> programs = set->m_pPropertyParas->getProgramInfo();
    QCOMPARE(programs.size(), 2);
    QCOMPARE(programs.at(0).m_strVersion, QStringLiteral("1.2.0.15"));
    QCOMPARE(programs.at(0).m_strMark, QStringLiteral("fpga"));
    QCOMPARE(programs.at(1).m_strVersion, QStringLiteral("10.0.3.0"));
    // Colour, input and the 498-byte block.
    QCOMPARE(set->m_pColorParas->getHue(), -10);
    QCOMPARE(set->m_pInfoParas->getXResulution(), 1920u);
    QVERIFY(set->m_pSystemParas->getGenLock());
    const QByteArray block = SimTovelProfile::trBlock(498);
    QCOMPARE(set->m_pOutputParas->m_pScalingParas->getWindowWidth(), 1280);
    QCOMPARE(set->m_pOutputParas->m_pScalingParas->getWindowOffsetX(), -16);
    QCOMPARE(set->m_pOutputParas->m_pMosaicParas->getMosaicTotalWidth(), 3840);
    QCOMPARE(set->m_pControlParas->getVideoSourceInputCHA(), 16);
    QCOMPARE(set->m_pControlParas->getVideoSourceInputCHB(), 160);
    QCOMPARE(set->m_pOutputParas->m_pPipParas->getPipTransparency(), 40);
    QCOMPARE(set->m_pSelfTestParas->m_iPatternCode, 205);
    // QByteArray holds plain char, which is signed on many platforms. The cast keeps a byte above
    // 127 from turning negative.
    QCOMPARE(set->m_pAudioParas->getVolume(), int(quint8(block.at(161))));
    QCOMPARE(set->m_pTemplateParas->getTemplateState(2), 1);
    QVERIFY(set->m_pControlParas->getUSBCHAActiveState());
    QCOMPARE(set->m_pUDiskParas->getUDiskLinkState(), 0);
    QCOMPARE(int(set->m_pUDiskParas->getVolume()), 17);
    QCOMPARE(set->m_pInfoParas->getTem(), 45.0);
    QCOMPARE(set->m_pThresholdParas->getTemperatureLowerLimit(), -10.0);
    QCOMPARE(set->m_pThresholdParas->getVoltageUpperLimit(), 7.0);
    // Ports from the block, redundancy from its chain.
    const QMap<int, ST_ComStatus> ports = set->m_pInfoParas->getInfoComParas();
    QCOMPARE(ports.keys(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(ports.value(0).m_iPortState, 1);
    QCOMPARE(ports.value(1).m_iPortState, 17);
    QVERIFY(ports.value(1).m_bRedundant && !ports.value(0).m_bRedundant);
    // Side branches and the tail of the main line.
    QCOMPARE(set->m_pSourceParas->getSourceParas().size(), 1);
    QCOMPARE(set->m_pSourceParas->getSourceParas().first().m_eMainSource, 160);
    QCOMPARE(set->m_pSystemParas->getZeroDelay(), 0x78);
    QCOMPARE(set->m_pOutputParas->HorOffset, 12);
    QCOMPARE(set->m_pOutputParas->VerOffset, 34);
    QCOMPARE(set->m_pInfoParas->getLstOPTInfo().size(), 2);
    QCOMPARE(int(set->m_pMirrorFlipParas->getMirrorValue4_6()), 0xC2);
    QCOMPARE(set->m_pSystemParas->get3DLeftFirstThenRight(), 50);
    QCOMPARE(set->m_pSystemParas->get3DMode(), 24);
    QVERIFY(set->m_pSystemParas->Is3DOpen);
    // The EDID of channel A, selected through the source-type write.
    InputSourceParam *dvi = set->m_pInputParas->m_mapInputSource.value(VideoSource_DVI);
    QVERIFY(dvi);
    QCOMPARE(dvi->getDataBits(), 90);
    InputSourceEDIDParam *timing = dvi->m_mapEDID.value(VideoSource_DVI);
    QVERIFY(timing);
    QCOMPARE(timing->getWidth(), 1920);
    QCOMPARE(timing->getHeight(), 1080);
    QCOMPARE(timing->getRate(), 60);

    QList<quint32> seen;
    // Narrowed to the first controller and device type 0, since the log of this simulator also
    // holds frames for the second controller and other device types.
    for (const SimFrame &frame : m_tr->engine()->frames()) {
        if (frame.dest == 0 && frame.deviceType == 0)
            seen.append(frame.address);
    }
    QVERIFY(inOrder(seen, {0x00000044, 0x00000004, 0x000000FC, 0x000001FC, 0x13050001, 0x02000017, 0x02000020,
                           0x02200000, 0x13120000, 0x020001A4, 0x020001A5, 0x08000000, 0x03100109, 0x02000041,
                           0x02000039, 0x0200001E}));
    QVERIFY(seen.contains(0x022000E8));
    // This address belongs to the way the sixteen-port model is read, whose test expects it and in
    // turn rules out 0x02200000.
    QVERIFY(!seen.contains(0x02000018));
}

void TestEndToEnd::readsSixteenPortController()
{
    m_ports->engine()->clearLog();
    DeviceSendCardParas *set = read(m_ports->networkPortName(), 0);
    QVERIFY2(set, qPrintable(m_results.isEmpty() ? QString() : m_results.last().m_strMessage));
    const QMap<int, ST_ComStatus> ports = set->m_pInfoParas->getInfoComParas();
    QCOMPARE(ports.size(), 16);
    // Even ports report 1 and odd ports 17. Redundancy does not follow from that state: port 8 has
    // state 1 and is redundant, port 9 has state 17 and is not.
    for (int key = 0; key < 16; ++key)
        QCOMPARE(ports.value(key).m_iPortState, key % 2 ? 17 : 1);
    QVERIFY(ports.value(1).m_bRedundant);
    QVERIFY(ports.value(8).m_bRedundant);
    QVERIFY(!ports.value(9).m_bRedundant);
    QCOMPARE(set->m_pAudioParas->getVoiceMode(), 1);
    QCOMPARE(set->m_pControlParas->getVideoSourceInputCHA(), 16);
    // No filter is needed on this port, because its chain holds a single controller.
    QList<quint32> seen;
    for (const SimFrame &frame : m_ports->engine()->frames())
        seen.append(frame.address);
    QVERIFY(inOrder(seen, {0x02000020, 0x02000018, 0x0200001F, 0x02000098, 0x0200009F, 0x02000100, 0x02000126,
                           0x0200000B, 0x13120000, 0x08000000, 0x02000041, 0x02000039, 0x0200001E, 0x0200009E,
                           0x02000120}));
    QVERIFY(!seen.contains(0x02200000));
}

// An event loop, not a polling wait: chains of thousands of requests would
// otherwise pay a sleep for every completion.
bool TestEndToEnd::waitForEnd(enum_TagApply tag, int timeoutMs)
{
    auto ended = [this, tag] {
        for (const ST_OperationRes &r : m_results) {
            if (r.m_eTag == tag && !r.m_bRunning)
                return true;
        }
        return false;
    };
    // The end may have been reported before this call. Waiting for another signal would then last
    // until the timeout.
    if (ended())
        return true;
    QEventLoop loop;
    // The slot that appends to m_results was connected in initTestCase, and Qt calls slots in
    // connection order. The new result is therefore in the list when ended() looks.
    const QMetaObject::Connection done =
        connect(m_adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, &loop,
                [&loop, &ended](const ST_OperationRes &) {
                    if (ended())
                        loop.quit();
                });
    // The timer ends the loop in the same way as a result does, so ended() is asked once more
    // afterwards to tell the two cases apart.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(done);
    return ended();
}

void TestEndToEnd::settersLandByteForByte()
{
    DeviceSendCardParas *set = read(m_tr->networkPortName(), 0);
    QVERIFY(set);
    SimEngine *engine = m_tr->engine();
    auto templates = SimTemplateArea::install(engine, 0, 3);
    engine->clearLog();
    m_results.clear();
    colorParas *color = set->m_pColorParas;
    // The fields are filled without setters, so the whole group goes out with the one setColor
    // call below.
    color->Contrast = 10;
    color->Acutance = 20;
    color->Saturation = 30;
    color->Hue = -5;
    m_adapter->setColor(set->m_deviceInfo, color);
    QVERIFY(waitForEnd(TagApply_Color, 10000));
    // The brightness byte stays the one the controller reported (0x20).
    QCOMPARE(engine->memory(0, 0, 0, 0, 0x13050001, 6).toHex(), QByteArray("200a141efbff"));
    // A template load polls the state until the controller has loaded it.
    m_results.clear();
    HardwareInteractBase::setTimeScale(0.05);
    m_adapter->loadTemplate(set->m_deviceInfo, 2);
    QVERIFY(waitForEnd(TagApply_LoadTemplate, 20000));
    HardwareInteractBase::setTimeScale(1.0);
    QVERIFY(m_results.last().m_bSuccess);
    int stateReads = 0;
    // In the frame log op 0 is a read and op 1 a write, so this counts the polls of the state
    // alone.
    for (const SimFrame &f : engine->frames())
        stateReads += (f.op == 0 && f.dest == 0 && f.address == 0x02200073) ? 1 : 0;
    QCOMPARE(stateReads, 4);
    QCOMPARE(templates->loads, 1);
}

void TestEndToEnd::backupRestoresIntoTheSecondController_data()
{
    QTest::addColumn<int>("sendBytes");
    QTest::addColumn<int>("mode");
    // None of the sending-card sizes is a multiple of 512, the read length checked below. The mode
    // is 0 for everything, 1 for receiving cards and 2 for the sending card.
    QTest::newRow("whole system") << 1500 << 0;
    QTest::newRow("receiving cards only") << 700 << 1;
    QTest::newRow("sending card only") << 1025 << 2;
}

void TestEndToEnd::backupRestoresIntoTheSecondController()
{
    QFETCH(int, sendBytes);
    QFETCH(int, mode);
    QByteArray send(sendBytes, '\0');
    // Steps of seven wrap at 256 and repeat only after 256 bytes: index 36 gives 255, index 37
    // gives 262 - 256 = 6. A shifted or swapped piece therefore shows up in the comparison.
    for (int i = 0; i < send.size(); ++i)
        send[i] = char(i * 7 + 3);
    QByteArray card(100, '\0');
    for (int i = 0; i < card.size(); ++i)
        card[i] = char(0xA0 + i);
    QByteArray region(4096 * 2, '\0');
    for (int i = 0; i < region.size(); ++i)
        region[i] = char(i / 3);
    const quint16 model = SimTovelProfile::modelId(SimTovelProfile::Model::Tr498);
    const QByteArray image = SimBackupArea::makeImage(model, send, {{0x05000010, card}, {0x04000000, region}});
    SimEngine *engine = m_tr->engine();
    auto source = SimBackupArea::install(engine, 0, image);
    // The second controller starts with an empty image, so whatever it holds afterwards was put
    // there by the restore.
    auto target = SimBackupArea::install(engine, 1, QByteArray());
    source->busyPolls = 2;

    // Backup of the first controller.
    DeviceSendCardParas *set = read(m_tr->networkPortName(), 0);
    QVERIFY(set);
    HardwareInteractBase::setTimeScale(0.001);
    engine->clearLog();
    m_results.clear();
    m_adapter->setOneKeyBackup(set->m_deviceInfo, true);
    QVERIFY(waitForEnd(TagApply_OneKeyBackup, 30000));
    // The scale is set for the whole process, so it goes back to 1.0 before the next read.
    HardwareInteractBase::setTimeScale(1.0);
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
    const QString path = m_adapter->GetDeviceOper()->backupFilePath();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray copy = file.readAll();
    file.close();
    QFile::remove(path);
    QCOMPARE(copy, image);
    QList<int> lengths;
    for (const SimFrame &f : engine->frames()) {
        if (f.op == 0 && f.address == 0x1A000101)
            lengths.append(f.length);
    }
    // The 256-byte header is not fetched through this address. The rest comes in pieces of 512,
    // rounded up: a body of 1100 bytes takes 512, 512 and 76, while 1024 takes two full reads.
    const int body = image.size() - 256;
    QCOMPARE(lengths.size(), (body + 511) / 512);
    QCOMPARE(lengths.first(), 512);
    QCOMPARE(lengths.last(), body % 512 ? body % 512 : 512);
    QStringList progress;
    for (const ST_OperationRes &r : m_results) {
        if (r.m_bProgress)
            progress.append(r.m_strMessage);
    }
    QCOMPARE(progress.last(), QStringLiteral("100"));
    // The first report follows the header and one piece, 256 + 512 = 768 bytes, as a whole
    // percentage. An image of 10000 bytes would start at 7.
    QCOMPARE(progress.first(), QString::number(768 * 100 / image.size()));

    // Restore into the second controller of the port.
    DeviceSendCardParas *second = read(m_tr->networkPortName(), 1);
    QVERIFY(second);
    // restoreConfig receives just the identity and the mode, so the data must already be in the
    // set's system group.
    second->m_pSystemParas->setBackupData(copy);
    HardwareInteractBase::setTimeScale(0.001);
    engine->clearLog();
    m_results.clear();
    m_adapter->restoreConfig(second->m_deviceInfo, mode);
    const bool restored = waitForEnd(TagApply_RestoreConfig, 60000);
    // On a timeout the last five frames and the last three results are printed first, because
    // QVERIFY leaves the function. qMax keeps the start index from going below zero when there are
    // fewer.
    if (!restored) {
        const QList<SimFrame> frames = engine->frames();
        qWarning() << "frames" << frames.size() << "results" << m_results.size();
        for (int i = qMax(0, frames.size() - 5); i < frames.size(); ++i)
            qWarning() << QString::number(frames.at(i).address, 16) << frames.at(i).op << frames.at(i).length << frames.at(i).answered;
        for (int i = qMax(0, m_results.size() - 3); i < m_results.size(); ++i)
            qWarning() << m_results.at(i).m_eTag << m_results.at(i).m_strMessage << m_results.at(i).m_bRunning;
    }
    QVERIFY(restored);
    HardwareInteractBase::setTimeScale(1.0);
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
    QCOMPARE(target->restoreStarts, 1);
    int regionWrites = 0;
    for (const SimFrame &f : engine->frames()) {
        // The log was cleared after the read, so each frame in it belongs to the restore and must
        // go to the second controller, never to the one that was backed up.
        QCOMPARE(int(f.dest), 1);
        // The mask drops the low 16 bits, so writes anywhere in the region's 64 KiB range are
        // counted.
        if (f.op == 1 && f.deviceType == 1 && (f.address & 0xFFFF0000) == 0x04000000)
            ++regionWrites;
    }
    const bool cards = mode != 2;
    const bool sender = mode != 1;
    // The region of 8192 bytes takes 4096 writes, which is two bytes per write.
    QCOMPARE(regionWrites, cards ? 4096 : 0);
    if (cards) {
        QCOMPARE(engine->memory(1, 1, 0, 0, 0x05000010, card.size()), card);
        QCOMPARE(engine->memory(1, 1, 0, 0, 0x04000000, region.size()), region);
    }
    QCOMPARE(target->restoredHeader, sender ? image.left(256) : QByteArray());
    // The stream is the sending-card data followed by 64 bytes that start 128 bytes before the end
    // of the image; the final 64 bytes are not part of it. Without the sending card both buffers
    // stay empty.
    QCOMPARE(target->restoredStream, sender ? send + image.mid(image.size() - 128, 64) : QByteArray());
    QCOMPARE(target->finishWritten, sender);
    QStringList progress2;
    for (const ST_OperationRes &r : m_results) {
        if (r.m_bProgress)
            progress2.append(r.m_strMessage);
    }
    QCOMPARE(progress2.contains(QStringLiteral("finish")), sender);
    QCOMPARE(progress2.last(), QStringLiteral("100"));
}

void TestEndToEnd::backupFailures_data()
{
    QTest::addColumn<char>("state");
    QTest::addColumn<bool>("badSum");
    QTest::addColumn<QString>("message");
    // The messages are compared exactly, so a changed wording in the adapter has to be changed
    // here too.
    QTest::newRow("no receiving card") << 'Y' << false << QStringLiteral("接收卡不存在");
    QTest::newRow("hardware failed") << 'Z' << false << QStringLiteral("硬件备份过程出错");
    QTest::newRow("sending section damaged") << 'X' << true << QStringLiteral("发送卡校验值错误");
}

void TestEndToEnd::backupFailures()
{
    QFETCH(char, state);
    QFETCH(bool, badSum);
    QFETCH(QString, message);
    QByteArray image = SimBackupArea::makeImage(4359, QByteArray(600, 'a'), {{0x05000010, QByteArray(10, 'b')}});
    if (badSum)
        image[300] = char(image.at(300) + 1);
    auto area = SimBackupArea::install(m_tr->engine(), 0, image);
    area->finalState = state;
    DeviceSendCardParas *set = read(m_tr->networkPortName(), 0);
    QVERIFY(set);
    // Taken before the backup starts. The same listing at the end proves that a failed backup
    // leaves no file behind.
    const QStringList before = QDir::temp().entryList({QStringLiteral("QS13X-*")});
    HardwareInteractBase::setTimeScale(0.001);
    m_results.clear();
    m_adapter->setOneKeyBackup(set->m_deviceInfo, true);
    QVERIFY(waitForEnd(TagApply_OneKeyBackup, 30000));
    HardwareInteractBase::setTimeScale(1.0);
    int failures = 0;
    for (const ST_OperationRes &r : m_results) {
        // Running and progress reports count as successes here, so exactly one result may carry
        // the failure, with the expected text.
        if (!r.m_bSuccess) {
            ++failures;
            QCOMPARE(r.m_strMessage, message);
        }
    }
    QCOMPARE(failures, 1);
    QCOMPARE(QDir::temp().entryList({QStringLiteral("QS13X-*")}), before);
}

void TestEndToEnd::serverGoingAwayReportsOnceAndALaterReadWorks()
{
    QCOMPARE(exitReports(), 0);
    QVERIFY(SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000));
    QTRY_COMPARE_WITH_TIMEOUT(exitReports(), 1, 10000);
    // Reaching one report does not rule out a second. The extra wait gives a duplicate time to
    // arrive before the count is checked again.
    QTest::qWait(300);
    QCOMPARE(exitReports(), 1);

    QVERIFY(QProcess::startDetached(DeviceRoster::serverProgram(), QStringList()));
    // The server is started from here this time, detached and without arguments. A process that
    // has just started may not answer yet, so registration is repeated for up to 20 seconds.
    m_devices.clear();
    // The device list was emptied beforehand, so waitForDevices() cannot be satisfied by what the
    // old server reported.
    QVERIFY(QTest::qWaitFor([this] { return m_adapter->registerServer(); }, 20000));
    QVERIFY(waitForDevices(3));
    // Deleting the sets and clearing the map belong together: with the pointers left in place, the
    // next read would use destroyed sets and cleanup would delete them again.
    for (auto &port : m_model)
        qDeleteAll(port);
    m_model.clear();
    DeviceSendCardParas *set = read(m_tr->networkPortName(), 1);
    QVERIFY2(set, qPrintable(m_results.isEmpty() ? QString() : m_results.last().m_strMessage));
    QCOMPARE(int(set->m_deviceInfo.getDeviceID()), 1);
    QCOMPARE(set->m_pColorParas->getHue(), -10);
}

// Last: the adapter goes, and the link proxy it made goes with it.
void TestEndToEnd::adapterTakesItsLinkWithIt()
{
    QPointer<QObject> proxy = qobject_cast<OrvServerMessageProxy *>(m_adapter->GetDeviceOper()->serverProxy());
    // Checked before the deletion, because a proxy that was null from the start would make the
    // final check pass without proving anything.
    QVERIFY(proxy);
    DeviceDataAdapterForTovel::deleteInstance();
    m_adapter = nullptr;
    // At once: outside an event loop, as at a program's end, nothing else
    // would end the link before the program's statics go.
    QVERIFY(proxy.isNull());
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
