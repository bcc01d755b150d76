#pragma once

#include "orvantatestpaths.h"
#include "linkcodec.h"
#include "orvservermessageproxy.h"
#include "simcontroller.h"

#include <QFile>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A client on the local socket that speaks raw link frames.
class RawClient : public QObject
{
    Q_OBJECT
public:
    struct Notice
    {
        int type = 0;
        QString text;
    };

    bool connectToServer()
    {
        m_socket.connectToServer(LinkCodec::serverPath());
        if (!m_socket.waitForConnected(3000))
            return false;
        connect(&m_socket, &QLocalSocket::readyRead, this, &RawClient::onReadyRead);
        return true;
    }
    // Connected and registered: the server's one register reply is in.
    bool connectAndRegister()
    {
        if (!connectToServer())
            return false;
        send(int(MessageIDs::registerRequest));
        return QTest::qWaitFor([this] { return noticesOf(int(NotifyTypes::registerReply)).size() == 1; }, 5000);
    }
    void send(int id, const QString &text = QString()) { sendRaw(LinkCodec::makeFrame(id, text)); }
    void sendRaw(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }
    QList<Notice> noticesOf(int type) const
    {
        QList<Notice> found;
        for (const Notice &n : m_notices)
            if (n.type == type)
                found.append(n);
        return found;
    }
    QList<Notice> notices() const { return m_notices; }
    void clear() { m_notices.clear(); }
    QLocalSocket *socket() { return &m_socket; }
    bool isConnected() const { return m_socket.state() == QLocalSocket::ConnectedState; }

signals:
    void noticesArrived();

private:
    void onReadyRead()
    {
        m_reader.append(m_socket.readAll());
        QByteArray payload;
        bool arrived = false;
        while (m_reader.takeFrame(&payload) == LinkFrameReader::Status::Frame) {
            Notice n;
            LinkCodec::payloadType(payload, &n.type);
            n.text = LinkCodec::payloadText(payload);
            m_notices.append(n);
            arrived = true;
        }
        if (arrived)
            emit noticesArrived();
    }

    QLocalSocket m_socket;
    LinkFrameReader m_reader;
    QList<Notice> m_notices;
};

// Starts the real DeviceServer beside the test, in the test's namespace and
// temporary folder.
class ServerProcess
{
public:
    explicit ServerProcess(const QString &tmpDir, const QStringList &extraEnv = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmpDir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString &pair : extraEnv)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setProgram(QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer")));
    }
    ~ServerProcess() { stop(); }

    bool start()
    {
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // Listening from the stub's first tick on; on a busy machine the
        // start may take long, and a server that ended is told at once.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            QLocalSocket probe;
            probe.connectToServer(LinkCodec::serverPath());
            if (probe.waitForConnected(50))
                return true;
            if (m_process.state() != QProcess::Running)
                return false;
            QTest::qWait(10);
        }
        return false;
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            kill();
    }
    QProcess *process() { return &m_process; }

private:
    QProcess m_process;
};

// The whole chain for end-to-end tests of the host side: a simulated
// controller at `address`:5200 answering discovery, the real DeviceServer
// and the real link proxy registered with it.
class LinkRig
{
public:
    explicit LinkRig(const QString &address) : m_address(address) {}
    ~LinkRig()
    {
        if (m_proxy) {
            m_proxy->Terminate();
            m_thread.quit();
            m_thread.wait();
            delete m_proxy;
        }
        m_server.reset();
        m_sim.reset();
        // Its folder goes with it: TMPDIR must not name it after.
        if (m_movedTmp)
            qputenv("TMPDIR", m_oldTmp);
    }

    // Starts everything and waits until the proxy's table lists the simulator.
    bool start(int cascade, quint16 modelId, int partSize)
    {
        if (!m_dir.isValid())
            return false;
        if (!m_movedTmp) {
            m_oldTmp = qgetenv("TMPDIR");
            m_movedTmp = true;
        }
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
        m_sim.reset(new SimController);
        SimOptions options;
        options.address = QHostAddress(m_address);
        options.udp = true;
        if (!m_sim->start(options))
            return false;
        m_sim->engine()->setCascade(cascade, modelId, partSize);
        m_server.reset(new ServerProcess(m_dir.path()));
        if (!m_server->start())
            return false;
        // As in the application: the proxy on a thread of its own, since
        // the accessors take write completions blocking queued.
        m_proxy = new OrvServerMessageProxy;
        m_proxy->moveToThread(&m_thread);
        m_thread.start();
        m_proxy->Initalize();
        QString version;
        if (!m_proxy->Register(QString(), &version))
            return false;
        // A connect pass takes about a second of discovery.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!m_proxy->ConnectController())
                return false;
            if (QTest::qWaitFor([this] { return m_proxy->equipmentTable().contains(port()); }, 8000))
                return true;
        }
        return false;
    }

    QString port() const { return m_sim ? m_sim->networkPortName() : QString(); }
    SimEngine *engine() { return m_sim->engine(); }
    OrvServerMessageProxy *proxy() { return m_proxy; }

private:
    QByteArray m_oldTmp;
    bool m_movedTmp = false;
    QString m_address;
    QTemporaryDir m_dir;
    std::unique_ptr<SimController> m_sim;
    std::unique_ptr<ServerProcess> m_server;
    QThread m_thread;
    OrvServerMessageProxy *m_proxy = nullptr;
};
