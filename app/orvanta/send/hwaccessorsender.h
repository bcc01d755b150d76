#pragma once

#include "hardwareinteractbase.h"

#include <QList>
#include <QString>

class DeviceBaseInfo;
class IOrvServerBaseProxy;
class PackageBase;

// Resets the screen montage of devices that take part in synchronous
// display: synchronous display off, total size 128 x 128. One object for the
// process; the writes are handed to the link at once and nobody waits for them.
class HWAccessorSender : public HardwareInteractBase
{
    Q_OBJECT
public:
    static constexpr int Timeout = 3000;
    static const QString MontageTag;         // "screenMontageCtrl"
    static const QString MontageCompleteTag; // "screenMontageCtrlComplete"

    // The first call creates the sender on the given proxy; later calls
    // return it and ignore the argument.
    static HWAccessorSender *getInstance(IOrvServerBaseProxy *proxy);
    static void deleteInstance();

    void screenMontageCtrlForAllDevInf(QList<DeviceBaseInfo *> devices);
    bool sendScreenMontageCtrl(const QString &portName, unsigned char deviceIndex, const QString &tag);

signals:
    // The success of the last write of a call.
    void signal_completedScreenMontageCtrl(bool success);

public slots:
    void slot_completedScreenMontageCtrlEvent(void *sender, PackageBase *package);

private:
    explicit HWAccessorSender(IOrvServerBaseProxy *proxy);
    static HWAccessorSender *s_instance;
};
