#pragma once

#include <QString>
#include <QStringList>

// ZIP reading and writing of cabinet packages. Extraction checks every entry
// before anything is written: an absolute or escaping name, a backslash or
// drive letter, a symbolic link, two entries with the same cleaned name, more
// than maxEntries entries, an entry above maxEntryBytes or more than
// maxTotalBytes in all (declared, and counted while inflating), an entry
// that declares more than 1000 times its compressed size or inflates beyond
// what it declares refuse the whole archive, and whatever was already
// written is removed again.
namespace CabinetArchive {

struct Limits
{
    int maxEntries = 10000;
    qint64 maxEntryBytes = qint64(256) * 1024 * 1024;
    qint64 maxTotalBytes = qint64(1024) * 1024 * 1024;
};

// Extracts zipPath into the existing folder targetDir. On success files
// holds the extracted file paths in archive order.
bool extract(const QString &zipPath, const QString &targetDir, QStringList *files,
             QString *error = nullptr, const Limits &limits = Limits());

// Packs every file directly inside folder (no sub-folders) into zipPath.
bool compressFlatFolder(const QString &zipPath, const QString &folder);

} // namespace CabinetArchive
