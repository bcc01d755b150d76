#include "panels/inputadjustframes.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "panels/panelslog.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>

namespace {

const char LightLabel[] = "QLabel{color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";}";
const char GreyLabel[] = "QLabel{color:rgb(112,112,112);font-family: " UI_FONT_CSS_FAMILIES ";}";
enum Box { InX, InY, InW, InH, OutX, OutY, OutW, OutH };

// The stored record of the current source, or the default one.
VideoSourceParam currentSourceRecord(const InputParam &input)
{
    return input.sources.value(input.currentSource);
}

} // namespace

// ---------------------------------------------------------- ScreenScaleFrame

ScreenScaleFrame::ScreenScaleFrame(QWidget *parent)
    : QFrame(parent)
{
    m_globalStyle = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    m_enable = new CheckBoxEx(this);
    m_enable->setGeometry(0, 16, 150, 21);
    m_enable->setStyleSheet(m_globalStyle);
    m_apply = new PushButtonEx(this);
    m_apply->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_apply->setGeometry(232, 12, 60, 28);
    m_fullScreen = new RadioButtonEx(this);
    m_fullScreen->setGeometry(0, 46, 130, 21);
    m_fullScreen->setChecked(true);
    m_custom = new RadioButtonEx(this);
    m_custom->setGeometry(140, 46, 130, 21);

    const char *const axes[4] = {"X", "Y", nullptr, nullptr};
    for (int block = 0; block < 2; ++block) {
        const int top = 80 + block * 64;
        m_captions[block * 5] = new QLabel(this);
        m_captions[block * 5]->setGeometry(0, top, 70, 20);
        for (int i = 0; i < 4; ++i) {
            const int x = (i % 2 == 0) ? 76 : 186;
            const int y = top + (i / 2 == 0 ? 0 : 28);
            // X and width on the first line, Y and height on the next.
            const int index = i == 0 ? 0 : i == 1 ? 2 : i == 2 ? 1 : 3;
            auto *caption = new QLabel(axes[index] ? QString::fromLatin1(axes[index]) : QString(), this);
            caption->setGeometry(x, y, 24, 20);
            m_captions[block * 5 + 1 + index] = caption;
            auto *box = new SpinBoxEx(this);
            box->setGeometry(x + 26, y, 70, 20);
            box->setRange(0, 4096);
            m_boxes[block * 4 + index] = box;
        }
    }
    m_boxes[InW]->setRange(64, 4096);
    m_boxes[InH]->setRange(48, 4096);
    m_boxes[OutW]->setRange(128, 4096);
    m_boxes[OutH]->setRange(64, 4096);
    m_separator = new QLabel(this);
    m_separator->setGeometry(0, 206, 302, 1);
    m_separator->setStyleSheet(QStringLiteral("background-color:rgb(112,112,112);"));
    setMinimumSize(302, 208);

    connect(m_enable, &QCheckBox::stateChanged, this, &ScreenScaleFrame::on_enableSaleStateChanged);
    connect(m_fullScreen, &QRadioButton::clicked, this, &ScreenScaleFrame::on_autoScreenSaleChanged);
    connect(m_custom, &QRadioButton::clicked, this, &ScreenScaleFrame::on_manualScreenSaleChanged);
    connect(m_apply, &QPushButton::clicked, this, &ScreenScaleFrame::on_applyClicked);
    for (int i = 0; i < 8; ++i)
        connect(m_boxes[i], QOverload<int>::of(&QSpinBox::valueChanged), this, [this, i] { valueChanged(i); });
    setLabelStyleSheet(QString::fromLatin1(LightLabel));
    setControlsIsVisable();
    updateLanguage();
}

ScreenScaleFrame::~ScreenScaleFrame() = default;

void ScreenScaleFrame::setInputCutX(int v) { m_boxes[InX]->setValue(v); }
int ScreenScaleFrame::getInputCutX() const { return m_boxes[InX]->value(); }
void ScreenScaleFrame::setInputCutY(int v) { m_boxes[InY]->setValue(v); }
int ScreenScaleFrame::getInputCutY() const { return m_boxes[InY]->value(); }
void ScreenScaleFrame::setInputCutWidth(int v) { m_boxes[InW]->setValue(v); }
int ScreenScaleFrame::getInputCutWidth() const { return m_boxes[InW]->value(); }
void ScreenScaleFrame::setInputCutHeight(int v) { m_boxes[InH]->setValue(v); }
int ScreenScaleFrame::getInputCutHeight() const { return m_boxes[InH]->value(); }
void ScreenScaleFrame::setOutputX(int v) { m_boxes[OutX]->setValue(v); }
int ScreenScaleFrame::getOutPutX() const { return m_boxes[OutX]->value(); }
void ScreenScaleFrame::setOutPutY(int v) { m_boxes[OutY]->setValue(v); }
int ScreenScaleFrame::getOutPutY() const { return m_boxes[OutY]->value(); }
void ScreenScaleFrame::setOutPutWidth(int v) { m_boxes[OutW]->setValue(v); }
int ScreenScaleFrame::getOutPutWidth() const { return m_boxes[OutW]->value(); }
void ScreenScaleFrame::setOutPutHeigh(int v) { m_boxes[OutH]->setValue(v); }
int ScreenScaleFrame::getOutPutHeigh() const { return m_boxes[OutH]->value(); }

void ScreenScaleFrame::setLabelStyleSheet(const QString &style)
{
    for (QLabel *caption : m_captions) {
        if (caption)
            caption->setStyleSheet(style);
    }
}

void ScreenScaleFrame::setEnabledScreenScaleControls(bool enabled)
{
    for (QLabel *caption : m_captions) {
        if (caption)
            caption->setEnabled(enabled);
    }
    for (SpinBoxEx *box : m_boxes)
        box->setEnabled(enabled);
    m_apply->setEnabled(enabled);
    setLabelStyleSheet(QString::fromLatin1(enabled ? LightLabel : GreyLabel));
}

void ScreenScaleFrame::setControlsIsVisable()
{
    if (m_enable->isChecked()) {
        m_fullScreen->setEnabled(true);
        m_custom->setEnabled(true);
        if (m_fullScreen->isChecked())
            setEnabledScreenScaleControls(false);
        else if (m_custom->isChecked())
            setEnabledScreenScaleControls(true);
    } else {
        m_fullScreen->setEnabled(false);
        m_custom->setEnabled(false);
        setEnabledScreenScaleControls(false);
    }
}

PanelWriter *ScreenScaleFrame::setSenderObject()
{
    return m_writer.selectDevice(m_device);
}

void ScreenScaleFrame::on_enableSaleStateChanged(int)
{
    setControlsIsVisable();
    on_applyClicked();
}

void ScreenScaleFrame::on_autoScreenSaleChanged(bool)
{
    setEnabledScreenScaleControls(!m_fullScreen->isChecked());
    m_apply->hide();
    on_applyClicked();
}

void ScreenScaleFrame::on_manualScreenSaleChanged(bool)
{
    setEnabledScreenScaleControls(m_custom->isChecked());
    m_apply->show();
}

void ScreenScaleFrame::on_applyClicked()
{
    if (!m_online)
        return;
    VideoSourceStrecthParam record;
    record.firstSwitch = m_enable->checkState() != Qt::Unchecked;
    record.secondSwitch = m_fullScreen->isChecked();
    record.inputCut = QRect(getInputCutX(), getInputCutY(), getInputCutWidth(), getInputCutHeight());
    record.window = QRect(getOutPutX(), getOutPutY(), getOutPutWidth(), getOutPutHeigh());
    setSenderObject()->setVideoSourceStretchParam(m_currentSource, record);
}

void ScreenScaleFrame::valueChanged(int index)
{
    if (!m_online || m_limiting)
        return;
    if (m_skip[index]) {
        m_skip[index] = false;
        return;
    }
    if (index < OutX)
        setInputParamLimitValue();
    else
        setOutputParamLimitValue();
}

void ScreenScaleFrame::setInputParamLimitValue()
{
    const VideoSourceParam source = currentSourceRecord(m_inputParam);
    const int w = source.m_width;
    const int h = source.m_height;
    // Ranges clamp the boxes they change; those changes are no user edits.
    m_limiting = true;
    m_boxes[InX]->setRange(0, w - getInputCutWidth());
    m_boxes[InY]->setRange(0, h - getInputCutHeight());
    m_boxes[InW]->setMaximum(w - getInputCutX());
    m_boxes[InH]->setMaximum(h - getInputCutY());
    m_limiting = false;
}

void ScreenScaleFrame::setOutputParamLimitValue()
{
    const int lw = m_loadSize.width();
    const int lh = m_loadSize.height();
    m_limiting = true;
    [&] {
        if (lw - getOutPutWidth() < 0)
            return;
        m_boxes[OutX]->setRange(0, lw - getOutPutWidth());
        if (lh - getOutPutHeigh() < 0)
            return;
        m_boxes[OutY]->setRange(0, lh - getOutPutHeigh());
        if (lw - getOutPutX() < 128)
            return;
        m_boxes[OutW]->setRange(128, lw - getOutPutX());
        if (lh - getOutPutY() < 64)
            return;
        m_boxes[OutH]->setRange(64, lh - getOutPutY());
    }();
    m_limiting = false;
}

void ScreenScaleFrame::updateData(DevicePropertyData *data)
{
    if (!data)
        return;
    m_inputParam = data->m_inputParam;
    const VideoSourceParam source = currentSourceRecord(m_inputParam);
    {
        // Showing the device's values writes nothing back to it.
        const QSignalBlocker quietEnable(m_enable);
        m_enable->setChecked(source.m_scaleEnabled);
    }
    if (source.m_autoFullScreen)
        m_fullScreen->setChecked(true);
    else
        m_custom->setChecked(true);
    setControlsIsVisable();
    m_limiting = true;
    const QRect in = source.m_inputCut;
    const QRect out = source.m_outputWindow;
    const int values[8] = {in.left(), in.top(), in.right() - in.left() + 1, in.bottom() - in.top() + 1,
                           out.left(), out.top(), out.right() - out.left() + 1, out.bottom() - out.top() + 1};
    for (int i = 0; i < 8; ++i)
        m_boxes[i]->setValue(values[i]);
    m_limiting = false;
}

void ScreenScaleFrame::updateLanguage()
{
    m_enable->setText(tr("启用缩放"));
    m_fullScreen->setText(tr("自动全屏缩放"));
    m_custom->setText(tr("自定义"));
    m_apply->setText(tr("应用"));
    m_captions[0]->setText(tr("输入截取"));
    m_captions[3]->setText(tr("宽"));
    m_captions[4]->setText(tr("高"));
    m_captions[5]->setText(tr("输出窗口"));
    m_captions[8]->setText(tr("宽"));
    m_captions[9]->setText(tr("高"));
}

// ----------------------------------------------------- InputParamAdjustFrame

InputParamAdjustFrame::InputParamAdjustFrame(QWidget *parent)
    : QFrame(parent)
{
    const QString captionStyle = QStringLiteral("color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";");
    struct Row
    {
        QLabel **caption;
        SliderEx **slider;
        SpinBoxEx **box;
        int minimum;
        int maximum;
        int y;
    };
    const Row rows[3] = {{&m_contrastCaption, &m_contrastSlider, &m_contrastBox, 0, 100, 16},
                         {&m_hueCaption, &m_hueSlider, &m_hueBox, -180, 180, 42},
                         {&m_saturationCaption, &m_saturationSlider, &m_saturationBox, 0, 100, 68}};
    for (const Row &row : rows) {
        *row.caption = new QLabel(this);
        (*row.caption)->setGeometry(0, row.y, 80, 20);
        (*row.caption)->setStyleSheet(captionStyle);
        *row.slider = new SliderEx(this);
        (*row.slider)->setGeometry(76, row.y, 154, 20);
        (*row.slider)->setRange(row.minimum, row.maximum);
        *row.box = new SpinBoxEx(this);
        (*row.box)->setGeometry(242, row.y, 60, 20);
        (*row.box)->setRange(row.minimum, row.maximum);
    }
    setMinimumSize(302, 90);
    connect(m_contrastSlider, &SliderEx::sliderMouseRealse, this, &InputParamAdjustFrame::on_contrastSliderReleased);
    connect(m_contrastBox, &QAbstractSpinBox::editingFinished, this,
            &InputParamAdjustFrame::on_contrastSliderReleased);
    connect(m_hueSlider, &SliderEx::sliderMouseRealse, this, &InputParamAdjustFrame::on_hueSliderReleased);
    connect(m_hueBox, &QAbstractSpinBox::editingFinished, this, &InputParamAdjustFrame::on_hueSliderReleased);
    connect(m_saturationSlider, &SliderEx::sliderMouseRealse, this,
            &InputParamAdjustFrame::on_saturationSliderReleased);
    connect(m_saturationBox, &QAbstractSpinBox::editingFinished, this,
            &InputParamAdjustFrame::on_saturationSliderReleased);
    connect(m_contrastSlider, &QSlider::valueChanged, this, &InputParamAdjustFrame::on_contrastValueChanged);
    connect(m_contrastBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &InputParamAdjustFrame::on_contrastValueChanged);
    connect(m_hueSlider, &QSlider::valueChanged, this, &InputParamAdjustFrame::on_hueValueChanged);
    connect(m_hueBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &InputParamAdjustFrame::on_hueValueChanged);
    connect(m_saturationSlider, &QSlider::valueChanged, this, &InputParamAdjustFrame::on_saturationValueChanged);
    connect(m_saturationBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &InputParamAdjustFrame::on_saturationValueChanged);
    updateLanguage();
}

InputParamAdjustFrame::~InputParamAdjustFrame()
{
    // A focused box that loses its focus while the widget goes would run
    // its send slot on what is left of it.
    const auto parts = findChildren<QObject *>();
    for (QObject *part : parts)
        part->disconnect(this);
}

void InputParamAdjustFrame::on_contrastValueChanged(int value)
{
    m_contrastSlider->setValue(value);
    m_contrastBox->setValue(value);
}

void InputParamAdjustFrame::on_hueValueChanged(int value)
{
    m_hueSlider->setValue(value);
    m_hueBox->setValue(value);
}

void InputParamAdjustFrame::on_saturationValueChanged(int value)
{
    m_saturationSlider->setValue(value);
    m_saturationBox->setValue(value);
}

VideoSourceColorParam InputParamAdjustFrame::currentValues() const
{
    // All three as shown: the one sent changes, the other two stay as they are.
    VideoSourceColorParam record;
    record.contrast = m_contrastSlider->value();
    record.hue = m_hueSlider->value();
    record.saturation = m_saturationSlider->value();
    return record;
}

PanelWriter *InputParamAdjustFrame::setSenderObject()
{
    return m_writer.selectDevice(m_device);
}

void InputParamAdjustFrame::on_contrastSliderReleased()
{
    if (m_online)
        setSenderObject()->setVideoSourceContrast(m_currentSource, currentValues());
}

void InputParamAdjustFrame::on_hueSliderReleased()
{
    if (m_online)
        setSenderObject()->setVideoSourceHue(m_currentSource, currentValues());
}

void InputParamAdjustFrame::on_saturationSliderReleased()
{
    if (m_online)
        setSenderObject()->setVideoSourceSaturation(m_currentSource, currentValues());
}

void InputParamAdjustFrame::updateData(DevicePropertyData *data)
{
    if (!data)
        return;
    m_inputParam = data->m_inputParam;
    const VideoSourceParam source = currentSourceRecord(m_inputParam);
    on_contrastValueChanged(source.m_contrast);
    on_hueValueChanged(source.m_hue);
    on_saturationValueChanged(source.m_saturation);
}

void InputParamAdjustFrame::updateLanguage()
{
    m_contrastCaption->setText(tr("对比度"));
    m_hueCaption->setText(tr("色调"));
    m_saturationCaption->setText(tr("饱和度"));
}

// --------------------------------------------------- ControllorProtocolFrame

ControllorProtocolFrame::ControllorProtocolFrame(QWidget *parent)
    : QFrame(parent)
{
    m_globalStyle = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    m_enable = new CheckBoxEx(this);
    m_enable->setObjectName(QStringLiteral("SecDifferSpaceCheckBox"));
    m_enable->setStyleSheet(m_globalStyle);
    m_enable->setGeometry(0, 16, 150, 21);
    m_protocolCaption = new QLabel(this);
    m_protocolCaption->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_protocolCaption->setGeometry(0, 54, 70, 20);
    m_protocols = new QComboBox(this);
    setOwnedStyle(m_protocols, QStringLiteral("windows"));
    m_protocols->setObjectName(QStringLiteral("ComBoxInMac"));
    m_protocols->setView(new QListView(m_protocols));
    m_protocols->setStyleSheet(m_globalStyle);
    m_protocols->setGeometry(76, 48, 136, 30);
    m_addressCaption = new QLabel(this);
    m_addressCaption->setStyleSheet(QStringLiteral("color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_addressCaption->setGeometry(0, 94, 70, 20);
    m_address = new SpinBoxEx(this);
    m_address->setGeometry(76, 94, 70, 20);
    setMinimumSize(302, 120);
    updateLanguage();
}

ControllorProtocolFrame::~ControllorProtocolFrame() = default;

void ControllorProtocolFrame::updateLanguage()
{
    m_enable->setText(tr("启用控制"));
    m_protocolCaption->setText(tr("协议"));
    m_addressCaption->setText(tr("起始地址"));
}
