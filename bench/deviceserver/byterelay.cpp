// A relay that does nothing but copy bytes: one thread, poll, one client at
// a time, between a TCP or Unix-domain listening socket and a TCP target.
// The limit of any proxy design on this machine, for the benchmark to hold
// the link against.
//   bench_byterelay tcp  <listen port> <target address> <target port>
//   bench_byterelay unix <socket path> <target address> <target port>
// Prints "ready" once it listens; ends when its client or target leaves.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int listenOn(const char *kind, const char *where)
{
    if (std::strcmp(kind, "unix") == 0) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        if (fd < 0 || std::strlen(where) >= sizeof at.sun_path)
            return -1;
        std::strcpy(at.sun_path, where);
        ::unlink(where);
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&at), sizeof at) != 0 || ::listen(fd, 1) != 0)
            return -1;
        return fd;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(uint16_t(std::atoi(where)));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&at), sizeof at) != 0 || ::listen(fd, 1) != 0)
        return -1;
    return fd;
}

int connectTo(const char *address, const char *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(std::atoi(port)));
    if (::inet_pton(AF_INET, address, &to.sin_addr) != 1
        || ::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// Copies what `from` has to `to`; false when either side ended.
bool copy(int from, int to)
{
    char buffer[65536];
    const ssize_t n = ::recv(from, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n == 0)
        return false;
    if (n < 0)
        return errno == EAGAIN || errno == EINTR;
    for (ssize_t sent = 0; sent < n;) {
        const ssize_t m = ::send(to, buffer + sent, size_t(n - sent), MSG_NOSIGNAL);
        if (m < 0 && errno != EINTR)
            return false;
        sent += m > 0 ? m : 0;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s tcp|unix <listen port|socket path> <target address> <target port>\n",
                     argv[0]);
        return 2;
    }
    const int listener = listenOn(argv[1], argv[2]);
    if (listener < 0) {
        std::perror("listen");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    const int target = client < 0 ? -1 : connectTo(argv[3], argv[4]);
    if (target < 0) {
        std::perror("relay");
        return 1;
    }
    if (std::strcmp(argv[1], "tcp") == 0) {
        const int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    pollfd fds[2] = {{client, POLLIN, 0}, {target, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) && !copy(client, target))
            break;
        if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) && !copy(target, client))
            break;
    }
    if (std::strcmp(argv[1], "unix") == 0)
        ::unlink(argv[2]);
    return 0;
}
