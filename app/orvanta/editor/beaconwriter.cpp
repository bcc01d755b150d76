/*
 * Queues beacon writes and runs them in order of arrival. A notice from an attached screen becomes
 * a job, next() hands the oldest job to the write function, and finished() clears the busy state,
 * reports the result and schedules next() again through the event loop. The busy flag and the run
 * number together decide whether a result still belongs to the write in progress.
 */
#include "beaconwriter.h"

#include "screenscene.h"

#include "cabinetinfo.h"
#include "scannercardfileaccessor.h"

#include <QTimer>

BeaconWriter::BeaconWriter(Write write, QObject *parent) : QObject(parent), m_write(std::move(write))
{
}

BeaconWriter::~BeaconWriter() = default;

BeaconWriter::Write BeaconWriter::accessorWrite(ScannerCardFileAccessor *accessor)
{
    return [accessor](const QList<CabinetInfo *> &cabinets, bool on, std::function<void(bool)> done) {
        // The slot has to disconnect itself, so its connection handle lives in shared storage that
        // the lambda copies and that is filled once connect returns.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(accessor, &ScannerCardFileAccessor::signal_completeWriteScannerBeaconStatus,
                                       accessor, [connection, done](void *, bool ok) {
                                           QObject::disconnect(*connection);
                                           done(ok);
                                       });
        if (accessor->sendBeaconStatus(cabinets, on))
            return true;
        QObject::disconnect(*connection);
        return false;
    };
}

void BeaconWriter::attach(ScreenScene *scene)
{
    connect(scene, &ScreenScene::signal_setBeaconStatus, this,
            [this, scene](QList<CabinetInfo *> cabinets, bool on, BeaconStatus) { notice(scene, cabinets, on); });
}

void BeaconWriter::notice(ScreenScene *scene, const QList<CabinetInfo *> &cabinets, bool on)
{
    // A start without cabinets changes nothing on the cards.
    if (cabinets.isEmpty())
        return;
    Job job;
    job.scene = scene;
    job.on = on;
    for (const CabinetInfo *cabinet : cabinets)
        job.cabinets.append(std::make_shared<CabinetInfo>(*cabinet));
    m_jobs.append(job);
    if (!m_writing)
        next();
}

void BeaconWriter::next()
{
    if (m_writing || m_jobs.isEmpty())
        return;
    m_current = m_jobs.takeFirst();
    QList<CabinetInfo *> cabinets;
    for (const auto &cabinet : qAsConst(m_current.cabinets))
        cabinets.append(cabinet.get());
    m_writing = true;
    // Results are matched by number: once run 4 has started, a late second answer from run 3 is
    // dropped instead of ending run 4.
    const quint64 run = ++m_run;
    QPointer<BeaconWriter> self(this);
    // The result may come back before the write call returns, or never
    // after this writer is gone.
    const bool issued = m_write && m_write(cabinets, m_current.on, [self, run](bool ok) {
        if (self && self->m_writing && self->m_run == run)
            self->finished(ok);
    });
    // A write that could not be issued still ends its job, unless the callback already did so
    // during the call.
    if (!issued && m_writing && m_run == run)
        finished(false);
}

void BeaconWriter::finished(bool ok)
{
    const Job job = m_current;
    m_current = Job();
    m_writing = false;
    if (ok && m_on != job.on) {
        m_on = job.on;
        emit beaconChanged(m_on);
    }
    if (job.scene)
        job.scene->slot_beaconWriteFinished(job.on, ok);
    // One write at a time: the next waits for this one's end.
    QTimer::singleShot(0, this, &BeaconWriter::next);
}
