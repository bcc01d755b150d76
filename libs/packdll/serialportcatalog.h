#pragma once

#include "packdll_export.h"

#include <QString>
#include <QStringList>

// Which serial ports the enumerator probes. On macOS the adapters' "cu."
// ports named with "USBtoUART"; on Linux USB serial adapters (ttyUSB*,
// ttyACM*), never plain ttyS*, plus the paths listed in KIVO_SERIAL_PORTS
// (comma separated).
class PACKDLL_EXPORT SerialPortCatalog
{
public:
    static constexpr const char *ExtraPortsVariable = "KIVO_SERIAL_PORTS";

    // Candidate port names, each usable as QSerialPort::setPortName.
    static QStringList candidatePorts();
    // The platform rule on one name as QSerialPortInfo lists it.
    static bool isCandidateName(const QString &portName);
    // Whether a port that answered the probe is listed.
    static bool isListedName(const QString &portName);
    static QStringList extraPorts();
};
