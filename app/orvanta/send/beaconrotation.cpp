/*
 * Turns the receiving cards of the selected cabinets by one step and gives the scene's cabinets
 * the new angles once the write is reported as done. A request fills two parallel lists, copies
 * holding the new angles and guarded pointers to the originals, and a non-empty copy list also
 * marks the rotation as busy. The completion passes through a one-second wait into endRotation,
 * which applies or drops the angles.
 */
#include "send/beaconrotation.h"

#include "cabinetinfo.h"
#include "scannercardfileaccessor.h"

#include <QTimer>

BeaconRotation::BeaconRotation(ScannerCardFileAccessor *accessor, QObject *parent)
    : QObject(parent), m_accessor(accessor)
{
    if (accessor)
        connect(accessor, &ScannerCardFileAccessor::signal_completedSendScannerBoardAngle, this,
                &BeaconRotation::slot_completedSendScannerBoardAngle);
}

BeaconRotation::~BeaconRotation()
{
    qDeleteAll(m_angleCabinets);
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
        // Angles count quarter turns and wrap around: 1 becomes 2, and 3 becomes (3 + 1) % 4 = 0.
        copy->setScannerAngle(quint8((cabinet->getScannerAngle() + 1) % 4));
        m_angleCabinets << copy;
        m_angleOriginals << QPointer<CabinetInfo>(cabinet);
    }
    // Nothing to turn: no dialog, no write.
    if (m_angleCabinets.isEmpty())
        return;
    if (m_hooks.showProgress)
        m_hooks.showProgress(tr("正在修改接收卡角度，请稍候。"));
    // When no write starts, the rotation ends at once; copies left in the list would keep
    // isRotating() true and block later requests.
    if (!m_accessor || !m_accessor->sendScannerBoardAgnle(m_angleCabinets))
        endRotation(false);
}

void BeaconRotation::slot_completedSendScannerBoardAngle(bool ok)
{
    if (!isRotating())
        return;
    // The cards need about a second before the panel reads them again.
    QPointer<BeaconRotation> self(this);
    // The wait hook may hold this callback longer than the object lives, hence the guard.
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
            // Index i pairs a copy with its original because both lists are appended to together.
            CabinetInfo *original = m_angleOriginals.at(i);
            if (!original)
                continue; // deleted meanwhile
            original->setScannerAngle(m_angleCabinets.at(i)->getScannerAngle());
            turned << original;
        }
    }
    // The lists are emptied before the hooks run, so a hook already sees isRotating() as false.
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
