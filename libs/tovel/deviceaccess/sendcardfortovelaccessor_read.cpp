/*
 * Reads the full state of one sending card through a chain of asynchronous requests and stores it
 * in the parameter objects handed to updateDeviceParas. A step sends its request with sendRead and
 * names a completion slot, and that slot checks the reply, stores the values and starts the next
 * step. The main line goes from identity and protocol version through programs, colour, input
 * source, audio, source backup and EDID to 3D. Side branches for delay, offsets, signal, optical
 * ports, mirror and thresholds run beside it and are counted in m_iSideBranches. The read ends
 * with success once the main line is done and that count is zero. The capability chosen from the
 * protocol version decides which steps are taken, so the version must be known before the programs
 * are read.
 */
#include "sendcardfortovelaccessor_p.h"

#include "descriptionhint.h"
#include "devicesendcardparas.h"
#include "gsourceutils.h"
#include "replybytes.h"
#include "sendcardaccessoredid.h"
#include "toveldefs.h"

#include "capabilityproperty.h"
#include "devicecapability.h"
#include "tgprotocolparser.h"

namespace Tovel {

namespace {
using ReplyBytes::byteAt;
using ReplyBytes::le16;
using ReplyBytes::sle16;
// Decides in CompletedReadDVIModelAndSelect whether the card is read as one large parameter block
// or step by step. Without a capability the answer is false, which leads to the step by step path.
bool isTrModel(const DeviceCapability *cap)
{
    return cap && cap->IsSupport0220Address;
}
// Gates the separate temperature and voltage branch. A missing capability gives false, so that
// branch is then not started.
bool isThresholdModel(const DeviceCapability *cap)
{
    return cap && (cap->ModelID == 4359 || cap->ModelID == 4360);
}
} // namespace

// ---------------------------------------------------------------------------
// Start

void SendCardforTovelAccessor::takeDeviceParas(DeviceSendCardParas *paras)
{
    // A null argument clears only m_pDeviceParas and leaves the other pointers as they were, so
    // m_pDeviceParas is the one to test for whether a device is loaded.
    m_pDeviceParas = paras;
    if (!paras)
        return;
    m_pCapability = paras->m_pCapability;
    m_pInfoParas = paras->m_pInfoParas;
    m_pControlParas = paras->m_pControlParas;
    m_pTemplateParas = paras->m_pTemplateParas;
    m_pPropertyParas = paras->m_pPropertyParas;
    m_pInputParas = paras->m_pInputParas;
    m_pOutputParas = paras->m_pOutputParas;
    m_pColorParas = paras->m_pColorParas;
    m_pCommuParas = paras->m_pCommuParas;
    m_pSystemParas = paras->m_pSystemParas;
    m_pAudioParas = paras->m_pAudioParas;
    m_pFirmwareParas = paras->m_pFirmwareParas;
    m_pThresholdParas = paras->m_pThresholdParas;
    m_pFnParas = paras->m_pFnParas;
    m_pSourceParas = paras->m_pSourceParas;
    m_pSelfTestParas = paras->m_pSelfTestParas;
    m_pSelfTestParasOther = paras->m_pSelfTestParasOther;
    m_pUDiskParas = paras->m_pUDiskParas;
    m_pMirrorFlipParas = paras->m_pMirrorFlipParas;
    // These three objects hang below the output parameters rather than the device object. They
    // become null when there is no output object, and parasTRdevice refuses to run in that case.
    m_pMosaicParas = m_pOutputParas ? m_pOutputParas->m_pMosaicParas : nullptr;
    m_pScalingParas = m_pOutputParas ? m_pOutputParas->m_pScalingParas : nullptr;
    m_pPipParas = m_pOutputParas ? m_pOutputParas->m_pPipParas : nullptr;
}

// Entry point of the full read. A non-null argument means a fresh refresh, so the apply and
// rollback types are reset. Null means reading again into the objects taken earlier, and then both
// types stay as the caller set them, which later steps use to decide where a rollback read stops.
void SendCardforTovelAccessor::updateDeviceParas(DeviceSendCardParas *paras)
{
    if (paras) {
        initSendApplyType(TagApply_Refresh);
        initSendApplyRollBackType(RollBack_None);
    }
    beginOperation(false);
    if (!IsConnectHW()) {
        fail(tr("设备未连接"));
        return;
    }
    qCDebug(lcTovelDevice) << "update device begin.";
    if (paras) {
        // The pointers are taken over before anything else, and the mismatch marks of an earlier
        // read are cleared here. Without that reset a card that once had no matching description
        // would keep showing the old gap after a good read.
        takeDeviceParas(paras);
        paras->m_bVersionMatched = true;
        paras->m_eDescriptionGap = DeviceSendCardParas::DescriptionGap::None;
        paras->m_strUndescribedVersion.clear();
        m_deviceBase.comName = paras->m_deviceInfo.getCommPortName();
        m_deviceBase.senderIndex = quint8(paras->m_deviceInfo.getDeviceID());
        m_deviceBase.portIndex = 255;
        m_deviceBase.scannerIndex = 0xFFFF;
        // The EDID driver gets the same card address and parameter object now, because
        // ReadSourceEDID later passes it no more than a source and the read-back state.
        if (m_pEDIDAccessor) {
            m_pEDIDAccessor->initSendSenderDevice(m_deviceBase);
            m_pEDIDAccessor->initDeviceParasData(paras);
            m_pEDIDAccessor->initTagApply(TagApply_Refresh);
        }
    }
    // Reached with a null argument when no device object was taken before, as there would be
    // nothing to store the replies in.
    if (!m_pDeviceParas) {
        fail(tr("程序版本不匹配"));
        return;
    }
    // Picks the first optional step the card supports, or goes straight to the protocol version.
    // The capability used here is the one that came with the parameter object; the protocol reply
    // replaces it later.
    if (m_pCapability && m_pCapability->IsSupportHWVersionFlag)
        ReadHWVersionFlag();
    else if (m_pCapability && m_pCapability->IsSupportNameSetting)
        ReadDeviceRename();
    else
        ReadCommunincationProtol();
}

// Returns 0 when the capability or its send description is missing, so the port loop in
// parasTRdevice simply runs zero times.
int SendCardforTovelAccessor::netPortCount() const
{
    return m_pCapability && m_pCapability->m_sendProperty ? m_pCapability->m_sendProperty->getNetCount() : 0;
}

// Closes one side branch. If the main line finished with two branches open, the first call lowers
// the count from 2 to 1 and does nothing more, and the second reaches 0 and ends the read. If the
// main line is still running, the end is left to mainLineDone. The test above zero keeps the count
// from going negative.
void SendCardforTovelAccessor::sideDone()
{
    if (m_iSideBranches > 0)
        --m_iSideBranches;
    if (m_bMainLineDone && m_iSideBranches == 0)
        endFullRead();
}

void SendCardforTovelAccessor::mainLineDone()
{
    // The flag is set before the count is tested, so that a branch still open can end the read
    // from sideDone when its last reply arrives.
    m_bMainLineDone = true;
    if (m_iSideBranches == 0)
        endFullRead();
}

// Ends the operation first and then the rollback, if this read was a rollback of everything. The
// PIP and scaling rollbacks do not come through here, since CompletedReadAllparasTR finishes them
// itself.
void SendCardforTovelAccessor::endFullRead()
{
    finishOperation(true);
    if (m_eRollBack == RollBack_ReadAll || m_eRollBack == RollBack_ReadAllFactory)
        finishRollback(true);
}

// ---------------------------------------------------------------------------
// Identity

void SendCardforTovelAccessor::ReadHWVersionFlag()
{
    sendRead(TGProtocolParser::readHWVersionFlag(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                 m_strTagHWVersionFlag),
             &SendCardforTovelAccessor::slot_completedReadHWVersionFlag, QString());
}

void SendCardforTovelAccessor::slot_completedReadHWVersionFlag(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    // Created only after accept has taken the package, so the guard covers all later return paths
    // of the slot but not a package that was turned down. The other completion slots keep the same
    // order.
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    // The cast gives null for a package of another type, so the pointer is tested before the tag
    // and data are read through it. The failure goes out with the package, which is still valid
    // then.
    if (!good(package) || !reply) {
        failReply(package, QString());
        return;
    }
    if (reply->getTag() != m_strTagHWVersionFlag)
        return;
    const QByteArray data = reply->data();
    // Empty data becomes -1, which matches none of the flags and so takes the error branch. The
    // quint8 cast matters where char is signed: 0x98 would otherwise turn into -104 and fail the
    // comparison.
    const int flag = data.isEmpty() ? -1 : quint8(data.at(0));
    if (flag == 0x98 || flag == 0xFF) {
        m_pControlParas->m_bHWVersionFlag = true;
    } else if (flag == 0x89) {
        m_pControlParas->m_bHWVersionFlag = false;
    } else {
        // One end per read: an unknown flag ends it here.
        fail(QString());
        return;
    }
    // The same choice as at the start of the read, now without the flag step that has just been
    // completed.
    if (m_pCapability && m_pCapability->IsSupportNameSetting)
        ReadDeviceRename();
    else
        ReadCommunincationProtol();
}


// The high byte goes before the point and the low byte after it, written as decimal digits and not
// as a fraction of 256. So 0x0105 gives "1.5" and the value 1.5, and 0x010C gives 1.12.
double SendCardforTovelAccessor::protocolVersion(unsigned short word)
{
    return QStringLiteral("%1.%2").arg(word >> 8).arg(word & 0xFF).toDouble();
}

void SendCardforTovelAccessor::ReadCommunincationProtol()
{
    sendRead(TGProtocolParser::readsenderCommunicationProtocol(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                               m_strTagProtocol),
             &SendCardforTovelAccessor::CompletedReadCommunincationProtol, tr("协议版本解析失败"));
}

void SendCardforTovelAccessor::CompletedReadCommunincationProtol(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("协议版本解析失败"));
        return;
    }
    unsigned short word = 0;
    if (!TGProtocolParser::parsereadsenderCommunicationProtocol(reply, word)) {
        fail(tr("协议版本读取错误"));
        return;
    }
    // Without both objects the version can't be stored, so the read stops. The device object, if
    // there is one, is marked as not matched first.
    if (!m_pDeviceParas || !m_pPropertyParas) {
        if (m_pDeviceParas)
            m_pDeviceParas->m_bVersionMatched = false;
        fail(tr("程序版本不匹配"));
        return;
    }
    const double v = protocolVersion(word);
    // The version is stored before the capability lookup because noDescriptionText reads
    // m_strProtocolVersion when the lookup fails, and because the associated cards are compared
    // with it later. Going through text with six significant digits and back gives both sides of
    // that comparison the same rounding.
    m_pPropertyParas->m_dProtolVersion = v;
    m_strProtocolVersion = QString::number(v, 'g', 6);
    const double version = m_strProtocolVersion.toDouble();
    const int model = m_pDeviceParas->m_deviceInfo.getDevModelID();
    // Asks for the highest description of this model that is not above the card's version. With
    // descriptions 1.2 and 1.5, a card reporting 1.4 would be read by the 1.2 description.
    DeviceCapability *capability =
        findCapability(m_mapDeviceCapability, model, CapabilityPolicy::HighestNotAbove, version);
    if (!capability) {
        // The read stops in this branch, but m_pCapability is still assigned, possibly with null.
        // It must happen before noDescriptionText is called: the pointer chooses between the two
        // gaps, and the text takes the version number from it.
        m_pCapability = findLowestAbove(m_mapDeviceCapability, model, version);
        m_pDeviceParas->m_pCapability = m_pCapability;
        m_pDeviceParas->m_bVersionMatched = false;
        fail(noDescriptionText(tr("程序版本不匹配"), m_pCapability ? DeviceSendCardParas::DescriptionGap::VersionBelow
                                                                  : DeviceSendCardParas::DescriptionGap::NoModel));
        return;
    }
    // From here on the steps are chosen by the description that fits the reported version, not by
    // the one the device object brought in.
    m_pCapability = capability;
    m_pDeviceParas->m_pCapability = capability;
    // For this device type these two version words end the read as a success right after the
    // version. The capability is already set, but programs, colour and everything after them are
    // left unread.
    if (capability->DeviceType == 1 && (word == 0x0001 || word == 0xFFFF)) {
        finishOperation(true);
        if (m_eRollBack == RollBack_ReadAll)
            finishRollback(true);
        return;
    }
    const QList<signed char> associated = m_pDeviceParas->m_deviceInfo.getDeviceIDAssociate();
    // With two or more associated cards, their versions are read one after another, starting at
    // the first id in the list, and the programs follow once they all agree. The cast turns a
    // signed id into the byte the request needs, so -1 becomes 255.
    if (associated.size() >= 2) {
        m_listOtherDeviceID.clear();
        for (signed char id : associated)
            m_listOtherDeviceID.append(static_cast<unsigned char>(id));
        m_iOtherDeviceIndex = 0;
        m_iOtherDeviceCount = m_listOtherDeviceID.size();
        ReadCommunincationProtolOthers(m_listOtherDeviceID.first());
        return;
    }
    ReadProgramAndMarkParas();
}

void SendCardforTovelAccessor::ReadCommunincationProtolOthers(unsigned char id)
{
    // Differs from the first protocol request in the card id and the completion slot; the tag is
    // the same. The replies are told apart by m_iOtherDeviceIndex, which is why one request must
    // be answered before the next is sent.
    sendRead(TGProtocolParser::readsenderCommunicationProtocol(m_deviceBase.comName, id, 3000, m_strTagProtocol),
             &SendCardforTovelAccessor::CompletedReadCommunincationProtolOthers, tr("协议版本解析失败"));
}

void SendCardforTovelAccessor::CompletedReadCommunincationProtolOthers(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("协议版本解析失败"));
        return;
    }
    unsigned short word = 0;
    if (!TGProtocolParser::parsereadsenderCommunicationProtocol(reply, word)) {
        fail(tr("协议版本读取错误"));
        return;
    }
    qCDebug(lcTovelDevice) << "protol Version" << word;
    const double v = protocolVersion(word);
    // Written before the comparison, so after a mismatch the property object holds the version of
    // the card that differed.
    if (m_pPropertyParas)
        m_pPropertyParas->m_dProtolVersion = v;
    // Both sides have been through the same six-digit text, so the exact comparison of doubles is
    // not upset by different rounding.
    if (QString::number(v, 'g', 6).toDouble() != m_strProtocolVersion.toDouble()) {
        m_pDeviceParas->m_bVersionMatched = false;
        m_pDeviceParas->m_eDescriptionGap = DeviceSendCardParas::DescriptionGap::VersionDiffers;
        // The number in the message counts from 1: a mismatch at index 1 is shown as "-2" after
        // the capability name.
        fail(tr("程序版本不匹配")
             + QStringLiteral(": %1-%2").arg(m_pCapability ? m_pCapability->Name : QString()).arg(m_iOtherDeviceIndex + 1));
        return;
    }
    // Moves on only after a match. With three ids the index goes 1, 2, 3, and at 3 the program
    // list is read instead of another version.
    ++m_iOtherDeviceIndex;
    if (m_iOtherDeviceIndex >= m_iOtherDeviceCount)
        ReadProgramAndMarkParas();
    else
        ReadCommunincationProtolOthers(m_listOtherDeviceID.at(m_iOtherDeviceIndex));
}

// Builds the failure text and also records the gap and the card's version in the device object, so
// a call changes state and is not a plain formatter. m_strProtocolVersion and m_pCapability must
// be set before it is called. The model is given as 0 without a device object.
QString SendCardforTovelAccessor::noDescriptionText(const QString &shortText, DeviceSendCardParas::DescriptionGap gap)
{
    using Gap = DeviceSendCardParas::DescriptionGap;
    const int model = m_pDeviceParas ? m_pDeviceParas->m_deviceInfo.getDevModelID() : 0;
    if (m_pDeviceParas) {
        // The window shows what is missing instead of the controller's panes.
        m_pDeviceParas->m_eDescriptionGap = gap;
        m_pDeviceParas->m_strUndescribedVersion = m_strProtocolVersion;
    }
    QString details;
    switch (gap) {
    case Gap::VersionBelow:
        details = DescriptionHint::versionBelowText(model, m_strProtocolVersion, m_pCapability ? m_pCapability->Version : 0.0);
        break;
    case Gap::NoProgramList:
        details = DescriptionHint::noProgramListText(model, m_strProtocolVersion,
                                                     m_pCapability ? m_pCapability->Name : QString());
        break;
    // Takes the gaps without a text of their own, among them NoModel, which has no capability to
    // name.
    default:
        details = DescriptionHint::text(model, m_strProtocolVersion);
        break;
    }
    // One line: the status bar shows one.
    return shortText + QLatin1Char(' ') + details;
}

// ---------------------------------------------------------------------------
// Programs and colour

void SendCardforTovelAccessor::ReadProgramAndMarkParas()
{
    // The units are copied out of the capability into a list of this object, and the replies are
    // matched against that copy by index. The clear keeps programs of an earlier card out.
    m_listProgramUnit.clear();
    if (m_pCapability && m_pCapability->m_programProperty) {
        for (const ::ST_ProgramUnit &unit : qAsConst(m_pCapability->m_programProperty->m_programUnits))
            m_listProgramUnit.append(ST_ProgramUnit{unit.name, unit.address});
    }
    // Must come before the call to first() below, which needs a non-empty list.
    if (m_listProgramUnit.isEmpty()) {
        fail(noDescriptionText(tr("程序列表为空"), DeviceSendCardParas::DescriptionGap::NoProgramList));
        return;
    }
    // The unique connection keeps a repeated read from hooking the slot up twice, which would
    // start the colour step twice. The slot removes the connection when it runs.
    connect(this, &SendCardforTovelAccessor::sigCompletedReadProgramAll, this,
            &SendCardforTovelAccessor::slot_StartReadAcutanceAndSaturation, Qt::UniqueConnection);
    m_iProgramIndex = 0;
    // Cleared here because the replies append to it, so a second read would otherwise list the
    // programs twice.
    if (m_pPropertyParas)
        m_pPropertyParas->m_listProgramInfo.clear();
    ReadProgramAndMarkParasEach(m_listProgramUnit.first());
}

void SendCardforTovelAccessor::ReadProgramAndMarkParasEach(const ST_ProgramUnit &unit)
{
    bool ok = false;
    // The address is text in hexadecimal, so "1000" means 4096. Text that can't be converted gives
    // address 0, and the request is still sent.
    unsigned int address = unit.m_strAddress.toUInt(&ok, 16);
    if (!ok)
        address = 0;
    // The program name travels as the request's tag, and the completion slot compares it with the
    // unit at m_iProgramIndex.
    sendRead(TGProtocolParser::ReadSender_ProgramInfo(address, m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                      unit.m_strName),
             &SendCardforTovelAccessor::CompletedReadProgramAndMarkParasEach, tr("解析程序版本和备注失败"));
}

void SendCardforTovelAccessor::CompletedReadProgramAndMarkParasEach(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("解析程序版本和备注失败"));
        return;
    }
    // Protects the at() call below, which must not get an index past the end of the list.
    if (m_iProgramIndex >= m_listProgramUnit.size()) {
        fail(QString());
        return;
    }
    const ST_ProgramUnit unit = m_listProgramUnit.at(m_iProgramIndex);
    // A reply for another program is left alone: the index stays where it is and no new request is
    // sent.
    if (reply->getTag() != unit.m_strName)
        return;
    QByteArray version;
    QString mark;
    if (!TGProtocolParser::ParseSender_ProgramInfo(reply, version, mark)) {
        fail(tr("读取程序版本和备注失败"));
        return;
    }
    if (!m_pPropertyParas) {
        fail(QString());
        return;
    }
    // Appended in the order of the program list, because the next request goes out only after this
    // reply is stored.
    m_pPropertyParas->m_listProgramInfo.append(ST_ProgramInfo{unit.m_strName, ParasVersion(version), mark});
    ++m_iProgramIndex;
    // The last reply leaves the loop through the signal, which runs
    // slot_StartReadAcutanceAndSaturation. With two programs the index is 1 after the first reply
    // and 2 after the second, equal to the list size.
    if (m_iProgramIndex == m_listProgramUnit.size())
        emit sigCompletedReadProgramAll();
    else
        ReadProgramAndMarkParasEach(m_listProgramUnit.at(m_iProgramIndex));
}

// Writes the bytes as decimal numbers joined by dots, so 01 0A FF becomes "1.10.255". The quint8
// cast keeps FF from appearing as -1 where char is signed. No bytes give an empty string.
QString SendCardforTovelAccessor::ParasVersion(const QByteArray &bytes)
{
    QStringList parts;
    for (char c : bytes)
        parts.append(QString::number(quint8(c)));
    return parts.join(QLatin1Char('.'));
}

void SendCardforTovelAccessor::slot_StartReadAcutanceAndSaturation()
{
    // Removes the connection made by ReadProgramAndMarkParas, so it serves one pass through the
    // program list.
    disconnect(this, &SendCardforTovelAccessor::sigCompletedReadProgramAll, this,
               &SendCardforTovelAccessor::slot_StartReadAcutanceAndSaturation);
    const Color *color = m_pCapability ? m_pCapability->m_color : nullptr;
    // One supported control is enough, because a single request fetches all five values. With none
    // supported, or no colour description, the step is skipped and the chain goes on with the
    // input signal.
    if (color && (color->Brightness || color->Hue || color->Saturation || color->Contrast || color->Sharpness))
        ReadAcutanceAndSaturationParas();
    else
        ReadHasDVISIgnal();
}

void SendCardforTovelAccessor::ReadAcutanceAndSaturationParas()
{
    sendRead(TGProtocolParser::readsenderVideoAllParas(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                       m_strTagReadInputSource),
             &SendCardforTovelAccessor::CompletedReadAcutanceAndSaturationParas, tr("解析色彩参数失败"));
}

void SendCardforTovelAccessor::CompletedReadAcutanceAndSaturationParas(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    qCDebug(lcTovelDevice) << "update device begin for ReadAcutanceAndSaturationParas reply.";
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("解析色彩参数失败"));
        return;
    }
    unsigned char brightness = 0, contrast = 0, acutance = 0, saturation = 0;
    short hue = 0;
    if (!TGProtocolParser::parsereadsenderVideoAllParas(reply, brightness, contrast, acutance, saturation, hue)) {
        fail(tr("读取色彩参数失败"));
        return;
    }
    m_pColorParas->Brightness = brightness;
    // Brightness is kept in two objects, and both must be written here or they would show
    // different values.
    m_pInfoParas->m_iBrightness = brightness;
    m_pColorParas->Contrast = contrast;
    m_pColorParas->Acutance = acutance;
    m_pColorParas->Saturation = saturation;
    m_pColorParas->Hue = hue;
    ReadHasDVISIgnal();
}

// ---------------------------------------------------------------------------
// Input signal and source

void SendCardforTovelAccessor::ReadHasDVISIgnal()
{
    sendRead(TGProtocolParser::readsenderIsHasDVISignal(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                        m_strTagHasDVISignal),
             &SendCardforTovelAccessor::CompletedReadHasDVISIgnal, QString());
}

void SendCardforTovelAccessor::CompletedReadHasDVISIgnal(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    qCDebug(lcTovelDevice) << "update device begin for ReadHasDVISIgnal reply.";
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    bool present = false;
    // A bad package and a reply that can't be parsed are handled alike here. The short-circuit
    // keeps the parser from being called for a bad package.
    if (!good(package) || !TGProtocolParser::parsereadsenderIsHasDVISignal(reply, present)) {
        failReply(package, QString());
        return;
    }
    // A first value only. On the block path parasTRdevice writes it again from byte 236, and for
    // model 4355 the source signal branch also sets it.
    m_pControlParas->m_bCHAActive = present;
    qCDebug(lcTovelDevice) << "update device begin for ReadHasDVISIgnal reply ok.";
    ReadDVISourceDeal();
}

void SendCardforTovelAccessor::ReadDVISourceDeal()
{
    qCDebug(lcTovelDevice) << "update device begin for ReadDVISource.";
    sendRead(TGProtocolParser::readsenderSourceInfoAndScreenInfo(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                                 m_strTagReadDviModel),
             &SendCardforTovelAccessor::CompletedReadDVIModelAndSelect, tr("当前DVI解析错误！"));
}

void SendCardforTovelAccessor::CompletedReadDVIModelAndSelect(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    qCDebug(lcTovelDevice) << "update device begin for ReadDVISource reply.";
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("当前DVI解析错误！"));
        return;
    }
    bool genLock = false;
    bool selected = false;
    TGProtocolParser::DviSelectMode code = TGProtocolParser::DviSelectMode_None;
    QList<unsigned char> candidates;
    QMap<unsigned char, bool> present;
    QRect rect;
    if (!TGProtocolParser::parsesenderSourceInfoAndScreenInfo(reply, genLock, selected, code, candidates, present,
                                                              rect)) {
        fail(tr("当前DVI获取失败！"));
        return;
    }
    m_pSystemParas->GenLock = genLock;
    m_pInfoParas->m_uXResolution = static_cast<unsigned int>(rect.width());
    m_pInfoParas->m_uYResolution = static_cast<unsigned int>(rect.height());
    // The frequency is set to a fixed 60.0; the reply supplies only width and height through the
    // rectangle.
    m_pInfoParas->m_dFreq = 60.0;
    // These two rollbacks need just the parameter block, so source choice and side branches are
    // skipped. CompletedReadAllparasTR ends the read for them.
    if (m_eRollBack == RollBack_Pip || m_eRollBack == RollBack_Scaling) {
        ReadAllparasTR();
        return;
    }
    // The source must be settled before the main line goes on, because the EDID step reads the
    // EDID of m_iSourceCHA. On the block path byte 45 replaces this choice.
    chooseSource(selected, static_cast<unsigned char>(code), candidates, present);
    if (isTrModel(m_pCapability))
        ReadAllparasTR();
    else
        ReadNetworkStatusTROther();
    // Started next to the main line rather than after it. The read can't end before these branches
    // have called sideDone.
    ReadOPTPortState();
    if (isThresholdModel(m_pCapability))
        ReadDeviceTemperature();
}

void SendCardforTovelAccessor::chooseSource(bool selected, unsigned char code, const QList<unsigned char> &candidates,
                                            const QMap<unsigned char, bool> &present)
{
    // Without a capability the model is -1, which equals none of the tested models, so a plain
    // HDMI source stays as it is.
    const int model = m_pCapability ? int(m_pCapability->ModelID) : -1;
    const bool hdmi14 = model == 4359 || model == 4360;
    int source = VideoSourceNone;
    // A selected source is taken from its code, and HDMI is narrowed to 1.4 or 2.0 by model.
    // Otherwise, if the card can switch inputs, the candidates with a signal are searched. If
    // neither applies, VideoSourceNone is stored.
    if (selected) {
        source = GSourceUtils::GetCurrentSourceType(code);
        if (source == VideoSource_HDMI && hdmi14)
            source = VideoSource_HDMI14;
        else if (source == VideoSource_HDMI && model == 4356)
            source = VideoSource_HDMI20;
    } else if (m_pCapability && m_pCapability->m_inputProperty && m_pCapability->m_inputProperty->SupportInputSwitch) {
        // The loop runs to the end, so the last candidate with a signal wins: with A, B and C
        // listed and A and C present, the result is C. A candidate missing from the map counts as
        // absent.
        for (unsigned char candidate : candidates) {
            if (!present.value(candidate, false))
                continue;
            source = GSourceUtils::GetCurrentSourceType(candidate);
            if (source == VideoSource_HDMI && hdmi14)
                source = VideoSource_HDMI14;
        }
    }
    m_pControlParas->m_iSourceCHA = source;
}

// ---------------------------------------------------------------------------
// TR block

void SendCardforTovelAccessor::ReadAllparasTR()
{
    // Cards with USB address support are asked for twice the length, 498 instead of 249 bytes,
    // since the U-disk fields lie beyond the first 249. CompletedReadAllparasTR works out the same
    // length for the parser, so the two expressions must stay equal.
    const int length = m_pCapability && m_pCapability->IsSupportUSBAddress ? 498 : 249;
    sendRead(TGProtocolParser::readsenderReadAllParas(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                      m_strTagReadVideoAll, length),
             &SendCardforTovelAccessor::CompletedReadAllparasTR, tr("解析TR设备参数失败"));
}

void SendCardforTovelAccessor::CompletedReadAllparasTR(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("解析TR设备参数失败"));
        return;
    }
    const int length = m_pCapability && m_pCapability->IsSupportUSBAddress ? 498 : 249;
    QByteArray block;
    if (!TGProtocolParser::parsereadsenderReadAllParas(reply, &block, length) || !parasTRdevice(block)) {
        fail(tr("读取TR设备参数失败"));
        return;
    }
    // A PIP or scaling rollback is complete once the block is unpacked. The operation is marked as
    // ended directly and only the rollback is finished, and none of the later steps is started.
    if (m_eRollBack == RollBack_Pip || m_eRollBack == RollBack_Scaling) {
        m_bOpEnded = true;
        finishRollback(true);
        return;
    }
    // The capability needs no null test here, as parasTRdevice returned false without one. This
    // branch must follow the unpacking, because its reply is judged against m_iSourceCHA from byte
    // 45.
    if (m_pCapability->ModelID == 4355)
        ReadSourceSignalState();
    // Source backup carries the main line on towards EDID and 3D, while the zero frame delay and
    // the offsets run as side branches.
    ReadHotbackupTR();
    ReadZeroFrameDelay();
    readDviOffsetX();
}

bool SendCardforTovelAccessor::parasTRdevice(const QByteArray &b)
{
    // All checks come before the first write, so a short block or a missing object leaves the
    // stored values untouched. The code below may then use the pointers without further tests.
    if (b.size() < 249 || !m_pDeviceParas || !m_pMosaicParas || !m_pScalingParas || !m_pPipParas || !m_pColorParas
        || !m_pInfoParas || !m_pAudioParas || !m_pCommuParas || !m_pUDiskParas || !m_pTemplateParas
        || !m_pPropertyParas || !m_pInputParas || !m_pFirmwareParas || !m_pThresholdParas || !m_pFnParas
        || !m_pSourceParas || !m_pSelfTestParas || !m_pSelfTestParasOther || !m_pOutputParas || !m_pCapability
        || !m_pSystemParas || !m_pControlParas)
        return false;
    // Returns the byte if it is below the limit and the fallback otherwise. With limit 4 and
    // fallback 255, a 3 stays 3 and a 4 becomes 255. The fallback differs by field: the mosaic
    // mode falls back to 3 and the test pattern category to 0.
    auto capped = [&](int i, int limit, int other) { return byteAt(b, i) < limit ? byteAt(b, i) : other; };

    m_pScalingParas->ScalingMode = capped(0, 4, 255);
    m_pScalingParas->m_iInputCutWidth = le16(b, 5);
    m_pScalingParas->m_iInputCutHeight = le16(b, 7);
    m_pScalingParas->m_iInputCutOffsetX = le16(b, 9);
    m_pScalingParas->m_iInputCutOffsetY = le16(b, 11);
    m_pScalingParas->m_iWindowWidth = le16(b, 13);
    m_pScalingParas->m_iWindowHeight = le16(b, 15);
    // The window offsets are read as signed, unlike the crop offsets above, so a window may start
    // left of or above the origin. Bytes F6 FF give -10 here and not 65526.
    m_pScalingParas->m_iWindowOffsetX = sle16(b, 17);
    m_pScalingParas->m_iWindowOffsetY = sle16(b, 19);
    m_pMosaicParas->MosaicMode = capped(21, 4, 3);
    m_pMosaicParas->MosaicTotalWidth = le16(b, 22);
    m_pMosaicParas->MosaicTotalHeight = le16(b, 24);
    m_pMosaicParas->MosaicAreaWidth = le16(b, 26);
    m_pMosaicParas->MosaicAreaHeight = le16(b, 28);
    m_pMosaicParas->MosaicAreaOffsetX = le16(b, 30);
    m_pMosaicParas->MosaicAreaOffsetY = le16(b, 32);
    m_pSystemParas->ChannelEffect = capped(41, 8, 255);
    m_pScalingParas->IsApplyOtherOpen = byteAt(b, 42) != 0;
    // The byte is accepted only if it is a known video source, so an unknown code becomes
    // VideoSourceNone and does not reach the EDID step.
    m_pControlParas->m_iSourceCHA =
        TGProtocolParser::IsVideoSource(quint8(byteAt(b, 45))) ? byteAt(b, 45) : VideoSourceNone;
    m_pPipParas->ShowPipParas = byteAt(b, 48) != 0;
    m_pControlParas->m_iSourceCHB =
        TGProtocolParser::IsVideoSource(quint8(byteAt(b, 49))) ? byteAt(b, 49) : VideoSourceNone;
    m_pPipParas->m_iPipTransparency = byteAt(b, 50);
    m_pPipParas->m_iPIPWindowWidth = le16(b, 51);
    m_pPipParas->m_iPIPWindowHeight = le16(b, 53);
    m_pPipParas->m_iPIPWindowOffsetX = le16(b, 55);
    m_pPipParas->m_iPIPWindowOffsetY = le16(b, 57);
    m_pPipParas->PIPCropDisabl = byteAt(b, 59) == 1;
    m_pPipParas->m_iPIPCropWidth = le16(b, 60);
    m_pPipParas->m_iPIPCropHeight = le16(b, 62);
    m_pPipParas->m_iPIPCropOffsetX = le16(b, 64);
    m_pPipParas->m_iPIPCropOffsetY = le16(b, 66);
    m_pControlParas->m_uDisplayControl = static_cast<unsigned int>(capped(80, 4, 255));
    // The category is limited first because the pattern code is worked out from the category
    // together with byte 82. An out-of-range category is therefore treated as 0 in both fields.
    const int category = capped(81, 4, 0);
    m_pSelfTestParas->m_iExactPattern = category;
    m_pSelfTestParas->m_iPatternCode = GExactUtils::setExactPatterType(enumExactPattern(category), byteAt(b, 82));
    m_pSelfTestParas->m_iBrightness = byteAt(b, 83);
    m_pSelfTestParas->m_iInterval = byteAt(b, 84);
    m_pSelfTestParas->m_iSpeed = byteAt(b, 85);
    // Port states are refreshed only in a full read. A PIP or scaling rollback leaves the map as
    // it was.
    if (m_eRollBack != RollBack_Pip && m_eRollBack != RollBack_Scaling) {
        m_pInfoParas->m_mapComStatus.clear();
        const int ports = netPortCount();
        for (int i = 0; i < ports; ++i) {
            // One byte per network port from offset 96, so port 2 is byte 98. The four listed
            // values are kept as they are and anything else becomes 255.
            const int v = byteAt(b, 96 + i);
            ST_ComStatus status;
            status.m_iPortState = (v == 0x00 || v == 0x01 || v == 0x10 || v == 0x11) ? v : 255;
            m_pInfoParas->m_mapComStatus.insert(i, status);
        }
    }
    // Unpacks 16 flags from bytes 120 and 121, lowest bit first. Bit 3 of byte 121 lands at index
    // 8 * 1 + 3 = 11.
    for (int j = 0; j < 2; ++j) {
        for (int k = 0; k < 8; ++k)
            m_pTemplateParas->m_aTemplateState[8 * j + k] = (byteAt(b, 120 + j) >> k) & 1;
    }
    m_pAudioParas->IsAudioOpen = byteAt(b, 160) == 1;
    m_pAudioParas->Volume = static_cast<unsigned char>(byteAt(b, 161));
    m_pAudioParas->VoiceMode = capped(162, 2, 255);
    m_pCommuParas->m_iComPrior = capped(172, 2, 255);
    // Temperatures are whole signed numbers, while voltages come in tenths: a raw 52 is stored as
    // 5.2. The limits below follow the same scale.
    m_pInfoParas->m_dTemperature = sle16(b, 224);
    m_pInfoParas->m_dVoltage = le16(b, 226) / 10.0;
    m_pThresholdParas->TemperatureUpperLimit = sle16(b, 228);
    m_pThresholdParas->TemperatureLowerLimit = sle16(b, 230);
    m_pThresholdParas->VoltageUpperLimit = le16(b, 232) / 10.0;
    m_pThresholdParas->VoltageLowerLimit = le16(b, 234) / 10.0;
    m_pControlParas->m_bCHAActive = byteAt(b, 236) == 1;
    m_pControlParas->m_bCHBActive = byteAt(b, 237) == 1;
    m_pSystemParas->Denoise = capped(241, 6, 255);
    m_pSystemParas->SmartGrey = byteAt(b, 242) == 1;
    m_pSystemParas->DeInterlace = byteAt(b, 243) == 1;
    m_pOutputParas->Sync = byteAt(b, 244) == 1;
    m_pSystemParas->HardwareLCDLock = byteAt(b, 247) == 1;
    // The offsets in this part lie past byte 248 and exist only in the 498-byte block. The flag
    // that chose the longer request must therefore also guard these reads.
    if (m_pCapability->IsSupportUSBAddress) {
        // Byte 258 carries both the USB channels' state and the U-disk link state.
        const bool usbActive = byteAt(b, 258) == 0;
        m_pControlParas->m_bUSBCHAActive = usbActive;
        m_pControlParas->m_bUSBCHBActive = usbActive;
        m_pUDiskParas->m_iPlayState = byteAt(b, 257);
        m_pUDiskParas->m_iLinkState = byteAt(b, 258);
        m_pUDiskParas->m_bVolumeOn = byteAt(b, 272) == 1;
        m_pUDiskParas->m_ucVolume = static_cast<unsigned char>(byteAt(b, 273));
        m_pUDiskParas->m_iPlayRoundMode = byteAt(b, 276);
        m_pUDiskParas->m_bFrontInterface = byteAt(b, 277) == 0;
        m_pUDiskParas->m_iSpeedState = byteAt(b, 278);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Audio, source backup, EDID and 3D

void SendCardforTovelAccessor::slot_StartReadAudio()
{
    // Runs when the network status step of the step by step path signals its end. The connection
    // is removed so that it serves one pass.
    disconnect(this, &SendCardforTovelAccessor::sigCompletedReadNetworkStatusTROther, this,
               &SendCardforTovelAccessor::slot_StartReadAudio);
    ReadAudioTROther();
}

void SendCardforTovelAccessor::ReadAudioTROther()
{
    sendRead(TGProtocolParser::Read_AudioControl(m_deviceBase.comName, m_deviceBase.senderIndex, 3000, m_strTagAudio),
             &SendCardforTovelAccessor::CompletedReadAudioTROther, tr("音频模式解析错误！"));
}

void SendCardforTovelAccessor::CompletedReadAudioTROther(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("音频模式解析错误！"));
        return;
    }
    TGProtocolParser::AudioControl control = TGProtocolParser::AudioControl_Unknown;
    if (!TGProtocolParser::Parse_AudioControlOther(reply, control)) {
        fail(tr("音频模式获取错误！"));
        return;
    }
    // Only a plain off or on is stored as the voice mode; with another control value the previous
    // mode stays. The audio is marked open after any reply that parses.
    if (control == TGProtocolParser::AudioControl_Off || control == TGProtocolParser::AudioControl_On)
        m_pAudioParas->VoiceMode = int(control);
    m_pAudioParas->IsAudioOpen = true;
    ReadHotbackupTR();
}

// Both paths meet here, the block path and the step by step path after audio. Cards without source
// backup go straight to the EDID step.
void SendCardforTovelAccessor::ReadHotbackupTR()
{
    if (m_pCapability && m_pCapability->m_inputProperty && m_pCapability->m_inputProperty->IsSupportHotBack) {
        sendRead(TGProtocolParser::readInputSourceSave(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                       m_strTagHotBack),
                 &SendCardforTovelAccessor::CompletedReadReadHotbackupTR, tr("获取热备解析错误！"));
        return;
    }
    startEdidStep();
}

void SendCardforTovelAccessor::CompletedReadReadHotbackupTR(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("获取热备解析错误！"));
        return;
    }
    bool on = false;
    unsigned char count = 0;
    QList<unsigned char> mains;
    QList<unsigned char> backups;
    if (!TGProtocolParser::parseInputSourceSave(reply, on, count, mains, backups)) {
        fail(tr("获取热备获取错误！"));
        return;
    }
    m_pSourceParas->m_listSourceBackup.clear();
    // Main and backup sources are paired by position and the loop stops at the shorter list, so
    // three mains and two backups give two pairs. The list is cleared before, so no old pair
    // survives.
    for (int i = 0; i < mains.size() && i < backups.size(); ++i) {
        SourceBackup pair;
        pair.m_eMainSource = GSourceUtils::GetCurrentSourceTypehotback(mains.at(i));
        pair.m_eBackupSource = GSourceUtils::GetCurrentSourceTypehotback(backups.at(i));
        m_pSourceParas->m_listSourceBackup.append(pair);
    }
    m_pSourceParas->m_iSourceBackupEnable = on ? 91 : 255;
    startEdidStep();
}

void SendCardforTovelAccessor::startEdidStep()
{
    // Connected before the EDID read is started, so its result can't be missed. m_bReadSecondEDID
    // is set for each pass and allows one more EDID read for the second channel.
    connect(this, &SendCardforTovelAccessor::sigCompletedReadSourceEDID, this,
            &SendCardforTovelAccessor::slot_StartRead3DParasTROther, Qt::UniqueConnection);
    m_bReadSecondEDID = true;
    ReadSourceEDID(m_pControlParas->m_iSourceCHA);
}

void SendCardforTovelAccessor::ReadSourceEDID(int source)
{
    if (!m_pEDIDAccessor) {
        fail(tr("读取EDID错误"));
        return;
    }
    // Any earlier link is removed before the new one is made, so the driver's signal is passed on
    // once. A second link would run the 3D step twice for one EDID result.
    disconnect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedReadSourceEDID, this,
               &SendCardforTovelAccessor::sigCompletedReadSourceEDID);
    connect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedReadSourceEDID, this,
            &SendCardforTovelAccessor::sigCompletedReadSourceEDID);
    m_pEDIDAccessor->setReadBackRunning(m_bReadBack);
    m_pEDIDAccessor->updateSourceEDID(source);
}

void SendCardforTovelAccessor::slot_StartRead3DParasTROther(bool ok)
{
    // Taken off first and connected again only if a second source is to be read, so one result
    // triggers one run of this slot.
    disconnect(this, &SendCardforTovelAccessor::sigCompletedReadSourceEDID, this,
               &SendCardforTovelAccessor::slot_StartRead3DParasTROther);
    if (!ok) {
        // The EDID driver has reported why.
        finishOperation(false);
        return;
    }
    // A side branch may have ended the operation while the EDID driver was still working. The main
    // line must then not send further requests.
    if (m_bOpEnded)
        return;
    // Device type 1 also needs the EDID of channel B. The first run finds the flag true, clears it
    // and reads again; the second finds it false and goes on to 3D. Clearing it before the read is
    // what stops the loop.
    if (m_pCapability && m_pCapability->DeviceType == 1 && m_bReadSecondEDID) {
        m_bReadSecondEDID = false;
        connect(this, &SendCardforTovelAccessor::sigCompletedReadSourceEDID, this,
                &SendCardforTovelAccessor::slot_StartRead3DParasTROther, Qt::UniqueConnection);
        ReadSourceEDID(m_pControlParas->m_iSourceCHB);
        return;
    }
    Read3DParasTROther();
}

void SendCardforTovelAccessor::Read3DParasTROther()
{
    // Cards without 3D display skip both 3D requests and continue with the network redundancy
    // step.
    if (!m_pCapability || !m_pCapability->m_systemProperty || !m_pCapability->m_systemProperty->Display3D) {
        ReadNetworkRedundance();
        return;
    }
    sendRead(TGProtocolParser::readSenderThreeDPerSpace(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                        m_strTag3DParas),
             &SendCardforTovelAccessor::CompletedRead3DParasTROther, tr("3D参数解析错误！"));
}

void SendCardforTovelAccessor::CompletedRead3DParasTROther(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("3D参数解析错误！"));
        return;
    }
    bool leftFirst = false;
    TGProtocolParser::Model3D mode = TGProtocolParser::Model3D_Other;
    if (!TGProtocolParser::parseSenderThreeDPerSpaceOther(reply, leftFirst, mode)) {
        fail(tr("3D模式获取错误！"));
        return;
    }
    // The order and the mode are stored together, and only then is the on/off state requested, as
    // it has a request of its own.
    m_pSystemParas->LeftFirstThenRightType = leftFirst ? LeftFirstThenRight_On : LeftFirstThenRight_Off;
    m_pSystemParas->The3DMode = int(mode);
    Read3DOpenFlg();
}

void SendCardforTovelAccessor::Read3DOpenFlg()
{
    if (!m_pCapability || !m_pCapability->m_systemProperty || !m_pCapability->m_systemProperty->Display3D) {
        ReadNetworkRedundance();
        return;
    }
    sendRead(TGProtocolParser::readSenderEnable3DStateSpace(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                            m_strTag3DOpen),
             &SendCardforTovelAccessor::CompletedRead3DOpenFlg, tr("3D状态解析错误！"));
}

void SendCardforTovelAccessor::CompletedRead3DOpenFlg(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, tr("3D状态解析错误！"));
        return;
    }
    bool on = false;
    if (!TGProtocolParser::parseSenderEnable3DStateSpace(reply, on)) {
        fail(tr("读取3D状态错误！"));
        return;
    }
    m_pSystemParas->Is3DOpen = on;
    ReadNetworkRedundance();
}

// ---------------------------------------------------------------------------
// Side branches

void SendCardforTovelAccessor::ReadZeroFrameDelay()
{
    // Counted before the request is sent, so the read can't be taken as complete while the reply
    // is outstanding. sideDone in the completion slot is the matching end.
    sideStart();
    sendRead(TGProtocolParser::readZeroFrameDelay(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                  m_strTagZeroFrameDelay),
             &SendCardforTovelAccessor::slot_CompletedReadZeroFrameDelay, QString());
}

void SendCardforTovelAccessor::slot_CompletedReadZeroFrameDelay(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    TGProtocolParser::ZeroFrameDelay delay = TGProtocolParser::ZeroFrameDelay_Clear;
    if (!good(package) || !TGProtocolParser::parseZeroFrameDelay(reply, delay)) {
        failReply(package, QString());
        return;
    }
    m_pSystemParas->ZeroDelay = delay == TGProtocolParser::ZeroFrameDelay_Set ? ZeroDelay_On : ZeroDelay_Off;
    sideDone();
}

void SendCardforTovelAccessor::readDviOffsetX()
{
    // One branch covers both offsets: it is opened here, the X reply starts the Y request, and the
    // Y reply closes it. readDviOffsetY must therefore not count a branch of its own.
    sideStart();
    sendRead(TGProtocolParser::readDviOffsetX(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                              m_strTagDviOffsetX),
             &SendCardforTovelAccessor::slot_CompletedReadDviOffsetX, QString());
}

void SendCardforTovelAccessor::slot_CompletedReadDviOffsetX(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    QByteArray bytes;
    if (!good(package) || !TGProtocolParser::parseDviOffsetX(reply, &bytes)) {
        failReply(package, QString());
        return;
    }
    m_pOutputParas->HorOffset = le16(bytes, 0);
    readDviOffsetY();
}

void SendCardforTovelAccessor::readDviOffsetY()
{
    sendRead(TGProtocolParser::readDviOffsetY(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                              m_strTagDviOffsetY),
             &SendCardforTovelAccessor::slot_CompletedReadDviOffsetY, QString());
}

void SendCardforTovelAccessor::slot_CompletedReadDviOffsetY(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    QByteArray bytes;
    if (!good(package) || !TGProtocolParser::parseDviOffsetY(reply, &bytes)) {
        failReply(package, QString());
        return;
    }
    m_pOutputParas->VerOffset = le16(bytes, 0);
    sideDone();
}

void SendCardforTovelAccessor::ReadSourceSignalState()
{
    sideStart();
    sendRead(TGProtocolParser::readSourceSingalState(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                     m_strTagSourceSignal),
             &SendCardforTovelAccessor::slot_CompletedReadSourceSignalState, QString());
}

void SendCardforTovelAccessor::slot_CompletedReadSourceSignalState(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, QString());
        return;
    }
    QByteArray bytes;
    // A wrong tag or an unreadable body closes the branch quietly, so earlier values stay and the
    // full read can still succeed. A bad package above goes to failReply instead.
    if (reply->getTag() != m_strTagSourceSignal || !TGProtocolParser::parseSourceState(reply, &bytes)) {
        sideDone();
        return;
    }
    const int flags = byteAt(bytes, 0);
    const int cha = m_pControlParas->m_iSourceCHA;
    m_pControlParas->m_iSourceSignalFlags = flags;
    // A signal counts only if it belongs to the source in use. Flags 0x05 make SDI active through
    // bit 0 and dual DVI through bit 2, as any of bits 2 to 5 is enough for it, but HDMI 2.0 stays
    // inactive. A source not listed here gives false, whatever the earlier steps had stored.
    m_pControlParas->m_bCHAActive = ((flags & 0x01) && cha == VideoSource_SDI)
                                    || ((flags & 0x02) && cha == VideoSource_HDMI20)
                                    || ((flags & 0x3C) && cha == VideoSource_DualDVI)
                                    || ((flags & 0x40) && cha == VideoSource_DP12);
    sideDone();
}

void SendCardforTovelAccessor::ReadOPTPortState()
{
    // This branch may grow by the two mirror requests. It is then closed by the last mirror reply
    // and not by the optical port reply.
    sideStart();
    sendRead(TGProtocolParser::readOPTPortStatus(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                 m_strTagOPTPort),
             &SendCardforTovelAccessor::slot_CompletedReadOPTPortState, QString());
}

void SendCardforTovelAccessor::slot_CompletedReadOPTPortState(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, QString());
        return;
    }
    QByteArray bytes;
    if (reply->getTag() != m_strTagOPTPort || !TGProtocolParser::parseOPTPortStatus(reply, &bytes)) {
        sideDone();
        return;
    }
    const int optical = m_pCapability && m_pCapability->m_sendProperty ? m_pCapability->m_sendProperty->getFibreCount()
                                                                       : 0;
    m_pInfoParas->m_mapOPTStatus.clear();
    // One bit per fibre port, lowest first, and no more than the 8 bits of a single byte. With
    // three ports and the value 0x05 the states are 1, 0 and 1.
    for (int i = 0; i < optical && i < 8; ++i)
        m_pInfoParas->m_mapOPTStatus.insert(i, enum_OPTStatus((byteAt(bytes, 0) >> i) & 1));
    if (m_pCapability && m_pCapability->m_systemProperty && m_pCapability->m_systemProperty->MirrorMode)
        ReadMirrorFlip1_3();
    else
        sideDone();
}

void SendCardforTovelAccessor::ReadMirrorFlip1_3()
{
    // Continues the optical port branch, so no new branch is counted here; a second sideStart
    // would leave the count above zero for good.
    sendRead(TGProtocolParser::readMirrorFlip1_3(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                 m_strTagMirror1_3),
             &SendCardforTovelAccessor::slot_CompletedReadMirrorFlip1_3, QString());
}

void SendCardforTovelAccessor::slot_CompletedReadMirrorFlip1_3(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, QString());
        return;
    }
    QByteArray bytes;
    // An unusable reply ends the branch here, which also leaves out the request for values 4 to 6.
    if (reply->getTag() != m_strTagMirror1_3 || !TGProtocolParser::parseMirrorFlip1_3(reply, &bytes)) {
        sideDone();
        return;
    }
    m_pMirrorFlipParas->setMirrorValue1_3(static_cast<unsigned char>(byteAt(bytes, 0)));
    ReadMirrorFlip4_6();
}

void SendCardforTovelAccessor::ReadMirrorFlip4_6()
{
    sendRead(TGProtocolParser::readMirrorFlip4_6(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                 m_strTagMirror4_6),
             &SendCardforTovelAccessor::slot_CompletedReadMirrorFlip4_6, QString());
}

void SendCardforTovelAccessor::slot_CompletedReadMirrorFlip4_6(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, QString());
        return;
    }
    QByteArray bytes;
    // The branch is closed whether or not the reply can be used; an unusable one just leaves the
    // old value in place.
    if (reply->getTag() == m_strTagMirror4_6 && TGProtocolParser::parseMirrorFlip4_6(reply, &bytes))
        m_pMirrorFlipParas->setMirrorValue4_6(static_cast<unsigned char>(byteAt(bytes, 0)));
    sideDone();
}

void SendCardforTovelAccessor::ReadDeviceTemperature()
{
    // Opens a branch of four requests: temperature, voltage, temperature limits and voltage
    // limits. They share one completion slot, which uses the tag to store the values and start the
    // next request, and only the last one closes the branch.
    sideStart();
    // The addresses follow one another: two bytes at E0, two at E2, four at E4 and four at E8. The
    // low bytes equal offsets 224, 226, 228 and 232, where parasTRdevice finds the same values in
    // the block.
    sendRead(TGProtocolParser::readThresholdValueQS13X(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                       m_strTagTemperature, 0x022000E0, 2),
             &SendCardforTovelAccessor::slot_CompletedReadThresholdQS13X, QString());
}

void SendCardforTovelAccessor::ReadDeviceVoltage()
{
    sendRead(TGProtocolParser::readThresholdValueQS13X(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                       m_strTagVoltage, 0x022000E2, 2),
             &SendCardforTovelAccessor::slot_CompletedReadThresholdQS13X, QString());
}

void SendCardforTovelAccessor::ReadLimitTemperature()
{
    sendRead(TGProtocolParser::readThresholdValueQS13X(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                       m_strTagLimitTemperature, 0x022000E4, 4),
             &SendCardforTovelAccessor::slot_CompletedReadThresholdQS13X, QString());
}

void SendCardforTovelAccessor::ReadLimitVoltage()
{
    sendRead(TGProtocolParser::readThresholdValueQS13X(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                       m_strTagLimitVoltage, 0x022000E8, 4),
             &SendCardforTovelAccessor::slot_CompletedReadThresholdQS13X, QString());
}

void SendCardforTovelAccessor::slot_CompletedReadThresholdQS13X(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!good(package)) {
        failReply(package, QString());
        return;
    }
    const QString tag = reply->getTag();
    // The limit replies carry two 16-bit values, upper then lower, and the measured ones carry a
    // single value. The length given to the parser must match what was requested for that tag.
    const bool limits = tag == m_strTagLimitTemperature || tag == m_strTagLimitVoltage;
    if (!limits && tag != m_strTagTemperature && tag != m_strTagVoltage) {
        sideDone();
        return;
    }
    QByteArray bytes;
    // Unlike an unknown tag, which only closes the branch, a threshold reply that can't be parsed
    // fails the read.
    if (!TGProtocolParser::parseThresholdValueQS13X(reply, &bytes, limits ? 4 : 2)) {
        fail(QString());
        return;
    }
    if (tag == m_strTagTemperature) {
        // Same scale as in the block: temperature is a signed whole number, and voltage is in
        // tenths, so a raw 48 is stored as 4.8.
        m_pInfoParas->m_dTemperature = sle16(bytes, 0);
        ReadDeviceVoltage();
    } else if (tag == m_strTagVoltage) {
        m_pInfoParas->m_dVoltage = le16(bytes, 0) / 10.0;
        ReadLimitTemperature();
    } else if (tag == m_strTagLimitTemperature) {
        m_pThresholdParas->TemperatureUpperLimit = sle16(bytes, 0);
        m_pThresholdParas->TemperatureLowerLimit = sle16(bytes, 2);
        ReadLimitVoltage();
    } else {
        m_pThresholdParas->VoltageUpperLimit = le16(bytes, 0) / 10.0;
        m_pThresholdParas->VoltageLowerLimit = le16(bytes, 2) / 10.0;
        // The voltage limits come last, so this closes the branch opened by ReadDeviceTemperature.
        sideDone();
    }
}

} // namespace Tovel
