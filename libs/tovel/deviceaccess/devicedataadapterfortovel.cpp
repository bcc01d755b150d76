/*
 * Links the windows to the controllers: it owns the driver, the setting queue and, with a real
 * server, the link proxy and its thread. A setter first checks that the current device can be
 * reached, then puts an ST_AdapterSetting on the queue; the result returns through
 * slot_compltedExcuteAdapter, which announces the outcome and the affected parameter set. setUp
 * has to run, through initServer or initServerOn, before settings are accepted. The model map, the
 * current set and the device list are shared by nearly all of these steps. Several objects are
 * released through the event loop, because the driver or a running write may still use them.
 */
#include "devicedataadapterfortovel.h"
#include "ownedtimer.h"

#include "devicesendcardparas.h"
#include "sendcardfortovelaccessor.h"
#include "toveldefs.h"

#include "deviceroster.h"
#include "devicecapability.h"
#include "orvservermessageproxy.h"
#include "signalfiles.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

namespace Tovel {

// While true, choosing a device queues a refresh from the hardware; while false, its stored set is
// announced at once.
bool DEVICE_ISONLINE = true;
// Initial window size, in both directions, for the set that setOffLineDeviceList creates.
double SCREEN_WIDTH = 128;
double SCREEN_HEIGHT = 128;
Q_LOGGING_CATEGORY(lcTovelDevice, "orvanta.tovel.deviceaccess", QtWarningMsg)

namespace {
// A QPointer, so a substitute adapter that has been deleted reads as null and deviceAdapter falls
// back to the singleton.
QPointer<IDeviceDataAdapter> g_adapter;
} // namespace

IDeviceDataAdapter *deviceAdapter()
{
    if (g_adapter)
        return g_adapter.data();
    return DeviceDataAdapterForTovel::getInstance();
}

// Does not take ownership. Passing null brings the singleton back.
void setDeviceAdapter(IDeviceDataAdapter *adapter)
{
    g_adapter = adapter;
}

QString IDeviceDataAdapter::refusalText(Refusal reason)
{
    switch (reason) {
    case Refusal::NoController: return tr("没有连接控制器");
    case Refusal::NoCurrentDevice: return tr("没有当前设备");
    case Refusal::CurrentNotTicked: return tr("当前设备未勾选");
    }
    return QString();
}

// Counts the refusal and reports it as a failed, finished operation. If a current set is given and
// still exists, it is announced again after the notice, so that listeners return to the values
// that are really stored.
void IDeviceDataAdapter::reportRefused(enum_TagApply tag, Refusal reason, DeviceSendCardParas *current)
{
    ++m_refusals;
    ST_OperationRes res;
    res.m_eTag = tag;
    res.m_bSuccess = false;
    res.m_bRunning = false;
    res.m_bQuiet = true;
    res.m_bProgress = false;
    res.m_strMessage = refusalText(reason);
    // From the event loop: the group that asked still holds its write lock.
    const QPointer<DeviceSendCardParas> shown(current);
    // With this as the context object the call is dropped if the adapter is deleted first, and the
    // QPointer covers the set being deleted in between.
    QTimer::singleShot(0, this, [this, res, shown] {
        emit signal_NotifyCompletedApply(res);
        if (shown)
            emit sigGetSendDeviceParasListAcheived(shown.data());
    });
}

DeviceDataAdapterForTovel *DeviceDataAdapterForTovel::s_instance = nullptr;

// Created on first use. After deleteInstance the next call builds a fresh adapter that has no
// driver until it is set up again.
DeviceDataAdapterForTovel *DeviceDataAdapterForTovel::getInstance()
{
    if (!s_instance)
        s_instance = new DeviceDataAdapterForTovel;
    return s_instance;
}

void DeviceDataAdapterForTovel::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

DeviceDataAdapterForTovel::DeviceDataAdapterForTovel() = default;

// The order matters: the driver uses the proxy, and the proxy uses its thread, so they have to end
// in that order. The driver is deleted from the event loop, and the link is therefore taken down
// from the driver's destroyed signal.
DeviceDataAdapterForTovel::~DeviceDataAdapterForTovel()
{
    if (m_pServerThread) {
        // The link proxy made by initServer ends in its own thread (its socket
        // lives there), and only once the driver that calls it is gone.
        QThread *serverThread = m_pServerThread;
        QObject *proxy = qobject_cast<OrvServerMessageProxy *>(m_pServerProxy);
        // Captures plain pointers and not this, because it can run after the adapter is gone.
        auto endLink = [serverThread, proxy] {
            // The blocking call returns once the proxy has been deleted in its own thread, so quit
            // cannot overtake it. With the thread stopped nothing would serve the call, and the
            // proxy is deleted directly.
            if (proxy && serverThread->isRunning())
                QMetaObject::invokeMethod(proxy, [proxy] { delete proxy; }, Qt::BlockingQueuedConnection);
            else
                delete proxy;
            serverThread->quit();
            serverThread->wait(5000);
            delete serverThread;
        };
        // Without a driver there is no destroyed signal to wait for, so the link ends at once.
        if (m_pDeviceOper)
            connect(m_pDeviceOper, &QObject::destroyed, endLink);
        else
            endLink();
    }
    if (m_pAdapterSettingThread)
        m_pAdapterSettingThread->deleteLater();
    if (m_pDeviceOper)
        m_pDeviceOper->deleteLater();
    qDeleteAll(m_listSelectedDevice);
    qDeleteAll(m_listSelectedPort);
    // After the driver's own deletion, which is queued above.
    m_listRetiredParas += m_listLoadedParas;
    // Emptied because its sets now belong to the retired list; each set is then released from
    // there.
    m_listLoadedParas.clear();
    for (DeviceSendCardParas *set : qAsConst(m_listRetiredParas)) {
        if (set)
            set->deleteLater();
    }
    // The driver outlives this object until its queued deletion runs, so it must let go of the
    // host first.
    if (m_pDeviceOper)
        m_pDeviceOper->setLoadedParasHost(nullptr);
    delete m_pOfflineDeviceParas;
    // Outside every event loop (at the program's end, once its loop has
    // returned) nothing would run the deletions queued above: the link's
    // threads would still run while the program's statics go. Nothing of the
    // driver's can be on the stack then, so they run now.
    if (QThread::currentThread()->loopLevel() == 0)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------------------
// Start and link

void DeviceDataAdapterForTovel::startSever(const QString &path, bool standAlone)
{
    // The path is just stored here; the launch below takes the program from DeviceRoster.
    m_strServerPath = path;
    m_bStandAlone = standAlone;
    // The wait below runs an event loop, which can deliver another call to this method. The flag
    // keeps such a call from launching the server a second time.
    if (standAlone && !m_bStarting) {
        m_bStarting = true;
        // No shell; the server beside this program. A running one makes the
        // new start exit at once.
        QProcess::startDetached(DeviceRoster::serverProgram(), QStringList());
        // Gives the server 2.1 seconds to come up before the registration in initServer. Timers
        // and queued calls go on meanwhile, but user input is held back.
        QEventLoop loop;
        Tovel::singleShotOwned(2100, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_bStarting = false;
    }
    initServer();
}

// Works before and after the link is set up: an existing driver gets the map now, a later one gets
// the stored copy in setUp. The map holds plain pointers, so the descriptions have to outlive
// their use here.
void DeviceDataAdapterForTovel::initAdapterCapability(const CapabilityMap &map)
{
    m_mapDeviceCapability = map;
    if (m_pDeviceOper)
        m_pDeviceOper->initDeviceCapability(map);
}

// Shared by both start paths. Creates the queue and the driver and wires their signals, without
// starting a timer or registering.
void DeviceDataAdapterForTovel::setUp(IOrvServerBaseProxy *proxy)
{
    m_pCurrentDeviceParas = nullptr;
    m_pAdapterSettingThread = new AdapterSettingThread;
    // Direct connections run the slot in the thread that emits, inside the emitting call. That is
    // why slot_NotifyCompletedApply checks which thread it is on.
    connect(m_pAdapterSettingThread, &AdapterSettingThread::sig_compltedExcuteAdapter, this,
            &DeviceDataAdapterForTovel::slot_compltedExcuteAdapter, Qt::DirectConnection);
    connect(m_pAdapterSettingThread, &AdapterSettingThread::signal_NotifyCompletedApply, this,
            &DeviceDataAdapterForTovel::slot_NotifyCompletedApply, Qt::DirectConnection);
    m_pServerProxy = proxy;
    m_pDeviceOper = new SendCardforTovelAccessor(proxy);
    // Hands over the descriptions that arrived before the driver existed.
    m_pDeviceOper->initDeviceCapability(m_mapDeviceCapability);
    m_pDeviceOper->setLoadedParasHost(this);
    connect(m_pDeviceOper, &SendCardforTovelAccessor::signal_NotifyCompletedApply, this,
            &DeviceDataAdapterForTovel::slot_NotifyCompletedApply, Qt::DirectConnection);
    connect(m_pDeviceOper, &SendCardforTovelAccessor::sig_notifyRegisterErrEvent, this,
            &IDeviceDataAdapter::sig_notifyRegisterErrEvent, Qt::DirectConnection);
    connect(m_pDeviceOper, &SendCardforTovelAccessor::sig_completeConnectAllController, this,
            &DeviceDataAdapterForTovel::slot_completeConnectAllController, Qt::DirectConnection);
    connect(m_pDeviceOper, &SendCardforTovelAccessor::sig_undescribedController, this,
            &IDeviceDataAdapter::sig_undescribedController, Qt::DirectConnection);
    // Just the real proxy reports changes of registration. The queued connection brings the notice
    // to this object's thread, since the proxy may live in another one.
    if (auto *real = qobject_cast<OrvServerMessageProxy *>(proxy)) {
        connect(real, &OrvServerMessageProxy::registeredChanged, this,
                &DeviceDataAdapterForTovel::onRegisteredChanged, Qt::QueuedConnection);
    }
}

// The proxy is moved before its thread starts and before setUp connects it, so it does not change
// threads while in use. Registration comes last, when the driver and the queue are ready for the
// events it can cause.
void DeviceDataAdapterForTovel::initServer()
{
    auto *proxy = new OrvServerMessageProxy;
    m_pServerThread = new QThread;
    proxy->moveToThread(m_pServerThread);
    setUp(proxy);
    m_pServerThread->start(QThread::InheritPriority);
    proxy->Initalize();
    // Blocks the calling thread for half a second between initialising the proxy and registering.
    QThread::msleep(500);
    startAdpterSettingTimer();
    registerServer();
}

// Uses a ready proxy without a thread of its own and without registering. The destructor deletes a
// proxy just together with the thread made by initServer, so this one stays with the caller.
void DeviceDataAdapterForTovel::initServerOn(IOrvServerBaseProxy *proxy)
{
    setUp(proxy);
    startAdpterSettingTimer();
}

// Returns false at once for a proxy that is not the real one. Controllers are looked for after a
// successful registration and not otherwise.
bool DeviceDataAdapterForTovel::registerServer()
{
    auto *real = qobject_cast<OrvServerMessageProxy *>(m_pServerProxy);
    if (!real)
        return false;
    QString version;
    m_bRegistering = true;
    const bool ok = real->Register(QString(), &version);
    m_bRegistering = false;
    // Remembered so that a later loss is told apart from a link that was not registered in the
    // first place.
    m_bWasRegistered = ok;
    qCDebug(lcTovelDevice) << "res = " << (ok ? "true" : "false");
    if (ok)
        real->ConnectController();
    return ok;
}

// The link to the device server went away without a removal notice.
void DeviceDataAdapterForTovel::onRegisteredChanged(bool registered)
{
    // Registering drops and restores the flag itself; only a loss counts.
    auto *real = qobject_cast<OrvServerMessageProxy *>(m_pServerProxy);
    // The notice is queued and can arrive after m_bRegistering has been cleared, so the present
    // state is asked as well: a drop that has been made good since then is ignored.
    if (registered || m_bRegistering || !real || real->isRegisted())
        return;
    if (!m_bWasRegistered || !m_pDeviceOper)
        return;
    // Cleared before the report, so one loss is reported once, until a registration succeeds
    // again.
    m_bWasRegistered = false;
    m_pDeviceOper->slot_notifyRegisterErrEvent(m_pServerProxy, nullptr);
}

// Runs when the driver has finished connecting. The queue gets the new device list before the
// signals go out, so a listener that queues a setting at once finds it up to date.
void DeviceDataAdapterForTovel::slot_completeConnectAllController(void *object, EventArgs *e)
{
    QList<DeviceBaseInfo> list;
    m_pDeviceOper->GetSendDeviceList(list);
    m_pAdapterSettingThread->setDeviceParas(m_pDeviceOper, m_mapDeviceModel, list);
    emit sig_completeConnectAllController(object, e);
    emit sig_completeConnectAllControllerUpdate(list);
}

// ---------------------------------------------------------------------------
// Model

void DeviceDataAdapterForTovel::updateModel()
{
    // Gives each set the highest description of its model, whatever program version the device
    // runs. A set whose model has no description keeps the one it had.
    if (m_mapDeviceModel.isEmpty())
        return;
    for (auto port = m_mapDeviceModel.begin(); port != m_mapDeviceModel.end(); ++port) {
        for (DeviceSendCardParas *paras : qAsConst(port.value())) {
            if (!paras)
                continue;
            DeviceCapability *capability = findCapability(
                m_mapDeviceCapability, paras->m_deviceInfo.getDevModelID(), CapabilityPolicy::Highest);
            if (capability)
                paras->m_pCapability = capability;
        }
    }
}

// Takes over the main window's model, or fills an empty one with a new set per connected device.
// Without hardware in online mode the model stays as it is, and just an empty map is reported. New
// sets go into the caller's map too, so both maps point to the same objects.
void DeviceDataAdapterForTovel::initAdapterModel(DeviceModelMap &map)
{
    if (!IsConnectHW() && DEVICE_ISONLINE) {
        checkDeviceEmpty(map);
        return;
    }
    if (m_pDeviceOper)
        m_listDevice = m_pDeviceOper->deviceList();
    if (map.isEmpty()) {
        const QList<DeviceBaseInfo> devices = m_pDeviceOper ? m_pDeviceOper->deviceList() : QList<DeviceBaseInfo>();
        if (devices.isEmpty())
            return;
        for (const DeviceBaseInfo &device : devices) {
            QMap<int, DeviceSendCardParas *> &port = map[device.getCommPortName()];
            // The key is the signed index, so device 200 is filed under -56. The other lookups in
            // this file convert the same way and have to stay in step.
            const int index = int(device.getDeviceID());
            // Checked before the allocation: a device listed twice on one port keeps its first
            // set.
            if (port.contains(index))
                continue;
            port.insert(index, new DeviceSendCardParas(device, false));
        }
    }
    m_mapDeviceModel = map;
    updateModel();
}

namespace {
// Looks past the ports themselves, since a map can hold ports that are empty or have just null
// sets.
bool holdsSet(const DeviceModelMap &map)
{
    for (const auto &port : map) {
        for (DeviceSendCardParas *paras : port) {
            if (paras)
                return true;
        }
    }
    return false;
}

// Compares addresses without reading the set.
bool holds(const DeviceModelMap &map, const DeviceSendCardParas *set)
{
    for (const auto &port : map) {
        for (DeviceSendCardParas *paras : port) {
            if (paras == set)
                return true;
        }
    }
    return false;
}
} // namespace

// Called with what is left after a removal. The current set is dropped if it is no longer in the
// map, and listeners then get the remaining current set, or null to clear their view.
void DeviceDataAdapterForTovel::clearAdapterModel(DeviceModelMap &map)
{
    m_mapDeviceModel = map;
    if (!holdsSet(map)) {
        m_pCurrentDeviceParas = nullptr;
        emit sigGetSendDeviceParasListAcheived(nullptr);
        return;
    }
    if (m_pCurrentDeviceParas && !holds(map, m_pCurrentDeviceParas))
        m_pCurrentDeviceParas = nullptr;
    emit sigGetSendDeviceParasListAcheived(m_pCurrentDeviceParas);
}

// Announces null if the map has no set left; otherwise the current device stays untouched.
void DeviceDataAdapterForTovel::checkDeviceEmpty(DeviceModelMap &map)
{
    if (holdsSet(map))
        return;
    m_pCurrentDeviceParas = nullptr;
    emit sigGetSendDeviceParasListAcheived(nullptr);
}

// The argument is not read; the descriptions are looked up again for the adapter's own model.
void DeviceDataAdapterForTovel::updateAdapterModel(DeviceModelMap &)
{
    updateModel();
}

void DeviceDataAdapterForTovel::addAdapterModel(DeviceModelMap &)
{
    updateModel();
}

void DeviceDataAdapterForTovel::deleteAdapterModel(DeviceModelMap &) {}

void DeviceDataAdapterForTovel::GetSendDeviceList(QList<DeviceBaseInfo> &list)
{
    if (m_pDeviceOper)
        m_pDeviceOper->GetSendDeviceList(list);
}

// Makes the selected set's device current. The index comes from the selection and the port from
// the given list, and the first stored set that matches both wins. Without a selected set it
// returns with no current device and no signal; with a selection that matches nothing, null is
// announced.
void DeviceDataAdapterForTovel::GetSendDeviceParasList(QList<DeviceBaseInfo> &devices,
                                                        DeviceSendCardAssociateBase &selection)
{
    m_pCurrentDeviceParas = nullptr;
    DeviceSendCardParas *target = selection.m_pDeviceSendCardParas;
    if (!target)
        return;
    const int id = int(target->m_deviceInfo.getDeviceID());
    for (const DeviceBaseInfo &device : devices) {
        for (auto port = m_mapDeviceModel.cbegin(); port != m_mapDeviceModel.cend(); ++port) {
            if (port.key().compare(device.getCommPortName(), Qt::CaseInsensitive) != 0)
                continue;
            for (auto it = port.value().cbegin(); it != port.value().cend(); ++it) {
                if (it.key() != id || !it.value())
                    continue;
                DeviceSendCardParas *set = it.value();
                // Set before the refresh is queued, because queue checks whether the current set
                // is selected. The identity beside it lets slot_compltedExcuteAdapter find the set
                // again when the result arrives.
                m_pCurrentDeviceParas = set;
                m_currentDeviceInfo = set->m_deviceInfo;
                // Online, the set is announced later, when the refresh completes; offline there is
                // nothing to read, so it goes out now.
                if (DEVICE_ISONLINE)
                    addDataAdapter(set->m_deviceInfo, TagApply_Refresh, RollBack_None, set);
                else
                    emit sigGetSendDeviceParasListAcheived(set);
                return;
            }
        }
    }
    emit sigGetSendDeviceParasListAcheived(nullptr);
}

bool DeviceDataAdapterForTovel::IsConnectHW() const
{
    return m_pDeviceOper && m_pDeviceOper->IsConnectHW();
}

// Keeps copies of its own, so the caller's objects can go afterwards. The old copies are released
// from the event loop, and null entries are skipped.
void DeviceDataAdapterForTovel::setCurrentDevice(QList<DeviceBaseInfo *> devices, QList<PortInfo *> ports)
{
    for (DeviceBaseInfo *device : qAsConst(m_listSelectedDevice))
        device->deleteLater();
    m_listSelectedDevice.clear();
    for (DeviceBaseInfo *device : devices) {
        if (device)
            m_listSelectedDevice.append(new DeviceBaseInfo(*device));
    }
    for (PortInfo *port : qAsConst(m_listSelectedPort))
        port->deleteLater();
    m_listSelectedPort.clear();
    for (PortInfo *port : ports) {
        // Built from single fields, so the copy has the default device name and no associated ids.
        if (port)
            m_listSelectedPort.append(new PortInfo(port->getDevModelID(), port->getCommPortName(),
                                                   port->getDeviceID(), port->isHasChildPort(),
                                                   port->getPortCount(), port->getPortIndex()));
    }
}

// Addresses every output port and receiving card of the first selected device. An index held as -1
// becomes 255, which reaches all devices of the port. With nothing selected the address has an
// empty port name and index 0.
DeviceBase DeviceDataAdapterForTovel::GetSendSenderDevice() const
{
    DeviceBase address;
    if (m_listSelectedDevice.isEmpty())
        return address;
    const DeviceBaseInfo *first = m_listSelectedDevice.first();
    address.comName = first->getCommPortName();
    address.senderIndex = quint8(first->getDeviceID());
    address.portIndex = 255;
    address.scannerIndex = 0xFFFF;
    return address;
}

// Finds the model through the device list, comparing indexes as unsigned bytes, and takes its
// lowest description. An unlisted device is looked up as model 0, so the result may be null.
DeviceCapability *DeviceDataAdapterForTovel::GetDeviceInfo(const DeviceBase &device) const
{
    int model = 0;
    for (const DeviceBaseInfo &d : m_listDevice) {
        if (d.getCommPortName() == device.comName && quint8(d.getDeviceID()) == device.senderIndex) {
            model = d.getDevModelID();
            break;
        }
    }
    return findCapability(m_mapDeviceCapability, model, CapabilityPolicy::Lowest);
}

// Returns false when no controller is connected; true means that the write was handed to the
// driver, not that it was confirmed.
bool DeviceDataAdapterForTovel::setCurrentDeviceDVIOffsetX(int x)
{
    if (!m_pDeviceOper || !m_pDeviceOper->IsConnectHW())
        return false;
    const DeviceBase device = GetSendSenderDevice();
    const DeviceCapability *capability = GetDeviceInfo(device);
    // The description decides whether the device also stores the value; without a description it
    // is sent unsaved.
    const bool save = capability && capability->m_sendProperty && capability->m_sendProperty->SendScreenAndSave;
    // The driver's record is read, changed in one field and put back, so the vertical offset and
    // the other values in it survive.
    SenderDataInfo info = m_pDeviceOper->SendCardDataInfo();
    info.dviOffsetX = x;
    m_pDeviceOper->setSendCardDataInfo(info);
    m_pDeviceOper->SetDviOffsetX(device, x, save);
    return true;
}

bool DeviceDataAdapterForTovel::setCurrentDeviceDVIOffsetY(int y)
{
    if (!m_pDeviceOper || !m_pDeviceOper->IsConnectHW())
        return false;
    const DeviceBase device = GetSendSenderDevice();
    const DeviceCapability *capability = GetDeviceInfo(device);
    const bool save = capability && capability->m_sendProperty && capability->m_sendProperty->SendScreenAndSave;
    // Same sequence as for the horizontal offset, with that value kept.
    SenderDataInfo info = m_pDeviceOper->SendCardDataInfo();
    info.dviOffsetY = y;
    m_pDeviceOper->setSendCardDataInfo(info);
    m_pDeviceOper->SetDviOffsetY(device, y, save);
    return true;
}

// Takes its device from the caller, not from the selection, and does not check for a connection.
// As an example of the wrap, 40000 is sent as -25536.
bool DeviceDataAdapterForTovel::setCurrentDeviceOffset(DeviceBaseInfo *device, int x, int y)
{
    if (!device || !m_pDeviceOper)
        return false;
    // The register holds 16 bits: larger values wrap as the device takes them.
    m_pDeviceOper->setVideoScreenOffset(device->getCommPortName(), quint8(device->getDeviceID()), short(x),
                                        short(y));
    return true;
}

// ---------------------------------------------------------------------------
// Reconnect

void DeviceDataAdapterForTovel::reportReconnect(bool success, bool running)
{
    ST_OperationRes res;
    res.m_eTag = TagApply_Reconnect;
    res.m_bSuccess = success;
    res.m_bRunning = running;
    emit signal_NotifyCompletedApply(res);
}

void DeviceDataAdapterForTovel::ReconnectDevice()
{
    // Each reconnect asked for gets its own two retries.
    m_iReconnectCount = 0;
    reconnectAttempt();
}

// One attempt: report it as running, start the server if this program is in charge of it,
// register, arm the give-up timer and ask the driver to reconnect. The outcome arrives later,
// through the driver's completion signal or the timer.
void DeviceDataAdapterForTovel::reconnectAttempt()
{
    reportReconnect(true, true);
    // Same guard as in startSever: the loop below can deliver another reconnect request while this
    // one is waiting.
    if (m_bStandAlone && !m_bStarting) {
        m_bStarting = true;
        QProcess::startDetached(DeviceRoster::serverProgram(), QStringList());
        QEventLoop loop;
        Tovel::singleShotOwned(HardwareInteractBase::scaledMs(2100), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_bStarting = false;
    }
    bool ok = false;
    if (auto *real = qobject_cast<OrvServerMessageProxy *>(m_pServerProxy)) {
        QString version;
        m_bRegistering = true;
        ok = real->Register(QString(), &version);
        m_bRegistering = false;
        m_bWasRegistered = ok;
    } else {
        // A proxy that needs no registration (tests).
        ok = m_pServerProxy != nullptr;
    }
    // Started again with each attempt, so a retry gets the full waiting time.
    startReconnectDeviceTimer();
    m_bReconnectWaiting = true;
    // Connected before the driver is asked, so that its completion cannot be missed.
    // UniqueConnection keeps a retry from connecting the slot twice, which would handle one
    // completion two times.
    if (m_pDeviceOper)
        connect(m_pDeviceOper, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
                &DeviceDataAdapterForTovel::slot_compltedExcuteAdapterReconnect, Qt::UniqueConnection);
    // After a failed registration the driver is not asked, and the timer is then what ends the
    // attempt with a failure.
    if (ok && m_pDeviceOper)
        m_pDeviceOper->ReconnectDevice();
}

void DeviceDataAdapterForTovel::startReconnectDeviceTimer()
{
    // Replaces a timer left from an earlier attempt, whose timeout would otherwise end the new one
    // too soon.
    if (m_pReconnectTimer) {
        m_pReconnectTimer->stop();
        m_pReconnectTimer->deleteLater();
    }
    m_pReconnectTimer = new QTimer(this);
    m_pReconnectTimer->setSingleShot(true);
    m_pReconnectTimer->setInterval(HardwareInteractBase::scaledMs(ReconnectGiveUpMs));
    connect(m_pReconnectTimer, &QTimer::timeout, this, &DeviceDataAdapterForTovel::slotReconnectDeviceTimer);
    m_pReconnectTimer->start();
}

// Undoes what reconnectAttempt set up: the flag, the connection and the timer. Harmless to call
// when parts of it are already gone.
void DeviceDataAdapterForTovel::endReconnectWait()
{
    m_bReconnectWaiting = false;
    if (m_pDeviceOper)
        disconnect(m_pDeviceOper, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
                   &DeviceDataAdapterForTovel::slot_compltedExcuteAdapterReconnect);
    if (m_pReconnectTimer) {
        m_pReconnectTimer->stop();
        m_pReconnectTimer->deleteLater();
        m_pReconnectTimer = nullptr;
    }
}

void DeviceDataAdapterForTovel::slot_compltedExcuteAdapterReconnect(enum_TagApply eTagApply, bool bSuccess)
{
    // Completions of other operations leave the wait alone.
    if (eTagApply != TagApply_Reconnect || !m_bReconnectWaiting)
        return;
    // A reconnect can complete without having found a controller, so the equipment table is
    // checked besides the success flag.
    const bool noController = !m_pServerProxy || m_pServerProxy->EquipmentTable().isEmpty();
    // Two retries are allowed, which makes three attempts at most. With the counter at 2 the
    // method falls through and reports the failure.
    if (noController && m_iReconnectCount < 2) {
        ++m_iReconnectCount;
        // Other completions that arrive before the retry starts are ignored; reconnectAttempt sets
        // the flag again.
        m_bReconnectWaiting = false;
        Tovel::singleShotOwned(HardwareInteractBase::scaledMs(ReconnectRetryMs), this,
                               &DeviceDataAdapterForTovel::slot_ReconnectTimeout);
        return;
    }
    endReconnectWait();
    if (!bSuccess || noController) {
        reportReconnect(false, false);
        return;
    }
    reportReconnect(true, false);
    // The success is reported first, and the update of the controllers is requested half a second
    // later.
    Tovel::singleShotOwned(HardwareInteractBase::scaledMs(500), this, [this] { emit sig_autoUpdateController(); });
}

void DeviceDataAdapterForTovel::slot_ReconnectTimeout()
{
    reconnectAttempt();
}

// Ends an attempt that got no answer in time. The waiting flag and the driver connection stay, so
// a completion that arrives later is still handled.
void DeviceDataAdapterForTovel::slotReconnectDeviceTimer()
{
    if (m_pReconnectTimer) {
        disconnect(m_pReconnectTimer, &QTimer::timeout, this, &DeviceDataAdapterForTovel::slotReconnectDeviceTimer);
        m_pReconnectTimer->stop();
        m_pReconnectTimer->deleteLater();
        m_pReconnectTimer = nullptr;
    }
    reportReconnect(false, false);
}

// ---------------------------------------------------------------------------
// Offline devices and loaded sets

void DeviceDataAdapterForTovel::setofflineDeviceParas(const DeviceBaseInfo &info)
{
    // Reuses the set as long as the identity is equal, which keeps values edited offline. A
    // different name alone does not count as another device, since the comparison leaves it out.
    if (!m_pOfflineDeviceParas || !(m_pOfflineDeviceParas->m_deviceInfo == info)) {
        delete m_pOfflineDeviceParas;
        m_pOfflineDeviceParas = new DeviceSendCardParas(info, true);
    }
    if (DeviceCapability *capability = offlineCapability(info.getDevModelID()))
        m_pOfflineDeviceParas->m_pCapability = capability;
}

// Offline there is no program version to go by, so the lowest description of the model is taken.
DeviceCapability *DeviceDataAdapterForTovel::offlineCapability(int modelId) const
{
    return findCapability(m_mapDeviceCapability, modelId, CapabilityPolicy::Lowest);
}

void DeviceDataAdapterForTovel::setOffLineDeviceList(const QList<DeviceBaseInfo> &list)
{
    // Just the first device of the list gets a set. If the present set already belongs to it, that
    // set is kept with its values.
    m_listOffLineDevice = list;
    if (list.isEmpty())
        return;
    const DeviceBaseInfo &first = list.first();
    if (m_pOfflineDeviceParas && m_pOfflineDeviceParas->m_deviceInfo == first)
        return;
    delete m_pOfflineDeviceParas;
    m_pOfflineDeviceParas = new DeviceSendCardParas(first, true);
    outputParas *output = m_pOfflineDeviceParas->m_pOutputParas;
    if (output && output->m_pScalingParas) {
        // Both pictures start at the screen size. The output parts can be null and are checked one
        // by one.
        output->m_pScalingParas->m_iWindowWidth = int(SCREEN_WIDTH);
        output->m_pScalingParas->m_iWindowHeight = int(SCREEN_HEIGHT);
    }
    if (output && output->m_pPipParas) {
        output->m_pPipParas->m_iPIPWindowWidth = int(SCREEN_WIDTH);
        output->m_pPipParas->m_iPIPWindowHeight = int(SCREEN_HEIGHT);
    }
}

// Takes ownership: the set is deleted by removeDeviceParasFirst, clearDeviceParasList or the
// destructor. Sets are used in the order they were added, and apply_tovelData sends the first.
void DeviceDataAdapterForTovel::setofflineDeviceParasList(DeviceSendCardParas *set)
{
    m_listLoadedParas.append(set);
}

void DeviceDataAdapterForTovel::removeDeviceParasFirst()
{
    // The driver may still point at the set it has just written.
    if (!m_listLoadedParas.isEmpty()) {
        if (DeviceSendCardParas *set = m_listLoadedParas.takeFirst())
            set->deleteLater();
    }
}

void DeviceDataAdapterForTovel::clearDeviceParasList()
{
    // The sets move to the retired list first, so the loaded list can be refilled at once even if
    // they cannot be deleted yet. While a write is running they wait there for the next call or
    // for the destructor.
    for (DeviceSendCardParas *set : qAsConst(m_listLoadedParas)) {
        if (set)
            m_listRetiredParas.append(set);
    }
    m_listLoadedParas.clear();
    // A write under way still reads the set it started with.
    if (m_pAdapterSettingThread && m_pAdapterSettingThread->isBusy())
        return;
    for (DeviceSendCardParas *set : qAsConst(m_listRetiredParas))
        set->deleteLater();
    m_listRetiredParas.clear();
}

void DeviceDataAdapterForTovel::apply_tovelData()
{
    // Reads the first set and leaves it in the list. With no set to send, the host is told right
    // away to resume its sending.
    if (!m_listLoadedParas.isEmpty() && m_listLoadedParas.first()) {
        // Every request of the host gets one answer: a refused setting too.
        if (!addDataAdapter(m_listLoadedParas.first()->m_deviceInfo, TagApply_TovelData, RollBack_None, 0)) {
            signalHost(QStringLiteral("TovelSendFail"));
            reportNotQueued(TagApply_TovelData);
        }
        return;
    }
    // Reached when the list is empty or its first entry is null.
    signalHost(QStringLiteral("ResumeOrvantaDataSend"));
}

// Answers the host through a file. A failed write is logged and not passed on to the caller.
void DeviceDataAdapterForTovel::signalHost(const QString &text)
{
    if (!OrvantaConfig::writeOrvantaConfig(OrvantaConfig::getOrvantaConfigFilePath(), text))
        qCWarning(lcTovelDevice) << "host signalling file not written:" << text;
}

// ---------------------------------------------------------------------------
// Settings entry

bool DeviceDataAdapterForTovel::queue(const DeviceBaseInfo &device, ST_AdapterSetting setting)
{
    // Last check before the queue. True means that the setting was accepted, not that it was
    // written; the outcome arrives in slot_compltedExcuteAdapter.
    if (!m_pDeviceOper || !m_pAdapterSettingThread || !m_pDeviceOper->IsConnectHW())
        return false;
    // A missing current device is let through, because a loaded set is sent without one.
    // Operations that need a current device test for it themselves.
    if (m_pCurrentDeviceParas && !m_pCurrentDeviceParas->m_bSelected)
        return false;
    m_pAdapterSettingThread->setDeviceBase(device);
    m_pAdapterSettingThread->append(setting);
    m_pAdapterSettingThread->setDeviceParas(m_pDeviceOper, m_mapDeviceModel, m_listDevice);
    // Started from the event loop, never inside the caller: a group queues
    // itself under its write lock, and the setting's first step reads it.
    m_pAdapterSettingThread->scheduleNext();
    return true;
}

// Each overload fills the one member of ST_AdapterSetting that fits its argument type, so the type
// chooses the field: an int lands in m_iValue and a bool in m_bValue. A new kind of value needs a
// new member and one more line below.
#define ADD_DATA_ADAPTER(type, member)                                                                                \
    bool DeviceDataAdapterForTovel::addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag,                  \
                                                   enum_RollBack rollBack, type v)                                   \
    {                                                                                                                \
        ST_AdapterSetting setting;                                                                                   \
        setting.m_eTagApply = tag;                                                                                   \
        setting.m_eRollBack = rollBack;                                                                              \
        setting.member = v;                                                                                          \
        return queue(device, setting);                                                                               \
    }
// The generated setters further down call these after refuseSetting has passed, and pass the
// read-back that belongs to the operation. applyPip, for example, asks for RollBack_Pip, so the
// second picture is read again after the write.
ADD_DATA_ADAPTER(MosaicParas *, m_pMosaicParas)
ADD_DATA_ADAPTER(ScalingParas *, m_pScalingParas)
ADD_DATA_ADAPTER(QList<SourceBackup>, m_listSourceBackup)
ADD_DATA_ADAPTER(int, m_iValue)
ADD_DATA_ADAPTER(bool, m_bValue)
ADD_DATA_ADAPTER(PipParas *, m_pPipParas)
ADD_DATA_ADAPTER(selfTestParas *, m_pSelfTestParas)
ADD_DATA_ADAPTER(selfTestParasTROther *, m_pSelfTestParasOther)
ADD_DATA_ADAPTER(thresholdParas *, m_pThresholdParas)
ADD_DATA_ADAPTER(colorParas *, m_pColorParas)
ADD_DATA_ADAPTER(DeviceSendCardParas *, m_pDeviceParas)
ADD_DATA_ADAPTER(propertyParas *, m_pPropertyParas)
ADD_DATA_ADAPTER(MirrorFlipParas *, m_pMirrorFlipParas)
#undef ADD_DATA_ADAPTER

#define SETTING_OP(name, argType, tag, rollBack)                                                                      \
    void DeviceDataAdapterForTovel::name(Device device, argType value)                                                \
    {                                                                                                                \
        if (!refuseSetting(tag))                                                                                     \
            addDataAdapter(device, tag, rollBack, value);                                                            \
    }
SETTING_OP(setVideoSourceInputCHA, int, TagApply_VideoSourceCHA, RollBack_ReadAll)
SETTING_OP(setVideoSourceInputCHB, int, TagApply_VideoSourceCHB, RollBack_ReadAll)
SETTING_OP(setDisplayControl, int, TagApply_DisplayControl, RollBack_None)
SETTING_OP(loadTemplate, int, TagApply_LoadTemplate, RollBack_ReadAll)
SETTING_OP(saveTemplate, int, TagApply_SaveTemplate, RollBack_None)
SETTING_OP(deleteTemplate, int, TagApply_DeleteTemplate, RollBack_None)
SETTING_OP(setKeyState, int, TagApply_FnKey, RollBack_None)
SETTING_OP(set3DDenoise, int, TagApply_3DDenoise, RollBack_None)
SETTING_OP(set3DMode, int, TagApply_3DMode, RollBack_None)
SETTING_OP(set3DLeftFirstThenRight, int, TagApply_3DLeftFirstThenRight, RollBack_None)
SETTING_OP(setChannelEffect, int, TagApply_ChannelEffect, RollBack_None)
SETTING_OP(setZeroFrameDelay, int, TagApply_ZeroFrameDelay, RollBack_None)
SETTING_OP(setSplices, int, TagApply_Splices, RollBack_None)
SETTING_OP(setDataBits, int, TagApply_DataBits, RollBack_None)
SETTING_OP(setDviMode, int, TagApply_DviMode, RollBack_None)
SETTING_OP(switchInputParas, int, TagApply_SwitchInputParas, RollBack_NoneNext)
SETTING_OP(setVolume, int, TagApply_Volume, RollBack_None)
SETTING_OP(setVoiceMode, int, TagApply_VoiceMode, RollBack_None)
SETTING_OP(setPIPLayout, int, TagApply_PIPLayout, RollBack_Pip)
SETTING_OP(apply_DiskPlayControl, int, TagApply_DiskPlayControl, RollBack_ReadAll)
SETTING_OP(apply_DiskPlayRoundMode, int, TagApply_DiskPlayRoundMode, RollBack_ReadAll)
SETTING_OP(setDeInterlacet, bool, TagApply_DeInterlace, RollBack_None)
SETTING_OP(setSmartGrey, bool, TagApply_SmartGrey, RollBack_None)
SETTING_OP(setHardwareLCDLock, bool, TagApply_HardwareLCDLock, RollBack_None)
SETTING_OP(set3DOpen, bool, TagApply_3DOpen, RollBack_None)
SETTING_OP(applyScalingOther, bool, TagApply_ScalingOther, RollBack_None)
SETTING_OP(setAudioOpen, bool, TagApply_AudioOpen, RollBack_None)
SETTING_OP(setSync, bool, TagApply_Sync, RollBack_None)
SETTING_OP(apply_DiskVolumeState, bool, TagApply_DiskVolumeState, RollBack_ReadAll)
SETTING_OP(apply_DiskInterface, bool, TagApply_DiskInterface, RollBack_ReadAll)
SETTING_OP(setColor, colorParas *, TagApply_Color, RollBack_None)
SETTING_OP(applyThresholdParas, thresholdParas *, TagApply_Threshold, RollBack_None)
SETTING_OP(applyMosaic, MosaicParas *, TagApply_Mosaic, RollBack_Scaling)
SETTING_OP(applyScaling, ScalingParas *, TagApply_Scaling, RollBack_Scaling)
SETTING_OP(applyPip, PipParas *, TagApply_Pip, RollBack_Pip)
SETTING_OP(apply_selfTest, selfTestParas *, TagApply_SelfTest, RollBack_None)
SETTING_OP(apply_selfTestOther, selfTestParasTROther *, TagApply_SelfTestOther, RollBack_None)
SETTING_OP(changeDeviceRename, propertyParas *, TagApply_Rename, RollBack_None)
SETTING_OP(applyMirrorFlipParas, MirrorFlipParas *, TagApply_MirrorFlip, RollBack_None)
SETTING_OP(setSourceParas, QList<SourceBackup>, TagApply_SourceBackup, RollBack_None)
#undef SETTING_OP

// A backup or restore that is not queued still ends, as a failure, so its
// dialog does not wait for texts that never come. From the event loop: the
// dialog is connected only after it asked.
void DeviceDataAdapterForTovel::reportNotQueued(enum_TagApply tag)
{
    // Why, as for every other setting that cannot be sent.
    QString why;
    // Works out the reason from the present state, with the missing link first. If none of the
    // cases holds, the text stays empty and the failure is reported without a reason.
    if (!m_pDeviceOper || !m_pAdapterSettingThread || !m_pDeviceOper->IsConnectHW())
        why = refusalText(Refusal::NoController);
    else if (!hasCurrent())
        why = refusalText(Refusal::NoCurrentDevice);
    else if (!m_pCurrentDeviceParas->m_bSelected)
        why = refusalText(Refusal::CurrentNotTicked);
    qCWarning(lcTovelDevice) << "setting not queued, tag" << int(tag) << why;
    QTimer::singleShot(0, this, [this, tag, why] {
        ST_OperationRes res;
        res.m_eTag = tag;
        res.m_bSuccess = false;
        res.m_bRunning = false;
        res.m_bQuiet = true;
        res.m_bProgress = false;
        res.m_strMessage = why;
        emit signal_NotifyCompletedApply(res);
    });
}

// The current device is tested here because queue lets a missing one pass. The failure goes
// through reportNotQueued, which sends a notice without announcing the parameter set again.
void DeviceDataAdapterForTovel::restoreConfig(Device device, int mode)
{
    if (!hasCurrent() || !addDataAdapter(device, TagApply_RestoreConfig, RollBack_None, mode))
        reportNotQueued(TagApply_RestoreConfig);
}

// The bool selects the overload that fills m_bValue.
void DeviceDataAdapterForTovel::setOneKeyBackup(Device device, bool on)
{
    if (!hasCurrent() || !addDataAdapter(device, TagApply_OneKeyBackup, RollBack_None, on))
        reportNotQueued(TagApply_OneKeyBackup);
}

QString DeviceDataAdapterForTovel::backupFilePath() const
{
    return m_pDeviceOper ? m_pDeviceOper->backupFilePath() : QString();
}

// Whether a setting must be refused, and then reported: it would not reach a
// controller.
bool DeviceDataAdapterForTovel::refuseSetting(enum_TagApply tag)
{
    // Must come first, since the later branches read the current set. One reason is reported, the
    // first that holds, and the caller simply returns on true.
    if (!hasCurrent())
        reportRefused(tag, Refusal::NoCurrentDevice, nullptr);
    else if (!m_pDeviceOper || !m_pAdapterSettingThread || !m_pDeviceOper->IsConnectHW())
        reportRefused(tag, Refusal::NoController, m_pCurrentDeviceParas);
    else if (!m_pCurrentDeviceParas->m_bSelected)
        reportRefused(tag, Refusal::CurrentNotTicked, m_pCurrentDeviceParas);
    else
        return false;
    return true;
}

// Converted to int so that the volume travels in m_iValue, then everything is read back.
void DeviceDataAdapterForTovel::apply_DiskVolume(Device device, unsigned char volume)
{
    if (!refuseSetting(TagApply_DiskVolume))
        addDataAdapter(device, TagApply_DiskVolume, RollBack_ReadAll, int(volume));
}

// The tag says all there is to do. The 0 is a filler that selects the int overload.
void DeviceDataAdapterForTovel::setADCAdjust(Device device)
{
    if (!refuseSetting(TagApply_ADCAdjust))
        addDataAdapter(device, TagApply_ADCAdjust, RollBack_None, 0);
}

void DeviceDataAdapterForTovel::setVGAAdjust(Device device)
{
    if (!refuseSetting(TagApply_VGAAdjust))
        addDataAdapter(device, TagApply_VGAAdjust, RollBack_None, 0);
}

// A successful update is followed by a reconnect, started in slot_compltedExcuteAdapter.
void DeviceDataAdapterForTovel::apply_update(Device device)
{
    if (!refuseSetting(TagApply_Update))
        addDataAdapter(device, TagApply_Update, RollBack_None, 0);
}

void DeviceDataAdapterForTovel::setInputParas(Device device, int source)
{
    if (refuseSetting(TagApply_SetInputParas))
        return;
    // A spliced source (several ports) is read back whole.
    const DeviceCapability *capability = m_pCurrentDeviceParas->m_pCapability;
    // A source made of two or more ports counts as spliced. Without a description, or for a source
    // it does not list, just the EDID is read back.
    const bool spliced = capability && capability->m_videoSourceMap.contains(enumVideoSource(source))
                         && capability->m_videoSourceMap.value(enumVideoSource(source)).number >= 2;
    addDataAdapter(device, TagApply_SetInputParas, spliced ? RollBack_ReadAll : RollBack_EDID, source);
}

void DeviceDataAdapterForTovel::setCommunication(Device, commuParas *) {}

// Without a current device these do nothing; a current device that cannot be
// reached is told, as for every other setting.
void DeviceDataAdapterForTovel::UpdateDeviceInfo()
{
    // Testing hasCurrent first keeps refuseSetting from reporting a missing device. The set itself
    // goes along, as the target of the refresh.
    if (hasCurrent() && !refuseSetting(TagApply_Refresh))
        addDataAdapter(m_pCurrentDeviceParas->m_deviceInfo, TagApply_Refresh, RollBack_None, m_pCurrentDeviceParas);
}

void DeviceDataAdapterForTovel::restoreFactory()
{
    // Asks for the read-back kind made for the factory reset, as a reset can change every value
    // shown.
    if (hasCurrent() && !refuseSetting(TagApply_RestoreFactory))
        addDataAdapter(m_pCurrentDeviceParas->m_deviceInfo, TagApply_RestoreFactory, RollBack_ReadAllFactory, 0);
}

void DeviceDataAdapterForTovel::apply_save()
{
    if (hasCurrent() && !refuseSetting(TagApply_Save))
        addDataAdapter(m_pCurrentDeviceParas->m_deviceInfo, TagApply_Save, RollBack_None, 0);
}

void DeviceDataAdapterForTovel::apply_WindowSwap()
{
    // Swapping the pictures is followed by a read-back of the second one.
    if (hasCurrent() && !refuseSetting(TagApply_WindowSwap))
        addDataAdapter(m_pCurrentDeviceParas->m_deviceInfo, TagApply_WindowSwap, RollBack_Pip, 0);
}

// Asks the queue every half second to go on. This comes on top of scheduleNext, which queue calls
// for each new setting.
void DeviceDataAdapterForTovel::startAdpterSettingTimer()
{
    m_pSettingTimer = new QTimer(this);
    m_pSettingTimer->setInterval(500);
    connect(m_pSettingTimer, &QTimer::timeout, this, &DeviceDataAdapterForTovel::slotAdapterSettingThread);
    m_pSettingTimer->start();
}

void DeviceDataAdapterForTovel::slotAdapterSettingThread()
{
    if (m_pAdapterSettingThread)
        m_pAdapterSettingThread->startExcuteCmd();
}

// Handles the end of one queued setting in three steps: answer the host if a loaded set failed,
// announce the result and any template signal, then announce the parameter set if the operation
// calls for it. It is connected directly, so it runs inside the queue's emitting call.
void DeviceDataAdapterForTovel::slot_compltedExcuteAdapter(const ST_AdapterSetting &setting, bool ok)
{
    // A set that was not written ends the host's request (time-out included).
    if (setting.m_eTagApply == TagApply_TovelData && !ok)
        signalHost(QStringLiteral("TovelSendFail"));
    // Without a current device there is nobody to notify here, but the host answer above and the
    // lookup below still take place.
    if (m_pCurrentDeviceParas) {
        ST_OperationRes res;
        res.m_eTag = setting.m_eTagApply;
        res.m_bSuccess = ok;
        res.m_bRunning = false;
        // Just a success is announced at this point; the template signals below go out for both
        // outcomes.
        if (ok) {
            emit signal_NotifyCompletedApply(res);
            // The reconnect can run an event loop of its own for about two seconds, so it is put
            // off until this slot has returned to the queue.
            if (setting.m_eTagApply == TagApply_Update) {
                // The controllers restart after an update.
                QTimer::singleShot(0, this, &DeviceDataAdapterForTovel::ReconnectDevice);
            }
        }
        // Saving and deleting also pass the template number, which was queued in m_iValue; loading
        // passes the result alone.
        templateParas *templates = m_pCurrentDeviceParas->m_pTemplateParas;
        if (templates) {
            if (setting.m_eTagApply == TagApply_LoadTemplate)
                emit templates->sigLoadTemplate(ok);
            else if (setting.m_eTagApply == TagApply_SaveTemplate)
                emit templates->sigSaveTemplate(ok, setting.m_iValue);
            else if (setting.m_eTagApply == TagApply_DeleteTemplate)
                emit templates->sigDeleteTemplate(ok, setting.m_iValue);
        }
    }
    // Settings that change nothing beyond the value written stop here. A refresh has no read-back
    // kind but does bring new values, so it goes on, and so does RollBack_NoneNext.
    if (setting.m_eRollBack == RollBack_None && setting.m_eTagApply != TagApply_Refresh)
        return;
    // Looked up by the stored identity and not by the current pointer, so a set that has left the
    // model is not announced. Port names are compared without regard to case.
    DeviceSendCardParas *set = nullptr;
    for (auto port = m_mapDeviceModel.cbegin(); port != m_mapDeviceModel.cend(); ++port) {
        if (port.key().compare(m_currentDeviceInfo.getCommPortName(), Qt::CaseInsensitive) == 0) {
            set = port.value().value(int(m_currentDeviceInfo.getDeviceID()), nullptr);
            break;
        }
    }
    if (!set)
        return;
    if (ok) {
        emit sigGetSendDeviceParasListAcheived(set);
        return;
    }
    // After a failed refresh or factory reset the shown values can no longer be relied on: online
    // the view is cleared with null, offline the stored set is shown again.
    emit sigGetSendDeviceParasListAcheivedFailed(set);
    if (setting.m_eTagApply == TagApply_Refresh || setting.m_eTagApply == TagApply_RestoreFactory)
        emit sigGetSendDeviceParasListAcheived(DEVICE_ISONLINE ? nullptr : set);
}

void DeviceDataAdapterForTovel::slot_NotifyCompletedApply(const ST_OperationRes &operationRes)
{
    // Notices raised on the proxy's thread reach the windows on this one.
    if (QThread::currentThread() != thread()) {
        // The reference may be gone when the queued call runs, so the call carries its own copy.
        const ST_OperationRes copy = operationRes;
        QMetaObject::invokeMethod(this, [this, copy] { emit signal_NotifyCompletedApply(copy); },
                                  Qt::QueuedConnection);
        return;
    }
    // Already on the right thread: passed on at once, in order with the other signals.
    emit signal_NotifyCompletedApply(operationRes);
}

} // namespace Tovel
