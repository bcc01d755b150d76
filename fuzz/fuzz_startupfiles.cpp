#include "harnesses.h"
#include "systemconfigloader.h"

#include <QFile>
#include <QTemporaryDir>

// The bytes are the user's "config.cfg", read as the program reads it at its
// start, then written and read again.
int fuzzOneConfigFile(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    const QString name = QStringLiteral("config.cfg");
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(qMin<size_t>(size, 1 << 20)));
    }
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    loader->LoadFromFile(name, folder.path());
    const QString again = QStringLiteral("again.cfg");
    if (loader->saveToFile(again, folder.path())) {
        SystemConfigLoader::deleteInstance();
        SystemConfigLoader::getInstance()->LoadFromFile(again, folder.path());
    }
    SystemConfigLoader::deleteInstance();
    return 0;
}
