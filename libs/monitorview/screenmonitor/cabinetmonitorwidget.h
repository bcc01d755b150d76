/*
 * Declares the page that shows one cabinet in detail and hands out its parts through const
 * getters. A title row with the return button and card icons, a scrolling sensor strip and a
 * scroll area with its content frame are held beside five possible detail pages. The fan, power
 * and scanner power pages share one bar-page base, while the winding and lamp-panel pages are
 * separate classes. The cabinet item, the screen name and the monitor-card state are the data the
 * getters expose next to the widgets.
 */
#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include "cabinetbaseitem.h"
#include "lamppanelmonitorwidget.h"
#include "powermonitorwidgets.h"
#include "scrollwidget.h"
#include "scrollwidgetcontent.h"
#include "windingmonitorwidget.h"
#include "monitorenums.h"
#include "monitorview_export.h"

#include <QFrame>
#include <QPointer>

class CabinetBaseItem;
class ConfigureProperty;
class FanMonitorWidget;
class LampPanelMonitorWidget;
class MonitorStoreController;
class PowerMonitorWidget;
class PowerScannerCardWidget;
class QLabel;
class QScrollArea;
class QToolButton;
class ScrollWidget;
class ScrollWidgetContent;
class WindingMonitorWidget;

// The detail page of one cabinet: the monitor-card state, the sensor strip
// in its scroller and the detail pages that the feature switches allow.
class MONITORVIEW_EXPORT CabinetMonitorWidget : public QFrame
{
    Q_OBJECT
public:
    // None is the value a new page starts with, before a card state has been set.
    enum class MonitorCardState { None, Normal, Abnormal };

    CabinetMonitorWidget(MonitorStoreController *controller, QWidget *parent = nullptr);
    ~CabinetMonitorWidget() override;

    void initData(const QString &screenName, CabinetBaseItem *item);
    bool getIsSupport(enum_userConfigure_type id, const QList<ConfigureProperty *> &list);
    void updateLanguage();
    void removeWidgetParent();

    // The getters turn a QPointer into a plain pointer, which needs the complete widget class. The
    // forward declarations above are not enough for that, so the widget headers must stay
    // included.
    QToolButton *returnButton() const { return m_returnButton; }
    QLabel *receivingCardIcon() const { return m_receivingCardIcon; }
    QLabel *monitorCardIcon() const { return m_monitorCardIcon; }
    MonitorCardState monitorCardState() const { return m_monitorCardState; }
    ScrollWidget *scroller() const { return m_scroller; }
    ScrollWidgetContent *sensorStrip() const { return m_strip; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QFrame *contentFrame() const { return m_contentFrame; }
    // The page pointers start out null and become null again when a page is destroyed, so callers
    // must test them before use.
    FanMonitorWidget *fanPage() const { return m_fanPage; }
    PowerMonitorWidget *powerPage() const { return m_powerPage; }
    PowerScannerCardWidget *scannerPowerPage() const { return m_scannerPowerPage; }
    WindingMonitorWidget *windingPage() const { return m_windingPage; }
    LampPanelMonitorWidget *lampPanelPage() const { return m_lampPanelPage; }
    CabinetBaseItem *cabinetItem() const { return m_item; }
    QString screenName() const { return m_screenName; }

signals:
    void signal_returnToolBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    MonitorStoreController *m_controller = nullptr;
    QString m_style;
    QPointer<QFrame> m_topFrame;
    QPointer<QToolButton> m_returnButton;
    QPointer<QLabel> m_receivingCardLabel;
    QPointer<QLabel> m_receivingCardIcon;
    QPointer<QLabel> m_splitLine;
    QPointer<QLabel> m_monitorCardLabel;
    QPointer<QLabel> m_monitorCardIcon;
    MonitorCardState m_monitorCardState = MonitorCardState::None;
    QPointer<ScrollWidget> m_scroller;
    QPointer<ScrollWidgetContent> m_strip;
    QPointer<QScrollArea> m_scrollArea;
    QPointer<QFrame> m_contentFrame;
    QPointer<FanMonitorWidget> m_fanPage;
    QPointer<PowerMonitorWidget> m_powerPage;
    QPointer<PowerScannerCardWidget> m_scannerPowerPage;
    QPointer<WindingMonitorWidget> m_windingPage;
    QPointer<LampPanelMonitorWidget> m_lampPanelPage;
    // A plain pointer: unlike the QPointer members it is not cleared when the item is destroyed.
    CabinetBaseItem *m_item = nullptr;
    QString m_screenName;
};
