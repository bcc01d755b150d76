/*
 * Runs data rows and file scenarios against the device list parser, the shared Language.ini and
 * DeviceUpdate.ini files and the RC2 file cipher. Parser rows pass an argument list in and compare
 * the return value, the devices read and what the singleton adapter holds afterwards. The
 * shared-file tests delete the real shared folder first, so the home directory has to be
 * redirected before they run, which main() does. They then watch signals while the ini files are
 * rewritten. The cipher tests encrypt into temporary folders, decrypt again and check sizes,
 * content and refusals.
 */
#include "devicedataadapterfortovel.h"
#include "initsystemcfgfile.h"
#include "rc2manage.h"
#include "shellrig.h"
#include "tovelcmdparser.h"

#include <QSaveFile>
#include <QSettings>
#include <QtTest>

using namespace Tovel;

// The device list argument, the shared language and device files and the
// RC2 file cipher.
class TestStartFiles : public QObject
{
    Q_OBJECT

private slots:
    // The result column is not a success flag: false goes with rows whose device was read, and
    // "array then junk" expects true although its device is read and handed to the adapter.
    void parser_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("devices"); // "port/id/model"
        QTest::addColumn<bool>("adapterCalled");
        const QString one = QStringLiteral("[{\"PortName\":\"COM3\",\"DeviceID\":0,\"DeviceModelID\":4355,\"DeviceCount\":1}]");
        // An empty array still reaches the adapter and replaces its list with an empty one, unlike
        // the next row, where no array follows the switch and the adapter is left alone.
        QTest::newRow("empty array") << QStringList{"appname", "-sender", "[]"} << false << QStringList() << true;
        QTest::newRow("switch alone") << QStringList{"appname", "-sender"} << false << QStringList() << false;
        QTest::newRow("one entry") << QStringList{"appname"} << true << QStringList() << false;
        QTest::newRow("switch in capitals") << QStringList{"appname", "-SENDER", one} << false
                                            << QStringList{"COM3/0/4355"} << true;
        QTest::newRow("no switch") << QStringList{"appname", one} << false << QStringList{"COM3/0/4355"} << true;
        QTest::newRow("object") << QStringList{"appname", "-sender", "{}"} << true << QStringList() << false;
        QTest::newRow("array then junk") << QStringList{"appname", "-sender", one, "junk"} << true
                                         << QStringList{"COM3/0/4355"} << true;
        QTest::newRow("blanks") << QStringList{"appname", "  -sender ", "  " + one + "  "} << false
                                << QStringList{"COM3/0/4355"} << true;
        // B has no model and takes 24838 from A, the entry before it. Its ID 255 is kept but reads
        // as -1 once parser() converts it to int, whereas a literal -1 in the JSON drops the
        // entry, so C is missing.
        QTest::newRow("model carried, 255 kept, -1 and null skipped, number port skipped")
            << QStringList{"appname", "-sender",
                           "[{\"PortName\":\"A\",\"DeviceID\":1,\"DeviceModelID\":24838},"
                           "{\"PortName\":\"B\",\"DeviceID\":255},"
                           "{\"PortName\":\"C\",\"DeviceID\":-1,\"DeviceModelID\":1},"
                           "{\"PortName\":\"D\",\"DeviceID\":null},"
                           "{\"PortName\":5,\"DeviceID\":2}]"}
            << false << QStringList{"A/1/24838", "B/-1/24838"} << true;
    }

    void parser()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, result);
        QFETCH(QStringList, devices);
        QFETCH(bool, adapterCalled);
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        // The adapter is a singleton that keeps its list between rows, so each row plants a marker
        // first. If the marker is still there afterwards, the parser did not touch the adapter.
        DeviceBaseInfo marker;
        marker.setCommPortName(QStringLiteral("marker"));
        adapter->setOffLineDeviceList({marker});

        TovelCmdParser parser;
        QList<DeviceBaseInfo> list;
        QCOMPARE(parser.findCmdLineSwitchArgs(QStringLiteral("-sender"), list, args), result);
        QStringList got;
        for (const DeviceBaseInfo &d : list)
            got << QStringLiteral("%1/%2/%3").arg(d.getCommPortName()).arg(int(d.getDeviceID())).arg(d.getDevModelID());
        QCOMPARE(got, devices);
        const QList<DeviceBaseInfo> kept = adapter->getOffLineDeviceList();
        // With an empty array the expected size is 0 while the marker list has size 1, so the size
        // check also proves the call. In the other branch value(0) gives a default object for an
        // empty list instead of running out of range.
        if (adapterCalled)
            QCOMPARE(kept.size(), devices.size());
        else
            QCOMPARE(kept.value(0).getCommPortName(), QStringLiteral("marker"));
    }

    void sharedFilesFirstStart()
    {
        const QString folder = InitSystemCfgFile::sharedFolder();
        QVERIFY(folder.endsWith(QStringLiteral("/Orvanta/Application/")));
        // A first start needs the folder to be absent; a Language.ini left by an earlier test
        // would otherwise be loaded instead of being created with the default language.
        QDir(folder).removeRecursively();
        InitSystemCfgFile cfg;
        // Both spies must be attached before LoadIni(), because the first language signal is
        // emitted inside that call.
        QSignalSpy language(&cfg, &InitSystemCfgFile::signalNotifyChangeLanguage);
        QSignalSpy device(&cfg, &InitSystemCfgFile::signalNotifyDeviceAdd);
        QVERIFY(cfg.LoadIni());
        QCOMPARE(language.count(), 1);
        QCOMPARE(language.at(0).at(0).toString(), QStringLiteral("中文(zh-cn)"));
        QCOMPARE(device.count(), 0);
        QSettings ini(folder + QStringLiteral("Language.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Language")).toString(), QStringLiteral("中文(zh-cn)"));
        QCOMPARE(QFileInfo(folder + QStringLiteral("DeviceUpdate.ini")).size(), 0);

        // Replaced twice from outside: two signals.
        for (int i = 0; i < 2; ++i) {
            QSettings out(folder + QStringLiteral("DeviceUpdate.ini"), QSettings::IniFormat);
            out.setValue(QStringLiteral("Device"), QStringLiteral("[{\"PortName\":\"P%1\",\"DeviceID\":0}]").arg(i));
            // sync() puts the file on disk before the wait starts. The second round checks that
            // changes are still noticed after the file has been replaced once.
            out.sync();
            QTRY_COMPARE_WITH_TIMEOUT(device.count(), i + 1, 5000);
            QVERIFY(device.last().at(0).toString().contains(QStringLiteral("P%1").arg(i)));
        }
        // Gives a late duplicate notice time to arrive; without the wait a third signal would go
        // uncounted.
        QTest::qWait(200);
        QCOMPARE(device.count(), 2);

        // The plug-in's own choice is written and comes back once.
        cfg.slot_WriteCurNewLanguage(QStringLiteral("English(en)"));
        QTRY_COMPARE_WITH_TIMEOUT(language.count(), 2, 5000);
        QCOMPARE(language.last().at(0).toString(), QStringLiteral("English(en)"));
    }

    // An existing Language.ini without the Language key is left as it is: loading succeeds, no
    // signal goes out and no default is written into it.
    void sharedFilesKeptAndKeyMissing()
    {
        const QString folder = InitSystemCfgFile::sharedFolder();
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        {
            // The inner scope destroys this QSettings, which flushes the key to disk before
            // LoadIni() looks at the file.
            QSettings ini(folder + QStringLiteral("Language.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Other"), QStringLiteral("x"));
        }
        InitSystemCfgFile cfg;
        QSignalSpy language(&cfg, &InitSystemCfgFile::signalNotifyChangeLanguage);
        QVERIFY(cfg.LoadIni());
        QCOMPARE(language.count(), 0);
        QSettings ini(folder + QStringLiteral("Language.ini"), QSettings::IniFormat);
        QVERIFY(!ini.contains(QStringLiteral("Language")));
    }

    void sharedFolderCannotBeMade()
    {
        InitSystemCfgFile cfg;
        QTemporaryDir dir;
        // A plain file stands where a parent folder would be needed, so the path cannot be created
        // whatever rights the user has.
        QFile blocker(dir.path() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!cfg.CreateCfgFile(dir.path() + QStringLiteral("/file/sub")));
    }

    // The stored sizes fit chunks of 1024 bytes, each padded on its own to 8-byte blocks, with a
    // shorter and possibly empty chunk at the end. So 1024 gives 1032 + 8 = 1040, 1500 gives 1032
    // + 480 = 1512 and 2048 gives 2 * 1032 + 8 = 2072.
    void rc2_data()
    {
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << 0 << 8;
        QTest::newRow("7") << 7 << 8;
        QTest::newRow("1024") << 1024 << 1040;
        QTest::newRow("1500") << 1500 << 1512;
        QTest::newRow("2048") << 2048 << 2072;
    }

    void rc2()
    {
        QFETCH(int, plain);
        QFETCH(int, stored);
        if (!CryptRc2::isAvailable())
            QSKIP("OpenSSL offers no RC2 here");
        QTemporaryDir dir;
        QByteArray bytes(plain, Qt::Uninitialized);
        // The step 7 is odd, so the pattern runs through all 256 byte values before it repeats,
        // which makes lost or swapped bytes show up in the comparison.
        for (int i = 0; i < plain; ++i)
            bytes[i] = char(i * 7 + 3);
        QFile source(dir.path() + QStringLiteral("/plain"));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(bytes);
        source.close();
        RC2_Manage rc2;
        QVERIFY(rc2.ReadFileToEncryptOrDecrypt(source.fileName(), dir.path() + QStringLiteral("/enc"), CRYPT_ENCRYPT,
                                               CRYPT_CBC));
        QCOMPARE(QFileInfo(dir.path() + QStringLiteral("/enc")).size(), qint64(stored));
        QVERIFY(rc2.ReadFileToEncryptOrDecrypt(dir.path() + QStringLiteral("/enc"), dir.path() + QStringLiteral("/dec"),
                                               CRYPT_DECRYPT, CRYPT_CBC));
        QFile dec(dir.path() + QStringLiteral("/dec"));
        QVERIFY(dec.open(QIODevice::ReadOnly));
        QCOMPARE(dec.readAll(), bytes);
        // ECB is refused, and the refusal must not leave an output file behind.
        QVERIFY(!rc2.ReadFileToEncryptOrDecrypt(source.fileName(), dir.path() + QStringLiteral("/ecb"), CRYPT_ENCRYPT,
                                                CRYPT_ECB));
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/ecb")));
    }

    void rc2BadPaddingRefused()
    {
        if (!CryptRc2::isAvailable())
            QSKIP("OpenSSL offers no RC2 here");
        QTemporaryDir dir;
        RC2_Manage rc2;
        // The length goes in as the plain size and comes back as the stored size: 10 bytes padded
        // to two 8-byte blocks make 16.
        int length = 10;
        QVERIFY(rc2.RC2_CBC_EncryptEx(QByteArray(10, 'a'), length, dir.path() + QStringLiteral("/enc")));
        QCOMPARE(length, 16);
        QFile enc(dir.path() + QStringLiteral("/enc"));
        QVERIFY(enc.open(QIODevice::ReadOnly));
        QByteArray stored = enc.readAll();
        // Byte 15 lies in the last block. With CBC, changing a stored block garbles the whole
        // plain block it decrypts to, padding included.
        stored[15] = char(stored[15] ^ 0x5a); // the padding block no longer decodes
        int storedLength = stored.size();
        QVERIFY(!rc2.RC2_CBC_DecryptEx(stored, storedLength, dir.path() + QStringLiteral("/dec")));
        // The buffer still holds 16 bytes; the length argument alone makes this call invalid.
        storedLength = 13; // not a whole block
        QVERIFY(!rc2.RC2_CBC_DecryptEx(stored, storedLength, dir.path() + QStringLiteral("/dec")));
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/dec")));
    }
};

// Written out instead of using QTEST_MAIN, because isolateHome() has to come before the
// application object and before any test asks for the shared folder, which is deleted recursively.
int main(int argc, char *argv[])
{
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    TestStartFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startfiles.moc"
