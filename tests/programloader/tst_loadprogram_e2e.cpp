#include "kloadprogram.h"
#include "loadprogramaccessor.h"
#include "packagebuilder.h"
#include "serverfixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace KV::KCDEFINE;
using KV::Load::KLoadprogram;

// A program package loaded through the real link proxy and DeviceServer into
// the simulated controller.
class tst_LoadProgramE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void packageLandsInControllerMemory();
    void cardStopsAnsweringMidLoad_data();
    void cardStopsAnsweringMidLoad();

private:
    load_DeviceBase sendingCard() const;

    std::unique_ptr<LinkRig> m_rig;
};

void tst_LoadProgramE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    registerProgramLoaderMetaTypes();
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.5")));
    QVERIFY(m_rig->start(1, 0x10, 1024));
}

void tst_LoadProgramE2E::cleanupTestCase() { m_rig.reset(); }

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

QTEST_MAIN(tst_LoadProgramE2E)
#include "tst_loadprogram_e2e.moc"
