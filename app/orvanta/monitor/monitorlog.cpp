#include "monitorlog.h"

Q_LOGGING_CATEGORY(lcMonitor, "orvanta.monitor", QtInfoMsg)
