/*
 * Pins the comma-separated text form of requests and replies, then holds the Latin-1 byte writers
 * and parsers to it. Worked texts fix the position of each field; the later cases take the string
 * form as the reference and compare the byte form with it, for refused input as well as accepted.
 * Several cases run texts one after the other on one thread, because names and texts read last are
 * kept between calls, so the order of those texts matters. The closing cases work on the data
 * field alone, through static functions of PackageBase.
 */
#include "linkcodec.h"
#include "packagerequest.h"

#include <QtTest>

#include <functional>

namespace {
// These texts agree with each other by position. Fields 0 to 15 are the base; a reply puts its ack
// at 16, which moves the fields of its kind one place up from where a request has them. Data bytes
// are decimal and parted by slashes, so 18/52 stands for 0x12 and 0x34.
const QString kPort = QStringLiteral("USB.Port.1.Hub.2");
const QString kReadRequest = QStringLiteral("17,USB.Port.1.Hub.2,1,254,0,1,3,2560,256,0,0,3000,readGamma,1,0,2048,4,0");
const QString kReadReply =
    QStringLiteral("17,USB.Port.1.Hub.2,1,254,0,1,3,2560,256,0,0,3000,readGamma,1,0,256,0,4,0,4,1/2/3/4");
const QString kWriteRequest =
    QStringLiteral("18,USB.Port.1.Hub.2,1,254,0,1,3,2560,512,0,1,3000,setGamma,1,0,2048,0,0,2,18/52");
// The sixteen base fields of a request of serial 9 on port "p".
QString base(const QString &packType = QStringLiteral("0"), const QString &partSize = QStringLiteral("2"))
{
    // The package type is field 10 and the part size field 15. The default part size of 2 lets a
    // few bytes already make several parts.
    return QStringLiteral("9,p,1,254,0,1,3,2560,256,0,%1,3000,tag,1,0,%2").arg(packType, partSize);
}
} // namespace

class TestPackageText : public QObject
{
    Q_OBJECT
private slots:
    void workedExamplesWritten();
    void workedExamplesParsed();
    void portNameEscaping();
    void baseReplyFieldCount();
    void kindFieldPositions();
    void dataField_data();
    void dataField();
    void badRequestTexts_data();
    void badRequestTexts();
    void numbersOutOfRange();
    void shortReadReplyWritesWhatItHas();
    void fileWritePartCount();
    void textChangedInPlaceParsesAnew();
    void extremeNumbersRoundTrip();
    void latin1WritesMatchText();
    void latin1ParsesMatchText_data();
    void latin1ParsesMatchText();
    void readLatin1ParsesMatchText_data();
    void readLatin1ParsesMatchText();
    void readLatin1ReplyMatchesText_data();
    void readLatin1ReplyMatchesText();
    void readLatin1RequestAndReplyReadEachFieldAlone();
    void readLatin1ReplyNumbersMatchText_data();
    void readLatin1ReplyNumbersMatchText();
    void readLatin1RequestMatchesText_data();
    void readLatin1RequestMatchesText();
    void longDataFieldsParseAlike_data();
    void longDataFieldsParseAlike();
    void dataFieldCheckedAgainstData_data();
    void dataFieldCheckedAgainstData();
    void readReplyFromBytesMatchesText_data();
    void readReplyFromBytesMatchesText();
};

void TestPackageText::workedExamplesWritten()
{
    // The two requests below take 17 and 18, the serials of the worked texts. A package built with
    // its fields between them would shift the second number.
    PackageBase::setSerialCounter(16);
    PackageRequestReadData read(kPort, 254, 0, 1, 1, 3, 2560, 256, 0, 3000, QStringLiteral("readGamma"), 4);
    QCOMPARE(read.getSerialNum(), 17u);
    QCOMPARE(read.makePackageRequest(), kReadRequest);

    PackageRequestWriteData write(kPort, 254, 0, 1, 1, 3, 2560, 512, 0, 3000, QStringLiteral("setGamma"), false,
                                  QByteArray("\x12\x34", 2), 2);
    QCOMPARE(write.getSerialNum(), 18u);
    QCOMPARE(write.makePackageRequest(), kWriteRequest);

    // The server's side: the request parsed, the part size set, data read, reply written.
    PackageRequestReadData served;
    QVERIFY(served.unPackageRequest(kReadRequest));
    // The part size travels in the reply as field 15, so the request's 2048 becomes 256 there.
    // Both the data and its length are set before the reply is written.
    served.setMaxPartSize(256);
    served.setData(QByteArray("\x01\x02\x03\x04", 4));
    served.setDataLength(4);
    QCOMPARE(served.makePackageReply(), kReadReply);
}

void TestPackageText::workedExamplesParsed()
{
    PackageRequestReadData request;
    QVERIFY(request.unPackageRequest(kReadRequest));
    QCOMPARE(request.getSerialNum(), 17u);
    QCOMPARE(request.getPortName(), kPort);
    QCOMPARE(request.getDeviceType(), 1);
    QCOMPARE(request.getScrAddr(), quint8(254));
    QCOMPARE(request.getPortAddr(), quint8(1));
    QCOMPARE(request.getScanBoardAddr(), 3u);
    QCOMPARE(request.getHighAddr(), quint16(2560));
    QCOMPARE(request.getLowAddr(), quint16(256));
    QCOMPARE(request.getTimeout(), 3000);
    QCOMPARE(request.getTag(), QStringLiteral("readGamma"));
    QCOMPARE(request.getReplyDataLength(), 4);
    // Parsing a request also works out its part count: 4 bytes in parts of 2048 are one part.
    QCOMPARE(request.getPartCount(), 1);
    QCOMPARE(request.makePackageRequest(), kReadRequest);

    // The completion notice appends its name; the extra field is ignored.
    PackageRequestReadData reply;
    // A read reply has 21 fields, so the appended name is the 22nd. It leaves no trace: writing
    // the package again gives the reply without it.
    QVERIFY(reply.unPackageReply(kReadReply + QStringLiteral(",completeRequestReadData")));
    QCOMPARE(reply.getMaxPartSize(), 256);
    QCOMPARE(reply.getAckCode(), 0u);
    QCOMPARE(reply.dataLength(), 4u);
    QCOMPARE(reply.data(), QByteArray("\x01\x02\x03\x04", 4));
    QVERIFY(reply.isPackageSuccess());
    QCOMPARE(reply.makePackageReply(), kReadReply);

    PackageRequestWriteData write;
    QVERIFY(write.unPackageRequest(kWriteRequest));
    QCOMPARE(write.getPackageType(), PackTypes::write);
    QVERIFY(!write.bBroadcast());
    QCOMPARE(write.data(), QByteArray("\x12\x34", 2));
    QCOMPARE(write.makePackageRequest(), kWriteRequest);
}

void TestPackageText::portNameEscaping()
{
    // The comma parts fields and the slash parts data bytes, so neither may appear as such in a
    // port name. A slash becomes #*# and a comma becomes *#*.
    QCOMPARE(PackageBase::escapePortName(QStringLiteral("a/b,c")), QStringLiteral("a#*#b*#*c"));
    QCOMPARE(PackageBase::unescapePortName(QStringLiteral("a#*#b*#*c")), QStringLiteral("a/b,c"));

    PackageRequestReadData read(QStringLiteral("a/b,c"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QStringLiteral("t"), 1);
    const QString text = read.makePackageRequest();
    QVERIFY(text.contains(QStringLiteral(",a#*#b*#*c,")));
    PackageRequestReadData back;
    QVERIFY(back.unPackageRequest(text));
    QCOMPARE(back.getPortName(), QStringLiteral("a/b,c"));
}

void TestPackageText::baseReplyFieldCount()
{
    PackageBase reply;
    reply.setTag(QStringLiteral("before"));
    // Sixteen fields are a whole base but no reply, as the ack is missing. The refusal comes
    // before anything is stored, which the old tag shows; one more field and the same text is
    // read.
    QVERIFY(!reply.unPackageReply(base()));
    QCOMPARE(reply.getTag(), QStringLiteral("before"));
    QVERIFY(reply.unPackageReply(base() + QStringLiteral(",7")));
    QCOMPARE(reply.getAckCode(), 7u);
    QCOMPARE(reply.getTag(), QStringLiteral("tag"));
}

void TestPackageText::kindFieldPositions()
{
    // Read reply: reply data length and read kind at 17 and 18, not the ack at 16.
    PackageRequestRead read;
    // Were the ack skipped or counted twice, the length would read as 5 or as 1 instead of 64.
    QVERIFY(read.unPackageReply(base() + QStringLiteral(",5,64,1")));
    QCOMPARE(read.getAckCode(), 5u);
    QCOMPARE(read.getReplyDataLength(), 64);
    QCOMPARE(read.getReadType(), ReadTypes::file);

    // File write reply: name at 19, offset at 20.
    PackageRequestWriteFile file;
    QVERIFY(file.unPackageReply(base(QStringLiteral("1")) + QStringLiteral(",0,0,1,/tmp/x.bin,16")));
    QCOMPARE(file.FileNameWithPaht(), QStringLiteral("/tmp/x.bin"));
    QCOMPARE(file.Offset(), 16);
    QCOMPARE(file.writeType(), WriteTypes::file);

    // Memory read keeps its 64-bit offset in the last field both ways.
    PackageRequestReadMemData mem(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QStringLiteral("m"), 8, 65);
    // The offset is the last field in the request and in the reply; the ack goes in front of the
    // length and does not come between them.
    QVERIFY(mem.makePackageRequest().endsWith(QStringLiteral(",8,2,65")));
    QVERIFY(mem.makePackageReply().endsWith(QStringLiteral(",0,8,2,65")));
    PackageRequestReadMemData memBack;
    QVERIFY(memBack.unPackageReply(mem.makePackageReply()));
    QCOMPARE(memBack.offset(), qint64(65));

    PackageRequestReadFile readFile(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QStringLiteral("f"), 8,
                                    QStringLiteral("out.bin"));
    PackageRequestReadFile readFileBack;
    QVERIFY(readFileBack.unPackageRequest(readFile.makePackageRequest()));
    QCOMPARE(readFileBack.fileNameWithPath(), QStringLiteral("out.bin"));
    QCOMPARE(readFileBack.getReadType(), ReadTypes::file);

    PackageRequestWriteMemData writeMem(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QStringLiteral("w"),
                                        true, Q_INT64_C(4294967296), 300);
    const QString writeMemText = writeMem.makePackageRequest();
    // A memory write has its offset before its length, so here the offset is not the last field.
    // The value is above 32 bits and has to be written in full.
    QVERIFY(writeMemText.endsWith(QStringLiteral(",1,2,4294967296,300")));
}

void TestPackageText::dataField_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("partCount");
    QTest::addColumn<bool>("broadcast");

    // The tail begins at field 16: broadcast flag, write type, byte count, data. With the part
    // size of 2 from base(), three bytes make two parts.
    QTest::newRow("three bytes in parts of two") << QStringLiteral("0,0,3,1/2/3") << true
                                                 << QByteArray("\x01\x02\x03", 3) << 2 << false;
    // The count and the number of pieces have to match exactly. Too few and too many are both
    // refused, and neither is padded or cut.
    QTest::newRow("fewer pieces than bytes") << QStringLiteral("0,0,3,1/2") << false << QByteArray() << 0 << false;
    QTest::newRow("more pieces than bytes") << QStringLiteral("0,0,1,1/2") << false << QByteArray() << 0 << false;
    // Two pieces can never fill two billion bytes. The row is refused like any other mismatch, so
    // a count from the text must not decide by itself how much memory is set aside.
    QTest::newRow("count far above the text") << QStringLiteral("0,0,2000000000,1/2") << false << QByteArray() << 0
                                             << false;
    // A piece that is no 32-bit number reads as 0, which covers the empty ones and 4294967296.
    // 4294967295 still fits and leaves its low byte, 255.
    QTest::newRow("empty pieces and a number above 32 bits read as zero")
        << QStringLiteral("0,0,4,//4294967296/4294967295") << true << QByteArray("\x00\x00\x00\xff", 4) << 2 << false;
    // An empty data field would otherwise count as one empty piece. With a count of 0 it stands
    // for no bytes at all.
    QTest::newRow("empty data") << QStringLiteral("0,0,0,") << true << QByteArray() << 0 << false;
    QTest::newRow("256 kept to its low byte") << QStringLiteral("0,0,2,256/255") << true
                                              << QByteArray("\x00\xff", 2) << 1 << false;
    QTest::newRow("letters read as zero") << QStringLiteral("0,0,2,x/7") << true << QByteArray("\x00\x07", 2) << 1
                                          << false;
    QTest::newRow("broadcast flag 2 is set") << QStringLiteral("2,0,1,5") << true << QByteArray("\x05", 1) << 1
                                             << true;
    // 1234 is 4 * 256 + 210, so its low byte is 0xD2. Letters give 0 and the leading zero of 03
    // changes nothing. Seven bytes in parts of two make four parts.
    QTest::newRow("four digits and letters among short pieces")
        << QStringLiteral("0,0,7,12/1234/7/ab/255/03/9") << true << QByteArray("\x0c\xd2\x07\x00\xff\x03\x09", 7) << 4
        << false;
    // One slash parts two empty pieces, which gives two zero bytes.
    QTest::newRow("empty pieces count") << QStringLiteral("0,0,2,/") << true << QByteArray(2, '\0') << 1 << false;
}

void TestPackageText::dataField()
{
    QFETCH(QString, tail);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, data);
    QFETCH(int, partCount);
    QFETCH(bool, broadcast);

    PackageRequestWriteData write;
    // Data put there beforehand shows whether a refused text has touched it.
    write.setData(QByteArray("old"));
    QCOMPARE(write.unPackageRequest(base(QStringLiteral("1")) + QLatin1Char(',') + tail), accepted);
    // A refused data field leaves the package half changed: the base fields are the new ones and
    // the data the old. A caller must go by the return value and not by the fields.
    if (!accepted) {
        // Fields before the data are read; the data are not.
        QCOMPARE(write.getTag(), QStringLiteral("tag"));
        QCOMPARE(write.data(), QByteArray("old"));
        return;
    }
    QCOMPARE(write.data(), data);
    QCOMPARE(write.getPartCount(), partCount);
    QCOMPARE(write.bBroadcast(), broadcast);
}

void TestPackageText::badRequestTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readAccepted");
    QTest::addColumn<bool>("writeAccepted");
    QTest::newRow("empty") << QString() << false << false;
    QTest::newRow("one field") << QStringLiteral("17") << false << false;
    QTest::newRow("fifteen fields") << QStringLiteral("1,p,0,0,0,0,0,0,0,0,0,0,t,1,0") << false << false;
    QTest::newRow("base fields only") << base() << false << false;
    // Seventeen commas make eighteen fields, which is all a read request needs, and empty numbers
    // read as 0. A data write has twenty fields and refuses the text.
    QTest::newRow("eighteen empty fields") << QString(17, QLatin1Char(',')) << true << false;
    // A read looks at its own two fields and ignores what follows, so the bad count does not
    // concern it. The write has to reject it, although the number does not fit an int.
    QTest::newRow("data count too large") << base() + QStringLiteral(",0,0,99999999999,1/2") << true << false;
    QTest::newRow("data count negative") << base() + QStringLiteral(",0,0,-3,1/2/3") << true << false;
    QTest::newRow("more pieces than the count") << base() + QStringLiteral(",0,0,2,a/b/c") << true << false;
    // Letters count as pieces with the value 0, so two of them satisfy a count of two.
    QTest::newRow("good write") << base() + QStringLiteral(",0,0,2,a/b") << true << true;
}

void TestPackageText::badRequestTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, readAccepted);
    QFETCH(bool, writeAccepted);

    PackageRequestReadData read;
    // The text of the untouched package serves as a picture of its fields. When a read is refused
    // for having too few fields, none of them may have changed.
    const QString untouched = read.makePackageRequest();
    QCOMPARE(read.unPackageRequest(text), readAccepted);
    if (!readAccepted)
        QCOMPARE(read.makePackageRequest(), untouched);
    PackageRequestWriteData write;
    QCOMPARE(write.unPackageRequest(text), writeAccepted);

    // No kind may crash on any of these texts, request or reply.
    PackageRequestWriteFile file;
    PackageRequestReadMemData mem;
    PackageRequestReadFile readFile;
    PackageRequestWrite plainWrite;
    PackageBase plain;
    file.unPackageRequest(text);
    file.unPackageReply(text);
    mem.unPackageReply(text);
    readFile.unPackageRequest(text);
    plainWrite.unPackageReply(text);
    plain.unPackageReply(text);
    read.unPackageReply(text);
    write.unPackageReply(text);
}

void TestPackageText::numbersOutOfRange()
{
    PackageBase p;
    // The text has sixteen fields, which unPackage accepts, while a reply needs one more. Each
    // number is cut to the width of its field: 300 - 256 = 44, 256 leaves 0 in eight bits, 70000 -
    // 65536 = 4464, and letters give 0. The timeout is signed and keeps its minus.
    QVERIFY(p.unPackage(QStringLiteral("9,p,1,300,abc,256,70000,65536,2,0,0,-5,tag,1,0,2048")));
    QCOMPARE(p.getScrAddr(), quint8(44));
    QCOMPARE(p.getDesAddr(), quint16(0));
    QCOMPARE(p.getPortAddr(), quint8(0));
    QCOMPARE(p.getScanBoardAddr(), 70000u & 0xFFFF);
    QCOMPARE(p.getHighAddr(), quint16(0));
    QCOMPARE(p.getTimeout(), -5);
}

void TestPackageText::shortReadReplyWritesWhatItHas()
{
    PackageRequestReadData read(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QStringLiteral("t"), 8);
    // Eight bytes were asked for and two are there. The count written is the number held, so count
    // and pieces agree and the reader accepts the reply.
    read.setData(QByteArray("\x01\x02", 2));
    const QString text = read.makePackageReply();
    QVERIFY(text.endsWith(QStringLiteral(",2,1/2")));
    PackageRequestReadData back;
    QVERIFY(back.unPackageReply(text));
    QCOMPARE(back.data(), QByteArray("\x01\x02", 2));
}

void TestPackageText::fileWritePartCount()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.bin"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1000, 'z'));
    // The file has to be closed before its size counts, as the parse below looks it up on disk.
    f.close();
    PackageRequestWriteFile file;
    QVERIFY(file.unPackageRequest(base(QStringLiteral("1"), QStringLiteral("256")) + QStringLiteral(",0,1,") + path
                                  + QStringLiteral(",200")));
    // 1000 - 200 = 800 bytes are left, and 800 / 256 rounds up to 4. For a file that does not
    // exist the text is still accepted, with no parts.
    QCOMPARE(file.getPartCount(), 4); // 800 bytes after the offset
    PackageRequestWriteFile missing;
    QVERIFY(missing.unPackageRequest(base(QStringLiteral("1"), QStringLiteral("256"))
                                     + QStringLiteral(",0,1,/nonexistent/x,0")));
    QCOMPARE(missing.getPartCount(), 0);
}

void TestPackageText::textChangedInPlaceParsesAnew()
{
    // The same string object, parsed, changed and parsed again (also while a
    // copy of it is held elsewhere), must give the new values each time.
    QString text = kReadReply;
    PackageRequestReadData first;
    QVERIFY(first.unPackageReply(text));
    QCOMPARE(first.getSerialNum(), 17u);
    // Turns 17 into 18 while the length stays the same, so a parser going by the string's address
    // and size alone would hand back the old fields.
    text[1] = QLatin1Char('8');
    PackageRequestReadData second;
    QVERIFY(second.unPackageReply(text));
    QCOMPARE(second.getSerialNum(), 18u);
    // Both strings share one buffer until the next line changes text, which then gets a buffer of
    // its own. The earlier content stays with held, and parsing that afterwards must give the old
    // data again.
    const QString held = text;
    text.replace(text.size() - 7, 7, QStringLiteral("9/8/7/6"));
    PackageRequestReadData third;
    QVERIFY(third.unPackageReply(text));
    QCOMPARE(third.data(), QByteArray("\x09\x08\x07\x06", 4));
    QVERIFY(second.unPackageReply(held));
    QCOMPARE(second.data(), QByteArray("\x01\x02\x03\x04", 4));
}

void TestPackageText::extremeNumbersRoundTrip()
{
    // The largest value of each unsigned field, and -1 for the timeout. The serial uses all 32
    // bits, so it must be written and read as unsigned, while the timeout must keep its sign.
    PackageRequestReadData read(QStringLiteral("p"), 255, 255, 255, 255, 65535, 65535, 0, 255, -1,
                                QStringLiteral("t"), 4);
    read.setSerialNum(4294967295u);
    const QString text = read.makePackageRequest();
    QVERIFY(text.startsWith(QStringLiteral("4294967295,p,255,255,255,255,65535,65535,0,255,0,-1,t,")));
    PackageRequestReadData back;
    QVERIFY(back.unPackageRequest(text));
    QCOMPARE(back.getSerialNum(), 4294967295u);
    QCOMPARE(back.getTimeout(), -1);
    QCOMPARE(back.makePackageRequest(), text);
}

// The data write's Latin-1 forms are the text's bytes, whatever the data.
void TestPackageText::latin1WritesMatchText()
{
    // Holds each byte value once, so numbers of one, two and three digits and values above 127 are
    // all written.
    QByteArray every(256, '\0');
    for (int b = 0; b < 256; ++b)
        every[b] = char(b);
    // In the last case the declared length of 2 drops the third byte, so the writers have to go by
    // what the package kept, not by the array passed in.
    const QList<QPair<QByteArray, int>> cases = {
        {every, every.size()}, {QByteArray(), 0}, {QByteArray("\x07", 1), 1}, {QByteArray("\xff\x00\x64", 3), 2}};
    for (const auto &c : cases) {
        PackageRequestWriteData write(kPort, 254, 0, 1, 1, 3, 2560, 512, 0, 3000, QStringLiteral("set\u00e9"), true,
                                      c.first, c.second);
        write.setAckCode(7);
        // The buffer already holds one byte. The writer has to append and leave that byte in
        // place, since a caller puts the link's own leading byte there first.
        QByteArray request("\x0a");
        write.appendPackageRequestLatin1(&request);
        QCOMPARE(request, QByteArray("\x0a") + write.makePackageRequest().toLatin1());
        QByteArray reply;
        write.appendPackageReplyLatin1(&reply);
        QCOMPARE(reply, write.makePackageReply().toLatin1());
    }
}

void TestPackageText::latin1ParsesMatchText_data()
{
    QTest::addColumn<QString>("text");
    // Has seventeen fields, the base and an ack of 7, so the rows built on it are whole replies
    // once the kind's fields are added.
    const QString reply = QStringLiteral("9,p,1,254,0,1,3,2560,256,0,1,3000,tag,1,0,2,7");
    // No expected result is listed in these rows. The string parser decides what is right, and the
    // byte parser has to do the same, also where the answer is a refusal.
    QTest::newRow("worked write") << kWriteRequest;
    QTest::newRow("empty") << QString();
    QTest::newRow("base fields only") << base(QStringLiteral("1"));
    QTest::newRow("no data field") << base(QStringLiteral("1")) + QStringLiteral(",0,0,2");
    QTest::newRow("eighteen empty fields") << QString(17, QLatin1Char(','));
    QTest::newRow("twenty empty fields") << QString(19, QLatin1Char(','));
    QTest::newRow("fewer pieces") << base(QStringLiteral("1")) + QStringLiteral(",0,0,3,1/2");
    QTest::newRow("more pieces") << base(QStringLiteral("1")) + QStringLiteral(",0,0,1,1/2");
    QTest::newRow("count far above the text") << base(QStringLiteral("1")) + QStringLiteral(",0,0,2000000000,1/2");
    QTest::newRow("odd pieces") << base(QStringLiteral("1")) + QStringLiteral(",0,0,5,//4294967296/x/256");
    QTest::newRow("plus and spaces") << base(QStringLiteral("1")) + QStringLiteral(",0,0, +2,+1/ 2");
    // As a request these have data in field 19 and two fields behind it. The data must end at its
    // comma and not run on to the end of the text.
    QTest::newRow("fields after the data") << base(QStringLiteral("1")) + QStringLiteral(",1,0,2,1/2,9,completeX");
    QTest::newRow("empty data, more fields") << base(QStringLiteral("1")) + QStringLiteral(",0,0,0,,x");
    QTest::newRow("latin-1 tag") << QStringLiteral("9,p\u00e9,1,254,0,1,3,2560,256,0,1,3000,t\u00fc,1,0,2,0,0,1,200");
    QTest::newRow("worked reply") << reply + QStringLiteral(",0,0,2,18/52");
    QTest::newRow("reply with its completion suffix")
        << reply + QStringLiteral(",0,0,2,18/52,completeRequestWriteData");
    QTest::newRow("mixed pieces") << base(QStringLiteral("1")) + QStringLiteral(",0,0,8,12/1234/7/ab//255/0003/9");
    QTest::newRow("reply, pieces short") << reply + QStringLiteral(",0,0,3,18/52");
}

// Every text parses the same from its Latin-1 bytes as from the string, as
// a request and as a reply: accepted or refused alike, every field alike.
void TestPackageText::latin1ParsesMatchText()
{
    QFETCH(QString, text);
    const QByteArray bytes = text.toLatin1();
    // Writing the package as a reply covers the base and the kind's fields in one string. The part
    // count and the raw bytes are added because that text does not show the count.
    const auto state = [](const PackageRequestWriteData &w) {
        return QStringList{w.makePackageReply(), QString::number(w.getPartCount()),
                           QString::fromLatin1(w.data().toHex())};
    };
    {
        PackageRequestWriteData byText;
        PackageRequestWriteData byBytes;
        // Both start with the same old data, so a refused text that cleared it in one parser and
        // kept it in the other would show.
        byText.setData(QByteArray("old"));
        byBytes.setData(QByteArray("old"));
        QCOMPARE(byBytes.unPackageRequestLatin1(bytes.constData(), bytes.size()), byText.unPackageRequest(text));
        QCOMPARE(state(byBytes), state(byText));
    }
    {
        PackageRequestWriteData byText;
        // The same text is now read as a reply, where each field from 16 on means something else.
        // Rows written as requests mostly serve as malformed replies here.
        PackageRequestWriteData byBytes;
        QCOMPARE(byBytes.unPackageReplyLatin1(bytes.constData(), bytes.size()), byText.unPackageReply(text));
        QCOMPARE(state(byBytes), state(byText));
    }
}

void TestPackageText::readLatin1ParsesMatchText_data()
{
    QTest::addColumn<QStringList>("texts");
    const QString worked = kReadRequest;
    // Differs from the worked text in each name and holds an escaped port, so values kept from one
    // of them cannot pass for the other's.
    const QString other = QStringLiteral("3,p#*#q*#*r,0,254,1,2,0,1,2,0,0,500,t,0,0,256,1,0");
    QTest::newRow("worked") << QStringList{worked};
    // Coming back to the first text matters: what was kept from it has been replaced in between
    // and has to be built again.
    QTest::newRow("worked, then another port and tag, then worked") << QStringList{worked, other, worked};
    QTest::newRow("escaped port name") << QStringList{other};
    QTest::newRow("same port, another tag of the same length")
        << QStringList{worked, QString(worked).replace(QStringLiteral("readGamma"), QStringLiteral("readGammb"))};
    QTest::newRow("empty") << QStringList{QString()};
    QTest::newRow("seventeen fields") << QStringList{base() + QStringLiteral(",4")};
    QTest::newRow("eighteen empty fields") << QStringList{QString(17, QLatin1Char(','))};
    QTest::newRow("trailing comma only") << QStringList{base() + QStringLiteral(",4,")};
    QTest::newRow("fields after the last") << QStringList{base() + QStringLiteral(",4,0,x,9")};
    QTest::newRow("empty names") << QStringList{QStringLiteral("9,,1,254,0,1,3,2560,256,0,0,3000,,1,0,2,4,0")};
    QTest::newRow("negative signed fields")
        << QStringList{QStringLiteral("9,p,-1,254,0,1,3,2560,256,0,-1,-3000,tag,1,0,2,-4,-1")};
    QTest::newRow("negative unsigned field")
        << QStringList{QStringLiteral("9,p,1,-254,0,1,3,2560,256,0,0,3000,tag,1,0,2,4,0")};
    QTest::newRow("plus and spaces")
        << QStringList{QStringLiteral("9,p,+1, 254,0,1,3,2560,256 ,0,0,3000,tag,1,0,2,+4,0")};
    QTest::newRow("letters in a number") << QStringList{QStringLiteral("9,p,1,254,0,1,3,25x0,256,0,0,3000,tag,1,0,2,4,0")};
    // Each value is larger than its field can hold. The byte parser may not simply add up digits
    // and cut the result unless that gives what the string parser gives.
    QTest::newRow("numbers beyond their fields")
        << QStringList{QStringLiteral("4294967301,p,257,65791,300,511,70000,65537,65538,260,0,2147483648,tag,7,9,"
                                      "4294967296,4294967297,3")};
    QTest::newRow("nineteen and twenty digits")
        << QStringList{QStringLiteral("9999999999999999999,p,123456789012345678,254,0,1,3,2560,256,0,0,"
                                      "1234567890123456789,tag,1,0,2,99999999999999999999,0")};
    QTest::newRow("latin-1 names")
        << QStringList{QStringLiteral("9,p\u00e9,1,254,0,1,3,2560,256,0,0,3000,t\u00fc,1,0,2,4,0")};
    QTest::newRow("read type and part size") << QStringList{QStringLiteral("9,p,1,254,0,1,3,2560,256,0,0,3000,tag,1,0,0,4100,2")};
    // The text after the serial as the one before: what was read from it
    // then, with this serial. Anything else is read again.
    const QString rest = worked.mid(worked.indexOf(QLatin1Char(',')));
    QTest::newRow("same text, another serial")
        << QStringList{worked, QStringLiteral("4294967295") + rest, QStringLiteral("0") + rest, worked};
    // The read type changes from 0 to 2 and the length stays the same, so a comparison that stops
    // short of the last character would miss it.
    QTest::newRow("same text, the last field another")
        << QStringList{worked, worked.left(worked.size() - 1) + QLatin1Char('2'), worked};
    QTest::newRow("same text, one more field") << QStringList{worked, worked + QStringLiteral(",0"), worked};
    // Dropping two characters removes the comma and the last field, which leaves seventeen fields,
    // one too few. The kept text must not let it through.
    QTest::newRow("same text, the last field cut") << QStringList{worked, worked.left(worked.size() - 2), worked};
    // The shortcut for a known text must read the serial as the full parse does, also when it has
    // a sign or is no number.
    QTest::newRow("serial not plain, then the same text")
        << QStringList{worked, QStringLiteral("+5") + rest, QStringLiteral("x") + rest, QStringLiteral("5") + rest};
    QTest::newRow("same text after a refused one")
        << QStringList{worked, QStringLiteral("9,p,1,254,0,1,3,25x0,256,0,0,3000,tag,1,0,2,4,0"), worked};
    // A lone serial has no comma and is refused. What was kept from the text before it must
    // neither be used for it nor be spoiled by it.
    QTest::newRow("serial alone, then the same text")
        << QStringList{worked, QStringLiteral("17"), QStringLiteral("18") + rest};
    const QString emptyTag = QStringLiteral("9,p#*#q,1,254,0,1,3,2560,256,0,0,3000,,1,0,2,4,0");
    QTest::newRow("same text with an empty tag and an escaped port")
        << QStringList{worked, emptyTag, QStringLiteral("10") + emptyTag.mid(1), worked};
}

// A read request parses the same from its Latin-1 bytes as from the string,
// one text after the other on the same thread: accepted or refused alike,
// every field alike.
void TestPackageText::readLatin1ParsesMatchText()
{
    QFETCH(QStringList, texts);
    const auto state = [](const PackageRequestReadData &r) {
        return QStringList{r.makePackageReply(), r.getPortName(), r.getTag(), QString::number(r.getPartCount()),
                           QString::number(int(r.getPackageType())), QString::number(r.getTimeout())};
    };
    // Fresh packages for each text, so nothing is left over in the objects themselves. What one
    // turn can pass to the next is what the parser keeps on its own.
    for (const QString &text : texts) {
        const QByteArray bytes = text.toLatin1();
        PackageRequestReadData byText;
        PackageRequestReadData byBytes;
        QCOMPARE(byBytes.unPackageRequestLatin1(bytes.constData(), bytes.size()), byText.unPackageRequest(text));
        QCOMPARE(state(byBytes), state(byText));
    }
}

void TestPackageText::readLatin1ReplyMatchesText_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("length");
    QByteArray every(256, '\0');
    for (int b = 0; b < 256; ++b)
        every[b] = char(b);
    QTest::newRow("every byte") << kPort << QStringLiteral("readGamma") << every << 256;
    QTest::newRow("one byte") << kPort << QStringLiteral("readGamma") << QByteArray("\x07", 1) << 1;
    QTest::newRow("no data") << kPort << QString() << QByteArray() << 4;
    // Four bytes were asked for and two are held, so the length field says 4 while the data count
    // says 2.
    QTest::newRow("fewer bytes than asked") << kPort << QStringLiteral("t") << QByteArray("\xff\x00", 2) << 4;
    QTest::newRow("escaped port, latin-1 tag")
        << QStringLiteral("a/b,c") << QStringLiteral("t\u00fc") << QByteArray("\x01\x02", 2) << 2;
    QTest::newRow("empty port") << QString() << QStringLiteral("t") << QByteArray("\x01", 1) << 1;
    // This character has no Latin-1 byte, so the writer has to put in the same replacement as
    // toLatin1.
    QTest::newRow("tag beyond latin-1") << kPort << QStringLiteral("t\u4e2d") << QByteArray("\x01", 1) << 1;
}

// The completion's bytes are the reply text's Latin-1, one reply after the
// other on the same thread (the port name's and the tag's bytes are kept
// between them: another tag of the same length must not pass for the last).
void TestPackageText::readLatin1ReplyMatchesText()
{
    QFETCH(QString, port);
    QFETCH(QString, tag);
    QFETCH(QByteArray, data);
    QFETCH(int, length);
    QString sameLength = tag.isEmpty() ? QStringLiteral("z") : tag;
    // Changes the first character into one it surely was not: z, or y if it was z already. The
    // length stays the same for a tag that was not empty.
    sameLength[0] = sameLength.at(0) == QLatin1Char('z') ? QLatin1Char('y') : QLatin1Char('z');
    // The first turn fills what is kept, the second may change the port, the third changes the tag
    // alone, the fourth the port alone, and the last returns to an earlier pair. Reordering them
    // would lose some of these transitions.
    const QList<QPair<QString, QString>> turns = {
        {kPort, tag}, {port, tag}, {port, sameLength}, {QStringLiteral("other"), tag}, {port, tag}};
    for (const auto &turn : turns) {
        const QString &name = turn.first;
        PackageRequestReadData read(name, 254, 0, 1, 1, 3, 2560, 512, 9, 3000, turn.second, CommResults::timeout,
                                    length);
        read.setData(data);
        read.setAckCode(7);
        read.setSerialNum(2000000000);
        read.setPackResult(PackageResults::invalidPort);
        // The leading byte must survive, which shows that the reply is appended and does not
        // replace the buffer.
        QByteArray reply("\x0d");
        read.appendPackageReplyLatin1(&reply);
        QCOMPARE(reply, QByteArray("\x0d") + read.makePackageReply().toLatin1());
    }
}

// One read after another on the same thread, each with one field changed
// from the one before (the names in the same strings otherwise): its
// request and completion bytes are those of its texts, and its completion's
// bytes read as its completion text does, field for field.
void TestPackageText::readLatin1RequestAndReplyReadEachFieldAlone()
{
    PackageRequestReadData read(kPort, 254, 0, 1, 1, 3, 2560, 512, 9, 3000, QStringLiteral("r"), CommResults::ok, 1);
    read.setData(QByteArray("\x05", 1));
    // The changes add up, as they all act on the one read. The first two do nothing: the first
    // round fills what the writers keep and the second writes the same again. The one at the end
    // repeats the state just before it.
    const QList<std::function<void()>> changes = {
        [] {},
        [] {},
        [&] { read.setSerialNum(read.getSerialNum() + 1); },
        [&] { read.setDeviceType(read.getDeviceType() + 1); },
        [&] { read.setScrAddr(quint8(read.getScrAddr() + 1)); },
        [&] { read.setDesAddr(quint8(read.getDesAddr() + 1)); },
        [&] { read.setPortAddr(quint8(read.getPortAddr() + 1)); },
        [&] { read.setScanBoardAddr(read.getScanBoardAddr() + 1); },
        [&] { read.setHighAddr(quint16(read.getHighAddr() + 1)); },
        [&] { read.setLowAddr(quint16(read.getLowAddr() + 1)); },
        [&] { read.setReserved2(read.getReserved2() + 1); },
        [&] { read.setPackageType(PackTypes::write); },
        [&] { read.setTimeout(read.getTimeout() + 1); },
        [&] { read.setTag(QStringLiteral("s")); },
        [&] { read.setTag(QStringLiteral("ss")); },
        [&] { read.setPortName(QStringLiteral("other")); },
        [&] { read.setPortName(QStringLiteral("a/b,c")); },
        [&] { read.setCommResult(CommResults::timeout); },
        [&] { read.setPackResult(PackageResults::invalidPort); },
        [&] { read.setMaxPartSize(read.getMaxPartSize() + 1); },
        [&] { read.setReplyDataLength(2); },
        [&] { read.setAckCode(3); },
        [&] { read.setData(QByteArray("\x06", 1)); },
        [&] { read.setData(QByteArray("\xff", 1)); },
        [&] { read.setData(QByteArray("\x00\x01", 2)); read.setDataLength(2); },
        [&] { read.setData(QByteArray("\x07", 1)); read.setDataLength(1); },
        [] {},
    };
    const auto state = [](const PackageRequestReadData &r) {
        return QStringList{r.makePackageReply(), QString::number(r.getPartCount()),
                           QString::fromLatin1(r.data().toHex()), r.getPortName(), r.getTag()};
    };
    for (int i = 0; i < changes.size(); ++i) {
        changes.at(i)();
        QByteArray request;
        read.appendPackageRequestLatin1(&request);
        // The message is the position in the list, which tells which change went wrong.
        QVERIFY2(request == read.makePackageRequest().toLatin1(), qPrintable(QString::number(i)));
        QByteArray reply;
        read.appendPackageReplyLatin1(&reply);
        QVERIFY2(reply == read.makePackageReply().toLatin1(), qPrintable(QString::number(i)));
        const QString text = read.makePackageReply();
        const QByteArray bytes = text.toLatin1();
        PackageRequestReadData byText;
        PackageRequestReadData byBytes;
        QVERIFY(byText.unPackageReply(text));
        QVERIFY(byBytes.unPackageReplyLatin1(bytes.constData(), bytes.size()));
        QVERIFY2(state(byBytes) == state(byText), qPrintable(QString::number(i)));
        // Compares with the source as well, since the two parsers could agree with each other and
        // both be wrong.
        QCOMPARE(byBytes.data(), read.data());
    }
}

void TestPackageText::readLatin1ReplyNumbersMatchText_data()
{
    QTest::addColumn<int>("value");
    // The values sit on both sides of a change in the number of digits, such as 9 and 10 or 999
    // and 1000. The smallest int is written as a subtraction because 2147483648 by itself does not
    // fit an int.
    for (int value : {0, 9, 10, 99, 100, 101, 999, 1000, 65535, 100000, 2147483647, -1, -9, -10, -2147483647 - 1})
        QTest::newRow(qPrintable(QString::number(value))) << value;
}

// Every number of a completion, at the widths where its digits change, is
// written as the reply text writes it.
void TestPackageText::readLatin1ReplyNumbersMatchText()
{
    QFETCH(int, value);
    // The casts cut each value to its field, so 1000 gives 232 in the byte fields and stays 1000
    // in the timeout and the length. A value of -1 gives 255 and 65535 in the unsigned ones.
    PackageRequestReadData read(kPort, quint8(value), quint8(value), quint8(value), quint8(value), quint16(value),
                                quint16(value), quint16(value), quint8(value), value, QStringLiteral("t"),
                                CommResults::ok, value);
    // The serial is unsigned: -1 has to appear as 4294967295 here, while the timeout of the same
    // package appears as -1.
    read.setSerialNum(value);
    read.setMaxPartSize(value);
    read.setAckCode(quint8(value));
    read.setData(QByteArray(1, char(value)));
    QByteArray reply;
    read.appendPackageReplyLatin1(&reply);
    QCOMPARE(reply, read.makePackageReply().toLatin1());
}

void TestPackageText::readLatin1RequestMatchesText_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<quint32>("serial");
    QTest::newRow("one byte") << kPort << QStringLiteral("r") << 1 << 3000 << 1u;
    QTest::newRow("long read, serial above 31 bits") << kPort << QStringLiteral("readGamma") << 65536 << 30000
                                                     << 4000000000u;
    QTest::newRow("no tag, nothing asked") << kPort << QString() << 0 << 0 << 0u;
    QTest::newRow("negative numbers") << kPort << QStringLiteral("t") << -5 << -1 << 7u;
    QTest::newRow("escaped port, latin-1 tag")
        << QStringLiteral("a/b,c") << QStringLiteral("t\u00fc") << 2 << 3000 << 12u;
    // The name already contains the marks, which are written as they stand. Parsing turns it into
    // x/y followed by a comma, and writing that escapes it to the same text again, so the bytes
    // agree although the name itself does not survive.
    QTest::newRow("port with the escape marks") << QStringLiteral("x#*#y*#*") << QStringLiteral("t") << 2 << 3000 << 3u;
    QTest::newRow("empty port") << QString() << QStringLiteral("t") << 1 << 3000 << 4u;
    QTest::newRow("names beyond latin-1") << QStringLiteral("p\u4e2d") << QStringLiteral("t\u4e2d") << 1 << 3000 << 5u;
    // Such a character takes two 16-bit units in a QString, so the number of units is not the
    // number of characters. The bytes must still be those of toLatin1.
    QTest::newRow("names with a character beyond sixteen bits")
        << QString::fromUtf8("p\xF0\x9F\x98\x80/") << QString::fromUtf8("\xF0\x9F\x98\x80") << 1 << 3000 << 6u;
    QTest::newRow("numbers of every width") << kPort << QStringLiteral("r") << 100 << 1000000007 << 4294967295u;
    // Zeros inside a number must be kept: a writer that puts out several digits at a time would
    // lose them if it left out the zeros in front of each group.
    QTest::newRow("numbers with inner zeros") << kPort << QStringLiteral("r") << 10 << 2000000000 << 1000000u;
}

// A data read goes to the server as its request text's Latin-1, written
// straight into the link's bytes; one request after the other on the same
// thread, so that a port's name or a tag of the same length as the last
// one's must not pass for it.
void TestPackageText::readLatin1RequestMatchesText()
{
    QFETCH(QString, port);
    QFETCH(QString, tag);
    QFETCH(int, length);
    QFETCH(int, timeout);
    QFETCH(quint32, serial);
    const auto other = [](QString text) {
        if (text.isEmpty())
            return QStringLiteral("z");
        // Replaces one 16-bit unit. For the tag made of a single character of two units this
        // leaves the second half standing alone, which the writer has to handle as well.
        text[0] = text.at(0) == QLatin1Char('z') ? QLatin1Char('y') : QLatin1Char('z');
        return text;
    };
    const QList<QPair<QString, QString>> turns = {
        {kPort, tag}, {port, tag}, {other(port), tag}, {port, other(tag)}, {port, tag}};
    for (const auto &turn : turns) {
        PackageRequestReadData read(turn.first, 254, 3, 1, 2, 7, 2560, 512, 9, timeout, turn.second,
                                    CommResults::timeout, length);
        read.setSerialNum(serial);
        read.setPackResult(PackageResults::invalidPort);
        QByteArray request("\x0d");
        read.appendPackageRequestLatin1(&request);
        // makePayload puts the given byte in front of the text's Latin-1, so this compares the
        // direct writer with the longer way through a string.
        QCOMPARE(request, LinkCodec::makePayload(0x0d, read.makePackageRequest()));
        // The room is an upper limit for the text without the leading byte. A caller that reserves
        // it relies on the request never being longer, whatever the names and numbers.
        QVERIFY(request.size() <= 1 + read.packageRequestLatin1Room());
        PackageRequestReadData parsed;
        // Skips the leading byte, which is no part of the request. Names with characters outside
        // Latin-1 come back changed, so what is compared is the text written again and not the
        // names.
        QVERIFY(parsed.unPackageRequestLatin1(request.constData() + 1, request.size() - 1));
        QCOMPARE(parsed.makePackageRequest().toLatin1(), request.mid(1));
    }
}

void TestPackageText::readReplyFromBytesMatchesText_data()
{
    QTest::addColumn<QString>("text");
    // Base fields of a reply up to its ack, then read length and type.
    const auto head = [](const QString &serial, const QString &devType, const QString &timeout, const QString &ack) {
        // Gives nineteen fields, ending with the read length 4 and the type 0. A row adds the data
        // count and the data, which makes the 21 of a read reply.
        return QStringLiteral("%1,USB.Port.1.Hub.2,%2,254,0,1,3,2560,256,0,0,%3,readGamma,1,0,256,%4,4,0")
            .arg(serial, devType, timeout, ack);
    };
    const QString plain = head(QStringLiteral("17"), QStringLiteral("1"), QStringLiteral("3000"), QStringLiteral("0"));
    QTest::newRow("worked reply") << kReadReply;
    QTest::newRow("with its completion suffix") << kReadReply + QStringLiteral(",completeRequestReadData");
    QTest::newRow("empty") << QString();
    QTest::newRow("base fields only") << base(QStringLiteral("0")) + QStringLiteral(",0");
    QTest::newRow("one field short") << plain + QStringLiteral(",4");
    // Twenty commas make twenty-one empty fields, exactly as many as a read reply has, so the
    // number of fields is no reason to refuse it.
    QTest::newRow("twenty empty fields") << QString(20, QLatin1Char(','));
    QTest::newRow("negative numbers") << head(QStringLiteral("17"), QStringLiteral("-1"), QStringLiteral("-3000"),
                                              QStringLiteral("-5"))
                                             + QStringLiteral(",2,1/2");
    QTest::newRow("lone minus") << head(QStringLiteral("17"), QStringLiteral("-"), QStringLiteral("3000"),
                                        QStringLiteral("0"))
                                       + QStringLiteral(",2,1/2");
    QTest::newRow("minus zero and double minus")
        << head(QStringLiteral("17"), QStringLiteral("-0"), QStringLiteral("--1"), QStringLiteral("0"))
               + QStringLiteral(",2,1/2");
    // 4294967313 is 2 to the power of 32 plus 17. A parser that let the number wrap would see 17,
    // so this row tells wrapping apart from whatever the string parser does.
    QTest::newRow("serial above 32 bits") << head(QStringLiteral("4294967313"), QStringLiteral("1"),
                                                  QStringLiteral("3000"), QStringLiteral("0"))
                                                 + QStringLiteral(",1,9");
    QTest::newRow("nineteen and twenty digits")
        << head(QStringLiteral("9999999999999999999"), QStringLiteral("1"), QStringLiteral("99999999999999999999"),
                QStringLiteral("0"))
               + QStringLiteral(",1,9");
    QTest::newRow("plus, spaces and hex") << head(QStringLiteral("+17"), QStringLiteral(" 1"), QStringLiteral("0x10"),
                                                  QStringLiteral("0"))
                                                 + QStringLiteral(",1,9");
    QTest::newRow("data length not plain") << plain + QStringLiteral(", 2,1/2");
    QTest::newRow("negative data length") << plain + QStringLiteral(",-1,1/2");
    QTest::newRow("empty data") << plain + QStringLiteral(",0,");
    // Nine bytes are announced and two follow. The byte parser must not read on past the field to
    // make up the number.
    QTest::newRow("count above the data") << plain + QStringLiteral(",9,1/2");
    QTest::newRow("odd pieces") << plain + QStringLiteral(",5,//4294967296/x/256");
    QTest::newRow("escaped port and latin-1 tag")
        << QStringLiteral("3,%1,1,254,0,1,3,2560,256,0,0,3000,t\u00fc,1,0,256,0,4,0,1,200")
               .arg(PackageBase::escapePortName(QStringLiteral("a/b,c")));
    QTest::newRow("empty fields among numbers") << QStringLiteral("17,p,,254,,1,3,2560,256,0,0,3000,tag,1,0,256,0,4,0,1,7");
    QTest::newRow("timed out") << QStringLiteral("17,p,1,254,0,1,3,2560,256,0,0,3000,tag,2,3,256,0,1,0,1,0");
    // The rows from here on have a data count of 1 and vary the single piece: its size, its
    // digits, what is in it and what follows it. A special path for one byte has to agree with the
    // general one on each of them.
    QTest::newRow("one byte above 255") << plain + QStringLiteral(",1,300");
    QTest::newRow("one byte of four digits") << plain + QStringLiteral(",1,1000");
    QTest::newRow("one byte with leading zeros") << plain + QStringLiteral(",1,007");
    QTest::newRow("one byte with a letter") << plain + QStringLiteral(",1,7x");
    QTest::newRow("one byte, two pieces") << plain + QStringLiteral(",1,1/2");
    QTest::newRow("one byte, empty") << plain + QStringLiteral(",1,");
    QTest::newRow("one byte, a suffix after it") << plain + QStringLiteral(",1,255,completeRequestReadData");
}

// A read's completion reads the same from the link's bytes as from the
// string: accepted or refused alike, every field alike.
// Each row is read again after a reply whose port name and tag differ from
// its own in content only (the names of the last reply are kept).
void TestPackageText::readReplyFromBytesMatchesText()
{
    QFETCH(QString, text);
    QStringList fields = text.split(QLatin1Char(','));
    // Field 1 is the port name and field 12 the tag. Short rows do not have them, hence the check
    // of the size.
    for (const int name : {1, 12}) {
        if (name < fields.size()) {
            QString &field = fields[name];
            // Each character is replaced by one that differs from it, so the length stays the same
            // and no character matches. A comparison of lengths alone would take the old name for
            // the new one.
            for (QChar &c : field)
                c = c == QLatin1Char('z') ? QLatin1Char('y') : QLatin1Char('z');
        }
    }
    const auto state = [](const PackageRequestReadData &r) {
        return QStringList{r.makePackageReply(),          QString::number(r.getPartCount()),
                           QString::fromLatin1(r.data().toHex()), QString::number(r.dataLength()),
                           r.getPortName(),               r.getTag()};
    };
    // The row, its altered twin, and the row again: each turn meets names kept from a text of the
    // same shape, and the last one must not get those of the twin.
    for (const QString &turn : {text, fields.join(QLatin1Char(',')), text}) {
        const QByteArray bytes = turn.toLatin1();
        PackageRequestReadData byText;
        PackageRequestReadData byBytes;
        for (PackageRequestReadData *r : {&byText, &byBytes}) {
            // Data and length are preset to the same values in both, so a refused reply has to
            // leave both packages equally untouched.
            r->setData(QByteArray("old"));
            r->setDataLength(3);
        }
        QCOMPARE(byBytes.unPackageReplyLatin1(bytes.constData(), bytes.size()), byText.unPackageReply(turn));
        QCOMPARE(state(byBytes), state(byText));
    }
}

// Creates the application object and runs the class declared above. The slots defined below it
// belong to that class and are run too.
QTEST_GUILESS_MAIN(TestPackageText)
void TestPackageText::longDataFieldsParseAlike_data()
{
    // Pieces of random bytes, one of them replaced by `odd` at `at`; the
    // count asked for is the number of pieces plus `countOff`.
    QTest::addColumn<QByteArray>("odd");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("countOff");
    // A position of -1 matches no piece, so nothing is replaced in these three rows and the count
    // alone varies.
    QTest::newRow("plain pieces") << QByteArray() << -1 << 0;
    QTest::newRow("one piece too few asked for") << QByteArray() << -1 << -1;
    QTest::newRow("one piece more asked for") << QByteArray() << -1 << 1;
    // Each text breaks a different assumption of a fast path: more than three digits, no digit,
    // nothing at all, beyond 32 bits, leading zeros, a sign, a space, digits before a letter, and
    // many digits with a small value.
    const QList<QByteArray> odds = {"1234", "x", "", "4294967296", "007", "+5", " 9", "25a", "0000000000255"};
    for (const QByteArray &odd : odds) {
        // The first piece, pieces at every place in a window of sixteen
        // units, and the last pieces.
        for (int at : {0, 1, 2, 3, 4, 5, 6, 7, 8, 37, 396, 398, 399})
            QTest::addRow("\"%s\" as piece %d", odd.constData(), at) << odd << at << 0;
    }
    QTest::newRow("empty piece last") << QByteArray() << 399 << 0;
}

// The Latin-1 parse reads long fields many pieces at a time: whatever a
// field holds, it must read it as the 16-bit parse does, piece for piece.
void TestPackageText::longDataFieldsParseAlike()
{
    QFETCH(QByteArray, odd);
    QFETCH(int, at);
    QFETCH(int, countOff);
    constexpr int Pieces = 400;
    QByteArray text;
    // The fixed start value makes each run produce the same pieces, so a failure can be repeated.
    // The unsigned arithmetic wraps by definition.
    quint32 seed = 12345;
    for (int i = 0; i < Pieces; ++i) {
        if (i > 0)
            text += '/';
        // The generator steps on even where the piece is replaced, so the other pieces are the
        // same in each row. The bits are taken from 16 upwards because the lowest ones of such a
        // generator repeat quickly.
        seed = seed * 1103515245u + 12345u;
        text += i == at ? odd : QByteArray::number((seed >> 16) & 0xFF);
    }
    const QString wide = QString::fromLatin1(text);
    // Both outputs start with the same content, so a parser that alters its output on refusal
    // while the other does not would be caught by the comparison below.
    QByteArray fromWide("unset");
    QByteArray fromLatin1("unset");
    const bool wideOk = PackageBase::parseDataField(QStringView(wide), Pieces + countOff, &fromWide);
    const bool latin1Ok = PackageBase::parseDataFieldLatin1(text.constData(), text.size(), Pieces + countOff, &fromLatin1);
    QCOMPARE(latin1Ok, wideOk);
    // The number of pieces is the one ground for refusal here. Odd pieces are accepted and read as
    // some byte; the wide parse defines which one.
    QCOMPARE(wideOk, countOff == 0);
    QCOMPARE(fromLatin1, fromWide);
    if (wideOk && at < 0) {
        // A plain field reads back the bytes it was written from.
        QByteArray data;
        // Works out the bytes a third way, by splitting, so that a mistake shared by both parsers
        // would show in the plain row.
        for (const QByteArray &piece : text.split('/'))
            data += char(piece.toUInt());
        QCOMPARE(fromLatin1, data);
    }
}


// A write's echo is checked against the data it was written for instead of
// read: only the very text written for those bytes and that count passes,
// whatever the length (the check works a piece of the field at a time).
void TestPackageText::dataFieldCheckedAgainstData_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("countOff");
    QTest::addColumn<QByteArray>("edit"); // "", or "<what>@<where>" applied to the written field
    QTest::addColumn<bool>("same");
    // The sizes lie around 1024, where one stretch of the check ends, with 1 and 2 as the smallest
    // and 3001 ending inside a stretch.
    for (int size : {1, 2, 1023, 1024, 1025, 2048, 3001}) {
        const QByteArray n = QByteArray::number(size);
        QTest::newRow(QByteArray("as written, " + n).constData()) << size << 0 << QByteArray() << true;
        // The field holds one piece more than the count allows. For a size of 1 the count is 0,
        // and a field that is not empty has to fail.
        QTest::newRow(QByteArray("count one short, " + n).constData()) << size << -1 << QByteArray() << false;
        QTest::newRow(QByteArray("last unit changed, " + n).constData()) << size << 0 << QByteArray("change@last") << false;
        QTest::newRow(QByteArray("first unit changed, " + n).constData()) << size << 0 << QByteArray("change@0") << false;
        QTest::newRow(QByteArray("a piece more, " + n).constData()) << size << 0 << QByteArray("append@/0") << false;
        // Cutting one character leaves either a shorter number or a field ending in a slash. The
        // check must notice that the text ends early and not read on beyond it.
        QTest::newRow(QByteArray("last unit cut, " + n).constData()) << size << 0 << QByteArray("cut@last") << false;
    }
    // Where one piece of the check ends and the next begins.
    QTest::newRow("piece at 1024 written with a leading zero") << 2048 << 0 << QByteArray("zero@1024") << false;
    QTest::newRow("separator at 1024 dropped") << 2048 << 0 << QByteArray("dropslash@1024") << false;
    // A count beyond the data writes the data, as appendDataFieldLatin1 does.
    QTest::newRow("count above the data") << 1024 << 1 << QByteArray() << true;
    // No data and a count of 0 are written as an empty field, and that passes.
    QTest::newRow("empty") << 0 << 0 << QByteArray() << true;
}

void TestPackageText::dataFieldCheckedAgainstData()
{
    QFETCH(int, size);
    QFETCH(int, countOff);
    QFETCH(QByteArray, edit);
    QFETCH(bool, same);
    QByteArray data(size, '\0');
    // A fixed start value again, so the field for a given size is the same in each run and the
    // edits hit the same characters.
    quint32 seed = 777;
    for (int i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        data[i] = char((seed >> 16) & 0xFF);
    }
    QByteArray field;
    // The field comes from the real writer, since the check is defined by what that writer puts
    // out.
    PackageBase::appendDataFieldLatin1(&field, data, size);
    // The offset in the field where piece `index` starts.
    const auto pieceStart = [&field](int index) {
        int at = 0;
        // Steps over one separator for each earlier piece. It needs a field with more pieces than
        // the index, as a missing slash would send the search back to 0; the rows that use it have
        // 2048.
        for (int i = 0; i < index; ++i)
            at = field.indexOf('/', at) + 1;
        return at;
    };
    // A changed digit stays a digit, so 255 may become 256 and the field still looks like numbers.
    // The added zero keeps the value and alters the text alone, which has to fail as well.
    // Dropping the slash before piece 1024 joins two numbers into one.
    if (edit == "change@last")
        field[field.size() - 1] = field.at(field.size() - 1) == '9' ? '8' : char(field.at(field.size() - 1) + 1);
    else if (edit == "change@0")
        field[0] = field.at(0) == '9' ? '8' : char(field.at(0) + 1);
    else if (edit == "append@/0")
        field += "/0";
    else if (edit == "cut@last")
        field.chop(1);
    else if (edit == "zero@1024")
        field.insert(pieceStart(1024), '0');
    else if (edit == "dropslash@1024")
        field.remove(pieceStart(1024) - 1, 1);
    // The count differs from the data size where the row asks for it. A count one too high still
    // passes, since the writer stops at the end of the data and the text is the same; one too low
    // does not.
    QCOMPARE(PackageBase::isDataFieldLatin1Of(field.constData(), field.size(), data, size + countOff), same);
}

#include "tst_packagetext.moc"
