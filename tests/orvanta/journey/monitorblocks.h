#pragma once

// The register blocks the simulated cards hold for the monitoring pages, as
// the cards' firmware lays them out.

#include "carddecoder.h"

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

} // namespace MonitorBlocks
