/*
 * Prepares the log for the start of the plug-in and reports when it cannot be written. The
 * configuration is only filled in here; opening the log is left to the caller. The start arguments
 * are logged after that, and the problem report comes last, since its box needs a window.
 */
#include "tovelstart.h"
#include "tovellog.h"

#include "custommessagebox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <QDir>
#include <QStandardPaths>

namespace Tovel {

LOG_CONFIG_INFO startupLogConfig()
{
    LOG_CONFIG_INFO config;
    config.logDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Both separators are tested because they differ on some platforms; either one at the end
    // prevents a doubled separator.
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

void tellLogProblemOnce(QWidget *window)
{
    // Lasts as long as the loaded library. Once it is true, the test below stops before reopen(),
    // so the log is not tried again from here.
    static bool told = false;
    Loger &log = Loger::GetLoger();
    // Tried again, also for the reason in the language installed now.
    if (told || log.reopen())
        return;
    told = true;
    const QString text = QCoreApplication::translate("Tovel::TovelStart",
                                                     "日志文件 %1 无法写入：\n%2\n程序照常运行，只是本次不记录日志。")
                             .arg(QDir::toNativeSeparators(log.intendedFilePath()), log.failure());
    std::fprintf(stderr, "Tovel: %s\n", text.toLocal8Bit().constData());
    QPointer<QWidget> parent(window);
    QTimer::singleShot(0, window, [parent, text] {
        if (parent)
            CustomMegBox::waringMessageBox(parent, QCoreApplication::translate("Tovel::TovelStart", "提示"), text,
                                           QCoreApplication::translate("Tovel::TovelStart", "确定"));
    });
}

} // namespace Tovel
