#include "initsystemcfgfile.h"
#include "tovellog.h"
#include "orvantadefines.h"

#include "Loger/loger.h"
#include "sharedini.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <safefile.h>

namespace Tovel {

namespace {
const QString LanguageKey = QStringLiteral("Language");
const QString DeviceKey = QStringLiteral("Device");
} // namespace

InitSystemCfgFile::InitSystemCfgFile(QObject *parent) : QObject(parent)
{
    connect(&m_fsWatcher_folder, &QFileSystemWatcher::directoryChanged, this, &InitSystemCfgFile::folderChanged);
}

QString InitSystemCfgFile::sharedFolder()
{
    QDir dir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    dir.cdUp();
    return QDir::toNativeSeparators(dir.path() + QStringLiteral("/Orvanta/Application/"));
}

bool InitSystemCfgFile::LoadIni()
{
    qCDebug(lcTovel) << "LoadIni dir:" << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString folder = sharedFolder();
    qCDebug(lcTovel) << "---------------------------" << folder;
    if (!CreateCfgFile(folder)) {
        TOVEL_LOG(LOG_LEVEL_0, "获取INI配置文件失败!");
        return false;
    }
    slot_LanguageFileChanged(QString());
    slot_DeviceFileChanged(QString());
    return true;
}

bool InitSystemCfgFile::CreateCfgFile(const QString &folderPath)
{
    QString folder = folderPath;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    folder = QDir::toNativeSeparators(folder);
    Loger &log = Loger::GetLoger();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        log.WriteLog(__FILE__, __func__, __LINE__, QStringLiteral("创建目录失败请检查!") + folder);
        return false;
    }

    m_languageFile = QDir::toNativeSeparators(folder + QStringLiteral("Language.ini"));
    if (!QFileInfo(m_languageFile).isFile()) {
        // Made empty as a save makes it; a pipe or a folder in its place stays.
        if (!SafeFile::writeFile(m_languageFile, QByteArray())) {
            log.WriteLog(__FILE__, __func__, __LINE__, QStringLiteral("创建配置文件失败请检查!") + m_languageFile);
            return false;
        }
        WriteIni(LanguageKey, SYS_LANG_ZH_CN, QString(), m_languageFile);
    }
    const bool languageWatched = m_fsWatcher_language.addPath(m_languageFile);
    connect(&m_fsWatcher_language, &QFileSystemWatcher::fileChanged, this,
            &InitSystemCfgFile::slot_LanguageFileChanged, Qt::UniqueConnection);
    qCDebug(lcTovel) << "m_fsWatcher_language.addPath返回值-----------------------" << m_languageFile << "---"
             << (languageWatched ? "true" : "false");

    m_deviceFile = QDir::toNativeSeparators(folder + QStringLiteral("DeviceUpdate.ini"));
    if (!QFileInfo(m_deviceFile).isFile()) {
        // Made empty as a save makes it; a pipe or a folder in its place stays.
        if (!SafeFile::writeFile(m_deviceFile, QByteArray())) {
            log.WriteLog(__FILE__, __func__, __LINE__, QStringLiteral("创建配置文件失败请检查!") + m_deviceFile);
            return false;
        }
    }
    const bool deviceWatched = m_fsWatcher_device.addPath(m_deviceFile);
    connect(&m_fsWatcher_device, &QFileSystemWatcher::fileChanged, this, &InitSystemCfgFile::slot_DeviceFileChanged,
            Qt::UniqueConnection);
    qCDebug(lcTovel) << "m_fsWatcher_device.addPath返回值-----------------------" << m_deviceFile << "---"
             << (deviceWatched ? "true" : "false");
    m_fsWatcher_folder.addPath(folder);
    return true;
}

bool InitSystemCfgFile::WriteIni(const QString &key, const QString &value, const QString &, const QString &file)
{
    return SharedIni::writeIni(file, key, value);
}

bool InitSystemCfgFile::ReadIni(const QString &key, QString &value, const QString &, const QString &file)
{
    return SharedIni::readIni(file, key, value);
}

void InitSystemCfgFile::rewatch(QFileSystemWatcher &watcher, const QString &file)
{
    if (!file.isEmpty() && !watcher.files().contains(file) && QFileInfo::exists(file))
        watcher.addPath(file);
}

void InitSystemCfgFile::folderChanged()
{
    // A file replaced by rename while its watch was gone: read it again.
    if (!m_languageFile.isEmpty() && !m_fsWatcher_language.files().contains(m_languageFile)
        && QFileInfo::exists(m_languageFile))
        slot_LanguageFileChanged(m_languageFile);
    if (!m_deviceFile.isEmpty() && !m_fsWatcher_device.files().contains(m_deviceFile)
        && QFileInfo::exists(m_deviceFile))
        slot_DeviceFileChanged(m_deviceFile);
}

void InitSystemCfgFile::slot_LanguageFileChanged(const QString &)
{
    rewatch(m_fsWatcher_language, m_languageFile);
    QString language;
    if (ReadIni(LanguageKey, language, QString(), m_languageFile))
        emit signalNotifyChangeLanguage(language);
}

void InitSystemCfgFile::slot_DeviceFileChanged(const QString &)
{
    rewatch(m_fsWatcher_device, m_deviceFile);
    QString devices;
    if (ReadIni(DeviceKey, devices, QString(), m_deviceFile))
        emit signalNotifyDeviceAdd(devices);
}

void InitSystemCfgFile::slot_WriteCurNewLanguage(const QString &language)
{
    WriteIni(LanguageKey, language, QString(), m_languageFile);
}

} // namespace Tovel
