/*
 * Reads the video source and signal state of the sending devices one after another, with one chain
 * of requests per device. readDeviceInfo starts at the first device; replies arrive in
 * solt_CompletedReadSourceInfo, which tells them apart by tag, stores the values in the device's
 * model and sends the next request or moves to the next device. Which requests a device gets
 * depends on its capability record: version flag if supported, signal state, source info, then the
 * parameter block and the 4K flags for some models. m_deviceIndex and m_capability hold the place
 * in the run and must match.
 */
#include "devicesourcestatecontrollrt.h"

#include "capabilityproperty.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "devicestatuslog.h"
#include "monitorstorecontroller.h"
#include "tgprotocolparser.h"

#include <QRect>

namespace {

// The two HDMI constants are compared with the device's own model ID, the two TR constants with
// the ModelID of its capability record.
constexpr int ModelTr1103 = 0x1103;
constexpr int ModelHdmi20 = 0x1104;
constexpr int ModelTr1105 = 0x1105;
constexpr int ModelHdmi14 = 0x1107;
constexpr int TrBlockLength = 249;
constexpr int TrBlockLengthUsb = 498;
// Positions in the parameter block. All three lie below 249, so they are valid for both block
// lengths.
constexpr int TrSourceByte = 45;
constexpr int TrSignalByte = 236;
constexpr int TrBackupByte = 237;

} // namespace

DeviceSourceStateControllrt::DeviceSourceStateControllrt(en_dev_Factory_Type type)
    : DeviceSourceStateControllrt(nullptr, type)
{
}

// A passed deadline ends the whole run with a failure, not just the read of the current device.
DeviceSourceStateControllrt::DeviceSourceStateControllrt(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type)
    : HWDataControllerBase(proxy, type)
{
    connect(&m_chain, &RequestChain::deadlinePassed, this, [this]() { finish(false); });
}

// Takes the proxy and factory type from the other controller; the copy has its own request chain
// and none of the other's progress.
DeviceSourceStateControllrt::DeviceSourceStateControllrt(const DeviceSourceStateControllrt &other)
    : DeviceSourceStateControllrt(other.serverProxy, other.factoryType)
{
}

DeviceSourceStateControllrt::~DeviceSourceStateControllrt() = default;

// Maps a source code from a device to the VideoSource value kept in the model. Codes without a
// case, zero among them, count as DVI.
int DeviceSourceStateControllrt::GetCurrentSourceType(unsigned char code)
{
    switch (code) {
    case 1:
        return VideoSource_SDI;
    case 5:
        return VideoSource_HDMI;
    case 63:
        return VideoSource_HDBaseT;
    case 90:
        return VideoSource_HDMI14;
    case 95:
        return VideoSource_DP;
    case 97:
        return VideoSource_DualDVI;
    default:
        return VideoSource_DVI;
    }
}

// A call for another factory type, or during a run, is ignored without a result. The chain is
// begun and the index reset before the first request goes out.
void DeviceSourceStateControllrt::readDeviceInfo(en_dev_Factory_Type type)
{
    if (type != factoryType || isRunning())
        return;
    beginRun();
    m_chain.begin();
    m_deviceIndex = 0;
    readNextDev();
}

// The common end of a run: false for an empty device list or a passed deadline, true once the list
// has been walked through, even if single devices failed on the way.
void DeviceSourceStateControllrt::finish(bool result)
{
    m_chain.end();
    finishRun(result, FactorySourceState);
}

// Takes the list afresh on each call, so the result is null if the list has shrunk below the
// current index since the request was sent.
DeviceModelData *DeviceSourceStateControllrt::getDevModel() const
{
    const QList<DeviceModelData *> devices = devDataList();
    return m_deviceIndex >= 0 && m_deviceIndex < devices.size() ? devices.at(m_deviceIndex) : nullptr;
}

// Picks the next device that has a capability record, starting at m_deviceIndex itself, and sends
// its first request. A list with devices but no known model ends with true, an empty one with
// false.
void DeviceSourceStateControllrt::readNextDev()
{
    const QList<DeviceModelData *> devices = devDataList();
    if (devices.isEmpty()) {
        finish(false);
        return;
    }
    const DeviceCapabilityCollection *caps = DeviceCapabilityCollection::getInstance();
    const QMap<int, DeviceCapability *> map = caps ? caps->getDeviceCapMap() : QMap<int, DeviceCapability *>();
    // Devices without a description are passed over without a read.
    for (; m_deviceIndex < devices.size(); ++m_deviceIndex) {
        const DeviceModelData *device = devices.at(m_deviceIndex);
        // Kept for the whole chain of this device: the reply handler chooses later requests by it.
        m_capability = device ? map.value(device->getModelID()) : nullptr;
        if (m_capability)
            break;
    }
    if (m_deviceIndex >= devices.size()) {
        finish(true);
        return;
    }
    if (m_capability->IsSupportHWVersionFlag)
        readHWVersionFlag();
    else
        readSignalState();
    sendProcessResult();
}

void DeviceSourceStateControllrt::nextDevice()
{
    ++m_deviceIndex;
    readNextDev();
}

// Guards the start of a read. When the device has gone, it has already moved the run on, so the
// caller must just return and send nothing.
bool DeviceSourceStateControllrt::hasDevice()
{
    if (getDevModel())
        return true;
    nextDevice();
    return false;
}

void DeviceSourceStateControllrt::readHWVersionFlag()
{
    if (!hasDevice())
        return;
    const DeviceModelData *device = getDevModel();
    m_chain.sendRead(serverProxy,
                     TGProtocolParser::readHWVersionFlag(device->getStrCommPortName(), quint8(device->getDeviceId()),
                                                         RequestTimeoutMs, m_hwVersionTag),
                     this, &DeviceSourceStateControllrt::solt_CompletedReadSourceInfo);
}

void DeviceSourceStateControllrt::readSignalState()
{
    if (!hasDevice())
        return;
    const DeviceModelData *device = getDevModel();
    m_chain.sendRead(serverProxy,
                     TGProtocolParser::readsenderIsHasDVISignal(device->getStrCommPortName(),
                                                                quint8(device->getDeviceId()), RequestTimeoutMs,
                                                                m_dviSignalTag),
                     this, &DeviceSourceStateControllrt::solt_CompletedReadSourceInfo);
}

void DeviceSourceStateControllrt::readDeviceSignal()
{
    if (!hasDevice())
        return;
    const DeviceModelData *device = getDevModel();
    m_chain.sendRead(serverProxy,
                     TGProtocolParser::readsenderSourceInfoAndScreenInfo(device->getStrCommPortName(),
                                                                         quint8(device->getDeviceId()),
                                                                         RequestTimeoutMs, m_sourceInfoTag),
                     this, &DeviceSourceStateControllrt::solt_CompletedReadSourceInfo);
}

void DeviceSourceStateControllrt::readSignalStateForTR()
{
    if (!hasDevice())
        return;
    const DeviceModelData *device = getDevModel();
    // The reply handler works out the length by the same rule and drops a block of another size,
    // so both places must change together.
    const int length = m_capability && m_capability->IsSupportUSBAddress ? TrBlockLengthUsb : TrBlockLength;
    m_chain.sendRead(serverProxy,
                     TGProtocolParser::readsenderReadAllParas(device->getStrCommPortName(),
                                                              quint8(device->getDeviceId()), RequestTimeoutMs,
                                                              m_allParasTag, length),
                     this, &DeviceSourceStateControllrt::solt_CompletedReadSourceInfo);
}

void DeviceSourceStateControllrt::readSignalStateFor4K()
{
    if (!hasDevice())
        return;
    const DeviceModelData *device = getDevModel();
    m_chain.sendRead(serverProxy,
                     TGProtocolParser::readSourceSingalState(device->getStrCommPortName(),
                                                             quint8(device->getDeviceId()), RequestTimeoutMs,
                                                             m_dvi4kTag),
                     this, &DeviceSourceStateControllrt::solt_CompletedReadSourceInfo);
}

// Announces the device whose reads have begun by way of the model's shared refresh record. Without
// a model controller nothing is announced, and the reads go on all the same.
void DeviceSourceStateControllrt::sendProcessResult()
{
    const DeviceModelData *device = getDevModel();
    if (!device || !modelController)
        return;
    MonitorRefreshResultMode *record = modelController->getRefreshResult();
    record->setStrComName(device->getStrCommPortName());
    record->setDeviceId(device->getDeviceId());
    record->setReadType(enum_socket_cmd_Type(8));
    record->setCurrentType(enum_device_Type(DeviceTypeSender));
    record->setRefreshing(true);
    emit signal_resultProcess(record->readType());
}

void DeviceSourceStateControllrt::solt_CompletedReadSourceInfo(void *, PackageBase *e)
{
    // A package the chain does not accept is released without touching the device or the run.
    if (!m_chain.accept(e)) {
        TGProtocolParser::DeletcPackage(e);
        return;
    }
    DeviceModelData *device = getDevModel();
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    const QString tag = e->getTag();
    if (!device) {
        nextDevice();
    } else if (!e->isPackageSuccess() || !reply) {
        // A failed read marks this device as having no signal and no source, and the run continues
        // with the next one. A reply that arrives but cannot be parsed is treated differently: the
        // values stored so far stay.
        device->getSignalSource()->setIStatusSignal(VideoSourceNoSignal);
        device->getSignalSource()->setSignalTypeValue(VideoSourceNone);
        notePartialFailure();
        nextDevice();
    } else if (tag == m_hwVersionTag) {
        const QByteArray data = reply->data();
        if (!data.isEmpty()) {
            const quint8 flag = quint8(data.at(0));
            // Other flag values, and an empty reply, leave the version setting as it was; the
            // signal state is read in either case.
            if (flag == 0x98 || flag == 0xFF)
                device->setIsHighVersion(true);
            else if (flag == 0x89)
                device->setIsHighVersion(false);
        }
        readSignalState();
    } else if (tag == m_dviSignalTag) {
        bool present = false;
        if (TGProtocolParser::parsereadsenderIsHasDVISignal(reply, present)) {
            device->getSignalSource()->setIStatusSignal(present ? VideoSourceSignal : VideoSourceNoSignal);
            // The source info is requested even when no signal is present, so the source type is
            // still updated.
            readDeviceSignal();
        } else {
            nextDevice();
        }
    } else if (tag == m_sourceInfoTag) {
        bool genlock = false;
        bool selected = false;
        TGProtocolParser::DviSelectMode code = TGProtocolParser::DviSelectMode_None;
        QList<unsigned char> codes;
        QMap<unsigned char, bool> signalMap;
        QRect rect;
        if (!TGProtocolParser::parsesenderSourceInfoAndScreenInfo(reply, genlock, selected, code, codes, signalMap,
                                                                  rect)) {
            nextDevice();
        } else {
            SignalSourceModelData *source = device->getSignalSource();
            const int model = device->getModelID();
            // With a source selected, its code decides. Code 5 depends on the model: 0x1107 turns
            // it into 90 and so into HDMI14, 0x1104 ends with HDMI20, and other models get plain
            // HDMI.
            if (selected) {
                unsigned char value = static_cast<unsigned char>(code);
                if (model == ModelHdmi14 && value == 5)
                    value = 90;
                int type = GetCurrentSourceType(value);
                if (model == ModelHdmi20 && value == 5)
                    type = VideoSource_HDMI20;
                source->setSignalTypeValue(type);
            } else if (m_capability && m_capability->m_inputProperty
                       && m_capability->m_inputProperty->SupportInputSwitch) {
                source->setSignalTypeValue(VideoSourceNone);
                // With no source selected on a device that can switch inputs, the inputs with a
                // live signal decide. Later matches overwrite earlier ones: with codes 1 and 5
                // both live, in that order, the result is HDMI.
                for (unsigned char each : qAsConst(codes)) {
                    if (signalMap.value(each, false))
                        source->setSignalTypeValue(GetCurrentSourceType(each));
                }
            } else {
                source->setSignalTypeValue(VideoSourceNone);
            }
            if (m_capability && m_capability->IsSupport0220Address)
                readSignalStateForTR();
            else
                nextDevice();
        }
    } else if (tag == m_allParasTag) {
        const int length = m_capability && m_capability->IsSupportUSBAddress ? TrBlockLengthUsb : TrBlockLength;
        QByteArray block;
        // The size check is what makes the fixed positions below valid to read.
        if (!TGProtocolParser::parsereadsenderReadAllParas(reply, &block, length) || block.size() != length) {
            nextDevice();
        } else {
            SignalSourceModelData *source = device->getSignalSource();
            const unsigned char current = static_cast<unsigned char>(block.at(TrSourceByte));
            // Replaces the type found from the source info. The byte is stored as it is, without
            // GetCurrentSourceType, provided the parser knows it as a video source.
            source->setSignalTypeValue(TGProtocolParser::IsVideoSource(current) ? int(current) : VideoSourceNone);
            source->setIStatusSignal(block.at(TrSignalByte) == 1 ? VideoSourceSignal : VideoSourceNoSignal);
            source->setIStatusBackup(block.at(TrBackupByte) == 1 ? 1 : 0);
            const int capabilityModel = m_capability ? int(m_capability->ModelID) : 0;
            if (capabilityModel == ModelTr1105 || capabilityModel == ModelTr1103)
                readSignalStateFor4K();
            else
                nextDevice();
        }
    } else if (tag == m_dvi4kTag) {
        QByteArray flags;
        // If the flags cannot be read or are not exactly one byte, the signal state taken from the
        // parameter block stands.
        if (TGProtocolParser::parseSourceState(reply, &flags) && flags.size() == 1) {
            SignalSourceModelData *source = device->getSignalSource();
            const quint8 flag = quint8(flags.at(0));
            source->setIDviFlagFor4K(flag);
            // A flag bit counts only if it belongs to the source type stored by the previous step.
            // With flags 0x05, a type of DualDVI matches through 0x04, which lies in 0x3C, and
            // gives a signal; HDMI20 would need 0x02 and gives none.
            const int type = source->getSignalType();
            bool signal = false;
            if (flag & 0x01)
                signal = signal || type == VideoSource_SDI;
            if (flag & 0x02)
                signal = signal || type == VideoSource_HDMI20;
            if (flag & 0x3C)
                signal = signal || type == VideoSource_DualDVI;
            if (flag & 0x40)
                signal = signal || type == VideoSource_DP12;
            source->setIStatusSignal(signal ? VideoSourceSignal : VideoSourceNoSignal);
        }
        nextDevice();
    } else {
        // A tag that fits no request still moves the run on, as nothing else would send the next
        // request.
        nextDevice();
    }
    // Released last because reply is the same object as e and the branches above read from it.
    TGProtocolParser::DeletcPackage(e);
}
