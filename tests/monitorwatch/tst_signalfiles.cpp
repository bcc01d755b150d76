/*
 * Checks the small text files through which separate programs signal each other, using real files
 * in a temporary folder. One group of tests covers the folder and file access: permissions,
 * refused links and length limits. The other covers the watchers, which turn a written text into a
 * signal. Watchers report from the event loop, so these tests write a file and then wait with a
 * timeout, and they run a few extra event turns where a second report would be wrong.
 */
#include "signalfiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestSignalFiles : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every test function and before every data row, so each of them
    // starts with an empty folder.
    void init();
    void cleanup();
    void folderIsPrivate();
    void folderRefusedWhenLinkedOrShared();
    void writeAndReadRefuseLinks();
    void watchersTranslateTexts_data();
    void watchersTranslateTexts();
    void repeatedWritesEachReported();
    void otherFilesOfTheFolderWakeNothing();
    void pauseWrittenBeforeWatchingHolds_data();
    void pauseWrittenBeforeWatchingHolds();
    void leftPauseWithdrawnAtStart();
    void watchingAMissingFolderFails();

private:
    // Owns the temporary directory, which is deleted from disk when the next init() replaces it or
    // the test object goes.
    QScopedPointer<QTemporaryDir> m_home;
};

namespace {

// Permission bits of the path itself. lstat() does not follow a link in the last place, and the
// mask drops the file type so that the result compares directly with 0700 or 0600. The struct
// starts zeroed, so a missing path gives 0.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

} // namespace

void TestSignalFiles::init()
{
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    // Neither "a" nor "Config" exists yet, so SignalFiles has to create the whole path itself.
    SignalFiles::setFolderForTesting(m_home->filePath(QStringLiteral("a/Config")));
}

void TestSignalFiles::cleanup()
{
    SignalFiles::setFolderForTesting(QString());
}

void TestSignalFiles::folderIsPrivate()
{
    // This call creates the folder as well as naming it. The result ends in a slash, so file names
    // can be appended directly.
    const QString folder = SignalFiles::folderPath();
    QCOMPARE(folder, m_home->filePath(QStringLiteral("a/Config/")));
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(SignalFiles::tovelConfigFilePath(), folder + QStringLiteral("TovelConfigFile.xml"));

    // A folder left open to others is closed again.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    // Asking for the path again is what repairs the mode, from 0755 back to 0700.
    QCOMPARE(SignalFiles::folderPath(), folder);
    QCOMPARE(modeOf(folder), mode_t(0700));

    const QStringList paths = {MonitorConfig::getMonitorConfigFilePath(), TovelConfig::getTovelConfigFilePath(),
                               OrvantaConfig::getOrvantaConfigFilePath(), DeviceInfoConfig::getDeviceInfoFilePath()};
    for (const QString &path : paths)
        QVERIFY2(path.startsWith(folder), qPrintable(path));
    // A set drops duplicates, so two programs sharing one file would leave fewer than 4.
    QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 4);
}

void TestSignalFiles::folderRefusedWhenLinkedOrShared()
{
    const QString elsewhere = m_home->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString link = m_home->filePath(QStringLiteral("linked"));
    QVERIFY(QFile::link(elsewhere, link));
    // The link leads to a real, usable directory, so it is refused for being a link and not for a
    // missing target.
    SignalFiles::setFolderForTesting(link);
    QVERIFY(SignalFiles::folderPath().isEmpty());
    QVERIFY(MonitorConfig::getMonitorConfigFilePath().isEmpty());
    // The refusal carries through: no folder gives an empty file path, and writing to an empty
    // path fails instead of landing somewhere else.
    QVERIFY(!MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(), QStringLiteral("x")));

    // A plain file where the folder should be.
    const QString file = m_home->filePath(QStringLiteral("plain"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    SignalFiles::setFolderForTesting(file);
    QVERIFY(SignalFiles::folderPath().isEmpty());
}

void TestSignalFiles::writeAndReadRefuseLinks()
{
    const QString path = TovelConfig::getTovelConfigFilePath();
    QVERIFY(TovelConfig::writeTovelConfig(path, QStringLiteral("ResumeTovelDataSend")));
    QCOMPARE(SignalFiles::readText(path), QStringLiteral("ResumeTovelDataSend"));
    // Readable and writable for the owner only, like the folder around it.
    QCOMPARE(modeOf(path), mode_t(0600));

    // A link planted in place of a file is neither followed nor read.
    const QString target = m_home->filePath(QStringLiteral("target.txt"));
    QFile t(target);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write("keep");
    t.close();
    const QString planted = OrvantaConfig::getOrvantaConfigFilePath();
    // The link takes the place of the signal file before anything was written there, so the write
    // meets it first.
    QVERIFY(QFile::link(target, planted));
    QVERIFY(!OrvantaConfig::writeOrvantaConfig(planted, QStringLiteral("TovelSendFail")));
    QVERIFY(SignalFiles::readText(planted).isEmpty());
    QVERIFY(t.open(QIODevice::ReadOnly));
    // The target still holds its old text, so the refused write did not go through the link.
    QCOMPARE(t.readAll(), QByteArray("keep"));

    // Too long to be a signal.
    QVERIFY(SignalFiles::writeText(path, QString(5000, QLatin1Char('x'))));
    QVERIFY(SignalFiles::readText(path).isEmpty());
    QVERIFY(!SignalFiles::writeText(QString(), QStringLiteral("x")));
}

void TestSignalFiles::watchersTranslateTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // The type of the value matters too: bool for the two pause watchers, a number for the result,
    // a string for the device text.
    QTest::addColumn<QVariant>("expected"); // invalid: no signal

    QTest::newRow("monitor stop") << "monitor" << "StopMonitorDataSend" << QVariant(true);
    QTest::newRow("monitor resume") << "monitor" << "ResumeMonitorDataSend" << QVariant(false);
    // One letter more than the stop text, so a watcher that only compared the beginning would fail
    // here.
    QTest::newRow("monitor other") << "monitor" << "StopMonitorDataSendX" << QVariant();
    // The sense is the reverse of the monitor watcher's: here resume gives true and stop gives
    // false, although both signals have the same name.
    QTest::newRow("tovel resume") << "tovel" << "ResumeTovelDataSend" << QVariant(true);
    QTest::newRow("tovel stop") << "tovel" << "StopTovelDataSend" << QVariant(false);
    QTest::newRow("tovel other") << "tovel" << "ResumeOrvantaDataSend" << QVariant();
    QTest::newRow("orvanta done") << "orvanta" << "ResumeOrvantaDataSend" << QVariant(0);
    QTest::newRow("orvanta failed") << "orvanta" << "TovelSendFail" << QVariant(2);
    QTest::newRow("orvanta other") << "orvanta" << "StopTovelDataSend" << QVariant();
    QTest::newRow("device info") << "device" << "[29442,COM3]" << QVariant(QStringLiteral("[29442,COM3]"));
    // A text of blanks only is not passed on, while any other device text goes through unchanged.
    QTest::newRow("device info empty") << "device" << "  " << QVariant();
}

void TestSignalFiles::watchersTranslateTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QVariant, expected);

    // The spy is declared after the watcher and so is destroyed before it.
    QScopedPointer<SignalFileWatcher> watcher;
    QString path;
    QScopedPointer<QSignalSpy> spy;
    if (kind == QLatin1String("monitor")) {
        // The concrete type is needed to spy on its own signal. After that the base pointer is
        // enough, since watching works the same for all four.
        auto *w = new MonitorWatcher;
        path = MonitorConfig::getMonitorConfigFilePath();
        spy.reset(new QSignalSpy(w, &MonitorWatcher::siganl_stopMonitor));
        watcher.reset(w);
    } else if (kind == QLatin1String("tovel")) {
        auto *w = new TovelWatcher;
        path = TovelConfig::getTovelConfigFilePath();
        spy.reset(new QSignalSpy(w, &TovelWatcher::siganl_stopMonitor));
        watcher.reset(w);
    } else if (kind == QLatin1String("orvanta")) {
        auto *w = new OrvantaWatcher;
        path = OrvantaConfig::getOrvantaConfigFilePath();
        spy.reset(new QSignalSpy(w, &OrvantaWatcher::signal_tovelSendResults));
        watcher.reset(w);
    } else {
        auto *w = new DeviceInfoWatcher;
        path = DeviceInfoConfig::getDeviceInfoFilePath();
        spy.reset(new QSignalSpy(w, &DeviceInfoWatcher::signal_dataChanged));
        watcher.reset(w);
    }
    // Listens to the base signal that carries the raw text, whether or not the concrete watcher
    // has a meaning for it.
    QSignalSpy any(watcher.data(), &SignalFileWatcher::textWritten);
    // The file does not exist yet. Watching still succeeds because its folder does, and the first
    // write must be noticed.
    QVERIFY(watcher->watcherFile(path));
    QVERIFY(SignalFiles::writeText(path, text));

    if (!expected.isValid()) {
        // A later text shows that the watcher has dealt with this one.
        const QString sentinel = QStringLiteral("sentinel");
        QVERIFY(SignalFiles::writeText(path, sentinel));
        // Looks at the last text and not at a count, since the first write may or may not be seen
        // separately before the sentinel replaces it.
        QTRY_VERIFY_WITH_TIMEOUT(!any.isEmpty() && any.last().at(0).toString() == sentinel, 5000);
        for (const QList<QVariant> &args : qAsConst(*spy))
            QCOMPARE(args.at(0).toString(), sentinel); // only the device watcher passes any text on
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(spy->count(), 1, 5000);
    const QVariant got = spy->at(0).at(0);
    // The signal carries a quint8 while the table holds an int, so both are compared as numbers.
    if (expected.type() == QVariant::Int)
        QCOMPARE(got.toInt(), expected.toInt());
    else
        QCOMPARE(got, expected);
}

void TestSignalFiles::repeatedWritesEachReported()
{
    // Each write renames a new file over the old one; the watcher must take
    // the new file up again every time.
    MonitorWatcher watcher;
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(MonitorConfig::writeMonitorConfig(path, QStringLiteral("ResumeMonitorDataSend")));
    QSignalSpy spy(&watcher, &MonitorWatcher::siganl_stopMonitor);
    QVERIFY(watcher.watcherFile(path));
    // The state the file held is reported first, once.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    QCOMPARE(spy.last().at(0).toBool(), false);
    // Removes the report of the standing text, so that the final count covers the three writes
    // alone.
    spy.clear();
    // Each value differs from the one before, the standing false included, so a report made from
    // old content would show up.
    const bool sequence[] = {true, false, true};
    for (bool stop : sequence) {
        // Taken before the write, so that the wait below ends on the report of this write and not
        // of an earlier one.
        const int before = spy.count();
        QVERIFY(MonitorConfig::writeMonitorConfig(path, QLatin1String(stop ? MonitorConfig::StopText
                                                                           : MonitorConfig::ResumeText)));
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() > before, 5000);
        QCOMPARE(spy.last().at(0).toBool(), stop);
    }
    // One report for each write: neither a lost nor a doubled one.
    QCOMPARE(spy.count(), 3);
}

void TestSignalFiles::otherFilesOfTheFolderWakeNothing()
{
    // The programs share the folder: the monitoring pause written by one
    // must not replay the text another program's file held all along.
    OrvantaWatcher watcher;
    const QString path = OrvantaConfig::getOrvantaConfigFilePath();
    // Written before the watcher starts. Unlike MonitorWatcher, this watcher must not report a
    // text it finds already there, as the count of 0 below requires.
    QVERIFY(OrvantaConfig::writeOrvantaConfig(path, QStringLiteral("ResumeOrvantaDataSend")));
    QVERIFY(watcher.watcherFile(path));
    QSignalSpy spy(&watcher, &OrvantaWatcher::signal_tovelSendResults);
    MonitorWatcher monitorWatcher;
    const QString monitor = MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(monitorWatcher.watcherFile(monitor));
    QSignalSpy monitorSpy(&monitorWatcher, &MonitorWatcher::siganl_stopMonitor);
    // Writes the other program's file and returns only after its watcher has reported, so the
    // count of the first watcher can be checked right after the call.
    auto writeMonitor = [&](const char *text) {
        const int before = monitorSpy.count();
        QVERIFY(MonitorConfig::writeMonitorConfig(monitor, QLatin1String(text)));
        // Both watchers saw the folder change once the other one reported it;
        // two more turns run any delivery queued by it.
        QTRY_VERIFY_WITH_TIMEOUT(monitorSpy.count() > before, 5000);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    writeMonitor(MonitorConfig::StopText);
    QCOMPARE(spy.count(), 0);
    // A write of our own file is still reported, once.
    QVERIFY(OrvantaConfig::writeOrvantaConfig(path, QStringLiteral("TovelSendFail")));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    // The signal passes the result as a quint8, so the enum value is converted before comparing.
    QCOMPARE(spy.at(0).at(0).value<quint8>(), quint8(OrvantaWatcher::Failed));
    writeMonitor(MonitorConfig::ResumeText);
    // The file now holds a failure text, and a change elsewhere in the folder must not report it
    // again.
    QCOMPARE(spy.count(), 1);
}

void TestSignalFiles::pauseWrittenBeforeWatchingHolds_data()
{
    QTest::addColumn<QString>("standing");
    QTest::addColumn<QVariant>("expected"); // invalid: no signal
    QTest::newRow("paused") << QString::fromLatin1(MonitorConfig::StopText) << QVariant(true);
    QTest::newRow("resumed") << QString::fromLatin1(MonitorConfig::ResumeText) << QVariant(false);
    // The empty text tells the test to write no file beforehand.
    QTest::newRow("no file") << QString() << QVariant();
}

// The main program paused the monitoring (a hot-backup editor open, a send)
// before the monitoring server started: the new server must not poll the
// cards until the resume comes.
void TestSignalFiles::pauseWrittenBeforeWatchingHolds()
{
    QFETCH(QString, standing);
    QFETCH(QVariant, expected);
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    if (!standing.isEmpty())
        QVERIFY(MonitorConfig::writeMonitorConfig(path, standing));
    MonitorWatcher watcher;
    // Connected before the watching starts, so that a report made inside watcherFile() would be
    // counted.
    QSignalSpy spy(&watcher, &MonitorWatcher::siganl_stopMonitor);
    QVERIFY(watcher.watcherFile(path));
    // The standing text is not reported inside the call but later, from the event loop.
    QCOMPARE(spy.count(), 0); // after the caller has connected everything
    if (expected.isValid()) {
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
        QCOMPARE(spy.at(0).at(0), expected);
    }
    // The next write is reported as before, and the standing text only once.
    QVERIFY(MonitorConfig::writeMonitorConfig(path, QLatin1String(MonitorConfig::StopText)));
    // With a standing text, its report and this write make 2; without one, only the write counts.
    const int reported = expected.isValid() ? 2 : 1;
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), reported, 5000);
    QCOMPARE(spy.last().at(0).toBool(), true);
    // Gives a doubled report the chance to arrive before the count is checked once more.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), reported);
}

// A pause left by a main program that ended inside it would hold every
// monitoring server started later: the next start withdraws it, and leaves
// any other text alone.
void TestSignalFiles::leftPauseWithdrawnAtStart()
{
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    // No file means nothing to withdraw: the call succeeds and does not create one.
    QVERIFY(MonitorConfig::withdrawLeftPause(path));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(MonitorConfig::writeMonitorConfig(path, QLatin1String(MonitorConfig::StopText)));
    QVERIFY(MonitorConfig::withdrawLeftPause(path));
    // The pause is replaced by the resume text and the file stays, so a server started later reads
    // a plain resume.
    QCOMPARE(SignalFiles::readText(path), QString::fromLatin1(MonitorConfig::ResumeText));
    // Differs from the pause by one letter at the end, so only an exact match may be withdrawn.
    // Leaving it alone also counts as success.
    QVERIFY(MonitorConfig::writeMonitorConfig(path, QStringLiteral("StopMonitorDataSendX")));
    QVERIFY(MonitorConfig::withdrawLeftPause(path));
    QCOMPARE(SignalFiles::readText(path), QStringLiteral("StopMonitorDataSendX"));
}

void TestSignalFiles::watchingAMissingFolderFails()
{
    MonitorWatcher watcher;
    QVERIFY(!watcher.watcherFile(QString()));
    // The folder itself is missing here. A missing file in an existing folder is accepted, as the
    // row "no file" shows.
    QVERIFY(!watcher.watcherFile(m_home->filePath(QStringLiteral("missing/MonitorConfig.txt"))));
}

// The watchers need an event loop but no windows, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSignalFiles)
#include "tst_signalfiles.moc"
