#pragma once

#include "screenconfig_export.h"

#include <QByteArray>
#include <QList>

class ScreenDataInSoftSpace;

// The stored-screen text of the software space written straight from the
// records: the same bytes as the property serialiser's compact JSON of a
// plain root holding copies of the screens (port loads, then cabinets, as
// children of each screen), for the active property set (PropertySet), with
// no copies and no reflection. A full send writes thousands of cabinets per
// card, and the serialiser's per-property variants and maps dominated it.
namespace SoftSpaceJson {

SCREENCONFIG_EXPORT QByteArray screens(const QList<ScreenDataInSoftSpace *> &screens);
SCREENCONFIG_EXPORT QByteArray screen(const ScreenDataInSoftSpace *screen);

} // namespace SoftSpaceJson
