/*
 * Starts a detached device server, registers the link proxy with it and keeps a cached list of
 * device rows. initProcess runs the steps in order: start, wait, move the proxy to a link thread,
 * unregister, register, connect the controllers. Proxy signals then reach the slots, which refill
 * m_devices from the equipment table and pass the rows on by signal. The rows guard their fields
 * with a read-write lock and signal a change after releasing it.
 */
#include "deviceroster.h"

#include "linkthreads.h"
#include "orvservermessageproxy.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QThread>

Q_LOGGING_CATEGORY(lcDeviceRoster, "orvanta.deviceroster", QtWarningMsg)

STDevBaseInfo::STDevBaseInfo() = default;

STDevBaseInfo::STDevBaseInfo(int devModelID, const QString &commPortName, signed char connectID, short portCount,
                             bool isOnlineState)
    : m_devModelID(devModelID),
      m_commPortName(commPortName),
      m_connectID(connectID),
      m_portCount(portCount),
      m_isOnlineState(isOnlineState)
{
    emit signal_DeviceBaseInfo_Chaged();
}

// QObject is built afresh, so parent and connections are not taken over, and the new row has its
// own lock. Only the source is locked, as no other thread can know the new object yet.
STDevBaseInfo::STDevBaseInfo(const STDevBaseInfo &other) : QObject()
{
    QReadLocker locker(&other.m_lock);
    m_devModelID = other.m_devModelID;
    m_commPortName = other.m_commPortName;
    m_connectID = other.m_connectID;
    m_portCount = other.m_portCount;
    m_isOnlineState = other.m_isOnlineState;
}

STDevBaseInfo &STDevBaseInfo::operator=(const STDevBaseInfo &other)
{
    if (this == &other)
        return *this;
    // The values pass through locals so that the two locks are not held together. With both held,
    // a = b in one thread and b = a in another could wait for each other forever.
    int model;
    QString port;
    signed char connect;
    short count;
    bool online;
    {
        QReadLocker locker(&other.m_lock);
        model = other.m_devModelID;
        port = other.m_commPortName;
        connect = other.m_connectID;
        count = other.m_portCount;
        online = other.m_isOnlineState;
    }
    {
        QWriteLocker locker(&m_lock);
        m_devModelID = model;
        m_commPortName = port;
        m_connectID = connect;
        m_portCount = count;
        m_isOnlineState = online;
    }
    emit signal_DeviceBaseInfo_Chaged();
    return *this;
}

STDevBaseInfo::~STDevBaseInfo() = default;

// The signal goes out after the inner block has released the write lock. The lock is not
// recursive, so a directly connected slot that calls a getter would otherwise block its own
// thread. Setting the value already held signals as well.
#define ROSTER_SETTER(name, member, type)                                                                            \
    void STDevBaseInfo::name(type value)                                                                             \
    {                                                                                                                \
        {                                                                                                            \
            QWriteLocker locker(&m_lock);                                                                            \
            member = value;                                                                                          \
        }                                                                                                            \
        emit signal_DeviceBaseInfo_Chaged();                                                                         \
    }
ROSTER_SETTER(setDevModelID, m_devModelID, int)
ROSTER_SETTER(setCommPortName, m_commPortName, const QString &)
ROSTER_SETTER(setConnectID, m_connectID, signed char)
ROSTER_SETTER(setPortCount, m_portCount, short)
ROSTER_SETTER(setIsOnlineState, m_isOnlineState, bool)
#undef ROSTER_SETTER

int STDevBaseInfo::getDevModelID() const
{
    QReadLocker locker(&m_lock);
    return m_devModelID;
}

QString STDevBaseInfo::getCommPortName() const
{
    QReadLocker locker(&m_lock);
    return m_commPortName;
}

signed char STDevBaseInfo::getConnectID() const
{
    QReadLocker locker(&m_lock);
    return m_connectID;
}

short STDevBaseInfo::getPortCount() const
{
    QReadLocker locker(&m_lock);
    return m_portCount;
}

bool STDevBaseInfo::getIsOnlineState() const
{
    QReadLocker locker(&m_lock);
    return m_isOnlineState;
}

// The online state is left out, here and in sortKey, so a row that went offline still equals its
// online twin.
bool STDevBaseInfo::operator==(const STDevBaseInfo &other) const
{
    return getDevModelID() == other.getDevModelID() && getCommPortName() == other.getCommPortName()
           && getConnectID() == other.getConnectID() && getPortCount() == other.getPortCount();
}

// Numbers are compared as text: on port COM3, model 4355 with connect ID 10 and 4 ports gives
// COM34355,10,4, which sorts before COM34355,2,4.
QString STDevBaseInfo::sortKey() const
{
    return getCommPortName()
           + QStringLiteral("%1,%2,%3").arg(getDevModelID()).arg(int(getConnectID())).arg(int(getPortCount()));
}

bool STDevBaseInfo::operator<(const STDevBaseInfo &other) const
{
    return sortKey() < other.sortKey();
}

// ---------------------------------------------------------------------------

DeviceRoster *DeviceRoster::s_instance = nullptr;

DeviceRoster::DeviceRoster() : m_process(new QProcess)
{
    qRegisterMetaType<QList<STDevBaseInfo>>();
}

DeviceRoster::~DeviceRoster()
{
    if (m_linkThread) {
        // The proxy is process-wide and outlives the roster: it comes back to
        // this thread, or it would be left in a thread that no longer runs
        // and could not be moved to the next one.
        if (m_proxy && m_linkThread->isRunning() && m_proxy->thread() == m_linkThread) {
            disconnect(m_proxy, nullptr, this, nullptr);
            LinkThreads::bringHome(m_proxy, thread());
        }
        // A QThread destroyed while it still runs ends the program, so the
        // link's thread is waited for; one stuck in the link is left alive.
        m_linkThread->quit();
        // quit only asks the event loop to end; the thread object may be deleted once wait
        // confirms that the thread has finished.
        if (m_linkThread->wait(10000))
            delete m_linkThread;
        m_linkThread = nullptr;
    }
    // The device server keeps running: it was started detached.
    delete m_process;
    m_devices.clear();
    m_wantedModelIds.clear();
}

DeviceRoster *DeviceRoster::getInstance()
{
    if (!s_instance)
        s_instance = new DeviceRoster;
    return s_instance;
}

void DeviceRoster::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

QString DeviceRoster::serverProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/DeviceServer");
}

// Waits in steps of 100 ms and handles events in between, so queued proxy signals are delivered
// and slots can run before it returns. There is one step more than ms / 100: 2000 gives 21 steps,
// at least 2.1 s, and values from -99 to 99 give one.
void DeviceRoster::delayTimeOut(int ms)
{
    if (ms < -99)
        return;
    for (int i = 0; i < ms / 100 + 1; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
}

// The result is that of the registration, not of the program start.
bool DeviceRoster::initProcess()
{
    startServer();
    delayTimeOut(2000);
    return initServer();
}

// Keeps the proxy and link thread of an earlier initProcess; without one, m_proxy is null and the
// result is false.
bool DeviceRoster::reStartServer()
{
    startServer();
    delayTimeOut(2000);
    return reconnectdev();
}

bool DeviceRoster::startServer()
{
    // No shell, and not a child: the server outlives the roster. A server
    // that already runs makes the new start exit at once.
    const bool started = QProcess::startDetached(serverProgram(), QStringList());
    if (!started)
        qCWarning(lcDeviceRoster) << "device server not started:" << serverProgram();
    return started;
}

bool DeviceRoster::initServer()
{
    m_linkThread = new QThread;
    m_proxy = InstanceServer::getInstance();
    // A QObject can be pushed to another thread only from the one it lives in, which is why the
    // destructor brings the proxy home before the link thread ends.
    m_proxy->moveToThread(m_linkThread);
    disconnect(m_proxy, nullptr, this, nullptr);
    // The roster stays in its own thread, so signals emitted on the link thread are queued and the
    // slots run when the roster's thread handles events.
    connect(m_proxy, &IOrvServerBaseProxy::CompleteConnectAllController, this,
            &DeviceRoster::slot_completeConnectAllController);
    connect(m_proxy, &IOrvServerBaseProxy::NotifyRegisterErrEvent, this, &DeviceRoster::slot_notifyRegisterErrEvent);
    connect(m_proxy, &IOrvServerBaseProxy::EquipmentChangeEvent, this, &DeviceRoster::slot_completeChangeDevice);
    m_linkThread->start(QThread::InheritPriority);
    m_proxy->Initalize();
    QThread::msleep(500);
    return reconnectdev();
}

// Handles events for at least 600 ms after the request, so that signals already queued are
// delivered before the next registration.
void DeviceRoster::unregister()
{
    if (m_proxy)
        m_proxy->UnRegister();
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
}

// Drops the old registration before asking for a new one, and connects controllers only if that
// succeeds. True means registered, not that a device was found; rows come through the slots.
bool DeviceRoster::reconnectdev()
{
    qCDebug(lcDeviceRoster) << "reconnectdev   ";
    if (!m_proxy)
        return false;
    unregister();
    QString version;
    const bool registered = m_proxy->Register(QString(), &version);
    if (registered)
        m_proxy->ConnectController();
    return registered;
}

bool DeviceRoster::reRegister()
{
    if (!m_proxy)
        return false;
    QString version;
    return m_proxy->Register(QString(), &version);
}

// Unlike reconnectdev, this registers without unregistering first and hands a single port to
// ConnectController.
bool DeviceRoster::reconnectByPort(const QString &port)
{
    if (!m_proxy)
        return false;
    QString version;
    const bool registered = m_proxy->Register(QString(), &version);
    if (registered)
        m_proxy->ConnectController(port);
    return registered;
}

bool DeviceRoster::closeProcess(const QString &)
{
    return false;
}

bool DeviceRoster::IsConnectHW() const
{
    return m_proxy && !m_proxy->equipmentTable().isEmpty();
}

// An entry COM3 with model 4355 and equipTypeCount 2 gives two rows with connect IDs 0 and 1, both
// online and with port count 2. An empty wanted list lets all models through. The table must hold
// no null entries. Ports order as text, so COM10 comes before COM2.
QList<STDevBaseInfo> DeviceRoster::devicesOf(const QMap<QString, EquipmentInfo *> &table, const QList<int> &wanted)
{
    QList<STDevBaseInfo> devices;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const int count = it.value()->equipTypeCount();
        for (int i = 0; i < count; ++i) {
            if (!wanted.isEmpty() && !wanted.contains(int(it.value()->moduleID())))
                continue;
            devices.append(STDevBaseInfo(it.value()->moduleID(), it.key(), static_cast<signed char>(i),
                                         short(count), true));
        }
    }
    return devices;
}

// The cache is emptied before the check, so old rows do not survive once the table is empty. New
// rows are appended to out, which keeps what it already held.
void DeviceRoster::GetSendDeviceList(QList<STDevBaseInfo> &out)
{
    m_devices.clear();
    if (!IsConnectHW())
        return;
    m_devices = devicesOf(m_proxy->equipmentTable(), m_wantedModelIds);
    out.append(m_devices);
}

// Changes no state despite its name: it filters the cached rows and returns an empty list when
// none matches.
QList<STDevBaseInfo> DeviceRoster::setCurrentDevModelId(int id) const
{
    QList<STDevBaseInfo> rows;
    for (const STDevBaseInfo &row : m_devices) {
        if (row.getDevModelID() == id)
            rows.append(row);
    }
    return rows;
}

void DeviceRoster::slot_notifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs *e)
{
    emit signals_notifyRegisterErrEvent(sender, e);
}

// The cache is rebuilt before the signal, so a receiver that calls getUsefulDevice straight from
// its slot gets the same rows.
void DeviceRoster::slot_completeConnectAllController(void *, EventArgs *)
{
    QList<STDevBaseInfo> devices;
    GetSendDeviceList(devices);
    emit signals_completeConnectAllController(devices);
}

void DeviceRoster::slot_completeChangeDevice(void *, EventArgs *)
{
    QList<STDevBaseInfo> devices;
    GetSendDeviceList(devices);
    emit signals_completeChangeDevice(devices);
}
