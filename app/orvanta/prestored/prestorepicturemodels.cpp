/*
 * Derives from one screen record what the prestored picture page needs to reach the hardware: the
 * record itself by id, its distinct output ports, its devices, their communication ports and the
 * largest cabinet area. Just the port list creates objects; it is kept in m_ports and lent out, so
 * its pointers last until the next build or the destructor. The lookups that take a screen accept
 * null and then yield an empty list or 0.
 */
#include "prestored/prestorepicturemodels.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"

#include <algorithm>

PrestorePictureModels::~PrestorePictureModels()
{
    qDeleteAll(m_ports);
}

ScreenDataInEditZone *PrestorePictureModels::currentScreen(const QList<ScreenDataInEditZone *> &screens,
                                                           const QUuid &current)
{
    // A null id matches nothing, so a record whose own id was never set cannot be picked by
    // accident.
    if (current.isNull())
        return nullptr;
    for (ScreenDataInEditZone *screen : screens)
        if (screen && screen->uuid == current)
            return screen;
    return nullptr;
}

QList<PortInfo *> PrestorePictureModels::getPrestorePicModel(const ScreenDataInEditZone *screen)
{
    // The frame and a running chain copy what they keep; the old records can go.
    qDeleteAll(m_ports);
    m_ports.clear();
    if (!screen)
        return m_ports;
    for (auto it = screen->devicePoints.cbegin(); it != screen->devicePoints.cend(); ++it) {
        const DeviceBaseInfo *device = it.key();
        if (!device)
            continue;
        for (const CabinetInfo *cabinet : screen->cabinets) {
            // Cabinet and device are matched by model, communication port and device id, not by
            // pointer, so separate objects that describe one card still match.
            const DeviceBaseInfo *owner = cabinet ? cabinet->getDeviceInfo() : nullptr;
            if (!owner || owner->getDevModelID() != device->getDevModelID()
                || owner->getCommPortName() != device->getCommPortName()
                || owner->getDeviceID() != device->getDeviceID())
                continue;
            // The record is built first, compared with those kept and dropped if known: cabinets
            // on ports 0, 0, 1, 0 of one device leave two records, 0 and 1.
            auto *port = new PortInfo(device->getDevModelID(), device->getCommPortName(), device->getDeviceID(),
                                      device->isHasChildPort(), device->getPortCount(),
                                      quint8(cabinet->getUnPortID()));
            const bool known = std::any_of(m_ports.cbegin(), m_ports.cend(), [port](const PortInfo *p) {
                return p->getDevModelID() == port->getDevModelID() && p->getCommPortName() == port->getCommPortName()
                       && p->getDeviceID() == port->getDeviceID() && p->isHasChildPort() == port->isHasChildPort()
                       && p->getPortCount() == port->getPortCount() && p->getPortIndex() == port->getPortIndex();
            });
            if (known)
                delete port;
            else
                m_ports.append(port);
        }
    }
    return m_ports;
}

QList<DeviceBaseInfo *> PrestorePictureModels::getPrestorePicDeviceModel(const ScreenDataInEditZone *screen)
{
    return screen ? screen->devicePoints.keys() : QList<DeviceBaseInfo *>();
}

QList<QString> PrestorePictureModels::getPrestoreCommPortModel(const ScreenDataInEditZone *screen)
{
    QList<QString> names;
    for (const DeviceBaseInfo *device : getPrestorePicDeviceModel(screen))
        if (device && !names.contains(device->getCommPortName()))
            names.append(device->getCommPortName());
    return names;
}

int PrestorePictureModels::getScreenMaxScanCardArea(const ScreenDataInEditZone *screen)
{
    int largest = 0;
    if (!screen)
        return largest;
    // A 128 x 64 cabinet counts as 8192; null cabinets are skipped, and a screen without cabinets
    // gives 0.
    for (const CabinetInfo *cabinet : screen->cabinets)
        if (cabinet)
            largest = qMax(largest, int(cabinet->getWidth() * cabinet->getHeight()));
    return largest;
}
