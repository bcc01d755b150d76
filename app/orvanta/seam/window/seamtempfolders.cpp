/*
 * Creates the temporary folders and clears files out of them. make() checks the root before its
 * sub-folders and returns an empty path for a folder it refuses, which deleteRegularFiles() takes
 * as nothing to do.
 */
#include "seam/window/seamtempfolders.h"

#include "seam/data/seamlog.h"
#include "signalfiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool SeamTempFolders::makePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // lstat() does not follow a link, so a link fails the folder test below even if it points to a
    // folder. A new folder is read again, so that it passes through the same checks.
    if (::lstat(native.constData(), &st) != 0) {
        if (errno != ENOENT || ::mkdir(native.constData(), 0700) != 0 || ::lstat(native.constData(), &st) != 0)
            return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // 0077 covers the rights of group and others: 0755 & 0077 is 0055, so such a folder is
    // narrowed to 0700.
    if ((st.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

SeamTempFolders SeamTempFolders::make()
{
    SeamTempFolders folders;
    const QString base = SignalFiles::folderPath();
    if (base.isEmpty()) {
        qCWarning(lcSeam) << "no private folder for the seam temporary files";
        return folders;
    }
    const QString root = base + QStringLiteral("Seam");
    if (!makePrivateFolder(root)) {
        qCWarning(lcSeam) << "seam temporary folder refused:" << root;
        return folders;
    }
    auto sub = [&root](const char *name) {
        const QString path = root + QLatin1String(name);
        if (makePrivateFolder(path))
            return path;
        qCWarning(lcSeam) << "seam temporary folder refused:" << path;
        return QString();
    };
    folders.send = sub("/Send");
    folders.model = sub("/Model");
    folders.hwData = sub("/HWData");
    return folders;
}

bool SeamTempFolders::isRegularFile(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

void SeamTempFolders::deleteRegularFiles(const QString &folder, const QSet<QString> &keep)
{
    // An empty path would make QDir list the current directory.
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        // QDir::Files also lists links to files, hence the second test.
        if (isRegularFile(path) && !keep.contains(QDir::cleanPath(path)))
            QFile::remove(path);
    }
}
