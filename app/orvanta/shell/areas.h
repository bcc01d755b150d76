#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class DeviceBaseInfo;
class DeviceCapability;
class QWidget;
class CabinetData;
class ScreenCreateParam;
struct StructCabinet;

// The main window's frame calls the program's other areas only through these
// interfaces. Each area installs its implementation on the window
// (MainWindow::setEditorArea and so on); while an area is not part of the
// program its hook is null and the frame leaves its share undone. Nothing
// here has a default body: an area that forgets a command does not compile,
// and one that does not offer it says so, and why, in its own override.

// The view options of the current screen, copied into the system
// configuration when they change.
struct SceneViewOptions
{
    bool sendInfo = false;
    bool receiveInfo = false;
    bool netPortInfo = false;
    bool frontView = true;
    bool onlineState = false;
    bool autoLine = false;
    bool showGrid = false;
    bool snapToGrid = false;
    bool snapToCabinet = false;
    bool locked = false;
};

// One cabinet wired to a device, as the online marking needs it. `id` is the
// editor's own handle of the cabinet, valid until the next call that changes
// the scenes.
struct DeviceCabinetEntry
{
    int id = -1;
    int portIndex = -1;          // output port, signed 8 bits
    quint16 chainPosition = 0xFFFF; // 0xFFFF: not wired
    int width = 0;
    int height = 0;
};

// The screen editor: screen tabs, canvases, items and their commands.
class EditorArea
{
public:
    virtual ~EditorArea() = default;
    virtual int screenCount() const = 0;
    // A new project from the wizard's parameters; the window shows itself.
    virtual void createScreens(const ScreenCreateParam &param) = 0;
    // A project from the screens read from the attached devices.
    virtual void createScreensFromDevices() = 0;
    virtual void setAutoLineState(bool autoLine) = 0;
    // Removes the offline cabinets and every screen view.
    virtual void clearScreens() = 0;
    // Escape: the current view, when not locked, back to the normal mode.
    virtual void escapePressed() = 0;
    // Control released: the current scene reports that it changed.
    virtual void controlReleased() = 0;
    // The mouse left the workspace: ends a line-adding operation.
    virtual void stopAddLineMode() = 0;
    // False when no screen is current.
    virtual bool currentViewOptions(SceneViewOptions *options) const = 0;
    virtual void setControlEnableWhileEnteringEditMode(bool enable) = 0;
    virtual void stopBeaconTimers() = 0;
    virtual void showSceneProperty(const QColor &grid, bool enableScene, int moveWidth, int moveHeight) = 0;
    virtual void updateLanguage() = 0;

    // ---- what the device drawer and the device refresh ask of the canvas.
    // True when some screen holds any item.
    virtual bool hasSceneItems() const = 0;
    // The port pressed in the drawer becomes the current scene's port, to
    // which new lines and cabinets are wired.
    virtual void setCurrentPort(const StructCabinet &) = 0;
    // Every screen stores the port without selecting cabinets.
    virtual void setPortOnEveryScreen(const StructCabinet &) = 0;
    // Shows the device frame of the current device.
    virtual void showDeviceControl(bool editMode, bool select) = 0;
    // While held, the canvases restack at once and redraw what follows the
    // stacking (lines, frames) at the release, once for the same cabinets.
    virtual void holdRestacking(bool hold) = 0;
    // Every view's frame of the device gets the given group size.
    virtual void setDeviceSourceSize(const DeviceBaseInfo &, const QSize &) = 0;
    // Rebuilds the device frames of every view after a read-back.
    virtual void updateCabinetInfo() = 0;
    // Recomputes the port load. update: the panel's items are refreshed in
    // place; otherwise the devices changed and they are made anew.
    virtual void updatePortLoad(bool update) = 0;
    // Cabinet online marks: all offline, the cabinets in the frames of one
    // device on every screen, and marking some of them online.
    virtual void setAllCabinetsOffline() = 0;
    virtual QList<DeviceCabinetEntry> cabinetsOfDevice(const DeviceBaseInfo &) const = 0;
    virtual void setCabinetsOnline(const DeviceBaseInfo &, const QList<int> &ids) = 0;
    // Unwires the cabinets of a device on every screen.
    virtual void unwireDevice(const QString &port, int deviceId) = 0;
    // Every screen rewires the cabinets of the old device to the new one.
    virtual void replaceDevice(const DeviceBaseInfo &from, const DeviceBaseInfo &to) = 0;
    // The device's entry of the screen offset list: removed, or moved to a
    // changed device record.
    virtual void removeDeviceOffsets(const DeviceBaseInfo &) = 0;
    virtual void moveDeviceOffsets(const DeviceBaseInfo &from, const DeviceBaseInfo &to) = 0;
    // Size of the first screen of the device without rotation; invalid when
    // the device has no cabinet.
    virtual QSize deviceScreenSize(const DeviceBaseInfo &) const = 0;
    // Shows the properties of the cabinets selected on the current screen.
    virtual void showSelectedCabinetProperties() = 0;

    // ---- the commands of the edit page and its cabinet palette. Each
    // returns false when the editor does not offer it, and the window says so.
    virtual bool breakConnection() = 0;
    // The view options of the edit page changed.
    virtual bool viewConfigChanged() = 0;
    // The view combo box: 0 front view, 1 back view.
    virtual bool setViewIndex(int index) = 0;
    // The palette: a cabinet type chosen, cabinets imported, a batch added.
    virtual bool paletteCabinetClicked(int index) = 0;
    virtual bool importCabinets() = 0;
    virtual bool addRowOfCabinets() = 0;
};

// Project records, saving and opening.
class ProjectArea
{
public:
    virtual ~ProjectArea() = default;
    virtual bool hasUnsavedEdits() const = 0;
    // False when the project could not be saved.
    virtual bool saveProject() = 0;
    virtual bool openProject(const QString &path) = 0;
    // As openProject; replacing runs once the archive is read and checked,
    // right before the open project gives way, so that a refused archive
    // leaves the window as it was.
    virtual bool openProjectReplacing(const QString &path, const std::function<void()> &replacing) = 0;
    virtual QString projectName() const = 0;
    virtual QString projectPath() const = 0;
    virtual void setProjectOnline(bool online) = 0;
    // A new project from the wizard: folder and name from its project file,
    // online or not, the cabinet types of its palette. Nothing is written
    // until the first save.
    virtual void newProject(const QString &projectFile, bool online, const QList<CabinetData *> &cabinets) = 0;
    // The new project's first screens are built: the wizard's are unsaved
    // work until the first save, the screens read from the cards are not.
    virtual void newProjectBuilt() = 0;
    // The screens read from the cards become the project, before they are
    // built: nothing of the last project (name, folder, relations, colour
    // values) stays, and the first save asks for a file.
    virtual void newProjectFromHardware() = 0;
    // Saves as the project page's save command does: into the project's
    // archive, or through the save dialog when it has none to go to yet;
    // false when nothing was saved.
    virtual bool saveAsking() = 0;
    // Deletes the plug-in's configuration file of the closed project.
    virtual void cleanTovelConfig() = 0;

    // The project page's commands; false when not offered.
    virtual bool fileNew() = 0;
    virtual bool fileOpen() = 0;
    virtual bool fileSave() = 0;
    virtual bool fileSaveAs() = 0;
    virtual bool fileExport() = 0;
};

// The devices: the adapter, the device drawer, reconnecting and the beacon.
class DeviceArea
{
public:
    virtual ~DeviceArea() = default;
    // Whether the adapter has reported any device since the last refresh.
    virtual bool hasReportedDevices() const = 0;
    // Takes the reported devices into the window and reads them again.
    virtual void refreshDevice() = 0;
    virtual void reconnect() = 0;
    virtual void refresh() = 0;
    virtual void addOfflineDevices() = 0;
    virtual void clearOfflineDevices() = 0;
    virtual void clearOfflineDeviceList() = 0;
    virtual bool isBeaconOn() const = 0;
    virtual void switchBeaconOff() = 0;
    // Every 100 ms: the cabinets' online state when it was marked changed.
    virtual void updateCabinetOnlineState() = 0;
    // The window switched mode: the drawer shows port rows online and a port
    // grid offline.
    virtual void setOnlineMode(bool) = 0;
    // The devices the publisher reported last, taken over as they are.
    virtual void setPublishedDevices(const QList<DeviceBaseInfo *> &) = 0;
    // Merges the published devices into the window's list and the drawer.
    virtual void updateFromPublishedDevices() = 0;
    // A new project starts without the devices of the one before.
    virtual void clearDevices() = 0;
    // The online ports the last project's devices were matched to: free
    // again once that project is closed or replaced.
    virtual void clearMatchedPortNames() = 0;
    // The device server went away: every device offline.
    virtual void serverLost() = 0;
};

// The tool tab pages (project, device, edit, monitoring, help): their own
// buttons and the controls whose visibility follows the mode.
class ToolTabsArea
{
public:
    virtual ~ToolTabsArea() = default;
    virtual void setOnlineControls(bool online) = 0;
    virtual void updateLanguage() = 0;
    // The device page's refresh button, disabled while a refresh runs.
    virtual void setRefreshButtonEnabled(bool) = 0;
};

// The right panel's pages: properties, colour, advanced, and the colour gamut.
class PanelsArea
{
public:
    virtual ~PanelsArea() = default;
    // Passes the mode to the property and colour panels (beacon button,
    // advanced page).
    virtual void setAllSenderIsOnline(bool online) = 0;
    virtual void initRightProperty() = 0;
    virtual void updateLanguage() = 0;
    // The capability of the device chosen in the drawer (null: none), for
    // the colour panel (online) and the option lists.
    virtual void setDeviceCapability(DeviceCapability *, bool online) = 0;
};

// The monitoring view shown in place of the editor on the monitoring tab.
class MonitoringArea
{
public:
    virtual ~MonitoringArea() = default;
    virtual QWidget *createMonitorView(QWidget *parent) = 0;
    virtual void setCurrentMonitorType(int type) = 0;
    virtual void updateLanguage() = 0;

    // The monitoring page's buttons; false when not offered.
    enum Command { RealTime, ErrorRate, VersionInfo, Configure, IntelligentControl, EmailWarning };
    virtual bool monitorCommand(Command) = 0;
};

// The hardware commands of the device and edit pages: hot backup, mapping,
// factory reset, beacon, sending and saving to the hardware. Each returns
// false when the area does not offer it.
class HardwareArea
{
public:
    virtual ~HardwareArea() = default;
    virtual bool hotBackup() = 0;
    virtual bool mapping() = 0;
    virtual bool factoryReset() = 0;
    virtual bool beacon() = 0;
    virtual bool sendToHardware() = 0;
    virtual bool saveToHardware() = 0;
};

// The colour tools reached from the device page: the test pattern, the
// brightness of several senders, seam adjustment and restore, multi-batch
// adjustment. Each returns false when the area does not offer it.
class ColourToolsArea
{
public:
    virtual ~ColourToolsArea() = default;
    virtual bool testPattern(int index) = 0;
    virtual bool brightnessSenders() = 0;
    virtual bool seamAdjust() = 0;
    virtual bool seamRestore() = 0;
    virtual bool multiBatchAdjust() = 0;
    // The main window hidden for a tool's window, and that window while it
    // shows (see MainWindowInterface).
    virtual bool isWindowHiddenForTool() const = 0;
    virtual QWidget *toolWindow() const = 0;
};
