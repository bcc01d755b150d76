/*
 * Builds a fixed-width modal dialog that edits six on/off settings of a system configuration. The
 * constructor creates the controls, gives them their texts and sizes, then loads the stored
 * values; edits stay in the controls until accept writes them back. The two snap choices are kept
 * exclusive by their click slots. Setting the texts also decides the layout, because the snap
 * choices stand side by side or stacked by the width of their labels, and the dialog's height
 * follows.
 */
#include "advanceddialog.h"

#include "controlsutil.h"
#include "elidingcontrols.h"
#include "readfiletostring.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "titlebar.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

AdvancedDialog::AdvancedDialog(QWidget *parent)
    : OrvantaSpace::BareDialog(parent)
{
    setModal(true);
    setObjectName(QStringLiteral("AdvancedDialog"));
    // The width stays at 395, while updateLanguage fixes the height again once the label widths
    // are known.
    setFixedSize(395, 334);
    const QString style = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(style);
    if (KV::Widgets::TitleBar *bar = titleBar()) {
        if (QAbstractButton *close = bar->titleButton(4))
            close->setStyleSheet(style);
        bar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        bar->setTitleButtonVisible(0, false);
    }
    setOKButtonVisible(true);
    setCancelButtonVisible(true);
    // The button row and both buttons come from the base class and are used only when they exist.
    if (m_buttonLayout) {
        m_buttonLayout->setSpacing(20);
        m_buttonLayout->setContentsMargins(20, 10, 20, 15);
    }
    // At least 70 wide, wider when the language's text needs it.
    for (QPushButton *button : {okButton(), cancelButton()}) {
        if (button) {
            button->setMinimumWidth(70);
            button->setFixedHeight(30);
        }
    }
    if (okButton())
        okButton()->setProperty("class", QStringLiteral("Active"));
    if (cancelButton())
        cancelButton()->setProperty("class", QStringLiteral("NoActive"));
    // The order matters: updateLanguage and updateUI use the controls and the content layout
    // without null checks, so buildUI has to come first.
    buildUI();
    updateLanguage();
    updateUI();
}

// A configuration set on the dialog wins over the loader's shared one. The choice is made anew at
// each call and the result can be null, which updateUI and accept check for.
SystemConfig *AdvancedDialog::config() const
{
    return m_config ? m_config : SystemConfigLoader::getInstance()->getSystemConfig();
}

void AdvancedDialog::buildUI()
{
    auto separator = [this] {
        auto *line = new QFrame(this);
        line->setFixedHeight(2);
        line->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
        return line;
    };
    buildCotentWidgetUI();
    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(separator());
    layout->addWidget(m_content);
    layout->addWidget(separator());
    setLayout(layout);
}

void AdvancedDialog::buildCotentWidgetUI()
{
    m_content = new QFrame(this);
    m_content->setFrameShape(QFrame::NoFrame);
    // The design's height, taller where the snap choices take two lines.
    m_content->setMinimumHeight(230);
    auto box = [this] {
        auto *check = new CheckBoxEx(m_content);
        check->setFixedWidth(200);
        check->setMinimumHeight(20);
        check->setCheckable(true);
        return check;
    };
    m_onlineState = box();
    m_receiveInfo = box();
    m_autoLine = box();
    m_showGrid = box();
    m_heading = new QLabel(m_content);
    m_heading->setObjectName(QStringLiteral("AdvancedDialogLabel"));
    m_heading->setFixedWidth(200);
    m_heading->setMinimumHeight(20);
    auto *column = new QVBoxLayout;
    // The top and bottom margins leave 180 of the 230 px. Five gaps of 6 take 30, so the four
    // check boxes, the heading and the snap row have 25 px each, above their minimum of 20.
    column->setContentsMargins(60, 20, 0, 30);
    // Six rows of the text line in the 230 px.
    column->setSpacing(6);
    for (QWidget *w : {static_cast<QWidget *>(m_onlineState), static_cast<QWidget *>(m_receiveInfo),
                       static_cast<QWidget *>(m_autoLine), static_cast<QWidget *>(m_showGrid),
                       static_cast<QWidget *>(m_heading)})
        column->addWidget(w);

    m_snapToCabinet = new RadioButtonEx(m_content);
    m_snapToCabinet->setFixedWidth(150);
    m_snapToCabinet->setMinimumHeight(20);
    m_snapToGrid = new RadioButtonEx(m_content);
    m_snapToGrid->setMinimumHeight(20);
    // Takes the width left over in the row, as the other choice starts at a fixed 150.
    m_snapToGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The two are exclusive through the slots, not a button group.
    m_snapToCabinet->setAutoExclusive(false);
    // With auto-exclusion on, Qt would not let setChecked(false) clear the checked button of the
    // pair, and updateUI could not show the two stored flags independently.
    m_snapToGrid->setAutoExclusive(false);
    auto *row = new QHBoxLayout;
    // Kept so that updateLanguage can turn the row into a column without building it again.
    m_snapRow = row;
    row->setContentsMargins(8, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(m_snapToCabinet);
    row->addWidget(m_snapToGrid);
    column->addLayout(row);
    m_content->setLayout(column);

    // The clicked signal comes from a user's click and not from setChecked, so loading values in
    // updateUI does not run these slots.
    connect(m_snapToGrid, &QAbstractButton::clicked, this, &AdvancedDialog::slot_snapToGridRadioClicked);
    connect(m_snapToCabinet, &QAbstractButton::clicked, this, &AdvancedDialog::slot_snapToCabinetRadioClicked);
}

void AdvancedDialog::updateUI()
{
    const SystemConfig *c = config();
    // Without a configuration the controls keep the state they have.
    if (!c)
        return;
    m_onlineState->setChecked(c->getOnlineStates());
    m_receiveInfo->setChecked(c->getReciveInfo());
    m_autoLine->setChecked(c->getAutoLine());
    m_showGrid->setChecked(c->getShowGird());
    m_snapToGrid->setChecked(c->getSnapGird());
    m_snapToCabinet->setChecked(c->getSnapCabinet());
}

void AdvancedDialog::accept()
{
    // The base call hides the dialog and emits accepted() before the values are stored, so a slot
    // connected directly to that signal runs ahead of the writes below. Code after exec() runs
    // when they are done.
    QDialog::accept();
    SystemConfig *c = config();
    if (!c)
        return;
    c->setOnlineStates(m_onlineState->isChecked());
    c->setReciveInfo(m_receiveInfo->isChecked());
    c->setAutoLine(m_autoLine->isChecked());
    c->setShowGird(m_showGrid->isChecked());
    c->setSnapGird(m_snapToGrid->isChecked());
    c->setSnapCabinet(m_snapToCabinet->isChecked());
}

// A disabled box keeps its check mark, and accept still stores it.
void AdvancedDialog::setOnlineStateCheckBoxDisabled(bool disabled)
{
    m_onlineState->setDisabled(disabled);
}

void AdvancedDialog::slot_snapToGridRadioClicked()
{
    // A click on a radio button that is not auto-exclusive toggles it, so clicking the chosen one
    // would clear it. Setting it back on keeps one of the two chosen after a click.
    m_snapToGrid->setChecked(true);
    m_snapToCabinet->setChecked(false);
}

void AdvancedDialog::slot_snapToCabinetRadioClicked()
{
    m_snapToCabinet->setChecked(true);
    m_snapToGrid->setChecked(false);
}

// Can run again after a change of language: texts, widths, row direction and heights are all
// worked out anew from the current translation.
void AdvancedDialog::updateLanguage()
{
    setWindowTitle(tr("高级"));
    if (KV::Widgets::TitleBar *bar = titleBar()) {
        if (QAbstractButton *close = bar->titleButton(4))
            close->setToolTip(tr("关闭"));
    }
    if (okButton())
        okButton()->setText(tr("确定"));
    if (cancelButton())
        cancelButton()->setText(tr("取消"));
    m_onlineState->setText(tr("在线状态"));
    m_receiveInfo->setText(tr("箱体接收卡序号"));
    m_autoLine->setText(tr("自动连线"));
    m_showGrid->setText(tr("显示网格"));
    m_heading->setText(tr("吸附模式"));
    m_snapToCabinet->setText(tr("箱体边缘吸附"));
    m_snapToGrid->setText(tr("吸附到网格"));
    // Every choice as wide as its text; the snap choices side by side where
    // both fit the dialog's width, else one below the other.
    Controls::fitTextColumn({m_onlineState, m_receiveInfo, m_autoLine, m_showGrid}, 200);
    const int cabinet = Controls::fitTextColumn({m_snapToCabinet}, 150);
    const int grid = Controls::fitTextColumn({m_snapToGrid});
    const QMargins outer = layout() ? layout()->contentsMargins() : QMargins();
    const QMargins inner = m_content->layout() ? m_content->layout()->contentsMargins() : QMargins();
    // The last 8 is the snap row's own left margin. With outer margins of 5 and 5 and inner ones
    // of 60 and 0, a width of 395 leaves 317. A cabinet choice of 150 and the gap of 14 then leave
    // up to 153 for the grid choice before the row is stacked.
    const int room = width() - outer.left() - outer.right() - inner.left() - inner.right() - 8;
    const bool side = cabinet + 14 + grid <= room;
    m_snapRow->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_snapRow->setSpacing(side ? 14 : 6);
    // One row more of the design's 20 px and gap when they stand apart.
    const int extra = side ? 0 : m_snapToGrid->minimumHeight() + 6;
    // Both heights start from the design values and not from the current ones, so repeated calls
    // do not add up and a shorter language shrinks the dialog again. Stacked, with a minimum row
    // height of 20, extra is 26, giving 256 for the content and 360 for the dialog.
    m_content->setMinimumHeight(230 + extra);
    setFixedHeight(334 + extra);
}
