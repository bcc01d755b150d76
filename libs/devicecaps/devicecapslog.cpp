#include "devicecapslog.h"

Q_LOGGING_CATEGORY(lcDeviceCaps, "orvanta.devicecaps", QtInfoMsg)
