/*
 * Turns device settings into logged calls and answers them with the adapter's signals, so
 * listeners can be driven without hardware. Most setters forward to record(), which may refuse the
 * call, logs it, announces a running result and then ends it at once, ends it as failed or queues
 * it, as m_answer says. finish() sends the closing result, and completePending() reaches it later
 * for queued calls. The setCurrent... methods and setCommunication() append to the log directly,
 * so they emit no result and ignore m_answer. Two helpers emit signals from a short-lived thread
 * to exercise cross-thread delivery.
 */
#include "fakedeviceadapter.h"

#include <QThread>

using namespace Tovel;

FakeDeviceAdapter::FakeDeviceAdapter(QObject *parent) : IDeviceDataAdapter(parent) {}

FakeDeviceAdapter::~FakeDeviceAdapter() = default;

// The log keeps the bare group pointer, not a copy, so a test that looks inside the group must
// keep it alive and sees its latest contents.
void FakeDeviceAdapter::record(const QString &operation, enum_TagApply tag, const Device &device,
                               const QVariant &value, QObject *group)
{
    // A refused setting emits no running result, and only its tag is kept, in m_refused. The null
    // test comes first because m_bSelected can be read only from an existing set.
    if (m_currentRequired && (!m_current || !m_current->m_bSelected)) {
        m_refused.append(tag);
        reportRefused(tag, m_current ? Refusal::CurrentNotTicked : Refusal::NoCurrentDevice, m_current);
        return;
    }
    Call call{operation, tag, device, value, group};
    // Logged before any signal goes out, so a directly connected slot that reads calls() already
    // finds this call.
    m_calls.append(call);
    ST_OperationRes start;
    start.m_eTag = tag;
    start.m_bRunning = true;
    emit signal_NotifyCompletedApply(start);
    // m_answer is read after the running result was emitted, so a directly connected slot that
    // calls setAnswer() changes the outcome of this same call.
    switch (m_answer) {
    case Answer::AtOnce: finish(call, true); break;
    case Answer::Fail: finish(call, false); break;
    case Answer::Later: m_pending.append(call); break;
    }
}

void FakeDeviceAdapter::finish(const Call &call, bool ok)
{
    ST_OperationRes res;
    res.m_eTag = call.tag;
    res.m_bSuccess = ok;
    res.m_bRunning = false;
    // Only a failed result carries the message given to setFailureMessage().
    if (!ok)
        res.m_strMessage = m_failure;
    emit signal_NotifyCompletedApply(res);
    // These two tags end with a device set as well as a result. On failure the listeners get the
    // failure signal and then a null set, while m_current itself stays as it was.
    if (call.tag == TagApply_Refresh || call.tag == TagApply_RestoreFactory) {
        if (ok) {
            emit sigGetSendDeviceParasListAcheived(m_current);
        } else {
            emit sigGetSendDeviceParasListAcheivedFailed(m_current);
            emit sigGetSendDeviceParasListAcheived(nullptr);
        }
    }
}

void FakeDeviceAdapter::completePending(bool ok)
{
    // The call leaves the queue before finish() emits, so a slot that makes a new setting or
    // completes another one does not meet it again. With A and B waiting, the first completion
    // ends A and the second B; an empty queue is left alone.
    if (!m_pending.isEmpty())
        finish(m_pending.takeFirst(), ok);
}

void FakeDeviceAdapter::notifyFromOtherThread(const ST_OperationRes &result)
{
    // Receivers with automatic connections that live in another thread get the result queued, so
    // their slots may not have run when this method returns; the test has to let their event loop
    // turn. Direct connections run inside the new thread.
    QThread *thread = QThread::create([this, result] { emit signal_NotifyCompletedApply(result); });
    thread->start();
    // A QThread must have finished before it is deleted. The caller is blocked meanwhile, so a
    // blocking queued connection to a receiver in the calling thread would deadlock.
    thread->wait();
    delete thread;
}

void FakeDeviceAdapter::dropRegistrationFromOtherThread()
{
    QThread *thread = QThread::create([this] {
        // The failed result carries no setting's tag and goes out before the registration error.
        // Both come from one thread, so a receiver with queued connections handles them in this
        // order.
        ST_OperationRes res;
        res.m_eTag = TagApply_None;
        res.m_bSuccess = false;
        res.m_strMessage = QStringLiteral("服务退出");
        emit signal_NotifyCompletedApply(res);
        emit sig_notifyRegisterErrEvent(this, nullptr);
    });
    thread->start();
    thread->wait();
    delete thread;
}

// The method's name becomes the logged operation text, so setVolume(device, 30) is logged as
// "setVolume" with TagApply_Volume and the value 30. The type must match the header's declaration
// or the definition does not compile.
#define FAKE_OP(name, type, tag)                                                                                     \
    void FakeDeviceAdapter::name(Device device, type value) { record(QStringLiteral(#name), tag, device, value); }
FAKE_OP(setVideoSourceInputCHA, int, TagApply_VideoSourceCHA)
FAKE_OP(setVideoSourceInputCHB, int, TagApply_VideoSourceCHB)
FAKE_OP(setDisplayControl, int, TagApply_DisplayControl)
FAKE_OP(loadTemplate, int, TagApply_LoadTemplate)
FAKE_OP(saveTemplate, int, TagApply_SaveTemplate)
FAKE_OP(deleteTemplate, int, TagApply_DeleteTemplate)
FAKE_OP(setKeyState, int, TagApply_FnKey)
FAKE_OP(set3DDenoise, int, TagApply_3DDenoise)
FAKE_OP(set3DMode, int, TagApply_3DMode)
FAKE_OP(set3DLeftFirstThenRight, int, TagApply_3DLeftFirstThenRight)
FAKE_OP(setChannelEffect, int, TagApply_ChannelEffect)
FAKE_OP(setZeroFrameDelay, int, TagApply_ZeroFrameDelay)
FAKE_OP(setSplices, int, TagApply_Splices)
FAKE_OP(setDataBits, int, TagApply_DataBits)
FAKE_OP(setDviMode, int, TagApply_DviMode)
FAKE_OP(setInputParas, int, TagApply_SetInputParas)
FAKE_OP(switchInputParas, int, TagApply_SwitchInputParas)
FAKE_OP(setVolume, int, TagApply_Volume)
FAKE_OP(setVoiceMode, int, TagApply_VoiceMode)
FAKE_OP(setPIPLayout, int, TagApply_PIPLayout)
FAKE_OP(apply_DiskPlayControl, int, TagApply_DiskPlayControl)
FAKE_OP(apply_DiskPlayRoundMode, int, TagApply_DiskPlayRoundMode)
FAKE_OP(restoreConfig, int, TagApply_RestoreConfig)
FAKE_OP(setDeInterlacet, bool, TagApply_DeInterlace)
FAKE_OP(setSmartGrey, bool, TagApply_SmartGrey)
FAKE_OP(setHardwareLCDLock, bool, TagApply_HardwareLCDLock)
FAKE_OP(set3DOpen, bool, TagApply_3DOpen)
FAKE_OP(applyScalingOther, bool, TagApply_ScalingOther)
FAKE_OP(setAudioOpen, bool, TagApply_AudioOpen)
FAKE_OP(setSync, bool, TagApply_Sync)
FAKE_OP(apply_DiskVolumeState, bool, TagApply_DiskVolumeState)
FAKE_OP(apply_DiskInterface, bool, TagApply_DiskInterface)
FAKE_OP(setOneKeyBackup, bool, TagApply_OneKeyBackup)
#undef FAKE_OP

#define FAKE_GROUP_OP(name, type, tag)                                                                               \
    void FakeDeviceAdapter::name(Device device, type *group)                                                        \
    {                                                                                                                \
        record(QStringLiteral(#name), tag, device, QVariant(), group);                                               \
    }
FAKE_GROUP_OP(setColor, colorParas, TagApply_Color)
FAKE_GROUP_OP(applyThresholdParas, thresholdParas, TagApply_Threshold)
FAKE_GROUP_OP(applyMosaic, MosaicParas, TagApply_Mosaic)
FAKE_GROUP_OP(applyScaling, ScalingParas, TagApply_Scaling)
FAKE_GROUP_OP(applyPip, PipParas, TagApply_Pip)
FAKE_GROUP_OP(apply_selfTest, selfTestParas, TagApply_SelfTest)
FAKE_GROUP_OP(apply_selfTestOther, selfTestParasTROther, TagApply_SelfTestOther)
FAKE_GROUP_OP(changeDeviceRename, propertyParas, TagApply_Rename)
FAKE_GROUP_OP(applyMirrorFlipParas, MirrorFlipParas, TagApply_MirrorFlip)
#undef FAKE_GROUP_OP

void FakeDeviceAdapter::apply_DiskVolume(Device device, unsigned char volume)
{
    // Widened to int so that the log holds the same type as for the other numeric settings.
    record(QStringLiteral("apply_DiskVolume"), TagApply_DiskVolume, device, int(volume));
}
void FakeDeviceAdapter::setADCAdjust(Device device)
{
    record(QStringLiteral("setADCAdjust"), TagApply_ADCAdjust, device);
}
void FakeDeviceAdapter::setVGAAdjust(Device device)
{
    record(QStringLiteral("setVGAAdjust"), TagApply_VGAAdjust, device);
}
void FakeDeviceAdapter::apply_update(Device device)
{
    record(QStringLiteral("apply_update"), TagApply_Update, device);
}
void FakeDeviceAdapter::setSourceParas(Device device, QList<SourceBackup> list)
{
    // Only the number of entries is logged, not the entries.
    record(QStringLiteral("setSourceParas"), TagApply_SourceBackup, device, list.size());
}
void FakeDeviceAdapter::setCommunication(Device device, commuParas *group)
{
    // The product queues nothing for it; the call is only recorded.
    m_calls.append(Call{QStringLiteral("setCommunication"), TagApply_None, device, QVariant(), group});
}
void FakeDeviceAdapter::UpdateDeviceInfo()
{
    // Without a current set a default Device is logged, unless record() refuses the call first.
    // The refresh tag makes finish() announce the device set too.
    record(QStringLiteral("UpdateDeviceInfo"), TagApply_Refresh, m_current ? m_current->m_deviceInfo : Device());
}
void FakeDeviceAdapter::restoreFactory()
{
    record(QStringLiteral("restoreFactory"), TagApply_RestoreFactory, m_current ? m_current->m_deviceInfo : Device());
}
void FakeDeviceAdapter::apply_save()
{
    record(QStringLiteral("apply_save"), TagApply_Save, m_current ? m_current->m_deviceInfo : Device());
}
void FakeDeviceAdapter::apply_WindowSwap()
{
    record(QStringLiteral("apply_WindowSwap"), TagApply_WindowSwap, m_current ? m_current->m_deviceInfo : Device());
}

void FakeDeviceAdapter::setCurrentDevice(QList<DeviceBaseInfo *> devices, QList<PortInfo *>)
{
    // Replaces the earlier selection with copies, so currentDevices() does not depend on the
    // caller's objects afterwards. The pointers are dereferenced and must not be null. m_current
    // is not touched; setCurrentSet() changes that.
    m_currentDevices.clear();
    for (DeviceBaseInfo *device : devices)
        m_currentDevices.append(*device);
    m_calls.append(Call{QStringLiteral("setCurrentDevice"), TagApply_None,
                        devices.isEmpty() ? Device() : *devices.first(), devices.size()});
}

bool FakeDeviceAdapter::setCurrentDeviceDVIOffsetX(int x)
{
    m_calls.append(Call{QStringLiteral("setCurrentDeviceDVIOffsetX"), TagApply_None, Device(), x});
    return true;
}

bool FakeDeviceAdapter::setCurrentDeviceDVIOffsetY(int y)
{
    m_calls.append(Call{QStringLiteral("setCurrentDeviceDVIOffsetY"), TagApply_None, Device(), y});
    return true;
}

bool FakeDeviceAdapter::setCurrentDeviceOffset(DeviceBaseInfo *device, int x, int y)
{
    // Both coordinates travel in one value: offsets 10 and 20 are logged as the list {10, 20}. A
    // null device is logged as a default one.
    m_calls.append(Call{QStringLiteral("setCurrentDeviceOffset"), TagApply_None, device ? *device : Device(),
                        QVariant(QList<QVariant>{x, y})});
    return true;
}
