#include "collectorfixtures.h"
#include "devicecapabilitycollection.h"
#include "hardwareinteractbase.h"
#include "monitorconfig.h"
#include "monitordaraaccessor.h"
#include "refreshrecords.h"
#include "serializecontroller.h"
#include "sendcardmodel.h"
#include "sensorrecords.h"
#include "signalfiles.h"
#include "capabilityfolder.h"

#include <QtTest>

#include <limits>

using namespace CollectorFixtures;

namespace {

const QString Com = QStringLiteral("COM1");
constexpr int Plain = 0x1101;
constexpr int Other = 0x1102;

QList<int> commandsOf(const QSignalSpy &spy)
{
    QList<int> commands;
    for (const QList<QVariant> &reply : spy)
        commands << reply.at(0).value<enum_socket_cmd_Type>();
    return commands;
}

} // namespace

class TestMonitorAccessor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void realTimeCommandsGoLast();
    void failingRefreshRepliesOnce();
    void failedReadEndsWithItsOwnReply_data();
    void failedReadEndsWithItsOwnReply();
    void refreshPeriodHasTheSettingsPageBounds_data();
    void refreshPeriodHasTheSettingsPageBounds();
    void refreshRetriesTheChain();
    void retryCountHasTheSettingsPageBounds_data();
    void retryCountHasTheSettingsPageBounds();
    void errorRatePasses_data();
    void errorRatePasses();
    void failedErrorRateLeavesNothingForTheNext();
    void errorRatePassCountHasThePageBounds_data();
    void errorRatePassCountHasThePageBounds();
    void requestPayloadOutsideWhatAClientAsksIsNotTaken_data();
    void requestPayloadOutsideWhatAClientAsksIsNotTaken();
    void errorRateCheckThatReadsNoCardEnds_data();
    void errorRateCheckThatReadsNoCardEnds();
    void countsOfACardThatMissedAPassAreNotShown_data();
    void countsOfACardThatMissedAPassAreNotShown();
    void stopAndResume();
    void timedRefreshesDueInAPauseRunOnce();
    void pauseWrittenBeforeStartHolds();
    void deviceListFollowsTheControllerTable();
    void listFoundAgainKeepsTheModel();
    void undescribedControllerIsNamed();
    void reconnectAnsweredBeforeRebuild();
    void reconnectAnsweredBeforeItsTurn();
    void reconnectAskedInARegistrationsWait_data();
    void reconnectAskedInARegistrationsWait();
    void configurationCommandEchoes();

private:
    void setTable(const QList<std::tuple<QString, int, int, QString>> &rows);

    QTemporaryDir m_dir;
    FakeLinkProxy *m_proxy = nullptr;
    MonitorDaraAccessor *m_accessor = nullptr;
    QSignalSpy *m_replies = nullptr;
};

void TestMonitorAccessor::initTestCase()
{
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    QVERIFY(writeCapability(m_dir.path(), Plain, QStringLiteral("Plain"),
                            "  <sendProperty><NetPortCount>4</NetPortCount></sendProperty>\n"));
    QVERIFY(writeCapability(m_dir.path(), Other, QStringLiteral("Other"),
                            "  <sendProperty><CoaxialCount>2</CoaxialCount><NetPortCount>8</NetPortCount></sendProperty>\n"));
    QVERIFY(DeviceCapabilityCollection::createInstance(m_dir.path()));
}

void TestMonitorAccessor::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_accessor = new MonitorDaraAccessor(m_proxy, QString());
    m_replies = new QSignalSpy(m_accessor, &MonitorDaraAccessor::signal_readInfoResult);
}

void TestMonitorAccessor::cleanup()
{
    delete m_replies;
    delete m_accessor;
    delete m_proxy;
}

void TestMonitorAccessor::setTable(const QList<std::tuple<QString, int, int, QString>> &rows)
{
    IOrvServerBaseProxy::EquipmentMap table;
    for (const auto &row : rows) {
        auto *info = new EquipmentInfo;
        info->setModuleID(quint16(std::get<1>(row)));
        info->setEquipTypeCount(std::get<2>(row));
        info->setFirstSenderSN(std::get<3>(row));
        table.insert(std::get<0>(row), info);
    }
    m_proxy->setEquipmentTable(table);
}

void TestMonitorAccessor::realTimeCommandsGoLast()
{
    m_accessor->slot_isStopMonitor(true);
    for (enum_socket_cmd_Type type : {CmdErrorRate, CmdRealTimeRefresh, CmdSenderVersion, CmdRealTimeRefresh,
                                      CmdScannerVersion})
        m_accessor->appendCmd(type);
    m_accessor->sortCmd();
    QCOMPARE(m_accessor->queuedCommands(),
             (QList<enum_socket_cmd_Type>{CmdErrorRate, CmdSenderVersion, CmdScannerVersion, CmdRealTimeRefresh,
                                          CmdRealTimeRefresh}));
}

void TestMonitorAccessor::failingRefreshRepliesOnce()
{
    // No sending device: the input-source collector fails at once.
    m_accessor->appendCmd(CmdRealTimeRefresh);
    QTRY_COMPARE(m_replies->count(), 3);
    QCOMPARE(commandsOf(*m_replies), (QList<int>{CmdRefreshResult, CmdDeviceStatus, CmdRealTimeRefresh}));
    const MonitorRefreshResultMode *result = m_accessor->model()->getRefreshResult();
    QCOMPARE(result->getReadTypes(), int(CmdRealTimeRefresh));
    QVERIFY(!result->refreshSuccessfull());
    QVERIFY(!m_accessor->isBusy());

    // The next command is served.
    m_accessor->appendCmd(CmdSenderVersion);
    QTRY_COMPARE(m_replies->count(), 4);
    QCOMPARE(commandsOf(*m_replies).last(), int(CmdSenderVersion));
}

// A read that fails as a whole (no card answers before its deadline) ends
// like a failed real-time refresh: the failure record, then the command's
// own reply, which is what ends the client's wait for it.
void TestMonitorAccessor::failedReadEndsWithItsOwnReply_data()
{
    QTest::addColumn<int>("cmd");
    QTest::newRow("error rates") << int(CmdErrorRate);
    QTest::newRow("receiving-card versions") << int(CmdScannerVersion);
    QTest::newRow("all versions") << int(CmdAllVersion);
}

void TestMonitorAccessor::failedReadEndsWithItsOwnReply()
{
    QFETCH(int, cmd);
    struct Scale
    {
        Scale() { HardwareInteractBase::setTimeScale(0.005); }
        ~Scale() { HardwareInteractBase::setTimeScale(1.0); }
    } scale;
    MonitorStoreController *model = m_accessor->model();
    addScreen(model, QStringLiteral("A"), {{Com, 0, 0, 0}});
    setSendCards(model, {{Com, {{Plain, 4}}}});
    m_proxy->holdWhen([](const FakeRequest &) { return true; });
    m_accessor->appendCmd(enum_socket_cmd_Type(cmd));
    QTRY_VERIFY(commandsOf(*m_replies).contains(cmd));
    QTRY_VERIFY(!m_accessor->isBusy());
    const QList<int> commands = commandsOf(*m_replies);
    QCOMPARE(commands.count(cmd), 1);
    QCOMPARE(commands.mid(commands.size() - 2), (QList<int>{CmdRefreshResult, cmd}));
    // The record right before it says the read stopped without success.
    MonitorStoreController client;
    SerializeController reader;
    reader.setModelController(&client);
    reader.monitorClientDeserializeJsonData(CmdRefreshResult, m_replies->at(m_replies->size() - 2).at(1).toByteArray());
    QVERIFY(!client.getRefreshResult()->refreshing());
    QVERIFY(!client.getRefreshResult()->refreshSuccessfull());
}

void TestMonitorAccessor::refreshRetriesTheChain()
{
    m_accessor->model()->getMonitorConfigData()->setRetryTime(2);
    QSignalSpy sourceReads(m_accessor->collector(FactorySourceState), &HWDataControllerBase::signal_completedReadData);
    m_accessor->appendCmd(CmdRealTimeRefresh);
    QTRY_COMPARE(m_replies->count(), 3);
    QCOMPARE(sourceReads.count(), 3);
    QCOMPARE(commandsOf(*m_replies), (QList<int>{CmdRefreshResult, CmdDeviceStatus, CmdRealTimeRefresh}));
}

void TestMonitorAccessor::retryCountHasTheSettingsPageBounds_data()
{
    // The settings page offers 0 to 3 retries; a file or payload with other
    // counts is read within them.
    QTest::addColumn<int>("configured");
    QTest::addColumn<int>("reads");
    QTest::newRow("negative: no retry") << -4 << 1;
    QTest::newRow("page's maximum") << 3 << 1 + 3;
    QTest::newRow("one past the page's maximum") << 4 << 1 + 3;
    QTest::newRow("above the page's maximum") << 1000 << 1 + 3;
}

void TestMonitorAccessor::retryCountHasTheSettingsPageBounds()
{
    QFETCH(int, configured);
    QFETCH(int, reads);
    m_accessor->model()->getMonitorConfigData()->setRetryTime(configured);
    QSignalSpy sourceReads(m_accessor->collector(FactorySourceState), &HWDataControllerBase::signal_completedReadData);
    // No sending device: each pass of the chain fails at its first step.
    m_accessor->appendCmd(CmdRealTimeRefresh);
    QTRY_COMPARE(m_replies->count(), 3);
    QCOMPARE(commandsOf(*m_replies), (QList<int>{CmdRefreshResult, CmdDeviceStatus, CmdRealTimeRefresh}));
    QCOMPARE(sourceReads.count(), reads);
}

void TestMonitorAccessor::errorRatePasses_data()
{
    QTest::addColumn<int>("checkCount");
    QTest::addColumn<int>("passes");
    QTest::newRow("no request: two passes") << 0 << 2;
    QTest::newRow("five") << 5 << 5;
}

void TestMonitorAccessor::errorRatePasses()
{
    QFETCH(int, checkCount);
    QFETCH(int, passes);
    MonitorStoreController *model = m_accessor->model();
    addScreen(model, QStringLiteral("A"), {{Com, 0, 0, 0}});
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(Com, 0, 0, 0), 0x0200014B, QByteArray::fromHex("0900"));
    if (checkCount > 0) {
        QList<ScreenMonitorConfig *> screens{new ScreenMonitorConfig};
        model->getMonitorConfigData()->setLsScreenConfigData(screens, false);
        auto *request = new AppointRefreshModel;
        request->setScreenName(QStringLiteral("A"));
        request->setCheckErrorRateNum(checkCount);
        model->setAppointRefreshList({request});
    }
    m_accessor->appendCmd(CmdErrorRate);
    QTRY_VERIFY(commandsOf(*m_replies).contains(CmdErrorRate));
    QCOMPARE(commandsOf(*m_replies).last(), int(CmdErrorRate));
    QCOMPARE(m_proxy->requestCount(), passes);
    const ErrorRateModelData *record = cabinetsOf(*model).at(0)->getMonitorDataModel()->scannerMonitorData()
                                           ->getErrorRateModelData();
    QVERIFY(record->getIsValid());
    QCOMPARE(record->getFirstErrorCount(), 9);
    QCOMPARE(record->getSecondErrorCount(), 9);
    if (passes >= 5)
        QCOMPARE(record->getFifthErrorCount(), 9);
    else
        QCOMPARE(record->getFifthErrorCount(), ErrorRateModelData().getFifthErrorCount());
    QVERIFY(record->getErrorRateList().isEmpty());
    // The request that was served is gone.
    QVERIFY(model->getAppointRefreshList().isEmpty());
}

// A check whose read stops part way leaves neither its request nor the
// counts of its finished passes to the next check.
void TestMonitorAccessor::failedErrorRateLeavesNothingForTheNext()
{
    struct Scale
    {
        Scale() { HardwareInteractBase::setTimeScale(0.005); }
        ~Scale() { HardwareInteractBase::setTimeScale(1.0); }
    } scale;
    MonitorStoreController *model = m_accessor->model();
    const CabinetSpec onA{Com, 0, 0, 0};
    const CabinetSpec onB{Com, 0, 1, 0};
    addScreen(model, QStringLiteral("A"), {onA});
    addScreen(model, QStringLiteral("B"), {onB});
    QList<ScreenMonitorConfig *> screens{new ScreenMonitorConfig};
    model->getMonitorConfigData()->setLsScreenConfigData(screens, false);
    m_proxy->memory().setBytes(receiverKey(onA), 0x0200014B, QByteArray::fromHex("0900"));
    m_proxy->memory().setBytes(receiverKey(onB), 0x0200014B, QByteArray::fromHex("0500"));

    // The client's request payloads, as the error-rate page sends them.
    MonitorStoreController client;
    SerializeController writer;
    writer.setModelController(&client);
    const auto ask = [&](const QString &screen, int checkCount) {
        AppointRefreshModel request;
        request.setSelectType(AppointOneScreen);
        request.setScreenName(screen);
        request.setCheckErrorRateNum(checkCount);
        client.setAppointRefreshModel(&request);
        m_accessor->slot_cmdResult(CmdErrorRate, writer.monitorClientPackSendRequest(CmdErrorRate));
    };

    // Screen A, three passes: the first is answered, the second never is.
    int seen = 0;
    m_proxy->holdWhen([&seen](const FakeRequest &) { return ++seen > 1; });
    ask(QStringLiteral("A"), 3);
    QTRY_VERIFY(commandsOf(*m_replies).contains(CmdErrorRate));
    QTRY_VERIFY(!m_accessor->isBusy());
    m_proxy->clearRules();
    m_proxy->clearRequests();
    m_replies->clear();

    // Screen B, two passes: only B's card is read, twice.
    ask(QStringLiteral("B"), 2);
    QTRY_VERIFY(commandsOf(*m_replies).contains(CmdErrorRate));
    QCOMPARE(targets(*m_proxy, QStringLiteral("ReadBitErrorRateData")),
             (QList<QList<int>>{{0, 1, 0}, {0, 1, 0}}));
    const ErrorRateModelData *b = cabinetsOf(*model, 1).at(0)->getMonitorDataModel()->scannerMonitorData()
                                      ->getErrorRateModelData();
    QVERIFY(b->getIsValid());
    QCOMPARE(b->getFirstErrorCount(), 5);
    QCOMPARE(b->getSecondErrorCount(), 5);
    const ErrorRateModelData *a = cabinetsOf(*model, 0).at(0)->getMonitorDataModel()->scannerMonitorData()
                                      ->getErrorRateModelData();
    QVERIFY(a->getErrorRateList().isEmpty());
    QVERIFY(model->getAppointRefreshList().isEmpty());
}

// The error-rate page asks 2 to 5 passes: a request for fewer or more is
// refused when its check would start (answered as failed, its request
// dropped, no card read), and a refresh asked behind it is served at once.
// Before, a count of 2^31 - 1 held the cards for good.
void TestMonitorAccessor::errorRatePassCountHasThePageBounds_data()
{
    QTest::addColumn<int>("checkCount");
    QTest::addColumn<bool>("served");
    QTest::newRow("one, below the fewest") << 1 << false;
    QTest::newRow("two, the fewest") << 2 << true;
    QTest::newRow("five, the most") << 5 << true;
    QTest::newRow("six, one past the most") << 6 << false;
    QTest::newRow("2^31 - 1") << std::numeric_limits<int>::max() << false;
    QTest::newRow("negative") << -1 << false;
}

void TestMonitorAccessor::errorRatePassCountHasThePageBounds()
{
    QFETCH(int, checkCount);
    QFETCH(bool, served);
    MonitorStoreController *model = m_accessor->model();
    const CabinetSpec card{Com, 0, 0, 0};
    addScreen(model, QStringLiteral("A"), {card});
    QList<ScreenMonitorConfig *> screens{new ScreenMonitorConfig};
    model->getMonitorConfigData()->setLsScreenConfigData(screens, false);
    m_proxy->memory().setBytes(receiverKey(card), 0x0200014B, QByteArray::fromHex("0900"));

    // The request payload as the error-rate page sends it, then a refresh.
    MonitorStoreController client;
    SerializeController writer;
    writer.setModelController(&client);
    AppointRefreshModel request;
    request.setSelectType(AppointOneScreen);
    request.setScreenName(QStringLiteral("A"));
    request.setCheckErrorRateNum(checkCount);
    client.setAppointRefreshModel(&request);
    m_accessor->slot_cmdResult(CmdErrorRate, writer.monitorClientPackSendRequest(CmdErrorRate));
    m_accessor->slot_cmdResult(CmdRealTimeRefresh, QByteArray());

    QTRY_VERIFY_WITH_TIMEOUT(commandsOf(*m_replies).contains(CmdRealTimeRefresh), 10000);
    const QList<int> replies = commandsOf(*m_replies);
    const int answer = replies.indexOf(CmdErrorRate);
    QVERIFY(answer >= 0);
    QVERIFY(answer < replies.indexOf(CmdRealTimeRefresh));
    const QList<QList<int>> reads = targets(*m_proxy, QStringLiteral("ReadBitErrorRateData"));
    if (served) {
        // One read of the card a pass (the refresh behind cleared the
        // screens; the counts themselves are errorRatePasses').
        QCOMPARE(reads.size(), checkCount);
        for (const QList<int> &read : reads)
            QCOMPARE(read, (QList<int>{0, 0, 0}));
    } else {
        QCOMPARE(reads.size(), 0);
        // Told as failed before its own reply.
        QVERIFY(answer > 0);
        QCOMPARE(replies.at(answer - 1), int(CmdRefreshResult));
    }
    QVERIFY(model->getAppointRefreshList().isEmpty());
    QTRY_VERIFY(!m_accessor->isBusy());
}

// Every field of a request's payload that the server acts on and that
// refuses a value outside what a client can ask: a payload with one is not
// taken, whatever else it holds; one at the bound is.
void TestMonitorAccessor::requestPayloadOutsideWhatAClientAsksIsNotTaken_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("taken");
    for (const char *field : {"MstDevice", "MstPort", "SlvDevice", "SlvPort"}) {
        QTest::addRow("%s 255, the most", field) << QString::fromLatin1(field) << 255 << true;
        QTest::addRow("%s 256, one past", field) << QString::fromLatin1(field) << 256 << false;
        QTest::addRow("%s -1", field) << QString::fromLatin1(field) << -1 << false;
    }
}

void TestMonitorAccessor::requestPayloadOutsideWhatAClientAsksIsNotTaken()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(bool, taken);
    // A device list with one backup relation, written as a client writes it.
    MonitorStoreController client;
    SerializeController writer;
    writer.setModelController(&client);
    SendCardModelData devices;
    auto *port = new SendCardPortModelData;
    port->setStrCommPortName(QStringLiteral("COM7"));
    auto *relation = new BackInfoModelData;
    relation->setMstDevice(1);
    relation->setMstPort(2);
    relation->setSlvDevice(3);
    relation->setSlvPort(4);
    relation->setProperty(field.toLatin1().constData(), value);
    QList<BackInfoModelData *> relations{relation};
    port->setListModelSendCardRedundancy(relations);
    QMap<QString, SendCardPortModelData *> ports{{QStringLiteral("COM7"), port}};
    devices.setMapModelSendCardPort(ports, false);
    client.setSendCardModelData(&devices);
    m_accessor->slot_cmdResult(CmdSendCardData, writer.monitorClientPackSendRequest(CmdSendCardData));
    QCOMPARE(m_accessor->model()->getSendCardModelData()->getMapModelSendCardPort().contains(QStringLiteral("COM7")),
             taken);
}

// A check whose passes read no card (the asked screen is not there, or has
// no cabinet) ends each pass inside its own start; many passes asked for
// must not pile up on the stack and end the server.
void TestMonitorAccessor::errorRateCheckThatReadsNoCardEnds_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("screen not there") << QStringLiteral("gone");
    QTest::newRow("screen without cabinets") << QStringLiteral("empty");
}

void TestMonitorAccessor::errorRateCheckThatReadsNoCardEnds()
{
    QFETCH(QString, screen);
    MonitorStoreController *model = m_accessor->model();
    addScreen(model, QStringLiteral("A"), {{Com, 0, 0, 0}});
    addScreen(model, QStringLiteral("empty"), {});
    QList<ScreenMonitorConfig *> screens{new ScreenMonitorConfig};
    model->getMonitorConfigData()->setLsScreenConfigData(screens, false);
    auto *request = new AppointRefreshModel;
    request->setScreenName(screen);
    request->setCheckErrorRateNum(100000);
    model->setAppointRefreshList({request});
    m_accessor->appendCmd(CmdErrorRate);
    QTRY_VERIFY_WITH_TIMEOUT(commandsOf(*m_replies).contains(CmdErrorRate), 30000);
    QCOMPARE(m_proxy->requestCount(), 0);
    QTRY_VERIFY(!m_accessor->isBusy());
    // The server goes on serving.
    m_accessor->appendCmd(CmdUserConfigure);
    QTRY_VERIFY(commandsOf(*m_replies).contains(CmdUserConfigure));
}

// A card that does not answer every pass of a check has no counts of that
// check: it must not show the counts of an earlier check, nor a later pass's
// count as the first, as if they were this check's.
void TestMonitorAccessor::countsOfACardThatMissedAPassAreNotShown_data()
{
    QTest::addColumn<int>("failures");
    QTest::newRow("silent in the whole check") << -1;
    QTest::newRow("silent in the first pass") << 1;
}

void TestMonitorAccessor::countsOfACardThatMissedAPassAreNotShown()
{
    QFETCH(int, failures);
    MonitorStoreController *model = m_accessor->model();
    const CabinetSpec onA{Com, 0, 0, 0};
    const CabinetSpec onB{Com, 0, 1, 0};
    addScreen(model, QStringLiteral("A"), {onA, onB});
    m_proxy->memory().setBytes(receiverKey(onA), 0x0200014B, QByteArray::fromHex("0900"));
    m_proxy->memory().setBytes(receiverKey(onB), 0x0200014B, QByteArray::fromHex("0500"));
    const auto recordOf = [model](int port) {
        return cabinetAt(*model, 0, port, 0)->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData();
    };

    // A first check of two passes where both cards answer.
    m_accessor->appendCmd(CmdErrorRate);
    QTRY_VERIFY(commandsOf(*m_replies).contains(CmdErrorRate));
    QVERIFY(recordOf(1)->getIsValid());
    QCOMPARE(recordOf(1)->getFirstErrorCount(), 5);
    QTRY_VERIFY(!m_accessor->isBusy());
    m_replies->clear();

    // The next check: B now counts 7, but misses passes.
    m_proxy->memory().setBytes(receiverKey(onB), 0x0200014B, QByteArray::fromHex("0700"));
    m_proxy->failWhen(FakeLinkProxy::cardIs(receiverKey(onB)), CommResults::timeout, PackageResults::timeOut, 0,
                      failures);
    m_accessor->appendCmd(CmdErrorRate);
    QTRY_VERIFY(commandsOf(*m_replies).contains(CmdErrorRate));
    // The check is reported as not whole.
    QVERIFY(commandsOf(*m_replies).contains(CmdRefreshResult));
    QVERIFY(!model->getRefreshResult()->refreshSuccessfull());
    QVERIFY(recordOf(0)->getIsValid());
    QCOMPARE(recordOf(0)->getFirstErrorCount(), 9);
    QCOMPARE(recordOf(0)->getSecondErrorCount(), 9);
    const ErrorRateModelData *b = recordOf(1);
    QVERIFY2(!b->getIsValid(), qPrintable(QStringLiteral("counts %1, %2 shown as this check's")
                                              .arg(b->getFirstErrorCount())
                                              .arg(b->getSecondErrorCount())));
    QVERIFY(b->getErrorRateList().isEmpty());

    // What the page receives says the same.
    MonitorStoreController client;
    SerializeController reader;
    reader.setModelController(&client);
    reader.monitorClientDeserializeJsonData(CmdErrorRate, m_replies->last().at(1).toByteArray());
    QCOMPARE(client.getScreenModeData()->getListScreenUnitModelData().size(), 1);
    const CabinetInScreenModelData *shown = cabinetAt(client, 0, 1, 0);
    QVERIFY(shown);
    QVERIFY(!shown->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData()->getIsValid());
}

void TestMonitorAccessor::stopAndResume()
{
    m_accessor->slot_isStopMonitor(true);
    m_accessor->appendCmd(CmdSenderVersion);
    m_accessor->appendCmd(CmdRealTimeRefresh);
    m_accessor->appendCmd(CmdUserConfigure);
    QTest::qWait(3 * MonitorDaraAccessor::WorkerTickMs);
    // One notice per change of state, however many ticks pass.
    QCOMPARE(commandsOf(*m_replies), QList<int>{CmdMonitorStopped});
    QCOMPARE(m_accessor->queuedCommands().size(), 3);

    m_accessor->slot_isStopMonitor(false);
    // Queued commands are taken again, the refresh last.
    QTRY_COMPARE(m_replies->count(), 7);
    QCOMPARE(commandsOf(*m_replies),
             (QList<int>{CmdMonitorStopped, CmdMonitorResumed, CmdSenderVersion, CmdUserConfigure, CmdRefreshResult,
                         CmdDeviceStatus, CmdRealTimeRefresh}));
}

// Timed refreshes that fall due while the cards are paused (a long send, a
// hot-backup editor open) are one refresh after the resume, not one per
// period, each reading every card again.
void TestMonitorAccessor::timedRefreshesDueInAPauseRunOnce()
{
    m_accessor->slot_isStopMonitor(true);
    for (int period = 0; period < 5; ++period)
        m_accessor->timeoutRefresh();
    m_accessor->appendCmd(CmdSenderVersion);
    QCOMPARE(m_accessor->queuedCommands(), (QList<enum_socket_cmd_Type>{CmdRealTimeRefresh, CmdSenderVersion}));
    m_accessor->slot_isStopMonitor(false);
    QTRY_VERIFY(!m_accessor->isBusy() && m_accessor->queuedCommands().isEmpty());
    QCOMPARE(commandsOf(*m_replies).count(CmdRealTimeRefresh), 1);
    // A refresh the user asks for is still served as asked.
    m_accessor->timeoutRefresh();
    m_accessor->appendCmd(CmdRealTimeRefresh);
    QTRY_COMPARE(commandsOf(*m_replies).count(CmdRealTimeRefresh), 3);
}

// Started while the main program writes to the cards (its pause written
// before this server watched): nothing is read until the resume.
void TestMonitorAccessor::pauseWrittenBeforeStartHolds()
{
    QTemporaryDir home;
    SignalFiles::setFolderForTesting(home.filePath(QStringLiteral("Config")));
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(MonitorConfig::writeMonitorConfig(path, QLatin1String(MonitorConfig::StopText)));
    MonitorDaraAccessor accessor(m_proxy, path);
    QSignalSpy replies(&accessor, &MonitorDaraAccessor::signal_readInfoResult);
    accessor.appendCmd(CmdSenderVersion);
    QTRY_VERIFY(accessor.isStopped());
    QTRY_COMPARE(commandsOf(replies), QList<int>{CmdMonitorStopped});
    QCOMPARE(accessor.queuedCommands(), QList<enum_socket_cmd_Type>{CmdSenderVersion});
    QVERIFY(m_proxy->requests().isEmpty());

    QVERIFY(MonitorConfig::writeMonitorConfig(path, QLatin1String(MonitorConfig::ResumeText)));
    QTRY_COMPARE(commandsOf(replies), (QList<int>{CmdMonitorStopped, CmdMonitorResumed, CmdSenderVersion}));
    SignalFiles::setFolderForTesting(QString());
}

void TestMonitorAccessor::deviceListFollowsTheControllerTable()
{
    MonitorStoreController *model = m_accessor->model();
    auto ports = [model]() { return model->getSendCardModelData()->getMapModelSendCardPort(); };
    auto refreshes = [this]() { return m_accessor->queuedCommands().count(CmdRealTimeRefresh); };
    // Keep the worker from taking the refreshes while the list is checked.
    m_accessor->slot_isStopMonitor(true);

    setTable({{Com, Plain, 2, QStringLiteral("SN1")}, {QStringLiteral("COM9"), 0x7777, 1, QString()}});
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    QCOMPARE(refreshes(), 1);
    m_accessor->deviceListChanged();
    QCOMPARE(ports().keys(), QStringList{Com});
    const QList<DeviceModelData *> devices = ports().value(Com)->getListModelSendCardUnit();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(1)->getDeviceId(), 1);
    QCOMPARE(devices.at(1)->getStrSN(), QStringLiteral("SN1"));
    QCOMPARE(devices.at(1)->getDeviceType(), QStringLiteral("Plain"));
    QCOMPARE(devices.at(1)->getNetportCount(), 4);
    QCOMPARE(devices.at(1)->getIWorkStatus(), 1);

    // Other serial numbers only: no change.
    setTable({{Com, Plain, 2, QStringLiteral("SN2")}});
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    QCOMPARE(refreshes(), 1);

    // One device more, another model, a port gone: each is a change.
    setTable({{Com, Plain, 3, QStringLiteral("SN1")}});
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    QCOMPARE(refreshes(), 2);
    m_accessor->deviceListChanged();
    setTable({{Com, Other, 3, QStringLiteral("SN1")}});
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    QCOMPARE(refreshes(), 3);
    m_accessor->deviceListChanged();
    QCOMPARE(ports().value(Com)->getListModelSendCardUnit().at(0)->getNetportCount(), 2);
    setTable({});
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    QCOMPARE(refreshes(), 4);
    m_accessor->deviceListChanged();
    QVERIFY(ports().isEmpty());
}

// A controller one round missed and the next found again, both before the
// worker took a command: the model keeps the list it had.
void TestMonitorAccessor::listFoundAgainKeepsTheModel()
{
    MonitorStoreController *model = m_accessor->model();
    auto ports = [model]() { return model->getSendCardModelData()->getMapModelSendCardPort(); };
    m_accessor->slot_isStopMonitor(true);
    setTable({{Com, Plain, 2, QStringLiteral("SN1")}});
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    m_accessor->deviceListChanged();
    QCOMPARE(ports().value(Com)->getListModelSendCardUnit().size(), 2);

    setTable({{Com, Plain, 1, QStringLiteral("SN1")}});
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    setTable({{Com, Plain, 2, QStringLiteral("SN1")}});
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);

    m_accessor->slot_isStopMonitor(false);
    QTRY_VERIFY(commandsOf(*m_replies).contains(CmdRealTimeRefresh));
    QCOMPARE(ports().keys(), QStringList{Com});
    QCOMPARE(ports().value(Com)->getListModelSendCardUnit().size(), 2);
}

// A controller whose model no description names is left out of the list,
// so its cards are never read: the log says which and where a description
// goes, instead of refreshes that fail without a reason.
void TestMonitorAccessor::undescribedControllerIsNamed()
{
    m_accessor->slot_isStopMonitor(true);
    setTable({{QStringLiteral("COM7"), 0x7A7A, 1, QStringLiteral("SN7")}, {Com, Plain, 1, QStringLiteral("SN1")}});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("COM7.*0x7a7a.*")
                                                              + QRegularExpression::escape(userCapabilityFolder())));
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    QCOMPARE(m_accessor->model()->getSendCardModelData()->getMapModelSendCardPort().size(), 0);
    QCoreApplication::processEvents();
    m_accessor->sendReadCmdThread();
    // Applied when the worker runs again; the described port only.
    m_accessor->slot_isStopMonitor(false);
    QTRY_COMPARE(m_accessor->model()->getSendCardModelData()->getMapModelSendCardPort().keys(), QStringList{Com});
}

void TestMonitorAccessor::reconnectAnsweredBeforeRebuild()
{
    setTable({{Com, Plain, 1, QString()}});
    m_accessor->appendCmd(CmdReconnectDevice);
    QTRY_VERIFY(!m_accessor->isBusy() && m_accessor->queuedCommands().isEmpty());
    QCOMPARE(m_replies->count(), 0);
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    QCOMPARE(commandsOf(*m_replies), QList<int>{CmdReconnectDevice});
    // The rebuild found a new device list and refreshes on it.
    QTRY_VERIFY(commandsOf(*m_replies).contains(CmdRealTimeRefresh));
    QCOMPARE(m_accessor->model()->getSendCardModelData()->getMapModelSendCardPort().size(), 1);
    // Only once.
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    QCOMPARE(commandsOf(*m_replies).count(CmdReconnectDevice), 1);
}

// The reconnection a client asks for is done when its request arrives; the
// connect pass it starts may end before the worker takes the request (a
// refresh running, the cards paused): the client is answered all the same,
// once, or it waits for an answer that never comes.
void TestMonitorAccessor::reconnectAnsweredBeforeItsTurn()
{
    setTable({{Com, Plain, 1, QString()}});
    m_accessor->slot_isStopMonitor(true);
    m_accessor->slot_cmdResult(CmdReconnectDevice, QByteArray());
    QCOMPARE(m_accessor->queuedCommands(), QList<enum_socket_cmd_Type>{CmdReconnectDevice});
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    QCOMPARE(commandsOf(*m_replies), (QList<int>{CmdMonitorStopped, CmdReconnectDevice}));

    m_accessor->slot_isStopMonitor(false);
    QTRY_VERIFY(commandsOf(*m_replies).contains(CmdRealTimeRefresh));
    QTRY_VERIFY(!m_accessor->isBusy() && m_accessor->queuedCommands().isEmpty());
    // Taking the request later asks for nothing more.
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    QCOMPARE(commandsOf(*m_replies).count(CmdReconnectDevice), 1);
}

// A registration waits for seconds (here a timed refresh's, the device server
// gone); the device server starts again and a client asks a reconnection in
// that wait. It is answered once: after the connect pass when the device
// server registers this server now, at once with the failure when it does not.
void TestMonitorAccessor::reconnectAskedInARegistrationsWait_data()
{
    QTest::addColumn<bool>("backNow");
    QTest::addColumn<int>("attempts");
    QTest::newRow("device server back") << true << 2;
    QTest::newRow("still gone") << false << 2;
}

void TestMonitorAccessor::reconnectAskedInARegistrationsWait()
{
    QFETCH(bool, backNow);
    QFETCH(int, attempts);
    setTable({{Com, Plain, 1, QString()}});
    int calls = 0;
    m_accessor->setReRegister([&]() {
        if (++calls > 1)
            return backNow;
        // The window's slot and then the request's, run by the wait.
        if (m_accessor->isRegistering())
            m_accessor->askConnectPass();
        m_accessor->slot_cmdResult(CmdReconnectDevice, QByteArray());
        return false;
    });
    m_accessor->slot_notifyRegisterErrEvent(nullptr, nullptr);
    QTRY_VERIFY(!m_accessor->isBusy() && m_accessor->queuedCommands().isEmpty());
    m_replies->clear();
    m_accessor->timeoutRefresh();
    QCOMPARE(calls, attempts);
    QCOMPARE(m_accessor->hasRegisterError(), !backNow);

    const int answersBeforePass = commandsOf(*m_replies).count(CmdReconnectDevice);
    m_accessor->slot_CompleteConnectAllController(nullptr, nullptr);
    QTRY_VERIFY(!m_accessor->isBusy() && m_accessor->queuedCommands().isEmpty());
    const QList<int> replies = commandsOf(*m_replies);
    QCOMPARE(replies.count(CmdReconnectDevice), 1);
    QCOMPARE(answersBeforePass, backNow ? 0 : 1);
    if (backNow)
        return;
    // The failure record comes first, and says the read failed.
    const int answer = replies.indexOf(CmdReconnectDevice);
    QVERIFY(answer > 0);
    QCOMPARE(replies.at(answer - 1), int(CmdRefreshResult));
    MonitorStoreController client;
    SerializeController reader;
    reader.setModelController(&client);
    reader.monitorClientDeserializeJsonData(CmdRefreshResult, m_replies->at(answer - 1).at(1).toByteArray());
    QVERIFY(!client.getRefreshResult()->refreshing());
    QVERIFY(!client.getRefreshResult()->refreshSuccessfull());
}

void TestMonitorAccessor::refreshPeriodHasTheSettingsPageBounds_data()
{
    QTest::addColumn<int>("configured");
    QTest::addColumn<int>("interval");
    QTest::newRow("zero") << 0 << 30000;
    QTest::newRow("negative") << -1 << 30000;
    QTest::newRow("below") << 1000 << 30000;
    QTest::newRow("one below the minimum") << 29999 << 30000;
    QTest::newRow("minimum") << 30000 << 30000;
    QTest::newRow("above") << 90000 << 90000;
    QTest::newRow("maximum") << 10000000 << 10000000;
    QTest::newRow("one past the maximum") << 10000001 << 10000000;
    QTest::newRow("beyond the page") << 20000000 << 10000000;
}

// A configuration with no pause would make the server refresh without end;
// one beyond the page would refresh less often than the page shows.
void TestMonitorAccessor::refreshPeriodHasTheSettingsPageBounds()
{
    QFETCH(int, configured);
    QFETCH(int, interval);
    MonitorConfigData *config = m_accessor->model()->getMonitorConfigData();
    config->setIsAutoRefresh(true);
    config->setRefreshCycle(configured);
    m_accessor->appendCmd(CmdMonitorConfig);
    QTRY_COMPARE(m_replies->count(), 1);
    QList<int> running;
    for (QTimer *timer : m_accessor->findChildren<QTimer *>()) {
        if (timer->isActive() && !timer->isSingleShot())
            running.append(timer->interval());
    }
    QCOMPARE(running, QList<int>{interval});
}

void TestMonitorAccessor::configurationCommandEchoes()
{
    m_accessor->model()->getMonitorConfigData()->setIsAutoRefresh(false);
    m_accessor->appendCmd(CmdMonitorConfig);
    QTRY_COMPARE(m_replies->count(), 1);
    QCOMPARE(commandsOf(*m_replies), QList<int>{CmdMonitorConfig});
    QVERIFY(!m_replies->at(0).at(1).toByteArray().isEmpty());
}

QTEST_MAIN(TestMonitorAccessor)
#include "tst_monitoraccessor.moc"

