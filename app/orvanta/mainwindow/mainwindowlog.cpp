/*
 * Defines the orvanta.mainwindow logging category, which drops debug messages by default.
 */
#include "mainwindowlog.h"

Q_LOGGING_CATEGORY(lcMainWindow, "orvanta.mainwindow", QtInfoMsg)
