#pragma once

// Ways to make the disk refuse a save, as a full or read-only disk does.
//
// FileSizeLimit needs no rights: while it lives, no file of this process
// grows beyond a few bytes, and a write past that fails with EFBIG just as
// one on a full disk fails with ENOSPC (SIGXFSZ is ignored meanwhile).
// TinyDisk needs root: a small tmpfs in a private mount namespace of the
// calling thread, which it can fill or make read-only.
// AnotherUser needs root: while it lives, the process is an ordinary user,
// so that a file of someone else's is as closed to it as to a real user.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <QElapsedTimer>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace SaveFault {

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes = 8)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return m_active; }

private:
    struct rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

// Bytes of a file, or an empty array when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && file.flush();
}

// The names in folder, hidden ones too: a failed save leaves no temporary file.
inline QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A zero device for a test to link to: as root a node of the test's own in
// folder, so that a fault that writes through the link replaces that node
// and not the system's /dev/zero; otherwise /dev/zero, which only root may
// replace.
inline QString zeroDevice(const QString &folder)
{
    if (::geteuid() != 0)
        return QStringLiteral("/dev/zero");
    const QString node = folder + QStringLiteral("/zero-device");
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0 && errno != EEXIST)
        return QString();
    return node;
}

// What a read of something that is no regular file did.
struct ReadOutcome
{
    bool result = false;
    qint64 milliseconds = 0;
    // The pipe had to be opened from the other end to let the read go.
    bool heldOnAPipe = false;
    // How far the process's peak memory grew meanwhile.
    long grownKiB = 0;
};

// Runs read() and lets it go after a second when it waits on the pipe at
// pipePath (empty: none), by opening the pipe's other end and closing it.
inline ReadOutcome watchRead(const std::function<bool()> &read, const QString &pipePath)
{
    ReadOutcome outcome;
    struct rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (done.wait_for(lock, std::chrono::seconds(1), [&] { return finished; }) || pipePath.isEmpty())
            return;
        const int fd = ::open(QFile::encodeName(pipePath).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            outcome.heldOnAPipe = true;
            ::close(fd);
        }
    });
    QElapsedTimer clock;
    clock.start();
    outcome.result = read();
    outcome.milliseconds = clock.elapsed();
    {
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
    }
    done.notify_all();
    watchdog.join();
    struct rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    outcome.grownKiB = after.ru_maxrss - before.ru_maxrss;
    return outcome;
}

// The users AnotherUser is and gives files to: ids no account of the
// machine is likely to have.
constexpr uid_t kUser = 61001;
constexpr uid_t kStranger = 61002;

class AnotherUser
{
public:
    // Becomes uid (and its own group, with no others) for as long as the
    // object lives; the saved id stays root, so that the end can go back.
    explicit AnotherUser(uid_t uid = kUser, QString *why = nullptr)
    {
        if (::geteuid() != 0) {
            fail(why, QStringLiteral("changing the user needs root"));
            return;
        }
        m_groups.resize(size_t(::getgroups(0, nullptr)));
        if (!m_groups.empty())
            m_groups.resize(size_t(::getgroups(int(m_groups.size()), m_groups.data())));
        m_touched = true;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid_t(uid), gid_t(uid), 0) != 0
            || ::setresuid(uid, uid, 0) != 0) {
            fail(why, QStringLiteral("cannot become user %1: %2").arg(uid).arg(QString::fromLocal8Bit(std::strerror(errno))));
            restore();
            return;
        }
        m_active = true;
    }
    ~AnotherUser() { restore(); }
    AnotherUser(const AnotherUser &) = delete;
    AnotherUser &operator=(const AnotherUser &) = delete;

    bool isActive() const { return m_active; }

    // Root again before the object's end (idempotent).
    void restore()
    {
        if (!m_touched)
            return;
        ::setresuid(0, 0, 0);
        ::setresgid(0, 0, 0);
        ::setgroups(m_groups.size(), m_groups.data());
        m_active = false;
        m_touched = false;
    }

    // Gives path to uid (its own group too) with mode.
    static bool give(const QString &path, uid_t uid, mode_t mode)
    {
        const QByteArray name = QFile::encodeName(path);
        return ::lchown(name.constData(), uid, gid_t(uid)) == 0 && ::chmod(name.constData(), mode) == 0;
    }

private:
    static void fail(QString *why, const QString &text)
    {
        if (why)
            *why = text;
    }

    std::vector<gid_t> m_groups;
    bool m_touched = false;
    bool m_active = false;
};

class TinyDisk
{
public:
    TinyDisk() = default;
    // Gone with the test that made it, also when a check failed on the way.
    ~TinyDisk() { unmount(); }
    TinyDisk(const TinyDisk &) = delete;
    TinyDisk &operator=(const TinyDisk &) = delete;

    // Mounts a tmpfs of the given size on folder (which must exist), in a
    // mount namespace of this thread's own; why says what stood in the way.
    bool mount(const QString &folder, qint64 bytes, QString *why)
    {
        if (::geteuid() != 0)
            return fail(why, QStringLiteral("a private mount namespace needs root"));
        if (::unshare(CLONE_NEWNS) != 0)
            return fail(why, QStringLiteral("unshare: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return fail(why, QStringLiteral("private mounts: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0)
            return fail(why, QStringLiteral("tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        m_folder = folder;
        return true;
    }

    // Writes a filler file until the disk refuses the next byte.
    bool fill()
    {
        const QByteArray name = QFile::encodeName(m_folder + QStringLiteral("/filler"));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        while (::write(fd, block.constData(), 1) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

    // Empties the filler again, so that the next case starts on a free disk.
    void drain() { QFile::remove(m_folder + QStringLiteral("/filler")); }

    // After fill(): gives bytes back, so that a save starts and runs out
    // of room on the way.
    bool leave(qint64 bytes)
    {
        QFile filler(m_folder + QStringLiteral("/filler"));
        return filler.size() >= bytes && filler.resize(filler.size() - bytes);
    }

    bool setReadOnly(bool on)
    {
        const unsigned long flags = MS_REMOUNT | (on ? MS_RDONLY : 0);
        return ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", flags, nullptr) == 0;
    }

    void unmount()
    {
        if (!m_folder.isEmpty())
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        m_folder.clear();
    }

    QString folder() const { return m_folder; }

private:
    static bool fail(QString *why, const QString &text)
    {
        if (why)
            *why = text;
        return false;
    }

    QString m_folder;
};

} // namespace SaveFault
