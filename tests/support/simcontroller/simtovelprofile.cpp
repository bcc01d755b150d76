/*
 * Fills a simulated device's registers with fixed contents and makes its EDID follow the selected
 * input. load() stores the blocks made by the builder functions through put(); tests can call the
 * public builders to learn what they should read back. setInputSize() and setProgramVersion()
 * write registers that load() also writes, so they belong after it. Once loaded, only the write
 * observer still changes the registers from here, by swapping the EDID.
 */
#include "simtovelprofile.h"

#include "simengine.h"

namespace SimTovelProfile {

namespace {
// Keeps the low 16 bits of v, low byte first, with negative values in two's complement: 1920
// becomes 80 07 and -16 becomes F0 FF.
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
}

void put(SimEngine *engine, quint8 dest, quint32 address, const QByteArray &bytes)
{
    engine->setMemory(0, dest, 0, 0, address, bytes);
}
} // namespace

// Tr249 and Tr498 share one id, so the id alone does not tell which block length a device holds.
quint16 modelId(Model model)
{
    switch (model) {
    case Model::Tr249:
    case Model::Tr498: return 4359;
    case Model::Model4355: return 4355;
    case Model::Model4357: return 4357;
    case Model::Ports16: return 0x6A10;
    }
    return 0;
}

// Ports16 gets 249 as well, and load() stores the block for it too.
int blockLength(Model model)
{
    return model == Model::Tr498 ? 498 : 249;
}

// `length` must be at least 248, because offsets up to 247 are written whatever it is. Each
// replace() puts two bytes in place of two, so later offsets do not shift.
QByteArray trBlock(int length)
{
    QByteArray b(length, '\0');
    b[0] = 1;                       // scaling mode
    b.replace(5, 2, le16(1920));    // input cut
    b.replace(7, 2, le16(1080));
    b.replace(13, 2, le16(1280));   // window
    b.replace(15, 2, le16(720));
    b.replace(17, 2, le16(-16));
    b[21] = 2;                      // mosaic mode
    b.replace(22, 2, le16(3840));
    b.replace(24, 2, le16(2160));
    b[41] = 3;                      // channel effect
    b[45] = char(0x10);             // channel A: DVI
    b[48] = 1;                      // PIP shown
    b[49] = char(0xA0);             // channel B: HDMI
    b[50] = 40;                     // transparency
    b.replace(51, 2, le16(640));
    b.replace(53, 2, le16(360));
    b[80] = 1;                      // display mode
    b[81] = 2;                      // self-test category
    b[82] = 5;                      // pattern index
    b[83] = 200;
    for (int i = 0; i < 16; ++i)
        b[96 + i] = char(i % 2 ? 0x11 : 0x01);
    b[120] = char(0x05);
    b[160] = 1;                     // audio on
    b[161] = 42;                    // volume
    b[162] = 1;
    b[172] = 1;
    b.replace(224, 2, le16(45));    // temperature
    b.replace(226, 2, le16(50));    // 5.0 V
    b.replace(228, 2, le16(80));
    b.replace(230, 2, le16(-10));
    b.replace(232, 2, le16(70));
    b.replace(234, 2, le16(40));
    b[236] = 1;
    b[241] = 2;                     // denoise
    b[242] = 1;                     // smart grey
    b[247] = 1;                     // lock
    // These offsets lie past the end of a 249-byte block.
    if (length >= 498) {
        b[257] = 2;                 // play state
        b[258] = 0;                 // USB channels active, link state 0
        b[272] = 1;
        b[273] = 17;
        b[276] = 1;
        b[277] = 0;
        b[278] = 4;
    }
    return b;
}

QByteArray screenBlock()
{
    QByteArray s(46, '\0');
    s[0] = char(0x20);
    s[2] = char(0x5A);
    s[3] = char(0x58); // DVI selected
    s.replace(6, 2, le16(1080));
    s.replace(12, 2, le16(1920));
    return s;
}

// Active and blanking sizes have 12 bits, the low eight in bytes of their own and the high four
// sharing one: 1920 (0x780) and 280 (0x118) give 80, 18 and 71. Nothing masks the high parts, so
// sizes must stay below 4096, horizontal front porch and sync below 1024, and the vertical ones
// below 64, or they spill into a neighbour's bits.
QByteArray edid(int clock, int hActive, int hBlank, int vActive, int vBlank, int hFront, int hSync, int vFront,
                int vSync)
{
    QByteArray e = QByteArray::fromHex("00ffffffffffff004c2d320c010000002c1a0103803c22782a5295a556549d25"
                                       "0e5054bfef80714f81c0810081809500a9c0b3000101");
    // The first detailed timing of a base block starts at byte 54, so the part before it must have
    // exactly that length.
    e.resize(54);
    QByteArray dtd(18, '\0');
    dtd[0] = char(clock & 0xFF);
    dtd[1] = char(clock >> 8);
    dtd[2] = char(hActive & 0xFF);
    dtd[3] = char(hBlank & 0xFF);
    dtd[4] = char(((hActive >> 8) << 4) | (hBlank >> 8));
    dtd[5] = char(vActive & 0xFF);
    dtd[6] = char(vBlank & 0xFF);
    dtd[7] = char(((vActive >> 8) << 4) | (vBlank >> 8));
    dtd[8] = char(hFront & 0xFF);
    dtd[9] = char(hSync & 0xFF);
    dtd[10] = char(((vFront & 0x0F) << 4) | (vSync & 0x0F));
    dtd[11] = char(((hFront >> 8) << 6) | ((hSync >> 8) << 4) | ((vFront >> 4) << 2) | (vSync >> 4));
    dtd[17] = char(0x1E); // digital separate sync, both polarities positive
    e += dtd;
    e += QByteArray(128 - e.size(), '\0');
    int sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += quint8(e.at(i));
    // Brings the sum of the 128 base bytes to a multiple of 256; the outer remainder turns 256
    // into 0 when the sum already is one.
    e[127] = char((256 - sum % 256) % 256);
    e += QByteArray(128, '\0');
    e[255] = 0;
    return e;
}

// With blanking a frame is 2200 x 1125 pixels; 60 of them a second make 148.5 MHz, or 14850 units
// of 10 kHz.
QByteArray edid1080p60()
{
    return edid(14850, 1920, 280, 1080, 45, 88, 44, 4, 5);
}

// The size lasts until the next write to the source-type register with a known code, which loads
// that input's EDID over it.
void setInputSize(SimEngine *engine, quint8 dest, int width, int height)
{
    engine->setMemory(0, dest, 0, 0, 0x08000000, edid(14850, width, 280, height, 45, 88, 44, 4, 5));
}

// The minor number lands in the lower address: 4.0 is stored as 00 04.
void setProgramVersion(SimEngine *engine, quint8 dest, int major, int minor)
{
    put(engine, dest, 0x00000004, le16(((major & 0xFF) << 8) | (minor & 0xFF)));
}

QByteArray edid720p60()
{
    return edid(7425, 1280, 370, 720, 30, 110, 40, 5, 5);
}

// The model decides only the length of the all-parameter block; modelId() is not stored here.
void load(SimEngine *engine, quint8 dest, Model model)
{
    put(engine, dest, 0x00000004, le16(0x0400));
    put(engine, dest, 0x00000044, QByteArray(1, char(0x98)));
    put(engine, dest, 0x00000100, QByteArray::fromHex("0102000f") + QByteArray("fpga"));
    put(engine, dest, 0x00000200, QByteArray::fromHex("0a000300") + QByteArray("mcu"));
    put(engine, dest, 0x13050001, QByteArray::fromHex("20304050f6ff"));
    put(engine, dest, 0x02000017, QByteArray(1, char(1)));
    put(engine, dest, 0x02000020, screenBlock());
    const QByteArray block = trBlock(blockLength(model));
    put(engine, dest, 0x02200000, block);
    // 0xE0 is 224, so this address is the block's own offset 224 and must get the same bytes: six
    // 16-bit values starting with the temperature.
    put(engine, dest, 0x022000E0, block.mid(224, 12));
    // Ports: master/slave on odd ports, link on all, redundancy on port 2.
    put(engine, dest, 0x02000018, QByteArray::fromHex("00800080"));
    put(engine, dest, 0x02000098, QByteArray::fromHex("00800080"));
    put(engine, dest, 0x02000100, QByteArray::fromHex("0080008000800080"));
    put(engine, dest, 0x0200001F, QByteArray::fromHex("0f"));
    put(engine, dest, 0x0200009F, QByteArray::fromHex("0f"));
    put(engine, dest, 0x02000126, QByteArray::fromHex("0f0f"));
    put(engine, dest, 0x0200001E, QByteArray::fromHex("08"));
    put(engine, dest, 0x0200009E, QByteArray::fromHex("00"));
    put(engine, dest, 0x02000120, QByteArray::fromHex("0200"));
    put(engine, dest, 0x0200000B, QByteArray(1, char(1)));
    QByteArray backup(256, '\0');
    backup[0] = 0x5B;
    backup[1] = 1;
    backup[16] = char(0x10);
    backup[18] = char(0x00);
    put(engine, dest, 0x13120000, backup);
    put(engine, dest, 0x02000041, QByteArray::fromHex("3218"));
    put(engine, dest, 0x02000039, QByteArray::fromHex("a8"));
    put(engine, dest, 0x02000074, QByteArray::fromHex("78"));
    // Lies inside the range of the screen block (0x02000020 to 0x0200004D), as do 0x39, 0x3A, 0x41
    // and 0x4D; written before that block, these values would be lost under its zeros.
    put(engine, dest, 0x02000028, le16(12));
    put(engine, dest, 0x0200002A, le16(34));
    put(engine, dest, 0x0200004D, QByteArray::fromHex("01"));
    put(engine, dest, 0x020001D7, QByteArray::fromHex("03"));
    put(engine, dest, 0x0200003A, QByteArray::fromHex("c1"));
    put(engine, dest, 0x02000087, QByteArray::fromHex("c2"));
    put(engine, dest, 0x020001A4, QByteArray::fromHex("00"));
    put(engine, dest, 0x03100109, QByteArray(1, char(90)));
    installEdidPerInput(engine, dest, {{0x10, edid1080p60()}, {0x11, edid1080p60()}, {0xA0, edid720p60()}});
    // The EDID in force until a test first selects a source.
    put(engine, dest, 0x08000000, edid1080p60());
}

// The observer holds its own copy of the map, so a caller may pass a temporary one. Each call adds
// a further observer to the engine.
void installEdidPerInput(SimEngine *engine, quint8 dest, const QMap<quint8, QByteArray> &edids)
{
    engine->addWriteObserver([engine, dest, edids](const SimFrame &frame) {
        // Only a write that starts exactly at the register counts; the empty check protects the
        // read of the first byte below.
        if (frame.deviceType != 0 || frame.address != 0x020001A5 || frame.data.isEmpty())
            return;
        // A frame to 0xFF counts for each device.
        if (frame.dest != dest && frame.dest != 0xFF)
            return;
        const quint8 code = quint8(frame.data.at(0));
        // An unknown code leaves the previous EDID in place.
        if (edids.contains(code))
            engine->setMemory(0, dest, 0, 0, 0x08000000, edids.value(code));
    });
}

} // namespace SimTovelProfile
