/*
 * Lets the user set red, green and blue gain as steps of the driver chip and sends the gains that
 * belong to them. The sliders hold steps, the disabled boxes show the resulting current in
 * percent, and DeviceDataAdapter converts between steps, gains and currents for m_chipType. Moving
 * a slider only recomputes the display; a release or a reset sends all three colours in one write,
 * or keeps it. updateData sets the chip and the sliders' upper ends from the card's record, and
 * without a record nothing is sent.
 */
#include "customadjustgain.h"

#include "adapter/devicedataadapter.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

CustomAdjustGain::CustomAdjustGain(QWidget *parent) : ColourPanelBase(parent)
{
    m_style = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(16);
    column->setContentsMargins(0, 0, 0, 0);

    auto *separatorRow = new QHBoxLayout;
    separatorRow->setContentsMargins(20, 24, 40, 8);
    auto *separator = new LabelEx(this);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(75, 80, 87);"));
    separator->setFixedHeight(1);
    separatorRow->addWidget(separator);
    column->addLayout(separatorRow);

    const char *names[3] = {"RedSlider", "GreenSlider", "BlueSlider"};
    for (int colour = Red; colour <= Blue; ++colour) {
        Row &row = m_rows[colour];
        auto *layout = new QHBoxLayout;
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        row.label = new LabelEx(this);
        row.label->setFixedSize(CaptionWidth, 20);
        row.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.slider = new SliderEx(this);
        row.slider->setObjectName(QLatin1String(names[colour]));
        row.slider->setOrientation(Qt::Horizontal);
        // A starting range only: applySteps sets the upper end to the chip's last step.
        row.slider->setRange(0, 255);
        makeRowSlider(row.slider);
        row.slider->setStyleSheet(m_style);
        row.gain = new DoubleSpinBoxEx(this);
        row.gain->setRange(0, 255);
        row.gain->setDecimals(2);
        // Display only; the gain is chosen with the slider.
        row.gain->setEnabled(false);
        row.gain->setFixedSize(57, 20);
        row.unit = new LabelEx(this);
        row.unit->setFixedSize(40, 20);
        row.unit->setText(QStringLiteral("%"));
        layout->addWidget(row.label);
        layout->addSpacing(8);
        layout->addWidget(row.slider, 1);
        layout->addSpacing(8);
        layout->addWidget(row.gain);
        layout->addSpacing(1);
        layout->addWidget(row.unit);
        layout->addStretch();
        column->addLayout(layout);
    }
    auto *bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(24, 0, 0, 0);
    m_syncCheck = new CheckBoxEx(this);
    m_syncCheck->setFixedSize(120, 20);
    m_syncCheck->setStyleSheet(m_style);
    m_resetButton = new PushButtonEx(this);
    m_resetButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_resetButton->setFixedSize(70, 30);
    bottomRow->addWidget(m_syncCheck);
    // The gap gives way where a language's reset text needs the room.
    bottomRow->addSpacerItem(new QSpacerItem(55, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    bottomRow->addWidget(m_resetButton);
    bottomRow->addStretch();
    column->addLayout(bottomRow);
    column->addStretch();

    // A move recomputes the percentages through AdjustGain; the release slots connected below do
    // the sending.
    connect(m_rows[Red].slider, &QSlider::valueChanged, this, &CustomAdjustGain::on_redGainValueChanged);
    connect(m_rows[Green].slider, &QSlider::valueChanged, this, &CustomAdjustGain::on_greenGainValueChanged);
    connect(m_rows[Blue].slider, &QSlider::valueChanged, this, &CustomAdjustGain::on_blueGainValueChanged);
    connect(m_rows[Red].slider, &SliderEx::sliderMouseRealse, this, &CustomAdjustGain::on_redGainSliderReleased);
    connect(m_rows[Green].slider, &SliderEx::sliderMouseRealse, this, &CustomAdjustGain::on_greenGainSliderReleased);
    connect(m_rows[Blue].slider, &SliderEx::sliderMouseRealse, this, &CustomAdjustGain::on_blueGainSliderReleased);
    connect(m_resetButton, &QPushButton::clicked, this, &CustomAdjustGain::on_resetGain);
    updateLanguage();
}

std::unique_ptr<CurrentGainInfo> CustomAdjustGain::getGainInfo() const
{
    auto info = std::make_unique<CurrentGainInfo>();
    info->chipType = m_chipType;
    // Chip type and steps are the input and have to be set before the conversion, which supplies
    // the gains and currents that sendRGBGain and showGains read.
    info->redStep = m_rows[Red].slider->value();
    info->greenStep = m_rows[Green].slider->value();
    info->blueStep = m_rows[Blue].slider->value();
    DeviceDataAdapter::getChipGainValue(info.get());
    return info;
}

std::unique_ptr<CurrentGainInfo> CustomAdjustGain::getGefaulGainInfo(int chipType)
{
    auto info = std::make_unique<CurrentGainInfo>();
    // The chip type alone is the input here; applySteps then takes the steps, the step count and
    // the currents from the result.
    info->chipType = chipType;
    DeviceDataAdapter::GetDefaultGainValue(info.get());
    return info;
}

void CustomAdjustGain::showGains(const CurrentGainInfo &info)
{
    // The currents are fractions: 0.5 shows as 50.00, and 255 is the most a box can show.
    m_rows[Red].gain->setValue(info.redCurrent * 100.0);
    m_rows[Green].gain->setValue(info.greenCurrent * 100.0);
    m_rows[Blue].gain->setValue(info.blueCurrent * 100.0);
}

void CustomAdjustGain::AdjustGain(SliderEx *slider, double value)
{
    if (getIsSynchronous()) {
        for (const Row &row : m_rows) {
            // Unblocked, every setValue would come back into this method through the value slots.
            const QSignalBlocker block(row.slider);
            row.slider->setValue(int(value));
        }
    }
    {
        const QSignalBlocker block(slider);
        // Called from a value slot this changes nothing, as the slider already stands there; it
        // matters for a direct call. The cast drops decimals, so 12.9 becomes step 12.
        slider->setValue(int(value));
    }
    // Comes last because getGainInfo reads the steps from the sliders, which must all have their
    // new places by then.
    showGains(*getGainInfo());
}

void CustomAdjustGain::on_redGainValueChanged(int value)
{
    AdjustGain(m_rows[Red].slider, value);
}

void CustomAdjustGain::on_greenGainValueChanged(int value)
{
    AdjustGain(m_rows[Green].slider, value);
}

void CustomAdjustGain::on_blueGainValueChanged(int value)
{
    AdjustGain(m_rows[Blue].slider, value);
}

void CustomAdjustGain::sendRGBGain()
{
    // The steps mean something only for a known chip.
    if (!getIsOnline() || m_chipType == UnknownChip)
        return;
    const std::unique_ptr<CurrentGainInfo> info = getGainInfo();
    // Plain copies for the lambda: info is owned by this call and gone when it returns, while a
    // kept write may run later.
    const int red = info->redGain;
    const int green = info->greenGain;
    const int blue = info->blueGain;
    // The kept values are the steps, because updateData puts them back on the sliders; the lambda
    // carries the gains, which are what the writer takes.
    writeOrKeep(KeptGain, {info->redStep, info->greenStep, info->blueStep},
                [red, green, blue](ColourWriter *target) { return target->sendRGBGain(red, green, blue); });
}

// Whichever colour is released, all three gains go out together, so the synchronous rule needs no
// case of its own here.
void CustomAdjustGain::on_redGainSliderReleased()
{
    sendRGBGain();
}

void CustomAdjustGain::on_greenGainSliderReleased()
{
    sendRGBGain();
}

void CustomAdjustGain::on_blueGainSliderReleased()
{
    sendRGBGain();
}

void CustomAdjustGain::applySteps(const CurrentGainInfo &info)
{
    // The card's own steps are shown as they are: the synchronous rule is
    // for the user's moves, not for values read from a card.
    const int steps[3] = {info.redStep, info.greenStep, info.blueStep};
    for (int colour = Red; colour <= Blue; ++colour) {
        // Changing the maximum can move the value too, so the block covers both calls.
        const QSignalBlocker block(m_rows[colour].slider);
        // The maximum goes first, as setValue stops at the current one: with an old maximum of 63
        // and a chip of 128 steps, step 100 would end at 63. A step count of 0 gives a maximum of
        // 0 instead of -1.
        m_rows[colour].slider->setMaximum(qMax(0, info.stepCount - 1));
        m_rows[colour].slider->setValue(steps[colour]);
    }
    // Uses the currents already in info, so the caller must have them filled in to match the
    // steps.
    showGains(info);
}

void CustomAdjustGain::on_resetGain()
{
    // Offline the sliders stay put as well, so no defaults are shown that were not sent.
    if (!getIsOnline())
        return;
    const std::unique_ptr<CurrentGainInfo> info = getGefaulGainInfo(m_chipType);
    // Has to come before the send, which reads its steps back from the sliders.
    applySteps(*info);
    sendRGBGain();
}

void CustomAdjustGain::updateData(const QString &key, const DevicePropertyData &data)
{
    m_colorParams = data.m_colorParams;
    // A missing card gives a default ColorParam, so the lines below run without a special case.
    const ColorParam param = m_colorParams.value(key, ColorParam());
    // No record for the card: its chip is not known, so nothing is written.
    m_chipType = m_colorParams.contains(key) ? param.chipType : UnknownChip;
    CurrentGainInfo info;
    info.chipType = m_chipType;
    // The opposite way to getGainInfo: the card's gains go in and the steps are worked out from
    // them.
    info.redGain = param.redGain;
    info.greenGain = param.greenGain;
    info.blueGain = param.blueGain;
    DeviceDataAdapter::getChipGainStep(&info);
    // Steps the cards did not take yet stay shown over theirs.
    const QVector<int> kept = keptValues(KeptGain);
    // The three steps are kept as one write, so they replace the card's steps together or not at
    // all.
    if (kept.size() == 3) {
        info.redStep = kept.at(0);
        info.greenStep = kept.at(1);
        info.blueStep = kept.at(2);
        // The gains and currents still belong to the card's own steps. Without this conversion the
        // boxes would show the card's percentages beside the kept slider places.
        DeviceDataAdapter::getChipGainValue(&info);
    }
    applySteps(info);
}

// The three getters return the slider's step, not the gain value that is sent to the cards.
quint16 CustomAdjustGain::getRGain() const
{
    return quint16(m_rows[Red].slider->value());
}

quint16 CustomAdjustGain::getGGain() const
{
    return quint16(m_rows[Green].slider->value());
}

quint16 CustomAdjustGain::getBGain() const
{
    return quint16(m_rows[Blue].slider->value());
}

bool CustomAdjustGain::getIsSynchronous() const
{
    return m_syncCheck->isChecked();
}

void CustomAdjustGain::updateLanguage()
{
    setCaption(m_rows[Red].label, tr("R增益"));
    setCaption(m_rows[Green].label, tr("G增益"));
    setCaption(m_rows[Blue].label, tr("B增益"));
    setCheckText(m_syncCheck, tr("同步"), 120);
    // As wide as the language's text needs.
    const QString reset = tr("重置");
    // The width is worked out for the new text before it is set, so a change of language resizes
    // the button too.
    m_resetButton->setFixedWidth(Controls::buttonWidthFor(m_resetButton, reset, 70));
    m_resetButton->setText(reset);
}

void CustomAdjustGain::unconfirmedChanged()
{
    // The gains are written together, so one unconfirmed write marks all three boxes and its end
    // clears them all.
    const bool unconfirmed = !unconfirmedValues(KeptGain).isEmpty();
    for (const Row &row : m_rows)
        markUnconfirmed(row.gain, unconfirmed);
}
