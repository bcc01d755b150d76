// Fuzz harness of a project's open as the user gets it: the archive reader
// (the ZIP checks, the project description, the device, backup and colour
// files) and then the screen editor's check of every scene file the archive
// holds.

#include "editor/scenefile.h"
#include "project/projectarchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

int fuzzOneProjectArchive(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/fuzzproject-XXXXXX"));
    if (!folder.isValid())
        return 0;
    const QString path = folder.filePath(QStringLiteral("fuzz.srcx"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    // Small limits keep one run quick; the checks are the same.
    ZipFolder::Limits limits;
    limits.maxEntries = 200;
    limits.maxEntryBytes = 4 * 1024 * 1024;
    limits.maxTotalBytes = 16 * 1024 * 1024;
    std::unique_ptr<OpenedProject> opened = ProjectArchive::open(path, nullptr, nullptr, limits);
    if (!opened)
        return 0;
    (void)opened->deviceInfos();
    // Every scene file through the check the open makes before it shows a
    // screen; the open stops at the first one refused.
    for (const QString &scene : qAsConst(opened->scenePaths)) {
        SceneFile::Content content;
        if (!SceneFile::load(scene, content))
            break;
    }
    return 0;
}
