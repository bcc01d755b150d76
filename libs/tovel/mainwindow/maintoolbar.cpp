/*
 * Builds the toolbar's buttons from pictures and a shared style sheet, ties each one to a signal,
 * and sets them out in one row. The sized constructor does this in a fixed order: style sheet,
 * buttons, captions, layout. Later calls change what exists: updateLanguage sets the captions
 * again, updateWidgetUI switches between the online and the offline set, and the three visibility
 * setters serve buttons that depend on the device. The constructor without a size makes no
 * buttons, which is why these functions begin with a null test.
 */
#include "maintoolbar.h"

#include "controlsutil.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "readfiletostring.h"
#include "toolbuttons.h"
#include "toveldefs.h"
#include "uifont.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tovel {

namespace {
// The trailing slash matters, because buildButton appends the bare picture name to this path.
const QString ToolbarImages = QStringLiteral(":/resource/image/toolbarImage/");
const QString ArrowDown = QStringLiteral(":/resource/image/toolbarImage/btn_ArrowDown_normalDouble.png");
const QString ArrowUp = QStringLiteral(":/resource/image/toolbarImage/btn_ArrowUp_normalDouble.png");
} // namespace

// Leaves the button pointers null. updateLanguage and updateWidgetUI then return at once, and the
// visibility setters do nothing.
MainToolBar::MainToolBar(QWidget *parent) : QFrame(parent), m_size(-1, -1) {}

MainToolBar::MainToolBar(QSize size, QWidget *parent) : QFrame(parent), m_size(size)
{
    // Read before the first buildButton call, which applies this text to each button it makes.
    m_strButtonStyle = readStyleSheet(QStringLiteral(":/resource/style/global_style.css"));
    setAttribute(Qt::WA_MouseTracking);
    setObjectName(QStringLiteral("MainToolBar"));
    setStyleSheet(QStringLiteral(
        "#MainToolBar{background-color:rgb(48,50,56);border-style:solid;border-color:rgb(8,7,12);"
        "border-width:2px 0px 0px 0px;font-family: " UI_FONT_CSS_FAMILIES ";} QToolTip{background-color:rgb(54,56,63);"
        "color:rgb(226,226,226);font-family: " UI_FONT_CSS_FAMILIES ";border:1px solid rgb(30,30,34);}"));

    m_pReconnectBtn = buildButton(QStringLiteral("btn_Reconnect_normalDouble.png"), &MainToolBar::signal_reconnectMainForm);
    // The member names and the signals cross over here: m_pSyncBtn is captioned as refresh and
    // emits signal_refreshMainForm, while m_pRefreshBtn is captioned as return to factory settings
    // and emits signal_syncMainForm, which MainWindow answers with the factory reset. Go by
    // caption and signal when changing either.
    m_pSyncBtn = buildButton(QStringLiteral("btn_Refresh_normalDouble.png"), &MainToolBar::signal_refreshMainForm);
    m_pRefreshBtn = buildButton(QStringLiteral("btn_RestoreFactory_normalDouble.png"), &MainToolBar::signal_syncMainForm);
    m_pSolidifyBtn = buildButton(QStringLiteral("btn_Solidify_normalDouble.png"), &MainToolBar::signal_solidfyMainForm);
    m_pFirmwareBtn = buildButton(QStringLiteral("btn_solidfyUpdate_normalDouble.png"), &MainToolBar::signal_firmWareUpdate);
    m_pSelfTestBtn = buildButton(QStringLiteral("btn_selfTest_normalDouble.png"), &MainToolBar::signal_selfTest);
    m_pThresholdBtn = buildButton(QStringLiteral("btn_monitor_normalDouble.png"), &MainToolBar::signal_monitorThreshold);
    m_pMirrorFlipBtn = buildButton(QStringLiteral("btn_mirrorFlip_normalDouble.png"), &MainToolBar::signal_mirrorFlip);
    // Stays hidden until setMirrorFlipBtnIsVisible(true) is called.
    m_pMirrorFlipBtn->hide();
    buildLanguageSelectCombox();
    m_pSaveBtn = buildButton(QStringLiteral("btn_Save_normalDouble.png"), &MainToolBar::signal_saveMainForm);
    m_pBackupBtn = buildButton(QStringLiteral("btn_backup_normalDouble.png"), &MainToolBar::signal_backup);
    m_pRestoreBtn = buildButton(QStringLiteral("btn_restore_normalDouble.png"), &MainToolBar::signal_restore);
    // The row ends with the about button; without it nothing opens the About dialog.
    buildAboutBtn();
    // Comes after the last button is built: updateLanguage tests m_pReconnectBtn alone and then
    // uses the other buttons without a test.
    updateLanguage();
    layoutButtons();
}

// The signal is passed as a member pointer, so a wrong signature fails at compile time. The new
// button belongs to the toolbar through its parent.
KVToolButton *MainToolBar::buildButton(const QString &image, void (MainToolBar::*signal)())
{
    auto *button = new KVToolButton(this, KVToolButton::TopImageBottomText);
    button->setStyleSheet(m_strButtonStyle);
    // 54 px, or what the picture, the caption's text line and the gaps need
    // where the font needs more; the bar is 70 px high.
    button->setFixedSize(38, qMax(54, 4 + 30 + 4 + button->fontMetrics().height() + 4));
    button->setUpLabelSize(30, 30);
    button->setTopToBottomBtnVlayoutSpace(4);
    button->setTopToBottomBtnVlayoutMargins(0, 4, 0, 4);
    // Wide enough for the longest captions of every language
    // ("Wiederherstellen", "Переподключить"); the bar has room for them beside
    // each other.
    button->setTopToBottomBtnMaxWidth(170);
    button->setTopToBottomBtnMinWidth(38);
    button->setTopToBottomBtnBorderWidth(2);
    button->setUpLabelImg(ToolbarImages + image, ToolbarImages + image);
    connect(button, &KVToolButton::clicked, this, signal);
    return button;
}

void MainToolBar::buildAboutBtn()
{
    m_pAboutBtn = buildButton(QStringLiteral("btn_About_normalDouble.png"), &MainToolBar::signal_about);
    // The picture is 4 px taller than on the other buttons and the top margin 4 px smaller. Since
    // 0 + 34 equals 4 + 30, the caption still stands on the same line as its neighbours.
    m_pAboutBtn->setUpLabelSize(34, 34);
    m_pAboutBtn->setTopToBottomBtnVlayoutMargins(0, 0, 0, 4);
}

void MainToolBar::buildLanguageSelectCombox()
{
    m_pLanguageBtn = new QPushButton(this);
    m_pLanguageBtn->setFixedSize(65, 54);
    m_pLanguageBtn->setStyleSheet(QStringLiteral(
        "QPushButton{background:rgb(48,50,56);border:1px solid rgb(48,50,56);border-radius:5px;}"
        "QPushButton:hover{background:rgb(48,50,56);border:1px solid rgb(153,153,153);}"
        "QPushButton:pressed{background:rgb(26,26,26);border:1px solid rgb(153,153,153);}"));
    connect(m_pLanguageBtn, &QPushButton::clicked, this, &MainToolBar::slot_btnLanguageSelected);

    m_pLanguageCombox = new ComboBoxEx(m_pLanguageBtn, ArrowDown, ArrowUp, QString());
    // Without a focus policy the box takes no keyboard focus when it is clicked.
    m_pLanguageCombox->setFocusPolicy(Qt::NoFocus);
    m_pLanguageCombox->setFixedSize(55, 34);
    m_pLanguageCombox->setListViewWidth(150);

    m_pLanguageLabel = new LabelEx(m_pLanguageBtn);
    m_pLanguageLabel->setFixedWidth(63);
    m_pLanguageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_pLanguageLabel->setStyleSheet(
        QStringLiteral("QLabel{background:transparent;color: rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));

    auto *column = new QVBoxLayout(m_pLanguageBtn);
    column->setSpacing(4);
    // These margins, the spacing of 4 and the box height of 34 are the numbers that updateLanguage
    // adds up for the button's height. Change them in both places.
    column->setContentsMargins(0, 1, 0, 4);
    auto *boxRow = new QHBoxLayout;
    boxRow->setSpacing(0);
    boxRow->setContentsMargins(4, 0, 4, 0);
    boxRow->addStretch();
    boxRow->addWidget(m_pLanguageCombox);
    boxRow->addStretch();
    auto *captionRow = new QHBoxLayout;
    captionRow->setSpacing(0);
    captionRow->setContentsMargins(2, 0, 2, 0);
    captionRow->addStretch();
    captionRow->addWidget(m_pLanguageLabel);
    captionRow->addStretch();
    column->addLayout(boxRow);
    column->addLayout(captionRow);
}

void MainToolBar::layoutButtons()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    row->addSpacing(12);
    // The order on screen is set here and differs from the order of construction. Hidden buttons
    // take no room in a Qt box layout, so the row closes up when updateWidgetUI hides some.
    const QList<QWidget *> items = {m_pSaveBtn,     m_pReconnectBtn, m_pSyncBtn,       m_pRefreshBtn,
                                    m_pSolidifyBtn, m_pFirmwareBtn,  m_pSelfTestBtn,   m_pThresholdBtn,
                                    m_pMirrorFlipBtn, m_pBackupBtn,  m_pRestoreBtn,    m_pLanguageBtn,
                                    m_pAboutBtn};
    for (QWidget *item : items)
        row->addWidget(item);
    row->addStretch();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // 8 above, 54 for the buttons and 8 below make the 70 px that MainWindow fixes for the bar.
    // Taller buttons need more than that sum.
    column->addSpacing(8);
    column->addLayout(row);
    column->addSpacing(8);
    column->addStretch();
}

void MainToolBar::slot_btnLanguageSelected()
{
    // The button is larger than the box inside it, so a click on the caption or the edge opens the
    // list too.
    m_pLanguageCombox->showPopup();
}

// tr() looks the text up at the moment of the call, so this has to run again after each change of
// translator.
void MainToolBar::updateLanguage()
{
    if (!m_pReconnectBtn)
        return;
    m_pReconnectBtn->setStrDownText(tr("重连设备"));
    m_pSyncBtn->setStrDownText(tr("刷新"));
    m_pRefreshBtn->setStrDownText(tr("返回出厂"));
    m_pSolidifyBtn->setStrDownText(tr("设备固化"));
    m_pFirmwareBtn->setStrDownText(tr("固件升级"));
    m_pSelfTestBtn->setStrDownText(tr("自测试"));
    const QString language = tr("语言");
    // The button as wide as its caption needs, at least 65.
    const int caption = Controls::textWidthFor(m_pLanguageLabel, language);
    // A caption 80 px wide gives a button of 86 and a label of 80, which leaves room for the 2 px
    // margins at each side. A caption of up to 59 px keeps the 65.
    m_pLanguageBtn->setFixedWidth(qMax(65, caption + 6));
    // As high as the tool buttons beside it, so that its caption stands on
    // their captions' line.
    m_pLanguageBtn->setFixedHeight(qMax(54, 1 + 34 + 4 + m_pLanguageLabel->fontMetrics().height() + 4));
    m_pLanguageLabel->setFixedWidth(qMax(63, caption));
    m_pLanguageLabel->setText(language);
    m_pThresholdBtn->setStrDownText(tr("监控阈值"));
    m_pMirrorFlipBtn->setStrDownText(tr("镜像翻转"));
    m_pSaveBtn->setStrDownText(tr("保存"));
    m_pBackupBtn->setStrDownText(tr("备份"));
    m_pRestoreBtn->setStrDownText(tr("还原"));
    m_pAboutBtn->setStrDownText(tr("关于"));
}

void MainToolBar::updateWidgetUI()
{
    if (!m_pReconnectBtn)
        return;
    // Commands that need a connected device show while online, and saving shows while offline. The
    // firmware, about, threshold, mirror, backup and restore buttons are left as they are.
    const bool online = DEVICE_ISONLINE;
    for (QWidget *item : {static_cast<QWidget *>(m_pReconnectBtn), static_cast<QWidget *>(m_pSyncBtn),
                          static_cast<QWidget *>(m_pRefreshBtn), static_cast<QWidget *>(m_pSolidifyBtn),
                          static_cast<QWidget *>(m_pSelfTestBtn), static_cast<QWidget *>(m_pLanguageBtn)})
        item->setVisible(online);
    m_pSaveBtn->setVisible(!online);
}

void MainToolBar::setMonitorThresholdBtnIsVisible(bool visible)
{
    if (m_pThresholdBtn)
        m_pThresholdBtn->setVisible(visible);
}

void MainToolBar::setMirrorFlipBtnIsVisible(bool visible)
{
    if (m_pMirrorFlipBtn)
        m_pMirrorFlipBtn->setVisible(visible);
}

void MainToolBar::setBackupBtnIsVisible(bool visible)
{
    // Backup and restore are shown or hidden as a pair. Both are made in the same constructor, so
    // testing one pointer covers both.
    if (m_pBackupBtn) {
        m_pBackupBtn->setVisible(visible);
        m_pRestoreBtn->setVisible(visible);
    }
}

} // namespace Tovel
