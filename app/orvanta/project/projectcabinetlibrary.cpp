#include "project/projecthost.h"

#include "cabinetlib/managecabinets.h"

#include <QFile>
#include <QFileInfo>

#include <safefile.h>

QString ProjectCabinetLibrary::copyPackage(const QString &source, const QString &fileName)
{
    const QString target = cabinetDir() + fileName;
    if (!source.isEmpty() && !QFileInfo::exists(target))
        SafeFile::copyFile(source, target, qint64(1024) * 1024 * 1024);
    return target;
}

QList<CabinetData *> ManageCabinetsLibrary::cabinets() const
{
    return ManageCabinets::getInstance()->getCabinets();
}

void ManageCabinetsLibrary::appendCabinets(const QList<CabinetData *> &types)
{
    ManageCabinets::getInstance()->appendCabinet(types);
}

QString ManageCabinetsLibrary::cabinetDir() const
{
    return ManageCabinets::getInstance()->cabinetDir();
}

QString ManageCabinetsLibrary::copyPackage(const QString &source, const QString &fileName)
{
    if (source.isEmpty())
        return cabinetDir() + fileName;
    const QString copied = ManageCabinets::getInstance()->copyIntoLibrary(source, fileName);
    // A package that cannot be copied leaves the entry pointing where it would be.
    return copied.isEmpty() ? cabinetDir() + fileName : copied;
}
