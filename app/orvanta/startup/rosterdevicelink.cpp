/*
 * Passes the device roster's events on as DeviceLink signals and starts the device server. Init
 * and restartSever both run startAndRegister, where m_started picks a first start or a restart.
 * Until that has run once, ReconnectDevice and GetSendDeviceList do nothing and linkProxy gives
 * null.
 */
#include "rosterdevicelink.h"

#include "devicebaseinfo.h"
#include "deviceroster.h"
#include "orvservermessageproxy.h"
#include "singleinstance.h"

namespace {
const QString ServerKey = QStringLiteral("THISISVESSASERVER");
}

RosterDeviceLink::RosterDeviceLink()
{
    DeviceRoster *roster = DeviceRoster::getInstance();
    // The rows the roster reports are not passed on; a listener asks GetSendDeviceList for them.
    connect(roster, &DeviceRoster::signals_completeConnectAllController, this,
            [this](const QList<STDevBaseInfo> &) { emit signals_completeConnectAllController(this, nullptr); });
    connect(roster, &DeviceRoster::signals_notifyRegisterErrEvent, this,
            [this](void *, NotifyRegisterErrorEventArgs *e) { emit signals_notifyRegisterErrEvent(this, e); });
}

RosterDeviceLink::~RosterDeviceLink()
{
    disconnect(DeviceRoster::getInstance(), nullptr, this, nullptr);
}

bool RosterDeviceLink::startAndRegister(bool first)
{
    // A server left from an earlier run is stopped through its own channel,
    // never by name; the roster then starts the one beside this program.
    m_starting = true;
    SingleInstance::requestQuit(ServerKey, 10000);
    DeviceRoster *roster = DeviceRoster::getInstance();
    const bool registered = first ? roster->initProcess() : roster->reStartServer();
    // Set whether or not registration succeeded, so the next call takes reStartServer rather than
    // initProcess.
    m_started = true;
    m_starting = false;
    // Connected once only: a connection per restart would report a single lost registration
    // several times.
    if (!m_watching) {
        m_watching = true;
        connect(InstanceServer::getInstance(), &OrvServerMessageProxy::registeredChanged, this,
                &RosterDeviceLink::onRegisteredChanged, Qt::QueuedConnection);
    }
    return registered;
}

void RosterDeviceLink::onRegisteredChanged(bool registered)
{
    // Our own re-registration passes through "not registered" too; only the
    // state at delivery counts.
    if (registered || m_starting || InstanceServer::getInstance()->isRegisted())
        return;
    emit signals_notifyRegisterErrEvent(this, nullptr);
}

bool RosterDeviceLink::Init(const QString &)
{
    // The server path is always the program beside this one.
    return startAndRegister(!m_started);
}

bool RosterDeviceLink::restartSever(const QString &)
{
    return startAndRegister(!m_started);
}

void RosterDeviceLink::ReconnectDevice()
{
    if (!m_started)
        return;
    InstanceServer::getInstance()->ConnectController();
}

// Appends to out without clearing it. The devices are made here with new and belong to the caller,
// as ScreenInfPublisher::ClearDeviceList shows.
void RosterDeviceLink::GetSendDeviceList(QList<DeviceBaseInfo *> *out)
{
    if (!out || !m_started)
        return;
    QList<STDevBaseInfo> rows;
    DeviceRoster::getInstance()->GetSendDeviceList(rows);
    for (const STDevBaseInfo &row : qAsConst(rows)) {
        const quint8 count = quint8(row.getPortCount());
        auto *device = new DeviceBaseInfo(row.getDevModelID(), row.getCommPortName(), qint8(row.getConnectID()), true,
                                          4, count, 1);
        out->append(device);
    }
}

void RosterDeviceLink::SetDeviceCapability(const QMap<int, DeviceCapability *> &capabilities)
{
    m_capabilities = capabilities;
}

void RosterDeviceLink::getCoaxialportdevModel(DeviceBaseInfo *)
{
}

IOrvServerBaseProxy *RosterDeviceLink::linkProxy()
{
    // Null before the first start, so a reader that keeps the proxy has to compare it again later.
    return m_started ? InstanceServer::getInstance() : nullptr;
}
