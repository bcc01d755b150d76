/*
 * Defines the library's logging category, with debug messages off by default.
 */
#include "monitorstorelog.h"

Q_LOGGING_CATEGORY(lcMonitorStore, "orvanta.monitorstore", QtInfoMsg)
