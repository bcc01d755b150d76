/*
 * Tests the helpers that keep single values in small INI files below the application's data
 * folder. The tests run in their order of declaration and share these files, so a later one finds
 * what an earlier one wrote. Values are written and read through the helpers, then read once more
 * through QSettings to show that the format is an ordinary one.
 */
#include "sharedini.h"

#include "orvantadefines.h"

#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

class tst_SharedIni : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pathsLieInTheApplicationFolder();
    void createCfgFileMakesFolderAndFile();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void otherKeysAreKept();
    void emptyValueIsNotARead();

private:
    // Qt's test locations below a home of this run's own.
    TestHome m_testHome;
};

void tst_SharedIni::initTestCase()
{
    // Checked before the recursive removal below, which must hit the home made for this run and
    // not a user's own data.
    QVERIFY(m_testHome.isValid());
    QDir(SharedIni::applicationFolder()).removeRecursively();
}

void tst_SharedIni::pathsLieInTheApplicationFolder()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(SharedIni::languageIniPath(), appData + QStringLiteral("/Application/Language.ini"));
    QCOMPARE(SharedIni::deviceIniPath(), appData + QStringLiteral("/Application/DeviceUpdate.ini"));
}

void tst_SharedIni::createCfgFileMakesFolderAndFile()
{
    QVERIFY(SharedIni::createCfgFile(SharedIni::applicationFolder()));
    QVERIFY(QFileInfo(SharedIni::languageIniPath()).isFile());
    // A second call on an existing folder succeeds too, and a trailing slash makes no difference.
    QVERIFY(SharedIni::createCfgFile(SharedIni::applicationFolder() + QLatin1Char('/')));

    // A file in place of the folder cannot be made a folder.
    const QString blocked = SharedIni::applicationFolder() + QStringLiteral("/blocked");
    // Creates a plain file where the next call would need a folder.
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!SharedIni::createCfgFile(blocked + QStringLiteral("/sub")));
}

void tst_SharedIni::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("language zh") << SharedIni::languageIniPath() << SYS_LANGUAGE_KEY << SYS_LANG_ZH_CN;
    QTest::newRow("language ru") << SharedIni::languageIniPath() << SYS_LANGUAGE_KEY << SYS_LANG_RU;
    QTest::newRow("empty device list") << SharedIni::deviceIniPath() << SYS_DEVICE_KEY << QStringLiteral("[]");
    // The text holds commas, semicolons, equals signs, quotes and backslashes, which all have a
    // meaning in an INI file; they must come back unchanged.
    QTest::newRow("device list")
        << SharedIni::deviceIniPath() << SYS_DEVICE_KEY
        << QStringLiteral("[{\"PortName\":\"COM 1, \\\"a\\\";b=c\",\"DeviceID\":-1,\"DeviceModelID\":4356,"
                          "\"DeviceCount\":2},{\"PortName\":\"COM 1\",\"DeviceID\":0,"
                          "\"DeviceModelID\":4356,\"DeviceCount\":2}]");
}

void tst_SharedIni::valuesRoundTrip()
{
    QFETCH(QString, path);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QVERIFY(SharedIni::writeIni(path, key, value));
    QString read;
    QVERIFY(SharedIni::readIni(path, key, read));
    QCOMPARE(read, value);

    // The key sits in the general section, readable by any INI reader of the framework.
    QSettings settings(path, QSettings::IniFormat);
    // QSettings does not list the general section as a group, so an empty list means that the key
    // lies in no named section.
    QCOMPARE(settings.childGroups(), QStringList());
    // A value split at its commas would arrive as a list of several strings, and toString() of
    // that is empty.
    QCOMPARE(settings.value(key).toString(), value);
}

void tst_SharedIni::otherKeysAreKept()
{
    const QString path = SharedIni::deviceIniPath();
    QVERIFY(SharedIni::writeIni(path, QStringLiteral("Other"), QStringLiteral("kept")));
    // Writing one key must leave the others in the file alone.
    QVERIFY(SharedIni::writeIni(path, SYS_DEVICE_KEY, QStringLiteral("[]")));
    QString read;
    QVERIFY(SharedIni::readIni(path, QStringLiteral("Other"), read));
    QCOMPARE(read, QStringLiteral("kept"));
}

void tst_SharedIni::emptyValueIsNotARead()
{
    const QString path = SharedIni::languageIniPath();
    QVERIFY(SharedIni::writeIni(path, SYS_LANGUAGE_KEY, QString()));
    // Starts out filled, so the failure reported below cannot stem from an empty variable passed
    // in.
    QString read = QStringLiteral("x");
    QVERIFY(!SharedIni::readIni(path, SYS_LANGUAGE_KEY, read));
    // A missing key gives the same answer as an empty value, so a caller cannot tell them apart by
    // the result.
    QVERIFY(!SharedIni::readIni(path, QStringLiteral("Missing"), read));
}

QTEST_GUILESS_MAIN(tst_SharedIni)
#include "tst_sharedini.moc"
