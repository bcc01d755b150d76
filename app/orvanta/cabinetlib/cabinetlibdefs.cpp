/*
 * Turns a cabinet type's maker, name and pixel size into the name and relative path of its package
 * file, and decides whether paths lie in a given folder. Names pass isSafeNamePart() before they
 * become part of a file name, and a refused name travels on as an empty string that callers must
 * test. Path comparisons go through resolved(), so links and relative spellings of one place
 * compare equal. Apart from these, it reads boolean switches from an INI file in the program
 * folder.
 */
#include "cabinetlib/cabinetlibdefs.h"

#include "orvantadefines.h"
#include "programfolder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariantMap>

#include <safefile.h>

namespace CabinetLib {

namespace {
// A few switches of the maker's: a kilobyte is plenty.
constexpr qint64 MaxManufactureIniBytes = 64 * 1024;
} // namespace

// The file is read again on each call. A missing file is normal and stays silent, while one that
// exists but cannot be read is logged.
bool readManufactureIni(const QString &fileName, const QString &key)
{
    const QString path = Startup::programFolder() + QDir::separator() + fileName;
    if (!QFileInfo::exists(path))
        return false;
    QVariantMap values;
    QString reason;
    // An unreadable switch file leaves the switch off.
    if (!SafeFile::readIni(path, MaxManufactureIniBytes, &values, &reason)) {
        qWarning().noquote() << reason;
        return false;
    }
    return values.value(key, false).toBool();
}

bool isQemSupported()
{
    return readManufactureIni(SYS_MANUFACTURE_CFG_NAME, SYS_SUPPORT_QEM_KEY);
}

// "." and ".." are refused only as the whole text: "P2.5" and "a..b" pass.
bool isSafeNamePart(const QString &part)
{
    return !part.isEmpty() && !part.contains(QLatin1Char('/')) && !part.contains(QLatin1Char('\\'))
        && part != QLatin1String("..") && part != QLatin1String(".") && !part.contains(QChar(0));
}

QString packageFileName(const QString &maker, const QString &name, int width, int height)
{
    if (!isSafeNamePart(maker) || !isSafeNamePart(name))
        return QString();
    // One substitution for all four: a "%1" typed in a name stays text.
    return QStringLiteral("%1_%2_%3x%4.rcfgx").arg(maker, name, QString::number(width), QString::number(height));
}

QString packageConfigPath(const QString &maker, const QString &name, int width, int height)
{
    const QString file = packageFileName(maker, name, width, height);
    return file.isEmpty() ? QString() : SYS_CABINETS_FILE_PATH + QLatin1Char('/') + file;
}

// canonicalFilePath() gives an empty string for a path that does not exist. If /data links to
// /mnt/d, a new /data/a.rcfgx still becomes /mnt/d/a.rcfgx. With the folder missing too, only the
// text of the path is tidied.
static QString resolved(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // Not there (yet): resolve the folder part, keep the name.
    const QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
    return dir.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : dir + QLatin1Char('/') + info.fileName();
}

QString packageConfigPath(const QString &filePath, const QString &maker, const QString &name, int width,
                          int height)
{
    if (!filePath.isEmpty()) {
        const QFileInfo info(filePath);
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + SYS_CABINETS_FILE_PATH;
        // A package in the library folder keeps its real file name, so "A_B_64x32_1.rcfgx" is not
        // turned back into "A_B_64x32.rcfgx", which may belong to another type.
        if (isSafeNamePart(info.fileName()) && resolved(info.absolutePath()) == resolved(folder))
            return SYS_CABINETS_FILE_PATH + QLatin1Char('/') + info.fileName();
    }
    return packageConfigPath(maker, name, width, height);
}

bool isInsideFolder(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    QString base = QFileInfo(folder).canonicalFilePath();
    if (base.isEmpty())
        return false;
    // The closing slash makes the prefix test stop at a folder boundary: without it "/a/library/x"
    // would count as inside "/a/lib".
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString target = resolved(path);
    return target.startsWith(base) && target.size() > base.size();
}

// "A_B.v2.rcfgx" gives "A_B", a name without a dot comes back whole, and ".x" gives an empty
// string.
QString baseNameOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace CabinetLib
