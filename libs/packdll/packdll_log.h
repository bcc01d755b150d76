#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPackDll)
Q_DECLARE_LOGGING_CATEGORY(lcPackDllUsb)
Q_DECLARE_LOGGING_CATEGORY(lcPackDllSerial)
