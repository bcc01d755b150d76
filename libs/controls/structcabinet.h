#pragma once

#include "controls_export.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <optional>

class QMimeData;

// A group of equal cabinets on one output port of one device: what a row of
// the device drawer shows and what a cabinet drag carries.
struct CONTROLS_EXPORT StructCabinet
{
    qint32 width = -1;
    qint32 height = -1;
    qint32 count = 0;
    QString deviceName;
    QString commPortName;
    qint32 modelId = 0;
    qint32 deviceId = 0;
    qint32 portId = 0;
    qint32 extraValue1 = 0;
    qint32 extraValue2 = 0;
    QString extraText1;
    QString extraText2;
    qint32 online = 0;
    qint32 extraValue3 = 0;
    float weight = 0.0f;
    qint32 power = 0;
    qint32 voltage = 0;
    float uiSize = 0.0f;
    float uiHsize = 0.0f;
    float pointSpace = 0.0f;

    bool operator==(const StructCabinet &other) const;
    bool operator!=(const StructCabinet &other) const { return !(*this == other); }
    // Port identity as a map key: device index, then output port index, then
    // communication port name, so equal indexes on two links stay two ports.
    bool operator<(const StructCabinet &other) const;

    // The drag format of a cabinet group.
    static const QString mimeFormat;  // "CabinetInfo"

    // Serialised form: a magic number and a version, then the twenty fields in
    // order. decode() refuses anything that is not exactly one whole record.
    QByteArray encode() const;
    static std::optional<StructCabinet> decode(const QByteArray &bytes);

    // Mime data holding this record under "CabinetInfo" and nothing else.
    QMimeData *toMimeData() const;
    static std::optional<StructCabinet> fromMimeData(const QMimeData *mime);
};

Q_DECLARE_METATYPE(StructCabinet)
