/*
 * Lets the user set brightness, gamma and colour temperature for one screen; brightness and gamma
 * go to the screen's colour entries, and all three go to the cards when online. Sliders and spin
 * boxes follow each other, and the release handlers do the storing and sending. The cards' values
 * come back through updateData, where a value still waiting to be written wins over the card's.
 * The m_settled members record what a spin box last showed or wrote, so that leaving it unedited
 * writes nothing. On a change of screen, setScreenuuid sets unconfirmed values aside until that
 * screen is shown again.
 */
#include "coloradjustframe.h"

#include <QSignalBlocker>
#include "colour/colourlog.h"

#include "adapter/devicedataadapter.h"
#include "colortempdata.h"
#include "colortempmath.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "projectrecords.h"
#include "readfiletostring.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"
#include "uifont.h"

#include <QDebug>
#include <QSignalBlocker>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QHBoxLayout *row(QVBoxLayout *column)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    column->addLayout(layout);
    return layout;
}

LabelEx *rowLabel(QWidget *parent)
{
    auto *label = new LabelEx(parent);
    label->setFixedWidth(ColourPanelBase::CaptionWidth);
    label->setMinimumHeight(20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A box shows its value, or "---"; redrawn unless the user is typing into it.
template <typename Box>
void showBoxValue(Box *box, bool show)
{
    if (box->showValue() == show)
        return;
    box->setShowValue(show);
    // Setting the unchanged suffix makes the spin box rebuild its text. With focus this is left
    // out, because it would replace what is being typed.
    if (!box->hasFocus())
        box->setSuffix(box->suffix());
}

} // namespace

ColorAdjustFrame::ColorAdjustFrame(QWidget *parent) : ColourPanelBase(parent)
{
    m_style = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    if (SystemConfigLoader *loader = SystemConfigLoader::getInstance())
        m_systemConfig = loader->getSystemConfig();
    buildUI();

    // Both brightness controls share one slot that sets the two of them. The exchange ends by
    // itself, since setValue emits nothing when the value is already there.
    connect(m_brightnessSlider, &QSlider::valueChanged, this, &ColorAdjustFrame::on_globalBrightnessValueChanged);
    connect(m_brightnessSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &ColorAdjustFrame::on_globalBrightnessValueChanged);
    connect(m_brightnessSlider, &SliderEx::sliderMouseRealse, this, &ColorAdjustFrame::on_globalBrightnessSliderReleased);
    connect(m_brightnessSpin, &QAbstractSpinBox::editingFinished, this, [this] {
        // Left on "---": nothing was typed.
        if (!m_brightnessSpin->showValue())
            return;
        if (leftUnchanged(m_brightnessSpin, m_brightnessSpin->value(), m_settledBrightness))
            return;
        on_globalBrightnessSliderReleased();
    });
    // Typed or stepped over "---": a value chosen, the box's start included.
    connect(m_brightnessSpin, &SpinBoxEx::chosenOverHidden, this, [this] {
        m_brightnessSpin->setShowValue(true);
        // -1 lies outside the range, so leftUnchanged cannot match it. Even the minimum at which a
        // hidden box is parked is then written once the user has chosen it.
        m_settledBrightness = -1;
    });
    connect(m_gammaSpin, &DoubleSpinBoxEx::chosenOverHidden, this, [this] {
        m_gammaSpin->setShowValue(true);
        m_settledGamma = -1;
    });
    connect(m_tempSpin, &SpinBoxEx::chosenOverHidden, this, [this] {
        m_tempSpin->setShowValue(true);
        m_settledTemperature = -1;
    });
    // Only the slider drives the spin box while gamma changes. A typed gamma reaches the slider
    // when on_gammaSliderReleased runs.
    connect(m_gammaSlider, &QSlider::valueChanged, this, &ColorAdjustFrame::on_gammaValueChanged);
    connect(m_gammaSlider, &SliderEx::sliderMouseRealse, this, &ColorAdjustFrame::on_gammaSliderReleased);
    connect(m_gammaSpin, &QAbstractSpinBox::editingFinished, this, [this] {
        if (!m_gammaSpin->showValue())
            return;
        // The settled gamma is kept in tenths, as the slider counts. The added 0.5 rounds, so a
        // product just below a whole number does not lose a tenth.
        if (leftUnchanged(m_gammaSpin, int(m_gammaSpin->value() * 10 + 0.5), m_settledGamma))
            return;
        on_gammaSliderReleased();
    });
    connect(m_tempSlider, &QSlider::valueChanged, this, &ColorAdjustFrame::slot_colorTemperatureValueChanged);
    connect(m_tempSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &ColorAdjustFrame::slot_colorTemperatureValueChanged);
    connect(m_tempSlider, &SliderEx::sliderMouseRealse, this, &ColorAdjustFrame::slot_colorTemperatureSliderReleased);
    connect(m_tempSpin, &QAbstractSpinBox::editingFinished, this, [this] {
        if (!m_tempSpin->showValue())
            return;
        if (leftUnchanged(m_tempSpin, m_tempSpin->value(), m_settledTemperature))
            return;
        slot_colorTemperatureSliderReleased();
    });
    connect(m_customButton, &QToolButton::clicked, this, &ColorAdjustFrame::on_notifyIsShowCustomColorTemp);
    connect(m_screenCheck, &QCheckBox::stateChanged, this, &ColorAdjustFrame::on_screenAdjustStateChanged);
    connect(m_setDefault, &QPushButton::clicked, this, &ColorAdjustFrame::slot_setDefalutToolBtnClicked);
    connect(m_restoreDefault, &QPushButton::clicked, this, &ColorAdjustFrame::slot_restorDefalutToolBtnClicked);

    const int brightness = m_systemConfig ? m_systemConfig->getGlobalBrightnessValue() : 128;
    const int gamma = m_systemConfig ? m_systemConfig->getGlobalGammaValue() : 24;
    // These calls change what is shown but send nothing, because the writes hang on the slider's
    // release and the end of editing.
    m_brightnessSlider->setValue(brightness);
    m_gammaSlider->setValue(gamma);
    // The spin boxes and the percentage show the sliders from the start.
    on_globalBrightnessValueChanged(m_brightnessSlider->value());
    // Set directly, because a slider already at the value emits no signal. buildUI puts it at 28,
    // so a configured 28 would otherwise leave the spin box at its minimum of 1.0.
    m_gammaSpin->setValue(m_gammaSlider->value() / 10.0);
    updateLanguage();
}

ColorAdjustFrame::~ColorAdjustFrame()
{
    // A focused box that loses its focus while the widget goes would run
    // its send slot on what is left of it.
    const auto parts = findChildren<QObject *>();
    for (QObject *part : parts)
        part->disconnect(this);
}

void ColorAdjustFrame::buildUI()
{
    setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *column = new QVBoxLayout(this);
    // The rows take their text line's height; the gaps give it back within
    // the panel's height.
    column->setSpacing(12);
    column->setContentsMargins(0, 16, 0, 0);

    QHBoxLayout *checkRow = row(column);
    m_screenCheck = new CheckBoxEx(this);
    m_screenCheck->setFixedWidth(160);
    m_screenCheck->setMinimumHeight(20);
    // Checked before the constructor connects the box, so no signal_screenAdjust goes out while
    // the page is built.
    m_screenCheck->setChecked(true);
    m_screenCheck->setStyleSheet(m_style);
    checkRow->addWidget(m_screenCheck);
    checkRow->addStretch();

    QHBoxLayout *brightnessRow = row(column);
    m_brightnessLabel = rowLabel(this);
    m_brightnessSlider = new SliderEx(this);
    m_brightnessSlider->setOrientation(Qt::Horizontal);
    m_brightnessSlider->setRange(0, 255);
    m_brightnessSlider->setSingleStep(1);
    makeRowSlider(m_brightnessSlider);
    m_brightnessSpin = new SpinBoxEx(this);
    m_brightnessSpin->setRange(0, 255);
    m_brightnessSpin->setSingleStep(1);
    m_brightnessSpin->setFixedSize(54, 20);
    m_brightnessPercent = new LabelEx(this);
    m_brightnessPercent->setFixedWidth(percentWidth(m_brightnessPercent, 40));
    m_brightnessPercent->setMinimumHeight(20);
    brightnessRow->addWidget(m_brightnessLabel);
    brightnessRow->addSpacing(8);
    // The fields centred, not capping the row below the caption's line.
    brightnessRow->addWidget(m_brightnessSlider, 1, Qt::AlignVCenter);
    brightnessRow->addSpacing(8);
    brightnessRow->addWidget(m_brightnessSpin, 0, Qt::AlignVCenter);
    brightnessRow->addSpacing(6);
    brightnessRow->addWidget(m_brightnessPercent);
    brightnessRow->addStretch();

    QHBoxLayout *gammaRow = row(column);
    m_gammaLabel = rowLabel(this);
    m_gammaSlider = new SliderEx(this);
    m_gammaSlider->setOrientation(Qt::Horizontal);
    // The slider counts tenths: 10 to 40 stand for the spin box's 1.0 to 4.0, so both ranges have
    // to be changed together.
    m_gammaSlider->setRange(10, 40);
    m_gammaSlider->setSingleStep(1);
    m_gammaSlider->setValue(28);
    makeRowSlider(m_gammaSlider);
    m_gammaSpin = new DoubleSpinBoxEx(this);
    m_gammaSpin->setRange(1.0, 4.0);
    m_gammaSpin->setDecimals(1);
    m_gammaSpin->setSingleStep(0.1);
    m_gammaSpin->setFixedSize(54, 20);
    gammaRow->addWidget(m_gammaLabel);
    gammaRow->addSpacing(8);
    gammaRow->addWidget(m_gammaSlider, 1, Qt::AlignVCenter);
    gammaRow->addSpacing(8);
    gammaRow->addWidget(m_gammaSpin, 0, Qt::AlignVCenter);
    gammaRow->addStretch();

    QHBoxLayout *defaultsRow = row(column);
    m_setDefault = new PushButtonEx(this);
    m_setDefault->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_setDefault->setFixedSize(100, 30);
    m_restoreDefault = new PushButtonEx(this);
    m_restoreDefault->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_restoreDefault->setFixedSize(110, 30);
    defaultsRow->addStretch();
    defaultsRow->addWidget(m_setDefault);
    defaultsRow->addSpacing(16);
    defaultsRow->addWidget(m_restoreDefault);
    defaultsRow->addSpacing(20);

    QHBoxLayout *separatorRow = row(column);
    separatorRow->setContentsMargins(0, 8, 20, 0);
    m_separator = new LabelEx(this);
    m_separator->setStyleSheet(QStringLiteral("background-color: rgb(75, 80, 87);"));
    m_separator->setFixedHeight(1);
    separatorRow->addWidget(m_separator);

    QHBoxLayout *tempRow = row(column);
    m_tempLabel = rowLabel(this);
    m_tempSlider = new SliderEx(this);
    m_tempSlider->setOrientation(Qt::Horizontal);
    m_tempSlider->setRange(4000, 9500);
    m_tempSlider->setSingleStep(100);
    // Values are kept in whole hundreds: a smaller page would be rounded
    // back and a page up would go nowhere.
    m_tempSlider->setPageStep(100);
    m_tempSlider->setValue(6400);
    makeRowSlider(m_tempSlider);
    m_tempSpin = new SpinBoxEx(this);
    // mixtureTemperature reads its limits from this range, so narrowing it turns the temperatures
    // beyond it into "---".
    m_tempSpin->setRange(4000, 9500);
    m_tempSpin->setSingleStep(100);
    m_tempSpin->setValue(6400);
    m_tempSpin->setFixedSize(60, 20);
    m_unitLabel = new LabelEx(this);
    m_unitLabel->setFixedWidth(20);
    m_unitLabel->setMinimumHeight(20);
    m_unitLabel->setText(QStringLiteral("K"));
    tempRow->addWidget(m_tempLabel);
    tempRow->addSpacing(8);
    tempRow->addWidget(m_tempSlider, 1, Qt::AlignVCenter);
    tempRow->addSpacing(8);
    tempRow->addWidget(m_tempSpin, 0, Qt::AlignVCenter);
    tempRow->addSpacing(6);
    tempRow->addWidget(m_unitLabel);
    tempRow->addStretch();

    QHBoxLayout *customRow = row(column);
    m_customButton = new ToolButtonCombine(this, ToolButtonCombine::LeftImageRightText);
    m_customButton->setObjectName(QStringLiteral("MoreToolBtn"));
    m_customButton->setImageSize(25);
    m_customButton->setUISpace(5);
    m_customButton->setFixedSize(300, 30);
    if (QLabel *image = m_customButton->getLeftImageLabel()) {
        image->setObjectName(QStringLiteral("MoreToolBtnCloseImageLabel"));
        image->setStyleSheet(m_style);
    }
    if (QLabel *text = m_customButton->getRightTextLabel()) {
        text->setObjectName(QStringLiteral("MoreToolBtnTextLabel"));
        text->setStyleSheet(m_style);
    }
    m_customButton->setStyleSheet(m_style);
    customRow->addWidget(m_customButton);
    customRow->addStretch();

    QHBoxLayout *tableRow = row(column);
    m_tableButton = new PushButtonEx(this);
    m_tableButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_tableButton->setFixedWidth(80);
    m_tableButton->setMinimumHeight(20);
    m_tableButton->hide();
    tableRow->addWidget(m_tableButton);
    tableRow->addStretch();
    column->addStretch();

    setCaption(m_gammaLabel, QStringLiteral("Gamma"));
}

void ColorAdjustFrame::setScreenuuid(const QString &uuid)
{
    // Values typed for another screen are that screen's entry's, for its send.
    // Those whose write was reported failed stay that screen's, shown as not
    // confirmed when it is shown again.
    if (uuid != m_screenUuid) {
        // Taken out while m_screenUuid still names the old screen, since that is the key under
        // which the values are set aside.
        QMap<int, QVector<int>> unconfirmed = takeUnconfirmed();
        if (!unconfirmed.isEmpty())
            m_unconfirmedOf.insert(m_screenUuid, unconfirmed);
        forgetKeptWrites();
        QMap<int, QVector<int>> restored = m_unconfirmedOf.take(uuid);
        // The result tells whether cardsReadAgain marked this screen, and the call uses the mark
        // up.
        const bool readSince = m_readSince.remove(uuid);
        // Has to change before the loop below, because forScreenEntries picks the entries by this
        // ID.
        m_screenUuid = uuid;
        // Only what the screen's entry still holds: an entry opened again
        // from its file, or changed since by another control, holds what
        // the page shows then.
        for (const int kind : {int(KeptBrightness), int(KeptGamma)}) {
            if (!restored.contains(kind))
                continue;
            // Stays -1 when the screen has no entry, so a restored value is dropped then. A
            // restored brightness of 200 survives only if the entry still holds 200. The
            // temperature is not compared here.
            int held = -1;
            forScreenEntries([&held, kind](ColorParamConfig *entry) {
                held = kind == KeptBrightness ? entry->getGlobalBrightness() : entry->getGamma();
            });
            if (held != restored.value(kind).value(0, -1))
                restored.remove(kind);
        }
        // Due only when the cards were read while the screen was away and something is left to
        // settle; settleUnconfirmed resets it.
        m_settleDue = readSince && !restored.isEmpty();
        restoreUnconfirmed(restored);
    }
    m_screenUuid = uuid;
}

void ColorAdjustFrame::setIsOnline(bool online)
{
    // Offline no card is the project's: nothing waits for one.
    if (!online) {
        m_unconfirmedOf.clear();
        m_readSince.clear();
        m_settleDue = false;
    }
    ColourPanelBase::setIsOnline(online);
    // Closes the custom colour temperature part on each call, once the base class has the new
    // state.
    updateCustomColorTempUI();
}

template <typename F>
void ColorAdjustFrame::forScreenEntries(F &&apply)
{
    // Without a configuration there is nothing to do. Otherwise apply runs on every entry with the
    // screen's ID, not just the first, and null entries are passed over.
    if (!m_screenConfig)
        return;
    for (ColorParamConfig *entry : m_screenConfig->getColorParams()) {
        if (entry && entry->getUuidText() == m_screenUuid)
            apply(entry);
    }
}

void ColorAdjustFrame::on_globalBrightnessValueChanged(int value)
{
    // A brightness chosen over "---" is one again; the box's own change
    // (an Enter on "---" emits one) tells nothing: it says so itself.
    if (!m_brightnessSpin->showValue() && sender() != m_brightnessSpin)
        showBoxValue(m_brightnessSpin, true);
    m_brightnessSlider->setValue(value);
    m_brightnessSpin->setValue(value);
    setGlobalBrightnessPer(value);
}

void ColorAdjustFrame::setGlobalBrightnessPer(int value)
{
    m_brightnessPercent->setText(percentText(value, m_brightnessSlider->maximum()));
}

// Tells leaving a box from pressing Enter by the focus, which Enter keeps. With 128 settled,
// leaving on 128 gives true and nothing is written, while Enter on 128 writes it again.
bool ColorAdjustFrame::leftUnchanged(const QAbstractSpinBox *box, int value, int settled)
{
    // Leaving a box ends its editing too: on the value it already showed,
    // that is no edit, and writing it again could undo a value another
    // control wrote meanwhile.
    return !box->hasFocus() && value == settled;
}

void ColorAdjustFrame::writeBrightness(int value)
{
    // Noted before the write, so that leaving the box after Enter does not send the same value
    // twice.
    m_settledBrightness = value;
    // The write waits for the cards' answers, and the page may show a card
    // meanwhile: until the cards took the value, it is shown over theirs.
    writeOrKeep(KeptBrightness, {value}, [value](ColourWriter *target) { return target->sendGlobalBrightness(value); });
}

void ColorAdjustFrame::writeGamma(int value)
{
    m_settledGamma = value;
    writeOrKeep(KeptGamma, {value}, [value](ColourWriter *target) { return target->sendGammaData(value); });
}

int ColorAdjustFrame::keptValue(KeptKind kind) const
{
    // -1 can stand for "nothing kept" because the brightness and gamma ranges hold no negative
    // values.
    const QVector<int> kept = keptValues(kind);
    return kept.isEmpty() ? -1 : kept.first();
}

void ColorAdjustFrame::forgetKeptUnless(KeptKind kind, int value)
{
    // A waiting write that a different value has overtaken is dropped; one that asks for the same
    // value stays.
    const int kept = keptValue(kind);
    if (kept >= 0 && kept != value)
        forgetKept(kind);
}

void ColorAdjustFrame::showBrightness(int value)
{
    m_settledBrightness = value;
    showBoxValue(m_brightnessSpin, true);
    m_brightnessSlider->setValue(value);
    m_brightnessSpin->setValue(value);
    // Called outright because the slot that sets the percentage is silent when the slider does not
    // move. After showNotRead the slider stands at 0, so a brightness of 0 would otherwise leave
    // "---" beside it.
    setGlobalBrightnessPer(m_brightnessSlider->value());
}

void ColorAdjustFrame::showGamma(int value)
{
    m_settledGamma = value;
    showBoxValue(m_gammaSpin, true);
    m_gammaSlider->setValue(value);
    // Dividing by 10.0 keeps the tenth: 24 shows as 2.4, where integer division would give 2.0.
    m_gammaSpin->setValue(value / 10.0);
}

void ColorAdjustFrame::showNotRead()
{
    // A box the user is typing into keeps what is typed. Left on "---" a
    // box writes nothing; whatever is typed over it is a value to write.
    if (!m_brightnessSpin->hasFocus()) {
        // With signals on, moving the slider would run on_globalBrightnessValueChanged, which
        // shows a value again in place of "---". The percentage is set by hand because that slot
        // is kept quiet.
        const QSignalBlocker slider(m_brightnessSlider);
        const QSignalBlocker box(m_brightnessSpin);
        m_brightnessSlider->setValue(m_brightnessSlider->minimum());
        m_brightnessSpin->setValue(m_brightnessSpin->minimum());
        showBoxValue(m_brightnessSpin, false);
        m_brightnessPercent->setText(QStringLiteral("---"));
        m_settledBrightness = -1;
    }
    if (!m_gammaSpin->hasFocus()) {
        const QSignalBlocker slider(m_gammaSlider);
        const QSignalBlocker box(m_gammaSpin);
        m_gammaSlider->setValue(m_gammaSlider->minimum());
        m_gammaSpin->setValue(m_gammaSpin->minimum());
        showBoxValue(m_gammaSpin, false);
        m_settledGamma = -1;
    }
    if (!m_tempSpin->hasFocus()) {
        const QSignalBlocker slider(m_tempSlider);
        const QSignalBlocker box(m_tempSpin);
        m_tempSlider->setValue(m_tempSlider->minimum());
        m_tempSpin->setValue(m_tempSpin->minimum());
        showBoxValue(m_tempSpin, false);
        // The parked minimum counts as settled here. When the user picks a value over "---", the
        // chosenOverHidden handler resets this to -1.
        m_settledTemperature = m_tempSpin->value();
    }
    // A value typed that waits for the cards stays shown.
    if (keptValue(KeptBrightness) >= 0)
        showBrightness(keptValue(KeptBrightness));
    if (keptValue(KeptGamma) >= 0)
        showGamma(keptValue(KeptGamma));
    // The temperature is the first of the kept values, in the order sendRGBBrightness gives them.
    const QVector<int> temperature = keptValues(KeptTemperature);
    if (!temperature.isEmpty())
        setTempColorValue(temperature.first());
}

void ColorAdjustFrame::on_globalBrightnessSliderReleased()
{
    // Serves the slider, the spin box and the restore button; the slider can stand for all of them
    // because the controls mirror each other. The entry is updated offline too, the cards only
    // online.
    const int value = m_brightnessSlider->value();
    forScreenEntries([value](ColorParamConfig *entry) { entry->setGlobalBrightness(value); });
    if (getIsOnline())
        writeBrightness(value);
}

void ColorAdjustFrame::on_gammaValueChanged(int value)
{
    qCDebug(lcColour) << "on_gammaValueChanged =======" << value;
    m_gammaSpin->setValue(value / 10.0);
}

void ColorAdjustFrame::on_gammaSliderReleased()
{
    // A value typed into the spin box wins over the slider's.
    showBoxValue(m_gammaSpin, true);
    // The spin box is read because a typed gamma is only there: 2.4 becomes 24.5 and is cut to 24.
    // After a drag it already agrees with the slider.
    m_gammaSlider->setValue(int(m_gammaSpin->value() * 10 + 0.5));
    const int value = m_gammaSlider->value();
    forScreenEntries([value](ColorParamConfig *entry) { entry->setGamma(value); });
    if (getIsOnline())
        writeGamma(value);
}

void ColorAdjustFrame::slot_colorTemperatureValueChanged(int value)
{
    // A temperature chosen by the user is one again (the box says so itself).
    if (!m_tempSpin->showValue() && sender() != m_tempSpin) {
        m_tempSpin->setShowValue(true);
        // Redrawn, unless the user is typing into it.
        if (!m_tempSpin->hasFocus())
            m_tempSpin->setSuffix(m_tempSpin->suffix());
    }
    // Integer division cuts to the hundred below, so 6450 becomes 6400. Setting the controls runs
    // this slot again with 6400, where nothing changes and the exchange ends.
    const int rounded = value / 100 * 100;
    m_tempSlider->setValue(rounded);
    m_tempSpin->setValue(rounded);
}

void ColorAdjustFrame::slot_colorTemperatureSliderReleased()
{
    // Offline nothing happens: unlike brightness and gamma, the temperature is not stored in the
    // screen's entry here.
    if (!getIsOnline())
        return;
    // Released over "---": the temperature written is shown again.
    showBoxValue(m_tempSpin, true);
    const int temperature = m_tempSpin->value();
    m_settledTemperature = temperature;
    // Has to come first, because it fills m_red, m_green and m_blue, which the write and the
    // signal read.
    clcRGBValue(temperature);
    sendRGBBrightness(temperature);
    emit signal_rgbBrightnessValue(m_red, m_green, m_blue);
}

void ColorAdjustFrame::clcRGBValue(int temperature)
{
    const ColorTempData defaults;
    ColorTempMath::Brightness result;
    if (!ColorTempMath::brightnessFromColorTemp(m_model ? *m_model : defaults, temperature, &result))
        return; // off the daylight locus: the previous values stay
    m_red = result.red;
    m_green = result.green;
    m_blue = result.blue;
}

void ColorAdjustFrame::sendRGBBrightness(int temperature)
{
    // Local copies for the lambda, since a kept write may run after another temperature has
    // changed the members.
    const int red = m_red;
    const int green = m_green;
    const int blue = m_blue;
    // The order temperature, red, green, blue matters: colourTemperatureKept and settleUnconfirmed
    // read the colours by position, and showNotRead and updateData take the first element as the
    // temperature. A change here has to reach all of them.
    writeOrKeep(KeptTemperature, {temperature, red, green, blue},
                [temperature, red, green, blue](ColourWriter *target) {
                    return target->sendColorTempData(temperature, red, green, blue);
                });
}

bool ColorAdjustFrame::colourTemperatureKept(int *red, int *green, int *blue) const
{
    const QVector<int> kept = keptValues(KeptTemperature);
    // Without a full set of kept values the three outputs are left alone. On success all three are
    // written, so none of the pointers may be null.
    if (kept.size() != 4)
        return false;
    *red = kept.at(1);
    *green = kept.at(2);
    *blue = kept.at(3);
    return true;
}

void ColorAdjustFrame::setColorTempValue(unsigned char red, unsigned char green, unsigned char blue,
                                         int &temperature) const
{
    // Without a table the caller's temperature stays as it was.
    if (!m_table)
        return;
    if (!m_table->findColorTemp(red, green, blue, &temperature))
        qCDebug(lcColour) << "配合文件中没有相应色温值";
}

void ColorAdjustFrame::updateData(const QString &key, const DevicePropertyData &data)
{
    m_colorParams = data.m_colorParams;
    // A card the record holds no values of shows none: zeros would be
    // values nobody set.
    if (!m_colorParams.contains(key)) {
        showNotRead();
        return;
    }
    const ColorParam param = m_colorParams.value(key);
    // A kept value goes over the card's: if 200 waits and the card reports 128, 200 is shown. When
    // nothing waits, the -1 from keptValue lets the card's value through.
    const int brightness = keptValue(KeptBrightness);
    const int gamma = keptValue(KeptGamma);
    showBrightness(brightness >= 0 ? brightness : param.globalBrightness);
    showGamma(gamma >= 0 ? gamma : param.gamma);
    const QVector<int> kept = keptValues(KeptTemperature);
    if (!kept.isEmpty()) {
        m_tempSlider->setValue(kept.first());
        m_tempSpin->setValue(kept.first());
        m_settledTemperature = m_tempSpin->value();
    } else {
        showMixtureTemperature(param.redBrightness, param.greenBrightness, param.blueBrightness);
    }
}

int ColorAdjustFrame::mixtureTemperature(int red, int green, int blue) const
{
    int temperature = 0;
    // The table is asked first; the model calculates a temperature only when there is no table or
    // no match in it.
    if (!m_table || !m_table->findColorTemp(red, green, blue, &temperature)) {
        const ColorTempData defaults;
        temperature = ColorTempMath::colorTempFromBrightness(m_model ? *m_model : defaults, red, green, blue);
    }
    // 0 stands for no temperature that can be shown. With the range 4000 to 9500, a computed 12000
    // gives 0, and showMixtureTemperature then shows "---" instead of the nearest limit.
    return temperature >= m_tempSpin->minimum() && temperature <= m_tempSpin->maximum() ? temperature : 0;
}

void ColorAdjustFrame::showMixtureTemperature(int red, int green, int blue)
{
    const int temperature = mixtureTemperature(red, green, blue);
    if (temperature > 0) {
        m_tempSpin->setShowValue(true);
        m_tempSlider->setValue(temperature);
        m_tempSpin->setValue(temperature);
        m_tempSpin->setSuffix(m_tempSpin->suffix());
    } else {
        // The range's end would be a temperature nobody set; the slider
        // leaves the temperature another card put it at. The box goes with
        // it, hidden: a release where the slider stands writes what it shows.
        m_tempSpin->setShowValue(false);
        m_tempSpin->setSuffix(m_tempSpin->suffix());
        const QSignalBlocker quiet(m_tempSlider);
        const QSignalBlocker quietBox(m_tempSpin);
        m_tempSlider->setValue(m_tempSlider->minimum());
        m_tempSpin->setValue(m_tempSlider->minimum());
    }
    // Taken from the box, since the slot has cut the value to a whole hundred: a mixture at 6532
    // is shown and settled as 6500. Keeping 6532 would make merely leaving the box look like an
    // edit.
    m_settledTemperature = m_tempSpin->value();
}

bool ColorAdjustFrame::temperatureShown() const
{
    return m_tempSpin->showValue();
}

void ColorAdjustFrame::showWritten(const QString &key, const DevicePropertyData &data, bool brightness, bool gamma)
{
    const ColorParam param = data.m_colorParams.value(key, ColorParam());
    // Answered: what the card took is known again.
    if (brightness) {
        // Confirming and dropping come before updateData, which would otherwise show an overtaken
        // kept value instead of the one the card reports.
        confirm(KeptBrightness);
        forgetKeptUnless(KeptBrightness, int(param.globalBrightness));
    }
    if (gamma) {
        confirm(KeptGamma);
        forgetKeptUnless(KeptGamma, int(param.gamma));
    }
    updateData(key, data);
}

QList<ColourPanelBase::Settled> ColorAdjustFrame::settleUnconfirmed(const QString &key,
                                                                    const DevicePropertyData &data)
{
    QList<Settled> settled;
    const auto card = data.m_colorParams.constFind(key);
    // Without values from this card nothing can be judged, so whatever is unconfirmed stays for a
    // later reading.
    if (card == data.m_colorParams.cend() || !hasUnconfirmedWrites())
        return settled;
    for (const int kind : unconfirmedKinds()) {
        const QVector<int> asked = unconfirmedValues(kind);
        if (asked.isEmpty())
            continue;
        if (kind == KeptBrightness) {
            // If 200 was asked for and the card holds 128, the result is reported as false and the
            // screen's entry takes 128, so that entry and card agree again. Gamma is handled the
            // same way.
            const int held = int(card->globalBrightness);
            settled << Settled{WrittenBrightness, held == asked.first()};
            if (held != asked.first())
                forScreenEntries([held](ColorParamConfig *entry) { entry->setGlobalBrightness(held); });
        } else if (kind == KeptGamma) {
            const int held = int(card->gamma);
            settled << Settled{WrittenGamma, held == asked.first()};
            if (held != asked.first())
                forScreenEntries([held](ColorParamConfig *entry) { entry->setGamma(held); });
        } else if (kind == KeptTemperature) {
            // The mixture written is what tells.
            settled << Settled{WrittenTemperature, asked.size() == 4 && int(card->redBrightness) == asked.at(1)
                                                       && int(card->greenBrightness) == asked.at(2)
                                                       && int(card->blueBrightness) == asked.at(3)};
        }
    }
    // The temperature gives only a result, as no entry is corrected for it. By now the unconfirmed
    // kinds have been judged, so the due mark and the values can go together.
    m_settleDue = false;
    forgetUnconfirmed();
    return settled;
}

void ColorAdjustFrame::cardsReadAgain()
{
    // Marks each screen that has values set aside. setScreenuuid looks at the mark when that
    // screen is shown again, to decide whether they are due for settling.
    for (auto it = m_unconfirmedOf.cbegin(); it != m_unconfirmedOf.cend(); ++it)
        m_readSince.insert(it.key());
}

void ColorAdjustFrame::entryUnanswered(int brightness, int gamma)
{
    // Only where the page shows another value: a write that failed for
    // another screen's cards leaves this one's as they are.
    if (brightness == m_brightnessSlider->value() && m_brightnessSpin->showValue())
        brightness = -1;
    // showValue is part of the test because a hidden box parks its slider at the minimum: an
    // unanswered gamma of 10 would otherwise pass as already shown behind "---".
    if (gamma == m_gammaSlider->value() && m_gammaSpin->showValue())
        gamma = -1;
    if (brightness >= 0) {
        // The value turns from a waiting write into an unconfirmed one, so the page shows it with
        // a mark and no longer holds it as a write to come.
        forgetKept(KeptBrightness);
        keepUnconfirmed(KeptBrightness, {brightness});
        showBrightness(brightness);
    }
    if (gamma >= 0) {
        forgetKept(KeptGamma);
        keepUnconfirmed(KeptGamma, {gamma});
        showGamma(gamma);
    }
}

void ColorAdjustFrame::unconfirmedChanged()
{
    markUnconfirmed(m_brightnessSpin, !unconfirmedValues(KeptBrightness).isEmpty());
    markUnconfirmed(m_brightnessPercent, !unconfirmedValues(KeptBrightness).isEmpty());
    markUnconfirmed(m_gammaSpin, !unconfirmedValues(KeptGamma).isEmpty());
    markUnconfirmed(m_tempSpin, !unconfirmedValues(KeptTemperature).isEmpty());
}

void ColorAdjustFrame::storedElsewhere(int brightness, int gamma)
{
    // A negative value means that this quantity was not stored. Otherwise a waiting write of
    // another value is dropped, as it would later overwrite the newer one.
    if (brightness >= 0)
        forgetKeptUnless(KeptBrightness, brightness);
    if (gamma >= 0)
        forgetKeptUnless(KeptGamma, gamma);
}

void ColorAdjustFrame::showStored(int brightness, int gamma)
{
    // A negative argument asks for the configured default. Without a system configuration, 128 and
    // 24, a gamma of 2.4, are used, the same values as in the constructor.
    if (brightness < 0)
        brightness = m_systemConfig ? m_systemConfig->getGlobalBrightnessValue() : 128;
    if (gamma < 0)
        gamma = m_systemConfig ? m_systemConfig->getGlobalGammaValue() : 24;
    showBrightness(brightness);
    showGamma(gamma);
}

void ColorAdjustFrame::on_notifyIsShowCustomColorTemp()
{
    if (QLabel *image = m_customButton->getLeftImageLabel()) {
        // m_showNext is the state this click brings about, not the present one, and it is flipped
        // only after the signal has carried it.
        image->setObjectName(m_showNext ? QStringLiteral("MoreToolBtnOpenImageLabel")
                                        : QStringLiteral("MoreToolBtnCloseImageLabel"));
        // Qt does not apply style rules anew when only the object name changes, so the sheet is
        // set again.
        image->setStyleSheet(m_style);
    }
    emit notify_isShowCustomColorTemp(m_showNext);
    m_showNext = !m_showNext;
}

void ColorAdjustFrame::updateCustomColorTempUI()
{
    // Forces the closed state whatever came before: the call emits false and leaves m_showNext
    // true, so the next click opens.
    m_showNext = false;
    on_notifyIsShowCustomColorTemp();
}

void ColorAdjustFrame::on_screenAdjustStateChanged(int)
{
    emit signal_screenAdjust(m_screenCheck->isChecked(), false);
}

void ColorAdjustFrame::setCheckedEnabled(bool check, bool disable)
{
    if (!getIsOnline())
        return;
    // The disable flag counts only together with check. Without check the box is enabled again but
    // keeps its state.
    if (check) {
        m_screenCheck->setChecked(true);
        m_screenCheck->setEnabled(!disable);
    } else {
        m_screenCheck->setEnabled(true);
    }
}

bool ColorAdjustFrame::getCheckedStatus() const
{
    return m_screenCheck->isChecked();
}

void ColorAdjustFrame::setOutLineScreenAdjustState()
{
    // Works without the online test of setCheckedEnabled. If the box was unchecked, this also runs
    // on_screenAdjustStateChanged and so emits signal_screenAdjust.
    m_screenCheck->setChecked(true);
    m_screenCheck->setEnabled(false);
}

void ColorAdjustFrame::setVisibleColorTemperature(bool visible)
{
    for (QWidget *widget : {static_cast<QWidget *>(m_tempLabel), static_cast<QWidget *>(m_tempSlider),
                            static_cast<QWidget *>(m_tempSpin), static_cast<QWidget *>(m_unitLabel)})
        widget->setVisible(visible);
}

void ColorAdjustFrame::setDeviceAttribute(DeviceCapability *)
{
    // The temperature row is not in this list; setVisibleColorTemperature governs it. The
    // capability record is not consulted.
    for (QWidget *widget :
         {static_cast<QWidget *>(m_customButton), static_cast<QWidget *>(m_brightnessLabel),
          static_cast<QWidget *>(m_brightnessSlider), static_cast<QWidget *>(m_brightnessSpin),
          static_cast<QWidget *>(m_brightnessPercent), static_cast<QWidget *>(m_gammaLabel),
          static_cast<QWidget *>(m_gammaSlider), static_cast<QWidget *>(m_gammaSpin),
          static_cast<QWidget *>(m_separator)})
        widget->setVisible(true);
}

void ColorAdjustFrame::setBrightAndGamma()
{
    const int brightness = m_brightnessSlider->value();
    const int gamma = m_gammaSlider->value();
    // Updates the screen's entries only; no card is written.
    forScreenEntries([brightness, gamma](ColorParamConfig *entry) {
        entry->setGlobalBrightness(brightness);
        entry->setGamma(gamma);
    });
}

void ColorAdjustFrame::setTempColorValue(int value)
{
    m_tempSpin->setShowValue(true);
    m_tempSlider->setValue(value);
    m_tempSpin->setValue(value);
    // The mixture's temperature is on the cards already.
    m_settledTemperature = m_tempSpin->value();
}

quint8 ColorAdjustFrame::getGlobalBrightness() const
{
    // The slider's range of 0 to 255 just fits quint8; a wider range would wrap here.
    return quint8(m_brightnessSlider->value());
}

quint8 ColorAdjustFrame::getGamma() const
{
    return quint8(m_gammaSlider->value());
}

void ColorAdjustFrame::slot_setDefalutToolBtnClicked()
{
    if (!m_systemConfig)
        return;
    // Only the system configuration changes; the screen's entries and the cards keep their values.
    m_systemConfig->setGlobalBrightnessValue(m_brightnessSlider->value());
    m_systemConfig->setGlobalGammaValue(m_gammaSlider->value());
}

void ColorAdjustFrame::slot_restorDefalutToolBtnClicked()
{
    // Without a configuration the sliders stay where they are, and the calls below store and send
    // their present values again.
    if (m_systemConfig) {
        m_brightnessSlider->setValue(m_systemConfig->getGlobalBrightnessValue());
        m_gammaSlider->setValue(m_systemConfig->getGlobalGammaValue());
    }
    // The brightness write's answer shows the screen's and the cards' gamma
    // on the page, which the gamma write then reads: both hold the default
    // from the start.
    const int gamma = m_gammaSlider->value();
    forScreenEntries([gamma](ColorParamConfig *entry) { entry->setGamma(gamma); });
    if (getIsOnline())
        keep(KeptGamma, {gamma}, [gamma](ColourWriter *target) { return target->sendGammaData(gamma); });
    on_globalBrightnessSliderReleased();
    on_gammaSliderReleased();
}

void ColorAdjustFrame::setText(const QString &text, QToolButton *button)
{
    if (!button)
        return;
    // Keeps 20 pixels of the button's width free of text. The tooltip gives the full text only
    // when it had to be shortened.
    const int width = button->width() - 20;
    const QFontMetrics metrics(button->font());
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    button->setText(elided);
    button->setToolTip(elided == text ? QString() : text);
}

void ColorAdjustFrame::updateLanguage()
{
    unconfirmedChanged();
    setCaption(m_brightnessLabel, tr("亮度"));
    setCaption(m_tempLabel, tr("色温"));
    m_customButton->setText(tr("自定义色温"));
    m_tableButton->setText(tr("配置色温表"));
    setCheckText(m_screenCheck, tr("全屏调节"), 160);
    // The two buttons grow with the language's text instead of cutting it.
    const QString setDefault = tr("设置至默认值");
    const QString restoreDefault = tr("恢复至默认值");
    m_setDefault->setFixedWidth(Controls::buttonWidthFor(m_setDefault, setDefault, 100));
    m_restoreDefault->setFixedWidth(Controls::buttonWidthFor(m_restoreDefault, restoreDefault, 110));
    m_setDefault->setText(setDefault);
    m_restoreDefault->setText(restoreDefault);
}
