/*
 * Reads and writes the first timing of a source's EDID on a sending card, as a chain of requests
 * in which each reply handler starts the next step. A read fetches the splice information, then
 * selects a port and reads its EDID, port by port, and ends with the data bits. A write first
 * sends the splice layout where needed, then for each port reads the EDID, patches it and writes
 * it back. Both share m_eSource, the port index and count, the mode flags and a token that ties
 * replies to the running operation. Call initDeviceParasData before starting one.
 */
#include "sendcardaccessoredid.h"

#include "devicesendcardparas.h"
#include "edidcodec.h"
#include "replybytes.h"
#include "toveldefs.h"

#include "capabilityproperty.h"
#include "devicecapability.h"
#include "tgprotocolparser.h"

#include <QRect>
#include <QTimer>

namespace Tovel {

namespace {
// Covers five codes, the source itself and the codes of up to four ports after it: base 176
// accepts 176 to 180. This matches the port code built below as source + index + 1.
bool inRange(int v, int base)
{
    return v >= base && v <= base + 4;
}

using ReplyBytes::byteAt;
using ReplyBytes::le16;
} // namespace

SendCardAccessorEDID::SendCardAccessorEDID() = default;

SendCardAccessorEDID::SendCardAccessorEDID(IOrvServerBaseProxy *proxy) : HardwareInteractBase(proxy) {}

SendCardAccessorEDID::~SendCardAccessorEDID() = default;

// True for the analog inputs and for the codes 176 to 180 and 192 to 196. updateSourceEDID reports
// success for these without asking the device.
bool SendCardAccessorEDID::hasNoEdid(int s)
{
    return isAnalogInput(s) || inRange(s, 176) || inRange(s, 192);
}

// Accepts 0 to 4, 64 to 68, 112 to 116 and 128 to 132, so 66 is analog and 69 is not. A switch to
// such a source ends once it is selected, because there is no EDID to read afterwards.
bool SendCardAccessorEDID::isAnalogInput(int s)
{
    return inRange(s, 0) || inRange(s, 64) || inRange(s, 112) || inRange(s, 128);
}

// Keeps the pointer, because later replies look up the capability and the input map through it.
// With a null pointer the address fields stay as they were, and starting a read or write fails at
// once.
void SendCardAccessorEDID::initDeviceParasData(DeviceSendCardParas *paras)
{
    m_pDeviceParas = paras;
    if (!paras)
        return;
    m_deviceBase.comName = paras->m_deviceInfo.getCommPortName();
    // The cast keeps the low byte, so a negative id becomes 0 to 255: -1 turns into 255.
    m_deviceBase.senderIndex = quint8(paras->m_deviceInfo.getDeviceID());
    m_deviceBase.portIndex = 255;
    m_deviceBase.scannerIndex = 0xFFFF;
}

// A new token makes replies to an earlier operation fail the test in accept, and clearing m_bEnded
// allows exactly one result to be reported for the new one.
void SendCardAccessorEDID::begin()
{
    m_uToken = nextToken();
    m_bEnded = false;
}

// Abandons the operation without any completion signal. The new token shuts out replies still on
// their way, and m_bEnded keeps the wait timer from continuing the write.
void SendCardAccessorEDID::dropOperation()
{
    m_uToken = nextToken();
    m_bEnded = true;
}

// Reports the result of the operation once; later calls do nothing. Switch mode is tested first,
// which works because SetSourceEDID clears that flag before it begins.
void SendCardAccessorEDID::end(bool ok)
{
    if (m_bEnded)
        return;
    // Must be set before the signal. A slot may start the next operation from inside it, and
    // setting the flag afterwards would mark that new operation as ended.
    m_bEnded = true;
    if (m_bSwitchMode)
        emit sigCompletedSwitchSourceEDID(ok);
    else if (m_bWriteMode)
        emit sigCompletedWriteSourceEDID(ok);
    else
        emit sigCompletedReadSourceEDID(ok);
}

// Ends the operation with an error. The notice with the text goes out before the completion
// signal, so a receiver already has the reason when the operation is reported as failed.
void SendCardAccessorEDID::fail(const QString &message)
{
    if (m_bEnded)
        return;
    NotifyCompletedApplyResult(m_eTagApply, message, false);
    end(false);
}

void SendCardAccessorEDID::failReply(PackageBase *reply, const QString &message)
{
    if (m_bEnded)
        return;
    // The transfer itself worked and the device answered with code 4, so this is a refusal by the
    // device and not a broken link. It is reported as "not supported" instead of with the caller's
    // text. A null reply falls through to fail.
    if (reply && reply->getCommResult() == CommResults::ok && reply->getAckCode() == 4) {
        NotifyCompletedApplyResult(m_eTagApply, tr("不支持"), false, false);
        end(false);
        return;
    }
    fail(message);
}

// Sends a notice for failures only; success returns at once, as the completion signals cover it.
void SendCardAccessorEDID::NotifyCompletedApplyResult(enum_TagApply tag, const QString &message, bool ok, bool quiet)
{
    if (ok)
        return;
    ST_OperationRes res;
    res.m_eTag = tag;
    res.m_bSuccess = false;
    res.m_bQuiet = quiet;
    res.m_strMessage = message;
    // While values are read back, for rollback stages up to RollBack_EDID, the message of the
    // failed step is replaced by the rollback text.
    if (m_bReadBack && m_eRollBack <= RollBack_EDID)
        res.m_strMessage = ApplyTr::rollbackFailure(m_eRollBack);
    const DeviceCapability *capability = m_pDeviceParas ? m_pDeviceParas->m_pCapability : nullptr;
    // The device's own index, also when the request went to every device.
    const int index = m_pDeviceParas ? int(quint8(m_pDeviceParas->m_deviceInfo.getDeviceID()))
                                     : int(m_deviceBase.leadingIndex);
    // The index counts from 0 but is shown from 1: a capability named "X" with index 0 gives
    // "X-1". Without a capability the name part is empty and "-1" remains.
    res.m_strDevice = QStringLiteral("%1-%2").arg(capability ? capability->Name : QString()).arg(index + 1);
    emit signal_NotifyCompletedApply(res);
    // A rollback in progress waits for its own answer, so the failure is passed to it as well.
    if (m_eRollBack != RollBack_None)
        emit sig_compltedExcuteAdapterRollback(m_eTagApply, false);
}

// Every reply handler starts with this test. When it returns false the reply is null or has
// already been cleared here, so the handler must return without touching it; when it returns true
// the handler is responsible for the reply.
bool SendCardAccessorEDID::accept(PackageBase *reply)
{
    if (!reply)
        return false;
    // Both tests are needed. The token stays the same after end, so a second reply to a finished
    // operation still matches it and is stopped only by m_bEnded.
    if (m_bEnded || tokenOf(reply) != m_uToken) {
        PackageBase::clear(reply);
        return false;
    }
    return true;
}

// Looks up the entry for m_eSource, which may have become VideoSourceNone instead of the source
// the caller asked for. Returns null when the parameters or the entry are absent, so callers have
// to check.
InputSourceParam *SendCardAccessorEDID::sourceEntry() const
{
    if (!m_pDeviceParas || !m_pDeviceParas->m_pInputParas)
        return nullptr;
    return m_pDeviceParas->m_pInputParas->m_mapInputSource.value(enumVideoSource(m_eSource), nullptr);
}

// Gives the number of ports from the capability, or 0 for an unknown source. This can differ from
// m_iCountDVI, which a write sets to 1 when the ports are not spliced.
int SendCardAccessorEDID::sourcePortCount(int source) const
{
    const DeviceCapability *cap = m_pDeviceParas ? m_pDeviceParas->m_pCapability : nullptr;
    if (!cap || !cap->m_videoSourceMap.contains(enumVideoSource(source)))
        return 0;
    return cap->m_videoSourceMap.value(enumVideoSource(source)).number;
}

void SendCardAccessorEDID::updateSourceEDID(int source)
{
    // Returns before any state is touched, so an operation already running is not disturbed.
    if (hasNoEdid(source)) {
        emit sigCompletedReadSourceEDID(true);
        return;
    }
    qCDebug(lcTovelDevice) << "update device begin for updateSourceEDID begin.";
    m_eSource = source;
    // The mode flags are set before the first step, because that step can fail immediately and end
    // picks its signal from them.
    m_bWriteMode = false;
    m_bSwitchMode = false;
    begin();
    ReadSourceEDID(source);
}

// Has no hasNoEdid test, unlike updateSourceEDID: a source without EDID still has to be selected
// on the device.
void SendCardAccessorEDID::switchSourceEDID(int source)
{
    m_eSource = source;
    m_bWriteMode = false;
    m_bSwitchMode = true;
    begin();
    ReadSourceEDID(source);
}

void SendCardAccessorEDID::ReadSourceEDID(int source)
{
    DeviceCapability *cap = m_pDeviceParas ? m_pDeviceParas->m_pCapability : nullptr;
    if (!cap || !m_pDeviceParas->m_pInputParas) {
        fail(tr("读取EDID时无法得到正确的源类型"));
        return;
    }
    // A device whose input cannot be set has no choice of source, so its values are kept under
    // VideoSourceNone.
    if (!cap->m_inputProperty || !cap->m_inputProperty->SetInput)
        m_eSource = VideoSourceNone;
    inputParas *input = m_pDeviceParas->m_pInputParas;
    // The entry is made before the first request, so that the reply handlers find a place for
    // their values. Its parent is the input object, which deletes it with itself.
    if (!input->m_mapInputSource.value(enumVideoSource(m_eSource), nullptr)) {
        auto *param = new InputSourceParam;
        param->setParent(input);
        input->m_mapInputSource.insert(enumVideoSource(m_eSource), param);
    }
    // There is one EDID and no port to choose, so the splice query is skipped.
    if (m_eSource == VideoSourceNone) {
        m_iCountDVI = 1;
        m_iIndexDVI = 0;
        writeSenderSourceType();
        return;
    }
    if (!cap->m_videoSourceMap.contains(enumVideoSource(source))) {
        fail(tr("读取EDID时无法得到正确的源类型"));
        return;
    }
    const int n = cap->m_videoSourceMap.value(enumVideoSource(source)).number;
    m_iCountDVI = n;
    m_iIndexDVI = 0;
    // The port count decides the query: two or more read the layout of the ports, one reads the
    // cascade mode, and anything lower is an error.
    if (n >= 2) {
        auto *request = TGProtocolParser::ReadDviOf4KInfo(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000,
                                                          m_strTagReadDviOf4KInfo);
        // On false the operation is ended here, since the next step would only start from a reply.
        // The token travels with the request and is compared in accept.
        if (!submitRead(request, &SendCardAccessorEDID::completedReadSplices, Qt::AutoConnection, m_uToken))
            fail(QString());
    } else if (n == 1) {
        auto *request = TGProtocolParser::readsenderCascadeModeofDVI(m_deviceBase.comName, m_deviceBase.leadingIndex,
                                                                     3000, m_strTagReadDviMosaicInfo);
        if (!submitRead(request, &SendCardAccessorEDID::completeReadMosaicSplices, Qt::AutoConnection, m_uToken))
            fail(QString());
    } else {
        fail(tr("读取EDID时参数无效,无法获取源预定数目"));
    }
}

void SendCardAccessorEDID::completedReadSplices(void *, PackageBase *e)
{
    if (!accept(e))
        return;
    const ReplyGuard guard(e);
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    QByteArray info;
    if (!reply || !reply->isPackageSuccess()) {
        failReply(e, QString());
        return;
    }
    const bool parsed = TGProtocolParser::parseDviOf4KInfo(reply, &info);
    if (!parsed) {
        fail(tr("读取位深时数据解析错误"));
        return;
    }
    InputSourceParam *param = sourceEntry();
    if (!param) {
        fail(QString());
        return;
    }
    // The reply starts with total width and height, followed by four blocks of ten bytes and then
    // the splice byte. Fields are 16 bits, low byte first.
    param->m_iTotalWidth = le16(info, 0);
    param->m_iTotalHeight = le16(info, 2);
    // Emptied first so that repeated reads leave exactly four entries; From4KInfoToBytes writes
    // these lists only at that length.
    param->m_listChannelRect.clear();
    param->m_listChannelRate.clear();
    for (int i = 0; i < 4; ++i) {
        // The blocks start at 4, 14, 24 and 34. Each holds left, top, width, height and rate, so
        // the last rate takes bytes 42 and 43.
        const int at = 4 + 10 * i;
        param->m_listChannelRect.append(QRect(le16(info, at), le16(info, at + 2), le16(info, at + 4),
                                              le16(info, at + 6)));
        // The register counts hundredths of a hertz and the integer division keeps whole ones:
        // 6000 becomes 60.
        param->m_listChannelRate.append(le16(info, at + 8) / 100);
    }
    param->m_iSplices = info.size() > 44 ? byteAt(info, 44) : 0;
    // In a reply of exactly 47 bytes the last byte can also mark the ports as spliced, and then
    // replaces the value from byte 44. SetSourceEDID later tests for this 168.
    if (info.size() == 47 && byteAt(info, 46) == 168)
        param->m_iSplices = 168;
    if (m_iIndexDVI < m_iCountDVI)
        writeSenderSourceType();
}

// Reply for a source with one port. The query has to succeed on every model for the chain to go
// on, but only model 4355 keeps the value, and only if a dual DVI entry already exists.
void SendCardAccessorEDID::completeReadMosaicSplices(void *, PackageBase *e)
{
    if (!accept(e))
        return;
    const ReplyGuard guard(e);
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    QByteArray mode;
    const bool ok = reply && reply->isPackageSuccess() && TGProtocolParser::parseCascadeModeofDVI(reply, &mode);
    if (!ok) {
        failReply(e, QString());
        return;
    }
    const DeviceCapability *cap = m_pDeviceParas->m_pCapability;
    if (cap && cap->ModelID == 4355) {
        InputSourceParam *dual = m_pDeviceParas->m_pInputParas->m_mapInputSource.value(VideoSource_DualDVI, nullptr);
        if (dual)
            dual->m_iSplices = byteAt(mode, 0);
    }
    writeSenderSourceType();
}

// Selects the port on the device before its EDID is read. The EDID request names no port, so
// without this step it would not be settled which one answers. Where no selection is possible the
// chain goes straight to ReadEDID.
void SendCardAccessorEDID::writeSenderSourceType()
{
    const DeviceCapability *cap = m_pDeviceParas ? m_pDeviceParas->m_pCapability : nullptr;
    if (!cap || !cap->m_videoSourceMap.contains(enumVideoSource(m_eSource))) {
        ReadEDID();
        return;
    }
    // A single port uses the code of the source itself. With several, index 0 gives source + 1 and
    // index 3 gives source + 4, as the source's own code stands for the whole.
    int code = m_iCountDVI <= 1 ? m_eSource : m_eSource + m_iIndexDVI + 1;
    // Model 4357 selects plain DVI for each of its ports.
    if (cap->ModelID == 4357 && m_eSource == VideoSource_DVI)
        code = VideoSource_DVI;
    if (!cap->m_inputProperty || !cap->m_inputProperty->SetInput) {
        ReadEDID();
        return;
    }
    auto *request = TGProtocolParser::writesenderSourceType(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                            m_strTagWriteSourceType, false,
                                                            QByteArray(1, char(quint8(code))));
    // With Qt::BlockingQueuedConnection the emitting thread waits until the handler returns. Qt
    // deadlocks when sender and receiver share a thread, so these replies have to arrive from
    // another one.
    if (!submitWrite(request, &SendCardAccessorEDID::completedwriteSenderSourceType, Qt::BlockingQueuedConnection,
                     m_uToken))
        fail(tr("设置当前要操作的源失败"));
}

void SendCardAccessorEDID::completedwriteSenderSourceType(void *, PackageBase *e)
{
    if (!accept(e))
        return;
    const ReplyGuard guard(e);
    const bool good = e->isPackageSuccess();
    const QString tag = e->getTag();
    if (!good) {
        failReply(e, tr("设置当前要操作的源失败"));
        return;
    }
    // The switch is complete here, since an analog input has no EDID to fetch.
    if (m_bSwitchMode && isAnalogInput(m_eSource)) {
        end(true);
        return;
    }
    if (tag == m_strTagWriteSourceType && m_iIndexDVI < m_iCountDVI)
        ReadEDID();
}

// Used by reads and writes alike; in write mode a failure carries no text of its own.
void SendCardAccessorEDID::ReadEDID()
{
    auto *request = TGProtocolParser::readSenderEDIDSpace(m_deviceBase.comName, m_deviceBase.leadingIndex, 5000,
                                                          m_strTagReadEDID);
    if (!submitRead(request, &SendCardAccessorEDID::completedReadEDIDInfos, Qt::AutoConnection, m_uToken))
        fail(m_bWriteMode ? QString() : tr("读取EDID错误"));
}

void SendCardAccessorEDID::completedReadEDIDInfos(void *, PackageBase *e)
{
    if (!accept(e))
        return;
    const ReplyGuard guard(e);
    qCDebug(lcTovelDevice) << "update device begin for ReadEDID reply.";
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    QByteArray edid;
    // The parser's result alone decides here; a reply of another type gives a null cast and counts
    // as a failure.
    const bool ok = reply && TGProtocolParser::parseSenderEDIDSpace(reply, &edid);
    if (!ok) {
        failReply(e, m_bWriteMode ? QString() : tr("读取EDID错误"));
        return;
    }
    // The whole block is kept, because a write patches a copy of it and sends back the rest
    // unchanged.
    m_byteEDIDRead = edid;
    // Has to run before ReplaceNewValue, which builds the totals from the blanking stored here.
    AnalysisNewValue(edid);
    if (m_bWriteMode) {
        if (ReplaceNewValue())
            WriteEDIDBegin();
        return;
    }
    // Moves on to the next port. With four ports the indexes 0 to 3 are each selected and read,
    // and at 4 the data bits follow.
    ++m_iIndexDVI;
    if (m_iIndexDVI < m_iCountDVI) {
        qCDebug(lcTovelDevice) << "update device begin for writeSenderSourceType enter m_iIndexDVI = " << m_iIndexDVI
                               << "m_iCountDVI = " << m_iCountDVI;
        writeSenderSourceType();
    } else {
        ReadDataBits();
    }
}

// Stores the timing of the current port. In a read all values are taken over; in a write only the
// blanking is.
void SendCardAccessorEDID::AnalysisNewValue(const QByteArray &edid)
{
    InputSourceParam *param = sourceEntry();
    if (!param)
        return;
    // Uses the real port count, not m_iCountDVI, so the key names a port even when a write handles
    // just one. ReplaceNewValue builds the same key and the two must stay equal.
    const int key = sourcePortCount(m_eSource) > 1 ? m_eSource + m_iIndexDVI + 1 : m_eSource;
    InputSourceEDIDParam *timing = param->m_mapEDID.value(enumVideoSource(key), nullptr);
    if (!timing) {
        timing = new InputSourceEDIDParam;
        timing->setParent(param);
        param->m_mapEDID.insert(enumVideoSource(key), timing);
    }
    const EdidTiming t = decodeFirstTiming(edid);
    timing->ValHBlank = t.hBlank;
    timing->ValVBlank = t.vBlank;
    // In a write, the size, rate, sync values and polarities are what the user wants to send.
    // Taking them from the device here would write its old timing back.
    if (m_bWriteMode)
        return;
    timing->ValWidth = t.hActive;
    timing->ValHeight = t.vActive;
    timing->ValHTotal = t.hTotal();
    timing->ValVTotal = t.vTotal();
    timing->ValHFrontProch = t.hFrontPorch;
    timing->ValHSync = t.hSync;
    timing->ValVFrontProch = t.vFrontPorch;
    timing->ValVSync = t.vSync;
    timing->HPolarity = t.hPolarity;
    timing->VPolarity = t.vPolarity;
    timing->m_dRate = t.rate();
}

// Last request of a read; it is sent once for the source, not once for each port.
void SendCardAccessorEDID::ReadDataBits()
{
    auto *request = TGProtocolParser::readHDEnable(m_deviceBase.comName, m_deviceBase.leadingIndex, 3000,
                                                   m_strTagReadHDEnable);
    if (!submitRead(request, &SendCardAccessorEDID::completedReadDataBits, Qt::AutoConnection, m_uToken))
        fail(QString());
}

void SendCardAccessorEDID::completedReadDataBits(void *, PackageBase *e)
{
    if (!accept(e))
        return;
    const ReplyGuard guard(e);
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    if (!reply || !reply->isPackageSuccess()) {
        failReply(e, QString());
        return;
    }
    if (reply->getTag() != m_strTagReadHDEnable) {
        return;
    }
    QByteArray bits;
    const bool parsed = TGProtocolParser::parseHDEnable(reply, &bits);
    if (!parsed) {
        fail(tr("数据解析错误"));
        return;
    }
    InputSourceParam *param = sourceEntry();
    if (!param) {
        fail(QString());
        return;
    }
    const int b = byteAt(bits, 0);
    // Only 120 and 90 are kept. Any other value becomes 5, and so does an empty reply, which
    // byteAt reads as 0.
    param->m_iDataBits = (b == 120 || b == 90) ? b : 5;
    end(true);
}

// ---------------------------------------------------------------------------
// EDID write

QByteArray SendCardAccessorEDID::From4KInfoToBytes(const InputSourceParam &param)
{
    // Builds the layout that completedReadSplices takes apart. Starting from zeros means that
    // parts not filled in below, such as bytes 45 and 46, are sent as 0.
    QByteArray b(47, '\0');
    auto put16 = [&b](int at, int v) {
        // Low byte first: 1920 is 0x0780 and is written as 0x80, 0x07.
        b[at] = char(v & 0xFF);
        b[at + 1] = char((v >> 8) & 0xFF);
    };
    put16(0, param.m_iTotalWidth);
    put16(2, param.m_iTotalHeight);
    // Rectangles and rates are written only as complete sets of four; otherwise their bytes stay
    // 0.
    const bool rects = param.m_listChannelRect.size() == 4;
    const bool rates = param.m_listChannelRate.size() == 4;
    for (int i = 0; i < 4; ++i) {
        const int at = 4 + 10 * i;
        if (rects) {
            const QRect r = param.m_listChannelRect.at(i);
            put16(at, r.left());
            put16(at + 2, r.top());
            // QRect::right is left + width - 1, hence the added 1: left 1920 and right 3839 give a
            // width of 1920. The same holds for the height.
            put16(at + 4, r.right() - r.left() + 1);
            put16(at + 6, r.bottom() - r.top() + 1);
        }
        // The read keeps whole hertz; the register holds hundredths.
        if (rates)
            put16(at + 8, param.m_listChannelRate.at(i) * 100);
    }
    b[44] = char(quint8(param.m_iSplices));
    return b;
}

// Starts a write of the values stored for the source. Sources with one port go straight to the
// EDID; those with several first send how the ports are joined.
void SendCardAccessorEDID::SetSourceEDID(int source)
{
    m_bWriteMode = true;
    m_bSwitchMode = false;
    m_eSource = source;
    begin();
    DeviceCapability *cap = m_pDeviceParas ? m_pDeviceParas->m_pCapability : nullptr;
    if (!cap || !m_pDeviceParas->m_pInputParas) {
        fail(tr("设备参数无效"));
        return;
    }
    if (!cap->m_inputProperty || !cap->m_inputProperty->SetInput)
        m_eSource = VideoSourceNone;
    m_iIndexDVI = 0;
    // Also taken for VideoSourceNone when the map has no such entry. writeSenderSourceType then
    // finds nothing to select and goes on to read the EDID.
    if (!cap->m_videoSourceMap.contains(enumVideoSource(m_eSource))) {
        m_iCountDVI = 1;
        writeSenderSourceType();
        return;
    }
    const int n = cap->m_videoSourceMap.value(enumVideoSource(m_eSource)).number;
    m_iCountDVI = n;
    if (n < 1) {
        fail(tr("读取EDID时参数无效,无法获取源预定数目"));
        return;
    }
    if (n == 1) {
        writeSenderSourceType();
        return;
    }
    // Unlike a read, a write does not create the entry, because it would have no values to send.
    InputSourceParam *param = sourceEntry();
    if (!param) {
        fail(tr("设备参数无效"));
        return;
    }
    const bool spliced = param->m_iSplices == 168;
    // Ports that are not spliced get a single pass: the source's own code is selected, and the
    // timing comes from the entry of its first port.
    if (!spliced)
        m_iCountDVI = 1;
    // Connected before anything is sent. An earlier write that failed half way leaves the
    // connection in place, and UniqueConnection keeps completedWriteSplices from running twice.
    connect(this, &SendCardAccessorEDID::sigCompletedWriteSplices, this, &SendCardAccessorEDID::completedWriteSplices,
            Qt::UniqueConnection);
    // Spliced ports need only the link type; the port rectangles are not sent in this case.
    if (spliced) {
        writeLinkType(true);
        return;
    }
    auto *request = TGProtocolParser::WriteDviOf4KInfo(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                       m_strTagWriteDviOf4KInfo, false, From4KInfoToBytes(*param));
    if (!submitWrite(request, &SendCardAccessorEDID::completedWriteSplicesChannelDVI, Qt::BlockingQueuedConnection,
                     m_uToken))
        fail(QString());
}

// Shares its tag with the layout request. The two replies are told apart by their handlers, so the
// tag alone does not show which step has finished.
void SendCardAccessorEDID::writeLinkType(bool spliced)
{
    auto *request = TGProtocolParser::writesenderMosaicorMultiSendersType(m_deviceBase.comName,
                                                                          m_deviceBase.senderIndex, 3000,
                                                                          m_strTagWriteDviOf4KInfo, spliced);
    if (!submitWrite(request, &SendCardAccessorEDID::completedWriteSplicesChannelDVIOne,
                     Qt::BlockingQueuedConnection, m_uToken))
        fail(QString());
}

// A splice layout that did not reach the device fails the write: the EDID
// would announce a layout the device does not have.
void SendCardAccessorEDID::completedWriteSplicesChannelDVI(void *, PackageBase *e)
{
    if (!accept(e))
        return;
    const ReplyGuard guard(e);
    if (!e->isPackageSuccess()) {
        failReply(e, QString());
        return;
    }
    if (e->getTag() != m_strTagWriteDviOf4KInfo)
        return;
    const DeviceCapability *cap = m_pDeviceParas->m_pCapability;
    // Model 4357 gets no link type request and goes directly to the wait.
    if (cap && cap->ModelID == 4357)
        startWriteSplicesChannelDVIOne();
    else
        writeLinkType(false);
}

// The link type has been set; the wait before the EDID step begins.
void SendCardAccessorEDID::completedWriteSplicesChannelDVIOne(void *, PackageBase *e)
{
    if (!accept(e))
        return;
    const ReplyGuard guard(e);
    if (!e->isPackageSuccess()) {
        failReply(e, QString());
        return;
    }
    if (e->getTag() == m_strTagWriteDviOf4KInfo)
        startWriteSplicesChannelDVIOne();
}

// Puts a fixed pause of 6000 ms, passed through scaledMs, between the layout and the EDID. The
// device is not asked whether it is ready.
void SendCardAccessorEDID::startWriteSplicesChannelDVIOne()
{
    if (m_pWaitTimer)
        m_pWaitTimer->deleteLater();
    m_pWaitTimer = new QTimer(this);
    m_pWaitTimer->setSingleShot(true);
    m_pWaitTimer->setInterval(scaledMs(6000));
    connect(m_pWaitTimer, &QTimer::timeout, this, &SendCardAccessorEDID::slotWriteSplicesChannelDVIOne);
    m_pWaitTimer->start();
}

void SendCardAccessorEDID::slotWriteSplicesChannelDVIOne()
{
    if (m_pWaitTimer) {
        disconnect(m_pWaitTimer, &QTimer::timeout, this, &SendCardAccessorEDID::slotWriteSplicesChannelDVIOne);
        m_pWaitTimer->stop();
        // This slot runs inside the timer's own signal, so the timer is deleted later and not on
        // the spot.
        m_pWaitTimer->deleteLater();
        m_pWaitTimer = nullptr;
    }
    // An operation dropped during the wait ends quietly here, and the EDID step does not start.
    if (!m_bEnded)
        emit sigCompletedWriteSplices(true);
}

void SendCardAccessorEDID::completedWriteSplices(bool ok)
{
    // SetSourceEDID connects this for one write at a time, so the connection is removed as soon as
    // it has served.
    disconnect(this, &SendCardAccessorEDID::sigCompletedWriteSplices, this,
               &SendCardAccessorEDID::completedWriteSplices);
    if (!ok) {
        fail(QString());
        return;
    }
    writeSenderSourceType();
}

// Puts the wanted timing into a copy of the EDID just read. On false it has already called fail,
// so the caller only has to stop.
bool SendCardAccessorEDID::ReplaceNewValue()
{
    InputSourceParam *param = sourceEntry();
    const int key = sourcePortCount(m_eSource) > 1 ? m_eSource + m_iIndexDVI + 1 : m_eSource;
    InputSourceEDIDParam *timing = param ? param->m_mapEDID.value(enumVideoSource(key), nullptr) : nullptr;
    if (!timing) {
        fail(tr("设备参数无效"));
        return false;
    }
    // The total is the wanted size plus the device's blanking. 1920 + 280 gives 2200 and 1080 + 45
    // gives 1125; at 60 Hz that is 148,500,000 pixels per second.
    timing->ValHTotal = timing->ValWidth + timing->ValHBlank;
    timing->ValVTotal = timing->ValHeight + timing->ValVBlank;
    const int clock = edidPixelClock(timing->ValHTotal, timing->ValVTotal, timing->m_dRate);
    // A clock of zero or less describes no picture, so nothing is sent; the message lists the
    // numbers that led to it.
    if (clock <= 0) {
        fail(tr("读取EDID错误")
             + QStringLiteral("hBlanking=%1,vBlanking=%2,pixl=%3").arg(timing->ValHBlank).arg(timing->ValVBlank).arg(clock));
        return false;
    }
    m_byteEDIDWrite = m_byteEDIDRead;
    qCDebug(lcTovelDevice) << "width=" << timing->ValWidth << ",height=" << timing->ValHeight;
    EdidTiming t;
    t.pixelClock = clock;
    t.hActive = timing->ValWidth;
    t.hBlank = timing->ValHBlank;
    t.vActive = timing->ValHeight;
    t.vBlank = timing->ValVBlank;
    t.hFrontPorch = timing->ValHFrontProch;
    t.hSync = timing->ValHSync;
    t.vFrontPorch = timing->ValVFrontProch;
    t.vSync = timing->ValVSync;
    t.hPolarity = timing->HPolarity;
    t.vPolarity = timing->VPolarity;
    // Checked before encoding: a non-empty text says that a value does not fit its field, and it
    // is shown to the user as the error.
    const QString overflow = firstTimingOverflow(t);
    if (!overflow.isEmpty()) {
        fail(overflow);
        return false;
    }
    if (!encodeFirstTiming(m_byteEDIDWrite, t)) {
        fail(QString());
        return false;
    }
    return true;
}

// Selects the port once more before writing, with the same index as the read before it, so that
// the patched block goes back to the port it came from.
void SendCardAccessorEDID::WriteEDIDBegin()
{
    const DeviceCapability *cap = m_pDeviceParas->m_pCapability;
    if (!cap->m_videoSourceMap.contains(enumVideoSource(m_eSource)) || !cap->m_inputProperty
        || !cap->m_inputProperty->SetInput) {
        WriteEDID();
        return;
    }
    const int code = m_iCountDVI <= 1 ? m_eSource : m_eSource + m_iIndexDVI + 1;
    auto *request = TGProtocolParser::writesenderSourceType(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                            m_strTagWriteSourceType, false,
                                                            QByteArray(1, char(quint8(code))));
    if (!submitWrite(request, &SendCardAccessorEDID::completedWriteEDIDBegin, Qt::BlockingQueuedConnection, m_uToken))
        fail(tr("设置当前要操作的源失败"));
}

void SendCardAccessorEDID::completedWriteEDIDBegin(void *, PackageBase *e)
{
    if (!accept(e))
        return;
    const ReplyGuard guard(e);
    if (!e->isPackageSuccess()) {
        failReply(e, tr("设置当前要操作的源失败"));
        return;
    }
    if (e->getTag() == m_strTagWriteSourceType)
        WriteEDID();
}

void SendCardAccessorEDID::WriteEDID()
{
    auto *request = TGProtocolParser::writeSenderEDIDSpace(m_deviceBase.comName, m_deviceBase.senderIndex, 5000,
                                                           m_strTagWriteEDID, false, m_byteEDIDWrite);
    if (!submitWrite(request, &SendCardAccessorEDID::CompletedWriteEDID, Qt::BlockingQueuedConnection, m_uToken))
        fail(QString());
}

// One port is done. The next one runs through the whole sequence again, selection, read, patch and
// write, because each port has its own EDID as a base.
void SendCardAccessorEDID::CompletedWriteEDID(void *, PackageBase *e)
{
    if (!accept(e))
        return;
    const ReplyGuard guard(e);
    if (!e->isPackageSuccess()) {
        failReply(e, QString());
        return;
    }
    if (e->getTag() != m_strTagWriteEDID)
        return;
    ++m_iIndexDVI;
    if (m_iIndexDVI < m_iCountDVI)
        writeSenderSourceType();
    else
        WriteDataBits();
}

// Last request of a write, sent once after the final port. The Databit12 capability is only logged
// and does not decide whether the request is sent.
void SendCardAccessorEDID::WriteDataBits()
{
    const DeviceCapability *cap = m_pDeviceParas->m_pCapability;
    qCDebug(lcTovelDevice) << "enableDatabit12 ="
                           << ((cap->m_inputProperty && cap->m_inputProperty->Databit12) ? "true" : "false");
    const InputSourceParam *param = sourceEntry();
    // Without an entry the value is 5, the same one completedReadDataBits falls back to.
    const int bits = param ? param->m_iDataBits : 5;
    auto *request = TGProtocolParser::writeHDEnable(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                    m_strTagWriteHDEnable, false, QByteArray(1, char(quint8(bits))));
    if (!submitWrite(request, &SendCardAccessorEDID::completedWriteDataBits, Qt::BlockingQueuedConnection, m_uToken))
        fail(QString());
}

void SendCardAccessorEDID::completedWriteDataBits(void *, PackageBase *e)
{
    if (!accept(e))
        return;
    const ReplyGuard guard(e);
    if (!e->isPackageSuccess()) {
        failReply(e, QString());
        return;
    }
    // The one place where a write ends in success, so the completion signal means that the EDID of
    // each handled port and the data bits were accepted.
    if (e->getTag() == m_strTagWriteHDEnable)
        end(true);
}

} // namespace Tovel
