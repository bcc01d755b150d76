#pragma once

#include "mainwindow/mainwindowareas.h"
#include "editortypes.h"
#include "portload.h"

#include <QList>
#include <QPointer>

#include <functional>

class CabinetButton;
class DeviceBaseInfo;
class QTabWidget;
class SceneView;
class ScreenScene;

// The main window's way into the screen editor: one SceneView per screen
// tab of the window's screen tab widget.
class ScreenEditorArea : public EditorArea
{
public:
    explicit ScreenEditorArea(QTabWidget *tabs);
    ~ScreenEditorArea() override;

    // Adds a screen tab; an empty path gives an empty screen, a path reads
    // the screen's scene file.
    SceneView *addScreen(unsigned char sceneIndex, const QString &sceneFilePath, const QString &title);
    SceneView *currentView() const;
    QList<SceneView *> views() const;
    void setMaxCabinetsCountPerScreen(unsigned short count) { m_maxCabinets = count; }

    int screenCount() const override;
    QList<ScreenScene *> scenes() const;
    // The view of a tab (in the tab widget's order), or null.
    SceneView *viewAt(int tab) const;
    QString tabText(int tab) const;
    void setTabText(int tab, const QString &text);
    // Removes one screen tab with its view and undo stack.
    void removeScreen(int tab);
    // The sending cards a new project is built on when it uses the connected
    // ones; the window's device list.
    using DeviceListProvider = std::function<QList<DeviceBaseInfo *>()>;
    void setDeviceListProvider(DeviceListProvider provider) { m_devices = std::move(provider); }
    // Where updatePortLoad shows the loads; the window owns the panel.
    void setPortLoadPanel(PortLoadControls *panel) { m_portLoadPanel = panel; }
    // The loads of the last updatePortLoad (overloaded count for the status).
    int overloadedPorts() const { return m_overloaded; }
    // Cards the last createScreens made for a project without connected
    // ones; the window takes them into its device list (ownership passes).
    QList<DeviceBaseInfo *> takeCreatedDevices();
    // The wiring buttons: a pattern for the current screen, or the reversal
    // of the selected chain. Nothing without a current screen.
    void setConnectLineType(LineConnectType pattern);
    void reverseLines();
    // The nine wiring buttons, wired to this area, for the window's edit page
    // (EditToolWidget::addControlBoardLinesWidget).
    QList<CabinetButton *> createWiringButtons(QWidget *parent);

    // A new screen 1 built by the screen builder from the wizard's
    // parameters; nothing changes when the builder refuses them.
    void createScreens(const ScreenCreateParam &param) override;
    // Reading the screens stored in the cards belongs to the device area.
    void createScreensFromDevices() override {}
    void setAutoLineState(bool autoLine) override;
    void clearScreens() override;
    void escapePressed() override;
    void controlReleased() override;
    void stopAddLineMode() override;
    bool currentViewOptions(SceneViewOptions *options) const override;
    // The wiring buttons follow the edit mode (the window's own controls are
    // the window's).
    void setControlEnableWhileEnteringEditMode(bool enable) override;
    void stopBeaconTimers() override;
    void showSceneProperty(const QColor &grid, bool enableScene, int moveWidth, int moveHeight) override;
    void updateLanguage() override;
    bool hasSceneItems() const override;
    void setCurrentPort(const StructCabinet &port) override;
    void setPortOnEveryScreen(const StructCabinet &port) override;
    void updatePortLoad(bool full) override;
    void setAllCabinetsOffline() override;
    QList<DeviceCabinetEntry> cabinetsOfDevice(const DeviceBaseInfo &device) const override;
    void setCabinetsOnline(const DeviceBaseInfo &device, const QList<int> &ids) override;
    QSize deviceScreenSize(const DeviceBaseInfo &device) const override;
    void showSelectedCabinetProperties() override;
    bool breakConnection() override;
    bool setViewIndex(int index) override;

private:
    QPointer<QTabWidget> m_tabs;
    QList<QPointer<SceneView>> m_views;
    unsigned short m_maxCabinets = 2500;
    int m_viewIndex = 0; // the view box: 0 front, 1 back
    DeviceListProvider m_devices;
    QPointer<PortLoadControls> m_portLoadPanel;
    int m_overloaded = 0;
    QList<DeviceBaseInfo *> m_createdDevices;
    QList<QPointer<CabinetButton>> m_wiringButtons;
};
