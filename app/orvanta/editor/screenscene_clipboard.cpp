// Clipboard, deletion and stacking order of a screen canvas.
#include "screenscene.h"
#include "selectionbatch.h"

#include "orvantadefines.h"
#include "cabinetcontrol.h"
#include "editorcommands.h"
#include "groupcontrol.h"
#include "linecontrol.h"
#include "rotationcontrols.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"

#include <QAction>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

// Static, so all screens share one run of pastes. Each paste without a set position adds 20 to
// both axes, giving offsets of 20, 40, 60 and so on, until setCopiedItems starts again from zero.
QPointF ScreenScene::offsetPt = QPointF(0, 0);

namespace {

CabinetControl *cabinetOf(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
}

// Holds the replaceable question function for all scenes. It is created empty on first use, and
// askQuestion then falls back to the message box.
ScreenScene::QuestionAsker &questionAsker()
{
    static ScreenScene::QuestionAsker asker;
    return asker;
}

} // namespace

void ScreenScene::setQuestionAsker(QuestionAsker asker)
{
    questionAsker() = std::move(asker);
}

int ScreenScene::askQuestion(const QString &text)
{
    if (questionAsker())
        return questionAsker()(m_viewWidget, tr("提示"), text);
    return CustomMegBox::questionMessageBox(m_viewWidget, tr("提示"), text, tr("是"), tr("否"));
}

// The clipboard holds clones and not the selected cabinets, so the originals can be changed or
// deleted afterwards without touching it. Lines and groups in the selection are not copied.
void ScreenScene::copyItems()
{
    qDeleteAll(m_copiedItems);
    m_copiedItems.clear();
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (CabinetControl *c = cabinetOf(item))
            m_copiedItems.append(c->clone());
    }
    emit signal_itemCopied(m_copiedItems);
}

void ScreenScene::setCopiedItems(const QList<QGraphicsItem *> &items)
{
    // The new clones are complete before m_copiedItems is touched, because the list passed in may
    // be m_copiedItems itself.
    QList<QGraphicsItem *> fresh;
    for (QGraphicsItem *item : items) {
        if (CabinetControl *c = cabinetOf(item))
            fresh.append(c->clone());
    }
    // The old clones may be the very list being handed round; they go with
    // the scene.
    for (QGraphicsItem *item : qAsConst(m_copiedItems))
        m_cabinets.append(static_cast<CabinetControl *>(item));
    m_copiedItems = fresh;
    if (QAction *paste = sceneAction(SceneAction::Paste))
        paste->setEnabled(!m_copiedItems.isEmpty());
    sortCopiedData();
    offsetPt = QPointF(0, 0);
}

// Lowest first. A paste gives each copy a higher z value than the one before, so this order keeps
// the copies stacked like their sources.
void ScreenScene::sortCopiedData()
{
    std::sort(m_copiedItems.begin(), m_copiedItems.end(),
              [](QGraphicsItem *a, QGraphicsItem *b) { return a->zValue() < b->zValue(); });
}

void ScreenScene::slot_cutItemChanged(bool cut)
{
    // Only the paste of a cut empties the clipboard: a second cut before any
    // paste has just filled it with its own cabinets, which would be lost.
    if (m_cutFlag && !cut) {
        for (QGraphicsItem *item : qAsConst(m_copiedItems))
            m_cabinets.append(static_cast<CabinetControl *>(item));
        m_copiedItems.clear();
    }
    m_cutFlag = cut;
}

void ScreenScene::cutItems()
{
    if (m_isInEditMode)
        return;
    // The copy comes first, because it reads the selection that the deletions below take apart.
    copyItems();
    const QList<CabinetControl *> cabinets = selectedCabinetItems();
    // A cut of nothing opens no step, so what could be redone stays.
    if (!cabinets.isEmpty()) {
        beginUndoStep();
        for (CabinetControl *c : cabinets)
            deleteCabinet(c);
        endUndoStep();
    }
    emit signal_cutItemsFlagChanged(true);
    if (m_isKeyReleased && !m_isKeyPressed && !m_isDeviceCtrlMoving) {
        updateOperateDeviceCtrl();
        emit signal_screenDataChanged();
    }
}

// Clones each clipboard cabinet onto the canvas as an unwired, ungrouped cabinet, all within one
// undo step, and leaves the copies selected. Nothing happens when the clipboard is empty or the
// screen would exceed its cabinet limit.
void ScreenScene::pasteCopiedData()
{
    if (m_copiedItems.isEmpty())
        return;
    getCabinetsCountInCurrScreen();
    if (isCabinetsCountExceededInCurrScreen(quint32(m_copiedItems.size())))
        return;
    // A set position, the canvas origin included, pastes there. It keeps its
    // corner to itself: the shared offset is the tool bar's run of pastes.
    const bool atPosition = m_hasPastePos;
    QPointF corner;
    if (atPosition) {
        // The corner takes the smallest x and the smallest y separately, so they may come from
        // different cabinets. For cabinets at (100, 50) and (40, 80) it is (40, 50); pasted at
        // (200, 200) they land at (260, 200) and (200, 230), keeping their arrangement.
        double minX = 0, minY = 0;
        bool first = true;
        for (QGraphicsItem *item : qAsConst(m_copiedItems)) {
            minX = first ? item->pos().x() : qMin(minX, item->pos().x());
            minY = first ? item->pos().y() : qMin(minY, item->pos().y());
            first = false;
        }
        corner = QPointF(minX, minY);
    } else {
        offsetPt += QPointF(20, 20);
    }
    beginUndoStep();
    QList<CabinetControl *> pasted;
    for (QGraphicsItem *item : qAsConst(m_copiedItems)) {
        CabinetControl *source = cabinetOf(item);
        CabinetControl *n = source->clone();
        QPointF at = atPosition ? source->pos() + m_pastePos - corner : source->pos() + offsetPt;
        at = QPointF(std::abs(at.x()), std::abs(at.y()));
        n->setPos(at);
        CabinetInfo *info = n->cabinetInfo();
        info->setPositionX(at.x());
        info->setPositionY(at.y());
        // Groups do not travel: a record naming its source's group would
        // put the copy back into it when the screen is read again.
        info->setGroupID(0);
        info->setGroupName(QString());
        info->setGroupCenterX(0);
        info->setGroupCenterY(0);
        n->m_centerControl->setParentSize(QSizeF(int(n->getCabinetWidth()), int(n->getCabinetHeight())));
        info->setRotationCenter(QPointF(0, 0));
        // The copy is cut loose from its source's card and port. 0xFFFF is the connection number
        // that addCabinetToDevice takes as unwired, so the copy gets no frame.
        StructCabinet none;
        none.commPortName.clear();
        none.modelId = -1;
        none.deviceId = -1;
        none.portId = -1;
        n->setDeviceData(none, 0xFFFF);
        info->getDeviceInfo()->setDeviceName(QStringLiteral("NA"));
        n->slot_sysLanguageChanged(nullptr, SYS_LANG_EN);
        const double angle = info->getRotationAngle();
        // The origin is put in the middle before the turn, so the copy turns about its own centre
        // and not about its top-left corner.
        n->setTransformOriginPoint(QPointF(n->getCabinetWidth() / 2, n->getCabinetHeight() / 2));
        n->setRotation(angle);
        m_cabinets.append(n);
        connectEvent(n);
        n->sendinfoVisableChanged(m_showSendInfo);
        n->receiveInfoVisableChanged(m_showReciveInfo);
        n->netportInfoVisableChanged(m_showNetPortInfo);
        n->setShowOnlineState(m_showOnlineState);
        n->setSnaptoGrid(m_snapToGrid);
        n->setSnaptoCabinet(m_snapToCabinet);
        n->setSetpofGrid(m_moveStep);
        n->setWidthOfGrid(m_moveWidth);
        n->setHeightOfGrid(m_moveHeight);
        n->setScale(m_scale);
        emit addCabinetsSignal();
        // push runs the command at once, so the settings made above are in place when the cabinet
        // is added.
        m_undoStack->push(new AddCabinetCommand(n, this, at, false, QPointF(0, 0)));
        // The centre point is worked out from the cabinet's position, size and recorded angle, so
        // this follows all the lines that set them. It also replaces the zero centre written to
        // the record above.
        setItemRotationCenter(n, CabinetInfo::Center);
        m_topZValue += 0.001;
        n->setZValue(m_topZValue);
        pasted.append(n);
    }
    m_selectedItems.clear();
    for (CabinetControl *n : qAsConst(pasted))
        m_selectedItems.append(n);
    SelectionBatch::selectOnly(this, m_selectedItems);
    endUndoStep();
    // A set position serves one paste only; the next one goes back to the running offset unless a
    // new position is given.
    m_pastePos = QPointF(0, 0);
    m_hasPastePos = false;
    emit sceneHasChangedSignal(this);
    emit changSceneMode(SceneModeNormal);
    update();
    emit signal_cabinetPaste();
}

void ScreenScene::pasteAction()
{
    // The canvas menu offers its paste on a locked screen too; the screen
    // keeps its cabinets there, as against the tool bar's paste.
    if (m_sceneMode == SceneModeLocked)
        return;
    pasteCopiedData();
    emit signal_cutItemsFlagChanged(false);
}

void ScreenScene::pasteItems()
{
    pasteCopiedData();
    emit signal_cutItemsFlagChanged(false);
}

void ScreenScene::deleteSelected()
{
    StopAddLineMode();
    const auto selected = selectedItems();
    if (selected.isEmpty())
        return;
    beginUndoStep();
    QList<QGraphicsItem *> cabinets;
    QList<QGraphicsItem *> lines;
    for (QGraphicsItem *item : selected) {
        if (item->type() == EditorItem::Cabinet)
            cabinets.append(item);
        else if (item->type() == EditorItem::Line)
            lines.append(item);
    }
    // Selected lines are deleted by themselves only when no cabinet is selected. Otherwise
    // deleteCabinet takes the lines attached to each cabinet it removes.
    if (cabinets.isEmpty()) {
        for (QGraphicsItem *line : qAsConst(lines))
            deleteCabinetLine(line, false, false);
    } else {
        std::sort(cabinets.begin(), cabinets.end(), &ScreenScene::sortByConnectIDDescending);
        for (QGraphicsItem *c : qAsConst(cabinets))
            deleteCabinet(c);
    }
    endUndoStep();
    if (m_isKeyReleased && !m_isKeyPressed && !m_isDeviceCtrlMoving) {
        updateOperateDeviceCtrl();
        emit signal_screenDataChanged();
    }
    update();
}

void ScreenScene::deleteCabinet(QGraphicsItem *item)
{
    CabinetControl *c = cabinetOf(item);
    if (!c)
        return;
    m_backItems.clear();
    m_frontItems.clear();
    findItemsByBackward(c);
    findItemsByforward(c);
    CabinetControl *previous = nullptr;
    CabinetControl *next = nullptr;
    if (LineControl *in = c->getLineIn()) {
        // The neighbour is read before the push, because pushing the command deletes the line
        // straight away.
        previous = in->getFromCabinet();
        m_undoStack->push(new DeleteLineCommand(this, in, false, true, false));
    }
    if (LineControl *out = c->getLineOut()) {
        next = out->getToCabinet();
        m_undoStack->push(new DeleteLineCommand(this, out, false, true, false));
    }
    // The first or last cabinet of a chain has only one neighbour, so there is nothing to bridge.
    if (previous && next) {
        auto *bridge = new LineControl(previous, next);
        // Each neighbour gives up the side that faces the gap before the bridge takes it: the
        // outgoing one of the previous cabinet and the incoming one of the next.
        previous->deleteLine(false, true);
        next->deleteLine(true, false);
        m_undoStack->push(new AddLineCommand(this, bridge, false));
    }
    if (GroupControl *group = getGroupCurrCabinetBelongsTo(c)) {
        // A group losing its only member is dissolved and not left empty; a larger one is
        // re-placed around its centre after the member has gone.
        if (group->getCabinetsCount() == 1)
            m_undoStack->push(new UnGroupCommand(this, group, group->getCabinets()));
        else {
            m_undoStack->push(new removeCabinetFromGroupCommand(this, group, c));
            recalculateGroupPos(group, group->getCenterControl());
        }
    }
    // The cabinet goes last. Undo runs the commands backwards, so the cabinet is back before its
    // group and its lines are restored to it.
    m_undoStack->push(new deleteCabinetCommand(this, c));
}

void ScreenScene::deleteAll()
{
    StopAddLineMode();
    beginUndoStep();
    m_selectedItems.clear();
    selectAll();
    const QList<CabinetControl *> cabinets = selectedCabinetItems();
    for (CabinetControl *c : cabinets)
        deleteCabinet(c);
    endUndoStep();
    if (m_isKeyReleased && !m_isKeyPressed && !m_isDeviceCtrlMoving) {
        updateOperateDeviceCtrl();
        emit signal_screenDataChanged();
    }
}

void ScreenScene::deleteAllAction()
{
    // Only the answer 1 clears the screen; any other result leaves it untouched.
    if (askQuestion(tr("是否清空当前屏幕?")) == 1)
        deleteAll();
}

// A cabinet's lines are put one step above it, so a caller has to leave that step free for them. A
// line joining two cabinets takes its height from whichever of them is set last. Items other than
// cabinets and groups are left alone.
void ScreenScene::SetCabinetZValue(QGraphicsItem *item, double z)
{
    if (!item)
        return;
    if (CabinetControl *c = cabinetOf(item)) {
        c->setZValue(z);
        if (c->getLineIn())
            c->getLineIn()->setZValue(z + m_zValueStep);
        if (c->getLineOut())
            c->getLineOut()->setZValue(z + m_zValueStep);
    } else if (item->type() == EditorItem::Group) {
        item->setZValue(z);
    }
}

void ScreenScene::sendToBottom()
{
    const auto selected = selectedItems();
    if (selected.isEmpty())
        return;
    // A raise held comes before this lowering.
    writeHeldRaise();
    m_bottomZValue -= m_zValueStep;
    QList<CabinetControl *> restacked;
    for (QGraphicsItem *item : selected) {
        SetCabinetZValue(item, m_bottomZValue);
        if (CabinetControl *c = cabinetOf(item))
            restacked << c;
    }
    followRestacking(restacked);
    // The second step makes room for the lines. From a bottom of B with step s, the cabinets go to
    // B - s and their lines to B. The next lowering puts cabinets at B - 3s and lines at B - 2s,
    // below everything from this one.
    m_bottomZValue -= m_zValueStep;
}
