#pragma once

#include "devicestatus_export.h"

#include <QByteArray>

class CabinetInScreenModelData;

// Decoders of the two status blocks a cabinet's receiving card answers with:
// the monitoring status block (register 0x0A000000) and the double
// power-supply status (register 0x14000420).
namespace ScanBoardStatus {

constexpr int StatusBlockLength = 82;
constexpr int PowerStatusLength = 4;

// Writes the receiving-card and monitor-card sensor sets of the cabinet.
// Changes nothing and returns false unless the block holds exactly 82 bytes
// and there is a cabinet.
DEVICESTATUS_EXPORT bool ParseScanBdPackData(const QByteArray &data, CabinetInScreenModelData *cabinet);

// Replaces the receiving-card set's extra voltages with the four power-supply
// channels. Changes nothing and returns false unless the reply holds exactly
// 4 bytes and there is a cabinet.
DEVICESTATUS_EXPORT bool ParsePowerStatus(const QByteArray &data, CabinetInScreenModelData *cabinet);

} // namespace ScanBoardStatus
