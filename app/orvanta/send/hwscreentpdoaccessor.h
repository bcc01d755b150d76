#pragma once

#include "isoftspaceoperbase.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>

class CabinetInfo;
class DeviceBaseInfo;
class DeviceCapability;
class IOrvServerBaseProxy;
class ScreenDataSender;

// Sends the screen layout of several devices after an edit, one device after
// the other, through the screen data sender's changed-data path (no software
// space, no flash save). Reports the end once with
// signal_sendScreenDataComplete.
class HWScreenTPDOAccessor : public QObject
{
    Q_OBJECT
public:
    using CabinetMap = QMap<DeviceBaseInfo *, QList<CabinetInfo *> *>;
    using OffsetMap = QMap<DeviceBaseInfo *, QPoint>;

    HWScreenTPDOAccessor();
    HWScreenTPDOAccessor(IOrvServerBaseProxy *proxy, QMap<int, DeviceCapability *> capabilities);
    // A sender still under way reports to no one after this.
    ~HWScreenTPDOAccessor() override;

    // The maps stay the caller's; an empty cabinet map completes at once.
    void startSendScreenData(CabinetMap *cabinets, OffsetMap *offsets);
    void sendDataToHwByDevice(bool fromFirst);
    CabinetMap *getSendCabinet() const { return m_cabinets; }
    OffsetMap *getDviOffset() const { return m_offsets; }
    void sendCommpleteSignal(bool result);

signals:
    void signal_sendScreenDataComplete(void *accessor, bool result);

private:
    friend void screenTPDOCallback(void *sender, HardwareOperResultEventArgs result, void *user);
    bool isRealTime(const DeviceBaseInfo *device) const;

    IOrvServerBaseProxy *m_proxy = nullptr;
    QMap<int, DeviceCapability *> m_capabilities;
    CabinetMap *m_cabinets = nullptr;
    OffsetMap *m_offsets = nullptr;
    CabinetMap::const_iterator m_position;
    QPointer<ScreenDataSender> m_running;
};

void screenTPDOCallback(void *sender, HardwareOperResultEventArgs result, void *user);
