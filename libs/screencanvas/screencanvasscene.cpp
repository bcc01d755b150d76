/*
 * Fills a graphics scene from cabinet records. The page kind looks up a factory in m_creators, the
 * new item goes into both the scene and m_items, and a record with an angle gets its item turned
 * about a centre given in scene coordinates. A refill first deletes what m_items lists; an item
 * added to the scene by other means is not part of that.
 */
#include "screencanvasscene.h"

#include "cabinetbaseitem.h"
#include "screenmodel.h"
#include "specialisedcabinetitems.h"

#include <QtMath>

CabinetBaseItem *createDefaultCabinet(CabinetInScreenModelData *cabinet)
{
    return new CabinetBaseItem(cabinet);
}

CabinetBaseItem *createErrorRateCabinet(CabinetInScreenModelData *cabinet)
{
    return new ErrorRateCabinetItem(cabinet);
}

CabinetBaseItem *createWithMonitorCardCabinet(CabinetInScreenModelData *cabinet)
{
    return new MonitorCardConfigItem(cabinet);
}

CabinetBaseItem *createWithFanCabinet(CabinetInScreenModelData *cabinet)
{
    return new FanCabinetItem(cabinet);
}

CabinetBaseItem *createWithPowerSupplyCabinet(CabinetInScreenModelData *cabinet)
{
    return new PowerSupplyCabinetItem(cabinet);
}

ScreenCanvasScene::ScreenCanvasScene()
    : QGraphicsScene(nullptr)
{
    // Without an index a lookup walks the items one by one, but adding or moving them costs no
    // index upkeep.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    setBackgroundBrush(QBrush(QColor(120, 119, 119), Qt::SolidPattern));
    // A kind without an entry in this map makes addCabinet() return without adding anything.
    m_creators.insert(DefaultCabinet, &createDefaultCabinet);
    m_creators.insert(ErrorRateCabinet, &createErrorRateCabinet);
    m_creators.insert(WithMonitorCardCabinet, &createWithMonitorCardCabinet);
    m_creators.insert(WithFanCabinet, &createWithFanCabinet);
    m_creators.insert(WithPowerSupplyCabinet, &createWithPowerSupplyCabinet);
}

ScreenCanvasScene::~ScreenCanvasScene()
{
    destroyItemsInScene();
}

void ScreenCanvasScene::addCabinets(const QList<CabinetInScreenModelData *> &cabinets, enum_CabinetType kind)
{
    destroyItemsInScene();
    for (CabinetInScreenModelData *cabinet : cabinets)
        addCabinet(cabinet, kind);
}

void ScreenCanvasScene::addCabinet(CabinetInScreenModelData *cabinet, enum_CabinetType kind)
{
    if (!cabinet)
        return;
    const CabinetItemCreator creator = m_creators.value(kind, nullptr);
    if (!creator)
        return;
    CabinetBaseItem *item = creator(cabinet);
    addItem(item);
    m_items.append(item);

    const double angle = cabinet->getRotationAngle();
    // An angle within about a millionth of a degree of zero, on either side, counts as no
    // rotation.
    if (qAbs(angle) <= double(0.000001f))
        return;
    const QPointF centre(cabinet->getRotationCenterX(), cabinet->getRotationCenterY());
    // With rotation 0 scenePos() is the item's plain position, whatever the origin. The next call
    // relies on that to turn the scene centre into item coordinates: centre (100, 50) and an item
    // at (80, 40) give the origin (20, 10).
    rotateItem(item, 0, centre);
    rotateItem(item, angle, centre - item->scenePos());
}

void ScreenCanvasScene::destroyItemsInScene()
{
    // The member list is emptied before the first delete, so it holds no pointer to a deleted item
    // while the loop runs.
    const QList<QGraphicsItem *> items = m_items;
    m_items.clear();
    for (QGraphicsItem *item : items) {
        // removeItem() hands ownership back from the scene, which makes the delete ours to do.
        removeItem(item);
        delete item;
    }
}

void ScreenCanvasScene::setSceneBackgroundColor(const QColor &color)
{
    setBackgroundBrush(QBrush(color, Qt::SolidPattern));
}

QPointF ScreenCanvasScene::calculatePositionAfterRotation(const QPointF &point, const QPointF &centre, double angle)
{
    const double c = qCos(angle);
    const double s = qSin(angle);
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    // A plain rotation about centre: (2, 1) about (1, 1) by a quarter turn has dx 1 and dy 0 and
    // lands on (1, 2), clockwise on a scene whose y axis points down.
    return QPointF(dx * c - dy * s + centre.x(), dx * s + dy * c + centre.y());
}

void ScreenCanvasScene::rotateItem(QGraphicsItem *item, double angle, const QPointF &origin)
{
    if (!item)
        return;
    // The origin is in the item's own coordinates, so a scene point has to be converted before the
    // call.
    item->setTransformOriginPoint(origin);
    item->setRotation(angle);
}

void ScreenCanvasScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
}

void ScreenCanvasScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
}

void ScreenCanvasScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
}

void ScreenCanvasScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
}
