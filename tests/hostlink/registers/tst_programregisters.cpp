#include "registertestsupport.h"

using namespace RegisterTest;
using P = TGProtocolParser;

namespace {

constexpr int Dest = 3;

using SenderRead = PackageRequestReadData *(*)(const QString &, unsigned char, int, const QString &);

PackageRequestReadData *read(SenderRead fn)
{
    return fn(portName(), Dest, Timeout, tag());
}

// A 256-byte program information block: opaque head, version, remark text.
QByteArray programBlock(const QByteArray &version, const QByteArray &remarks)
{
    QByteArray block = bytes({0xA1, 0xA2, 0xA3, 0xA4}) + version + remarks;
    block.append(QByteArray(256 - block.size(), '\0'));
    return block;
}

} // namespace

class TestProgramRegisters : public QObject
{
    Q_OBJECT
private slots:
    void renameBuilders_data();
    void renameBuilders() { checkBuilderRow(); }
    void programBuilders_data();
    void programBuilders() { checkBuilderRow(); }
    void programParsers_data();
    void programParsers() { checkParserRow(); }
    void programInfoDecoding_data();
    void programInfoDecoding();
    void programInfoRejected();
    void renameNameBlock();
};

void TestProgramRegisters::renameBuilders_data()
{
    builderColumns();
    addWrite("rename-enable", P::setEnabledDeviceRenameData(portName(), Dest, Timeout, tag(), false, 0x19A), 0, Dest,
             0, 0, 0x0F800000, false, bytes({0x9A}));
    addWrite("rename-file-number", P::setDeviceRenameFileNumberData(portName(), Dest, Timeout, tag(), true, 1), 0,
             Dest, 0, 0, 0x0F800001, true, bytes({0x01}));
    const QByteArray nameBlock = pattern(4096);
    addWrite("device-name", P::setDeviceRenameData(portName(), Dest, Timeout, tag(), false, nameBlock), 0, Dest, 0, 0,
             0x0F800100, false, nameBlock);
    addRead("device-name/read", read(P::ReadDeviceRenameData), 0, Dest, 0, 0, 0x0F800100, 64);
    const QByteArray display = pattern(0x3000);
    addWrite("name-display", P::setDeviceRenameFilePseudoData(portName(), Dest, Timeout, tag(), false, display), 0,
             Dest, 0, 0, 0x0F801000, false, display);
    addWrite("file-send-completed", P::setFileSendCompleted(portName(), Dest, Timeout, tag(), false, bytes({0x01})),
             0, Dest, 0, 0, 0x0FF00001, false, bytes({0x01}));
}

void TestProgramRegisters::programBuilders_data()
{
    builderColumns();
    const struct
    {
        const char *name;
        SenderRead fn;
        uint address;
        int length;
    } reads[] = {
        {"mcu-info", P::ReadSender_McuProgramInfo, 0x04000000, 256},
        {"mcu-version", P::ReadSender_McuProgramEdition, 0x04000004, 4},
        {"mcu-remarks", P::ReadSender_McuProgramRemarks, 0x04000008, 248},
        {"fpga-info", P::ReadSender_FPGA_ProgramInfo, 0x04100000, 256},
        {"fpga8028-info", P::ReadSender_FPGA_8028ProgramInfo, 0x04500000, 256},
        {"fpga8028-version", P::ReadSender_FPGA_8028ProgramEdition, 0x04500004, 4},
        {"fpga8028-remarks", P::ReadSender_FPGA_8028ProgramRemarks, 0x04500008, 248},
        {"image-info", P::ReadSender_ImageProgramInfo, 0x06000000, 256},
        {"image-version", P::ReadSender_ImageProgramEdition, 0x06000004, 4},
        {"image-tail-version", P::ReadSender_ImageProgramTailEdition, 0x067FF000, 4},
    };
    for (const auto &r : reads)
        addRead(r.name, read(r.fn), 0, Dest, 0, 0, r.address, r.length);

    addRead("program-info-at-mcu-version", P::ReadSender_ProgramInfo(0x04000004, portName(), Dest, Timeout, tag()), 0,
            Dest, 0, 0, 0x04000000, 256);
    addRead("program-info-at-image-version", P::ReadSender_ProgramInfo(0x06000004, portName(), Dest, Timeout, tag()),
            0, Dest, 0, 0, 0x06000000, 256);

    const QByteArray chunk = pattern(600);
    addWrite("mcu-data-offset", P::SetSender_Mcu(portName(), Dest, Timeout, tag(), true, 0x12345, chunk), 0, Dest,
             0xFF, 0xFFFF, 0x04012345, true, chunk);
    addWrite("fpga8028-data", P::SetSender8028_FPGA(portName(), Dest, Timeout, tag(), false, 0x200, chunk), 0, Dest,
             0xFF, 0xFFFF, 0x04500200, false, chunk);
    addWrite("image-data-start", P::SetSender_ImageFileData(portName(), Dest, Timeout, tag(), false, 0, chunk), 0, Dest,
             0xFF, 0xFFFF, 0x06000000, false, chunk);
    addWrite("whole-length", P::SetSender_AllFileProgramLength(portName(), Dest, Timeout, tag(), 0x00012345), 0, Dest,
             0xFF, 0xFFFF, 0x01F00000, false, bytes({0x45, 0x23, 0x01, 0x00}));
    addWrite("current-length", P::SetSender_CurrentFileProgramLength(portName(), Dest, Timeout, tag(), 0xA1B2C3D4), 0,
             Dest, 0xFF, 0xFFFF, 0x01F00004, false, bytes({0xD4, 0xC3, 0xB2, 0xA1}));
    addWrite("factory-values",
             P::Set_ReturnFactoryValuesData(portName(), Dest, 0xFF, 0xFFFF, Timeout, tag(), false), 0, Dest, 0xFF,
             0xFFFF, 0x01000002, false, bytes({0x01}));
    addWrite("factory-values-own-addressing",
             P::Set_ReturnFactoryValuesData(portName(), Dest, 4, 9, Timeout, tag(), true), 0, Dest, 4, 9, 0x01000002,
             true, bytes({0x01}));
    addWrite("reset", P::SetSender_Reset(portName(), Timeout, tag()), 0, 0xFF, 0xFF, 0xFFFF, 0x04080000, false,
             bytes({0x00}));
}

void TestProgramRegisters::programParsers_data()
{
    parserColumns();
    const struct
    {
        const char *name;
        BytesParserUnused parse;
        int length;
    } parsers[] = {
        {"mcu-info", P::ParseSender_McuProgramInfo, 256},
        {"mcu-version", P::ParseSender_McuProgramEdition, 4},
        {"mcu-remarks", P::ParseSender_McuProgramRemarks, 248},
        {"fpga8028-info", P::ParseSender_FPGA_8028ProgramInfo, 256},
        {"fpga8028-version", P::ParseSender_FPGA_8028ProgramEdition, 4},
        {"fpga8028-remarks", P::ParseSender_FPGA_8028ProgramRemarks, 248},
        {"image-info", P::ParseSender_ImageProgramInfo, 256},
        {"image-version", P::ParseSender_ImageProgramEdition, 4},
        {"image-tail-version", P::ParseSender_ImageProgramTailEdition, 4},
    };
    for (const auto &p : parsers)
        addStandardParserRows(p.name, bytesRun(p.parse), p.length, Form::Bytes);
}

void TestProgramRegisters::programInfoDecoding_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QString>("remarks");
    QTest::newRow("four-letters") << programBlock(bytes({1, 2, 0x0A, 0xFF}), "QS12") << bytes({1, 2, 0x0A, 0xFF})
                                  << "QS12";
    QTest::newRow("no-remarks") << programBlock(bytes({0, 0, 0, 1}), QByteArray()) << bytes({0, 0, 0, 1}) << "";
    QByteArray full(248, 'r');
    QTest::newRow("no-zero-byte") << programBlock(bytes({9, 8, 7, 6}), full) << bytes({9, 8, 7, 6})
                                  << QString(full);
    QTest::newRow("utf8") << programBlock(bytes({1, 1, 1, 1}), QStringLiteral("版本").toUtf8())
                          << bytes({1, 1, 1, 1}) << QStringLiteral("版本");
}

void TestProgramRegisters::programInfoDecoding()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, version);
    QFETCH(QString, remarks);
    QByteArray gotVersion("old");
    QString gotRemarks;
    QVERIFY(P::ParseSender_ProgramInfo(reply(block).data(), gotVersion, gotRemarks));
    QCOMPARE(gotVersion, version);
    QCOMPARE(gotRemarks, remarks);
}

void TestProgramRegisters::programInfoRejected()
{
    const QByteArray block = programBlock(bytes({1, 2, 3, 4}), "ABCD");
    const QList<ReplyPtr> rejected{reply(block.left(255)), reply(block + 'x'), reply(block, CommResults::timeout),
                                   reply(block, CommResults::ok, 1)};
    for (const ReplyPtr &r : rejected) {
        QByteArray version("keep");
        QString remarks("keep");
        QVERIFY(!P::ParseSender_ProgramInfo(r.data(), version, remarks));
        QCOMPARE(version, QByteArray("keep"));
        QCOMPARE(remarks, QString("keep"));
    }

    // A reply that states 256 bytes but holds only the head: nothing past it is read.
    QByteArray version;
    QString remarks;
    QVERIFY(P::ParseSender_ProgramInfo(reply(bytes({1, 2, 3, 4, 5, 6}), CommResults::ok, 0, 256).data(), version,
                                       remarks));
    QCOMPARE(version, bytes({5, 6, 0, 0}));
    QCOMPARE(remarks, QString());
}

void TestProgramRegisters::renameNameBlock()
{
    // The name block as the rename sequence writes it: UTF-16 little-endian,
    // zero-filled to 4096 bytes.
    QByteArray block(4096, '\0');
    const QString name = QStringLiteral("AB");
    for (int i = 0; i < name.size(); ++i) {
        block[2 * i] = char(name.at(i).unicode() & 0xFF);
        block[2 * i + 1] = char(name.at(i).unicode() >> 8);
    }
    QSharedPointer<PackageRequestWriteData> write(
        P::setDeviceRenameData(portName(), Dest, Timeout, tag(), false, block));
    QCOMPARE(write->dataLength(), 4096);
    QCOMPARE(write->data().left(4), bytes({0x41, 0x00, 0x42, 0x00}));
}

QTEST_GUILESS_MAIN(TestProgramRegisters)
#include "tst_programregisters.moc"
