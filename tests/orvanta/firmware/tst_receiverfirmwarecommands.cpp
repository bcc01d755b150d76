#include "firmware/receiverfirmwarecommands.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "fakelinkproxy.h"
#include "scannercardfileaccessor.h"

#include <QSignalSpy>

#include <cerrno>
#include <cstring>
#include <QTemporaryDir>
#include <QtTest>

using namespace KV::KCDEFINE;

namespace {

const QString Com = QStringLiteral("127.0.0.9:5200");

struct Message
{
    QString text;
    bool error;
};

class FakeInfoView : public CabinetAdvanceInfoView
{
public:
    QStringList calls;
    QList<ScannerBoardFirmwareInfo> rows;
    QString serial;
    QMap<int, QString> serials;
    bool showContent = false;
    void setFirmwareInfo(const QList<ScannerBoardFirmwareInfo> &r) override
    {
        rows = r;
        calls << QStringLiteral("firmware");
    }
    void setSerialNumber(const QString &text) override
    {
        serial = text;
        calls << QStringLiteral("serial");
    }
    void setSmartLedRow(int rows) override { calls << QStringLiteral("row %1").arg(rows); }
    void setSmartLedColumn(int columns) override { calls << QStringLiteral("column %1").arg(columns); }
    void setHideFlashIDInfo() override { calls << QStringLiteral("hide"); }
    void setShowFlashIDInfo() override { calls << QStringLiteral("show"); }
    void setIsHasFlashIDInfo(bool has) override { calls << QStringLiteral("has %1").arg(has); }
    void setMapSerialNumber(const QMap<int, QString> &s) override
    {
        serials = s;
        calls << QStringLiteral("map");
    }
    bool getIsShowFlashIDContent() const override { return showContent; }
};

class FakeHost : public FirmwareCommandHost
{
public:
    QList<CabinetInfo *> selected;
    QList<Message> messages;
    QStringList progress;
    int hides = 0;
    FakeInfoView view;
    bool hasView = true;
    QList<int> correctionTypes;
    QStringList configTargets;

    QList<CabinetInfo *> selectedCabinets() const override { return selected; }
    void setStatusBarMsg(const QString &text, bool error) override { messages.append({text, error}); }
    void showProcessing(const QString &text) override { progress << text; }
    void hideProcessing() override { ++hides; }
    QString projectPath() const override { return QStringLiteral("/projects/p"); }
    QWidget *dialogParent() const override { return nullptr; }
    CabinetAdvanceInfoView *cabinetAdvanceInfo() const override
    {
        return hasView ? const_cast<FakeInfoView *>(&view) : nullptr;
    }
    // The panel shows the cabinet selected alone.
    bool showsCard(const CabinetInfo *cabinet) const override
    {
        return cabinet && selected.size() == 1 && selected.first() == cabinet;
    }
    void setCorrectionType(int type) override { correctionTypes << type; }
    void getCabinetConfigFile(CabinetInfo *, const QString &target) override { configTargets << target; }
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

} // namespace

class tst_ReceiverFirmwareCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void selectionRules_data();
    void selectionRules();
    void readBackFolderRefused_data();
    void readBackFolderRefused();
    void upgradeRecordsOnePerSendingCard();
    void upgradeRefusedFolders_data();
    void upgradeRefusedFolders();
    void progressTexts();
    void versionsReadFpgaThenMcu();
    void versionsReadFailureStopsAtFpga();
    void serialNumberAndModules();
    void answersAfterTheSelectionMovedStayOnTheirCabinet();
    void configFileTarget();
    void configFileAsksBeforeReplacingAnother_data();
    void configFileAsksBeforeReplacingAnother();
    void correctionTypeResult();

private:
    CabinetInfo *cabinet(quint8 senderIndex, quint8 port, quint16 connect, int modelId);

    std::unique_ptr<FakeLinkProxy> m_proxy;
    std::unique_ptr<ScannerCardFileAccessor> m_accessor;
    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<ReceiverFirmwareCommands> m_commands;
    QList<CabinetInfo *> m_cabinets;
    int m_dialogs = 0;
};

CabinetInfo *tst_ReceiverFirmwareCommands::cabinet(quint8 senderIndex, quint8 port, quint16 connect, int modelId)
{
    const DeviceBaseInfo device(0x6101, Com, qint8(senderIndex), true, 4);
    auto *cab = new CabinetInfo;
    cab->setDeviceinfo(&device);
    cab->setUnPortID(qint8(port));
    cab->setUnConnectID(connect);
    cab->setModelId(modelId);
    m_cabinets << cab;
    return cab;
}

void tst_ReceiverFirmwareCommands::init()
{
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    m_accessor.reset(new ScannerCardFileAccessor(m_proxy.get()));
    m_host.reset(new FakeHost);
    m_commands.reset(new ReceiverFirmwareCommands(m_proxy.get(), m_host.get(), m_accessor.get()));
    m_dialogs = 0;
    // No dialog may block a test; every one asked for is counted and cancelled.
    m_commands->setSaveFileChooser([this](QWidget *, const QString &, const QString &, const QString &) {
        ++m_dialogs;
        return QString();
    });
    m_commands->setFolderChooser([this] {
        ++m_dialogs;
        return QString();
    });
}

void tst_ReceiverFirmwareCommands::cleanup()
{
    m_commands.reset();
    m_accessor.reset();
    m_proxy.reset();
    m_host.reset();
    qDeleteAll(m_cabinets);
    m_cabinets.clear();
}

void tst_ReceiverFirmwareCommands::selectionRules_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("read-back none") << "readback" << 0 << 0x4506 << "未选中要回读固件程序的箱体" << 0;
    QTest::newRow("read-back two") << "readback" << 2 << 0x4506 << "固件程序回读只支持单个箱体操作" << 0;
    QTest::newRow("read-back unsupported card") << "readback" << 1 << 0x1234 << "当前接收卡不支持固件程序回读" << 0;
    QTest::newRow("read-back cancelled") << "readback" << 1 << 0x4506 << "" << 1;
    QTest::newRow("upgrade none") << "upgrade" << 0 << 0x4506 << "未选中要升级固件程序的箱体" << 0;
    QTest::newRow("upgrade two, cancelled") << "upgrade" << 2 << 0x4506 << "当前选择路径文件为空或者路径有误" << 1;
    QTest::newRow("versions none") << "versions" << 0 << 0x4506 << "未选中要回读固件程序版本信息的箱体" << 0;
    QTest::newRow("versions two") << "versions" << 2 << 0x4506 << "固件程序版本信息回读只支持单个箱体操作" << 0;
    QTest::newRow("serial none") << "serial" << 0 << 0x4506 << "未选中箱体" << 0;
    QTest::newRow("serial two") << "serial" << 2 << 0x4506 << "当前操作只支持单个箱体" << 0;
}

void tst_ReceiverFirmwareCommands::selectionRules()
{
    QFETCH(QString, command);
    QFETCH(int, count);
    QFETCH(int, modelId);
    QFETCH(QString, message);
    QFETCH(int, dialogs);
    for (int i = 0; i < count; ++i)
        m_host->selected << cabinet(0, 0, quint16(i), modelId);
    if (command == QLatin1String("readback"))
        m_commands->slot_readScannerFirmware();
    else if (command == QLatin1String("upgrade"))
        m_commands->slot_sendScannerFirmware();
    else if (command == QLatin1String("versions"))
        m_commands->slot_readFirmwareInfo();
    else
        m_commands->slot_readFlashInfo();
    QCOMPARE(m_host->lastText(), message);
    if (!message.isEmpty())
        QVERIFY(m_host->messages.last().error);
    QCOMPARE(m_dialogs, dialogs);
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_ReceiverFirmwareCommands::readBackFolderRefused_data()
{
    QTest::addColumn<QString>("chosen");   // below the temporary folder
    QTest::addColumn<QString>("refused");  // the path the message names
    QTest::addColumn<QString>("reason");   // %1: that path
    // The save dialog hands back a file the user agreed to replace: the
    // programs go into a folder of that name, which cannot be made there.
    QTest::newRow("an existing file") << "prog.bin" << "prog.bin"
                                      << "%1 是已有的文件，固件程序要保存在以此为名的文件夹中。请另选一个名称";
    QTest::newRow("below a file") << "prog.bin/card" << "prog.bin/card"
                                  << "无法建立文件夹 %1：" + QString::fromLocal8Bit(std::strerror(ENOTDIR));
}

void tst_ReceiverFirmwareCommands::readBackFolderRefused()
{
    QFETCH(QString, chosen);
    QFETCH(QString, refused);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("prog.bin")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("the user's own file");
    existing.close();
    m_proxy->memory().addCard(SimulatedCardMemory::receiver(Com, 0, 0, 0));
    m_commands->setSaveFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
        return dir.filePath(chosen);
    });
    m_host->selected << cabinet(0, 0, 0, 0x4506);
    m_commands->slot_readScannerFirmware();
    QTRY_COMPARE(m_host->messages.size(), 1);
    QCOMPARE(m_host->lastText(),
             QStringLiteral("接收卡固件程序回读失败：") + reason.arg(QDir::toNativeSeparators(dir.filePath(refused))));
    QVERIFY(m_host->messages.last().error);
    // Told before the card is asked for anything; the file stays as it was.
    QCOMPARE(m_proxy->requestCount(), 0);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("the user's own file"));
}

void tst_ReceiverFirmwareCommands::upgradeRecordsOnePerSendingCard()
{
    const QList<CabinetInfo *> cabinets{cabinet(0, 0, 0, 0x4506), cabinet(0, 1, 3, 0x4506),
                                        cabinet(0, 2, 1, 0x4506), cabinet(2, 0, 0, 0x4508)};
    const QList<load_DeviceBase> records = ReceiverFirmwareCommands::upgradeDevices(cabinets);
    QCOMPARE(records.size(), 2);
    QCOMPARE(int(records.at(0).senderIndex), 0);
    QCOMPARE(int(records.at(0).portIndex), 0xFF);
    QCOMPARE(int(records.at(0).scanBoardIndex), 0xFFFF);
    QCOMPARE(records.at(0).commPort, Com);
    QCOMPARE(records.at(0).modelId, 0x4506);
    QCOMPARE(int(records.at(1).senderIndex), 2);
    QCOMPARE(records.at(1).modelId, 0x4508);
}

void tst_ReceiverFirmwareCommands::upgradeRefusedFolders_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("xml"); // the description's text after the declaration
    QTest::addColumn<QString>("message");
    const QString otherModel = QStringLiteral("<DataPackage><DeviceTypes>Scanner</DeviceTypes>"
                                              "<ModuleID>1</ModuleID></DataPackage>\n");
    QTest::newRow("empty folder") << "" << otherModel << "当前选择路径文件为空或者路径有误";
    QTest::newRow("no description") << "readme.txt" << otherModel << "当前选择路径文件为空或者路径有误";
    QTest::newRow("other model") << "Config.xml" << otherModel << "当前选择程序包不匹配";
    // For the selected card's model, with a field that does not read: the
    // message names the description, its line, the command or file and the field.
    const QString head = QStringLiteral("<DataPackage><DeviceTypes>Scanner</DeviceTypes><ModuleID>4506</ModuleID>\n");
    QTest::newRow("command address in hexadecimal")
        << "Config.xml"
        << head + "<FileInfo><FileName>rc.bin</FileName>\n<CommandConfig><CmdName>SendFileData</CmdName>"
                  "<Address>0x100000</Address></CommandConfig></FileInfo></DataPackage>\n"
        << "接收卡固件程序更新失败：程序包描述Config.xml第4行，命令SendFileData的Address“0x100000”无法识别。"
           "未发送任何数据，请检查程序包";
    // A number that reads but that no load can mean: the range is named.
    QTest::newRow("command address negative")
        << "Config.xml"
        << head + "<FileInfo><FileName>rc.bin</FileName>\n<CommandConfig><CmdName>SendFileData</CmdName>"
                  "<Address>-1</Address></CommandConfig></FileInfo></DataPackage>\n"
        << "接收卡固件程序更新失败：程序包描述Config.xml第4行，命令SendFileData的Address“-1”超出0至2147483647的范围。"
           "未发送任何数据，请检查程序包";
    QTest::newRow("command wait of 23 days")
        << "Config.xml"
        << head + "<FileInfo><FileName>rc.bin</FileName>\n<CommandConfig><CmdName>SendFileLength</CmdName>"
                  "<WaitTime>2000000000</WaitTime></CommandConfig></FileInfo></DataPackage>\n"
        << "接收卡固件程序更新失败：程序包描述Config.xml第4行，命令SendFileLength的WaitTime“2000000000”超出0至600000的范围。"
           "未发送任何数据，请检查程序包";
    QTest::newRow("file extension count mistyped")
        << "Config.xml" << head + "<FileInfo><FileName>rc.bin</FileName>\n<ExtendNum>x</ExtendNum></FileInfo>"
                                  "</DataPackage>\n"
        << "接收卡固件程序更新失败：程序包描述Config.xml第4行，文件rc.bin的ExtendNum“x”无法识别。"
           "未发送任何数据，请检查程序包";
    QTest::newRow("package step kind mistyped")
        << "Config.xml" << head + "<StepType>one</StepType></DataPackage>\n"
        << "接收卡固件程序更新失败：程序包描述Config.xml第3行，StepType“one”无法识别。未发送任何数据，请检查程序包";
    // A file the description lists that cannot be loaded: refused before
    // anything is sent, naming the file.
    QTest::newRow("program file missing")
        << "Config.xml"
        << head + "<FileInfo><FileName>rc.bin</FileName>\n<CommandConfig><CmdName>SendFileData</CmdName>"
                  "</CommandConfig></FileInfo></DataPackage>\n"
        << "接收卡固件程序更新失败：程序包描述Config.xml列出的文件rc.bin不在程序包文件夹中。未发送任何数据，请检查程序包";
    QTest::newRow("program file outside the package")
        << "Config.xml"
        << head + "<FileInfo><FileName>../rc.bin</FileName>\n<CommandConfig><CmdName>SendFileData</CmdName>"
                  "</CommandConfig></FileInfo></DataPackage>\n"
        << "接收卡固件程序更新失败：程序包描述Config.xml中的文件名“../rc.bin”指向程序包文件夹以外。未发送任何数据，请检查程序包";
    QTest::newRow("program file not protected")
        << "Config.xml"
        << head + "<FileInfo><FileName>Config.xml</FileName>\n<CommandConfig><CmdName>SendFileData</CmdName>"
                  "</CommandConfig></FileInfo></DataPackage>\n"
        << "接收卡固件程序更新失败：程序包中的文件Config.xml不是加密的程序文件，或已损坏。未发送任何数据，请检查程序包";
    QTest::newRow("cut short") << "Config.xml" << head + "<FileInfo><FileName>rc.b"
                               << "接收卡固件程序更新失败：程序包描述Config.xml第3行格式有误，无法读取。"
                                  "未发送任何数据，请检查程序包";
}

void tst_ReceiverFirmwareCommands::upgradeRefusedFolders()
{
    QFETCH(QString, content);
    QFETCH(QString, xml);
    QFETCH(QString, message);
    QTemporaryDir dir;
    if (!content.isEmpty()) {
        QFile file(dir.filePath(content));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n" + xml.toUtf8());
    }
    m_commands->setFolderChooser([&] { return dir.path(); });
    m_commands->sendScannerFirmware({cabinet(0, 0, 0, 0x4506)});
    QCOMPARE(m_host->lastText(), message);
    QVERIFY(m_host->messages.last().error);
    QVERIFY(m_host->progress.isEmpty());
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_ReceiverFirmwareCommands::progressTexts()
{
    st_updataProcess p;
    p.fileCount = 2;
    p.currentFileIndex = 0;
    p.percent = 40.0;
    QCOMPARE(ReceiverFirmwareCommands::readProgressText(p),
             QStringLiteral("固件程序共2个文件，当前回读第1个，回读进度：40%"));
    p.currentFileIndex = 1;
    p.percent = 99.7;
    QCOMPARE(ReceiverFirmwareCommands::upgradeProgressText(p),
             QStringLiteral("固件程序共2个文件，当前升级第2个，升级进度：99%"));
    m_commands->slot_readScannerFirmwareProcess(p);
    QCOMPARE(m_host->progress.last(), QStringLiteral("固件程序共2个文件，当前回读第2个，回读进度：99%"));
}

void tst_ReceiverFirmwareCommands::versionsReadFpgaThenMcu()
{
    CabinetInfo *cab = cabinet(1, 2, 3, 0x4506);
    m_host->selected << cab;
    const CardKey key = SimulatedCardMemory::receiver(Com, 1, 2, 3);
    m_proxy->memory().addCard(key);
    // Program information records: version bytes 4-7, remark from byte 8.
    m_proxy->replyWhen(
        [](const FakeRequest &r) { return r.tag.contains(QLatin1String("FPGA"), Qt::CaseInsensitive); },
        QByteArray::fromHex("00000000") + QByteArray::fromHex("0a0b0c0d") + QByteArray("fpga-r").leftJustified(248, '\0'));
    m_proxy->replyWhen(
        [](const FakeRequest &r) { return r.tag.contains(QLatin1String("MCU"), Qt::CaseInsensitive); },
        QByteArray::fromHex("00000000") + QByteArray::fromHex("01020310") + QByteArray("mcu-r").leftJustified(248, '\0'));
    cab->setFirmwareInfo({{QStringLiteral("old"), QStringLiteral("x"), QStringLiteral("y")}});

    m_commands->slot_readFirmwareInfo();
    QCOMPARE(m_host->progress, QStringList{QStringLiteral("正在回读接收卡固件版本信息，请稍侯...")});
    QTRY_COMPARE(m_host->lastText(), QStringLiteral("固件程序版本信息回读成功"));
    QVERIFY(!m_host->messages.last().error);
    QCOMPARE(m_proxy->requestCount(), 2);
    const QList<ScannerBoardFirmwareInfo> rows = cab->getFirmwareInfo();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).type, QStringLiteral("FPGA"));
    QCOMPARE(rows.at(0).version, QStringLiteral("Va.b.c.d"));
    QCOMPARE(rows.at(0).remark, QStringLiteral("fpga-r"));
    QCOMPARE(rows.at(1).type, QStringLiteral("MCU"));
    QCOMPARE(rows.at(1).version, QStringLiteral("V1.2.3.10"));
    QCOMPARE(m_host->view.rows.size(), 2);
    QCOMPARE(m_host->hides, 1);
}

void tst_ReceiverFirmwareCommands::versionsReadFailureStopsAtFpga()
{
    CabinetInfo *cab = cabinet(1, 2, 3, 0x4506);
    m_host->selected << cab;
    m_proxy->memory().addCard(SimulatedCardMemory::receiver(Com, 1, 2, 3));
    m_proxy->failWhen(FakeLinkProxy::any(), CommResults::timeout, PackageResults::timeOut);
    cab->setFirmwareInfo({{QStringLiteral("old"), QStringLiteral("x"), QStringLiteral("y")}});
    m_commands->slot_readFirmwareInfo();
    QTRY_COMPARE(m_host->lastText(), QStringLiteral("固件程序版本信息回读失败"));
    QVERIFY(m_host->messages.last().error);
    QCOMPARE(m_proxy->requestCount(), 1);
    QVERIFY(cab->getFirmwareInfo().isEmpty());
    QVERIFY(m_host->view.calls.isEmpty());
    QCOMPARE(m_host->hides, 1);

    // A request the link refuses ends the same way, at once, without a dialog.
    m_host->progress.clear();
    m_proxy->refuseWhen(FakeLinkProxy::any());
    m_commands->slot_readFirmwareInfo();
    QCOMPARE(m_host->lastText(), QStringLiteral("固件程序版本信息回读失败"));
    QVERIFY(m_host->progress.isEmpty());
}

void tst_ReceiverFirmwareCommands::serialNumberAndModules()
{
    CabinetInfo *cab = cabinet(0, 1, 0, 0x4506);
    m_host->selected << cab;
    cab->setSerialNumber(QStringLiteral("KEEP"));
    m_commands->slot_completedReadScannerSerialNumber(false, 0, cab);
    QCOMPARE(m_host->view.serial, QStringLiteral("----"));
    QCOMPARE(cab->getSerialNumber(), QStringLiteral("KEEP"));
    // The module read follows also after a failed serial number read.
    QTRY_VERIFY(m_proxy->requestCount() > 0);

    for (const auto &[serial, text] : {std::pair<int, QString>{255, QStringLiteral("FF")},
                                       std::pair<int, QString>{6699, QStringLiteral("1A2B")}}) {
        m_commands->slot_completedReadScannerSerialNumber(true, serial, cab);
        QCOMPARE(m_host->view.serial, text);
        QCOMPARE(cab->getSerialNumber(), text);
    }

    m_host->view.calls.clear();
    m_commands->slot_completedReadScannerSmartLedNumber(true, 2, 3);
    m_commands->slot_completedReadScannerSmartLedSerialNumber(false, {});
    QCOMPARE(m_host->view.calls, (QStringList{QStringLiteral("row 2"), QStringLiteral("column 3")}));
    m_host->view.calls.clear();
    m_host->view.showContent = true;
    m_commands->slot_completedReadScannerSmartLedSerialNumber(true, {{1, QStringLiteral("S1")}});
    QCOMPARE(m_host->view.calls, (QStringList{QStringLiteral("has 1"), QStringLiteral("map"), QStringLiteral("show")}));
    m_host->view.calls.clear();
    m_commands->slot_completedReadScannerSmartLedNumber(false, 0, 0);
    QCOMPARE(m_host->view.calls, (QStringList{QStringLiteral("hide"), QStringLiteral("has 0")}));
}

// The panel shows the one selected cabinet: answers that come after the
// selection moved to another cabinet are kept on their own cabinet's record
// and do not take the other cabinet's place in the panel.
void tst_ReceiverFirmwareCommands::answersAfterTheSelectionMovedStayOnTheirCabinet()
{
    CabinetInfo *read = cabinet(0, 1, 0, 0x4506);
    CabinetInfo *other = cabinet(0, 2, 0, 0x4506);
    const CardKey key = SimulatedCardMemory::receiver(Com, 0, 1, 0);
    m_proxy->memory().addCard(key);
    m_proxy->memory().addCard(SimulatedCardMemory::receiver(Com, 0, 2, 0));
    m_proxy->memory().setBytes(key, 0x0200008B, QByteArray::fromHex("2b1a"));
    QSignalSpy moduleCount(m_accessor.get(), &ScannerCardFileAccessor::signal_completedReadScannerSmartLedNumber);

    m_host->selected = {read};
    m_commands->slot_readFlashInfo();
    m_host->selected = {other};
    // The chain runs on to the module count, which this card does not give.
    QTRY_COMPARE(moduleCount.size(), 1);
    QCOMPARE(read->getSerialNumber(), QStringLiteral("1A2B"));
    QCOMPARE(m_host->view.calls, QStringList());

    m_proxy->replyWhen([](const FakeRequest &r) { return r.tag.contains(QLatin1String("FPGA"), Qt::CaseInsensitive); },
                       QByteArray(4, '\0') + QByteArray::fromHex("0a0b0c0d") + QByteArray(248, '\0'));
    m_proxy->replyWhen([](const FakeRequest &r) { return r.tag.contains(QLatin1String("MCU"), Qt::CaseInsensitive); },
                       QByteArray(4, '\0') + QByteArray::fromHex("01020310") + QByteArray(248, '\0'));
    m_host->selected = {read};
    m_commands->slot_readFirmwareInfo();
    m_host->selected.clear();
    QTRY_COMPARE(m_host->lastText(), QStringLiteral("固件程序版本信息回读成功"));
    QCOMPARE(read->getFirmwareInfo().size(), 2);
    QCOMPARE(m_host->view.calls, QStringList());
}

void tst_ReceiverFirmwareCommands::configFileTarget()
{
    CabinetInfo *cab = cabinet(0, 0, 0, 0x4506);
    QString caption;
    QString filter;
    m_commands->setSaveFileChooser([&](QWidget *, const QString &c, const QString &folder, const QString &f) -> QString {
        caption = c;
        filter = f;
        return folder + QStringLiteral("/D/card.backup.rcfgx");
    });
    m_commands->slot_readScannerConfigFile(cab);
    QCOMPARE(caption, QStringLiteral("保存接收卡配置文件"));
    QCOMPARE(filter, QStringLiteral("接收卡配置文件 (*.rcfgx)"));
    QCOMPARE(m_host->configTargets, QStringList{QStringLiteral("/projects/p/D/card")});

    m_commands->setSaveFileChooser([](QWidget *, const QString &, const QString &, const QString &) {
        return QString();
    });
    m_commands->slot_readScannerConfigFile(cab);
    QCOMPARE(m_host->configTargets.size(), 1);
}

void tst_ReceiverFirmwareCommands::configFileAsksBeforeReplacingAnother_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("read");
    QTest::newRow("bare name, kept") << "card" << 0 << true << false;
    QTest::newRow("bare name, replaced") << "card" << 1 << true << true;
    QTest::newRow("two dots, kept") << "card.backup.rcfgx" << 0 << true << false;
    // The dialog asked about this very file.
    QTest::newRow("the file itself") << "card.rcfgx" << 0 << false << true;
}

// The package is written under the name up to its first "." with its
// ending: a file of that name is asked about before the read-back starts.
void tst_ReceiverFirmwareCommands::configFileAsksBeforeReplacingAnother()
{
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("card.rcfgx"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList boxes;
    CustomMegBox::setAnswerHook([&](const QString &, const QString &text) {
        boxes << text;
        return answer;
    });
    m_commands->setSaveFileChooser(
        [&](QWidget *, const QString &, const QString &, const QString &) { return dir.filePath(chosen); });
    m_commands->slot_readScannerConfigFile(cabinet(0, 0, 0, 0x4506));
    CustomMegBox::setAnswerHook({});
    const QString question = QStringLiteral("文件“%1”已存在，是否替换？").arg(QDir::toNativeSeparators(existing));
    QCOMPARE(boxes, asked ? QStringList{question} : QStringList());
    QCOMPARE(m_host->configTargets, read ? QStringList{dir.filePath(QStringLiteral("card"))} : QStringList());
}

void tst_ReceiverFirmwareCommands::correctionTypeResult()
{
    m_commands->changeCorrectionType(2);
    QCOMPARE(m_commands->pendingCorrectionType(), 3);
    m_commands->slot_completedCabinetCorrectionOn(nullptr, false);
    QCOMPARE(m_host->lastText(), QStringLiteral("切换校正类型失败！"));
    QVERIFY(m_host->correctionTypes.isEmpty());
    m_commands->slot_completedCabinetCorrectionOn(nullptr, true);
    QCOMPARE(m_host->lastText(), QStringLiteral("切换校正类型成功！"));
    QCOMPARE(m_host->correctionTypes, QList<int>{3});
}

QTEST_MAIN(tst_ReceiverFirmwareCommands)
#include "tst_receiverfirmwarecommands.moc"
