// Mapping positions: where the selected cabinets sit inside their device's
// input picture, shown in and typed into the cabinet panel.
#include "propertybinding.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "sceneview.h"
#include "screeneditorarea.h"
#include "screenscene.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"

// Shows the offset of the cabinets' common rectangle from the top left corner of the device frame
// in the current view. The first cabinet's device stands for the whole list. With cabinets
// starting at x 300 and the frame at 172 the panel gets "128"; fractions are cut off towards zero.
// Without a frame both fields read "0", and without a device they keep their text.
void PropertyBinding::setMappingPos(const QList<CabinetInfo *> &cabinets)
{
    if (cabinets.isEmpty() || !m_cabinet)
        return;
    const QRectF r = CommonFunction::getCabinetsRectRegionWithoutRotation(cabinets);
    DeviceBaseInfo *device = cabinets.first()->getDeviceInfo();
    if (!device)
        return;
    SceneView *view = m_editor ? m_editor->currentView() : nullptr;
    DeviceControl *frame = view ? view->deviceControl(device) : nullptr;
    if (!frame) {
        m_cabinet->setMappingPosX(QStringLiteral("0"));
        m_cabinet->setMappingPosY(QStringLiteral("0"));
        return;
    }
    const QRectF a = frame->getRectArea();
    m_cabinet->setMappingPosX(QString::number(int(r.left() - a.left())));
    m_cabinet->setMappingPosY(QString::number(int(r.top() - a.top())));
}

// The number passed on only marks which axis was edited, -1 meaning the other one stays. The
// target itself is read back from the panel.
void PropertyBinding::slot_modifyXmapPosition(int x)
{
    if (m_mappingEditable)
        calculatMapingPosition(x, -1);
}

void PropertyBinding::slot_modifyYmapPosition(int y)
{
    if (m_mappingEditable)
        calculatMapingPosition(-1, y);
}

// Moves the selected cabinets so that their common rectangle lands on the typed offset, then
// stores the resulting offset of all the device's cabinets in its frame. Devices whose model
// supports rotation are left alone.
void PropertyBinding::calculatMapingPosition(int xFlag, int yFlag)
{
    ScreenScene *scene = currentScene();
    DeviceControl *frame = scene ? scene->getCurrDeviceItem() : nullptr;
    if (!frame || !m_cabinet || !frame->getDeviceInfo()
        || CommonFunction::isDeviceSurpportRotation(frame->getDeviceInfo()->getDevModelID())
        || frame->cabinetControlsInDevice().isEmpty())
        return;
    QList<QGraphicsItem *> items;
    QList<CabinetInfo *> records;
    const auto selected = scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        if (item->type() == EditorItem::Cabinet) {
            items.append(item);
            records.append(static_cast<CabinetControl *>(item)->cabinetInfo());
        }
    }
    if (records.isEmpty())
        return;
    const QRectF r = CommonFunction::getCabinetsRectRegionWithoutRotation(records);
    const QRectF a = frame->getRectArea();
    const QPointF current = r.topLeft() - a.topLeft();
    // A shown offset of 128 and a typed 200 move the selection by 72; the unedited axis gets 0.
    const double dx = xFlag != -1 ? m_cabinet->getMappingPostionXValue() - current.x() : 0;
    const double dy = yFlag != -1 ? m_cabinet->getMappingPostionYValue() - current.y() : 0;
    scene->moveCabinets(QPointF(dx, dy), items);
    // Gathered after the move, so the common rectangle already counts the new places. It is
    // measured against the frame rectangle read before the move.
    QList<CabinetInfo *> all;
    for (QGraphicsItem *item : frame->cabinetControlsInDevice()) {
        if (item->type() == EditorItem::Cabinet)
            all.append(static_cast<CabinetControl *>(item)->cabinetInfo());
    }
    const QRectF whole = CommonFunction::getCabinetsRectRegionWithoutRotation(all);
    frame->setPtOffset(QPoint(int(whole.left() - a.left()), int(whole.top() - a.top())));
}

void PropertyBinding::updateScreenOffsetInCurDevice(DeviceBaseInfo *device, const QList<StoredScreenOffset> &records)
{
    if (records.isEmpty() || !device || !m_editor || m_editor->screenCount() == 0)
        return;
    for (const StoredScreenOffset &record : records) {
        for (SceneView *view : m_editor->views()) {
            if (view->scene()->getSceneUuid() != record.uuid)
                continue;
            if (DeviceControl *frame = view->deviceControl(device))
                frame->setPtOffset(QPoint(record.offsetX, record.offsetY));
            // The first view whose scene has the record's uuid settles it, even when that view
            // holds no frame for the device.
            break;
        }
    }
}
