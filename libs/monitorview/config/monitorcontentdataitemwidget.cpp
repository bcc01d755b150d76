/*
 * Builds a cell in which a fixed text, a MultiSlider, a SliderEx and three value labels share one
 * horizontal layout, and picks what is seen by hiding and showing. Slider movements run from the
 * slider's signal to a slot here and out again as a signal of the widget. Nothing here writes a
 * slider value into the labels, so whoever receives those signals has to set the label texts.
 */
#include "monitorcontentdataitemwidget.h"

#include "inputcontrols.h"
#include "multislider.h"

#include <QHBoxLayout>
#include <QLabel>

MultiLabelCombination::MultiLabelCombination(QWidget *parent)
    : QFrame(parent)
{
    buildUI();
}

void MultiLabelCombination::buildUI()
{
    setFixedHeight(30);
    auto makeLabel = [this] {
        auto *label = new QLabel(QStringLiteral("----"), this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Expanding lets the labels that are visible share the whole width; the layout gives a
        // hidden label no space.
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return label;
    };
    m_fstLabel = makeLabel();
    m_secLabel = makeLabel();
    m_thirLabel = makeLabel();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 10, 0);
    layout->setSpacing(5);
    layout->addWidget(m_fstLabel);
    layout->addWidget(m_secLabel);
    layout->addWidget(m_thirLabel);
}

void MultiLabelCombination::setFstLabelIsVisable(bool visible) { m_fstLabel->setVisible(visible); }
void MultiLabelCombination::setSecLabelIsVisable(bool visible) { m_secLabel->setVisible(visible); }
void MultiLabelCombination::setThirLabelIsVisable(bool visible) { m_thirLabel->setVisible(visible); }

// Greys the three labels only; the sliders beside them have their own switch in
// setContentItemWidgetIsDisabled.
void MultiLabelCombination::setMultiLabelIsDisabled(bool disabled)
{
    m_fstLabel->setDisabled(disabled);
    m_secLabel->setDisabled(disabled);
    m_thirLabel->setDisabled(disabled);
}

void MultiLabelCombination::setFstLabelValue(const QString &text) { m_fstLabel->setText(text); }
void MultiLabelCombination::setSecLabelValue(const QString &text) { m_secLabel->setText(text); }
void MultiLabelCombination::setThirLabelValue(const QString &text) { m_thirLabel->setText(text); }
QString MultiLabelCombination::getFstLabelValue() const { return m_fstLabel->text(); }
QString MultiLabelCombination::getSecLabelValue() const { return m_secLabel->text(); }
QString MultiLabelCombination::getThirLabelValue() const { return m_thirLabel->text(); }

MonitorContentDataItemWidget::MonitorContentDataItemWidget(QWidget *parent)
    : QFrame(parent)
{
    buildUI();
    // The connections need the sliders, so buildUI has to run first.
    connect(m_multiSlider, &MultiSlider::minValueChanged, this, &MonitorContentDataItemWidget::slot_minValueChanged);
    connect(m_multiSlider, &MultiSlider::maxValueChanged, this, &MonitorContentDataItemWidget::slot_maxValueChanged);
    connect(m_multiSlider, &MultiSlider::curValueChanged, this, &MonitorContentDataItemWidget::slot_curValueChanged);
    connect(m_singleSlider, &QSlider::valueChanged, this, &MonitorContentDataItemWidget::slot_valueChanged);
}

void MonitorContentDataItemWidget::buildUI()
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(60, 0, 0, 0);
    m_layout->setSpacing(36);
    m_defaultLabel = new QLabel(tr("系统默认配置"), this);
    m_multiSlider = new MultiSlider(this);
    m_labels = new MultiLabelCombination(this);
    // At least the usual width, more when a value with its unit needs it.
    m_labels->setMinimumWidth(m_labelWidth);
    // The labels keep to their own width, which leaves the rest of the row to the visible slider.
    m_labels->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_singleSlider = new SliderEx(this);
    m_singleSlider->setOrientation(Qt::Horizontal);
    m_layout->addWidget(m_defaultLabel);
    m_layout->addWidget(m_multiSlider);
    m_layout->addWidget(m_singleSlider);
    m_layout->addWidget(m_labels);
    // The cell starts as it would after setMultiSliderIsVisible(false): single slider and labels
    // shown, the other two hidden.
    m_defaultLabel->hide();
    m_multiSlider->hide();
}

// Shows exactly one of the two sliders and drops the fixed text, so this is also the way back from
// setDefaultLabelIsVisible(true).
void MonitorContentDataItemWidget::setMultiSliderIsVisible(bool visible)
{
    m_multiSlider->setVisible(visible);
    m_singleSlider->setVisible(!visible);
    m_defaultLabel->hide();
}

// With true the text replaces both sliders, while the value labels stay as they are. With false
// only the text goes and neither slider returns; call setMultiSliderIsVisible to choose one.
void MonitorContentDataItemWidget::setDefaultLabelIsVisible(bool visible)
{
    if (visible) {
        m_multiSlider->hide();
        m_singleSlider->hide();
        m_defaultLabel->show();
    } else {
        m_defaultLabel->hide();
    }
}

// Both sliders get the state, the hidden one too, so it still holds after a switch between them.
void MonitorContentDataItemWidget::setContentItemWidgetIsDisabled(bool disabled)
{
    m_multiSlider->setMultiSliderDisabled(disabled);
    m_singleSlider->setDisabled(disabled);
}

void MonitorContentDataItemWidget::updateLanguage()
{
    m_defaultLabel->setText(tr("系统默认配置"));
}

// QSlider also reports a value set from code when it differs from the old one, so loading a value
// into the single slider raises this signal as a drag does.
void MonitorContentDataItemWidget::slot_valueChanged(int value) { emit signal_monitorValueChange(value); }
void MonitorContentDataItemWidget::slot_minValueChanged(float value) { emit signal_minValueChanged(value); }
void MonitorContentDataItemWidget::slot_maxValueChanged(float value) { emit signal_maxValueChanged(value); }
void MonitorContentDataItemWidget::slot_curValueChanged(float value) { emit signal_curValueChanged(value); }
