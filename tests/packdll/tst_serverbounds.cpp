#include "../support/linkserver/silentclient.h"
#include "descriptorfill.h"
#include "linkcodec.h"
#include "listenerkeeper.h"
#include "orvserverstub.h"
#include "requestbounds.h"
#include "sever.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>
#include <vector>

// What the device server's local socket keeps for its clients: the answers
// a client leaves unread up to its share and all clients' up to the
// server's bound, the clients it keeps at once, and its listening socket
// when the descriptors run out.
class TestServerBounds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void clientPastItsShareIsDisconnected_data();
    void clientPastItsShareIsDisconnected();
    void serverBoundDisconnectsTheClientHoldingMost_data();
    void serverBoundDisconnectsTheClientHoldingMost();
    void clientBoundFollowsTheLimit_data();
    void clientBoundFollowsTheLimit();
    void connectionsPastTheClientBoundAreClosed_data();
    void connectionsPastTheClientBoundAreClosed();
    void listenerLostToTheLimitListensAgain();
    void listenerKeeperTriesUpToItsBound_data();
    void listenerKeeperTriesUpToItsBound();
    void listenerNotToBeOpenedAgainEndsWithTheReason();
    void exclusiveModeAtAndPastItsBounds_data();
    void requestCountsAtAndPastTheirBounds_data();
    void requestCountsAtAndPastTheirBounds();
    void exclusiveModeAtAndPastItsBounds();

private:
    QTemporaryDir m_dir;
};

namespace {

constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 Head = LinkCodec::LengthBytes;


// A payload of `size` bytes that tells its frame apart.
QByteArray payloadOf(qint64 size, int mark)
{
    return QByteArray(int(size), char('a' + mark % 26));
}

// Sends frames to `handle` until some of them wait in the server (the
// socket's own buffer is full); the frames sent, in order.
QList<QByteArray> fillSocket(Sever *server, qintptr handle)
{
    QList<QByteArray> sent;
    while (server->unsentBytes(handle) == 0 && sent.size() < 1024) {
        sent.append(payloadOf(256 * 1024, sent.size()));
        if (!server->SendData(sent.last(), handle))
            break;
    }
    return sent;
}

// Brings what waits for `handle` to exactly `target` bytes with frames of
// at most 8 MiB; false when that cannot be reached exactly.
bool topUp(Sever *server, qintptr handle, qint64 target)
{
    qint64 left = target - server->unsentBytes(handle);
    if (left < Head)
        return left == 0;
    const QByteArray chunk(int(8 * MiB), 'z');
    while (left > 0) {
        qint64 frame = qMin<qint64>(8 * MiB, left);
        // The last frame holds at least its head.
        if (left - frame > 0 && left - frame < Head)
            frame -= Head;
        if (!server->SendData(chunk.left(int(frame - Head)), handle))
            return false;
        left -= frame;
    }
    return server->unsentBytes(handle) == target;
}

} // namespace

void TestServerBounds::initTestCase()
{
    qRegisterMetaType<qintptr>("qintptr");
    QVERIFY(m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
}

// A client that stops reading keeps its share of unread answers; the next
// byte past it disconnects it at once, and what reached its socket before
// is still whole for it, followed by the end of the connection.
void TestServerBounds::clientPastItsShareIsDisconnected_data()
{
    QTest::addColumn<qint64>("excess");
    QTest::newRow("at its share: kept") << qint64(0);
    QTest::newRow("one byte past its share: disconnected") << qint64(1);
}

void TestServerBounds::clientPastItsShareIsDisconnected()
{
    QFETCH(qint64, excess);
    Sever server;
    QVERIFY(server.isListening());
    QList<qintptr> handles;
    connect(&server, &SeverBase::ConnectClientNumber, this, [&handles](qintptr handle) { handles.append(handle); });
    QSignalSpy lost(&server, &SeverBase::DisconnectClientSocket);
    SilentClient client;
    QVERIFY(client.connectToServer());
    QTRY_COMPARE(handles.size(), 1);
    const qintptr handle = handles.first();

    const QList<QByteArray> first = fillSocket(&server, handle);
    QVERIFY(server.unsentBytes(handle) > 0);
    // The last frame is an empty one: its head alone.
    QVERIFY(topUp(&server, handle, Sever::MaxUnsentPerClient + excess - Head));
    const bool taken = server.SendData(QByteArray(), handle);
    QCOMPARE(taken, excess == 0);
    if (excess == 0) {
        QCOMPARE(server.unsentBytes(handle), Sever::MaxUnsentPerClient);
        QCOMPARE(server.unsentTotal(), Sever::MaxUnsentPerClient);
        QCOMPARE(server.clientCount(), 1);
        return;
    }
    QCOMPARE(server.clientCount(), 0);
    QCOMPARE(server.unsentTotal(), qint64(0));
    QTRY_COMPARE(lost.count(), 1);
    QCOMPARE(lost.first().first().value<qintptr>(), handle);
    // No more for it is taken.
    QVERIFY(!server.SendData(QByteArray("late"), handle));
    bool closed = false;
    const QList<QByteArray> got = client.readToEnd(10000, &closed);
    QVERIFY(closed);
    QVERIFY(!got.isEmpty());
    QVERIFY(got.size() <= first.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(got.at(i) == first.at(i), qPrintable(QStringLiteral("frame %1").arg(i)));
}

// All clients together keep the server's bound; the byte past it
// disconnects the client that holds the most, not the one it was for.
void TestServerBounds::serverBoundDisconnectsTheClientHoldingMost_data()
{
    QTest::addColumn<qint64>("excess");
    QTest::newRow("at the server's bound: all kept") << qint64(0);
    QTest::newRow("one byte past it: the client holding most goes") << qint64(1);
}

void TestServerBounds::serverBoundDisconnectsTheClientHoldingMost()
{
    QFETCH(qint64, excess);
    Sever server;
    QVERIFY(server.isListening());
    QList<qintptr> handles;
    connect(&server, &SeverBase::ConnectClientNumber, this, [&handles](qintptr handle) { handles.append(handle); });
    QSignalSpy lost(&server, &SeverBase::DisconnectClientSocket);
    // Three at their share, two at a half share each: the whole bound.
    static_assert(3 * Sever::MaxUnsentPerClient + Sever::MaxUnsentPerClient == Sever::MaxUnsentTotal,
                  "five clients fill the bound as laid out here");
    const QList<qint64> targets{Sever::MaxUnsentPerClient, Sever::MaxUnsentPerClient, Sever::MaxUnsentPerClient,
                                Sever::MaxUnsentPerClient / 2, Sever::MaxUnsentPerClient / 2 - Head + excess};
    std::vector<std::unique_ptr<SilentClient>> clients;
    for (int i = 0; i < targets.size(); ++i) {
        clients.emplace_back(new SilentClient);
        QVERIFY(clients.back()->connectToServer());
        QTRY_COMPARE(handles.size(), i + 1);
        fillSocket(&server, handles.at(i));
        QVERIFY(topUp(&server, handles.at(i), targets.at(i)));
    }
    QCOMPARE(server.unsentTotal(), Sever::MaxUnsentTotal - Head + excess);
    const qintptr last = handles.last();
    QVERIFY(server.SendData(QByteArray(), last));
    if (excess == 0) {
        QCOMPARE(server.unsentTotal(), Sever::MaxUnsentTotal);
        QCOMPARE(server.clientCount(), 5);
        return;
    }
    // The first of those holding the most.
    QCOMPARE(server.clientCount(), 4);
    QCOMPARE(server.unsentBytes(handles.first()), qint64(0));
    QCOMPARE(server.unsentBytes(last), Sever::MaxUnsentPerClient / 2 + excess);
    QCOMPARE(server.unsentTotal(), Sever::MaxUnsentTotal - Sever::MaxUnsentPerClient + excess);
    QTRY_COMPARE(lost.count(), 1);
    QCOMPARE(lost.first().first().value<qintptr>(), handles.first());
    bool closed = false;
    clients.front()->readToEnd(10000, &closed);
    QVERIFY(closed);
}

// The clients a server keeps: half of what the limit leaves beside the
// server's own descriptors, between the fewest and the most.
void TestServerBounds::clientBoundFollowsTheLimit_data()
{
    QTest::addColumn<long>("limit");
    QTest::addColumn<int>("bound");
    const long reserve = DescriptorLimit::Reserve;
    QTest::newRow("unlimited") << -1L << DescriptorLimit::MostClients;
    QTest::newRow("no room beside the reserve") << reserve << DescriptorLimit::FewestClients;
    QTest::newRow("room for the fewest exactly") << reserve + 2 * DescriptorLimit::FewestClients
                                                  << DescriptorLimit::FewestClients;
    QTest::newRow("one pair more") << reserve + 2 * DescriptorLimit::FewestClients + 2
                                   << DescriptorLimit::FewestClients + 1;
    QTest::newRow("256") << 256L << int((256 - reserve) / 2);
    QTest::newRow("1024") << 1024L << int((1024 - reserve) / 2);
    QTest::newRow("at the most") << reserve + 2 * DescriptorLimit::MostClients << DescriptorLimit::MostClients;
    QTest::newRow("just past the most") << reserve + 2 * DescriptorLimit::MostClients + 2
                                        << DescriptorLimit::MostClients;
    QTest::newRow("a million") << 1048576L << DescriptorLimit::MostClients;
}

void TestServerBounds::clientBoundFollowsTheLimit()
{
    QFETCH(long, limit);
    QFETCH(int, bound);
    QCOMPARE(DescriptorLimit::clientBound(limit), bound);
}

// Connections past the bound are closed as they come; those kept are
// served, and once they leave a new client is taken again.
void TestServerBounds::connectionsPastTheClientBoundAreClosed_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("connections");
    QTest::newRow("at the bound") << 8 << 8;
    QTest::newRow("one past the bound") << 8 << 9;
    QTest::newRow("many past the bound") << 8 << 200;
}

void TestServerBounds::connectionsPastTheClientBoundAreClosed()
{
    QFETCH(int, bound);
    QFETCH(int, connections);
    Sever server;
    QVERIFY(server.isListening());
    server.setMaxClients(bound);
    server.setMessageHandler([&server](qintptr id, int type, const QByteArray &data, int) {
        server.SendData(QByteArray(1, char(type)).append(data), id);
    });
    std::vector<std::unique_ptr<QLocalSocket>> sockets;
    for (int i = 0; i < connections; ++i) {
        // The server takes them as they come: the listening queue is short.
        QCoreApplication::processEvents();
        sockets.emplace_back(new QLocalSocket);
        sockets.back()->connectToServer(LinkCodec::serverPath());
        QVERIFY(sockets.back()->waitForConnected(3000));
    }
    QTRY_COMPARE(server.clientCount() + int(server.refusedConnections()), connections);
    QCOMPARE(server.clientCount(), qMin(bound, connections));
    QCOMPARE(int(server.refusedConnections()), qMax(0, connections - bound));
    // Those past the bound see their connection end.
    for (int i = bound; i < connections; ++i)
        QTRY_COMPARE(sockets.at(size_t(i))->state(), QLocalSocket::UnconnectedState);
    // The first ones are served.
    QLocalSocket *kept = sockets.front().get();
    kept->write(LinkCodec::encodeFrame(QByteArray("\x07kept", 5)));
    kept->flush();
    QTRY_VERIFY(kept->bytesAvailable() >= 9);
    sockets.clear();
    QTRY_COMPARE(server.clientCount(), 0);
    QLocalSocket again;
    again.connectToServer(LinkCodec::serverPath());
    QVERIFY(again.waitForConnected(3000));
    QTRY_COMPARE(server.clientCount(), 1);
}

// Descriptors that run out under the server (a limit lowered below what it
// holds) fail an accept, and Qt closes the listening socket and removes its
// file: the server listens again once descriptors are free, and a client
// is served as before.
void TestServerBounds::listenerLostToTheLimitListensAgain()
{
    Sever server;
    QVERIFY(server.isListening());
    server.setMessageHandler([&server](qintptr id, int type, const QByteArray &data, int) {
        server.SendData(QByteArray(1, char(type)).append(data), id);
    });
    // The limit leaves this process (the server too) no descriptor more, far
    // below the server's bound.
    QVERIFY(server.maxClients() > 20);
    const QString file = LinkCodec::serverPath();
    DescriptorFill fill;
    QVERIFY2(fill.fillAndConnect(file), qPrintable(fill.errorString()));
    // Qt gives the listening socket and its file up at the failed accept;
    // the descriptor that frees is enough to listen again at once.
    QTRY_COMPARE(server.relistenCount(), 1);
    QVERIFY(server.isListening());
    QCOMPARE(server.clientCount(), 0);
    fill.release();
    QVERIFY(QFile::exists(file));
    QLocalSocket client;
    client.connectToServer(LinkCodec::serverPath());
    QVERIFY(client.waitForConnected(3000));
    client.write(LinkCodec::encodeFrame(QByteArray("\x07" "again", 6)));
    client.flush();
    QTRY_VERIFY(client.bytesAvailable() >= 10);
    QCOMPARE(client.readAll(), LinkCodec::encodeFrame(QByteArray("\x07" "again", 6)));
}

// A listener lost and not to be opened again is tried again up to the
// keeper's bound: the last try allowed still listens; once that one fails
// too, the keeper gives up, tells why, and tries no more.
void TestServerBounds::listenerKeeperTriesUpToItsBound_data()
{
    QTest::addColumn<int>("failures");
    QTest::newRow("the last try allowed listens") << ListenerKeeper::Tries - 1;
    QTest::newRow("past it: given up, with the reason") << ListenerKeeper::Tries;
}

void TestServerBounds::listenerKeeperTriesUpToItsBound()
{
    QFETCH(int, failures);
    const QString folder = m_dir.filePath(QStringLiteral("keeper"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/socket");
    QLocalServer server;
    QVERIFY(server.listen(path));
    int lost = 0;
    QList<qintptr> listening;
    QStringList failed;
    ListenerKeeper keeper(
        &server, path, [&lost](qintptr) { ++lost; }, [&listening](qintptr now) { listening << now; },
        [&failed](const QString &error) { failed << error; });
    // Closed as Qt closes it when an accept fails; with its folder gone it
    // cannot listen again.
    server.close();
    QVERIFY(QDir(folder).removeRecursively());
    // The notifier's end, then the keeper's look at it: its first try. No
    // timer runs here, so every later try is one of those below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(lost, 1);
    for (int tried = 1; tried < failures; ++tried)
        keeper.check();
    QVERIFY(listening.isEmpty());
    QCOMPARE(failed.size(), failures == ListenerKeeper::Tries ? 1 : 0);
    QVERIFY(QDir().mkpath(folder));
    keeper.check();
    if (failures < ListenerKeeper::Tries) {
        QCOMPARE(listening.size(), 1);
        QVERIFY(server.isListening());
        QVERIFY(failed.isEmpty());
        QLocalSocket client;
        client.connectToServer(path);
        QVERIFY(client.waitForConnected(3000));
        return;
    }
    QVERIFY2(!failed.first().isEmpty(), "the reason is told");
    QVERIFY(listening.isEmpty());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(failed.size(), 1);
}

// A listening socket lost where it cannot be opened again (its folder gone)
// is tried again up to the keeper's bound; then the server says it cannot
// listen, with the reason (the program ends on it), and tries no more.
void TestServerBounds::listenerNotToBeOpenedAgainEndsWithTheReason()
{
    Sever server;
    QVERIFY(server.isListening());
    QSignalSpy told(&server, &SeverBase::SeverlistenError);
    const QString file = LinkCodec::serverPath();
    const QString folder = QFileInfo(file).path();
    const QString aside = folder + QStringLiteral("-aside");
    struct Restore
    {
        QString folder;
        QString aside;
        ~Restore() { QDir().rename(aside, folder); }
    } restore{folder, aside};
    DescriptorFill fill;
    QVERIFY2(fill.fillAndConnect(file), qPrintable(fill.errorString()));
    QVERIFY(QDir().rename(folder, aside));
    // The accept fails and Qt gives the listener up.
    QTRY_VERIFY(!server.isListening());
    fill.release();
    QVERIFY(told.wait(ListenerKeeper::Tries * ListenerKeeper::RetryMs + 10000));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().first().toBool(), false);
    QVERIFY2(!server.errorString().isEmpty(), "the reason is told");
    QCOMPARE(server.relistenCount(), 0);
    // With its folder back, it tries no more.
    QVERIFY(QDir().rename(aside, folder));
    QLocalSocket late;
    late.connectToServer(file);
    QVERIFY(!late.waitForConnected(500));
    QVERIFY(!server.isListening());
}

// Exclusive mode names its kind, sent to the cards in a byte, and its
// time-out in seconds of 16 bits: past either, it is not entered.
void TestServerBounds::exclusiveModeAtAndPastItsBounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("entered");
    QTest::newRow("kind 255, the most") << QStringLiteral("255,10,x") << true;
    QTest::newRow("kind 256, one past") << QStringLiteral("256,10,x") << false;
    QTest::newRow("time-out 65535, the most") << QStringLiteral("5,65535,x") << true;
    QTest::newRow("time-out 65536, one past") << QStringLiteral("5,65536,x") << false;
    QTest::newRow("time-out -1") << QStringLiteral("5,-1,x") << false;
}

void TestServerBounds::exclusiveModeAtAndPastItsBounds()
{
    QFETCH(QString, text);
    QFETCH(bool, entered);
    OrvServerStub stub;
    const qintptr handle = 7;
    stub.HasConnectClientNumber(handle);
    const QByteArray bytes = text.toLatin1();
    stub.ReceivedClientData(handle, int(MessageIDs::beginSpecialPackRequest), bytes, 0);
    QCOMPARE(stub.isExclusive(), entered);
    QCOMPARE(RequestBounds::refusal(int(MessageIDs::beginSpecialPackRequest), bytes).isEmpty(), entered);
}

// The counts of a request's other kinds, and their kinds: a count of bytes
// is at most what an int holds; a broadcast is 0 or 1; a kind is its
// message's.
void TestServerBounds::requestCountsAtAndPastTheirBounds_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("taken");
    const int readMem = int(MessageIDs::requestReadMemData);
    const int writeFile = int(MessageIDs::requestWriteFile);
    const int writeMem = int(MessageIDs::requestWriteMemData);
    const int writeData = int(MessageIDs::requestWriteData);
    const QString most = QString::number(std::numeric_limits<int>::max());
    const QString past = QString::number(qint64(std::numeric_limits<int>::max()) + 1);
    QTest::newRow("memory read offset at the most") << readMem << 18 << most << true;
    QTest::newRow("memory read offset one past") << readMem << 18 << past << false;
    QTest::newRow("memory read offset -1") << readMem << 18 << QStringLiteral("-1") << false;
    QTest::newRow("file write offset at the most") << writeFile << 19 << most << true;
    QTest::newRow("file write offset one past") << writeFile << 19 << past << false;
    QTest::newRow("memory write offset one past") << writeMem << 18 << past << false;
    QTest::newRow("memory write length at the most") << writeMem << 19 << most << true;
    QTest::newRow("memory write length one past") << writeMem << 19 << past << false;
    QTest::newRow("broadcast 1") << writeData << 16 << QStringLiteral("1") << true;
    QTest::newRow("broadcast 2") << writeData << 16 << QStringLiteral("2") << false;
    QTest::newRow("a data write of the file kind") << writeData << 17 << QStringLiteral("1") << false;
    QTest::newRow("a file write of its kind") << writeFile << 17 << QStringLiteral("1") << true;
    QTest::newRow("a data write's length of 16 MiB") << writeData << 18 << QString::number(16 * 1024 * 1024)
                                                    << true;
    QTest::newRow("a data write's length past 16 MiB") << writeData << 18 << QString::number(16 * 1024 * 1024 + 1)
                                                      << false;
}

void TestServerBounds::requestCountsAtAndPastTheirBounds()
{
    QFETCH(int, message);
    QFETCH(int, position);
    QFETCH(QString, value);
    QFETCH(bool, taken);
    // Twenty plain fields of a request text, of the kind the message names
    // (the server reads only the fields' numbers here).
    QStringList fields;
    for (int i = 0; i < 20; ++i)
        fields << QStringLiteral("0");
    fields[1] = QStringLiteral("COM1");
    fields[10] = message >= int(MessageIDs::requestWriteData) ? QStringLiteral("1") : QStringLiteral("0");
    fields[17] = QString::number(message >= int(MessageIDs::requestWriteData) ? message - int(MessageIDs::requestWriteData)
                                                                               : message - int(MessageIDs::requestReadData));
    fields[position] = value;
    const QByteArray text = fields.join(QLatin1Char(',')).toLatin1();
    QCOMPARE(RequestBounds::refusal(message, text).isEmpty(), taken);
}

QTEST_GUILESS_MAIN(TestServerBounds)
#include "tst_serverbounds.moc"
