/*
 * Shows one screen of the editor: a framed tab holds a tool bar and a graphics view, and that view
 * shows one scene. Commands come in through SceneView, many of them passed on to the canvas, and
 * its getters tell the editor area what state the screen is in. Copy and paste clicks leave as
 * signals, because the clipboard is shared between the screens and kept by the editor area. Other
 * changes are reported by signals as well, so the view holds no pointer to the area.
 */
#pragma once

#include "editortypes.h"
#include "scenefile.h"

#include <QFrame>
#include <QGraphicsView>

class CabinetControl;
class CabinetInfo;
class DeviceBaseInfo;
class DeviceControl;
class QAction;
class QLabel;
class QTimer;
class QToolButton;
class QUndoGroup;
class SceneView;
class ScreenScene;

// The view of one screen's canvas: Ctrl and the wheel zoom, pinches zoom.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit GraphicsView(SceneView *owner);

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    SceneView *m_owner;
};

// One screen tab: a tool bar over the canvas view, with the zoom label.
class SceneView : public QFrame
{
    Q_OBJECT
public:
    // Made in the widget that will show it (the tab widget's pages), its
    // widgets are styled once, not again when it moves there.
    SceneView(unsigned char sceneIndex, const QString &sceneFilePath, bool flag = false, QWidget *parent = nullptr);
    // The tab of a scene file already read.
    SceneView(unsigned char sceneIndex, SceneFile::Content &content, QWidget *parent = nullptr);
    // The editor area takes the undo stack out of its group and the page out of the tab widget
    // before it deletes a view.
    ~SceneView() override;

    GraphicsView *view() const { return m_view; }
    // The editor area uses this pointer untested right after construction, so a constructor has to
    // leave a scene in place.
    ScreenScene *scene() const { return m_scene; }
    // The editor area connects the scene it finds when it adds the view: device lookup, undo stack
    // and clipboard signals. A scene set later has to be wired in the same way.
    void setViewScene(ScreenScene *scene);

    // The level is tested before the step is taken: at 80 one more zoom in may start, above 80
    // none.
    bool canZoomIn() const { return !(m_zoomLevel > 80); }
    // At -60 this is already false, so the two limits differ: the upper one still allows a step,
    // the lower one does not.
    bool canZoomOut() const { return m_zoomLevel > -60; }
    // Level 1 is where a new view starts, so there is nothing to restore there.
    bool canRestoreView() const { return m_zoomLevel != 1; }
    void setInitialFlag(bool flag) { m_initialFlag = flag; }
    // Fits the screen into the canvas once the canvas has its size, and again
    // whenever it is resized, until the user zooms, scrolls or fits himself:
    // a screen just built or opened is shown, not left beside the view.
    void fitWhenShown();
    bool isFitPending() const { return m_fitPending; }
    // Clears the wish to fit but leaves m_fitScheduled as it is, so code that runs a scheduled fit
    // has to look at m_fitPending again.
    void cancelPendingFit() { m_fitPending = false; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    QRectF calculateItemsRect() const;
    double zoomLevel() const { return m_zoomLevel; }
    double currentScale() const { return m_scale; }
    QString scaleText() const;

    void setViewMode(ViewMode mode);
    bool viewModeisFront() const { return m_viewMode == ViewFront; }
    bool isLockedView() const;
    bool canUndo() const { return m_canUndo; }
    bool canRedo() const { return m_canRedo; }

    QList<CabinetInfo *> getSceneCabinets() const;
    // The list is handed out by value, yet its pointers are the same records the view holds.
    QList<CabinetInfo *> getSceneSelectedCabients() const { return m_selectedCabinetInfos; }
    DeviceControl *deviceControl(DeviceBaseInfo *device) const;
    bool sceneIsEmpty() const;
    void setCabinetsStates(bool online);
    void resetCabinets(unsigned char deviceIndex, const QString &portName);
    void setAddCabinetsNonManualFlag(bool flag) { m_addCabinetsNonManual = flag; }
    void setOperateSceneBtnIsEnabled(bool enabled);
    void setOperateSceneBtnIsDisabled(bool disabled);
    QToolButton *toolButton(const QString &objectName) const;
    QToolButton *operateSceneButton() const { return m_operateButton; }
    OperateDeviceItemStatus operateSceneBtnState() const { return m_operateSceneBtnState; }
    bool isSelectAll() const { return m_isSelectAll; }

    // Forwarded to the canvas.
    void setShowGrid(bool show);
    void setSnapToGrid(bool snap);
    void setSnapToCabinet(bool snap);
    void setMoveStep(int step);
    void setMoveWidth(int width);
    void setMoveHeight(int height);
    void setGridColor(const QColor &color);
    void setShowCabinetSendInfo(bool show);
    void setShowCabinetReciveInfo(bool show);
    void setShowCabinetPortInfo(bool show);
    void setShowOnlineState(bool show);
    void setAutoLined(bool autoLine);
    void setCabinetPos(const QPointF &position);
    void setAddCabinetSize(const QSize &size, int count);
    void setAddCabinetInfo(const QString &factory, const QString &name, float width, float height, float weight,
                           int power, int voltage, float pointSpace, const QString &configPath = QString());
    void setAddHavedCabinet(bool hasDevice, const StructCabinet &record);
    void setAddCabinetFlag(bool flag);
    void setSelecteAll();
    void deleteSomethings();
    // The editor area keeps the returned items as its clipboard and may pass them to pasteCabinets
    // of another screen's view.
    QList<QGraphicsItem *> copyCabinets();
    void pasteCabinets(const QList<QGraphicsItem *> &items);
    void setGroup();
    void unGroup();
    void deleteLine();
    void revolveLine();
    void setConnectLineType(LineConnectType type);

public slots:
    void zoomIn(int step = 2);
    void zoomOut(int step = 2);
    void restoreView();
    void zoomTofit();
    void setSceneMode(SceneMode mode);
    // True locks the canvas, against what the name suggests: the editor area passes its disabled
    // flag straight in.
    void setEnableView(bool locked);
    void Undo(int = 0);
    void Redo(int = 0);
    void canUndoSlot(bool can);
    void canRedoSlot(bool can);
    // The editor area calls this on all its views after a copy or a cut, since paste on each
    // screen depends on the shared clipboard.
    void updateActions();
    void getCabinetsForUpdatingPara(QList<CabinetInfo *> cabinets);
    void showSceneProperty(QColor color, bool locked, int width, int height);
    void sceneAddCabinet();
    void sceneShowInfoChanged(bool);
    void slot_keySpaceOperate();
    void slot_cabinetPaste();
    void slot_clearFocus();
    void slot_enterEditMode(DeviceControl *device, bool entering);
    void slot_enterEditOperateSceneBtnState(OperateDeviceItemStatus status);
    void slot_devChangeOperateSceneBtnState(OperateDeviceItemStatus status);
    void slot_operateSceneBtnClicked();
    void ClearSelection();
    void StopAddLineMode();
    void updateLanguage();
    void sceneSelectedChangedEvent();

signals:
    void scaleChanged(qreal scale);
    // The editor area answers with refreshActions, which makes the current tab's undo stack the
    // active one.
    void updateMainAction();
    void cancelAddCabinetMode();
    void sceneProperty(QColor, bool, int, int);
    void selectedChanged(QObject *view, QList<DeviceBaseInfo *> devices, QList<CabinetInfo *> cabinets);
    void updateCabinetsPara(QList<CabinetInfo *> cabinets);
    void updateStatusBarMessage(QString text, bool failed);
    void signal_copyToolButtonClicked();
    void signal_pasteToolButtonClicked();
    void signal_alignmentToolButtonClicked();
    void signal_operateSceneBtnClicked(OperateDeviceItemStatus status);
    // A signal in spite of its name: the editor area takes the items as its clipboard.
    void setCutItems(QList<QGraphicsItem *> items);
    void signal_deviceEnterEditMode(DeviceControl *device, bool enter);

private:
    void construct(unsigned char sceneIndex, const QString &sceneFilePath, bool flag, SceneFile::Content *content);
    void fitLater();
    void createToolBarFrame();
    void connectEvents();
    void setLabelStyle();
    void setLabeltext();
    void applyOperateLook(OperateDeviceItemStatus status);
    void applyScale(double s);
    void zoomInClicked();
    void zoomOutClicked();
    void selectAllClicked();
    void fitClicked();

    int m_fitMargin = 200;
    int m_maxFitExtent = 3000;
    GraphicsView *m_view = nullptr;
    ScreenScene *m_scene = nullptr;
    // The zoom limits are tested on this level, not on m_scale, which is kept beside it and has
    // its own getter.
    double m_zoomLevel = 1.0;
    double m_scale = 1.0;
    ViewMode m_viewMode = ViewFront;
    bool m_isSelectAll = false;
    bool m_canUndo = false;
    bool m_canRedo = false;
    bool m_initialFlag = true;
    bool m_fitPending = false;
    bool m_fitScheduled = false;
    QList<CabinetControl *> m_selectedCabinetItems;
    QList<CabinetInfo *> m_selectedCabinetInfos;
    QLabel *m_scaleLabel = nullptr;
    bool m_addCabinetsNonManual = false;
    QUndoGroup *m_undoGroup = nullptr;
    QFrame *m_toolBarFrame = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_selectAllAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QAction *m_zoomInAction = nullptr;
    QAction *m_zoomOutAction = nullptr;
    QToolButton *m_undoButton = nullptr;
    QToolButton *m_redoButton = nullptr;
    QToolButton *m_zoomInButton = nullptr;
    QToolButton *m_zoomOutButton = nullptr;
    QToolButton *m_fitButton = nullptr;
    QToolButton *m_restoreButton = nullptr;
    QToolButton *m_copyButton = nullptr;
    QToolButton *m_pasteButton = nullptr;
    QToolButton *m_selectAllButton = nullptr;
    QToolButton *m_deleteButton = nullptr;
    QToolButton *m_setGroupButton = nullptr;
    QToolButton *m_unGroupButton = nullptr;
    QToolButton *m_alignmentButton = nullptr;
    QToolButton *m_operateButton = nullptr;
    OperateDeviceItemStatus m_operateSceneBtnState = OperateOffset;
    bool m_isInEditMode = false;
    QTimer *m_zoomInTimer = nullptr;
    QTimer *m_zoomOutTimer = nullptr;
    QString m_styleSheet;
};
