#include "harnesses.h"
#include "sharedini.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

// The bytes are one of the INI files the main program shares with the
// plug-in ("Language.ini", "DeviceUpdate.ini"), read for both keys as the
// programs read them. A key that reads is written into a fresh file and
// reads back the same.
int fuzzOneSharedIni(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    const QString path = folder.filePath(QStringLiteral("Language.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(qMin<size_t>(size, 1 << 16)));
    }
    const QString again = folder.filePath(QStringLiteral("again.ini"));
    for (const QString &key : {QStringLiteral("Language"), QStringLiteral("Device")}) {
        QString value;
        const bool read = SharedIni::readIni(path, key, value);
        if (read != !value.isEmpty())
            std::abort();
        // Only text that UTF-8 carries unchanged can come back unchanged.
        if (!read || QString::fromUtf8(value.toUtf8()) != value)
            continue;
        QFile::remove(again);
        if (!SharedIni::writeIni(again, key, value))
            continue;
        QString back;
        if (!SharedIni::readIni(again, key, back) || back != value)
            std::abort();
    }
    return 0;
}
