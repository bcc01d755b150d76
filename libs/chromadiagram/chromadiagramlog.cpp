/*
 * Defines the library's logging category; debug and info output is off by default.
 */
#include "chromadiagramlog.h"

Q_LOGGING_CATEGORY(lcChromaDiagram, "orvanta.chromadiagram", QtWarningMsg)
