#include "accessorslog.h"

Q_LOGGING_CATEGORY(lcHostlinkAccessors, "orvanta.hostlink.accessors", QtWarningMsg)
