#pragma once

#include "devicelink.h"

class DeviceDataAdapter;

// The device link over the program's device adapter. Besides passing the
// adapter's calls and signals on, it reports a registration lost outside a
// start of its own (the device server went away) like the server's own
// register error.
class AdapterDeviceLink : public DeviceLink
{
    Q_OBJECT
public:
    explicit AdapterDeviceLink(DeviceDataAdapter *adapter);
    ~AdapterDeviceLink() override;

    bool Init(const QString &serverPath) override;
    bool restartSever(const QString &serverPath) override;
    void ReconnectDevice() override;
    void GetSendDeviceList(QList<DeviceBaseInfo *> *out) override;
    void SetDeviceCapability(const QMap<int, DeviceCapability *> &capabilities) override;
    void getCoaxialportdevModel(DeviceBaseInfo *device) override;
    IOrvServerBaseProxy *linkProxy() override;

private:
    void watchRegistration();
    void onRegisteredChanged(bool registered);

    DeviceDataAdapter *m_adapter = nullptr;
    bool m_starting = false;
    bool m_watching = false;
};
