#pragma once

#include "hostlink_export.h"

#include <QString>

// Address of one sending card, one of its output ports or one receiving card,
// as the accessors take it. portIndex 255 means every port, scannerIndex
// 0xFFFF every receiving card.
struct HOSTLINK_EXPORT DeviceBase
{
    quint8 senderIndex = 0;
    quint8 portIndex = 0;
    quint16 scannerIndex = 0;
    bool readAll = false;
    bool extraFlag = false;
    QString comName;
};

// Port count of the sending card whose receiving cards are read.
struct HOSTLINK_EXPORT DeviceInfo
{
    quint8 portCount = 0;
    quint8 senderIndex = 0;
};

// One hot-backup relation: an output port of a main sending card and the
// port of the backup card that stands in for it.
struct HOSTLINK_EXPORT BackInfo
{
    QString guid;
    QString mstComName;
    qint8 mstDevice = 0;
    qint8 mstPort = 0;
    QString slvComName;
    qint8 slvDevice = 0;
    qint8 slvPort = 0;
};

inline bool operator==(const BackInfo &a, const BackInfo &b)
{
    return a.guid == b.guid && a.mstComName == b.mstComName && a.mstDevice == b.mstDevice && a.mstPort == b.mstPort
           && a.slvComName == b.slvComName && a.slvDevice == b.slvDevice && a.slvPort == b.slvPort;
}

inline bool operator!=(const BackInfo &a, const BackInfo &b)
{
    return !(a == b);
}
