#pragma once

#include "colourpanelbase.h"

class CheckBoxEx;
class QLabel;
class SliderEx;
class SpinBoxEx;

// Display mode of the receiving cards: 18-bit mode and ZedadUzar with its
// level. Written as soon as chosen; the cards' settings are not read back.
class AdjustRecvingParam : public ColourPanelBase
{
    Q_OBJECT
public:
    explicit AdjustRecvingParam(QWidget *parent = nullptr);
    ~AdjustRecvingParam() override;

    QList<DeviceBaseInfo *> colorAdjustDevList() const { return getColorAdjustDevList(); }
    QList<PortInfo *> colorAdjustPortList() const { return getColorAdjustPortList(); }
    QList<CabinetInfo *> colorAdjustCabList() const { return getColorAdjustCabList(); }
    bool isOnline() const { return getIsOnline(); }

    void setSliderZedadUzarVisible();
    void sendZedadUzarMode();
    void updateLanguage();

    CheckBoxEx *bitCheckBox() const { return m_bitCheck; }
    CheckBoxEx *zedadUzarCheckBox() const { return m_zedadCheck; }
    // The ZedadUzar level row under its box, shown while the box is set.
    bool levelRowShown() const;
    SliderEx *levelSlider() const { return m_levelSlider; }
    SpinBoxEx *levelSpinBox() const { return m_levelSpin; }

signals:
    void signal_zedadUzarEnabled(bool enabled);

public slots:
    void slot_bitEnabledStateChanged(int state);
    void slot_bitEnabledZedadUzarStateChanged(int state);
    void slot_zedadUzarSliderReleased();
    void slot_zedadUzarValueChanged(int value);
    void slot_zedadUzarSpinBoxReleased();
    void slot_zedadUzarSpinBoxValueChanged(int value);

private:
    enum KeptKind { KeptBitMode, KeptZedadUzar };
    void unconfirmedChanged() override;
    void showLevelRow(bool shown);

    QString m_style;
    CheckBoxEx *m_bitCheck = nullptr;
    CheckBoxEx *m_zedadCheck = nullptr;
    SliderEx *m_levelSlider = nullptr;
    SpinBoxEx *m_levelSpin = nullptr;
};
