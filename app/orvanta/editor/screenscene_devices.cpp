// Device frames on the canvas and their edit mode.
#include "screenscene.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "editorcommands.h"
#include "linecontrol.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"

#include <QHash>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

CabinetControl *asCabinet(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
}

// The IDs are compared as unsigned bytes, so a stored -1 and 255 count as the same ID. The port
// name must match too, because the same ID can occur on different ports.
bool sameDevice(const DeviceBaseInfo *a, const DeviceBaseInfo *b)
{
    return quint8(a->getDeviceID()) == quint8(b->getDeviceID()) && a->getCommPortName() == b->getCommPortName();
}

bool rotatable(const DeviceControl *frame)
{
    return CommonFunction::isDeviceSurpportRotation(frame->getDeviceInfo()->getDevModelID());
}

// The status is the index into both tables below, so their order has to follow the enum, and a
// status past OperateClose returns before it could read beyond their end.
void showOperateButton(DeviceControl *frame, OperateDeviceItemStatus status)
{
    static const char *const names[] = {"offset", "rotation", "close"};
    if (status > OperateClose)
        return;
    const QString base = QStringLiteral(":/Resource/Image/screenScene/svgbtn_%1_").arg(QLatin1String(names[status]));
    DeviceBtnItem *button = frame->getImgBtnItemOperate();
    button->setDeviceBtnItemImg(base + QStringLiteral("normal.svg"), base + QStringLiteral("hover.svg"),
                                base + QStringLiteral("pressed.svg"));
    static const char *const tips[] = {QT_TRANSLATE_NOOP("ScreenScene", "偏移"),
                                       QT_TRANSLATE_NOOP("ScreenScene", "旋转"),
                                       QT_TRANSLATE_NOOP("ScreenScene", "关闭")};
    // The table holds source texts that are only marked for translation; they are translated here,
    // in the language in use at the time of the call.
    button->setToolTip(ScreenScene::tr(tips[status]));
}

} // namespace

// ---- devices on the canvas ----

bool ScreenScene::haveDeviceControl(CabinetControl *cabinet) const
{
    // The frames of the list are the frames on the canvas.
    return cabinet && findDeviceInList(cabinet->cabinetInfo()->getDeviceInfo());
}

DeviceControl *ScreenScene::findDeviceInList(const DeviceBaseInfo *device) const
{
    if (!device)
        return nullptr;
    for (DeviceControl *frame : m_deviceControls) {
        if (sameDevice(frame->getDeviceInfo(), device))
            return frame;
    }
    return nullptr;
}

// Puts a cabinet into the frame of its device and builds that frame when the cabinet is the first
// one there. A cabinet that already has a frame is left alone, so a move to another device must
// clear its device item first.
void ScreenScene::addCabinetToDevice(QGraphicsItem *item)
{
    CabinetControl *cabinet = asCabinet(item);
    if (!cabinet || cabinet->getDeviceItem())
        return;
    CabinetInfo *info = cabinet->cabinetInfo();
    cabinet->setZValue(m_topZValue);
    // A cabinet that no port feeds has no frame.
    if (!info->isBelongDevice() || info->getUnConnectID() == 65535) {
        reportCabinetsInDeviceChanged(nullptr);
        return;
    }
    DeviceControl *frame = findDeviceInList(info->getDeviceInfo());
    if (frame) {
        frame->addToDevice(cabinet);
    } else {
        frame = new DeviceControl(quint16(m_deviceControls.size() + 1), info->getDeviceInfo(), QString());
        frame->holdLabels(m_holdingLabels);
        // When the screen is narrowed to one device, a new frame shows only if it belongs to that
        // device.
        if (m_currDeviceId >= 0)
            frame->setVisible(*m_currDeviceInfo == *info->getDeviceInfo());
        connect(frame, &DeviceControl::signal_deviceCtrlMoving, this, &ScreenScene::slot_deviceCtrlMoveing);
        connect(frame, &DeviceControl::signal_selectCabinetsInDevice, this, &ScreenScene::slot_selectCabinetsInDevice);
        connect(frame, &DeviceControl::signal_enterEditMode, this, &ScreenScene::slot_enterEditMode);
        connect(frame, &DeviceControl::signal_setDefaultCursor, this, &ScreenScene::signal_setViewDefaultCursor);
        connect(frame, &DeviceControl::signal_deviceCtrlMoveStop, this, &ScreenScene::slot_currDeviceMoved);
        connect(frame, &DeviceControl::signal_areaChanged, this, &ScreenScene::signal_deviceAreaChanged);
        // The new frame takes its offset from the record of its first cabinet; those that join
        // later do not change it here.
        frame->setPtOffset(QPoint(info->getOffsetX(), info->getOffsetY()));
        frame->addToDevice(cabinet);
        frame->setCurrentScale(m_scale);
        // Listed before AddDeviceControlSignal goes out, so a receiver that looks the device up
        // finds the new frame.
        m_deviceControls.append(frame);
        myAddItem(frame, true);
        emit AddDeviceControlSignal(frame);
        m_currDeviceItem = frame;
        emit signal_deviceSelectChanged(rotatable(frame) ? OperateRotate : OperateOffset);
        bringToTop(frame);
        frame->slot_recalculateInfoPos();
    }
    emit HaveDeviceCabinetCountChanged();
    reportCabinetsInDeviceChanged(frame);
}

// Takes a cabinet out of its frame and deletes the frame with its last cabinet. The model number
// is reset even when the cabinet turns out to have no frame.
void ScreenScene::removeCabinetFromDevice(QGraphicsItem *item)
{
    CabinetControl *cabinet = asCabinet(item);
    if (!cabinet)
        return;
    cabinet->cabinetInfo()->setModelId(-1);
    if (!cabinet->cabinetInfo()->isBelongDevice() && !cabinet->getDeviceItem())
        return;
    emit HaveDeviceCabinetCountChanged();
    // The frame the cabinet really lies in; a rewired record may already
    // name another device.
    auto *frame = static_cast<DeviceControl *>(cabinet->getDeviceItem());
    if (!frame || !m_deviceControls.contains(frame))
        return;
    frame->removeFromDevice(cabinet);
    cabinet->setDeviceItem(nullptr);
    reportCabinetsInDeviceChanged(frame);
    if (!frame->cabinetControlsInDevice().isEmpty())
        return;
    // The signal carries the frame's device data, so it has to go out while the frame still
    // exists.
    emit signal_removeDeviceControl(m_screenName, *frame->getDeviceInfo());
    disconnect(frame, &DeviceControl::signal_deviceCtrlMoving, this, &ScreenScene::slot_deviceCtrlMoveing);
    disconnect(frame, &DeviceControl::signal_deviceCtrlMoveStop, this, &ScreenScene::slot_currDeviceMoved);
    // Both the list and the current-device pointer let go of the frame before it is deleted, as
    // neither would notice the deletion by itself.
    m_deviceControls.removeOne(frame);
    if (m_currDeviceItem == frame)
        m_currDeviceItem = nullptr;
    if (frame->scene() == this)
        removeItem(frame);
    delete frame;
}

// Raises the frame and the selection in layers. From a top of T with step s, the frame goes to T +
// s, the selected cabinets to T + 2s and their lines to T + 3s, which is the new top. With nothing
// selected, nothing is raised, the given frame included.
void ScreenScene::bringToTop(DeviceControl *frame)
{
    const auto selected = selectedItems();
    if (selected.isEmpty())
        return;
    m_topZValue += m_zValueStep;
    if (frame)
        frame->setZValue(m_topZValue);
    m_topZValue += m_zValueStep;
    QList<CabinetControl *> restacked;
    for (QGraphicsItem *item : selected) {
        if (CabinetControl *c = asCabinet(item))
            restacked << c;
    }
    raiseHeld(selected, m_topZValue);
    followRestacking(restacked);
    m_topZValue += m_zValueStep;
}

// Writes the z value at once when no hold is active. During a hold it only remembers the latest
// raise, so a run of raises over a growing selection is written once.
void ScreenScene::raiseHeld(const QList<QGraphicsItem *> &items, double z)
{
    if (m_restackHolds == 0) {
        for (QGraphicsItem *item : items)
            SetCabinetZValue(item, z);
        return;
    }
    // A later raise takes the whole selection: the one held is overwritten
    // by it when all its items are still selected.
    if (!std::all_of(m_heldRaise.cbegin(), m_heldRaise.cend(), [](QGraphicsItem *item) { return item->isSelected(); }))
        writeHeldRaise();
    m_heldRaise = items;
    m_heldRaiseZ = z;
}

void ScreenScene::writeHeldRaise()
{
    QList<QGraphicsItem *> held;
    // Swapped out first, so the held list is already empty while the items are being changed.
    held.swap(m_heldRaise);
    for (QGraphicsItem *item : qAsConst(held)) {
        // Items taken off the canvas during the hold are not raised.
        if (item->scene() == this)
            SetCabinetZValue(item, m_heldRaiseZ);
    }
}

// Holds nest: with two open, only the second release does the postponed work. A release without a
// hold is ignored.
void ScreenScene::holdRestacking(bool hold)
{
    if (hold) {
        ++m_restackHolds;
        return;
    }
    if (m_restackHolds == 0 || --m_restackHolds > 0)
        return;
    // The order matters: z values first, then the cabinets' lines and frames, and the panels last,
    // so that they read a finished canvas.
    writeHeldRaise();
    QList<CabinetControl *> held;
    held.swap(m_heldRestack);
    followHeldRestacking(held);
    // The panels read the selection once, as it ended.
    const bool change = m_heldSceneChange;
    const bool panels = m_heldPanelsReport;
    // Cleared before the reports go out, so a hold opened by a receiver starts with clean flags
    // and the same report is not repeated.
    m_heldSceneChange = m_heldPanelsReport = false;
    if (change)
        sceneHasChanged();
    else if (panels)
        emit sceneHasChangedSignal(this);
}

// During a hold, any number of requests shrink to one flag and so to one report at the end.
void ScreenScene::reportToPanels()
{
    if (m_restackHolds > 0) {
        m_heldPanelsReport = true;
        return;
    }
    emit sceneHasChangedSignal(this);
}

// The list is taken by value because it is filtered here and a caller passes m_heldRestack itself.
void ScreenScene::followHeldRestacking(QList<CabinetControl *> held)
{
    // Those taken off the canvas meanwhile have nothing to follow here.
    held.erase(std::remove_if(held.begin(), held.end(), [this](CabinetControl *c) { return c->scene() != this; }),
               held.end());
    followRestackingNow(held);
}

void ScreenScene::followRestacking(const QList<CabinetControl *> &cabinets)
{
    if (m_restackHolds == 0) {
        followRestackingNow(cabinets);
        return;
    }
    if (!m_heldRestack.isEmpty()) {
        // A restacking of the same cabinets, or of more, stands for the one
        // held; others follow now, as they would have.
        std::vector<CabinetControl *> later(cabinets.cbegin(), cabinets.cend());
        // Sorted so that each held cabinet is found by binary search, which keeps large selections
        // from comparing every pair. std::less gives unrelated pointers a defined order.
        std::sort(later.begin(), later.end(), std::less<CabinetControl *>());
        const bool covered = std::all_of(m_heldRestack.cbegin(), m_heldRestack.cend(), [&later](CabinetControl *c) {
            return std::binary_search(later.cbegin(), later.cend(), c, std::less<CabinetControl *>());
        });
        // With A and B held, a later A, B, C covers them and simply replaces the held list. A
        // later A, C does not: A and B follow now, and A, C is held instead.
        if (!covered)
            followHeldRestacking(m_heldRestack);
    }
    m_heldRestack = cabinets;
}

void ScreenScene::followRestackingNow(const QList<CabinetControl *> &cabinets)
{
    // Every cabinet's lines follow. A frame measures all its cabinets at
    // each cabinet's report, so it hears only from the last of them, which
    // leaves it as the reports of all did; a group hears from each member.
    QHash<QGraphicsItem *, CabinetControl *> lastOfFrame;
    for (CabinetControl *c : cabinets) {
        if (c->hasGroup()) {
            c->updateLine();
        } else {
            c->updateLinesOnly();
            // An unwired cabinet's report changes no frame.
            if (!lastOfFrame.contains(c->getDeviceItem()) || c->cabinetInfo()->getUnConnectID() != 0xFFFF)
                lastOfFrame.insert(c->getDeviceItem(), c);
        }
    }
    // Runs after the loop, so each frame measures only once the lines of all the cabinets have
    // been brought up to date.
    for (CabinetControl *c : qAsConst(lastOfFrame))
        c->updateLine();
}

// Turns the cabinets of a removed device back into unwired ones and leaves them on the canvas. All
// cabinets are deselected, also those of other devices.
void ScreenScene::resetCabinetsWhenDeviceRemoved(unsigned char deviceIndex, const QString &portName)
{
    const auto all = items();
    QList<CabinetControl *> hit;
    for (QGraphicsItem *item : all) {
        if (CabinetControl *cabinet = asCabinet(item)) {
            cabinet->setSelected(false);
            const DeviceBaseInfo *device = cabinet->cabinetInfo()->getDeviceInfo();
            if (quint8(device->getDeviceID()) == deviceIndex && device->getCommPortName() == portName)
                hit.append(cabinet);
        }
    }
    m_selectedItems.clear();
    if (hit.isEmpty())
        return;
    for (CabinetControl *cabinet : qAsConst(hit)) {
        // A wired-up cabinet is handled through its lines; one without lines is taken out of its
        // frame directly.
        if (cabinet->hasLine()) {
            // Both lines are fetched before the first is removed, so the removal cannot change
            // which ones the loop visits.
            for (LineControl *line : {cabinet->getLineIn(), cabinet->getLineOut()}) {
                if (!line)
                    continue;
                // Held by the scene from now on, so it is freed with it.
                registerLine(line);
                myRemoveItem(line, true);
            }
        } else if (cabinet->getDeviceItem()) {
            removeCabinetFromDevice(cabinet);
        }
        CabinetInfo *info = cabinet->cabinetInfo();
        // 65535 marks the record as unwired, which addCabinetToDevice and followRestackingNow both
        // test for.
        info->setUnConnectID(65535);
        info->setUnPortID(-1);
        info->getDeviceInfo()->setDeviceID(qint8(-1));
        info->getDeviceInfo()->setProperty("DeviceType", -1);
        info->getDeviceInfo()->setCommPortName(QString());
        cabinet->update();
    }
    // Earlier steps refer to the lines and records just changed; undoing
    // them now would rebuild chains of a device that is gone.
    dropUndoHistory();
    emit sceneHasChangedSignal(this);
    update();
}

// Moves cabinets planned on an offline device over to the real one. The old frame is dropped
// whole, the records get the new device, and addCabinetToDevice then builds a frame for the first
// cabinet and puts the rest into it.
void ScreenScene::setCabinetsValueWhenMatched(DeviceBaseInfo *offline, DeviceBaseInfo *real)
{
    if (!offline || !real)
        return;
    QList<CabinetControl *> matched;
    for (CabinetControl *cabinet : qAsConst(m_cabinets)) {
        // m_cabinets also keeps cabinets that are not on the canvas, such as replaced clipboard
        // clones, hence the scene check.
        if (cabinet->scene() == this && *cabinet->cabinetInfo()->getDeviceInfo() == *offline)
            matched.append(cabinet);
    }
    for (DeviceControl *frame : qAsConst(m_deviceControls)) {
        if (!(*frame->getDeviceInfo() == *offline))
            continue;
        disconnect(frame, &DeviceControl::signal_deviceCtrlMoving, this, &ScreenScene::slot_deviceCtrlMoveing);
        disconnect(frame, &DeviceControl::signal_deviceCtrlMoveStop, this, &ScreenScene::slot_currDeviceMoved);
        m_deviceControls.removeOne(frame);
        if (m_currDeviceItem == frame)
            m_currDeviceItem = nullptr;
        // The members lose their pointer to the frame before it is deleted, otherwise they would
        // go on pointing at freed memory.
        for (QGraphicsItem *member : frame->cabinetControlsInDevice()) {
            if (CabinetControl *cabinet = asCabinet(member))
                cabinet->setDeviceItem(nullptr);
        }
        delete frame;
        // The list has just lost an entry, so the loop must not go on over it.
        break;
    }
    for (CabinetControl *cabinet : qAsConst(matched)) {
        // The record changes first, because addCabinetToDevice looks for the frame by the device
        // named there. The device item must be null as well, or that method returns without doing
        // anything.
        cabinet->cabinetInfo()->setDeviceinfo(real);
        cabinet->setDeviceItem(nullptr);
        addCabinetToDevice(cabinet);
    }
    // Earlier steps hold the planned card; undone or redone they would put
    // the cabinets back on a card that no longer exists.
    if (!matched.isEmpty())
        dropUndoHistory();
}

void ScreenScene::dropUndoHistory()
{
    m_undoStack->clear();
    // The change itself is not saved: without steps the stack would read
    // as saved and a close would lose it without asking.
    m_undoStack->resetClean();
}

void ScreenScene::deleteCabinetInDevice(DeviceBaseInfo *device)
{
    if (!device)
        return;
    // Collected before deleting, so that m_cabinets is not being walked while the delete commands
    // run.
    QList<CabinetControl *> doomed;
    for (CabinetControl *cabinet : qAsConst(m_cabinets)) {
        if (cabinet->scene() == this && *cabinet->cabinetInfo()->getDeviceInfo() == *device)
            doomed.append(cabinet);
    }
    if (doomed.isEmpty())
        return;
    // One undo step for the whole device.
    m_undoStack->beginMacro(QString());
    for (CabinetControl *cabinet : qAsConst(doomed))
        deleteCabinet(cabinet);
    m_undoStack->endMacro();
}

void ScreenScene::slot_selectCabinetsInDevice(DeviceControl *frame)
{
    if (!frame)
        return;
    bringToTop(frame);
    m_selectedItems = frame->cabinetControlsInDevice();
    sceneHasChanged();
}

// Outside edit mode the answer is false whatever the items are. In edit mode one cabinet without a
// frame, or of a model that cannot rotate, makes it false. Other items are ignored, so an empty
// list is true there.
bool ScreenScene::isItemsBelongToQS16Device(const QList<QGraphicsItem *> &items) const
{
    for (QGraphicsItem *item : items) {
        CabinetControl *cabinet = asCabinet(item);
        if (!cabinet)
            continue;
        if (!cabinet->getDeviceItem()
            || !CommonFunction::isDeviceSurpportRotation(cabinet->cabinetInfo()->getDeviceInfo()->getDevModelID()))
            return false;
    }
    return m_isInEditMode;
}

bool ScreenScene::isSelectItemsBelongToQS16Device() const
{
    return isItemsBelongToQS16Device(selectedItems());
}

// ---- device edit mode ----

DeviceControl *ScreenScene::getCurrDeviceItem()
{
    // With no frames left, the remembered one cannot be valid and is forgotten before it is handed
    // out.
    if (m_deviceControls.isEmpty())
        m_currDeviceItem = nullptr;
    return m_currDeviceItem;
}

// The mode change and the move back on leaving share one macro, so a single undo reverts both.
void ScreenScene::slot_enterEditMode(DeviceControl *frame, bool enter)
{
    if (!frame)
        return;
    m_undoStack->beginMacro(QString());
    m_undoStack->push(new EnterEditModeCommand(this, frame->cabinetControlsInDevice(), enter));
    moveCabinetsBeforeEditModeChanged(frame, enter);
    m_undoStack->endMacro();
}

// Remembers on entering where the device's cabinets start, and on leaving moves them back there as
// a block. If they started at (100, 50) and now start at (130, 50), the offset is (-30, 0).
// Changes to their arrangement among themselves remain. The command joins the macro its caller has
// opened.
void ScreenScene::moveCabinetsBeforeEditModeChanged(DeviceControl *frame, bool enter)
{
    const QList<QGraphicsItem *> cabinets = frame->cabinetControlsInDevice();
    if (enter) {
        m_editModeOrigin = getCabinetsRectRegion(cabinets).topLeft();
        m_hasEditModeOrigin = !cabinets.isEmpty();
        return;
    }
    // A separate flag: a frame whose cabinets start at the origin still
    // goes back.
    if (!m_hasEditModeOrigin)
        return;
    const QPointF current = getCabinetsRectRegion(cabinets).topLeft();
    const QPointF offset = m_editModeOrigin - current;
    if (std::abs(offset.x()) > 1e-9 || std::abs(offset.y()) > 1e-9)
        m_undoStack->push(new MoveCabinetsCommand(cabinets, offset, this, current, m_editModeOrigin, false));
    m_editModeOrigin = QPointF(0, 0);
    m_hasEditModeOrigin = false;
}

// Switches the canvas between normal work and editing one device. The frame's own cabinets are
// given the frame's area and everything outside the frame is disabled; leaving reverses both.
void ScreenScene::enterEditMode(DeviceControl *frame, bool enter)
{
    if (!frame)
        return;
    m_isInEditMode = enter;
    emit signal_enterEditMode(frame, enter);
    // In edit mode the button offers to close it. Outside, it offers rotation or offset, depending
    // on what the device model supports.
    OperateDeviceItemStatus status = OperateClose;
    if (enter)
        clearSelection();
    else
        status = rotatable(frame) ? OperateRotate : OperateOffset;
    showOperateButton(frame, status);
    emit signal_editModeChanged(status);
    const QList<QGraphicsItem *> members = frame->cabinetControlsInDevice();
    for (QGraphicsItem *item : members) {
        if (CabinetControl *cabinet = asCabinet(item)) {
            cabinet->setIsSettingOffset(enter);
            cabinet->setRectControl(enter ? frame->getRectArea() : QRectF());
        }
    }
    for (CabinetControl *cabinet : qAsConst(m_cabinets)) {
        if (cabinet->scene() != this || cabinet->getDeviceItem() == frame)
            continue;
        cabinet->setEnabled(!enter);
        // The lines are separate items, so disabling a cabinet does not disable them and each is
        // switched on its own.
        if (cabinet->getLineIn())
            cabinet->getLineIn()->setEnabled(!enter);
        if (cabinet->getLineOut())
            cabinet->getLineOut()->setEnabled(!enter);
    }
    clearSelection();
    m_selectedItems.clear();
    frame->update();
    update();
}

void ScreenScene::slot_currDeviceModeChanged(OperateDeviceItemStatus status)
{
    if (m_deviceControls.isEmpty()) {
        m_currDeviceItem = nullptr;
        return;
    }
    if (!m_currDeviceItem)
        return;
    // The request is meant for the device chosen at the moment; a current frame belonging to
    // another device ignores it.
    if (!sameDevice(m_currDeviceItem->getDeviceInfo(), m_currDeviceInfo))
        return;
    // Offset and rotation both enter edit mode, and close leaves it.
    slot_enterEditMode(m_currDeviceItem, status < OperateClose);
}

void ScreenScene::slot_currDeviceMoved(DeviceControl *frame, QPointF offset, QPointF start, QPointF end)
{
    if (!frame || frame->cabinetControlsInDevice().isEmpty())
        return;
    // A shift below one unit on both axes counts as a click: (0.4, 0.9) is dropped, while (0.4, 1)
    // is recorded.
    if (std::abs(offset.x()) < 1 && std::abs(offset.y()) < 1)
        return;
    m_undoStack->beginMacro(QString());
    m_undoStack->push(new MoveCabinetsCommand(frame->cabinetControlsInDevice(), offset, this, start, end, true));
    m_undoStack->endMacro();
    screenDataChanged();
}

// Measures the frame again from its cabinets' unturned rectangles, so turning a cabinet does not
// by itself shift the frame's corner. It does nothing in edit mode, where the cabinets have been
// given the frame's area as it was on entering.
void ScreenScene::updateDeviceControlOffsetWhileRotatingCabinets(DeviceControl *frame)
{
    if (!frame || m_isInEditMode || !rotatable(frame))
        return;
    QList<CabinetInfo *> records;
    for (QGraphicsItem *item : frame->cabinetControlsInDevice()) {
        if (CabinetControl *cabinet = asCabinet(item))
            records.append(cabinet->cabinetInfo());
    }
    if (records.isEmpty())
        return;
    const QRectF region = CommonFunction::getCabinetsRectRegionWithoutRotation(records);
    frame->updateMinPos(region.topLeft());
    frame->updateRectArea();
    update();
}

// Brings the frames up to date after cabinets were removed, which may have changed their extent or
// deleted the last frame. The current frame then places its information again, after the measuring
// it depends on.
void ScreenScene::updateOperateDeviceCtrl()
{
    for (DeviceControl *frame : qAsConst(m_deviceControls)) {
        if (rotatable(frame))
            updateDeviceControlOffsetWhileRotatingCabinets(frame);
    }
    if (m_deviceControls.isEmpty())
        m_currDeviceItem = nullptr;
    else if (m_currDeviceItem)
        m_currDeviceItem->slot_recalculateInfoPos();
}
