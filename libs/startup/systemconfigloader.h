#pragma once

#include "fieldrange.h"
#include "safefile.h"
#include "startup_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

class CopyRightInfo;
class SystemConfig;

// What a bounded setting of the system configuration can mean, as a closed
// range; `record` is "SystemConfig" or the class of its sub-record
// ("PrestorePicture"). A stored value outside it is read as the default.
using SystemSettingRange = FieldRange;
// Every bounded setting, once.
STARTUP_EXPORT const QList<SystemSettingRange> &systemSettingRanges();

// Reads and writes the system configuration ("config.cfg" in "Datas" of the
// application-data location) and reads the product information from the
// program folder's "Resource" folder. The SystemConfig and CopyRightInfo
// objects, once created, stay the same for the loader's life.
class STARTUP_EXPORT SystemConfigLoader
{
public:
    static SystemConfigLoader *getInstance();
    static void deleteInstance();

    // Loads name inside folder into the existing configuration. Recent
    // projects last used more than 60 calendar days ago are dropped.
    bool LoadFromFile(const QString &name, const QString &folder);
    // Writes the configuration and its recent projects; false when the
    // folder cannot be created or the file cannot be written, with the
    // user's reason (the old file then stays as it was).
    bool saveToFile(const QString &name, const QString &folder, QString *reason = nullptr);
    // Writes to the file of the last LoadFromFile.
    bool saveToFile(QString *reason = nullptr);
    // The same two in memory: a file's bytes read into the configuration as
    // LoadFromFile() reads the file (name stands for it in the messages;
    // false when they held nothing readable), and the bytes a save writes.
    bool loadFromBytes(const QByteArray &bytes, const QString &name);
    bool saveToBytes(QByteArray *bytes, QString *reason = nullptr) const;

    SystemConfig *getSystemConfig() const { return m_systemConfig; }

    // When a load found the configuration file unreadable: its path and
    // where it was moved so that no save writes over it (empty when it could
    // not be moved; saves to it are then refused). Answers once, then false.
    bool takeDamagedFile(QString *file, QString *keptAs);

    // Reads the first "*.xml" of <program folder>/Resource (names compared
    // without case, suffix with case); false when there is none.
    bool LoadFromCopyRightInfo();
    CopyRightInfo *getCopyRightInfo() const { return m_copyRightInfo; }

private:
    SystemConfigLoader() = default;
    ~SystemConfigLoader();
    SystemConfigLoader(const SystemConfigLoader &) = delete;
    SystemConfigLoader &operator=(const SystemConfigLoader &) = delete;

    void keepDamagedFile(const QString &path);
    // Reads bytes into the configuration; false when they gave nothing
    // (not well-formed, or not ours), so that the file is moved aside.
    bool readConfig(const QByteArray &bytes, const QString &name);
    // Takes what a read left in the configuration: recent projects and the picture settings.
    void takeLoaded(const QString &name);

    QString m_configName;
    SafeFile::DamagedFile m_damaged;
    QString m_configPath;
    SystemConfig *m_systemConfig = nullptr;
    CopyRightInfo *m_copyRightInfo = nullptr;
};
