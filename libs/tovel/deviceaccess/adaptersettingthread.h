#pragma once

#include "applytypes.h"
#include "devicebaseinfo.h"
#include "deviceaddress.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>

class QTimer;

namespace Tovel {

class DeviceSendCardParas;
class SendCardforTovelAccessor;

using DeviceModelMap = QMap<QString, QMap<int, DeviceSendCardParas *>>;

// Walks the target devices of the running setting, calls the driver and
// runs the read-backs. One instance per process.
class SendCardAccessOperation : public QObject
{
    Q_OBJECT
public:
    static SendCardAccessOperation *instance();
    static void releaseinstance();

    void setDeviceParas(SendCardforTovelAccessor *driver, const DeviceModelMap &models,
                        const QList<DeviceBaseInfo> &devices);
    void setDeviceBase(const DeviceBaseInfo &device);
    bool excuteAdapterSetting(const ST_AdapterSetting &setting);
    bool excuteAdapterSettingOneDevice(const ST_AdapterSetting &setting);
    bool excuteAdapterSettingRollBack(const ST_AdapterSetting &setting);
    void startAdpterSettingTimer(int seconds);
    // Leaves the running setting: its later completions start nothing.
    void abandon();
    // The running setting took too long: left, and the driver's operation
    // dropped, so that a late reply writes nothing more.
    void giveUp();

    QList<signed char> targets() const { return m_listTargetID; }
    bool isBroadcast() const { return m_bBroadcast; }

signals:
    void sig_compltedExcuteAdapter(Tovel::ST_AdapterSetting setting, bool ok);

private slots:
    void slot_compltedExcuteAdapter(Tovel::enum_TagApply tag, bool ok);
    void slot_compltedExcuteAdapterRollback(Tovel::enum_TagApply tag, bool ok);
    void slotAdapterRollbackTimer();

private:
    SendCardAccessOperation() = default;
    DeviceBase addressOf(int index) const;
    void nextTarget();
    void giveDriverContext(int index);
    int devicesOnCurrentPort() const;
    int restoreFactorySeconds() const;
    void disconnectDriver();

    static SendCardAccessOperation *s_instance;

    QPointer<SendCardforTovelAccessor> m_pDeviceOper;
    DeviceModelMap m_mapDeviceModel;
    QList<DeviceBaseInfo> m_listDevice;
    DeviceBaseInfo m_currentDeviceInfo;
    QList<signed char> m_listTargetID;
    int m_iTargetCount = 0;
    int m_iTargetIndex = 0;
    ST_AdapterSetting m_setting;
    bool m_bBroadcast = false;
    QTimer *m_pRollbackTimer = nullptr;
};

// The queue of settings: one runs at a time, the others wait in order.
class AdapterSettingThread : public QObject
{
    Q_OBJECT
public:
    explicit AdapterSettingThread(QObject *parent = nullptr);
    ~AdapterSettingThread() override;

    bool append(const ST_AdapterSetting &setting);
    void setDeviceParas(SendCardforTovelAccessor *driver, const DeviceModelMap &models,
                        const QList<DeviceBaseInfo> &devices);
    void setDeviceBase(const DeviceBaseInfo &device);
    void startExcuteCmd();
    void startAdpterSettingTimer();
    void excuteAdapterSetting(const ST_AdapterSetting &setting);
    // Starts the head of the queue from the event loop.
    void scheduleNext();

    bool isBusy() const { return m_bBusy; }
    int queuedCount() const { return m_listAdapterSetting.size(); }
    int timeOutMs() const { return m_iTimeOut; }

signals:
    void signal_NotifyCompletedApply(Tovel::ST_OperationRes operationRes);
    void signal_RollbackOK();
    void sig_compltedExcuteAdapter(Tovel::ST_AdapterSetting setting, bool ok);

public slots:
    void slot_compltedExcuteAdapter(const Tovel::ST_AdapterSetting &setting, bool ok);
    void slotAdpterSettingTimer();

private:
    QTimer *m_pTimeOutTimer = nullptr;
    QMutex m_mutex;
    int m_iTimeOut = 30000;
    QList<ST_AdapterSetting> m_listAdapterSetting;
    // The device each queued setting was made for.
    QList<DeviceBaseInfo> m_listSettingDevice;
    SendCardforTovelAccessor *m_pDeviceOper = nullptr;
    DeviceModelMap m_mapDeviceModel;
    QList<DeviceBaseInfo> m_listDevice;
    DeviceBaseInfo m_currentDeviceInfo;
    bool m_bBusy = false;
    quint64 m_uGeneration = 0;
    bool m_bNextScheduled = false;
};

} // namespace Tovel
