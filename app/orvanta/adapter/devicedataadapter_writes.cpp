/*
 * Sends setting changes to receiving cards and sending cards, and copies the written values into
 * the cached device records. Receiving-card setters fill a ScanBoardMsg and pass through
 * sendScannerWrite; most sending-card setters fill a SenderDataInfo through sendSenderWrite, which
 * hands the write to runSendCardOperation. Both paths keep the values and the address of the write
 * in m_last... members. The two Updata... methods later take a result that flags what was written
 * and read the values back from those members, so the members must still belong to that write when
 * the result arrives. Save and synchronisation requests change no cached setting.
 */
#include "adapter/devicedataadapter.h"

#include "adapter/adapterlog.h"
#include "adapter/videosourcecodes.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "iorvserverbaseproxy.h"
#include "resultdata.h"
#include "scanneraccessor.h"
#include "sendcardaccessor.h"
#include "tgprotocolparser.h"

namespace {

constexpr int SaveTimeoutMs = 3000;
const QString SaveTag = QStringLiteral("writeSaveSendCardsParameters");
const QString SyncTag = QStringLiteral("WriteSyncControlInfo");

// Cache-only items of the colour records.
enum CacheOnlyItem { CorrectionItem = 1, GamutItem = 2 };

// The capability entry is a pointer that may be null, so it is tested before Number is read. A
// device without the entry counts as having a single input.
bool dualDviSource(int source, const DeviceCapability &capability)
{
    return source == 80 && capability.m_dualDviInput && capability.m_dualDviInput->Number >= 2;
}

// A device with no input property record gives false, the same as one whose record has SetInput
// off.
bool setInput(const DeviceCapability &capability)
{
    return capability.m_inputProperty && capability.m_inputProperty->SetInput;
}

} // namespace

// ---------------------------------------------------------------- receiving cards

bool DeviceDataAdapter::sendScannerWrite(const ScanBoardMsg &message, void (ScannerAccessor::*operation)(ScanBoardMsg),
                                         bool withBackup, bool remember)
{
    // Common path of the receiving-card setters: check the link, refuse an overlapping write,
    // collect the targets, remember the message, then start the accessor's operation. The order
    // matters, because each refusal returns before any member or accessor setting has changed.
    if (!IsConnectHW() || !m_scannerAccessor)
        return false;
    if (m_scannerAccessor->isWaiting()) {
        // The running write waits for its answers further up this thread's
        // stack; a second one would change its targets and cached message.
        qCWarning(lcAdapter) << "receiving-card write refused: another one is running";
        return false;
    }
    const QList<DeviceBase> targets = GetSendDevice();
    // Nothing to write to is no write: the caller must not report success.
    if (targets.isEmpty())
        return false;
    // Message and targets are stored as a pair and before the operation starts. The operation may
    // wait for its answers inside the call, so the cache update can run before this method
    // returns. Keeping the targets here also means that a later change of selection does not move
    // the values to other cards.
    if (remember) {
        m_lastScanBoardMsg = message;
        m_lastScanBoardTargets = selectedColourTargets();
    }
    // An empty list is passed when no backup is wanted, instead of leaving the call out, so that
    // the backup list of an earlier write is not carried over.
    m_scannerAccessor->setSysBackupInfoList(withBackup ? getDeviceBackupInfo() : QList<BackInfo>());
    // The operation receives the message alone, so the addresses have to be in the accessor before
    // it is called.
    m_scannerAccessor->setWriteDeviceList(targets);
    (m_scannerAccessor->*operation)(ScanBoardMsg(message));
    // True means that the operation was called for at least one target. The operation returns
    // nothing, so its outcome is not known from this value.
    return true;
}

// The value has to lie within 0 to 255, since the cast keeps the low eight bits: 300 would go out
// as 44. The other brightness setters convert in the same way.
bool DeviceDataAdapter::sendGlobalBrightness(int value)
{
    ScanBoardMsg message;
    message.brightness = quint8(value);
    return sendScannerWrite(message, &ScannerAccessor::SendGlobalBrightness, true, true);
}

bool DeviceDataAdapter::sendRedBrightness(int value)
{
    ScanBoardMsg message;
    message.redBrightness = quint8(value);
    return sendScannerWrite(message, &ScannerAccessor::SendRBrightness, true, true);
}

bool DeviceDataAdapter::sendGreenBrightness(int value)
{
    ScanBoardMsg message;
    message.greenBrightness = quint8(value);
    return sendScannerWrite(message, &ScannerAccessor::SendGBrightness, true, true);
}

bool DeviceDataAdapter::sendBlueBrightness(int value)
{
    ScanBoardMsg message;
    message.blueBrightness = quint8(value);
    return sendScannerWrite(message, &ScannerAccessor::SendBBrightness, true, true);
}

// One value goes into all three channels. Each field has to be filled, because updateColourRecord
// copies red, green and blue separately from the remembered message.
bool DeviceDataAdapter::sendRGBBrightness(int value)
{
    ScanBoardMsg message;
    message.redBrightness = quint8(value);
    message.greenBrightness = quint8(value);
    message.blueBrightness = quint8(value);
    return sendScannerWrite(message, &ScannerAccessor::SendALLBrightness, true, true);
}

bool DeviceDataAdapter::sendGammaData(int value)
{
    // Gamma is written on top of a copy of m_firstScanBoardMsg, so the fields not set here keep
    // the values of that message. Without it there is no base to start from and nothing is sent.
    if (!m_firstScanBoardMsg)
        return false;
    ScanBoardMsg message(*m_firstScanBoardMsg);
    message.gamma = qint8(value);
    return sendScannerWrite(message, &ScannerAccessor::SendGammaValue, true, true);
}

bool DeviceDataAdapter::sendRGBGain(int red, int green, int blue)
{
    // As with gamma, the message is a copy of m_firstScanBoardMsg with the three gains replaced.
    if (!m_firstScanBoardMsg)
        return false;
    // A step missing from the chip's table gives -1, which is no register code.
    for (int gain : {red, green, blue}) {
        // The check comes before the narrowing to 16 bits, which would turn -1 into 65535 and hide
        // it. 65535 itself passes, 65536 is refused, and one bad channel stops the write of all
        // three.
        if (gain < 0 || gain > 0xFFFF) {
            qCWarning(lcAdapter) << "gain write refused: no register code" << gain;
            return false;
        }
    }
    ScanBoardMsg message(*m_firstScanBoardMsg);
    message.redGain = quint16(red);
    message.greenGain = quint16(green);
    message.blueGain = quint16(blue);
    return sendScannerWrite(message, &ScannerAccessor::SendGainValue, true, true);
}

bool DeviceDataAdapter::sendColorTempData(int temperature, int red, int green, int blue)
{
    // The three brightness values travel with the temperature, and updateColourRecord stores all
    // four together once the result confirms the temperature write.
    ScanBoardMsg message;
    message.colorTemperature = quint32(temperature);
    message.redBrightness = quint8(red);
    message.greenBrightness = quint8(green);
    message.blueBrightness = quint8(blue);
    return sendScannerWrite(message, &ScannerAccessor::sendColorTempValue, true, true);
}

bool DeviceDataAdapter::sendBitParam(bool on)
{
    // The message is remembered like that of a colour write, but updateColourRecord copies no bit
    // mode, so the cached colour values do not take this setting over.
    ScanBoardMsg message;
    message.bitModeOn = on;
    return sendScannerWrite(message, &ScannerAccessor::SendenableBitCmd, true, true);
}

bool DeviceDataAdapter::sendZedadUzar(bool on, int level)
{
    ScanBoardMsg message;
    message.zedadUzarOn = on;
    message.zedadUzarLevel = level;
    return sendScannerWrite(message, &ScannerAccessor::SendBitZedadUzarCmd, true, true);
}

bool DeviceDataAdapter::setScreenSelfTest(enumTestMode test, enumKillMode kill, enumLockMode lock)
{
    ScanBoardMsg message;
    message.lockMode = quint8(lock);
    message.killMode = quint8(kill);
    message.selfTestMode = quint8(test);
    // Both modes at 0 mean release, and then all three apply flags are set so that lock, kill and
    // self-test are written together. Otherwise a mode is applied when it is 255. With kill 255
    // and lock 0, for example, applyKillMode is true while applyLockMode and applySelfTestMode
    // stay false.
    const bool release = kill == 0 && lock == 0;
    message.applyLockMode = lock == 255 || release;
    message.applyKillMode = kill == 255 || release;
    message.applySelfTestMode = release;
    // The write is neither backed up nor remembered, so m_lastScanBoardMsg still describes the
    // last colour write.
    return sendScannerWrite(message, &ScannerAccessor::SendSelfTestCmd, false, false);
}

bool DeviceDataAdapter::setMapping(bool on)
{
    // Not remembered either, for the same reason as the self-test: mapping has no place in the
    // colour records.
    ScanBoardMsg message;
    message.mappingOn = on;
    return sendScannerWrite(message, &ScannerAccessor::SendMappingCmd, false, false);
}

void DeviceDataAdapter::setColorTempRGBData(int red, int green, int blue)
{
    if (m_scannerAccessor)
        m_scannerAccessor->setColorTempRGBValue(red, green, blue);
}

// These run when another accessor's write ends, possibly while a
// receiving-card write still waits for its answer: they keep their values
// apart from the last message, which that write's cache update reads.
bool DeviceDataAdapter::setCorrectionType(int type)
{
    // Nothing is sent here. The value goes straight into the records of the current selection,
    // with a null result so that changeColourRecords copies no field of the last message.
    m_lastCorrectionType = type;
    updateColourRecords(selectedColourTargets(), nullptr, CorrectionItem);
    return true;
}

bool DeviceDataAdapter::setColourGamutSwitch(bool on, const QString &preset)
{
    m_lastGamutSwitch = on;
    // Switching off clears the preset, so the records do not keep the name of a preset that no
    // longer applies.
    m_lastGamutPreset = on ? preset : QString();
    updateColourRecords(selectedColourTargets(), nullptr, GamutItem);
    return true;
}

// ---------------------------------------------------------------- sending cards

bool DeviceDataAdapter::sendSenderWrite(const std::function<bool(SenderDataInfo &, const DeviceCapability &)> &fill,
                                        void (SendCardAccessor::*operation)())
{
    // Common path of the sending-card setters. The fill callback puts the setting into a fresh
    // record and may refuse by returning false; the operation is then run by runSendCardOperation.
    // The target needs a known capability, because the callback receives it by reference.
    if (!IsConnectHW() || !m_sendCardAccessor)
        return false;
    const DeviceBase address = GetSendSenderDevice();
    const DeviceCapability *capability = GetDeviceInfo(address);
    if (!capability)
        return false;
    // The record starts from its defaults, so a callback has to set each field that its operation
    // needs; nothing is carried over from the previous write.
    SenderDataInfo info;
    if (!fill(info, *capability))
        return false;
    // Address and record are captured by value, so the step depends neither on this call's locals
    // nor on a later selection. The m_last... members are set inside the step rather than before
    // it, so that they change together with the accessor's own data and match the write that is
    // starting.
    runSendCardOperation(SendCardStep::Write, [this, address, info, operation] {
        m_lastSenderInfo = info;
        m_lastSenderTarget = address;
        SendCardAccessor *accessor = m_sendCardAccessor;
        accessor->setWriteDevice(address);
        accessor->setSendCardDataInfo(info);
        (accessor->*operation)();
    });
    return true;
}

bool DeviceDataAdapter::switchVideoSourceType(enumVideoSourceSwitchType kind, int source)
{
    return sendSenderWrite(
        [kind, source](SenderDataInfo &info, const DeviceCapability &capability) {
            // A fixed source goes out as mode 90 with its hardware input code, automatic switching
            // as 255 in both fields. UpdataSelectedDeviceInfo later turns dviSelect back into a
            // source number, so the two conversions must stay each other's inverse.
            if (kind != VideoSourceSwitch_Auto) {
                info.dviMode = 90;
                info.dviSelect = quint8(VideoSourceCodes::hardwareInputFromSource(source));
            } else {
                info.dviMode = 255;
                info.dviSelect = 255;
            }
            info.sourceType = quint8(VideoSourceCodes::edidFromSourceForWrite(source));
            if (source == 80 && capability.m_dualDviInput && capability.m_dualDviInput->Number > 1)
                info.isEachSourceCanSet = true;
            info.isMutiplySourceLayout = setInput(capability);
            return true;
        },
        &SendCardAccessor::SetSourceType);
}

bool DeviceDataAdapter::switchAudioSourceType(int source)
{
    // The callback does not use the capability, yet sendSenderWrite still refuses a device that
    // has none.
    return sendSenderWrite(
        [source](SenderDataInfo &info, const DeviceCapability &) {
            info.audioControlMode = quint8(source);
            return true;
        },
        &SendCardAccessor::SetAudioControlMode);
}

bool DeviceDataAdapter::switchVideoSourceParam(int source, const VideoSourceEDIDParam &p)
{
    return sendSenderWrite(
        [source, p](SenderDataInfo &info, const DeviceCapability &capability) {
            info.sourceType = quint8(VideoSourceCodes::edidFromSourceForWrite(source));
            info.hdEnable = quint8(p.hdEnable & 0xFF);
            info.refreshRate = p.refreshRate;
            info.inputWidth = p.width;
            info.inputHeight = p.height;
            // The full size is stored in the dvi4K fields as well, because inputWidth and
            // inputHeight may be replaced by the size of one window below.
            info.dvi4KWidth = p.width;
            info.dvi4KHeight = p.height;
            if (dualDviSource(source, capability)) {
                info.isEachSourceCanSet = true;
                info.dvi4KMode = p.edidMode;
                // With two DVI inputs the input size becomes that of the first window. For a 3840
                // x 2160 setting whose first window runs from (0,0) to (1919,1079), inputWidth is
                // 1920 and inputHeight 1080 while dvi4KWidth stays 3840. Without windows the full
                // size remains.
                if (!p.rects.isEmpty()) {
                    const QRect &first = p.rects.first();
                    // QRect's right and bottom are inclusive, so one is added to get the size
                    // back.
                    info.inputWidth = first.right() - first.left() + 1;
                    info.inputHeight = first.bottom() - first.top() + 1;
                }
                info.dvi4KWindows = p.rects;
            }
            info.isMutiplySourceLayout = setInput(capability);
            return true;
        },
        &SendCardAccessor::SetEDID);
}

bool DeviceDataAdapter::SetVideoSourceStretchParam(int source, const VideoSourceStrecthParam &p)
{
    return sendSenderWrite(
        [source, p](SenderDataInfo &info, const DeviceCapability &) {
            // Two switches become one mode. With the first off it is 0, whatever the second says;
            // with the first on it is 1, or 2 when the second is on too.
            info.scalingMode = !p.firstSwitch ? 0 : (p.secondSwitch ? 2 : 1);
            info.inputCutX = p.inputCut.left();
            info.inputCutY = p.inputCut.top();
            // The edges are inclusive: a cut from 100 to 739 is 640 wide. The cache update
            // rebuilds the rectangle from position and size, so left edge and width must go
            // together.
            info.inputCutWidth = p.inputCut.right() - p.inputCut.left() + 1;
            info.inputCutHeight = p.inputCut.bottom() - p.inputCut.top() + 1;
            info.windowX = p.window.left();
            info.windowY = p.window.top();
            info.windowWidth = p.window.right() - p.window.left() + 1;
            info.windowHeight = p.window.bottom() - p.window.top() + 1;
            info.sourceType = quint8(VideoSourceCodes::edidFromSourceForWrite(source));
            return true;
        },
        &SendCardAccessor::SetIntercept);
}

bool DeviceDataAdapter::SetVideoSourceColorParamOfHue(int source, const VideoSourceColorParam &p)
{
    return sendSenderWrite(
        [source, p](SenderDataInfo &info, const DeviceCapability &) {
            // The callback sets one colour item and the source code. Contrast and saturation work
            // the same way, each with its own operation, so that the result can flag one item at a
            // time.
            info.hue = p.hue;
            info.sourceType = quint8(VideoSourceCodes::edidFromSourceForWrite(source));
            return true;
        },
        &SendCardAccessor::SetHue);
}

bool DeviceDataAdapter::SetVideoSourceColorParamOfContrast(int source, const VideoSourceColorParam &p)
{
    return sendSenderWrite(
        [source, p](SenderDataInfo &info, const DeviceCapability &) {
            info.contrast = p.contrast;
            info.sourceType = quint8(VideoSourceCodes::edidFromSourceForWrite(source));
            return true;
        },
        &SendCardAccessor::SetContrast);
}

bool DeviceDataAdapter::SetVideoSourceColorParamOfSaturation(int source, const VideoSourceColorParam &p)
{
    return sendSenderWrite(
        [source, p](SenderDataInfo &info, const DeviceCapability &) {
            info.saturation = p.saturation;
            info.sourceType = quint8(VideoSourceCodes::edidFromSourceForWrite(source));
            return true;
        },
        &SendCardAccessor::SetSaturation);
}

bool DeviceDataAdapter::setCurrentDeviceDVIOffsetX(int x)
{
    if (!IsConnectHW() || !m_sendCardAccessor)
        return false;
    const DeviceBase address = GetSendSenderDevice();
    const DeviceCapability *capability = GetDeviceInfo(address);
    // An unknown capability does not stop the write, unlike in sendSenderWrite; it just goes out
    // without the save flag.
    const bool save = capability && capability->m_sendProperty && capability->m_sendProperty->SendScreenAndSave;
    runSendCardOperation(SendCardStep::Write, [this, address, x, save] {
        m_lastSenderTarget = address;
        // Starts from the accessor's present record rather than an empty one, so the other
        // settings in it survive. m_lastSenderInfo is not touched, which is why
        // UpdataSelectedDeviceInfo takes the offsets from the accessor.
        SenderDataInfo record = m_sendCardAccessor->SendCardDataInfo();
        record.dviOffsetX = x;
        m_sendCardAccessor->setSendCardDataInfo(record);
        m_sendCardAccessor->SetDviOffsetX(address, x, save);
    });
    return true;
}

bool DeviceDataAdapter::setCurrentDeviceDVIOffsetY(int y)
{
    if (!IsConnectHW() || !m_sendCardAccessor)
        return false;
    const DeviceBase address = GetSendSenderDevice();
    const DeviceCapability *capability = GetDeviceInfo(address);
    const bool save = capability && capability->m_sendProperty && capability->m_sendProperty->SendScreenAndSave;
    runSendCardOperation(SendCardStep::Write, [this, address, y, save] {
        m_lastSenderTarget = address;
        // The record is read when the step runs, not when the setter is called, so a horizontal
        // offset stored by an earlier step is still in it.
        SenderDataInfo record = m_sendCardAccessor->SendCardDataInfo();
        record.dviOffsetY = y;
        m_sendCardAccessor->setSendCardDataInfo(record);
        m_sendCardAccessor->SetDviOffsetY(address, y, save);
    });
    return true;
}

bool DeviceDataAdapter::setCurrentDeviceOffset(DeviceBaseInfo *device, int x, int y)
{
    // The device number is narrowed to 8 bits and each offset to a signed 16-bit value, so x and y
    // must lie within -32768 to 32767.
    if (device && m_sendCardAccessor)
        m_sendCardAccessor->setVideoScreenOffset(device->getCommPortName(), uchar(device->getDeviceID()), short(x),
                                                 short(y));
    return true;
}

// ---------------------------------------------------------------- save and synchronisation

void DeviceDataAdapter::sendSaveFlashCommand(DeviceBaseInfo *device)
{
    if (!device || !m_proxy)
        return;
    PackageRequestWriteData *package = TGProtocolParser::writeSaveSendCardsParameters(
        device->getCommPortName(), quint8(device->getDeviceID()), SaveTimeoutMs, SaveTag, false);
    if (!package)
        return;
    // Connected before sending, so that a quick answer still finds its handler.
    connect(package, &PackageBase::CompleteRequestEvent, this, &DeviceDataAdapter::CompletedSaveFlash);
    // An accepted package is released in CompletedSaveFlash. A refused one will not get there, so
    // it has to be cleared here.
    if (!m_proxy->SendRequestWriteData(package)) {
        qCWarning(lcAdapter) << "save request refused by the link:" << device->getCommPortName();
        PackageBase::clear(package);
    }
}

void DeviceDataAdapter::sendSyncControlInfo(DeviceBaseInfo *device, bool enable, int first, int second)
{
    if (!device || !m_proxy)
        return;
    // Five bytes, zero unless set: the switch at 0, the low byte of first at 1 and of second at 3.
    // Switching on with 1 and 2 gives 01 01 00 02 00.
    QByteArray data(5, '\0');
    data[0] = char(enable ? 1 : 0);
    data[1] = char(first & 0xFF);
    data[3] = char(second & 0xFF);
    PackageRequestWriteData *package = TGProtocolParser::WriteApplyScreenInfoFlag(
        device->getCommPortName(), quint8(device->getDeviceID()), SaveTimeoutMs, false, SyncTag, data);
    if (!package)
        return;
    // Shares the handler of the save request; the tag in the log tells the two apart. Ownership of
    // the package follows the same rule as there.
    connect(package, &PackageBase::CompleteRequestEvent, this, &DeviceDataAdapter::CompletedSaveFlash);
    if (!m_proxy->SendRequestWriteData(package)) {
        qCWarning(lcAdapter) << "synchronisation request refused by the link:" << device->getCommPortName();
        PackageBase::clear(package);
    }
}

void DeviceDataAdapter::CompletedSaveFlash(void *, PackageBase *package)
{
    if (!package)
        return;
    // A lost save means parameters lost at power-off: it is at least logged.
    if (!package->isPackageSuccess())
        qCWarning(lcAdapter) << "request failed:" << package->getTag() << package->getPortName()
                             << package->getDesAddr();
    // The handler runs inside a signal of the package itself, so the package must not be deleted
    // directly. Disconnecting first keeps a further signal from reaching this object before the
    // deferred deletion takes place.
    disconnect(package, nullptr, this, nullptr);
    package->deleteLater();
}

void DeviceDataAdapter::SaveParameter(const QList<DeviceBaseInfo *> &devices, const QList<CabinetInfo *> &cabinets)
{
    SetSenderCardSaveCmd(devices);
    SetScanBoardSaveCmd(devices, cabinets);
}

void DeviceDataAdapter::SetSenderCardSaveCmd(const QList<DeviceBaseInfo *> &devices)
{
    // Devices are turned into addresses here, so the step below holds no device pointers that
    // could be gone by the time it runs. Null entries and devices whose online state is not 1 are
    // left out.
    QList<DeviceBase> addresses;
    for (const DeviceBaseInfo *device : devices) {
        if (device && device->getDevOnlineState() == 1)
            addresses.append(wholeDevice(device->getCommPortName(), device->getDeviceID()));
    }
    runSendCardOperation(SendCardStep::Write, [this, addresses] { m_sendCardAccessor->SaveParameter(addresses); });
}

void DeviceDataAdapter::SetScanBoardSaveCmd(const QList<DeviceBaseInfo *> &devices,
                                            const QList<CabinetInfo *> &cabinets)
{
    if (!m_scannerAccessor)
        return;
    // The list mixes two kinds of address: whole devices first, then single receiving cards taken
    // from the cabinets. Both kinds require the online state to be 1.
    QList<DeviceBase> addresses;
    for (const DeviceBaseInfo *device : devices) {
        if (device && device->getDevOnlineState() == 1)
            addresses.append(wholeDevice(device->getCommPortName(), device->getDeviceID()));
    }
    for (const CabinetInfo *cabinet : cabinets) {
        const DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        if (!device || device->getDevOnlineState() != 1)
            continue;
        // Starts as the address of the whole device and is narrowed to one card by setting the
        // port and the card index.
        DeviceBase address = wholeDevice(device->getCommPortName(), device->getDeviceID());
        address.portIndex = quint8(cabinet->getUnPortID());
        address.scannerIndex = cabinet->getUnConnectID();
        addresses.append(address);
    }
    m_scannerAccessor->setWriteDeviceList(addresses);
    m_scannerAccessor->SaveScanBoardParameter();
}

void DeviceDataAdapter::scannerSaveParameterCmd(const QList<CabinetInfo *> &cabinets)
{
    if (!m_scannerAccessor)
        return;
    // One save command is sent per communication port, however many cabinets share it. The ports
    // keep the order in which the cabinets first name them.
    QStringList ports;
    for (const CabinetInfo *cabinet : cabinets) {
        const DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        if (device && !ports.contains(device->getCommPortName()))
            ports.append(device->getCommPortName());
    }
    // The bookkeeping is complete before the first command goes out, so an answer that arrives
    // during the loop finds the full list of pending ports. An empty list leaves the running flag
    // off.
    m_scannerSaveRunning = !ports.isEmpty();
    m_scannerSavePending = ports;
    m_scannerSaveFailed.clear();
    for (int i = 0; i < ports.size(); ++i) {
        DeviceBase address = wholeDevice(ports.at(i), 0xFF);
        // The second argument marks the last command: three ports give false, false, true.
        m_scannerAccessor->sendScannerSaveCmd(address, i == ports.size() - 1);
    }
}

// ---------------------------------------------------------------- cache updates

void DeviceDataAdapter::UpdataSelectedDeviceInfo(ResultDataOfDevice *result)
{
    if (!result)
        return;
    // The record is looked up by the target of the last write, not by the current selection, which
    // may have changed since. The result says which item was written, and the value comes from
    // m_lastSenderInfo or the accessor. The chain below handles the first flag that is set and
    // ignores the rest.
    DevicePropertyData *record =
        GetDevicePropertyData(GetDevicePropertyDataKey(m_lastSenderTarget.comName, m_lastSenderTarget.senderIndex));
    if (!record)
        return;
    InputParam &input = record->m_inputParam;
    const int source = input.currentSource;
    // Contrast, hue and saturation are stored if the current source already has an entry. Scaling
    // and EDID use the index operator instead, which creates a missing entry.
    auto entry = input.sources.find(source);
    const bool hasEntry = entry != input.sources.end();
    const SenderDataInfo &last = m_lastSenderInfo;

    if (result->contrastWritten) {
        if (hasEntry)
            entry->m_contrast = last.contrast;
    } else if (result->hueWritten) {
        if (hasEntry)
            entry->m_hue = last.hue;
    } else if (result->saturationWritten) {
        if (hasEntry)
            entry->m_saturation = last.saturation;
    } else if (result->audioControlWritten) {
        input.audioSource = last.audioControlMode;
    } else if (result->sourceTypeWritten) {
        // Translates the hardware input code that was sent back into a source number, the reverse
        // of switchVideoSourceType.
        input.currentSource = VideoSourceCodes::sourceFromHardwareInput(last.dviSelect);
        storeEdid(record, m_sendCardAccessor->SendCardDataInfo());
    } else if (result->dviOffsetXWritten) {
        input.dviOffsetX = qint16(m_sendCardAccessor->SendCardDataInfo().dviOffsetX);
    } else if (result->dviOffsetYWritten) {
        input.dviOffsetY = qint16(m_sendCardAccessor->SendCardDataInfo().dviOffsetY);
    } else if (result->interceptWritten) {
        VideoSourceParam &scaling = input.sources[source];
        scaling.m_scaleEnabled = last.scalingMode == 1 || last.scalingMode == 2;
        scaling.m_autoFullScreen = last.scalingMode != 0;
        // This QRect constructor takes position and size, so it undoes the added one in
        // SetVideoSourceStretchParam: left 100 and width 640 give a right edge of 739 again.
        scaling.m_inputCut = QRect(last.inputCutX, last.inputCutY, last.inputCutWidth, last.inputCutHeight);
        scaling.m_outputWindow = QRect(last.windowX, last.windowY, last.windowWidth, last.windowHeight);
    } else if (result->edidWritten) {
        VideoSourceParam &edid = input.sources[source];
        edid.m_edidMode = last.dvi4KMode;
        edid.m_hdMode = last.hdEnable;
        const int w = last.inputWidth;
        const int h = last.inputHeight;
        edid.m_width = w;
        edid.m_height = h;
        // Rounds to the nearest whole rate, so 59.94 is stored as 60.
        edid.m_refreshRate = int(last.refreshRate + 0.5);
        edid.m_resolutions.clear();
        int rows = 2;
        int columns = 2;
        // The timings are laid out as four tiles, stacked in one column for these three modes and
        // two by two for the others.
        if (last.dvi4KMode == 1 || last.dvi4KMode == 3 || last.dvi4KMode == 6) {
            rows = 4;
            columns = 1;
        }
        // The tiles are appended, so the old ones must go first or each write would add four more.
        edid.m_timings.clear();
        for (int r = 0; r < rows; ++r) {
            // Each tile has the written input size, and its corners are inclusive. With 1920 x
            // 1080, row 1 and column 0 give (0,1080) to (1919,2159). The tiles are stored row by
            // row.
            for (int c = 0; c < columns; ++c)
                edid.m_timings.append(QRect(QPoint(c * w, r * h), QPoint((c + 1) * w - 1, (r + 1) * h - 1)));
        }
    }
}

void DeviceDataAdapter::UpdataSelectedScanBoardInfo(ResultDataOfDevice *result)
{
    // While a read-back is running, the write is also noted per target, with its own copy of the
    // message, so that a following write cannot change the noted values. The records are updated
    // at once in either case.
    if (m_readingBack && result) {
        const ColourWrite write = colourWriteOf(result, m_lastScanBoardMsg);
        for (const ColourTarget &target : qAsConst(m_lastScanBoardTargets))
            m_writesDuringRead.append({target, write});
    }
    updateColourRecords(m_lastScanBoardTargets, result, 0);
}

QList<DeviceDataAdapter::ColourTarget> DeviceDataAdapter::selectedColourTargets() const
{
    // Turns the selection into targets of three sizes: whole devices, ports and single cards.
    // Indexes that a size does not use are 0 and are not looked at by targetHolds. Cabinets
    // without a device are skipped.
    QList<ColourTarget> targets;
    for (const DeviceBaseInfo *device : m_selectedDevices)
        targets.append({device->getCommPortName(), device->getDeviceID(), false, true, 0, 0});
    for (const PortInfo *port : m_selectedPorts)
        targets.append({port->getCommPortName(), port->getDeviceID(), true, false, port->getPortIndex(), 0});
    for (const SelectedCabinet &cabinet : m_selectedCabinets) {
        if (cabinet.hasDevice)
            targets.append({cabinet.port, cabinet.deviceId, false, false, cabinet.portIndex, cabinet.cardIndex});
    }
    return targets;
}

void DeviceDataAdapter::updateColourRecords(const QList<ColourTarget> &targets, const ResultDataOfDevice *result,
                                            int cacheOnlyItems)
{
    for (const ColourTarget &target : targets)
        changeColourRecords(target, result, cacheOnlyItems);
}

void DeviceDataAdapter::ChangeScanBoardInfo(const QString &port, int deviceId, ResultDataOfDevice *result,
                                            bool byPort, bool wholeDevice, int portIndex, int cardIndex)
{
    // Updates one explicitly named target. The values still come from m_lastScanBoardMsg, so the
    // result must belong to the last remembered write.
    changeColourRecords({port, deviceId, byPort, wholeDevice, portIndex, cardIndex}, result, 0);
}

void DeviceDataAdapter::changeColourRecords(const ColourTarget &target, const ResultDataOfDevice *result,
                                            int cacheOnlyItems)
{
    DevicePropertyData *record = GetDevicePropertyData(GetDevicePropertyDataKey(target.port, target.deviceId));
    if (!record)
        return;
    // Without a result the write stays empty and is not applied below, which keeps the last
    // message out of the cache-only updates.
    const ColourWrite write = result ? colourWriteOf(result, m_lastScanBoardMsg) : ColourWrite();
    for (auto it = record->m_colorParams.begin(); it != record->m_colorParams.end(); ++it) {
        if (!targetHolds(target, it.key()))
            continue;
        if (result)
            updateColourRecord(&it.value(), write);
        // The cache-only setters carry their item in place of a result.
        if (cacheOnlyItems & CorrectionItem)
            it.value().correctionType = m_lastCorrectionType;
        if (cacheOnlyItems & GamutItem) {
            it.value().colorGamutSwitch = m_lastGamutSwitch;
            it.value().colorGamutPreset = m_lastGamutPreset;
        }
    }
}

bool DeviceDataAdapter::targetHolds(const ColourTarget &target, const QString &cardKey)
{
    // The part of the key before the first dash is the port index, so a key starting with "2-"
    // belongs to port 2. This test comes first, so byPort wins over wholeDevice if both are set.
    if (target.byPort)
        return cardKey.section(QLatin1Char('-'), 0, 0).toInt() == target.portIndex;
    if (target.wholeDevice)
        return true;
    return cardKey == GetScanBoardDataKey(target.portIndex, target.cardIndex);
}

DeviceDataAdapter::ColourWrite DeviceDataAdapter::colourWriteOf(const ResultDataOfDevice *result,
                                                                const ScanBoardMsg &message)
{
    // The result must not be null; both callers check it. The message is copied, so the returned
    // value stays valid when the next write replaces the remembered one.
    ColourWrite write;
    write.message = message;
    write.blue = result->blueBrightnessWritten;
    write.gain = result->gainWritten;
    write.green = result->greenBrightnessWritten;
    write.gamma = result->gammaWritten;
    write.global = result->globalBrightnessWritten;
    write.red = result->redBrightnessWritten;
    // The temperature counts as written when all four parts succeeded. If one is missing, neither
    // the temperature nor the brightness values sent with it are stored through this flag.
    write.temperature = result->colorTempRedWritten && result->colorTempVirtualRedWritten
                        && result->colorTempGreenWritten && result->colorTempBlueWritten;
    return write;
}

void DeviceDataAdapter::updateColourRecord(ColorParam *colour, const ColourWrite &write)
{
    // Every item the write carried, so that a write of all three
    // brightnesses updates all three.
    const ScanBoardMsg &m = write.message;
    if (write.blue)
        colour->blueBrightness = m.blueBrightness;
    if (write.gain) {
        colour->redGain = m.redGain;
        colour->greenGain = m.greenGain;
        colour->blueGain = m.blueGain;
    }
    if (write.green)
        colour->greenBrightness = m.greenBrightness;
    // The message holds gamma as a signed byte and the record as an unsigned one. The cast
    // restores the value that was set: 200 travels as -56 and is stored as 200.
    if (write.gamma)
        colour->gamma = quint8(m.gamma);
    if (write.global)
        colour->globalBrightness = m.brightness;
    if (write.red)
        colour->redBrightness = m.redBrightness;
    // sendColorTempData sends the brightness values along with the temperature, so they are stored
    // here even when no separate brightness flag is set.
    if (write.temperature) {
        colour->colorTemperature = qint32(m.colorTemperature);
        colour->redBrightness = m.redBrightness;
        colour->greenBrightness = m.greenBrightness;
        colour->blueBrightness = m.blueBrightness;
    }
}
