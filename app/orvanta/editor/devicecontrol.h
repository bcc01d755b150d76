#pragma once

#include "editortypes.h"

#include "shell/devicebtnitem.h"

#include <QColor>
#include <QFont>
#include <QGraphicsObject>

class DeviceBaseInfo;
class QGraphicsTextItem;

// The dashed frame around the cabinets of one sending card on a screen.
class DeviceControl : public QGraphicsObject
{
    Q_OBJECT
public:
    DeviceControl(unsigned short index, DeviceBaseInfo *device, const QString &name);
    ~DeviceControl() override;

    int type() const override { return EditorItem::Device; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void addToDevice(QGraphicsItem *cabinet);
    void removeFromDevice(QGraphicsItem *cabinet);
    void updatePosition(QGraphicsItem *cabinet = nullptr);
    void updateRectArea();
    void setPtOffset(const QPoint &offset);
    QPoint ptOffset() const { return m_offset; }
    void setSzGroup(const QSize &size);
    QSize szGroup() const { return m_groupSize; }
    QPointF location() const { return m_minPos - QPointF(m_offset); }
    QRectF getRectArea() const { return m_area; }
    void setRectArea(const QRectF &area) { m_area = area; }
    void updateMinPos(const QPointF &pos) { m_minPos = pos; }
    QList<QGraphicsItem *> cabinetControlsInDevice() const { return m_cabinets; }
    bool isAllSelected() const;
    QList<QRectF> getEdgeRects() const;
    bool isCurrPosInEdgeRegion(const QPointF &pos, const QList<QRectF> &rects) const;
    QString name() const { return m_name; }

    void setCabinetsSelectedInCurrDevice(bool select);
    bool selectionIsItsCabinets() const;
    void setCurrentScale(double scale);
    void updateInfoPos();
    // While a screen's cabinets arrive one by one the labels wait: each
    // placement looks for cabinets under them, a pass that grows with the
    // screen. Released, they are placed once.
    void holdLabels(bool hold);
    bool getBIsEnableEditMode() const { return m_editMode; }
    void setBIsEnableEditMode(bool on) { m_editMode = on; }
    DeviceBtnItem *getImgBtnItemOperate() const { return m_button; }
    DeviceBaseInfo *pInfo() const { return m_device; }
    DeviceBaseInfo *getDeviceInfo() const { return m_device; }
    void setDeviceInfo(DeviceBaseInfo *device);
    QColor colorNormal() const { return m_normalColor; }
    void setColorNormal(const QColor &c) { m_normalColor = c; }
    QColor colorSelected() const { return m_selectedColor; }
    void setColorSelected(const QColor &c) { m_selectedColor = c; }
    void setStrName(const QString &name) { m_name = name; }
    QGraphicsTextItem *titleItem() const { return m_title; }
    const ItemCursor &ownCursor() const { return m_cursor; }

    // The frame's offset into its cabinets' records, which the project keeps.
    void writeOffsetToCabinets();

public slots:
    void cabinetPosChanged(QGraphicsItem *cabinet);
    void showDevice(bool visible = true, bool selectCabinets = true);
    void slot_recalculateInfoPos() { m_labelsDirty = true; }
    void slot_enterEidtMode();

signals:
    void signal_deviceCtrlMoving(QList<QGraphicsItem *> cabinets, QPointF offset, QPointF start, QPointF end, bool undo);
    void signal_selectCabinetsInDevice(DeviceControl *device);
    void signal_enterEditMode(DeviceControl *device, bool enter);
    void signal_setDefaultCursor();
    void signal_deviceCtrlMoveStop(DeviceControl *device, QPointF offset, QPointF start, QPointF end);
    // The frame's area moved or changed size (its offset, its cabinets).
    void signal_areaChanged();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    bool supportsRotation() const;

    unsigned short m_index = 0;
    QString m_name;
    DeviceBaseInfo *m_device = nullptr;
    QColor m_normalColor = Qt::white;
    QColor m_selectedColor = QColor(67, 171, 244);
    QPointF m_minPos;
    // Positions of the cabinets of a plain frame, counted per value, so the
    // corner follows adds and removals without a pass over all cabinets.
    QMap<double, int> m_xs;
    QMap<double, int> m_ys;
    QHash<QGraphicsItem *, QPointF> m_indexedPos;
    void indexPosition(QGraphicsItem *item, const QPointF &pos);
    void unindexPosition(QGraphicsItem *item);
    void rebuildPositionIndex();
    // Whether the index holds every cabinet at the place it has now.
    bool positionIndexCurrent() const;
    bool m_minPosSet = false;
    QPoint m_offset;
    QSize m_groupSize = QSize(-1, -1);
    QRectF m_area;
    QFont m_font;
    double m_textHeight = 12;
    QGraphicsTextItem *m_title = nullptr;
    DeviceBtnItem *m_button = nullptr;
    QList<QGraphicsItem *> m_cabinets;
    QPointF m_lastScenePos;
    QPointF m_areaOriginAtPress;
    double m_mirror = 1;
    double m_edgeWidth = 12;
    double m_scale = 1;
    bool m_editMode = false;
    bool m_pressed = false;
    bool m_firstLeave = true;
    ItemCursor m_cursor;
    bool m_labelsDirty = false;
    bool m_labelsHeld = false;
};
