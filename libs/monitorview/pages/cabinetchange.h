#pragma once

#include "monitorview_export.h"

#include <QList>

class CabinetInScreenModelData;
class ScreenModelData;

// The change tests of the monitoring pages. Cabinets are bucketed by their
// identity and size, so a comparison is linear in the number of cabinets;
// positions, rotation angle and centre match within 1e-6 (single precision,
// a difference equal to it still matches).
namespace MonitorChange {

struct CabinetOptions
{
    bool compareOnline = false; // the online state is part of the identity
    bool matchOnce = true;      // an old cabinet answers for one new cabinet only
};

// True when some cabinet of newList has no counterpart in oldList.
MONITORVIEW_EXPORT bool cabinetsChanged(const QList<CabinetInScreenModelData *> &newList,
                                        const QList<CabinetInScreenModelData *> &oldList,
                                        const CabinetOptions &options);

// True when the screen set, a screen's cabinet count or a cabinet changed
// between the model and the snapshot. No snapshot, or no screen on either
// side, counts as changed. The snapshot is made (when null) and replaced by a
// copy of the model in every case.
MONITORVIEW_EXPORT bool screensChanged(const ScreenModelData *model, ScreenModelData *&snapshot,
                                       const CabinetOptions &options);

} // namespace MonitorChange
