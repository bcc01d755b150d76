#include "singleinstance.h"

#include "localsocketplace.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "orvanta.singleinstance", QtWarningMsg)

namespace {

QString userSuffix()
{
    return QStringLiteral("-%1").arg(::getuid());
}

// A message is one line of Latin-1 text.
constexpr int MaxMessageLength = 256;

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent) : QObject(parent), m_key(key) {}

SingleInstance::~SingleInstance()
{
    if (m_channel)
        m_channel->close();
    delete m_lock; // unlocks
}

QString SingleInstance::channelName(const QString &key)
{
    return key + userSuffix();
}

QString SingleInstance::channelPath(const QString &key, QString *error)
{
    return LocalSocketPlace::path(channelName(key), error);
}

QString SingleInstance::lockFilePath(const QString &key, QString *error)
{
    return LocalSocketPlace::path(key + userSuffix() + QStringLiteral(".lock"), error);
}

bool SingleInstance::tryRun()
{
    if (m_running)
        return true;
    delete m_lock;
    m_lock = nullptr;
    const QString lockPath = lockFilePath(m_key, &m_error);
    if (lockPath.isEmpty()) {
        qCWarning(lcSingleInstance).noquote() << m_error;
        return false;
    }
    m_lock = new QLockFile(lockPath);
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        delete m_lock;
        m_lock = nullptr;
        if (!sendMessage(m_key, QLatin1String(RaiseMessage)))
            qCDebug(lcSingleInstance) << "running instance not reachable:" << m_key;
        return false;
    }
    // The lock is ours: a channel left by a killed instance is stale.
    const QString name = channelPath(m_key, &m_error);
    if (name.isEmpty()) {
        qCWarning(lcSingleInstance).noquote() << m_error;
        delete m_lock;
        m_lock = nullptr;
        return false;
    }
    QLocalServer::removeServer(name);
    m_channel = new QLocalServer(this);
    m_channel->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_channel, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (!m_channel->listen(name))
        qCWarning(lcSingleInstance) << "single-instance channel not open:" << m_channel->errorString();
    m_running = true;
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_channel->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MaxMessageLength)
                    socket->abort();
                return;
            }
            const QString message = QString::fromLatin1(socket->readLine(MaxMessageLength)).trimmed();
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            emit messageReceived(message);
            if (message == QLatin1String(QuitMessage))
                emit quitRequested();
        });
    }
}

bool SingleInstance::sendMessage(const QString &key, const QString &message, int timeoutMs)
{
    QString error;
    const QString path = channelPath(key, &error);
    if (path.isEmpty()) {
        qCWarning(lcSingleInstance).noquote() << error;
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    if (!LocalSocketPlace::peerIsThisUser(socket.socketDescriptor(), &error)) {
        qCWarning(lcSingleInstance).noquote() << error;
        return false;
    }
    socket.write(message.toLatin1() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The answer tells that the running instance has taken the message.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return true;
}

bool SingleInstance::isHeld(const QString &key)
{
    // Only read: a probe that took the lock, even for a moment, made a
    // program starting at that moment believe another copy was running.
    const QString path = lockFilePath(key);
    if (path.isEmpty())
        return false;
    const QLockFile lock(path);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    // A lock left by a process that has ended is stale.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool SingleInstance::requestQuit(const QString &key, int waitMs)
{
    if (!isHeld(key))
        return true;
    sendMessage(key, QLatin1String(QuitMessage));
    // The lock is released by the process itself as it ends; nothing to
    // wait on but the lock file.
    QDeadlineTimer deadline(waitMs);
    while (isHeld(key)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}
