#include "../support/linkserver/silentclient.h"
#include "serverfixture.h"

#include "packagerequest.h"
#include "singleinstance.h"

#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

// The real DeviceServer at the far end of its bounds: clients that stop
// reading, more connections than its descriptors allow, a second start.
class TestDeviceServerBounds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clientThatStopsReadingIsDisconnectedPastItsShare();
    void connectionsPastTheLimitAndBack_data();
    void connectionsPastTheLimitAndBack();
    void secondStartSaysWhy_data();
    void secondStartSaysWhy();
    void requestNumbersPastWhatAClientAsksAreRefused_data();
    void requestNumbersPastWhatAClientAsksAreRefused();

private:
    // Made before any test moves TMPDIR: each test's folder lies below it.
    QTemporaryDir m_base;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServerProcess> m_server;
};

namespace {


// A client registered with the server. A connection the server closes at
// once (it still counts clients whose end it has not read yet) is tried
// again; null when none is taken.
std::unique_ptr<RawClient> registered()
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::unique_ptr<RawClient> client(new RawClient);
        if (!client->connectToServer())
            continue;
        client->send(int(MessageIDs::registerRequest));
        RawClient *raw = client.get();
        QTest::qWaitFor([raw] { return !raw->noticesOf(int(NotifyTypes::registerReply)).isEmpty() || !raw->isConnected(); },
                        5000);
        if (!client->noticesOf(int(NotifyTypes::registerReply)).isEmpty())
            return client;
    }
    return nullptr;
}

int typeOf(const QByteArray &payload)
{
    int type = -1;
    LinkCodec::payloadType(payload, &type);
    return type;
}

} // namespace

void TestDeviceServerBounds::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
}

void TestDeviceServerBounds::init()
{
    // A server and a folder of its own for each test, below the run's: the
    // folder of the test before is gone, and TMPDIR still names it.
    m_dir.reset(new QTemporaryDir(m_base.filePath(QStringLiteral("case-XXXXXX"))));
    QVERIFY(m_dir->isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir->path()));
    m_server.reset(new ServerProcess(m_dir->path()));
}

void TestDeviceServerBounds::cleanup()
{
    m_server.reset();
    m_dir.reset();
}

// A client that stops reading and goes on asking: its answers wait for it
// up to its share of 64 MiB; past it the client is disconnected at once, as
// a controller gone is, so that its end stops waiting. What reached its
// socket before is whole for it, with no removal notice and no answer of a
// later request; another client is served throughout.
void TestDeviceServerBounds::clientThatStopsReadingIsDisconnectedPastItsShare()
{
    QVERIFY(m_server->start());
    SilentClient silent;
    QVERIFY(silent.connectToServer());
    QVERIFY(silent.send(LinkCodec::makeFrame(int(MessageIDs::registerRequest), QString())));
    QCOMPARE(typeOf(silent.next(5000)), int(NotifyTypes::registerReply));

    // Writes to a port the server does not have are answered at once, each
    // answer carrying its megabyte of data back: four bytes of text a byte.
    const QByteArray data(1024 * 1024, char(0xFF));
    constexpr qint64 Share = 64 * 1024 * 1024;
    int sent = 0;
    qint64 answerBytes = 0;
    for (; sent < 64; ++sent) {
        PackageRequestWriteData write(QStringLiteral("nowhere:5200"), 0xFE, 0, 0, 0, 0, 0, 0, 0, 3000,
                                      QStringLiteral("w%1").arg(sent), false, data, data.size());
        const QByteArray frame = LinkCodec::makeFrame(int(MessageIDs::requestWriteData), write.makePackageRequest());
        answerBytes += frame.size();
        if (!silent.send(frame))
            break;
    }
    // The server gave up on it well before the asking ended.
    QVERIFY2(sent < 64, "the server still took requests of a client that left 256 MiB unread");
    QVERIFY(answerBytes > Share);

    RawClient other;
    QVERIFY(other.connectAndRegister());
    other.send(int(MessageIDs::handshakeRequest));
    QTRY_VERIFY(!other.noticesOf(int(NotifyTypes::handshakeDeviceServerReply)).isEmpty());

    bool closed = false;
    const QList<QByteArray> got = silent.readToEnd(10000, &closed);
    QVERIFY(closed);
    QVERIFY(!got.isEmpty());
    QVERIFY(got.size() < sent);
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(typeOf(got.at(i)), int(NotifyTypes::completeRequestWriteData));
        // In order, each its own request's.
        QVERIFY2(LinkCodec::payloadText(got.at(i)).contains(QStringLiteral(",w%1,").arg(i)),
                 qPrintable(QStringLiteral("answer %1").arg(i)));
    }
    QCOMPARE(m_server->process()->state(), QProcess::Running);
}

// More connections than the descriptors allow (the server under a small
// limit): it raises its soft limit to the hard one at its start; those past
// its bound are closed as they come, the server keeps listening, and once
// they are gone a client is served. It ends normally at the end.
void TestDeviceServerBounds::connectionsPastTheLimitAndBack_data()
{
    QTest::addColumn<int>("soft");
    QTest::addColumn<int>("hard");
    QTest::addColumn<int>("connections");
    QTest::newRow("128: at the bound") << 128 << 128 << (128 - 96) / 2;
    QTest::newRow("128: one past the bound") << 128 << 128 << (128 - 96) / 2 + 1;
    QTest::newRow("128: three times the limit") << 128 << 128 << 3 * 128;
    QTest::newRow("256: three times the limit") << 256 << 256 << 3 * 256;
    // Raised to 1024: every one of three times the soft limit is kept.
    QTest::newRow("soft 128 under a hard 1024: raised") << 128 << 1024 << 3 * 128;
}

void TestDeviceServerBounds::connectionsPastTheLimitAndBack()
{
    QFETCH(int, soft);
    QFETCH(int, hard);
    QFETCH(int, connections);
    // The bound: half of what the (raised) limit leaves beside 96 of the
    // server's own.
    const int bound = (hard - 96) / 2;
    const QString program = m_server->process()->program();
    m_server->process()->setProgram(QStringLiteral("prlimit"));
    m_server->process()->setArguments(
        {QStringLiteral("--nofile=%1:%2").arg(soft).arg(hard), QStringLiteral("--"), program});
    QVERIFY(m_server->start());

    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < connections; ++i) {
        if (i < bound) {
            clients.push_back(registered());
            QVERIFY2(clients.back(), qPrintable(QStringLiteral("client %1").arg(i)));
            continue;
        }
        clients.emplace_back(new RawClient);
        RawClient *client = clients.back().get();
        // Taken and closed at once.
        client->socket()->connectToServer(LinkCodec::serverPath());
        QVERIFY2(client->socket()->waitForConnected(3000), qPrintable(QStringLiteral("client %1").arg(i)));
        QTRY_VERIFY2(!client->isConnected(), qPrintable(QStringLiteral("client %1").arg(i)));
        clients.pop_back();
    }
    QCOMPARE(int(clients.size()), qMin(bound, connections));
    // Those kept are still served.
    for (const auto &client : clients) {
        client->send(int(MessageIDs::handshakeRequest));
        QTRY_VERIFY(!client->noticesOf(int(NotifyTypes::handshakeDeviceServerReply)).isEmpty());
    }
    clients.clear();
    const std::unique_ptr<RawClient> after = registered();
    QVERIFY(after);
    after->send(int(MessageIDs::handshakeRequest));
    QTRY_VERIFY(!after->noticesOf(int(NotifyTypes::handshakeDeviceServerReply)).isEmpty());
    QVERIFY(QFile::exists(LinkCodec::serverPath()));

    QProcess *process = m_server->process();
    process->terminate();
    QVERIFY(process->waitForFinished(10000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
}

// A second start while the first holds the lock ends, and says why: left
// to the first when that one serves; told to end the first when its socket
// is gone, since no new start can cure that.
void TestDeviceServerBounds::secondStartSaysWhy_data()
{
    QTest::addColumn<bool>("socketGone");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("the first serves") << false << 0 << QStringLiteral("already running for this user");
    QTest::newRow("the first's socket is gone") << true << 2 << QStringLiteral("does not answer on its socket");
}

void TestDeviceServerBounds::secondStartSaysWhy()
{
    QFETCH(bool, socketGone);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QVERIFY(m_server->start());
    if (socketGone)
        QVERIFY(QFile::remove(LinkCodec::serverPath()));
    QProcess second;
    second.setProcessEnvironment(m_server->process()->processEnvironment());
    second.start(m_server->process()->program(), QStringList());
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), exitCode);
    const QString error = QString::fromLocal8Bit(second.readAllStandardError());
    QVERIFY2(error.contains(said), qPrintable(error));
    if (socketGone) {
        QVERIFY2(error.contains(SingleInstance::lockFilePath(QStringLiteral("THISISVESSASERVER"))), qPrintable(error));
        QVERIFY2(error.contains(LinkCodec::serverPath() + QStringLiteral(" (its file is gone)")), qPrintable(error));
    }
    QCOMPARE(m_server->process()->state(), QProcess::Running);
}

// A request's numbers are read into fields of 8, 16 or 32 bits: one wider
// than a client can ask would address another card, or time out never. At
// the bound the request is taken (and answered for its unknown port);
// just past it, it is refused as a text that does not parse.
void TestDeviceServerBounds::requestNumbersPastWhatAClientAsksAreRefused_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("taken");
    // Read answers travel at up to four characters a byte in one frame of
    // 16 MiB, less 64 KiB for the rest of the answer.
    const qint64 longestRead = (16 * 1024 * 1024 - 64 * 1024) / 4;
    const struct
    {
        const char *name;
        int position;
        qint64 most;
    } fields[] = {
        {"SerialNum", 0, 0xFFFFFFFFLL}, {"DeviceType", 2, 255}, {"ScrAddr", 3, 255},
        {"DesAddr", 4, 255},            {"PortAddr", 5, 255},   {"ScanBoardAddr", 6, 65535},
        {"HighAddr", 7, 65535},         {"LowAddr", 8, 65535},  {"Reserved2", 9, 255},
        {"Timeout", 11, 65535},         {"ReplyDataLength", 16, longestRead},
    };
    for (const auto &field : fields) {
        QTest::addRow("%s at its most", field.name) << field.position << QString::number(field.most) << true;
        QTest::addRow("%s one past", field.name) << field.position << QString::number(field.most + 1) << false;
    }
    QTest::newRow("Timeout -1") << 11 << QStringLiteral("-1") << false;
    QTest::newRow("ReplyDataLength -1") << 16 << QStringLiteral("-1") << false;
    QTest::newRow("a data read of the write kind") << 10 << QStringLiteral("1") << false;
    QTest::newRow("a data read of the memory read kind") << 17 << QStringLiteral("2") << false;
    QTest::newRow("DesAddr not a number") << 4 << QStringLiteral("x") << false;
}

void TestDeviceServerBounds::requestNumbersPastWhatAClientAsksAreRefused()
{
    QFETCH(int, position);
    QFETCH(QString, value);
    QFETCH(bool, taken);
    QVERIFY(m_server->start());
    RawClient client;
    QVERIFY(client.connectAndRegister());
    PackageRequestReadData read(QStringLiteral("nowhere:5200"), 0xFE, 0, 0, 0, 0, 0, 0, 0, 3000,
                                QStringLiteral("asked"), 4);
    read.setSerialNum(5);
    QStringList fields = read.makePackageRequest().split(QLatin1Char(','));
    QVERIFY(fields.size() > position);
    fields[position] = value;
    client.send(int(MessageIDs::requestReadData), fields.join(QLatin1Char(',')));
    QTRY_COMPARE(client.noticesOf(int(NotifyTypes::completeRequestReadData)).size(), 1);
    PackageRequestReadData answer;
    QVERIFY(answer.unPackageReply(client.noticesOf(int(NotifyTypes::completeRequestReadData)).first().text));
    QCOMPARE(answer.getPackResult(), taken ? PackageResults::invalidPort : PackageResults::parseFailure);
    QCOMPARE(answer.getTag(), QStringLiteral("asked"));
}

QTEST_MAIN(TestDeviceServerBounds)
#include "tst_deviceserverbounds.moc"
