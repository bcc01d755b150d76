#pragma once

#include "hotbackuptypes.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

class CabinetInfo;
class DeviceBaseInfo;

// The decisions of the hot-backup sending workflow that need no hardware:
// which editor the relations fit, the backup-port check before a screen
// send, the clean-up after a factory reset and the mirror bytes of backup
// ports.
namespace HotBackupSending {

using DevicesByPort = QMap<QString, QList<DeviceBaseInfo *>>;

// The sending cards of every communication port, in list order.
DevicesByPort devicesByPort(const QList<DeviceBaseInfo *> &devices);

// True when some relation cannot be shown by the graphical editor: an inner
// backup other than port i by port i + half, or a backup between two cards
// that does not cover every port of the main card port for port. Ports
// without cards in the list are not looked at.
bool needsTableEditor(const HotBackupRelationMap &relations, const DevicesByPort &devices);

// Empty when no cabinet sits on a configured backup port; otherwise the
// message that names the first such port. Cabinets are taken in order.
QString backupPortConflict(const HotBackupRelationMap &relations, const QList<CabinetInfo *> &cabinets);

// Removes the entry of the card's communication port when one of its
// relations names the card, and hands the removed list to the caller (who
// frees it once the consumers no longer hold its records). Null when
// nothing was removed.
QList<BackInfo *> *takePortOfCard(HotBackupRelationMap &relations, const DeviceBaseInfo &card);
// Removes the roles of the card (equal by model, port name and index).
void removeRolesOfCard(DeviceRoleMap &roles, const DeviceBaseInfo &card);

// The new-record snapshot of a relation map, and its release.
HotBackupRelationMap copyRelations(const HotBackupRelationMap &relations);
void clearRelations(HotBackupRelationMap &relations);

// Mirror bytes of the cards of the mirror-capable model: port name, device
// index, two bytes (ports 1-3, ports 4-6), three 2-bit codes each.
using MirrorData = QMap<QString, QMap<quint8, QList<quint8>>>;
constexpr int MirrorModelId = 4359;
QVector<int> decodeMirror(const QList<quint8> &bytes);
QList<quint8> encodeMirror(const QVector<int> &codes);
// The bytes to write after a relation write: backup ports take the codes of
// their main ports; backup ports that lost their relation return to 0.
MirrorData mirrorAfterWrite(MirrorData data, const HotBackupRelationMap &written,
                            const HotBackupRelationMap &before);

} // namespace HotBackupSending
