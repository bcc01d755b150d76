/*
 * Defines the logging category; messages below info level are off by default.
 */
#include "hotbackuplog.h"

Q_LOGGING_CATEGORY(lcHotBackup, "orvanta.hotbackup", QtInfoMsg)
