#include "orvantatestpaths.h"
#include "quitsignaldefaults.h"
#include "savefault.h"
#include "singleinstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void secondInstanceRaisesFirst();
    void quitRequestReleasesLock();
    void staleChannelIsReplaced();
    void silentChannelConnectionsPastTheBound_data();
    void silentChannelConnectionsPastTheBound();
    void lockOfAnEndedProcessIsNotHeld();
    void lockLeftByACrash_data();
    void lockLeftByACrash();
    void lockThatCannotBeMadeIsNoRunningCopy();
    void twoQuitSignalsAreOneQuit_data();
    void twoQuitSignalsAreOneQuit();

private:
    QTemporaryDir m_dir;
};

void TestSingleInstance::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
}

void TestSingleInstance::secondInstanceRaisesFirst()
{
    SingleInstance first(QStringLiteral("KEY_RAISE"));
    QVERIFY(first.tryRun());
    QSignalSpy messages(&first, &SingleInstance::messageReceived);
    // The second start runs on another thread: sending blocks until answered.
    bool secondRuns = true;
    QThread *thread = QThread::create([&] {
        SingleInstance second(QStringLiteral("KEY_RAISE"));
        secondRuns = second.tryRun();
    });
    thread->start();
    QTRY_COMPARE(messages.size(), 1);
    QVERIFY(thread->wait(5000));
    delete thread;
    QVERIFY(!secondRuns);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("raise_window_noop"));
    QVERIFY(SingleInstance::isHeld(QStringLiteral("KEY_RAISE")));
}

void TestSingleInstance::quitRequestReleasesLock()
{
    auto *running = new SingleInstance(QStringLiteral("KEY_QUIT"));
    QVERIFY(running->tryRun());
    connect(running, &SingleInstance::quitRequested, running, &QObject::deleteLater);
    QPointer<SingleInstance> guard(running);
    bool stopped = false;
    QThread *thread = QThread::create([&] { stopped = SingleInstance::requestQuit(QStringLiteral("KEY_QUIT"), 5000); });
    thread->start();
    QTRY_VERIFY(guard.isNull());
    QVERIFY(thread->wait(6000));
    delete thread;
    QVERIFY(stopped);
    QVERIFY(!SingleInstance::isHeld(QStringLiteral("KEY_QUIT")));
    // Nothing runs: a quit request has nothing to do.
    QVERIFY(SingleInstance::requestQuit(QStringLiteral("KEY_QUIT"), 100));
}

void TestSingleInstance::staleChannelIsReplaced()
{
    // A channel name left behind by an instance that was killed.
    QLocalServer stale;
    QVERIFY(stale.listen(SingleInstance::channelPath(QStringLiteral("KEY_STALE"))));
    stale.close();
    SingleInstance instance(QStringLiteral("KEY_STALE"));
    QVERIFY(instance.tryRun());
    QSignalSpy messages(&instance, &SingleInstance::messageReceived);
    QThread *thread = QThread::create(
        [] { SingleInstance::sendMessage(QStringLiteral("KEY_STALE"), QStringLiteral("raise_window_noop")); });
    thread->start();
    QTRY_COMPARE(messages.size(), 1);
    QVERIFY(thread->wait(5000));
    delete thread;
}

void TestSingleInstance::lockOfAnEndedProcessIsNotHeld()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForStarted(10000));
    const qint64 pid = ended.processId();
    QVERIFY(ended.waitForFinished(10000));
    QFile lock(SingleInstance::lockFilePath(QStringLiteral("KEY_ENDED")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The lock file's own form: process id, application name, host name.
    lock.write(QByteArray::number(pid) + "\nOrvanta\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();
    QVERIFY(!SingleInstance::isHeld(QStringLiteral("KEY_ENDED")));
    SingleInstance instance(QStringLiteral("KEY_ENDED"));
    QVERIFY(instance.tryRun());
    QVERIFY(SingleInstance::isHeld(QStringLiteral("KEY_ENDED")));
}

void TestSingleInstance::lockLeftByACrash_data()
{
    const QByteArray self = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("boot");
    QTest::addColumn<bool>("held");
    // The process id is this test's own: a live process.
    QTest::newRow("the id now runs another program")
        << QStringLiteral("KEY_REUSED") << QByteArray("Orvanta") << QSysInfo::bootUniqueId() << false;
    QTest::newRow("written before the machine restarted")
        << QStringLiteral("KEY_REBOOTED") << self << QByteArray("00000000-0000-0000-0000-000000000000") << false;
    QTest::newRow("the running program itself")
        << QStringLiteral("KEY_LIVE") << self << QSysInfo::bootUniqueId() << true;
}

// A lock file left by a program that crashed or lost power: process id,
// program name, host name, machine id and boot id, as the lock writes them.
void TestSingleInstance::lockLeftByACrash()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, boot);
    QFETCH(bool, held);
    QFile lock(SingleInstance::lockFilePath(key));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program + '\n'
               + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + boot + '\n');
    lock.close();
    QCOMPARE(SingleInstance::isHeld(key), held);
    // The start agrees: a lock that is not held is taken over.
    SingleInstance instance(key);
    QCOMPARE(instance.tryRun(), !held);
    QVERIFY(SingleInstance::isHeld(key));
}

// A disk that refuses the lock file's bytes (as a full one does): the start
// fails with the reason, and no copy is taken to be running.
void TestSingleInstance::lockThatCannotBeMadeIsNoRunningCopy()
{
    const QString key = QStringLiteral("KEY_NO_ROOM");
    SingleInstance instance(key);
    bool runs = true;
    {
        SaveFault::FileSizeLimit limit(4);
        QVERIFY(limit.isActive());
        runs = instance.tryRun();
    }
    QVERIFY(!runs);
    QVERIFY(instance.errorString().contains(SingleInstance::lockFilePath(key)));
    QVERIFY(!SingleInstance::isHeld(key));
    // With room again the same start runs.
    QVERIFY(instance.tryRun());
    QVERIFY(instance.isRunning());
    QVERIFY(instance.errorString().isEmpty());
}

void TestSingleInstance::twoQuitSignalsAreOneQuit_data()
{
    QTest::addColumn<QList<int>>("sent");
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM};
    QTest::newRow("SIGTERM twice") << QList<int>{SIGTERM, SIGTERM};
    QTest::newRow("SIGTERM, then SIGINT") << QList<int>{SIGTERM, SIGINT};
    QTest::newRow("SIGINT, then SIGHUP") << QList<int>{SIGINT, SIGHUP};
}

// Two quit signals right after each other, as `timeout` sends one to the
// program and one to its group: the program ends as after one, and its
// channel and lock go with it.
void TestSingleInstance::twoQuitSignalsAreOneQuit()
{
    QFETCH(QList<int>, sent);
    const QString key = QStringLiteral("KEY_TWO_SIGNALS");
    QStringList arguments{key};
    for (int signal : qAsConst(sent))
        arguments << QString::number(signal);
    // The probe starts as from a terminal, however the tests were started:
    // a signal ignored at its start stays ignored.
    QuitSignalDefaults defaults;
    QVERIFY(defaults.isSet());
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(QString(ORVANTA_TEST_BIN_DIR + QStringLiteral("/quitprobe")), arguments);
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(SingleInstance::channelPath(key)));
    QVERIFY(!QFileInfo::exists(SingleInstance::lockFilePath(key)));
    QVERIFY(!SingleInstance::isHeld(key));
}

// Connections to the channel that never say anything hold a descriptor of
// the running program each: past the bound a new one closes the oldest, and
// a start's message reaches the program even while they stay.
void TestSingleInstance::silentChannelConnectionsPastTheBound_data()
{
    QTest::addColumn<int>("silent");
    QTest::newRow("one below the bound") << SingleInstance::MaxChannelClients - 1;
    QTest::newRow("at the bound") << SingleInstance::MaxChannelClients;
    QTest::newRow("far past the bound") << 10 * SingleInstance::MaxChannelClients;
}

void TestSingleInstance::silentChannelConnectionsPastTheBound()
{
    QFETCH(int, silent);
    const QString key = QStringLiteral("KEY_SILENT");
    SingleInstance first(key);
    QVERIFY(first.tryRun());
    QSignalSpy messages(&first, &SingleInstance::messageReceived);
    std::vector<std::unique_ptr<QLocalSocket>> sockets;
    for (int i = 0; i < silent; ++i) {
        QCoreApplication::processEvents();
        sockets.emplace_back(new QLocalSocket);
        sockets.back()->connectToServer(SingleInstance::channelPath(key));
        QVERIFY(sockets.back()->waitForConnected(2000));
    }
    // The oldest past the bound see their connection end.
    const int closed = qMax(0, silent - SingleInstance::MaxChannelClients);
    for (int i = 0; i < closed; ++i)
        QTRY_COMPARE(sockets.at(size_t(i))->state(), QLocalSocket::UnconnectedState);
    for (int i = closed; i < silent; ++i)
        QCOMPARE(sockets.at(size_t(i))->state(), QLocalSocket::ConnectedState);
    // A start's message gets through while the last of them stay.
    bool sent = false;
    QThread *thread = QThread::create([&] { sent = SingleInstance::sendMessage(key, QStringLiteral("hello")); });
    thread->start();
    QTRY_COMPARE(messages.size(), 1);
    QVERIFY(thread->wait(5000));
    delete thread;
    QVERIFY(sent);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
