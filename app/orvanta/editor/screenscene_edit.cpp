// Pointer and keyboard, moving, regions and the move rectangle, adding.
#include "screenscene.h"
#include "selectionbatch.h"

#include "orvantadefines.h"
#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "editorcommands.h"
#include "groupcontrol.h"
#include "linecontrol.h"
#include "rotationcontrols.h"
#include "selectrectcontrol.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "shell/itemcursor.h"

#include <QScopeGuard>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The cabinets a drawn line puts on the current port, with the device record
// and port each had before. The ones that get the line keep the port through
// an undo step; the others go back to their own.
class JoinedPorts
{
public:
    explicit JoinedPorts(ScreenScene *scene) : m_scene(scene) {}

    // Stores the cabinet's device record and port before setCurrCabinetData overwrites them. The
    // snapshot is taken on the first join of a cabinet only, so joining it again later in the same
    // attempt can't replace the true earlier state with an already changed one. A null cabinet is
    // accepted, because findEqualCbainet can return null to the caller.
    void join(CabinetControl *cabinet)
    {
        if (!cabinet)
            return;
        const bool known = std::any_of(m_before.cbegin(), m_before.cend(),
                                       [cabinet](const Before &b) { return b.cabinet == cabinet; });
        if (!known) {
            const CabinetInfo *info = cabinet->cabinetInfo();
            m_before.push_back({cabinet, std::make_unique<DeviceBaseInfo>(*info->getDeviceInfo()), info->getUnPortID()});
        }
        m_scene->setCurrCabinetData(cabinet);
    }

    // Turns each snapshot into a command on the stack. The caller has a macro open at this point,
    // so these steps and the lines added after them undo together. The list is emptied, which
    // leaves nothing for a later restore to roll back.
    void pushSteps(QUndoStack *stack)
    {
        for (const Before &b : m_before)
            stack->push(SetCabinetPortCommand::fromPrevious(b.cabinet, *b.device, b.port));
        m_before.clear();
    }

    // Puts the stored records back directly, without touching the undo stack: the attempt to link
    // failed, so from the user's side nothing has happened that could be undone.
    void restore()
    {
        for (const Before &b : m_before) {
            b.cabinet->cabinetInfo()->setDeviceinfo(b.device.get());
            b.cabinet->cabinetInfo()->setUnPortID(b.port);
            b.cabinet->update();
        }
        m_before.clear();
    }

private:
    // The cabinet pointer is borrowed from the scene, while the device record is an owned copy. It
    // has to be a copy because setCurrCabinetData goes on to write into the cabinet's own record.
    struct Before
    {
        CabinetControl *cabinet;
        std::unique_ptr<DeviceBaseInfo> device;
        qint8 port;
    };
    ScreenScene *m_scene;
    std::vector<Before> m_before;
};

// The type tag is tested before the static_cast, so callers can pass any scene item, or null, and
// get null for everything that isn't a cabinet. Most loops in these handlers filter their items
// this way.
CabinetControl *asCabinet(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
}

// Compares per axis with an absolute tolerance of 1e-12, so it accepts rounding noise but not a
// real pointer move: (10, 5) and (10, 6) differ.
bool samePoint(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}

} // namespace

// ---- pointer ----

void ScreenScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const PointerEventScope scope(this);
    m_hover.beginEvent();
    emit updateStatusBarMessage(QString(), false);
    // In locked mode the press ends here, before the selection or any press state is changed, so
    // m_isMousePressed stays as it was and later moves don't count as a drag.
    if (m_sceneMode == SceneModeLocked)
        return;
    m_selectedItems.clear();
    const auto under = itemsUnderPoint(event->scenePos());
    // A click on a placed cabinet while adding by hand picks that cabinet:
    // a new one centred on the pointer would lie half a cabinet off the
    // others and cover them.
    if (m_sceneMode == SceneModeAddCabinets && event->button() == Qt::LeftButton && m_opacityControl
        && !m_opacityControl->getNonManualFlag()) {
        // The mode is changed through a signal, and the switch further down reads m_sceneMode
        // again. The press is handled as a normal click only if a receiver has set the mode by the
        // time emit returns.
        for (QGraphicsItem *item : under) {
            if (item->isVisible() && (item->type() == EditorItem::Cabinet || item->type() == EditorItem::CabinetCenter)) {
                emit changSceneMode(SceneModeNormal);
                break;
            }
        }
    }
    // Takes the first visible item in the order itemsUnderPoint gives, passing over device frames,
    // so a cabinet inside a frame can be hit even if the frame is listed before it.
    QGraphicsItem *hit = nullptr;
    for (QGraphicsItem *item : under) {
        if (item->type() != EditorItem::Device && item->isVisible()) {
            hit = item;
            break;
        }
    }

    // Both values go to showMoveRect. keep means that the press landed on something already
    // selected, or selected just now, so the whole selection is to move. target is the single
    // cabinet to pick instead when keep is false.
    bool keep = false;
    QGraphicsItem *target = nullptr;
    if (!hit || (hit->type() != EditorItem::Cabinet && hit->type() != EditorItem::RotationCenter)) {
        m_isCtrlPressed = false;
    } else if (hit->type() == EditorItem::RotationCenter) {
        // The rotation centre handles its own drag through the scene. Returning here leaves
        // m_isMousePressed false, so the move and release handlers don't take that drag for one of
        // the canvas.
        pressThroughScene(event);
        m_isCtrlPressed = false;
        return;
    } else if (selectedItems().isEmpty()) {
        // With nothing selected before, the hit is selected first so that
        // updateSelectedItems(false) can find it and widen the result to its group. The loop then
        // selects each member, which is how a click on one grouped cabinet picks up the whole
        // group.
        hit->setSelected(true);
        updateSelectedItems(false);
        for (QGraphicsItem *item : qAsConst(m_selectedItems)) {
            item->setSelected(true);
            if (CabinetControl *cabinet = asCabinet(item))
                cabinet->getRotationCenterControl()->setControlVisible(false);
        }
        keep = true;
        // With Ctrl held, the hit loses its selection again while the other members picked up by
        // the loop keep theirs. showMoveRect returns at once in that case, so no rectangle is
        // prepared.
        if (m_isCtrlPressed) {
            hit->setSelected(false);
            target = hit;
        }
    } else {
        const auto selected = selectedItems();
        for (QGraphicsItem *item : selected) {
            if (item->type() == EditorItem::Cabinet && !m_selectedItems.contains(item))
                m_selectedItems.append(item);
        }
        keep = hit->isSelected();
        target = hit;
    }
    emit signal_clickedInScene();

    // Other buttons end here and don't reach the code that starts drags. If the left button is
    // already down they are ignored, apart from dropping the package path, so a right click can't
    // clear the selection or the provisional line in the middle of a drag.
    if (event->button() != Qt::LeftButton) {
        m_cabinetConfigPath.clear();
        if (m_isMousePressed)
            return;
        if (!keep) {
            m_selectedItems.clear();
            clearSelection();
        }
        // Cancels the line being drawn. Both m_tempLine and m_lineFromCabinet have to end up null,
        // since the left-button branch starts a new line only when neither is set.
        if (m_sceneMode == SceneModeAddLine) {
            m_lineFromCabinet = nullptr;
            if (m_tempLine) {
                CabinetControl *from = m_tempLine->getFromCabinet();
                if (from && (from->hasLineIn() || !from->getDeviceItem() || from->cabinetInfo()->getUnConnectID() == 0xFFFF))
                    myRemoveItem(m_tempLine, true);
                else if (m_tempLine->scene() == this)
                    removeItem(m_tempLine);
                if (from && from->m_centerControl)
                    from->m_centerControl->setStartPointFlag(false);
                delete m_tempLine;
                m_tempLine = nullptr;
                m_lineToCabinet = nullptr;
            }
        }
        pressThroughScene(event);
        return;
    }

    m_selectedItems.clear();
    // From here until the release the canvas counts as dragging: moves set m_isMouseMoved, and key
    // presses and releases are ignored. m_lineStartPos is the anchor for both a new line and a
    // block of cabinets.
    m_isMousePressed = true;
    m_lineStartPos = event->scenePos();
    CabinetControl *pressedCabinet = nullptr;
    if (!hit) {
        emit changSceneMode(SceneModeNormal);
        clearSelection();
    } else if (hit->type() == EditorItem::CabinetCenter) {
        CabinetControl *c = static_cast<CabinetCenterControl *>(hit)->cabinet();
        // A line needs a chosen port. A negative device or port index means that none is chosen,
        // so the click falls back to normal mode, as it does while a device is being edited.
        if (m_currDeviceId < 0 || m_currPortId < 0 || m_isInEditMode || !c) {
            emit changSceneMode(SceneModeNormal);
        } else {
            // A cabinet without a device is put on the current port and continues its chain. n is
            // the next connect ID: if the port holds 0, 1 and 2, n is 3, and the loop looks for
            // the cabinet with ID 2 and draws the line from there. With n equal to 0 the port is
            // empty and there is nothing to link to.
            if (!c->getDeviceItem()) {
                const quint16 n = getDeviceMaxConnectedID(c, m_currDeviceId, m_currPortId,
                                                          m_currDeviceInfo->getCommPortName());
                // The new port data and the line belong to one user action, so the macro makes a
                // single undo take back both.
                m_undoStack->beginMacro(QString());
                m_undoStack->push(new SetCabinetDataCommand(c, this, getCurrStructCabinetData(), m_currDeviceInfo,
                                                            false, true, true));
                if (n != 0 && n != 0xFFFF) {
                    const auto all = items(Qt::DescendingOrder);
                    for (QGraphicsItem *item : all) {
                        CabinetControl *other = asCabinet(item);
                        if (!other || other == c || !other->getDeviceItem())
                            continue;
                        const CabinetInfo *info = other->cabinetInfo();
                        if (*info->getDeviceInfo() == *m_currDeviceInfo && info->getUnPortID() == m_currPortId
                            && info->getUnConnectID() == n - 1) {
                            addLineControl(other, c, true, false);
                            break;
                        }
                    }
                }
                m_undoStack->endMacro();
                // This cabinet already has a port and can still pass the chain on. Its port
                // becomes the current one, so that the line drawn next continues this chain
                // instead of the one chosen before, and the signal lets the receivers follow the
                // change.
                screenDataChanged();
            } else if (!c->hasLineOut()) {
                m_currDeviceId = qint8(c->cabinetInfo()->getDeviceInfo()->getDeviceID());
                m_currPortId = qint8(c->cabinetInfo()->getUnPortID());
                StructCabinet port;
                port.commPortName = c->cabinetInfo()->getDeviceInfo()->getCommPortName();
                port.modelId = c->cabinetInfo()->getDeviceInfo()->getDevModelID();
                port.deviceId = m_currDeviceId;
                port.portId = m_currPortId;
                emit signal_selectPortChanged(port);
            }
            emit changSceneMode(SceneModeAddLine);
        }
    } else if (hit->type() == EditorItem::Rotation) {
        // Fixes the state the turn starts from: the pointer position, the pivot, and the present
        // angle of each group and each selected cabinet through setAngleOld. The move handler
        // changes the angles step by step, so the starting values have to be kept here.
        emit changSceneMode(SceneModeRotate);
        m_currRotationControl = static_cast<RotationControl *>(hit);
        m_rotateLastPos = event->scenePos();
        m_rotateCenterPos = m_currRotationControl->getRotationCenterControlPos();
        for (GroupControl *group : qAsConst(m_groups)) {
            group->setAngleOld(group->getRotationAngle());
            // Members of a selected group turn about the group's centre, so their own centre
            // handles are moved onto that point before the first turn.
            if (group->getIsSelected()) {
                const auto members = group->getCabinets();
                for (QGraphicsItem *member : members) {
                    if (CabinetControl *cabinet = asCabinet(member))
                        cabinet->getRotationCenterControl()->setControlPos(group->getGroupRotationCenter());
                }
            }
        }
        m_selectedItems.clear();
        for (CabinetControl *cabinet : selectedCabinetItems()) {
            cabinet->setAngleOld(cabinet->cabinetInfo()->getRotationAngle());
            m_selectedItems.append(cabinet);
        }
    } else if (hit->type() == EditorItem::Cabinet) {
        pressedCabinet = static_cast<CabinetControl *>(hit);
    }

    switch (m_sceneMode) {
    case SceneModeNormal:
        showMoveRect(keep, target);
        break;
    case SceneModeAddLine:
        // A press that isn't on a cabinet's centre drops the start of the line. On a centre, a new
        // line starts only when none is in progress.
        if (!hit || hit->type() != EditorItem::CabinetCenter) {
            m_lineFromCabinet = nullptr;
        } else if (!m_lineFromCabinet && !m_tempLine) {
            m_lineFromCabinet = static_cast<CabinetCenterControl *>(hit)->cabinet();
            // An unlinked cabinet first takes over the current port. A cabinet that already has an
            // outgoing line can't be a start, since each place in the chain leads to one next
            // cabinet, so it is dropped again right after.
            if (m_lineFromCabinet && !m_lineFromCabinet->hasLine()) {
                setCurrCabinetData(m_lineFromCabinet);
            }
            if (m_lineFromCabinet && m_lineFromCabinet->hasLineOut()) {
                m_lineFromCabinet = nullptr;
            } else if (m_lineFromCabinet) {
                m_tempLine = new LineControl(m_lineFromCabinet, m_lineStartPos);
                myAddItem(m_tempLine, true);
            }
        }
        break;
    case SceneModeAddCabinets:
        if (m_opacityControl) {
            // Refreshes the stored total from the items on the canvas.
            // isCabinetsCountExceededInCurrScreen only adds to that total, so without this
            // recount, deleted cabinets would still use up the limit.
            getCabinetsCountInCurrScreen();
            m_opacityControl->show();
            m_opacityControl->update();
            m_opacityControl->setPosInfo(event->scenePos());
            if (m_opacityControl->getNonManualFlag())
                emit signal_opControlPosChanged(m_opacityControl->scenePos());
        }
        break;
    default:
        break;
    }
    if (pressedCabinet && !getGroupCurrCabinetBelongsTo(pressedCabinet))
        sceneHasChanged();
    // This comes after the switch because showMoveRect must have placed the rectangle before
    // pressMoveRect can test it. When the shortcut declines, the press takes the scene's normal
    // route. While adding cabinets, items don't get the press at all.
    if (m_sceneMode != SceneModeAddCabinets && !pressMoveRect(event, under))
        pressThroughScene(event);
}

// Hands the press straight to the move rectangle and grabs the mouse for it, leaving out the
// scene's own search for a target. Returns true when the rectangle took the press; on false the
// caller must still deliver the event through the scene.
bool ScreenScene::pressMoveRect(QGraphicsSceneMouseEvent *event, const QList<QGraphicsItem *> &under)
{
    // Only where the scene's own delivery is known to end in the rectangle:
    // it lies under the pointer above everything else and takes the press.
    // Near its edge, with a handle shown, or with anything stacked as high,
    // the scene decides.
    CabinetsSelectRectControl *rect = m_selectRectControl;
    if (!m_isMoveRectShown || !rect || rect->scene() != this || event->type() != QEvent::GraphicsSceneMousePress
        || event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton || mouseGrabberItem()
        || activePanel() || !rect->isVisible() || !rect->isEnabled() || !(rect->acceptedMouseButtons() & Qt::LeftButton)
        || rect->isWidget() || rect->isPanel())
        return false;
    // The pointer must lie at least one unit inside the bounding box: a rectangle from x 50 to x
    // 150 qualifies between 51 and 149. The second test uses the item's own shape in its local
    // coordinates.
    const QPointF p = event->scenePos();
    if (!rect->sceneBoundingRect().adjusted(1, 1, -1, -1).contains(p) || !rect->contains(rect->mapFromScene(p)))
        return false;
    // The rectangle's own height is the bar that everything else has to stay under. With top at
    // 100, m_topZValue must be below 99.99, and a visible adding preview rules the shortcut out
    // whatever its height.
    const qreal top = rect->zValue();
    // The scene looks at the whole pixel under the pointer, a little more
    // than the point: nothing else on the canvas may stack as high.
    if (m_topZValue + 0.01 >= top || (m_opacityControl && m_opacityControl->isVisible()))
        return false;
    // Tells whether any part of a rotation handle (centre, knob or lever) is visible on this
    // canvas. Each part may be missing, so null entries are skipped.
    const auto handleShown = [this](RotationCenterControl *centre) {
        if (!centre)
            return false;
        RotationControl *knob = centre->getRotationControl();
        const QList<QGraphicsItem *> parts{centre, knob, knob ? knob->getRotationLeverControl() : nullptr};
        for (QGraphicsItem *part : parts) {
            if (part && part->scene() == this && part->isVisible())
                return true;
        }
        return false;
    };
    // Handles belong either to the owners in m_handleOwners or to groups, so both collections have
    // to be searched before the rectangle can be taken as the topmost item.
    for (auto it = m_handleOwners.cbegin(); it != m_handleOwners.cend(); ++it) {
        if (handleShown(it.key()))
            return false;
    }
    for (GroupControl *group : qAsConst(m_groups)) {
        if (handleShown(group->getCenterControl()))
            return false;
    }
    // A child item stacks together with its top-level ancestor, so the ancestor's z value is the
    // one to compare. Widgets, panels and items that stop click focus follow scene rules of their
    // own, which the focus code below doesn't reproduce.
    for (QGraphicsItem *item : under) {
        if (item->topLevelItem()->zValue() >= top || item->isWidget() || item->isPanel()
            || (item->flags() & QGraphicsItem::ItemStopsClickFocusPropagation))
            return false;
    }
    // The moved cabinets widen when the rectangle shows: one may now lie
    // under the pointer without being in the list.
    for (QGraphicsItem *item : qAsConst(m_moveRectItems)) {
        if (item->zValue() >= top
            || (!under.contains(item) && item->sceneBoundingRect().adjusted(-1, -1, 1, 1).contains(p)))
            return false;
    }

    // Focus as the scene gives it: the topmost item under the pointer that
    // takes focus, else none.
    QGraphicsItem *focus = nullptr;
    for (QGraphicsItem *item : under) {
        if (item->scene() == this && item->isEnabled() && item->isVisible()
            && (item->flags() & QGraphicsItem::ItemIsFocusable)) {
            focus = item;
            break;
        }
    }
    // Focus is set only when it changes, so that the item holding it doesn't get needless focus
    // events. With sticky focus the scene keeps its focus item on a click beside it, hence the
    // test before clearing.
    if (focus) {
        if (focus != focusItem())
            setFocusItem(focus, Qt::MouseFocusReason);
    } else if (!stickyFocus()) {
        setFocusItem(nullptr, Qt::MouseFocusReason);
    }

    // The flag marks a grab made here, as opposed to one the scene made itself. The three down
    // positions are kept because events sent by hand don't get them from the scene;
    // sendToMoveRectGrab fills them in for the press and each move.
    rect->grabMouse();
    m_moveRectGrabbed = true;
    m_moveRectDownPos = rect->mapFromScene(p);
    m_moveRectDownScenePos = p;
    m_moveRectDownScreenPos = event->screenPos();
    // The event goes out accepted and the receiver may ignore it, which is how the test after the
    // call can tell whether the rectangle wanted the press.
    event->accept();
    sendToMoveRectGrab(event);
    if (!event->isAccepted()) {
        // Not taken after all: the scene hands it on as it would.
        endMoveRectGrab(nullptr);
        return false;
    }
    return true;
}

// Delivers an event to the grabbed rectangle in the form the scene would give it. Returns false
// when there is no grab made by pressMoveRect, which tells mouseMoveEvent to use the scene's route
// instead.
bool ScreenScene::sendToMoveRectGrab(QGraphicsSceneMouseEvent *event)
{
    // Another item may have taken the grab in the meantime, or the rectangle may have lost it. The
    // stale flag is then cleared, so that later events go back to the scene's own delivery.
    if (!m_moveRectGrabbed || mouseGrabberItem() != m_selectRectControl) {
        m_moveRectGrabbed = false;
        return false;
    }
    // A move without any button means the release went elsewhere (a dialog,
    // another window): the grab ends there, as the scene ends its own.
    if (event->button() == Qt::NoButton && event->buttons() == Qt::NoButton) {
        endMoveRectGrab(nullptr);
        return true;
    }
    QGraphicsItem *rect = m_selectRectControl;
    // Runs through the button bits 1, 2, 4, 8 and 16: left, right, middle and the two extra ones.
    // The left button gets the stored press position; the others weren't pressed during this grab,
    // so they get the present position.
    for (int i = 0x1; i <= 0x10; i <<= 1) {
        const auto button = Qt::MouseButton(i);
        if (button == Qt::LeftButton) {
            event->setButtonDownPos(button, m_moveRectDownPos);
            event->setButtonDownScenePos(button, m_moveRectDownScenePos);
            event->setButtonDownScreenPos(button, m_moveRectDownScreenPos);
        } else {
            event->setButtonDownPos(button, rect->mapFromScene(event->scenePos()));
            event->setButtonDownScenePos(button, event->scenePos());
            event->setButtonDownScreenPos(button, event->screenPos());
        }
    }
    // Item events carry positions in the receiver's coordinates, so the scene positions are mapped
    // to the rectangle. Its position changes during the drag, which is why the mapping is done
    // anew for each event.
    event->setPos(rect->mapFromScene(event->scenePos()));
    event->setLastPos(rect->mapFromScene(event->lastScenePos()));
    sendEvent(rect, event);
    return true;
}

// With an event, the grab is kept while any button is still down; with null it ends regardless.
// The flag is cleared before ungrabMouse, because ungrabbing sends an event to the item, and by
// then the state should already say that the grab is over. The grabber test avoids ungrabbing an
// item that doesn't hold the mouse.
void ScreenScene::endMoveRectGrab(QGraphicsSceneMouseEvent *event)
{
    if (!m_moveRectGrabbed || (event && event->buttons()))
        return;
    m_moveRectGrabbed = false;
    if (mouseGrabberItem() == m_selectRectControl)
        m_selectRectControl->ungrabMouse();
}

void ScreenScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const PointerEventScope scope(this);
    m_hover.beginEvent();
    // The view sets its cursor once the scene is done with the move.
    const auto cursorAfter = qScopeGuard([this, event] { m_hover.cursorAfterMove(event); });
    if (sendToMoveRectGrab(event))
        event->accept();
    else
        moveThroughScene(event);
    // Any move during a left press counts as a drag. The release handler uses this to choose
    // between a block of cabinets and a single one.
    if (m_isMousePressed)
        m_isMouseMoved = true;
    switch (m_sceneMode) {
    case SceneModeNormal:
        // The selected cabinets' lines are refreshed during the drag. Cabinets without a line are
        // passed over.
        if (event->buttons() & Qt::LeftButton) {
            for (CabinetControl *cabinet : selectedCabinetItems()) {
                if (cabinet->hasLine())
                    cabinet->updateLine();
            }
        }
        break;
    case SceneModeAddCabinets:
        if (!m_opacityControl)
            break;
        if (event->buttons() & Qt::LeftButton) {
            // Copies are needed here because getAddCabinetsDirection rewrites both points.
            // m_lineStartPos must keep the press position for the following moves and for the
            // release.
            QPointF start = m_lineStartPos, end = event->scenePos();
            int rows = 0, columns = 0;
            const auto direction = getAddCabinetsDirection(start, end, rows, columns, m_cabinetSize);
            m_opacityControl->setSizeInfo(qMax(1, columns), qMax(1, rows), direction);
            update();
        } else {
            // With no button down the preview follows the pointer: as a whole block of
            // m_blockColumns by m_blockRows in non-manual mode, otherwise as one cabinet.
            m_opacityControl->setPosInfo(event->scenePos());
            if (m_opacityControl->getNonManualFlag())
                m_opacityControl->setSizeInfo(m_blockColumns, m_blockRows, OpacityControl::AllRaise);
            else
                m_opacityControl->setSizeInfo(1, 1, OpacityControl::AllRaise);
            m_opacityControl->show();
            m_opacityControl->update();
        }
        break;
    case SceneModeAddLine: {
        bool moved = false;
        // Pulls the provisional line to the pointer and links each free cabinet whose centre it
        // crosses. Every linked cabinet becomes the next start, so one drag over A, B and C draws
        // A to B and then B to C without a release in between.
        if (m_tempLine) {
            m_tempLine->setTypeLine(LineTypeProvisional);
            m_tempLine->setLineEnd(event->scenePos());
            CabinetControl *a = m_tempLine->getFromCabinet();
            const auto under = itemsUnderPoint(event->scenePos());
            for (QGraphicsItem *item : under) {
                if (!a || item->type() != EditorItem::CabinetCenter)
                    continue;
                CabinetControl *b = static_cast<CabinetCenterControl *>(item)->cabinet();
                if (!b || b == a)
                    continue;
                // A cabinet that already belongs to a device ends the search, so that drawing over
                // it can't pull it out of its present chain.
                if (b->getDeviceItem())
                    break;
                // Both ends are put on the current port on trial, and the comparison that follows
                // decides whether this stands. A start with an incoming line and a target with any
                // line keep the port they have, because changing it would split them from their
                // chain.
                JoinedPorts joined(this);
                if (!a->hasLineIn())
                    joined.join(a);
                if (!b->hasLine())
                    joined.join(b);
                const CabinetInfo *ai = a->cabinetInfo(), *bi = b->cabinetInfo();
                // A line may only join cabinets on the same device, port and communication port.
                // The indexes are signed 8-bit values compared as unsigned ones, so -1 on one side
                // equals 255 on the other.
                if (ai->isBelongDevice() && quint8(ai->getDeviceInfo()->getDeviceID()) == quint8(bi->getDeviceInfo()->getDeviceID())
                    && quint8(ai->getUnPortID()) == quint8(bi->getUnPortID())
                    && ai->getDeviceInfo()->getCommPortName() == bi->getDeviceInfo()->getCommPortName()) {
                    // The ports and the lines are one undo step.
                    m_undoStack->beginMacro(QString());
                    // Finds the present end of this port's chain. If that is another cabinet that
                    // can still pass the chain on, it is linked to the start first, so the new
                    // part continues the chain. The result may be null, which join accepts, or the
                    // start itself, which the test before the first line excludes.
                    CabinetControl *p = findEqualCbainet(a, nullptr);
                    joined.join(p);
                    // The port steps go onto the stack before the lines. Undo runs a macro
                    // backwards, so the lines are removed while the cabinets still have the port
                    // the lines were drawn on.
                    joined.pushSteps(m_undoStack);
                    if (p && p != a && p != m_lineFromCabinet && !p->hasLineOut())
                        addLineControl(p, a, true, false);
                    addLineControl(a, b, true, false);
                    m_undoStack->endMacro();
                    sceneHasChanged();
                    screenDataChanged();
                } else {
                    joined.restore();
                }
                // Moves the start of the provisional line to the cabinet just reached. a is
                // updated as well, so that further centres under the same pointer position are
                // linked from the new start.
                if (!b->hasLineOut() && m_tempLine) {
                    m_tempLine->setFromCabinet(b);
                    m_lineFromCabinet = nullptr;
                    b->deleteLine(false, true);
                    a = b;
                    moved = true;
                }
            }
        }
        if (!moved)
            m_lineFromCabinet = nullptr;
        break;
    }
    case SceneModeRotate: {
        m_rotateCurrPos = event->scenePos();
        // The angle covers only the step since the last move event. m_rotateLastPos must therefore
        // advance after each step; otherwise the earlier part of the turn would be applied again
        // every time.
        const double angle = calculateCurrRotationAngle(m_rotateLastPos, m_rotateCurrPos, m_rotateCenterPos);
        if (m_currRotationControl)
            m_currRotationControl->moveBy(m_rotateCurrPos.x() - m_rotateLastPos.x(),
                                          m_rotateCurrPos.y() - m_rotateLastPos.y());
        rotateItemWithRotationLever(angle, false);
        m_rotateLastPos = m_rotateCurrPos;
        break;
    }
    default:
        break;
    }
}

void ScreenScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const PointerEventScope scope(this);
    m_hover.beginEvent();
    const auto cursorAfter = qScopeGuard([this, event] { m_hover.cursorAfterRelease(event); });
    update();
    // Releasing another button doesn't finish a left drag. endMoveRectGrab gets the event so that
    // it keeps the grab while the left button is still held.
    if (event->button() != Qt::LeftButton) {
        releaseThroughScene(event);
        endMoveRectGrab(event);
        updateSelectedItems(true);
        sceneHasChanged();
        return;
    }
    // Commits the drag of the move rectangle. The cabinets stay in place until now and take over
    // the distance the rectangle has travelled, so its position must be read before it is parked
    // far off the canvas at -10000.
    if (m_isMoveRectShown) {
        moveSelectedCabinets(m_moveRectStartPos, m_selectRectControl->pos());
        m_moveRectOffset = m_selectRectControl->pos() - m_moveRectStartPos;
        m_selectRectControl->setIsCabinetRotated(false);
        m_selectRectControl->setPos(-10000, -10000);
        m_isMoveRectShown = false;
        m_moveRectStartPos = QPointF();
        m_moveRectOffset = QPointF();
        m_selectRectControl->clearCabinetsVertices();
        emit signal_movingCabinets(false);
        if (m_isInEditMode && m_currDeviceItem) {
            emit signal_deviceOffsetChange(m_currDeviceItem);
            sceneHasChanged();
            screenDataChanged();
        }
    }
    switch (m_sceneMode) {
    case SceneModeRotate:
        emit changSceneMode(SceneModeNormal);
        if (m_currRotationControl)
            m_currRotationControl->resetRotationControlPos();
        recordLeverTurn();
        if (m_currRotationControl) {
            m_currRotationControl->updateRotationLever();
            m_currRotationControl->setPressedFlag(false);
        }
        screenDataChanged();
        break;
    case SceneModeAddLine:
        if (!m_tempLine)
            emit changSceneMode(SceneModeNormal);
        break;
    case SceneModeAddCabinets:
        // A drag creates a block between the press and the release. If the pointer came back to
        // exactly the press position there is no extent to fill, so no block is made.
        if (m_isMouseMoved) {
            if (!samePoint(event->scenePos(), m_lineStartPos))
                createCabinets(m_lineStartPos, event->scenePos(), true);
            screenDataChanged();
        } else if (m_opacityControl && !m_opacityControl->getNonManualFlag()) {
            // Device and port only make sense together. If either is missing both become -1, and
            // the cabinet is added without a port.
            if (m_currDeviceId < 0 || m_currPortId < 0)
                m_currDeviceId = m_currPortId = -1;
            // An m_canAddCount of -1 means no stock has to be available; otherwise m_structCabinet
            // must still have some. A size of zero means that no cabinet type has been chosen.
            if (!isCabinetsCountExceededInCurrScreen(1) && (m_canAddCount == -1 || m_structCabinet.count > 0)
                && m_cabinetSize.width() > 0 && m_cabinetSize.height() > 0) {
                m_undoStack->beginMacro(QString());
                CabinetControl *cabinet = makeCabinetForAdd();
                cabinet->cabinetInfo()->setCabinetConfigPath(m_cabinetConfigPath);
                // Centres the cabinet on the pointer in whole units. A click at (300.7, 200.2)
                // with a size of 128 by 128 gives the top-left corner (236, 136).
                const QPointF p = event->scenePos();
                addCabinet(cabinet,
                           QPoint(int(std::trunc(p.x())) - m_cabinetSize.width() / 2,
                                  int(std::trunc(p.y())) - m_cabinetSize.height() / 2),
                           false, false);
                m_undoStack->endMacro();
                screenDataChanged();
            }
        }
        break;
    default:
        break;
    }
    m_lineStartPos = QPointF(0, 0);
    // A group counts as selected only while all its members are, so the first unselected member
    // clears the flag.
    for (GroupControl *group : qAsConst(m_groups)) {
        const auto members = group->getCabinets();
        for (QGraphicsItem *member : members) {
            if (!member->isSelected()) {
                group->setIsSelected(false);
                break;
            }
        }
    }
    // This lookup has to wait until the rectangle is parked and the cabinets have moved; earlier
    // it would still find the rectangle under the pointer.
    const QList<QGraphicsItem *> underRelease = itemsUnderPoint(event->scenePos());
    QGraphicsItem *top = underRelease.isEmpty() ? nullptr : underRelease.first();
    if (!top) {
        releaseThroughScene(event);
        updateSelectedItems(false);
        sceneHasChanged();
    } else {
        switch (top->type()) {
        case EditorItem::CabinetCenter:
            if (m_isMouseMoved)
                updateSelectedItems(false);
            else
                m_selectedItems.clear();
            sceneHasChanged();
            break;
        case EditorItem::Cabinet:
            // The second release of a double click. Inside a group it narrows the selection to the
            // one cabinet under the pointer, so a member can be worked on by itself. Outside a
            // group it ends line drawing.
            if (m_isDoubleClicked) {
                if (getGroupCurrCabinetBelongsTo(top)) {
                    releaseThroughScene(event);
                    // The loop removes entries from m_selectedItems, so it runs over a copy.
                    const auto list = m_selectedItems;
                    for (QGraphicsItem *item : list) {
                        if (item != top) {
                            item->setSelected(false);
                            m_selectedItems.removeOne(item);
                        } else {
                            item->setSelected(true);
                            auto *cabinet = static_cast<CabinetControl *>(item);
                            if (m_isInEditMode
                                && CommonFunction::isDeviceSurpportRotation(
                                    cabinet->cabinetInfo()->getDeviceInfo()->getDevModelID()))
                                cabinet->getRotationCenterControl()->setControlVisible(true);
                        }
                    }
                    sceneHasChanged();
                } else {
                    StopAddLineMode();
                }
                m_isDoubleClicked = false;
            } else {
                releaseThroughScene(event);
                updateSelectedItems(false);
                sceneHasChanged();
            }
            break;
        case EditorItem::Device:
        case EditorItem::Group:
        case EditorItem::Rotation:
        case EditorItem::RotationCenter:
        case EditorItem::RotationLever:
        case EditorItem::SelectRect:
        case EditorItem::DeviceBtn:
        case EditorItem::PlainText:
            releaseThroughScene(event);
            updateSelectedItems(false);
            sceneHasChanged();
            break;
        default:
            releaseThroughScene(event);
            break;
        }
    }
    // Finishes adding a prepared block: the preview goes away, the mode flag is cleared, and the
    // cabinets recorded by addCabinetsByOpacityControl become the selection, ready to be moved
    // together.
    if (m_opacityControl && m_opacityControl->getNonManualFlag()) {
        m_opacityControl->hide();
        m_opacityControl->update();
        m_opacityControl->setNonManual(false);
        for (QGraphicsItem *item : qAsConst(m_opacityCabinetInfos))
            item->setSelected(true);
    }
    m_isMousePressed = false;
    m_isMouseMoved = false;
    // Some branches above don't pass the release to the scene, which would leave a grab made by
    // pressMoveRect in place. It is ended here for all of them, unless another button is still
    // down.
    endMoveRectGrab(event);
    if (m_isInEditMode) {
        emit signal_deviceOffsetChange(m_currDeviceItem);
        sceneHasChanged();
    } else {
        sceneHasChanged();
        screenDataChanged();
    }
    update();
}

// Hover is worked out before the press is delivered, so an item learns that the pointer is over it
// before it is pressed. With a grabber the pointer belongs to that item and hover is left alone.
void ScreenScene::pressThroughScene(QGraphicsSceneMouseEvent *event)
{
    if (!mouseGrabberItem())
        m_hover.dispatch(event);
    QGraphicsScene::mousePressEvent(event);
}

void ScreenScene::releaseThroughScene(QGraphicsSceneMouseEvent *event)
{
    // This must be read before the base call, because the scene drops its grabber itself once the
    // last button is released.
    const bool grabbed = mouseGrabberItem();
    QGraphicsScene::mouseReleaseEvent(event);
    // The scene's hover after the last button, which it gives only once an
    // item held the pointer.
    if (grabbed && !event->buttons())
        m_hover.dispatch(event);
}

// The grabber is read before the base call, since delivery may change it. Hover is dispatched only
// for a free move, with no grabber and no button, and its result decides whether the event counts
// as accepted.
void ScreenScene::moveThroughScene(QGraphicsSceneMouseEvent *event)
{
    const bool grabbed = mouseGrabberItem();
    QGraphicsScene::mouseMoveEvent(event);
    if (!grabbed && !event->buttons())
        event->setAccepted(m_hover.dispatch(event));
}

// Takes note of leave and cursor changes for hover, then passes every event on to the base class,
// which still has to do its own work with them.
bool ScreenScene::event(QEvent *event)
{
    if (event->type() == QEvent::Leave) {
        // The view passes on its viewport's leave; one view shows a canvas.
        const auto shown = views();
        if (!shown.isEmpty())
            m_hover.leave(shown.first()->viewport());
    } else if (event->type() == CanvasHover::cursorChangedEvent())
        m_hover.cursorChanged();
    return QGraphicsScene::event(event);
}

// Qt sends this in place of the second press, so mousePressEvent doesn't run for it. The flag set
// here is picked up by the release that follows, which does the actual work. In the other modes a
// double click just returns to normal mode.
void ScreenScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    const PointerEventScope scope(this);
    if (m_sceneMode == SceneModeLocked || (event->buttons() & Qt::RightButton) || event->button() == Qt::RightButton)
        return;
    if (m_sceneMode == SceneModeNormal || m_sceneMode == SceneModeAddLine)
        m_isDoubleClicked = true;
    else
        emit changSceneMode(SceneModeNormal);
    QGraphicsScene::mouseDoubleClickEvent(event);
}

// ---- keys ----

void ScreenScene::keyPressEvent(QKeyEvent *event)
{
    const PointerEventScope scope(this);
    // Keys are ignored while the left button is held, so a drag can't be mixed with an arrow move,
    // a deletion or a change of mode.
    if (m_isMousePressed) {
        update();
        return;
    }
    // This compares the whole modifier set, so Ctrl together with Shift doesn't match.
    // m_isCtrlPressed stays set until a key release, or until a press that misses the cabinets,
    // clears it.
    if (event->modifiers() == Qt::ControlModifier) {
        m_isCtrlPressed = true;
        StopAddLineMode();
        if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
            deleteSelected();
        else if (event->key() == Qt::Key_X)
            cutItems();
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // disposeDropEvent reads this pair: while an arrow key is down it leaves out the refresh
        // of the device controls.
        m_isKeyPressed = true;
        m_isKeyReleased = false;
        moveItemsByKey(event->key());
        break;
    case Qt::Key_Space:
        StopAddLineMode();
        // Space locks the canvas for as long as it is held. The early return leaves out the change
        // notifications below, since no data has changed.
        m_sceneMode = SceneModeLocked;
        emit changSceneMode(SceneModeLocked);
        emit signal_keySpaceOperate();
        return;
    case Qt::Key_Escape:
        StopAddLineMode();
        break;
    default:
        break;
    }
    sceneHasChanged();
    screenDataChanged();
    // The base class sees the key only when nothing is selected. An arrow key that has just moved
    // the selection is thus not also passed on to the scene.
    if (selectedItems().isEmpty())
        QGraphicsScene::keyPressEvent(event);
    update();
}

void ScreenScene::keyReleaseEvent(QKeyEvent *event)
{
    const PointerEventScope scope(this);
    if (m_isMousePressed) {
        update();
        return;
    }
    m_isKeyPressed = false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        m_isKeyReleased = true;
        break;
    case Qt::Key_Space:
        // A held key produces repeated release events. They are skipped so that the canvas stays
        // locked until Space really goes up.
        if (event->isAutoRepeat())
            return;
        m_sceneMode = SceneModeNormal;
        emit changSceneMode(SceneModeNormal);
        emit signal_keySpaceOperate();
        return;
    default:
        break;
    }
    if (m_isInEditMode && m_currDeviceItem)
        emit signal_deviceOffsetChange(m_currDeviceItem);
    sceneHasChanged();
    screenDataChanged();
    m_isCtrlPressed = false;
    if (selectedItems().isEmpty())
        QGraphicsScene::keyReleaseEvent(event);
    update();
}

// Moves the selected cabinets by one step as a single undo step. The move is all or nothing: if
// the result would cross a limit, nothing moves.
void ScreenScene::moveItemsByKey(int key)
{
    // The step is one grid cell when snapping, otherwise one unit. Seen from behind, left and
    // right are mirrored: with a grid width of 16, the Left key then gives an offset of +16 in x.
    // Up and down don't change.
    const double stepX = m_snapToGrid ? m_moveWidth : 1;
    const double stepY = m_snapToGrid ? m_moveHeight : 1;
    const double s = m_viewToFront ? 1 : -1;
    QPointF offset;
    switch (key) {
    case Qt::Key_Left:
        offset = QPointF(-stepX * s, 0);
        break;
    case Qt::Key_Right:
        offset = QPointF(stepX * s, 0);
        break;
    case Qt::Key_Up:
        offset = QPointF(0, -stepY);
        break;
    case Qt::Key_Down:
        offset = QPointF(0, stepY);
        break;
    default:
        break;
    }
    QList<QGraphicsItem *> cabinets;
    for (CabinetControl *cabinet : selectedCabinetItems())
        cabinets.append(cabinet);
    const QRectF r = getCabinetsRectRegion(cabinets);
    if (cabinets.isEmpty())
        return;
    // While a device is edited, a selection that already reaches past the frame's left or top edge
    // can't go further that way. The other two directions are bounded only by the canvas.
    if (m_isInEditMode && m_currDeviceItem) {
        const QRectF f = m_currDeviceItem->getRectArea();
        if ((key == Qt::Key_Left && f.left() > r.left()) || (key == Qt::Key_Up && f.top() > r.top()))
            return;
    }
    const double dx = offset.x(), dy = offset.y();
    // The whole region must stay from 0 up to just below the canvas extent. A region starting at x
    // 3 with a step of 10 to the left would land at -7, so the move is refused rather than
    // shortened.
    if (r.x() + dx < 0 || r.y() + dy < 0 || r.x() + r.width() + dx >= EditorGeometry::kCanvasExtent
        || r.y() + r.height() + dy >= EditorGeometry::kCanvasExtent)
        return;
    m_undoStack->beginMacro(QString());
    // Pushing a command runs it at once, so no separate move is needed. Equal start and end points
    // mean that there is no drag distance, only the offset.
    m_undoStack->push(new MoveCabinetsCommand(cabinets, offset, this, QPointF(0, 0), QPointF(0, 0), false));
    m_undoStack->endMacro();
    update();
}

// ---- selection ----

void ScreenScene::updateSelectedItems(bool keepSingle)
{
    m_selectedItems.clear();
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.size() >= 2) {
        for (QGraphicsItem *item : selected) {
            if (item->type() == EditorItem::Cabinet || item->type() == EditorItem::Line)
                m_selectedItems.append(item);
        }
    } else if (selected.size() == 1) {
        QGraphicsItem *item = selected.first();
        // One-shot flag from groupCabinetHaveDBClick: it suppresses the widening to the group
        // once, then clears itself. The list stays empty for that call.
        if (m_groupCabinetDBClicked) {
            m_groupCabinetDBClicked = false;
        } else if (item->type() == EditorItem::Cabinet) {
            GroupControl *group = keepSingle ? nullptr : getGroupCurrCabinetBelongsTo(item);
            m_selectedItems = group ? group->getCabinets() : selected;
        } else if (item->type() == EditorItem::CabinetCenter && item->parentItem()) {
            // A cabinet's centre isn't movable on its own, so its parent item is recorded in its
            // place.
            m_selectedItems.append(item->parentItem());
        }
    }
}

// Selects the whole wired chain around an item: the cabinets before it, the item itself, those
// after it, and the lines between them. findFrontItems and findBackItems fill the two member lists
// that are joined here.
void ScreenScene::heightLight(QGraphicsItem *item)
{
    m_selectedItems.clear();
    findFrontItems(item);
    findBackItems(item);
    QList<QGraphicsItem *> chain = m_frontItems;
    chain.append(item);
    chain.append(m_backItems);
    const SelectionBatch batch(this);
    for (QGraphicsItem *member : qAsConst(chain)) {
        CabinetControl *cabinet = asCabinet(member);
        if (!cabinet)
            continue;
        cabinet->setSelected(true);
        m_selectedItems.append(cabinet);
        if (cabinet->getLineIn())
            cabinet->getLineIn()->setSelected(true);
        if (cabinet->getLineOut())
            cabinet->getLineOut()->setSelected(true);
    }
}

void ScreenScene::groupCabinetHaveDBClick(QGraphicsItem *item)
{
    m_selectedItems = {item};
    m_groupCabinetDBClicked = true;
}

void ScreenScene::selectAll()
{
    // Uses the full scene rectangle as the selection area. Items count as soon as their shape
    // touches it, so one lying partly outside is selected as well.
    QPainterPath path;
    path.addRect(sceneRect());
    setSelectionArea(path, Qt::IntersectsItemShape);
    updateSelectedItems(false);
    sceneHasChanged();
}

void ScreenScene::selectItemsInArea(const QPainterPath &path)
{
    setSelectionArea(path, Qt::IntersectsItemShape);
    updateSelectedItems(false);
}

// ---- moving ----

void ScreenScene::moveCabinets(const QList<QGraphicsItem *> &items, const QPointF &offset, const QPointF &start,
                               const QPointF &end, bool undo)
{
    // Undo uses the same code with the distance reversed, so both directions treat groups alike.
    const QPointF d = undo ? -offset : offset;
    QList<GroupControl *> groups;
    QList<CabinetControl *> grouped, loose;
    for (QGraphicsItem *item : items) {
        CabinetControl *cabinet = asCabinet(item);
        if (!cabinet)
            continue;
        // Splits the cabinets into grouped and loose ones. Grouped cabinets can't just be shifted,
        // because their position depends on the group's angle, so their groups are collected and
        // handled in a second pass.
        getSelectedGroup(cabinet, groups);
        if (cabinet->hasGroup())
            grouped.append(cabinet);
        else
            loose.append(cabinet);
    }
    // The rotation handle doesn't follow by itself here: it is given its new place explicitly,
    // moved by the same distance as the cabinet.
    for (CabinetControl *cabinet : qAsConst(loose)) {
        cabinet->moveBy(d.x(), d.y());
        CabinetRotationCentre *centre = cabinet->getRotationCenterControl();
        centre->setControlPos(centre->scenePos() + d);
    }
    for (GroupControl *group : qAsConst(groups)) {
        const double a = group->getRotationAngle();
        const QPointF c = group->getGroupRotationCenter();
        const QList<QGraphicsItem *> members = group->getCabinets();
        // Counts how many members take part. If all do, the group moves as one body; if only some
        // do, its frame changes shape and has to be measured again.
        int moved = 0;
        for (QGraphicsItem *member : members) {
            if (grouped.contains(static_cast<CabinetControl *>(member)))
                ++moved;
        }
        // The group is turned back to zero first, so that the members and the frame are shifted in
        // their unrotated layout. The old angle a is applied again at the end of both branches.
        rotateGroupItem(group, 0, c);
        group->resetTransform();
        if (moved == members.size()) {
            for (QGraphicsItem *member : members) {
                CabinetControl *cabinet = asCabinet(member);
                if (!cabinet)
                    continue;
                cabinet->moveBy(d.x(), d.y());
                CabinetRotationCentre *centre = cabinet->getRotationCenterControl();
                centre->setControlPos(centre->scenePos() + d);
                cabinet->cabinetInfo()->setRotationCenter(centre->scenePos());
                cabinet->cabinetInfo()->setPositionX(cabinet->scenePos().x());
                cabinet->cabinetInfo()->setPositionY(cabinet->scenePos().y());
            }
            group->updatePosition(group->getRectArea().translated(d));
            rotateGroupItem(group, a, c);
            group->setGroupRotationCenter(c + d);
        } else {
            // For a partial move the distance between start and end takes precedence over the
            // offset. If the two points are equal, as with a keyboard move, the offset is used.
            QPointF e = offset;
            if (std::abs(end.x() - start.x()) > 1e-12 || std::abs(end.y() - start.y()) > 1e-12)
                e = end - start;
            if (undo)
                e = -e;
            for (QGraphicsItem *member : members) {
                CabinetControl *cabinet = asCabinet(member);
                if (!cabinet)
                    continue;
                if (grouped.contains(cabinet))
                    cabinet->moveBy(e.x(), e.y());
            }
            // Takes the group's share out of each member's angle so that the frame can be measured
            // unrotated. A member at 75 degrees in a group at 30 is measured at 45. Its full angle
            // is kept in the cabinet, because the next loop has to bring it back.
            for (QGraphicsItem *member : members) {
                CabinetControl *cabinet = asCabinet(member);
                if (!cabinet)
                    continue;
                CabinetInfo *info = cabinet->cabinetInfo();
                cabinet->setAngleBeforeGroupRation(info->getRotationAngle());
                rotateItem(cabinet, info->getRotationAngle() - a);
                info->setRotationAngle(float(info->getRotationAngle() - a));
            }
            // This must sit between the two loops: only here do the members have the angles that
            // match an unrotated group.
            group->updatePosition(getCabinetsRectRegion(members));
            for (QGraphicsItem *member : members) {
                CabinetControl *cabinet = asCabinet(member);
                if (!cabinet)
                    continue;
                CabinetInfo *info = cabinet->cabinetInfo();
                info->setRotationAngle(float(cabinet->getAngleBeforeGroupRation()));
                cabinet->setAngleBeforeGroupRation(0);
                rotateItem(cabinet, info->getRotationAngle());
                info->setPositionX(cabinet->scenePos().x());
                info->setPositionY(cabinet->scenePos().y());
            }
            rotateGroupItem(group, a, c);
        }
    }
}

void ScreenScene::moveCabinets(const QPointF &offset, const QList<QGraphicsItem *> &items)
{
    // A distance below one unit on both axes isn't worth an undo step. The signals below still go
    // out, so that displayed values are brought back in line with the unchanged positions.
    if (std::abs(offset.x()) >= 1 || std::abs(offset.y()) >= 1) {
        m_undoStack->beginMacro(QString());
        m_undoStack->push(new MoveCabinetsCommand(items, offset, this, QPointF(0, 0), QPointF(0, 0), false));
        m_undoStack->endMacro();
        if (focusItem())
            focusItem()->clearFocus();
    }
    emit signal_deviceOffsetChange(m_currDeviceItem);
    screenDataChanged();
}

void ScreenScene::setCabinetPos(const QPointF &p)
{
    const QList<CabinetControl *> cabinets = selectedCabinetItems();
    if (selectedItems().isEmpty())
        return;
    for (CabinetControl *cabinet : cabinets) {
        // The offset is worked out for each cabinet from its own recorded position, and each move
        // is its own command. The recorded and the wanted position go along as start and end,
        // which moveCabinets prefers over the offset for part of a group.
        const QPointF q(cabinet->cabinetInfo()->getPosX(), cabinet->cabinetInfo()->getPosY());
        const QPointF offset(p.x() != q.x() ? p.x() - q.x() : 0, p.y() != q.y() ? p.y() - q.y() : 0);
        m_undoStack->push(new MoveCabinetsCommand({cabinet}, offset, this, q, p, false));
        screenDataChanged();
        if (cabinet->getLineIn())
            cabinet->getLineIn()->cabinetPosChanged();
        if (cabinet->getLineOut())
            cabinet->getLineOut()->cabinetPosChanged();
        if (m_isInEditMode && m_currDeviceItem)
            emit signal_deviceOffsetChange(m_currDeviceItem);
    }
    screenDataChanged();
    if (focusItem())
        focusItem()->clearFocus();
}

void ScreenScene::slot_deviceCtrlMoveing(QList<QGraphicsItem *> items, QPointF offset, QPointF start, QPointF end,
                                         bool undo)
{
    // The flag covers exactly the duration of the move. disposeDropEvent reads it and doesn't
    // refresh the device controls meanwhile.
    m_isDeviceCtrlMoving = true;
    moveCabinets(items, offset, start, end, undo);
    m_isDeviceCtrlMoving = false;
}

// ---- regions and the move rectangle ----

QRectF ScreenScene::getCabinetsRectRegion(const QList<QGraphicsItem *> &items)
{
    m_cabinetRegions.clear();
    // -1 stands for not set yet, which relies on canvas coordinates being zero or more.
    double minX = -1, minY = -1, maxX = -1, maxY = -1;
    for (QGraphicsItem *item : items) {
        CabinetControl *cabinet = asCabinet(item);
        if (!cabinet)
            continue;
        const QPointF p = cabinet->scenePos();
        const double w = cabinet->getCabinetWidth(), h = cabinet->getCabinetHeight();
        const double r = EditorGeometry::normaliseAngle(cabinet->cabinetInfo()->getRotationAngle())
                         * EditorGeometry::kPi / 180.0;
        // Each corner is turned about the cabinet's top-left corner, where scenePos lies. A
        // cabinet of 100 by 50 at (200, 100) turned by 90 degrees has its corners at (200, 100),
        // (200, 200), (150, 200) and (150, 100), so its region starts at (150, 100) and measures
        // 50 by 100.
        const double cs = std::cos(r), sn = std::sin(r);
        QPolygonF outline;
        for (const QPointF &v : {QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)}) {
            const QPointF corner = (v.x() == 0 && v.y() == 0)
                                       ? p
                                       : QPointF(p.x() + v.x() * cs - v.y() * sn, p.y() + v.x() * sn + v.y() * cs);
            if (minX == -1 || corner.x() <= minX)
                minX = corner.x();
            if (minY == -1 || corner.y() <= minY)
                minY = corner.y();
            maxX = qMax(maxX, corner.x());
            maxY = qMax(maxY, corner.y());
            outline.append(corner);
        }
        m_cabinetRegions.append(outline);
    }
    // The outlines are made relative to the box's corner, so the move rectangle can draw them in
    // its own coordinates wherever it is dragged.
    for (QPolygonF &outline : m_cabinetRegions)
        outline.translate(-minX, -minY);
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

// The same calculation on stored records instead of items on the canvas. It leaves
// m_cabinetRegions alone, so it can be called while the move rectangle is in use.
QRectF ScreenScene::getCabinetsRectRegion(const QList<CabinetInfo *> &records) const
{
    double minX = -1, minY = -1, maxX = -1, maxY = -1;
    for (const CabinetInfo *info : records) {
        const QPointF p(info->getPosX(), info->getPosY());
        const double w = info->getWidth(), h = info->getHeight();
        const double r = EditorGeometry::normaliseAngle(info->getRotationAngle()) * EditorGeometry::kPi / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        for (const QPointF &v : {QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)}) {
            const QPointF corner = (v.x() == 0 && v.y() == 0)
                                       ? p
                                       : QPointF(p.x() + v.x() * cs - v.y() * sn, p.y() + v.x() * sn + v.y() * cs);
            if (minX == -1 || corner.x() <= minX)
                minX = corner.x();
            if (minY == -1 || corner.y() <= minY)
                minY = corner.y();
            maxX = qMax(maxX, corner.x());
            maxY = qMax(maxY, corner.y());
        }
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

// Places the move rectangle over what is about to be dragged: either one cabinet not yet selected,
// or the whole selection. The cabinets go into m_moveRectItems, which moveSelectedCabinets reads
// on release. With Ctrl held the click only changes the selection, so no rectangle is shown.
void ScreenScene::showMoveRect(bool keepSelection, QGraphicsItem *item)
{
    if (m_isCtrlPressed)
        return;
    m_moveRectItems.clear();
    bool rotated = false;
    QRectF region;
    if (item && !keepSelection) {
        // Only an enabled cabinet outside any group can be picked up by itself. Returning here
        // leaves m_isMoveRectShown unset, so the release won't commit a move.
        CabinetControl *cabinet = asCabinet(item);
        if (!cabinet || cabinet->hasGroup() || !item->isEnabled())
            return;
        clearSelection();
        item->setSelected(true);
        m_moveRectItems.append(item);
        // The angle is cut to whole degrees, so 0.5 counts as not rotated, and so does a full turn
        // of 360.
        rotated = int(cabinet->cabinetInfo()->getRotationAngle()) % 360 != 0;
        region = getCabinetsRectRegion(m_moveRectItems);
        m_isMoveRectShown = true;
    } else {
        for (CabinetControl *cabinet : selectedCabinetItems()) {
            m_moveRectItems.append(cabinet);
            if (int(cabinet->cabinetInfo()->getRotationAngle()) % 360 != 0)
                rotated = true;
        }
        region = getCabinetsRectRegion(m_moveRectItems);
        // Without a selection to keep, or with no cabinet in it, there is nothing to drag. The
        // flag is set only after this test.
        if (!keepSelection || m_moveRectItems.isEmpty())
            return;
        m_isMoveRectShown = true;
    }
    if (m_cabinetRegions.isEmpty())
        return;
    if (m_isInEditMode && !m_moveRectItems.isEmpty())
        m_selectRectControl->setRectControl(static_cast<CabinetControl *>(m_moveRectItems.first())->getRectControl());
    // The start position is the reference for the whole drag: the release subtracts it from the
    // rectangle's final position to get the distance for the cabinets.
    m_moveRectStartPos = region.topLeft();
    m_selectRectControl->setPos(region.topLeft());
    m_selectRectControl->setWidth(region.width());
    m_selectRectControl->setHeight(region.height());
    m_selectRectControl->setIsCabinetRotated(rotated);
    m_selectRectControl->update();
    m_selectRectControl->setCabinetsVertices(m_cabinetRegions);
    emit signal_movingCabinets(true);
}

// Turns the finished drag into one undo step. If the pointer moved less than one unit on both axes
// it was a click, and only the selection is renewed.
void ScreenScene::moveSelectedCabinets(const QPointF &start, const QPointF &end)
{
    const QPointF offset = end - start;
    if (std::abs(offset.x()) >= 1 || std::abs(offset.y()) >= 1) {
        m_undoStack->beginMacro(QString());
        m_undoStack->push(new MoveCabinetsCommand(m_moveRectItems, offset, this, start, end, false));
        m_undoStack->endMacro();
    }
    for (QGraphicsItem *item : qAsConst(m_moveRectItems)) {
        item->setSelected(true);
        CabinetControl *cabinet = asCabinet(item);
        // The rotation handle is offered only while editing a device, and only for models that
        // support rotation.
        if (m_isInEditMode && cabinet
            && CommonFunction::isDeviceSurpportRotation(cabinet->cabinetInfo()->getDeviceInfo()->getDevModelID()))
            cabinet->getRotationCenterControl()->setControlVisible(true);
    }
}

// ---- adding ----

void ScreenScene::setAddCabinetsMode(bool on)
{
    const auto all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() == EditorItem::CabinetCenter)
            static_cast<CabinetCenterControl *>(item)->setTakesHover(!on);
    }
    if (on && m_opacityControl)
        m_opacityControl->hide();
}

void ScreenScene::setopControlVisible(bool visible)
{
    if (!m_opacityControl)
        return;
    m_opacityControl->setVisible(visible);
    m_opacityControl->update();
}

void ScreenScene::showOpacityCtrlWhileAddCabinetsNonManual(bool nonManual)
{
    if (!m_opacityControl)
        return;
    m_opacityControl->setVisible(nonManual);
    m_opacityControl->update();
    m_opacityControl->setNonManual(nonManual);
}

// Sets the size on the canvas and the number of cabinets that may still be added, where -1 means
// no limit. If no device frame on the canvas matches the current device, receivers are told to
// disable the device operations.
void ScreenScene::setCabinetSize(const QSize &size, int count)
{
    m_cabinetSize = size;
    if (m_opacityControl)
        m_opacityControl->setUnitSize(size);
    m_canAddCount = count;
    bool found = false;
    for (DeviceControl *frame : qAsConst(m_deviceControls)) {
        const DeviceBaseInfo *device = frame->getDeviceInfo();
        if (device->getCommPortName() == m_currDeviceInfo->getCommPortName()
            && device->getDeviceID() == m_currDeviceInfo->getDeviceID())
            found = true;
    }
    if (!found)
        emit signal_deviceSelectChanged(OperateDisabled);
}

void ScreenScene::setCabinetFactory(const QString &factory, const QString &name, float width, float height,
                                    float weight, int power, int voltage, float pointSpace,
                                    const QString &configPath)
{
    m_cabinetFactory = factory;
    m_cabinetName = name;
    m_cabinetWidth = width;
    m_cabinetHeight = height;
    m_cabinetWeight = weight;
    m_cabinetPower = power;
    m_cabinetVoltage = voltage;
    m_cabinetPointSpace = pointSpace;
    // An empty path is replaced by one built from factory, name and m_cabinetSize. setCabinetSize
    // therefore has to be called before this method, or the path will carry the previous type's
    // size.
    m_cabinetConfigPath = configPath.isEmpty()
                              ? cabinetPackagePath(factory, name, m_cabinetSize.width(), m_cabinetSize.height())
                              : configPath;
}

// Takes over a cabinet record as the template for adding. uiSize and uiHsize are the values shown
// for the cabinet, while width and height are its size on the canvas. Factory and name are left as
// setCabinetFactory set them. Clearing m_lastAddedCabinet keeps the next cabinet from being wired
// to one of the previous template.
void ScreenScene::setAddHavedCabinet(const StructCabinet &record, bool hasDevice)
{
    m_addHaveDeviceCabinet = hasDevice;
    m_structCabinet = record;
    m_cabinetWidth = record.uiSize;
    m_cabinetHeight = record.uiHsize;
    m_cabinetWeight = record.weight;
    m_cabinetPower = record.power;
    m_cabinetVoltage = record.voltage;
    m_cabinetPointSpace = record.pointSpace;
    setCabinetSize(QSize(record.width, record.height), record.count);
    m_lastAddedCabinet = nullptr;
}

void ScreenScene::setAddNormarCabinet(bool flag)
{
    m_addHaveDeviceCabinet = flag;
    m_lastAddedCabinet = nullptr;
}

void ScreenScene::setCabinetInfoText(const QString &rows, const QString &columns, const QString &size)
{
    if (m_opacityControl)
        m_opacityControl->setCabinetInfoText(rows, columns, size);
}

void ScreenScene::setAddCabinetsBlock(int columns, int rows)
{
    // At least one column and one row, so the preview can't shrink to nothing.
    m_blockColumns = qMax(1, columns);
    m_blockRows = qMax(1, rows);
}

// Works out from a drag how many rows and columns it covers and which way the block grows. Both
// points are in-out: they are rewritten as the edges createCabinets measures from, so callers who
// still need the press position must keep a copy.
OpacityControl::enumDirection ScreenScene::getAddCabinetsDirection(QPointF &s, QPointF &e, int &rows, int &columns,
                                                                   const QSize &cell) const
{
    const int w = cell.width(), h = cell.height();
    if (w < 1 || h < 1) {
        // No cabinet type yet: nothing to divide by.
        rows = columns = 0;
        return OpacityControl::AllRaise;
    }
    const int hw = w / 2, hh = h / 2;
    // Only the end is held to the canvas, so dragging beyond the edge doesn't make the block any
    // larger.
    e.setX(qBound(0.0, e.x(), EditorGeometry::kCanvasExtent));
    e.setY(qBound(0.0, e.y(), EditorGeometry::kCanvasExtent));
    const int dx = int(std::trunc(std::abs(s.x() - e.x())));
    const int dy = int(std::trunc(std::abs(s.y() - e.y())));
    // Rounds up, so that a cabinet begun is a cabinet counted: 250 units with a width of 100 give
    // 3 columns, while 200 give exactly 2.
    columns = dx / w + (dx % w ? 1 : 0);
    rows = dy / h + (dy % h ? 1 : 0);
    // Half a cabinet around the press counts as no movement on that axis. With a width of 100 and
    // a press at x 500, the direction is left up to 450, right from 550, and neutral in between.
    const int horizontal = e.x() <= s.x() - hw ? -1 : (e.x() >= s.x() + hw ? 1 : 0);
    const int vertical = e.y() <= s.y() - hh ? -1 : (e.y() >= s.y() + hh ? 1 : 0);
    OpacityControl::enumDirection direction = OpacityControl::AllRaise;
    if (horizontal == 0) {
        if (vertical == -1) {
            direction = OpacityControl::AllDecrease;
            columns = 1;
            e = QPointF(s.x() + hw, s.y() + hh);
        } else if (vertical == 1) {
            columns = 1;
            e = QPointF(s.x() + hw, s.y() + rows * h + hh);
        }
    } else if (horizontal == 1) {
        if (vertical == -1) {
            // Right and up: the block's left edge is half a cabinet left of the press, and its
            // bottom edge half a cabinet below it. createCabinets subtracts the rows from that
            // bottom edge.
            direction = OpacityControl::XRaiseYDec;
            e = QPointF(s.x() + columns * w + hw, s.y() + hh);
            s.setX(s.x() - hw);
        } else if (vertical == 0) {
            rows = 1;
            e = QPointF(s.x() + columns * w + hw, s.y() + hh);
        } else {
            e = QPointF(s.x() + columns * w + hw, s.y() + rows * h + hh);
        }
    } else {
        if (vertical == -1) {
            direction = OpacityControl::AllDecrease;
            e = QPointF(s.x() + hw, s.y() + hh);
        } else if (vertical == 0) {
            direction = OpacityControl::AllDecrease;
            rows = 1;
            e = QPointF(s.x() + hw, s.y() + hh);
        } else {
            // Left and down, the mirror image: the right edge comes from e and the top edge from
            // s, each half a cabinet away from the press.
            direction = OpacityControl::XDecYRaise;
            e = QPointF(s.x() + hw, s.y() + rows * h + hh);
            s.setY(s.y() - hh);
        }
    }
    return direction;
}

// Fills the dragged area with cabinets, or with create false only shows the size in the preview.
// Nothing is created if the block would break the limit for the screen, since it is admitted as a
// whole or not at all.
void ScreenScene::createCabinets(QPointF start, QPointF end, bool create)
{
    if (m_cabinetSize.width() < 1 || m_cabinetSize.height() < 1)
        return;
    // getAddCabinetsDirection may shift start, but the AllRaise case needs the true press position
    // to centre the first cabinet on it.
    const QPointF pressed = start;
    int rows = 0, columns = 0;
    const auto direction = getAddCabinetsDirection(start, end, rows, columns, m_cabinetSize);
    rows = qMax(1, rows);
    columns = qMax(1, columns);
    if (!create) {
        if (m_opacityControl)
            m_opacityControl->setSizeInfo(columns, rows, direction);
        return;
    }
    // The count is taken whole: a block can never wrap a 16-bit counter.
    if (isCabinetsCountExceededInCurrScreen(quint32(rows) * quint32(columns)))
        return;
    m_undoStack->beginMacro(QString());
    const int w = m_cabinetSize.width(), h = m_cabinetSize.height();
    double x0 = 0, y0 = 0;
    LineConnectType pattern = LeftTopToRightBottom;
    switch (direction) {
    case OpacityControl::AllRaise:
        x0 = pressed.x() - w / 2.0;
        y0 = pressed.y() - h / 2.0;
        break;
    // Growing left or up, the block is laid out backwards from its far edge. With cells of 100 by
    // 100, a press at (500, 500) and a release at (250, 500), there are 3 columns and 1 row and
    // end becomes (550, 550), so the block starts at (250, 450). Its last cabinet covers x 450 to
    // 550 and is centred on the press.
    case OpacityControl::AllDecrease:
        x0 = end.x() - columns * w;
        y0 = end.y() - rows * h;
        pattern = RightBottomToLeftTop;
        break;
    case OpacityControl::XRaiseYDec:
        x0 = start.x();
        y0 = end.y() - rows * h;
        pattern = BottomLeftToTopRight;
        break;
    case OpacityControl::XDecYRaise:
        x0 = end.x() - columns * w;
        y0 = start.y();
        pattern = TopRightToBottomLeft;
        break;
    }
    addCabinets(rows, columns, false, m_autoLine, pattern, QPoint(int(x0), int(y0)));
    m_undoStack->endMacro();
}

// Builds a cabinet from the current template and port. It isn't on the canvas yet: the caller must
// pass it on to addCabinet, which gives it a position and puts it there through the undo stack.
CabinetControl *ScreenScene::makeCabinetForAdd() const
{
    auto *item = new CabinetControl(CabinetRect);
    item->setCabinetWidth(m_cabinetSize.width());
    item->setCabinetHeight(m_cabinetSize.height());
    item->m_centerControl->setParentSize(QSizeF(m_cabinetSize));
    CabinetInfo *info = item->cabinetInfo();
    info->setFactory(m_cabinetFactory);
    info->setCabinetName(m_cabinetName);
    info->setCabinetsize(CabinetMeasure(m_cabinetWidth));
    info->setCabinetHsize(CabinetMeasure(m_cabinetHeight));
    info->setCabinetweight(CabinetMeasure(m_cabinetWeight));
    info->setCabinetpower(CabinetPower(m_cabinetPower));
    info->setCabinetPointspace(CabinetMeasure(m_cabinetPointSpace));
    info->setCabinetConfigPath(m_cabinetConfigPath);
    info->setWidth(uint(m_cabinetSize.width()));
    info->setHeight(uint(m_cabinetSize.height()));
    info->setDeviceinfo(m_currDeviceInfo);
    // The device index is written after setDeviceinfo, since it goes into the record that call has
    // just set. In the other order the current index would be overwritten.
    info->getDeviceInfo()->setDeviceID(qint8(m_currDeviceId));
    info->setUnPortID(qint8(m_currPortId));
    return item;
}

// Lays out a block row by row from its top-left corner. The unnamed parameters have no effect, and
// the result is true in every case, even if nothing was added. The caller opens the undo macro.
bool ScreenScene::addCabinets(int rows, int columns, bool, bool wire, LineConnectType pattern, QPoint topLeft,
                              OpacityControl::enumDirection)
{
    if (!(m_canAddCount == -1 || m_structCabinet.count > 0))
        return true;
    const bool batch = rows > 1 || columns > 1;
    const int w = m_cabinetSize.width(), h = m_cabinetSize.height();
    QList<QGraphicsItem *> made;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The stock is tested before each cabinet, because it may run out while the block is
            // being built.
            if (m_addHaveDeviceCabinet && m_structCabinet.count <= 0) {
                emit changSceneMode(SceneModeNormal);
                break;
            }
            CabinetControl *item = makeCabinetForAdd();
            // For cells of 128 by 128 starting at (0, 0), the cabinet in row 1 and column 2 goes
            // to (256, 128). The batch flag keeps addCabinet from drawing its own line to the
            // previous cabinet.
            addCabinet(item, QPoint(topLeft.x() + c * w, topLeft.y() + r * h), false, batch);
            made.append(item);
        }
    }
    // Wiring a block waits until all its cabinets exist, because the pattern decides their order
    // in the chain and that differs from the order of creation.
    if (wire && batch)
        addLineForCabinets(pattern, made);
    emit addCabinetsSignal();
    return true;
}

// Sets up a cabinet and puts it on the canvas. With loading set it restores a stored state and
// goes in directly, without an undo step. Otherwise it is pushed as a command and, if automatic
// lines are on, linked to its port's chain. batch leaves that linking to the caller.
void ScreenScene::addCabinet(CabinetControl *item, QPoint topLeft, bool loading, bool batch)
{
    CabinetInfo *info = item->cabinetInfo();
    info->setPositionX(double(topLeft.x()));
    info->setPositionY(double(topLeft.y()));
    item->setPos(topLeft);
    info->setPositionX(item->scenePos().x());
    info->setPositionY(item->scenePos().y());
    item->setScale(m_scale);
    // A package of the library folder the cabinet names stays its package:
    // the library gives a type a spare name when another type's package has
    // the standard one. Any other path becomes the standard name.
    const QString own = info->getCabinetConfigPath();
    const QString prefix = QStringLiteral("/Cabinets/");
    const QString file = own.mid(prefix.size());
    // The name must be a single plain file name below the prefix: "/Cabinets/a" stays, while
    // "/Cabinets/x/a" and "/Cabinets/.." are replaced by the standard path.
    const QString path = own.startsWith(prefix) && !file.isEmpty() && !file.contains(QLatin1Char('/'))
                                 && !file.contains(QLatin1Char('\\')) && file != QLatin1String("..")
                                 && file != QLatin1String(".")
                             ? own
                             : cabinetPackagePath(info->getFactory(), info->getCabinetName(), int(info->getWidth()),
                                                  int(info->getHeight()));
    if (m_lastPackagePath != path)
        m_lastPackagePath = path;
    info->setCabinetConfigPath(m_lastPackagePath);
    if (!m_screenName.isEmpty())
        info->setScreenName(m_screenName);
    item->slot_sysLanguageChanged(nullptr, SYS_LANG_EN);
    m_cabinets.append(item);
    // Centre and angle are read now because the loading branch calls methods that may rewrite them
    // before they are needed for the turn.
    const QPointF centre = info->getRotationCenter();
    const double angle = info->getRotationAngle();
    const double h = item->getCabinetHeight();
    // Short cabinets get a lever reaching 30 units past the edge as measured from the middle: a
    // height of 128 gives 94. From 256 up the length stays at 100.
    item->getRotationCenterControl()->setLeverLen(h < 256 ? h / 2 + 30 : 100);

    if (loading) {
        // 255 is the unsigned reading of -1, meaning no device. Port and connect ID are reset
        // along with it, so the record can't claim a place in a chain without a device.
        if (quint8(info->getDeviceInfo()->getDeviceID()) == 255) {
            info->setUnPortID(-1);
            info->setUnConnectID(0xFFFF);
        }
        myAddItem(item, true);
        addCabinetToDevice(item);
        if (!batch)
            setItemRotationCenter(item, info->getRotateCenterType());
        // The pivot must be set before turning. The turn moves the item's top-left corner, so the
        // recorded position is read back afterwards, and lever and handle are brought to the new
        // state last.
        if (std::abs(angle) > 1e-5) {
            item->setPtCenter(centre);
            rotateItem(item, angle);
            info->setRotationAngle(float(angle));
            info->setPositionX(item->scenePos().x());
            info->setPositionY(item->scenePos().y());
            rotateRotationLever(item);
            item->getRotationCenterControl()->setControlPos(centre);
        } else {
            setItemRotationCenter(item, CabinetInfo::Center);
        }
    } else {
        CabinetRotationCentre *handle = item->getRotationCenterControl();
        const QPointF middle = item->scenePos() + QPointF(item->getCabinetWidth() / 2, item->getCabinetHeight() / 2);
        handle->setControlPos(middle);
        setItemRotationCenter(item, info->getRotateCenterType());
        // Pushing the command runs it at once. The current device and port are written after it,
        // so they are the values that stand when the wiring below looks at the record.
        m_undoStack->push(new AddCabinetCommand(item, this, QPointF(topLeft), false, QPointF(0, 0)));
        info->setDeviceinfo(m_currDeviceInfo);
        info->getDeviceInfo()->setDeviceID(qint8(m_currDeviceId));
        info->setUnPortID(qint8(m_currPortId));
    }

    if (m_opacityControl && m_opacityControl->getNonManualFlag()) {
        info->setUnPortID(-1);
        info->setUnConnectID(0xFFFF);
        DeviceBaseInfo none;
        info->setDeviceinfo(&none);
    } else if (!loading && m_currDeviceId >= 0 && m_currPortId >= 0 && m_autoLine && !batch) {
        // Links a single added cabinet to the end of its port's chain. If findEqualCbainet returns
        // the cabinet itself, it is the first on this port and gets connect ID 0 instead of a
        // line. If it returns null, the port has cabinets but none with a place in the chain, so
        // no line is drawn.
        if (info->isBelongDevice()) {
            m_lastAddedCabinet = findEqualCbainet(item, nullptr);
            if (m_lastAddedCabinet == item)
                m_undoStack->push(new setConnectIDCommand(this, item, 0));
        }
        if (m_lastAddedCabinet) {
            if (m_lastAddedCabinet != item) {
                addLineControl(m_lastAddedCabinet, item, false, false);
            } else {
                m_structCabinet.portId = m_currPortId;
                m_undoStack->push(
                    new SetCabinetDataCommand(item, this, m_structCabinet, m_currDeviceInfo, false, true, true));
            }
        }
        m_lastAddedCabinet = item;
    }
    // Connects the cabinet to the canvas. The calls that follow hand it the present display and
    // grid settings, since it wasn't there when those were last changed.
    connectEvent(item);
    if (!loading)
        emit addCabinetsSignal();
    item->sendinfoVisableChanged(m_showSendInfo);
    item->receiveInfoVisableChanged(m_showReciveInfo);
    item->netportInfoVisableChanged(m_showNetPortInfo);
    item->setShowOnlineState(m_showOnlineState);
    item->setSnaptoGrid(m_snapToGrid);
    item->setSnaptoCabinet(m_snapToCabinet);
    item->setSetpofGrid(m_moveStep);
    item->setWidthOfGrid(m_moveWidth);
    item->setHeightOfGrid(m_moveHeight);
}

// Adds a prepared block from records as one undo step, after checking the limit for all of them
// together. The new items are also remembered in m_opacityCabinetInfos, which the release handler
// uses to select them.
void ScreenScene::addCabinetsByOpacityControl(const QList<CabinetInfo *> &records)
{
    if (records.isEmpty())
        return;
    if (isCabinetsCountExceededInCurrScreen(quint32(records.size())))
        return;
    m_undoStack->beginMacro(QString());
    m_opacityCabinetInfos.clear();
    for (CabinetInfo *record : records) {
        auto *item = new CabinetControl(CabinetRect, record);
        item->setCabinetWidth(record->getWidth());
        item->setCabinetHeight(record->getHeight());
        item->m_centerControl->setParentSize(QSizeF(record->getWidth(), record->getHeight()));
        addCabinet(item, QPoint(int(record->getPosX()), int(record->getPosY())), false, false);
        setItemRotationCenter(item, CabinetInfo::Center);
        m_cabinetInfos.append(item);
        m_opacityCabinetInfos.append(item);
    }
    m_undoStack->endMacro();
    emit changSceneMode(SceneModeNormal);
}

void ScreenScene::getCabinetsCountInCurrScreen()
{
    int count = 0;
    const auto all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() == EditorItem::Cabinet)
            ++count;
    }
    // The counter has 16 bits, so a larger number is held at 65535 instead of wrapping round to a
    // small one.
    m_cabinetsCountInCurrScreen = quint16(qMin(count, 65535));
}

// Not a pure test: when the cabinets fit, they are added to the stored total at once, so it must
// be called once per block. With 100 present and a limit of 120, a block of 30 is refused and the
// total stays at 100, while a block of 20 is admitted and makes it 120.
bool ScreenScene::isCabinetsCountExceededInCurrScreen(quint32 count)
{
    // Counted wide and kept only when admitted, so a refused block never
    // blocks the next one and no total can wrap.
    const quint64 total = quint64(m_cabinetsCountInCurrScreen) + count;
    if (total <= m_maxCabinetsCountPerScreen) {
        m_cabinetsCountInCurrScreen = quint16(total);
        return false;
    }
    emit updateStatusBarMessage(tr("当前已经添加%1个箱体,单屏最多只能添加%2个箱体,最后一次添加箱体操作撤销。")
                                    .arg(total)
                                    .arg(m_maxCabinetsCountPerScreen),
                                true);
    return true;
}

// Returns the next connect ID on a port rather than the highest one in use: IDs 0, 1 and 4 give 5.
// A port without connected cabinets gives 0, and a canvas without any cabinet gives 0xFFFF. The
// given cabinet is left out of the maximum.
quint16 ScreenScene::getDeviceMaxConnectedID(CabinetControl *cabinet, int deviceIndex, int portIndex,
                                              const QString &portName)
{
    const auto all = items();
    bool any = false;
    quint16 result = 0;
    for (QGraphicsItem *item : all) {
        CabinetControl *x = asCabinet(item);
        if (!x)
            continue;
        any = true;
        CabinetInfo *info = x->cabinetInfo();
        // A cabinet outside any device can't have a place in a chain, so a leftover ID is cleared
        // in passing. The method therefore changes records as well as reading them.
        if (!x->getDeviceItem()) {
            info->setUnConnectID(0xFFFF);
            continue;
        }
        if (x == cabinet)
            continue;
        if (info->getDeviceInfo()->getDeviceID() == qint8(deviceIndex) && info->getUnPortID() == qint8(portIndex)
            && info->getDeviceInfo()->getCommPortName() == portName && info->getUnConnectID() != 0xFFFF)
            result = qMax<quint16>(result, quint16(info->getUnConnectID() + 1));
    }
    return any ? result : quint16(0xFFFF);
}

// Writes the current device and port straight into the record, with no undo step. Callers that may
// have to take it back keep the old values first, as JoinedPorts does.
void ScreenScene::setCurrCabinetData(CabinetControl *cabinet)
{
    if (!cabinet)
        return;
    cabinet->cabinetInfo()->setDeviceinfo(m_currDeviceInfo);
    cabinet->cabinetInfo()->getDeviceInfo()->setDeviceID(qint8(m_currDeviceId));
    cabinet->cabinetInfo()->setUnPortID(qint8(getCurrStructCabinetData().portId));
}

// Finds the end of the chain on the cabinet's own port, the one with the highest connect ID. There
// are three results: that cabinet; the given one if no other is on the port; or null if others are
// there but none has an ID. Callers treat these cases differently.
CabinetControl *ScreenScene::findEqualCbainet(CabinetControl *cabinet, QList<QGraphicsItem *> *exclude)
{
    if (!cabinet)
        return nullptr;
    const CabinetInfo *mine = cabinet->cabinetInfo();
    bool anyCandidate = false;
    CabinetControl *best = nullptr;
    const auto all = items(Qt::DescendingOrder);
    for (QGraphicsItem *item : all) {
        CabinetControl *other = asCabinet(item);
        if (!other || other == cabinet || (exclude && exclude->contains(item)))
            continue;
        const CabinetInfo *info = other->cabinetInfo();
        if (quint8(info->getDeviceInfo()->getDeviceID()) != quint8(mine->getDeviceInfo()->getDeviceID())
            || quint8(info->getUnPortID()) != quint8(mine->getUnPortID())
            || info->getDeviceInfo()->getCommPortName() != mine->getDeviceInfo()->getCommPortName())
            continue;
        anyCandidate = true;
        if (info->getUnConnectID() == 0xFFFF)
            continue;
        if (!best || info->getUnConnectID() >= best->cabinetInfo()->getUnConnectID())
            best = other;
    }
    return anyCandidate ? best : cabinet;
}

void ScreenScene::connectEvent(CabinetControl *item)
{
    // The cabinet follows the canvas's settings and reports its pointer and
    // drop events to it (see connectFollowers).
    item->followScene(this);
    // The undo stack belongs to the canvas and not to a cabinet, so it is connected once. A
    // connection per cabinet would run the slot many times for each change.
    if (!m_undoIndexConnected) {
        connect(m_undoStack, &QUndoStack::indexChanged, this, &ScreenScene::undoStackChangedSlot);
        m_undoIndexConnected = true;
    }
}

void ScreenScene::connectEvent(const QList<CabinetControl *> &cabinets)
{
    for (CabinetControl *cabinet : cabinets)
        connectEvent(cabinet);
}

// Marks the whole chain of a cabinet while something is dragged over it, since a drop affects all
// of it. The last cabinet entered is remembered so that a leave can be matched with it.
void ScreenScene::updateDragStatus(QGraphicsItem *item, bool entering, int)
{
    m_frontItems.clear();
    m_backItems.clear();
    if (entering) {
        findFrontItems(item);
        findBackItems(item);
        QList<QGraphicsItem *> chain = m_frontItems + m_backItems;
        // When the pointer passes between two cabinets of one chain, the previous one is told to
        // filter its leave event, so that the marking doesn't go out while the drag is still over
        // the same chain.
        if (CabinetControl *previous = m_staticDragItem.data(); previous && chain.contains(previous))
            previous->filterDragLeaveEvent(true);
        m_staticDragItem = asCabinet(item);
        for (QGraphicsItem *member : qAsConst(chain)) {
            if (CabinetControl *cabinet = asCabinet(member))
                cabinet->setDragEnter(true);
        }
    } else {
        // Only a leave from the cabinet entered last clears the marks. When the pointer has
        // already entered another one, that cabinet's marking must stay.
        if (item == static_cast<QGraphicsItem *>(m_staticDragItem.data())) {
            const auto all = items();
            for (QGraphicsItem *other : all) {
                if (CabinetControl *cabinet = asCabinet(other))
                    cabinet->setDragEnter(false);
            }
        }
        if (CabinetControl *previous = m_staticDragItem.data())
            previous->filterDragLeaveEvent(false);
    }
}

// Moves the target's chain to the port of the dropped record. The sizes must match, because the
// cabinets keep their place on the canvas and another size would leave gaps or overlaps.
void ScreenScene::disposeDropEvent(QGraphicsItem *item, StructCabinet record)
{
    CabinetControl *target = asCabinet(item);
    if (!target)
        return;
    if (record.width != int(target->cabinetInfo()->getWidth()) || record.height != int(target->cabinetInfo()->getHeight())) {
        emit updateStatusBarMessage(tr("箱体规格不同，不能置换。"), false);
        return;
    }
    if (m_currDeviceInfo)
        m_currDeviceInfo->setDevOnlineState(1);
    record.online = 1;
    setCurrDeviceInfo(record, true);
    record.count = 1024;
    m_structCabinet = record;
    m_undoStack->beginMacro(QString());
    if (target->hasLine()) {
        QList<CabinetControl *> chain;
        for (QGraphicsItem *member : findFrontItems(target) + findBackItems(target)) {
            if (CabinetControl *c = asCabinet(member))
                chain.append(c);
        }
        chain.append(target);
        // If any cabinet of the chain is already on the dropped port, nothing is replaced: the
        // chain would otherwise be linked to itself.
        bool already = false;
        for (CabinetControl *cabinet : qAsConst(chain)) {
            // Equal indexes on another communication port are another port.
            if (cabinet->cabinetInfo()->getDeviceInfo()->getDeviceID() == qint8(record.deviceId)
                && cabinet->cabinetInfo()->getUnPortID() == qint8(record.portId)
                && cabinet->cabinetInfo()->getDeviceInfo()->getCommPortName() == record.commPortName)
                already = true;
        }
        if (!already) {
            // The port's present chain continues with the dropped one.
            CabinetControl *tail = nullptr;
            // Looks for the highest connect ID on the destination port, leaving out the chain
            // being moved. This is the cabinet the moved chain is attached to.
            const auto all = items(Qt::DescendingOrder);
            for (QGraphicsItem *other : all) {
                CabinetControl *c = asCabinet(other);
                if (!c || chain.contains(c))
                    continue;
                const CabinetInfo *info = c->cabinetInfo();
                if (info->getDeviceInfo()->getDeviceID() == qint8(record.deviceId)
                    && info->getUnPortID() == qint8(record.portId)
                    && info->getDeviceInfo()->getCommPortName() == record.commPortName
                    && info->getUnConnectID() != 0xFFFF
                    && (!tail || info->getUnConnectID() > tail->cabinetInfo()->getUnConnectID()))
                    tail = c;
            }
            // The order matters twice: the cabinets are replaced from the front of the chain to
            // its end, and the line from the old tail must lead to the first of them.
            sortCabinets(chain, 0);
            for (CabinetControl *cabinet : qAsConst(chain)) {
                if (m_structCabinet.count <= 0)
                    break;
                m_undoStack->push(new ReplaceCabinetInfo(this, cabinet, m_currDeviceInfo, nullptr, m_structCabinet));
            }
            if (tail && !chain.isEmpty())
                addLineControl(tail, chain.first(), false, false);
        }
    }
    const auto all = items();
    for (QGraphicsItem *other : all) {
        if (CabinetControl *cabinet = asCabinet(other))
            cabinet->setDragEnter(false);
    }
    emit HaveDeviceCabinetCountChanged();
    // While an arrow key is down or a device frame is being moved, this refresh is left out, so
    // that it doesn't run in the middle of the movement.
    if (!m_isKeyPressed && m_isKeyReleased && !m_isDeviceCtrlMoving) {
        updateOperateDeviceCtrl();
        emit signal_screenDataChanged();
    }
    m_undoStack->endMacro();
}
