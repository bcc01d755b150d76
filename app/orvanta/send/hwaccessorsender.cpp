/*
 * Sends a write to each listed device that turns its screen montage off, and reports the outcome
 * of the closing write. Requests are built by TGProtocolParser and submitted without waiting; the
 * answer comes back in the completion slot. The request's tag is the only link between the two
 * ends, telling the slot whether to emit the signal.
 */
#include "send/hwaccessorsender.h"

#include "devicebaseinfo.h"

#include <iorvserverbaseproxy.h>
#include <packagebase.h>
#include <packagerequest.h>
#include <tgprotocolparser.h>

const QString HWAccessorSender::MontageTag = QStringLiteral("screenMontageCtrl");
const QString HWAccessorSender::MontageCompleteTag = QStringLiteral("screenMontageCtrlComplete");

HWAccessorSender *HWAccessorSender::s_instance = nullptr;

HWAccessorSender::HWAccessorSender(IOrvServerBaseProxy *proxy) : HardwareInteractBase(proxy) {}

HWAccessorSender *HWAccessorSender::getInstance(IOrvServerBaseProxy *proxy)
{
    if (!s_instance)
        s_instance = new HWAccessorSender(proxy);
    return s_instance;
}

// Clearing the pointer lets the next getInstance build a new sender, which may then use another
// proxy.
void HWAccessorSender::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void HWAccessorSender::screenMontageCtrlForAllDevInf(QList<DeviceBaseInfo *> devices)
{
    for (int i = 0; i < devices.size(); ++i) {
        const DeviceBaseInfo *device = devices.at(i);
        if (!device)
            continue;
        // Only the last position gets the completing tag. With three devices the first two carry
        // MontageTag, so the signal tells the outcome of the third alone.
        const QString &tag = i + 1 == devices.size() ? MontageCompleteTag : MontageTag;
        sendScreenMontageCtrl(device->getCommPortName(), quint8(device->getDeviceID()), tag);
    }
}

bool HWAccessorSender::sendScreenMontageCtrl(const QString &portName, unsigned char deviceIndex, const QString &tag)
{
    PackageRequestWriteData *request = TGProtocolParser::setSender_EnableSyncAndTotalData(
        portName, deviceIndex, Timeout, tag, false, false, 128, 128);
    const bool taken = submitWrite(request, &HWAccessorSender::slot_completedScreenMontageCtrlEvent,
                                   Qt::AutoConnection);
    // A write the link refused still closes the call's report.
    if (!taken && tag == MontageCompleteTag)
        emit signal_completedScreenMontageCtrl(false);
    return taken;
}

void HWAccessorSender::slot_completedScreenMontageCtrlEvent(void *, PackageBase *package)
{
    if (!package)
        return;
    // Success and tag are read before the package is cleared at the end, since it must not be
    // touched after that.
    const bool success = package->isPackageSuccess();
    if (package->getTag() == MontageCompleteTag)
        emit signal_completedScreenMontageCtrl(success);
    PackageBase::clear(package);
}
