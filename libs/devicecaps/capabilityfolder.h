#pragma once

#include "devicecaps_export.h"
#include "fieldrange.h"
#include "serializer.h"

#include <QList>
#include <QString>

#include <functional>

class DeviceCapability;

// What a numeric field of a maker's description in the user's folder can
// mean, as a closed range; a description with a value outside it is left
// out whole. `record` is "DeviceCapability" or the element name of its
// sub-record.
using CapabilityRange = FieldRange;
DEVICECAPS_EXPORT const QList<CapabilityRange> &userCapabilityRanges();
// The value of the range's field in a record read from a file, as the file
// gave it; false when the file did not give it (the default then stands).
DEVICECAPS_EXPORT bool capabilityFieldValue(const DeviceCapability &record, const CapabilityRange &range,
                                            double *value);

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

// The user's own descriptions, beside the other per-user data of the
// programs: "<organisation data folder>/KivoOrv 2012/Devices". An installer
// puts the maker's files there without touching the program folder.
DEVICECAPS_EXPORT QString userCapabilityFolder();
// Tests point the folder elsewhere; an empty path returns to the default.
DEVICECAPS_EXPORT void setUserCapabilityFolderForTesting(const QString &folder);
// Reads the program's folder, then the user's folder: a user's file for the
// same model (and version) replaces the program's through store.
DEVICECAPS_EXPORT void readCapabilityFolders(const QString &programFolder, const Serializer::ObjectFactory &factory,
                                             const std::function<void(DeviceCapability *)> &store,
                                             Qt::CaseSensitivity order = Qt::CaseSensitive);
