/*
 * Puts a controller's monitoring state into a known shape: which features are open, which screen
 * and cabinet configurations exist, and what the sensors report. The configuration half starts
 * with a screen configuration, whose returned pointer is what the cabinet configurations are then
 * attached to. The reading half works on one sensor set at a time; fillNormal gives a cabinet a
 * complete healthy baseline, after which a test can call a single setter again to disturb one
 * value. Cabinets to fill come from heldCabinets, so that the change lands on the controller's
 * records and not on loose ones.
 */
#pragma once

#include "monitorconfig.h"
#include "monitorstorecontroller.h"
#include "monitorstoredataset.h"
#include "screenmodel.h"
#include "sensorrecords.h"
#include "userconfigure.h"

#include <QList>
#include <QString>

#include <initializer_list>

// Sensor readings, monitoring configurations and feature switches for the
// tests of the screen and cabinet monitor. Works on the records a controller
// holds, so the views see the changes through the controller.
namespace MonitorSensorBuilder {

// The feature list: every id given, each switched on or off.
inline void setFeatures(MonitorStoreController *controller, std::initializer_list<std::pair<int, bool>> features)
{
    // One property per pair, in the given order; a repeated id gives two entries.
    QList<ConfigureProperty *> list;
    for (const auto &feature : features) {
        auto *property = new ConfigureProperty;
        property->setConfigureType(feature.first);
        property->setIsOpen(feature.second);
        list.append(property);
    }
    // Changes the info object the controller already holds, so the controller must have one. The
    // entries are freed right after, which relies on the setter keeping copies of its own.
    controller->getUserConfigureInfo()->setListConfigureProperty(list);
    qDeleteAll(list);
}

// Every feature of the screen monitor on (or off).
inline void setAllFeatures(MonitorStoreController *controller, bool on)
{
    // Switching off still passes ten entries, each closed, rather than an empty list.
    setFeatures(controller, {{FeatureTemperature, on}, {FeatureSmoke, on}, {FeatureHumidity, on}, {FeatureFan, on},
                             {FeatureVoltage, on}, {FeaturePowerSupply, on}, {FeatureDoor, on}, {FeatureCable, on},
                             {FeatureSmartModule, on}, {FeatureHub, on}});
}

// A screen configuration named like the screen, with the given collect
// switches all on (or all off) and configurations for temperature, humidity
// and voltage; appended to the controller's live configuration.
inline ScreenMonitorConfig *addScreenConfig(MonitorStoreController *controller, const QString &name, bool collectAll = true)
{
    auto *config = new ScreenMonitorConfig;
    config->setStrScreenName(name);
    // The list's type is deduced from its elements, so each setter in it must have the same
    // signature. Temperature and humidity are missing here because their collect switch sits on
    // their own configuration objects, set further down.
    for (auto setter : {&ScreenMonitorConfig::setIsCollectVoltage, &ScreenMonitorConfig::setIsCollectFan,
                        &ScreenMonitorConfig::setIsCollectPowerSupply, &ScreenMonitorConfig::setIsCollectGateStatus,
                        &ScreenMonitorConfig::setIsCollectFogStatus, &ScreenMonitorConfig::setIsCollectCableStatus,
                        &ScreenMonitorConfig::setIsCollectMonitorCardInfo, &ScreenMonitorConfig::setIsCollectHubCardInfo})
        (config->*setter)(collectAll);
    // Creates a part only where the new configuration has none; the temperature and humidity parts
    // are dereferenced below and must exist by then.
    if (!config->getTempretureConfigInfo())
        config->setTempretureConfigInfo(new TempretureConfigInfo);
    if (!config->getHumidityConfigInfo())
        config->setHumidityConfigInfo(new HumidityConfigInfo);
    if (!config->getVoltageConfigInfo())
        config->setVoltageConfigInfo(new VoltageConfigInfo);
    config->getTempretureConfigInfo()->setIsCollect(collectAll);
    config->getHumidityConfigInfo()->setIsCollect(collectAll);
    MonitorConfigData *live = controller->getMonitorConfigData();
    QList<ScreenMonitorConfig *> screens = live->getLsScreenConfigData();
    // No search for the name comes first: a second call with the same name appends a second
    // configuration.
    screens.append(config);
    // The append changed only the local list; handing it back is what adds the configuration.
    live->setLsScreenConfigData(screens, false);
    return config;
}

// The configuration of one cabinet (same identity as the record), appended
// to the screen configuration's cabinet list.
inline CabinetMonitorConfig *addCabinetConfig(ScreenMonitorConfig *screen, const CabinetInScreenModelData *cabinet)
{
    // The four identity values are read once, so a later change to the cabinet record does not
    // reach this configuration.
    auto *config = new CabinetMonitorConfig;
    config->setStrCommPortName(cabinet->getStrComName());
    config->setDeviceID(cabinet->getDeviceID());
    config->setNetportID(cabinet->getNetPortID());
    config->setConnectID(cabinet->getConnnectID());
    QList<CabinetMonitorConfig *> cabinets = screen->getListCabinetsInScreen();
    cabinets.append(config);
    screen->setListCabinetsInScreen(cabinets, false);
    return config;
}

// The records the controller holds for a screen's cabinets.
inline QList<CabinetInScreenModelData *> heldCabinets(MonitorStoreController *controller, const QString &name)
{
    ScreenUnitModelData *screen = controller->getScreenUnitModelData(name);
    // An unknown screen name gives an empty list, so a loop over the result simply does nothing.
    return screen ? screen->getListModelScanCardUnion() : QList<CabinetInScreenModelData *>();
}

// The record lives on the stack and is gone on return, so the set has to take its contents during
// the call, not the pointer. With valid false the value is still written, only marked invalid. The
// four setters that follow work the same way.
inline void setTemperature(MonitorDataModel *set, double value, bool valid = true)
{
    TemperatureModelData record;
    record.setDTempearature(value);
    record.setIsValid(valid);
    set->setTemperatureModelData(&record);
}

inline void setHumidity(MonitorDataModel *set, double value, bool valid = true)
{
    HumidityModelData record;
    record.setHumidity(value);
    record.setIsValid(valid);
    set->setHumidityModelData(&record);
}

inline void setVoltage(MonitorDataModel *set, double value, bool valid = true)
{
    VoltageModelData record;
    record.setDVoltage(value);
    record.setIsValid(valid);
    set->setVoltageModelData(&record);
}

inline void setDoor(MonitorDataModel *set, bool open, bool valid = true)
{
    GateModelData record;
    record.setStatusGate(open);
    record.setIsValid(valid);
    set->setGateModelData(&record);
}

inline void setSmoke(MonitorDataModel *set, bool smoke, bool valid = true)
{
    SmokeModelData record;
    record.setStausSmoke(smoke);
    record.setIsValid(valid);
    set->setSmokeModelData(&record);
}

// An aggregate with a default: {0, 1500} is a valid fan 0 at 1500. The index is stored as given,
// not taken from the list position.
struct Fan
{
    int index;
    int velocity;
    bool valid = true;
};

inline void setFans(MonitorDataModel *set, const QList<Fan> &fans)
{
    QList<FansModelData *> list;
    for (const Fan &fan : fans) {
        auto *record = new FansModelData;
        record->setFanIndex(fan.index);
        record->setFanVeloty(fan.velocity);
        record->setIsValid(fan.valid);
        list.append(record);
    }
    set->setListFanInfo(list);
}

// The state is not derived from the volts: {0, 1.0} still reports VoltExtNormal, so a bad channel
// needs its state set too.
struct Power
{
    int index;
    double volts;
    bool valid = true;
    int state = VoltExtNormal;
};

inline void setPowers(MonitorDataModel *set, const QList<Power> &channels)
{
    QList<VoltageExpModelData *> list;
    for (const Power &channel : channels) {
        auto *record = new VoltageExpModelData;
        record->setVoltageExtIndex(channel.index);
        record->setVoltageExtValue(channel.volts);
        record->setIsValid(channel.valid);
        record->setVoltExtState(channel.state);
        list.append(record);
    }
    set->setListVoltageExp(list);
}

// Cable{} is good on all five lines and has no colour groups; rgbOk matters only when rgbSets is
// above 0.
struct Cable
{
    bool abcd = true, ctrl = true, dclk = true, latch = true, oe = true;
    int rgbSets = 0;
    bool rgbOk = true;
};

inline void setCables(MonitorDataModel *set, const QList<Cable> &cables)
{
    QList<CableConnectModelData *> list;
    for (const Cable &cable : cables) {
        auto *record = new CableConnectModelData;
        record->setBIsABCDOk(cable.abcd);
        record->setBIsCtrlOk(cable.ctrl);
        record->setBIsDCLKOk(cable.dclk);
        record->setBIsLatchOk(cable.latch);
        record->setBIsOEOk(cable.oe);
        QList<OneGroupRGBStatus *> groups;
        // One flag serves all four colours of each group: rgbSets 2 with rgbOk false gives two
        // groups, bad throughout.
        for (int i = 0; i < cable.rgbSets; ++i) {
            auto *group = new OneGroupRGBStatus;
            group->setBIsRedOk(cable.rgbOk);
            group->setBIsGreenOk(cable.rgbOk);
            group->setBIsBlueOk(cable.rgbOk);
            group->setBIsVRedOk(cable.rgbOk);
            groups.append(group);
        }
        record->setLsRGBStatus(groups, true);
        list.append(record);
    }
    set->setListCableConnectModelData(list);
}

// Valid, normal readings in every sensor set of a cabinet: 30 °C, 50 %,
// 5 V, door closed, no smoke, the given fans at 1500 and power channels at
// 5 V (good), cables good.
inline void fillNormal(CabinetInScreenModelData *cabinet, int fans = 4, int powers = 3)
{
    MonitorStoreDataSet *sensors = cabinet->getMonitorDataModel();
    // All four sets get the single-value readings and go online; the lists below reach only some
    // of them.
    for (MonitorDataModel *set : {sensors->scannerMonitorData(), sensors->monitorCardMonitorData(),
                                  sensors->hubMonitorData(), sensors->cmartModuleMonitorData()}) {
        setTemperature(set, 30);
        setHumidity(set, 50);
        setVoltage(set, 5);
        setDoor(set, false);
        setSmoke(set, false);
        set->setIsOnline(true);
    }
    QList<Fan> fanList;
    for (int i = 0; i < fans; ++i)
        fanList.append({i, 1500});
    // Fans go to the monitor card's set alone, with indexes from 0: the default 4 gives fans 0 to
    // 3. A count of 0 passes an empty list.
    setFans(sensors->monitorCardMonitorData(), fanList);
    QList<Power> powerList;
    for (int i = 0; i < powers; ++i)
        powerList.append({i, 5.0});
    setPowers(sensors->monitorCardMonitorData(), powerList);
    // setPowers makes new records on each call, so the two sets share none.
    setPowers(sensors->scannerMonitorData(), powerList);
    // Two good cables without colour groups, on the monitor card only.
    setCables(sensors->monitorCardMonitorData(), {Cable{}, Cable{}});
}

} // namespace MonitorSensorBuilder
