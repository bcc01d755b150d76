// Fuzz harness of a cabinet package (".rcfgx") as the cabinet library opens
// it: the ZIP checks, the extraction into a working folder and the
// description's size. Whatever the package holds, the working folder goes.

#include "cabinetlib/managecabinets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A temporary folder of the harness's own, so that what the library leaves
// there is seen; set before the library first asks for one.
QString privateTemp(const QTemporaryDir &folder)
{
    const QString temp = folder.filePath(QStringLiteral("tmp"));
    QDir().mkpath(temp);
    qputenv("TMPDIR", QFile::encodeName(temp));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
    return temp;
}

} // namespace

int fuzzOneCabinetPackage(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/fuzzcabinet-XXXXXX"));
    if (!folder.isValid())
        return 0;
    static const QString temp = privateTemp(folder);
    const QString path = folder.filePath(QStringLiteral("fuzz.rcfgx"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(qMin<size_t>(size, 4 << 20)));
    }
    ManageCabinets::getInstance()->parseRcfgxFile(path);
    if (!QDir(temp).entryList({QStringLiteral("orvanta-cabinet-*")}, QDir::AllEntries | QDir::Hidden).isEmpty())
        std::abort();
    return 0;
}
