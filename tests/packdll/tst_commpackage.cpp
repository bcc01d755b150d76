/*
 * Checks the third generation frames of the comm package classes: the bytes a request produces,
 * what a reply reads from bytes, and how the unpackager finds a frame in a stream. Most tests are
 * tables whose rows give bytes and the expected result, length and position. The later tests
 * follow ownership instead: a request keeps its reply, handlers and completion records, and
 * `destroyed` signals or pointer comparisons show when these go or are used again. No device or
 * port is opened; frames are made and handed over directly.
 */
#include "comcontroller.h"
#include "commpackage.h"
#include "unpackager.h"

#include <QtTest>

namespace {

// Turns spaced hex text into bytes: "12 34" gives the two bytes 0x12 and 0x34.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The bytes of an answer from 0xFE for address 0x10, 20 bytes plus the data. replyParse() relies
// on that address. A nonzero `ack` still makes a well-formed frame.
QByteArray replyFrame(quint8 serial, const QByteArray &data, quint8 ack = 0, OpCodeTypes op = OpCodeTypes::read)
{
    CommPackageReplyThirdGeneration reply(serial, op, ack, 0, 0, 0xFE, 0, 0, 0, 0x10, 0, data, data.size());
    return reply.Datagram();
}

} // namespace

// The measuring tests share one set of result numbers: 0 for a whole frame, 1 for bytes that may
// still become one, 3 for bytes that cannot be used.
class TestCommPackage : public QObject
{
    Q_OBJECT
private slots:
    void requestFrames_data();
    void requestFrames();
    void requestLengths_data();
    void requestLengths();
    void drawnSerialsNeverReach255();
    void replyParse_data();
    void replyParse();
    void replyParsedAgainHoldsOnlyItsFrame_data();
    void replyParsedAgainHoldsOnlyItsFrame();
    void recycledFrameParsesItsNextAnswerIntoItsReply();
    void replyMeasure_data();
    void replyMeasure();
    void requestMeasure_data();
    void requestMeasure();
    void unpackagerFinds_data();
    void unpackagerFinds();
    void completedFrameDeletedAtOnce();
    void sharedHandlerGoesWithItsLastHolder_data();
    void sharedHandlerGoesWithItsLastHolder();
};

void TestCommPackage::requestFrames_data()
{
    QTest::addColumn<int>("serial");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("frame");

    // Byte 3 is the serial, 7 the port, 8 and 9 the card, 10 the op code, 12 to 15 the address, 16
    // and 17 the length, low bytes first. The last two bytes are the sum from byte 2 on plus
    // 0x5555: 0x11 + 0xFE + 0x10 + 0x04 is 0x123, which makes 0x5678, sent as 78 56. A read puts
    // the length it wants in the length field and carries no data.
    QTest::newRow("read-4-at-0x10") << 0x11 << 0 << 0 << 0 << 0x10 << 4 << QByteArray()
                                    << hex("55 AA 00 11 FE 00 00 00 00 00 00 00 10 00 00 00 04 00 78 56");
    // Here the length field counts the data sent, 2, and the frame grows to 22 bytes. The sum
    // covers the data too: 0x17B + 0x5555 is 0x56D0.
    QTest::newRow("write-1234-at-0x20") << 0x12 << 1 << 1 << 1 << 0x20 << 0 << hex("12 34")
                                        << hex("55 AA 00 12 FE 00 00 01 01 00 01 00 20 00 00 00 02 00 12 34 D0 56");
    QTest::newRow("serial-probe") << 0x90 << 0 << 0 << 0 << 0 << 6 << QByteArray()
                                  << hex("55 AA 00 90 FE 00 00 00 00 00 00 00 00 00 00 00 06 00 E9 56");
}

void TestCommPackage::requestFrames()
{
    QFETCH(int, serial);
    QFETCH(int, op);
    QFETCH(int, port);
    QFETCH(int, card);
    QFETCH(int, address);
    QFETCH(int, replyLength);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, frame);

    // The address goes in as two 16-bit halves, high half first, though the frame carries the low
    // half first.
    CommPackageRequestThirdGeneration request(quint8(serial), OpCodeTypes(op), 0, 0, 0xFE, 0, quint8(port),
                                              quint16(card), quint16(address >> 16), quint16(address & 0xFFFF), 0,
                                              replyLength, data, data.size(), 3000, nullptr, nullptr);
    QCOMPARE(request.Datagram().toHex(' '), frame.toHex(' '));
    QCOMPARE(request.DatagramLength(), frame.size());
    // A request must also accept its own bytes when it checks them as received ones.
    QVERIFY(request.ReviseOk(frame, 0, frame.size()));
    // The serial probe is kept as ready-made bytes elsewhere; this row ties them to what the
    // request class builds.
    if (serial == 0x90)
        QCOMPARE(ComCommonDeviceEnumerator::probeFrame(), frame);
}

void TestCommPackage::requestLengths_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("dataLength");
    QTest::addColumn<int>("frameLength");
    QTest::addColumn<int>("lengthField");
    QTest::addColumn<int>("waitLength");

    // The wait length is the size of the whole answer: 20 bytes of frame plus the 4 asked for. The
    // request itself stays at 20.
    QTest::newRow("read-4") << 0 << 4 << QByteArray() << 0 << 20 << 4 << 24;
    // A negative length on a read counts as 0, so an answer of 20 bytes is still awaited.
    QTest::newRow("read-negative") << 0 << -3 << QByteArray() << 0 << 20 << 0 << 20;
    QTest::newRow("write-empty-awaits-reply") << 1 << 0 << QByteArray() << 0 << 20 << 0 << 20;
    // On a write a negative reply length means that no answer is awaited, so the wait length is 0
    // and not 20.
    QTest::newRow("write-empty-no-reply") << 1 << -1 << QByteArray() << 0 << 20 << 0 << 0;
    // The data length rules, not the size of the array: 3 of the 6 bytes go out, making 23.
    QTest::newRow("write-data-cut-to-length") << 1 << 0 << QByteArray("abcdef") << 3 << 23 << 3 << 20;
}

void TestCommPackage::requestLengths()
{
    QFETCH(int, op);
    QFETCH(int, replyLength);
    QFETCH(QByteArray, data);
    QFETCH(int, dataLength);
    QFETCH(int, frameLength);
    QFETCH(int, lengthField);
    QFETCH(int, waitLength);

    CommPackageRequestThirdGeneration request(1, OpCodeTypes(op), 0, 0, 0xFE, 0, 0, 0, 0, 0, 0, replyLength, data,
                                              dataLength, 100, nullptr, nullptr);
    const QByteArray frame = request.Datagram();
    QCOMPARE(frame.size(), frameLength);
    // Bytes 16 and 17 hold the length field, which means data wanted for a read and data sent for
    // a write.
    QCOMPARE(int(CommPackageBase::wordAt(frame, 16)), lengthField);
    QCOMPARE(request.WaitDataLength(), waitLength);
    QCOMPARE(request.Data(), data.left(dataLength));
    QVERIFY(request.ReviseOk(frame, 0, frame.size()));
}

void TestCommPackage::drawnSerialsNeverReach255()
{
    // 600 draws are more than twice the 255 values allowed, enough for a counter to come round
    // from whatever serial the earlier tests left it at.
    QSet<int> seen;
    for (int i = 0; i < 600; ++i) {
        // This constructor takes no serial and draws the next one itself.
        CommPackageRequestThirdGeneration request(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 0, 0, 1, QByteArray(),
                                                  0, 100, nullptr, nullptr);
        QVERIFY(request.serialNum() != 255);
        seen.insert(request.serialNum());
    }
    // Consecutive requests differ: no two in a row share a serial number.
    QCOMPARE(seen.size(), 255);
}

void TestCommPackage::replyParse_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("data");

    const QByteArray good = replyFrame(0x21, hex("01 02 03 04"), 0);
    QTest::newRow("ok") << good << int(CommResults::ok) << hex("01 02 03 04");

    // The two bytes of the sum change places, so a parser that took the high byte first would
    // wrongly accept the frame.
    QByteArray swapped = good;
    const char last = swapped.at(swapped.size() - 1);
    swapped[swapped.size() - 1] = swapped.at(swapped.size() - 2);
    swapped[swapped.size() - 2] = last;
    QTest::newRow("checksum-swapped") << swapped << int(CommResults::crcErr) << QByteArray();

    QByteArray badOp = good;
    badOp[10] = 2;
    // Keep the sum right so that only the op code is wrong.
    const quint16 sum = CommPackageBase::checksum(badOp, 2, badOp.size() - 4);
    badOp[badOp.size() - 2] = char(sum & 0xFF);
    badOp[badOp.size() - 1] = char(sum >> 8);
    QTest::newRow("op-code-2") << badOp << int(CommResults::codeErr) << QByteArray();

    // A refusal is still a well-formed answer: the result is ok and only ackCode() tells of it, so
    // callers have to look at both.
    QTest::newRow("refused-ack") << replyFrame(0x22, QByteArray(), 5) << int(CommResults::ok) << QByteArray();
}

void TestCommPackage::replyParse()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, result);
    QFETCH(QByteArray, data);

    // Three bytes in front show that the parser counts from the given offset and not from the
    // start of the array.
    const QByteArray stream = QByteArray("xyz") + frame;
    CommPackageReplyThirdGeneration reply(stream, 3, frame.size());
    QCOMPARE(int(reply.Resultm()), result);
    QCOMPARE(reply.Data(), data);
    if (result == int(CommResults::ok)) {
        QCOMPARE(reply.serialNum(), quint8(frame.at(3)));
        QCOMPARE(reply.ackCode(), quint8(frame.at(2)));
        QCOMPARE(reply.lowAddr(), quint16(0x10));
        // The acknowledge code is at byte 2 and the serial at byte 3 of the frame, as compared
        // above.
        QCOMPARE(reply.DataLength(), data.size());
    } else {
        // The broken frames carry serial 0x21, so 0 shows that a refused frame leaves the fields
        // unset.
        QCOMPARE(reply.serialNum(), quint8(0));
    }
}

void TestCommPackage::replyParsedAgainHoldsOnlyItsFrame_data()
{
    // The same rows as for a new reply, plus a frame missing its last byte and one with 600 data
    // bytes.
    replyParse_data();
    const QByteArray good = replyFrame(0x23, hex("0a 0b"), 0);
    QTest::newRow("cut-short") << good.left(good.size() - 1) << int(CommResults::crcErr) << QByteArray();
    QTest::newRow("long") << replyFrame(0x24, QByteArray(600, 'q'), 0) << int(CommResults::ok)
                          << QByteArray(600, 'q');
}

// A reply parsed into again is what a new one makes of the same bytes,
// whatever it held before: a long answer, a refused one or a cut one.
void TestCommPackage::replyParsedAgainHoldsOnlyItsFrame()
{
    QFETCH(QByteArray, frame);
    const QByteArray stream = QByteArray("xyz") + frame;
    const CommPackageReplyThirdGeneration fresh(stream, 3, frame.size());
    // The first leftover is longer than any row's data and has another op code and acknowledge
    // code; the second is short. Anything parseAgain() failed to reset would show up as a
    // difference from the fresh reply.
    const QByteArray before[] = {replyFrame(0x99, QByteArray(700, 'p'), 7, OpCodeTypes::write),
                                 replyFrame(0x98, hex("55"), 0)};
    for (const QByteArray &earlier : before) {
        CommPackageReplyThirdGeneration reply(earlier, 0, earlier.size());
        // Set so that the check at the end of the loop can show parseAgain() clears it.
        reply.setObject(&reply);
        reply.parseAgain(stream, 3, frame.size());
        QCOMPARE(int(reply.Resultm()), int(fresh.Resultm()));
        QCOMPARE(reply.Data(), fresh.Data());
        QCOMPARE(reply.Data().isEmpty(), fresh.Data().isEmpty());
        QCOMPARE(reply.DataLength(), fresh.DataLength());
        QCOMPARE(reply.Datagram(), fresh.Datagram());
        QCOMPARE(reply.DatagramLength(), fresh.DatagramLength());
        QCOMPARE(int(reply.code()), int(fresh.code()));
        QCOMPARE(reply.ackCode(), fresh.ackCode());
        QCOMPARE(reply.serialNum(), fresh.serialNum());
        QCOMPARE(reply.desAddr(), fresh.desAddr());
        QCOMPARE(reply.lowAddr(), fresh.lowAddr());
        QCOMPARE(reply.highAddr(), fresh.highAddr());
        QVERIFY(!reply.Object());
    }
    // Comparing with the fresh reply alone would pass if both were wrong in the same way, so the
    // fresh one is held against the table.
    QFETCH(int, result);
    QCOMPARE(int(fresh.Resultm()), result);
}

// A recycled frame keeps its last reply, and the unpackager parses the
// frame's next answer into it, once: the answer after that is a new reply.
void TestCommPackage::recycledFrameParsesItsNextAnswerIntoItsReply()
{
    // The shared handler serves both rounds of the frame. The test is one of its holders until
    // letGo().
    auto *shared = RecvedReplyEventHandler::makeShared();
    QList<QByteArray> delivered;
    // The data is copied into the list at once, because the reply itself is filled anew by the
    // second answer.
    connect(shared, &RecvedReplyEventHandler::CallBackRecvedReplyEventHandler, this,
            [&delivered](void *, RecvedReplyEventArgs *args) { delivered.append(args->getReply()->Data()); });
    auto *frame = new CommPackageRequestThirdGeneration(5, OpCodeTypes::read, 0, 0, 0, 0xFE, 0, 0, 0, 0x10, 0, 3,
                                                        QByteArray(), 0, 1000, nullptr, shared);
    UnPackagerThirdGeneration unpacker;
    const QByteArray first = replyFrame(5, hex("01 02 03"));
    auto *reply = unpacker.UnPackageFor(frame, first, 0, first.size());
    // Completing the request hands the reply to the frame, which recycle() needs in order to keep
    // it.
    frame->OnRecvedReply(nullptr, frame, qobject_cast<CommPackageReplyBase *>(reply));
    frame->recycle();
    // The recycled frame is filled as a new request: serial 6 and one byte wanted, where it had
    // serial 5 and three bytes.
    frame->AssignmentPackage(OpCodeTypes::read, 0, 0, 6, 0, 0xFE, 0, 0, 0, 0x10, 0, 1, QByteArray(), 0, 1000,
                             nullptr, shared);
    // Shorter data, another acknowledge code and an offset of 2, so a leftover of the first answer
    // would be seen.
    const QByteArray second = QByteArray("ab") + replyFrame(6, hex("09"), 3);
    CommPackageBase *again = unpacker.UnPackageFor(frame, second, 2, second.size() - 2);
    // The same object comes back, now holding the second answer.
    QCOMPARE(again, reply);
    auto *parsed = qobject_cast<CommPackageReplyThirdGeneration *>(again);
    QVERIFY(parsed);
    QCOMPARE(parsed->serialNum(), quint8(6));
    QCOMPARE(parsed->ackCode(), quint8(3));
    QCOMPARE(parsed->Data(), hex("09"));
    QCOMPARE(parsed->DataLength(), 1);
    frame->OnRecvedReply(nullptr, frame, parsed);
    QCOMPARE(delivered, (QList<QByteArray>{hex("01 02 03"), hex("09")}));
    // Held by the completion record now, not kept for another answer.
    CommPackageBase *third = unpacker.UnPackageFor(frame, first, 0, first.size());
    QVERIFY(third != reply);
    // This reply was not handed to the frame, so the test has to delete it.
    delete third;
    frame->deleteRecordsNow();
    delete frame;
    shared->letGo();
    // Runs deletions that were put off to the event loop, since none is running inside the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCommPackage::replyMeasure_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("frameLength");

    // The most data a reply may announce is 2048 bytes, which makes a frame of 2048 + 20 = 2068.
    QByteArray longest = replyFrame(1, QByteArray(2048, '\x01'));
    QTest::newRow("2048-data-bytes") << longest << 0 << 2068;
    // Only the length field changes: 0x0801 is 2049. The bytes at hand would be one short of that
    // frame, yet the answer is 3 and not 1, so an excessive length is refused without waiting for
    // more.
    QByteArray over = longest;
    over[16] = char(0x01);
    over[17] = char(0x08); // 2049
    QTest::newRow("2049-refused") << over << 3 << 0;
    // The shortest frame has 20 bytes. Below that no frame length is given, even though 18 bytes
    // already hold the length field.
    QTest::newRow("18-bytes-incomplete") << replyFrame(1, QByteArray()).left(18) << 1 << 0;
    QTest::newRow("19-bytes-incomplete") << replyFrame(1, QByteArray()).left(19) << 1 << 0;
    // 25 of 28 bytes: incomplete, but the full length is already told.
    QTest::newRow("data-missing") << replyFrame(1, QByteArray(8, 'a')).left(25) << 1 << 28;
    QTest::newRow("no-head") << QByteArray(20, '\x01') << 3 << 0;
}

void TestCommPackage::replyMeasure()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(int, frameLength);
    CommPackageReplyThirdGeneration measure;
    int position = 0;
    // Starts at -1 so that an expected 0 proves the call wrote it.
    int length = -1;
    QCOMPARE(measure.GetIntactDatagram(bytes, &position, bytes.size(), nullptr, &length), result);
    QCOMPARE(length, frameLength);
}

void TestCommPackage::requestMeasure_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("frameLength");

    // The length field says 300 here but a read carries no data, so its frame is measured as 20
    // bytes, not 320.
    CommPackageRequestThirdGeneration read(1, OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 0, 0, 300, QByteArray(), 0,
                                           10, nullptr, nullptr);
    // The limit of 2048 holds for replies only: 5000 bytes written measure 5020.
    CommPackageRequestThirdGeneration write(1, OpCodeTypes::write, 0, 0, 0xFE, 0, 0, 0, 0, 0, 0, 0,
                                            QByteArray(5000, 'w'), 5000, 10, nullptr, nullptr);
    QTest::newRow("read-is-20") << read.Datagram() << 0 << 20;
    QTest::newRow("write-no-upper-bound") << write.Datagram() << 0 << 5020;
    // Byte 10 is the op code. Values other than read and write are refused, here 7.
    QByteArray badOp = read.Datagram();
    badOp[10] = 7;
    QTest::newRow("op-7-refused") << badOp << 3 << 0;
}

void TestCommPackage::requestMeasure()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(int, frameLength);
    CommPackageRequestThirdGeneration measure;
    int position = 0;
    int length = -1;
    QCOMPARE(measure.GetIntactDatagram(bytes, &position, bytes.size(), nullptr, &length), result);
    QCOMPARE(length, frameLength);
}

void TestCommPackage::unpackagerFinds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("frameLength");

    const QByteArray frame = replyFrame(3, hex("aa bb"));
    // 20 bytes of frame and 2 of data make the 22 expected in these rows.
    QTest::newRow("at-start") << frame << 0 << 0 << 22;
    QTest::newRow("after-garbage") << QByteArray("\x01\x02\x03") + frame << 0 << 3 << 22;
    // A head may be cut in two by the transport. A last byte that could begin one is therefore
    // kept as incomplete, with the position pointing at it, and the garbage before it can be
    // dropped.
    QTest::newRow("lone-aa-at-end") << QByteArray("\x01\x02\xAA") << 1 << 2 << 0;
    QTest::newRow("lone-55-at-end") << QByteArray("\x01\x02\x55") << 1 << 2 << 0;
    QTest::newRow("single-byte") << QByteArray("\x07") << 1 << 0 << 0;
    QTest::newRow("nothing") << QByteArray("\x01\x02\x03\x04") << 3 << 0 << 0;
    // 40 bytes of a frame that announces 2049 data bytes, then a good frame. The search must get
    // past the refused head and find the good one at 40, not wait for data that the head promised.
    QByteArray over = replyFrame(1, QByteArray(2048, '\x01'));
    over[17] = char(0x08);
    over[16] = char(0x01);
    QTest::newRow("oversized-then-frame") << over.left(40) + frame << 0 << 40 << 22;
    QTest::newRow("split-head") << frame.left(10) << 1 << 0 << 0;
}

void TestCommPackage::unpackagerFinds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(int, position);
    QFETCH(int, frameLength);

    UnPackagerThirdGeneration unpacker;
    int p = 0;
    int length = -1;
    QCOMPARE(unpacker.GetIntactDatagram(bytes, &p, bytes.size(), nullptr, &length), result);
    // With nothing usable the position has no meaning for the table, so it is compared only for
    // the other results.
    if (result != 3)
        QCOMPARE(p, position);
    QCOMPARE(length, frameLength);
    if (result == 0) {
        // Position and length from the search go straight into UnPackage(), which makes a new
        // package that the caller has to delete.
        QScopedPointer<CommPackageBase> parsed(unpacker.UnPackage(bytes, p, length));
        QVERIFY(qobject_cast<CommPackageReplyThirdGeneration *>(parsed.data()));
        QCOMPARE(parsed->Resultm(), CommResults::ok);
    }
}

// A completed frame's records go at once, not through the event loop.
void TestCommPackage::completedFrameDeletedAtOnce()
{
    // A frame takes over handlers made with plain new, so nothing here deletes them; the test
    // watches them go.
    auto *begin = new BeginRequestEventHandler;
    auto *complete = new RecvedReplyEventHandler;
    RecvedReplyEventArgs *delivered = nullptr;
    connect(complete, &RecvedReplyEventHandler::CallBackRecvedReplyEventHandler, this,
            [&delivered](void *, RecvedReplyEventArgs *args) { delivered = args; });
    auto *frame = new CommPackageRequestThirdGeneration(7, OpCodeTypes::read, 0, 0, 0, 0xFE, 0, 0, 0, 0x10, 0, 1,
                                                        QByteArray(), 0, 1000, begin, complete);
    auto *reply = new CommPackageReplyThirdGeneration(7, OpCodeTypes::read, 0, 0, 0, 0xFE, 0, 0, 0, 0x10, 0,
                                                      QByteArray(1, 'x'), 1);
    frame->OnRecvedReply(nullptr, frame, reply);
    QVERIFY(delivered);
    // The event arguments outlive the callback because the frame keeps them, so the pointer stored
    // in it can still be read.
    QCOMPARE(delivered->getReply(), reply);

    // Five objects belong to the completed frame: both handlers, the completion's arguments, the
    // reply and the begin record. They are watched before the deletion, as `destroyed` comes only
    // once.
    int gone = 0;
    for (QObject *object : {static_cast<QObject *>(begin), static_cast<QObject *>(complete),
                            static_cast<QObject *>(delivered), static_cast<QObject *>(reply),
                            static_cast<QObject *>(frame->begin())})
        connect(object, &QObject::destroyed, this, [&gone] { ++gone; });
    frame->deleteRecordsNow();
    // No events are processed in between, so a deletion left to the event loop would leave the
    // count below 5.
    QCOMPARE(gone, 5);
    // The frame itself lives on, and its pointers must be cleared or deleting it next would free
    // the same objects twice.
    QVERIFY(!frame->reply() && !frame->begin() && !frame->beginRequestEvent() && !frame->completeRequestEvent());
    delete frame;
}

void TestCommPackage::sharedHandlerGoesWithItsLastHolder_data()
{
    // The order of letting go and the way a frame drops its records are varied separately, which
    // gives four rows.
    QTest::addColumn<bool>("ownerFirst");
    QTest::addColumn<bool>("recordsNow");
    QTest::newRow("owner first, frames deleted") << true << false;
    QTest::newRow("owner first, records deleted at once") << true << true;
    QTest::newRow("frames first, frames deleted") << false << false;
    QTest::newRow("frames first, records deleted at once") << false << true;
}

// One handler given to frame after frame serves each of them and goes only
// when its owner and every frame holding it have let go.
void TestCommPackage::sharedHandlerGoesWithItsLastHolder()
{
    QFETCH(bool, ownerFirst);
    QFETCH(bool, recordsNow);
    auto *shared = RecvedReplyEventHandler::makeShared();
    QList<quint8> served;
    connect(shared, &RecvedReplyEventHandler::CallBackRecvedReplyEventHandler, this,
            [&served](void *, RecvedReplyEventArgs *args) {
                served.append(static_cast<CommPackageRequestThirdGeneration *>(args->Request())->serialNum());
            });
    bool gone = false;
    // The flag is the only sign used from here on, as the handler's pointer cannot be looked at
    // once it may be gone.
    connect(shared, &QObject::destroyed, this, [&gone] { gone = true; });
    QList<CommPackageRequestThirdGeneration *> frames;
    for (quint8 serial : {quint8(3), quint8(4)}) {
        auto *frame = new CommPackageRequestThirdGeneration(serial, OpCodeTypes::read, 0, 0, 0, 0xFE, 0, 0, 0, 0x10,
                                                            0, 1, QByteArray(), 0, 1000, nullptr, shared);
        // Both frames are completed while they are alive together, so the handler has three
        // holders: the test and two frames.
        frame->OnRecvedReply(nullptr, frame,
                             new CommPackageReplyThirdGeneration(serial, OpCodeTypes::read, 0, 0, 0, 0xFE, 0, 0, 0,
                                                                 0x10, 0, QByteArray(1, 'x'), 1));
        frames.append(frame);
    }
    QCOMPARE(served, (QList<quint8>{3, 4}));
    // The handler may go by a deferred deletion. Flushing after each step makes `gone` tell the
    // state at that step and not a later one.
    const auto flush = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    if (ownerFirst) {
        // The owner is out but two frames still hold the handler, so it has to stay.
        shared->letGo();
        flush();
        QVERIFY(!gone);
    }
    for (CommPackageRequestThirdGeneration *frame : frames) {
        if (recordsNow)
            frame->deleteRecordsNow();
        delete frame;
        flush();
        // With the owner out first, the handler stays after frame 3 and goes with frame 4. With
        // the owner still holding, it survives both.
        QCOMPARE(gone, ownerFirst && frame == frames.last());
    }
    // The owner is the last holder here, so its letGo() is what ends the handler.
    if (!ownerFirst) {
        shared->letGo();
        flush();
        QVERIFY(gone);
    }
}

QTEST_GUILESS_MAIN(TestCommPackage)
#include "tst_commpackage.moc"
