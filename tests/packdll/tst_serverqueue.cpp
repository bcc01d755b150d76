#include "controllerprocessor.h"
#include "orvserverstub.h"
#include "packagerequest.h"
#include "serverfixture.h"
#include "simcontroller.h"
#include "testaddress.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The server stub in-process over one controller row whose frame processor
// talks to the simulated controller: exclusive mode, broadcast and
// zero-length requests, part serial numbers, and the session rules, seen by
// a client on the local socket and by the controller's frame log.
namespace {

constexpr int PartSize = 256;

struct Results
{
    int pack = -1;
    int comm = -1;
    unsigned ack = 0;
    int dataLength = -1;
};

Results writeResults(const QString &text)
{
    PackageRequestWriteData reply;
    Results r;
    if (!reply.unPackageReply(text))
        return r;
    r.pack = int(reply.getPackResult());
    r.comm = int(reply.getCommResult());
    r.ack = reply.getAckCode();
    return r;
}

Results readResults(const QString &text)
{
    PackageRequestReadData reply;
    Results r;
    if (!reply.unPackageReply(text))
        return r;
    r.pack = int(reply.getPackResult());
    r.comm = int(reply.getCommResult());
    r.ack = reply.getAckCode();
    r.dataLength = reply.dataLength();
    return r;
}

QList<quint32> writeAddresses(const QList<SimFrame> &frames)
{
    QList<quint32> addresses;
    for (const SimFrame &f : frames)
        if (f.op == 1)
            addresses.append(f.address);
    return addresses;
}

// Runs the event loop without pausing until `done` holds (QTRY pauses 10 ms
// between its looks, which a run of hundreds of parts, each a few hops
// through this thread, would feel).
bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    look.start(0);
    deadline.start(timeoutMs);
    loop.exec();
    return done();
}

} // namespace

class TestServerQueue : public QObject
{
    Q_OBJECT
private slots:
    void dataWriteReplyEchoesTheRequest_data();
    void dataWriteReplyEchoesTheRequest();
    void initTestCase();
    void init();
    void cleanup();

    void exclusiveKindGoesAheadUntilExpiry();
    void leavingExclusiveKindFiveAllowsProbingAgain();
    void broadcastWriteResults();
    void zeroLengthReadIsOneFullPart();
    void rowTakenOutBetweenReadsIsNotUsed();
    void completionsOneAfterAnotherCarryOnlyTheirOwn();
    void answersTakenInPlaceEndAsTheirReplies_data();
    void answersTakenInPlaceEndAsTheirReplies();
    void answerAfterTheStubWentReachesNothing();
    void partSerialNumbersWrap();
    void cancelMidWriteSendsNoLaterPart_data();
    void cancelMidWriteSendsNoLaterPart();
    void failedSendsEndTheSession_data();
    void failedSendsEndTheSession();
    void noticeRaisedBeforeACompletionGoesFirst();

private:
    QString write(quint32 address, const QByteArray &data, quint8 kind = 0, bool broadcast = false);
    QString read(quint32 address, int length);
    QList<RawClient::Notice> completions() const
    {
        return m_client->noticesOf(int(NotifyTypes::completeRequestWriteData));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SimControllerThread> m_sim;
    std::unique_ptr<ControllerProcessor> m_processor;
    std::unique_ptr<OrvServerStub> m_stub;
    std::unique_ptr<RawClient> m_client;
    QString m_port;
};

void TestServerQueue::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
}

void TestServerQueue::init()
{
    m_sim.reset(new SimControllerThread);
    SimOptions options;
    options.address = uniqueLoopback(3);
    QVERIFY(m_sim->start(options));
    m_sim->engine()->setCascade(1, 0x6101, PartSize);
    m_port = m_sim->controller()->networkPortName();

    m_processor.reset(new ControllerProcessor);
    auto *row = new SeverEquipmentInfo;
    auto *frames = new ThirdGenerationProcessor;
    QVERIFY(frames->InitializeWanLanController(m_port));
    QVERIFY(QTest::qWaitFor([frames] { return frames->commProcessor()->hasPort(); }, 5000));
    row->setTGProcessor(frames);
    row->setEquipmentCommType(KivoEnumDefine::WanLanNet);
    row->setModuleID(0x6101);
    row->setEquipTypeCount(1);
    row->setPackageMaxSize(PartSize);
    m_processor->setEquipmentTable({{m_port, row}});

    m_stub.reset(new OrvServerStub(m_processor.get()));
    m_stub->Initalize();
    m_stub->runThread();
    QTRY_VERIFY(m_stub->server());
    m_client.reset(new RawClient);
    QVERIFY(m_client->connectToServer());
    m_client->send(int(MessageIDs::registerRequest));
    QTRY_COMPARE(m_client->noticesOf(int(NotifyTypes::registerReply)).size(), 1);
}

void TestServerQueue::cleanup()
{
    m_client.reset();
    if (m_stub)
        m_stub->Terminate();
    m_stub.reset();
    m_processor.reset();
    m_sim.reset();
}

QString TestServerQueue::write(quint32 address, const QByteArray &data, quint8 kind, bool broadcast)
{
    PackageRequestWriteData request(m_port, 0xFE, 0, 0, 0, 0, quint16(address >> 16), quint16(address & 0xFFFF),
                                    kind, 2000, QStringLiteral("w"), broadcast, data, data.size());
    const QString text = request.makePackageRequest();
    m_client->send(int(MessageIDs::requestWriteData), text);
    return text;
}

QString TestServerQueue::read(quint32 address, int length)
{
    PackageRequestReadData request(m_port, 0xFE, 0, 0, 0, 0, quint16(address >> 16), quint16(address & 0xFFFF), 0,
                                   2000, QStringLiteral("r"), length);
    const QString text = request.makePackageRequest();
    m_client->send(int(MessageIDs::requestReadData), text);
    return text;
}

void TestServerQueue::exclusiveKindGoesAheadUntilExpiry()
{
    QElapsedTimer clock;
    clock.start();
    m_client->send(int(MessageIDs::beginSpecialPackRequest), SpecialPackageRequest(3, 1).MakePackage());
    QTRY_VERIFY(m_stub->isExclusive());
    for (quint32 address : {0x100u, 0x200u, 0x300u})
        write(address, QByteArray(4, 'o'));
    write(0x400, QByteArray(4, 'x'), 3);
    QTRY_COMPARE(completions().size(), 1);
    QCOMPARE(writeAddresses(m_sim->engine()->frames()), QList<quint32>{0x400});
    // The ordinary ones wait for the expiry (1 s, seen by the 500 ms tick).
    QTRY_COMPARE_WITH_TIMEOUT(completions().size(), 4, 10000);
    QVERIFY(clock.elapsed() >= 1000);
    QVERIFY(!m_stub->isExclusive());
    QCOMPARE(writeAddresses(m_sim->engine()->frames()), (QList<quint32>{0x400, 0x100, 0x200, 0x300}));
    for (const RawClient::Notice &n : completions())
        QCOMPARE(writeResults(n.text).pack, 0);
}

void TestServerQueue::leavingExclusiveKindFiveAllowsProbingAgain()
{
    m_client->send(int(MessageIDs::beginSpecialPackRequest), SpecialPackageRequest(5, 600).MakePackage());
    QTRY_VERIFY(m_stub->isExclusive());
    QVERIFY(!m_stub->AllowAutoConnect());
    QVERIFY(!m_processor->allowCurrReconnect());
    // A second enter while on is ignored.
    m_client->send(int(MessageIDs::beginSpecialPackRequest), SpecialPackageRequest(7, 1).MakePackage());

    write(0x100, QByteArray(4, 'o'));
    // A round trip through the stub's messages: the write has been taken by now.
    m_client->send(int(MessageIDs::handshakeRequest));
    QTRY_COMPARE(m_client->noticesOf(int(NotifyTypes::handshakeDeviceServerReply)).size(), 1);
    QCOMPARE(m_stub->queuedCount(), 1);
    QVERIFY(!m_stub->isSending());
    QCOMPARE(m_sim->engine()->frameCount(), 0);

    m_client->send(int(MessageIDs::endSpecialPackRequest), SpecialPackageRequest(5, 600).MakePackage());
    QTRY_COMPARE(completions().size(), 1);
    QVERIFY(!m_stub->isExclusive());
    QVERIFY(m_stub->AllowAutoConnect());
    QVERIFY(m_processor->allowCurrReconnect());
    // Leaving again while off changes nothing.
    m_client->send(int(MessageIDs::endSpecialPackRequest), SpecialPackageRequest(5, 600).MakePackage());
    write(0x200, QByteArray(4, 'o'));
    QTRY_COMPARE(completions().size(), 2);
}

void TestServerQueue::broadcastWriteResults()
{
    // The controller refuses every write at this address; a broadcast waits
    // for no answer and completes as written.
    m_sim->engine()->injectFaultAt(0x500, 1, SimFault{SimFault::Refuse, 3}, 2);
    write(0x500, QByteArray(600, 'b'), 0, true);
    QTRY_COMPARE(completions().size(), 1);
    const Results broadcast = writeResults(completions().at(0).text);
    QCOMPARE(broadcast.pack, 0);
    QCOMPARE(broadcast.comm, 1);
    QCOMPARE(broadcast.ack, 0u);
    // It completes once sent, so the controller may still be taking the parts in.
    QTRY_COMPARE(writeAddresses(m_sim->engine()->frames()), (QList<quint32>{0x500, 0x600, 0x700}));

    write(0x500, QByteArray(4, 'n'));
    QTRY_COMPARE(completions().size(), 2);
    const Results plain = writeResults(completions().at(1).text);
    QCOMPARE(plain.pack, 0);
    QCOMPARE(plain.comm, 1);
    QCOMPARE(plain.ack, 3u);
}

void TestServerQueue::dataWriteReplyEchoesTheRequest_data()
{
    QTest::addColumn<QString>("dataField");
    QTest::addColumn<int>("dataLength");
    QTest::addColumn<bool>("taken");
    QByteArray all(300, '\0');
    for (int i = 0; i < all.size(); ++i)
        all[i] = char(i % 3 == 0 ? 0 : i);
    QStringList pieces;
    for (char c : qAsConst(all))
        pieces.append(QString::number(quint8(c)));
    QTest::newRow("two parts, every kind of byte") << pieces.join(QLatin1Char('/')) << all.size() << true;
    QTest::newRow("one byte") << QStringLiteral("255") << 1 << true;
    QTest::newRow("fewer pieces than counted") << QStringLiteral("1/2") << 3 << false;
}

// A data write's completion carries the request's data length and data, as a
// client that knows only the link's text form expects; a write whose data
// field does not match its length is refused and nothing reaches the card.
void TestServerQueue::dataWriteReplyEchoesTheRequest()
{
    QFETCH(QString, dataField);
    QFETCH(int, dataLength);
    QFETCH(bool, taken);
    PackageRequestWriteData head(m_port, 0xFE, 0, 0, 0, 0, 0, 0x2000, 0, 2000, QStringLiteral("w"), false,
                                 QByteArray(), 0);
    // The text as a peer writes it: the write fields, then length and data.
    QString text = head.makePackageRequest();
    text.chop(QStringLiteral(",0,").size());
    text += QLatin1Char(',') + QString::number(dataLength) + QLatin1Char(',') + dataField;
    m_client->send(int(MessageIDs::requestWriteData), text);
    QTRY_COMPARE(completions().size(), 1);
    const QString reply = completions().at(0).text;
    const Results r = writeResults(reply);
    if (!taken) {
        QCOMPARE(r.pack, int(PackageResults::parseFailure));
        QVERIFY(writeAddresses(m_sim->engine()->frames()).isEmpty());
        return;
    }
    QCOMPARE(r.pack, int(PackageResults::ok));
    // Reply fields: 17 base, broadcast flag and write kind, then the two echoed.
    const QStringList fields = reply.split(QLatin1Char(','));
    QVERIFY(fields.size() >= 21);
    QCOMPARE(fields.at(19), QString::number(dataLength));
    QCOMPARE(fields.at(20), dataField);
    PackageRequestWriteData parsed;
    QVERIFY(parsed.unPackageReply(reply));
    QCOMPARE(parsed.dataLength(), dataLength);
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x2000, dataLength), parsed.data());
}

void TestServerQueue::zeroLengthReadIsOneFullPart()
{
    read(0x800, 0);
    QTRY_COMPARE(m_client->noticesOf(int(NotifyTypes::completeRequestReadData)).size(), 1);
    const QList<SimFrame> frames = m_sim->engine()->frames();
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.at(0).op, quint8(0));
    QCOMPARE(frames.at(0).address, 0x800u);
    QCOMPARE(frames.at(0).length, PartSize);
    const Results r = readResults(m_client->noticesOf(int(NotifyTypes::completeRequestReadData)).at(0).text);
    QCOMPARE(r.pack, 0);
    QCOMPARE(r.comm, 1);
}

// A port's row found for one read is not used for the next once the table
// has changed: taken out, the port is unknown; put back, it serves again.
void TestServerQueue::rowTakenOutBetweenReadsIsNotUsed()
{
    const ControllerProcessor::EquipmentTable table = m_processor->equipmentTable();
    const struct
    {
        ControllerProcessor::EquipmentTable table;
        int pack;
    } steps[] = {{table, int(PackageResults::ok)},
                 {{}, int(PackageResults::invalidPort)},
                 {table, int(PackageResults::ok)}};
    int n = 0;
    for (const auto &step : steps) {
        m_processor->setEquipmentTable(step.table);
        read(0x800, 1);
        ++n;
        QTRY_COMPARE(m_client->noticesOf(int(NotifyTypes::completeRequestReadData)).size(), n);
        const Results r = readResults(m_client->noticesOf(int(NotifyTypes::completeRequestReadData)).at(n - 1).text);
        QCOMPARE(r.pack, step.pack);
        QCOMPARE(r.dataLength, step.pack == int(PackageResults::ok) ? 1 : 0);
    }
    QCOMPARE(m_sim->engine()->frames().size(), 2);
}

// Each completion carries its own request's bytes and nothing of the one
// before, one request sent after the other: after completions larger than
// the room the server keeps for the next, after a refused read and after
// writes.
void TestServerQueue::completionsOneAfterAnotherCarryOnlyTheirOwn()
{
    constexpr quint32 Base = 0x20000;
    QByteArray pattern(20000, '\0');
    for (int i = 0; i < pattern.size(); ++i)
        pattern[i] = char(i * 7 + i / 251);
    const QByteArray small("\x5a\xa5\x01", 3);
    const QString elsewhere = QStringLiteral("127.9.9.9:5200");
    const struct
    {
        bool write;
        QString port;
        quint32 offset;
        QByteArray written;
        int length;
        int pack;
        QByteArray read;
    } steps[] = {
        {true, m_port, 0, pattern, 0, int(PackageResults::ok), {}},
        {false, m_port, 0, {}, pattern.size(), int(PackageResults::ok), pattern},
        {false, m_port, 5, {}, 1, int(PackageResults::ok), pattern.mid(5, 1)},
        {false, elsewhere, 0, {}, 2, int(PackageResults::invalidPort), {}},
        {false, m_port, 300, {}, 2, int(PackageResults::ok), pattern.mid(300, 2)},
        {true, m_port, 9, small, 0, int(PackageResults::ok), {}},
        {false, m_port, 8, {}, 5, int(PackageResults::ok), pattern.mid(8, 1) + small + pattern.mid(12, 1)},
    };
    int reads = 0;
    int writes = 0;
    for (const auto &step : steps) {
        const quint32 address = Base + step.offset;
        const int type = int(step.write ? NotifyTypes::completeRequestWriteData : NotifyTypes::completeRequestReadData);
        if (step.write) {
            write(address, step.written);
            ++writes;
        } else {
            PackageRequestReadData request(step.port, 0xFE, 0, 0, 0, 0, quint16(address >> 16),
                                           quint16(address & 0xFFFF), 0, 2000, QStringLiteral("r"), step.length);
            m_client->send(int(MessageIDs::requestReadData), request.makePackageRequest());
            ++reads;
        }
        const int count = step.write ? writes : reads;
        QVERIFY(runUntil([&] { return m_client->noticesOf(type).size() == count; }, 20000));
        const QString text = m_client->noticesOf(type).at(count - 1).text;
        const QString suffix = QLatin1Char(',') + LinkCodec::GetNotifyTypes(type);
        QVERIFY(text.endsWith(suffix));
        QCOMPARE(text.count(LinkCodec::GetNotifyTypes(type)), 1);
        if (step.write) {
            PackageRequestWriteData reply;
            QVERIFY(reply.unPackageReply(text));
            QCOMPARE(int(reply.getPackResult()), step.pack);
            QCOMPARE(reply.data(), step.written);
        } else {
            PackageRequestReadData reply;
            QVERIFY(reply.unPackageReply(text));
            QCOMPARE(int(reply.getPackResult()), step.pack);
            QCOMPARE(reply.data(), step.read);
            QCOMPARE(int(reply.dataLength()), step.read.size());
        }
    }
}

namespace {
// One client message of a sequence run down either road, and how many
// completions (of reads and writes together) have come once it is handled.
struct Step
{
    enum Kind { Read, Write, Cancel, Fault };
    Kind kind = Read;
    quint32 offset = 0;
    int length = 1; // of a read
    int timeout = 2000;
    QByteArray written;
    SimFault fault; // the next frame's, for a Fault step
    int completions = 0;
};
using Steps = QList<Step>;

Step readAt(quint32 offset, int length, int completions, int timeout = 2000)
{
    return Step{Step::Read, offset, length, timeout, {}, {}, completions};
}

Step writeAt(quint32 offset, const QByteArray &data, int completions)
{
    return Step{Step::Write, offset, 0, 2000, data, {}, completions};
}

Step faultNext(SimFault::Kind kind, int value)
{
    SimFault fault;
    fault.kind = kind;
    fault.value = value;
    return Step{Step::Fault, 0, 0, 0, {}, fault, -1};
}

Step cancelPort(int completions)
{
    return Step{Step::Cancel, 0, 0, 0, {}, {}, completions};
}

// What a sequence left: every completion's text in order, and every frame
// the card received with its fields and data.
struct Outcome
{
    QStringList completions;
    QStringList frames;
    quint64 taken = 0;
};
} // namespace

Q_DECLARE_METATYPE(Steps)

void TestServerQueue::answersTakenInPlaceEndAsTheirReplies_data()
{
    QTest::addColumn<Steps>("steps");
    const QByteArray three("\x11\x22\x33", 3);
    QTest::newRow("good reads one after another")
        << Steps{readAt(0, 1, 1), readAt(1, 2, 2), readAt(0, 1, 3), readAt(7, 4, 4)};
    QTest::newRow("refused answer")
        << Steps{readAt(0, 1, 1), faultNext(SimFault::Refuse, 3), readAt(1, 1, 2), readAt(2, 1, 3)};
    QTest::newRow("answer a byte short")
        << Steps{faultNext(SimFault::WrongLength, -1), readAt(0, 2, 1), readAt(0, 2, 2)};
    QTest::newRow("answer a byte long")
        << Steps{faultNext(SimFault::WrongLength, 1), readAt(0, 1, 1), readAt(3, 1, 2)};
    QTest::newRow("answer sent in three parts")
        << Steps{faultNext(SimFault::Split, 3), readAt(4, 3, 1), readAt(4, 3, 2)};
    QTest::newRow("wrong check sum")
        << Steps{faultNext(SimFault::BadChecksum, 0), readAt(0, 1, 1, 300), readAt(1, 1, 2)};
    QTest::newRow("answer late past the time-out")
        << Steps{faultNext(SimFault::Delay, 400), readAt(0, 1, 1, 100), readAt(5, 2, 2), readAt(6, 1, 3)};
    QTest::newRow("an earlier read's late answer while the next waits")
        << Steps{faultNext(SimFault::Delay, 400), readAt(0, 1, 1, 100), faultNext(SimFault::Delay, 600),
                 readAt(5, 2, 2), readAt(6, 1, 3)};
    QTest::newRow("answer twice") << Steps{faultNext(SimFault::Duplicate, 0), readAt(0, 1, 1), readAt(1, 1, 2)};
    QTest::newRow("garbage before the answer")
        << Steps{faultNext(SimFault::Garbage, 5), readAt(0, 1, 1), readAt(1, 1, 2)};
    QTest::newRow("cancel in flight")
        << Steps{faultNext(SimFault::Delay, 300), readAt(0, 1, 0), cancelPort(1), readAt(2, 2, 2)};
    QTest::newRow("a read queued behind another")
        << Steps{readAt(0, 1, 0), readAt(1, 1, 2), readAt(2, 1, 3)};
    QTest::newRow("a write between reads")
        << Steps{readAt(0, 4, 1), writeAt(1, three, 2), readAt(0, 4, 3), readAt(2, 1, 4)};
    QTest::newRow("a read after a long read")
        << Steps{readAt(0, 600, 1), readAt(3, 1, 2), readAt(0, 600, 3), readAt(599, 1, 4)};
}

// The same client messages, sent once with every answer going through its
// reply record and once with sound answers taken in place, end in the same
// completions, byte for byte, and the card receives the same frames.
void TestServerQueue::answersTakenInPlaceEndAsTheirReplies()
{
    QFETCH(Steps, steps);
    constexpr quint32 Base = 0x30000;
    QByteArray memory(1024, '\0');
    for (int i = 0; i < memory.size(); ++i)
        memory[i] = char(0x40 + i * 13 + i / 7);
    const auto run = [&](bool inPlace, Outcome *outcome) {
        cleanup();
        init();
        if (QTest::currentTestFailed())
            return;
        m_stub->setAnswersTakenInPlace(inPlace);
        m_sim->engine()->setMemory(0, 0, 0, 0, Base, memory);
        int serial = 0;
        const auto done = [this] {
            return m_client->noticesOf(int(NotifyTypes::completeRequestReadData)).size()
                   + m_client->noticesOf(int(NotifyTypes::completeRequestWriteData)).size();
        };
        for (const Step &step : steps) {
            const quint32 address = Base + step.offset;
            switch (step.kind) {
            case Step::Fault:
                m_sim->engine()->injectFault(step.fault);
                continue;
            case Step::Cancel:
                m_client->send(int(MessageIDs::cancelPortSendRequest), m_port);
                break;
            case Step::Write: {
                PackageRequestWriteData request(m_port, 0xFE, 0, 0, 0, 0, quint16(address >> 16),
                                                quint16(address & 0xFFFF), 0, 2000, QStringLiteral("w"), false,
                                                step.written, step.written.size());
                request.setSerialNum(++serial);
                m_client->send(int(MessageIDs::requestWriteData), request.makePackageRequest());
                break;
            }
            case Step::Read: {
                PackageRequestReadData request(m_port, 0xFE, 0, 0, 0, 0, quint16(address >> 16),
                                               quint16(address & 0xFFFF), 0, step.timeout, QStringLiteral("r"),
                                               step.length);
                request.setSerialNum(++serial);
                m_client->send(int(MessageIDs::requestReadData), request.makePackageRequest());
                break;
            }
            }
            if (step.completions > 0)
                QVERIFY2(runUntil([&] { return done() == step.completions; }, 10000), qPrintable(QString::number(done())));
        }
        // Nothing more comes once the queue is empty.
        QVERIFY(runUntil([this] { return m_stub->queuedCount() == 0 && !m_stub->isSending(); }, 10000));
        for (const RawClient::Notice &n : m_client->notices()) {
            if (n.type == int(NotifyTypes::completeRequestReadData) || n.type == int(NotifyTypes::completeRequestWriteData))
                outcome->completions.append(QString::number(n.type) + QLatin1Char(':') + n.text);
        }
        for (const SimFrame &f : m_sim->engine()->frames()) {
            outcome->frames.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                                       .arg(f.serial)
                                       .arg(f.op)
                                       .arg(f.address, 0, 16)
                                       .arg(f.length)
                                       .arg(f.dest)
                                       .arg(QString::fromLatin1(f.data.toHex())));
        }
        outcome->taken = m_stub->answersTakenInPlace();
    };
    Outcome full;
    run(false, &full);
    if (QTest::currentTestFailed())
        return;
    Outcome inPlace;
    run(true, &inPlace);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(full.taken, quint64(0));
    // Each sequence has sound answers of reads alone in the queue.
    QVERIFY(inPlace.taken > 0);
    QCOMPARE(inPlace.completions, full.completions);
    QCOMPARE(inPlace.frames, full.frames);
}

// The stub goes while its read is at the port: the late answer, read on this
// thread as the stub's own would have been, reaches nothing of it, and a new
// stub over the same port reads well after it.
void TestServerQueue::answerAfterTheStubWentReachesNothing()
{
    SimFault late;
    late.kind = SimFault::Delay;
    late.value = 200;
    m_sim->engine()->injectFault(late);
    read(0x800, 1);
    QTRY_COMPARE(m_sim->engine()->frames().size(), 1);
    m_client.reset();
    m_stub->Terminate();
    m_stub.reset();

    m_stub.reset(new OrvServerStub(m_processor.get()));
    m_stub->Initalize();
    m_stub->runThread();
    QTRY_VERIFY(m_stub->server());
    m_client.reset(new RawClient);
    QVERIFY(m_client->connectToServer());
    m_client->send(int(MessageIDs::registerRequest));
    QTRY_COMPARE(m_client->noticesOf(int(NotifyTypes::registerReply)).size(), 1);
    const QByteArray stored("\x6b\x2c", 2);
    m_sim->engine()->setMemory(0, 0, 0, 0, 0x900, stored);
    for (int i = 1; i <= 3; ++i) {
        read(0x900, 2);
        QVERIFY(runUntil([&] { return m_client->noticesOf(int(NotifyTypes::completeRequestReadData)).size() == i; },
                         10000));
        PackageRequestReadData reply;
        QVERIFY(reply.unPackageReply(m_client->noticesOf(int(NotifyTypes::completeRequestReadData)).at(i - 1).text));
        QCOMPARE(int(reply.getPackResult()), int(PackageResults::ok));
        QCOMPARE(int(reply.getCommResult()), int(CommResults::ok));
        QCOMPARE(reply.data(), stored);
    }
    QVERIFY(m_stub->answersTakenInPlace() > 0);
}

void TestServerQueue::partSerialNumbersWrap()
{
    // Small parts keep the completion text (which carries the data) small:
    // client and server share this thread and its socket buffers here.
    const int partSize = 16;
    m_processor->equipmentTable().value(m_port)->setPackageMaxSize(partSize);
    const quint32 first = m_stub->partCounter();
    const int parts = 258;
    write(0x10000, QByteArray(parts * partSize, 's'));
    QVERIFY(runUntil([this] { return completions().size() == 1; }, 20000));
    QCOMPARE(writeResults(completions().at(0).text).pack, 0);
    const QList<SimFrame> frames = m_sim->engine()->frames();
    QCOMPARE(frames.size(), parts);
    for (int i = 0; i < parts; ++i) {
        QCOMPARE(frames.at(i).serial, quint8((first + quint32(i)) & 0xFF));
        QCOMPARE(frames.at(i).address, quint32(0x10000 + i * partSize));
    }
    QCOMPARE(m_stub->partCounter(), first + quint32(parts));
    // The 257th part takes the first one's serial number again.
    QCOMPARE(frames.at(256).serial, frames.at(0).serial);
}

void TestServerQueue::cancelMidWriteSendsNoLaterPart_data()
{
    QTest::addColumn<int>("message");
    QTest::newRow("this port") << int(MessageIDs::cancelPortSendRequest);
    QTest::newRow("all ports") << int(MessageIDs::cancelAllSendRequest);
}

void TestServerQueue::cancelMidWriteSendsNoLaterPart()
{
    QFETCH(int, message);
    constexpr quint32 Base = 0x20000;
    // The third part is answered late: the cancel comes while it is in flight.
    m_sim->engine()->injectFaultAt(Base + 2 * PartSize, 1, SimFault{SimFault::Delay, 300});
    write(Base, QByteArray(6 * PartSize, 'c'));
    QTRY_COMPARE(writeAddresses(m_sim->engine()->frames()).size(), 3);
    m_client->send(message, message == int(MessageIDs::cancelPortSendRequest) ? m_port : QString());
    QTRY_COMPARE(completions().size(), 1);
    QCOMPARE(writeResults(completions().at(0).text).pack, int(PackageResults::forceCancel));

    // A read queued behind goes out once the part in flight is answered;
    // none of the write's later parts goes out, before it or after.
    read(0x10, 1);
    QTRY_COMPARE(m_client->noticesOf(int(NotifyTypes::completeRequestReadData)).size(), 1);
    QCOMPARE(readResults(m_client->noticesOf(int(NotifyTypes::completeRequestReadData)).at(0).text).pack, 0);
    QCOMPARE(writeAddresses(m_sim->engine()->frames()),
             (QList<quint32>{Base, Base + PartSize, Base + 2 * PartSize}));
    QCOMPARE(completions().size(), 1);
}

void TestServerQueue::failedSendsEndTheSession_data()
{
    QTest::addColumn<int>("message");
    QTest::newRow("register replies, through the notices") << int(MessageIDs::registerRequest);
    // A read alone in the queue, no notice waiting: its completion is sent at once.
    QTest::newRow("read completions, sent at once") << int(MessageIDs::requestReadData);
}

void TestServerQueue::failedSendsEndTheSession()
{
    QFETCH(int, message);
    // A session whose socket is not there: every send to it fails.
    const qintptr ghost = 4242;
    m_stub->HasConnectClientNumber(ghost);
    const int before = m_stub->sessionCount();
    // Registering again keeps the first session, failures and all: the fifth
    // failed reply ends it.
    for (int i = 0; i < OrvServerStub::MaxSendFailures; ++i) {
        QByteArray text;
        if (message == int(MessageIDs::requestReadData)) {
            text = PackageRequestReadData(m_port, 0xFE, 0, 0, 0, 0, 0, quint16(0x100 + i), 0, 2000,
                                          QStringLiteral("r"), 1)
                       .makePackageRequest()
                       .toLatin1();
        }
        const quint64 answered = m_stub->answersTakenInPlace();
        m_stub->ReceivedClientData(ghost, message, text, 0);
        if (message == int(MessageIDs::requestReadData)) {
            // The read's failed completion is counted once it is answered.
            QVERIFY(runUntil([this] { return m_stub->queuedCount() == 0 && !m_stub->isSending(); }, 10000));
            QCOMPARE(m_stub->answersTakenInPlace(), answered + 1);
        } else {
            QCOMPARE(m_stub->sessionCount(), before + 1);
        }
        // Notices go out in order: once the real client has its answer, the
        // ghost's reply has been tried (and failed) before the next registration.
        m_client->send(int(MessageIDs::handshakeRequest));
        QTRY_COMPARE(m_client->noticesOf(int(NotifyTypes::handshakeDeviceServerReply)).size(), i + 1);
        QCOMPARE(m_stub->sessionCount(), i + 1 < OrvServerStub::MaxSendFailures ? before + 1 : before);
    }
    QVERIFY(!m_stub->CheckIsRegisted(DATASTRUCT{ghost, QString()}));
    // Its next request message registers it again.
    m_stub->ReceivedClientData(ghost, int(MessageIDs::handshakeRequest), QByteArray(), 0);
    m_stub->ReceivedClientData(ghost, int(MessageIDs::cancelAllSendRequest), QByteArray(), 0);
    QVERIFY(m_stub->CheckIsRegisted(DATASTRUCT{ghost, QString()}));
    // The real client kept its session throughout.
    QVERIFY(m_client->isConnected());
    m_client->send(int(MessageIDs::handshakeRequest));
    QTRY_COMPARE(m_client->noticesOf(int(NotifyTypes::handshakeDeviceServerReply)).size(),
                 OrvServerStub::MaxSendFailures + 1);
}

// A completion sent at once never overtakes a notice raised before it: the
// handshake's reply, still waiting for the notice tick when the read that
// followed it is answered (here, inside the read's own hand-on), reaches the
// client first.
void TestServerQueue::noticeRaisedBeforeACompletionGoesFirst()
{
    m_client->send(int(MessageIDs::handshakeRequest));
    QTRY_COMPARE(m_client->noticesOf(int(NotifyTypes::handshakeDeviceServerReply)).size(), 1);
    // The reply names the client's handle on the server.
    const qintptr handle = m_client->noticesOf(int(NotifyTypes::handshakeDeviceServerReply)).first().text.toLongLong();
    QVERIFY(handle > 0);
    constexpr int Rounds = 5;
    int answeredInTheHandOn = 0;
    for (int i = 0; i < Rounds; ++i) {
        const QByteArray text =
            PackageRequestReadData(m_port, 0xFE, 0, 0, 0, 0, 0, quint16(0x200 + i), 0, 2000, QStringLiteral("r"), 1)
                .makePackageRequest()
                .toLatin1();
        const quint64 taken = m_stub->answersTakenInPlace();
        m_stub->ReceivedClientData(handle, int(MessageIDs::handshakeRequest), QByteArray(), int(handle));
        m_stub->ReceivedClientData(handle, int(MessageIDs::requestReadData), text, int(handle));
        answeredInTheHandOn += m_stub->answersTakenInPlace() > taken;
        QTRY_COMPARE(m_client->noticesOf(int(NotifyTypes::completeRequestReadData)).size(), i + 1);
    }
    // The card answers within the hand-on's wait as a rule.
    QVERIFY(answeredInTheHandOn > 0);
    QStringList order;
    for (const RawClient::Notice &n : m_client->notices()) {
        if (n.type == int(NotifyTypes::handshakeDeviceServerReply))
            order.append(QStringLiteral("handshake"));
        else if (n.type == int(NotifyTypes::completeRequestReadData))
            order.append(QStringLiteral("read"));
    }
    QStringList expected{QStringLiteral("handshake")};
    for (int i = 0; i < Rounds; ++i)
        expected << QStringLiteral("handshake") << QStringLiteral("read");
    QCOMPARE(order, expected);
}

QTEST_MAIN(TestServerQueue)
#include "tst_serverqueue.moc"
