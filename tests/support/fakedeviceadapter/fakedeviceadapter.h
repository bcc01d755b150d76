#pragma once

#include "devicesendcardparas.h"
#include "ideviceadapter.h"

#include <QList>
#include <QString>
#include <QVariant>

// A stand-in for the plug-in's device adapter, for tests of the panes and
// panels: it records every call and answers at once, later (when the test
// says so) or with a failure. Install it with Tovel::setDeviceAdapter().
class FakeDeviceAdapter : public Tovel::IDeviceDataAdapter
{
    Q_OBJECT
public:
    enum class Answer { AtOnce, Later, Fail };

    struct Call
    {
        QString operation;
        Tovel::enum_TagApply tag = Tovel::TagApply_None;
        Tovel::DeviceBaseInfo device;
        QVariant value;        // int, bool or the list size
        QObject *group = nullptr; // the group handed over, if any
    };

    explicit FakeDeviceAdapter(QObject *parent = nullptr);
    ~FakeDeviceAdapter() override;

    void setAnswer(Answer answer) { m_answer = answer; }
    // The current device: the set announced when a refresh or read-back
    // setting ends.
    void setCurrentSet(Tovel::DeviceSendCardParas *set) { m_current = set; }
    Tovel::DeviceSendCardParas *currentSet() const { return m_current; }
    // As the product's adapter: a setting made without a current device, or
    // while it is not ticked, is refused and reported, not recorded.
    void setCurrentRequired(bool required) { m_currentRequired = required; }
    QList<Tovel::enum_TagApply> refused() const { return m_refused; }
    void setFailureMessage(const QString &message) { m_failure = message; }

    QList<Call> calls() const { return m_calls; }
    int callCount() const { return m_calls.size(); }
    void clearCalls() { m_calls.clear(); }
    int pendingCount() const { return m_pending.size(); }

    // Ends the oldest waiting call (Answer::Later) with this outcome.
    void completePending(bool ok);
    // Emits an apply result from a thread of its own, as the link does; the
    // call returns once it has been emitted.
    void notifyFromOtherThread(const Tovel::ST_OperationRes &result);
    // The link dropped this client, reported from a thread of its own.
    void dropRegistrationFromOtherThread();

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
    void setColor(Device device, Tovel::colorParas *group) override;
    void applyThresholdParas(Device device, Tovel::thresholdParas *group) override;
    void applyMosaic(Device device, Tovel::MosaicParas *group) override;
    void applyScaling(Device device, Tovel::ScalingParas *group) override;
    void applyPip(Device device, Tovel::PipParas *group) override;
    void apply_selfTest(Device device, Tovel::selfTestParas *group) override;
    void apply_selfTestOther(Device device, Tovel::selfTestParasTROther *group) override;
    void changeDeviceRename(Device device, Tovel::propertyParas *group) override;
    void applyMirrorFlipParas(Device device, Tovel::MirrorFlipParas *group) override;
    void setSourceParas(Device device, QList<Tovel::SourceBackup> list) override;
    void setCommunication(Device device, Tovel::commuParas *group) override;
    void UpdateDeviceInfo() override;
    void restoreFactory() override;
    void apply_save() override;
    void apply_WindowSwap() override;
    void setCurrentDevice(QList<Tovel::DeviceBaseInfo *> devices, QList<Tovel::PortInfo *> ports) override;
    bool setCurrentDeviceDVIOffsetX(int x) override;
    bool setCurrentDeviceDVIOffsetY(int y) override;
    bool setCurrentDeviceOffset(Tovel::DeviceBaseInfo *device, int x, int y) override;

    QList<Tovel::DeviceBaseInfo> currentDevices() const { return m_currentDevices; }

private:
    void record(const QString &operation, Tovel::enum_TagApply tag, const Device &device,
                const QVariant &value = QVariant(), QObject *group = nullptr);
    void finish(const Call &call, bool ok);

    Answer m_answer = Answer::AtOnce;
    Tovel::DeviceSendCardParas *m_current = nullptr;
    bool m_currentRequired = false;
    QList<Tovel::enum_TagApply> m_refused;
    QString m_failure;
    QList<Call> m_calls;
    QList<Call> m_pending;
    QList<Tovel::DeviceBaseInfo> m_currentDevices;
};
