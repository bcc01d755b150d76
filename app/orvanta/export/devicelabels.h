#pragma once

#include <QString>

class DeviceBaseInfo;

// Device texts shared by the export and the source mapping.
namespace DeviceLabels {

// `Name` of the first capability record whose model identifier is the given
// one; empty when none (or no collection).
QString modelName(int modelId);

// name "-" (device index + 1), the index read as a signed 8-bit number.
QString nameWithIndex(const QString &name, qint8 deviceId);

} // namespace DeviceLabels
