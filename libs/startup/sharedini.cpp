#include "sharedini.h"

#include "orvantadefines.h"
#include "startuplog.h"

#include <QDir>
#include <QFile>
#include <safefile.h>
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
    // An empty file, made as a save makes it; a folder or a pipe in its
    // place stays as it is.
    return SafeFile::writeFile(filePath, QByteArray());
}

bool writeIni(const QString &path, const QString &key, const QString &value, QString *reason)
{
    // The file's other keys are kept; one that cannot be read is not replaced.
    QVariantMap values;
    if (!SafeFile::readIni(path, MaxIniBytes, &values, reason))
        return false;
    values.insert(key, value);
    return SafeFile::writeIni(path, values, reason);
}

bool readIni(const QString &path, const QString &key, QString &value, QString *reason)
{
    QVariantMap values;
    value.clear();
    if (!SafeFile::readIni(path, MaxIniBytes, &values, reason))
        return false;
    value = values.value(key).toString();
    return !value.isEmpty();
}

} // namespace SharedIni
