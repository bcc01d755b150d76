/*
 * Creates the receiving-card parts on one shared accessor and joins them to the window through
 * hooks, the callbacks by which they reach dialogs, devices and screens. A screen send enters
 * through the function given to the send area: prepareChain() hands the colour flag and records to
 * the chain, start() runs it, and its end copies the flag back. A controller plug-in report enters
 * through pluginReported() and can start the same chain. Because both ways share m_chain, its flag
 * and records are left alone while it runs.
 */
#include "send/cardchainwiring.h"

#include "send/beaconrotation.h"
#include "send/cabinetparamupdate.h"
#include "send/colourcabinetchain.h"
#include "send/editorcommonfunction.h"
#include "send/receivingcardfiles.h"
#include "send/screensendarea.h"

#include "adapter/devicedataadapter.h"
#include "colour/colourtab.h"
#include "editor/propertybinding.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "panels/cabinetpropertyframe.h"
#include "project/projecthost.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "scannercardfileaccessor.h"
#include "signalfiles.h"
#include "tablewidgetex.h"

#include <QTabWidget>

// The window's widget becomes the Qt parent and deletes this object with itself. Without a window
// there is no parent, and the caller has to delete the result.
CardChainWiring *CardChainWiring::install(const Objects &objects)
{
    return new CardChainWiring(objects, objects.window ? objects.window->widget() : nullptr);
}

CardChainWiring::CardChainWiring(const Objects &objects, QObject *parent)
    : QObject(parent), m_objects(objects), m_window(objects.window), m_send(objects.send)
{
    // The parts are created before the wiring because the wire functions dereference them without
    // a check. The accessor comes first, since the files, the chain and the rotation take its
    // pointer.
    m_accessor = std::make_unique<ScannerCardFileAccessor>(objects.adapter ? objects.adapter->linkProxy() : nullptr);
    m_files = std::make_unique<ReceivingCardFiles>(m_accessor.get());
    m_chain = std::make_unique<ColourCabinetChain>(m_accessor.get(), m_files.get());
    m_update = std::make_unique<CabinetParamUpdate>(m_files.get(), objects.window ? objects.window->widget() : nullptr);
    m_rotation = std::make_unique<BeaconRotation>(m_accessor.get());
    wireSend();
    wireChain();
    wireUpdate();
    wireRotation();
}

// Defined here, where the complete types are included: std::unique_ptr needs them to delete
// members that the header only declares by name.
CardChainWiring::~CardChainWiring() = default;

// ---- window helpers -----------------------------------------------------------------------

void CardChainWiring::showProgress(const QString &text)
{
    // The dialog is looked up at the moment of use and not kept. Without a window or a dialog the
    // text is dropped.
    if (Dialog_Processing *dialog = m_window ? m_window->progressDialog() : nullptr) {
        dialog->setTextLabelValue(text, false);
        dialog->showNormal();
    }
}

void CardChainWiring::hideProgress()
{
    Dialog_Processing *dialog = m_window ? m_window->progressDialog() : nullptr;
    if (dialog && dialog->isVisible())
        dialog->hide();
}

void CardChainWiring::status(const QString &text, bool failed)
{
    if (m_window)
        m_window->setStatusBarMsg(text, failed);
}

// ---- the send's steps ---------------------------------------------------------------------

void CardChainWiring::wireSend()
{
    ReceivingCardFiles::Hooks hooks;
    hooks.critical = [this](const QString &title, const QString &text) {
        CustomMegBox::criticalMessageBox(windowWidget(), title, text, tr("确定"));
    };
    hooks.warning = [this](const QString &title, const QString &text) {
        CustomMegBox::waringMessageBox(windowWidget(), title, text, tr("确定"));
    };
    hooks.status = [this](const QString &text, bool failed) { status(text, failed); };
    hooks.showProgress = [this](const QString &text) { showProgress(text); };
    hooks.hideProgress = [this] { hideProgress(); };
    // The hook holds its own copy of the pointer and asks for the devices when it is called.
    // Without a device list it gives an empty list.
    HookPointer<DeviceList> devices(m_objects.devices);
    hooks.devices = [devices] { return devices ? devices->currentDevices() : QList<DeviceBaseInfo *>(); };
    hooks.portLoading = adapterPortLoading(m_objects.adapter);
    m_files->setHooks(hooks);

    if (!m_send)
        return;
    ReceivingCardFiles *files = m_files.get();
    m_send->setReceivingFilesCheck(
        [files](const QList<CabinetInfo *> &cabinets) { return files->sendRcfgxIsexist(cabinets); });
    // The send area can outlive this object, so the function it keeps holds a QPointer. The early
    // way out still calls done, so the caller gets its answer.
    QPointer<CardChainWiring> self(this);
    m_send->setCardChain([self](bool sendFiles, std::function<void(bool)> done) {
        if (!self || !self->m_send) {
            done(false);
            return;
        }
        // This has to come before start(), which reads the colour flag to choose its first step.
        // If the chain is already running, nothing is changed here and start() answers with false.
        self->prepareChain();
        self->m_chain->start(self->m_send->softSpaceMap(), sendFiles, [self, done](bool ok) {
            // The cabinet information step has cleared the flag once reached.
            if (self && self->m_send && !self->m_chain->isRunning())
                self->m_send->setSendColour(self->m_chain->sendColour());
            // Running done may delete this object, hence the second look at self below. The flag
            // is copied back before, so whatever done runs sees the new value.
            done(ok);
            if (self)
                self->refreshAfterSend();
        });
    });
}

void CardChainWiring::prepareChain()
{
    // A running chain walks the records by index, and sendNextData() goes no further once the flag
    // is false, so neither may be exchanged under it.
    if (m_chain->isRunning())
        return;
    // Without a send area the flag is false. Without a project the record list is empty, and the
    // colour step then goes straight on to the cabinet information.
    m_chain->setSendColour(m_send && m_send->sendColour());
    m_chain->setColourRecords(
        ColourCabinetChain::recordsOf(m_objects.project ? m_objects.project->screenColorConfig() : nullptr));
}

bool CardChainWiring::colourPending() const
{
    // During a run the chain's own flag is the current one: sendCabInfo() clears it there, while
    // the send area's copy follows at the chain's end.
    if (m_chain->isRunning())
        return m_chain->sendColour();
    return m_send && m_send->sendColour();
}

void CardChainWiring::wireChain()
{
    // adapterHooks() also connects the adapter's signals to the chain. Calling it twice for the
    // same pair would deliver each report twice.
    ColourCabinetChain::Hooks hooks = ColourCabinetChain::adapterHooks(m_objects.adapter, m_chain.get());
    ScreenEditorArea *editor = m_objects.editor;
    // The exact text of the scene's UUID is compared, so a record with the same UUID but without
    // braces finds nothing. An empty result makes the chain pass over that screen's colour values.
    hooks.cabinetsOfScreen = [editor](const QString &uuidText) {
        QList<CabinetInfo *> cabinets;
        if (!editor)
            return cabinets;
        // When several screens match, the last one counts.
        for (SceneView *view : editor->views())
            if (view && view->scene() && view->scene()->getSceneUuid().toString() == uuidText)
                cabinets = view->scene()->getAllCabinetsInCurrScreen();
        return cabinets;
    };
    HookPointer<DeviceList> devices(m_objects.devices);
    hooks.devices = [devices] { return devices ? devices->currentDevices() : QList<DeviceBaseInfo *>(); };
    m_chain->setHooks(hooks);

    // The controller plug-in's report after sending a project's offline parameters.
    ColourCabinetChain::TovelHooks tovel;
    tovel.hideProgress = [this] { hideProgress(); };
    tovel.critical = [this](const QString &title, const QString &text) {
        CustomMegBox::criticalMessageBox(windowWidget(), title, text, tr("确定"));
    };
    tovel.information = [this](const QString &title, const QString &text) {
        CustomMegBox::informationMessageBox(windowWidget(), title, text, tr("确定"));
    };
    tovel.ask = [this](const QString &title, const QString &text) {
        return CustomMegBox::questionMessageBox(windowWidget(), title, text, tr("是"), tr("否")) == 1;
    };
    tovel.writeTovelSignal = [](const QString &text) {
        TovelConfig::writeTovelConfig(TovelConfig::getTovelConfigFilePath(), text);
    };
    tovel.writeDeviceInfo = [](const QString &text) {
        DeviceInfoConfig::writeMonitorConfig(DeviceInfoConfig::getDeviceInfoFilePath(), text);
    };
    // With online devices on COM3, COM3 and COM4 the result has two entries, and the first COM3
    // device stands for its port. The report handler writes the first entry, so the order of the
    // device list decides which one it names.
    tovel.onlineEntries = [devices] {
        // One entry per communication port.
        QList<QPair<int, QString>> entries;
        QStringList ports;
        if (devices)
            for (const DeviceBaseInfo *device : devices->onlinePublishedDevices())
                if (device && !ports.contains(device->getCommPortName())) {
                    ports << device->getCommPortName();
                    entries << qMakePair(device->getDevModelID(), device->getCommPortName());
                }
        return entries;
    };
    QPointer<CardChainWiring> self(this);
    // Without a send area the answer is no, and the report handler then leaves the packages out
    // without asking.
    tovel.packagesExist = [self] {
        return self && self->m_send && self->m_files->sendRcfgxIsexist(self->m_send->sendCabinets());
    };
    tovel.softSpace = [self] {
        return self && self->m_send ? self->m_send->softSpaceMap() : SoftSpaceScreenMap();
    };
    // This chain was started by the plug-in's report and not by the send area, so its end has to
    // copy the colour flag back here. Otherwise colourPending() would still answer yes after the
    // values went out.
    tovel.chainDone = [self](bool ok) {
        if (!self)
            return;
        if (self->m_send && !self->m_chain->isRunning())
            self->m_send->setSendColour(self->m_chain->sendColour());
        self->hideProgress();
        // The plug-in's success was reported already; a failure of the
        // steps after it is not left silent.
        if (!ok)
            self->status(tr("屏体信息发送失败!"), true);
    };
    m_chain->setTovelHooks(tovel);
    // After a device matching the next send and the next plug-in report ask
    // whether the receiving-card packages go out.
    if (m_objects.devices)
        m_objects.devices->onDevicesMatched(this, [self] {
            if (!self)
                return;
            // The mark is set in two places because the chain clears its own after one question. A
            // plug-in report therefore does not use up the question of the next send.
            self->m_chain->setAskRcvFiles(true);
            if (self->m_send)
                self->m_send->setAskRcvFiles(true);
            // A flag and not a count: several matchings before a send lead to one reading of the
            // devices.
            self->m_refreshAfterSend = true;
        });

    // The chain has its hooks before the watcher exists, so a report cannot reach a chain without
    // them.
    m_pluginWatcher = std::make_unique<OrvantaWatcher>();
    m_pluginWatcher->watcherFile(OrvantaConfig::getOrvantaConfigFilePath());
    connect(m_pluginWatcher.get(), &OrvantaWatcher::signal_tovelSendResults, this, &CardChainWiring::pluginReported);
}

void CardChainWiring::refreshAfterSend()
{
    if (!m_refreshAfterSend || !m_objects.devices)
        return;
    // Cleared before the call is queued, so a second send does not queue another reading. If this
    // object is destroyed before the event loop gets there, Qt drops the call.
    m_refreshAfterSend = false;
    // From the event loop, after the send's report.
    HookPointer<DeviceList> devices(m_objects.devices);
    QMetaObject::invokeMethod(
        this,
        [devices] {
            if (devices)
                devices->startReadDeviceDataOfAllOnline();
        },
        Qt::QueuedConnection);
}

void CardChainWiring::pluginReported(quint8 code)
{
    // The order matters: the slot below can start the chain before it returns, and start() reads
    // the flag at once.
    if (code == OrvantaWatcher::Done)
        prepareChain();
    m_chain->slot_tovelSendResults(code);
}

// ---- the parameter update ------------------------------------------------------------------

void CardChainWiring::wireUpdate()
{
    CabinetParamUpdate::Hooks hooks;
    hooks.information = [this](const QString &title, const QString &text) {
        CustomMegBox::informationMessageBox(windowWidget(), title, text, tr("确定"));
    };
    hooks.warning = [this](const QString &title, const QString &text) {
        CustomMegBox::waringMessageBox(windowWidget(), title, text, tr("确定"));
    };
    hooks.status = [this](const QString &text, bool failed) { status(text, failed); };
    // A send area that is gone or was not given counts as not sending.
    QPointer<ScreenSendArea> send(m_send);
    hooks.sendingFiles = [send] { return send && send->isSending(); };
    hooks.hideProgress = [this] { hideProgress(); };
    CabinetParamUpdate::useAdapter(hooks, m_objects.adapter, m_update.get());
    // The window's device list points into the adapter's records: it is
    // emptied before the adapter reads them again.
    HookPointer<DeviceList> devices(m_objects.devices);
    // Assigned after useAdapter() has had the hooks, so this is the refresh that m_update
    // receives.
    hooks.refreshDevices = [devices] {
        if (devices)
            devices->startReadDeviceDataOfAllOnline();
    };
    m_update->setHooks(hooks);

    // The menu is used on the current screen: a view is connected when it
    // becomes current, and those there now at once.
    connectViews();
    // The signal carries the new tab index, which connectViews() does not take; Qt drops the
    // surplus argument. The whole list of views is gone over instead.
    if (m_window && m_window->screenTabWidget())
        connect(m_window->screenTabWidget(), &QTabWidget::currentChanged, this, &CardChainWiring::connectViews);
}

void CardChainWiring::connectViews()
{
    if (!m_objects.editor)
        return;
    // Destroyed views leave null pointers behind, which are removed here so that the list does not
    // grow with screens opened and closed.
    m_views.removeAll(QPointer<SceneView>());
    for (SceneView *view : m_objects.editor->views()) {
        // Connecting a view twice would run the parameter update twice for one menu choice. With
        // views A and B listed and A already known, B alone is connected.
        if (!view || m_views.contains(view))
            continue;
        m_views << view;
        connect(view, &SceneView::updateCabinetsPara, m_update.get(), &CabinetParamUpdate::on_setCabinetsPara);
    }
}

// ---- the receiving-card rotation -----------------------------------------------------------

void CardChainWiring::wireRotation()
{
    ScreenEditorArea *editor = m_objects.editor;
    // The scene is looked up at each call, so the rotation follows the screen the user is on now
    // and not the one that was current at wiring time.
    auto currentScene = [editor]() -> ScreenScene * {
        SceneView *view = editor ? editor->currentView() : nullptr;
        return view ? view->scene() : nullptr;
    };
    BeaconRotation::Hooks hooks;
    hooks.selectedCabinets = [currentScene] {
        ScreenScene *scene = currentScene();
        return scene ? scene->getSelectedCabinetsInCurrScreen() : QList<CabinetInfo *>();
    };
    hooks.supportsRotation = [](int model) { return EditorCommonFunction::isScannerSurpportRotation(model); };
    QPointer<PropertyBinding> binding(m_objects.binding);
    // The cabinets handed in are not used: the panel shows the selection, which is read anew from
    // the current scene.
    hooks.anglesChanged = [currentScene, binding](const QList<CabinetInfo *> &) {
        ScreenScene *scene = currentScene();
        if (!scene)
            return;
        scene->update();
        // The panel shows the new angles of the selection.
        if (binding)
            binding->setCabinetPropertyData(scene->getSelectedCabinetsInCurrScreen());
    };
    hooks.status = [this](const QString &text, bool failed) { status(text, failed); };
    hooks.showProgress = [this](const QString &text) { showProgress(text); };
    hooks.hideProgress = [this] { hideProgress(); };
    m_rotation->setHooks(hooks);
    // Without a cabinet panel the rotation still has its hooks, but nothing here triggers it.
    if (m_objects.cabinetPanel)
        connect(m_objects.cabinetPanel, &CabinetPropertyFrame::signal_cabinetRedirect, m_rotation.get(),
                &BeaconRotation::slot_reorientCabinet);
}
