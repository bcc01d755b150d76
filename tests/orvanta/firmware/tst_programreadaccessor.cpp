#include "orvantatestpaths.h"
#include "firmware/programreadaccessor.h"
#include "programimage.h"

#include "cryptrc2.h"
#include "datapackage.h"
#include "fakelinkproxy.h"
#include "loadprogramaccessor.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace KV::KCDEFINE;
using KV::ProgamRead::ProgramReadAccessor;

namespace {

const QString Com = QStringLiteral("USB.Port.1.Hub.2");
const QString StartTag = QStringLiteral("readPackData_Start");
const QString DataTag = QStringLiteral("readPackData_Temp");
const QString EndTag = QStringLiteral("readData_end");

load_DeviceBase cardRecord()
{
    load_DeviceBase d;
    d.senderIndex = 1;
    d.portIndex = 2;
    d.scanBoardIndex = 3;
    d.commPort = Com;
    d.modelId = 0x4506;
    return d;
}

CardKey cardKey()
{
    return SimulatedCardMemory::receiver(Com, 1, 2, 3);
}

struct Step
{
    QString tag;
    quint32 offset;
    int length;
};

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class tst_ProgramReadAccessor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void requestChain_data();
    void requestChain();
    void checksum_data();
    void checksum();
    void headerParsing();
    void folderLayout();
    void failures_data();
    void failures();
    void secondReadReplacesFiles();

private:
    // Runs one read into m_dir and returns the result signal's arguments.
    QList<QVariant> runRead(ProgramReadAccessor &accessor, const QString &folder = QString());

    std::unique_ptr<FakeLinkProxy> m_proxy;
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_mcu;
    QByteArray m_fpga;
};

void tst_ProgramReadAccessor::initTestCase()
{
    if (!CryptRc2::isAvailable())
        QSKIP("OpenSSL offers no RC2 here");
}

void tst_ProgramReadAccessor::init()
{
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_mcu = programImage(300, QByteArray::fromHex("0102030a"), "mcu remark", 1);
    m_fpga = programImage(1000, QByteArray::fromHex("05060708"), "fpga", 2);
    m_proxy->memory().setBytes(cardKey(), ProgramReadAccessor::McuAreaStart, m_mcu);
    m_proxy->memory().setBytes(cardKey(), ProgramReadAccessor::FpgaAreaStart, m_fpga);
}

void tst_ProgramReadAccessor::cleanup()
{
    m_proxy.reset();
    m_dir.reset();
}

QList<QVariant> tst_ProgramReadAccessor::runRead(ProgramReadAccessor &accessor, const QString &folder)
{
    accessor.setTemplatePath(QString(ORVANTA_TEST_DATA_DIR + QStringLiteral("/template_Config.xml")));
    QSignalSpy results(&accessor, &ProgramReadAccessor::signal_notifyResult);
    accessor.readProgramData(folder.isEmpty() ? m_dir->filePath(QStringLiteral("prog.bin")) : folder, 17670,
                             cardRecord(), QStringLiteral("card"));
    if (results.isEmpty() && !results.wait(5000))
        return {};
    // Exactly one result, also after the event loop has run on.
    QTest::qWait(0);
    if (results.size() != 1)
        return {};
    return results.first();
}

void tst_ProgramReadAccessor::requestChain_data()
{
    QTest::addColumn<int>("dataLength");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<QList<int>>("percents");
    QTest::newRow("1000 bytes") << 1000 << QList<int>{0, 256, 512, 768, 1024} << QList<int>{256, 256, 256, 256, 232}
                                << QList<int>{20, 40, 61, 81, 100};
    // Steps with nothing left to read send nothing (the link refuses reads of no bytes).
    QTest::newRow("0 bytes") << 0 << QList<int>{0} << QList<int>{256} << QList<int>{100, 100, 100};
    QTest::newRow("100 bytes") << 100 << QList<int>{0, 256} << QList<int>{256, 100} << QList<int>{71, 100, 100};
    QTest::newRow("512 bytes") << 512 << QList<int>{0, 256, 512} << QList<int>{256, 256, 256}
                               << QList<int>{33, 66, 100};
}

void tst_ProgramReadAccessor::requestChain()
{
    QFETCH(int, dataLength);
    QFETCH(QList<int>, offsets);
    QFETCH(QList<int>, lengths);
    QFETCH(QList<int>, percents);

    m_fpga = programImage(dataLength, QByteArray::fromHex("01010101"), "x", 3);
    m_proxy->memory().setBytes(cardKey(), ProgramReadAccessor::FpgaAreaStart, m_fpga);

    ProgramReadAccessor accessor(m_proxy.get());
    QSignalSpy progress(&accessor, &ProgramReadAccessor::signal_notifyProcess);
    const QList<QVariant> result = runRead(accessor);
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(0).toBool(), true);
    QCOMPARE(result.at(1).value<en_Read_Dev_Type>(), ReadDev_All);

    QList<FakeRequest> fpga;
    for (const FakeRequest &r : m_proxy->requests()) {
        QCOMPARE(r.deviceType, 1);
        QCOMPARE(r.key(), cardKey());
        QCOMPARE(r.timeout, 3000);
        QVERIFY(!r.write);
        if (r.address >= ProgramReadAccessor::FpgaAreaStart && r.address < ProgramReadAccessor::McuAreaStart)
            fpga.append(r);
    }
    QCOMPARE(fpga.size(), offsets.size());
    for (int i = 0; i < fpga.size(); ++i) {
        QCOMPARE(int(fpga.at(i).address - ProgramReadAccessor::FpgaAreaStart), offsets.at(i));
        QCOMPARE(fpga.at(i).length, lengths.at(i));
        const QString tag = i == 0 ? StartTag : i == percents.size() - 1 ? EndTag : DataTag;
        QCOMPARE(fpga.at(i).tag, tag);
    }

    QList<int> fpgaPercents;
    for (const QList<QVariant> &args : qAsConst(progress)) {
        const auto p = args.first().value<st_updataProcess>();
        QCOMPARE(p.fileCount, 2);
        if (p.currentFileIndex == 1) {
            QCOMPARE(p.processCode, 6);
            fpgaPercents.append(int(p.percent));
        } else {
            QCOMPARE(p.processCode, 1);
        }
    }
    QCOMPARE(fpgaPercents, percents);
}

void tst_ProgramReadAccessor::checksum_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("appended");
    QTest::newRow("three bytes") << QByteArray::fromHex("010203") << QByteArray::fromHex("5b55");
    QTest::newRow("256 x FF") << QByteArray(256, char(0xFF)) << QByteArray::fromHex("5554");
    QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("5555");
}

void tst_ProgramReadAccessor::checksum()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, appended);
    QByteArray sum = data;
    ProgramReadAccessor::checksumforData(sum);
    QCOMPARE(sum, data + appended);
}

void tst_ProgramReadAccessor::headerParsing()
{
    qint64 length = -1;
    QString version = QStringLiteral("keep");
    QString remark = QStringLiteral("keep");
    QVERIFY(!ProgramReadAccessor::fileHanderParser(QByteArray(255, '\1'), length, version, remark));
    QCOMPARE(length, -1);
    QCOMPARE(version, QStringLiteral("keep"));

    QByteArray header = programImage(0, QByteArray::fromHex("0102030a"), "abc", 0);
    header[0] = char(0xFF);
    header[3] = char(0xFF);
    QVERIFY(ProgramReadAccessor::fileHanderParser(header, length, version, remark));
    QCOMPARE(length, qint64(0xFF0000FFu));
    QCOMPARE(version, QStringLiteral("1.2.3.10"));
    QCOMPARE(remark, QStringLiteral("abc"));
    // A remark without a zero byte ends with the header.
    header.replace(8, 248, QByteArray(248, 'r'));
    QVERIFY(ProgramReadAccessor::fileHanderParser(header, length, version, remark));
    QCOMPARE(remark.size(), 248);
}

void tst_ProgramReadAccessor::folderLayout()
{
    ProgramReadAccessor accessor(m_proxy.get());
    const QList<QVariant> result = runRead(accessor);
    QCOMPARE(result.size(), 2);
    QVERIFY(result.at(0).toBool());

    // The version folder is named after the MCU program, whatever the FPGA's version.
    const QString folder = m_dir->filePath(QStringLiteral("prog.bin/V1.2.3.10"));
    QCOMPARE(accessor.versionFolder(), folder);
    QDir dir(folder);
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("Config.xml"), QStringLiteral("card_FPGA.dat"),
                          QStringLiteral("card_MCU.dat")}));

    // The data files decipher to the stored images: header, data, checksum.
    for (const auto &[name, image] : {std::pair<QString, QByteArray>{QStringLiteral("card_MCU.dat"), m_mcu},
                                      std::pair<QString, QByteArray>{QStringLiteral("card_FPGA.dat"), m_fpga}}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray plain;
        QVERIFY(CryptRc2::decryptUnits(file.readAll(), &plain));
        QCOMPARE(plain, withChecksum(image));
    }

    // The description as the program loader reads it.
    KV::KLoad::DataPackage package;
    KV::Load::LoadProgramAccessor::getXmlInfo(dir.filePath(QStringLiteral("Config.xml")), package);
    QCOMPARE(package.m_moduleID, QStringLiteral("4506"));
    QCOMPARE(package.m_deviceTypes, QStringLiteral("Scanner"));
    QCOMPARE(package.m_version, QStringLiteral("V9.9"));
    QCOMPARE(package.m_isSupportFromScratch, true);
    QCOMPARE(package.m_stepType, 2);
    QCOMPARE(package.m_beforeStartCmd->m_cmdList.size(), 2);
    QCOMPARE(package.m_beforeStartCmd->m_cmdList.at(0)->m_cmdName, QStringLiteral("StartSpecialPack"));
    QCOMPARE(package.m_beforeStartCmd->m_cmdList.at(0)->m_specialPackID, 7);
    QCOMPARE(package.m_beforeStartCmd->m_cmdList.at(1)->m_cmdName, QStringLiteral("SendFileCount"));
    QCOMPARE(package.m_endSendCmd->m_cmdList.size(), 1);
    QCOMPARE(package.m_endSendCmd->m_cmdList.at(0)->m_timeOut, 5000);
    QCOMPARE(package.m_fileList.size(), 3);
    const KV::KLoad::FileInfo *mcu = package.m_fileList.at(0);
    QCOMPARE(mcu->m_fileName, QStringLiteral("card_MCU.dat"));
    QCOMPARE(mcu->m_version, QStringLiteral("1.2.3.10"));
    QCOMPARE(mcu->m_remark, QStringLiteral("mcu remark"));
    QCOMPARE(mcu->m_isMCUFile, true);
    QCOMPARE(mcu->m_cmdList.size(), 1);
    QCOMPARE(mcu->m_cmdList.at(0)->m_address, int(ProgramReadAccessor::McuAreaStart));
    const KV::KLoad::FileInfo *fpga = package.m_fileList.at(1);
    QCOMPARE(fpga->m_fileName, QStringLiteral("card_FPGA.dat"));
    QCOMPARE(fpga->m_version, QStringLiteral("5.6.7.8"));
    QCOMPARE(fpga->m_remark, QStringLiteral("fpga"));
    // An entry of another label keeps the template's values and gets no file.
    const KV::KLoad::FileInfo *other = package.m_fileList.at(2);
    QCOMPARE(other->m_fileName, QStringLiteral("font.dat"));
    QCOMPARE(other->m_version, QStringLiteral("7.7"));
    QCOMPARE(other->m_remark, QStringLiteral("fonts"));
    QCOMPARE(other->m_address, 4096);
}

void tst_ProgramReadAccessor::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("requests");
    // A cause on this computer is told with the path at fault (below the
    // temporary folder); the card's failures have no such reason.
    QTest::addColumn<QString>("reasonNames");
    QTest::newRow("FPGA start fails after a whole MCU") << "fpga-start-fails" << int(ReadDev_FPGA) << 4 << "";
    QTest::newRow("MCU middle fails") << "mcu-middle-fails" << int(ReadDev_MCU) << 2 << "";
    QTest::newRow("start reply too short for a header") << "short-header" << int(ReadDev_MCU) << 1 << "";
    QTest::newRow("header larger than a program area") << "huge-header" << int(ReadDev_MCU) << 1 << "";
    QTest::newRow("request refused") << "refused" << int(ReadDev_MCU) << 1 << "";
    QTest::newRow("empty reply to a data read") << "empty-data" << int(ReadDev_MCU) << 2 << "";
    QTest::newRow("template missing") << "no-template" << int(ReadDev_All) << 8 << "none.xml";
    QTest::newRow("folder cannot be written") << "folder-blocked" << int(ReadDev_All) << 8 << "prog.bin/V1.2.3.10";
    QTest::newRow("output folder is a file") << "folder-is-file" << int(ReadDev_All) << 0 << "prog.bin";
}

void tst_ProgramReadAccessor::failures()
{
    QFETCH(QString, kind);
    QFETCH(int, program);
    QFETCH(int, requests);
    QFETCH(QString, reasonNames);

    const auto fpgaStart = [](const FakeRequest &r) {
        return r.address == ProgramReadAccessor::FpgaAreaStart && r.tag == StartTag;
    };
    const auto mcuData = [](const FakeRequest &r) { return r.tag == DataTag; };
    QString folder = m_dir->filePath(QStringLiteral("prog.bin"));
    ProgramReadAccessor accessor(m_proxy.get());
    if (kind == QLatin1String("fpga-start-fails"))
        m_proxy->failWhen(fpgaStart, CommResults::timeout, PackageResults::timeOut);
    else if (kind == QLatin1String("mcu-middle-fails"))
        m_proxy->failWhen(mcuData, CommResults::ok, PackageResults::ok, 3);
    else if (kind == QLatin1String("short-header"))
        m_proxy->replyWhen(FakeLinkProxy::tagIs(StartTag), QByteArray(100, '\0'));
    else if (kind == QLatin1String("huge-header"))
        m_proxy->replyWhen(FakeLinkProxy::tagIs(StartTag), QByteArray(256, char(0xFF)));
    else if (kind == QLatin1String("refused"))
        m_proxy->refuseWhen(FakeLinkProxy::any());
    else if (kind == QLatin1String("empty-data"))
        m_proxy->replyWhen(FakeLinkProxy::tagIs(DataTag), QByteArray(""));
    else if (kind == QLatin1String("folder-blocked")) {
        // A plain file where the version folder should go.
        QVERIFY(QDir().mkdir(folder));
        QFile blocker(folder + QStringLiteral("/V1.2.3.10"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("folder-is-file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QSignalSpy results(&accessor, &ProgramReadAccessor::signal_notifyResult);
    accessor.setTemplatePath(kind == QLatin1String("no-template") ? m_dir->filePath(QStringLiteral("none.xml"))
                                                                  : QString(ORVANTA_TEST_DATA_DIR + QStringLiteral("/template_Config.xml")));
    accessor.readProgramData(folder, 17670, cardRecord(), QStringLiteral("card"));
    if (results.isEmpty())
        QVERIFY(results.wait(5000));
    QTest::qWait(0);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
    QCOMPARE(int(results.first().at(1).value<en_Read_Dev_Type>()), program);
    QCOMPARE(m_proxy->requestCount(), requests);
    if (reasonNames.isEmpty())
        QCOMPARE(accessor.failureReason(), QString());
    else
        QVERIFY2(accessor.failureReason().contains(QDir::toNativeSeparators(m_dir->filePath(reasonNames))),
                 qPrintable(accessor.failureReason()));
    if (kind == QLatin1String("folder-is-file")) {
        QVERIFY(QFileInfo(folder).isFile());
        return;
    }
    // Nothing half-written: no data file, no leftover plain copy.
    if (kind != QLatin1String("folder-blocked")) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        if (kind == QLatin1String("no-template"))
            QVERIFY(files.isEmpty());
        QVERIFY2(files.filter(QStringLiteral(".dat")).isEmpty(), qPrintable(files.join(QLatin1Char(' '))));
    }
    QVERIFY(QDir(folder).exists()); // made at the start, kept
}

void tst_ProgramReadAccessor::secondReadReplacesFiles()
{
    ProgramReadAccessor first(m_proxy.get());
    QCOMPARE(runRead(first).value(0).toBool(), true);

    m_fpga = programImage(40, QByteArray::fromHex("09090909"), "new", 9);
    m_proxy->memory().setBytes(cardKey(), ProgramReadAccessor::FpgaAreaStart, m_fpga);
    ProgramReadAccessor second(m_proxy.get());
    QCOMPARE(runRead(second).value(0).toBool(), true);
    QCOMPARE(second.versionFolder(), first.versionFolder());

    QFile file(second.versionFolder() + QStringLiteral("/card_FPGA.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray plain;
    QVERIFY(CryptRc2::decryptUnits(file.readAll(), &plain));
    QCOMPARE(plain, withChecksum(m_fpga));
    QCOMPARE(QDir(second.versionFolder()).entryList(QDir::Files).size(), 3);
}

QTEST_GUILESS_MAIN(tst_ProgramReadAccessor)
#include "tst_programreadaccessor.moc"
