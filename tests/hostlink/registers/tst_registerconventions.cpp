/*
 * Pins down the rules that register requests and replies share in TGProtocolParser: when a reply
 * counts as complete, how its bytes become an int or a byte array, how an int becomes payload
 * bytes, and how requests are destroyed. The data-driven checks come in pairs: a _data slot fills
 * a table and QtTest runs the slot of the same name once per row. The other slots stand alone and
 * cover deletion, zero-record reads and zero padding. A reply made by the support helper has two
 * separate sizes, the bytes it holds and the length it states, and several rows differ only in
 * that respect.
 */
#include "registertestsupport.h"

#include <QPointer>

using namespace RegisterTest;

class TestRegisterConventions : public QObject
{
    Q_OBJECT
private slots:
    void isPackageIntegrated_data();
    void isPackageIntegrated();
    void parseData_data();
    void parseData();
    void parseBytes();
    void patchData_data();
    void patchData();
    void deletcPackage();
    void countedReadOfZeroRecords();
    void shortArrayPaddedToRegisterLength();
};

void TestRegisterConventions::isPackageIntegrated_data()
{
    QTest::addColumn<ReplyPtr>("reply");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");
    // A reply is accepted only if its length equals the requested one exactly, its result is ok
    // and its acknowledgement is 0. One byte more is refused just like one byte less.
    QTest::newRow("exact") << reply(pattern(4)) << 4 << true;
    QTest::newRow("one-more") << reply(pattern(5)) << 4 << false;
    QTest::newRow("one-less") << reply(pattern(3)) << 4 << false;
    QTest::newRow("timeout") << reply(pattern(4), CommResults::timeout) << 4 << false;
    QTest::newRow("pending") << reply(pattern(4), CommResults::pending) << 4 << false;
    QTest::newRow("crc") << reply(pattern(4), CommResults::crcErr) << 4 << false;
    QTest::newRow("ack-1") << reply(pattern(4), CommResults::ok, 1) << 4 << false;
    QTest::newRow("ack-255") << reply(pattern(4), CommResults::ok, 255) << 4 << false;
    QTest::newRow("empty-for-zero") << reply(QByteArray()) << 0 << true;
    // This reply holds one byte but states four. It passes for length 4 because the comparison
    // uses the stated length, so parsers behind this check must cope with bytes that are not
    // there.
    QTest::newRow("stated-length-decides") << reply(pattern(1), CommResults::ok, 0, 4) << 4 << true;
}

void TestRegisterConventions::isPackageIntegrated()
{
    QFETCH(ReplyPtr, reply);
    QFETCH(int, length);
    QFETCH(bool, accepted);
    QCOMPARE(TGProtocolParser::IsPackageIntegrated(reply.data(), length), accepted);
    // A null reply is refused for each row's length, including 0, where an empty reply would be
    // accepted.
    QVERIFY(!TGProtocolParser::IsPackageIntegrated(nullptr, length));
}

void TestRegisterConventions::parseData_data()
{
    QTest::addColumn<ReplyPtr>("reply");
    QTest::addColumn<int>("value");
    // The low byte comes first: 0x80 + (0x01 << 8) gives 0x0180.
    QTest::newRow("two-bytes") << reply(bytes({0x80, 0x01})) << 0x0180;
    QTest::newRow("one-byte") << reply(bytes({0xFF})) << 255;
    // Four bytes fill the whole int, so the top bit becomes the sign. Shorter replies are not
    // sign-extended, which is why the single byte 0xFF above gives 255.
    QTest::newRow("four-bytes-signed") << reply(bytes({0xFF, 0xFF, 0xFF, 0xFF})) << -1;
    QTest::newRow("fifth-byte-ignored") << reply(bytes({1, 2, 3, 4, 5})) << 0x04030201;
    QTest::newRow("missing-byte-is-zero") << reply(bytes({0x34}), CommResults::ok, 0, 2) << 0x34;
    QTest::newRow("empty") << reply(QByteArray()) << 0;
}

void TestRegisterConventions::parseData()
{
    QFETCH(ReplyPtr, reply);
    QFETCH(int, value);
    int got = Sentinel;
    // The return value is the reply's length, not the number of bytes used: the five-byte row
    // returns 5 although only four bytes enter the value. The empty row expects 0 in place of
    // Sentinel, so the output is written even without data.
    QCOMPARE(TGProtocolParser::ParseData(reply.data(), &got), int(reply->dataLength()));
    QCOMPARE(got, value);
}

void TestRegisterConventions::parseBytes()
{
    QByteArray out("previous contents that are longer");
    // Three bytes are held and five are stated, so the result is five bytes with two zeros at the
    // end. The longer old contents must be replaced, not partly overwritten.
    ReplyPtr r = reply(bytes({1, 2, 3}), CommResults::ok, 0, 5);
    QCOMPARE(TGProtocolParser::ParseBytes(r.data(), &out), 5);
    QCOMPARE(out, bytes({1, 2, 3, 0, 0}));

    QByteArray exact;
    QCOMPARE(TGProtocolParser::ParseBytes(reply(pattern(7)).data(), &exact), 7);
    QCOMPARE(exact, pattern(7));
}

void TestRegisterConventions::patchData_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("two") << 2 << 0x1234 << bytes({0x34, 0x12});
    // Only the low bytes that fit are kept: 0x1FF in one byte becomes 0xFF.
    QTest::newRow("one-keeps-low-byte") << 1 << 0x1FF << bytes({0xFF});
    QTest::newRow("four-negative") << 4 << -2 << bytes({0xFE, 0xFF, 0xFF, 0xFF});
    QTest::newRow("zero") << 0 << 5 << QByteArray();
    // A negative count behaves like zero, and the old contents are still cleared.
    QTest::newRow("negative") << -1 << 5 << QByteArray();
}

void TestRegisterConventions::patchData()
{
    QFETCH(int, count);
    QFETCH(int, value);
    QFETCH(QByteArray, expected);
    QByteArray data("old bytes");
    TGProtocolParser::PatchDataWithoutUnLockCodes(&data, count, value);
    QCOMPARE(data, expected);
}

void TestRegisterConventions::deletcPackage()
{
    QVERIFY(!TGProtocolParser::DeletcPackage(nullptr));

    const QString port = portName();
    const QList<PackageBase *> kinds{
        new PackageRequestReadData(port, 0xFE, 0, 0, 0, 0, 0, 0, 0, Timeout, tag(), 4),
        new PackageRequestReadFile(port, 0xFE, 0, 0, 0, 0, 0, 0, 0, Timeout, tag(), 4, QStringLiteral("f")),
        new PackageRequestReadMemData(port, 0xFE, 0, 0, 0, 0, 0, 0, 0, Timeout, tag(), 4, 0),
        new PackageRequestWriteData(port, 0xFE, 0, 0, 0, 0, 0, 0, 0, Timeout, tag(), false, QByteArray(1, 'a'), 1),
        new PackageRequestWriteFile(port, 0xFE, 0, 0, 0, 0, 0, 0, 0, Timeout, tag(), false, QStringLiteral("f"), 0),
        new PackageRequestWriteMemData(port, 0xFE, 0, 0, 0, 0, 0, 0, 0, Timeout, tag(), false, 0, 4),
    };
    for (PackageBase *package : kinds) {
        // QPointer turns null once its object is destroyed, so checking it right after the call
        // proves immediate deletion. A deferred deleteLater would leave it set here.
        QPointer<PackageBase> watch(package);
        QVERIFY(TGProtocolParser::DeletcPackage(package));
        QVERIFY(watch.isNull());
    }

    // Not one of the six request kinds: left alone.
    PackageBase plain;
    QVERIFY(!TGProtocolParser::DeletcPackage(&plain));
}

void TestRegisterConventions::countedReadOfZeroRecords()
{
    // With a count of 0 the expected reply length is 0, so an empty reply succeeds and clears the
    // stale output, while 47 bytes are refused.
    RequestPtr read(TGProtocolParser::Read_VideoControlFrmData(portName(), 0, 0, 0, Timeout, tag(), 0));
    QCOMPARE(qobject_cast<PackageRequestReadData *>(read.data())->getReplyDataLength(), 0);
    QByteArray out("stale");
    QVERIFY(TGProtocolParser::Parse_VideoControlFrmData(reply(QByteArray()).data(), 0, &out));
    QVERIFY(out.isEmpty());
    QVERIFY(!TGProtocolParser::Parse_VideoControlFrmData(reply(pattern(47)).data(), 0, &out));

    // A negative count asks for nothing rather than for a huge length.
    RequestPtr negative(TGProtocolParser::Read_VideoControlFrmData(portName(), 0, 0, 0, Timeout, tag(), -2));
    QCOMPARE(qobject_cast<PackageRequestReadData *>(negative.data())->getReplyDataLength(), 0);
}

void TestRegisterConventions::shortArrayPaddedToRegisterLength()
{
    // Fixed-length writes given fewer bytes pad with zeros to the register's length.
    QSharedPointer<PackageRequestWriteData> hue(
        TGProtocolParser::Set_VideoHueData(portName(), 0, Timeout, tag(), false, bytes({0x12})));
    QCOMPARE(hue->dataLength(), 2);
    QCOMPARE(hue->data(), bytes({0x12, 0x00}));

    QSharedPointer<PackageRequestWriteData> block(
        TGProtocolParser::WriteDviOf4KInfo(portName(), 0, Timeout, tag(), false, pattern(10)));
    QCOMPARE(block->dataLength(), 47);
    // Ten given bytes plus 37 zeros make up the 47 bytes of the register.
    QCOMPARE(block->data(), pattern(10) + QByteArray(37, '\0'));
}

QTEST_GUILESS_MAIN(TestRegisterConventions)
#include "tst_registerconventions.moc"
