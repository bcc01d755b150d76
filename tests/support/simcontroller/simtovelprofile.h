#pragma once

#include <QByteArray>
#include <QMap>

class SimEngine;

// Register contents of the controllers that the controller plug-in reads:
// identity, programs, input and screen blocks, the TR family's all-parameter
// block (249 or 498 bytes), port status and redundancy registers, and one
// EDID per input that the source-type write selects.
namespace SimTovelProfile {

enum class Model {
    Tr249,    // TR family, 249-byte block (model 4359)
    Tr498,    // TR family, 498-byte block with the USB player values (model 4359)
    Model4355, // TR family with its own reset wait and source-signal register
    Model4357, // 45 s reset; DVI selects its first port only
    Ports16,  // outside the TR family, 16 Ethernet outputs
};

quint16 modelId(Model model);
int blockLength(Model model);

// Loads every register of device `dest` for the model. The values are
// those the accessors below return, so tests compare against them.
void load(SimEngine *engine, quint8 dest, Model model);

QByteArray trBlock(int length);
QByteArray screenBlock();
// A base block with one detailed timing and its check sum, then an empty
// extension block: 256 bytes.
QByteArray edid(int pixelClock10k, int hActive, int hBlank, int vActive, int vBlank, int hFront, int hSync,
                int vFront, int vSync);
QByteArray edid1080p60();
QByteArray edid720p60();
// Device `dest` reports an input of width x height (its EDID register holds
// a 60 Hz timing of that active size); without it the input reads 0 x 0.
void setInputSize(SimEngine *engine, quint8 dest, int width, int height);

// Device `dest` reports program (protocol) version major.minor at
// 0x00000004; load() gives 4.0.
void setProgramVersion(SimEngine *engine, quint8 dest, int major, int minor);

// The EDID register 0x08000000 of `dest` follows the source-type register
// 0x020001A5: each write of a code found in `edids` loads that EDID.
void installEdidPerInput(SimEngine *engine, quint8 dest, const QMap<quint8, QByteArray> &edids);

} // namespace SimTovelProfile
