/*
 * Drives one shared adapter through a chain of test functions, checking each step against the
 * memory and frame log of two simulated controllers as well as against the adapter's own cached
 * records. Qt Test runs the slots in the order they are declared, and they depend on it: the first
 * starts the server and registers, the read-back fills the records that the write, mirror and gain
 * tests use, and the last ones take the server and then the adapter away. Adapter results arrive
 * as signals caught by spies, so a spy has to exist before the call it observes.
 */
#include "orvantatestpaths.h"
#include "serverlaunch.h"
#include "adapter/devicedataadapter.h"

#include "cabinetinfo.h"
#include "carddecoder.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "iorvserverbaseproxy.h"
#include "linkcodec.h"
#include "resultdata.h"
#include "simcontroller.h"
#include "singleinstance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The device adapter through the real DeviceServer and two simulated
// controllers: registration, the device list, the read-back order, writes as
// the controllers' memory holds them, mirror, gains, and the server going away.
namespace {

using ServerLaunch::launchServer;
using ServerLaunch::ServerKey;

// Memory is addressed by card kind as well as by address: CardBlock is read on sending and
// receiving cards alike, so these two values decide whose parameter block is meant.
constexpr quint8 Sender = CardDecoder::SendingCard, Receiver = CardDecoder::ReceivingCard;
constexpr int CoaxialModel = 29442;
constexpr int NetModel = 0x6101;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock;
// The first card read drives MBI5042Bs, chips of 64 gain steps; it holds
// the lowest step for red and blue and the highest for green.
constexpr int GainChip = 0x1A;
constexpr int LowStep = 0, HighStep = 63;

// Sorts a logged frame into one step of the read-back. The card kind is tested first because
// CardBlock occurs on both kinds: on a receiving card it counts as "cards", on a sending card as
// "info". An address not listed here gives a null string, which chainOf leaves out.
QString kindOf(const SimFrame &f)
{
    if (f.deviceType == Receiver)
        return QStringLiteral("cards");
    switch (f.address) {
    case CardBlock:
    case 0x03100109:
        return QStringLiteral("info");
    case 0x08000000:
    case 0x020001A5:
    case 0x020001A6:
    case 0x02000178:
        return QStringLiteral("edid");
    case 0x02200116:
        return QStringLiteral("coax");
    default:
        return QString();
    }
}

// Reduces a frame log to its sequence of steps by joining neighbours of the same kind: info, info,
// edid, cards, cards becomes three entries. A kind that comes back later is listed again, so info,
// edid, info stays three entries and an interleaved read-back does not match the expected chain.
// Only frames with op 0 count.
QStringList chainOf(const QList<SimFrame> &frames, const QString &name)
{
    QStringList steps;
    for (const SimFrame &f : frames) {
        const QString kind = kindOf(f);
        if (kind.isEmpty() || f.op != 0)
            continue;
        const QString step = name + QLatin1Char(':') + kind;
        // The empty test has to come first, as last() may not be called on an empty list.
        if (steps.isEmpty() || steps.last() != step)
            steps << step;
    }
    return steps;
}

// Builds the least description of a model that these tests need; callers pass -1 for the kind of
// port the model does not have. The caller owns the object, and initTestCase frees both after
// handing them to the adapter.
DeviceCapability *capability(int model, int net, int coaxial)
{
    auto *c = new DeviceCapability;
    c->ModelID = quint16(model);
    c->m_sendProperty->setNetCount(net);
    c->m_sendProperty->setCoaxialCount(coaxial);
    return c;
}

// Global because a Qt message handler is a plain function without a context argument.
QList<QString> threadWarnings;

// Collects messages above debug level that mention QThread. Nothing is passed on to the previous
// handler, so other output is lost while this one is installed; keep that span short.
void catchThreadWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && message.contains(QLatin1String("QThread")))
        threadWarnings << message;
}

} // namespace

class TestAdapterE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void registersAndConnectsOnce();
    void listsBothControllers();
    void readBackOrderAtTheControllers();
    void writesChangeOnlyWhatTheyName();
    void mirrorWrittenAndReadBack();
    void gainsThroughTheChipConfiguration();
    void serverGoingAwayEndsPendingWorkOnce();
    void shutdownLeavesNoThreadWarning();

private:
    bool waitForBothControllers();
    DeviceBaseInfo *listed(const QString &port);

    // Has to outlive the server's use of it: TMPDIR points here, and the directory is removed with
    // this object.
    QTemporaryDir m_dir;
    QString m_server;
    std::unique_ptr<SimControllerThread> m_coaxial;
    std::unique_ptr<SimControllerThread> m_net;
    // The adapter's singleton, not owned through this pointer; it is set to null wherever
    // deleteInstance is called.
    DeviceDataAdapter *m_adapter = nullptr;
    QString m_coaxialPort;
    QString m_netPort;
    // Counts calls of the launcher set in initTestCase, which shows whether a server was really
    // started or a running one was used.
    int m_launches = 0;
};

void TestAdapterE2E::initTestCase()
{
    // A skip here skips the whole case, since Qt Test runs no test function after a skipped
    // initTestCase.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid());
    // Set before any server is launched, because a child process takes over the environment as it
    // is when it starts.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    // Spies keep signal arguments as QVariants, and the tests take result pointers out of them
    // again, which needs these types known to the meta-type system.
    qRegisterMetaType<DeviceBaseInfo *>();
    qRegisterMetaType<ResultDataOfDevice *>();
    m_server = QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer"));

    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(QStringLiteral("127.0.0.2"));
    m_coaxial.reset(new SimControllerThread);
    QVERIFY(m_coaxial->start(options));
    m_coaxial->engine()->setCascade(1, CoaxialModel, 1024);
    options.address = QHostAddress(QStringLiteral("127.0.0.3"));
    m_net.reset(new SimControllerThread);
    QVERIFY(m_net->start(options));
    m_net->engine()->setCascade(1, NetModel, 1024);
    // The port names serve as keys from here on: for finding a device, its property record and its
    // mirror bytes.
    m_coaxialPort = m_coaxial->controller()->networkPortName();
    m_netPort = m_net->controller()->networkPortName();

    // Cards: the coaxial controller one on each of its two ports, the other
    // two on port 0 and one on port 1.
    m_coaxial->engine()->setReceiverCards(0, 0, 1);
    m_coaxial->engine()->setReceiverCards(0, 1, 1);
    m_net->engine()->setReceiverCards(0, 0, 2);
    m_net->engine()->setReceiverCards(0, 1, 1);
    // The address that kindOf files under "coax"; the read-back test later expects m_coaxialFlag
    // for this controller.
    m_coaxial->engine()->setMemory(Sender, 0, 0, 0, 0x02200116, QByteArray("X"));

    // The first card read carries the gain chip: its parameter block holds
    // the chip type at byte 12 and the chip's colour words, as its register
    // image has them after the chip type and the fixed word, at bytes 141
    // to 148.
    QByteArray block(512, '\0');
    block[12] = char(GainChip);
    // The image is 11 bytes long. Dropping the chip type (1 byte) and the fixed word (2 bytes)
    // leaves 8, four words of two bytes, so the replacement keeps the block at 512 bytes.
    block.replace(141, 8, CardDecoder::chipGainImage(GainChip, LowStep, HighStep, LowStep, 0).mid(3));
    m_coaxial->engine()->setMemory(Receiver, 0, 0, 0, CardBlock, block);

    // A static setting for the whole process, put back to 1.0 in cleanupTestCase.
    DeviceDataAdapter::setTimeScale(0.05);
    m_adapter = DeviceDataAdapter::getInstance();
    // The lambda keeps a pointer to this test object, so the adapter must be gone before the
    // object is; both places that delete it run earlier.
    m_adapter->setServerLauncher([this](const QString &program) {
        ++m_launches;
        return launchServer(program);
    });
    QMap<int, DeviceCapability *> caps;
    caps.insert(CoaxialModel, capability(CoaxialModel, -1, 2));
    caps.insert(NetModel, capability(NetModel, 2, -1));
    m_adapter->SetDeviceCapability(caps);
    qDeleteAll(caps);
}

// Takes things down from the user to the used: adapter, server, then the controllers the server
// talks to. The server was started detached and would not end with this process. After a full run
// the adapter is already deleted, so the static deleteInstance is called rather than anything
// through m_adapter, which is null by then.
void TestAdapterE2E::cleanupTestCase()
{
    DeviceDataAdapter::deleteInstance();
    m_adapter = nullptr;
    SingleInstance::requestQuit(ServerKey, 10000);
    m_net.reset();
    m_coaxial.reset();
    DeviceDataAdapter::setTimeScale(1.0);
}

// Polls in four rounds of up to 6 s and asks for a new connect pass after each round that did not
// end with exactly two devices.
bool TestAdapterE2E::waitForBothControllers()
{
    // A connect pass takes about a second of discovery; ask again when one missed.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (QTest::qWaitFor(
                [this] {
                    QList<DeviceBaseInfo *> devices;
                    m_adapter->GetSendDeviceList(&devices);
                    const int n = devices.size();
                    // The objects in the list belong to the caller, so each poll frees its own
                    // set; the count is taken for the comparison after that.
                    qDeleteAll(devices);
                    return n == 2;
                },
                6000))
            return true;
        m_adapter->ReconnectDevice();
    }
    return false;
}

// Finds a device by its port name, or gives null when none matches. Unlike the objects from
// GetSendDeviceList, the result stays the adapter's and must not be deleted; tests that need their
// own object copy it.
DeviceBaseInfo *TestAdapterE2E::listed(const QString &port)
{
    for (int i = 0; i < m_adapter->deviceCount(); ++i) {
        if (m_adapter->getRefreshDeviceInfoByIndex(i)->getCommPortName() == port)
            return m_adapter->getRefreshDeviceInfoByIndex(i);
    }
    return nullptr;
}

void TestAdapterE2E::registersAndConnectsOnce()
{
    QSignalSpy passes(m_adapter, &DeviceDataAdapter::signals_completeConnectAllController);
    // No server may run yet, otherwise the launch count of 1 below would not prove that Init
    // started it.
    QVERIFY(!SingleInstance::isHeld(ServerKey));
    QVERIFY(m_adapter->Init(m_server));
    QVERIFY(SingleInstance::isHeld(ServerKey));
    QCOMPARE(m_launches, 1);
    QVERIFY(m_adapter->scannerAccessor());
    QVERIFY(m_adapter->sendCardAccessor());
    QVERIFY(passes.wait(15000));

    // A second registration on the same link does not connect twice: one
    // pass, one signal.
    QVERIFY(m_adapter->initServer());
    QVERIFY(passes.wait(15000));
    // A running server is used as it is, not started again.
    QCOMPARE(m_adapter->startSever(m_server), 0);
    QCOMPARE(m_launches, 1);
    // Counts from here, so that earlier passes do not matter: with 2 signals before, exactly 3
    // must be there after. The 300 ms wait gives a stray second signal time to show up.
    const int before = passes.size();
    m_adapter->ReconnectDevice();
    QVERIFY(passes.wait(15000));
    QVERIFY(!passes.wait(300));
    QCOMPARE(passes.size(), before + 1);
}

void TestAdapterE2E::listsBothControllers()
{
    // Has to succeed first, since the lines below use the devices at index 0 and 1 without a null
    // check. Their order is part of what is checked.
    QVERIFY(waitForBothControllers());
    QVERIFY(m_adapter->IsConnectHW());
    QCOMPARE(m_adapter->getRefreshDeviceInfoByIndex(0)->getCommPortName(), m_coaxialPort);
    QCOMPARE(m_adapter->getRefreshDeviceInfoByIndex(0)->getDevModelID(), CoaxialModel);
    QCOMPARE(int(m_adapter->getRefreshDeviceInfoByIndex(0)->getPortCount()), 2);
    QCOMPARE(m_adapter->getRefreshDeviceInfoByIndex(1)->getCommPortName(), m_netPort);
}

void TestAdapterE2E::readBackOrderAtTheControllers()
{
    // Empties the logs so that frames from discovery and the connect passes do not appear in the
    // chains.
    m_coaxial->engine()->clearLog();
    m_net->engine()->clearLog();
    QSignalSpy all(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    QSignalSpy ends(m_adapter, &DeviceDataAdapter::signals_updateDeviceCompleted);
    QCOMPARE(m_adapter->UpdateDeviceInfo(), 0);
    QVERIFY(all.wait(30000));
    // One end signal per device, both before the signal for all of them.
    QCOMPARE(ends.size(), 2);

    // Information, EDID, coaxial state (its model only), cards; then the next device.
    QCOMPARE(chainOf(m_coaxial->engine()->frames(), QStringLiteral("coaxial")),
             (QStringList{QStringLiteral("coaxial:info"), QStringLiteral("coaxial:edid"),
                          QStringLiteral("coaxial:coax"), QStringLiteral("coaxial:cards")}));
    QCOMPARE(chainOf(m_net->engine()->frames(), QStringLiteral("net")),
             (QStringList{QStringLiteral("net:info"), QStringLiteral("net:edid"), QStringLiteral("net:cards")}));
    const DevicePropertyData *coaxial =
        m_adapter->GetDevicePropertyData(DeviceDataAdapter::GetDevicePropertyDataKey(m_coaxialPort, 0));
    const DevicePropertyData *net =
        m_adapter->GetDevicePropertyData(DeviceDataAdapter::GetDevicePropertyDataKey(m_netPort, 0));
    QVERIFY(coaxial && net);
    QVERIFY(coaxial->m_readSuccess && net->m_readSuccess);
    QVERIFY(coaxial->m_coaxialFlag);
    // Keys are port and card, both from zero: "0-1" is the second card on port 0. The lists mirror
    // the card counts set in initTestCase.
    QCOMPARE(coaxial->m_colorParams.keys(), (QList<QString>{QStringLiteral("0-0"), QStringLiteral("1-0")}));
    QCOMPARE(net->m_colorParams.keys(),
             (QList<QString>{QStringLiteral("0-0"), QStringLiteral("0-1"), QStringLiteral("1-0")}));
    QCOMPARE(coaxial->m_colorParams.value(QStringLiteral("0-0")).chipType, GainChip);
}

// Writes to the second card on port 0 and uses the first as the control. Whole blocks are
// compared, not just the byte written, so a write that touches a neighbouring byte or card fails
// the test.
void TestAdapterE2E::writesChangeOnlyWhatTheyName()
{
    DeviceBaseInfo *device = listed(m_netPort);
    QVERIFY(device);
    // The cast picks the constructor that takes a QObject pointer.
    CabinetInfo cabinet(static_cast<QObject *>(nullptr));
    cabinet.setDeviceinfo(device);
    cabinet.setUnPortID(0);
    cabinet.setUnConnectID(1);
    m_adapter->setCurrentDevice({}, {}, {&cabinet});
    SimEngine *sim = m_net->engine();
    const QByteArray card0 = sim->memory(Receiver, 0, 0, 0, CardBlock, 512);
    const QByteArray card1 = sim->memory(Receiver, 0, 0, 1, CardBlock, 512);

    QSignalSpy results(m_adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent);
    QVERIFY(m_adapter->sendGlobalBrightness(123));
    // Checked without waiting: sendGlobalBrightness has reported its result by the time it
    // returns. The offset write further down reports later and is waited for.
    QCOMPARE(results.size(), 1);
    auto *result = results.first().at(1).value<ResultDataOfDevice *>();
    QCOMPARE(result->resultType(), EResultType::ok);
    // The receiver of the signal owns the result object, so each test that takes one deletes it.
    delete result;
    QByteArray expected = card1;
    // Global brightness is byte 1 of the card's parameter block.
    expected[1] = char(123);
    QCOMPARE(sim->memory(Receiver, 0, 0, 1, CardBlock, 512), expected);
    QCOMPARE(sim->memory(Receiver, 0, 0, 0, CardBlock, 512), card0);
    const DevicePropertyData *record =
        m_adapter->GetDevicePropertyData(DeviceDataAdapter::GetDevicePropertyDataKey(m_netPort, 0));
    // The adapter's record must follow the write without a new read-back, and only for the card
    // written.
    QCOMPARE(record->m_colorParams.value(QStringLiteral("0-1")).globalBrightness, quint8(123));
    QCOMPARE(record->m_colorParams.value(QStringLiteral("0-0")).globalBrightness, quint8(card0.at(1)));

    // A sending-card write: the offset register, and the cached offset.
    DeviceBaseInfo whole(*device);
    m_adapter->setCurrentDevice({&whole}, {}, {});
    const QByteArray base = sim->memory(Sender, 0, 0, 0, CardBlock, 256);
    results.clear();
    QVERIFY(m_adapter->setCurrentDeviceDVIOffsetX(0x0123));
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
    delete results.first().at(1).value<ResultDataOfDevice *>();
    expected = base;
    // The register holds the low byte first: 0x0123 is stored as 0x23, then 0x01. Subtracting
    // CardBlock turns the register's address into an index into the block.
    expected[CardDecoder::DviOffsetX - CardBlock] = char(0x23);
    expected[CardDecoder::DviOffsetX - CardBlock + 1] = char(0x01);
    QCOMPARE(sim->memory(Sender, 0, 0, 0, CardBlock, 256), expected);
    // Read through the pointer fetched before this write, so the record is expected to be updated
    // in place.
    QCOMPARE(int(record->m_inputParam.dviOffsetX), 0x0123);
}

void TestAdapterE2E::mirrorWrittenAndReadBack()
{
    SimEngine *sim = m_net->engine();
    QSignalSpy written(m_adapter, &DeviceDataAdapter::signal_writeMirrorEnd);
    MirrorBytesMap plan;
    // Port name, then sending card, then two bytes: the first for ports 1 to 3, the second for
    // ports 4 to 6.
    plan[m_netPort][0] = {0x05, 0x06};
    m_adapter->readyWriteMirror(plan);
    QVERIFY(written.wait(10000));
    QVERIFY(written.first().at(0).toBool());
    QCOMPARE(sim->memory(Sender, 0, 0, 0, CardDecoder::MirrorPorts1To3, 1), QByteArray(1, char(0x05)));
    QCOMPARE(sim->memory(Sender, 0, 0, 0, CardDecoder::MirrorPorts4To6, 1), QByteArray(1, char(0x06)));

    // Changes the second byte directly in the controller, so the expected 0x05, 0x09 can only come
    // from a real read and not from the values just written.
    sim->setMemory(Sender, 0, 0, 0, CardDecoder::MirrorPorts4To6, QByteArray(1, char(0x09)));
    QSignalSpy read(m_adapter, &DeviceDataAdapter::signal_allMirrorData);
    QMap<QString, QList<DeviceBaseInfo *>> readPlan;
    readPlan.insert(m_netPort, {listed(m_netPort)});
    m_adapter->readyReadMirror(readPlan);
    QVERIFY(read.wait(10000));
    const MirrorBytesMap results = read.first().at(0).value<MirrorBytesMap>();
    QCOMPARE(results.value(m_netPort).value(0), (QList<quint8>{0x05, 0x09}));
}

// Follows gains both ways, from card to step and from step to card. It relies on the record filled
// by the earlier read-back.
void TestAdapterE2E::gainsThroughTheChipConfiguration()
{
    const DevicePropertyData *record =
        m_adapter->GetDevicePropertyData(DeviceDataAdapter::GetDevicePropertyDataKey(m_coaxialPort, 0));
    QVERIFY(record);
    const ColorParam colour = record->m_colorParams.value(QStringLiteral("0-0"));

    // The colour words read back give the codes of their steps less the two
    // low bits the words do not carry (4 × step), and these the steps again.
    CurrentGainInfo info;
    info.chipType = colour.chipType;
    info.redGain = colour.redGain;
    info.greenGain = colour.greenGain;
    info.blueGain = colour.blueGain;
    QCOMPARE(info.redGain, 4 * LowStep);
    QCOMPARE(info.greenGain, 4 * HighStep);
    QCOMPARE(info.blueGain, 4 * LowStep);
    // Works on the struct in place: codes 0, 252 and 0 give the steps 0, 63 and 0.
    DeviceDataAdapter::getChipGainStep(&info);
    QCOMPARE(info.redStep, LowStep);
    QCOMPARE(info.greenStep, HighStep);
    QCOMPARE(info.stepCount, 64);

    // New steps to codes (4 × step + 2), written to the card, land as the
    // chip's image: each colour word carries its step.
    const int red = 32, blue = 17;
    info.redStep = red;
    info.blueStep = blue;
    // Converts all three steps, including green, which was left at 63: the codes become 130 for
    // red, 254 for green and 70 for blue. Green thus differs from the 252 read back, though its
    // step is the same.
    DeviceDataAdapter::getChipGainValue(&info);
    QCOMPARE(info.redGain, CardDecoder::gainCode(red));
    QCOMPARE(info.greenGain, CardDecoder::gainCode(HighStep));
    QCOMPARE(info.blueGain, CardDecoder::gainCode(blue));
    DeviceBaseInfo *device = listed(m_coaxialPort);
    CabinetInfo cabinet(static_cast<QObject *>(nullptr));
    cabinet.setDeviceinfo(device);
    cabinet.setUnPortID(0);
    cabinet.setUnConnectID(0);
    m_adapter->setCurrentDevice({}, {}, {&cabinet});
    QSignalSpy results(m_adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent);
    QVERIFY(m_adapter->sendRGBGain(info.redGain, info.greenGain, info.blueGain));
    QCOMPARE(results.size(), 1);
    auto *result = results.first().at(1).value<ResultDataOfDevice *>();
    QCOMPARE(result->resultType(), EResultType::ok);
    delete result;

    SimEngine *sim = m_coaxial->engine();
    const CardDecoder::ChipGain held = CardDecoder::chipGain(sim, 0, 0, 0);
    QVERIFY2(held.known && held.fixedBitsSet, qPrintable(held.describe()));
    QCOMPARE(held.chip, GainChip);
    QCOMPARE(held.red, red);
    QCOMPARE(held.green, HighStep);
    QCOMPARE(held.blue, blue);
    QCOMPARE(held.secondRed, 0);
    // Compares the complete image in the card's gain area, chip type and fixed word included,
    // where the checks above look at single decoded fields.
    QCOMPARE(sim->memory(Receiver, 0, 0, 0, CardDecoder::GainImage, 11).toHex(),
             CardDecoder::chipGainImage(GainChip, red, HighStep, blue, 0).toHex());
    const ColorParam cached = record->m_colorParams.value(QStringLiteral("0-0"));
    // The cache holds the codes as sent, 130 and 70, with the low bits that a read-back would not
    // give.
    QCOMPARE(int(cached.redGain), info.redGain);
    QCOMPARE(int(cached.blueGain), info.blueGain);
}

void TestAdapterE2E::serverGoingAwayEndsPendingWorkOnce()
{
    const DeviceBaseInfo *device = listed(m_netPort);
    QVERIFY(device);
    DeviceBaseInfo whole(*device);
    m_adapter->setCurrentDevice({&whole}, {}, {});
    // The controller stops answering, so the write waits in the server.
    m_net->engine()->setPersistentFault(SimFault{SimFault::Silent, 0});
    QSignalSpy results(m_adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent);
    QVERIFY(m_adapter->setCurrentDeviceDVIOffsetY(7));
    QTRY_VERIFY_WITH_TIMEOUT(m_net->engine()->frameCount() > 0, 5000);
    // Has to precede the quit request. Qt Test also fails the test if the announced message never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, "connection to the device server lost");
    QVERIFY(SingleInstance::requestQuit(ServerKey, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
    auto *result = results.first().at(1).value<ResultDataOfDevice *>();
    // The lost write must end as a failure that still tells which write it was, and the wait below
    // checks that it is not reported a second time.
    QVERIFY(result->resultType() != EResultType::ok);
    QVERIFY(result->dviOffsetYWritten);
    delete result;
    QVERIFY(!results.wait(500));
    QVERIFY(!m_adapter->IsConnectHW());

    // With the server back the adapter registers again.
    m_net->engine()->setPersistentFault(SimFault{});
    QVERIFY(m_adapter->restartSever(m_server));
    // The first launch was in registersAndConnectsOnce, the second is this restart.
    QCOMPARE(m_launches, 2);
    QVERIFY(waitForBothControllers());
}

void TestAdapterE2E::shutdownLeavesNoThreadWarning()
{
    // A completion handed over blocking from the link thread at the moment
    // the adapter goes: the link thread waits for this thread, which must not
    // wait for it in turn.
    QObject *proxy = m_adapter->linkProxy();
    QVERIFY(proxy);
    QVERIFY(proxy->thread() != QThread::currentThread());
    QObject receiver;
    bool delivered = false;
    // Two calls nested: the outer one is queued to the link thread, and there the inner one blocks
    // until this thread runs the lambda for receiver. This thread is not in an event loop, so
    // deleteInstance has to handle events while it waits; if it only waited, both threads would
    // stand still. The captured locals stay valid, as they outlive that call.
    QMetaObject::invokeMethod(
        proxy,
        [&receiver, &delivered] {
            QMetaObject::invokeMethod(
                &receiver, [&delivered] { delivered = true; }, Qt::BlockingQueuedConnection);
        },
        Qt::QueuedConnection);

    threadWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(catchThreadWarnings);
    DeviceDataAdapter::deleteInstance();
    m_adapter = nullptr;
    // Restored before the checks, so that their output goes through Qt Test's own handler again.
    qInstallMessageHandler(previous);
    QVERIFY2(threadWarnings.isEmpty(), qPrintable(threadWarnings.join(QLatin1Char('\n'))));
    QVERIFY(delivered);
    // The server outlives the program; it is stopped through its own channel.
    QVERIFY(SingleInstance::isHeld(ServerKey));
}

// Runs on a QCoreApplication, so no display is needed. The class is declared in a source file,
// which is why its moc output is included below.
QTEST_GUILESS_MAIN(TestAdapterE2E)
#include "tst_adapter_e2e.moc"
