#pragma once

// The register blocks the simulated cards hold for the monitoring pages, as
// the cards' firmware lays them out, and the cabinets laid out on them.

#include "carddecoder.h"
#include "onlineprogram.h"

#include "cabinetinfo.h"

#include <QByteArray>

namespace MonitorBlocks {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr quint32 StatusBlock = 0x0A000000;
constexpr quint32 FpgaInfo = 0x08000000;
constexpr quint32 McuInfo = 0x09000000;
constexpr quint32 SenderFpga = 0x00000100;
constexpr quint32 SenderMcu = 0x00000200;

// A receiving card's status block: valid, the temperature in half degrees.
inline QByteArray statusBlock(quint8 halfDegrees)
{
    QByteArray block(82, 0);
    block[0] = char(0x80);
    block[1] = char(halfDegrees);
    block[32] = char(0xFF);
    return block;
}

// A card's program information block: version bytes at 4, remark from 8.
inline QByteArray programBlock(const QByteArray &version, const QByteArray &remark)
{
    QByteArray block(256, '\0');
    block.replace(4, 4, version);
    block.replace(8, remark.size(), remark);
    return block;
}

// A 128 x 128 cabinet of the simulated cards' receiving-card model, first in
// the chain of output `port` of `card`, at (x, y); the caller's to delete.
inline CabinetInfo *cabinetOn(DeviceBaseInfo *card, int port, double x, double y)
{
    auto *c = new CabinetInfo;
    c->setDeviceinfo(card);
    c->setUnPortID(qint8(port));
    c->setUnConnectID(0);
    c->setModelId(quint16(OnlineProgram::Model));
    c->setPositionX(x);
    c->setPositionY(y);
    c->setWidth(128);
    c->setHeight(128);
    return c;
}

} // namespace MonitorBlocks
