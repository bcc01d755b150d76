/*
 * Replaces the project, device, editor, monitoring and hardware areas with objects that do no real
 * work: a call bumps a counter, appends to a list, returns a fixed answer or does nothing. Public
 * fields serve both directions, since a test sets flags such as saveWorks or screens before
 * driving the window and reads counters and lists afterwards. The objects share no state with one
 * another, so a call on one never shows up in another. Nothing resets the counters and lists, so
 * they accumulate for as long as the object lives.
 */
#pragma once

#include "shell/areas.h"

#include <QWidget>

// Recording stand-ins of the areas the main window calls.
class FakeProject : public ProjectArea
{
public:
    bool hasUnsavedEdits() const override { return edited; }
    // Counts attempts, not successes: with saveWorks false, saves still goes up, edited stays as
    // it was and the caller gets false. Only a successful save makes hasUnsavedEdits() return
    // false again.
    bool saveProject() override
    {
        ++saves;
        if (saveWorks)
            edited = false;
        return saveWorks;
    }
    // The path is recorded before the answer is given, so opened also lists refused paths.
    bool openProject(const QString &path) override
    {
        opened << path;
        return openWorks;
    }
    // A refused archive leaves the window alone; an accepted one clears it first.
    bool openProjectReplacing(const QString &path, const std::function<void()> &replacing) override
    {
        // The callback runs before the path reaches opened, so code inside it still sees the list
        // without the new entry. It is called without a check and must therefore hold a callable
        // whenever openWorks is true; with openWorks false it is not touched.
        if (openWorks)
            replacing();
        return openProject(path);
    }
    QString projectName() const override { return QStringLiteral("KivoOrvanta"); }
    QString projectPath() const override { return QStringLiteral("/home/user/Documents"); }
    void setProjectOnline(bool value) override { online = value; }
    void newProject(const QString &, bool, const QList<CabinetData *> &) override {}
    void newProjectBuilt() override {}
    void newProjectFromHardware() override { ++fromHardware; }
    // Asks nothing and goes straight through saveProject(), so it raises saves and follows
    // saveWorks.
    bool saveAsking() override { return saveProject(); }
    void cleanTovelConfig() override { ++cleaned; }
    // The file commands only log their name. fileSave(), for example, adds "save" to commands but
    // leaves saves and edited alone, unlike saveProject().
    bool fileNew() override { return command(QStringLiteral("new")); }
    bool fileOpen() override { return command(QStringLiteral("open")); }
    bool fileSave() override { return command(QStringLiteral("save")); }
    bool fileSaveAs() override { return command(QStringLiteral("saveAs")); }
    bool fileExport() override { return command(QStringLiteral("export")); }
    bool command(const QString &name)
    {
        commands << name;
        return true;
    }

    QStringList commands;
    bool edited = false;
    bool saveWorks = true;
    bool openWorks = true;
    bool online = false;
    int saves = 0;
    int cleaned = 0;
    int fromHardware = 0;
    QStringList opened;
};

class FakeDevices : public DeviceArea
{
public:
    bool hasReportedDevices() const override { return reported; }
    // Kept apart from refresh(), which has its own counter, so a test can tell which of the two
    // was called.
    void refreshDevice() override { ++refreshes; }
    void reconnect() override {}
    void refresh() override { ++refreshClicks; }
    void addOfflineDevices() override { ++adds; }
    void clearOfflineDevices() override { ++clears; }
    void clearOfflineDeviceList() override {}
    bool isBeaconOn() const override { return beacon; }
    // Nothing here turns the beacon on; a test sets the field first and can then see it drop.
    void switchBeaconOff() override { beacon = false; }
    void updateCabinetOnlineState() override {}
    void setOnlineMode(bool) override {}
    void setPublishedDevices(const QList<DeviceBaseInfo *> &) override {}
    void updateFromPublishedDevices() override {}
    void clearDevices() override {}
    void clearMatchedPortNames() override { ++matchedPortsFreed; }
    void serverLost() override {}

    bool reported = false;
    bool beacon = false;
    int refreshes = 0;
    int refreshClicks = 0;
    int matchedPortsFreed = 0;
    int adds = 0;
    int clears = 0;
};

class FakeEditor : public EditorArea
{
public:
    int screenCount() const override { return screens; }
    // Both ways of creating screens raise the same counter, and neither changes screens. After one
    // call created is 1 while screenCount() still gives its earlier value.
    void createScreens(const ScreenCreateParam &) override { ++created; }
    void createScreensFromDevices() override { ++created; }
    void setAutoLineState(bool) override {}
    // From here on currentViewOptions() returns false until screens is set again.
    void clearScreens() override { screens = 0; }
    void escapePressed() override { ++escapes; }
    void controlReleased() override { ++controlReleases; }
    void stopAddLineMode() override { ++lineStops; }
    bool currentViewOptions(SceneViewOptions *out) const override
    {
        // Without screens, out is left unwritten, so the caller must check the result before using
        // it. Otherwise out is dereferenced and must not be null.
        if (screens == 0)
            return false;
        *out = options;
        return true;
    }
    void setControlEnableWhileEnteringEditMode(bool) override {}
    void stopBeaconTimers() override { ++beaconStops; }
    void showSceneProperty(const QColor &, bool, int, int) override {}
    void updateLanguage() override { ++languageUpdates; }
    bool hasSceneItems() const override { return false; }
    void setCurrentPort(const StructCabinet &) override {}
    void setPortOnEveryScreen(const StructCabinet &) override {}
    void showDeviceControl(bool, bool) override {}
    void holdRestacking(bool) override {}
    void setDeviceSourceSize(const DeviceBaseInfo &, const QSize &) override {}
    void updateCabinetInfo() override {}
    void updatePortLoad(bool) override {}
    void setAllCabinetsOffline() override {}
    QList<DeviceCabinetEntry> cabinetsOfDevice(const DeviceBaseInfo &) const override { return {}; }
    void setCabinetsOnline(const DeviceBaseInfo &, const QList<int> &) override {}
    void unwireDevice(const QString &, int) override {}
    void replaceDevice(const DeviceBaseInfo &, const DeviceBaseInfo &) override {}
    void removeDeviceOffsets(const DeviceBaseInfo &) override {}
    void moveDeviceOffsets(const DeviceBaseInfo &, const DeviceBaseInfo &) override {}
    QSize deviceScreenSize(const DeviceBaseInfo &) const override { return QSize(); }
    void showSelectedCabinetProperties() override {}
    // Offers breaking the connection and the view only: the window says the
    // other edit commands are not available.
    bool viewConfigChanged() override { return false; }
    bool paletteCabinetClicked(int) override { return false; }
    bool importCabinets() override { return false; }
    bool addRowOfCabinets() override { return false; }
    bool breakConnection() override
    {
        commands << QStringLiteral("break");
        return true;
    }
    // Accepts whatever index comes, with no range check, and keeps repeats and order: calls with
    // 2, 0, 2 leave 2, 0, 2 in the list.
    bool setViewIndex(int index) override
    {
        viewIndexes << index;
        return true;
    }

    QStringList commands;
    QList<int> viewIndexes;
    int screens = 0;
    int created = 0;
    int escapes = 0;
    int controlReleases = 0;
    int lineStops = 0;
    int beaconStops = 0;
    int languageUpdates = 0;
    SceneViewOptions options;
};

class FakeMonitoring : public MonitoringArea
{
public:
    QWidget *createMonitorView(QWidget *parent) override
    {
        ++views;
        // The plain widget belongs to the parent passed in, which deletes it; with a null parent
        // the caller has to do so.
        return new QWidget(parent);
    }
    void setCurrentMonitorType(int) override {}
    void updateLanguage() override {}
    bool monitorCommand(Command) override { return false; }
    int views = 0;
};

// Offers hot backup and sending only.
class FakeHardware : public HardwareArea
{
public:
    bool hotBackup() override { return command(QStringLiteral("hotBackup")); }
    bool sendToHardware() override { return command(QStringLiteral("send")); }
    bool mapping() override { return false; }
    bool factoryReset() override { return false; }
    bool beacon() override { return false; }
    bool saveToHardware() override { return false; }
    // Logs in call order and reports success. sendToHardware() followed by hotBackup() leaves
    // "send", "hotBackup", while the refused commands return false without leaving an entry.
    bool command(const QString &name)
    {
        commands << name;
        return true;
    }
    QStringList commands;
};
