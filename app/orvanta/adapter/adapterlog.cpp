/*
 * Defines the adapter's logging category, which by default drops messages below warning level.
 */
#include "adapter/adapterlog.h"

Q_LOGGING_CATEGORY(lcAdapter, "orvanta.adapter", QtWarningMsg)
