#include "orvantatestpaths.h"
#include "firmware/programreadaccessor.h"
#include "programimage.h"
#include "serverfixture.h"

#include "cryptrc2.h"
#include "kloadprogram.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace KV::KCDEFINE;
using KV::ProgamRead::ProgramReadAccessor;

namespace {

load_DeviceBase receivingCard(const QString &port, quint8 sender, quint8 output, quint16 card)
{
    load_DeviceBase record;
    record.senderIndex = sender;
    record.portIndex = output;
    record.scanBoardIndex = card;
    record.commPort = port;
    record.modelId = 0x4506;
    return record;
}

} // namespace

// Programs read back from one simulated receiving card through the real link
// proxy and DeviceServer, and loaded from the folder into another card.
class tst_ProgramReadbackE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readBackThenLoadIntoAnotherCard();
    void programsOfOneRequest();
    void failedReadIsReported();

private:
    std::unique_ptr<LinkRig> m_rig;
};

void tst_ProgramReadbackE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    if (!CryptRc2::isAvailable())
        QSKIP("OpenSSL offers no RC2 here");
    registerProgramLoaderMetaTypes();
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.7")));
    QVERIFY(m_rig->start(2, 0x6101, 1024));
}

void tst_ProgramReadbackE2E::cleanupTestCase() { m_rig.reset(); }

void tst_ProgramReadbackE2E::readBackThenLoadIntoAnotherCard()
{
    SimEngine *sim = m_rig->engine();
    const QByteArray mcu = programImage(300, QByteArray::fromHex("0102030a"), "mcu", 1);
    const QByteArray fpga = programImage(3000, QByteArray::fromHex("02000001"), "fpga", 2);
    // The receiving card at sending card 0, output port 1, position 2.
    sim->setMemory(1, 0, 1, 2, ProgramReadAccessor::McuAreaStart, mcu);
    sim->setMemory(1, 0, 1, 2, ProgramReadAccessor::FpgaAreaStart, fpga);
    sim->clearLog();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const load_DeviceBase card = receivingCard(m_rig->port(), 0, 1, 2);

    ProgramReadAccessor accessor(m_rig->proxy());
    accessor.setTemplatePath(QString(ORVANTA_BIN_DIR + QStringLiteral("/CfgTemplate/Config.xml")));
    QSignalSpy progress(&accessor, &ProgramReadAccessor::signal_notifyProcess);
    QSignalSpy result(&accessor, &ProgramReadAccessor::signal_notifyResult);
    accessor.readProgramData(dir.filePath(QStringLiteral("card.bin")), card.modelId, card, QStringLiteral("card"));
    QVERIFY(result.wait(30000));
    QCOMPARE(result.first().at(0).toBool(), true);
    QCOMPARE(result.first().at(1).value<en_Read_Dev_Type>(), ReadDev_All);
    // MCU: 556 bytes in 3 reads; FPGA: 3256 bytes in 13.
    QCOMPARE(progress.size(), 16);
    QCOMPARE(progress.last().first().value<st_updataProcess>().percent, 100.0);
    const QList<SimFrame> frames = sim->frames();
    QCOMPARE(frames.size(), 16);
    for (const SimFrame &f : frames) {
        QCOMPARE(int(f.op), 0);
        QCOMPARE(int(f.deviceType), 1);
        QCOMPARE(int(f.dest), 0);
        QCOMPARE(int(f.port), 1);
        QCOMPARE(int(f.card), 2);
    }
    QCOMPARE(accessor.versionFolder(), dir.filePath(QStringLiteral("card.bin/V1.2.3.10")));

    // The folder is a program package: load it into the cards behind sending card 1.
    const load_DeviceBase target = receivingCard(m_rig->port(), 1, 0xFF, 0xFFFF);
    KV::Load::KLoadprogram loader(m_rig->proxy());
    QSignalSpy loaded(&loader, &KV::Load::KLoadprogram::signal_upDataResult);
    loader.setUpdataDevList({target});
    QCOMPARE(loader.update(accessor.versionFolder()), 4);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(loaded.first().at(0).toBool(), true);

    // Byte for byte, with the checksum the read-back appended.
    for (quint8 port : {quint8(0), quint8(3)}) {
        QCOMPARE(sim->memory(1, 1, port, 7, ProgramReadAccessor::McuAreaStart, mcu.size() + 2), withChecksum(mcu));
        QCOMPARE(sim->memory(1, 1, port, 7, ProgramReadAccessor::FpgaAreaStart, fpga.size() + 2),
                 withChecksum(fpga));
    }
}

void tst_ProgramReadbackE2E::programsOfOneRequest()
{
    // No data, and less than one read of data: nothing is left for the last step.
    SimEngine *sim = m_rig->engine();
    const QByteArray mcu = programImage(0, QByteArray::fromHex("03030303"), "", 4);
    const QByteArray fpga = programImage(100, QByteArray::fromHex("04040404"), "f", 5);
    sim->setMemory(1, 1, 0, 0, ProgramReadAccessor::McuAreaStart, mcu);
    sim->setMemory(1, 1, 0, 0, ProgramReadAccessor::FpgaAreaStart, fpga);
    sim->clearLog();

    QTemporaryDir dir;
    const load_DeviceBase card = receivingCard(m_rig->port(), 1, 0, 0);
    ProgramReadAccessor accessor(m_rig->proxy());
    accessor.setTemplatePath(QString(ORVANTA_BIN_DIR + QStringLiteral("/CfgTemplate/Config.xml")));
    QSignalSpy result(&accessor, &ProgramReadAccessor::signal_notifyResult);
    accessor.readProgramData(dir.filePath(QStringLiteral("small")), card.modelId, card, QStringLiteral("s"));
    QVERIFY(result.wait(30000));
    QCOMPARE(result.first().at(0).toBool(), true);
    QCOMPARE(sim->frames().size(), 3);
    QFile file(accessor.versionFolder() + QStringLiteral("/s_FPGA.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray plain;
    QVERIFY(CryptRc2::decryptUnits(file.readAll(), &plain));
    QCOMPARE(plain, withChecksum(fpga));
}

void tst_ProgramReadbackE2E::failedReadIsReported()
{
    SimEngine *sim = m_rig->engine();
    sim->setMemory(1, 0, 0, 0, ProgramReadAccessor::McuAreaStart,
                   programImage(700, QByteArray::fromHex("01010101"), "m", 3));
    // The card refuses the second data read of the MCU program.
    sim->injectFaultAt(ProgramReadAccessor::McuAreaStart + 512, 0, SimFault{SimFault::Refuse, 2});

    QTemporaryDir dir;
    const load_DeviceBase card = receivingCard(m_rig->port(), 0, 0, 0);
    ProgramReadAccessor accessor(m_rig->proxy());
    accessor.setTemplatePath(QString(ORVANTA_BIN_DIR + QStringLiteral("/CfgTemplate/Config.xml")));
    QSignalSpy result(&accessor, &ProgramReadAccessor::signal_notifyResult);
    accessor.readProgramData(dir.filePath(QStringLiteral("x")), card.modelId, card, QStringLiteral("x"));
    QVERIFY(result.wait(30000));
    QCOMPARE(result.first().at(0).toBool(), false);
    QCOMPARE(result.first().at(1).value<en_Read_Dev_Type>(), ReadDev_MCU);
    QVERIFY(QDir(dir.filePath(QStringLiteral("x"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

QTEST_MAIN(tst_ProgramReadbackE2E)
#include "tst_programreadback_e2e.moc"
