#include "screenconfiglog.h"

Q_LOGGING_CATEGORY(lcScreenConfig, "orvanta.screenconfig", QtWarningMsg)
