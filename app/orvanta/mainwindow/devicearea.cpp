// The device drawer and the device refresh of the main window.
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindowlog.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowcolourtools.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "adapter/outputshint.h"
#include "adapter/portcount.h"
#include "startup/devicesmacthing.h"
#include "seam/window/seamadjustmainwidget.h"
#include "startup/screeninfpublisher.h"

#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "dialogprocessing.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "offlineportitem.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// Holds the canvases' restacking while it lives.
class RestackHold
{
public:
    // Pairs one holdRestacking(true) with one holdRestacking(false), whichever way the scope is
    // left. A null area is accepted and makes both ends do nothing; a real one must outlive this
    // object.
    explicit RestackHold(EditorArea *area)
        : m_area(area)
    {
        if (m_area)
            m_area->holdRestacking(true);
    }
    ~RestackHold()
    {
        if (m_area)
            m_area->holdRestacking(false);
    }
    // A copy would release the hold a second time when it went.
    RestackHold(const RestackHold &) = delete;
    RestackHold &operator=(const RestackHold &) = delete;

private:
    EditorArea *m_area;
};

constexpr int RowHeight = RowLineItem::kRowHeight; // 74 px per port row
constexpr int ItemHeaderOnline = 58;
constexpr int ItemHeaderOffline = 52;
constexpr int GridRowHeight = 58;

// Same device: equal model, port name and index (an 8-bit index).
bool belongs(const DrawerItem *item, const DeviceBaseInfo *device)
{
    // The entry's index is narrowed to a signed 8-bit value before the compare, so 255 on the
    // entry matches a device index of -1. A null entry or device matches nothing.
    return item && device && item->getMoudelID() == device->getDevModelID()
           && item->getDevicePortName() == device->getCommPortName()
           && qint8(item->getSenderIndex()) == device->getDeviceID();
}

// A plain cast, so both enumerations must number the media alike; a medium added to one needs the
// same value in the other.
ItemType itemTypeOf(PortCount::Medium medium)
{
    return ItemType(int(medium));
}

// Where the port rows would be: why there are none. Follows the language.
class NoOutputsLabel : public QLabel
{
public:
    NoOutputsLabel(int model, QWidget *parent) : QLabel(parent), m_model(model)
    {
        // setDrawerHeightByItem finds the label by this name, so the two have to change together.
        setObjectName(QStringLiteral("noOutputsLabel"));
        setWordWrap(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setStyleSheet(QStringLiteral("color: rgb(230,112,7); padding: 6px;"));
        retranslate();
    }

    // Told once a language change has given the message its new text.
    void setRetranslated(std::function<void()> retranslated) { m_retranslated = std::move(retranslated); }

protected:
    // The text is replaced before the callback runs, because the callback measures the label to
    // work out the new height.
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            retranslate();
            if (m_retranslated)
                m_retranslated();
        }
        QLabel::changeEvent(event);
    }

private:
    void retranslate()
    {
        // A missing collection or an unlisted model hands OutputsHint a null capability together
        // with the model number.
        const DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
        // Wrapped to the column here; the box's line breaks would only cut it up.
        QString text = OutputsHint::text(collection ? collection->getDeviceCapMap().value(m_model) : nullptr, m_model);
        setText(text.replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }

    int m_model;
    std::function<void()> m_retranslated;
};

// The width the message wraps in: inside the drawer's column.
constexpr int HintWidth = 220;

// The message and its content as high as its wrapped text; the content is
// in the drawer already, so the window's style sheet is measured.
int fitNoOutputs(QLabel *label, QWidget *content)
{
    // The offline port grid keeps margins of its own: the message fits
    // inside them, in the same column as online.
    QMargins margins = content->layout() ? content->layout()->contentsMargins() : QMargins();
    // A framed content loses its border on each side as well, so the frame width joins the margins
    // before the text width is worked out.
    if (auto *frame = qobject_cast<QFrame *>(content))
        margins += QMargins(frame->frameWidth(), frame->frameWidth(), frame->frameWidth(), frame->frameWidth());
    // With margins of 9 px left and right, for example, the text wraps in 202 of the 220 px.
    const int width = HintWidth - margins.left() - margins.right();
    label->setFixedWidth(width);
    // Measured in the font and padding its style sheet gives it, and free of
    // the height fixed before: a label measures no less than its minimum.
    label->ensurePolished();
    label->setMinimumHeight(0);
    label->setFixedHeight(label->heightForWidth(width));
    const int height = label->height() + margins.top() + margins.bottom();
    // The drawer's scroll area leaves its content at the size it was
    // given (the offline grid comes sized for its ports): it holds the
    // message now.
    content->resize(qMax(content->width(), HintWidth), height);
    return height;
}

// The message in place of the ports; refit gets the content's height again
// after each language change.
int showNoOutputs(QWidget *content, int model, const std::function<void(int)> &refit)
{
    // Adds the label to the content and returns the height for the caller to apply. refit is not
    // called for this first fit, just after later language changes. The content must already sit
    // in its entry, or the measuring would miss the window's style.
    auto *label = new NoOutputsLabel(model, content);
    if (content->layout())
        content->layout()->addWidget(label);
    const int height = fitNoOutputs(label, content);
    // The label is the content's: the content outlives every call.
    label->setRetranslated([label, content, refit] { refit(fitNoOutputs(label, content)); });
    return height;
}

} // namespace

// Takes over the window's current mode and follows the adapter's read-back signals. The adapter
// may be null; reading is then impossible, but the drawer still works with the devices it is
// given.
MainWindowDevices::MainWindowDevices(MainWindow *window, DeviceDataAdapter *adapter, ScreenInfPublisher *publisher)
    : QObject(window)
    , m_window(window)
    , m_adapter(adapter)
    , m_publisher(publisher)
{
    m_online = window->getBOnlineModel();
    if (m_adapter) {
        connect(m_adapter, &DeviceDataAdapter::signals_updateDeviceStart, this,
                &MainWindowDevices::slot_updateDeviceStart);
        connect(m_adapter, &DeviceDataAdapter::signals_updateDeviceCompleted, this,
                &MainWindowDevices::slot_updateDeviceCompleted);
        connect(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted, this,
                &MainWindowDevices::slot_updateAllDeviceCompleted);
    }
}

// Cuts the adapter's signals before the lists go, so that no read-back slot can run on deleted
// records.
MainWindowDevices::~MainWindowDevices()
{
    if (m_adapter)
        disconnect(m_adapter, nullptr, this, nullptr);
    // A pause still held here would otherwise outlast the object that was to end it.
    if (m_monitorPaused)
        resumeMonitoring();
    qDeleteAll(m_devices);
    qDeleteAll(m_published);
}

Drawer *MainWindowDevices::drawer() const
{
    return m_window->deviceDrawer();
}

EditorArea *MainWindowDevices::editor() const
{
    return m_window->editorArea();
}

// Compares the ModelID inside each record rather than trusting the map's key, and skips null
// records. Callers must expect null for an unknown model.
DeviceCapability *MainWindowDevices::capabilityOf(int model)
{
    DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return nullptr;
    const QMap<int, DeviceCapability *> map = collection->getDeviceCapMap();
    for (DeviceCapability *capability : map) {
        if (capability && capability->ModelID == model)
            return capability;
    }
    return nullptr;
}

// The index counts from 0 and is shown from 1, so index 0 of a model named X reads "X-1". An
// unknown model leaves the part before the dash empty.
QString MainWindowDevices::drawerDeviceName(const DeviceBaseInfo &device)
{
    const DeviceCapability *capability = capabilityOf(device.getDevModelID());
    const QString name = capability ? capability->Name : QString();
    return name + QLatin1Char('-') + QString::number(int(device.getDeviceID()) + 1);
}

// Gives the port count of the first device of the coaxial backup model, or -1 when the list has
// none. The result goes into PortCount, so a change of the device list can change the ports of
// other entries too.
int MainWindowDevices::coaxialBackupPorts() const
{
    for (const DeviceBaseInfo *device : m_devices) {
        if (device->getDevModelID() == PortCount::CoaxialBackupModel)
            return device->getPortCount();
    }
    return -1;
}

void MainWindowDevices::setOnlineMode(bool online)
{
    // Without this check, setting the same mode again would rebuild the ports of the whole drawer.
    if (m_online == online)
        return;
    m_online = online;
    // The rows online, the grid offline: every item gets the other kind.
    rebuildAllPorts();
    emit devicesChanged();
}

void MainWindowDevices::setPublishedDevices(const QList<DeviceBaseInfo *> &devices)
{
    // The new copies first: users of the old ones take the new list before
    // the old records go.
    const QList<DeviceBaseInfo *> old = m_published;
    m_published.clear();
    for (const DeviceBaseInfo *device : devices)
        m_published.append(new DeviceBaseInfo(*device));
    emit devicesChanged();
    qDeleteAll(old);
}

// Merges the devices first, then matches the drawer to the merged list.
void MainWindowDevices::updateFromPublishedDevices()
{
    updateCurDeviceListByNewDevice(m_published);
    updateDrawItemByCurDevList();
}

void MainWindowDevices::clearDevices()
{
    newCreatDeviceItemByModel({});
}

// Puts the window into the state of having no devices online, while the entries and their devices
// stay in the drawer. It also takes back what a refresh under way would have undone at its end:
// the disabled button and the pause.
void MainWindowDevices::serverLost()
{
    if (m_matchingDialog)
        m_matchingDialog->reject();
    // The published list is emptied before resetAllDevicesOffline emits devicesChanged, so
    // listeners find no published device, and the records are deleted after that signal.
    const QList<DeviceBaseInfo *> old = m_published;
    m_published.clear();
    resetAllDevicesOffline();
    qDeleteAll(old);
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    for (DrawerItem *item : items)
        item->setBOnline(false);
    // The record came from the adapter for a published device, so it is dropped along with them.
    m_currentRecord = nullptr;
    if (m_monitorPaused)
        resumeMonitoring();
    setRefreshButtonEnabled(true);
    m_window->requestCabinetStateUpdate();
}

void MainWindowDevices::clearOfflineDeviceList()
{
    m_offlineSummary.clear();
}

// ------------------------------------------------------------------ drawer

void MainWindowDevices::newCreatDeviceItemByModel(const QList<DeviceBaseInfo *> &devices)
{
    // Starts over: the entries go, copies of the given devices replace the list, and an entry is
    // made for each copy. The entries are built from m_devices, not from the list passed in,
    // because later lookups search m_devices.
    drawer()->clearDrawerItems();
    resetCurDeviceList(devices);
    for (DeviceBaseInfo *device : qAsConst(m_devices))
        addDrawItem(drawer(), device, false, false);
    // Selects the entry added last. With no devices the index is -1, which
    // setDrawerItemSelectStatus ignores.
    setDrawerItemSelectStatus(drawer()->drawerItemList().size() - 1);
    if (EditorArea *area = editor())
        area->updatePortLoad(false);
}

// Brings the drawer in line with m_devices without starting over: matching entries are updated in
// place, entries without a device are removed and new devices get an entry at the end. Entries
// that stay keep their widgets.
void MainWindowDevices::updateDrawItemByCurDevList()
{
    Drawer *column = drawer();
    const int previous = column->getSelectItem();
    // A snapshot taken before anything is removed or added, so that the selected index read above
    // still points at the right entry in the loop below.
    const QList<DrawerItem *> items = column->drawerItemList();
    QList<DeviceBaseInfo *> fresh;
    bool known = false;
    for (DeviceBaseInfo *device : qAsConst(m_devices)) {
        if (DrawerItem *item = getDrawerItemByDevInfo(device)) {
            updateDrawerItemStatus(device, item, true);
            known = true;
        } else {
            fresh.append(device);
        }
    }
    // The ports of every entry once the entries are told their devices, not
    // once per device.
    if (known)
        rebuildAllPorts();
    // An empty drawer or the removal of the selected entry means that a new selection has to be
    // made.
    bool selectionNeeded = items.isEmpty();
    QList<DrawerItem *> stale;
    for (DrawerItem *item : items) {
        const bool kept = std::any_of(m_devices.cbegin(), m_devices.cend(),
                                      [item](const DeviceBaseInfo *d) { return belongs(item, d); });
        if (!kept) {
            stale.append(item);
            if (previous >= 0 && previous < items.size() && items.at(previous) == item)
                selectionNeeded = true;
        }
    }
    for (DrawerItem *item : qAsConst(stale))
        column->removeDrawerItem(item);
    for (DeviceBaseInfo *device : qAsConst(fresh))
        addDrawItem(column, device, false, false);
    setDrawerItemSelectStatus(column->drawerItemList().size() - 1);
    if (selectionNeeded)
        setDrawerItemSelectStatus(column->drawerItemList().size() - 1);
    if (EditorArea *area = editor())
        area->updatePortLoad(false);
}

// Builds an entry and wires it up. The model, port name and sender index set here are what
// belongs() compares, so without them the entry could not be traced back to its device.
void MainWindowDevices::addDrawItem(Drawer *column, DeviceBaseInfo *device, bool expanded, bool pressed)
{
    auto *item = new DrawerItem(column);
    connect(item, &DrawerItem::signals_selectedCurrentItem, this, &MainWindowDevices::on_selectedCurrentItem);
    connect(item, &DrawerItem::signal_ItemContentPortItemPressed, this,
            &MainWindowDevices::on_itemContentPortItemPressed);
    connect(item, &DrawerItem::signal_offlineItemContentPortItemPressed, this,
            &MainWindowDevices::slot_offlineItemContentPortItemPressed);
    connect(item, &DrawerItem::signal_notifySettings, this, &MainWindowDevices::on_curDeviceSettings);
    connect(item, &DrawerItem::signal_deleteItem, this, &MainWindowDevices::on_deleteDeviceItem);
    // customContextMenuRequested is emitted under this policy alone.
    item->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(item, &QWidget::customContextMenuRequested, this,
            [this, item](const QPoint &pos) { showCardMenu(item, pos); });
    // State 1 counts as online here; any other value shows the entry as offline.
    item->setBOnline(device->getDevOnlineState() == 1);
    item->setWorkSpaceisShow(expanded);
    item->setDrawItemPressed(pressed);
    item->setIsVisibleScrollBar(true);
    item->setMoudelID(device->getDevModelID());
    item->setDeviceName(drawerDeviceName(*device));
    item->setDevicePortName(device->getCommPortName(), true);
    item->setSenderIndex(device->getDeviceID());
    // Goes into the drawer before its ports are made: a message in place of ports is measured in
    // the window's style, and setDrawerHeight counts the entries the drawer holds.
    column->addDrawerItem(item);
    addPortsToDrawItem(item, device->getDevModelID());
    setDrawerHeightByItem(item);
    if (QScrollArea *area = item->scrollArea())
        area->verticalScrollBar()->setStyleSheet(m_window->globalStyle());
}

// With keepPorts false the ports of the whole drawer are rebuilt; a caller going through several
// devices passes true and rebuilds once at the end.
void MainWindowDevices::updateDrawerItemStatus(DeviceBaseInfo *device, DrawerItem *item, bool keepPorts)
{
    if (!item || !device)
        return;
    // Also writes the real port name over the "refreshing" text that slot_updateDeviceStart puts
    // there.
    item->setDevicePortName(device->getCommPortName(), false);
    item->setMoudelID(device->getDevModelID());
    item->setSenderIndex(device->getDeviceID());
    item->setBOnline(device->getDevOnlineState() == 1);
    if (!keepPorts)
        rebuildAllPorts();
    item->setDeviceName(drawerDeviceName(*device));
}

// Goes through all entries, not just a changed one, because coaxialBackupPorts depends on the
// whole device list and takes part in each entry's port count.
void MainWindowDevices::rebuildAllPorts()
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    for (DrawerItem *each : items)
        addPortsToDrawItem(each, each->getMoudelID());
    // Comes after the loop, since the loop replaces the port widgets and anything set on the old
    // ones would be lost.
    setHotBackPortInfo();
}

// The sending card's context menu: the source mapping of its screens, under
// the dialog's own title.
void MainWindowDevices::showCardMenu(DrawerItem *item, const QPoint &pos)
{
    auto *menu = new QMenu(item);
    // One menu per request; it goes when it closes.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    QAction *mapping = menu->addAction(QCoreApplication::translate("sourceMapDialog", "源映射"));
    // The entry can be removed between the click and the delayed call; the guarded pointer then
    // turns null and nothing is emitted.
    QPointer<DrawerItem> guard(item);
    connect(mapping, &QAction::triggered, this, [this, guard] {
        // The dialog runs once the menu has gone.
        QTimer::singleShot(0, this, [this, guard] {
            if (DeviceBaseInfo *card = guard ? getDeviceInfoByDrawerItem(guard) : nullptr)
                emit sourceMappingWanted(card);
        });
    });
    menu->popup(item->mapToGlobal(pos));
}

// Passes a content's port presses on through its entry, so that the slots here learn which entry
// was pressed as well as which port. It must run for each new content, online rows and offline
// grid alike. The entry is the connections' context, so they end when it is deleted.
void MainWindowDevices::connectContent(QWidget *content, DrawerItem *item)
{
    if (auto *rows = qobject_cast<DrawerItemContent *>(content)) {
        connect(rows, &DrawerItemContent::signal_notifyChangedPortInfo, this,
                &MainWindowDevices::on_notifyChangedPortInfo);
        connect(rows, &DrawerItemContent::signal_ItemContentPortItemPressed, item,
                [item](RowLineItem *row) { emit item->signal_ItemContentPortItemPressed(item, row); });
        // Adding cabinets from a drawer button belongs to the cabinet palette.
        connect(rows, &DrawerItemContent::signal_notifyAddBeenTakenCabinetModel, this,
                &MainWindowDevices::drawerCabinetTaken);
    } else if (auto *grid = qobject_cast<OfflinePortItemContentFrame *>(content)) {
        connect(grid, &OfflinePortItemContentFrame::signal_portItemPressed, item,
                [item](OfflinePortItemFrame *entry) { emit item->signal_offlineItemContentPortItemPressed(item, entry); });
    }
}

// Replaces the entry's content with empty ports for the model: a list of rows online, a grid
// offline. Any cabinets shown in the rows are gone afterwards, until the next read-back brings
// them again.
void MainWindowDevices::addPortsToDrawItem(DrawerItem *item, int model)
{
    const DeviceCapability *capability = capabilityOf(model);
    // An unknown model leaves the present content as it is, since this return comes before
    // removeItem.
    if (!item || !capability)
        return;
    const PortCount::MediumCount ports = PortCount::forDrawerTable(*capability, coaxialBackupPorts());
    item->removeItem();
    if (m_online) {
        auto *content = new DrawerItemContent(item->contentParent());
        connectContent(content, item);
        // Rows are numbered from 1, while the port identifiers used elsewhere count from 0;
        // takePortOf converts between them.
        for (int port = 1; port <= ports.count; ++port)
            content->addRowLineItem(port, itemTypeOf(ports.medium), {});
        item->addItem(content);
        const int hint = ports.count > 0 ? 0 : showNoOutputs(content, model, followNoOutputs(item));
        // Shows four rows at most and scrolls to the rest: 6 ports give 4 * 74 = 296 px, 2 ports
        // give 148. Without ports, the height of the message takes their place.
        item->setScrollAreaHeight(ports.count > 0 ? RowHeight * qMin(ports.count, 4) : hint);
    } else {
        auto *grid = new OfflinePortItemContentFrame(item->contentParent());
        connectContent(grid, item);
        if (ports.count > 0)
            grid->addPortItem(ports.count, itemTypeOf(ports.medium));
        item->addItem(grid);
        const int hint = ports.count > 0 ? 0 : showNoOutputs(grid, model, followNoOutputs(item));
        item->setScrollAreaHeight(ports.count > 0 ? grid->sizeHint().height() : hint);
    }
    item->setWorkSpaceisShow(item->getWorkSpaceIsShow());
}

// Shows the cabinets read from one device. Groups come from m_groupScratch, which
// slot_updateDeviceCompleted must have filled for this same device just before, and the details of
// each group come from the first card of equal width and height on that port. index is the
// device's place in the refresh and is stored with each record.
void MainWindowDevices::addCabinetsToDrawItem(int index, DrawerItem *item, DeviceBaseInfo *device,
                                              const QMap<int, QList<CabinetParam>> &cards)
{
    const DeviceCapability *capability = device ? capabilityOf(device->getDevModelID()) : nullptr;
    if (!item || !capability)
        return;
    const PortCount::MediumCount ports = PortCount::forDrawerTable(*capability, -1);
    // The port rows the entry shows already take the read cabinets in place:
    // made anew, each row's widgets were built and polished once more per
    // card read.
    auto *shown = qobject_cast<DrawerItemContent *>(item->getItem());
    QList<RowLineItem *> rows = shown ? shown->lsRowLineItems() : QList<RowLineItem *>();
    const ItemType type = itemTypeOf(ports.medium);
    // Checks that the rows shown are ports 1, 2, 3 and so on, all of the right type. One that
    // differs clears the list, which also ends the loop, and the content is then made anew.
    for (int port = 0; port < rows.size() && rows.size() == ports.count; ++port) {
        if (rows.at(port)->portIndex() != port + 1 || rows.at(port)->itemType() != type)
            rows.clear();
    }
    // A count of 0 never keeps the old content, so the message about missing ports is built again
    // below.
    const bool kept = ports.count > 0 && rows.size() == ports.count;
    DrawerItemContent *content = kept ? shown : new DrawerItemContent(item->contentParent());
    if (!kept) {
        connectContent(content, item);
        content->setIndex(0);
    }
    for (int port = 0; port < ports.count; ++port) {
        QList<StructCabinet> records;
        // Groups and cards are looked up by the port counted from 0, while the row for port 0
        // carries the number 1.
        const QList<CabinetsGroup> groups = m_groupScratch.value(port);
        const QList<CabinetParam> portCards = cards.value(port);
        for (const CabinetsGroup &group : groups) {
            const auto card = std::find_if(portCards.cbegin(), portCards.cend(), [&group](const CabinetParam &c) {
                return c.width == group.width && c.height == group.height;
            });
            // A group no card matches in size is left out, as its weight, power and other details
            // would have no source.
            if (card == portCards.cend())
                continue;
            StructCabinet record;
            record.width = group.width;
            record.height = group.height;
            record.count = group.count;
            record.deviceName = device->getDeviceName();
            record.commPortName = device->getCommPortName();
            record.modelId = device->getDevModelID();
            record.online = device->getDevOnlineState();
            record.deviceId = card->senderIndex;
            record.portId = card->portIndex;
            record.extraValue1 = card->scannerIndex;
            record.extraValue2 = card->scannerModelId;
            record.weight = card->weight;
            record.power = card->power;
            record.voltage = card->voltage;
            record.uiSize = card->uiSize;
            record.uiHsize = card->uiHeightSize;
            record.pointSpace = card->pixelPitch;
            record.extraValue3 = index;
            records.append(record);
        }
        if (kept)
            rows.at(port)->setCabinets(records);
        else
            content->addRowLineItem(port + 1, type, records);
    }
    // A new content replaces the old one after its rows are complete; a kept content was changed
    // in place and just needs its scroll position reset.
    if (!kept) {
        item->removeItem();
        item->addItem(content);
    } else if (QScrollArea *area = item->scrollArea()) {
        // From the first port, as a new content shows.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    }
    const int hint = ports.count > 0 ? 0 : showNoOutputs(content, device->getDevModelID(), followNoOutputs(item));
    item->setScrollAreaHeight(ports.count > 0 ? RowHeight * qMin(ports.count, 4) : hint);
    item->setWorkSpaceisShow(item->getWorkSpaceIsShow());
}

// Removes an entry together with its device. The position and the device are looked up first,
// because neither can be found once the entry is gone.
void MainWindowDevices::removeOfflineDrawItem(DrawerItem *item)
{
    Drawer *column = drawer();
    const int position = column->getItemIndexByDrawerItem(item);
    if (position < 0)
        return;
    if (DeviceBaseInfo *device = getDeviceInfoByDrawerItem(item))
        deleteDeviceInfoFromCurDevList(device);
    column->removeDrawerItem(item);
    // Selects the entry before the removed one: removing position 2 of 4 selects 1. Removing
    // position 0 selects the last entry left, and an emptied drawer gives -1, which selects
    // nothing.
    const int count = column->drawerItemList().size();
    if (position > 0 && count >= position)
        setDrawerItemSelectStatus(position - 1);
    else
        setDrawerItemSelectStatus(count - 1);
    if (EditorArea *area = editor())
        area->updatePortLoad(false);
}

// Clears the entries alone; m_devices keeps its records, unlike in clearDevices.
void MainWindowDevices::removeDeviceTable()
{
    drawer()->clearDrawerItems();
}

// Selects an entry from code, without raising the device's frame. An index outside the drawer is
// ignored, so callers may pass size() - 1 for an empty drawer.
void MainWindowDevices::setDrawerItemSelectStatus(int index)
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    if (index < 0 || index >= items.size())
        return;
    // The drawer's own index is set second, because selectedCurrentItem reads the old one to tell
    // whether the selection moves.
    selectedCurrentItem(items.at(index), false);
    setCurrentDrawerItem(index);
}

void MainWindowDevices::setCurrentDrawerItem(int index)
{
    drawer()->setSelectItemByIndex(index);
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    if (index >= 0 && index < items.size())
        setDrawerHeightByItem(items.at(index));
}

void MainWindowDevices::setCurrentItemPressed(DrawerItem *item)
{
    // A look set again is a style sheet polished again: only the entries
    // whose mark changes are touched.
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    for (DrawerItem *each : items) {
        if (each != item && each->getItemPressed())
            each->setDrawItemPressed(false);
    }
    if (item && !item->getItemPressed())
        item->setDrawItemPressed(true);
}

// The route of an entry's own selection signal; unlike a selection from code, it also asks for the
// device's frame.
void MainWindowDevices::on_selectedCurrentItem(DrawerItem *item)
{
    selectedCurrentItem(item, true);
}

// Makes an entry current in steps that each need more than the last: the look and height for any
// entry, the capability for one with a model, the port press for one with a device, and the record
// for a device that is not offline. An entry lacking something stops at that step.
void MainWindowDevices::selectedCurrentItem(DrawerItem *item, bool showFrame)
{
    if (!item)
        return;
    Drawer *column = drawer();
    const int previous = column->getSelectItem();
    const int position = column->getItemIndexByDrawerItem(item);
    setCurrentItemPressed(item);
    setDrawerHeightByItem(item);
    // An entry whose model is -1 gets its look and height and nothing more.
    if (item->getMoudelID() == -1)
        return;
    m_currentCapability = capabilityOf(item->getMoudelID());
    if (PanelsArea *panels = m_window->panelsArea())
        panels->setDeviceCapability(m_currentCapability, m_online);
    m_currentDevice = getDeviceInfoByDrawerItem(item);
    if (!m_currentDevice)
        return;
    {
        // The port's press raises its cabinets and the frame shown raises
        // the card's: their lines and frame follow once, after both.
        const RestackHold hold(editor());
        // A port is pressed when the selection moves, or once after m_newProject is set, where the
        // index may be the same although the devices are not. Selecting the same entry again keeps
        // the port the user chose.
        if (previous != position || m_newProject) {
            m_newProject = false;
            setFirtPortSeclected(column->getSelectItem(), getFirstPortNotHotBack());
        }
        if (showFrame) {
            if (EditorArea *area = editor())
                area->showDeviceControl(false, true);
        }
    }
    if (m_currentDevice->getDevOnlineState() != 0) {
        // This call of the adapter takes an index, and the place in the published list is used for
        // it, not the place in m_devices.
        const int online = getOnlineDevIndexByCurDev(m_currentDevice);
        if (online >= 0 && m_adapter) {
            DevicePropertyData *record = nullptr;
            m_adapter->GetSendDeviceData(online, record);
            m_currentRecord = record;
        }
    }
}

// Sets the height of the whole drawer for the ports of one entry. An unknown model leaves the
// height unchanged.
void MainWindowDevices::setDrawerHeightByItem(DrawerItem *item)
{
    const DeviceCapability *capability = item ? capabilityOf(item->getMoudelID()) : nullptr;
    if (!capability)
        return;
    const int count = PortCount::forDrawerHeight(*capability, coaxialBackupPorts());
    // Online, the height stops at four rows, as in addPortsToDrawItem: 10 ports count as 4.
    // Offline the full count goes on, since setDrawerHeight folds it into grid rows.
    setDrawerHeight(count > 4 && m_online ? 4 : count);
    // Room for the message that stands in place of the ports.
    if (auto *hint = item->findChild<QLabel *>(QStringLiteral("noOutputsLabel"))) {
        // The whole content the message sits in, with the offline grid's
        // margins, in place of the one grid row counted above.
        const QWidget *content = item->getItem();
        const int shown = content ? qMax(content->height(), hint->height()) : hint->height();
        // Offline, a model with -1 ports was already given one grid row of 58 px, so a content 100
        // px high needs 42 more. Online nothing was counted, and the whole 100 is added.
        const int needed = shown - (m_online ? 0 : GridRowHeight);
        // setDrawerHeight fixed the height, which makes the minimum height equal to it, so the
        // addition starts from the value just worked out.
        if (needed > 0)
            drawer()->setFixedHeight(drawer()->minimumHeight() + needed);
    }
}

// Returns the function the message calls with its new height after a language change. The function
// can outlive its entry and then does nothing.
std::function<void(int)> MainWindowDevices::followNoOutputs(DrawerItem *item)
{
    QPointer<DrawerItem> guard(item);
    return [this, guard](int height) {
        if (!guard)
            return;
        guard->setScrollAreaHeight(height);
        // The column is as high as the chosen entry needs.
        const QList<DrawerItem *> items = drawer()->drawerItemList();
        const int chosen = drawer()->getSelectItem();
        // Falls back to the entry of the message itself when the drawer has no valid selection.
        setDrawerHeightByItem(chosen >= 0 && chosen < items.size() ? items.at(chosen) : guard.data());
    };
}

// Adds a header for every entry to the port area of one. Online, 3 entries and 4 ports need 3 * 58
// + 4 * 74 = 470 px.
void MainWindowDevices::setDrawerHeight(int ports)
{
    const int items = drawer()->drawerItemList().size();
    int height = 0;
    if (m_online) {
        // A model without described ports (-1) has no port rows; counting it
        // as minus one row squeezed the device headers together.
        height = items * ItemHeaderOnline + qMax(ports, 0) * RowHeight;
    } else {
        // Four ports share a grid row, rounded up: 10 ports take (10 + 3) / 4 = 3 rows, and with 3
        // entries the height is 3 * 58 + 3 * 52 + 12 = 342 px. A count of -1 takes one row.
        const int rows = ports == -1 ? 1 : (ports + 3) / 4;
        height = rows * GridRowHeight + items * ItemHeaderOffline + 12;
    }
    drawer()->setFixedHeight(qMax(height, 0));
}

DrawerItem *MainWindowDevices::getDrawerItemByDevInfo(const DeviceBaseInfo *device) const
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    for (DrawerItem *item : items) {
        if (belongs(item, device))
            return item;
    }
    return nullptr;
}

// Returns the record in m_devices itself, not a copy, so it must not be kept past a replacement of
// that list. Null means the entry matches no device.
DeviceBaseInfo *MainWindowDevices::getDeviceInfoByDrawerItem(const DrawerItem *item) const
{
    const int index = getCurDeviceIndex(item);
    return index >= 0 ? m_devices.at(index) : nullptr;
}

int MainWindowDevices::getCurDeviceIndex(const DrawerItem *item) const
{
    for (int i = 0; i < m_devices.size(); ++i) {
        if (belongs(item, m_devices.at(i)))
            return i;
    }
    return -1;
}

// Runs over all entries, because one port at a time may be pressed in the whole drawer, not one
// per entry. Rows that are not pressed are left untouched.
void MainWindowDevices::setPortItemsReleased()
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    for (DrawerItem *item : items) {
        if (auto *content = qobject_cast<DrawerItemContent *>(item->getItem())) {
            const QList<RowLineItem *> rows = content->lsRowLineItems();
            for (RowLineItem *row : rows) {
                if (row->bPressed())
                    row->setItemReleased();
            }
        }
    }
}

void MainWindowDevices::setOfflinePortItemsReleased()
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    for (DrawerItem *item : items) {
        if (auto *grid = qobject_cast<OfflinePortItemContentFrame *>(item->getItem())) {
            const QList<OfflinePortItemFrame *> entries = grid->lsOfflinePortItems();
            for (OfflinePortItemFrame *entry : entries) {
                if (entry->bPressed())
                    entry->setItemReleased();
            }
        }
    }
}

void MainWindowDevices::on_itemContentPortItemPressed(DrawerItem *item, RowLineItem *row)
{
    if (!item || !row)
        return;
    // The old press goes first: released afterwards, the row just pressed would be released as
    // well.
    setPortItemsReleased();
    row->setItemPressed();
    takePortOf(item, row->portIndex());
}

// Makes a port the current one for both the online and the offline press, and passes it to the
// editor.
void MainWindowDevices::takePortOf(DrawerItem *item, int portNumber)
{
    m_currentPort.modelId = item->getMoudelID();
    m_currentPort.commPortName = item->getDevicePortName();
    m_currentPort.deviceId = item->getSenderIndex();
    // The port widgets count from 1 and identifiers from 0, so the third row becomes port 2.
    m_currentPort.portId = portNumber - 1;
    m_currentPort.online = item->getBOnline() ? 1 : 0;
    if (EditorArea *area = editor())
        area->setCurrentPort(m_currentPort);
    // Remembered so that slot_updateAllDeviceCompleted can press the same port again once a
    // refresh has ended.
    m_lastPortIndex = m_currentPort.portId;
}

void MainWindowDevices::slot_offlineItemContentPortItemPressed(DrawerItem *item, OfflinePortItemFrame *entry)
{
    if (!item || !entry)
        return;
    setOfflinePortItemsReleased();
    entry->setItemPressed();
    takePortOf(item, entry->portIndex());
}

// Presses a port from code, with both indexes counted from 0. An index out of range, or a content
// of the other mode, leaves everything as it is.
void MainWindowDevices::setFirtPortSeclected(int itemIndex, int portIndex)
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    if (itemIndex < 0 || portIndex < 0 || itemIndex >= items.size() || !items.at(itemIndex)->getItem())
        return;
    QWidget *content = items.at(itemIndex)->getItem();
    bool pressed = false;
    if (m_online) {
        if (auto *rows = qobject_cast<DrawerItemContent *>(content)) {
            if (portIndex < rows->lsRowLineItems().size()) {
                RowLineItem *row = rows->lsRowLineItems().at(portIndex);
                // Emits the row's own signal instead of marking the row here, so that the release
                // of the old port and takePortOf follow as they do for a user's press.
                emit row->signal_portItemPressed(row);
                pressed = true;
            }
        }
    } else if (auto *grid = qobject_cast<OfflinePortItemContentFrame *>(content)) {
        if (portIndex < grid->lsOfflinePortItems().size()) {
            OfflinePortItemFrame *entry = grid->lsOfflinePortItems().at(portIndex);
            emit entry->signal_portItemPressed(entry);
            pressed = true;
        }
    }
    if (pressed) {
        if (EditorArea *area = editor())
            area->showDeviceControl(false, false);
    }
}

// Finds the device of a port by building a temporary record with the same identity, then presses
// the port in the drawer. The place in m_devices serves as the drawer index, so both lists have to
// keep the same order.
void MainWindowDevices::slot_selectPortChanged(const StructCabinet &port)
{
    DeviceBaseInfo identity(port.modelId, port.commPortName, qint8(port.deviceId), true, 0);
    identity.setDevOnlineState(quint8(port.online));
    // Starts as one past the last device, which stands for "not found".
    int index = m_devices.size();
    for (int i = 0; i < m_devices.size(); ++i) {
        if (*m_devices.at(i) == identity) {
            index = i;
            break;
        }
    }
    setFirtPortSeclected(index, port.portId);
}

void MainWindowDevices::on_notifyChangedPortInfo(const StructCabinet &port)
{
    // The scene's normal mode belongs to the canvas; the press follows.
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    for (DrawerItem *item : items) {
        if (item->getMoudelID() != port.modelId || item->getDevicePortName() != port.commPortName
            || item->getSenderIndex() != port.deviceId)
            continue;
        if (auto *rows = qobject_cast<DrawerItemContent *>(item->getItem())) {
            if (port.portId >= 0 && port.portId < rows->lsRowLineItems().size()) {
                RowLineItem *row = rows->lsRowLineItems().at(port.portId);
                emit row->signal_portItemPressed(row);
            }
        }
        // The search ends at the first entry that matches, even if the port number was out of its
        // range.
        return;
    }
}

// ------------------------------------------------------ refresh and online

void MainWindowDevices::setRefreshButtonEnabled(bool enabled)
{
    if (ToolTabsArea *tabs = m_window->toolTabsArea())
        tabs->setRefreshButtonEnabled(enabled);
}

// Callers test m_monitorPaused first, and the flag is cleared here, so one pause is answered by
// one resume.
void MainWindowDevices::resumeMonitoring()
{
    m_monitorPaused = false;
    MonitorPause::instance().resume();
}

// Both refusals come before the button is disabled and the pause begins, so a refused click leaves
// nothing to undo.
void MainWindowDevices::slot_refreshClicked()
{
    if (m_published.isEmpty() || !m_adapter)
        return;
    if (m_adapter->isReadingBack())
        return;
    setRefreshButtonEnabled(false);
    // A pause still held from an earlier click is not taken twice, since it would be resumed just
    // once.
    if (!m_monitorPaused) {
        m_monitorPaused = true;
        MonitorPause::instance().pause();
    }
    startReadDeviceDataOfAllOnline();
}

void MainWindowDevices::startReadDeviceDataOfAllOnline()
{
    // Collects the records of one read-back: slot_updateDeviceCompleted adds to it and
    // slot_updateAllDeviceCompleted goes through it, so records of the last refresh must not
    // remain.
    m_readBack.clear();
    if (!m_adapter || m_adapter->UpdateDeviceInfo() != 0) {
        // Nothing started: the end of a read-back will not come.
        setRefreshButtonEnabled(true);
        if (m_monitorPaused)
            resumeMonitoring();
    }
}

// Brings the list and drawer up to date and starts a read-back if a device is online. It takes no
// pause of its own, unlike the refresh button.
void MainWindowDevices::refreshDevice()
{
    updateCurDeviceListByNewDevice(m_published);
    updateDrawItemByCurDevList();
    const bool anyOnline = std::any_of(m_devices.cbegin(), m_devices.cend(),
                                       [](const DeviceBaseInfo *d) { return d->getDevOnlineState() == 1; });
    if (anyOnline) {
        emit onlineDevicesRefreshed();
        startReadDeviceDataOfAllOnline();
        return;
    }
    // The progress window is hidden before the warning, so that it does not stay up behind a
    // message that nothing is online.
    if (m_window->progressDialog())
        m_window->progressDialog()->hide();
    CustomMegBox::waringMessageBox(m_window, tr("提示"), tr("无在线设备."), tr("确定"));
}

// Merges without removing: a device missing from the new list stays, as offline. Known records are
// changed in place, so pointers to them such as m_currentDevice remain good; unknown devices are
// added as copies.
void MainWindowDevices::updateCurDeviceListByNewDevice(const QList<DeviceBaseInfo *> &devices)
{
    // All go offline first, so that after the loop just the devices in the new list carry a state
    // other than 0.
    for (DeviceBaseInfo *device : qAsConst(m_devices))
        device->setDevOnlineState(0);
    for (const DeviceBaseInfo *device : devices) {
        const auto same = std::find_if(m_devices.begin(), m_devices.end(),
                                       [device](const DeviceBaseInfo *d) { return *d == *device; });
        if (same != m_devices.end())
            (*same)->setDevOnlineState(device->getDevOnlineState());
        else
            m_devices.append(new DeviceBaseInfo(*device));
    }
    emit devicesChanged();
}

// The project's devices replace the list before the published ones are merged in. A project device
// that is also connected thus turns online, and a connected one the project lacks is added.
void MainWindowDevices::updateDeviceInfoFromProject(bool online, const QList<DeviceBaseInfo *> &devices)
{
    resetCurDeviceList(devices);
    if (online)
        updateCurDeviceListByNewDevice(m_published);
    else
        resetAllDevicesOffline();
    updateDrawItemByCurDevList();
}

void MainWindowDevices::resetCurDeviceList(const QList<DeviceBaseInfo *> &devices)
{
    // Copies first: the list given may hold entries of the current list.
    QList<DeviceBaseInfo *> copies;
    for (const DeviceBaseInfo *device : devices)
        copies.append(new DeviceBaseInfo(*device));
    clearDeviceList(&m_devices);
    m_devices = copies;
    // It pointed into the list just cleared.
    m_currentDevice = nullptr;
    emit devicesChanged();
}

// Uses deleteLater, so a record still in use further up the call stack lives until control is back
// in the event loop. The list itself is empty at once.
void MainWindowDevices::clearDeviceList(QList<DeviceBaseInfo *> *list)
{
    for (DeviceBaseInfo *device : qAsConst(*list))
        device->deleteLater();
    list->clear();
}

void MainWindowDevices::resetAllDevicesOffline()
{
    for (DeviceBaseInfo *device : qAsConst(m_devices))
        device->setDevOnlineState(0);
    emit devicesChanged();
}

// Marks the entry of the device about to be read. index counts in the adapter's refresh, not in
// m_devices, so the device is fetched from the adapter and matched to an entry by identity.
void MainWindowDevices::slot_updateDeviceStart(void *, int index)
{
    DeviceBaseInfo *device = m_adapter ? m_adapter->getRefreshDeviceInfoByIndex(index) : nullptr;
    DrawerItem *item = device ? getDrawerItemByDevInfo(device) : nullptr;
    if (!item)
        return;
    item->setDevicePortName(tr("设备正在刷新中，请稍等"), false);
    Dialog_Processing *dialog = m_window->progressDialog();
    // The first device of a refresh opens the window; for the following ones it is already visible
    // and is left alone.
    if (dialog && !dialog->isVisible()) {
        dialog->setTextLabelValue(tr("正在读取硬件信息..."), false);
        dialog->show();
    }
}

// Takes the result of one device: its backup relation, its entry's state and, if the read
// succeeded, its cabinets. A device without an entry still has its record collected for the end of
// the refresh.
void MainWindowDevices::slot_updateDeviceCompleted(void *, int index)
{
    DeviceBaseInfo *device = m_adapter ? m_adapter->getRefreshDeviceInfoByIndex(index) : nullptr;
    if (!device)
        return;
    DevicePropertyData *record = nullptr;
    m_adapter->GetSendDeviceData(index, record);
    DrawerItem *item = getDrawerItemByDevInfo(device);
    if (device->getDevModelID() == PortCount::CoaxialBackupModel) {
        const QString port = device->getCommPortName();
        // Removed before the new flag is looked at, so a missing record or a cleared flag leaves
        // the port without a relation, and the signal below then carries an empty list.
        m_hotBackup.remove(port);
        if (record && record->m_coaxialFlag) {
            BackInfo relation;
            // Both ends are the same sending card: port 0 is the master and port 1 its backup.
            relation.mstComName = relation.slvComName = port;
            relation.mstDevice = relation.slvDevice = device->getDeviceID();
            relation.mstPort = 0;
            relation.slvPort = 1;
            m_hotBackup.insert(port, {relation});
        }
        // The relations' owner takes it too; this map is only its copy.
        emit portRelationsRead(port, m_hotBackup.value(port));
    }
    // The read device is the adapter's copy; the drawer shows ours.
    DeviceBaseInfo *own = nullptr;
    for (DeviceBaseInfo *d : qAsConst(m_devices)) {
        if (*d == *device) {
            own = d;
            break;
        }
    }
    if (item)
        updateDrawerItemStatus(own ? own : device, item, true);
    if (record && record->m_readSuccess) {
        m_readBack.append(record);
        // Emptied first, so that groups of the device read before do not mix in;
        // addCabinetsToDrawItem reads this member rather than a parameter.
        m_groupScratch.clear();
        record->GetCabinet(&m_groupScratch);
        if (item)
            addCabinetsToDrawItem(index, item, device, record->m_cabinetParams);
    } else {
        m_window->setStatusBarMsg(tr("刷新设备数据失败！"), true);
    }
}

// Ends a refresh: it frees the button and the window, restores the selected port, updates the
// scene, hands out the 8-bit load permission and lifts the pause last.
void MainWindowDevices::slot_updateAllDeviceCompleted(void *)
{
    setRefreshButtonEnabled(true);
    if (m_window->progressDialog() && m_window->progressDialog()->isVisible())
        m_window->progressDialog()->hide();
    m_window->requestCabinetStateUpdate();
    const int selected = drawer()->getSelectItem();
    if (selected != -1) {
        // Presses the port that was current before the read-back, as the rows may have been made
        // anew meanwhile.
        setFirtPortSeclected(selected, m_lastPortIndex);
        setHotBackPortInfo();
        const QList<DrawerItem *> items = drawer()->drawerItemList();
        if (const DeviceBaseInfo *device = getDeviceInfoByDrawerItem(items.at(selected)))
            qCDebug(lcMainWindow).noquote() << "currentSelectedSenderIndex is" << device->getCommPortName() + QLatin1Char('-')
                                                                          + QString::number(device->getDeviceID());
        EditorArea *area = editor();
        if (area && area->hasSceneItems()) {
            updateDeviceSourceSizeOfScene();
            m_window->requestCabinetStateUpdate();
        }
        // The cabinet information is renewed unless the user chose to keep the adjusting window as
        // it is.
        if (askToCloseSeamWindow() && area)
            area->updateCabinetInfo();
    }
    // The records of this refresh give each device its 8-bit load permission.
    for (DeviceBaseInfo *device : qAsConst(m_devices)) {
        for (const DevicePropertyData *record : qAsConst(m_readBack)) {
            // The key is port, "-", index; the port may hold "-" itself.
            const int dash = record->m_key.lastIndexOf(QLatin1Char('-'));
            if (dash < 0)
                continue;
            bool ok = false;
            // Splitting at the last dash, a key "A-3-1" gives port "A-3" and index 1. A key whose
            // tail is not a number is passed over.
            const int id = record->m_key.mid(dash + 1).toInt(&ok);
            if (ok && record->m_key.left(dash) == device->getCommPortName() && id == device->getDeviceID())
                device->setIsEnabled8BitLoad(record->m_enable8BitLoad);
        }
    }
    if (EditorArea *area = editor())
        area->updatePortLoad(true);
    // Every read-back ends the pause the refresh button started.
    if (m_monitorPaused)
        resumeMonitoring();
}

// Stores a way to ask for the window rather than the window itself, so a window opened or replaced
// later is still found. tools must stay alive until this is called again with null.
void MainWindowDevices::watchSeamWindow(MainWindowColourTools *tools)
{
    if (!tools) {
        m_seamWindow = nullptr;
        return;
    }
    m_seamWindow = [tools]() -> QWidget * { return tools->seamWindow(); };
}

// Returns whether the caller may go on with its update. Without a visible window that is true at
// once and nothing is asked.
bool MainWindowDevices::askToCloseSeamWindow()
{
    QWidget *seam = m_seamWindow ? m_seamWindow() : nullptr;
    if (!seam || !seam->isVisible())
        return true;
    const int answer = CustomMegBox::questionMessageBox(m_window, tr("提示"), tr("显示屏已变更，是否关闭当前调节界面？"),
                                                        tr("是"), tr("否"));
    if (answer == 1)
        seam->close();
    // "否" (or Escape) keeps the window and the frames as they are; the box
    // closed by its title bar goes on with the window open.
    return answer != 0;
}

void MainWindowDevices::updateDeviceSourceSizeOfScene()
{
    EditorArea *area = editor();
    if (!area || !m_adapter)
        return;
    for (DeviceBaseInfo *device : qAsConst(m_devices)) {
        if (device->getDevOnlineState() == 0)
            continue;
        DevicePropertyData *record = nullptr;
        m_adapter->GetSendDeviceData(device, record);
        if (!record)
            continue;
        const auto source = record->m_inputParam.sources.constFind(record->m_inputParam.currentSource);
        // A current source missing from the record's list falls back to 1920 x 1080, so the scene
        // still gets a usable size.
        const QSize size = source != record->m_inputParam.sources.cend() ? source->sourceSize() : QSize(1920, 1080);
        area->setDeviceSourceSize(*device, size);
    }
}

QSize MainWindowDevices::updateSourceSizeByCurSelectDevInfo(DeviceBaseInfo *device) const
{
    if (!device || !m_adapter)
        return QSize(0, 0);
    DevicePropertyData *record = nullptr;
    m_adapter->GetSendDeviceData(device, record);
    // A size of 0 x 0 tells the caller that no successful reading exists.
    if (!record || !record->m_readSuccess)
        return QSize(0, 0);
    return QSize(record->m_inputParam.dviOffsetX, record->m_inputParam.dviOffsetY);
}

// Decides which cabinets of one device count as online by handing out the cards read. With two 128
// x 128 cards on port 0 and three such cabinets there, the first two in chain order are returned
// and the third is not.
QList<int> MainWindowDevices::onlineCabinets(const QMap<int, QList<CabinetParam>> &cards,
                                             QList<DeviceCabinetEntry> cabinets)
{
    // One card per port and card index (a later one replaces an earlier);
    // a cabinet takes any card left of its port and size, so only how many
    // of each size a port has counts.
    QHash<QPair<int, int>, CabinetParam> pool;
    for (auto port = cards.cbegin(); port != cards.cend(); ++port) {
        for (const CabinetParam &card : port.value())
            pool.insert(qMakePair(card.portIndex, card.scannerIndex), card);
    }
    using Size = QPair<int, QPair<int, int>>; // port, width, height
    // How many cards are still free for each port and size; a cabinet that takes one lowers the
    // number.
    QHash<Size, int> left;
    for (const CabinetParam &card : qAsConst(pool)) {
        if (card.portIndex >= 0) // a card of no port lights none
            ++left[Size(card.portIndex, qMakePair(card.width, card.height))];
    }
    // Cabinets earlier in the chain take the cards first, and equal positions keep the order
    // given. The list was passed by value, so the caller's order is untouched.
    std::stable_sort(cabinets.begin(), cabinets.end(), [](const DeviceCabinetEntry &a, const DeviceCabinetEntry &b) {
        return a.chainPosition < b.chainPosition;
    });
    QList<int> online;
    for (const DeviceCabinetEntry &cabinet : qAsConst(cabinets)) {
        if (cabinet.chainPosition == 0xFFFF)
            continue;
        // The cabinet's port is read as a signed 8-bit value: 255 becomes -1, for which no card
        // was counted, so such a cabinet is not online.
        const auto it = left.find(Size(int(qint8(cabinet.portIndex)), qMakePair(cabinet.width, cabinet.height)));
        if (it == left.end() || it.value() == 0)
            continue;
        --it.value();
        online.append(cabinet.id);
    }
    return online;
}

void MainWindowDevices::UpdateCabinetOnLineStatus()
{
    EditorArea *area = editor();
    if (!area)
        return;
    // Everything goes offline first, so a cabinet whose device has no record, or no card left for
    // it, ends up offline without further steps.
    area->setAllCabinetsOffline();
    if (!m_adapter)
        return;
    for (DeviceBaseInfo *device : qAsConst(m_devices)) {
        if (device->getDevOnlineState() == 0)
            continue;
        DevicePropertyData *record = nullptr;
        m_adapter->GetSendDeviceData(device, record);
        if (!record)
            continue;
        const QList<DeviceCabinetEntry> cabinets = area->cabinetsOfDevice(*device);
        if (cabinets.isEmpty())
            continue;
        area->setCabinetsOnline(*device, onlineCabinets(record->m_cabinetParams, cabinets));
    }
    // Emitted once after all devices, so listeners see the finished state. Without an editor or an
    // adapter the method returns earlier and does not emit it.
    emit cabinetsOnlineUpdated();
}

void MainWindowDevices::slot_reconnectClicked()
{
    if (EditorArea *area = editor())
        area->setControlEnableWhileEnteringEditMode(true);
    reconnectedEqipment();
    m_window->updateActions();
}

void MainWindowDevices::reconnectedEqipment()
{
    // The waiting state is set up whether or not there is a publisher to ask.
    m_window->setHoverBarVisible(false);
    if (m_publisher)
        m_publisher->reConnect(m_window);
    if (Dialog_Processing *dialog = m_window->progressDialog()) {
        dialog->setTextLabelValue(tr("正在重新连接设备..."), false);
        dialog->showNormal();
        dialog->raise();
    }
    m_window->setWaitFlag(true);
    m_window->startUpdateSettingTimer(40000);
}

// Compares the adapter's key, made of port name and index, so the model plays no part here, unlike
// in belongs(). Null or an unknown device gives -1.
int MainWindowDevices::GetDeviceIndex(const DeviceBaseInfo *device) const
{
    if (!device)
        return -1;
    const QString key = DeviceDataAdapter::GetDevicePropertyDataKey(device->getCommPortName(), device->getDeviceID());
    for (int i = 0; i < m_devices.size(); ++i) {
        if (DeviceDataAdapter::GetDevicePropertyDataKey(m_devices.at(i)->getCommPortName(),
                                                        m_devices.at(i)->getDeviceID())
            == key)
            return i;
    }
    return -1;
}

// The position is handed to the adapter as its device index, so the published list must keep the
// adapter's order. A null device ends the loop at once and gives -1.
int MainWindowDevices::getOnlineDevIndexByCurDev(const DeviceBaseInfo *device) const
{
    for (int i = 0; device && i < m_published.size(); ++i) {
        if (*m_published.at(i) == *device)
            return i;
    }
    return -1;
}

// Gives one row per port, described by the first device on it. Only neighbours are compared, so
// the devices of a port must stand together in the list: ports A, A, B give two rows, while A, B,
// A would give three.
QList<StructMacthingDeviceInfo> MainWindowDevices::getOnlineDevInfo() const
{
    QList<StructMacthingDeviceInfo> rows;
    QString last;
    for (const DeviceBaseInfo *device : m_published) {
        if (device->getCommPortName() == last)
            continue;
        last = device->getCommPortName();
        StructMacthingDeviceInfo row;
        row.strPortName = last;
        const DeviceCapability *capability = capabilityOf(device->getDevModelID());
        row.strDevName = capability ? capability->Name : QString();
        row.nModelID = device->getDevModelID();
        row.nCount = device->getDevConnectCount();
        rows.append(row);
    }
    return rows;
}

// Gives 0 when all entries are online, 2 when some entry is not, and 3 when there are neither
// entries nor devices, since all_of is true for an empty drawer. 1 means an entry is offline while
// the device list is empty.
int MainWindowDevices::getAllDevicesStatus() const
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    const bool allOnline = std::all_of(items.cbegin(), items.cend(), [](const DrawerItem *i) { return i->getBOnline(); });
    if (allOnline)
        return m_devices.isEmpty() ? 3 : 0;
    return m_devices.isEmpty() ? 1 : 2;
}

// Returns a drawer index, not an index into m_devices, or -1 when no entry is online.
int MainWindowDevices::getFirstOnlineDevice() const
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->getBOnline())
            return i;
    }
    return -1;
}

int MainWindowDevices::getNextOnlineDevice()
{
    // Each call moves on, so that the devices are visited in turn.
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    for (int i = m_devicePosition + 1; i < items.size(); ++i) {
        if (items.at(i)->getBOnline()) {
            m_devicePosition = i;
            return i;
        }
    }
    // The round is over: -1 tells the caller so, and the next call starts again from the top. With
    // entries 0 and 2 online, calls from the start give 0, 2, -1, 0.
    m_devicePosition = -1;
    return -1;
}

// Any state other than 0 counts as online here. The pointers belong to the published list, so they
// are good only until setPublishedDevices or serverLost replaces it.
QList<DeviceBaseInfo *> MainWindowDevices::onlinePublishedDevices() const
{
    QList<DeviceBaseInfo *> online;
    for (DeviceBaseInfo *device : m_published) {
        if (device && device->getDevOnlineState())
            online << device;
    }
    return online;
}
