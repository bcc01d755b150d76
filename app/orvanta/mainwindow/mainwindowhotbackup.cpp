/*
 * Keeps the hot-backup relations, which say which port stands in for which, the same in the cards,
 * the project, the editors and the sending. The workflow object holds the one live relation map;
 * the project and the cards put new maps into it. Changes come back through relationsChanged(),
 * which passes them to the adapter, the prestored picture page, the device panel and the project.
 * syncDevices() has to run before work that depends on the device lists, and so the entry points
 * here call it first.
 */
#include "mainwindow/mainwindowhotbackup.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupdialog.h"
#include "hotbackup/hotbackupeditors.h"
#include "hotbackup/hotbackupguiderwidget.h"
#include "hotbackup/hotbackupsendworkflow.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowproject.h"
#include "prestored/prestorepicturesettingframe.h"
#include "send/hwaccessorsender.h"
#include "send/savesendcardparamaccessor.h"
#include "send/screensendarea.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"
#include "systemconfig.h"
#include "systemconfigloader.h"

#include <QCoreApplication>

// The order matters: the workflow comes first, then its hooks, then the editors that work on it,
// and last the send's callbacks. The window parents this object. The device list, the send area,
// the project, the adapter and the prestored page may each be null, and the code that uses them
// checks for that.
MainWindowHotBackup::MainWindowHotBackup(MainWindow *window, MainWindowDevices *devices, ScreenSendArea *send,
                                         MainWindowProject *project, IOrvServerBaseProxy *proxy,
                                         DeviceDataAdapter *adapter, PrestorePictureSettingFrame *prestored)
    : QObject(window)
    , m_window(window)
    , m_devices(devices)
    , m_send(send)
    , m_project(project)
    , m_adapter(adapter)
    , m_prestored(prestored)
    , m_proxy(proxy)
{
    m_workflow = new HotBackupSendWorkflow(proxy, this);
    m_workflow->setMessageParent(window);
    if (devices) {
        // Direct: the removed record is freed later in the same loop turn.
        connect(devices, &MainWindowDevices::deviceRemoving, m_workflow,
                [this](DeviceBaseInfo *device) { m_workflow->removeDevice(device); }, Qt::DirectConnection);
        // Relations are tied to port names, so when a card is found again on another port, say
        // COM5 instead of COM3, its relations have to move along.
        connect(devices, &MainWindowDevices::devicePortMatched, m_workflow,
                [this](const QString &from, const QString &to) { m_workflow->moveRelationsToPort(from, to); });
        connect(devices, &MainWindowDevices::devicesMatched, m_workflow,
                [this] { m_workflow->updateBkInfoToDataAdapter(); });
        // Direct: the old records may be freed right after the signal.
        connect(devices, &MainWindowDevices::devicesChanged, this, &MainWindowHotBackup::syncDevices,
                Qt::DirectConnection);
        connect(devices, &MainWindowDevices::portRelationsRead, this, &MainWindowHotBackup::takePortRelations);
        // A refresh with online devices reads the relations stored in them.
        connect(devices, &MainWindowDevices::onlineDevicesRefreshed, this, &MainWindowHotBackup::loadFromCards);
        // The software space may answer after the read-back: a coaxial card's
        // own backup port stays what the card reported.
        connect(m_workflow, &HotBackupSendWorkflow::readBackStored, this, &MainWindowHotBackup::applyReadRelations);
    }
    HotBackupSendWorkflow::Hooks hooks;
    hooks.relationsChanged = [this](const QList<BackInfo *> &relations) { relationsChanged(relations); };
    hooks.backupPortsChanged = [this] {
        if (m_devices)
            m_devices->setHotBackPortInfo();
    };
    hooks.montageControl = [proxy](const QList<DeviceBaseInfo *> &cards) {
        HWAccessorSender::getInstance(proxy)->screenMontageCtrlForAllDevInf(cards);
    };
    // The last step of a relation write: the online cards save to flash.
    hooks.saveParameters = [proxy](const QList<DeviceBaseInfo *> &devices, std::function<void(bool)> done) {
        // The result signal is connected before the save starts, so an answer that arrives during
        // the call itself is not lost. The returned flag only tells whether the save was started;
        // the outcome goes to done.
        auto *accessor = new SaveSendCardParamAccessor(proxy);
        QObject::connect(accessor, &SaveSendCardParamAccessor::signal_allSetMesReturn, accessor,
                         [done](bool ok) { done(ok); });
        const bool started = accessor->SaveParameter(devices);
        accessor->deleteLater();
        return started;
    };
    hooks.readMirror = [this](const QMap<QString, QList<DeviceBaseInfo *>> &plan) {
        if (m_adapter)
            m_adapter->readyReadMirror(plan);
    };
    hooks.writeMirror = [this](const HotBackupSending::MirrorData &data) {
        if (m_adapter)
            m_adapter->readyWriteMirror(data);
    };
    m_workflow->setHooks(std::move(hooks));
    if (adapter)
        connect(adapter, &DeviceDataAdapter::signal_allMirrorData, m_workflow,
                [this](MirrorBytesMap results) { m_workflow->mirrorDataRead(results); });
    // The names are joined into one failure message: two entries A and B show as "A,B".
    connect(m_workflow, &HotBackupSendWorkflow::readBackFailed, this, [this](const QStringList &cards) {
        if (m_window)
            m_window->setStatusBarMsg(cards.join(QLatin1Char(',')), true);
    });

    m_editors = new HotBackupEditors(m_workflow, window, this);
    HotBackupEditors::Hooks editorHooks;
    // The port information is gathered from the valid hardware screens first and the keys are read
    // after it, so they match the present screens and not those of an earlier call. Without a send
    // area the list is empty.
    editorHooks.screenPortKeys = [this]() -> QList<QString> {
        if (!m_send)
            return QList<QString>();
        const QList<ScreenDataInEditZone *> zones = m_send->validHWScreenData();
        m_send->getScreenInfoOfPort(&zones);
        return m_send->portKeys();
    };
    editorHooks.capability = [this]() -> DeviceCapability * {
        return m_devices ? m_devices->currentCapability() : nullptr;
    };
    // Without a configuration the guide is shown, as for a user who never turned it off.
    editorHooks.guideWanted = [] {
        SystemConfig *config = SystemConfigLoader::getInstance()->getSystemConfig();
        return !config || config->getHotBackUpGuiderWidgetVisible();
    };
    // The setting changes in memory first and is then saved. If the save does not succeed, the
    // user sees the reason and the new choice still holds for this run.
    editorHooks.setGuideWanted = [window](bool wanted) {
        SystemConfigLoader *loader = SystemConfigLoader::getInstance();
        if (SystemConfig *config = loader->getSystemConfig()) {
            config->setHotBackUpGuiderWidgetVisible(wanted);
            QString reason;
            if (!loader->saveToFile(&reason))
                CustomMegBox::waringMessageBox(window, QCoreApplication::translate("MainWindow", "提示"), reason,
                                               QCoreApplication::translate("MainWindow", "确定"));
        }
    };
    // The editors keep the monitoring paused while open: a monitoring read
    // asked meanwhile names them and brings them forward.
    HotBackupEditors *editors = m_editors;
    editorHooks.pauseMonitoring = [editors] {
        MonitorPause::instance().pause();
        MonitorPause::instance().setHolder(
            editors, {[editors] { return editors->openEditorTitle(); }, [editors] { editors->bringEditorForward(); }});
    };
    // Undoes the hook above in reverse order: the editors are removed as holder before monitoring
    // goes on, so that a read starting then finds no holder to name.
    editorHooks.resumeMonitoring = [editors] {
        MonitorPause::instance().clearHolder(editors);
        MonitorPause::instance().resume();
    };
    m_editors->setHooks(std::move(editorHooks));
    // An editor left open would come back over the start page.
    connect(window, &MainWindow::signal_closingWindows, m_editors, &HotBackupEditors::closeEditors);
    connect(window, &MainWindow::signal_languageApplied, m_editors, &HotBackupEditors::updateLanguage);

    if (send) {
        // A cabinet on a backup port stops the send (the check shows why);
        // the relations then go out as the send's hot-backup step.
        send->setBackupPortCheck([this](const QList<ScreenDataInEditZone *> &zones) {
            // The device lists may have changed since the last call, and the check has to compare
            // the cabinets with the relations of the cards present now.
            syncDevices();
            QList<CabinetInfo *> cabinets;
            for (const ScreenDataInEditZone *zone : zones)
                cabinets << zone->cabinets;
            return m_workflow->CheckBkPortWithScreen(cabinets);
        });
        send->setChainAfterScreenData([this](std::function<void(bool)> done) {
            // The callback is handed on to the workflow, which reports the end of this step
            // through it; nothing here calls it.
            syncDevices();
            m_workflow->writeForScreenSend(std::move(done));
        });
    }
}

MainWindowHotBackup::~MainWindowHotBackup() = default;

// Starts a new read-back. Relations remembered from an earlier one are dropped first, or they
// would be laid over the new answer in applyReadRelations(). Without a proxy only this clearing
// and the device update take place.
void MainWindowHotBackup::loadFromCards()
{
    m_readRelations.clear();
    syncDevices();
    if (m_proxy)
        m_workflow->loadSoftSpaceBkInfo();
}

// Cheap to call often: the workflow gets the lists only when they differ from those handed over
// last. The extra flag lets the very first call through even if both lists are empty and so equal
// the remembered ones.
void MainWindowHotBackup::syncDevices()
{
    const QList<DeviceBaseInfo *> current = m_devices ? m_devices->currentDevices() : QList<DeviceBaseInfo *>();
    const QList<DeviceBaseInfo *> online = m_devices ? m_devices->onlinePublishedDevices() : QList<DeviceBaseInfo *>();
    // Taking the same lists again would drop the state reads under way.
    if (!m_synced || current != m_syncedCurrent || online != m_syncedOnline) {
        m_workflow->setDevices(current, online);
        m_syncedCurrent = current;
        m_syncedOnline = online;
        m_synced = true;
    }
    // Sent every time, since the window can go online or offline while both lists stay the same.
    m_workflow->setOnline(m_window && m_window->getBOnlineModel());
}

// A later answer for a port replaces the earlier one. An empty list is an answer too: the card
// holds no relation, which differs from a port that has not reported.
void MainWindowHotBackup::takePortRelations(const QString &port, const QList<BackInfo> &relations)
{
    m_readRelations.insert(port, relations);
    applyReadRelations();
}

namespace {

// Copies the records so that lists can be compared by content and not by address. A null list
// counts as empty and null entries are skipped.
QList<BackInfo> valuesOf(const QList<BackInfo *> *list)
{
    QList<BackInfo> values;
    if (list) {
        for (const BackInfo *relation : *list)
            if (relation)
                values << *relation;
    }
    return values;
}

} // namespace

// Lays what the cards reported over the workflow's map: a reported port takes the card's
// relations, the others keep theirs. With COM3 and COM4 in the map and an empty answer for COM3,
// only COM4 remains. It runs both after a port's answer and after the stored read-back, so either
// may come first.
void MainWindowHotBackup::applyReadRelations()
{
    const HotBackupRelationMap &old = m_workflow->getBackInfoMap();
    bool differs = false;
    for (auto it = m_readRelations.cbegin(); it != m_readRelations.cend() && !differs; ++it)
        differs = valuesOf(old.value(it.key(), nullptr)) != it.value() || (it.value().isEmpty() && old.contains(it.key()));
    if (!differs)
        return;
    // A map of fresh records: the workflow retires every list of the old one.
    HotBackupRelationMap map;
    for (auto it = old.cbegin(); it != old.cend(); ++it) {
        if (m_readRelations.contains(it.key()))
            continue;
        // The relations are copied into new records even for ports that do not change, because the
        // old lists are retired as a whole and must not be shared with the new map.
        auto *list = new QList<BackInfo *>;
        for (const BackInfo &relation : valuesOf(it.value()))
            list->append(new BackInfo(relation));
        map.insert(it.key(), list);
    }
    for (auto it = m_readRelations.cbegin(); it != m_readRelations.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        auto *list = new QList<BackInfo *>;
        for (const BackInfo &relation : it.value())
            list->append(new BackInfo(relation));
        map.insert(it.key(), list);
    }
    // relationsChanged() reads this flag while the new map is being set, and so knows that the
    // relations came from the cards. It must be cleared right after, or the user's next edit would
    // be taken for a read-back.
    m_takingFromCards = true;
    m_workflow->setBackInfoMap(map);
    m_takingFromCards = false;
    if (m_devices)
        m_devices->setHotBackPortInfo();
}

bool MainWindowHotBackup::openEditors()
{
    syncDevices();
    m_editors->slot_hotBackClicked();
    return true;
}

// Builds new records from the project's values and hands them to the workflow. Unlike in
// applyReadRelations(), a port with an empty list keeps its entry.
void MainWindowHotBackup::takeProjectRelations(const BackupMap &relations)
{
    HotBackupRelationMap map;
    for (auto it = relations.cbegin(); it != relations.cend(); ++it) {
        auto *list = new QList<BackInfo *>;
        for (const BackInfo &relation : it.value())
            list->append(new BackInfo(relation));
        map.insert(it.key(), list);
    }
    m_workflow->setBackInfoMap(map);
}

// The adapter and the prestored page get the list of pointers as it was passed in; the copies for
// the others are built from the workflow's full map, so they stay grouped by port.
void MainWindowHotBackup::relationsChanged(const QList<BackInfo *> &relations)
{
    if (m_adapter)
        m_adapter->setSysBackInfoList(relations);
    if (m_prestored)
        m_prestored->setSysBackInfoList(relations);
    // The project and the device panel keep the relations by value.
    BackupMap values;
    const HotBackupRelationMap &map = m_workflow->getBackInfoMap();
    // A port keeps its key even when its list is null or empty; it then maps to an empty list of
    // values.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QList<BackInfo> list;
        if (it.value())
            for (const BackInfo *relation : *it.value())
                if (relation)
                    list << *relation;
        values.insert(it.key(), list);
    }
    if (m_devices)
        m_devices->hotBackupRelations() = values;
    if (!m_project)
        return;
    // Relations read from the cards are what the hardware holds: only the
    // user's own edits mark the project.
    if (m_takingFromCards || m_workflow->reportingStoredRelations())
        m_project->takeBackupMapFromCards(values);
    else
        m_project->keepBackupMap(values);
}
