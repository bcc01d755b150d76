#pragma once

#include "hwdatacontrollerbase.h"
#include "senderbackupaccessors.h"

#include <QMap>
#include <QPointer>

// Collector of type 0: the hot-backup role of every sending device, then the
// link-redundancy state of each of its net ports.
class DEVICESTATUS_EXPORT HotbackStatusController : public HWDataControllerBase
{
    Q_OBJECT
public:
    explicit HotbackStatusController(en_dev_Factory_Type type);
    HotbackStatusController(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type);
    ~HotbackStatusController() override;

    void readSenderRedunant();
    void readPortRedunant();
    void slot_getDevMStypeMap(QMap<DeviceModelData *, enumDevMStypeReult> &roles);
    void slot_getPortLinkStateMap(QMap<DeviceModelData *, QMap<int, LinkBKinfo>> &states);

public slots:
    void readDeviceInfo(en_dev_Factory_Type type) override;

private:
    QPointer<SingleSenderRedunantAccessor> m_roleAccessor;
    QPointer<SenderPortStateAccessor> m_portAccessor;
};
