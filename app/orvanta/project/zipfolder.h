#pragma once

// Packs a folder into a ZIP archive and unpacks one, checking every entry.
// Every ZIP that the project code reads or writes goes through here.

#include <QString>
#include <QStringList>

namespace ZipFolder {

struct Limits
{
    int maxEntries = 10000;
    qint64 maxEntryBytes = qint64(256) * 1024 * 1024;
    qint64 maxTotalBytes = qint64(1024) * 1024 * 1024;
};

enum class Result {
    Ok,
    CannotOpen,   // missing, unreadable or not a ZIP (a truncated one too)
    BadEntry,     // absolute, leaving the folder, a link, a duplicate, a bad name
    TooLarge,     // too many entries or too many bytes
    Damaged,      // an entry fails to inflate or its checksum
    WriteFailed,  // the target folder or archive cannot be written
};

// Packs every file and folder below folder (the folder itself is not an
// entry; empty folders are kept as folder entries). The archive is written
// to a new file beside archivePath and renamed over it only when complete,
// so a failure leaves an existing archive as it was. An archive the user may
// not write is not replaced. reason gets the user's text when the archive
// itself could not be saved.
Result pack(const QString &folder, const QString &archivePath, QString *error = nullptr, QString *reason = nullptr);

// Unpacks archivePath into folder, which must exist. Entries are refused
// before anything of them is written: the declared sizes against the limits
// and each entry's ratio against 1000:1 before the first entry, and while
// inflating, an entry that gives more than it declares. A refused or damaged
// archive leaves the folder empty. files receives the unpacked files' absolute paths in entry
// order. reason gets the user's text when the archive is there but cannot
// be read (not a regular file, no right, too large), or an entry cannot be
// written into folder (a name too long, a full disk).
Result unpack(const QString &archivePath, const QString &folder, QStringList *files,
              const Limits &limits = Limits(), QString *error = nullptr, QString *reason = nullptr);

// The entry name cleaned to a relative path inside the archive's folder, or
// an empty text when the name must be refused.
QString cleanEntryName(const QString &name);

} // namespace ZipFolder
