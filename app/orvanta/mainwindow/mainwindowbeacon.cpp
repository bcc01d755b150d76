#include "mainwindow/mainwindowbeacon.h"

#include <algorithm>

#include "adapter/devicedataadapter.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "scannercardfileaccessor.h"

#include "tablewidgetex.h"

#include <QTabWidget>
#include <algorithm>

#include <vector>

namespace {

// One beacon write to the cards: the devices' chain, then the cabinets'.
// It owns copies of the devices; the cabinets are the writer's copies,
// alive until done is called.
struct CardChain : std::enable_shared_from_this<CardChain>
{
    QPointer<ScannerCardFileAccessor> accessor;
    QList<CabinetInfo *> cabinets;
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    bool on = false;
    std::function<void(bool)> done;
    QMetaObject::Connection connection;

    QList<DeviceBaseInfo *> deviceList() const
    {
        QList<DeviceBaseInfo *> list;
        for (const auto &device : devices)
            list.append(device.get());
        return list;
    }

    // Every card of the devices into beacon mode (true) or back (false).
    bool writeDevices(bool value, std::function<void(bool)> then)
    {
        auto self = shared_from_this();
        connection = QObject::connect(accessor, &ScannerCardFileAccessor::signal_completeWriteAllScannerBeaconStatus,
                                      accessor, [self, then](void *, bool ok) {
                                          const auto keep = self;
                                          QObject::disconnect(keep->connection);
                                          then(ok);
                                      });
        if (accessor && accessor->setAllCabinetBeaconStatus(deviceList(), value))
            return true;
        QObject::disconnect(connection);
        return false;
    }

    bool writeCabinets(std::function<void(bool)> then)
    {
        auto self = shared_from_this();
        connection = QObject::connect(accessor, &ScannerCardFileAccessor::signal_completeWriteScannerBeaconStatus,
                                      accessor, [self, then](void *, bool ok) {
                                          const auto keep = self;
                                          QObject::disconnect(keep->connection);
                                          then(ok);
                                      });
        if (accessor && accessor->sendBeaconStatus(cabinets, true))
            return true;
        QObject::disconnect(connection);
        return false;
    }

    void finish(bool ok)
    {
        auto report = std::move(done);
        done = nullptr;
        if (report)
            report(ok);
    }

    // A start that failed after the devices entered beacon mode: they go
    // back to normal first, so no card is left dark.
    void putBack()
    {
        auto self = shared_from_this();
        if (!writeDevices(false, [self](bool) { self->finish(false); }))
            finish(false);
    }

    bool start()
    {
        auto self = shared_from_this();
        if (!on)
            return writeDevices(false, [self](bool ok) { self->finish(ok); });
        return writeDevices(true, [self](bool ok) {
            if (!ok) {
                self->putBack();
                return;
            }
            if (!self->writeCabinets([self](bool lit) {
                    if (lit)
                        self->finish(true);
                    else
                        self->putBack();
                }))
                self->putBack();
        });
    }
};

} // namespace

MainWindowBeacon::MainWindowBeacon(MainWindow *window, ScreenEditorArea *editor, BeaconWriter::Write write,
                                   Online online)
    : QObject(window), m_window(window), m_editor(editor), m_online(std::move(online))
{
    // A start the cards refused is told in the status bar.
    QPointer<MainWindowBeacon> self(this);
    auto reported = [self, write](const QList<CabinetInfo *> &cabinets, bool on, std::function<void(bool)> done) {
        // No card behind any of the cabinets: nothing could light, and the
        // user learns why and what to do.
        const bool wired = std::any_of(cabinets.cbegin(), cabinets.cend(), [](const CabinetInfo *cabinet) {
            return cabinet && cabinet->isBelongDevice() && cabinet->isConnected();
        });
        if (on && !wired) {
            if (self && self->m_window)
                self->m_window->setStatusBarMsg(
                    tr("所选箱体没有连线到设备的输出口，无法打开维修模式。请先给箱体连线。"), true);
            done(false);
            return true;
        }
        auto tell = [self, on, done](bool ok) {
            if (!ok && on && self && self->m_window)
                self->m_window->setStatusBarMsg(tr("维修模式打开失败"), true);
            done(ok);
        };
        if (write && write(cabinets, on, tell))
            return true;
        tell(false);
        // Already reported through done.
        return true;
    };
    m_writer = new BeaconWriter(reported, this);
    connect(m_writer, &BeaconWriter::beaconChanged, this, [this](bool on) {
        if (!on)
            m_lit.clear();
        emit beaconChanged(on);
    });
    attachScreens();
}

MainWindowBeacon::~MainWindowBeacon() = default;

MainWindowBeacon *MainWindowBeacon::install(MainWindow *window, MainWindowDevices *devices,
                                            ScreenEditorArea *editor, DeviceDataAdapter *adapter)
{
    auto *accessor = new ScannerCardFileAccessor(adapter ? adapter->linkProxy() : nullptr);
    QPointer<MainWindow> win(window);
    QPointer<MainWindowDevices> devs(devices);
    auto online = [win, devs] {
        if (!win || !win->getBOnlineModel() || !devs)
            return false;
        for (const DeviceBaseInfo *device : devs->currentDevices())
            if (device && device->getDevOnlineState() == 1)
                return true;
        return false;
    };
    auto *beacon = new MainWindowBeacon(window, editor, cardWrite(accessor), online);
    accessor->setParent(beacon);
    // A new screen tab becomes current before anything on it is selected.
    connect(window->screenTabWidget(), &QTabWidget::currentChanged, beacon, [beacon] { beacon->attachScreens(); });
    if (adapter)
        connect(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted, beacon,
                [beacon] { beacon->devicesChanged(); });
    // Before the window releases the screens' blink timers.
    connect(window, &MainWindow::signal_close, beacon, [beacon] { beacon->stop(); });
    return beacon;
}

BeaconWriter::Write MainWindowBeacon::cardWrite(ScannerCardFileAccessor *accessor)
{
    QPointer<ScannerCardFileAccessor> guard(accessor);
    return [guard](const QList<CabinetInfo *> &cabinets, bool on, std::function<void(bool)> done) {
        if (!guard || cabinets.isEmpty())
            return false;
        auto chain = std::make_shared<CardChain>();
        chain->accessor = guard;
        chain->cabinets = cabinets;
        chain->on = on;
        chain->done = std::move(done);
        // The devices the cabinets hang on, each once.
        for (const CabinetInfo *cabinet : cabinets) {
            const DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
            if (!device)
                continue;
            bool known = false;
            for (const auto &taken : chain->devices)
                known = known
                    || (taken->getCommPortName() == device->getCommPortName()
                        && taken->getDeviceID() == device->getDeviceID());
            if (!known)
                chain->devices.push_back(std::make_unique<DeviceBaseInfo>(*device));
        }
        if (chain->devices.empty())
            return false;
        return chain->start();
    };
}

void MainWindowBeacon::attachScreens()
{
    if (!m_editor)
        return;
    for (ScreenScene *scene : m_editor->scenes()) {
        if (!scene || m_attached.contains(QPointer<ScreenScene>(scene)))
            continue;
        m_attached.append(scene);
        // Ahead of the writer, so the lit list is current when it writes.
        connect(scene, &ScreenScene::signal_setBeaconStatus, this,
                [this](QList<CabinetInfo *> cabinets, bool on, BeaconStatus) { noticed(cabinets, on); });
        m_writer->attach(scene);
    }
    m_attached.removeAll(QPointer<ScreenScene>());
}

void MainWindowBeacon::noticed(const QList<CabinetInfo *> &cabinets, bool on)
{
    if (!on || cabinets.isEmpty())
        return;
    if (!isBeaconOn())
        m_lit.clear();
    for (const CabinetInfo *cabinet : cabinets)
        if (cabinet)
            m_lit.append(std::make_shared<CabinetInfo>(*cabinet));
}

bool MainWindowBeacon::toggle()
{
    attachScreens();
    // A press while the cards are being written waits for their answer.
    if (m_writer->isWriting())
        return true;
    if (isBeaconOn()) {
        stop();
        return true;
    }
    if (!m_online || !m_online())
        return false;
    SceneView *view = m_editor ? m_editor->currentView() : nullptr;
    ScreenScene *scene = view ? view->scene() : nullptr;
    const QList<QGraphicsItem *> selected = scene ? scene->getSelectedCabinets() : QList<QGraphicsItem *>();
    // Nothing selected: the beacon stays off and nothing is written.
    if (!selected.isEmpty())
        scene->startBeaconStatus(selected);
    return true;
}

void MainWindowBeacon::stop()
{
    attachScreens();
    // Every screen that blinks, not only the current one: the cards of a
    // screen left meanwhile would otherwise stay lit.
    bool blinking = false;
    for (const QPointer<ScreenScene> &scene : qAsConst(m_attached)) {
        if (scene && !scene->beaconCabinets().isEmpty()) {
            blinking = true;
            scene->stopBeaconStatus();
        }
    }
    // A stop the cards refused earlier: the canvas is still, the cards are
    // not; they are asked again.
    if (!blinking && isBeaconOn() && !m_lit.isEmpty() && !m_attached.isEmpty() && m_attached.first()) {
        QList<CabinetInfo *> records;
        for (const auto &cabinet : qAsConst(m_lit))
            records.append(cabinet.get());
        emit m_attached.first()->signal_setBeaconStatus(records, false, BeaconStop);
    }
}

void MainWindowBeacon::devicesChanged()
{
    if (m_online && m_online())
        return;
    bool blinking = false;
    for (const QPointer<ScreenScene> &scene : qAsConst(m_attached))
        blinking = blinking || (scene && !scene->beaconCabinets().isEmpty());
    if (blinking || isBeaconOn())
        stop();
}
