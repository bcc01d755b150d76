/*
 * Reads receiving cards step by step and writes their parameters, turning the answers into
 * records, signals and result objects. A read is a chain in which each completion slot decodes one
 * answer and sends the next step, sharing currentAddress, readingRecord, one token and a watchdog.
 * A write goes out through SendData, which sends to each listed address, counts the requests and
 * waits until they are answered or one fails. Tokens tie an answer to the step or send it belongs
 * to, so late answers are dropped. sendScannerSaveCmd runs apart from SendData, with its own
 * tokens and signals.
 */
#include "scanneraccessor.h"

#include "accessorslog.h"
#include "gaincaculatoraccessor.h"
#include "tgprotocolparser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace {
// Marks the tag of a write to the backup address, so that writeCompleted can tell the two answers
// of a mirrored write apart.
const QString MirrorSuffix = QStringLiteral("slv");

// Puts n bytes together, lowest byte first: 0x00 0x02 gives 512. The caller makes sure that first
// + n lies within the array and that n is at most 4.
quint32 littleEndian(const QByteArray &bytes, int first, int n)
{
    quint32 value = 0;
    // The cast to quint8 comes first because a plain char may be signed; 0x80 would then widen to
    // a negative number and set all the higher bits.
    for (int k = 0; k < n; ++k)
        value |= quint32(quint8(bytes.at(first + k))) << (8 * k);
    return value;
}
} // namespace

ScannerAccessor::ScannerAccessor()
{
    init();
}

ScannerAccessor::ScannerAccessor(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy)
{
    init();
}

ScannerAccessor::~ScannerAccessor()
{
    // A failure sits in m_failure between noteFailure and the end of SendData. Once it is reported
    // the receiver owns it and the pointer is null, so nothing is deleted twice.
    delete m_failure;
}

void ScannerAccessor::init()
{
    // The slots recognise answers by these texts, and CompletedReadScannerInfos picks the decoding
    // by them alone, so the tags must stay distinct.
    tagReadScannerBase = QStringLiteral("readScannerBase");
    tagModelId = QStringLiteral("ScannerBoardModelId");
    tagAngle = QStringLiteral("ScannerBoardAngle");
    tagCorrection = QStringLiteral("ScannerBoardCorrection");
    tagColourGamut = QStringLiteral("ScannerBoardColourGamut");
    tagCabinetFlag = QStringLiteral("WriteCabinetBaseInfoFlag");
    tagCabinetInfo = QStringLiteral("ReadCabinetBaseInfo");
    tagGlobalBrightness = QStringLiteral("writeGlobalBrightness");
    tagRedBrightness = QStringLiteral("writeRedBrightness");
    tagGreenBrightness = QStringLiteral("writeGreenBrightness");
    tagBlueBrightness = QStringLiteral("writeBlueBrightness");
    tagGamma = QStringLiteral("writeGamma");
    tagGammaTable = QStringLiteral("writeRedGammaTableData");
    tagConfigRegister = QStringLiteral("writeConfigRegister");
    tagSave = QStringLiteral("SaveScanBoardParameters");
    tagSelfTest = QStringLiteral("SelfTest");
    tagLockMode = QStringLiteral("LockMode");
    tagKillMode = QStringLiteral("KillMode");
    // One tag serves both switching the mapping on and switching it off.
    tagMapping = QStringLiteral("WriteScanerCloseMappingTag");
    tagColorTempRed = QStringLiteral("writeColorTempRedData");
    tagColorTempVRed = QStringLiteral("writeColorTempVRedData");
    tagColorTempGreen = QStringLiteral("writeColorTempGreenData");
    tagColorTempBlue = QStringLiteral("writeColorTempBlueData");

    m_readWatchdog.setSingleShot(true);
    connect(&m_readWatchdog, &QTimer::timeout, this, [this] {
        qCWarning(lcHostlinkAccessors) << "receiving-card read step got no answer in time";
        // The token goes first: an answer that still turns up is then dropped, and readStepFailed
        // may start a new read that sets a token of its own.
        m_readToken = 0;
        readStepFailed();
    });
}

// ---------------------------------------------------------------- reading

void ScannerAccessor::ReadCurrentDeviceOfScanner(DeviceBase device)
{
    currentAddress = device;
    // A full read starts at port 0, card 0, whatever indices the caller passed. Without readAll
    // just the card at the given address is read.
    if (currentAddress.readAll) {
        currentAddress.portIndex = 0;
        currentAddress.scannerIndex = 0;
    }
    ReadOneScanner(currentAddress);
}

// Sends one step of the read chain and arms the watchdog for it. When the link refuses the
// request, readStepFailed runs inside this call and may send the next port's first read, so a
// false result does not mean that the whole read has ended.
bool ScannerAccessor::sendRead(PackageRequestReadData *request)
{
    // The token must be in place before the request leaves, because the completion slot compares
    // the answer's token with it.
    m_readToken = nextToken();
    if (!submitRead(request, &ScannerAccessor::CompletedReadScannerInfos, Qt::AutoConnection, m_readToken)) {
        // No completion will come: the step has failed now.
        m_readToken = 0;
        m_readWatchdog.stop();
        readStepFailed();
        return false;
    }
    // Twice the request's own timeout leaves room for a regular timeout answer to arrive first;
    // the watchdog is for steps that get no answer at all.
    m_readWatchdog.start(scaledMs(2 * RequestTimeout));
    return true;
}

// First step of a card. Its answer fills readingRecord and leads on to the model ID.
bool ScannerAccessor::ReadOneScanner(DeviceBase d)
{
    return sendRead(TGProtocolParser::readScannerBase(d.comName, d.senderIndex, d.portIndex, d.scannerIndex,
                                                      RequestTimeout, tagReadScannerBase));
}

bool ScannerAccessor::readScannerBoardModelIDData(DeviceBase d)
{
    return sendRead(TGProtocolParser::readScannerModeID(d.comName, d.senderIndex, d.portIndex, d.scannerIndex,
                                                        RequestTimeout, tagModelId));
}

// Starts a second chain: angle, correction type, colour switch, then cabinet information or the
// finished card. The values go into readingRecord as the last read left it, so the model ID stored
// there decides how the chain ends.
bool ScannerAccessor::readScannerBoardAngleData(DeviceBase d)
{
    return sendRead(TGProtocolParser::readScannerBoardAngle(d.comName, d.senderIndex, d.portIndex, d.scannerIndex,
                                                            RequestTimeout, tagAngle));
}

bool ScannerAccessor::readCorrectionTypeData(DeviceBase d)
{
    return sendRead(TGProtocolParser::readCorrectionType(d.comName, d.senderIndex, d.portIndex, d.scannerIndex,
                                                         RequestTimeout, tagCorrection));
}

bool ScannerAccessor::readColorRestoreSwitch(DeviceBase d)
{
    return sendRead(TGProtocolParser::readColorRestoreSwitch(d.comName, d.senderIndex, d.portIndex,
                                                             d.scannerIndex, RequestTimeout, tagColourGamut));
}

bool ScannerAccessor::readCabinetBaseInfo(DeviceBase d)
{
    return sendRead(TGProtocolParser::readCabinetBaseInfo(d.comName, d.senderIndex, d.portIndex, d.scannerIndex,
                                                          RequestTimeout, tagCabinetInfo));
}

// A write in the middle of a read. It uses the read token and the watchdog rather than the send
// token, because its answer continues the read chain and must not be counted by SendData.
bool ScannerAccessor::sendCabinetBaseInfoFlag(DeviceBase d)
{
    m_readToken = nextToken();
    PackageRequestWriteData *request = TGProtocolParser::writeCabinetBaseInfoFlagWhileRead(
        d.comName, d.senderIndex, d.portIndex, d.scannerIndex, RequestTimeout, tagCabinetFlag);
    if (!submitWrite(request, &ScannerAccessor::completeWriteCabinetBaseInfoFlag, Qt::AutoConnection,
                     m_readToken)) {
        m_readToken = 0;
        m_readWatchdog.stop();
        readStepFailed();
        return false;
    }
    m_readWatchdog.start(scaledMs(2 * RequestTimeout));
    return true;
}

// Moves to card 0 of the next port and returns false, leaving the address as it is, when there is
// none. With portCount 3, port 1 becomes 2 and port 2 is the last; with portCount 0 the limit is
// -1 and no port follows.
bool ScannerAccessor::GetReadNextAddr(DeviceBase *address) const
{
    if (!address || int(address->portIndex) >= int(deviceMsg.portCount) - 1)
        return false;
    ++address->portIndex;
    address->scannerIndex = 0;
    return true;
}

// Takes the digits as those behind a decimal point: 5 gives 0.5, 25 gives 0.25 and 125 gives
// 0.125. decodeCabinetInfo follows another rule, where 5 stands for 0.05.
float ScannerAccessor::convertInttoFloat(quint8 digits)
{
    double value = 0;
    if (digits >= 100)
        value = digits * 0.001;
    else if (digits >= 10)
        value = digits * 0.01;
    else
        value = digits * 0.1;
    return float(value);
}

// Ends the current card's chain and decides what comes next. A full read has no card count to go
// by, so the first card that fails ends its port: with two ports and three cards on port 0, the
// read of card 3 fails and port 1 starts at card 0. A card that fails halfway is not reported.
// After the last port, or for a single card, the closing signal is emitted.
void ScannerAccessor::readStepFailed()
{
    if (currentAddress.readAll && int(currentAddress.portIndex) < int(deviceMsg.portCount) - 1) {
        ++currentAddress.portIndex;
        currentAddress.scannerIndex = 0;
        ReadOneScanner(currentAddress);
        return;
    }
    emit CompleteAllScannerEventHandler(this);
}

// Reports a finished card and, in a full read, goes on to the next index. A single read that
// succeeds ends here, without CompleteAllScannerEventHandler.
void ScannerAccessor::cardDone(const ScanBoardMsg &record)
{
    // The record got its address before this step, so it still names the finished card.
    ++currentAddress.scannerIndex;
    // The card is handed over before the next read starts, so that a read
    // refused at once still ends after the cards it found.
    ScanBoardMsg handed(record);
    // The pointer is to a local copy that is gone when this method returns, so a receiver has to
    // copy what it wants to keep during the call.
    emit CompleteReadScannerEventHandler(this, &handed);
    if (currentAddress.readAll)
        ReadOneScanner(currentAddress);
}

// Picks the card's values out of the 512-byte parameter block. The caller has checked the size;
// offsets up to 304 are used without another test.
void ScannerAccessor::decodeBlock(const QByteArray &block, ScanBoardMsg *r) const
{
    r->gamma = qint8(block.at(0));
    r->brightness = quint8(block.at(1));
    r->redBrightness = quint8(block.at(2));
    r->greenBrightness = quint8(block.at(3));
    r->blueBrightness = quint8(block.at(4));
    r->chipType = KivoEnumDefine::ChipType(quint8(block.at(12)));
    // Width and height are two bytes each, lowest byte first.
    r->boardWidth = littleEndian(block, 23, 2);
    r->boardHeight = littleEndian(block, 25, 2);
    r->grayBits = quint8(block.at(37));
    r->grayRealizeType = KivoCurrencyCommon::GrayRealizeType(quint8(block.at(38)));
    // Correction type and angle are taken as signed bytes here, so 0xFF gives -1.
    r->correctionType = qint8(block.at(81));
    r->angle = qint8(block.at(155));
    // The mode sits in bits 4 and 5. 0x10 gives 1, 0x20 gives 2, and 0x30 gives 3, which the next
    // line brings down to 2.
    const int mode = (quint8(block.at(179)) >> 4) & 3;
    r->lowGrayMode = KivoCurrencyCommon::LowGrayQueryMode(mode >= 2 ? 2 : mode);
    r->colorRestoreOn = quint8(block.at(304)) == 2;

    // Where the gains lie in the registers depends on the chip, so a chip-specific object decodes
    // them. For a chip without adjustable gain the three gains keep the value the record came
    // with.
    ChipRegistorConfigBase *config = GainCaculatorAccessor::CreateRegistorConfig(r->chipType);
    if (config && config->chipInfo && config->chipInfo->gainAdjustable) {
        // Rebuilds the register image the chip object expects: the chip type in byte 0, zeros in
        // bytes 1 and 2, and block bytes 141 to 148 in bytes 3 to 10.
        QByteArray image(11, '\0');
        image[0] = char(quint8(r->chipType));
        for (int i = 0; i < 8; ++i)
            image[3 + i] = block.at(141 + i);
        config->registerImage = image;
        // If the image cannot be decoded, the gains stay as they were and the rest of the record
        // still counts.
        if (config->fromBytes()) {
            r->redGain = config->redGain;
            r->greenGain = config->greenGain;
            r->blueGain = config->blueGain;
        }
    }
    delete config;
}

// Fills the six cabinet fields from a 28-byte block whose size the caller has checked.
void ScannerAccessor::decodeCabinetInfo(const QByteArray &block, ScanBoardMsg *r) const
{
    // Fractions are stored as hundredths, as the cabinet information writer stores them.
    auto withFraction = [&block](int integer, int fractionAt) {
        return float(integer) + float(quint8(block.at(fractionAt))) / 100.0f;
    };
    // The block carries cabinet information if it starts with this marker. Otherwise its remaining
    // bytes are not decoded and fixed figures are put in the record.
    if (block.left(4) != QByteArrayLiteral("QXCI")) {
        r->cabinetWeight = 5.0f;
        r->cabinetPower = 10;
        r->cabinetVoltage = 220;
        r->cabinetWidthPhysical = 500.0f;
        r->cabinetHeightPhysical = 500.0f;
        r->cabinetPointspace = 0.01f;
    } else {
        // Whole part in two bytes, hundredths in the byte after them: 2C 01 32 is 300 and 50
        // hundredths, so 300.5.
        r->cabinetWeight = withFraction(int(littleEndian(block, 6, 2)), 8);
        r->cabinetPower = int(littleEndian(block, 10, 2));
        r->cabinetVoltage = int(littleEndian(block, 12, 2));
        r->cabinetWidthPhysical = withFraction(int(littleEndian(block, 14, 2)), 16);
        r->cabinetHeightPhysical = withFraction(int(littleEndian(block, 18, 2)), 20);
        // The whole part is a single byte here, and the hundredths are in byte 27, the last one of
        // the block.
        r->cabinetPointspace = withFraction(quint8(block.at(26)), 27);
    }
    qCDebug(lcHostlinkAccessors) << "****" << block.toHex(' ');
    qCDebug(lcHostlinkAccessors) << "****" << r->cabinetWeight << r->cabinetPower << r->cabinetVoltage
                                 << r->cabinetWidthPhysical << r->cabinetHeightPhysical;
}

// Hub of the read chain. It takes ownership of the answer, checks it against the step under way,
// and by its tag stores the values and sends the next step. A failed, wrongly typed or wrongly
// sized answer goes to readStepFailed.
void ScannerAccessor::CompletedReadScannerInfos(void *, PackageBase *e)
{
    if (!e)
        return;
    // This test comes before the watchdog is stopped, so a late answer cannot disturb the step
    // that is running now.
    if (!m_readToken || tokenOf(e) != m_readToken) {
        delete e; // an answer to a step that was already given up
        return;
    }
    // Clearing the token makes a second answer to the same step count as late.
    m_readToken = 0;
    m_readWatchdog.stop();
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    // Tag and data are copied out because the answer is deleted before the next step is sent.
    const QString tag = e->getTag();
    if (!reply || !e->isPackageSuccess()) {
        delete e;
        readStepFailed();
        return;
    }
    // left() drops bytes beyond the stated length but cannot add missing ones. That is why the
    // branches below test both numbers: a stated 512 with 300 bytes present fails on data.size().
    const QByteArray data = reply->data().left(int(reply->dataLength()));
    const int length = int(reply->dataLength());
    delete e;

    if (tag == tagReadScannerBase) {
        if (length != 512 || data.size() != 512)
            return readStepFailed();
        ScanBoardMsg record;
        decodeBlock(data, &record);
        record.address = currentAddress;
        // The half-filled card waits here between steps, since each answer arrives in a separate
        // call.
        readingRecord = record;
        readScannerBoardModelIDData(currentAddress);
    } else if (tag == tagModelId) {
        if (length != 2 || data.size() != 2)
            return readStepFailed();
        ScanBoardMsg record(readingRecord);
        record.modelId = littleEndian(data, 0, 2);
        record.address = currentAddress;
        readingRecord = record;
        // Cards of this model need two more steps, the flag write and then the cabinet block. Any
        // other card is complete now.
        if (record.modelId == CabinetInfoModelId)
            sendCabinetBaseInfoFlag(currentAddress);
        else
            cardDone(record);
    } else if (tag == tagCabinetInfo) {
        if (length != 28 || data.size() != 28)
            return readStepFailed();
        ScanBoardMsg record(readingRecord);
        decodeCabinetInfo(data, &record);
        record.address = currentAddress;
        readingRecord = record;
        cardDone(record);
    } else if (tag == tagAngle || tag == tagCorrection || tag == tagColourGamut) {
        if (length != 1 || data.size() != 1)
            return readStepFailed();
        const quint8 value = quint8(data.at(0));
        readingRecord.address = currentAddress;
        if (tag == tagAngle) {
            readingRecord.angle = value;
            readCorrectionTypeData(currentAddress);
        } else if (tag == tagCorrection) {
            readingRecord.correctionType = value;
            readColorRestoreSwitch(currentAddress);
        } else {
            // The value 2 alone means on, as in decodeBlock.
            readingRecord.colorRestoreOn = value == 2;
            // Same choice as after the model ID, made with the ID from the earlier read.
            if (readingRecord.modelId == CabinetInfoModelId)
                sendCabinetBaseInfoFlag(currentAddress);
            else
                cardDone(ScanBoardMsg(readingRecord));
        }
    }
}

// Continues the read chain after the flag write: success leads to reading the cabinet block.
void ScannerAccessor::completeWriteCabinetBaseInfoFlag(void *, PackageBase *e)
{
    if (!e)
        return;
    // An answer that does not match is released without touching the token or the watchdog, which
    // belong to the current step.
    if (e->getTag() != tagCabinetFlag || !m_readToken || tokenOf(e) != m_readToken) {
        e->deleteLater();
        return;
    }
    m_readToken = 0;
    m_readWatchdog.stop();
    const bool success = e->isPackageSuccess();
    e->deleteLater();
    // A failed flag command fails the card's step like any other read step,
    // so that the read goes on with the next port and ends with its signal.
    if (!success)
        return readStepFailed();
    readCabinetBaseInfo(currentAddress);
}

// ---------------------------------------------------------------- writing

void ScannerAccessor::setColorTempRGBValue(int red, int green, int blue)
{
    colorTempRed = red;
    colorTempGreen = green;
    colorTempBlue = blue;
}

// Generates the public send methods. The message is taken by value, so clearing its flags and
// setting the wanted one leaves the caller's record unchanged, and SendData sees exactly one send
// flag.
#define ORV_SEND_WITH_FLAG(Name, Flag)       \
    void ScannerAccessor::Name(ScanBoardMsg msg) \
    {                                        \
        msg.SetDefaultSendValue();           \
        msg.Flag = true;                     \
        SendData(msg);                       \
    }
ORV_SEND_WITH_FLAG(SendGlobalBrightness, sendGlobalBrightness)
ORV_SEND_WITH_FLAG(SendRBrightness, sendRedBrightness)
ORV_SEND_WITH_FLAG(SendGBrightness, sendGreenBrightness)
ORV_SEND_WITH_FLAG(SendBBrightness, sendBlueBrightness)
ORV_SEND_WITH_FLAG(SendALLBrightness, sendAllBrightness)
ORV_SEND_WITH_FLAG(SendGammaValue, sendGamma)
ORV_SEND_WITH_FLAG(SendGainValue, sendGain)
ORV_SEND_WITH_FLAG(sendColorTempValue, sendColorTemp)
ORV_SEND_WITH_FLAG(SendSelfTestCmd, sendSelfTest)
ORV_SEND_WITH_FLAG(SendMappingCmd, sendMapping)
ORV_SEND_WITH_FLAG(SendenableBitCmd, sendBitMode)
ORV_SEND_WITH_FLAG(SendBitZedadUzarCmd, sendZedadUzar)
#undef ORV_SEND_WITH_FLAG

void ScannerAccessor::SaveScanBoardParameter()
{
    // A new record has all send flags off, so no reset is needed before setting this one.
    ScanBoardMsg msg;
    msg.sendSave = true;
    SendData(msg);
}

// Writes one message to each address in writeDeviceList, waits for the answers and reports one
// result for the whole send. Sending and waiting share the token, the two counters and m_failure
// with the completion slots, so two sends must not overlap.
void ScannerAccessor::SendData(const ScanBoardMsg &msg)
{
    // Slots run while a send waits, and one of them may ask for another write. Letting it through
    // would replace the token and counters that the outer send is waiting on.
    if (isWaiting()) {
        // A send is already waiting further up this thread's stack.
        qCWarning(lcHostlinkAccessors) << "receiving-card write refused: another write is running";
        reportRefused(true, nullptr);
        return;
    }
    writeFailed = false;
    writeDone = false;
    // A new token keeps answers to an earlier send out of this one's count. m_outstanding falls
    // with each answer, while m_handedOver keeps the number of requests the link accepted.
    m_sendToken = nextToken();
    m_outstanding = 0;
    m_handedOver = 0;
    delete m_failure;
    m_failure = nullptr;

    // Collects the operation flags while sending. It is either reported at the end or deleted in
    // favour of the failure record.
    auto *result = new ResultDataOfDevice;
    for (const DeviceBase &address : qAsConst(writeDeviceList)) {
        // After a refused write no further address is tried.
        if (m_failure)
            break;
        SendOneData(address, result, msg);
    }

    bool finished = true;
    if (!m_failure && m_handedOver > 0) {
        // One timeout for each accepted request plus one to spare: four requests may take up to
        // five timeouts together.
        const int deadline = RequestTimeout * (m_handedOver + 1);
        // The first failure ends the wait, even with other requests still open.
        finished = waitUntil([this] { return m_failure || m_outstanding == 0; }, deadline);
    }
    m_sendToken = 0; // answers still on their way belong to no send now

    if (m_failure) {
        delete result;
        ResultDataOfDevice *failure = m_failure;
        // Cleared before reporting, because the receiver owns the record from then on and a new
        // SendData, perhaps started by that receiver, deletes whatever m_failure points to.
        m_failure = nullptr;
        NotifyCompletedEvent(failure);
        return;
    }
    result->setIsWrite(true);
    // Also reached when a flag was set but gave no request, such as a gain write to a chip without
    // adjustable gain or a self-test write with no apply flag.
    if (m_handedOver == 0) {
        // Nothing was written: no address, no send flag or nothing to send.
        result->setResultType(EResultType::failed);
        // This setter also moves the type, so the report goes out as packErr.
        result->setPackageResult(PackageResults::failure);
    } else if (!finished) {
        qCWarning(lcHostlinkAccessors) << "receiving-card write got no answer in time";
        writeFailed = true;
        result->setResultType(EResultType::failed);
        // The type moves here as well, to commErr, which tells a missing answer from a send that
        // wrote nothing.
        result->setCommResult(CommResults::timeout);
    } else {
        result->setResultType(EResultType::ok);
    }
    NotifyCompletedEvent(result);
}

// Turns the message's send flag into requests for one address. The flags are tested in a fixed
// order and the first one set wins. The result flags name the kind of operation and are set before
// sending, so they do not show that it worked.
void ScannerAccessor::SendOneData(DeviceBase device, ResultDataOfDevice *r, ScanBoardMsg m)
{
    if (m.sendGlobalBrightness) {
        r->globalBrightnessWritten = true;
        SendGlobalBright(device, m);
    } else if (m.sendColorTemp) {
        // A colour temperature write covers all four channels, so their flags go together.
        r->colorTempRedWritten = r->colorTempVirtualRedWritten = true;
        r->colorTempGreenWritten = r->colorTempBlueWritten = true;
        sendColorTemp(device, m);
    } else if (m.sendGamma) {
        // The message holds tenths, so 28 becomes 2.8 for the table calculation.
        const double g = m.gamma / 10.0;
        QByteArray table;
        // The alternative table comes from GetGammaValue in one step; the other one is made from a
        // curve that depends on the gray settings in the message.
        if (m.altGammaTable) {
            table = KivoCurrencyCommon::GetGammaValue(0, 0, g);
        } else {
            int count = 0;
            int *curve = KivoCurrencyCommon::CountGammaCurve(&count, g, m.grayBits, 1.0, m.gammaOptionA,
                                                             m.gammaOptionB, m.lowGrayMode, m.grayRealizeType, 0);
            if (curve)
                KivoCurrencyCommon::GetGammaTable(curve, count, &table);
            // The curve arrives as an array that this method has to release once the table has
            // been built from it.
            delete[] curve;
        }
        m.gammaTable = table;
        // Must come before SendGammaTable, which looks at readData to choose the command that fits
        // this table.
        readData = m;
        readData.address = device;
        r->gammaWritten = true;
        SendGamma(device, m);
        SendGammaTable(device, m);
    } else if (m.sendGain) {
        r->gainWritten = true;
        SendGaim(device, m);
    } else if (m.sendRedBrightness) {
        r->redBrightnessWritten = true;
        SendRBright(device, m);
    } else if (m.sendGreenBrightness) {
        r->greenBrightnessWritten = true;
        SendGBright(device, m);
    } else if (m.sendBlueBrightness) {
        r->blueBrightnessWritten = true;
        SendBBright(device, m);
    } else if (m.sendAllBrightness) {
        r->redBrightnessWritten = r->greenBrightnessWritten = r->blueBrightnessWritten = true;
        // Three separate requests, six with a backup address. Each is sent even if the one before
        // was refused, and the first failure is the one reported.
        SendRBright(device, m);
        SendGBright(device, m);
        SendBBright(device, m);
    } else if (m.sendSave) {
        r->scannerParametersSaved = true;
        SendSaveCmd(device);
    } else if (m.sendSelfTest) {
        r->selfTestWritten = true;
        SendSelfTestCmdValue(device, m);
    } else if (m.sendMapping) {
        r->scannerMappingWritten = true;
        SetMapping(device, m);
    } else if (m.sendBitMode) {
        r->bitModeWritten = true;
        setBitMode(device, m);
    } else if (m.sendZedadUzar) {
        r->zedadUzarWritten = true;
        setZedadUzar(device, m);
    }
}

// Records a failed write for SendData. The first failure is kept and later ones just set
// writeFailed, so the report describes what went wrong first.
void ScannerAccessor::noteFailure(const PackageBase *request, ResultFlag flag)
{
    writeFailed = true;
    if (m_failure)
        return;
    m_failure = makeResult(EResultType::failed, request, true, flag);
    // A refused write has no answer to take results from, so the package result is set by hand.
    if (!request)
        m_failure->setPackageResult(PackageResults::sendError);
}

// Builds one request, submits it under the current send's token and counts it if the link accepts
// it. The connection type decides how the completion slot is called. The builder runs before this
// method returns, so callers may capture locals by reference.
void ScannerAccessor::sendOne(const DeviceBase &device, const QString &tag, Slot slot, Qt::ConnectionType type,
                              const WriteBuilder &build)
{
    PackageRequestWriteData *request = build(device, tag);
    if (submitWrite(request, slot, type, m_sendToken)) {
        ++m_outstanding;
        ++m_handedOver;
        return;
    }
    qCWarning(lcHostlinkAccessors) << "receiving-card write refused by the link:" << tag;
    // The flag of a refused write is that of the send's kind; the slot knows it.
    (this->*slot)(nullptr, nullptr);
    // Makes sure that a refused write leaves a failure even if the slot recorded none.
    if (!m_failure)
        noteFailure(nullptr, nullptr);
}

// Sends the same value to the device and, if a relation lists one, to its backup address. The
// backup write goes out whether or not the first was accepted, and both are counted, so a failed
// backup fails the whole send.
void ScannerAccessor::sendMirrored(const DeviceBase &device, const QString &tag, Slot slot,
                                   const WriteBuilder &build)
{
    // A blocking queued connection holds the signalling thread until the slot has run. Qt requires
    // that thread to differ from the receiver's, or it deadlocks; the slot then runs here while
    // SendData waits.
    sendOne(device, tag, slot, Qt::BlockingQueuedConnection, build);
    DeviceBase backup;
    if (GetBackupDeviceInfo(device, &backup))
        sendOne(backup, tag + MirrorSuffix, slot, Qt::BlockingQueuedConnection, build);
}

// Common end of the SendData completion slots: it matches an answer to the running send, lowers
// the count SendData waits on and notes a failure.
void ScannerAccessor::writeCompleted(PackageBase *e, const QString &tag, ResultFlag flag)
{
    if (!e) {
        // A write of this kind was refused before it left.
        noteFailure(nullptr, flag);
        return;
    }
    const QString got = e->getTag();
    // For example, writeGammaslv is the backup answer that goes with writeGamma.
    const bool mirrored = got == tag + MirrorSuffix;
    // Token and tag must both match. After SendData has finished the token is 0, so answers still
    // on their way are released without being counted.
    if (m_sendToken && tokenOf(e) == m_sendToken && (got == tag || mirrored)) {
        --m_outstanding;
        if (!e->isPackageSuccess()) {
            if (mirrored)
                qCWarning(lcHostlinkAccessors) << "write to the backup path failed:" << tag;
            noteFailure(e, flag);
        }
        if (m_outstanding <= 0)
            writeDone = true;
    }
    // Reached for matched and unmatched answers alike, because this slot is the one that releases
    // them.
    e->deleteLater();
}

void ScannerAccessor::SendGlobalBright(DeviceBase device, ScanBoardMsg msg)
{
    sendMirrored(device, tagGlobalBrightness, &ScannerAccessor::CompletedWriteGlobalBrightInfos,
                 [&msg](const DeviceBase &d, const QString &tag) {
                     return TGProtocolParser::writeGlobalBrightness(d.comName, d.senderIndex, d.portIndex,
                                                                    d.scannerIndex, RequestTimeout, tag, false,
                                                                    msg.brightness);
                 });
}

// The three colour writes work alike; each has its own command, tag and result flag, so a failure
// shows which colour it concerns.
void ScannerAccessor::SendRBright(DeviceBase device, ScanBoardMsg msg)
{
    sendMirrored(device, tagRedBrightness, &ScannerAccessor::CompletedWriteRBrightInfos,
                 [&msg](const DeviceBase &d, const QString &tag) {
                     return TGProtocolParser::writeRedBrightness(d.comName, d.senderIndex, d.portIndex,
                                                                 d.scannerIndex, RequestTimeout, tag, false,
                                                                 msg.redBrightness);
                 });
}

void ScannerAccessor::SendGBright(DeviceBase device, ScanBoardMsg msg)
{
    sendMirrored(device, tagGreenBrightness, &ScannerAccessor::CompletedWriteGBrightInfos,
                 [&msg](const DeviceBase &d, const QString &tag) {
                     return TGProtocolParser::writeGreenBrightness(d.comName, d.senderIndex, d.portIndex,
                                                                   d.scannerIndex, RequestTimeout, tag, false,
                                                                   msg.greenBrightness);
                 });
}

void ScannerAccessor::SendBBright(DeviceBase device, ScanBoardMsg msg)
{
    sendMirrored(device, tagBlueBrightness, &ScannerAccessor::CompletedWriteBBrightInfos,
                 [&msg](const DeviceBase &d, const QString &tag) {
                     return TGProtocolParser::writeBlueBrightness(d.comName, d.senderIndex, d.portIndex,
                                                                  d.scannerIndex, RequestTimeout, tag, false,
                                                                  msg.blueBrightness);
                 });
}

// Sends the gamma in tenths just as the message holds it; the table follows in a request of its
// own.
void ScannerAccessor::SendGamma(DeviceBase device, ScanBoardMsg msg)
{
    sendMirrored(device, tagGamma, &ScannerAccessor::CompletedWriteGammaInfos,
                 [&msg](const DeviceBase &d, const QString &tag) {
                     return TGProtocolParser::writeGamma(d.comName, d.senderIndex, d.portIndex, d.scannerIndex,
                                                         RequestTimeout, tag, false, msg.gamma);
                 });
}

void ScannerAccessor::SendGammaTable(DeviceBase device, ScanBoardMsg msg)
{
    // If the gamma value was refused, the table that belongs to it is not sent either.
    if (writeFailed)
        return;
    const QByteArray table = msg.gammaTable;
    // SendOneData stored the message in readData just before, so this choice agrees with the way
    // the table was built.
    const bool alternative = readData.altGammaTable;
    sendMirrored(device, tagGammaTable, &ScannerAccessor::CompletedWriteGammaTableInfos,
                 [table, alternative](const DeviceBase &d, const QString &tag) {
                     if (alternative)
                         return TGProtocolParser::writeSender_RedGammaTableData(
                             d.comName, d.senderIndex, d.portIndex, d.scannerIndex, RequestTimeout, tag, false,
                             table, 0);
                     return TGProtocolParser::writeRedGammaTableData(d.comName, d.senderIndex, d.portIndex,
                                                                     d.scannerIndex, RequestTimeout, tag, false,
                                                                     table, 0);
                 });
}

// Packs the three gains into the chip's register image and sends that. A chip without adjustable
// gain gets no request, and if no address gets one, SendData reports that nothing was written.
void ScannerAccessor::SendGaim(DeviceBase device, ScanBoardMsg msg)
{
    ChipRegistorConfigBase *config = GainCaculatorAccessor::CreateRegistorConfig(msg.chipType);
    if (config && config->chipInfo && config->chipInfo->gainAdjustable) {
        // The casts keep the low eight bits, so gains have to lie between 0 and 255.
        config->redGain = quint8(msg.redGain);
        config->greenGain = quint8(msg.greenGain);
        config->blueGain = quint8(msg.blueGain);
        config->toBytes();
        // The lambda holds its own copy of the image and does not depend on config, which is
        // deleted below.
        const QByteArray image = config->registerImage;
        sendMirrored(device, tagConfigRegister, &ScannerAccessor::CompletedWriteGainInfos,
                     [image](const DeviceBase &d, const QString &tag) {
                         return TGProtocolParser::writeConfigRegister(d.comName, d.senderIndex, d.portIndex,
                                                                      d.scannerIndex, RequestTimeout, tag, false,
                                                                      image);
                     });
    }
    delete config;
}

// The values come from the message's red, green and blue brightness fields. Red is sent twice, as
// red and as virtual red.
void ScannerAccessor::sendColorTemp(DeviceBase device, ScanBoardMsg msg)
{
    sendColorTempRedData(device, msg);
    sendColorTempGreenData(device, msg);
    sendColorTempBlueData(device, msg);
}

// Sends up to four requests. sendMirrored is not used, so that the device gets both red values
// before the backup gets its own two.
void ScannerAccessor::sendColorTempRedData(DeviceBase device, ScanBoardMsg msg)
{
    const int red = msg.redBrightness;
    auto redWrite = [red](const DeviceBase &d, const QString &tag) {
        return TGProtocolParser::writeColorTempRedValue(d.comName, d.senderIndex, d.portIndex, d.scannerIndex,
                                                        RequestTimeout, tag, false, red);
    };
    auto virtualRedWrite = [red](const DeviceBase &d, const QString &tag) {
        return TGProtocolParser::writeColorTempVRedValue(d.comName, d.senderIndex, d.portIndex, d.scannerIndex,
                                                         RequestTimeout, tag, false, red);
    };
    sendOne(device, tagColorTempRed, &ScannerAccessor::completedWriteColorTempRedInfos,
            Qt::BlockingQueuedConnection, redWrite);
    sendOne(device, tagColorTempVRed, &ScannerAccessor::completedWriteColorTempVRedInfos,
            Qt::BlockingQueuedConnection, virtualRedWrite);
    DeviceBase backup;
    if (GetBackupDeviceInfo(device, &backup)) {
        // The suffix is added by hand here, as sendMirrored would do it; without it writeCompleted
        // could not tell that the backup path failed.
        sendOne(backup, tagColorTempRed + MirrorSuffix, &ScannerAccessor::completedWriteColorTempRedInfos,
                Qt::BlockingQueuedConnection, redWrite);
        sendOne(backup, tagColorTempVRed + MirrorSuffix, &ScannerAccessor::completedWriteColorTempVRedInfos,
                Qt::BlockingQueuedConnection, virtualRedWrite);
    }
}

void ScannerAccessor::sendColorTempGreenData(DeviceBase device, ScanBoardMsg msg)
{
    const int green = msg.greenBrightness;
    sendMirrored(device, tagColorTempGreen, &ScannerAccessor::completedWriteColorTempGreenInfos,
                 [green](const DeviceBase &d, const QString &tag) {
                     return TGProtocolParser::writeColorTempGreenValue(d.comName, d.senderIndex, d.portIndex,
                                                                       d.scannerIndex, RequestTimeout, tag, false,
                                                                       green);
                 });
}

void ScannerAccessor::sendColorTempBlueData(DeviceBase device, ScanBoardMsg msg)
{
    const int blue = msg.blueBrightness;
    sendMirrored(device, tagColorTempBlue, &ScannerAccessor::completedWriteColorTempBlueInfos,
                 [blue](const DeviceBase &d, const QString &tag) {
                     return TGProtocolParser::writeColorTempBlueValue(d.comName, d.senderIndex, d.portIndex,
                                                                      d.scannerIndex, RequestTimeout, tag, false,
                                                                      blue);
                 });
}

// Addresses the device alone; unlike the brightness writes, a save is not repeated for the backup.
void ScannerAccessor::SendSaveCmd(DeviceBase device)
{
    sendOne(device, tagSave, &ScannerAccessor::CompletedSaveScanBoardParameter, Qt::BlockingQueuedConnection,
            [](const DeviceBase &d, const QString &tag) {
                return TGProtocolParser::writeSaveScanBoardParameters(d.comName, d.senderIndex, d.portIndex,
                                                                      d.scannerIndex, RequestTimeout, tag, false);
            });
}

// Covers three independent modes in the order lock, self-test, kill. Each is sent when its apply
// flag is set, so one call makes between none and three requests.
void ScannerAccessor::SendSelfTestCmdValue(DeviceBase device, ScanBoardMsg msg)
{
    using Builder = PackageRequestWriteData *(*)(const QString &, unsigned char, unsigned char, unsigned short,
                                                 int, const QString &, bool, const QByteArray &);
    // The three commands share one signature, so a function pointer picks the command and the
    // rest, including the one-byte payload, is written once.
    auto send = [this, &device](const QString &tag, Builder builder, quint8 value) {
        sendOne(device, tag, &ScannerAccessor::CompletedSelfTestParameter, Qt::AutoConnection,
                [builder, value](const DeviceBase &d, const QString &t) {
                    return builder(d.comName, d.senderIndex, d.portIndex, d.scannerIndex, RequestTimeout, t, false,
                                   QByteArray(1, char(value)));
                });
    };
    if (msg.applyLockMode)
        send(tagLockMode, &TGProtocolParser::writeSetLockMode, msg.lockMode);
    if (msg.applySelfTestMode)
        send(tagSelfTest, &TGProtocolParser::writeSelfTestMode, msg.selfTestMode);
    if (msg.applyKillMode)
        send(tagKillMode, &TGProtocolParser::writeSetKillMode, msg.killMode);
}

void ScannerAccessor::SetMapping(DeviceBase device, ScanBoardMsg msg)
{
    const bool on = msg.mappingOn;
    sendOne(device, tagMapping, &ScannerAccessor::CompletedWriteScanerMapping, Qt::AutoConnection,
            [on](const DeviceBase &d, const QString &tag) {
                return TGProtocolParser::WriteScanerMapping(d.comName, d.senderIndex, d.portIndex, d.scannerIndex,
                                                            RequestTimeout, tag, false, on);
            });
}

void ScannerAccessor::setBitMode(DeviceBase device, ScanBoardMsg msg)
{
    const bool on = msg.bitModeOn;
    sendOne(device, QString(), &ScannerAccessor::completeWritebitparam, Qt::AutoConnection,
            [on](const DeviceBase &d, const QString &tag) {
                return TGProtocolParser::writeScanner18BitEnable(d.comName, d.senderIndex, d.portIndex,
                                                                 d.scannerIndex, RequestTimeout, tag, on);
            });
}

void ScannerAccessor::setZedadUzar(DeviceBase device, ScanBoardMsg msg)
{
    // Level 2, for example, gives 144 and -8. A level that is not in the table gives a
    // default-constructed entry.
    const structZedadUzar values = getZedadUzarMap().value(msg.zedadUzarLevel);
    const bool on = msg.zedadUzarOn;
    sendOne(device, QString(), &ScannerAccessor::completeWriteZedadUzarparam, Qt::AutoConnection,
            [on, values](const DeviceBase &d, const QString &tag) {
                return TGProtocolParser::setZedadUzarInfo(d.comName, d.senderIndex, d.portIndex, d.scannerIndex,
                                                          RequestTimeout, tag, on, values.first, values.second);
            });
}

// Saves one address without SendData and without waiting. The outcome comes later through
// slot_completedSaveScannerParameter and signal_scannerSaveFinished.
void ScannerAccessor::sendScannerSaveCmd(DeviceBase d, bool notifySeries)
{
    notifySaveSeries = notifySeries;
    PackageRequestWriteData *request = TGProtocolParser::writeSaveScanBoardParameters(
        d.comName, d.senderIndex, d.portIndex, d.scannerIndex, RequestTimeout, tagSave, false);
    const quint64 token = nextToken();
    // Entered before the request leaves, so the slot can find the port name by token. Each save
    // has its own entry, so several may be under way together.
    m_saveTokens.insert(token, d.comName);
    if (!submitWrite(request, &ScannerAccessor::slot_completedSaveScannerParameter, Qt::BlockingQueuedConnection,
                     token)) {
        // No answer will come to take the entry out, so it is removed here, and the signals follow
        // at once without the pause of an answered save.
        m_saveTokens.remove(token);
        reportRefused(true, &ResultDataOfDevice::scannerParametersSaved);
        emit signal_scannerSaveFinished(d.comName, false);
        if (notifySaveSeries)
            emit signal_scannerSaveParamCompleted(this);
    }
}

// Looks up the backup address for a device; the first matching relation wins. If master port 1
// maps to slave port 3, card 5 on port 1 gives card 5 on port 3. backup may be null when the
// caller just wants to know whether there is one.
bool ScannerAccessor::GetBackupDeviceInfo(DeviceBase device, DeviceBase *backup) const
{
    for (const BackInfo &relation : sysBackupInfoList) {
        if (relation.mstComName != device.comName || quint8(relation.mstDevice) != device.senderIndex)
            continue;
        // Port 0xFF stands for no particular port: it matches any relation of the device, and the
        // backup address gets 0xFF as well.
        if (device.portIndex != 0xFF && quint8(relation.mstPort) != device.portIndex)
            continue;
        if (backup) {
            backup->comName = relation.slvComName;
            backup->senderIndex = quint8(relation.slvDevice);
            backup->portIndex = device.portIndex == 0xFF ? quint8(0xFF) : quint8(relation.slvPort);
            backup->scannerIndex = device.scannerIndex;
        }
        return true;
    }
    return false;
}

QMap<int, structZedadUzar> ScannerAccessor::getZedadUzarMap()
{
    // From 0 upwards each level adds 8 to the first value and takes 4 from the second. The steps
    // below 0 are uneven, which is why this is a table and not a formula.
    static const QMap<int, structZedadUzar> table = {
        {-6, {58, 35}},  {-5, {68, 30}},  {-4, {80, 24}},  {-3, {92, 18}},  {-2, {110, 9}},
        {-1, {118, 5}},  {0, {128, 0}},   {1, {136, -4}},  {2, {144, -8}},  {3, {152, -12}},
        {4, {160, -16}}, {5, {168, -20}}, {6, {176, -24}},
    };
    return table;
}

// Waits while events keep being handled, so slots and timers run during the delay and may change
// this object before the call returns.
void ScannerAccessor::DelayTimeOut(int ms)
{
    // Below -9 the rounding in the next step would give no rounds at all, so the method returns at
    // once. From -9 to 9 it gives one round.
    if (ms < -9)
        return;
    // Goes up to the next step of 10 ms: 25 gives three rounds, so 30 ms, and 30 gives four, so 40
    // ms. scaledMs is applied to that sum.
    const int rounds = ms / 10 + 1;
    QDeadlineTimer deadline(scaledMs(rounds * 10));
    // The lower limit of 1 covers a deadline that passes between the loop test and this call.
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(qMax<qint64>(1, deadline.remainingTime())));
}

// This slot and its neighbours bind one tag to one result flag and leave the rest to
// writeCompleted. sendOne also calls them with a null answer when a write is refused.
void ScannerAccessor::CompletedWriteGlobalBrightInfos(void *, PackageBase *e)
{
    writeCompleted(e, tagGlobalBrightness, &ResultDataOfDevice::globalBrightnessWritten);
}

void ScannerAccessor::CompletedWriteRBrightInfos(void *, PackageBase *e)
{
    writeCompleted(e, tagRedBrightness, &ResultDataOfDevice::redBrightnessWritten);
}

void ScannerAccessor::CompletedWriteGBrightInfos(void *, PackageBase *e)
{
    writeCompleted(e, tagGreenBrightness, &ResultDataOfDevice::greenBrightnessWritten);
}

void ScannerAccessor::CompletedWriteBBrightInfos(void *, PackageBase *e)
{
    writeCompleted(e, tagBlueBrightness, &ResultDataOfDevice::blueBrightnessWritten);
}

void ScannerAccessor::CompletedWriteGammaInfos(void *, PackageBase *e)
{
    writeCompleted(e, tagGamma, &ResultDataOfDevice::gammaWritten);
}

// Shares its flag with the gamma value, so a failure of either one is reported as a gamma failure.
void ScannerAccessor::CompletedWriteGammaTableInfos(void *, PackageBase *e)
{
    writeCompleted(e, tagGammaTable, &ResultDataOfDevice::gammaWritten);
}

void ScannerAccessor::CompletedWriteGainInfos(void *, PackageBase *e)
{
    writeCompleted(e, tagConfigRegister, &ResultDataOfDevice::gainWritten);
}

void ScannerAccessor::CompletedSaveScanBoardParameter(void *, PackageBase *e)
{
    writeCompleted(e, tagSave, &ResultDataOfDevice::scannerParametersSaved);
}

// Serves three commands, so the expected tag has to be taken from the answer itself.
void ScannerAccessor::CompletedSelfTestParameter(void *, PackageBase *e)
{
    const QString tag = e ? e->getTag() : tagSelfTest;
    // Lock and kill answers are matched against their own tag. Any other tag is compared with
    // tagSelfTest, so a foreign answer does not match and is just released.
    const QString known = (tag == tagLockMode || tag == tagKillMode) ? tag : tagSelfTest;
    writeCompleted(e, known, &ResultDataOfDevice::selfTestWritten);
}

void ScannerAccessor::CompletedWriteScanerMapping(void *, PackageBase *e)
{
    writeCompleted(e, tagMapping, &ResultDataOfDevice::scannerMappingWritten);
}

void ScannerAccessor::completeWritebitparam(void *, PackageBase *e)
{
    writeCompleted(e, QString(), &ResultDataOfDevice::bitModeWritten);
}

void ScannerAccessor::completeWriteZedadUzarparam(void *, PackageBase *e)
{
    writeCompleted(e, QString(), &ResultDataOfDevice::zedadUzarWritten);
}

void ScannerAccessor::completedWriteColorTempRedInfos(void *, PackageBase *e)
{
    writeCompleted(e, tagColorTempRed, &ResultDataOfDevice::colorTempRedWritten);
}

// Virtual red has its own flag, so the report can tell it from the plain red write.
void ScannerAccessor::completedWriteColorTempVRedInfos(void *, PackageBase *e)
{
    writeCompleted(e, tagColorTempVRed, &ResultDataOfDevice::colorTempVirtualRedWritten);
}

void ScannerAccessor::completedWriteColorTempGreenInfos(void *, PackageBase *e)
{
    writeCompleted(e, tagColorTempGreen, &ResultDataOfDevice::colorTempGreenWritten);
}

void ScannerAccessor::completedWriteColorTempBlueInfos(void *, PackageBase *e)
{
    writeCompleted(e, tagColorTempBlue, &ResultDataOfDevice::colorTempBlueWritten);
}

// Handles the answer to sendScannerSaveCmd. A failure is reported as a result and by signal, a
// success by signal alone.
void ScannerAccessor::slot_completedSaveScannerParameter(void *, PackageBase *e)
{
    if (!e)
        return;
    // take() also removes the entry, so the map holds just the saves that are still unanswered.
    const QString portName = m_saveTokens.take(tokenOf(e));
    const bool saved = e->isPackageSuccess();
    if (!saved) {
        // Reported, so that a failed save does not pass for a saved card.
        reportResult(EResultType::failed, e, true, &ResultDataOfDevice::scannerParametersSaved);
    }
    e->deleteLater();
    // A pause of about one second before the save counts as finished,
    // without blocking this thread.
    const bool series = notifySaveSeries;
    // Name, outcome and series flag are captured by value: the answer is gone when the timer
    // fires, and a newer save may have changed notifySaveSeries. Passing this as context cancels
    // the call if the accessor is destroyed first.
    QTimer::singleShot(scaledMs(1000), this, [this, portName, saved, series] {
        emit signal_scannerSaveFinished(portName, saved);
        if (series)
            emit signal_scannerSaveParamCompleted(this);
    });
}
