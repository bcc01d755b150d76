#pragma once

#include "Loger/loger.h"

#include <QStringList>

namespace Tovel {

// The log configuration both start roads use: "<application data>/yyyyMMdd_tovel.log".
LOG_CONFIG_INFO startupLogConfig();
// Writes "tovel开始启动..." and the arguments, each as plain text.
void logStartArguments(const QStringList &args);

} // namespace Tovel
