#include "datapackage.h"
#include "harnesses.h"
#include "loadprogramaccessor.h"

#include <QFile>
#include <QTemporaryDir>

// The bytes are the description XML of a program package.
int fuzzOnePackageDescription(const uint8_t *data, size_t size)
{
    // One folder for the whole run; the file is rewritten for every input.
    static QTemporaryDir dir;
    if (!dir.isValid())
        return 0;
    const QString path = dir.filePath(QStringLiteral("pConfig.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    KV::KLoad::DataPackage package;
    KV::Load::LoadProgramAccessor::getXmlInfo(path, package);
    KV::Load::LoadProgramAccessor accessor(nullptr);
    int model = -1;
    QString version;
    accessor.readXmlFileInfo(path, model, version);
    return 0;
}
