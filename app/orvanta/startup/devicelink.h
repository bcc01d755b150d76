#pragma once

#include "linkrecords.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class DeviceBaseInfo;
class DeviceCapability;
class IOrvServerBaseProxy;

// What the start page and the screen information publisher use of the device
// adapter: starting the device server, the online sending devices, the
// connection events, and the link proxy the screen reads go through.
// The program installs one implementation with setInstance(); tests install
// their own.
class DeviceLink : public QObject
{
    Q_OBJECT
public:
    static DeviceLink *instance();
    // Not owned; null removes it.
    static void setInstance(DeviceLink *link);

    // Starts the device server at the path and registers with it; true when
    // registered.
    virtual bool Init(const QString &serverPath) = 0;
    // Starts the device server again and registers; true when registered.
    virtual bool restartSever(const QString &serverPath) = 0;
    // Asks for a reconnection of all controllers; the answer is the next
    // signals_completeConnectAllController.
    virtual void ReconnectDevice() = 0;
    // Appends a new copy of every online sending device: one record per
    // device of a cascade, IDs 0..n-1, connection count n. The caller owns
    // the copies. Unchanged when the link is not connected.
    virtual void GetSendDeviceList(QList<DeviceBaseInfo *> *out) = 0;
    virtual void SetDeviceCapability(const QMap<int, DeviceCapability *> &capabilities) = 0;
    // Reads a device's coaxial port state; the answer (if any) is
    // signal_coaxialportModel.
    virtual void getCoaxialportdevModel(DeviceBaseInfo *device) = 0;
    // The proxy the software-space reads go through; null before Init.
    virtual IOrvServerBaseProxy *linkProxy() = 0;

signals:
    void signals_completeConnectAllController(void *sender, EventArgs *e);
    void signals_notifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs *e);
    void signal_coaxialportModel(DeviceBaseInfo *device);
};

// Set at the start of every read of the screens from the hardware, so that
// the next change-based send of screen data skips its change detection once;
// that send clears it.
namespace CommonFunctionFlags {
extern bool isFirstLoad;
}
