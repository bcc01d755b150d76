#pragma once

#include <QColor>
#include <QString>

class QWidget;
class ScreenCreateParam;

// The main window's frame calls the program's other areas only through these
// interfaces. Each area installs its implementation on the window
// (MainWindow::setEditorArea and so on); while an area is not part of the
// program its hook is null and the frame leaves its share undone.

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
    virtual QString projectName() const = 0;
    virtual QString projectPath() const = 0;
    virtual void setProjectOnline(bool online) = 0;
    // Deletes the plug-in's configuration file of the closed project.
    virtual void cleanTovelConfig() = 0;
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
};

// The tool tab pages (project, device, edit, monitoring, help): their own
// buttons and the controls whose visibility follows the mode.
class ToolTabsArea
{
public:
    virtual ~ToolTabsArea() = default;
    virtual void setOnlineControls(bool online) = 0;
    virtual void updateLanguage() = 0;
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
};

// The monitoring view shown in place of the editor on the monitoring tab.
class MonitoringArea
{
public:
    virtual ~MonitoringArea() = default;
    virtual QWidget *createMonitorView(QWidget *parent) = 0;
    virtual void setCurrentMonitorType(int type) = 0;
    virtual void updateLanguage() = 0;
};
