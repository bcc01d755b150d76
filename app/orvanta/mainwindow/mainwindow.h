#pragma once

#include "shell/areas.h"
#include "shell/windowframe.h"
#include "shell/mainwindowinterface.h"

#include "elidingcontrols.h"

#include <QMainWindow>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class ComboBoxEx;
class PortLoadControls;
class CopyRightInfo;
class Dialog_Processing;
class Drawer;
class KVTabWidget;
class QFrame;
class QLabel;
class QProcess;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTimer;
class QToolButton;
class QUndoGroup;
class QVBoxLayout;
class ScreenInfPublisher;
class StatusBarWidget;
class SystemConfig;
class TableWidgetEx;
class Ui_MainWindow;
class CabinetButton;
class ToolTabs;

// The program's one working window: menu tabs on top, the device panel on
// the left, the screen tabs and the port-load area in the middle, the
// property, colour and advanced pages on the right, the status line below.
// Closing it returns to the start page.
class MonitorStoreController;
class OrvantaWatcher;

class MainWindow : public QMainWindow, public MainWindowInterface, public WindowFrame
{
    Q_OBJECT
public:
    // Index of each menu tab; the monitoring tab is there only online.
    enum MenuTab { ProjectTab = 0, DeviceTab = 1, EditTab = 2, MonitorTab = 3, HelpTab = 4 };

    explicit MainWindow(ScreenInfPublisher *publisher, QWidget *parent = nullptr);
    ~MainWindow() override;

    // --- the areas built elsewhere (see shell/areas.h); not owned ---
    void setEditorArea(EditorArea *area) { m_editor = area; }
    void setProjectArea(ProjectArea *area) { m_project = area; }
    void setDeviceArea(DeviceArea *area) { m_devices = area; }
    void setToolTabsArea(ToolTabsArea *area) { m_toolTabs = area; }
    void setPanelsArea(PanelsArea *area) { m_panels = area; }
    void setMonitoringArea(MonitoringArea *area) { m_monitoring = area; }
    void setHardwareArea(HardwareArea *area) { m_hardware = area; }
    void setColourToolsArea(ColourToolsArea *area) { m_colourTools = area; }
    // The tool tab pages the window builds itself (also its ToolTabsArea).
    ToolTabs *toolTabs() const { return m_ownTabs; }
    EditorArea *editorArea() const { return m_editor; }
    ProjectArea *projectArea() const { return m_project; }
    DeviceArea *deviceArea() const { return m_devices; }
    ToolTabsArea *toolTabsArea() const { return m_toolTabs; }
    PanelsArea *panelsArea() const { return m_panels; }
    ScreenInfPublisher *publisher() const { return m_publisher; }
    // The monitoring data model the monitoring view is built over.
    MonitorStoreController *monitorStore() const { return m_monitorStore.get(); }

    // --- what the start page uses ---
    QWidget *widget() override { return this; }
    bool createScreenShow() override;
    void createShow(const ScreenCreateParam &param) override;
    bool openShow(const QString &path) override;
    void setAutoLineState(bool autoLine) override;
    bool getBOnlineModel() override { return m_bOnline; }
    void setServerState(bool connected) override { m_serverState = connected; }
    bool getServerState() const { return m_serverState; }
    void setStrCurrentLang(const QString &lang) override { m_strCurrentLang = lang; }
    QString getStrCurrentLang() const { return m_strCurrentLang; }
    void changedActionLangSelection(const QString &lang) override;
    void createLanguageMenus(const QStringList &langs) override;
    void updateLanguage() override;
    QString getProjectName() override;
    QString getProjectPath() override;
    bool saveProject() override;
    void setCopyRightInfo(CopyRightInfo *info) override { m_copyRightInfo = info; }
    bool isHiddenForTool() override { return m_colourTools && m_colourTools->isWindowHiddenForTool(); }
    QWidget *toolWindow() override { return m_colourTools ? m_colourTools->toolWindow() : nullptr; }

    // --- panels ---
    void setIsShrinkLeft(bool open);
    void setIsShrinkRight(bool open);
    void setIsShrinkDown(bool open);
    void setLeftIsLock(bool locked);
    void setRightIsLock(bool locked);
    void setDownIsLock(bool locked);
    bool isLeftOpen() const { return m_leftOpen; }
    bool isRightOpen() const { return m_rightOpen; }
    bool isDownOpen() const { return m_downOpen; }
    bool isLeftLocked() const { return m_leftLocked; }
    bool isRightLocked() const { return m_rightLocked; }
    bool isDownLocked() const { return m_downLocked; }
    void setHoverBarVisible(bool visible);
    // Keeps the count and shows it in the status area.
    void setOverloadedPortCount(int count);
    int overloadedPortCount() const { return m_overloadedPortCount; }
    // The editor's port load panel, kept as wide as the work space.
    void setPortLoadPanel(PortLoadControls *panel);
    PortLoadControls *portLoadPanel() const;
    QWidget *createLeftDeviceWidget();
    void initScrollBarStyle(QScrollArea *area);
    void setCabinetScrollArea(QScrollArea *area) { m_cabinetScrollArea = area; }
    void setCabinetScrollBarStyle();
    bool isToolPagesShown() const { return m_toolPagesShown; }

    // --- online and offline mode ---
    void setUiVisible(bool online);
    void setToolButtonItemVisible(bool online);
    void setColorTableVisible(bool online);
    void setAddOfflineCabinetVisible(bool online);
    void InitMainWindowUI(bool online);
    void setOperationMenuVisible(bool) {}
    void updateMenuLanguagebyOnlineModel(bool) {}
    void initRightProPerty();
    // A project made or opened starts on the right panel's property page.
    void showFirstRightPage();
    void clearUi();
    // The replaced project's window contents and what hangs on the project.
    void clearForOpenedProject();
    QString getCurComName() const { return m_curComName; }
    void setCurComName(const QString &name) { m_curComName = name; }

    // --- status line ---
    void createStatusBar();
    // Test hook: the status message's lifetime (20000 ms in the product).
    void setStatusTimeoutMs(int ms) { m_statusTimeoutMs = ms; }
    // A command no installed area offers is named in the status line.
    void reportOffered(bool offered);

    // --- progress dialog ---
    void startUpdateSettingTimer(int ms);
    void waitForTimeOut(int ms);
    void setWaitFlag(bool wait) { m_waitFlag = wait; }

    // --- tools and help ---
    // How other programs are started and files opened; tests replace them.
    using ProgramStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
    using UrlOpener = std::function<bool(const QUrl &url)>;
    void setProgramStarter(ProgramStarter starter) { m_startProgram = std::move(starter); }
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    // The folder beside which the other programs and the documents are looked for.
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    QString programFolder() const;

    // --- closing ---
    void setIsExitMainWindows(bool exit) { m_isExit = exit; }
    bool getIsExitMainWindows() const { return m_isExit; }
    // The monitoring configuration file (not the system configuration).
    static QString getSystemConfigSavePath();
    bool isClosedMark() const { return m_closedMark; }

    // --- the frame's parts, for the areas that fill them ---
    Ui_MainWindow *form() const { return ui; }
    KVTabWidget *menuTabWidget() const { return m_menuTabWidget; }
    QToolButton *foldButton() const { return m_foldButton; }
    QWidget *toolPage(MenuTab tab) const;
    ComboBoxEx *languageComboBox() const { return m_languageComboBox; }
    ComboBoxEx *testDisplayComboBox() const { return m_testDisplayComboBox; }
    ComboBoxEx *viewComboBox() const { return m_viewComboBox; }
    KVTabWidget *deviceTabWidget() const { return m_deviceTabWidget; }
    QPushButton *leftLockButton() const { return m_leftLockBtn; }
    QPushButton *leftShrinkButton() const { return m_leftShrinkBtn; }
    QPushButton *rightLockButton() const { return m_rightLockBtn; }
    QPushButton *rightShrinkButton() const { return m_rightShrinkBtn; }
    Drawer *deviceDrawer() const { return m_drawer; }
    QVBoxLayout *deviceLayout() const { return m_deviceLayout; }
    CabinetButton *addDevicesButton() const { return m_addDevicesBtn; }
    CabinetButton *clearDevicesButton() const { return m_clearDevicesBtn; }
    TableWidgetEx *screenTabWidget() const override { return m_screenTabWidget; }
    KVTabWidget *rightTabWidget() const override { return m_rightTabWidget; }
    QWidget *propertyContent() const { return m_propertyContent; }
    QWidget *colourContent() const { return m_colourContent; }
    QScrollArea *colourScrollArea() const { return m_colourScrollArea; }
    QWidget *advanceFrame() const { return m_advanceFrame; }
    // The six colour panels' slots, top to bottom (WindowFrame::ColourPanel).
    QFrame *colourPanel(ColourPanel panel) const override { return m_colourPanels[panel]; }
    int colourPanelHeight(ColourPanel panel) const override { return m_colourHeights[panel]; }
    // A panel asks for another height (the gamut panel wraps its buttons);
    // the colour page follows while the panel is shown.
    void setColourPanelHeight(ColourPanel panel, int height) override;
    BrightnessPage *brightnessPage() const override;
    int colourContentHeight() const { return m_colourContentHeight; }
    QWidget *monitorView() const { return m_monitorView; }
    LabelEx *statusLabel() const { return m_statusLabel; }
    QWidget *loadContainer() const { return m_loadContainer; }
    StatusBarWidget *statusBarWidget() const { return m_statusBarWidget; }
    QTimer *statusTimer() const { return m_statusTimer; }
    QTimer *progressTimeoutTimer() const { return m_updateSettingTimer; }
    Dialog_Processing *progressDialog() const override { return m_processDialog; }
    Dialog_Processing *resetProgressDialog() const { return m_resetProcessDialog; }
    Dialog_Processing *monitorProgressDialog() const { return m_monitorProcessDialog; }
    // The progress dialog over a step that holds the event loop for long
    // (an open, the cards' screens built): shown with the text and drawn
    // before the step goes on. False, and nothing changed, while another
    // operation's progress shows; the caller hides only what it showed.
    bool showWorking(const QString &text);
    QUndoGroup *undoGroup() const { return m_undoGroup; }
    SystemConfig *systemConfig() const { return m_systemConfig; }
    QString productTitle() const { return m_productTitle; }
    // The open project's name and the product title, as the title bar shows them.
    void showProjectTitle();
    // The project's name and the product title; the product title alone
    // for a project without a name.
    static QString windowTitleFor(const QString &projectName, const QString &productTitle);
    QString globalStyle() const { return m_globalStyle; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signal_shrinkChecked(bool isChecked);
    void signal_languageChanged(void *sender, const QString &langType);
    // The window's texts are in the loaded language: at start-up and after
    // every change. Areas outside the window retranslate on it.
    void signal_languageApplied();
    void signal_close(bool bexit);
    // The window is closing (asked, not yet decided): the project's own
    // windows beside it go, the alignment and hot-backup windows.
    void signal_closingWindows();
    void signal_createProject();
    // A new, opened or read-back project starts without the last one's
    // backup relations.
    void signal_projectCleared();
    // The screens come from the connected cards: so do their relations.
    void signal_cardRelationsWanted();
    // The window is being destroyed and is still whole: areas built around
    // it that report to its slots go now.
    void signal_tearingDown();

public slots:
    void setStatusBarMsg(const QString &msg, bool bIsFailed = false) override;
    void slot_notifyToStatusBar(const QString &msg, bool res);
    void slot_cancelStatusBar();

    void on_pushButton_shrinkLeft_clicked();
    void on_pushButton_shrinkRight_clicked();
    void on_pushButton_shrinkDown_clicked();
    void on_pushButton_downLock_clicked();
    void on_toolButton_close_clicked();
    void slot_leftShrinkPushBtnClicked();
    void slot_rightShrinkPushBtnClicked();
    void slot_leftLockPushBtnClicked();
    void slot_rightLockPushBtnClicked();
    void slot_shrinkScence();
    void slot_clickedInScene();
    void on_rightTableCurrentChanged(int index);
    void on_rangeChanged(int min, int max);

    void slot_dealToolBarVisibilityEvent();
    void slot_currentChanged(int index);
    void updateActionsByLoading();
    void updateActions();

    void slot_languageChange(int index);
    void on_exitApplication(const QString &lang);
    void setLanguageunChecked() {}

    void on_closedDialogprocess();
    void slot_UpdateSettingThread();

    void slot_toolCalcuAction();
    void slot_updateSerialDriverAction();
    void slot_toolKivoTestAction();
    void slot_helpUserGuideAction();
    void slot_helpAboutAction();

    void slot_reconnectClicked();
    void slot_refreshClicked();
    void slot_addOfflineDevices();
    void slot_clearOfflineDevices();
    void on_timerUpdateCanbinet();
    // The cabinets' online marks are recomputed at the next 100 ms tick.
    void requestCabinetStateUpdate();
    // The publisher's new devices and screens, and the device server's loss.
    void slot_screenDataChanged(void *sender, void *sponsor, bool connectDev, bool devChg);
    void slot_deviceServerLost();

    // The tool pages' commands, passed to the area that offers them.
    void slot_fileNewAction();
    void slot_fileOpenAction();
    void slot_fileSaveAction();
    void slot_fileSaveasAction();
    void slot_fileExportAction();
    void slot_hotBackClicked();
    void slot_mappingClicked();
    void slot_toolFactoryClicked();
    void slot_toolSeamAdjustClicked();
    void slot_toolSeamRecoveryAction();
    void slot_beaconBtnClicked();
    void slot_setSceensBrightnessSenderObject();
    void slot_multiBatchAdjustBtnClicked();
    void slot_breakConnectionClicked();
    void slot_toolSendClicked();
    void slot_toolSaveClicked();
    void slot_viewConfigChange();
    void slot_realTimeMonitorClicked();
    void slot_errorRateTestClicked();
    void slot_versionInfoClicked();
    void slot_monitorConfigureClicked();
    void slot_intelligentControlClicked();
    void slot_emailWarningClicked();
    void on_testDisplayCurrentIndexChanged(int index);
    void on_changedViewCurrentIndexChanged(int index);
    void on_controlBoardCabinets(int index);
    void on_addCabinetClicked();
    void slot_addRowCabinetClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A value box that loses its focus commits its value to the cards: the
    // window and the dialogs it owns lose theirs without a signal.
    void dropFocusQuietly();
    void init();
    void creatProjectMenuWidget();
    void creatDeviceMenuWidget();
    void creatEditMenuWidget();
    void creatMonitorWidget();
    void creatHelpMenuWidget();
    void creatMenuTabWidget();
    void initToolBar();
    void createAddDevicesModule();
    void createDeviceTable();
    void createDeviceDrawer();
    void createPortLoadInfoSpace();
    void createWorkSpaceTable();
    void createRightTable();
    void createPropertyTable();
    void createColorTable();
    void createAdvanceTable();
    void initStyle();
    void setUiStyle();
    void setCurrentLangIndex(const QString &lang);
    void setLockLook(QPushButton *button, bool locked, const char *background);
    void emitShrinkCheckedWhenAllCollapsed();
    void setFoldLook(bool shown);
    void showToolPages(bool shown);
    void showEditorFrames();
    void applyColourContentSize(int height);
    void updatePortLoadStatusText();
    // The question on closing with unsaved edits: 2 save, 1 do not save, 0 cancel.
    int askSaveBeforeClosing();
    void monitorCommand(MonitoringArea::Command command);

    Ui_MainWindow *ui;
    ScreenInfPublisher *m_publisher;
    std::unique_ptr<MonitorStoreController> m_monitorStore;
    std::unique_ptr<OrvantaWatcher> m_orvantaWatcher;
    SystemConfig *m_systemConfig = nullptr;
    CopyRightInfo *m_copyRightInfo = nullptr;
    QString m_globalStyle;
    QString m_productTitle;

    EditorArea *m_editor = nullptr;
    ProjectArea *m_project = nullptr;
    DeviceArea *m_devices = nullptr;
    ToolTabsArea *m_toolTabs = nullptr;
    PanelsArea *m_panels = nullptr;
    MonitoringArea *m_monitoring = nullptr;
    HardwareArea *m_hardware = nullptr;
    ColourToolsArea *m_colourTools = nullptr;
    ToolTabs *m_ownTabs = nullptr;

    QFrame *m_mainFrame = nullptr;
    QUndoGroup *m_undoGroup = nullptr;
    Dialog_Processing *m_processDialog = nullptr;
    Dialog_Processing *m_resetProcessDialog = nullptr;
    Dialog_Processing *m_monitorProcessDialog = nullptr;
    QTimer *m_statusTimer = nullptr;
    QTimer *m_updateSettingTimer = nullptr;
    QTimer *m_cabinetTimer = nullptr;
    QProcess *m_toolProcess = nullptr;
    QMutex m_onlineStateMutex;
    bool m_cabinetStateChanged = false;

    // Menu band.
    KVTabWidget *m_menuTabWidget = nullptr;
    QToolButton *m_foldButton = nullptr;
    QWidget *m_projectToolWidget = nullptr;
    QWidget *m_deviceToolWidget = nullptr;
    QWidget *m_editToolWidget = nullptr;
    QWidget *m_monitorToolWidget = nullptr;
    QWidget *m_helpToolWidget = nullptr;
    ComboBoxEx *m_languageComboBox = nullptr;
    ComboBoxEx *m_testDisplayComboBox = nullptr;
    ComboBoxEx *m_viewComboBox = nullptr;
    bool m_toolPagesShown = true;

    // Left panel.
    KVTabWidget *m_deviceTabWidget = nullptr;
    QPushButton *m_leftLockBtn = nullptr;
    QPushButton *m_leftShrinkBtn = nullptr;
    QWidget *m_devicePage = nullptr;
    QVBoxLayout *m_deviceLayout = nullptr;
    QScrollArea *m_deviceScrollArea = nullptr;
    QScrollBar *m_deviceScrollBar = nullptr;
    Drawer *m_drawer = nullptr;
    QFrame *m_addDevicesFrame = nullptr;
    CabinetButton *m_addDevicesBtn = nullptr;
    CabinetButton *m_clearDevicesBtn = nullptr;

    // Centre.
    TableWidgetEx *m_screenTabWidget = nullptr;
    QScrollArea *m_cabinetScrollArea = nullptr;

    // Right panel.
    KVTabWidget *m_rightTabWidget = nullptr;
    QPushButton *m_rightLockBtn = nullptr;
    QPushButton *m_rightShrinkBtn = nullptr;
    int m_rightCurrentPage = 0;
    QScrollArea *m_propertyScrollArea = nullptr;
    QWidget *m_propertyContent = nullptr;
    QScrollArea *m_colourScrollArea = nullptr;
    QWidget *m_colourContent = nullptr;
    QScrollArea *m_advanceScrollArea = nullptr;
    QWidget *m_advanceFrame = nullptr;
    QFrame *m_colourPanels[6] = {};
    int m_colourHeights[6] = {269, 144, 210, 97, 81, 133};
    int m_colourContentHeight = 934;

    // Monitoring.
    QPointer<QWidget> m_monitorView;
    QPointer<QWidget> m_portLoadPanel;

    // Status line.
    StatusBarWidget *m_statusBarWidget = nullptr;
    LabelEx *m_statusLabel = nullptr;
    QWidget *m_loadContainer = nullptr;
    QLabel *m_portCaptionLabel = nullptr;
    QWidget *m_loadBar = nullptr;
    QLabel *m_percentLabel = nullptr;
    int m_statusTimeoutMs = 20000;
    // The bar shows its placeholder, which a language pass translates; a
    // message or an emptied bar it leaves as they are.
    bool m_statusPlaceholder = false;

    // Panel state: open (true) or collapsed, and locked.
    bool m_leftOpen = true;
    bool m_rightOpen = true;
    bool m_downOpen = false;
    bool m_leftLocked = true;
    bool m_rightLocked = true;
    bool m_downLocked = true;
    bool m_hoverBarPressed = false;
    ulong m_lastHoverBarRelease = 0;
    int m_overloadedPortCount = 0;

    bool m_bOnline = false;
    bool m_serverState = false;
    QString m_curComName;
    QString m_strCurrentLang;
    bool m_waitFlag = false;
    bool m_isExit = false;
    bool m_loadedProjectMark = false;
    bool m_closedMark = false;
    // From the window's showing to its close its areas keep the publisher's
    // listed screens: the publisher keeps them made.
    QPointer<ScreenInfPublisher> m_screensHeldOf;
    void holdScreens(bool hold);

    ProgramStarter m_startProgram;
    UrlOpener m_openUrl;
    QString m_programFolder;
};
