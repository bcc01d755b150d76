#include "installpaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Where the programs look for their data, translations and plug-in, in a
// build tree's layout and in an installation's, laid out as folders here.
class TestInstallPaths : public QObject
{
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
};

namespace {
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}
} // namespace

void TestInstallPaths::layouts_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("translations");
    QTest::addColumn<QString>("plugin");
    const QStringList build{QStringLiteral("bin/Devices/QS13.xml"), QStringLiteral("bin/Lang/Orvanta_en.qm"),
                            QStringLiteral("lib/libTovel.so")};
    const QStringList installed{QStringLiteral("share/orvanta/Devices/QS13.xml"),
                                QStringLiteral("share/orvanta/translations/Orvanta_en.qm"),
                                QStringLiteral("lib/orvanta/libTovel.so")};
    QTest::newRow("build tree") << build << QStringLiteral("bin") << QStringLiteral("bin/Lang")
                                << QStringLiteral("lib/libTovel.so");
    QTest::newRow("installed") << installed << QStringLiteral("share/orvanta")
                               << QStringLiteral("share/orvanta/translations") << QStringLiteral("lib/orvanta/libTovel.so");
    // A build tree that was also installed into itself keeps reading its own files.
    QTest::newRow("build tree with a share folder") << build + installed << QStringLiteral("bin")
                                                    << QStringLiteral("bin/Lang") << QStringLiteral("lib/libTovel.so");
    // An installation beside a library of the same name in the prefix's own
    // lib/ (another package's): the installation's private one is loaded.
    QTest::newRow("installed beside a stray library")
        << installed + QStringList{QStringLiteral("lib/libTovel.so")} << QStringLiteral("share/orvanta")
        << QStringLiteral("share/orvanta/translations") << QStringLiteral("lib/orvanta/libTovel.so");
    // Nothing anywhere: the names still point beside the program, where a
    // message about the missing file makes sense.
    QTest::newRow("nothing") << QStringList() << QStringLiteral("bin") << QStringLiteral("bin/Lang")
                             << QStringLiteral("lib/orvanta/libTovel.so");
}

void TestInstallPaths::layouts()
{
    QFETCH(QStringList, files);
    QFETCH(QString, data);
    QFETCH(QString, translations);
    QFETCH(QString, plugin);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
    for (const QString &file : files)
        QVERIFY(touch(root.filePath(file)));
    const QString bin = root.filePath(QStringLiteral("bin"));
    QCOMPARE(InstallPaths::dataFolder(bin), root.filePath(data));
    QCOMPARE(InstallPaths::translationsBelow(InstallPaths::dataFolder(bin), QStringLiteral("Lang")),
             root.filePath(translations));
    QCOMPARE(InstallPaths::libraryPath(bin, QStringLiteral("lib/orvanta"), QStringLiteral("libTovel.so")),
             root.filePath(plugin));
}

QTEST_GUILESS_MAIN(TestInstallPaths)
#include "tst_installpaths.moc"
