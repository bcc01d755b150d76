#include "orvantatestpaths.h"
#include "linkcodec.h"
#include "localsocketplace.h"
#include "orvservermessageproxy.h"
#include "quitsignaldefaults.h"
#include "singleinstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

// The servers' local sockets as the users of one machine meet them: each in
// a folder of its user's own, gone with every end a server can catch, and a
// client that talks only to a server of its own user.
class TestServerSockets : public QObject
{
    Q_OBJECT
public:
    enum End { QuitMessage, Terminate, Interrupt, HangUp };
    Q_ENUM(End)
    enum Folder { OpenToAll, Link, OtherOwner, TooLong };
    Q_ENUM(Folder)

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void endsLeaveNoSocket_data();
    void endsLeaveNoSocket();
    void socketOfAKilledServerIsReplaced_data();
    void socketOfAKilledServerIsReplaced();
    void badFolderIsRefused_data();
    void badFolderIsRefused();
    void clientRefusesAnotherUsersServer_data();
    void clientRefusesAnotherUsersServer();
    void twoUsersSideBySide();

private:
    // The programs for other users, copied where they may read them; empty,
    // with the reason in `why`, when they cannot be.
    QString programsForOthers(QString *why);

    // The servers start with their quit signals caught, however the tests
    // were started: a signal ignored at a start stays ignored.
    QuitSignalDefaults m_signalDefaults;
    // Each case's own folder, below one made before the temporary folder
    // moves into it.
    QTemporaryDir m_base;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_open;
};

namespace {

constexpr uint UserA = 61001;
constexpr uint UserB = 61002;

struct Program
{
    QString file;
    QString socket;
    QString key;
};

Program program(const QString &name)
{
    if (name == QLatin1String("WatchServer"))
        return {QString(ORVANTA_BIN_DIR + QStringLiteral("/WatchServer")), QStringLiteral("kivoVigilSver2.0"),
                QStringLiteral("THISISMONITORSERVER")};
    return {QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer")), QStringLiteral("kivoSver"),
            QStringLiteral("THISISVESSASERVER")};
}

// The folder of `uid`'s sockets below the temporary folder `tmp`, as the
// programs name it.
QString folderOf(const QString &tmp, uint uid)
{
    return tmp + QStringLiteral("/orvanta-%1").arg(uid);
}

bool isSocket(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

bool exists(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool answers(const QString &path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    return probe.waitForConnected(200);
}

// The environment of a program run as `uid` (0: as this test) with `tmp` as
// its temporary folder and a home of its own below it.
QProcessEnvironment environment(const QString &tmp, uint uid, const QString &homeIn = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString home = (homeIn.isEmpty() ? tmp : homeIn) + QStringLiteral("/home-%1").arg(uid);
    QDir().mkpath(home);
    if (uid != 0 && ::chown(QFile::encodeName(home).constData(), uid, uid) != 0)
        qWarning("home %s not given to user %u", qPrintable(home), uid);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Starts `file` with `arguments` as `uid` (through setpriv; 0: as this test)
// in the group `gid` (-1: the user's own of the same number), its home in
// `homeIn` (empty: in `tmp`).
void startAs(QProcess *process, uint uid, const QString &tmp, const QString &file,
             const QStringList &arguments = {}, int gid = -1, const QString &homeIn = QString())
{
    process->setProcessEnvironment(environment(tmp, uid, homeIn));
    if (uid == 0) {
        process->start(file, arguments);
        return;
    }
    const QString id = QString::number(uid);
    const QString group = gid < 0 ? id : QString::number(gid);
    process->start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=") + id,
                                                          QStringLiteral("--regid=") + group,
                                                          QStringLiteral("--clear-groups"), QStringLiteral("--"), file}
                                                  + arguments);
}

// Copies the folder `from` into `to` with what it holds, modes kept.
bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// Registers with the device server of this user as a program's link proxy
// does; the exit code tells whether it was taken.
int registerAsClient(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto *proxy = new OrvServerMessageProxy;
    QThread thread;
    proxy->moveToThread(&thread);
    thread.start();
    proxy->Initalize();
    QString version;
    const bool registered = proxy->Register(QString(), &version);
    proxy->Terminate();
    thread.quit();
    thread.wait();
    delete proxy;
    return registered ? 0 : 1;
}

} // namespace

void TestServerSockets::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_signalDefaults.isSet());
}

// The build may lie where no other user may enter (a clone in root's home, a
// private workspace): the programs another user runs, their libraries and
// data files, and this test for its client, are copied once into a folder
// below the temporary one, open to all to read.
QString TestServerSockets::programsForOthers(QString *why)
{
    if (!m_open.isEmpty())
        return m_open;
    const QString open = m_base.filePath(QStringLiteral("programs"));
    const QString bin = QString(ORVANTA_BIN_DIR);
    const QString lib = QDir::cleanPath(bin + QStringLiteral("/../lib"));
    bool copied = QDir().mkpath(open + QStringLiteral("/bin")) && QDir().mkpath(open + QStringLiteral("/lib"))
                  && QDir().mkpath(open + QStringLiteral("/tests"));
    for (const QFileInfo &entry : QDir(bin).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        copied = copied && copyFolder(entry.filePath(), open + QStringLiteral("/bin/") + entry.fileName());
    for (const QString &name : {QStringLiteral("DeviceServer"), QStringLiteral("WatchServer")})
        copied = copied && QFile::copy(bin + QLatin1Char('/') + name, open + QStringLiteral("/bin/") + name);
    for (const QFileInfo &entry : QDir(lib).entryInfoList({QStringLiteral("*.so*")}, QDir::Files))
        copied = copied && QFile::copy(entry.filePath(), open + QStringLiteral("/lib/") + entry.fileName());
    const QString self = QCoreApplication::applicationFilePath();
    copied = copied && QFile::copy(self, open + QStringLiteral("/tests/") + QFileInfo(self).fileName());
    if (!copied) {
        *why = QStringLiteral("the programs cannot be copied for other users into ") + open;
        return QString();
    }
    // The copies keep the modes the build gave them; the folder above them
    // lets others pass.
    if (::chmod(QFile::encodeName(m_base.path()).constData(), 0711) != 0) {
        *why = QStringLiteral("the folder of the copies for other users cannot be opened to them");
        return QString();
    }
    QProcess probe;
    startAs(&probe, UserB, m_base.path(), QStringLiteral("test"), {QStringLiteral("-x"), open + QStringLiteral("/bin/DeviceServer")});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0) {
        *why = QStringLiteral("the temporary folder %1 is not open to other users").arg(QDir::tempPath());
        return QString();
    }
    m_open = open;
    return m_open;
}

void TestServerSockets::init()
{
    m_dir.reset();
    // Short names: another user's folder below a case's must leave room for
    // "orvanta-<uid>" of that user and the sockets' names.
    m_dir.reset(new QTemporaryDir(m_base.filePath(QStringLiteral("c-XXXXXX"))));
    QVERIFY(m_dir->isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir->path()));
    qunsetenv("XDG_RUNTIME_DIR");
}

void TestServerSockets::cleanup()
{
    // A monitoring server starts a device server of its own user.
    SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    m_dir.reset();
}

void TestServerSockets::endsLeaveNoSocket_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<End>("end");
    for (const char *name : {"DeviceServer", "WatchServer"}) {
        QTest::addRow("%s, quit message", name) << QString::fromLatin1(name) << QuitMessage;
        QTest::addRow("%s, SIGTERM", name) << QString::fromLatin1(name) << Terminate;
        QTest::addRow("%s, SIGINT", name) << QString::fromLatin1(name) << Interrupt;
        QTest::addRow("%s, SIGHUP", name) << QString::fromLatin1(name) << HangUp;
    }
}

void TestServerSockets::endsLeaveNoSocket()
{
    QFETCH(QString, name);
    QFETCH(End, end);
    const Program p = program(name);
    const QString folder = folderOf(m_dir->path(), ::geteuid());
    const QString socket = folder + QLatin1Char('/') + p.socket;
    const QString channel = folder + QLatin1Char('/') + p.key + QLatin1Char('-') + QString::number(::getuid());
    const QString lock = channel + QStringLiteral(".lock");

    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedChannels);
    startAs(&server, 0, m_dir->path(), p.file);
    QVERIFY(server.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(answers(socket), 15000);
    QVERIFY(isSocket(channel));
    QVERIFY(exists(lock));
    // Nothing of it in the shared temporary folder itself.
    QVERIFY(!exists(m_dir->filePath(p.socket)));

    switch (end) {
    case QuitMessage:
        QVERIFY(SingleInstance::requestQuit(p.key, 15000));
        break;
    case Terminate:
        QCOMPARE(::kill(pid_t(server.processId()), SIGTERM), 0);
        break;
    case Interrupt:
        QCOMPARE(::kill(pid_t(server.processId()), SIGINT), 0);
        break;
    case HangUp:
        QCOMPARE(::kill(pid_t(server.processId()), SIGHUP), 0);
        break;
    }
    QVERIFY(server.waitForFinished(15000));
    QCOMPARE(server.exitStatus(), QProcess::NormalExit);
    QCOMPARE(server.exitCode(), 0);
    QVERIFY(!exists(socket));
    QVERIFY(!exists(channel));
    QVERIFY(!exists(lock));
}

void TestServerSockets::socketOfAKilledServerIsReplaced_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("DeviceServer") << QStringLiteral("DeviceServer");
    QTest::newRow("WatchServer") << QStringLiteral("WatchServer");
}

void TestServerSockets::socketOfAKilledServerIsReplaced()
{
    QFETCH(QString, name);
    const Program p = program(name);
    const QString socket = folderOf(m_dir->path(), ::geteuid()) + QLatin1Char('/') + p.socket;
    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    startAs(&first, 0, m_dir->path(), p.file);
    QVERIFY(first.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(answers(socket), 15000);
    // A monitoring server starts its device server: killed once it has, not
    // while a child of its start still holds its descriptors.
    const QString deviceSocket = folderOf(m_dir->path(), ::geteuid()) + QStringLiteral("/kivoSver");
    if (p.socket != QLatin1String("kivoSver"))
        QTRY_VERIFY_WITH_TIMEOUT(answers(deviceSocket), 15000);
    // SIGKILL cannot be caught: the socket file stays, with nobody behind it.
    first.kill();
    QVERIFY(first.waitForFinished(5000));
    QVERIFY(isSocket(socket));
    QTRY_VERIFY_WITH_TIMEOUT(!answers(socket), 5000);

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    startAs(&second, 0, m_dir->path(), p.file);
    QVERIFY(second.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(answers(socket), 15000);
    QCOMPARE(second.state(), QProcess::Running);
    QVERIFY(SingleInstance::requestQuit(p.key, 15000));
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitCode(), 0);
}

void TestServerSockets::badFolderIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Folder>("setup");
    QTest::addColumn<QString>("reason");
    for (const char *name : {"DeviceServer", "WatchServer"}) {
        QTest::addRow("%s, open to all", name) << QString::fromLatin1(name) << OpenToAll
                                               << QStringLiteral("other users may enter it (mode 0777)");
        QTest::addRow("%s, a link", name) << QString::fromLatin1(name) << Link
                                          << QStringLiteral("it is a link, not a folder");
        QTest::addRow("%s, another user's", name) << QString::fromLatin1(name) << OtherOwner
                                                  << QStringLiteral("it belongs to user %1").arg(UserB);
        // 120 bytes of the folder's path, a slash and the longest socket
        // name (30) in an address of 107.
        QTest::addRow("%s, path too long", name) << QString::fromLatin1(name) << TooLong
                                                 << QStringLiteral("its path is too long for a local socket by 44 bytes");
    }
}

void TestServerSockets::badFolderIsRefused()
{
    QFETCH(QString, name);
    QFETCH(Folder, setup);
    QFETCH(QString, reason);
    const Program p = program(name);
    QString tmp = m_dir->path();
    if (setup == TooLong) {
        // A temporary folder whose "orvanta-<uid>" has a path of 120 bytes.
        const QString leaf = QFileInfo(folderOf(tmp, ::geteuid())).fileName();
        tmp = m_dir->filePath(QString(120 - int(QFile::encodeName(m_dir->path()).size()) - 2 - leaf.size(),
                                      QLatin1Char('t')));
        QVERIFY(QDir().mkpath(tmp));
    }
    const QString folder = folderOf(tmp, ::geteuid());
    if (setup == TooLong)
        QCOMPARE(int(QFile::encodeName(folder).size()), 120);
    const QByteArray native = QFile::encodeName(folder);
    // Made first, as another user of a shared temporary folder could.
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    QCOMPARE(::mkdir(QFile::encodeName(elsewhere).constData(), 0700), 0);
    switch (setup) {
    case OpenToAll:
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
        QCOMPARE(::chmod(native.constData(), 0777), 0);
        break;
    case Link:
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), native.constData()), 0);
        break;
    case OtherOwner:
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
        QCOMPARE(::chown(native.constData(), UserB, UserB), 0);
        break;
    case TooLong:
        break;
    }

    QProcess server;
    // Only the sockets' folder is too long: a home that deep makes the font
    // configuration, first read at the program's end, lose a few bytes of
    // its own.
    startAs(&server, 0, tmp, p.file, {}, -1, setup == TooLong ? m_dir->path() : QString());
    QVERIFY(server.waitForStarted(5000));
    QVERIFY(server.waitForFinished(15000));
    QCOMPARE(server.exitStatus(), QProcess::NormalExit);
    QCOMPARE(server.exitCode(), 2);
    const QString errors = QString::fromLocal8Bit(server.readAllStandardError());
    QVERIFY2(errors.contains(folder + QStringLiteral(" is refused")), qPrintable(errors));
    QVERIFY2(errors.contains(reason), qPrintable(errors));
    // Nothing was made in it, behind the link or in the temporary folder.
    const QDir::Filters all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(elsewhere).entryList(all), QStringList());
    if (setup != Link)
        QCOMPARE(QDir(folder).entryList(all), QStringList());
    QVERIFY(!exists(m_dir->filePath(p.socket)));
}

void TestServerSockets::clientRefusesAnotherUsersServer_data()
{
    QTest::addColumn<bool>("sameGroup");
    // In this test's own group too: the user is checked, not the group.
    QTest::newRow("in the other user's group") << false;
    QTest::newRow("in this test's group") << true;
}

void TestServerSockets::clientRefusesAnotherUsersServer()
{
    QFETCH(bool, sameGroup);
    if (::geteuid() != 0)
        QSKIP("needs root to run a server as another user and put its socket in this user's place");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("needs setpriv (util-linux) to run a server as another user");
    QString why;
    const QString programs = programsForOthers(&why);
    if (programs.isEmpty())
        QSKIP(qPrintable(why));
    // Another user's server...
    const QString other = m_dir->filePath(QStringLiteral("o"));
    QVERIFY(QDir().mkpath(other));
    for (const QString &above : {m_base.path(), m_dir->path()})
        QCOMPARE(::chmod(QFile::encodeName(above).constData(), 0711), 0);
    QCOMPARE(::chown(QFile::encodeName(other).constData(), UserB, UserB), 0);
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedChannels);
    startAs(&server, UserB, other, programs + QStringLiteral("/bin/DeviceServer"), {},
            sameGroup ? int(::getegid()) : -1);
    QVERIFY(server.waitForStarted(5000));
    const QString otherSocket = folderOf(other, UserB) + QStringLiteral("/kivoSver");
    QTRY_VERIFY_WITH_TIMEOUT(answers(otherSocket), 15000);
    // ...whose socket stands where this user's client looks.
    QString error;
    const QString own = LinkCodec::serverPath(&error);
    QVERIFY2(!own.isEmpty(), qPrintable(error));
    QCOMPARE(::link(QFile::encodeName(otherSocket).constData(), QFile::encodeName(own).constData()), 0);
    QVERIFY(answers(own));

    auto *proxy = new OrvServerMessageProxy;
    QThread thread;
    proxy->moveToThread(&thread);
    thread.start();
    proxy->Initalize();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("server runs as user %1, not as this user").arg(UserB)));
    QString version;
    QVERIFY(!proxy->Register(QString(), &version));
    proxy->Terminate();
    thread.quit();
    thread.wait();
    delete proxy;

    server.terminate();
    QVERIFY(server.waitForFinished(15000));
    QCOMPARE(server.exitCode(), 0);
}

void TestServerSockets::twoUsersSideBySide()
{
    if (::geteuid() != 0)
        QSKIP("needs root to run the programs as two other users (setpriv)");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("needs setpriv (util-linux) to run the programs as two other users");
    // One temporary folder for both, sticky and open to all, as /tmp.
    const QString shared = m_dir->filePath(QStringLiteral("s"));
    QVERIFY(QDir().mkpath(shared));
    for (const QString &above : {m_base.path(), m_dir->path()})
        QCOMPARE(::chmod(QFile::encodeName(above).constData(), 0711), 0);
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    QString why;
    const QString programs = programsForOthers(&why);
    if (programs.isEmpty())
        QSKIP(qPrintable(why));

    // User B took the shared name of old first, open to everyone.
    QLocalServer planted;
    planted.setSocketOptions(QLocalServer::WorldAccessOption);
    QVERIFY(planted.listen(shared + QStringLiteral("/kivoSver")));
    QCOMPARE(::lchown(QFile::encodeName(planted.fullServerName()).constData(), UserB, UserB), 0);
    int plantedConnections = 0;
    connect(&planted, &QLocalServer::newConnection, this, [&] {
        while (QLocalSocket *socket = planted.nextPendingConnection()) {
            ++plantedConnections;
            socket->deleteLater();
        }
    });

    Program device = program(QStringLiteral("DeviceServer"));
    Program watch = program(QStringLiteral("WatchServer"));
    device.file = programs + QStringLiteral("/bin/DeviceServer");
    watch.file = programs + QStringLiteral("/bin/WatchServer");
    QProcess serverB;
    serverB.setProcessChannelMode(QProcess::ForwardedChannels);
    startAs(&serverB, UserB, shared, device.file);
    QVERIFY(serverB.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(answers(folderOf(shared, UserB) + QStringLiteral("/kivoSver")), 15000);
    QProcess serverA;
    serverA.setProcessChannelMode(QProcess::ForwardedChannels);
    startAs(&serverA, UserA, shared, device.file);
    QVERIFY(serverA.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(answers(folderOf(shared, UserA) + QStringLiteral("/kivoSver")), 15000);
    QCOMPARE(serverB.state(), QProcess::Running);

    // Each user's client registers with its own user's server.
    const QString self = programs + QStringLiteral("/tests/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    for (const uint uid : {UserA, UserB}) {
        QProcess client;
        client.setProcessChannelMode(QProcess::ForwardedChannels);
        startAs(&client, uid, shared, self, {QStringLiteral("--register")});
        QVERIFY(client.waitForFinished(30000));
        QVERIFY2(client.exitCode() == 0, qPrintable(QStringLiteral("user %1 not registered").arg(uid)));
    }

    // A's device server ended by a signal takes its socket along; B's runs on
    // and A starts again.
    QCOMPARE(::kill(pid_t(serverA.processId()), SIGTERM), 0);
    QVERIFY(serverA.waitForFinished(15000));
    QCOMPARE(serverA.exitStatus(), QProcess::NormalExit);
    QVERIFY(!exists(folderOf(shared, UserA) + QStringLiteral("/kivoSver")));
    QCOMPARE(serverB.state(), QProcess::Running);
    QProcess againA;
    againA.setProcessChannelMode(QProcess::ForwardedChannels);
    startAs(&againA, UserA, shared, device.file);
    QVERIFY(againA.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(answers(folderOf(shared, UserA) + QStringLiteral("/kivoSver")), 15000);
    {
        QProcess client;
        client.setProcessChannelMode(QProcess::ForwardedChannels);
        startAs(&client, UserA, shared, self, {QStringLiteral("--register")});
        QVERIFY(client.waitForFinished(30000));
        QCOMPARE(client.exitCode(), 0);
    }

    // Each user's monitoring server beside the other's, on its device server.
    QProcess watchA;
    QProcess watchB;
    for (QProcess *watcher : {&watchA, &watchB}) {
        const uint uid = watcher == &watchA ? UserA : UserB;
        watcher->setProcessChannelMode(QProcess::ForwardedChannels);
        startAs(watcher, uid, shared, watch.file);
        QVERIFY(watcher->waitForStarted(5000));
    }
    QTRY_VERIFY_WITH_TIMEOUT(answers(folderOf(shared, UserA) + QStringLiteral("/kivoVigilSver2.0")), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(answers(folderOf(shared, UserB) + QStringLiteral("/kivoVigilSver2.0")), 15000);

    // Nobody connected to the name B took first.
    QCoreApplication::processEvents();
    QCOMPARE(plantedConnections, 0);
    QVERIFY(!planted.hasPendingConnections());

    // Every program of both ends by its signal and leaves nothing behind.
    for (QProcess *process : {&watchA, &watchB, &againA, &serverB}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        QCOMPARE(::kill(pid_t(process->processId()), SIGTERM), 0);
        QVERIFY(process->waitForFinished(15000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    }
    // The device servers the monitoring servers may have started themselves.
    for (const uint uid : {UserA, UserB}) {
        QFile lock(folderOf(shared, uid) + QStringLiteral("/THISISVESSASERVER-%1.lock").arg(uid));
        if (lock.open(QIODevice::ReadOnly)) {
            const qint64 pid = lock.readLine().trimmed().toLongLong();
            if (pid > 0)
                ::kill(pid_t(pid), SIGTERM);
        }
    }
    for (const uint uid : {UserA, UserB}) {
        QTRY_VERIFY_WITH_TIMEOUT(!exists(folderOf(shared, uid) + QStringLiteral("/kivoSver")), 15000);
        QVERIFY(!exists(folderOf(shared, uid) + QStringLiteral("/kivoVigilSver2.0")));
    }
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--register") == 0)
        return registerAsClient(argc, argv);
    QApplication app(argc, argv);
    TestServerSockets test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serversockets.moc"
