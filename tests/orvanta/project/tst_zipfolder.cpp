#include "archivebuilder.h"
#include "project/zipfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestZipFolder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_n = 0;

    QString fresh(const QString &name)
    {
        const QString path = m_dir.filePath(QString::number(++m_n) + QLatin1Char('_') + name);
        QDir().mkpath(path);
        return path;
    }

    static QStringList allEntries(const QString &folder)
    {
        QStringList found;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(folder).relativeFilePath(it.next()));
        found.sort();
        return found;
    }

private slots:
    void packsAndUnpacksFoldersWithEmptyOnes()
    {
        const QString source = fresh(QStringLiteral("src"));
        QDir(source).mkpath(QStringLiteral("Cabinets"));
        QDir(source).mkpath(QStringLiteral("Device"));
        QFile f(source + QStringLiteral("/Device/Device_0.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<x/>");
        f.close();
        const QString archive = m_dir.filePath(QStringLiteral("p.srcx"));
        QCOMPARE(ZipFolder::pack(source, archive), ZipFolder::Result::Ok);
        // A new archive gets the mode of any new file, not the temporary one's.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(archive).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), int(0666 & ~mask));

        const QString target = fresh(QStringLiteral("out"));
        QStringList files;
        QCOMPARE(ZipFolder::unpack(archive, target, &files), ZipFolder::Result::Ok);
        QCOMPARE(allEntries(target),
                 QStringList({QStringLiteral("Cabinets"), QStringLiteral("Device"), QStringLiteral("Device/Device_0.xml")}));
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().endsWith(QStringLiteral("/Device/Device_0.xml")));
        // No temporary file is left beside the archive.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("p.srcx*")}, QDir::Files),
                 QStringList({QStringLiteral("p.srcx")}));
    }

    void failedPackKeepsTheOldArchive()
    {
        const QString archive = m_dir.filePath(QStringLiteral("keep.srcx"));
        QFile old(archive);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous archive");
        old.close();
        // A source folder that is not there.
        QCOMPARE(ZipFolder::pack(m_dir.filePath(QStringLiteral("missing")), archive), ZipFolder::Result::WriteFailed);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("previous archive"));
    }

    void refusesHostileEntries_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("expected");
        const int bad = int(ZipFolder::Result::BadEntry);
        QTest::newRow("parent") << QStringList{QStringLiteral("../escaped.txt")} << 0100644 << bad;
        QTest::newRow("deep parent") << QStringList{QStringLiteral("a/b/../../../escaped.txt")} << 0100644 << bad;
        QTest::newRow("absolute") << QStringList{QStringLiteral("/tmp/escaped.txt")} << 0100644 << bad;
        QTest::newRow("drive") << QStringList{QStringLiteral("C:/escaped.txt")} << 0100644 << bad;
        QTest::newRow("backslash") << QStringList{QStringLiteral("..\\escaped.txt")} << 0100644 << bad;
        QTest::newRow("link") << QStringList{QStringLiteral("link")} << 0120777 << bad;
        QTest::newRow("twice") << QStringList{QStringLiteral("a.txt"), QStringLiteral("./a.txt")} << 0100644 << bad;
        QTest::newRow("after a good one") << QStringList{QStringLiteral("good.txt"), QStringLiteral("../x")} << 0100644
                                          << bad;
    }

    void refusesHostileEntries()
    {
        QFETCH(QStringList, names);
        QFETCH(int, mode);
        QFETCH(int, expected);
        const QString archive = m_dir.filePath(QStringLiteral("hostile%1.zip").arg(++m_n));
        {
            ArchiveBuilder builder(archive);
            for (const QString &name : names)
                builder.add(name, "payload", quint32(mode));
            QVERIFY(builder.close());
        }
        const QString target = fresh(QStringLiteral("inner/out"));
        QStringList files;
        QString error;
        QCOMPARE(int(ZipFolder::unpack(archive, target, &files, ZipFolder::Limits(), &error)), expected);
        QVERIFY(!error.isEmpty());
        QVERIFY(files.isEmpty());
        QVERIFY(allEntries(target).isEmpty());
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("/../escaped.txt")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/escaped.txt")));
    }

    void refusesOversizedArchives_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("maxEntries");
        QTest::addColumn<int>("maxEntryBytes");
        QTest::addColumn<int>("maxTotalBytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("within") << 3 << 100 << 3 << 100 << 300 << true;
        QTest::newRow("too many entries") << 4 << 10 << 3 << 100 << 1000 << false;
        QTest::newRow("entry too large") << 1 << 101 << 3 << 100 << 1000 << false;
        QTest::newRow("too much in all") << 3 << 100 << 3 << 100 << 299 << false;
    }

    void refusesOversizedArchives()
    {
        QFETCH(int, entries);
        QFETCH(int, bytes);
        QFETCH(int, maxEntries);
        QFETCH(int, maxEntryBytes);
        QFETCH(int, maxTotalBytes);
        QFETCH(bool, accepted);
        const QString archive = m_dir.filePath(QStringLiteral("big%1.zip").arg(++m_n));
        {
            ArchiveBuilder builder(archive);
            for (int i = 0; i < entries; ++i)
                builder.add(QStringLiteral("f%1").arg(i), QByteArray(bytes, 'z'));
            QVERIFY(builder.close());
        }
        ZipFolder::Limits limits;
        limits.maxEntries = maxEntries;
        limits.maxEntryBytes = maxEntryBytes;
        limits.maxTotalBytes = maxTotalBytes;
        const QString target = fresh(QStringLiteral("out"));
        QStringList files;
        const ZipFolder::Result result = ZipFolder::unpack(archive, target, &files, limits);
        QCOMPARE(result == ZipFolder::Result::Ok, accepted);
        QCOMPARE(allEntries(target).size(), accepted ? entries : 0);
    }

    // The default limits, reached by what the entries declare: entries of a
    // few hundred kilobytes declaring up to 256 MiB each (within 1000:1), so
    // that no row inflates more than it holds. At a limit the archive is not
    // refused as too large (the short entries then fail as they inflate);
    // a byte past it, it is, before anything is written.
    void declaredSizesAtTheDefaultLimits_data()
    {
        QTest::addColumn<QList<qint64>>("declared");
        QTest::addColumn<bool>("tooLarge");
        const qint64 entry = qint64(256) * 1024 * 1024;
        QTest::newRow("an entry at 256 MiB") << QList<qint64>{entry} << false;
        QTest::newRow("an entry one byte past") << QList<qint64>{entry + 1} << true;
        QTest::newRow("a GiB in all") << QList<qint64>{entry, entry, entry, entry - 1, 1} << false;
        QTest::newRow("one byte past a GiB in all") << QList<qint64>{entry, entry, entry, entry, 1} << true;
    }

    void declaredSizesAtTheDefaultLimits()
    {
        QFETCH(QList<qint64>, declared);
        QFETCH(bool, tooLarge);
        const QString archive = m_dir.filePath(QStringLiteral("limits%1.zip").arg(++m_n));
        QRandomGenerator random(155);
        QByteArray noise(300 * 1000, '\0');
        for (char &c : noise)
            c = char(random.bounded(256));
        QList<quint32> sizes;
        {
            ArchiveBuilder builder(archive);
            for (int i = 0; i < declared.size(); ++i) {
                builder.add(QStringLiteral("f%1").arg(i), declared.at(i) == 1 ? QByteArray("x") : noise);
                sizes << quint32(declared.at(i));
            }
            QVERIFY(builder.close());
        }
        QVERIFY(ArchiveBuilder::declareSizes(archive, sizes));
        const QString target = fresh(QStringLiteral("out"));
        QStringList files;
        QString error;
        const ZipFolder::Result result = ZipFolder::unpack(archive, target, &files, ZipFolder::Limits(), &error);
        QVERIFY2((result == ZipFolder::Result::TooLarge) == tooLarge, qPrintable(error));
        QVERIFY(files.isEmpty() || !tooLarge);
        if (tooLarge)
            QVERIFY(allEntries(target).isEmpty());
    }

    // Bombs are refused from what their entries declare, before anything
    // is inflated.
    void refusesBombsBeforeInflating_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("mebibytes");
        QTest::newRow("one entry above 1000:1") << 1 << 8;
        QTest::newRow("above the limit in all") << 5 << 250;
    }

    void refusesBombsBeforeInflating()
    {
        QFETCH(int, entries);
        QFETCH(int, mebibytes);
        const QString archive = m_dir.filePath(QStringLiteral("bomb%1.zip").arg(++m_n));
        {
            ArchiveBuilder builder(archive);
            builder.add(QStringLiteral("first.txt"), QByteArray("plain"));
            for (int i = 0; i < entries; ++i)
                builder.addZeros(QStringLiteral("zeros%1").arg(i), quint32(mebibytes) << 20);
            QVERIFY(builder.close());
        }
        const QString target = fresh(QStringLiteral("out"));
        QStringList files;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ZipFolder::unpack(archive, target, &files), ZipFolder::Result::TooLarge);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(files.isEmpty());
        QVERIFY(allEntries(target).isEmpty());
    }

    void refusesDamagedArchives_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("truncated") << QStringLiteral("truncated");
        QTest::newRow("not a zip") << QStringLiteral("text");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("huge declared size") << QStringLiteral("declared");
        QTest::newRow("sizes that lie") << QStringLiteral("small");
    }

    void refusesDamagedArchives()
    {
        QFETCH(QString, kind);
        const QString archive = m_dir.filePath(QStringLiteral("damaged%1.zip").arg(++m_n));
        {
            ArchiveBuilder builder(archive);
            builder.add(QStringLiteral("a.xml"), QByteArray(5000, 'a'));
            builder.add(QStringLiteral("b.xml"), QByteArray(5000, 'b'));
            QVERIFY(builder.close());
        }
        QFile file(archive);
        if (kind == QLatin1String("truncated")) {
            QVERIFY(file.resize(file.size() / 2));
        } else if (kind == QLatin1String("text")) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("this is not a zip archive at all");
            file.close();
        } else if (kind == QLatin1String("missing")) {
            QVERIFY(file.remove());
        } else if (kind == QLatin1String("declared")) {
            QVERIFY(ArchiveBuilder::declareSize(archive, 0xFFFFFFF0u));
        } else {
            QVERIFY(ArchiveBuilder::declareSize(archive, 10));
        }
        const QString target = fresh(QStringLiteral("out"));
        QStringList files;
        QVERIFY(ZipFolder::unpack(archive, target, &files) != ZipFolder::Result::Ok);
        QVERIFY(files.isEmpty());
        QVERIFY(allEntries(target).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestZipFolder)
#include "tst_zipfolder.moc"
