#include "descriptorfill.h"

#include <QFile>

#include <sys/socket.h>
#include <sys/un.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

bool DescriptorFill::fail(const QString &what)
{
    m_error = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool DescriptorFill::fillAndConnect(const QString &path)
{
    release();
    m_error.clear();
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un to{};
    to.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof to.sun_path) {
        m_error = QStringLiteral("%1: too long for a local socket").arg(path);
        return false;
    }
    std::memcpy(to.sun_path, name.constData(), size_t(name.size()));
    if (::getrlimit(RLIMIT_NOFILE, &m_before) != 0)
        return fail(QStringLiteral("getrlimit"));
    // The clients' ends are made first: once the limit is lowered there is
    // no descriptor left to make them.
    for (int i = 0; i < Ends; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return fail(QStringLiteral("socket"));
        m_ends.push_back(fd);
    }
    int highest = 0;
    for (int fd = 0; fd < int(qMin<rlim_t>(m_before.rlim_cur, 65536)); ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0)
            highest = fd;
    }
    rlimit tight = m_before;
    tight.rlim_cur = rlim_t(highest + 1);
    if (::setrlimit(RLIMIT_NOFILE, &tight) != 0)
        return fail(QStringLiteral("setrlimit to %1").arg(highest + 1));
    m_lowered = true;
    // Free numbers below the limit would still be handed out: taken, each a
    // copy of descriptor 0 (the standard input, or the first end where that
    // was closed), which lands on the lowest free number.
    for (int fd = ::fcntl(0, F_DUPFD_CLOEXEC, 0); fd >= 0; fd = ::fcntl(0, F_DUPFD_CLOEXEC, 0))
        m_fillers.push_back(fd);
    if (errno != EMFILE)
        return fail(QStringLiteral("taking the free descriptors"));
    // Connecting takes no descriptor here; the listener's accept would.
    for (int fd : m_ends) {
        if (::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0)
            return fail(QStringLiteral("connecting to %1").arg(path));
    }
    return true;
}

void DescriptorFill::release()
{
    for (int fd : m_ends)
        ::close(fd);
    m_ends.clear();
    for (int fd : m_fillers)
        ::close(fd);
    m_fillers.clear();
    if (m_lowered)
        ::setrlimit(RLIMIT_NOFILE, &m_before);
    m_lowered = false;
}
