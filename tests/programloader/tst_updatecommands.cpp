#include "fakeloaderproxy.h"
#include "updatecommands.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace KV::KLoad;
using namespace KV::KCDEFINE;

class tst_UpdateCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dataBytes_data();
    void dataBytes();
    void dataCommandWrite();
    void sendFileData_data();
    void sendFileData();
    void sendFileDataEmptyFileFails();
    void sendFileDataMissingFileFails();
    void sendFileCount();
    void sendFileLengthWritesAndReportsOnce();
    void sendFileLengthFailureReportsOnce();
    void toleratedFailures_data();
    void toleratedFailures();
    void mcuHandshakeResends();
    void refusedWriteFails();
    void specialPackCutsTimeOut();
    void handshake_data();
    void handshake();
    void skipsOnEarlierFiles();
    void stopSuppressesReport();

private:
    struct Run
    {
        std::unique_ptr<IupdatCommand> command;
        std::unique_ptr<QSignalSpy> ends;
        std::unique_ptr<QSignalSpy> progress;
    };
    Run start(IupdatCommand *command, COMMANDCONFIG &cfg, const QString &path = QString(),
              bool noIncrease = false, int partSize = 512);
    QString writeFile(const QString &name, const QByteArray &bytes);

    FakeLoaderProxy *m_proxy = nullptr;
    std::unique_ptr<FakeLoaderProxy> m_proxyOwner;
    QTemporaryDir m_dir;
};

void tst_UpdateCommands::initTestCase() { registerProgramLoaderMetaTypes(); }

QString tst_UpdateCommands::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return file.fileName();
}

tst_UpdateCommands::Run tst_UpdateCommands::start(IupdatCommand *command, COMMANDCONFIG &cfg, const QString &path,
                                                  bool noIncrease, int partSize)
{
    m_proxyOwner.reset(new FakeLoaderProxy);
    m_proxy = m_proxyOwner.get();
    Run run;
    run.command.reset(command);
    run.ends.reset(new QSignalSpy(command, &IupdatCommand::signal_updateEnd));
    run.progress.reset(new QSignalSpy(command, &IupdatCommand::signal_updatePercent));
    load_DeviceBase device;
    device.senderIndex = 2;
    device.portIndex = 1;
    device.scanBoardIndex = 7;
    device.commPort = QStringLiteral("COM3");
    command->SetPara(m_proxy, device, FirstScaleDevice, noIncrease, path, 3, false);
    command->setPackMacSize(partSize);
    command->UpdateStep(cfg);
    return run;
}

using Answers = QList<QMap<QString, int>>;

static COMMANDCONFIG row(const QString &name, const QString &data = QString(), int address = 0x100)
{
    COMMANDCONFIG cfg;
    cfg.m_cmdConfig.m_cmdName = name;
    cfg.m_cmdConfig.m_data = data;
    cfg.m_cmdConfig.m_address = address;
    cfg.m_cmdConfig.m_timeOut = 3000;
    cfg.m_cmdConfig.m_specialPackID = 6;
    return cfg;
}

void tst_UpdateCommands::dataBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("1-0-255") << "1-0-255" << QByteArray::fromHex("0100ff");
    QTest::newRow("empty") << "" << QByteArray::fromHex("00");
    QTest::newRow("300") << "300" << QByteArray::fromHex("2c");
    QTest::newRow("0x10-7") << "0x10-7" << QByteArray::fromHex("0007");
    QTest::newRow("empty items") << "5--6" << QByteArray::fromHex("050006");
}

void tst_UpdateCommands::dataBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(IupdatCommand::dataBytes(text), bytes);
}

void tst_UpdateCommands::dataCommandWrite()
{
    COMMANDCONFIG cfg = row(QStringLiteral("anything"), QStringLiteral("1-2"), 0x12345678);
    cfg.m_cmdConfig.m_isCommonCmd = true;
    Run run = start(new IsCommonCmd_Command, cfg);
    QVERIFY(run.ends->wait(2000));
    QCOMPARE(m_proxy->writes.size(), 1);
    const RecordedWrite &w = m_proxy->writes.first();
    QCOMPARE(w.tag, QStringLiteral("IsCommonCmd_Tag"));
    QCOMPARE(w.data, QByteArray::fromHex("0102"));
    QCOMPARE(w.address, 0x12345678u);
    QCOMPARE(w.port, QStringLiteral("COM3"));
    QCOMPARE(int(w.destination), 2);
    QCOMPARE(int(w.portAddress), 1);
    QCOMPARE(int(w.cardIndex), 7);
    QCOMPARE(w.deviceType, 0);
    QCOMPARE(w.reserved, 6u);
    QCOMPARE(w.timeout, 3000);
    QVERIFY(!w.broadcast);
    QCOMPARE(run.ends->first().at(0).toBool(), true);
    QCOMPARE(run.ends->first().at(1).value<en_load_Error_type>(), LoadError_StepDone);
}

void tst_UpdateCommands::sendFileData_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("noIncrease");
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<QList<quint32>>("addresses");
    QTest::addColumn<QList<int>>("percents");
    QTest::newRow("1030") << 1030 << false << QList<int>{512, 512, 6} << QList<quint32>{0x100, 0x300, 0x500}
                          << QList<int>{49, 99, 100};
    QTest::newRow("1030 same address") << 1030 << true << QList<int>{512, 512, 6}
                                       << QList<quint32>{0x100, 0x100, 0x100} << QList<int>{49, 99, 100};
    QTest::newRow("1024") << 1024 << false << QList<int>{512, 512} << QList<quint32>{0x100, 0x300}
                          << QList<int>{50, 100};
    QTest::newRow("1 byte") << 1 << false << QList<int>{1} << QList<quint32>{0x100} << QList<int>{100};
}

void tst_UpdateCommands::sendFileData()
{
    QFETCH(int, size);
    QFETCH(bool, noIncrease);
    QFETCH(QList<int>, parts);
    QFETCH(QList<quint32>, addresses);
    QFETCH(QList<int>, percents);
    QByteArray content(size, '\0');
    for (int i = 0; i < size; ++i)
        content[i] = char(i * 13);
    const QString path = writeFile(QStringLiteral("prog.bin"), content);
    COMMANDCONFIG cfg = row(QStringLiteral("SendFileData"));
    cfg.m_fileCount = 2;
    cfg.m_selectFileIndex = 1;
    Run run = start(new SendFileData_Command, cfg, path, noIncrease);
    QVERIFY(run.ends->wait(2000));
    QCOMPARE(run.ends->size(), 1);
    QCOMPARE(run.ends->first().at(0).toBool(), true);
    QCOMPARE(m_proxy->writes.size(), parts.size());
    QByteArray joined;
    for (int i = 0; i < parts.size(); ++i) {
        const RecordedWrite &w = m_proxy->writes.at(i);
        QCOMPARE(w.data.size(), parts.at(i));
        QCOMPARE(w.address, addresses.at(i));
        QCOMPARE(w.tag, i + 1 == parts.size() ? QStringLiteral("SendFileDataEnd_Tag")
                                              : QStringLiteral("SendFileData_Tag"));
        joined += w.data;
        const auto p = run.progress->at(i).at(0).value<st_updataProcess>();
        QCOMPARE(int(p.percent), percents.at(i));
        QCOMPARE(p.fileCount, 2);
        QCOMPARE(p.currentFileIndex, 1);
        QCOMPARE(p.processCode, 12);
        QCOMPARE(p.deviceIndex, 3);
        QVERIFY(!p.isBroadcast);
    }
    QCOMPARE(joined, content);
    QCOMPARE(run.progress->size(), parts.size());
}

void tst_UpdateCommands::sendFileDataEmptyFileFails()
{
    const QString path = writeFile(QStringLiteral("empty.bin"), QByteArray());
    COMMANDCONFIG cfg = row(QStringLiteral("SendFileData"));
    Run run = start(new SendFileData_Command, cfg, path);
    QTRY_COMPARE(run.ends->size(), 1);
    QCOMPARE(run.ends->first().at(0).toBool(), false);
    QCOMPARE(run.ends->first().at(1).value<en_load_Error_type>(), LoadError_FileOpen);
    QVERIFY(m_proxy->writes.isEmpty());
    QVERIFY(run.progress->isEmpty());
}

void tst_UpdateCommands::sendFileDataMissingFileFails()
{
    COMMANDCONFIG cfg = row(QStringLiteral("SendFileLength"));
    Run run = start(new SendFileLength_Command, cfg, m_dir.filePath("missing"));
    QTRY_COMPARE(run.ends->size(), 1);
    QCOMPARE(run.ends->first().at(1).value<en_load_Error_type>(), LoadError_FileOpen);
    QVERIFY(m_proxy->writes.isEmpty());
}

void tst_UpdateCommands::sendFileCount()
{
    COMMANDCONFIG cfg = row(QStringLiteral("SendFileCount"));
    cfg.m_fileCount = 5;
    cfg.m_selectFileIndex = 2;
    cfg.m_cmdConfig.m_waitTime = 100000; // not its own record's: no wait
    Run run = start(new SendFileCount_Command, cfg);
    QVERIFY(run.ends->wait(2000));
    QCOMPARE(m_proxy->writes.size(), 1);
    QCOMPARE(m_proxy->writes.first().data, QByteArray::fromHex("05000300"));
    QCOMPARE(m_proxy->writes.first().tag, QStringLiteral("SendFileCount_Tag"));
}

void tst_UpdateCommands::sendFileLengthWritesAndReportsOnce()
{
    const QString path = writeFile(QStringLiteral("second.bin"), QByteArray(1500, 'x'));
    COMMANDCONFIG cfg = row(QStringLiteral("SendFileLength"), QString(), 0x1000);
    cfg.m_updataAllFileLength = 3000;
    cfg.m_currentSendFileLength = 1000;
    cfg.m_fileCount = 3;
    cfg.m_selectFileIndex = 1;
    Run run = start(new SendFileLength_Command, cfg, path);
    QVERIFY(run.ends->wait(2000));
    QCOMPARE(m_proxy->writes.size(), 4);
    const QList<quint32> addresses{0x1004, 0x1000, 0x1004, 0x100C};
    const QList<QByteArray> data{QByteArray::fromHex("00000000"), QByteArray::fromHex("b80b0000"),
                                 QByteArray::fromHex("e8030000"), QByteArray::fromHex("dc050000")};
    const QStringList tags{"SendFileLengthTemp_Tag", "SendFileLengthTemp_Tag", "SendFileLength_Tag",
                           "SendFileLengthTemp_Tag"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(m_proxy->writes.at(i).address, addresses.at(i));
        QCOMPARE(m_proxy->writes.at(i).data, data.at(i));
        QCOMPARE(m_proxy->writes.at(i).tag, tags.at(i));
    }
    QTRY_COMPARE(m_proxy->pending, 0);
    QCoreApplication::processEvents();
    QCOMPARE(run.ends->size(), 1);
    QCOMPARE(run.ends->first().at(0).toBool(), true);
}

void tst_UpdateCommands::sendFileLengthFailureReportsOnce()
{
    const QString path = writeFile(QStringLiteral("f.bin"), QByteArray(10, 'x'));
    COMMANDCONFIG cfg = row(QStringLiteral("SendFileLength"));
    m_proxyOwner.reset();
    Run run;
    auto *command = new SendFileLength_Command;
    m_proxyOwner.reset(new FakeLoaderProxy);
    m_proxy = m_proxyOwner.get();
    m_proxy->succeeds = [](const RecordedWrite &w, int) { return w.tag != QLatin1String("SendFileLength_Tag"); };
    run.command.reset(command);
    run.ends.reset(new QSignalSpy(command, &IupdatCommand::signal_updateEnd));
    command->SetPara(m_proxy, load_DeviceBase(), FirstScaleDevice, false, path, 0, false);
    command->UpdateStep(cfg);
    QVERIFY(run.ends->wait(2000));
    QTRY_COMPARE(m_proxy->pending, 0);
    QCoreApplication::processEvents();
    QCOMPARE(run.ends->size(), 1);
    QCOMPARE(run.ends->first().at(0).toBool(), false);
    QCOMPARE(run.ends->first().at(1).value<en_load_Error_type>(), LoadError_WriteFailed);
    QCOMPARE(m_proxy->specialEnds.size(), 1);
}

void tst_UpdateCommands::toleratedFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tolerated");
    QTest::newRow("SenderRestart") << "SenderRestart" << true;
    QTest::newRow("SenderForeReset") << "SenderForeReset" << true;
    QTest::newRow("SenderMCURestart") << "SenderMCURestart" << true;
    QTest::newRow("ScannerMCURestart") << "ScannerMCURestart" << false;
    QTest::newRow("ScannerFPGARestart") << "ScannerFPGARestart" << false;
    QTest::newRow("SendSenderFileType") << "SendSenderFileType" << false;
}

static IupdatCommand *commandFor(const QString &name)
{
    if (name == QLatin1String("SenderRestart"))
        return new SenderRestart_Command;
    if (name == QLatin1String("SenderForeReset"))
        return new SenderForeReset_Command;
    if (name == QLatin1String("SenderMCURestart"))
        return new SenderMCURestart_Command;
    if (name == QLatin1String("ScannerMCURestart"))
        return new ScannerMCURestart_Command;
    if (name == QLatin1String("ScannerFPGARestart"))
        return new ScannerFPGARestart_Command;
    return new SendFileType_Command;
}

void tst_UpdateCommands::toleratedFailures()
{
    QFETCH(QString, name);
    QFETCH(bool, tolerated);
    auto *command = commandFor(name);
    m_proxyOwner.reset(new FakeLoaderProxy);
    m_proxy = m_proxyOwner.get();
    m_proxy->succeeds = [](const RecordedWrite &, int) { return false; };
    QSignalSpy ends(command, &IupdatCommand::signal_updateEnd);
    std::unique_ptr<IupdatCommand> owner(command);
    command->SetPara(m_proxy, load_DeviceBase(), FirstScaleDevice, false, QString(), 0, false);
    COMMANDCONFIG cfg = row(name);
    cfg.m_cmdConfig.m_waitTime = 1;
    command->UpdateStep(cfg);
    QVERIFY(ends.wait(2000));
    QCOMPARE(ends.first().at(0).toBool(), tolerated);
    QCOMPARE(ends.first().at(1).value<en_load_Error_type>(),
             tolerated ? LoadError_ToleratedWrite : LoadError_WriteFailed);
    QCOMPARE(m_proxy->specialEnds.size(), tolerated ? 0 : 1);
}

void tst_UpdateCommands::mcuHandshakeResends()
{
    auto *command = new SenderMCUHandshake_Command;
    std::unique_ptr<IupdatCommand> owner(command);
    m_proxyOwner.reset(new FakeLoaderProxy);
    m_proxy = m_proxyOwner.get();
    m_proxy->succeeds = [](const RecordedWrite &, int) { return false; };
    QSignalSpy ends(command, &IupdatCommand::signal_updateEnd);
    command->SetPara(m_proxy, load_DeviceBase(), FirstScaleDevice, false, QString(), 0, false);
    COMMANDCONFIG cfg = row(QStringLiteral("SenderMCUHandshake"));
    cfg.m_cmdConfig.m_executeTimes = 0;
    command->UpdateStep(cfg);
    QVERIFY(ends.wait(2000));
    QCOMPARE(m_proxy->writes.size(), 2); // sent, then once more
    QCOMPARE(ends.first().at(0).toBool(), true);
}

void tst_UpdateCommands::refusedWriteFails()
{
    auto *command = new SenderRestart_Command;
    std::unique_ptr<IupdatCommand> owner(command);
    m_proxyOwner.reset(new FakeLoaderProxy);
    m_proxy = m_proxyOwner.get();
    m_proxy->refuseWrites = true;
    QSignalSpy ends(command, &IupdatCommand::signal_updateEnd);
    command->SetPara(m_proxy, load_DeviceBase(), FirstScaleDevice, false, QString(), 0, false);
    COMMANDCONFIG cfg = row(QStringLiteral("SenderRestart"));
    command->UpdateStep(cfg);
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first().at(0).toBool(), false);
    QCOMPARE(ends.first().at(1).value<en_load_Error_type>(), LoadError_WriteFailed);
}

void tst_UpdateCommands::specialPackCutsTimeOut()
{
    COMMANDCONFIG cfg = row(QStringLiteral("StartSpecialPack"));
    cfg.m_cmdConfig.m_timeOut = 70000;
    cfg.m_cmdConfig.m_specialPackID = 12;
    Run run = start(new StartSpecialPack_Command, cfg);
    QVERIFY(run.ends->wait(2000));
    QCOMPARE(m_proxy->specialStarts.size(), 1);
    QCOMPARE(m_proxy->specialStarts.first(), qMakePair(12, 4464));
    QCOMPARE(run.ends->first().at(0).toBool(), true);
    QCOMPARE(run.ends->first().at(1).value<en_load_Error_type>(), LoadError_StartSpecialPack);

    COMMANDCONFIG endCfg = row(QStringLiteral("EndSpecialPack"));
    Run end = start(new EndSpecialPack_Command, endCfg);
    QVERIFY(end.ends->wait(2000));
    QCOMPARE(end.ends->first().at(1).value<en_load_Error_type>(), LoadError_EndSpecialPack);
}

void tst_UpdateCommands::handshake_data()
{
    QTest::addColumn<int>("executeTimes");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("requests");
    const QMap<QString, int> none;
    const QMap<QString, int> other{{QStringLiteral("COM9"), 256}};
    const QMap<QString, int> back{{QStringLiteral("COM3"), 256}, {QStringLiteral("COM9"), 256}};
    QTest::newRow("back at once") << 2 << Answers{back} << true << 1;
    QTest::newRow("back on the third answer") << 3 << Answers{none, other, back} << true << 3;
    QTest::newRow("never back") << 2 << Answers{other} << false << 3;
    QTest::newRow("execute 0 asks once") << 0 << Answers{none} << false << 1;
}

void tst_UpdateCommands::handshake()
{
    QFETCH(int, executeTimes);
    QFETCH(Answers, answers);
    QFETCH(bool, result);
    QFETCH(int, requests);
    auto *command = new SoftWareHandshake_Command;
    std::unique_ptr<IupdatCommand> owner(command);
    m_proxyOwner.reset(new FakeLoaderProxy);
    m_proxy = m_proxyOwner.get();
    m_proxy->connectAnswers = answers;
    QSignalSpy ends(command, &IupdatCommand::signal_updateEnd);
    load_DeviceBase device;
    device.commPort = QStringLiteral("COM3");
    command->SetPara(m_proxy, device, FirstScaleDevice, false, QString(), 0, false);
    COMMANDCONFIG cfg = row(QStringLiteral("SoftWareHandshake"));
    cfg.m_cmdConfig.m_executeTimes = executeTimes;
    cfg.m_cmdConfig.m_waitTime = 1;
    command->UpdateStep(cfg);
    QVERIFY(ends.wait(2000));
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first().at(0).toBool(), result);
    QCOMPARE(m_proxy->connectRequests, requests);
}

void tst_UpdateCommands::skipsOnEarlierFiles()
{
    COMMANDCONFIG cfg = row(QStringLiteral("NoForceSoftWareHandshake"));
    cfg.m_fileCount = 3;
    cfg.m_selectFileIndex = 1;
    Run run = start(new NoForceSoftWareHandshake_Command, cfg);
    QCOMPARE(run.ends->size(), 1); // at once
    QCOMPARE(run.ends->first().at(1).value<en_load_Error_type>(), LoadError_NotLastFile);
    QCOMPARE(m_proxy->connectRequests, 0);

    COMMANDCONFIG reset = row(QStringLiteral("SenderNoForeReset"));
    reset.m_fileCount = 3;
    reset.m_selectFileIndex = 0;
    Run skip = start(new SenderNoForeReset_Command, reset);
    QVERIFY(skip.ends->wait(2000));
    QVERIFY(m_proxy->writes.isEmpty());
    QCOMPARE(skip.ends->first().at(1).value<en_load_Error_type>(), LoadError_StepDone);

    reset.m_selectFileIndex = 2;
    Run last = start(new SenderNoForeReset_Command, reset);
    QVERIFY(last.ends->wait(2000));
    QCOMPARE(m_proxy->tags(), QStringList{"SenderNoForeReset_Tag"});
}

void tst_UpdateCommands::stopSuppressesReport()
{
    const QString path = writeFile(QStringLiteral("big.bin"), QByteArray(4096, 'x'));
    COMMANDCONFIG cfg = row(QStringLiteral("SendFileData"));
    Run run = start(new SendFileData_Command, cfg, path);
    QCOMPARE(m_proxy->writes.size(), 1);
    run.command->setBExit(true);
    QTRY_COMPARE(m_proxy->specialEnds.size(), 1);
    QTRY_COMPARE(m_proxy->pending, 0);
    QCoreApplication::processEvents();
    QCOMPARE(m_proxy->writes.size(), 1);
    QVERIFY(run.ends->isEmpty());

    // An empty controller table after a stop reports nothing either.
    auto *command = new SoftWareHandshake_Command;
    std::unique_ptr<IupdatCommand> owner(command);
    m_proxy->connectAnswers = {QMap<QString, int>()};
    m_proxy->holdConnectAnswers = true;
    QSignalSpy ends(command, &IupdatCommand::signal_updateEnd);
    command->SetPara(m_proxy, load_DeviceBase(), FirstScaleDevice, false, QString(), 0, false);
    COMMANDCONFIG hs = row(QStringLiteral("SoftWareHandshake"));
    command->UpdateStep(hs);
    QTRY_COMPARE(m_proxy->connectRequests, 1);
    command->setBExit(true);
    const int endsBefore = m_proxy->specialEnds.size();
    m_proxy->releaseConnectAnswers();
    QCOMPARE(m_proxy->connectAnswered, 1);
    QCoreApplication::processEvents();
    QCOMPARE(m_proxy->specialEnds.size(), endsBefore + 1);
    QVERIFY(ends.isEmpty());
}

QTEST_GUILESS_MAIN(tst_UpdateCommands)
#include "tst_updatecommands.moc"
