/*
 * Builds, names and copies CabinetInfo objects for tests; the objects are allocated with new and
 * belong to the caller.
 */
#pragma once

#include "cabinetinfo.h"

#include <QList>
#include <QString>

// Builds cabinets for the sending tests: port, connection index, exact
// position and size.
inline CabinetInfo *makeCabinet(int port, int connect, double x, double y, uint width = 64, uint height = 64,
                                float angle = 0)
{
    auto *c = new CabinetInfo(width, height);
    c->setUnPortID(qint8(port));
    c->setUnConnectID(quint16(connect));
    c->setPositionX(x);
    c->setPositionY(y);
    c->setRotationAngle(angle);
    return c;
}

// Gives "1:2" for port 1, connection index 2.
inline QString cabinetKey(const CabinetInfo *c)
{
    return QStringLiteral("%1:%2").arg(c->getUnPortID()).arg(c->getUnConnectID());
}

// The copies are separate objects, so a test can change them and keep the originals for
// comparison.
inline QList<CabinetInfo *> copyCabinets(const QList<CabinetInfo *> &cabinets)
{
    QList<CabinetInfo *> out;
    for (const CabinetInfo *c : cabinets)
        out.append(new CabinetInfo(*c));
    return out;
}
