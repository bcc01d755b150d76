/*
 * Gives an opened project's cabinet types and package files a place in the cabinet library. The
 * base copyPackage works with plain files under cabinetDir(), while ManageCabinetsLibrary passes
 * each call on to the ManageCabinets singleton. Both copyPackage versions return a path even when
 * copying fails, so the caller learns of a failure through reason alone.
 */
#include "project/projecthost.h"

#include "cabinetlib/managecabinets.h"

#include <QFile>
#include <QFileInfo>

#include <safefile.h>

QString ProjectCabinetLibrary::copyPackage(const QString &source, const QString &fileName, QString *reason)
{
    const QString target = cabinetDir() + fileName;
    // A file already at the target is kept without comparing contents, and reason stays untouched,
    // as it does for an empty source.
    if (!source.isEmpty() && !QFileInfo::exists(target)) {
        // A failed copy is told through reason; the name stays the library's.
        QString failure;
        if (!SafeFile::copyFile(source, target, qint64(1024) * 1024 * 1024, &failure) && reason)
            *reason = failure;
    }
    return target;
}

QList<CabinetData *> ManageCabinetsLibrary::cabinets() const
{
    return ManageCabinets::getInstance()->getCabinets();
}

bool ManageCabinetsLibrary::appendCabinets(const QList<CabinetData *> &types, QString *reason)
{
    ManageCabinets *library = ManageCabinets::getInstance();
    if (library->appendCabinet(types))
        return true;
    // The text is fetched only after a failed append; on success reason keeps its old value.
    if (reason)
        *reason = library->libraryError();
    return false;
}

QString ManageCabinetsLibrary::cabinetDir() const
{
    return ManageCabinets::getInstance()->cabinetDir();
}

QString ManageCabinetsLibrary::copyPackage(const QString &source, const QString &fileName, QString *reason)
{
    if (source.isEmpty())
        return cabinetDir() + fileName;
    ManageCabinets *library = ManageCabinets::getInstance();
    const QString copied = library->copyIntoLibrary(source, fileName);
    // A package that cannot be copied leaves the entry pointing where it would be.
    if (copied.isEmpty() && reason)
        *reason = library->lastPackageError();
    return copied.isEmpty() ? cabinetDir() + fileName : copied;
}
