#include "simreceivercard.h"

#include "simengine.h"

namespace SimReceiverCard {

namespace {

QByteArray image(int length, const QByteArray &version, const QByteArray &remark, int seed)
{
    QByteArray bytes(256 + length, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((length >> (8 * i)) & 0xFF);
    bytes.replace(4, 4, version);
    bytes.replace(8, remark.size(), remark);
    // A pattern that shows where a part went astray.
    for (int i = 0; i < length; ++i)
        bytes[256 + i] = char((i * seed + i / 251) & 0xFF);
    return bytes;
}

} // namespace

QByteArray fpgaImage()
{
    return image(1000, QByteArray::fromHex("0304010c"), QByteArrayLiteral("fpga"), 7);
}

QByteArray mcuImage()
{
    return image(700, QByteArray::fromHex("02010007"), QByteArrayLiteral("mcu"), 11);
}

void load(SimEngine *engine, quint8 dest, quint8 port, quint16 card)
{
    QByteArray model(2, '\0');
    model[0] = char(ModelId & 0xFF);
    model[1] = char(ModelId >> 8);
    engine->setMemory(1, dest, port, card, ModelAddress, model);
    engine->setMemory(1, dest, port, card, FpgaArea, fpgaImage());
    engine->setMemory(1, dest, port, card, McuArea, mcuImage());
}

QByteArray healthyStatus(quint8 dest, quint8 port, quint16 card)
{
    // A valid reading has bit 7 set and its value in bits 0 to 6; a
    // temperature is a sign byte (bit 0: below zero) and half degrees.
    constexpr char Valid = char(0x80);
    const auto reading = [](int value) { return char(0x80 | (value & 0x7F)); };
    QByteArray block(82, '\0');
    block[0] = Valid;
    block[1] = char(70 + ((dest * 2 + port) * 4 + card) % 20);
    block[2] = reading(40);           // humidity, percent
    block[3] = reading(48 + card % 3); // tenths of a volt
    block[32] = char(0xFF);           // a monitor card answers
    block[39] = Valid;
    block[40] = char(64 + card % 8);
    block[41] = reading(45);
    block[42] = Valid;                // smoke: valid, no alarm
    for (int fan = 0; fan < 4; ++fan)
        block[43 + fan] = reading(28 + fan); // fifty rpm each
    block[47] = reading(50);
    for (int supply = 0; supply < 8; ++supply)
        block[48 + supply] = reading(48 + supply % 3);
    block[65] = 0; // door closed
    return block;
}

QByteArray healthyPowerStatus()
{
    return QByteArray(4, char(1));
}

void loadHealthyStatus(SimEngine *engine, quint8 dest, quint8 port, quint16 card)
{
    engine->setMemory(1, dest, port, card, StatusArea, healthyStatus(dest, port, card));
    engine->setMemory(1, dest, port, card, PowerStatusAddress, healthyPowerStatus());
}

} // namespace SimReceiverCard
