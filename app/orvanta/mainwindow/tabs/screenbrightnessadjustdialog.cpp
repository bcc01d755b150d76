#include "screenbrightnessadjustdialog.h"

#include "adapter/devicepropertydata.h"
#include "brightnesswriter.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "projectrecords.h"
#include "readfiletostring.h"
#include "shell/tooltabslog.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

ScreenBrightnessAdjustDialog::ScreenBrightnessAdjustDialog(QWidget *parent) : OrvantaSpace::BareDialog(parent)
{
    ToolTabKit::initResources();
    setAttribute(Qt::WA_ShowModal, true);
    setFixedSize(400, 180);
    setWindowTitle(tr("亮度调节"));
    setObjectName(QStringLiteral("ScreenBrightnessAdjustDialog"));

    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
    m_okButton->setFixedSize(70, 30);
    m_cancelButton->setFixedSize(70, 30);
    m_okButton->setProperty("class", QStringLiteral("Active"));
    m_cancelButton->setProperty("class", QStringLiteral("NoActive"));
    m_buttonLayout->setSpacing(20);
    m_buttonLayout->setContentsMargins(20, 10, 20, 15);
    setOKButtonVisible(false);
    setCancelButtonVisible(false);

    m_styleText = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    m_closeButton = m_titleBar->titleButton(OrvantaSpace::TitleBar::CloseButton);
    if (m_closeButton) {
        m_closeButton->setToolTip(tr("关闭"));
        m_closeButton->setStyleSheet(m_styleText);
        m_closeButton->setIcon(QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    }
    m_titleBar->setTitleButtonVisible(OrvantaSpace::TitleBar::CustomButton, false);

    buildUI();
    hide();
}

ScreenBrightnessAdjustDialog::~ScreenBrightnessAdjustDialog()
{
    // A focused box that loses its focus while the widget goes would run
    // its send slot on what is left of it.
    const auto parts = findChildren<QObject *>();
    for (QObject *part : parts)
        part->disconnect(this);
}

void ScreenBrightnessAdjustDialog::buildUI()
{
    m_splitLine = new QLabel(this);
    m_splitLine->setFixedHeight(2);
    m_splitLine->setProperty("SpiltLineLabel", true);
    buildCotentWidgetUI();

    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(m_splitLine);
    layout->addWidget(m_contentFrame);
    setLayout(layout);
}

void ScreenBrightnessAdjustDialog::buildCotentWidgetUI()
{
    m_contentFrame = new QFrame(this);
    m_contentFrame->setFrameShape(QFrame::NoFrame);
    m_contentFrame->setFixedHeight(148);

    m_caption = new QLabel(tr("调节所有屏亮度："), m_contentFrame);
    m_caption->setObjectName(QStringLiteral("BrightnessAdjustContentLabel"));
    auto *captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(32, 0, 0, 0);
    captionRow->addWidget(m_caption);
    captionRow->addStretch();

    m_slider = new SliderEx(m_contentFrame);
    m_slider->setFixedSize(128, 20);
    m_slider->setRange(0, 255);
    m_slider->setSingleStep(1);
    connect(m_slider, &SliderEx::sliderMouseRealse, this,
            &ScreenBrightnessAdjustDialog::slot_globalBrightnessSliderReleased);
    connect(m_slider, &QSlider::valueChanged, this, &ScreenBrightnessAdjustDialog::slot_globalBrightnessValueChanged);

    m_spinBox = new SpinBoxEx(m_contentFrame);
    m_spinBox->setFixedSize(54, 20);
    m_spinBox->setRange(0, 255);
    m_spinBox->setSingleStep(1);
    connect(m_spinBox, &QAbstractSpinBox::editingFinished, this,
            &ScreenBrightnessAdjustDialog::slot_globalBrightnessSliderReleased);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ScreenBrightnessAdjustDialog::slot_globalBrightnessValueChanged);

    m_percentLabel = new LabelEx(m_contentFrame);
    m_percentLabel->setFixedSize(40, 20);
    setGlobalBrightnessPer(m_spinBox->value());

    auto *controlRow = new QHBoxLayout;
    controlRow->setContentsMargins(0, 0, 0, 0);
    controlRow->setSpacing(15);
    controlRow->addStretch();
    controlRow->addWidget(m_slider);
    controlRow->addWidget(m_spinBox);
    controlRow->addWidget(m_percentLabel);
    controlRow->addStretch();

    auto *layout = new QVBoxLayout(m_contentFrame);
    layout->setContentsMargins(0, 40, 0, 0);
    layout->setSpacing(16);
    layout->addLayout(captionRow);
    layout->addLayout(controlRow);
    layout->addStretch();
}

void ScreenBrightnessAdjustDialog::setGlobalBrightnessPer(int value)
{
    const int maximum = m_slider->maximum() > 0 ? m_slider->maximum() : 255;
    const int percent = static_cast<int>(value * 100.0 / maximum + 0.5);
    m_percentLabel->setText(QString::number(percent) + QStringLiteral("%"));
}

void ScreenBrightnessAdjustDialog::slot_globalBrightnessValueChanged(int value)
{
    // Setting a control to the value it has emits nothing: no feedback loop.
    m_slider->setValue(value);
    m_spinBox->setValue(value);
    setGlobalBrightnessPer(value);
}

void ScreenBrightnessAdjustDialog::slot_globalBrightnessSliderReleased()
{
    const int value = m_slider->value();
    if (value == m_settledValue)
        return;
    m_settledValue = value;

    if (m_writer) {
        m_writer->setCurrentDevice(m_devices, m_ports, m_cabinets);
        if (!m_writer->sendGlobalBrightness(value))
            qCInfo(lcToolTabs) << "global brightness" << value << "not sent: no device link";
    }

    if (!m_colorConfig)
        return;
    // The current screen keeps the value, and so does every screen whose
    // cards took it: the next send would write another screen's older value
    // back over it.
    QStringList screens(m_screenUuid);
    for (const QString &uuid : m_writtenScreens)
        if (!screens.contains(uuid))
            screens << uuid;
    const QList<ColorParamConfig *> records = m_colorConfig->getColorParams();
    for (const QString &uuid : screens) {
        for (ColorParamConfig *record : records) {
            if (record && record->getUuidText() == uuid) {
                record->setGlobalBrightness(value);
                break;
            }
        }
    }
}

void ScreenBrightnessAdjustDialog::showValue(int value)
{
    const QSignalBlocker sliderBlock(m_slider);
    const QSignalBlocker spinBlock(m_spinBox);
    m_slider->setValue(value);
    m_spinBox->setValue(value);
    setGlobalBrightnessPer(value);
}

void ScreenBrightnessAdjustDialog::updateBrightnessData(const QString &key, const DevicePropertyData &data)
{
    const auto it = data.m_colorParams.constFind(key);
    if (it == data.m_colorParams.constEnd())
        return;
    const int value = it->globalBrightness;
    showValue(value);
    m_settledValue = value;
}

void ScreenBrightnessAdjustDialog::updateLanguage()
{
    setWindowTitle(tr("亮度调节"));
    if (m_closeButton)
        m_closeButton->setToolTip(tr("关闭"));
    m_caption->setText(tr("调节所有屏亮度："));
}
