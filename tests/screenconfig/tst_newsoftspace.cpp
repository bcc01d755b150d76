#include "devicebaseinfo.h"
#include "isoftspaceoperbase.h"
#include "lzmacodec.h"
#include "newsoftspacebasicoper.h"
#include "newsoftspaceoper.h"

#include <fakelinkproxy.h>

#include <QRandomGenerator>
#include <QtTest>

namespace {

struct Outcome
{
    int calls = 0;
    HardwareOperResultEventArgs result;
    void *sender = nullptr;
};

void record(void *sender, HardwareOperResultEventArgs result, void *user)
{
    auto *outcome = static_cast<Outcome *>(user);
    ++outcome->calls;
    outcome->result = result;
    outcome->sender = sender;
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(42);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

ScreenDataInSoftSpace *makeScreen(int cabinets, int x)
{
    auto *screen = new ScreenDataInSoftSpace;
    screen->m_scrX = x;
    screen->m_scrY = 16;
    screen->m_scrType = ScreenDataInSoftSpace::Standard;
    screen->m_virMode = ScreenDataInSoftSpace::Led3;
    for (int i = 0; i < cabinets; ++i) {
        auto *c = new CabinetInDevice;
        c->m_netPort = uint(i % 2);
        c->m_connectId = uint(i);
        c->m_xPos = quint16(64 * i);
        c->m_width = 64;
        c->m_height = 64;
        c->m_rotationAngle = 12.5;
        c->m_cabinetName = QStringLiteral("机柜 %1").arg(i);
        screen->m_cabinetList.append(c);
    }
    auto *load = new OnePortLoadInfo;
    load->m_lineType = OnePortLoadInfo::RightTop_Vertical;
    load->m_port = 1;
    load->m_endCabCol = 3;
    screen->m_portLoadList.append(load);
    return screen;
}

const quint32 SoftSpace = 0x05000000;

} // namespace

class tst_NewSoftSpace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void checkCode_data();
    void checkCode();
    void oneFileLayout();
    void twoFilesUnpackAgain();
    void updateKeepsOneEntry();
    void tinyContentIsCompressed();
    void propsCharacters();
    void lookupNeedsVersion();
    void contentBeyondBackupAreaRefused();
    void fileTableTooLargeRefused();
    void decompressionFailureIsFailure();
    void filesOfManySizesReadInTurn();
    void repeatedCompressionSameBytes();
    void repeatedPackingReusesOnlySameText_data();
    void repeatedPackingReusesOnlySameText();

    void writeAndReadTwoScreens();
    void droppedZeroWidthCabinet();
    void sameTextReadAgainGivesItsOwnRecords();
    void corruptedHeadFails();
    void corruptedFileCheckFails();
    void failedSecondWriteStops();
    void writeWithoutContent();
    void refusedLaterStepFails();
    void oversizeLengthsReadBackRefused();
    void headLengthsAtAndPastTheirBounds_data();
    void headLengthsAtAndPastTheirBounds();
    void fileLengthAtAndPastItsBound_data();
    void fileLengthAtAndPastItsBound();

private:
    bool writeScreens(NewSoftSpaceOper &store, QList<ScreenDataInSoftSpace *> &screens);
    bool read(NewSoftSpaceOper &store, Outcome &outcome);
    void storeHead(QByteArray head);

    FakeLinkProxy *m_proxy = nullptr;
    DeviceBaseInfo m_device;
};

void tst_NewSoftSpace::initTestCase()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_device.setCommPortName(QStringLiteral("COM7"));
    m_device.setDeviceID(1);
}

void tst_NewSoftSpace::cleanupTestCase()
{
    m_proxy->stop();
    delete m_proxy;
}

void tst_NewSoftSpace::init()
{
    m_proxy->clearRules();
    m_proxy->clearRequests();
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(QStringLiteral("COM7"), 1), SoftSpace,
                               QByteArray(0x66000, '\0'));
}

void tst_NewSoftSpace::checkCode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("check");
    QTest::newRow("empty") << QByteArray() << 0x55AA;
    QTest::newRow("abc") << QByteArray("abc") << 0x56D0;
    QTest::newRow("wraps") << QByteArray(300, char(0xFF)) << int(quint16(0x55AA + 300 * 255));
}

void tst_NewSoftSpace::checkCode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, check);
    QCOMPARE(int(NewSoftSpaceBasicOper::CalculateCheck(bytes)), check);
}

void tst_NewSoftSpace::oneFileLayout()
{
    NewSoftSpaceBasicOper oper(nullptr);
    QVERIFY(oper.AddNewFileInfo(QStringLiteral("ScreenDataType"), QStringLiteral("1001"), QByteArray(4000, 'x')));
    QCOMPARE(oper.GetFileCount(), 1);
    QCOMPARE(quint32(oper.fileTable().first()->Addr), 0x05002000u);
    const QByteArray head = oper.headBlock();
    QCOMPARE(head.size(), 512);
    QCOMPARE(head.left(4), QByteArray("QXSD"));
    QCOMPARE(head.mid(6, 2), QByteArray::fromHex("e903"));
    QCOMPARE(head.mid(8, 2), QByteArray::fromHex("0700"));
    QCOMPARE(head.mid(22), QByteArray(490, '\0'));
    QCOMPARE(int(quint8(head[4]) | quint8(head[5]) << 8), int(NewSoftSpaceBasicOper::CalculateCheck(head.mid(6))));
    const QByteArray uncompressed = oper.uncompressData();
    QCOMPARE(uncompressed.size(), 7);
    QCOMPARE(uncompressed.left(2), QByteArray::fromHex("0500"));
    // lc 3, lp 0, pb 2 and a 16 MiB dictionary.
    QCOMPARE(uncompressed.mid(2), QByteArray::fromHex("5d00000001"));
    const SectionFormat *entry = oper.fileTable().first();
    QCOMPARE(entry->DestLength, SectionNumber(oper.compressedFile(QStringLiteral("ScreenDataType")).size()));
    QCOMPARE(entry->SrcLength, SectionNumber(4000));
}

void tst_NewSoftSpace::twoFilesUnpackAgain()
{
    NewSoftSpaceBasicOper oper(nullptr);
    const QByteArray first = QByteArray("first file ").repeated(50);
    const QByteArray second = randomBytes(3000);
    QVERIFY(oper.AddNewFileInfo(QStringLiteral("A"), QStringLiteral("1001"), first));
    QVERIFY(oper.AddNewFileInfo(QStringLiteral("B"), QStringLiteral("1002"), second));
    const QList<SectionFormat *> table = oper.fileTable();
    QCOMPARE(table.size(), 2);
    QCOMPARE(quint32(table.at(1)->Addr), 0x05002000u + quint32(oper.compressedFile(QStringLiteral("A")).size()));
    QCOMPARE(oper.headBlock().mid(6, 2), QByteArray::fromHex("ea03"));

    // The file table unpacks into the same entries, each file into its content.
    QByteArray packedTable = oper.fileInfoData();
    QByteArray json;
    const QByteArray props = oper.uncompressData().mid(2);
    QVERIFY(NewSoftSpaceBasicOper::DecompressData(&packedTable, &json,
                                                  (quint32(quint8(oper.headBlock()[16])) | (quint32(quint8(oper.headBlock()[17])) << 8)),
                                                  reinterpret_cast<const uchar *>(props.constData()), 5));
    QList<SectionFormat *> parsed;
    NewSoftSpaceBasicOper::DeserializeFileInfoData(&json, parsed);
    QCOMPARE(parsed.size(), 2);
    QCOMPARE(parsed.at(1)->FileType, QStringLiteral("B"));
    QCOMPARE(parsed.at(1)->Version, QStringLiteral("1002"));
    QCOMPARE(parsed.at(1)->CheckSum, table.at(1)->CheckSum);
    for (const SectionFormat *entry : qAsConst(parsed)) {
        QByteArray packed = oper.compressedFile(entry->FileType);
        QByteArray plain;
        const QByteArray fileProps = entry->propsBytes();
        QVERIFY(NewSoftSpaceBasicOper::DecompressData(&packed, &plain, quint32(entry->SrcLength),
                                                      reinterpret_cast<const uchar *>(fileProps.constData()), 5));
        QCOMPARE(plain, entry->FileType == QLatin1String("A") ? first : second);
    }
    qDeleteAll(parsed);
}

void tst_NewSoftSpace::updateKeepsOneEntry()
{
    NewSoftSpaceBasicOper oper(nullptr);
    QVERIFY(oper.AddNewFileInfo(QStringLiteral("T"), QStringLiteral("1001"), QByteArray(100, 'a')));
    QVERIFY(oper.UpdateFileInfo(QStringLiteral("T"), QStringLiteral("1001"), randomBytes(500)));
    QCOMPARE(oper.GetFileCount(), 1);
    QCOMPARE(oper.headBlock().size(), 512);
    const QByteArray packed = oper.compressedFile(QStringLiteral("T"));
    QCOMPARE(oper.fileTable().first()->DestLength, SectionNumber(packed.size()));
    QCOMPARE(oper.fileTable().first()->CheckSum, NewSoftSpaceBasicOper::CalculateCheck(packed));
    QVERIFY(!oper.AddNewFileInfo(QStringLiteral("T"), QStringLiteral("1001"), QByteArray()));
}

void tst_NewSoftSpace::tinyContentIsCompressed()
{
    NewSoftSpaceBasicOper oper(nullptr);
    QVERIFY(oper.AddNewFileInfo(QStringLiteral("T"), QStringLiteral("1001"), QByteArray("x")));
    QVERIFY(oper.fileTable().first()->DestLength > 0);
}

void tst_NewSoftSpace::propsCharacters()
{
    SectionFormat entry;
    entry.DecompressProps = QString(QChar(0x5D)) + QChar(0x100) + QChar(0xFF);
    QCOMPARE(entry.propsBytes(), QByteArray::fromHex("5d00ff0000"));
}

void tst_NewSoftSpace::lookupNeedsVersion()
{
    NewSoftSpaceBasicOper oper(nullptr);
    QVERIFY(oper.AddNewFileInfo(QStringLiteral("T"), QStringLiteral("1001"), QByteArray(10, 'a')));
    QByteArray result("untouched");
    QVERIFY(!oper.GetSpecFileInfo(QStringLiteral("T"), QStringLiteral("1002"), result));
    QCOMPARE(result, QByteArray("untouched"));
    QVERIFY(oper.GetSpecFileInfo(QStringLiteral("T"), QStringLiteral("1001"), result));
    QCOMPARE(result, NewSoftSpaceBasicOper::GetByteArrayFromSectionFormat(oper.fileTable().first()));
}

void tst_NewSoftSpace::contentBeyondBackupAreaRefused()
{
    NewSoftSpaceBasicOper oper(nullptr);
    QVERIFY(oper.AddNewFileInfo(QStringLiteral("small"), QStringLiteral("1001"), QByteArray(10, 'a')));
    const QByteArray head = oper.headBlock();
    // Random bytes do not compress: more than the 0x63000 bytes of room.
    QVERIFY(!oper.AddNewFileInfo(QStringLiteral("big"), QStringLiteral("1001"), randomBytes(0x63000 + 16)));
    QVERIFY(oper.errorString().contains(QStringLiteral("backup area")));
    QCOMPARE(oper.GetFileCount(), 1);
    QCOMPARE(oper.headBlock(), head);
    QVERIFY(oper.compressedFile(QStringLiteral("big")).isEmpty());
    // Just below the limit still fits.
    QVERIFY(oper.AddNewFileInfo(QStringLiteral("big"), QStringLiteral("1001"), randomBytes(0x60000)));
}

void tst_NewSoftSpace::fileTableTooLargeRefused()
{
    NewSoftSpaceBasicOper oper(nullptr);
    const QString name = QString::fromLatin1(randomBytes(8000).toHex());
    QVERIFY(!oper.AddNewFileInfo(name, QStringLiteral("1001"), QByteArray(10, 'a')));
    QCOMPARE(oper.GetFileCount(), 0);
    QVERIFY(oper.headBlock().isEmpty());
}

void tst_NewSoftSpace::decompressionFailureIsFailure()
{
    NewSoftSpaceBasicOper oper(nullptr);
    const QByteArray content = QByteArray("some content ").repeated(20);
    QVERIFY(oper.AddNewFileInfo(QStringLiteral("T"), QStringLiteral("1001"), content));
    QByteArray packed = oper.compressedFile(QStringLiteral("T"));
    const QByteArray props = oper.fileTable().first()->propsBytes();
    const auto *p = reinterpret_cast<const uchar *>(props.constData());
    QByteArray target("kept");
    QVERIFY(!NewSoftSpaceBasicOper::DecompressData(&packed, &target, quint64(content.size()) + 10, p, 5));
    QCOMPARE(target, QByteArray("kept"));
    QByteArray truncated = packed.left(packed.size() / 2);
    QVERIFY(!NewSoftSpaceBasicOper::DecompressData(&truncated, &target, quint64(content.size()), p, 5));
    QVERIFY(!NewSoftSpaceBasicOper::DecompressData(&packed, &target, quint64(content.size()), p, 4));
    QVERIFY(NewSoftSpaceBasicOper::DecompressData(&packed, &target, quint64(content.size()), p, 5));
    QCOMPARE(target, content);
}

// The decoder is kept between reads: files larger and smaller than the one
// before, of the same dictionary size, and one after a broken read, each
// read back as it was packed.
void tst_NewSoftSpace::filesOfManySizesReadInTurn()
{
    QRandomGenerator random(11);
    QList<QByteArray> contents;
    for (int size : {300000, 1000, 65536, 40000, 70000, 65537, 16, 300000}) {
        QByteArray content;
        content.reserve(size);
        while (content.size() < size)
            content.append(random.bounded(4) ? char('a' + random.bounded(3)) : char(random.bounded(256)));
        contents << content.left(size);
    }
    QList<QByteArray> packed;
    QList<QByteArray> props;
    for (int i = 0; i < contents.size(); ++i) {
        NewSoftSpaceBasicOper oper(nullptr);
        QVERIFY(oper.AddNewFileInfo(QStringLiteral("F"), QStringLiteral("1001"), contents.at(i)));
        packed << oper.compressedFile(QStringLiteral("F"));
        props << oper.fileTable().first()->propsBytes();
    }
    for (int i = 0; i < contents.size(); ++i) {
        const auto *p = reinterpret_cast<const uchar *>(props.at(i).constData());
        if (i == 3) {
            QByteArray broken = packed.at(i).left(packed.at(i).size() / 3);
            QByteArray none;
            QVERIFY(!NewSoftSpaceBasicOper::DecompressData(&broken, &none, quint64(contents.at(i).size()), p, 5));
        }
        QByteArray source = packed.at(i);
        QByteArray plain;
        QVERIFY(NewSoftSpaceBasicOper::DecompressData(&source, &plain, quint64(contents.at(i).size()), p, 5));
        QCOMPARE(plain.size(), contents.at(i).size());
        QVERIFY2(plain == contents.at(i), qPrintable(QString::number(i)));
    }
}

// The encoder is kept between runs: a run after larger, empty and random
// inputs gives the bytes a first run gives, and those are fixed.
void tst_NewSoftSpace::repeatedCompressionSameBytes()
{
    QByteArray known;
    for (int i = 0; i < 600; ++i)
        known.append(char('A' + (i * i) % 23));
    const QByteArray expected =
        QByteArray::fromHex("00209084c18d3d868720235c5192d4b7bed0017270b22d34589ebeb91026702000");
    QByteArray noise(200000, '\0');
    QRandomGenerator random(7);
    for (char &c : noise)
        c = char(random.bounded(256));
    const QList<QByteArray> between{QByteArray(300000, 'z'), QByteArray(), noise, known.left(1)};
    NewSoftSpaceBasicOper oper(nullptr);
    const uchar props[5] = {0x5d, 0, 0, 0, 1};
    for (const QByteArray &other : between) {
        // The set-up the program makes at start changes nothing either.
        if (other.isEmpty())
            LzmaCodec::warmUp();
        // Without kept results, so that the reused encoder does the work.
        LzmaCodec::clearCache();
        QByteArray packed;
        QVERIFY(oper.CompressData(known, &packed));
        QCOMPARE(packed.toHex(), expected.toHex());
        LzmaCodec::clearCache();
        QByteArray otherPacked, back;
        QVERIFY(oper.CompressData(other, &otherPacked));
        QVERIFY(NewSoftSpaceBasicOper::DecompressData(&otherPacked, &back, quint64(other.size()), props, 5));
        QCOMPARE(back, other);
    }
}

void tst_NewSoftSpace::repeatedPackingReusesOnlySameText_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("reused");
    QTest::newRow("same screens") << 0 << true;
    QTest::newRow("one cabinet moved by a pixel") << 1 << false;
    QTest::newRow("one cabinet renamed, same length") << 2 << false;
}

// A screen sent again may take the kept packed bytes, a changed one never;
// either way the card gets what a fresh packing gives.
void tst_NewSoftSpace::repeatedPackingReusesOnlySameText()
{
    QFETCH(int, change);
    QFETCH(bool, reused);
    const auto card = SimulatedCardMemory::sender(QStringLiteral("COM7"), 1);
    const int spaceLength = 0x66000;
    auto written = [&](QList<ScreenDataInSoftSpace *> &screens, QByteArray *bytes) {
        m_proxy->memory().setBytes(card, SoftSpace, QByteArray(spaceLength, '\0'));
        NewSoftSpaceOper store(m_proxy);
        if (!writeScreens(store, screens))
            return false;
        *bytes = m_proxy->memory().bytes(card, SoftSpace, spaceLength);
        return true;
    };
    QList<ScreenDataInSoftSpace *> screens{makeScreen(200, 0), makeScreen(50, 256)};
    LzmaCodec::clearCache();
    QByteArray first;
    QVERIFY(written(screens, &first));
    if (change == 1)
        screens.last()->m_cabinetList.at(7)->m_xPos += 1;
    else if (change == 2)
        screens.first()->m_cabinetList.at(3)->m_cabinetName = QStringLiteral("机柜 9");

    const quint64 hitsBefore = LzmaCodec::cacheHits();
    QByteArray again;
    QVERIFY(written(screens, &again));
    // The file and the file table.
    QCOMPARE(LzmaCodec::cacheHits() - hitsBefore, reused ? quint64(2) : quint64(0));
    QCOMPARE(again == first, reused);

    LzmaCodec::clearCache();
    const quint64 hitsAfter = LzmaCodec::cacheHits();
    QByteArray fresh;
    QVERIFY(written(screens, &fresh));
    QCOMPARE(LzmaCodec::cacheHits(), hitsAfter);
    QVERIFY(fresh == again);
    qDeleteAll(screens);
}

bool tst_NewSoftSpace::writeScreens(NewSoftSpaceOper &store, QList<ScreenDataInSoftSpace *> &screens)
{
    store.setDevice(&m_device);
    if (!store.setScreenData(&screens))
        return false;
    Outcome outcome;
    if (!store.beginWriteSoftSpaceData(&record, &outcome))
        return false;
    if (!QTest::qWaitFor([&] { return outcome.calls > 0; }, 5000))
        return false;
    return outcome.calls == 1 && outcome.result.success && outcome.result.fromNewLayout;
}

bool tst_NewSoftSpace::read(NewSoftSpaceOper &store, Outcome &outcome)
{
    store.setDevice(&m_device);
    if (!store.beginReadSoftSpaceData(&record, &outcome))
        return false;
    return QTest::qWaitFor([&] { return outcome.calls > 0; }, 5000);
}

// Stores `head` at the soft space, with its mark and check.
void tst_NewSoftSpace::storeHead(QByteArray head)
{
    head.replace(0, 4, "QXSD");
    const quint16 check = NewSoftSpaceBasicOper::CalculateCheck(head.mid(6));
    head[4] = char(check & 0xFF);
    head[5] = char(check >> 8);
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(QStringLiteral("COM7"), 1), SoftSpace, head);
}

void tst_NewSoftSpace::writeAndReadTwoScreens()
{
    QList<ScreenDataInSoftSpace *> screens{makeScreen(4, 0), makeScreen(3, 256)};
    NewSoftSpaceOper writer(m_proxy);
    QVERIFY(writeScreens(writer, screens));
    QList<FakeRequest> writes = m_proxy->requests();
    QCOMPARE(writes.size(), 4);
    QList<quint32> offsets;
    for (const FakeRequest &r : qAsConst(writes)) {
        QVERIFY(r.write);
        offsets << r.address - SoftSpace;
    }
    // Head last.
    QCOMPARE(offsets, (QList<quint32>{512, 1024, 8192, 0}));
    QCOMPARE(writes.last().timeout, 2000);

    m_proxy->clearRequests();
    NewSoftSpaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.result.success);
    QVERIFY(outcome.result.fromNewLayout);
    QCOMPARE(outcome.sender, static_cast<void *>(reader.basicOper()));
    const QList<FakeRequest> reads = m_proxy->requests();
    QCOMPARE(reads.size(), 4);
    QCOMPARE(reads.at(0).address - SoftSpace, 0u);
    QCOMPARE(reads.at(0).length, 512);
    QCOMPARE(reads.at(1).address - SoftSpace, 512u);
    QCOMPARE(reads.at(1).length, 7);
    QCOMPARE(reads.at(2).address - SoftSpace, 1024u);
    QCOMPARE(reads.at(3).address - SoftSpace, 8192u);

    QList<ScreenDataInSoftSpace *> back;
    QVERIFY(reader.getScreenData(&back));
    QCOMPARE(back.size(), 2);
    for (int s = 0; s < 2; ++s) {
        const ScreenDataInSoftSpace *a = screens.at(s);
        const ScreenDataInSoftSpace *b = back.at(s);
        QCOMPARE(b->uuidText(), a->uuidText());
        QCOMPARE(b->m_scrX, a->m_scrX);
        QCOMPARE(b->m_scrType, a->m_scrType);
        QCOMPARE(b->m_virMode, a->m_virMode);
        QCOMPARE(b->m_cabinetList.size(), a->m_cabinetList.size());
        for (int i = 0; i < a->m_cabinetList.size(); ++i) {
            const CabinetInDevice *ca = a->m_cabinetList.at(i);
            const CabinetInDevice *cb = b->m_cabinetList.at(i);
            QCOMPARE(cb->m_devId, 1u);
            QCOMPARE(cb->m_connectId, ca->m_connectId);
            QCOMPARE(cb->m_netPort, ca->m_netPort);
            QCOMPARE(cb->m_xPos, ca->m_xPos);
            QCOMPARE(cb->m_rotationAngle, ca->m_rotationAngle);
            QCOMPARE(cb->m_cabinetName, ca->m_cabinetName);
        }
        QCOMPARE(b->m_portLoadList.size(), 1);
        QCOMPARE(b->m_portLoadList.first()->m_lineType, OnePortLoadInfo::RightTop_Vertical);
        QCOMPARE(int(b->m_portLoadList.first()->m_endCabCol), 3);
    }
    qDeleteAll(back);
    qDeleteAll(screens);
}

void tst_NewSoftSpace::droppedZeroWidthCabinet()
{
    QList<ScreenDataInSoftSpace *> screens{makeScreen(3, 0)};
    screens.first()->m_cabinetList.at(1)->m_width = 0;
    NewSoftSpaceOper writer(m_proxy);
    QVERIFY(writeScreens(writer, screens));
    // Only written: the lookup gives the entry's summary, which holds no screens.
    QList<ScreenDataInSoftSpace *> none;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("loadJson"));
    QVERIFY(writer.getScreenData(&none));
    QVERIFY(none.isEmpty());
    // A second setScreenData refreshes the one entry.
    QVERIFY(writer.setScreenData(&screens));
    QCOMPARE(writer.basicOper()->GetFileCount(), 1);

    NewSoftSpaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(outcome.result.success);
    QList<ScreenDataInSoftSpace *> back;
    QVERIFY(reader.getScreenData(&back));
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first()->m_cabinetList.size(), 2);
    qDeleteAll(back);
    qDeleteAll(screens);
}

// One text read for two devices, again after its records were changed by
// their taker, then changed by one cabinet: every read gives the text's
// values with its own device's index, and a text with a problem is
// reported at every read.
void tst_NewSoftSpace::sameTextReadAgainGivesItsOwnRecords()
{
    QList<ScreenDataInSoftSpace *> screens{makeScreen(4, 0), makeScreen(3, 256)};
    NewSoftSpaceOper writer(nullptr);
    QVERIFY(writer.setScreenData(&screens));
    const QByteArray text = writer.builtText();
    QVERIFY(!text.isEmpty());

    DeviceBaseInfo third(m_device);
    third.setDeviceID(3);
    DeviceBaseInfo fifth(m_device);
    fifth.setDeviceID(5);
    NewSoftSpaceOper forThird(nullptr);
    forThird.setDevice(&third);
    NewSoftSpaceOper forFifth(nullptr);
    forFifth.setDevice(&fifth);

    const auto check = [&screens](const QList<ScreenDataInSoftSpace *> &back, uint device) {
        QCOMPARE(back.size(), screens.size());
        for (int s = 0; s < screens.size(); ++s) {
            const ScreenDataInSoftSpace *a = screens.at(s);
            const ScreenDataInSoftSpace *b = back.at(s);
            QCOMPARE(b->uuidText(), a->uuidText());
            QCOMPARE(b->m_scrX, a->m_scrX);
            QCOMPARE(b->m_cabinetList.size(), a->m_cabinetList.size());
            for (int i = 0; i < a->m_cabinetList.size(); ++i) {
                QCOMPARE(b->m_cabinetList.at(i)->m_devId, device);
                QCOMPARE(b->m_cabinetList.at(i)->m_xPos, a->m_cabinetList.at(i)->m_xPos);
                QCOMPARE(b->m_cabinetList.at(i)->m_cabinetName, a->m_cabinetList.at(i)->m_cabinetName);
            }
            QCOMPARE(b->m_portLoadList.size(), 1);
            QCOMPARE(int(b->m_portLoadList.first()->m_endCabCol), 3);
        }
    };

    QList<ScreenDataInSoftSpace *> first;
    QVERIFY(forThird.screensFromText(text, &first));
    check(first, 3u);
    first.first()->m_cabinetList.first()->m_xPos = 999;
    first.first()->m_cabinetList.first()->m_cabinetName = QStringLiteral("changed");
    first.first()->m_portLoadList.first()->m_endCabCol = 9;
    QList<ScreenDataInSoftSpace *> second;
    QVERIFY(forFifth.screensFromText(text, &second));
    check(second, 5u);
    QVERIFY(second.first()->m_cabinetList.first() != first.first()->m_cabinetList.first());
    qDeleteAll(first);
    QList<ScreenDataInSoftSpace *> third3;
    QVERIFY(forThird.screensFromText(text, &third3));
    check(third3, 3u);

    screens.last()->m_cabinetList.last()->m_cabinetName = QStringLiteral("renamed");
    QVERIFY(writer.setScreenData(&screens));
    QList<ScreenDataInSoftSpace *> renamed;
    QVERIFY(forThird.screensFromText(writer.builtText(), &renamed));
    check(renamed, 3u);
    QCOMPARE(renamed.last()->m_cabinetList.last()->m_cabinetName, QStringLiteral("renamed"));

    QByteArray faulty = text;
    const int at = faulty.indexOf("\"properties\":{") + 14;
    faulty.insert(at, "\"NoSuchField\":1,");
    for (int i = 0; i < 2; ++i) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("loadJson"));
        QList<ScreenDataInSoftSpace *> read;
        QVERIFY(forThird.screensFromText(faulty, &read));
        qDeleteAll(read);
    }
    qDeleteAll(second);
    qDeleteAll(third3);
    qDeleteAll(renamed);
    qDeleteAll(screens);
}

void tst_NewSoftSpace::corruptedHeadFails()
{
    QList<ScreenDataInSoftSpace *> screens{makeScreen(2, 0)};
    NewSoftSpaceOper writer(m_proxy);
    QVERIFY(writeScreens(writer, screens));
    const CardKey card = SimulatedCardMemory::sender(QStringLiteral("COM7"), 1);
    m_proxy->memory().setBytes(card, SoftSpace + 12, QByteArray(1, char(0x7F)));
    m_proxy->clearRequests();
    NewSoftSpaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(!outcome.result.success);
    QCOMPARE(outcome.result.commResult, 1);
    QCOMPARE(outcome.result.packageResult, 0);
    QCOMPARE(m_proxy->requestCount(), 1);
    qDeleteAll(screens);
}

void tst_NewSoftSpace::corruptedFileCheckFails()
{
    QList<ScreenDataInSoftSpace *> screens{makeScreen(2, 0)};
    NewSoftSpaceOper writer(m_proxy);
    QVERIFY(writeScreens(writer, screens));
    const CardKey card = SimulatedCardMemory::sender(QStringLiteral("COM7"), 1);
    const QByteArray old = m_proxy->memory().bytes(card, 0x05002000 + 20, 1);
    m_proxy->memory().setBytes(card, 0x05002000 + 20, QByteArray(1, char(old[0] ^ 0x10)));
    m_proxy->clearRequests();
    NewSoftSpaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(!outcome.result.success);
    QCOMPARE(m_proxy->requestCount(), 4);
    QList<ScreenDataInSoftSpace *> back;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("loadJson"));
    QVERIFY(reader.getScreenData(&back));
    QVERIFY(back.isEmpty());
    qDeleteAll(screens);
}

void tst_NewSoftSpace::failedSecondWriteStops()
{
    QList<ScreenDataInSoftSpace *> screens{makeScreen(2, 0)};
    NewSoftSpaceOper writer(m_proxy);
    writer.setDevice(&m_device);
    QVERIFY(writer.setScreenData(&screens));
    m_proxy->failWhen(FakeLinkProxy::addressIs(SoftSpace + 1024), CommResults::timeout, PackageResults::timeOut);
    Outcome outcome;
    QVERIFY(writer.beginWriteSoftSpaceData(&record, &outcome));
    QTRY_COMPARE(outcome.calls, 1);
    QVERIFY(!outcome.result.success);
    QCOMPARE(outcome.result.commResult, int(CommResults::timeout));
    QCOMPARE(outcome.result.packageResult, int(PackageResults::timeOut));
    QCOMPARE(m_proxy->requestCount(), 2);
    qDeleteAll(screens);
}

void tst_NewSoftSpace::writeWithoutContent()
{
    NewSoftSpaceOper writer(m_proxy);
    writer.setDevice(&m_device);
    QList<ScreenDataInSoftSpace *> none;
    QVERIFY(!writer.setScreenData(&none));
    Outcome outcome;
    QVERIFY(!writer.beginWriteSoftSpaceData(&record, &outcome));
    QCOMPARE(m_proxy->requestCount(), 0);
    QCOMPARE(outcome.calls, 0);
}

void tst_NewSoftSpace::refusedLaterStepFails()
{
    QList<ScreenDataInSoftSpace *> screens{makeScreen(2, 0)};
    NewSoftSpaceOper writer(m_proxy);
    QVERIFY(writeScreens(writer, screens));
    m_proxy->refuseWhen(FakeLinkProxy::addressIs(SoftSpace + 1024));
    NewSoftSpaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(!outcome.result.success);
    QCOMPARE(outcome.result.packageResult, 245);
    qDeleteAll(screens);
}

void tst_NewSoftSpace::oversizeLengthsReadBackRefused()
{
    // A head whose file table would run into the files.
    QByteArray head(512, '\0');
    head[8] = 7;
    head[12] = char(0x00);
    head[13] = char(0x20); // 8192 bytes of file table
    storeHead(head);
    NewSoftSpaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(!outcome.result.success);
    QCOMPARE(outcome.result.commResult, int(CommResults::lengthErr));
    QCOMPARE(m_proxy->requestCount(), 1);
}

// What the head announces is read only within the layout: the part kept
// uncompressed up to the 512 bytes before the file table, the file table
// up to the 7168 bytes before the first file, and the table's text up to
// 1 MiB. At each bound the next part is asked for; a byte past it the
// read ends with a length error at the head.
void tst_NewSoftSpace::headLengthsAtAndPastTheirBounds_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<bool>("refused");
    QTest::newRow("uncompressed part of 512") << 8 << 2 << 512u << false;
    QTest::newRow("uncompressed part of 513") << 8 << 2 << 513u << true;
    QTest::newRow("file table of 7168") << 12 << 4 << 7168u << false;
    QTest::newRow("file table of 7169") << 12 << 4 << 7169u << true;
    QTest::newRow("table text of 1 MiB") << 16 << 4 << quint32(1 << 20) << false;
    QTest::newRow("table text one byte past") << 16 << 4 << quint32((1 << 20) + 1) << true;
}

void tst_NewSoftSpace::headLengthsAtAndPastTheirBounds()
{
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(quint32, value);
    QFETCH(bool, refused);
    QByteArray head(512, '\0');
    for (int i = 0; i < width; ++i)
        head[offset + i] = char((value >> (8 * i)) & 0xFF);
    storeHead(head);
    NewSoftSpaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    // Nothing else is there: the read fails either way, further on.
    QVERIFY(!outcome.result.success);
    QCOMPARE(outcome.result.commResult == int(CommResults::lengthErr) && m_proxy->requestCount() == 1, refused);
    QCOMPARE(m_proxy->requestCount() > 1, !refused);
}

// A file of the table is read when it unpacks to at most 256 MiB: at the
// bound its bytes are asked for (and found not to unpack to that), a byte
// past it the read ends with a length error once the table is read.
void tst_NewSoftSpace::fileLengthAtAndPastItsBound_data()
{
    QTest::addColumn<quint32>("length");
    QTest::addColumn<bool>("refused");
    QTest::newRow("256 MiB") << quint32(256u << 20) << false;
    QTest::newRow("one byte past") << quint32((256u << 20) + 1) << true;
}

void tst_NewSoftSpace::fileLengthAtAndPastItsBound()
{
    QFETCH(quint32, length);
    QFETCH(bool, refused);
    QList<ScreenDataInSoftSpace *> screens{makeScreen(2, 0)};
    {
        NewSoftSpaceOper writer(m_proxy);
        QVERIFY(writeScreens(writer, screens));
    }
    qDeleteAll(screens);
    const auto number = [](const QByteArray &bytes, int at, int width) {
        quint32 value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | quint8(bytes.at(at + i));
        return value;
    };
    const auto put = [](QByteArray *bytes, int at, int width, quint32 value) {
        for (int i = 0; i < width; ++i)
            (*bytes)[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    // The written table with its first file's length changed, packed and
    // checked again as the layout keeps it.
    SimulatedCardMemory &memory = m_proxy->memory();
    const auto card = SimulatedCardMemory::sender(QStringLiteral("COM7"), 1);
    QByteArray head = memory.bytes(card, SoftSpace, 512);
    const QByteArray props = memory.bytes(card, SoftSpace + 512, int(number(head, 8, 2))).mid(2, 5);
    QByteArray table = memory.bytes(card, SoftSpace + 1024, int(number(head, 12, 4)));
    QByteArray json;
    QVERIFY(NewSoftSpaceBasicOper::DecompressData(&table, &json, number(head, 16, 4),
                                                  reinterpret_cast<const uchar *>(props.constData()), 5));
    QList<SectionFormat *> entries;
    NewSoftSpaceBasicOper::DeserializeFileInfoData(&json, entries);
    QVERIFY(!entries.isEmpty());
    entries.first()->SrcLength = length;
    QByteArray edited;
    QVERIFY(NewSoftSpaceBasicOper::SerializeFileInfoData(entries, &edited));
    qDeleteAll(entries);
    NewSoftSpaceBasicOper packer(m_proxy);
    QByteArray packed;
    QVERIFY(packer.CompressData(edited, &packed));
    QVERIFY(packed.size() <= NewSoftSpaceBasicOper::MaxFileInfoLength);
    put(&head, 12, 4, quint32(packed.size()));
    put(&head, 16, 4, quint32(edited.size()));
    put(&head, 20, 2, NewSoftSpaceBasicOper::CalculateCheck(packed));
    put(&head, 4, 2, NewSoftSpaceBasicOper::CalculateCheck(head.mid(6)));
    memory.setBytes(card, SoftSpace + 1024, packed);
    memory.setBytes(card, SoftSpace, head);
    m_proxy->clearRequests();

    NewSoftSpaceOper reader(m_proxy);
    Outcome outcome;
    QVERIFY(read(reader, outcome));
    QVERIFY(!outcome.result.success);
    // Head, uncompressed part, table; then the first file unless refused.
    QCOMPARE(m_proxy->requestCount(), refused ? 3 : 4);
    QCOMPARE(outcome.result.commResult == int(CommResults::lengthErr), refused);
}

QTEST_GUILESS_MAIN(tst_NewSoftSpace)
#include "tst_newsoftspace.moc"
