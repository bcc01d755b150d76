#pragma once

// The INI files the main program shares with the controller plug-in, in the
// "Application" folder of the application-data location: "Language.ini"
// (key "Language", a language display name) and "DeviceUpdate.ini" (key
// "Device", the device list text). Keys are written without group, in the
// INI format's general section.

#include "startup_export.h"

#include <QString>

namespace SharedIni {

// <application data>/Application
STARTUP_EXPORT QString applicationFolder();
// The folder, the platform separator and the file name.
STARTUP_EXPORT QString languageIniPath();
STARTUP_EXPORT QString deviceIniPath();

// Makes sure folder and its "Language.ini" exist; false when either cannot
// be created.
STARTUP_EXPORT bool createCfgFile(const QString &folder);

// The most an ini of ours holds: the device list of a large plant.
constexpr qint64 MaxIniBytes = 4 * 1024 * 1024;

// Writes one key, keeping the others; false, with the user's reason, when the
// file could not be saved (the old file then stays as it was).
[[nodiscard]] STARTUP_EXPORT bool writeIni(const QString &path, const QString &key, const QString &value,
                             QString *reason = nullptr);
// Reads one key as text; true when the value is not empty. A file that is
// not a regular one or is larger than MaxIniBytes reads as no value.
STARTUP_EXPORT bool readIni(const QString &path, const QString &key, QString &value, QString *reason = nullptr);

} // namespace SharedIni
