#pragma once

#include "screencanvas_export.h"

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <QSvgRenderer>

class CabinetInScreenModelData;

// Item types of the canvas items (the framework's user types start at 0x10000).
enum ScreenCanvasItemType {
    CabinetBaseItemType = 0x1000a,
    ErrorRateCabinetItemType = 0x1000b,
    FanCabinetItemType = 0x1000c,
    PowerSupplyCabinetItemType = 0x1000d,
    MonitorCardConfigItemType = 0x1000e,
};

// One cabinet of a monitored screen: a rectangle of its size in a state
// colour, with its chain position and an offline mark. The item works on its
// own copy of the cabinet record.
class SCREENCANVAS_EXPORT CabinetBaseItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit CabinetBaseItem(CabinetInScreenModelData *cabinet);
    ~CabinetBaseItem() override;

    int type() const override { return CabinetBaseItemType; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    CabinetInScreenModelData *getCabinetInfo() const { return m_cabinet; }
    // The item deletes the given record with itself; the previous one is the
    // caller's to delete.
    void setCabinetInfo(CabinetInScreenModelData *cabinet) { m_cabinet = cabinet; }

    QColor cabinetBackGroundColor() const { return m_background; }
    void setCabinetBackGroundColor(const QColor &color) { m_background = color; }
    QColor getCabinetHoverColor() const { return m_hover; }
    void setCabinetHoverColor(const QColor &color) { m_hover = color; }
    QColor getCabinetSelectColor() const { return m_select; }
    void setCabinetSelectColor(const QColor &color) { m_select = color; }
    QColor cabinetBorderColor() const { return m_border; }
    void setCabinetBorderColor(const QColor &color) { m_border = color; }
    void setCabinetOfflineBorderColor(const QColor &color);
    QString strCurrStatus() const { return m_status; }
    void setStrCurrStatus(const QString &status) { m_status = status; }
    QWidget *getWidget() const { return m_widget; }
    void setWidget(QWidget *widget) { m_widget = widget; }
    bool getIsSelect() const { return m_isSelect; }
    void setIsSelect(bool select) { m_isSelect = select; }
    void setIsDrawOffline(bool offline) { m_drawOffline = offline; }

signals:
    void signal_itemHoverEnter(QPointF pos);
    void signal_itemHoverLeave();
    void signal_itemDoubleClick();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

    int cabinetWidth() const;
    int cabinetHeight() const;
    // Where the cabinet's number is written, in item coordinates; empty when
    // the cabinet is too small for it.
    QRect numberRect() const;

private:
    static QFont numberFont();
    QString numberText() const;

    CabinetInScreenModelData *m_cabinet = nullptr;
    QColor m_background{153, 153, 153};
    QColor m_hover;
    QColor m_select;
    QColor m_border{84, 84, 84};
    QColor m_offline;
    QString m_status;
    QWidget *m_widget = nullptr;
    bool m_isSelect = false;
    QSvgRenderer m_offlineIcon;
    bool m_drawOffline = false;
};
