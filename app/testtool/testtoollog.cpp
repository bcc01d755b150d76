#include "testtoollog.h"

Q_LOGGING_CATEGORY(lcTestTool, "orvanta.testtool", QtInfoMsg)
