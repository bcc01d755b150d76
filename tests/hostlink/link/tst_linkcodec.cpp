#include "linkcodec.h"
#include "packagerequest.h"

#include <QtTest>

#include <cstring>

class TestLinkCodec : public QObject
{
    Q_OBJECT
private slots:
    void frameBytes();
    void latin1Only();
    void payloadTextAsLatin1_data();
    void payloadTextAsLatin1();
    void payloadType_data();
    void payloadType();
    void reader_data();
    void reader();
    void readerCapsLength_data();
    void readerCapsLength();
    void readerKeepsFramesBeforeOversize();
    void readerTakesOnlyWhatArrived_data();
    void readerTakesOnlyWhatArrived();
    void tableText();
    void tableReader_data();
    void tableReader();
    void registerReply_data();
    void registerReply();
    void connectEquipmentReply_data();
    void connectEquipmentReply();
    void completionSuffix();
    void broadcastReply();
    void notifyNames_data();
    void notifyNames();
};

static QByteArray frame(int type, const char *text)
{
    return LinkCodec::makeFrame(type, QString::fromLatin1(text));
}

void TestLinkCodec::frameBytes()
{
    QCOMPARE(LinkCodec::makeFrame(7, QStringLiteral("ab")), QByteArray("\x03\x00\x00\x00\x07" "ab", 7));
    QCOMPARE(LinkCodec::makeFrame(0, QString()), QByteArray("\x01\x00\x00\x00\x00", 5));
    const QByteArray big(0x10203, 'x');
    const QByteArray encoded = LinkCodec::encodeFrame(big);
    QCOMPARE(encoded.left(4), QByteArray("\x03\x02\x01\x00", 4));
    QCOMPARE(encoded.size(), big.size() + 4);
}

void TestLinkCodec::latin1Only()
{
    const QByteArray payload = LinkCodec::makePayload(9, QStringLiteral("\u00e9\u4e2d"));
    QCOMPARE(payload, QByteArray("\x09\xe9?", 3));
    QCOMPARE(LinkCodec::payloadText(payload), QStringLiteral("\u00e9?"));
}

void TestLinkCodec::payloadTextAsLatin1_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    const QString request = QStringLiteral("17,USB.Port.1.Hub.2,1,254,0,1,3,2560,256,0,0,3000,readGamma,1,0,2048,4,0");
    QTest::newRow("empty") << 4 << QString();
    QTest::newRow("a read request") << 7 << request;
    QTest::newRow("negative type") << -1 << QStringLiteral("x");
    QTest::newRow("latin-1 and beyond") << 9 << QStringLiteral("\u00e9\u00ff\u0100\u4e2d\u20ac a");
    QTest::newRow("a pair of surrogates") << 9 << QStringLiteral("a\U0001F600b");
    QTest::newRow("control characters") << 3 << QString::fromLatin1("\0\x01\x7f\x80", 4);
    for (const int size : {511, 512, 513, 4096}) {
        QString text(size, QLatin1Char('7'));
        text[size - 1] = QChar(0x4e2d);
        text[0] = QChar(0xe9);
        QTest::newRow(qPrintable(QStringLiteral("%1 characters").arg(size))) << 11 << text;
    }
}

// The payload is the type byte and the text's Latin-1 form, "?" for what
// Latin-1 lacks, whatever the text's length.
void TestLinkCodec::payloadTextAsLatin1()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(LinkCodec::makePayload(type, text), QByteArray(1, char(type)) + text.toLatin1());
}

void TestLinkCodec::payloadType_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("type");
    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("type only") << QByteArray("\x0b", 1) << true << 11;
    QTest::newRow("high byte is negative") << QByteArray("\x80x", 2) << true << -128;
    QTest::newRow("0xff") << QByteArray("\xff", 1) << true << -1;
}

void TestLinkCodec::payloadType()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, ok);
    QFETCH(int, type);
    int got = 0;
    QCOMPARE(LinkCodec::payloadType(payload, &got), ok);
    QCOMPARE(got, type);
    if (ok && payload.size() == 1)
        QVERIFY(LinkCodec::payloadText(payload).isEmpty());
}

void TestLinkCodec::reader_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("payloads");
    const QByteArray a = frame(11, "first");
    const QByteArray b = frame(12, "second");
    QTest::newRow("two frames in one read") << QList<QByteArray>{a + b}
                                            << QList<QByteArray>{a.mid(4), b.mid(4)};
    QTest::newRow("split inside the length") << QList<QByteArray>{a.left(2), a.mid(2)} << QList<QByteArray>{a.mid(4)};
    QTest::newRow("split inside the text") << QList<QByteArray>{a.left(7), a.mid(7)} << QList<QByteArray>{a.mid(4)};
    QTest::newRow("one and a half, then the rest")
        << QList<QByteArray>{a + b.left(5), b.mid(5)} << QList<QByteArray>{a.mid(4), b.mid(4)};
    QTest::newRow("byte by byte") << [&] {
        QList<QByteArray> bytes;
        const QByteArray both = a + b;
        for (char c : both)
            bytes.append(QByteArray(1, c));
        return bytes;
    }() << QList<QByteArray>{a.mid(4), b.mid(4)};
    QByteArray large(200000, '\0');
    for (int i = 0; i < large.size(); ++i)
        large[i] = char(i * 7);
    const QByteArray big = LinkCodec::encodeFrame(QByteArray(1, char(14)) + large);
    QTest::newRow("a large frame alone") << QList<QByteArray>{big} << QList<QByteArray>{big.mid(4)};
    QTest::newRow("a large frame, then a small one")
        << QList<QByteArray>{big, a} << QList<QByteArray>{big.mid(4), a.mid(4)};
    QTest::newRow("a large frame in pieces, then two")
        << QList<QByteArray>{big.left(70000), big.mid(70000), a + b} << QList<QByteArray>{big.mid(4), a.mid(4), b.mid(4)};
    QTest::newRow("a large frame with the start of the next")
        << QList<QByteArray>{big + a.left(3), a.mid(3)} << QList<QByteArray>{big.mid(4), a.mid(4)};
    QTest::newRow("length 0 gives an empty payload")
        << QList<QByteArray>{QByteArray(4, '\0') + a} << QList<QByteArray>{QByteArray(), a.mid(4)};
}

namespace {

// Bytes given to the reader as appended arrays, or received straight into its
// buffer in receives of at most `receive` bytes (what a socket read returns).
LinkFrameReader::Status feed(LinkFrameReader *reader, const QByteArray &bytes, int receive)
{
    if (receive <= 0)
        return reader->append(bytes);
    LinkFrameReader::Status status = reader->peek();
    for (int at = 0; at < bytes.size();) {
        int room = 0;
        char *space = reader->tail(16, &room);
        const int n = qMin(qMin(room, receive), bytes.size() - at);
        std::memcpy(space, bytes.constData() + at, size_t(n));
        status = reader->commitTail(n);
        at += n;
    }
    return status;
}

} // namespace

void TestLinkCodec::reader()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, payloads);
    // Appended, and received into the buffer in short and in long receives;
    // taken whole, and with the type byte apart.
    for (int receive : {0, 7, 100000}) {
        for (bool typeApart : {false, true}) {
            LinkFrameReader reader;
            QList<QByteArray> got;
            for (const QByteArray &bytes : reads) {
                feed(&reader, bytes, receive);
                QByteArray payload;
                int type = -1000;
                while ((typeApart ? reader.takeFrame(&payload, &type) : reader.takeFrame(&payload))
                       == LinkFrameReader::Status::Frame) {
                    if (typeApart) {
                        // An empty payload has no type byte: it is left alone.
                        got.append(type == -1000 ? payload : QByteArray(1, char(type)) + payload);
                        type = -1000;
                    } else {
                        got.append(payload);
                    }
                }
            }
            QCOMPARE(got, payloads);
            QCOMPARE(reader.bufferedBytes(), 0);
        }
    }
}

void TestLinkCodec::readerCapsLength_data()
{
    QTest::addColumn<quint32>("length");
    QTest::addColumn<bool>("oversize");
    QTest::newRow("at the cap") << quint32(LinkCodec::MaxFrameLength) << false;
    QTest::newRow("one above the cap") << quint32(LinkCodec::MaxFrameLength + 1) << true;
    QTest::newRow("4 GiB - 1 does not wrap") << quint32(0xFFFFFFFF) << true;
    QTest::newRow("0xFFFFFFFC would wrap in 32 bits") << quint32(0xFFFFFFFC) << true;
}

void TestLinkCodec::readerCapsLength()
{
    QFETCH(quint32, length);
    QFETCH(bool, oversize);
    LinkFrameReader reader;
    QByteArray header(4, '\0');
    qToLittleEndian(length, header.data());
    const LinkFrameReader::Status status = reader.append(header + QByteArray(100, 'x'));
    QCOMPARE(status == LinkFrameReader::Status::Oversize, oversize);
    if (oversize) {
        // Nothing of the stream is kept, and further bytes are refused.
        QCOMPARE(reader.bufferedBytes(), 0);
        QCOMPARE(reader.append(QByteArray(1000, 'y')), LinkFrameReader::Status::Oversize);
        QCOMPARE(reader.bufferedBytes(), 0);
    } else {
        QCOMPARE(status, LinkFrameReader::Status::NeedMore);
    }
}

void TestLinkCodec::readerKeepsFramesBeforeOversize()
{
    for (int receive : {0, 3, 1000}) {
        LinkFrameReader reader;
        const QByteArray good = frame(11, "ok");
        QByteArray bad(4, '\xff');
        QCOMPARE(feed(&reader, good + bad + QByteArray(50, 'z'), receive), LinkFrameReader::Status::Frame);
        QByteArray payload;
        QCOMPARE(reader.takeFrame(&payload), LinkFrameReader::Status::Frame);
        QCOMPARE(payload, good.mid(4));
        QCOMPARE(reader.takeFrame(&payload), LinkFrameReader::Status::Oversize);
        QCOMPARE(reader.bufferedBytes(), 0);
        QCOMPARE(feed(&reader, good, receive), LinkFrameReader::Status::Oversize);
        reader.clear();
        QCOMPARE(feed(&reader, good, receive), LinkFrameReader::Status::Frame);
    }
}

void TestLinkCodec::readerTakesOnlyWhatArrived_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("size");
    QTest::newRow("after a long frame") << 1 << 3000;
    QTest::newRow("after a frame handed over whole") << 1 << 70000;
    QTest::newRow("after many frames in one receive") << 80 << 1000;
}

// The reader's memory outlives the frames that filled it: a frame that has
// only partly arrived after them is not whole yet, and each frame taken has
// its own bytes, never those of an earlier one.
void TestLinkCodec::readerTakesOnlyWhatArrived()
{
    QFETCH(int, frames);
    QFETCH(int, size);
    const auto lengthOf = [](int n) {
        QByteArray head(4, '\0');
        qToLittleEndian(quint32(n), head.data());
        return head;
    };
    const QByteArray next(2000, 'n');
    for (int receive : {0, 7, 100000}) {
        for (bool peeked : {false, true}) {
            LinkFrameReader reader;
            QByteArray stream;
            for (int i = 0; i < frames; ++i)
                stream += lengthOf(size) + QByteArray(size, char('a' + i % 26));
            // The start of the next frame comes with them.
            stream += lengthOf(next.size()) + next.left(10);
            feed(&reader, stream, receive);
            const auto take = [&reader, peeked](QByteArray *payload) {
                if (!peeked)
                    return reader.takeFrame(payload) == LinkFrameReader::Status::Frame;
                const char *data = nullptr;
                int n = 0;
                if (reader.peekFrame(&data, &n) != LinkFrameReader::Status::Frame)
                    return false;
                *payload = QByteArray(data, n);
                reader.dropFrame();
                return true;
            };
            QByteArray payload;
            for (int i = 0; i < frames; ++i) {
                QVERIFY(take(&payload));
                QCOMPARE(payload, QByteArray(size, char('a' + i % 26)));
            }
            QVERIFY(!take(&payload));
            QCOMPARE(reader.peek(), LinkFrameReader::Status::NeedMore);
            QCOMPARE(reader.bufferedBytes(), 14);
            QCOMPARE(feed(&reader, next.mid(10, 100), receive), LinkFrameReader::Status::NeedMore);
            QCOMPARE(feed(&reader, next.mid(110), receive), LinkFrameReader::Status::Frame);
            QVERIFY(take(&payload));
            QCOMPARE(payload, next);
            QCOMPARE(reader.bufferedBytes(), 0);
            // A short frame in the memory the long ones filled.
            QCOMPARE(feed(&reader, lengthOf(1) + "z" + lengthOf(3), receive), LinkFrameReader::Status::Frame);
            QVERIFY(take(&payload));
            QCOMPARE(payload, QByteArray("z"));
            QVERIFY(!take(&payload));
            QCOMPARE(reader.bufferedBytes(), 4);
        }
    }
}

void TestLinkCodec::tableText()
{
    QList<LinkTableRow> rows;
    rows.append({QStringLiteral("USB.Port.2.Hub.1"), 0x6101, 3, QStringLiteral("00aa")});
    rows.append({QStringLiteral("a/b,c"), 7, 1, QStringLiteral("sn")});
    rows.append({QStringLiteral("127.0.0.2:5200"), 9, 0, QStringLiteral("gone")});
    QCOMPARE(LinkCodec::SerializationEquipmentTable(rows),
             QStringLiteral("USB.Port.2.Hub.1/24833/3/00aa,a#*#b*#*c/7/1/sn"));
    QCOMPARE(LinkCodec::SerializationEquipmentTable({}), QString());

    const QList<LinkTableRow> back = LinkCodec::ParseEquipmentTable(LinkCodec::SerializationEquipmentTable(rows));
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(1).port, QStringLiteral("a/b,c"));
    QCOMPARE(back.at(1).moduleId, quint16(7));
    QCOMPARE(back.at(0).deviceCount, 3u);
    QCOMPARE(back.at(0).firstSenderSN, QStringLiteral("00aa"));
}

void TestLinkCodec::tableReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ports");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("three fields skipped") << QStringLiteral("p1/1/2,p2/3/4/sn") << QStringList{QStringLiteral("p2")};
    QTest::newRow("empty serial kept") << QStringLiteral("p1/1/2/") << QStringList{QStringLiteral("p1")};
    QTest::newRow("extra fields ignored") << QStringLiteral("p1/1/2/s/x") << QStringList{QStringLiteral("p1")};
    QTest::newRow("unescaped in order") << QStringLiteral("x*#*y/1/1/s,x#*#y/1/1/s")
                                        << QStringList{QStringLiteral("x,y"), QStringLiteral("x/y")};
}

void TestLinkCodec::tableReader()
{
    QFETCH(QString, text);
    QFETCH(QStringList, ports);
    QStringList got;
    for (const LinkTableRow &row : LinkCodec::ParseEquipmentTable(text))
        got.append(row.port);
    QCOMPARE(got, ports);
}

void TestLinkCodec::registerReply_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasVersion");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("version");
    QTest::newRow("no controllers") << QStringLiteral(",1.0") << true << QString() << QStringLiteral("1.0");
    QTest::newRow("two rows") << QStringLiteral("a/1/1/s,b/2/2/t,1.0") << true << QStringLiteral("a/1/1/s,b/2/2/t")
                              << QStringLiteral("1.0");
    QTest::newRow("no comma") << QStringLiteral("a/1/1/s") << false << QStringLiteral("a/1/1/s") << QString();
}

void TestLinkCodec::registerReply()
{
    QFETCH(QString, text);
    QFETCH(bool, hasVersion);
    QFETCH(QString, table);
    QFETCH(QString, version);
    QString gotTable;
    QString gotVersion = QStringLiteral("stale");
    QCOMPARE(LinkCodec::parseRegisterReply(text, &gotTable, &gotVersion), hasVersion);
    QCOMPARE(gotTable, table);
    QCOMPARE(gotVersion, version);
    if (hasVersion)
        QCOMPARE(LinkCodec::makeRegisterReply(table, version), text);
}

void TestLinkCodec::connectEquipmentReply_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("table");
    QTest::newRow("port and table") << QStringLiteral("COM3,COM3/1/1/s") << QStringLiteral("COM3")
                                    << QStringLiteral("COM3/1/1/s");
    QTest::newRow("leading comma") << QStringLiteral(",COM3/1/1/s") << QString() << QStringLiteral("COM3/1/1/s");
    QTest::newRow("port with comma is cut") << QStringLiteral("a,b,a*#*b/1/1/s") << QStringLiteral("a")
                                            << QStringLiteral("b,a*#*b/1/1/s");
    QTest::newRow("no comma") << QStringLiteral("COM3/1/1/s") << QString() << QStringLiteral("COM3/1/1/s");
}

void TestLinkCodec::connectEquipmentReply()
{
    QFETCH(QString, text);
    QFETCH(QString, port);
    QFETCH(QString, table);
    QString gotPort;
    QString gotTable;
    LinkCodec::parseConnectEquipmentReply(text, &gotPort, &gotTable);
    QCOMPARE(gotPort, port);
    QCOMPARE(gotTable, table);
}

void TestLinkCodec::completionSuffix()
{
    const QString reply = QStringLiteral("17,USB.Port.1.Hub.2,1,254,0,1,3,2560,256,0,0,3000,readGamma,1,0,256,0,4,0,4,1/2/3/4");
    const QString text = LinkCodec::appendCompletionSuffix(reply, int(NotifyTypes::completeRequestReadData));
    QVERIFY(text.endsWith(QLatin1String(",completeRequestReadData")));
    PackageRequestReadData parsed;
    QVERIFY(parsed.unPackageReply(text));
    QCOMPARE(parsed.getSerialNum(), 17u);
    QCOMPARE(parsed.data(), QByteArray("\x01\x02\x03\x04", 4));
}

void TestLinkCodec::broadcastReply()
{
    QString reply;
    int type = 0;
    QVERIFY(LinkCodec::parseBroadcastReply(LinkCodec::makeBroadcastReply(QStringLiteral("a,b,c"), 14), &reply, &type));
    QCOMPARE(reply, QStringLiteral("a,b,c"));
    QCOMPARE(type, 14);
    QVERIFY(!LinkCodec::parseBroadcastReply(QStringLiteral("nocomma"), &reply, &type));
}

void TestLinkCodec::notifyNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << QStringLiteral("registerReply");
    QTest::newRow("9") << 9 << QStringLiteral("EquipmentChangeNotify");
    QTest::newRow("16") << 16 << QStringLiteral("completeRequestWriteMemData");
    QTest::newRow("21") << 21 << QStringLiteral("unknown");
    QTest::newRow("22") << 22 << QString();
    QTest::newRow("-1") << -1 << QString();
}

void TestLinkCodec::notifyNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(LinkCodec::GetNotifyTypes(type), name);
}

QTEST_GUILESS_MAIN(TestLinkCodec)
#include "tst_linkcodec.moc"
