#include "packdll_log.h"

Q_LOGGING_CATEGORY(lcPackDll, "orvanta.packdll", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPackDllUsb, "orvanta.packdll.usb", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPackDllSerial, "orvanta.packdll.serial", QtWarningMsg)
