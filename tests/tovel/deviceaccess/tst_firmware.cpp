/*
 * Checks how a firmware update of one controller picks its devices, words its progress and reports
 * its failure, with a fake link in place of the hardware. The row and progress tests call static
 * helpers and need no driver. The two folder tests build an UpdateRun, which connects to the
 * driver's signals before anything is started, then call apply_update and let the event loop run
 * until an end is recorded. Both folders are unusable on purpose, so what counts is one failed end
 * with one result and its message.
 */
#include "loadprogramacc.h"
#include "tovelrig.h"

#include "hardwareinteractbase.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Tovel;
using namespace TovelTest;

// An update of the firmware in a folder on one controller, with its ends
// and results as it reports them.
struct UpdateRun
{
    // Declared ahead of the driver because members are destroyed in reverse order, so the link
    // outlives the driver that was built on it.
    FakeLinkProxy proxy;
    std::unique_ptr<SendCardforTovelAccessor> driver;
    DeviceSendCardParas set{DeviceBaseInfo(4359, "P", 0, true, 4), false};
    QList<bool> ends;
    QList<ST_OperationRes> results;

    // The path goes into the set before the driver takes the set, and the tag is in place before a
    // test calls apply_update. Both lambdas hold this, so the object has to stay where it was
    // built.
    explicit UpdateRun(const QString &folder)
    {
        proxy.start();
        setTable(proxy, "P", 4359, 1);
        driver = std::make_unique<SendCardforTovelAccessor>(&proxy);
        set.m_pFirmwareParas->m_strPath = folder;
        driver->takeDeviceParas(&set);
        driver->initSendApplyType(TagApply_Update);
        QObject::connect(driver.get(), &SendCardforTovelAccessor::sig_compltedExcuteAdapter, driver.get(),
                         [this](enum_TagApply, bool ok) { ends.append(ok); });
        QObject::connect(driver.get(), &SendCardforTovelAccessor::signal_NotifyCompletedApply, driver.get(),
                         [this](const ST_OperationRes &r) { results.append(r); });
    }
};

// The plug-in's firmware update through the real program loader.
class TestFirmware : public QObject
{
    Q_OBJECT
private slots:
    void rowsOfTheQueuedModel();
    void progressTexts_data();
    void progressTexts();
    void folderWithoutDescriptionFailsOnce();
    void missingProgramFileNamed();
};

void TestFirmware::rowsOfTheQueuedModel()
{
    const QList<DeviceBaseInfo> list{DeviceBaseInfo(4359, "P", 0, true, 4), DeviceBaseInfo(4097, "Q", 0, true, 16),
                                     DeviceBaseInfo(4359, "P", 1, true, 4)};
    // The model of the third entry, 4359, picks the first and third devices and drops the 4097 on
    // the same port. Their sender indexes 0 and 1 come out as two rows in list order.
    const QList<DeviceBaseInfo> chosen = SendCardforTovelAccessor::devicesOfModel(list, list.at(2));
    const QList<KV::KCDEFINE::load_DeviceBase> rows = loadProgramAcc::deviceRows(chosen);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(int(rows.at(0).senderIndex), 0);
    QCOMPARE(int(rows.at(1).senderIndex), 1);
    QCOMPARE(int(rows.at(0).portIndex), 4); // the port count
    QCOMPARE(int(rows.at(0).scanBoardIndex), 0xFFFF);
    QCOMPARE(rows.at(0).commPort, QStringLiteral("P"));
    QCOMPARE(rows.at(1).modelId, 4359);
}

void TestFirmware::progressTexts_data()
{
    QTest::addColumn<bool>("wholePort");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");
    // The percentage is cut, not rounded, and padded to three places, so 7.9 shows as 7 behind two
    // extra spaces. Indexes count from zero and the text from one: device 0 reads 01, and file
    // index 1 of 3 reads 2/3.
    QTest::newRow("one device") << false << 7.9
                                << QStringLiteral("正在升级设备： 01 当前更新进度：   7% (2/3)");
    // A broadcast goes to the whole port, so the text leaves the device number out although
    // deviceIndex is set.
    QTest::newRow("whole port") << true << 100.0 << QStringLiteral("正在升级 当前更新进度： 100% (2/3)");
}

void TestFirmware::progressTexts()
{
    QFETCH(bool, wholePort);
    QFETCH(double, percent);
    QFETCH(QString, text);
    KV::KCDEFINE::st_updataProcess p;
    p.fileCount = 3;
    p.currentFileIndex = 1;
    p.percent = percent;
    p.isBroadcast = wholePort;
    p.deviceIndex = 0;
    QCOMPARE(loadProgramAcc::progressText(p), text);
}

void TestFirmware::folderWithoutDescriptionFailsOnce()
{
    QTemporaryDir folder;
    // One unrelated file keeps the folder from being empty, so the failure comes from the absent
    // description alone.
    QFile other(folder.filePath(QStringLiteral("readme.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("x");
    other.close();
    UpdateRun run(folder.path());
    QList<bool> &ends = run.ends;
    QList<ST_OperationRes> &results = run.results;
    run.driver->apply_update(run.set.m_deviceInfo);
    QTRY_COMPARE(ends.size(), 1);
    QCOMPARE(ends.first(), false);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().m_eTag, TagApply_Update);
    QVERIFY(!results.first().m_bSuccess);
    QVERIFY(!results.first().m_bQuiet);
    QCOMPARE(results.first().m_strMessage, QStringLiteral("升级包无效"));
    // A stop outside an update reports nothing.
    run.driver->apply_updateExit();
    // Leaves time for a late signal, so that the counts below would show a second end or result.
    QTest::qWait(50);
    QCOMPARE(ends.size(), 1);
    QCOMPARE(results.size(), 1);
}

void TestFirmware::missingProgramFileNamed()
{
    // The description lists a program file the folder does not hold.
    QTemporaryDir folder;
    QFile description(folder.filePath(QStringLiteral("Config.xml")));
    QVERIFY(description.open(QIODevice::WriteOnly));
    description.write("<?xml version=\"1.0\"?>\n<DataPackage><DeviceTypes>FirstScaleDevice</DeviceTypes>"
                      "<Version>2.0</Version><ModuleID>1107</ModuleID>\n"
                      "<BeforeStartCmd><CommandConfig><CmdName>StartSpecialPack</CmdName></CommandConfig>"
                      "</BeforeStartCmd>\n<FileInfo><FileName>mcu.bin</FileName><FileLabel>MCU</FileLabel>"
                      "<CommandConfig><CmdName>SendFileData</CmdName></CommandConfig></FileInfo></DataPackage>\n");
    description.close();
    UpdateRun run(folder.path());
    QList<bool> &ends = run.ends;
    QList<ST_OperationRes> &results = run.results;
    // Counted after the setup, so the comparison at the end covers just the update: the file check
    // has to fail before a single request goes out.
    const int before = run.proxy.requestCount();
    run.driver->apply_update(run.set.m_deviceInfo);
    QTRY_COMPARE(ends.size(), 1);
    QCOMPARE(ends.first(), false);
    QCOMPARE(results.size(), 1);
    QVERIFY(!results.first().m_bSuccess);
    QCOMPARE(results.first().m_strMessage, QStringLiteral("升级包无效：程序包文件夹中缺少文件mcu.bin，未发送任何数据"));
    QCOMPARE(run.proxy.requestCount(), before);
}

QTEST_GUILESS_MAIN(TestFirmware)
#include "tst_firmware.moc"
