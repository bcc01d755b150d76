/*
 * Sends parameter changes to the sending card, either as one write or as a chain in which each
 * reply starts the next write. A public setter calls beginOperation, checks the parameter groups
 * it needs and issues writeStep; the completion handler passes through stepDone, which either
 * reports the failure or runs the next step, until finishOperation ends the operation. Chains keep
 * their state in members: the parameter groups, m_bPictureApply, m_iDisplayMode and the template
 * timer with its counter. Later steps read the groups when the reply arrives, so these must stay
 * valid for the whole chain.
 */
#include "sendcardfortovelaccessor_p.h"

#include "devicesendcardparas.h"
#include "gsourceutils.h"
#include "toveldefs.h"

#include "devicecapability.h"
#include "tgprotocolparser.h"

#include <QTimer>

namespace Tovel {

using TG = TGProtocolParser;

// ---------------------------------------------------------------------------
// Common completion and chain steps

void SendCardforTovelAccessor::stepDone(PackageBase *package, const QString &failText,
                                        const std::function<void()> &next)
{
    if (!accept(package))
        return;
    // The result is taken before the package is cleared, because it is still needed afterwards to
    // decide whether the chain goes on.
    const bool ok = good(package);
    if (!ok)
        failReply(package, failText);
    // Clearing comes before next, so a continuation must not use the package. The lambdas given
    // here capture only the accessor.
    PackageBase::clear(package);
    // An empty std::function throws when called, so a step may pass none if nothing follows it.
    if (ok && next)
        next();
}

// On a null group this also ends the operation through fail, so a caller only has to return and
// must not report the error a second time.
bool SendCardforTovelAccessor::needGroup(const void *group)
{
    if (group)
        return true;
    // The groups come from the last read of the device; none was read.
    fail(tr("设备参数无效"));
    return false;
}

// Every bad reply is reported once, whatever the request's tag.
void SendCardforTovelAccessor::CompletedParameterInfos(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { finishOperation(true); });
}

// ---------------------------------------------------------------------------
// Single-parameter setters

#define TOVEL_ADDR m_deviceBase.comName, m_deviceBase.senderIndex

// The parameter order differs from that of colourBlockWrite, which takes brightness first and then
// contrast, acutance, saturation and hue. All but hue are unsigned char, so a swapped pair would
// compile without an error.
void SendCardforTovelAccessor::setColor(unsigned char contrast, unsigned char acutance, unsigned char saturation,
                                        short hue, unsigned char brightness)
{
    beginOperation(false);
    writeStep(colourBlockWrite(TOVEL_ADDR, QStringLiteral("VideoInputSourceSharpnessData"), brightness, contrast,
                               acutance, saturation, hue),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

// The index is narrowed to one byte, as it is for deleting and loading, so callers must keep it
// within 0 to 255; 256 would go out as 0.
void SendCardforTovelAccessor::saveTemplate(int index)
{
    beginOperation(false);
    writeStep(TG::tr_writesenderPresetSave(TOVEL_ADDR, 3000, QStringLiteral("PresetSave"), quint8(index)),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::deleteTemplate(int index)
{
    beginOperation(false);
    writeStep(TG::tr_writesenderPresetDelete(TOVEL_ADDR, 3000, QStringLiteral("PresetDelete"), quint8(index)),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setADCAdjust()
{
    beginOperation(false);
    writeStep(TG::tr_writesenderADC(TOVEL_ADDR, 5000, QStringLiteral("ADC")),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setVGAAdjust()
{
    beginOperation(false);
    writeStep(TG::tr_writesenderVGAautio(TOVEL_ADDR, 5000, QStringLiteral("VGAautio")),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setDeInterlacet(bool on)
{
    beginOperation(false);
    writeStep(TG::tr_writesenderDeInterlace(TOVEL_ADDR, 3000, QStringLiteral("DeInterlace"), on),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setSmartGrey(bool on)
{
    beginOperation(false);
    writeStep(TG::tr_writesenderSmartGrey(TOVEL_ADDR, 3000, QStringLiteral("SmartGery"), on),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::set3DDenoise(TG::NoiseReductionSetting value)
{
    beginOperation(false);
    writeStep(TG::tr_writesender3DSet(TOVEL_ADDR, 3000, QStringLiteral("3DReduceNoise"), value),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::set3DMode(TG::Model3D value)
{
    beginOperation(false);
    writeStep(TG::writesenderThreeDModel(TOVEL_ADDR, 3000, QStringLiteral("Model3D"), value),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::set3DLeftFirstThenRight(bool leftFirst)
{
    beginOperation(false);
    writeStep(TG::writesenderLeftFirstThenRight(TOVEL_ADDR, 3000, QStringLiteral("LeftFirstThenRight"), leftFirst),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setChannelEffect(TG::ChannelEffect value)
{
    qCDebug(lcTovelDevice) << "setChannelEffect begin.";
    beginOperation(false);
    writeStep(TG::tr_writesenderVideoChannelEffect(TOVEL_ADDR, 3000, QStringLiteral("ChannelEffect"), value),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setHardwareLCDLock(bool on)
{
    beginOperation(false);
    writeStep(TG::tr_writesenderHardwareLCDLockUnlock(TOVEL_ADDR, 3000, QStringLiteral("LCDLockUnlock"), on),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

// The protocol call takes raw bytes here, so the enum value is narrowed to quint8 and sent as a
// block of one byte.
void SendCardforTovelAccessor::setZeroFrameDelay(TG::ZeroFrameDelay value)
{
    beginOperation(false);
    writeStep(TG::writeZeroFrameDelay(TOVEL_ADDR, 3000, QStringLiteral("WriteZeroFrameDelay"), false,
                                      QByteArray(1, char(quint8(value)))),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setSplices(TG::CascadeModeofDVI value)
{
    beginOperation(false);
    writeStep(TG::writesenderCascadeModeofDVI(TOVEL_ADDR, 3000, QStringLiteral("Splices"), value),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

// The value goes out as a single byte, so only its low eight bits reach the device.
void SendCardforTovelAccessor::setDataBits(int value)
{
    beginOperation(false);
    writeStep(TG::writeHDEnable(TOVEL_ADDR, 3000, QStringLiteral("DataBits"), false, QByteArray(1, char(quint8(value)))),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setDviMode(TG::DviSelectMode value)
{
    beginOperation(false);
    writeStep(TG::writesenderModeAndSelect(TOVEL_ADDR, 3000, QStringLiteral("DVISource"), true, value),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setSync(bool on)
{
    beginOperation(false);
    writeStep(TG::tr_writesenderVedioSync(TOVEL_ADDR, 3000, QStringLiteral("setSync"), on),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

// The layout byte is cast to the enum without a range check, so the caller is responsible for
// passing a valid layout. This write has its own completion handler because it also changes
// m_bPictureApply.
void SendCardforTovelAccessor::setPIPLayout(unsigned char layout)
{
    beginOperation(false);
    writeStep(TG::tr_writesenderVideoPIPLayout(TOVEL_ADDR, 3000, QStringLiteral("PIPLayout"), TG::PIPLayout(layout)),
              &SendCardforTovelAccessor::CompletedPIPLayOut);
}

void SendCardforTovelAccessor::CompletedPIPLayOut(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] {
        // Cleared only after a good reply. While the flag is false, the steps of the picture chain
        // leave out the layout writes and the scaling mode.
        m_bPictureApply = false;
        finishOperation(true);
    });
}

void SendCardforTovelAccessor::set3DOpenFlg(bool on)
{
    beginOperation(false);
    writeStep(TG::writeSenderEnable3DStateSpace(TOVEL_ADDR, 3000, QStringLiteral("3DOpenFlg"), false, on),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setWindowSwap()
{
    qCDebug(lcTovelDevice) << "--------------------------enter--setWindowSwap";
    beginOperation(false);
    writeStep(TG::tr_writesenderWindowSwap(TOVEL_ADDR, 3000, QStringLiteral("WindowSwap")),
              &SendCardforTovelAccessor::CompletedParameterInfos);
    qCDebug(lcTovelDevice) << "--------------------------out--setWindowSwap";
}

// The operation code is passed on unchecked as one byte, so its meaning and range are up to the
// caller.
void SendCardforTovelAccessor::setDiskPlayControl(int operation)
{
    beginOperation(false);
    writeStep(TG::writesender_UdiskPlayControl(TOVEL_ADDR, 3000, QStringLiteral("writesender_UdiskPlayControl"),
                                               quint8(operation)),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setVolumeState(bool on)
{
    beginOperation(false);
    writeStep(TG::writesender_UDiskPlaySound(TOVEL_ADDR, 3000, QStringLiteral("writesender_UDiskPlaySound"), on),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setDiskVolume(unsigned char volume)
{
    beginOperation(false);
    writeStep(TG::writesender_UDiskPlayVolume(TOVEL_ADDR, 3000, QStringLiteral("writesender_UDiskPlayVolume"), volume),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setDiskPlayRoundMode(int mode)
{
    beginOperation(false);
    writeStep(TG::writesender_UDiskPlayRoundMode(TOVEL_ADDR, 3000, QStringLiteral("writesender_UDiskPlayRoundMode"),
                                                 quint8(mode)),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setIsFrontInterface(bool front)
{
    beginOperation(false);
    writeStep(TG::writesender_UDiskInterfaceChoose(TOVEL_ADDR, 3000,
                                                   QStringLiteral("writesender_UDiskInterfaceChoose"), front),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::setApplytoALL(bool on)
{
    beginOperation(false);
    writeStep(TG::tr_writesenderApplyAll(TOVEL_ADDR, 3000, QStringLiteral("ApplyAll"), on),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

// Writes the splicing mode, total size, area size and area position in one request. The six
// numbers share one type, so the order of width before height and size before offset has to be
// watched at each call.
void SendCardforTovelAccessor::setMosaicAllParas(TG::MosaicMode mode, unsigned short totalWidth,
                                                 unsigned short totalHeight, unsigned short areaWidth,
                                                 unsigned short areaHeight, unsigned short areaX,
                                                 unsigned short areaY)
{
    beginOperation(false);
    writeStep(TG::tr_writesenderVideoMosaicAllParas(TOVEL_ADDR, 3000, QStringLiteral("MosaicAllParas"), mode,
                                                    totalWidth, totalHeight, areaWidth, areaHeight, areaX, areaY),
              &SendCardforTovelAccessor::CompletedSetMosaicAllParas);
}

// Works like CompletedParameterInfos, but supplies a failure text of its own.
void SendCardforTovelAccessor::CompletedSetMosaicAllParas(void *, PackageBase *package)
{
    stepDone(package, tr("设置拼接所有参数失败"), [this] { finishOperation(true); });
}

void SendCardforTovelAccessor::setSelfTest(unsigned char category, unsigned char index, unsigned char brightness,
                                           unsigned char interval, unsigned char speed)
{
    beginOperation(false);
    writeStep(TG::tr_writesenderTestPatternAllParas(TOVEL_ADDR, 3000, QStringLiteral("SelfTest"), category, index,
                                                    brightness, interval, speed),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

// Addresses a receiving card: the port and scanner index go along with the sender index, whereas
// the setters that use TOVEL_ADDR name only the port and the sender.
void SendCardforTovelAccessor::setSelfTestTROther(unsigned char pattern)
{
    beginOperation(false);
    writeStep(TG::writeSelfTestMode(m_deviceBase.comName, m_deviceBase.senderIndex, m_deviceBase.portIndex,
                                    m_deviceBase.scannerIndex, 3000, QStringLiteral("SelfTestTROther"), false,
                                    QByteArray(1, char(pattern))),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

// The argument is not used; the values come from the stored m_pMosaicParas, so changes must be
// made in that group before the call. Each value is narrowed to 16 bits, which limits sizes and
// offsets to 65535.
void SendCardforTovelAccessor::applyMosaic(MosaicParas *)
{
    beginOperation(false);
    if (!needGroup(m_pMosaicParas))
        return;
    const MosaicParas *m = m_pMosaicParas;
    setMosaicAllParas(TG::MosaicMode(m->getMosaicMode()), quint16(m->getMosaicTotalWidth()),
                      quint16(m->getMosaicTotalHeight()), quint16(m->getMosaicAreaWidth()),
                      quint16(m->getMosaicAreaHeight()), quint16(m->getMosaicAreaOffsetX()),
                      quint16(m->getMosaicAreaOffsetY()));
}

// The scaling group serves only as a precondition here; the value sent is the argument.
void SendCardforTovelAccessor::applyScalingOther(bool on)
{
    beginOperation(false);
    if (needGroup(m_pScalingParas))
        setApplytoALL(on);
}

void SendCardforTovelAccessor::apply_selfTest(selfTestParas *)
{
    beginOperation(false);
    if (!m_pSelfTestParas) {
        fail(tr("自测试参数无效"));
        return;
    }
    // The exact pattern is sent as the category and the pattern type as the index, an assignment
    // the getter names do not suggest. Each of the five values is narrowed to one byte.
    const int category = m_pSelfTestParas->getExactPattern();
    setSelfTest(quint8(category), quint8(m_pSelfTestParas->getPatternType()),
                quint8(m_pSelfTestParas->getBrightness()), quint8(m_pSelfTestParas->getInterval()),
                quint8(m_pSelfTestParas->getSpeed()));
}

// Takes the pattern from the stored group and not from the argument, and sends this one value
// only, without the brightness, interval and speed of apply_selfTest.
void SendCardforTovelAccessor::apply_selfTestTRother(selfTestParasTROther *)
{
    beginOperation(false);
    if (!m_pSelfTestParasOther) {
        fail(tr("自测试参数无效"));
        return;
    }
    setSelfTestTROther(quint8(m_pSelfTestParasOther->getExactPattern()));
}

// ---------------------------------------------------------------------------
// Display mode: one register on the video-processor models; elsewhere three
// switches of the receiving cards, written one after another.

void SendCardforTovelAccessor::setDisplayControl(int mode)
{
    beginOperation(false);
    // Kept in a member because the completion handlers get no mode and choose the next switch by
    // it.
    m_iDisplayMode = mode;
    if (m_pCapability && m_pCapability->IsSupport0220Address) {
        writeStep(TG::tr_writesenderDisplayControl(TOVEL_ADDR, 3000, QStringLiteral("DisPlayControl"),
                                                   TG::DisplayControl(mode)),
                  &SendCardforTovelAccessor::CompletedsetDisplayControl);
        return;
    }
    // This range applies only to the switch path and is tested before its first write, so an
    // unsupported mode changes nothing on the cards. The register path above passes the mode on as
    // it is.
    if (mode < 0 || mode > 2) {
        fail(tr("不支持的显示模式"));
        return;
    }
    // The switches by mode: 0 writes lock 00, self-test 0 and kill 00; 1 writes lock FF and kill
    // 00; 2 writes lock 00 and kill FF. Lock and kill are written in every mode, so a switch left
    // on by an earlier mode is turned off again.
    const char lock = mode == 1 ? char(0xFF) : char(0x00);
    writeStep(TG::writeSetLockMode(m_deviceBase.comName, m_deviceBase.senderIndex, m_deviceBase.portIndex,
                                   m_deviceBase.scannerIndex, 3000, QStringLiteral("DisPlayControl"), false,
                                   QByteArray(1, lock)),
              &SendCardforTovelAccessor::CompletedDisplayLock);
}

void SendCardforTovelAccessor::CompletedDisplayLock(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] {
        // Modes 1 and 2 go straight to the kill switch, which is on for 2 only. Mode 0 first
        // resets the self-test, and CompletedDisplaySelfTest then turns kill off.
        if (m_iDisplayMode != 0) {
            displayKill(m_iDisplayMode == 2);
            return;
        }
        writeStep(TG::writeSelfTestMode(m_deviceBase.comName, m_deviceBase.senderIndex, m_deviceBase.portIndex,
                                        m_deviceBase.scannerIndex, 3000, QStringLiteral("DisPlayControl"), false,
                                        QByteArray(1, '\0')),
                  &SendCardforTovelAccessor::CompletedDisplaySelfTest);
    });
}

void SendCardforTovelAccessor::CompletedDisplaySelfTest(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { displayKill(false); });
}

// Last write of the switch path. It shares its completion handler with the register path, so both
// finish the operation in the same place.
void SendCardforTovelAccessor::displayKill(bool on)
{
    writeStep(TG::writeSetKillMode(m_deviceBase.comName, m_deviceBase.senderIndex, m_deviceBase.portIndex,
                                   m_deviceBase.scannerIndex, 3000, QStringLiteral("DisPlayControl"), false,
                                   QByteArray(1, on ? char(0xFF) : char(0x00))),
              &SendCardforTovelAccessor::CompletedsetDisplayControl);
}

void SendCardforTovelAccessor::CompletedsetDisplayControl(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { finishOperation(true); });
}

// ---------------------------------------------------------------------------
// Source backup pairs

void SendCardforTovelAccessor::setSourceParas(const QList<SourceBackup> &pairs)
{
    beginOperation(false);
    if (!needGroup(m_pSourceParas))
        return;
    const bool enabled = m_pSourceParas->getSourceParasEnable() == 91;
    QList<unsigned char> mains;
    QList<unsigned char> backups;
    for (const SourceBackup &pair : pairs) {
        unsigned char main = GSourceUtils::GetVideoSourceChangeDatahotback(pair.m_eMainSource);
        unsigned char backup = GSourceUtils::GetVideoSourceChangeDatahotback(pair.m_eBackupSource);
        // A source the protocol does not recognise is sent as 255 and not left out. Both lists
        // thus keep one entry per pair and stay matched by position: if only the second pair has
        // an unknown backup, its main source still stands at index 1 in mains, with 255 at index 1
        // in backups.
        mains.append(TG::GetIsInputsource(main) ? main : 255);
        backups.append(TG::GetIsInputsource(backup) ? backup : 255);
    }
    // The number of pairs is sent as one byte and has to agree with the length of both lists,
    // which holds up to 255 pairs.
    writeStep(TG::writeInputSourceSave(TOVEL_ADDR, 3000, QStringLiteral("HotBack"), enabled, quint8(pairs.size()),
                                       mains, backups),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

// ---------------------------------------------------------------------------
// Picture chain: splicing off, second picture, main picture

void SendCardforTovelAccessor::applyScaling(ScalingParas *)
{
    beginOperation(false);
    m_bPictureApply = true;
    disableSplice();
}

// This overload with a parameter is the entry point; the one without is the step after splicing
// has been turned off and must not be used to start an operation, since it does not call
// beginOperation.
void SendCardforTovelAccessor::applyPip(PipParas *)
{
    beginOperation(false);
    m_bPictureApply = true;
    disableSplice();
}

// Replaces only the mode with Mosaic_Off and sends the stored sizes and offsets along, because the
// request carries them all together. The stored group keeps its own mode, so applyMosaic can later
// turn splicing on again with it.
void SendCardforTovelAccessor::disableSplice()
{
    if (!needGroup(m_pMosaicParas))
        return;
    const MosaicParas *m = m_pMosaicParas;
    writeStep(TG::tr_writesenderVideoMosaicAllParas(
                  TOVEL_ADDR, 3000, QStringLiteral("ReadDisableSplice"), TG::Mosaic_Off, quint16(m->getMosaicTotalWidth()),
                  quint16(m->getMosaicTotalHeight()), quint16(m->getMosaicAreaWidth()),
                  quint16(m->getMosaicAreaHeight()), quint16(m->getMosaicAreaOffsetX()),
                  quint16(m->getMosaicAreaOffsetY())),
              &SendCardforTovelAccessor::CompletedSetDisableSplice);
}

void SendCardforTovelAccessor::CompletedSetDisableSplice(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { applyPip(); });
}

void SendCardforTovelAccessor::applyPip()
{
    // The only check of the second-picture group in this chain. The steps up to the transparency
    // use the pointer without testing it, so a new way into the chain has to make this check too.
    if (!m_pPipParas) {
        fail(tr("副画面参数无效！"));
        return;
    }
    setPIPLayoutPip(0);
}

void SendCardforTovelAccessor::setPIPLayoutPip(unsigned char layout)
{
    // Without the full apply the layout write is skipped and the chain goes on directly with the
    // window. The same four values are sent from CompletedSetPIPLayoutPip, so a change to them
    // belongs in both places.
    if (!m_bPictureApply) {
        setPIPWindowRect(quint16(m_pPipParas->getPIPWindowWidth()), quint16(m_pPipParas->getPIPWindowHeight()),
                         quint16(m_pPipParas->getPIPWindowOffsetX()), quint16(m_pPipParas->getPIPWindowOffsetY()));
        return;
    }
    writeStep(TG::tr_writesenderVideoPIPLayout(TOVEL_ADDR, 3000, QStringLiteral("PIPLayout"), TG::PIPLayout(layout)),
              &SendCardforTovelAccessor::CompletedSetPIPLayoutPip);
}

// The window values are read only now, after the layout has been acknowledged, so they are those
// the group holds at this moment.
void SendCardforTovelAccessor::CompletedSetPIPLayoutPip(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] {
        setPIPWindowRect(quint16(m_pPipParas->getPIPWindowWidth()), quint16(m_pPipParas->getPIPWindowHeight()),
                         quint16(m_pPipParas->getPIPWindowOffsetX()), quint16(m_pPipParas->getPIPWindowOffsetY()));
    });
}

void SendCardforTovelAccessor::setPIPWindowRect(unsigned short w, unsigned short h, unsigned short x,
                                                unsigned short y)
{
    writeStep(TG::tr_writesenderVideoPIPWindowRect(TOVEL_ADDR, 3000, QStringLiteral("PIPWindowRect"), w, h, x, y),
              &SendCardforTovelAccessor::CompletedsetPIPWindowRect);
}

void SendCardforTovelAccessor::CompletedsetPIPWindowRect(void *, PackageBase *package)
{
    stepDone(package, tr("设置副画面窗体区域失败"), [this] {
        const PipParas *p = m_pPipParas;
        // The getPIPCropDisabl value is used twice: here as the crop flag sent with the rectangle,
        // and in the next step as the value of the separate crop switch. Both writes must follow
        // the same value to agree.
        setPIPCropRect(p->getPIPCropDisabl(), quint16(p->getPIPCropWidth()), quint16(p->getPIPCropHeight()),
                       quint16(p->getPIPCropOffsetX()), quint16(p->getPIPCropOffsetY()));
    });
}

void SendCardforTovelAccessor::setPIPCropRect(bool crop, unsigned short w, unsigned short h, unsigned short x,
                                              unsigned short y)
{
    writeStep(TG::tr_writesenderVideoPIPCropRect(TOVEL_ADDR, 3000, QStringLiteral("PIPCropRect"), crop, w, h, x, y),
              &SendCardforTovelAccessor::CompletedsetPIPCropRect);
}

void SendCardforTovelAccessor::CompletedsetPIPCropRect(void *, PackageBase *package)
{
    stepDone(package, tr("设置副画面截取区域失败！"), [this] { setPIPCropDisable(m_pPipParas->getPIPCropDisabl()); });
}

void SendCardforTovelAccessor::setPIPCropDisable(bool on)
{
    writeStep(TG::tr_writesenderPIPCropEnableOrDisable(TOVEL_ADDR, 3000, QStringLiteral("PIPCropDisable"), on),
              &SendCardforTovelAccessor::CompletedsetPIPCropDisable);
}

void SendCardforTovelAccessor::CompletedsetPIPCropDisable(void *, PackageBase *package)
{
    // The second picture is switched on or off only after its window and crop have been written.
    // ShowPipParas is a plain member of the group and is passed on as the switch value.
    stepDone(package, tr("设置副画面截取开关失败！"), [this] { setPIPDisable(m_pPipParas->ShowPipParas); });
}

// Contrary to what the name suggests, the flag is not inverted: true is handed to the on/off
// request as on, so a shown second picture passes true.
void SendCardforTovelAccessor::setPIPDisable(bool on)
{
    writeStep(TG::tr_writesenderPIPOnOff(TOVEL_ADDR, 3000, QStringLiteral("PIPDisable"), on),
              &SendCardforTovelAccessor::CompletedsetPIPDisable);
}

void SendCardforTovelAccessor::CompletedsetPIPDisable(void *, PackageBase *package)
{
    // The transparency is written even when the second picture has just been switched off, since
    // the chain does not branch on ShowPipParas.
    stepDone(package, tr("设置副画面功能开关失败！"),
             [this] { setPIPTransparency(quint8(m_pPipParas->getPipTransparency())); });
}

void SendCardforTovelAccessor::setPIPTransparency(unsigned char value)
{
    writeStep(TG::tr_writesenderVideoPIPTransparency(TOVEL_ADDR, 3000, QStringLiteral("PIPTransparency"), value),
              &SendCardforTovelAccessor::CompletedSetPIPTransparency);
}

void SendCardforTovelAccessor::CompletedSetPIPTransparency(void *, PackageBase *package)
{
    stepDone(package, tr("设置画面透明度失败！"), [this] { afterTransparency(); });
}

// Point of change from the second picture to the main picture. The scaling group is checked here
// once for all the steps that follow, which use it without a test of their own.
void SendCardforTovelAccessor::afterTransparency()
{
    if (!needGroup(m_pScalingParas))
        return;
    setPIPLayoutInputCutRect(0);
}

void SendCardforTovelAccessor::setPIPLayoutInputCutRect(unsigned char layout)
{
    const ScalingParas *s = m_pScalingParas;
    // Same choice as in setPIPLayoutPip: the layout is written only in a full apply, and otherwise
    // the input cut follows at once. Both branches end in setInputCutRect with the same values
    // from the group.
    if (!m_bPictureApply) {
        setInputCutRect(quint16(s->getInputCutWidth()), quint16(s->getInputCutHeight()),
                        quint16(s->getInputCutOffsetX()), quint16(s->getInputCutOffsetY()));
        return;
    }
    writeStep(TG::tr_writesenderVideoPIPLayout(TOVEL_ADDR, 3000, QStringLiteral("PIPLayout"), TG::PIPLayout(layout)),
              &SendCardforTovelAccessor::CompletedSetPIPLayoutInputCutRect);
}

void SendCardforTovelAccessor::CompletedSetPIPLayoutInputCutRect(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] {
        // Fetched from the member again, because the earlier local pointer is gone by the time the
        // reply arrives.
        const ScalingParas *s = m_pScalingParas;
        setInputCutRect(quint16(s->getInputCutWidth()), quint16(s->getInputCutHeight()),
                        quint16(s->getInputCutOffsetX()), quint16(s->getInputCutOffsetY()));
    });
}

void SendCardforTovelAccessor::setInputCutRect(unsigned short w, unsigned short h, unsigned short x,
                                               unsigned short y)
{
    writeStep(TG::tr_writesenderVideoinputcutRect(TOVEL_ADDR, 3000, QStringLiteral("InputCutRect"), w, h, x, y),
              &SendCardforTovelAccessor::CompletedsetInputCutRect);
}

void SendCardforTovelAccessor::CompletedsetInputCutRect(void *, PackageBase *package)
{
    stepDone(package, tr("设置屏幕截取区域失败！"), [this] {
        const ScalingParas *s = m_pScalingParas;
        // The window offsets are cast to signed short, so the main window may start left of or
        // above the origin. An offset of -16 stays -16, while the unsigned cast used for the cut
        // offsets would turn it into 65520.
        setWindowRect(quint16(s->getWindowWidth()), quint16(s->getWindowHeight()), short(s->getWindowOffsetX()),
                      short(s->getWindowOffsetY()));
    });
}

void SendCardforTovelAccessor::setWindowRect(unsigned short w, unsigned short h, short x, short y)
{
    writeStep(TG::tr_writesenderVideoWindowRect(TOVEL_ADDR, 3000, QStringLiteral("WindowRect"), w, h, x, y),
              &SendCardforTovelAccessor::CompletedsetWindowRect);
}

void SendCardforTovelAccessor::CompletedsetWindowRect(void *, PackageBase *package)
{
    stepDone(package, tr("设置窗体区域失败"), [this] { afterWindowRect(); });
}

void SendCardforTovelAccessor::afterWindowRect()
{
    // The scaling mode belongs to the full apply only; without the flag the window is the last
    // write of the chain.
    if (!m_bPictureApply) {
        finishOperation(true);
        return;
    }
    setScalingMode(TG::ScalingMode(m_pScalingParas->getScalingMode()));
}

void SendCardforTovelAccessor::setScalingMode(TG::ScalingMode mode)
{
    writeStep(TG::tr_writesenderVideoscalingmode(TOVEL_ADDR, 3000, QStringLiteral("ScalingMode"), mode),
              &SendCardforTovelAccessor::CompletedsetScalingMode);
}

// End of the full picture chain. The operation counts as finished only here, after splicing,
// second picture, cut, window and scaling mode have all been acknowledged.
void SendCardforTovelAccessor::CompletedsetScalingMode(void *, PackageBase *package)
{
    stepDone(package, tr("设置缩放模式失败!"), [this] { finishOperation(true); });
}

// ---------------------------------------------------------------------------
// Audio chain: on/off, volume, mode. Entered at any of the three.

void SendCardforTovelAccessor::setAudioOpen(bool on)
{
    beginOperation(false);
    // A missing capability is treated like missing support, and nothing is written then. The group
    // is needed although the switch value is an argument, because the next step takes the volume
    // from it.
    if (!m_pCapability || !m_pCapability->IsSupport0220Address) {
        fail(tr("当前设备不支持音频的开启/关闭"));
        return;
    }
    if (!needGroup(m_pAudioParas))
        return;
    writeStep(TG::tr_writesenderVoiceEnble(TOVEL_ADDR, 3000, QStringLiteral("AudioOpen"), on),
              &SendCardforTovelAccessor::CompletedVedioIsOpen);
}

void SendCardforTovelAccessor::CompletedVedioIsOpen(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] {
        // Switching the sound also sends the stored volume again, for off as well as for on, and
        // then the mode through CompletedsetVolume.
        const quint8 volume = quint8(m_pAudioParas->getVolume());
        writeStep(TG::tr_writesenderVolume(TOVEL_ADDR, 3000, QStringLiteral("VedioVolume"), volume),
                  &SendCardforTovelAccessor::CompletedsetVolume);
    });
}

void SendCardforTovelAccessor::setVolume(unsigned char volume)
{
    beginOperation(false);
    // The volume itself comes from the argument. The check protects CompletedsetVolume, which
    // reads the voice mode from the group without testing it.
    if (!needGroup(m_pAudioParas))
        return;
    writeStep(TG::tr_writesenderVolume(TOVEL_ADDR, 3000, QStringLiteral("VedioVolume"), volume),
              &SendCardforTovelAccessor::CompletedsetVolume);
}

void SendCardforTovelAccessor::CompletedsetVolume(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] {
        const TG::VoiceMode mode = TG::VoiceMode(m_pAudioParas->getVoiceMode());
        // The mode has two forms of request: a typed one for models with the 0220 address, and a
        // raw single byte for the rest. setVoiceMode makes the same choice, so the two have to be
        // kept in step.
        if (m_pCapability && m_pCapability->IsSupport0220Address)
            writeStep(TG::tr_writesenderVoiceMode(TOVEL_ADDR, 3000, QStringLiteral("VoiceMode"), mode),
                      &SendCardforTovelAccessor::CompletedVoiceMode);
        else
            writeStep(TG::Set_AudioControl(TOVEL_ADDR, 3000, QStringLiteral("VoiceMode"), false,
                                           QByteArray(1, char(quint8(mode)))),
                      &SendCardforTovelAccessor::CompletedVoiceMode);
    });
}

// Needs no audio group, since the mode is an argument and nothing is written after it.
void SendCardforTovelAccessor::setVoiceMode(TG::VoiceMode mode)
{
    beginOperation(false);
    if (m_pCapability && m_pCapability->IsSupport0220Address)
        writeStep(TG::tr_writesenderVoiceMode(TOVEL_ADDR, 3000, QStringLiteral("VoiceMode"), mode),
                  &SendCardforTovelAccessor::CompletedVoiceMode);
    else
        writeStep(TG::Set_AudioControl(TOVEL_ADDR, 3000, QStringLiteral("VoiceMode"), false,
                                       QByteArray(1, char(quint8(mode)))),
                  &SendCardforTovelAccessor::CompletedVoiceMode);
}

void SendCardforTovelAccessor::CompletedVoiceMode(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { finishOperation(true); });
}

// ---------------------------------------------------------------------------
// Monitoring limits

void SendCardforTovelAccessor::setThreshold(thresholdParas *given)
{
    beginOperation(false);
    // Both pointers are needed: the temperature limits are taken from the argument now, and the
    // voltage limits from the stored group once the first write is acknowledged. To send one
    // consistent set, the stored group must already hold the wanted voltages.
    if (!m_pThresholdParas || !given) {
        fail(QString());
        return;
    }
    setTemperatureLimit(given->getTemperatureUpperLimit(), given->getTemperatureLowerLimit());
}

void SendCardforTovelAccessor::setTemperatureLimit(double upper, double lower)
{
    writeStep(TG::tr_writesenderLimitforTemperatureMonitor(TOVEL_ADDR, 3000, QStringLiteral("Temperatureimit"), upper,
                                                           lower),
              &SendCardforTovelAccessor::CompletedParameterInfosTempLimit);
}

// If the temperature write fails, the voltage limits are not sent. If it succeeds and the voltage
// write fails, the new temperature limits remain on the device.
void SendCardforTovelAccessor::CompletedParameterInfosTempLimit(void *, PackageBase *package)
{
    stepDone(package, tr("设置温度阈值失败"), [this] {
        setVoltageLimit(m_pThresholdParas->getVoltageUpperLimit(), m_pThresholdParas->getVoltageLowerLimit());
    });
}

void SendCardforTovelAccessor::setVoltageLimit(double upper, double lower)
{
    // In volts here; the register holds tenths of a volt.
    writeStep(TG::tr_writesenderLimitforVoltageMonitor(TOVEL_ADDR, 3000, QStringLiteral("VoltageLimit"), upper, lower),
              &SendCardforTovelAccessor::CompletedParameterInfosVoltageLimit);
}

void SendCardforTovelAccessor::CompletedParameterInfosVoltageLimit(void *, PackageBase *package)
{
    stepDone(package, tr("设置电压阈值失败"), [this] { finishOperation(true); });
}

// ---------------------------------------------------------------------------
// Mirror and flip

void SendCardforTovelAccessor::setMirrorFlip(MirrorFlipParas *given)
{
    beginOperation(false);
    // The value for ports 1 to 3 comes from the argument and the one for ports 4 to 6 later from
    // the stored group, so both must exist and should agree.
    if (!m_pMirrorFlipParas || !given) {
        fail(QString());
        return;
    }
    setMirrorFlipPort1_3(given->getMirrorValue1_3());
}

// The value for the three ports goes out as one byte; ports 4 to 6 have a request of their own,
// which is sent only after this one has been acknowledged.
void SendCardforTovelAccessor::setMirrorFlipPort1_3(unsigned char value)
{
    writeStep(TG::writeMirrorFlip1_3(TOVEL_ADDR, 3000, QStringLiteral("WriteMirrorFlip1_3"), false,
                                     QByteArray(1, char(value))),
              &SendCardforTovelAccessor::CompletedParameterMirrorFlipPort1_3);
}

void SendCardforTovelAccessor::CompletedParameterMirrorFlipPort1_3(void *, PackageBase *package)
{
    stepDone(package, tr("设置1-3网口镜像翻转失败"),
             [this] { setMirrorFlipPort4_6(m_pMirrorFlipParas->getMirrorValue4_6()); });
}

void SendCardforTovelAccessor::setMirrorFlipPort4_6(unsigned char value)
{
    writeStep(TG::writeMirrorFlip4_6(TOVEL_ADDR, 3000, QStringLiteral("WriteMirrorFlip4_6"), false,
                                     QByteArray(1, char(value))),
              &SendCardforTovelAccessor::CompletedParameterMirrorFlipPort4_6);
}

void SendCardforTovelAccessor::CompletedParameterMirrorFlipPort4_6(void *, PackageBase *package)
{
    stepDone(package, tr("设置4-6网口镜像翻转失败"), [this] { finishOperation(true); });
}

// ---------------------------------------------------------------------------
// Template load and the polling of its state: one read after the write, at
// most seven more, each 500 ms after the previous reply.

void SendCardforTovelAccessor::loadTemplate(int index)
{
    beginOperation(false);
    // Each load gets the full number of status reads, whatever an earlier load has used up.
    m_iTemplateStatusCount = 0;
    // A timer left from an earlier load is stopped first, so that it cannot fire before
    // deleteLater removes it on return to the event loop. Setting the pointer to null is needed as
    // well, because CompletedReadTemplateStatus starts a new timer only when there is none.
    if (m_pTemplateStatusTimer) {
        m_pTemplateStatusTimer->stop();
        m_pTemplateStatusTimer->deleteLater();
        m_pTemplateStatusTimer = nullptr;
    }
    writeStep(TG::tr_writesenderPresetLoad(TOVEL_ADDR, 3000, QStringLiteral("PresetLoad"), quint8(index)),
              &SendCardforTovelAccessor::CompletedLoadTemplate);
}

// The first state read follows the acknowledged load at once; the delay applies only to the
// repeats.
void SendCardforTovelAccessor::CompletedLoadTemplate(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { readTemplateStatus(); });
}

void SendCardforTovelAccessor::readTemplateStatus()
{
    sendRead(TG::tr_readsenderPresetLoadState(TOVEL_ADDR, 3000, QStringLiteral("PresetLoadStatus")),
             &SendCardforTovelAccessor::CompletedReadTemplateStatus, tr("解析加载模板状态失败"));
}

// Decides after each state read whether the load is over. Done finishes the operation, a reply
// that is bad or cannot be parsed fails it without another try, and any other state starts the
// timer until the repeats are used up.
void SendCardforTovelAccessor::CompletedReadTemplateStatus(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    if (!good(package)) {
        failReply(package, tr("解析加载模板状态失败"));
        return;
    }
    TG::PresetOperStatus state = TG::Preset_Other;
    if (!TG::tr_parsereadsendePresetState(qobject_cast<PackageRequestReadData *>(package), state)) {
        fail(tr("读取加载模板状态失败"));
        return;
    }
    if (state == TG::Preset_Done) {
        if (m_pTemplateStatusTimer) {
            m_pTemplateStatusTimer->stop();
            m_pTemplateStatusTimer->deleteLater();
            m_pTemplateStatusTimer = nullptr;
        }
        finishOperation(true);
        return;
    }
    // The counter holds the repeats already started. The first reply finds 0 and raises it to 1,
    // the seventh raises it to 7, and the eighth finds 7 and fails if the load is still not done.
    // That makes seven waits, nominally 3.5 seconds plus the reply times.
    if (m_iTemplateStatusCount >= 7) {
        fail(tr("读取加载模板状态失败"));
        return;
    }
    // The counter rises only together with a new timer, so no repeat is counted that has not been
    // scheduled.
    if (!m_pTemplateStatusTimer) {
        ++m_iTemplateStatusCount;
        startReadTemplateStatusTimer();
    }
}

void SendCardforTovelAccessor::startReadTemplateStatusTimer()
{
    // The accessor is the parent, so Qt deletes a timer still waiting when the accessor is
    // destroyed.
    m_pTemplateStatusTimer = new QTimer(this);
    m_pTemplateStatusTimer->setSingleShot(true);
    m_pTemplateStatusTimer->setInterval(scaledMs(500));
    // Records which operation the timer belongs to, so that the slot can recognise a timer whose
    // operation has since been replaced by another.
    m_pTemplateStatusTimer->setProperty("token", m_uOpToken);
    connect(m_pTemplateStatusTimer, &QTimer::timeout, this, &SendCardforTovelAccessor::slotTemplateStatusTimer);
    m_pTemplateStatusTimer->start();
}

void SendCardforTovelAccessor::slotTemplateStatusTimer()
{
    if (!m_pTemplateStatusTimer)
        return;
    // The timer is used for one shot and then dropped. It is deleted with deleteLater because this
    // slot runs from the timer's own signal, where a direct delete would destroy the sender during
    // its emission.
    disconnect(m_pTemplateStatusTimer, &QTimer::timeout, this, &SendCardforTovelAccessor::slotTemplateStatusTimer);
    // Read before the pointer is set to null below, as the token is stored on the timer itself.
    const quint64 token = m_pTemplateStatusTimer->property("token").toULongLong();
    m_pTemplateStatusTimer->stop();
    m_pTemplateStatusTimer->deleteLater();
    m_pTemplateStatusTimer = nullptr;
    // A load that ended meanwhile (the queue's time-out) reads nothing more.
    if (m_bOpEnded || token != m_uOpToken)
        return;
    readTemplateStatus();
}

#undef TOVEL_ADDR

} // namespace Tovel
