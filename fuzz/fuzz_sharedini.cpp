#include "harnesses.h"

#include <safefile.h>

#include <cstdlib>

// The bytes are one of the INI files the main program shares with the
// plug-in ("Language.ini", "DeviceUpdate.ini"), read from memory for both
// keys as the programs read the file. A key that reads is formatted as a
// save would write it and reads back the same.
int fuzzOneSharedIni(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 1 << 16)));
    QVariantMap values;
    if (!SafeFile::iniValues(bytes, &values))
        return 0;
    for (const QString &key : {QStringLiteral("Language"), QStringLiteral("Device")}) {
        const QString value = values.value(key).toString();
        // Only text that UTF-8 carries unchanged can come back unchanged.
        if (value.isEmpty() || QString::fromUtf8(value.toUtf8()) != value)
            continue;
        QByteArray saved;
        if (!SafeFile::iniText({{key, value}}, &saved))
            continue;
        QVariantMap back;
        if (!SafeFile::iniValues(saved, &back) || back.value(key).toString() != value || back.size() != 1)
            std::abort();
    }
    return 0;
}
