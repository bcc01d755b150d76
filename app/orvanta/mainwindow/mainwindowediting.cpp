/*
 * Joins the screen editor, the cabinet palette, the device frames and the property binding to the
 * main window, mostly by filling their hooks with lambdas. install() builds the joining object as
 * a child of the window, sets the hooks and then wires the views that exist already; later views
 * come in through the view-created hook. The shortcuts go to the editor, and the alignment dialog
 * acts on the view that is current at the click. Results read from the cards come from the device
 * adapter and are used only while the window is online. The device list may be null: the hooks
 * built on it then stay unset or give empty answers.
 */
#include "mainwindowediting.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowalignment.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "mainwindow/tabs/widgetcontrollboard.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"
#include "adapter/portcount.h"
#include "cabinetlib/addcabinetsdialog.h"
#include "colour/deviceresolution.h"
#include "cabinetlib/cabinetmanageframe.h"
#include "editor/advanceddialog.h"
#include "editor/cabinetcontrol.h"
#include "editor/cabinetpalette.h"
#include "editor/deviceframeediting.h"
#include "editor/editorcommands.h"
#include "editor/propertybinding.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "project/projectmanager.h"
#include "send/editorcommonfunction.h"

#include "cabinetbutton.h"
#include "changecabinetmanager.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "commonfunction.h"
#include "kvtabwidget.h"
#include "tablewidgetex.h"

#include "systemconfig.h"
#include "systemconfigloader.h"

#include <QAction>
#include <QUuid>
#include <QUndoGroup>
#include <QUndoStack>

// Only builds the parts; the hooks that let them work together are set in install(). The window
// must already have its tool tabs and its system configuration, because both are read here. The
// editor and the device list are kept as plain pointers, not owned, and have to stay alive as long
// as this object is used.
MainWindowEditing::MainWindowEditing(MainWindow *window, ScreenEditorArea *editor, MainWindowDevices *devices)
    : QObject(window)
    , m_window(window)
    , m_editor(editor)
    , m_devices(devices)
{
    m_frames = new DeviceFrameEditing(editor, this);
    m_binding = new PropertyBinding(editor, this);
    m_palette = new CabinetPalette(editor, window->toolTabs()->editPage(), this);
    m_advanced = new AdvancedDialog(window);
    m_advanced->setSystemConfig(window->systemConfig());
}

MainWindowEditing::~MainWindowEditing() = default;

// Call it once per window: each call makes a new object and connects the signals again. The object
// belongs to the window through its QObject parent, so the caller may drop the returned pointer.
MainWindowEditing *MainWindowEditing::install(MainWindow *window, ScreenEditorArea *editor,
                                              MainWindowDevices *devices)
{
    auto *glue = new MainWindowEditing(window, editor, devices);

    editor->setSystemConfig(window->systemConfig());
    editor->setUndoGroup(window->undoGroup());
    editor->connectTabSignals();
    editor->setPalette(glue->m_palette);
    editor->setFrameEditing(glue->m_frames);
    editor->setEditModeControlsHook([glue](bool enabled) { glue->setControlsEnabled(enabled); });
    editor->setActionsChangedHook([glue] { glue->updateEditActions(); });
    editor->setStatusMessageHook([window](const QString &text, bool failed) { window->setStatusBarMsg(text, failed); });
    editor->setViewCreatedHook([glue](SceneView *view) { glue->wireView(view); });
    if (devices) {
        // The views and the devices are fetched when the hook runs, not now, so the hand-over sees
        // the lists as they are after the hardware screens were built.
        editor->setHardwareScreensBuiltHook([editor, devices] {
            handOverHardwareScreens(editor->views(), devices->publishedDevices());
        });
        editor->setOfflineProjectHook([glue](const ScreenCreateParam &param, const QList<DeviceBaseInfo *> &made) {
            glue->takeOfflineProject(param, made);
        });
    }
    // These views were made before the hook above was set, so nobody has wired them yet. The hook
    // serves the ones that follow, and each view must be wired by one of the two ways only.
    for (SceneView *view : editor->views())
        glue->wireView(view);

    // The palette on the edit page's board.
    EditToolWidget *edit = window->toolTabs()->editPage();
    WidgetControllBoard *board = edit->getControlBoardCabinetsWidget();
    CabinetPalette *palette = glue->m_palette;
    palette->showButtons = [board](const QList<QWidget *> &buttons) { board->setLsWidget(buttons); };
    palette->clearBoard = [board] { board->removeAllWidget(); };
    // The dialog lives for one run on the stack. The chosen list is written only on accept, so a
    // cancel returns false and leaves the caller's list as it was.
    palette->runLibraryDialog = [window, palette](const QList<QWidget *> &buttons, QList<CabinetData *> *chosen) {
        CabinetManageFrame dialog(window);
        dialog.setLsCabinetToolButtons(buttons);
        connect(&dialog, &CabinetManageFrame::signal_addRCFGFile, palette, &CabinetPalette::slot_addRCFGFile);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *chosen = dialog.lsSelectCabinets();
        return true;
    };
    // The parameter goes in as the dialog's starting values and comes back with the user's choice.
    // It is written only on accept; a cancel returns false and leaves it unchanged. The dialog is
    // made at the first use and then kept.
    palette->runAddCabinetsDialog = [glue, window](ScreenCreateParam *param) {
        if (!glue->m_addCabinets) {
            glue->m_addCabinets = new AddCabinetsDialog(window);
            // Kept for the next batch: its texts follow a language switch.
            connect(window, &MainWindow::signal_languageApplied, glue->m_addCabinets.data(),
                    &AddCabinetsDialog::updateLanguage);
        }
        // The same dialog serves later batches, so its combo boxes are filled again at every run;
        // otherwise they would show the choices of the first one.
        glue->m_addCabinets->updateComboxData();
        glue->m_addCabinets->setPcreateParam(*param);
        if (glue->m_addCabinets->exec() != QDialog::Accepted)
            return false;
        *param = glue->m_addCabinets->pcreateParam();
        return true;
    };
    // The cast gives null when the window has no project area or one of another class; the types
    // are then dropped without a message.
    palette->setProjectTypes = [window](const QList<CabinetData *> &types) {
        if (auto *project = dynamic_cast<ProjectManager *>(window->projectArea()))
            project->setProjectCabinets(types);
    };
    palette->statusMessage = [window](const QString &text, bool failed) { window->setStatusBarMsg(text, failed); };
    palette->hideDeviceFrames = [glue] { glue->m_frames->showDeviceControl(false, false); };

    // The options dialog of the edit page; its accept reaches the screens
    // through the window's slot_viewConfigChange.
    edit->setAdvancedDialog(glue->m_advanced);

    // The device frames.
    DeviceFrameEditing *frames = glue->m_frames;
    // This object and its parts are children of the window and are deleted while the window is
    // being destroyed. The guard is already null by then, so a hook called that late answers as if
    // offline instead of reaching into a window that is half gone.
    QPointer<MainWindow> guard(window);
    frames->isOnlineMode = [guard] { return guard && guard->getBOnlineModel(); };
    if (devices) {
        frames->currentDevice = [devices] { return devices->currentDevice(); };
        frames->deviceList = [devices] { return devices->currentDevices(); };
    }
    // The device's read result in the adapter: the DVI offset it reported,
    // the computed one stored back, its input resolution and its cards. Only
    // an online window has read results.
    auto readResult = [guard](const DeviceBaseInfo &device) -> DevicePropertyData * {
        // Null has three causes that callers need not tell apart: the window is gone or offline,
        // the adapter has no data for the card, or its last read did not succeed. The const_cast
        // is there because the adapter's lookup takes a non-const pointer.
        if (!guard || !guard->getBOnlineModel())
            return nullptr;
        DevicePropertyData *data = nullptr;
        DeviceDataAdapter::getInstance()->GetSendDeviceData(const_cast<DeviceBaseInfo *>(&device), data);
        return data && data->m_readSuccess ? data : nullptr;
    };
    // On false the offset is left untouched, so the caller must look at the result before using
    // it.
    frames->reportedDviOffset = [readResult](const DeviceBaseInfo &device, QPoint *offset) {
        DevicePropertyData *data = readResult(device);
        if (!data)
            return false;
        *offset = QPoint(data->m_inputParam.dviOffsetX, data->m_inputParam.dviOffsetY);
        return true;
    };
    // Changes the read result in memory and sends nothing; writeDviOffset below is the hook that
    // goes through the adapter's setters. The fields take 16 bits, so an offset has to lie between
    // -32768 and 32767 to be kept as it is. Without a read result the call does nothing.
    frames->storeDviOffset = [readResult](const DeviceBaseInfo &device, const QPoint &offset) {
        if (DevicePropertyData *data = readResult(device)) {
            data->m_inputParam.dviOffsetX = qint16(offset.x());
            data->m_inputParam.dviOffsetY = qint16(offset.y());
        }
    };
    frames->writeDviOffset = [guard](const DeviceBaseInfo &device, const QPoint &offset) {
        if (!guard || !guard->getBOnlineModel())
            return;
        DeviceDataAdapter *adapter = DeviceDataAdapter::getInstance();
        DeviceBaseInfo current(device);
        // The two setters below name no card: they act on the adapter's current device. It
        // therefore has to be chosen first, or the offset would go to whichever card was current
        // before.
        adapter->setCurrentDevice({&current}, {}, {});
        adapter->setCurrentDeviceDVIOffsetX(offset.x());
        adapter->setCurrentDeviceDVIOffsetY(offset.y());
    };
    // Looks the card up by value, so the caller may pass a copy of a listed record. The first
    // equal record wins, and its read result may be null, as it is offline. A card that is not in
    // the list gives an invalid size, not an empty one.
    frames->deviceResolution = [readResult, devices](const DeviceBaseInfo &device) {
        if (!devices)
            return QSize();
        for (DeviceBaseInfo *known : devices->currentDevices()) {
            if (*known == device)
                return DeviceResolution::getCurrDevResolution(known, readResult(device));
        }
        return QSize();
    };
    // One entry per card that was read, under port name and device number: device 1 on COM3 gets
    // the key "COM3-1". The cards of all its ports go into one flat list, where each record still
    // carries its own port index. A card without a read result has no entry at all, which differs
    // from an entry with an empty list.
    frames->readResults = [readResult, devices] {
        QMap<QString, QList<ReceivingCardRecord>> results;
        if (!devices)
            return results;
        for (DeviceBaseInfo *device : devices->currentDevices()) {
            DevicePropertyData *data = readResult(*device);
            if (!data)
                continue;
            QList<ReceivingCardRecord> cards;
            for (const QList<CabinetParam> &port : qAsConst(data->m_cabinetParams)) {
                for (const CabinetParam &card : port)
                    cards.append({card.portIndex, card.scannerIndex, card.width, card.height, card.scannerModelId,
                                  card.scannerAngle});
            }
            results.insert(device->getCommPortName() + QLatin1Char('-') + QString::number(device->getDeviceID()),
                           cards);
        }
        return results;
    };
    frames->frameShown = [glue] {
        SceneView *view = glue->m_editor->currentView();
        if (!view)
            return;
        // A drawer choice shows its frame twice and changes the selection
        // between: the panels follow once, when it is over.
        if (view->scene()->isRestackingHeld())
            view->scene()->reportToPanels();
        else
            glue->m_binding->ShowProperty(view->scene());
    };

    // The property binding.
    PropertyBinding *binding = glue->m_binding;
    binding->setContainer(window->propertyContent());
    // The first page of the window's right tab widget carries the name; the call is ignored when
    // the window or the tab widget is gone.
    binding->setFirstPageName = [guard](const QString &name) {
        if (guard && guard->rightTabWidget())
            guard->rightTabWidget()->setTabText(0, name);
    };
    // The window names the page "属性" at a language switch; the canvas
    // frame may be showing.
    connect(window, &MainWindow::signal_languageApplied, binding, &PropertyBinding::updateLanguage);
    // The online state is refreshed at every selection, since the window can change mode between
    // two of them. The alignment buttons need at least two selected cabinets: one selected turns
    // them off, two turn them on. Before the dialog's first use there is nothing to switch.
    binding->selectionChanged = [glue, guard](ScreenScene *scene, bool cabinetSelected) {
        if (!guard)
            return;
        glue->m_binding->setOnline(guard->getBOnlineModel());
        if (glue->m_alignment)
            MainWindowAlignment::setButtonsEnabled(glue->m_alignment,
                                                   scene->getSelectedCabinetsInCurrScreen().size() > 1);
        Q_UNUSED(cabinetSelected)
    };
    // A scene counts as being edited in two cases: it is in edit mode itself, or some scene is and
    // this one holds a current device frame. A scene without such a frame is not affected by
    // another one's edit mode.
    binding->isInEditMode = [frames](ScreenScene *scene) {
        return scene->isInEditMode() || (frames->isAnySceneInEditMode() && scene->getCurrDeviceItem());
    };
    binding->screenDataChanged = [editor, guard] {
        editor->updatePortLoad(true);
        if (guard)
            guard->requestCabinetStateUpdate();
    };

    // The dialog belongs to the project's screens: it goes with the window.
    connect(window, &MainWindow::signal_closingWindows, glue, [glue] {
        if (glue->m_alignment)
            MainWindowAlignment::hideDialog(glue->m_alignment);
    });

    // The panels showed the removed screen's selection: they show the
    // selection of the screen left current, on which their edits act.
    editor->setScreenRemovedHook([glue](SceneView *view) {
        // The hook may pass null, and the panels are then left as they are.
        if (view)
            glue->m_binding->sceneHaveChanged(view->scene());
    });
    // A newly current screen passes its name to the canvas and gamut panels.
    connect(window->screenTabWidget(), &QTabWidget::currentChanged, glue,
            [glue] { glue->m_binding->setScreenNameInCanvasProperty(true); });
    glue->createActions();
    return glue;
}

// Goes straight to the binding, so the panels can be plugged in after install() has run.
void MainWindowEditing::setPropertyPanels(CabinetPropertyPanel *cabinet, CanvasPropertyPanel *canvas)
{
    m_binding->setPanels(cabinet, canvas);
}

// Must run once for each view: the connections are not unique ones, so a second run would deliver
// every notice twice. They end by themselves when the view, the scene or the window is deleted.
void MainWindowEditing::wireView(SceneView *view)
{
    if (!m_window)
        return;
    ScreenScene *scene = view->scene();
    MainWindow *window = m_window;
    connect(view, &SceneView::updateMainAction, window, &MainWindow::updateActions);
    connect(view, &SceneView::scaleChanged, window, &MainWindow::updateActions);
    // The tab's own tool bar follows the same notices: a pick with the
    // pointer and a zoom with the wheel press none of its buttons.
    connect(view, &SceneView::updateMainAction, view, &SceneView::updateActions);
    connect(view, &SceneView::scaleChanged, view, &SceneView::updateActions);
    connect(view, &SceneView::updateStatusBarMessage, window, &MainWindow::setStatusBarMsg);
    connect(scene, &ScreenScene::updateStatusBarMessage, window, &MainWindow::setStatusBarMsg);
    connect(scene, &ScreenScene::signal_clickedInScene, window, &MainWindow::slot_clickedInScene);
    connect(view, &SceneView::signal_alignmentToolButtonClicked, this,
            &MainWindowEditing::slot_alignmentToolButtonClicked);
    // The scene is the context object, so the connection goes away with a closed screen. The
    // language is read from the configuration at the moment of the switch; without a configuration
    // the scene gets an empty string.
    connect(window, &MainWindow::signal_languageApplied, scene, [window, scene] {
        const SystemConfig *config = SystemConfigLoader::getInstance()->getSystemConfig();
        emit scene->signal_sysLanguageChanged(window, config ? config->getLangType() : QString());
    });
    m_frames->connectScene(scene);
    m_binding->connectScene(scene);
    // The window's actions take these keys; the view keeps its own for its
    // tool bar buttons only, so that one key press is one command.
    const QList<QKeySequence::StandardKey> windowKeys = {QKeySequence::Undo,  QKeySequence::Redo,
                                                         QKeySequence::Copy,  QKeySequence::Paste,
                                                         QKeySequence::Cut,   QKeySequence::SelectAll};
    // Two active shortcuts on the same key are ambiguous to Qt, and neither command runs. A view
    // action whose key is one of the platform's bindings for these commands, such as Ctrl+C for
    // copy, is therefore narrowed to the view widget. Actions without a shortcut, or with a key
    // outside the list, keep their context.
    const auto own = view->actions();
    for (QAction *action : own) {
        for (QKeySequence::StandardKey key : windowKeys) {
            if (!action->shortcut().isEmpty() && QKeySequence::keyBindings(key).contains(action->shortcut()))
                action->setShortcutContext(Qt::WidgetShortcut);
        }
    }
}

// The order of the calls below is the order editActions() promises, undo first and delete last, so
// a new command belongs at the end unless its users are changed too.
void MainWindowEditing::createActions()
{
    MainWindow *window = m_window;
    // The action is added to the window itself because a shortcut works only for an action that
    // sits on a widget; no menu or tool bar is needed then. The window context lets the key work
    // wherever the focus is inside this window.
    auto make = [this, window](const QList<QKeySequence> &keys, std::function<void()> run) {
        auto *action = new QAction(window);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        connect(action, &QAction::triggered, this, [run] { run(); });
        m_actions.append(action);
        return action;
    };
    ScreenEditorArea *editor = m_editor;
    make({QKeySequence(Qt::CTRL + Qt::Key_Z)}, [editor] { editor->undo(); });
    // Redo has two keys on one action, so it still takes a single place in the list: redo is entry
    // 1 and copy entry 2.
    make({QKeySequence(Qt::CTRL + Qt::Key_Y), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z)},
         [editor] { editor->redo(); });
    make({QKeySequence(Qt::CTRL + Qt::Key_C)}, [editor] { editor->slot_copyToolButtonClicked(); });
    make({QKeySequence(Qt::CTRL + Qt::Key_X)}, [editor] { editor->slot_cutToolButtonClicked(); });
    make({QKeySequence(Qt::CTRL + Qt::Key_V)}, [editor] { editor->slot_pasteToolButtonClicked(); });
    make({QKeySequence(Qt::CTRL + Qt::Key_A)}, [editor] { editor->selectAll(); });
    make({QKeySequence(Qt::Key_Delete)}, [editor] { editor->deleteSelection(); });
}

void MainWindowEditing::updateEditActions()
{
    // Every action stays enabled: each one does nothing on a screen that
    // offers nothing to it, and a disabled shortcut would fall through.
}

// Creates the dialog at the first click and shows the same one afterwards. The pointer is guarded,
// so if the dialog was deleted in the meantime the next click makes a new one.
void MainWindowEditing::slot_alignmentToolButtonClicked()
{
    if (!m_window)
        return;
    if (!m_alignment) {
        // The view is looked up when an alignment button is pressed, not when the dialog is made,
        // because the dialog outlives a change of screen. With no current view the press does
        // nothing.
        m_alignment = MainWindowAlignment::createDialog(m_window, [this](int kind) {
            if (SceneView *view = m_editor->currentView())
                view->scene()->alignSelectedCabinets(CabinetAlignMentType(kind));
        });
        // The dialog is kept and stays open over a language switch.
        connect(m_window, &MainWindow::signal_languageApplied, m_alignment,
                [dialog = m_alignment] { MainWindowAlignment::updateLanguage(dialog); });
    }
    // The selection may have changed while the dialog did not exist, so the button state is worked
    // out again here by the same rule as in the selectionChanged hook: more than one cabinet.
    SceneView *view = m_editor->currentView();
    MainWindowAlignment::showDialog(m_alignment,
                                    view && view->scene()->getSelectedCabinetsInCurrScreen().size() > 1);
}

// Called with false when a screen enters edit mode and with true when it leaves it. The device
// page, the two device buttons and the drawer may be absent and are checked; the edit page is
// taken to exist.
void MainWindowEditing::setControlsEnabled(bool enabled)
{
    if (!m_window)
        return;
    if (DeviceToolWidget *device = m_window->toolTabs()->devicePage()) {
        device->setHotBackBtnIsEnabled(enabled);
        device->setReturnFacSettingBtnIsEnabled(enabled);
        device->setApertureBtnIsEnabled(enabled);
        device->setBrightnessBtnIsEnabled(enabled);
        device->setMultiBatchAdjustBtnEnable(enabled);
    }
    EditToolWidget *edit = m_window->toolTabs()->editPage();
    edit->setBreakConnectionBtnIsEnable(enabled);
    edit->setControlBoardLinesFrameIsEnable(enabled);
    edit->setControlBoardCabinetsWidgetIsEnable(enabled);
    if (m_window->addDevicesButton())
        m_window->addDevicesButton()->setEnabled(enabled);
    if (m_window->clearDevicesButton())
        m_window->clearDevicesButton()->setEnabled(enabled);
    // The drawer's port cabinets and its items' edit mode.
    if (Drawer *drawer = m_window->deviceDrawer()) {
        for (DrawerItem *item : drawer->drawerItemList()) {
            // Items with another kind of content have no cabinet buttons to switch, but they still
            // get the edit mode flag below.
            if (auto *content = qobject_cast<DrawerItemContent *>(item->widgetContent())) {
                for (RowLineItem *row : content->lsRowLineItems()) {
                    for (CabinetButton *button : row->cabinetButtonList())
                        button->setEnabled(enabled);
                }
            }
            // The sense is turned round: controls that are off mean that editing is on.
            item->setIsInEditMode(!enabled);
        }
    }
}

// For a card of that model with ID 0 on COM3 the map has the single key "COM3" with one relation:
// port 0 as master and port 1 as slave, both on the same card. Ports count from 0. The identifier
// is new at each call, so two calls for one card never give equal relations.
BackupMap MainWindowEditing::offlineProjectRelations(const DeviceBaseInfo &device)
{
    BackupMap relations;
    if (device.getDevModelID() != PortCount::CoaxialBackupModel)
        return relations;
    BackInfo relation;
    relation.guid = QUuid::createUuid().toString();
    relation.mstComName = device.getCommPortName();
    relation.mstDevice = device.getDeviceID();
    relation.mstPort = 0;
    relation.slvComName = device.getCommPortName();
    relation.slvDevice = device.getDeviceID();
    relation.slvPort = 1;
    relations.insert(device.getCommPortName(), {relation});
    return relations;
}

// Takes over the records in the list: they are deleted on every path, also when there is no device
// list, so the caller must not touch them afterwards.
void MainWindowEditing::takeOfflineProject(const ScreenCreateParam &param, const QList<DeviceBaseInfo *> &made)
{
    QList<DeviceBaseInfo *> cards = made;
    if (!m_devices) {
        qDeleteAll(cards);
        return;
    }
    // Only this fallback reports backup relations; cards the builder made come without any from
    // here. A model that gives no record leaves the list empty, and the calls below still run with
    // it.
    if (cards.isEmpty()) {
        if (DeviceBaseInfo *one = m_devices->creatDeviceInfoByModelID(param.deviceModelId)) {
            cards.append(one);
            if (newProjectRelations)
                newProjectRelations(offlineProjectRelations(*one));
        }
    }
    // The drawer keeps copies of its own.
    m_devices->newCreatDeviceItemByModel(cards);
    m_devices->updateDrawItemByCurDevList();
    qDeleteAll(cards);
}

void MainWindowEditing::handOverHardwareScreens(const QList<SceneView *> &views,
                                                const QList<DeviceBaseInfo *> &devices)
{
    // The map is built for this one comparison state and belongs to this function, so it is
    // deleted as soon as the manager has been updated.
    const EditorCommonFunction::CabinetMap cabinets =
        EditorCommonFunction::getAllCabinetByAllDeviceInf(views, devices, true, true);
    ChangeCabinetManager::getInstace()->updateAllCabinet(cabinets);
    CommonFunction::deleteCabinetMap(cabinets);
}
