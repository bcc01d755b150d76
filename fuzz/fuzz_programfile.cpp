#include "cryptrc2.h"
#include "harnesses.h"
#include "loadprogramaccessor.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

// The bytes are a program file of a package, as the loader reads it before
// a load: deciphered from the package folder into its private copy. A copy
// is made only of a file the cipher could have written, and holds exactly
// the bytes that file's size stands for.
int fuzzOneProgramFile(const uint8_t *data, size_t size)
{
    if (!CryptRc2::isAvailable())
        return 0;
    static QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    const QByteArray stored(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 1 << 20)));
    {
        QFile file(folder.filePath(QStringLiteral("a.bin")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(stored);
    }
    static bool described = false;
    if (!described) {
        QFile file(folder.filePath(QStringLiteral("pConfig.xml")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        // No program file of its own: the load ends at once and leaves the
        // package folder set.
        file.write("<?xml version=\"1.0\"?>\n<DataPackage><ModuleID>0</ModuleID></DataPackage>\n");
        described = true;
    }
    KV::Load::LoadProgramAccessor accessor(nullptr);
    if (accessor.update(folder.path()) != 4)
        std::abort();
    QString copy;
    const bool ok = accessor.rcFile(QStringLiteral("a.bin"), copy);
    if (!ok)
        return 0;
    const qint64 plain = QFileInfo(copy).size();
    if (CryptRc2::storedLength(plain) != stored.size()
        || KV::Load::LoadProgramAccessor::getFileTotalLength(copy) != plain)
        std::abort();
    QByteArray expected;
    if (!CryptRc2::decryptUnits(stored, &expected) || expected.size() != plain)
        std::abort();
    QFile::remove(copy);
    return 0;
}
