/*
 * Couples three colour rows, a synchronous check box and a reset button to one chip type, which
 * stays at UnknownChip until it is set. A row holds the widgets of one colour, and the accessors
 * hand out raw pointers to them. Slider movement, slider release and reset arrive through separate
 * slots, so a change of value and the end of a drag can be handled apart.
 */
#pragma once

#include "adapter/devicepropertydata.h"
#include "colourpanelbase.h"

#include <QMap>
#include <QString>

#include <memory>

class CheckBoxEx;
class DoubleSpinBoxEx;
class LabelEx;
class PushButtonEx;
class SliderEx;
// Known by name alone here: code that lets a returned unique_ptr go out of scope must include the
// full definition.
struct CurrentGainInfo;

// Driver-chip gain of the receiving cards: the sliders pick gain steps, the
// displays show the gain in percent, a release writes all three register
// values. What each chip offers comes from the device adapter.
class CustomAdjustGain : public ColourPanelBase
{
    Q_OBJECT
public:
    // The values 0, 1 and 2 are indexes into m_rows, so a new colour also needs a larger array.
    enum Colour { Red, Green, Blue };
    static constexpr int UnknownChip = 255;

    explicit CustomAdjustGain(QWidget *parent = nullptr);

    void updateData(const QString &key, const DevicePropertyData &data);
    quint16 getRGain() const;
    quint16 getGGain() const;
    quint16 getBGain() const;
    bool getIsSynchronous() const;
    int chipType() const { return m_chipType; }
    // New records the caller owns.
    std::unique_ptr<CurrentGainInfo> getGainInfo() const;
    static std::unique_ptr<CurrentGainInfo> getGefaulGainInfo(int chipType);
    void AdjustGain(SliderEx *slider, double value);
    void sendRGBGain();
    void updateLanguage();

    // The index is not range-checked, and the pointer is null until the row has been filled.
    SliderEx *slider(Colour colour) const { return m_rows[colour].slider; }
    DoubleSpinBoxEx *gainDisplay(Colour colour) const { return m_rows[colour].gain; }
    CheckBoxEx *synchronousCheckBox() const { return m_syncCheck; }
    PushButtonEx *resetButton() const { return m_resetButton; }

public slots:
    void on_redGainValueChanged(int value);
    void on_greenGainValueChanged(int value);
    void on_blueGainValueChanged(int value);
    void on_redGainSliderReleased();
    void on_greenGainSliderReleased();
    void on_blueGainSliderReleased();
    void on_resetGain();

private:
    enum KeptKind { KeptGain };

    struct Row
    {
        LabelEx *label = nullptr;
        SliderEx *slider = nullptr;
        DoubleSpinBoxEx *gain = nullptr;
        LabelEx *unit = nullptr;
    };

    void showGains(const CurrentGainInfo &info);
    void applySteps(const CurrentGainInfo &info);
    void unconfirmedChanged() override;

    int m_chipType = UnknownChip;
    QMap<QString, ColorParam> m_colorParams;
    QString m_style;
    Row m_rows[3];
    CheckBoxEx *m_syncCheck = nullptr;
    PushButtonEx *m_resetButton = nullptr;
};
