/*
 * Unpacks ZIP packages in two passes over the same archive and packs flat folders. The first pass
 * reads names and declared sizes into a list and can refuse the archive while the disk is still
 * untouched. The second pass walks the entries again in the same order, inflates them in blocks
 * and counts the real bytes against the list and the limits. It records each file and folder it
 * creates, so that a failure there can be undone without touching what existed before.
 */
#include "cabinetlib/cabinetarchive.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>

#include <safefile.h>

Q_LOGGING_CATEGORY(lcCabinetArchive, "orvanta.cabinetlib.archive", QtInfoMsg)

namespace CabinetArchive {

namespace {

// Deflate reaches about 1030:1 at best; more is a crafted entry.
constexpr quint64 kMaxRatio = 1000;

// Logs and returns false, so a caller can leave with "return fail(...)"; error may be null.
bool fail(QString *error, const QString &text)
{
    qCWarning(lcCabinetArchive) << text;
    if (error)
        *error = text;
    return false;
}

// The entry's name as a relative path that stays inside the target, or empty.
QString safeRelativeName(const QString &raw)
{
    // Checked on the raw name, since a backslash or a leading slash is a separator or a root on
    // some platforms and cleaning could hide it. An embedded null character could cut the name
    // short in a system call.
    if (raw.isEmpty() || raw.contains(QLatin1Char('\\')) || raw.startsWith(QLatin1Char('/'))
        || raw.contains(QChar(0)))
        return QString();
    // Refuses a drive prefix such as "C:x", which counts as neither absolute nor starting with a
    // slash.
    if (raw.size() >= 2 && raw.at(1) == QLatin1Char(':'))
        return QString();
    // Cleaning resolves inner dots, so the test below sees where the path really ends:
    // "a/../b.txt" becomes "b.txt" and passes, "a/../../b.txt" becomes "../b.txt" and is refused.
    const QString cleaned = QDir::cleanPath(raw);
    if (cleaned == QLatin1String(".") || cleaned == QLatin1String("..")
        || cleaned.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(cleaned))
        return QString();
    return cleaned;
}

bool isSymlink(const QuaZipFileInfo64 &info)
{
    // Unix mode in the high half of the external attributes.
    const quint32 mode = info.externalAttr >> 16;
    // The mask keeps the file type bits: a link with mode 0120777 gives 0120000, a plain file with
    // 0100644 gives 0100000.
    return (mode & 0170000) == 0120000;
}

// Files go first because rmdir removes only empty folders. The folders were listed parent before
// child, so they are taken from the end.
void removeCreated(const QStringList &files, const QStringList &dirs)
{
    for (const QString &file : files)
        QFile::remove(file);
    for (int i = dirs.size() - 1; i >= 0; --i)
        QDir().rmdir(dirs.at(i));
}

} // namespace

bool extract(const QString &zipPath, const QString &targetDir, QStringList *files, QString *error,
             const Limits &limits)
{
    if (files)
        files->clear();
    // canonicalFilePath is empty for a path that does not exist. It also resolves links, which
    // gives makePath a fixed end point to compare with.
    const QString target = QFileInfo(targetDir).canonicalFilePath();
    if (target.isEmpty())
        return fail(error, QStringLiteral("extraction folder missing: %1").arg(targetDir));

    // Opened here, so that a pipe or a device in its place is refused
    // instead of read.
    QFile archive;
    QString refused;
    if (!SafeFile::openForReading(&archive, zipPath, limits.maxTotalBytes, &refused))
        return fail(error, refused);
    QuaZip zip(&archive);
    // The device is the local QFile above, so closing it is left to that object and not to QuaZip.
    zip.setAutoClose(false);
    if (!zip.open(QuaZip::mdUnzip))
        return fail(error, QStringLiteral("not a readable ZIP: %1").arg(zipPath));

    // First pass: names and counts only, nothing written.
    struct Entry
    {
        QString name;
        bool dir;
        quint64 size;
    };
    QList<Entry> entries;
    QSet<QString> seen;
    int count = 0;
    // The declared sizes refuse a bomb before anything is inflated.
    quint64 declared = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (++count > limits.maxEntries)
            return fail(error, QStringLiteral("too many entries in %1").arg(zipPath));
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return fail(error, QStringLiteral("unreadable entry in %1").arg(zipPath));
        // A trailing slash marks a folder. It is cut off before the check, so "sub/" is kept as
        // "sub", while a bare "/" becomes empty and is refused.
        const bool dir = info.name.endsWith(QLatin1Char('/'));
        const QString name = safeRelativeName(dir ? info.name.chopped(1) : info.name);
        if (name.isEmpty())
            return fail(error, QStringLiteral("entry leaves the folder: %1").arg(info.name));
        if (isSymlink(info))
            return fail(error, QStringLiteral("symbolic link entry: %1").arg(info.name));
        // Compares cleaned names, so "a/b" and "a//b" collide, and so do a file "a" and a folder
        // "a/".
        if (seen.contains(name))
            return fail(error, QStringLiteral("duplicate entry: %1").arg(info.name));
        seen.insert(name);
        declared += info.uncompressedSize;
        if (info.uncompressedSize > quint64(limits.maxEntryBytes) || declared > quint64(limits.maxTotalBytes))
            return fail(error, QStringLiteral("archive too large: %1").arg(zipPath));
        // With 1000 compressed bytes an entry may declare up to 1000000 bytes; 1000001 is refused.
        // An empty entry passes, since 0 is not greater than 0.
        if (info.uncompressedSize > info.compressedSize * kMaxRatio)
            return fail(error, QStringLiteral("entry inflates beyond %1:1: %2").arg(kMaxRatio).arg(info.name));
        entries.append({name, dir, info.uncompressedSize});
    }
    // The loop ends at the last entry and on a read error alike; the error code tells the two
    // apart.
    if (zip.getZipError() != UNZ_OK)
        return fail(error, QStringLiteral("broken ZIP: %1").arg(zipPath));

    QStringList createdFiles;
    QStringList createdDirs;
    // Ends the second pass on a failure: undoes what was created, empties the caller's list and
    // returns false through fail.
    auto abort = [&](const QString &text) {
        removeCreated(createdFiles, createdDirs);
        if (files)
            files->clear();
        return fail(error, text);
    };
    auto makePath = [&](const QString &dirPath) {
        QStringList missing;
        // Climbs from the wanted folder to the first one that exists, or to the target, and puts
        // the outer folders in front. If "a" exists, "a/b/c" yields "a/b" and then "a/b/c". Making
        // them one by one lets createdDirs hold just the new ones.
        for (QString d = dirPath; d != target && !QFileInfo::exists(d); d = QFileInfo(d).path())
            missing.prepend(d);
        for (const QString &d : missing) {
            if (!QDir().mkdir(d))
                return false;
            createdDirs.append(d);
        }
        return true;
    };

    qint64 total = 0;
    int index = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile(), ++index) {
        // The first pass appended one item for each entry it let through and gave up on any other,
        // so the index matches the archive order.
        const Entry &entry = entries.at(index);
        const QString outPath = target + QLatin1Char('/') + entry.name;
        if (entry.dir) {
            if (!makePath(outPath))
                return abort(QStringLiteral("cannot make folder %1").arg(outPath));
            continue;
        }
        if (!makePath(QFileInfo(outPath).path()))
            return abort(QStringLiteral("cannot make folder for %1").arg(outPath));
        // exists() follows links and is false for a dangling one, hence the separate link test.
        if (QFileInfo::exists(outPath) || QFileInfo(outPath).isSymLink())
            return abort(QStringLiteral("entry exists already: %1").arg(outPath));
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            return abort(QStringLiteral("cannot read entry %1").arg(entry.name));
        QFile out(outPath);
        // NewOnly makes the open fail if the file has appeared since the check above, so nothing
        // is overwritten.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return abort(QStringLiteral("cannot write %1").arg(outPath));
        // Listed after the open succeeded, so a file of someone else is never on the list, and
        // before the first write, so a half-written one is.
        createdFiles.append(outPath);
        qint64 entryBytes = 0;
        char buffer[65536];
        for (;;) {
            const qint64 got = in.read(buffer, sizeof buffer);
            if (got < 0)
                return abort(QStringLiteral("broken entry %1").arg(entry.name));
            if (got == 0)
                break;
            entryBytes += got;
            total += got;
            // Tested before the block is written. An entry that declares 10 bytes but delivers a
            // first block of 65536 is refused with none of that block on the disk.
            if (quint64(entryBytes) > entry.size || entryBytes > limits.maxEntryBytes || total > limits.maxTotalBytes)
                return abort(QStringLiteral("archive too large: %1").arg(zipPath));
            if (out.write(buffer, got) != got)
                return abort(QStringLiteral("cannot write %1").arg(outPath));
        }
        in.close();
        // The checksum is compared when the entry is closed, so damaged data that inflated without
        // an error shows up here.
        if (in.getZipError() != UNZ_OK)
            return abort(QStringLiteral("broken entry %1").arg(entry.name));
        out.close();
        if (files)
            files->append(outPath);
    }
    return true;
}

bool compressFlatFolder(const QString &zipPath, const QString &folder)
{
    return JlCompress::compressDir(zipPath, folder, false);
}

} // namespace CabinetArchive
