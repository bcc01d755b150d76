/*
 * Runs the sending-card operations one at a time and reads the settings of the listed devices back
 * into the property cache. For each device the chain goes from sender information to EDID, for one
 * model on to the coaxial state, and then to the receiving cards, after which the next device
 * starts. Completions drive it: m_sendCardStep tells which operation a result belongs to, and
 * m_readingDevice and m_readingIndex tell which device is being read. A failed information or EDID
 * read does not stop the chain, so the remaining devices are still read. Results are passed on by
 * signal, and their receivers release them.
 */
#include "adapter/devicedataadapter.h"

#include "adapter/adapterlog.h"
#include "adapter/portcount.h"
#include "adapter/videosourcecodes.h"

#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "iorvserverbaseproxy.h"
#include "resultdata.h"
#include "scanneraccessor.h"
#include "sendcardaccessor.h"
#include "tgprotocolparser.h"

#include <QEvent>
#include <QMetaMethod>
#include <QPointer>

#include <cmath>
#include <utility>

namespace {

// Every receiver of a result releases it (deleteLater), and one of them may
// run a nested event loop (a message box, a wait for the next write) before
// the others have looked at it: the result is kept until all have.
class ResultHold : public QObject
{
public:
    explicit ResultHold(QObject *result) : m_result(result) { result->installEventFilter(this); }
    // The filter is removed before the deletion is requested again, so this time the event takes
    // effect. The result may already be gone through a plain delete, which the QPointer shows as
    // null.
    ~ResultHold() override
    {
        if (!m_result)
            return;
        m_result->removeEventFilter(this);
        if (m_released)
            m_result->deleteLater();
    }
    // Returning true swallows the deferred delete, so the object survives a nested event loop. The
    // request is remembered and repeated by the destructor, however many receivers made one.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        m_released = true;
        return true;
    }

private:
    QPointer<QObject> m_result;
    bool m_released = false;
};

// Marks the coaxial request, so that slot_CompletedOperDataForHW can recognise its reply.
const QString CoaxialTag = QStringLiteral("ReadCoaxialportState");
constexpr int CoaxialTimeoutMs = 3000;
constexpr quint8 CoaxialBackupByte = 88; // "X"

// The read reply's rounding: add a half and drop the fraction.
int roundedRate(double rate)
{
    // For example 59.94 becomes 60.44 and then 60, while 59.4 becomes 59.9 and then 59.
    return int(rate + 0.5);
}

QRect inclusive(int x, int y, int width, int height)
{
    return QRect(x, y, width, height);
}

} // namespace

// ---------------------------------------------------------------- sending-card operations

void DeviceDataAdapter::runSendCardOperation(SendCardStep step, std::function<void()> start)
{
    if (!m_sendCardAccessor)
        return;
    if (m_sendCardStep != SendCardStep::None) {
        // Starting now would take the accessor from the running operation,
        // whose report would then never come.
        m_sendCardQueue.append(QueuedOperation{step, std::move(start)});
        return;
    }
    // Set before the start, because the operation may report before start returns.
    m_sendCardStep = step;
    start();
}

void DeviceDataAdapter::startNextSendCardOperation()
{
    // Harmless to call at any time: a running operation or an empty queue makes it return, so
    // completion handlers call it without checking first.
    if (m_sendCardStep != SendCardStep::None || m_sendCardQueue.isEmpty())
        return;
    QueuedOperation next = m_sendCardQueue.takeFirst();
    runSendCardOperation(next.step, std::move(next.start));
}

void DeviceDataAdapter::onSendCardResult(ResultDataBase *base)
{
    auto *result = qobject_cast<ResultDataOfDevice *>(base);
    // Takes the step and frees the accessor in one go. The local copy still says what the result
    // belongs to, while a follow-up started during the handling runs at once, ahead of the queue.
    const SendCardStep step = std::exchange(m_sendCardStep, SendCardStep::None);
    if (!result) {
        delete base;
    } else if (step == SendCardStep::MirrorRead || step == SendCardStep::MirrorWrite) {
        // The mirror steps report only failures; success comes as their own signals.
        forwardResult(result);
        if (step == SendCardStep::MirrorRead) {
            const int id = mirrorReadDevice();
            // The results may hold a value from an earlier read of this device. It is removed so
            // that the signal does not present it as the outcome of the failed one.
            if (id >= 0)
                m_mirrorResults[mirrorReadPort()].remove(quint8(id));
            endMirrorRead();
        } else {
            endMirrorWrite(false);
        }
    } else {
        handleResult(result, step);
    }
    // Comes last, so that the next step of a running chain gets the accessor before queued
    // operations do.
    startNextSendCardOperation();
}

void DeviceDataAdapter::NotifyCompletedEvent(ResultDataBase *base)
{
    auto *result = qobject_cast<ResultDataOfDevice *>(base);
    if (!result) {
        delete base;
        return;
    }
    // With step None the chain branches of handleResult cannot match, so a result arriving here
    // updates records and is forwarded but does not advance the read-back.
    handleResult(result, SendCardStep::None);
}

void DeviceDataAdapter::forwardResult(ResultDataOfDevice *result)
{
    // The receiver deletes the result; without one nobody would.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&DeviceDataAdapter::signals_NotifyCompletedEvent);
    if (isSignalConnected(signal)) {
        // Lives until the end of this block, that is until the emit has returned from the directly
        // connected receivers.
        const ResultHold hold(result);
        emit signals_NotifyCompletedEvent(this, result);
    } else
        result->deleteLater();
}

// Updates the cache from a result, forwards the result and, if it belongs to the running
// read-back, starts the next step. Once forwarded, the result belongs to its receivers and must
// not be touched, so whatever is needed afterwards is copied first.
void DeviceDataAdapter::handleResult(ResultDataOfDevice *result, SendCardStep step)
{
    const bool ok = result->resultType() == EResultType::ok;
    // A write result that arrives during a read-back must not move the chain on.
    const bool chainStep = m_readingBack && m_readingDevice && !result->isWrite();
    const QString port = m_readingDevice ? m_readingDevice->getCommPortName() : QString();
    const int id = m_readingDevice ? m_readingDevice->getDeviceID() : 0;
    const int model = m_readingDevice ? m_readingDevice->getDevModelID() : 0;

    // The result goes out first: the next step may report at once.
    const bool deviceInfo = result->deviceInfoRead;
    const bool edid = result->edidRead;
    const bool isWrite = result->isWrite();

    if (!ok) {
        forwardResult(result);
        if (chainStep && step == SendCardStep::Info && deviceInfo) {
            // The mark makes ReadOneDeviceEDID ignore the source stored in the record.
            findOrCreateRecord(port, id)->m_readSuccess = false;
            ReadOneDeviceEDID(model, port, id);
        } else if (chainStep && step == SendCardStep::Edid && edid) {
            findOrCreateRecord(port, id)->m_readSuccess = false;
            ReadScanBoardInfo(model, port, id);
        }
        return;
    }

    if (isWrite) {
        const bool sender = result->edidWritten || result->sourceTypeWritten || result->audioControlWritten
                            || result->hueWritten || result->saturationWritten || result->contrastWritten
                            || result->interceptWritten || result->dviOffsetXWritten || result->dviOffsetYWritten
                            || result->deviceInfoRead;
        const bool scanner = result->globalBrightnessWritten || result->redBrightnessWritten
                             || result->greenBrightnessWritten || result->blueBrightnessWritten || result->gainWritten
                             || result->gammaWritten || result->colorTempRedWritten
                             || result->colorTempVirtualRedWritten || result->colorTempGreenWritten
                             || result->colorTempBlueWritten;
        // The sender flags are tested first, so a result that carries flags of both groups updates
        // the sender record only. A write with none of the flags is just forwarded.
        if (sender)
            UpdataSelectedDeviceInfo(result);
        else if (scanner)
            UpdataSelectedScanBoardInfo(result);
        forwardResult(result);
        return;
    }

    if (chainStep && step == SendCardStep::Info && deviceInfo) {
        // Stored before forwarding, so receivers already find the new values in the cache, and so
        // does the EDID step, which takes the current source from this record.
        storeSenderInfo(findOrCreateRecord(port, id), m_sendCardAccessor->SendCardDataInfo());
        forwardResult(result);
        ReadOneDeviceEDID(model, port, id);
        return;
    }
    if (chainStep && step == SendCardStep::Edid && edid) {
        storeEdid(findOrCreateRecord(port, id), m_sendCardAccessor->SendCardDataInfo());
        forwardResult(result);
        continueAfterEdid();
        return;
    }
    forwardResult(result);
}

// ---------------------------------------------------------------- read-back chain

DevicePropertyData *DeviceDataAdapter::findOrCreateRecord(const QString &port, int deviceId)
{
    const QString key = GetDevicePropertyDataKey(port, deviceId);
    DevicePropertyData *record = m_propertyCache.value(key, nullptr);
    if (!record) {
        record = new DevicePropertyData;
        record->m_key = key;
        m_propertyCache.insert(key, record);
    }
    return record;
}

bool DeviceDataAdapter::IsEnable8BitLoad(quint8 hdByte)
{
    return hdByte != 90 && hdByte != 120;
}

// Returns -1 if a read-back is already running, else 0. The 0 means accepted, not finished: the
// end is told by signals_updateAllDeviceCompleted, which may be emitted before this method
// returns.
int DeviceDataAdapter::UpdateDeviceInfo()
{
    if (m_readingBack) {
        // Its completions would act on the device the new one reads.
        qCWarning(lcAdapter) << "read-back refused: one is running";
        return -1;
    }
    m_readingIndex = 0;
    deletedevicedataLater();
    // One object is allocated and reused; ReadNextDevice overwrites it with a copy of the list
    // entry. As a separate object it also lets getCoaxialportdevModel recognise the read-back by
    // comparing pointers.
    if (!m_readingDevice)
        m_readingDevice = new DeviceBaseInfo;
    if (!m_sendCardAccessor || !m_scannerAccessor) {
        // Nothing can be read before Init made the accessors; the read-back
        // still ends with its signal.
        emit signals_updateAllDeviceCompleted(this);
        return 0;
    }
    m_readingBack = true;
    // Writes made before this read-back must not be laid over the values it is going to read.
    m_writesDuringRead.clear();
    ReadNextDevice();
    return 0;
}

void DeviceDataAdapter::ReadNextDevice()
{
    // Also true at once for an empty list, which then completes without reading anything. The flag
    // is cleared before the signal, so a receiver may start a new read-back from its slot.
    if (m_readingIndex >= m_deviceList.size()) {
        m_readingBack = false;
        m_writesDuringRead.clear();
        emit signals_updateAllDeviceCompleted(this);
        startNextSendCardOperation();
        return;
    }
    *m_readingDevice = *m_deviceList.at(m_readingIndex);
    ReadOneDeviceInfo(m_readingDevice->getDevModelID(), m_readingDevice->getCommPortName(),
                      m_readingDevice->getDeviceID());
}

void DeviceDataAdapter::ReadOneDeviceInfo(int modelId, const QString &port, int deviceId)
{
    Q_UNUSED(modelId)
    emit signals_updateDeviceStart(this, m_readingIndex);
    const DeviceBase address = wholeDevice(port, deviceId);
    // The capability may be null for a device; the options that depend on it then stay off.
    const DeviceCapability *capability = GetDeviceInfo(address);
    SenderDataInfo info;
    info.isMutiplySourceLayout = capability && capability->m_inputProperty && capability->m_inputProperty->SetInput;
    info.isAdjustColorParam = capability != nullptr;
    info.isEachSourceCanSet = false;
    info.isZoom = false;
    info.readScreenOffset = capability && capability->IsSupport0220Address;
    // Address and options are captured by value and set right before the read. The operation may
    // have waited in the queue, and those ahead of it may have left other settings in the shared
    // accessor.
    runSendCardOperation(SendCardStep::Info, [this, address, info] {
        m_sendCardAccessor->setWriteDevice(address);
        m_sendCardAccessor->setSendCardDataInfo(info);
        m_sendCardAccessor->ReadSourceInfo();
    });
}

// Reads the EDID of the source that the information step found to be current. If there is none to
// read, it skips ahead to the receiving cards, so the chain does not stall.
void DeviceDataAdapter::ReadOneDeviceEDID(int modelId, const QString &port, int deviceId)
{
    const DeviceBase address = wholeDevice(port, deviceId);
    const DeviceCapability *capability = GetDeviceInfo(address);
    SenderDataInfo info;
    info.isMutiplySourceLayout = capability && capability->m_inputProperty && capability->m_inputProperty->SetInput;
    const DevicePropertyData *record = GetDevicePropertyData(GetDevicePropertyDataKey(port, deviceId));
    // After a failed information read the source is not known: the EDID is
    // read as for a device without a record.
    if (!record || !record->m_readSuccess) {
        info.isMutiplySourceLayout = false;
        info.isEachSourceCanSet = false;
    } else {
        const int source = record->m_inputParam.currentSource;
        const bool alternative = capability && VideoSourceCodes::usesAlternative160(capability->ModelID);
        const int code = VideoSourceCodes::edidFromSourceForRead(source, alternative);
        if (code < 0) {
            // No EDID of this source: on to the receiving cards.
            ReadScanBoardInfo(modelId, port, deviceId);
            return;
        }
        // storeEdid chooses between two pairs of width and height by the flag of this name in the
        // accessor's data.
        if (source == 80 && capability && capability->m_dualDviInput && capability->m_dualDviInput->Number >= 2)
            info.isEachSourceCanSet = true;
        info.sourceType = quint8(code);
    }
    runSendCardOperation(SendCardStep::Edid, [this, address, info] {
        m_sendCardAccessor->setWriteDevice(address);
        m_sendCardAccessor->setSendCardDataInfo(info);
        m_sendCardAccessor->ReadEDIDInfo();
    });
}

// Works out the port count from the capability and the output mode just read. The count is set on
// all listed devices of this model, not only on the one named by port and ID. The count argument
// may be null.
void DeviceDataAdapter::GetDevicePortCount(int modelId, const QString &port, int deviceId, int *count)
{
    const DevicePropertyData *record = GetDevicePropertyData(GetDevicePropertyDataKey(port, deviceId));
    const DeviceCapability *capability = m_capabilities.value(modelId, nullptr);
    const int n = PortCount::forReadBack(capability, record != nullptr, record ? record->m_outputModeValue : 0);
    for (DeviceBaseInfo *device : qAsConst(m_deviceList)) {
        if (device->getDevModelID() == modelId)
            device->setPortCount(quint8(n));
    }
    if (count)
        *count = n;
}

void DeviceDataAdapter::ReadScanBoardInfo(int modelId, const QString &port, int deviceId)
{
    int n = 0;
    GetDevicePortCount(modelId, port, deviceId, &n);
    n = PortCount::limitForReading(n);
    // Completing by hand takes the place of the accessor's completion, so the chain moves on to
    // the next device.
    if (n <= 0 || !m_scannerAccessor) {
        // A model whose capability gives no count has no ports to read.
        CompleteOneDeviceScannerEventHandler(nullptr);
        return;
    }
    DeviceInfo info;
    info.portCount = quint8(n);
    info.senderIndex = quint8(deviceId);
    // The port count and sender index must be in the accessor before the read starts.
    m_scannerAccessor->setDeviceMsg(info);
    DeviceBase address = wholeDevice(port, deviceId);
    address.readAll = true;
    m_scannerAccessor->ReadCurrentDeviceOfScanner(address);
}

// Called once per receiving card. Messages that arrive while no read-back is running are ignored,
// since m_readingDevice would then name a device that is no longer being read.
void DeviceDataAdapter::CompleteReadOneScannerEventHandler(void *, ScanBoardMsg *message)
{
    // The accessor keeps the message: it is copied, not deleted.
    if (message && m_readingBack)
        AddOneScanBoardInfo(message);
}

void DeviceDataAdapter::AddOneScanBoardInfo(ScanBoardMsg *message)
{
    if (!message || !m_readingDevice)
        return;
    // Keeps a copy of the first message as long as none is held, so it does not depend on the
    // accessor's object.
    if (!m_firstScanBoardMsg)
        m_firstScanBoardMsg = new ScanBoardMsg(*message);
    DevicePropertyData *record = findOrCreateRecord(m_readingDevice->getCommPortName(), m_readingDevice->getDeviceID());
    const int portIndex = message->address.portIndex;
    const int cardIndex = message->address.scannerIndex;

    ColorParam colour;
    colour.globalBrightness = message->brightness;
    colour.gamma = quint8(message->gamma);
    colour.colorTemperature = qint32(message->colorTemperature);
    colour.redBrightness = message->redBrightness;
    colour.greenBrightness = message->greenBrightness;
    colour.blueBrightness = message->blueBrightness;
    colour.redGain = message->redGain;
    colour.greenGain = message->greenGain;
    colour.blueGain = message->blueGain;
    colour.gammaTable = message->gammaTable;
    colour.chipType = qint32(message->chipType);
    colour.correctionType = message->correctionType;
    colour.colorGamutSwitch = message->colorRestoreOn;
    // The key serves both the check of the noted writes and the insertion. Those writes are
    // applied to the local copy in list order, so a later one goes over an earlier one before the
    // record is changed.
    const QString key = GetScanBoardDataKey(portIndex, cardIndex);
    // What was written since the read began is what the card holds last.
    for (const auto &kept : qAsConst(m_writesDuringRead))
        if (kept.first.port == m_readingDevice->getCommPortName()
            && kept.first.deviceId == m_readingDevice->getDeviceID() && targetHolds(kept.first, key))
            updateColourRecord(&colour, kept.second);
    record->m_colorParams.insert(key, colour);

    CabinetParam cabinet;
    cabinet.width = qint32(message->boardWidth);
    cabinet.height = qint32(message->boardHeight);
    cabinet.portIndex = portIndex;
    cabinet.senderIndex = message->address.senderIndex;
    cabinet.scannerIndex = cardIndex;
    cabinet.scannerModelId = qint32(message->modelId);
    cabinet.scannerAngle = message->angle;
    cabinet.weight = message->cabinetWeight;
    cabinet.power = message->cabinetPower;
    cabinet.voltage = message->cabinetVoltage;
    cabinet.uiSize = message->cabinetWidthPhysical;
    cabinet.uiHeightSize = message->cabinetHeightPhysical;
    cabinet.pixelPitch = message->cabinetPointspace;
    // Cabinets are collected per port in the order in which the cards report, whereas the colour
    // values are found by port and card.
    record->m_cabinetParams[portIndex].append(cabinet);
}

void DeviceDataAdapter::CompleteOneDeviceScannerEventHandler(void *)
{
    // A completion outside a read-back must not advance the index.
    if (!m_readingBack)
        return;
    // Sent before the index moves, so it carries the index of the device just finished, the same
    // one that signals_updateDeviceStart gave.
    emit signals_updateDeviceCompleted(this, m_readingIndex);
    ++m_readingIndex;
    ReadNextDevice();
}

// Fills the sender part of the record. The whole input parameter is replaced and then holds just
// the current source, so this has to run before storeEdid, which adds to it.
void DeviceDataAdapter::storeSenderInfo(DevicePropertyData *record, const SenderDataInfo &card)
{
    record->m_outputMode = card.paramByte76;
    // The raw byte is kept beside the value: 255 is stored as mode 255 with value 0, while 3 is
    // stored as 3 in both. The port count is worked out from the value.
    record->m_outputModeValue = card.paramByte76 == 255 ? 0 : card.paramByte76;

    InputParam input;
    // The conversion to signed 16 bits makes offsets left of or above the origin negative: 65535
    // becomes -1.
    input.dviOffsetX = qint16(card.dviOffsetX);
    input.dviOffsetY = qint16(card.dviOffsetY);
    input.audioSource = card.audioControlMode;
    input.manualSource = card.dviMode == 90 ? 1 : 0;
    input.currentSource = VideoSourceCodes::sourceFromHardwareInput(card.dviSelect);

    VideoSourceParam source;
    // Mode 1 gives scaling without automatic full screen, mode 2 gives both, and other modes give
    // neither.
    source.m_scaleEnabled = card.scalingMode == 1 || card.scalingMode == 2;
    source.m_autoFullScreen = card.scalingMode == 2;
    source.m_inputCut = inclusive(card.inputCutX, card.inputCutY, card.inputCutWidth, card.inputCutHeight);
    source.m_outputWindow = inclusive(card.windowX, card.windowY, card.windowWidth, card.windowHeight);
    source.m_contrast = card.contrast;
    source.m_hue = card.hue;
    source.m_saturation = card.saturation;
    source.m_hdMode = card.hdEnable;
    input.sources.insert(input.currentSource, source);
    record->m_inputParam = input;

    record->m_mcuVersion = card.mcuVersion;
    record->m_enable8BitLoad = IsEnable8BitLoad(card.hdEnable);
}

// Merges the EDID into the entry of the source it belongs to, found by the code translated from
// the EDID's source type. An existing entry keeps its scaling, window and colour values from
// storeSenderInfo.
void DeviceDataAdapter::storeEdid(DevicePropertyData *record, const SenderDataInfo &card)
{
    const int code = VideoSourceCodes::sourceFromEdid(card.sourceType);
    auto it = record->m_inputParam.sources.find(code);
    const bool existed = it != record->m_inputParam.sources.end();
    VideoSourceParam entry = existed ? it.value() : VideoSourceParam();
    if (!existed)
        entry.m_hdMode = 5;
    // Resolutions of an earlier EDID must not remain, because the branch without a mosaic adds
    // none of its own.
    entry.m_resolutions.clear();
    if (card.mosaicOrMultiSendersType == SendCardAccessor::ExtraSourceMosaicType) {
        entry.m_edidMode = SendCardAccessor::ExtraSourceMosaicType;
        for (auto r = card.sourceResolutions.cbegin(); r != card.sourceResolutions.cend(); ++r)
            entry.m_resolutions.insert(r.key(), qMakePair(r.value().width(), r.value().height()));
    } else {
        entry.m_edidMode = card.dvi4KMode;
    }
    entry.m_timings = card.dvi4KWindows;
    entry.m_width = card.isEachSourceCanSet ? card.dvi4KWidth : card.inputWidth;
    entry.m_height = card.isEachSourceCanSet ? card.dvi4KHeight : card.inputHeight;
    entry.m_refreshRate = roundedRate(card.refreshRate);
    record->m_inputParam.sources.insert(code, entry);
}

void DeviceDataAdapter::continueAfterEdid()
{
    // For this model the receiving cards wait until finishCoaxialRead has handled the reply.
    if (m_readingDevice->getDevModelID() == PortCount::CoaxialBackupModel) {
        getCoaxialportdevModel(m_readingDevice);
        return;
    }
    ReadScanBoardInfo(m_readingDevice->getDevModelID(), m_readingDevice->getCommPortName(),
                      m_readingDevice->getDeviceID());
}

// ---------------------------------------------------------------- coaxial state

void DeviceDataAdapter::getCoaxialportdevModel(DeviceBaseInfo *device)
{
    if (!device)
        return;
    PackageRequestReadData *package = TGProtocolParser::Read_coaxialportHWStateData(
        device->getCommPortName(), quint8(device->getDeviceID()), CoaxialTimeoutMs, CoaxialTag);
    if (!package)
        return;
    // The read-back's own request is told apart from the screen publisher's
    // by its token, so that a late or foreign reply never moves the chain.
    const bool ofReadBack = m_readingBack && device == m_readingDevice;
    // Zero is kept for requests from outside the read-back.
    quintptr token = 0;
    if (ofReadBack) {
        token = ++m_lastCoaxialToken;
        // Remembers the newest request as the expected one. If an older request with token 5 is
        // answered while 6 is expected, the reply is dropped.
        m_coaxialToken = token;
    }
    package->setUserToken(reinterpret_cast<void *>(token));
    // Connected before sending, so that a quick reply is not missed.
    connect(package, &PackageBase::CompleteRequestEvent, this, &DeviceDataAdapter::slot_CompletedOperDataForHW);
    if (m_proxy && m_proxy->SendRequestReadData(package))
        return;
    qCWarning(lcAdapter) << "coaxial state request refused by the link";
    // Without this, a completion reported later would finish the same request a second time.
    disconnect(package, nullptr, this, nullptr);
    // A refused request completes as a reply that did not parse.
    package->setUserToken(nullptr);
    finishCoaxialRead(package, ofReadBack);
    // The reply slot, which otherwise releases the package, does not run for a refused request.
    TGProtocolParser::DeletcPackage(package);
}

void DeviceDataAdapter::slot_CompletedOperDataForHW(void *, PackageBase *package)
{
    if (!package)
        return;
    disconnect(package, nullptr, this, nullptr);
    if (package->getTag() == CoaxialTag) {
        const quintptr token = reinterpret_cast<quintptr>(package->getUserToken());
        // A token that is neither zero nor the expected one belongs to an outdated request. Its
        // content is ignored, but the package is still released below.
        const bool ofReadBack = m_readingBack && token != 0 && token == m_coaxialToken;
        if (ofReadBack || token == 0)
            finishCoaxialRead(package, ofReadBack);
    }
    package->deleteLater();
}

// Stores the coaxial state and lets a read-back go on. The continuation at the end does not depend
// on the reply, so a timeout or a refused request costs the state but not the rest of the chain.
void DeviceDataAdapter::finishCoaxialRead(PackageBase *package, bool ofReadBack)
{
    DeviceBaseInfo *device = nullptr;
    if (ofReadBack) {
        // Cleared so that the same token cannot match a second reply.
        m_coaxialToken = 0;
        device = m_readingDevice;
    } else {
        for (DeviceBaseInfo *entry : qAsConst(m_deviceList)) {
            // Both sides are cut to 8 bits, since the request was sent with the ID as a quint8; an
            // ID of 257 would match address 1.
            if (entry->getCommPortName() == package->getPortName()
                && quint8(entry->getDeviceID()) == quint8(package->getDesAddr())) {
                device = entry;
                break;
            }
        }
    }
    if (device) {
        DevicePropertyData *record = findOrCreateRecord(device->getCommPortName(), device->getDeviceID());
        auto *reply = qobject_cast<PackageRequestReadData *>(package);
        QByteArray data;
        int length = 0;
        // If the request failed or the reply does not parse, the flag keeps its earlier value. A
        // reply that parses but is empty sets it to false.
        if (reply && package->isPackageSuccess() && TGProtocolParser::Parse_coaxialportHWStateData(reply, &data, &length))
            record->m_coaxialFlag = !data.isEmpty() && quint8(data.at(0)) == CoaxialBackupByte;
        // Sent after a failure too, so whoever waits for the state gets an answer.
        emit signal_coaxialportModel(device);
    }
    if (ofReadBack)
        ReadScanBoardInfo(m_readingDevice->getDevModelID(), m_readingDevice->getCommPortName(),
                          m_readingDevice->getDeviceID());
}
