/*
 * Runs Qt Test slots over the monitor store's QObject records, checking default values, copies,
 * list ownership, property names and the trees handed to the JSON serialiser. Each slot builds its
 * own records, so the slots share no state and can run alone or in another order. Ownership is
 * checked by watching records with QPointer across a setter call and by comparing the stored
 * pointers with the given ones. What a setter's boolean argument does differs between classes, so
 * each test pins the behaviour of its own setter. The JSON checks hang a record under a temporary
 * root, save that root and take the record off again before the root dies.
 */
#include "monitorconfig.h"
#include "monitorcreators.h"
#include "monitordatamodelnames.h"
#include "monitordatasets.h"
#include "monitorstoredataset.h"
#include "refreshrecords.h"
#include "screenmodel.h"
#include "sendcardmodel.h"
#include "serializer.h"
#include "smartmodel.h"
#include "userconfigure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

using Creator = std::function<QObject *()>;
// QTest::addColumn and QFETCH carry values in a QVariant, which needs the function type registered
// as a metatype.
Q_DECLARE_METATYPE(Creator)

namespace {

// The JSON node of the first child of a written root.
QJsonObject writtenNode(QObject *record)
{
    // The record is hung under a temporary root because the node is read back from the root's
    // children array.
    QObject root;
    record->setParent(&root);
    QByteArray json;
    SerializeToJson().saveJson(&root, json);
    // Without this the root's destructor would delete the record. Callers pass records that live
    // on the stack, so that delete would corrupt memory.
    record->setParent(nullptr);
    // If nothing was written, each step falls back to an empty value. The caller then gets an
    // empty object and fails its comparison instead of crashing.
    return QJsonDocument::fromJson(json).object().value("children").toArray().at(0).toObject();
}

// Returns a new cabinet without a parent, owned by the caller. Device and port decide the group it
// falls into in the port map, and chain decides its place within that group.
CabinetInScreenModelData *cabinet(int device, int port, int chain, const QString &com = QStringLiteral("COM3"))
{
    auto *c = new CabinetInScreenModelData;
    c->setDeviceID(device);
    c->setNetPortID(port);
    c->setConnnectID(chain);
    c->setStrComName(com);
    return c;
}

} // namespace

// Record conventions: names, defaults, narrowing writes, deep copies,
// ownership of the list setters, preparation for the serialiser, creators.
class TestMonitorRecords : public QObject
{
    Q_OBJECT
private slots:
    void dataModelNames();
    void objectNamesAndCopies();
    void narrowingWrites_data();
    void narrowingWrites();
    void deviceDefaultsAndCopies();
    void sendCardMapSetter();
    void sendCardPreparationOrder();
    void versionRecords();
    void sensorSetDefaults();
    void sensorSetCopies();
    void cableAndErrorRateCopies();
    void sensorSetPreparation();
    void smartModuleRecords();
    void dataSetHolder();
    void cabinetDefaultsAndCopy();
    void portMap();
    void adoptedCabinets();
    void screenListSetters();
    void configurationDefaults();
    void configurationCopies();
    void configurationListSetters();
    void featureListCopies();
    void refreshRecords();
    void creators_data();
    void creators();
    void factoryTables();
};

void TestMonitorRecords::dataModelNames()
{
    // Each macro is listed once, so a name that is renamed or removed stops the test from
    // compiling. A new name has to be added here and in the count below.
    const QStringList names = {
        SCANNER_DATA_MODEL_NAME, HUB_DATA_MODEL_NAME, MONITOR_CATD_DATA_MODEL_NAME, SMART_MODULE_DATA_MODEL_NAME,
        VERSION_DATA_MODEL_NAME, HUMIDITY_DATA_MODEL_NAME, WORK_DATA_MODEL_NAME, FANS_DATA_MODEL_NAME,
        VOLTAGE_DATA_MODEL_NAME, VOLTAGEEXP_DATA_MODEL_NAME, TEMPETATURE_DATA_MODEL_NAME, SMOKE_DATA_MODEL_NAME,
        MODELID_DATA_MODEL_NAME, ERRORRATE_DATA_MODEL_NAME, GATE_DATA_MODEL_NAME, WORKTIME_DATA_MODEL_NAME,
        CABLECONNECT_DATA_MODEL_NAME, RGBSTATUS_DATA_MODEL_NAME, CABINET_PROGRAM_DATA_MODEL_NAME, SENDCARD_DATA_MODEL_NAME,
        SENDCARD_PORT_DATA_MODEL_NAME, BACKINFO_DATA_MODEL_NAME, DEVICE_DATA_MODEL_NAME, RESULUTION_DATA_MODEL_NAME,
        SIGNALSOURCE_DATA_MODEL_NAME, NETPORT_HOTBACKUP_STATUS_NAME, SCREEN_DATA_MODEL_NAME, SCREEN_UNIT_DATA_MODEL_NAME,
        CABINETINSCREEN_DATA_MODEL_NAME, MONITOR_DATASET_MODEL_NAME, MONITOR_CONFIG_DATA_NAME, SIGNALSOURCE_CONFIG_NAME,
        SIGNALSOURSE_TYPE_CONFIG_NAME, FOG_CONFIG_NAME, SCREEN_MONITOR_CONFIG_NAME, CABINET_MONITOR_CONFIG_NAME,
        MONITORCARD_CONFIG_NAME, POWERSUPPLY_CONFIG_NAME, FAN_CONFIG_NAME, VOLTAGE_CONFIG_NAME, VOLTAGEEX_CONFIG_NAME,
        HUMIDITY_CONFIG_NAME, TEMPRETURE_CONFIG_NAME, DOOR_CONFIG_NAME, WINDING_CONFIG_NAME, FIRMWARE_VERSION_INFO_NAME,
        PROGRAM_DATA_MODEL_NAME, USER_CONFIGURE_NAME, CONFIGURE_PROPERTY_NAME, MONITOR_REFRESHRESULT_NAME,
        APPOINT_REFRESH_NAME,
    };
    QCOMPARE(names.size(), 51);
    // The set drops duplicates, so two macros with the same text would give 50 here. Factories are
    // keyed by these texts, and with equal keys the later creator would replace the earlier one.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 51);
    // The spellings are pinned letter by letter, because the texts serve as keys when stored JSON
    // is read. Changing one would leave existing data without a matching creator.
    QCOMPARE(QLatin1String(MONITOR_CATD_DATA_MODEL_NAME), QLatin1String("Monitor_Catd_Data_Model_Name"));
    QCOMPARE(QLatin1String(TEMPETATURE_DATA_MODEL_NAME), QLatin1String("Tempetature_Data_Model_Name"));
    QCOMPARE(QLatin1String(MONITOR_REFRESHRESULT_NAME), QLatin1String("MONITOR_REFRESHRESULT_NAME"));
    QCOMPARE(QLatin1String(APPOINT_REFRESH_NAME), QLatin1String("APPOINT_REFRESH_NAME"));
    QVERIFY(QLatin1String(FANS_DATA_MODEL_NAME) != QLatin1String(WORK_DATA_MODEL_NAME));

    // A reader with both keys re-creates each kind under its own name.
    Serializer::ObjectFactory factory;
    factory[FANS_DATA_MODEL_NAME] = MonitorCreators::creatFansModelData;
    factory[WORK_DATA_MODEL_NAME] = MonitorCreators::creatWorkModelData;
    QObject source;
    (new FansModelData)->setParent(&source);
    // setParent appends to the child list, so last() is the record added just before.
    source.children().last()->setObjectName(FANS_DATA_MODEL_NAME);
    (new WorkModelData)->setParent(&source);
    source.children().last()->setObjectName(WORK_DATA_MODEL_NAME);
    QByteArray json;
    QVERIFY(SerializeToJson().saveJson(&source, json));
    QObject loaded;
    QVERIFY(SerializeToJson().loadJson(&loaded, json, factory));
    // The counts come in pairs. The typed search shows that the right class was created under the
    // name, and the untyped one that no object of another class carries the same name.
    QCOMPARE(loaded.findChildren<FansModelData *>(FANS_DATA_MODEL_NAME).size(), 1);
    QCOMPARE(loaded.findChildren<QObject *>(FANS_DATA_MODEL_NAME).size(), 1);
    QCOMPARE(loaded.findChildren<WorkModelData *>(WORK_DATA_MODEL_NAME).size(), 1);
    QCOMPARE(loaded.findChildren<QObject *>(WORK_DATA_MODEL_NAME).size(), 1);
}

// Some classes name themselves when constructed, while others stay unnamed until an owner names
// them. The slot pins which is which, since a name decides how a record is found again after
// loading.
void TestMonitorRecords::objectNamesAndCopies()
{
    DeviceModelData device;
    QCOMPARE(device.objectName(), QStringLiteral("Device_Data_Model_Name"));
    QCOMPARE(device.getResulution()->objectName(), QStringLiteral("Resulution_Data_Model_Name"));
    QCOMPARE(device.getSignalSource()->objectName(), QStringLiteral("Signalsource_Data_Model_Name"));
    // Copy construction does not carry the name over, so a copy that must be found by name has to
    // be named by whoever makes it.
    const DeviceModelData copy(device);
    QVERIFY(copy.objectName().isEmpty());
    QCOMPARE(MonitorConfigData().objectName(), QStringLiteral("Monitor_Config_Data_Name"));
    QVERIFY(FirmwareVersionInfo().objectName().isEmpty());
    QVERIFY(ScreenModelData().objectName().isEmpty());
    QVERIFY(MonitorDataModel().objectName().isEmpty());
    // One class serves two roles here: the screen configuration names its voltage record one way
    // and the cabinet configuration another. A freestanding record of that class therefore has no
    // name of its own.
    QCOMPARE(ScreenMonitorConfig().getVoltageConfigInfo()->objectName(), QStringLiteral("Voltage_Config_Name"));
    QCOMPARE(CabinetMonitorConfig().getVoltageExConfigInfo()->objectName(), QStringLiteral("VoltageEx_Config_Name"));
    QVERIFY(VoltageConfigInfo().objectName().isEmpty());
    QCOMPARE(ScreenModelDataSet().screenData()->objectName(), QStringLiteral("Screen_Data_Model_Name"));
    QCOMPARE(SendCardModelDataSet().sendCardModelData()->objectName(), QStringLiteral("Sendcard_Data_Model_Name"));
}

// Rows of a property, the int written to it and the int read back. The byte-wide ones keep the
// value modulo 256, so 300 becomes 300 - 256 = 44 and 513 becomes 513 - 2 * 256 = 1. The 16-bit
// ones keep it modulo 65536, so 70000 becomes 4464.
void TestMonitorRecords::narrowingWrites_data()
{
    QTest::addColumn<Creator>("create");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("stored");

    QTest::newRow("device flag 4K") << Creator(MonitorCreators::creatSignalSourceModelData) << "DviFlagFor4K" << 300 << 44;
    QTest::newRow("version device") << Creator(MonitorCreators::creatFirmwareVersionInfo) << "DeviceID" << 300 << 44;
    QTest::newRow("version connect") << Creator(MonitorCreators::creatFirmwareVersionInfo) << "ConnectID" << 70000 << 4464;
    QTest::newRow("cabinet device") << Creator(MonitorCreators::creatCabinetInScreenModelData) << "DeviceID" << 300 << 44;
    QTest::newRow("cabinet connect") << Creator(MonitorCreators::creatCabinetInScreenModelData) << "ConnnectID" << 70000 << 4464;
    QTest::newRow("cabinet config port") << Creator(MonitorCreators::creatCabinetMonitorConfig) << "NetportID" << 257 << 1;
    // 256 is the smallest value that wraps a byte to zero, so an index one past the range reads
    // back as the first one.
    QTest::newRow("input index") << Creator(MonitorCreators::creatSignalSourceTypeConfig) << "SignalIndex" << 256 << 0;
    QTest::newRow("fan count") << Creator(MonitorCreators::creatFanConfigInfo) << "FanCount" << 260 << 4;
    // This is a conversion to a truth value and not a truncation: any nonzero number reads back as
    // 1, whereas a byte would have kept the 2.
    QTest::newRow("monitor card connected") << Creator(MonitorCreators::creatMonitorCardConfigInfo) << "IsConnect" << 2 << 1;
    QTest::newRow("power supplies") << Creator(MonitorCreators::creatVoltageConfigInfo) << "PowerSupplyCount" << 513 << 1;
    QTest::newRow("appointed device") << Creator(MonitorCreators::creatAppointRefreshModel) << "DeviceId" << 300 << 44;
    QTest::newRow("appointed connect") << Creator(MonitorCreators::creatAppointRefreshModel) << "ConnectIndex" << 70000 << 4464;
}

// Runs once per row. The record is made through its creator and reached by property name, so one
// body covers unrelated classes.
void TestMonitorRecords::narrowingWrites()
{
    QFETCH(Creator, create);
    QFETCH(QString, property);
    QFETCH(int, written);
    QFETCH(int, stored);
    std::unique_ptr<QObject> record(create());
    // setProperty returns false for a name the class does not declare and stores a dynamic
    // property instead. The check therefore also catches a misspelt name, which would otherwise
    // hold the value without narrowing it.
    QVERIFY(record->setProperty(qPrintable(property), written));
    QCOMPARE(record->property(qPrintable(property)).toInt(), stored);
}

void TestMonitorRecords::deviceDefaultsAndCopies()
{
    DeviceModelData device;
    QCOMPARE(device.getDeviceStatus(), DeviceStatusNormal);
    QVERIFY(device.getIsStitchingMode());
    QVERIFY(!device.getIsHighVersion());
    // Empty and null are different states of a QString. The serial number has to start as an empty
    // string that is not null.
    QVERIFY(device.getStrSN().isEmpty() && !device.getStrSN().isNull());
    QVERIFY(device.getLsNetPortRedundancyStatus().isEmpty());
    QCOMPARE(device.getSignalSource()->getSignalType(), 255);
    QCOMPARE(device.getSignalSource()->getStatusType(), 3);
    QCOMPARE(device.getSignalSource()->getIStatusBackup(), 0);
    // QCOMPARE wants both sides to have the same type, so narrow getters are widened to int here
    // and in the later tests.
    QCOMPARE(int(device.getSignalSource()->getIDviFlagFor4K()), 255);
    QCOMPARE(device.getResulution()->getIXResulution(), 0);
    QCOMPARE(device.getResulution()->getDFrequece(), 0.0);

    device.setModelID(4355);
    QList<NetPortHotBackupStatus *> status{new NetPortHotBackupStatus, new NetPortHotBackupStatus};
    status[1]->setIsRedundant(true);
    // The setter leaves the caller's list filled, which is why status[1] can still be indexed
    // below.
    device.setLsNetPortRedundancyStatus(status);
    DeviceModelData copy;
    copy = device;
    // Writing to the copy's nested record and then reading the source shows that assignment copied
    // the nested record and did not share its pointer.
    copy.getSignalSource()->setStatusType(0);
    QCOMPARE(device.getSignalSource()->getStatusType(), 3);
    QCOMPARE(copy.getModelID(), 4355);
    QCOMPARE(copy.getLsNetPortRedundancyStatus().size(), 2);
    QVERIFY(copy.getLsNetPortRedundancyStatus()[1]->getIsRedundant());
    QVERIFY(copy.getLsNetPortRedundancyStatus()[1] != status[1]);
    // Self-assignment must not clear the list before copying from it, or the two entries would be
    // gone.
    copy = qAsConst(copy); // to itself
    QCOMPARE(copy.getLsNetPortRedundancyStatus().size(), 2);
}

// Follows ports and their devices through both modes of the map setter. With true the records are
// copied and the given ones destroyed, and with false the given pointers themselves are stored.
void TestMonitorRecords::sendCardMapSetter()
{
    SendCardModelData model;
    QMap<QString, SendCardPortModelData *> given;
    given["COM1"] = new SendCardPortModelData;
    given["COM1"]->setStrCommPortName("COM1");
    QList<DeviceModelData *> devices{new DeviceModelData};
    given["COM1"]->setListModelSendCardUnit(devices);
    // The device setter empties the caller's list, so the caller cannot use or delete the devices
    // through it afterwards.
    QVERIFY(devices.isEmpty());
    given["COM2"] = new SendCardPortModelData;
    given["COM2"]->setStrCommPortName("COM2");
    QPointer<SendCardPortModelData> watched(given["COM1"]);

    model.setMapModelSendCardPort(given, true);
    // The given port is destroyed during the call, so a pointer kept from before it would dangle.
    // Callers have to fetch the port again from the model.
    QVERIFY(watched.isNull());
    QVERIFY(given.isEmpty());
    QCOMPARE(model.getMapModelSendCardPort().keys(), (QStringList{"COM1", "COM2"}));
    // The device hung under the given COM1 port is found under the stored one, so the copy reaches
    // down to the nested list.
    QCOMPARE(model.getMapModelSendCardPort()["COM1"]->getListModelSendCardUnit().size(), 1);

    // Stored back with an added port: nothing is destroyed.
    QMap<QString, SendCardPortModelData *> map = model.getMapModelSendCardPort();
    // The fetched map holds the model's own pointers. When it is stored back, old and new entries
    // are largely the same objects, so deleting the old ones first would destroy what is being
    // stored.
    QPointer<SendCardPortModelData> kept(map["COM2"]);
    auto *added = new SendCardPortModelData;
    map["COM3"] = added;
    model.setMapModelSendCardPort(map, false);
    QVERIFY(!kept.isNull());
    QCOMPARE(model.getMapModelSendCardPort()["COM3"], added);

    QList<DeviceModelData *> none;
    // An empty list is a valid argument and clears the port's devices.
    model.getMapModelSendCardPort()["COM1"]->setListModelSendCardUnit(none);
    QVERIFY(model.getMapModelSendCardPort()["COM1"]->getListModelSendCardUnit().isEmpty());

    // Deep copies survive the source.
    auto source = std::make_unique<SendCardModelData>(model);
    SendCardModelData target;
    target = *source;
    // The source is destroyed before the target is read, so the target has to stand on its own
    // three ports: COM1, COM2 and the added COM3.
    source.reset();
    QCOMPARE(target.getMapModelSendCardPort().size(), 3);
}

// Preparing for the serialiser turns the map into child objects, and the order of the children
// sets the order in the JSON. The names go in as COM9, COM5, COM1 and come out sorted, because
// QMap iterates by key.
void TestMonitorRecords::sendCardPreparationOrder()
{
    SendCardModelData model;
    QMap<QString, SendCardPortModelData *> ports;
    for (const char *name : {"COM9", "COM5", "COM1"}) {
        ports[name] = new SendCardPortModelData;
        ports[name]->setStrCommPortName(name);
    }
    model.setMapModelSendCardPort(ports, true);
    QObject root;
    model.prepareForSerializeData(&root);
    QStringList order;
    for (QObject *child : model.children())
        order << child->property("CommPortName").toString();
    QCOMPARE(order, (QStringList{"COM1", "COM5", "COM9"}));
    // The root was declared after the model and is destroyed before it. Still being its child, the
    // model on the stack would be deleted by the root.
    model.setParent(nullptr);

    HotBackupModelData hotBackup;
    QList<BackInfoModelData *> relations{new BackInfoModelData};
    relations[0]->setGuid("g");
    // This setter copies and leaves the given entries untouched, unlike the port map setter with
    // true. The caller still owns them and deletes them at the end.
    hotBackup.setListModelSendCardRedundancy(relations);
    QCOMPARE(relations[0]->getGuid(), QStringLiteral("g"));
    QVERIFY(hotBackup.getListModelSendCardRedundancy()[0] != relations[0]);
    qDeleteAll(relations);
}

void TestMonitorRecords::versionRecords()
{
    const ProgramModelData plain;
    QCOMPARE(plain.getVersionType(), 5);
    QVERIFY(plain.getVersionName().isEmpty() && plain.getStrFrimware().isEmpty() && plain.getStrMark().isEmpty());
    const ProgramModelData named(QStringLiteral("FPGA"), QStringLiteral("1.2"), QStringLiteral("r"));
    QCOMPARE(named.getVersionName(), QStringLiteral("FPGA"));
    QCOMPARE(named.getStrFrimware(), QStringLiteral("1.2"));
    QCOMPARE(named.getStrMark(), QStringLiteral("r"));
    QCOMPARE(named.getVersionType(), 5);

    auto source = std::make_unique<FirmwareVersionInfo>();
    // The list is fetched, extended and stored back, which is how a line is added to the stored
    // ones.
    QList<ProgramModelData *> lines = source->getListProgramInfo();
    lines << new ProgramModelData(QStringLiteral("MCU"), QStringLiteral("3"), QString());
    source->setListProgramInfo(lines);
    FirmwareVersionInfo copy;
    copy = *source;
    // The program line is read after its source is gone, so the assignment must have made its own
    // copy of it.
    source.reset();
    QCOMPARE(copy.getListProgramInfo().size(), 1);
    QCOMPARE(copy.getListProgramInfo()[0]->getVersionName(), QStringLiteral("MCU"));
}

// Each kind of reading carries its own collect type number, which tells readings apart without
// looking at their class. Changing a number here means changing it for whoever compares against
// it.
void TestMonitorRecords::sensorSetDefaults()
{
    MonitorDataModel set;
    QVERIFY(!set.getIsOnline());
    QVERIFY(set.getListFanInfo().isEmpty() && set.getListVoltageExp().isEmpty() && set.getListCableConnectModelData().isEmpty());
    QCOMPARE(set.getTemperatureModelData()->getCollectType(), 1000);
    QCOMPARE(set.getSmokeModelData()->getCollectType(), 1001);
    QCOMPARE(set.getHumidityModelData()->getCollectType(), 1002);
    QCOMPARE(set.getVoltageModelData()->getCollectType(), 1004);
    QCOMPARE(set.getGateModelData()->getCollectType(), 1006);
    QCOMPARE(set.getErrorRateModelData()->getCollectType(), 1007);
    QCOMPARE(set.getModelIDModelData()->getCollectType(), 1008);
    QCOMPARE(set.getWorkTimeModelData()->getCollectType(), 1009);
    QCOMPARE(set.getWorkModelData()->getCollectType(), 1012);
    QCOMPARE(FansModelData().getCollectType(), 1003);
    QCOMPARE(VoltageExpModelData().getCollectType(), 1005);
    QCOMPARE(CableConnectModelData().getCollectType(), 1010);
    // The validity flag is read by property name, so one loop covers nine classes, and the message
    // names the class that failed.
    for (QObject *record : QList<QObject *>{set.getTemperatureModelData(), set.getSmokeModelData(), set.getHumidityModelData(),
                                            set.getVoltageModelData(), set.getGateModelData(), set.getErrorRateModelData(),
                                            set.getModelIDModelData(), set.getWorkTimeModelData(), set.getWorkModelData()})
        QVERIFY2(!record->property("IsValid").toBool(), record->metaObject()->className());
    const ErrorRateModelData *errors = set.getErrorRateModelData();
    // The counters start at -1, so one that was not filled yet differs from one that really
    // counted zero errors.
    QCOMPARE(QList<int>({errors->getFirstErrorCount(), errors->getSecondErrorCount(), errors->getThirdErrorCount(),
                         errors->getFourthErrorCount(), errors->getFifthErrorCount()}),
             QList<int>({-1, -1, -1, -1, -1}));
}

// Assigns a set with three fans to one with four, so the lists cannot be matched entry by entry.
// Velocities are 1000 + i, which makes the last copied fan, with index 2, read 1002.
void TestMonitorRecords::sensorSetCopies()
{
    MonitorDataModel source;
    QList<FansModelData *> fans;
    for (int i = 0; i < 3; ++i) {
        fans << new FansModelData;
        fans.last()->setFanIndex(i);
        fans.last()->setFanVeloty(1000 + i);
        fans.last()->setIsValid(true);
    }
    source.setListFanInfo(fans);
    source.setIsOnline(true);
    source.getTemperatureModelData()->setDTempearature(41.5);

    MonitorDataModel target;
    QList<FansModelData *> four;
    for (int i = 0; i < 4; ++i)
        four << new FansModelData;
    target.setListFanInfo(four);
    QPointer<FansModelData> old(four[0]);
    // This pointer is kept to show that single records are written in place. Code that holds one
    // stays valid across an assignment, while pointers to list entries do not.
    TemperatureModelData *temperature = target.getTemperatureModelData();

    target = source;
    // The target's former fans are deleted during the assignment.
    QVERIFY(old.isNull());
    QCOMPARE(target.getListFanInfo().size(), 3);
    QCOMPARE(target.getListFanInfo()[2]->getFanVeloty(), 1002);
    // A copied fan keeps its validity flag, unlike the cable records below, whose copies start as
    // not valid.
    QVERIFY(target.getListFanInfo()[2]->getIsValid());
    QVERIFY(target.getListFanInfo()[2] != fans[2]);
    QVERIFY(target.getIsOnline());
    QCOMPARE(target.getTemperatureModelData(), temperature);
    QCOMPARE(temperature->getDTempearature(), 41.5);

    const QList<FansModelData *> before = target.getListFanInfo();
    target = qAsConst(target); // to itself
    // The comparison is by pointer, so self-assignment must leave the existing fans in place and
    // not replace them with equal copies.
    QCOMPARE(target.getListFanInfo(), before);

    QList<FansModelData *> empty;
    target.setListFanInfo(empty);
    QVERIFY(target.getListFanInfo().isEmpty());
}

void TestMonitorRecords::cableAndErrorRateCopies()
{
    CableConnectModelData cable;
    cable.setBIsOEOk(true);
    cable.setBIsABCDOk(true);
    cable.setProperty("IsValid", true);
    QList<OneGroupRGBStatus *> groups{new OneGroupRGBStatus, new OneGroupRGBStatus};
    groups[1]->setBIsGreenOk(true);
    QPointer<OneGroupRGBStatus> given(groups[0]);
    // Here false copies the groups, destroys the given ones and empties the list. The send card
    // map setter does this with true, so the argument cannot be carried over from one class to the
    // other.
    cable.setLsRGBStatus(groups, false);
    QVERIFY(groups.isEmpty());
    QVERIFY(given.isNull());
    QCOMPARE(cable.getLsRGBStatus().size(), 2);
    QVERIFY(cable.getLsRGBStatus()[1]->getBIsGreenOk());

    const CableConnectModelData copy(cable);
    QVERIFY(copy.getBIsOEOk() && copy.getBIsABCDOk() && !copy.getBIsLatchOk());
    QCOMPARE(copy.getLsRGBStatus().size(), 2);
    QVERIFY(copy.getLsRGBStatus()[1]->getBIsGreenOk());
    // The cable was marked valid, yet the copy is not: its flags and groups are taken over, while
    // validity has to be set again on the copy.
    QVERIFY(!copy.property("IsValid").toBool());

    ErrorRateModelData errors;
    errors.setThirdErrorCount(7);
    errors.setErrorRateList({1, 2});
    const ErrorRateModelData errorsCopy(errors);
    QCOMPARE(errorsCopy.getThirdErrorCount(), 7);
    // The single counters are copied and the list of rates is not, so a copy holds 7 in the third
    // counter and an empty list.
    QVERIFY(errorsCopy.getErrorRateList().isEmpty());
}

// Checks that preparation builds the whole tree, with the set under the root, the cables under the
// set and three groups under each cable. A level left without a parent would be missing from the
// JSON.
void TestMonitorRecords::sensorSetPreparation()
{
    MonitorDataModel set;
    QList<CableConnectModelData *> cables;
    for (int c = 0; c < 2; ++c) {
        cables << new CableConnectModelData;
        QList<OneGroupRGBStatus *> groups{new OneGroupRGBStatus, new OneGroupRGBStatus, new OneGroupRGBStatus};
        cables.last()->setLsRGBStatus(groups, true);
    }
    // The cables are stored as given and the local list stays filled, so the loop below looks at
    // the same objects.
    set.setListCableConnectModelData(cables);
    QObject root;
    set.prepareForSerializeData(&root);
    QCOMPARE(set.parent(), &root);
    for (CableConnectModelData *cable : cables) {
        QCOMPARE(cable->parent(), &set);
        QCOMPARE(cable->children().size(), 3);
    }
    QCOMPARE(set.getVersionModelData()->parent(), &set);
    // The set lives longer than the root, so it has to be taken off before the root deletes its
    // children.
    set.setParent(nullptr);
}

void TestMonitorRecords::smartModuleRecords()
{
    SmartModelData smart;
    QCOMPARE(smart.getSmartTopologyModelData()->getFlashRow(), -1);
    QCOMPARE(smart.getSmartTopologyModelData()->getFlashCol(), -1);
    // With row and column both at -1 a plain product would give 1. An unset topology has to count
    // as zero flashes.
    QCOMPARE(smart.getSmartTopologyModelData()->flashCount(), 0);
    QVERIFY(smart.getListCableConnectModelData().isEmpty() && !smart.getIsValid());

    SmartModelData valid;
    valid.setIsValid(true);
    valid.getSmartTopologyModelData()->setFlashRow(4);
    SmartModelData copy;
    copy = valid;
    QCOMPARE(copy.getSmartTopologyModelData()->getFlashRow(), 4);
    // Assignment takes over the topology but not the validity flag, so the copy stays invalid
    // although its source was valid.
    QVERIFY(!copy.getIsValid());

    QList<CableConnectModelData *> cables{new CableConnectModelData, new CableConnectModelData};
    cables[0]->setBIsCtrlOk(true);
    // With false this setter stores copies and leaves the given cables alive, so they are deleted
    // by the caller below.
    smart.setListCableConnectModelData(cables, false);
    QCOMPARE(smart.getListCableConnectModelData().size(), 2);
    QVERIFY(smart.getListCableConnectModelData()[0] != cables[0]);
    QVERIFY(smart.getListCableConnectModelData()[0]->getBIsCtrlOk());
    qDeleteAll(cables);

    RGBIndexInfo indices;
    const QJsonObject values = writtenNode(&indices).value("properties").toObject();
    // The property names are the JSON keys and are pinned as they stand. QJsonObject returns its
    // keys sorted with capitals before small letters, which puts getRIndex last.
    QCOMPARE(values.keys(), (QStringList{"BIndex", "GIndex", "VRIndex", "getRIndex"}));
    for (const QString &key : values.keys())
        QCOMPARE(values.value(key).toInt(), -1);
    const ConnectionRuleModelData rule;
    QVERIFY(rule.getBSupport());
    QCOMPARE(rule.getCollectType(), 1);
}

// The four sets have one class and are told apart by the names the holder gives them. Assignment
// has to keep both the set objects and these names.
void TestMonitorRecords::dataSetHolder()
{
    MonitorStoreDataSet holder;
    QCOMPARE(holder.scannerMonitorData()->objectName(), QStringLiteral("Scanner_Data_Model_Name"));
    QCOMPARE(holder.hubMonitorData()->objectName(), QStringLiteral("Hub_Data_Model_Name"));
    QCOMPARE(holder.monitorCardMonitorData()->objectName(), QStringLiteral("Monitor_Catd_Data_Model_Name"));
    QCOMPARE(holder.cmartModuleMonitorData()->objectName(), QStringLiteral("Smart_Module_Data_Model_Name"));

    MonitorStoreDataSet other;
    other.hubMonitorData()->setIsOnline(true);
    MonitorDataModel *ownHub = holder.hubMonitorData();
    holder = other;
    holder = qAsConst(holder); // to itself
    // Assignment fills the existing hub set and does not replace it, so a pointer fetched earlier
    // still shows the new values.
    QCOMPARE(holder.hubMonitorData(), ownHub);
    QVERIFY(ownHub->getIsOnline());
    QCOMPARE(ownHub->objectName(), QStringLiteral("Hub_Data_Model_Name"));

    QObject root;
    holder.prepareForSerializeData(&root);
    // Two of the four sets become children, the monitor card first and the scanner second. The hub
    // and smart module sets are left out, which matches the screen factory having no creators for
    // them.
    QCOMPARE(holder.children().size(), 2);
    QCOMPARE(holder.children().at(0), holder.monitorCardMonitorData());
    QCOMPARE(holder.children().at(1), holder.scannerMonitorData());
    holder.setParent(nullptr);
}

void TestMonitorRecords::cabinetDefaultsAndCopy()
{
    // This local hides the helper function of the same name, so the record is built directly in
    // this slot.
    CabinetInScreenModelData cabinet;
    // The key joins device and port with a dash, and both start at 255. The connection number is
    // 16 bits wide and starts at its largest value, 65535.
    QCOMPARE(cabinet.getConnectKey(), QStringLiteral("255-255"));
    QCOMPARE(int(cabinet.getConnnectID()), 65535);
    QCOMPARE(cabinet.getWidth(), 0);
    QCOMPARE(cabinet.getHeight(), 0);
    QCOMPARE(cabinet.getXPos(), 0.0);
    QVERIFY(!cabinet.getIsOnline());
    QVERIFY(cabinet.getMonitorDataModel());

    CabinetInScreenModelData source;
    source.setDeviceModelId(4355);
    source.getMonitorDataModel()->scannerMonitorData()->setIsOnline(true);
    cabinet = source;
    // Changing the copy and reading the source shows that the nested holder was copied and not
    // shared.
    cabinet.getMonitorDataModel()->scannerMonitorData()->setIsOnline(false);
    QVERIFY(source.getMonitorDataModel()->scannerMonitorData()->getIsOnline());
    // Copied, so that the identifier the collectors filled reaches the clients.
    QCOMPARE(cabinet.getDeviceModelId(), 4355);
}

// The cabinets are given out of order to show both sortings: groups by their key and cabinets
// within a group by chain, so 5 and 2 on port 0-1 come back as 2 and 5.
void TestMonitorRecords::portMap()
{
    ScreenUnitModelData screen;
    QList<CabinetInScreenModelData *> cabinets{cabinet(0, 1, 5), cabinet(0, 1, 2), cabinet(0, 0, 0), cabinet(10, 0, 0),
                                                cabinet(2, 0, 0)};
    QPointer<CabinetInScreenModelData> given(cabinets[0]);
    // This setter stores copies, deletes the given cabinets and empties the list. A caller that
    // wants to keep its records uses adoptCabinets.
    screen.setListModelScanCardUnion(cabinets);
    QVERIFY(cabinets.isEmpty());
    QVERIFY(given.isNull());
    const auto map = screen.getCabMap();
    // The keys are strings, so they sort character by character and 10-0 comes before 2-0. Code
    // that needs numeric device order cannot rely on the map's order.
    QCOMPARE(map.keys(), (QStringList{"0-0", "0-1", "10-0", "2-0"}));
    QCOMPARE(map["0-0"].size(), 1);
    QCOMPARE(int(map["0-1"][0]->getConnnectID()), 2);
    QCOMPARE(int(map["0-1"][1]->getConnnectID()), 5);

    ScreenUnitModelData copy(screen);
    QCOMPARE(copy.getCabMap().keys(), map.keys());
    // The copied unit has a map of its own cabinets, so the two units can be destroyed
    // independently.
    QVERIFY(copy.getCabMap()["0-1"][0] != map["0-1"][0]);
}

void TestMonitorRecords::adoptedCabinets()
{
    ScreenUnitModelData screen;
    QList<CabinetInScreenModelData *> first{cabinet(0, 1, 5), cabinet(0, 1, 2), cabinet(2, 0, 0)};
    first[1]->setIsOnline(true);
    QPointer<CabinetInScreenModelData> kept(first[1]), dropped(first[2]);
    // The call empties the list it is given, so the pointers are remembered here for the
    // comparisons.
    const QList<CabinetInScreenModelData *> given = first;
    screen.adoptCabinets(first);
    QVERIFY(first.isEmpty());
    // The records themselves, not copies, grouped and ordered by port.
    QCOMPARE(screen.getListModelScanCardUnion(), given);
    QCOMPARE(screen.getCabMap().keys(), (QStringList{"0-1", "2-0"}));
    QCOMPARE(screen.getCabMap()["0-1"], (QList<CabinetInScreenModelData *>{given[1], given[0]}));

    // A cabinet given again stays; the ones left out are deleted.
    QList<CabinetInScreenModelData *> second{kept.data(), cabinet(3, 0, 0)};
    screen.adoptCabinets(second);
    QVERIFY(!kept.isNull());
    QVERIFY(kept->getIsOnline());
    // The deletion happens within the call, without waiting for the event loop, so outside
    // pointers to a left-out cabinet dangle as soon as it returns.
    QVERIFY(dropped.isNull());
    QCOMPARE(screen.getCabMap().keys(), (QStringList{"0-1", "3-0"}));
    // The cabinet with chain 5 was left out too, so its group shrinks from two to one and the map
    // is built anew from the current cabinets.
    QCOMPARE(screen.getCabMap()["0-1"].size(), 1);
}

// With false the model stores the given pointers and lets go of the former ones without deleting
// them. With true it stores copies and destroys both the given units and those it held before.
void TestMonitorRecords::screenListSetters()
{
    ScreenModelData model;
    QList<ScreenUnitModelData *> first{new ScreenUnitModelData};
    model.setListScreenUnitModelData(first, false);
    QCOMPARE(model.getListScreenUnitModelData(), first);

    QList<ScreenUnitModelData *> second{new ScreenUnitModelData};
    second[0]->setStrScreenName("B");
    QPointer<ScreenUnitModelData> previous(first[0]);
    model.setListScreenUnitModelData(second, false);
    QVERIFY(!previous.isNull()); // no longer reachable, still the caller's
    delete first[0];

    QList<ScreenUnitModelData *> third{new ScreenUnitModelData};
    third[0]->setStrScreenName("C");
    // Both are watched because the next call deletes the unit that was stored by pointer as well
    // as the one being passed in.
    QPointer<ScreenUnitModelData> held(second[0]), given(third[0]);
    model.setListScreenUnitModelData(third, true);
    QVERIFY(held.isNull() && given.isNull() && third.isEmpty());
    QCOMPARE(model.getListScreenUnitModelData()[0]->getStrScreenName(), QStringLiteral("C"));

    // The screen name is also written under the key WarningData, so a reader of that key gets the
    // name.
    QCOMPARE(writtenNode(model.getListScreenUnitModelData()[0]).value("properties").toObject().value("WarningData").toString(),
             QStringLiteral("C"));
}

// These are the values in force until a configuration is loaded or edited, so a changed default
// alters what gets collected and when warnings arise.
void TestMonitorRecords::configurationDefaults()
{
    const MonitorConfigData config;
    QVERIFY(config.getIsAutoRefresh());
    QCOMPARE(config.getRefreshCycle(), 60000);
    QCOMPARE(config.getRetryTime(), 0);
    QVERIFY(config.getSignalSourceConfig()->getListSourceTypeConfig().isEmpty());
    QVERIFY(config.getLsScreenConfigData().isEmpty());

    const ScreenMonitorConfig screen;
    QVERIFY(screen.getIsCollectVoltage() && screen.getIsCollectFan() && screen.getIsCollectPowerSupply()
            && screen.getIsCollectErrorRate());
    QVERIFY(!screen.getIsCollectGateStatus() && !screen.getIsCollectFogStatus() && !screen.getIsCollectCableStatus());
    QVERIFY(!screen.getIsCollectMonitorCardInfo() && !screen.getIsCollectHubCardInfo() && !screen.getIsCollectSmartModuleInfo());
    QCOMPARE(screen.getThresholdPaulsNum(), 1000);
    QCOMPARE(screen.getTempretureConfigInfo()->getThresholdVal(), 66.0);
    // The source of a reading is set per sensor: temperature starts with the receiving card, while
    // humidity and the cabinet's extended voltage start with the monitor card.
    QCOMPARE(screen.getTempretureConfigInfo()->getDataSource(), SourceReceivingCard);
    QCOMPARE(screen.getHumidityConfigInfo()->getThresholdVal(), 100.0);
    QCOMPARE(screen.getHumidityConfigInfo()->getDataSource(), SourceMonitorCard);
    // The three voltage limits are ordered, 5.5 above 3.8 above 3.4, so a falling voltage passes
    // the lower warning limit before it reaches the error limit.
    QCOMPARE(screen.getVoltageConfigInfo()->getThresholdWarningValMax(), 5.5);
    QCOMPARE(screen.getVoltageConfigInfo()->getThresholdWarningValMin(), 3.8);
    QCOMPARE(screen.getVoltageConfigInfo()->getThresholdErrorValue(), 3.4);
    QCOMPARE(screen.getThresholdErrorRate(), 25);
    QCOMPARE(screen.getCheckErrorRateNum(), 2);

    const CabinetMonitorConfig cabinetConfig;
    QCOMPARE(int(cabinetConfig.getFanConfigInfo()->getFanCount()), 4);
    QCOMPARE(cabinetConfig.getFanConfigInfo()->getPaulsNum(), 1);
    QCOMPARE(int(cabinetConfig.getMonitorCardConfigInfo()->getMonitorCardCount()), 1);
    QVERIFY(cabinetConfig.getMonitorCardConfigInfo()->getIsConnect());
    QCOMPARE(int(cabinetConfig.getVoltageExConfigInfo()->getPowerSupplyCount()), 3);
    QCOMPARE(cabinetConfig.getVoltageExConfigInfo()->getDataSource(), SourceMonitorCard);

    const SignalSourceTypeConfig input;
    QVERIFY(input.getStrCommPortName().isEmpty());
    // An input that is not assigned yet has 255 for its device and signal index, the largest value
    // of a byte, and -1 for the device model.
    QCOMPARE(int(input.getDeviceID()), 255);
    QCOMPARE(input.getDevModelID(), -1);
    QCOMPARE(int(input.getSignalIndex()), 255);
    QCOMPARE(input.getVideoSourceType(), 255);
}

void TestMonitorRecords::configurationCopies()
{
    ScreenMonitorConfig source;
    source.setStrScreenName("S1");
    source.setStrKeyName("source key");
    source.getVoltageConfigInfo()->setThresholdErrorValue(3.0);
    ScreenMonitorConfig target;
    target.setStrKeyName("own key");
    target = source;
    // The key name belongs to the target and survives the assignment, while the screen name and
    // the nested limits are taken over.
    QCOMPARE(target.getStrKeyName(), QStringLiteral("own key"));
    QCOMPARE(target.getStrScreenName(), QStringLiteral("S1"));
    QCOMPARE(target.getVoltageConfigInfo()->getThresholdErrorValue(), 3.0);
    const QJsonObject values = writtenNode(&target).value("properties").toObject();
    QCOMPARE(values.value("StrScreenName").toString(), QStringLiteral("S1"));
    // The KeyName written to JSON follows the screen name and not the stored key, so it reads S1
    // although the getter returns the target's own key.
    QCOMPARE(values.value("KeyName").toString(), QStringLiteral("S1"));

    MonitorConfigData config;
    config.setRefreshCycle(5000);
    config = qAsConst(config); // to itself
    QCOMPARE(config.getRefreshCycle(), 5000);

    SignalSourceConfig given;
    given.setIsCollect(false);
    // The argument lives on the stack, so the configuration has to copy its values. The change
    // made afterwards shows that the pointer was not kept.
    config.setSignalSourceConfig(&given);
    given.setIsCollect(true);
    QVERIFY(!config.getSignalSourceConfig()->getIsCollect());
}

void TestMonitorRecords::configurationListSetters()
{
    ScreenMonitorConfig screen;
    QList<CabinetMonitorConfig *> given{new CabinetMonitorConfig, new CabinetMonitorConfig};
    given[0]->setConnectID(300);
    // With true the configuration makes copies and leaves the caller's cabinets and list alone,
    // unlike the screen model, which destroys what it is given in that mode.
    screen.setListCabinetsInScreen(given, true);
    QCOMPARE(given.size(), 2);
    QCOMPARE(screen.getListCabinetsInScreen().size(), 2);
    QVERIFY(screen.getListCabinetsInScreen()[0] != given[0]);
    // 300 does not fit into a byte, so this also shows that the connection number is stored wider
    // than one.
    QCOMPARE(int(screen.getListCabinetsInScreen()[0]->getConnectID()), 300);

    // The former copies have to be fetched before the next call. It drops them without deleting
    // them, and no other pointer to them would be left.
    const QList<CabinetMonitorConfig *> copies = screen.getListCabinetsInScreen();
    QPointer<CabinetMonitorConfig> previous(copies[0]);
    screen.setListCabinetsInScreen(given, false);
    QCOMPARE(screen.getListCabinetsInScreen(), given);
    QVERIFY(!previous.isNull());
    qDeleteAll(copies);

    CabinetMonitorConfig cabinetConfig;
    FanConfigInfo *before = cabinetConfig.getFanConfigInfo();
    auto *fan = new FanConfigInfo;
    // The configuration takes the pointer itself and does not copy, so the new record must not be
    // deleted or reused by the caller.
    cabinetConfig.setFanConfigInfo(fan);
    QCOMPARE(cabinetConfig.getFanConfigInfo(), fan);
    delete before; // still alive: the setter left it to the caller

    MonitorConfigData config;
    QList<ScreenMonitorConfig *> screens{new ScreenMonitorConfig};
    // With true the screens are copied as well, so the originals are still the caller's to delete.
    config.setLsScreenConfigData(screens, true);
    QVERIFY(config.getLsScreenConfigData()[0] != screens[0]);
    qDeleteAll(screens);
}

void TestMonitorRecords::featureListCopies()
{
    UserConfigureInfo source;
    QList<ConfigureProperty *> properties{new ConfigureProperty};
    properties[0]->setConfigureType(FeatureHub);
    source.setListConfigureProperty(properties);
    QCOMPARE(properties.size(), 1); // the given entries stay the caller's
    qDeleteAll(properties);

    UserConfigureInfo target;
    target = source;
    // The source entry is closed after the assignment and the target's stays open, so the entries
    // are not shared.
    source.getListConfigureProperty()[0]->setIsOpen(false);
    QVERIFY(target.getListConfigureProperty()[0]->getIsOpen());
    // The entries made by the assignment carry the class's usual name, although a copy-constructed
    // property has none. Building them with the copy constructor alone would lose the name.
    QCOMPARE(target.getListConfigureProperty()[0]->objectName(), QStringLiteral("Configure_Property_Name"));
    QCOMPARE(target.objectName(), QStringLiteral("User_Configure_Name"));
    QVERIFY(ConfigureProperty(*target.getListConfigureProperty()[0]).objectName().isEmpty());
    QVERIFY(UserConfigureInfo(source).objectName().isEmpty());
    const ConfigureProperty plain;
    QCOMPARE(plain.getConfigureID(), FeatureTemperature);
    QVERIFY(plain.getIsOpen());
}

void TestMonitorRecords::refreshRecords()
{
    AppointRefreshModel request;
    request.setScreenName("S");
    request.setCheckErrorRateNum(3);
    const QJsonObject values = writtenNode(&request).value("properties").toObject();
    // The written key is the declared property name, setSelectTypes, and has to keep this spelling
    // for whoever reads or sends the request.
    QVERIFY(values.contains("setSelectTypes"));
    QCOMPARE(values.value("checkErrorRateNum").toInt(), 3);
    // The node of this record is keyed by its class name, so a factory that should re-create it
    // needs that text as its key.
    QCOMPARE(writtenNode(&request).value("key").toString(), QStringLiteral("AppointRefreshModel"));

    MonitorRefreshResultMode result;
    result.setStrComName("COM4");
    result.setConnectIndex(9);
    result.setCurrentType(DeviceTypeReceiver);
    MonitorRefreshResultMode copy;
    copy = result;
    QCOMPARE(copy.strComName(), QStringLiteral("COM4"));
    QCOMPARE(copy.connectIndex(), 9);
    QCOMPARE(copy.currentType(), DeviceTypeReceiver);
}

// Rows of a creator, the class it must return and the name the new record must already carry. An
// empty name means the record is named later, as with the voltage configuration, which is used
// under two different names.
void TestMonitorRecords::creators_data()
{
    QTest::addColumn<Creator>("create");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("objectName");
    QTest::newRow("rgb") << Creator(MonitorCreators::creatRGBStatusModelData) << "OneGroupRGBStatus" << "";
    QTest::newRow("refresh") << Creator(MonitorCreators::creatRefreshResultMode) << "MonitorRefreshResultMode" << "";
    QTest::newRow("scan card") << Creator(MonitorCreators::createDeviceScanCardEntity) << "DeviceScanCardBase" << "";
    QTest::newRow("set") << Creator(MonitorCreators::creatMonitorStoreDataSet) << "MonitorStoreDataSet" << "";
    QTest::newRow("device") << Creator(MonitorCreators::creatDeviceModelData) << "DeviceModelData" << DEVICE_DATA_MODEL_NAME;
    QTest::newRow("voltage config") << Creator(MonitorCreators::creatVoltageConfigInfo) << "VoltageConfigInfo" << "";
    QTest::newRow("property") << Creator(MonitorCreators::creatConfigureProperty) << "ConfigureProperty" << CONFIGURE_PROPERTY_NAME;
}

void TestMonitorRecords::creators()
{
    QFETCH(Creator, create);
    QFETCH(QString, className);
    QFETCH(QString, objectName);
    // Creating twice shows that each call makes a new record and does not hand out a shared one,
    // which could not have two parents in a loaded tree.
    std::unique_ptr<QObject> first(create());
    std::unique_ptr<QObject> second(create());
    QVERIFY(first.get() != second.get());
    QCOMPARE(QLatin1String(first->metaObject()->className()), className);
    QCOMPARE(first->objectName(), objectName);
    // A new record must have no parent, so that the caller owns it. Here the unique_ptr deletes
    // it, and when loading it can be hung under any parent.
    QVERIFY(!first->parent());
}

// The sizes pin how many names each reader recognises, so adding or removing a creator has to be
// matched here.
void TestMonitorRecords::factoryTables()
{
    const Serializer::ObjectFactory config = MonitorCreators::configFactory();
    QCOMPARE(config.size(), 11);
    int voltage = 0;
    for (const auto &create : config) {
        // Creators return owned objects, so each one is held just long enough to look at its
        // class.
        std::unique_ptr<QObject> record(create());
        voltage += qobject_cast<VoltageConfigInfo *>(record.get()) ? 1 : 0;
    }
    // Two of the eleven entries create the same class, because the plain and the extended voltage
    // configuration differ by name and not by type.
    QCOMPARE(voltage, 2);

    const Serializer::ObjectFactory screen = MonitorCreators::screenFactory();
    QCOMPARE(screen.size(), 21);
    QVERIFY(!screen.contains(HUB_DATA_MODEL_NAME) && !screen.contains(SMART_MODULE_DATA_MODEL_NAME));
    QCOMPARE(MonitorCreators::sendCardFactory().size(), 8);
    QCOMPARE(MonitorCreators::dataControlFactory().size(), 17);
    // These two are registered under their class names and not under a name macro. The keys come
    // back sorted.
    QCOMPARE(MonitorCreators::versionFactory().keys(), (QStringList{"FirmwareVersionInfo", "ProgramModelData"}));
}

// Builds a main function with a QCoreApplication, so the tests need no display. The moc output is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMonitorRecords)
#include "tst_monitorrecords.moc"
