/*
 * Turns the user's selection on a screen into sample and apply areas of the current batch, either
 * as whole cabinets or as single lamp panels. Two view and scene pairs exist side by side, and
 * m_isCabinetMode decides which pair the shared operations act on. A double click on a cabinet
 * item goes out through the cabinet scene's signal, and slot_itemDoubleClick then opens that
 * cabinet's panels. The return slot goes back and judges the cabinet again. The areas live in the
 * batches' lists, not here: the widget keeps a cached batch pointer, which has to be refreshed
 * before the colours are painted from those lists.
 */
#pragma once

#include "multibatchgraphics.h"
#include "multibatchviewsupport.h"

#include <QFrame>
#include <QList>
#include <QRect>
#include <QUuid>

class CabinetInfo;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;
class ScanBoardSelectedAreaInfo;
class SingleBatchData;

// One screen tab of the multi-batch adjustment: the cabinet view of the
// screen or the lamp-panel view of one cabinet, the tool bar with zoom,
// select all and the four area operations, and the receiving-card bar of
// the lamp-panel view.
class MultiBatchViewContentWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MultiBatchViewContentWidget(QWidget *parent = nullptr);
    ~MultiBatchViewContentWidget() override;

    void initData(const QList<CabinetInfo *> &cabinets);
    void setScreenName(const QString &name) { m_screenName = name; }
    QString screenName() const { return m_screenName; }
    void restoreData();
    void updateByAdjustFile() { restoreData(); }

    // The area operations pass m_isCabinetMode as the second argument of these four setters, so
    // the flag has to match the mode the user is in.
    void setAddToApplyEnable(bool enable, bool cabinetScene);
    void setAddToSampleEnable(bool enable, bool cabinetScene);
    void setRemoveFromSampleEnable(bool enable, bool cabinetScene);
    void setRemoveFromApplyEnable(bool enable, bool cabinetScene);

    MultiBatchGraphicsView *graphicsCabinetView() const { return m_cabinetView; }
    MultiBatchGraphicsView *lampGraphicsView() const { return m_lampView; }
    MultiBatchGraphicsScene *cabinetscene() const { return m_cabinetScene; }
    MultiBatchGraphicsScene *cabinetScene() const { return m_cabinetScene; }
    MultiBatchGraphicsScene *lampScene() const { return m_lampScene; }
    void setCabinetViewScene(MultiBatchGraphicsScene *scene);
    void setLampViewScene(MultiBatchGraphicsScene *scene);

    void zoomIn();
    void zoomOut();
    void updateActions();
    // The two limits differ in kind: at level 80 another step in is still allowed and at 81 it is
    // not, while at -60 no further step out is allowed.
    bool canZoomIn() const { return m_zoomLevel <= 80; }
    bool canZoomOut() const { return m_zoomLevel > -60; }
    // An exact comparison with 1, the level a new widget starts with, so any other level counts as
    // zoomed.
    bool canRestoreView() const { return m_zoomLevel != 1; }
    double zoomLevel() const { return m_zoomLevel; }
    QRectF calculateItemsRect() const;

    void setSelecteAll();
    void resetItemSelectState();

    // Area queries.
    QList<ScanBoardSelectedAreaInfo *> currentCabibetAreaInfo(CabinetInfo *cabinet,
                                                              const QList<ScanBoardSelectedAreaInfo *> &areas) const;
    QList<ScanBoardSelectedAreaInfo *> getCurrentScreenAreaInfo(const QList<ScanBoardSelectedAreaInfo *> &areas) const;
    QList<QRect> getCurrentCabinetSampleRect(const QList<ScanBoardSelectedAreaInfo *> &areas, bool appliedOnly) const;
    void judgeItemIsAdd(CabinetInfo *cabinet, bool &isAdd, const QList<ScanBoardSelectedAreaInfo *> &areas) const;

    // Lamp-panel mode.
    void judgeEnterLampMode();
    // Builds the area indexes for this one cabinet alone. For a whole screen judgeEnterLampMode()
    // is the cheaper call, because it builds them once for all items.
    void judgeEnterLampModeOneCab(MultiBatchGraphicsItem *item, CabinetInfo *cabinet);
    void calculLampItemSize(int lampWidth, int lampHeight, int cabinetWidth, int cabinetHeight);
    bool isCabinetMode() const { return m_isCabinetMode; }
    CabinetInfo *currentCabinet() const { return m_curCabinet; }

    // Areas.
    void updateAreaState();
    void updateScreenItemState(SingleBatchData *batch, enum_ItemBgColor sampleKind, enum_ItemBgColor applyKind);
    void areaAdjustFinished();
    void setIsStartAdjust(bool on) { m_isStartAdjust = on; }

    // The tool bar's widgets, for the window's keys and for tests.
    QPushButton *addToSampleButton() const { return m_addToSampleBtn; }
    QPushButton *removeSampleButton() const { return m_removeSampleBtn; }
    QPushButton *addToApplyButton() const { return m_addToApplyBtn; }
    QPushButton *removeApplyButton() const { return m_removeApplyBtn; }
    QToolButton *zoomInButton() const { return m_zoomInBtn; }
    QToolButton *zoomOutButton() const { return m_zoomOutBtn; }
    QToolButton *zoomToFitButton() const { return m_zoomToFitBtn; }
    QToolButton *restoreButton() const { return m_restoreBtn; }
    QToolButton *selectAllButton() const { return m_selectAllBtn; }
    QToolButton *returnButton() const { return m_returnBtn; }
    QSpinBox *lampWidthSpin() const { return m_lampWidthSpin; }
    QSpinBox *lampHeightSpin() const { return m_lampHeightSpin; }
    QLabel *cardAddressLabel() const { return m_cardAddressLabel; }
    QFrame *cardInfoFrame() const { return m_cardInfoFrame; }

signals:
    void signal_selectArea(QList<QRect> lsArea);

public slots:
    void slot_selectAllToolButtonClicked();
    void slot_zoominToolButtonClicked();
    void slot_zoomoutToolButtonClicked();
    void slot_zoomToFitToolButtonClicked();
    void slot_restoreToolButtonClicked();
    void slot_startTimer();
    void slot_stopTimer();
    void slot_returnToolButtonClicked();
    void slot_addToSmapleAreaClicked();
    void slot_removeSampleAreaClicked();
    void slot_addToApplyAreaClicked();
    void slot_removeApplyAreaClicked();
    void slot_itemDoubleClick(MultiBatchGraphicsItem *pMultiBatchGraphicsItem, CabinetInfo *pCabinetInfo);
    void slot_wSpinBoxEditingFinished();
    void slot_hSpinBoxEditingFinished();
    void slot_itemSelected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUI();
    void buildViewToolBarFrame();
    void buildScannerCardInfoFrame();
    void setupView(MultiBatchGraphicsView *view, MultiBatchGraphicsScene *scene);
    void connectScene(MultiBatchGraphicsScene *scene);
    // This getter and currentScene() follow m_isCabinetMode, so a mode switch must set the flag
    // before it runs code that works on the current view or scene.
    MultiBatchGraphicsView *currentView() const { return m_isCabinetMode ? m_cabinetView : m_lampView; }
    MultiBatchGraphicsScene *currentScene() const { return m_isCabinetMode ? m_cabinetScene : m_lampScene; }
    void setViewScale();
    void refreshBatchCache();
    QList<MultiBatchGraphicsItem *> selectedBatchItems() const;
    QList<MultiBatchGraphicsItem *> cabinetItems() const;
    // Returns a new object without a selected rectangle. The caller fills that in and must hand
    // the area to a batch list or delete it.
    ScanBoardSelectedAreaInfo *newAreaForCabinet(CabinetInfo *cabinet) const;
    void addSelectedToAreas(bool sample);
    void removeSelectedFromAreas(bool sample);
    void setLampSizeBoxesFocusPolicy(Qt::FocusPolicy policy);
    void setCabinetRelay(MultiBatchGraphicsItem *item, bool on);
    // The areas a lamp-mode judgement looks at, grouped by card once per pass.
    struct JudgeIndexes
    {
        // The first two hold the current batch's areas, which are painted and counted. The other
        // two gather the areas of the remaining batches, which the judgement only counts.
        MultiBatchViews::CardAreaIndex sample, apply, otherSample, otherApply;
    };
    // Adds to the indexes without clearing them first, so pass a fresh JudgeIndexes on each pass.
    void buildJudgeIndexes(JudgeIndexes &indexes) const;
    void judgeOneCabinet(MultiBatchGraphicsItem *item, CabinetInfo *cabinet, const JudgeIndexes &indexes);

    QFrame *m_viewToolBarFrame = nullptr;
    QFrame *m_cardInfoFrame = nullptr;
    QAction *m_selectAllAction = nullptr;
    QToolButton *m_selectAllBtn = nullptr;
    QAction *m_zoomInAction = nullptr;
    QToolButton *m_zoomInBtn = nullptr;
    QAction *m_zoomOutAction = nullptr;
    QToolButton *m_zoomOutBtn = nullptr;
    QToolButton *m_zoomToFitBtn = nullptr;
    QToolButton *m_restoreBtn = nullptr;
    QToolButton *m_returnBtn = nullptr;
    QPushButton *m_addToSampleBtn = nullptr;
    QPushButton *m_removeSampleBtn = nullptr;
    QPushButton *m_addToApplyBtn = nullptr;
    QPushButton *m_removeApplyBtn = nullptr;
    QLabel *m_receiveCardLabel = nullptr;
    QLabel *m_cardAddressLabel = nullptr;
    QLabel *m_posXLabel = nullptr;
    QLabel *m_posYLabel = nullptr;
    QLabel *m_widthLabel = nullptr;
    QLabel *m_heightLabel = nullptr;
    QLabel *m_areaSizeLabel = nullptr;
    QSpinBox *m_lampWidthSpin = nullptr;
    QSpinBox *m_lampHeightSpin = nullptr;
    // A step level rather than a scale factor: it may go below zero, as canZoomOut() shows.
    double m_zoomLevel = 1;
    // A view opened fitted stays fitted while its size settles (a small
    // screen makes the window smaller once shown), until the user zooms.
    bool m_keepFitted = false;
    bool m_fitting = false;
    MultiBatchGraphicsView *m_cabinetView = nullptr;
    MultiBatchGraphicsScene *m_cabinetScene = nullptr;
    MultiBatchGraphicsView *m_lampView = nullptr;
    MultiBatchGraphicsScene *m_lampScene = nullptr;
    int m_itemsRectMargin = 200;
    QTimer *m_zoomInTimer = nullptr;
    QTimer *m_zoomOutTimer = nullptr;
    // True while the cabinets are shown. It also decides whether an area operation takes whole
    // cabinets or single panels.
    bool m_isCabinetMode = true;
    // Null until a double click on a cabinet sets it together with m_curCabinetItem. The lamp size
    // slots do nothing while it is null.
    CabinetInfo *m_curCabinet = nullptr;
    MultiBatchGraphicsItem *m_curCabinetItem = nullptr;
    // Its toString() form is compared with the keys of the batch map to tell the current batch
    // from the others.
    QUuid m_selectedBatchUuid;
    // Cached and possibly null, so the area code checks it before use. updateAreaState() and
    // areaAdjustFinished() refresh the cache before they paint.
    SingleBatchData *m_curBatch = nullptr;
    int m_opreType = 0;
    QLabel *m_returnSplitLine = nullptr;
    QString m_screenName;
    bool m_isStartAdjust = false;
};
