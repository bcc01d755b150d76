#include "unpackager.h"

#include "runningthread.h"

#include <QThread>

UnPackager::~UnPackager() = default;

CommPackageBase *UnPackager::UnPackage(const QByteArray &, int, int)
{
    return nullptr;
}

CommPackageBase *UnPackager::UnPackageFor(CommPackageRequestBase *, const QByteArray &bytes, int start,
                                          int frameLength)
{
    return UnPackage(bytes, start, frameLength);
}

int UnPackager::GetIntactDatagram(const QByteArray &, int *, int, void *, int *frameLength)
{
    if (frameLength)
        *frameLength = 0;
    return NoFrame;
}

UnPackagerThirdGeneration::~UnPackagerThirdGeneration() = default;

CommPackageBase *UnPackagerThirdGeneration::UnPackage(const QByteArray &bytes, int start, int frameLength)
{
    if (CommPackageBase::byteAt(bytes, start) == 0x55 && CommPackageBase::byteAt(bytes, start + 1) == 0xAA)
        return new CommPackageRequestThirdGeneration(bytes, start, frameLength);
    return new CommPackageReplyThirdGeneration(bytes, start, frameLength);
}

CommPackageBase *UnPackagerThirdGeneration::UnPackageFor(CommPackageRequestBase *waiting, const QByteArray &bytes,
                                                         int start, int frameLength)
{
    const bool request =
        CommPackageBase::byteAt(bytes, start) == 0x55 && CommPackageBase::byteAt(bytes, start + 1) == 0xAA;
    // The kept reply lives on the request's thread: only there is it used.
    if (!request && waiting && waiting->thread() == runningThread()) {
        if (auto *frame = qobject_cast<CommPackageRequestThirdGeneration *>(waiting)) {
            if (CommPackageReplyThirdGeneration *reply = frame->takeSpareReply()) {
                reply->parseAgain(bytes, start, frameLength);
                return reply;
            }
        }
    }
    return UnPackage(bytes, start, frameLength);
}

int UnPackagerThirdGeneration::GetIntactDatagram(const QByteArray &bytes, int *position, int length, void *hint,
                                                 int *frameLength)
{
    *frameLength = 0;
    int p = *position;
    if (length - p < 2)
        return NeedMore;
    while (p < length) {
        int result;
        int at = p;
        const int replyHead = m_reply.FindPackHead(bytes, p, length);
        if (replyHead == 2) {
            result = m_reply.GetIntactDatagram(bytes, &at, length, hint, frameLength);
        } else if (replyHead == 3) {
            const int requestHead = m_request.FindPackHead(bytes, p, length);
            if (requestHead == 2)
                result = m_request.GetIntactDatagram(bytes, &at, length, hint, frameLength);
            else
                result = requestHead == 1 ? NeedMore : NoFrame;
        } else {
            result = NeedMore;
        }
        if (result == Intact || result == NeedMore) {
            *position = p;
            return result;
        }
        ++p;
    }
    *frameLength = 0;
    return NoFrame;
}
