/*
 * Defines the start page's logging category, with debug messages off by default.
 */
#include "startpagelog.h"

Q_LOGGING_CATEGORY(lcStartPage, "orvanta.startpage", QtInfoMsg)
