/*
 * Defines the plug-in's logging category, with debug messages off by default.
 */
#include "tovellog.h"

Q_LOGGING_CATEGORY(lcTovel, "orvanta.tovel", QtInfoMsg)
