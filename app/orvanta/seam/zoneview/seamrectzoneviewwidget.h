#pragma once

#include "seamzonetypes.h"

#include "seam/data/seamkeymap.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

class AdjustRectZone;
class QFrame;
class QKeyEvent;
class QLabel;
class QTimer;
class QToolButton;
class RectZoneViewScene;
class SeamGraphicsView;
class SeamRectZoneLineItem;

// The zone editor of one screen: a zoomable view of the screen's zones with
// their sides, a floating zoom tool bar and a hover bar. It builds the zone
// items from the seam data model's zones and applies the seam window's
// commands to them.
class SeamRectZoneViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SeamRectZoneViewWidget(const QString &uid, QWidget *parent = nullptr);
    ~SeamRectZoneViewWidget() override;

    QString uid() const { return m_uid; }
    SeamGraphicsView *view() const { return m_view; }
    RectZoneViewScene *scene() const { return m_scene; }

    void setSelectType(enSelectType type);
    void setSelectedSideType(SelectedSideType type);
    void setSelectSeamKeys(const QList<Qt::Key> &keys);
    void setKeys(Qt::Key up, Qt::Key down, Qt::Key left, Qt::Key right);
    void setKeyMap(const SeamKeyMapModel &keyMap);
    void selectSeamByKeyPress(QKeyEvent *event);
    void setViewFocus();
    void setViewNoFocus();
    void setAdjustValue(double value);
    void refreshValueItem();
    void clearItemsValue();
    // The zone's sides lose their adjusted look; the zone's next change
    // notice paints them from its lines again.
    void clearZoneValue(const AdjustRectZone *zone);
    void clearSeamLineItemState();
    void resetSeamLineItemTag();
    void resetLineItemsSelected();
    void undo();
    void redo();
    bool canUndo() const { return m_canUndo; }
    bool canRedo() const { return m_canRedo; }
    bool bSaveSuccess() const { return m_bSaveSuccess; }
    void setSaveSuccess(bool on) { m_bSaveSuccess = on; }
    bool bSendSuccess() const { return m_bSendSuccess; }
    void setSendSuccess(bool on) { m_bSendSuccess = on; }
    bool bSolidSuccess() const { return m_bSolidSuccess; }
    void setSolidSuccess(bool on) { m_bSolidSuccess = on; }
    // The cards took a send that was not fixed yet.
    bool cardsHoldUnfixed() const { return m_cardsHoldUnfixed; }
    void setCardsHoldUnfixed(bool on) { m_cardsHoldUnfixed = on; }

    void zoomIn(int steps);
    void zoomOut(int steps);
    void restoreView();
    void fitView();
    QRectF calculateItemsRect() const;

    // The zoom level; the view's scale is 2^(level / 50).
    double zoomLevel() const { return m_zoomLevel; }
    // Stores the level and sets the view's transform from it.
    void applyZoomLevel(double level);

    QToolButton *zoomInButton() const { return m_zoomInBtn; }
    QToolButton *zoomOutButton() const { return m_zoomOutBtn; }
    QToolButton *scaleButton() const { return m_scaleBtn; }
    QToolButton *adjustButton() const { return m_adjustBtn; }
    QToolButton *showToolBarButton() const { return m_showToolBarBtn; }
    QToolButton *hideToolBarButton() const { return m_hideToolBarBtn; }
    QFrame *toolBarFrame() const { return m_toolBarFrame; }
    QFrame *hoverBar() const { return m_hoverBar; }
    QToolButton *hoverCloseButton() const { return m_hoverCloseBtn; }
    bool isToolBarShown() const { return m_isToolBarShown; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Every picture the widget shows, for checks that they exist.
    static QStringList imagePaths();

signals:
    void signal_adjustRectZoneDataChange(QObject *sender, AdjustRectZone *zone);
    void signal_resetmainActionState();
    void signal_doubleClickRectZoneItem(AdjustRectZone *zone);
    void signal_modifyValueToLine(double value);
    void signal_clearSelectItems();
    void signal_adjustValue(double value);
    void signal_dashLine();

public slots:
    void slot_addCabinetItem(QObject *sender, QList<AdjustRectZone *> zones);
    void slot_rectZoneRemoved(QObject *sender, AdjustRectZone *zone);
    void slot_rectZoneRemovedAll(QObject *sender);
    void slot_adjustDataChange(QObject *sender, AdjustRectZone *zone);

private slots:
    void slot_modifyValueToLine(double value);
    void slot_canUndo(bool on);
    void slot_canRedo(bool on);
    void slot_ZoomIn();
    void slot_ZoomOut();
    void slot_Scale();
    void slot_Adjust();
    void slot_showToolBtns();
    void slot_startTimer();
    void slot_stopTimer();
    void slot_closeHoverBar();

private:
    void createToolBarFrame();
    QToolButton *makeToolButton(const QString &normal, const QString &hover, const QString &pressed,
                                const QString &disabled, const QSize &size);
    QList<SeamRectZoneLineItem *> sideItems() const;

    SeamGraphicsView *m_view = nullptr;
    RectZoneViewScene *m_scene = nullptr;
    double m_zoomLevel = 1.0;
    bool m_canUndo = false;
    bool m_canRedo = false;
    QToolButton *m_zoomInBtn = nullptr;
    QToolButton *m_zoomOutBtn = nullptr;
    QToolButton *m_scaleBtn = nullptr;
    QToolButton *m_adjustBtn = nullptr;
    QToolButton *m_showToolBarBtn = nullptr;
    QToolButton *m_hideToolBarBtn = nullptr;
    bool m_bSolidSuccess = false;
    bool m_bSendSuccess = false;
    bool m_bSaveSuccess = false;
    bool m_cardsHoldUnfixed = false;
    QFrame *m_toolBarFrame = nullptr;
    QString m_uid;
    bool m_isToolBarShown = true;
    int m_toolBtnSize = 20;
    QTimer *m_zoomInTimer = nullptr;
    QTimer *m_zoomOutTimer = nullptr;
    QFrame *m_hoverBar = nullptr;
    QLabel *m_hoverText = nullptr;
    QToolButton *m_hoverCloseBtn = nullptr;
    QString m_scrollBarStyle;
};
