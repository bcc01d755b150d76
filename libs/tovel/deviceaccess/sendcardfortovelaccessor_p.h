#pragma once

#include "sendcardfortovelaccessor.h"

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

} // namespace Tovel
