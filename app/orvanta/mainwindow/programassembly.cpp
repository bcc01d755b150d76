#include "mainwindow/programassembly.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"
#include "cabinetlib/createprojectform.h"
#include "colour/colourtab.h"
#include "colourgamut/colourgamutwidget.h"
#include "editor/cabinetpalette.h"
#include "editor/editorprojectscreens.h"
#include "editor/portload.h"
#include "editor/propertybinding.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "editor/sceneview.h"
#include "monitorstorecontroller.h"
#include "firmware/receiverfirmwarecommands.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/languageselecteddialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowbeacon.h"
#include "mainwindow/mainwindowcolourtools.h"
#include "mainwindow/mainwindowediting.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "mainwindow/mainwindowprestored.h"
#include "mainwindow/mainwindowsourcemapping.h"
#include "mainwindow/mainwindowproject.h"
#include "mainwindow/tabs/adapterbrightnesswriter.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "mainwindow/ui_mainwindow.h"
#include "monitor/monitoringglue.h"
#include "panels/cabinetadvanceinfoframe.h"
#include "panels/cabinetpropertyframe.h"
#include "panels/canvaspropertyframe.h"
#include "panels/propertypanelsarea.h"
#include "monitor/processinitiation.h"
#include "project/projectmanager.h"
#include "send/cardchainwiring.h"
#include "send/receivingcardfiles.h"
#include "send/factoryresetworkflow.h"
#include "send/mappingdisplay.h"
#include "send/screensendarea.h"
#include "startup/appguider.h"
#include "startup/screeninfpublisher.h"

#include "cabinetbutton.h"
#include "cabinetinfo.h"
#include "dialogprocessing.h"
#include "iorvserverbaseproxy.h"
#include "orvservermessageproxy.h"
#include "projectrecords.h"
#include "scannercardfileaccessor.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "tablewidgetex.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>

namespace {

// The colour page's gamut panel. Its colour targets come from the colour
// page once that is part of the program.
void installColourGamut(MainWindow *window, MainWindowDevices *devices)
{
    QFrame *frame = window->colourPanel(MainWindow::ColourGamut);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *gamut = new ColourGamutWidget(frame);
    layout->addWidget(gamut);
    QObject::connect(gamut, &ColourGamutWidget::signal_notifyToStatusBar, window, &MainWindow::slot_notifyToStatusBar);
    QObject::connect(gamut, &ColourGamutWidget::signal_colourGamutWidgetHeightChanged, window,
                     [window](int height) { window->setColourPanelHeight(MainWindow::ColourGamut, height); });
    // The card records keep the preset sent, which the page shows again
    // whenever it shows one of the cards.
    QObject::connect(gamut, &ColourGamutWidget::signal_sendColorSwitch, window, [gamut](bool on) {
        DeviceDataAdapter::getInstance()->setColourGamutSwitch(on, gamut->sentPreset());
    });
    QObject::connect(gamut, &ColourGamutWidget::signal_customBtnClicked, gamut, [gamut, devices] {
        QList<DeviceBaseInfo *> online;
        for (DeviceBaseInfo *device : devices->currentDevices()) {
            if (device->getDevOnlineState())
                online << device;
        }
        gamut->setDeviceList(online);
    });
    // After the start page has loaded the translator, at start-up too.
    QObject::connect(window, &MainWindow::signal_languageApplied, gamut, [gamut] { gamut->updateLanguage(); });
}

// The screen editor in the window's screen tabs, its wiring buttons on the
// edit page and its port load panel under the canvas.
ScreenEditorArea *installEditor(MainWindow *window, MainWindowDevices *devices)
{
    auto *editor = new ScreenEditorArea(window->screenTabWidget());
    // Its screens report to the window while they go: the editor goes first.
    QObject::connect(window, &MainWindow::signal_tearingDown, [window, editor] {
        window->setEditorArea(nullptr);
        delete editor;
    });
    editor->setMaxCabinetsCountPerScreen(
        quint16(qBound(1, SystemConfigLoader::getInstance()->getSystemConfig()->getMaxCabinetNum(), 0xFFFF)));
    editor->setDeviceListProvider([devices] { return devices->currentDevices(); });
    QPointer<MainWindowDevices> drawer(devices);
    editor->setCurrentPortSource([drawer] { return drawer ? drawer->currentPort() : StructCabinet(); });

    // In the scroll area's own grid, not inside frame_loadPortInfo: that
    // frame is at most 30 px high and would show the first device only.
    auto *panel = new PortLoadControls(window->form()->frame_loadPortInfo);
    panel->setStrPortText(QCoreApplication::translate("MainWindow", "输出口"));
    panel->setControlWidth(window->form()->frame_workspace->width() - 20);
    window->form()->gridLayout_loadportinfo->addWidget(panel, 0, 0);
    window->setPortLoadPanel(panel);
    editor->setPortLoadPanel(panel);

    auto *edit = window->toolTabs()->editPage();
    for (CabinetButton *button : editor->createWiringButtons(edit))
        edit->addControlBoardLinesWidget(button);
    window->setEditorArea(editor);
    window->updateActionsByLoading();
    return editor;
}

// The project commands over the editor's screens and the window's state.
MainWindowProject *installProject(MainWindow *window, MainWindowDevices *devices, ScreenEditorArea *editor)
{
    auto *host = new MainWindowProject(window, devices);
    auto *screens = new EditorProjectScreens(editor);
    auto *library = new ManageCabinetsLibrary;
    auto *manager = new ProjectManager(host, screens, window);
    manager->setCabinetLibrary(library);
    manager->setCommandHost(host);
    window->setProjectArea(manager);
    // The project's own unsaved mark follows every change of its screens,
    // devices, relations and colour values.
    QPointer<ProjectManager> edited(manager);
    editor->setScreensEditedHook([edited] {
        if (edited)
            edited->markEdited();
    });
    if (devices)
        QObject::connect(devices, &MainWindowDevices::devicesEdited, manager, &ProjectManager::markEdited);
    host->setRelationsEditedListener([edited] {
        if (edited)
            edited->markEdited();
    });
    QObject::connect(host->colourRecord(), &ScreenColorParamConfig::colourValuesChanged, manager,
                     &ProjectManager::markEdited);
    // The manager is a child of the window and goes first.
    QObject::connect(window, &QObject::destroyed, [host, screens, library] {
        delete library;
        delete screens;
        delete host;
    });
    return host;
}

// Sending to the hardware with its hot-backup step, the hot-backup editors,
// and the screen records the sending area makes for the image export and the
// prestored picture frame.
MainWindowHotBackup *installHardware(MainWindow *window, MainWindowDevices *devices, ScreenEditorArea *editor,
                                     ScreenInfPublisher *publisher, MainWindowProject *project)
{
    // Children of the window.
    auto *send = new ScreenSendArea(window, devices, editor, DeviceDataAdapter::getInstance(), publisher);
    // A new screen tab becomes current before it can be edited; its scene
    // then reaches the real-time send.
    QObject::connect(window->screenTabWidget(), &QTabWidget::currentChanged, send, [send] { send->watchScenes(); });
    auto screens = [send](const QList<DeviceBaseInfo *> &list, bool &conflict) {
        return send->getScreenDataList(list, conflict);
    };
    project->setScreenDataSource(screens);
    // An opened project's frames go to their stored offsets and its colour
    // values go with the next send.
    project->setProjectOpenedListener([send] { send->projectLoaded(); });
    // Only the first send after an open writes the colour entries: once the
    // project is closed or replaced unsent, a later project's send would
    // write its entries over what its cards took since (a temperature's).
    QObject::connect(window, &MainWindow::signal_close, send, [send] {
        send->setSendColour(false);
        send->releaseValidHWScreenData();
    });
    QObject::connect(window, &MainWindow::signal_projectCleared, send, [send] { send->setSendColour(false); });
    QObject::connect(devices, &MainWindowDevices::onlineDevicesRefreshed, send,
                     [send] { send->reloadScreenDataInDevice(); });
    // The cabinets just sent are the cards' now: those whose card answered
    // are online, and the colour page shows their cards.
    QObject::connect(send, &ScreenSendArea::signal_sendFinished, window, [window](bool ok) {
        if (ok)
            window->requestCabinetStateUpdate();
    });
    auto *prestored = new MainWindowPrestored(
        window, screens, [devices] { return devices->currentDevices(); },
        [editor] {
            SceneView *view = editor->currentView();
            return view && view->scene() ? view->scene()->getSceneUuid() : QUuid();
        });
    auto *hotBackup = new MainWindowHotBackup(window, devices, send, project, InstanceServer::getInstance(),
                                              DeviceDataAdapter::getInstance(), prestored->frame());
    project->setBackupMapListener([hotBackup](const BackupMap &map) { hotBackup->takeProjectRelations(map); });
    QObject::connect(window, &MainWindow::signal_projectCleared, hotBackup,
                     [hotBackup] { hotBackup->takeProjectRelations(BackupMap()); });
    QObject::connect(window, &MainWindow::signal_cardRelationsWanted, hotBackup, &MainWindowHotBackup::loadFromCards);

    auto *commands = new HardwareCommands;
    commands->onSend = [send] { return send->sendToHardware(); };
    commands->onSave = [send] { return send->saveToHardware(); };
    commands->onHotBackup = [hotBackup] { return hotBackup->openEditors(); };
    // The receiving cards' mapping picture on every device of the panel.
    auto mapping = std::make_shared<MappingDisplay>(
        MappingDisplay::adapterHooks(DeviceDataAdapter::getInstance(), [window] { return window->getBOnlineModel(); }));
    commands->onMapping = [mapping, devices] {
        mapping->toggle(devices->currentDevices());
        return true; // offline or unsent, the flag stays as the screen shows
    };
    auto *beacon = MainWindowBeacon::install(window, devices, editor, DeviceDataAdapter::getInstance());
    commands->onBeacon = [beacon] { return beacon->toggle(); };
    // The factory reset of the selected sending card: the card's cabinets
    // leave the screens and its stale relations and offsets are dropped.
    auto *reset = new FactoryResetWorkflow(InstanceServer::getInstance(), DeviceDataAdapter::getInstance(),
                                           hotBackup->workflow(), window);
    reset->setDialogs(FactoryResetWorkflow::messageBoxes(window, [window] { return window->resetProgressDialog(); }));
    FactoryResetWorkflow::Hooks resetHooks;
    resetHooks.removeCabinets = [editor](const DeviceBaseInfo &card) {
        DeviceBaseInfo copy(card);
        for (ScreenScene *scene : editor->scenes())
            scene->deleteCabinetInDevice(&copy);
    };
    resetHooks.afterReset = [window, devices, editor] {
        editor->updatePortLoad(true);
        devices->reconnectedEqipment();
        window->updateActions();
    };
    reset->setHooks(resetHooks);
    commands->onFactoryReset = [reset, devices] {
        reset->slot_toolFactoryClicked(devices->currentDevices(), devices->currentDevice());
        return true;
    };
    window->setHardwareArea(commands);
    QObject::connect(window, &QObject::destroyed, [commands] { delete commands; });
    return hotBackup;
}

// The property page on the right and the colour page behind it: the panels
// follow the editor's selection through the editing binding, and the test
// pattern of the cabinet panel goes to the colour page's targets.
void installPanels(MainWindow *window, MainWindowDevices *devices, ScreenEditorArea *editor,
                   MainWindowEditing *editing, MainWindowProject *project)
{
    auto *panels = new PropertyPanelsArea(window->propertyContent(), window);
    auto *colour = new ColourTab(window, editor, [devices] { return devices->currentDevices(); },
                                 DeviceDataAdapter::getInstance());
    // One colour record per screen, the project's: what the page adjusts is
    // what the project saves and what the next send writes.
    colour->useScreenColorConfig(project->colourRecord());
    // A deleted screen's values go with it.
    if (editor) {
        QPointer<ColourTab> page = colour;
        editor->setScreenGoneHook([page](const QString &uuid) {
            if (page)
                page->removeScreenConfig(uuid);
        });
    }
    // The cards of an opened project's screens come online after the screens
    // are shown: the page then shows what they hold.
    if (devices) {
        QObject::connect(devices, &MainWindowDevices::cabinetsOnlineUpdated, colour,
                         &ColourTab::cabinetsOnlineChanged);
        QObject::connect(devices, &MainWindowDevices::devicesChanged, colour, &ColourTab::devicesReplaced);
    }
    panels->setNext(colour);
    QPointer<CabinetPropertyFrame> cabinet = panels->cabinetPanel();
    colour->setTestDisplayReceiver([cabinet](const QList<DeviceBaseInfo *> &devs, const QList<PortInfo *> &ports,
                                             const QList<CabinetInfo *> &cabinets) {
        if (!cabinet)
            return;
        cabinet->setColorAdjustDevList(devs);
        cabinet->setColorAdjustPortList(ports);
        cabinet->setColorAdjustCabList(cabinets);
    });
    if (editing && editing->binding())
        panels->connectBinding(editing->binding());
    panels->followScreens(window->screenTabWidget());
    window->setPanelsArea(panels);
}

// The canvas panel edits the current screen, and shows the values of the
// screen that becomes current.
void connectCanvasPanel(MainWindow *window, ScreenEditorArea *editor)
{
    CanvasPropertyFrame *canvas = window->findChild<CanvasPropertyFrame *>();
    if (!canvas)
        return;
    QObject::connect(canvas, &CanvasPropertyFrame::signals_notifyGridColor, canvas,
                     [editor](const QColor &color) { editor->on_updateGridColor(color); });
    QObject::connect(canvas, &CanvasPropertyFrame::signals_notifyStepValue, canvas,
                     [editor](int step) { editor->on_notifyStepValue(step); });
    QObject::connect(canvas, &CanvasPropertyFrame::signals_notifyDisabledCanvas, canvas,
                     [editor](bool disabled) { editor->on_notifyDisabledCanvas(disabled); });
    QObject::connect(canvas, &CanvasPropertyFrame::signals_changeScreenName, canvas,
                     [canvas, editor](const QString &name) {
                         canvas->clearScreenNameFucos();
                         editor->slot_changeScreenName(name);
                     });
    QObject::connect(canvas, &CanvasPropertyFrame::signals_notifyWidthValue, canvas,
                     [editor](int width) { editor->slot_notifyWidthValue(width); });
    QObject::connect(canvas, &CanvasPropertyFrame::signals_notifyHeightValue, canvas,
                     [editor](int height) { editor->slot_notifyHeightValue(height); });
    QObject::connect(window->screenTabWidget(), &QTabWidget::currentChanged, canvas, [canvas, editor] {
        SceneView *view = editor->currentView();
        if (!view || !view->scene())
            return;
        const ScreenScene *scene = view->scene();
        // Showing the screen's values is no edit of them.
        const QSignalBlocker quiet(canvas);
        canvas->setGridColor(scene->gridColor());
        canvas->setGridWidthValue(scene->moveWidthValue());
        canvas->setGridHeightValue(scene->moveHeightValue());
        canvas->setDisabledCanvas(scene->isLockedMode());
    });
}

// The gamut panel keeps the current screen's name: its presets and the
// custom gamuts it stores belong to that screen.
void connectGamutScreen(MainWindow *window, ScreenEditorArea *editor, MainWindowEditing *editing)
{
    QPointer<ColourGamutWidget> gamut = window->findChild<ColourGamutWidget *>();
    if (!gamut || !editing || !editing->binding())
        return;
    editing->binding()->gamutScreenChanged = [gamut](const QString &name) {
        if (!gamut)
            return;
        gamut->setCurrScreenName(name);
        gamut->initAddColorRestorInfo();
    };
    // A renamed screen keeps its gamuts under its new name.
    if (CanvasPropertyFrame *canvas = window->findChild<CanvasPropertyFrame *>())
        QObject::connect(canvas, &CanvasPropertyFrame::signals_changeScreenName, gamut, [gamut, editor] {
            gamut->setCurrScreenName(editor->currentScreenName());
        });
    editing->binding()->setScreenNameInCanvasProperty(true);
}

// The monitoring view on the monitoring tab and the monitoring server behind it.
void installMonitoring(MainWindow *window)
{
    // The monitoring pages list the screens as the project's tabs do: an
    // output of a sending card belongs to one screen. The editor goes
    // before the window's model.
    QPointer<MainWindow> owner(window);
    if (MonitorStoreController *store = window->monitorStore())
        store->setScreenPlaces([owner] {
            QHash<QString, int> places;
            auto *screens = owner ? dynamic_cast<ScreenEditorArea *>(owner->editorArea()) : nullptr;
            for (int tab = 0; screens && tab < screens->screenCount(); ++tab) {
                const SceneView *view = screens->viewAt(tab);
                if (!view || !view->scene())
                    continue;
                for (const CabinetInfo *laid : view->scene()->getAllCabinetsInCurrScreen()) {
                    const DeviceBaseInfo *device = laid ? laid->getDeviceInfo() : nullptr;
                    if (device)
                        places.insert(MonitorStoreController::outputKey(device->getCommPortName(),
                                                                        quint8(device->getDeviceID()),
                                                                        quint8(laid->getUnPortID())),
                                      tab);
                }
            }
            return places;
        });
    auto *monitoring = new MonitoringGlue(window->monitorStore(), window, [window](const QString &text, bool failed) {
        window->setStatusBarMsg(text, failed);
    });
    monitoring->setDialogs([window] { return window->monitorProgressDialog(); },
                           [window] { return window->progressDialog(); });
    monitoring->setToolTab(window->toolTabs()->monitorPage());
    window->setMonitoringArea(monitoring);
    // Monitoring belongs to the open project.
    QObject::connect(window, &MainWindow::signal_close, monitoring, &MonitoringGlue::stopService);
    QObject::connect(window, &MainWindow::signal_projectCleared, monitoring, &MonitoringGlue::stopService);
    // The starter goes after the glue, which is a child of the window.
    QObject::connect(window, &QObject::destroyed, [] { ProcessInitiation::releaseinstance(); });
}

// The port load's results in the window: the overloaded count in the status
// area, and the panel as wide as the work space at the time of a rebuild
// (the width given at creation is the one before the window was shown).
void connectPortLoad(MainWindow *window, ScreenEditorArea *editor)
{
    QPointer<MainWindow> guard(window);
    editor->setOverloadListener([guard](int count) {
        if (guard)
            guard->setOverloadedPortCount(count);
    });
    editor->setPortLoadWidthSource([guard] { return guard ? guard->form()->frame_workspace->width() - 20 : 0; });
}

// What the canvas asks of the hardware: whether the device's last read found
// receiving cards on a port (the cabinet menu's parameter commands), and the
// screens the connected cards hold (the start page's screen list).
void connectHardwareQueries(ScreenEditorArea *editor, ScreenInfPublisher *publisher)
{
    ScreenScene::setPortCardsQuery([](const DeviceBaseInfo *device, qint8 port) {
        if (!device)
            return false;
        DeviceBaseInfo copy(*device);
        DevicePropertyData *data = nullptr;
        DeviceDataAdapter::getInstance()->GetSendDeviceData(&copy, data);
        return data && !data->m_cabinetParams.value(port).isEmpty();
    });
    QPointer<ScreenInfPublisher> source(publisher);
    editor->setHardwareScreensSource([source] {
        QList<ScreenDataInEditZone *> *screens = source ? source->getScreenData() : nullptr;
        return screens ? *screens : QList<ScreenDataInEditZone *>();
    });
}

// The cabinet panel's receiving-card information frame as the firmware
// commands fill it.
class AdvanceInfoView : public CabinetAdvanceInfoView
{
public:
    explicit AdvanceInfoView(CabinetAdvanceInfoFrame *frame) : m_frame(frame) {}
    void setFirmwareInfo(const QList<ScannerBoardFirmwareInfo> &rows) override { m_frame->setFirmwareInfo(rows); }
    void setSerialNumber(const QString &text) override { m_frame->setSerialNumber(text); }
    void setSmartLedRow(int rows) override { m_frame->setSmartLedRow(rows); }
    void setSmartLedColumn(int columns) override { m_frame->setSmartLedColumn(columns); }
    void setHideFlashIDInfo() override { m_frame->setHideFlashIDInfo(); }
    void setShowFlashIDInfo() override { m_frame->setShowFlashIDInfo(); }
    void setIsHasFlashIDInfo(bool has) override { m_frame->setIsHasFlashIDInfo(has); }
    void setMapSerialNumber(const QMap<int, QString> &serials) override { m_frame->setMapSerialNumber(serials); }
    bool getIsShowFlashIDContent() const override { return m_frame->getIsShowFlashIDContent(); }

private:
    CabinetAdvanceInfoFrame *m_frame;
};

// What the firmware commands need of the window: the current screen's
// selection, the status bar, the progress dialog, the project folder, the
// cabinet panel and the receiving cards' configuration read.
class WindowFirmwareHost : public FirmwareCommandHost
{
public:
    WindowFirmwareHost(MainWindow *window, ScreenEditorArea *editor, ReceivingCardFiles *files)
        : m_window(window), m_editor(editor), m_files(files)
    {
    }

    QList<CabinetInfo *> selectedCabinets() const override
    {
        SceneView *view = m_editor ? m_editor->currentView() : nullptr;
        return view && view->scene() ? view->scene()->getSelectedCabinetsInCurrScreen() : QList<CabinetInfo *>();
    }
    void setStatusBarMsg(const QString &text, bool error) override
    {
        if (m_window)
            m_window->setStatusBarMsg(text, error);
    }
    void showProcessing(const QString &text) override
    {
        Dialog_Processing *dialog = m_window ? m_window->progressDialog() : nullptr;
        if (!dialog)
            return;
        dialog->setTextLabelValue(text, false);
        if (!dialog->isVisible())
            dialog->showNormal();
    }
    void hideProcessing() override
    {
        if (Dialog_Processing *dialog = m_window ? m_window->progressDialog() : nullptr)
            dialog->hide();
    }
    QString projectPath() const override { return m_window ? m_window->getProjectPath() : QString(); }
    QWidget *dialogParent() const override { return m_window; }
    CabinetAdvanceInfoView *cabinetAdvanceInfo() const override
    {
        CabinetPropertyFrame *panel = m_window ? m_window->findChild<CabinetPropertyFrame *>() : nullptr;
        CabinetAdvanceInfoFrame *frame = panel ? panel->getFrameCabinetAdvanceInfo() : nullptr;
        if (!frame)
            return nullptr;
        m_view = std::make_unique<AdvanceInfoView>(frame);
        return m_view.get();
    }
    bool showsCard(const CabinetInfo *cabinet) const override
    {
        const PropertyBinding *binding = m_window ? m_window->findChild<PropertyBinding *>() : nullptr;
        return !binding || binding->showsCardOf(cabinet);
    }
    void setCorrectionType(int type) override { DeviceDataAdapter::getInstance()->setCorrectionType(type); }
    void getCabinetConfigFile(CabinetInfo *cabinet, const QString &target) override
    {
        if (m_files)
            m_files->getCabinetConfigFile(cabinet, target);
    }

private:
    QPointer<MainWindow> m_window;
    ScreenEditorArea *m_editor;
    QPointer<ReceivingCardFiles> m_files;
    mutable std::unique_ptr<AdvanceInfoView> m_view;
};

// The receiving-card firmware and card information commands of the cabinet
// panel and of the canvas's cabinet menu, on an accessor of their own so that
// their replies never meet those of a send.
void installFirmware(MainWindow *window, ScreenEditorArea *editor, CardChainWiring *cards)
{
    auto *host = new WindowFirmwareHost(window, editor, cards ? cards->files() : nullptr);
    auto *accessor = new ScannerCardFileAccessor(DeviceDataAdapter::getInstance()->linkProxy());
    auto *commands = new ReceiverFirmwareCommands(InstanceServer::getInstance(), host, accessor, window);
    accessor->setParent(commands);
    QObject::connect(commands, &QObject::destroyed, [host] { delete host; });
    if (CabinetPropertyFrame *panel = window->findChild<CabinetPropertyFrame *>()) {
        QObject::connect(panel, &CabinetPropertyFrame::signal_readFirmWareInfo, commands,
                         &ReceiverFirmwareCommands::slot_readFirmwareInfo);
        QObject::connect(panel, &CabinetPropertyFrame::signal_readScannerFirmware, commands,
                         &ReceiverFirmwareCommands::slot_readScannerFirmware);
        QObject::connect(panel, &CabinetPropertyFrame::signal_writeScannerFirmware, commands,
                         &ReceiverFirmwareCommands::slot_sendScannerFirmware);
        QObject::connect(panel, &CabinetPropertyFrame::signal_readFlashInfo, commands,
                         &ReceiverFirmwareCommands::slot_readFlashInfo);
    }
    // Every screen tab, the new ones too: a new tab becomes current first.
    auto connectScenes = [editor, commands] {
        for (ScreenScene *scene : editor->scenes())
            QObject::connect(scene, &ScreenScene::signal_readScannerConfigFile, commands,
                             &ReceiverFirmwareCommands::slot_readScannerConfigFile, Qt::UniqueConnection);
    };
    connectScenes();
    QObject::connect(window->screenTabWidget(), &QTabWidget::currentChanged, commands, connectScenes);
}

// A chain continued on the canvas from another port's last cabinet takes the
// drawer to that port, on every screen tab.
void connectScenePorts(MainWindow *window, ScreenEditorArea *editor, MainWindowDevices *devices)
{
    auto connectScenes = [editor, devices] {
        for (ScreenScene *scene : editor->scenes())
            QObject::connect(scene, &ScreenScene::signal_selectPortChanged, devices,
                             &MainWindowDevices::slot_selectPortChanged, Qt::UniqueConnection);
    };
    connectScenes();
    // A new screen tab becomes current before it can be wired.
    QObject::connect(window->screenTabWidget(), &QTabWidget::currentChanged, devices, connectScenes);
}

// The source mapping of a sending card, from the card's context menu in the
// drawer.
void installSourceMapping(MainWindow *window, MainWindowDevices *devices, ScreenEditorArea *editor,
                          PropertyBinding *binding)
{
    auto *mapping = new MainWindowSourceMapping(window, editor, DeviceDataAdapter::getInstance(),
                                                window->findChild<ScreenSendArea *>());
    // The cabinet panel shows where the selected cabinets now sit in the input.
    QPointer<PropertyBinding> shown(binding);
    mapping->setFramesMovedHook([shown] {
        if (shown)
            shown->showMappingOfSelection();
    });
    QObject::connect(devices, &MainWindowDevices::sourceMappingWanted, mapping,
                     &MainWindowSourceMapping::mapSources);
}

// The cabinet panel's beacon button is the window's one beacon command, like
// the device page's.
void connectCabinetBeacon(MainWindow *window)
{
    if (CabinetPropertyFrame *panel = window->findChild<CabinetPropertyFrame *>())
        QObject::connect(panel, &CabinetPropertyFrame::signal_BeaconBtnClicked, window,
                         &MainWindow::slot_beaconBtnClicked);
}

// The canvas menu's "属性" and "界面收缩" of every screen tab: the property
// page shows the canvas panel with the screen's values, and the window
// collapses or opens its panels, the menu's tick following them.
class SceneMenuReceiver : public QObject
{
public:
    SceneMenuReceiver(MainWindow *window, PropertyBinding *binding)
        : QObject(window), m_window(window), m_binding(binding)
    {
    }

    void attach()
    {
        QTabWidget *tabs = m_window->screenTabWidget();
        for (int i = 0; i < tabs->count(); ++i) {
            auto *view = qobject_cast<SceneView *>(tabs->widget(i));
            if (!view || !view->scene())
                continue;
            connect(view, &SceneView::sceneProperty, this, &SceneMenuReceiver::showCanvas, Qt::UniqueConnection);
            connect(view->scene(), &ScreenScene::signal_shrinkageScence, m_window, &MainWindow::slot_shrinkScence,
                    Qt::UniqueConnection);
            connect(m_window, &MainWindow::signal_shrinkChecked, view->scene(), &ScreenScene::slot_shrinkChecked,
                    Qt::UniqueConnection);
        }
    }

    void showCanvas(const QColor &grid, bool locked, int width, int height)
    {
        if (m_binding) {
            m_binding->setCabinetPropertyVisible(false);
            m_binding->setGroupPropertyVisible(false);
            m_binding->setAdvancePropertyVisible(false);
            m_binding->setCanvasPropertyVisible(true);
        }
        CanvasPropertyFrame *canvas = m_window->findChild<CanvasPropertyFrame *>();
        if (!canvas)
            return;
        // Showing the screen's values is no edit of them.
        const QSignalBlocker quiet(canvas);
        canvas->setGridColor(grid);
        canvas->setGridWidthValue(width);
        canvas->setGridHeightValue(height);
        canvas->setDisabledCanvas(locked);
    }

private:
    MainWindow *m_window;
    QPointer<PropertyBinding> m_binding;
};

void connectSceneMenus(MainWindow *window, MainWindowEditing *editing)
{
    auto *receiver = new SceneMenuReceiver(window, editing ? editing->binding() : nullptr);
    receiver->attach();
    // A new screen tab becomes current before its menu can be opened.
    QObject::connect(window->screenTabWidget(), &QTabWidget::currentChanged, receiver,
                     &SceneMenuReceiver::attach);
}

} // namespace

void endDeviceLink()
{
    DeviceDataAdapter::deleteInstance();
    InstanceServer::release();
}

StartPageHooks programHooks()
{
    StartPageHooks hooks;
    hooks.createProjectForm = &CreateProjectForm::createForStartPage;
    hooks.endLink = &endDeviceLink;
    hooks.mainWindow = [](ScreenInfPublisher *publisher, AppGuider *page) -> MainWindowInterface * {
        auto *window = new MainWindow(publisher);
        // The device area is a child of the window.
        auto *devices = new MainWindowDevices(window, DeviceDataAdapter::getInstance(), publisher);
        window->setDeviceArea(devices);
        window->toolTabs()->setBrightnessWriter(new AdapterBrightnessWriter(DeviceDataAdapter::getInstance()));
        connectStartPage(window, page);
        installColourGamut(window, devices);
        ScreenEditorArea *editor = installEditor(window, devices);
        connectPortLoad(window, editor);
        connectHardwareQueries(editor, publisher);
        MainWindowProject *project = installProject(window, devices, editor);
        MainWindowHotBackup *hotBackup = installHardware(window, devices, editor, publisher, project);
        MainWindowEditing *editing = MainWindowEditing::install(window, editor, devices);
        // A new offline project's coaxial card brings its backup port.
        editing->newProjectRelations = [hotBackup](const BackupMap &map) { hotBackup->takeProjectRelations(map); };
        if (CabinetPalette *palette = editor->palette())
            QObject::connect(devices, &MainWindowDevices::drawerCabinetTaken, palette,
                             [palette](const StructCabinet &port) {
                                 palette->on_notifyAddBeenTakenCabinetModel(port);
                             });
        project->setPaletteListener([editor](const QList<CabinetData *> &types) {
            if (CabinetPalette *palette = editor->palette())
                palette->on_notifyAddCabinet(types);
        });
        installPanels(window, devices, editor, editing, project);
        // The receiving cards' steps of a send, the parameter update, the
        // card rotation and the plug-in's report.
        CardChainWiring *cards = CardChainWiring::install(
            {window, devices, editor, window->findChild<ScreenSendArea *>(), project, DeviceDataAdapter::getInstance(),
             window->findChild<CabinetPropertyFrame *>(), editing ? editing->binding() : nullptr,
             window->findChild<ColourTab *>()});
        installFirmware(window, editor, cards);
        connectCabinetBeacon(window);
        connectScenePorts(window, editor, devices);
        installSourceMapping(window, devices, editor, editing ? editing->binding() : nullptr);
        connectSceneMenus(window, editing);
        connectCanvasPanel(window, editor);
        connectGamutScreen(window, editor, editing);
        installMonitoring(window);
        auto *colourTools = new MainWindowColourTools(
            window, editor, [devices] { return devices->currentDevices(); },
            [publisher] { return publisher->getScreenData(); });
        window->setColourToolsArea(colourTools);
        colourTools->setColourPage(window->findChild<ColourTab *>());
        devices->watchSeamWindow(colourTools);
        QObject::connect(window, &QObject::destroyed, [devices = QPointer<MainWindowDevices>(devices), colourTools] {
            if (devices)
                devices->watchSeamWindow(nullptr);
            delete colourTools;
        });
        return window;
    };
    hooks.languageDialog = [](QWidget *parent) -> LanguageDialogInterface * {
        return new LanguageSelectedDialog(parent);
    };
    return hooks;
}
