/*
 * Runs two complete ends of a monitoring link, a server and a client, in one process and passes
 * real payloads between them. A model filled by the ModelBuilders helpers is written by one
 * SerializeController, read by another, and the two models are then compared through their
 * serialised text. Further tests feed hand-written JSON and XML, damaged files and wrong-family
 * payloads to the readers to fix what is replaced, merged, defaulted or left alone. Much of the
 * checking concerns ownership: which records stay the same objects, which are copies, and which
 * must have no QObject parent after a write.
 */
#include "modelbuilders.h"
#include "monitordatamodelnames.h"
#include "monitordatasets.h"
#include "serializecontroller.h"
#include "serializer.h"
#include "testhome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ModelBuilders;

namespace {

// One end of the monitoring link: its model and its serialisation controller.
struct End
{
    // Members are destroyed in reverse order, so the serializer goes first, while the model whose
    // address it was given still exists. Keep the model declared before it.
    MonitorStoreController model;
    SerializeController serializer;
    End() { serializer.setModelController(&model); }
};

// Each family written by the given end, for comparing two models.
QByteArray family(End &end, const QString &name)
{
    // Models are compared as text because their records are separate objects on each end and
    // pointers could never match. The name has to be one of kFamilies: another name gives an empty
    // array for both ends, and two empty arrays compare equal.
    if (name == "config")
        return end.serializer.serializeConfigData();
    if (name == "screens")
        return end.serializer.serializeScreenData();
    if (name == "versions")
        return end.serializer.serializeDeviceInfo();
    if (name == "sendcards")
        return end.serializer.serializeSendCardData();
    if (name == "refresh")
        return end.serializer.serializeRefreshResultMode();
    if (name == "errorRate")
        return end.serializer.serializeErrorRateData();
    return QByteArray();
}

// The names family() understands. The rows of roundTrip_data pick from them, and the whole list
// serves as the snapshot of a model that should not change.
const QStringList kFamilies{"config", "screens", "versions", "sendcards", "refresh", "errorRate"};

// Opening with WriteOnly truncates, so a second call for the same path replaces the earlier
// content. The file is closed when the function returns, so a reader started afterwards sees all
// the bytes. A failing QVERIFY here only leaves this helper: the test is marked as failed, but its
// caller carries on.
void writeFile(const QString &path, const QByteArray &content)
{
    // The parent folder is created first because callers name files such as
    // config/userConfigure.xml inside a temporary folder that is still empty.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The name and the parameters are pasted in unescaped, so both must already be valid XML text. The
// model id matters most to the callers, since loaded descriptions are kept in a map under that
// number.
QByteArray descriptionXml(int modelId, const QString &name, const QByteArray &paras = "<IsSupportHDR>true</IsSupportHDR>")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceScanCardBase>\n  <CardBasicInformation>\n    <ModelID>"
        + QByteArray::number(modelId) + "</ModelID>\n    <Name>" + name.toUtf8()
        + "</Name>\n  </CardBasicInformation>\n  <DeviceScanCardParas>" + paras
        + "</DeviceScanCardParas>\n</DeviceScanCardBase>\n";
}

// Returns the live record of the model, so setting a count through it changes that model directly.
// The cabinet is an index into the screen's list and is not range-checked here.
ErrorRateModelData *receivingErrors(ScreenUnitModelData *screen, int cabinet)
{
    return screen->getListModelScanCardUnion().at(cabinet)->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData();
}

} // namespace

// Payloads of every command between a server and a client model, the
// readers' merge rules, the monitoring files and hostile input.
class TestMonitorPayloads : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the tests through these slots: initTestCase runs once before the others, and a
    // slot ending in _data fills the table for the slot of the same name without the suffix.
    // Renaming one of such a pair means renaming both.
    void initTestCase();
    void serializerRoundTrip();
    void roundTrip_data();
    void roundTrip();
    void writersPerCommand();
    void payloadsAsTheDocumentWritesThem();
    void realTimeKeepsErrorRates();
    void errorRateModeTakesPayload();
    void screenPayloadReplacesScreens();
    void screenWriteLeavesLiveRecordsLoose();
    void sendCardDuplicatePorts();
    void versionPayloads();
    void appointedRefreshesAccumulate();
    void hotBackupPayload();
    void dataControlRoundTrip();
    void dataSetHolders();
    void featureList();
    void descriptionFolder();
    void configurationFile();
    void configuredPeriodHasAFloor_data();
    void configuredPeriodHasAFloor();
    void countsThatDoNotFitKeepTheirDefault_data();
    void countsThatDoNotFitKeepTheirDefault();
    void versionRecordUpdate();
    void hostilePayloads_data();
    void hostilePayloads();
    void nestedRecordsAreHarmless();

private:
    // Qt's test locations below a home of this run's own.
    TestHome m_testHome;
};

// When initTestCase fails, Qt Test skips the other test functions, so none of them runs without a
// home of its own for the standard locations.
void TestMonitorPayloads::initTestCase()
{
    QVERIFY(m_testHome.isValid());
}

void TestMonitorPayloads::serializerRoundTrip()
{
    // Two named children and an unnamed one, in JSON and in XML.
    QObject root;
    // The object name becomes the record's key in the written tree, and the factory below is asked
    // for that same key on loading. The children are heap objects parented to the stack root,
    // which deletes them at the end.
    auto *first = new TemperatureModelData;
    first->setObjectName("first");
    first->setDTempearature(12.5);
    first->setParent(&root);
    auto *second = new FanConfigInfo;
    second->setFanCount(7);
    second->setParent(&root);
    // With no object name the writer falls back on the class name, so this record is written as
    // WorkModelData and is found under that name after loading.
    auto *unnamed = new WorkModelData;
    unnamed->setStatus(9);
    unnamed->setParent(&root);
    // Maps each written key to a function that makes an empty record of the right class; the
    // loader then fills in the properties. The keys must match the written ones exactly.
    Serializer::ObjectFactory factory;
    factory["first"] = [] { return new TemperatureModelData; };
    factory[FAN_CONFIG_NAME] = [] { return new FanConfigInfo; };
    factory["WorkModelData"] = [] { return new WorkModelData; };

    // One set of checks serves both formats, so JSON and XML must restore the same three children
    // and values. The count comes first, because it shows a lost child before the lookups below
    // dereference it.
    const auto check = [](QObject &loaded) {
        QCOMPARE(loaded.children().size(), 3);
        QCOMPARE(loaded.findChild<TemperatureModelData *>("first")->getDTempearature(), 12.5);
        QCOMPARE(int(loaded.findChild<FanConfigInfo *>(FAN_CONFIG_NAME)->getFanCount()), 7);
        QCOMPARE(loaded.findChild<WorkModelData *>("WorkModelData")->getStatus(), 9);
    };
    QByteArray json;
    QVERIFY(SerializeToJson().saveJson(&root, json));
    QObject fromJson;
    QVERIFY(SerializeToJson().loadJson(&fromJson, json, factory));
    check(fromJson);

    QTemporaryDir dir;
    const QString path = dir.filePath("tree.xml");
    QVERIFY(SerializeToXML().saveXml(&root, path));
    QObject fromXml;
    QVERIFY(SerializeToXML().loadXml(&fromXml, path, factory));
    check(fromXml);
}

// Every family of a filled model is the text QJsonDocument makes of it, byte
// for byte: the clients read the same replies however they are written.
void TestMonitorPayloads::payloadsAsTheDocumentWritesThem()
{
    // An empty reply would not pass either: QJsonDocument reports a parse error for empty input,
    // so the check of the error also proves that each family wrote something.
    End server;
    fillAll(server.model);
    for (const QString &name : kFamilies) {
        const QByteArray written = family(server, name);
        QJsonParseError parsed;
        const QJsonDocument document = QJsonDocument::fromJson(written, &parsed);
        QVERIFY2(parsed.error == QJsonParseError::NoError, qPrintable(name));
        // Parsing and writing again normalises the text, so equality fixes spacing, number format,
        // escaping and key order. QJsonObject keeps its keys sorted, which puts "children" before
        // "key" and "key" before "properties".
        QVERIFY2(written == document.toJson(QJsonDocument::Compact), qPrintable(name));
    }
}

void TestMonitorPayloads::roundTrip_data()
{
    // A family in neither list of a row is not checked for that command. Row 5, for example,
    // leaves "sendcards" out of both.
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QStringList>("equal");   // families equal on both sides afterwards
    QTest::addColumn<QStringList>("clientKept"); // families the client keeps as they were
    // This command works upwards: the client's settings travel in the request and the server takes
    // them. Hence "config" ends up equal although the client is the one that was changed, which
    // roundTrip confirms by looking for its value on the server.
    QTest::newRow("0 configuration") << 0 << QStringList{"config"} << QStringList{"screens", "versions", "sendcards"};
    // The reply to this command is a bare root object without records, as writersPerCommand
    // checks, so the client has nothing to take from it.
    QTest::newRow("1 monitor data") << 1 << QStringList() << kFamilies;
    QTest::newRow("2 real-time") << 2 << QStringList{"screens"} << QStringList{"config", "versions", "sendcards"};
    QTest::newRow("3 error rate") << 3 << QStringList{"screens"} << QStringList{"config", "versions", "sendcards"};
    QTest::newRow("4 sender versions") << 4 << QStringList{"versions"} << QStringList{"config", "screens", "sendcards"};
    QTest::newRow("5 scanner versions") << 5 << QStringList{"versions"} << QStringList{"config", "screens"};
    QTest::newRow("6 all versions") << 6 << QStringList{"versions"} << QStringList{"config", "screens", "sendcards"};
    QTest::newRow("7 hot backup") << 7 << QStringList() << kFamilies;
    QTest::newRow("8") << 8 << QStringList() << kFamilies;
    QTest::newRow("9 reconnect") << 9 << QStringList() << kFamilies;
    QTest::newRow("10 device status") << 10 << QStringList{"sendcards"} << QStringList{"config", "screens", "versions"};
    QTest::newRow("11 sending cards") << 11 << QStringList{"sendcards"} << QStringList{"config", "screens", "versions"};
    QTest::newRow("12 refresh result") << 12 << QStringList{"refresh"} << QStringList{"config", "screens", "sendcards"};
    // The server answers these with an empty payload, and reading that must leave the client as it
    // was.
    for (int cmd : {13, 14, 15, 16, 200})
        QTest::newRow(qPrintable(QString::number(cmd))) << cmd << QStringList() << kFamilies;
}

// Plays one full exchange for the command of the row: the client packs a request, the server reads
// it, the server writes a reply, the client reads it. The two models start out different, so that
// equality afterwards has to come from the exchange.
void TestMonitorPayloads::roundTrip()
{
    QFETCH(int, cmd);
    QFETCH(QStringList, equal);
    QFETCH(QStringList, clientKept);
    End server;
    End client;
    fillAll(server.model);
    // The client keeps bit-error counts of its own in real-time mode: the
    // server's are the defaults here, so that both models are equal.
    for (ScreenUnitModelData *screen : server.model.getScreenModeData()->getListScreenUnitModelData())
        QCOMPARE(receivingErrors(screen, 0)->getFirstErrorCount(), -1);
    // The client gets a configuration but no screens, versions or sending cards, so a reply that
    // brings those visibly changes it.
    fillConfig(client.model);
    // fillConfig sets 2 retries on both ends; 9 marks the client's copy, so the check at the end
    // can tell whose settings the server holds.
    client.model.getMonitorConfigData()->setRetryTime(9);
    client.model.getAppointRefreshModel()->setScreenName("Screen2");

    // The snapshot has to be taken after the client is set up and before the request is packed.
    // Writing "config" for it also copies the live settings to the working copy, an effect that
    // writersPerCommand checks.
    QMap<QString, QByteArray> before;
    for (const QString &name : kFamilies)
        before[name] = family(client, name);

    const auto command = enum_socket_cmd_Type(cmd);
    // The server must read the request before it writes the reply, because for some commands the
    // request changes its model: command 0 brings the configuration and command 3 an appointed
    // refresh.
    const QByteArray request = client.serializer.monitorClientPackSendRequest(command);
    server.serializer.deserializeServerMonitorData(request, command);
    const QByteArray reply = server.serializer.serializeServerMonitorData(command);
    client.serializer.monitorClientDeserializeJsonData(command, reply);

    for (const QString &name : equal)
        QCOMPARE(family(client, name), family(server, name));
    for (const QString &name : clientKept)
        QCOMPARE(family(client, name), before[name]);
    // Equality alone would also hold if the server had overwritten the client. Finding the
    // client's 9 on the server proves the direction.
    if (cmd == 0)
        QCOMPARE(server.model.getMonitorConfigData()->getRetryTime(), 9);
    // An error rate request carries the screen the client appointed, and the server files it in
    // its list of pending refreshes.
    if (cmd == 3) {
        QCOMPARE(server.model.getAppointRefreshList().size(), 1);
        QCOMPARE(server.model.getAppointRefreshList().at(0)->screenName(), QStringLiteral("Screen2"));
    }
    // Replies that carry the server's model change the client's.
    if (QList<int>{2, 3, 4, 5, 10, 12}.contains(cmd))
        QVERIFY(family(client, equal.first()) != before[equal.first()]);
}

// Fixes what each writer produces on its own, without a second end: which commands have no
// payload, which share one, and what writing does to the model it reads from.
void TestMonitorPayloads::writersPerCommand()
{
    End end;
    fillAll(end.model);
    for (int cmd : {8, 9, 13, 14, 15, 16, 200})
        QVERIFY2(end.serializer.serializeServerMonitorData(enum_socket_cmd_Type(cmd)).isEmpty(), qPrintable(QString::number(cmd)));
    // A command with a reply but no records still yields a root object. That differs from the
    // empty array of the commands above, and readers treat the two differently: one parses, the
    // other does not.
    QCOMPARE(end.serializer.serializeServerMonitorData(CmdMonitorData), QByteArray("{\"key\":\"QObject\"}"));
    // A real-time refresh request has nothing to carry, so the command number alone has to reach
    // the server.
    QVERIFY(end.serializer.monitorClientPackSendRequest(CmdRealTimeRefresh).isEmpty());
    QCOMPARE(end.serializer.monitorClientPackSendRequest(CmdReconnectDevice),
             end.serializer.monitorClientPackSendRequest(CmdSendCardData));
    QCOMPARE(end.serializer.monitorClientPackSendRequest(CmdSenderVersion),
             end.serializer.monitorClientPackSendRequest(CmdAllVersion));

    // The list holds pointers, so comparing it after the write proves that the model still has the
    // same objects in the same order, not copies with equal content.
    const QList<FirmwareVersionInfo *> versions = end.model.getListFirmwareVersionInfo();
    end.serializer.serializeDeviceInfo();
    QCOMPARE(end.model.getListFirmwareVersionInfo(), versions);
    // A parent left over from the written tree would be dangerous for a live record: QObject
    // deletes its children, so the record would go with the tree while the model still points to
    // it.
    for (FirmwareVersionInfo *version : versions)
        QVERIFY(!version->parent());

    // Writing the configuration makes the working copy equal to the live one.
    end.model.getMonitorConfigData()->setRefreshCycle(4321);
    end.serializer.serializeConfigData();
    // 4321 is below the 30000 ms minimum that reading applies. It arrives here unchanged, so
    // neither the setter nor the writer limits the period.
    QCOMPARE(end.model.getTempMonitorConfigData()->getRefreshCycle(), 4321);

    // The tree of the screen payload.
    const QByteArray screenBefore = end.serializer.serializeScreenData();
    // Walks down the first branch of the payload: the root object, ScreenModelData, the screen,
    // its first cabinet, and the data set with its two groups of sensor data. The readers depend
    // on this nesting and on the key at each level.
    const QJsonObject top = QJsonDocument::fromJson(screenBefore).object();
    const QJsonObject model = top.value("children").toArray().at(0).toObject();
    QCOMPARE(model.value("key").toString(), QStringLiteral("ScreenModelData"));
    const QJsonObject screen = model.value("children").toArray().at(0).toObject();
    // The screen's name travels in the property called WarningData, which is why the hand-written
    // payloads further down use that property to name their screens.
    QCOMPARE(screen.value("properties").toObject().value("WarningData").toString(), QStringLiteral("Screen1"));
    const QJsonObject dataSet = screen.value("children").toArray().at(0).toObject().value("children").toArray().at(0).toObject();
    QCOMPARE(dataSet.value("key").toString(), QStringLiteral("MonitorStoreDataSet"));
    // The key goes over the link spelled exactly like this, and the monitor card's data comes
    // before the receiving card's. Changing either changes the text that the other end reads.
    QCOMPARE(dataSet.value("children").toArray().at(0).toObject().value("key").toString(), QStringLiteral("Monitor_Catd_Data_Model_Name"));
    QCOMPARE(dataSet.value("children").toArray().at(1).toObject().value("key").toString(), QStringLiteral("Scanner_Data_Model_Name"));
    // A second write gives the same bytes, so writing does not use up or reorder the records it
    // passes over.
    QCOMPARE(end.serializer.serializeScreenData(), screenBefore);
}

// In real-time mode the bit-error counts of a receiving card belong to the client and outlive a
// new payload, provided the cabinet is found again and is online. The test gives each source its
// own numbers so that the origin of each result can be read off.
void TestMonitorPayloads::realTimeKeepsErrorRates()
{
    End server;
    End client;
    // Same identities on both sides: COM3, device 0, ports 0..3, chain 0.
    QList<ScreenUnitModelData *> serverScreens{makeScreen("S", 4)};
    server.model.getScreenModeData()->setListScreenUnitModelData(serverScreens, true);
    QList<ScreenUnitModelData *> clientScreens{makeScreen("S", 4)};
    client.model.getScreenModeData()->setListScreenUnitModelData(clientScreens, true);
    // The server has 99 for each receiving card and 77 for each monitor card, while the client has
    // 10, 11, 12 and 13. After the payload, 11 can only be the client's own count and 99 would
    // mean it was overwritten.
    for (int i = 0; i < 4; ++i) {
        receivingErrors(server.model.getScreenUnitModelData("S"), i)->setFirstErrorCount(99);
        server.model.getScreenUnitModelData("S")->getListModelScanCardUnion().at(i)->getMonitorDataModel()
            ->monitorCardMonitorData()->getErrorRateModelData()->setFirstErrorCount(77);
        receivingErrors(client.model.getScreenUnitModelData("S"), i)->setFirstErrorCount(10 + i);
    }
    // Only the server knows that this cabinet is offline, so the client learns it from the payload
    // it is merging.
    server.model.getScreenUnitModelData("S")->getListModelScanCardUnion().at(3)->setIsOnline(false);

    client.serializer.monitorClientDeserializeJsonData(CmdRealTimeRefresh, server.serializer.serializeServerMonitorData(CmdRealTimeRefresh));
    ScreenUnitModelData *screen = client.model.getScreenUnitModelData("S");
    QCOMPARE(receivingErrors(screen, 1)->getFirstErrorCount(), 11); // port 1, chain 0
    QCOMPARE(receivingErrors(screen, 2)->getFirstErrorCount(), 12); // port 2 keeps its own
    // The cabinet on port 2 gets its own 12 back rather than the 11 of its neighbour, so counts
    // are matched by the cabinet's identity and not handed over in bulk.
    QCOMPARE(receivingErrors(screen, 3)->getFirstErrorCount(), -1); // offline: defaults
    // Only the receiving card's counts are held back. Those of the monitor card in the same
    // cabinet are taken from the server.
    QCOMPARE(screen->getListModelScanCardUnion().at(1)->getMonitorDataModel()->monitorCardMonitorData()
                 ->getErrorRateModelData()->getFirstErrorCount(), 77);
}

// The counterpart of realTimeKeepsErrorRates: the same kind of screen payload is read, but under
// the error rate command the counts are what was asked for, so the server's 5 must replace the
// client's value.
void TestMonitorPayloads::errorRateModeTakesPayload()
{
    End server;
    End client;
    fillScreens(server.model, 4, 1);
    fillScreens(client.model, 4, 1);
    receivingErrors(server.model.getScreenUnitModelData("Screen1"), 1)->setFifthErrorCount(5);
    client.serializer.monitorClientDeserializeJsonData(CmdErrorRate, server.serializer.serializeServerMonitorData(CmdErrorRate));
    QCOMPARE(receivingErrors(client.model.getScreenUnitModelData("Screen1"), 1)->getFifthErrorCount(), 5);
}

// Outside the real-time merge a screen payload is a replacement: old screens and cabinets are
// destroyed and new ones are built. A raw pointer to a screen or cabinet must therefore not be
// kept across deserializeScreenData.
void TestMonitorPayloads::screenPayloadReplacesScreens()
{
    End server;
    End client;
    fillScreens(server.model, 3);
    fillScreens(client.model, 2);
    // QPointer turns null when its object is destroyed, which makes the end of the old records
    // observable without touching freed memory. The pointers have to be taken before the payload
    // is read.
    QPointer<ScreenUnitModelData> oldScreen(client.model.getScreenModeData()->getListScreenUnitModelData().at(0));
    QPointer<CabinetInScreenModelData> oldCabinet(oldScreen->getListModelScanCardUnion().at(0));
    client.serializer.deserializeScreenData(server.serializer.serializeScreenData(), false);
    QVERIFY(oldScreen.isNull() && oldCabinet.isNull());
    // The client had two cabinets per screen and now has the server's three, so the lists were not
    // joined.
    QCOMPARE(client.model.getScreenUnitModelData("Screen2")->getListModelScanCardUnion().size(), 3);
    QCOMPARE(client.model.getScreenUnitModelData("Screen2")->getCheckValue(), 0x1237u);
    const CabinetInScreenModelData *cabinet = client.model.getScreenUnitModelData("Screen2")->getListModelScanCardUnion().at(2);
    // From here on one value or count is checked at each depth, from the cabinet through fans,
    // voltages and cables to the colour status of a single cable. A reader that skipped a level
    // would lose everything below it.
    QCOMPARE(cabinet->getDeviceModelId(), 4355);
    const MonitorDataModel *set = cabinet->getMonitorDataModel()->scannerMonitorData();
    QCOMPARE(set->getListFanInfo().size(), 4);
    QCOMPARE(set->getListVoltageExp().size(), 8);
    QCOMPARE(set->getListCableConnectModelData().size(), 2);
    QCOMPARE(set->getListCableConnectModelData().at(1)->getLsRGBStatus().size(), 3);
    QVERIFY(!set->getListCableConnectModelData().at(1)->getLsRGBStatus().at(1)->getBIsRedOk());
    QCOMPARE(set->getVersionModelData()->getListProgramInfo().size(), 1);
}

void TestMonitorPayloads::screenWriteLeavesLiveRecordsLoose()
{
    // The screen payload is written from the live records: they leave the
    // written tree whole and without a parent, and the next payload shows
    // what changed in between.
    End server;
    fillScreens(server.model, 3);
    ScreenModelData *screens = server.model.getScreenModeData();
    const QByteArray first = server.serializer.serializeScreenData();
    // Collects the live records at each level of the tree, since the writer could leave a wrong
    // parent at one level and not at another.
    QList<QObject *> records{screens};
    for (ScreenUnitModelData *screen : screens->getListScreenUnitModelData()) {
        records << screen;
        for (CabinetInScreenModelData *cabinet : screen->getListModelScanCardUnion()) {
            MonitorStoreDataSet *sets = cabinet->getMonitorDataModel();
            records << cabinet << sets << sets->scannerMonitorData() << sets->monitorCardMonitorData()
                    << sets->scannerMonitorData()->getTemperatureModelData();
        }
    }
    // Guards the loops above: the container, then two screens, each counting itself and five
    // records for each of its three cabinets, which makes 1 + 2 * 16 = 33. With fewer records the
    // checks below would prove less than they seem to.
    QCOMPARE(records.size(), 1 + 2 * (1 + 3 * 5));
    for (const QObject *record : qAsConst(records)) {
        QVERIFY(!record->parent());
        // Children are checked as well as the parent, because a nested record left attached to a
        // live one would be deleted together with it.
        QVERIFY(record->children().isEmpty());
    }
    QCOMPARE(server.serializer.serializeScreenData(), first);

    // Changed only after the first write, so the client can read 61.5 only if the second payload
    // was built afresh from the live record.
    CabinetInScreenModelData *changed = server.model.getScreenUnitModelData("Screen2")->getListModelScanCardUnion().at(1);
    changed->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->setDTempearature(61.5);
    End client;
    client.serializer.deserializeScreenData(server.serializer.serializeScreenData(), false);
    const CabinetInScreenModelData *read = client.model.getScreenUnitModelData("Screen2")->getListModelScanCardUnion().at(1);
    QCOMPARE(read->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->getDTempearature(), 61.5);
}

// Ports are kept in a map under their CommPortName, so two entries for COM1 leave one. The later
// entry wins, which its device with the serial number "later" shows.
void TestMonitorPayloads::sendCardDuplicatePorts()
{
    const QByteArray json = "{\"key\":\"QObject\",\"children\":[{\"key\":\"Sendcard_Data_Model_Name\",\"children\":["
                            "{\"key\":\"Sendcard_Port_Data_Model_Name\",\"properties\":{\"CommPortName\":\"COM1\"},"
                            "\"children\":[{\"key\":\"Device_Data_Model_Name\",\"properties\":{\"SN\":\"first\"}}]},"
                            "{\"key\":\"Sendcard_Port_Data_Model_Name\",\"properties\":{\"CommPortName\":\"COM1\"},"
                            "\"children\":[{\"key\":\"Device_Data_Model_Name\",\"properties\":{\"SN\":\"later\"}}]}]}]}";
    End client;
    client.serializer.deserializeSendCardData(json);
    const auto ports = client.model.getSendCardModelData()->getMapModelSendCardPort();
    QCOMPARE(ports.size(), 1);
    QCOMPARE(ports["COM1"]->getListModelSendCardUnit().at(0)->getStrSN(), QStringLiteral("later"));

    // The holder class reads the same text through its own entry point and must resolve the
    // duplicate in the same way as the controller.
    SendCardModelDataSet holder;
    holder.deserializeData(json);
    QCOMPARE(holder.sendCardModelData()->getMapModelSendCardPort()["COM1"]->getListModelSendCardUnit().at(0)->getStrSN(),
             QStringLiteral("later"));
}

// Covers three outcomes for the version list: unreadable text keeps it, a payload with versions
// replaces it, and a readable payload without any empties it.
void TestMonitorPayloads::versionPayloads()
{
    End server;
    End client;
    fillVersions(server.model, 3);
    fillVersions(client.model, 1);
    // Holds the pointers themselves, so the check after the broken payload shows that the records
    // were not even rebuilt with equal content.
    const QList<FirmwareVersionInfo *> held = client.model.getListFirmwareVersionInfo();
    client.serializer.deserializeDeviceInfo("{\"key\":\"QObject\",\"children\":[");
    QCOMPARE(client.model.getListFirmwareVersionInfo(), held); // broken payload: kept

    // The client goes from one record to three, not to four: the payload replaces the list and
    // does not add to it.
    client.serializer.deserializeDeviceInfo(server.serializer.serializeDeviceInfo());
    const QList<FirmwareVersionInfo *> versions = client.model.getListFirmwareVersionInfo();
    QCOMPARE(versions.size(), 3);
    for (FirmwareVersionInfo *version : versions) {
        QCOMPARE(version->getListProgramInfo().size(), 2);
        // Each model must have records of its own. A pointer shared by both would tie the lifetime
        // of one model's data to the other.
        QVERIFY(!server.model.getListFirmwareVersionInfo().contains(version));
    }
    QCOMPARE(versions.at(2)->getListProgramInfo().at(1)->getStrFrimware(), QStringLiteral("2.2"));

    // The temporary end lives until this whole statement is done. Its payload parses but holds no
    // versions, and that counts as a valid answer, unlike the cut-off text above.
    client.serializer.deserializeDeviceInfo(End().serializer.serializeMonitorData());
    QVERIFY(client.model.getListFirmwareVersionInfo().isEmpty());
}

// Error rate requests queue up on the server in the order they arrive. The client reuses one
// record for both, so "first" can survive in the list only if the server stored a record of its
// own for each request.
void TestMonitorPayloads::appointedRefreshesAccumulate()
{
    End server;
    End client;
    client.model.getAppointRefreshModel()->setScreenName("first");
    server.serializer.deserializeServerMonitorData(client.serializer.monitorClientPackSendRequest(CmdErrorRate), CmdErrorRate);
    client.model.getAppointRefreshModel()->setScreenName("second");
    server.serializer.deserializeServerMonitorData(client.serializer.monitorClientPackSendRequest(CmdErrorRate), CmdErrorRate);
    const QList<AppointRefreshModel *> requests = server.model.getAppointRefreshList();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0)->screenName(), QStringLiteral("first"));
    QCOMPARE(requests.at(1)->screenName(), QStringLiteral("second"));
    // Unreadable text neither adds an entry nor clears the queue, and the pending requests remain
    // the same objects.
    server.serializer.deserializeAppointRefreshModel("not json");
    QCOMPARE(server.model.getAppointRefreshList(), requests);
}

void TestMonitorPayloads::hotBackupPayload()
{
    End end;
    QList<BackInfoModelData *> relations{new BackInfoModelData};
    end.model.getHotBackupModelData()->setListModelSendCardRedundancy(relations);
    // The originals are deleted straight after the call, so the model has to hold copies. The size
    // and contents read later come from those.
    qDeleteAll(relations);
    end.serializer.deserializeHotBackupData("garbage");
    QCOMPARE(end.model.getHotBackupModelData()->getListModelSendCardRedundancy().size(), 1);
    const QByteArray json = "{\"key\":\"QObject\",\"children\":[{\"key\":\"Backinfo_Data_Model_Name\",\"properties\":{\"Guid\":\"g1\"}},"
                            "{\"key\":\"Backinfo_Data_Model_Name\",\"properties\":{\"Guid\":\"g2\"}}]}";
    // Hot backup data is read on the server's side here. Two relations replace the one already
    // held: the result is 2, not 3, and their order is that of the payload.
    end.serializer.deserializeServerMonitorData(json, CmdHotBackup);
    QCOMPARE(end.model.getHotBackupModelData()->getListModelSendCardRedundancy().size(), 2);
    QCOMPARE(end.model.getHotBackupModelData()->getListModelSendCardRedundancy().at(1)->getGuid(), QStringLiteral("g2"));
    QVERIFY(end.serializer.serializeHotBackupData().contains("HotBackupModelData"));
}

// Round trip of the data of a single cabinet through MonitorStoreDataControl. Only the receiving
// card's half makes the journey; the monitor card's half of the reading object stays as it was.
void TestMonitorPayloads::dataControlRoundTrip()
{
    MonitorStoreDataControl first;
    fillSensorSet(first.monitorDataSet()->scannerMonitorData(), 3);
    fillSensorSet(first.monitorDataSet()->monitorCardMonitorData(), 4);
    first.monitorDataSet()->scannerMonitorData()->getErrorRateModelData()->setThirdErrorCount(8);
    const QByteArray json = first.serializeData();
    // After writing, the ownership inside the data set is back in place: the sensor data is a
    // child of its data set, while the data set itself has no parent left from the written tree.
    QCOMPARE(first.monitorDataSet()->scannerMonitorData()->parent(), first.monitorDataSet());
    QVERIFY(!first.monitorDataSet()->parent());

    MonitorStoreDataControl second;
    // A marker that differs from what the first object holds. Still finding -5 after reading shows
    // that the monitor card's data was not touched.
    second.monitorDataSet()->monitorCardMonitorData()->getTemperatureModelData()->setDTempearature(-5);
    second.deserializeData(json);
    const MonitorDataModel *set = second.monitorDataSet()->scannerMonitorData();
    QVERIFY(set->getIsOnline());
    QCOMPARE(set->getTemperatureModelData()->getDTempearature(),
             first.monitorDataSet()->scannerMonitorData()->getTemperatureModelData()->getDTempearature());
    QCOMPARE(set->getErrorRateModelData()->getThirdErrorCount(), 8);
    QCOMPARE(set->getListCableConnectModelData().size(), 2);
    QCOMPARE(set->getListCableConnectModelData().at(0)->getLsRGBStatus().size(), 3);
    QCOMPARE(set->getListFanInfo().at(3)->getFanVeloty(), 2006);
    QCOMPARE(second.monitorDataSet()->monitorCardMonitorData()->getTemperatureModelData()->getDTempearature(), -5.0);

    MonitorStoreDataControl third;
    // Neither an empty text nor a root without records may bring the data online; the object keeps
    // its initial state.
    third.deserializeData(QByteArray());
    third.deserializeData("{\"key\":\"QObject\"}");
    QVERIFY(!third.monitorDataSet()->scannerMonitorData()->getIsOnline());
    // The copy has to be deep: a data set at another address with the same content, so that the
    // two objects do not share records.
    MonitorStoreDataControl copy(first);
    QVERIFY(copy.monitorDataSet() != first.monitorDataSet());
    QVERIFY(copy.monitorDataSet()->scannerMonitorData()->getIsOnline());
}

// The holders each wrap one record and can write and read it without a controller. The test takes
// filled records from a model, sends them through a second holder and checks values, names,
// parents and the independence of copies.
void TestMonitorPayloads::dataSetHolders()
{
    End end;
    fillAll(end.model);

    MonitorConfigDataSet config;
    *config.configData() = *end.model.getMonitorConfigData();
    MonitorConfigDataSet configRead;
    configRead.deserializeData(config.serializeData());
    // A fresh holder would give 60000, so 30000 can only have come through the payload. It is also
    // the lowest period that reading accepts unchanged.
    QCOMPARE(configRead.configData()->getRefreshCycle(), 30000);
    QCOMPARE(configRead.configData()->getSignalSourceConfig()->getListSourceTypeConfig().size(), 1);
    QCOMPARE(configRead.configData()->getLsScreenConfigData().size(), 2);
    QCOMPARE(configRead.configData()->getLsScreenConfigData().at(1)->getListCabinetsInScreen().at(1)->getFanConfigInfo()->getPaulsNum(), 2);
    QCOMPARE(configRead.configData()->objectName(), QStringLiteral("Monitor_Config_Data_Name"));
    // Writing hangs the record in a tree for a moment; afterwards it must be free again, or it
    // would be deleted together with that tree.
    QVERIFY(!config.configData()->parent());

    ScreenModelDataSet screens;
    *screens.screenData() = *end.model.getScreenModeData();
    ScreenModelDataSet screensRead;
    screensRead.deserializeData(screens.serializeData());
    // A holder writes its record under this name, while the controller writes the same kind of
    // record as ScreenModelData. The two texts can therefore not be compared directly.
    QCOMPARE(screens.screenData()->objectName(), QStringLiteral("Screen_Data_Model_Name"));
    // To compare contents, the records read by the holders are put into a second model, and both
    // models are then written by the same controller code.
    End check;
    check.model.setScreenModeData(screensRead.screenData());
    QCOMPARE(check.serializer.serializeScreenData(), end.serializer.serializeScreenData());

    SendCardModelDataSet cards;
    *cards.sendCardModelData() = *end.model.getSendCardModelData();
    SendCardModelDataSet cardsRead;
    cardsRead.deserializeData(cards.serializeData());
    check.model.setSendCardModelData(cardsRead.sendCardModelData());
    QCOMPARE(check.serializer.serializeSendCardData(), end.serializer.serializeSendCardData());

    // Unreadable text: the record of a fresh holder.
    configRead.deserializeData(QByteArray());
    // Here a holder differs from the controller: it goes back to default values on unreadable
    // text, whereas SerializeController keeps the data it already has.
    QCOMPARE(configRead.configData()->getRefreshCycle(), 60000);
    QVERIFY(configRead.configData()->getLsScreenConfigData().isEmpty());
    cardsRead.deserializeData("{");
    QVERIFY(cardsRead.sendCardModelData()->getMapModelSendCardPort().isEmpty());
    screensRead.deserializeData(QByteArray());
    QVERIFY(screensRead.screenData()->getListScreenUnitModelData().isEmpty());

    // Copies are independent.
    MonitorConfigDataSet copy(config);
    // Changing the copy to 7 retries must leave the original at 2.
    copy.configData()->setRetryTime(7);
    QCOMPARE(config.configData()->getRetryTime(), 2);

    MonitorDataModelBase base;
    *base.getSendCardModelData() = *end.model.getSendCardModelData();
    MonitorDataModelBase baseCopy(base);
    QCOMPARE(baseCopy.getSendCardModelData()->getMapModelSendCardPort().size(), 2);
    QVERIFY(baseCopy.getSendCardModelData() != base.getSendCardModelData());
}

// Checks how the list of offered features is read from config/userConfigure.xml below the program
// folder: what a missing field means, which of two entries counts, and that a failed read leaves
// nothing offered.
void TestMonitorPayloads::featureList()
{
    QTemporaryDir program;
    End end;
    end.serializer.setProgramFolder(program.path());
    end.serializer.deserializeUserConfigureInfo(); // no file: nothing offered
    QVERIFY(end.model.getUserConfigureInfo()->getListConfigureProperty().isEmpty());
    QVERIFY(!end.model.getIsSupportType(FeatureTemperature));

    writeFile(program.filePath("config/userConfigure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<User_Configure_Name>\n"
              "  <Configure_Property_Name><configureType>1013</configureType><isOpen>false</isOpen></Configure_Property_Name>\n"
              "  <Configure_Property_Name><configureType>1013</configureType><isOpen>true</isOpen></Configure_Property_Name>\n"
              "  <Configure_Property_Name><isOpen>true</isOpen></Configure_Property_Name>\n"
              "  <Configure_Property_Name><configureType>1014</configureType></Configure_Property_Name>\n"
              "  <Unknown_Record><x>1</x></Unknown_Record>\n"
              "</User_Configure_Name>\n");
    end.serializer.deserializeUserConfigureInfo();
    // Four records are expected: both entries for 1013, the one without a number and the one
    // without isOpen. The duplicate stays in the list, and only the record of unknown kind is
    // dropped.
    QCOMPARE(end.model.getUserConfigureInfo()->getListConfigureProperty().size(), 4);
    QVERIFY(end.model.getIsSupportType(FeatureTemperature)); // no number given: 1000, open
    QVERIFY(!end.model.getIsSupportType(FeatureSmartModule)); // the first entry decides
    // The entry for this feature has no isOpen, so a missing value counts as open.
    QVERIFY(end.model.getIsSupportType(FeatureHub));
    // A feature that the file does not mention is not offered, so being open is the default of an
    // entry and not of a feature.
    QVERIFY(!end.model.getIsSupportType(FeatureDoor));

    // Broken and oversized files offer nothing.
    writeFile(program.filePath("config/userConfigure.xml"), "<User_Configure_Name><Configure_Property_Name>");
    // Four features were loaded before this call. A failed read has to clear them rather than
    // leave the old list in force.
    end.serializer.deserializeUserConfigureInfo();
    QVERIFY(end.model.getUserConfigureInfo()->getListConfigureProperty().isEmpty());
    // The filler alone reaches the limit and the tags take the file past it. The XML is well
    // formed, so it is the size that has to turn it away.
    writeFile(program.filePath("config/userConfigure.xml"),
              "<User_Configure_Name>" + QByteArray(int(SerializeController::maxFeatureListSize), ' ') + "</User_Configure_Name>");
    end.serializer.deserializeUserConfigureInfo();
    QVERIFY(end.model.getUserConfigureInfo()->getListConfigureProperty().isEmpty());
}

// Loads a folder with usable, duplicate, broken and misleading entries and checks that one bad
// file does not keep the others from loading. Of the six files, only a.xml, b.xml and c.xml may
// contribute, and they give two map entries because two of them share an id.
void TestMonitorPayloads::descriptionFolder()
{
    QTemporaryDir program;
    const QString folder = program.filePath("receivingCard");
    writeFile(folder + "/b.xml", descriptionXml(5, "B1"));
    // Shares model id 5 with b.xml and was written after it. B1 is still expected to win, so the
    // file later in name order is kept and the order of creation does not matter.
    writeFile(folder + "/a.xml", descriptionXml(5, "A1"));
    writeFile(folder + "/c.xml", descriptionXml(7, "C1", "<IsSupportMapping>true</IsSupportMapping>"));
    // An upper-case extension does not match, so id 9 must be absent from the map.
    writeFile(folder + "/card.XML", descriptionXml(9, "upper case"));
    writeFile(folder + "/broken.xml", "<DeviceScanCardBase><CardBasicInformation>");
    writeFile(folder + "/noidentity.xml", "<DeviceScanCardBase/>");
    // A folder whose name ends in .xml must be passed over and not opened as a description.
    QVERIFY(QDir().mkpath(folder + "/x.xml"));

    // The current folder belongs to the whole process, so a loader that changed into the
    // description folder would disturb all other code that uses relative paths.
    const QString cwd = QDir::currentPath();
    End end;
    end.serializer.setProgramFolder(program.path());
    end.serializer.deserializeDeviceScanCard();
    // Loading a second time must give the same two entries and the same winner for id 5.
    end.serializer.deserializeDeviceScanCard();
    QCOMPARE(QDir::currentPath(), cwd);
    const auto map = end.model.getLoadDeviceScanCard()->getMapDeviceScanCardBase();
    QCOMPARE(map.keys(), (QList<int>{5, 7}));
    QCOMPARE(map[5]->cardBasicInformation()->Name, QStringLiteral("B1"));
    QVERIFY(map[5]->deviceScanCardParas()->IsSupportHDR);
    QVERIFY(map[7]->deviceScanCardParas()->IsSupportMapping);
    // A flag that is missing from the file is false, and it does not pick up the value of a card
    // loaded earlier.
    QVERIFY(!map[7]->deviceScanCardParas()->IsSupportHDR);

    // A folder that does not exist keeps the descriptions already loaded, in contrast to the
    // feature list, which a missing file leaves empty.
    end.model.getLoadDeviceScanCard()->loadDevicesFromXML(program.filePath("missing"));
    QCOMPARE(QDir::currentPath(), cwd);
    QCOMPARE(end.model.getLoadDeviceScanCard()->getMapDeviceScanCardBase().size(), 2);
}

// Covers the monitoring configuration file: writing it, reading it back, refusing files that
// cannot be used, and keeping it apart from a system configuration that has the same file name.
void TestMonitorPayloads::configurationFile()
{
    QTemporaryDir home;
    const QString monitoring = home.filePath("config.cfg");
    // Same name, different folder. Writing the monitoring settings must leave this file byte for
    // byte as it was.
    const QString system = home.filePath("Datas/config.cfg");
    writeFile(system, "<SystemConfig/>");

    End writer;
    fillConfig(writer.model);
    QVERIFY(writer.serializer.writeMonitorConfigFile(monitoring));
    QFile systemFile(system);
    QVERIFY(systemFile.open(QIODevice::ReadOnly));
    QCOMPARE(systemFile.readAll(), QByteArray("<SystemConfig/>"));

    End reader;
    QVERIFY(reader.serializer.readMonitorConfigFile(monitoring));
    QCOMPARE(reader.serializer.serializeConfigData(), writer.serializer.serializeConfigData());
    // Reading fills the working copy as well as the live settings, so both start from the values
    // in the file.
    QCOMPARE(reader.model.getTempMonitorConfigData()->getRetryTime(), 2);

    // Broken, missing and oversized files change nothing.
    End untouched;
    writeFile(monitoring, "{\"key\":\"QObject\",\"children\":[{\"key\":\"Monitor_Config_Data_Name\"");
    QVERIFY(!untouched.serializer.readMonitorConfigFile(monitoring));
    QVERIFY(!untouched.serializer.readMonitorConfigFile(home.filePath("missing.cfg")));
    QFile big(monitoring);
    // Resizing past the limit gives a file of maxConfigFileSize + 1 bytes, the smallest size that
    // has to be refused for its length. It is closed before the reader opens it.
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(SerializeController::maxConfigFileSize + 1));
    big.close();
    QVERIFY(!untouched.serializer.readMonitorConfigFile(monitoring));
    // 60000 is the period of a new model. Still finding it after three failed reads shows that a
    // refusal does not leave half-read settings behind.
    QCOMPARE(untouched.model.getMonitorConfigData()->getRefreshCycle(), 60000);

    // In the user's configuration folder, not beside the system configuration.
    const QString path = SerializeController::monitorConfigFilePath();
    QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    QVERIFY(path.endsWith("/config.cfg"));
    QVERIFY(!path.contains("/Datas/"));
}

void TestMonitorPayloads::configuredPeriodHasAFloor_data()
{
    // The written column is a raw JSON token, put into the file in place of the number, so a row
    // can hold values that the integer setter could never produce. The result is held between
    // 30000 and 10000000 ms.
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("taken");
    QTest::addColumn<bool>("told"); // the value is not the one taken
    QTest::newRow("zero") << QByteArray("0") << 30000 << true;
    QTest::newRow("negative") << QByteArray("-5000") << 30000 << true;
    QTest::newRow("far below a number of milliseconds") << QByteArray("-1e12") << 30000 << true;
    QTest::newRow("just below") << QByteArray("29999") << 30000 << true;
    QTest::newRow("not a number") << QByteArray("\"fast\"") << 30000 << true;
    QTest::newRow("minimum") << QByteArray("30000") << 30000 << false;
    QTest::newRow("above") << QByteArray("45000") << 45000 << false;
    // The settings page's limits are 30 s and 10000 s.
    QTest::newRow("page maximum") << QByteArray("10000000") << 10000 * 1000 << false;
    QTest::newRow("just beyond") << QByteArray("10000001") << 10000 * 1000 << true;
    QTest::newRow("above the page") << QByteArray("20000000") << 10000 * 1000 << true;
    // 1e12 does not fit a 32-bit int, so the limit has to be applied before the conversion. It
    // ends at the maximum, just as -1e12 above ends at the minimum.
    QTest::newRow("beyond an int") << QByteArray("1e12") << 10000 * 1000 << true;
    // The fraction is cut off. 45000 lies within the limits, but it is not what was written, so
    // the warning is still due.
    QTest::newRow("fraction") << QByteArray("45000.5") << 45000 << true;
    // Text that holds a number is converted and passes without a warning, unlike "fast" above,
    // which falls to the minimum.
    QTest::newRow("number as text") << QByteArray("\"45000\"") << 45000 << false;
    QTest::newRow("true") << QByteArray("true") << 30000 << true;
    QTest::newRow("null") << QByteArray("null") << 30000 << true;
    QTest::newRow("list") << QByteArray("[45000]") << 30000 << true;
}

// A hand-edited or damaged file cannot make the refresh spin: the file and the
// payload both go through the settings page's minimum.
void TestMonitorPayloads::configuredPeriodHasAFloor()
{
    QFETCH(QByteArray, written);
    QFETCH(int, taken);
    QFETCH(bool, told);
    QTemporaryDir home;
    const QString monitoring = home.filePath("config.cfg");
    End writer;
    fillConfig(writer.model);
    // 12345 is a marker to search for in the written text. It lies below the minimum, but the
    // limit applies on reading, so the file does contain it.
    writer.model.getMonitorConfigData()->setRefreshCycle(12345);
    QVERIFY(writer.serializer.writeMonitorConfigFile(monitoring));
    QFile file(monitoring);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray json = file.readAll();
    file.close();
    // Without the marker the replacement would do nothing and the row would test the original
    // value.
    QVERIFY(json.contains("12345"));
    // Replacing in the text, and not in a parsed document, keeps the token exactly as the row
    // spells it. The marker must not occur elsewhere in the file, since each occurrence is
    // replaced.
    json.replace("12345", written);
    writeFile(monitoring, json);

    // A value the period cannot keep is named in the log, for the file and the payload.
    const QRegularExpression logged(QStringLiteral("refresh period .* does not fit .* taken as %1 ms").arg(taken));
    // ignoreMessage also demands the message: the test fails if it does not arrive. One call
    // covers one message, so it is registered again before the second reader further down.
    if (told)
        QTest::ignoreMessage(QtWarningMsg, logged);
    End reader;
    QVERIFY(reader.serializer.readMonitorConfigFile(monitoring));
    QCOMPARE(reader.model.getMonitorConfigData()->getRefreshCycle(), taken);
    // An unusable period does not spoil the rest: the retry count still comes from the file.
    QCOMPARE(reader.model.getMonitorConfigData()->getRetryTime(), 2);

    if (told)
        QTest::ignoreMessage(QtWarningMsg, logged);
    // The holder reads the same text through another entry point and must arrive at the same
    // period with the same warning.
    MonitorConfigDataSet received;
    received.deserializeData(json);
    QCOMPARE(received.configData()->getRefreshCycle(), taken);
}

void TestMonitorPayloads::countsThatDoNotFitKeepTheirDefault_data()
{
    // The first two columns say which property of which record to change. When written and taken
    // are equal, the value fits and no warning is expected.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("taken");
    // The counts are 8-bit on the cards; the defaults are 4 fans, 3 power
    // supplies and 1 monitor card.
    QTest::newRow("300 fans") << FAN_CONFIG_NAME << "FanCount" << 300 << 4;
    // 255 is the largest value that fits in 8 bits, so it is taken as it stands. Together with the
    // 256 row below it marks both sides of the limit.
    QTest::newRow("255 fans") << FAN_CONFIG_NAME << "FanCount" << 255 << 255;
    QTest::newRow("-1 fans") << FAN_CONFIG_NAME << "FanCount" << -1 << 4;
    // Cut to 8 bits, 999 would turn into 231 and the 256 of the next row into 0. Both look like
    // ordinary counts, which is why the default is taken instead.
    QTest::newRow("999 power supplies") << VOLTAGEEX_CONFIG_NAME << "PowerSupplyCount" << 999 << 3;
    QTest::newRow("256 monitor cards") << MONITORCARD_CONFIG_NAME << "MonitorCardCount" << 256 << 1;
    // A cabinet's place: device 255 and connection 65535 stand for none.
    QTest::newRow("device 300") << CABINET_MONITOR_CONFIG_NAME << "DeviceID" << 300 << 255;
    QTest::newRow("port 256") << CABINET_MONITOR_CONFIG_NAME << "NetportID" << 256 << 255;
    // The connection has 16 bits. 70000 would wrap to 4464 and name another place in the chain, so
    // it falls back to 65535.
    QTest::newRow("connection 70000") << CABINET_MONITOR_CONFIG_NAME << "ConnectID" << 70000 << 65535;
}

// A hand-edited count beyond 8 bits never wraps (300 fans are not 44): the
// value keeps its default, the log names it, and the rest of the file holds.
void TestMonitorPayloads::countsThatDoNotFitKeepTheirDefault()
{
    QFETCH(QString, record);
    QFETCH(QString, field);
    QFETCH(int, written);
    QFETCH(int, taken);
    QTemporaryDir home;
    const QString monitoring = home.filePath("config.cfg");
    End writer;
    fillConfig(writer.model);
    QVERIFY(writer.serializer.writeMonitorConfigFile(monitoring));
    QFile file(monitoring);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Unlike the period test, this one edits the parsed document, because the same property name
    // occurs in several cabinets and a text replacement would change them all.
    QJsonObject top = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    // The first record of that name in document order: the first cabinet of the first screen.
    bool changed = false;
    // Looks at a node before its children, which gives document order, and stops changing things
    // after the first match. It is a std::function because the lambda has to call itself.
    // QJsonObject is a value type, so each call returns the changed copy and the caller has to
    // store it back.
    std::function<QJsonObject(QJsonObject)> change = [&](QJsonObject node) -> QJsonObject {
        QJsonObject properties = node.value("properties").toObject();
        if (!changed && node.value("key").toString() == record && properties.contains(field)) {
            properties.insert(field, written);
            node.insert("properties", properties);
            changed = true;
            return node;
        }
        QJsonArray children = node.value("children").toArray();
        for (int i = 0; i < children.size(); ++i)
            children[i] = change(children[i].toObject());
        // Storing the array only when it has entries keeps nodes without children from gaining an
        // empty list.
        if (!children.isEmpty())
            node.insert("children", children);
        return node;
    };
    top = change(top);
    // If the record or field name of a row matched nothing, the file would be unchanged and the
    // test would check ordinary reading only.
    QVERIFY(changed);
    writeFile(monitoring, QJsonDocument(top).toJson());

    // The warning has to name the value first and the field after it, for example 300 and then
    // FanCount. The row with 255 fans registers nothing, since its value is taken.
    if (written != taken)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("has values left at their defaults:.*%1.*%2")
                                                                  .arg(QString::number(written), field)));
    End reader;
    QVERIFY(reader.serializer.readMonitorConfigFile(monitoring));
    const QList<ScreenMonitorConfig *> screens = reader.model.getMonitorConfigData()->getLsScreenConfigData();
    QCOMPARE(screens.size(), 2);
    const CabinetMonitorConfig *cabinet = screens.first()->getListCabinetsInScreen().first();
    // Picks the getter that belongs to the field of the row. The last branch stands for ConnectID,
    // so a new field in the table needs a branch of its own here.
    const int read = field == QLatin1String("FanCount")       ? cabinet->getFanConfigInfo()->getFanCount()
        : field == QLatin1String("PowerSupplyCount") ? cabinet->getVoltageExConfigInfo()->getPowerSupplyCount()
        : field == QLatin1String("MonitorCardCount") ? cabinet->getMonitorCardConfigInfo()->getMonitorCardCount()
        : field == QLatin1String("DeviceID")         ? cabinet->getDeviceID()
        : field == QLatin1String("NetportID")        ? cabinet->getNetportID()
                                                     : cabinet->getConnectID();
    QCOMPARE(read, taken);
    // What the file stores otherwise is kept.
    const CabinetMonitorConfig *other = screens.first()->getListCabinetsInScreen().at(1);
    QCOMPARE(other->getFanConfigInfo()->getPaulsNum(), 2);
    QCOMPARE(int(other->getVoltageExConfigInfo()->getPowerSupplyCount()), 5);
    QCOMPARE(int(other->getMonitorCardConfigInfo()->getMonitorCardCount()), 0);
    QCOMPARE(screens.at(1)->getTempretureConfigInfo()->getThresholdVal(), 70.5);
    QCOMPARE(reader.model.getMonitorConfigData()->getRetryTime(), 2);
}

// getInfoVaild takes one version record and either updates the matching one in the model or adds a
// new one. Which fields must match depends on the device type, and the steps below change one
// field at a time to show it.
void TestMonitorPayloads::versionRecordUpdate()
{
    End end;
    auto makeRecord = [](int kind, int device, int port, int chain) {
        auto *record = new FirmwareVersionInfo;
        record->setDeviceType(kind);
        record->setStePortName("COM1");
        record->setIDeviceID(device);
        record->setINetPortID(port);
        record->setIConnectID(chain);
        return record;
    };
    // The starting list has one record of type 1 at port 1, chain 2, and one of type 0 on device
    // 3. The order matters, as later checks address them by index.
    end.model.setListFirmwareVersionInfo({makeRecord(1, 0, 1, 2), makeRecord(0, 3, 0, 0)});

    // Same type, device, port and chain as the first record: it is updated in place and the list
    // stays at two.
    std::unique_ptr<FirmwareVersionInfo> same(makeRecord(1, 0, 1, 2));
    same->setDeviceName("updated");
    end.serializer.getInfoVaild(same.get());
    QCOMPARE(end.model.getListFirmwareVersionInfo().size(), 2);
    QCOMPARE(end.model.getListFirmwareVersionInfo().at(0)->getDeviceName(), QStringLiteral("updated"));

    // Only the chain differs, 3 instead of 2, and that is enough to count as another type 1
    // device: the list grows to three.
    std::unique_ptr<FirmwareVersionInfo> otherChain(makeRecord(1, 0, 1, 3));
    end.serializer.getInfoVaild(otherChain.get());
    QCOMPARE(end.model.getListFirmwareVersionInfo().size(), 3);

    // Port 7 and chain 9 differ from the stored 0 and 0, yet the record with index 1 is updated.
    // For type 0 the device number decides, and port and chain are not compared.
    std::unique_ptr<FirmwareVersionInfo> sender(makeRecord(0, 3, 7, 9));
    sender->setDeviceName("sender");
    end.serializer.getInfoVaild(sender.get());
    QCOMPARE(end.model.getListFirmwareVersionInfo().size(), 3);
    QCOMPARE(end.model.getListFirmwareVersionInfo().at(1)->getDeviceName(), QStringLiteral("sender"));

    std::unique_ptr<FirmwareVersionInfo> other(makeRecord(2, 0, 0, 0));
    end.serializer.getInfoVaild(other.get());
    // The same type 2 record is handed in twice and added twice, taking the list from three to
    // five, so records of this type are not matched at all.
    end.serializer.getInfoVaild(other.get());
    QCOMPARE(end.model.getListFirmwareVersionInfo().size(), 5);
    // The model stores copies. The records passed in remain the caller's and are deleted by their
    // unique_ptr at the end of the test.
    QVERIFY(!end.model.getListFirmwareVersionInfo().contains(other.get()));
}

void TestMonitorPayloads::hostilePayloads_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("payload");
    // A filled model supplies genuine payloads, which are then cut in half or sent under the wrong
    // command.
    End donor;
    fillAll(donor.model);
    const QByteArray screens = donor.serializer.serializeScreenData();
    const QByteArray cards = donor.serializer.serializeSendCardData();
    const QByteArray config = donor.serializer.serializeConfigData();
    for (int cmd : {0, 2, 3, 4, 10, 12}) {
        const QString c = QString::number(cmd);
        QTest::newRow(qPrintable(c + " empty")) << cmd << QByteArray();
        QTest::newRow(qPrintable(c + " not json")) << cmd << QByteArray("\x01\xff{[", 4);
        // Half a screen payload, for whichever command the row has. Since it does not parse,
        // nothing of its intact first half may be taken over.
        QTest::newRow(qPrintable(c + " truncated")) << cmd << screens.left(screens.size() / 2);
        QTest::newRow(qPrintable(c + " array")) << cmd << QByteArray("[1,2,3]");
        // Well-formed JSON whose property values have the wrong types, so it passes the parser and
        // reaches the code that fills the records.
        QTest::newRow(qPrintable(c + " wrong types"))
            << cmd << QByteArray("{\"key\":\"QObject\",\"children\":[{\"key\":\"ScreenModelData\",\"properties\":{\"x\":1},"
                                 "\"children\":[{\"key\":\"ScreenUnitModelData\",\"properties\":{\"WarningData\":[1],\"CheckValue\":\"x\"}}]}]}");
        // Nesting this deep goes beyond the 1024 levels that Qt's JSON parser accepts, so it must
        // be refused without exhausting the stack.
        QTest::newRow(qPrintable(c + " deep")) << cmd << QByteArray(5000, '[') ;
    }
    // The last four rows are valid payloads of another family. The reader has to notice that its
    // own records are absent and keep its data, not clear it.
    QTest::newRow("screen payload as configuration") << 0 << screens;
    QTest::newRow("configuration as screens") << 2 << config;
    QTest::newRow("sending cards as versions") << 4 << cards;
    QTest::newRow("screens as sending cards") << 10 << screens;
}

// The model is filled completely first, so losing any family would show in the comparison. Only
// the text of the families is compared, not the identity of the records.
void TestMonitorPayloads::hostilePayloads()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, payload);
    End client;
    fillAll(client.model);
    QMap<QString, QByteArray> before;
    for (const QString &name : kFamilies)
        before[name] = family(client, name);
    // The same bytes go through both directions, as a reply read by a client and as a request read
    // by a server, on one model. Neither reader may change it.
    client.serializer.monitorClientDeserializeJsonData(enum_socket_cmd_Type(cmd), payload);
    client.serializer.deserializeServerMonitorData(payload, enum_socket_cmd_Type(cmd));
    for (const QString &name : kFamilies) {
        // Applies to the "wrong types" rows. Their screen payload is structurally valid, so it may
        // replace the screens under the screen commands; the other families must still be
        // unchanged.
        if (name == "screens" && payload.contains("WarningData\":[1]"))
            continue; // a screen without a readable name is still a screen
        QCOMPARE(family(client, name), before[name]);
    }
}

void TestMonitorPayloads::nestedRecordsAreHarmless()
{
    // Records nested where they never are written: each reader copies what
    // it finds and leaves the loaded tree whole until it is destroyed.
    const QByteArray fan = "{\"key\":\"FansModelData\",\"properties\":{\"FanIndex\":1},\"children\":[{\"key\":\"FansModelData\"}]}";
    // The payload is put together from the inside out: the fan goes into the sensor set, the set
    // into a cabinet, and the cabinet into the outer screen. A screen and a second cabinet are
    // also hidden inside that cabinet.
    const QByteArray set = "{\"key\":\"Scanner_Data_Model_Name\",\"children\":[" + fan
        + ",{\"key\":\"CableConnectModelData\",\"children\":[{\"key\":\"OneGroupRGBStatus\",\"children\":[{\"key\":\"OneGroupRGBStatus\"}]}]}]}";
    const QByteArray innerScreen = "{\"key\":\"ScreenUnitModelData\",\"properties\":{\"WarningData\":\"inner\"}}";
    const QByteArray cabinet = "{\"key\":\"CabinetInScreenModelData\",\"children\":[{\"key\":\"MonitorStoreDataSet\",\"children\":["
        + set + "]}," + innerScreen + ",{\"key\":\"CabinetInScreenModelData\"}]}";
    const QByteArray screens = "{\"key\":\"QObject\",\"children\":[{\"key\":\"ScreenModelData\",\"children\":[{\"key\":\"ScreenUnitModelData\","
                               "\"properties\":{\"WarningData\":\"outer\"},\"children\":[" + cabinet + "]}]}]}";
    End client;
    client.serializer.deserializeScreenData(screens, true);
    // Records are found at any depth: the screen named "inner" counts next to "outer", and the
    // outer screen gets both its own cabinet and the one nested inside it.
    QCOMPARE(client.model.getScreenModeData()->getListScreenUnitModelData().size(), 2);
    QCOMPARE(client.model.getScreenUnitModelData("outer")->getListModelScanCardUnion().size(), 2);

    const QByteArray cards = "{\"key\":\"QObject\",\"children\":[{\"key\":\"Sendcard_Data_Model_Name\",\"children\":["
                             "{\"key\":\"Sendcard_Port_Data_Model_Name\",\"children\":[{\"key\":\"Device_Data_Model_Name\",\"children\":["
                             "{\"key\":\"Device_Data_Model_Name\"},{\"key\":\"Netport_HotBackup_Status_Name\",\"children\":["
                             "{\"key\":\"Netport_HotBackup_Status_Name\"}]},{\"key\":\"Sendcard_Port_Data_Model_Name\"}]}]}]}]}";
    client.serializer.deserializeSendCardData(cards);
    // The nested port adds no entry: neither port has a CommPortName, so both fall under the same
    // key of the map.
    QCOMPARE(client.model.getSendCardModelData()->getMapModelSendCardPort().size(), 1);

    const QByteArray versions = "{\"key\":\"QObject\",\"children\":[{\"key\":\"FirmwareVersionInfo\",\"children\":["
                                "{\"key\":\"ProgramModelData\",\"children\":[{\"key\":\"ProgramModelData\"}]},{\"key\":\"FirmwareVersionInfo\"}]}]}";
    client.serializer.deserializeDeviceInfo(versions);
    QCOMPARE(client.model.getListFirmwareVersionInfo().size(), 2);
    // The program nested in another program is listed beside it under the first version record,
    // just as the nested version record became an entry of its own.
    QCOMPARE(client.model.getListFirmwareVersionInfo().at(0)->getListProgramInfo().size(), 2);

    const QByteArray config = "{\"key\":\"QObject\",\"children\":[{\"key\":\"Monitor_Config_Data_Name\",\"children\":["
                              "{\"key\":\"Screen_Monitor_Config_Name\",\"children\":[{\"key\":\"Cabinet_Monitor_Config_Name\",\"children\":["
                              "{\"key\":\"Cabinet_Monitor_Config_Name\"},{\"key\":\"Screen_Monitor_Config_Name\"}]}]}]}]}";
    client.serializer.deserializeConfigData(config);
    QCOMPARE(client.model.getMonitorConfigData()->getLsScreenConfigData().size(), 2);
}

// The tests need no GUI, so this main creates a QCoreApplication and runs without a display. The
// generated moc code is included below because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestMonitorPayloads)
#include "tst_monitorpayloads.moc"
