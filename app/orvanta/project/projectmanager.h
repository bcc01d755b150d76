#pragma once

// The main window's project: its record, saving, opening, the project
// commands of the project tab, the edited state and the recent projects.

#include "shell/areas.h"
#include "project/projectarchive.h"
#include "project/projectconfig.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CabinetData;
class ColorParamConfig;
class DeviceBaseInfo;
class ProjectCabinetLibrary;
class ProjectHost;
class ProjectScreens;
class SystemConfig;

// The window's share of the project commands. The main window implements it.
class ProjectCommandHost
{
public:
    virtual ~ProjectCommandHost() = default;
    virtual bool isOnlineMode() const = 0;
    // The three-button question: 2 for the first button, 1 for the second,
    // 0 for the third, 255 for the box's close button.
    virtual int askThreeButtons(const QString &title, const QString &text, const QString &first,
                                const QString &second, const QString &third) = 0;
    // File dialogs; an empty text when cancelled.
    virtual QString chooseOpenFile(const QString &title, const QString &folder, const QString &filter) = 0;
    virtual QString chooseSaveFile(const QString &title, const QString &folder, const QString &filter) = 0;
    // MainWindow::signal_createProject.
    virtual void requestNewProject() = 0;
    // The next device selection takes the first port that is not a backup port.
    virtual void selectFirstMainPortOnNextDevice() = 0;
    // Project name + "-" + product title.
    virtual void setProjectWindowTitle(const QString &projectName) = 0;
    virtual void repaintWindow() = 0;
    // MainWindow::signal_close(false), then the matched port names emptied.
    virtual void closeProjectWindow() = 0;
    // Once an archive is read and checked: what the window shows of the
    // project it replaces goes, as at an open from the start page.
    virtual void clearProjectWindow() = 0;
    // The image export of the screens (the export dialog's own checks).
    virtual void exportImages() = 0;
};

class ProjectManager : public QObject, public ProjectArea
{
    Q_OBJECT

public:
    ProjectManager(ProjectHost *host, ProjectScreens *screens, QObject *parent = nullptr);
    ~ProjectManager() override;

    void setCabinetLibrary(ProjectCabinetLibrary *library) { m_library = library; }
    void setCommandHost(ProjectCommandHost *host) { m_commands = host; }
    // The recent-project map; by default the system configuration's.
    void setRecentProjectStore(SystemConfig *config) { m_recent = config; }

    ProjectConfig *projectConfig() const { return m_record.get(); }

    // ProjectArea. Unsaved edits are the project's own mark, not the undo
    // stacks' clean state: a removal or match empties the stacks, and a
    // step undone back to the saved one is still a change.
    bool hasUnsavedEdits() const override { return m_unsaved; }
    bool saveProject() override;
    bool openProject(const QString &path) override { return loadLocalProject(path); }
    bool openProjectReplacing(const QString &path, const std::function<void()> &replacing) override
    {
        return loadLocalProject(path, replacing);
    }
    QString projectName() const override;
    QString projectPath() const override;
    void setProjectOnline(bool online) override;
    void newProject(const QString &projectFile, bool online, const QList<CabinetData *> &cabinets) override;
    void cleanTovelConfig() override;
    // The wizard's screens are in no file yet: closing asks about them. The
    // cards' screens are stored in the cards.
    void newProjectBuilt() override { m_unsaved = !m_hardwareFlag; }
    void newProjectFromHardware() override;
    bool saveAsking() override;
    bool fileNew() override { slot_fileNewAction(); return true; }
    bool fileOpen() override { slot_fileOpenAction(); return true; }
    bool fileSave() override { slot_fileSaveAction(); return true; }
    bool fileSaveAs() override { slot_fileSaveasAction(); return true; }
    bool fileExport() override { slot_fileExportAction(); return true; }

    // Reads and checks the archive first; only then does the open project,
    // after replacing has run, give way.
    bool loadLocalProject(const QString &path, const std::function<void()> &replacing = {});
    void cleanUndoGroup();
    void updateHistoryList(const QString &archivePath);
    // The palette's cabinet types (MainWindow::on_notifyAddCabinet).
    void setProjectCabinets(const QList<CabinetData *> &types);
    // Set when the window shows screens read from the devices.
    void setHardwareFlag(bool on) { m_hardwareFlag = on; }
    bool hardwareFlag() const { return m_hardwareFlag; }
    bool askFlag() const { return m_askFlag; }
    // Whether the project opens online (MainWindow::GetProjectDeviceStatus).
    bool getProjectDeviceStatus(const QList<DeviceBaseInfo *> &projectDevices);
    // An opened archive's colour entries get the uuids of their screens.
    void matchColourEntries(const QList<ColorParamConfig *> &entries) const;

    // The last save's failure, empty after a good one.
    QString lastError() const { return m_lastError; }

public slots:
    // Any change to the screens, devices, relations or colour values.
    void markEdited() { m_unsaved = true; }
    void slot_fileNewAction();
    void slot_fileOpenAction();
    void slot_fileSaveAction();
    void slot_fileSaveasAction();
    void slot_fileExportAction();
    void slot_fileCloseAction();
    void on_fileOpenSlot();
    void on_openProjectFromScreenList() {}

private:
    // The save question of new and open; false when the command stops.
    bool savePrompt();
    // Whether a save must ask for the file: the project has no archive yet,
    // or it was read from the hardware and not saved through the dialog.
    bool saveNeedsFile() const;
    // Save and save as with a chosen file; false when nothing was saved.
    bool saveAs(const QString &title);
    QString projectFilter() const;
    QStringList packageFolders() const;
    // False (reason says why) when the archive's file could not be put in place.
    bool installTovelConfig(const QString &unpacked, QString *reason);
    // What kept the library from taking the project's new types, for the user.
    QStringList applyCabinets(OpenedProject &opened);
    bool applyScreens(OpenedProject &opened);

    ProjectHost *m_host;
    ProjectScreens *m_screens;
    ProjectCabinetLibrary *m_library = nullptr;
    ProjectCommandHost *m_commands = nullptr;
    SystemConfig *m_recent = nullptr;
    std::unique_ptr<ProjectConfig> m_record;
    bool m_hardwareFlag = false;
    bool m_askFlag = true;
    bool m_unsaved = false;
    QString m_lastError;
};
