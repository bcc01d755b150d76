/*
 * Declares the colour page, built around the small Row struct that ties a label, a slider and a
 * spin box to one value. Four rows and two weak group references make up its state. Value slots
 * exist in pairs, one for the slider and one for the spin box, and both lead to follow() with the
 * same row and field.
 */
#pragma once

#include "otherparas.h"

#include "devicecapability.h"

#include <QFrame>
#include <QPointer>

class LabelEx;
class PushButtonEx;
class QLabel;
class QMouseEvent;
class SliderExMouse;
class SpinBoxEx;

namespace Tovel {

class DeviceSendCardAssociateBase;

// The colour tab: contrast, saturation, hue and sharpness. Online the values
// are collected and sent with "apply"; offline each change is stored at once.
class BrowsePropertyColortWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertyColortWidget(QWidget *parent = nullptr);

    void updateWidgetUI();
    void updateLanguage();

    // One row: label, slider, spin box and an optional unit.
    struct Row
    {
        // The pointers are borrowed: the widgets are children of the page, so copying a Row shares
        // them and destroying one deletes nothing.
        LabelEx *label = nullptr;
        SliderExMouse *slider = nullptr;
        SpinBoxEx *spin = nullptr;
        // Stays null for hue and sharpness, which have no percent sign.
        QLabel *unit = nullptr;
        void setVisible(bool on) const;
        // Sets both controls with their signals live, so block them first when the change is no
        // edit.
        void setValue(int value) const;
    };
    // The rows are returned by const reference, which still allows their widgets to be changed
    // through the pointers.
    const Row &contrastRow() const { return m_contrast; }
    const Row &saturationRow() const { return m_saturation; }
    const Row &hueRow() const { return m_hue; }
    const Row &sharpnessRow() const { return m_sharpness; }
    PushButtonEx *applyButton() const { return m_pApplyBtn; }
    PushButtonEx *resetButton() const { return m_pResetBtn; }

signals:
    // The event is valid only while the signal is being delivered, so receivers must not keep the
    // pointer.
    void signal_mousePressEvent(QMouseEvent *event);
    void signal_mouseReleaseEvent(QMouseEvent *event);
    void signal_mouseMoveEvent(QMouseEvent *event);

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void slot_applayBtnClicked();
    void slot_resetBtnClicked();
    void slot_hueSliderValueChanged(int value);
    void slot_hueSpinBoxValueChanged(int value);
    void slot_contrastSliderValueChanged(int value);
    void slot_contrastSpinBoxValueChanged(int value);
    void slot_saturationSliderValueChanged(int value);
    void slot_saturationSpinBoxValueChanged(int value);
    void slot_acuitySliderValueChanged(int value);
    void slot_acuitySpinBoxValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Must run before the layout is built and the signals are connected, as both use the row's
    // widgets.
    Row makeRow(int minimum, int maximum, bool percent);
    void initUI();
    void fill(colorParas *group);
    // Mirrors a value into the partner control and, offline, into the set.
    void follow(const Row &row, int value, int colorParas::*field);

    // Turns null when the group is destroyed or the selection is empty, and then neither a change
    // nor apply is written.
    QPointer<colorParas> m_pColor;
    // Decides which rows are shown and sent, and gives the range and default of sharpness.
    QPointer<DeviceCapability> m_pCapability;
    Row m_contrast;
    Row m_saturation;
    Row m_hue;
    Row m_sharpness;
    PushButtonEx *m_pResetBtn = nullptr;
    PushButtonEx *m_pApplyBtn = nullptr;
};

} // namespace Tovel
