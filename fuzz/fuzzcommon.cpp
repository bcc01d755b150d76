/*
 * Silences Qt's logging by installing a message handler that does nothing.
 */
#include "harnesses.h"

#include <QtGlobal>

void fuzzQuietLogs()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}
