/*
 * Checks that seam data survives the trip to disk and back, and that damaged or foreign input is
 * turned down without leaving half a result. Data takes two steps each way: zones or keepers
 * become a JSON payload, and the payload goes into a binary container that also stores a name
 * derived from the file's own name. The container tests compare against hand-written bytes, the
 * round trips run the object serializers, and the refusal tests feed bad input to both layers. The
 * container tests share one temporary folder, so each uses file names of its own.
 */
#include "seam/data/adjustrectzone.h"
#include "seam/data/cabinetadjustkeeper.h"
#include "seam/data/seamdataserializer.h"
#include "seamfixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Twenty-one bytes, numbers big-endian: four of magic, the format 0x7B = 123, a name length of 3
// that counts the closing zero of "ab", then the payload length 2 and "{}". The cuts and patches
// in refusedFiles_data depend on these offsets: format at 4, name length at 8, name at 12, payload
// length at 15.
const QByteArray Example = QByteArray::fromHex("A0B0C0D0" "0000007B" "00000003" "616200" "00000002" "7B7D");

// Gives an empty array both for a file that cannot be opened and for one with no bytes, so a
// result has to be judged by its content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns only from this helper: when the open fails the test is marked failed, but the
// caller runs on. The file is flushed and closed when `f` goes out of scope, before the loader
// opens it.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The ".saj" container and its zone and rectangle payloads.
class tst_SeamFile : public QObject
{
    Q_OBJECT
private slots:
    void exampleBothWays();
    void storedNames_data();
    void storedNames();
    void nullPayload();
    void refusedFiles_data();
    void refusedFiles();
    void failedWrite();
    void zonesRoundTrip();
    void keepersRoundTrip();
    void readerMakesOnlyItsNames();
    void refusedPayloads_data();
    void refusedPayloads();

private:
    QTemporaryDir m_dir;
};

void tst_SeamFile::exampleBothWays()
{
    const QString path = m_dir.filePath(QStringLiteral("ab.saj"));
    QVERIFY(SeamDataSerializer::saveQByteArrayToFile("{}", path));
    QCOMPARE(readAll(path), Example);
    QByteArray payload;
    // The loader appends to the name it is given instead of replacing it, so the ">" put in here
    // comes back as ">ab", without the stored closing zero.
    QString name = QStringLiteral(">");
    QVERIFY(SeamDataSerializer::loadFileToQByteArray(path, &payload, name));
    QCOMPARE(payload, QByteArray("{}"));
    QCOMPARE(name, QStringLiteral(">ab"));
}

void tst_SeamFile::storedNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("nameField");
    // The stored name ends at the first dot, so "a.b.saj" keeps just "a": length 2 with its zero.
    QTest::newRow("a.b.saj") << "a.b.saj" << QByteArray::fromHex("000000026100");
    // Nothing stands before the first dot, which leaves a lone zero byte and the length 1.
    QTest::newRow(".saj") << ".saj" << QByteArray::fromHex("0000000100");
    // Six characters and the literal's own terminator make 7; without the explicit length
    // QByteArray would stop before that zero.
    QTest::newRow("uuid") << "{5b5e}.saj" << QByteArray::fromHex("00000007") + QByteArray("{5b5e}", 7);
}

void tst_SeamFile::storedNames()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, nameField);
    const QString path = m_dir.filePath(file);
    QVERIFY(SeamDataSerializer::saveQByteArrayToFile("{}", path));
    // Skips the magic and the format, four bytes each, to land on the name length.
    QCOMPARE(readAll(path).mid(8, nameField.size()), nameField);
}

void tst_SeamFile::nullPayload()
{
    const QString path = m_dir.filePath(QStringLiteral("null.saj"));
    QVERIFY(SeamDataSerializer::saveQByteArrayToFile(QByteArray(), path));
    // A null array is stored as the length FFFFFFFF with no bytes after it, which is how
    // QDataStream tells null from empty (length 0).
    QVERIFY(readAll(path).endsWith(QByteArray::fromHex("FFFFFFFF")));
    // Starts non-null, so the check at the end shows that the loader really replaced it.
    QByteArray payload("x");
    QString name;
    QVERIFY(SeamDataSerializer::loadFileToQByteArray(path, &payload, name));
    QVERIFY(payload.isNull());
}

void tst_SeamFile::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray format124 = Example;
    // Byte 7 is the lowest of the big-endian format number, so this turns 123 into 124 and leaves
    // the rest valid.
    format124[7] = char(124);
    QTest::newRow("format 124") << format124;
    QTest::newRow("wrong magic") << QByteArray::fromHex("A0B0C0D1") + Example.mid(4);
    QTest::newRow("ends in the payload") << Example.left(Example.size() - 1);
    // Twelve bytes up to the name, then one of the three that its length announces.
    QTest::newRow("ends in the name") << Example.left(13);
    QTest::newRow("ends in the header") << Example.left(6);
    // The length claims about 2 GB while only a few bytes follow; the loader has to fail on the
    // shortage.
    QTest::newRow("huge name") << Example.left(8) + QByteArray::fromHex("7FFFFFFF") + Example.mid(12);
    // Cuts after the name (8 + 4 + 3 = 15) and announces far more payload than the two bytes
    // present.
    QTest::newRow("huge payload") << Example.left(15) + QByteArray::fromHex("7FFFFFF0") + "{}";
    QTest::newRow("empty") << QByteArray();
}

void tst_SeamFile::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("bad.saj"));
    writeAll(path, bytes);
    // Both outputs hold a marker, since a refused file must leave the caller's payload and name as
    // they were, even when the damage comes after a name that could be read.
    QByteArray payload("untouched");
    QString name = QStringLiteral("untouched");
    QVERIFY(!SeamDataSerializer::loadFileToQByteArray(path, &payload, name));
    QCOMPARE(payload, QByteArray("untouched"));
    QCOMPARE(name, QStringLiteral("untouched"));
    QVERIFY(!SeamDataSerializer::loadFileToQByteArray(m_dir.filePath(QStringLiteral("none.saj")), &payload, name));
}

void tst_SeamFile::failedWrite()
{
    // A folder in the way of the file: nothing is written, false comes back.
    const QString path = m_dir.filePath(QStringLiteral("taken.saj"));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("taken.saj")));
    QVERIFY(!SeamDataSerializer::saveQByteArrayToFile("{}", path));
    QVERIFY(QFileInfo(path).isDir());
    // Missing parent folders are not created on saving; the save fails instead.
    QVERIFY(!SeamDataSerializer::saveQByteArrayToFile("{}", m_dir.filePath(QStringLiteral("no/such/x.saj"))));
}

void tst_SeamFile::zonesRoundTrip()
{
    std::unique_ptr<CabinetInfo> cab(seamCabinet(QStringLiteral("COM7"), 3, 2, 9, 128, 64, 130, 100));
    // Offset 43,50 and size 43x50 are the fifth cell of a 130x100 cabinet split 3 by 2, which is
    // what "2-5" says for cabinet 2.
    auto *zone = new AdjustRectZone(cab.get(), 43, 50, 43, 50, QStringLiteral("2-5"));
    auto *line1 = new SeamAdjustDataInLine(SeamAdjustDataInLine::RightBorder, 2, 40, 1.125f);
    auto *line2 = new SeamAdjustDataInLine(SeamAdjustDataInLine::LeftTopPos, 0, 0, 0.875f);
    zone->addAdjustList({line1, line2});
    // Targets are a selection and are not stored; this one is set so that its absence after
    // reading can be checked below.
    zone->setTargetSeam(SeamAdjustDataInLine::TopBorder);
    QList<AdjustRectZone *> zones{zone, new AdjustRectZone(cab.get(), QStringLiteral("3"))};

    QByteArray payload;
    QVERIFY(SeamDataSerializer::serializeSeamAdjustObject(zones, &payload));
    // Writing never moves the source's lines.
    QCOMPARE(zone->getAllAdjustList(), (QList<SeamAdjustDataInLine *>{line1, line2}));
    QVERIFY(!line1->parent());
    QVERIFY(!zone->getCabInfo()->parent());

    const QString path = m_dir.filePath(QStringLiteral("{uid}.saj"));
    QVERIFY(SeamDataSerializer::saveQByteArrayToFile(payload, path));
    QByteArray read;
    QString name;
    QVERIFY(SeamDataSerializer::loadFileToQByteArray(path, &read, name));
    QCOMPARE(name, QStringLiteral("{uid}"));
    QList<AdjustRectZone *> back{new AdjustRectZone}; // replaced by the reader
    QVERIFY(SeamDataSerializer::unSerializeSeamAdjustObject(&read, back));
    QCOMPARE(back.size(), 2);
    const AdjustRectZone *z = back.first();
    QCOMPARE(z->getRectNum(), QStringLiteral("2-5"));
    QCOMPARE(z->getZonePosInClient(), QPoint(43, 50));
    QCOMPARE(z->getZoneSize(), QSize(43, 50));
    QVERIFY(*z->getCabInfo() == *cab);
    QCOMPARE(z->getCabInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("COM7"));
    QCOMPARE(int(z->getCabInfo()->getDeviceInfo()->getDeviceID()), 3);
    QCOMPARE(z->getAllAdjustList().size(), 2);
    QCOMPARE(z->getAllAdjustList().at(0)->getType(), SeamAdjustDataInLine::RightBorder);
    QCOMPARE(z->getAllAdjustList().at(0)->getEndIndex(), 40);
    QCOMPARE(z->getAllAdjustList().at(0)->getAdjustValue(), 1.125f);
    QCOMPARE(z->getAllAdjustList().at(1)->getType(), SeamAdjustDataInLine::LeftTopPos);
    QVERIFY(z->getTargetList().isEmpty());
    QCOMPARE(back.at(1)->getRectNum(), QStringLiteral("3"));
    // A zone built from a cabinet and a number alone covers the whole cabinet, hence the width
    // 130.
    QCOMPARE(back.at(1)->getWidth(), 130);
    SeamDataSerializer::deleteAdjustRectZoneList(back);
    SeamDataSerializer::deleteAdjustRectZoneList(zones);
}

void tst_SeamFile::keepersRoundTrip()
{
    // A negative device id shows that the sign survives storage; in the key it gives a double
    // dash.
    std::unique_ptr<CabinetInfo> cab(seamCabinet(QStringLiteral("COM7"), -56, 2, 9));
    auto *keeper = new CabinetAdjustKeeper(cab.get(), nullptr);
    auto *rect = new AdjustRectInfo(QRect(QPoint(1, 0), QPoint(62, 0)), 1.2f);
    rect->setIsUsed(true);
    rect->setSeamInfoStr(QStringLiteral("key"));
    rect->setIsReCalCul(true);
    // The rectangle was built as 1..62, which is 62 wide. With X set to 0 the reader returns X 0
    // and still width 62, so its rectangle spans 0..61.
    rect->setX(0);
    keeper->addAdjustReionList({rect, new AdjustRectInfo(QRect(QPoint(63, 1), QPoint(63, 62)), 0.8f)});
    keeper->setIsSendFinish(true);

    QByteArray payload;
    QVERIFY(SeamDataSerializer::serializeSeamAdjustDataKeeper({keeper}, &payload));
    QCOMPARE(keeper->getAdjustRectInfoList().first(), rect);
    QVERIFY(!rect->parent());
    QList<CabinetAdjustKeeper *> back;
    QVERIFY(SeamDataSerializer::unSerializeSeamAdjustDataKeeper(&payload, back));
    QCOMPARE(back.size(), 1);
    const CabinetAdjustKeeper *k = back.first();
    QCOMPARE(seamCabinetKey(*k->getCabinetInf()), QStringLiteral("COM7--56-2-9"));
    // The send state, and below it the use mark, seam key and recalculation mark, do not travel:
    // all four were set above and come back unset.
    QVERIFY(!k->getIsSendFinish());
    const QList<AdjustRectInfo *> rects = k->getAdjustRectInfoList();
    QCOMPARE(rects.size(), 2);
    QCOMPARE(rects.at(0)->getAdjustValue(), 1.2f);
    // The widened X travels; the stored rectangle follows what was stored.
    QCOMPARE(rects.at(0)->getX(), 0);
    QCOMPARE(rects.at(0)->getWidth(), 62);
    QVERIFY(!rects.at(0)->getIsUsed());
    QVERIFY(rects.at(0)->getSeamInfoStr().isNull());
    QVERIFY(!rects.at(0)->getIsReCalCul());
    QCOMPARE(rects.at(1)->getRect(), QRect(QPoint(63, 1), QPoint(63, 62)));
    SeamDataSerializer::deleteCabinetAdjustKeeperList(back);
    delete keeper;
}

void tst_SeamFile::readerMakesOnlyItsNames()
{
    // A keeper payload read as zones is the other kind of file: refused,
    // nothing made. A foreign name is skipped.
    QByteArray payload;
    std::unique_ptr<CabinetInfo> cab(seamCabinet(QStringLiteral("P"), 0, 0, 0));
    std::unique_ptr<CabinetAdjustKeeper> keeper(new CabinetAdjustKeeper(cab.get(), nullptr));
    SeamDataSerializer::serializeSeamAdjustDataKeeper({keeper.get()}, &payload);
    QList<AdjustRectZone *> zones;
    QVERIFY(!SeamDataSerializer::unSerializeSeamAdjustObject(&payload, zones));
    QVERIFY(zones.isEmpty());
    // The zone entry gives only RectNum and is still accepted: absent properties do not fail the
    // read, unlike those of a wrong type in refusedPayloads_data.
    QByteArray foreign(R"({"key":"SeamAdjustRectZone","children":[{"key":"QTimer"},{"key":"AdjustRectZone",)"
                       R"("properties":{"RectNum":"7"}}]})");
    QVERIFY(SeamDataSerializer::unSerializeSeamAdjustObject(&foreign, zones));
    QCOMPARE(zones.size(), 1);
    QCOMPARE(zones.first()->getRectNum(), QStringLiteral("7"));
    SeamDataSerializer::deleteAdjustRectZoneList(zones);
}

// A payload that is no seam data: the reader fails and leaves no records,
// rather than records with defaults in place of what the file lacks.
void tst_SeamFile::refusedPayloads_data()
{
    QTest::addColumn<QByteArray>("payload");
    // Chooses the reader: true for the zone reader, false for the keeper reader.
    QTest::addColumn<bool>("zones");
    QTest::newRow("not JSON, keepers") << QByteArray("not json") << false;
    QTest::newRow("not JSON, zones") << QByteArray("{\"key\":") << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("a list, not an object") << QByteArray("[1,2]") << false;
    QTest::newRow("text for X") << QByteArray(R"({"children":[{"key":"CabinetAdjustKeeper","children":[)"
                                              R"({"key":"AdjustRectInfo","properties":{"X":"left","AdjustValue":1.2}}]}]})")
                                << false;
    QTest::newRow("text for the adjust value")
        << QByteArray(R"({"children":[{"key":"CabinetAdjustKeeper","children":[)"
                      R"({"key":"AdjustRectInfo","properties":{"X":3,"AdjustValue":"bright"}}]}]})")
        << false;
    QTest::newRow("text for the port")
        << QByteArray(R"({"children":[{"key":"CabinetAdjustKeeper","children":[{"key":"CabinetInfo",)"
                      R"("properties":{"Port":"first"}}]}]})")
        << false;
    // The other kind of seam file.
    QTest::newRow("zones read as keepers")
        << QByteArray(R"({"key":"SeamAdjustRectZone","children":[{"key":"AdjustRectZone","properties":{"RectNum":"7"}}]})")
        << false;
    // With no children to judge by, only the root key can show that this is the wrong kind of
    // file.
    QTest::newRow("empty zone list read as keepers") << QByteArray(R"({"key":"SeamAdjustRectZone"})") << false;
    QTest::newRow("keepers read as zones")
        << QByteArray(R"({"key":"QObject","children":[{"key":"CabinetAdjustKeeper","properties":{"Port":1}}]})") << true;
    QTest::newRow("text for a zone's X")
        << QByteArray(R"({"key":"SeamAdjustRectZone","children":[{"key":"AdjustRectZone",)"
                      R"("properties":{"RectNum":"7","XInCab":"x"}}]})")
        << true;
}

void tst_SeamFile::refusedPayloads()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, zones);
    if (zones) {
        QList<AdjustRectZone *> read{new AdjustRectZone}; // replaced by the reader
        QVERIFY(!SeamDataSerializer::unSerializeSeamAdjustObject(&payload, read));
        QVERIFY(read.isEmpty());
    } else {
        // A keeper is already in the list, so an empty list afterwards shows that a failed read
        // also drops what the caller had. The container loader differs: it leaves its outputs
        // alone.
        QList<CabinetAdjustKeeper *> read{new CabinetAdjustKeeper};
        QVERIFY(!SeamDataSerializer::unSerializeSeamAdjustDataKeeper(&payload, read));
        QVERIFY(read.isEmpty());
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include that follows
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_SeamFile)
#include "tst_seamfile.moc"
