#pragma once

#include "startup_export.h"

#include <QString>

namespace Startup {

// The folder whose data files (Resource, deciveSupport, Lang, ...) the
// program reads: the running program's folder unless set otherwise, which
// tests do to point at a prepared folder.
STARTUP_EXPORT QString programFolder();
STARTUP_EXPORT void setProgramFolder(const QString &folder);

// A name taken from data may be joined to a folder only when it is a bare
// file name: not empty, no separator, not "." or "..".
STARTUP_EXPORT bool isBareFileName(const QString &name);

} // namespace Startup
