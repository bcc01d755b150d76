/*
 * Drives one sending card through chains of asynchronous requests and turns each chain into a
 * report or a signal. A public call opens an operation with a fresh token in m_opToken, submits
 * the first request and returns; the completion slot looks at the reply's tag, stores the decoded
 * bytes in dataInfo and either submits the next step under the same token or ends the operation.
 * Replies with another token are dropped, and m_watchdog ends an operation whose step stays
 * unanswered. The steps take their target from writeDevice and their values from dataInfo, so both
 * must be filled before a setter is called. Saving differs: it waits for its answers inside the
 * call.
 */
#include "sendcardaccessor.h"

#include "accessorslog.h"
#include "kivocurrencycommon.h"
#include "tgprotocolparser.h"

#include <QFile>
#include <QFileInfo>
#include <safefile.h>

namespace {
// The tag comes back with the reply and is how a slot knows which step has finished, so tags
// handled by one slot must differ from each other.
const QString TagReadEdid = QStringLiteral("readSenderEDIDSpace");
const QString TagSourceType = QStringLiteral("writesenderSourceType");
// Puts the source type read at the start back after the extra-source EDID reads.
const QString TagRestoreSourceType = QStringLiteral("restoreSenderSourceType");
// Marks the last step of an EDID write; its success is what produces the edidWritten report.
const QString TagWriteEdid = QStringLiteral("writeSenderEDIDSpace");
const QString TagWrite4K = QStringLiteral("WriteDviOf4KInfo");
const QString TagContrast = QStringLiteral("VideoContrastData");
const QString TagHue = QStringLiteral("VideoHueData");
const QString TagSaturation = QStringLiteral("VideoSaturationData");
const QString TagReadColour = QStringLiteral("Read_VideoAllData");
const QString TagDviMode = QStringLiteral("m_writeDviMode");
const QString TagDviSelect = QStringLiteral("m_writeDviSelect");
const QString TagAudio = QStringLiteral("m_Set_AudioControl");
const QString TagBaseInfo = QStringLiteral("ControllerBaseInfo");
const QString TagMcu = QStringLiteral("McuProgramInfo");
const QString TagRead4KInfo = QStringLiteral("m_ReadDviOf4KInfo");
const QString TagRead4KMode = QStringLiteral("m_Read4KMode");
const QString TagWriteHDEnable = QStringLiteral("m_writeHDEnable");
const QString TagScalingMode = QStringLiteral("Videoscalingmode");
const QString TagInputCut = QStringLiteral("Videoinputcut");
const QString TagWindow = QStringLiteral("Videowindowrect");
const QString TagReadVideoBlock = QStringLiteral("m_readsenderVideosValue");
const QString TagReadHDEnable = QStringLiteral("m_readHDEnable");
const QString TagDviOffsetX = QStringLiteral("m_writeDviOffsetX");
const QString TagDviOffsetY = QStringLiteral("m_writeDviOffsetY");
// Saving sends the same command to every card. The last card gets this tag instead of TagSave, and
// a success report goes out for this tag alone, so a list of cards yields one success.
const QString TagSaveLast = QStringLiteral("writeSaveParameters");
const QString TagSave = QStringLiteral("saveCmd");
const QString TagReadScalingMode = QStringLiteral("readVideoscalingmode");
const QString TagReadInputCut = QStringLiteral("readVideoinputcut");
const QString TagReadWindow = QStringLiteral("readVideowindowrect");
const QString TagMapping = QStringLiteral("WriteMappingFrontToScannerTag");
const QString TagScannerMappingOpen = QStringLiteral("WriteScanerOpenMappingTag");
const QString TagScannerMappingClose = QStringLiteral("WriteScanerCloseMappingTag");
const QString TagSolidifyMapping = QStringLiteral("SolidifyMappingFrontToScannerTag");
const QString TagReadScreenOffset = QStringLiteral("m_read0220DviOffset");
const QString TagReadMirror13 = QStringLiteral("m_read_mirrorFlip1_3");
const QString TagReadMirror46 = QStringLiteral("m_read_mirrorFlip4_6");
const QString TagWriteMirror13 = QStringLiteral("m_write_mirrorFlip1_3");
const QString TagWriteMirror46 = QStringLiteral("m_write_mirrorFlip4_6");

// 4 bytes of total size, 4 windows of 10 bytes and 1 mode byte make 45; the two registers added by
// SendDVI4KInfo make 47.
constexpr int FourKBlockLength = 47;
constexpr int MaxMappingFileSize = 0xFFFF;

// Reads a little-endian value: bytes 0x80 0x07 give 0x0780, which is 1920. The casts to quint8
// stop a byte of 0x80 or more from being sign-extended. The caller must have checked that first +
// 1 lies inside the array.
int u16(const QByteArray &bytes, int first)
{
    return quint8(bytes.at(first)) | (quint8(bytes.at(first + 1)) << 8);
}

// The inverse of u16: 1920 is stored as 0x80 0x07. Bits above the lowest 16 are dropped, and -1
// becomes 0xFF 0xFF. Callers size the array beforehand.
void putU16(QByteArray *bytes, int first, int value)
{
    (*bytes)[first] = char(value & 0xFF);
    (*bytes)[first + 1] = char((value >> 8) & 0xFF);
}

// Keeps the low eight bits, so a contrast of -1 goes out as 0xFF and is read back as -1 through
// qint8.
QByteArray oneByte(int value)
{
    return QByteArray(1, char(value & 0xFF));
}

// The order is size first, then position, and the intercept reads decode it in the same order. The
// windows of the 4K block use the opposite order, so this helper does not fit there.
QByteArray rectBlock(int width, int height, int x, int y)
{
    QByteArray block(8, '\0');
    putU16(&block, 0, width);
    putU16(&block, 2, height);
    putU16(&block, 4, x);
    putU16(&block, 6, y);
    return block;
}

// Replies may belong to the link's thread, which deletes a deferred object at
// once: the reply is released only when the slot is done with it.
struct DisposeLater
{
    // The destructor dereferences e, so a slot must have returned on a null reply before it
    // creates this guard. Once created, it covers every later return of the slot.
    explicit DisposeLater(PackageBase *e) : e(e) {}
    ~DisposeLater() { e->deleteLater(); }
    DisposeLater(const DisposeLater &) = delete;
    DisposeLater &operator=(const DisposeLater &) = delete;
    PackageBase *e;
};

// Gives null for a null pointer or for a reply that is not a read, so the callers test the result
// before parsing.
PackageRequestReadData *asRead(PackageBase *e)
{
    return qobject_cast<PackageRequestReadData *>(e);
}
} // namespace

SendCardAccessor::SendCardAccessor()
{
    init();
}

SendCardAccessor::SendCardAccessor(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy)
{
    init();
}

SendCardAccessor::~SendCardAccessor() = default;

// Sets up the deadline shared by all watched steps. It reports with the flag and direction stored
// by beginOperation, because there is no reply to take them from.
void SendCardAccessor::init()
{
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        // A zero token means that no operation is running, so there is nothing left to report.
        if (!m_opToken)
            return;
        qCWarning(lcHostlinkAccessors) << "sending-card request got no answer in time";
        // With the token gone, an answer that arrives after the deadline no longer counts as
        // current and cannot cause a second report.
        m_opToken = 0;
        ResultDataOfDevice *result = makeResult(EResultType::failed, nullptr, m_opWrite, m_opFlag);
        result->setCommResult(CommResults::timeout);
        NotifyCompletedEvent(result);
    });
}

// ---------------------------------------------------------------- plumbing

void SendCardAccessor::beginOperation(ResultFlag flag, bool isWrite)
{
    // A new operation replaces a running one: the old deadline is stopped and the new token makes
    // the old replies stale, so the replaced operation ends without a report. Flag and direction
    // are kept for the endings that have no reply, namely a timeout and a refusal.
    m_watchdog.stop();
    m_opToken = nextToken();
    m_opFlag = flag;
    m_opWrite = isWrite;
}

// The test for a non-zero m_opToken matters when idle: without it, a reply carrying token 0 would
// match the cleared token.
bool SendCardAccessor::isCurrent(const PackageBase *e) const
{
    return e && m_opToken && tokenOf(e) == m_opToken;
}

// Ends the running operation with its one report. The token is cleared before reporting, so an
// operation started in reaction to the report keeps its own token. The request may be null when
// the reply has already been deleted.
void SendCardAccessor::finish(EResultType type, const PackageBase *request, bool isWrite, ResultFlag flag)
{
    m_watchdog.stop();
    m_opToken = 0;
    reportResult(type, request, isWrite, flag);
}

// Completes a result the caller has already made. The flag is a reference and is set before the
// event goes out, so a flag that lives in the result is visible to the receivers. Token and
// watchdog are left alone.
void SendCardAccessor::NotifyCompletedResult(ResultDataOfDevice *result, PackageBase *request, bool isWrite,
                                             bool &flag, EResultType type)
{
    result->setResultType(type);
    result->setResultsOf(request);
    result->setIsWrite(isWrite);
    flag = true;
    NotifyCompletedEvent(result);
}

// Closes the operation when a request could not be submitted. It already reports, so a caller of
// read or write that gets false must not report again.
void SendCardAccessor::refused()
{
    qCWarning(lcHostlinkAccessors) << "sending-card request refused by the link";
    m_watchdog.stop();
    m_opToken = 0;
    reportRefused(m_opWrite, m_opFlag);
}

// Submits one step under the current token, so beginOperation must have run first. False means
// that the operation has been closed and reported by refused.
bool SendCardAccessor::read(PackageRequestReadData *request, Slot slot, int timeout)
{
    if (!submitRead(request, slot, Qt::AutoConnection, m_opToken)) {
        refused();
        return false;
    }
    // Twice the request's own timeout leaves the link time to answer with a failure first. The
    // timer is restarted for each step, so the limit holds for a step and not for the whole chain.
    m_watchdog.start(scaledMs(2 * timeout));
    return true;
}

// Works like read, with the connection type left to the caller. WriteEDID uses the return value to
// decide whether a follow-up request may be sent.
bool SendCardAccessor::write(PackageRequestWriteData *request, Slot slot, int timeout, Qt::ConnectionType type)
{
    if (!submitWrite(request, slot, type, m_opToken)) {
        refused();
        return false;
    }
    m_watchdog.start(scaledMs(2 * timeout));
    return true;
}

// The EDID steps serve three operations: an EDID write, a source-type change and a plain read. The
// two mode members tell them apart, and the write mode is tested first.
ResultFlag SendCardAccessor::edidFlag() const
{
    if (edidWriteMode)
        return &ResultDataOfDevice::edidWritten;
    if (sourceTypeMode)
        return &ResultDataOfDevice::sourceTypeWritten;
    return &ResultDataOfDevice::edidRead;
}

bool SendCardAccessor::edidIsWrite() const
{
    return edidWriteMode || sourceTypeMode;
}

// ---------------------------------------------------------------- base information

void SendCardAccessor::ReadSourceInfo()
{
    ReadSendBaseInfo();
}

// The chain is base information, then the HD enable byte, then the screen offset if
// dataInfo.readScreenOffset is set. One deviceInfoRead report ends it.
void SendCardAccessor::ReadSendBaseInfo()
{
    beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    stepReadBaseInfo();
}

// Enters the same chain through the MCU block instead of the base information, so the HD enable
// byte is read here too.
void SendCardAccessor::ReadMcuEdition()
{
    beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    stepReadMcu();
}

// Joins the chain at its second step, so the screen offset may still follow.
void SendCardAccessor::ReadHDEnableMode()
{
    beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    stepReadHDEnable();
}

void SendCardAccessor::Read0220DviOffset()
{
    beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    stepReadScreenOffset();
}

void SendCardAccessor::ReadAllParameter()
{
    beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    stepReadAllParameter();
}

// The step functions do not call beginOperation: a slot uses them to continue a chain, and a new
// token there would detach the step from its operation. The public functions open the operation
// and then call them.
void SendCardAccessor::stepReadBaseInfo()
{
    read(TGProtocolParser::Read_ControllerBaseInfo(writeDevice.comName, writeDevice.senderIndex, LongTimeout,
                                                   TagBaseInfo),
         &SendCardAccessor::CompletedReadDeviceInfos, LongTimeout);
}

void SendCardAccessor::stepReadMcu()
{
    read(TGProtocolParser::ReadSender_McuProgramInfo(writeDevice.comName, writeDevice.senderIndex, ShortTimeout,
                                                     TagMcu),
         &SendCardAccessor::CompletedReadDeviceInfos, ShortTimeout);
}

void SendCardAccessor::stepReadHDEnable()
{
    read(TGProtocolParser::readHDEnable(writeDevice.comName, writeDevice.senderIndex, ShortTimeout, TagReadHDEnable),
         &SendCardAccessor::CompletedReadDeviceInfos, ShortTimeout);
}

void SendCardAccessor::stepReadScreenOffset()
{
    read(TGProtocolParser::readsenderVideoscreenoffset(writeDevice.comName, writeDevice.senderIndex, LongTimeout,
                                                       TagReadScreenOffset),
         &SendCardAccessor::CompletedReadDeviceInfos, LongTimeout);
}

void SendCardAccessor::stepReadAllParameter()
{
    read(TGProtocolParser::Read_VideoAllData(writeDevice.comName, writeDevice.senderIndex, LongTimeout,
                                             TagReadColour),
         &SendCardAccessor::CompletedReadDeviceInfos, LongTimeout);
}

// Decodes one answer of the device-information chain and picks the next step by tag. Any failed or
// short answer ends the chain, while the values stored by earlier steps stay in dataInfo.
void SendCardAccessor::CompletedReadDeviceInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const DisposeLater dispose(e);
    // The reply belongs to an operation that was replaced or timed out. It is still disposed of,
    // but must not touch dataInfo or the watchdog.
    if (!isCurrent(e))
        return;
    // The step has been answered, so its deadline must not fire while the reply is being handled;
    // a following step starts it again.
    m_watchdog.stop();
    const ResultFlag flag = &ResultDataOfDevice::deviceInfoRead;
    PackageRequestReadData *reply = asRead(e);
    if (!reply || !e->isPackageSuccess())
        return finish(EResultType::failed, e, false, flag);

    const QString tag = e->getTag();
    QByteArray bytes;
    if (tag == TagBaseInfo) {
        // The highest offset read below is 79, hence the minimum of 80 bytes.
        if (!TGProtocolParser::Parse_ControllerBaseInfo(reply, &bytes) || bytes.size() < 80)
            return finish(EResultType::parseErr, e, false, flag);
        dataInfo.audioControlMode = quint8(bytes.at(11));
        dataInfo.dviMode = quint8(bytes.at(34));
        dataInfo.dviSelect = quint8(bytes.at(35));
        // The offset takes bytes 40 and 41, low byte first. The screen-offset step, when it runs,
        // overwrites both offsets with its own values.
        dataInfo.dviOffsetX = u16(bytes, 40);
        dataInfo.dviOffsetY = u16(bytes, 42);
        dataInfo.inputWidth = u16(bytes, 70);
        dataInfo.inputHeight = u16(bytes, 72);
        dataInfo.paramByte76 = quint8(bytes.at(76));
        dataInfo.sourceType = quint8(bytes.at(79));
        stepReadHDEnable();
    } else if (tag == TagMcu) {
        int unused = 0;
        // The version is taken from bytes 4 to 7, so eight bytes are needed. The parser's third
        // output is not used.
        if (!TGProtocolParser::ParseSender_McuProgramInfo(reply, &bytes, &unused) || bytes.size() < 8)
            return finish(EResultType::parseErr, e, false, flag);
        dataInfo.mcuVersion = KivoCurrencyCommon::GetVerInfo(bytes.mid(4, 4));
        stepReadHDEnable();
    } else if (tag == TagReadHDEnable) {
        if (!TGProtocolParser::parseHDEnable(reply, &bytes) || bytes.isEmpty())
            return finish(EResultType::parseErr, e, false, flag);
        dataInfo.hdEnable = quint8(bytes.at(0));
        // The flag is set by the caller and decides whether the chain has one more step or reports
        // now.
        if (dataInfo.readScreenOffset)
            stepReadScreenOffset();
        else
            finish(EResultType::ok, e, false, flag);
    } else if (tag == TagReadScreenOffset) {
        if (!TGProtocolParser::parsereadsenderVideoscreenoffset(reply, &bytes) || bytes.size() < 4)
            return finish(EResultType::parseErr, e, false, flag);
        dataInfo.dviOffsetX = u16(bytes, 0);
        dataInfo.dviOffsetY = u16(bytes, 2);
        qCDebug(lcHostlinkAccessors) << "~~~~~~~~~~~~~~~DviOffsetX  " << dataInfo.dviOffsetX;
        qCDebug(lcHostlinkAccessors) << "~~~~~~~~~~~~~~~DviOffsetY  " << dataInfo.dviOffsetY;
        finish(EResultType::ok, e, false, flag);
    } else if (tag == TagReadColour) {
        // The block starts at 0x13050000: each register sits at its low address half.
        if (!TGProtocolParser::Parse_VideoAllData(reply, &bytes) || bytes.size() < 7)
            return finish(EResultType::parseErr, e, false, flag);
        // Contrast and saturation are signed, so 0xF6 is read as -10. Hue is an unsigned 16-bit
        // value: 0x2C 0x01 gives 300.
        dataInfo.contrast = qint8(bytes.at(2));
        dataInfo.saturation = qint8(bytes.at(4));
        dataInfo.hue = u16(bytes, 5);
        // This also ends the intercept read when that chain continues into the colour block, which
        // is why both use the deviceInfoRead flag.
        finish(EResultType::ok, e, false, flag);
    }
}

// ---------------------------------------------------------------- EDID

void SendCardAccessor::ReadEDIDInfo()
{
    edidWriteMode = false;
    sourceTypeMode = false;
    beginOperation(&ResultDataOfDevice::edidRead, false);
    startEdidInformation();
}

void SendCardAccessor::ReadEDIDOpr()
{
    // Both modes start clear, so a read after a source-type write reports as a read.
    edidWriteMode = false;
    sourceTypeMode = false;
    beginOperation(&ResultDataOfDevice::edidRead, false);
    startEdidInformation();
}

// Goes straight to the EDID read without selecting a source. Flag and direction come from the
// modes that an earlier call left set.
void SendCardAccessor::ReadEDID()
{
    beginOperation(edidFlag(), edidIsWrite());
    stepReadEDID();
}

void SendCardAccessor::Read4KMode()
{
    beginOperation(edidFlag(), edidIsWrite());
    stepRead4KMode();
}

void SendCardAccessor::ReadDVI4KInfo()
{
    beginOperation(edidFlag(), edidIsWrite());
    stepReadDVI4KInfo();
}

// Chooses the first EDID step. Cards whose sources can be set separately are asked for their
// mosaic type first, multiple-source layouts get their source selected before the read, and the
// others are read directly. The operation must already be open.
void SendCardAccessor::startEdidInformation()
{
    // The index counts from 1, because source n is selected as sourceType + n and its resolution
    // is stored under n.
    extraSourceIndex = 1;
    if (dataInfo.isEachSourceCanSet)
        stepRead4KMode();
    else if (dataInfo.isMutiplySourceLayout)
        stepSourceType(dataInfo.sourceType, TagSourceType);
    else
        stepReadEDID();
}

void SendCardAccessor::stepReadEDID()
{
    read(TGProtocolParser::readSenderEDIDSpace(writeDevice.comName, writeDevice.senderIndex, LongTimeout, TagReadEdid),
         &SendCardAccessor::CompletedReadEDIDInfos, LongTimeout);
}

// This read is answered in the slot that also handles the source-type writes, since its answer
// decides which source is selected next.
void SendCardAccessor::stepRead4KMode()
{
    read(TGProtocolParser::readSenderMosaicorMultiSendersType(writeDevice.comName, writeDevice.senderIndex,
                                                              LongTimeout, TagRead4KMode),
         &SendCardAccessor::CompletedSetEDIDSourceTypeInfos, LongTimeout);
}

void SendCardAccessor::stepReadDVI4KInfo()
{
    read(TGProtocolParser::ReadDviOf4KInfo(writeDevice.comName, writeDevice.senderIndex, ShortTimeout, TagRead4KInfo),
         &SendCardAccessor::CompletedSetEDIDSourceTypeInfos, ShortTimeout);
}

// The tag decides what follows the same write: TagSourceType leads on to the EDID or the 4K block,
// while TagRestoreSourceType ends the operation.
void SendCardAccessor::stepSourceType(quint8 type, const QString &tag)
{
    write(TGProtocolParser::writesenderSourceType(writeDevice.comName, writeDevice.senderIndex, ShortTimeout, tag,
                                                  false, oneByte(type)),
          &SendCardAccessor::CompletedSetEDIDSourceTypeInfos, ShortTimeout);
}

void SendCardAccessor::SetEDIDSourceType(uchar type)
{
    // Inside a running chain the write must keep the chain's token. A new operation is opened only
    // when the function is called on its own.
    if (!m_opToken)
        beginOperation(edidFlag(), edidIsWrite());
    stepSourceType(type, TagSourceType);
}

// Changes the timing in the card's EDID by reading it, patching it and writing it back. The wanted
// width, height and refresh rate must be in dataInfo beforehand. CompletedReadEDIDInfos takes the
// write branch because edidWriteMode is set here.
void SendCardAccessor::SetEDID()
{
    edidWriteMode = true;
    sourceTypeMode = false;
    // Cleared at the start, so a clock refused in an earlier attempt is not taken for this one's
    // when the chain fails before reaching ReplaceNewValue.
    m_refusedEdidClock = 0;
    beginOperation(&ResultDataOfDevice::edidWritten, true);
    // With a multiple-source layout the source must be selected first, as the EDID is read and
    // written after that selection.
    if (dataInfo.isMutiplySourceLayout)
        stepSourceType(dataInfo.sourceType, TagSourceType);
    else
        stepReadEDID();
}

// Writes edidData as it stands, so it must hold the complete patched block. The operation ends
// when this write is answered, not when the HD enable write is.
void SendCardAccessor::WriteEDID()
{
    if (!m_opToken)
        beginOperation(&ResultDataOfDevice::edidWritten, true);
    // The HD enable byte follows only an accepted EDID write. After a refusal the operation has
    // already been reported as refused.
    if (write(TGProtocolParser::writeSenderEDIDSpace(writeDevice.comName, writeDevice.senderIndex, LongTimeout,
                                                     TagWriteEdid, false, edidData),
              &SendCardAccessor::CompletedSetEDIDSourceTypeInfos, LongTimeout))
        SendHDEnableMode();
}

void SendCardAccessor::SendHDEnableMode()
{
    if (!dataInfo.sendHDEnable)
        return;
    // Sent without the operation's token, so its outcome can neither end nor fail the EDID
    // operation.
    PackageRequestWriteData *request = TGProtocolParser::writeHDEnable(
        writeDevice.comName, writeDevice.senderIndex, ShortTimeout, TagWriteHDEnable, false,
        oneByte(dataInfo.hdEnable));
    // Its answer is only disposed of (and a failure logged); it reports nothing.
    if (!submitWrite(request, &SendCardAccessor::HDEnableCompleted, Qt::AutoConnection))
        qCWarning(lcHostlinkAccessors) << "HD enable write refused by the link";
}

// There is no isCurrent check, because this write belongs to no operation.
void SendCardAccessor::HDEnableCompleted(void *, PackageBase *e)
{
    if (!e)
        return;
    if (!e->isPackageSuccess())
        qCWarning(lcHostlinkAccessors) << "HD enable write failed";
    e->deleteLater();
}

// Builds the 45-byte part: total width and height in bytes 0 to 3, four 10-byte windows from byte
// 4, and the mode in byte 44. Window 1, for example, starts at byte 14 with left, top, width,
// height and rate.
void SendCardAccessor::From4KInfoToBytes(QByteArray *out) const
{
    if (!out)
        return;
    QByteArray block(45, '\0');
    putU16(&block, 0, dataInfo.dvi4KWidth);
    putU16(&block, 2, dataInfo.dvi4KHeight);
    // The windows are written only when exactly four are present. Otherwise their position and
    // size stay zero, but the rate is still filled in.
    const bool windows = dataInfo.dvi4KWindows.size() == 4;
    const int rate = int(dataInfo.refreshRate);
    for (int i = 0; i < 4; ++i) {
        const int at = 4 + 10 * i;
        if (windows) {
            const QRect &r = dataInfo.dvi4KWindows.at(i);
            putU16(&block, at, r.left());
            putU16(&block, at + 2, r.top());
            // QRect::right() is left + width - 1, so one is added to get the width back: left 0
            // and right 1919 give 1920.
            putU16(&block, at + 4, r.right() - r.left() + 1);
            putU16(&block, at + 6, r.bottom() - r.top() + 1);
        }
        putU16(&block, at + 8, rate);
    }
    block[44] = char(dataInfo.dvi4KMode);
    *out = block;
    qCDebug(lcHostlinkAccessors) << "From4KInfoToBytes, size =" << block.size();
}

// Used in the EDID write chain before the EDID itself is read. The answer carries TagWrite4K,
// which leads on to stepReadEDID.
void SendCardAccessor::SendDVI4KInfo()
{
    if (!m_opToken)
        beginOperation(edidFlag(), edidIsWrite());
    QByteArray block;
    From4KInfoToBytes(&block);
    // The write covers 47 bytes, and its last two are the source-type and
    // mosaic-type registers (0x020001A5, 0x020001A6): they get the values the
    // record holds, not zeros, so that the write does not undo the source type.
    block.append(char(dataInfo.sourceType));
    block.append(char(quint8(dataInfo.mosaicOrMultiSendersType)));
    // Guards the match between the fixed length and the block built above; Q_ASSERT has no effect
    // in release builds.
    Q_ASSERT(block.size() == FourKBlockLength);
    write(TGProtocolParser::WriteDviOf4KInfo(writeDevice.comName, writeDevice.senderIndex, ShortTimeout, TagWrite4K,
                                             false, block),
          &SendCardAccessor::CompletedSetEDIDSourceTypeInfos, ShortTimeout);
}

// The inverse of From4KInfoToBytes, except that the rate in each window is not read back. The
// block must hold at least 45 bytes, which the caller checks.
void SendCardAccessor::decode4KInfo(const QByteArray &block)
{
    dataInfo.dvi4KWidth = u16(block, 0);
    dataInfo.dvi4KHeight = u16(block, 2);
    // Cleared first, so that the list holds exactly four windows afterwards, as From4KInfoToBytes
    // requires.
    dataInfo.dvi4KWindows.clear();
    for (int i = 0; i < 4; ++i) {
        const int at = 4 + 10 * i;
        const int x = u16(block, at);
        const int y = u16(block, at + 2);
        // The corner is inclusive: x 1920 with width 1920 gives a right edge of 3839. A width of 0
        // gives a right edge left of x, which QRect treats as empty.
        dataInfo.dvi4KWindows << QRect(QPoint(x, y), QPoint(x + u16(block, at + 4) - 1, y + u16(block, at + 6) - 1));
    }
    dataInfo.dvi4KMode = quint8(block.at(44));
}

// Takes size and refresh rate from the first detailed timing, which occupies bytes 54 to 71 of the
// EDID. With clock 14850, 1920 + 280 pixels and 1080 + 45 lines, the total is 2475000 and the rate
// 148500000 / 2475000 = 60.
void SendCardAccessor::AnalysisNewValue()
{
    // With a shorter block dataInfo keeps its previous size and rate, and nothing is signalled to
    // the caller.
    if (edidData.size() < 72)
        return;
    auto b = [this](int i) { return int(quint8(edidData.at(i))); };
    // The clock is stored in units of 10 kHz, low byte first: 0x02 0x3A is 14850, or 148.5 MHz.
    // The factor 10000 below converts it to hertz.
    const int clock = b(54) + 256 * b(55);
    // The numbers have 12 bits. The upper four bits of the active size and of the blanking share
    // one byte: 0x80 in byte 56 and 0x7 in the high half of byte 58 give 1920.
    const int hActive = b(56) + 256 * (b(58) >> 4);
    const int hBlank = b(57) + 256 * (b(58) & 0x0F);
    const int vActive = b(59) + 256 * (b(61) >> 4);
    const int vBlank = b(60) + 256 * (b(61) & 0x0F);
    dataInfo.inputWidth = hActive;
    dataInfo.inputHeight = vActive;
    const qint64 total = qint64(hActive + hBlank) * (vActive + vBlank);
    // A timing of zeros has no refresh rate.
    dataInfo.refreshRate = total > 0 ? double(float(qint64(clock) * 10000) / float(total)) : 0.0;
}

// Puts the width, height and rate of dataInfo into the first detailed timing, keeps the existing
// blanking and derives a matching pixel clock. All checks come before the first change, so a
// refused size or clock leaves edidData as it was read.
bool SendCardAccessor::ReplaceNewValue()
{
    m_refusedEdidClock = 0;
    // The whole 128-byte base block is needed here, while AnalysisNewValue manages with the timing
    // alone.
    if (edidData.size() < 128)
        return false;
    auto b = [this](int i) { return int(quint8(edidData.at(i))); };
    const int hBlank = b(57) + 256 * (b(58) & 0x0F);
    const int vBlank = b(60) + 256 * (b(61) & 0x0F);
    // Rounds to whole hertz, so 59.94 becomes 60.
    const qint64 rate = qint64(dataInfo.refreshRate + 0.5);
    // The inverse of the calculation in AnalysisNewValue: 2200 * 60 * 1125 / 10000 = 14850. The
    // product needs 64 bits, since a total of 8000 by 4500 at 60 Hz is 2160000000, beyond a 32-bit
    // int.
    const qint64 clock = (qint64(hBlank + dataInfo.inputWidth) * rate * (vBlank + dataInfo.inputHeight)) / 10000;
    if (clock < 0 || clock > 0xFFFF) {
        // The descriptor holds the clock in 16 bits; a larger one would corrupt the EDID.
        qCWarning(lcHostlinkAccessors) << "EDID pixel clock does not fit:" << clock;
        // Keeps the clock that was too large, in units of 10 kHz and capped to the int range, so
        // that this cause can be told from other failures. A total of 4000 by 2222 at 120 Hz, for
        // example, gives 106656, above the limit of 65535.
        if (clock > 0xFFFF)
            m_refusedEdidClock = int(qMin<qint64>(clock, 0x7FFFFFFF));
        return false;
    }
    edidData[54] = char(clock & 0xFF);
    edidData[55] = char((clock >> 8) & 0xFF);
    edidData[56] = char(dataInfo.inputWidth & 0xFF);
    // Only the upper half belongs to the active width; the lower half holds the high bits of the
    // blanking and must survive. For 1920 the upper half becomes 7.
    edidData[58] = char((((dataInfo.inputWidth >> 8) & 0x0F) << 4) | (b(58) & 0x0F));
    edidData[59] = char(dataInfo.inputHeight & 0xFF);
    edidData[61] = char((((dataInfo.inputHeight >> 8) & 0x0F) << 4) | (b(61) & 0x0F));
    // This has to come after the last changed byte, as it works on the finished block. Its outcome
    // decides whether the EDID gets written.
    return KivoCurrencyCommon::CalculateSum(&edidData);
}

// Meeting point of reading and writing. In write mode the EDID is patched and sent back; otherwise
// it is decoded, and the chain either goes on to the next extra source or ends.
void SendCardAccessor::CompletedReadEDIDInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const bool current = isCurrent(e);
    PackageRequestReadData *reply = asRead(e);
    QByteArray bytes;
    const bool decoded = reply && TGProtocolParser::parseSenderEDIDSpace(reply, &bytes);
    // A stale reply is deleted without touching the watchdog, which may be timing a newer
    // operation.
    if (!current) {
        delete e;
        return;
    }
    m_watchdog.stop();
    if (!decoded) {
        // The report refers to the reply, so the reply is deleted only afterwards.
        finish(EResultType::parseErr, e, edidIsWrite(), edidFlag());
        delete e;
        return;
    }
    // From here on the reply is gone, which is why the reports below pass a null request.
    delete e;
    edidData = bytes;
    if (edidWriteMode) {
        // Covers a short EDID, a clock that does not fit and a failed checksum step. Nothing has
        // been written to the card's EDID at this point.
        if (!ReplaceNewValue())
            return finish(EResultType::parseErr, nullptr, true, &ResultDataOfDevice::edidWritten);
        WriteEDID();
        return;
    }
    AnalysisNewValue();
    if (dataInfo.isEachSourceCanSet && dataInfo.mosaicOrMultiSendersType == ExtraSourceMosaicType) {
        // Stored under the index of the source selected before this read. AnalysisNewValue has
        // just put that source's size into inputWidth and inputHeight, and the next source
        // overwrites them.
        dataInfo.sourceResolutions.insert(extraSourceIndex, QSize(dataInfo.inputWidth, dataInfo.inputHeight));
        // The round is select, read, store. If extraSourceCount were 4, the sources sourceType + 1
        // to sourceType + 4 would be visited, and the original type written back after the fourth.
        if (extraSourceIndex < extraSourceCount) {
            ++extraSourceIndex;
            stepSourceType(quint8(dataInfo.sourceType + extraSourceIndex), TagSourceType);
        } else {
            // A read must leave the card's input as it found it.
            stepSourceType(dataInfo.sourceType, TagRestoreSourceType);
        }
        return;
    }
    finish(EResultType::ok, nullptr, edidIsWrite(), edidFlag());
}

// Handles the writes and the mode reads around the EDID transfer. Flag and direction come from the
// current mode, so the same step can end a read, an EDID write or a source-type change.
void SendCardAccessor::CompletedSetEDIDSourceTypeInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const DisposeLater dispose(e);
    if (!isCurrent(e))
        return;
    m_watchdog.stop();
    const QString tag = e->getTag();
    if (!e->isPackageSuccess())
        return finish(EResultType::failed, e, edidIsWrite(), edidFlag());

    if (tag == TagRead4KMode) {
        const PackageRequestReadData *reply = asRead(e);
        const QByteArray data = reply ? reply->data() : QByteArray();
        // An empty answer counts as type 0, and the chain continues on that basis instead of
        // failing.
        dataInfo.mosaicOrMultiSendersType = data.isEmpty() ? 0 : quint8(data.at(0));
        if (dataInfo.mosaicOrMultiSendersType == ExtraSourceMosaicType) {
            extraSourceIndex = 1;
            // The first extra source is sourceType + 1. For the other types there is no round over
            // sources, and the 4K block is read instead.
            stepSourceType(quint8(dataInfo.sourceType + 1), TagSourceType);
        } else {
            stepReadDVI4KInfo();
        }
    } else if (tag == TagSourceType) {
        // In a write, a card whose sources can be set separately gets the 4K block before its
        // EDID, unless it has the extra-source mosaic type. In a read this condition is false and
        // the EDID follows at once.
        if (edidWriteMode && dataInfo.isEachSourceCanSet
            && dataInfo.mosaicOrMultiSendersType != ExtraSourceMosaicType)
            SendDVI4KInfo();
        else
            stepReadEDID();
    } else if (tag == TagRestoreSourceType) {
        finish(EResultType::ok, e, edidIsWrite(), edidFlag());
    } else if (tag == TagWrite4K) {
        stepReadEDID();
    } else if (tag == TagRead4KInfo) {
        QByteArray block;
        PackageRequestReadData *reply = asRead(e);
        // The read needs the 45 bytes that decode4KInfo uses, not the 47 that are written.
        if (!reply || !TGProtocolParser::parseDviOf4KInfo(reply, &block) || block.size() < 45)
            return finish(EResultType::parseErr, e, edidIsWrite(), edidFlag());
        decode4KInfo(block);
        finish(EResultType::ok, e, edidIsWrite(), edidFlag());
    } else if (tag == TagWriteEdid) {
        finish(EResultType::ok, e, true, &ResultDataOfDevice::edidWritten);
    }
}

// ---------------------------------------------------------------- settings

void SendCardAccessor::SetSourceType()
{
    // Stays set through the EDID steps at the end of this chain, so that they report as
    // sourceTypeWritten and as a write.
    sourceTypeMode = true;
    edidWriteMode = false;
    beginOperation(&ResultDataOfDevice::sourceTypeWritten, true);
    // First the DVI mode, then the DVI selection, then the EDID information of the newly chosen
    // source. One report ends the chain.
    write(TGProtocolParser::writeDviMode(writeDevice.comName, writeDevice.senderIndex, ShortTimeout, TagDviMode, false,
                                         dataInfo.dviMode),
          &SendCardAccessor::CompletedDeviceInfos, ShortTimeout);
}

void SendCardAccessor::SetDviSelectMode()
{
    // Reached from the DVI mode reply with the token still set; called alone, it opens its own
    // operation.
    if (!m_opToken)
        beginOperation(&ResultDataOfDevice::sourceTypeWritten, true);
    write(TGProtocolParser::writeDviSelect(writeDevice.comName, writeDevice.senderIndex, ShortTimeout, TagDviSelect,
                                           false, dataInfo.dviSelect),
          &SendCardAccessor::CompletedDeviceInfos, ShortTimeout);
}

void SendCardAccessor::SetAudioControlMode()
{
    beginOperation(&ResultDataOfDevice::audioControlWritten, true);
    write(TGProtocolParser::Set_AudioControl(writeDevice.comName, writeDevice.senderIndex, ShortTimeout, TagAudio,
                                             false, oneByte(dataInfo.audioControlMode)),
          &SendCardAccessor::CompletedDeviceInfos, ShortTimeout);
}

void SendCardAccessor::CompletedDeviceInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const DisposeLater dispose(e);
    if (!isCurrent(e))
        return;
    m_watchdog.stop();
    const QString tag = e->getTag();
    // The flag follows from the tag, because the audio setting shares this slot with the
    // source-type chain.
    const ResultFlag flag = tag == TagAudio ? &ResultDataOfDevice::audioControlWritten
                                            : &ResultDataOfDevice::sourceTypeWritten;
    if (!e->isPackageSuccess())
        return finish(EResultType::failed, e, true, flag);
    if (tag == TagDviMode) {
        SetDviSelectMode();
    } else if (tag == TagDviSelect) {
        edidWriteMode = false;
        // The source has changed, so size and rate are read again before the operation reports.
        // edidWriteMode is cleared just before, so that this read cannot turn into an EDID write.
        startEdidInformation();
    } else if (tag == TagAudio) {
        finish(EResultType::ok, e, true, flag);
    }
}

void SendCardAccessor::SetContrast()
{
    beginOperation(&ResultDataOfDevice::contrastWritten, true);
    write(TGProtocolParser::Set_VideoContrastData(writeDevice.comName, writeDevice.senderIndex, ShortTimeout,
                                                  TagContrast, false, oneByte(dataInfo.contrast)),
          &SendCardAccessor::CompletedParameterInfos, ShortTimeout);
}

void SendCardAccessor::SetHue()
{
    beginOperation(&ResultDataOfDevice::hueWritten, true);
    // Hue is two bytes wide, low byte first, as it is read back; contrast and saturation take one
    // byte each.
    QByteArray data(2, '\0');
    putU16(&data, 0, dataInfo.hue);
    write(TGProtocolParser::Set_VideoHueData(writeDevice.comName, writeDevice.senderIndex, ShortTimeout, TagHue, false,
                                             data),
          &SendCardAccessor::CompletedParameterInfos, ShortTimeout);
}

void SendCardAccessor::SetSaturation()
{
    beginOperation(&ResultDataOfDevice::saturationWritten, true);
    write(TGProtocolParser::Set_VideoSaturationData(writeDevice.comName, writeDevice.senderIndex, ShortTimeout,
                                                    TagSaturation, false, oneByte(dataInfo.saturation)),
          &SendCardAccessor::CompletedParameterInfos, ShortTimeout);
}

// Serves two kinds of reply: the single-step picture settings, which end their operation here, and
// the save commands, for which SaveParameter is still waiting.
void SendCardAccessor::CompletedParameterInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const DisposeLater dispose(e);
    if (!isCurrent(e))
        return;
    const QString tag = e->getTag();
    const bool success = e->isPackageSuccess();
    if (tag == TagSave || tag == TagSaveLast) {
        // Releases the wait in SaveParameter, so it is set for a failed save as well.
        saveReplied = true;
        if (!success) {
            saveFailed = true;
            // Uses reportResult and not finish, because SaveParameter still owns the token and
            // clears it itself. saveFailed makes its loop stop before the next card.
            reportResult(EResultType::failed, e, true, &ResultDataOfDevice::parametersSaved);
        } else if (tag == TagSaveLast) {
            reportResult(EResultType::ok, e, true, &ResultDataOfDevice::parametersSaved);
        }
        return;
    }
    m_watchdog.stop();
    ResultFlag flag = &ResultDataOfDevice::contrastWritten;
    if (tag == TagHue)
        flag = &ResultDataOfDevice::hueWritten;
    else if (tag == TagSaturation)
        flag = &ResultDataOfDevice::saturationWritten;
    finish(success ? EResultType::ok : EResultType::failed, e, true, flag);
}

// ---------------------------------------------------------------- intercept

void SendCardAccessor::SetIntercept()
{
    SetEnableIntercept();
}

// Opens the chain scaling mode, input cut, window. The scaling-mode reply triggers the other two
// writes, so all cut and window values must be in dataInfo before this call.
void SendCardAccessor::SetEnableIntercept()
{
    beginOperation(&ResultDataOfDevice::interceptWritten, true);
    write(TGProtocolParser::writesenderVideoscalingmode(writeDevice.comName, writeDevice.senderIndex, ShortTimeout,
                                                        TagScalingMode, false, dataInfo.scalingMode),
          &SendCardAccessor::CompletedDeviceInterceptInfos, ShortTimeout);
}

// Writes the cut and then also the window, since the slot follows every successful cut with the
// window write.
void SendCardAccessor::SetInputCut()
{
    if (!m_opToken)
        beginOperation(&ResultDataOfDevice::interceptWritten, true);
    stepWriteInputCut();
}

void SendCardAccessor::SetWindow()
{
    if (!m_opToken)
        beginOperation(&ResultDataOfDevice::interceptWritten, true);
    stepWriteWindow();
}

void SendCardAccessor::stepWriteInputCut()
{
    write(TGProtocolParser::writesenderVideoinputcut(
              writeDevice.comName, writeDevice.senderIndex, ShortTimeout, TagInputCut, false,
              rectBlock(dataInfo.inputCutWidth, dataInfo.inputCutHeight, dataInfo.inputCutX, dataInfo.inputCutY)),
          &SendCardAccessor::CompletedDeviceInterceptInfos, ShortTimeout);
}

void SendCardAccessor::stepWriteWindow()
{
    write(TGProtocolParser::writesenderVideowindowrect(
              writeDevice.comName, writeDevice.senderIndex, ShortTimeout, TagWindow, false,
              rectBlock(dataInfo.windowWidth, dataInfo.windowHeight, dataInfo.windowX, dataInfo.windowY)),
          &SendCardAccessor::CompletedDeviceInterceptInfos, ShortTimeout);
}

// Reads the scaling mode, then the cut, then the window, and with isAdjustColorParam the colour
// block too. ReadInputCut and ReadWindow enter the same chain further down.
void SendCardAccessor::ReadEnableIntercept()
{
    beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    stepReadScalingMode();
}

void SendCardAccessor::ReadInputCut()
{
    beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    stepReadInputCut();
}

void SendCardAccessor::ReadWindow()
{
    beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    stepReadWindow();
}

void SendCardAccessor::ReadIntercept()
{
    beginOperation(&ResultDataOfDevice::interceptWritten, true);
    read(TGProtocolParser::readsenderVideosValue(writeDevice.comName, writeDevice.senderIndex, LongTimeout,
                                                 TagReadVideoBlock),
         &SendCardAccessor::CompletedDeviceInterceptInfos, LongTimeout);
}

void SendCardAccessor::stepReadScalingMode()
{
    read(TGProtocolParser::readsenderVideoscalingmode(writeDevice.comName, writeDevice.senderIndex, LongTimeout,
                                                      TagReadScalingMode),
         &SendCardAccessor::CompletedDeviceInterceptInfos, LongTimeout);
}

void SendCardAccessor::stepReadInputCut()
{
    read(TGProtocolParser::readsenderVideoinputcut(writeDevice.comName, writeDevice.senderIndex, LongTimeout,
                                                   TagReadInputCut),
         &SendCardAccessor::CompletedDeviceInterceptInfos, LongTimeout);
}

void SendCardAccessor::stepReadWindow()
{
    read(TGProtocolParser::readsenderVideowindowrect(writeDevice.comName, writeDevice.senderIndex, LongTimeout,
                                                     TagReadWindow),
         &SendCardAccessor::CompletedDeviceInterceptInfos, LongTimeout);
}

// Runs both the reading and the writing chain of the intercept settings; the tag tells the
// direction and the next step.
void SendCardAccessor::CompletedDeviceInterceptInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const DisposeLater dispose(e);
    if (!isCurrent(e))
        return;
    m_watchdog.stop();
    const QString tag = e->getTag();
    // A failed reply is reported before its tag is decoded, so the direction has to be worked out
    // here to choose flag and isWrite.
    const bool readStep = tag == TagReadScalingMode || tag == TagReadInputCut || tag == TagReadWindow;
    if (!e->isPackageSuccess()) {
        if (readStep)
            return finish(EResultType::failed, e, false, &ResultDataOfDevice::deviceInfoRead);
        return finish(EResultType::failed, e, true, &ResultDataOfDevice::interceptWritten);
    }
    PackageRequestReadData *reply = asRead(e);
    QByteArray bytes;
    const ResultFlag readFlag = &ResultDataOfDevice::deviceInfoRead;
    if (tag == TagReadScalingMode) {
        if (!reply || !TGProtocolParser::parsereadsenderVideoscalingmode(reply, &bytes) || bytes.isEmpty())
            return finish(EResultType::parseErr, e, false, readFlag);
        dataInfo.scalingMode = quint8(bytes.at(0));
        stepReadInputCut();
    } else if (tag == TagReadInputCut) {
        if (!reply || !TGProtocolParser::parsereadsenderVideoinputcut(reply, &bytes) || bytes.size() < 8)
            return finish(EResultType::parseErr, e, false, readFlag);
        // The same order as in rectBlock: width, height, x, y.
        dataInfo.inputCutWidth = u16(bytes, 0);
        dataInfo.inputCutHeight = u16(bytes, 2);
        dataInfo.inputCutX = u16(bytes, 4);
        dataInfo.inputCutY = u16(bytes, 6);
        stepReadWindow();
    } else if (tag == TagReadWindow) {
        if (!reply || !TGProtocolParser::parsereadsenderVideowindowrect(reply, &bytes) || bytes.size() < 8)
            return finish(EResultType::parseErr, e, false, readFlag);
        dataInfo.windowWidth = u16(bytes, 0);
        dataInfo.windowHeight = u16(bytes, 2);
        dataInfo.windowX = u16(bytes, 4);
        dataInfo.windowY = u16(bytes, 6);
        if (dataInfo.isAdjustColorParam)
            stepReadAllParameter();
        else
            finish(EResultType::ok, e, false, readFlag);
    } else if (tag == TagReadVideoBlock) {
        // The block is not decoded; the read still ends with its report.
        finish(EResultType::ok, e, false, readFlag);
    } else if (tag == TagScalingMode) {
        // The cut and the window follow; the whole change reports once, at the end.
        stepWriteInputCut();
    } else if (tag == TagInputCut) {
        stepWriteWindow();
    } else if (tag == TagWindow) {
        finish(EResultType::ok, e, true, &ResultDataOfDevice::interceptWritten);
    }
}

// ---------------------------------------------------------------- offsets

void SendCardAccessor::SetDviOffsetX(DeviceBase device, int value, bool)
{
    // The target is the device passed in and not writeDevice. The unnamed last argument has no
    // effect.
    writeDviOffset(device, value, true);
}

void SendCardAccessor::SetDviOffsetY(DeviceBase device, int value, bool)
{
    writeDviOffset(device, value, false);
}

void SendCardAccessor::writeDviOffset(const DeviceBase &device, int value, bool horizontal)
{
    beginOperation(horizontal ? &ResultDataOfDevice::dviOffsetXWritten : &ResultDataOfDevice::dviOffsetYWritten,
                   true);
    QByteArray data(2, '\0');
    // Only the low 16 bits are sent, low byte first: 300 goes out as 0x2C 0x01.
    putU16(&data, 0, value);
    PackageRequestWriteData *request = horizontal
        ? TGProtocolParser::writeDviOffsetX(device.comName, device.senderIndex, ShortTimeout, TagDviOffsetX, false, data)
        : TGProtocolParser::writeDviOffsetY(device.comName, device.senderIndex, ShortTimeout, TagDviOffsetY, false,
                                            data);
    write(request, &SendCardAccessor::CompletedDVIOffestInfos, ShortTimeout);
}

void SendCardAccessor::CompletedDVIOffestInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    const DisposeLater dispose(e);
    if (!isCurrent(e))
        return;
    // The axis is told by the tag, since both offset writes share this slot.
    const ResultFlag flag = e->getTag() == TagDviOffsetY ? &ResultDataOfDevice::dviOffsetYWritten
                                                         : &ResultDataOfDevice::dviOffsetXWritten;
    finish(e->isPackageSuccess() ? EResultType::ok : EResultType::failed, e, true, flag);
}

// Stands outside the operations: it has no token, no watchdog and no report, and a failure is only
// logged. A running chain is therefore not disturbed.
void SendCardAccessor::setVideoScreenOffset(const QString &portName, uchar senderIndex, short x, short y)
{
    PackageRequestWriteData *request =
        TGProtocolParser::tr_writesenderVideoscreenoffsetX_Y(portName, senderIndex, ShortTimeout, QString(), x, y);
    // A blocking queued connection holds the emitting thread until the slot has returned. The
    // reply must be emitted from another thread than this object's, or Qt deadlocks.
    if (!submitWrite(request, &SendCardAccessor::CompletedVideoSenderOffestInfos, Qt::BlockingQueuedConnection))
        qCWarning(lcHostlinkAccessors) << "screen offset write refused by the link";
}

void SendCardAccessor::CompletedVideoSenderOffestInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    if (!e->isPackageSuccess())
        qCWarning(lcHostlinkAccessors) << "screen offset write failed";
    e->deleteLater();
}

// ---------------------------------------------------------------- mirror and flip

void SendCardAccessor::ReadMirrorFlip1_3(const QString &portName, uchar senderIndex)
{
    beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    read(TGProtocolParser::readMirrorFlip1_3(portName, senderIndex, ShortTimeout, TagReadMirror13),
         &SendCardAccessor::slot_CompletedReadMirrorFlip, ShortTimeout);
}

void SendCardAccessor::ReadMirrorFlip4_6(const QString &portName, uchar senderIndex)
{
    // Called from the slot as the second half of ReadMirrorFlip1_3, it keeps that token; called
    // directly, it opens an operation of its own.
    if (!m_opToken)
        beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    read(TGProtocolParser::readMirrorFlip4_6(portName, senderIndex, ShortTimeout, TagReadMirror46),
         &SendCardAccessor::slot_CompletedReadMirrorFlip, ShortTimeout);
}

// Everything needed later, including port name and sender index for the second read, is copied out
// first, because the reply is deleted before the next step is sent.
void SendCardAccessor::slot_CompletedReadMirrorFlip(void *, PackageBase *e)
{
    if (!e)
        return;
    const bool current = isCurrent(e);
    const bool success = e->isPackageSuccess();
    const QString tag = e->getTag();
    const QString portName = e->getPortName();
    const auto senderIndex = uchar(e->getDesAddr());
    QByteArray bytes;
    PackageRequestReadData *reply = asRead(e);
    bool decoded = false;
    if (reply && success) {
        decoded = tag == TagReadMirror13 ? TGProtocolParser::parseMirrorFlip1_3(reply, &bytes)
                                         : TGProtocolParser::parseMirrorFlip4_6(reply, &bytes);
        decoded = decoded && !bytes.isEmpty();
    }
    if (!current) {
        delete e;
        return;
    }
    m_watchdog.stop();
    if (!success) {
        finish(EResultType::failed, e, false, &ResultDataOfDevice::deviceInfoRead);
        delete e;
        return;
    }
    if (!decoded) {
        finish(EResultType::parseErr, e, false, &ResultDataOfDevice::deviceInfoRead);
        delete e;
        return;
    }
    delete e;
    if (tag == TagReadMirror13) {
        mirrorFlipRead[0] = quint8(bytes.at(0));
        ReadMirrorFlip4_6(portName, senderIndex);
    } else {
        mirrorFlipRead[1] = quint8(bytes.at(0));
        // Success is announced by the signal instead of a result, so the token is cleared by hand.
        // After a direct call of ReadMirrorFlip4_6 the first value is the one from the last
        // ReadMirrorFlip1_3.
        m_opToken = 0;
        emit signal_curMirrorData(mirrorFlipRead[0], mirrorFlipRead[1]);
    }
}

void SendCardAccessor::writeMirrorFlipPort1_3(const QString &portName, uchar senderIndex, const QList<quint8> &values)
{
    beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    if (values.size() < 2) {
        // Both bytes are needed; nothing is written with fewer.
        finish(EResultType::failed, nullptr, false, &ResultDataOfDevice::deviceInfoRead);
        return;
    }
    // Kept for the second write, which is sent from the slot after this call has returned.
    mirrorFlipValues = values;
    write(TGProtocolParser::writeMirrorFlip1_3(portName, senderIndex, ShortTimeout, TagWriteMirror13, false,
                                               oneByte(values.at(0))),
          &SendCardAccessor::slot_CompletedParameterMirrorFlipPort, ShortTimeout);
}

void SendCardAccessor::writeMirrorFlipPort4_6(const QString &portName, uchar senderIndex, const QList<quint8> &values)
{
    if (!m_opToken)
        beginOperation(&ResultDataOfDevice::deviceInfoRead, false);
    // Checked here again because the function can be called directly; values.at(1) needs two
    // entries.
    if (values.size() < 2) {
        finish(EResultType::failed, nullptr, false, &ResultDataOfDevice::deviceInfoRead);
        return;
    }
    write(TGProtocolParser::writeMirrorFlip4_6(portName, senderIndex, ShortTimeout, TagWriteMirror46, false,
                                               oneByte(values.at(1))),
          &SendCardAccessor::slot_CompletedParameterMirrorFlipPort, ShortTimeout);
}

void SendCardAccessor::slot_CompletedParameterMirrorFlipPort(void *, PackageBase *e)
{
    if (!e)
        return;
    const DisposeLater dispose(e);
    if (!isCurrent(e))
        return;
    m_watchdog.stop();
    if (!e->isPackageSuccess())
        return finish(EResultType::failed, e, false, &ResultDataOfDevice::deviceInfoRead);
    if (e->getTag() == TagWriteMirror13) {
        // Card and port are taken from the reply, so the second write goes to the same card as the
        // first.
        writeMirrorFlipPort4_6(e->getPortName(), uchar(e->getDesAddr()), mirrorFlipValues);
    } else {
        // As with the mirror read, success goes out as a signal and not as a result, so the token
        // is cleared here.
        m_opToken = 0;
        emit signal_curPortMirrorEnd(true);
    }
}

// ---------------------------------------------------------------- save

void SendCardAccessor::SaveParameter(const QList<DeviceBase> &devices)
{
    // Waiting for an answer lets further calls come in, so a second save can arrive while one is
    // running. It is refused with its own report, and the running save goes on.
    if (isWaiting()) {
        qCWarning(lcHostlinkAccessors) << "save refused: another save is running";
        reportRefused(true, &ResultDataOfDevice::parametersSaved);
        return;
    }
    if (devices.isEmpty()) {
        // Nothing was saved; the caller still waits for this save's one report.
        ResultDataOfDevice *result = makeResult(EResultType::failed, nullptr, true,
                                                &ResultDataOfDevice::parametersSaved);
        result->setPackageResult(PackageResults::failure);
        NotifyCompletedEvent(result);
        return;
    }
    beginOperation(&ResultDataOfDevice::parametersSaved, true);
    saveFailed = false;
    // The cards are saved strictly one after another, and the next command is sent only when the
    // previous one has been answered successfully.
    for (int i = 0; i < devices.size(); ++i) {
        // Reset before the command goes out; reset afterwards, it could erase an answer that has
        // already arrived.
        saveReplied = false;
        const QString tag = i == devices.size() - 1 ? TagSaveLast : TagSave;
        // The slot has already reported the failure, so the loop just stops. With three cards and
        // a failure on the second, the third gets no command.
        if (saveFailed)
            break;
        const DeviceBase &card = devices.at(i);
        PackageRequestWriteData *request =
            TGProtocolParser::writeSaveSendCardsParameters(card.comName, card.senderIndex, ShortTimeout, tag, false);
        if (!submitWrite(request, &SendCardAccessor::CompletedParameterInfos, Qt::BlockingQueuedConnection,
                         m_opToken)) {
            refused();
            return;
        }
        if (!waitUntil([this] { return saveReplied; }, 2 * ShortTimeout)) {
            qCWarning(lcHostlinkAccessors) << "save got no answer in time";
            // Clearing the token makes a late answer stale, so it cannot add a second report to
            // the timeout below.
            m_opToken = 0;
            ResultDataOfDevice *result = makeResult(EResultType::failed, nullptr, true,
                                                    &ResultDataOfDevice::parametersSaved);
            result->setCommResult(CommResults::timeout);
            NotifyCompletedEvent(result);
            return;
        }
    }
    // No report is made here: the slot has reported either the success of the last card or the
    // first failure.
    m_opToken = 0;
}

// ---------------------------------------------------------------- mapping

bool SendCardAccessor::ReadMappingDataFromLocalFile(const QString &fileName, QByteArray &data)
{
    // An unreadable file, or one longer than the request's 16-bit length, is refused.
    return SafeFile::readFile(fileName, &data, MaxMappingFileSize);
}

// Sends the file's content to one receiving card and then has it stored in flash; the
// mappingWritten report comes after the second step. False means that nothing was started, and
// then no report follows.
bool SendCardAccessor::WriteMappingFrontToScan(const QString &fileName, DeviceBase device)
{
    QByteArray data;
    if (!ReadMappingDataFromLocalFile(fileName, data))
        return false;
    beginOperation(&ResultDataOfDevice::mappingWritten, true);
    // The flash step is sent from the slot, which takes the target from here.
    m_mappingDevice = device;
    PackageRequestWriteData *request = TGProtocolParser::WriteMappingFrontToScaner(
        device.comName, device.senderIndex, device.portIndex, device.scannerIndex, ShortTimeout, TagMapping, false,
        data, quint16(data.size()));
    if (!submitWrite(request, &SendCardAccessor::CompletedWriteMappingFrontToScan, Qt::AutoConnection, m_opToken)) {
        // The refusal is told by the return value, so refused is not called; it would add a
        // report.
        m_opToken = 0;
        return false;
    }
    m_watchdog.start(scaledMs(2 * ShortTimeout));
    return true;
}

// Second half of the mapping write, also usable alone. On false the caller has to deal with the
// refusal, as no report has been made.
bool SendCardAccessor::SolidifyMappingFrontToScan(DeviceBase device)
{
    if (!m_opToken)
        beginOperation(&ResultDataOfDevice::mappingWritten, true);
    m_mappingDevice = device;
    PackageRequestWriteData *request = TGProtocolParser::SaveScannerFontLibToFlash(
        device.comName, device.senderIndex, device.portIndex, device.scannerIndex, ShortTimeout, TagSolidifyMapping,
        false);
    if (!submitWrite(request, &SendCardAccessor::CompletedWriteMappingFrontToScan, Qt::AutoConnection, m_opToken)) {
        m_opToken = 0;
        return false;
    }
    m_watchdog.start(scaledMs(2 * ShortTimeout));
    return true;
}

void SendCardAccessor::CompletedWriteMappingFrontToScan(void *, PackageBase *e)
{
    if (!e)
        return;
    const bool current = isCurrent(e);
    const bool success = e->isPackageSuccess();
    const QString tag = e->getTag();
    if (current) {
        m_watchdog.stop();
        if (!success) {
            finish(EResultType::failed, e, true, &ResultDataOfDevice::mappingWritten);
        } else if (tag == TagMapping) {
            if (!SolidifyMappingFrontToScan(m_mappingDevice))
                reportRefused(true, &ResultDataOfDevice::mappingWritten);
        } else if (tag == TagSolidifyMapping) {
            finish(EResultType::ok, e, true, &ResultDataOfDevice::mappingWritten);
        }
    }
    // Done for stale replies as well, and last, because the reports above still refer to the
    // reply.
    PackageBase::clear(e);
}

// Reports by tag alone, without a token check and without touching the running operation. A reply
// with another tag is cleared without a report.
void SendCardAccessor::CompletedWriteScanerMapping(void *, PackageBase *e)
{
    if (!e)
        return;
    const QString tag = e->getTag();
    const EResultType type = e->isPackageSuccess() ? EResultType::ok : EResultType::failed;
    if (tag == TagScannerMappingClose)
        reportResult(type, e, true, &ResultDataOfDevice::scannerMappingClosed);
    else if (tag == TagScannerMappingOpen)
        reportResult(type, e, true, &ResultDataOfDevice::scannerMappingOpened);
    PackageBase::clear(e);
}
