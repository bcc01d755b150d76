#pragma once

#include "singleinstance_export.h"

#include <QObject>
#include <QString>

class ListenerKeeper;
class QLocalServer;
class QLocalSocket;
class QLockFile;

// Keeps one instance of a program per user. The first start takes the lock
// file named by the key and opens a local channel of the same name; a later
// start finds the lock held, sends "raise_window_noop" on the channel and
// ends. Another program stops a running instance with requestQuit(): a quit
// message on the channel, then a wait for the lock to be given back.
// Lock and channel live in the user's own folder of local sockets (see
// localsocketplace.h) and carry the user id; only the same user may connect
// to the channel, and a message goes only to a channel of the same user.
class SINGLEINSTANCE_EXPORT SingleInstance : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *RaiseMessage = "raise_window_noop";
    static constexpr const char *QuitMessage = "quit_request";
    // Channel connections open at once: a new one past them closes the
    // oldest, so that connections that never say anything cannot take every
    // descriptor of the program, nor keep a later start from reaching it.
    static constexpr int MaxChannelClients = 16;

    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the running instance. Otherwise the
    // running one was sent RaiseMessage (when it could be reached), or, with
    // errorString() set, the folder of the lock was refused or the lock file
    // could not be made there (a full disk, no right to write).
    bool tryRun();
    QString errorString() const { return m_error; }
    // Why the lock file could not be made, so that a window can say it in
    // the user's language; None when the lock was not the failure.
    enum class LockFailure { None, NoRight, DiskFull, Unwritable };
    LockFailure lockFailure() const { return m_lockFailure; }
    bool isRunning() const { return m_running; }
    QString key() const { return m_key; }

    // The channel's name and the full paths of channel and lock of a key for
    // the current user; the paths are empty when the folder is refused.
    static QString channelName(const QString &key);
    static QString channelPath(const QString &key, QString *error = nullptr);
    static QString lockFilePath(const QString &key, QString *error = nullptr);

    // Sends one message to the running instance; false when none answers.
    static bool sendMessage(const QString &key, const QString &message, int timeoutMs = 2000);
    // Asks the running instance to quit and waits up to `waitMs` for its
    // lock to be released. True when no instance holds the lock afterwards.
    static bool requestQuit(const QString &key, int waitMs = 10000);
    // Whether some live process holds the key's lock.
    static bool isHeld(const QString &key);

signals:
    void messageReceived(const QString &message);
    void quitRequested();

private:
    void onNewConnection();

    QString m_key;
    QLockFile *m_lock = nullptr;
    QLocalServer *m_channel = nullptr;
    // Listens again when Qt closed the channel after a failed accept.
    ListenerKeeper *m_keeper = nullptr;
    QList<QLocalSocket *> m_channelClients;
    bool m_running = false;
    QString m_error;
    LockFailure m_lockFailure = LockFailure::None;
};
