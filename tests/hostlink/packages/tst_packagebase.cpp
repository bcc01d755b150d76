/*
 * Checks request packages as objects: how serial numbers are handed out, how a request is cut into
 * parts, what each kind starts with, and who frees a reply once its completion is signalled.
 * Packages are built directly or through makeRead, changed by setters and read back; nothing
 * crosses a link. The completion cases emit CompleteRequestEvent by hand and call
 * sendPostedEvents, which delivers queued slots without a running event loop. The last case
 * compares whole packages through describe after useUp has altered one. The serial counter is
 * shared by all packages, so a case that needs exact numbers sets it first.
 */
#include "packagerequest.h"

#include <QtTest>

#include <memory>

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table, and the slot of the same name then runs once for each row. The serial counter
// outlives a slot, so a later one starts wherever an earlier one left it.
class TestPackageBase : public QObject
{
    Q_OBJECT
private slots:
    void serialNumbers();
    void copyKeepsIdentity();
    void success_data();
    void success();
    void resultTexts();
    void parts_data();
    void parts();
    void partSizeNotPositive();
    void kindDefaults();
    void writeDataKeepsDeclaredLength();
    void fileWriteLengthFollowsFile();
    void clearDisconnects();
    void clearInsideItsOwnCompletion_data();
    void clearInsideItsOwnCompletion();
    void completionOwnsReply_data();
    void completionOwnsReply();
    void completionWithDirectAndQueuedSlots_data();
    void completionWithDirectAndQueuedSlots();
    void freshPackageAfterUse_data();
    void freshPackageAfterUse();
};

// Returns a read on the heap which the caller has to free. The source address is 254, the device
// type 1, the timeout 3000, and the other addresses are 0, so the length is the one thing that
// differs between callers.
static PackageRequestReadData *makeRead(int length)
{
    return new PackageRequestReadData(QStringLiteral("p"), 254, 0, 1, 0, 0, 0, 0, 0, 3000,
                                      QStringLiteral("t"), length);
}

void TestPackageBase::serialNumbers()
{
    // A request built with its fields takes the number after the counter as it is constructed, so
    // a counter of 0 gives 1 and then 2. The two objects must be made in this order for the
    // comparisons to hold.
    PackageBase::setSerialCounter(0);
    PackageRequestReadData first(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QString(), 1);
    PackageRequestReadData second(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QString(), 1);
    QCOMPARE(first.getSerialNum(), 1u);
    QCOMPARE(second.getSerialNum(), 2u);

    // Numbers stay within 31 bits. From 0x7FFFFFFE the next one is 0x7FFFFFFF, and the one after
    // that goes back to 1, not to 0.
    PackageBase::setSerialCounter(0x7FFFFFFE);
    QCOMPARE(PackageBase::takeSerialNumber(), 0x7FFFFFFFu);
    QCOMPARE(PackageBase::takeSerialNumber(), 1u);

    // Default construction takes no number and leaves the serial at 0, which the wrap above steps
    // over. An object made just to be filled by a parse therefore uses up no serial.
    PackageBase plain;
    QCOMPARE(plain.getSerialNum(), 0u);
    PackageRequestWriteFile defaulted;
    QCOMPARE(defaulted.getSerialNum(), 0u);
}

void TestPackageBase::copyKeepsIdentity()
{
    int token = 7;
    // Copying and assigning carry the serial number over instead of taking a new one, so a copy
    // still stands for the same request. The token is kept as a bare address and compared as one;
    // here the local variable outlives both copies.
    PackageBase original(QStringLiteral("COM3"), 0, 254, 1, 0, 2, 3, 4, 5, PackTypes::write, 0, 3000,
                         QStringLiteral("step"), CommResults::ok);
    original.setUserToken(&token);
    const PackageBase copy(original);
    QCOMPARE(copy.getSerialNum(), original.getSerialNum());
    QCOMPARE(copy.getTag(), QStringLiteral("step"));
    QCOMPARE(copy.getPortName(), QStringLiteral("COM3"));
    QCOMPARE(copy.getUserToken(), static_cast<void *>(&token));
    PackageBase assigned;
    assigned = original;
    QCOMPARE(assigned.getSerialNum(), original.getSerialNum());
    QCOMPARE(assigned.getPackageType(), PackTypes::write);
}

void TestPackageBase::success_data()
{
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("pack");
    QTest::addColumn<unsigned>("ack");
    QTest::addColumn<bool>("expected");
    // The numbers are cast to the result enums in the test. The other rows each change one value
    // of this one: comm 1, pack 0 and ack 0 together mean success, and a single departure is
    // enough to lose it.
    QTest::newRow("fresh") << 1 << 0 << 0u << true;
    QTest::newRow("timeout") << 5 << 0 << 0u << false;
    QTest::newRow("ack refused") << 1 << 0 << 1u << false;
    QTest::newRow("cancelled") << 1 << 8 << 0u << false;
    QTest::newRow("pending") << 0 << 0 << 0u << false;
}

void TestPackageBase::success()
{
    QFETCH(int, comm);
    QFETCH(int, pack);
    QFETCH(unsigned, ack);
    QFETCH(bool, expected);
    QScopedPointer<PackageRequestReadData> p(makeRead(4));
    // A request counts as successful before anything has been sent, because its results start out
    // as ok. The answer is therefore no sign that a reply has arrived.
    QVERIFY(p->isPackageSuccess());
    p->setCommResult(CommResults(comm));
    p->setPackResult(PackageResults(pack));
    p->setAckCode(ack);
    QCOMPARE(p->isPackageSuccess(), expected);
}

void TestPackageBase::resultTexts()
{
    QCOMPARE(PackageBase::GetCommResultsToStr(CommResults::forcedCancel), QStringLiteral("forcedCancel"));
    // 8 lies within the byte range but names no result, so its text is empty. The same goes for 11
    // among the package results below.
    QVERIFY(PackageBase::GetCommResultsToStr(CommResults(8)).isEmpty());
    QCOMPARE(PackageBase::GetPackageResultsToStr(PackageResults::parsePackAddrFailure),
             QStringLiteral("parsePackAddrFailure"));
    QVERIFY(PackageBase::GetPackageResultsToStr(PackageResults(11)).isEmpty());
    QCOMPARE(PackageBase::GetPackageResultsToStr(PackageResults::timeOut), QStringLiteral("timeOut"));

    QCOMPARE(PackageBase::GetCommResults(QStringLiteral("ok")), CommResults::ok);
    QCOMPARE(PackageBase::GetCommResults(QStringLiteral("OK")), CommResults::ok);
    QCOMPARE(PackageBase::GetCommResults(QStringLiteral("crcErr")), CommResults::crcErr);
    QCOMPARE(PackageBase::GetPackageResultsStr(QStringLiteral("cancel")), PackageResults::cancel);
    // The package result lookup minds the case: a capital C does not find cancel, and the answer
    // is then ok. A caller cannot tell an unknown text from a real "ok" by the result alone.
    QCOMPARE(PackageBase::GetPackageResultsStr(QStringLiteral("Cancel")), PackageResults::ok);

    // Every value's text leads back to the value.
    for (int v = 0; v < 256; ++v) {
        // Values without a name give an empty text and are skipped, since an empty text cannot
        // lead back to one of them. For the named ones the two lookups have to be kept in step
        // when a result is added.
        const QString text = PackageBase::GetPackageResultsToStr(PackageResults(v));
        if (!text.isEmpty())
            QCOMPARE(int(PackageBase::GetPackageResultsStr(text)), v);
    }
}

void TestPackageBase::parts_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("partSize");
    QTest::addColumn<int>("partCount");
    // index, high, low, length per part
    QTest::addColumn<QVector<QVector<int>>>("expected");

    // 600 bytes in parts of 256 leave 600 - 512 = 88 for the last part. The low half of the
    // address grows by the part size: 0x0100, 0x0200, 0x0300.
    QTest::newRow("600 in parts of 256")
        << 600 << 0x0A00 << 0x0100 << 256 << 3
        << QVector<QVector<int>>{{0, 0x0A00, 0x0100, 256}, {1, 0x0A00, 0x0200, 256}, {2, 0x0A00, 0x0300, 88}};
    // The two halves form one 32-bit address. 0x0001FF00 plus 512 is 0x00020100, so the carry has
    // to reach the high half; adding to the low half alone would give 0x0100 under an unchanged
    // 0x0001.
    QTest::newRow("crosses into the high half")
        << 1024 << 0x0001 << 0xFF00 << 512 << 2
        << QVector<QVector<int>>{{0, 0x0001, 0xFF00, 512}, {1, 0x0002, 0x0100, 512}};
    // 512 divides evenly by 256, so there are two parts and no empty third one.
    QTest::newRow("exact multiple") << 512 << 0 << 0 << 256 << 2
                                    << QVector<QVector<int>>{{1, 0, 0x0100, 256}};
    // With nothing asked for the count is 0, yet part 0 can still be queried and reports a whole
    // part of 256. A loop over the parts has to go by the count, not by whether getPartInfo
    // succeeds.
    QTest::newRow("empty request") << 0 << 0 << 0 << 256 << 0 << QVector<QVector<int>>{{0, 0, 0, 256}};
}

void TestPackageBase::parts()
{
    QFETCH(int, length);
    QFETCH(int, high);
    QFETCH(int, low);
    QFETCH(int, partSize);
    QFETCH(int, partCount);
    QFETCH(QVector<QVector<int>>, expected);

    PackageRequestReadData read(QStringLiteral("p"), 254, 0, 1, 0, 0, quint16(high), quint16(low), 0, 3000,
                                QString(), length);
    read.setMaxPartSize(partSize);
    for (const QVector<int> &row : expected) {
        // The caller sets the index and getPartInfo fills in the rest. The count is compared after
        // that call, so this says nothing about its value beforehand.
        QPartInfo part;
        part.partIndex = row[0];
        QVERIFY(read.getPartInfo(&part));
        QCOMPARE(read.getPartCount(), partCount);
        QCOMPARE(part.highAddr, row[1]);
        QCOMPARE(part.lowAddr, row[2]);
        QCOMPARE(part.length, row[3]);
    }
    // The argument is a number of parts, not the index of the last one: three parts are complete
    // at 3 and not yet at 2. With no parts the request is complete at 0, and the second check is
    // left out because -1 is no count.
    QVERIFY(read.partSendComplete(partCount));
    QVERIFY(partCount == 0 || !read.partSendComplete(partCount - 1));

    // A data write counts its parts the same way.
    PackageRequestWriteData write(QStringLiteral("p"), 254, 0, 1, 0, 0, quint16(high), quint16(low), 0, 3000,
                                  QString(), false, QByteArray(length, 'x'), length);
    write.setMaxPartSize(partSize);
    QPartInfo part;
    QVERIFY(write.getPartInfo(&part));
    QCOMPARE(write.getPartCount(), partCount);
}

void TestPackageBase::partSizeNotPositive()
{
    QScopedPointer<PackageRequestReadData> p(makeRead(100));
    // A part size of zero or less describes no parts, so the call reports failure and the length
    // stays 0. Without that refusal, working out a count by division would divide by zero.
    for (int size : {0, -5}) {
        p->setMaxPartSize(size);
        QPartInfo part;
        part.partIndex = 1;
        QVERIFY(!p->getPartInfo(&part));
        QCOMPARE(part.length, 0);
    }
}

void TestPackageBase::kindDefaults()
{
    QScopedPointer<PackageRequestReadData> read(makeRead(16));
    QCOMPARE(read->getReplyDataLength(), 16);
    // A read's dataLength starts as the length asked for, 16 here, while data() is still empty.
    // The size of data() is what tells how many bytes are really held.
    QCOMPARE(read->dataLength(), 16u);
    QVERIFY(read->data().isEmpty());
    QCOMPARE(read->getReadType(), ReadTypes::data);
    QCOMPARE(read->getPackageType(), PackTypes::read);
    QCOMPARE(read->getMaxPartSize(), 2048);
    QCOMPARE(read->getCommResult(), CommResults::ok);

    // Made without arguments, even a file write reports the types read and data. Code that holds
    // such an object must parse into it or set the types before it goes by them.
    PackageRequestWriteFile defaulted;
    QCOMPARE(defaulted.getPackageType(), PackTypes::read);
    QCOMPARE(defaulted.writeType(), WriteTypes::data);

    // 4294967296 is 2 to the power of 32, the first value that 32 bits cannot hold. An offset
    // squeezed through an int on its way would come back as 0.
    const qint64 far = Q_INT64_C(4294967296);
    PackageRequestReadMemData memRead(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QString(), 8, far);
    PackageRequestWriteMemData memWrite(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QString(), false,
                                        far, 12);
    QCOMPARE(memRead.offset(), far);
    QCOMPARE(memRead.getReadType(), ReadTypes::memory);
    QCOMPARE(memWrite.offset(), far);
    QCOMPARE(memWrite.writeType(), WriteTypes::memory);
    QCOMPARE(memWrite.getPackageDataLength(), 12);
}

void TestPackageBase::writeDataKeepsDeclaredLength()
{
    // The explicit sizes matter: a QByteArray made from a bare literal stops at its first zero
    // byte, which would cut the padded array compared further down.
    const QByteArray four("\x01\x02\x03\x04", 4);
    PackageRequestWriteData two(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QString(), false, four, 2);
    // The declared length wins over the size of the array: of four bytes with a declared 2, the
    // first two are kept, and with a declared 0 none are.
    QCOMPARE(two.data(), QByteArray("\x01\x02", 2));
    QCOMPARE(two.dataLength(), 2);
    PackageRequestWriteData none(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QString(), false, four, 0);
    QVERIFY(none.data().isEmpty());
    // A shorter array is padded to the declared length, never read past.
    PackageRequestWriteData longer(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QString(), false, four, 6);
    QCOMPARE(longer.data(), QByteArray("\x01\x02\x03\x04\x00\x00", 6));
    QCOMPARE(longer.getPackageDataLength(), 6);
}

void TestPackageBase::fileWriteLengthFollowsFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ten.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(10, 'a'));
    // Closing writes the buffered bytes out. Until then the file on disk may still be empty, and
    // the length below is taken from there.
    file.close();
    PackageRequestWriteFile write(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000, QString(), false, path, 4);
    // The package starts at offset 4, but the length is that of the whole file, 10 and not 6. The
    // offset comes off when parts are counted, not here.
    QCOMPARE(write.getPackageDataLength(), 10);
    QVERIFY(QFile::remove(path));
    // The size is looked up again at each call. Once the file is gone the same package answers 0,
    // so two calls can differ when the file changes between them.
    QCOMPARE(write.getPackageDataLength(), 0);
}

void TestPackageBase::clearDisconnects()
{
    // Clearing a null pointer is allowed and does nothing, so callers need no check of their own.
    PackageBase::clear(nullptr);
    // The QPointer turns null when the object is destroyed. That is how the end of this test sees
    // that clear deletes at once and does not wait for an event loop.
    QPointer<PackageRequestReadData> p(makeRead(4));
    int calls = 0;
    QObject receiver;
    connect(p.data(), &PackageBase::CompleteRequestEvent, &receiver, [&calls](void *, PackageBase *) { ++calls; });
    emit p->CompleteRequestEvent(nullptr, nullptr);
    QCOMPARE(calls, 1);
    PackageBase::clear(p.data());
    QVERIFY(p.isNull());
}

void TestPackageBase::clearInsideItsOwnCompletion_data()
{
    QTest::addColumn<int>("connection"); // how the later receiver is connected
    QTest::newRow("direct") << int(Qt::DirectConnection);
    QTest::newRow("queued") << int(Qt::QueuedConnection);
}

// A receiver that clears the package inside its completion is the last one
// reached: no receiver connected after it is called, now or later.
void TestPackageBase::clearInsideItsOwnCompletion()
{
    QFETCH(int, connection);
    QPointer<PackageRequestReadData> p(makeRead(4));
    QObject receiver;
    int later = 0;
    // Qt calls slots in the order they were connected, so this one runs before the counting one.
    // It destroys the sender in the middle of its own emission; the lambda captures the QPointer,
    // which lives on the stack and outlasts the package.
    connect(p.data(), &PackageBase::CompleteRequestEvent, &receiver,
            [&p](void *, PackageBase *) { PackageBase::clear(p.data()); });
    connect(
        p.data(), &PackageBase::CompleteRequestEvent, &receiver, [&later](void *, PackageBase *) { ++later; },
        Qt::ConnectionType(connection));
    emit p->CompleteRequestEvent(nullptr, nullptr);
    QVERIFY(p.isNull());
    // A queued call wrongly posted during the emission would be delivered here, so the count is
    // checked after this and not straight after the emit.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(later, 0);
}

void TestPackageBase::completionOwnsReply_data()
{
    QTest::addColumn<int>("connection"); // a Qt::ConnectionType, -1 for none
    QTest::addColumn<bool>("slotTakesReply");
    QTest::addColumn<bool>("receiverGoesFirst");
    QTest::addColumn<bool>("replyFreed");

    // Nobody receives the reply, so it is freed as the emission ends and the sender has nothing to
    // clean up.
    QTest::newRow("nobody connected") << -1 << false << false << true;
    QTest::newRow("direct slot takes it") << int(Qt::DirectConnection) << true << false << false;
    QTest::newRow("queued slot takes it") << int(Qt::QueuedConnection) << true << false << false;
    // Deleting the receiver drops the call still waiting for it. The reply held by that call has
    // to be freed with it, or it would leak.
    QTest::newRow("queued receiver gone first") << int(Qt::QueuedConnection) << true << true << true;
    QTest::newRow("direct slot without the reply") << int(Qt::DirectConnection) << false << false << true;
    QTest::newRow("queued slot without the reply") << int(Qt::QueuedConnection) << false << false << true;
}

// A reply belongs to its delivery until a slot is called with it.
void TestPackageBase::completionOwnsReply()
{
    QFETCH(int, connection);
    QFETCH(bool, slotTakesReply);
    QFETCH(bool, receiverGoesFirst);
    QFETCH(bool, replyFreed);

    QScopedPointer<PackageRequestReadData> request(makeRead(4));
    QScopedPointer<QObject> receiver(new QObject);
    PackageBase *got = nullptr;
    int calls = 0;
    if (connection >= 0 && slotTakesReply) {
        connect(request.data(), &PackageBase::CompleteRequestEvent, receiver.data(),
                [&](void *, PackageBase *reply) { got = reply; ++calls; }, Qt::ConnectionType(connection));
    } else if (connection >= 0) {
        // This slot takes no arguments, so the reply is never turned into a plain pointer and
        // nobody takes it over. That is what separates these rows from the ones whose slot has a
        // PackageBase pointer parameter.
        connect(request.data(), &PackageBase::CompleteRequestEvent, receiver.data(), [&] { ++calls; },
                Qt::ConnectionType(connection));
    }
    QPointer<PackageRequestReadData> reply(makeRead(4));
    // The raw address is kept because the QPointer turns null once the reply is freed. It is
    // compared below in the rows where a slot took the reply, and there the object is still alive.
    PackageRequestReadData *sent = reply.data();
    emit request->CompleteRequestEvent(nullptr, sent);
    if (receiverGoesFirst)
        receiver.reset();
    QCoreApplication::sendPostedEvents();

    QCOMPARE(calls, connection >= 0 && !receiverGoesFirst ? 1 : 0);
    QCOMPARE(got, slotTakesReply && !receiverGoesFirst ? static_cast<PackageBase *>(sent) : nullptr);
    QCOMPARE(reply.isNull(), replyFreed);
    // Whoever is handed the reply as a pointer has to delete it. This comes after the check above,
    // since the QPointer would otherwise be null in every row; where nobody took the reply,
    // deleting null does nothing.
    delete got;
}

void TestPackageBase::completionWithDirectAndQueuedSlots_data()
{
    QTest::addColumn<bool>("queuedFirst");       // connected before the direct slot
    QTest::addColumn<bool>("directTakes");
    QTest::addColumn<bool>("queuedTakes");
    QTest::addColumn<bool>("directKeepsCopy");   // the direct slot keeps the completion for later
    QTest::addColumn<bool>("replyFreed");
    // In each row a direct and a queued slot are both called. What varies is which of them turns
    // the completion into a plain pointer, since that conversion hands over the reply; receiving a
    // CompletedReply by itself does not.
    QTest::newRow("direct takes it, queued after") << false << true << false << false << false;
    QTest::newRow("direct takes it, queued before") << true << true << false << false << false;
    QTest::newRow("queued takes it, direct after") << false << false << true << false << false;
    QTest::newRow("queued takes it, direct before") << true << false << true << false << false;
    QTest::newRow("neither takes it") << false << false << false << false << true;
    QTest::newRow("neither takes it, direct keeps a copy") << true << false << false << true << true;
    QTest::newRow("direct takes it from its copy") << false << true << false << true << false;
}

// The first slot called with the reply takes it, whether the completion was
// copied for a queued call before or after; when none does, the reply goes
// with the last copy.
void TestPackageBase::completionWithDirectAndQueuedSlots()
{
    QFETCH(bool, queuedFirst);
    QFETCH(bool, directTakes);
    QFETCH(bool, queuedTakes);
    QFETCH(bool, directKeepsCopy);
    QFETCH(bool, replyFreed);

    QScopedPointer<PackageRequestReadData> request(makeRead(4));
    QObject receiver;
    PackageBase *got = nullptr;
    int directCalls = 0;
    int queuedCalls = 0;
    // This outlives the emission, so a slot can park its copy here and keep the reply alive past
    // the queued call.
    CompletedReply kept;
    const auto connectQueued = [&] {
        connect(request.data(), &PackageBase::CompleteRequestEvent, &receiver,
                [&](void *, CompletedReply completed) {
                    ++queuedCalls;
                    if (queuedTakes)
                        got = completed;
                },
                Qt::QueuedConnection);
    };
    if (queuedFirst)
        connectQueued();
    if (directKeepsCopy) {
        connect(request.data(), &PackageBase::CompleteRequestEvent, &receiver,
                [&](void *, CompletedReply completed) {
                    ++directCalls;
                    // Storing a copy takes nothing. The conversion two lines on does, and it
                    // counts for all copies at once: dropping kept later must not free a reply
                    // that was taken through it.
                    kept = completed;
                    if (directTakes)
                        got = kept;
                },
                Qt::DirectConnection);
    } else if (directTakes) {
        // With a pointer parameter the conversion happens as Qt makes the call, so this slot owns
        // the reply by being called, whatever its body does.
        connect(request.data(), &PackageBase::CompleteRequestEvent, &receiver,
                [&](void *, PackageBase *reply) {
                    ++directCalls;
                    got = reply;
                },
                Qt::DirectConnection);
    } else {
        connect(request.data(), &PackageBase::CompleteRequestEvent, &receiver, [&] { ++directCalls; },
                Qt::DirectConnection);
    }
    if (!queuedFirst)
        connectQueued();

    QPointer<PackageRequestReadData> reply(makeRead(4));
    PackageRequestReadData *sent = reply.data();
    emit request->CompleteRequestEvent(nullptr, sent);
    QCOMPARE(directCalls, 1);
    QVERIFY(!reply.isNull()); // the queued call still holds it
    // The queued slot runs here, still inside the scope of the variables its lambda refers to.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(queuedCalls, 1);
    // Drops the last copy. In the row where neither slot takes the reply but the direct one kept a
    // copy, the reply is freed at this point and not before, so the checks have to follow it.
    kept = CompletedReply();

    QCOMPARE(got, directTakes || queuedTakes ? static_cast<PackageBase *>(sent) : nullptr);
    QCOMPARE(reply.isNull(), replyFreed);
    delete got;
}


namespace {

// Everything a caller can read from a package, kind-specific fields included.
QStringList describe(const PackageBase *p)
{
    QStringList d;
    // The order of these entries is relied on: the serial number is entry 16, counted from 0, and
    // freshPackageAfterUse overwrites it by that index. A field added ahead of it shifts the index
    // there.
    d << QString::number(p->getAckCode()) << QString::number(int(p->getCommResult()))
      << QString::number(p->getCurPartIndex()) << QString::number(p->getDesAddr())
      << QString::number(p->getDeviceType()) << QString::number(p->getHighAddr())
      << QString::number(p->getLowAddr()) << QString::number(p->getMaxPartSize())
      << QString::number(int(p->getPackResult())) << QString::number(int(p->getPackageType()))
      << QString::number(p->getPartCount()) << QString::number(p->getPortAddr()) << p->getPortName()
      << QString::number(p->getReserved2()) << QString::number(p->getScanBoardAddr())
      << QString::number(p->getScrAddr()) << QString::number(p->getSerialNum()) << p->getTag()
      << QString::number(quintptr(p->getUserToken())) << QString::number(p->getTimeout())
      << QString::number(p->getByteReplyStatus()) << QString::number(p->isLinkPending())
      << p->objectName() << QString::number(p->dynamicPropertyNames().size())
      << QString::number(quintptr(p->parent()));
    // The hex text is the same for a null and for an empty array, so isNull is listed as well.
    // Otherwise data left empty by an earlier use would pass for data never set.
    if (const auto *read = qobject_cast<const PackageRequestReadData *>(p)) {
        d << QString::number(read->getReplyDataLength()) << QString::number(int(read->getReadType()))
          << QString::number(read->dataLength()) << QString::fromLatin1(read->data().toHex())
          << QString::number(read->data().isNull());
    }
    if (const auto *write = qobject_cast<const PackageRequestWriteData *>(p)) {
        d << QString::number(int(write->writeType())) << QString::number(write->bBroadcast())
          << QString::number(write->dataLength()) << QString::fromLatin1(write->data().toHex())
          << QString::number(write->data().isNull());
    }
    return d;
}

// Sets every field a caller or a completion can set to something unusual.
void useUp(PackageBase *p, QObject *parent)
{
    // Static, so that the address stored in the package stays valid after this function returns.
    static int token;
    p->setAckCode(7);
    p->setCurPartIndex(3);
    p->setDesAddr(9);
    p->setDeviceType(1);
    p->setHighAddr(0x1234);
    p->setLowAddr(0x5678);
    p->setMaxPartSize(512);
    p->setPartCount(11);
    p->setPortAddr(4);
    p->setReserved2(6);
    p->setScanBoardAddr(300);
    p->setScrAddr(2);
    p->setSerialNum(4242);
    p->setUserToken(&token);
    p->setTimeout(9000);
    p->setByteReplyStatus(5);
    p->setObjectName(QStringLiteral("used"));
    p->setProperty("used", 1);
    // The parent would delete its children. Here the package is deleted first, which takes it off
    // the parent's list, and the test ends by checking that the list is empty.
    p->setParent(parent);
}

} // namespace

void TestPackageBase::freshPackageAfterUse_data()
{
    QTest::addColumn<QString>("use");
    QTest::newRow("long read") << QStringLiteral("long read");
    QTest::newRow("failed read") << QStringLiteral("failed read");
    QTest::newRow("write") << QStringLiteral("write");
}

// Packages are made and deleted for every request, so one's memory is soon
// another's: a package made right after another was used and deleted reads
// exactly as a newly made one, in every field.
void TestPackageBase::freshPackageAfterUse()
{
    QFETCH(QString, use);
    QObject parent;
    // Several rounds give the memory of a deleted package more than one chance to come back, also
    // from one kind of content to the next.
    for (int round = 0; round < 3; ++round) {
        if (use == QLatin1String("write")) {
            // The package compared against is built on the stack, before the used one exists, so
            // it cannot have been given the used one's memory.
            const PackageRequestWriteData plain;
            auto *used = new PackageRequestWriteData(QStringLiteral("COM9"), 254, 3, 1, 2, 40, 0x10, 0x20, 1,
                                                     5000, QStringLiteral("w"), CommResults::timeout, true,
                                                     QByteArray(300, 'w'), 300);
            useUp(used, &parent);
            used->setPackResult(PackageResults::sendError);
            delete used;
            // Made directly after the delete, with nothing of the same size allocated in between,
            // which makes it likely that it lands in the block just released.
            std::unique_ptr<PackageRequestWriteData> fresh(new PackageRequestWriteData);
            QCOMPARE(describe(fresh.get()), describe(&plain));
            continue;
        }
        const PackageRequestReadData plain;
        // The answer a completion is read from.
        PackageRequestReadData answer(QStringLiteral("a/b,c"), 254, 1, 1, 3, 17, 0x40, 0x80, 2, 4000,
                                      QStringLiteral("tag"), 700);
        if (use == QLatin1String("long read")) {
            answer.setData(QByteArray(700, 'r'));
            answer.setDataLength(700);
        } else {
            answer.setCommResult(CommResults::timeout);
            answer.setPackResult(PackageResults::timeOut);
            answer.setAckCode(3);
        }
        QByteArray text;
        // The answer goes through its byte form, so the used package is filled by the parser as a
        // real completion would fill it. Its port name holds both characters that need escaping,
        // and the check below sees that they come back.
        answer.appendPackageReplyLatin1(&text);
        auto *used = new PackageRequestReadData;
        QVERIFY(used->unPackageReplyLatin1(text.constData(), text.size()));
        QCOMPARE(used->getPortName(), QStringLiteral("a/b,c"));
        useUp(used, &parent);
        delete used;
        std::unique_ptr<PackageRequestReadData> fresh(new PackageRequestReadData);
        QCOMPARE(describe(fresh.get()), describe(&plain));
        // A request made with its fields, too, has nothing but those.
        const PackageRequestReadData plainRequest(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000,
                                                  QStringLiteral("t"), 1);
        used = new PackageRequestReadData(QStringLiteral("a/b,c"), 254, 1, 1, 3, 17, 0x40, 0x80, 2, 4000,
                                          QStringLiteral("tag"), 700);
        QVERIFY(used->unPackageReplyLatin1(text.constData(), text.size()));
        useUp(used, &parent);
        delete used;
        fresh.reset(new PackageRequestReadData(QStringLiteral("p"), 254, 0, 0, 0, 0, 0, 0, 0, 3000,
                                               QStringLiteral("t"), 1));
        QStringList expected = describe(&plainRequest);
        QStringList got = describe(fresh.get());
        // Apart from its own serial number.
        expected[16] = got[16];
        QCOMPARE(got, expected);
    }
    QVERIFY(parent.children().isEmpty());
}

// Creates a QCoreApplication without a GUI, which the queued completions need for their delivery.
QTEST_GUILESS_MAIN(TestPackageBase)
#include "tst_packagebase.moc"
