/*
 * Compares the static name, glyph and bit-packing helpers with fixed bytes, then runs the rename
 * itself against a recording link. The early tests settle the layout of the name area, the text
 * record and the glyph data. renameSequence builds on them: it starts changeDeviceName on a
 * FakeLinkProxy, waits for the end signal and compares the recorded requests in order. Table rows
 * come from the matching _data slots.
 */
#include "characterfontencoding.h"
#include "tovelrig.h"

#include "hardwareinteractbase.h"

#include "testwait.h"

#include <QImage>
#include <QtTest>

using namespace Tovel;
using namespace TovelTest;

// Device rename: the name area, the front-panel image with its glyph
// packing (on synthetic bitmaps), the name read-back and the write sequence.
class TestRename : public QObject
{
    Q_OBJECT
private slots:
    void nameArea();
    void nameReadBack_data();
    void nameReadBack();
    void textRecord();
    void scanOrders_data();
    void scanOrders();
    void bitOrders_data();
    void bitOrders();
    void renameSequence_data();
    void renameSequence();

private:
    static CharLibDiscription format(int sequence, int highLow, int byteType);
};

// The cell is always 16 x 16 with threshold 10, so rows differ in packing alone. All three
// arguments are ints, so a swapped pair would still compile.
CharLibDiscription TestRename::format(int sequence, int highLow, int byteType)
{
    CharLibDiscription f;
    f.threshold = 10;
    f.highLowBitsType = highLow;
    f.charByteSequenceType = sequence;
    f.byteDataType = byteType;
    f.charWidth = 16;
    f.charHeight = 16;
    return f;
}

void TestRename::nameArea()
{
    // The name is stored as UTF-16, low byte first: A is 0x0041 and becomes 41 00. Zeros pad the 4
    // bytes used up to the fixed 4096.
    const QByteArray area = SendCardforTovelAccessor::deviceNameArea(QStringLiteral("AB"));
    QCOMPARE(area.size(), 4096);
    QCOMPARE(area.left(4).toHex(), QByteArray("41004200"));
    QCOMPARE(area.mid(4), QByteArray(4092, '\0'));
    QCOMPARE(SendCardforTovelAccessor::deviceNameArea(QString(QChar(0x4E2D))).left(2).toHex(), QByteArray("2d4e"));
}

void TestRename::nameReadBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    // All FF and all zero both hold no name, and both decode to the same default text instead of
    // an empty string.
    QTest::newRow("erased") << QByteArray(64, char(0xFF)) << QStringLiteral("Brellin");
    QTest::newRow("empty") << QByteArray(64, '\0') << QStringLiteral("Brellin");
    QByteArray ab(64, '\0');
    // The units are 0x0041, 0x0000, 0x0042, then zeros. A zero inside the name is passed over and
    // does not end it.
    ab.replace(0, 6, QByteArray::fromHex("410000004200"));
    QTest::newRow("zero units skipped") << ab << QStringLiteral("AB");
    // Forty letters take 80 bytes; the cut to 64 leaves 32 units with no zero behind them, so the
    // decoder cannot rely on a terminator.
    QByteArray longName = SendCardforTovelAccessor::deviceNameArea(QString(40, QLatin1Char('x'))).left(64);
    QTest::newRow("first 32 units only") << longName << QString(32, QLatin1Char('x'));
}

void TestRename::nameReadBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QCOMPARE(SendCardforTovelAccessor::decodeDeviceName(bytes), name);
}

// The text record starts with the count of the bytes after it. An ASCII character takes one byte;
// 0x4E2D takes CC plus a three-byte offset, low byte first, into the glyph data.
void TestRename::textRecord()
{
    CharacterDiscription f;
    f.charWidth = 16;
    f.charHeight = 16;
    f.byteDataType = 0;
    f.highLowBitsType = 0;
    f.charByteSequenceType = 4;
    auto coding = CharacterFontEncoding::getLCDCoding(QStringLiteral("AB"), f, 0);
    QCOMPARE(coding.first.toHex(), QByteArray("024142"));
    QVERIFY(coding.second.isEmpty());
    const QString zhong(QChar(0x4E2D));
    coding = CharacterFontEncoding::getLCDCoding(zhong, f, 0);
    QCOMPARE(coding.first.toHex(), QByteArray("04cc000000"));
    QCOMPARE(coding.second.size(), 32);
    coding = CharacterFontEncoding::getLCDCoding(zhong + zhong + QStringLiteral("A"), f, 0);
    // Count 9 is 4 + 4 + 1. The second offset is 0x20 = 32, the size of one 16 x 16 glyph at a bit
    // per pixel; a repeated character is stored again, hence 64 glyph bytes.
    QCOMPARE(coding.first.toHex(), QByteArray("09cc000000cc20000041"));
    QCOMPARE(coding.second.size(), 64);

    QByteArray image;
    // The image has a fixed size, with the text record at 0 and the glyph data at 8192.
    QVERIFY(SendCardforTovelAccessor::deviceNameImage(zhong, &f, &image));
    QCOMPARE(image.size(), 12288);
    QCOMPARE(image.left(5).toHex(), QByteArray("04cc000000"));
    QCOMPARE(image.mid(8192, 32), coding.second.left(32));
    // Glyph data beyond 4096 bytes (128 glyphs of 32) or a text record of
    // more than 255 bytes do not fit.
    QVERIFY(!SendCardforTovelAccessor::deviceNameImage(QString(129, QChar(0x4E2D)), &f, &image));
    QVERIFY(!SendCardforTovelAccessor::deviceNameImage(QString(256, QLatin1Char('a')), &f, &image));
    QVERIFY(SendCardforTovelAccessor::deviceNameImage(QString(255, QLatin1Char('a')), &f, &image));
}

// Pixels are listed in groups of eight, so the cell has 32 groups, and the columns tell where
// groups 1, 2 and 17 start. Orders 0 to 3 finish the 16 rows of one 8-pixel column first, so group
// 17 opens the other column. Orders 4 to 7 put two groups in a row, so group 17 lies eight rows
// on.
void TestRename::scanOrders_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QPoint>("seventeenth");
    QTest::newRow("0 columns, left to right, top to bottom") << 0 << QPoint(0, 0) << QPoint(0, 1) << QPoint(8, 0);
    QTest::newRow("1 columns, right to left") << 1 << QPoint(8, 0) << QPoint(8, 1) << QPoint(0, 0);
    QTest::newRow("2 columns, bottom to top") << 2 << QPoint(0, 15) << QPoint(0, 14) << QPoint(8, 15);
    QTest::newRow("3 columns, right to left, bottom to top") << 3 << QPoint(8, 15) << QPoint(8, 14) << QPoint(0, 15);
    QTest::newRow("4 rows, left to right, top to bottom") << 4 << QPoint(0, 0) << QPoint(8, 0) << QPoint(0, 8);
    QTest::newRow("5 rows, bottom to top") << 5 << QPoint(0, 15) << QPoint(8, 15) << QPoint(0, 7);
    QTest::newRow("6 rows, right to left") << 6 << QPoint(8, 0) << QPoint(0, 0) << QPoint(8, 8);
    QTest::newRow("7 rows, right to left, bottom to top") << 7 << QPoint(8, 15) << QPoint(0, 15) << QPoint(8, 7);
    QTest::newRow("outside 0 to 7 as 3") << 9 << QPoint(8, 15) << QPoint(8, 14) << QPoint(0, 15);
}

void TestRename::scanOrders()
{
    QFETCH(int, sequence);
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(QPoint, seventeenth);
    const QList<QPoint> order = CharacterFontEncoding::scanOrder(16, 16, format(sequence, 0, 0));
    QCOMPARE(order.size(), 256);
    QCOMPARE(order.at(0), first);
    QCOMPARE(order.at(8), second);
    QCOMPARE(order.at(8 * 16), seventeenth);
    // A row group runs left to right.
    QCOMPARE(order.at(1), first + QPoint(1, 0));
    // Column groups (high-low type 2 and up) run top to bottom.
    const QList<QPoint> columns = CharacterFontEncoding::scanOrder(16, 16, format(4, 2, 0));
    QCOMPARE(columns.at(1), QPoint(0, 1));
    QCOMPARE(columns.at(8), QPoint(1, 0));
}

// The black pixel at (1, 0) is second in its row group: 0x40 from the highest bit, 0x02 from the
// lowest. In column groups it is the top pixel of the second group, so byte 1 holds 0x80 or 0x01.
void TestRename::bitOrders_data()
{
    QTest::addColumn<int>("highLow");
    QTest::addColumn<int>("byteType");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::newRow("first pixel in the highest bit") << 0 << 0 << 0 << 0x40;
    QTest::newRow("first pixel in the lowest bit") << 1 << 0 << 0 << 0x02;
    QTest::newRow("columns, lowest bit first") << 3 << 0 << 1 << 0x01;
    QTest::newRow("columns, highest bit first") << 2 << 0 << 1 << 0x80;
    QTest::newRow("one pixel per byte") << 0 << 1 << 1 << 1;
}

void TestRename::bitOrders()
{
    QFETCH(int, highLow);
    QFETCH(int, byteType);
    QFETCH(int, index);
    QFETCH(int, value);
    // White glyph with one black pixel at (1, 0): black is at the threshold.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(1, 0, qRgb(0, 0, 0));
    const QBitmap glyph = QBitmap::fromImage(image);
    QByteArray out;
    CharacterFontEncoding::GetEncodeFromBitmap(glyph, format(4, highLow, byteType), out);
    QCOMPARE(out.size(), byteType == 1 ? 256 : 32);
    QCOMPARE(int(quint8(out.at(index))), value);
    // Other non-zero bytes are counted too, so white pixels packed as set bits fail the row.
    int others = 0;
    for (int i = 0; i < out.size(); ++i)
        others += (i != index && out.at(i)) ? 1 : 0;
    QCOMPARE(others, 0);
}

void TestRename::renameSequence_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<QList<quint32>>("order");
    QTest::addColumn<bool>("ok");
    QTest::newRow("without a front panel") << QStringLiteral("AB") << false
                                           << QList<quint32>{0x0F800000, 0x0F800001, 0x0F800100} << true;
    QTest::newRow("with a front panel")
        << QString(QChar(0x4E2D)) << true
        << QList<quint32>{0x0F800000, 0x0F800001, 0x0F800100, 0x0F801000, 0x0FF00001} << true;
    // At four record bytes per character this name needs 800, far over 255. The empty list means
    // the refusal comes before the first write.
    QTest::newRow("too long for the panel") << QString(200, QChar(0x4E2D)) << true << QList<quint32>{} << false;
}

void TestRename::renameSequence()
{
    QFETCH(QString, name);
    QFETCH(bool, panel);
    QFETCH(QList<quint32>, order);
    QFETCH(bool, ok);
    // The scale is set by a static call and outlasts the row, so both ways out put 1.0 back.
    HardwareInteractBase::setTimeScale(TestTime::programScale(0.01));
    FakeLinkProxy proxy;
    proxy.start();
    setTable(proxy, "P", 4359, 1);
    proxy.memory().addCard(SimulatedCardMemory::sender("P", 0));
    QObject owner;
    DeviceCapability *c = makeCapability(&owner, 4359, 4.0, 4, true);
    // A null description selects the sequence without the panel image.
    c->m_characterDiscription = nullptr;
    if (panel) {
        c->m_characterDiscription = new CharacterDiscription(c);
        c->m_characterDiscription->charWidth = 16;
        c->m_characterDiscription->charHeight = 16;
    }
    DeviceSendCardParas set(DeviceBaseInfo(4359, "P", 0, true, 4), false);
    set.m_pCapability = c;
    set.m_pPropertyParas->setDeviceName(name);
    // Declared after the proxy and the set it works with, so it is destroyed before them.
    SendCardforTovelAccessor driver(&proxy);
    QList<bool> ends;
    QList<ST_OperationRes> results;
    connect(&driver, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
            [&ends](enum_TagApply, bool success) { ends.append(success); });
    connect(&driver, &SendCardforTovelAccessor::signal_NotifyCompletedApply, this,
            [&results](const ST_OperationRes &r) { results.append(r); });
    Tovel::DeviceBase address;
    address.comName = "P";
    driver.initSendSenderDevice(address);
    driver.initSendApplyType(TagApply_Rename);
    driver.changeDeviceName(set.m_pPropertyParas);
    WAIT_COMPARE(ends.size(), 1);
    QCOMPARE(ends.first(), ok);
    const QList<FakeRequest> sent = proxy.requests();
    QCOMPARE(addresses(sent), order);
    if (!ok) {
        QCOMPARE(results.last().m_strMessage, QStringLiteral("设备名称过长"));
        HardwareInteractBase::setTimeScale(1.0);
        return;
    }
    QCOMPARE(sent.at(0).data.toHex(), QByteArray("9a"));
    QCOMPARE(sent.at(1).data.toHex(), QByteArray("01"));
    QCOMPARE(sent.at(2).data, SendCardforTovelAccessor::deviceNameArea(name));
    if (panel) {
        QCOMPARE(sent.at(3).data.size(), 12288);
        QCOMPARE(sent.at(3).data.left(5).toHex(), QByteArray("04cc000000"));
        QCOMPARE(sent.at(4).data.toHex(), QByteArray("01"));
    }
    QVERIFY(results.isEmpty());
    HardwareInteractBase::setTimeScale(1.0);
}

// QBitmap needs a GUI application, which the guiless variant of this macro would not create.
QTEST_MAIN(TestRename)
#include "tst_rename.moc"
