#pragma once

#include "linkcodec.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <sys/socket.h>
#include <sys/un.h>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

// A client of the device server on a plain descriptor: it reads only when
// asked, so that the server's unsent bytes for it pile up as for a client
// that stops reading.
class SilentClient
{
public:
    SilentClient() = default;
    SilentClient(const SilentClient &) = delete;
    SilentClient &operator=(const SilentClient &) = delete;
    ~SilentClient() { close(); }

    bool connectToServer()
    {
        const QByteArray path = QFile::encodeName(LinkCodec::serverPath());
        sockaddr_un to{};
        to.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof to.sun_path)
            return false;
        std::memcpy(to.sun_path, path.constData(), size_t(path.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr *>(&to), sizeof to) == 0;
    }
    // False once the server no longer takes bytes (it closed the connection).
    bool send(const QByteArray &bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }
    // Every byte until the server closes the connection (or `msecs` pass
    // without one): the frames cut from them, and whether it was closed.
    QList<QByteArray> readToEnd(int msecs, bool *closed)
    {
        *closed = false;
        QList<QByteArray> frames;
        for (;;) {
            pollfd readable{m_fd, POLLIN, 0};
            if (::poll(&readable, 1, msecs) <= 0)
                break;
            static char room[1 << 20];
            const ssize_t n = ::recv(m_fd, room, sizeof room, 0);
            if (n <= 0) {
                *closed = n == 0 || errno == ECONNRESET;
                break;
            }
            m_reader.append(QByteArray(room, int(n)));
            QByteArray payload;
            while (m_reader.takeFrame(&payload) == LinkFrameReader::Status::Frame)
                frames.append(payload);
        }
        return frames;
    }
    // The next frame, read blocking; empty at an end or after `msecs`.
    QByteArray next(int msecs)
    {
        QByteArray payload;
        while (m_reader.takeFrame(&payload) != LinkFrameReader::Status::Frame) {
            pollfd readable{m_fd, POLLIN, 0};
            if (::poll(&readable, 1, msecs) <= 0)
                return QByteArray();
            char room[65536];
            const ssize_t n = ::recv(m_fd, room, sizeof room, 0);
            if (n <= 0)
                return QByteArray();
            m_reader.append(QByteArray(room, int(n)));
        }
        return payload;
    }
    // Whether the server closed the connection, within `msecs`, with
    // nothing unread before the end.
    bool closedByServer(int msecs)
    {
        pollfd readable{m_fd, POLLIN, 0};
        if (::poll(&readable, 1, msecs) <= 0)
            return false;
        char byte = 0;
        return ::recv(m_fd, &byte, 1, MSG_DONTWAIT) == 0;
    }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    LinkFrameReader m_reader;
};
