// A local socket's server is trusted only when it runs as the same user: a
// server of another user who shares the client's group is refused, as the
// users of one machine often share a group. Two processes of two users of
// one group, made here as root.

#include "localsocketplace.h"

#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

// Ids no account of the machine is likely to have; only the numbers count.
constexpr gid_t SharedGroup = 47110;
constexpr uid_t ServerUser = 47111;
constexpr uid_t OtherUser = 47112;

bool becomeUser(uid_t user)
{
    const gid_t groups[] = {SharedGroup};
    return ::setgroups(1, groups) == 0 && ::setgid(SharedGroup) == 0 && ::setuid(user) == 0;
}

bool writeByte(int fd, char byte)
{
    return ::write(fd, &byte, 1) == 1;
}

// One byte from fd; '\0' when the other end closed without one.
char readByte(int fd)
{
    char byte = 0;
    while (true) {
        const ssize_t got = ::read(fd, &byte, 1);
        if (got == 1)
            return byte;
        if (got < 0 && errno == EINTR)
            continue;
        return 0;
    }
}

int waitFor(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

class TestPeerUser : public QObject
{
    Q_OBJECT

private slots:
    void serverOfAnotherUserIsRefused_data();
    void serverOfAnotherUserIsRefused();
};

void TestPeerUser::serverOfAnotherUserIsRefused_data()
{
    QTest::addColumn<uint>("clientUser");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("another user of the same group") << uint(OtherUser) << false;
    QTest::newRow("the same user") << uint(ServerUser) << true;
}

void TestPeerUser::serverOfAnotherUserIsRefused()
{
    QFETCH(uint, clientUser);
    QFETCH(bool, trusted);
    if (::geteuid() != 0)
        QSKIP("two users of one group are made with setuid(), which needs root");
    // A short folder of its own, open to both users: the address holds 107 bytes.
    QTemporaryDir folder(QStringLiteral("/tmp/peer-XXXXXX"));
    QVERIFY(folder.isValid());
    QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QByteArray address = QFile::encodeName(folder.filePath(QStringLiteral("s")));

    int ready[2];
    int result[2];
    QCOMPARE(::pipe(ready), 0);
    QCOMPARE(::pipe(result), 0);
    const pid_t server = ::fork();
    QVERIFY(server >= 0);
    if (server == 0) {
        ::close(ready[0]);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        std::strncpy(where.sun_path, address.constData(), sizeof where.sun_path - 1);
        if (!becomeUser(ServerUser) || listener < 0
            || ::bind(listener, reinterpret_cast<sockaddr *>(&where), sizeof where) != 0
            || ::chmod(address.constData(), 0777) != 0 || ::listen(listener, 1) != 0)
            ::_exit(2);
        writeByte(ready[1], 'r');
        const int peer = ::accept(listener, nullptr, nullptr);
        // Held until the client has looked and gone.
        char byte;
        while (peer >= 0 && ::read(peer, &byte, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    QCOMPARE(readByte(ready[0]), 'r');
    ::close(ready[0]);

    const pid_t client = ::fork();
    QVERIFY(client >= 0);
    if (client == 0) {
        ::close(result[0]);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        std::strncpy(where.sun_path, address.constData(), sizeof where.sun_path - 1);
        if (!becomeUser(uid_t(clientUser)) || fd < 0
            || ::connect(fd, reinterpret_cast<sockaddr *>(&where), sizeof where) != 0)
            ::_exit(2);
        // Both of one group, whatever the user.
        if (::getegid() != SharedGroup)
            ::_exit(3);
        writeByte(result[1], LocalSocketPlace::peerIsThisUser(fd) ? 'y' : 'n');
        ::_exit(0);
    }
    ::close(result[1]);
    const char answer = readByte(result[0]);
    ::close(result[0]);
    QCOMPARE(waitFor(client), 0);
    QCOMPARE(waitFor(server), 0);
    QVERIFY2(answer == 'y' || answer == 'n', "the client told nothing");
    QCOMPARE(answer == 'y', trusted);
}

QTEST_GUILESS_MAIN(TestPeerUser)
#include "tst_peeruser.moc"
