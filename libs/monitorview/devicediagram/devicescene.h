#pragma once

#include "devicewidget.h"
#include "monitorview_export.h"

#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLineF>
#include <QList>
#include <QPainter>

class BackInfoModelData;
class DeviceModelData;
class MonitorStoreController;

// Item kinds of the device diagram.
enum DeviceDiagramItemType {
    GroupItemType = 0x10020,
    LineItemType = 0x10021,
    MonitorDeviceItemType = 0x10022,
    DeviceProxyItemType = 0x115B4,
};

// Shows a widget as a picture of itself inside the scene.
template <class Widget>
class GraphicsProxyWidget : public QGraphicsProxyWidget
{
public:
    explicit GraphicsProxyWidget(QGraphicsItem *parent = nullptr)
        : QGraphicsProxyWidget(parent)
    {
    }

    int type() const override { return DeviceProxyItemType; }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (QWidget *embedded = widget())
            painter->drawPixmap(0, 0, embedded->grab());
    }
    void setItemSize(const QSizeF &size)
    {
        prepareGeometryChange();
        m_size = size;
    }
    QSizeF itemSize() const { return m_size; }

private:
    QSizeF m_size{10, 10};
};

// The box of one device card.
class MONITORVIEW_EXPORT MonitorDeviceitem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    explicit MonitorDeviceitem(QWidget *widget);

    int type() const override { return MonitorDeviceItemType; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Takes the size of the (rebuilt) card it already holds.
    void setDevWidget(DeviceWidget *widget);
    QWidget *devWidget() const { return m_widget; }
    int itemWidth() const { return m_width; }
    int itemHeight() const { return m_height; }
    void setItemWidth(const int &width);
    void setItemHeight(const int &height);
    GraphicsProxyWidget<DeviceWidget> *proxy() const { return m_proxy; }

private:
    int m_width = 600;
    int m_height = 128;
    QWidget *m_widget = nullptr;
    GraphicsProxyWidget<DeviceWidget> *m_proxy = nullptr;
};

// One connector line between a master port and its backup port.
class MONITORVIEW_EXPORT LineItem : public QObject, public QGraphicsLineItem
{
    Q_OBJECT
public:
    LineItem();
    int type() const override { return LineItemType; }
    void setLinePos(const QPointF &from, const QPointF &to) { setLine(QLineF(from, to)); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};

// The dashed frame around the two devices of a two-device backup, with one
// connector line per port. The lines are scene items of their own.
class MONITORVIEW_EXPORT GroupItem : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT
public:
    GroupItem();

    int type() const override { return GroupItemType; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setPortCount(int count) { m_portCount = count; }
    void addDeviceItem(QGraphicsItem *master, QGraphicsItem *slave);
    void updateGroupPos(const double &x, const double &y);
    QList<LineItem *> lsLines() const { return m_lines; }

private:
    double m_frameWidth = 550.0;
    double m_frameHeight = 285.0;
    double m_margin = 10.0;
    double m_portSpan = 482.0;
    int m_lineCount = 0;
    double m_x = 0;
    double m_y = 0;
    MonitorDeviceitem *m_master = nullptr;
    MonitorDeviceitem *m_slave = nullptr;
    QList<LineItem *> m_lines;
    QList<QLineF> m_lineGeometry;
    int m_portCount = 16;
};

// The picked sending device: its inputs, or its output ports with their
// hot-backup relations. One card per kind of picture, shown in a box.
class MONITORVIEW_EXPORT DeviceScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit DeviceScene(MonitorStoreController *controller);
    ~DeviceScene() override;

    void initItem();
    void updateWidgetState(DeviceWidgetState state, DeviceModelData *device);
    // The partner and relations of the next updateWidgetState, which uses
    // and then drops them: they are the store's records.
    void setSlvDeviceouter(DeviceModelData *device) { m_slaveDevice = device; }
    void setListBackInfoModelData(const QList<BackInfoModelData *> &relations) { m_relations = relations; }
    void setBackupInfoOfDiffDevices();
    void showSceneItem();
    void updateLanguage();

    MonitorDeviceitem *boxOf(DeviceWidgetState state, bool slave = false) const;
    GroupItem *groupItem() const { return m_group; }

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    MonitorDeviceitem *m_outerMasterBox = nullptr;
    MonitorDeviceitem *m_outerSlaveBox = nullptr;
    DeviceWidget *m_inputWidget = nullptr;
    MonitorDeviceitem *m_inputBox = nullptr;
    DeviceWidget *m_noBackupWidget = nullptr;
    MonitorDeviceitem *m_noBackupBox = nullptr;
    DeviceWidget *m_innerWidget = nullptr;
    MonitorDeviceitem *m_innerBox = nullptr;
    DeviceWidget *m_deviceBackupWidget = nullptr;
    MonitorDeviceitem *m_deviceBackupBox = nullptr;
    DeviceWidget *m_outerMasterWidget = nullptr;
    DeviceWidget *m_outerSlaveWidget = nullptr;
    GroupItem *m_group = nullptr;
    DeviceModelData *m_slaveDevice = nullptr;
    QList<BackInfoModelData *> m_relations;
    MonitorStoreController *m_controller = nullptr;
    int m_outerSceneHeight = 300;
};
