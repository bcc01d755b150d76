#include "harnesses.h"
#include "systemconfig.h"
#include "systemconfigloader.h"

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

// The bytes are the user's "config.cfg", read from memory as the program
// reads the file at its start, then formatted as a save writes it and read
// again; each time its bounded settings lie within their ranges.
int fuzzOneConfigFile(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 1 << 20)));
    const QString name = QStringLiteral("config.cfg");
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    loader->loadFromBytes(bytes, name);
    checkSettingRanges(loader->getSystemConfig());
    QByteArray saved;
    if (loader->saveToBytes(&saved)) {
        SystemConfigLoader::deleteInstance();
        SystemConfigLoader::getInstance()->loadFromBytes(saved, name);
        checkSettingRanges(SystemConfigLoader::getInstance()->getSystemConfig());
    }
    SystemConfigLoader::deleteInstance();
    return 0;
}
