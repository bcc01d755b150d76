#pragma once

#include "monitorenums.h"
#include "monitorview_export.h"

#include <QFrame>
#include <QList>
#include <QPointF>

class CabinetBaseItem;
class CabinetInScreenModelData;
class Dialog_Processing;
class ErrorRateCabinetItem;
class KVTabWidget;
class MonitorStoreController;
class PushButtonEx;
class QLabel;
class QSpinBox;
class ScreenCanvasView;
class ScreenModelData;
class ScreenMonitorConfig;

// The bit-error page: one canvas per screen, each cabinet carrying a chart
// of its last error counts against the screen's threshold.
class MONITORVIEW_EXPORT ErrorRateCheck : public QFrame
{
    Q_OBJECT
public:
    explicit ErrorRateCheck(MonitorStoreController *controller, QWidget *parent = nullptr);
    explicit ErrorRateCheck(QWidget *parent = nullptr);
    ~ErrorRateCheck() override;

    void initData();
    void updateData();
    void updateLanguage();

    bool screenDataIsChange(ScreenModelData *model);
    static bool isCabsInScreenChanged(const QList<CabinetInScreenModelData *> &newList,
                                      const QList<CabinetInScreenModelData *> &oldList);
    static bool sortByConnectIDAsSendCard(const CabinetInScreenModelData *a, const CabinetInScreenModelData *b);
    static bool getCabinetInfo(const QList<CabinetInScreenModelData *> &list, CabinetInScreenModelData *cabinet);
    void clearListScreenMonitorWidget();
    // What was read is forgotten (the project closed): a check waiting for
    // the screens is given up.
    void dropAwaitedScreens();

    // The chart of a cabinet for a check count, and whether it is over the
    // threshold (bits 1 to 7 of each count are compared).
    static QList<int> chartValues(const CabinetInScreenModelData *cabinet, int checkCount);
    static bool overThreshold(const QList<int> &chart, int threshold);

    KVTabWidget *tabWidget() const { return m_tabWidget; }
    QSpinBox *checkCountBox() const { return m_spinBox; }
    PushButtonEx *refreshButton() const { return m_refreshBtn; }
    Dialog_Processing *progressDialog() const { return m_progress; }
    QList<ScreenCanvasView *> canvasViews() const { return m_views; }
    QString currentScreenName() const { return m_currentScreenName; }

    static const QColor SceneColour;
    static const QColor WarningColour;
    static const QColor WarningHoverColour;
    static const QColor NormalColour;
    static const QColor NormalHoverColour;
    static const QColor OfflineBorderColour;

signals:
    void signal_notifyProcessToStatusBar(const QString &strText);
    void signal_refreshNotifyResult(bool res, const QString &strText);

public slots:
    void slot_itemHoverEnter(QPointF pos);
    void slot_itemHoverLeave();
    void slot_errorRateModelNotifyData(bool res, enum_socket_cmd_Type cmd);
    void slot_refreshErrorRate();
    // The real-time read a refresh asked for because no screen was known.
    void slot_screensRead(bool res, enum_socket_cmd_Type cmd);
    void slot_editingFinished(int value);
    void slot_currentChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildUI();
    void dressItem(ErrorRateCabinetItem *item, ScreenCanvasView *view, ScreenMonitorConfig *config);
    void dressOffline(ErrorRateCabinetItem *item, ScreenCanvasView *view);
    void connectItem(ErrorRateCabinetItem *item);
    QList<ErrorRateCabinetItem *> itemsOf(ScreenCanvasView *view) const;
    void hideProgress();
    // The check of the screen of the current tab.
    void requestCheck();

    KVTabWidget *m_tabWidget = nullptr;
    QLabel *m_countLabel = nullptr;
    QSpinBox *m_spinBox = nullptr;
    PushButtonEx *m_refreshBtn = nullptr;
    QList<ScreenCanvasView *> m_views;
    Dialog_Processing *m_progress = nullptr;
    QString m_currentScreenName;
    bool m_trackTabChanges = true;
    ScreenModelData *m_screenSnapshot = nullptr;
    bool m_screensAwaited = false;
    MonitorStoreController *m_controller = nullptr;
};
