#include "Loger/loger.h"
#include "testhome.h"
#include "usertrace.h"

#include <QtTest>

using namespace Tovel;

class TestLoger : public QObject
{
    Q_OBJECT

private:
    // Qt's test locations below a home of this run's own.
    TestHome m_testHome;
    QTemporaryDir m_dir;
    QDateTime m_now;

    LOG_CONFIG_INFO config(int maxMiB = 30)
    {
        LOG_CONFIG_INFO c;
        c.logDir = m_dir.path() + QStringLiteral("/logs/");
        c.logName = QStringLiteral("tovel.log");
        c.maxSizeMiB = maxMiB;
        c.echoToDebug = 0;
        c.keepDays = 3;
        return c;
    }
    QString readAll(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

private slots:
    void init()
    {
        Loger::GetLoger().resetForTesting();
        QDir(m_dir.path() + QStringLiteral("/logs")).removeRecursively();
        m_now = QDateTime(QDate(2026, 3, 9), QTime(23, 59, 59));
        Loger::GetLoger().setClock([this] { return m_now; });
    }

    void cutsAndKeepsTextAsText()
    {
        Loger &log = Loger::GetLoger();
        QVERIFY(log.InitLogInfo(config()));
        QCOMPARE(QFileInfo(log.currentFilePath()).fileName(), QStringLiteral("20260309_tovel.log"));
        QCOMPARE(log.WriteLog(LOG_LEVEL_0, __FILE__, __func__, __LINE__, QString(2000, QLatin1Char('x'))), 0);
        // Outside text is never a format.
        QCOMPARE(log.WriteLog(LOG_LEVEL_0, __FILE__, __func__, __LINE__, QStringLiteral("%s%n 100%")), 0);
        QCOMPARE(log.WriteLog(LOG_LEVEL_0, __FILE__, __func__, __LINE__, "count:%d", 7), 0);
        // An empty format, handed over as a variable on purpose.
        const char *empty = "";
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
        QCOMPARE(log.WriteLog(LOG_LEVEL_0, __FILE__, __func__, __LINE__, empty), -1);
#pragma GCC diagnostic pop
        QVERIFY(log.SetLogLevel(LOG_LEVEL_2));
        QCOMPARE(log.WriteLog(LOG_LEVEL_1, __FILE__, __func__, __LINE__, "filtered"), 0);
        QVERIFY(!log.SetLogLevel(LOG_LEVEL(7)));
        QCOMPARE(log.GetErrorMsg(), QStringLiteral("LOG_ERR_LEVEL_RANGE"));

        const QStringList lines = readAll(log.currentFilePath()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(QStringLiteral("time:[23:59:59 000] level:[0] file:[")));
        QVERIFY(lines[0].contains(QStringLiteral("log:[") + QString(1023, QLatin1Char('x')) + QStringLiteral("]")));
        QVERIFY(lines[1].endsWith(QStringLiteral("log:[%s%n 100%]")));
        QVERIFY(lines[2].endsWith(QStringLiteral("log:[count:7]")));
        QVERIFY(!readAll(log.currentFilePath()).contains(QStringLiteral("log:[filtered]")));
    }

    void midnightStartsANewFile()
    {
        Loger &log = Loger::GetLoger();
        QVERIFY(log.InitLogInfo(config()));
        log.WriteLog(LOG_LEVEL_0, __FILE__, __func__, __LINE__, "before");
        const QString first = log.currentFilePath();
        m_now = m_now.addSecs(2);
        log.WriteLog(LOG_LEVEL_0, __FILE__, __func__, __LINE__, "after");
        QCOMPARE(QFileInfo(log.currentFilePath()).fileName(), QStringLiteral("20260310_tovel.log"));
        // Whole log fields: the source path in each line may hold either word.
        QVERIFY(readAll(first).contains(QStringLiteral("log:[before]")));
        QVERIFY(!readAll(first).contains(QStringLiteral("log:[after]")));
        QVERIFY(readAll(log.currentFilePath()).contains(QStringLiteral("log:[after]")));
    }

    void oldOwnFilesOnlyAreDeleted()
    {
        const QString dir = m_dir.path() + QStringLiteral("/logs/");
        QDir().mkpath(dir);
        const QStringList names = {QStringLiteral("20260301_tovel.log"), QStringLiteral("20260301_2_tovel.log"),
                                   QStringLiteral("host.log"), QStringLiteral("20260301_other.LOG")};
        for (const QString &name : names) {
            QFile f(dir + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The files were made now: three days on they are old enough, one
        // second less is not.
        m_now = QDateTime::currentDateTime().addSecs(3 * 86400 - 60);
        QVERIFY(Loger::GetLoger().InitLogInfo(config()));
        for (const QString &name : names)
            QVERIFY2(QFile::exists(dir + name), qPrintable(name));
        m_now = QDateTime::currentDateTime().addSecs(3 * 86400 + 5);
        QVERIFY(Loger::GetLoger().InitLogInfo(config()));
        QVERIFY(!QFile::exists(dir + names[0]));
        QVERIFY(!QFile::exists(dir + names[1]));
        QVERIFY(QFile::exists(dir + names[2]));
        QVERIFY(QFile::exists(dir + names[3]));
    }

    void sizeLimitContinuesInNumberedFile()
    {
        Loger &log = Loger::GetLoger();
        QVERIFY(log.InitLogInfo(config(1)));
        const QString chunk(1000, QLatin1Char('y'));
        for (int i = 0; i < 1100; ++i)
            QCOMPARE(log.WriteLog(LOG_LEVEL_0, __FILE__, __func__, __LINE__, chunk), 0);
        QCOMPARE(QFileInfo(log.currentFilePath()).fileName(), QStringLiteral("20260309_1_tovel.log"));
        QVERIFY(QFileInfo(m_dir.path() + QStringLiteral("/logs/20260309_tovel.log")).size() >= 1048576);
        QVERIFY(QFileInfo(m_dir.path() + QStringLiteral("/logs/20260309_tovel.log")).size() < 1048576 + 1200);
        // A restart of the day goes on in the file below the limit.
        QVERIFY(log.InitLogInfo(config(1)));
        QCOMPARE(QFileInfo(log.currentFilePath()).fileName(), QStringLiteral("20260309_1_tovel.log"));
    }

    void traceLineFormat()
    {
        QVERIFY(m_testHome.isValid());
        GUserDataLogUtilsMangerment::getInstance()->resetPathForTesting();
        QSignalSpy results(GUserDataLogUtils::getInstance(), &GUserDataLogUtils::sigUserDataResultLogOut);
        GUserDataLogUtils::uploadUserTraceInfo(QStringLiteral("选中设备"), QString(), QString());
        const QString path = GUserDataLogUtilsMangerment::getInstance()->traceFilePath();
        QVERIFY(path.endsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_user.log")));
        QVERIFY(path.contains(QStringLiteral("/TovelRC/log/")));
        const QString text = readAll(path);
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY(QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]operation=选中设备 remarks= modular=$"))
                    .match(lines.constLast())
                    .hasMatch());
        QCOMPARE(results.count(), 0);
        GUserDataLogUtils::uploadUserResultTraceInfo(QStringLiteral("done"), true);
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.at(0).at(1).toBool(), true);
        QCOMPARE(readAll(path), text);
        QFile::remove(path);
    }

    void benchmarkTenThousandLines()
    {
        Loger &log = Loger::GetLoger();
        QVERIFY(log.InitLogInfo(config()));
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 10000; ++i)
            log.WriteLog(LOG_LEVEL_0, __FILE__, __func__, __LINE__, "line %d of the benchmark", i);
        const qint64 ms = qMax<qint64>(1, timer.elapsed());
        qInfo("10000 log lines in %lld ms (%lld lines/s)", ms, 10000 * 1000 / ms);
    }
};

QTEST_GUILESS_MAIN(TestLoger)
#include "tst_loger.moc"
