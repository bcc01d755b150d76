#pragma once

#include "serverlaunch.h"

#include "adapter/devicedataadapter.h"
#include "startup/adapterdevicelink.h"

#include "devicecapabilitycollection.h"
#include "simcontroller.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>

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
    return (*link)->Init(QStringLiteral(ORVANTA_BIN_DIR "/DeviceServer")) ? adapter : nullptr;
}

} // namespace SimWindow
