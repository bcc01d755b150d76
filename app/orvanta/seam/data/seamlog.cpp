/*
 * Defines the seam log category; its debug messages are off by default.
 */
#include "seamlog.h"

Q_LOGGING_CATEGORY(lcSeam, "orvanta.seam", QtInfoMsg)
