#include "project/zipfolder.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <safefile.h>

namespace ZipFolder {

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

// The largest archive that can hold what the limits allow: the data (stored,
// or deflated and grown a little), each entry's local and central header with
// a name, an extra field and a comment of at most 64 KiB, and the end record.
qint64 maxArchiveBytes(const Limits &limits)
{
    const qint64 headers = 2 * (46 + 3 * 65535);
    return limits.maxTotalBytes + limits.maxTotalBytes / 100 + qint64(limits.maxEntries) * headers + 22 + 65535;
}

// The user's text for an entry that could not be written where the archive
// is unpacked.
QString entryWriteFailure(const QString &entry, int error)
{
    if (error == ENAMETOOLONG)
        return QCoreApplication::translate("ZipFolder", "其中的文件名 %1 太长，无法在临时文件夹中解包。").arg(entry);
    if (error == ENOSPC || error == EDQUOT)
        return QCoreApplication::translate("ZipFolder", "临时文件夹所在的磁盘空间不足，无法解包 %1。\n请腾出空间后再打开。")
            .arg(entry);
    return QCoreApplication::translate("ZipFolder", "无法在临时文件夹中解包 %1（%2）。")
        .arg(entry, error ? qt_error_string(error) : QStringLiteral("?"));
}

// Deflate reaches about 1030:1 at best; more is a crafted entry.
constexpr quint64 MaxRatio = 1000;

Result fail(Result result, QString *error, const QString &text)
{
    if (error)
        *error = text;
    return result;
}

void emptyFolder(const QString &folder)
{
    // Only what the unpacking made: the folder is a fresh one of our own.
    QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &name : entries) {
        const QFileInfo info(dir.filePath(name));
        if (info.isDir() && !info.isSymLink())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
}

bool addFile(QuaZip &zip, const QString &name, const QString &path)
{
    QFile in;
    if (!SafeFile::openForReading(&in, path))
        return false;
    QuaZipFile out(&zip);
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(name, path)))
        return false;
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(ChunkSize);
        if (buffer.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (out.write(buffer) != buffer.size())
            return false;
    }
    out.close();
    return out.getZipError() == ZIP_OK;
}

bool addFolder(QuaZip &zip, const QString &name, const QString &path)
{
    QuaZipFile out(&zip);
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(name + QLatin1Char('/'), path)))
        return false;
    out.close();
    return out.getZipError() == ZIP_OK;
}

} // namespace

QString cleanEntryName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QString();
    if (name.startsWith(QLatin1Char('/')))
        return QString();
    // A drive letter ("C:") is absolute on another system.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return QString();
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return QString();
        if (part != QLatin1String("."))
            kept.append(part);
    }
    return kept.join(QLatin1Char('/'));
}

Result pack(const QString &folder, const QString &archivePath, QString *error, QString *reason)
{
    const QFileInfo target(archivePath);
    const QDir source(folder);
    if (!source.exists())
        return fail(Result::WriteFailed, error, QStringLiteral("no folder %1").arg(folder));

    // Refused before anything is packed: a folder, a pipe or a device in the
    // archive's place, or an archive the user may not write.
    SafeFile::Writer writer(target.absoluteFilePath());
    if (!writer.open()) {
        if (reason)
            *reason = writer.reason();
        return fail(Result::WriteFailed, error, writer.reason());
    }

    // Packed in the temporary folder first; the archive is then saved as
    // every other file is, so that a failure keeps the old one and gives the
    // disk's reason.
    QTemporaryFile packed(QDir::tempPath() + QStringLiteral("/OrvantaArchive-XXXXXX"));
    // A failure of the packing is the temporary folder's disk refusing a
    // write: told as the archive's, since it is what the user saves. Looked
    // at before the packed file is gone and its room free again.
    const auto packFailed = [&](const QString &detail) {
        int code = errno;
        if (code != ENOSPC && code != EDQUOT && code != EFBIG && code != EROFS) {
            struct statvfs fs;
            code = ::statvfs(QFile::encodeName(QDir::tempPath()).constData(), &fs) == 0 && fs.f_blocks > 0
                    && fs.f_bavail == 0
                ? ENOSPC
                : 0;
        }
        if (reason && code)
            *reason = SafeFile::writeFailure(target.absoluteFilePath(), code);
        return fail(Result::WriteFailed, error, detail);
    };
    errno = 0;
    if (!packed.open())
        return packFailed(QStringLiteral("cannot write in %1").arg(QDir::tempPath()));
    {
        QuaZip zip(&packed);
        zip.setAutoClose(false);
        // Names are marked UTF-8, so that other tools read Chinese names too.
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            return packFailed(QStringLiteral("cannot create %1").arg(packed.fileName()));
        // Sorted, so that the same folder gives the same archive.
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths.append(it.next());
        paths.sort();
        for (const QString &path : qAsConst(paths)) {
            const QFileInfo info(path);
            if (info.isSymLink())
                continue; // nothing we write is a link; never follow one
            const QString name = source.relativeFilePath(path);
            const bool ok = info.isDir() ? addFolder(zip, name, path) : addFile(zip, name, path);
            if (!ok) {
                const int code = errno;
                zip.close();
                errno = code;
                return packFailed(QStringLiteral("cannot pack %1").arg(name));
            }
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return packFailed(QStringLiteral("cannot finish %1").arg(packed.fileName()));
    }
    // What the packing left in the buffer reaches the disk here.
    errno = 0;
    if (!packed.flush())
        return packFailed(QStringLiteral("cannot finish %1").arg(packed.fileName()));
    if (!packed.seek(0))
        return fail(Result::WriteFailed, error, QStringLiteral("cannot read %1").arg(packed.fileName()));
    while (!packed.atEnd()) {
        const QByteArray chunk = packed.read(ChunkSize);
        if (chunk.isEmpty() && packed.error() != QFileDevice::NoError)
            return fail(Result::WriteFailed, error, QStringLiteral("cannot read %1").arg(packed.fileName()));
        if (!writer.write(chunk)) {
            if (reason)
                *reason = writer.reason();
            return fail(Result::WriteFailed, error, writer.reason());
        }
    }
    if (!writer.commit()) {
        if (reason)
            *reason = writer.reason();
        return fail(Result::WriteFailed, error, writer.reason());
    }
    return Result::Ok;
}

Result unpack(const QString &archivePath, const QString &folder, QStringList *files, const Limits &limits,
              QString *error, QString *reason)
{
    if (reason)
        reason->clear();
    if (files)
        files->clear();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return fail(Result::WriteFailed, error, QStringLiteral("no folder %1").arg(folder));
    QFile archive;
    QString unreadable;
    if (!SafeFile::openForReading(&archive, archivePath, maxArchiveBytes(limits), &unreadable)) {
        // Missing, also as a link that leads nowhere, is told by the caller.
        const QFileInfo there(archivePath);
        if (!there.exists())
            return fail(Result::CannotOpen, error, QStringLiteral("no archive %1").arg(archivePath));
        if (reason)
            *reason = unreadable;
        return fail(Result::CannotOpen, error, QStringLiteral("not a regular file or too large: %1").arg(archivePath));
    }
    QuaZip zip(&archive);
    zip.setAutoClose(false);
    if (!zip.open(QuaZip::mdUnzip))
        return fail(Result::CannotOpen, error, QStringLiteral("not a ZIP archive: %1").arg(archivePath));
    if (zip.getEntriesCount() > limits.maxEntries) {
        return fail(Result::TooLarge, error, QStringLiteral("%1 entries").arg(zip.getEntriesCount()));
    }

    // What the entries declare is checked before anything is written, so
    // that a bomb is refused at once instead of after a gigabyte.
    {
        quint64 declared = 0;
        QuaZipFileInfo64 entry;
        for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
            if (!zip.getCurrentFileInfo(&entry))
                return fail(Result::Damaged, error, QStringLiteral("unreadable entry"));
            declared += entry.uncompressedSize;
            if (entry.uncompressedSize > quint64(limits.maxEntryBytes) || declared > quint64(limits.maxTotalBytes))
                return fail(Result::TooLarge, error, QStringLiteral("entry \"%1\" too large").arg(entry.name));
            if (entry.uncompressedSize > 0
                && entry.uncompressedSize > entry.compressedSize * MaxRatio)
                return fail(Result::TooLarge, error,
                            QStringLiteral("entry \"%1\" inflates beyond %2:1").arg(entry.name).arg(MaxRatio));
        }
        if (zip.getZipError() != UNZ_OK)
            return fail(Result::Damaged, error, QStringLiteral("damaged entry list"));
    }

    QStringList written;
    QSet<QString> seen;
    qint64 total = 0;
    int count = 0;
    Result result = Result::Ok;
    QString text;
    QuaZipFileInfo64 info;
    for (bool more = zip.goToFirstFile(); more && result == Result::Ok; more = zip.goToNextFile()) {
        if (++count > limits.maxEntries) {
            result = Result::TooLarge;
            text = QStringLiteral("too many entries");
            break;
        }
        if (!zip.getCurrentFileInfo(&info)) {
            result = Result::Damaged;
            text = QStringLiteral("unreadable entry");
            break;
        }
        const QString name = cleanEntryName(info.name);
        const quint32 mode = info.externalAttr >> 16;
        if (name.isEmpty() || (mode & S_IFMT) == S_IFLNK || seen.contains(name)) {
            result = Result::BadEntry;
            text = QStringLiteral("refused entry \"%1\"").arg(info.name);
            break;
        }
        seen.insert(name);
        if (info.uncompressedSize > quint64(limits.maxEntryBytes)) {
            result = Result::TooLarge;
            text = QStringLiteral("entry \"%1\" too large").arg(info.name);
            break;
        }
        const QString path = root + QLatin1Char('/') + name;
        const bool isFolder = info.name.endsWith(QLatin1Char('/'));
        const QString parent = isFolder ? path : QFileInfo(path).absolutePath();
        if (!QDir().mkpath(parent)) {
            const int why = errno;
            result = Result::WriteFailed;
            text = QStringLiteral("cannot make %1").arg(parent);
            if (reason)
                *reason = entryWriteFailure(info.name, why);
            break;
        }
        const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
        if (canonicalParent != root && !canonicalParent.startsWith(root + QLatin1Char('/'))) {
            result = Result::BadEntry;
            text = QStringLiteral("entry \"%1\" leaves the folder").arg(info.name);
            break;
        }
        if (isFolder)
            continue;

        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly)) {
            result = Result::Damaged;
            text = QStringLiteral("cannot read entry \"%1\"").arg(info.name);
            break;
        }
        QFile out(path);
        errno = 0;
        if (out.exists() || !out.open(QIODevice::WriteOnly)) {
            const int why = errno ? errno : EEXIST;
            result = Result::WriteFailed;
            text = QStringLiteral("cannot write %1").arg(path);
            if (reason)
                *reason = entryWriteFailure(info.name, why);
            break;
        }
        written.append(path);
        qint64 entryBytes = 0;
        // The declared sizes may lie: count what really comes out.
        while (result == Result::Ok) {
            const QByteArray chunk = in.read(ChunkSize);
            if (chunk.isEmpty())
                break;
            entryBytes += chunk.size();
            total += chunk.size();
            if (quint64(entryBytes) > info.uncompressedSize || entryBytes > limits.maxEntryBytes
                || total > limits.maxTotalBytes) {
                result = Result::TooLarge;
                text = QStringLiteral("entry \"%1\" too large").arg(info.name);
            } else if (out.write(chunk) != chunk.size()) {
                const int why = errno;
                result = Result::WriteFailed;
                text = QStringLiteral("cannot write %1").arg(path);
                if (reason)
                    *reason = entryWriteFailure(info.name, why);
            }
        }
        out.close();
        if (result != Result::Ok)
            break;
        if (in.getZipError() != UNZ_OK || !in.atEnd()) {
            result = Result::Damaged;
            text = QStringLiteral("entry \"%1\" is damaged").arg(info.name);
            break;
        }
        in.close();
        if (in.getZipError() != UNZ_OK) {
            result = Result::Damaged;
            text = QStringLiteral("entry \"%1\" fails its checksum").arg(info.name);
            break;
        }
    }
    if (result == Result::Ok && zip.getZipError() != UNZ_OK) {
        result = Result::Damaged;
        text = QStringLiteral("damaged entry list");
    }
    zip.close();
    if (result != Result::Ok) {
        emptyFolder(root);
        return fail(result, error, text);
    }
    if (files)
        *files = written;
    return Result::Ok;
}

} // namespace ZipFolder
