#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

// Where the programs find what they read. In a build tree the data files,
// translations and private libraries stand beside the programs (bin/, lib/);
// installed, the programs are in bin/, the data in share/orvanta/, the
// translations in share/orvanta/translations/ and the private libraries in
// the private library folder below the prefix. A build tree is told by its
// layout (see isBesideLayout), so that it keeps working.
namespace InstallPaths {

// The installed data folder of programs in `programFolder`.
inline QString sharedDataFolder(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/orvanta"));
}

// True where `programFolder` is a build tree's bin/: the device descriptions
// are copied beside the programs there and nowhere in an installation.
inline bool isBesideLayout(const QString &programFolder)
{
    return QFileInfo(programFolder + QStringLiteral("/Devices")).isDir()
        || !QFileInfo(sharedDataFolder(programFolder)).isDir();
}

// The folder below which the data files of the programs in `programFolder` lie.
inline QString dataFolder(const QString &programFolder)
{
    return isBesideLayout(programFolder) ? programFolder : sharedDataFolder(programFolder);
}

inline QString dataFolder()
{
    return dataFolder(QCoreApplication::applicationDirPath());
}

// A data file or folder, `relative` to the data folder ("Devices",
// "config/userConfigure.xml", ...).
inline QString dataPath(const QString &relative)
{
    return QDir::cleanPath(dataFolder() + QLatin1Char('/') + relative);
}

// The folder of a program's translations below the data folder `data`:
// `besideFolder` ("Lang", "TovelRC/Lang", "ts") in a build tree, the one
// "translations" folder of an installation.
inline QString translationsBelow(const QString &data, const QString &besideFolder)
{
    const QString beside = QDir::cleanPath(data + QLatin1Char('/') + besideFolder);
    const QString shared = QDir::cleanPath(data + QStringLiteral("/translations"));
    return QFileInfo(beside).isDir() || !QFileInfo(shared).isDir() ? beside : shared;
}

inline QString translationsFolder(const QString &besideFolder)
{
    return translationsBelow(dataFolder(), besideFolder);
}

// The per-user data folder the programs share, beside the organisation's
// application data: "<data location>/KivoOrv 2012". A maker's files put in
// its folders (Devices, receivingCard, colorimeterConfig) are read after the
// program's own of the same folder name, without writing into the
// installation.
inline QString userDataFolder()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QFileInfo(appData).absolutePath() + QStringLiteral("/KivoOrv 2012");
}

// A folder or file `relative` to the per-user data folder.
inline QString userDataPath(const QString &relative)
{
    return QDir::cleanPath(userDataFolder() + QLatin1Char('/') + relative);
}

// A private shared library by file name: lib/ beside bin/ in a build tree,
// else `privateDir` (relative to the prefix) of the installation. An
// installed program never looks in lib/ itself: a library of the same name
// there belongs to someone else.
inline QString libraryPath(const QString &programFolder, const QString &privateDir, const QString &fileName)
{
    const QString built = QDir::cleanPath(programFolder + QStringLiteral("/../lib/") + fileName);
    if (isBesideLayout(programFolder) && QFileInfo::exists(built))
        return built;
    return QDir::cleanPath(programFolder + QStringLiteral("/../") + privateDir + QLatin1Char('/') + fileName);
}

} // namespace InstallPaths
