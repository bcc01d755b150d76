/*
 * Runs a three-step, modal colour balance wizard: the RGB or HSI coefficients, then white, then
 * the balance match, by hand or by a guided walk. Steps edit working sets that live in the
 * selected batch; a change is copied from the editor into its set and uploaded. Uploads pass
 * through a queue, since completions name no set, and a failed one rolls its set back to the last
 * written values. The walk is driven by upload completions: it writes a trial set, waits, asks the
 * user, then steps again. Cancel restores the set from before the dialog and closes once that
 * write has ended.
 */
#include "balanceadjustdialog.h"

#include "batchadjustscreen.h"
#include "batchmodelmanager.h"
#include "coefadjuestcmd.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "multibatchcontroller.h"
#include "multibatchutils.h"
#include "multibatchviewsupport.h"
#include "rgbcoefficientadjustwidget.h"
#include "whitecoefficientadjustwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

using Orvanta::MultiBatchUtils::MultiBatchPushButton;
using Orvanta::MultiBatchUtils::ProcessingWidget;

namespace {
// One uploader shared by all dialogs, held in a function-local static so that it is constructed on
// first use. Until setUploader stores one it tests false, and send then goes through the
// controller.
BalanceAdjustDialog::Uploader &uploaderRef()
{
    static BalanceAdjustDialog::Uploader uploader;
    return uploader;
}

constexpr int DialogWidth = 410;
constexpr int DialogHeight = 452;
// Room for an editor inside the narrowest dialog: 410 less the frame's margins of 27 and 30 and
// the body's 5 on either side gives 343. A change to those margins in the build methods has to be
// repeated here.
constexpr int EditorWidth = DialogWidth - 27 - 30 - 2 * 5;

Coefficient plain(const BatchCoefficient &c)
{
    Coefficient out;
    MultiBatchController::convertToCoefficient(c, out);
    return out;
}

// Gives the nine slots the same span, 0 to CoefficientOne. The RGB, HSI and manual balance editors
// use it; the white editor gets a range computed from the RGB set instead.
AdjustRange fullRange(adjust_Type type)
{
    AdjustRange range;
    range.type = type;
    for (int i = 0; i < 9; ++i) {
        range.minimum[i] = 0;
        range.maximum[i] = CoefficientOne;
    }
    return range;
}

// Copies by index, with row * 3 + column as the order: the second value of the third row is index
// 7. The HSI branch of loadRGBAdjustValue reads the same layout.
AdjustValue coefficientValues(const BatchCoefficient &set, adjust_Type type)
{
    const Coefficient c = plain(set);
    AdjustValue value;
    value.type = type;
    for (int i = 0; i < 9; ++i)
        value.value[i] = c.at(i);
    return value;
}

QLabel *splitLine(QWidget *parent, int height, const char *cls)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(height);
    line->setProperty("class", QLatin1String(cls));
    return line;
}

QComboBox *batchCombo(QWidget *parent, int width)
{
    auto *combo = new QComboBox(parent);
    combo->setFixedSize(width, 30);
    // setStyle does not take the style: the box frees it.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
        style->setParent(combo);
        combo->setStyle(style);
    }
    combo->setObjectName(QStringLiteral("ComBoxInMac"));
    combo->setView(new QListView(combo));
    return combo;
}

// The class property and height are set before the width is measured, because the style sheet's
// padding counts in it.
MultiBatchPushButton *stepButton(QWidget *parent, const char *cls, int minWidth, const QString &text)
{
    auto *button = new MultiBatchPushButton(parent);
    button->setProperty("class", QLatin1String(cls));
    button->setFixedHeight(30);
    // The least and most widths grow to what the language's text needs
    // inside the style's padding, so that the text takes the least width.
    const int needed = Controls::buttonWidthFor(button, text, minWidth);
    button->setMinimumWidth(needed);
    // The upper limit must not fall below the lower one: a need of 74 gives a range of 74 to 110,
    // while a need of 130 gives exactly 130.
    button->setMaximumWidth(qMax(110, needed));
    button->setText(text);
    return button;
}

// The least size of the window's layout with its widgets as they show now:
// the layouts keep what they measured before until they are next laid out.
QSize freshMinimumSize(QWidget *window)
{
    for (QLayout *layout : window->findChildren<QLayout *>())
        layout->invalidate();
    for (QWidget *widget : window->findChildren<QWidget *>())
        widget->updateGeometry();
    return window->minimumSizeHint();
}

// The order is the contract: setCaptions pairs label i with text i, so the rows run red, green,
// blue with three labels in a row.
QList<QLabel *> captionsOf(const RGBCoefficientAdjustWidget *editor)
{
    return {editor->getRedRLabel(),   editor->getRedGLabel(),   editor->getRedBLabel(),
            editor->getGreenRLabel(), editor->getGreenGLabel(), editor->getGreenBLabel(),
            editor->getBlueRLabel(),  editor->getBlueGLabel(),  editor->getBlueBLabel()};
}

// Gives the editors' nine row captions (texts[e] for editors[e]) one column
// as wide as the widest whole text needs, the editors' own caption width at
// least, and widens the editors by what the column grew: the sliders keep
// their room.
void setCaptions(const QList<RGBCoefficientAdjustWidget *> &editors, const QList<QStringList> &texts)
{
    // Needs at least one editor, as the first label is read below, and nine texts for each editor.
    // The labels of all the editors go into one column, so that editors swapped in the same place
    // get equal caption widths.
    QList<QWidget *> column;
    for (int e = 0; e < editors.size(); ++e) {
        const QList<QLabel *> labels = captionsOf(editors[e]);
        for (int i = 0; i < labels.size(); ++i) {
            labels[i]->setText(texts[e][i]); // whole, to be measured
            column << labels[i];
        }
    }
    // Read before the column is fitted, since the growth is counted from it.
    const int own = column.first()->width();
    const int width = Controls::fitTextColumn(column, own);
    for (int e = 0; e < editors.size(); ++e) {
        // With a caption width of 60 that has to become 75, the editor goes from 343 to 358. The
        // texts are set again after this, now against the final width.
        editors[e]->setWidgetWidth(EditorWidth + width - own);
        const QList<QLabel *> labels = captionsOf(editors[e]);
        for (int i = 0; i < labels.size(); ++i)
            editors[e]->setLabelText(labels[i], texts[e][i]);
    }
}

// The row has no parent: the caller must add it to a layout, which then owns it.
QHBoxLayout *rightAligned(QWidget *widget, int rightMargin)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, rightMargin, 0);
    row->addStretch();
    row->addWidget(widget);
    return row;
}
} // namespace

BalanceAdjustDialog::BalanceAdjustDialog(QWidget *parent)
    : OrvantaSpace::BareDialog(parent)
{
    MultiBatchViews::initResources();
    setAttribute(Qt::WA_ShowModal, true);
    setFixedSize(DialogWidth, DialogHeight);
    setWindowTitle(tr("平衡调整"));
    setObjectName(QStringLiteral("BalanceAdjustDialog"));
    okButton()->hide();
    cancelButton()->hide();
    if (titleBar()) {
        titleBar()->setProperty("class", QStringLiteral("BalanceAdjustDialogTitle"));
        if (QAbstractButton *close = titleBar()->titleButton(4)) {
            close->setToolTip(tr("关闭"));
            close->setIcon(QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
            // Cuts the connections from the button to this dialog that exist so far, so that a
            // click runs the cancel path below and not some other close, which would skip the
            // restore.
            disconnect(close, nullptr, this, nullptr);
            connect(close, &QAbstractButton::clicked, this, &BalanceAdjustDialog::slot_cancelBtnClicked);
        }
        titleBar()->setTitleButtonVisible(0, false);
        disconnect(titleBar(), nullptr, this, nullptr);
    }
    // Before the widgets: their widths are measured in the sheet's look.
    setStyleSheet(MultiBatchViews::styleSheetText(
        QStringLiteral(":/multibatchresource/style/multibatchcoefficientadjustwidget.css")));
    // The layout is not created here. The step buttons replace the two standard ones hidden above.
    if (m_buttonLayout) {
        m_buttonLayout->setSpacing(20);
        m_buttonLayout->setContentsMargins(20, 10, 20, 10);
        // 70 pixels wide, or what the language's texts need: Next Step
        // takes the wider of its two texts once.
        m_previousBtn = new MultiBatchPushButton(this);
        m_previousBtn->setProperty("class", QStringLiteral("Active"));
        m_previousBtn->setFixedSize(Controls::buttonWidthFor(m_previousBtn, tr("上一步"), 70), 30);
        m_previousBtn->setText(tr("上一步"));
        m_previousBtn->hide();
        m_nextBtn = new MultiBatchPushButton(this);
        m_nextBtn->setProperty("class", QStringLiteral("Active"));
        m_nextBtn->setFixedSize(qMax(Controls::buttonWidthFor(m_nextBtn, tr("下一步"), 70),
                                     Controls::buttonWidthFor(m_nextBtn, tr("确定"), 70)),
                                30);
        m_nextBtn->setText(tr("下一步"));
        m_cancelBtn = new QPushButton(tr("取消"), this);
        m_cancelBtn->setProperty("class", QStringLiteral("NoActive"));
        m_cancelBtn->setFixedSize(Controls::buttonWidthFor(m_cancelBtn, m_cancelBtn->text(), 70), 30);
        m_buttonLayout->addWidget(m_previousBtn);
        m_buttonLayout->addWidget(m_nextBtn);
        m_buttonLayout->addWidget(m_cancelBtn);
    }
    connect(m_previousBtn, &QPushButton::clicked, this, &BalanceAdjustDialog::slot_previousStepBtnClicked);
    connect(m_nextBtn, &QPushButton::clicked, this, &BalanceAdjustDialog::slot_nextStepBtnClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &BalanceAdjustDialog::slot_cancelBtnClicked);
    // Comes after the buttons, because it ends in showStep, which shows or hides Previous and sets
    // the text of Next. It also creates the panels and the check box that fitSize switches.
    buildUI();
    fitSize();
    // The controller is a single shared instance, so completions of other updates arrive here too;
    // the slot sorts them out.
    connect(MultiBatchController::instance(), &MultiBatchController::signal_completeUpdateAdjust, this,
            &BalanceAdjustDialog::slot_completeUpdateAdjust);
    // Created last, so that it stacks above the widgets made before it. It must exist before the
    // first upload, which uses it without a check.
    m_processing = new ProcessingWidget(this);
}

BalanceAdjustDialog::~BalanceAdjustDialog() = default;

void BalanceAdjustDialog::setUploader(const Uploader &uploader)
{
    uploaderRef() = uploader;
}

QPushButton *BalanceAdjustDialog::previousButton() const { return m_previousBtn; }
QPushButton *BalanceAdjustDialog::nextButton() const { return m_nextBtn; }
QPushButton *BalanceAdjustDialog::enableBalancedButton() const { return m_enableBalancedBtn; }
QPushButton *BalanceAdjustDialog::rgbWithdrawButton() const { return m_rgbWithdrawBtn; }
QPushButton *BalanceAdjustDialog::whiteWithdrawButton() const { return m_whiteWithdrawBtn; }
QPushButton *BalanceAdjustDialog::balanceWithdrawButton() const { return m_balanceWithdrawBtn; }

void BalanceAdjustDialog::buildUI()
{
    auto *content = new QFrame(this);
    content->setProperty("class", QStringLiteral("BalanceAdjustDialogMainFrame"));
    auto *frames = new QHBoxLayout(content);
    frames->setContentsMargins(0, 0, 0, 0);
    // The index is the step number that showStep uses: 0 for RGB, 1 for white, 2 for balance.
    m_frames[0] = buildRgbFrame();
    m_frames[1] = buildWhiteFrame();
    m_frames[2] = buildBalanceFrame();
    // The frames sit side by side in one row and share its space, as showStep leaves just one of
    // them visible.
    for (QFrame *frame : m_frames) {
        frame->setParent(content);
        frames->addWidget(frame);
    }
    auto *body = new QVBoxLayout;
    body->setContentsMargins(5, 0, 5, 0);
    body->setSpacing(0);
    body->addWidget(splitLine(this, 2, "DialogSpiltLineLabel"));
    body->addWidget(content, 1);
    body->addWidget(splitLine(this, 2, "DialogSpiltLineLabel"));
    setLayout(body);
    showStep(0);
}

QFrame *BalanceAdjustDialog::buildRgbFrame()
{
    auto *frame = new QFrame(this);
    frame->setProperty("class", QStringLiteral("BalanceAdjustDialogRGBFrame"));
    auto *rows = new QVBoxLayout(frame);
    rows->setSpacing(16);
    rows->setContentsMargins(27, 24, 30, 0);
    auto *title = new QLabel(QStringLiteral("RGB"), frame);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setContentsMargins(0, 0, 0, 8);
    rows->addWidget(title);

    auto *referRow = new QHBoxLayout;
    auto *refer = new LabelEx(frame);
    refer->setFixedWidth(72);
    refer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    refer->setText(tr("参考批次"));
    m_batchCombo = batchCombo(frame, 262);
    referRow->addWidget(refer);
    referRow->addWidget(m_batchCombo);
    rows->addLayout(referRow);

    auto *modeRow = new QHBoxLayout;
    auto *mode = new LabelEx(frame);
    mode->setFixedWidth(72);
    mode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mode->setText(tr("调整模式"));
    m_rgbRadio = new QRadioButton(tr("RGB"), frame);
    m_rgbRadio->setFixedSize(84, 20);
    m_rgbRadio->setChecked(true);
    m_hsiRadio = new QRadioButton(tr("HSI"), frame);
    modeRow->addWidget(mode);
    modeRow->addWidget(m_rgbRadio);
    modeRow->addWidget(m_hsiRadio);
    modeRow->addStretch();
    rows->addLayout(modeRow);
    Controls::fitTextColumn({refer, mode}, 72);
    rows->addWidget(splitLine(frame, 1, "DialogContentSplitLabel"));

    m_rgbEditor = new RGBCoefficientAdjustWidget(frame);
    m_hsiEditor = new RGBCoefficientAdjustWidget(frame);
    const QString rgbLabels[9] = {tr("红亮度"), tr("绿分量"), tr("蓝分量"),
                                  tr("红分量"),  tr("绿亮度"), tr("蓝分量"),
                                  tr("红分量"),  tr("绿分量"), tr("蓝亮度")};
    const QString hsiLabels[3] = {tr("色调"), tr("饱和度"), tr("亮度")};
    QStringList rgbCaptions;
    QStringList hsiCaptions;
    // The HSI captions repeat in each row: i = 4 is the second row's second slider, and 4 % 3 = 1
    // picks saturation.
    for (int i = 0; i < 9; ++i) {
        rgbCaptions << rgbLabels[i];
        hsiCaptions << hsiLabels[i % 3];
    }
    for (RGBCoefficientAdjustWidget *editor : {m_rgbEditor, m_hsiEditor})
        editor->setHsAdjustType(BalanceDialogAdjust);
    // Both editors are fitted together, so that changing the mode does not shift the sliders.
    setCaptions({m_rgbEditor, m_hsiEditor}, {rgbCaptions, hsiCaptions});
    m_hsiEditor->hide();
    auto *editors = new QHBoxLayout;
    editors->setContentsMargins(0, 0, 0, 0);
    editors->addWidget(m_rgbEditor);
    editors->addWidget(m_hsiEditor);
    rows->addLayout(editors);
    m_rgbWithdrawBtn = stepButton(frame, "NoActive", 74, tr("撤回"));
    rows->addLayout(rightAligned(m_rgbWithdrawBtn, 0));
    rows->addStretch();

    for (RGBCoefficientAdjustWidget *editor : {m_rgbEditor, m_hsiEditor}) {
        connect(editor, &RGBCoefficientAdjustWidget::signal_valueChanged, this,
                &BalanceAdjustDialog::slot_valueRGBChanged);
        connect(editor, &RGBCoefficientAdjustWidget::signal_rgbShowPreview, this,
                &BalanceAdjustDialog::slot_rgbShowPreview);
    }
    connect(m_batchCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BalanceAdjustDialog::slot_batchItemComboBoxChanged);
    // Connected to clicked, which setChecked does not emit: loadRGBAdjustValue can correct the
    // radio buttons without being called again through this slot.
    connect(m_rgbRadio, &QRadioButton::clicked, this, &BalanceAdjustDialog::slot_RadioBtnClicked);
    connect(m_hsiRadio, &QRadioButton::clicked, this, &BalanceAdjustDialog::slot_RadioBtnClicked);
    connect(m_rgbWithdrawBtn, &QPushButton::clicked, this, &BalanceAdjustDialog::slot_undoAdjustBtnClicked);
    return frame;
}

QFrame *BalanceAdjustDialog::buildWhiteFrame()
{
    auto *frame = new QFrame(this);
    frame->setProperty("class", QStringLiteral("BalanceAdjustDialogWhiteFrame"));
    auto *rows = new QVBoxLayout(frame);
    rows->setSpacing(16);
    rows->setContentsMargins(27, 24, 30, 0);
    auto *title = new QLabel(tr("白"), frame);
    title->setContentsMargins(0, 0, 0, 8);
    rows->addWidget(title);
    auto *referRow = new QHBoxLayout;
    auto *refer = new LabelEx(frame);
    refer->setFixedWidth(112);
    refer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    refer->setText(tr("参考批次"));
    m_whiteBatchCombo = batchCombo(frame, 214);
    // Display only: it follows the choice made in the RGB step, and slot_batchItemComboBoxChanged
    // keeps it in line.
    m_whiteBatchCombo->setEnabled(false);
    referRow->addWidget(refer);
    referRow->addWidget(m_whiteBatchCombo);
    rows->addLayout(referRow);
    m_whiteEditor = new WhiteCoefficientAdjustWidget(frame);
    rows->addWidget(m_whiteEditor);
    // The reference caption and the editor's share one column.
    Controls::fitTextColumn({refer, m_whiteEditor->label(0), m_whiteEditor->label(1), m_whiteEditor->label(2)}, 112);
    m_whiteWithdrawBtn = stepButton(frame, "NoActive", 74, tr("撤回"));
    rows->addLayout(rightAligned(m_whiteWithdrawBtn, 0));
    rows->addStretch();
    connect(m_whiteEditor, &WhiteCoefficientAdjustWidget::signal_valueChanged, this,
            &BalanceAdjustDialog::slot_valueWChanged);
    connect(m_whiteBatchCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BalanceAdjustDialog::slot_whiteBatchItemComboBoxChanged);
    connect(m_whiteWithdrawBtn, &QPushButton::clicked, this, &BalanceAdjustDialog::slot_whiteUndoAdjustBtnClicked);
    return frame;
}

QFrame *BalanceAdjustDialog::buildBalanceFrame()
{
    auto *frame = new QFrame(this);
    frame->setProperty("class", QStringLiteral("BalanceAdjustDialogBalanceFrame"));
    auto *rows = new QVBoxLayout(frame);
    rows->setSpacing(16);
    rows->setContentsMargins(0, 24, 0, 0);
    auto *title = new QLabel(tr("平衡匹配"), frame);
    title->setContentsMargins(27, 0, 0, 8);
    rows->addWidget(title);
    m_autoCheck = new QCheckBox(tr("自动平衡"), frame);
    m_autoCheck->setChecked(true);
    auto *checkRow = new QHBoxLayout;
    checkRow->setContentsMargins(27, 0, 0, 0);
    checkRow->addWidget(m_autoCheck);
    rows->addLayout(checkRow);

    m_manualPanel = new QFrame(frame);
    auto *manual = new QVBoxLayout(m_manualPanel);
    manual->setSpacing(16);
    manual->setContentsMargins(27, 0, 30, 0);
    manual->addWidget(splitLine(m_manualPanel, 1, "DialogContentSplitLabel"));
    m_balanceEditor = new RGBCoefficientAdjustWidget(m_manualPanel);
    const QString names[3] = {tr("红分量"), tr("绿分量"), tr("蓝分量")};
    QStringList captions;
    // The nine captions repeat by column, so index 5, the second row's last slider, gets names[2],
    // the blue component.
    for (int i = 0; i < 9; ++i)
        captions << names[i % 3];
    setCaptions({m_balanceEditor}, {captions});
    manual->addWidget(m_balanceEditor);
    manual->addWidget(new QLabel(tr("分量差异"), m_manualPanel));
    auto *diffRow = new QHBoxLayout;
    diffRow->setContentsMargins(23, 0, 0, 0);
    const QString colours[3] = {tr("红"), tr("绿"), tr("蓝")};
    for (int i = 0; i < 3; ++i) {
        diffRow->addWidget(new QLabel(colours[i], m_manualPanel));
        m_diffLabels[i] = new QLabel(QStringLiteral("0"), m_manualPanel);
        diffRow->addWidget(m_diffLabels[i]);
        if (i < 2)
            diffRow->addStretch();
    }
    manual->addLayout(diffRow);
    m_balanceWithdrawBtn = stepButton(m_manualPanel, "NoActive", 97, tr("撤回"));
    manual->addLayout(rightAligned(m_balanceWithdrawBtn, 0));

    m_autoPanel = new QFrame(frame);
    auto *automatic = new QVBoxLayout(m_autoPanel);
    automatic->setContentsMargins(0, 0, 35, 0);
    m_enableBalancedBtn = stepButton(m_autoPanel, "NoActive", 97, tr("开始平衡"));
    automatic->addLayout(rightAligned(m_enableBalancedBtn, 0));
    automatic->addStretch();

    auto *panels = new QHBoxLayout;
    panels->setContentsMargins(0, 0, 0, 0);
    panels->addWidget(m_manualPanel);
    panels->addWidget(m_autoPanel);
    rows->addLayout(panels);
    rows->addStretch();
    // Matches the check box, which starts checked: the automatic panel shows first.
    m_manualPanel->hide();

    connect(m_balanceEditor, &RGBCoefficientAdjustWidget::signal_rgbShowPreview, this,
            &BalanceAdjustDialog::slot_rgbShowPreview);
    connect(m_balanceEditor, &RGBCoefficientAdjustWidget::signal_valueChanged, this,
            &BalanceAdjustDialog::slot_valueBalanceChanged);
    // As with the radio buttons, clicked reports the user's action and not a setChecked call.
    connect(m_autoCheck, &QCheckBox::clicked, this, &BalanceAdjustDialog::slot_autoBalancedClicekd);
    connect(m_enableBalancedBtn, &QPushButton::clicked, this, &BalanceAdjustDialog::slot_startBalanceBtnClicked);
    connect(m_balanceWithdrawBtn, &QPushButton::clicked, this, &BalanceAdjustDialog::slot_undoAdjustBalanceBtnClicked);
    return frame;
}

// 410 by 452 is the least: the dialog takes the size its fullest step
// needs, with the language's texts and the fonts' line heights, and keeps it
// from step to step.
void BalanceAdjustDialog::fitSize()
{
    QSize needed(DialogWidth, DialogHeight);
    // showStep also changes the button row (Previous appears, Next changes its text), so the steps
    // are really switched while measuring and not just their frames.
    for (int step = 0; step < 3; ++step) {
        showStep(step);
        // The two panels exclude each other, so both states are measured. expandedTo takes the
        // larger of each dimension: 410 by 452 with a need of 430 by 440 gives 430 by 452.
        for (const bool manual : {false, true}) {
            m_manualPanel->setVisible(manual);
            m_autoPanel->setVisible(!manual);
            needed = needed.expandedTo(freshMinimumSize(this));
        }
    }
    // The measuring loop ends at step 2 with the manual panel on, so the panels go back to what
    // the check box says and the dialog to the first step.
    m_manualPanel->setVisible(!m_autoCheck->isChecked());
    m_autoPanel->setVisible(m_autoCheck->isChecked());
    showStep(0);
    setFixedSize(needed);
}

void BalanceAdjustDialog::showStep(int step)
{
    // More than a display state: reloadEditorOf and the walk test it to decide whether their
    // editor is the one on show.
    m_step = step;
    for (int i = 0; i < 3; ++i)
        m_frames[i]->setVisible(i == step);
    m_previousBtn->setVisible(step > 0);
    m_nextBtn->setText(step == 2 ? tr("确定") : tr("下一步"));
}

// Looked up anew at each call and not stored, so it follows the batch selected at that moment.
// Callers treat null as no batch.
SingleBatchData *BalanceAdjustDialog::batch() const
{
    BatchModelManager *model = BatchModelManager::instance();
    return model->getSingleBatchData(model->getSelectedBatch());
}

// Returns a pointer to the batch's set, so writing through it changes what the next upload sends.
// It is null when there is no batch, and callers test it before they write.
BatchCoefficient *BalanceAdjustDialog::workingSet(WorkingSet which) const
{
    SingleBatchData *b = batch();
    if (!b)
        return nullptr;
    switch (which) {
    case WorkingSet::Rgb:
        return b->getBalanceRgbAdjustBatchCoef();
    case WorkingSet::White:
        return b->getBalanceWAdjustBatchCoef();
    case WorkingSet::Chat:
        return b->getBalanceChatAdjustBatchCoef();
    }
    return nullptr;
}

// ---- uploads ----

bool BalanceAdjustDialog::send(WorkingSet which)
{
    SingleBatchData *b = batch();
    BatchCoefficient *set = workingSet(which);
    if (!b || !set)
        return false;
    // Counted and queued before the call, because a completion that arrives during the call must
    // already find its entry; otherwise slot_completeUpdateAdjust would drop it as foreign.
    ++m_outstanding;
    m_uploadQueue << which;
    const Uploader &uploader = uploaderRef();
    const bool sent = uploader ? uploader(b->getUUID(), *set, Update_Balance)
                               : MultiBatchController::instance()->sendSelectedBatchCoef(b->getUUID(), *set,
                                                                                         Update_Balance);
    // A refused set gets no completion. Its entry is the newest one, so it comes off the end and
    // the earlier entries keep their order.
    if (!sent) {
        --m_outstanding;
        m_uploadQueue.removeLast();
    }
    return sent;
}

// Has three outcomes: the set is sent, deferred behind a running write, or reported as failed at
// once. In the last case uploadDone runs before this method returns, so callers must set the flags
// that it reads (m_closing, m_walkWait) beforehand.
void BalanceAdjustDialog::upload(WorkingSet which, bool withOverlay)
{
    if (!batch() || !workingSet(which))
        return;
    // Nothing is hidden again here: uploadEnded takes the overlay away when neither a running nor
    // a deferred write is left.
    if (withOverlay) {
        m_processing->setTextLabelValue(tr("正在上传系数，请稍候。"));
        m_processing->show();
    }
    if (send(which))
        return;
    // The controller writes one set at a time: a set asked for while an
    // earlier one is being written goes out when that one has completed.
    if (m_outstanding > 0) {
        // Only the name of the set is kept, not its values, so what goes out later is the set as
        // it stands then. Say RGB is being written and white is refused: white waits here until
        // RGB's completion brings the count to 0.
        m_deferred << which;
        return;
    }
    uploadDone(which, false); // refused: fails at once
}

// The signal does not tell which set was written. Completions are matched to requests by order, so
// the oldest queue entry belongs to this one.
void BalanceAdjustDialog::slot_completeUpdateAdjust(bool res, update_type type)
{
    if (m_outstanding <= 0 || type != Update_Balance)
        return; // not one of ours
    // Lowered before uploadDone, which starts the deferred writes only when the count is 0.
    --m_outstanding;
    uploadDone(m_uploadQueue.takeFirst(), res);
}

// Settles one write. On success the working set becomes the fallback; on failure the set takes the
// fallback back and its editor is reloaded, so that the display agrees with the set.
void BalanceAdjustDialog::takeResult(WorkingSet which, bool res)
{
    BatchCoefficient *set = workingSet(which);
    if (res) {
        if (set)
            m_lastWritten = *set;
        return;
    }
    if (set)
        *set = m_lastWritten;
    reloadEditorOf(which);
    // While closing, a message comes only when no further write is running or waiting, since an
    // earlier failure says nothing yet about the restore.
    if (!m_closing) {
        MultiBatchViews::warningBox(this, tr("提示"), tr("上传校正系数失败。"), tr("确定"));
    } else if (m_outstanding == 0 && m_deferred.isEmpty()) {
        // Cancel's restore is the last write: the cards keep the adjustment.
        MultiBatchViews::warningBox(this, tr("提示"),
                                    tr("取消未能把平衡调整前的系数写回接收卡，接收卡上仍是本次调整的系数。"
                                       "请检查设备连接后重新打开平衡调整，打开时会再次写入调整前的系数。"),
                                    tr("确定"));
    }
}

// Settles the finished write, then starts what was deferred, then checks whether all is idle, and
// only then lets the walk go on. The walk may open a question and start new uploads, so it has to
// come last.
void BalanceAdjustDialog::uploadDone(WorkingSet which, bool res)
{
    takeResult(which, res);
    // A send that succeeds raises the count and so normally ends the loop. A refused one is
    // settled as failed on the spot, and the next is tried, so that no entry stays behind with
    // nothing to wake it.
    while (m_outstanding == 0 && !m_deferred.isEmpty()) {
        const WorkingSet next = m_deferred.takeFirst();
        if (!send(next))
            takeResult(next, false);
    }
    uploadEnded();
    // The result is not passed on: after a failed write the walk continues from the restored set.
    // The wait state tells whether the walk has something to continue at all.
    if (m_walking && m_step == 2 && m_walkWait != WalkWait::None)
        walkUploadDone();
}

void BalanceAdjustDialog::uploadEnded()
{
    if (m_outstanding > 0 || !m_deferred.isEmpty())
        return;
    m_processing->hide();
    // The delayed end of Cancel. The flag is cleared before done, so that a later call cannot
    // close the dialog a second time.
    if (m_closing) {
        m_closing = false;
        done(QDialog::Rejected);
    }
}

// Reloads just the editor on show. The others need nothing, because going to a step loads its
// editor from the set anyway.
void BalanceAdjustDialog::reloadEditorOf(WorkingSet which)
{
    switch (which) {
    case WorkingSet::Rgb:
        if (m_step == 0)
            loadRGBAdjustValue();
        break;
    case WorkingSet::White:
        if (m_step == 1)
            loadWAdjustValue();
        break;
    case WorkingSet::Chat:
        if (m_step == 2) {
            loadBalanceAdjustValue();
            computeSWError();
        }
        break;
    }
}

// ---- frame ----

void BalanceAdjustDialog::showNormal()
{
    // The dialog object can be shown again, so leftovers from the previous use are cleared before
    // any upload can read them.
    m_closing = false;
    m_switchPending = false;
    stopWalk();
    BareDialog::showNormal();
    // The fallback for the first upload: if that fails, the RGB set returns to the values from
    // before the adjustment.
    if (BatchCoefficient *before = batch() ? batch()->getBalanceAdjustBatchCoef() : nullptr)
        m_lastWritten = *before;
    setRGBValueMaxMin();
    loadRGBAdjustValue();
    emit signal_loadBatchItems();
    upload(WorkingSet::Rgb, true);
    showStep(0);
}

void BalanceAdjustDialog::setBatchItemsNameList(const QList<QString> &names)
{
    m_batchNames = names;
    // Clearing and filling would change the current index and run the slots for passing states.
    // With the signals blocked, the reference name goes out once, below, when the list is
    // complete.
    const QSignalBlocker rgbBlock(m_batchCombo);
    const QSignalBlocker whiteBlock(m_whiteBatchCombo);
    m_batchCombo->clear();
    m_whiteBatchCombo->clear();
    m_batchCombo->addItems(names);
    m_whiteBatchCombo->addItems(names);
    m_referBatchName = m_batchCombo->currentText();
    emit signal_curReferBatchName(m_referBatchName);
}

void BalanceAdjustDialog::slot_batchItemComboBoxChanged(int index)
{
    // Carries the choice to the disabled combo of the white step. Its own slot has nothing to do,
    // because the name is announced here.
    m_whiteBatchCombo->setCurrentIndex(index);
    m_referBatchName = m_batchCombo->currentText();
    emit signal_curReferBatchName(m_referBatchName);
}

void BalanceAdjustDialog::slot_whiteBatchItemComboBoxChanged(int)
{
}

void BalanceAdjustDialog::setRGBValueMaxMin()
{
    m_rgbEditor->setAdjustRange(fullRange(RgbMode));
    m_hsiEditor->setAdjustRange(fullRange(HsiMode));
}

// Fills the editor of the chosen mode from the RGB set and hides the other one. The set stays in
// RGB form in both modes; HSI is just another view of it.
void BalanceAdjustDialog::loadRGBAdjustValue()
{
    BatchCoefficient *rgb = workingSet(WorkingSet::Rgb);
    if (!rgb)
        return;
    if (m_hsiRadio->isChecked()) {
        const Coefficient c = plain(*rgb);
        AdjustValue value;
        value.type = HsiMode;
        bool converted = true;
        // The loop stops at the first row that cannot be converted, and then none of the values
        // are used: a mix of converted and empty rows never reaches the editor.
        for (int row = 0; row < 3 && converted; ++row) {
            HsiRow hsi;
            converted = rgbToHsi(row, c.at(row * 3), c.at(row * 3 + 1), c.at(row * 3 + 2), hsi);
            value.value[row * 3] = hsi.hue;
            value.value[row * 3 + 1] = hsi.saturation;
            value.value[row * 3 + 2] = hsi.intensity;
        }
        if (converted) {
            m_hsiRadio->setChecked(true);
            m_rgbRadio->setChecked(false);
            emit signal_setStatusBarMsg(QString(), true);
            m_hsiEditor->setAdjustRGBValue(value);
            m_rgbEditor->hide();
            m_hsiEditor->show();
            m_hsiEditor->setCoefficient(*rgb);
            return;
        }
        // The failed conversion falls back to RGB mode. The radio buttons are switched too, so
        // that a later load does not try HSI again by itself.
        m_hsiRadio->setChecked(false);
        m_rgbRadio->setChecked(true);
        emit signal_setStatusBarMsg(tr("调整模式转换失败。"), false);
    }
    m_hsiRadio->setChecked(false);
    m_rgbRadio->setChecked(true);
    m_hsiEditor->hide();
    m_rgbEditor->show();
    m_rgbEditor->setAdjustRGBValue(coefficientValues(*rgb, RgbMode));
    m_rgbEditor->setCoefficient(*rgb);
}

void BalanceAdjustDialog::slot_RadioBtnClicked()
{
    loadRGBAdjustValue();
}

// The type tells which editor sent the change. Its whole coefficient set is taken over, so the rod
// argument is not needed.
void BalanceAdjustDialog::slot_valueRGBChanged(adjust_Type type, RodFlag)
{
    RGBCoefficientAdjustWidget *editor = type == RgbMode ? m_rgbEditor : m_hsiEditor;
    if (BatchCoefficient *rgb = workingSet(WorkingSet::Rgb))
        *rgb = editor->getCoefficient();
    slot_rgbShowPreview(editor->getColor());
    upload(WorkingSet::Rgb, true);
}

void BalanceAdjustDialog::slot_rgbShowPreview(Qt::GlobalColor color)
{
    emit signal_rgbShowPreview(color, m_referBatchName);
}

// The white range depends on the RGB set, so it must be computed again at each entry to the white
// step, before the values are loaded.
void BalanceAdjustDialog::setWValueMaxMain()
{
    BatchCoefficient *rgb = workingSet(WorkingSet::Rgb);
    if (!rgb)
        return;
    AdjustLimits limits;
    initWhiteAdjustRange(plain(*rgb), limits);
    AdjustRange range;
    range.type = RgbMode;
    // The white limits stand at 9 to 11, and the range takes them in the first slot of each row:
    // for colour 1, limit 10 goes to slot 3.
    for (int colour = 0; colour < 3; ++colour) {
        range.minimum[colour * 3] = limits.minimum[9 + colour];
        range.maximum[colour * 3] = limits.maximum[9 + colour];
    }
    m_whiteEditor->setAdjustRange(range);
}

void BalanceAdjustDialog::loadWAdjustValue()
{
    BatchCoefficient *white = workingSet(WorkingSet::White);
    if (!white)
        return;
    const Coefficient c = plain(*white);
    AdjustValue value;
    value.type = RgbMode;
    // White is the three primaries lit together, so each component is a column sum: redR 240,
    // greenR 10 and blueR 6 give 256 for R.
    value.value[0] = c.redR + c.greenR + c.blueR;
    value.value[1] = c.redG + c.greenG + c.blueG;
    value.value[2] = c.redB + c.greenB + c.blueB;
    m_whiteEditor->setAdjustRGBValue(value);
    m_whiteEditor->setCoefficient(*white);
}

// Also called directly when the white step is entered, to preview and upload the fresh set. Both
// arguments are ignored.
void BalanceAdjustDialog::slot_valueWChanged(adjust_Type, RodFlag)
{
    if (BatchCoefficient *white = workingSet(WorkingSet::White))
        *white = m_whiteEditor->coefficient();
    slot_rgbShowPreview(m_whiteEditor->getColor());
    upload(WorkingSet::White, true);
}

void BalanceAdjustDialog::slot_nextStepBtnClicked()
{
    BatchCoefficient *rgb = workingSet(WorkingSet::Rgb);
    switch (m_step) {
    case 0:
        // The step changes first, because reloadEditorOf goes by m_step if the upload started
        // below fails. A non-null RGB set means that there is a batch, which is why the other two
        // sets are not tested before the copy.
        showStep(1);
        if (rgb) {
            *workingSet(WorkingSet::Chat) = *rgb;
            *workingSet(WorkingSet::White) = *rgb;
        }
        setWValueMaxMain();
        loadWAdjustValue();
        slot_valueWChanged(RgbMode, WhiteRRod);
        break;
    case 1:
        showStep(2);
        enterBalanceStep();
        break;
    case 2:
        // Only announces that the adjustment is accepted; this slot itself neither closes the
        // dialog nor writes a set.
        emit signal_closeBalanceAdjustDialog(true);
        break;
    default:
        break;
    }
}

void BalanceAdjustDialog::slot_previousStepBtnClicked()
{
    BatchCoefficient *rgb = workingSet(WorkingSet::Rgb);
    switch (m_step) {
    case 2:
        stopWalk();
        m_switchPending = false; // a late report of the switch uploads nothing at the white step
        showStep(1);
        // The answer decides whether the balance set goes back to the RGB set; the return to the
        // white step happens either way.
        cancelBalanceAdjustValue();
        setWValueMaxMain();
        loadWAdjustValue();
        break;
    case 1:
        showStep(0);
        // Going back to RGB drops the white and balance changes, since both sets start from the
        // RGB set.
        if (rgb) {
            *workingSet(WorkingSet::Chat) = *rgb;
            *workingSet(WorkingSet::White) = *rgb;
        }
        setRGBValueMaxMin();
        loadRGBAdjustValue();
        slot_valueRGBChanged(RgbMode, RedRRod);
        break;
    default:
        break;
    }
}

bool BalanceAdjustDialog::askWithdraw()
{
    return MultiBatchViews::questionBox(this, tr("提示"),
                                        tr("是否将当前调整系数撤回到初始值？"),
                                        tr("是"), tr("否")) != 0;
}

void BalanceAdjustDialog::slot_undoAdjustBtnClicked()
{
    if (!askWithdraw())
        return;
    // Back to the set from before the dialog, unlike the withdrawals of the later steps, which go
    // back to the RGB set.
    if (BatchCoefficient *rgb = workingSet(WorkingSet::Rgb))
        *rgb = *batch()->getBalanceAdjustBatchCoef();
    loadRGBAdjustValue();
    upload(WorkingSet::Rgb, true);
}

void BalanceAdjustDialog::slot_whiteUndoAdjustBtnClicked()
{
    if (!askWithdraw())
        return;
    // The white step starts as a copy of the RGB set, so that copy is its initial value.
    if (BatchCoefficient *white = workingSet(WorkingSet::White))
        *white = *workingSet(WorkingSet::Rgb);
    loadWAdjustValue();
    upload(WorkingSet::White, true);
}

// Order matters: the walk and the pending switch are stopped first, so that neither can write
// after the restore, and m_closing is set before the upload, which may finish before it returns.
void BalanceAdjustDialog::slot_cancelBtnClicked()
{
    stopWalk();
    // The balance set must not follow the restore when the switch reports late.
    m_switchPending = false;
    m_closing = true;
    if (SingleBatchData *b = batch())
        *b->getBalanceRgbAdjustBatchCoef() = *b->getBalanceAdjustBatchCoef();
    // Without the overlay. If another write is running, the restore is deferred and the dialog
    // stays open until it has gone out and been answered.
    upload(WorkingSet::Rgb, false);
    emit signal_closeBalanceAdjustDialog(false);
    if (m_outstanding == 0 && m_closing) { // nothing to wait for (no batch)
        m_closing = false;
        done(QDialog::Rejected);
    }
}

void BalanceAdjustDialog::reject()
{
    // Escape and the window manager's close are Cancel: the cards get the
    // set from before the dialog back, and it closes once they have it.
    if (!m_closing)
        slot_cancelBtnClicked();
}

// ---- balance step ----

void BalanceAdjustDialog::loadBalanceAdjustValue()
{
    // Loads the whole set into the manual editor. The walk calls it too, so its trial values reach
    // the editor even while the automatic panel is shown.
    BatchCoefficient *chat = workingSet(WorkingSet::Chat);
    if (!chat)
        return;
    m_balanceEditor->setAdjustRGBValue(coefficientValues(*chat, ManualMode));
    m_balanceEditor->setCoefficient(*chat);
}

// Compares the balance set with the white set and stores the result in m_errors, which decides
// whether the start button is enabled and which colours the walk visits. It must run again
// whenever the balance set has changed.
void BalanceAdjustDialog::computeSWError()
{
    BatchCoefficient *chat = workingSet(WorkingSet::Chat);
    BatchCoefficient *white = workingSet(WorkingSet::White);
    if (!chat || !white)
        return;
    m_errors = computeWhiteBalanceError(plain(*chat), plain(*white));
    for (int i = 0; i < 3; ++i)
        m_diffLabels[i]->setText(QString::number(m_errors.error[i]));
}

// Each entry starts over from the RGB set, so values from an earlier visit to this step are not
// kept.
void BalanceAdjustDialog::enterBalanceStep()
{
    stopWalk();
    if (BatchCoefficient *chat = workingSet(WorkingSet::Chat))
        *chat = *workingSet(WorkingSet::Rgb);
    startBalanceAdjust();
}

void BalanceAdjustDialog::startBalanceAdjust()
{
    m_balanceEditor->setAdjustRange(fullRange(ManualMode));
    loadBalanceAdjustValue();
    computeSWError();
    // Set before the command goes out, so that a report arriving at once is accepted. The balance
    // set is uploaded only after that report.
    m_switchPending = true;
    CoefAdjuestCmd *cmd = CoefAdjuestCmd::instance();
    // A second entry before the first report would otherwise connect twice and handle one report
    // two times.
    connect(cmd, &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult, this,
            &BalanceAdjustDialog::slot_notifyCorrectionSwitchResult, Qt::UniqueConnection);
    cmd->setHWCorrectionSwitchState(BatchAdjustScreen::instance()->getAllScreenPortInfo(), true,
                                    CoefAdjuestCmd::ChromaCorrect);
}

// Takes the first report and disconnects, as the command object is shared and may report for
// others later. The result itself is not used: the upload follows either way, unless the step was
// left or cancelled meanwhile.
void BalanceAdjustDialog::slot_notifyCorrectionSwitchResult(bool)
{
    disconnect(CoefAdjuestCmd::instance(), &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult, this,
               &BalanceAdjustDialog::slot_notifyCorrectionSwitchResult);
    if (!m_switchPending)
        return;
    m_switchPending = false;
    // With three zero errors walkNext would end at once, so there is nothing to start.
    m_enableBalancedBtn->setEnabled(m_errors.error[0] != 0 || m_errors.error[1] != 0 || m_errors.error[2] != 0);
    upload(WorkingSet::Chat, true);
}

// A change by hand: the set is uploaded first, and the differences are then computed from it. If
// the upload is refused at once, the set has already been rolled back by then, and the labels show
// the restored values.
void BalanceAdjustDialog::slot_valueBalanceChanged(adjust_Type, RodFlag)
{
    if (BatchCoefficient *chat = workingSet(WorkingSet::Chat)) {
        *chat = m_balanceEditor->getCoefficient();
        slot_rgbShowPreview(m_balanceEditor->getColor());
        upload(WorkingSet::Chat, true);
        computeSWError();
    }
}

// Changing between manual and automatic ends a running walk, so that the two do not write the same
// set in turn.
void BalanceAdjustDialog::slot_autoBalancedClicekd()
{
    const bool automatic = m_autoCheck->isChecked();
    m_manualPanel->setVisible(!automatic);
    m_autoPanel->setVisible(automatic);
    stopWalk();
}

// Returns whether the user agreed. On a refusal the set, the editor and the cards stay as they
// are.
bool BalanceAdjustDialog::cancelBalanceAdjustValue()
{
    if (!askWithdraw())
        return false;
    if (BatchCoefficient *chat = workingSet(WorkingSet::Chat))
        *chat = *workingSet(WorkingSet::Rgb);
    loadBalanceAdjustValue();
    upload(WorkingSet::Chat, true);
    return true;
}

void BalanceAdjustDialog::slot_undoAdjustBalanceBtnClicked()
{
    cancelBalanceAdjustValue();
    computeSWError();
}

void BalanceAdjustDialog::setWalkLock(bool locked)
{
    // While the walk runs only Cancel and the title bar's close stay usable.
    for (QWidget *w : std::initializer_list<QWidget *>{m_previousBtn, m_nextBtn, m_autoCheck, m_enableBalancedBtn,
                                                        m_balanceEditor, m_balanceWithdrawBtn})
        w->setEnabled(!locked);
}

// The flag keeps a second walk from starting; the lock must be undone by whichever path ends the
// walk, which is walkNext or stopWalk.
void BalanceAdjustDialog::slot_startBalanceBtnClicked()
{
    if (m_walking)
        return;
    m_walking = true;
    setWalkLock(true);
    balanceStart();
}

// Begins from the RGB set with fresh errors, so that the result does not depend on earlier manual
// changes. m_stopWalk is cleared here because stopWalk leaves it set.
void BalanceAdjustDialog::balanceStart()
{
    if (BatchCoefficient *chat = workingSet(WorkingSet::Chat))
        *chat = *workingSet(WorkingSet::Rgb);
    loadBalanceAdjustValue();
    computeSWError();
    m_direction = true;
    m_stopWalk = false;
    m_walkColour = 0;
    m_walkWait = WalkWait::None;
    walkNext();
}

void BalanceAdjustDialog::walkNext()
{
    // Colours without an error need no step. Errors of 0, 5 and 0 move the index from 0 to 1; once
    // colour 1 is finished and colour 2 still has no error, the index reaches 3 and the walk ends.
    while (m_walkColour < 3 && m_errors.error[m_walkColour] == 0)
        ++m_walkColour;
    if (m_walkColour >= 3 || m_stopWalk) {
        const bool stopped = m_stopWalk;
        m_walking = false;
        m_walkWait = WalkWait::None;
        setWalkLock(false);
        // A walk that ran through all the colours refreshes the display; a stopped one does so
        // only while the balance step is still shown.
        if (!stopped || m_step == 2) {
            loadBalanceAdjustValue();
            computeSWError();
        }
        return;
    }
    walkStep();
}

// Makes one trial change for the current colour and uploads it. The step functions change the
// local coefficients and return whether the user has to judge the result; the method then returns,
// and walkUploadDone takes over when the write ends.
void BalanceAdjustDialog::walkStep()
{
    BatchCoefficient *chat = workingSet(WorkingSet::Chat);
    if (!chat) {
        m_stopWalk = true;
        walkNext();
        return;
    }
    Coefficient c = plain(*chat);
    // Stays -1 if the step function names no row; then no preview is sent.
    int row = -1;
    bool judged = false;
    switch (m_walkColour) {
    case AdjustRed:
        judged = stepRedBalance(m_errors, m_direction, c, row);
        break;
    case AdjustGreen:
        judged = stepGreenBalance(m_errors, m_direction, c, row);
        break;
    default:
        judged = stepBlueBalance(m_errors, m_direction, c, row);
        break;
    }
    // Written back before the upload, because send reads the set from the batch and not from the
    // local copy.
    MultiBatchController::convertToBatchCoefficient(c, *chat);
    if (judged) {
        // The preview colour for the row that changed: 0 to 2 are the primaries and 3 is white.
        static const Qt::GlobalColor rowColours[4] = {Qt::red, Qt::green, Qt::blue, Qt::white};
        if (row >= 0 && row <= 3)
            slot_rgbShowPreview(rowColours[row]);
        // Set before the upload: a write refused at once reaches walkUploadDone before upload
        // returns, and without the wait state the walk would stand still with its controls locked.
        m_walkWait = WalkWait::Judged;
        upload(WorkingSet::Chat, true);
    } else {
        // Nothing to judge: the write goes out without the overlay, and its completion moves on to
        // the next colour.
        m_walkWait = WalkWait::Unjudged;
        upload(WorkingSet::Chat, false);
        loadBalanceAdjustValue();
    }
}

// Continues the walk after a write: a judged step asks the user and tries the same colour again or
// stops, an unjudged one goes on to the next colour.
void BalanceAdjustDialog::walkUploadDone()
{
    const WalkWait wait = m_walkWait;
    // Cleared before the question opens, because events are still handled while it is open, and
    // another completion must not enter here again.
    m_walkWait = WalkWait::None;
    if (wait == WalkWait::Judged) {
        loadBalanceAdjustValue();
        const int answer = MultiBatchViews::questionBox3(this, tr("提示"), tr("屏幕效果是否满意？"),
                                                         tr("是"), tr("否"), tr("取消"));
        if (!m_walking)
            return; // stopped while the question was open
        // Answer 0 ends the walk with the current values kept. Answer 2 sets the direction to true
        // and any other to false, and both take another step on the same colour.
        if (answer == 2)
            m_direction = true;
        else if (answer == 0)
            m_stopWalk = true;
        else
            m_direction = false;
        if (m_stopWalk)
            walkNext();
        else
            walkStep();
    } else if (wait == WalkWait::Unjudged) {
        // The next colour begins with the direction it would have at the start of a walk, whatever
        // the last answer was.
        ++m_walkColour;
        m_direction = true;
        walkNext();
    }
}

// Ends the walk from outside, and does nothing if none is running. A write already sent is not
// called back: its completion is still settled, but with m_walking false it no longer continues
// the walk.
void BalanceAdjustDialog::stopWalk()
{
    if (!m_walking)
        return;
    m_stopWalk = true;
    m_walking = false;
    m_walkWait = WalkWait::None;
    setWalkLock(false);
}
