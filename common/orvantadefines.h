#pragma once

// Names of the program's files, folders, INI files and keys, the language
// display names and the plug-in's library file. This header is the single
// place where these texts are written; every unit that includes it has its
// own copy of each constant with the same value.
//
// Folder constants begin with "/" and are appended directly to a base folder
// (the program folder or the writable application-data location, neither of
// which ends with a separator); file constants are bare names.

#include <QStandardPaths>
#include <QString>

// Cabinet library file; also the default ManageFile of the system configuration.
static const QString MANAGER_CABINETS_FILE_NAME = QStringLiteral("KivoManageCabinets.xml");
static const QString SYS_CONFIG_FILE_NAME = QStringLiteral("config.cfg");
// Under the application-data location; also the default ManagePath.
static const QString SYS_CONFIG_FILE_PATH = QStringLiteral("/Datas");
// Under the program folder: one capability description per device model.
static const QString SYS_CONFIG_DEVICES_PATH = QStringLiteral("/Devices");
static const QString SYS_CABINETS_FILE_PATH = QStringLiteral("/Cabinets");
// Under the application-data location; shared with the plug-in.
static const QString SYS_APP_LANG_FILE_PATH = QStringLiteral("/Application");
static const QString SYS_LANGUAGE_CFG_NAME = QStringLiteral("Language.ini");
static const QString SYS_DEVICE_CFG_NAME = QStringLiteral("DeviceUpdate.ini");
static const QString SYS_LANGUAGE_KEY = QStringLiteral("Language");
static const QString SYS_DEVICE_KEY = QStringLiteral("Device");
// In the program folder.
static const QString SYS_APP_VER = QStringLiteral("Ver.ini");
static const QString SYS_APPVER_KEY = QStringLiteral("Ver");
static const QString SYS_PROJECT_TEMP_ORVANTA = QStringLiteral("OrvantaTemp");

// Endings of the translation files ("/Lang/Orvanta_" + ending).
static const QString SYS_LANG_ZH_CN_FILE = QStringLiteral("zh_CN.qm");
static const QString SYS_LANG_EN_FILE = QStringLiteral("en.qm");
static const QString SYS_LANG_FR_FILE = QStringLiteral("fr.qm");
static const QString SYS_LANG_DE_FILE = QStringLiteral("de.qm");
static const QString SYS_LANG_ES_FILE = QStringLiteral("es.qm");
static const QString SYS_LANG_RU_FILE = QStringLiteral("ru.qm");

// A display name is the identity of a language everywhere: in the system
// configuration, in "Language.ini", in menus and on the command line.
static const QString SYS_LANG_ZH_CN = QStringLiteral("中文(zh-cn)");
static const QString SYS_LANG_EN = QStringLiteral("English(en)");
static const QString SYS_LANG_FR = QStringLiteral("français(fr)");
static const QString SYS_LANG_DE = QStringLiteral("Deutsch(de)");
static const QString SYS_LANG_ES = QStringLiteral("español(es)");
static const QString SYS_LANG_RU = QStringLiteral("русский(ru)");

// In the program folder; "IsSupportQEM" missing means false.
static const QString SYS_MANUFACTURE_CFG_NAME = QStringLiteral("ManufactureSupport.ini");
static const QString SYS_SUPPORT_QEM_KEY = QStringLiteral("IsSupportQEM");

// The controller plug-in's library file. On Linux it lies in lib/ beside the
// programs' folder, or installed in the private library folder
// (installpaths.h).
static const QString MAC_TOVEL_DLL_NAME = QStringLiteral("libTovel.dylib");
static const QString WIN32_TOVEL_DLL_NAME = QStringLiteral("Tovel.dll");
static const QString LINUX_TOVEL_DLL_NAME = QStringLiteral("libTovel.so");

// Taken once before main runs; the temporary location does not depend on the
// application's name.
static const QString SYS_PROJECT_TEMP_PATH =
    QStandardPaths::writableLocation(QStandardPaths::TempLocation);
