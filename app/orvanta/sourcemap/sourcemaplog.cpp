/*
 * Defines the log category; debug messages are off by default.
 */
#include "sourcemaplog.h"

Q_LOGGING_CATEGORY(lcSourceMap, "orvanta.sourcemap", QtInfoMsg)
