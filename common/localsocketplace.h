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
    // Qt gives no temporary folder for a TMPDIR that does not exist: the
    // folder is then refused as one that cannot be made, under its own name.
    QString temporary = QDir::tempPath();
    if (temporary.isEmpty())
        temporary = QFile::decodeName(qgetenv("TMPDIR"));
    return QDir::cleanPath(temporary + QStringLiteral("/orvanta-%1").arg(::geteuid()));
}

// Why the folder is refused, with what the user needs to know of it.
enum class Refusal {
    None,
    // Its path leaves no room for the sockets' names: bytesOver too long.
    TooLong,
    // It cannot be looked at (error).
    Unreadable,
    // It is missing and cannot be made (error).
    CannotMake,
    Link,
    NotFolder,
    // It belongs to user owner.
    OtherOwner,
    // Other users may enter it (mode).
    OpenToOthers,
};

struct FolderCheck
{
    Refusal refusal = Refusal::None;
    QString path;
    int bytesOver = 0;
    int error = 0;
    uint owner = 0;
    uint mode = 0;
};

// Checks the folder, made when missing. A program shows the refusal in its
// user's language; describe() words it for a log.
inline FolderCheck checkFolder()
{
    FolderCheck check;
    check.path = folderPath();
    const QByteArray native = QFile::encodeName(check.path);
    // Told before anything is made: every socket in it would fail to listen
    // with no word of why.
    const int over = native.size() + 1 + LongestName - AddressRoom;
    if (over > 0) {
        check.refusal = Refusal::TooLong;
        check.bytesOver = over;
        return check;
    }
    struct stat info;
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT) {
            check.refusal = Refusal::Unreadable;
            check.error = errno;
            return check;
        }
        // Made by someone else in between is found by the check below.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
            check.refusal = Refusal::CannotMake;
            check.error = errno;
            return check;
        }
        if (::lstat(native.constData(), &info) != 0) {
            check.refusal = Refusal::Unreadable;
            check.error = errno;
            return check;
        }
    }
    if (S_ISLNK(info.st_mode)) {
        check.refusal = Refusal::Link;
    } else if (!S_ISDIR(info.st_mode)) {
        check.refusal = Refusal::NotFolder;
    } else if (info.st_uid != ::geteuid()) {
        check.refusal = Refusal::OtherOwner;
        check.owner = info.st_uid;
    } else if ((info.st_mode & 077) != 0) {
        check.refusal = Refusal::OpenToOthers;
        check.mode = uint(info.st_mode & 07777);
    }
    return check;
}

// The refusal in the words of a log (English); empty for none.
inline QString describe(const FolderCheck &check)
{
    const auto refused = [&](const QString &why) {
        return QStringLiteral("the folder of the local sockets %1 is refused: %2; remove it, "
                              "or set XDG_RUNTIME_DIR to a folder of your own with mode 0700")
            .arg(check.path, why);
    };
    const QString system = QString::fromLocal8Bit(std::strerror(check.error));
    switch (check.refusal) {
    case Refusal::None:
        return QString();
    case Refusal::TooLong:
        return QStringLiteral("the folder of the local sockets %1 is refused: its path is too long for a "
                              "local socket by %2 %3; set XDG_RUNTIME_DIR, or TMPDIR where XDG_RUNTIME_DIR "
                              "is not set, to a folder with a path at least that much shorter")
            .arg(check.path)
            .arg(check.bytesOver)
            .arg(check.bytesOver == 1 ? QStringLiteral("byte") : QStringLiteral("bytes"));
    case Refusal::Unreadable:
        return refused(system);
    case Refusal::CannotMake:
        return QStringLiteral("the folder of the local sockets %1 is refused: it cannot be made: %2; "
                              "set XDG_RUNTIME_DIR to a folder of your own with mode 0700")
            .arg(check.path, system);
    case Refusal::Link:
        return refused(QStringLiteral("it is a link, not a folder"));
    case Refusal::NotFolder:
        return refused(QStringLiteral("it is not a folder"));
    case Refusal::OtherOwner:
        return refused(QStringLiteral("it belongs to user %1").arg(check.owner));
    case Refusal::OpenToOthers:
        return refused(QStringLiteral("other users may enter it (mode %1)").arg(check.mode, 4, 8, QLatin1Char('0')));
    }
    return QString();
}

// The folder, made when missing. Empty, with the reason in `error`, when it
// cannot be made or fails the check.
inline QString folder(QString *error = nullptr)
{
    const FolderCheck check = checkFolder();
    if (error)
        *error = describe(check);
    return check.refusal == Refusal::None ? check.path : QString();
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
