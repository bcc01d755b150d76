/*
 * Switches the video source of channel A or B, has the EDID driver write or switch a source EDID,
 * and writes picture offsets. A source switch stores channel and source in members that the later
 * asynchronous steps read back, so both must stay unchanged until it ends. It runs as a chain: an
 * optional unsplice and wait, then either one direct write or a DVI mode write followed by a DVI
 * select write. Each completion handler passes stepDone the next step as a lambda. Offset writes
 * stand apart from this chain.
 */
#include "sendcardfortovelaccessor_p.h"

#include "devicesendcardparas.h"
#include "gsourceutils.h"
#include "sendcardaccessoredid.h"
#include "toveldefs.h"

#include "devicecapability.h"
#include "tgprotocolparser.h"

#include <QTimer>

namespace Tovel {

using TG = TGProtocolParser;

// ---------------------------------------------------------------------------
// Source switch of channel A (main picture) and channel B (second picture)

void SendCardforTovelAccessor::setVideoSourceInputCHA(int source)
{
    beginOperation(false);
    // Channel and source must be set before writeSplices(), which reads the channel at once to
    // choose its path.
    m_bChannelA = true;
    m_eVideoSourceInput = source;
    writeSplices();
}

void SendCardforTovelAccessor::setVideoSourceInputCHB(int source)
{
    beginOperation(false);
    m_bChannelA = false;
    m_eVideoSourceInput = source;
    writeSplices();
}

// A source spliced on one DVI input is unspliced first; the device needs 6 s
// before it takes the new source.
void SendCardforTovelAccessor::writeSplices()
{
    // Holds the source the channel has now, not the requested one, because the old source decides
    // whether an unsplice is needed. Without control parameters it stays -1; a lookup that finds
    // no entry gives nullptr, and the switch goes ahead directly.
    int current = -1;
    if (m_pControlParas)
        current = m_bChannelA ? m_pControlParas->getVideoSourceInputCHA() : m_pControlParas->getVideoSourceInputCHB();
    const InputSourceParam *param =
        m_pInputParas ? m_pInputParas->m_mapInputSource.value(enumVideoSource(current), nullptr) : nullptr;
    if (param && param->getSplicesType() == 168) {
        // The requested source is not sent here. It waits in m_eVideoSourceInput until the
        // unsplice has completed and the timer has fired.
        writeStep(TG::writesenderMosaicorMultiSendersType(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                          QString(), false),
                  &SendCardforTovelAccessor::CompletedWriteSplicesChannelDVIOne);
        return;
    }
    if (m_bChannelA)
        writeVideoSourceInputCHA();
    else
        writeVideoSourceInputCHB();
}

void SendCardforTovelAccessor::CompletedWriteSplicesChannelDVIOne(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { startWriteSplicesChannelDVIOne(); });
}

void SendCardforTovelAccessor::startWriteSplicesChannelDVIOne()
{
    // A timer left from an earlier switch is dropped first, so the member refers only to the
    // newest one. deleteLater() leaves the deletion to the event loop.
    if (m_pSplicesTimer)
        m_pSplicesTimer->deleteLater();
    m_pSplicesTimer = new QTimer(this);
    m_pSplicesTimer->setSingleShot(true);
    m_pSplicesTimer->setInterval(scaledMs(6000));
    // The token is captured by value, so the timeout can tell whether its own operation is still
    // current. If the token has changed during the wait, the timeout does nothing and cannot write
    // a source into a later operation.
    const quint64 token = m_uOpToken;
    connect(m_pSplicesTimer, &QTimer::timeout, this, [this, token] {
        if (token == m_uOpToken)
            slotWriteSplicesChannelDVIOne();
    });
    m_pSplicesTimer->start();
}

void SendCardforTovelAccessor::slotWriteSplicesChannelDVIOne()
{
    // The timer is released before the end check, so it is also cleaned up when the operation
    // ended during the wait and nothing more is written.
    if (m_pSplicesTimer) {
        m_pSplicesTimer->stop();
        m_pSplicesTimer->deleteLater();
        m_pSplicesTimer = nullptr;
    }
    if (m_bOpEnded)
        return;
    if (m_bChannelA)
        writeVideoSourceInputCHA();
    else
        writeVideoSourceInputCHB();
}

void SendCardforTovelAccessor::writeVideoSourceInputCHA()
{
    // The DVI mode and select path serves devices without capability data or without 0220 support,
    // and also model 4357 even if it reports that support.
    if (!m_pCapability || !m_pCapability->IsSupport0220Address || m_pCapability->ModelID == 4357) {
        SetSourceType();
        return;
    }
    writeStep(TG::tr_writesenderVideoSource(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                            QStringLiteral("VideoInputsourceCHA"),
                                            TG::InputVedioSourceType(m_eVideoSourceInput)),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::writeVideoSourceInputCHB()
{
    // Channel B has no DVI fallback, so without 0220 support the operation fails with a message.
    // Model 4357 is not an exception here: with the support it gets the direct write.
    if (!m_pCapability || !m_pCapability->IsSupport0220Address) {
        fail(tr("非TR设备不支持副源操作"));
        return;
    }
    writeStep(TG::tr_writesenderInputVedioSourceofCHB(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                      QStringLiteral("VideoInputsourceCHB"),
                                                      TG::InputVedioSourceType(m_eVideoSourceInput)),
              &SendCardforTovelAccessor::CompletedParameterInfos);
}

void SendCardforTovelAccessor::SetSourceType()
{
    // First half of the fallback: the mode write must complete before the select write goes out.
    // The source itself is only sent in the second half.
    writeStep(TG::writeDviMode(m_deviceBase.comName, m_deviceBase.senderIndex, 3000, QStringLiteral("m_writeDviMode"),
                               false, 0x5A),
              &SendCardforTovelAccessor::CompletedSetSourceType);
}

void SendCardforTovelAccessor::CompletedSetSourceType(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { SetDviSelectMode(); });
}

void SendCardforTovelAccessor::SetDviSelectMode()
{
    // The source is converted to select data only now, from the member set when the operation
    // began.
    writeStep(TG::writeDviSelect(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                 QStringLiteral("m_writeDviSelect"), false,
                                 GSourceUtils::GetVideoSourceChangeData(m_eVideoSourceInput)),
              &SendCardforTovelAccessor::CompletedSetDviSelectMode);
}

void SendCardforTovelAccessor::CompletedSetDviSelectMode(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { finishOperation(true); });
}

// ---------------------------------------------------------------------------
// EDID operations run in the EDID driver; this one ends them.

void SendCardforTovelAccessor::setInputParas(int source)
{
    beginOperation(false);
    m_eEDIDInputSource = source;
    if (!m_pEDIDAccessor) {
        fail(QString());
        return;
    }
    // Connected before the driver starts, so even a result emitted during the call is received.
    // UniqueConnection keeps a repeated call from adding a second connection, which would run the
    // slot twice for one signal.
    connect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedWriteSourceEDID, this,
            &SendCardforTovelAccessor::slot_CompletedWriteSourceEDID, Qt::UniqueConnection);
    m_pEDIDAccessor->SetSourceEDID(source);
}

void SendCardforTovelAccessor::switchInputParas(int source)
{
    beginOperation(false);
    // Unlike setInputParas(), this leaves m_eEDIDInputSource as it was.
    if (!m_pEDIDAccessor) {
        fail(QString());
        return;
    }
    connect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedSwitchSourceEDID, this,
            &SendCardforTovelAccessor::slot_CompletedSwitchSourceEDID, Qt::UniqueConnection);
    m_pEDIDAccessor->switchSourceEDID(source);
}

void SendCardforTovelAccessor::slot_CompletedWriteSourceEDID(bool ok)
{
    // The connection lasts for one result only; otherwise a later signal from the driver would end
    // an operation it does not belong to.
    disconnect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedWriteSourceEDID, this,
               &SendCardforTovelAccessor::slot_CompletedWriteSourceEDID);
    // The EDID driver has reported its failures itself.
    finishOperation(ok);
}

void SendCardforTovelAccessor::slot_CompletedSwitchSourceEDID(bool ok)
{
    disconnect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedSwitchSourceEDID, this,
               &SendCardforTovelAccessor::slot_CompletedSwitchSourceEDID);
    // A failed switch goes through fail() with an empty text, whereas a failed EDID write passes
    // its result straight to finishOperation().
    if (!ok)
        fail(QString());
    else
        finishOperation(true);
}

// ---------------------------------------------------------------------------
// Offsets: direct writes of the adapter, outside the settings queue. They
// share the proxy, not the operation: no token, nothing reported.

void SendCardforTovelAccessor::writeOffset(const DeviceBase &device, bool horizontal, int offset)
{
    // The offset is sent as 16 bits, low byte first: 300 is 0x012C and gives 2C 01, while -2 gives
    // FE FF. Higher bits are dropped, so values outside 16 bits do not survive.
    QByteArray data(2, '\0');
    data[0] = char(offset & 0xFF);
    data[1] = char((offset >> 8) & 0xFF);
    auto *request = horizontal ? TG::writeDviOffsetX(device.comName, device.senderIndex, 3000,
                                                     QStringLiteral("m_writeDviOffsetX"), false, data)
                               : TG::writeDviOffsetY(device.comName, device.senderIndex, 3000,
                                                     QStringLiteral("m_writeDviOffsetY"), false, data);
    // In Qt a blocking queued connection makes the emitting thread wait until the slot has
    // returned, and it deadlocks if the receiver lives in that same thread.
    submitWrite(request, &SendCardforTovelAccessor::CompletedDVIOffestInfos, Qt::BlockingQueuedConnection);
}

void SendCardforTovelAccessor::SetDviOffsetX(const DeviceBase &device, int offset, bool)
{
    writeOffset(device, true, offset);
}

void SendCardforTovelAccessor::SetDviOffsetY(const DeviceBase &device, int offset, bool)
{
    writeOffset(device, false, offset);
}

void SendCardforTovelAccessor::setVideoScreenOffset(const QString &portName, unsigned char deviceIndex, short x,
                                                    short y)
{
    // Both axes travel in one request here, unlike the DVI offsets, which need one write per axis.
    submitWrite(TG::tr_writesenderVideoscreenoffsetX_Y(portName, deviceIndex, 3000, QString(), x, y),
                &SendCardforTovelAccessor::CompletedVideoSenderOffestInfos, Qt::BlockingQueuedConnection);
}

void SendCardforTovelAccessor::CompletedDVIOffestInfos(void *, PackageBase *package)
{
    // The reply is only cleared; its result is not examined, so a failed offset write goes
    // unnoticed by the caller.
    PackageBase::clear(package);
}

void SendCardforTovelAccessor::CompletedVideoSenderOffestInfos(void *, PackageBase *package)
{
    PackageBase::clear(package);
}

} // namespace Tovel
