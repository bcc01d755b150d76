/*
 * Sends the backup relations of links to the hardware, writes them to the software space and reads
 * them back. A method starts one job per link; the job's callback gets this object as userData,
 * disposes of the job and reports through sendResultManagerSignal, with a null record for success.
 * resetCounts runs before the first job starts, and in a run over all links one that cannot start
 * is reported too. For sending and writing, m_currentDevice tells the modes apart: empty for all
 * links, otherwise the one link.
 */
#include "hwdevicebkdataaccessor.h"

#include "devicebaseinfo.h"
#include "oldsoftspacebackoper.h"
#include "reduconfigaccessor.h"
#include "screenconfiglog.h"

#include <QMutexLocker>

HWDeviceBkDataAccessor::HWDeviceBkDataAccessor() = default;

HWDeviceBkDataAccessor::HWDeviceBkDataAccessor(IOrvServerBaseProxy *proxy, DeviceMap devices,
                                               RelationMap *relations)
    : m_devMap(devices)
    , m_backInfoMap(relations)
    , m_proxy(proxy)
{
}

HWDeviceBkDataAccessor::~HWDeviceBkDataAccessor()
{
    // Jobs go first because they may hold devices of m_devMap given to them by setDevice. The list
    // holds QPointers, so a job already gone reads as null. The devices are owned here;
    // m_backInfoMap is not and is left alone.
    for (const QPointer<QObject> &job : qAsConst(m_jobs))
        delete job.data();
    m_jobs.clear();
    qDeleteAll(m_devMap);
    m_devMap.clear();
    deleteSendFailureList();
}

QList<BackInfo *> *HWDeviceBkDataAccessor::relationsOf(const QString &portName) const
{
    return m_backInfoMap ? m_backInfoMap->value(portName, nullptr) : nullptr;
}

// A false result means that the report has already gone out, so callers simply return.
bool HWDeviceBkDataAccessor::beginAllLinks()
{
    if (m_devMap.isEmpty()) {
        // Nothing to do still ends the run with its one report.
        resetCounts(1);
        sendResultManagerSignal(nullptr, SendTypeNone);
        return false;
    }
    resetCounts(m_devMap.size());
    return true;
}

void HWDeviceBkDataAccessor::sendDeviceBkDataToHW()
{
    deleteSendFailureList();
    m_currentDevice.clear();
    if (!beginAllLinks())
        return;
    // A copy: a link that reports from inside its start may end the phase.
    const DeviceMap links = m_devMap;
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        auto *redu = tracked(new ReduConfigAccessor(m_proxy));
        const int portCount = it.value() ? it.value()->getPortCount() : 0;
        if (!sendDeviceBkDataToHW(redu, it.key(), portCount, relationsOf(it.key()))) {
            // A failed start is reported with the same phase that sendReduConfigCallback uses, so
            // the link is accounted for like one that failed later.
            redu->deleteLater();
            sendResultManagerSignal(new DataSendRes(DataSendRes::ReduConfigFailed, it.key()),
                                    SendTypeBackupToSoftSpace);
        }
    }
}

bool HWDeviceBkDataAccessor::sendDeviceBkDataToHW(const QString &portName)
{
    DeviceBaseInfo *device = m_devMap.value(portName, nullptr);
    // Refusing here leaves the failures of an earlier run untouched. Unlike in the run over all
    // links, a false result comes without a report, and true only means that the job has started.
    if (!device || !m_backInfoMap || !m_backInfoMap->contains(portName))
        return false;
    deleteSendFailureList();
    m_currentDevice = portName;
    resetCounts(1);
    auto *redu = tracked(new ReduConfigAccessor(m_proxy));
    if (sendDeviceBkDataToHW(redu, portName, device->getPortCount(), relationsOf(portName)))
        return true;
    redu->deleteLater();
    return false;
}

bool HWDeviceBkDataAccessor::sendDeviceBkDataToHW(ReduConfigAccessor *accessor, const QString &portName,
                                                  int portCount, QList<BackInfo *> *relations)
{
    if (!accessor)
        return false;
    accessor->setCurrentPortName(portName);
    accessor->setCurrentDevicePortCount(portCount);
    return accessor->sendReduInfo(relations, &sendReduConfigCallback, this);
}

void sendReduConfigCallback(void *sender, QString portName, bool ok, void *userData)
{
    auto *self = static_cast<HWDeviceBkDataAccessor *>(userData);
    // Freed later rather than at once, since the accessor is what calls this function and still
    // has to return from it.
    if (sender)
        static_cast<ReduConfigAccessor *>(sender)->deleteLater();
    DataSendRes *record = ok ? nullptr : new DataSendRes(DataSendRes::ReduConfigFailed, portName);
    if (self)
        self->sendResultManagerSignal(record, SendTypeBackupToSoftSpace);
    else
        delete record;
}

bool HWDeviceBkDataAccessor::sendNextLoop(SendDataType phase)
{
    if (phase != SendTypeBackupToSoftSpace)
        return true;
    // An empty name marks a run over all links, which reports its failures link by link, hence
    // true without a check.
    if (m_currentDevice.isEmpty()) {
        writeDeviceBkToSoftwareSpace();
        return true;
    }
    const QString link = m_currentDevice;
    if (writeDeviceBkToSoftwareSpace(link))
        return true;
    // Added after the attempt, because that begins with deleteSendFailureList.
    sendFailureList.append(new DataSendRes(DataSendRes::BackupWriteFailed, link));
    qCDebug(lcScreenConfig) << "backup area of" << link << "not written";
    return false;
}

bool HWDeviceBkDataAccessor::startBackupWrite(const QString &portName, DeviceBaseInfo *device)
{
    if (!device || !m_backInfoMap)
        return false;
    auto *oper = tracked(new OldSoftspaceOperBackUp(m_proxy));
    oper->setDevice(device);
    // The conversion must succeed before the write begins. Once the write has begun,
    // writeSoftSpaceBkCallback deletes oper; if either step fails, it is deleted here.
    if (oper->cvertDataToBA(portName, *m_backInfoMap, true)
        && oper->beginWriteSoftSpaceBackup(&writeSoftSpaceBkCallback, this))
        return true;
    delete oper;
    return false;
}

void HWDeviceBkDataAccessor::writeDeviceBkToSoftwareSpace()
{
    deleteSendFailureList();
    m_currentDevice.clear();
    if (!beginAllLinks())
        return;
    const DeviceMap links = m_devMap;
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        // A failure is reported with SendTypeNone, a phase for which sendNextLoop starts nothing
        // further.
        if (!startBackupWrite(it.key(), it.value()))
            sendResultManagerSignal(new DataSendRes(DataSendRes::BackupWriteFailed, it.key()), SendTypeNone);
    }
}

bool HWDeviceBkDataAccessor::writeDeviceBkToSoftwareSpace(const QString &portName)
{
    deleteSendFailureList();
    m_currentDevice = portName;
    resetCounts(1);
    return startBackupWrite(portName, m_devMap.value(portName, nullptr));
}

void writeSoftSpaceBkCallback(void *sender, HardwareOperResultEventArgs args, void *userData)
{
    auto *self = static_cast<HWDeviceBkDataAccessor *>(userData);
    auto *oper = static_cast<OldSoftspaceOperBackUp *>(sender);
    DataSendRes *record = nullptr;
    if (!args.success) {
        // The port name is read while oper still exists, as it is deleted below before the report.
        // Without a device the record carries an empty name.
        const QString portName = oper && oper->device() ? oper->device()->getCommPortName() : QString();
        record = new DataSendRes(DataSendRes::BackupWriteFailed, portName);
    }
    delete oper;
    if (self)
        self->sendResultManagerSignal(record, SendTypeNone);
    else
        delete record;
}

void HWDeviceBkDataAccessor::readDeviceBkDataFromSoftwareSpace()
{
    deleteSendFailureList();
    if (!beginAllLinks())
        return;
    const DeviceMap links = m_devMap;
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        auto *oper = tracked(new OldSoftspaceOperBackUp(m_proxy));
        oper->setDevice(it.value());
        if (!it.value() || !oper->beginReadSoftSpaceBackupHead(&readSoftSpaceBkCallback, this)) {
            delete oper;
            sendResultManagerSignal(new DataSendRes(DataSendRes::BackupReadFailed, it.key()), SendTypeNone);
        }
    }
}

void readSoftSpaceBkCallback(void *sender, HardwareOperResultEventArgs args, void *userData)
{
    auto *self = static_cast<HWDeviceBkDataAccessor *>(userData);
    auto *oper = static_cast<OldSoftspaceOperBackUp *>(sender);
    if (!self) {
        delete oper;
        return;
    }
    DataSendRes *record = nullptr;
    {
        // Guards the exchange in the map. The block ends before the report, so nothing reached
        // from sendResultManagerSignal runs with this lock held.
        QMutexLocker lock(&self->m_mutex);
        const QString portName = oper && oper->device() ? oper->device()->getCommPortName() : QString();
        if (args.success && oper && self->m_backInfoMap) {
            const QList<BackInfo *> read = oper->getBkInfoList();
            QList<BackInfo *> *list = self->m_backInfoMap->value(portName, nullptr);
            if (list) {
                // The list object is kept and refilled, so pointers to it stay valid, while
                // pointers to its old entries do not. Relations are replaced, not merged: reading
                // none leaves an empty list.
                qDeleteAll(*list);
                list->clear();
            } else {
                list = new QList<BackInfo *>;
            }
            // The stored list gets its own objects, and those handed out by getBkInfoList are
            // deleted afterwards by this function.
            for (const BackInfo *info : read) {
                auto *copy = new BackInfo;
                copy->mstComName = info->mstComName;
                copy->mstDevice = info->mstDevice;
                copy->mstPort = info->mstPort;
                copy->slvComName = info->slvComName;
                copy->slvDevice = info->slvDevice;
                copy->slvPort = info->slvPort;
                list->append(copy);
            }
            qDeleteAll(read);
            self->m_backInfoMap->insert(portName, list);
        } else {
            // Data read successfully but with no map to put it in is thrown away and counts as a
            // failed read.
            if (args.success)
                qDeleteAll(oper ? oper->getBkInfoList() : QList<BackInfo *>());
            record = new DataSendRes(DataSendRes::BackupReadFailed, portName);
        }
        delete oper;
    }
    self->sendResultManagerSignal(record, SendTypeNone);
}
