/*
 * Builds cabinets from a filled-in record and puts them on a scene at a given point, ready for a
 * test. Both helpers keep one order: the record first, then the control made from it, its size,
 * the size its centre mark works from, and the scene last.
 */
#pragma once

#include "editor/cabinetcontrol.h"
#include "editor/screenscene.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

// Places cabinets on a canvas as a loaded screen would have them.
inline CabinetControl *placeCabinet(ScreenScene *scene, const QPointF &pos, int width = 128, int height = 128,
                                    double angle = 0)
{
    CabinetInfo record;
    record.setWidth(uint(width));
    record.setHeight(uint(height));
    record.setPositionX(pos.x());
    record.setPositionY(pos.y());
    // With a turn, the rotation centre is the placing point itself, not the middle of the cabinet.
    if (angle != 0) {
        record.setRotationAngle(float(angle));
        record.setRotationCenter(pos);
    }
    auto *item = new CabinetControl(CabinetRect, &record);
    item->setCabinetWidth(width);
    item->setCabinetHeight(height);
    item->m_centerControl->setParentSize(QSizeF(width, height));
    // The scene gets whole units while the record keeps the fraction: 400.6 is recorded as such
    // but placed at 400.
    scene->addCabinet(item, QPoint(int(pos.x()), int(pos.y())), true, true);
    return item;
}

// A cabinet on port `port` of device 0 of link "A1", at chain place `index`.
inline CabinetControl *placeWiredCabinet(ScreenScene *scene, const QPointF &pos, int port, int index,
                                         const QString &link = QStringLiteral("A1"))
{
    CabinetInfo record;
    record.setPositionX(pos.x());
    record.setPositionY(pos.y());
    record.getDeviceInfo()->setDeviceID(0);
    record.getDeviceInfo()->setCommPortName(link);
    record.setUnPortID(qint8(port));
    record.setUnConnectID(quint16(index));
    auto *item = new CabinetControl(CabinetRect, &record);
    item->setCabinetWidth(128);
    item->setCabinetHeight(128);
    item->m_centerControl->setParentSize(QSizeF(128, 128));
    scene->addCabinet(item, QPoint(int(pos.x()), int(pos.y())), true, true);
    return item;
}
