/*
 * Declares the scene item for one screen, joining QObject for the signal with QGraphicsItem for
 * drawing and input. Geometry is held as plain numbers that the owner sets, and dragging reads the
 * scene size from them.
 */
#pragma once

#include <QGraphicsItem>
#include <QObject>
#include <QString>

struct ScreenInfoInDevice;

// One screen of the sending card on the source canvas: a movable rectangle
// of the screen's size that stays inside the source while dragged and
// reports its position whenever it or its selection changes.
class RectItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    RectItem(double width, double height, const QString &label, QGraphicsItem *parent = nullptr);

    double rectWidth() const { return m_width; }
    void setRectWidth(double width);
    double rectHeight() const { return m_height; }
    void setRectHeight(double height);
    double sceneWidth() const { return m_sceneWidth; }
    // Takes effect at the next drag; an item already outside the new limit is not moved by this
    // call.
    void setSceneWidth(double width) { m_sceneWidth = width; }
    double sceneHeight() const { return m_sceneHeight; }
    void setSceneHeight(double height) { m_sceneHeight = height; }
    ScreenInfoInDevice *rectItemInfo() const { return m_info; }
    // The item just keeps the pointer: it does not read through it or delete it.
    void setRectItemInfo(ScreenInfoInDevice *info) { m_info = info; }
    QString label() const { return m_label; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QPainterPath shape() const override;

signals:
    // Carries the position in parent coordinates, with fractions dropped by the conversion to int.
    void itemPosChange(int x, int y);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    double m_width;
    double m_height;
    // Zero means no upper limit on dragging yet.
    double m_sceneWidth = 0;
    double m_sceneHeight = 0;
    ScreenInfoInDevice *m_info = nullptr;
    QString m_label;
};
