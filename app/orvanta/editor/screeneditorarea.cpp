#include "screeneditorarea.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "portload.h"
#include "sceneview.h"
#include "screenscene.h"
#include "wiringbuttons.h"

#include "cabinetbutton.h"

#include "cabinetinfo.h"
#include "cabinetlib/screencreateparam.h"
#include "cabinetlib/screenstructor.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"

#include <QTabWidget>

ScreenEditorArea::ScreenEditorArea(QTabWidget *tabs)
    : m_tabs(tabs)
{
}

ScreenEditorArea::~ScreenEditorArea()
{
    clearScreens();
    qDeleteAll(m_createdDevices);
}

SceneView *ScreenEditorArea::addScreen(unsigned char sceneIndex, const QString &sceneFilePath, const QString &title)
{
    auto *view = new SceneView(sceneIndex, sceneFilePath, false);
    view->scene()->setMaxCabinetsCountPerScreen(m_maxCabinets);
    if (m_viewIndex == 1)
        view->setViewMode(ViewBack);
    m_views.append(view);
    // One clipboard for all screens: a copy or cut in one tab pastes in any.
    ScreenScene *scene = view->scene();
    QObject::connect(scene, &ScreenScene::signal_itemCopied, scene, [this](QList<QGraphicsItem *> items) {
        for (ScreenScene *each : scenes())
            each->setCopiedItems(items);
    });
    QObject::connect(scene, &ScreenScene::signal_cutItemsFlagChanged, scene, [this](bool cut) {
        for (ScreenScene *each : scenes())
            each->slot_cutItemChanged(cut);
    });
    if (m_tabs)
        m_tabs->addTab(view, title);
    return view;
}

QList<SceneView *> ScreenEditorArea::views() const
{
    QList<SceneView *> views;
    for (const QPointer<SceneView> &view : m_views) {
        if (view)
            views.append(view);
    }
    return views;
}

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

void ScreenEditorArea::clearScreens()
{
    for (SceneView *view : views()) {
        if (m_tabs) {
            const int index = m_tabs->indexOf(view);
            if (index >= 0)
                m_tabs->removeTab(index);
        }
        delete view;
    }
    m_views.clear();
}

void ScreenEditorArea::escapePressed()
{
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
    if (SceneView *view = currentView())
        view->scene()->setCurrDeviceInfo(port, false);
}

void ScreenEditorArea::setPortOnEveryScreen(const StructCabinet &port)
{
    for (SceneView *view : views())
        view->scene()->setCurrDeviceInfo(port, true);
}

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

void ScreenEditorArea::removeScreen(int tab)
{
    SceneView *view = viewAt(tab);
    if (!view)
        return;
    if (m_tabs)
        m_tabs->removeTab(m_tabs->indexOf(view));
    m_views.removeAll(QPointer<SceneView>(view));
    delete view;
}

QList<ScreenScene *> ScreenEditorArea::scenes() const
{
    QList<ScreenScene *> list;
    for (SceneView *view : views())
        list.append(view->scene());
    return list;
}

QList<DeviceBaseInfo *> ScreenEditorArea::takeCreatedDevices()
{
    QList<DeviceBaseInfo *> devices = m_createdDevices;
    m_createdDevices.clear();
    return devices;
}

void ScreenEditorArea::setConnectLineType(LineConnectType pattern)
{
    if (SceneView *view = currentView())
        view->setConnectLineType(pattern);
}

void ScreenEditorArea::reverseLines()
{
    if (SceneView *view = currentView())
        view->scene()->invertedLine();
}

QList<CabinetButton *> ScreenEditorArea::createWiringButtons(QWidget *parent)
{
    const QList<CabinetButton *> buttons = WiringButtons::createConnectLineButtons(
        parent, [this](LineConnectType pattern) { setConnectLineType(pattern); }, [this] { reverseLines(); });
    for (CabinetButton *button : buttons)
        m_wiringButtons.append(button);
    return buttons;
}

void ScreenEditorArea::setControlEnableWhileEnteringEditMode(bool enable)
{
    for (const QPointer<CabinetButton> &button : qAsConst(m_wiringButtons)) {
        if (button)
            button->setEnabled(enable);
    }
}

void ScreenEditorArea::stopBeaconTimers()
{
    for (ScreenScene *scene : scenes())
        scene->stopBeaconTimer();
}

void ScreenEditorArea::createScreens(const ScreenCreateParam &param)
{
    QList<CabinetInfo *> cabinets;
    QList<DeviceBaseInfo *> devices;
    const QList<DeviceBaseInfo *> online =
        param.useOnlineDevices && m_devices ? m_devices() : QList<DeviceBaseInfo *>();
    if (!ScreenStructor::createFromParam(param, online, &cabinets, &devices)) {
        qDeleteAll(cabinets);
        qDeleteAll(devices);
        return;
    }
    clearScreens();
    SceneView *view = addScreen(1, QString(), QStringLiteral("1"));
    view->scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    qDeleteAll(m_createdDevices);
    m_createdDevices = devices;
    updatePortLoad(false);
}

void ScreenEditorArea::updatePortLoad(bool full)
{
    const QList<DeviceBaseInfo *> devices = m_devices ? m_devices() : QList<DeviceBaseInfo *>();
    const PortLoadSummary summary = PortLoad::compute(devices, scenes());
    m_overloaded = summary.overloaded;
    if (!m_portLoadPanel)
        return;
    // full: the devices or their ports changed, so the items are made anew.
    if (full) {
        m_portLoadPanel->clearPortLoadItems();
        m_portLoadPanel->addKeys(summary.keys);
        m_portLoadPanel->addPortLoadItem(summary.loads);
    } else {
        m_portLoadPanel->updatePortLoadItems(summary.loads);
    }
}

void ScreenEditorArea::setAllCabinetsOffline()
{
    for (ScreenScene *scene : scenes()) {
        for (CabinetControl *cabinet : scene->cabinets()) {
            if (cabinet->scene() == scene)
                cabinet->setOnline(false);
        }
    }
}

namespace {

// The cabinets in the frames of one device on every screen, screen by screen.
QList<CabinetControl *> cabinetsIn(const QList<ScreenScene *> &scenes, const DeviceBaseInfo &device)
{
    QList<CabinetControl *> list;
    for (ScreenScene *scene : scenes) {
        for (DeviceControl *frame : scene->getDeviceList()) {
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
        entry.width = int(info->getWidth());
        entry.height = int(info->getHeight());
        entries.append(entry);
    }
    return entries;
}

void ScreenEditorArea::setCabinetsOnline(const DeviceBaseInfo &device, const QList<int> &ids)
{
    const QList<CabinetControl *> cabinets = cabinetsIn(scenes(), device);
    for (int id : ids) {
        if (id >= 0 && id < cabinets.size())
            cabinets.at(id)->setOnline(true);
    }
}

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

bool ScreenEditorArea::breakConnection()
{
    SceneView *view = currentView();
    if (!view || !view->scene())
        return false;
    view->scene()->cabinetDelLineAction();
    return true;
}

bool ScreenEditorArea::setViewIndex(int index)
{
    m_viewIndex = index;
    for (SceneView *view : views())
        view->setViewMode(index == 1 ? ViewBack : ViewFront);
    return true;
}
