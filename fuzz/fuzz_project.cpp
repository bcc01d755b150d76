// Fuzz harness of the project archive reader: the ZIP checks, the project
// description, the device, backup and colour files, and the scene files that
// the archive holds.

#include "project/projectarchive.h"

#include "projectrecords.h"
#include "serializer.h"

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
    // The scene files, read the way the editor reads them.
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("SceneInfo"), createSceneInfo);
    factory.insert(QStringLiteral("CabinetInfo"), createCabinetInfo);
    factory.insert(QStringLiteral("DeviceBaseInfo"), createDeviceInfo);
    for (const QString &scene : qAsConst(opened->scenePaths)) {
        SceneInfo info;
        SerializeToXML reader;
        reader.loadXml(&info, scene, factory);
    }
    return 0;
}
