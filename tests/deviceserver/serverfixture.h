#pragma once

#include "linkcodec.h"

#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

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
        m_socket.connectToServer(LinkCodec::serverName());
        if (!m_socket.waitForConnected(3000))
            return false;
        connect(&m_socket, &QLocalSocket::readyRead, this, &RawClient::onReadyRead);
        return true;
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

private:
    void onReadyRead()
    {
        m_reader.append(m_socket.readAll());
        QByteArray payload;
        while (m_reader.takeFrame(&payload) == LinkFrameReader::Status::Frame) {
            Notice n;
            LinkCodec::payloadType(payload, &n.type);
            n.text = LinkCodec::payloadText(payload);
            m_notices.append(n);
        }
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
        m_process.setProgram(QStringLiteral(ORVANTA_BIN_DIR "/DeviceServer"));
    }
    ~ServerProcess() { stop(); }

    bool start()
    {
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // Listening from the stub's first tick on.
        for (int i = 0; i < 200; ++i) {
            QLocalSocket probe;
            probe.connectToServer(LinkCodec::serverName());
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
