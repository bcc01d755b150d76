// The Orvanta program itself: language mode and the second start.
#include "orvantatestpaths.h"
#include "orvantadefines.h"
#include "orvantaversion.h"
#include "singleinstance.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "threadsatexit.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

class tst_OrvantaEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void languageMode_data();
    void languageMode();
    void secondStartRaisesTheFirst();
    void crashReportNamesTheVersion();
    void folderOfOtherUsersIsRefused();
    void quitSignalsEndItCleanly_data();
    void quitSignalsEndItCleanly();

private:
    QProcessEnvironment environment() const;
    QString storedLanguage() const;
    // The program started as a user starts it, up to the debug line of its
    // shown start page; what it wrote so far in `log`. With `threadsReport`,
    // the threads it leaves running at its end are written there.
    bool startToItsPage(QProcess *orvanta, QByteArray *log, const QString &threadsReport = QString()) const;

    QTemporaryDir m_home;
    // The test's own short temporary folder, before the home's took its place.
    QString m_shortTemp;
    const QString m_program = QString(ORVANTA_BIN_DIR + QStringLiteral("/Orvanta"));
};

void tst_OrvantaEntry::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_shortTemp = QDir::tempPath();
    // The single-instance lock lives in the temporary folder: shared with
    // the programs started here.
    qputenv("TMPDIR", QFile::encodeName(m_home.filePath(QStringLiteral("tmp"))));
    QDir(m_home.path()).mkpath(QStringLiteral("tmp"));
}

void tst_OrvantaEntry::cleanupTestCase()
{
    if (qgetenv("KIVO_NETNS") == "private")
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
}

QProcessEnvironment tst_OrvantaEntry::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("TMPDIR"), m_home.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The first start is followed through its debug lines, which a program
    // writes only when they are switched on.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
    return env;
}

bool tst_OrvantaEntry::startToItsPage(QProcess *orvanta, QByteArray *log, const QString &threadsReport) const
{
    QProcessEnvironment env = environment();
    if (!threadsReport.isEmpty())
        ThreadsAtExit::watch(&env, threadsReport);
    orvanta->setProcessEnvironment(env);
    orvanta->setProcessChannelMode(QProcess::MergedChannels);
    orvanta->start(m_program, QStringList());
    if (!orvanta->waitForStarted(10000))
        return false;
    return QTest::qWaitFor([&] { return (*log += orvanta->readAll()).contains("path="); }, 60000);
}

QString tst_OrvantaEntry::storedLanguage() const
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    loader->LoadFromFile(SYS_CONFIG_FILE_NAME, m_home.filePath(QStringLiteral("config/Orvanta/Datas")));
    const QString lang = loader->getSystemConfig()->getLangType();
    SystemConfigLoader::deleteInstance();
    return lang;
}

void tst_OrvantaEntry::languageMode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::newRow("zh") << QStringList{QStringLiteral("zh")} << SYS_LANG_ZH_CN;
    QTest::newRow("Z") << QStringList{QStringLiteral("Z")} << SYS_LANG_EN;
    QTest::newRow("en") << QStringList{QStringLiteral("en")} << SYS_LANG_EN;
    QTest::newRow("zh with more") << QStringList{QStringLiteral("zh"), QStringLiteral("en")} << SYS_LANG_ZH_CN;
    QTest::newRow("fr") << QStringList{QStringLiteral("fr")} << SYS_LANG_EN;
}

void tst_OrvantaEntry::languageMode()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QProcess orvanta;
    orvanta.setProcessEnvironment(environment());
    orvanta.start(m_program, arguments);
    QVERIFY(orvanta.waitForFinished(30000));
    QCOMPARE(orvanta.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvanta.exitCode(), 0);
    QCOMPARE(storedLanguage(), language);
    // Nothing else was started: the device server belongs to the window mode.
    QVERIFY(!SingleInstance::isHeld(QStringLiteral("THISISVESSASERVER")));
}

void tst_OrvantaEntry::secondStartRaisesTheFirst()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("the first start runs the device server: needs a private network namespace");
    QProcess first;
    first.setProcessEnvironment(environment());
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(m_program, QStringList());
    QVERIFY(first.waitForStarted(10000));
    QByteArray log;
    const bool held = QTest::qWaitFor(
        [&] {
            log += first.readAll();
            return SingleInstance::isHeld(QStringLiteral("THISISORVANTA"));
        },
        60000);
    QVERIFY2(held, log.constData());
    // The first start shows its page once the server start is over.
    const bool shown = QTest::qWaitFor([&] { return (log += first.readAll()).contains("path="); }, 60000);
    QVERIFY2(shown, log.constData());

    QProcess second;
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("ORVANTA_TEST_CLOSE_MODAL_MS"), QStringLiteral("300"));
    second.setProcessEnvironment(env);
    second.start(m_program, QStringList());
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QTRY_VERIFY_WITH_TIMEOUT((log += first.readAll()).contains("raise_window_noop"), 60000);
    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
}

// A crash of the running program leaves a report in the user's data folder
// that names the build, and starts no program of the shared program folder.
void tst_OrvantaEntry::crashReportNamesTheVersion()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("the start runs the device server: needs a private network namespace");
    QProcess orvanta;
    QByteArray log;
    QVERIFY2(startToItsPage(&orvanta, &log), log.constData());
    // Our own child, by its id.
    QCOMPARE(::kill(pid_t(orvanta.processId()), SIGABRT), 0);
    QVERIFY(orvanta.waitForFinished(30000));
    QCOMPARE(orvanta.exitStatus(), QProcess::CrashExit);

    QStringList reports;
    QDirIterator it(m_home.filePath(QStringLiteral("data")), {QStringLiteral("*.dmp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        reports.append(it.next());
    QCOMPARE(reports.size(), 1);
    QFile report(reports.first());
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray text = report.readAll();
    QVERIFY2(text.startsWith("signal 6\n"), text.constData());
    QVERIFY2(text.contains("\nversion " ORVANTA_VERSION_TEXT "\n"), text.constData());
    QVERIFY(QByteArray(ORVANTA_VERSION_TEXT).size() > 0);
}

// A folder of the local sockets and locks that others may enter is refused:
// the program says so and why, takes no lock and starts nothing.
void tst_OrvantaEntry::folderOfOtherUsersIsRefused()
{
    // Beside the home rather than below it, so that the folder's path leaves
    // room for the sockets and the refusal is for the folder's mode.
    QTemporaryDir tmp(m_shortTemp + QStringLiteral("/other-XXXXXX"));
    QVERIFY(tmp.isValid());
    const QString folder = tmp.filePath(QStringLiteral("orvanta-%1").arg(::geteuid()));
    QCOMPARE(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    QProcess orvanta;
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // The box that tells it is closed as a user would.
    env.insert(QStringLiteral("ORVANTA_TEST_CLOSE_MODAL_MS"), QStringLiteral("300"));
    orvanta.setProcessEnvironment(env);
    orvanta.start(m_program, QStringList());
    QVERIFY(orvanta.waitForFinished(60000));
    QCOMPARE(orvanta.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvanta.exitCode(), 2);
    const QString errors = QString::fromLocal8Bit(orvanta.readAllStandardError());
    QVERIFY2(errors.contains(folder + QStringLiteral(" is refused: other users may enter it (mode 0777)")),
             qPrintable(errors));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void tst_OrvantaEntry::quitSignalsEndItCleanly_data()
{
    QTest::addColumn<QList<int>>("sent");
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM};
    QTest::newRow("SIGTERM and SIGINT together") << QList<int>{SIGTERM, SIGINT};
    QTest::newRow("SIGTERM twice") << QList<int>{SIGTERM, SIGTERM};
}

// Ended by quit signals on its start page (as a logout or `timeout` ends
// it), the program ends normally and takes its channel and lock along.
void tst_OrvantaEntry::quitSignalsEndItCleanly()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("the start runs the device server: needs a private network namespace");
    QFETCH(QList<int>, sent);
    QProcess orvanta;
    QByteArray log;
    const QString threads = m_home.filePath(QStringLiteral("threads-at-exit"));
    QVERIFY2(startToItsPage(&orvanta, &log, threads), log.constData());
    // Our own child, by its id.
    for (int signal : qAsConst(sent))
        QCOMPARE(::kill(pid_t(orvanta.processId()), signal), 0);
    QVERIFY(orvanta.waitForFinished(30000));
    log += orvanta.readAll();
    QVERIFY2(orvanta.exitStatus() == QProcess::NormalExit, log.right(2000).constData());
    QCOMPARE(orvanta.exitCode(), 0);
    const QString key = QStringLiteral("THISISORVANTA");
    QVERIFY(!SingleInstance::isHeld(key));
    QVERIFY(!QFileInfo::exists(SingleInstance::channelPath(key)));
    QVERIFY(!QFileInfo::exists(SingleInstance::lockFilePath(key)));
    // The link to the device server and its threads ended before the statics.
    const QStringList left = ThreadsAtExit::left(threads);
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("still running: ") + left.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(tst_OrvantaEntry)
#include "tst_orvantaentry.moc"
