#pragma once

#include "orvantatestpaths.h"
#include "serverlaunch.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "startup/adapterdevicelink.h"

#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "elidingcontrols.h"
#include "simcontroller.h"
#include "singleinstance.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// The common rig of tests that drive the program's areas against one
// simulated TR61 controller through the real DeviceServer.
namespace SimWindow {

constexpr int Tr61 = 0x6101;

// A TR61 capability file with four ports in folder, loaded as the
// process's capability collection; extra lines go into sendProperty.
inline bool loadTr61Capability(const QString &folder, const QByteArray &extra = QByteArray())
{
    QFile cap(QDir(folder).filePath(QStringLiteral("tr61.xml")));
    if (!cap.open(QIODevice::WriteOnly))
        return false;
    cap.write("<DeviceCapability>\n  <Name>TR61</Name>\n  <ModelID>24833</ModelID>\n  <DeviceType>1</DeviceType>\n"
              "  <sendProperty>\n    <NetPortCount>4</NetPortCount>\n"
              + extra + "  </sendProperty>\n</DeviceCapability>\n");
    cap.close();
    return DeviceCapabilityCollection::createInstance(folder);
}

// One sending card at address: two receiving cards on port 0, one on port 1.
inline bool startOneCardController(std::unique_ptr<SimControllerThread> *sim, const char *address = "127.0.0.2")
{
    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(QString::fromLatin1(address));
    sim->reset(new SimControllerThread);
    if (!(*sim)->start(options))
        return false;
    SimEngine *engine = (*sim)->engine();
    engine->setCascade(1, Tr61, 1024);
    engine->setReceiverCards(0, 0, 2);
    engine->setReceiverCards(0, 1, 1);
    return true;
}

// The device adapter on a freshly started DeviceServer, with short waits.
inline DeviceDataAdapter *connectAdapter(std::unique_ptr<AdapterDeviceLink> *link)
{
    DeviceDataAdapter::setTimeScale(0.05);
    DeviceDataAdapter *adapter = DeviceDataAdapter::getInstance();
    adapter->setServerLauncher([](const QString &program) { return ServerLaunch::launchServer(program); });
    adapter->SetDeviceCapability(DeviceCapabilityCollection::getInstance()->getDeviceCapMap());
    link->reset(new AdapterDeviceLink(adapter));
    DeviceLink::setInstance(link->get());
    return (*link)->Init(QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer"))) ? adapter : nullptr;
}

// Reconnects the window until its first device is online and read. A
// reconnect that finds no card yet says so in a modal box, which is closed
// so that the next attempt can run.
inline bool bringOnline(MainWindow *window, MainWindowDevices *devices, DeviceDataAdapter *adapter)
{
    QTimer dismiss;
    dismiss.setInterval(20);
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget()))
            QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    dismiss.start();
    bool online = false;
    for (int attempt = 0; attempt < 5 && !online; ++attempt) {
        QSignalSpy done(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
        window->slot_reconnectClicked();
        online = done.wait(15000) && !devices->publishedDevices().isEmpty() && !devices->currentDevices().isEmpty()
            && devices->currentDevices().first()->getDevOnlineState() == 1;
    }
    if (!online)
        return false;
    QElapsedTimer read;
    read.start();
    while (adapter->isReadingBack() && read.elapsed() < 10000)
        QTest::qWait(20);
    return !adapter->isReadingBack();
}

// Ends what connectAdapter began: the link, the adapter and the server.
inline void disconnectAdapter(std::unique_ptr<AdapterDeviceLink> *link)
{
    DeviceLink::setInstance(nullptr);
    link->reset();
    DeviceDataAdapter::deleteInstance();
    SingleInstance::requestQuit(ServerLaunch::ServerKey, 10000);
    MonitorPause::instance().setWriter(nullptr);
}

} // namespace SimWindow
