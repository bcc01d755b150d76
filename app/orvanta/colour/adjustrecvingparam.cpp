/*
 * Builds two check boxes and a level row made of a slider and a spin box, and passes each choice
 * on to the receiving cards while the panel is online. Slider and spin box mirror each other as
 * they move; a write starts only when the slider is released, the spin box ends its editing or a
 * check box changes. Writes go through writeOrKeep of the base class, and unconfirmedChanged marks
 * the controls whose values are not confirmed.
 */
#include "adjustrecvingparam.h"

#include "controlsutil.h"
#include "adapter/devicedataadapter.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

AdjustRecvingParam::AdjustRecvingParam(QWidget *parent) : ColourPanelBase(parent)
{
    m_style = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(16);
    column->setContentsMargins(0, 0, 0, 0);

    auto *separatorRow = new QHBoxLayout;
    separatorRow->setContentsMargins(0, 24, 20, 8);
    auto *separator = new QLabel(this);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(75, 80, 87);"));
    separator->setFixedHeight(1);
    separatorRow->addWidget(separator);
    column->addLayout(separatorRow);

    auto *bitRow = new QHBoxLayout;
    bitRow->setContentsMargins(24, 0, 0, 0);
    m_bitCheck = new CheckBoxEx(this);
    m_bitCheck->setFixedSize(300, 20);
    m_bitCheck->setStyleSheet(m_style);
    bitRow->addWidget(m_bitCheck);
    bitRow->addStretch();
    column->addLayout(bitRow);

    auto *zedadRow = new QHBoxLayout;
    zedadRow->setContentsMargins(24, 0, 0, 0);
    m_zedadCheck = new CheckBoxEx(this);
    m_zedadCheck->setFixedSize(300, 20);
    m_zedadCheck->setStyleSheet(m_style);
    zedadRow->addWidget(m_zedadCheck);
    zedadRow->addStretch();
    column->addLayout(zedadRow);

    auto *levelRow = new QHBoxLayout;
    levelRow->setContentsMargins(68, 0, 0, 0);
    m_levelSlider = new SliderEx(this);
    m_levelSlider->setOrientation(Qt::Horizontal);
    m_levelSlider->setRange(-6, 6);
    m_levelSlider->setValue(0);
    m_levelSlider->setFixedSize(148, 20);
    m_levelSpin = new SpinBoxEx(this);
    m_levelSpin->setRange(-6, 6);
    m_levelSpin->setSingleStep(1);
    m_levelSpin->setValue(0);
    m_levelSpin->setFixedSize(60, 20);
    levelRow->addWidget(m_levelSlider);
    levelRow->addSpacing(8);
    levelRow->addWidget(m_levelSpin);
    levelRow->addStretch();
    column->addLayout(levelRow);
    column->addStretch();
    // The row starts hidden because its check box starts unchecked; from then on showLevelRow is
    // what changes it.
    m_levelSlider->hide();
    m_levelSpin->hide();

    // Connected after the start values are set, so building the panel triggers no write.
    connect(m_bitCheck, &QCheckBox::stateChanged, this, &AdjustRecvingParam::slot_bitEnabledStateChanged);
    connect(m_zedadCheck, &QCheckBox::stateChanged, this, &AdjustRecvingParam::slot_bitEnabledZedadUzarStateChanged);
    connect(m_levelSlider, &SliderEx::sliderMouseRealse, this, &AdjustRecvingParam::slot_zedadUzarSliderReleased);
    connect(m_levelSlider, &QSlider::valueChanged, this, &AdjustRecvingParam::slot_zedadUzarValueChanged);
    connect(m_levelSpin, &QAbstractSpinBox::editingFinished, this, &AdjustRecvingParam::slot_zedadUzarSpinBoxReleased);
    connect(m_levelSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &AdjustRecvingParam::slot_zedadUzarSpinBoxValueChanged);
    updateLanguage();
}

void AdjustRecvingParam::slot_bitEnabledStateChanged(int)
{
    if (!getIsOnline())
        return;
    // Not taken (no card known yet, another write running): written again
    // with the colour values once the cards are known; nothing else would.
    const bool on = m_bitCheck->isChecked();
    // The lambda holds its own copy of the choice, since a kept write can run later, when the box
    // may stand differently.
    writeOrKeep(KeptBitMode, {on}, [on](ColourWriter *target) { return target->sendBitParam(on); });
}

void AdjustRecvingParam::showLevelRow(bool shown)
{
    m_levelSlider->setVisible(shown);
    m_levelSpin->setVisible(shown);
    emit signal_zedadUzarEnabled(shown);
}

bool AdjustRecvingParam::levelRowShown() const
{
    // Asks isHidden because isVisible is also false while a parent is not shown, even if the row
    // itself is switched on.
    return !m_levelSlider->isHidden();
}

void AdjustRecvingParam::setSliderZedadUzarVisible()
{
    // Only brings the row in line with the box; unlike the check box's slot, it writes nothing.
    showLevelRow(m_zedadCheck->isChecked());
}

void AdjustRecvingParam::slot_bitEnabledZedadUzarStateChanged(int)
{
    // The row follows the box offline too; only the write depends on the online state.
    showLevelRow(m_zedadCheck->isChecked());
    if (getIsOnline())
        sendZedadUzarMode();
}

void AdjustRecvingParam::slot_zedadUzarValueChanged(int value)
{
    // Without the blocker the spin box would report the new value and set the slider in turn. The
    // write waits for the release, so a drag does not send each step.
    const QSignalBlocker block(m_levelSpin);
    m_levelSpin->setValue(value);
}

void AdjustRecvingParam::slot_zedadUzarSpinBoxValueChanged(int value)
{
    const QSignalBlocker block(m_levelSlider);
    m_levelSlider->setValue(value);
}

void AdjustRecvingParam::slot_zedadUzarSliderReleased()
{
    if (getIsOnline())
        sendZedadUzarMode();
}

void AdjustRecvingParam::slot_zedadUzarSpinBoxReleased()
{
    if (getIsOnline())
        sendZedadUzarMode();
}

void AdjustRecvingParam::sendZedadUzarMode()
{
    const bool on = m_zedadCheck->isChecked();
    // Mode and level go out as one pair, also when the box is switched off. The level can be read
    // from the spin box alone because the slots mirror the slider into it.
    const int level = m_levelSpin->value();
    writeOrKeep(KeptZedadUzar, {on, level},
                [on, level](ColourWriter *target) { return target->sendZedadUzar(on, level); });
}

void AdjustRecvingParam::updateLanguage()
{
    m_bitCheck->setText(tr("启用18位模式"));
    // Measured from the new text, so it has to follow setText.
    m_bitCheck->setFixedHeight(Controls::textHeightFor(m_bitCheck, m_bitCheck->text(), 20));
    m_zedadCheck->setText(tr("启用ZedadUzar"));
}

AdjustRecvingParam::~AdjustRecvingParam()
{
    // A focused box that loses its focus while the widget goes would run
    // its slot on what is left of it.
    const auto parts = findChildren<QObject *>();
    for (QObject *part : parts)
        part->disconnect(this);
}

void AdjustRecvingParam::unconfirmedChanged()
{
    markUnconfirmed(m_bitCheck, !unconfirmedValues(KeptBitMode).isEmpty());
    // Mode and level share one kept entry, so both controls get the same mark.
    const bool level = !unconfirmedValues(KeptZedadUzar).isEmpty();
    markUnconfirmed(m_zedadCheck, level);
    markUnconfirmed(m_levelSpin, level);
}
