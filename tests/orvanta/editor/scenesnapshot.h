/*
 * Turns a canvas into text that two moments of a test can compare as plain strings. One pass over
 * the scene's items makes the counts, a second over its cabinets and a third over its groups make
 * the rows, and the edit mode and the counts close the text. Nothing on the scene is changed.
 */
#pragma once

#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/groupcontrol.h"
#include "editor/linecontrol.h"
#include "editor/screenscene.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QStringList>

// The state of a canvas as text, cabinet by cabinet (in the order the scene
// made them): whether it is on the canvas, position, port, device, chain
// index, its neighbours in the chain, its frame and group; then the counts of
// lines, frames and groups on the canvas.
inline QString sceneSnapshot(ScreenScene *scene)
{
    const QList<CabinetControl *> all = scene->cabinets();
    // Cabinets are named by their place in the scene's list, so the text holds no addresses and
    // compares between canvases. Null gives "-", a cabinet outside the list gives -1.
    auto number = [&all](const CabinetControl *c) { return c ? QString::number(all.indexOf(const_cast<CabinetControl *>(c))) : QStringLiteral("-"); };
    QStringList rows;
    int lines = 0, frames = 0, groups = 0;
    const auto items = scene->items();
    for (QGraphicsItem *item : items) {
        // A hidden line is left out of the count; frames and groups count whether visible or not.
        lines += item->type() == EditorItem::Line && item->isVisible() ? 1 : 0;
        frames += item->type() == EditorItem::Device ? 1 : 0;
        groups += item->type() == EditorItem::Group ? 1 : 0;
    }
    for (const CabinetControl *c : all) {
        // A cabinet off the canvas gets no row but still takes up its number: with number 1 gone,
        // the rows read 0, 2, 3.
        if (c->scene() != scene)
            continue;
        const CabinetInfo *info = c->cabinetInfo();
        const LineControl *in = c->getLineIn();
        const LineControl *out = c->getLineOut();
        // The incoming line's start is the neighbour before, the outgoing line's end the neighbour
        // after. The values must keep the order of the placeholders.
        rows << QStringLiteral("%1 @%2,%3 a%4 p%5 d%6:%7 i%8 in%9 out%10 f%11 g%12 c%13,%14 e%15")
                    .arg(number(c))
                    .arg(c->scenePos().x())
                    .arg(c->scenePos().y())
                    .arg(c->rotation())
                    .arg(int(info->getUnPortID()))
                    .arg(info->getDeviceInfo()->getCommPortName())
                    .arg(int(info->getDeviceInfo()->getDeviceID()))
                    .arg(info->getUnConnectID())
                    .arg(in ? number(in->getFromCabinet()) : QStringLiteral("-"))
                    .arg(out ? number(out->getToCabinet()) : QStringLiteral("-"))
                    .arg(c->getDeviceItem() ? 1 : 0)
                    .arg(info->getGroupID())
                    .arg(double(info->getRotationCenter().x()))
                    .arg(double(info->getRotationCenter().y()))
                    .arg(c->isEnabled() ? 1 : 0);
    }
    for (const GroupControl *g : scene->groups()) {
        const QRectF r = g->getRectArea();
        rows << QStringLiteral("group %1 %2 n%3 @%4,%5 %6x%7 a%8 c%9,%10")
                    .arg(g->getGroupID())
                    .arg(g->getGroupName())
                    .arg(g->getCabinetsCount())
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(g->getRotationAngle())
                    .arg(g->getGroupRotationCenter().x())
                    .arg(g->getGroupRotationCenter().y());
    }
    rows << QStringLiteral("edit mode %1").arg(scene->isInEditMode() ? 1 : 0);
    rows << QStringLiteral("lines %1 frames %2 groups %3").arg(lines).arg(frames).arg(groups);
    return rows.join(QLatin1Char('\n'));
}
