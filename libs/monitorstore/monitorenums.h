#pragma once

#include "devicecapability.h" // enumVideoSource

// Code of a collected quantity; the feature switches use the same numbers.
enum enum_collectType : int {
    CollectTemperature = 1000,
    CollectSmoke = 1001,
    CollectHumidity = 1002,
    CollectFan = 1003,
    CollectVoltage = 1004,
    CollectPowerSupply = 1005,
    CollectDoor = 1006,
    CollectErrorRate = 1007,
    CollectModelID = 1008,
    CollectWorkTime = 1009,
    CollectCable = 1010,
    CollectVersion = 1011,
    CollectWorkStatus = 1012,
    CollectSmartModule = 1013,
    CollectConnection = 1014,
};

// Feature numbers of the feature list "userConfigure.xml".
enum enum_userConfigure_type : int {
    FeatureTemperature = 1000,
    FeatureSmoke = 1001,
    FeatureHumidity = 1002,
    FeatureFan = 1003,
    FeatureVoltage = 1004,
    FeaturePowerSupply = 1005,
    FeatureDoor = 1006,
    FeatureCable = 1010,
    FeatureSmartModule = 1013,
    FeatureHub = 1014,
};

// Where a cabinet's temperature, humidity or voltage is taken from.
enum enum_collection_data_source : int {
    SourceAverage = 0,
    SourceReceivingCard = 1,
    SourceMonitorCard = 2,
    SourceHub = 3,
    SourceSmartModule = 4,
};

// Command numbers of the monitoring link (one byte on the wire).
enum enum_socket_cmd_Type : int {
    CmdMonitorConfig = 0,
    CmdMonitorData = 1,
    CmdRealTimeRefresh = 2,
    CmdErrorRate = 3,
    CmdSenderVersion = 4,
    CmdScannerVersion = 5,
    CmdAllVersion = 6,
    CmdHotBackup = 7,
    CmdReconnectDevice = 9,
    CmdDeviceStatus = 10,
    CmdSendCardData = 11,
    CmdRefreshResult = 12,
    CmdUserConfigure = 13,
    CmdMonitorStopped = 15,
    CmdMonitorResumed = 16,
};

enum enum_device_status : int {
    DeviceStatusNormal = 0,
    DeviceStatusRedundant = 1,
    DeviceStatusRedundantNoSignal = 2,
    DeviceStatusNoSignal = 3,
};

enum enum_device_hotbackup_type : int {
    DeviceHotBackupMaster = 0,
    DeviceHotBackupSlave = 1,
    DeviceHotBackupNone = 255,
};

enum enum_portBK_type_reult : int {
    PortBackupResult0 = 0,
    PortBackupResult1 = 1,
    PortBackupResultNone = 255,
};

// 0 sending device, 1 receiving card: the codes of a link request's device
// type, so the two share one declaration (programs include both headers).
#ifndef ORVANTA_DEVICE_TYPE_CODES
#define ORVANTA_DEVICE_TYPE_CODES
enum DeviceTypes : int { DeviceTypeSender = 0, DeviceTypeReceiver = 1 };
#endif
using enum_device_Type = DeviceTypes;

// Kind of program of a version line; only the numbers travel.
enum enum_dev_version_type : int {
    VersionMCU = 0,
    VersionFPGA = 1,
    VersionUnspecified = 5,
};

enum enum_scannerCard_VoltExtState : int {
    VoltExtNormal = 0,
    VoltExtFault = 1,
};

enum enumVideoSourceStatus : int {
    VideoSourceNoSignal = 0,
    VideoSourceSignal = 1,
    VideoSourceNotRead = 3,
};

enum enum_appointrefresh_type : int {
    AppointOneScreen = 0,
};

enum enum_collection : int {
    CollectionDefault = 1,
};

// No source known.
constexpr int VideoSourceNone = 255;
