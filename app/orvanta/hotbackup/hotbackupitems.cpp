/*
 * Draws device cards on a graphics scene and binds two of them into a pair with a frame,
 * connecting lines, a close button and an exchange button. The group works out the line geometry
 * once, relative to the master card's corner, and keeps it in m_segments. When the master card
 * moves, its position signal reaches the group, which places frame, lines and buttons anew. Clicks
 * only travel upwards as signals that carry the card or the group; removing a pair or swapping its
 * roles is left to the receivers.
 */
#include "hotbackupitems.h"

#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "hotbackupdevicewidget.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {
const QString kDir = QStringLiteral(":/Resource/Image/graphicsBackup/");
constexpr double kSceneSize = 10000.0;
// Vertical room between the cards of a pair. The line geometry in addDeviceItem() has the same 30
// as a literal, so the two have to change together.
constexpr int kPairGap = 30;
} // namespace

// ---- device item ----

HotBackupDeviceitem::HotBackupDeviceitem(QWidget *deviceWidget) : m_widget(deviceWidget)
{
    setAcceptDrops(false);
    // Without ItemSendsGeometryChanges, itemChange() would not hear of moves: the card would not
    // be held inside the scene and the pair's frame would not follow.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    m_proxy = new QGraphicsProxyWidget(this);
    m_proxy->setAcceptHoverEvents(true);
    // The proxy takes a widget that has no parent; from here on the two share their lifetime, and
    // deleting one deletes the other.
    m_proxy->setWidget(deviceWidget);
    // A widget of another class is still carried, but it gives no arrow or line signals and
    // getDeviceWidget() returns null for it.
    if (auto *card = qobject_cast<HotBackupDeviceWidget *>(deviceWidget)) {
        connect(card, &HotBackupDeviceWidget::signal_rightArrowClicked, this,
                &HotBackupDeviceitem::slot_rightArrowClicked);
        connect(card, &HotBackupDeviceWidget::signal_deleteLine, this, &HotBackupDeviceitem::slot_deleteLine);
    }
    setZValue(2.0);
    setRect(0, 0, m_width, m_height);
    m_background.load(kDir + QStringLiteral("deviceitembd.png"));
}

HotBackupDeviceWidget *HotBackupDeviceitem::getDeviceWidget() const
{
    return qobject_cast<HotBackupDeviceWidget *>(m_widget);
}

QRectF HotBackupDeviceitem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QPainterPath HotBackupDeviceitem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void HotBackupDeviceitem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_background.isNull())
        painter->drawImage(boundingRect(), m_background, QRectF(m_background.rect()));
}

// Pulls the card back inside the 10000 by 10000 scene and leaves room for its partner: a master
// keeps 172 (142 + 30) free below, a slave the same above. A master's y thus ends at 9686 and its
// slave's at 9858, so a pair pushed against an edge keeps its spacing. scenePos() is fed back to
// setPos(), which fits only a card without a parent item.
void HotBackupDeviceitem::setPosInScene()
{
    const int bottomReserve = m_master ? m_height + kPairGap : 0;
    const int topReserve = (!m_master && m_slave) ? m_height + kPairGap : 0;
    // Each setPos() below calls itemChange() again; the flag stops it from clamping recursively
    // and from announcing half-corrected positions.
    m_clamping = true;
    if (scenePos().x() < 0)
        setPos(0, scenePos().y());
    if (scenePos().y() < topReserve)
        setPos(scenePos().x(), topReserve);
    if (scenePos().x() + m_width > kSceneSize)
        setPos(kSceneSize - m_width, scenePos().y());
    if (scenePos().y() + m_height > kSceneSize - bottomReserve)
        setPos(scenePos().x(), kSceneSize - bottomReserve - m_height);
    m_clamping = false;
}

QVariant HotBackupDeviceitem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // While a card is being added, its moves are neither clamped nor announced. Otherwise the
    // position is corrected first, so receivers get only the final one.
    if (change == ItemPositionHasChanged && !m_adding && !m_clamping) {
        setPosInScene();
        emit signal_itemPosChanged(scenePos().x(), scenePos().y());
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void HotBackupDeviceitem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Until the release, mouseMoveEvent() swallows the moves, so a double click does not drag the
    // card.
    m_doubleClicked = true;
    event->accept();
}

void HotBackupDeviceitem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_doubleClicked) {
        event->accept();
        return;
    }
    QGraphicsRectItem::mouseMoveEvent(event);
}

void HotBackupDeviceitem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_doubleClicked = false;
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void HotBackupDeviceitem::slot_rightArrowClicked()
{
    emit signal_rightArrowClicked(this);
}

void HotBackupDeviceitem::slot_deleteLine(const QString &text, int mstPortID)
{
    emit signal_deleteLine(this, text, mstPortID);
}

// ---- close item ----

HotBackupCloseItem::HotBackupCloseItem()
{
    m_hover.load(kDir + QStringLiteral("btn_close_hover.png"));
    m_pressed.load(kDir + QStringLiteral("btn_close_pressed.png"));
    m_normal.load(kDir + QStringLiteral("btn_close_normal.png"));
    m_current = m_normal;
    setAcceptHoverEvents(true);
    setFlag(ItemSendsGeometryChanges);
    setZValue(4.0);
}

QRectF HotBackupCloseItem::boundingRect() const
{
    // Centred on the origin, so setPos() places the middle of the button: an edge of 16 gives -8
    // to 8.
    return QRectF(-m_edge / 2, -m_edge / 2, m_edge, m_edge);
}

QPainterPath HotBackupCloseItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void HotBackupCloseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Drawn without scaling, so a picture larger than m_edge would spill over the bounding
    // rectangle.
    painter->drawImage(QPoint(int(-m_edge / 2), int(-m_edge / 2)), m_current);
}

void HotBackupCloseItem::show(const QImage &image)
{
    m_current = image;
    update();
}

void HotBackupCloseItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    show(m_hover);
}

void HotBackupCloseItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    show(m_normal);
}

void HotBackupCloseItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    show(m_pressed);
    // The base class is not called: it would ignore the press for an item that is neither movable
    // nor selectable, and the release would then not arrive here.
    event->accept();
}

void HotBackupCloseItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    show(m_normal);
    emit singal_itemClicked();
}

// ---- exchange item ----

HotBackupExchangeItem::HotBackupExchangeItem()
{
    m_normal.load(kDir + QStringLiteral("btn_exchange_normal.png"));
    m_pressed.load(kDir + QStringLiteral("btn_exchange_pressed.png"));
    m_hover.load(kDir + QStringLiteral("btn_exchange_hover.png"));
    m_disabled.load(kDir + QStringLiteral("btn_exchange_disable.png"));
    m_current = m_normal;
    setAcceptHoverEvents(true);
    setFlag(ItemSendsGeometryChanges);
    setZValue(4.0);
}

QRectF HotBackupExchangeItem::boundingRect() const
{
    return QRectF(-m_edge / 2, -m_edge / 2, m_edge, m_edge);
}

QPainterPath HotBackupExchangeItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void HotBackupExchangeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawImage(QPoint(int(-m_edge / 2), int(-m_edge / 2)), m_current);
}

void HotBackupExchangeItem::show(const QImage &image)
{
    m_current = image;
    update();
}

void HotBackupExchangeItem::setIsEnable(bool enabled)
{
    // This is the item's own flag, not QGraphicsItem::setEnabled(): a disabled button goes on
    // receiving events, and its handlers check the flag.
    m_enabled = enabled;
    show(enabled ? m_normal : m_disabled);
}

void HotBackupExchangeItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_enabled)
        show(m_hover);
    event->accept();
    update();
}

void HotBackupExchangeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_enabled)
        show(m_normal);
    event->accept();
    update();
}

void HotBackupExchangeItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_enabled)
        show(m_pressed);
    // Accepted even when disabled, so the click does not fall through to an item beneath.
    event->accept();
    update();
}

void HotBackupExchangeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    update();
    if (!m_enabled)
        return;
    show(m_normal);
    emit singal_itemClicked();
}

// ---- line item ----

HotBackupLineItem::HotBackupLineItem()
{
    setZValue(3.0);
}

void HotBackupLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The pen is fixed here, so one given to the item with setPen() does not change the drawing.
    painter->setPen(QPen(QColor(80, 180, 168, 255), 1, Qt::SolidLine));
    painter->drawLine(line());
}

// ---- group ----

HotBackupGroupItem::HotBackupGroupItem()
{
    setHandlesChildEvents(false);
    setZValue(1.0);
    // Buttons and lines are neither made children of the group nor put in a scene here;
    // closeItem(), exchangeItem() and lsLines() hand them out, and the destructor deletes them.
    m_close = new HotBackupCloseItem;
    connect(m_close.data(), &HotBackupCloseItem::singal_itemClicked, this, &HotBackupGroupItem::slot_closeItemClicked);
    m_exchange = new HotBackupExchangeItem;
    connect(m_exchange.data(), &HotBackupExchangeItem::singal_itemClicked, this,
            &HotBackupGroupItem::slot_exchangeItemClicked);
}

HotBackupGroupItem::~HotBackupGroupItem()
{
    delete m_close.data();
    delete m_exchange.data();
    for (const QPointer<HotBackupLineItem> &line : qAsConst(m_lines))
        delete line.data();
}

QList<HotBackupLineItem *> HotBackupGroupItem::lsLines() const
{
    QList<HotBackupLineItem *> lines;
    for (const QPointer<HotBackupLineItem> &line : m_lines) {
        if (line)
            lines.append(line.data());
    }
    return lines;
}

QRectF HotBackupGroupItem::boundingRect() const
{
    // The frame moves by changing m_x and m_y, not the item's own position. With the margin of 10
    // on each side, a frame of 550 by 314 gives 570 by 334.
    return QRectF(m_x - m_margin, m_y - m_margin, m_width + 2 * m_margin, m_height + 2 * m_margin);
}

QPainterPath HotBackupGroupItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void HotBackupGroupItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPen pen = painter->pen();
    pen.setColor(Qt::white);
    pen.setStyle(Qt::DashDotLine);
    painter->setPen(pen);
    painter->drawRect(QRectF(m_x, m_y, m_width, m_height));
}

// Binds two cards and works out the lines between them. If either item is null or not a device
// item, no lines are made and nothing is connected.
void HotBackupGroupItem::addDeviceItem(QGraphicsItem *master, QGraphicsItem *slave)
{
    m_masterItem = master && master->type() == HotBackupItemType::Device ? static_cast<HotBackupDeviceitem *>(master)
                                                                          : nullptr;
    m_slaveItem = slave && slave->type() == HotBackupItemType::Device ? static_cast<HotBackupDeviceitem *>(slave)
                                                                       : nullptr;
    if (!m_masterItem || !m_slaveItem)
        return;
    // Only the master's moves shift the frame; slot_exchangeItemClicked() hands this connection
    // over to the slave.
    connect(m_masterItem, &HotBackupDeviceitem::signal_itemPosChanged, this, &HotBackupGroupItem::slot_posChanged);
    HotBackupDeviceWidget *masterCard = m_masterItem->getDeviceWidget();
    HotBackupDeviceWidget *slaveCard = m_slaveItem->getDeviceWidget();
    if (masterCard && masterCard->getIsWithScreen()) {
        m_exchange->setIsEnable(false);
        m_exchange->update();
    }
    DeviceBaseInfo *masterDevice = masterCard ? masterCard->getDeviceInfo() : nullptr;
    // A model without a capability record keeps the full span.
    m_span = int(m_fullSpan);
    if (DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance()) {
        if (masterDevice) {
            if (const DeviceCapability *capability = collection->getDeviceCapMap().value(masterDevice->getDevModelID()))
                m_span = int(capability->IsSupportBackupAlone ? m_fullSpan - m_spanReduction : m_fullSpan);
        }
    }
    const int ports = masterDevice ? masterDevice->getPortCount() : 0;
    // Splits the span into ports + 1 parts, so zero ports still divides by 1. With four ports and
    // a span of 482 the step is 96, and the lines stand at x = 96, 193, 290 and 387.
    const int step = m_span / (ports + 1);
    const int w = masterCard ? masterCard->width() : HotBackupDeviceitem::ItemWidth;
    const int h = masterCard ? masterCard->height() : HotBackupDeviceitem::ItemHeight;
    const int ws = slaveCard ? slaveCard->width() : HotBackupDeviceitem::ItemWidth;
    const int hs = slaveCard ? slaveCard->height() : HotBackupDeviceitem::ItemHeight;
    m_segments.clear();
    for (int i = 0; i < ports; ++i) {
        const int x = i + (i + 1) * step;
        // For a card height of 142 this runs from 145 to 169, which leaves 3 clear at both ends of
        // the gap from 142 to 172.
        m_segments.append(QLineF(x, h + 3, x, h + 27));
    }
    const double halfH = h / 2;
    // Middle of the lower card: its half height below one card height and the gap. With two cards
    // of 142, halfH is 71, lowerY is 213 + 30 = 243 and e, halfway between, is 157.
    const double lowerY = (3 * hs) / 2 + 30;
    const double e = (halfH + lowerY) * 0.5;
    m_segments.append(QLineF(w - 8, halfH, w + 20, halfH));
    m_segments.append(QLineF(ws - 8, lowerY, ws + 20, lowerY));
    // The vertical line on the right is broken 13 above and below e, here from 144 to 170, to
    // leave room for the exchange button with its edge of 20.
    m_segments.append(QLineF(w + 20, halfH, w + 20, e - 13));
    m_segments.append(QLineF(w + 20, e + 13, ws + 20, lowerY));
    m_exchangeOffset = QPointF(w + 20, e);
    // The port lines plus the four pieces on the right. Line k draws segment k, and
    // updateGroupPos() relies on that order.
    m_lineCount = ports + 4;
    for (int k = 0; k < m_lineCount; ++k)
        m_lines.append(new HotBackupLineItem);
    updateGroupPos(m_masterItem->pos().x(), m_masterItem->pos().y());
}

void HotBackupGroupItem::updateGroupPos(const double &x, const double &y)
{
    // Has to come before m_x and m_y change: boundingRect() is made from them, and the scene must
    // still learn the old area.
    prepareGeometryChange();
    m_x = x;
    m_y = y;
    if (m_close)
        m_close->setPos(x + m_width, y);
    for (int k = 0; k < m_lines.size() && k < m_segments.size(); ++k) {
        if (m_lines.at(k))
            m_lines.at(k)->setLine(m_segments.at(k).translated(x, y));
    }
    if (m_exchange)
        m_exchange->setPos(QPointF(x, y) + m_exchangeOffset);
    update();
}

void HotBackupGroupItem::slot_closeItemClicked()
{
    emit singal_closeItemClicked(this);
}

void HotBackupGroupItem::slot_exchangeItemClicked()
{
    if (!m_masterItem || !m_slaveItem)
        return;
    HotBackupDeviceWidget *masterCard = m_masterItem->getDeviceWidget();
    if (masterCard && masterCard->getIsWithScreen())
        return;
    // From now on the other card leads the frame. The two item pointers are not swapped here; the
    // receiver has to do that through the setters, or a second click would connect the same slave
    // again.
    disconnect(m_masterItem, &HotBackupDeviceitem::signal_itemPosChanged, this, &HotBackupGroupItem::slot_posChanged);
    connect(m_slaveItem, &HotBackupDeviceitem::signal_itemPosChanged, this, &HotBackupGroupItem::slot_posChanged);
    emit singal_exchangeItemClicked(this);
}

void HotBackupGroupItem::slot_deviceItemPressed()
{
    // With both cards selected, dragging one moves the other too, as the scene moves the selected
    // movable items together.
    if (m_masterItem)
        m_masterItem->setSelected(true);
    if (m_slaveItem)
        m_slaveItem->setSelected(true);
}

void HotBackupGroupItem::slot_posChanged(qreal x, qreal y)
{
    updateGroupPos(x, y);
    if (scene())
        scene()->update(boundingRect());
}
