/*
 * Starts the device server, registers with it through a link proxy, and keeps the device list and
 * selection that reads and writes work from. Init runs the whole path: launch, wait, initServer to
 * put the proxy on its own thread and register, then the two accessors built on that proxy.
 * GetSendDeviceList turns the proxy's equipment table into device records by way of the
 * capabilities, so SetDeviceCapability has to come before it. setCurrentDevice copies a selection,
 * which GetSendDevice later turns into addresses. The pointer lists own their entries, except the
 * backup list, which only borrows them.
 */
#include "adapter/devicedataadapter.h"

#include "adapter/adapterlog.h"
#include "adapter/portcount.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "linkthreads.h"
#include "orvservermessageproxy.h"
#include "scanneraccessor.h"
#include "sendcardaccessor.h"
#include "singleinstance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

DeviceDataAdapter *s_instance = nullptr;
std::atomic<double> s_timeScale{1.0};

// The device server's single-instance key: it is ended through this channel only.
const QString ServerInstanceKey = QStringLiteral("THISISVESSASERVER");

// Both round counts include the extra round delayRounds adds: (41 - 1) * 100 = 4000 ms gives 4000
// / 100 + 1 = 41 rounds, about 4.1 seconds at scale 1.0.
constexpr int FirstStartRounds = 41;
constexpr int RestartRounds = 21;
constexpr int RoundMs = 100;
constexpr int AfterInitialiseMs = 500;
constexpr int AfterUnregisterMs = 100;
constexpr int ServerQuitWaitMs = 10000;

bool startDetached(const QString &program)
{
    // No shell and not a child: the server outlives this program.
    return QProcess::startDetached(program, QStringList());
}

} // namespace

DeviceDataAdapter::DeviceDataAdapter() : QObject(nullptr), m_process(new QProcess(this)), m_launcher(startDetached)
{
    // A queued connection can carry the map only once its type is registered at run time.
    qRegisterMetaType<MirrorBytesMap>();
}

DeviceDataAdapter::DeviceDataAdapter(IOrvServerBaseProxy *link) : DeviceDataAdapter()
{
    m_proxy = link;
    // From here on initServer makes no thread, and unRegisterServer only disconnects: whoever gave
    // the link runs and ends it.
    m_linkGiven = true;
    connectLinkSignals();
}

DeviceDataAdapter::~DeviceDataAdapter()
{
    unRegisterServer();
    // At once, not later: a completion the link thread is handing over
    // blocking is released when its receiver goes.
    delete m_scannerAccessor;
    delete m_sendCardAccessor;
    m_scannerAccessor = nullptr;
    m_sendCardAccessor = nullptr;
    if (m_process)
        m_process->deleteLater();
    m_process = nullptr;
    qDeleteAll(m_capabilities);
    m_capabilities.clear();
    qDeleteAll(m_propertyCache);
    m_propertyCache.clear();
    qDeleteAll(m_deviceList);
    m_deviceList.clear();
    delete m_firstScanBoardMsg;
    delete m_readingDevice;
    deletedeviceListLater();
    deleteportListLater();
}

// Created on first use and without a lock, so the first call belongs on the main thread.
DeviceDataAdapter *DeviceDataAdapter::getInstance()
{
    if (!s_instance)
        s_instance = new DeviceDataAdapter();
    return s_instance;
}

// A later getInstance builds a new adapter with empty lists and no link.
void DeviceDataAdapter::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void DeviceDataAdapter::setTimeScale(double scale)
{
    // Zero, a negative scale and NaN all fail the comparison and fall back to 1.0.
    s_timeScale.store(scale > 0 ? scale : 1.0);
}

double DeviceDataAdapter::timeScale()
{
    return s_timeScale.load();
}

int DeviceDataAdapter::scaled(int ms)
{
    // The fraction is cut off, so 100 ms at scale 0.005 becomes 0 and the wait vanishes.
    return int(ms * s_timeScale.load());
}

void DeviceDataAdapter::setServerLauncher(ServerLauncher launcher)
{
    m_launcher = std::move(launcher);
}

// ---------------------------------------------------------------- server

int DeviceDataAdapter::delayRounds(int ms)
{
    if (ms < -99)
        return 0;
    // Division truncates towards zero: 0 gives 1 round, 250 gives 2 + 1 = 3, and -99 gives 0 + 1 =
    // 1.
    return ms / RoundMs + 1;
}

// Events are handled at the start of each round, so slots can run, and change this adapter, before
// the call returns. The time scale shortens each sleep but not the number of rounds.
void DeviceDataAdapter::DelayTimeOut(int ms)
{
    const int rounds = delayRounds(ms);
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(ulong(scaled(RoundMs)));
    }
}

QByteArray DeviceDataAdapter::QStringConvertChar(const QString &text)
{
    return text.toUtf8();
}

QString DeviceDataAdapter::serverBaseName(const QString &serverPath)
{
    const QString name = QFileInfo(serverPath).fileName();
    // The first dot counts, not the last: "server.1.exe" gives "server", and a name that begins
    // with a dot gives an empty text.
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Runs the program as a child held by m_process, unlike the detached launcher; while that child
// runs, a further call starts nothing.
void DeviceDataAdapter::startProcess(const QString &path)
{
    m_process->setProgram(path);
    m_process->setArguments(QStringList{path});
    m_process->start(QIODevice::ReadWrite);
}

bool DeviceDataAdapter::Init(const QString &serverPath)
{
    const int status = startSever(serverPath);
    // A first start reports 0 in each case, so this wait is taken even when the server was already
    // running.
    if (status == 0)
        DelayTimeOut((FirstStartRounds - 1) * RoundMs);
    // Has to come before the accessors are made: it sets m_proxy, which their constructors
    // receive.
    const bool result = initServer();
    // Created whatever the registration gave, so that later calls find them.
    InitScannerAccessor();
    InitControlEDIDAccessor();
    return result;
}

int DeviceDataAdapter::startSever(const QString &serverPath)
{
    return startWindowsOrMacSever(serverPath, false);
}

// Gives 1 only when a restart could not launch the program. A failed first start is logged and
// still gives 0, so the caller learns of it from the registration.
int DeviceDataAdapter::startWindowsOrMacSever(const QString &serverPath, bool restart)
{
    // A first start leaves a running server alone (other programs use it
    // too); a restart asks it to quit through its own channel, never by name.
    if (!restart && SingleInstance::isHeld(ServerInstanceKey)) {
        qCDebug(lcAdapter) << "device server already running:" << serverBaseName(serverPath);
        return 0;
    }
    if (restart) {
        // The answer is only logged; the launch below is tried whether or not the old server
        // ended.
        const bool ended = SingleInstance::requestQuit(ServerInstanceKey, scaled(ServerQuitWaitMs));
        qCDebug(lcAdapter) << "killProcess ret---" << ended << "----" << serverBaseName(serverPath);
    }
    // Started once, in both modes.
    const bool started = m_launcher && m_launcher(serverPath);
    int status = 0;
    if (restart) {
        status = started ? 0 : 1;
        qCDebug(lcAdapter) << "startPathret----------" << status;
    } else if (!started) {
        qCWarning(lcAdapter) << "device server not started:" << serverPath;
    }
    qCDebug(lcAdapter) << "--------------------------" << serverPath;
    return status;
}

bool DeviceDataAdapter::restartSever(const QString &serverPath)
{
    const int status = startWindowsOrMacSever(serverPath, true);
    // 20 * 100 ms makes 21 rounds, about 2.1 seconds at scale 1.0. A failed launch skips the wait
    // but the registration is still tried.
    if (status == 0)
        DelayTimeOut((RestartRounds - 1) * RoundMs);
    // Reuses the proxy and thread of an earlier initServer; without one m_proxy is null and the
    // result is false.
    return registerServer();
}

void DeviceDataAdapter::connectLinkSignals()
{
    if (!m_proxy)
        return;
    // Disconnecting first keeps one connection per signal however often this runs; otherwise a
    // second initServer would make each event arrive twice.
    disconnect(m_proxy, &IOrvServerBaseProxy::CompleteConnectAllController, this,
               &DeviceDataAdapter::on_completeConnectAllController);
    disconnect(m_proxy, &IOrvServerBaseProxy::NotifyRegisterErrEvent, this,
               &DeviceDataAdapter::slot_notifyRegisterErrEvent);
    connect(m_proxy, &IOrvServerBaseProxy::CompleteConnectAllController, this,
            &DeviceDataAdapter::on_completeConnectAllController);
    connect(m_proxy, &IOrvServerBaseProxy::NotifyRegisterErrEvent, this,
            &DeviceDataAdapter::slot_notifyRegisterErrEvent);
}

bool DeviceDataAdapter::initServer()
{
    if (m_linkGiven)
        return registerServer();
    // One link thread for the adapter's life; a second call reuses it.
    if (!m_linkThread) {
        m_linkThread = new QThread;
        m_linkThread->setObjectName(QStringLiteral("DeviceLink"));
    }
    OrvServerMessageProxy *proxy = InstanceServer::getInstance();
    m_proxy = proxy;
    // An object can be pushed to another thread only from the one it lives on. On a repeated call
    // the proxy is already on the link thread and stays there; after unRegisterServer it is back
    // here and moves again.
    if (proxy->thread() == QThread::currentThread())
        proxy->moveToThread(m_linkThread);
    connectLinkSignals();
    if (!m_linkThread->isRunning())
        m_linkThread->start(QThread::InheritPriority);
    proxy->Initalize();
    // Blocks this thread without handling events, unlike DelayTimeOut.
    QThread::msleep(ulong(scaled(AfterInitialiseMs)));
    return registerServer();
}

bool DeviceDataAdapter::registerServer()
{
    if (!m_proxy)
        return false;
    bool ok = false;
    // Only the concrete proxy is registered from here; a given link of another class is just asked
    // whether it is registered already.
    if (auto *proxy = qobject_cast<OrvServerMessageProxy *>(m_proxy)) {
        QString version;
        ok = proxy->Register(QString(), &version);
    } else {
        ok = m_proxy->IsRegisted();
    }
    qCDebug(lcAdapter) << "res = " << (ok ? "true" : "false");
    if (ok)
        m_proxy->ConnectController();
    return ok;
}

// Ends the link in a fixed order: unregister, pause, terminate, disconnect, bring the proxy home,
// stop the thread. A second call does nothing, because m_proxy and m_linkThread are null by then;
// the destructor relies on that after UnInit.
void DeviceDataAdapter::unRegisterServer()
{
    if (m_proxy && !m_linkGiven) {
        if (auto *proxy = qobject_cast<OrvServerMessageProxy *>(m_proxy))
            proxy->UnRegister();
        QThread::msleep(ulong(scaled(AfterUnregisterMs)));
        m_proxy->Terminate();
        disconnect(m_proxy, nullptr, this, nullptr);
        // The proxy is process-wide and outlives this link: it goes back to
        // this thread before its own thread ends, instead of being destroyed
        // from here while that thread still runs it.
        if (m_linkThread && m_linkThread->isRunning() && m_proxy->thread() == m_linkThread)
            LinkThreads::bringHome(m_proxy, thread());
    }
    if (m_proxy && m_linkGiven)
        disconnect(m_proxy, nullptr, this, nullptr);
    m_proxy = nullptr;
    if (m_linkThread) {
        m_linkThread->quit();
        // The thread has to have finished before it is deleted, since destroying a running QThread
        // aborts the program.
        m_linkThread->wait();
        delete m_linkThread;
        m_linkThread = nullptr;
    }
}

void DeviceDataAdapter::UnInit()
{
    unRegisterServer();
}

void DeviceDataAdapter::ReconnectDevice()
{
    if (m_proxy)
        m_proxy->ConnectController();
}

// Needs an entry in the equipment table: a registered link that has found no equipment still gives
// false.
bool DeviceDataAdapter::IsConnectHW() const
{
    return m_proxy && !m_proxy->EquipmentTable().isEmpty();
}

bool DeviceDataAdapter::checkSever() const
{
    if (!m_proxy)
        return false;
    QString version = m_proxy->ServerVer();
    if (auto *proxy = qobject_cast<OrvServerMessageProxy *>(m_proxy))
        version = proxy->ServerVer();
    if (version.isEmpty())
        return false;
    bool number = false;
    const double value = version.toDouble(&number);
    // The version has to read as one plain number above 3: "3.1" passes, while "3" and "3.1.2" do
    // not.
    return number && value > 3;
}

void DeviceDataAdapter::InitScannerAccessor()
{
    // A repeated call keeps the accessor, so its signals are not connected twice.
    if (m_scannerAccessor)
        return;
    m_scannerAccessor = new ScannerAccessor(m_proxy);
    connect(m_scannerAccessor, &ScannerAccessor::CompleteReadScannerEventHandler, this,
            &DeviceDataAdapter::CompleteReadOneScannerEventHandler);
    connect(m_scannerAccessor, &ScannerAccessor::CompleteAllScannerEventHandler, this,
            &DeviceDataAdapter::CompleteOneDeviceScannerEventHandler);
    connect(m_scannerAccessor, &HardwareInteractBase::OnNotifyCompletedEvent, this,
            &DeviceDataAdapter::NotifyCompletedEvent);
    // One report per save series, once every port of it has answered,
    // naming the ports whose cards did not save.
    connect(m_scannerAccessor, &ScannerAccessor::signal_scannerSaveFinished, this,
            [this](const QString &portName, bool saved) {
                // Drops answers outside a save series and from ports not waited for. One entry
                // goes per answer, so a port listed twice has to answer twice.
                if (!m_scannerSaveRunning || !m_scannerSavePending.removeOne(portName))
                    return;
                if (!saved)
                    m_scannerSaveFailed.append(portName);
                if (!m_scannerSavePending.isEmpty())
                    return;
                m_scannerSaveRunning = false;
                // The flag and the list are reset before the signals go out, so a slot that starts
                // the next save series finds clean state and nothing here overwrites it.
                const QStringList failed = m_scannerSaveFailed;
                m_scannerSaveFailed.clear();
                emit signal_scannerSaveParamResult(failed);
                emit signal_scannerSaveParamCompleted(m_scannerAccessor);
            });
}

void DeviceDataAdapter::InitControlEDIDAccessor()
{
    if (m_sendCardAccessor)
        return;
    m_sendCardAccessor = new SendCardAccessor(m_proxy);
    connect(m_sendCardAccessor, &HardwareInteractBase::OnNotifyCompletedEvent, this,
            &DeviceDataAdapter::onSendCardResult);
    connect(m_sendCardAccessor, &SendCardAccessor::signal_curMirrorData, this,
            &DeviceDataAdapter::slot_completedMirrorData);
    connect(m_sendCardAccessor, &SendCardAccessor::signal_curPortMirrorEnd, this,
            &DeviceDataAdapter::slot_completedCurPortEnd);
}

void DeviceDataAdapter::on_completeConnectAllController(void *sender, EventArgs *e)
{
    emit signals_completeConnectAllController(sender, e);
}

void DeviceDataAdapter::slot_notifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs *e)
{
    emit signals_notifyRegisterErrEvent(sender, e);
}

// ---------------------------------------------------------------- device list

DeviceBase DeviceDataAdapter::wholeDevice(const QString &port, int deviceId)
{
    DeviceBase address;
    address.comName = port;
    address.senderIndex = quint8(deviceId);
    // These all-ones values stand for every port and every card; GetSendDevice overwrites them to
    // narrow the address.
    address.portIndex = 0xFF;
    address.scannerIndex = 0xFFFF;
    return address;
}

// Replaces the whole set with copies the adapter owns, so the caller keeps and frees its own
// objects. Null entries are skipped.
void DeviceDataAdapter::SetDeviceCapability(const QMap<int, DeviceCapability *> &capabilities)
{
    deletedeviceCapDicLater();
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        if (!it.value())
            continue;
        auto *copy = new DeviceCapability;
        *copy = *it.value();
        m_capabilities.insert(it.key(), copy);
    }
}

void DeviceDataAdapter::deletedeviceCapDicLater()
{
    // Deferred, so a pointer GetDeviceInfo gave out stays usable until control is back in the
    // event loop.
    for (DeviceCapability *capability : qAsConst(m_capabilities))
        capability->deleteLater();
    m_capabilities.clear();
}

void DeviceDataAdapter::GetSendDeviceList(QList<DeviceBaseInfo *> *out)
{
    // The old entries are deleted at once, even when no hardware is found below, so pointers from
    // getRefreshDeviceInfoByIndex end with this call.
    deletedeviceInfoListLater();
    if (!IsConnectHW())
        return;
    const IOrvServerBaseProxy::EquipmentMap table = m_proxy->EquipmentTable();
    // Tested again because the proxy works on another thread and the table can change after the
    // check above.
    if (table.isEmpty())
        return;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const EquipmentInfo *info = it.value();
        if (!info)
            continue;
        const int model = info->moduleID();
        const int count = info->equipTypeCount();
        DeviceBaseInfo proto;
        bool found = false;
        for (const DeviceCapability *capability : qAsConst(m_capabilities)) {
            // The first capability with send properties and the same model decides; equipment that
            // matches none is left out of the list.
            if (!capability->m_sendProperty || capability->ModelID != model)
                continue;
            proto.setDevModelID(model);
            proto.setPortCount(quint8(PortCount::forDeviceList(*capability, proto.getPortCount())));
            found = true;
            break;
        }
        if (!found)
            continue;
        // One record per device on the port: a count of 3 gives the IDs 0, 1 and 2, each with a
        // connect count of 3.
        for (int j = 0; j < count; ++j) {
            auto *device = new DeviceBaseInfo(proto);
            device->setCommPortName(it.key());
            device->setDeviceID(qint8(j));
            device->setDevConnectCount(quint8(count));
            device->setDevOnlineState(1);
            m_deviceList.append(device);
        }
    }
    // The caller gets copies of its own to delete. They are appended, so earlier entries stay, and
    // on the early returns above the list is untouched.
    if (out) {
        for (const DeviceBaseInfo *device : qAsConst(m_deviceList))
            out->append(new DeviceBaseInfo(*device));
    }
}

// The adapter keeps ownership; the pointer is valid until the device list is next rebuilt.
DeviceBaseInfo *DeviceDataAdapter::getRefreshDeviceInfoByIndex(int index) const
{
    return index >= 0 && index < m_deviceList.size() ? m_deviceList.at(index) : nullptr;
}

// Sets out to null for an index outside the list and for a device with no cached record.
void DeviceDataAdapter::GetSendDeviceData(int index, DevicePropertyData *&out) const
{
    out = nullptr;
    const DeviceBaseInfo *device = getRefreshDeviceInfoByIndex(index);
    if (device)
        out = GetDevicePropertyData(GetDevicePropertyDataKey(device->getCommPortName(), device->getDeviceID()));
}

void DeviceDataAdapter::GetSendDeviceData(DeviceBaseInfo *device, DevicePropertyData *&out) const
{
    int index = -1;
    for (int i = 0; device && i < m_deviceList.size(); ++i) {
        // Compared by value, so a copy handed out by GetSendDeviceList finds its entry. Without a
        // match, or for a null device, the index stays -1 and out becomes null.
        if (*m_deviceList.at(i) == *device) {
            index = i;
            break;
        }
    }
    GetSendDeviceData(index, out);
}

QString DeviceDataAdapter::GetDevicePropertyDataKey(const QString &port, int deviceId)
{
    // Port "COM3" with device 0 gives "COM3-0".
    return port + QLatin1Char('-') + QString::number(deviceId);
}

QString DeviceDataAdapter::GetScanBoardDataKey(int portIndex, int cardIndex)
{
    return QString::number(portIndex) + QLatin1Char('-') + QString::number(cardIndex);
}

DevicePropertyData *DeviceDataAdapter::GetDevicePropertyData(const QString &key) const
{
    return m_propertyCache.value(key, nullptr);
}

DeviceCapability *DeviceDataAdapter::GetDeviceInfo(const DeviceBase &device) const
{
    int model = 0;
    for (const DeviceBaseInfo *entry : m_deviceList) {
        // The ID is stored signed but addressed unsigned: sender 200 is held as -56, and the cast
        // makes the two equal again.
        if (entry->getCommPortName() == device.comName && quint8(entry->getDeviceID()) == device.senderIndex) {
            model = entry->getDevModelID();
            break;
        }
    }
    // Looks up by map key, while GetSendDeviceList compares the ModelID field, so
    // SetDeviceCapability needs maps keyed by model ID. An unlisted device is looked up as model
    // 0.
    return m_capabilities.value(model, nullptr);
}

// Copies what it needs from the three lists, so the caller may free its objects afterwards.
// Devices that are not online are left out; ports and cabinets are taken without that test.
void DeviceDataAdapter::setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                         const QList<CabinetInfo *> &cabinets)
{
    deletedeviceListLater();
    for (const DeviceBaseInfo *device : devices) {
        if (device && device->getDevOnlineState() == 1)
            m_selectedDevices.append(new DeviceBaseInfo(*device));
    }
    deleteportListLater();
    for (const PortInfo *port : ports) {
        if (port)
            m_selectedPorts.append(new PortInfo(port->getDevModelID(), port->getCommPortName(), port->getDeviceID(),
                                                port->isHasChildPort(), port->getPortCount(), port->getPortIndex()));
    }
    QVector<SelectedCabinet> addresses;
    addresses.reserve(cabinets.size());
    for (const CabinetInfo *cabinet : cabinets) {
        if (!cabinet)
            continue;
        SelectedCabinet address;
        // A cabinet without a device stays in the selection, with an empty port name and device ID
        // 0.
        if (const DeviceBaseInfo *device = cabinet->getDeviceInfo()) {
            address.port = device->getCommPortName();
            address.deviceId = device->getDeviceID();
            address.hasDevice = true;
        }
        address.portIndex = cabinet->getUnPortID();
        address.cardIndex = cabinet->getUnConnectID();
        addresses.append(address);
    }
    m_selectedCabinets.swap(addresses);
    // Sent last, and for an empty selection too, so that a receiver calling GetSendDevice already
    // sees the new targets.
    emit signal_writeTargetsSet(m_selectedCabinets.size());
}

void DeviceDataAdapter::deletedeviceListLater()
{
    for (DeviceBaseInfo *device : qAsConst(m_selectedDevices))
        device->deleteLater();
    m_selectedDevices.clear();
}

void DeviceDataAdapter::deleteportListLater()
{
    for (PortInfo *port : qAsConst(m_selectedPorts))
        port->deleteLater();
    m_selectedPorts.clear();
}

void DeviceDataAdapter::deletedeviceInfoListLater()
{
    // Immediate in spite of the method's name, unlike the selection lists, which use deleteLater.
    qDeleteAll(m_deviceList);
    m_deviceList.clear();
}

void DeviceDataAdapter::deletedevicedataLater()
{
    for (DevicePropertyData *record : qAsConst(m_propertyCache))
        record->deleteLater();
    m_propertyCache.clear();
}

// Lists devices, then ports, then cabinets, and removes no overlap: a device selected together
// with one of its cabinets gives two addresses, one for the whole device and one for the card.
QList<DeviceBase> DeviceDataAdapter::GetSendDevice() const
{
    QList<DeviceBase> targets;
    for (const DeviceBaseInfo *device : m_selectedDevices)
        targets.append(wholeDevice(device->getCommPortName(), device->getDeviceID()));
    for (const PortInfo *port : m_selectedPorts) {
        DeviceBase address = wholeDevice(port->getCommPortName(), port->getDeviceID());
        address.portIndex = port->getPortIndex();
        targets.append(address);
    }
    for (const SelectedCabinet &cabinet : m_selectedCabinets) {
        DeviceBase address = wholeDevice(cabinet.port, cabinet.hasDevice ? cabinet.deviceId : 0);
        // The cast turns -1 into 255, the value wholeDevice uses for every port.
        address.portIndex = quint8(cabinet.portIndex);
        address.scannerIndex = cabinet.cardIndex;
        targets.append(address);
    }
    return targets;
}

DeviceBase DeviceDataAdapter::GetSendSenderDevice() const
{
    // With no device selected the address has an empty port name and sender 0, so callers get a
    // value in either case.
    if (m_selectedDevices.isEmpty())
        return wholeDevice(QString(), 0);
    const DeviceBaseInfo *device = m_selectedDevices.first();
    return wholeDevice(device->getCommPortName(), device->getDeviceID());
}

void DeviceDataAdapter::setSysBackInfoList(const QList<BackInfo *> &list)
{
    // Only the pointers are kept: the objects belong to the caller and have to live until the list
    // is replaced.
    m_backupList = list;
}

// Returns the relations by value, so the result no longer depends on the borrowed objects.
QList<BackInfo> DeviceDataAdapter::getDeviceBackupInfo() const
{
    QList<BackInfo> relations;
    for (const BackInfo *relation : m_backupList) {
        if (relation)
            relations.append(*relation);
    }
    return relations;
}
