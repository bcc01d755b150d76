// The decoder reads the layouts as the cards document them, and its
// reference formulas give the cards' own worked examples: a test that
// trusts them compares the program with the documentation, not with itself.
#include "carddecoder.h"
#include "simengine.h"

#include <QtTest>

using namespace CardDecoder;

class TestCardDecoder : public QObject
{
    Q_OBJECT
private slots:
    void temperatureMixture_data();
    void temperatureMixture();
    void gammaCurveLimits();
    void receivingColour();
    void distributionAndLoad();
    void rotationRecord();
    void backupArea_data();
    void backupArea();
    void hardwareBackupTable();
    void chipGain_data();
    void chipGain();
    void gainSteps();
    void seamRecords();
    void coefficientBlock();
    void outputAddresses();
    void gamutBlock();
    void gamutMatrix_data();
    void gamutMatrix();
};

void TestCardDecoder::temperatureMixture_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("4000 K") << 4000 << true << 254 << 210 << 110;
    QTest::newRow("6500 K") << 6500 << true << 254 << 254 << 254;
    QTest::newRow("9500 K") << 9500 << true << 174 << 185 << 254;
    QTest::newRow("5000 K") << 5000 << true << 254 << 235 << 171;
    QTest::newRow("7000 K, the end of the lower formula") << 7000 << true << 233 << 236 << 254;
    QTest::newRow("below the locus") << 3999 << false << 0 << 0 << 0;
    QTest::newRow("above the locus") << 25001 << false << 0 << 0 << 0;
}

void TestCardDecoder::temperatureMixture()
{
    QFETCH(int, kelvin);
    QFETCH(bool, inRange);
    Mixture m;
    QCOMPARE(CardDecoder::temperatureMixture(kelvin, &m), inRange);
    if (inRange) {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(m, (Mixture{red, green, blue}));
    }
}

void TestCardDecoder::gammaCurveLimits()
{
    // An exponent outside 1 to 4 is 2.8; a brightness above 1 is 1.
    QCOMPARE(gammaCurve(5.0, 16), gammaCurve(2.8, 16));
    GammaOptions bright;
    bright.brightness = 1.5;
    QCOMPARE(gammaCurve(2.2, 14, bright), gammaCurve(2.2, 14));
    // 8 grey bits: every entry a multiple of 256; the ends are 0 and the top.
    const QVector<int> eight = gammaCurve(2.2, 8);
    for (int e : eight)
        QCOMPARE(e % 256, 0);
    const QVector<int> full = gammaCurve(2.2, 16);
    QCOMPARE(full.first(), 0);
    QCOMPARE(full.last(), 65535);
    // Rising, and lifted so that the dark end is no flat zero run.
    for (int i = 1; i < full.size(); ++i)
        QVERIFY2(full.at(i) >= full.at(i - 1), qPrintable(QString::number(i)));
    QVERIFY(full.at(1) > 0);
    // An exponent of 1 is the straight line.
    const QVector<int> line = gammaCurve(1.0, 16);
    QCOMPARE(line.at(51), int(1023.0 * 51 / 255 * 65535 / 1023 + 0.5));
    // The low-grey base of 12 bits: 2^6 in the first mode, 2^7 in the
    // second; the first lit entry takes it, the next is already bright.
    GammaOptions low;
    low.lowGrayMode = 1;
    const QVector<int> first = gammaCurve(1.0, 12, low);
    QCOMPARE(first.mid(0, 3), (QVector<int>{0, 64, 512}));
    low.lowGrayMode = 2;
    QCOMPARE(gammaCurve(1.0, 12, low).at(1), 128);
    QCOMPARE(gammaCurve(1.0, 12).at(1), 256); // no base: 257 cut to 12 bits
    GammaOptions limited;
    limited.limit = 40000;
    QCOMPARE(gammaCurve(2.2, 16, limited).last(), 40000);
}

void TestCardDecoder::receivingColour()
{
    QByteArray block(512, '\0');
    block[0] = char(28);
    block[1] = char(200);
    block[2] = char(254);
    block[3] = char(210);
    block[4] = char(110);
    block[5] = char(254);
    block[37] = char(14);
    block[179] = char(0x30);
    const ReceivingColour c = CardDecoder::receivingColour(block);
    QCOMPARE(c.gamma(), 2.8);
    QCOMPARE(c.global, 200);
    QCOMPARE(c.red, 254);
    QCOMPARE(c.green, 210);
    QCOMPARE(c.blue, 110);
    QCOMPARE(c.virtualRed, 254);
    QCOMPARE(c.grayBits, 14);
    QCOMPARE(c.lowGrayMode, 2); // modes 2 and 3 are both 2
    QCOMPARE(gammaEntries(QByteArray::fromHex("3412ffff")), (QVector<int>{0x1234, 0xffff}));
}

void TestCardDecoder::distributionAndLoad()
{
    // Port 2's run from position 64: two cabinets at (0, 0) and (256, 128).
    SimEngine engine;
    engine.setMemory(SendingCard, 0, 2, 0, 0x03002100, QByteArray::fromHex("0000000000018000"));
    engine.setMemory(SendingCard, 0, 2, 0, 0x03202100, QByteArray::fromHex("8000800000014000"));
    engine.setMemory(SendingCard, 0, 0, 0, CardCounts + 64, QByteArray::fromHex("4200"));
    engine.setMemory(SendingCard, 0, 0, 0, 0x02000050 + 18, QByteArray::fromHex("01000140000800c000"));
    const SenderLayout layout = senderLayout(&engine, 0, 3);
    const OutputLayout &port = layout.outputs.at(2);
    QCOMPARE(port.count, 66);
    QCOMPARE(port.flag, 1);
    QCOMPARE(port.zoneSize, QSize(256, 64));
    QCOMPARE(port.zoneOffset, QPoint(8, 192));
    QCOMPARE(port.cards.at(64).inZone, QPoint(0, 0));
    QCOMPARE(port.cards.at(65).inZone, QPoint(256, 128));
    QCOMPARE(port.cards.at(65).load, QSize(256, 64));
    QCOMPARE(port.screenPosition(65), QPoint(264, 320));
    QCOMPARE(layout.outputs.at(0).count, 0);
}

// The cards' worked record: port 3 from chain place 8, a cabinet turned by
// 90 degrees about (1.5, 2.25) at (0, 128), 128 x 64 pixels.
void TestCardDecoder::rotationRecord()
{
    SimEngine engine;
    const QByteArray record = QByteArray::fromHex("2823" "983a0000" "e4570000" "00000000" "00881300" "8000" "4000")
        + QByteArray(10, '\0');
    engine.setMemory(SendingCard, 0, 3, 0, 0x02707100, record);
    const RotationRecord r = CardDecoder::rotationRecord(&engine, 0, 3, 8);
    QCOMPARE(r.angleWord, 9000);
    QCOMPARE(r.centreX, 15000);
    QCOMPARE(r.centreY, 22500);
    QCOMPARE(r.positionX, 0);
    QCOMPARE(r.positionY, 1280000);
    QCOMPARE(r.width, 128);
    QCOMPARE(r.height, 64);
    QVERIFY(r.zeroTail);
    const CabinetRotation turned = cabinetRotation(&engine, 0, 3, 8);
    QCOMPARE(turned.centre, QPointF(1.5, 2.25));
    QCOMPARE(turned.position, QPointF(0, 128));
    // The largest angle the program keeps, 359.99 degrees, is above a signed word.
    engine.setMemory(SendingCard, 0, 3, 0, 0x02707100, QByteArray::fromHex("9f8c"));
    QCOMPARE(CardDecoder::rotationRecord(&engine, 0, 3, 8).angleWord, 35999);
    QCOMPARE(cabinetRotation(&engine, 0, 3, 8).angle, 359.99);
    // A byte after the size that is not zero is seen.
    engine.setMemory(SendingCard, 0, 3, 0, 0x02707100 + 31, QByteArray(1, '\x01'));
    QVERIFY(!CardDecoder::rotationRecord(&engine, 0, 3, 8).zeroTail);
}

void TestCardDecoder::backupArea_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("relations");
    // Card 0 output 1 backed by card 1 output 0: the body sums to 2.
    const QByteArray body = QByteArray::fromHex("00000000010000000100000000000000");
    QByteArray good = "REDU" + QByteArray::fromHex("0000") + QByteArray::fromHex("1200") + QByteArray::fromHex("1000") + body;
    QTest::newRow("one relation") << good << true << 1;
    QByteArray empty = "REDU" + QByteArray::fromHex("0000") + QByteArray::fromHex("0000") + QByteArray::fromHex("0000");
    QTest::newRow("no relation") << empty << true << 0;
    QByteArray badCheck = good;
    badCheck[6] = char(0x13);
    QTest::newRow("wrong check") << badCheck << false << 0;
    QByteArray badMagic = good;
    badMagic[0] = 'X';
    QTest::newRow("wrong magic") << badMagic << false << 0;
    QTest::newRow("never written") << QByteArray(26, '\0') << false << 0;
}

void TestCardDecoder::backupArea()
{
    QFETCH(QByteArray, area);
    QFETCH(bool, ok);
    QFETCH(int, relations);
    QList<BackupRelation> found;
    QString error;
    QCOMPARE(CardDecoder::backupArea(area, &found, &error), ok);
    QCOMPARE(found.size(), relations);
    QCOMPARE(error.isEmpty(), ok);
    if (relations == 1)
        QCOMPARE(found.first(), (BackupRelation{0, 1, 1, 0}));
}

void TestCardDecoder::hardwareBackupTable()
{
    // One card, its output 0 backed by its output 1.
    int cards = 0;
    QList<BackupRelation> found;
    QString error;
    QVERIFY2(CardDecoder::hardwareBackupTable(QByteArray::fromHex("9a010006000100000001"), &cards, &found, &error),
             qPrintable(error));
    QCOMPARE(cards, 1);
    QCOMPARE(found, (QList<BackupRelation>{{0, 0, 0, 1}}));
    // Two cards without relations of their own.
    QVERIFY(CardDecoder::hardwareBackupTable(QByteArray::fromHex("9a0200090000090000"), &cards, &found, &error));
    QCOMPARE(cards, 2);
    QVERIFY(found.isEmpty());
    QVERIFY(!CardDecoder::hardwareBackupTable(QByteArray::fromHex("9a02000a0000090000"), &cards, &found, &error));
    QVERIFY(!CardDecoder::hardwareBackupTable(QByteArray(), &cards, &found, &error));
}

void TestCardDecoder::chipGain_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QVector<int>>("steps"); // red, green, blue, second red
    QTest::addColumn<bool>("fixedBits");
    // Codes 174, 0, 255, 3 on the MBI5036: steps 43, 0, 63, 0.
    QTest::newRow("value in the low six bits")
        << QByteArray::fromHex("033fc02b0000003f000000") << true << QVector<int>{43, 0, 63, 0} << true;
    // Codes 0x20, 0xFC, 0x83, 0 on the MBI5030: the low two bits are lost.
    QTest::newRow("value in bits 4 to 9")
        << QByteArray::fromHex("02f0038000f00300020000") << true << QVector<int>{8, 63, 32, 0} << true;
    QTest::newRow("fixed high bits of the MBI5042B")
        << QByteArray::fromHex("1af003008400840084008400") << true << QVector<int>{0, 0, 0, 0} << true;
    QTest::newRow("MBI5042B words without their fixed bits")
        << QByteArray::fromHex("1af003000000840084008400") << true << QVector<int>{0, 0, 0, 0} << false;
    QTest::newRow("value in bits 1 to 6 of the MBI5040")
        << QByteArray::fromHex("047e037ec402c400c400c4") << true << QVector<int>{63, 1, 0, 0} << true;
    QTest::newRow("a chip of no known layout") << QByteArray::fromHex("ff0000000000000000000000") << false
                                               << QVector<int>{0, 0, 0, 0} << false;
}

void TestCardDecoder::chipGain()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, known);
    QFETCH(QVector<int>, steps);
    QFETCH(bool, fixedBits);
    const ChipGain g = CardDecoder::chipGain(image);
    QCOMPARE(g.known, known);
    QCOMPARE((QVector<int>{g.red, g.green, g.blue, g.secondRed}), steps);
    QCOMPARE(g.fixedBitsSet, fixedBits);
}

void TestCardDecoder::gainSteps()
{
    QCOMPARE(gainCode(0), 2);
    QCOMPARE(gainCode(43), 174);
    QCOMPARE(gainCode(63), 254);
    QCOMPARE(float(gainFactor(3, 0)), 0.125f);
    QCOMPARE(float(gainFactor(3, 31)), 0.48828125f);
    QCOMPARE(float(gainFactor(3, 32)), 0.50769234f);
    QCOMPARE(float(gainFactor(3, 42)), 0.96923077f);
    QCOMPARE(float(gainFactor(3, 43)), 1.0153847f);
    QCOMPARE(float(gainFactor(3, 63)), 1.9384615f);
    QCOMPARE(float(gainFactor(4, 32)), 1.0f);
    QCOMPARE(float(gainFactor(4, 63)), 1.96875f);
}

void TestCardDecoder::seamRecords()
{
    QCOMPARE(seamWord(1.0f), 0x0800);
    QCOMPARE(seamWord(0.5f), 0x0400);
    QCOMPARE(seamWord(1.2f), 2457); // 2457.6, truncated
    QCOMPARE(seamWord(1.0f / 1.2f), 1706);
    // An erase of a selected seam: a strip of 62 pixels at (1, 0), 1.0.
    QByteArray erase(45, '\0');
    erase[0] = 1;
    erase[1] = 1;
    erase[5] = 62;
    erase[7] = 1;
    for (int at : {9, 19, 29})
        erase[at + 1] = 0x08;
    erase[41] = 0x05;
    erase[43] = 0x58;
    AreaRecord r = areaRecord(erase);
    QVERIFY(r.valid);
    QCOMPARE(r.area, QRect(1, 0, 62, 1));
    QCOMPARE((QVector<int>{r.words[0], r.words[1], r.words[2]}), (QVector<int>{2048, 2048, 2048}));
    QCOMPARE(r.tag, 5);
    QCOMPARE(r.mode, 5);
    QCOMPARE(r.adjustWord, 0x800);
    QVERIFY(r.zeroesElsewhere);
    erase[12] = 1;
    QVERIFY(!areaRecord(erase).zeroesElsewhere);
    QVERIFY(!areaRecord(QByteArray(44, '\0')).valid);
    // The simulator files the areas a card took by their text.
    SimEngine engine;
    QCOMPARE(seamAreaKey(QRect(1, 0, 62, 1)), QStringLiteral("1,0 62x1"));
    QVERIFY(seamAreas(&engine, 0, 0, 0).isEmpty());
}

void TestCardDecoder::coefficientBlock()
{
    // Words 0, 1, 2 are the first column (redR, greenR, blueR).
    QByteArray block(32, '\0');
    const int words[] = {0, 4, 8, 1, 5, 9, 2, 6, 10};
    for (int i = 0; i < 9; ++i) {
        block[2 * words[i]] = char((100 + i) & 0xFF);
        block[2 * words[i] + 1] = char(i == 8 ? 7 : 0);
    }
    QCOMPARE(CardDecoder::coefficientBlock(block), (QVector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108 + 7 * 256}));
    block[2 * 3] = 1; // a word the layout leaves at 0
    QVERIFY(CardDecoder::coefficientBlock(block).isEmpty());
    QVERIFY(CardDecoder::coefficientBlock(QByteArray(31, '\0')).isEmpty());

    // The command that sets {1 ... 8, 2047} for 128 x 32 pixels from column
    // 0x1234, row 2: the hardware rows are the set's columns.
    const QByteArray set = CardDecoder::coefficientBlockBytes({1, 2, 3, 4, 5, 6, 7, 8, 2047});
    QCOMPARE(set.toHex(), QByteArray("0100040007000000" "0200050008000000" "03000600ff070000" "0000000000000000"));
    QCOMPARE(CardDecoder::coefficientBlock(set), (QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 2047}));
    const QByteArray command = CardDecoder::areaCommandBytes(1, QRect(0x1234, 2, 128, 32), set);
    QCOMPARE(command.left(9).toHex(), QByteArray("013412020080002000"));
    QCOMPARE(command.mid(9), set);
    // Asking for the average: the block is zero.
    const AreaRecord ask = CardDecoder::areaRecord(CardDecoder::areaCommandBytes(0, QRect(1, 2, 3, 4)));
    QVERIFY(ask.valid && ask.zeroesElsewhere);
    QCOMPARE(ask.operation, 0);
    QCOMPARE(ask.area, QRect(1, 2, 3, 4));
    QCOMPARE(ask.words[0], 0);
    QVERIFY(CardDecoder::coefficientBlockBytes({1, 2}).isEmpty());
}

// Where an output's part of the layout lies: the zone records of ports
// 0-3, 4-7 and 8 and up, the count records before and past port 8, and
// the output's backup flag.
void TestCardDecoder::outputAddresses()
{
    QCOMPARE(portRecordAddress(0), 0x02000050u);
    QCOMPARE(portRecordAddress(3), 0x0200006Bu);
    QCOMPARE(portRecordAddress(4), 0x020000B0u);
    QCOMPARE(portRecordAddress(8), 0x02000130u);
    QCOMPARE(portRecordAddress(15), 0x0200016Fu);
    QCOMPARE(cardCountAddress(7), 0x031000E0u);
    QCOMPARE(cardCountAddress(8), 0x03100200u);
    QCOMPARE(distributionAddress(3), 0x03003000u);
    QCOMPARE(loadAddress(2), 0x03202000u);
    QCOMPARE(rotationRecordAddress(3, 8), 0x02707100u);
    QCOMPARE(backupFlagOffset(0), 24);
    QCOMPARE(backupFlagOffset(7), 155);
    QCOMPARE(backupFlagOffset(9), 257);
}

void TestCardDecoder::gamutBlock()
{
    QByteArray block(256, char(0xFF));
    block.replace(0, 5, QByteArray::fromHex("4763096d01"));
    block[16] = char(0x10);
    block[17] = char(0x27); // original red x: 10000
    block[64] = 0;
    block[65] = 1; // matrix entry 0: 256, 1.0
    const GamutBlockInfo g = CardDecoder::gamutBlock(block);
    QVERIFY(g.valid);
    QCOMPARE(g.targetKind, 1);
    QCOMPARE(g.original.first(), 10000);
    QCOMPARE(g.matrix.first(), 256);
    QCOMPARE(g.matrix.size(), 16);
    block[3] = 0;
    QVERIFY(!CardDecoder::gamutBlock(block).valid);
}

void TestCardDecoder::gamutMatrix_data()
{
    QTest::addColumn<QVector<double>>("target"); // R x y lum, G ..., B ...
    QTest::addColumn<QVector<int>>("matrix");
    QTest::newRow("to PAL") << QVector<double>{0.64, 0.33, 409.93, 0.3, 0.6, 1378.73, 0.15, 0.06, 139.17}
                            << QVector<int>{108, 51, 7, 0, 3, 169, 3, 0, 1, 7, 75, 0, 0, 0, 0, 0};
    QTest::newRow("to NTSC") << QVector<double>{0.67, 0.33, 778.03, 0.21, 0.71, 1626.76, 0.14, 0.08, 281.22}
                             << QVector<int>{219, 10, 4, 0, 0, 225, 19, 0, 0, 5, 112, 0, 0, 0, 0, 0};
}

void TestCardDecoder::gamutMatrix()
{
    QFETCH(QVector<double>, target);
    QFETCH(QVector<int>, matrix);
    const Primary original[3] = {{0.675, 0.33, 900}, {0.19, 0.78, 1800}, {0.13, 0.04, 300}};
    Primary wanted[3];
    for (int i = 0; i < 3; ++i)
        wanted[i] = {target.at(3 * i), target.at(3 * i + 1), target.at(3 * i + 2)};
    QCOMPARE(CardDecoder::gamutMatrix(original, wanted), matrix);
    // A target equal to the original is the identity, 256 on the diagonal
    // (or 255 where the product falls a last bit short).
    const QVector<int> same = CardDecoder::gamutMatrix(original, original);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(same.at(5 * i) == 256 || same.at(5 * i) == 255);
        for (int j = 0; j < 3; ++j) {
            if (i != j)
                QVERIFY(same.at(4 * i + j) == 0 || same.at(4 * i + j) == 0xFFFF);
        }
    }
    // A singular original has no correction.
    const Primary flat[3] = {{0.3, 0.3, 1}, {0.3, 0.3, 1}, {0.2, 0.1, 1}};
    QVERIFY(CardDecoder::gamutMatrix(flat, wanted).isEmpty());
}

QTEST_GUILESS_MAIN(TestCardDecoder)
#include "tst_carddecoder.moc"
