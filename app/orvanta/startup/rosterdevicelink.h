#pragma once

#include "devicelink.h"

#include <QList>
#include <QMap>

class STDevBaseInfo;

// The device link over the device roster: starts the real device server
// beside the program, registers the process-wide link proxy with it and lists
// the devices of its controller table.
class RosterDeviceLink : public DeviceLink
{
    Q_OBJECT
public:
    RosterDeviceLink();
    ~RosterDeviceLink() override;

    bool Init(const QString &serverPath) override;
    bool restartSever(const QString &serverPath) override;
    void ReconnectDevice() override;
    void GetSendDeviceList(QList<DeviceBaseInfo *> *out) override;
    void SetDeviceCapability(const QMap<int, DeviceCapability *> &capabilities) override;
    // The coaxial port state has no reader on this link; nothing answers.
    void getCoaxialportdevModel(DeviceBaseInfo *device) override;
    IOrvServerBaseProxy *linkProxy() override;

private:
    bool startAndRegister(bool first);
    // A registration lost outside our own start (the server went away) is
    // reported like the server's own register error.
    void onRegisteredChanged(bool registered);

    QMap<int, DeviceCapability *> m_capabilities;
    bool m_started = false;
    bool m_starting = false;
    bool m_watching = false;
};
