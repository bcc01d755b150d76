#include "monitorcreators.h"

#include "devicescancard.h"
#include "monitorconfig.h"
#include "monitordatamodelnames.h"
#include "monitorstoredataset.h"
#include "refreshrecords.h"
#include "screenmodel.h"
#include "sendcardmodel.h"
#include "sensorrecords.h"
#include "userconfigure.h"

namespace MonitorCreators {

QObject *creatMonitorDataModel() { return new MonitorDataModel; }
QObject *creatSmokeModelData() { return new SmokeModelData; }
QObject *creatTemperatureModelData() { return new TemperatureModelData; }
QObject *creatVoltageExpModelData() { return new VoltageExpModelData; }
QObject *creatVoltageModelData() { return new VoltageModelData; }
QObject *creatFansModelData() { return new FansModelData; }
QObject *creatWorkModelData() { return new WorkModelData; }
QObject *creatHumidityModelData() { return new HumidityModelData; }
QObject *creatCabinetProgramModelData() { return new CabinetProgramModelData; }
QObject *creatVersionModelData() { return new VersionModelData; }
QObject *creatModelIDModelData() { return new ModelIDModelData; }
QObject *creatErrorRateModelData() { return new ErrorRateModelData; }
QObject *creatGateModelData() { return new GateModelData; }
QObject *creatWorkTimeModelData() { return new WorkTimeModelData; }
QObject *creatCableConnectModelData() { return new CableConnectModelData; }
QObject *creatRGBStatusModelData() { return new OneGroupRGBStatus; }
QObject *creatScreenModelData() { return new ScreenModelData; }
QObject *creatScreenUnitModelData() { return new ScreenUnitModelData; }
QObject *creatCabinetInScreenModelData() { return new CabinetInScreenModelData; }
QObject *creatMonitorStoreDataSet() { return new MonitorStoreDataSet; }
QObject *creatSendCardModelData() { return new SendCardModelData; }
QObject *creatSendCardPortModelData() { return new SendCardPortModelData; }
QObject *creatBackInfoModelData() { return new BackInfoModelData; }
QObject *creatDeviceModelData() { return new DeviceModelData; }
QObject *creatResulutionModelData() { return new ResulutionModelData; }
QObject *creatSignalSourceModelData() { return new SignalSourceModelData; }
QObject *creatMonitorConfigData() { return new MonitorConfigData; }
QObject *creatSignalSourceConfig() { return new SignalSourceConfig; }
QObject *creatSignalSourceTypeConfig() { return new SignalSourceTypeConfig; }
QObject *creatScreenMonitorConfig() { return new ScreenMonitorConfig; }
QObject *creatCabinetMonitorConfig() { return new CabinetMonitorConfig; }
QObject *creatMonitorCardConfigInfo() { return new MonitorCardConfigInfo; }
QObject *creatFanConfigInfo() { return new FanConfigInfo; }
QObject *creatVoltageConfigInfo() { return new VoltageConfigInfo; }
QObject *creatHumidityConfigInfo() { return new HumidityConfigInfo; }
QObject *creatTempretureConfigInfo() { return new TempretureConfigInfo; }
QObject *creatFirmwareVersionInfo() { return new FirmwareVersionInfo; }
QObject *creatProgramModelData() { return new ProgramModelData; }
QObject *creatUserConfigureInfo() { return new UserConfigureInfo; }
QObject *creatConfigureProperty() { return new ConfigureProperty; }
QObject *creatRefreshResultMode() { return new MonitorRefreshResultMode; }
QObject *creatNetPortHotBackupStatus() { return new NetPortHotBackupStatus; }
QObject *creatAppointRefreshModel() { return new AppointRefreshModel; }
QObject *createDeviceScanCardParas() { return new DeviceScanCardParas; }
QObject *createDeviceScanCardEntity() { return new DeviceScanCardBase; }
QObject *createCardBasicInformation() { return new CardBasicInformation; }

namespace {

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The quantity records of a sensor set, in the screen table's order.
void addSensorRecords(Serializer::ObjectFactory &factory)
{
    factory[key("VersionModelData")] = creatVersionModelData;
    factory[key("CabinetProgramModelData")] = creatCabinetProgramModelData;
    factory[key("WorkModelData")] = creatWorkModelData;
    factory[key("HumidityModelData")] = creatHumidityModelData;
    factory[key("FansModelData")] = creatFansModelData;
    factory[key("VoltageModelData")] = creatVoltageModelData;
    factory[key("VoltageExpModelData")] = creatVoltageExpModelData;
    factory[key("TemperatureModelData")] = creatTemperatureModelData;
    factory[key("SmokeModelData")] = creatSmokeModelData;
    factory[key("ModelIDModelData")] = creatModelIDModelData;
    factory[key("ErrorRateModelData")] = creatErrorRateModelData;
    factory[key("GateModelData")] = creatGateModelData;
    factory[key("WorkTimeModelData")] = creatWorkTimeModelData;
    factory[key("CableConnectModelData")] = creatCableConnectModelData;
    factory[key("OneGroupRGBStatus")] = creatRGBStatusModelData;
}

} // namespace

Serializer::ObjectFactory sendCardFactory()
{
    Serializer::ObjectFactory factory;
    factory[key(SENDCARD_DATA_MODEL_NAME)] = creatSendCardModelData;
    factory[key(SENDCARD_PORT_DATA_MODEL_NAME)] = creatSendCardPortModelData;
    factory[key(BACKINFO_DATA_MODEL_NAME)] = creatBackInfoModelData;
    factory[key(DEVICE_DATA_MODEL_NAME)] = creatDeviceModelData;
    factory[key(RESULUTION_DATA_MODEL_NAME)] = creatResulutionModelData;
    factory[key(SIGNALSOURCE_DATA_MODEL_NAME)] = creatSignalSourceModelData;
    factory[key(NETPORT_HOTBACKUP_STATUS_NAME)] = creatNetPortHotBackupStatus;
    factory[key(PROGRAM_DATA_MODEL_NAME)] = creatProgramModelData;
    return factory;
}

Serializer::ObjectFactory screenFactory()
{
    Serializer::ObjectFactory factory;
    factory[key("ScreenModelData")] = creatScreenModelData;
    factory[key("ScreenUnitModelData")] = creatScreenUnitModelData;
    factory[key("CabinetInScreenModelData")] = creatCabinetInScreenModelData;
    factory[key("MonitorStoreDataSet")] = creatMonitorStoreDataSet;
    factory[key(SCANNER_DATA_MODEL_NAME)] = creatMonitorDataModel;
    factory[key(MONITOR_CATD_DATA_MODEL_NAME)] = creatMonitorDataModel;
    addSensorRecords(factory);
    return factory;
}

Serializer::ObjectFactory configFactory()
{
    Serializer::ObjectFactory factory;
    factory[key(MONITOR_CONFIG_DATA_NAME)] = creatMonitorConfigData;
    factory[key(SIGNALSOURCE_CONFIG_NAME)] = creatSignalSourceConfig;
    factory[key(SIGNALSOURSE_TYPE_CONFIG_NAME)] = creatSignalSourceTypeConfig;
    factory[key(SCREEN_MONITOR_CONFIG_NAME)] = creatScreenMonitorConfig;
    factory[key(CABINET_MONITOR_CONFIG_NAME)] = creatCabinetMonitorConfig;
    factory[key(MONITORCARD_CONFIG_NAME)] = creatMonitorCardConfigInfo;
    factory[key(FAN_CONFIG_NAME)] = creatFanConfigInfo;
    factory[key(VOLTAGE_CONFIG_NAME)] = creatVoltageConfigInfo;
    factory[key(VOLTAGEEX_CONFIG_NAME)] = creatVoltageConfigInfo;
    factory[key(HUMIDITY_CONFIG_NAME)] = creatHumidityConfigInfo;
    factory[key(TEMPRETURE_CONFIG_NAME)] = creatTempretureConfigInfo;
    return factory;
}

Serializer::ObjectFactory versionFactory()
{
    Serializer::ObjectFactory factory;
    factory[key("FirmwareVersionInfo")] = creatFirmwareVersionInfo;
    factory[key("ProgramModelData")] = creatProgramModelData;
    return factory;
}

Serializer::ObjectFactory errorRateFactory()
{
    Serializer::ObjectFactory factory;
    factory[key("ErrorRateModelData")] = creatErrorRateModelData;
    return factory;
}

Serializer::ObjectFactory hotBackupFactory()
{
    Serializer::ObjectFactory factory;
    factory[key(BACKINFO_DATA_MODEL_NAME)] = creatBackInfoModelData;
    return factory;
}

Serializer::ObjectFactory refreshResultFactory()
{
    Serializer::ObjectFactory factory;
    factory[key("MonitorRefreshResultMode")] = creatRefreshResultMode;
    return factory;
}

Serializer::ObjectFactory appointRefreshFactory()
{
    Serializer::ObjectFactory factory;
    factory[key("AppointRefreshModel")] = creatAppointRefreshModel;
    return factory;
}

Serializer::ObjectFactory userConfigureFactory()
{
    Serializer::ObjectFactory factory;
    factory[key(USER_CONFIGURE_NAME)] = creatUserConfigureInfo;
    factory[key(CONFIGURE_PROPERTY_NAME)] = creatConfigureProperty;
    return factory;
}

Serializer::ObjectFactory dataControlFactory()
{
    Serializer::ObjectFactory factory;
    factory[key("MonitorStoreDataSet")] = creatMonitorStoreDataSet;
    factory[key(SCANNER_DATA_MODEL_NAME)] = creatMonitorDataModel;
    factory[key("TemperatureModelData")] = creatTemperatureModelData;
    factory[key("HumidityModelData")] = creatHumidityModelData;
    factory[key("SmokeModelData")] = creatSmokeModelData;
    factory[key("VersionModelData")] = creatVersionModelData;
    factory[key("CabinetProgramModelData")] = creatCabinetProgramModelData;
    factory[key("WorkModelData")] = creatWorkModelData;
    factory[key("FansModelData")] = creatFansModelData;
    factory[key("VoltageModelData")] = creatVoltageModelData;
    factory[key("VoltageExpModelData")] = creatVoltageExpModelData;
    factory[key("ModelIDModelData")] = creatModelIDModelData;
    factory[key("ErrorRateModelData")] = creatErrorRateModelData;
    factory[key("GateModelData")] = creatGateModelData;
    factory[key("WorkTimeModelData")] = creatWorkTimeModelData;
    factory[key("CableConnectModelData")] = creatCableConnectModelData;
    factory[key("OneGroupRGBStatus")] = creatRGBStatusModelData;
    return factory;
}

} // namespace MonitorCreators
