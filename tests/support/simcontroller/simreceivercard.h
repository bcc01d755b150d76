#pragma once

#include <QByteArray>

class SimEngine;

// A receiving card as a real one answers: a model that the programs know for
// firmware read-back and upgrade, and its two programs in their areas, each
// a 256-byte header (data length, four version numbers, remark) followed by
// the program data.
namespace SimReceiverCard {

constexpr quint16 ModelId = 0x4506;
constexpr quint32 ModelAddress = 0x00000000;
constexpr quint32 FpgaArea = 0x08000000;
constexpr quint32 McuArea = 0x09000000;

// The image of the card's FPGA or MCU program: header and data.
QByteArray fpgaImage();
QByteArray mcuImage();

// Loads the model and both programs into receiving card `card` behind port
// `port` of sending card `dest`.
void load(SimEngine *engine, quint8 dest, quint8 port, quint16 card);

// The monitoring read of a working card with its monitor card, where an
// unloaded card answers zeros (every reading not valid, power supplies
// failed): the 82-byte status block and the four power-supply states.
constexpr quint32 StatusArea = 0x0A000000;
constexpr quint32 PowerStatusAddress = 0x14000420;

// Valid readings well inside the usual alarm limits: a card temperature of
// 35 to 44.5 degrees that differs from card to card, 4.8 to 5.0 V on the card
// and the power supplies, fans turning at 1400 to 1550 rpm, no smoke, the
// door closed. Bytes the monitoring read skips stay zero.
QByteArray healthyStatus(quint8 dest, quint8 port, quint16 card);
// Every power-supply channel good.
QByteArray healthyPowerStatus();

// Loads both into receiving card `card` behind port `port` of sending card
// `dest`.
void loadHealthyStatus(SimEngine *engine, quint8 dest, quint8 port, quint16 card);

} // namespace SimReceiverCard
