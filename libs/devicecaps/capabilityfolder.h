#pragma once

#include "devicecaps_export.h"
#include "serializer.h"

#include <functional>

class DeviceCapability;

// Reads every capability file of a folder: the plain, not hidden files whose
// names end in ".xml", in case-sensitive name order, each into a new record
// through the factory. The record then refers to the sub-records read for
// the factory's element names, with its program list built, and is handed to
// store, which takes it over. A file that cannot be read as XML at all is
// skipped with a log line. Paths are resolved against the folder; the
// process's current directory is neither used nor changed.
DEVICECAPS_EXPORT void readCapabilityFolder(const QString &folder, const Serializer::ObjectFactory &factory,
                                            const std::function<void(DeviceCapability *)> &store);
// The same with the names sorted in the given case sensitivity (the
// controller plug-in lists its files ignoring case).
DEVICECAPS_EXPORT void readCapabilityFolder(const QString &folder, const Serializer::ObjectFactory &factory,
                                            const std::function<void(DeviceCapability *)> &store,
                                            Qt::CaseSensitivity order);
