#pragma once

#include "panels/panelwriter.h"

#include "adapter/devicepropertydata.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"

#include <QFrame>
#include <QPointer>
#include <QSize>

class CheckBoxEx;
class DeviceBaseInfo;
class PushButtonEx;
class QComboBox;
class QLabel;
class RadioButtonEx;
class SliderEx;
class SpinBoxEx;

// The scaling of the current video source of one sending device: on or off,
// automatic full screen or a user-defined input crop and output window.
class ScreenScaleFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenScaleFrame(QWidget *parent = nullptr);
    ~ScreenScaleFrame() override;

    void setDeviceAttribute(DeviceCapability *capability) { m_capability = capability; }
    void setCurrentVideoSource(enumVideoSource source) { m_currentSource = source; }
    void setIsOnline(bool online) { m_online = online; }
    bool getIsOnline() const { return m_online; }
    void setCurrentDeviceInfo(DeviceBaseInfo *device) { m_device = device; }
    DeviceBaseInfo *getCurrentDeviceInfo() const { return m_device; }
    void setCurrentDeviceLoadPixels(const QSize &size) { m_loadSize = size; }
    QSize getCurrentDeviceLoadPixels() const { return m_loadSize; }

    void setInputCutX(int v);
    int getInputCutX() const;
    void setInputCutY(int v);
    int getInputCutY() const;
    void setInputCutWidth(int v);
    int getInputCutWidth() const;
    void setInputCutHeight(int v);
    int getInputCutHeight() const;
    void setOutputX(int v);
    int getOutPutX() const;
    void setOutPutY(int v);
    int getOutPutY() const;
    void setOutPutWidth(int v);
    int getOutPutWidth() const;
    void setOutPutHeigh(int v);
    int getOutPutHeigh() const;

    void setEnabledScreenScaleControls(bool enabled);
    void setControlsIsVisable();
    void setInputParamLimitValue();
    void setOutputParamLimitValue();
    void setLabelStyleSheet(const QString &style);
    void updateData(DevicePropertyData *data);
    void updateLanguage();
    void setWriter(PanelWriter *writer) { m_writer.setWriter(writer); }

    CheckBoxEx *enableBox() const { return m_enable; }
    RadioButtonEx *fullScreenOption() const { return m_fullScreen; }
    RadioButtonEx *customOption() const { return m_custom; }
    PushButtonEx *applyButton() const { return m_apply; }
    // Input X, Y, width, height, then output X, Y, width, height.
    SpinBoxEx *box(int index) const { return m_boxes[index]; }

public slots:
    void on_enableSaleStateChanged(int state);
    void on_autoScreenSaleChanged(bool checked);
    void on_manualScreenSaleChanged(bool checked);
    void on_applyClicked();

private:
    void valueChanged(int index);
    PanelWriter *setSenderObject();

    CheckBoxEx *m_enable = nullptr;
    RadioButtonEx *m_fullScreen = nullptr;
    RadioButtonEx *m_custom = nullptr;
    QLabel *m_captions[10] = {};
    SpinBoxEx *m_boxes[8] = {};
    QLabel *m_separator = nullptr;
    PushButtonEx *m_apply = nullptr;
    InputParam m_inputParam;
    QSize m_loadSize = QSize(-1, -1);
    enumVideoSource m_currentSource = enumVideoSource(0);
    bool m_online = false;
    DeviceCapability *m_capability = nullptr;
    bool m_skip[8] = {true, true, true, true, true, true, true, true};
    bool m_limiting = false;
    // The drawer's record: gone when the drawer replaces its devices.
    QPointer<DeviceBaseInfo> m_device;
    QString m_globalStyle;
    PanelWriterHolder m_writer;
};

// Contrast, hue and saturation of the current video source of one sending
// device, each a slider and a spin box kept equal. A value is sent when the
// slider is let go or the spin box's editing ends; the other two go with it
// unchanged.
class InputParamAdjustFrame : public QFrame
{
    Q_OBJECT
public:
    explicit InputParamAdjustFrame(QWidget *parent = nullptr);
    ~InputParamAdjustFrame() override;

    void setCurrentVideoSource(enumVideoSource source) { m_currentSource = source; }
    void setIsOnline(bool online) { m_online = online; }
    bool isOnline() const { return m_online; }
    void setCurrentDeviceInfo(DeviceBaseInfo *device) { m_device = device; }
    DeviceBaseInfo *currentDeviceInfo() const { return m_device; }
    void updateData(DevicePropertyData *data);
    void updateLanguage();
    void setWriter(PanelWriter *writer) { m_writer.setWriter(writer); }

    SliderEx *contrastSlider() const { return m_contrastSlider; }
    SliderEx *hueSlider() const { return m_hueSlider; }
    SliderEx *saturationSlider() const { return m_saturationSlider; }
    SpinBoxEx *contrastBox() const { return m_contrastBox; }
    SpinBoxEx *hueBox() const { return m_hueBox; }
    SpinBoxEx *saturationBox() const { return m_saturationBox; }

public slots:
    void on_contrastSliderReleased();
    void on_hueSliderReleased();
    void on_saturationSliderReleased();
    void on_contrastValueChanged(int value);
    void on_hueValueChanged(int value);
    void on_saturationValueChanged(int value);

private:
    VideoSourceColorParam currentValues() const;
    PanelWriter *setSenderObject();

    QLabel *m_contrastCaption = nullptr;
    QLabel *m_hueCaption = nullptr;
    QLabel *m_saturationCaption = nullptr;
    SliderEx *m_contrastSlider = nullptr;
    SliderEx *m_hueSlider = nullptr;
    SliderEx *m_saturationSlider = nullptr;
    SpinBoxEx *m_contrastBox = nullptr;
    SpinBoxEx *m_hueBox = nullptr;
    SpinBoxEx *m_saturationBox = nullptr;
    InputParam m_inputParam;
    enumVideoSource m_currentSource = enumVideoSource(0);
    bool m_online = false;
    // The drawer's record: gone when the drawer replaces its devices.
    QPointer<DeviceBaseInfo> m_device;
    PanelWriterHolder m_writer;
};

// The controls of an external control protocol; they keep what is entered.
class ControllorProtocolFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ControllorProtocolFrame(QWidget *parent = nullptr);
    ~ControllorProtocolFrame() override;
    void updateLanguage();

private:
    CheckBoxEx *m_enable = nullptr;
    QLabel *m_protocolCaption = nullptr;
    QComboBox *m_protocols = nullptr;
    QLabel *m_addressCaption = nullptr;
    SpinBoxEx *m_address = nullptr;
    QString m_globalStyle;
};
