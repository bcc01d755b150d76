/*
 * Draws cabinets or lamp panels as selectable rectangles and turns mouse, menu and gesture input
 * into signals or zoom calls. Adding a list to the scene first destroys the old items, then
 * creates one item per entry and records it in m_items. Area colours arrive later through the
 * item's two colour setters, which ask for a repaint. The scene reports selection changes and menu
 * choices as signals and leaves the reaction to its listeners, while the view forwards zoom steps
 * to its content widget.
 */
#include "multibatchgraphics.h"

#include "cabinetinfo.h"
#include "multibatchviewcontentwidget.h"

#include <QGestureEvent>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QPainter>
#include <QPinchGesture>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>

#include <cmath>

MultiBatchGraphicsItem::MultiBatchGraphicsItem(bool isCabinetItem, CabinetInfo *cabinet, LampPanelInfo *lampPanel)
    : QObject(), QGraphicsItem(), m_isCabinetItem(isCabinetItem), m_cabinetInfo(cabinet),
      m_lampPanelInfo(lampPanel)
{
    // Size and position come from the cabinet or from the lamp panel, depending on the kind of
    // item. If that pointer is null, the item stays 0 by 0 at the origin.
    if (m_isCabinetItem) {
        if (m_cabinetInfo) {
            m_width = int(m_cabinetInfo->getWidth());
            m_height = int(m_cabinetInfo->getHeight());
        }
    } else if (m_lampPanelInfo) {
        m_width = int(m_lampPanelInfo->lampPanelWidth());
        m_height = int(m_lampPanelInfo->lampPanelHeight());
    }
    // The keys are the same kinds that index m_stateRects; a new kind needs a colour here as well
    // as a slot in that array and in the bounds of 7.
    m_stateColors.insert(BgNormal, QColor(218, 218, 218, 255));
    m_stateColors.insert(BgSample, QColor(217, 211, 36, 255));
    m_stateColors.insert(BgApply, QColor(204, 138, 10, 255));
    m_stateColors.insert(BgApplied, QColor(35, 233, 62, 255));
    m_stateColors.insert(BgOtherSample, QColor(11, 221, 240, 255));
    m_stateColors.insert(BgOtherApply, QColor(113, 79, 199, 255));
    m_stateColors.insert(BgOtherApplied, QColor(9, 107, 11, 255));
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    if (m_isCabinetItem && m_cabinetInfo)
        setPos(m_cabinetInfo->getPositionX(), m_cabinetInfo->getPositionY());
    else if (!m_isCabinetItem && m_lampPanelInfo)
        setPos(m_lampPanelInfo->lampPanelX(), m_lampPanelInfo->lampPanelY());
}

MultiBatchGraphicsItem::~MultiBatchGraphicsItem()
{
    // A lamp item owns its panel description and deletes it. A cabinet belongs to someone else and
    // outlives the item.
    if (!m_isCabinetItem)
        delete m_lampPanelInfo;
}

QRectF MultiBatchGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QPainterPath MultiBatchGraphicsItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void MultiBatchGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    const QRect r(0, 0, m_width, m_height);
    painter->save();
    // Selection replaces the area colours altogether; they show again once the item is deselected.
    if (option->state & QStyle::State_Selected) {
        painter->fillRect(r, m_selectedColor);
    } else if (m_isCabinetItem) {
        painter->fillRect(r, m_stateColors.value(BgNormal));
        // Kinds are painted in ascending order, so where rectangles overlap the higher kind covers
        // the lower one.
        for (int kind = 0; kind < 7; ++kind)
            for (const QRect &rect : m_stateRects[kind])
                painter->fillRect(rect, m_stateColors.value(kind));
    } else {
        painter->fillRect(r, m_stateColors.value(BgNormal));
        // A lamp item shows one kind at a time. A kind without a colour leaves the plain
        // background.
        if (m_stateColors.contains(m_lampBgColor))
            for (const QRect &rect : qAsConst(m_lampRects))
                painter->fillRect(rect, m_stateColors.value(m_lampBgColor));
    }
    painter->setPen(QPen(m_borderColor));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
    // The labels need room: after the scaling below, the last baseline at 64 lies at 51.2, which
    // fits an item larger than 64 in both directions.
    if (m_isCabinetItem && m_cabinetInfo && m_cabinetInfo->getDeviceInfo() && m_width > 64 && m_height > 64
        && m_cabinetInfo->getUnConnectID() != 65535 && m_cabinetInfo->sendInfo() != QLatin1String("-1")) {
        // The scale also moves the text positions: (5, 28) is drawn at (4, 22.4). The restore at
        // the end undoes it along with the font, pen and brush.
        painter->scale(0.8, 0.8);
        QFont font = painter->font();
        font.setPointSize(16);
        painter->setFont(font);
        painter->drawText(QPointF(5, 28), m_cabinetInfo->sendInfo());
        painter->drawText(QPointF(5, 46), m_cabinetInfo->portInfo());
        painter->drawText(QPointF(5, 64), QStringLiteral("RV-") + m_cabinetInfo->receiveInfo());
    }
    painter->restore();
}

// Replaces the rectangles of one kind and keeps those of the others, so clearing a kind takes a
// call with an empty list. A kind outside 0 to 6 is ignored. The rectangles are in item
// coordinates.
void MultiBatchGraphicsItem::setCabinetItemBgColor(const enum_ItemBgColor &kind, const QList<QRect> &rects)
{
    if (kind >= 0 && kind < 7)
        m_stateRects[kind] = rects;
    update();
}

// Unlike the cabinet setter, this keeps a single kind: each call discards the previous kind
// together with its rectangles.
void MultiBatchGraphicsItem::setLampItemBgColor(const enum_ItemBgColor &kind, const QList<QRect> &rects)
{
    m_lampBgColor = kind;
    m_lampRects = rects;
    update();
}

void MultiBatchGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    emit signal_itemDoubleClick(this, m_cabinetInfo);
    QGraphicsItem::mouseDoubleClickEvent(event);
}

// Accepting the press makes this item the mouse grabber, so the matching release is delivered to
// it.
void MultiBatchGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Selection changes on the release, by the standard item handling.
    event->accept();
}

MultiBatchGraphicsScene::MultiBatchGraphicsScene() : QGraphicsScene()
{
    // Without an index, adding and removing items is cheap, while each lookup by position goes
    // through all items.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    m_addToSampleAreaAction = new QAction(tr("添加到样本区域"), this);
    m_removeSampleAreaAction = new QAction(tr("移除样本区域"), this);
    m_addToApplyAreaAction = new QAction(tr("添加到应用区域"), this);
    m_removeApplyAreaAction = new QAction(tr("移除应用区域"), this);
    // The actions start disabled; the setters of the scene enable them to suit the selection.
    for (QAction *action : {m_addToSampleAreaAction, m_removeSampleAreaAction, m_addToApplyAreaAction,
                            m_removeApplyAreaAction})
        action->setEnabled(false);
    connect(m_addToSampleAreaAction, &QAction::triggered, this, &MultiBatchGraphicsScene::signal_addToSampleAreaAction);
    connect(m_removeSampleAreaAction, &QAction::triggered, this,
            &MultiBatchGraphicsScene::signal_removeSampleAreaAction);
    connect(m_addToApplyAreaAction, &QAction::triggered, this, &MultiBatchGraphicsScene::signal_addToApplyAreaAction);
    connect(m_removeApplyAreaAction, &QAction::triggered, this,
            &MultiBatchGraphicsScene::signal_removeApplyAreaAction);
    // A scene is no widget and can't be the menu's parent, so the destructor deletes the menu. The
    // actions are children of the scene.
    m_sceneMenu = new QMenu(QStringLiteral("SceneMenu"));
    m_sceneMenu->addAction(m_addToSampleAreaAction);
    m_sceneMenu->addAction(m_removeSampleAreaAction);
    m_sceneMenu->addAction(m_addToApplyAreaAction);
    m_sceneMenu->addAction(m_removeApplyAreaAction);
    m_sceneMenu->setStyleSheet(
        MultiBatchViews::styleSheetText(QStringLiteral(":/multibatchresource/style/multibatchview.css"), false));
}

MultiBatchGraphicsScene::~MultiBatchGraphicsScene()
{
    destroyItemsInScene();
    delete m_sceneMenu;
}

// Replaces the whole content, lamp panels included. Use addCabinet to add one cabinet to what is
// already there.
void MultiBatchGraphicsScene::addCabinets(const QList<CabinetInfo *> &cabinets)
{
    destroyItemsInScene();
    for (CabinetInfo *cabinet : cabinets)
        addCabinet(cabinet);
}

void MultiBatchGraphicsScene::addCabinet(CabinetInfo *cabinet)
{
    if (!cabinet)
        return;
    auto *item = new MultiBatchGraphicsItem(true, cabinet, nullptr);
    addItem(item);
    connect(item, &MultiBatchGraphicsItem::signal_itemDoubleClick, this,
            &MultiBatchGraphicsScene::signal_itemDoubleClick, Qt::UniqueConnection);
    m_items << item;
    const double angle = cabinet->getRotationAngle();
    // The rotation centre is given in scene coordinates, but the item wants it relative to itself.
    // A cabinet at (100, 50) with its centre at (164, 114) gets the origin (64, 64). The position
    // must therefore be set before, as the item's constructor does.
    if (std::fabs(angle) > 1e-6)
        rotateItem(item, angle, cabinet->getRotationCenter() - item->scenePos());
}

void MultiBatchGraphicsScene::addLampPanels(const QList<LampPanelInfo *> &panels, CabinetInfo *cabinet)
{
    destroyItemsInScene();
    for (LampPanelInfo *panel : panels)
        addLampPanel(panel, cabinet);
}

// The new item takes ownership of the panel, so the caller must not delete it or add it twice.
// Double clicks are not forwarded for lamp panels.
void MultiBatchGraphicsScene::addLampPanel(LampPanelInfo *panel, CabinetInfo *cabinet)
{
    auto *item = new MultiBatchGraphicsItem(false, cabinet, panel);
    addItem(item);
    m_items << item;
}

void MultiBatchGraphicsScene::destroyItemsInScene()
{
    // The member list is emptied before the first delete, so it never holds pointers to destroyed
    // items. Lamp items take their panel descriptions with them.
    const QList<QGraphicsItem *> items = m_items;
    m_items.clear();
    for (QGraphicsItem *item : items) {
        removeItem(item);
        delete item;
    }
}

void MultiBatchGraphicsScene::selectAll()
{
    QPainterPath path;
    path.addRect(sceneRect());
    setSelectionArea(path, Qt::IntersectsItemShape);
}

void MultiBatchGraphicsScene::setSceneBackgroundColor(const QColor &color)
{
    setBackgroundBrush(QBrush(color));
}

// The angle is in radians here, while rotateItem takes degrees. Turning (10, 0) about (0, 0) by
// half of pi gives (0, 10), which is clockwise on screen because y grows downwards.
QPointF MultiBatchGraphicsScene::calculatePositionAfterRotation(const QPointF &point, const QPointF &centre,
                                                                const double &angle)
{
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    return QPointF(dx * std::cos(angle) - dy * std::sin(angle) + centre.x(),
                   dx * std::sin(angle) + dy * std::cos(angle) + centre.y());
}

void MultiBatchGraphicsScene::rotateItem(QGraphicsItem *item, double angle, const QPointF &origin)
{
    if (!item)
        return;
    item->setTransformOriginPoint(origin);
    item->setRotation(angle);
}

// A right click on a selected item keeps the selection, so the menu can act on several items. A
// click on an unselected one selects what lies under the cursor and deselects the rest: with three
// cabinets selected elsewhere, only the clicked one remains. On empty ground everything is
// deselected and no signal is sent, but the menu still opens.
void MultiBatchGraphicsScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    const QList<QGraphicsItem *> under =
        items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder);
    bool anyUnder = false;
    for (QGraphicsItem *item : under) {
        if (item->type() != MultiBatchGraphicsItem::Type)
            continue;
        anyUnder = true;
        if (item->isSelected()) {
            // The signal goes out before the menu opens, so directly connected slots can still
            // enable or disable the actions.
            emit signal_itemSelected();
            m_sceneMenu->popup(event->screenPos());
            return;
        }
        item->setSelected(true);
    }
    if (anyUnder)
        emit signal_itemSelected();
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all)
        if (item->type() == MultiBatchGraphicsItem::Type && !under.contains(item))
            item->setSelected(false);
    m_sceneMenu->popup(event->screenPos());
}

void MultiBatchGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The standard handling changes the selection, so it must run before the signal. The signal
    // follows each release, even if the selection stayed the same.
    QGraphicsScene::mouseReleaseEvent(event);
    emit signal_itemSelected();
}

MultiBatchGraphicsView::MultiBatchGraphicsView(QWidget *parent) : QGraphicsView(parent) {}

bool MultiBatchGraphicsView::event(QEvent *event)
{
    if (event->type() == QEvent::FocusAboutToChange) {
        if (m_contentWidget)
            m_contentWidget->clearFocus();
        return false;
    }
    if (event->type() == QEvent::Gesture && m_contentWidget) {
        auto *gestureEvent = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gestureEvent->gesture(Qt::PinchGesture))) {
            // The new factor is compared with the stored one, then replaces it: going from 1.0 to
            // 1.2 zooms in, and from 1.2 to 1.1 zooms out. An equal factor counts as zooming out.
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                if (pinch->scaleFactor() > m_lastPinchScale)
                    m_contentWidget->zoomIn();
                else
                    m_contentWidget->zoomOut();
                m_lastPinchScale = pinch->scaleFactor();
            }
        }
    }
    return QGraphicsView::event(event);
}

void MultiBatchGraphicsView::wheelEvent(QWheelEvent *event)
{
    // With Control held the wheel zooms one step per event and the event ends here, so the view
    // doesn't scroll as well. A vertical delta of zero also zooms out.
    if (m_contentWidget && (event->modifiers() & Qt::ControlModifier)) {
        if (event->angleDelta().y() > 0)
            m_contentWidget->zoomIn();
        else
            m_contentWidget->zoomOut();
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}
