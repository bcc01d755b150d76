/*
 * Starts a separate crashprobe process that is made to crash, then checks from outside what the
 * crash leaves behind. Each test lays out temporary folders, plants a shell script as the
 * crash-report program where the case needs one, and calls runProbe, which takes the first line of
 * the probe's output as the report's path. The verdict comes from the exit status, the report file
 * and the files the script writes beside itself. The folder layout is the real input, as it
 * decides whether the script is expected to run.
 */
#include "orvantatestpaths.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_CrashHandler : public QObject
{
    Q_OBJECT

private slots:
    void reportAndCrashReportProgram_data();
    void reportAndCrashReportProgram();
    void withoutCrashReportProgram();
    void sharedProgramFolderIsNotSearched();
    void reportCannotBeWritten();

private:
    struct Run
    {
        // The tests expect CrashExit, meaning that a signal ended the process. A handler that
        // finished with a plain exit() would fail them.
        QProcess::ExitStatus status;
        // The path of the report, not its text.
        QString report;
        QByteArray output;
    };
    Run runProbe(const QString &programDir, const QString &dumpDir, const QString &kind);
};

namespace {

// A crash-report program that records its arguments in "args.txt" beside it.
bool writeStub(const QString &path)
{
    // QFile::open() does not create missing folders, and lib/orvanta does not exist yet when this
    // is called.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    // printf repeats its format for each argument, so the arguments "a" and "b" give the two lines
    // "a" and "b". The file goes beside the script, whatever the working directory is.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\nexit 0\n");
    script.close();
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// The sanitizers stop the probe's null write themselves, before any signal
// reaches the handler.
#ifdef ORVANTA_SANITIZED
#define SKIP_NULL_WRITE_WHEN_SANITIZED(kind)                                                                 \
    if ((kind) == QLatin1String("segv") || (kind) == QLatin1String("exit"))                                   \
        QSKIP("the sanitized build stops the null write before the signal is raised")
#else
// The macro must stand directly in a test function, because QSKIP returns from the function it is
// used in. The abort and fpe kinds still run in sanitized builds.
#define SKIP_NULL_WRITE_WHEN_SANITIZED(kind)
#endif

tst_CrashHandler::Run tst_CrashHandler::runProbe(const QString &programDir, const QString &dumpDir,
                                                 const QString &kind)
{
    QProcess probe;
    // A report written to a wrong place lands here, not in the build tree.
    QTemporaryDir workingDir;
    probe.setWorkingDirectory(workingDir.path());
    probe.start(QString(ORVANTA_TEST_BIN_DIR + QStringLiteral("/crashprobe")), {programDir, dumpDir, kind});
    // NormalExit is the failing value here: a probe that does not start, or is still running after
    // 20 seconds, is returned with it and fails the caller's CrashExit check.
    Run run{QProcess::NormalExit, QString(), QByteArray()};
    if (!probe.waitForFinished(20000))
        return run;
    run.status = probe.exitStatus();
    run.output = probe.readAllStandardOutput();
    run.report = QString::fromLocal8Bit(run.output.split('\n').value(0));
    return run;
}

void tst_CrashHandler::reportAndCrashReportProgram_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("installed");
    QTest::newRow("segv") << QStringLiteral("segv") << 11 << false;
    QTest::newRow("abort") << QStringLiteral("abort") << 6 << false;
    QTest::newRow("fpe") << QStringLiteral("fpe") << 8 << false;
    QTest::newRow("while the program ends") << QStringLiteral("exit") << 11 << false;
    QTest::newRow("installed abort") << QStringLiteral("abort") << 6 << true;
}

void tst_CrashHandler::reportAndCrashReportProgram()
{
    QFETCH(QString, kind);
    QFETCH(int, signal);
    QFETCH(bool, installed);
    SKIP_NULL_WRITE_WHEN_SANITIZED(kind);
    // A build tree's bin/ (with its device descriptions beside the
    // programs), or an installation's bin/ and lib/orvanta/.
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    // The Devices folder marks bin as a build tree, where the script is expected to be found
    // beside the probe. Without it, the script goes to lib/orvanta instead.
    if (!installed)
        QVERIFY(QDir().mkpath(bin + QStringLiteral("/Devices")));
    const QString stubFolder = installed ? prefix.filePath(QStringLiteral("lib/orvanta")) : bin;
    QVERIFY(writeStub(stubFolder + QStringLiteral("/crashhandler")));
    QTemporaryDir data;
    // Only the path is made here. The folder itself does not exist when the probe starts, so a
    // report in it shows that it was created on the way.
    const QString dumps = data.filePath(QStringLiteral("log"));

    const Run run = runProbe(bin, dumps, kind);
    QCOMPARE(run.status, QProcess::CrashExit);
    QVERIFY(!run.output.contains("after"));
    QVERIFY(run.report.startsWith(dumps + QLatin1Char('/')));

    QFile report(run.report);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray text = report.readAll();
    QVERIFY2(text.startsWith("signal " + QByteArray::number(signal) + "\ntime "), text.constData());
    QVERIFY(text.contains("\nversion "));
    QVERIFY(text.contains("backtrace:\n"));
    QVERIFY(text.contains("crashprobe"));

    QFile args(stubFolder + QStringLiteral("/args.txt"));
    QVERIFY(args.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = args.readAll().split('\n');
    // Splitting after the final newline leaves an empty last element, so seven arguments give
    // eight entries.
    QCOMPARE(lines.size(), 8); // seven arguments and the last line end
    QCOMPARE(QString::fromLocal8Bit(lines.at(0)), run.report);
    bool number = false;
    // The second argument must be a time in whole seconds since the epoch, within a minute of now.
    const qint64 started = lines.at(1).toLongLong(&number);
    QVERIFY(number);
    QVERIFY(qAbs(started - QDateTime::currentSecsSinceEpoch()) < 60);
    QCOMPARE(lines.at(2), QByteArray("crashprobe"));
    QVERIFY(lines.at(6).endsWith("/crashprobe"));
}

void tst_CrashHandler::withoutCrashReportProgram()
{
    SKIP_NULL_WRITE_WHEN_SANITIZED(QStringLiteral("segv"));
    QTemporaryDir program;
    QTemporaryDir data;
    // With no script to start, the report must still be written and the process must still end by
    // the signal.
    const Run run = runProbe(program.path(), data.path(), QStringLiteral("segv"));
    QCOMPARE(run.status, QProcess::CrashExit);
    QVERIFY(QFileInfo::exists(run.report));
}

// An installed program's folder is shared with other packages: a
// "crashhandler" there is not ours and is never run.
void tst_CrashHandler::sharedProgramFolderIsNotSearched()
{
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    QVERIFY(writeStub(bin + QStringLiteral("/crashhandler")));
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("share/orvanta"))));
    QTemporaryDir data;
    const Run run = runProbe(bin, data.path(), QStringLiteral("abort"));
    QCOMPARE(run.status, QProcess::CrashExit);
    QVERIFY(QFileInfo::exists(run.report));
    // The script creates args.txt even when called with no arguments, so a missing file means it
    // did not run.
    QVERIFY(!QFileInfo::exists(bin + QStringLiteral("/args.txt")));
}

void tst_CrashHandler::reportCannotBeWritten()
{
    SKIP_NULL_WRITE_WHEN_SANITIZED(QStringLiteral("segv"));
    QTemporaryDir program;
    // Makes this a folder where the script would be found, so that its not running can be put down
    // to the missing report.
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("Devices")));
    QTemporaryDir data;
    QFile blocker(data.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString stub = program.filePath(QStringLiteral("crashhandler"));
    {
        // The inner scope closes the script before the probe starts. Linux refuses to execute a
        // file that is still open for writing.
        QFile script(stub);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
    }
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The dump folder would have to lie below a file.
    const Run run = runProbe(program.path(), blocker.fileName() + QStringLiteral("/log"), QStringLiteral("segv"));
    QCOMPARE(run.status, QProcess::CrashExit);
    // This holds for an empty path as well as for one that was never created.
    QVERIFY(!QFileInfo::exists(run.report));
    QVERIFY(!QFileInfo::exists(program.filePath(QStringLiteral("ran"))));
}

QTEST_GUILESS_MAIN(tst_CrashHandler)
#include "tst_crashhandler.moc"
