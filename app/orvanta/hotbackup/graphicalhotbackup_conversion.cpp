// Between the relation records and what the graphical editor shows: device
// pairs (a backup device for every port of a main device) and port links.
#include "devicebaseinfo.h"
#include "deviceitemwidget.h"
#include "graphicalhotbackup.h"
#include "hotbackupdevicewidget.h"
#include "hotbackupitems.h"
#include "hotbackupscene.h"
#include "hotbackupview.h"
#include "netporttransportdata.h"

#include <algorithm>

// Rebuilds the index that deviceOfPort() and the conversions below read, so it must run again
// after m_lsDevice changes and before any of them. It stores the same device pointers as
// m_lsDevice, grouped by port name in list order.
void GraphicalHotBackup::getComAllDev()
{
    // Without this, a second call would append each device to its port again.
    m_comAllDevMap.clear();
    for (DeviceBaseInfo *device : qAsConst(m_lsDevice)) {
        if (device)
            m_comAllDevMap[device->getCommPortName()].append(device);
    }
}

// A port without devices yields an empty list for the lookup. The callers take a null result to
// mean that the relation names a device not present on that port.
DeviceBaseInfo *GraphicalHotBackup::deviceOfPort(const QString &comName, int deviceIndex) const
{
    return getDeviceBaseInfo(m_comAllDevMap.value(comName), deviceIndex);
}

// Disables the left-hand entry of a device as soon as one relation on its port names it as main or
// backup and both ends are known devices. Nothing here enables an entry again.
void GraphicalHotBackup::updateDeviceItemState()
{
    for (DeviceBaseInfo *device : qAsConst(m_lsDevice)) {
        const QString port = device->getCommPortName();
        const int index = device->getDeviceID();
        const int count = m_comAllDevMap.value(port).size();
        const QList<BackInfo *> *list = m_backInfoMap.value(port, nullptr);
        if (!list)
            continue;
        for (const BackInfo *relation : *list) {
            if (!relation)
                continue;
            // The relation must name devices of the port; cards are named by
            // device index, so the index must belong to a device there.
            const bool touches = relation->mstDevice == index || relation->slvDevice == index;
            if (touches && deviceOfPort(port, relation->mstDevice) && deviceOfPort(port, relation->slvDevice)
                && count > 0) {
                if (DeviceItemWidget *entry = getCurrDeviceItemOnLeft(device))
                    entry->setDeviceItemEnabled(false);
                break;
            }
        }
    }
}

// Frees the list objects made by getUpdateEditAreaData(), not the BackInfo objects they point to.
// m_backInfoMap may still hold these lists, so its entries must be replaced before they are read
// again.
void GraphicalHotBackup::releaseOwnedLists()
{
    qDeleteAll(m_ownedLists);
    m_ownedLists.clear();
}

// Sorts the relations of each port into whole device pairs (m_mapBackupInfoOuter) and loose port
// links (m_mapBackupInfoOuterAdvance). It needs the port index from getComAllDev(). Relations of a
// found pair are taken out of m_backInfoMap, so a second run without refilling that map would find
// no pair.
void GraphicalHotBackup::getUpdateEditAreaData(bool unused)
{
    Q_UNUSED(unused)
    m_mapBackupInfoOuterAdvance.clear();
    m_mapBackupInfoOuter.clear();
    m_mapBackupInfoInner.clear();
    // The loop removes and replaces entries of m_backInfoMap, so it walks a copy. The copy shares
    // the list pointers; the replaced lists are not deleted here, so they stay readable.
    const HotBackupRelationMap snapshot = m_backInfoMap;
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
        const QString port = it.key();
        const QList<DeviceBaseInfo *> devices = m_comAllDevMap.value(port);
        const QList<BackInfo *> *relations = it.value();
        if (devices.isEmpty() || !relations)
            continue;
        // The first device's port count stands for all devices of the port, both when searching
        // candidates and when checking that a pair is complete.
        const int portCount = devices.first()->getPortCount();
        QList<qint8> candidates;
        // Collects devices joined by equal port numbers, main before backup, each device once.
        // Relations 0 to 1 and 2 to 3 on port 0 give 0, 1, 2, 3, which the next loop reads as the
        // pairs (0,1) and (2,3).
        for (int i = 0; i < portCount; ++i) {
            for (const BackInfo *relation : *relations) {
                if (!relation || relation->mstPort != relation->slvPort || relation->mstPort != i)
                    continue;
                if (!candidates.contains(relation->mstDevice))
                    candidates.append(relation->mstDevice);
                if (!candidates.contains(relation->slvDevice))
                    candidates.append(relation->slvDevice);
            }
        }
        for (int k = 0; 2 * k + 1 < candidates.size(); ++k) {
            const qint8 m = candidates.at(2 * k);
            const qint8 s = candidates.at(2 * k + 1);
            int covered = 0;
            for (int j = 0; j < portCount; ++j) {
                for (const BackInfo *relation : *relations) {
                    if (relation && relation->mstPort == j && relation->slvPort == j && relation->mstDevice == m
                        && relation->slvDevice == s) {
                        ++covered;
                        break;
                    }
                }
            }
            // A pair counts only if each port is covered. With 4 ports, links 0-0 to 3-3 give 4
            // and make a pair; without 3-3 the count is 3 and the relations stay port links.
            if (covered != portCount)
                continue;
            DeviceBaseInfo *master = getDeviceBaseInfo(devices, m);
            DeviceBaseInfo *backup = getDeviceBaseInfo(devices, s);
            // Relations of a pair whose device is unknown stay port links.
            if (!master || !backup)
                continue;
            // The first backup found for a main device is kept.
            if (!m_mapBackupInfoOuter.contains(master))
                m_mapBackupInfoOuter.insert(master, backup);
            // Read from the member, not the snapshot, so that a second pair on the same port
            // shrinks the list already reduced by the first.
            const QList<BackInfo *> *current = m_backInfoMap.value(port, nullptr);
            auto *reduced = new QList<BackInfo *>;
            if (current) {
                for (BackInfo *relation : *current) {
                    if (relation && relation->mstDevice != m)
                        reduced->append(relation);
                }
            }
            m_ownedLists.append(reduced);
            if (reduced->isEmpty())
                m_backInfoMap.remove(port);
            else
                m_backInfoMap.insert(port, reduced);
        }
    }
    // What is left are port links. Both ends are recorded, main and backup alike, if both devices
    // are known.
    for (auto it = m_backInfoMap.cbegin(); it != m_backInfoMap.cend(); ++it) {
        if (!it.value())
            continue;
        for (const BackInfo *relation : *it.value()) {
            if (!relation)
                continue;
            DeviceBaseInfo *master = deviceOfPort(it.key(), relation->mstDevice);
            DeviceBaseInfo *backup = deviceOfPort(it.key(), relation->slvDevice);
            if (master && backup) {
                m_mapBackupInfoOuterAdvance.insert(master);
                m_mapBackupInfoOuterAdvance.insert(backup);
            }
        }
    }
}

// Builds the full relation set from three sources in turn: card pairs in the scene, port links in
// the shared store, then empty lists for ports that need one. The order lets the later steps add
// just what is missing.
void GraphicalHotBackup::getSendBackInfo()
{
    HotBackupRelationMap result;
    HotBackupScene *scene = m_view->getScene();
    const QMap<DeviceBaseInfo *, DeviceBaseInfo *> pairs = scene->mapBackupInfoOuter();
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        DeviceBaseInfo *master = it.key();
        DeviceBaseInfo *backup = it.value();
        if (!master || !backup)
            continue;
        const QString port = master->getCommPortName();
        QList<BackInfo *> *list = result.value(port, nullptr);
        if (!list)
            list = new QList<BackInfo *>;
        // A pair is written out port by port: main device 0 with 4 ports and backup 1 gives the
        // links 0-0, 1-1, 2-2 and 3-3. Both ends take the main device's port name.
        for (int i = 0; i < master->getPortCount(); ++i) {
            auto *relation = new BackInfo;
            relation->mstComName = port;
            relation->mstDevice = master->getDeviceID();
            relation->mstPort = qint8(i);
            relation->slvComName = port;
            relation->slvDevice = backup->getDeviceID();
            relation->slvPort = qint8(i);
            list->append(relation);
        }
        result.insert(port, list);
    }
    const QList<BackInfo> links = netportTransportData::getInstance()->getNetPortBackUpList();
    for (const BackInfo &link : links) {
        const QString port = link.mstComName;
        QList<BackInfo *> *list = result.value(port, nullptr);
        if (!list)
            list = new QList<BackInfo *>;
        // Gathers the links that share this main port name. Later passes for the same port add
        // nothing, because each link is compared with what the list holds, including the relations
        // from the pairs.
        for (const BackInfo &other : links) {
            if (other.mstComName != port)
                continue;
            bool present = false;
            for (const BackInfo *held : qAsConst(*list)) {
                if (HotBackup::sameRelation(*held, other)) {
                    present = true;
                    break;
                }
            }
            if (present)
                continue;
            auto *relation = new BackInfo(other);
            relation->guid.clear();
            list->append(relation);
        }
        result.insert(port, list);
    }
    // Roles are read afresh from the cards, so a device without a card has no entry. A port with a
    // card gets at least an empty list, even if its devices have only a role and no relation.
    m_devMStypeMap.clear();
    for (HotBackupDeviceitem *item : scene->lsDeviceItem()) {
        HotBackupDeviceWidget *card = item->getDeviceWidget();
        if (!card || !card->getDeviceInfo())
            continue;
        m_devMStypeMap.insert(card->getDeviceInfo(), card->getSinglSetDeviceState());
        const QString port = card->getDeviceInfo()->getCommPortName();
        if (!result.contains(port))
            result.insert(port, new QList<BackInfo *>);
    }
    // Every port with devices gets an entry, so that the receiver drops the
    // relations the user removed there. Online, not a port that held none
    // and has no card online: nothing is to be dropped there, and the write,
    // which cannot reach it, would fail for the ports that were edited.
    for (auto it = m_comAllDevMap.cbegin(); it != m_comAllDevMap.cend(); ++it) {
        if (result.contains(it.key()))
            continue;
        const bool reachable = std::any_of(it.value().cbegin(), it.value().cend(), [](const DeviceBaseInfo *d) {
            return d && d->getDevOnlineState() == 1;
        });
        if (!m_isOnLineMode || reachable || m_portsWithRelations.contains(it.key()))
            result.insert(it.key(), new QList<BackInfo *>);
    }
    // Ports are remembered and not removed here. A port sent with relations once therefore still
    // gets an empty list later, when the user has removed them and its devices are offline.
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        if (it.value() && !it.value()->isEmpty())
            m_portsWithRelations.insert(it.key());
    }
    emit signal_backInfoData(result, m_devMStypeMap);
}
