// The beacon and the card actions of chosen cabinets.
#include "screenscene.h"

#include "cabinetcontrol.h"

#include "cabinetinfo.h"

#include <QTimer>

namespace {

// Gives null for a null item or any other item type, so callers can test and use the result in one
// step. The type check is what makes the static_cast valid.
CabinetControl *asCabinet(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
}

} // namespace

bool ScreenScene::isBeaconRunning() const
{
    return m_beaconTimer && m_beaconTimer->isActive();
}

// Adds cabinets to those already blinking, so a second start widens the set and a timer already
// running keeps its rhythm. The signal goes out even when no cabinet was found, then with an empty
// list.
void ScreenScene::startBeaconStatus(const QList<QGraphicsItem *> &items)
{
    QList<CabinetInfo *> records;
    QList<CabinetControl *> added;
    for (QGraphicsItem *item : items) {
        if (CabinetControl *cabinet = asCabinet(item)) {
            added.append(cabinet);
            records.append(cabinet->cabinetInfo());
        }
    }
    // A start without cabinets leaves a running beacon as it is, so that
    // its cabinets are still told to stop later.
    if (!added.isEmpty()) {
        m_beaconCabinets.append(added);
        if (m_beaconTimer && !m_beaconTimer->isActive())
            m_beaconTimer->start(m_beaconInterval);
    }
    // Last: a receiver that answers at once finds the beacon running.
    emit signal_setBeaconStatus(records, true, BeaconStart);
}

// One flag drives the whole set, so all cabinets blink in step; one added between two ticks joins
// at the next.
void ScreenScene::slot_beaconStatusChanged()
{
    m_beaconOn = !m_beaconOn;
    for (CabinetControl *cabinet : qAsConst(m_beaconCabinets))
        cabinet->setBeaconStatus(m_beaconOn);
    update();
}

// Puts the cabinets back to unlit and collects their records in the same pass, because the list is
// emptied before the signal needs them.
void ScreenScene::stopBeaconStatus()
{
    m_beaconOn = false;
    QList<CabinetInfo *> records;
    for (CabinetControl *cabinet : qAsConst(m_beaconCabinets)) {
        cabinet->setBeaconStatus(false);
        records.append(cabinet->cabinetInfo());
    }
    m_beaconCabinets.clear();
    update();
    if (m_beaconTimer && m_beaconTimer->isActive())
        m_beaconTimer->stop();
    emit signal_setBeaconStatus(records, false, BeaconStop);
}

// Only a failed switch-on acts. It clears the same state as stopBeaconStatus but emits no stop,
// since the cards did not take the beacon.
void ScreenScene::slot_beaconWriteFinished(bool on, bool ok)
{
    // The canvas blinks only for cabinets whose cards took the beacon.
    if (!on || ok)
        return;
    m_beaconOn = false;
    for (CabinetControl *cabinet : qAsConst(m_beaconCabinets))
        cabinet->setBeaconStatus(false);
    m_beaconCabinets.clear();
    if (m_beaconTimer && m_beaconTimer->isActive())
        m_beaconTimer->stop();
    update();
}

// The pointer is nulled after the delete because the other beacon methods test it before using the
// timer.
void ScreenScene::stopBeaconTimer()
{
    if (!m_beaconTimer)
        return;
    m_beaconTimer->stop();
    disconnect(m_beaconTimer, &QTimer::timeout, this, &ScreenScene::slot_beaconStatusChanged);
    delete m_beaconTimer;
    m_beaconTimer = nullptr;
}

void ScreenScene::slot_readCabinetPara()
{
    const auto selected = selectedItems();
    if (selected.isEmpty())
        return;
    // Other item types in the selection are passed over, so one cabinet selected together with its
    // lines still counts as a single cabinet.
    QList<CabinetControl *> cabinets;
    for (QGraphicsItem *item : selected) {
        if (CabinetControl *cabinet = asCabinet(item))
            cabinets.append(cabinet);
    }
    if (cabinets.size() > 1)
        emit updateStatusBarMessage(tr("接收卡固件程序回读只支持单个箱体操作。"), true);
    else if (cabinets.size() == 1)
        emit signal_readScannerConfigFile(cabinets.first()->cabinetInfo());
}

void ScreenScene::updateCabinetPara()
{
    emit paraUpdateCabinets(getSelectedCabinetsInCurrScreen());
}

QList<QGraphicsItem *> ScreenScene::getSelectedCabinets() const
{
    QList<QGraphicsItem *> cabinets;
    for (CabinetControl *cabinet : selectedCabinetItems())
        cabinets.append(cabinet);
    return cabinets;
}
