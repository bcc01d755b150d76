/*
 * Defines the link's log category; debug and info output is off by default.
 */
#include "linklog.h"

Q_LOGGING_CATEGORY(lcLink, "orvanta.hostlink.link", QtWarningMsg)
