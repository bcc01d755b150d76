/*
 * Defines the multi-batch logging category, with debug messages off by default.
 */
#include "multibatchlog.h"

Q_LOGGING_CATEGORY(lcMultiBatch, "orvanta.multibatch", QtInfoMsg)
