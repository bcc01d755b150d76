/*
 * Builds the editing page: a cabinet palette, a frame for wiring buttons that are added from
 * outside, and buttons for deleting connections, the advanced dialog, the view, sending and
 * solidifying. Clicks on delete, send and solidify only leave as signals, while the view tile
 * opens its combo box and the advanced button runs a modal dialog. That dialog is set from outside
 * and may be absent, so each use of it is guarded. The state of its online checkbox is remembered
 * here, so the two setters can be called in either order.
 */
#include "edittoolwidget.h"

#include "shell/advanceddialoghook.h"
#include "comboboxex.h"
#include "elidingcontrols.h"
#include "toolbuttons.h"
#include "shell/tooltabslog.h"
#include "widgetcontrollboard.h"
#include "uifont.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

EditToolWidget::EditToolWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(ToolTabKit::styleText());
    m_group = new CommomToolWidget(this);

    m_palette = new WidgetControllBoard(this);
    m_palette->setFixedSize(230, 70);

    m_linesFrame = new QFrame(this);
    m_linesFrame->setFixedSize(430, 70);
    m_linesFrame->setStyleSheet(QStringLiteral(
        ".QFrame{background:rgb(44,46,52);border:1px solid rgb(78,80,96);border-radius:5px;}"
        ".QFrame:disabled{background:rgb(44,46,52);border:1px solid rgb(78,80,96);border-radius:5px;}"));
    // Has no parent yet; linesLayout takes it over below, and the widgets inserted later then
    // become children of the frame.
    m_linesRow = new QHBoxLayout;
    m_linesRow->setContentsMargins(10, 4, 10, 4);
    m_linesRow->setSpacing(6);
    // Keeps the wiring buttons packed at the left, in call order.
    m_linesRow->addStretch();
    auto *titleBar = new QFrame(m_linesFrame);
    titleBar->setFrameShape(QFrame::NoFrame);
    titleBar->setStyleSheet(QStringLiteral(".QFrame{border:0px;border-radius:0px;background:rgb(62,65,72);}"));
    m_linesTitle = new LabelEx(titleBar);
    m_linesTitle->setAlignment(Qt::AlignCenter);
    m_linesTitle->setStyleSheet(QStringLiteral("QLabel{border:0px;color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"
                                               "QLabel:disabled{border:0px;color:rgb(76,80,85);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    m_linesTitle->setText(tr("箱体走线"));
    // The title keeps its whole line; a font higher than the 14 px the bar
    // was drawn for makes the bar higher and the button row lower.
    m_linesTitle->ensurePolished();
    // Measured only after ensurePolished(), which applies the style sheet's font; before that the
    // metrics could be those of another font.
    const int titleHeight = qMax(14, m_linesTitle->fontMetrics().height());
    m_linesTitle->setFixedSize(400, titleHeight);
    // A height of 14 gives a gap of (20 - 14) / 2 = 3, so the bar is 14 + 6 = 20 px high. At 17
    // the gap rounds down to 1 and the bar is 19; at 22 there is no gap and the bar is 22.
    const int titleGap = qMax(0, 20 - titleHeight) / 2;
    titleBar->setFixedHeight(titleHeight + 2 * titleGap);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(0, titleGap, 0, titleGap);
    titleLayout->setSpacing(0);
    titleLayout->addStretch();
    titleLayout->addWidget(m_linesTitle);
    titleLayout->addStretch();
    auto *linesLayout = new QVBoxLayout(m_linesFrame);
    linesLayout->setContentsMargins(0, 0, 0, 0);
    linesLayout->setSpacing(0);
    linesLayout->addLayout(m_linesRow);
    linesLayout->addWidget(titleBar);

    using ToolTabKit::makeToolButton;
    const QString base = QStringLiteral(":/Resource/Image/editTab/");
    m_breakConnectionBtn = makeToolButton(this, tr("删除连接"), base + QStringLiteral("btn_Disconnect_normalDouble.png"),
                                          base + QStringLiteral("btn_Disconnect_disableDouble.png"));
    m_advancedBtn = makeToolButton(this, tr("高级"), base + QStringLiteral("btn_Advance_normalDouble.png"),
                                   base + QStringLiteral("btn_Advance_disableDouble.png"));
    m_viewTile = ToolTabKit::makeComboTile(this, "isTabWidgetComboBoxMac", tr("视图"));
    m_sendBtn = makeToolButton(this, tr("发送"), base + QStringLiteral("btn_Send_normalDouble.png"),
                               base + QStringLiteral("btn_Send_disableDouble.png"));
    m_solidifyBtn = makeToolButton(this, tr("固化"), base + QStringLiteral("btn_Solidify_normalDouble.png"),
                                   base + QStringLiteral("btn_Solidify__disableDouble.png"));

    m_group->addContentWidget(m_palette);
    m_group->addContentWidget(m_linesFrame);
    m_group->addContentWidget(m_breakConnectionBtn);
    m_group->addContentWidget(m_advancedBtn);
    m_group->addContentWidget(m_viewTile.button);
    m_group->addContentWidget(m_sendBtn);
    m_group->addContentWidget(m_solidifyBtn);

    connect(m_breakConnectionBtn, &QToolButton::clicked, this, &EditToolWidget::slot_breakConnectionClicked);
    connect(m_advancedBtn, &QToolButton::clicked, this, &EditToolWidget::slot_advancedClicked);
    connect(m_viewTile.button, &QPushButton::clicked, this, &EditToolWidget::slot_btnChangedView);
    connect(m_sendBtn, &QToolButton::clicked, this, &EditToolWidget::slot_sendClicked);
    connect(m_solidifyBtn, &QToolButton::clicked, this, &EditToolWidget::slot_solidifyClicked);

    QHBoxLayout *layout = ToolTabKit::makePageLayout(this);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->addWidget(m_group);
    layout->addStretch();
}

// Brings a newly set dialog up to the state asked for earlier through
// setOnlineStateCheckBoxDisabled(). A null pointer detaches the dialog, and the advanced button
// then does nothing.
void EditToolWidget::setAdvancedDialog(AdvancedDialogHook *dialog)
{
    m_advancedDialog = dialog;
    if (m_advancedDialog)
        m_advancedDialog->setOnlineStateCheckBoxDisabled(m_onlineStateDisabled);
}

void EditToolWidget::addControlBoardLinesWidget(QWidget *widget)
{
    if (!widget)
        return;
    // The stretch stays the last item: with it alone count() is 1 and the first widget goes to
    // index 0, the second to 1.
    m_linesRow->insertWidget(m_linesRow->count() - 1, widget, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_lineButtons.append(widget);
}

// Enabling a parent does not enable children that were disabled by themselves, so the title and
// each added widget are switched directly. The added widgets are used unchecked and must still
// exist whenever this is called.
void EditToolWidget::setControlBoardLinesFrameIsEnable(bool enabled)
{
    m_linesFrame->setEnabled(enabled);
    m_linesTitle->setEnabled(enabled);
    for (QWidget *w : qAsConst(m_lineButtons))
        w->setEnabled(enabled);
}

void EditToolWidget::setControlBoardCabinetsWidgetIsEnable(bool enabled)
{
    m_palette->setWidgetIsEnabled(enabled);
}

void EditToolWidget::setSendBtnIsVisible(bool visible) { m_sendBtn->setVisible(visible); }
void EditToolWidget::setSolidifyBtnIsVisible(bool visible) { m_solidifyBtn->setVisible(visible); }
void EditToolWidget::setBreakConnectionBtnIsEnable(bool enabled) { m_breakConnectionBtn->setBtnEnabled(enabled); }
void EditToolWidget::setSendBtnIsEnable(bool enabled) { m_sendBtn->setBtnEnabled(enabled); }
void EditToolWidget::setSolidifyBtnIsEnable(bool enabled) { m_solidifyBtn->setBtnEnabled(enabled); }

void EditToolWidget::setOnlineStateCheckBoxDisabled(bool disabled)
{
    // Stored even without a dialog, for setAdvancedDialog() to apply later.
    m_onlineStateDisabled = disabled;
    if (m_advancedDialog)
        m_advancedDialog->setOnlineStateCheckBoxDisabled(disabled);
}

// The widgets added to the wiring frame are not covered, so whoever added them has to retranslate
// them.
void EditToolWidget::updateLanguage()
{
    ToolTabKit::setTileCaption(m_viewTile, tr("视图"));
    ToolTabKit::setToolText(m_advancedBtn, tr("高级"));
    m_linesTitle->setText(tr("箱体走线"));
    ToolTabKit::setToolText(m_breakConnectionBtn, tr("删除连接"));
    ToolTabKit::setToolText(m_sendBtn, tr("发送"));
    ToolTabKit::setToolText(m_solidifyBtn, tr("固化"));
    if (m_advancedDialog)
        m_advancedDialog->updateLanguage();
}

void EditToolWidget::slot_breakConnectionClicked()
{
    emit signal_breakConnectionClicked();
}

void EditToolWidget::slot_advancedClicked()
{
    if (!m_advancedDialog)
        return;
    // Called before each run, since the same dialog object is used every time.
    m_advancedDialog->updateUI();
    // The modal run may outlive the page (window closed meanwhile).
    QPointer<EditToolWidget> self(this);
    // The result goes into a local variable, and after exec() no member is touched until self has
    // been tested. A result other than 1 sends no signal.
    const int result = m_advancedDialog->exec();
    if (self && result == 1)
        emit signal_viewConfigChange();
}

void EditToolWidget::slot_btnChangedView()
{
    ToolTabKit::openComboPopup(m_viewTile.comboBox);
}

// Only reports the click; what is sent, and how, is up to the receiver of the signal.
void EditToolWidget::slot_sendClicked()
{
    emit signal_sendClicked();
}

void EditToolWidget::slot_solidifyClicked()
{
    emit signal_solidifyClicked();
}
