#pragma once

// Writing the open project into a project archive and reading one back, with
// no window involved: the main window's share comes in through
// ProjectScreens and the plain values of ProjectSaveInput, and an opened
// archive is handed back whole, checked, before anything of the open project
// is touched.

#include "project/projectconfig.h"
#include "project/zipfolder.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class CabinetData;
class DeviceBaseInfo;
class DeviceConfig;
class ProjectScreens;
class SceneConfig;
class ScreenColorParamConfig;

struct ProjectSaveInput
{
    ProjectScreens *screens = nullptr;
    BackupMap backups;
    // Null when the window holds no screen colour configuration.
    const ScreenColorParamConfig *colours = nullptr;
    QList<DeviceBaseInfo *> devices;
    // The plug-in's configuration file; a missing file is left out.
    QString tovelConfigFile;
    // Cabinet packages are copied only from inside these folders.
    QStringList packageFolders;
};

// An archive unpacked into a temporary folder of its own and read. The
// folder lives as long as this object.
class OpenedProject
{
public:
    OpenedProject();
    ~OpenedProject();

    QString folder() const { return m_work.path(); }

    QString archivePath;
    QString archiveFolder;
    QString baseName;
    // The description read into a new record; Project and Path are those of
    // the file opened. Its children are what the description held.
    std::unique_ptr<ProjectConfig> record;
    // Cabinet types in document order (children of record) and for each the
    // unpacked package file, empty when the archive holds none.
    QList<CabinetData *> cabinets;
    QStringList packageFiles;
    // Screen entries without repeated paths (children of record) and their
    // checked scene files.
    QList<SceneConfig *> scenes;
    QStringList scenePaths;
    // Device entries in the order of their numbers; owned until taken.
    QList<DeviceConfig *> devices;
    BackupMap backups;
    std::unique_ptr<ScreenColorParamConfig> colours;
    // The unpacked plug-in configuration file, empty when there is none.
    QString tovelConfigFile;

    // The stored device of each entry (first descendant "DeviceBaseInfo").
    QList<DeviceBaseInfo *> deviceInfos() const;

private:
    QTemporaryDir m_work;
};

namespace ProjectArchive {

enum class OpenError {
    None,
    BadName,     // the archive's or the stored project name breaks the naming rule
    NoFiles,     // missing or empty archive
    Unreadable,  // there, but no regular file, not to be read or too large
    CannotUnpack, // an entry cannot be written where the archive is unpacked
    NotProject,  // a file that is not a project archive at all
    Refused,     // an entry or a stored name or path that must not be used
};

// Letters, digits, underscore and Chinese characters, 1 to 25 of them.
bool isValidProjectName(const QString &name);
// "plant.old.srcx" -> "plant": the file name up to its first ".".
QString projectNameFromFileName(const QString &fileName);
// Member names of the screen files.
QString unnamedSceneFileName(int number);
QString namedSceneFileName(const QString &screenName);
// The order key of a screen entry: the number after "SceneInfo_", 0 for names.
int sceneSortKey(const QString &path);

// Screen files an archive may hold: one screen number (1 to 255) each.
constexpr int MaxScreenFiles = 255;

// A cabinet type the palette and the canvas can use: a width and a height
// above 0 and finite measures. Saving and opening apply the same rule.
bool cabinetTypeFits(const CabinetData *type);
// The first type of the list that does not fit, null when all fit.
const CabinetData *firstUnfitCabinetType(const QList<CabinetData *> &types);

// Writes the project into record's Path + "/" + Project + ".srcx". The
// record's UpdateTime and its screen and device lists are renewed. False
// with a reason when any member or the archive could not be written; an
// archive already there is then left as it was. When the disk refused a
// write (full, read-only, a file-size limit, no right), reason gets the
// user's text for the archive.
bool save(ProjectConfig &record, const ProjectSaveInput &input, QString *error = nullptr, QString *reason = nullptr);

// Unpacks and reads an archive. Null with the reason when it is refused;
// for Unreadable and CannotUnpack, reason gets the user's text of why.
std::unique_ptr<OpenedProject> open(const QString &archivePath, OpenError *code = nullptr,
                                    QString *error = nullptr,
                                    const ZipFolder::Limits &limits = ZipFolder::Limits(),
                                    QString *reason = nullptr);

} // namespace ProjectArchive
