#include "harnesses.h"
#include "systemconfig.h"
#include "systemconfigloader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Whatever the loader took lies within the ranges of its bounded settings.
void checkSettingRanges(const SystemConfig *config)
{
    for (const SystemSettingRange &range : systemSettingRanges()) {
        const QObject *record = config;
        if (qstrcmp(range.record, "PrestorePicture") == 0)
            record = config->getPrestorePicture();
        else if (qstrcmp(range.record, "SystemConfig") != 0)
            std::abort();
        const int value = record->property(range.field).toInt();
        if (value < range.lowest || value > range.highest)
            std::abort();
    }
}

} // namespace

// The bytes are the user's "config.cfg", read as the program reads it at its
// start, then written and read again; each time its bounded settings lie
// within their ranges.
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
    checkSettingRanges(loader->getSystemConfig());
    const QString again = QStringLiteral("again.cfg");
    if (loader->saveToFile(again, folder.path())) {
        SystemConfigLoader::deleteInstance();
        SystemConfigLoader::getInstance()->LoadFromFile(again, folder.path());
        checkSettingRanges(SystemConfigLoader::getInstance()->getSystemConfig());
    }
    SystemConfigLoader::deleteInstance();
    return 0;
}
