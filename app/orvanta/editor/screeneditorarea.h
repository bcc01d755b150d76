#pragma once

#include "shell/areas.h"
#include "editortypes.h"
#include "portload.h"
#include "scenefile.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <vector>

class CabinetButton;
#include "deviceframeediting.h"
#include "cabinetpalette.h"
class DeviceBaseInfo;
class QGraphicsItem;
class QTabWidget;
class QUndoGroup;
class SceneView;
class ScreenScene;
class SystemConfig;
class ScreenDataInEditZone;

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
    // The same for a scene file already read.
    SceneView *addScreen(unsigned char sceneIndex, SceneFile::Content &content, const QString &title);
    // The tab of one screen record at position index (number index + 1): the
    // record's uuid and cabinets, named by its first cabinet's screen name or
    // the default name. The tab is added once the screen has its identity.
    SceneView *addScreenFromRecord(int index, const ScreenDataInEditZone &zone, bool loading);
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
    // The port chosen in the device drawer: a new screen and a screen tab
    // that is made current take it.
    using CurrentPortSource = std::function<StructCabinet()>;
    void setCurrentPortSource(CurrentPortSource source) { m_currentPortSource = std::move(source); }
    // Where updatePortLoad shows the loads; the window owns the panel.
    void setPortLoadPanel(PortLoadControls *panel) { m_portLoadPanel = panel; }
    // The loads of the last updatePortLoad (overloaded count for the status).
    int overloadedPorts() const { return m_overloaded; }
    // The window's side of the port load: the panel's width on a rebuild and
    // the overloaded count after every computation.
    void setPortLoadWidthSource(std::function<int()> width) { m_portLoadWidth = std::move(width); }
    void setOverloadListener(std::function<void(int)> listener) { m_overloadListener = std::move(listener); }
    // Cards the last createScreens made for a project without connected
    // ones; the window takes them into its device list (ownership passes).
    QList<DeviceBaseInfo *> takeCreatedDevices();
    // When set, a new project without connected cards hands its parameters
    // and the cards the builder made (ownership passes) here at once.
    using OfflineProjectHook = std::function<void(const ScreenCreateParam &, const QList<DeviceBaseInfo *> &)>;
    void setOfflineProjectHook(OfflineProjectHook hook) { m_offlineProject = std::move(hook); }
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
    // One tab per screen the hardware reported (setHardwareScreensSource).
    void createScreensFromDevices() override;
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
    void updatePortLoad(bool update) override;
    void unwireDevice(const QString &port, int deviceId) override;
    void replaceDevice(const DeviceBaseInfo &from, const DeviceBaseInfo &to) override;
    void setDeviceSourceSize(const DeviceBaseInfo &device, const QSize &size) override;
    void setAllCabinetsOffline() override;
    QList<DeviceCabinetEntry> cabinetsOfDevice(const DeviceBaseInfo &device) const override;
    void setCabinetsOnline(const DeviceBaseInfo &device, const QList<int> &ids) override;
    QSize deviceScreenSize(const DeviceBaseInfo &device) const override;
    void showSelectedCabinetProperties() override;
    bool breakConnection() override;
    bool setViewIndex(int index) override;
    bool viewConfigChanged() override;
    // The device frames' side of the window (offsets, shown frame, edit mode).
    void setFrameEditing(DeviceFrameEditing *frames) { m_frames = frames; }
    void showDeviceControl(bool first, bool select) override;
    void holdRestacking(bool hold) override;
    void updateCabinetInfo() override;
    void removeDeviceOffsets(const DeviceBaseInfo &device) override;
    void moveDeviceOffsets(const DeviceBaseInfo &from, const DeviceBaseInfo &to) override;
    // The device's frames were given new offsets outside their edit mode
    // (source mapping): the window's offset list takes them, so that leaving
    // a frame's edit mode writes these, not the ones before.
    void frameOffsetsMoved(const DeviceBaseInfo &device);
    // The window's controls that device edit mode turns off, besides the
    // wiring buttons.
    void setEditModeControlsHook(std::function<void(bool)> hook) { m_editModeControls = std::move(hook); }
    // The palette adds to the current screen; its commands come from the edit page.
    void setPalette(CabinetPalette *palette) { m_palette = palette; }
    CabinetPalette *palette() const { return m_palette; }
    bool paletteCabinetClicked(int index) override;
    bool importCabinets() override;
    bool addRowOfCabinets() override;

    // ---- screen tabs ----
    // "屏幕 n", the default name of number n.
    static QString defaultScreenName(int number);
    // "屏幕" in the language shown, without a space at its end.
    static QString defaultScreenPrefix();
    // Whether the name is a default name; its number (0 to 255) goes to number.
    static bool isCurrScreenNameMathDefaultRule(const QString &name, int *number);
    // "<word> <n>" with n below 256: a default name of any language.
    static bool carriesScreenNumber(const QString &name, int *number);
    // The flag index (number - 1, and 0 for number 0) a default name reserves.
    static int defaultNameFlag(int number) { return number > 0 ? number - 1 : 0; }
    // The lowest flag index no tab's default name reserves; 0 when all 256 are.
    int getValidTabIndex() const;
    // Every view's scene undo stack joins the group while the view lives.
    void setUndoGroup(QUndoGroup *group);
    // The settings new tabs take and the commands store (the loader's when unset).
    void setSystemConfig(SystemConfig *config) { m_config = config; }
    SystemConfig *systemConfig() const;
    // Yes/no question (1 = yes); the styled question box when unset.
    using QuestionAsker = std::function<int(const QString &title, const QString &text)>;
    void setQuestionAsker(QuestionAsker asker) { m_ask = std::move(asker); }
    // Runs for every new view after the area's own wiring (the window's slots).
    using ViewHook = std::function<void(SceneView *)>;
    void setViewCreatedHook(ViewHook hook) { m_viewCreated = std::move(hook); }
    // The screens the hardware reported, for createScreensFromDevices.
    using ScreensSource = std::function<QList<ScreenDataInEditZone *>()>;
    void setHardwareScreensSource(ScreensSource source) { m_hardwareScreens = std::move(source); }
    // Runs after createScreensFromDevices has built the tabs.
    void setHardwareScreensBuiltHook(std::function<void()> hook) { m_hardwareScreensBuilt = std::move(hook); }
    // Connects the tab widget's add, close and click signals to the slots below.
    void connectTabSignals();
    // A new tab with its view at the end, current, named by the first free number.
    SceneView *createSceneView(int index, const QString &sceneFilePath, bool first);
    void LoadSysParamToSceneView(SceneView *view);
    // One tab per screen record, named by the records' screen names.
    void structureScreen(const QList<ScreenDataInEditZone *> &screens, bool loading);
    // Tab bar slots: a new empty screen; the question before a close; a click.
    void on_notifyAddTable();
    void on_removeTable(int tab);
    void on_currentTableChanged(int tab);
    // The canvas panel's name field.
    void slot_changeScreenName(const QString &name);
    // The current screen's name (its tab text when the scene has none).
    QString currentScreenName() const;

    // ---- editing commands ----
    QList<QGraphicsItem *> clipboard() const { return m_clipboard; }
    bool cutFlag() const { return m_cutFlag; }
    void slot_copyToolButtonClicked();
    void slot_pasteToolButtonClicked();
    void slot_cutToolButtonClicked();
    void slot_notifyCopiedItemsToAllScreen(const QList<QGraphicsItem *> &items);
    void updateCopiedData(const QList<QGraphicsItem *> &items);
    void slot_cutItemFlagChanged(bool cut);
    void selectAll();
    void deleteSelection();
    void undo();
    void redo();
    void on_toolButton_ReversalLine_clicked();
    // The canvas panel's grid and lock settings.
    void on_updateGridColor(const QColor &color);
    void on_notifyStepValue(int step);
    void slot_notifyWidthValue(int width);
    void slot_notifyHeightValue(int height);
    void on_notifyDisabledCanvas(bool disabled);
    void viewFrontModelAction();
    void viewBackModelAction();
    // Called after a command changed what the window's actions offer.
    void setActionsChangedHook(std::function<void()> hook) { m_actionsChanged = std::move(hook); }
    // Called for every change of a screen: an undo step done, undone or
    // redone (also an emptied history), a screen added, removed or renamed
    // by the user.
    void setScreensEditedHook(std::function<void()> hook) { m_screensEdited = std::move(hook); }
    // Shows a line in the window's status bar (failed: as an error).
    using StatusMessage = std::function<void(const QString &text, bool failed)>;
    void setStatusMessageHook(StatusMessage hook) { m_statusMessage = std::move(hook); }
    // Called after the user removed a screen, with the screen left current.
    void setScreenRemovedHook(ViewHook hook) { m_screenRemoved = std::move(hook); }
    // Called for every screen removeScreen takes away, with its uuid text,
    // once it is no longer among the screens.
    void setScreenGoneHook(std::function<void(const QString &uuid)> hook) { m_screenGone = std::move(hook); }
    // A change of the screens made outside the canvas (the frames' offsets
    // from the source mapping).
    void screensEdited();

private:
    SceneView *placeScreen(SceneView *view, const QString &title);
    // Where a screen's view is made: the tab widget's pages (none without tabs).
    QWidget *pageParent() const;
    void wireView(SceneView *view);
    // Why wiring cannot start: no port chosen and no device with a described output.
    QString noOutputsText() const;
    // The wizard's wiring asked for models whose description gives no output.
    void tellModelsWithoutOutputs(const ScreenCreateParam &param, const QList<DeviceBaseInfo *> &online);
    void refreshActions();
    int askQuestion(const QString &title, const QString &text) const;

    QPointer<QTabWidget> m_tabs;
    QList<QPointer<SceneView>> m_views;
    unsigned short m_maxCabinets = 2500;
    DeviceListProvider m_devices;
    CurrentPortSource m_currentPortSource;
    QPointer<PortLoadControls> m_portLoadPanel;
    int m_overloaded = 0;
    std::function<int()> m_portLoadWidth;
    std::function<void(int)> m_overloadListener;
    QList<DeviceBaseInfo *> m_createdDevices;
    QList<QPointer<CabinetButton>> m_wiringButtons;
    QPointer<QUndoGroup> m_undoGroup;
    QPointer<CabinetPalette> m_palette;
    QPointer<DeviceFrameEditing> m_frames;
    std::function<void(bool)> m_editModeControls;
    SystemConfig *m_config = nullptr;
    QuestionAsker m_ask;
    StatusMessage m_statusMessage;
    ViewHook m_viewCreated;
    ScreensSource m_hardwareScreens;
    std::function<void()> m_actionsChanged;
    std::function<void()> m_screensEdited;
    ViewHook m_screenRemoved;
    std::function<void(const QString &)> m_screenGone;
    OfflineProjectHook m_offlineProject;
    std::function<void()> m_hardwareScreensBuilt;
    QList<QGraphicsItem *> m_clipboard;
    bool m_cutFlag = false;
    bool m_tabSignalsConnected = false;
};
