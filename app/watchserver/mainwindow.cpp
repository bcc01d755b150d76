#include "mainwindow.h"
#include "installpaths.h"

#include "devicecapabilitycollection.h"
#include "deviceroster.h"
#include "monitordaraaccessor.h"
#include "tcpconnectionserver.h"
#include "watchserverlog.h"

#include <QCoreApplication>

MainWindow::MainWindow(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    resize(400, 300);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setWindowTitle(tr("Frame"));
    // Never seen: far off screen, transparent, no task-bar entry.
    setGeometry(110000, 0, 1, 1);
    setWindowOpacity(0.0);
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint);

    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    qRegisterMetaType<en_dev_Factory_Type>("en_dev_Factory_Type");

    m_stub = new ServerStub;
    connect(m_stub, &ServerStub::signal_notifyCmd, this, &MainWindow::slot_reconnectDev, Qt::QueuedConnection);
    if (!m_stub->startServer())
        qCWarning(lcWatchServer) << "the monitoring link is not available";

    loadDevicesFromXML();

    m_accessor = new MonitorDaraAccessor;
    m_accessor->setReRegister([]() { return DeviceRoster::getInstance()->reRegister(); });
    connect(m_accessor, &MonitorDaraAccessor::signal_readInfoResult, m_stub, &ServerStub::sendMonitorData,
            Qt::QueuedConnection);
    // After slot_reconnectDev: a reconnect starts before its command is queued.
    connect(m_stub, &ServerStub::signal_notifyCmd, m_accessor, &MonitorDaraAccessor::slot_cmdResult,
            Qt::QueuedConnection);

    DeviceRoster *roster = DeviceRoster::getInstance();
    roster->closeProcess(QStringLiteral("KivoMonitorManager.exe"));
    m_accessor->setRegistering(true);
    const bool registered = roster->initProcess();
    m_accessor->setRegistering(false);
    // A failed start is tried again on the next request: a device server
    // that comes up later is then found.
    m_accessor->registrationDone(registered);
}

MainWindow::~MainWindow()
{
    delete m_stub;
    m_stub = nullptr;
    delete m_accessor;
    m_accessor = nullptr;
    DeviceRoster::deleteInstance();
}

QString MainWindow::devicesFolder()
{
    return InstallPaths::dataPath(QStringLiteral("Devices")) + QStringLiteral("/");
}

void MainWindow::loadDevicesFromXML()
{
    DeviceCapabilityCollection::createInstance(devicesFolder());
}

void MainWindow::slot_reconnectDev(enum_socket_cmd_Type type)
{
    if (type != CmdReconnectDevice)
        return;
    if (!m_accessor)
        return;
    if (m_accessor->isRegistering()) {
        // Inside a registration's wait: that one connects the controllers.
        m_accessor->askConnectPass();
        return;
    }
    m_accessor->setRegistering(true);
    const bool registered = DeviceRoster::getInstance()->reconnectdev();
    m_accessor->setRegistering(false);
    m_accessor->registrationDone(registered);
    qCDebug(lcWatchServer) << "rec - ------";
}
