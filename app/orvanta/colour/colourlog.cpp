/*
 * Defines the colour code's log category, with debug messages off by default.
 */
#include "colourlog.h"

Q_LOGGING_CATEGORY(lcColour, "orvanta.colour", QtInfoMsg)
