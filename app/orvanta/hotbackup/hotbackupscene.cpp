/*
 * Runs the editing area: cards come in through addDeviceItem, from the user or from presets, and
 * mouse events pick a slave and a master that setBackupInfoOfDiffDevices joins into a group. Links
 * between single ports live in the shared netportTransportData store, whole-device pairs in
 * m_outer, and slot_backInfoChanged reads both to set the splice buttons. Press and move fill
 * m_slave and m_master; release forms the pair and clears them. Closing a card first removes its
 * links and its group, then parks the item until deleteAllDeviceItems frees it.
 */
#include "hotbackupscene.h"

#include "connectnetportpublic.h"
#include "devicebaseinfo.h"
#include "hotbackupdevicewidget.h"
#include "hotbackupitems.h"
#include "netportitems.h"
#include "netporttransportdata.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

using namespace HotBackupPorts;

namespace {
// Pairing gives the master's ports kPortNormal and the slave's ports kBackupNormal; deleting a
// link puts kPortNormal back on the freed port.
const QString kPortNormal = QStringLiteral(":/Resource/Image/graphicsBackup/portnormal.png");
const QString kDotted = QStringLiteral(":/Resource/Image/graphicsBackup/dotted box2x.png");
const QString kBackupNormal = QStringLiteral(":/Resource/Image/graphicsBackup/netportBackupNormal.png");

// A link names a device by port name plus device index, so both must agree. A null device matches
// nothing.
bool isEnd(const DeviceBaseInfo *device, const QString &comName, qint8 index)
{
    return device && device->getCommPortName() == comName && device->getDeviceID() == index;
}

// Compares the devices by value, so two distinct objects can count as the same device. Null equals
// nothing, not even another null.
bool sameDevice(const DeviceBaseInfo *a, const DeviceBaseInfo *b)
{
    return a && b && *a == *b;
}
} // namespace

HotBackupScene::HotBackupScene()
{
    setSceneRect(0, 0, 10000, 10000);
    // Cards and lines move during drags, so no spatial index is maintained; item lookups go
    // through the items one by one instead.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // One line item lasts as long as the scene and is merely shown and hidden.
    m_line = new HotBackupLineItem;
    addItem(m_line);
    m_line->hide();
    connect(netportTransportData::getInstance(), &netportTransportData::signal_backInfoChanged, this,
            &HotBackupScene::slot_backInfoChanged);
}

HotBackupScene::~HotBackupScene()
{
    // Passing true frees the cards without clearing the shared store and without emitting their
    // delete signals.
    deleteAllDeviceItems(true);
    // removeItem hands ownership back to the caller, so the line has to be deleted here.
    removeItem(m_line);
    delete m_line;
    m_line = nullptr;
}

// Fills columns of ten from the top down, with a step of 182 downwards and 538 to the right. Card
// 0 lands at (20, 20), card 1 at (20, 202) and card 13 at (558, 566).
QPointF HotBackupScene::gridPosition(int n)
{
    const int arrowX = 498, arrowY = 71, margin = 20;
    return QPointF(margin + (n / 10) * (arrowX + 2 * margin), margin + (n % 10) * 2 * (arrowY + margin));
}

// Wraps the card widget in a scene item and wires its signals. An interactive card hangs at the
// mouse until a press places or cancels it; any other card goes straight to its grid place and is
// reported at once.
void HotBackupScene::addDeviceItem(QWidget *widget, bool interactive)
{
    auto *card = qobject_cast<HotBackupDeviceWidget *>(widget);
    if (!card)
        return;
    // At most one card can hang at the mouse. Asking again for the same device keeps the pending
    // card and drops the new widget; another device replaces the pending card.
    if (m_adding) {
        HotBackupDeviceWidget *pending = m_adding->getDeviceWidget();
        if (pending && sameDevice(pending->getDeviceInfo(), card->getDeviceInfo())) {
            delete widget;
            return;
        }
        cancelAddDevItem();
    }
    auto *item = new HotBackupDeviceitem(widget);
    connect(card, &HotBackupDeviceWidget::signal_deleteDevice, this, &HotBackupScene::slot_deviceWidgetClosed);
    connect(item, &HotBackupDeviceitem::signal_rightArrowClicked, this, &HotBackupScene::slot_rightArrowClicked);
    connect(item, &HotBackupDeviceitem::signal_deleteLine, this, &HotBackupScene::slot_deleteline);
    // Taken before the append, so the first card gets grid place 0.
    const int n = m_deviceItems.size();
    m_deviceItems.append(item);
    if (interactive) {
        m_adding = item;
        item->setIsAdding(true);
        // Parked outside the scene rectangle until the first mouse move brings the card to the
        // pointer.
        item->setPos(-1000, -1000);
        item->setOpacity(0.5);
        addItem(item);
    } else {
        addItem(item);
        item->setPos(gridPosition(n));
        item->setOpacity(0.8);
        card->setIsAddDeviceFinised(true);
        emit signal_itemAdded(card->getDeviceInfo());
    }
}

// Drops the card hanging at the mouse, if there is one, and tells listeners which device was given
// up.
void HotBackupScene::cancelAddDevItem()
{
    if (!m_adding)
        return;
    HotBackupDeviceitem *item = m_adding;
    // Cleared before the signal goes out, so a listener that calls back into the scene finds no
    // pending card.
    m_adding = nullptr;
    HotBackupDeviceWidget *card = item->getDeviceWidget();
    // Emitted while the card still exists, because the device pointer is read from it.
    emit signal_itemAddCanceled(card ? card->getDeviceInfo() : nullptr);
    removeItem(item);
    m_deviceItems.removeAll(item);
    // The item is about to be deleted, so neither pairing role may keep pointing at it.
    if (m_slave == item)
        m_slave = nullptr;
    if (m_master == item)
        m_master = nullptr;
    delete item;
}

// Fixes the pending card at the given place and reports it as added. The caller must have checked
// m_adding, which is used here without a test.
void HotBackupScene::placeAddingItem(const QPointF &pos)
{
    HotBackupDeviceitem *item = m_adding;
    m_adding = nullptr;
    item->setOpacity(0.8);
    item->setIsAdding(false);
    item->setPos(pos);
    HotBackupDeviceWidget *card = item->getDeviceWidget();
    if (card) {
        card->setIsAddDeviceFinised(true);
        emit signal_itemAdded(card->getDeviceInfo());
    }
}

// Empties the scene of cards, including those closed earlier. With destroying false it also
// restores the cards, dissolves the groups, clears the store and announces each card's removal.
void HotBackupScene::deleteAllDeviceItems(bool destroying)
{
    m_master = nullptr;
    m_slave = nullptr;
    // Keeps slot_deviceWidgetClosed from acting on the delete signals emitted below; it would
    // otherwise move items to m_closedItems while this loop deletes them.
    m_deleting = true;
    // Has to run while the items still exist, since it restores their widgets and takes their
    // groups apart.
    if (!destroying)
        clearBackupInfoOfAllDevice();
    qDeleteAll(m_closedItems);
    m_closedItems.clear();
    // A card still hanging at the mouse goes with the others.
    m_adding = nullptr;
    // The loop walks a copy because it removes entries from m_deviceItems as it goes.
    const QList<HotBackupDeviceitem *> items = m_deviceItems;
    for (HotBackupDeviceitem *item : items) {
        if (item->scene() == this)
            removeItem(item);
        m_deviceItems.removeAll(item);
        if (!destroying) {
            // Sent before the delete so that listeners receive the device while its card is still
            // there.
            if (HotBackupDeviceWidget *card = item->getDeviceWidget())
                emit card->signal_deleteDevice(card->getDeviceInfo());
        }
        delete item;
    }
    m_deleting = false;
}

// The card's item is the last entry of m_deviceItems, because addDeviceItem appends there.
HotBackupDeviceitem *HotBackupScene::addPresetCard(DeviceBaseInfo *device)
{
    auto *card = new HotBackupDeviceWidget(device);
    addDeviceItem(card, false);
    return m_deviceItems.isEmpty() ? nullptr : m_deviceItems.last();
}

// Builds the scene from the maps and the set handed in beforehand: first the preset devices with
// their port links, then the whole-device pairs, then the cards that just carry a role state.
void HotBackupScene::initBackupItems()
{
    for (DeviceBaseInfo *device : qAsConst(m_presetDevices)) {
        HotBackupDeviceitem *item = addPresetCard(device);
        QList<BackInfo> relations;
        // Relations are looked up by port name, so a card receives the whole list of its port and
        // not just the links of its own device. Null entries are skipped and the rest copied by
        // value.
        if (const QList<BackInfo *> *list = m_presetRelations.value(device->getCommPortName(), nullptr)) {
            for (const BackInfo *relation : *list) {
                if (relation)
                    relations.append(*relation);
            }
        }
        if (item && item->getDeviceWidget())
            item->getDeviceWidget()->setLsBackInfo(relations);
    }
    // The true argument keeps setBackupInfoOfDiffDevices from inserting into m_outer, which this
    // loop is iterating over.
    for (auto it = m_outer.cbegin(); it != m_outer.cend(); ++it) {
        m_master = addPresetCard(it.key());
        m_slave = addPresetCard(it.value());
        setBackupInfoOfDiffDevices(true);
    }
    for (auto it = m_states.cbegin(); it != m_states.cend(); ++it) {
        HotBackupDeviceitem *item = addPresetCard(it.key());
        if (item && item->getDeviceWidget())
            item->getDeviceWidget()->setDeviceSinglSetState(it.value());
    }
    // Cards placed after the last change of the store get their splice
    // switch set too.
    slot_backInfoChanged();
}

// True if either device is the master or the slave end of a link in the store. Passing one device
// twice asks about that device alone.
bool HotBackupScene::isCurrentDevHaveData(DeviceBaseInfo *first, DeviceBaseInfo *second) const
{
    const QList<BackInfo> list = netportTransportData::getInstance()->getNetPortBackUpList();
    for (const BackInfo &relation : list) {
        for (const DeviceBaseInfo *device : {first, second}) {
            if (isEnd(device, relation.mstComName, relation.mstDevice)
                || isEnd(device, relation.slvComName, relation.slvDevice))
                return true;
        }
    }
    return false;
}

// Decides whether two cards may become a pair: distinct devices on the same port and of the same
// model, a master not yet in a backup, and no port links in the store for either. The link test
// comes last because it copies and scans the whole list.
bool HotBackupScene::acceptsMaster(HotBackupDeviceitem *master, HotBackupDeviceitem *slave) const
{
    if (!master || !slave || master == slave)
        return false;
    HotBackupDeviceWidget *masterCard = master->getDeviceWidget();
    HotBackupDeviceWidget *slaveCard = slave->getDeviceWidget();
    if (!masterCard || !slaveCard || masterCard->isBackUp())
        return false;
    DeviceBaseInfo *m = masterCard->getDeviceInfo();
    DeviceBaseInfo *s = slaveCard->getDeviceInfo();
    if (!m || !s || *m == *s)
        return false;
    if (m->getCommPortName() != s->getCommPortName() || m->getDevModelID() != s->getDevModelID())
        return false;
    return !isCurrentDevHaveData(m, s);
}

// A card is shown through a proxy widget that is a child of its device item, so a hit on the proxy
// leads to the item through its parent. The type test is what makes the static_cast valid;
// anything else gives null.
HotBackupDeviceitem *HotBackupScene::deviceItemOfProxy(QGraphicsItem *item)
{
    if (!item || !qgraphicsitem_cast<QGraphicsProxyWidget *>(item))
        return nullptr;
    QGraphicsItem *parent = item->parentItem();
    if (!parent || parent->type() != HotBackupItemType::Device)
        return nullptr;
    return static_cast<HotBackupDeviceitem *>(parent);
}

// Joins m_slave to m_master as a backup pair and clears both roles. With either role empty nothing
// happens, which is the normal outcome of a release after a plain click.
void HotBackupScene::setBackupInfoOfDiffDevices(bool fromPresets)
{
    HotBackupDeviceitem *m = m_master;
    HotBackupDeviceitem *s = m_slave;
    if (!m || !s)
        return;
    HotBackupDeviceWidget *masterCard = m->getDeviceWidget();
    HotBackupDeviceWidget *slaveCard = s->getDeviceWidget();
    // A card with a screen cannot become the slave. The roles are dropped so that the refused pair
    // is not tried again.
    if (!masterCard || !slaveCard || slaveCard->getIsWithScreen()) {
        m_master = m_slave = nullptr;
        return;
    }
    auto *group = new HotBackupGroupItem;
    group->setMasterDeviceInfo(masterCard->getDeviceInfo());
    group->setSlaveDeviceInfo(slaveCard->getDeviceInfo());
    group->addDeviceItem(m, s);
    // The slave goes directly below the master with a gap of 30: a master at y 20 with a height of
    // 150 puts the slave at y 200.
    s->setPos(m->pos().x(), m->pos().y() + masterCard->height() + 30);
    connect(group, &HotBackupGroupItem::singal_closeItemClicked, this, &HotBackupScene::slot_groupDestroy);
    connect(group, &HotBackupGroupItem::singal_exchangeItemClicked, this, &HotBackupScene::slot_exchangePressed);
    m_groups.append(group);
    addItem(group);
    // Lets the group react to a press on either of its cards; mousePressEvent emits this signal
    // for cards already in a backup.
    connect(m, &HotBackupDeviceitem::signal_itemPressed, group, &HotBackupGroupItem::slot_deviceItemPressed);
    connect(s, &HotBackupDeviceitem::signal_itemPressed, group, &HotBackupGroupItem::slot_deviceItemPressed);
    // The lines and both buttons are added to the scene one by one, and dissolve takes them out
    // the same way.
    for (HotBackupLineItem *line : group->lsLines())
        addItem(line);
    addItem(group->closeItem());
    addItem(group->exchangeItem());
    m->setIsMaster(true);
    m->setIsSlave(false);
    s->setIsMaster(false);
    s->setIsSlave(true);
    masterCard->setDeviceStateFlag(true, slaveCard->getDeviceInfo());
    slaveCard->setDeviceStateFlag(false, masterCard->getDeviceInfo());
    // A preset pair is already in m_outer; a pair made by the user is recorded here, keyed by the
    // master's device.
    if (!fromPresets) {
        m_pairMade = true;
        m_outer.insert(masterCard->getDeviceInfo(), slaveCard->getDeviceInfo());
    }
    const QList<netportitems *> masterPorts = masterCard->getLsPort();
    const int masterCount = masterCard->getDeviceInfo() ? masterCard->getDeviceInfo()->getPortCount() : 0;
    // Single port links give way to the device pair: lines are dropped and port backup is stopped.
    // The double bound covers a device whose port count differs from the number of port items.
    for (int j = 0; j < masterCount && j < masterPorts.size(); ++j) {
        netportitems *port = masterPorts.at(j);
        port->deletelinefromout();
        port->setNetPortString(kPortNormal, kDotted);
        port->setIsStopBackup(true);
        port->getDownNetport()->setDeleteDownPortNum(QString());
    }
    masterCard->updatePortState(true);
    const QList<netportitems *> slavePorts = slaveCard->getLsPort();
    const int slaveCount = slaveCard->getDeviceInfo() ? slaveCard->getDeviceInfo()->getPortCount() : 0;
    for (int j = 0; j < slaveCount && j < slavePorts.size(); ++j) {
        netportitems *port = slavePorts.at(j);
        port->deletelinefromout();
        port->setNetPortString(kBackupNormal, kDotted);
        port->setIsStopBackup(true);
        port->getDownNetport()->setDeleteDownPortNum(QString());
    }
    slaveCard->updatePortState(false);
    m_master = m_slave = nullptr;
}

// Swaps the roles of a pair in the map, the group, the cards and the items, and lets the two cards
// trade places. A pair whose master is not a key of m_outer is left as it is.
void HotBackupScene::slot_exchangePressed(HotBackupGroupItem *pGroup)
{
    if (!pGroup)
        return;
    HotBackupDeviceitem *m = pGroup->devMaster();
    HotBackupDeviceitem *s = pGroup->devSlave();
    if (!m || !s || !m->getDeviceWidget() || !s->getDeviceWidget())
        return;
    DeviceBaseInfo *masterDevice = m->getDeviceWidget()->getDeviceInfo();
    DeviceBaseInfo *slaveDevice = s->getDeviceWidget()->getDeviceInfo();
    if (!m_outer.contains(masterDevice))
        return;
    // Remembered before anything moves; read after the master's move, it would put both cards on
    // the slave's place.
    const QPointF p = m->scenePos();
    // m_outer is keyed by the master, so the old entry must go before the reversed one is
    // inserted; otherwise the pair would be listed in both directions.
    m_outer.remove(masterDevice);
    m_outer.insert(slaveDevice, masterDevice);
    pGroup->setDeviceMasterItem(s);
    pGroup->setDeviceSlaveItem(m);
    pGroup->setMasterDeviceInfo(slaveDevice);
    pGroup->setSlaveDeviceInfo(masterDevice);
    s->getDeviceWidget()->setDeviceStateFlag(true, masterDevice);
    m->getDeviceWidget()->setDeviceStateFlag(false, slaveDevice);
    s->setIsMaster(true);
    s->setIsSlave(false);
    m->setIsMaster(false);
    m->setIsSlave(true);
    m->setPos(s->scenePos());
    s->setPos(p);
}

// Takes a pair apart: its decorations leave the scene, both cards lose their roles and are
// restored, and the pair is forgotten in m_outer and m_groups. The two cards stay in the scene as
// single cards.
void HotBackupScene::dissolve(HotBackupGroupItem *group)
{
    if (!group)
        return;
    // An item is removed just when this scene holds it, as removeItem expects an item of its own
    // scene.
    if (group->closeItem() && group->closeItem()->scene() == this)
        removeItem(group->closeItem());
    if (group->exchangeItem() && group->exchangeItem()->scene() == this)
        removeItem(group->exchangeItem());
    for (HotBackupLineItem *line : group->lsLines()) {
        if (line->scene() == this)
            removeItem(line);
    }
    HotBackupDeviceitem *m = group->devMaster();
    HotBackupDeviceitem *s = group->devSlave();
    if (m) {
        m->setIsMaster(false);
        m->setSelected(false);
    }
    if (s) {
        s->setIsSlave(false);
        s->setSelected(false);
    }
    if (m && m->getDeviceWidget())
        m->getDeviceWidget()->restorWidget();
    if (s && s->getDeviceWidget())
        s->getDeviceWidget()->restorWidget();
    // The master's device is the right key even after an exchange, because slot_exchangePressed
    // updates the group and m_outer together.
    if (m && m->getDeviceWidget())
        m_outer.remove(m->getDeviceWidget()->getDeviceInfo());
    m_groups.removeAll(group);
    if (group->scene() == this)
        removeItem(group);
    delete group;
    update();
}

void HotBackupScene::slot_groupDestroy(HotBackupGroupItem *pGroup)
{
    dissolve(pGroup);
}

void HotBackupScene::releaseGroupDestroySes(HotBackupGroupItem *group)
{
    dissolve(group);
}

// Resets the backup state throughout the scene and the store, while the cards stay in place.
void HotBackupScene::clearBackupInfoOfAllDevice()
{
    // Handles the cards outside a pair; paired cards are restored when dissolve takes their group
    // apart.
    for (HotBackupDeviceitem *item : qAsConst(m_deviceItems)) {
        if (!item->getHasMasterOrSlaveDevice() && item->getDeviceWidget())
            item->getDeviceWidget()->restorWidgetRelease();
    }
    m_inner.clear();
    // Copied because dissolve removes each group from m_groups during the loop.
    const QList<HotBackupGroupItem *> groups = m_groups;
    for (HotBackupGroupItem *group : groups)
        releaseGroupDestroySes(group);
    // Also drops pairs that have no group, such as presets set but not yet built.
    m_outer.clear();
    netportTransportData::getInstance()->clearDataFromList();
}

// Rebuilds the map from the cards on each call, so the result reflects their present links. Cards
// in a pair and cards without links are left out.
QMap<DeviceBaseInfo *, QList<BackInfo>> HotBackupScene::mapBackupInfoInner()
{
    m_inner.clear();
    for (HotBackupDeviceitem *item : qAsConst(m_deviceItems)) {
        HotBackupDeviceWidget *card = item->getDeviceWidget();
        if (!card || item->getHasMasterOrSlaveDevice() || card->getLsBackInfo().isEmpty())
            continue;
        m_inner.insert(card->getDeviceInfo(), card->getLsBackInfo());
    }
    return m_inner;
}

// Starts a connecting line from the card's arrow and makes the card the slave. A device that
// already has port links cannot start one.
void HotBackupScene::slot_rightArrowClicked(HotBackupDeviceitem *devItem)
{
    if (!devItem || !devItem->getDeviceWidget())
        return;
    DeviceBaseInfo *device = devItem->getDeviceWidget()->getDeviceInfo();
    if (isCurrentDevHaveData(device, device))
        return;
    // The arrow's offset inside the card is fixed: a card at (20, 20) starts its line at (518,
    // 91).
    m_lineStart = devItem->scenePos() + QPointF(m_arrowX, m_arrowY);
    // m_pairMade stays set until the release that formed a pair has been delivered to the items,
    // so that same release cannot start a line.
    if (!m_line->isVisible() && !m_pairMade) {
        m_line->setLinePos(m_lineStart, m_lineStart);
        m_line->show();
        m_slave = devItem;
    }
}

// Removes one device: first its port links, then its pair, then its card. A device without a card
// here still loses its links in the store.
void HotBackupScene::slot_deviceWidgetClosed(DeviceBaseInfo *devInfo)
{
    if (m_deleting || !devInfo)
        return;
    HotBackupDeviceitem *found = nullptr;
    for (HotBackupDeviceitem *item : qAsConst(m_deviceItems)) {
        if (item->getDeviceWidget() && sameDevice(item->getDeviceWidget()->getDeviceInfo(), devInfo)) {
            found = item;
            break;
        }
    }
    netportTransportData *store = netportTransportData::getInstance();
    // A snapshot, since the helpers called in the loop rewrite the store. Writing the kept list
    // back afterwards also drops links for which a helper found no port to reset.
    const QList<BackInfo> list = store->getNetPortBackUpList();
    QList<BackInfo> kept;
    for (const BackInfo &relation : list) {
        if (isEnd(devInfo, relation.mstComName, relation.mstDevice)) {
            // Stored ports count from zero and the text from one: slvPort 4 is sent as "5", and
            // slot_deleteline turns it back into 4. A link with both ends on this device takes
            // this branch too.
            if (found)
                slot_deleteline(found, QString::number(int(relation.slvPort) + 1), relation.mstPort);
        } else if (isEnd(devInfo, relation.slvComName, relation.slvDevice)) {
            deletelineBySlaveDev(relation, relation.mstComName, relation.mstDevice, relation.mstPort);
        } else {
            kept.append(relation);
        }
    }
    store->setNetPortBackUpList(kept);
    if (!found)
        return;
    // The partner card stays behind, so the group is dissolved to restore it as a single card.
    if (found->getHasMasterOrSlaveDevice()) {
        HotBackupGroupItem *owner = nullptr;
        for (HotBackupGroupItem *group : qAsConst(m_groups)) {
            if (group->devMaster() == found || group->devSlave() == found)
                owner = group;
        }
        releaseGroupDestroySes(owner);
    }
    if (m_adding == found)
        m_adding = nullptr;
    if (m_slave == found)
        m_slave = nullptr;
    if (m_master == found)
        m_master = nullptr;
    m_deviceItems.removeAll(found);
    // The slot can be running inside a signal of this very card, so the item is kept here and
    // deleted later by deleteAllDeviceItems.
    m_closedItems.append(found);
    removeItem(found);
}

// Deletes the link from a master port to the slave port named by the text. Text "5" with mstPortID
// 2 means the link of this device with mstPort 2 and slvPort 4; without such a link nothing
// changes.
void HotBackupScene::slot_deleteline(HotBackupDeviceitem *devItem, const QString &text, int mstPortID)
{
    if (!devItem || !devItem->getDeviceWidget())
        return;
    DeviceBaseInfo *device = devItem->getDeviceWidget()->getDeviceInfo();
    netportTransportData *store = netportTransportData::getInstance();
    QList<BackInfo> copy = store->getNetPortBackUpList();
    const int slavePort = text.toInt() - 1;
    int index = -1;
    for (int i = 0; i < copy.size(); ++i) {
        const BackInfo &relation = copy.at(i);
        if (isEnd(device, relation.mstComName, relation.mstDevice) && relation.mstPort == mstPortID
            && relation.slvPort == slavePort) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    // Taken from the local copy; the store is untouched until the slave's port has been found and
    // reset.
    const BackInfo relation = copy.takeAt(index);
    HotBackupDeviceitem *lastRestored = nullptr;
    const QColor grey(153, 153, 153);
    for (HotBackupDeviceitem *item : qAsConst(m_deviceItems)) {
        HotBackupDeviceWidget *card = item->getDeviceWidget();
        if (!card || !isEnd(card->getDeviceInfo(), relation.slvComName, relation.slvDevice))
            continue;
        for (netportitems *port : card->getLsPort()) {
            // The port items count from one and the link from zero, hence the added one.
            if (port->upNetportNum() != relation.slvPort + 1 || !port->getUpNetport())
                continue;
            port->setCurrentPortType(0);
            port->setIsStopBackup(false);
            port->getUpNetport()->setNetPortColorTemp(grey, grey);
            port->getUpNetport()->setIsCanDrag(true);
            port->getUpNetport()->setNetPortStringTemp(kPortNormal, kDotted);
            lastRestored = item;
            break;
        }
    }
    // With no card showing the slave port, the link stays in the store.
    if (!lastRestored)
        return;
    store->setNetPortBackUpList(copy);
    devItem->getDeviceWidget()->updateDeviceInnerBackPortState();
    if (lastRestored != devItem && lastRestored->getDeviceWidget())
        lastRestored->getDeviceWidget()->updateDeviceInnerBackPortState();
}

// The counterpart of slot_deleteline for when the slave's device goes away: it resets the master's
// port, including its lower port and line, then removes the link from the store.
void HotBackupScene::deletelineBySlaveDev(const BackInfo &relation, const QString &mstComName,
                                          const signed char &mstDevice, const signed char &mstPort)
{
    HotBackupDeviceitem *lastRestored = nullptr;
    const QColor grey(153, 153, 153);
    for (HotBackupDeviceitem *item : qAsConst(m_deviceItems)) {
        HotBackupDeviceWidget *card = item->getDeviceWidget();
        if (!card || !isEnd(card->getDeviceInfo(), mstComName, mstDevice))
            continue;
        for (netportitems *port : card->getLsPort()) {
            if (port->upNetportNum() != mstPort + 1)
                continue;
            port->setCurrentPortType(0);
            port->setNetPortColor(grey, grey);
            port->setIsStopBackup(false);
            port->getUpNetport()->setIsCanDrag(true);
            port->getDownNetport()->setToolTip(QString());
            port->deletelinefromout();
            port->getDownNetport()->setDeleteDownPortNum(QString());
            port->setNetPortString(kPortNormal, kDotted);
            lastRestored = item;
            break;
        }
    }
    // If no master port was reset, the store is left alone; slot_deviceWidgetClosed still drops
    // the link through its kept list.
    if (!lastRestored)
        return;
    netportTransportData *store = netportTransportData::getInstance();
    // Read again at this point because earlier calls in the caller's loop may have shortened the
    // list.
    QList<BackInfo> list = store->getNetPortBackUpList();
    for (int i = 0; i < list.size(); ++i) {
        if (HotBackup::sameRelation(list.at(i), relation)) {
            list.removeAt(i);
            break;
        }
    }
    store->setNetPortBackUpList(list);
    if (lastRestored->getDeviceWidget())
        lastRestored->getDeviceWidget()->updateDeviceInnerBackPortState();
}

// Sets the splice button of each card from the pairs and the links. Paired cards and cards linked
// to another device have it hidden and switched on; the others show it, switched on when the
// device has a link within itself.
void HotBackupScene::slot_backInfoChanged()
{
    const QList<BackInfo> list = netportTransportData::getInstance()->getNetPortBackUpList();
    const QList<DeviceBaseInfo *> pairedKeys = m_outer.keys();
    const QList<DeviceBaseInfo *> pairedValues = m_outer.values();
    for (HotBackupDeviceitem *item : qAsConst(m_deviceItems)) {
        HotBackupDeviceWidget *card = item->getDeviceWidget();
        if (!card)
            continue;
        DeviceBaseInfo *device = card->getDeviceInfo();
        if (pairedKeys.contains(device) || pairedValues.contains(device)) {
            card->setSpilceBtnVisible(false);
            card->setSpilceBtnState(true);
            continue;
        }
        bool inner = false;
        bool cross = false;
        for (const BackInfo &relation : list) {
            const bool main = isEnd(device, relation.mstComName, relation.mstDevice);
            const bool backup = isEnd(device, relation.slvComName, relation.slvDevice);
            // One link with the device at both ends is internal. A device at just one end is tied
            // to another card, and that outweighs any internal link.
            if (main && backup)
                inner = true;
            else if (main || backup)
                cross = true;
        }
        if (cross) {
            card->setSpilceBtnVisible(false);
            card->setSpilceBtnState(true);
        } else {
            card->setSpilceBtnVisible(true);
            card->setSpilceBtnState(inner);
        }
    }
}

// Accepted without calling the base class, so key presses are not passed on to the focused item.
void HotBackupScene::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

// Starts a drag, ends a connecting line or settles the card hanging at the mouse, depending on
// which of m_slave, m_line and m_adding is active.
void HotBackupScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QList<QGraphicsItem *> under = items(event->scenePos());
    if (!under.isEmpty()) {
        if (!m_slave && !m_adding) {
            if (HotBackupDeviceitem *item = deviceItemOfProxy(under.first())) {
                HotBackupDeviceWidget *card = item->getDeviceWidget();
                // A card already in a backup cannot be dragged into a new pair; if it belongs to a
                // group, the press is passed to that group instead.
                if (card && card->isBackUp()) {
                    if (item->getHasMasterOrSlaveDevice())
                        emit item->signal_itemPressed();
                    m_slave = nullptr;
                } else if (card && !card->getIsWithScreen()) {
                    // The pressed card becomes the slave candidate; the base class must still see
                    // the press so that the card can react to it.
                    m_slave = item;
                    QGraphicsScene::mousePressEvent(event);
                    return;
                } else {
                    m_slave = nullptr;
                }
            }
        } else if (m_line->isVisible()) {
            // The line follows the pointer and may lie topmost, hiding the card below it.
            under.removeAll(m_line);
            if (under.isEmpty())
                return;
            HotBackupDeviceitem *candidate = deviceItemOfProxy(under.first());
            if (!candidate) {
                m_line->hide();
            } else {
                m_master = candidate;
                // A refused card swallows the press and leaves the line visible, so the release
                // merely hides the line. An accepted card hides the line now, and the release then
                // forms the pair.
                if (!acceptsMaster(m_master, m_slave)) {
                    m_master = nullptr;
                    return;
                }
                m_line->hide();
            }
        }
    }
    if (m_adding) {
        if (event->button() == Qt::RightButton)
            cancelAddDevItem();
        else
            placeAddingItem(event->scenePos());
    }
    QGraphicsScene::mousePressEvent(event);
    update();
}

// Looks for a master while a slave is held, and keeps the pending card and the line at the
// pointer.
void HotBackupScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Runs first so that a dragged card has its new position before collisions are tested.
    QGraphicsScene::mouseMoveEvent(event);
    if (m_slave && !m_master) {
        const QList<QGraphicsItem *> colliding = collidingItems(m_slave);
        for (QGraphicsItem *other : colliding) {
            if (other->type() != HotBackupItemType::Device)
                continue;
            auto *candidate = static_cast<HotBackupDeviceitem *>(other);
            // The first card that fits is taken, and the search rests while m_master is set.
            if (acceptsMaster(candidate, m_slave)) {
                m_master = candidate;
                break;
            }
        }
    }
    if (m_adding)
        m_adding->setPos(event->scenePos());
    if (m_line->isVisible())
        m_line->setLinePos(m_lineStart, event->scenePos());
    update();
}

// A release with the line showing ends the line without pairing. Otherwise it forms the pair if
// both roles are filled.
void HotBackupScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_line->isVisible()) {
        m_line->hide();
        QGraphicsScene::mouseReleaseEvent(event);
        update();
        return;
    }
    setBackupInfoOfDiffDevices(false);
    // Cleared before the base class delivers the release, so an arrow click reported during that
    // delivery can set m_slave for its new line.
    m_master = nullptr;
    m_slave = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
    // Reset after the delivery, which it guards against starting a line.
    m_pairMade = false;
    clearSelection();
    update();
}

// Paints the whole scene rectangle and not just the exposed part; the view clips the rest.
void HotBackupScene::drawBackground(QPainter *painter, const QRectF &)
{
    painter->fillRect(sceneRect(), QColor(91, 96, 106));
}
