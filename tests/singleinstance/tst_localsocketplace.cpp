#include "localsocketplace.h"
#include "quitsignaldefaults.h"
#include "quitsignals.h"
#include "singleinstance.h"

#include <QLocalServer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The folder of the user's local sockets and locks: made private when
// missing, refused when it is not the user's alone. And the end of a program
// by a signal, through its event loop.
class TestLocalSocketPlace : public QObject
{
    Q_OBJECT
public:
    enum Setup { Missing, Private, GroupMayEnter, AllMayEnter, Link, File, OtherOwner, JustFits, OneByteTooLong, TooLong };
    Q_ENUM(Setup)

private slots:
    void init();
    void folderIsTheUsersAlone_data();
    void folderIsTheUsersAlone();
    void singleInstanceRefusesABadFolder();
    void testFromADeepTemporaryFolder_data();
    void testFromADeepTemporaryFolder();
    void peerOfAnOwnSocketIsThisUser();
    void signalQuitsTheEventLoop_data();
    void signalQuitsTheEventLoop();
    void ignoredSignalStaysIgnored();

private:
    // Each case's own folder, below one made before the temporary folder
    // moves into it.
    QTemporaryDir m_base;
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

int modeOf(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

} // namespace

void TestLocalSocketPlace::init()
{
    m_dir.reset();
    m_dir.reset(new QTemporaryDir(m_base.filePath(QStringLiteral("case-XXXXXX"))));
    QVERIFY(m_dir->isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir->path()));
    qunsetenv("XDG_RUNTIME_DIR");
}

void TestLocalSocketPlace::folderIsTheUsersAlone_data()
{
    QTest::addColumn<bool>("runtime");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("reason");
    // The temporary folder's "orvanta-<uid>", or $XDG_RUNTIME_DIR itself.
    for (const bool runtime : {false, true}) {
        const char *where = runtime ? "runtime folder" : "temporary folder";
        QTest::addRow("%s: missing, made private", where) << runtime << Missing << QString();
        QTest::addRow("%s: private", where) << runtime << Private << QString();
        QTest::addRow("%s: group may enter", where) << runtime << GroupMayEnter
                                                    << QStringLiteral("other users may enter it (mode 0750)");
        QTest::addRow("%s: all may enter", where) << runtime << AllMayEnter
                                                  << QStringLiteral("other users may enter it (mode 0777)");
        QTest::addRow("%s: a link to a private folder", where) << runtime << Link
                                                                << QStringLiteral("it is a link, not a folder");
        QTest::addRow("%s: a file", where) << runtime << File << QStringLiteral("it is not a folder");
        QTest::addRow("%s: another user's", where) << runtime << OtherOwner
                                                   << QStringLiteral("it belongs to user 65534");
        QTest::addRow("%s: path leaves room for every socket", where) << runtime << JustFits << QString();
        QTest::addRow("%s: path one byte too long for a socket", where)
            << runtime << OneByteTooLong << QStringLiteral("its path is too long for a local socket by 1 byte;");
        QTest::addRow("%s: path too long for a socket", where)
            << runtime << TooLong << QStringLiteral("its path is too long for a local socket by 5 bytes;");
    }
}

void TestLocalSocketPlace::folderIsTheUsersAlone()
{
    QFETCH(bool, runtime);
    QFETCH(Setup, setup);
    QFETCH(QString, reason);
    QString folder = runtime ? m_dir->filePath(QStringLiteral("run"))
                                   : m_dir->filePath(QStringLiteral("orvanta-%1").arg(::geteuid()));
    // The longest name the programs give a socket there is a channel's,
    // "<key>-<uid>"; its address holds 107 bytes.
    const QString longest = QStringLiteral("THISISMONITORSERVER-4294967295");
    const int room = int(sizeof(sockaddr_un::sun_path)) - 1;
    if (setup == JustFits || setup == OneByteTooLong || setup == TooLong) {
        // The folder's path as long as leaves just room for that name, or
        // one or five bytes longer.
        const int wanted = room - 1 - longest.size() + (setup == TooLong ? 5 : setup == OneByteTooLong ? 1 : 0);
        const QString leaf = QFileInfo(folder).fileName();
        const int padding = wanted - int(QFile::encodeName(m_dir->path()).size()) - 2 - leaf.size();
        QVERIFY(padding > 0);
        const QString parent = m_dir->filePath(QString(padding, QLatin1Char('p')));
        QVERIFY(QDir().mkpath(parent));
        folder = parent + QLatin1Char('/') + leaf;
        QCOMPARE(int(QFile::encodeName(folder).size()), wanted);
        if (!runtime)
            qputenv("TMPDIR", QFile::encodeName(parent));
    }
    if (runtime)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    const QByteArray native = QFile::encodeName(folder);
    switch (setup) {
    case Missing:
    case JustFits:
    case OneByteTooLong:
    case TooLong:
        break;
    case Private:
    case GroupMayEnter:
    case AllMayEnter:
    case OtherOwner:
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
        if (setup != Private)
            QCOMPARE(::chmod(native.constData(), setup == GroupMayEnter ? 0750 : setup == AllMayEnter ? 0777 : 0700), 0);
        if (setup == OtherOwner) {
            if (::geteuid() != 0)
                QSKIP("only root can give a folder to another user");
            QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
        }
        break;
    case Link: {
        const QByteArray target = QFile::encodeName(m_dir->filePath(QStringLiteral("elsewhere")));
        QCOMPARE(::mkdir(target.constData(), 0700), 0);
        QCOMPARE(::symlink(target.constData(), native.constData()), 0);
        break;
    }
    case File: {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    }
    const int modeBefore = modeOf(folder);

    QString error = QStringLiteral("not set");
    const QString path = LocalSocketPlace::path(QStringLiteral("kivoSver"), &error);
    if (reason.isEmpty()) {
        QCOMPARE(path, folder + QStringLiteral("/kivoSver"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(modeOf(folder), 0700);
        QVERIFY(QFileInfo(folder).isDir());
        // Every socket of the programs fits in it.
        QLocalServer channel;
        QVERIFY2(channel.listen(folder + QLatin1Char('/') + longest), qPrintable(channel.errorString()));
        return;
    }
    QVERIFY(path.isEmpty());
    // The message names the folder, why it is refused and what to do.
    QVERIFY2(error.contains(folder), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("XDG_RUNTIME_DIR")), qPrintable(error));
    // Refused, not repaired.
    QCOMPARE(modeOf(folder), modeBefore);
    // A full path is the caller's own choice.
    QCOMPARE(LocalSocketPlace::path(m_dir->filePath(QStringLiteral("s"))), m_dir->filePath(QStringLiteral("s")));
}

void TestLocalSocketPlace::singleInstanceRefusesABadFolder()
{
    const QString folder = m_dir->filePath(QStringLiteral("orvanta-%1").arg(::geteuid()));
    QCOMPARE(::mkdir(QFile::encodeName(folder).constData(), 0777), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    SingleInstance instance(QStringLiteral("KEY_REFUSED"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("folder of the local sockets .* is refused")));
    QVERIFY(!instance.tryRun());
    QVERIFY(!instance.isRunning());
    QVERIFY2(instance.errorString().contains(folder), qPrintable(instance.errorString()));
    // Neither the lock nor the channel was made, in the folder or beside it.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(folder).fileName()});
    QVERIFY(!SingleInstance::isHeld(QStringLiteral("KEY_REFUSED")));

    // Once the folder is the user's alone again, the lock and channel are
    // made in it.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    QVERIFY(instance.tryRun());
    QVERIFY(instance.errorString().isEmpty());
    const QString uid = QString::number(::getuid());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("KEY_REFUSED-") + uid, QStringLiteral("KEY_REFUSED-") + uid + QStringLiteral(".lock")}));
    struct stat channel;
    QCOMPARE(::lstat(QFile::encodeName(folder + QStringLiteral("/KEY_REFUSED-") + uid).constData(), &channel), 0);
    QVERIFY(S_ISSOCK(channel.st_mode));
}

// A test started from a temporary folder too deep for the programs' sockets
// still finds room for them: this test's own case, run from one, by this
// user and, where root can start it so, by users whose ids are longer (the
// room taken for the sockets grows with the digits of the id).
void TestLocalSocketPlace::testFromADeepTemporaryFolder_data()
{
    QTest::addColumn<QString>("user");
    QTest::newRow("this user") << QString();
    if (::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        QTest::newRow("a user with a four-digit id") << QStringLiteral("1000");
        QTest::newRow("a user with the longest id") << QStringLiteral("4294967294");
    }
}

void TestLocalSocketPlace::testFromADeepTemporaryFolder()
{
    QFETCH(QString, user);
    if (qEnvironmentVariableIsSet("ORVANTA_DEEP_TEMPORARY_FOLDER"))
        QSKIP("already run from the deep temporary folder");
    const QString deep = m_dir->filePath(QString(90, QLatin1Char('d')));
    QVERIFY(QDir().mkpath(deep));
    QProcess test;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), deep);
    env.insert(QStringLiteral("ORVANTA_DEEP_TEMPORARY_FOLDER"), QStringLiteral("1"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // As started by ctest, not by another test.
    env.remove(QStringLiteral("ORVANTA_TEST_TMPDIR_CHECKED"));
    test.setProcessEnvironment(env);
    test.setProcessChannelMode(QProcess::ForwardedChannels);
    const QStringList only{QStringLiteral("singleInstanceRefusesABadFolder")};
    if (user.isEmpty()) {
        test.start(QCoreApplication::applicationFilePath(), only);
    } else {
        // The other user passes into the deep folder as into /tmp.
        for (QString folder = deep; folder != QDir::tempPath() && folder.size() > 1;
             folder = QFileInfo(folder).path())
            QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ExeOther));
        QProcess probe;
        probe.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid"), user, QStringLiteral("--regid"), user,
                                                QStringLiteral("--clear-groups"), QStringLiteral("test"),
                                                QStringLiteral("-x"), QCoreApplication::applicationFilePath()});
        QVERIFY(probe.waitForFinished(10000));
        if (probe.exitCode() != 0)
            QSKIP("this test program is not open to other users");
        test.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid"), user, QStringLiteral("--regid"),
                                                          user, QStringLiteral("--clear-groups"),
                                                          QCoreApplication::applicationFilePath()}
                                                  + only);
    }
    QVERIFY(test.waitForFinished(30000));
    QCOMPARE(test.exitStatus(), QProcess::NormalExit);
    QCOMPARE(test.exitCode(), 0);
    // It made nothing in the deep folder, and took its short one along.
    QCOMPARE(QDir(deep).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestLocalSocketPlace::peerOfAnOwnSocketIsThisUser()
{
    int pair[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    QString error = QStringLiteral("not set");
    QVERIFY(LocalSocketPlace::peerIsThisUser(pair[0], &error));
    QVERIFY(error.isEmpty());
    ::close(pair[0]);
    ::close(pair[1]);
    // Not a socket: the user cannot be told, so it is not this user.
    QVERIFY(!LocalSocketPlace::peerIsThisUser(-1, &error));
    QVERIFY2(error.contains(QLatin1String("unknown")), qPrintable(error));
}

void TestLocalSocketPlace::signalQuitsTheEventLoop_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestLocalSocketPlace::signalQuitsTheEventLoop()
{
    QFETCH(int, signal);
    // However the tests were started: an ignored signal stays ignored.
    QuitSignalDefaults defaults;
    QVERIFY(defaults.isSet());
    QuitSignals quit;
    QVERIFY(quit.isActive());
    QSignalSpy received(&quit, &QuitSignals::received);
    // The process lives on; the signal arrives through the event loop.
    QCOMPARE(::raise(signal), 0);
    QCOMPARE(received.size(), 0);
    QVERIFY(received.wait(5000));
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toInt(), signal);
    // A second one, before the first is taken up, is the same quit: the
    // process still lives and the loop hears of it.
    received.clear();
    QCOMPARE(::raise(signal), 0);
    QCOMPARE(::raise(signal), 0);
    QVERIFY(received.wait(5000));
    QTRY_COMPARE(received.size(), 2);
    struct sigaction now{};
    QCOMPARE(::sigaction(signal, nullptr, &now), 0);
    QVERIFY(now.sa_handler != SIG_DFL && now.sa_handler != SIG_IGN);
}

void TestLocalSocketPlace::ignoredSignalStaysIgnored()
{
    // As nohup starts a program.
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before{};
    QCOMPARE(::sigaction(SIGHUP, &ignore, &before), 0);
    {
        QuitSignals quit;
        QSignalSpy received(&quit, &QuitSignals::received);
        QCOMPARE(::raise(SIGHUP), 0);
        QCOMPARE(::raise(SIGTERM), 0);
        QVERIFY(received.wait(5000));
        // Only the one not ignored came through.
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toInt(), int(SIGTERM));
    }
    struct sigaction now{};
    QCOMPARE(::sigaction(SIGHUP, nullptr, &now), 0);
    QVERIFY(now.sa_handler == SIG_IGN);
    QCOMPARE(::sigaction(SIGHUP, &before, nullptr), 0);
}

QTEST_GUILESS_MAIN(TestLocalSocketPlace)
#include "tst_localsocketplace.moc"
