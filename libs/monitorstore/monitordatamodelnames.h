#pragma once

// Names of the monitoring record kinds. A record that has one carries it as
// object name and is written and re-created under it; every program that
// exchanges monitoring data uses these same texts. Constant-initialised, so
// they are usable from any static initialiser.

constexpr char SCANNER_DATA_MODEL_NAME[] = "Scanner_Data_Model_Name";
constexpr char HUB_DATA_MODEL_NAME[] = "Hub_Data_Model_Name";
constexpr char MONITOR_CATD_DATA_MODEL_NAME[] = "Monitor_Catd_Data_Model_Name";
constexpr char SMART_MODULE_DATA_MODEL_NAME[] = "Smart_Module_Data_Model_Name";
constexpr char VERSION_DATA_MODEL_NAME[] = "Version_Data_Model_Name";
constexpr char HUMIDITY_DATA_MODEL_NAME[] = "Humidity_Data_Model_Name";
constexpr char WORK_DATA_MODEL_NAME[] = "Work_Data_Model_Name";
// Its own text: with the work record's text the two kinds would collide in a reader.
constexpr char FANS_DATA_MODEL_NAME[] = "Fans_Data_Model_Name";
constexpr char VOLTAGE_DATA_MODEL_NAME[] = "Voltage_Data_Model_Name";
constexpr char VOLTAGEEXP_DATA_MODEL_NAME[] = "VoltageExp_Data_Model_Name";
constexpr char TEMPETATURE_DATA_MODEL_NAME[] = "Tempetature_Data_Model_Name";
constexpr char SMOKE_DATA_MODEL_NAME[] = "Smoke_Data_Model_Name";
constexpr char MODELID_DATA_MODEL_NAME[] = "ModelID_Data_Model_Name";
constexpr char ERRORRATE_DATA_MODEL_NAME[] = "ErrorRate_Data_Model_Name";
constexpr char GATE_DATA_MODEL_NAME[] = "Gate_Data_Model_Name";
constexpr char WORKTIME_DATA_MODEL_NAME[] = "WorkTime_Data_Model_Name";
constexpr char CABLECONNECT_DATA_MODEL_NAME[] = "CableConnect_Data_Model_Name";
constexpr char RGBSTATUS_DATA_MODEL_NAME[] = "Rgbstatus_Data_Model_Name";
constexpr char CABINET_PROGRAM_DATA_MODEL_NAME[] = "Cabinet_Program_Data_Model_Name";
constexpr char SENDCARD_DATA_MODEL_NAME[] = "Sendcard_Data_Model_Name";
constexpr char SENDCARD_PORT_DATA_MODEL_NAME[] = "Sendcard_Port_Data_Model_Name";
constexpr char BACKINFO_DATA_MODEL_NAME[] = "Backinfo_Data_Model_Name";
constexpr char DEVICE_DATA_MODEL_NAME[] = "Device_Data_Model_Name";
constexpr char RESULUTION_DATA_MODEL_NAME[] = "Resulution_Data_Model_Name";
constexpr char SIGNALSOURCE_DATA_MODEL_NAME[] = "Signalsource_Data_Model_Name";
constexpr char NETPORT_HOTBACKUP_STATUS_NAME[] = "Netport_HotBackup_Status_Name";
constexpr char SCREEN_DATA_MODEL_NAME[] = "Screen_Data_Model_Name";
constexpr char SCREEN_UNIT_DATA_MODEL_NAME[] = "Screen_Unit_Data_Model_Name";
constexpr char CABINETINSCREEN_DATA_MODEL_NAME[] = "Cabinetinscreen_Data_Model_Name";
constexpr char MONITOR_DATASET_MODEL_NAME[] = "Monitor_DataSet_Model_Name";
constexpr char MONITOR_CONFIG_DATA_NAME[] = "Monitor_Config_Data_Name";
constexpr char SIGNALSOURCE_CONFIG_NAME[] = "SignalSource_Config_Name";
constexpr char SIGNALSOURSE_TYPE_CONFIG_NAME[] = "SignalSourse_Type_Config_Name";
constexpr char FOG_CONFIG_NAME[] = "Fog_Config_Name";
constexpr char SCREEN_MONITOR_CONFIG_NAME[] = "Screen_Monitor_Config_Name";
constexpr char CABINET_MONITOR_CONFIG_NAME[] = "Cabinet_Monitor_Config_Name";
constexpr char MONITORCARD_CONFIG_NAME[] = "Monitorcard_Config_Name";
constexpr char POWERSUPPLY_CONFIG_NAME[] = "Powersupply_Config_Name";
constexpr char FAN_CONFIG_NAME[] = "Fan_Config_Name";
constexpr char VOLTAGE_CONFIG_NAME[] = "Voltage_Config_Name";
constexpr char VOLTAGEEX_CONFIG_NAME[] = "VoltageEx_Config_Name";
constexpr char HUMIDITY_CONFIG_NAME[] = "Humidity_Config_Name";
constexpr char TEMPRETURE_CONFIG_NAME[] = "Tempreture_Config_Name";
constexpr char DOOR_CONFIG_NAME[] = "Door_Config_Name";
constexpr char WINDING_CONFIG_NAME[] = "Winding_Config_Name";
constexpr char FIRMWARE_VERSION_INFO_NAME[] = "Firmware_Version_Info_Name";
constexpr char PROGRAM_DATA_MODEL_NAME[] = "Program_Data_Model_Name";
constexpr char USER_CONFIGURE_NAME[] = "User_Configure_Name";
constexpr char CONFIGURE_PROPERTY_NAME[] = "Configure_Property_Name";
constexpr char MONITOR_REFRESHRESULT_NAME[] = "MONITOR_REFRESHRESULT_NAME";
constexpr char APPOINT_REFRESH_NAME[] = "APPOINT_REFRESH_NAME";
