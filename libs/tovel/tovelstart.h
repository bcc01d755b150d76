#pragma once

#include "Loger/loger.h"

#include <QStringList>

class QWidget;

namespace Tovel {

// The log configuration both start roads use: "<application data>/yyyyMMdd_tovel.log".
LOG_CONFIG_INFO startupLogConfig();
// Writes "tovel开始启动..." and the arguments, each as plain text.
void logStartArguments(const QStringList &args);
// When the log file could not be opened, says so once in the process, in
// the language installed now: on standard error and in a box over window
// (shown from the event loop). The plug-in works on without its log.
void tellLogProblemOnce(QWidget *window);

} // namespace Tovel
