#pragma once

// QSettings' INI format, read from and written to bytes in memory, so that
// a settings file is read and saved where it lies, with no copy on a disk.
// Keys are QSettings' keys ("section/key"; keys of [General] have none),
// values the types QSettings gives back for the same text.

#include "safefile_export.h"

#include <QByteArray>
#include <QVariantMap>

namespace SafeFile {

// The keys and values of an INI text; false when a line is not one of the
// format's (QSettings calls that a format error): the lines that are still
// give their keys. codec as QSettings::setIniCodec() takes it, or none.
SAFEFILE_EXPORT bool parseIni(const QByteArray &text, const char *codec, QVariantMap *values);

// The text QSettings would write for values.
SAFEFILE_EXPORT QByteArray formatIni(const QVariantMap &values, const char *codec);

} // namespace SafeFile
