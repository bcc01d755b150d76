/*
 * Works on relation maps, card lists and mirror bytes passed in by the caller, and keeps no state
 * between calls. The relation functions differ in ownership: copyRelations allocates a deep copy,
 * clearRelations frees one, and takePortOfCard unlinks a list without freeing it. The mirror
 * functions unpack bytes into one code per port, change single codes and pack them again, and
 * mirrorAfterWrite combines these steps by comparing the relations written with those held before.
 */
#include "hotbackupsendrules.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QCoreApplication>

#include <algorithm>

namespace HotBackupSending {

DevicesByPort devicesByPort(const QList<DeviceBaseInfo *> &devices)
{
    DevicesByPort result;
    for (DeviceBaseInfo *device : devices) {
        // operator[] creates the port's list on its first card, so a port without cards has no
        // entry in the result.
        if (device)
            result[device->getCommPortName()].append(device);
    }
    return result;
}

// The first relation that breaks a rule settles the answer. Cards are addressed by index, and the
// port count of the first card stands for all the cards of that port.
bool needsTableEditor(const HotBackupRelationMap &relations, const DevicesByPort &devices)
{
    for (auto it = relations.cbegin(); it != relations.cend(); ++it) {
        const QList<BackInfo *> *list = it.value();
        const QList<DeviceBaseInfo *> cards = devices.value(it.key());
        if (!list || list->isEmpty() || cards.isEmpty())
            continue;
        const int n = cards.size();
        const int c = cards.first()->getPortCount();
        const int half = c / 2;
        for (const BackInfo *r : *list) {
            if (r->mstDevice == r->slvDevice) {
                // With four ports half is 2, so port 0 must be backed by port 2 and port 1 by port
                // 3. Main port 2 would need port 4, which sends the whole map to the table editor.
                if (r->slvPort != r->mstPort + half)
                    return true;
                continue;
            }
            if (r->mstDevice >= n || r->slvDevice >= n)
                return true;
            int covered = 0;
            for (const BackInfo *u : *list) {
                // Counts the relations of the same main card that go to another card and keep the
                // port number. With four ports, relations 0-0, 1-1 and 2-2 give 3, so the missing
                // fourth one makes the result true.
                if (u->mstDevice == r->mstDevice && u->mstDevice != u->slvDevice && u->mstPort == u->slvPort)
                    ++covered;
            }
            if (covered != c)
                return true;
        }
    }
    return false;
}

QString backupPortConflict(const HotBackupRelationMap &relations, const QList<CabinetInfo *> &cabinets)
{
    if (relations.isEmpty())
        return QString();
    for (const CabinetInfo *cabinet : cabinets) {
        const DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        if (!device)
            continue;
        const QList<BackInfo *> *list = relations.value(device->getCommPortName(), nullptr);
        if (!list)
            continue;
        for (const BackInfo *r : *list) {
            // Only the backup end is compared; a cabinet on a main port is no conflict.
            if (r->slvDevice == device->getDeviceID() && r->slvPort == cabinet->getUnPortID()) {
                // Indexes start at 0 and the message counts from 1: card 0, port 2 is shown as
                // card 1, port 3.
                return QCoreApplication::translate("HotBackup", "发送卡") + QString::number(r->slvDevice + 1)
                       + QCoreApplication::translate("HotBackup", ",网口") + QString::number(r->slvPort + 1)
                       + QLatin1Char(' ') + QCoreApplication::translate("HotBackup", "已被配置为备份网口");
            }
        }
    }
    return QString();
}

// One match takes out the whole list of the port, including relations between other cards.
QList<BackInfo *> *takePortOfCard(HotBackupRelationMap &relations, const DeviceBaseInfo &card)
{
    const auto it = relations.find(card.getCommPortName());
    if (it == relations.end() || !it.value())
        return nullptr;
    for (const BackInfo *r : *it.value()) {
        if (r->mstDevice == card.getDeviceID() || r->slvDevice == card.getDeviceID()) {
            // The list pointer is read before the erase, which invalidates the iterator. The loop
            // is left at once afterwards.
            QList<BackInfo *> *list = it.value();
            relations.erase(it);
            return list;
        }
    }
    return nullptr;
}

void removeRolesOfCard(DeviceRoleMap &roles, const DeviceBaseInfo &card)
{
    for (auto it = roles.begin(); it != roles.end();) {
        // Cards are compared by value, so a role keyed by another record of the same card goes
        // too. Null keys stay.
        if (it.key() && *it.key() == card)
            it = roles.erase(it);
        else
            ++it;
    }
}

HotBackupRelationMap copyRelations(const HotBackupRelationMap &relations)
{
    HotBackupRelationMap copy;
    for (auto it = relations.cbegin(); it != relations.cend(); ++it) {
        // A null list becomes an empty one, so the copy never holds null lists.
        auto *list = new QList<BackInfo *>;
        if (it.value()) {
            for (const BackInfo *r : *it.value())
                list->append(new BackInfo(*r));
        }
        copy.insert(it.key(), list);
    }
    return copy;
}

void clearRelations(HotBackupRelationMap &relations)
{
    for (QList<BackInfo *> *list : qAsConst(relations)) {
        if (!list)
            continue;
        qDeleteAll(*list);
        delete list;
    }
    relations.clear();
}

QVector<int> decodeMirror(const QList<quint8> &bytes)
{
    // Codes start at 0, so ports whose byte is missing read as 0. Byte 0xE4 gives 0, 1 and 2 for
    // its three ports; its top two bits are dropped, and bytes after the second are not read.
    QVector<int> codes(6, 0);
    for (int b = 0; b < 2 && b < bytes.size(); ++b) {
        for (int k = 0; k < 3; ++k)
            codes[b * 3 + k] = (bytes.at(b) >> (2 * k)) & 3;
    }
    return codes;
}

QList<quint8> encodeMirror(const QVector<int> &codes)
{
    QList<quint8> bytes;
    for (int b = 0; b < 2; ++b) {
        // The top two bits are set in each byte. Codes 1, 2, 3 give 0xC0 + 1 + 8 + 48 = 0xF9, and
        // three zeros give 0xC0. Missing codes count as 0.
        quint8 byte = 0xC0;
        for (int k = 0; k < 3; ++k) {
            const int index = b * 3 + k;
            byte |= quint8((index < codes.size() ? codes.at(index) & 3 : 0) << (2 * k));
        }
        bytes << byte;
    }
    return bytes;
}

namespace {

int codeOf(const QVector<int> &codes, int port)
{
    return port >= 0 && port < codes.size() ? codes.at(port) : 0;
}

void setCode(QVector<int> &codes, int port, int code)
{
    if (port >= 0 && port < codes.size())
        codes[port] = code;
}

bool sameEnds(const BackInfo &a, const BackInfo &b)
{
    return a.mstComName == b.mstComName && a.mstDevice == b.mstDevice && a.slvDevice == b.slvDevice
           && a.mstPort == b.mstPort && a.slvPort == b.slvPort;
}

// The backup port of a relation that no longer holds returns to code 0.
void releaseBackupPort(MirrorData &data, MirrorData &output, const QString &key, const BackInfo &r)
{
    // The change is stored in data as well as in output, so a second release on the same card
    // starts from the bytes the first one left.
    QMap<quint8, QList<quint8>> devices = data.value(r.slvComName);
    QVector<int> codes = decodeMirror(devices.value(quint8(r.slvDevice)));
    setCode(codes, r.slvPort, 0);
    devices.insert(quint8(r.slvDevice), encodeMirror(codes));
    data.insert(r.slvComName, devices);
    output.insert(key, devices);
}

} // namespace

// The data parameter is taken by value and serves as the working copy: each step reads the result
// of the steps before it, while output collects only the ports to be written.
MirrorData mirrorAfterWrite(MirrorData data, const HotBackupRelationMap &written, const HotBackupRelationMap &before)
{
    MirrorData output;
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        if (!it.value())
            continue;
        QMap<quint8, QList<quint8>> devices;
        for (const BackInfo *r : *it.value()) {
            // Read again for each relation, because an earlier one may have changed the same card.
            // If main port 0 has code 2 and is backed by port 3, code 3 of the backup card becomes
            // 2 and its other codes stay.
            devices = data.value(r->mstComName);
            const QVector<int> master = decodeMirror(devices.value(quint8(r->mstDevice)));
            QVector<int> backup = decodeMirror(devices.value(quint8(r->slvDevice)));
            if (r->mstDevice == r->slvDevice)
                backup = master;
            setCode(backup, r->slvPort, codeOf(master, r->mstPort));
            devices.insert(quint8(r->slvDevice), encodeMirror(backup));
            data.insert(r->mstComName, devices);
        }
        output.insert(it.key(), devices);
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // Empty lists are left out here because first() below needs at least one relation.
        if (!it.value() || it.value()->isEmpty())
            continue;
        const QList<BackInfo *> *now = written.value(it.key(), nullptr);
        if (now) {
            for (const BackInfo *old : *it.value()) {
                const bool kept = std::any_of(now->cbegin(), now->cend(),
                                              [old](const BackInfo *r) { return sameEnds(*r, *old); });
                if (!kept)
                    releaseBackupPort(data, output, it.key(), *old);
            }
            continue;
        }
        // Every relation of the port is gone: each backup port returns to
        // code 0, and the first main card is written unmirrored.
        for (const BackInfo *old : *it.value())
            releaseBackupPort(data, output, it.key(), *old);
        const BackInfo *first = it.value()->first();
        QMap<quint8, QList<quint8>> devices = data.value(first->mstComName);
        devices.insert(quint8(first->mstDevice), encodeMirror(QVector<int>(6, 0)));
        data.insert(first->mstComName, devices);
        output.insert(it.key(), devices);
    }
    return output;
}

} // namespace HotBackupSending
