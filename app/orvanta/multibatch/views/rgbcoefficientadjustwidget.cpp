/*
 * Edits a three-by-three set of colour coefficients through nine slider and spin box rows, spread
 * over a red, a green and a blue page. While a control moves, its partner is kept equal; a
 * finished edit goes through commit, which picks the RGB, HSI or manual way from the range's type,
 * updates m_coefficient and emits signal_valueChanged. One index from 0 to 8 links the specs,
 * rows, ranges and values: index / 3 is the page and index % 3 the place on it. The owner supplies
 * coefficients, ranges and shown values separately through setters.
 */
#include "rgbcoefficientadjustwidget.h"
#include "multibatch/multibatchlog.h"

#include "controlsutil.h"

#include "multibatchcontroller.h"
#include "multibatchviewsupport.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// One control's fixed data. It carries two flags because the same row stands for a colour part in
// RGB and manual mode and for hue, saturation or intensity in HSI mode.
struct ControlSpec
{
    const char *label;
    int initial;
    RodFlag rgbFlag;
    RodFlag hsiFlag;
};

// The order is binding, because the adjust methods get the index back by subtracting the first
// flag of the group. Index 5, for example, is the third row of the green page, with GreenBRod or
// GreenIntRod. The labels are only marked for translation here; buildPage calls tr on them when
// the widget exists.
const ControlSpec controlSpecs[9] = {
    {QT_TRANSLATE_NOOP("RGBCoefficientAdjustWidget", "红亮度"), 1883, RedRRod, RedHueRod},
    {QT_TRANSLATE_NOOP("RGBCoefficientAdjustWidget", "绿分量"), 0, RedGRod, RedSatRod},
    {QT_TRANSLATE_NOOP("RGBCoefficientAdjustWidget", "蓝分量"), 0, RedBRod, RedIntRod},
    {QT_TRANSLATE_NOOP("RGBCoefficientAdjustWidget", "红分量"), 0, GreenRRod, GreenHueRod},
    {QT_TRANSLATE_NOOP("RGBCoefficientAdjustWidget", "绿亮度"), 1883, GreenGRod, GreenSatRod},
    {QT_TRANSLATE_NOOP("RGBCoefficientAdjustWidget", "蓝分量"), 0, GreenBRod, GreenIntRod},
    {QT_TRANSLATE_NOOP("RGBCoefficientAdjustWidget", "红分量"), 0, BlueRRod, BlueHueRod},
    {QT_TRANSLATE_NOOP("RGBCoefficientAdjustWidget", "绿分量"), 0, BlueGRod, BlueSatRod},
    {QT_TRANSLATE_NOOP("RGBCoefficientAdjustWidget", "蓝亮度"), 1883, BlueBRod, BlueIntRod},
};

// The first index is the shown page, the second the button, so the pressed names lie on the
// diagonal. Style rules select on these exact strings, so their spelling cannot be changed here
// alone.
const char *const pageButtonNames[3][3] = {
    {"PressedRCoefficentBtn", "NormalGCoefficentBtn", "NormalBCoefficentBtn"},
    {"NormalRCoefficentBtn", "PressedGCoefficentBtn", "NormalBCoefficentBtn"},
    {"NormalRCoefficentBtn", "NormalGCoefficentBtn", "PressedBCoefficentBtn"},
};

const Qt::GlobalColor pageColours[3] = {Qt::red, Qt::green, Qt::blue};
} // namespace

RGBCoefficientAdjustWidget::RGBCoefficientAdjustWidget(QWidget *parent)
    : QFrame(parent)
{
    MultiBatchViews::initResources();
    // Defined starting values until the owner sets its own: all controls
    // span 0..2047 and show their initial values.
    for (int i = 0; i < 9; ++i) {
        m_adjustRange.minimum[i] = 0;
        m_adjustRange.maximum[i] = CoefficientOne;
        m_adjustValue.value[i] = controlSpecs[i].initial;
    }
    setFixedSize(m_widgetWidth, m_widgetHeight);
    buildUI();
}

RGBCoefficientAdjustWidget::~RGBCoefficientAdjustWidget() = default;

void RGBCoefficientAdjustWidget::buildUI()
{
    const QString texts[3] = {tr("红色系数"), tr("绿色系数"), tr("蓝色系数")};
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    for (int i = 0; i < 3; ++i) {
        m_pageButtons[i] = new QPushButton(this);
        // Room for the colour names of every language ("Зелёный").
        m_pageButtons[i]->setFixedSize(100, 30);
        m_pageButtons[i]->setObjectName(QLatin1String(pageButtonNames[0][i]));
        setPushBtnText(m_pageButtons[i], texts[i]);
        buttonRow->addWidget(m_pageButtons[i]);
    }
    buttonRow->addStretch();
    connect(m_pageButtons[0], &QPushButton::clicked, this, &RGBCoefficientAdjustWidget::slot_RCoefficentBtnClicked);
    connect(m_pageButtons[1], &QPushButton::clicked, this, &RGBCoefficientAdjustWidget::slot_GCoefficentBtnClicked);
    connect(m_pageButtons[2], &QPushButton::clicked, this, &RGBCoefficientAdjustWidget::slot_BCoefficentBtnClicked);

    m_contentFrame = new QFrame(this);
    m_contentFrame->setFixedWidth(m_widgetWidth);
    auto *pages = new QHBoxLayout(m_contentFrame);
    pages->setSpacing(0);
    pages->setContentsMargins(0, 0, 0, 0);
    // The pages start at controls 0, 3 and 6. All three share one layout, and since showPage hides
    // two of them, the visible one gets the whole room.
    for (int p = 0; p < 3; ++p) {
        m_pages[p] = buildPage(p * 3);
        pages->addWidget(m_pages[p]);
    }

    auto *main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addLayout(buttonRow);
    main->addWidget(m_contentFrame);
    // Sets the buttons' names first, so the sheet loaded next already meets the final ones.
    showPage(0);

    m_styleSheet = MultiBatchViews::styleSheetText(
        QStringLiteral(":/multibatchresource/style/multibatchcoefficientadjustwidget.css"));
    setStyleSheet(m_styleSheet);
}

// Builds the rows of the controls first to first + 2; first must be 0, 3 or 6 for the rows to
// belong to one colour.
QFrame *RGBCoefficientAdjustWidget::buildPage(int first)
{
    auto *page = new QFrame(m_contentFrame);
    page->setFrameShape(QFrame::NoFrame);
    page->setFixedSize(m_widgetWidth, m_frameHeight);
    auto *rows = new QVBoxLayout(page);
    rows->setSpacing(10);
    rows->setContentsMargins(0, 16, 0, 0);
    for (int i = first; i < first + 3; ++i) {
        auto *label = new QLabel(page);
        label->setFixedSize(80, Controls::lineHeight(label, 20));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        CoefficientSliderRow &row = m_rows[i];
        row.build(page, label, controlSpecs[i].initial, CoefficientOne);
        setLabelText(label, tr(controlSpecs[i].label));
        rows->addLayout(row.layout(16));
        // The lambdas capture the index by value because the loop variable is gone when a signal
        // arrives. Changes of value are only mirrored; the commit waits for the release of the
        // slider or the end of typing, so a drag from 0 to 300 leads to one commit and not to
        // hundreds.
        connect(row.slider, &QSlider::valueChanged, this, [this, i](int v) { m_rows[i].mirror(v); });
        connect(row.spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, i](int v) { m_rows[i].mirror(v); });
        connect(row.slider, &QSlider::sliderReleased, this, [this, i] { commit(i); });
        connect(row.spinBox, &QSpinBox::editingFinished, this, [this, i] { commit(i); });
    }
    return page;
}

// Needs the frame and pages made by buildUI. The width is also stored, while the heights stay as
// they were.
void RGBCoefficientAdjustWidget::setWidgetWidth(int width)
{
    m_widgetWidth = width;
    setFixedSize(width, m_widgetHeight);
    m_contentFrame->setFixedWidth(width);
    for (QFrame *page : m_pages)
        page->setFixedSize(width, m_frameHeight);
}

void RGBCoefficientAdjustWidget::setLabelText(QLabel *label, const QString &text)
{
    fitLabelText(label, text);
}

void RGBCoefficientAdjustWidget::setPushBtnText(QPushButton *button, const QString &text)
{
    fitButtonText(button, text);
}

// Stores the starting point for the next commit and leaves the rows untouched; the shown numbers
// come from setAdjustRGBValue.
void RGBCoefficientAdjustWidget::setCoefficient(const BatchCoefficient &coefficient)
{
    m_coefficient = coefficient;
}

// Besides the limits, the range brings the type by which commit chooses its way. Set it before the
// values: QSlider and QSpinBox clamp setValue to their current limits, so 3000 set under a maximum
// of 2047 would show as 2047.
void RGBCoefficientAdjustWidget::setAdjustRange(const AdjustRange &range)
{
    m_adjustRange = range;
    updateUIAdjustRange();
}

void RGBCoefficientAdjustWidget::updateUIAdjustRange()
{
    for (int i = 0; i < 9; ++i)
        m_rows[i].setRange(m_adjustRange.minimum[i], m_adjustRange.maximum[i]);
}

void RGBCoefficientAdjustWidget::setAdjustRGBValue(const AdjustValue &value)
{
    m_adjustValue = value;
    updateUIAdjustValue();
    qCDebug(lcMultiBatch) << "m_RedR: " << value.value[0] << "m_RedG: " << value.value[1] << "m_RedB: " << value.value[2]
             << "m_GreenR: " << value.value[3] << "m_GreenG: " << value.value[4] << "m_GreenB: " << value.value[5]
             << "m_BlueR: " << value.value[6] << "m_BlueG: " << value.value[7] << "m_BlueB: " << value.value[8];
}

void RGBCoefficientAdjustWidget::updateUIAdjustValue()
{
    for (int i = 0; i < 9; ++i) {
        // These calls can fire valueChanged, which mirrors but does not commit, so values set by
        // the owner do not come back as signal_valueChanged.
        m_rows[i].slider->setValue(m_adjustValue.value[i]);
        m_rows[i].spinBox->setValue(m_adjustValue.value[i]);
    }
    // Makes the shown values the new baseline; without it, a spin box merely losing focus could
    // pass for an edit.
    for (CoefficientSliderRow &row : m_rows)
        row.markCommitted();
}

// page must be 0, 1 or 2, as it indexes the tables unchecked.
void RGBCoefficientAdjustWidget::showPage(int page)
{
    for (int p = 0; p < 3; ++p) {
        m_pages[p]->setVisible(p == page);
        m_pageButtons[p]->setObjectName(QLatin1String(pageButtonNames[page][p]));
    }
    // Re-applied so the buttons take the rules of their new names.
    setStyleSheet(m_styleSheet);
    m_color = pageColours[page];
}

// The page is switched before the signal goes out, so a listener finds the page and m_color
// already changed. The other two buttons work the same way.
void RGBCoefficientAdjustWidget::slot_RCoefficentBtnClicked()
{
    showPage(0);
    emit signal_rgbShowPreview(Qt::red);
}

void RGBCoefficientAdjustWidget::slot_GCoefficentBtnClicked()
{
    showPage(1);
    emit signal_rgbShowPreview(Qt::green);
}

void RGBCoefficientAdjustWidget::slot_BCoefficentBtnClicked()
{
    showPage(2);
    emit signal_rgbShowPreview(Qt::blue);
}

void RGBCoefficientAdjustWidget::commit(int control)
{
    CoefficientSliderRow &row = m_rows[control];
    // editingFinished also comes when a spin box loses focus without a change; such calls end here
    // and emit nothing.
    if (row.unchangedSinceCommit())
        return;
    const adjust_Type kind = m_adjustRange.type;
    // Integer division finds the first row of the page: for control 5 it gives 3, so rows 3, 4 and
    // 5 are read. All three are needed because the adjust functions take a full colour row.
    const int first = control / 3 * 3;
    const int t0 = m_rows[first].value(), t1 = m_rows[first + 1].value(), t2 = m_rows[first + 2].value();
    RodFlag flag = controlSpecs[control].rgbFlag;
    if (kind == HsiMode) {
        flag = controlSpecs[control].hsiFlag;
        hsiAdjust(flag, t0, t1, t2);
    } else if (kind == ManualMode) {
        manualAdjust(flag, t0, t1, t2);
    } else {
        rgbAdjust(flag, t0, t1, t2);
    }
    emit signal_valueChanged(kind, flag);
    // Done last, so the baseline is the value the control ends with, also when an adjust step has
    // put an earlier one back.
    row.markCommitted();
}

void RGBCoefficientAdjustWidget::logCoefficient(const char *prefix) const
{
    const BatchCoefficient &c = m_coefficient;
    qCDebug(lcMultiBatch) << prefix << "m_RedR: " << c.redRCoef << "m_RedG: " << c.redGCoef << "m_RedB: " << c.redBCoef
             << "m_GreenR: " << c.greenRCoef << "m_GreenG: " << c.greenGCoef << "m_GreenB: " << c.greenBCoef
             << "m_BlueR: " << c.blueRCoef << "m_BlueG: " << c.blueGCoef << "m_BlueB: " << c.blueBCoef;
}

// The flag's distance from RedRRod is the control index, and flags outside this group of nine are
// ignored. The three values are the page's row in order.
void RGBCoefficientAdjustWidget::rgbAdjust(RodFlag flag, int v0, int v1, int v2)
{
    const int control = int(flag) - int(RedRRod);
    if (control < 0 || control > 8)
        return;
    Coefficient c;
    // The change is tried on a converted copy, so a refusal leaves m_coefficient as it was.
    MultiBatchController::convertToCoefficient(m_coefficient, c);
    bool accepted = true;
    bool changed = false;
    // With any other adjust type nothing is computed: the step counts as accepted and the
    // control's value is remembered, but the coefficients stay.
    if (m_hsAdjustType == CoefficientPanelAdjust) {
        accepted = setCoefficientByType(flag, v0, v1, v2, c);
        changed = accepted;
    } else if (m_hsAdjustType == BalanceDialogAdjust) {
        accepted = setCoefficientByTypeWithWhite(flag, v0, v1, v2, c);
        changed = accepted;
    }
    if (!accepted) {
        // Puts slider and spin box back to the last accepted value.
        m_rows[control].mirror(m_adjustValue.value[control]);
        return;
    }
    const int own[3] = {v0, v1, v2};
    // Only the edited control's value is stored: control 5 takes own[2], which is v2.
    m_adjustValue.value[control] = own[control % 3];
    if (changed)
        MultiBatchController::convertToBatchCoefficient(c, m_coefficient);
    logCoefficient(" REB<<<");
}

// Runs like rgbAdjust, but counts flags from RedHueRod and reads the three values as hue,
// saturation and intensity of the page's colour. In this mode m_adjustValue therefore holds HSI
// numbers, while m_coefficient still holds coefficients.
void RGBCoefficientAdjustWidget::hsiAdjust(RodFlag flag, int v0, int v1, int v2)
{
    const int control = int(flag) - int(RedHueRod);
    if (control < 0 || control > 8)
        return;
    Coefficient c;
    MultiBatchController::convertToCoefficient(m_coefficient, c);
    HsiRow row;
    row.hue = v0;
    row.saturation = v1;
    row.intensity = v2;
    bool accepted = true;
    bool changed = false;
    if (m_hsAdjustType == CoefficientPanelAdjust) {
        accepted = setCoefficientRowByHsi(flag, row, c);
        changed = accepted;
    } else if (m_hsAdjustType == BalanceDialogAdjust) {
        accepted = setCoefficientRowByHsi2(flag, row, c);
        changed = accepted;
    }
    if (!accepted) {
        m_rows[control].mirror(m_adjustValue.value[control]);
        return;
    }
    const int own[3] = {v0, v1, v2};
    m_adjustValue.value[control] = own[control % 3];
    if (changed)
        MultiBatchController::convertToBatchCoefficient(c, m_coefficient);
    logCoefficient(" HSI<<<");
}

// Takes the same flags as rgbAdjust but does not look at m_hsAdjustType and does not touch
// m_adjustValue.
void RGBCoefficientAdjustWidget::manualAdjust(RodFlag flag, int v0, int v1, int v2)
{
    const int control = int(flag) - int(RedRRod);
    if (control < 0 || control > 8)
        return;
    Coefficient c;
    MultiBatchController::convertToCoefficient(m_coefficient, c);
    if (setCoefficientByTypeManual(flag, v0, v1, v2, c)) {
        MultiBatchController::convertToBatchCoefficient(c, m_coefficient);
        return;
    }
    // Converted afresh, because the refused call was handed c and may have altered it. The control
    // returns to the coefficient in force, not to a remembered slider value.
    Coefficient current;
    MultiBatchController::convertToCoefficient(m_coefficient, current);
    m_rows[control].mirror(current.at(control));
}
