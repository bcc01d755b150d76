/*
 * Draws the diagram of a sending device as a graphics scene that keeps six ready-made cards and
 * shows the one or two that fit the current state. initItem has to run before updateWidgetState,
 * which builds into the cards it creates. Each update hides all boxes, rebuilds the card for the
 * state, fits its box to the new size and then drops the store's records. For an outer backup, a
 * fresh GroupItem supplies a dashed frame and the connector lines between two boxes. The z values
 * keep the frame (1) under the boxes (2) and the lines (3) on top.
 */
#include "devicescene.h"

#include "monitorstorecontroller.h"
#include "sendcardmodel.h"

#include <QPen>

// With a null widget the box keeps its default size of 600 by 128 and the proxy stays empty.
MonitorDeviceitem::MonitorDeviceitem(QWidget *widget)
    : QObject(nullptr)
    , QGraphicsRectItem(nullptr)
    , m_widget(widget)
{
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setAcceptDrops(false);
    m_proxy = new GraphicsProxyWidget<DeviceWidget>(this);
    m_proxy->setItemSize(QSizeF(10, 10));
    if (widget) {
        // Ties the two lifetimes together: the proxy is a child of this box, and deleting it
        // deletes the card as well. Qt expects a top-level widget here.
        m_proxy->setWidget(widget);
        m_width = widget->width();
        m_height = widget->height();
    }
    setZValue(2);
}

// Starts at the item's own origin and ignores the rect of QGraphicsRectItem, which is never set.
QRectF MonitorDeviceitem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QPainterPath MonitorDeviceitem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void MonitorDeviceitem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The proxy child shows the card.
}

// Brings three sizes into step after a rebuild: the box, the proxy and the embedded widget. Until
// the first call the proxy keeps its 10 by 10 size.
void MonitorDeviceitem::setDevWidget(DeviceWidget *widget)
{
    if (!widget)
        return;
    // Qt needs this notice before the size changes; otherwise the scene's index would keep the old
    // bounds.
    prepareGeometryChange();
    m_width = widget->width();
    m_height = widget->height();
    m_proxy->setItemSize(QSizeF(m_width, m_height));
    if (QWidget *embedded = m_proxy->widget())
        embedded->resize(m_width, m_height);
    update();
}

// Changes the box alone; the proxy keeps its own size.
void MonitorDeviceitem::setItemWidth(const int &width)
{
    prepareGeometryChange();
    m_width = width;
    update();
}

void MonitorDeviceitem::setItemHeight(const int &height)
{
    prepareGeometryChange();
    m_height = height;
    update();
}

LineItem::LineItem()
    : QObject(nullptr)
    , QGraphicsLineItem(nullptr)
{
    setZValue(3);
}

// Draws with a fixed pen, so a pen set on the item from outside doesn't show.
void LineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(QPen(QColor(80, 180, 168), 1, Qt::SolidLine));
    painter->drawLine(line());
}

GroupItem::GroupItem()
    : QObject(nullptr)
    , QGraphicsItemGroup(nullptr)
{
    setZValue(1);
    setHandlesChildEvents(false);
}

// The item stays at position 0, 0 and holds its place in m_x and m_y, so these are scene
// coordinates. With 195 and 5 the rectangle starts at 184, -6 and measures 570 by 305: the 550 by
// 285 frame with 10 px around it.
QRectF GroupItem::boundingRect() const
{
    return QRectF(m_x - 1 - m_margin, m_y - 1 - m_margin, m_frameWidth + 2 * m_margin, m_frameHeight + 2 * m_margin);
}

QPainterPath GroupItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void GroupItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPen pen = painter->pen();
    pen.setColor(Qt::white);
    pen.setStyle(Qt::DashDotLine);
    painter->setPen(pen);
    painter->drawRect(QRectF(m_x - 1, m_y - 1, m_frameWidth, m_frameHeight));
}

void GroupItem::addDeviceItem(QGraphicsItem *master, QGraphicsItem *slave)
{
    // The type number is tested first, because static_cast itself checks nothing. Null or another
    // kind of item gives null, and a missing master counts as height 0.
    m_master = master && master->type() == MonitorDeviceItemType ? static_cast<MonitorDeviceitem *>(master) : nullptr;
    m_slave = slave && slave->type() == MonitorDeviceItemType ? static_cast<MonitorDeviceitem *>(slave) : nullptr;
    const int height = m_master && m_master->devWidget() ? m_master->devWidget()->height() : 0;

    m_lineGeometry.clear();
    // A count of zero or less gives a frame without lines. setPortCount therefore has to come
    // before this call.
    const int count = qMax(0, m_portCount);
    if (count > 0) {
        const double step = m_portSpan / double(count + 1);
        for (int i = 0; i < count; ++i) {
            // Spreads the lines evenly over the span, plus 1 px for each line already placed. Four
            // ports give a step of 482 / 5 = 96.4 and x values of 96.4, 193.8, 291.2 and 388.6.
            const double x = i + (i + 1) * step;
            // Leaves 3 px free at both ends of the 30 px gap that setBackupInfoOfDiffDevices puts
            // between the boxes.
            m_lineGeometry.append(QLineF(x, height + 3, x, height + 27));
        }
    }
    m_lineCount = count;
    for (int i = 0; i < count; ++i)
        m_lines.append(new LineItem);
    updateGroupPos(m_master ? m_master->x() : 0.0, m_master ? m_master->y() : 0.0);
}

// m_lineGeometry stays relative to the master's corner and is shifted afresh on each call, so
// repeated moves don't add up.
void GroupItem::updateGroupPos(const double &x, const double &y)
{
    prepareGeometryChange();
    m_x = x;
    m_y = y;
    for (int i = 0; i < m_lineCount && i < m_lines.size(); ++i) {
        const QLineF line = m_lineGeometry.at(i).translated(x, y);
        m_lines.at(i)->setLinePos(line.p1(), line.p2());
    }
    update();
}

DeviceScene::DeviceScene(MonitorStoreController *controller)
    : QGraphicsScene(nullptr)
    , m_controller(controller)
{
}

DeviceScene::~DeviceScene()
{
    clear();
    // Empties a list of pointers; the records themselves are not deleted.
    m_relations.clear();
}

void DeviceScene::initItem()
{
    const auto make = [this](DeviceWidgetState state, DeviceWidget **widget, MonitorDeviceitem **box, QPointF at) {
        *widget = new DeviceWidget(m_controller, state, nullptr);
        *box = new MonitorDeviceitem(*widget);
        (*box)->setPos(at);
        addItem(*box);
    };
    // The kinds can share one spot because only one is visible at a time. The slave's place below
    // is provisional until setBackupInfoOfDiffDevices moves it under the master.
    make(StateInputSource, &m_inputWidget, &m_inputBox, QPointF(195, 5));
    make(StateNoBackup, &m_noBackupWidget, &m_noBackupBox, QPointF(195, 5));
    make(StateInnerBackup, &m_innerWidget, &m_innerBox, QPointF(195, 5));
    make(StateDeviceBackup, &m_deviceBackupWidget, &m_deviceBackupBox, QPointF(195, 5));
    make(StateOuterBackup, &m_outerMasterWidget, &m_outerMasterBox, QPointF(195, 5));
    make(StateOuterBackup, &m_outerSlaveWidget, &m_outerSlaveBox, QPointF(195, 105));
}

// slave matters for StateOuterBackup only. Before initItem the result is null.
MonitorDeviceitem *DeviceScene::boxOf(DeviceWidgetState state, bool slave) const
{
    switch (state) {
    case StateInputSource:
        return m_inputBox;
    case StateNoBackup:
        return m_noBackupBox;
    case StateInnerBackup:
        return m_innerBox;
    case StateDeviceBackup:
        return m_deviceBackupBox;
    case StateOuterBackup:
        return slave ? m_outerSlaveBox : m_outerMasterBox;
    }
    return nullptr;
}

// Builds the frame and its lines anew on each call, so the number of lines follows the current
// partner's net ports. Without a partner the group keeps its default of 16.
void DeviceScene::setBackupInfoOfDiffDevices()
{
    if (!m_outerMasterBox || !m_outerSlaveBox)
        return;
    if (m_group) {
        const QList<LineItem *> lines = m_group->lsLines();
        // The lines are not children of the group, so deleting the group alone would leave them in
        // the scene.
        for (LineItem *line : lines) {
            removeItem(line);
            delete line;
        }
        removeItem(m_group);
        delete m_group;
        m_group = nullptr;
    }
    m_group = new GroupItem;
    if (m_slaveDevice)
        m_group->setPortCount(m_slaveDevice->getNetportCount());
    m_group->addDeviceItem(m_outerMasterBox, m_outerSlaveBox);
    const QPointF master = m_outerMasterBox->scenePos();
    // A master at y 5 with a height of 128 puts the slave at 5 + 128 + 30 = 163.
    m_outerSlaveBox->setPos(master.x(), master.y() + m_outerMasterWidget->height() + 30);
    m_outerMasterBox->setPos(master);
    addItem(m_group);
    const QList<LineItem *> lines = m_group->lsLines();
    for (LineItem *line : lines)
        addItem(line);
}

// Hides every card box, and with each box its proxy child. The frame and the lines are left to the
// caller.
void DeviceScene::showSceneItem()
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() == MonitorDeviceItemType)
            item->hide();
    }
}

void DeviceScene::updateLanguage()
{
    for (DeviceWidget *widget : {m_inputWidget, m_noBackupWidget, m_innerWidget, m_deviceBackupWidget,
                                 m_outerMasterWidget, m_outerSlaveWidget}) {
        if (widget)
            widget->updateLanguage();
    }
}

void DeviceScene::updateWidgetState(DeviceWidgetState state, DeviceModelData *device)
{
    // Runs for every state, while m_slaveDevice is still set. The new group is hidden just below
    // and shown again only for an outer backup.
    setBackupInfoOfDiffDevices();
    showSceneItem();
    if (m_group) {
        m_group->hide();
        const QList<LineItem *> lines = m_group->lsLines();
        for (LineItem *line : lines)
            line->hide();
    }
    const auto show = [](MonitorDeviceitem *box) {
        if (box && !box->isVisible())
            box->show();
    };

    switch (state) {
    case StateInputSource: {
        show(m_inputBox);
        m_inputWidget->buildInputSourceWidget(device);
        m_inputBox->setDevWidget(m_inputWidget);
        m_inputBox->setItemWidth(m_inputWidget->width());
        const QRectF rect = sceneRect();
        // Only ever widens: in a scene 800 wide, a card of 900 gives 900 and a card of 600 changes
        // nothing.
        if (m_inputWidget->width() > rect.width()) {
            setSceneRect(0, 0, m_inputWidget->width(), rect.height());
            m_inputBox->setPos(195, 5);
        }
        break;
    }
    case StateNoBackup:
        show(m_noBackupBox);
        m_noBackupWidget->buildNoBackUpWidget(device);
        m_noBackupBox->setDevWidget(m_noBackupWidget);
        break;
    case StateInnerBackup:
        show(m_innerBox);
        m_innerWidget->setListBackInfoModelData(m_relations);
        m_innerWidget->buildDeviceInnerBackUpWidget(device);
        m_innerBox->setDevWidget(m_innerWidget);
        break;
    case StateDeviceBackup:
        show(m_deviceBackupBox);
        m_deviceBackupWidget->buildDeviceSignalBackUpWidget(device);
        m_deviceBackupBox->setDevWidget(m_deviceBackupWidget);
        break;
    case StateOuterBackup: {
        show(m_outerMasterBox);
        show(m_outerSlaveBox);
        QList<BackInfoModelData *> relations;
        if (device && m_controller && m_controller->getSendCardModelData()) {
            // A port name missing from the map yields null, so the relations stay empty and every
            // connector stays hidden.
            const auto ports = m_controller->getSendCardModelData()->getMapModelSendCardPort();
            if (SendCardPortModelData *port = ports.value(device->getStrCommPortName()))
                relations = port->getListModelSendCardRedundancy();
        }
        QList<int> masterPorts;
        for (const BackInfoModelData *relation : qAsConst(relations))
            masterPorts.append(relation->getMstPort());
        if (m_group) {
            m_group->show();
            const QList<LineItem *> lines = m_group->lsLines();
            // Line j stands for master port j, counted from 0. Relations for master ports 0 and 2
            // show the first and third lines.
            for (int j = 0; j < lines.size(); ++j)
                lines.at(j)->setVisible(masterPorts.contains(j));
        }
        // Both cards receive both devices with the roles swapped; the flag is true for the
        // master's card.
        m_outerMasterWidget->buildDeviceouterBackUpWidget(device, m_slaveDevice, true);
        m_outerMasterBox->setDevWidget(m_outerMasterWidget);
        m_outerSlaveWidget->buildDeviceouterBackUpWidget(m_slaveDevice, device, false);
        m_outerSlaveBox->setDevWidget(m_outerSlaveWidget);
        setSceneRect(0, 0, sceneRect().width(), m_outerSceneHeight);
        break;
    }
    }
    // Has to come last, since the group and the builds above read these records. The caller sets
    // the partner and the relations again before each update that needs them.
    m_slaveDevice = nullptr;
    m_relations.clear();
    for (DeviceWidget *widget : {m_inputWidget, m_noBackupWidget, m_innerWidget, m_deviceBackupWidget,
                                 m_outerMasterWidget, m_outerSlaveWidget}) {
        if (widget)
            widget->forgetStoreRecords();
    }
}

// Fills the whole scene rectangle, not just the exposed part; anything outside it is not painted
// here.
void DeviceScene::drawBackground(QPainter *painter, const QRectF &)
{
    painter->fillRect(sceneRect(), QColor(48, 50, 56));
}
