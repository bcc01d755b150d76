/*
 * Keeps a slider, a number box and a percentage in step for red, green and blue brightness, and
 * turns a finished edit into a write. While a value moves, valueChanged only aligns the controls;
 * a slider release or the end of typing goes through AdjustBright, which changes the screen's
 * record and, when online, sends or keeps the write. Values that come from the cards or from a
 * computed temperature take another path, showValue, which blocks signals. Each row's settled
 * value tells an edit from a box that merely lost the focus.
 */
#include "customadjustbrightness.h"

#include "adapter/devicedataadapter.h"
#include "colortempdata.h"
#include "colortempmath.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "projectrecords.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

CustomAdjustBrightness::CustomAdjustBrightness(QWidget *parent) : ColourPanelBase(parent)
{
    m_style = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(16);
    column->setContentsMargins(0, 16, 0, 0);
    // Indexed by Colour, so the order has to follow the enum.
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
        row.slider->setRange(0, 255);
        row.slider->setSingleStep(1);
        makeRowSlider(row.slider);
        row.slider->setStyleSheet(m_style);
        row.spin = new SpinBoxEx(this);
        row.spin->setRange(0, 255);
        row.spin->setSingleStep(1);
        row.spin->setFixedSize(54, 20);
        row.percent = new LabelEx(this);
        row.percent->setFixedSize(percentWidth(row.percent, 40), 20);
        layout->addWidget(row.label);
        layout->addSpacing(8);
        layout->addWidget(row.slider, 1);
        layout->addSpacing(8);
        layout->addWidget(row.spin);
        layout->addSpacing(6);
        layout->addWidget(row.percent);
        layout->addStretch();
        column->addLayout(layout);
    }
    auto *syncRow = new QHBoxLayout;
    syncRow->setContentsMargins(24, 0, 0, 0);
    m_syncCheck = new CheckBoxEx(this);
    m_syncCheck->setFixedSize(120, 20);
    m_syncCheck->setStyleSheet(m_style);
    syncRow->addWidget(m_syncCheck);
    syncRow->addStretch();
    column->addLayout(syncRow);
    column->addStretch();

    // valueChanged can have a text overload too, so the int one is picked by name.
    const auto spinChanged = qOverload<int>(&QSpinBox::valueChanged);
    // Slider and box of a row share one slot, which brings the other of the two into step. Only
    // the release and the end of editing lead to a write.
    connect(m_rows[Red].slider, &QSlider::valueChanged, this, &CustomAdjustBrightness::on_redBrightnessValueChanged);
    connect(m_rows[Red].spin, spinChanged, this, &CustomAdjustBrightness::on_redBrightnessValueChanged);
    connect(m_rows[Red].slider, &SliderEx::sliderMouseRealse, this,
            &CustomAdjustBrightness::on_redBrightnessSliderReleased);
    // Typed or stepped over "---": a value chosen, the box's start included.
    for (int colour = Red; colour <= Blue; ++colour) {
        // Points into the member array, so it stays valid as long as the panel; the loop's own
        // variable would not.
        Row *row = &m_rows[colour];
        connect(row->spin, &SpinBoxEx::chosenOverHidden, this, [row] {
            row->spin->setShowValue(true);
            // -1 lies outside 0 to 255, so every choice counts as an edit. Under "---" the box
            // usually stands at 0: typing 0 changes no value, yet 0 differs from -1 and is written
            // when the box is left.
            row->settled = -1;
        });
    }
    connect(m_rows[Red].spin, &QAbstractSpinBox::editingFinished, this, [this] { boxLeft(Red); });
    connect(m_rows[Green].slider, &QSlider::valueChanged, this,
            &CustomAdjustBrightness::on_greenBrightnessValueChanged);
    connect(m_rows[Green].spin, spinChanged, this, &CustomAdjustBrightness::on_greenBrightnessValueChanged);
    connect(m_rows[Green].slider, &SliderEx::sliderMouseRealse, this,
            &CustomAdjustBrightness::on_greenBrightnessSliderReleased);
    connect(m_rows[Green].spin, &QAbstractSpinBox::editingFinished, this, [this] { boxLeft(Green); });
    connect(m_rows[Blue].slider, &QSlider::valueChanged, this, &CustomAdjustBrightness::on_blueBrightnessValueChanged);
    connect(m_rows[Blue].spin, spinChanged, this, &CustomAdjustBrightness::on_blueBrightnessValueChanged);
    connect(m_rows[Blue].slider, &SliderEx::sliderMouseRealse, this,
            &CustomAdjustBrightness::on_blueBrightnessSliderReleased);
    connect(m_rows[Blue].spin, &QAbstractSpinBox::editingFinished, this, [this] { boxLeft(Blue); });

    // showValue blocks the signals, so the starting value runs no slot, and it settles at 254: a
    // box left untouched writes nothing.
    for (int colour = Red; colour <= Blue; ++colour)
        showValue(Colour(colour), 254);
    updateLanguage();
}

CustomAdjustBrightness::Colour CustomAdjustBrightness::colourOf(SliderEx *slider) const
{
    // The slider is matched by address; one that belongs to no row counts as Red.
    for (int colour = Red; colour <= Blue; ++colour) {
        if (m_rows[colour].slider == slider)
            return Colour(colour);
    }
    return Red;
}

void CustomAdjustBrightness::boxLeft(Colour colour)
{
    // editingFinished comes on Return as well as on losing the focus. With settled at 100, typing
    // 120 and leaving writes 120, which then becomes the settled value. Return keeps the focus and
    // writes even an unchanged value.
    const Row &row = m_rows[colour];
    // Left on "---": nothing was typed.
    if (!row.spin->showValue())
        return;
    // A card shown while a write waits for its answers, or a panel hidden,
    // takes the focus from the box: writing its value again then could
    // undo a value written meanwhile.
    if (!row.spin->hasFocus() && row.spin->value() == row.settled)
        return;
    // The box writes through the slider's release slots. They read the slider, which valueChanged
    // has already set to the box's value.
    if (colour == Red)
        on_redBrightnessSliderReleased();
    else if (colour == Green)
        on_greenBrightnessSliderReleased();
    else
        on_blueBrightnessSliderReleased();
}

void CustomAdjustBrightness::showNotRead()
{
    for (int colour = Red; colour <= Blue; ++colour) {
        Row &row = m_rows[colour];
        // A box the user is typing into keeps what is typed.
        if (row.spin->hasFocus())
            continue;
        // A value typed that waits for the cards stays shown.
        const int kept = shownValue(Colour(colour), -1);
        // This has to come before the hiding below, because showValue turns the box's display on
        // again. With nothing kept, kept is -1 and the controls rest at 0 under "---"; a kept 0 is
        // a real value and stays visible.
        showValue(Colour(colour), qMax(0, kept));
        if (kept >= 0)
            continue;
        row.spin->setShowValue(false);
        // Setting the suffix to itself makes the box build its text anew, now with the changed
        // display flag.
        row.spin->setSuffix(row.spin->suffix());
        row.percent->setText(QStringLiteral("---"));
        // Left on "---" the box writes nothing; typed over, it writes.
        row.settled = -1;
    }
}

void CustomAdjustBrightness::showValue(Colour colour, int value)
{
    Row &row = m_rows[colour];
    row.settled = value;
    if (!row.spin->showValue()) {
        row.spin->setShowValue(true);
        row.spin->setSuffix(row.spin->suffix());
    }
    {
        // Without the blocks the synchronous rule would run on each call: showing 10, 20 and 30 in
        // turn would leave all three rows on 30.
        const QSignalBlocker sliderBlock(row.slider);
        const QSignalBlocker spinBlock(row.spin);
        row.slider->setValue(value);
        row.spin->setValue(value);
    }
    // The blocked signals no longer reach the slot that sets the percentage, so it is set here,
    // from the slider's value after its range has been applied.
    row.percent->setText(percentText(row.slider->value(), row.slider->maximum()));
}

void CustomAdjustBrightness::synchronousAdjustBright(SliderEx *slider, int value)
{
    // Each setValue re-enters valueChanged through the signals, which also brings the other rows'
    // percentages up to date. The recursion ends because Qt emits valueChanged only on a real
    // change: once all three rows stand on 200, setting 200 again does nothing.
    if (getIsSynchronous()) {
        for (int colour = Red; colour <= Blue; ++colour) {
            m_rows[colour].slider->setValue(value);
            m_rows[colour].spin->setValue(value);
        }
    }
    // Needed with the synchronous box off as well: it is what pairs a row's slider with its number
    // box.
    const Row &row = m_rows[colourOf(slider)];
    row.slider->setValue(value);
    row.spin->setValue(value);
}

void CustomAdjustBrightness::valueChanged(Colour colour, int value)
{
    // A value chosen over "---" is one again (the box says so itself).
    if (!m_rows[colour].spin->showValue() && sender() != m_rows[colour].spin) {
        m_rows[colour].spin->setShowValue(true);
        // A box with the focus is not redrawn, since that would replace the text being typed.
        if (!m_rows[colour].spin->hasFocus())
            m_rows[colour].spin->setSuffix(m_rows[colour].spin->suffix());
    }
    synchronousAdjustBright(m_rows[colour].slider, value);
    m_rows[colour].percent->setText(percentText(value, m_rows[colour].slider->maximum()));
}

void CustomAdjustBrightness::on_redBrightnessValueChanged(int value)
{
    valueChanged(Red, value);
}

void CustomAdjustBrightness::on_greenBrightnessValueChanged(int value)
{
    valueChanged(Green, value);
}

void CustomAdjustBrightness::on_blueBrightnessValueChanged(int value)
{
    valueChanged(Blue, value);
}

// The three Per setters change the percentage text alone; slider, box and settled value stay as
// they are.
void CustomAdjustBrightness::setRedBrightnessPer(int value)
{
    m_rows[Red].percent->setText(percentText(value, m_rows[Red].slider->maximum()));
}

void CustomAdjustBrightness::setGreenBrightnessPer(int value)
{
    m_rows[Green].percent->setText(percentText(value, m_rows[Green].slider->maximum()));
}

void CustomAdjustBrightness::setBlueBrightnessPer(int value)
{
    m_rows[Blue].percent->setText(percentText(value, m_rows[Blue].slider->maximum()));
}

ColorParamConfig *CustomAdjustBrightness::getCustomAdjustBrightness() const
{
    if (!m_screenConfig)
        return nullptr;
    // The first entry with the current screen's id is returned and changed in place by the
    // callers. Without a config or a match the result is null, which each caller tests before it
    // writes.
    for (ColorParamConfig *entry : m_screenConfig->getColorParams()) {
        if (entry && entry->getUuidText() == m_screenUuid)
            return entry;
    }
    return nullptr;
}

void CustomAdjustBrightness::AdjustBright(SliderEx *slider)
{
    const Colour colour = colourOf(slider);
    const int value = slider->value();
    const bool together = getIsSynchronous();
    // Settled before anything is sent, so a box that loses its focus during the write finds its
    // value already settled and does not write it again.
    for (int one = Red; one <= Blue; ++one) {
        if (together || one == colour)
            m_rows[one].settled = value;
    }
    // The record changes offline too; only the sending below depends on being online.
    if (ColorParamConfig *entry = getCustomAdjustBrightness()) {
        if (together || colour == Red)
            entry->setRBrightness(value);
        if (together || colour == Green)
            entry->setGBrightness(value);
        if (together || colour == Blue)
            entry->setBBrightness(value);
    }
    if (!getIsOnline())
        return;
    // Kept single colours are repeated after the joint value. With red 50 still kept, a new joint
    // 200 would later be followed by the old 50 and red would end up wrong.
    if (together) {
        // All three at once: what was kept for one colour is no more.
        for (int one = Red; one <= Blue; ++one)
            forgetKept(keptKind(Colour(one)));
        writeOrKeep(KeptAll, {value}, [value](ColourWriter *target) { return target->sendRGBBrightness(value); });
        return;
    }
    // Picks the writer's method for the one colour, so the three cases share one call below.
    bool (ColourWriter::*send)(int) = colour == Red     ? &ColourWriter::sendRedBrightness
                                      : colour == Green ? &ColourWriter::sendGreenBrightness
                                                        : &ColourWriter::sendBlueBrightness;
    // Value and method are captured by copy, so a kept write does not lean on the locals of this
    // call.
    writeOrKeep(keptKind(colour), {value}, [value, send](ColourWriter *target) { return (target->*send)(value); });
}

int CustomAdjustBrightness::shownValue(Colour colour, int held) const
{
    // A colour's own kept value goes before the joint one, as it was written later. With a joint
    // 200 and a red 50 kept, red shows 50 and green and blue show 200, whatever the card holds.
    // With nothing kept, held comes back, including the -1 that showNotRead passes.
    QVector<int> kept = keptValues(keptKind(colour));
    if (kept.isEmpty())
        kept = keptValues(KeptAll);
    return kept.isEmpty() ? held : kept.first();
}

void CustomAdjustBrightness::calculateColorTempValue()
{
    // Stands in while no model is set, so a temperature is still computed. All three sliders go
    // in, since one colour's change alters the whole mixture.
    const ColorTempData defaults;
    const int temperature = ColorTempMath::colorTempFromBrightness(
        m_model ? *m_model : defaults, m_rows[Red].slider->value(), m_rows[Green].slider->value(),
        m_rows[Blue].slider->value());
    emit signal_tempColorValue(temperature);
}

// Slider releases and finished box edits both end here: first the value is recorded and sent, then
// the temperature of the new mixture is reported, online or not.
void CustomAdjustBrightness::on_redBrightnessSliderReleased()
{
    AdjustBright(m_rows[Red].slider);
    calculateColorTempValue();
}

void CustomAdjustBrightness::on_greenBrightnessSliderReleased()
{
    AdjustBright(m_rows[Green].slider);
    calculateColorTempValue();
}

void CustomAdjustBrightness::on_blueBrightnessSliderReleased()
{
    AdjustBright(m_rows[Blue].slider);
    calculateColorTempValue();
}

void CustomAdjustBrightness::updateData(const QString &key, const DevicePropertyData &data)
{
    // The whole map is taken over, but only the card under key is shown.
    m_colorParams = data.m_colorParams;
    // A card the record holds no values of shows none: zeros would be
    // values nobody set.
    if (!m_colorParams.contains(key)) {
        showNotRead();
        return;
    }
    // All three go through showValue, so a card's values are shown without being written back and
    // without the synchronous rule.
    const ColorParam param = m_colorParams.value(key);
    // A value the cards did not take yet stays shown over theirs.
    showValue(Red, shownValue(Red, param.redBrightness));
    showValue(Green, shownValue(Green, param.greenBrightness));
    showValue(Blue, shownValue(Blue, param.blueBrightness));
}

QList<ColourPanelBase::Settled> CustomAdjustBrightness::settleUnconfirmed(const QString &key,
                                                                          const DevicePropertyData &data)
{
    QList<Settled> settled;
    const auto card = data.m_colorParams.constFind(key);
    // With no record of the card there is nothing to compare, so the unconfirmed writes are left
    // for a later call.
    if (card == data.m_colorParams.cend() || !hasUnconfirmedWrites())
        return settled;
    // Both arrays are indexed by Colour, in the order red, green, blue.
    const int held[3] = {int(card->redBrightness), int(card->greenBrightness), int(card->blueBrightness)};
    const Written written[3] = {WrittenRed, WrittenGreen, WrittenBlue};
    for (const int kind : unconfirmedKinds()) {
        const QVector<int> asked = unconfirmedValues(kind);
        if (asked.isEmpty())
            continue;
        for (int colour = Red; colour <= Blue; ++colour) {
            // A joint write is checked against every row, a single one only against its own
            // colour.
            if (kind != KeptAll && kind != keptKind(Colour(colour)))
                continue;
            // A joint 200 against a card holding 200, 180 and 200 gives red and blue as taken and
            // green as not taken; the record's green then goes back to 180.
            const bool took = held[colour] == asked.first();
            settled << Settled{written[colour], took};
            if (took)
                continue;
            if (ColorParamConfig *entry = getCustomAdjustBrightness()) {
                if (colour == Red)
                    entry->setRBrightness(held[colour]);
                else if (colour == Green)
                    entry->setGBrightness(held[colour]);
                else
                    entry->setBBrightness(held[colour]);
            }
        }
    }
    // Only after the loop, which still reads the asked values from this store.
    forgetUnconfirmed();
    return settled;
}

void CustomAdjustBrightness::unconfirmedChanged()
{
    for (int colour = Red; colour <= Blue; ++colour) {
        // A joint write marks all three rows, a single one just its own.
        const bool unconfirmed =
            !unconfirmedValues(keptKind(Colour(colour))).isEmpty() || !unconfirmedValues(KeptAll).isEmpty();
        markUnconfirmed(m_rows[colour].spin, unconfirmed);
        markUnconfirmed(m_rows[colour].percent, unconfirmed);
    }
}

// Copies what the sliders show into the screen's record; nothing is sent to the cards.
void CustomAdjustBrightness::setRGBBrightness()
{
    if (ColorParamConfig *entry = getCustomAdjustBrightness()) {
        entry->setRBrightness(m_rows[Red].slider->value());
        entry->setGBrightness(m_rows[Green].slider->value());
        entry->setBBrightness(m_rows[Blue].slider->value());
    }
}

// Shows a computed mixture without sending or recording it. Each value becomes the settled one, so
// a box left on it afterwards writes nothing.
void CustomAdjustBrightness::setRGBBrightnessFromColorTemp(int red, int green, int blue)
{
    showValue(Red, red);
    showValue(Green, green);
    showValue(Blue, blue);
}

// The sliders run from 0 to 255, so the three casts to quint8 lose nothing.
quint8 CustomAdjustBrightness::getRBrightness() const
{
    return quint8(m_rows[Red].slider->value());
}

quint8 CustomAdjustBrightness::getGBrightness() const
{
    return quint8(m_rows[Green].slider->value());
}

quint8 CustomAdjustBrightness::getBBrightness() const
{
    return quint8(m_rows[Blue].slider->value());
}

bool CustomAdjustBrightness::getIsSynchronous() const
{
    return m_syncCheck->isChecked();
}

void CustomAdjustBrightness::updateLanguage()
{
    unconfirmedChanged();
    setCaption(m_rows[Red].label, tr("R亮度"));
    setCaption(m_rows[Green].label, tr("G亮度"));
    setCaption(m_rows[Blue].label, tr("B亮度"));
    setCheckText(m_syncCheck, tr("同步"), 120);
}

CustomAdjustBrightness::~CustomAdjustBrightness()
{
    // A focused box that loses its focus while the widget goes would run
    // its slot on what is left of it.
    const auto parts = findChildren<QObject *>();
    // The child widgets are deleted by the base class, after m_rows and the other members are
    // gone. Cutting by receiver also removes the lambda connections, because they were made with
    // the panel as their context.
    for (QObject *part : parts)
        part->disconnect(this);
}
