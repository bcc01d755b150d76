/*
 * Declares one process-wide object through which controllers are reached, selected and changed. A
 * setting enters through an addDataAdapter overload together with its device, tag and rollback
 * choice, and the results of applied settings come back through the public slots. The link, the
 * model map, the current set and the reconnect counter are members of the same object, so a change
 * to one path can be felt by the others. Pointer members default to null, which lets a method tell
 * that a part has not been put in place.
 */
#pragma once

#include "adaptersettingthread.h"
#include "capabilitylookup.h"
#include "deviceaddress.h"
#include "ideviceadapter.h"
#include "sendcardfortovelaccessor.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

// Names suffice here because the class holds at most pointers to these types; a source file that
// calls into them has to include their full headers.
class QThread;
class QTimer;
class IOrvServerBaseProxy;
class OrvServerMessageProxy;

namespace Tovel {

class SendCardforTovelAccessor;

// The device tree's selection: the set of the device the user selected.
class DeviceSendCardAssociateBase : public QObject
{
    Q_OBJECT
public:
    DeviceSendCardAssociateBase() = default;
    // Borrowed, not owned: nothing in this class deletes the set, so dropping a selection leaves
    // the set alive, and a selection kept longer than its set would dangle. Null means that no set
    // has been put in.
    DeviceSendCardParas *m_pDeviceSendCardParas = nullptr;
};

// The plug-in's one way to its controllers: owns the link proxy and its
// thread, the protocol driver and the settings queue; keeps the model map of
// parameter sets and the current device.
class DeviceDataAdapterForTovel : public IDeviceDataAdapter, public LoadedParasHost
{
    Q_OBJECT
public:
    // The constructor and destructor are private, so the object's life runs through these static
    // functions. A pointer obtained here must not be used after deleteInstance.
    static DeviceDataAdapterForTovel *getInstance();
    static void deleteInstance();
    // Reads the static pointer and nothing else, so asking can never create the adapter as a side
    // effect.
    static bool hasInstance() { return s_instance != nullptr; }

    void startSever(const QString &path, bool standAlone);
    void initAdapterCapability(const CapabilityMap &map);
    void initServer();
    // initServer on a proxy that already runs on a thread of its own; the
    // adapter neither owns it nor registers it.
    void initServerOn(IOrvServerBaseProxy *proxy);
    bool registerServer();

    // The map functions take the map by non-const reference and can therefore change the caller's
    // object in place. To work on the adapter's own entries pass the member, since deviceModel()
    // hands out a separate map.
    void initAdapterModel(DeviceModelMap &map);
    void clearAdapterModel(DeviceModelMap &map);
    void checkDeviceEmpty(DeviceModelMap &map);
    void updateAdapterModel(DeviceModelMap &map);
    void addAdapterModel(DeviceModelMap &map);
    void deleteAdapterModel(DeviceModelMap &map);
    void GetSendDeviceList(QList<DeviceBaseInfo> &list);
    // Both parameters are outputs as well: the list and the selection are non-const references, so
    // the caller provides the objects and reads them after the call.
    void GetSendDeviceParasList(QList<DeviceBaseInfo> &devices, DeviceSendCardAssociateBase &selection);

    bool IsConnectHW() const;
    SendCardforTovelAccessor *GetDeviceOper() const { return m_pDeviceOper; }
    AdapterSettingThread *settingThread() const { return m_pAdapterSettingThread; }
    void setCurrentDevice(QList<DeviceBaseInfo *> devices, QList<PortInfo *> ports) override;
    DeviceBase GetSendSenderDevice() const;
    // Returns a raw pointer and passes no ownership in its type; treat the description as shared
    // and do not delete it.
    DeviceCapability *GetDeviceInfo(const DeviceBase &device) const;
    // Null while no device is current, the same condition hasCurrent() tests, so callers need a
    // null check before they reach for a group.
    DeviceSendCardParas *currentDeviceParas() const { return m_pCurrentDeviceParas; }
    DeviceBaseInfo currentDeviceInfo() const { return m_currentDeviceInfo; }
    // Returned by value: adding or removing entries in the result does not alter the adapter's
    // map.
    DeviceModelMap deviceModel() const { return m_mapDeviceModel; }

    // Queuing family: every form queues one setting.
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack, MosaicParas *v);
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack, ScalingParas *v);
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack,
                        QList<SourceBackup> v);
    // Small integer types promote to int and land here, for example an unsigned char volume of
    // 200. Wider or unsigned types such as unsigned int convert equally well to int and bool, so
    // such a call is ambiguous and needs a cast.
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack, int v);
    // Pointers convert implicitly to bool. A pointer to a group type unrelated to the overloads
    // here would therefore compile and queue true or false instead of the group, so a new kind of
    // group needs an overload of its own.
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack, bool v);
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack, PipParas *v);
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack, selfTestParas *v);
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack,
                        selfTestParasTROther *v);
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack, thresholdParas *v);
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack, colorParas *v);
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack,
                        DeviceSendCardParas *v);
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack, propertyParas *v);
    bool addDataAdapter(const DeviceBaseInfo &device, enum_TagApply tag, enum_RollBack rollBack, MirrorFlipParas *v);

    // Setting operations.
    void setVideoSourceInputCHA(Device device, int source) override;
    void setVideoSourceInputCHB(Device device, int source) override;
    void setDisplayControl(Device device, int mode) override;
    void loadTemplate(Device device, int index) override;
    void saveTemplate(Device device, int index) override;
    void deleteTemplate(Device device, int index) override;
    void setKeyState(Device device, int state) override;
    void setADCAdjust(Device device) override;
    void setVGAAdjust(Device device) override;
    void set3DDenoise(Device device, int value) override;
    void set3DMode(Device device, int value) override;
    void set3DLeftFirstThenRight(Device device, int value) override;
    void setChannelEffect(Device device, int value) override;
    void setZeroFrameDelay(Device device, int value) override;
    void setSplices(Device device, int value) override;
    void setDataBits(Device device, int value) override;
    void setDviMode(Device device, int source) override;
    void setInputParas(Device device, int source) override;
    void switchInputParas(Device device, int source) override;
    void setVolume(Device device, int volume) override;
    void setVoiceMode(Device device, int mode) override;
    void setPIPLayout(Device device, int layout) override;
    void apply_update(Device device) override;
    void apply_DiskPlayControl(Device device, int oper) override;
    // The parameter holds 0 to 255, unlike the int of setVolume. A larger int is reduced modulo
    // 256 on the way in, so 300 would arrive as 300 - 256 = 44; limit the value before the call.
    void apply_DiskVolume(Device device, unsigned char volume) override;
    void apply_DiskPlayRoundMode(Device device, int mode) override;
    void restoreConfig(Device device, int mode) override;
    void setDeInterlacet(Device device, bool on) override;
    void setSmartGrey(Device device, bool on) override;
    void setHardwareLCDLock(Device device, bool on) override;
    void set3DOpen(Device device, bool on) override;
    void applyScalingOther(Device device, bool on) override;
    void setAudioOpen(Device device, bool on) override;
    void setSync(Device device, bool on) override;
    void apply_DiskVolumeState(Device device, bool on) override;
    void apply_DiskInterface(Device device, bool front) override;
    void setOneKeyBackup(Device device, bool on) override;
    void setColor(Device device, colorParas *group) override;
    void applyThresholdParas(Device device, thresholdParas *group) override;
    void applyMosaic(Device device, MosaicParas *group) override;
    void applyScaling(Device device, ScalingParas *group) override;
    void applyPip(Device device, PipParas *group) override;
    void apply_selfTest(Device device, selfTestParas *group) override;
    void apply_selfTestOther(Device device, selfTestParasTROther *group) override;
    void changeDeviceRename(Device device, propertyParas *group) override;
    void applyMirrorFlipParas(Device device, MirrorFlipParas *group) override;
    void setSourceParas(Device device, QList<SourceBackup> list) override;
    void setCommunication(Device device, commuParas *group) override;
    // This operation and the three after it take no Device, so a caller cannot choose the target
    // through the arguments.
    void UpdateDeviceInfo() override;
    void restoreFactory() override;
    void apply_save() override;
    void apply_WindowSwap() override;
    bool setCurrentDeviceDVIOffsetX(int x) override;
    bool setCurrentDeviceDVIOffsetY(int y) override;
    bool setCurrentDeviceOffset(DeviceBaseInfo *device, int x, int y) override;
    QString backupFilePath() const override;

    // Reconnect: register again and have the server connect all controllers;
    // a reconnect that finds none is tried twice more, 4 s apart.
    void ReconnectDevice();
    void startReconnectDeviceTimer();
    int reconnectCount() const { return m_iReconnectCount; }
    // Milliseconds. With two further tries after the first, the waits add up to 2 x 4000 = 8000
    // ms, not counting the time the attempts themselves take.
    static constexpr int ReconnectRetryMs = 4000;
    // One hour in milliseconds, 60 x 60 x 1000, which is 900 times the retry interval. The value
    // still fits the int that QTimer takes as its interval.
    static constexpr int ReconnectGiveUpMs = 3600000;

    // Offline devices and the sets read from the plug-in configuration file.
    DeviceSendCardParas *getOfflineDeviveParas() const { return m_pOfflineDeviceParas; }
    void setofflineDeviceParas(const DeviceBaseInfo &info);
    // The description an offline set of the model gets (as setofflineDeviceParas attaches it).
    DeviceCapability *offlineCapability(int modelId) const;
    void setOffLineDeviceList(const QList<DeviceBaseInfo> &list);
    QList<DeviceBaseInfo> getOffLineDeviceList() const { return m_listOffLineDevice; }
    void setofflineDeviceParasList(DeviceSendCardParas *set);
    // Hands out the member itself, not a copy: appending to or clearing the result changes the
    // adapter's list, and the reference ends with the adapter. Take a copy before looping if the
    // loop body may change the list.
    QList<DeviceSendCardParas *> &getofflineSendCardParasList() override { return m_listLoadedParas; }
    void removeDeviceParasFirst() override;
    void clearDeviceParasList();
    void apply_tovelData() override;
    // Writes the text into the host program's signalling file.
    void signalHost(const QString &text) override;

public slots:
    void slot_completeConnectAllController(void *object, EventArgs *e);
    // If this slot is connected through the SIGNAL and SLOT macros, Qt matches parameter types by
    // their text, so the Tovel:: qualifier has to be spelled the same way in the signal.
    void slot_NotifyCompletedApply(const Tovel::ST_OperationRes &operationRes);
    void slotAdapterSettingThread();
    void slot_compltedExcuteAdapter(const Tovel::ST_AdapterSetting &setting, bool ok);
    void slot_compltedExcuteAdapterReconnect(Tovel::enum_TagApply eTagApply, bool bSuccess);
    void slotReconnectDeviceTimer();
    void slot_ReconnectTimeout();

private:
    // Private, so code outside the class can neither construct an adapter nor delete one through a
    // pointer of this type.
    DeviceDataAdapterForTovel();
    ~DeviceDataAdapterForTovel() override;

    void setUp(IOrvServerBaseProxy *proxy);
    void startAdpterSettingTimer();
    void updateModel();
    // The setting comes by value, so whatever is filled in or altered here stays invisible to the
    // caller's copy.
    bool queue(const DeviceBaseInfo &device, ST_AdapterSetting setting);
    void reportNotQueued(enum_TagApply tag);
    // The setting operations act only while a device is current.
    bool hasCurrent() const { return m_pCurrentDeviceParas != nullptr; }
    bool refuseSetting(enum_TagApply tag);
    void onRegisteredChanged(bool registered);
    void reconnectAttempt();
    void endReconnectWait();
    void reportReconnect(bool success, bool running);

    static DeviceDataAdapterForTovel *s_instance;

    bool m_bStandAlone = false;
    AdapterSettingThread *m_pAdapterSettingThread = nullptr;
    QThread *m_pServerThread = nullptr;
    QTimer *m_pSettingTimer = nullptr;
    SendCardforTovelAccessor *m_pDeviceOper = nullptr;
    IOrvServerBaseProxy *m_pServerProxy = nullptr;
    CapabilityMap m_mapDeviceCapability;
    DeviceModelMap m_mapDeviceModel;
    DeviceSendCardParas *m_pCurrentDeviceParas = nullptr;
    DeviceSendCardParas *m_pOfflineDeviceParas = nullptr;
    DeviceBaseInfo m_currentDeviceInfo;
    QList<DeviceBaseInfo> m_listDevice;
    // The list stores addresses only. Copying it copies no DeviceBaseInfo, and an entry is valid
    // just as long as the object it points to; the port list below follows the same rule.
    QList<DeviceBaseInfo *> m_listSelectedDevice;
    QList<PortInfo *> m_listSelectedPort;
    QString m_strServerPath;
    QTimer *m_pReconnectTimer = nullptr;
    int m_iReconnectCount = 0;
    bool m_bReconnectWaiting = false;
    QList<DeviceBaseInfo> m_listOffLineDevice;
    // Clearing the list or taking out an entry frees no set, because it holds raw pointers. A set
    // that a running setting may still use belongs in the retired list, not in a delete.
    QList<DeviceSendCardParas *> m_listLoadedParas;
    // Sets of an earlier configuration read, freed once no setting runs.
    QList<DeviceSendCardParas *> m_listRetiredParas;
    bool m_bWasRegistered = false;
    bool m_bStarting = false;
    bool m_bRegistering = false;
};

} // namespace Tovel
