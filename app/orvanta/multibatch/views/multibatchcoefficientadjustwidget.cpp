/*
 * Builds a fixed-size panel of preview, parameter and apply sections, and keeps the shared
 * Batchscreenpreview instance in step with the preview controls. A colour, brightness or cycle
 * change is written to that instance, and the user-driven paths end in
 * updatePreviewScreenColorCheckBox(), which stops the colour cycle timer or restarts it.
 * m_currentColor ties these paths together: a colour change stores it, and a timer restart looks
 * up its place in m_cycleColorList. The style text and the timer must exist before buildUI() runs,
 * because the build steps use both.
 */
#include "multibatchcoefficientadjustwidget.h"

#include "balanceadjustdialog.h"
#include "controlsutil.h"
#include "batchmodelmanager.h"
#include "elidingcontrols.h"
#include "multibatchcontroller.h"
#include "multibatchdata.h"
#include "multibatchscreenpreviewer.h"
#include "multibatchutils.h"
#include "multibatchviewsupport.h"
#include "rgbcoefficientadjustwidget.h"
#include "toolbuttons.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

using Orvanta::MultiBatchUtils::MultiBatchPushButton;
using Orvanta::MultiBatchUtils::ProcessingWidget;

namespace {
// With a null cls the "class" property stays unset, so style rules that select on a class do not
// match the frame. The parent owns the result.
QFrame *plainFrame(QWidget *parent, const char *cls = nullptr)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    if (cls)
        frame->setProperty("class", QLatin1String(cls));
    return frame;
}

// Equal stretches on both sides keep the title centred whatever its text width. The returned
// layout has no parent yet, so the caller must add it to another layout, which then takes
// ownership.
QHBoxLayout *titleRow(QLabel *title)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(title);
    row->addStretch();
    return row;
}

QLabel *titleLabel(QWidget *parent, const QString &text, int height)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("class", QStringLiteral("ResultTitleLabel"));
    label->setFixedHeight(Controls::lineHeight(label, height));
    return label;
}

QLabel *contentSplit(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(1);
    line->setProperty("class", QStringLiteral("ContentSplitLabel"));
    return line;
}

// Installs the layout on the section itself, so call it once per widget: Qt refuses a second
// layout on a widget that already has one. The side margins of 8 keep the split line off the
// frame's edges.
QVBoxLayout *sectionLayout(QWidget *section)
{
    auto *layout = new QVBoxLayout(section);
    layout->setSpacing(0);
    layout->setContentsMargins(8, 0, 8, 0);
    return layout;
}

// Makes a fixed-size button where w is the wanted width and the measured text can ask for another.
// The text passed in must be the one finally shown, because the width is not worked out again
// later.
MultiBatchPushButton *noActiveButton(QWidget *parent, const QString &text, int w, int h)
{
    auto *button = new MultiBatchPushButton(parent);
    // The class has to be set before the button is polished, so that the style rules for it
    // already apply when the width is measured.
    button->setProperty("class", QStringLiteral("NoActive"));
    // As wide as the language's text needs inside the style's padding.
    button->ensurePolished();
    button->setFixedSize(Controls::buttonWidthFor(button, text, w), h);
    button->setText(text);
    return button;
}

QSpinBox *spinBox(QWidget *parent, int minimum, int maximum, int value)
{
    auto *spin = new QSpinBox(parent);
    spin->setFixedSize(60, Controls::lineHeight(spin, 20));
    // The range comes before the value because a new QSpinBox accepts 0 to 99 and clamps the rest.
    // With the order swapped, the brightness start of 127 would become 99.
    spin->setRange(minimum, maximum);
    spin->setSingleStep(1);
    spin->setValue(value);
    spin->setAttribute(Qt::WA_MacShowFocusRect, false);
    return spin;
}
} // namespace

// The order matters here. buildParamAdjustWidgetUI() hands m_styleSheet to the image labels, and
// buildEffectAdjustWidgetUI() ends in a call that touches m_cycleTimer, so both are set up before
// buildUI().
MultiBatchCoefficientAdjustWidget::MultiBatchCoefficientAdjustWidget(QWidget *parent)
    : QFrame(parent)
{
    MultiBatchViews::initResources();
    setObjectName(QStringLiteral("MultiBatchCoefficientAdjustWidget"));
    m_styleSheet = MultiBatchViews::styleSheetText(
        QStringLiteral(":/multibatchresource/style/multibatchcoefficientadjustwidget.css"));
    setStyleSheet(m_styleSheet);
    // The order of this list is the order in which automatic switching shows the colours.
    for (int colour : MultiBatchViews::previewColourCycle())
        m_cycleColorList << Qt::GlobalColor(colour);
    m_cycleTimer = new QTimer(this);
    connect(m_cycleTimer, &QTimer::timeout, this, &MultiBatchCoefficientAdjustWidget::slot_timeOut);
    buildUI();

    m_balanceAdjustDialog = new BalanceAdjustDialog(this);
    m_processingWidget = new ProcessingWidget(this);
    connect(m_balanceAdjustDialog, &BalanceAdjustDialog::signal_closeBalanceAdjustDialog, this,
            &MultiBatchCoefficientAdjustWidget::slot_closeBalanceAdjustDialog);
    connect(m_balanceAdjustDialog, &BalanceAdjustDialog::signal_rgbShowPreview, this,
            &MultiBatchCoefficientAdjustWidget::slot_balanceAdjustShowPreview);
    // This and the next two connections join signal to signal, so the dialog's requests are passed
    // on unchanged and users of this widget need not know about the dialog.
    connect(m_balanceAdjustDialog, &BalanceAdjustDialog::signal_loadBatchItems, this,
            &MultiBatchCoefficientAdjustWidget::signal_loadBatchItems);
    connect(m_balanceAdjustDialog, &BalanceAdjustDialog::signal_curReferBatchName, this,
            &MultiBatchCoefficientAdjustWidget::signal_curReferBatchName);
    connect(m_balanceAdjustDialog, &BalanceAdjustDialog::signal_setStatusBarMsg, this,
            &MultiBatchCoefficientAdjustWidget::signal_setStatusBarMsg);

    buildStepConnections();
    // The editors start disabled. The start check box is not among the widgets this call covers,
    // so it stays usable.
    initParamWidgetDisabled(true);
    // initParamWidgetDisabled() does not touch the apply and undo-all buttons, so their state has
    // to be set separately.
    m_applyAdjustBtn->setEnabled(false);
    m_redoAllAdjustBtn->setEnabled(false);
}

// The timer is a child of this widget and is deleted by QObject, so it is stopped here but must
// not be deleted as well.
MultiBatchCoefficientAdjustWidget::~MultiBatchCoefficientAdjustWidget()
{
    m_cycleTimer->stop();
}

// Sizes the label to its text plus 4 pixels, within limits, and moves text that is too long into a
// tooltip. With limits 90 and 30, a 20 pixel text gives width 30, a 50 pixel text gives 54, and a
// 120 pixel text gives 90 with an ellipsis and the full text as tooltip. The limit is compared
// with the bare text, so a text of exactly 90 gets 94.
void MultiBatchCoefficientAdjustWidget::setLabelText(QLabel *label, const QString &text, int maxWidth, int minWidth)
{
    const QFontMetrics metrics(label->font());
    const int w = metrics.horizontalAdvance(text);
    int width = w + 4;
    if (w > maxWidth) {
        label->setToolTip(text);
        width = maxWidth;
    } else {
        // Clears the tooltip left by an earlier, longer text when the label is reused.
        label->setToolTip(QString());
        if (w < minWidth)
            width = minWidth;
    }
    label->setFixedWidth(width);
    label->setText(metrics.elidedText(text, Qt::ElideRight, width));
}

// m_mainFrame must come first because the three build steps use it as parent. The layout comes
// last because it needs the section frames those steps create.
void MultiBatchCoefficientAdjustWidget::buildUI()
{
    m_mainFrame = plainFrame(this);
    // The height is the sum of the three section heights, 195 + 332 + 97 = 624. Change it together
    // with them, or the sections no longer fit exactly.
    m_mainFrame->setFixedSize(335, 624);
    buildEffectAdjustWidgetUI();
    buildParamAdjustWidgetUI();
    buildApplyAdjustWidgetUI();
    auto *layout = new QVBoxLayout(m_mainFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_resultShowFrame);
    layout->addWidget(m_paramAdjustWidget);
    layout->addWidget(m_applyAdjustWidget);
    layout->addStretch();
}

void MultiBatchCoefficientAdjustWidget::buildEffectAdjustWidgetUI()
{
    m_resultShowFrame = plainFrame(m_mainFrame, "ResultShowFrame");
    m_resultShowFrame->setFixedSize(335, 195);
    m_resultContentFrame = plainFrame(m_resultShowFrame);

    // Pairs the address of a member pointer with a style class, so that one loop can create the
    // radio buttons and store each in its own member.
    struct Swatch
    {
        QRadioButton **radio;
        const char *cls;
    };
    const Swatch swatches[7] = {{&m_redRadioBtn, "RedLabel"},       {&m_greenRadioBtn, "GreenLabel"},
                                {&m_deepBlueRadioBtn, "DeepBlueLabel"}, {&m_lightBlueRadioBtn, "LightBlueLabel"},
                                {&m_yellowRadioBtn, "YellowLabel"}, {&m_purpleRadioBtn, "PurpleLabel"},
                                {&m_whiteRadioBtn, "WhiteLabel"}};
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    QHBoxLayout *colourRows[2] = {new QHBoxLayout, new QHBoxLayout};
    for (int i = 0; i < 7; ++i) {
        *swatches[i].radio = new QRadioButton(m_resultContentFrame);
        group->addButton(*swatches[i].radio);
        auto *label = new QLabel(m_resultContentFrame);
        label->setFixedSize(22, 16);
        label->setProperty("class", QLatin1String(swatches[i].cls));
        auto *pair = new QHBoxLayout;
        pair->setSpacing(8);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->addWidget(*swatches[i].radio);
        pair->addWidget(label);
        // Indexes 0 to 3 go in the first row and 4 to 6 in the second, giving rows of four and
        // three colours.
        colourRows[i < 4 ? 0 : 1]->addLayout(pair);
    }
    for (QHBoxLayout *row : colourRows) {
        row->setSpacing(20);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
    }

    auto *brightnessRow = new QHBoxLayout;
    brightnessRow->setSpacing(16);
    brightnessRow->setContentsMargins(0, 0, 0, 0);
    m_brightnessLabel = new QLabel(m_resultContentFrame);
    m_brightnessLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_brightnessLabel->setFixedHeight(Controls::lineHeight(m_brightnessLabel, 20));
    setLabelText(m_brightnessLabel, tr("亮度"), 90, 30);
    m_brightnessSlider = new QSlider(Qt::Horizontal, m_resultContentFrame);
    m_brightnessSlider->setFixedHeight(20);
    // The slider and the spin box need the same range and start value, because
    // slot_brightnessValueChanged() copies the value between them. A narrower range on one side
    // would clamp the value and push it back to the other.
    m_brightnessSlider->setRange(0, 255);
    m_brightnessSlider->setSingleStep(1);
    m_brightnessSlider->setValue(127);
    m_brightnessSpinBox = spinBox(m_resultContentFrame, 0, 255, 127);
    brightnessRow->addWidget(m_brightnessLabel);
    brightnessRow->addWidget(m_brightnessSlider);
    brightnessRow->addWidget(m_brightnessSpinBox);

    auto *cycleRow = new QHBoxLayout;
    cycleRow->setSpacing(16);
    cycleRow->setContentsMargins(0, 0, 0, 0);
    m_autoSwitchCheckBox = new CheckBoxEx(m_resultContentFrame);
    m_autoSwitchCheckBox->setFixedSize(150, Controls::lineHeight(m_autoSwitchCheckBox, 20));
    m_autoSwitchCheckBox->setText(tr("自动切换"));
    m_cycleLabel = new LabelEx(m_resultContentFrame);
    m_cycleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cycleLabel->setFixedSize(50, Controls::lineHeight(m_cycleLabel, 20));
    m_cycleLabel->setText(tr("循环"));
    // The value is in seconds, and updatePreviewScreenColorCheckBox() turns it into milliseconds.
    // The minimum of 1 keeps the timer interval from being zero, which would fire on every pass of
    // the event loop.
    m_cycleSpinBox = spinBox(m_resultContentFrame, 1, 60, 3);
    m_cycleSpinBox->setEnabled(false);
    cycleRow->addWidget(m_autoSwitchCheckBox);
    cycleRow->addWidget(m_cycleLabel);
    cycleRow->addWidget(m_cycleSpinBox);

    auto *content = new QVBoxLayout(m_resultContentFrame);
    content->setSpacing(16);
    content->setContentsMargins(24, 24, 24, 16);
    content->addLayout(colourRows[0]);
    content->addLayout(colourRows[1]);
    content->addLayout(brightnessRow);
    content->addLayout(cycleRow);

    QVBoxLayout *section = sectionLayout(m_resultShowFrame);
    section->addLayout(titleRow(titleLabel(m_resultShowFrame, tr("效果预览"), 32)));
    section->addWidget(contentSplit(m_resultShowFrame));
    section->addWidget(m_resultContentFrame);

    // The radio buttons are connected through clicked, which setChecked() does not emit. The cycle
    // timer can therefore move the selection without running the slots meant for a user's choice.
    connect(m_redRadioBtn, &QRadioButton::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_redRadioBtnClicked);
    connect(m_greenRadioBtn, &QRadioButton::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_greenRadioBtnClicked);
    connect(m_deepBlueRadioBtn, &QRadioButton::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_deepBlueRadioBtnClicked);
    connect(m_lightBlueRadioBtn, &QRadioButton::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_lightBlueRadioBtnClicked);
    connect(m_yellowRadioBtn, &QRadioButton::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_yellowRadioBtnClicked);
    connect(m_purpleRadioBtn, &QRadioButton::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_purpleRadioBtnClicked);
    connect(m_whiteRadioBtn, &QRadioButton::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_whiteRadioBtnClicked);
    // While the value is changing, the two controls just mirror each other. The previewer receives
    // the brightness from slot_brightnessSliderReleased(), so dragging does not send it every step
    // in between.
    connect(m_brightnessSlider, &QSlider::valueChanged, this,
            &MultiBatchCoefficientAdjustWidget::slot_brightnessValueChanged);
    connect(m_brightnessSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MultiBatchCoefficientAdjustWidget::slot_brightnessValueChanged);
    connect(m_brightnessSlider, &QSlider::sliderReleased, this,
            &MultiBatchCoefficientAdjustWidget::slot_brightnessSliderReleased);
    connect(m_brightnessSpinBox, &QSpinBox::editingFinished, this,
            &MultiBatchCoefficientAdjustWidget::slot_brightnessSliderReleased);
    connect(m_autoSwitchCheckBox, &QCheckBox::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_autoSwitchCheckBoxClicked);
    connect(m_cycleSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MultiBatchCoefficientAdjustWidget::slot_cycleSpinBoxValueChanged);

    // The start colour is set in three places that have to agree: the checked button,
    // m_currentColor and the previewer. No clicked signal fires here, so nothing else would bring
    // them in line.
    m_redRadioBtn->setChecked(true);
    m_currentColor = Qt::red;
    Batchscreenpreview::instance()->setRectAreaBgColor(Qt::red);
    emit signal_rectListShow(false);
    updatePreviewScreenColorCheckBox();
}

// Puts the parameter frame and the temperature frame in one layout with the same fixed height of
// 332. The section has room for one of them, so the temperature frame starts hidden and showing
// either one means hiding the other.
void MultiBatchCoefficientAdjustWidget::buildParamAdjustWidgetUI()
{
    m_paramAdjustWidget = plainFrame(m_mainFrame, "AdjustFrame");
    m_paramAdjustWidget->setFixedSize(335, 332);
    m_paramAdjustFrame = plainFrame(m_paramAdjustWidget, "ParamAdjustFrame");
    m_paramAdjustFrame->setFixedHeight(332);
    m_temperatureFrame = plainFrame(m_paramAdjustWidget, "TemperatureFrame");
    m_temperatureFrame->setFixedHeight(332);
    auto *stack = new QVBoxLayout(m_paramAdjustWidget);
    stack->setSpacing(0);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_paramAdjustFrame);
    stack->addWidget(m_temperatureFrame);
    m_temperatureFrame->hide();

    // Parameter frame.
    m_paramContentFrame = plainFrame(m_paramAdjustFrame, "ParamAdjustFrame");
    m_startAdjustCheckBox = new CheckBoxEx(m_paramContentFrame);
    m_startAdjustCheckBox->setFixedSize(260, Controls::lineHeight(m_startAdjustCheckBox, 20));
    m_startAdjustCheckBox->setText(tr("开始调整"));
    auto *modeRow = new QHBoxLayout;
    modeRow->setSpacing(16);
    modeRow->setContentsMargins(10, 0, 0, 0);
    m_adjustModeLabel = new QLabel(m_paramContentFrame);
    m_adjustModeLabel->setFixedHeight(Controls::lineHeight(m_adjustModeLabel, 20));
    m_adjustModeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelText(m_adjustModeLabel, tr("调整模式"), 100, 52);
    // The RGB and HSI buttons exclude each other because they share a parent. The colour buttons
    // live in another frame and their own group, so a choice here leaves them alone.
    m_rgbRadioBtn = new QRadioButton(QStringLiteral("RGB"), m_paramContentFrame);
    m_rgbRadioBtn->setChecked(true);
    m_hsiRadioBtn = new QRadioButton(QStringLiteral("HSI"), m_paramContentFrame);
    modeRow->addWidget(m_adjustModeLabel);
    modeRow->addWidget(m_rgbRadioBtn);
    modeRow->addWidget(m_hsiRadioBtn);
    modeRow->addStretch();
    m_rgbAdjustWidget = new RGBCoefficientAdjustWidget(m_paramContentFrame);
    m_hsiAdjustWidget = new RGBCoefficientAdjustWidget(m_paramContentFrame);
    // The hidden editor has to match the initial radio state, in which RGB is checked.
    m_hsiAdjustWidget->hide();
    // The HSI editor is the same class as the RGB one with its nine labels renamed. The list runs
    // in groups of three, so i % 3 picks the name: index 4, the green G label, gets hsi[1].
    // Reordering the list would put wrong names on the fields.
    const QString hsi[3] = {tr("色调"), tr("饱和度"), tr("亮度")};
    const QList<QLabel *> hsiLabels{
        m_hsiAdjustWidget->getRedRLabel(),   m_hsiAdjustWidget->getRedGLabel(),   m_hsiAdjustWidget->getRedBLabel(),
        m_hsiAdjustWidget->getGreenRLabel(), m_hsiAdjustWidget->getGreenGLabel(), m_hsiAdjustWidget->getGreenBLabel(),
        m_hsiAdjustWidget->getBlueRLabel(),  m_hsiAdjustWidget->getBlueGLabel(),  m_hsiAdjustWidget->getBlueBLabel()};
    for (int i = 0; i < 9; ++i)
        m_hsiAdjustWidget->setLabelText(hsiLabels[i], hsi[i % 3]);
    m_rgbAdjustWidget->setHsAdjustType(CoefficientPanelAdjust);
    m_hsiAdjustWidget->setHsAdjustType(CoefficientPanelAdjust);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    m_balanceAdjustBtn = noActiveButton(m_paramContentFrame, tr("平衡"), 80, 30);
    m_undoAdjustBtn = noActiveButton(m_paramContentFrame, tr("撤回"), 80, 30);
    buttonRow->addWidget(m_balanceAdjustBtn);
    buttonRow->addStretch();
    buttonRow->addWidget(m_undoAdjustBtn);
    auto *entryRow = new QHBoxLayout;
    entryRow->setSpacing(0);
    entryRow->setContentsMargins(0, 0, 0, 0);
    m_toTempAdjustBtn = new ToolButtonCombine(m_paramContentFrame, ToolButtonCombine::LeftTextRightImage);
    m_toTempAdjustBtn->setIsEnableEvent(false);
    m_toTempAdjustBtn->setFixedHeight(30);
    m_toTempAdjustBtn->setMinimumWidth(150);
    m_toTempAdjustBtn->setMaximumWidth(200);
    m_toTempAdjustBtn->setText(tr("色温调整"));
    m_toTempAdjustBtn->setObjectName(QStringLiteral("ToolButtonCombine"));
    if (QLabel *image = m_toTempAdjustBtn->getRightImageLabel()) {
        // The object name is set before the style sheet so that id selectors in the sheet can
        // match when the label is styled.
        image->setObjectName(QStringLiteral("ToolBtnCombineRightImageLabel"));
        image->setStyleSheet(m_styleSheet);
    }
    if (QLabel *text = m_toTempAdjustBtn->getLeftTextLabel())
        text->setObjectName(QStringLiteral("ToolButtonCombineTextLabel"));
    // Being explicitly hidden, the button stays out of sight when the layout adds it below, and
    // takes up no room.
    m_toTempAdjustBtn->hide();
    entryRow->addStretch();
    entryRow->addWidget(m_toTempAdjustBtn);
    auto *paramContent = new QVBoxLayout(m_paramContentFrame);
    paramContent->setSpacing(16);
    paramContent->setContentsMargins(24, 16, 26, 16);
    paramContent->addWidget(m_startAdjustCheckBox);
    paramContent->addLayout(modeRow);
    paramContent->addWidget(m_rgbAdjustWidget);
    paramContent->addWidget(m_hsiAdjustWidget);
    paramContent->addLayout(buttonRow);
    paramContent->addLayout(entryRow);
    QVBoxLayout *paramSection = sectionLayout(m_paramAdjustFrame);
    paramSection->addLayout(titleRow(titleLabel(m_paramAdjustFrame, tr("参数调整"), 32)));
    paramSection->addWidget(contentSplit(m_paramAdjustFrame));
    paramSection->addWidget(m_paramContentFrame);

    // Colour temperature frame.
    m_temperatureContentFrame = plainFrame(m_temperatureFrame, "ParamAdjustFrame");
    auto *tempRow = new QHBoxLayout;
    tempRow->setSpacing(16);
    tempRow->setContentsMargins(0, 0, 0, 0);
    m_tempLabel = new QLabel(m_temperatureContentFrame);
    m_tempLabel->setFixedHeight(20);
    m_tempLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelText(m_tempLabel, tr("色温调整"), 100, 52);
    m_tempSlider = new QSlider(Qt::Horizontal, m_temperatureContentFrame);
    m_tempSlider->setFixedHeight(20);
    // As with the spin boxes, the range has to be set first. A new slider runs from 0 to 99 and
    // would clamp 6500.
    m_tempSlider->setRange(4000, 9500);
    m_tempSlider->setValue(6500);
    m_tempSlider->setSingleStep(1);
    m_tempSpinBox = spinBox(m_temperatureContentFrame, 4000, 9500, 6500);
    tempRow->addWidget(m_tempLabel);
    tempRow->addWidget(m_tempSlider);
    tempRow->addWidget(m_tempSpinBox);
    auto *undoRow = new QHBoxLayout;
    undoRow->setSpacing(16);
    undoRow->setContentsMargins(0, 0, 0, 0);
    m_tempUndoBtn = new MultiBatchPushButton(m_temperatureContentFrame);
    m_tempUndoBtn->setProperty("class", QStringLiteral("NoActive"));
    m_tempUndoBtn->setFixedHeight(30);
    // From 74 to 110 pixels, or what the language's text needs inside the
    // style's padding.
    const int undoWidth = Controls::buttonWidthFor(m_tempUndoBtn, tr("撤回"), 74);
    m_tempUndoBtn->setMinimumWidth(undoWidth);
    // qMax keeps the maximum from falling below the minimum. A needed width of 74 allows 74 to 110
    // pixels, while a needed width of 130 makes both limits 130 and so fixes the button at that
    // size.
    m_tempUndoBtn->setMaximumWidth(qMax(110, undoWidth));
    m_tempUndoBtn->setText(tr("撤回"));
    undoRow->addStretch();
    undoRow->addWidget(m_tempUndoBtn);
    auto *returnRow = new QHBoxLayout;
    returnRow->setSpacing(0);
    returnRow->setContentsMargins(0, 0, 0, 0);
    m_toParamAdjustBtn = new ToolButtonCombine(m_temperatureContentFrame, ToolButtonCombine::LeftImageRightText);
    m_toParamAdjustBtn->setIsEnableEvent(false);
    m_toParamAdjustBtn->setFixedHeight(30);
    m_toParamAdjustBtn->setMinimumWidth(150);
    m_toParamAdjustBtn->setMaximumWidth(200);
    m_toParamAdjustBtn->setText(tr("参数调整"));
    m_toParamAdjustBtn->setObjectName(QStringLiteral("ToolButtonCombine"));
    if (QLabel *image = m_toParamAdjustBtn->getLeftImageLabel()) {
        image->setObjectName(QStringLiteral("ToolBtnCombineLeftImageLabel"));
        image->setStyleSheet(m_styleSheet);
    }
    if (QLabel *text = m_toParamAdjustBtn->getRightTextLabel())
        text->setObjectName(QStringLiteral("ToolButtonCombineTextLabel"));
    returnRow->addWidget(m_toParamAdjustBtn);
    returnRow->addStretch();
    auto *tempContent = new QVBoxLayout(m_temperatureContentFrame);
    tempContent->setSpacing(16);
    tempContent->setContentsMargins(24, 16, 16, 16);
    tempContent->addLayout(tempRow);
    tempContent->addLayout(undoRow);
    tempContent->addStretch();
    tempContent->addLayout(returnRow);
    QVBoxLayout *tempSection = sectionLayout(m_temperatureFrame);
    tempSection->addLayout(titleRow(titleLabel(m_temperatureFrame, tr("色温调整"), 32)));
    tempSection->addWidget(contentSplit(m_temperatureFrame));
    tempSection->addWidget(m_temperatureContentFrame);

    // Both editors report to one slot, since the signal already carries the colour to show and the
    // slot need not know which editor sent it.
    for (RGBCoefficientAdjustWidget *editor : {m_rgbAdjustWidget, m_hsiAdjustWidget})
        connect(editor, &RGBCoefficientAdjustWidget::signal_rgbShowPreview, this,
                &MultiBatchCoefficientAdjustWidget::slot_rgbShowPreview);
    connect(m_toParamAdjustBtn, &QToolButton::clicked, this,
            &MultiBatchCoefficientAdjustWidget::slot_toParamAdjustBtnClicked);
}

void MultiBatchCoefficientAdjustWidget::buildApplyAdjustWidgetUI()
{
    m_applyAdjustWidget = plainFrame(m_mainFrame, "ApplyAdjustFrame");
    m_applyAdjustWidget->setFixedSize(335, 97);
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    row->setContentsMargins(24, 24, 24, 16);
    m_applyAdjustBtn = noActiveButton(m_applyAdjustWidget, tr("应用调整效果"), 120, 30);
    m_redoAllAdjustBtn = noActiveButton(m_applyAdjustWidget, tr("撤回全部调整"), 120, 30);
    row->addWidget(m_applyAdjustBtn);
    row->addStretch();
    row->addWidget(m_redoAllAdjustBtn);
    QVBoxLayout *section = sectionLayout(m_applyAdjustWidget);
    section->addLayout(titleRow(titleLabel(m_applyAdjustWidget, tr("应用调整效果"), 34)));
    section->addWidget(contentSplit(m_applyAdjustWidget));
    section->addLayout(row);
}

// Switches the editing controls on or off as a group. Passing false is a request, not a guarantee:
// with the operation type OpreType_FromFile the controls stay disabled anyway. Call it again after
// the type changes, because the type is read just at the moment of the call.
void MultiBatchCoefficientAdjustWidget::initParamWidgetDisabled(bool disabled)
{
    const bool off = disabled || BatchModelManager::instance()->getOpreType() == OpreType_FromFile;
    // The element type is spelled out because the pointers have different classes, and a plain
    // braced list would give the compiler no common type to deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{m_adjustModeLabel, m_rgbRadioBtn, m_hsiRadioBtn, m_rgbAdjustWidget,
                                                        m_hsiAdjustWidget, m_balanceAdjustBtn, m_undoAdjustBtn,
                                                        m_toTempAdjustBtn, m_tempLabel, m_tempSlider, m_tempSpinBox,
                                                        m_tempUndoBtn, m_toParamAdjustBtn})
        w->setDisabled(off);
}

// Maps a Qt colour to its button, with blue as the deep blue one, cyan as light blue and magenta
// as purple. A colour without a button gives nullptr, so callers must check the result or limit
// the colours they pass.
QRadioButton *MultiBatchCoefficientAdjustWidget::colourRadioButton(Qt::GlobalColor color) const
{
    switch (color) {
    case Qt::red:
        return m_redRadioBtn;
    case Qt::green:
        return m_greenRadioBtn;
    case Qt::blue:
        return m_deepBlueRadioBtn;
    case Qt::cyan:
        return m_lightBlueRadioBtn;
    case Qt::yellow:
        return m_yellowRadioBtn;
    case Qt::magenta:
        return m_purpleRadioBtn;
    case Qt::white:
        return m_whiteRadioBtn;
    default:
        return nullptr;
    }
}

// Names that arrive while there is no dialog are dropped, not kept for later.
void MultiBatchCoefficientAdjustWidget::setBatchItemsNameList(const QList<QString> &names)
{
    if (m_balanceAdjustDialog)
        m_balanceAdjustDialog->setBatchItemsNameList(names);
}

// Copies both cycle settings from the controls, so the controls must already hold their new state
// when this is called.
void MultiBatchCoefficientAdjustWidget::storeCycleSettings()
{
    Batchscreenpreview::instance()->setIsAutoSwitch(m_autoSwitchCheckBox->isChecked());
    Batchscreenpreview::instance()->setIsAutoSwitchSecond(m_cycleSpinBox->value());
}

// Unticking in code emits no clicked signal, so slot_autoSwitchCheckBoxClicked() does not run and
// the settings are stored here instead. The timer is not stopped at this point; the caller has to
// follow with updatePreviewScreenColorCheckBox().
void MultiBatchCoefficientAdjustWidget::updateCycleSwitchUI()
{
    m_autoSwitchCheckBox->setChecked(false);
    m_cycleSpinBox->setEnabled(false);
    storeCycleSettings();
}

// Choosing a colour by hand ends automatic switching. The box is unticked before
// updatePreviewScreenColorCheckBox() runs, which then sees it clear and stops the timer. In the
// reverse order the timer would start again and replace the chosen colour.
void MultiBatchCoefficientAdjustWidget::chooseColour(Qt::GlobalColor color)
{
    m_currentColor = color;
    Batchscreenpreview::instance()->setRectAreaBgColor(color);
    updateCycleSwitchUI();
    emit signal_rectListShow(false);
    updatePreviewScreenColorCheckBox();
}

void MultiBatchCoefficientAdjustWidget::updateScreenPreviewerWidget()
{
    emit signal_rectListShow(false);
    updatePreviewScreenColorCheckBox();
}

// Setting both controls from either one's signal does not loop, because Qt emits valueChanged only
// on a real change. If the slider moves to 200, the spin box is set to 200 and calls this slot
// once more, where both already hold 200 and the recursion ends.
void MultiBatchCoefficientAdjustWidget::slot_brightnessValueChanged(int value)
{
    m_brightnessSpinBox->setValue(value);
    m_brightnessSlider->setValue(value);
}

// Serves the slider's release and the end of editing in the spin box. Reading the spin box is
// right in both cases because the two values are kept equal.
void MultiBatchCoefficientAdjustWidget::slot_brightnessSliderReleased()
{
    Batchscreenpreview::instance()->setBrightnessValue(m_brightnessSpinBox->value());
    emit signal_rectListShow(false);
    updatePreviewScreenColorCheckBox();
}

void MultiBatchCoefficientAdjustWidget::slot_autoSwitchCheckBoxClicked()
{
    m_cycleSpinBox->setEnabled(m_autoSwitchCheckBox->checkState() == Qt::Checked);
    storeCycleSettings();
    emit signal_rectListShow(false);
    updatePreviewScreenColorCheckBox();
}

// Runs on each change of the number, and the last call restarts a running cycle with the new
// interval. With the box unticked, the value is stored and the timer stays stopped.
void MultiBatchCoefficientAdjustWidget::slot_cycleSpinBoxValueChanged(int value)
{
    Batchscreenpreview::instance()->setIsAutoSwitch(m_autoSwitchCheckBox->isChecked());
    Batchscreenpreview::instance()->setIsAutoSwitchSecond(value);
    emit signal_rectListShow(false);
    updatePreviewScreenColorCheckBox();
}

// Brings the timer in line with the check box. Starting a running timer restarts it, so the
// current colour gets a full interval after any change that comes through here.
void MultiBatchCoefficientAdjustWidget::updatePreviewScreenColorCheckBox()
{
    if (!m_autoSwitchCheckBox->isChecked()) {
        m_cycleTimer->stop();
        return;
    }
    // The cycle continues from the colour now shown. For a colour not in the list indexOf() gives
    // -1, and the next timeout moves on to index 0, the first entry.
    m_cycleIndex = m_cycleColorList.indexOf(m_currentColor);
    // QTimer counts in milliseconds, so the default of 3 seconds becomes 3000.
    m_cycleInterval = m_cycleSpinBox->value() * 1000;
    m_cycleTimer->start(m_cycleInterval);
}

// Moves to the next colour and wraps after the last: with four entries, index 3 goes to 0. The
// list must not be empty, since at() needs a valid index. The timer repeats by itself and is not
// restarted here.
void MultiBatchCoefficientAdjustWidget::slot_timeOut()
{
    m_cycleIndex = m_cycleIndex == m_cycleColorList.size() - 1 ? 0 : m_cycleIndex + 1;
    m_currentColor = m_cycleColorList.at(m_cycleIndex);
    updateScreenPreviewerWidgetColor(m_currentColor);
}

// Selects the button for the colour and sends the colour to the previewer. A colour without a
// button, such as Qt::black, is replaced by red so that the button, m_currentColor and the
// previewer still agree. The cycle moves by m_cycleIndex, so this replacement does not disturb its
// order.
void MultiBatchCoefficientAdjustWidget::updateScreenPreviewerWidgetColor(Qt::GlobalColor color)
{
    QRadioButton *radio = colourRadioButton(color);
    if (!radio || color == Qt::red) {
        radio = m_redRadioBtn;
        color = Qt::red;
    }
    radio->setChecked(true);
    m_currentColor = color;
    Batchscreenpreview::instance()->setRectAreaBgColor(color);
}

// Shows a colour without emitting a signal or touching the timer. For colours other than these
// four, the checked button stays as it was while m_currentColor and the previewer take the new
// colour.
void MultiBatchCoefficientAdjustWidget::updateCurrentPreviewColor(Qt::GlobalColor color)
{
    // These four colours all have a button in colourRadioButton(), so the result can be used
    // without a null check. Keep that true if the list grows.
    if (color == Qt::white || color == Qt::red || color == Qt::green || color == Qt::blue)
        colourRadioButton(color)->setChecked(true);
    m_currentColor = color;
    Batchscreenpreview::instance()->setRectAreaBgColor(color);
}

// Unlike chooseColour(), this leaves automatic switching on. The colour is set first, so a running
// cycle restarts from the colour that was just edited.
void MultiBatchCoefficientAdjustWidget::slot_rgbShowPreview(Qt::GlobalColor color)
{
    updateScreenPreviewerWidgetColor(color);
    emit signal_rectListShow(false);
    updatePreviewScreenColorCheckBox();
}

// Does the same for the balance dialog, but passes on the reference batch name in place of
// signal_rectListShow(false). The name goes out after the previewer has its new colour.
void MultiBatchCoefficientAdjustWidget::slot_balanceAdjustShowPreview(Qt::GlobalColor color, const QString &referName)
{
    updateScreenPreviewerWidgetColor(color);
    emit signal_curReferBatchName(referName);
    updatePreviewScreenColorCheckBox();
}

