#pragma once

#include <QList>

class CabinetInfo;
class DeviceBaseInfo;
class DeviceDataAdapter;
class PortInfo;

// The writes of the colour panels: the targets first, then one value.
class ColourWriter
{
public:
    virtual ~ColourWriter() = default;
    virtual void setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                  const QList<CabinetInfo *> &cabinets) = 0;
    virtual bool sendGlobalBrightness(int value) = 0;
    virtual bool sendRedBrightness(int value) = 0;
    virtual bool sendGreenBrightness(int value) = 0;
    virtual bool sendBlueBrightness(int value) = 0;
    virtual bool sendRGBBrightness(int value) = 0;
    virtual bool sendGammaData(int value) = 0;
    virtual bool sendRGBGain(int red, int green, int blue) = 0;
    virtual bool sendColorTempData(int temperature, int red, int green, int blue) = 0;
    virtual bool sendBitParam(bool on) = 0;
    virtual bool sendZedadUzar(bool on, int level) = 0;
    // While the cards' values are being read, a read of a card that began
    // before a write may still report the card as it was.
    virtual bool readingCards() const { return false; }
};

// The writes through the device adapter (the program's one unless given).
class AdapterColourWriter : public ColourWriter
{
public:
    explicit AdapterColourWriter(DeviceDataAdapter *adapter = nullptr) : m_adapter(adapter) {}

    void setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                          const QList<CabinetInfo *> &cabinets) override;
    bool sendGlobalBrightness(int value) override;
    bool sendRedBrightness(int value) override;
    bool sendGreenBrightness(int value) override;
    bool sendBlueBrightness(int value) override;
    bool sendRGBBrightness(int value) override;
    bool sendGammaData(int value) override;
    bool sendRGBGain(int red, int green, int blue) override;
    bool sendColorTempData(int temperature, int red, int green, int blue) override;
    bool sendBitParam(bool on) override;
    bool sendZedadUzar(bool on, int level) override;
    bool readingCards() const override;

private:
    DeviceDataAdapter *adapter() const;
    DeviceDataAdapter *m_adapter = nullptr;
};
