/*
 * Resolves the data folder, preferring one set by setProgramFolder; setting an empty string
 * returns to the default.
 */
#include "programfolder.h"
#include "installpaths.h"

#include <QCoreApplication>

namespace Startup {

namespace {
QString &overriddenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return InstallPaths::dataFolder();
}

void setProgramFolder(const QString &folder)
{
    overriddenFolder() = folder;
}

bool isBareFileName(const QString &name)
{
    // Both separators are refused on every platform, so "a/b" and "a\b" fail while "a..b" passes.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace Startup
