#include "chipslog.h"

Q_LOGGING_CATEGORY(lcHostlinkChips, "orvanta.hostlink.chips", QtWarningMsg)
