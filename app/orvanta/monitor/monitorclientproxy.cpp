/*
 * Carries the main program's monitoring requests to the server over a local socket and brings the
 * answers back to the model. MonitorMsgSocketClient turns the socket's bytes into frames and its
 * events into a few signals. MonitorClientProxy sits on top: sendCmd queues a packed request,
 * flush writes it once the link is up, and slot_receiveMsg unpacks an answer, applies it and
 * announces it. Slots may call back into either class, so state is changed before a signal goes
 * out.
 */
#include "monitorclientproxy.h"
#include "monitor/monitorlog.h"

#include "adapter/devicedataadapter.h"
#include "localsocketplace.h"
#include "monitorstorecontroller.h"
#include "refreshrecords.h"
#include "serializecontroller.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>

#include <unistd.h>

// ---- the socket

MonitorMsgSocketClient::MonitorMsgSocketClient(const QString &serverName, QObject *parent)
    : QObject(parent), m_serverName(serverName), m_socket(new QLocalSocket(this))
{
    connect(m_socket, &QLocalSocket::connected, this, [this] {
        QString error;
        if (!LocalSocketPlace::peerIsThisUser(m_socket->socketDescriptor(), &error)) {
            // Another user's server: nothing is sent to it.
            qCWarning(lcMonitor).noquote() << "monitoring link refused:" << error;
            // m_connecting is still set here, so the first onError, from abort or from the call
            // below, reports the failure; another finds both flags down and returns.
            m_socket->abort();
            onError();
            return;
        }
        // The flags are set before the signal because its receiver flushes the queue at once, and
        // sendData refuses while m_connected is false.
        m_connecting = false;
        m_connected = true;
        m_buffer.clear();
        emit signal_connected();
    });
    // One loss can raise both of these signals; the flags checked in onError turn them into one
    // report.
    connect(m_socket, &QLocalSocket::disconnected, this, &MonitorMsgSocketClient::onError);
    connect(m_socket, &QLocalSocket::errorOccurred, this, &MonitorMsgSocketClient::onError);
    connect(m_socket, &QLocalSocket::readyRead, this, &MonitorMsgSocketClient::slot_readData);
}

MonitorMsgSocketClient::~MonitorMsgSocketClient()
{
    // Disconnected first, so that abort cannot call onError on an object being destroyed.
    m_socket->disconnect(this);
    m_socket->abort();
}

QString MonitorMsgSocketClient::socketPath(const QString &serverName, QString *error)
{
    return LocalSocketPlace::path(serverName, error);
}

bool MonitorMsgSocketClient::socketOwnedByUser(const QString &serverName)
{
    const QString path = socketPath(serverName);
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.ownerId() == uint(::geteuid());
}

bool MonitorMsgSocketClient::connectServer()
{
    if (m_connected)
        return true;
    // False means not connected yet, not failed: the outcome comes through signal_connected or
    // signal_disconnected.
    if (m_connecting)
        return false;
    QString error;
    const QString path = socketPath(m_serverName, &error);
    if (path.isEmpty() || !socketOwnedByUser(path)) {
        if (path.isEmpty())
            qCWarning(lcMonitor).noquote() << "monitoring link refused:" << error;
        else
            qCDebug(lcMonitor) << "connect server error: no monitoring socket of this user at" << path;
        // Reported from the event loop, like a refused connection.
        QTimer::singleShot(0, this, [this] { emit signal_disconnected(false); });
        return false;
    }
    // Set before the call, because the socket may report its result from inside connectToServer,
    // and onError ignores an error while both flags are down.
    m_connecting = true;
    m_socket->connectToServer(path, QIODevice::ReadWrite);
    return false;
}

void MonitorMsgSocketClient::onError()
{
    const bool wasConnected = m_connected;
    if (!m_connected && !m_connecting)
        return;
    // The flags drop before abort, which can re-enter this method through the disconnected signal;
    // the second entry then returns at the check above.
    m_connected = false;
    m_connecting = false;
    if (m_socket->state() != QLocalSocket::UnconnectedState)
        m_socket->abort();
    m_buffer.clear();
    if (!wasConnected)
        qCDebug(lcMonitor) << "connect server error:" << m_socket->errorString();
    emit signal_disconnected(wasConnected);
}

bool MonitorMsgSocketClient::sendData(const QByteArray &frame)
{
    if (!isConnected())
        return false;
    const qint64 written = m_socket->write(SocketPackageData::withLengthPrefix(frame));
    qCDebug(lcMonitor) << " slot_WriteData tcp socket write to client:" << written;
    // True means the socket accepted bytes for writing, not that the server has received them.
    return written > 0;
}

bool MonitorMsgSocketClient::isConnected() const
{
    // Both checks are needed: the socket is already connected while the peer's user is being
    // checked, and it may be closing before onError has cleared m_connected.
    return m_connected && m_socket->state() == QLocalSocket::ConnectedState;
}

void MonitorMsgSocketClient::disconnectServer()
{
    if (m_socket->state() != QLocalSocket::UnconnectedState)
        m_socket->disconnectFromServer();
}

void MonitorMsgSocketClient::slot_readData()
{
    if (!m_buffer.append(m_socket->readAll())) {
        qCWarning(lcMonitor) << "monitoring link: frame above the size limit, closing";
        onError();
        return;
    }
    // Frames are handed on one by one; a receiver may close the link.
    QByteArray frame;
    while (m_connected && m_buffer.takeFrame(&frame))
        emit signal_receiveMsg(frame);
}

// ---- the proxy

MonitorClientProxy::MonitorClientProxy(const QString &serverName, QObject *parent)
    : QObject(parent)
    , m_client(new MonitorMsgSocketClient(serverName, this))
    , m_serializer(new SerializeController(this))
    , m_retryTimer(new QTimer(this))
    , m_deadlineTimer(new QTimer(this))
{
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, [this] {
        m_client->connectServer();
    });
    // The expiry check runs four times a second, so at a time scale of 1 a request due at 10000 ms
    // is failed by about 10250. This interval is scaled once, here; the other waits are scaled at
    // each use.
    m_deadlineTimer->setInterval(scaled(250));
    connect(m_deadlineTimer, &QTimer::timeout, this, &MonitorClientProxy::checkDeadlines);
    connect(m_client, &MonitorMsgSocketClient::signal_receiveMsg, this, &MonitorClientProxy::slot_receiveMsg);
    connect(m_client, &MonitorMsgSocketClient::signal_connected, this, &MonitorClientProxy::onConnected);
    connect(m_client, &MonitorMsgSocketClient::signal_disconnected, this, &MonitorClientProxy::onDisconnected);
}

MonitorClientProxy::~MonitorClientProxy() = default;

int MonitorClientProxy::scaled(int ms)
{
    // Rounds down but not below 1 ms: 250 at a scale of 0.001 gives 0.25, then 0, then 1. A timer
    // of 0 ms would fire without pause.
    return qMax(1, int(ms * DeviceDataAdapter::timeScale()));
}

void MonitorClientProxy::initModelData()
{
    // Call after setModelController, which does not itself pass the controller to the serialiser.
    m_serializer->setModelController(m_controller);
}

QByteArray MonitorClientProxy::packSendRequest(enum_socket_cmd_Type cmd, QByteArray *sent)
{
    SocketPackageData frame;
    // Without a controller the request still goes out, with an empty payload.
    const QByteArray payload = m_controller ? m_serializer->monitorClientPackSendRequest(cmd) : QByteArray();
    if (sent)
        *sent = payload;
    frame.setPackageData(payload);
    frame.setDataLen(payload.size());
    return frame.packSendRequest(quint8(cmd));
}

void MonitorClientProxy::sendCmd(enum_socket_cmd_Type cmd)
{
    qCDebug(lcMonitor) << "sendCmd: " << int(cmd);
    Request request;
    request.command = int(cmd);
    // Packed now, so a request that waits for the link carries the model as it was when asked, not
    // when sent.
    request.frame = packSendRequest(cmd, &request.payload);
    request.queued.start();
    m_queue.append(request);
    if (m_client->isConnected()) {
        flush();
        return;
    }
    if (!m_deadlineTimer->isActive())
        m_deadlineTimer->start();
    // A pending retry is left to run, so new requests do not cut the back-off short.
    if (!m_retryTimer->isActive())
        m_client->connectServer();
}

void MonitorClientProxy::flush()
{
    while (!m_queue.isEmpty() && m_client->isConnected()) {
        const Request request = m_queue.takeFirst();
        if (!m_client->sendData(request.frame)) {
            // Put back at the front, so the order of requests survives a failed write.
            m_queue.prepend(request);
            break;
        }
        // A set: the same command sent twice waits as one entry, and the first reply clears it.
        m_awaited.insert(request.command);
        if (request.command == CmdMonitorConfig)
            m_configsSent.append(request.payload);
    }
    if (m_queue.isEmpty())
        m_deadlineTimer->stop();
}

void MonitorClientProxy::onConnected()
{
    m_retryMs = FirstRetryMs;
    m_retryTimer->stop();
    flush();
}

void MonitorClientProxy::onDisconnected(bool wasConnected)
{
    if (wasConnected) {
        // No answers to these will come now; left in place, they would be matched with replies on
        // the next link.
        m_configsSent.clear();
        // Each command whose reply can no longer come is reported once.
        const QSet<int> lost = m_awaited;
        // Emptied before the signals, since a receiver may send a command that belongs to the next
        // wait. Sorting gives the reports a fixed order, which QSet does not.
        m_awaited.clear();
        QList<int> ordered = lost.values();
        std::sort(ordered.begin(), ordered.end());
        for (int command : qAsConst(ordered))
            emit singal_sendToModel(false, enum_socket_cmd_Type(command));
        // Before signal_linkLost, whose receiver may call abandon: that stops the retry timer, and
        // a later start would revive it.
        scheduleRetry();
        emit signal_linkLost();
        return;
    }
    scheduleRetry();
}

void MonitorClientProxy::abandon()
{
    m_retryTimer->stop();
    m_deadlineTimer->stop();
    // Cut off first, so that closing the link does not reach onDisconnected and schedule a retry.
    m_client->disconnect(this);
    m_client->disconnectServer();
    const QList<Request> queued = m_queue;
    m_queue.clear();
    for (const Request &request : queued)
        emit singal_sendToModel(false, enum_socket_cmd_Type(request.command));
}

void MonitorClientProxy::scheduleRetry()
{
    if (m_retryTimer->isActive())
        return;
    m_retryTimer->start(scaled(m_retryMs));
    // The wait doubles after use: 500, 1000, 2000, 4000, then 8000 is capped to 5000. The unscaled
    // value is stored, so the time scale is applied once.
    m_retryMs = qMin(m_retryMs * 2, LastRetryMs);
}

void MonitorClientProxy::checkDeadlines()
{
    const qint64 deadline = scaled(SendDeadlineMs);
    QList<int> failed;
    // Requests are queued in the order asked, so the oldest is first and the loop can stop at the
    // first one still in time. Failures are reported after the loop, as a receiver may queue more.
    while (!m_queue.isEmpty() && m_queue.first().queued.elapsed() >= deadline)
        failed << m_queue.takeFirst().command;
    if (m_queue.isEmpty())
        m_deadlineTimer->stop();
    for (int command : qAsConst(failed)) {
        qCDebug(lcMonitor) << "connect sendData error: command" << command << "not sent in time";
        emit singal_sendToModel(false, enum_socket_cmd_Type(command));
    }
}

bool MonitorClientProxy::deserializeJsonData(const SocketPackageData &package)
{
    if (m_controller && package.offsetCode() == CmdMonitorConfig && !m_configsSent.isEmpty()) {
        // The answer to a configuration this link sent. Edited here since
        // (the server takes requests in turn), it would put the edits back
        // to what was sent: the edits stay, and the next send carries them.
        const QByteArray sent = m_configsSent.takeFirst();
        // If A was sent and the model now serialises to B, the answer to A is dropped and B stays.
        // Once B is sent and still unchanged, its answer is applied. The dropped answer still
        // counts as handled.
        if (m_serializer->serializeConfigData() != sent)
            return true;
    }
    if (m_controller)
        m_serializer->monitorClientDeserializeJsonData(enum_socket_cmd_Type(package.offsetCode()), package.packageData());
    return true;
}

void MonitorClientProxy::slot_receiveMsg(const QByteArray &data)
{
    SocketPackageData package;
    if (!package.unPackageReply(data))
        return;
    deserializeJsonData(package);
    // Removed before the signal: a receiver that sends the same command again sets a new entry,
    // which must stay.
    m_awaited.remove(package.offsetCode());
    bool res = true;
    if (package.offsetCode() == CmdRefreshResult && m_controller) {
        // Progress records say the server is refreshing; the one that says
        // it stopped without success is its failure record, and the reply
        // right behind it ends the command that failed (with what was read).
        const MonitorRefreshResultMode *result = m_controller->getRefreshResult();
        res = !result || result->refreshing() || result->refreshSuccessfull();
    }
    // Sent after the model has been updated, so receivers can read the new data from it.
    emit singal_sendToModel(res, enum_socket_cmd_Type(package.offsetCode()));
}
