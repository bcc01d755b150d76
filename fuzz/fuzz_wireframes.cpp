#include "harnesses.h"
#include "unpackager.h"

#include <QByteArray>

// What the comm processor does with received bytes: find whole frames, parse
// them, go on behind each. The first byte gives the reply length a waiting
// request expects (0: none waits); the rest is the stream.
int fuzzOneWireFrames(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int count = bytes.size();

    CommPackageRequestThirdGeneration waiting;
    waiting.setReplyDataLength(data[0]);
    waiting.setWaitDataLength(data[0] + CommPackageBase::FrameOverhead);
    void *hint = data[0] ? &waiting : nullptr;

    UnPackagerThirdGeneration unpacker;
    int p = 0;
    while (p < count) {
        int position = p;
        int frameLength = 0;
        const int result = unpacker.GetIntactDatagram(bytes, &position, count, hint, &frameLength);
        if (result != UnPackager::Intact)
            break;
        CommPackageBase *frame = unpacker.UnPackage(bytes, position, frameLength);
        const bool ok = frame && frame->Resultm() == CommResults::ok;
        if (frame) {
            frame->Data();
            frame->Datagram();
        }
        delete frame;
        p = ok ? position + frameLength : position + 1;
    }

    // Each frame reader on its own, at every start the stream allows.
    CommPackageReplyThirdGeneration reply(bytes, 0, count);
    CommPackageRequestThirdGeneration request(bytes, 0, count);
    reply.ReviseOk(bytes, 0, count);
    request.ReviseOk(bytes, 0, count);
    return 0;
}
