#include "cabinetsreassemble.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

CabinetsReassemble::CabinetsReassemble(QList<DeviceBaseInfo *> *devices)
    : m_deviceMap(new QMap<QString, DeviceBaseInfo *>), m_portLoading(new QMap<QString, QMap<int, int> *>)
{
    if (!devices)
        return;
    for (DeviceBaseInfo *device : qAsConst(*devices)) {
        if (!device)
            continue;
        const QString key = GetDeviceKey(device);
        if (!m_deviceMap->contains(key))
            m_deviceMap->insert(key, device);
    }
}

CabinetsReassemble::~CabinetsReassemble()
{
    delete m_deviceMap;
    delete m_portLoading;
}

QString CabinetsReassemble::GetDeviceKey(DeviceBaseInfo *device)
{
    if (!device)
        return QString();
    return device->getCommPortName() + QLatin1Char('-') + QString::number(int(device->getDeviceID()));
}

void CabinetsReassemble::SetDevicePortLoading(DeviceBaseInfo *device, QMap<int, int> *loading)
{
    if (!device || !loading)
        return;
    m_portLoading->insert(GetDeviceKey(device), loading);
}

void CabinetsReassemble::SetCabinets(QList<CabinetInfo *> *cabinets)
{
    m_cabinets = cabinets;
}

int CabinetsReassemble::GetDeviceLoadCnt(QMap<int, int> *loading)
{
    if (!loading)
        return 0;
    int sum = 0;
    for (int count : qAsConst(*loading))
        sum += count;
    return sum;
}

void CabinetsReassemble::GetAssembleInfo(QList<DeviceBaseInfo *> *devices, QList<PortInfo *> *ports,
                                         QList<CabinetInfo *> *cabinets)
{
    if (!m_cabinets || m_deviceMap->isEmpty())
        return;

    // Device key → port → selected cabinets, in selection order. QMap keeps
    // keys in string order and ports ascending.
    using PortGroups = QMap<int, QList<CabinetInfo *>>;
    QMap<QString, PortGroups> groups;
    QMap<QString, int> counts;
    // Neighbours in the list mostly share a card: its key and entries are
    // looked up once for the run, not made anew per cabinet.
    QString runName;
    int runId = 0;
    PortGroups *runGroups = nullptr;
    int *runCount = nullptr;
    for (CabinetInfo *cabinet : qAsConst(*m_cabinets)) {
        if (!cabinet || !cabinet->isBelongDevice())
            continue;
        DeviceBaseInfo *device = cabinet->getDeviceInfo();
        if (!device) {
            groups[QString()][int(qint8(cabinet->getUnPortID()))].append(cabinet);
            ++counts[QString()];
            continue;
        }
        if (!runGroups || device->getDeviceID() != runId || device->getCommPortName() != runName) {
            const QString key = GetDeviceKey(device);
            runGroups = &groups[key];
            runCount = &counts[key];
            runName = device->getCommPortName();
            runId = device->getDeviceID();
        }
        (*runGroups)[int(qint8(cabinet->getUnPortID()))].append(cabinet);
        ++*runCount;
    }

    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        QMap<int, int> *loading = m_portLoading->value(it.key());
        DeviceBaseInfo *device = m_deviceMap->value(it.key());
        if (!loading || !device || it.value() < GetDeviceLoadCnt(loading))
            continue;
        // More cabinets on one output than cards answered there must not
        // stand in for the cards of another output: a write to the whole
        // device would reach a screen these cabinets are not on.
        const PortGroups &byPort = groups.value(it.key());
        bool everyPort = true;
        for (auto load = loading->cbegin(); load != loading->cend() && everyPort; ++load)
            everyPort = byPort.value(load.key()).size() >= load.value();
        if (everyPort) {
            if (devices)
                devices->append(device);
            groups.remove(it.key());
        }
    }

    for (auto it = groups.begin(); it != groups.end(); ++it) {
        QMap<int, int> *loading = m_portLoading->value(it.key());
        DeviceBaseInfo *device = m_deviceMap->value(it.key());
        if (!loading || !device)
            continue;
        PortGroups &byPort = it.value();
        for (auto port = byPort.begin(); port != byPort.end();) {
            const auto load = loading->constFind(port.key());
            if (load != loading->cend() && port.value().size() >= load.value()) {
                if (ports) {
                    auto *record = new PortInfo;
                    record->setCommPortName(device->getCommPortName());
                    record->setDeviceID(device->getDeviceID());
                    record->setPortIndex(quint8(port.key()));
                    ports->append(record);
                }
                port = byPort.erase(port);
            } else {
                ++port;
            }
        }
    }

    if (cabinets) {
        for (const PortGroups &byPort : qAsConst(groups)) {
            for (const QList<CabinetInfo *> &group : byPort)
                cabinets->append(group);
        }
    }
}
