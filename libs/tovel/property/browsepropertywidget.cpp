/*
 * Builds the tabbed property pane and keeps its tabs in step with the selected controller.
 * sigCurrentDeviceChange drives it: the pane's own slot reads the capability and adds or removes
 * tabs, then the pages receive the same selection. Pages are created once and kept, so removing a
 * tab only takes its page out of view. Some pages sit inside a scroll area, so tab lookups go
 * through holderOf instead of using the page itself.
 */
#include "browsepropertywidget.h"

#include "browsepropertyinputwidget.h"
#include "browsepropertyoutputwidget.h"
#include "propertyhelpers.h"
#include "propertypages.h"
#include "propertyresources.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"

#include "kvtabwidget.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace Tovel {

using namespace PropertyUi;

// One supported adjustment is enough to keep the colour tab. The capability and its colour group
// are read without a null test, so the caller must check first, as initUI does for the capability.
bool BrowsePropertyWidget::needsColour(const DeviceCapability *c)
{
    const Color *colour = c->m_color;
    return colour->Brightness || colour->Hue || colour->Saturation || colour->Contrast || colour->Sharpness;
}

// Decided by the device type alone: type 0 gets no output tab, any other value does.
bool BrowsePropertyWidget::needsOutput(const DeviceCapability *c)
{
    return c->DeviceType != 0;
}

// Joins flags from three capability groups, and a single one keeps the tab: a model with only
// VGAAuto set still gets it. A new setting on the system page needs its flag here as well, or a
// model that has nothing else would not show the page.
bool BrowsePropertyWidget::needsSystem(const DeviceCapability *c)
{
    const SystemProperty *s = c->m_systemProperty;
    return c->m_videoProcessProperty->ChannelSwitchEffect || c->m_lcdProperty->Lock || s->GenLock || s->SmartGrey
           || s->DeInterlace || s->Denoise3D || s->ADCAuto || s->VGAAuto || s->Display3D || s->ZeroFrameDelay
           || s->MirrorMode;
}

bool BrowsePropertyWidget::needsAudio(const DeviceCapability *c)
{
    return c->m_audioInputProperty->AudioInput;
}

BrowsePropertyWidget::BrowsePropertyWidget(QWidget *parent) : QFrame(parent)
{
    initPropertyResources();
    // The style sheet below selects by this object name, which keeps the background off child
    // frames such as the system page. Change the name and the selector together.
    setObjectName(QStringLiteral("BrowseDeviceWidget"));
    setStyleSheet(QStringLiteral("QFrame#BrowseDeviceWidget{background:rgb(36,36,43);}"));
    // Must be set before the makeScrollArea calls, which copy it onto the scroll bars.
    m_strStyle = sharedStyle();

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 2, 0, 0);
    m_pTabs = new KVTabWidget(this);
    m_pTabs->setTabsClosable(false);
    m_pTabBar = m_pTabs->getTabBar();
    m_pTabBar->setObjectName(QStringLiteral("KVTabBar"));
    m_pTabBar->getTabBar()->setObjectName(QStringLiteral("TabBarRd"));
    m_pTabs->setStackedWidgetColor(QColor(48, 50, 56));
    m_pTabs->setElideMode(Qt::ElideRight);
    m_pTabs->setTabBarType(TabBarRd::FillTabs);
    // Six tabs share the pane's fixed width: narrow paddings leave the
    // English titles room to show whole.
    m_pTabBar->getTabBar()->setStyleSheet(QStringLiteral("QTabBar::tab{padding:4px 2px;}"));
    m_pTabs->setFixedWidth(400 - WidthReduction);
    m_pLayout->addWidget(m_pTabs);

    m_pProperty = new BrowsePropertyPriviewWidget(this);
    m_pInput = new BrowsePropertyInputWidget(this);
    m_pColour = new BrowsePropertyColortWidget(this);
    m_pOutput = new BrowsePropertyOutputWidget(this);
    m_pSystem = new BrowsePropertySystemWidget(this);
    m_pAudio = new BrowsePropertyAudioWidget(this);
    // Three pages get a scroll area; the colour, system and audio pages go into the tabs directly.
    // holderOf must mirror this choice.
    m_pPropertyArea = makeScrollArea(m_pProperty, QStringLiteral("BrowsePropertyPriviewScrollArea"));
    m_pInputArea = makeScrollArea(m_pInput, QStringLiteral("BrowsePropertyInputScrollArea"));
    m_pOutputArea = makeScrollArea(m_pOutput, QStringLiteral("BrowsePropertyInputScrollArea"));
    m_pTabs->addTab(m_pPropertyArea, titleOf(m_pProperty));
    m_pTabs->addTab(m_pInputArea, titleOf(m_pInput));
    m_pTabs->addTab(m_pColour, titleOf(m_pColour));
    m_pTabs->addTab(m_pOutputArea, titleOf(m_pOutput));
    m_pTabs->addTab(m_pSystem, titleOf(m_pSystem));
    m_pTabs->addTab(m_pAudio, titleOf(m_pAudio));

    // Passes the page's signal on as the pane's own, so outside code need not know the page.
    connect(m_pProperty, &BrowsePropertyPriviewWidget::signal_firmWareUpdate, this,
            &BrowsePropertyWidget::signal_firmWareUpdate);

    m_pShrinkBtn = new QToolButton(this);
    m_pShrinkBtn->setFixedSize(16, 30);
    m_pShrinkBtn->setStyleSheet(
        QStringLiteral("QToolButton{background:rgb(48,50,56);border:none;"
                       "image:url(:/resource/image/shrink/arrow_right_normal.png);}"
                       "QToolButton:hover{image:url(:/resource/image/shrink/arrow_right_hover.png);}"
                       "QToolButton:pressed{image:url(:/resource/image/shrink/arrow_right_pressed.png);}"));
    connect(m_pShrinkBtn, &QToolButton::clicked, this, &BrowsePropertyWidget::slot_rightShrinkPushBtnClicked);
    m_pTabBar->addLeftWidget(m_pShrinkBtn);

    // The pane arranges its tabs before any page fills itself.
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, this, &BrowsePropertyWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pProperty,
            &BrowsePropertyPriviewWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pInput,
            &BrowsePropertyInputWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pOutput,
            &BrowsePropertyOutputWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pColour,
            &BrowsePropertyColortWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pSystem,
            &BrowsePropertySystemWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pAudio,
            &BrowsePropertyAudioWidget::slotCurrentDeviceChange);

    for (QWidget *page : std::initializer_list<QWidget *>{m_pProperty, m_pInput, m_pColour, m_pOutput, m_pSystem,
                                                          m_pAudio})
        m_pTabs->setTabText(m_pTabs->indexOf(holderOf(page)), titleOf(page));
    // Connected after the tabs are added, so building the pane does not run tabSelectChanged.
    connect(m_pTabBar->getTabBar(), &QTabBar::currentChanged, this, &BrowsePropertyWidget::tabSelectChanged);
    connect(this, &BrowsePropertyWidget::sig_SetShowPropertyTab, this,
            &BrowsePropertyWidget::slot_SetShowPutOutPropertyTab);
}

QScrollArea *BrowsePropertyWidget::makeScrollArea(QWidget *page, const QString &name)
{
    auto *area = new QScrollArea(this);
    area->setObjectName(name);
    area->setStyleSheet(QStringLiteral("QScrollArea{background:rgb(48,50,56);border:none;}"));
    area->setFrameShape(QFrame::NoFrame);
    area->setContentsMargins(0, 0, 0, 0);
    // The scroll area takes ownership of the page and becomes its container, so from here on the
    // tab widget knows the area, not the page.
    area->setWidget(page);
    area->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithPadding"));
    area->verticalScrollBar()->setStyleSheet(m_strStyle);
    area->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithPadding"));
    area->horizontalScrollBar()->setStyleSheet(m_strStyle);
    // Content wider than the view gets no bar to reach it, so pages have to fit the pane's fixed
    // width.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

// Maps a page to the widget that stands in the tabs: its scroll area, or the page itself when it
// has none. Looking up a wrapped page directly would give no index, and arrange would take its tab
// for missing.
QWidget *BrowsePropertyWidget::holderOf(QWidget *page) const
{
    if (page == m_pProperty)
        return m_pPropertyArea;
    if (page == m_pInput)
        return m_pInputArea;
    if (page == m_pOutput)
        return m_pOutputArea;
    return page;
}

QString BrowsePropertyWidget::titleOf(QWidget *page) const
{
    if (page == m_pProperty)
        return tr("属性");
    if (page == m_pInput)
        return tr("输入");
    if (page == m_pColour)
        return tr("颜色");
    if (page == m_pOutput)
        return tr("输出");
    if (page == m_pSystem)
        return tr("系统");
    // Any page not matched above gets the audio title, so a new page needs its own branch before
    // this line.
    return tr("音频");
}

// Rearranges only when the capability object differs from the one last arranged. Going from device
// A to no selection and back to A leaves the tabs and the open tab alone; going from A to a device
// with another capability object rebuilds them and returns to the first tab.
void BrowsePropertyWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set) {
        // m_pArranged is left as it is, because the tabs still show that arrangement.
        m_pCapability = nullptr;
        return;
    }
    m_pCapability = set->m_pCapability;
    if (m_pCapability != m_pArranged) {
        initUI();
        m_pArranged = m_pCapability;
    }
}

// Acts only when the wanted state differs from the present one, so repeated calls neither add a
// tab twice nor remove a missing one. The holder outlives the removal and is added again later,
// with a title in the language then in use.
void BrowsePropertyWidget::arrange(bool needed, QWidget *page, const QString &title)
{
    QWidget *holder = holderOf(page);
    const int index = m_pTabs->indexOf(holder);
    if (needed && index < 0) {
        holder->setVisible(true);
        m_pTabs->addTab(holder, title);
    } else if (!needed && index >= 0) {
        holder->setVisible(false);
        m_pTabs->removeTab(index);
    }
}

void BrowsePropertyWidget::initUI()
{
    if (!m_pCapability)
        return;
    arrange(needsColour(m_pCapability), m_pColour, titleOf(m_pColour));
    arrange(needsOutput(m_pCapability), m_pOutput, titleOf(m_pOutput));
    arrange(needsSystem(m_pCapability), m_pSystem, titleOf(m_pSystem));
    arrange(needsAudio(m_pCapability), m_pAudio, titleOf(m_pAudio));
    m_pTabs->setFixedWidth(400 - WidthReduction);
    // The property and input pages are never passed to arrange, so index 0 exists whatever the
    // model supports.
    m_pTabs->setCurrentIndex(0);
}

void BrowsePropertyWidget::tabSelectChanged(int index)
{
    // Compares the widget, not a number, because the index moves with the tabs: output is at 3 in
    // the full set but at 2 when colour is absent. The test for a negative index covers the case
    // of no current tab.
    if (index >= 0 && m_pTabs->widget(index) == m_pOutputArea)
        emit sig_SetShowPipViewTab(QStringLiteral("PIP"));
}

void BrowsePropertyWidget::slot_SetShowPutOutPropertyTab(const QString &tab)
{
    // The name is compared with the translated title, so the sender must pass the text in the
    // current language. Requests for other names, or for an output tab this model lacks, are
    // ignored.
    if (tab != tr("输出") || m_pTabs->indexOf(m_pOutputArea) < 0)
        return;
    // If this changes the current tab, tabSelectChanged runs and emits sig_SetShowPipViewTab in
    // turn.
    m_pTabs->setCurrentWidget(m_pOutputArea);
}

void BrowsePropertyWidget::updateLanguage()
{
    const QList<QWidget *> pages{m_pProperty, m_pInput, m_pOutput, m_pColour, m_pSystem, m_pAudio};
    for (QWidget *page : pages) {
        const int index = m_pTabs->indexOf(holderOf(page));
        // A page without a tab has no title to change here; arrange asks titleOf again when it
        // adds the page.
        if (index >= 0)
            m_pTabs->setTabText(index, titleOf(page));
    }
    // Pages are updated whether or not they have a tab, so a hidden one does not come back in the
    // old language.
    m_pProperty->updateLanguage();
    m_pInput->updateLanguage();
    m_pOutput->updateLanguage();
    m_pColour->updateLanguage();
    m_pSystem->updateLanguage();
    m_pAudio->updateLanguage();
}

void BrowsePropertyWidget::updateWidgetUI()
{
    m_pProperty->updateWidgetUI();
    m_pInput->updateWidgetUI();
    m_pOutput->updateWidgetUI();
    m_pColour->updateWidgetUI();
    m_pSystem->updateWidgetUI();
}

void BrowsePropertyWidget::slot_rightShrinkPushBtnClicked()
{
    // The pane does not resize or hide itself; it only reports the click to whoever is connected.
    emit signal_rightShrink();
}

} // namespace Tovel
