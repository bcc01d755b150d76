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

} // namespace SimReceiverCard
