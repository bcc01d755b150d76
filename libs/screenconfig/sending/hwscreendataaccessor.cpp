/*
 * Writes screen layouts to the software space of cards, sends their screen parameters, requests
 * saving to flash, and reads layouts back. A write run takes the first three as phases: each
 * callback or completion slot gives its result to the base class's counter, which calls
 * sendNextLoop once all have succeeded. Pool threads pack the layouts while the event loop starts
 * the finished writes and prepares parameter senders. Operations under way are held in sets under
 * m_mutex, so that the destructor can detach them. The rest turns flat screen lists into
 * per-device maps and merges per-device entries into whole screens.
 */
#include "hwscreendataaccessor.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "iorvserverbaseproxy.h"
#include "lzmacodec.h"
#include "newsoftspaceoper.h"
#include "packagerequest.h"
#include "screenconfiglog.h"
#include "screendatasender.h"
#include "softspacejson.h"
#include "softspaceoper.h"
#include "tgprotocolparser.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QVector>
#include <QWaitCondition>

#include <memory>
#include <QtConcurrent>

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr int KivomaxHDModel = 0x6101;

// The properties of a screen without its records.
void copyScreenProperties(const ScreenDataInSoftSpace &from, ScreenDataInSoftSpace &to)
{
    to.setUuidText(from.uuidText());
    to.m_scrType = from.m_scrType;
    to.m_virMode = from.m_virMode;
    to.m_scrX = from.m_scrX;
    to.m_scrY = from.m_scrY;
    to.m_cabinetCol = from.m_cabinetCol;
    to.m_cabinetRow = from.m_cabinetRow;
    to.m_portCols = from.m_portCols;
    to.m_portRows = from.m_portRows;
    to.m_deviceId = from.m_deviceId;
    to.m_cabinetWidth = from.m_cabinetWidth;
    to.m_cabinetHeight = from.m_cabinetHeight;
}

QString firstCabinetName(const ScreenDataInSoftSpace *screen)
{
    return screen->m_cabinetList.isEmpty() ? QString() : screen->m_cabinetList.first()->m_screenName;
}

void renameCabinets(ScreenDataInSoftSpace *screen, const QString &name)
{
    for (CabinetInDevice *cabinet : qAsConst(screen->m_cabinetList))
        cabinet->m_screenName = name;
}

// Counts one device's result of a write phase and frees its operation; the
// operation may not touch itself after its callback, so it goes here.
template <class Oper>
void reportDeviceResult(Oper *oper, const HardwareOperResultEventArgs &result, HWScreenDataAccessor *self,
                        DataSendRes::Kind failure, SendDataType next)
{
    DataSendRes *record = nullptr;
    if (!result.success) {
        // The port name is read before the operation is deleted below, as the device is reached
        // through the operation.
        const DeviceBaseInfo *device = oper ? oper->getCurrentDevice() : nullptr;
        record = new DataSendRes(failure, device ? device->getCommPortName() : QString());
    }
    delete oper;
    // Counting comes last because the final result of a phase starts the next phase or reports the
    // run from inside this call. Without an accessor no list takes the record, so it is freed
    // here.
    if (self)
        self->sendResultManagerSignal(record, next);
    else
        delete record;
}

// The threads that pack software spaces. They stay, and with them the LZMA
// encoder each keeps, whose first set-up costs far more than a compression.
// Up to four, as the cores allow: each warmed encoder keeps some 45 MiB
// resident, and eight threads saved only a few milliseconds on eight cards.
QThreadPool *packingPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(qBound(1, QThread::idealThreadCount(), 4));
        p->setExpiryTimeout(-1);
        return p;
    }();
    return pool;
}

} // namespace

void HWScreenDataAccessor::warmUpPacking()
{
    static QAtomicInt done;
    // Only the first call in the process gets past this exchange from 0 to 1; later calls return
    // at once, from whatever thread they come.
    if (!done.testAndSetOrdered(0, 1))
        return;
    QThreadPool *pool = packingPool();
    // Each task holds its thread until all have started, so that every
    // thread of the pool sets up an encoder of its own.
    struct Barrier
    {
        QMutex lock;
        QWaitCondition all;
        int arrived = 0;
        int total = 0;
    };
    auto barrier = std::make_shared<Barrier>();
    barrier->total = pool->maxThreadCount();
    for (int i = 0; i < barrier->total; ++i) {
        QtConcurrent::run(pool, [barrier] {
            {
                QMutexLocker locker(&barrier->lock);
                // With four threads the first three wait, and the fourth brings arrived to 4 and
                // wakes them. The wait is limited to 10 seconds, so threads kept busy by other
                // packing cannot hold the waiting ones for good.
                if (++barrier->arrived == barrier->total)
                    barrier->all.wakeAll();
                else
                    barrier->all.wait(&barrier->lock, 10000);
            }
            LzmaCodec::warmUp();
        });
    }
}

// The map stays the caller's: releaseOwnedMaps frees entries only of m_ownSoftSpaceMap. It must
// outlive the runs, which read from it and, when reading cards, add entries to it.
HWScreenDataAccessor::HWScreenDataAccessor(IOrvServerBaseProxy *proxy, SoftSpaceScreenMap *map)
    : softSpaceMap(map)
    , m_proxy(proxy)
{
    watchOwnEnd();
}

// The parameters are borrowed as well, since only convertScreenParaByDev sets m_ownsParameters.
// The map is copied, but the devices and ScreenData it points to must stay alive until the run has
// reported.
HWScreenDataAccessor::HWScreenDataAccessor(IOrvServerBaseProxy *proxy, SoftSpaceScreenMap *map,
                                           QMap<DeviceBaseInfo *, ScreenData *> parameters)
    : screenParamMap(parameters)
    , softSpaceMap(map)
    , m_proxy(proxy)
{
    watchOwnEnd();
}

HWScreenDataAccessor::HWScreenDataAccessor(IOrvServerBaseProxy *proxy, QList<ScreenDataInSoftSpace *> &screens)
    : softSpaceMap(&m_ownSoftSpaceMap)
    , m_proxy(proxy)
{
    watchOwnEnd();
    convertScreenDataByDev(screens);
}

HWScreenDataAccessor::HWScreenDataAccessor(IOrvServerBaseProxy *proxy, QList<ScreenDataInSoftSpace *> &screens,
                                           QList<ScreenDataOut *> parameters)
    : HWScreenDataAccessor(proxy, screens)
{
    convertScreenParaByDev(parameters);
}

// Every operation under way gets forgetUser before anything is freed. The operations themselves
// are left alive: their callbacks delete them, also when called with a null user.
HWScreenDataAccessor::~HWScreenDataAccessor()
{
    {
        QMutexLocker lock(&m_mutex);
        for (SoftSpaceOper *oper : qAsConst(m_runningOpers))
            oper->forgetUser();
        for (ScreenDataSender *sender : qAsConst(m_runningSenders))
            sender->forgetUser();
        m_runningOpers.clear();
        m_runningSenders.clear();
    }
    // The pool may still read the maps released below.
    dropPacking();
    releasePreparedSenders();
    releaseOwnedMaps();
    deleteSendFailureList();
}

// Slots run in the order they were connected, so the leftovers of a finished run are gone before a
// caller's slot is reached. A new run started from that slot is therefore not torn down by
// runEnded.
void HWScreenDataAccessor::watchOwnEnd()
{
    // Connected before any caller's slot: it runs first.
    connect(this, &HWAccessorResData::notifySendBkResult, this, &HWScreenDataAccessor::runEnded);
}

void HWScreenDataAccessor::runEnded()
{
    // Stops prepareSendersInTurns, whose next call may already be queued, and lets
    // writeScreenDataToSoftwareSpace return early when the run ended inside its own loop.
    m_runEnded = true;
    dropPacking();
    releasePreparedSenders();
}

// Must come before the operation is started. Its callback untracks it, and an operation added
// after an early callback would stay in the set as a freed pointer for the destructor to use.
void HWScreenDataAccessor::track(SoftSpaceOper *oper)
{
    QMutexLocker lock(&m_mutex);
    m_runningOpers.insert(oper);
}

void HWScreenDataAccessor::track(ScreenDataSender *sender)
{
    QMutexLocker lock(&m_mutex);
    m_runningSenders.insert(sender);
}

void HWScreenDataAccessor::untrack(SoftSpaceOper *oper)
{
    QMutexLocker lock(&m_mutex);
    m_runningOpers.remove(oper);
}

void HWScreenDataAccessor::untrack(ScreenDataSender *sender)
{
    QMutexLocker lock(&m_mutex);
    m_runningSenders.remove(sender);
}

void HWScreenDataAccessor::releaseOwnedMaps()
{
    if (softSpaceMap == &m_ownSoftSpaceMap)
        deleteSoftSpaceMap();
    // Several keys of screenParamMap can share one ScreenData, so the data is freed through
    // m_ownScreenData, which holds each once. Deleting the map's values instead would free shared
    // data twice and miss data that has no key because its entry had no cabinets.
    if (m_ownsParameters) {
        qDeleteAll(screenParamMap.keys());
        screenParamMap.clear();
        for (ScreenData *data : qAsConst(m_ownScreenData)) {
            qDeleteAll(data->cabinets);
            delete data;
        }
        m_ownScreenData.clear();
        m_ownsParameters = false;
    }
}

// ---- write run ----------------------------------------------------------

void HWScreenDataAccessor::writeScreenDataToSoftwareSpace()
{
    m_runEnded = false;
    deleteSendFailureList();
    if (!softSpaceMap || softSpaceMap->isEmpty()) {
        // Nothing to write makes a successful run of one result. SendTypeNone ends it here, so no
        // screen parameters are sent either.
        resetCounts(1);
        sendResultManagerSignal(nullptr, SendTypeNone);
        return;
    }
    resetCounts(softSpaceMap->size());
    const SoftSpaceScreenMap devices = *softSpaceMap;

    // Packing a card's software space (its text, compression and layout)
    // takes far longer than writing it and touches nothing shared, so the
    // cards pack side by side; their writes start, in map order, as each is
    // packed, while the event loop runs. The records are not changed until
    // the run reports.
    dropPacking();
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (!it.key()) {
            // The expected number includes a null device, so it has to be counted. If it is the
            // only entry, this call already ends the run, which the m_runEnded test below catches.
            sendResultManagerSignal(new DataSendRes(DataSendRes::SoftSpaceWriteFailed, QString()), SendTypeScreenParam);
            continue;
        }
        auto *oper = new SoftSpaceOper(m_proxy);
        oper->setDevice(it.key());
        QList<ScreenDataInSoftSpace *> *screens = it.value();
        // The task holds plain pointers. The operation has to live until the future is finished,
        // which dropPacking sees to, and the list with its screens must stay in place as long.
        m_packing.append({it.key(), oper, QtConcurrent::run(packingPool(), [oper, screens] {
                              return oper->setScreenData(screens);
                          })});
        auto *watcher = new QFutureWatcher<bool>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, &HWScreenDataAccessor::startPackedWrites);
        connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
        // Set after the connections are made, so that a future that is already finished still
        // leads to startPackedWrites.
        watcher->setFuture(m_packing.last().packed);
    }
    // The screen parameters do not depend on the software space, so their
    // senders are built meanwhile, one per event-loop turn; the next phase
    // builds any that are still missing.
    releasePreparedSenders();
    if (m_runEnded)
        return;
    for (auto it = screenParamMap.cbegin(); it != screenParamMap.cend(); ++it)
        if (it.key())
            m_sendersToPrepare.append(it.key());
    if (!m_sendersToPrepare.isEmpty())
        QMetaObject::invokeMethod(this, &HWScreenDataAccessor::prepareSendersInTurns, Qt::QueuedConnection);
}

void HWScreenDataAccessor::startPackedWrites()
{
    // Writes start in list order whichever packing ends first. With cards A, B and C, B finishing
    // first starts nothing; once A is finished A and B both start, and C follows on its own
    // signal.
    while (m_nextPacked < m_packing.size() && m_packing.at(m_nextPacked).packed.isFinished()) {
        // The index moves on before a failure can be reported. Such a report may end the run and
        // call dropPacking, which deletes the operations from m_nextPacked on and would delete
        // this one twice. The card is a copy because the list is emptied at that point.
        const PackingCard card = m_packing.at(m_nextPacked++);
        SoftSpaceOper *oper = card.oper;
        track(oper);
        if (!card.packed.result() || !oper->beginWriteSoftSpaceData(&writeSoftSpaceCallback, this)) {
            untrack(oper);
            delete oper;
            sendResultManagerSignal(new DataSendRes(DataSendRes::SoftSpaceWriteFailed, card.device->getCommPortName()),
                                    SendTypeScreenParam);
        }
    }
    if (m_nextPacked == m_packing.size()) {
        m_packing.clear();
        m_nextPacked = 0;
    }
}

void HWScreenDataAccessor::dropPacking()
{
    // Cards before m_nextPacked have been handed to a write or deleted already. The rest may still
    // be in use by a pool thread, so each is waited for before its operation is deleted. This can
    // block for as long as the packing takes.
    for (int i = m_nextPacked; i < m_packing.size(); ++i) {
        m_packing[i].packed.waitForFinished();
        delete m_packing.at(i).oper;
    }
    m_packing.clear();
    m_nextPacked = 0;
}

void writeSoftSpaceCallback(void *sender, HardwareOperResultEventArgs result, void *user)
{
    // Untracked first, because reportDeviceResult deletes the operation.
    if (user)
        static_cast<HWScreenDataAccessor *>(user)->untrack(static_cast<SoftSpaceOper *>(sender));
    reportDeviceResult(static_cast<SoftSpaceOper *>(sender), result, static_cast<HWScreenDataAccessor *>(user),
                       DataSendRes::SoftSpaceWriteFailed, SendTypeScreenParam);
}

// True tells the base class that the run goes on and must not be reported yet; false makes it
// report at once.
bool HWScreenDataAccessor::sendNextLoop(SendDataType phase)
{
    if (phase == SendTypeScreenParam) {
        if (sendDeviceScreenParam(false))
            return true;
        // Appended directly rather than counted, as the finished phase takes no more results and
        // the report that follows the false return reads this list. The run then fails although
        // every software space was written.
        sendFailureList.append(new DataSendRes(DataSendRes::ScreenParamFailed, QString()));
        qCDebug(lcScreenConfig) << "no device has screen parameters";
        return false;
    }
    if (phase == SendTypeSaveToFlash) {
        SaveScreenDataToFlash();
        return true;
    }
    return true;
}

// Returns a sender even when it cannot be used: ready is false for missing data or a refused
// setDevice. The caller has to delete it or hand it to a send in either case.
ScreenDataSender *HWScreenDataAccessor::buildScreenParamSender(DeviceBaseInfo *device, ScreenData *data, bool *ready)
{
    auto *sender = new ScreenDataSender(m_proxy);
    sender->setMainProgramVariant(m_mainVariant);
    *ready = data && sender->setDevice(device, data->dviOffset, &data->cabinets, data->rotate, false);
    return sender;
}

void HWScreenDataAccessor::prepareNextSender()
{
    // takeFirst needs a list that is not empty, which prepareSendersInTurns checks. An unusable
    // sender is stored too, so that sendDeviceScreenParam reports the failure without building it
    // a second time.
    DeviceBaseInfo *device = m_sendersToPrepare.takeFirst();
    bool ready = false;
    ScreenDataSender *sender = buildScreenParamSender(device, screenParamMap.value(device, nullptr), &ready);
    m_preparedSenders.insert(device, qMakePair(sender, ready));
}

void HWScreenDataAccessor::prepareSendersInTurns()
{
    // A call can still be queued after sendDeviceScreenParam has emptied the list or the run has
    // ended; it then does nothing.
    if (m_sendersToPrepare.isEmpty() || m_runEnded)
        return;
    prepareNextSender();
    if (!m_sendersToPrepare.isEmpty())
        QMetaObject::invokeMethod(this, &HWScreenDataAccessor::prepareSendersInTurns, Qt::QueuedConnection);
}

void HWScreenDataAccessor::releasePreparedSenders()
{
    m_sendersToPrepare.clear();
    for (const auto &prepared : qAsConst(m_preparedSenders))
        delete prepared.first;
    m_preparedSenders.clear();
}

bool HWScreenDataAccessor::sendDeviceScreenParam(bool resetOnly)
{
    // Only clears the records and sets the count; nothing is sent, hence the false.
    if (resetOnly) {
        deleteSendFailureList();
        resetCounts(screenParamMap.size());
        return false;
    }
    // What was not built in advance is built below.
    m_sendersToPrepare.clear();
    if (screenParamMap.isEmpty())
        return false;
    // Must follow the test for an empty map: with zero results expected, none would arrive to end
    // the phase and the run would go unreported.
    resetCounts(screenParamMap.size());
    const QMap<DeviceBaseInfo *, ScreenData *> devices = screenParamMap;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (!it.key()) {
            sendResultManagerSignal(new DataSendRes(DataSendRes::ScreenParamFailed, QString()), SendTypeNone);
            continue;
        }
        bool ready = false;
        ScreenDataSender *sender = nullptr;
        const auto prepared = m_preparedSenders.constFind(it.key());
        if (prepared != m_preparedSenders.cend()) {
            sender = prepared->first;
            ready = prepared->second;
            // From here on the sender belongs to this loop or to its callback. Left in the map, it
            // would be deleted again by releasePreparedSenders when the run ends. Both parts of
            // the pair are read first, as the removal invalidates the iterator.
            m_preparedSenders.remove(it.key());
        } else {
            sender = buildScreenParamSender(it.key(), it.value(), &ready);
        }
        track(sender);
        const bool started = ready && sender->beginSend(&writeScreenDataCallback, this);
        if (!started) {
            untrack(sender);
            delete sender;
            // SendTypeNone does for a failure, because no next phase starts once the list holds a
            // record.
            sendResultManagerSignal(new DataSendRes(DataSendRes::ScreenParamFailed, it.key()->getCommPortName()),
                                    SendTypeNone);
        }
    }
    // True even if every send was refused: each refusal has been counted, so the run may already
    // be reported and the caller must not report it again.
    return true;
}

void writeScreenDataCallback(void *sender, HardwareOperResultEventArgs result, void *user)
{
    // Same order as in writeSoftSpaceCallback; here the last success leads on to
    // SaveScreenDataToFlash.
    if (user)
        static_cast<HWScreenDataAccessor *>(user)->untrack(static_cast<ScreenDataSender *>(sender));
    reportDeviceResult(static_cast<ScreenDataSender *>(sender), result, static_cast<HWScreenDataAccessor *>(user),
                       DataSendRes::ScreenParamFailed, SendTypeSaveToFlash);
}

void HWScreenDataAccessor::SaveScreenDataToFlash()
{
    deleteSendFailureList();
    QList<DeviceBaseInfo *> saving;
    for (auto it = screenParamMap.cbegin(); it != screenParamMap.cend(); ++it)
        if (it.key() && it.value() && it.value()->sendScreenAndSave)
            saving.append(it.key());
    if (saving.isEmpty()) {
        // No device asks for saving, so the run ends as a success with the parameters sent.
        resetCounts(1);
        sendResultManagerSignal(nullptr, SendTypeNone);
        return;
    }
    // Each device's synchronous control and save requests are answered
    // before the run is reported: a failed save is a failed run.
    resetCounts(2 * saving.size());
    for (DeviceBaseInfo *device : qAsConst(saving)) {
        if (!sendSyncControlInfo(device, false, 128, 128))
            sendResultManagerSignal(new DataSendRes(DataSendRes::SaveToFlashFailed, device->getCommPortName()),
                                    SendTypeNone);
        // Tried even if the synchronous control request was refused, so that each device still
        // brings its two results.
        if (!sendSaveFlashCommand(device))
            sendResultManagerSignal(new DataSendRes(DataSendRes::SaveToFlashFailed, device->getCommPortName()),
                                    SendTypeNone);
    }
}

// Hands a write to the proxy with its completion slot; a refused request is
// released here and counts as not sent.
bool HWScreenDataAccessor::submitWrite(PackageRequestWriteData *request,
                                       void (HWScreenDataAccessor::*completed)(void *, PackageBase *))
{
    if (!request)
        return false;
    // Connected before sending, so that an answer arriving during the call is not missed. The
    // callers have checked m_proxy by now.
    connect(request, &PackageBase::CompleteRequestEvent, this, completed);
    if (!m_proxy->SendRequestWriteData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

bool HWScreenDataAccessor::sendSyncControlInfo(DeviceBaseInfo *device, bool enable, int first, int second)
{
    if (!device || !m_proxy)
        return false;
    // Byte 0 is the switch, and bytes 1 and 3 take the low bytes of the two values; bytes 2 and 4
    // stay zero. Disabled with 128 and 128 gives 00 80 00 80 00 in hex. A value above 255 would
    // lose its upper part.
    QByteArray data(5, '\0');
    data[0] = char(enable ? 1 : 0);
    data[1] = char(first & 0xFF);
    data[3] = char(second & 0xFF);
    PackageRequestWriteData *request = TGProtocolParser::WriteApplyScreenInfoFlag(
        device->getCommPortName(), quint8(device->getDeviceID()), Timeout, false, m_syncTag, data);
    return submitWrite(request, &HWScreenDataAccessor::CompletedSaveFlash);
}

bool HWScreenDataAccessor::sendSaveFlashCommand(DeviceBaseInfo *device)
{
    if (!device || !m_proxy)
        return false;
    PackageRequestWriteData *request = TGProtocolParser::writeSaveSendCardsParameters(
        device->getCommPortName(), quint8(device->getDeviceID()), Timeout, m_saveTag, false);
    return submitWrite(request, &HWScreenDataAccessor::CompletedSaveFlash);
}

void HWScreenDataAccessor::CompletedSaveFlash(void *, PackageBase *package)
{
    if (!package)
        return;
    // All that is needed later is copied out first, because the package is released below.
    const QString tag = package->getTag();
    const bool ok = package->isPackageSuccess();
    const QString portName = package->getPortName();
    PackageBase::clear(package);
    // Only the answers to the two save-phase requests count; counting another one would end the
    // phase too early.
    if (tag != m_syncTag && tag != m_saveTag)
        return;
    sendResultManagerSignal(ok ? nullptr : new DataSendRes(DataSendRes::SaveToFlashFailed, portName), SendTypeNone);
}

// ---- montage control ----------------------------------------------------

void HWScreenDataAccessor::screenMontageCtrlForAllDevInf(QList<DeviceBaseInfo *> devices)
{
    if (devices.isEmpty())
        return;
    const DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    const QMap<int, DeviceCapability *> caps = collection ? collection->getDeviceCapMap()
                                                           : QMap<int, DeviceCapability *>();
    QList<DeviceBaseInfo *> qualifying;
    for (DeviceBaseInfo *device : qAsConst(devices)) {
        const DeviceCapability *cap = device ? caps.value(device->getDevModelID(), nullptr) : nullptr;
        if (cap && (cap->DeviceType == 0 || cap->ModelID == KivomaxHDModel))
            qualifying.append(device);
    }
    // In this case signal_completedScreenMontageCtrl is not emitted, so a caller must not rely on
    // it arriving. Null devices and models without a capability entry do not qualify.
    if (qualifying.isEmpty())
        return;
    // Set before the first request, since the slot accepts answers only while this count is above
    // zero.
    m_montagePending = qualifying.size();
    m_montageOk = true;
    for (int i = 0; i < qualifying.size(); ++i) {
        const DeviceBaseInfo *device = qualifying.at(i);
        const QString &tag = i + 1 == qualifying.size() ? montageCompleteTag : montageTag;
        if (!sendScreenMontageCtrl(device->getCommPortName(), quint8(device->getDeviceID()), tag)) {
            // A refused request is taken off the count here, in place of an answer. With three
            // devices and one refused, the signal comes after two answers and carries false.
            m_montageOk = false;
            --m_montagePending;
        }
    }
    if (m_montagePending == 0)
        emit signal_completedScreenMontageCtrl(false);
}

bool HWScreenDataAccessor::sendScreenMontageCtrl(const QString &portName, quint8 deviceIndex, const QString &tag)
{
    if (!m_proxy)
        return false;
    PackageRequestWriteData *request = TGProtocolParser::setSender_EnableSyncAndTotalData(
        portName, deviceIndex, Timeout, tag, false, false, 128, 128);
    return submitWrite(request, &HWScreenDataAccessor::slot_completedScreenMontageCtrlEvent);
}

void HWScreenDataAccessor::slot_completedScreenMontageCtrlEvent(void *, PackageBase *e)
{
    if (!e)
        return;
    const QString tag = e->getTag();
    const bool ok = e->isPackageSuccess();
    PackageBase::clear(e);
    // An answer that arrives when none is pending is dropped, which keeps the count from going
    // below zero.
    if ((tag != montageTag && tag != montageCompleteTag) || m_montagePending <= 0)
        return;
    // Every device's answer counts, not only the last one's.
    m_montageOk = m_montageOk && ok;
    if (--m_montagePending == 0)
        emit signal_completedScreenMontageCtrl(m_montageOk);
}

// ---- read run -----------------------------------------------------------

void HWScreenDataAccessor::setReadSoftSpaceInfo(int modelId, const QString &portName, int deviceCount)
{
    // Requests add up over several calls. beginReadScreenDataFromSoftSpace turns each into
    // deviceCount devices with the ids 0 to deviceCount - 1.
    ST_deviceBascInfo request;
    request.modelID = modelId;
    request.portName = portName;
    request.deviceCount = deviceCount;
    readRequests.append(request);
}

void HWScreenDataAccessor::beginReadScreenDataFromSoftSpace()
{
    // The devices made here are handed over for good: readScreenDataFromSoftwareSpace deletes
    // them. Without requests, or with counts of zero only, the list is empty and the run reports
    // success at once.
    QList<DeviceBaseInfo *> devices;
    for (const ST_deviceBascInfo &request : qAsConst(readRequests)) {
        for (int i = 0; i < request.deviceCount; ++i) {
            auto *device = new DeviceBaseInfo;
            device->setCommPortName(request.portName);
            device->setDevModelID(request.modelID);
            device->setDeviceID(qint8(i));
            devices.append(device);
        }
    }
    readScreenDataFromSoftwareSpace(devices);
}

// Takes over the devices and deletes them once the reads are started. The list must therefore hold
// heap objects, each of them once, and the caller must not use them afterwards. What is read goes
// into softSpaceMap under keys made for it.
void HWScreenDataAccessor::readScreenDataFromSoftwareSpace(QList<DeviceBaseInfo *> devices)
{
    deleteSendFailureList();
    if (devices.isEmpty()) {
        resetCounts(1);
        sendResultManagerSignal(nullptr, SendTypeNone);
        return;
    }
    resetCounts(devices.size());
    for (DeviceBaseInfo *device : qAsConst(devices)) {
        auto *oper = new SoftSpaceOper(m_proxy);
        oper->setDevice(device);
        track(oper);
        if (!oper->beginReadSoftSpaceData(&readSoftSpaceCallback, this)) {
            untrack(oper);
            delete oper;
            sendResultManagerSignal(new DataSendRes(DataSendRes::SoftSpaceReadFailed, device->getCommPortName()),
                                    SendTypeNone);
        }
    }
    qDeleteAll(devices);
}

namespace {

// What a read does to the screens it took from a device's software space.
void completeReadScreens(const QList<ScreenDataInSoftSpace *> &screens, DeviceBaseInfo *device)
{
    // The port name and model are those of the device just read and replace whatever the stored
    // records held, before the cabinets are parsed.
    for (ScreenDataInSoftSpace *screen : screens) {
        for (CabinetInDevice *cabinet : qAsConst(screen->m_cabinetList)) {
            cabinet->m_strComName = device->getCommPortName();
            cabinet->m_deviceModelId = device->getDevModelID();
        }
        ScreenDataConvertor::parseCabinetsForSimplyScreen(
            screen, device, ScreenDataConvertor::TakePortName | ScreenDataConvertor::DropPortLoads);
    }
}

} // namespace

// Builds the map a read would give for these screens without reaching any card, which is why the
// store needs no proxy. Devices that have no screens, or whose text cannot be built or parsed, are
// left out. The caller owns the keys, lists and screens of the result.
SoftSpaceScreenMap HWScreenDataAccessor::readBackOf(const SoftSpaceScreenMap &written)
{
    SoftSpaceScreenMap read;
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        if (!it.key() || !it.value() || it.value()->isEmpty())
            continue;
        // A send always writes the new layout: its packed text, unpacked and
        // parsed as a read does.
        NewSoftSpaceOper store(nullptr);
        store.setDevice(it.key());
        auto *screens = new QList<ScreenDataInSoftSpace *>;
        // setScreenData gets a copy of the list, so the caller's own list is not handed out; the
        // screens in both are the same objects.
        QList<ScreenDataInSoftSpace *> given = *it.value();
        const QByteArray text = store.setScreenData(&given) ? store.builtText() : QByteArray();
        const bool parsed = !text.isEmpty() && store.screensFromText(text, screens);
        // These screens are the read-back: nothing else is kept of the text.
        NewSoftSpaceOper::forgetText(text);
        if (!parsed || screens->isEmpty()) {
            qDeleteAll(*screens);
            delete screens;
            continue;
        }
        auto *key = new DeviceBaseInfo(*it.key());
        completeReadScreens(*screens, key);
        read.insert(key, screens);
    }
    return read;
}

void readSoftSpaceCallback(void *sender, HardwareOperResultEventArgs result, void *user)
{
    auto *self = static_cast<HWScreenDataAccessor *>(user);
    auto *oper = static_cast<SoftSpaceOper *>(sender);
    if (!self) {
        delete oper;
        return;
    }
    // Comes before the lock below, because untrack takes m_mutex itself.
    self->untrack(oper);
    DataSendRes *record = nullptr;
    {
        QMutexLocker lock(&self->m_mutex);
        const DeviceBaseInfo *current = oper ? oper->getCurrentDevice() : nullptr;
        if (!result.success || !current) {
            record = new DataSendRes(DataSendRes::SoftSpaceReadFailed, current ? current->getCommPortName() : QString());
        } else {
            auto *screens = new QList<ScreenDataInSoftSpace *>;
            if (!oper->getScreenData(screens) || screens->isEmpty() || !self->softSpaceMap) {
                // A device without screens counts as read.
                qDeleteAll(*screens);
                delete screens;
            } else {
                // The current device is reached through the operation, which is deleted below, so
                // the map gets a copy as its key.
                auto *key = new DeviceBaseInfo(*current);
                completeReadScreens(*screens, key);
                self->softSpaceMap->insert(key, screens);
            }
        }
        delete oper;
    }
    // Called with the mutex released: the last result emits the report from in here, and a slot
    // that starts another operation needs the mutex in track.
    self->sendResultManagerSignal(record, SendTypeNone);
}

void HWScreenDataAccessor::parseCabinetsForSimplyScreen(ScreenDataInSoftSpace *screen, DeviceBaseInfo *device)
{
    ScreenDataConvertor::parseCabinetsForSimplyScreen(
        screen, device, ScreenDataConvertor::TakePortName | ScreenDataConvertor::DropPortLoads);
}

// Adds up the bytes of the screen's JSON text; a null screen gives 0. The cast to quint8 matters
// where char is signed: the byte C3 then adds 195 and not -61. A text of just {} would give 123 +
// 125 = 248.
int HWScreenDataAccessor::screenCheckValue(const ScreenDataInSoftSpace *screen)
{
    if (!screen)
        return 0;
    const QByteArray json = SoftSpaceJson::screen(screen);
    // Wraps like the 32-bit sum it is, also for very large screens.
    quint32 sum = 0;
    for (const char byte : qAsConst(json))
        sum += quint8(byte);
    return int(sum);
}

void HWScreenDataAccessor::getSoftSpaceMapByEveryScreen(QList<ScreenDataInSoftSpace *> &out)
{
    // Entries already in out are left alone, and the caller owns the screens appended to it. A
    // screen spread over several devices has an entry under each of them; those entries are joined
    // here.
    if (!softSpaceMap)
        return;

    // Entries of all devices in device order, grouped by UUID in order of
    // first occurrence.
    QHash<QString, int> groupOf;
    QVector<QVector<const ScreenDataInSoftSpace *>> groups;
    for (DeviceBaseInfo *device : ScreenDataConvertor::orderedDevices(*softSpaceMap)) {
        const int modelId = device ? device->getDevModelID() : -1;
        const QList<ScreenDataInSoftSpace *> *screens = softSpaceMap->value(device);
        if (!screens)
            continue;
        for (const ScreenDataInSoftSpace *screen : qAsConst(*screens)) {
            if (!screen)
                continue;
            // Written into the source records before they are copied, so that each merged cabinet
            // carries the model of the device it came from. A null device gives -1.
            for (CabinetInDevice *cabinet : screen->m_cabinetList)
                cabinet->m_deviceModelId = modelId;
            auto found = groupOf.constFind(screen->uuidText());
            if (found == groupOf.constEnd()) {
                groupOf.insert(screen->uuidText(), groups.size());
                groups.append({screen});
            } else {
                groups[found.value()].append(screen);
            }
        }
    }

    // One deep copy per UUID with the records of all its entries, each once.
    const int first = out.size();
    for (const QVector<const ScreenDataInSoftSpace *> &group : qAsConst(groups)) {
        auto *merged = new ScreenDataInSoftSpace;
        copyScreenProperties(*group.first(), *merged);
        // Each device stores its cabinets against its own origin in the
        // screen: the merged screen takes the smallest, and every cabinet
        // keeps its place in the screen.
        for (const ScreenDataInSoftSpace *entry : group) {
            merged->m_scrX = std::min(merged->m_scrX, entry->m_scrX);
            merged->m_scrY = std::min(merged->m_scrY, entry->m_scrY);
        }
        // The set spans the whole group, so a record object that several entries share is still
        // copied only once.
        QSet<const QObject *> seen;
        for (const ScreenDataInSoftSpace *entry : group) {
            // Not negative, since merged holds the smallest origin. With origins at x 100 and 300
            // the merged one is 100, and a cabinet at 10 in the second entry moves to 10 + 200 =
            // 210.
            const int dx = entry->m_scrX - merged->m_scrX;
            const int dy = entry->m_scrY - merged->m_scrY;
            for (const OnePortLoadInfo *load : entry->m_portLoadList) {
                if (!load || seen.contains(load))
                    continue;
                seen.insert(load);
                auto *copy = new OnePortLoadInfo;
                copy->copyValuesFrom(*load);
                merged->m_portLoadList.append(copy);
            }
            for (const CabinetInDevice *cabinet : entry->m_cabinetList) {
                if (!cabinet || seen.contains(cabinet))
                    continue;
                seen.insert(cabinet);
                auto *copy = new CabinetInDevice(*cabinet);
                copy->m_xPos = quint16(copy->m_xPos + dx);
                copy->m_yPos = quint16(copy->m_yPos + dy);
                merged->m_cabinetList.append(copy);
            }
        }
        out.append(merged);
    }

    // Check value, then naming, screen by screen. Screens are found by the
    // name of their first cabinet through an index, so that naming stays
    // near linear with many screens.
    std::map<QString, std::set<int>> byName;
    for (int i = first; i < out.size(); ++i)
        if (!out.at(i)->m_cabinetList.isEmpty())
            byName[firstCabinetName(out.at(i))].insert(i);
    // One counter serves both kinds of renaming: screens named blank, A and A become Screen (S-1),
    // A and A(S-2).
    int n = 0;
    for (int i = first; i < out.size(); ++i) {
        ScreenDataInSoftSpace *screen = out.at(i);
        // A later screen that an earlier one has renamed is summed with its new name in place, so
        // moving this line into a loop of its own could change check values.
        screen->m_checkValue = screenCheckValue(screen);
        if (screen->m_cabinetList.isEmpty())
            continue;
        const QString name = firstCabinetName(screen);
        if (name.isEmpty()) {
            const QString renamed = QStringLiteral("Screen (S-%1)").arg(++n);
            renameCabinets(screen, renamed);
            byName[name].erase(i);
            byName[renamed].insert(i);
            continue;
        }
        std::set<int> &same = byName[name];
        // Collected first, because the renaming below erases from the very set walked here. The
        // reference to that set stays valid meanwhile, as std::map does not move its elements when
        // names are added.
        std::vector<int> others;
        for (int j : same)
            if (j != i)
                others.push_back(j);
        for (int j : others) {
            const QString renamed = name + QStringLiteral("(S-%1)").arg(++n);
            renameCabinets(out.at(j), renamed);
            byName[name].erase(j);
            byName[renamed].insert(j);
        }
    }
}

void HWScreenDataAccessor::deleteSoftSpaceMap()
{
    if (!softSpaceMap)
        return;
    // Frees the contents whoever made the map, so the callers in this class first check that it is
    // m_ownSoftSpaceMap. The map object itself stays, emptied.
    for (auto it = softSpaceMap->begin(); it != softSpaceMap->end(); ++it) {
        if (QList<ScreenDataInSoftSpace *> *list = it.value()) {
            for (ScreenDataInSoftSpace *screen : qAsConst(*list)) {
                if (!screen)
                    continue;
                screen->deleteAll();
                delete screen;
            }
            list->clear();
            delete list;
        }
        delete it.key();
    }
    softSpaceMap->clear();
}

// ---- flat lists ---------------------------------------------------------

void HWScreenDataAccessor::convertScreenDataByDev(QList<ScreenDataInSoftSpace *> &screens)
{
    if (!softSpaceMap)
        return;
    // The entries of a map handed in from outside are the caller's, so they are only taken out and
    // not deleted.
    if (softSpaceMap == &m_ownSoftSpaceMap)
        deleteSoftSpaceMap();
    else
        softSpaceMap->clear();
    // A device is told apart by (DevID, port name) of a cabinet.
    using DeviceKey = QPair<uint, QString>;
    QList<DeviceKey> order;
    QHash<QString, int> modelOf;
    QHash<QString, QList<int>> screensOf;
    // The line feed keeps the two parts apart: DevID 1 with port 2X and DevID 12 with port X would
    // otherwise both read 12X.
    auto keyText = [](const DeviceKey &k) -> QString { return QString::number(k.first) + QLatin1Char('\n') + k.second; };
    for (int s = 0; s < screens.size(); ++s) {
        const ScreenDataInSoftSpace *screen = screens.at(s);
        if (!screen)
            continue;
        // A screen is listed under each device its cabinets name, and one without cabinets drops
        // out. With screen 0 on devices A and B and screen 1 on A, A gets 0 and 1 while B gets 0.
        for (const CabinetInDevice *cabinet : screen->m_cabinetList) {
            const DeviceKey key(cabinet->m_devId, cabinet->m_strComName);
            const QString text = keyText(key);
            auto found = screensOf.find(text);
            if (found == screensOf.end()) {
                order.append(key);
                modelOf.insert(text, cabinet->m_deviceModelId);
                screensOf.insert(text, {s});
            } else if (found->last() != s) {
                // s only grows, so comparing it with the last entry is enough to keep the list
                // free of duplicates.
                found->append(s);
            }
        }
    }
    for (const DeviceKey &key : qAsConst(order)) {
        auto *device = new DeviceBaseInfo;
        device->setCommPortName(key.second);
        // Only the low byte of the DevID is kept. 200 is passed on as -56, and the quint8 casts
        // where requests are built turn it back into 200.
        device->setDeviceID(qint8(quint8(key.first & 0xFF)));
        device->setDevModelID(modelOf.value(keyText(key)));
        auto *list = new QList<ScreenDataInSoftSpace *>;
        QSet<QString> uuids;
        for (int s : screensOf.value(keyText(key))) {
            const ScreenDataInSoftSpace *screen = screens.at(s);
            // Two screens with the same UUID count as one for a device; the first in list order is
            // kept.
            if (uuids.contains(screen->uuidText()))
                continue;
            uuids.insert(screen->uuidText());
            list->append(new ScreenDataInSoftSpace(*screen));
        }
        softSpaceMap->insert(device, list);
    }
}

void HWScreenDataAccessor::convertScreenParaByDev(QList<ScreenDataOut *> &parameters)
{
    if (m_ownsParameters)
        releaseOwnedMaps();
    // Parameters handed in through the constructor belong to the caller and are dropped without
    // being deleted. Those made below are freed by releaseOwnedMaps, which the flag set next
    // allows.
    screenParamMap.clear();
    m_ownsParameters = true;
    for (const ScreenDataOut *out : qAsConst(parameters)) {
        if (!out)
            continue;
        auto *data = new ScreenData;
        data->dviOffset = out->dviOffset;
        data->sendScreenAndSave = out->sendScreenAndSave;
        data->rotate = out->rotate;
        QList<QPair<QString, quint8>> devices;
        for (const CabinetInDevice *stored : out->cabinets) {
            // Each stored record is only read; its CabinetInfo is new and belongs to the
            // ScreenData, with which it is freed.
            auto *cabinet = new CabinetInfo;
            cabinet->setPositionX(int(stored->m_xPos));
            cabinet->setPositionY(int(stored->m_yPos));
            cabinet->setUnPortID(qint8(stored->m_netPort));
            cabinet->setUnConnectID(quint16(stored->m_connectId));
            cabinet->setWidth(stored->m_width);
            cabinet->setHeight(stored->m_height);
            cabinet->setGroupID(stored->m_groupId);
            cabinet->setGroupName(stored->m_groupName);
            cabinet->setGroupColor(stored->m_groupColor);
            cabinet->setFactory(stored->m_cabinetFactory);
            cabinet->setCabinetName(stored->m_cabinetName);
            cabinet->setRotationAngle(float(stored->m_rotationAngle));
            cabinet->setRotationCenter(float(stored->m_rotationCenterX), float(stored->m_rotationCenterY));
            cabinet->setGroupAngle(stored->m_groupAngle);
            cabinet->setGroupCenterX(stored->m_groupCenterX);
            cabinet->setGroupCenterY(stored->m_groupCenterY);
            cabinet->setGroupPosX(stored->m_groupX);
            cabinet->setGroupPosY(stored->m_groupY);
            cabinet->setGroupWidth(stored->m_groupWidth);
            cabinet->setGroupHeight(stored->m_groupHeight);
            cabinet->setCabinetsize(stored->m_cabinetSize);
            cabinet->setCabinetweight(stored->m_cabinetWeight);
            cabinet->setCabinetpower(stored->m_cabinetPower);
            cabinet->setScreenName(stored->m_screenName);
            cabinet->setCabinetHsize(stored->m_cabinetHSize);
            cabinet->setCabinetConfigPath(stored->m_cabinetConfigFilePath);
            cabinet->setCabinetPointspace(stored->m_cabinetPointspace);
            cabinet->setStrCommPortName(stored->m_strComName);
            data->cabinets.append(cabinet);
            // Devices are told apart by port name and the low byte of the DevID, so 3 and 259 on
            // one port are the same device here.
            const QPair<QString, quint8> device(stored->m_strComName, quint8(stored->m_devId & 0xFF));
            if (!devices.contains(device))
                devices.append(device);
        }
        m_ownScreenData.append(data);
        // All devices of an entry share one ScreenData, and with it the cabinets of the whole
        // entry, not only their own.
        for (const auto &device : qAsConst(devices)) {
            auto *key = new DeviceBaseInfo;
            key->setCommPortName(device.first);
            key->setDeviceID(qint8(device.second));
            screenParamMap.insert(key, data);
        }
    }
}
