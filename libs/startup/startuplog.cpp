/*
 * Defines the logging category; its debug messages are off by default.
 */
#include "startuplog.h"

Q_LOGGING_CATEGORY(lcStartup, "orvanta.startup", QtInfoMsg)
