/*
 * Plays the device link for the readers under test by answering their read requests from a byte
 * image. SendRequestReadData only queues; run takes the requests in order, builds a reply for each
 * and emits it. A handler may queue its next read from within that signal, and the same loop then
 * picks it up.
 */
#include "fuzzimageproxy.h"

FuzzImageProxy::FuzzImageProxy(quint32 base, const QByteArray &image)
    : m_base(base)
    , m_image(image)
{
}

FuzzImageProxy::~FuzzImageProxy()
{
    // Requests left over by run's limit are still owned here.
    for (PackageRequestReadData *request : qAsConst(m_pending))
        PackageBase::clear(request);
}

bool FuzzImageProxy::SendRequestReadData(PackageRequestReadData *request)
{
    // The readers never ask for more than the software space holds.
    if (!request || request->getReplyDataLength() <= 0 || request->getReplyDataLength() > 0x66000)
        return false;
    // The proxy owns the request from here on; a refused one is not taken over.
    m_pending.append(request);
    return true;
}

void FuzzImageProxy::run(int limit)
{
    while (!m_pending.isEmpty() && limit-- > 0) {
        PackageRequestReadData *request = m_pending.takeFirst();
        const int length = request->getReplyDataLength();
        QByteArray data(length, '\0');
        // Signed 64 bits keep an address below the base negative, so it reads as zero instead of
        // wrapping round.
        const qint64 from = qint64(request->address()) - qint64(m_base);
        for (int i = 0; i < length; ++i) {
            const qint64 at = from + i;
            if (at >= 0 && at < m_image.size())
                data[i] = m_image.at(int(at));
        }
        auto *reply = new PackageRequestReadData(request->getPortName(), 0xFE, quint8(request->getDesAddr()),
                                                 quint8(request->getDeviceType()), request->getPortAddr(),
                                                 quint16(request->getScanBoardAddr()), request->getHighAddr(),
                                                 request->getLowAddr(), 0, request->getTimeout(), request->getTag(),
                                                 CommResults::ok, length);
        reply->setData(data);
        reply->setDataLength(unsigned(data.size()));
        reply->setCommResult(CommResults::ok);
        reply->setPackResult(PackageResults::ok);
        reply->setAckCode(0);
        reply->setUserToken(request->getUserToken());
        emit request->CompleteRequestEvent(this, reply);
        // Released only after the emit, as the request is the signal's sender.
        PackageBase::clear(request);
    }
}
