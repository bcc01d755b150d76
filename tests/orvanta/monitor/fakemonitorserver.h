/*
 * Plays the server end of a local socket link inside the test's own process. After listen(), the
 * bytes of each accepted client are kept raw and also cut into frames, whose command codes are
 * listed. It answers nothing by itself: a test passes send() the bytes, usually from reply(), and
 * may join, split or damage them first. All of this runs on signals, so the event loop must turn
 * before the records and counters change.
 */
#pragma once

#include "localsocketplace.h"
#include "socketpackagedata.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

// A monitoring server stand-in on the local socket: records the commands it
// receives, in order, and sends replies on request.
class FakeMonitorServer : public QObject
{
    Q_OBJECT
public:
    explicit FakeMonitorServer(const QString &name = QStringLiteral("kivoVigilSver2.0")) : m_name(name)
    {
        // Has to be set before listen() to take effect.
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            // One signal may stand for several waiting clients, so all are taken. The latest
            // becomes the target of send(), while earlier ones are still read.
            while (QLocalSocket *socket = m_server.nextPendingConnection()) {
                m_client = socket;
                ++m_connections;
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                    const QByteArray bytes = socket->readAll();
                    m_raw += bytes;
                    m_buffer.append(bytes);
                    for (const QByteArray &frame : m_buffer.takeAllFrames()) {
                        SocketPackageData package;
                        // Requests are type 0 frames like replies.
                        if (package.unPackageReply(frame))
                            m_commands << package.offsetCode();
                    }
                });
                connect(socket, &QLocalSocket::disconnected, this, [this] { ++m_disconnects; });
            }
        });
    }

    bool listen()
    {
        // Where the client looks for it: the user's folder of local sockets.
        const QString path = LocalSocketPlace::path(m_name);
        if (path.isEmpty())
            return false;
        // A socket file left by a run that crashed would make listen() fail.
        QLocalServer::removeServer(path);
        return m_server.listen(path);
    }
    // Ends listening only; connections already accepted stay open.
    void close() { m_server.close(); }

    // An empty payload gives a frame with data length 0. The length prefix goes on last, around
    // the packed frame.
    static QByteArray reply(int command, const QByteArray &payload = QByteArray())
    {
        SocketPackageData frame;
        frame.setPackageData(payload);
        frame.setDataLen(payload.size());
        return SocketPackageData::withLengthPrefix(frame.packSendRequest(quint8(command)));
    }
    // Writes the bytes unchanged, and does nothing when no client is there.
    void send(const QByteArray &bytes)
    {
        if (m_client) {
            m_client->write(bytes);
            m_client->flush();
        }
    }

    QList<int> commands() const { return m_commands; }
    QByteArray raw() const { return m_raw; }
    int connections() const { return m_connections; }
    int disconnects() const { return m_disconnects; }
    QLocalSocket *client() const { return m_client; }

private:
    QString m_name;
    QLocalServer m_server;
    QPointer<QLocalSocket> m_client;
    MonitorFrameBuffer m_buffer;
    QList<int> m_commands;
    QByteArray m_raw;
    int m_connections = 0;
    int m_disconnects = 0;
};
