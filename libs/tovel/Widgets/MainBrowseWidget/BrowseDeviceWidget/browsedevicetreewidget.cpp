/*
 * Shows the devices as a drawer with one item per communication port and keeps it in step with the
 * adapter's device list. m_model maps port name to device ID to parameter set; changes edit this
 * map, pass it to the adapter and rebuild the drawer from it, after which makePortCurrent opens a
 * port. Sets that leave the map wait in m_dropped until releaseDropped finds them gone from the
 * adapter's model, so it has to run after the adapter got the new one. Checkbox changes go the
 * other way: they request data from the adapter, and its reply reaches listeners through announce.
 */
#include "browsedevicetreewidget.h"

#include "devicetreeadapter.h"
#include "draweritemtovel.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "ideviceadapter.h"
#include "toveldefs.h"
#include "usertrace.h"

#include "devicecapability.h"
#include "drawer.h"
#include "elidingcontrols.h"

#include <QVBoxLayout>

namespace Tovel {

namespace {

// A queued connection looks up its argument types by name and drops the call if one is unknown.
// Registering the pointer names as void* is enough to carry the addresses across. The static
// initialiser runs once, however many trees are created.
void registerNotificationTypes()
{
    // The link raises these on its own thread: the arguments cross by value.
    static const bool done = [] {
        // Unless the link registered them already.
        if (QMetaType::type("NotifyRegisterErrorEventArgs*") == QMetaType::UnknownType)
            qRegisterMetaType<void *>("NotifyRegisterErrorEventArgs*");
        if (QMetaType::type("EventArgs*") == QMetaType::UnknownType)
            qRegisterMetaType<void *>("EventArgs*");
        return true;
    }();
    Q_UNUSED(done)
}

// Port, model and ID must all agree. If another model answers with ID 1 on the same port, it
// counts as a different device: the old set is dropped and a new one takes its place.
bool sameDevice(const DeviceBaseInfo &a, const DeviceBaseInfo &b)
{
    return a.getCommPortName() == b.getCommPortName() && a.getDevModelID() == b.getDevModelID()
        && a.getDeviceID() == b.getDeviceID();
}

// The look is kept on the item too, for whoever needs to read it back.
void setLook(DrawerItem *item, checkStateEx look)
{
    item->setProperty("checkAllLook", int(look));
    item->setCheckAllStyle(look);
}

} // namespace

// Makes a bare frame: the three adapter notifications are connected only by the constructor that
// takes a size.
BrowseDeviceTreeWidget::BrowseDeviceTreeWidget(QWidget *parent) : QFrame(parent) {}

BrowseDeviceTreeWidget::BrowseDeviceTreeWidget(QSize size, QWidget *parent) : QFrame(parent), m_size(size)
{
    // Only the width is fixed here; setDrawerItemHeight sets the height from the items shown.
    setFixedWidth(m_size.width());
    setObjectName(QStringLiteral("BrowseDeviceTreeWidget"));
    // The id selector confines the rule to this frame and must match the object name above; a
    // plain QFrame rule would reach the child frames too.
    setStyleSheet(QStringLiteral("QFrame#BrowseDeviceTreeWidget{border-radius:0px;}"));
    // Done before the connections, so that a notification from another thread finds its argument
    // types known.
    registerNotificationTypes();
    IDeviceDataAdapter *adapter = deviceTreeAdapter()->notifier();
    connect(adapter, &IDeviceDataAdapter::sig_notifyRegisterErrEvent, this,
            &BrowseDeviceTreeWidget::slot_notifyRegisterErrEvent);
    connect(adapter, &IDeviceDataAdapter::sig_completeConnectAllController, this,
            &BrowseDeviceTreeWidget::slot_completeConnectAllController);
    connect(adapter, &IDeviceDataAdapter::sig_autoUpdateController, this,
            &BrowseDeviceTreeWidget::slot_autoUpdateController);
}

BrowseDeviceTreeWidget::~BrowseDeviceTreeWidget()
{
    // Sets still waiting to be freed: the adapter may hold them no longer.
    releaseDropped();
    // The sets the tree made go with the adapter, which may still hold them
    // and whose driver may be in the middle of a read into one of them.
    QObject *adapter = deviceTreeAdapter()->notifier();
    for (const QPointer<DeviceSendCardParas> &paras : qAsConst(m_made)) {
        // The QPointer is null for sets that have been deleted meanwhile.
        if (!paras)
            continue;
        // While the adapter lives the set stays valid for it; the adapter's destroyed signal then
        // triggers the deletion. With no adapter left to wait for, the set goes at the next return
        // to the event loop.
        if (adapter)
            connect(adapter, &QObject::destroyed, paras.data(), &QObject::deleteLater);
        else
            paras->deleteLater();
    }
}

// Every set of the tree is created here, so that m_made knows them all and the destructor can find
// those still alive.
DeviceSendCardParas *BrowseDeviceTreeWidget::newSet(const DeviceBaseInfo &info, bool selected)
{
    auto *paras = new DeviceSendCardParas(info, false);
    paras->m_bSelected = selected;
    // Deleted sets leave null pointers behind, which compare equal to an empty QPointer; removing
    // them stops the list from growing with each rebuild.
    m_made.removeAll(QPointer<DeviceSendCardParas>());
    m_made.append(paras);
    return paras;
}

QList<DeviceBaseInfo> BrowseDeviceTreeWidget::readDeviceList() const
{
    return DEVICE_ISONLINE ? deviceTreeAdapter()->sendDeviceList() : deviceTreeAdapter()->offLineDeviceList();
}

// Picks the set that speaks for a whole port. Online it is the one with device ID 0, offline the
// one with the highest ID. For IDs 1 and 2 this gives null online and set 2 offline. The entry
// found may itself be null after a device was removed, so callers check the result.
DeviceSendCardParas *BrowseDeviceTreeWidget::representative(const QMap<int, DeviceSendCardParas *> &devices) const
{
    if (devices.isEmpty())
        return nullptr;
    if (DEVICE_ISONLINE)
        return devices.value(0, nullptr);
    return devices.last();
}

// Expects a non-null set with a capability; the callers test both first.
bool BrowseDeviceTreeWidget::fitsStrict(const DeviceSendCardParas *paras) const
{
    return countryFitsLanguage(paras->m_pCapability->Country, m_strLanguage, true);
}

// Returns -1 for an item that is not in the drawer. setDrawerItemHeight reads -1 as "all closed",
// so callers test or clamp the result before passing it on.
int BrowseDeviceTreeWidget::indexOf(DrawerItem *item) const
{
    if (!m_pDrawer)
        return -1;
    return m_pDrawer->drawerItemList().indexOf(item);
}

// Remembers the set before emitting, so that releaseDropped can tell when the device about to be
// freed is the one listeners hold as current. The selection is often a local variable of the
// caller, so receivers must take what they need during the call.
void BrowseDeviceTreeWidget::announce(DeviceSendCardAssociateBase *selection)
{
    m_announced = selection ? selection->m_pDeviceSendCardParas : nullptr;
    emit sigCurrentDeviceChange(selection);
}

// ---------------------------------------------------------------------------
// Building

void BrowseDeviceTreeWidget::updateModel(const DeviceModelMap &model)
{
    m_model = model;
    if (m_pDrawer)
        refreshModel(m_model); // a second load rebuilds in the same drawer
    else
        buildDrawUI();
}

void BrowseDeviceTreeWidget::buildDrawUI()
{
    // buildDrawUI and refreshModel hand over to each other on opposite states of m_pDrawer, so the
    // two cannot loop.
    if (m_pDrawer) {
        refreshModel(m_model);
        return;
    }
    m_pDrawer = new Drawer(this);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_items.clear();
    m_pDrawer->clearDrawerItems();
    for (auto port = m_model.cbegin(); port != m_model.cend(); ++port) {
        if (port.value().isEmpty())
            continue;
        DeviceSendCardParas *rep = port.value().value(0, nullptr);
        if (!rep || !rep->m_pCapability)
            continue;
        // Without a language no port can be matched. The drawer stays empty until updateLanguage
        // fills it through refreshModel.
        if (m_strLanguage.isEmpty())
            break;
        if (fitsStrict(rep))
            addDrawItem(port.key(), port.value());
    }
    m_pLayout->addWidget(m_pDrawer);
    // These 5 pixels are the ones setDrawerItemHeight adds to the frame's height.
    m_pLayout->addSpacing(5);
    m_pLayout->addStretch();
    m_pDrawer->setCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
    if (m_strLanguage.isEmpty())
        return;
    makePortCurrent();
}

// Wires up one item, fills it with the port's sets, puts it in its closed state and only then
// shows it in the drawer.
void BrowseDeviceTreeWidget::addDrawItem(const QString &port, const QMap<int, DeviceSendCardParas *> &devices)
{
    if (devices.isEmpty())
        return;
    auto *item = new DrawerItemTovel(port, devices, m_pDrawer);
    connect(item, &DrawerItem::signals_selectedCurrentItem, this, &BrowseDeviceTreeWidget::slot_selectCurrentItem);
    connect(item, &DrawerItem::signal_checkAllItemContent, this, &BrowseDeviceTreeWidget::slot_checkAllItemContent);
    connect(item, &DrawerItem::signal_drawItemContentStateChandged, this,
            &BrowseDeviceTreeWidget::slot_drawItemContentStateChandged);
    connect(item, &DrawerItem::signal_currentCheckBoxCheck, this, &BrowseDeviceTreeWidget::slot_currentCheckBoxCheck);
    connect(item, &DrawerItem::signal_checkAllHasClicked, this, &BrowseDeviceTreeWidget::slot_checkAllHasClicked);
    buildDrawContent(item);
    item->initData();
    item->setWidgetVisible(false);
    item->setDrawItemPressed(false);
    item->setCheckAllVisible(true);
    item->setBVisibleScrolArea(false);
    // Appended to both lists in step, because one index is used for m_items and for the drawer's
    // list in makePortCurrent and setDrawerItemHeight.
    m_items.append(item);
    m_pDrawer->addDrawerItem(item);
}

void BrowseDeviceTreeWidget::buildDrawContent(DrawerItemTovel *item)
{
    auto *content = new DrawItemContentTovel(item);
    content->setFixedHeight(15);
    connect(this, &BrowseDeviceTreeWidget::sigKeyPress, content, &DrawItemContentTovel::slot_keyPressEvent);
    connect(this, &BrowseDeviceTreeWidget::sigKeyRelease, content, &DrawItemContentTovel::slot_keyReleaseEvent);
    // The drawer item's own slot is private; its re-emission is what the tree needs.
    connect(content, &DrawItemContentTovel::signal_itemStateChandged, item,
            [item](int index) { emit item->signal_drawItemContentStateChandged(item, index); });
    content->clearCheckbox();
    const QMap<int, DeviceSendCardParas *> devices = item->getDeviceSendCardParasMapData();
    for (DeviceSendCardParas *paras : devices) {
        // IsDeviceDeleted leaves null entries in the map; they get no checkbox.
        if (paras)
            content->addWidget(paras);
    }
    item->addContentWidget(content);
}

// The two lists name the same items, so they are emptied together; a pointer left in m_items would
// refer to an item the drawer has given up.
void BrowseDeviceTreeWidget::clearItems()
{
    if (m_pDrawer)
        m_pDrawer->clearDrawerItems();
    m_items.clear();
}

// Rebuilds the items from the model without creating or freeing parameter sets; that is left to
// the callers.
void BrowseDeviceTreeWidget::refreshModel(const DeviceModelMap &model)
{
    if (!m_pDrawer) {
        m_model = model;
        buildDrawUI();
        return;
    }
    m_model = model;
    m_pDrawer->clearDrawerItems();
    m_items.clear();
    for (auto port = m_model.cbegin(); port != m_model.cend(); ++port) {
        // A port whose devices have all gone keeps its key with null entries. It gets no item, but
        // stays known to the model.
        bool any = false;
        for (DeviceSendCardParas *paras : port.value())
            any = any || paras;
        if (!any)
            continue;
        DeviceSendCardParas *rep = representative(port.value());
        if (!rep || !rep->m_pCapability)
            continue;
        if (m_strLanguage.isEmpty())
            break;
        if (fitsStrict(rep))
            addDrawItem(port.key(), port.value());
    }
    // With no items there is nothing to open, and a pending request in m_asked is kept for a later
    // rebuild.
    if (m_strLanguage.isEmpty() || m_pDrawer->drawerItemList().isEmpty())
        return;
    makePortCurrent();
}

// Applies the selection requested through addDeviceBaseInfo once the model holds at least one of
// those devices. Until then the request stays pending and the flags are left alone.
void BrowseDeviceTreeWidget::chooseAsked()
{
    if (m_asked.isEmpty())
        return;
    // Compares port and ID but not the model.
    auto asked = [this](const DeviceSendCardParas *paras) {
        for (const DeviceBaseInfo &device : qAsConst(m_asked)) {
            if (device.getCommPortName() == paras->m_deviceInfo.getCommPortName()
                && device.getDeviceID() == paras->m_deviceInfo.getDeviceID())
                return true;
        }
        return false;
    };
    bool held = false;
    for (const auto &port : qAsConst(m_model)) {
        for (const DeviceSendCardParas *paras : port)
            held = held || (paras && asked(paras));
    }
    if (!held)
        return;
    // Sets the flag both ways, so devices that were not asked for lose their selection.
    for (const auto &port : qAsConst(m_model)) {
        for (DeviceSendCardParas *paras : port) {
            if (paras)
                paras->m_bSelected = asked(paras);
        }
    }
    // The request ends here even if only part of it was met: with COM3/0 and COM5/0 asked for and
    // only COM3/0 present, COM3/0 is selected and COM5/0 is forgotten. Later rebuilds then follow
    // the flags instead of this request.
    m_asked.clear();
}

// Opens the first port, in key order, that has a selected set. n counts its sets and k the
// selected ones. With no selection at all, the first item that fits the language is opened
// instead.
void BrowseDeviceTreeWidget::makePortCurrent()
{
    chooseAsked();
    QString selectedPort;
    int n = 0;
    int k = 0;
    for (auto port = m_model.cbegin(); port != m_model.cend(); ++port) {
        n = 0;
        k = 0;
        for (DeviceSendCardParas *paras : port.value()) {
            if (!paras)
                continue;
            ++n;
            if (paras->m_bSelected)
                ++k;
        }
        if (k >= 1) {
            selectedPort = port.key();
            break;
        }
    }
    const QList<DrawerItem *> list = m_pDrawer->drawerItemList();
    if (!selectedPort.isNull()) {
        const QMap<int, DeviceSendCardParas *> selectedMap = m_model.value(selectedPort);
        for (int i = 0; i < m_items.size(); ++i) {
            // The item is found by its content: its map must hold the same set pointers as the
            // model's. If the port got no item, the loop ends without opening one.
            if (m_items.at(i)->getDeviceSendCardParasMapData() != selectedMap)
                continue;
            // Falls back to the first item that fits the language when this one does not, so j may
            // differ from i.
            const int j = isSupportCurLang(i) ? i : deviceIsSupported(i);
            if (j < 0)
                continue;
            setWorkSpaceShow(j);
            // The chosen devices stay the checked ones, the last of them current.
            m_keptItem = j == i ? list.at(j) : nullptr;
            // m_keptItem holds only for this call. While it is set, slot_checkAllItemContent
            // checks the selected boxes of that item instead of all of them.
            setCurrentItemPressed(list.at(j));
            m_keptItem = nullptr;
            // With three sets and one selected, n is 3 and k is 1, which gives PartChecked; three
            // of three give AllChecked.
            setLook(list.at(j), k == n ? AllChecked : PartChecked);
        }
        return;
    }
    if (list.isEmpty())
        return;
    const int j = isSupportCurLang(0) ? 0 : deviceIsSupported(0);
    if (j < 0)
        return;
    setCurrentItemPressed(list.at(j));
    list.at(j)->setWorkSpaceisShow(true);
    setDrawerItemHeight(j);
}

// Releases every item first and then presses the given one, so at most one is left pressed. A null
// item just clears them all; the height is then worked out for index 0.
void BrowseDeviceTreeWidget::setCurrentItemPressed(DrawerItem *item)
{
    if (!m_pDrawer)
        return;
    const QList<DrawerItem *> list = m_pDrawer->drawerItemList();
    if (list.isEmpty())
        return;
    int noted = 0;
    for (int i = 0; i < list.size(); ++i) {
        list.at(i)->setDrawItemPressed(false);
        list.at(i)->setCheckAllIsCheck(false);
        if (list.at(i) == item)
            noted = i;
    }
    if (item) {
        item->setDrawItemPressed(true);
        item->setCheckAllIsCheck(true);
    }
    setDrawerItemHeight(noted);
}

// Opens one item and closes the rest. With -1 all are closed, and the height follows suit.
void BrowseDeviceTreeWidget::setWorkSpaceShow(int index)
{
    if (!m_pDrawer)
        return;
    const QList<DrawerItem *> list = m_pDrawer->drawerItemList();
    if (list.isEmpty())
        return;
    for (DrawerItem *item : list)
        item->setWorkSpaceisShow(false);
    if (index >= 0 && index < list.size())
        list.at(index)->setWorkSpaceisShow(true);
    setDrawerItemHeight(index);
}

// Works out the height from the item count n and the spacing s. For n = 3 and s = 10 the base is 3
// * 72 - 10 = 206. Index -1 gives a drawer of 206, an item that is closed gives 210, and an open
// one with 60 pixels of content gives 206 + 60 - 15 = 251. The frame is 5 higher in each case.
void BrowseDeviceTreeWidget::setDrawerItemHeight(int index)
{
    if (!m_pDrawer)
        return;
    const int w = m_size.width();
    const QList<DrawerItem *> list = m_pDrawer->drawerItemList();
    const int n = list.size();
    const int s = m_pDrawer->pVBoxlayout() ? m_pDrawer->pVBoxlayout()->spacing() : 10;
    const int base = n * (2 * s + 52) - s;
    if (index == -1) {
        m_pDrawer->setFixedSize(w, base);
    } else {
        setFixedSize(w, 0);
        m_pDrawer->setFixedSize(w, 0);
        DrawerItem *item = (index >= 0 && index < n) ? list.at(index) : nullptr;
        if (item && item->getWorkSpaceIsShow()) {
            // Uses the drawer index on m_items, which holds only while both lists have the same
            // order.
            QWidget *content = (index < m_items.size()) ? m_items.at(index)->widgetContent() : nullptr;
            const int h = content ? content->height() : 0;
            m_pDrawer->setFixedSize(w, base + h - 15);
        } else {
            m_pDrawer->setFixedSize(w, base + 4);
        }
    }
    setFixedSize(w, m_pDrawer->height() + 5);
}

void BrowseDeviceTreeWidget::rebuildUI(QSize size)
{
    // The stored width is used by the next setDrawerItemHeight, which also replaces the height set
    // here.
    m_size = size;
    setFixedSize(size);
}

// ---------------------------------------------------------------------------
// Change detection

void BrowseDeviceTreeWidget::drop(DeviceSendCardParas *paras)
{
    // Only queues the set, because items and the adapter may still point to it. The entry points
    // that drop sets call releaseDropped once the model has been handed over.
    if (paras)
        m_dropped.append(paras);
}

// A dropped set is freed only once the adapter's model no longer holds it and,
// when it was the current device, after "no current device" was announced.
void BrowseDeviceTreeWidget::releaseDropped()
{
    if (m_dropped.isEmpty())
        return;
    // Has to be read after the adapter got the new model; with the old one, each dropped set would
    // still count as held.
    const DeviceModelMap adapterModel = deviceTreeAdapter()->adapterModel();
    auto heldByAdapter = [&adapterModel](const DeviceSendCardParas *paras) {
        for (const auto &port : adapterModel) {
            for (const DeviceSendCardParas *held : port) {
                if (held == paras)
                    return true;
            }
        }
        return false;
    };
    QList<QPointer<DeviceSendCardParas>> keep;
    DeviceSendCardParas *announcedDropped = nullptr;
    for (const QPointer<DeviceSendCardParas> &paras : qAsConst(m_dropped)) {
        if (!paras)
            continue;
        // Still in use by the adapter: it stays queued and is looked at again on the next call.
        if (heldByAdapter(paras)) {
            keep.append(paras);
            continue;
        }
        if (paras == m_announced)
            announcedDropped = paras;
    }
    // Both the adapter and the listeners let go of the current device before its deletion is
    // scheduled below.
    if (announcedDropped) {
        deviceTreeAdapter()->forgetCurrentDevice(announcedDropped);
        announce(nullptr);
    }
    // A second pass, so that no set is scheduled before the announcement is made. deleteLater
    // leaves the sets valid until control returns to the event loop, which covers callers further
    // up the stack.
    for (const QPointer<DeviceSendCardParas> &paras : qAsConst(m_dropped)) {
        if (paras && !keep.contains(paras))
            paras->deleteLater();
    }
    m_dropped = keep;
}

// Drops each set whose device is missing from the list. An empty list therefore drops them all.
bool BrowseDeviceTreeWidget::IsDeviceDeleted(const QList<DeviceBaseInfo> &devices)
{
    bool changed = false;
    for (auto port = m_model.begin(); port != m_model.end(); ++port) {
        QMap<int, DeviceSendCardParas *> map = port.value();
        for (auto it = map.begin(); it != map.end(); ++it) {
            DeviceSendCardParas *paras = it.value();
            if (!paras)
                continue;
            bool present = false;
            for (const DeviceBaseInfo &device : devices) {
                if (sameDevice(device, paras->m_deviceInfo)) {
                    present = true;
                    break;
                }
            }
            if (!present) {
                drop(paras);
                // The entry is emptied rather than removed, so the port stays known: IsDeviceAdded
                // can refill it when the device returns, and IsDeviceHaveNew does not report it as
                // new.
                it.value() = nullptr;
                changed = true;
            }
        }
        // The loop edits a copy, which is written back here.
        port.value() = map;
    }
    return changed;
}

bool BrowseDeviceTreeWidget::IsDeviceAdded(const QList<DeviceBaseInfo> &devices)
{
    bool changed = false;
    for (const DeviceBaseInfo &device : devices) {
        auto port = m_model.find(device.getCommPortName());
        // Devices on a port the tree does not show are left out; IsDeviceHaveNew reports those.
        if (port == m_model.end())
            continue;
        bool found = false;
        for (DeviceSendCardParas *paras : port.value()) {
            if (paras && sameDevice(paras->m_deviceInfo, device)) {
                found = true;
                break;
            }
        }
        if (found)
            continue;
        // The slot may hold another device with the same ID but a different model; that one is
        // dropped before its place is taken.
        const int index = int(device.getDeviceID());
        if (DeviceSendCardParas *old = port.value().value(index, nullptr))
            drop(old);
        port.value().insert(index, newSet(device, false));
        changed = true;
    }
    return changed;
}

bool BrowseDeviceTreeWidget::IsDeviceChanged(const QList<DeviceBaseInfo> &devices)
{
    // Both steps are run into variables, because joining the calls with || would skip the
    // additions after a deletion. Deleting first empties the slots that a replaced device takes
    // over.
    const bool deleted = IsDeviceDeleted(devices);
    const bool added = IsDeviceAdded(devices);
    return deleted || added;
}

void BrowseDeviceTreeWidget::IsDeviceHaveNew(const QList<DeviceBaseInfo> &devices)
{
    bool added = false;
    for (const DeviceBaseInfo &device : devices) {
        if (!m_model.contains(device.getCommPortName())) {
            added = true;
            break;
        }
    }
    // Emitted with false as well, so a receiver also learns that there is nothing new.
    emit sigDeviceHaveAdded(added);
}

void BrowseDeviceTreeWidget::IsDeviceEmptyIntree()
{
    for (const auto &port : qAsConst(m_model)) {
        for (DeviceSendCardParas *paras : port) {
            if (paras)
                return;
        }
    }
    // With no device left, listeners are told there is no current one. The null path also leaves
    // the adapter's reply signal disconnected; the next checkbox change connects it again.
    slot_CurrentDeviceChange(nullptr);
    m_items.clear();
}

void BrowseDeviceTreeWidget::clearSelectFlag()
{
    for (const auto &port : qAsConst(m_model)) {
        for (DeviceSendCardParas *paras : port) {
            if (paras)
                paras->m_bSelected = false;
        }
    }
}

void BrowseDeviceTreeWidget::clearMapDevices()
{
    for (const auto &port : qAsConst(m_model)) {
        for (DeviceSendCardParas *paras : port)
            drop(paras);
    }
    m_model.clear();
    // Sets the adapter's model still holds are not freed here but stay queued for a later call.
    releaseDropped();
}

// ---------------------------------------------------------------------------
// Adapter notifications

void BrowseDeviceTreeWidget::notification(bool registerError)
{
    const QList<DeviceBaseInfo> devices = readDeviceList();
    if (devices.isEmpty())
        emit sigCurrentDeviceChangeFailed(nullptr);
    // The order matters: items showing dropped sets go first, then the adapter gets the edited
    // model, and only then are new items built. An unchanged list leaves the drawer untouched.
    if (IsDeviceChanged(devices)) {
        clearItems();
        if (registerError)
            deviceTreeAdapter()->clearAdapterModel(m_model);
        else
            deviceTreeAdapter()->initAdapterModel(m_model);
        if (!devices.isEmpty())
            refreshModel(m_model);
    }
    if (!devices.isEmpty())
        IsDeviceHaveNew(devices);
    IsDeviceEmptyIntree();
    if (m_pDrawer && m_pDrawer->drawerItemList().isEmpty())
        emit sigCurrentDeviceChangeFailed(nullptr);
    // Last, when neither the items nor the adapter's new model refer to the dropped sets.
    releaseDropped();
}

// The event pointers are not read in either of these slots, so it does not matter whether their
// targets outlive the emission.
void BrowseDeviceTreeWidget::slot_notifyRegisterErrEvent(void *, NotifyRegisterErrorEventArgs *)
{
    notification(true);
}

void BrowseDeviceTreeWidget::slot_completeConnectAllController(void *, EventArgs *)
{
    notification(false);
}

// Rebuilds from the present model without comparing it with the device list.
void BrowseDeviceTreeWidget::slot_autoUpdateController()
{
    clearItems();
    deviceTreeAdapter()->initAdapterModel(m_model);
    refreshModel(m_model);
    releaseDropped();
}

// ---------------------------------------------------------------------------
// Devices from the add-device dialog and the host

void BrowseDeviceTreeWidget::setDeviceBaseInfo(const QStringList &ports)
{
    // The chosen ports replace the earlier selection instead of adding to it.
    clearSelectFlag();
    const QList<DeviceBaseInfo> list = readDeviceList();
    bool changed = false;
    for (const QString &portName : ports) {
        auto port = m_model.find(portName);
        if (port != m_model.end()) {
            QList<DeviceBaseInfo> unmatched;
            for (const DeviceBaseInfo &device : readDeviceList()) {
                if (device.getCommPortName() != portName)
                    continue;
                bool matched = false;
                for (DeviceSendCardParas *paras : port.value()) {
                    if (paras && sameDevice(paras->m_deviceInfo, device)) {
                        paras->m_bSelected = true;
                        matched = true;
                    }
                }
                if (!matched)
                    unmatched.append(device);
            }
            // Inserted after the search, so the loop above does not change the map it is comparing
            // with.
            for (const DeviceBaseInfo &device : qAsConst(unmatched)) {
                const int index = int(device.getDeviceID());
                if (DeviceSendCardParas *old = port.value().value(index, nullptr))
                    drop(old);
                port.value().insert(index, newSet(device, true));
                changed = true;
            }
        } else {
            QMap<int, DeviceSendCardParas *> map;
            for (const DeviceBaseInfo &device : list) {
                if (device.getCommPortName() != portName)
                    continue;
                const int index = int(device.getDeviceID());
                // The replaced set is known only to this local map, so it can be deleted at once;
                // its QPointer in m_made turns null by itself.
                if (DeviceSendCardParas *old = map.value(index, nullptr))
                    delete old; // never left this call
                map.insert(index, newSet(device, true));
            }
            // A port without devices leaves no empty key behind, so it can still be reported as
            // new later.
            if (!map.isEmpty()) {
                m_model.insert(portName, map);
                changed = true;
            }
        }
    }
    if (changed) {
        clearItems();
        deviceTreeAdapter()->initAdapterModel(m_model);
        refreshModel(m_model);
        if (!list.isEmpty())
            IsDeviceHaveNew(list);
    }
    releaseDropped();
}

// Selects the given devices, adding those the adapter knows. The request is also kept in m_asked,
// so a device that is not found yet can be selected by a later rebuild.
void BrowseDeviceTreeWidget::addDeviceBaseInfo(const QList<DeviceBaseInfo> &devices)
{
    m_asked = devices;
    clearSelectFlag();
    QList<DeviceBaseInfo> known;
    if (DEVICE_ISONLINE) {
        known = deviceTreeAdapter()->sendDeviceList();
        // Online, ports missing from the adapter's list leave the model altogether. The loop has
        // no step of its own, because erase already returns the next position.
        for (auto port = m_model.begin(); port != m_model.end();) {
            bool held = false;
            for (const DeviceBaseInfo &device : qAsConst(known)) {
                if (device.getCommPortName() == port.key()) {
                    held = true;
                    break;
                }
            }
            if (held) {
                ++port;
                continue;
            }
            for (DeviceSendCardParas *paras : port.value())
                drop(paras);
            port = m_model.erase(port);
        }
    } else {
        known = deviceTreeAdapter()->offLineDeviceList();
    }
    // The result points into known, so that list must not change while a record is in use.
    auto findKnown = [&known](const QString &port, int index) -> const DeviceBaseInfo * {
        for (const DeviceBaseInfo &device : qAsConst(known)) {
            if (device.getCommPortName() == port && int(device.getDeviceID()) == index)
                return &device;
        }
        return nullptr;
    };
    for (const DeviceBaseInfo &device : devices) {
        const QString p = device.getCommPortName();
        const int i = int(device.getDeviceID());
        // New sets are made from the adapter's record, not from the caller's copy. Without a
        // record the device is skipped.
        const DeviceBaseInfo *record = findKnown(p, i);
        if (!record)
            continue;
        auto port = m_model.find(p);
        if (port == m_model.end()) {
            m_model[p].insert(i, newSet(*record, true));
            continue;
        }
        DeviceSendCardParas *match = nullptr;
        for (DeviceSendCardParas *paras : port.value()) {
            if (paras && int(paras->m_deviceInfo.getDeviceID()) == i && paras->m_deviceInfo.getCommPortName() == p) {
                match = paras;
                break;
            }
        }
        if (match) {
            match->m_bSelected = true;
        } else {
            if (DeviceSendCardParas *old = port.value().value(i, nullptr))
                drop(old);
            port.value().insert(i, newSet(*record, true));
        }
    }
    if (!m_pDrawer) {
        // The adapter gets the model before any items are built, in this branch and in the other.
        deviceTreeAdapter()->initAdapterModel(m_model);
        buildDrawUI();
    } else {
        clearItems();
        deviceTreeAdapter()->initAdapterModel(m_model);
        refreshModel(m_model);
    }
    if (!devices.isEmpty())
        IsDeviceHaveNew(readDeviceList());
    releaseDropped();
}

void BrowseDeviceTreeWidget::addOffLineDeviceBaseInfo(const QList<DeviceBaseInfo> &devices)
{
    // The previous sets leave the model; they are freed once nothing holds them.
    for (const auto &port : qAsConst(m_model)) {
        for (DeviceSendCardParas *paras : port)
            drop(paras);
    }
    // Only the pointers go; the sets live on in the dropped list, as the drawer's items still
    // refer to them until clearItems.
    m_model.clear();
    for (const DeviceBaseInfo &device : devices) {
        QMap<int, DeviceSendCardParas *> &port = m_model[device.getCommPortName()];
        const int index = int(device.getDeviceID());
        if (DeviceSendCardParas *old = port.value(index, nullptr))
            delete old; // made in this call, known to nobody yet
        // Each device given is selected. A repeated port and ID keeps the last one.
        port.insert(index, newSet(device, true));
    }
    if (!m_pDrawer) {
        deviceTreeAdapter()->initAdapterModel(m_model);
        buildDrawUI();
    } else {
        clearItems();
        deviceTreeAdapter()->initAdapterModel(m_model);
        refreshModel(m_model);
    }
    releaseDropped();
}

// ---------------------------------------------------------------------------
// Language

void BrowseDeviceTreeWidget::updateLanguage(const QString &language)
{
    // Stored first, because both the check below and the rebuild compare with it.
    m_strLanguage = language;
    for (DrawerItemTovel *item : qAsConst(m_items)) {
        item->updateLanguage();
        const QMap<int, DeviceSendCardParas *> devices = item->getDeviceSendCardParasMapData();
        DeviceSendCardParas *rep = representative(devices);
        if (devices.isEmpty() || !rep || !rep->m_pCapability) {
            announce(nullptr);
            return;
        }
        // One port that does not fit is enough to announce that there is no current device.
        if (!countryFitsLanguage(rep->m_pCapability->Country, m_strLanguage, false))
            announce(nullptr);
    }
    // With the flags cleared, the rebuild opens the first fitting item unless a pending request in
    // m_asked decides otherwise.
    clearSelectFlag();
    refreshModel(m_model);
}

// Judges an item by its port's representative set. It passes false to countryFitsLanguage, where
// fitsStrict, used for building the items, passes true. An index out of range or a missing
// capability gives false.
bool BrowseDeviceTreeWidget::isSupportCurLang(int index) const
{
    if (index < 0 || index >= m_items.size())
        return false;
    const QMap<int, DeviceSendCardParas *> devices = m_items.at(index)->getDeviceSendCardParasMapData();
    DeviceSendCardParas *rep = representative(devices);
    if (!rep || !rep->m_pCapability)
        return false;
    return countryFitsLanguage(rep->m_pCapability->Country, m_strLanguage, false);
}

// Returns the index itself if it fits, otherwise the first that does, or -1. If 0 and 2 do not fit
// and 1 does, asking for 2 gives 1.
int BrowseDeviceTreeWidget::deviceIsSupported(int index) const
{
    if (isSupportCurLang(index))
        return index;
    for (int i = 0; i < m_items.size(); ++i) {
        if (isSupportCurLang(i))
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Selection

void BrowseDeviceTreeWidget::slot_selectCurrentItem(DrawerItem *item)
{
    setCurrentItemPressed(item);
}

void BrowseDeviceTreeWidget::slot_checkAllItemContent(DrawerItem *item, bool checked)
{
    if (auto *content = qobject_cast<DrawItemContentTovel *>(item->widgetContent())) {
        // For the kept item an uncheck is ignored and a check touches only the selected boxes.
        // setCurrentItemPressed unchecks every item before it checks one, and that would otherwise
        // wipe the selection being restored.
        if (item != m_keptItem)
            content->setlsCheckboxStatus(checked);
        else if (checked)
            content->checkSelected();
    }
    const int index = indexOf(item);
    if (index >= 0)
        setDrawerItemHeight(index);
}

// Turns the checkbox states of one port into a selection: collects the checked devices, finds the
// current one among them, asks the adapter for its data and updates the item's look.
void BrowseDeviceTreeWidget::slot_drawItemContentStateChandged(DrawerItem *item, int)
{
    auto *content = qobject_cast<DrawItemContentTovel *>(item->widgetContent());
    if (!content)
        return;
    const QList<CheckBoxEx *> boxes = content->lsCheckbox();
    if (boxes.isEmpty())
        return;
    bool anyChecked = false;
    bool anyUnchecked = false;
    for (CheckBoxEx *box : boxes) {
        if (box->checkState() == Qt::Checked)
            anyChecked = true;
        else
            anyUnchecked = true;
    }
    // Nothing checked: only the look changes, and no request goes to the adapter.
    if (!anyChecked) {
        setLook(item, NoneChecked);
        return;
    }
    QList<DeviceBaseInfo> selected;
    QList<signed char> indices;
    DeviceSendCardParas *current = nullptr;
    for (CheckBoxEx *box : boxes) {
        if (box->checkState() != Qt::Checked)
            continue;
        DeviceSendCardParas *paras = DrawItemContentTovel::parasOf(box);
        if (paras) {
            selected.append(paras->m_deviceInfo);
            indices.append(paras->m_deviceInfo.getDeviceID());
        }
        // The current device is the checked box that was selected last; if no checked box says so,
        // current stays null and no request is made.
        if (box->isLastSelectd())
            current = paras;
    }
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = current;
    // The current set learns the IDs of all checked devices: with 0, 1 and 3 checked and 3
    // selected last, set 3 gets 0, 1, 3.
    if (current)
        current->m_deviceInfo.setDeviceIDAssociate(indices);
    IDeviceDataAdapter *adapter = deviceTreeAdapter()->notifier();
    // Connected before the request, so that a reply arriving during the call is not missed.
    connect(adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, this,
            &BrowseDeviceTreeWidget::slot_CurrentDeviceChange);
    connect(adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheivedFailed, this,
            &BrowseDeviceTreeWidget::slot_CurrentDeviceChangeFailed);
    // The request can lead to a rebuild that destroys the item, so its look is set below only if
    // it still exists.
    const QPointer<DrawerItem> guard(item);
    if (current && current->Version == QStringLiteral("1.0")) {
        if (readDeviceList().isEmpty())
            return;
        deviceTreeAdapter()->getSendDeviceParasList(selected, selection);
    }
    GUserDataLogUtils::uploadUserTraceInfo(tr("选中设备"), QString(), QString());
    if (guard)
        setLook(guard, anyUnchecked ? PartChecked : AllChecked);
}

void BrowseDeviceTreeWidget::slot_currentCheckBoxCheck(DrawerItem *item)
{
    if (!m_pDrawer)
        return;
    const QList<DrawerItem *> list = m_pDrawer->drawerItemList();
    for (DrawerItem *other : list) {
        if (other == item)
            continue;
        other->setDrawItemPressed(false);
        other->setCheckAllIsCheck(false);
        other->setWorkSpaceisShow(false);
    }
    // Clamped to 0 because -1 would lay out the drawer as if all items were closed.
    setDrawerItemHeight(qMax(0, indexOf(item)));
}

void BrowseDeviceTreeWidget::slot_checkAllHasClicked(DrawerItem *item)
{
    const int index = indexOf(item);
    if (index >= 0)
        setDrawerItemHeight(index);
}

// Leaves only the given item open; with null all are closed.
void BrowseDeviceTreeWidget::slot_notifyIsShrink(DrawerItem *item)
{
    if (!m_pDrawer)
        return;
    for (DrawerItem *other : m_pDrawer->drawerItemList())
        other->setWorkSpaceisShow(false);
    if (item)
        item->setWorkSpaceisShow(true);
    setDrawerItemHeight(qMax(0, indexOf(item)));
}

void BrowseDeviceTreeWidget::slot_CurrentDeviceChange(DeviceSendCardParas *paras)
{
    IDeviceDataAdapter *adapter = deviceTreeAdapter()->notifier();
    // Disconnected while listeners run, so a further reply raised by them does not re-enter this
    // slot. This removes every connection of the pair, including repeated ones from
    // slot_drawItemContentStateChandged.
    disconnect(adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, this,
               &BrowseDeviceTreeWidget::slot_CurrentDeviceChange);
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = paras;
    if (!paras) {
        announce(nullptr);
        return;
    }
    // Without a capability the language cannot be checked, so the device is announced as it is.
    if (!paras->m_pCapability) {
        announce(&selection);
        return;
    }
    // A device that does not fit the language is dropped silently; the earlier announcement
    // stands.
    if (fitsStrict(paras))
        announce(&selection);
    // Listens again for the next reply; the unique flag avoids a second connection if a listener
    // has caused one meanwhile.
    connect(adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, this,
            &BrowseDeviceTreeWidget::slot_CurrentDeviceChange, Qt::UniqueConnection);
}

void BrowseDeviceTreeWidget::slot_CurrentDeviceChangeFailed(DeviceSendCardParas *paras)
{
    IDeviceDataAdapter *adapter = deviceTreeAdapter()->notifier();
    disconnect(adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheivedFailed, this,
               &BrowseDeviceTreeWidget::slot_CurrentDeviceChangeFailed);
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = paras;
    // The selection itself is not null here even if its set is, while other places emit this
    // signal with null, so receivers have to check both.
    emit sigCurrentDeviceChangeFailed(&selection);
    connect(adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheivedFailed, this,
            &BrowseDeviceTreeWidget::slot_CurrentDeviceChangeFailed, Qt::UniqueConnection);
}

// Passes a selection on unless its capability is known and does not fit the language. A null
// selection goes through and clears the current device.
void BrowseDeviceTreeWidget::deviceCurRefresh(DeviceSendCardAssociateBase *selection)
{
    if (selection && selection->m_pDeviceSendCardParas && selection->m_pDeviceSendCardParas->m_pCapability
        && !fitsStrict(selection->m_pDeviceSendCardParas))
        return;
    announce(selection);
}

} // namespace Tovel
