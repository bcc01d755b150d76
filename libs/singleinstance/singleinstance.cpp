#include "singleinstance.h"

#include "listenerkeeper.h"

#include "localsocketplace.h"

#include <safefile.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/statvfs.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "orvanta.singleinstance", QtWarningMsg)

namespace {

QString userSuffix()
{
    return QStringLiteral("-%1").arg(::getuid());
}

// A message is one line of Latin-1 text.
constexpr int MaxMessageLength = 256;

// A lock file is five short lines.
constexpr qint64 MaxLockFileBytes = 4096;

// The file name of the program a process runs, as the lock file names it;
// "/" (no file name) when it cannot be told, and an empty text when the
// system does not tell any process's program (no /proc).
QString programOf(qint64 pid)
{
    const auto target = [](const QByteArray &link) {
        char buffer[4096];
        const ssize_t length = ::readlink(link.constData(), buffer, sizeof buffer);
        if (length <= 0 || size_t(length) >= sizeof buffer)
            return QByteArray();
        return QByteArray(buffer, int(length));
    };
    QByteArray program = target("/proc/" + QByteArray::number(pid) + "/exe");
    if (program.isEmpty())
        return target("/proc/self/exe").isEmpty() ? QString() : QStringLiteral("/");
    // A program replaced on disk while it runs.
    const QByteArray deleted(" (deleted)");
    if (program.endsWith(deleted))
        program.chop(deleted.size());
    return QFileInfo(QFile::decodeName(program)).fileName();
}

// Why the lock file could not be made.
SingleInstance::LockFailure lockFailureOf(const QString &path, QLockFile::LockError error)
{
    if (error == QLockFile::PermissionError)
        return SingleInstance::LockFailure::NoRight;
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &disk) == 0 && disk.f_blocks > 0
        && (disk.f_bavail == 0 || disk.f_favail == 0))
        return SingleInstance::LockFailure::DiskFull;
    return SingleInstance::LockFailure::Unwritable;
}

// The same, and what to do, for a log or a terminal.
QString lockRefusal(const QString &path, SingleInstance::LockFailure failure)
{
    QString why = QStringLiteral("it could not be written; check that its disk has room");
    if (failure == SingleInstance::LockFailure::NoRight)
        why = QStringLiteral("there is no right to write in its folder");
    else if (failure == SingleInstance::LockFailure::DiskFull)
        why = QStringLiteral("its disk is full; free some space there");
    return QStringLiteral("the lock file %1 cannot be made: %2; or set XDG_RUNTIME_DIR to a folder of your own "
                          "with mode 0700")
        .arg(path, why);
}

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent) : QObject(parent), m_key(key) {}

SingleInstance::~SingleInstance()
{
    delete m_keeper;
    m_keeper = nullptr;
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
    m_lockFailure = LockFailure::None;
    const QString lockPath = lockFilePath(m_key, &m_error);
    if (lockPath.isEmpty()) {
        qCWarning(lcSingleInstance).noquote() << m_error;
        return false;
    }
    m_lock = new QLockFile(lockPath);
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        const QLockFile::LockError error = m_lock->error();
        delete m_lock;
        m_lock = nullptr;
        // Not another copy: the lock could not be made at all. Told as such,
        // not as a copy that runs already.
        if (error != QLockFile::LockFailedError) {
            m_lockFailure = lockFailureOf(lockPath, error);
            m_error = lockRefusal(lockPath, m_lockFailure);
            qCWarning(lcSingleInstance).noquote() << m_error;
            return false;
        }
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
    if (!m_channel->listen(name)) {
        qCWarning(lcSingleInstance) << "single-instance channel not open:" << m_channel->errorString();
    } else {
        m_keeper = new ListenerKeeper(
            m_channel, name,
            [this](qintptr) {
                qCWarning(lcSingleInstance) << "single-instance channel closed (" << m_channel->errorString()
                                            << "); opening it again";
            },
            nullptr,
            [](const QString &error) {
                qCWarning(lcSingleInstance) << "single-instance channel cannot be opened again:" << error;
            });
    }
    m_running = true;
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_channel->nextPendingConnection()) {
        if (m_channelClients.size() >= MaxChannelClients) {
            QLocalSocket *oldest = m_channelClients.takeFirst();
            disconnect(oldest, nullptr, this, nullptr);
            oldest->abort();
            oldest->deleteLater();
        }
        m_channelClients.append(socket);
        connect(socket, &QObject::destroyed, this, [this, socket] {
            m_channelClients.removeOne(socket);
            // A descriptor is free again.
            if (m_keeper)
                m_keeper->check();
        });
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
    // The lock file's lines: process id, program name, host name, machine id,
    // boot id (the last two in newer files only). A lock is stale exactly
    // when the lock itself would take it over; otherwise a lock left by a
    // crash, whose process id now belongs to another program or comes from
    // before a restart of the machine, would keep the program from starting
    // and be taken for a running copy.
    QByteArray bytes;
    if (!SafeFile::readFile(path, &bytes, MaxLockFileBytes))
        return false;
    const QList<QByteArray> lines = bytes.split('\n');
    bool numeric = false;
    const qint64 pid = lines.value(0).toLongLong(&numeric);
    if (!numeric || pid <= 0)
        return false;
    const QString application = QString::fromUtf8(lines.value(1));
    const QString host = QString::fromUtf8(lines.value(2));
    const QByteArray machine = lines.value(3);
    const QByteArray boot = lines.value(4);
    bool sameMachine = host.isEmpty() || host == QSysInfo::machineHostName();
    const QByteArray ownMachine = QSysInfo::machineUniqueId();
    if (!machine.isEmpty() && !ownMachine.isEmpty())
        sameMachine = machine == ownMachine;
    // Another machine's process cannot be looked at from here.
    if (!sameMachine)
        return true;
    if (!boot.isEmpty() && boot != QSysInfo::bootUniqueId())
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    const QString program = programOf(pid);
    return program.isEmpty() || program == QFileInfo(application).fileName();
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
