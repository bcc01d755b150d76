/*
 * Chooses among three stores for a read and reports one result to the caller. A read first asks
 * for the hardware screen block; if that brings no screen, four bytes of the software space decide
 * between the new and the old layout. The choice is remembered in two flags, which getScreenData
 * uses afterwards, so it is meaningful only once a read has completed. A write goes to the new
 * layout, and the hardware flag is changed only after it succeeds.
 */
#include "softspaceoper.h"

#include "devicebaseinfo.h"
#include "newsoftspaceoper.h"
#include "oldsoftspaceoper.h"
#include "screenconfiglog.h"

#include <iorvserverbaseproxy.h>
#include <packagerequest.h>
#include <tgprotocolparser.h>

// Here user is the SoftSpaceOper that started the inner read, not the caller's own pointer, which
// sendReadOperResult adds later.
void ReadSoftSpaceCallback(void *, HardwareOperResultEventArgs result, void *user)
{
    auto *front = static_cast<SoftSpaceOper *>(user);
    if (front)
        front->sendReadOperResult(result);
}

void WriteNewSoftSpaceCallback(void *, HardwareOperResultEventArgs result, void *user)
{
    auto *front = static_cast<SoftSpaceOper *>(user);
    if (!front)
        return;
    // Only a written software space may replace the hardware screen block;
    // after a failed write the block stays the card's valid configuration.
    if (result.success)
        front->SetScreenFlag();
    front->sendWriteOperResult(result);
}

SoftSpaceOper::SoftSpaceOper(IOrvServerBaseProxy *proxy)
    : m_oldOper(new OldSoftspaceOper(proxy)), m_newOper(new NewSoftSpaceOper(proxy)), m_proxy(proxy)
{
    // A direct connection runs the handler inside the emit, in the emitting thread, without
    // waiting for an event loop.
    connect(&m_hardwareConfig, &HardwareScreenConfigOper::readScreenConfigComplete, this,
            &SoftSpaceOper::onReadScreenConfigComplete, Qt::DirectConnection);
}

SoftSpaceOper::~SoftSpaceOper()
{
    // m_hardwareConfig is a member and outlives this body, so it is cut off before the objects its
    // handler uses are deleted.
    disconnect(&m_hardwareConfig, &HardwareScreenConfigOper::readScreenConfigComplete, this,
               &SoftSpaceOper::onReadScreenConfigComplete);
    // Both were given m_device, so they go before it does.
    delete m_oldOper;
    delete m_newOper;
    delete m_device;
}

void SoftSpaceOper::setDevice(DeviceBaseInfo *device)
{
    delete m_device;
    // A copy is taken, so the caller keeps its own object; the two layouts and the hardware block
    // are all handed this one copy.
    m_device = device ? new DeviceBaseInfo(*device) : nullptr;
    m_deviceIndex = m_device ? m_device->getDeviceID() : 0;
    m_comName = m_device ? m_device->getCommPortName() : QString();
    m_oldOper->setDevice(m_device);
    m_newOper->setDevice(m_device);
    m_hardwareConfig.SetProxyAndDevice(m_proxy, m_device);
}

bool SoftSpaceOper::beginReadSoftSpaceData(HardwareOperCallback callback, void *user)
{
    // Stored before the read starts, so that a completion arriving during the call already finds
    // its receiver.
    m_readCallback = callback;
    m_readUser = user;
    return m_hardwareConfig.beginReadScreenConfig();
}

bool SoftSpaceOper::beginWriteSoftSpaceData(HardwareOperCallback callback, void *user)
{
    m_writeCallback = callback;
    m_writeUser = user;
    return m_newOper->beginWriteSoftSpaceData(&WriteNewSoftSpaceCallback, this);
}

bool SoftSpaceOper::setScreenData(QList<ScreenDataInSoftSpace *> *screens)
{
    return m_newOper->setScreenData(screens);
}

bool SoftSpaceOper::getScreenData(QList<ScreenDataInSoftSpace *> *screens)
{
    if (!screens)
        return false;
    if (m_isHardwareScreen) {
        const ScreenDataInSoftSpace *screen = m_hardwareConfig.getScreen();
        if (!screen)
            return false;
        // The list receives a new copy, so the caller may change or delete it without touching the
        // hardware block's screen.
        screens->append(new ScreenDataInSoftSpace(*screen));
        return true;
    }
    SoftSpaceOperBase *store = m_isNewLayout ? static_cast<SoftSpaceOperBase *>(m_newOper)
                                             : static_cast<SoftSpaceOperBase *>(m_oldOper);
    if (!store->getScreenData(screens))
        return false;
    // A position known from the hardware block overrides the stored one, but only for the first
    // screen in the list.
    if (m_hardwareConfig.isHasOffset() && !screens->isEmpty()) {
        screens->first()->m_scrX = m_hardwareConfig.getScreenX();
        screens->first()->m_scrY = m_hardwareConfig.getScreenY();
    }
    return true;
}

void SoftSpaceOper::SetScreenFlag()
{
    m_hardwareConfig.SetProxyAndDevice(m_proxy, m_device);
    m_hardwareConfig.setScreenConfigFlag();
}

void SoftSpaceOper::sendReadOperResult(HardwareOperResultEventArgs result)
{
    if (m_readCallback)
        m_readCallback(this, result, m_readUser);
}

void SoftSpaceOper::sendWriteOperResult(HardwareOperResultEventArgs result)
{
    if (m_writeCallback)
        m_writeCallback(this, result, m_writeUser);
}

void SoftSpaceOper::sendReadOperResult(bool success, PackageBase *reply)
{
    HardwareOperResultEventArgs result;
    result.success = success;
    // With a reply its result codes are passed on; without one, a failure is marked here so that
    // it does not carry default codes.
    if (reply) {
        result.commResult = int(reply->getCommResult());
        result.packageResult = int(reply->getPackageResults());
        result.ackCode = reply->getAckCode();
    } else if (!success) {
        result.packageResult = int(PackageResults::failure);
    }
    sendReadOperResult(result);
}

bool SoftSpaceOper::readSoftSpaceFlag()
{
    if (!m_proxy || !m_device)
        return false;
    PackageRequestReadData *request = TGProtocolParser::readSoftwareSpace(
        m_comName, quint8(m_deviceIndex), m_flagTimeout, m_flagTag, 0, m_flagLength);
    connect(request, &PackageBase::CompleteRequestEvent, this, &SoftSpaceOper::onCompleteReadRequest);
    // A refused request will not complete, so it is released here; an accepted one is released in
    // onCompleteReadRequest.
    if (!m_proxy->SendRequestReadData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

void SoftSpaceOper::onReadScreenConfigComplete(void *, HardwareOperResultEventArgs result)
{
    // Cleared first, so that getScreenData does not return a hardware screen left from an earlier
    // read.
    m_isHardwareScreen = false;
    if (result.success && m_hardwareConfig.isHasScreen()) {
        m_isHardwareScreen = true;
        return sendReadOperResult(true, nullptr);
    }
    // Reached both when the block could not be read and when it holds no screen; either way the
    // software space is tried next.
    if (!readSoftSpaceFlag())
        sendReadOperResult(false, nullptr);
}

void SoftSpaceOper::onCompleteReadRequest(void *, PackageBase *reply)
{
    if (!reply)
        return;
    // A reply with another tag is released without a report, since it does not answer the flag
    // request.
    if (reply->getTag() != m_flagTag) {
        PackageBase::clear(reply);
        return;
    }
    auto *read = qobject_cast<PackageRequestReadData *>(reply);
    const QByteArray bytes = read ? read->data() : QByteArray();
    // A reply that succeeded but brought fewer than four bytes counts as a failure, because the
    // layout cannot be told from it.
    if (!reply->isPackageSuccess() || bytes.size() < m_flagLength) {
        // The codes are copied to a local package so that the reply can be released before the
        // callback runs.
        PackageBase results;
        results.setCommResult(reply->getCommResult());
        results.setPackageResults(reply->getPackageResults());
        results.setAckCode(reply->getAckCode());
        PackageBase::clear(reply);
        return sendReadOperResult(false, &results);
    }
    PackageBase::clear(reply);
    if (IsNewSoftSpace(bytes)) {
        m_isNewLayout = true;
        // A read that does not start will not call back, so the failure is reported here;
        // otherwise ReadSoftSpaceCallback reports.
        if (!m_newOper->beginReadSoftSpaceData(&ReadSoftSpaceCallback, this))
            sendReadOperResult(false, nullptr);
        return;
    }
    // Set before the cascade case too: getScreenData then asks the old layout, which has just been
    // given null.
    m_isNewLayout = false;
    if (m_deviceIndex > 0) {
        // Cards behind the first one of a cascade keep no old layout.
        m_oldOper->setScreenData(nullptr);
        return sendReadOperResult(true, nullptr);
    }
    if (!m_oldOper->beginReadSoftSpaceData(&ReadSoftSpaceCallback, this))
        sendReadOperResult(false, nullptr);
}
