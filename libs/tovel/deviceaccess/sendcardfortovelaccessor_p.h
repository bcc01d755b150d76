#pragma once

#include "sendcardfortovelaccessor.h"

#include "tgprotocolparser.h"

namespace Tovel {

// A request the proxy refuses ends the operation at once with the step's text.
template<typename Slot>
void SendCardforTovelAccessor::sendRead(PackageRequestReadData *request, Slot slot, const QString &refusedMessage)
{
    if (!submitRead(request, slot, Qt::AutoConnection, m_uOpToken))
        fail(refusedMessage);
}

// Writes complete blocking: the proxy's thread waits until the slot has run.
template<typename Slot>
void SendCardforTovelAccessor::sendWrite(PackageRequestWriteData *request, Slot slot, const QString &refusedMessage)
{
    if (!submitWrite(request, slot, Qt::BlockingQueuedConnection, m_uOpToken))
        fail(refusedMessage);
}

// The colour block begins with the brightness byte, which no page edits: a
// colour write gives the controller back the brightness it reported, so that
// a contrast or hue change does not darken the picture.
inline PackageRequestWriteData *colourBlockWrite(const QString &port, unsigned char sender, const QString &tag,
                                                 unsigned char brightness, unsigned char contrast,
                                                 unsigned char acutance, unsigned char saturation, short hue)
{
    PackageRequestWriteData *request =
        TGProtocolParser::writesenderVideoAllParas(port, sender, 3000, tag, contrast, acutance, saturation, hue);
    if (request) {
        QByteArray data = request->data();
        if (!data.isEmpty()) {
            data[0] = char(brightness);
            request->setData(data);
        }
    }
    return request;
}

} // namespace Tovel
