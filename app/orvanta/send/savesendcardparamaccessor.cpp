#include "send/savesendcardparamaccessor.h"

#include "devicebaseinfo.h"

#include <devicerecords.h>
#include <iorvserverbaseproxy.h>
#include <packagebase.h>
#include <packagerequest.h>
#include <tgprotocolparser.h>

const QString SaveSendCardParamAccessor::LastTag = QStringLiteral("writeSaveParameters");
const QString SaveSendCardParamAccessor::IntermediateTag = QStringLiteral("saveCmd");

SaveSendCardParamAccessor::SaveSendCardParamAccessor() = default;

SaveSendCardParamAccessor::SaveSendCardParamAccessor(IOrvServerBaseProxy *proxy) : HardwareInteractBase(proxy) {}

bool SaveSendCardParamAccessor::SaveParameter(const QList<DeviceBaseInfo *> &devices)
{
    QList<DeviceBase> cards;
    for (const DeviceBaseInfo *device : devices) {
        if (!device || device->getDevOnlineState() != 1)
            continue;
        DeviceBase card;
        card.senderIndex = quint8(device->getDeviceID());
        card.portIndex = 255;
        card.scannerIndex = 0xFFFF;
        card.comName = device->getCommPortName();
        cards.append(card);
    }
    return SaveParameter(cards);
}

bool SaveSendCardParamAccessor::SaveParameter(QList<DeviceBase> cards)
{
    if (isWaiting())
        return false;
    m_failed = false;
    m_reported = false;
    m_token = nextToken();
    // Nothing saved is no success: the caller would take unsaved relations for kept.
    if (cards.isEmpty()) {
        finish(false);
        return true;
    }
    for (int i = 0; i < cards.size() && !m_failed; ++i) {
        m_done = false;
        const QString &tag = i + 1 == cards.size() ? LastTag : IntermediateTag;
        const DeviceBase &card = cards.at(i);
        PackageRequestWriteData *request =
            TGProtocolParser::writeSaveSendCardsParameters(card.comName, card.senderIndex, Timeout, tag, false);
        if (!submitWrite(request, &SaveSendCardParamAccessor::CompletedParameterInfos,
                         Qt::BlockingQueuedConnection, m_token)) {
            finish(false);
            break;
        }
        // The link answers within the request's time-out; a late answer is
        // told apart by the run's token and ignored.
        if (!waitUntil([this] { return m_done; }, 2 * Timeout)) {
            finish(false);
            break;
        }
    }
    m_token = 0;
    return true;
}

void SaveSendCardParamAccessor::CompletedParameterInfos(void *, PackageBase *package)
{
    if (!package)
        return;
    const QString tag = package->getTag();
    if (tokenOf(package) == m_token && m_token != 0 && (tag == LastTag || tag == IntermediateTag)) {
        m_done = true;
        if (!package->isPackageSuccess())
            finish(false);
        else if (tag == LastTag)
            finish(true);
    }
    PackageBase::clear(package);
}

void SaveSendCardParamAccessor::finish(bool success)
{
    if (!success)
        m_failed = true;
    if (m_reported)
        return;
    m_reported = true;
    emit signal_allSetMesReturn(success);
}
