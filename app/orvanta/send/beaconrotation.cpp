#include "send/beaconrotation.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "scannercardfileaccessor.h"

#include <QTimer>

namespace {

template <typename T>
QList<T *> copiesOf(const QList<T *> &items)
{
    QList<T *> copies;
    for (const T *item : items)
        if (item)
            copies << new T(*item);
    return copies;
}

} // namespace

BeaconRotation::BeaconRotation(ScannerCardFileAccessor *accessor, QObject *parent)
    : QObject(parent), m_accessor(accessor)
{
    if (!accessor)
        return;
    connect(accessor, &ScannerCardFileAccessor::signal_completeWriteAllScannerBeaconStatus, this,
            &BeaconRotation::slot_setAllCabinetBeaconStatusComplete);
    connect(accessor, &ScannerCardFileAccessor::signal_completeWriteScannerBeaconStatus, this,
            &BeaconRotation::slot_setCurrCabinetBeaconStatusComplete);
    connect(accessor, &ScannerCardFileAccessor::signal_completedSendScannerBoardAngle, this,
            &BeaconRotation::slot_completedSendScannerBoardAngle);
}

BeaconRotation::~BeaconRotation()
{
    clearBeaconCopies();
    qDeleteAll(m_angleCabinets);
}

void BeaconRotation::clearBeaconCopies()
{
    qDeleteAll(m_lsBeaconCabinets);
    m_lsBeaconCabinets.clear();
    qDeleteAll(m_beaconDevices);
    m_beaconDevices.clear();
}

// ---- beacon -----------------------------------------------------------------------------

void BeaconRotation::slot_beaconBtnClicked()
{
    // The accessor runs one beacon chain at a time.
    if (m_beaconRunning)
        return;
    beaconStatusChange(!m_isBeaconOn);
}

void BeaconRotation::beaconStatusChange(bool on)
{
    if (on) {
        if (m_hooks.startBlink) {
            m_hooks.startBlink();
        } else {
            const QList<CabinetInfo *> selected =
                m_hooks.selectedCabinets ? m_hooks.selectedCabinets() : QList<CabinetInfo *>();
            slot_setBeaconStatus(selected, true, BeaconStart);
        }
        return;
    }
    if (m_hooks.stopBlink)
        m_hooks.stopBlink();
    else
        slot_setBeaconStatus({}, false, BeaconStop);
}

void BeaconRotation::slot_setBeaconStatus(const QList<CabinetInfo *> &cabinets, bool value, BeaconStatus kind)
{
    if (!m_accessor || m_beaconRunning)
        return;
    if (kind == BeaconStart && cabinets.isEmpty()) {
        m_isBeaconOn = false;
        return;
    }
    clearBeaconCopies();
    m_lsBeaconCabinets = copiesOf(cabinets);
    m_beaconValue = value;
    m_chainKind = kind;
    if (kind == BeaconStart && value) {
        if (!writeAllCards(true))
            endBeaconChain(false);
    } else if (kind == BeaconChange) {
        if (!writeCabinets())
            endBeaconChain(false);
    } else if (kind == BeaconStop && !value) {
        // Without devices on the screen there is nothing left in beacon mode.
        if (!writeAllCards(false))
            endBeaconChain(m_beaconDevices.isEmpty());
    } else {
        clearBeaconCopies();
    }
}

bool BeaconRotation::writeAllCards(bool value)
{
    qDeleteAll(m_beaconDevices);
    m_beaconDevices = copiesOf(m_hooks.screenDevices ? m_hooks.screenDevices() : QList<DeviceBaseInfo *>());
    m_beaconRunning = true;
    if (m_accessor && !m_beaconDevices.isEmpty() && m_accessor->setAllCabinetBeaconStatus(m_beaconDevices, value))
        return true;
    m_beaconRunning = false;
    return false;
}

bool BeaconRotation::writeCabinets()
{
    m_beaconRunning = true;
    if (m_accessor && !m_lsBeaconCabinets.isEmpty() && m_accessor->sendBeaconStatus(m_lsBeaconCabinets, m_beaconValue))
        return true;
    m_beaconRunning = false;
    return false;
}

void BeaconRotation::slot_setAllCabinetBeaconStatusComplete(void *, bool ok)
{
    if (!m_beaconRunning)
        return;
    m_beaconRunning = false;
    if (ok && m_beaconValue) {
        if (!writeCabinets())
            endBeaconChain(false);
        return;
    }
    if (m_hooks.status)
        m_hooks.status(QString(), false);
    endBeaconChain(ok);
}

void BeaconRotation::slot_setCurrCabinetBeaconStatusComplete(void *, bool ok)
{
    if (!m_beaconRunning)
        return;
    m_beaconRunning = false;
    if (!ok && m_hooks.status)
        m_hooks.status(tr("维修模式打开失败"), true);
    endBeaconChain(ok);
}

void BeaconRotation::endBeaconChain(bool ok)
{
    const BeaconStatus kind = m_chainKind;
    clearBeaconCopies();
    m_beaconValue = false;
    m_beaconRunning = false;
    // The switch follows the cards: on once the cabinets are lit, off once
    // the cards are back to normal.
    if (kind == BeaconStart) {
        m_isBeaconOn = ok;
        if (!ok) {
            // The canvas stops blinking and the cards written so far go back
            // to normal; not from inside the accessor's report.
            QMetaObject::invokeMethod(
                this, [this] { beaconStatusChange(false); }, Qt::QueuedConnection);
        }
    } else if (kind == BeaconStop && ok) {
        m_isBeaconOn = false;
    }
    emit signal_beaconFinished(ok);
}

// ---- rotation ---------------------------------------------------------------------------

void BeaconRotation::slot_reorientCabinet()
{
    if (isRotating())
        return;
    const QList<CabinetInfo *> selected =
        m_hooks.selectedCabinets ? m_hooks.selectedCabinets() : QList<CabinetInfo *>();
    for (CabinetInfo *cabinet : selected) {
        if (!cabinet || !(m_hooks.supportsRotation && m_hooks.supportsRotation(cabinet->getModelId())))
            continue;
        auto *copy = new CabinetInfo(*cabinet);
        copy->setScannerAngle(quint8((cabinet->getScannerAngle() + 1) % 4));
        m_angleCabinets << copy;
        m_angleOriginals << QPointer<CabinetInfo>(cabinet);
    }
    // Nothing to turn: no dialog, no write.
    if (m_angleCabinets.isEmpty())
        return;
    if (m_hooks.showProgress)
        m_hooks.showProgress(tr("正在修改接收卡角度，请稍候。"));
    if (!m_accessor || !m_accessor->sendScannerBoardAgnle(m_angleCabinets))
        endRotation(false);
}

void BeaconRotation::slot_completedSendScannerBoardAngle(bool ok)
{
    if (!isRotating())
        return;
    // The cards need about a second before the panel reads them again.
    QPointer<BeaconRotation> self(this);
    auto done = [self, ok] {
        if (self)
            self->endRotation(ok);
    };
    if (m_hooks.wait)
        m_hooks.wait(1000, done);
    else
        QTimer::singleShot(1000, this, done);
}

void BeaconRotation::endRotation(bool ok)
{
    if (!isRotating())
        return;
    QList<CabinetInfo *> turned;
    if (ok) {
        for (int i = 0; i < m_angleCabinets.size(); ++i) {
            CabinetInfo *original = m_angleOriginals.at(i);
            if (!original)
                continue; // deleted meanwhile
            original->setScannerAngle(m_angleCabinets.at(i)->getScannerAngle());
            turned << original;
        }
    }
    qDeleteAll(m_angleCabinets);
    m_angleCabinets.clear();
    m_angleOriginals.clear();
    if (m_hooks.hideProgress)
        m_hooks.hideProgress();
    if (m_hooks.status)
        m_hooks.status(ok ? tr("接收卡角度修改成功") : tr("接收卡角度修改失败"), !ok);
    if (ok && m_hooks.anglesChanged)
        m_hooks.anglesChanged(turned);
    emit signal_rotationFinished(ok);
}
