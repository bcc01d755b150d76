/*
 * Sends one stored parameter set as a chain of requests in which the reply slot of one write
 * issues the next, so a single request is outstanding at a time. setTovelData takes the first set
 * of the host's list into m_pWriteParas, refuses it if a checked value does not fit, and starts
 * with colour. Device type 1 then gets its splicing or picture steps, after which selectGroup
 * routes through system switches, audio, limits, mirror and input EDID. sendResultNotice drops the
 * finished set and asks the host for the next. A failed reply stops the chain, and later steps
 * rely on null tests made earlier in it.
 */
#include "sendcardfortovelaccessor_p.h"
#include "ownedtimer.h"

#include "devicesendcardparas.h"
#include "edidcodec.h"
#include "toveldefs.h"

#include "capabilityproperty.h"
#include "devicecapability.h"
#include "tgprotocolparser.h"

#include <QTimer>

#include <cmath>

// The whole parameter set of the plug-in configuration file, written to its
// controller group by group; the order follows the model's capability flags.
namespace Tovel {

using TG = TGProtocolParser;

namespace {
// These values only tell writeSystemParas which request to build. The order of sending comes from
// the tag strings that key the pending map, so renumbering here does not reorder the writes, while
// renaming a tag can.
enum SystemStep {
    StepChannelEffect = 0,
    Step3DOpen,
    Step3DLeftFirstThenRight,
    Step3DMode,
    StepHardwareLCDLock,
    StepSmartGrey,
    StepDeInterlace,
    StepZeroFrameDelay,
    Step3DDenoise,
};

// The card's fields of the values this chain writes. A set read from the
// configuration file may hold anything; a value its field cannot carry would
// reach the controller wrapped.
constexpr qint64 Byte = 0xFF;
// Cast to quint16, 65536 would go out as 0, so the test has to see the number before the cast.
constexpr qint64 Word = 0xFFFF;
// Range of the values sent as short, such as the hue and the scaling window offsets. Without the
// test 40000 would go out as -25536.
constexpr qint64 SignedMin = -0x8000;
constexpr qint64 SignedMax = 0x7FFF;

// One whole number to be tested, with both bounds inclusive. The value is held as qint64 so that a
// stored number too large for its field is still compared at its true size.
struct FieldValue
{
    // Points at a string literal, so nothing has to free it; it becomes the left half of the text
    // handed to fail().
    const char *name;
    qint64 value;
    qint64 minimum;
    qint64 maximum;
};

// A limit travels as the whole part of the number the builder is given.
bool limitFits(double value, qint64 minimum, qint64 maximum)
{
    // The fraction is dropped towards zero before comparing: 32767.9 counts as 32767 and fits the
    // signed field, 32768.0 does not. NaN and infinity are refused, as they have no whole part to
    // send.
    return std::isfinite(value) && std::trunc(value) >= double(minimum) && std::trunc(value) <= double(maximum);
}

// The first value that the chain would write for this set and capability
// and that does not fit its field, as "name=value"; empty when all fit.
QString unwritableValue(const DeviceSendCardParas *set)
{
    // The caller must have tested the capability and the output, system and input records for
    // null, because they are used here directly. Other missing records are passed over, and the
    // step that needs one reports it. The conditions below repeat those that route the chain, so a
    // change to one side needs the same change on the other; otherwise a value is sent untested,
    // or a set is refused for a value that is never sent.
    const DeviceCapability *cap = set->m_pCapability;
    QList<FieldValue> fields;
    const Color *color = cap->m_color;
    // Colour goes out as one block, so a single supported property is enough to have the five
    // values written, and therefore tested.
    if (color && (color->Brightness || color->Hue || color->Saturation || color->Contrast || color->Sharpness)
        && set->m_pColorParas) {
        const colorParas *c = set->m_pColorParas;
        fields << FieldValue{"Brightness", c->Brightness, 0, Byte} << FieldValue{"Contrast", c->Contrast, 0, Byte}
               << FieldValue{"Acutance", c->Acutance, 0, Byte} << FieldValue{"Saturation", c->Saturation, 0, Byte}
               << FieldValue{"Hue", c->Hue, SignedMin, SignedMax};
    }
    const outputParas *out = set->m_pOutputParas;
    if (cap->DeviceType == 1 && out->m_pMosaicParas) {
        const MosaicParas *m = out->m_pMosaicParas;
        fields << FieldValue{"MosaicMode", m->MosaicMode, 0, Byte}
               << FieldValue{"MosaicTotalWidth", m->MosaicTotalWidth, 0, Word}
               << FieldValue{"MosaicTotalHeight", m->MosaicTotalHeight, 0, Word}
               << FieldValue{"MosaicAreaWidth", m->MosaicAreaWidth, 0, Word}
               << FieldValue{"MosaicAreaHeight", m->MosaicAreaHeight, 0, Word}
               << FieldValue{"MosaicAreaOffsetX", m->MosaicAreaOffsetX, 0, Word}
               << FieldValue{"MosaicAreaOffsetY", m->MosaicAreaOffsetY, 0, Word};
        // Only mode 0 leads on to the picture and scaling steps. With another mode the chain goes
        // from the splicing write straight to the system switches, so stale picture values must
        // not block the set.
        if (m->MosaicMode == 0 && out->m_pPipParas && out->m_pScalingParas) {
            const PipParas *p = out->m_pPipParas;
            const ScalingParas *sc = out->m_pScalingParas;
            fields << FieldValue{"PIPLayoutValue", out->m_iPIPLayout, 0, Byte}
                   << FieldValue{"IPWindowWidth", p->m_iPIPWindowWidth, 0, Word}
                   << FieldValue{"IPWindowHeight", p->m_iPIPWindowHeight, 0, Word}
                   << FieldValue{"IPWindowOffsetX", p->m_iPIPWindowOffsetX, 0, Word}
                   << FieldValue{"IPWindowOffsetY", p->m_iPIPWindowOffsetY, 0, Word}
                   << FieldValue{"PIPCropWidth", p->m_iPIPCropWidth, 0, Word}
                   << FieldValue{"PIPCropHeight", p->m_iPIPCropHeight, 0, Word}
                   << FieldValue{"PIPCropOffsetX", p->m_iPIPCropOffsetX, 0, Word}
                   << FieldValue{"PIPCropOffsetY", p->m_iPIPCropOffsetY, 0, Word}
                   << FieldValue{"ipTransparency", p->m_iPipTransparency, 0, Byte}
                   << FieldValue{"m_iInputCutWidth", sc->m_iInputCutWidth, 0, Word}
                   << FieldValue{"m_iInputCutHeight", sc->m_iInputCutHeight, 0, Word}
                   << FieldValue{"m_iInputCutOffsetX", sc->m_iInputCutOffsetX, 0, Word}
                   << FieldValue{"m_iInputCutOffsetY", sc->m_iInputCutOffsetY, 0, Word}
                   << FieldValue{"m_iWindowWidth", sc->m_iWindowWidth, 0, Word}
                   << FieldValue{"m_iWindowHeight", sc->m_iWindowHeight, 0, Word}
                   << FieldValue{"m_iWindowOffsetX", sc->m_iWindowOffsetX, SignedMin, SignedMax}
                   << FieldValue{"m_iWindowOffsetY", sc->m_iWindowOffsetY, SignedMin, SignedMax}
                   << FieldValue{"ScalingMode", sc->getScalingModeType(), 0, Byte};
        }
    }
    const systemParas *sys = set->m_pSystemParas;
    const SystemProperty *sp = cap->m_systemProperty;
    if (cap->m_videoProcessProperty && cap->m_videoProcessProperty->ChannelSwitchEffect)
        fields << FieldValue{"ChannelEffect", sys->ChannelEffect, 0, Byte};
    if (sp && sp->Display3D)
        fields << FieldValue{"The3DMode", sys->The3DMode, 0, Byte};
    if (sp && sp->ZeroFrameDelay)
        fields << FieldValue{"ZeroDelay", sys->ZeroDelay, 0, Byte};
    if (sp && sp->Denoise3D)
        fields << FieldValue{"Denoise", sys->Denoise, 0, Byte};
    if (cap->m_audioInputProperty && cap->m_audioInputProperty->AudioInput && set->m_pAudioParas)
        fields << FieldValue{"VoiceMode", set->m_pAudioParas->VoiceMode, 0, Byte};
    // The data bits are looked up under the set's current source type, the same entry that
    // writeDataBits reads at the end of the chain. Entries of other inputs are not looked at.
    if (cap->m_inputProperty && cap->m_inputProperty->SetInput) {
        const inputParas *in = set->m_pInputParas;
        if (const InputSourceParam *source = in->m_mapInputSource.value(enumVideoSource(in->getSourceType()), nullptr))
            fields << FieldValue{"DataBits", source->m_iDataBits, 0, Byte};
    }
    // The list order decides which name is reported when several values are out of range. A
    // brightness of 300 gives "Brightness=300" and ends the search.
    for (const FieldValue &f : qAsConst(fields)) {
        if (f.value < f.minimum || f.value > f.maximum)
            return QStringLiteral("%1=%2").arg(QLatin1String(f.name)).arg(f.value);
    }
    // Same condition as the limits group in selectGroup. The added 0.5 rounds the tenths: 5.5
    // becomes 55.5 and counts as 55. 6553.5 still fits as 65535, while 6553.6 gives 65536 and is
    // refused.
    const thresholdParas *t = set->m_pThresholdParas;
    if (t && (cap->IsSupport0220Address || cap->ModelID == 0x1107 || cap->ModelID == 0x1108)) {
        // Temperatures in whole degrees, signed; voltages in tenths, unsigned.
        const struct
        {
            const char *name;
            // The limit as stored, before the scaling to tenths, so the message shows the number
            // found in the set.
            double value;
            bool fits;
        } limits[] = {
            {"TemperatureUpperLimit", t->TemperatureUpperLimit,
             limitFits(t->TemperatureUpperLimit, SignedMin, SignedMax)},
            {"TemperatureLowerLimit", t->TemperatureLowerLimit,
             limitFits(t->TemperatureLowerLimit, SignedMin, SignedMax)},
            {"VoltageUpperLimit", t->VoltageUpperLimit, limitFits(t->VoltageUpperLimit * 10 + 0.5, 0, Word)},
            {"VoltageLowerLimit", t->VoltageLowerLimit, limitFits(t->VoltageLowerLimit * 10 + 0.5, 0, Word)},
        };
        for (const auto &l : limits) {
            if (!l.fits)
                return QStringLiteral("%1=%2").arg(QLatin1String(l.name)).arg(l.value);
        }
    }
    return QString();
}
} // namespace

// Expands to two arguments, the port name and the sender index, and so can only stand where a
// builder takes both in that order. It is undefined again at the end of the namespace.
#define SET_ADDR m_deviceBase.comName, m_deviceBase.senderIndex

// Entry point for one set. It returns once the first request is under way; the rest runs from the
// reply slots, which keep reading m_pWriteParas. The set must therefore stay alive and first in
// the host's list until sendResultNotice removes it.
void SendCardforTovelAccessor::setTovelData()
{
    // Comes before the tests, because the exits below already end the operation through
    // finishOperation or fail.
    beginOperation(false);
    QList<DeviceSendCardParas *> *list = m_pLoadedHost ? &m_pLoadedHost->getofflineSendCardParasList() : nullptr;
    // No host, an empty list and a null first entry are treated alike: the operation ends as a
    // success, and a host that exists is told to resume.
    if (!list || list->isEmpty() || !list->first()) {
        // Nothing left to write: the host is released.
        finishOperation(true);
        if (m_pLoadedHost)
            m_pLoadedHost->signalHost(QStringLiteral("ResumeOrvantaDataSend"));
        return;
    }
    m_pWriteParas = list->first();
    const DeviceCapability *cap = m_pWriteParas->m_pCapability;
    // These four pointers are used without a further test all along the chain. The optional
    // records, such as colour, audio or limits, are tested by the step that first needs them.
    if (!cap || !m_pWriteParas->m_pOutputParas || !m_pWriteParas->m_pSystemParas || !m_pWriteParas->m_pInputParas) {
        fail(tr("设备参数无效"));
        return;
    }
    // Checked before the first write: a damaged entry leaves the controller
    // as it was.
    const QString unwritable = unwritableValue(m_pWriteParas);
    if (!unwritable.isEmpty()) {
        qCWarning(lcTovelDevice) << "whole set refused, value out of the card's range:" << unwritable;
        fail(tr("配置文件中的参数超出设备可接受的范围（%1），"
                "未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试")
                 .arg(unwritable));
        return;
    }
    // Collected before the colour write, although it is sent later, because selectGroup decides by
    // the emptiness of this map whether there is a system group at all.
    addSystemParas();
    const Color *color = cap->m_color;
    // One supported property is enough to send the whole block. Without any, the chain goes on as
    // if the colour reply had already arrived.
    if (color && (color->Brightness || color->Hue || color->Saturation || color->Contrast || color->Sharpness)) {
        writeColor();
        return;
    }
    afterColor();
}

// Common gate of the write slots. False means either that accept() turned the package down or that
// the write failed and was reported; in both cases the slot must simply return. The package has
// been passed to clear() by the time an accepted reply returns, so a slot that needs the tag has
// to copy it before calling this.
bool SendCardforTovelAccessor::setStepOk(PackageBase *package)
{
    // A package that is turned down here is left alone: it is neither reported as a failure nor
    // cleared.
    if (!accept(package))
        return false;
    const bool ok = good(package);
    // failReply still needs the package, so it has to run before the clear below.
    if (!ok)
        failReply(package, QString());
    PackageBase::clear(package);
    return ok;
}

// Delays the next step without letting it run into another operation. The step is kept by value in
// the timer's callback, since the caller's function object is gone when the pause ends.
void SendCardforTovelAccessor::afterPause(const std::function<void()> &next)
{
    const quint64 token = m_uOpToken;
    Tovel::singleShotOwned(scaledMs(WholeSetPauseMs), this, [this, token, next] {
        // The token catches a new operation begun during the pause, the flag one that has ended
        // with no successor. In either case the step is dropped, as m_pWriteParas may no longer be
        // the set it was meant for.
        if (token == m_uOpToken && !m_bOpEnded)
            next();
    });
}

// Builds the to-do list of system switches from the capability flags. A missing property record
// counts as a feature the model lacks. The key is also the request's tag and comes back with the
// reply, where it is used to strike the entry off.
void SendCardforTovelAccessor::addSystemParas()
{
    // A run that failed half way leaves its remaining entries behind; they would otherwise be sent
    // along with this set.
    m_mapPendingSystemWrite.clear();
    const DeviceCapability *cap = m_pWriteParas->m_pCapability;
    const SystemProperty *sys = cap->m_systemProperty;
    if (cap->m_videoProcessProperty && cap->m_videoProcessProperty->ChannelSwitchEffect)
        m_mapPendingSystemWrite.insert(QStringLiteral("writeChannelEffect"), StepChannelEffect);
    // One capability flag queues three writes. By key order they go out as left/right order, then
    // mode, then the open switch, not in the order of these lines.
    if (sys && sys->Display3D) {
        m_mapPendingSystemWrite.insert(QStringLiteral("write3DOpen"), Step3DOpen);
        m_mapPendingSystemWrite.insert(QStringLiteral("write3DLeftFirstThenRight"), Step3DLeftFirstThenRight);
        m_mapPendingSystemWrite.insert(QStringLiteral("write3DMode"), Step3DMode);
    }
    if (cap->m_lcdProperty && cap->m_lcdProperty->Lock)
        m_mapPendingSystemWrite.insert(QStringLiteral("writeHardwareLCDLock"), StepHardwareLCDLock);
    if (sys && sys->SmartGrey)
        m_mapPendingSystemWrite.insert(QStringLiteral("writeSmartGrey"), StepSmartGrey);
    if (sys && sys->DeInterlace)
        m_mapPendingSystemWrite.insert(QStringLiteral("writeDeInterlacet"), StepDeInterlace);
    if (sys && sys->ZeroFrameDelay)
        m_mapPendingSystemWrite.insert(QStringLiteral("writeZeroFrameDelay"), StepZeroFrameDelay);
    if (sys && sys->Denoise3D)
        m_mapPendingSystemWrite.insert(QStringLiteral("writewrite3DDenoise"), Step3DDenoise);
}

// ---------------------------------------------------------------------------
// Colour and output

void SendCardforTovelAccessor::writeColor()
{
    // setTovelData decides by the capability alone, so a model with colour support can still come
    // with a set that has no colour record.
    const colorParas *c = m_pWriteParas->m_pColorParas;
    if (!c) {
        fail(tr("设备参数无效"));
        return;
    }
    // The casts cannot change a value here, because unwritableValue has already tested the five
    // numbers for any set that has this record.
    writeStep(colourBlockWrite(SET_ADDR, QStringLiteral("writeColor"), quint8(c->Brightness), quint8(c->Contrast),
                               quint8(c->Acutance), quint8(c->Saturation), short(c->Hue)),
              &SendCardforTovelAccessor::slot_completedWriteColor);
}

// Pattern of the simple slots below: the first argument is unused, the reply goes through
// setStepOk, and only a good one starts the next step. Leaving out that next call would leave the
// operation open with nothing on its way.
void SendCardforTovelAccessor::slot_completedWriteColor(void *, PackageBase *package)
{
    if (setStepOk(package))
        afterColor();
}

// Forks by device type, whether or not colour was written. Type 0 has no splicing or picture steps
// and goes directly to the groups; type 1 passes through writeMosaic first.
void SendCardforTovelAccessor::afterColor()
{
    switch (m_pWriteParas->m_pCapability->DeviceType) {
    case 0:
        selectGroup('a');
        break;
    case 1: {
        const MosaicParas *m = m_pWriteParas->m_pOutputParas->m_pMosaicParas;
        if (!m) {
            fail(tr("设备参数无效"));
            return;
        }
        writeMosaic(m->MosaicMode != 0);
        break;
    }
    default:
        fail(tr("不支持的设备类型"));
        break;
    }
}

// Sends the sizes and offsets in both cases; the flag selects the mode and the tag. The tag is
// what the slot uses to tell the two apart, so it decides the path after the reply and not merely
// a log text.
void SendCardforTovelAccessor::writeMosaic(bool withMode)
{
    const MosaicParas *m = m_pWriteParas->m_pOutputParas->m_pMosaicParas;
    writeStep(TG::tr_writesenderVideoMosaicAllParas(
                  SET_ADDR, 3000, withMode ? QStringLiteral("writeMosaic") : QStringLiteral("writeMosaicMode"),
                  withMode ? TG::MosaicMode(m->MosaicMode) : TG::Mosaic_Off, quint16(m->MosaicTotalWidth),
                  quint16(m->MosaicTotalHeight), quint16(m->MosaicAreaWidth), quint16(m->MosaicAreaHeight),
                  quint16(m->MosaicAreaOffsetX), quint16(m->MosaicAreaOffsetY)),
              &SendCardforTovelAccessor::slot_completedWriteMosaic);
}

void SendCardforTovelAccessor::slot_completedWriteMosaic(void *, PackageBase *package)
{
    // Copied first, because setStepOk clears the package. The null test is needed as the tag is
    // read before accept() has seen the package.
    const QString tag = package ? package->getTag() : QString();
    if (!setStepOk(package))
        return;
    // With splicing on, the picture sequence is skipped and the system group comes next. With mode
    // 0 the picture sequence starts after a pause.
    if (tag == QStringLiteral("writeMosaic"))
        selectGroup('a');
    else
        afterPause([this] { writePipLayout(); });
}

// Picture sequence of a set without splicing.
void SendCardforTovelAccessor::writePipLayout()
{
    // The only null test for both records. The steps from here to writeScalingOther use them
    // directly, so none of those may be entered by another way.
    if (!m_pWriteParas->m_pOutputParas->m_pPipParas || !m_pWriteParas->m_pOutputParas->m_pScalingParas) {
        fail(tr("设备参数无效"));
        return;
    }
    writeStep(TG::tr_writesenderVideoPIPLayout(SET_ADDR, 3000, QStringLiteral("writePipLayout"),
                                               TG::PIPLayout(m_pWriteParas->m_pOutputParas->m_iPIPLayout)),
              &SendCardforTovelAccessor::slot_completedWritePipLayout);
}

void SendCardforTovelAccessor::slot_completedWritePipLayout(void *, PackageBase *package)
{
    if (setStepOk(package))
        writePipWindow();
}

void SendCardforTovelAccessor::writePipWindow()
{
    const PipParas *p = m_pWriteParas->m_pOutputParas->m_pPipParas;
    writeStep(TG::tr_writesenderVideoPIPWindowRect(SET_ADDR, 3000, QStringLiteral("writePipWindow"),
                                                   quint16(p->m_iPIPWindowWidth), quint16(p->m_iPIPWindowHeight),
                                                   quint16(p->m_iPIPWindowOffsetX), quint16(p->m_iPIPWindowOffsetY)),
              &SendCardforTovelAccessor::slot_completedWritePipWindow);
}

// The crop follows only after a pause, unlike most replies in this sequence, which start the next
// write at once.
void SendCardforTovelAccessor::slot_completedWritePipWindow(void *, PackageBase *package)
{
    if (setStepOk(package))
        afterPause([this] { writePipCrop(); });
}

void SendCardforTovelAccessor::writePipCrop()
{
    const PipParas *p = m_pWriteParas->m_pOutputParas->m_pPipParas;
    // The crop flag travels together with the rectangle here, and writePipCropDisable then sends
    // the same flag on its own. Both read the same field, so they cannot contradict each other.
    writeStep(TG::tr_writesenderVideoPIPCropRect(SET_ADDR, 3000, QStringLiteral("writePipCrop"), p->PIPCropDisabl,
                                                 quint16(p->m_iPIPCropWidth), quint16(p->m_iPIPCropHeight),
                                                 quint16(p->m_iPIPCropOffsetX), quint16(p->m_iPIPCropOffsetY)),
              &SendCardforTovelAccessor::slot_completedWritePipCrop);
}

void SendCardforTovelAccessor::slot_completedWritePipCrop(void *, PackageBase *package)
{
    if (setStepOk(package))
        writePipCropDisable();
}

void SendCardforTovelAccessor::writePipCropDisable()
{
    writeStep(TG::tr_writesenderPIPCropEnableOrDisable(SET_ADDR, 3000, QStringLiteral("writePipCropDisable"),
                                                       m_pWriteParas->m_pOutputParas->m_pPipParas->PIPCropDisabl),
              &SendCardforTovelAccessor::slot_completedWritePipCropDisable);
}

void SendCardforTovelAccessor::slot_completedWritePipCropDisable(void *, PackageBase *package)
{
    if (setStepOk(package))
        writePipDisable();
}

// Passes on the stored ShowPipParas, so despite its name this step can switch the picture on as
// well as off.
void SendCardforTovelAccessor::writePipDisable()
{
    writeStep(TG::tr_writesenderPIPOnOff(SET_ADDR, 3000, QStringLiteral("writePipDisable"),
                                         m_pWriteParas->m_pOutputParas->m_pPipParas->ShowPipParas),
              &SendCardforTovelAccessor::slot_completedWritePipDisable);
}

void SendCardforTovelAccessor::slot_completedWritePipDisable(void *, PackageBase *package)
{
    if (setStepOk(package))
        writePipTransparency();
}

void SendCardforTovelAccessor::writePipTransparency()
{
    writeStep(TG::tr_writesenderVideoPIPTransparency(
                  SET_ADDR, 3000, QStringLiteral("writePipTransparency"),
                  quint8(m_pWriteParas->m_pOutputParas->m_pPipParas->m_iPipTransparency)),
              &SendCardforTovelAccessor::slot_completedWritePipTransparency);
}

void SendCardforTovelAccessor::slot_completedWritePipTransparency(void *, PackageBase *package)
{
    if (setStepOk(package))
        writeLayoutInputCurRect();
}

// Sends the same layout value as writePipLayout a second time. The separate tag and slot are what
// carry the chain on to the scaling steps; sharing the first slot would start the window and crop
// writes over again.
void SendCardforTovelAccessor::writeLayoutInputCurRect()
{
    writeStep(TG::tr_writesenderVideoPIPLayout(SET_ADDR, 3000, QStringLiteral("writeLayoutInputCurRect"),
                                               TG::PIPLayout(m_pWriteParas->m_pOutputParas->m_iPIPLayout)),
              &SendCardforTovelAccessor::slot_completedWriteLayoutInputCurRect);
}

void SendCardforTovelAccessor::slot_completedWriteLayoutInputCurRect(void *, PackageBase *package)
{
    if (setStepOk(package))
        writeScalingInputCut();
}

void SendCardforTovelAccessor::writeScalingInputCut()
{
    const ScalingParas *s = m_pWriteParas->m_pOutputParas->m_pScalingParas;
    writeStep(TG::tr_writesenderVideoinputcutRect(SET_ADDR, 3000, QStringLiteral("writeScalingInputCut"),
                                                  quint16(s->m_iInputCutWidth), quint16(s->m_iInputCutHeight),
                                                  quint16(s->m_iInputCutOffsetX), quint16(s->m_iInputCutOffsetY)),
              &SendCardforTovelAccessor::slot_completedWriteScalingInputCut);
}

void SendCardforTovelAccessor::slot_completedWriteScalingInputCut(void *, PackageBase *package)
{
    if (setStepOk(package))
        writeScalingWindow();
}

// Width and height are unsigned, but the offsets are signed: an offset of -100 is valid here,
// whereas the picture window's offsets must lie between 0 and 65535.
void SendCardforTovelAccessor::writeScalingWindow()
{
    const ScalingParas *s = m_pWriteParas->m_pOutputParas->m_pScalingParas;
    writeStep(TG::tr_writesenderVideoWindowRect(SET_ADDR, 3000, QStringLiteral("writeScalingWindow"),
                                                quint16(s->m_iWindowWidth), quint16(s->m_iWindowHeight),
                                                short(s->m_iWindowOffsetX), short(s->m_iWindowOffsetY)),
              &SendCardforTovelAccessor::slot_completedWriteScalingWindow);
}

void SendCardforTovelAccessor::slot_completedWriteScalingWindow(void *, PackageBase *package)
{
    if (setStepOk(package))
        writeScalingMode();
}

void SendCardforTovelAccessor::writeScalingMode()
{
    // Uses the same getter that unwritableValue tested, so the number that was checked is the
    // number that is sent.
    writeStep(TG::tr_writesenderVideoscalingmode(
                  SET_ADDR, 3000, QStringLiteral("writeScalingMode"),
                  TG::ScalingMode(m_pWriteParas->m_pOutputParas->m_pScalingParas->getScalingModeType())),
              &SendCardforTovelAccessor::slot_completedWriteScalingMode);
}

void SendCardforTovelAccessor::slot_completedWriteScalingMode(void *, PackageBase *package)
{
    if (setStepOk(package))
        writeScalingOther();
}

void SendCardforTovelAccessor::writeScalingOther()
{
    writeStep(TG::tr_writesenderApplyAll(SET_ADDR, 3000, QStringLiteral("writeScalingOther"),
                                         m_pWriteParas->m_pOutputParas->m_pScalingParas->IsApplyOtherOpen),
              &SendCardforTovelAccessor::slot_completedWriteScalingOther);
}

void SendCardforTovelAccessor::slot_completedWriteScalingOther(void *, PackageBase *package)
{
    if (setStepOk(package))
        writeSync();
}

void SendCardforTovelAccessor::writeSync()
{
    writeStep(TG::tr_writesenderVedioSync(SET_ADDR, 3000, QStringLiteral("writeSync"),
                                          m_pWriteParas->m_pOutputParas->Sync),
              &SendCardforTovelAccessor::slot_completedWriteSync);
}

// Last step of the picture sequence. It joins the path that type 0 and splicing sets take
// directly, at the first group.
void SendCardforTovelAccessor::slot_completedWriteSync(void *, PackageBase *package)
{
    if (setStepOk(package))
        selectGroup('a');
}

// ---------------------------------------------------------------------------
// Group selection: the first group that applies from `from` on runs. 'C' is
// the entry after the volume, where the mirror test looks at the flag alone.

void SendCardforTovelAccessor::selectGroup(char from)
{
    const DeviceCapability *cap = m_pWriteParas->m_pCapability;
    const bool mirrorAlone = from == 'C';
    // Has to come before the comparisons. As a character 'C' lies below 'a', so unchanged it would
    // match the audio group again right after the volume write, and the chain would never get past
    // it.
    if (from == 'C')
        from = 'c';
    if (from <= 'a' && !m_mapPendingSystemWrite.isEmpty()) {
        writeSystemParas();
        return;
    }
    if (from <= 'b' && cap->m_audioInputProperty && cap->m_audioInputProperty->AudioInput) {
        writeAudioOpen();
        return;
    }
    if (from <= 'c' && (cap->IsSupport0220Address || cap->ModelID == 0x1107 || cap->ModelID == 0x1108)) {
        writeTemperatureLimit();
        return;
    }
    const systemParas *sys = m_pWriteParas->m_pSystemParas;
    const MirrorFlipParas *mirror = m_pWriteParas->m_pMirrorFlipParas;
    // On the normal path the mirror bytes are sent only if the set has no zero-frame delay and its
    // mirror record exists and is marked for sending.
    if (from <= 'd' && cap->m_systemProperty && cap->m_systemProperty->MirrorMode
        && (mirrorAlone || (sys->ZeroDelay == 0 && mirror && mirror->IsNeedToSend))) {
        writeMirrorFlipPort1_3();
        return;
    }
    if (cap->m_inputProperty && cap->m_inputProperty->SetInput) {
        // Start values for the EDID steps, which share these three members. They must be set
        // together before writeSourceType, since the key and select byte are derived from them.
        m_iEDIDIndex = 0;
        m_eEDIDSource = m_pWriteParas->m_pInputParas->getSourceType();
        const auto entry = cap->m_videoSourceMap.constFind(enumVideoSource(m_eEDIDSource));
        // Number of links of this input on this model, and 0 for an input the model does not list.
        // The steps below compare the index with it, so 0 ends in a failure message instead of a
        // write.
        m_iEDIDCount = entry == cap->m_videoSourceMap.constEnd() ? 0 : entry->number;
        writeSourceType();
        return;
    }
    sendResultNotice();
}

// ---------------------------------------------------------------------------
// System switches, in the key order of the pending map

void SendCardforTovelAccessor::writeSystemParas()
{
    // QMap sorts by key, so the digit in write3DLeftFirstThenRight puts it ahead of
    // writeChannelEffect, and writewrite3DDenoise comes last because its lower-case w sorts after
    // the capitals.
    const QString tag = m_mapPendingSystemWrite.firstKey();
    const systemParas *s = m_pWriteParas->m_pSystemParas;
    PackageRequestWriteData *request = nullptr;
    switch (m_mapPendingSystemWrite.first()) {
    case StepChannelEffect:
        request = TG::tr_writesenderVideoChannelEffect(SET_ADDR, 3000, tag, TG::ChannelEffect(s->ChannelEffect));
        break;
    case Step3DOpen:
        request = TG::writeSenderEnable3DStateSpace(SET_ADDR, 3000, tag, false, s->Is3DOpen);
        break;
    case Step3DLeftFirstThenRight:
        request = TG::writesenderLeftFirstThenRight(SET_ADDR, 3000, tag, s->LeftFirstThenRightType == 50);
        // The field is a code, not a flag: exactly 50 sends true, any other number sends false.
        break;
    case Step3DMode:
        request = TG::writesenderThreeDModel(SET_ADDR, 3000, tag, TG::Model3D(s->The3DMode));
        break;
    case StepHardwareLCDLock:
        request = TG::tr_writesenderHardwareLCDLockUnlock(SET_ADDR, 3000, tag, s->HardwareLCDLock);
        break;
    case StepSmartGrey:
        request = TG::tr_writesenderSmartGrey(SET_ADDR, 3000, tag, s->SmartGrey);
        break;
    case StepDeInterlace:
        request = TG::tr_writesenderDeInterlace(SET_ADDR, 3000, tag, s->DeInterlace);
        break;
    case StepZeroFrameDelay:
        // The payload is one raw byte, which is why this value is held to 0 to 255 beforehand.
        request = TG::writeZeroFrameDelay(SET_ADDR, 3000, tag, false, QByteArray(1, char(quint8(s->ZeroDelay))));
        break;
    // Step3DDenoise ends up here, and so would a new step without a case of its own; it would be
    // sent as a noise reduction setting.
    default:
        request = TG::tr_writesender3DSet(SET_ADDR, 3000, tag, TG::NoiseReductionSetting(s->Denoise));
        break;
    }
    writeStep(request, &SendCardforTovelAccessor::slot_completedWriteSystemParas);
}

void SendCardforTovelAccessor::slot_completedWriteSystemParas(void *, PackageBase *package)
{
    const QString tag = package ? package->getTag() : QString();
    if (!setStepOk(package))
        return;
    // The tag must be the very key used in addSystemParas. If the two differed, nothing would be
    // removed and the same switch would be sent again without end.
    m_mapPendingSystemWrite.remove(tag);
    if (!m_mapPendingSystemWrite.isEmpty())
        writeSystemParas();
    else
        selectGroup('b');
}

// ---------------------------------------------------------------------------
// Audio, limits, mirror

void SendCardforTovelAccessor::writeAudioOpen()
{
    const AudioParas *a = m_pWriteParas->m_pAudioParas;
    // The group was chosen by the AudioInput flag alone. The switch also needs the 0220 address
    // and an audio record, and without either the operation ends here, before the input steps.
    if (!m_pWriteParas->m_pCapability->IsSupport0220Address || !a) {
        fail(tr("当前设备不支持音频的开启/关闭"));
        return;
    }
    writeStep(TG::tr_writesenderVoiceEnble(SET_ADDR, 3000, QStringLiteral("writeAudioOpen"), a->IsAudioOpen),
              &SendCardforTovelAccessor::slot_completedWriteAudio);
}

void SendCardforTovelAccessor::writeVoiceMode()
{
    // Uses the audio record without a test, relying on writeAudioOpen, the only way to this step.
    writeStep(TG::tr_writesenderVoiceMode(SET_ADDR, 3000, QStringLiteral("writeVoiceMode"),
                                          TG::VoiceMode(m_pWriteParas->m_pAudioParas->VoiceMode)),
              &SendCardforTovelAccessor::slot_completedWriteAudio);
}

void SendCardforTovelAccessor::writeVolume()
{
    writeStep(TG::tr_writesenderVolume(SET_ADDR, 3000, QStringLiteral("writeVolume"),
                                       quint8(m_pWriteParas->m_pAudioParas->Volume)),
              &SendCardforTovelAccessor::slot_completedWriteAudio);
}

void SendCardforTovelAccessor::slot_completedWriteAudio(void *, PackageBase *package)
{
    const QString tag = package ? package->getTag() : QString();
    if (!setStepOk(package))
        return;
    // One slot serves the three audio writes, and the tag tells which of them was answered: open,
    // then voice mode, then volume. After the volume the chain enters selectGroup at 'C'.
    if (tag == QStringLiteral("writeAudioOpen"))
        writeVoiceMode();
    else if (tag == QStringLiteral("writeVoiceMode"))
        writeVolume();
    else if (tag == QStringLiteral("writeVolume"))
        selectGroup('C');
}

void SendCardforTovelAccessor::writeTemperatureLimit()
{
    const thresholdParas *t = m_pWriteParas->m_pThresholdParas;
    // The group is selected by model, not by the presence of this record, so it can be missing
    // here. writeVoltageLimit follows only from this step and does not test again.
    if (!t) {
        fail(tr("设备参数无效"));
        return;
    }
    // The limits go to the builder unconverted. The scaling in unwritableValue serves its test
    // only and is not stored.
    writeStep(TG::tr_writesenderLimitforTemperatureMonitor(SET_ADDR, 3000, QStringLiteral("writeTemperatureLimit"),
                                                           t->TemperatureUpperLimit, t->TemperatureLowerLimit),
              &SendCardforTovelAccessor::slot_completedWriteThreshold);
}

void SendCardforTovelAccessor::writeVoltageLimit()
{
    const thresholdParas *t = m_pWriteParas->m_pThresholdParas;
    writeStep(TG::tr_writesenderLimitforVoltageMonitor(SET_ADDR, 3000, QStringLiteral("writeVoltageLimit"),
                                                       t->VoltageUpperLimit, t->VoltageLowerLimit),
              &SendCardforTovelAccessor::slot_completedWriteThreshold);
}

void SendCardforTovelAccessor::slot_completedWriteThreshold(void *, PackageBase *package)
{
    const QString tag = package ? package->getTag() : QString();
    if (!setStepOk(package))
        return;
    if (tag == QStringLiteral("writeTemperatureLimit"))
        writeVoltageLimit();
    else if (tag == QStringLiteral("writeVoltageLimit"))
        selectGroup('d');
}

void SendCardforTovelAccessor::writeMirrorFlipPort1_3()
{
    const MirrorFlipParas *m = m_pWriteParas->m_pMirrorFlipParas;
    if (!m) {
        fail(tr("设备参数无效"));
        return;
    }
    // Two one-byte writes make up the group, this one first. The second uses the same record and
    // is reached only through this step's reply.
    writeStep(TG::writeMirrorFlip1_3(SET_ADDR, 3000, QStringLiteral("writeMirrorFlipPort1_3"), false,
                                     QByteArray(1, char(m->MirroVal1_3))),
              &SendCardforTovelAccessor::slot_completedWriteMirrorFlipPort);
}

void SendCardforTovelAccessor::writeMirrorFlipPort4_6()
{
    writeStep(TG::writeMirrorFlip4_6(SET_ADDR, 3000, QStringLiteral("writeMirrorFlipPort4_6"), false,
                                     QByteArray(1, char(m_pWriteParas->m_pMirrorFlipParas->MirroVal4_6))),
              &SendCardforTovelAccessor::slot_completedWriteMirrorFlipPort);
}

void SendCardforTovelAccessor::slot_completedWriteMirrorFlipPort(void *, PackageBase *package)
{
    const QString tag = package ? package->getTag() : QString();
    if (!setStepOk(package))
        return;
    // After the second byte the letter 'e' lies beyond the lettered groups, which leaves the input
    // group or the end of the set.
    if (tag == QStringLiteral("writeMirrorFlipPort1_3"))
        writeMirrorFlipPort4_6();
    else if (tag == QStringLiteral("writeMirrorFlipPort4_6"))
        selectGroup('e');
}

// ---------------------------------------------------------------------------
// Input source and its EDID: select, read once, patch, write per input.

InputSourceParam *SendCardforTovelAccessor::writeSourceParam() const
{
    // Null when the set has no entry for this source. Valid only after selectGroup has set
    // m_eEDIDSource.
    return m_pWriteParas->m_pInputParas->m_mapInputSource.value(enumVideoSource(m_eEDIDSource), nullptr);
}

// Key of the timing record in the set. It goes by the model's link count and not by m_iEDIDCount,
// which writeSourceType may cut to 1, so that it matches the key AnalysisNewValue files the record
// under. With source 16 and two links, index 0 gives 17 and index 1 gives 18.
int SendCardforTovelAccessor::edidKey(int index) const
{
    const DeviceCapability *cap = m_pWriteParas->m_pCapability;
    const auto entry = cap->m_videoSourceMap.constFind(enumVideoSource(m_eEDIDSource));
    if (entry != cap->m_videoSourceMap.constEnd() && entry->number >= 2)
        return m_eEDIDSource + index + 1;
    return m_eEDIDSource;
}

// Byte that selects the link on the controller. It goes by the count in use: a single link is
// selected by the source's own code, several by the codes after it, so source 16 gives 17 and then
// 18.
int SendCardforTovelAccessor::edidSelectByte(int index) const
{
    if (m_iEDIDCount < 2)
        return m_eEDIDSource & 0xFF;
    // On this model source 16 keeps its own code for each link, so the index does not show in the
    // byte.
    if (m_pWriteParas->m_pCapability->ModelID == 0x1105 && m_eEDIDSource == 16)
        return 16;
    return (m_eEDIDSource + index + 1) & 0xFF;
}

void SendCardforTovelAccessor::writeSourceType()
{
    const DeviceCapability *cap = m_pWriteParas->m_pCapability;
    if (m_iEDIDCount > 1) {
        const InputSourceParam *param = writeSourceParam();
        if (!param) {
            fail(tr("设备参数无效"));
            return;
        }
        // Only a value of 168 keeps the several links; with another one the input is handled as a
        // single link. This must precede the select byte below, which depends on the count.
        if (param->m_iSplices != 168)
            m_iEDIDCount = 1;
    }
    // Such an input was given a count of 0 in selectGroup, so readSendCardEDID ends the operation
    // with its message.
    if (!cap->m_videoSourceMap.contains(enumVideoSource(m_eEDIDSource))) {
        readSendCardEDID();
        return;
    }
    if (m_iEDIDIndex >= m_iEDIDCount) {
        fail(tr("当前输入源无法设置EDID"));
        return;
    }
    writeStep(TG::writesenderSourceType(SET_ADDR, 3000, QStringLiteral("writeSourceType"), false,
                                        QByteArray(1, char(edidSelectByte(m_iEDIDIndex)))),
              &SendCardforTovelAccessor::slot_completedWriteSourceType);
}

void SendCardforTovelAccessor::slot_completedWriteSourceType(void *, PackageBase *package)
{
    // setStepOk has to stand on the left: it must take the reply in any case, whatever the index
    // says.
    if (setStepOk(package) && m_iEDIDIndex < m_iEDIDCount)
        readSendCardEDID();
}

void SendCardforTovelAccessor::readSendCardEDID()
{
    if (m_iEDIDIndex >= m_iEDIDCount) {
        fail(tr("当前输入源无法设置EDID"));
        return;
    }
    // Addressed by leadingIndex, while the writes use senderIndex, so SET_ADDR does not fit here.
    sendRead(TG::readSenderEDIDSpace(m_deviceBase.comName, m_deviceBase.leadingIndex, 5000,
                                     QStringLiteral("readSendCardEDID")),
             &SendCardforTovelAccessor::slot_completedReadEDIDInfos, tr("读取EDID错误"));
}

void SendCardforTovelAccessor::slot_completedReadEDIDInfos(void *, PackageBase *package)
{
    qCDebug(lcTovelDevice) << "slot_completedReadEDIDInfos";
    // A package turned down here must not touch the EDID buffers, which belong to the operation
    // now running.
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    QByteArray edid;
    if (!good(package)
        || !TG::parseSenderEDIDSpace(qobject_cast<PackageRequestReadData *>(package), &edid)) {
        failReply(package, tr("读取EDID错误"));
        return;
    }
    // Kept as read; the changes go into a copy. The order matters: AnalysisNewValue makes sure a
    // timing record exists, and ReplaceNewValue fails without one. When it returns false it has
    // already reported the failure, so nothing more is done here.
    m_baReadEDID = edid;
    AnalysisNewValue();
    if (ReplaceNewValue())
        writeSendCardSourceType();
}

// Makes sure the set holds a timing record for the link about to be written, and leaves an
// existing one untouched. Without an entry for the source it does nothing, and ReplaceNewValue
// then reports the missing data.
void SendCardforTovelAccessor::AnalysisNewValue()
{
    const int source = m_pWriteParas->m_pInputParas->getSourceType();
    InputSourceParam *param = m_pWriteParas->m_pInputParas->m_mapInputSource.value(enumVideoSource(source), nullptr);
    if (!param)
        return;
    int key = source;
    const DeviceCapability *cap = m_pWriteParas->m_pCapability;
    const auto entry = cap->m_videoSourceMap.constFind(enumVideoSource(source));
    if (entry != cap->m_videoSourceMap.constEnd() && entry->number >= 2)
        key = source + m_iEDIDIndex + 1;
    if (!param->m_mapEDID.value(enumVideoSource(key), nullptr)) {
        auto *record = new InputSourceEDIDParam;
        // Offline the panes keep a multi-link input's timing under the
        // input's own code: without a record of the link, the links take
        // that one, not the start values.
        const InputSourceEDIDParam *own =
            key != source ? param->m_mapEDID.value(enumVideoSource(source), nullptr) : nullptr;
        // Example with source 16 and two links: the key is 17, and if only 16 has a record, 17
        // starts as a copy of it under its own code. If 16 has none either, the new record keeps
        // its constructor's values.
        if (own) {
            *record = *own;
            record->ValHBlank = own->ValHBlank;
            record->ValVBlank = own->ValVBlank;
            record->setSourceType(key);
        }
        record->setParent(param);
        // The record becomes part of the set, so a second attempt with the same set finds it and
        // does not build another.
        param->m_mapEDID.insert(enumVideoSource(key), record);
    }
}

// Writes the set's timing into a copy of the EDID just read, so what the timing does not cover
// stays as the device reported it. On false the operation has already been ended through fail().
bool SendCardforTovelAccessor::ReplaceNewValue()
{
    InputSourceParam *param = writeSourceParam();
    InputSourceEDIDParam *e =
        param ? param->m_mapEDID.value(enumVideoSource(edidKey(m_iEDIDIndex)), nullptr) : nullptr;
    if (!e) {
        fail(tr("设备参数无效"));
        return false;
    }
    // The totals are derived afresh and stored in the record, so stored ones are never relied on:
    // 1920 active and 280 blank give 2200, 1080 and 45 give 1125. The pixel clock is computed from
    // them and must therefore come after.
    e->ValHTotal = e->ValHBlank + e->ValWidth;
    e->ValVTotal = e->ValVBlank + e->ValHeight;
    const int clock = edidPixelClock(e->ValHTotal, e->ValVTotal, e->m_dRate);
    // A zero or negative clock cannot describe a timing, for instance when the rate or a size is
    // missing. The blanks and the clock go into the message so the cause can be seen.
    if (clock <= 0) {
        fail(tr("读取EDID错误")
             + QStringLiteral("hBlanking=%1,vBlanking=%2,pixl=%3").arg(e->ValHBlank).arg(e->ValVBlank).arg(clock));
        return false;
    }
    m_baWriteEDID = m_baReadEDID;
    qCDebug(lcTovelDevice) << "width=" << e->ValWidth << ",height=" << e->ValHeight;
    EdidTiming t;
    t.pixelClock = clock;
    t.hActive = e->ValWidth;
    t.hBlank = e->ValHBlank;
    t.vActive = e->ValHeight;
    t.vBlank = e->ValVBlank;
    t.hFrontPorch = e->ValHFrontProch;
    t.hSync = e->ValHSync;
    t.vFrontPorch = e->ValVFrontProch;
    t.vSync = e->ValVSync;
    t.hPolarity = e->HPolarity;
    t.vPolarity = e->VPolarity;
    // Returns a ready message for a timing part too large for its place in the descriptor. Tested
    // before encoding so that the user learns which part it was.
    const QString overflow = firstTimingOverflow(t);
    if (!overflow.isEmpty()) {
        fail(overflow);
        return false;
    }
    if (!encodeFirstTiming(m_baWriteEDID, t)) {
        fail(tr("读取EDID错误"));
        return false;
    }
    return true;
}

// Selects the link again before its write. On the first pass this repeats the choice made for the
// read; on later ones it moves on to the next link.
void SendCardforTovelAccessor::writeSendCardSourceType()
{
    if (!m_pWriteParas->m_pCapability->m_videoSourceMap.contains(enumVideoSource(m_eEDIDSource))) {
        writeSendCardEDID();
        return;
    }
    if (m_iEDIDIndex >= m_iEDIDCount) {
        fail(tr("当前输入源无法设置EDID"));
        return;
    }
    writeStep(TG::writesenderSourceType(SET_ADDR, 3000, QStringLiteral("writeSendCardSourceType"), false,
                                        QByteArray(1, char(edidSelectByte(m_iEDIDIndex)))),
              &SendCardforTovelAccessor::slot_completedWriteEDIDBegin);
}

void SendCardforTovelAccessor::slot_completedWriteEDIDBegin(void *, PackageBase *package)
{
    qCDebug(lcTovelDevice) << "slot_completedWriteEDIDBegin";
    if (setStepOk(package) && m_iEDIDIndex < m_iEDIDCount)
        writeSendCardEDID();
}

// Sends the image prepared after the single read. It is not rebuilt between links, so the further
// ones receive the same bytes as the first.
void SendCardforTovelAccessor::writeSendCardEDID()
{
    writeStep(TG::writeSenderEDIDSpace(SET_ADDR, 5000, QStringLiteral("writeSendCardEDID"), false, m_baWriteEDID),
              &SendCardforTovelAccessor::slot_completedWriteEDIDinfos);
}

void SendCardforTovelAccessor::slot_completedWriteEDIDinfos(void *, PackageBase *package)
{
    qCDebug(lcTovelDevice) << "slot_completedWriteEDIDinfos";
    if (!setStepOk(package))
        return;
    // Counted only after a good reply. With two links the index goes from 0 to 1 and the select
    // and write steps run again; at 2 the loop is done and the data bits follow once for the whole
    // input.
    ++m_iEDIDIndex;
    if (m_iEDIDIndex < m_iEDIDCount)
        writeSendCardSourceType();
    else
        writeDataBits();
}

void SendCardforTovelAccessor::writeDataBits()
{
    const InputSourceParam *param = writeSourceParam();
    const int bits = param ? param->m_iDataBits : 5;
    writeStep(TG::writeHDEnable(SET_ADDR, 3000, QStringLiteral("writeDataBits"), false,
                                QByteArray(1, char(quint8(bits)))),
              &SendCardforTovelAccessor::slot_completedWriteDataBits);
}

void SendCardforTovelAccessor::slot_completedWriteDataBits(void *, PackageBase *package)
{
    qCDebug(lcTovelDevice) << "slot_completedWriteDataBits";
    if (setStepOk(package))
        sendResultNotice();
}

// ---------------------------------------------------------------------------
// The set is written: the next one follows, or the host is released.

void SendCardforTovelAccessor::sendResultNotice()
{
    LoadedParasHost *host = m_pLoadedHost;
    if (!host) {
        finishOperation(true);
        return;
    }
    // From here on m_pWriteParas must not be used, as its set has left the list. The emptiness is
    // read before finishOperation, so the choice below rests on the list as this set left it.
    host->removeDeviceParasFirst();
    const bool empty = host->getofflineSendCardParasList().isEmpty();
    finishOperation(true);
    if (empty) {
        host->signalHost(QStringLiteral("ResumeOrvantaDataSend"));
        return;
    }
    // Queued from the event loop, never inside the end of this setting.
    QTimer::singleShot(0, this, [this] {
        // Tested again because the host may have been taken away before the event loop gets here.
        // If this object is destroyed first, Qt drops the call, as it is the timer's context.
        if (m_pLoadedHost)
            m_pLoadedHost->apply_tovelData();
    });
}

#undef SET_ADDR

} // namespace Tovel
