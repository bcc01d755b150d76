#pragma once

#include <array>

#include "editortypes.h"
#include "opacitycontrol.h"
#include "hoverdispatcher.h"
#include "pointindex.h"
#include "scenefile.h"

#include "devicebaseinfo.h"

#include <QColor>
#include <QGraphicsScene>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QPolygonF>
#include <QSet>
#include <QSize>
#include <QUuid>
#include <QVector>
#include <QWidget>

#include <functional>

class CabinetControl;
class CabinetInfo;
class CabinetsSelectRectControl;
class DeviceControl;
class GroupControl;
class LineControl;
class QAction;
class QMenu;
class QTimer;
class QUndoStack;
class RotationCenterControl;
class RotationControl;
class SceneInfo;

// The canvas of one screen: its cabinets, lines, groups and device frames,
// its undo stack, mode and settings.
class ScreenScene : public QGraphicsScene
{
    Q_OBJECT
public:
    ScreenScene(unsigned char sceneIndex, const QString &sceneFilePath, bool flag = false);
    // The canvas of a scene file already read, as if read from its path.
    ScreenScene(unsigned char sceneIndex, SceneFile::Content &content);
    ~ScreenScene() override;

    // The selected items, kept from one change of the selection to the
    // next: QGraphicsScene builds its list anew at every call, and many look
    // at one change of a big selection. Hides the base class's function for
    // callers that know the canvas; the base's stays for the others.
    QList<QGraphicsItem *> selectedItems() const;
    // While a selection batch runs the scene reports nothing: the list is
    // asked of the base class until its end.
    void beginSelectionBatch();
    bool inSelectionBatch() const { return m_selectionBatches > 0; }
    // `selected` is the selection as the batch ends (the base class's list,
    // or the items the batch chose when it knows that is all):
    // kept, so its report and those who look at it do not build it again.
    void endSelectionBatch(const QList<QGraphicsItem *> &selected);
    // Before the batch's report: the list kept at its end is the new one.
    void reportingSelectionBatch() { m_selectionReported = m_selectionKept; }

    void initialScene(const QString &path);
    void initialSceneData(const QString &path);

    unsigned char sceneindex() const { return m_sceneIndex; }
    void setSceneIndex(const unsigned char &index) { m_sceneIndex = index; }
    QUuid getSceneUuid() const { return m_sceneUuid; }
    void setSceneUuid(const QUuid &uuid) { m_sceneUuid = uuid; }
    QString getScreenName() const { return m_screenName; }
    void setScreenName(const QString &name);
    QUndoStack *undoStack() const { return m_undoStack; }
    void setViewWidget(QWidget *widget) { m_viewWidget = widget; }
    StructCabinet cabinetInfo() const { return m_structCabinet; }
    SceneInfo *sceneInfo() const { return m_sceneInfo; }

    void setMode(SceneMode mode) { m_sceneMode = mode; }
    SceneMode sceneMode() const { return m_sceneMode; }
    bool isLockedMode() const { return m_sceneMode == SceneModeLocked; }
    void changeSceneMode(bool locked);

    bool isShowGrid() const { return m_showGrid; }
    bool isSnapToGrid() const { return m_snapToGrid; }
    bool isSnapToCabinet() const { return m_snapToCabinet; }
    quint8 getmovestep() const { return quint8(m_moveStep); }
    QColor gridColor() const { return m_gridColor; }
    bool isShowSendInfo() const { return m_showSendInfo; }
    bool isShowReciveInfo() const { return m_showReciveInfo; }
    bool isShowNetPortInfo() const { return m_showNetPortInfo; }
    bool isShowOnlineState() const { return m_showOnlineState; }
    bool isAutoLine() const { return m_autoLine; }
    bool isGridDrawable() const { return m_gridDrawable; }
    int moveWidthValue() const { return m_moveWidth; }
    int moveHeightValue() const { return m_moveHeight; }

    void setMaxCabinetsCountPerScreen(const unsigned short &count) { m_maxCabinetsCountPerScreen = count; }
    void setScale(double scale);
    double getScale() const { return m_scale; }
    void setViewToFront(bool front);
    bool isViewToFront() const { return m_viewToFront; }
    void screenDataChanged();
    void sceneHasChanged();
    void setZoomInBtnEnabled(bool enabled);
    void setZoomOutBtnEnabled(bool enabled);
    void clearSceneSelection();
    void updateAllCabinetsStatus(bool online);
    void myAddItem(QGraphicsItem *item, bool addToScene = true);
    void myRemoveItem(QGraphicsItem *item, bool removeFromScene = true);

    // Selection.
    void updateSelectedItems(bool keepSingle);
    void selectAll();
    void selectItemsInArea(const QPainterPath &path);
    void moveItemsByKey(int key);
    QList<QGraphicsItem *> selectedItemList() const { return m_selectedItems; }

    // Moving.
    void moveCabinets(const QList<QGraphicsItem *> &items, const QPointF &offset, const QPointF &start,
                      const QPointF &end, bool undo);
    void moveCabinets(const QPointF &offset, const QList<QGraphicsItem *> &items);
    void setCabinetPos(const QPointF &position);

    // Regions and the move rectangle.
    QRectF getCabinetsRectRegion(const QList<QGraphicsItem *> &items);
    QRectF getCabinetsRectRegion(const QList<CabinetInfo *> &records) const;
    QList<QPolygonF> cabinetRegions() const { return m_cabinetRegions; }
    void showMoveRect(bool keepSelection, QGraphicsItem *item);
    void moveSelectedCabinets(const QPointF &start, const QPointF &end);
    bool isMoveRectShown() const { return m_isMoveRectShown; }
    CabinetsSelectRectControl *selectRectControl() const { return m_selectRectControl; }
    QList<QGraphicsItem *> moveRectItems() const { return m_moveRectItems; }

    // Adding cabinets.
    void setAddCabinetsMode(bool on);
    void setopControlVisible(bool visible);
    void showOpacityCtrlWhileAddCabinetsNonManual(bool nonManual);
    void setCabinetSize(const QSize &size, int count);
    // configPath: the type's package path relative to the application-data
    // folder; empty for the standard name.
    void setCabinetFactory(const QString &factory, const QString &name, float width, float height, float weight,
                           int power, int voltage, float pointSpace, const QString &configPath = QString());
    void setAddHavedCabinet(const StructCabinet &record, bool hasDevice);
    void setAddNormarCabinet(bool flag);
    void setCabinetInfoText(const QString &rows, const QString &columns, const QString &size);
    // The columns and rows of the block a whole row of cabinets from the
    // palette places: its preview shows every cabinet of it.
    void setAddCabinetsBlock(int columns, int rows);
    OpacityControl::enumDirection getAddCabinetsDirection(QPointF &start, QPointF &end, int &rows, int &columns,
                                                          const QSize &cell) const;
    void createCabinets(QPointF start, QPointF end, bool create);
    bool addCabinets(int rows, int columns, bool flag, bool wire, LineConnectType pattern, QPoint topLeft,
                     OpacityControl::enumDirection direction = OpacityControl::AllRaise);
    void addCabinet(CabinetControl *item, QPoint topLeft, bool loading, bool batch);
    void addCabinetsByOpacityControl(const QList<CabinetInfo *> &records);
    void getCabinetsCountInCurrScreen();
    bool isCabinetsCountExceededInCurrScreen(quint32 count);
    quint16 getDeviceMaxConnectedID(CabinetControl *cabinet, int deviceIndex, int portIndex, const QString &portName);
    void setCurrCabinetData(CabinetControl *cabinet);
    CabinetControl *findEqualCbainet(CabinetControl *cabinet, QList<QGraphicsItem *> *exclude);
    void connectEvent(CabinetControl *cabinet);
    void connectEvent(const QList<CabinetControl *> &cabinets);
    OpacityControl *opacityControl() const { return m_opacityControl; }
    QList<CabinetControl *> cabinets() const { return m_cabinets; }
    QList<CabinetControl *> loadedCabinets() const { return m_cabinetInfos; }
    unsigned short cabinetsCountInCurrScreen() const { return m_cabinetsCountInCurrScreen; }

    // Scene file.
    bool saveScnenConfig(const QString &path);
    bool readSceneConfig(const QString &path);
    // The cabinets, groups and lines of read scene file content.
    bool readSceneContent(SceneFile::Content &content);
    void setCabinetDatas(const QList<CabinetInfo *> &records, bool loading);
    void findMaxPort();
    void groupedLoadCabinets();
    void linedLoadCabinets();
    int maxPortId() const { return m_maxPortId; }

    // Context menus.
    void formartMenuItem(QGraphicsItem *item);
    void updateLanguage();
    QMenu *sceneMenu() const { return m_sceneMenu; }
    QMenu *cabinetMenu() const { return m_cabinetMenu; }
    // The context menus' actions, in the order they are made.
    enum class SceneAction {
        Property, RestoreView, Lock, ShowLines, ReceiverIndex, Paste, Shrink, SelectAll, FitIn, ZoomIn, ZoomOut, Cut, Copy, Group, Ungroup, Delete, DeleteLine, Clear, ToTop, ToBottom, UpdateParams, ReadParams,
        Count
    };
    QAction *sceneAction(SceneAction which) const { return m_actions[size_t(which)]; }
    QMenu *cabinetInfoMenu() const { return m_cabinetInfoMenu; }
    QMenu *addToGroupMenu() const { return m_addToGroupMenu; }

    // Helpers the editing operations share.
    void addItemRotationCenter(QGraphicsItem *item);
    void removeRotationCenter(QGraphicsItem *item);
    // A cabinet's handle made or freed while the cabinet is on this canvas.
    void putCabinetCentreOn(RotationCenterControl *centre, CabinetControl *cabinet);
    void takeCabinetCentreOff(RotationCenterControl *centre);
    void retireCabinetCentre(RotationCenterControl *centre);
    // A cabinet's rotation centre moved (finished: a user's move ended).
    void cabinetRotationCentreChanged(CabinetControl *cabinet, bool finished);
    void setItemRotationCenter(QGraphicsItem *item, int position);
    void rotateItem(CabinetControl *cabinet, double angle);
    // p turned about c by an angle in radians (clockwise on screen).
    static QPointF calculatePositionAfterRotation(const QPointF &p, const QPointF &c, double radians);
    // The signed angle in degrees of a pointer step from p1 to p2 about c.
    static double calculateCurrRotationAngle(const QPointF &p1, const QPointF &p2, const QPointF &c);
    static bool isRotationAnglePositive(const QPointF &p1, const QPointF &p2, const QPointF &c);
    // One step of a lever drag, applied to the selected groups and cabinets.
    void rotateItemWithRotationLever(double delta, bool undoing);
    // The whole lever drag as one undo step (at its release).
    void recordLeverTurn();
    void rotateRotationLever(QGraphicsItem *item);
    void rotateGroupItem(GroupControl *group, double angle, const QPointF &centre);
    // Entered angles: absolute, or added to each item's own (relative);
    // one undo step each.
    void rotateGroupItem(double value, bool relative);
    void rotateSelectedCabinets(double value, bool relative);
    // Advances the receiving-card angle code (0-3) of the selected cabinets.
    void reorientCabinet();
    bool isAllSelecteCabinetsSurpportRaotation() const;
    void setCabinetRotation(double) {}
    void setCabinetRotateType(int) {}
    void updateGroupRectArea(GroupControl *group);
    GroupControl *getGroupCurrCabinetBelongsTo(QGraphicsItem *cabinet) const;
    void getSelectedGroup(QGraphicsItem *cabinet, QList<GroupControl *> &groups) const;
    QList<GroupControl *> groups() const { return m_groups; }

    // ---- groups ----
    bool selectedItemHasGroup();
    bool selectedGroupHasUnSelectedItem() const;
    bool hasUngroupedInSelection() const { return m_hasUngroupedInSelection; }
    bool isSelectOneGroupOnly(GroupControl *group) const;
    bool isAllSelecteCabinetsHaveGroup();
    void setGroup();
    void unGroup(QGraphicsItem *item);
    // False (after the message) when a group already has that name.
    bool setGroupName(const QString &name);
    void setGroupColor(const QColor &color);
    // Sets the entered coordinate (x for Qt::Horizontal, else y) of every
    // selected group; 0 is a coordinate like any other.
    void moveGroup(double x, double y, Qt::Orientation entered);
    // The add-to-group action of that group name.
    void addSelectedCabinetsToGroup(const QString &groupName);
    void addCabinetToGroup(const QList<QGraphicsItem *> &items, GroupControl *group);
    void removeCabinetFromGroup(const QList<QGraphicsItem *> &items, GroupControl *group);
    void recalculateGroupPos(GroupControl *group, RotationCenterControl *handle);

    // ---- rotation centres ----
    void setGroupRotationCenter(int position);
    void setCabinetRotationCenter(int position);
    void moveGroupRotationCenter(double x, double y, Qt::Orientation entered);
    void moveCabinetRotationCenter(double x, double y, Qt::Orientation entered);
    void recalculateCabinetPos(CabinetControl *cabinet);

    // ---- alignment ----
    void alignSelectedCabinets(CabinetAlignMentType type);
    int maxAlignCabinets() const { return m_maxAlignCabinets; }

    // ---- devices on the canvas ----
    void addCabinetToDevice(QGraphicsItem *cabinet);
    void removeCabinetFromDevice(QGraphicsItem *cabinet);
    bool haveDeviceControl(CabinetControl *cabinet) const;
    DeviceControl *findDeviceInList(const DeviceBaseInfo *device) const;
    void setCabinetsValueWhenMatched(DeviceBaseInfo *offline, DeviceBaseInfo *real);
    void deleteCabinetInDevice(DeviceBaseInfo *device);
    bool isItemsBelongToQS16Device(const QList<QGraphicsItem *> &items) const;
    bool isSelectItemsBelongToQS16Device() const;
    QList<DeviceControl *> getDeviceList() const { return m_deviceControls; }
    DeviceControl *getCurrDeviceItem();
    void setCurrDeviceItem(DeviceControl *device) { m_currDeviceItem = device; }

    // ---- device edit mode ----
    void enterEditMode(DeviceControl *frame, bool enter);
    void moveCabinetsBeforeEditModeChanged(DeviceControl *frame, bool enter);
    void updateOperateDeviceCtrl();

    // ---- beacon and card actions ----
    void startBeaconStatus(const QList<QGraphicsItem *> &items);
    void stopBeaconStatus();
    // Blink period in milliseconds (500; tests shorten it).
    void setBeaconInterval(int ms) { m_beaconInterval = ms; }
    QList<CabinetControl *> beaconCabinets() const { return m_beaconCabinets; }
    bool isBeaconRunning() const;
    void setCurrDeviceInfo(DeviceBaseInfo *port, bool keepSelection = false);
    void setCurrentPort(int deviceIndex, int portIndex);
    StructCabinet getCurrStructCabinetData() const;
    DeviceBaseInfo *currDeviceInfo() const { return m_currDeviceInfo; }
    QList<CabinetInfo *> getSelectedCabinetsInCurrScreen() const;
    // Whether a cabinet is selected, without listing the selection.
    bool hasSelectedCabinet() const;
    QList<QGraphicsItem *> getSelectedCabinets() const;
    QList<CabinetInfo *> getAllCabinetsInCurrScreen() const;
    QList<QGraphicsItem *> getCopiedItems() const { return m_copiedItems; }
    bool canUseSetGroup() const;
    bool canUseUnGroup() const;
    bool isInEditMode() const { return m_isInEditMode; }
    // One line from one cabinet to another (refused when from already leads
    // on, or, when asked, when to has any line).
    bool addLineControl(CabinetControl *from, CabinetControl *to, bool refuseBusyTarget, bool keepNumbering);

    // ---- wiring by pattern ----
    enum scanningType { ScanByY = 0, ScanByX = 1 };
    enum sortType { SortAscending = 0, SortDescending = 1 };
    using PortMap = QMap<StructCabinet, QList<QGraphicsItem *>>;
    void addLines(LineConnectType pattern, QList<QGraphicsItem *> &items);
    void GetCabListInPorts(const QList<QGraphicsItem *> &items, PortMap &ports);
    void GetCabinetsInCurrConnectType(const QList<QGraphicsItem *> &items, LineConnectType pattern);
    QGraphicsItem *FindStartItem(QList<QGraphicsItem *> items, LineConnectType pattern);
    void findItemNearItem(QGraphicsItem *start, QList<QGraphicsItem *> items, LineConnectType pattern);
    QList<QGraphicsItem *> GetRowCabinets(sortType sort, const QList<QGraphicsItem *> &items, QGraphicsItem *reference,
                                          bool fromTop);
    QList<QGraphicsItem *> GetColumnCabinets(sortType sort, const QList<QGraphicsItem *> &items,
                                             QGraphicsItem *reference, bool fromLeft);
    static void sortScanningData(QList<QGraphicsItem *> &items, scanningType scanning, sortType sort);
    QList<QGraphicsItem *> getCabinetsToAddLineInCurrPort(const StructCabinet &port, QPointF start, QPointF end,
                                                          LineConnectType pattern,
                                                          const QList<QGraphicsItem *> &ordered);
    void addLineControl(LineConnectType pattern, QList<QGraphicsItem *> &items, QList<QGraphicsItem *> &admitted,
                        const StructCabinet &port);
    QList<QGraphicsItem *> nearItems() const { return m_nearItems; }

    // ---- current port and port load ----
    void setCurrDeviceInfo(const StructCabinet &port, bool keepSelection);
    void getCabinetInCurrNetport(const QString &commPortName, unsigned char deviceIndex, unsigned char portIndex,
                                 QList<QGraphicsItem *> &items);
    void selectCabinetsInCurrPort(const StructCabinet &port);
    void setCabinetData(CabinetControl *cabinet, const StructCabinet &port);
    // As setCabinetData and setCurrCabinetData, as undoable steps.
    void pushCabinetPort(CabinetControl *cabinet, const StructCabinet &port);
    void pushCurrCabinetData(CabinetControl *cabinet);
    void setStrucCabinetData(CabinetControl *cabinet, DeviceBaseInfo *device, bool giveConnect, bool restore,
                             qint8 deviceIndex, qint8 portIndex, quint16 connectIndex, int newDeviceIndex);
    void getCurrPortLoadCapacityPos(LineConnectType pattern, const StructCabinet &port, QPointF &start, QPointF &end);
    // Pixels one port may carry: coaxial or not, halved without 8-bit load.
    static double portCapacity(int modelId, bool enabled8BitLoad);
    static void sortCabinets(QList<CabinetControl *> &cabinets, int byPort);
    bool fromatCabinets(const QList<CabinetControl *> &cabinets,
                        QMap<QString, QMap<int, QList<CabinetControl *>>> &devices);
    static CabinetControl *findNextCabinet(CabinetControl *cabinet, const QList<CabinetControl *> &cabinets);

    // ---- connection chains ----
    unsigned short getFrontCabinetConnect(QGraphicsItem *line) const;
    static bool sortByConnectIDDescending(QGraphicsItem *a, QGraphicsItem *b);
    void setLinedConnectID(LineControl *line, bool undoing, bool keepNumbering, unsigned short fromIndex,
                           unsigned short toIndex);
    // The line a reversal of a single line is turning round right now.
    bool isInvertingLine(const LineControl *line) const { return line && line == m_invertingLine; }
    void updataLine(QGraphicsItem *item, QList<QGraphicsItem *> savedTail, bool deleting, bool swapIndexes,
                    bool renumberSavedTail, bool cutTail);
    void updateCabinetData(QGraphicsItem *item, bool deleting);
    void deleteCabinetLine(QGraphicsItem *item, bool swapIndexes, bool renumberSavedTail);
    void breakLine();
    void invertedCabinetsLines(QList<CabinetControl *> &cabinets);
    void invertedCabinetsLine(QList<CabinetControl *> &cabinets);
    // Sorts a run of one port; false, with the reason shown, when it cannot
    // be turned round (a lone cabinet, or not one stretch of its chain).
    bool canInvertRun(QList<CabinetControl *> &run);
    bool isLineCtrlShown() const { return m_showLineCtrl; }
    // The port number of a chain of no device: the counter while it fits
    // the port field below 127, else the lowest number not in use.
    static constexpr int kMaxDevicelessChain = 126;
    qint8 devicelessChainNumber(int counter) const;
    // The scene keeps every line an undo command refers to and frees it.
    void registerLine(LineControl *line);

    // ---- clipboard, deletion, stacking ----
    void pasteCopiedData();
    QList<QGraphicsItem *> getCopiedData() const { return m_copiedItems; }
    bool isCopyListEmpty() const { return m_copiedItems.isEmpty(); }
    void setCopiedItems(const QList<QGraphicsItem *> &items);
    void sortCopiedData();
    void deleteCabinet(QGraphicsItem *item);
    void SetCabinetZValue(QGraphicsItem *item, double z);
    void setPastePos(const QPointF &pos)
    {
        m_pastePos = pos;
        m_hasPastePos = true;
    }
    bool cutFlag() const { return m_cutFlag; }
    double bottomZValue() const { return m_bottomZValue; }
    double topZValue() const { return m_topZValue; }
    // While held, a raise or lowering restacks at once, but its cabinets'
    // lines and frames follow at the release: once when later ones took
    // the same cabinets again (a drawer choice raises its card twice).
    // The scene's reports of a change to the panels wait for the release
    // too, and go out once.
    void holdRestacking(bool hold);
    bool isRestackingHeld() const { return m_restackHolds > 0; }
    // The panels show the scene again: at once, or once at the release.
    void reportToPanels();
    // The items under a scene point, topmost first, as
    // items(point, Qt::IntersectsItemShape, Qt::DescendingOrder) gives them,
    // without a walk over the whole canvas.
    QList<QGraphicsItem *> itemsUnderPoint(const QPointF &point) { return m_pointIndex.itemsAt(point); }
    // The items a scene rectangle touches, as items(rect, Qt::IntersectsItemShape,
    // Qt::DescendingOrder, deviceTransform) gives them: the pixel under the pointer.
    QList<QGraphicsItem *> itemsUnderPixel(const QRectF &rect, const QTransform &deviceTransform = QTransform())
    {
        return m_pointIndex.itemsIn(rect, deviceTransform);
    }
    // How many of those lookups the scene had to answer itself.
    int pointLookupsLeftToScene() const { return m_pointIndex.sceneLookups(); }
    // The canvas's own hover delivery.
    HoverDispatcher &hover() { return m_hover; }
    static QPointF offsetPt;
    QList<QGraphicsItem *> findFrontItems(QGraphicsItem *item);
    QList<QGraphicsItem *> findBackItems(QGraphicsItem *item);
    void findItemsByforward(QGraphicsItem *item);
    void findItemsByBackward(QGraphicsItem *item);
    void StopAddLineMode();
    void resetCabinetsWhenDeviceRemoved(unsigned char deviceIndex, const QString &portName);
    void stopBeaconTimer();

    // The program's own record of a device (the one its load panel reads),
    // by communication port and device index; null when it has none.
    using DeviceRecordLookup = std::function<const DeviceBaseInfo *(const QString &portName, int deviceId)>;
    void setDeviceRecordLookup(DeviceRecordLookup lookup) { m_deviceRecord = std::move(lookup); }

    // Whether receiving cards were found on a port of a device; installed by
    // the main program over its device adapter. Without it none are known.
    using PortCardsQuery = std::function<bool(const DeviceBaseInfo *device, qint8 port)>;
    static void setPortCardsQuery(PortCardsQuery query);
    // Asks a yes/no question (1 = yes); installed by tests, else the styled
    // message box.
    using QuestionAsker = std::function<int(QWidget *parent, const QString &title, const QString &text)>;
    static void setQuestionAsker(QuestionAsker asker);
    // Shows an information message; installed by tests, else the styled
    // message box.
    using InformationShower = std::function<void(QWidget *parent, const QString &title, const QString &text)>;
    static void setInformationShower(InformationShower shower);

    static unsigned int m_staticGroup;
    // The cabinet a port drag last entered, on whichever canvas; it goes
    // null when that cabinet is destroyed with its screen or project.
    static QPointer<CabinetControl> m_staticDragItem;
    static void resetProcessState();

public slots:
    void showGrid(bool show);
    void snapToGrid(bool snap);
    void snapToCabinet(bool snap);
    void moveStep(int step);
    void moveWidth(int width);
    void moveHeight(int height);
    void setGridColor(const QColor &color);
    void showSendInfo(bool show);
    void showReciveInfo(bool show);
    void showNetPortInfo(bool show);
    void showOnlineState(bool show);
    void setAutoLine(bool autoLine);
    void viewScaleChanged(qreal scale);
    void showProperty();
    void restoreView();
    void enableScene(bool locked);
    void slot_shrinkageScence();
    void slot_shrinkChecked(bool checked);
    void undoStackChangedSlot(int index);
    void cabinetPosChanged() {}
    void heightLight(QGraphicsItem *item);
    void groupCabinetHaveDBClick(QGraphicsItem *item);
    void slot_deviceCtrlMoveing(QList<QGraphicsItem *> items, QPointF offset, QPointF start, QPointF end, bool undo);
    void slot_currDeviceMoved(DeviceControl *device, QPointF offset, QPointF start, QPointF end);
    void slot_enterEditMode(DeviceControl *device, bool enter);
    void slot_selectCabinetsInDevice(DeviceControl *device);
    void updateDeviceControlOffsetWhileRotatingCabinets(DeviceControl *device);
    void slot_groupRotationCenterPosChanged(RotationCenterControl *handle, bool finished);
    void slot_cabinetRotationCenterPosChanged(RotationCenterControl *handle, bool finished);
    // The receiver's answer to a beacon notice: a start whose write failed
    // ends the blinking, so the canvas shows only what the cards do.
    void slot_beaconWriteFinished(bool on, bool ok);
    void updateDragStatus(QGraphicsItem *item, bool entering, int count);
    void disposeDropEvent(QGraphicsItem *item, StructCabinet record);
    void enterAddLineMode(QGraphicsItem *item);
    void slot_setCurrDeviceResolution(QSize size) { m_currDeviceResolution = size; }
    void slot_setGroupProperty(GroupControl *group);
    void slot_beaconStatusChanged();
    void slot_cutItemChanged(bool cut);
    void slot_currDeviceModeChanged(OperateDeviceItemStatus status);
    // Menu actions whose operations live with the clipboard, chains, groups
    // and card actions of the editor.
    void showLineCtrl(bool show);
    void pasteAction();
    void cabinetCutAction() { cutItems(); }
    void cabinetCopyAction() { copyItems(); }
    void cabinetSetGroupAction();
    void cabinetUnGroupAction();
    void cabinetDeleteAction() { deleteSelected(); }
    void cabinetDelLineAction();
    void deleteAllAction();
    void bringToTop(DeviceControl *frame = nullptr);
    void sendToBottom();
    void updateCabinetPara();
    void slot_readCabinetPara();
    void slot_addCabinetsToGroup(bool);
    void deleteSelected();
    void deleteAll();
    void cutItems();
    void copyItems();
    void pasteItems();
    void addLineForCabinets(LineConnectType pattern, QList<QGraphicsItem *> items);
    void invertedLine();

signals:
    void sendInfoVisableChanged(bool);
    void receiveInfoVisableChanged(bool);
    void netportInfoVisableChanged(bool);
    void onlineStateVisableChanged(bool);
    void setSnaptoGrid(bool);
    void setSnaptoCabinet(bool);
    void setMoveStep(int);
    void setMoveWidth(int);
    void setMoveHeight(int);
    void signal_viewScaleChanged(qreal);
    void changSceneMode(SceneMode mode);
    void restoreViewSignal();
    void enableViewSignal(bool);
    void showPropertySignal(QColor, bool, int, int);
    void sceneHasChangedSignal(QObject *scene);
    void signal_screenDataChanged();
    void addCabinetsSignal();
    void addHaveDeviceCabinet(StructCabinet);
    void HaveDeviceCabinetCountChanged();
    void AddDeviceControlSignal(DeviceControl *);
    // A device frame's area changed: the places in its input picture with it.
    void signal_deviceAreaChanged();
    void signal_cabinetsInDeviceChanged(DeviceControl *);
    void signal_removeDeviceControl(QString, DeviceBaseInfo);
    // The screen's name changed from the first name to the second.
    void signal_screenNameChanged(QString, QString);
    void paraUpdateCabinets(QList<CabinetInfo *>);
    void updateStatusBarMessage(QString text, bool failed);
    void signal_keySpaceOperate();
    void signal_selectPortChanged(StructCabinet);
    void signal_clickedInScene();
    void signal_opControlPosChanged(QPointF);
    void signal_movingCabinets(bool);
    void signal_itemCopied(QList<QGraphicsItem *>);
    void signal_cabinetPaste();
    void signal_cutItemsFlagChanged(bool);
    void signal_showGroupProperty(GroupControl *);
    void signal_showMultipleGroupProperty(bool);
    void signal_enterEditMode(DeviceControl *, bool);
    void signal_editModeChanged(OperateDeviceItemStatus);
    void signal_deviceSelectChanged(OperateDeviceItemStatus);
    void signal_deviceOffsetChange(DeviceControl *);
    void signal_getCurrDeviceResolution(DeviceBaseInfo *);
    void signal_shrinkageScence();
    void signal_actionSelectALLTriggered();
    void signal_actionFitInTriggered();
    void signal_actionZoomInTriggered();
    void signal_actionZoomOutTriggered();
    void signal_sysLanguageChanged(void *, QString);
    void signal_setViewDefaultCursor();
    void cutItemsSignal();
    void signal_clearFocus();
    void signal_cabinetRoteted(qreal);
    void signal_setBeaconStatus(QList<CabinetInfo *> cabinets, bool on, BeaconStatus status);
    void signal_readScannerConfigFile(CabinetInfo *cabinet);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    bool event(QEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    // The press on a shown move rectangle is handed to it here, without the
    // scene's own walk over every item under the pointer.
    bool pressMoveRect(QGraphicsSceneMouseEvent *event, const QList<QGraphicsItem *> &under);
    bool sendToMoveRectGrab(QGraphicsSceneMouseEvent *event);
    void endMoveRectGrab(QGraphicsSceneMouseEvent *event);
    void createActions();
    // Clears the undo steps and leaves the screen marked as not saved.
    void dropUndoHistory();
    // One user operation as one undo step. A step that ends holding no
    // command is taken back off the stack unseen, so it is no edit.
    void beginUndoStep();
    // keptAsItWas: the step's commands left the screen as it was (a wiring
    // run that rewired cabinets as they already were): the step is undone
    // and taken off the stack unseen.
    void endUndoStep(bool keptAsItWas = false);
    // Where every cabinet sits on which card and what follows it: equal
    // before and after a run that changed no wiring.
    QVector<QVariantList> wiringState() const;
    // Turns round a run canInvertRun accepted, as one undo step.
    void invertRun(const QList<CabinetControl *> &run);
    int askQuestion(const QString &text);
    void showInformation(const QString &text);
    void createMenus();
    void retranslateActions();
    void showMenu(QMenu *menu, const QPoint &screenPos);
    CabinetControl *makeCabinetForAdd() const;
    QList<CabinetControl *> selectedCabinetItems() const;
    // After a change of the stacking order of these cabinets.
    void followRestacking(const QList<CabinetControl *> &cabinets);
    void followRestackingNow(const QList<CabinetControl *> &cabinets);
    // A raise while held: its values are written at the release, or not at
    // all when a later raise takes all its items again.
    void raiseHeld(const QList<QGraphicsItem *> &items, double z);
    void writeHeldRaise();
    void followHeldRestacking(QList<CabinetControl *> held);
    DeviceControl *deviceFrameFor(const DeviceBaseInfo *device) const;
    void connectFollowers();
    template <typename Call>
    void forEachFollower(Call call);
    void putRotationItemsOn(RotationCenterControl *centre);
    void takeRotationItemsOff(RotationCenterControl *centre);
    // Handles freed while a pointer handler runs are deleted when it returns.
    void enterPointerEvent();
    void leavePointerEvent();
    struct PointerEventScope
    {
        explicit PointerEventScope(ScreenScene *scene) : m_scene(scene) { m_scene->enterPointerEvent(); }
        ~PointerEventScope() { m_scene->leavePointerEvent(); }
        PointerEventScope(const PointerEventScope &) = delete;
        PointerEventScope &operator=(const PointerEventScope &) = delete;
        ScreenScene *m_scene;
    };

    // The scene's own press, release and move handling, with the hover the
    // scene would deliver there.
    void pressThroughScene(QGraphicsSceneMouseEvent *event);
    void releaseThroughScene(QGraphicsSceneMouseEvent *event);
    void moveThroughScene(QGraphicsSceneMouseEvent *event);

    PointIndex m_pointIndex{this};
    HoverDispatcher m_hover{this, &m_pointIndex};
    OpacityControl *m_opacityControl = nullptr;
    SceneInfo *m_sceneInfo = nullptr;
    QUndoStack *m_undoStack = nullptr;
    // Each open undo step, outermost first: where an outermost one sits on
    // the stack (-1 for one inside another macro) and whether there was
    // something to redo before it.
    struct UndoStep
    {
        int at = -1;
        bool couldRedo = false;
    };
    QVector<UndoStep> m_undoSteps;
    DeviceBaseInfo *m_currDeviceInfo = nullptr;
    DeviceRecordLookup m_deviceRecord;
    QUuid m_sceneUuid;
    short m_currDeviceId = -1;
    short m_currPortId = -1;
    CabinetControl *m_lastAddedCabinet = nullptr;
    QSize m_currDeviceResolution = QSize(1920, 1080);
    QColor m_gridColor;
    bool m_showGrid = false;
    bool m_snapToGrid = false;
    bool m_snapToCabinet = false;
    bool m_gridDrawable = true;
    bool m_showSendInfo = false;
    bool m_showReciveInfo = false;
    bool m_showNetPortInfo = false;
    bool m_showOnlineState = false;
    bool m_autoLine = false;
    bool m_showLineCtrl = true;
    int m_moveStep = 0;
    int m_moveWidth = 0;
    int m_moveHeight = 0;
    unsigned char m_sceneIndex = 0;
    SceneMode m_sceneMode = SceneModeNormal;
    bool m_addHaveDeviceCabinet = false;
    int m_canAddCount = -1;
    int m_maxPortId = -1;
    QSize m_cabinetSize = QSize(-1, -1);
    int m_blockColumns = 1;
    int m_blockRows = 1;
    QPointF m_lineStartPos;
    LineControl *m_tempLine = nullptr;
    CabinetControl *m_lineFromCabinet = nullptr;
    CabinetControl *m_lineToCabinet = nullptr;
    StructCabinet m_structCabinet;
    QList<QGraphicsItem *> m_selectedItems;
    mutable QList<QGraphicsItem *> m_selection;
    mutable bool m_selectionKept = false;
    // A batch's report: the list kept at its end stays.
    bool m_selectionReported = false;
    int m_selectionBatches = 0;
    QSet<QGraphicsItem *> *m_groupItemSet = nullptr;
    bool m_hasUngroupedInSelection = false;
    QPointF m_pastePos;
    bool m_hasPastePos = false;
    // Top-left of the edited frame's cabinets when edit mode was entered.
    QPointF m_editModeOrigin;
    bool m_hasEditModeOrigin = false;
    int m_maxAlignCabinets = 512;
    QList<CabinetControl *> m_beaconCabinets;
    bool m_beaconOn = false;
    int m_beaconInterval = 500;
    int m_pointerDepth = 0;
    QList<RotationCenterControl *> m_retiredCentres;
    // The shown handles of cabinets, for the handles' reports.
    QHash<RotationCenterControl *, CabinetControl *> m_handleOwners;
    QList<QGraphicsItem *> m_copiedItems;
    QList<QGraphicsItem *> m_nearItems;
    // The cabinets a wiring run was started on; the commands of the run may
    // clear the selection.
    QList<QGraphicsItem *> m_wiringRun;
    qint8 m_scanParity = 0;
    LineControl *m_invertingLine = nullptr;
    QSet<LineControl *> m_ownedLines;
    QList<QGraphicsItem *> m_frontItems;
    QList<QGraphicsItem *> m_backItems;
    QList<QGraphicsItem *> m_moveRectItems;
    QList<QPolygonF> m_cabinetRegions;
    QList<CabinetControl *> m_cabinetInfos;
    QList<DeviceControl *> m_deviceControls;
    // Set while a load adds a screen's cabinets: the frames place their
    // labels once at its end, and each frame whose cabinets changed is
    // reported once then, not once a cabinet.
    bool m_holdingLabels = false;
    QList<QPointer<DeviceControl>> m_framesChangedWhileHeld;
    void holdFrameLabels(bool hold);
    void reportCabinetsInDeviceChanged(DeviceControl *frame);
    int m_restackHolds = 0;
    // The cabinets whose lines and frames wait for the release.
    QList<CabinetControl *> m_heldRestack;
    // A report of a change, or only a showing of the panels, waits for it.
    bool m_heldSceneChange = false;
    QList<QGraphicsItem *> m_heldRaise;
    double m_heldRaiseZ = 0;
    bool m_heldPanelsReport = false;
    QList<GroupControl *> m_groups;
    // Every group the scene made: those taken off the canvas live on in
    // undo commands, which do not own them.
    QSet<GroupControl *> m_ownedGroups;
    QList<CabinetControl *> m_cabinets;
    QList<QGraphicsItem *> m_opacityCabinetInfos;
    DeviceControl *m_currDeviceItem = nullptr;
    QString m_cabinetFactory;
    QString m_cabinetName;
    float m_cabinetWidth = 0;
    float m_cabinetHeight = 0;
    float m_cabinetWeight = 0;
    int m_cabinetPower = 0;
    int m_cabinetVoltage = 0;
    float m_cabinetPointSpace = 0;
    QString m_cabinetConfigPath;
    // The package path of the cabinet placed last: cabinets of one type, as an
    // opened file holds them, share one text.
    QString m_lastPackagePath;
    void construct(const QString &sceneFilePath);
    // While constructed from read content: that content.
    SceneFile::Content *m_readContent = nullptr;
    bool m_viewToFront = false;
    double m_bottomZValue = 0.8;
    double m_topZValue = 1.5;
    double m_zValueStep = 0.00001;
    CabinetsSelectRectControl *m_selectRectControl = nullptr;
    unsigned short m_cabinetsCountInCurrScreen = 0;
    unsigned short m_maxCabinetsCountPerScreen = 0;
    double m_scale = 1.0;
    bool m_isDeviceCtrlMoving = false;
    bool m_cutFlag = false;
    QString m_screenName;
    bool m_isInEditMode = false;
    bool m_isKeyPressed = false;
    bool m_isKeyReleased = true;
    QPointer<QWidget> m_viewWidget;
    QTimer *m_beaconTimer = nullptr;
    int m_gridMargin = 20;
    bool m_undoIndexConnected = false;
    QSet<const QObject *> m_scaleFollowers;

    // Pointer state.
    bool m_isMousePressed = false;
    bool m_isMouseMoved = false;
    bool m_isDoubleClicked = false;
    bool m_isCtrlPressed = false;
    bool m_groupCabinetDBClicked = false;
    RotationControl *m_currRotationControl = nullptr;
    QPointF m_rotateLastPos;
    QPointF m_rotateCurrPos;
    QPointF m_rotateCenterPos;

    // Move rectangle.
    bool m_isMoveRectShown = false;
    bool m_moveRectGrabbed = false;
    QPointF m_moveRectDownPos;
    QPointF m_moveRectDownScenePos;
    QPoint m_moveRectDownScreenPos;
    QPointF m_moveRectStartPos;
    QPointF m_moveRectOffset;

    // Menus.
    QMenu *m_sceneMenu = nullptr;
    QMenu *m_cabinetMenu = nullptr;
    QMenu *m_cabinetInfoMenu = nullptr;
    QMenu *m_addToGroupMenu = nullptr;
    std::array<QAction *, size_t(SceneAction::Count)> m_actions{};
};
