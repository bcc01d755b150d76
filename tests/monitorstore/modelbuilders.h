/*
 * Fills a MonitorStoreController with made-up monitoring data computed from small integers, so
 * equal arguments give equal values. makeScreen creates the cabinets and fills their sensor sets
 * through fillSensorSet or fillCollectedSets; fillScreens hands the finished screens to the
 * controller, and fillSendCards, fillConfig and fillVersions do the same for send cards, settings
 * and firmware versions. fillAll runs these four on one controller and then sets the error-count
 * and refresh fields. Records are made with new and passed on in lists; the one list deleted here
 * is the version lines of a sensor set. The names Screen1 and Screen2 link the screens to their
 * configurations.
 */
#pragma once

#include "monitorstorecontroller.h"

// Filled monitoring models for the payload tests and the benchmark.
namespace ModelBuilders {

// A sensor set with every kind of record: four fans, eight power-supply
// channels, two ribbon cables of three colour groups, one version line.
inline void fillSensorSet(MonitorDataModel *set, int seed)
{
    set->setIsOnline(true);
    // Runs in whole steps from 30.5 to 36.5 for seeds of 0 and up: seed 8 gives 30.5 + 1 = 31.5.
    // The humidity repeats after five seeds, so the pair of values repeats after 35.
    set->getTemperatureModelData()->setDTempearature(30.5 + seed % 7);
    set->getTemperatureModelData()->setIsValid(true);
    set->getHumidityModelData()->setHumidity(40 + seed % 5);
    set->getHumidityModelData()->setIsValid(true);
    set->getVoltageModelData()->setDVoltage(4.9);
    set->getVoltageModelData()->setIsValid(true);
    set->getSmokeModelData()->setIsValid(true);
    set->getGateModelData()->setIsValid(true);
    set->getGateModelData()->setStatusGate(seed % 2);
    set->getWorkModelData()->setStatus(seed);
    // Takes 0x30, 0x31 and 0x32 in turn: seed 4 gives 0x31.
    set->getModelIDModelData()->setModelID(0x30 + seed % 3);
    set->getWorkTimeModelData()->setTimeWork(seed * 10);
    QList<CabinetProgramModelData *> lines{new CabinetProgramModelData(VersionFPGA, QStringLiteral("2.%1").arg(seed), QStringLiteral("m"))};
    set->getVersionModelData()->setListProgramInfo(lines);
    // These lines still belong to this function and go right after the call, while the fans,
    // channels and cables below are passed on without being deleted here.
    qDeleteAll(lines);
    QList<FansModelData *> fans;
    for (int i = 0; i < 4; ++i) {
        fans << new FansModelData;
        fans.last()->setFanIndex(i);
        fans.last()->setFanVeloty(2000 + seed + i);
        fans.last()->setIsValid(true);
    }
    set->setListFanInfo(fans);
    QList<VoltageExpModelData *> channels;
    for (int i = 0; i < 8; ++i) {
        channels << new VoltageExpModelData;
        channels.last()->setVoltageExtIndex(i);
        channels.last()->setVoltageExtValue(4.5 + i * 0.01);
        channels.last()->setIsValid(true);
    }
    set->setListVoltageExp(channels);
    QList<CableConnectModelData *> cables;
    for (int c = 0; c < 2; ++c) {
        cables << new CableConnectModelData;
        cables.last()->setBIsOEOk(true);
        // True for the first cable and false for the second, so one set holds both values of the
        // DCLK flag.
        cables.last()->setBIsDCLKOk(c == 0);
        QList<OneGroupRGBStatus *> groups;
        for (int g = 0; g < 3; ++g) {
            groups << new OneGroupRGBStatus;
            // The middle group gets a false red flag, so good and bad groups occur within one
            // cable.
            groups.last()->setBIsRedOk(g != 1);
            groups.last()->setBIsBlueOk(true);
        }
        cables.last()->setLsRGBStatus(groups, false);
    }
    set->setListCableConnectModelData(cables);
}

// What the collectors fill: the receiving card's temperature, humidity,
// voltage, four power-supply channels and bit-error counts; the monitor
// card's temperature, humidity, voltage, smoke, door, four fans and eight
// voltage channels.
inline void fillCollectedSets(MonitorStoreDataSet *sets, int seed)
{
    for (MonitorDataModel *set : {sets->scannerMonitorData(), sets->monitorCardMonitorData()}) {
        // Both sets run through the same loop, and this pointer comparison tells them apart. The
        // hub set of the cabinet is not touched.
        const bool receiving = set == sets->scannerMonitorData();
        set->setIsOnline(true);
        set->getTemperatureModelData()->setDTempearature(30.5 + seed % 7);
        set->getTemperatureModelData()->setIsValid(true);
        set->getHumidityModelData()->setHumidity(40 + seed % 5);
        set->getHumidityModelData()->setIsValid(true);
        set->getVoltageModelData()->setDVoltage(4.9);
        set->getVoltageModelData()->setIsValid(true);
        QList<VoltageExpModelData *> channels;
        for (int i = 0; i < (receiving ? 4 : 8); ++i) {
            channels << new VoltageExpModelData;
            channels.last()->setVoltageExtIndex(i);
            // Rises by 0.01 a channel from 4.5, so four channels end at 4.53 and eight at 4.57.
            channels.last()->setVoltageExtValue(4.5 + i * 0.01);
            channels.last()->setIsValid(true);
        }
        set->setListVoltageExp(channels);
        if (receiving) {
            // Cycles through 0, 1 and 2, so a seed such as 3 gives a valid record with a count of
            // zero.
            set->getErrorRateModelData()->setFirstErrorCount(seed % 3);
            set->getErrorRateModelData()->setIsValid(true);
            // The receiving card is done here; smoke, gate and fans below are filled for the
            // monitor card alone.
            continue;
        }
        set->getSmokeModelData()->setIsValid(true);
        set->getGateModelData()->setIsValid(true);
        QList<FansModelData *> fans;
        for (int i = 0; i < 4; ++i) {
            fans << new FansModelData;
            fans.last()->setFanIndex(i);
            fans.last()->setFanVeloty(2000 + seed + i);
            fans.last()->setIsValid(true);
        }
        set->setListFanInfo(fans);
    }
}

// Returns a new screen with its cabinets already in it; the caller has to pass it on or delete it.
// With collectedOnly the cabinets get just what fillCollectedSets writes, so no version lines,
// cables or work time. Zero cabinets gives a screen with an empty list.
inline ScreenUnitModelData *makeScreen(const QString &name, int cabinets, const QString &com = QStringLiteral("COM3"),
                                       bool collectedOnly = false)
{
    auto *screen = new ScreenUnitModelData;
    screen->setStrScreenName(name);
    // Follows the cabinet count, so screens of different size differ in it: six cabinets give
    // 0x123A.
    screen->setCheckValue(0x1234u + uint(cabinets));
    QList<CabinetInScreenModelData *> list;
    for (int i = 0; i < cabinets; ++i) {
        auto *cabinet = new CabinetInScreenModelData;
        cabinet->setStrComName(com);
        cabinet->setStrScreenName(name);
        cabinet->setDeviceID(0);
        // Cabinets are dealt round four output ports, and the chain position rises after each
        // round: cabinet 6 gets port 2, chain 1. The pair is therefore unique within the screen.
        cabinet->setNetPortID(i % 4);
        cabinet->setConnnectID(i / 4);
        // Rows hold 100 cabinets on a grid of 128: cabinet 105 stands at x 640, y 128. The
        // division for y is an integer one and drops the remainder.
        cabinet->setXPos(128.0 * (i % 100));
        cabinet->setYPos(128.0 * (i / 100));
        cabinet->setWidth(128);
        cabinet->setHeight(128);
        // Cabinets 4, 9, 14 and so on are offline, so a screen needs at least five cabinets to
        // contain one.
        cabinet->setIsOnline(i % 5 != 4);
        cabinet->setDeviceModelId(4355);
        if (collectedOnly) {
            fillCollectedSets(cabinet->getMonitorDataModel(), i);
        } else {
            fillSensorSet(cabinet->getMonitorDataModel()->scannerMonitorData(), i);
            // The shifted seed makes the two cards of a cabinet differ: cabinet 0 gets 30.5
            // degrees on the receiving card and 31.5 on the monitor card.
            fillSensorSet(cabinet->getMonitorDataModel()->monitorCardMonitorData(), i + 1);
        }
        list << cabinet;
    }
    screen->setListModelScanCardUnion(list);
    return screen;
}

// Names the screens from 1 up and gives them one com name, so cabinet 0 of Screen1 and cabinet 0
// of Screen2 have the same port address and differ by screen name.
inline void fillScreens(MonitorStoreController &controller, int cabinetsPerScreen, int screens = 2, bool collectedOnly = false)
{
    QList<ScreenUnitModelData *> list;
    for (int s = 0; s < screens; ++s)
        list << makeScreen(QStringLiteral("Screen%1").arg(s + 1), cabinetsPerScreen, QStringLiteral("COM3"), collectedOnly);
    controller.getScreenModeData()->setListScreenUnitModelData(list, true);
}

// Makes two ports of two devices each, one named like a serial port and one like a network
// endpoint. The map key is also the com name stored in the port, its devices and its redundancy
// relation, so these must change together.
inline void fillSendCards(MonitorStoreController &controller)
{
    QMap<QString, SendCardPortModelData *> ports;
    for (const QString &name : {QStringLiteral("COM1"), QStringLiteral("192.168.0.10:5200")}) {
        auto *port = new SendCardPortModelData;
        port->setStrCommPortName(name);
        QList<BackInfoModelData *> relations{new BackInfoModelData};
        relations[0]->setGuid(QStringLiteral("guid-") + name);
        relations[0]->setMstComName(name);
        relations[0]->setSlvPort(3);
        port->setListModelSendCardRedundancy(relations);
        QList<DeviceModelData *> devices;
        for (int d = 0; d < 2; ++d) {
            auto *device = new DeviceModelData;
            device->setStrCommPortName(name);
            device->setDeviceId(d);
            device->setModelID(4355);
            // The serial numbers start again at SN0 on the second port, so they identify a device
            // only together with its port.
            device->setStrSN(QStringLiteral("SN%1").arg(d));
            device->setDeviceStatus(DeviceStatusRedundant);
            device->getResulution()->setIXResulution(1920);
            device->getResulution()->setDFrequece(59.94);
            device->getSignalSource()->setSignalType(VideoSource_HDMI);
            device->getSignalSource()->setStatusType(1);
            QList<NetPortHotBackupStatus *> status;
            for (int p = 0; p < 4; ++p) {
                status << new NetPortHotBackupStatus;
                // Port 2 of the four is the redundant one, and the result types run from 0 to 3,
                // so no two status records are alike.
                status.last()->setIsRedundant(p == 2);
                status.last()->setResultType(p);
            }
            device->setLsNetPortRedundancyStatus(status);
            devices << device;
        }
        port->setListModelSendCardUnit(devices);
        ports.insert(name, port);
    }
    controller.getSendCardModelData()->setMapModelSendCardPort(ports, true);
}

inline void fillConfig(MonitorStoreController &controller)
{
    MonitorConfigData config;
    config.setRefreshCycle(30000);
    config.setRetryTime(2);
    config.getSignalSourceConfig()->setIsCollect(false);
    QList<SignalSourceTypeConfig *> inputs{new SignalSourceTypeConfig};
    inputs[0]->setStrCommPortName(QStringLiteral("COM1"));
    inputs[0]->setSignalIndex(1);
    config.getSignalSourceConfig()->setListSourceTypeConfig(inputs, false);
    QList<ScreenMonitorConfig *> screens;
    // These are the names fillScreens gives its first two screens; with other names the
    // configurations would match no screen.
    for (const char *name : {"Screen1", "Screen2"}) {
        auto *screen = new ScreenMonitorConfig;
        screen->setStrScreenName(QLatin1String(name));
        screen->setIsCollectFogStatus(true);
        screen->getVoltageConfigInfo()->setThresholdErrorValue(3.1);
        screen->getTempretureConfigInfo()->setThresholdVal(70.5);
        QList<CabinetMonitorConfig *> cabinets{new CabinetMonitorConfig, new CabinetMonitorConfig};
        // The first cabinet keeps its defaults and the second departs from them. 300 needs more
        // than one byte, so a connect ID cut to 8 bits would come out as 44.
        cabinets[1]->setConnectID(300);
        cabinets[1]->getFanConfigInfo()->setPaulsNum(2);
        cabinets[1]->getVoltageExConfigInfo()->setPowerSupplyCount(5);
        cabinets[1]->getMonitorCardConfigInfo()->setMonitorCardCount(0);
        screen->setListCabinetsInScreen(cabinets, false);
        screens << screen;
    }
    config.setLsScreenConfigData(screens, false);
    // The controller is given the address of a local that ends with this function, so it has to
    // take the values over during the call.
    controller.setMonitorConfigData(&config);
}

inline void fillVersions(MonitorStoreController &controller, int count = 3)
{
    QList<FirmwareVersionInfo *> versions;
    for (int v = 0; v < count; ++v) {
        auto *version = new FirmwareVersionInfo;
        // Record 0 is the sender and the later ones are receivers; the default count of 3 gives
        // one sender and two receivers.
        version->setDeviceVersion(v ? DeviceTypeReceiver : DeviceTypeSender);
        version->setStePortName(QStringLiteral("COM1"));
        version->setIConnectID(v);
        version->setDeviceName(QStringLiteral("card %1").arg(v));
        QList<ProgramModelData *> lines{new ProgramModelData(QStringLiteral("MCU"), QStringLiteral("1.%1").arg(v), QString()),
                                        new ProgramModelData(QStringLiteral("FPGA"), QStringLiteral("2.%1").arg(v), QStringLiteral("x"))};
        version->setListProgramInfo(lines);
        versions << version;
    }
    controller.setListFirmwareVersionInfo(versions);
}

// Gives two screens of six cabinets, of which cabinet 4 is offline in each, then the other parts.
inline void fillAll(MonitorStoreController &controller)
{
    fillScreens(controller, 6);
    fillSendCards(controller);
    fillConfig(controller);
    fillVersions(controller);
    // Values other than zero or empty, so that a test which clears the controller can see them go.
    controller.getErrorRateModelData()->setSecondErrorCount(12);
    controller.getRefreshResult()->setStrComName(QStringLiteral("COM1"));
    controller.getRefreshResult()->setCurrentType(DeviceTypeReceiver);
    controller.getRefreshResult()->setNetIndex(3);
    controller.getRefreshResult()->setConnectIndex(9);
    controller.getRefreshResult()->setRefreshing(true);
    controller.getAppointRefreshModel()->setScreenName(QStringLiteral("Screen1"));
    controller.getAppointRefreshModel()->setCheckErrorRateNum(3);
}

} // namespace ModelBuilders
