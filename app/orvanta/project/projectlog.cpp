/*
 * Defines the log category shared by the project code.
 */
#include "projectlog.h"

// Debug messages stay off unless a logging rule enables them.
Q_LOGGING_CATEGORY(lcProject, "orvanta.project", QtInfoMsg)
