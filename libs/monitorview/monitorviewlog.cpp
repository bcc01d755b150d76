/*
 * Defines the monitoring log category; debug messages are off by default.
 */
#include "monitorviewlog.h"

Q_LOGGING_CATEGORY(lcMonitorView, "orvanta.monitorview", QtInfoMsg)
