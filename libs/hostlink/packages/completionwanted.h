#pragma once

#include "packagebase.h"

#include <QMetaMethod>

// Whether anyone is connected for `request`'s completion. Whoever makes a
// reply nobody takes (its receiver went while the request was in flight)
// frees it.
inline bool completionWanted(const PackageBase *request)
{
    // isSignalConnected is protected in QObject; a member pointer formed
    // through a subclass reads it for any object.
    struct Peek : QObject
    {
        static bool connected(const QObject *object, const QMetaMethod &signal)
        {
            return (object->*(&Peek::isSignalConnected))(signal);
        }
    };
    return request && Peek::connected(request, QMetaMethod::fromSignal(&PackageBase::CompleteRequestEvent));
}
