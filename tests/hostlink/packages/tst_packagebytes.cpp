/*
 * Checks the binary form of requests and replies byte by byte: little-endian numbers, names with
 * their length in front, and the fields of each kind after the shared base. Each case writes a
 * package, compares the bytes or the tail of them, and reads them back into a default-made
 * package. The parsers take a start offset and report how many bytes they used. The last case
 * feeds cut and oversized input, where a read past the end would show.
 */
#include "packagerequest.h"

#include <QtTest>

// The values are ints so that numbers above 127 can be written plainly; the cast keeps the low
// byte, so 184 becomes 0xB8.
static QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

class TestPackageBytes : public QObject
{
    Q_OBJECT
private slots:
    void plainBaseRequest();
    void dataReadRequest();
    void shortReplies();
    void fullReplyRoundTrip();
    void packageTypeAndBroadcastBytes();
    void fileWriteRequest();
    void truncatedInputDoesNotCrash();
};

void TestPackageBytes::plainBaseRequest()
{
    PackageBase p;
    p.setPortName(QStringLiteral("COM3"));
    p.setTimeout(3000);
    p.setSerialNum(5);
    // The name comes with its length in front as two bytes, 4 and 0. The timeout is little-endian:
    // 184 + 11 * 256 = 3000. The serial 5 follows it, and the fields left at zero bring the total
    // to 15 + 12 = 27 bytes.
    const QByteArray expected = bytes({0, 4, 0, 'C', 'O', 'M', '3', 0, 0, 184, 11, 0, 0, 5, 0})
                                + QByteArray(12, '\0');
    QCOMPARE(expected.size(), 27);
    QCOMPARE(p.MackPackageRequest(), expected);

    PackageBase back;
    int consumed = 0;
    QVERIFY(back.UnPackageRequest(expected, 0, &consumed));
    QCOMPARE(consumed, 27);
    QCOMPARE(back.getPortName(), QStringLiteral("COM3"));
    QCOMPARE(back.getTimeout(), 3000);
    QCOMPARE(back.getSerialNum(), 5u);
}

void TestPackageBytes::dataReadRequest()
{
    PackageRequestReadData read(QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), 16);
    // The read took a serial as it was made, while the plain package has 0. The timeout is brought
    // level in the same way, so the base bytes agree and the comparison comes down to the read's
    // own nine.
    read.setSerialNum(0);
    PackageBase plain;
    plain.setTimeout(0);
    const QByteArray base = plain.MackPackageRequest();
    QCOMPARE(read.MackPackageRequest(), base + bytes({16, 0, 0, 0, 0, 16, 0, 0, 0}));
}

void TestPackageBytes::shortReplies()
{
    PackageRequestWriteData write(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QStringLiteral("t"), false,
                                  QByteArray("ab"), 2);
    write.setSerialNum(0x12345);
    write.setAckCode(3);
    // A short reply keeps the low 16 bits of the serial: 0x12345 goes out as 0x45, 0x23. The ack 3
    // and the communication result 1 come after it; port, tag and addresses are left out.
    QCOMPARE(write.MackPackageReply(false), bytes({0, 0x45, 0x23, 3, 1, 0}));

    PackageRequestReadData read(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QStringLiteral("t"), 2);
    read.setData(QByteArray("\x07\x08", 2));
    const QByteArray reply = read.MackPackageReply(false);
    // Six bytes of short reply, four for the data length and two of data make 12.
    QCOMPARE(reply.size(), 12);
    QCOMPARE(reply.mid(6), bytes({2, 0, 0, 0, 7, 8}));

    PackageRequestReadData back;
    int consumed = 0;
    // Starts as true so that the check below proves the parser wrote false into it. The round trip
    // of the full reply starts from false for the same reason.
    bool full = true;
    QVERIFY(back.UnPackageReply(reply, 0, &consumed, &full));
    QVERIFY(!full);
    QCOMPARE(consumed, 12);
    // A short reply cannot restore the whole serial, so a reader matching it to its request has to
    // compare the low 16 bits.
    QCOMPARE(back.getSerialNum(), read.getSerialNum() & 0xFFFF);
    QCOMPARE(back.data(), QByteArray("\x07\x08", 2));
}

void TestPackageBytes::fullReplyRoundTrip()
{
    PackageRequestWriteData write(QStringLiteral("USB.Port.1.Hub.2"), 254, 3, 1, 2, 7, 0x0A00, 0x0100, 0, 3000,
                                  QStringLiteral("setGamma"), true, QByteArray("\x01\x02\x03", 3), 3);
    write.setAckCode(9);
    write.setCommResult(CommResults::timeout);
    write.setByteReplyStatus(4);
    const QByteArray reply = write.MackPackageReply(true);
    QCOMPARE(reply.at(0), char(1));

    PackageRequestWriteData back;
    int consumed = 0;
    bool full = false;
    QVERIFY(back.UnPackageReply(reply, 0, &consumed, &full));
    QVERIFY(full);
    QCOMPARE(consumed, reply.size());
    QCOMPARE(back.getPortName(), write.getPortName());
    QCOMPARE(back.getTag(), write.getTag());
    QCOMPARE(back.getDesAddr(), write.getDesAddr());
    QCOMPARE(back.getScanBoardAddr(), 7u);
    QCOMPARE(back.getHighAddr(), quint16(0x0A00));
    QCOMPARE(back.getLowAddr(), quint16(0x0100));
    QCOMPARE(back.getAckCode(), 9u);
    QCOMPARE(back.getCommResult(), CommResults::timeout);
    QCOMPARE(back.getByteReplyStatus(), 4u);
    QVERIFY(back.bBroadcast());
    QCOMPARE(back.data(), QByteArray("\x01\x02\x03", 3));
}

void TestPackageBytes::packageTypeAndBroadcastBytes()
{
    PackageBase p;
    // 5 is no named type. The writer reduces what is not a read to 1, so it comes back as write
    // and the odd value is lost.
    const PackTypes odd = PackTypes(5);
    p.setPackageType(odd);
    QByteArray request = p.MackPackageRequest();
    const int typeOffset = 17; // empty port name and tag
    QCOMPARE(request.at(typeOffset), char(1));
    PackageBase back;
    int consumed = 0;
    QVERIFY(back.UnPackageRequest(request, 0, &consumed));
    QCOMPARE(back.getPackageType(), PackTypes::write);

    PackageRequestWrite write(QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), CommResults::ok, true,
                              WriteTypes::data);
    request = write.MackPackageRequest();
    // The byte before the last, ahead of the write type. In this form a 2 is read as not
    // broadcast, whereas the text form takes a 2 as set, so the two parsers must not share that
    // test.
    request[request.size() - 2] = 2; // broadcast byte
    PackageRequestWrite writeBack;
    QVERIFY(writeBack.UnPackageRequest(request, 0, &consumed));
    QVERIFY(!writeBack.bBroadcast());
}

void TestPackageBytes::fileWriteRequest()
{
    PackageRequestWriteFile file(QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), false, QStringLiteral("a.bin"), 16);
    const QByteArray request = file.MackPackageRequest();
    // The file name has a four-byte length in front, unlike the two bytes of the port name, and
    // the offset follows in four bytes.
    QVERIFY(request.endsWith(bytes({5, 0, 0, 0, 'a', '.', 'b', 'i', 'n', 16, 0, 0, 0})));
    PackageRequestWriteFile back;
    int consumed = 0;
    QVERIFY(back.UnPackageRequest(request, 0, &consumed));
    QCOMPARE(consumed, request.size());
    QCOMPARE(back.FileNameWithPaht(), QStringLiteral("a.bin"));
    QCOMPARE(back.Offset(), 16);
}

void TestPackageBytes::truncatedInputDoesNotCrash()
{
    PackageRequestReadData read(QStringLiteral("port"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QStringLiteral("t"), 4);
    read.setData(QByteArray("\x01\x02\x03\x04", 4));
    const QByteArray full = read.MackPackageReply(true);
    // Cuts the reply at each length short of the whole. The results are not checked, since some
    // cuts may still parse; what counts is that neither parser reads past the end, the second one
    // being given bytes of another kind as well.
    for (int cut = 0; cut < full.size(); ++cut) {
        PackageRequestReadData back;
        int consumed = 0;
        bool isFull = false;
        back.UnPackageReply(full.left(cut), 0, &consumed, &isFull);
        PackageRequestWriteFile file;
        file.UnPackageRequest(full.left(cut), 0, &consumed);
    }
    // A huge declared name length is not trusted.
    QByteArray hostile = bytes({0, 0xFF, 0xFF});
    PackageBase p;
    int consumed = 0;
    // The two bytes declare a name of 65535 with nothing behind them. The request is still
    // accepted and the name stays empty, so a true result does not mean that all fields were
    // present.
    QVERIFY(p.UnPackageRequest(hostile, 0, &consumed));
    QVERIFY(p.getPortName().isEmpty());
}

QTEST_GUILESS_MAIN(TestPackageBytes)
#include "tst_packagebytes.moc"
