#pragma once

#include "applytypes.h"
#include "devicebaseinfo.h"
#include "toveldefs.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class EventArgs;
class NotifyRegisterErrorEventArgs;

namespace Tovel {

class DeviceSendCardParas;
class colorParas;
class thresholdParas;
class MosaicParas;
class ScalingParas;
class PipParas;
class selfTestParas;
class selfTestParasTROther;
class propertyParas;
class MirrorFlipParas;
class commuParas;

// What the parameter groups and the windows use of the device adapter. The
// product's adapter is DeviceDataAdapterForTovel; tests of the panes put a
// fake in its place with setDeviceAdapter().
class IDeviceDataAdapter : public QObject
{
    Q_OBJECT
public:
    using Device = DeviceBaseInfo;
    explicit IDeviceDataAdapter(QObject *parent = nullptr) : QObject(parent) {}
    ~IDeviceDataAdapter() override = default;

    virtual void setVideoSourceInputCHA(Device device, int source) = 0;
    virtual void setVideoSourceInputCHB(Device device, int source) = 0;
    virtual void setDisplayControl(Device device, int mode) = 0;
    virtual void loadTemplate(Device device, int index) = 0;
    virtual void saveTemplate(Device device, int index) = 0;
    virtual void deleteTemplate(Device device, int index) = 0;
    virtual void setKeyState(Device device, int state) = 0;
    virtual void setADCAdjust(Device device) = 0;
    virtual void setVGAAdjust(Device device) = 0;
    virtual void set3DDenoise(Device device, int value) = 0;
    virtual void set3DMode(Device device, int value) = 0;
    virtual void set3DLeftFirstThenRight(Device device, int value) = 0;
    virtual void setChannelEffect(Device device, int value) = 0;
    virtual void setZeroFrameDelay(Device device, int value) = 0;
    virtual void setSplices(Device device, int value) = 0;
    virtual void setDataBits(Device device, int value) = 0;
    virtual void setDviMode(Device device, int source) = 0;
    virtual void setInputParas(Device device, int source) = 0;
    virtual void switchInputParas(Device device, int source) = 0;
    virtual void setVolume(Device device, int volume) = 0;
    virtual void setVoiceMode(Device device, int mode) = 0;
    virtual void setPIPLayout(Device device, int layout) = 0;
    virtual void apply_update(Device device) = 0;
    virtual void apply_DiskPlayControl(Device device, int oper) = 0;
    virtual void apply_DiskVolume(Device device, unsigned char volume) = 0;
    virtual void apply_DiskPlayRoundMode(Device device, int mode) = 0;
    virtual void restoreConfig(Device device, int mode) = 0;

    virtual void setDeInterlacet(Device device, bool on) = 0;
    virtual void setSmartGrey(Device device, bool on) = 0;
    virtual void setHardwareLCDLock(Device device, bool on) = 0;
    virtual void set3DOpen(Device device, bool on) = 0;
    virtual void applyScalingOther(Device device, bool on) = 0;
    virtual void setAudioOpen(Device device, bool on) = 0;
    virtual void setSync(Device device, bool on) = 0;
    virtual void apply_DiskVolumeState(Device device, bool on) = 0;
    virtual void apply_DiskInterface(Device device, bool front) = 0;
    virtual void setOneKeyBackup(Device device, bool on) = 0;

    virtual void setColor(Device device, colorParas *group) = 0;
    virtual void applyThresholdParas(Device device, thresholdParas *group) = 0;
    virtual void applyMosaic(Device device, MosaicParas *group) = 0;
    virtual void applyScaling(Device device, ScalingParas *group) = 0;
    virtual void applyPip(Device device, PipParas *group) = 0;
    virtual void apply_selfTest(Device device, selfTestParas *group) = 0;
    virtual void apply_selfTestOther(Device device, selfTestParasTROther *group) = 0;
    virtual void changeDeviceRename(Device device, propertyParas *group) = 0;
    virtual void applyMirrorFlipParas(Device device, MirrorFlipParas *group) = 0;
    virtual void setSourceParas(Device device, QList<SourceBackup> list) = 0;
    virtual void setCommunication(Device device, commuParas *group) = 0;

    virtual void UpdateDeviceInfo() = 0;
    virtual void restoreFactory() = 0;
    virtual void apply_save() = 0;
    virtual void apply_WindowSwap() = 0;

    virtual void setCurrentDevice(QList<DeviceBaseInfo *> devices, QList<PortInfo *> ports) = 0;
    virtual bool setCurrentDeviceDVIOffsetX(int x) = 0;
    virtual bool setCurrentDeviceDVIOffsetY(int y) = 0;
    virtual bool setCurrentDeviceOffset(DeviceBaseInfo *device, int x, int y) = 0;

    // The file the last finished one-key backup was written to, empty when
    // there is none.
    virtual QString backupFilePath() const { return QString(); }

    // Why a setting could not be sent.
    enum class Refusal { NoController, NoCurrentDevice, CurrentNotTicked };
    static QString refusalText(Refusal reason);
    // Settings refused so far: a group compares it around its call and keeps
    // the device's value when its setting was refused.
    quint64 refusalCount() const { return m_refusals; }

signals:
    void sig_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs *e);
    void sig_completeConnectAllController(void *object, EventArgs *e);
    void sig_completeConnectAllControllerUpdate(QList<Tovel::DeviceBaseInfo> deviceList);
    void sigGetSendDeviceParasListAcheived(Tovel::DeviceSendCardParas *deviceSendCard);
    void sigGetSendDeviceParasListAcheivedFailed(Tovel::DeviceSendCardParas *deviceSendCard);
    void signal_NotifyCompletedApply(Tovel::ST_OperationRes operationRes);
    void sig_autoUpdateController();
    // A connected controller left out of the device list: no description
    // fits its model (the program version it reports is given).
    void sig_undescribedController(int model, const QString &version);

protected:
    // A setting that cannot be sent ends at once as a failure that names the
    // reason (the status bar shows it); the current device is then shown
    // again, so that its pages drop the value that was not sent.
    void reportRefused(enum_TagApply tag, Refusal reason, DeviceSendCardParas *current);

private:
    quint64 m_refusals = 0;
};

// The adapter the groups hand their changes to: the one set here, else the
// product's singleton.
IDeviceDataAdapter *deviceAdapter();
void setDeviceAdapter(IDeviceDataAdapter *adapter);

// Stores a group's new value and hands it to the adapter with send; a setting
// the adapter refuses leaves the value the group had (the device's value).
template <typename Member, typename Value, typename Send>
void storeUnlessRefused(Member &member, const Value &value, Send send)
{
    const Member kept = member;
    member = value;
    IDeviceDataAdapter *adapter = deviceAdapter();
    const quint64 refusals = adapter->refusalCount();
    send(adapter);
    if (adapter->refusalCount() != refusals)
        member = kept;
}

// For a page that changes a whole group, then hands the group to the adapter:
// editAndSend does both. A setting the adapter refuses gives the group back
// the values it had before the change (the device's), which the current
// device's announcement then shows. The group's lock is not held around the
// call: its setters and its send take it themselves.
template <typename Group, typename EditAndSend>
bool restoreIfRefused(Group *group, const Group &kept, EditAndSend editAndSend)
{
    IDeviceDataAdapter *adapter = deviceAdapter();
    const quint64 refusals = adapter->refusalCount();
    editAndSend();
    if (adapter->refusalCount() == refusals)
        return true;
    WriteGuard guard(group->m_pLock);
    *group = kept;
    return false;
}

template <typename Group, typename EditAndSend>
bool editUnlessRefused(Group *group, EditAndSend editAndSend)
{
    Group kept;
    {
        ReadGuard guard(group->m_pLock);
        kept = *group;
    }
    return restoreIfRefused(group, kept, editAndSend);
}

template <typename Group, typename EditAndSend>
bool editUnlessRefused(const QPointer<Group> &group, EditAndSend editAndSend)
{
    return editUnlessRefused(group.data(), editAndSend);
}

// For a page whose tick box changes its group before the apply button sends
// it: the values kept at the first such change are the device's, so a refused
// apply restores those rather than the already changed group.
template <typename Group>
class PendingEdit
{
public:
    void keep(Group *group)
    {
        if (!group || (m_kept && m_group == group))
            return;
        m_group = group;
        m_kept.reset(new Group);
        ReadGuard guard(group->m_pLock);
        *m_kept = *group;
    }
    void drop() { m_kept.reset(); }

    template <typename EditAndSend>
    bool editUnlessRefused(Group *group, EditAndSend editAndSend)
    {
        if (!m_kept || m_group != group) {
            drop();
            return Tovel::editUnlessRefused(group, editAndSend);
        }
        const std::unique_ptr<Group> kept = std::move(m_kept);
        return restoreIfRefused(group, *kept, editAndSend);
    }

private:
    Group *m_group = nullptr;
    std::unique_ptr<Group> m_kept;
};

} // namespace Tovel
