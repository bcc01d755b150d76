#include "tovelstart.h"
#include "tovellog.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

namespace Tovel {

LOG_CONFIG_INFO startupLogConfig()
{
    LOG_CONFIG_INFO config;
    config.logDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!config.logDir.endsWith(QLatin1Char('/')) && !config.logDir.endsWith(QDir::separator()))
        config.logDir += QDir::separator();
    qCDebug(lcTovel) << "LogFile dir is:" << config.logDir;
    config.logName = QStringLiteral("tovel.log");
    config.logLevel = LOG_LEVEL_0;
    config.maxSizeMiB = 30;
    config.echoToDebug = 1;
    config.logLength = 1024;
    config.keepDays = 3;
    return config;
}

void logStartArguments(const QStringList &args)
{
    TOVEL_LOG(LOG_LEVEL_0, "tovel开始启动...");
    TOVEL_LOG(LOG_LEVEL_0, "print argv begin...");
    for (const QString &arg : args)
        TOVEL_LOG(LOG_LEVEL_0, arg);
    TOVEL_LOG(LOG_LEVEL_0, "print argv end...");
}

} // namespace Tovel
