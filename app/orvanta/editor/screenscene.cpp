/*
 * Runs the editor canvas that holds cabinets, the lines between them, their groups and the device
 * frames. Both constructors go through construct(), which sets up the port record, menus, undo
 * stack and helper items before a screen is read, and reading places the cabinets first, then
 * builds groups and lines from m_cabinetInfos. Items come and go through myAddItem() and
 * myRemoveItem(), which keep rotation handles, group lists and device membership in step with the
 * canvas. View settings are stored here and sent out as signals, which connectFollowers() passes
 * on to the cabinets following this scene. Undo steps, selection batches and label holds each come
 * as a begin and an end that must be paired.
 */
#include "screenscene.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "editorcommands.h"
#include "groupcontrol.h"
#include "linecontrol.h"
#include "rotationcontrols.h"
#include "scenefile.h"
#include "selectrectcontrol.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "shell/itemcursor.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QMap>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace {

// One sheet serves both top-level menus. They have no parent widget to take a style from, so
// initialScene() sets it on each, and the submenus inherit it as their children.
const char kMenuStyle[] =
    "QMenu{background-color:rgb(53,56,62);color: rgb(230,230,230);border: 1px solid rgb(30,30,34);}"
    "QMenu::item{padding: 5px 18px 5px 18px;background-color:rgb(53,56,62);}"
    "QMenu:item:disabled{color:rgb(76,76,76);}QMenu::item:selected{background:rgb(230,112,7);}"
    "QMenu::indicator{width: 18px;height: 18px;}"
    "QMenu::indicator:exclusive:checked{image: url(:/Resource/Image/qMenu/icon_tick.png);}"
    "QMenu::indicator:exclusive:checked:selected{image: url(:/Resource/Image/qMenu/icon_tick.png);}"
    "QMenu::right-arrow{margin: 5px;image: url(:/Resource/Image/qMenu/btn_arrow_scrollbar_right.png);}";

// Held in a function-local static, so it is built on first use whatever the order of static
// initialisation. It is shared by all scenes and empty until setPortCardsQuery() is called, which
// is why formartMenuItem() tests it before calling it.
ScreenScene::PortCardsQuery &portCardsQuery()
{
    static ScreenScene::PortCardsQuery query;
    return query;
}

// Gives null for a null item and for any other item type, so callers can test and convert in one
// step. The type() check is what makes the static_cast valid.
CabinetControl *asCabinet(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
}

} // namespace

// Shared by all scenes. groupedLoadCabinets() raises it to the largest group number it has read
// and does not lower it, so loading a screen with small numbers leaves a higher count standing.
unsigned int ScreenScene::m_staticGroup = 0;
// A QPointer turns null by itself when the cabinet is deleted, so a scene going away leaves no
// dangling pointer here.
QPointer<CabinetControl> ScreenScene::m_staticDragItem;

// Resets what belongs to the process and not to one scene: the group counter, the dragged cabinet
// and the view mode. Scenes that already exist keep their own members, so the group numbers on
// them stay as they are.
void ScreenScene::resetProcessState()
{
    m_staticGroup = 0;
    m_staticDragItem = nullptr;
    theApp::m_appViewMode = ViewFront;
}

// Replaces the query for all scenes at once. With an empty function formartMenuItem() finds no
// cards and turns the two parameter actions off.
void ScreenScene::setPortCardsQuery(PortCardsQuery query)
{
    portCardsQuery() = std::move(query);
}

// The content is borrowed through a pointer for the length of the constructor, so it has to
// outlive this call but nothing more.
ScreenScene::ScreenScene(unsigned char sceneIndex, SceneFile::Content &content)
    : QGraphicsScene(nullptr), m_sceneIndex(sceneIndex), m_readContent(&content)
{
    construct(QString());
}

ScreenScene::ScreenScene(unsigned char sceneIndex, const QString &sceneFilePath, bool)
    : QGraphicsScene(nullptr), m_sceneIndex(sceneIndex)
{
    construct(sceneFilePath);
}

void ScreenScene::construct(const QString &sceneFilePath)
{
    // Before anyone else's: every watcher of a change finds the list new.
    connect(this, &QGraphicsScene::selectionChanged, this, [this] {
        // The flag lets a kept list survive one selectionChanged. It is cleared here straight
        // away, so the next change that comes without it discards the list again.
        if (!m_selectionReported)
            m_selectionKept = false;
        m_selectionReported = false;
    });
    // Queued connections and QVariant look these types up by name at run time, so they are
    // registered before the scene can send any of them.
    qRegisterMetaType<SceneMode>("SceneMode");
    qRegisterMetaType<OperateDeviceItemStatus>("OperateDeviceItemStatus");
    qRegisterMetaType<StructCabinet>("StructCabinet");
    qRegisterMetaType<BeaconStatus>("BeaconStatus");
    qRegisterMetaType<QList<CabinetInfo *>>("QList<CabinetInfo*>");
    // The current port exists before a scene file is read.
    m_currDeviceInfo = new DeviceBaseInfo;
    // Before the first item: Qt's index would be built for a read screen's
    // every cabinet at the first look-up and then thrown away.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    initialScene(sceneFilePath);
    m_hover.setEnabled(!CanvasHover::sceneDelivers());
    m_pointIndex.setJoinListener([this](QGraphicsItem *item) { m_hover.dropFrom(item); });
    clearSelection();
    m_selectedItems.clear();
    // The pointer refers to the caller's object, which may be gone once the constructor returns.
    m_readContent = nullptr;
}

// Hides the non-virtual method of QGraphicsScene, so a call through a base pointer gets Qt's
// freshly built list instead. Here the list is built once and returned again until
// selectionChanged marks it stale. During a batch or while signals are blocked no such notice
// comes, so Qt is asked on each call.
QList<QGraphicsItem *> ScreenScene::selectedItems() const
{
    // Changes made while the scene says nothing are not seen here.
    if (m_selectionBatches > 0 || signalsBlocked()) {
        m_selectionKept = false;
        return QGraphicsScene::selectedItems();
    }
    if (!m_selectionKept) {
        m_selection = QGraphicsScene::selectedItems();
        m_selectionKept = true;
    }
    return m_selection;
}

// Batches nest by count, and until the outermost one ends selectedItems() goes to Qt on each call.
// Each call needs its endSelectionBatch().
void ScreenScene::beginSelectionBatch()
{
    ++m_selectionBatches;
    m_selectionKept = false;
}

// The list must be exactly what is selected now, because it is returned by selectedItems() without
// being checked against Qt. It is taken over only when the last open batch ends with signals on.
// After two begins, the first end leaves the count at 1 and ignores its list, and the second
// brings it to 0 and keeps its own.
void ScreenScene::endSelectionBatch(const QList<QGraphicsItem *> &selected)
{
    if (m_selectionBatches > 0)
        --m_selectionBatches;
    m_selectionReported = false;
    m_selectionKept = m_selectionBatches == 0 && !signalsBlocked();
    if (m_selectionKept)
        m_selection = selected;
}

void ScreenScene::initialScene(const QString &path)
{
    // Parented to the scene, so Qt frees it along with the scene.
    m_sceneInfo = new SceneInfo;
    m_sceneInfo->setParent(this);
    m_sceneInfo->ScnenIndex = m_sceneIndex;
    m_cabinets.clear();
    m_currDeviceResolution = QSize(1920, 1080);
    m_sceneUuid = QUuid::createUuid();
    createActions();
    createMenus();
    m_sceneMenu->setStyleSheet(QString::fromLatin1(kMenuStyle));
    m_cabinetMenu->setStyleSheet(QString::fromLatin1(kMenuStyle));
    m_undoStack = new QUndoStack(this);
    // QUndoStack accepts a limit only while it is empty, so this has to come before anything is
    // pushed. Beyond 1000 steps the oldest one is dropped.
    m_undoStack->setUndoLimit(1000);
    m_groupItemSet = new QSet<QGraphicsItem *>;
    m_opacityControl = new OpacityControl(QPointF(0, 0), 1, 1, QSizeF(64, 64));
    myAddItem(m_opacityControl, true);
    m_opacityControl->hide();
    m_opacityControl->setShowArrow(m_autoLine);
    connect(this, &ScreenScene::signal_sysLanguageChanged, m_opacityControl, &OpacityControl::slot_sysLanguageChanged);
    m_selectRectControl = new CabinetsSelectRectControl;
    m_selectRectControl->setPos(-1000, -1000);
    myAddItem(m_selectRectControl, true);
    m_copiedItems.clear();
    m_selectedItems.clear();
    m_pastePos = QPointF(0, 0);
    m_hasPastePos = false;
    // Connected before the screen is read, so a setting signalled during the read already reaches
    // the cabinets that follow the scene by then.
    connectFollowers();
    initialSceneData(path);
    m_beaconTimer = new QTimer;
    connect(m_beaconTimer, &QTimer::timeout, this, &ScreenScene::slot_beaconStatusChanged);
    m_showLineCtrl = true;
}

// Walks the live m_cabinets without copying it, so the call must not add or remove cabinets.
// Cabinets in the list that follow another scene, or none, are passed over.
template <typename Call>
void ScreenScene::forEachFollower(Call call)
{
    for (CabinetControl *cabinet : qAsConst(m_cabinets)) {
        if (cabinet->followedScene() == this)
            call(cabinet);
    }
}

// One connection per setting for the whole canvas: a connection per cabinet
// and setting weighs more than the cabinet's own data.
void ScreenScene::connectFollowers()
{
    connect(this, &ScreenScene::sendInfoVisableChanged, this,
            [this](bool on) { forEachFollower([on](CabinetControl *c) { c->sendinfoVisableChanged(on); }); });
    connect(this, &ScreenScene::receiveInfoVisableChanged, this,
            [this](bool on) { forEachFollower([on](CabinetControl *c) { c->receiveInfoVisableChanged(on); }); });
    connect(this, &ScreenScene::netportInfoVisableChanged, this,
            [this](bool on) { forEachFollower([on](CabinetControl *c) { c->netportInfoVisableChanged(on); }); });
    connect(this, &ScreenScene::setSnaptoGrid, this,
            [this](bool on) { forEachFollower([on](CabinetControl *c) { c->setSnaptoGrid(on); }); });
    connect(this, &ScreenScene::setSnaptoCabinet, this,
            [this](bool on) { forEachFollower([on](CabinetControl *c) { c->setSnaptoCabinet(on); }); });
    connect(this, &ScreenScene::setMoveStep, this,
            [this](int step) { forEachFollower([step](CabinetControl *c) { c->setSetpofGrid(step); }); });
    connect(this, &ScreenScene::setMoveWidth, this,
            [this](int width) { forEachFollower([width](CabinetControl *c) { c->setWidthOfGrid(width); }); });
    connect(this, &ScreenScene::setMoveHeight, this,
            [this](int height) { forEachFollower([height](CabinetControl *c) { c->setHeightOfGrid(height); }); });
    connect(this, &ScreenScene::onlineStateVisableChanged, this,
            [this](bool on) { forEachFollower([on](CabinetControl *c) { c->setShowOnlineState(on); }); });
    connect(this, &ScreenScene::signal_viewScaleChanged, this,
            [this](qreal scale) { forEachFollower([scale](CabinetControl *c) { c->setScale(scale); }); });
    // The language can be captured by reference because forEachFollower() finishes before this
    // lambda returns.
    connect(this, &ScreenScene::signal_sysLanguageChanged, this, [this](void *sender, const QString &language) {
        forEachFollower([sender, &language](CabinetControl *c) { c->slot_sysLanguageChanged(sender, language); });
    });
    // While cabinets move, every cabinet of the canvas widens on its left
    // and top: the move rectangle's snapping then finds a cabinet just
    // below or right of it, whose edge is in reach but whose outline the
    // rectangle does not cross.
    connect(this, &ScreenScene::signal_movingCabinets, this, [this](bool moving) {
        forEachFollower([moving](CabinetControl *c) {
            // Only a cabinet whose margin disagrees with the new state is updated. With moving
            // true, a margin of 0 leads to an update, while a cabinet that is already widened is
            // left alone, so repeated signals cost little.
            if ((c->movingMargin() != 0) != moving)
                c->slot_updateItemCallapse(moving);
        });
    });
}

// Ready content wins over a path. With neither, the canvas stays blank, which is a normal start
// and no error.
void ScreenScene::initialSceneData(const QString &path)
{
    m_sceneMode = SceneModeNormal;
    if (m_readContent)
        readSceneContent(*m_readContent);
    else if (!path.isEmpty())
        readSceneConfig(path);
}

// The order matters here: groups let go of their members while these still exist, and cabinets are
// deleted before the lines are sorted out. Whatever is still on the canvas at the end is deleted
// by the base class, so items deleted by hand must not be left for it as well.
ScreenScene::~ScreenScene()
{
    // Nothing reports back while the canvas goes away, so the selection
    // is not kept either: its items go first.
    blockSignals(true);
    // This batch is deliberately never ended. Until the scene is gone selectedItems() then asks
    // Qt, and no kept list can hand out an item that has just been deleted.
    beginSelectionBatch();
    qDeleteAll(m_retiredCentres);
    m_retiredCentres.clear();
    clearSelection();
    m_lineFromCabinet = nullptr;
    m_tempLine = nullptr;
    delete m_groupItemSet;
    delete m_sceneMenu;
    delete m_cabinetMenu;
    delete m_currDeviceInfo;
    delete m_selectRectControl;
    delete m_opacityControl;
    while (!m_groups.isEmpty()) {
        GroupControl *group = m_groups.first();
        // The members are walked in a copy, since each pass takes one of them out of the group.
        const auto members = group->getCabinets();
        for (QGraphicsItem *cabinet : members)
            group->removeCabinetFromGroup(cabinet);
        myRemoveItem(group, true);
        m_groups.removeOne(group);
        // Taken out of the owning set before the delete, or the qDeleteAll() after this loop would
        // free the same group twice. What remains in the set then are groups that had left the
        // canvas but were kept for undo.
        m_ownedGroups.remove(group);
        delete group;
    }
    qDeleteAll(m_ownedGroups);
    m_ownedGroups.clear();
    while (!m_cabinets.isEmpty())
        delete m_cabinets.takeFirst();
    // Lines off the canvas are only held by undo commands; those on it go
    // with the scene.
    for (LineControl *line : qAsConst(m_ownedLines)) {
        // A parked line still has this scene as its scene(), because myRemoveItem() only hides it.
        // It is therefore left for the base class, and just the lines that really lie off the
        // canvas are deleted here.
        if (line->scene() != this)
            delete line;
    }
    m_ownedLines.clear();
    const auto copied = m_copiedItems;
    for (QGraphicsItem *item : copied) {
        m_copiedItems.removeOne(item);
        if (item->type() == EditorItem::Cabinet)
            delete item;
    }
    stopBeaconTimer();
    while (!m_deviceControls.isEmpty())
        delete m_deviceControls.takeFirst();
    // The commands are destroyed after the cabinets and groups of this canvas, so the destructor
    // of a command must not reach into one of those items.
    m_undoStack->clear();
    delete m_undoStack;
}

// The name is kept in three places: the scene, its record and the record of each cabinet on the
// canvas. All are written before the signal goes out, so a receiver finds them in agreement.
// Setting the same name again rewrites them without a signal. Cabinets off the canvas catch up in
// myAddItem().
void ScreenScene::setScreenName(const QString &name)
{
    const QString previous = m_screenName;
    m_screenName = name;
    m_sceneInfo->ScreenName = name;
    const auto all = items();
    for (QGraphicsItem *item : all) {
        if (CabinetControl *cabinet = asCabinet(item))
            cabinet->cabinetInfo()->setScreenName(name);
    }
    if (previous != name)
        emit signal_screenNameChanged(previous, name);
}

// Only two results are possible, so unlocking from any mode ends in the normal one. The signal
// goes out even when the mode stays the same.
void ScreenScene::changeSceneMode(bool locked)
{
    m_sceneMode = locked ? SceneModeLocked : SceneModeNormal;
    emit changSceneMode(m_sceneMode);
}

void ScreenScene::showGrid(bool show)
{
    m_showGrid = show;
    update();
}

// The setting goes three ways: it is kept for the scene, handed straight to the selection
// rectangle, and signalled to the cabinets through connectFollowers(). The move step, width and
// height below work the same way, and leaving out one of the ways would let the rectangle and the
// cabinets snap differently.
void ScreenScene::snapToGrid(bool snap)
{
    m_snapToGrid = snap;
    m_selectRectControl->setSnaptoGrid(snap);
    emit setSnaptoGrid(snap);
}

void ScreenScene::snapToCabinet(bool snap)
{
    m_snapToCabinet = snap;
    m_selectRectControl->setSnaptoCabinet(snap);
    emit setSnaptoCabinet(snap);
}

void ScreenScene::moveStep(int step)
{
    m_moveStep = step;
    m_selectRectControl->setMoveStep(step);
    update();
    emit setMoveStep(step);
}

void ScreenScene::moveWidth(int width)
{
    m_moveWidth = width;
    m_selectRectControl->setMoveWidth(width);
    update();
    emit setMoveWidth(width);
}

void ScreenScene::moveHeight(int height)
{
    m_moveHeight = height;
    m_selectRectControl->setMoveHeight(height);
    update();
    emit setMoveHeight(height);
}

void ScreenScene::setGridColor(const QColor &color)
{
    m_gridColor = color;
    update();
}

void ScreenScene::showSendInfo(bool show)
{
    m_showSendInfo = show;
    emit sendInfoVisableChanged(show);
}

void ScreenScene::showReciveInfo(bool show)
{
    m_showReciveInfo = show;
    emit receiveInfoVisableChanged(show);
}

void ScreenScene::showNetPortInfo(bool show)
{
    m_showNetPortInfo = show;
    emit netportInfoVisableChanged(show);
}

void ScreenScene::showOnlineState(bool show)
{
    m_showOnlineState = show;
    emit onlineStateVisableChanged(show);
    update();
}

void ScreenScene::setAutoLine(bool autoLine)
{
    m_autoLine = autoLine;
    if (m_opacityControl)
        m_opacityControl->setShowArrow(autoLine);
}

void ScreenScene::showLineCtrl(bool show)
{
    m_showLineCtrl = show;
    const auto all = items();
    for (QGraphicsItem *item : all) {
        // The line being drawn keeps its own visibility. A parked line counts as removed although
        // it is still in the scene, so showing it here would bring a deleted line back to view.
        if (item->type() == EditorItem::Line && item != m_tempLine
            && !static_cast<LineControl *>(item)->isParked())
            item->setVisible(show);
    }
}

void ScreenScene::viewScaleChanged(qreal scale)
{
    if (m_showGrid)
        m_gridDrawable = m_moveWidth * scale >= 5.0 && m_moveHeight * scale >= 5.0;
    if (QAction *restore = sceneAction(SceneAction::RestoreView))
        restore->setEnabled(scale != 1.0);
    if (m_currDeviceItem)
        m_currDeviceItem->slot_recalculateInfoPos();
}

// The signal reaches the following cabinets and the rotation handles that putRotationItemsOn()
// connected. Device frames have no such connection and are called one by one.
void ScreenScene::setScale(double scale)
{
    m_scale = scale;
    emit signal_viewScaleChanged(scale);
    for (DeviceControl *device : qAsConst(m_deviceControls))
        device->setCurrentScale(scale);
}

void ScreenScene::setViewToFront(bool front)
{
    m_viewToFront = front;
    update();
    // With no frame left the pointer to the current one would refer to a deleted item, so it is
    // dropped.
    if (m_deviceControls.isEmpty())
        m_currDeviceItem = nullptr;
    else if (m_currDeviceItem)
        m_currDeviceItem->slot_recalculateInfoPos();
}

// Silent while a key is down or a device frame is being dragged, so that a long gesture does not
// trigger a refresh per step. A skipped call is not remembered. The operate control is brought up
// to date before the signal, so receivers see the new state.
void ScreenScene::screenDataChanged()
{
    if (m_isKeyPressed || !m_isKeyReleased || m_isDeviceCtrlMoving)
        return;
    updateOperateDeviceCtrl();
    emit signal_screenDataChanged();
}

void ScreenScene::sceneHasChanged()
{
    // While restacking is held, any number of changes collapse into this one flag.
    if (m_restackHolds > 0) {
        m_heldSceneChange = true;
        return;
    }
    emit sceneHasChangedSignal(this);
    if (m_isKeyPressed || !m_isKeyReleased)
        return;
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    int cabinetCount = 0;
    QList<GroupControl *> groups;
    for (QGraphicsItem *item : selected) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        ++cabinetCount;
        GroupControl *group = getGroupCurrCabinetBelongsTo(item);
        if (group && !groups.contains(group))
            groups.append(group);
    }
    // A group that is only partly in m_selectedItems ends the method here, before any group has
    // been marked as selected.
    for (GroupControl *group : qAsConst(groups)) {
        const auto members = group->getCabinets();
        for (QGraphicsItem *member : members) {
            if (!m_selectedItems.contains(member))
                return;
        }
    }
    int sum = 0;
    for (GroupControl *group : qAsConst(groups)) {
        group->setIsSelected(true);
        sum += group->getCabinetsCount();
    }
    // The counts agree only when the selected cabinets are exactly the members of whole groups.
    // Groups of 3 and 2 give 5 against 5 and are announced, but one loose cabinet more makes it 6
    // against 5, and then no group is announced.
    if (cabinetCount == sum && !groups.isEmpty()) {
        for (GroupControl *group : qAsConst(groups))
            emit group->signal_groupCabinetsSelect(group);
    }
}

void ScreenScene::showProperty()
{
    emit showPropertySignal(m_gridColor, m_sceneMode == SceneModeLocked, m_moveWidth, m_moveHeight);
}

void ScreenScene::restoreView()
{
    emit restoreViewSignal();
}

void ScreenScene::enableScene(bool locked)
{
    emit enableViewSignal(locked);
}

void ScreenScene::setZoomInBtnEnabled(bool enabled)
{
    if (QAction *action = sceneAction(SceneAction::ZoomIn))
        action->setEnabled(enabled);
}

void ScreenScene::setZoomOutBtnEnabled(bool enabled)
{
    if (QAction *action = sceneAction(SceneAction::ZoomOut))
        action->setEnabled(enabled);
}

void ScreenScene::slot_shrinkageScence()
{
    emit signal_shrinkageScence();
}

void ScreenScene::slot_shrinkChecked(bool checked)
{
    // setChecked() does not emit triggered(), so setting the tick from outside does not run
    // slot_shrinkageScence() again.
    if (QAction *action = sceneAction(SceneAction::Shrink))
        action->setChecked(checked);
}

namespace {

// A macro whose commands, at any depth, are only macros changes nothing.
bool changesNothing(const QUndoCommand *step)
{
    if (typeid(*step) != typeid(QUndoCommand))
        return false;
    for (int i = 0; i < step->childCount(); ++i) {
        if (!changesNothing(step->child(i)))
            return false;
    }
    return true;
}

} // namespace

void ScreenScene::beginUndoStep()
{
    // Inside a macro the stack holds the open one past its index and offers
    // no redo.
    const bool inMacro = m_undoStack->count() > m_undoStack->index() && !m_undoStack->canRedo();
    // The index is where beginMacro() will put the new macro. With 5 commands and the index at 3
    // this stores 3 and true. Inside an open macro it stores -1, since a nested step has no place
    // of its own on the stack. Both values have to be read now, because beginMacro() discards the
    // commands that could be redone.
    m_undoSteps.append({inMacro ? -1 : m_undoStack->index(), m_undoStack->canRedo()});
    // Nothing is announced until the step is known to hold something.
    const QSignalBlocker quiet(m_undoStack);
    m_undoStack->beginMacro(QString());
}

// Closes the latest step and decides whether it stays. A nested step, or one that holds a real
// change, is simply closed. An empty step is thrown away, and with keptAsItWas a step that holds
// commands is undone and then thrown away too, so in both cases no entry is left on the stack.
void ScreenScene::endUndoStep(bool keptAsItWas)
{
    const UndoStep step = m_undoSteps.isEmpty() ? UndoStep() : m_undoSteps.takeLast();
    const bool held = step.at >= 0 && step.at < m_undoStack->count();
    const bool empty = held && changesNothing(m_undoStack->command(step.at));
    if (!held || (!empty && !keptAsItWas)) {
        // Closed with signals on, so watchers of the stack now learn of the step that was opened
        // in silence.
        m_undoStack->endMacro();
        return;
    }
    {
        const QSignalBlocker quiet(m_undoStack);
        m_undoStack->endMacro();
        if (empty) {
            // An obsolete step is deleted by the undo without being undone.
            const_cast<QUndoCommand *>(m_undoStack->command(m_undoStack->index() - 1))->setObsolete(true);
            m_undoStack->undo();
        } else {
            // Undone for the items it made to go, then deleted by the redo
            // without being redone.
            m_undoStack->undo();
            const_cast<QUndoCommand *>(m_undoStack->command(m_undoStack->index()))->setObsolete(true);
            m_undoStack->redo();
        }
    }
    // Opening the step took away what could be redone.
    if (step.couldRedo) {
        // beginMacro() cleared the redo commands while the stack was silenced. Without these two
        // signals a redo button would go on offering something that no longer exists.
        emit m_undoStack->canRedoChanged(false);
        emit m_undoStack->redoTextChanged(QString());
    }
}

// Runs when the stack moves. A limit of -1 switches it off, otherwise the signal goes out only
// when the wanted cabinets fit: with a limit of 4, a count of 4 passes and a count of 5 does not.
void ScreenScene::undoStackChangedSlot(int)
{
    if (m_canAddCount != -1 && m_structCabinet.count <= m_canAddCount)
        emit addHaveDeviceCabinet(m_structCabinet);
}

// Qt's selection and m_selectedItems are separate records. Clearing just one would leave
// sceneHasChanged(), which reads both, with lists that disagree.
void ScreenScene::clearSceneSelection()
{
    clearSelection();
    m_selectedItems.clear();
}

void ScreenScene::updateAllCabinetsStatus(bool online)
{
    const auto all = items();
    for (QGraphicsItem *item : all) {
        if (CabinetControl *cabinet = asCabinet(item))
            cabinet->setOnline(online);
    }
}

void ScreenScene::drawBackground(QPainter *painter, const QRectF &)
{
    painter->fillRect(sceneRect(), QColor(91, 96, 106));
    // The sizes are used as divisors below, so zero has to be turned away here, not just a hidden
    // grid.
    if (!m_showGrid || !m_gridDrawable || m_moveWidth <= 0 || m_moveHeight <= 0)
        return;
    // A pen width of 0 is cosmetic in Qt: the line stays one pixel wide at any zoom.
    painter->setPen(QPen(m_gridColor, 0));
    const int extent = 30000 + m_gridMargin;
    QVector<QLine> lines;
    lines.reserve(extent / m_moveWidth + extent / m_moveHeight + 2);
    // With a margin of 0 and a width of 100 this gives 300 lines, at 0, 100 and so on up to 29900.
    // They are gathered first and drawn in one call, which costs far less than one call per line.
    for (int j = 0; j < extent / m_moveWidth; ++j)
        lines.append(QLine(j * m_moveWidth, 0, j * m_moveWidth, extent));
    for (int i = 0; i < extent / m_moveHeight; ++i)
        lines.append(QLine(0, i * m_moveHeight, extent, i * m_moveHeight));
    painter->drawLines(lines);
}

// Puts an item on the canvas and does the bookkeeping for its type. With addToScene false just the
// bookkeeping is done. Adding an item a second time is harmless to the scene, as the scene() check
// skips it.
void ScreenScene::myAddItem(QGraphicsItem *item, bool addToScene)
{
    if (!item)
        return;
    // A removed line comes back by being woken and not by being added, since myRemoveItem() left
    // it in the scene. Its visibility follows the current setting, which may have changed while it
    // was parked.
    if (item->type() == EditorItem::Line && static_cast<LineControl *>(item)->isParked()) {
        auto *line = static_cast<LineControl *>(item);
        line->setParked(false);
        line->setEnabled(true);
        line->setVisible(m_showLineCtrl);
    }
    if (addToScene && item->scene() != this)
        addItem(item);
    switch (item->type()) {
    case EditorItem::Cabinet: {
        auto *cabinet = static_cast<CabinetControl *>(item);
        // Given back by undo or redo: the screen may have been renamed while
        // it was off the canvas, and an open takes the name from cabinets.
        if (!m_screenName.isEmpty())
            cabinet->cabinetInfo()->setScreenName(m_screenName);
        addItemRotationCenter(cabinet);
        // Has to follow addItemRotationCenter(), which gives the handle the position read here.
        cabinet->setPtCenter(cabinet->getRotationCenterControl()->scenePos());
        break;
    }
    case EditorItem::Line: {
        // The line being drawn does not join two cabinets yet, so it must not bring any cabinet
        // into a device.
        if (item == m_tempLine)
            break;
        auto *line = static_cast<LineControl *>(item);
        line->setZValue(m_topZValue + 0.001);
        addCabinetToDevice(line->getFromCabinet());
        addCabinetToDevice(line->getToCabinet());
        break;
    }
    case EditorItem::Group: {
        auto *group = static_cast<GroupControl *>(item);
        if (!m_groups.contains(group))
            m_groups.append(group);
        // This set holds the group for the life of the scene, even after m_groups drops it. An
        // undone group is therefore still freed by the destructor.
        m_ownedGroups.insert(group);
        addItemRotationCenter(group);
        break;
    }
    default:
        break;
    }
}

// The reverse of myAddItem(). Nothing is deleted here, so an undo command can give the same object
// back later.
void ScreenScene::myRemoveItem(QGraphicsItem *item, bool removeFromScene)
{
    if (!item)
        return;
    if (removeFromScene && item->scene() == this) {
        // A finished line is hidden, disabled and marked as parked but stays in the scene. Code
        // that walks items() must therefore check isParked(), as showLineCtrl() does.
        if (item->type() == EditorItem::Line && item != m_tempLine) {
            auto *line = static_cast<LineControl *>(item);
            line->setSelected(false);
            line->setVisible(false);
            line->setEnabled(false);
            line->setParked(true);
        } else {
            removeItem(item);
        }
    }
    switch (item->type()) {
    case EditorItem::Cabinet: {
        auto *cabinet = static_cast<CabinetControl *>(item);
        // A line may be under way from or to this cabinet, and the pointers would otherwise still
        // name a cabinet that has left.
        if (m_lineFromCabinet == cabinet)
            m_lineFromCabinet = nullptr;
        if (m_lineToCabinet == cabinet)
            m_lineToCabinet = nullptr;
        m_selectedItems.removeOne(item);
        // A cabinet that still has a line stays with its device for now. It leaves when its last
        // line is removed, in the branch for lines below.
        if (!cabinet->hasLine() && cabinet->getDeviceItem())
            removeCabinetFromDevice(cabinet);
        removeRotationCenter(cabinet);
        break;
    }
    case EditorItem::Line: {
        auto *line = static_cast<LineControl *>(item);
        // Only references to this line are dropped: the line being drawn
        // belongs to no cabinet.
        if (CabinetControl *from = line->getFromCabinet()) {
            // The end may have been given another line since, so it is cleared only when it still
            // names this one. hasLine() is asked afterwards: in a chain of three cabinets,
            // removing the first line takes the first cabinet out of the device, while the middle
            // one stays because of its second line.
            if (from->getLineOut() == line)
                from->deleteLine(false, true);
            if (!from->hasLine())
                removeCabinetFromDevice(from);
        }
        if (CabinetControl *to = line->getToCabinet()) {
            if (m_lineFromCabinet == to)
                m_lineFromCabinet = nullptr;
            if (to->getLineIn() == line)
                to->deleteLine(true, false);
            if (!to->hasLine())
                removeCabinetFromDevice(to);
        }
        break;
    }
    case EditorItem::Group: {
        auto *group = static_cast<GroupControl *>(item);
        removeRotationCenter(group);
        m_groups.removeOne(group);
        break;
    }
    default:
        break;
    }
}

void ScreenScene::addItemRotationCenter(QGraphicsItem *item)
{
    if (CabinetControl *cabinet = asCabinet(item)) {
        CabinetRotationCentre *centre = cabinet->getRotationCenterControl();
        const QPointF at =
            cabinet->mapToScene(QPointF(cabinet->getCabinetWidth() / 2, cabinet->getCabinetHeight() / 2));
        const double h = cabinet->getCabinetHeight();
        // Low cabinets get a lever that depends on their height, as 128 gives 64 + 30 = 94. From
        // 256 on the length is fixed at 100.
        centre->setLeverLen(h < 256 ? h / 2 + 30 : 100);
        centre->attach(this);
        centre->setControlPos(at);
        return;
    }
    if (!item || item->type() != EditorItem::Group)
        return;
    RotationCenterControl *centre = static_cast<GroupControl *>(item)->getCenterControl();
    if (!centre || centre->scene() == this)
        return;
    putRotationItemsOn(centre);
    connect(centre, &RotationCenterControl::signal_rotationCenterChanged, this,
            &ScreenScene::slot_groupRotationCenterPosChanged, Qt::UniqueConnection);
    centre->setControlVisible(false);
}

// Centre, knob and lever are three separate items of the scene, so they are added and taken off
// together. The lever lies 0.0001 below the other two, so that they are painted over it.
void ScreenScene::putRotationItemsOn(RotationCenterControl *centre)
{
    RotationControl *knob = centre->getRotationControl();
    addItem(centre);
    addItem(knob);
    addItem(knob->getRotationLeverControl());
    knob->setZValue(centre->zValue());
    knob->getRotationLeverControl()->setZValue(centre->zValue() - 0.0001);
    // Once per handle: a unique connection would scan every handle's
    // connection on each add.
    if (!m_scaleFollowers.contains(centre)) {
        // The connection outlives takeRotationItemsOff(), so a handle that comes back is found in
        // the set and not connected twice. The entry must go when the handle is destroyed, or a
        // new handle at the same address would pass for connected and miss the scale changes.
        m_scaleFollowers.insert(centre);
        connect(this, &ScreenScene::signal_viewScaleChanged, centre, &RotationCenterControl::slot_setCurrScale);
        connect(centre, &QObject::destroyed, this, [this, centre] { m_scaleFollowers.remove(centre); });
    }
    // The signal comes only on a change of scale, so a new handle is told the present one here.
    centre->slot_setCurrScale(m_scale);
}

// Does nothing for a centre that is not on this scene. In Qt an item taken off a scene belongs to
// the caller, so the centre still needs an owner afterwards.
void ScreenScene::takeRotationItemsOff(RotationCenterControl *centre)
{
    if (centre->scene() != this)
        return;
    RotationControl *knob = centre->getRotationControl();
    removeItem(knob->getRotationLeverControl());
    removeItem(knob);
    removeItem(centre);
}

void ScreenScene::putCabinetCentreOn(RotationCenterControl *centre, CabinetControl *cabinet)
{
    putRotationItemsOn(centre);
    m_handleOwners.insert(centre, cabinet);
    connect(centre, &RotationCenterControl::signal_rotationCenterChanged, this,
            &ScreenScene::slot_cabinetRotationCenterPosChanged);
}

void ScreenScene::takeCabinetCentreOff(RotationCenterControl *centre)
{
    m_handleOwners.remove(centre);
    takeRotationItemsOff(centre);
}

// Takes the handle over for good, so the caller must not use it after this. The pointer to the
// current knob is cleared first, as it would otherwise refer to a handle that is going away.
void ScreenScene::retireCabinetCentre(RotationCenterControl *centre)
{
    takeCabinetCentreOff(centre);
    if (m_currRotationControl == centre->getRotationControl())
        m_currRotationControl = nullptr;
    // The pointer handlers may still hold it: it goes when they return.
    if (m_pointerDepth > 0)
        m_retiredCentres.append(centre);
    else
        delete centre;
}

// Counted and not just flagged, because one pointer event can arrive inside another, for instance
// while a context menu runs its own event loop.
void ScreenScene::enterPointerEvent()
{
    ++m_pointerDepth;
}

void ScreenScene::leavePointerEvent()
{
    if (--m_pointerDepth > 0)
        return;
    // The member list is emptied before anything is deleted, so code run by a destructor cannot
    // come across the same pointers again.
    const auto retired = m_retiredCentres;
    m_retiredCentres.clear();
    qDeleteAll(retired);
}

void ScreenScene::removeRotationCenter(QGraphicsItem *item)
{
    if (CabinetControl *cabinet = asCabinet(item)) {
        cabinet->getRotationCenterControl()->detach();
        return;
    }
    if (item && item->type() == EditorItem::Group)
        takeRotationItemsOff(static_cast<GroupControl *>(item)->getCenterControl());
}

// The angle is absolute and not added to the present one. The origin is set first, so that the new
// angle is applied about the right point.
void ScreenScene::rotateItem(CabinetControl *cabinet, double angle)
{
    cabinet->setTransformOriginPoint(cabinet->getPtCenter());
    cabinet->setRotation(angle);
}

void ScreenScene::rotateRotationLever(QGraphicsItem *item)
{
    RotationCenterControl *centre = nullptr;
    double angle = 0;
    if (CabinetControl *cabinet = asCabinet(item)) {
        cabinet->getRotationCenterControl()->turnKnob(cabinet->cabinetInfo()->getRotationAngle());
        return;
    } else if (item && item->type() == EditorItem::Group) {
        centre = static_cast<GroupControl *>(item)->getCenterControl();
        angle = static_cast<GroupControl *>(item)->getRotationAngle();
    }
    if (!centre)
        return;
    RotationControl *knob = centre->getRotationControl();
    // The knob's place follows from angle and centre, so both are set before it is recalculated,
    // and the lever is updated last to match it.
    knob->setRotationAngle(angle);
    knob->setRotationCenterControlPos(centre->scenePos());
    knob->resetRotationControlPos();
    knob->updateRotationLever();
}

void ScreenScene::rotateGroupItem(GroupControl *group, double angle, const QPointF &centre)
{
    group->setRotationAngle(angle);
    group->setTransformOriginPoint(centre);
    group->setRotation(angle);
    group->setGroupRotationCenter(centre);
    // Groups are not saved as such: the file holds cabinets only, and groupedLoadCabinets() reads
    // the group's angle back from a member. Each member must therefore carry it. The cabinets
    // themselves are not turned in this method.
    for (QGraphicsItem *item : group->getCabinets()) {
        if (CabinetControl *cabinet = asCabinet(item))
            cabinet->cabinetInfo()->setGroupAngle(angle);
    }
    rotateRotationLever(group);
}

// Finds the group's rectangle in its unturned state. Each member is turned back by the group's
// angle, the outline is measured, and the old angles are restored. With the group at 30 and a
// member at 50, the member is measured at 20 and then set to 50 again.
void ScreenScene::updateGroupRectArea(GroupControl *group)
{
    const double a = group->getRotationAngle();
    const auto members = group->getCabinets();
    for (QGraphicsItem *item : members) {
        if (CabinetControl *cabinet = asCabinet(item)) {
            CabinetInfo *info = cabinet->cabinetInfo();
            cabinet->setAngleBeforeGroupRation(info->getRotationAngle());
            rotateItem(cabinet, info->getRotationAngle() - a);
            info->setRotationAngle(float(info->getRotationAngle() - a));
        }
    }
    group->updatePosition(getCabinetsRectRegion(members));
    for (QGraphicsItem *item : members) {
        if (CabinetControl *cabinet = asCabinet(item)) {
            CabinetInfo *info = cabinet->cabinetInfo();
            // Restored from the saved angle and not by adding the group's angle back, so no
            // rounding creeps in with repeated calls. The positions are read only after this turn,
            // when the cabinet lies where it belongs.
            info->setRotationAngle(float(cabinet->getAngleBeforeGroupRation()));
            cabinet->setAngleBeforeGroupRation(0);
            rotateItem(cabinet, info->getRotationAngle());
            info->setPositionX(cabinet->scenePos().x());
            info->setPositionY(cabinet->scenePos().y());
        }
    }
}

GroupControl *ScreenScene::getGroupCurrCabinetBelongsTo(QGraphicsItem *cabinet) const
{
    if (!cabinet)
        return nullptr;
    for (GroupControl *group : m_groups) {
        if (group->getCabinets().contains(cabinet))
            return group;
    }
    return nullptr;
}

void ScreenScene::getSelectedGroup(QGraphicsItem *cabinet, QList<GroupControl *> &groups) const
{
    GroupControl *group = getGroupCurrCabinetBelongsTo(cabinet);
    if (group && !groups.contains(group))
        groups.append(group);
}

// Compares the records by value and not by address, so a copy of a port's record still finds its
// frame. The device must not be null.
DeviceControl *ScreenScene::deviceFrameFor(const DeviceBaseInfo *device) const
{
    for (DeviceControl *frame : m_deviceControls) {
        if (*frame->getDeviceInfo() == *device)
            return frame;
    }
    return nullptr;
}

// The record is copied, so the caller keeps its own. Only the base part fits into
// m_currDeviceInfo, hence the port index is kept apart in m_currPortId. A null port sets the
// device number to -1 but leaves the record and the port number, and a record that is no PortInfo
// leaves the port number too.
void ScreenScene::setCurrDeviceInfo(DeviceBaseInfo *port, bool keepSelection)
{
    if (port)
        *m_currDeviceInfo = *port;
    const auto *asPort = dynamic_cast<PortInfo *>(port);
    m_currDeviceId = port ? short(port->getDeviceID()) : -1;
    m_currPortId = asPort ? short(asPort->getPortIndex()) : m_currPortId;
    if (!keepSelection)
        clearSceneSelection();
}

void ScreenScene::setCurrentPort(int deviceIndex, int portIndex)
{
    m_currDeviceId = short(deviceIndex);
    m_currPortId = short(portIndex);
}

StructCabinet ScreenScene::getCurrStructCabinetData() const
{
    StructCabinet port;
    port.width = -1;
    port.height = -1;
    port.commPortName = m_currDeviceInfo->getCommPortName();
    port.modelId = m_currDeviceInfo->getDevModelID();
    // Taken from the two number members and not from the record, so setCurrentPort() on its own is
    // enough to change them.
    port.deviceId = m_currDeviceId;
    port.portId = m_currPortId;
    port.online = m_currDeviceInfo->getDevOnlineState();
    return port;
}

QList<CabinetControl *> ScreenScene::selectedCabinetItems() const
{
    QList<CabinetControl *> cabinets;
    const auto selected = selectedItems();
    cabinets.reserve(selected.size());
    for (QGraphicsItem *item : selected) {
        if (CabinetControl *cabinet = asCabinet(item))
            cabinets.append(cabinet);
    }
    return cabinets;
}

QList<CabinetInfo *> ScreenScene::getSelectedCabinetsInCurrScreen() const
{
    // Asked several times per change of a big selection: one pass, no list
    // of the cabinets in between.
    QList<CabinetInfo *> records;
    const auto selected = selectedItems();
    records.reserve(selected.size());
    for (QGraphicsItem *item : selected) {
        if (CabinetControl *cabinet = asCabinet(item))
            records.append(cabinet->cabinetInfo());
    }
    return records;
}

bool ScreenScene::hasSelectedCabinet() const
{
    const auto selected = selectedItems();
    return std::any_of(selected.cbegin(), selected.cend(), [](QGraphicsItem *item) { return asCabinet(item); });
}

// Covers cabinets on the canvas; those taken off and held for undo are not among items(). The
// records still belong to their cabinets, so the list is good only as long as these live.
QList<CabinetInfo *> ScreenScene::getAllCabinetsInCurrScreen() const
{
    QList<CabinetInfo *> records;
    const auto all = items();
    for (QGraphicsItem *item : all) {
        if (CabinetControl *cabinet = asCabinet(item))
            records.append(cabinet->cabinetInfo());
    }
    return records;
}

// Grouping makes sense unless the selected cabinets already share one group. One ungrouped cabinet
// is enough for true, and so are members of two different groups. Three members of the same group
// give false, and so does a selection without cabinets.
bool ScreenScene::canUseSetGroup() const
{
    GroupControl *first = nullptr;
    bool seen = false;
    const auto selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        GroupControl *group = getGroupCurrCabinetBelongsTo(item);
        if (!group)
            return true;
        if (seen && group != first)
            return true;
        if (!seen) {
            first = group;
            seen = true;
        }
    }
    return false;
}

bool ScreenScene::canUseUnGroup() const
{
    const auto selected = selectedItems();
    if (selected.isEmpty())
        return false;
    if (selected.size() == 1 && selected.first()->type() == EditorItem::CabinetCenter)
        return false;
    for (QGraphicsItem *item : selected) {
        if (item->type() == EditorItem::Cabinet && getGroupCurrCabinetBelongsTo(item))
            return true;
    }
    return false;
}

// Drops a line that is being drawn. Its start cabinet is unmarked through the line itself, so this
// has to happen before the line is deleted. Without such a line just the end pointers are cleared.
void ScreenScene::StopAddLineMode()
{
    if (m_tempLine) {
        CabinetControl *from = m_tempLine->getFromCabinet();
        if (from && from->m_centerControl)
            from->m_centerControl->setStartPointFlag(false);
        if (m_tempLine->scene() == this)
            removeItem(m_tempLine);
        delete m_tempLine;
        m_tempLine = nullptr;
    }
    m_lineFromCabinet = nullptr;
    m_lineToCabinet = nullptr;
    if (m_sceneMode == SceneModeAddLine)
        emit changSceneMode(SceneModeNormal);
}

void ScreenScene::enterAddLineMode(QGraphicsItem *)
{
    // Add-line mode is entered by the press on a centre handle.
}

// ---- scene file ----

bool ScreenScene::saveScnenConfig(const QString &path)
{
    const auto children = m_sceneInfo->children();
    qDeleteAll(children);
    QList<const CabinetInfo *> records;
    QList<CabinetInfo *> owned;
    // Descending order lists the topmost item first, so the records reach the file from top to
    // bottom.
    const auto all = items(Qt::DescendingOrder);
    for (QGraphicsItem *item : all) {
        if (CabinetControl *cabinet = asCabinet(item)) {
            CabinetInfo *copy = SceneFile::recordForFile(*cabinet->cabinetInfo());
            owned.append(copy);
            records.append(copy);
        }
    }
    const bool ok = SceneFile::save(path, m_sceneInfo->ScnenIndex, m_screenName, m_sceneUuid, records);
    qDeleteAll(owned);
    return ok;
}

bool ScreenScene::readSceneConfig(const QString &path)
{
    if (path.isEmpty())
        return false;
    SceneFile::Content content;
    if (!SceneFile::load(path, content)) {
        // A screen record of index -1 still gives its name.
        if (!content.screenName.isEmpty()) {
            m_screenName = content.screenName;
            m_sceneInfo->ScreenName = content.screenName;
        }
        return false;
    }
    return readSceneContent(content);
}

bool ScreenScene::readSceneContent(SceneFile::Content &content)
{
    m_screenName = content.screenName;
    m_sceneInfo->ScreenName = content.screenName;
    m_sceneInfo->ScnenIndex = content.sceneIndex;
    m_sceneIndex = quint8(content.sceneIndex);
    // Older files carry no identity: the screen keeps the fresh one.
    if (!content.uuid.isNull())
        m_sceneUuid = content.uuid;
    m_cabinetInfos.clear();
    // Otherwise each cabinet added below would report its frame and refresh the labels. The hold
    // must be released on every way out, so an early return added in between would leave the
    // frames held.
    holdFrameLabels(true);
    for (CabinetInfo *record : qAsConst(content.cabinets)) {
        // The last cabinet that carries a name decides, even over the name of the screen record,
        // and an empty one never blanks it. A screen named A with cabinets named nothing, B and
        // nothing ends up as B.
        if (!record->getScreenName().isEmpty() || m_screenName.isEmpty())
            m_screenName = record->getScreenName().isEmpty() ? m_screenName : record->getScreenName();
        auto *item = new CabinetControl(CabinetRect, record);
        item->setCabinetWidth(record->getWidth());
        item->setCabinetHeight(record->getHeight());
        item->m_centerControl->setParentSize(QSizeF(record->getWidth(), record->getHeight()));
        addCabinet(item, QPoint(record->getPositionX(), record->getPositionY()), true, true);
        m_cabinetInfos.append(item);
    }
    findMaxPort();
    groupedLoadCabinets();
    linedLoadCabinets();
    holdFrameLabels(false);
    screenDataChanged();
    return true;
}

// Places cabinets from records already in memory. An empty list returns before anything is
// touched, so m_cabinetInfos and the mode stay as they were.
void ScreenScene::setCabinetDatas(const QList<CabinetInfo *> &records, bool loading)
{
    if (records.isEmpty())
        return;
    m_cabinetInfos.clear();
    holdFrameLabels(true);
    for (CabinetInfo *record : records) {
        auto *item = new CabinetControl(CabinetRect, record);
        m_screenName = record->getScreenName();
        item->setCabinetWidth(record->getWidth());
        item->setCabinetHeight(record->getHeight());
        item->m_centerControl->setParentSize(QSizeF(record->getWidth(), record->getHeight()));
        // Fractions are cut off and not rounded, so a position of 12.9 becomes 12.
        addCabinet(item, QPoint(int(record->getPosX()), int(record->getPosY())), loading, true);
        m_cabinetInfos.append(item);
    }
    groupedLoadCabinets();
    linedLoadCabinets();
    holdFrameLabels(false);
    emit changSceneMode(SceneModeNormal);
}

void ScreenScene::holdFrameLabels(bool hold)
{
    m_holdingLabels = hold;
    for (DeviceControl *frame : qAsConst(m_deviceControls))
        frame->holdLabels(hold);
    if (hold)
        return;
    // The member list is emptied before the signals go out, so a receiver that starts a new hold
    // begins with a fresh list.
    const QList<QPointer<DeviceControl>> changed = std::exchange(m_framesChangedWhileHeld, {});
    for (const QPointer<DeviceControl> &frame : changed) {
        // A frame deleted during the hold has turned null in its QPointer. One that still exists
        // but has left m_deviceControls is skipped as well.
        if (frame && m_deviceControls.contains(frame.data()))
            emit signal_cabinetsInDeviceChanged(frame.data());
    }
}

void ScreenScene::reportCabinetsInDeviceChanged(DeviceControl *frame)
{
    if (!m_holdingLabels) {
        emit signal_cabinetsInDeviceChanged(frame);
        return;
    }
    // Each frame is noted once, so reading 200 cabinets of one device ends in one signal and not
    // 200.
    if (frame && !m_framesChangedWhileHeld.contains(frame))
        m_framesChangedWhileHeld.append(frame);
}

// Looks at the cabinets just loaded, or at the whole canvas when there are none. With no cabinet
// at all m_maxPortId keeps its value.
void ScreenScene::findMaxPort()
{
    QList<CabinetControl *> list = m_cabinetInfos;
    if (list.isEmpty()) {
        const auto all = items();
        for (QGraphicsItem *item : all) {
            if (CabinetControl *cabinet = asCabinet(item))
                list.append(cabinet);
        }
    }
    if (list.isEmpty())
        return;
    // The first cabinet's port is the starting value whatever its state, and after it only
    // cabinets with connection number 65535 can raise the result. Ports 2, then 5 with that
    // number, then 9 with an ordinary one give 5.
    qint8 result = list.first()->cabinetInfo()->getUnPortID();
    for (CabinetControl *cabinet : qAsConst(list)) {
        const CabinetInfo *info = cabinet->cabinetInfo();
        if (info->getUnConnectID() == 65535 && info->getUnPortID() > result)
            result = info->getUnPortID();
    }
    m_maxPortId = result;
}

// Rebuilds groups from what each cabinet's record says about its own. Number 0 stands for no
// group.
void ScreenScene::groupedLoadCabinets()
{
    if (m_cabinetInfos.isEmpty())
        return;
    QMap<uint, QList<QGraphicsItem *>> byGroup;
    for (CabinetControl *cabinet : qAsConst(m_cabinetInfos))
        byGroup[cabinet->cabinetInfo()->getGroupID()].append(cabinet);
    unsigned int largest = 0;
    for (auto it = byGroup.cbegin(); it != byGroup.cend(); ++it) {
        if (it.key() == 0)
            continue;
        auto *group = new GroupControl(it.value());
        m_ownedGroups.insert(group);
        // The first member speaks for the whole group: name, colour, angle, centre and rectangle
        // are read from its record, so the members have to carry the same values.
        const CabinetInfo *first = static_cast<CabinetControl *>(it.value().first())->cabinetInfo();
        group->setGroupID(first->getGroupID());
        group->setGroupName(first->getGroupName());
        group->setColor(QColor::fromRgb(first->getGroupColor()));
        group->setRotationAngle(first->getGroupAngle());
        connect(group, &GroupControl::signal_groupCabinetsSelect, this, &ScreenScene::slot_setGroupProperty);
        connect(group, &GroupControl::signal_updateGroupProperty, this, &ScreenScene::slot_setGroupProperty);
        myAddItem(group, true);
        const QPointF centre(first->getGroupCenterX(), first->getGroupCenterY());
        group->setGroupRotationCenter(centre);
        // The saved rectangle is just a starting point. updateGroupRectArea() below replaces it
        // with one measured from the members, which needs the group's angle to be set already.
        group->updatePosition(QRectF(first->getGroupPosX(), first->getGroupPosY(), first->getGroupWidth(),
                                     first->getGroupHeight()));
        group->getCenterControl()->setGroupID(group->getGroupID());
        rotateGroupItem(group, group->getRotationAngle(), centre);
        rotateRotationLever(group);
        updateGroupRectArea(group);
        setItemRotationCenter(group, CabinetInfo::Center);
        // The members turn about the group's centre, as the grouping left them.
        const QPointF placed = group->getGroupRotationCenter();
        for (QGraphicsItem *item : it.value()) {
            auto *cabinet = static_cast<CabinetControl *>(item);
            cabinet->getRotationCenterControl()->setControlPos(placed);
            cabinet->cabinetInfo()->setGroupCenterX(placed.x());
            cabinet->cabinetInfo()->setGroupCenterY(placed.y());
        }
        largest = qMax(largest, group->getGroupID());
    }
    // The shared counter only rises. With groups 3 and 7 loaded a counter of 5 becomes 7, while
    // one of 9 stays at 9.
    if (largest > m_staticGroup)
        m_staticGroup = largest;
}

// Draws the lines again from the connection numbers, as no line is read from the records. The
// cabinets of one port form one chain, and consecutive numbers are joined.
void ScreenScene::linedLoadCabinets()
{
    if (m_cabinetInfos.isEmpty())
        return;
    // A structured key, so that two devices never share a chain.
    using PortKey = std::tuple<QString, int, int>;
    QMap<PortKey, QList<CabinetControl *>> ports;
    for (CabinetControl *cabinet : qAsConst(m_cabinetInfos)) {
        const CabinetInfo *info = cabinet->cabinetInfo();
        // A cabinet without a device or with connection number 65535 has no place in a chain.
        if (!info->isBelongDevice() || info->getUnConnectID() == 65535)
            continue;
        ports[PortKey(info->getDeviceInfo()->getCommPortName(), info->getDeviceInfo()->getDeviceID(),
                      info->getUnPortID())]
            .append(cabinet);
    }
    for (auto it = ports.begin(); it != ports.end(); ++it) {
        QList<CabinetControl *> &list = it.value();
        std::stable_sort(list.begin(), list.end(), [](CabinetControl *a, CabinetControl *b) {
            return a->cabinetInfo()->getUnConnectID() < b->cabinetInfo()->getUnConnectID();
        });
        QHash<quint16, CabinetControl *> byIndex;
        // Where two cabinets share a number the later one replaces the earlier in this table, and
        // the stable sort makes that the one loaded later.
        for (CabinetControl *cabinet : qAsConst(list))
            byIndex.insert(cabinet->cabinetInfo()->getUnConnectID(), cabinet);
        CabinetControl *current = list.first();
        for (int i = 0; i < list.size() && current; ++i) {
            const quint16 next = quint16(current->cabinetInfo()->getUnConnectID() + 1);
            CabinetControl *found = byIndex.value(next);
            if (!found || next == 65535 || found->hasLineIn() || current->hasLineOut())
                break;
            auto *line = new LineControl(current, found);
            myAddItem(line, true);
            current = found;
        }
    }
}

// ---- context menus ----

namespace {

// The texts are only marked for translation here and kept in their source form. tr() looks them up
// when an action is made, so retranslateActions() can do the same again after a change of
// language.
struct SceneActionEntry
{
    const char *text;
    bool checkable;
};
// The context menus' actions, in the order of ScreenScene::SceneAction.
const SceneActionEntry SceneActionEntries[] = {
    {QT_TRANSLATE_NOOP("ScreenScene", "属性"), false},     {QT_TRANSLATE_NOOP("ScreenScene", "画布 1:1"), false}, {QT_TRANSLATE_NOOP("ScreenScene", "禁止编辑"), true},
    {QT_TRANSLATE_NOOP("ScreenScene", "显示连线"), true},  {QT_TRANSLATE_NOOP("ScreenScene", "接收卡序号"), true}, {QT_TRANSLATE_NOOP("ScreenScene", "粘贴"), false},
    {QT_TRANSLATE_NOOP("ScreenScene", "界面收缩"), true},  {QT_TRANSLATE_NOOP("ScreenScene", "全选"), false},     {QT_TRANSLATE_NOOP("ScreenScene", "自适应"), false},
    {QT_TRANSLATE_NOOP("ScreenScene", "放大"), false},     {QT_TRANSLATE_NOOP("ScreenScene", "缩小"), false},     {QT_TRANSLATE_NOOP("ScreenScene", "剪切"), false},
    {QT_TRANSLATE_NOOP("ScreenScene", "复制"), false},     {QT_TRANSLATE_NOOP("ScreenScene", "组合"), false},     {QT_TRANSLATE_NOOP("ScreenScene", "取消组合"), false},
    {QT_TRANSLATE_NOOP("ScreenScene", "删除"), false},     {QT_TRANSLATE_NOOP("ScreenScene", "删除连接"), false}, {QT_TRANSLATE_NOOP("ScreenScene", "清空"), false},
    {QT_TRANSLATE_NOOP("ScreenScene", "置顶"), false},     {QT_TRANSLATE_NOOP("ScreenScene", "置底"), false},     {QT_TRANSLATE_NOOP("ScreenScene", "更新参数"), false},
    {QT_TRANSLATE_NOOP("ScreenScene", "回读参数"), false},
};

} // namespace

void ScreenScene::createActions()
{
    // Catches a missing or surplus entry at build time, but not two entries in the wrong order. A
    // new action has to be put at the same place in the enum and in the table.
    static_assert(std::size(SceneActionEntries) == size_t(SceneAction::Count), "one text per scene action");
    for (size_t i = 0; i < m_actions.size(); ++i) {
        m_actions[i] = new QAction(tr(SceneActionEntries[i].text), this);
        m_actions[i]->setCheckable(SceneActionEntries[i].checkable);
    }
    auto act = [this](SceneAction which) { return sceneAction(which); };
    connect(act(SceneAction::Property), &QAction::triggered, this, &ScreenScene::showProperty);
    connect(act(SceneAction::RestoreView), &QAction::triggered, this, &ScreenScene::restoreView);
    // For a checkable action triggered() carries the new checked state, which arrives as the bool
    // of enableScene(), and likewise of showLineCtrl() and showReciveInfo().
    connect(act(SceneAction::Lock), &QAction::triggered, this, &ScreenScene::enableScene);
    connect(act(SceneAction::ShowLines), &QAction::triggered, this, &ScreenScene::showLineCtrl);
    connect(act(SceneAction::ReceiverIndex), &QAction::triggered, this, &ScreenScene::showReciveInfo);
    connect(act(SceneAction::Paste), &QAction::triggered, this, &ScreenScene::pasteAction);
    connect(act(SceneAction::Shrink), &QAction::triggered, this, &ScreenScene::slot_shrinkageScence);
    connect(act(SceneAction::SelectAll), &QAction::triggered, this, &ScreenScene::signal_actionSelectALLTriggered);
    connect(act(SceneAction::FitIn), &QAction::triggered, this, &ScreenScene::signal_actionFitInTriggered);
    connect(act(SceneAction::ZoomIn), &QAction::triggered, this, &ScreenScene::signal_actionZoomInTriggered);
    connect(act(SceneAction::ZoomOut), &QAction::triggered, this, &ScreenScene::signal_actionZoomOutTriggered);
    connect(act(SceneAction::Cut), &QAction::triggered, this, &ScreenScene::cabinetCutAction);
    connect(act(SceneAction::Copy), &QAction::triggered, this, &ScreenScene::cabinetCopyAction);
    connect(act(SceneAction::Group), &QAction::triggered, this, &ScreenScene::cabinetSetGroupAction);
    connect(act(SceneAction::Ungroup), &QAction::triggered, this, &ScreenScene::cabinetUnGroupAction);
    connect(act(SceneAction::Delete), &QAction::triggered, this, &ScreenScene::cabinetDeleteAction);
    connect(act(SceneAction::DeleteLine), &QAction::triggered, this, &ScreenScene::cabinetDelLineAction);
    connect(act(SceneAction::Clear), &QAction::triggered, this, &ScreenScene::deleteAllAction);
    connect(act(SceneAction::ToTop), &QAction::triggered, this, [this] { bringToTop(); });
    connect(act(SceneAction::ToBottom), &QAction::triggered, this, &ScreenScene::sendToBottom);
    connect(act(SceneAction::UpdateParams), &QAction::triggered, this, &ScreenScene::updateCabinetPara);
    connect(act(SceneAction::ReadParams), &QAction::triggered, this, &ScreenScene::slot_readCabinetPara);
}

// Needs the actions from createActions(). They belong to the scene and the menus merely show them,
// so deleting a menu leaves them alive. The two top menus have no parent, because a scene is not a
// widget, and are deleted in the destructor.
void ScreenScene::createMenus()
{
    auto act = [this](SceneAction which) { return sceneAction(which); };
    m_sceneMenu = new QMenu;
    m_sceneMenu->setTitle(QStringLiteral("SceneMenu"));
    m_sceneMenu->addAction(act(SceneAction::Property));
    m_sceneMenu->addAction(act(SceneAction::Paste));
    m_sceneMenu->addAction(act(SceneAction::Lock));
    m_sceneMenu->addAction(act(SceneAction::ShowLines));
    m_sceneMenu->addAction(act(SceneAction::Shrink));
    m_cabinetInfoMenu = m_sceneMenu->addMenu(tr("箱体信息"));
    m_cabinetInfoMenu->addAction(act(SceneAction::ReceiverIndex));
    m_sceneMenu->addSeparator();
    m_sceneMenu->addAction(act(SceneAction::RestoreView));
    m_sceneMenu->addAction(act(SceneAction::FitIn));
    m_sceneMenu->addAction(act(SceneAction::SelectAll));
    m_sceneMenu->addAction(act(SceneAction::ZoomIn));
    m_sceneMenu->addAction(act(SceneAction::ZoomOut));

    m_cabinetMenu = new QMenu;
    m_cabinetMenu->setTitle(QStringLiteral("CabinetMenu"));
    m_cabinetMenu->addAction(act(SceneAction::Cut));
    m_cabinetMenu->addAction(act(SceneAction::Copy));
    m_cabinetMenu->addSeparator();
    m_cabinetMenu->addAction(act(SceneAction::DeleteLine));
    m_cabinetMenu->addSeparator();
    m_cabinetMenu->addAction(act(SceneAction::Delete));
    m_cabinetMenu->addAction(act(SceneAction::Clear));
    m_cabinetMenu->addSeparator();
    m_cabinetMenu->addAction(act(SceneAction::Group));
    m_cabinetMenu->addAction(act(SceneAction::Ungroup));
    m_addToGroupMenu = m_cabinetMenu->addMenu(tr("添加到组合"));
    m_cabinetMenu->addSeparator();
    m_cabinetMenu->addAction(act(SceneAction::ToTop));
    m_cabinetMenu->addAction(act(SceneAction::ToBottom));
    m_cabinetMenu->addSeparator();
    m_cabinetMenu->addAction(act(SceneAction::UpdateParams));
    m_cabinetMenu->addAction(act(SceneAction::ReadParams));
}

void ScreenScene::showMenu(QMenu *menu, const QPoint &screenPos)
{
    // exec() returns only after the menu has closed, so the chosen action has already run when the
    // caller goes on.
    menu->exec(screenPos);
}

void ScreenScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // The menus below run an event loop, and their actions can take cabinets off the canvas. While
    // this scope lasts, a retired rotation handle is set aside and not deleted under a handler
    // that still uses it.
    const PointerEventScope scope(this);
    auto act = [this](SceneAction which) { return sceneAction(which); };
    switch (m_sceneMode) {
    case SceneModeNormal:
        act(SceneAction::RestoreView)->setEnabled(true);
        act(SceneAction::ShowLines)->setEnabled(true);
        m_cabinetInfoMenu->setEnabled(true);
        break;
    // In the two adding modes a right click means cancel: it returns to the normal mode and opens
    // no menu.
    case SceneModeAddCabinets:
        emit changSceneMode(SceneModeNormal);
        setopControlVisible(false);
        return;
    case SceneModeAddLine:
        emit changSceneMode(SceneModeNormal);
        return;
    case SceneModeLocked:
        act(SceneAction::RestoreView)->setEnabled(false);
        act(SceneAction::ShowLines)->setEnabled(false);
        m_cabinetInfoMenu->setEnabled(false);
        m_addToGroupMenu->setEnabled(false);
        break;
    default:
        break;
    }
    const QList<QGraphicsItem *> hits = itemsUnderPoint(event->scenePos());
    if (hits.isEmpty()) {
        formartMenuItem(nullptr);
        // Set before the menu opens, since Paste runs while showMenu() has not yet returned. It is
        // the point that was clicked, in scene coordinates.
        setPastePos(event->scenePos());
        showMenu(m_sceneMenu, event->screenPos());
        m_selectedItems.clear();
        emit sceneHasChangedSignal(this);
        return;
    }
    // A locked canvas still offers its own menu on an empty spot, but nothing for items.
    if (m_sceneMode == SceneModeLocked)
        return;
    updateSelectedItems(true);
    QGraphicsItem *top = hits.first();
    if (top->type() == EditorItem::Device) {
        CabinetControl *found = nullptr;
        // A device frame can cover the cabinets beneath it, so the other hits are searched in
        // order. A selected cabinet counts, and so does a centre handle even if its cabinet is not
        // selected. Without either, the click is treated as one on the bare canvas.
        for (QGraphicsItem *hit : hits) {
            if (hit->type() == EditorItem::Cabinet && hit->isSelected()) {
                found = static_cast<CabinetControl *>(hit);
                break;
            }
            if (hit->type() == EditorItem::CabinetCenter && asCabinet(hit->parentItem())) {
                found = asCabinet(hit->parentItem());
                break;
            }
        }
        formartMenuItem(found);
        setPastePos(event->scenePos());
        if (found) {
            showMenu(m_cabinetMenu, event->screenPos());
        } else {
            showMenu(m_sceneMenu, event->screenPos());
            m_selectedItems.clear();
        }
        return;
    }
    if (top->type() == EditorItem::CabinetCenter && asCabinet(top->parentItem())) {
        CabinetControl *cabinet = asCabinet(top->parentItem());
        // Selected before the menu is prepared, because formartMenuItem() goes by the selection
        // and would otherwise miss this cabinet.
        cabinet->setSelected(true);
        if (!m_selectedItems.contains(cabinet))
            m_selectedItems.append(cabinet);
        formartMenuItem(cabinet);
        showMenu(m_cabinetMenu, event->screenPos());
    }
    if (top->isSelected()) {
        if (top->type() == EditorItem::Cabinet) {
            formartMenuItem(top);
            showMenu(m_cabinetMenu, event->screenPos());
        }
        emit sceneHasChangedSignal(this);
    }
}

// A null item prepares the canvas menu, any other the cabinet menu. The item only makes that
// choice: the states are worked out from the whole selection.
void ScreenScene::formartMenuItem(QGraphicsItem *item)
{
    auto act = [this](SceneAction which) { return sceneAction(which); };
    if (!item) {
        act(SceneAction::Paste)->setEnabled(!m_isInEditMode && !m_copiedItems.isEmpty());
        // The ticks are refreshed from the scene's state at each opening. setChecked() does not
        // emit triggered(), so this neither locks the canvas nor hides its lines.
        act(SceneAction::Lock)->setChecked(m_sceneMode == SceneModeLocked);
        act(SceneAction::ShowLines)->setChecked(m_showLineCtrl);
        act(SceneAction::ReceiverIndex)->setChecked(m_showReciveInfo);
        return;
    }
    act(SceneAction::Group)->setEnabled(canUseSetGroup());
    act(SceneAction::Ungroup)->setEnabled(canUseUnGroup());
    act(SceneAction::ReadParams)->setEnabled(true);
    act(SceneAction::UpdateParams)->setEnabled(true);
    int count = 0;
    bool anyGrouped = false;
    bool anyCards = false;
    const QList<CabinetControl *> selected = selectedCabinetItems();
    for (CabinetControl *cabinet : selected) {
        ++count;
        anyGrouped = anyGrouped || cabinet->hasGroup();
        // The query is asked only until one cabinet gives a yes.
        if (!anyCards && portCardsQuery())
            anyCards = portCardsQuery()(m_currDeviceInfo, cabinet->cabinetInfo()->getUnPortID());
    }
    // Reading back works on a single cabinet, updating on several. Without cards both are off,
    // with cards and one cabinet both stay on, and with cards and three cabinets only updating
    // does.
    if (!anyCards) {
        act(SceneAction::ReadParams)->setEnabled(false);
        act(SceneAction::UpdateParams)->setEnabled(false);
    } else if (count > 1) {
        act(SceneAction::ReadParams)->setEnabled(false);
    }
    // One member of any group among the selected cabinets is enough to close the submenu, as is a
    // canvas without groups.
    if (anyGrouped || m_groups.isEmpty()) {
        m_addToGroupMenu->setEnabled(false);
    } else {
        const auto old = m_addToGroupMenu->actions();
        m_addToGroupMenu->clear();
        qDeleteAll(old);
        m_addToGroupMenu->setEnabled(true);
        for (GroupControl *group : qAsConst(m_groups)) {
            QPixmap dot(15, 15);
            dot.fill(Qt::transparent);
            QPainter painter(&dot);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(group->getColor(), 0));
            painter.setBrush(group->getColor());
            painter.drawEllipse(QRectF(QPointF(3, 3), QPointF(12, 12)));
            // The painter has to let go of the pixmap before the icon copies it.
            painter.end();
            QAction *entry = m_addToGroupMenu->addAction(QIcon(dot), group->getGroupName());
            connect(entry, &QAction::triggered, this, &ScreenScene::slot_addCabinetsToGroup);
        }
    }
    const bool editable = !m_isInEditMode;
    for (SceneAction which : {SceneAction::Cut, SceneAction::Copy, SceneAction::Delete, SceneAction::Clear,
                              SceneAction::DeleteLine})
        sceneAction(which)->setEnabled(editable);
}

// The two submenu titles are not in the table and are set on their own. The entries of the group
// submenu keep the names of their groups.
void ScreenScene::retranslateActions()
{
    for (size_t i = 0; i < m_actions.size(); ++i)
        m_actions[i]->setText(tr(SceneActionEntries[i].text));
    m_cabinetInfoMenu->setTitle(tr("箱体信息"));
    m_addToGroupMenu->setTitle(tr("添加到组合"));
}

// The tooltip of a frame's button depends on its state and not just on the language, so it is
// chosen anew for each frame. Edit mode comes first, and only outside it does the device model
// decide between the other two texts.
void ScreenScene::updateLanguage()
{
    retranslateActions();
    for (DeviceControl *frame : qAsConst(m_deviceControls)) {
        QString tip;
        if (m_isInEditMode)
            tip = tr("关闭");
        else if (CommonFunction::isDeviceSurpportRotation(frame->getDeviceInfo()->getDevModelID()))
            tip = tr("旋转");
        else
            tip = tr("偏移");
        frame->getImgBtnItemOperate()->setToolTip(tip);
    }
}
