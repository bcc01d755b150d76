#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Where the local sockets of the programs ("kivoSver", "kivoVigilSver2.0",
// the single-instance channels) and the single-instance locks live: a folder
// only its user may enter, so that no other user of the machine can take a
// name first, lock a user out or listen in their place. That is
// $XDG_RUNTIME_DIR where it is set, else "orvanta-<uid>" in the temporary
// folder, made with mode 0700. The folder is checked before every use; one
// that is a link, belongs to someone else or lets others in is refused, not
// repaired, and so is one whose path leaves no room for the sockets' names
// in a local socket's address.
namespace LocalSocketPlace {

// A local socket's address holds its path and a closing zero.
constexpr int AddressRoom = int(sizeof(sockaddr_un::sun_path)) - 1;
// The longest socket name the programs put in the folder: a single-instance
// channel, "<key>-<uid>", of the longest key ("THISISMONITORSERVER") and a
// user id of ten digits.
constexpr int LongestName = 30;

inline QString folderPath()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return QDir::cleanPath(QFile::decodeName(runtime));
    return QDir::cleanPath(QDir::tempPath() + QStringLiteral("/orvanta-%1").arg(::geteuid()));
}

// The folder, made when missing. Empty, with the reason in `error`, when it
// cannot be made or fails the check.
inline QString folder(QString *error = nullptr)
{
    const QString path = folderPath();
    const QByteArray native = QFile::encodeName(path);
    // Told before anything is made: every socket in it would fail to listen
    // with no word of why.
    const int over = native.size() + 1 + LongestName - AddressRoom;
    if (over > 0) {
        if (error)
            *error = QStringLiteral("the folder of the local sockets %1 is refused: its path is too long for a "
                                    "local socket by %2; set XDG_RUNTIME_DIR, or TMPDIR where XDG_RUNTIME_DIR "
                                    "is not set, to a folder with a path at least that much shorter")
                         .arg(path, over == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(over));
        return QString();
    }
    const auto refuse = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("the folder of the local sockets %1 is refused: %2; remove it, "
                                    "or set XDG_RUNTIME_DIR to a folder of your own with mode 0700")
                         .arg(path, why);
        return QString();
    };
    struct stat info;
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT)
            return refuse(QString::fromLocal8Bit(std::strerror(errno)));
        // Made by someone else in between is found by the check below.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return refuse(QStringLiteral("it cannot be made: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (::lstat(native.constData(), &info) != 0)
            return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (S_ISLNK(info.st_mode))
        return refuse(QStringLiteral("it is a link, not a folder"));
    if (!S_ISDIR(info.st_mode))
        return refuse(QStringLiteral("it is not a folder"));
    if (info.st_uid != ::geteuid())
        return refuse(QStringLiteral("it belongs to user %1").arg(info.st_uid));
    if ((info.st_mode & 077) != 0)
        return refuse(QStringLiteral("other users may enter it (mode %1)")
                          .arg(uint(info.st_mode & 07777), 4, 8, QLatin1Char('0')));
    if (error)
        error->clear();
    return path;
}

// The full path of the local socket or lock file `name` in the folder; empty,
// with the reason in `error`, when the folder fails. A full path stays as it
// is.
inline QString path(const QString &name, QString *error = nullptr)
{
    if (name.startsWith(QLatin1Char('/'))) {
        if (error)
            error->clear();
        return name;
    }
    const QString place = folder(error);
    return place.isEmpty() ? QString() : place + QLatin1Char('/') + name;
}

// Whether the process at the other end of the connected local socket
// `descriptor` runs as this user. False, with the reason in `error`, when it
// does not or cannot be told.
inline bool peerIsThisUser(qintptr descriptor, QString *error = nullptr)
{
    struct ucred peer;
    socklen_t size = sizeof peer;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
        if (error)
            *error = QStringLiteral("the user of the local socket's server is unknown: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (peer.uid != ::geteuid()) {
        if (error)
            *error = QStringLiteral("the local socket's server runs as user %1, not as this user (%2)")
                         .arg(peer.uid)
                         .arg(::geteuid());
        return false;
    }
    if (error)
        error->clear();
    return true;
}

} // namespace LocalSocketPlace
