#include "scannercardfilemanager.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray le(qint64 value, int count)
{
    return ScannerCardFileManager::convertIntToArray(value, count);
}

// A raw block as the file stores it, with lengths given freely.
QByteArray rawBlock(int blockTotal, int type, int reg, int realDataLength, int timeout, const QByteArray &data)
{
    return le(blockTotal, 4) + char(type) + '\0' + le(reg, 4) + le(realDataLength, 4) + le(timeout, 2)
        + QByteArray(16, '\0') + data;
}

// A file around body whose header and check code are right.
QByteArray fileOf(const QByteArray &body)
{
    QByteArray file = "RCCB" + le(body.size() + 64, 4)
        + le(ScannerCardFileManager::calculateCheckCode(body, 0, body.size()), 2) + "1.0";
    file.append(QByteArray(64 - file.size(), '\0'));
    return file + body;
}

struct BlockList
{
    QList<HWBinDataBlockInfo *> blocks;
    ~BlockList() { qDeleteAll(blocks); }
};

} // namespace

class tst_ScannerCardFileManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkCodeOfExample();
    void emptyListGivesBareHeader();
    void roundTripKeepsOrderAndDropsEmptyBlocks();
    void loadingAppends();
    void headerChecks_data();
    void headerChecks();
    void malformedBodyIsRejected_data();
    void malformedBodyIsRejected();
    void writerRefusesMalformedBlocks();
    void unwritablePathIsReported();
    void oversizedFileIsNamedInTheReason();
    void byteHelpers();
    void xmlFormKeepsPropertiesWithoutData();

private:
    QTemporaryDir m_dir;
};

void tst_ScannerCardFileManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_ScannerCardFileManager::checkCodeOfExample()
{
    QCOMPARE(ScannerCardFileManager::calculateCheckCode("abc", 0, 3), quint16(0x567B));
    const QByteArray file = fileOf("abc");
    QCOMPARE(file.mid(8, 2), QByteArray("\x7B\x56", 2));
}

void tst_ScannerCardFileManager::emptyListGivesBareHeader()
{
    ScannerCardFileManager manager;
    const QString path = m_dir.filePath("empty.bin");
    QVERIFY(manager.creatScannerCardFile(path, {}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.size(), 64);
    QCOMPARE(bytes.left(4), QByteArray("RCCB"));
    QCOMPARE(ScannerCardFileManager::convertArrayToInt(bytes, 4, 4), 64);
    QCOMPARE(ScannerCardFileManager::convertArrayToInt(bytes, 8, 2), 0x5555);
    QCOMPARE(bytes.mid(10, 3), QByteArray("1.0"));
    QCOMPARE(bytes.mid(13), QByteArray(51, '\0'));

    BlockList read;
    QVERIFY(manager.loadScannerCardFile(path, read.blocks));
    QVERIFY(read.blocks.isEmpty());
}

void tst_ScannerCardFileManager::roundTripKeepsOrderAndDropsEmptyBlocks()
{
    BlockList written;
    written.blocks << new HWBinDataBlockInfo(33, 1, 0x02000101, 1, 25, QByteArray("\x20", 1))
                   << new HWBinDataBlockInfo(32, 1, 0x02000104, 0, 0)
                   // Data longer than its length: only the first three bytes go to the file.
                   << new HWBinDataBlockInfo(35, 1, 0x03000800, 3, 0x12345, "xyzEXTRA")
                   << new HWBinDataBlockInfo(34, 0x101, 0x01000012, 2, 2000, "ab");

    ScannerCardFileManager manager;
    const QString path = m_dir.filePath("roundtrip.bin");
    QVERIFY(manager.creatScannerCardFile(path, written.blocks));
    QCOMPARE(QFileInfo(path).size(), qint64(64 + 33 + 32 + 35 + 34));

    BlockList read;
    QVERIFY2(manager.loadScannerCardFile(path, read.blocks), qPrintable(manager.errorString()));
    QCOMPARE(read.blocks.size(), 3);
    const int expectedRegisters[] = {0x02000101, 0x03000800, 0x01000012};
    const QByteArray expectedData[] = {QByteArray("\x20", 1), "xyz", "ab"};
    const int expectedTimeouts[] = {25, 0x2345, 2000};
    for (int i = 0; i < 3; ++i) {
        const HWBinDataBlockInfo *b = read.blocks.at(i);
        QCOMPARE(b->registerAddress(), expectedRegisters[i]);
        QCOMPARE(b->data(), expectedData[i]);
        QCOMPARE(b->timeout(), expectedTimeouts[i]);
        QCOMPARE(b->realDataLength(), expectedData[i].size());
        QCOMPARE(b->blockTotal(), 32 + expectedData[i].size());
    }
    QCOMPARE(int(read.blocks.at(0)->type()), 1);
    QCOMPARE(int(read.blocks.at(2)->type()), 1); // given as 0x101, kept as its low byte
}

void tst_ScannerCardFileManager::loadingAppends()
{
    ScannerCardFileManager manager;
    BlockList list;
    list.blocks << new HWBinDataBlockInfo(33, 1, 0x10, 1, 0, "A");
    QVERIFY(manager.loadScannerCardData(fileOf(rawBlock(33, 1, 0x20, 1, 0, "B")), list.blocks));
    QCOMPARE(list.blocks.size(), 2);
    QCOMPARE(list.blocks.at(0)->data(), QByteArray("A"));
    QCOMPARE(list.blocks.at(1)->data(), QByteArray("B"));
}

void tst_ScannerCardFileManager::headerChecks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("valid");

    const QByteArray good = fileOf(rawBlock(35, 1, 0x20, 3, 0, "abc"));
    QTest::newRow("valid") << good << true;

    QByteArray lowerMagic = good;
    lowerMagic.replace(0, 4, "rccb");
    QTest::newRow("magic is case-sensitive") << lowerMagic << false;

    QByteArray changedBody = good;
    changedBody[64 + 33] = 'X';
    QTest::newRow("changed body byte") << changedBody << false;

    QByteArray wrongTotal = good;
    wrongTotal.replace(4, 4, le(12345, 4));
    QTest::newRow("total length not compared") << wrongTotal << true;

    QByteArray otherVersion = good;
    otherVersion.replace(10, 3, "9.9");
    QTest::newRow("version not compared") << otherVersion << true;

    QTest::newRow("shorter than its header") << good.left(40) << false;
}

void tst_ScannerCardFileManager::headerChecks()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, valid);
    ScannerCardFileManager manager;
    BlockList list;
    QCOMPARE(manager.loadScannerCardData(file, list.blocks), valid);
    QCOMPARE(list.blocks.size(), valid ? 1 : 0);
    QCOMPARE(manager.errorString().isEmpty(), valid);
}

void tst_ScannerCardFileManager::malformedBodyIsRejected_data()
{
    QTest::addColumn<QByteArray>("body");

    const QByteArray good = rawBlock(33, 1, 0x20, 1, 0, "A");
    // Each would stall or mislead a reader that trusts BlockTotal.
    QTest::newRow("block total 0") << good + rawBlock(0, 1, 0x20, 0, 0, {});
    QTest::newRow("block total negative") << good + rawBlock(-32, 1, 0x20, 1, 0, "B");
    QTest::newRow("block total disagrees") << good + rawBlock(40, 1, 0x20, 1, 0, "B" + QByteArray(7, '\0'));
    QTest::newRow("negative data length") << good + rawBlock(31, 1, 0x20, -1, 0, {});
    QTest::newRow("huge data length") << good + rawBlock(32 + 0x7FFFFF00, 1, 0x20, 0x7FFFFF00, 0, "B");
    QTest::newRow("data cut off") << good + rawBlock(42, 1, 0x20, 10, 0, "short");
    QTest::newRow("header cut off") << good + rawBlock(33, 1, 0x20, 1, 0, "B").left(20);
}

void tst_ScannerCardFileManager::malformedBodyIsRejected()
{
    QFETCH(QByteArray, body);
    ScannerCardFileManager manager;
    BlockList list;
    list.blocks << new HWBinDataBlockInfo(33, 1, 0x10, 1, 0, "Z");
    QVERIFY(!manager.loadScannerCardData(fileOf(body), list.blocks));
    QCOMPARE(list.blocks.size(), 1); // nothing appended, not even the good first block
    QVERIFY(!manager.errorString().isEmpty());
}

void tst_ScannerCardFileManager::writerRefusesMalformedBlocks()
{
    ScannerCardFileManager manager;
    const QString path = m_dir.filePath("malformed.bin");
    BlockList list;
    list.blocks << new HWBinDataBlockInfo(33, 1, 0x10, 1, 0, "A") << new HWBinDataBlockInfo(40, 1, 0x10, 4, 0, "ABCD");
    QVERIFY(!manager.creatScannerCardFile(path, list.blocks));
    QVERIFY(!QFileInfo::exists(path));

    qDeleteAll(list.blocks);
    list.blocks = {new HWBinDataBlockInfo(36, 1, 0x10, 4, 0, "AB")}; // data shorter than its length
    QVERIFY(!manager.creatScannerCardFile(path, list.blocks));
    QVERIFY(!QFileInfo::exists(path));
}

void tst_ScannerCardFileManager::unwritablePathIsReported()
{
    ScannerCardFileManager manager;
    QVERIFY(!manager.creatScannerCardFile(m_dir.filePath("missing-folder/x.bin"), {}));
    QVERIFY(!manager.errorString().isEmpty());

    BlockList list;
    QVERIFY(!manager.loadScannerCardFile(m_dir.filePath("does-not-exist.bin"), list.blocks));
    QVERIFY(!manager.errorString().isEmpty());
}

// The reason names the file as it is, a "%1" in its folder's name included.
void tst_ScannerCardFileManager::oversizedFileIsNamedInTheReason()
{
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("50%1 %2"))));
    const QString path = m_dir.filePath(QStringLiteral("50%1 %2/big.bin"));
    QFile big(path);
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(ScannerCardFileManager::MaxFileSize + 1));
    big.close();
    ScannerCardFileManager manager;
    BlockList list;
    QVERIFY(!manager.loadScannerCardFile(path, list.blocks));
    QVERIFY2(manager.errorString().contains(path), qPrintable(manager.errorString()));
    QVERIFY2(manager.errorString().contains(QString::number(ScannerCardFileManager::MaxFileSize + 1)),
             qPrintable(manager.errorString()));
}

void tst_ScannerCardFileManager::byteHelpers()
{
    QCOMPARE(ScannerCardFileManager::convertIntToArray(0x01020304, 4), QByteArray("\x04\x03\x02\x01", 4));
    QCOMPARE(ScannerCardFileManager::convertArrayToInt(QByteArray("\x04\x03", 2), 0, 4), 0x0304);
    QCOMPARE(ScannerCardFileManager::convertArrayToInt(QByteArray("\x04\x03", 2), 0, 0), 0);
    QCOMPARE(ScannerCardFileManager::calculateCheckCode("abc", 0, 0), quint16(0x5555));
    QCOMPARE(ScannerCardFileManager::calculateCheckCode("abc", 1, 10), quint16(0x5555 + 'b' + 'c'));
}

void tst_ScannerCardFileManager::xmlFormKeepsPropertiesWithoutData()
{
    BlockList written;
    written.blocks << new HWBinDataBlockInfo(33, 1, 0x02000101, 1, 25, "A")
                   << new HWBinDataBlockInfo(2080, 1, 0x03000800, 2048, 0, QByteArray(2048, 'x'));
    ScannerCardFileManager manager;
    const QString path = m_dir.filePath("blocks.xml");
    manager.SerializerToXml(path, written.blocks);
    QVERIFY(QFileInfo::exists(path));

    BlockList read;
    manager.SerializerFormXml(path, read.blocks);
    QCOMPARE(read.blocks.size(), 2);
    QCOMPARE(read.blocks.at(0)->registerAddress(), 0x02000101);
    QCOMPARE(read.blocks.at(0)->timeout(), 25);
    QCOMPARE(read.blocks.at(1)->blockTotal(), 2080);
    QCOMPARE(read.blocks.at(1)->realDataLength(), 2048);
    QCOMPARE(int(read.blocks.at(1)->type()), 1);
    QVERIFY(read.blocks.at(1)->data().isEmpty());

    BlockList none;
    manager.SerializerFormXml(m_dir.filePath("missing.xml"), none.blocks);
    QVERIFY(none.blocks.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ScannerCardFileManager)
#include "tst_scannercardfilemanager.moc"
