/*
 * Checks static helpers of the server classes by feeding them fixed inputs and comparing the
 * results, with no socket or device involved. Qt Test pairs each slot with the slot of the same
 * name ending in _data, calls that one first to fill a table, then runs the test once per row.
 * Column names and types must match the QFETCH calls, or the test aborts at run time. The class
 * has no fields, so no case depends on another.
 */
#include "controllerprocessor.h"
#include "sever.h"
#include "wanlandevicefinder.h"

#include <QtTest>

// The device server core's pure rules: probe answers, discovery answers and
// byte copies.
class TestServerParts : public QObject
{
    Q_OBJECT
private slots:
    void partSize_data();
    void partSize();
    void serialText_data();
    void serialText();
    void discoveryAnswer_data();
    void discoveryAnswer();
    void foundName_data();
    void foundName();
    void ipAndPort_data();
    void ipAndPort();
    void arrayCopy();
};

void TestServerParts::partSize_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("size");
    // The size is the second and third bytes, low byte first: 00 04 gives 0x0400, or 1024. The
    // explicit length 3 matters, since a plain literal would end at the zero byte.
    QTest::newRow("1024") << QByteArray("\xA8\x00\x04", 3) << 1024;
    // A zero size, a wrong first byte or a reply not three bytes long falls back to 256.
    QTest::newRow("zero") << QByteArray("\xA8\x00\x00", 3) << 256;
    QTest::newRow("wrong-marker") << QByteArray("\xA7\x00\x04", 3) << 256;
    QTest::newRow("four-bytes") << QByteArray("\xA8\x00\x04\x00", 4) << 256;
    QTest::newRow("2048") << QByteArray("\xA8\x00\x08", 3) << 2048;
    // 00 10 reads as 0x1000, or 4096, and is cut to the upper limit of 2048.
    QTest::newRow("clamped-4096") << QByteArray("\xA8\x00\x10", 3) << 2048;
}

void TestServerParts::partSize()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, size);
    QCOMPARE(ControllerProcessor::parsePackageSize(reply), size);
}

void TestServerParts::serialText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("eight") << QByteArray("\x00\x0A\xFF\x10\x20\x30\x40\x5B", 8) << "000aff102030405b";
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestServerParts::serialText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(ControllerProcessor::charToHaxString(bytes), text);
}

void TestServerParts::discoveryAnswer_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("answer");
    QTest::newRow("bare-prefix") << QByteArray("rpProMI:") << true;
    QTest::newRow("with-body") << QByteArray("rpProMI:xyz") << true;
    // The colon belongs to the prefix, so the text without it is no answer.
    QTest::newRow("no-colon") << QByteArray("rpProMI") << false;
    QTest::newRow("query") << QByteArray("rqProMI:") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestServerParts::discoveryAnswer()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, answer);
    QCOMPARE(WanLanDeviceFinder::isAnswer(datagram), answer);
}

void TestServerParts::foundName_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("name");
    QTest::newRow("ipv4") << "192.168.0.10" << "192.168.0.10:5200";
    // The IPv4-mapped IPv6 form must lose its ::ffff: prefix, so both spellings of a sender give
    // the same name.
    QTest::newRow("mapped") << "::ffff:192.168.0.10" << "192.168.0.10:5200";
}

void TestServerParts::foundName()
{
    QFETCH(QString, sender);
    QFETCH(QString, name);
    QCOMPARE(WanLanDeviceFinder::foundName(sender), name);
}

void TestServerParts::ipAndPort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("port");
    QTest::newRow("network") << "127.0.0.2:5200" << true << "127.0.0.2" << 5200;
    QTest::newRow("no-port") << "127.0.0.2" << false << "" << 0;
    QTest::newRow("two-colons") << "a:b:c" << false << "" << 0;
}

void TestServerParts::ipAndPort()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, ip);
    QFETCH(int, port);
    // Starting values that no row expects show that a refused text still resets both outputs, to
    // an empty string and 0.
    QString gotIp = QStringLiteral("x");
    int gotPort = -1;
    QCOMPARE(ControllerProcessor::GetIPAndPortFromStr(text, &gotIp, &gotPort), ok);
    QCOMPARE(gotIp, ip);
    QCOMPARE(gotPort, port);
}

void TestServerParts::arrayCopy()
{
    QByteArray destination("ab");
    // Copies "234" from offset 1 to offset 1, so the two-byte destination grows to four.
    QVERIFY(Sever::ArrayCopy(QByteArray("12345"), 1, &destination, 1, 3));
    QCOMPARE(destination, QByteArray("a234"));
    // Offset 1 plus length 2 runs past the two-byte source, so the copy is refused.
    QVERIFY(!Sever::ArrayCopy(QByteArray("12"), 1, &destination, 0, 2));
    // A zero length succeeds even with the source offset beyond the end.
    QVERIFY(Sever::ArrayCopy(QByteArray(), 5, &destination, 0, 0));
}

QTEST_GUILESS_MAIN(TestServerParts)
#include "tst_serverparts.moc"
