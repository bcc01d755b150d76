/*
 * Edits contrast, saturation, hue and sharpness through four rows of identical build. A device
 * change stores the groups, initUI() shows the supported rows and sets the sharpness range, and
 * fill() loads the values with signals blocked. A user's change runs through follow(), which
 * aligns slider and spin box and, offline, writes the field at once. Online the values stay on
 * screen until slot_applayBtnClicked() passes them to the colour group. Mouse events on the page
 * are passed on as signals.
 */
#include "browsepropertycolortwidget.h"
#include "controlsutil.h"

#include "propertyhelpers.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Tovel {

using namespace PropertyUi;

namespace {
// Reset values for three of the rows. Sharpness has none here because its default comes from the
// device's capability.
constexpr int DefaultContrast = 50;
constexpr int DefaultSaturation = 50;
constexpr int DefaultHue = 0;

// Null when no offline set exists or it has no colour group; fill(), follow() and the reset all
// test for that.
colorParas *offlineColor()
{
    DeviceSendCardParas *set = offlineSet();
    return set ? set->m_pColorParas : nullptr;
}
} // namespace

// The unit label exists just for percentage rows, hence the test. The method is const because it
// changes the widgets pointed to and not the pointers, which lets the loops over const rows use
// it.
void BrowsePropertyColortWidget::Row::setVisible(bool on) const
{
    label->setVisible(on);
    slider->setVisible(on);
    spin->setVisible(on);
    if (unit)
        unit->setVisible(on);
}

// Does not block signals itself. Callers must silence both controls first, or each changed control
// would start follow().
void BrowsePropertyColortWidget::Row::setValue(int value) const
{
    slider->setValue(value);
    spin->setValue(value);
}

BrowsePropertyColortWidget::BrowsePropertyColortWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(pageStyle());
    // The rows must exist before the layout loop below takes their widgets. The 0 to 99 given for
    // sharpness holds until initUI() applies the range of the first device.
    m_contrast = makeRow(0, 100, true);
    m_saturation = makeRow(0, 100, true);
    m_hue = makeRow(-180, 180, false);
    m_sharpness = makeRow(0, 99, false);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(5, 30, 15, 0);
    // The order in this list is the order of the rows on the page.
    for (const Row *row : {&m_contrast, &m_saturation, &m_hue, &m_sharpness}) {
        auto *line = new QHBoxLayout;
        line->setSpacing(0);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(row->label);
        line->addSpacing(15);
        line->addWidget(row->slider);
        line->addSpacing(30);
        line->addWidget(row->spin);
        if (row->unit)
            line->addWidget(row->unit);
        line->addStretch();
        layout->addLayout(line);
    }
    layout->addWidget(makeDivider(this));

    m_pResetBtn = new PushButtonEx(this);
    m_pApplyBtn = new PushButtonEx(this);
    for (PushButtonEx *button : {m_pResetBtn, m_pApplyBtn}) {
        button->setObjectName(QStringLiteral("NoActivedPushButton"));
        button->setFixedSize(80, 30);
        button->setStyleSheet(sharedStyle());
    }
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(15);
    buttons->setContentsMargins(0, 0, 0, 20);
    buttons->addStretch();
    buttons->addWidget(m_pResetBtn);
    buttons->addWidget(m_pApplyBtn);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(m_contrast.slider, &QSlider::valueChanged, this, &BrowsePropertyColortWidget::slot_contrastSliderValueChanged);
    connect(m_contrast.spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowsePropertyColortWidget::slot_contrastSpinBoxValueChanged);
    connect(m_saturation.slider, &QSlider::valueChanged, this,
            &BrowsePropertyColortWidget::slot_saturationSliderValueChanged);
    connect(m_saturation.spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowsePropertyColortWidget::slot_saturationSpinBoxValueChanged);
    connect(m_hue.slider, &QSlider::valueChanged, this, &BrowsePropertyColortWidget::slot_hueSliderValueChanged);
    connect(m_hue.spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowsePropertyColortWidget::slot_hueSpinBoxValueChanged);
    connect(m_sharpness.slider, &QSlider::valueChanged, this, &BrowsePropertyColortWidget::slot_acuitySliderValueChanged);
    connect(m_sharpness.spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowsePropertyColortWidget::slot_acuitySpinBoxValueChanged);
    connect(m_pApplyBtn, &QPushButton::clicked, this, &BrowsePropertyColortWidget::slot_applayBtnClicked);
    connect(m_pResetBtn, &QPushButton::clicked, this, &BrowsePropertyColortWidget::slot_resetBtnClicked);
    updateLanguage();
}

// Slider and spin box get the same range, so a value accepted by one is not clamped by the other.
// The row is returned by value, which is cheap as it holds pointers only; the widgets themselves
// belong to the page.
BrowsePropertyColortWidget::Row BrowsePropertyColortWidget::makeRow(int minimum, int maximum, bool percent)
{
    Row row;
    row.label = new LabelEx(this);
    row.label->setFixedWidth(70);
    row.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.slider = new SliderExMouse(this);
    row.slider->setOrientation(Qt::Horizontal);
    row.slider->setFixedWidth(160);
    row.slider->setRange(minimum, maximum);
    row.spin = new SpinBoxEx(this);
    row.spin->setFixedSize(60, 20);
    row.spin->setRange(minimum, maximum);
    row.spin->setStyleSheet(sharedStyle());
    if (percent)
        row.unit = new QLabel(QStringLiteral("%"), this);
    return row;
}

// Swaps the groups before initUI() and fill() read them. With no set the page is disabled and the
// references are cleared, which keeps follow() from storing and the apply slot from sending.
void BrowsePropertyColortWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set) {
        setEnabled(false);
        m_pColor = nullptr;
        m_pCapability = nullptr;
        return;
    }
    setEnabled(true);
    m_pColor = set->m_pColorParas;
    m_pCapability = set->m_pCapability;
    initUI();
    if (DEVICE_ISONLINE) {
        if (m_pColor && m_pCapability)
            fill(m_pColor);
    } else if (m_pCapability) {
        // Offline the values are read from the same group that follow() writes to, so earlier
        // edits appear again.
        fill(offlineColor());
    }
}

void BrowsePropertyColortWidget::initUI()
{
    if (!m_pCapability)
        return;
    const Color *c = m_pCapability->m_color;
    m_contrast.setVisible(c->Contrast);
    m_saturation.setVisible(c->Saturation);
    m_hue.setVisible(c->Hue);
    m_sharpness.setVisible(c->Sharpness);
    // Narrowing a range clamps the value, which must not reach the set.
    const QSignalBlocker b1(m_sharpness.slider);
    // Slider and spin box clamp separately and would each report it. A value of 80 meeting a new
    // maximum of 10 becomes 10 in both, and offline follow() would then store that 10 as if the
    // user had chosen it.
    const QSignalBlocker b2(m_sharpness.spin);
    m_sharpness.slider->setRange(c->Sharpnessmin, c->Sharpnessmax);
    m_sharpness.spin->setRange(c->Sharpnessmin, c->Sharpnessmax);
}

// Loads the supported rows; a row whose flag is off keeps its old value, but it has been hidden by
// initUI(). A null group leaves the page as it is. The callers make sure that m_pCapability is
// set.
void BrowsePropertyColortWidget::fill(colorParas *group)
{
    if (!group)
        return;
    const Color *c = m_pCapability->m_color;
    // A fill shows what is stored; it is no edit.
    SignalBlockers blockers;
    for (const Row *row : {&m_contrast, &m_saturation, &m_hue, &m_sharpness}) {
        blockers.add(row->slider);
        blockers.add(row->spin);
    }
    if (c->Contrast)
        m_contrast.setValue(group->getContrast());
    if (c->Saturation)
        m_saturation.setValue(group->getSaturation());
    if (c->Hue)
        m_hue.setValue(group->getHue());
    if (c->Sharpness)
        m_sharpness.setValue(group->getAcutance());
}

// Shared by the eight value slots; the pointer to member selects the field to store. Moving the
// hue slider to -30 puts -30 in the spin box and, offline, in stored->Hue. The control that sent
// the signal already has the value, so setting it again changes nothing.
void BrowsePropertyColortWidget::follow(const Row &row, int value, int colorParas::*field)
{
    {
        // Without the blocks the partner's change would call follow() a second time.
        const QSignalBlocker b1(row.slider);
        const QSignalBlocker b2(row.spin);
        row.setValue(value);
    }
    // Online the change waits for the apply button. Without a selected colour group nothing is
    // stored either.
    if (DEVICE_ISONLINE || !m_pColor)
        return;
    if (colorParas *stored = offlineColor())
        stored->*field = value;
}

void BrowsePropertyColortWidget::slot_hueSliderValueChanged(int value) { follow(m_hue, value, &colorParas::Hue); }
void BrowsePropertyColortWidget::slot_hueSpinBoxValueChanged(int value) { follow(m_hue, value, &colorParas::Hue); }
void BrowsePropertyColortWidget::slot_contrastSliderValueChanged(int value)
{
    follow(m_contrast, value, &colorParas::Contrast);
}
void BrowsePropertyColortWidget::slot_contrastSpinBoxValueChanged(int value)
{
    follow(m_contrast, value, &colorParas::Contrast);
}
void BrowsePropertyColortWidget::slot_saturationSliderValueChanged(int value)
{
    follow(m_saturation, value, &colorParas::Saturation);
}
void BrowsePropertyColortWidget::slot_saturationSpinBoxValueChanged(int value)
{
    follow(m_saturation, value, &colorParas::Saturation);
}
void BrowsePropertyColortWidget::slot_acuitySliderValueChanged(int value)
{
    follow(m_sharpness, value, &colorParas::Acutance);
}
void BrowsePropertyColortWidget::slot_acuitySpinBoxValueChanged(int value)
{
    follow(m_sharpness, value, &colorParas::Acutance);
}

// Reads the spin boxes, which follow() keeps equal to the sliders, and passes on the supported
// values only.
void BrowsePropertyColortWidget::slot_applayBtnClicked()
{
    if (!m_pColor || !m_pCapability)
        return;
    const Color *c = m_pCapability->m_color;
    editUnlessRefused(m_pColor, [&] {
        if (c->Hue)
            m_pColor->setHue(m_hue.spin->value());
        if (c->Contrast)
            m_pColor->setContrast(m_contrast.spin->value());
        if (c->Saturation)
            m_pColor->setSaturation(m_saturation.spin->value());
        if (c->Sharpness)
            m_pColor->setAcutance(m_sharpness.spin->value());
        // Comes after the setters, so that it acts with the new values in place.
        m_pColor->setColor();
    });
}

void BrowsePropertyColortWidget::slot_resetBtnClicked()
{
    // With the signals live, each of these changes would pass through follow() on its own. The
    // offline fields are written together at the end instead.
    SignalBlockers blockers;
    for (const Row *row : {&m_contrast, &m_saturation, &m_hue, &m_sharpness}) {
        blockers.add(row->slider);
        blockers.add(row->spin);
    }
    m_contrast.setValue(DefaultContrast);
    m_saturation.setValue(DefaultSaturation);
    m_hue.setValue(DefaultHue);
    // The sharpness default is part of the capability. Without one, the first three rows show
    // their defaults, sharpness stays unchanged and nothing is stored.
    if (!m_pCapability)
        return;
    const int sharpness = m_pCapability->m_color->Sharpnessdefault;
    m_sharpness.setValue(sharpness);
    // Online the defaults are just shown; they reach the device when the user applies them.
    if (DEVICE_ISONLINE)
        return;
    if (colorParas *stored = offlineColor()) {
        stored->Hue = DefaultHue;
        stored->Contrast = DefaultContrast;
        stored->Saturation = DefaultSaturation;
        stored->Acutance = sharpness;
    }
}

void BrowsePropertyColortWidget::updateWidgetUI()
{
    // Offline there is nothing left to apply, since follow() has already stored the change.
    m_pApplyBtn->setVisible(DEVICE_ISONLINE);
}

void BrowsePropertyColortWidget::updateLanguage()
{
    // This order differs from that of the rows on the page. The label list and the indexes below
    // follow it, so the three have to be changed together.
    const QStringList captions{tr("色调"), tr("对比度"), tr("饱和度"), tr("锐度")};
    fitCaptions({m_hue.label, m_contrast.label, m_saturation.label, m_sharpness.label}, captions, 70);
    m_hue.label->setText(captions.at(0));
    m_contrast.label->setText(captions.at(1));
    m_saturation.label->setText(captions.at(2));
    m_sharpness.label->setText(captions.at(3));
    // The text is set before the width, because the measurement below reads it back from the
    // button.
    m_pApplyBtn->setText(tr("应用"));
    // As wide as the language's text needs.
    m_pApplyBtn->setFixedWidth(Controls::buttonWidthFor(m_pApplyBtn, m_pApplyBtn->text(), 80));
    m_pApplyBtn->setText(m_pApplyBtn->text());
    m_pResetBtn->setText(tr("默认"));
    // As wide as the language's text needs.
    m_pResetBtn->setFixedWidth(Controls::buttonWidthFor(m_pResetBtn, m_pResetBtn->text(), 80));
    m_pResetBtn->setText(m_pResetBtn->text());
}

// The three mouse handlers pass on the event pointer and do not call QFrame. Qt owns the event and
// it ends with the handler, so a receiver must be connected directly; a queued one would get a
// dangling pointer.
void BrowsePropertyColortWidget::mousePressEvent(QMouseEvent *event)
{
    emit signal_mousePressEvent(event);
}

void BrowsePropertyColortWidget::mouseReleaseEvent(QMouseEvent *event)
{
    emit signal_mouseReleaseEvent(event);
}

void BrowsePropertyColortWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit signal_mouseMoveEvent(event);
}

} // namespace Tovel
