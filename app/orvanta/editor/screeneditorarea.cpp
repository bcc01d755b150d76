/*
 * Keeps the screens of a project: it makes a SceneView for a screen, wires it, puts it into the
 * tab widget and takes it away again. Window commands go to the current view, or to all views
 * where a setting holds for the whole project. The views share one clipboard and one cut flag,
 * kept here and passed on to the scenes when they change. Undo stacks are gathered in one group
 * whose active stack follows the current tab. Optional callbacks and helpers link the area to the
 * rest of the editor and are tested before use.
 */
#include "screeneditorarea.h"

#include "cabinetcontrol.h"
#include "cabinetpalette.h"
#include "deviceframeediting.h"
#include "editordevicechanges.h"
#include "devicecontrol.h"
#include "portload.h"
#include "sceneview.h"
#include "screenscene.h"
#include "wiringbuttons.h"

#include "cabinetbutton.h"

#include "adapter/outputshint.h"
#include "cabinetinfo.h"
#include "cabinetlib/screencreateparam.h"
#include "cabinetlib/screenstructor.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"

#include "screendataconvertor.h"
#include "systemconfig.h"
#include "systemconfigloader.h"

#include "custommessagebox.h"
#include "tablewidgetex.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoGroup>
#include <QUndoStack>

// The tab widget may be null: the screens then live in m_views alone, and lookups by tab use the
// position in that list.
ScreenEditorArea::ScreenEditorArea(QTabWidget *tabs)
    : m_tabs(tabs)
{
}

ScreenEditorArea::~ScreenEditorArea()
{
    // Devices still in m_createdDevices were not fetched with takeCreatedDevices, so they belong
    // to the area and go with it, after the screens.
    clearScreens();
    qDeleteAll(m_createdDevices);
}

SceneView *ScreenEditorArea::addScreen(unsigned char sceneIndex, const QString &sceneFilePath, const QString &title)
{
    return placeScreen(new SceneView(sceneIndex, sceneFilePath, false, pageParent()), title);
}

SceneView *ScreenEditorArea::addScreen(unsigned char sceneIndex, SceneFile::Content &content, const QString &title)
{
    return placeScreen(new SceneView(sceneIndex, content, pageParent()), title);
}

// Returns null without a tab widget; a view then starts without a parent. The search is limited to
// direct children, so the stack of another tab widget nested in a page cannot be taken by mistake.
QWidget *ScreenEditorArea::pageParent() const
{
    // The tab widget's own stack of pages, as Qt names it.
    return m_tabs ? m_tabs->findChild<QStackedWidget *>(QStringLiteral("qt_tabwidget_stackedwidget"),
                                                         Qt::FindDirectChildrenOnly)
                  : nullptr;
}

SceneView *ScreenEditorArea::placeScreen(SceneView *view, const QString &title)
{
    // Built, opened or read back: the screen is shown where the canvas is.
    view->fitWhenShown();
    // Wired before the tab is added: the first tab becomes current at once, and listeners to that
    // change must already find the view among the screens.
    wireView(view);
    if (m_tabs)
        m_tabs->addTab(view, title);
    // Here the listener is called with the tab in place; addScreenFromRecord calls it before the
    // tab exists.
    if (m_viewCreated)
        m_viewCreated(view);
    return view;
}

// Builds a screen from a record in an order that matters: wire, fill, name, and only then the tab.
// The name comes from the first cabinet, so the cabinets have to be set before it can be read. A
// screen without cabinets, or whose first cabinet has no screen name, gets the default name with
// the number index + 1.
SceneView *ScreenEditorArea::addScreenFromRecord(int index, const ScreenDataInEditZone &zone, bool loading)
{
    // The scene index counts from 1 and must fit in a byte: index 0 gives 1, and index 254 and
    // above give 255.
    auto *view = new SceneView(quint8(qMin(index + 1, 255)), QString(), false, pageParent());
    // Read from the cards: shown where the canvas is, as a screen opened.
    view->fitWhenShown();
    wireView(view);
    if (m_viewCreated)
        m_viewCreated(view);
    ScreenScene *scene = view->scene();
    scene->setSceneUuid(zone.uuid);
    scene->setCabinetDatas(zone.cabinets, loading);
    QString name;
    const QList<CabinetInfo *> cabinets = scene->getAllCabinetsInCurrScreen();
    if (!cabinets.isEmpty())
        name = cabinets.first()->getScreenName();
    if (name.isEmpty())
        name = defaultScreenName(index + 1);
    scene->setScreenName(name);
    view->view()->horizontalScrollBar()->setValue(0);
    view->view()->verticalScrollBar()->setValue(0);
    // The first tab becomes current as it is added: whatever follows the
    // current screen (colour entries, panels) must meet its own identity,
    // not the one the view was made with.
    if (m_tabs)
        m_tabs->addTab(view, name);
    return view;
}

// Connects a new view to what the screens share. It has to run once for a view, before its tab is
// added: a second run would connect the signals again and list the view twice.
void ScreenEditorArea::wireView(SceneView *view)
{
    ScreenScene *scene = view->scene();
    scene->setMaxCabinetsCountPerScreen(m_maxCabinets);
    // The device list is fetched anew at each lookup, so the scene sees later changes of it. Port
    // name and device number must both match, as the number alone does not tell devices on
    // different ports apart. Null means that there is no source or no match.
    scene->setDeviceRecordLookup([this](const QString &portName, int deviceId) -> const DeviceBaseInfo * {
        if (!m_devices)
            return nullptr;
        for (const DeviceBaseInfo *device : m_devices()) {
            if (device && device->getCommPortName() == portName && device->getDeviceID() == deviceId)
                return device;
        }
        return nullptr;
    });
    // The settings are loaded before the signals are connected, so nothing the setters do to the
    // scene counts as an edit of the project.
    LoadSysParamToSceneView(view);
    // A copy made before this screen existed pastes here too.
    const QList<SceneView *> existing = views();
    // The list was taken before the new view joins m_views, so its first entry is an older screen.
    // One is enough, as a copy is given to all scenes alike.
    if (!existing.isEmpty()) {
        scene->setCopiedItems(existing.first()->scene()->getCopiedItems());
        // A cut not yet pasted pastes once, here as on the other screens.
        scene->slot_cutItemChanged(m_cutFlag);
        // Its tool bar was set up before it had the clipboard.
        view->updateActions();
    }
    m_views.append(view);
    // Without a group the stack is not lost: setUndoGroup adds the stacks of the screens that
    // exist by then.
    if (m_undoGroup)
        m_undoGroup->addStack(scene->undoStack());
    // Every step done, undone or redone, and every emptied history, changes
    // the project, also when it lands on the saved step.
    QObject::connect(scene->undoStack(), &QUndoStack::indexChanged, scene, [this] { screensEdited(); });
    // One clipboard for all screens: a copy or cut in one tab pastes in any.
    QObject::connect(scene, &ScreenScene::signal_itemCopied, scene,
                     [this](QList<QGraphicsItem *> items) { slot_notifyCopiedItemsToAllScreen(items); });
    // The scene is sender and context here, as the view is below: the connections end with them,
    // and no list of connections has to be kept.
    QObject::connect(scene, &ScreenScene::signal_cutItemsFlagChanged, scene,
                     [this](bool cut) { slot_cutItemFlagChanged(cut); });
    QObject::connect(view, &SceneView::setCutItems, view,
                     [this](QList<QGraphicsItem *> items) { updateCopiedData(items); });
    QObject::connect(view, &SceneView::signal_copyToolButtonClicked, view, [this] { slot_copyToolButtonClicked(); });
    QObject::connect(view, &SceneView::signal_pasteToolButtonClicked, view, [this] { slot_pasteToolButtonClicked(); });
    // The block placed by the add-cabinets rectangle, and the end of adding.
    QObject::connect(scene, &ScreenScene::signal_opControlPosChanged, view, [this](QPointF pos) {
        if (m_palette)
            m_palette->slot_opControlPosChanged(pos);
    });
    QObject::connect(view, &SceneView::cancelAddCabinetMode, view, [this] {
        if (m_palette)
            m_palette->on_cancelAddCabinetMode();
    });
    // The window's undo and redo follow the current tab.
    QObject::connect(view, &SceneView::updateMainAction, view, [this] { refreshActions(); });
}

// Gives the living views in the order they were added. Entries whose view was deleted elsewhere
// are left out. The result is a list of its own, so a caller may delete views or change m_views
// while it walks through it, as clearScreens does.
QList<SceneView *> ScreenEditorArea::views() const
{
    QList<SceneView *> views;
    for (const QPointer<SceneView> &view : m_views) {
        if (view)
            views.append(view);
    }
    return views;
}

// Falls back to the first view when there is no tab widget or its current page is not a SceneView.
// Null therefore means that there is no screen, and callers have to test for it.
SceneView *ScreenEditorArea::currentView() const
{
    if (m_tabs) {
        if (auto *view = qobject_cast<SceneView *>(m_tabs->currentWidget()))
            return view;
    }
    const auto all = views();
    return all.isEmpty() ? nullptr : all.first();
}

int ScreenEditorArea::screenCount() const
{
    return views().size();
}

void ScreenEditorArea::setAutoLineState(bool autoLine)
{
    for (SceneView *view : views())
        view->setAutoLined(autoLine);
}

// Removes all screens without a question and without calling m_screenGone. It also resets what
// refers to them: the clipboard points to items of the scenes, and the frame offsets belong to
// screens that are gone.
void ScreenEditorArea::clearScreens()
{
    for (SceneView *view : views()) {
        // The stack leaves the group while its scene still exists; after the deletion it could no
        // longer be asked for.
        if (m_undoGroup)
            m_undoGroup->removeStack(view->scene()->undoStack());
        if (m_tabs) {
            const int index = m_tabs->indexOf(view);
            if (index >= 0)
                m_tabs->removeTab(index);
        }
        // Taking a tab away does not delete its page in Qt, so the view is deleted here.
        delete view;
    }
    m_views.clear();
    m_clipboard.clear();
    m_cutFlag = false;
    if (m_frames)
        m_frames->clearOffsets();
}

void ScreenEditorArea::escapePressed()
{
    // A locked view ignores the key, so a mode that is on there stays on.
    SceneView *view = currentView();
    if (!view || view->isLockedView())
        return;
    view->scene()->StopAddLineMode();
    view->scene()->changeSceneMode(false);
}

void ScreenEditorArea::controlReleased()
{
    if (SceneView *view = currentView()) {
        view->scene()->sceneHasChanged();
        view->scene()->screenDataChanged();
    }
}

void ScreenEditorArea::stopAddLineMode()
{
    if (SceneView *view = currentView())
        view->StopAddLineMode();
}

// Copies the switches of the current screen for the caller. On false nothing has been written, so
// the caller's values stay as they were. The side shown comes from the view, the other switches
// from its scene.
bool ScreenEditorArea::currentViewOptions(SceneViewOptions *options) const
{
    SceneView *view = currentView();
    if (!view || !options)
        return false;
    const ScreenScene *scene = view->scene();
    options->sendInfo = scene->isShowSendInfo();
    options->receiveInfo = scene->isShowReciveInfo();
    options->netPortInfo = scene->isShowNetPortInfo();
    options->frontView = view->viewModeisFront();
    options->onlineState = scene->isShowOnlineState();
    options->autoLine = scene->isAutoLine();
    options->showGrid = scene->isShowGrid();
    options->snapToGrid = scene->isSnapToGrid();
    options->snapToCabinet = scene->isSnapToCabinet();
    options->locked = scene->isLockedMode();
    return true;
}

// Applies colour and move distances to all screens. The unnamed flag is not used, so the lock
// state of the screens does not change here.
void ScreenEditorArea::showSceneProperty(const QColor &grid, bool, int moveWidth, int moveHeight)
{
    for (SceneView *view : views()) {
        view->setGridColor(grid);
        view->setMoveWidth(moveWidth);
        view->setMoveHeight(moveHeight);
    }
}

void ScreenEditorArea::updateLanguage()
{
    for (SceneView *view : views()) {
        view->updateLanguage();
        view->scene()->updateLanguage();
    }
}

// Looks for cabinets, in spite of the name: a screen that holds other kinds of items alone counts
// as empty. It stops at the first cabinet found on any screen.
bool ScreenEditorArea::hasSceneItems() const
{
    for (SceneView *view : views()) {
        const auto items = view->scene()->items();
        for (QGraphicsItem *item : items) {
            if (item->type() == EditorItem::Cabinet)
                return true;
        }
    }
    return false;
}

void ScreenEditorArea::setCurrentPort(const StructCabinet &port)
{
    // False here and true in setPortOnEveryScreen: with true the cabinets of that port stay
    // unselected.
    if (SceneView *view = currentView())
        view->scene()->setCurrDeviceInfo(port, false);
}

void ScreenEditorArea::setPortOnEveryScreen(const StructCabinet &port)
{
    for (SceneView *view : views())
        view->scene()->setCurrDeviceInfo(port, true);
}

// With a tab widget the number is a tab position, and one out of range gives null, as does a page
// that is not a SceneView. Without it the number is a position in views(), tested against the size
// of that list.
SceneView *ScreenEditorArea::viewAt(int tab) const
{
    if (m_tabs)
        return qobject_cast<SceneView *>(m_tabs->widget(tab));
    const auto all = views();
    return tab >= 0 && tab < all.size() ? all.at(tab) : nullptr;
}

QString ScreenEditorArea::tabText(int tab) const
{
    return m_tabs ? m_tabs->tabText(tab) : QString();
}

void ScreenEditorArea::setTabText(int tab, const QString &text)
{
    if (m_tabs)
        m_tabs->setTabText(tab, text);
}

// Removes one screen without asking; the question, the edit mark and the refresh are left to
// on_removeTable. A tab that has no view changes nothing.
void ScreenEditorArea::removeScreen(int tab)
{
    SceneView *view = viewAt(tab);
    if (!view)
        return;
    // The offsets are found by the screen's name, which has to be read while the scene exists.
    if (m_frames)
        m_frames->removeOffsetInfoWhileRemovingScene(view->scene()->getScreenName());
    if (m_undoGroup)
        m_undoGroup->removeStack(view->scene()->undoStack());
    // Kept as text because the listener is called after the view and its scene are deleted.
    const QString uuid = view->scene()->getSceneUuid().toString();
    // Out of the screens before the tab goes: the next current tab's
    // listeners must not find it among them.
    m_views.removeAll(QPointer<SceneView>(view));
    if (m_tabs)
        m_tabs->removeTab(m_tabs->indexOf(view));
    delete view;
    if (m_screenGone)
        m_screenGone(uuid);
}

QList<ScreenScene *> ScreenEditorArea::scenes() const
{
    QList<ScreenScene *> list;
    for (SceneView *view : views())
        list.append(view->scene());
    return list;
}

// Hands the devices and the duty to delete them to the caller. The list here is emptied, so the
// destructor will not delete them a second time, and a second call returns an empty list.
QList<DeviceBaseInfo *> ScreenEditorArea::takeCreatedDevices()
{
    QList<DeviceBaseInfo *> devices = m_createdDevices;
    m_createdDevices.clear();
    return devices;
}

void ScreenEditorArea::setConnectLineType(LineConnectType pattern)
{
    SceneView *view = currentView();
    if (!view)
        return;
    // Text here means that wiring is impossible: it goes to the status bar as a failure and the
    // connect mode is not entered. An empty text lets the pattern through.
    QString missing = noOutputsText();
    if (!missing.isEmpty()) {
        // One line in the status bar.
        emit view->updateStatusBarMessage(missing.replace(QLatin1Char('\n'), QLatin1Char(' ')), true);
        return;
    }
    view->setConnectLineType(pattern);
}

// Returns the reason why nothing can be wired, or an empty text when there is none. Without a
// device source nothing can be judged, so wiring is not held back.
QString ScreenEditorArea::noOutputsText() const
{
    // The device of the chosen port, else every device: when none of them
    // has a described output, nothing can be wired.
    if (!m_devices)
        return QString();
    // An empty port name makes the filter below accept all devices. With a port chosen, a device
    // must match both its name and its device number.
    const StructCabinet port = m_currentPortSource ? m_currentPortSource() : StructCabinet();
    return OutputsHint::forDevices(m_devices(), [&port](const DeviceBaseInfo *device) {
        return port.commPortName.isEmpty()
            || (device->getCommPortName() == port.commPortName && device->getDeviceID() == port.deviceId);
    });
}

void ScreenEditorArea::reverseLines()
{
    if (SceneView *view = currentView())
        view->scene()->invertedLine();
}

// May be called for several parents; the buttons add up in m_wiringButtons. They are held there by
// guarded pointers, so those deleted with their parent are skipped when the buttons are enabled or
// disabled.
QList<CabinetButton *> ScreenEditorArea::createWiringButtons(QWidget *parent)
{
    const QList<CabinetButton *> buttons = WiringButtons::createConnectLineButtons(
        parent, [this](LineConnectType pattern) { setConnectLineType(pattern); }, [this] { reverseLines(); });
    for (CabinetButton *button : buttons)
        m_wiringButtons.append(button);
    return buttons;
}

// False turns off the wiring buttons and tells the listener to do the same for its controls, while
// a screen is in edit mode. True has to follow when no edit is left, as on_removeTable sees to.
void ScreenEditorArea::setControlEnableWhileEnteringEditMode(bool enable)
{
    for (const QPointer<CabinetButton> &button : qAsConst(m_wiringButtons)) {
        if (button)
            button->setEnabled(enable);
    }
    if (m_editModeControls)
        m_editModeControls(enable);
}

void ScreenEditorArea::stopBeaconTimers()
{
    for (ScreenScene *scene : scenes())
        scene->stopBeaconTimer();
}

// Starts a project with one screen. The old screens go first, then the quick mode tries to build a
// block of cabinets, and the screen is added with or without it. Last, the devices are handed on
// or kept, and the port load is made anew.
void ScreenEditorArea::createScreens(const ScreenCreateParam &param)
{
    // The palette shows the project's types, and a block starts from these.
    if (m_palette) {
        m_palette->deleteOfflineCabinets();
        m_palette->createCabinetToolBar(param.cabinets);
        m_palette->setCreateParam(param);
    }
    // The previous project's screens go whatever the build gives: the
    // project has already taken its new name.
    clearScreens();
    QList<CabinetInfo *> cabinets;
    QList<DeviceBaseInfo *> devices;
    // Only the quick mode builds a block; the library mode starts empty.
    if (!param.cabinetFromLibrary) {
        // Empty unless online devices are wanted and a device source is set; with a source, its
        // own list is used.
        const QList<DeviceBaseInfo *> online =
            param.useOnlineDevices && m_devices ? m_devices() : QList<DeviceBaseInfo *>();
        if (param.lineConnectType != -1)
            tellModelsWithoutOutputs(param, online);
        QString refusal;
        // A failed build may leave both lists partly filled. They are deleted and emptied, so the
        // code below goes on as for an empty project.
        if (!ScreenStructor::createFromParam(param, online, &cabinets, &devices, nullptr, &refusal)) {
            qDeleteAll(cabinets);
            qDeleteAll(devices);
            cabinets.clear();
            devices.clear();
            // The project opens without the block: the user learns why.
            if (!refusal.isEmpty()) {
                QPointer<QTabWidget> tabs(m_tabs);
                // Shown from the event loop, after this function has returned. The text is
                // captured by value, since the local variable is gone by then, and the guarded
                // pointer covers a tab widget closed in between.
                QTimer::singleShot(0, tabs, [tabs, refusal] {
                    if (tabs)
                        CustomMegBox::waringMessageBox(tabs->window(),
                                                       QCoreApplication::translate("ScreenEditorArea", "提示"), refusal,
                                                       QCoreApplication::translate("ScreenEditorArea", "确定"));
                });
            }
        }
    }
    const QString name = defaultScreenName(1);
    SceneView *view = addScreen(1, QString(), name);
    if (!cabinets.isEmpty())
        view->scene()->setCabinetDatas(cabinets, true);
    // The name shown is the screen's own, as for every screen added later:
    // it stays what it is through a language switch, a save and an open.
    view->scene()->setScreenName(name);
    // The panels leave the last project's cabinets for what this screen
    // has picked, also when the build gave it no cabinet.
    view->scene()->sceneHasChanged();
    // The records made by the build are still owned here after the scene was filled from them, so
    // they are deleted.
    qDeleteAll(cabinets);
    // Devices of an earlier build that nobody took would be lost when the list is replaced below.
    qDeleteAll(m_createdDevices);
    m_createdDevices.clear();
    // For an offline project the listener receives the devices, which are then neither kept nor
    // deleted here. Otherwise they wait for takeCreatedDevices. After a refused build the list is
    // empty in both cases.
    if (!param.useOnlineDevices && m_offlineProject)
        m_offlineProject(param, devices);
    else
        m_createdDevices = devices;
    updatePortLoad(false);
}

// Warns about a device model without described outputs before the block is built. Online, the
// models of all given devices are tried; offline, the one chosen in the parameters.
void ScreenEditorArea::tellModelsWithoutOutputs(const ScreenCreateParam &param, const QList<DeviceBaseInfo *> &online)
{
    QList<int> models;
    if (param.useOnlineDevices) {
        for (const DeviceBaseInfo *device : online)
            models << device->getDevModelID();
    } else {
        models << param.deviceModelId;
    }
    const DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    const QMap<int, DeviceCapability *> capabilities =
        collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability *>();
    for (int model : qAsConst(models)) {
        // A model that is not in the map gives a null pointer, which is passed to the hint as it
        // is.
        const DeviceCapability *capability = capabilities.value(model);
        if (!OutputsHint::lacksOutputs(capability))
            continue;
        // Once the window with the new screen is up.
        const QString text = OutputsHint::text(capability, model);
        QPointer<QTabWidget> tabs(m_tabs);
        QTimer::singleShot(0, tabs, [tabs, text] {
            if (tabs)
                CustomMegBox::waringMessageBox(tabs->window(), QCoreApplication::translate("ScreenEditorArea", "提示"),
                                               text, QCoreApplication::translate("ScreenEditorArea", "确定"));
        });
        // One message is enough: with models 3, 7 and 7, where 7 lacks outputs, the first 7 is
        // reported and the loop ends.
        return;
    }
}

// Unwiring changes what the ports carry, so the load is computed again and its items are rebuilt.
// The same holds for replaceDevice below.
void ScreenEditorArea::unwireDevice(const QString &port, int deviceId)
{
    EditorDeviceChanges::unwireDevice(scenes(), port, deviceId);
    updatePortLoad(false);
}

void ScreenEditorArea::replaceDevice(const DeviceBaseInfo &from, const DeviceBaseInfo &to)
{
    EditorDeviceChanges::replaceDevice(scenes(), from, to);
    updatePortLoad(false);
}

void ScreenEditorArea::setDeviceSourceSize(const DeviceBaseInfo &device, const QSize &size)
{
    EditorDeviceChanges::setDeviceSourceSize(scenes(), device, size);
}

// Computes the load of all ports from the devices and the scenes. Pass true when the devices and
// ports are the same and their load alone changed, false when the items themselves have to be made
// again.
void ScreenEditorArea::updatePortLoad(bool update)
{
    const QList<DeviceBaseInfo *> devices = m_devices ? m_devices() : QList<DeviceBaseInfo *>();
    const PortLoadSummary summary = PortLoad::compute(devices, scenes());
    // The overload state is stored and reported before the panel is looked at, so it stays right
    // without a panel too.
    m_overloaded = summary.overloaded;
    if (m_overloadListener)
        m_overloadListener(m_overloaded);
    if (!m_portLoadPanel)
        return;
    if (update) {
        m_portLoadPanel->updatePortLoadItems(summary.loads);
        return;
    }
    // The devices or their ports changed, so the items are made anew.
    m_portLoadPanel->clearPortLoadItems();
    m_portLoadPanel->addKeys(summary.keys);
    m_portLoadPanel->addPortLoadItem(summary.loads);
    // The width is set last, when the new items are in the panel.
    if (m_portLoadWidth)
        m_portLoadPanel->setControlWidth(m_portLoadWidth());
}

void ScreenEditorArea::setAllCabinetsOffline()
{
    for (ScreenScene *scene : scenes()) {
        for (CabinetControl *cabinet : scene->cabinets()) {
            // A cabinet can be in the scene's list without being part of that scene; such a
            // cabinet is passed over.
            if (cabinet->scene() == scene)
                cabinet->setOnline(false);
        }
    }
}

namespace {

// The cabinets in the frames of one device on every screen, screen by screen.
QList<CabinetControl *> cabinetsIn(const QList<ScreenScene *> &scenes, const DeviceBaseInfo &device)
{
    // The order of this list is a contract: cabinetsOfDevice gives out positions in it as ids, and
    // setCabinetsOnline uses them to find the cabinets again.
    QList<CabinetControl *> list;
    for (ScreenScene *scene : scenes) {
        for (DeviceControl *frame : scene->getDeviceList()) {
            // Compared by value, so the caller's device may be another object than the one the
            // frame holds.
            if (!(*frame->getDeviceInfo() == device))
                continue;
            for (QGraphicsItem *item : frame->cabinetControlsInDevice()) {
                if (item->type() == EditorItem::Cabinet)
                    list.append(static_cast<CabinetControl *>(item));
            }
        }
    }
    return list;
}

} // namespace

// Describes the cabinets of a device with ids counted across the screens. With three cabinets on
// the first screen and two on the second, the ids are 0 to 2 and 3 to 4. They hold until cabinets,
// frames or screens are added, removed or reordered.
QList<DeviceCabinetEntry> ScreenEditorArea::cabinetsOfDevice(const DeviceBaseInfo &device) const
{
    QList<DeviceCabinetEntry> entries;
    const QList<CabinetControl *> cabinets = cabinetsIn(scenes(), device);
    for (int i = 0; i < cabinets.size(); ++i) {
        const CabinetInfo *info = cabinets.at(i)->cabinetInfo();
        DeviceCabinetEntry entry;
        entry.id = i;
        entry.portIndex = info->getUnPortID();
        entry.chainPosition = info->getUnConnectID();
        // The conversion cuts off the fraction: a width of 127.5 becomes 127.
        entry.width = int(info->getWidth());
        entry.height = int(info->getHeight());
        entries.append(entry);
    }
    return entries;
}

// Switches the named cabinets on and leaves the others as they are; for a full picture
// setAllCabinetsOffline has to run before. Ids outside the list, for instance after cabinets were
// removed, are ignored.
void ScreenEditorArea::setCabinetsOnline(const DeviceBaseInfo &device, const QList<int> &ids)
{
    const QList<CabinetControl *> cabinets = cabinetsIn(scenes(), device);
    for (int id : ids) {
        if (id >= 0 && id < cabinets.size())
            cabinets.at(id)->setOnline(true);
    }
}

// Measures the device's cabinets on the first screen that has some; later screens are not added to
// it. The size is rounded to whole numbers. A device without cabinets gives the default QSize,
// which is invalid.
QSize ScreenEditorArea::deviceScreenSize(const DeviceBaseInfo &device) const
{
    for (ScreenScene *scene : scenes()) {
        const QList<CabinetControl *> cabinets = cabinetsIn({scene}, device);
        if (cabinets.isEmpty())
            continue;
        QList<CabinetInfo *> records;
        for (CabinetControl *c : cabinets)
            records.append(c->cabinetInfo());
        return CommonFunction::getCabinetsRectRegionWithoutRotation(records).size().toSize();
    }
    return QSize();
}

void ScreenEditorArea::showSelectedCabinetProperties()
{
    if (SceneView *view = currentView())
        view->scene()->showProperty();
}

// True tells that there was a screen to work on, not that a line was removed.
bool ScreenEditorArea::breakConnection()
{
    SceneView *view = currentView();
    if (!view || !view->scene())
        return false;
    view->scene()->cabinetDelLineAction();
    return true;
}

// The view box turns the current screen only and leaves the stored side
// (FrontMode) alone; new screens take the stored side.
bool ScreenEditorArea::setViewIndex(int index)
{
    // Index 0 is the front and any other index the back. The answer is true even when there is no
    // screen to turn.
    if (SceneView *view = currentView())
        view->setViewMode(index != 0 ? ViewBack : ViewFront);
    return true;
}

// ---- screen tabs ---------------------------------------------------------------------------

QString ScreenEditorArea::defaultScreenPrefix()
{
    // A translation may end in a space of its own ("Screen "): the names
    // keep one space, and the rule below finds them again.
    return QCoreApplication::translate("ScreenEditorArea", "屏幕").trimmed();
}

// Numbers count from 1 here, while getValidTabIndex counts from 0, hence the k + 1 in the callers.
QString ScreenEditorArea::defaultScreenName(int number)
{
    return defaultScreenPrefix() + QLatin1Char(' ') + QString::number(number);
}

// Recognises a name made by defaultScreenName in the current language. On false the number is left
// untouched, and the caller may pass null when it does not need it.
bool ScreenEditorArea::isCurrScreenNameMathDefaultRule(const QString &name, int *number)
{
    if (!name.contains(QLatin1Char(' ')))
        return false;
    // Empty parts are kept by this split: a name with two spaces before 3 gives the prefix, an
    // empty part and "3", and the loop below drops the empty part so that 3 is read.
    QStringList parts = name.split(QLatin1Char(' '));
    if (parts.size() < 2 || parts.at(0).isEmpty() || parts.at(0) != defaultScreenPrefix())
        return false;
    // Names made with a doubled space before stay default names.
    while (parts.size() > 2 && parts.at(1).isEmpty())
        parts.removeAt(1);
    bool ok = false;
    const int n = parts.at(1).toInt(&ok, 10);
    // A negative number would reserve a flag outside the table.
    if (!ok || n < 0 || n >= 256)
        return false;
    if (number)
        *number = n;
    return true;
}

// Reads a number from a name of two words in any language: "Screen 2" gives 2. The first word must
// hold no digit, so "A4 2" is refused, as is a number above 255. A name typed by the user, such as
// "Hall 3", counts as well. The number pointer must not be null here.
bool ScreenEditorArea::carriesScreenNumber(const QString &name, int *number)
{
    const QStringList parts = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2 || std::any_of(parts.at(0).cbegin(), parts.at(0).cend(), [](QChar c) { return c.isDigit(); }))
        return false;
    bool ok = false;
    const int n = parts.at(1).toInt(&ok, 10);
    if (!ok || n < 0 || n >= 256)
        return false;
    *number = n;
    return true;
}

// Returns the lowest free number, counted from 0: flag k belongs to the default name with the
// number k + 1. With the names 1 and 3 taken the answer is 1, which makes the name 2. When all 256
// are taken, or there is no tab widget, it is 0.
int ScreenEditorArea::getValidTabIndex() const
{
    // The flags follow the tab texts, so a rename or a removal frees a number
    // without a table of its own to keep in step.
    std::vector<bool> used(256, false);
    const int count = m_tabs ? m_tabs->count() : 0;
    for (int i = 0; i < count; ++i) {
        int n = 0;
        const QString text = m_tabs->tabText(i);
        if (isCurrScreenNameMathDefaultRule(text, &n))
            used[size_t(defaultNameFlag(n))] = true;
        // The last number is no default name, yet a screen made with it holds it.
        else if (text == defaultScreenName(256))
            used[255] = true;
        // A default name made in another language ("Screen 2" after a switch
        // to Chinese) holds its number as well.
        else if (carriesScreenNumber(text, &n))
            used[size_t(defaultNameFlag(n))] = true;
    }
    for (int k = 0; k < 256; ++k) {
        if (!used[size_t(k)])
            return k;
    }
    return 0;
}

void ScreenEditorArea::setUndoGroup(QUndoGroup *group)
{
    // Screens may exist before the group does, so their stacks are added now. A null group ends
    // the grouping, and later screens keep their stacks to themselves.
    m_undoGroup = group;
    if (!m_undoGroup)
        return;
    for (SceneView *view : views())
        m_undoGroup->addStack(view->scene()->undoStack());
    refreshActions();
}

// A configuration set on the area goes before the one of the loader. Callers test the result, as
// it may be null.
SystemConfig *ScreenEditorArea::systemConfig() const
{
    return m_config ? m_config : SystemConfigLoader::getInstance()->getSystemConfig();
}

int ScreenEditorArea::askQuestion(const QString &title, const QString &text) const
{
    // A callback takes the place of the message box. It has to use the same answers, as
    // on_removeTable takes 1 for yes and anything else for no.
    if (m_ask)
        return m_ask(title, text);
    return CustomMegBox::questionMessageBox(m_tabs ? m_tabs->window() : nullptr, title, text,
                                            QCoreApplication::translate("ScreenEditorArea", "是"),
                                            QCoreApplication::translate("ScreenEditorArea", "否"));
}

// Connects once, however often it is called. With a tab widget of another type nothing is
// connected and the mark stays unset, so a later call can still do it.
void ScreenEditorArea::connectTabSignals()
{
    auto *tabs = qobject_cast<TableWidgetEx *>(m_tabs.data());
    if (m_tabSignalsConnected || !tabs)
        return;
    m_tabSignalsConnected = true;
    QObject::connect(tabs, &TableWidgetEx::notifyAddTable, tabs, [this](int) { on_notifyAddTable(); });
    QObject::connect(tabs, &TableWidgetEx::signals_removeTable, tabs, [this](int tab) { on_removeTable(tab); });
    // The signal is sent for a click, not for a change of tab made by code; such code has to
    // refresh the actions itself, as createSceneView does.
    QObject::connect(tabs, &QTabWidget::tabBarClicked, tabs, [this](int tab) { on_currentTableChanged(tab); });
}

// Adds a screen and makes it current. A negative index lets the free number k decide the scene
// index too; otherwise index + 1 is used, while the name still follows k. With first set, k is 0
// whatever the tabs say.
SceneView *ScreenEditorArea::createSceneView(int index, const QString &sceneFilePath, bool first)
{
    const int k = first ? 0 : getValidTabIndex();
    const int sceneIndex = index >= 0 ? index + 1 : k + 1;
    // The bound keeps the index within a byte, so a free number of 255, which would give 256, ends
    // as 255.
    SceneView *view = addScreen(quint8(qBound(0, sceneIndex, 255)), sceneFilePath, defaultScreenName(k + 1));
    view->view()->horizontalScrollBar()->setValue(0);
    view->view()->verticalScrollBar()->setValue(0);
    view->view()->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    view->view()->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    // With devices in the drawer, the new screen wires onto the drawer's
    // port; that port's cabinets stay unselected.
    if (m_currentPortSource && m_devices && !m_devices().isEmpty())
        view->scene()->setCurrDeviceInfo(m_currentPortSource(), true);
    // A screen read from a file may bring a name of its own, which then replaces the default text
    // on the tab. An empty one leaves the default there.
    const QString name = view->scene()->getScreenName();
    if (m_tabs) {
        const int tab = m_tabs->indexOf(view);
        if (!name.isEmpty())
            m_tabs->setTabText(tab, name);
        m_tabs->setCurrentIndex(tab);
    }
    refreshActions();
    return view;
}

// Gives a new screen the stored settings. Without a configuration the view keeps the values it was
// made with.
void ScreenEditorArea::LoadSysParamToSceneView(SceneView *view)
{
    SystemConfig *config = systemConfig();
    if (!view || !config)
        return;
    ScreenScene *scene = view->scene();
    scene->setAutoLine(config->getAutoLine());
    scene->showOnlineState(config->getOnlineStates());
    // A fixed value, unlike the lines around it: the choice stored by on_notifyDisabledCanvas is
    // not read for a new screen.
    scene->enableScene(false);
    scene->showGrid(config->getShowGird());
    scene->snapToGrid(config->getSnapGird());
    scene->snapToCabinet(config->getSnapCabinet());
    scene->showSendInfo(config->getSendInfo());
    scene->showReciveInfo(config->getReciveInfo());
    scene->showNetPortInfo(config->getNetInfo());
    scene->setGridColor(config->getGridColol());
    scene->moveWidth(config->getMoveWidth());
    scene->moveHeight(config->getMoveHeight());
    view->setViewMode(config->getFrontMode() ? ViewFront : ViewBack);
}

// Replaces all screens by the given records. An empty list is no order to clear: the present
// screens stay.
void ScreenEditorArea::structureScreen(const QList<ScreenDataInEditZone *> &screens, bool loading)
{
    if (screens.isEmpty())
        return;
    clearScreens();
    for (int i = 0; i < screens.size(); ++i) {
        // A null record is skipped but keeps its place: with records 0 and 2 present, the default
        // names carry the numbers 1 and 3.
        if (screens.at(i))
            addScreenFromRecord(i, *screens.at(i), loading);
    }
    if (m_tabs && m_tabs->count() > 0)
        m_tabs->setCurrentIndex(0);
    refreshActions();
}

void ScreenEditorArea::createScreensFromDevices()
{
    if (!m_hardwareScreens)
        return;
    // True marks the cabinets as being loaded. The listener below is called even when the list was
    // empty and the old screens stayed.
    structureScreen(m_hardwareScreens(), true);
    if (m_hardwareScreensBuilt)
        m_hardwareScreensBuilt();
}

void ScreenEditorArea::on_notifyAddTable()
{
    if (!m_tabs)
        return;
    // Taken before the screen is added, because its new tab holds a number itself. createSceneView
    // asks again and finds the same number, as the tabs have not changed in between.
    const int k = getValidTabIndex();
    SceneView *view = createSceneView(k, QString(), false);
    const QString name = defaultScreenName(k + 1);
    // The scene gets the name as well as the tab, since offsets and the screen's own name are read
    // from the scene.
    view->scene()->setScreenName(name);
    setTabText(m_tabs->indexOf(view), name);
    // Adding a screen is not a step on an undo stack, so the project has to be told of the change
    // here.
    screensEdited();
}

// Closes a tab after asking. The tab count is tested before the question, so the last screen
// cannot be closed whatever the answer would be.
void ScreenEditorArea::on_removeTable(int tab)
{
    if (!m_tabs || tab < 0 || tab >= m_tabs->count())
        return;
    // The last screen stays, without a question, but the user learns why.
    if (m_tabs->count() < 2) {
        if (m_statusMessage)
            m_statusMessage(QCoreApplication::translate(
                                "ScreenEditorArea", "项目至少要有一个屏幕，最后一个屏幕不能关闭。要清空它，请在画布的箱体菜单中选择“清空”。"),
                            false);
        return;
    }
    const QString text = QCoreApplication::translate("ScreenEditorArea", "是否要删除") + m_tabs->tabText(tab)
                         + QStringLiteral(" ?");
    if (askQuestion(QCoreApplication::translate("ScreenEditorArea", "提示"), text) != 1)
        return;
    removeScreen(tab);
    screensEdited();
    bool anyEditing = false;
    // The removed screen may have been the one in edit mode. With no other one editing, the
    // controls it had turned off are turned on again.
    for (ScreenScene *scene : scenes())
        anyEditing = anyEditing || scene->isInEditMode();
    if (!anyEditing)
        setControlEnableWhileEnteringEditMode(true);
    // The devices are the same as before, so their items are updated and not rebuilt.
    updatePortLoad(true);
    refreshActions();
    if (m_screenRemoved)
        m_screenRemoved(currentView());
}

void ScreenEditorArea::on_currentTableChanged(int tab)
{
    // A click beside the tabs gives no index and changes nothing.
    if (!m_tabs || tab < 0 || tab >= m_tabs->count())
        return;
    // Set before currentView is asked, so the rest works on the clicked screen.
    m_tabs->setCurrentIndex(tab);
    refreshActions();
    SceneView *view = currentView();
    if (!view)
        return;
    // The screen takes over the port chosen at present; without a source it is given its own
    // current data again.
    view->scene()->setCurrDeviceInfo(
        m_currentPortSource ? m_currentPortSource() : view->scene()->getCurrStructCabinetData(), false);
    view->scene()->update();
    // Edit mode belongs to a screen, so the shared controls have to follow the one now shown.
    setControlEnableWhileEnteringEditMode(!view->scene()->isInEditMode());
}

// Renames the current screen in scene and tab together. A blank name is refused, and the scene
// gets the tab's text back, so the two do not drift apart.
void ScreenEditorArea::slot_changeScreenName(const QString &name)
{
    if (!m_tabs || m_tabs->currentIndex() < 0)
        return;
    const int current = m_tabs->currentIndex();
    SceneView *view = currentView();
    if (name.trimmed().isEmpty()) {
        if (view)
            view->scene()->setScreenName(m_tabs->tabText(current));
        return;
    }
    // Names have to differ between tabs. The current tab is compared too, so entering its present
    // name again ends here and does not mark the project as edited.
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->tabText(i) == name)
            return;
    }
    if (view)
        view->scene()->setScreenName(name);
    m_tabs->setTabText(current, name);
    screensEdited();
}

void ScreenEditorArea::screensEdited()
{
    if (m_screensEdited)
        m_screensEdited();
}

QString ScreenEditorArea::currentScreenName() const
{
    SceneView *view = currentView();
    if (!view)
        return QString();
    // The scene's own name comes first; the tab text fills in for a scene without one.
    const QString name = view->scene()->getScreenName();
    if (!name.isEmpty() || !m_tabs)
        return name;
    return m_tabs->tabText(m_tabs->indexOf(view));
}

// ---- editing commands ----------------------------------------------------------------------

void ScreenEditorArea::refreshActions()
{
    // The stack is made active only while the group has it. During a removal the stack leaves the
    // group before the tab goes, and a refresh in that moment must not bring it back.
    SceneView *view = currentView();
    if (m_undoGroup && view && m_undoGroup->stacks().contains(view->scene()->undoStack()))
        m_undoGroup->setActiveStack(view->scene()->undoStack());
    if (m_actionsChanged)
        m_actionsChanged();
}

void ScreenEditorArea::slot_copyToolButtonClicked()
{
    // A copy ends a cut that was not pasted. This is done before the view is looked for, so
    // without a screen the clipboard ends up empty.
    m_clipboard.clear();
    m_cutFlag = false;
    for (ScreenScene *scene : scenes())
        scene->slot_cutItemChanged(false);
    SceneView *view = currentView();
    if (!view)
        return;
    m_clipboard = view->copyCabinets();
    for (SceneView *each : views())
        each->updateActions();
    refreshActions();
}

void ScreenEditorArea::slot_pasteToolButtonClicked()
{
    if (SceneView *view = currentView())
        view->pasteCabinets(m_clipboard);
    refreshActions();
}

void ScreenEditorArea::slot_cutToolButtonClicked()
{
    SceneView *view = currentView();
    if (!view || view->scene()->isLockedMode())
        return;
    // The clipboard is not filled in this function: the scene sends the items and then the cut
    // flag, and the slots connected in wireView take both.
    view->scene()->cutItems();
    for (SceneView *each : views())
        each->updateActions();
    refreshActions();
}

void ScreenEditorArea::slot_notifyCopiedItemsToAllScreen(const QList<QGraphicsItem *> &items)
{
    m_clipboard.clear();
    // Any copy ends a cut, also one from the canvas menu: what it copied
    // pastes again and again. A cut sets its flag after its copy.
    m_cutFlag = false;
    for (ScreenScene *scene : scenes()) {
        scene->slot_cutItemChanged(false);
        scene->setCopiedItems(items);
    }
    // Stored after the loop, when the scenes have dropped their cut flags. With m_cutFlag already
    // false, a flag change coming back from them does not empty the clipboard.
    m_clipboard = items;
    // Every screen's paste follows the one clipboard, whichever menu filled it.
    for (SceneView *each : views())
        each->updateActions();
    refreshActions();
}

// Changes the area's clipboard alone; the copied items held by the scenes stay as they are.
void ScreenEditorArea::updateCopiedData(const QList<QGraphicsItem *> &items)
{
    m_clipboard = items;
    refreshActions();
}

// Follows a cut through its life: the cut sends true and the flag is set, the first paste sends
// false and the clipboard is emptied. False with no cut pending, as after a plain copy, leaves the
// clipboard alone.
void ScreenEditorArea::slot_cutItemFlagChanged(bool cut)
{
    // The cut cabinets have been pasted once: nothing is left to paste.
    if (m_cutFlag && !cut)
        m_clipboard.clear();
    m_cutFlag = cut;
    for (ScreenScene *scene : scenes())
        scene->slot_cutItemChanged(cut);
    for (SceneView *each : views())
        each->updateActions();
}

void ScreenEditorArea::selectAll()
{
    if (SceneView *view = currentView()) {
        view->setSelecteAll();
        view->updateActions();
    }
    refreshActions();
}

void ScreenEditorArea::deleteSelection()
{
    if (SceneView *view = currentView()) {
        // A locked screen keeps its items, and the actions need no refresh as nothing changed.
        if (view->scene()->isLockedMode())
            return;
        view->deleteSomethings();
        view->updateActions();
    }
    refreshActions();
}

void ScreenEditorArea::undo()
{
    if (SceneView *view = currentView()) {
        // The view's own buttons are updated first, then the window's actions through
        // refreshActions; redo works the same way.
        view->Undo();
        view->updateActions();
    }
    refreshActions();
}

void ScreenEditorArea::redo()
{
    if (SceneView *view = currentView()) {
        view->Redo();
        view->updateActions();
    }
    refreshActions();
}

void ScreenEditorArea::on_toolButton_ReversalLine_clicked()
{
    if (SceneView *view = currentView())
        view->revolveLine();
    refreshActions();
}

void ScreenEditorArea::on_updateGridColor(const QColor &color)
{
    // Without a screen the colour is not stored either. With one, all screens and the stored
    // setting change together, so a new screen matches.
    if (!currentView())
        return;
    for (SceneView *view : views())
        view->setGridColor(color);
    if (SystemConfig *config = systemConfig())
        config->setGridColol(color);
}

void ScreenEditorArea::on_notifyStepValue(int step)
{
    SceneView *view = currentView();
    if (!view)
        return;
    // Changes the current screen alone, and stores the step. The width and height below work
    // alike, and there the stored value is what LoadSysParamToSceneView gives to a new screen.
    view->setMoveStep(step);
    if (SystemConfig *config = systemConfig())
        config->setMoveStep(step);
}

void ScreenEditorArea::slot_notifyWidthValue(int width)
{
    SceneView *view = currentView();
    if (!view)
        return;
    view->setMoveWidth(width);
    if (SystemConfig *config = systemConfig())
        config->setMoveWidth(width);
}

void ScreenEditorArea::slot_notifyHeightValue(int height)
{
    SceneView *view = currentView();
    if (!view)
        return;
    view->setMoveHeight(height);
    if (SystemConfig *config = systemConfig())
        config->setMoveHeight(height);
}

void ScreenEditorArea::on_notifyDisabledCanvas(bool disabled)
{
    SceneView *view = currentView();
    if (!view)
        return;
    // The selection is dropped before the lock, so no selected items are left on a canvas that can
    // no longer be edited.
    view->scene()->clearSceneSelection();
    view->setEnableView(disabled);
    if (SystemConfig *config = systemConfig())
        config->setEnableScnee(disabled);
}

// Turns the current screen and stores the side for new ones. The side is stored even when there is
// no screen, unlike the move distances.
void ScreenEditorArea::viewFrontModelAction()
{
    if (SceneView *view = currentView())
        view->setViewMode(ViewFront);
    if (SystemConfig *config = systemConfig())
        config->setFrontMode(true);
}

void ScreenEditorArea::viewBackModelAction()
{
    if (SceneView *view = currentView())
        view->setViewMode(ViewBack);
    if (SystemConfig *config = systemConfig())
        config->setFrontMode(false);
}

// Brings a changed configuration to the screens: automatic wiring to all of them, the other
// switches to the current one. The result is true in every case, also when nothing could be
// applied.
bool ScreenEditorArea::viewConfigChanged()
{
    SystemConfig *config = systemConfig();
    SceneView *current = currentView();
    if (!config || !current)
        return true;
    current->setShowOnlineState(config->getOnlineStates());
    for (SceneView *view : views())
        view->setAutoLined(config->getAutoLine());
    current->setShowGrid(config->getShowGird());
    current->setSnapToGrid(config->getSnapGird());
    current->setSnapToCabinet(config->getSnapCabinet());
    current->setShowCabinetReciveInfo(config->getReciveInfo());
    return true;
}

bool ScreenEditorArea::paletteCabinetClicked(int index)
{
    // False tells that there is no palette. True tells that the click was passed on, not that a
    // cabinet was added.
    if (!m_palette)
        return false;
    m_palette->on_controlBoardCabinets(index);
    return true;
}

bool ScreenEditorArea::importCabinets()
{
    if (!m_palette)
        return false;
    m_palette->on_addCabinetClicked();
    return true;
}

bool ScreenEditorArea::addRowOfCabinets()
{
    if (!m_palette)
        return false;
    m_palette->slot_addRowCabinetClicked();
    return true;
}

void ScreenEditorArea::showDeviceControl(bool first, bool select)
{
    if (m_frames)
        m_frames->showDeviceControl(first, select);
}

// Reaches the screens that exist at this moment, so the caller has to call it with false later to
// let them restack again.
void ScreenEditorArea::holdRestacking(bool hold)
{
    for (ScreenScene *scene : scenes())
        scene->holdRestacking(hold);
}

void ScreenEditorArea::updateCabinetInfo()
{
    for (SceneView *view : views()) {
        for (DeviceControl *frame : view->scene()->getDeviceList()) {
            if (m_frames) {
                m_frames->slot_cabinetsInDeviceChanged(frame);
                m_frames->addedDeviceControl(frame);
            }
        }
        // The repaint does not depend on m_frames, so changed cabinet data shows even without the
        // frames helper.
        view->scene()->update();
    }
}

void ScreenEditorArea::removeDeviceOffsets(const DeviceBaseInfo &device)
{
    if (!m_frames)
        return;
    // An offset belongs to a pair of screen name and device, so a device with frames on several
    // screens takes one removal for each entry.
    for (const ScreenOffsetEntry &entry : m_frames->offsets(device))
        m_frames->slot_removeDeviceControl(entry.screenName, device);
}

// The first screen found with a frame of the device reports its offset, and the search ends there.
// A device without a frame changes nothing.
void ScreenEditorArea::frameOffsetsMoved(const DeviceBaseInfo &device)
{
    if (!m_frames)
        return;
    for (ScreenScene *scene : scenes()) {
        if (DeviceControl *frame = scene->findDeviceInList(&device)) {
            m_frames->slot_currDeviceOffsetChange(frame);
            return;
        }
    }
}

void ScreenEditorArea::moveDeviceOffsets(const DeviceBaseInfo &from, const DeviceBaseInfo &to)
{
    if (!m_frames)
        return;
    // The old device's entries go first, so none are left under it even when the new device turns
    // out to have no frame.
    removeDeviceOffsets(from);
    // The device's rebuilt frames carry the offsets of the old ones.
    for (ScreenScene *scene : scenes()) {
        if (DeviceControl *frame = scene->findDeviceInList(&to)) {
            m_frames->slot_currDeviceOffsetChange(frame);
            return;
        }
    }
}
