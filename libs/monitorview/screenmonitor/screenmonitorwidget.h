#pragma once

#include "cabinetbaseitem.h"
#include "cabinetmonitorwidget.h"
#include "cabinetidentity.h"
#include "monitorenums.h"
#include "monitorview_export.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPointer>

class CabinetBaseItem;
class CabinetInScreenModelData;
class CabinetMonitorConfig;
class CabinetMonitorWidget;
class CabinetsItemToolTipWidget;
class ConfigureProperty;
class LabelEx;
class MonitorConfigData;
class MonitorDataModel;
class MonitorStoreController;
class MonitorStoreDataSet;
class QHBoxLayout;
class QScrollArea;
class QToolButton;
class ScreenCanvasScene;
class ScreenCanvasView;
class ScreenMonitorConfig;
class ScreenMonitorPieChart;
class ScreenUnitModelData;

// The view of one screen in the real-time monitor: its cabinets coloured by
// the warning rules with a tool tip each, a collapsible statistics panel of
// pie charts, and the cabinet page opened by a double click. The update and
// language passes run to their end without processing events.
class MONITORVIEW_EXPORT ScreenMonitorWidget : public QFrame
{
    Q_OBJECT
public:
    // The statistics groups in panel order.
    enum Group { ConnectionGroup, TemperatureGroup, HumidityGroup, VoltageGroup, FanGroup, PowerGroup, DoorGroup,
                 SmokeGroup, CableGroup, GroupCount };

    ScreenMonitorWidget(MonitorStoreController *controller, QWidget *parent = nullptr);
    ~ScreenMonitorWidget() override;

    void initData(const QString &screenName);
    void updateData(const QString &screenName);
    void setCurrentItemWidget(CabinetInScreenModelData *cabinet);
    void updateLanguage();
    QString getCurrentScreenName() const { return m_currentScreenName; }
    void setRightShrinkValue(bool collapsed);
    bool getRightShrinkValue() const { return m_panelCollapsed; }
    void removeWidgetParent();
    CabinetBaseItem *getPCurrentCabinetBaseItem() const { return m_lastDoubleClicked; }

    // Warning rules: each returns its quantity's tool-tip text and only ever
    // sets the flags it is given.
    QString checkTempIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                               MonitorStoreDataSet *sensors, bool &warning);
    QString checkVolIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                              MonitorStoreDataSet *sensors, bool &warning, bool &error);
    QString checkFanIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                              MonitorStoreDataSet *sensors, bool &warning);
    QString checkPowerIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                                MonitorStoreDataSet *sensors, bool &warning, bool &error);
    QString checkDoorIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                               MonitorStoreDataSet *sensors, bool &warning);
    QString checkFogIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                              MonitorStoreDataSet *sensors, bool &warning);
    QString checkWindingIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                                  MonitorStoreDataSet *sensors, bool &warning);

    bool getIsSupport(enum_userConfigure_type id, const QList<ConfigureProperty *> &list);
    MonitorDataModel *getMonitorData(MonitorStoreDataSet *sensors, enum_collection_data_source source);
    CabinetMonitorConfig *getCabinetMonitorConfig(CabinetInScreenModelData *cabinet,
                                                  const QList<CabinetMonitorConfig *> &list);
    void findCabinetInfo(ScreenUnitModelData *screen, CabinetInScreenModelData *cabinet);

    void initStatisticsData(ScreenUnitModelData *screen, MonitorConfigData *config);
    void hideAllPieChart();

    ScreenCanvasView *canvasView() const { return m_canvasView; }
    ScreenCanvasScene *canvasScene() const { return m_scene; }
    QFrame *screenPage() const { return m_screenPage; }
    QFrame *statisticsPanel() const { return m_rightFrame; }
    QScrollArea *statisticsScrollArea() const { return m_scrollArea; }
    QToolButton *shrinkButton() const { return m_shrinkButton; }
    CabinetMonitorWidget *cabinetPage() const { return m_cabinetPage; }
    ScreenMonitorPieChart *pieChart(Group group) const { return m_groups[group].chart; }
    LabelEx *pieTitle(Group group) const { return m_groups[group].title; }
    QList<CabinetBaseItem *> cabinetItems() const;

signals:
    void signal_doubleClicked(CabinetInScreenModelData *pCabinetInScreenModelData, bool res);
    void signal_returnToolBtnClicked(bool res);

public slots:
    void slot_returnToolBtnClicked();
    void slot_itemDoubleClick();
    void slot_itemHoverEnter(QPointF pos);
    void slot_itemHoverLeave();
    void slot_shrinkBtnClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct StatisticsGroup
    {
        ScreenMonitorPieChart *chart = nullptr;
        LabelEx *title = nullptr;
        QHBoxLayout *chartRow = nullptr;
        QHBoxLayout *titleRow = nullptr;
    };
    // Lookups built once per pass, so a pass stays linear in the cabinets.
    struct PassIndex
    {
        QHash<CabinetIdentity, CabinetMonitorConfig *> cabinetConfigs;
        bool active = false;
    };

    void buildUI();
    void buildRightFrameUI();
    void shrinkRightFrame(bool collapse);
    void setGroupShown(Group group, bool shown);
    void setGroupData(Group group, int warning, int normal, int error);
    CabinetMonitorConfig *cabinetConfigOf(CabinetInScreenModelData *cabinet) const;
    bool hasMonitorCard(CabinetInScreenModelData *cabinet) const;
    bool featureOn(enum_userConfigure_type id) const;
    CabinetsItemToolTipWidget *toolTipOf(CabinetBaseItem *item);
    void fillOnline(CabinetBaseItem *item, CabinetsItemToolTipWidget *toolTip, CabinetInScreenModelData *cabinet,
                    ScreenMonitorConfig *screenConfig, MonitorStoreDataSet *sensors);
    void fillOffline(CabinetBaseItem *item, CabinetsItemToolTipWidget *toolTip);
    void connectItem(CabinetBaseItem *item, bool withDoubleClick);
    void fitCanvas();
    void beginPass(MonitorConfigData *config);
    void endPass();

    MonitorStoreController *m_controller = nullptr;
    QFrame *m_screenPage = nullptr;
    ScreenCanvasView *m_canvasView = nullptr;
    ScreenCanvasScene *m_scene = nullptr;
    QFrame *m_rightFrame = nullptr;
    StatisticsGroup m_groups[GroupCount];
    QScrollArea *m_scrollArea = nullptr;
    QToolButton *m_shrinkButton = nullptr;
    bool m_panelCollapsed = true;
    QString m_style;
    QPointer<CabinetMonitorWidget> m_cabinetPage;
    CabinetBaseItem *m_itemUnderUpdate = nullptr;
    QString m_currentScreenName;
    QPointer<CabinetBaseItem> m_lastDoubleClicked;
    int m_panelWidth = 225;
    int m_titleWidth = 160;
    bool m_firstUpdate = true;
    PassIndex m_pass;
};
