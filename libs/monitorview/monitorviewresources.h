#pragma once

#include "monitorview_export.h"

#include <QString>

namespace MonitorViewResources {

// Registers the monitoring pictures and style sheet (":/resource/...");
// safe to call more than once.
MONITORVIEW_EXPORT void init();
// The monitoring style sheet's text.
MONITORVIEW_EXPORT QString styleSheet();

} // namespace MonitorViewResources
