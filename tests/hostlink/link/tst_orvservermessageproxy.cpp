/*
 * Runs the client end of the device link, OrvServerMessageProxy, against FakeLinkServer and checks
 * what reaches each side. A package goes out through one of the proxy's SendRequest calls, the
 * server records the message and answers or holds it, and the proxy raises CompleteRequestEvent on
 * the request with a reply that the receiver must delete. Once a request is accepted the proxy
 * deletes it after its completion, while a refused one stays with the caller. The simpler tests
 * run the server, the proxy and the receivers on the main thread; the later ones move the server,
 * the proxy or the receivers to threads of their own and replace the objects that init made. Most
 * checks therefore wait with QTRY macros, which run the event loop that delivers socket data and
 * completions.
 */
#include "fakelinkserver.h"
#include "orvservermessageproxy.h"

#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {

// Builds a read of `length` bytes at `lowAddr`. The answers the tests expect count up from that
// address, so makeRead(0x10, 4) completes with the bytes 10 11 12 13 in hex and a mixed-up answer
// shows in its data. The caller owns the package until the proxy accepts it.
PackageRequestReadData *makeRead(quint16 lowAddr, int length)
{
    // The port name is one that the servers' tables hold. It contains both a slash and a comma,
    // the characters that separate fields in the link's texts, so every read also exercises the
    // escaping of names.
    return new PackageRequestReadData(QStringLiteral("a/b,c"), 0xFE, 0, 0, 0, 0, 0, lowAddr, 0, 3000,
                                      QStringLiteral("read"), length);
}

// What a completion receiver takes from the reply while it is valid.
struct Outcome
{
    quint32 serial = 0;
    // Compared by address alone: tests pass pointers to locals to tell requests apart, and nothing
    // reads through it.
    void *token = nullptr;
    void *sender = nullptr;
    QByteArray data;
    // Starts as pending, which is also what a request failed by a lost connection reports, so such
    // a failure is told by `result` and not by this field.
    CommResults comm = CommResults::pending;
    PackageResults result = PackageResults::ok;
    bool success = false;
};

// Copies everything out of the reply and then deletes it, so a caller must not touch `reply`
// afterwards. Each receiver has to consume its reply exactly once, either here or with a delete of
// its own.
Outcome takeOutcome(void *sender, PackageBase *reply)
{
    Outcome o;
    o.serial = reply->getSerialNum();
    o.token = reply->getUserToken();
    o.sender = sender;
    // The cast gives null for any other kind of package, which leaves the data empty instead of
    // misreading the reply.
    if (auto *read = qobject_cast<PackageRequestReadData *>(reply))
        o.data = read->data();
    o.comm = reply->getCommResult();
    o.result = reply->getPackResult();
    o.success = reply->isPackageSuccess();
    delete reply; // the reply belongs to the receiver
    return o;
}

// The stand-in server in a thread of its own, as the device server is a
// process of its own: a client that awaits an answer on its socket gets it
// while it waits. `setup` runs before the server moves to its thread.
class ThreadedServer
{
public:
    // Returns once the server has tried to listen, so a test can check listening() and register at
    // once. `setup` runs on the calling thread, but a replier it installs is called later on the
    // server's thread, so the variables it captures by reference must outlive this object.
    explicit ThreadedServer(const std::function<void(FakeLinkServer *)> &setup)
        : m_server(new FakeLinkServer)
    {
        // The table and the setup come before the move, while the server still belongs to this
        // thread and can be touched directly. After moveToThread it is reached through
        // invokeMethod.
        m_server->setTable({{QStringLiteral("a/b,c"), 0x6101, 2, QStringLiteral("00ff")}});
        setup(m_server);
        m_server->moveToThread(&m_thread);
        m_thread.start();
        // Listening has to happen on the server's own thread, so that its socket events are
        // handled there. The blocking call also ensures that m_listening is written before the
        // constructor returns.
        QMetaObject::invokeMethod(
            m_server, [this] { m_listening = m_server->listen(); }, Qt::BlockingQueuedConnection);
    }
    // The server is deleted on its own thread while that thread's event loop still runs. Quitting
    // first would leave nobody to serve the blocking call, and it would wait for ever.
    ~ThreadedServer()
    {
        QMetaObject::invokeMethod(
            m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        // A QThread must have finished before it is destroyed, so the destructor waits for it
        // here.
        m_thread.wait();
    }
    bool listening() const { return m_listening; }
    // What the server received, in order, asked on its own thread.
    QList<FakeLinkServer::Message> messages() const
    {
        // Blocks until the server's thread has copied its list, so the result is a snapshot that
        // later messages do not change. Calling this from the server's own thread would deadlock.
        QList<FakeLinkServer::Message> received;
        QMetaObject::invokeMethod(
            m_server, [this, &received] { received = m_server->messages(); }, Qt::BlockingQueuedConnection);
        return received;
    }

private:
    QThread m_thread;
    // Has no parent, because an object with a parent cannot be moved to another thread; the
    // destructor deletes it on its thread.
    FakeLinkServer *m_server;
    bool m_listening = false;
};

// The link working in a thread of its own, as the monitoring server runs it;
// ended and deleted there when it goes.
class LinkInThread
{
public:
    // The proxy is created without a parent so that it can be moved. From here on its events are
    // handled on m_thread, while tests call its methods from the main thread.
    LinkInThread()
        : m_proxy(new OrvServerMessageProxy)
    {
        m_proxy->moveToThread(&m_thread);
        m_thread.start();
    }
    ~LinkInThread()
    {
        // The link is ended while its thread still runs. The deleteLater connected to `finished`
        // then deletes the proxy on that thread as it winds down, so it is never deleted from
        // outside while handling an event.
        m_proxy->Terminate();
        QObject::connect(&m_thread, &QThread::finished, m_proxy, &QObject::deleteLater);
        m_thread.quit();
        // Bounded, so a link thread that fails to stop does not hang the whole test run here.
        m_thread.wait(5000);
    }
    OrvServerMessageProxy *proxy() const { return m_proxy; }
    // Connects and registers with the server listening on its name.
    bool registered()
    {
        // Initalize comes before Register, as in init. The version is not checked here, because a
        // first registration can return before the server's notice with the version arrives;
        // callers poll ServerVer() instead.
        m_proxy->Initalize();
        QString version;
        return m_proxy->Register(QString(), &version);
    }

private:
    QThread m_thread;
    OrvServerMessageProxy *m_proxy;
};

// A read's completion sent by the server 20 ms after the read came.
void answerLate(FakeLinkServer *fake, PackageBase *reply)
{
    // The text is built now and captured by value, so the timer does not depend on the reply still
    // existing 20 ms later. The cast relies on the callers having checked that the message is a
    // read request.
    const QString text =
        LinkCodec::appendCompletionSuffix(static_cast<PackageRequestReadData *>(reply)->makePackageReply(),
                                          int(NotifyTypes::completeRequestReadData));
    // With `fake` as context the timer fires on the server's thread and is dropped if the server
    // is deleted first.
    QTimer::singleShot(20, fake, [fake, text] { fake->sendNotice(int(NotifyTypes::completeRequestReadData), text); });
}

} // namespace

// QtTest runs the private slots as tests, with init before and cleanup after each one and once per
// row where a matching _data slot exists. Every test thus starts with a listening server and a
// proxy that is initialised but not registered.
class TestOrvServerMessageProxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registerGetsVersionAndTable();
    void readCompletesWithDataAndToken();
    void refusedBeforeRegistration();
    void completionHandlerSubmitsNext();
    void sameSerialCompletesNewestFirst();
    void unknownSerialIsDropped();
    void writeEchoCarriesWhatTheServerSaid_data();
    void writeEchoCarriesWhatTheServerSaid();
    void throwingReceiverIsCaught();
    void removeRegisterRaisesError();
    void connectNotices_data();
    void connectNotices();
    void registerReplyWithoutComma();
    void commandsReachServer();
    void writeFileNeedsContent();
    void serverGoneCompletesPendingOnce();
    void submitOnBrokenConnectionCompletesLater();
    void completionHandlerWaitsForAnother();
    void oversizeFrameClosesConnection();
    void registerDropsPendingWithCancel();
    void unRegisterThenRegisterReconnects();
    void proxyInItsOwnThread();
    void registerWithoutServerFails();
    // The _data slots are found by name and do not run as tests, so their place among the slots
    // does not matter.
    void chainServedFromAnotherThread_data();
    void chainAskedOutsideTheLinkThread_data();
    void chainAskedOutsideTheLinkThread();
    void chainServedFromAnotherThread();
    void requestDeletedWhileItsCompletionComes();
    void callerWaitsWhileAnotherThreadsReadCompletes();
    void callerWaitsInItsOwnLoop_data();
    void callerWaitsInItsOwnLoop();
    void completionsArrivingTogether_data();
    void completionsArrivingTogether();
    void requestDeletedBeforeItsCompletion_data();
    void requestDeletedBeforeItsCompletion();
    void receiverDeletesItsRequest_data();
    void receiverDeletesItsRequest();
    void packagesOfThreadsThatEnd();

private:
    // Registers m_proxy and waits until the server's version has arrived.
    void registerProxy();
    // Submits a read whose completion is recorded in m_outcomes under `token`.
    PackageRequestReadData *submitRead(quint16 lowAddr, int length, void *token);

    // Holds the temporary files of the whole run and is removed together with the test object.
    QTemporaryDir m_dir;
    // Owned by the test. A test that brings its own server deletes this one and sets it to null,
    // so that cleanup does not delete it twice.
    FakeLinkServer *m_server = nullptr;
    // Owned in the same way as m_server. Tests that must end the proxy before a local server goes
    // out of scope delete it themselves and set it to null.
    OrvServerMessageProxy *m_proxy = nullptr;
    // In the order the completions were raised, which several tests compare with the order of the
    // requests.
    QList<Outcome> m_outcomes;
};

void TestOrvServerMessageProxy::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // On Unix, Qt takes its temporary directory from TMPDIR. Setting it before the first server
    // and proxy exist puts whatever they place there in this run's own directory.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
}

void TestOrvServerMessageProxy::init()
{
    // Outcomes hold pointers to locals of the test that recorded them, so none may be carried over
    // into the next.
    m_outcomes.clear();
    m_server = new FakeLinkServer;
    // Two rows, so that replacing or clearing the table is visible. In sorted order the name
    // starting with a capital U comes before the one starting with a small a.
    m_server->setTable({{QStringLiteral("a/b,c"), 0x6101, 2, QStringLiteral("00ff")},
                        {QStringLiteral("USB.Port.1.Hub.2"), 0x6102, 1, QStringLiteral("0100")}});
    QVERIFY(m_server->listen());
    m_proxy = new OrvServerMessageProxy;
    m_proxy->Initalize();
}

void TestOrvServerMessageProxy::cleanup()
{
    // The proxy is ended before the server, so a normal cleanup does not look like a lost
    // connection to it. Either pointer may be null already, after a test that made its own
    // objects.
    if (m_proxy) {
        m_proxy->Terminate();
        delete m_proxy;
        m_proxy = nullptr;
    }
    delete m_server;
    m_server = nullptr;
}

void TestOrvServerMessageProxy::registerProxy()
{
    QString version;
    // A failing QVERIFY returns from this helper alone: the failure is recorded, but the calling
    // test goes on with its next line.
    QVERIFY(m_proxy->Register(QString(), &version));
    // The first registration returns once the socket opened; notice 0 follows.
    QTRY_COMPARE(m_proxy->ServerVer(), QStringLiteral("1.0"));
    QVERIFY(m_proxy->isRegisted());
}

// Returns null when the proxy refused the read. Otherwise the pointer is valid only until the
// completion was raised, because the proxy then deletes the read; a caller that needs to know
// whether it still exists should hold a QPointer.
PackageRequestReadData *TestOrvServerMessageProxy::submitRead(quint16 lowAddr, int length, void *token)
{
    PackageRequestReadData *read = makeRead(lowAddr, length);
    read->setUserToken(token);
    // Connected before the submit, so that no completion can be missed.
    connect(read, &PackageBase::CompleteRequestEvent, this,
            [this](void *sender, PackageBase *reply) { m_outcomes.append(takeOutcome(sender, reply)); });
    // A refused read was not taken over by the proxy, so it has to be freed here.
    if (!m_proxy->SendRequestReadData(read)) {
        delete read;
        return nullptr;
    }
    return read;
}

void TestOrvServerMessageProxy::registerGetsVersionAndTable()
{
    registerProxy();
    QCOMPARE(m_server->messagesWithId(int(MessageIDs::registerRequest)).size(), 1);
    const auto table = m_proxy->equipmentTable();
    // The keys come back sorted and with the port name unescaped, not in the order the server was
    // given the rows.
    QCOMPARE(table.keys(), (QStringList{QStringLiteral("USB.Port.1.Hub.2"), QStringLiteral("a/b,c")}));
    const EquipmentInfo *row = table.value(QStringLiteral("a/b,c"));
    QCOMPARE(row->moduleID(), quint16(0x6101));
    QCOMPARE(row->equipTypeCount(), 2);
    QCOMPARE(row->firstSenderSN(), QStringLiteral("00ff"));
    QCOMPARE(row->maxCommuPackageSize(), 256u);

    // Registering again on the open socket waits for notice 0 itself.
    QString version;
    QVERIFY(m_proxy->Register(QString(), &version));
    // On an open socket Register waits for the notice, so the out parameter is filled on return.
    // After the first registration the version had to be polled from ServerVer().
    QCOMPARE(version, QStringLiteral("1.0"));
    // The second registration reused the socket; a new one would have made the count 2.
    QCOMPARE(m_server->connectionCount(), 1);
}

void TestOrvServerMessageProxy::readCompletesWithDataAndToken()
{
    registerProxy();
    int token = 0;
    QPointer<PackageRequestReadData> read = submitRead(0x10, 4, &token);
    QVERIFY(read);
    // The read is still pending right after the submit: its completion is not raised from inside
    // SendRequestReadData, so the caller can rely on that call returning first.
    QCOMPARE(m_proxy->pendingCount(), 1);
    // Runs the event loop until the receiver has recorded the outcome. When the check gets control
    // back the proxy has finished with the read as well, so its deletion can be tested without
    // further waiting.
    QTRY_COMPARE(m_outcomes.size(), 1);
    const Outcome &o = m_outcomes.first();
    QCOMPARE(o.data, QByteArray("\x10\x11\x12\x13", 4));
    QCOMPARE(o.token, static_cast<void *>(&token));
    QCOMPARE(o.sender, static_cast<void *>(m_proxy));
    QVERIFY(o.success);
    // The proxy releases the package once its completion was raised.
    QVERIFY(read.isNull());
    QCOMPARE(m_proxy->pendingCount(), 0);
    const auto requests = m_server->messagesWithId(int(MessageIDs::requestReadData));
    QCOMPARE(requests.size(), 1);
    // The port name travels escaped in the request text.
    QVERIFY(requests.first().text.contains(QLatin1String(",a#*#b*#*c,")));
}

void TestOrvServerMessageProxy::refusedBeforeRegistration()
{
    // A refused request remains the caller's, hence the unique_ptr: if the proxy deleted or kept
    // it, it would be freed twice or used after the test.
    std::unique_ptr<PackageRequestReadData> read(makeRead(0, 4));
    QVERIFY(!m_proxy->SendRequestReadData(read.get()));
    QVERIFY(!m_proxy->ConnectController());
    QVERIFY(!m_proxy->CancelServerAllSend());
    QCOMPARE(m_proxy->pendingCount(), 0);

    registerProxy();
    // After registration a read of zero bytes and a null pointer are still refused, and neither
    // leaves an entry among the pending requests.
    std::unique_ptr<PackageRequestReadData> empty(makeRead(0, 0));
    QVERIFY(!m_proxy->SendRequestReadData(empty.get()));
    QVERIFY(!m_proxy->SendRequestReadData(nullptr));
    QCOMPARE(m_proxy->pendingCount(), 0);
}

void TestOrvServerMessageProxy::completionHandlerSubmitsNext()
{
    registerProxy();
    constexpr int chain = 20;
    int completed = 0;
    // Declared before it is assigned, so that the lambda can capture it by reference and call
    // itself.
    std::function<void()> submitNext;
    submitNext = [&] {
        PackageRequestReadData *read = makeRead(quint16(completed), 1);
        connect(read, &PackageBase::CompleteRequestEvent, this, [&](void *, PackageBase *reply) {
            QVERIFY(reply->isPackageSuccess());
            delete reply;
            // With a chain of 20, the completions numbered 1 to 19 each submit another read and
            // the twentieth stops, so exactly 20 reads are made.
            if (++completed < chain) {
                // From inside the completion: the proxy must hold no lock here.
                submitNext();
            }
        });
        // Inside a lambda QVERIFY returns from the lambda only. A refused read would break the
        // chain, and the wait for `completed` below would then fail too.
        QVERIFY(m_proxy->SendRequestReadData(read));
    };
    submitNext();
    QTRY_COMPARE(completed, chain);
    QCOMPARE(m_proxy->pendingCount(), 0);
}

void TestOrvServerMessageProxy::sameSerialCompletesNewestFirst()
{
    registerProxy();
    // From here on the server records requests without answering them, so the test chooses when
    // and in which order completions go out.
    m_server->setAutoComplete(false);
    int older = 1;
    int newer = 2;
    for (int *token : {&older, &newer}) {
        PackageRequestReadData *read = makeRead(0, 1);
        // Both reads get the same serial number, leaving the user token as the one thing that
        // tells them apart.
        read->setSerialNum(500);
        read->setUserToken(token);
        connect(read, &PackageBase::CompleteRequestEvent, this,
                [this](void *sender, PackageBase *reply) { m_outcomes.append(takeOutcome(sender, reply)); });
        QVERIFY(m_proxy->SendRequestReadData(read));
    }
    QTRY_COMPARE(m_server->messagesWithId(int(MessageIDs::requestReadData)).size(), 2);
    const auto requests = m_server->messagesWithId(int(MessageIDs::requestReadData));
    // The answer to the first request carries serial 500, which both pending reads match. The
    // newest one takes it, so the older read gets the second answer.
    QVERIFY(m_server->completeRequest(requests.at(0)));
    QTRY_COMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes.at(0).token, static_cast<void *>(&newer));
    QVERIFY(m_server->completeRequest(requests.at(1)));
    QTRY_COMPARE(m_outcomes.size(), 2);
    QCOMPARE(m_outcomes.at(1).token, static_cast<void *>(&older));
}

void TestOrvServerMessageProxy::unknownSerialIsDropped()
{
    registerProxy();
    m_server->setAutoComplete(false);
    int token = 0;
    QVERIFY(submitRead(0, 2, &token));
    QTRY_COMPARE(m_server->messagesWithId(int(MessageIDs::requestReadData)).size(), 1);
    const auto request = m_server->messagesWithId(int(MessageIDs::requestReadData)).first();
    // The callback changes the reply before it is sent, giving it a serial number that no pending
    // request has. The proxy must ignore it without completing or losing the read that is waiting.
    QVERIFY(m_server->completeRequest(request, [](PackageBase *reply) { reply->setSerialNum(987654); }));
    QVERIFY(m_server->completeRequest(request));
    // Notices are handled in order: when the real one completed, the stray one was dropped.
    QTRY_COMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes.first().token, static_cast<void *>(&token));
    QCOMPARE(m_proxy->pendingCount(), 0);
}

// A data write's completion carries the data and count the server echoed:
// the client's own bytes only where the echo is exactly what it sent.
void TestOrvServerMessageProxy::writeEchoCarriesWhatTheServerSaid_data()
{
    QTest::addColumn<int>("changedAt"); // -1: the bytes as sent
    QTest::addColumn<int>("cut");       // bytes the echo leaves off the end
    QTest::addColumn<bool>("leadingZeros");
    QTest::newRow("as sent") << -1 << 0 << false;
    QTest::newRow("first byte another") << 0 << 0 << false;
    QTest::newRow("byte 1024 another") << 1024 << 0 << false;
    // The data is 3000 bytes long, so 2999 is its last index. The changes at the start, inside and
    // at the end catch a comparison that looks at only part of the echo.
    QTest::newRow("last byte another") << 2999 << 0 << false;
    QTest::newRow("one byte short") << -1 << 1 << false;
    // The text differs from what was sent although the values are equal, so the client must still
    // arrive at the same bytes.
    QTest::newRow("same bytes written with leading zeros") << -1 << 0 << true;
}

void TestOrvServerMessageProxy::writeEchoCarriesWhatTheServerSaid()
{
    QFETCH(int, changedAt);
    QFETCH(int, cut);
    QFETCH(bool, leadingZeros);
    registerProxy();
    m_server->setAutoComplete(false);
    QByteArray data(3000, '\0');
    // Since 37 is odd, the pattern goes through all 256 byte values before it repeats: 11, 48, 85
    // and so on, wrapping past 255. A shifted echo therefore does not match by chance.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 37 + 11);
    auto *write = new PackageRequestWriteData(QStringLiteral("a/b,c"), 0xFE, 0, 0, 0, 0, 0x10, 0, 0, 3000,
                                              QStringLiteral("w"), false, data, data.size());
    // Start values that no row expects, so a completion that never came or was of another type
    // cannot pass for a correct one.
    QByteArray echoed("none");
    int echoedLength = -1;
    connect(write, &PackageBase::CompleteRequestEvent, this, [&](void *, PackageBase *reply) {
        if (auto *w = qobject_cast<PackageRequestWriteData *>(reply)) {
            echoed = w->data();
            echoedLength = w->dataLength();
        }
        delete reply;
    });
    QVERIFY(m_proxy->SendRequestWriteData(write));
    QTRY_COMPARE(m_server->messagesWithId(int(MessageIDs::requestWriteData)).size(), 1);
    const auto request = m_server->messagesWithId(int(MessageIDs::requestWriteData)).first();

    // What the server claims to have written. Xor with a constant other than zero always changes
    // the byte: the first one, 0x0B, becomes 0x51.
    QByteArray expected = data.left(data.size() - cut);
    if (changedAt >= 0)
        expected[changedAt] = char(expected.at(changedAt) ^ 0x5A);
    QString text = m_server->completionText(request.id, request.text, [&](PackageBase *reply) {
        auto *w = static_cast<PackageRequestWriteData *>(reply);
        // The count is set along with the data, so in the row that is one byte short both say 2999
        // and the client must report that instead of its own 3000.
        w->setData(expected);
        w->setDataLength(expected.size());
    });
    if (leadingZeros) {
        // Fields are separated by commas and the pieces of the data field by slashes, so padding
        // the pieces turns 7 into 007 and leaves those of three characters alone. The port name is
        // not split, because its slash and comma travel escaped.
        QStringList fields = text.split(QLatin1Char(','));
        for (QString &field : fields) {
            if (!field.contains(QLatin1Char('/')))
                continue;
            QStringList pieces = field.split(QLatin1Char('/'));
            for (QString &piece : pieces)
                piece = piece.rightJustified(3, QLatin1Char('0'));
            field = pieces.join(QLatin1Char('/'));
        }
        text = fields.join(QLatin1Char(','));
    }
    // The notice type is worked out from the request: a completion's number is its request's
    // message number plus 4.
    m_server->sendNotice(request.id + 4, text, request.client);
    // Waits on the length, which starts at -1, so the data is not compared before the completion
    // was handled.
    QTRY_COMPARE(echoedLength, expected.size());
    QCOMPARE(echoed, expected);
}

void TestOrvServerMessageProxy::throwingReceiverIsCaught()
{
    registerProxy();
    // Watches the read, to show that the proxy still deletes it when its receiver throws.
    QPointer<PackageRequestReadData> read = makeRead(0, 1);
    connect(read.data(), &PackageBase::CompleteRequestEvent, this, [](void *, PackageBase *reply) {
        // The reply is deleted before the throw, because it belongs to the receiver even when the
        // receiver fails.
        delete reply;
        throw QStringLiteral("receiver failed");
    });
    // Announced before the submit. QtTest hides the expected warning and also fails the test if it
    // does not appear, so this checks that the failure was logged with the thrown text.
    QTest::ignoreMessage(QtWarningMsg, "completion receiver failed: \"receiver failed\"");
    QVERIFY(m_proxy->SendRequestReadData(read));
    QTRY_VERIFY(read.isNull());
    // A second read shows that the exception left the proxy able to receive and complete.
    int token = 0;
    QVERIFY(submitRead(0, 1, &token));
    QTRY_COMPARE(m_outcomes.size(), 1);
}

void TestOrvServerMessageProxy::removeRegisterRaisesError()
{
    registerProxy();
    QString info;
    void *sender = nullptr;
    connect(m_proxy, &IOrvServerBaseProxy::NotifyRegisterErrEvent, this,
            [&](void *s, NotifyRegisterErrorEventArgs *e) {
                // The event arguments are read inside the handler and copied out; nothing here
                // relies on `e` living any longer.
                sender = s;
                info = e->ErrInfo();
            });
    m_server->sendNotice(int(NotifyTypes::removeRegisterNotify), QString());
    QTRY_COMPARE(info, QStringLiteral("3"));
    QCOMPARE(sender, static_cast<void *>(m_proxy));
    // One notice from the server undoes the registration as a whole: the flag, the version and the
    // table are cleared, and requests are refused as they were before the first registration.
    QVERIFY(!m_proxy->isRegisted());
    QVERIFY(m_proxy->ServerVer().isEmpty());
    QVERIFY(m_proxy->equipmentTable().isEmpty());
    std::unique_ptr<PackageRequestReadData> read(makeRead(0, 1));
    QVERIFY(!m_proxy->SendRequestReadData(read.get()));
}

void TestOrvServerMessageProxy::connectNotices_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("ports");
    // A table text has one row per comma and four fields per row, separated by slashes. The
    // sequence *#* inside a name stands for a comma, so the second row's port is "x,y".
    const QString table = QStringLiteral("COM3/1/1/s,x*#*y/2/3/t");
    const QStringList tablePorts{QStringLiteral("COM3"), QStringLiteral("x,y")};
    // A begin notice raises its event but leaves the table as registration set it, hence the two
    // original ports.
    QTest::newRow("5 begin one port") << 5 << QStringLiteral("COM3") << QStringList{QStringLiteral("begin:COM3")}
                                      << QStringList{QStringLiteral("USB.Port.1.Hub.2"), QStringLiteral("a/b,c")};
    // The text up to the first comma is the port that was connected, and the rest is a complete
    // table that replaces the old one.
    QTest::newRow("6 complete one port") << 6 << QStringLiteral("COM3,") + table
                                         << QStringList{QStringLiteral("complete:COM3")} << tablePorts;
    // With nothing before the first comma there is no port to announce, so no event is expected,
    // yet the table behind it is still taken over.
    QTest::newRow("6 with leading comma") << 6 << QStringLiteral(",") + table << QStringList() << tablePorts;
    QTest::newRow("7 begin all") << 7 << QString() << QStringList{QStringLiteral("beginAll")}
                                 << QStringList{QStringLiteral("USB.Port.1.Hub.2"), QStringLiteral("a/b,c")};
    // For types 8 and 9 the whole text is the table, with no port name in front.
    QTest::newRow("8 complete all") << 8 << table << QStringList{QStringLiteral("completeAll")} << tablePorts;
    // An empty text is a valid table without rows: it clears the old one instead of being ignored.
    QTest::newRow("8 empty table") << 8 << QString() << QStringList{QStringLiteral("completeAll")} << QStringList();
    QTest::newRow("9 change") << 9 << table << QStringList{QStringLiteral("change")} << tablePorts;
}

void TestOrvServerMessageProxy::connectNotices()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QStringList, events);
    QFETCH(QStringList, ports);
    registerProxy();
    // Each handler adds one tagged entry, so a missing event, an extra one or one of the wrong
    // kind makes the list differ.
    QStringList seen;
    connect(m_proxy, &IOrvServerBaseProxy::BeginConnectEquipment, this,
            [&](void *, ConnectEquipmentEventArgs *e) { seen.append(QStringLiteral("begin:") + e->PortNam()); });
    connect(m_proxy, &IOrvServerBaseProxy::CompleteConnectEquipment, this,
            [&](void *, ConnectEquipmentEventArgs *e) { seen.append(QStringLiteral("complete:") + e->PortNam()); });
    connect(m_proxy, &IOrvServerBaseProxy::BeginConnectAllController, this,
            [&](void *, EventArgs *) { seen.append(QStringLiteral("beginAll")); });
    connect(m_proxy, &IOrvServerBaseProxy::CompleteConnectAllController, this,
            [&](void *, EventArgs *) { seen.append(QStringLiteral("completeAll")); });
    connect(m_proxy, &IOrvServerBaseProxy::EquipmentChangeEvent, this, [&](void *, EventArgs *) {
        seen.append(QStringLiteral("change"));
    });
    m_server->sendNotice(type, text);
    // A request completion behind the notice marks the point where it was surely handled.
    int token = 0;
    QVERIFY(submitRead(0, 1, &token));
    QTRY_COMPARE(m_outcomes.size(), 1);
    // The notices reach the proxy's thread as events of their own, which
    // may still be queued behind the completion.
    QTRY_COMPARE(seen, events);
    QCOMPARE(m_proxy->equipmentTable().keys(), ports);
}

void TestOrvServerMessageProxy::registerReplyWithoutComma()
{
    registerProxy();
    // Without a comma there is no version part: the whole text is read as a table with the single
    // port "p", and the version becomes empty.
    m_server->sendNotice(int(NotifyTypes::registerReply), QStringLiteral("p/1/1/s"));
    // The version was "1.0" before, so the wait for it to become empty also marks when the notice
    // was handled.
    QTRY_VERIFY(m_proxy->ServerVer().isEmpty());
    QCOMPARE(m_proxy->equipmentTable().keys(), QStringList{QStringLiteral("p")});
    QVERIFY(m_proxy->isRegisted());
}

void TestOrvServerMessageProxy::commandsReachServer()
{
    registerProxy();
    // Removes the messages of the registration, so that the list below holds just what this test
    // sends.
    m_server->clearMessages();
    QVERIFY(m_proxy->ConnectController());
    QVERIFY(m_proxy->ConnectController(QStringLiteral("COM3")));
    // An empty port name is refused on the client and must leave no message in the list.
    QVERIFY(!m_proxy->ConnectController(QString()));
    QVERIFY(m_proxy->CancelServerAllSend());
    QVERIFY(m_proxy->CancelServerSend(QStringLiteral("COM3")));
    // Lives on the stack and is passed to two calls, so the proxy must not take ownership of it as
    // it does with reads and writes.
    SpecialPackageRequest order(5, 1000);
    order.setStrData(QStringLiteral("abc"));
    QVERIFY(m_proxy->SendRequestOrder(&order));
    int result = 0;
    QVERIFY(m_proxy->SendStartRequestSpecialPacke(&order, &result));
    QCOMPARE(result, 1);
    // Six of the calls above succeed but only five messages are expected, because the two calls
    // with `order` produce one between them. Comparing the texts in order also shows that commands
    // are not reordered.
    QTRY_COMPARE(m_server->messages().size(), 5);
    QStringList got;
    for (const auto &m : m_server->messages())
        got.append(QString::number(m.id) + QLatin1Char(':') + m.text);
    QCOMPARE(got, (QStringList{QStringLiteral("4:"), QStringLiteral("3:COM3"), QStringLiteral("5:"),
                               QStringLiteral("6:COM3"), QStringLiteral("14:5,1000,abc")}));
}

void TestOrvServerMessageProxy::writeFileNeedsContent()
{
    registerProxy();
    QTemporaryDir files;
    const QString empty = files.filePath(QStringLiteral("empty.bin"));
    const QString full = files.filePath(QStringLiteral("full.bin"));
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement, leaving a file of zero bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    {
        // The inner scope closes the file and so flushes its four bytes before the proxy reads it.
        QFile f(full);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1234");
    }
    auto makeWrite = [](const QString &path) {
        return new PackageRequestWriteFile(QStringLiteral("p"), 0xFE, 0, 0, 0, 0, 0, 0, 0, 3000,
                                           QStringLiteral("f"), false, path, 0);
    };
    // A file that does not exist and one that is empty are both refused before anything is sent,
    // and stay owned by the test.
    std::unique_ptr<PackageRequestWriteFile> missing(makeWrite(files.filePath(QStringLiteral("none"))));
    std::unique_ptr<PackageRequestWriteFile> none(makeWrite(empty));
    QVERIFY(!m_proxy->SendRequestWriteFile(missing.get()));
    QVERIFY(!m_proxy->SendRequestWriteFile(none.get()));
    // Nobody is connected to this request's completion, yet the proxy has to delete it all the
    // same.
    QPointer<PackageRequestWriteFile> write = makeWrite(full);
    QVERIFY(m_proxy->SendRequestWriteFile(write));
    QTRY_VERIFY(write.isNull());
    // Shows that the two refused writes sent nothing: the one message is that of the full file.
    QCOMPARE(m_server->messagesWithId(int(MessageIDs::requestWriteFile)).size(), 1);
}

void TestOrvServerMessageProxy::serverGoneCompletesPendingOnce()
{
    registerProxy();
    m_server->setAutoComplete(false);
    // The values are never used; the three addresses identify the reads.
    int tokens[3] = {};
    for (int &t : tokens)
        QVERIFY(submitRead(0, 4, &t));
    // All three requests must have reached the server before one is answered and the connection
    // dropped; otherwise the loss could overtake a request.
    QTRY_COMPARE(m_server->messagesWithId(int(MessageIDs::requestReadData)).size(), 3);
    // One real answer arrives right before the server goes away.
    QVERIFY(m_server->completeRequest(m_server->messagesWithId(int(MessageIDs::requestReadData)).at(1)));
    QTest::ignoreMessage(QtWarningMsg, "connection to the device server lost");
    m_server->dropClients();
    // Three completions: first the answered read at index 1, then the two left over, in the order
    // they were submitted.
    QTRY_COMPARE(m_outcomes.size(), 3);
    QCOMPARE(m_outcomes.at(0).token, static_cast<void *>(&tokens[1]));
    QVERIFY(m_outcomes.at(0).success);
    for (int i = 1; i < 3; ++i) {
        // A lost connection is told by the package result, while the communication result keeps
        // its initial value because no device ever answered.
        QCOMPARE(m_outcomes.at(i).result, PackageResults::disConnect);
        QCOMPARE(m_outcomes.at(i).comm, CommResults::pending);
        QVERIFY(!m_outcomes.at(i).success);
    }
    QCOMPARE(m_outcomes.at(1).token, static_cast<void *>(&tokens[0]));
    QCOMPARE(m_outcomes.at(2).token, static_cast<void *>(&tokens[2]));
    QCOMPARE(m_proxy->pendingCount(), 0);
    QVERIFY(!m_proxy->isRegisted());
    // Nothing completes twice later on.
    QCoreApplication::processEvents();
    QCOMPARE(m_outcomes.size(), 3);

    // The server is back: registering opens a new connection.
    m_server->setAutoComplete(true);
    registerProxy();
    // The count includes connections that have ended, so the second one shows that a new socket
    // was opened.
    QTRY_COMPARE(m_server->connectionCount(), 2);
}

void TestOrvServerMessageProxy::submitOnBrokenConnectionCompletesLater()
{
    registerProxy();
    QTest::ignoreMessage(QtWarningMsg, "connection to the device server lost");
    // The client has not seen the loss yet: its submit writes into a broken
    // connection. The failure must come after the submit has returned.
    m_server->dropClients();
    // Two submits, since the first write after a loss may still look successful and a later one
    // may be the first to notice it. Both have to be accepted, and both must fail through their
    // completions.
    int earlier = 0;
    int token = 0;
    QVERIFY(submitRead(0, 4, &earlier));
    // No event loop has run since the drop, so an outcome here would mean that the failure was
    // raised from inside the submit, before the caller had the returned pointer.
    QVERIFY(m_outcomes.isEmpty());
    QVERIFY(submitRead(0, 4, &token));
    QVERIFY(m_outcomes.isEmpty());
    QTRY_COMPARE(m_outcomes.size(), 2);
    for (const Outcome &outcome : qAsConst(m_outcomes))
        QVERIFY(!outcome.success);
    QCOMPARE(m_proxy->pendingCount(), 0);
}

void TestOrvServerMessageProxy::completionHandlerWaitsForAnother()
{
    // A completion handler that submits a second read and waits for it in an
    // event loop of its own must get it there.
    registerProxy();
    bool innerDone = false;
    bool innerInsideOuter = false;
    bool outerDone = false;
    PackageRequestReadData *outer = makeRead(1, 1);
    connect(outer, &PackageBase::CompleteRequestEvent, this, [&](void *, PackageBase *reply) {
        delete reply;
        // The handler now blocks in a nested event loop. The proxy has to go on reading and
        // completing while its own call to this handler has not returned.
        QEventLoop loop;
        PackageRequestReadData *inner = makeRead(2, 1);
        // With the loop as context the connection ends with it, so a late completion cannot call
        // into locals that are gone.
        connect(inner, &PackageBase::CompleteRequestEvent, &loop, [&](void *, PackageBase *innerReply) {
            delete innerReply;
            innerDone = true;
            loop.quit();
        });
        QVERIFY(m_proxy->SendRequestReadData(inner));
        // If the inner completion does not come, the loop still ends after five seconds and the
        // test fails instead of hanging.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        // Taken as soon as the loop ends. If the inner read completed only after the handler had
        // returned, this stays false even though innerDone turns true later.
        innerInsideOuter = innerDone;
        outerDone = true;
    });
    QVERIFY(m_proxy->SendRequestReadData(outer));
    QTRY_VERIFY(outerDone);
    QVERIFY(innerInsideOuter);
    QCOMPARE(m_proxy->pendingCount(), 0);
}

void TestOrvServerMessageProxy::oversizeFrameClosesConnection()
{
    registerProxy();
    m_server->setAutoComplete(false);
    int token = 0;
    QVERIFY(submitRead(0, 4, &token));
    QTRY_COMPARE(m_server->messagesWithId(int(MessageIDs::requestReadData)).size(), 1);
    // Set up before the bad frame goes out, so the closing of the connection cannot be missed.
    QSignalSpy closed(m_server, &FakeLinkServer::clientDisconnected);
    QByteArray header(4, '\0');
    // A frame starts with its length in four bytes, little-endian. One above the limit is the
    // smallest length that must be refused.
    qToLittleEndian(quint32(LinkCodec::MaxFrameLength + 1), header.data());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("declared a frame above .* closing the connection")));
    QTest::ignoreMessage(QtWarningMsg, "connection to the device server lost");
    // The proxy has to judge the frame by its declared length and close the connection, not
    // collect data for it.
    m_server->sendRaw(header + QByteArray(64 * 1024, 'x'));
    // The pending read is failed just as when the server goes away, with disConnect.
    QTRY_COMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes.first().result, PackageResults::disConnect);
    QTRY_COMPARE(closed.count(), 1);
}

void TestOrvServerMessageProxy::registerDropsPendingWithCancel()
{
    registerProxy();
    m_server->setAutoComplete(false);
    int token = 0;
    QVERIFY(submitRead(0, 4, &token));
    QString version;
    // The read is still pending when the proxy registers again on the same open socket.
    QVERIFY(m_proxy->Register(QString(), &version));
    // No waiting here: the old request must already have been completed when Register returns. The
    // result is cancel and not disConnect, because the connection itself was never lost.
    QCOMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes.first().result, PackageResults::cancel);
    QCOMPARE(m_outcomes.first().token, static_cast<void *>(&token));
    QCOMPARE(m_proxy->pendingCount(), 0);
}

void TestOrvServerMessageProxy::unRegisterThenRegisterReconnects()
{
    registerProxy();
    // The spy has to exist before UnRegister, since the closing it counts follows from that call.
    QSignalSpy closed(m_server, &FakeLinkServer::clientDisconnected);
    QVERIFY(m_proxy->UnRegister());
    QVERIFY(!m_proxy->isRegisted());
    QVERIFY(m_proxy->equipmentTable().isEmpty());
    QTRY_COMPARE(closed.count(), 1);
    registerProxy();
    QTRY_COMPARE(m_server->connectionCount(), 2);
    QTRY_COMPARE(m_server->messagesWithId(int(MessageIDs::registerRequest)).size(), 2);
    QVERIFY(m_proxy->UnRegister());
    // Unregistering twice is allowed and also reports success.
    QVERIFY(m_proxy->UnRegister()); // already unregistered
}

void TestOrvServerMessageProxy::proxyInItsOwnThread()
{
    // As the main program runs it: the proxy in a thread of its own, used from this one.
    m_proxy->Terminate();
    delete m_proxy;
    m_proxy = nullptr;
    QThread thread;
    auto *proxy = new OrvServerMessageProxy;
    proxy->moveToThread(&thread);
    thread.start();
    proxy->Initalize();
    QString version;
    QVERIFY(proxy->Register(QString(), &version));
    QTRY_COMPARE(proxy->ServerVer(), QStringLiteral("1.0"));

    int token = 0;
    PackageRequestReadData *read = makeRead(0x20, 2);
    read->setUserToken(&token);
    // The receiver belongs to the main thread, so the outcome is recorded there while QTRY_COMPARE
    // runs its events, and m_outcomes needs no lock.
    connect(read, &PackageBase::CompleteRequestEvent, this,
            [this](void *sender, PackageBase *reply) { m_outcomes.append(takeOutcome(sender, reply)); });
    QVERIFY(proxy->SendRequestReadData(read));
    QTRY_COMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes.first().data, QByteArray("\x20\x21", 2));
    QCOMPARE(m_outcomes.first().token, static_cast<void *>(&token));

    QVERIFY(proxy->UnRegister());
    proxy->Terminate();
    // Connected before quit, so the proxy is deleted on its own thread as that ends. The wait then
    // has to succeed before the local QThread goes out of scope.
    connect(&thread, &QThread::finished, proxy, &QObject::deleteLater);
    thread.quit();
    QVERIFY(thread.wait(5000));
}

void TestOrvServerMessageProxy::registerWithoutServerFails()
{
    m_server->close();
    QElapsedTimer timer;
    timer.start();
    // Filled beforehand to show that a failed registration clears the out parameter instead of
    // leaving an old version in it.
    QString version = QStringLiteral("stale");
    QVERIFY(!m_proxy->Register(QString(), &version));
    // The lower bound shows that Register keeps trying for about five seconds instead of giving up
    // at the first failure; the upper bound shows that it does not block the caller much longer
    // than that.
    QVERIFY2(timer.elapsed() >= 4500 && timer.elapsed() < 8000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(version.isEmpty());
    std::unique_ptr<PackageRequestReadData> read(makeRead(0, 4));
    QVERIFY(!m_proxy->SendRequestReadData(read.get()));
}

void TestOrvServerMessageProxy::chainServedFromAnotherThread_data()
{
    // A value of 0 for lateEvery and of -1 for the other two columns switches that behaviour off.
    QTest::addColumn<int>("chain");
    QTest::addColumn<int>("lateEvery"); // every n-th answer comes after the client stopped waiting for it
    QTest::addColumn<int>("timedOut");  // the request the server reports as timed out
    QTest::addColumn<int>("lostAt");    // the request during which the server goes away
    QTest::newRow("answers at once") << 40 << 0 << -1 << -1;
    QTest::newRow("every fourth answer late") << 24 << 4 << -1 << -1;
    QTest::newRow("one request times out") << 20 << 0 << 7 << -1;
    QTest::newRow("server lost while an answer is awaited") << 20 << 0 << -1 << 9;
    // With every third answer late, reads 2, 5 and 8 come through the event loop. Read 9 is
    // answered at once and the connection is lost on read 10, so the loss follows a switch between
    // both ways of receiving.
    QTest::newRow("server lost after a late answer") << 20 << 3 << -1 << 10;
}

// Each read is asked for from the previous one's completion; every request
// completes once, in the order asked, with its own data, whether its answer
// was awaited on the socket or came later through the event loop.
void TestOrvServerMessageProxy::chainServedFromAnotherThread()
{
    QFETCH(int, chain);
    QFETCH(int, lateEvery);
    QFETCH(int, timedOut);
    QFETCH(int, lostAt);
    // The server from init gives up the name first, so that the threaded one can listen on it.
    delete m_server;
    m_server = nullptr;
    // Counted on the server's thread. It is declared before the server so that it outlives the
    // replier that refers to it.
    std::atomic<int> asked{0};
    ThreadedServer server([&](FakeLinkServer *fake) {
        fake->setReplier([&asked, fake, lateEvery, timedOut, lostAt](int id, PackageBase *reply) {
            // Must equal the index of the read, since the checks below expect read lostAt to fail
            // and read timedOut to time out. Counting any other message here would shift them.
            const int n = asked++;
            if (id != int(MessageIDs::requestReadData))
                return true;
            if (n == lostAt) {
                // Queued, so the clients are dropped after the server has finished with the
                // current message and not from inside its handling. Returning false means no
                // answer is sent for it.
                QMetaObject::invokeMethod(fake, [fake] { fake->dropClients(); }, Qt::QueuedConnection);
                return false;
            }
            if (n == timedOut) {
                // The reply is changed in place and then sent as usual by returning true, so the
                // timeout reaches the client as a real completion.
                reply->setCommResult(CommResults::timeout);
                reply->setPackResult(PackageResults::timeOut);
            }
            // With lateEvery at 4 this picks the reads 3, 7, 11 and so on; false is returned
            // because answerLate sends the answer itself.
            if (lateEvery > 0 && n % lateEvery == lateEvery - 1) {
                answerLate(fake, reply);
                return false;
            }
            return true;
        });
    });
    QVERIFY(server.listening());
    registerProxy();
    if (lostAt >= 0)
        QTest::ignoreMessage(QtWarningMsg, "connection to the device server lost");

    struct Done
    {
        int index;
        quint32 serial;
        Outcome outcome;
    };
    QList<Done> done;
    QList<quint32> serials;
    std::function<void(int)> submit;
    submit = [&](int index) {
        PackageRequestReadData *read = makeRead(quint16(index), 2);
        // Noted before the submit, since the proxy deletes the read after its completion.
        serials.append(read->getSerialNum());
        // `index` is captured by value because the call to submit has returned by the time the
        // completion comes; the other captures are locals of the test.
        connect(read, &PackageBase::CompleteRequestEvent, this, [&, index](void *sender, PackageBase *reply) {
            // Values in braces are evaluated from left to right, so the serial is read before
            // takeOutcome deletes the reply. Moving the outcome to the front would read freed
            // memory.
            done.append(Done{index, reply->getSerialNum(), takeOutcome(sender, reply)});
            // The chain ends when the connection is lost, as a further read could not be sent.
            if (index + 1 < chain && done.last().outcome.result != PackageResults::disConnect)
                submit(index + 1);
        });
        QVERIFY(m_proxy->SendRequestReadData(read));
    };
    submit(0);
    // With the loss at read 9, reads 0 to 8 succeed and read 9 completes with disConnect, which
    // makes ten completions.
    const int expected = lostAt >= 0 ? lostAt + 1 : chain;
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), expected, 15000);
    for (int i = 0; i < expected; ++i) {
        const Done &d = done.at(i);
        QCOMPARE(d.index, i);
        QCOMPARE(d.serial, serials.at(i));
        if (i == lostAt) {
            QCOMPARE(d.outcome.result, PackageResults::disConnect);
            QCOMPARE(d.outcome.comm, CommResults::pending);
        } else if (i == timedOut) {
            QCOMPARE(d.outcome.result, PackageResults::timeOut);
            QVERIFY(!d.outcome.success);
        } else {
            QVERIFY2(d.outcome.success, qPrintable(QString::number(i)));
            // Two bytes read from address i: read 5, for example, must bring 05 06.
            QByteArray data(2, '\0');
            data[0] = char(i & 0xFF);
            data[1] = char((i + 1) & 0xFF);
            QCOMPARE(d.outcome.data, data);
        }
    }
    QCOMPARE(m_proxy->pendingCount(), 0);
    // Nothing completes twice.
    QCoreApplication::processEvents();
    QCOMPARE(done.size(), expected);
    // The proxy is ended while the local server still runs. Left to cleanup, it would see the
    // server vanish first and treat that as a lost connection.
    m_proxy->Terminate();
    delete m_proxy;
    m_proxy = nullptr;
}

void TestOrvServerMessageProxy::chainAskedOutsideTheLinkThread_data()
{
    QTest::addColumn<int>("chain");
    // With a value of 3 the requests 2, 5 and 8 are writes and the others are reads.
    QTest::addColumn<int>("writeEvery"); // every n-th request a write larger than the socket takes at once
    QTest::addColumn<int>("lostAt");     // the request during which the server goes away
    // Both settings must look the same to the receiver: it is called on the main thread, in order,
    // once per request.
    QTest::addColumn<bool>("ownThread"); // completions raised in the requests' own thread
    QTest::newRow("reads") << 40 << 0 << -1 << false;
    QTest::newRow("large writes between the reads") << 9 << 3 << -1 << false;
    QTest::newRow("server lost") << 20 << 0 << 9 << false;
    QTest::newRow("reads, completed in their thread") << 40 << 0 << -1 << true;
    QTest::newRow("large writes, completed in their thread") << 9 << 3 << -1 << true;
    QTest::newRow("server lost, completed in their thread") << 20 << 0 << 9 << true;
}

// The proxy in a thread of its own, as the monitoring server has it, and
// each request asked for from the previous one's completion on the main
// thread: every request reaches the server whole and in the order asked,
// and completes once, in that order, with its own data; a request cut
// short by the socket goes on before any later one.
void TestOrvServerMessageProxy::chainAskedOutsideTheLinkThread()
{
    QFETCH(int, chain);
    QFETCH(int, writeEvery);
    QFETCH(int, lostAt);
    QFETCH(bool, ownThread);
    delete m_server;
    m_server = nullptr;
    // The proxy from init is replaced by the one in LinkInThread. It goes before the new server
    // starts, so a single client uses the name.
    m_proxy->Terminate();
    delete m_proxy;
    m_proxy = nullptr;
    std::atomic<int> asked{0};
    ThreadedServer server([&](FakeLinkServer *fake) {
        fake->setReplier([&asked, fake, lostAt](int, PackageBase *) {
            // Each call is counted whatever its kind, so reads and writes share one numbering;
            // with lostAt at -1 the comparison never holds.
            if (asked++ == lostAt) {
                QMetaObject::invokeMethod(fake, [fake] { fake->dropClients(); }, Qt::QueuedConnection);
                return false;
            }
            return true;
        });
    });
    QVERIFY(server.listening());
    // Declared after the server and so destroyed before it: the link is ended while its server
    // still exists.
    LinkInThread link;
    OrvServerMessageProxy *proxy = link.proxy();
    QVERIFY(link.registered());
    QTRY_COMPARE(proxy->ServerVer(), QStringLiteral("1.0"));
    if (lostAt >= 0)
        QTest::ignoreMessage(QtWarningMsg, "connection to the device server lost");

    // Twice the socket's widened send buffer once written as text.
    QByteArray big(4 * 1024 * 1024, '\0');
    // As 31 is odd, the pattern takes every byte value once in 256 steps, so a piece that is
    // missing, repeated or out of place shows when the whole write is compared.
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 31 + 7);
    struct Done
    {
        int index;
        quint32 serial;
        bool success;
        PackageResults result;
        QByteArray data;
    };
    QList<Done> done;
    QList<quint32> serials;
    // Guarded pointers, because each request is deleted after its completion and the test checks
    // at the end that this happened for every one.
    QList<QPointer<PackageBase>> requests;
    bool inMainThread = true;
    std::function<void(int)> submit;
    submit = [&](int index) {
        const bool write = writeEvery > 0 && index % writeEvery == writeEvery - 1;
        PackageBase *request = nullptr;
        if (write)
            request = new PackageRequestWriteData(QStringLiteral("a/b,c"), 0xFE, 0, 0, 0, 0, 0x10, 0, 0, 3000,
                                                  QStringLiteral("w"), false, big, big.size());
        else
            request = makeRead(quint16(index), 2);
        serials.append(request->getSerialNum());
        // Set before the submit, as the completion may be on its way as soon as the request has
        // been sent.
        request->setCompletedInOwnThread(ownThread);
        requests.append(request);
        connect(request, &PackageBase::CompleteRequestEvent, this, [&, index](void *, PackageBase *reply) {
            // Stays false once a single completion came on another thread. The object was created
            // on the main thread, so thread() is the main thread.
            inMainThread = inMainThread && QThread::currentThread() == thread();
            QByteArray data;
            if (auto *read = qobject_cast<PackageRequestReadData *>(reply))
                data = read->data();
            else if (auto *written = qobject_cast<PackageRequestWriteData *>(reply))
                data = written->data();
            // Everything needed is copied before the reply is deleted. The next request is
            // submitted only after that, from inside this handler.
            done.append(Done{index, reply->getSerialNum(), reply->isPackageSuccess(), reply->getPackResult(), data});
            delete reply;
            if (index + 1 < chain && done.last().result != PackageResults::disConnect)
                submit(index + 1);
        });
        const bool sent = write ? proxy->SendRequestWriteData(static_cast<PackageRequestWriteData *>(request))
                                : proxy->SendRequestReadData(static_cast<PackageRequestReadData *>(request));
        QVERIFY(sent);
    };
    submit(0);
    const int expected = lostAt >= 0 ? lostAt + 1 : chain;
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), expected, 30000);
    for (int i = 0; i < expected; ++i) {
        const Done &d = done.at(i);
        QCOMPARE(d.index, i);
        QCOMPARE(d.serial, serials.at(i));
        if (i == lostAt) {
            QCOMPARE(d.result, PackageResults::disConnect);
            continue;
        }
        QVERIFY2(d.success, qPrintable(QString::number(i)));
        if (writeEvery > 0 && i % writeEvery == writeEvery - 1) {
            QCOMPARE(d.data.size(), big.size());
            QVERIFY(d.data == big);
        } else {
            QByteArray data(2, '\0');
            data[0] = char(i & 0xFF);
            data[1] = char((i + 1) & 0xFF);
            QCOMPARE(d.data, data);
        }
    }
    // In the order asked, each request whole: its serial leads its text.
    QList<quint32> received;
    // The first field of a request's text is its serial number. If a large write were cut off or
    // mixed with a later request, its message would be missing or the numbers would be out of
    // order.
    for (const FakeLinkServer::Message &m : server.messages()) {
        if (m.id == int(MessageIDs::requestReadData) || m.id == int(MessageIDs::requestWriteData))
            received << m.text.section(QLatin1Char(','), 0, 0).toUInt();
    }
    // After a loss the chain ends at lostAt, and the request during which it happened has itself
    // reached the server, so it is part of the comparison.
    QCOMPARE(received, serials.mid(0, expected));
    QCOMPARE(proxy->pendingCount(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(done.size(), expected);
    QVERIFY(inMainThread);
    // Each request is deleted once it has completed, wherever that was raised.
    for (int i = 0; i < expected; ++i)
        QTRY_VERIFY2(requests.at(i).isNull(), qPrintable(QString::number(i)));
}

// A request whose completion is raised in its own thread, deleted by its
// caller while the completion is on its way there: the completion reaches
// nobody, and the requests after it complete as before.
void TestOrvServerMessageProxy::requestDeletedWhileItsCompletionComes()
{
    delete m_server;
    m_server = nullptr;
    m_proxy->Terminate();
    delete m_proxy;
    m_proxy = nullptr;
    ThreadedServer server([](FakeLinkServer *) {});
    QVERIFY(server.listening());
    LinkInThread link;
    OrvServerMessageProxy *proxy = link.proxy();
    QVERIFY(link.registered());
    QTRY_COMPARE(proxy->ServerVer(), QStringLiteral("1.0"));

    // Every round uses its own addresses, 0x40 and up for the deleted read and 0x60 and up for the
    // next, so data from another round or from the wrong read is recognised.
    for (int round = 0; round < 5; ++round) {
        int gone = 0;
        PackageRequestReadData *first = makeRead(quint16(0x40 + round), 1);
        // The completion is then passed to this thread as an event, which leaves a moment where it
        // is under way but not yet raised.
        first->setCompletedInOwnThread(true);
        connect(first, &PackageBase::CompleteRequestEvent, this, [&gone](void *, PackageBase *reply) {
            ++gone;
            delete reply;
        });
        QVERIFY(proxy->SendRequestReadData(first));
        // Completed on the link thread; this thread has not run its events yet.
        QElapsedTimer clock;
        clock.start();
        // Waits without running events. QTRY_COMPARE would process them and deliver the
        // completion, and there would be nothing left to delete in time.
        while (proxy->pendingCount() > 0 && clock.elapsed() < 5000)
            QThread::yieldCurrentThread();
        QCOMPARE(proxy->pendingCount(), 0);
        // Once the link thread is through with the frame, the completion is on its way.
        QMetaObject::invokeMethod(proxy, [] {}, Qt::BlockingQueuedConnection);
        // Deleted on the thread it belongs to, with the completion still queued. The events
        // processed next must not call the receiver.
        delete first;
        QCoreApplication::processEvents();
        QCOMPARE(gone, 0);

        QByteArray data;
        // May be placed in the memory that the deleted read has just left. It must get its own
        // byte, not the completion meant for the other one.
        PackageRequestReadData *next = makeRead(quint16(0x60 + round), 1);
        next->setCompletedInOwnThread(true);
        connect(next, &PackageBase::CompleteRequestEvent, this, [&data](void *, PackageBase *reply) {
            data += static_cast<PackageRequestReadData *>(reply)->data();
            delete reply;
        });
        QVERIFY(proxy->SendRequestReadData(next));
        QTRY_COMPARE(data, QByteArray(1, char(0x60 + round)));
        QCOMPARE(gone, 0);
    }
}

// The caller waits in an event loop of its own for its read while a read
// asked for from another thread completes: each completes once, to its own
// receiver, in its receiver's thread, with its own data.
void TestOrvServerMessageProxy::callerWaitsWhileAnotherThreadsReadCompletes()
{
    delete m_server;
    m_server = nullptr;
    ThreadedServer server([](FakeLinkServer *) {});
    QVERIFY(server.listening());
    registerProxy();

    QThread other;
    // Has no data of its own and serves as the context that makes handlers run on the other
    // thread. It lives on the stack, so that thread is stopped and waited for at the end of the
    // test.
    QObject otherReceiver;
    otherReceiver.moveToThread(&other);
    other.start();
    // Raised last in the handler. Once it is seen to reach `rounds`, the plain variables written
    // before it can be read from the main thread.
    std::atomic<int> otherDone{0};
    QByteArray otherData;
    bool otherInItsThread = false;
    constexpr int rounds = 30;
    for (int round = 0; round < rounds; ++round) {
        // Queued rather than blocking, so that both threads submit to the same proxy at about the
        // same time.
        QMetaObject::invokeMethod(
            &otherReceiver,
            [&, round] {
                PackageRequestReadData *read = makeRead(quint16(0x80 + round), 1);
                connect(read, &PackageBase::CompleteRequestEvent, &otherReceiver, [&](void *, PackageBase *reply) {
                    otherInItsThread = QThread::currentThread() == &other;
                    otherData += static_cast<PackageRequestReadData *>(reply)->data();
                    delete reply;
                    ++otherDone;
                });
                // If the proxy refuses the read it still belongs to this thread and is deleted
                // here; the count of completions then falls short and the test fails.
                if (!m_proxy->SendRequestReadData(read))
                    delete read;
            },
            Qt::QueuedConnection);
        // A new loop per round serves as the context of that round's connection, so nothing left
        // over from an earlier round can reach these locals.
        QEventLoop loop;
        int mine = 0;
        QByteArray myData;
        PackageRequestReadData *read = makeRead(quint16(round), 1);
        connect(read, &PackageBase::CompleteRequestEvent, &loop, [&](void *, PackageBase *reply) {
            myData = static_cast<PackageRequestReadData *>(reply)->data();
            delete reply;
            ++mine;
            loop.quit();
        });
        QVERIFY(m_proxy->SendRequestReadData(read));
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        // Exactly one: 0 would mean that the loop ended by the timer, and 2 that the read
        // completed twice or the other thread's read arrived here.
        QCOMPARE(mine, 1);
        QCOMPARE(myData, QByteArray(1, char(round)));
    }
    QTRY_COMPARE(otherDone.load(), rounds);
    QVERIFY(otherInItsThread);
    QByteArray expected;
    for (int round = 0; round < rounds; ++round)
        expected += char(0x80 + round);
    // Also checks the order: the other thread's reads must complete as they were submitted, with
    // the bytes 0x80 and up.
    QCOMPARE(otherData, expected);
    QTRY_COMPARE(m_proxy->pendingCount(), 0);
    m_proxy->Terminate();
    delete m_proxy;
    m_proxy = nullptr;
    other.quit();
    QVERIFY(other.wait(5000));
}

void TestOrvServerMessageProxy::callerWaitsInItsOwnLoop_data()
{
    QTest::addColumn<int>("count");   // reads sent before the caller waits for the last
    QTest::addColumn<int>("deleted"); // the one its caller deletes before the wait; -1 none
    QTest::addColumn<bool>("lost");   // the server goes away once the last has come
    QTest::addColumn<int>("late");    // the read whose answer comes after the caller stopped waiting for it; -1 none
    QTest::newRow("one read") << 1 << -1 << false << -1;
    QTest::newRow("three, waiting for the last") << 3 << -1 << false << -1;
    QTest::newRow("three, the first deleted") << 3 << 0 << false << -1;
    QTest::newRow("three, the last deleted") << 3 << 2 << false << -1;
    QTest::newRow("three, the server lost") << 3 << -1 << true << -1;
    // Read 1 is answered 20 ms after it came, so read 2 overtakes it and the expected order is 0,
    // 2, 1.
    QTest::newRow("three, the middle answered late") << 3 << -1 << false << 1;
}

// A caller that submits reads and waits for them in an event loop of its
// own, round after round: every read completes once, in the order sent,
// with its own bytes; a deleted one reaches nobody; a lost server fails
// every read still pending once.
void TestOrvServerMessageProxy::callerWaitsInItsOwnLoop()
{
    QFETCH(int, count);
    QFETCH(int, deleted);
    QFETCH(bool, lost);
    QFETCH(int, late);
    delete m_server;
    m_server = nullptr;
    std::atomic<int> asked{0};
    ThreadedServer server([&](FakeLinkServer *fake) {
        fake->setReplier([&asked, fake, count, lost, late](int id, PackageBase *reply) {
            if (id != int(MessageIDs::requestReadData))
                return true;
            // The position within the round, as each round sends `count` reads: with three per
            // round the seventh read has position 0 again. Other messages are passed over before
            // the counting, so they cannot shift it.
            const int n = asked++ % count;
            if (lost) {
                // None of the reads is answered, and the connection is dropped when the last has
                // come, so all of them are pending at the moment of the loss.
                if (n == count - 1)
                    QMetaObject::invokeMethod(fake, [fake] { fake->dropClients(); }, Qt::QueuedConnection);
                return false;
            }
            if (n == late) {
                answerLate(fake, reply);
                return false;
            }
            return true;
        });
    });
    QVERIFY(server.listening());
    registerProxy();
    if (lost)
        QTest::ignoreMessage(QtWarningMsg, "connection to the device server lost");
    // After the loss the proxy is no longer registered, so further rounds could not send anything.
    const int rounds = lost ? 1 : 20;
    for (int round = 0; round < rounds; ++round) {
        QEventLoop loop;
        QList<int> order;
        QList<Outcome> outcomes;
        QList<PackageRequestReadData *> reads;
        int tokens[4] = {0, 1, 2, 3};
        for (int i = 0; i < count; ++i) {
            // Steps of 8 keep the rounds apart: the highest address is 19 * 8 + 2 = 154, which
            // still fits the single byte compared below.
            PackageRequestReadData *read = makeRead(quint16(round * 8 + i), 1);
            read->setUserToken(&tokens[i]);
            connect(read, &PackageBase::CompleteRequestEvent, &loop, [&, i](void *sender, PackageBase *reply) {
                order.append(i);
                outcomes.append(takeOutcome(sender, reply));
                // A deleted read never completes, so the loop must end after one completion less;
                // otherwise it would wait for the timer.
                if (order.size() == count - (deleted >= 0 ? 1 : 0))
                    loop.quit();
            });
            QVERIFY(m_proxy->SendRequestReadData(read));
            reads.append(read);
        }
        // Happens after all reads were submitted and before the loop runs, so the answer to the
        // deleted read may be on its way or already there.
        if (deleted >= 0)
            delete reads.at(deleted);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        QList<int> expected;
        for (int i = 0; i < count; ++i) {
            if (i != deleted)
                expected.append(i);
        }
        if (late >= 0) {
            // The late read still completes, but after the others, so it moves to the end of the
            // expected order.
            expected.removeOne(late);
            expected.append(late);
        }
        QCOMPARE(order, expected);
        for (int k = 0; k < order.size(); ++k) {
            const Outcome &o = outcomes.at(k);
            // `order` and `outcomes` are filled together, so entry k of both belongs to the same
            // completion and its token must be that of the read the handler was connected for.
            QCOMPARE(o.token, static_cast<void *>(&tokens[order.at(k)]));
            if (lost) {
                QCOMPARE(o.result, PackageResults::disConnect);
                QCOMPARE(o.comm, CommResults::pending);
            } else {
                QVERIFY(o.success);
                QCOMPARE(o.data, QByteArray(1, char(round * 8 + order.at(k))));
            }
        }
        QCOMPARE(m_proxy->pendingCount(), 0);
        // Nothing completes twice.
        QCoreApplication::processEvents();
        QCOMPARE(order.size(), expected.size());
    }
    m_proxy->Terminate();
    delete m_proxy;
    m_proxy = nullptr;
}

// Completions that arrive in one piece, long and short mixed, in an order of
// the server's: each reaches its own request with its own bytes, in the
// order they came, whatever the pending requests before and after it.
void TestOrvServerMessageProxy::completionsArrivingTogether_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("order");      // "sent", "newest first", "middle first"
    QTest::addColumn<int>("ownSerialAt");    // a request with a caller's serial number below the others; -1 none
    QTest::newRow("one") << 1 << QStringLiteral("sent") << -1;
    QTest::newRow("three as sent") << 3 << QStringLiteral("sent") << -1;
    QTest::newRow("three, newest first") << 3 << QStringLiteral("newest first") << -1;
    QTest::newRow("five, middle first") << 5 << QStringLiteral("middle first") << -1;
    QTest::newRow("two hundred as sent") << 200 << QStringLiteral("sent") << -1;
    QTest::newRow("two hundred, middle first") << 200 << QStringLiteral("middle first") << -1;
    QTest::newRow("two hundred, newest first") << 200 << QStringLiteral("newest first") << -1;
    // Read 4 gets a serial number lower than those of its neighbours, so serial numbers no longer
    // rise in the order of submission and a lookup that relied on that would miss it.
    QTest::newRow("a caller's serial among them") << 9 << QStringLiteral("sent") << 4;
    QTest::newRow("a caller's serial, newest first") << 9 << QStringLiteral("newest first") << 4;
}

void TestOrvServerMessageProxy::completionsArrivingTogether()
{
    QFETCH(int, count);
    QFETCH(QString, order);
    QFETCH(int, ownSerialAt);
    registerProxy();
    m_server->setAutoComplete(false);
    // Every third read is long: its completion is a few kilobytes.
    const auto lengthOf = [](int i) { return i % 3 == 1 ? 700 : 1 + i % 2; };
    // Sized once and never grown, because the reads carry pointers to its elements. The lengths
    // used below run 1, 700, 1, 2, 700, 2, so short and long completions follow each other.
    QVector<int> tokens(count);
    for (int i = 0; i < count; ++i) {
        tokens[i] = i;
        PackageRequestReadData *read = makeRead(quint16(i), lengthOf(i));
        if (i == ownSerialAt)
            read->setSerialNum(1);
        read->setUserToken(&tokens[i]);
        connect(read, &PackageBase::CompleteRequestEvent, this,
                [this](void *sender, PackageBase *reply) { m_outcomes.append(takeOutcome(sender, reply)); });
        QVERIFY(m_proxy->SendRequestReadData(read));
    }
    QTRY_COMPARE(m_server->messagesWithId(int(MessageIDs::requestReadData)).size(), count);
    const auto requests = m_server->messagesWithId(int(MessageIDs::requestReadData));

    // The order of answering, as indexes into the requests: three requests newest first give 2, 1,
    // 0, and five with the middle first give 2, 0, 1, 3, 4.
    QVector<int> answered;
    for (int i = 0; i < count; ++i)
        answered.append(order == QLatin1String("newest first") ? count - 1 - i : i);
    if (order == QLatin1String("middle first"))
        answered.move(count / 2, 0);
    // All completions are put into one block and sent at once, so the proxy may find many frames
    // in a single read from the socket, or a frame cut in two.
    QByteArray bytes;
    for (const int i : answered) {
        const auto &request = requests.at(i);
        bytes += LinkCodec::makeFrame(int(NotifyTypes::completeRequestReadData),
                                      m_server->completionText(request.id, request.text));
    }
    m_server->sendRaw(bytes, requests.first().client);

    QTRY_COMPARE(m_outcomes.size(), count);
    for (int k = 0; k < count; ++k) {
        const int i = answered.at(k);
        const Outcome &o = m_outcomes.at(k);
        QCOMPARE(o.token, static_cast<void *>(&tokens[i]));
        // The bytes count up from the read's address and wrap after 255: in a read of 700 bytes at
        // address 1, the byte at index 255 is 0.
        QByteArray expected(lengthOf(i), '\0');
        for (int b = 0; b < expected.size(); ++b)
            expected[b] = char((i + b) & 0xFF);
        QCOMPARE(o.data, expected);
        QVERIFY(o.success);
    }
    QCOMPARE(m_proxy->pendingCount(), 0);
}


void TestOrvServerMessageProxy::requestDeletedBeforeItsCompletion_data()
{
    QTest::addColumn<int>("count");    // reads sent before the completions come
    QTest::addColumn<int>("deleted");  // the one its caller deletes
    QTest::addColumn<bool>("another"); // a read sent after the deletion, before the completions
    QTest::newRow("the only one") << 1 << 0 << false;
    QTest::newRow("the only one, another sent after") << 1 << 0 << true;
    QTest::newRow("the oldest of three, another sent after") << 3 << 0 << true;
    QTest::newRow("the middle of three") << 3 << 1 << false;
    QTest::newRow("the newest of three, another sent after") << 3 << 2 << true;
}

// A caller may delete its request before the completion came: the
// completion then reaches nobody, and every other request, also one made
// right after in the deleted one's place, completes once with its own bytes.
void TestOrvServerMessageProxy::requestDeletedBeforeItsCompletion()
{
    QFETCH(int, count);
    QFETCH(int, deleted);
    QFETCH(bool, another);
    registerProxy();
    m_server->setAutoComplete(false);
    int tokens[4] = {0, 1, 2, 3};
    QList<PackageRequestReadData *> reads;
    for (int i = 0; i < count; ++i) {
        reads.append(submitRead(quint16(0x20 * i), 2, &tokens[i]));
        QVERIFY(reads.last());
    }
    delete reads.at(deleted);
    // Deleting a request takes it off the pending list at once, without waiting for the server's
    // answer.
    QCOMPARE(m_proxy->pendingCount(), count - 1);
    const int sent = count + (another ? 1 : 0);
    // May reuse the memory of the deleted read. It has its own token and the address 0x70, so a
    // completion matched by the old pointer would show.
    if (another)
        QVERIFY(submitRead(0x70, 2, &tokens[3]));
    QTRY_COMPARE(m_server->messagesWithId(int(MessageIDs::requestReadData)).size(), sent);
    const auto requests = m_server->messagesWithId(int(MessageIDs::requestReadData));
    // The server does not know about the deletion and answers that read as well; its completion
    // finds no request and has to be dropped.
    for (const auto &request : requests)
        QVERIFY(m_server->completeRequest(request));
    QTRY_COMPARE(m_outcomes.size(), sent - 1);
    QTRY_COMPARE(m_server->messagesWithId(int(MessageIDs::requestReadData)).size(), sent);
    QCoreApplication::processEvents();
    QCOMPARE(m_outcomes.size(), sent - 1);
    // Runs over the recorded outcomes, while i runs over the reads sent. It does not advance for
    // the deleted one, which has no outcome.
    int at = 0;
    for (int i = 0; i < sent; ++i) {
        if (i == deleted)
            continue;
        const Outcome &o = m_outcomes.at(at++);
        // The extra read comes after the original ones and uses the last token: with three reads
        // and another, i = 3 stands for the one at 0x70.
        const int index = i < count ? i : 3;
        const quint16 address = i < count ? quint16(0x20 * i) : quint16(0x70);
        QCOMPARE(o.token, static_cast<void *>(&tokens[index]));
        QVERIFY(o.success);
        QCOMPARE(o.data, QByteArray() + char(address) + char(address + 1));
    }
    QCOMPARE(m_proxy->pendingCount(), 0);
}

void TestOrvServerMessageProxy::receiverDeletesItsRequest_data()
{
    QTest::addColumn<bool>("clear");     // through PackageBase::clear instead of delete
    QTest::addColumn<bool>("queuedToo"); // a queued receiver connected after it
    QTest::addColumn<bool>("failed");    // the request fails instead (the server goes away)
    QTest::newRow("deleted") << false << false << false;
    QTest::newRow("cleared") << true << false << false;
    QTest::newRow("deleted, a queued receiver after it") << false << true << false;
    QTest::newRow("deleted in its failure") << false << false << true;
}

// A receiver that deletes its request inside the completion: the proxy does
// not delete it again, a receiver after it is not called, and the link goes
// on with the next request.
void TestOrvServerMessageProxy::receiverDeletesItsRequest()
{
    QFETCH(bool, clear);
    QFETCH(bool, queuedToo);
    QFETCH(bool, failed);
    registerProxy();
    if (failed) {
        // Keeps the request pending until the connection is dropped, so that it completes by
        // failing and not with an answer.
        m_server->setAutoComplete(false);
        QTest::ignoreMessage(QtWarningMsg, "connection to the device server lost");
    }
    int completions = 0;
    int later = 0;
    PackageRequestReadData *read = makeRead(0x30, 1);
    // `read` and `clear` are captured by value, the counter by reference. The handler deletes the
    // reply, as every receiver must, and here the request too, which the proxy would otherwise
    // delete after the completion.
    connect(read, &PackageBase::CompleteRequestEvent, this, [&, read, clear](void *, PackageBase *reply) {
        ++completions;
        delete reply;
        if (clear)
            PackageBase::clear(read);
        else
            delete read;
    });
    // Receivers are called in the order they were connected. The first one deletes the sender, so
    // nothing may be queued for this one and `later` has to stay 0.
    if (queuedToo) {
        connect(read, &PackageBase::CompleteRequestEvent, this, [&later](void *, PackageBase *reply) {
            ++later;
            delete reply;
        }, Qt::QueuedConnection);
    }
    QVERIFY(m_proxy->SendRequestReadData(read));
    if (failed) {
        // The request must have arrived before the clients are dropped, so that the failure
        // concerns a request already sent.
        QTRY_COMPARE(m_server->messagesWithId(int(MessageIDs::requestReadData)).size(), 1);
        m_server->dropClients();
    }
    QTRY_COMPARE(completions, 1);
    QCoreApplication::processEvents();
    QCOMPARE(later, 0);
    QCOMPARE(m_proxy->pendingCount(), 0);
    // The connection is gone in this row, so a further read would be refused.
    if (failed)
        return;
    // The link goes on, also with a request made in the deleted one's memory.
    int token = 5;
    QVERIFY(submitRead(0x31, 1, &token));
    QTRY_COMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes.first().token, static_cast<void *>(&token));
    QCOMPARE(m_outcomes.first().data, QByteArray(1, '\x31'));
    QCOMPARE(completions, 1);
}

// Packages made on threads that end before or after their completions: the
// requests are deleted on the proxy's thread, the replies on the threads
// that made them, and the memory of all of them goes on being used by the
// requests after them, on every thread, each with its own bytes.
void TestOrvServerMessageProxy::packagesOfThreadsThatEnd()
{
    delete m_server;
    m_server = nullptr;
    ThreadedServer server([](FakeLinkServer *) {});
    QVERIFY(server.listening());
    registerProxy();
    constexpr int perThread = 12;
    QByteArray mine;
    QByteArray expectedMine;
    // A new thread per round, so that packages of the later rounds can reuse memory first handed
    // out on threads that no longer exist.
    for (int round = 0; round < 4; ++round) {
        QThread worker;
        QObject receiver;
        receiver.moveToThread(&worker);
        worker.start();
        // Raised after the data was stored and the reply deleted, so when it reaches perThread the
        // main thread may read `data` and `inWorker`.
        std::atomic<int> done{0};
        QByteArray data;
        bool inWorker = true;
        // Queued, so the worker submits its twelve reads while the main thread goes on to its own.
        QMetaObject::invokeMethod(
            &receiver,
            [&, round] {
                for (int i = 0; i < perThread; ++i) {
                    // The addresses are separate for each round: round 2 uses 0x40 to 0x4B. The
                    // main thread's reads start at 0xC0, so no byte can be taken for another's.
                    PackageRequestReadData *read = makeRead(quint16(round * 0x20 + i), 1);
                    connect(read, &PackageBase::CompleteRequestEvent, &receiver, [&](void *, PackageBase *reply) {
                        inWorker = inWorker && QThread::currentThread() == &worker;
                        data += static_cast<PackageRequestReadData *>(reply)->data();
                        delete reply;
                        ++done;
                    });
                    if (!m_proxy->SendRequestReadData(read))
                        delete read;
                }
            },
            Qt::QueuedConnection);
        // Reads of this thread meanwhile, in memory the others' left.
        QEventLoop loop;
        PackageRequestReadData *read = makeRead(quint16(0xC0 + round), 1);
        connect(read, &PackageBase::CompleteRequestEvent, &loop, [&](void *, PackageBase *reply) {
            mine += static_cast<PackageRequestReadData *>(reply)->data();
            delete reply;
            loop.quit();
        });
        QVERIFY(m_proxy->SendRequestReadData(read));
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        expectedMine += char(0xC0 + round);
        // The worker's event loop delivers its completions, so it may be told to quit only after
        // all of them have come.
        QTRY_COMPARE(done.load(), perThread);
        worker.quit();
        // The thread must have ended before `receiver` and `worker` leave their scope at the end
        // of the round.
        QVERIFY(worker.wait(5000));
        QVERIFY(inWorker);
        QByteArray expected;
        for (int i = 0; i < perThread; ++i)
            expected += char(round * 0x20 + i);
        QCOMPARE(data, expected);
    }
    QCOMPARE(mine, expectedMine);
    QTRY_COMPARE(m_proxy->pendingCount(), 0);
    // As the server is local to this test, the proxy is ended and deleted before it goes out of
    // scope.
    m_proxy->Terminate();
    delete m_proxy;
    m_proxy = nullptr;
}

// Provides a main with an application object and event loop but without a display. The generated
// include after it is needed because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_GUILESS_MAIN(TestOrvServerMessageProxy)
#include "tst_orvservermessageproxy.moc"
