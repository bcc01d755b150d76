/*
 * Hands the colour panels' writes on to a DeviceDataAdapter and returns its answers unchanged.
 * Targets and values travel in separate calls: setCurrentDevice passes the devices, ports and
 * cabinets, and the sends after it carry values alone, so the targets have to be set first. Each
 * call asks adapter() anew for the object to use.
 */
#include "colourwriter.h"

#include "adapter/devicedataadapter.h"

DeviceDataAdapter *AdapterColourWriter::adapter() const
{
    // An adapter given to the constructor wins; with null the shared instance is looked up at each
    // call and not stored here.
    return m_adapter ? m_adapter : DeviceDataAdapter::getInstance();
}

void AdapterColourWriter::setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                           const QList<CabinetInfo *> &cabinets)
{
    adapter()->setCurrentDevice(devices, ports, cabinets);
}

bool AdapterColourWriter::sendGlobalBrightness(int value)
{
    return adapter()->sendGlobalBrightness(value);
}

bool AdapterColourWriter::sendRedBrightness(int value)
{
    return adapter()->sendRedBrightness(value);
}

bool AdapterColourWriter::sendGreenBrightness(int value)
{
    return adapter()->sendGreenBrightness(value);
}

bool AdapterColourWriter::sendBlueBrightness(int value)
{
    return adapter()->sendBlueBrightness(value);
}

bool AdapterColourWriter::sendRGBBrightness(int value)
{
    return adapter()->sendRGBBrightness(value);
}

bool AdapterColourWriter::sendGammaData(int value)
{
    return adapter()->sendGammaData(value);
}

bool AdapterColourWriter::sendRGBGain(int red, int green, int blue)
{
    return adapter()->sendRGBGain(red, green, blue);
}

bool AdapterColourWriter::sendColorTempData(int temperature, int red, int green, int blue)
{
    return adapter()->sendColorTempData(temperature, red, green, blue);
}

bool AdapterColourWriter::sendBitParam(bool on)
{
    return adapter()->sendBitParam(on);
}

bool AdapterColourWriter::sendZedadUzar(bool on, int level)
{
    return adapter()->sendZedadUzar(on, level);
}

bool AdapterColourWriter::readingCards() const
{
    return adapter()->isReadingBack();
}
