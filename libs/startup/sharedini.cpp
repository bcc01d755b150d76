#include "sharedini.h"

#include "orvantadefines.h"
#include "startuplog.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace SharedIni {

QString applicationFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + SYS_APP_LANG_FILE_PATH;
}

QString languageIniPath()
{
    return QDir::toNativeSeparators(applicationFolder() + QDir::separator() + SYS_LANGUAGE_CFG_NAME);
}

QString deviceIniPath()
{
    return QDir::toNativeSeparators(applicationFolder() + QDir::separator() + SYS_DEVICE_CFG_NAME);
}

bool createCfgFile(const QString &folder)
{
    QString dirPath = folder;
    if (!dirPath.endsWith(QLatin1Char('/')) && !dirPath.endsWith(QDir::separator()))
        dirPath += QDir::separator();
    dirPath = QDir::toNativeSeparators(dirPath);
    QDir dir(dirPath);
    if (!dir.exists() && !dir.mkpath(QStringLiteral("."))) {
        qCDebug(lcStartup) << "创建目录失败请检查!";
        return false;
    }
    const QString filePath = dirPath + SYS_LANGUAGE_CFG_NAME;
    if (QFileInfo(filePath).isFile())
        return true;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text))
        return false;
    file.close();
    return true;
}

bool writeIni(const QString &path, const QString &key, const QString &value)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool readIni(const QString &path, const QString &key, QString &value)
{
    QSettings settings(path, QSettings::IniFormat);
    value = settings.value(key).toString();
    return !value.isEmpty();
}

} // namespace SharedIni
