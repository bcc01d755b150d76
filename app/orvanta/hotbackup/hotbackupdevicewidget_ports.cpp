// The port strip of the device card: how its ports are painted from the
// relations and the live link states, and how lines come and go.
#include "connectnetportpublic.h"
#include "devicebaseinfo.h"
#include "hotbackupdevicewidget.h"
#include "netportitems.h"
#include "netporttransportdata.h"

using namespace HotBackupPorts;

namespace {
const QString kDir = QStringLiteral(":/Resource/Image/graphicsBackup/");
}

// A device that is not in the map, or a null one, gives an empty map. Callers depend on this:
// updatePortState asks for the other card without checking that there is one.
QMap<int, LinkBKinfo> HotBackupDeviceWidget::getPortStateMap(DeviceBaseInfo *device) const
{
    return m_mapPortLinkState.value(device);
}

// Takes what follows the first dash, so "2-3" and "3" both give 3. Empty or non-numeric text gives
// 0 because toInt fails, and callers that subtract 1 then look up index -1, which is no port.
int HotBackupDeviceWidget::backupPortNumber(const QString &text)
{
    const int dash = text.indexOf(QLatin1Char('-'));
    return (dash >= 0 ? text.mid(dash + 1) : text).toInt();
}

// Relations name a card by communication port and device ID, while the map is keyed by pointer, so
// the keys have to be searched. True means the card was found, even if it has no entry for the
// port; the state is then a default one. On false the state is left untouched. The search does not
// stop at a hit, so the last matching card decides.
bool HotBackupDeviceWidget::keyedLinkState(const QString &comName, qint8 device, int port, LinkBKinfo *state) const
{
    bool found = false;
    for (auto it = m_mapPortLinkState.cbegin(); it != m_mapPortLinkState.cend(); ++it) {
        if (it.key() && it.key()->getCommPortName() == comName && it.key()->getDeviceID() == device) {
            *state = it.value().value(port);
            found = true;
        }
    }
    return found;
}

// Covers the four mixes of linked and idle for a port joined to a backup, setting colours and
// pictures together so they cannot disagree. It knows nothing of a backup that has taken over;
// both update methods that call it test isRedundant first.
void HotBackupDeviceWidget::applyPair(netportitems *item, bool own, bool back)
{
    if (own && back) {
        item->setNetPortColor(green(), green());
        item->setNetPortString(image(PortLinked), image(BackupLinked));
    } else if (back) {
        item->setNetPortColor(grey(), green());
        item->setNetPortString(image(PortIdle), image(BackupLinked));
    } else if (own) {
        item->setNetPortColor(green(), grey());
        item->setNetPortString(image(PortLinked), image(BackupIdle));
    } else {
        item->setNetPortColor(grey(), grey());
        item->setNetPortString(image(PortIdle), image(BackupIdle));
    }
}

// Paints a card by the type of each port. A backup's state is looked up in this card's own map
// too, so only the port part of the backup label counts here.
void HotBackupDeviceWidget::updateNoBackPortState()
{
    // No states for any card: the ports get grey numbers from 1 and the idle picture. If the map
    // has entries but none for this card, the code goes on below, and the port type still chooses
    // the look.
    if (m_mapPortLinkState.isEmpty()) {
        for (int i = 0; i < m_lsPort.size(); ++i) {
            netportitems *item = m_lsPort.at(i);
            item->setIsStopBackup(false);
            item->setNetPortString(image(PortIdle), image(DropPlace));
            item->setNetPortNum(QString::number(i + 1), grey(), QString(), grey());
            item->getUpNetport()->setNetPortStringTemp(image(PortIdle), image(DropPlace));
        }
        return;
    }
    const QMap<int, LinkBKinfo> own = getPortStateMap(m_pDeviceBaseInfo);
    for (int i = 0; i < m_lsPort.size(); ++i) {
        netportitems *item = m_lsPort.at(i);
        item->setIsStopBackup(false);
        const bool up = own.value(i).result == 1;
        // The type picks the layout: 0 is a port alone, 1 a port with a backup under it, 2 shows
        // the drop place in both halves. Other values keep their present look.
        switch (item->getCurrentPortType()) {
        case 0:
            item->setNetPortColor(up ? green() : grey(), grey());
            item->setNetPortString(image(up ? PortLinked : PortIdle), image(DropPlace));
            break;
        case 1: {
            // Labels count from 1 and the states from 0: "1-4" gives port 4, so index 3 is read.
            const LinkBKinfo back = own.value(backupPortNumber(item->getDownNetport()->getDeletePortNum()) - 1);
            // This flag outranks both link results: the main port turns red and its backup green,
            // whatever result says.
            if (back.isRedundant) {
                item->setNetPortColor(red(), green());
                item->setNetPortString(image(PortDropped), image(BackupInService));
            } else {
                applyPair(item, up, back.result == 1);
            }
            break;
        }
        case 2:
            item->setNetPortColor(grey(), grey());
            item->setNetPortString(image(DropPlace), image(DropPlace));
            break;
        default:
            break;
        }
    }
}

// Paints a card whose ports may back each other up, taking the relations fresh from the shared
// store. m_bSpliceState is worked out only after painting from live states; without a device or
// without states the method returns earlier and the flag keeps its value.
void HotBackupDeviceWidget::updateDeviceInnerBackPortState()
{
    if (!m_pDeviceBaseInfo)
        return;
    netportTransportData *store = netportTransportData::getInstance();
    const QList<BackInfo> list = store->getNetPortBackUpList();
    const QList<QString> withScreen = store->getWithsSreenList();
    if (m_mapPortLinkState.isEmpty()) {
        for (int i = 0; i < m_lsPort.size(); ++i) {
            netportitems *item = m_lsPort.at(i);
            item->setIsStopBackup(false);
            item->setNetPortNum(QString::number(i + 1), grey(), QString(), grey());
            item->setFixedSize(32, 100);
            item->setNetPortString(kDir + QStringLiteral("portnormal.png"), image(DropPlace));
            // Remembered before setupInnerItem runs, and put back below when no relation names
            // this port on either side, so the call cannot change the type of an unrelated port.
            const int type = item->getCurrentPortType();
            setupInnerItem(item, i, list);
            bool named = false;
            for (const BackInfo &relation : list) {
                if ((isOnMain(relation) && relation.mstPort == i) || (isOnBackup(relation) && relation.slvPort == i)) {
                    named = true;
                    break;
                }
            }
            if (!named)
                item->setCurrentPortType(type);
        }
        return;
    }
    const QMap<int, LinkBKinfo> own = getPortStateMap(m_pDeviceBaseInfo);
    for (int p = 0; p < m_lsPort.size(); ++p) {
        netportitems *item = m_lsPort.at(p);
        // The upper port's number counts from 1, hence the minus 1 for the state index.
        const bool up = own.value(item->upNetportNum() - 1).result == 1;
        switch (item->getCurrentPortType()) {
        case 0:
            item->setNetPortColor(up ? green() : grey(), grey());
            item->setNetPortString(image(up ? PortLinked : PortIdle), image(DropPlace));
            item->setIsStopBackup(false);
            break;
        case 1: {
            const int y = backupPortNumber(item->getDownNetport()->getDeletePortNum());
            for (const BackInfo &relation : list) {
                if (!isOnMain(relation) || relation.mstPort != p)
                    continue;
                LinkBKinfo back;
                // The backup is found by the relation's names rather than in this card's own map.
                // If its card has no states, nothing is painted and the item keeps its look.
                // Either way the first relation of port p ends the search.
                if (keyedLinkState(relation.slvComName, relation.slvDevice, y - 1, &back)) {
                    if (back.isRedundant) {
                        item->setNetPortColor(red(), green());
                        item->setNetPortString(image(PortDropped), image(BackupInService));
                    } else {
                        applyPair(item, up, back.result == 1);
                    }
                }
                break;
            }
            item->setIsStopBackup(true);
            break;
        }
        case 2:
            item->setNetPortColor(grey(), grey());
            item->setNetPortString(image(DropPlace), image(DropPlace));
            item->setIsStopBackup(true);
            break;
        default:
            break;
        }
    }
    const int count = m_pDeviceBaseInfo->getPortCount();
    bool spliced = false;
    // The card counts as spliced when each port of the lower half is backed by its partner half a
    // card further on. With 4 ports, half is 2 and the relations 0 to 2 and 1 to 3 must both
    // exist; the first one missing ends the loop with false. Pairs whose backup port is in the
    // with-screen list are passed over, and if that leaves none the result stays false. With an
    // odd count the last port is not looked at.
    if (count >= 2) {
        const int half = count / 2;
        for (int j = 0; j < half; ++j) {
            if (withScreen.contains(portKey(j + half)))
                continue;
            BackInfo wanted;
            wanted.mstComName = wanted.slvComName = m_pDeviceBaseInfo->getCommPortName();
            wanted.mstDevice = wanted.slvDevice = m_pDeviceBaseInfo->getDeviceID();
            wanted.mstPort = qint8(j);
            wanted.slvPort = qint8(j + half);
            spliced = HotBackup::containsRelation(list, wanted);
            if (!spliced)
                break;
        }
    }
    m_bSpliceState = spliced;
}

// Paints a card that is backed up as a whole, port i of one card by port i of the other, so both
// maps are read with the same index.
void HotBackupDeviceWidget::updatePortState(bool isMaster)
{
    if (m_mapPortLinkState.isEmpty()) {
        for (int i = 0; i < m_lsPort.size(); ++i) {
            netportitems *item = m_lsPort.at(i);
            item->setIsStopBackup(false);
            item->setNetPortNum(QString::number(i + 1), grey(), QString(), grey());
            item->setFixedSize(32, 100);
            item->setNetPortString(image(isMaster ? PortIdle : BackupIdle), image(DropPlace));
            item->setCurrentPortType(0);
            item->setIsStopBackup(true);
        }
        return;
    }
    const QMap<int, LinkBKinfo> own = getPortStateMap(m_pDeviceBaseInfo);
    const QMap<int, LinkBKinfo> other = getPortStateMap(m_pOtherDeviceBaseInfo);
    for (int i = 0; i < m_lsPort.size(); ++i) {
        netportitems *item = m_lsPort.at(i);
        item->setIsStopBackup(true);
        const LinkBKinfo mine = own.value(i);
        if (isMaster) {
            // The takeover flag is read from the backup card's port. A main card therefore looks
            // at its partner to know that its own port has dropped, while a backup card looks at
            // itself in the branch further down.
            if (other.value(i).isRedundant) {
                item->setNetPortColor(red(), grey());
                item->setNetPortString(image(PortDropped), image(DropPlace));
            } else {
                item->setNetPortColor(mine.result == 1 ? green() : grey(), grey());
                item->setNetPortString(image(mine.result == 1 ? PortLinked : PortIdle), image(DropPlace));
            }
        } else if (mine.isRedundant) {
            item->setNetPortColor(green(), grey());
            item->setNetPortString(image(BackupInService), image(DropPlace));
        } else {
            item->setNetPortColor(mine.result == 1 ? green() : grey(), grey());
            item->setNetPortString(image(mine.result == 1 ? BackupLinked : BackupIdle), image(DropPlace));
        }
    }
}

// Paints through the upper port's Temp setters after giving each item the plain idle look. Unlike
// updatePortState, it reads the takeover flag from this card's own states in both roles.
void HotBackupDeviceWidget::updateSetSiglPortState(bool isMaster)
{
    const QMap<int, LinkBKinfo> own = getPortStateMap(m_pDeviceBaseInfo);
    for (int i = 0; i < m_lsPort.size(); ++i) {
        netportitems *item = m_lsPort.at(i);
        item->setIsStopBackup(true);
        item->setNetPortString(image(PortIdle), image(DropPlace));
        connectNetPortPublic *upper = item->getUpNetport();
        if (m_mapPortLinkState.isEmpty()) {
            upper->setNetPortNumTemp(QString::number(i + 1), grey(), QString(), grey());
            upper->setNetPortStringTemp(image(isMaster ? PortIdle : BackupIdle), QString());
            continue;
        }
        const LinkBKinfo state = own.value(i);
        PortImage picture;
        QColor colour;
        // Takeover is tested before the link: a main port with isRedundant set and result 1 shows
        // as dropped in red, not as linked.
        if (state.isRedundant) {
            picture = isMaster ? PortDropped : BackupInService;
            colour = isMaster ? red() : green();
        } else if (state.result == 1) {
            picture = isMaster ? PortLinked : BackupLinked;
            colour = green();
        } else {
            picture = isMaster ? PortIdle : BackupIdle;
            colour = grey();
        }
        // The port keeps its number; the colour tells its state.
        upper->setNetPortNumTemp(QString::number(i + 1), colour, QString(), grey());
        upper->setNetPortStringTemp(image(picture), QString());
    }
}

// Paints a freshly joined port. The idle pair is set first and stays if the store has no relation
// for this port or the backup card has no states, so the relation must be in the store before this
// runs to get a live look.
void HotBackupDeviceWidget::slot_linktLine()
{
    auto *item = qobject_cast<netportitems *>(sender());
    if (!m_pDeviceBaseInfo || !item)
        return;
    item->setNetPortColor(grey(), grey());
    item->setNetPortString(image(PortIdle), image(BackupIdle));
    const int port = item->getUpNetport()->getCurrentPortID();
    const bool own = getPortStateMap(m_pDeviceBaseInfo).value(port - 1).result == 1;
    const int y = backupPortNumber(item->getDownNetport()->getDeletePortNum());
    const QList<BackInfo> list = netportTransportData::getInstance()->getNetPortBackUpList();
    for (const BackInfo &relation : list) {
        if (!isOnMain(relation) || relation.mstPort != port - 1)
            continue;
        LinkBKinfo back;
        if (keyedLinkState(relation.slvComName, relation.slvDevice, y - 1, &back))
            applyPair(item, own, back.result == 1);
        break;
    }
}

// Splits the line's label: "2-3" means card 2, port 3, and drops the first relation of this card
// with slvDevice 1 and slvPort 2. A label without a dash leaves m_lsBackInfo alone, but the port
// is still reset.
void HotBackupDeviceWidget::slot_deletLine(const QString &text, int mstPortID)
{
    const int y = backupPortNumber(text);
    const int dash = text.indexOf(QLatin1Char('-'));
    if (dash >= 0 && m_pDeviceBaseInfo) {
        const int x = text.left(dash).toInt();
        for (int i = 0; i < m_lsBackInfo.size(); ++i) {
            const BackInfo &relation = m_lsBackInfo.at(i);
            if (relation.mstDevice == m_pDeviceBaseInfo->getDeviceID() && relation.slvDevice == x - 1
                && relation.slvPort == y - 1) {
                m_lsBackInfo.removeAt(i);
                // The removal shifts the list and ends the life of the referenced relation, so the
                // loop must stop here.
                break;
            }
        }
    }
    auto *item = qobject_cast<netportitems *>(sender());
    // A sender that has already left the strip is ignored, and then no signal is sent either.
    if (item && m_lsPort.contains(item))
        deleteLine(item, QString::number(y), mstPortID);
}

// Turns the port back into a plain one. Type 0 makes later updates paint it alone, and the emptied
// label no longer yields a backup number. The signal goes out last, so a receiver that repaints
// finds the item already reset.
void HotBackupDeviceWidget::deleteLine(netportitems *item, const QString &text, int port)
{
    if (!item)
        return;
    item->setNetPortString(image(PortIdle), image(DropPlace));
    item->setCurrentPortType(0);
    item->getDownNetport()->setDeleteDownPortNum(QString());
    item->getDownNetport()->setToolTip(QString());
    emit signal_deleteLine(text, port);
}
