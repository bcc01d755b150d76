#include "kloadprogram.h"
#include "loadprogramaccessor.h"
#include "packagebuilder.h"
#include "packagerequest.h"
#include "serverfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace KV::KCDEFINE;
using KV::Load::KLoadprogram;

namespace {

// The link proxy as the loader sees it, noting the package result of every
// write the server answered: each write goes out as a copy whose answer is
// noted before it is handed on to the loader.
class RecordingProxy : public IOrvServerBaseProxy
{
public:
    explicit RecordingProxy(OrvServerMessageProxy *link) : m_link(link) {}

    struct Answer
    {
        QString port;
        PackageResults result = PackageResults::ok;
    };
    QList<Answer> answers;

    bool SendRequestWriteData(PackageRequestWriteData *request) override
    {
        auto *copy = new PackageRequestWriteData;
        if (!copy->unPackageRequest(request->makePackageRequest())) {
            delete copy;
            return false;
        }
        copy->setTag(request->getTag());
        copy->setTimeout(request->getTimeout());
        copy->setReserved2(int(request->getReserved2()));
        QPointer<PackageBase> original(request);
        const QString port = request->getPortName();
        connect(copy, &PackageBase::CompleteRequestEvent, this, [this, original, port](void *, PackageBase *reply) {
            answers.append({port, reply->getPackResult()});
            if (!original) {
                delete reply;
                return;
            }
            emit original->CompleteRequestEvent(this, reply);
            PackageBase::clear(original);
        });
        if (m_link->SendRequestWriteData(copy))
            return true;
        delete copy;
        return false;
    }
    bool SendStartRequestSpecialPacke(SpecialPackageRequest *request, int *result) override
    {
        return m_link->SendStartRequestSpecialPacke(request, result);
    }
    bool SendEndRequestSpecialPacke(SpecialPackageRequest *request, int *result) override
    {
        return m_link->SendEndRequestSpecialPacke(request, result);
    }

private:
    OrvServerMessageProxy *m_link;
};

// Tells on this thread when a request sent through the link is answered.
class Answered : public QObject
{
    Q_OBJECT
signals:
    void answered(int commResult);
};

} // namespace

// A program package loaded through the real link proxy and DeviceServer into
// the simulated controllers (two, on two ports).
class tst_LoadProgramE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void packageLandsInControllerMemory();
    void cardStopsAnsweringMidLoad_data();
    void cardStopsAnsweringMidLoad();
    void portUnknownToServer_data();
    void portUnknownToServer();
    void devicesOnTwoPorts_data();
    void devicesOnTwoPorts();
    void descriptionThatDoesNotReadIsRefused_data();
    void descriptionThatDoesNotReadIsRefused();

private:
    // A read through the link that the server answers only after whatever
    // was sent before it: true when it was answered well.
    bool roundTrip();
    load_DeviceBase sendingCard() const;
    // The simulated controllers: 0 the rig's, 1 the second one.
    SimEngine *engine(int controller) const
    {
        return controller == 0 ? m_rig->engine() : m_second->engine();
    }
    QString port(int controller) const { return controller == 0 ? m_rig->port() : m_second->networkPortName(); }

    std::unique_ptr<SimController> m_second;
    std::unique_ptr<LinkRig> m_rig;
};

namespace {

// The second controller's sending card that the loads of two ports use: its
// larger index puts it first.
constexpr quint8 SecondSender = 1;
constexpr quint32 ProgramAt = 0x10000;
constexpr quint32 ReceiverProgramAt = 0x00100000;

} // namespace

void tst_LoadProgramE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    registerProgramLoaderMetaTypes();
    // A second controller of two sending cards, found by the same discovery.
    m_second.reset(new SimController);
    SimOptions options;
    options.address = QHostAddress(QStringLiteral("127.0.0.6"));
    options.udp = true;
    QVERIFY(m_second->start(options));
    m_second->engine()->setCascade(2, 0x10, 1024);
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.5")));
    QVERIFY(m_rig->start(1, 0x10, 1024));
    for (int controller = 0; controller < 2; ++controller)
        engine(controller)->setReceiverCards(controller == 0 ? 0 : SecondSender, 0, 1);
    // A connect pass takes about a second of discovery.
    auto bothListed = [this] { return m_rig->proxy()->equipmentTable().contains(port(1)); };
    bool listed = bothListed();
    for (int attempt = 0; attempt < 3 && !listed; ++attempt) {
        QVERIFY(m_rig->proxy()->ConnectController());
        listed = QTest::qWaitFor(bothListed, 8000);
    }
    QVERIFY(listed);
}

void tst_LoadProgramE2E::cleanupTestCase()
{
    m_rig.reset();
    m_second.reset();
}

static TestCommand cmd(const QString &name, int address, const QString &data = QString())
{
    TestCommand c;
    c.name = name;
    c.address = address;
    c.data = data;
    c.timeOut = 3000;
    return c;
}

// One MCU file "a.bin" (file count, length and data at 0x2000, 0x3000 and
// 0x10000) and the sending card's restart at 0x4000.
static bool writeMcuPackage(const QString &folder)
{
    TestFile mcu{"a.bin", "MCU", true, false, false,
                 {cmd("SendFileCount", 0x2000), cmd("SendFileLength", 0x3000), cmd("SendFileData", 0x10000)}};
    return writeText(QDir(folder).filePath("ctlConfig.xml"),
                     packageXml("FirstScaleDevice", "10", {}, {mcu}, {cmd("SenderRestart", 0x4000, "1")}));
}

load_DeviceBase tst_LoadProgramE2E::sendingCard() const
{
    load_DeviceBase device;
    device.senderIndex = 0;
    device.portIndex = 0xFF;
    device.scanBoardIndex = 0xFFFF;
    device.commPort = m_rig->port();
    device.modelId = 0x10;
    return device;
}

void tst_LoadProgramE2E::packageLandsInControllerMemory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray program = patternBytes(1500, 5);
    QVERIFY(writeProgram(dir.path(), "a.bin", program));
    QVERIFY(writeMcuPackage(dir.path()));
    const load_DeviceBase device = sendingCard();

    KLoadprogram loader(m_rig->proxy());
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList({device});
    QCOMPARE(loader.update(dir.path()), 4);
    QVERIFY(results.wait(30000));
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), true);

    SimEngine *sim = m_rig->engine();
    QCOMPARE(sim->memory(0, 0, 0, 0, 0x10000, program.size()), program);
    QCOMPARE(sim->memory(0, 0, 0, 0, 0x2000, 4), QByteArray::fromHex("01000100"));
    QCOMPARE(sim->memory(0, 0, 0, 0, 0x300C, 4), QByteArray::fromHex("dc050000"));
    QCOMPARE(sim->memory(0, 0, 0, 0, 0x4000, 1), QByteArray::fromHex("01"));
    // Nothing beyond the program was written in the data area.
    QCOMPARE(sim->memory(0, 0, 0, 0, 0x10000 + quint32(program.size()), 4), QByteArray(4, '\0'));
    QVERIFY(loader.accessor()->temporaryFolder().isEmpty());
}

void tst_LoadProgramE2E::cardStopsAnsweringMidLoad_data()
{
    QTest::addColumn<quint32>("address"); // the first request that goes wrong
    QTest::addColumn<int>("kind");        // how it goes wrong
    // The program's second part of 1024 bytes, and the file count before the
    // data. (A refused restart is tolerated: the card may be restarting.)
    QTest::newRow("silent at the second data part") << quint32(0x10400) << int(SimFault::Silent);
    QTest::newRow("connection dropped at the second data part") << quint32(0x10400) << int(SimFault::DropConnection);
    QTest::newRow("file count refused") << quint32(0x2000) << int(SimFault::Refuse);
}

// A card that stops answering part way through: the load ends by itself,
// reports failure once, and leaves no unpacked files behind.
void tst_LoadProgramE2E::cardStopsAnsweringMidLoad()
{
    QFETCH(quint32, address);
    QFETCH(int, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray program = patternBytes(1500, 7);
    QVERIFY(writeProgram(dir.path(), "a.bin", program));
    QVERIFY(writeMcuPackage(dir.path()));
    const load_DeviceBase device = sendingCard();

    SimEngine *sim = m_rig->engine();
    sim->clearMemory();
    sim->injectFaultAt(address, 1, SimFault{SimFault::Kind(kind), kind == SimFault::Refuse ? 1 : 0}, 1000);

    KLoadprogram loader(m_rig->proxy());
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList({device});
    QCOMPARE(loader.update(dir.path()), 4);
    QVERIFY(results.wait(60000));
    sim->clearFaults();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
    QVERIFY(loader.accessor()->temporaryFolder().isEmpty());
    // The restart after a failed step never went out.
    QCOMPARE(sim->memory(0, 0, 0, 0, 0x4000, 1), QByteArray(1, '\0'));
}

// One program file "a.bin" for sending cards (file count, length and data)
// or for receiving cards (data only), each command with the given time-out;
// a file for all devices at once when `allAtOnce`, and after its data a
// connect pass for each device when `connectPass`.
static bool writeProgramPackage(const QString &folder, bool receivingCards, int timeOut, bool allAtOnce = false,
                                bool connectPass = false)
{
    auto command = [timeOut](const QString &name, int address) {
        TestCommand c = cmd(name, address);
        c.timeOut = timeOut;
        return c;
    };
    TestFile file{"a.bin", "MCU", true, allAtOnce, false, {}};
    if (receivingCards) {
        file.commands = {command("SendFileData", int(ReceiverProgramAt))};
    } else {
        file.commands = {command("SendFileCount", 0x2000), command("SendFileLength", 0x3000),
                         command("SendFileData", int(ProgramAt))};
    }
    if (connectPass) {
        TestCommand handshake = command("SoftWareHandshake", 0);
        handshake.executeTimes = 2;
        file.commands << handshake;
    }
    return writeText(QDir(folder).filePath("ctlConfig.xml"),
                     packageXml(receivingCards ? "Scanner" : "FirstScaleDevice", "10", {}, {file}, {}));
}

void tst_LoadProgramE2E::portUnknownToServer_data()
{
    QTest::addColumn<QString>("portName");
    QTest::addColumn<bool>("receivingCards");
    QTest::newRow("empty port, sending-card package") << QString() << false;
    QTest::newRow("unknown port, sending-card package") << QStringLiteral("127.0.0.9:5200") << false;
    QTest::newRow("empty port, receiving-card package") << QString() << true;
    QTest::newRow("unknown port, receiving-card package") << QStringLiteral("127.0.0.9:5200") << true;
}

// A device on a port the server does not know: the server answers the first
// write at once with the invalid-port result, long before its time-out, and
// the load fails once without a byte reaching a controller.
void tst_LoadProgramE2E::portUnknownToServer()
{
    QFETCH(QString, portName);
    QFETCH(bool, receivingCards);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeProgram(dir.path(), "a.bin", patternBytes(1500, 9)));
    const int timeOut = 20000;
    QVERIFY(writeProgramPackage(dir.path(), receivingCards, timeOut));
    load_DeviceBase device = sendingCard();
    device.commPort = portName;
    if (receivingCards) {
        device.portIndex = 0;
        device.scanBoardIndex = 0;
    }
    for (int controller = 0; controller < 2; ++controller) {
        engine(controller)->clearMemory();
        engine(controller)->clearLog();
    }

    RecordingProxy proxy(m_rig->proxy());
    KLoadprogram loader(&proxy);
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList({device});
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(loader.update(dir.path()), 4);
    QVERIFY(results.wait(timeOut / 4));
    QVERIFY2(clock.elapsed() < timeOut / 4, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
    QCOMPARE(proxy.answers.size(), 1);
    QCOMPARE(proxy.answers.first().port, portName);
    // Package result 5.
    QCOMPARE(int(proxy.answers.first().result), int(PackageResults::invalidPort));
    // No second report follows.
    QVERIFY(!results.wait(300));
    for (int controller = 0; controller < 2; ++controller)
        QCOMPARE(engine(controller)->frameCount(), 0);
}

void tst_LoadProgramE2E::devicesOnTwoPorts_data()
{
    QTest::addColumn<bool>("receivingCards");
    QTest::addColumn<bool>("allAtOnce");
    QTest::addColumn<bool>("connectPass");
    QTest::addColumn<QList<bool>>("loaded"); // per controller: its card holds the program
    QTest::newRow("device by device") << false << false << false << QList<bool>{true, true};
    QTest::newRow("device by device, a connect pass per device")
        << false << false << true << QList<bool>{true, true};
    // Once, to every device of the first device's port (the larger index
    // goes first).
    QTest::newRow("a file for all devices") << false << true << false << QList<bool>{false, true};
    QTest::newRow("receiving-card package") << true << false << false << QList<bool>{false, true};
}

// One device on each controller's port: what each controller's memory holds
// afterwards is what the package's way of loading sends where.
void tst_LoadProgramE2E::devicesOnTwoPorts()
{
    QFETCH(bool, receivingCards);
    QFETCH(bool, allAtOnce);
    QFETCH(bool, connectPass);
    QFETCH(QList<bool>, loaded);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray program = patternBytes(2500, 11);
    QVERIFY(writeProgram(dir.path(), "a.bin", program));
    QVERIFY(writeProgramPackage(dir.path(), receivingCards, 3000, allAtOnce, connectPass));
    QList<load_DeviceBase> devices;
    for (int controller = 0; controller < 2; ++controller) {
        load_DeviceBase device = sendingCard();
        device.commPort = port(controller);
        device.senderIndex = controller == 0 ? 0 : SecondSender;
        if (receivingCards) {
            device.portIndex = 0;
            device.scanBoardIndex = 0;
        }
        devices << device;
        engine(controller)->clearMemory();
    }

    KLoadprogram loader(m_rig->proxy());
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList(devices);
    QCOMPARE(loader.update(dir.path()), 4);
    QVERIFY(results.wait(60000));
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), true);

    for (int controller = 0; controller < 2; ++controller) {
        const quint8 sender = controller == 0 ? 0 : SecondSender;
        const QByteArray held = receivingCards
            ? engine(controller)->memory(1, sender, 0, 0, ReceiverProgramAt, program.size())
            : engine(controller)->memory(0, sender, 0, 0, ProgramAt, program.size());
        QVERIFY2((held == program) == loaded.at(controller), qPrintable(QStringLiteral("controller %1").arg(controller)));
        if (!loaded.at(controller))
            QCOMPARE(held, QByteArray(program.size(), '\0'));
    }
}

bool tst_LoadProgramE2E::roundTrip()
{
    Answered probe;
    QSignalSpy answers(&probe, &Answered::answered);
    auto *read = new PackageRequestReadData(m_rig->port(), 0xFE, 0, 0, 0, 0, 0, 0x3F00, 0, 3000,
                                            QStringLiteral("probe"), 4);
    connect(read, &PackageBase::CompleteRequestEvent, &probe, [&probe](void *, PackageBase *reply) {
        emit probe.answered(int(reply->getCommResult()));
        delete reply;
    });
    if (!m_rig->proxy()->SendRequestReadData(read)) {
        delete read;
        return false;
    }
    return answers.wait(10000) && answers.first().at(0).toInt() == int(CommResults::ok);
}

namespace {

// The MCU package of these tests, sound, with the file's own address and
// extension count written out too.
QString soundDescription()
{
    TestFile mcu{"a.bin", "MCU", true, false, false,
                 {cmd("SendFileCount", 0x2000), cmd("SendFileLength", 0x3000), cmd("SendFileData", 0x10000)}};
    QString xml = packageXml("FirstScaleDevice", "10", {}, {mcu}, {cmd("SenderRestart", 0x4000, "1")});
    xml.replace(QStringLiteral("<FileLabel>MCU</FileLabel>"),
                QStringLiteral("<FileLabel>MCU</FileLabel><Address>4096</Address><ExtendNum>0</ExtendNum>"));
    return xml;
}

} // namespace

void tst_LoadProgramE2E::descriptionThatDoesNotReadIsRefused_data()
{
    QTest::addColumn<QString>("from"); // in the sound description
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("kind");      // DescriptionFault::Kind
    QTest::addColumn<QString>("record"); // of the field at fault
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    const int value = KV::KLoad::DescriptionFault::Value;
    const int malformed = KV::KLoad::DescriptionFault::Malformed;
    const QString data = QStringLiteral("<Address>65536</Address>");
    const QString command = QStringLiteral("CommandConfig");
    QTest::newRow("data address in hexadecimal") << data << "<Address>0x10000</Address>" << value << command
                                                 << "SendFileData" << "Address" << "0x10000";
    QTest::newRow("data address with a unit") << data << "<Address>64 KiB</Address>" << value << command
                                              << "SendFileData" << "Address" << "64 KiB";
    QTest::newRow("data address empty") << data << "<Address></Address>" << value << command << "SendFileData"
                                        << "Address" << "";
    QTest::newRow("data address beyond 32 bits") << data << "<Address>4294967296</Address>" << value << command
                                                 << "SendFileData" << "Address" << "4294967296";
    QTest::newRow("time-out with a unit") << "<Address>8192</Address><WaitTime>0</WaitTime><TimeOut>3000</TimeOut>"
                                          << "<Address>8192</Address><WaitTime>0</WaitTime><TimeOut>3 s</TimeOut>"
                                          << value << command << "SendFileCount" << "TimeOut" << "3 s";
    QTest::newRow("wait mistyped") << "<Address>12288</Address><WaitTime>0</WaitTime>"
                                   << "<Address>12288</Address><WaitTime>O</WaitTime>" << value << command
                                   << "SendFileLength" << "WaitTime" << "O";
    QTest::newRow("repetitions beyond int") << "<TimeOut>3000</TimeOut><ExecuteTimes>0</ExecuteTimes><SpecialPackID>0"
                                               "</SpecialPackID></CommandConfig>\n  </FileInfo>"
                                            << "<TimeOut>3000</TimeOut><ExecuteTimes>2147483648</ExecuteTimes>"
                                               "<SpecialPackID>0</SpecialPackID></CommandConfig>\n  </FileInfo>"
                                            << value << command << "SendFileData" << "ExecuteTimes" << "2147483648";
    // Values that read but that no load can mean: the address wraps in 32
    // bits, the wait stalls the load for days, the counts go negative or
    // past what the card takes.
    QTest::newRow("data address negative") << data << "<Address>-1</Address>" << value << command
                                           << "SendFileData" << "Address" << "-1";
    QTest::newRow("data address far negative") << data << "<Address>-65536</Address>" << value << command
                                               << "SendFileData" << "Address" << "-65536";
    QTest::newRow("wait of days") << "<Address>12288</Address><WaitTime>0</WaitTime>"
                                  << "<Address>12288</Address><WaitTime>2000000000</WaitTime>" << value << command
                                  << "SendFileLength" << "WaitTime" << "2000000000";
    QTest::newRow("negative time-out") << "<Address>8192</Address><WaitTime>0</WaitTime><TimeOut>3000</TimeOut>"
                                       << "<Address>8192</Address><WaitTime>0</WaitTime><TimeOut>-1</TimeOut>"
                                       << value << command << "SendFileCount" << "TimeOut" << "-1";
    const QString repetitions = QStringLiteral("<TimeOut>3000</TimeOut><ExecuteTimes>0</ExecuteTimes><SpecialPackID>0"
                                               "</SpecialPackID></CommandConfig>\n  </FileInfo>");
    QTest::newRow("negative repetitions") << repetitions
                                          << "<TimeOut>3000</TimeOut><ExecuteTimes>-5</ExecuteTimes>"
                                             "<SpecialPackID>0</SpecialPackID></CommandConfig>\n  </FileInfo>"
                                          << value << command << "SendFileData" << "ExecuteTimes" << "-5";
    QTest::newRow("a billion repetitions") << repetitions
                                           << "<TimeOut>3000</TimeOut><ExecuteTimes>1000000000</ExecuteTimes>"
                                              "<SpecialPackID>0</SpecialPackID></CommandConfig>\n  </FileInfo>"
                                           << value << command << "SendFileData" << "ExecuteTimes" << "1000000000";
    QTest::newRow("special package id past a byte")
        << repetitions
        << "<TimeOut>3000</TimeOut><ExecuteTimes>0</ExecuteTimes><SpecialPackID>256</SpecialPackID>"
           "</CommandConfig>\n  </FileInfo>"
        << value << command << "SendFileData" << "SpecialPackID" << "256";
    QTest::newRow("restart data in hexadecimal") << "<Data>1</Data>" << "<Data>0x01</Data>" << value << command
                                                 << "SenderRestart" << "Data" << "0x01";
    QTest::newRow("restart data with an empty item") << "<Data>1</Data>" << "<Data>1--2</Data>" << value << command
                                                     << "SenderRestart" << "Data" << "1--2";
    QTest::newRow("file address in hexadecimal") << "<Address>4096</Address><ExtendNum>"
                                                 << "<Address>0x1000</Address><ExtendNum>" << value << "FileInfo"
                                                 << "a.bin" << "Address" << "0x1000";
    QTest::newRow("file extension count mistyped") << "<ExtendNum>0</ExtendNum>" << "<ExtendNum>two</ExtendNum>"
                                                   << value << "FileInfo" << "a.bin" << "ExtendNum" << "two";
    QTest::newRow("file flag mistyped") << "<IsSupportBroadcast>false</IsSupportBroadcast>"
                                        << "<IsSupportBroadcast>no</IsSupportBroadcast>" << value << "FileInfo"
                                        << "a.bin" << "IsSupportBroadcast" << "no";
    QTest::newRow("cut short in the data command") << "<TimeOut>3000</TimeOut><ExecuteTimes>0</ExecuteTimes>"
                                                      "<SpecialPackID>0</SpecialPackID></CommandConfig>\n  </FileInfo>"
                                                   << "<TimeOut>3000</TimeOut><Execu"
                                                   << malformed << "" << "" << "" << "";
    QTest::newRow("document type declaration") << "<DataPackage>"
                                               << "<!DOCTYPE DataPackage [<!ENTITY a \"0x10000\">]>\n<DataPackage>"
                                               << malformed << "" << "" << "" << "";
}

// A description holding a field that does not read is refused before
// anything is sent: no result signal, no byte in the controller's memory,
// and the fault names the field. (Left at 0, an address sends the program
// to address 0.)
void tst_LoadProgramE2E::descriptionThatDoesNotReadIsRefused()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, kind);
    QFETCH(QString, record);
    QFETCH(QString, owner);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeProgram(dir.path(), "a.bin", patternBytes(1500, 13)));
    const QString sound = soundDescription();
    const int at = sound.indexOf(from);
    QVERIFY2(at >= 0 && sound.indexOf(from, at + 1) < 0, "the text to replace is found once");
    QString broken = sound;
    broken.replace(at, from.size(), to);
    if (kind == KV::KLoad::DescriptionFault::Malformed && !to.startsWith(QLatin1String("<!DOCTYPE")))
        broken.truncate(at + to.size());
    QVERIFY(writeText(QDir(dir.path()).filePath("ctlConfig.xml"), broken));
    SimEngine *sim = m_rig->engine();
    sim->clearMemory();
    sim->clearLog();
    // Where the package's commands write, and address 0, where they write
    // what they do not read.
    const QList<quint32> areas{0x0, 0x1000, 0x2000, 0x3000, 0x4000, 0x10000};
    QList<QByteArray> before;
    for (const quint32 address : areas)
        before << sim->memory(0, 0, 0, 0, address, 2048);

    KLoadprogram loader(m_rig->proxy());
    QSignalSpy results(&loader, &KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList({sendingCard()});
    QCOMPARE(loader.update(dir.path()), 5);
    const KV::KLoad::DescriptionFault fault = loader.descriptionFault();
    QCOMPARE(int(fault.kind), kind);
    QCOMPARE(fault.fileName, QStringLiteral("ctlConfig.xml"));
    // The line of the replaced text, counted from 1.
    const int line = broken.left(at).count(QLatin1Char('\n')) + 1;
    if (kind == KV::KLoad::DescriptionFault::Value) {
        QCOMPARE(fault.line, qint64(line));
        QCOMPARE(fault.record, record);
        QCOMPARE(fault.owner, owner);
        QCOMPARE(fault.field, field);
        QCOMPARE(fault.value, value);
    } else {
        QVERIFY2(fault.line >= line, qPrintable(QString::number(fault.line)));
    }
    QVERIFY(loader.accessor()->temporaryFolder().isEmpty());

    // Whatever had been sent would be answered before this read.
    QVERIFY(roundTrip());
    QCOMPARE(sim->frameCount(), 1);
    for (int i = 0; i < areas.size(); ++i)
        QCOMPARE(sim->memory(0, 0, 0, 0, areas.at(i), 2048), before.at(i));
    QCOMPARE(results.size(), 0);
}

QTEST_MAIN(tst_LoadProgramE2E)
#include "tst_loadprogram_e2e.moc"
