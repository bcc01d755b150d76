#pragma once

#include "hardwareinteractbase.h"

#include <QPointer>
#include <QString>

class DeviceBaseInfo;
class IOrvServerBaseProxy;
class PackageBase;

// Returns a sending card to its factory values in three steps: the screen
// configuration of its software space is invalidated, then its hot-backup
// area, then the card is told to return to factory values. A step that fails
// or is refused ends the reset with failure; later steps are not sent. Every
// started reset ends with exactly one signal_resetComplete.
class HWResetDevice : public HardwareInteractBase
{
    Q_OBJECT
public:
    static const QString DeviceResetTag;    // "ResetDeviceFlag"
    static const QString SoftSpaceResetTag; // "ResetSoftSpaceFlag"
    static const QString BackupResetTag;    // "ResetBackupFlag"
    static constexpr int DataLength = 4;
    static constexpr int AreaTimeout = 5000;
    static constexpr int FactoryTimeout = 12000;
    static constexpr quint32 BackupBase = 0x05065000;

    explicit HWResetDevice(IOrvServerBaseProxy *proxy);

    void setDeviceInfo(DeviceBaseInfo *device) { m_device = device; }
    // False when no device is set or step 1 was refused; no signal follows then.
    bool resetDataSendBegin();
    bool resetSoftwareSpaceBegin(DeviceBaseInfo *device);
    bool resetBackupBegin(DeviceBaseInfo *device);
    bool resetDeviceBegin(DeviceBaseInfo *device);
    void sendResetOperResult(bool success);

signals:
    void signal_resetComplete(bool success, DeviceBaseInfo *device);

public slots:
    void slot_resetSoftSpaceCompleteRequest(void *sender, PackageBase *package);
    void slot_resetHotBackupCompleteRequest(void *sender, PackageBase *package);
    void slot_resetDeviceCompleteRequest(void *sender, PackageBase *package);

private:
    // The address is copied at the start: the device may go away meanwhile.
    void remember(DeviceBaseInfo *device);
    bool sendBackupStep();
    bool sendFactoryStep();

    QPointer<DeviceBaseInfo> m_device;
    QString m_portName;
    quint8 m_deviceId = 0;
};
