#pragma once

#include "serializer.h"

class QObject;

// Creators of every monitoring record class and the factory table of each
// loader. Internal to the library: each load builds its table anew.
namespace MonitorCreators {

QObject *creatMonitorDataModel();
QObject *creatSmokeModelData();
QObject *creatTemperatureModelData();
QObject *creatVoltageExpModelData();
QObject *creatVoltageModelData();
QObject *creatFansModelData();
QObject *creatWorkModelData();
QObject *creatHumidityModelData();
QObject *creatCabinetProgramModelData();
QObject *creatVersionModelData();
QObject *creatModelIDModelData();
QObject *creatErrorRateModelData();
QObject *creatGateModelData();
QObject *creatWorkTimeModelData();
QObject *creatCableConnectModelData();
QObject *creatRGBStatusModelData();
QObject *creatScreenModelData();
QObject *creatScreenUnitModelData();
QObject *creatCabinetInScreenModelData();
QObject *creatMonitorStoreDataSet();
QObject *creatSendCardModelData();
QObject *creatSendCardPortModelData();
QObject *creatBackInfoModelData();
QObject *creatDeviceModelData();
QObject *creatResulutionModelData();
QObject *creatSignalSourceModelData();
QObject *creatMonitorConfigData();
QObject *creatSignalSourceConfig();
QObject *creatSignalSourceTypeConfig();
QObject *creatScreenMonitorConfig();
QObject *creatCabinetMonitorConfig();
QObject *creatMonitorCardConfigInfo();
QObject *creatFanConfigInfo();
QObject *creatVoltageConfigInfo();
QObject *creatHumidityConfigInfo();
QObject *creatTempretureConfigInfo();
QObject *creatFirmwareVersionInfo();
QObject *creatProgramModelData();
QObject *creatUserConfigureInfo();
QObject *creatConfigureProperty();
QObject *creatRefreshResultMode();
QObject *creatNetPortHotBackupStatus();
QObject *creatAppointRefreshModel();
QObject *createDeviceScanCardParas();
QObject *createDeviceScanCardEntity();
QObject *createCardBasicInformation();

// The table of each loader, entries in their order of insertion.
Serializer::ObjectFactory sendCardFactory();
Serializer::ObjectFactory screenFactory();
Serializer::ObjectFactory configFactory();
Serializer::ObjectFactory versionFactory();
Serializer::ObjectFactory errorRateFactory();
Serializer::ObjectFactory hotBackupFactory();
Serializer::ObjectFactory refreshResultFactory();
Serializer::ObjectFactory appointRefreshFactory();
Serializer::ObjectFactory userConfigureFactory();
Serializer::ObjectFactory dataControlFactory();

} // namespace MonitorCreators
