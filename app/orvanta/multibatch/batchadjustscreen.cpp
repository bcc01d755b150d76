#include "multibatch/batchadjustscreen.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"

BatchAdjustScreen *BatchAdjustScreen::m_BatchAdjustScreen = nullptr;

BatchAdjustScreen *BatchAdjustScreen::instance()
{
    if (!m_BatchAdjustScreen)
        m_BatchAdjustScreen = new BatchAdjustScreen;
    return m_BatchAdjustScreen;
}

void BatchAdjustScreen::deleteAdjust()
{
    delete m_BatchAdjustScreen;
    m_BatchAdjustScreen = nullptr;
}

BatchAdjustScreen::~BatchAdjustScreen()
{
    deleteList();
}

void BatchAdjustScreen::deleteList()
{
    qDeleteAll(m_ports);
    m_ports.clear();
}

QList<PortInfo *> BatchAdjustScreen::distinctOutputPorts(const QList<CabinetInfo *> &cabinets)
{
    QList<PortInfo *> ports;
    for (const CabinetInfo *cabinet : cabinets) {
        const DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        // A cabinet wired to no sending card is on no port.
        if (!device || !cabinet->isBelongDevice() || device->getCommPortName().isEmpty())
            continue;
        const QString name = device->getCommPortName();
        const quint8 id = quint8(device->getDeviceID());
        const quint8 port = quint8(cabinet->getUnPortID());
        const bool known = std::any_of(ports.cbegin(), ports.cend(), [&](const PortInfo *p) {
            return quint8(p->getDeviceID()) == id && quint8(p->getPortIndex()) == port
                && p->getCommPortName() == name;
        });
        if (known)
            continue;
        auto *record = new PortInfo;
        record->setCommPortName(name);
        record->setDeviceID(qint8(id));
        record->setPortIndex(port);
        ports.append(record);
    }
    return ports;
}

QList<PortInfo *> &BatchAdjustScreen::getAllScreenPortInfo()
{
    deleteList();
    if (m_screens)
        m_ports = distinctOutputPorts(getAllCabinetInfo());
    return m_ports;
}

QList<CabinetInfo *> BatchAdjustScreen::getAllCabinetInfo() const
{
    QList<CabinetInfo *> cabinets;
    if (!m_screens)
        return cabinets;
    for (const ScreenDataInEditZone *screen : qAsConst(*m_screens))
        if (screen)
            cabinets.append(screen->cabinets);
    return cabinets;
}

QPoint BatchAdjustScreen::getCabPoint(CabinetInfo *cabinet)
{
    BatchAdjustScreen *self = instance();
    if (!cabinet || !self->m_screens || !cabinet->getDeviceInfo())
        return QPoint(0, 0);
    for (const ScreenDataInEditZone *screen : qAsConst(*self->m_screens)) {
        if (!screen || screen->cabinets.isEmpty()
            || screen->cabinets.first()->getScreenName() != cabinet->getScreenName())
            continue;
        for (auto it = screen->devicePoints.cbegin(); it != screen->devicePoints.cend(); ++it) {
            if (it.key() && *it.key() == *cabinet->getDeviceInfo())
                return it.value();
        }
    }
    return QPoint(0, 0);
}
