/*
 * Defines the server's logging category, its debug messages off by default.
 */
#include "watchserverlog.h"

Q_LOGGING_CATEGORY(lcWatchServer, "orvanta.watchserver", QtInfoMsg)
