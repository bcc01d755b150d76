/*
 * Reads and writes the mirror setting of a list of sending-card devices one device at a time, and
 * converts driver-chip gain between steps, register codes and current factors. A mirror run stores
 * a plan by port, resets a port index and a device index, and starts one accessor operation; the
 * completion slot then moves the indexes and starts the next. Reads and writes use the same two
 * indexes, and both go through runSendCardOperation, which lets one operation run at a time. The
 * gain methods keep no state between calls: they fill the structure the caller passes in.
 */
#include "adapter/devicedataadapter.h"

#include "adapter/adapterlog.h"

#include "devicebaseinfo.h"
#include "gaincaculatoraccessor.h"
#include "sendcardaccessor.h"

#include <memory>

// ---------------------------------------------------------------- mirror read

void DeviceDataAdapter::readyReadMirror(const QMap<QString, QList<DeviceBaseInfo *>> &plan)
{
    // Only the IDs are kept, so the caller's records need not outlive the read.
    m_mirrorReadPlan.clear();
    for (auto it = plan.cbegin(); it != plan.cend(); ++it) {
        QList<int> ids;
        // IDs are narrowed to 0..255, so the -1 of a null entry cannot be mistaken for a device.
        // The entry keeps its place in the list, and devices before it are still read.
        for (const DeviceBaseInfo *device : it.value())
            ids.append(device ? int(quint8(device->getDeviceID())) : -1);
        // A port without devices must stay out of the plan: mirrorReadDevice would give -1 for it
        // and the read would stop before the ports after it.
        if (!ids.isEmpty())
            m_mirrorReadPlan.insert(it.key(), ids);
    }
    m_mirrorPortIndex = 0;
    m_mirrorDeviceIndex = 0;
    // Set before the check below, because endMirrorRead does nothing, not even its signal, while
    // this flag is false.
    m_mirrorReading = true;
    if (m_mirrorReadPlan.isEmpty() || !m_sendCardAccessor) {
        endMirrorRead();
        return;
    }
    readMirrorFlip();
}

QString DeviceDataAdapter::mirrorReadPort() const
{
    const QList<QString> ports = m_mirrorReadPlan.keys();
    return m_mirrorPortIndex < ports.size() ? ports.at(m_mirrorPortIndex) : QString();
}

// Gives -1 past the end of the list and for an unknown port, the same value as for a missing
// device, so callers test one condition.
int DeviceDataAdapter::mirrorReadDevice() const
{
    const QList<int> ids = m_mirrorReadPlan.value(mirrorReadPort());
    return m_mirrorDeviceIndex < ids.size() ? ids.at(m_mirrorDeviceIndex) : -1;
}

void DeviceDataAdapter::readMirrorFlip()
{
    const QString port = mirrorReadPort();
    const int id = mirrorReadDevice();
    if (id < 0) {
        // A missing device ends the read there.
        endMirrorRead();
        return;
    }
    // Port and ID are captured by value because the operation may wait in the queue until after
    // this method has returned.
    runSendCardOperation(SendCardStep::MirrorRead,
                         [this, port, id] { m_sendCardAccessor->ReadMirrorFlip1_3(port, uchar(id)); });
}

void DeviceDataAdapter::slot_completedMirrorData(quint8 mirror1_3, quint8 mirror4_6)
{
    // The step is freed before the next device is requested. Otherwise runSendCardOperation would
    // queue the mirror's own next read behind other waiting operations.
    if (m_sendCardStep == SendCardStep::MirrorRead)
        m_sendCardStep = SendCardStep::None;
    if (!m_mirrorReading)
        return;
    const int id = mirrorReadDevice();
    if (id >= 0)
        m_mirrorResults[mirrorReadPort()][quint8(id)] = QList<quint8>{mirror1_3, mirror4_6};
    // With two devices on the first port and one on the second, the index pairs run (0,0), (0,1),
    // (1,0), and then the read ends.
    if (m_mirrorDeviceIndex + 1 < m_mirrorReadPlan.value(mirrorReadPort()).size()) {
        ++m_mirrorDeviceIndex;
        readMirrorFlip();
    } else if (m_mirrorPortIndex + 1 < m_mirrorReadPlan.size()) {
        ++m_mirrorPortIndex;
        m_mirrorDeviceIndex = 0;
        readMirrorFlip();
    } else {
        endMirrorRead();
    }
    // Has no effect while the next mirror read is running, so queued operations wait for the whole
    // plan.
    startNextSendCardOperation();
}

void DeviceDataAdapter::endMirrorRead()
{
    if (!m_mirrorReading)
        return;
    // Cleared before the signal, so a receiver may start another read from its slot.
    m_mirrorReading = false;
    emit signal_allMirrorData(m_mirrorResults);
}

// ---------------------------------------------------------------- mirror write

void DeviceDataAdapter::readyWriteMirror(const MirrorBytesMap &plan)
{
    m_mirrorWritePlan.clear();
    for (auto it = plan.cbegin(); it != plan.cend(); ++it) {
        // Ports without devices are dropped, since writeMirrorFlip returns without starting
        // anything or ending the write when the device index is out of range.
        if (!it.value().isEmpty())
            m_mirrorWritePlan.insert(it.key(), it.value());
    }
    m_mirrorPortIndex = 0;
    m_mirrorDeviceIndex = 0;
    m_mirrorWriting = true;
    if (m_mirrorWritePlan.isEmpty() || !m_sendCardAccessor) {
        qCWarning(lcAdapter) << "mirror write refused: nothing to write";
        endMirrorWrite(false);
        return;
    }
    writeMirrorFlip();
}

void DeviceDataAdapter::writeMirrorFlip()
{
    const QList<QString> ports = m_mirrorWritePlan.keys();
    if (m_mirrorPortIndex >= ports.size())
        return;
    const QString port = ports.at(m_mirrorPortIndex);
    const QMap<quint8, QList<quint8>> devices = m_mirrorWritePlan.value(port);
    // The map's keys come in ascending order, so the device index means the same device on each
    // call while the plan is unchanged.
    const QList<quint8> ids = devices.keys();
    if (m_mirrorDeviceIndex >= ids.size())
        return;
    const quint8 id = ids.at(m_mirrorDeviceIndex);
    const QList<quint8> bytes = devices.value(id);
    runSendCardOperation(SendCardStep::MirrorWrite,
                         [this, port, id, bytes] { m_sendCardAccessor->writeMirrorFlipPort1_3(port, id, bytes); });
}

void DeviceDataAdapter::slot_completedCurPortEnd(bool)
{
    if (m_sendCardStep == SendCardStep::MirrorWrite)
        m_sendCardStep = SendCardStep::None;
    if (!m_mirrorWriting)
        return;
    const QList<QString> ports = m_mirrorWritePlan.keys();
    const int devices = m_mirrorPortIndex < ports.size() ? m_mirrorWritePlan.value(ports.at(m_mirrorPortIndex)).size()
                                                         : 0;
    if (m_mirrorDeviceIndex + 1 < devices) {
        ++m_mirrorDeviceIndex;
        writeMirrorFlip();
    } else if (m_mirrorPortIndex + 1 < ports.size()) {
        ++m_mirrorPortIndex;
        m_mirrorDeviceIndex = 0;
        writeMirrorFlip();
    } else {
        // Failures reported through onSendCardResult end the write with false there, without
        // trying the remaining devices.
        endMirrorWrite(true);
    }
    startNextSendCardOperation();
}

void DeviceDataAdapter::endMirrorWrite(bool result)
{
    if (!m_mirrorWriting)
        return;
    m_mirrorWriting = false;
    emit signal_writeMirrorEnd(result);
}

// ---------------------------------------------------------------- driver-chip gain

namespace {

// The chip's configuration when its gain can be set, else null.
std::unique_ptr<ChipRegistorConfigBase> gainConfig(int chipType)
{
    std::unique_ptr<ChipRegistorConfigBase> config(
        GainCaculatorAccessor::CreateRegistorConfig(KivoEnumDefine::ChipType(chipType)));
    // Callers leave the structure they were given untouched when this yields null.
    if (!config || !config->chipInfo || !config->chipInfo->gainAdjustable)
        return nullptr;
    return config;
}

} // namespace

bool DeviceDataAdapter::IsSupportGain(KivoEnumDefine::ChipType chip)
{
    std::unique_ptr<ChipRegistorConfigBase> config(GainCaculatorAccessor::CreateRegistorConfig(chip));
    return config && config->chipInfo && config->chipInfo->gainAdjustable;
}

// Looks a step up in the chip's table and returns its register code, or -1 for an unknown step. In
// that case factor is not written, so the caller must initialise it.
int DeviceDataAdapter::GetGainValue(int step, const CurrentGainStepInfo &steps, float *factor)
{
    const auto it = steps.steps.constFind(step);
    if (it == steps.steps.constEnd())
        return -1;
    if (factor)
        *factor = it->gainFactor;
    return it->registerCode;
}

// Goes from register codes to steps and currents, the reverse of getChipGainValue.
void DeviceDataAdapter::getChipGainStep(CurrentGainInfo *info)
{
    if (!info)
        return;
    std::unique_ptr<ChipRegistorConfigBase> config = gainConfig(info->chipType);
    if (!config)
        return;
    const CurrentGainStepInfo steps(config->chipInfo->gainSteps);
    config->getStepCurrentGain(info->blueGain, &info->blueStep, &info->blueCurrent);
    config->getStepCurrentGain(info->greenGain, &info->greenStep, &info->greenCurrent);
    config->getStepCurrentGain(info->redGain, &info->redStep, &info->redCurrent);
    info->stepCount = steps.stepCount;
}

void DeviceDataAdapter::getChipGainValue(CurrentGainInfo *info)
{
    if (!info)
        return;
    std::unique_ptr<ChipRegistorConfigBase> config = gainConfig(info->chipType);
    if (!config)
        return;
    const CurrentGainStepInfo steps(config->chipInfo->gainSteps);
    // Each colour starts from 0, so a step missing from the table does not
    // take the factor of the colour before it.
    auto convert = [&steps](int step, qint32 *gain, float *current) {
        // A step missing from the table therefore yields gain -1 and current 0.
        float factor = 0;
        *gain = GetGainValue(step, steps, &factor);
        *current = factor;
    };
    convert(info->blueStep, &info->blueGain, &info->blueCurrent);
    convert(info->greenStep, &info->greenGain, &info->greenCurrent);
    convert(info->redStep, &info->redGain, &info->redCurrent);
}

void DeviceDataAdapter::GetDefaultGainValue(CurrentGainInfo *info)
{
    if (!info)
        return;
    std::unique_ptr<ChipRegistorConfigBase> config = gainConfig(info->chipType);
    if (!config)
        return;
    const CurrentGainStepInfo steps(config->chipInfo->gainSteps);
    const int step = config->getDefaultGainValue();
    float factor = 0;
    const int code = GetGainValue(step, steps, &factor);
    // The three colours get the same default step, and with it the same code and factor.
    info->redStep = info->greenStep = info->blueStep = step;
    info->redGain = info->greenGain = info->blueGain = code;
    info->redCurrent = info->greenCurrent = info->blueCurrent = factor;
    info->stepCount = steps.stepCount;
}
