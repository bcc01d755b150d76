#pragma once

#include "project/projecthost.h"
#include "project/projectmanager.h"

#include <QPointer>

#include <memory>

class ExportImage;
class MainWindow;
class MainWindowDevices;
class ScreenDataInEditZone;

// What the project commands ask of the main window: its questions and file
// dialogs, the project state it keeps (hot-backup relations, the screens'
// colour configuration) and the refreshes after an open.
class MainWindowProject : public ProjectHost, public ProjectCommandHost
{
public:
    MainWindowProject(MainWindow *window, MainWindowDevices *devices);
    ~MainWindowProject() override;

    // How questions and file dialogs are answered; tests replace them.
    using Asker = std::function<int(const QString &title, const QString &text, const QStringList &buttons)>;
    using FileChooser = std::function<QString(bool save, const QString &title, const QString &folder,
                                              const QString &filter)>;
    void setAsker(Asker asker)
    {
        m_ask = asker;
        m_askErase = std::move(asker);
    }
    void setFileChooser(FileChooser chooser) { m_choose = std::move(chooser); }
    // The screen records of every screen tab for the given devices (the
    // caller owns them); conflict tells that receiving cards of one output
    // port lie in different screens. Without a source there is no export.
    using ScreenDataSource =
        std::function<QList<ScreenDataInEditZone *>(const QList<DeviceBaseInfo *> &devices, bool &conflict)>;
    void setScreenDataSource(ScreenDataSource source) { m_screenData = std::move(source); }
    // Runs the filled export dialog; tests replace the modal run.
    using ExportRunner = std::function<void(ExportImage *dialog)>;
    void setExportRunner(ExportRunner runner) { m_runExport = std::move(runner); }
    // Told when a project brings its hot-backup relations (or clears them).
    using BackupMapListener = std::function<void(const BackupMap &map)>;
    void setBackupMapListener(BackupMapListener listener) { m_backupsChanged = std::move(listener); }
    // After an opened project's devices are the window's.
    void setProjectOpenedListener(std::function<void()> listener) { m_opened = std::move(listener); }
    // An opened project's cabinet types for the palette.
    void setPaletteListener(std::function<void(const QList<CabinetData *> &)> listener)
    {
        m_paletteChanged = std::move(listener);
    }
    // The relations in force, kept for the next save; other relations than
    // the kept ones are an edit of the project.
    void keepBackupMap(const BackupMap &map);
    // The relations the cards hold, kept for the next save; taking them is
    // no edit of the user's.
    void takeBackupMapFromCards(const BackupMap &map) { m_backups = map; }
    // Told when the project's relations change.
    void setRelationsEditedListener(std::function<void()> listener) { m_relationsEdited = std::move(listener); }
    // The export dialog, made on the first export and kept (null before).
    ExportImage *exportDialog() const;

    // ProjectHost
    void showInformation(const QString &title, const QString &text, const QString &button) override;
    void showWarning(const QString &title, const QString &text, const QString &button) override;
    int askQuestion(const QString &title, const QString &text, const QString &first, const QString &second) override;
    int askEraseQuestion(const QString &title, const QString &text, const QString &first,
                         const QString &second) override;
    BackupMap backupMap() const override { return m_backups; }
    // From the project: an opened project's relations, or none.
    void setBackupMap(const BackupMap &map) override;
    const ScreenColorParamConfig *screenColorConfig() const override { return m_colours.get(); }
    // The one colour record of the project's screens, made when missing; the
    // colour page adjusts it, the save writes it and the send reads it.
    ScreenColorParamConfig *colourRecord();
    void setScreenColorConfig(const ScreenColorParamConfig &config) override;
    QList<DeviceBaseInfo *> deviceList() const override;
    void clearProjectState() override;
    void setPaletteCabinets(const QList<CabinetData *> &types) override;
    bool deviceServiceConnected() const override;
    QList<DeviceBaseInfo *> onlineDevices() const override;
    void setOpening(bool opening) override;
    void projectOpened(bool online, const QList<DeviceBaseInfo *> &devices) override;

    // ProjectCommandHost
    bool isOnlineMode() const override;
    int askThreeButtons(const QString &title, const QString &text, const QString &first, const QString &second,
                        const QString &third) override;
    QString chooseOpenFile(const QString &title, const QString &folder, const QString &filter) override;
    QString chooseSaveFile(const QString &title, const QString &folder, const QString &filter) override;
    void requestNewProject() override;
    void selectFirstMainPortOnNextDevice() override {}
    void setProjectWindowTitle(const QString &projectName) override;
    void repaintWindow() override;
    void closeProjectWindow() override;
    void clearProjectWindow() override;
    void exportImages() override;

    // The palette's cabinet types of the open project (the palette itself is
    // filled by the editing area).
    QList<CabinetData *> paletteCabinets() const { return m_palette; }

private:
    QPointer<MainWindow> m_window;
    MainWindowDevices *m_devices;
    BackupMap m_backups;
    std::unique_ptr<ScreenColorParamConfig> m_colours;
    QList<CabinetData *> m_palette;
    Asker m_ask;
    Asker m_askErase;
    FileChooser m_choose;
    ScreenDataSource m_screenData;
    ExportRunner m_runExport;
    BackupMapListener m_backupsChanged;
    std::function<void()> m_opened;
    std::function<void()> m_relationsEdited;
    std::function<void(const QList<CabinetData *> &)> m_paletteChanged;
    QPointer<ExportImage> m_export;
    // The window's progress dialog shows the open (it showed nothing else).
    bool m_openingShown = false;
};
