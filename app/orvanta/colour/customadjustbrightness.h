#pragma once

#include "adapter/devicepropertydata.h"
#include "colourpanelbase.h"

#include <QMap>
#include <QString>

class CheckBoxEx;
class ColorParamConfig;
class ColorTempData;
class LabelEx;
class ScreenColorParamConfig;
class SliderEx;
class SpinBoxEx;

// Red, green and blue brightness of the receiving cards of the current
// targets, one colour at a time or, with "同步", all three. Each release
// reports the colour temperature of the new mixture.
class CustomAdjustBrightness : public ColourPanelBase
{
    Q_OBJECT
public:
    enum Colour { Red, Green, Blue };

    explicit CustomAdjustBrightness(QWidget *parent = nullptr);
    ~CustomAdjustBrightness() override;

    void setScreenuuid(const QString &uuid)
    {
        if (uuid != m_screenUuid)
            forgetKeptWrites();
        m_screenUuid = uuid;
    }
    void setCurrentScreenColorConfig(ScreenColorParamConfig *config) { m_screenConfig = config; }
    void setColorTempConfigData(ColorTempData *model) { m_model = model; }

    void updateData(const QString &key, const DevicePropertyData &data);
    QList<Settled> settleUnconfirmed(const QString &key, const DevicePropertyData &data) override;
    void setRGBBrightness();
    void setRGBBrightnessFromColorTemp(int red, int green, int blue);
    // No card of the screen was read: the three rows show "---".
    void showNotRead();
    quint8 getRBrightness() const;
    quint8 getGBrightness() const;
    quint8 getBBrightness() const;
    bool getIsSynchronous() const;
    void setRedBrightnessPer(int value);
    void setGreenBrightnessPer(int value);
    void setBlueBrightnessPer(int value);
    void AdjustBright(SliderEx *slider);
    void synchronousAdjustBright(SliderEx *slider, int value);
    void calculateColorTempValue();
    ColorParamConfig *getCustomAdjustBrightness() const;
    void updateLanguage();

    SliderEx *slider(Colour colour) const { return m_rows[colour].slider; }
    SpinBoxEx *spinBox(Colour colour) const { return m_rows[colour].spin; }
    LabelEx *percentLabel(Colour colour) const { return m_rows[colour].percent; }
    CheckBoxEx *synchronousCheckBox() const { return m_syncCheck; }

signals:
    void signal_tempColorValue(int tempColorValue);

public slots:
    void on_redBrightnessValueChanged(int value);
    void on_redBrightnessSliderReleased();
    void on_greenBrightnessValueChanged(int value);
    void on_greenBrightnessSliderReleased();
    void on_blueBrightnessValueChanged(int value);
    void on_blueBrightnessSliderReleased();

private:
    // All three first: a colour written after them is written after them again.
    enum KeptKind { KeptAll, KeptRed, KeptGreen, KeptBlue };
    static int keptKind(Colour colour) { return KeptRed + colour; }
    // What a row shows for a card's value: a kept one over it.
    int shownValue(Colour colour, int held) const;
    void unconfirmedChanged() override;

    struct Row
    {
        LabelEx *label = nullptr;
        SliderEx *slider = nullptr;
        SpinBoxEx *spin = nullptr;
        LabelEx *percent = nullptr;
        int settled = -1; // the value last shown or written
    };
    // The box's editing ended: leaving it on the value it already showed
    // is no edit.
    void boxLeft(Colour colour);

    void valueChanged(Colour colour, int value);
    // Shows a value on one row without the synchronous rule: values the
    // program sets are the card's or the computed ones, never collapsed.
    void showValue(Colour colour, int value);
    Colour colourOf(SliderEx *slider) const;

    QString m_screenUuid;
    ScreenColorParamConfig *m_screenConfig = nullptr;
    ColorTempData *m_model = nullptr;
    QMap<QString, ColorParam> m_colorParams;
    QString m_style;
    Row m_rows[3];
    CheckBoxEx *m_syncCheck = nullptr;
};
