/*
 * Ties a page kind to the function that makes its items, so the kind alone decides which item
 * class fills the scene. addCabinets() replaces the listed items, addCabinet() adds to them, and
 * destroyItemsInScene() empties the list.
 */
#pragma once

#include "screencanvas_export.h"

#include <QGraphicsScene>
#include <QList>
#include <QMap>

class CabinetBaseItem;
class CabinetInScreenModelData;

// The kind of page that fills the scene; it chooses the item class.
enum enum_CabinetType : int {
    DefaultCabinet = 0,
    ErrorRateCabinet = 1,
    WithMonitorCardCabinet = 2,
    WithFanCabinet = 3,
    WithPowerSupplyCabinet = 4,
};

using CabinetItemCreator = CabinetBaseItem *(*)(CabinetInScreenModelData *);

// These share one signature so that they fit CabinetItemCreator. The returned item is the caller's
// until a scene takes it. A new kind needs an enum value, such a function and an entry in the
// scene's constructor.
SCREENCANVAS_EXPORT CabinetBaseItem *createDefaultCabinet(CabinetInScreenModelData *cabinet);
SCREENCANVAS_EXPORT CabinetBaseItem *createErrorRateCabinet(CabinetInScreenModelData *cabinet);
SCREENCANVAS_EXPORT CabinetBaseItem *createWithMonitorCardCabinet(CabinetInScreenModelData *cabinet);
SCREENCANVAS_EXPORT CabinetBaseItem *createWithFanCabinet(CabinetInScreenModelData *cabinet);
SCREENCANVAS_EXPORT CabinetBaseItem *createWithPowerSupplyCabinet(CabinetInScreenModelData *cabinet);

// The scene of one screen's cabinets. It owns the items it created and
// deletes them when it is refilled.
class SCREENCANVAS_EXPORT ScreenCanvasScene : public QGraphicsScene
{
    Q_OBJECT
public:
    ScreenCanvasScene();
    ~ScreenCanvasScene() override;

    void addCabinets(const QList<CabinetInScreenModelData *> &cabinets, enum_CabinetType kind);
    // A null record adds nothing; the same record given twice makes two items.
    void addCabinet(CabinetInScreenModelData *cabinet, enum_CabinetType kind);
    void destroyItemsInScene();

    double scale() const { return m_scale; }
    // Only stored: no item is resized or repainted by it.
    void setScale(const double &scale) { m_scale = scale; }
    void setSceneBackgroundColor(const QColor &color);

    // The angle is in radians here, but in degrees for rotateItem().
    static QPointF calculatePositionAfterRotation(const QPointF &point, const QPointF &centre, double angle);
    static void rotateItem(QGraphicsItem *item, double angle, const QPointF &origin);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    double m_scale = 1.0;
    // Each pointer must stay valid until destroyItemsInScene(), so nothing else may delete a
    // listed item.
    QList<QGraphicsItem *> m_items;
    QMap<enum_CabinetType, CabinetItemCreator> m_creators;
};
