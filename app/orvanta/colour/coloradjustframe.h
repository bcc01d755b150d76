#pragma once

#include "adapter/devicepropertydata.h"
#include "colourpanelbase.h"

#include <QMap>
#include <QSet>
#include <QString>

class CheckBoxEx;
class ColorTempData;
class ColorTempRGBConfig;
class DeviceCapability;
class DoubleSpinBoxEx;
class LabelEx;
class PushButtonEx;
class QAbstractSpinBox;
class QToolButton;
class ScreenColorParamConfig;
class SliderEx;
class SpinBoxEx;
class SystemConfig;
class ToolButtonCombine;

// Brightness, gamma and colour temperature of the receiving cards of the
// current targets. Values are written when a slider is let go or a spin box
// edit ends; dragging and typing only update the display.
class ColorAdjustFrame : public ColourPanelBase
{
    Q_OBJECT
public:
    explicit ColorAdjustFrame(QWidget *parent = nullptr);
    ~ColorAdjustFrame() override;

    void setIsOnline(bool online) override;
    void setScreenuuid(const QString &uuid);
    void setCurrentScreenColorConfig(ScreenColorParamConfig *config) { m_screenConfig = config; }
    void setColorTempConfigData(ColorTempData *model) { m_model = model; }
    void setColorTempRGBConfig(ColorTempRGBConfig *table) { m_table = table; }

    // Shows a card's values; a value typed that has not reached the cards
    // yet stays shown instead of the card's.
    void updateData(const QString &key, const DevicePropertyData &data);
    // A write of the brightness or the gamma reached the card shown: what
    // it holds now is shown. A value typed here and not yet known to be on
    // the cards gives way when the cards took another one since.
    void showWritten(const QString &key, const DevicePropertyData &data, bool brightness, bool gamma);
    // The screen's entry took these values from another control (-1: not
    // that one): a value typed here that still waits for the cards is
    // superseded, never written over them later.
    void storedElsewhere(int brightness, int gamma);
    // Shows a screen's stored values where no card is shown; -1 shows the
    // configured default instead. Nothing is stored or written.
    void showStored(int brightness, int gamma);
    // No card of the screen was read: brightness, gamma and temperature show
    // "---", their sliders at the start, until a card is shown again.
    void showNotRead();
    // Another control's write (the device page's brightness dialog, a send)
    // was reported failed: the values it wrote, which the screen's entry
    // holds (-1: not that one), are shown, not confirmed, until the cards
    // are read, where the page shows other values.
    void entryUnanswered(int brightness, int gamma);
    // The cards were read: values not confirmed of screens not shown are
    // settled when their screen is shown again.
    void cardsReadAgain();
    // The screen just shown has such values.
    bool settleDue() const { return m_settleDue; }
    QList<Settled> settleUnconfirmed(const QString &key, const DevicePropertyData &data) override;
    void setCheckedEnabled(bool check, bool disable);
    bool getCheckedStatus() const;
    void setOutLineScreenAdjustState();
    void setVisibleColorTemperature(bool visible);
    void setDeviceAttribute(DeviceCapability *capability);
    void updateCustomColorTempUI();
    void setBrightAndGamma();
    void setTempColorValue(int value);
    // The temperature of a red, green and blue mixture, however it came
    // (read from a card, typed, opened): the table's row for it, else the
    // model's correlated temperature; 0 when it has none in the controls'
    // range.
    int mixtureTemperature(int red, int green, int blue) const;
    // Shows that temperature, or "---" for a mixture of none.
    void showMixtureTemperature(int red, int green, int blue);
    // Whether the temperature controls show a temperature (not "---").
    bool temperatureShown() const;
    quint8 getGlobalBrightness() const;
    quint8 getGamma() const;
    void setGlobalBrightnessPer(int value);
    void clcRGBValue(int temperature);
    // Writes the temperature with the mixture last computed for it.
    void sendRGBBrightness(int temperature);
    // A temperature the cards did not take yet, with its mixture.
    bool colourTemperatureKept(int *red, int *green, int *blue) const;
    void setColorTempValue(unsigned char red, unsigned char green, unsigned char blue, int &temperature) const;
    static void setText(const QString &text, QToolButton *button);
    void updateLanguage();

    int computedRed() const { return m_red; }
    int computedGreen() const { return m_green; }
    int computedBlue() const { return m_blue; }

    CheckBoxEx *screenAdjustCheckBox() const { return m_screenCheck; }
    SliderEx *brightnessSlider() const { return m_brightnessSlider; }
    SpinBoxEx *brightnessSpinBox() const { return m_brightnessSpin; }
    LabelEx *brightnessPercentLabel() const { return m_brightnessPercent; }
    SliderEx *gammaSlider() const { return m_gammaSlider; }
    DoubleSpinBoxEx *gammaSpinBox() const { return m_gammaSpin; }
    SliderEx *colorTempSlider() const { return m_tempSlider; }
    SpinBoxEx *colorTempSpinBox() const { return m_tempSpin; }
    ToolButtonCombine *customColorTempButton() const { return m_customButton; }
    PushButtonEx *setDefaultButton() const { return m_setDefault; }
    PushButtonEx *restoreDefaultButton() const { return m_restoreDefault; }

signals:
    void notify_isShowCustomColorTemp(bool show);
    void signal_screenAdjust(bool bScreenAdjust, bool bDiabled);
    void signal_rgbBrightnessValue(int rValue, int gValue, int bValue);

public slots:
    void on_globalBrightnessValueChanged(int value);
    void on_globalBrightnessSliderReleased();
    void on_gammaValueChanged(int value);
    void on_gammaSliderReleased();
    void slot_colorTemperatureValueChanged(int value);
    void slot_colorTemperatureSliderReleased();
    void on_notifyIsShowCustomColorTemp();
    void on_screenAdjustStateChanged(int state);
    void slot_setDefalutToolBtnClicked();
    void slot_restorDefalutToolBtnClicked();

private:
    // In the order a kept write goes again: brightness, gamma, then the
    // temperature's mixture.
    enum KeptKind { KeptBrightness, KeptGamma, KeptTemperature };

    void buildUI();
    template <typename F>
    void forScreenEntries(F &&apply);
    // Writes one value; kept while the cards may not hold it yet.
    void writeBrightness(int value);
    void writeGamma(int value);
    // The value kept under kind, -1 when none.
    int keptValue(KeptKind kind) const;
    // A kept value other than `value` gives way to it.
    void forgetKeptUnless(KeptKind kind, int value);
    static bool leftUnchanged(const QAbstractSpinBox *box, int value, int settled);
    void showBrightness(int value);
    void showGamma(int value);
    void unconfirmedChanged() override;

    QString m_screenUuid;
    ScreenColorParamConfig *m_screenConfig = nullptr;
    ColorTempData *m_model = nullptr;
    ColorTempRGBConfig *m_table = nullptr;
    QMap<QString, ColorParam> m_colorParams;
    // The values not confirmed of screens not shown, by screen.
    QMap<QString, QMap<int, QVector<int>>> m_unconfirmedOf;
    // Screens of m_unconfirmedOf whose cards were read since.
    QSet<QString> m_readSince;
    bool m_settleDue = false;
    // What the boxes showed last from a card, or wrote last.
    int m_settledBrightness = -1;
    int m_settledGamma = -1;
    int m_settledTemperature = -1;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_showNext = true;
    QString m_style;
    SystemConfig *m_systemConfig = nullptr;

    CheckBoxEx *m_screenCheck = nullptr;
    LabelEx *m_brightnessLabel = nullptr;
    SliderEx *m_brightnessSlider = nullptr;
    SpinBoxEx *m_brightnessSpin = nullptr;
    LabelEx *m_brightnessPercent = nullptr;
    LabelEx *m_gammaLabel = nullptr;
    SliderEx *m_gammaSlider = nullptr;
    DoubleSpinBoxEx *m_gammaSpin = nullptr;
    PushButtonEx *m_setDefault = nullptr;
    PushButtonEx *m_restoreDefault = nullptr;
    LabelEx *m_separator = nullptr;
    LabelEx *m_tempLabel = nullptr;
    SliderEx *m_tempSlider = nullptr;
    SpinBoxEx *m_tempSpin = nullptr;
    LabelEx *m_unitLabel = nullptr;
    ToolButtonCombine *m_customButton = nullptr;
    PushButtonEx *m_tableButton = nullptr;
};
