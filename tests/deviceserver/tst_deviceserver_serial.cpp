#include "serverfixture.h"

#include "orvservermessageproxy.h"
#include "packagerequest.h"
#include "simcontroller.h"

#include <QtTest>

#include <memory>

namespace {

struct Outcome
{
    QByteArray data;
    CommResults comm = CommResults::pending;
    PackageResults result = PackageResults::ok;
};

} // namespace

// The device server beside a simulated controller that is reachable only
// through a pseudo-terminal named in KIVO_SERIAL_PORTS.
class TestDeviceServerSerial : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void connectPassListsSerialPort();
    void writeSplitsIntoPartsAndReadsBack();

private:
    PackageBase *submit(PackageBase *request);

    QTemporaryDir m_dir;
    std::unique_ptr<SimController> m_sim;
    std::unique_ptr<ServerProcess> m_server;
    OrvServerMessageProxy *m_proxy = nullptr;
    QList<Outcome> m_outcomes;
    QString m_port;
};

void TestDeviceServerSerial::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));

    m_sim.reset(new SimController);
    SimOptions options;
    options.tcp = false;
    options.pty = true;
    QVERIFY2(m_sim->start(options), qPrintable(m_sim->errorString()));
    m_sim->engine()->setCascade(2, 0x6101, 256);
    m_port = m_sim->ptyPath();
    QVERIFY(!m_port.isEmpty());

    m_server.reset(new ServerProcess(m_dir.path(), {QStringLiteral("KIVO_SERIAL_PORTS=") + m_port}));
    QVERIFY(m_server->start());
}

void TestDeviceServerSerial::cleanupTestCase()
{
    if (m_proxy) {
        m_proxy->Terminate();
        delete m_proxy;
        m_proxy = nullptr;
    }
    m_server.reset();
    m_sim.reset();
}

PackageBase *TestDeviceServerSerial::submit(PackageBase *request)
{
    connect(request, &PackageBase::CompleteRequestEvent, this, [this](void *, PackageBase *reply) {
        Outcome o;
        if (auto *read = qobject_cast<PackageRequestReadData *>(reply))
            o.data = read->data().left(int(read->dataLength()));
        o.comm = reply->getCommResult();
        o.result = reply->getPackResult();
        m_outcomes.append(o);
        delete reply;
    });
    bool sent = false;
    if (auto *read = qobject_cast<PackageRequestReadData *>(request))
        sent = m_proxy->SendRequestReadData(read);
    else if (auto *write = qobject_cast<PackageRequestWriteData *>(request))
        sent = m_proxy->SendRequestWriteData(write);
    if (!sent) {
        delete request;
        return nullptr;
    }
    return request;
}

void TestDeviceServerSerial::connectPassListsSerialPort()
{
    RawClient client;
    QVERIFY(client.connectToServer());
    client.send(int(MessageIDs::registerRequest));
    QTRY_COMPARE(client.noticesOf(int(NotifyTypes::registerReply)).size(), 1);
    // The row text carries the path with its slashes escaped.
    const QString row = PackageBase::escapePortName(m_port) + QStringLiteral("/24833/2/000aff102030405b");
    // The first pass may already be running: ask until the row is listed.
    bool listed = false;
    for (int attempt = 0; attempt < 3 && !listed; ++attempt) {
        client.clear();
        client.send(int(MessageIDs::connectAllEquipmentRequest));
        const int complete = int(NotifyTypes::completeConnectAllEquipmentNotify);
        QTRY_VERIFY_WITH_TIMEOUT(!client.noticesOf(complete).isEmpty(), 10000);
        listed = client.noticesOf(complete).last().text == row;
    }
    QVERIFY2(listed, qPrintable(client.noticesOf(int(NotifyTypes::completeConnectAllEquipmentNotify)).last().text));
}

void TestDeviceServerSerial::writeSplitsIntoPartsAndReadsBack()
{
    m_proxy = new OrvServerMessageProxy;
    m_proxy->Initalize();
    QString version;
    QVERIFY(m_proxy->Register(QString(), &version));
    QTRY_VERIFY(m_proxy->equipmentTable().contains(m_port));
    m_outcomes.clear();
    m_sim->engine()->clearLog();

    QByteArray data(600, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 5 + 1);
    QVERIFY(submit(new PackageRequestWriteData(m_port, 0xFE, 0, 0, 0, 0, 0, 0x1000, 0, 3000, QStringLiteral("write"),
                                               false, data, data.size())));
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), 1, 10000);
    QCOMPARE(m_outcomes.at(0).result, PackageResults::ok);
    QCOMPARE(m_outcomes.at(0).comm, CommResults::ok);

    const QList<SimFrame> frames = m_sim->engine()->frames();
    QCOMPARE(frames.size(), 3);
    const quint32 addresses[] = {0x1000, 0x1100, 0x1200};
    const int lengths[] = {256, 256, 88};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(frames.at(i).address, addresses[i]);
        QCOMPARE(frames.at(i).length, lengths[i]);
        QCOMPARE(frames.at(i).op, quint8(1));
        if (i > 0)
            QCOMPARE(quint8(frames.at(i).serial), quint8(frames.at(i - 1).serial + 1));
    }
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x1000, data.size()), data);

    QVERIFY(submit(new PackageRequestReadData(m_port, 0xFE, 0, 0, 0, 0, 0, 0x1000, 0, 3000, QStringLiteral("read"),
                                              600)));
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), 2, 10000);
    QCOMPARE(m_outcomes.at(1).result, PackageResults::ok);
    QCOMPARE(m_outcomes.at(1).comm, CommResults::ok);
    QCOMPARE(m_outcomes.at(1).data, data);
}

QTEST_MAIN(TestDeviceServerSerial)
#include "tst_deviceserver_serial.moc"
