#include "devicestatuslog.h"

Q_LOGGING_CATEGORY(lcDeviceStatus, "orvanta.devicestatus", QtInfoMsg)
