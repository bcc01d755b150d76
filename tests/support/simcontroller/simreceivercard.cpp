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

} // namespace SimReceiverCard
