#include "socketpackagedata.h"

#include <QtTest>

// The monitoring link frame: exact bytes written, odd frames read or
// refused, and messages cut from a receive buffer.
class TestMonitorFrame : public QObject
{
    Q_OBJECT
private slots:
    void packedRequestBytes();
    void commandArgumentWins();
    void prefixedMessage_data();
    void prefixedMessage();
    void roundTripKeepsEveryField();
    void payloadWithZeroByte();
    void oddFrames_data();
    void oddFrames();
    void refusedFrameKeepsDefaults();
    void bufferCutsMessages();
    void bufferWaitsForWholeMessage();
    void bufferRefusesOversizeLength();
    void bufferTakesManySmallFrames();
};

void TestMonitorFrame::packedRequestBytes()
{
    SocketPackageData frame;
    frame.setOffsetCode(CmdRealTimeRefresh);
    const QByteArray bytes = frame.packSendRequest(CmdRealTimeRefresh);
    QCOMPARE(bytes.toHex(' '), QByteArray("00 00 02 00 00 00 00 02 00 00 00 00 00 25 21 21 25"));
    QCOMPARE(SocketPackageData::withLengthPrefix(bytes).left(4).toHex(' '), QByteArray("11 00 00 00"));
    QCOMPARE(SocketPackageData::withLengthPrefix(bytes).size(), 21);
}

void TestMonitorFrame::commandArgumentWins()
{
    SocketPackageData frame;
    frame.setOffsetCode(5);
    QCOMPARE(quint8(frame.packSendRequest(7).at(7)), quint8(7));
}

void TestMonitorFrame::prefixedMessage_data()
{
    QTest::addColumn<int>("ack");
    QTest::addColumn<int>("serial");
    QTest::addColumn<QByteArray>("extension");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("expected");
    // length(4 LE) | type ack serial(4 LE) base command extLen ext | dataLen(4 LE) payload "%!!%"
    QTest::newRow("defaults") << 0 << 2 << QByteArray() << QByteArray()
                              << QByteArray::fromHex("11000000" "0000" "02000000" "00" "0a" "00" "00000000" "25212125");
    QTest::newRow("extension and payload")
        << 9 << 0x01020304 << QByteArray("ab") << QByteArray("xyz")
        << QByteArray::fromHex("16000000" "0009" "04030201" "00" "0a" "02" "6162" "03000000" "78797a" "25212125");
}

void TestMonitorFrame::prefixedMessage()
{
    QFETCH(int, ack);
    QFETCH(int, serial);
    QFETCH(QByteArray, extension);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, expected);
    SocketPackageData frame;
    frame.setPackageAck(ack);
    frame.setSeriaNum(serial);
    frame.setOffsetCode(CmdRealTimeRefresh);
    frame.setExpLen(extension.size());
    frame.setExpData(extension);
    frame.setDataLen(payload.size());
    frame.setPackageData(payload);
    QCOMPARE(frame.packWithLengthPrefix(CmdDeviceStatus).toHex(' '), expected.toHex(' '));
}

void TestMonitorFrame::roundTripKeepsEveryField()
{
    SocketPackageData sent;
    const QByteArray payload("{\"key\":\"QObject\"}");
    sent.setOffsetCode(CmdSendCardData);
    sent.setSeriaNum(-7);
    sent.setBaseCode(3);
    sent.setPackageAck(9);
    sent.setExpLen(3);
    sent.setExpData("abc");
    sent.setDataLen(payload.size());
    sent.setPackageData(payload);

    SocketPackageData read;
    QVERIFY(read.unPackageReply(sent.packSendRequest(CmdSendCardData)));
    QCOMPARE(read.offsetCode(), quint8(CmdSendCardData));
    QCOMPARE(read.seriaNum(), -7);
    QCOMPARE(read.baseCode(), quint8(3));
    QCOMPARE(read.packageAck(), quint8(9));
    QCOMPARE(read.expLen(), quint8(3));
    QCOMPARE(read.expData(), QByteArray("abc"));
    QCOMPARE(read.dataLen(), payload.size());
    QCOMPARE(read.packageData(), payload);
    QCOMPARE(read.endTag(), QStringLiteral("%!!%"));

    SocketPackageData copy(read);
    QCOMPARE(copy.packageData(), payload);
    copy = qAsConst(copy); // to itself
    QCOMPARE(copy.expData(), QByteArray("abc"));
}

void TestMonitorFrame::payloadWithZeroByte()
{
    SocketPackageData sent;
    const QByteArray payload("ab\0cd", 5);
    sent.setDataLen(payload.size());
    sent.setPackageData(payload);
    QByteArray bytes = sent.packSendRequest(CmdMonitorData);
    bytes.insert(bytes.size() - 2, '\0'); // a zero inside the end tag ends it

    SocketPackageData read;
    QVERIFY(read.unPackageReply(bytes));
    QCOMPARE(read.packageData(), payload);
    QCOMPARE(read.endTag(), QStringLiteral("%!"));
}

static QByteArray frameBytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

void TestMonitorFrame::oddFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("payload");

    QTest::newRow("type 1") << frameBytes("0100020000000002000000000025212125") << false << 0 << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << 0 << QByteArray();
    QTest::newRow("8 bytes") << frameBytes("0000020000000003") << false << 0 << QByteArray();
    QTest::newRow("no payload length") << frameBytes("000002000000000300") << false << 0 << QByteArray();
    QTest::newRow("payload length beyond the frame")
        << frameBytes("00000200000000020000e80300004142434425212125") << false << 0 << QByteArray();
    QTest::newRow("negative payload length") << frameBytes("000002000000000200ffffffff25212125") << false << 0 << QByteArray();
    QTest::newRow("extension beyond the frame") << frameBytes("00000200000000020341") << false << 0 << QByteArray();
    QTest::newRow("extension of 3") << frameBytes("000002000000000403414243020000007b7d25212125") << true << 4 << QByteArray("{}");
    // 200 read as a signed byte is negative: no extension, the length at offset 9.
    QTest::newRow("extension length 200") << frameBytes("00000200000000040002000000787925212125") << true << 4
                                          << QByteArray("xy");
    QTest::newRow("no end tag") << frameBytes("00000200000000060000000000") << true << 6 << QByteArray();
    QTest::newRow("huge payload length") << frameBytes("000002000000000200ffffff7f25212125") << false << 0 << QByteArray();
}

void TestMonitorFrame::oddFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, accepted);
    QFETCH(int, command);
    QFETCH(QByteArray, payload);

    SocketPackageData read;
    QCOMPARE(read.unPackageReply(frame), accepted);
    QCOMPARE(int(read.offsetCode()), command);
    QCOMPARE(read.packageData(), payload);
}

void TestMonitorFrame::refusedFrameKeepsDefaults()
{
    SocketPackageData read;
    QVERIFY(!read.unPackageReply(frameBytes("00ff0500000001090000e8030000")));
    QCOMPARE(read.packageAck(), quint8(0));
    QCOMPARE(read.seriaNum(), 2);
    QCOMPARE(read.offsetCode(), quint8(0));
    QCOMPARE(read.dataLen(), 0);
    QCOMPARE(read.endTag(), QStringLiteral("%!!%"));
}

void TestMonitorFrame::bufferCutsMessages()
{
    SocketPackageData first;
    const QByteArray a = first.packSendRequest(CmdRealTimeRefresh);
    const QByteArray b = first.packSendRequest(CmdDeviceStatus);

    MonitorFrameBuffer buffer;
    QVERIFY(buffer.append(SocketPackageData::withLengthPrefix(a) + SocketPackageData::withLengthPrefix(b)));
    QByteArray frame;
    QVERIFY(buffer.takeFrame(&frame));
    QCOMPARE(frame, a);
    QVERIFY(buffer.takeFrame(&frame));
    QCOMPARE(frame, b);
    QVERIFY(!buffer.takeFrame(&frame));
    QCOMPARE(buffer.bufferedSize(), 0);

    const QByteArray message = SocketPackageData::withLengthPrefix(a);
    for (char byte : message)
        QVERIFY(buffer.append(QByteArray(1, byte)));
    QCOMPARE(buffer.takeAllFrames(), QList<QByteArray>{a});
}

void TestMonitorFrame::bufferWaitsForWholeMessage()
{
    MonitorFrameBuffer buffer;
    QVERIFY(buffer.append(QByteArray::fromHex("640000")));
    QVERIFY(!buffer.takeFrame(nullptr));
    QVERIFY(buffer.append(QByteArray(1, '\0') + QByteArray(50, 'x')));
    QVERIFY(!buffer.takeFrame(nullptr));
    QVERIFY(buffer.takeAllFrames().isEmpty());
    QVERIFY(buffer.append(QByteArray(50, 'y')));
    QCOMPARE(buffer.takeAllFrames().size(), 1);
}

void TestMonitorFrame::bufferRefusesOversizeLength()
{
    MonitorFrameBuffer buffer;
    QByteArray prefix(4, '\0');
    qToLittleEndian<quint32>(MonitorFrameBuffer::maxFrameLength + 1, prefix.data());
    QVERIFY(!buffer.append(prefix));
    QVERIFY(buffer.overflowed());
    QCOMPARE(buffer.bufferedSize(), 0);
    QVERIFY(!buffer.append(QByteArray(10, 'x')));
    QVERIFY(buffer.takeAllFrames().isEmpty());

    // The same after a good frame, found only when cutting.
    MonitorFrameBuffer second;
    QVERIFY(second.append(SocketPackageData::withLengthPrefix("ok")));
    QVERIFY(second.append(QByteArray::fromHex("ffffffff")));
    QCOMPARE(second.takeAllFrames(), QList<QByteArray>{QByteArray("ok")});
    QVERIFY(second.overflowed());
    second.clear();
    QVERIFY(!second.overflowed());
}

void TestMonitorFrame::bufferTakesManySmallFrames()
{
    QByteArray stream;
    for (int i = 0; i < 20000; ++i)
        stream += SocketPackageData::withLengthPrefix(QByteArray::number(i));
    MonitorFrameBuffer buffer;
    QVERIFY(buffer.append(stream));
    const QList<QByteArray> frames = buffer.takeAllFrames();
    QCOMPARE(frames.size(), 20000);
    QCOMPARE(frames.last(), QByteArray("19999"));
}

QTEST_GUILESS_MAIN(TestMonitorFrame)
#include "tst_monitorframe.moc"
