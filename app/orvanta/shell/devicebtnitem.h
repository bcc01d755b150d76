/*
 * Declares a canvas button that is both a QObject, for its click signal, and a QGraphicsItem, for
 * drawing and mouse input. It takes three picture paths and a scale from outside and reports a
 * press through signal_itemClicked. The state getters show what the last events and the last size
 * calculation left behind.
 */
#pragma once

#include "itemcursor.h"

#include <QGraphicsItem>
#include <QObject>

class QSvgRenderer;

// A small square button on the screen canvas that draws one of three SVG
// pictures and grows when the view zooms out or in, so that it stays usable.
class DeviceBtnItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // A number of its own above UserType lets type() and qgraphicsitem_cast tell this class from
    // other items.
    enum { Type = QGraphicsItem::UserType + 15 };

    explicit DeviceBtnItem(QGraphicsItem *parent = nullptr);
    ~DeviceBtnItem() override;

    void setDeviceBtnItemImg(const QString &normal, const QString &hover, const QString &pressed);
    void setCurrentScale(double scale);
    void getCurrentSize();
    int getItemSize() const { return static_cast<int>(m_itemSize); }
    // Takes effect at the next size calculation; currentSide stays as it was until then.
    void setItemSize(int size) { m_itemSize = size; }
    double currentSide() const { return m_currentSide; }
    double currentScale() const { return m_currentScale; }
    bool isPressed() const { return m_pressed; }
    QString currentPicture() const { return m_currentPicture; }
    // Between the hover's enter and leave: the hover picture shows.
    bool isHovered() const { return m_hovered; }
    const ItemCursor &ownCursor() const { return m_cursor; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void signal_itemClicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QSvgRenderer *m_renderer = nullptr;
    // Path last set by an event handler or chosen by paint; an empty path draws nothing.
    QString m_currentPicture;
    QString m_normalPicture;
    QString m_hoverPicture;
    QString m_pressedPicture;
    ItemCursor m_cursor;
    bool m_pressed = false;
    bool m_hovered = false;
    double m_itemSize = 20.0;
    // Lower limit of the side: an item size of 10 at scale 1 still gives a side of 20.
    double m_minSide = 20.0;
    double m_currentSide = 20.0;
    double m_currentScale = 1.0;
};
