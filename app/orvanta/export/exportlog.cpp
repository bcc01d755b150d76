#include "exportlog.h"

Q_LOGGING_CATEGORY(lcExport, "orvanta.export", QtInfoMsg)
