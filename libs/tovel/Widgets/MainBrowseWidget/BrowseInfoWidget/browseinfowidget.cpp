/*
 * Builds a pane of vertical tabs, each holding a page inside a scroll area, and decides which tabs
 * the current device gets. The three areas and pages are created once; later a tab may be removed
 * and added again while its area lives on. A device change arrives as sigCurrentDeviceChange,
 * which runs this widget's own slot and then those of the pages. That slot rearranges the tabs
 * when the capability object differs from the one they were last arranged for. Arranging the tabs,
 * or a new height of the tab widget, recomputes the tab height.
 */
#include "browseinfowidget.h"

#include "infopaneresources.h"
#include "browseinfoconrtolwidget.h"
#include "browseinfopreviewwidget.h"
#include "browseinfotemplatewidget.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "capabilityproperty.h"
#include "devicecapability.h"
#include "readfiletostring.h"
#include "tablewidgetex.h"
#include "uifont.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace Tovel {

namespace {

// The tabs' height comes from the panel; a title cut to it keeps its whole text as tool tip.
void tipTabs(QTabWidget *tabs)
{
    // A tool tip belongs to the tab, not to its area, so this has to run again after a tab is
    // added or its title changes.
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabToolTip(i, tabs->tabText(i));
}

} // namespace

BrowseInfoWidget::BrowseInfoWidget(QWidget *parent) : QFrame(parent)
{
    // The order matters: a ":/" path can be read only once its resource is registered, and
    // buildUI() already needs m_globalStyle for the scroll bars that makeArea() styles.
    initInfoPaneResources();
    m_globalStyle = readStyleSheet(QStringLiteral(":/resource/style/global_style.css"));
    setObjectName(QStringLiteral("#BrowseInfoWidget"));
    setCursor(Qt::ArrowCursor);
    buildUI();
    setStyleSheet(m_globalStyle);
}

BrowseInfoWidget::~BrowseInfoWidget()
{
    // The pages go before the tab widget, which owns the areas, which in turn own the pages. A
    // deleted page detaches itself from its area, whereas deleting m_tabWidget first would leave
    // the page pointers dangling. An area whose tab was removed is still a child inside the tab
    // widget and is freed with it.
    delete m_infoPage;
    delete m_controlPage;
    delete m_templatePage;
    delete m_tabWidget;
    delete m_layout;
}

QScrollArea *BrowseInfoWidget::makeArea(const QString &name, QWidget *page)
{
    auto *area = new QScrollArea(this);
    area->setObjectName(name);
    // The object name doubles as the id selector, so background and border apply to this area and
    // not to the widgets inside it.
    area->setStyleSheet(QStringLiteral("#%1{background:rgb(48,50,56);border:0px;font-family: " UI_FONT_CSS_FAMILIES ";}").arg(name));
    // The page keeps its own size and the area scrolls over it. setWidget() also makes the area
    // the owner of the page.
    area->setWidgetResizable(false);
    area->setWidget(page);
    initScrollBarStyle(area);
    return area;
}

void BrowseInfoWidget::buildUI()
{
    m_layout = new QHBoxLayout;
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(2, 0, 0, 0);
    m_tabWidget = new TableWidgetEx(this, TableWidgetEx::PlainTabs, QString());
    m_tabWidget->setTabPosition(QTabWidget::West);
    m_layout->addWidget(m_tabWidget);
    m_tabWidget->setTabPanelWidth(30);

    m_infoPage = new BrowseInfoPreviewWidget(this);
    m_infoArea = makeArea(QStringLiteral("infoScrollArea"), m_infoPage);
    m_tabWidget->addTab(m_infoArea, tr("信息"));
    m_controlPage = new BrowseInfoConrtolWidget(this);
    m_controlArea = makeArea(QStringLiteral("controlScrollArea"), m_controlPage);
    m_tabWidget->addTab(m_controlArea, tr("控制"));
    m_templatePage = new BrowseInfoTemplateWidget(this);
    m_templateArea = makeArea(QStringLiteral("templateScrollArea"), m_templatePage);
    m_tabWidget->addTab(m_templateArea, tr("模板"));
    // Nothing is laid out yet, so m_iTabRoom is 0 and the fixed height for three tabs applies:
    // (206 - 6) / 3 = 66.
    setTabHeight(3);

    // Slots run in the order they are connected, so the tabs are arranged before the pages get the
    // new selection.
    connect(this, &BrowseInfoWidget::sigCurrentDeviceChange, this, &BrowseInfoWidget::slotCurrentDeviceChange);
    connect(this, &BrowseInfoWidget::sigCurrentDeviceChange, m_infoPage,
            &BrowseInfoPreviewWidget::slotCurrentDeviceChange);
    connect(this, &BrowseInfoWidget::sigCurrentDeviceChange, m_controlPage,
            &BrowseInfoConrtolWidget::slotCurrentDeviceChange);
    connect(this, &BrowseInfoWidget::sigCurrentDeviceChange, m_templatePage,
            &BrowseInfoTemplateWidget::slotCurrentDeviceChange);
    connect(m_controlPage, &BrowseInfoConrtolWidget::signals_testScreen, this, &BrowseInfoWidget::signals_testScreen);

    m_tabWidget->setTabText(0, tr("信息"));
    m_tabWidget->setTabText(1, tr("控制"));
    m_tabWidget->setTabText(2, tr("模板"));
    tipTabs(m_tabWidget);
    setLayout(m_layout);
}

void BrowseInfoWidget::initScrollBarStyle(QScrollArea *area)
{
    area->verticalScrollBar()->setStyleSheet(m_globalStyle);
    area->horizontalScrollBar()->setStyleSheet(m_globalStyle);
}

void BrowseInfoWidget::setTabHeight(int tabs)
{
    // Without a known room, one tab gets 196, two get 101 each and three get 66. With a room of
    // 180 and three tabs the cap is 178 / 3 - 2 = 57, so the tabs take 3 * 59 + 2 = 179 px. A
    // count of 0 takes the first branch and never divides.
    int height = tabs <= 1 ? 200 / 1 - 2 - 2 * 1 : (206 - 2 * tabs) / tabs;
    // Once laid out, the tabs share the height the bar really has below its
    // 2 px offset, each with its two border lines, so that none is cut.
    if (m_iTabRoom > 0 && tabs > 0)
        height = qMin(height, (m_iTabRoom - 2) / tabs - 2);
    m_tabWidget->setTabPanelHeight(height);
    setTabWidgetStyle(height);
}

void BrowseInfoWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const int room = m_tabWidget->height();
    // A change of width alone needs no new style sheet. The room is stored before restyling, so a
    // resize that follows at the same height does nothing.
    if (room > 0 && room != m_iTabRoom) {
        m_iTabRoom = room;
        setTabHeight(m_tabWidget->count());
    }
}

void BrowseInfoWidget::setTabWidgetStyle(int height)
{
    // This replaces the tab widget's whole style sheet. %1 is the height without the two border
    // lines, which is why setTabHeight() takes 2 off each share.
    const QString style = QStringLiteral(
        "QTabWidget{background:rgb(36,36,43);}"
        "QTabWidget::pane{background:rgb(36,36,43);}"
        "QTabWidget::tab-bar{top:2px;}"
        "QTabBar::tab{background:rgb(36,36,43);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";width:30px;height:%1px;"
        "margin:0px;padding:0px;border:1px solid rgb(8,7,12);}"
        "QTabBar::tab:hover{background:rgb(43,43,51);color:rgb(255,255,255);}"
        "QTabBar::tab:selected{background:rgb(48,50,56);color:rgb(230,112,7);border-right:none;}"
        "QTabBar::tab:first{border-bottom:1px solid rgb(8,7,12);border-top-left-radius:4px;}"
        "QTabBar::tab:last{border-bottom-left-radius:4px;}"
        "QTabBar::tab:only-one{border-bottom:1px solid rgb(8,7,12);border-top-left-radius:4px;"
        "border-bottom-left-radius:4px;}"
        "QTabBar::tab:only-one:selected{border-right:none;}"
        "QTabBar::tab:disabled{width:0px;height:0px;}"
        "QTabBar::close-button{image:url(:/resource/image/tabwidget/tab_closed_normal.png);}"
        "QTabBar::close-button:hover{image:url(:/resource/image/tabwidget/tab_closed_hover.png);}"
        "QTabBar::close-button:pressed{image:url(:/resource/image/tabwidget/tab_closed_pressed.png);}"
        "QTabBar QToolButton{border:none;}"
        "QTabBar QToolButton::right-arrow{image:url(:/resource/image/tabwidget/tab_right_normal.png);"
        "background:rgba(0,0,0,1);}"
        "QTabBar QToolButton::left-arrow{image:url(:/resource/image/tabwidget/tab_left_normal.png);"
        "background:rgba(0,0,0,1);}"
        "QTabBar::tear{background:transparent;}")
                              .arg(height);
    m_tabWidget->setStyleSheet(style);
}

void BrowseInfoWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set) {
        // The tabs stay as they are, but forgetting the arranged capability makes the next
        // selection arrange them again, even for the same object.
        m_capability = nullptr;
        m_arrangedCapability = nullptr;
        return;
    }
    setEnabled(true);
    m_capability = set->m_pCapability;
    // Compares object identity. A destroyed capability reads as null through the QPointer, so a
    // new one at the same address still counts as different.
    if (m_capability != m_arrangedCapability) {
        initUI();
        m_arrangedCapability = m_capability;
    }
}

void BrowseInfoWidget::initUI()
{
    if (!m_capability)
        return;
    ++m_arrangeCount;
    const TemplateProperty *templates = m_capability->m_templateProperty;
    if (templates && templates->IsSupport && DEVICE_ISONLINE) {
        // Removing and adding again puts the template tab last, whatever the order was before.
        const int at = m_tabWidget->indexOf(m_templateArea);
        if (at != -1)
            m_tabWidget->removeTab(at);
        m_templateArea->setVisible(true);
        m_tabWidget->addTab(m_templateArea, tr("模板"));
    } else if (m_tabWidget->indexOf(m_templateArea) != -1) {
        // removeTab() does not delete the area, so a later arrangement can bring back the same
        // page.
        m_templateArea->hide();
        m_tabWidget->removeTab(m_tabWidget->indexOf(m_templateArea));
    }
    const bool inputSwitch = m_capability->m_inputProperty && m_capability->m_inputProperty->SupportInputSwitch;
    // Being online is enough for the control tab; an offline device needs input switching. Index 1
    // is right behind the info tab, which is never removed, and moves a template tab to 2.
    if (DEVICE_ISONLINE || inputSwitch) {
        if (m_tabWidget->indexOf(m_controlArea) == -1) {
            m_controlArea->setVisible(true);
            m_tabWidget->insertTab(1, m_controlArea, tr("控制"));
        }
    } else if (m_tabWidget->indexOf(m_controlArea) != -1) {
        m_controlArea->hide();
        m_tabWidget->removeTab(m_tabWidget->indexOf(m_controlArea));
    }
    tipTabs(m_tabWidget);
    setTabHeight(m_tabWidget->count());
}

void BrowseInfoWidget::updateLanguage()
{
    const struct
    {
        QScrollArea *area;
        QString title;
    } tabs[] = {{m_infoArea, tr("信息")}, {m_controlArea, tr("控制")}, {m_templateArea, tr("模板")}};
    for (const auto &tab : tabs) {
        // Tabs are found by area because indexes shift: without the control tab, the template tab
        // sits at 1. An absent tab is skipped, as initUI() translates its title when adding it.
        const int index = m_tabWidget->indexOf(tab.area);
        if (index != -1)
            m_tabWidget->setTabText(index, tab.title);
    }
    tipTabs(m_tabWidget);
    m_infoPage->updateLanguage();
    m_controlPage->updateLanguage();
    m_templatePage->updateLanguage();
}

void BrowseInfoWidget::updateWidgetUI()
{
    m_controlPage->updateWidgetUI();
}

} // namespace Tovel
