/*
 * Lays out the device pane as a column: title, scrollable device tree, split line, add button and
 * new-device hint. Device lists, language changes and selections coming from outside are handed on
 * to the tree, and the tree's selection signals are re-emitted as the pane's own. Key signals run
 * the other way, from the pane into the tree. A changed model reaches the device adapter and the
 * tree only while the self flag is set.
 */
#include "browsedevicewidget.h"

#include "browsedevicetreewidget.h"
#include "devicetreeadapter.h"
#include "paneresources.h"

#include "devicedataadapterfortovel.h"
#include "toveldefs.h"

#include "elidingcontrols.h"
#include "readfiletostring.h"
#include "toolbuttons.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tovel {

// Builds no child widgets, so methods that use the tree unchecked, such as setDeviceBaseInfo, need
// an instance made with the other constructor.
BrowseDeviceWidget::BrowseDeviceWidget(QWidget *parent) : QFrame(parent) {}

BrowseDeviceWidget::BrowseDeviceWidget(const DeviceModelMap &model, QSize size, QWidget *parent)
    : QFrame(parent), m_size(size), m_model(model)
{
    initPaneResources();
    // Must be read before buildUI, which applies this text to the add button and the scroll bars
    // while creating them.
    m_strGlobalStyle = readStyleSheet(QStringLiteral(":/resource/style/global_style.css"));
    setCursor(Qt::ArrowCursor);
    // The name has to match the #BrowseDeviceWidget selector below, which keeps the background and
    // border off the child widgets.
    setObjectName(QStringLiteral("BrowseDeviceWidget"));
    setStyleSheet(QStringLiteral("#BrowseDeviceWidget{background-color:rgb(48,50,56);border-style: solid; "
                                 "border-color:rgba(0,0,0,50);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    buildUI();
}

BrowseDeviceWidget::~BrowseDeviceWidget()
{
    // The tree goes before the scroll area: setWidget made the area its owner, so deleting the
    // area first would already destroy the tree. The hint and the layout are left to Qt's parent
    // ownership.
    delete m_pTitle;
    m_pTitle = nullptr;
    delete m_pTree;
    m_pTree = nullptr;
    delete m_pSplitLine;
    m_pSplitLine = nullptr;
    delete m_pAddBtn;
    m_pAddBtn = nullptr;
    delete m_pScrollArea;
    m_pScrollArea = nullptr;
}

void BrowseDeviceWidget::buildUI()
{
    // The order matters. buildDeviceTree subtracts the heights of the title and the button, and
    // buildSpiltLine copies the width of the tree, so each needs the earlier widgets at their
    // final size.
    buildTitleLabel();
    buildAddDeviceBtn();
    buildDeviceTree();
    buildSpiltLine();
    m_pHint = new QLabel(this);
    m_pHint->hide();
    m_pHint->setText(tr("发现新设备"));
    m_pHint->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With the default spacing at zero, only the explicit gaps count: 5 + 25 + 4 * 15 = 90 pixels.
    // The tree height in buildDeviceTree uses its own constant and does not follow changes made
    // here.
    layout->setSpacing(0);
    layout->addSpacing(5);
    layout->addWidget(m_pTitle, 0, Qt::AlignHCenter);
    layout->addSpacing(25);
    layout->addWidget(m_pScrollArea, 0, Qt::AlignHCenter);
    layout->addSpacing(15);
    layout->addWidget(m_pSplitLine, 0, Qt::AlignHCenter);
    layout->addSpacing(15);
    layout->addWidget(m_pAddBtn, 0, Qt::AlignHCenter);
    layout->addSpacing(15);
    layout->addWidget(m_pHint, 0, Qt::AlignHCenter);
    layout->addSpacing(15);
}

void BrowseDeviceWidget::buildTitleLabel()
{
    m_pTitle = new LabelEx(this);
    m_pTitle->setFixedSize(m_titleSize);
    m_pTitle->setText(tr("设备"));
    m_pTitle->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pTitle->setStyleSheet(QStringLiteral("color:rgb(230,112,7);font-family: " UI_FONT_CSS_FAMILIES ";"));
}

void BrowseDeviceWidget::buildAddDeviceBtn()
{
    m_pAddBtn = new ToolButtonCombine(this, ToolButtonCombine::LeftImageRightText);
    m_pAddBtn->setFixedSize(m_addBtnSize.width(), m_addBtnSize.height());
    m_pAddBtn->setImageSize(12);
    m_pAddBtn->setUISpace(10);
    m_pAddBtn->setUIContentMargin(10, 0, 0, 0);
    m_pAddBtn->setText(tr("添加设备"));
    m_pAddBtn->setObjectName(QStringLiteral("AddDeviceToolBtn"));
    // Each label is named before it gets the sheet, so that #name rules can match when the sheet
    // is applied.
    if (QLabel *image = m_pAddBtn->getLeftImageLabel()) {
        image->setObjectName(QStringLiteral("AddDeviceToolBtnLeftImageLabel"));
        image->setStyleSheet(m_strGlobalStyle);
    }
    if (QLabel *text = m_pAddBtn->getRightTextLabel()) {
        text->setObjectName(QStringLiteral("AddDeviceToolBtnTextLabel"));
        text->setStyleSheet(m_strGlobalStyle);
    }
    m_pAddBtn->setStyleSheet(m_strGlobalStyle);
    // Signal to signal: the pane opens no form itself, and whoever listens decides what a click
    // does.
    connect(m_pAddBtn, &QToolButton::clicked, this, &BrowseDeviceWidget::signal_addDeviceMainForm);
}

void BrowseDeviceWidget::initScrollBarStyle()
{
    if (!m_pScrollArea)
        return;
    // buildDeviceTree reads these bar sizes back when it works out the tree size, so this has to
    // run before that calculation.
    m_pScrollArea->verticalScrollBar()->setFixedWidth(15);
    m_pScrollArea->horizontalScrollBar()->setFixedHeight(15);
    m_pScrollArea->verticalScrollBar()->setStyleSheet(m_strGlobalStyle);
    m_pScrollArea->horizontalScrollBar()->setStyleSheet(m_strGlobalStyle);
}

void BrowseDeviceWidget::buildDeviceTree()
{
    m_pScrollArea = new QScrollArea(this);
    initScrollBarStyle();
    m_pScrollArea->setObjectName(QStringLiteral("DeviceScrollArea"));
    m_pScrollArea->setStyleSheet(
        QStringLiteral("#DeviceScrollArea{background:rgb(48,50,56);border:0px;font-family: " UI_FONT_CSS_FAMILIES ";}"));
    m_pScrollArea->setContentsMargins(0, 0, 0, 0);

    // A pane width of 300 gives a tree width of 300 - 15 - 2 = 283. A height of 800 with title and
    // button at 30 each gives 800 - 30 - 30 - 15 - 100 = 625.
    const QSize treeSize(m_size.width() - m_pScrollArea->verticalScrollBar()->width() - 2,
                         m_size.height() - m_pAddBtn->height() - m_pTitle->height()
                             - m_pScrollArea->horizontalScrollBar()->height() - 100);
    m_pTree = new BrowseDeviceTreeWidget(treeSize, this);
    m_pTree->setObjectName(QStringLiteral("TreeDevicetree"));
    m_pTree->setStyleSheet(QStringLiteral("#TreeDevicetree{background:rgb(48,50,56);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    connect(m_pTree, &BrowseDeviceTreeWidget::sigDeviceHaveAdded, this, &BrowseDeviceWidget::slotDeviceHaveAdded);
    connect(m_pTree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange, this,
            &BrowseDeviceWidget::sigCurrentDeviceChange);
    connect(m_pTree, &BrowseDeviceTreeWidget::sigCurrentDeviceChangeFailed, this,
            &BrowseDeviceWidget::sigCurrentDeviceChangeFailed);
    connect(this, &BrowseDeviceWidget::sigKeyPress, m_pTree, &BrowseDeviceTreeWidget::sigKeyPress);
    connect(this, &BrowseDeviceWidget::sigKeyRelease, m_pTree, &BrowseDeviceTreeWidget::sigKeyRelease);
    // Reparents the tree into the scroll area. The area is not set to resize its widget, so the
    // tree keeps its own size and scrolls when it is larger than the view.
    m_pScrollArea->setWidget(m_pTree);
}

void BrowseDeviceWidget::buildSpiltLine()
{
    m_pSplitLine = new QLabel(this);
    m_pSplitLine->setFixedWidth(m_pTree->width());
    m_pSplitLine->setFixedHeight(2);
    m_pSplitLine->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
}

void BrowseDeviceWidget::setDeviceBaseInfo(const QStringList &ports)
{
    m_pTree->setDeviceBaseInfo(ports);
}

void BrowseDeviceWidget::addDeviceBaseInfo(const QList<DeviceBaseInfo> &devices)
{
    m_pTree->addDeviceBaseInfo(devices);
}

void BrowseDeviceWidget::addOffLineDeviceBaseInfo(const QList<DeviceBaseInfo> &devices)
{
    m_pTree->addOffLineDeviceBaseInfo(devices);
}

// tr() translates at the moment of the call, so the new translator must be installed before this
// runs.
void BrowseDeviceWidget::updateLanguage(const QString &language)
{
    m_pTitle->setText(tr("设备"));
    m_pTree->updateLanguage(language);
    m_pAddBtn->setText(tr("添加设备"));
    m_pHint->setText(tr("发现新设备"));
}

// Nothing here follows the online state by itself; call this again after it changes.
void BrowseDeviceWidget::updateWidgetUI()
{
    m_pSplitLine->setVisible(DEVICE_ISONLINE);
    m_pAddBtn->setVisible(DEVICE_ISONLINE);
    m_pHint->setVisible(DEVICE_ISONLINE);
}

void BrowseDeviceWidget::deviceCurRefresh(DeviceSendCardAssociateBase *selection)
{
    if (m_pTree)
        m_pTree->deviceCurRefresh(selection);
}

void BrowseDeviceWidget::initSelfFlag(bool flag)
{
    // The flag is held twice: this copy gates slotUpdateDeviceChange, the tree keeps its own, and
    // setting both here keeps them equal.
    m_bSelf = flag;
    if (m_pTree)
        m_pTree->initSelfFlag(flag);
}

void BrowseDeviceWidget::slotUpdateDeviceChange(const DeviceModelMap &model)
{
    if (!m_bSelf)
        return;
    m_model = model;
    // The adapter takes the model before the tree does, so a tree update that consults the adapter
    // meets the same model.
    deviceTreeAdapter()->initAdapterModel(m_model);
    if (m_pTree)
        m_pTree->updateModel(m_model);
}

void BrowseDeviceWidget::slotDeviceHaveAdded(bool bAdded)
{
    // A false value hides the hint again; a true one shows it only while online.
    m_pHint->setVisible(bAdded && DEVICE_ISONLINE);
}

void BrowseDeviceWidget::setText(const QString &text, QToolButton *button)
{
    if (!button)
        return;
    // Keeps 30 pixels of the width free of text: a 130 pixel button elides at 100. Width and font
    // must be final before the call, as the text is not elided again later.
    const int room = button->width() - 30;
    const QFontMetrics metrics(button->font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, room);
    // Only shortened text gets a tooltip; the empty string clears one left by an earlier, longer
    // text.
    button->setToolTip(shown != text ? text : QString());
    button->setText(shown);
}

} // namespace Tovel
