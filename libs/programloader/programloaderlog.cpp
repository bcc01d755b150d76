#include "programloaderlog.h"

Q_LOGGING_CATEGORY(lcProgramLoader, "orvanta.programloader", QtWarningMsg)
