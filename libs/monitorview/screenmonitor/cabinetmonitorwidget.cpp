/*
 * Shows the state of one cabinet: a top row with a return button and card icons, a scrolling
 * strip, and a row of detail pages for fans, power, winding and lamp panels. initData receives the
 * cabinet item, looks up its configuration through the controller, sets the icons, fills the
 * strip, then shows or hides the pages according to the enabled features. Power has two pages,
 * chosen by the configured data source. The child widgets are held in guarded pointers, which lets
 * removeWidgetParent take the page apart and the destructor free the pieces in either state.
 */
#include "cabinetmonitorwidget.h"

#include "cabinetbaseitem.h"
#include "lamppanelmonitorwidget.h"
#include "monitorstorecontroller.h"
#include "powermonitorwidgets.h"
#include "screenmonitorcommon.h"
#include "scrollwidget.h"
#include "scrollwidgetcontent.h"
#include "windingmonitorwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

using namespace ScreenMonitorCommon;

namespace {

// Cuts the link through which a parent would delete this widget, leaving the destructor of this
// class to free it. Qt also hides a widget whose parent is taken away. A pointer that is already
// null is skipped.
template<typename T>
void detach(const QPointer<T> &widget)
{
    if (widget)
        widget->setParent(nullptr);
}

} // namespace

CabinetMonitorWidget::CabinetMonitorWidget(MonitorStoreController *controller, QWidget *parent)
    : QFrame(parent)
    , m_controller(controller)
    , m_style(ScreenMonitorCommon::styleText())
{
    m_topFrame = new QFrame(this);
    m_topFrame->setFixedHeight(50);
    m_returnButton = new QToolButton(m_topFrame);
    m_returnButton->setFixedSize(16, 16);
    m_returnButton->setProperty("class", QStringLiteral("ReturnBtn"));
    m_returnButton->setToolTip(tr("返回"));
    connect(m_returnButton.data(), &QToolButton::clicked, this, &CabinetMonitorWidget::signal_returnToolBtnClicked);
    m_receivingCardLabel = new QLabel(tr("接收卡状态"), m_topFrame);
    m_receivingCardIcon = new QLabel(m_topFrame);
    m_receivingCardIcon->setFixedSize(40, 40);
    m_receivingCardIcon->setProperty("class", QStringLiteral("NormalCard"));
    m_splitLine = new QLabel(m_topFrame);
    m_splitLine->setFixedSize(1, 40);
    m_splitLine->setProperty("class", QStringLiteral("SplitLine"));
    m_monitorCardLabel = new QLabel(tr("监控卡状态"), m_topFrame);
    m_monitorCardIcon = new QLabel(m_topFrame);
    m_monitorCardIcon->setFixedSize(40, 40);
    m_monitorCardIcon->setProperty("class", QStringLiteral("NormalMonitorCard"));

    auto *top = new QHBoxLayout(m_topFrame);
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_returnButton);
    top->addSpacing(50);
    top->addWidget(m_receivingCardLabel);
    top->addWidget(m_receivingCardIcon);
    top->addWidget(m_splitLine);
    top->addWidget(m_monitorCardLabel);
    top->addSpacing(16);
    top->addWidget(m_monitorCardIcon);
    top->addStretch();
    // Hidden widgets take no room in the row, so the monitor card label follows the return button.
    // initData still updates the receiving card icon's class and tip.
    m_receivingCardLabel->hide();
    m_receivingCardIcon->hide();
    m_splitLine->hide();

    m_scroller = new ScrollWidget(this);
    m_scroller->setFixedHeight(110);
    m_scroller->setObjectName(QStringLiteral("ScrollWidget"));
    m_scroller->setScrollStep(265);
    m_strip = new ScrollWidgetContent(controller, this);
    m_strip->setObjectName(QStringLiteral("ScrollWidgetContent"));
    // Reads the scroller's height, so setFixedHeight has to come first: 110 - 5 = 105.
    m_strip->setFixedSize(m_strip->width(), m_scroller->height() - 5);
    m_scroller->setWidget(m_strip);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setProperty("class", QStringLiteral("NoImageScrollArea"));
    m_scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    // Made without a parent; setWidget below hands it to the scroll area once the pages and their
    // layout are in place.
    m_contentFrame = new QFrame;
    m_contentFrame->setObjectName(QStringLiteral("ConfigurationFrame"));
    m_fanPage = new FanMonitorWidget(controller, m_contentFrame);
    m_powerPage = new PowerMonitorWidget(controller, m_contentFrame);
    m_scannerPowerPage = new PowerScannerCardWidget(controller, m_contentFrame);
    m_windingPage = new WindingMonitorWidget(controller, m_contentFrame);
    m_lampPanelPage = new LampPanelMonitorWidget(m_contentFrame);
    auto *content = new QHBoxLayout(m_contentFrame);
    content->setSpacing(30);
    content->setContentsMargins(20, 20, 20, 20);
    for (QWidget *page : {static_cast<QWidget *>(m_fanPage), static_cast<QWidget *>(m_powerPage),
                          static_cast<QWidget *>(m_scannerPowerPage), static_cast<QWidget *>(m_windingPage),
                          static_cast<QWidget *>(m_lampPanelPage)}) {
        page->setProperty("class", QStringLiteral("MonitorWidget"));
        // The winding page gets wider limits, 380 to 600, where the other pages get 240 to 500.
        if (page == m_windingPage) {
            page->setMinimumSize(380, 200);
            page->setMaximumWidth(600);
        } else {
            page->setMinimumSize(240, 200);
            page->setMaximumWidth(500);
        }
        content->addWidget(page);
    }
    // Takes up the spare width, so the pages stay together on the left.
    content->addStretch();
    m_scrollArea->setWidget(m_contentFrame);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->addWidget(m_topFrame);
    layout->addWidget(m_scroller);
    layout->addWidget(m_scrollArea);
}

CabinetMonitorWidget::~CabinetMonitorWidget()
{
    // Each pointer is cleared once its widget is gone, so nothing is deleted
    // twice whether or not removeWidgetParent ran first.
    delete m_topFrame.data();
    delete m_scroller.data();
    delete m_contentFrame.data();
    // If the parents were still in place, these children went with m_topFrame above and their
    // pointers are null now, so the deletes do nothing. After removeWidgetParent they are separate
    // widgets and are freed here.
    delete m_returnButton.data();
    delete m_receivingCardIcon.data();
    delete m_monitorCardIcon.data();
    delete m_receivingCardLabel.data();
    delete m_monitorCardLabel.data();
    delete m_splitLine.data();
    // Unlike a plain delete, the removeWidgetsParent call needs a live object, hence the check. It
    // runs first so that the strip can let go of its own children; the pages below follow the same
    // pattern.
    if (m_strip) {
        m_strip->removeWidgetsParent();
        delete m_strip.data();
    }
    if (m_fanPage) {
        m_fanPage->removeWidgetsParent();
        delete m_fanPage.data();
    }
    if (m_powerPage) {
        m_powerPage->removeWidgetsParent();
        delete m_powerPage.data();
    }
    if (m_scannerPowerPage) {
        m_scannerPowerPage->removeWidgetsParent();
        delete m_scannerPowerPage.data();
    }
    if (m_windingPage) {
        m_windingPage->removeWidgetsParent();
        delete m_windingPage.data();
    }
    if (m_lampPanelPage) {
        m_lampPanelPage->removeWidgetsParent();
        delete m_lampPanelPage.data();
    }
    delete m_scrollArea.data();
}

bool CabinetMonitorWidget::getIsSupport(enum_userConfigure_type id, const QList<ConfigureProperty *> &list)
{
    return featureOn(id, list);
}

void CabinetMonitorWidget::initData(const QString &screenName, CabinetBaseItem *item)
{
    // A null item leaves the page untouched. The name and item are recorded before the cabinet is
    // checked, so they change even when the steps below stop early.
    if (!item)
        return;
    m_screenName = screenName;
    m_item = item;
    CabinetInScreenModelData *cabinet = item->getCabinetInfo();
    if (!cabinet || !m_controller)
        return;

    if (cabinet->getIsRedundancyEffect()) {
        m_receivingCardIcon->setProperty("class", QStringLiteral("RedundancyCard"));
        m_receivingCardIcon->setToolTip(tr("接收卡冗余生效"));
    } else {
        m_receivingCardIcon->setProperty("class", QStringLiteral("NormalCard"));
        m_receivingCardIcon->setToolTip(tr("接收卡正常"));
    }
    // The class property was changed above, and Qt applies the matching style rules only when the
    // sheet is set again.
    m_receivingCardIcon->setStyleSheet(m_style);

    ScreenMonitorConfig *screenConfig = m_controller->getScreenMonitorConfig(screenName);
    CabinetMonitorConfig *cabinetConfig = m_controller->getCabinetMonitorConfig(cabinet);
    MonitorCardConfigInfo *cardConfig = cabinetConfig ? cabinetConfig->getMonitorCardConfigInfo() : nullptr;
    // All three configurations are needed from here on. If one is missing, the monitor card icon,
    // the strip and the pages keep what they last showed.
    if (!screenConfig || !cabinetConfig || !cardConfig)
        return;

    // Three cases: collecting with at least one card shows whether the card is online; collecting
    // with a count of 0 shows the disabled icon without a tip; not collecting shows the normal
    // icon. m_monitorCardState records the choice for updateLanguage.
    if (screenConfig->getIsCollectMonitorCardInfo() && cardConfig->getMonitorCardCount() > 0) {
        MonitorStoreDataSet *sensors = cabinet->getMonitorDataModel();
        MonitorDataModel *card = sensors ? sensors->monitorCardMonitorData() : nullptr;
        // Without data for the monitor card the update ends here, before the strip and the pages
        // are filled.
        if (!card)
            return;
        if (card->getIsOnline()) {
            m_monitorCardIcon->setProperty("class", QStringLiteral("NormalMonitorCard"));
            m_monitorCardIcon->setToolTip(tr("监控卡正常"));
            m_monitorCardState = MonitorCardState::Normal;
        } else {
            m_monitorCardIcon->setProperty("class", QStringLiteral("RedundancyMonitorCard"));
            m_monitorCardIcon->setToolTip(tr("监控卡异常"));
            m_monitorCardState = MonitorCardState::Abnormal;
        }
    } else if (screenConfig->getIsCollectMonitorCardInfo()) {
        m_monitorCardIcon->setProperty("class", QStringLiteral("DisableMonitorCard"));
        m_monitorCardIcon->setToolTip(QString());
        m_monitorCardState = MonitorCardState::None;
    } else {
        m_monitorCardIcon->setProperty("class", QStringLiteral("NormalMonitorCard"));
        m_monitorCardIcon->setToolTip(tr("监控卡正常"));
        m_monitorCardState = MonitorCardState::Normal;
    }
    m_monitorCardIcon->setStyleSheet(m_style);

    m_strip->initData(screenName, item);

    UserConfigureInfo *features = m_controller->getUserConfigureInfo();
    // Without a feature list the strip is already updated, but the pages keep their previous
    // visibility and content.
    if (!features)
        return;
    const QList<ConfigureProperty *> list = features->getListConfigureProperty();
    if (getIsSupport(FeatureFan, list)) {
        m_fanPage->show();
        m_fanPage->initData(screenName, item);
    } else {
        m_fanPage->hide();
    }
    // With the feature on, the data source decides: a monitor card shows m_powerPage, a receiving
    // card shows m_scannerPowerPage, and SourceNone hides both. With the feature off, both are
    // hidden as well.
    if (getIsSupport(FeaturePowerSupply, list)) {
        VoltageConfigInfo *powerConfig = cabinetConfig->getVoltageExConfigInfo();
        // Returning here also skips the winding and lamp panel pages below.
        if (!powerConfig)
            return;
        const int source = powerConfig->getDataSource();
        if (source == SourceMonitorCard) {
            m_powerPage->show();
            m_powerPage->initData(screenName, item);
            m_scannerPowerPage->hide();
        } else if (source == SourceReceivingCard) {
            m_powerPage->hide();
            m_scannerPowerPage->show();
            m_scannerPowerPage->initData(screenName, item);
        } else if (source == ScreenMonitorCommon::SourceNone) {
            m_powerPage->hide();
            m_scannerPowerPage->hide();
        }
    } else {
        m_powerPage->hide();
        m_scannerPowerPage->hide();
    }
    if (getIsSupport(FeatureCable, list)) {
        m_windingPage->show();
        m_windingPage->initData(screenName, item);
    } else {
        m_windingPage->hide();
    }
    if (getIsSupport(FeatureSmartModule, list)) {
        m_lampPanelPage->show();
        m_lampPanelPage->initData(screenName, item);
    } else {
        m_lampPanelPage->hide();
    }
}

void CabinetMonitorWidget::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    const int needed = m_fanPage->width() + m_powerPage->width() + m_windingPage->width()
        + m_lampPanelPage->width() + 120;
    const int areaWidth = m_scrollArea->width();
    // If the pages need more than the area less 12, the frame takes the needed width and the area
    // scrolls; otherwise it stays 16 below the area's width. With 1000 needed, an area of 1200
    // gives 1184, while an area of 1005 gives 1000.
    m_contentFrame->setFixedWidth(needed > areaWidth - 12 ? needed : areaWidth - 16);
    // The fan page's height stands for the whole row, and 40 is the layout's top and bottom margin
    // of 20 each. A fan page 200 high in an area of 600 gives 240 against 588, so the frame
    // becomes 584 high.
    const int fanHeight = m_fanPage->height() + 40;
    const int areaHeight = m_scrollArea->height();
    m_contentFrame->setFixedHeight(fanHeight > areaHeight - 12 ? fanHeight : areaHeight - 16);
}

void CabinetMonitorWidget::updateLanguage()
{
    m_returnButton->setToolTip(tr("返回"));
    m_receivingCardLabel->setText(tr("接收卡状态"));
    m_monitorCardLabel->setText(tr("监控卡状态"));
    m_strip->updateLanguage();
    m_fanPage->updateLanguage();
    m_powerPage->updateLanguage();
    m_scannerPowerPage->updateLanguage();
    m_windingPage->updateLanguage();
    m_lampPanelPage->updateLanguage();
    // The tip is rebuilt from the recorded state, without reading the cabinet again. In the None
    // state the icon has no tip, so neither branch applies.
    if (m_monitorCardState == MonitorCardState::Normal)
        m_monitorCardIcon->setToolTip(tr("监控卡正常"));
    else if (m_monitorCardState == MonitorCardState::Abnormal)
        m_monitorCardIcon->setToolTip(tr("监控卡异常"));
}

// Takes each widget away from its parent, and so out of its layout, which makes this a step for
// tearing the page down. Nothing here puts them back; the destructor then deletes them one by one.
void CabinetMonitorWidget::removeWidgetParent()
{
    detach(m_topFrame);
    detach(m_scroller);
    detach(m_contentFrame);
    detach(m_returnButton);
    detach(m_receivingCardIcon);
    detach(m_monitorCardIcon);
    detach(m_receivingCardLabel);
    detach(m_monitorCardLabel);
    detach(m_splitLine);
    detach(m_strip);
    detach(m_fanPage);
    detach(m_powerPage);
    detach(m_scannerPowerPage);
    detach(m_windingPage);
    detach(m_lampPanelPage);
    detach(m_scrollArea);
}
