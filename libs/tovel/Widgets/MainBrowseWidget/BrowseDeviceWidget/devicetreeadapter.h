#pragma once

// What the device panes need of the device adapter beyond the setters of the
// parameter groups: the device lists, the model hand-over and the request for
// the current device's parameters. The product forwards to the adapter
// singleton; tests put their own in place with setDeviceTreeAdapter().

#include "adaptersettingthread.h"
#include "devicebaseinfo.h"

#include <QList>

namespace Tovel {

class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class IDeviceDataAdapter;

class DeviceTreeAdapter
{
public:
    virtual ~DeviceTreeAdapter() = default;

    // The object whose notifications the panes connect to.
    virtual IDeviceDataAdapter *notifier() = 0;
    virtual QList<DeviceBaseInfo> sendDeviceList() = 0;
    virtual QList<DeviceBaseInfo> offLineDeviceList() = 0;
    virtual DeviceSendCardParas *offlineDeviceParas() = 0;
    virtual void initAdapterModel(DeviceModelMap &model) = 0;
    virtual void clearAdapterModel(DeviceModelMap &model) = 0;
    virtual DeviceModelMap adapterModel() = 0;
    virtual void getSendDeviceParasList(QList<DeviceBaseInfo> &devices, DeviceSendCardAssociateBase &selection) = 0;
    // The adapter stops treating the given set as its current device; a
    // device made current since then stays current.
    virtual void forgetCurrentDevice(DeviceSendCardParas *set) = 0;
};

DeviceTreeAdapter *deviceTreeAdapter();
void setDeviceTreeAdapter(DeviceTreeAdapter *adapter);

// Whether a model of the given Country value is offered with the interface
// language. Strict: "中文(zh-cn)" takes 0 and 2, any other language 1 and 2.
// Loose: "中文(zh-cn)" takes all but 1, any other language all but 0.
bool countryFitsLanguage(int country, const QString &language, bool strict);

} // namespace Tovel
