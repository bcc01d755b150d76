/*
 * Declares the scene items that make up a pair of device cards: the cards, the frame around them,
 * the lines between them and two buttons. The classes inherit QObject beside a graphics item, so
 * that moves and clicks can travel as signals; QObject stands first because moc requires it. A
 * card reports its moves, the group follows with frame, lines and buttons, and a click on a button
 * leaves the group as a signal that names the group.
 */
#pragma once

#include <QGraphicsItem>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QImage>
#include <QObject>
#include <QPointer>

class DeviceBaseInfo;
class HotBackupDeviceWidget;
class QGraphicsProxyWidget;

namespace HotBackupItemType {
// type() returns these, so a QGraphicsItem pointer can be checked before a static_cast, as
// addDeviceItem() does. They lie above UserType (65536), which makes Device 65570, and must differ
// from the other item types in the scene.
constexpr int Close = QGraphicsItem::UserType + 30;
constexpr int Exchange = QGraphicsItem::UserType + 31;
constexpr int Group = QGraphicsItem::UserType + 32;
constexpr int Line = QGraphicsItem::UserType + 33;
constexpr int Device = QGraphicsItem::UserType + 34;
} // namespace HotBackupItemType

// Carries one device card on the scene and keeps it inside the scene.
class HotBackupDeviceitem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    // Fixed size of the item; the line geometry of a pair falls back on it when an item carries no
    // device card.
    static constexpr int ItemWidth = 510;
    static constexpr int ItemHeight = 142;

    explicit HotBackupDeviceitem(QWidget *deviceWidget);

    int type() const override { return HotBackupItemType::Device; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Null when the carried widget is not a HotBackupDeviceWidget.
    HotBackupDeviceWidget *getDeviceWidget() const;
    QGraphicsProxyWidget *proxy() const { return m_proxy; }
    // While set, moves are neither held inside the scene nor announced, so a pair's frame does not
    // follow them.
    void setIsAdding(bool adding) { m_adding = adding; }
    bool isAdding() const { return m_adding; }
    // Makes setPosInScene() keep room for the partner below; the slave flag keeps it above. If
    // both are set, the master flag wins.
    void setIsMaster(bool master) { m_master = master; }
    bool isMaster() const { return m_master; }
    void setIsSlave(bool slave) { m_slave = slave; }
    bool isSlave() const { return m_slave; }
    bool getHasMasterOrSlaveDevice() const { return m_master || m_slave; }
    void setPosInScene();

public slots:
    void slot_rightArrowClicked();
    void slot_deleteLine(const QString &text, int mstPortID);

signals:
    void signal_itemPressed();
    void signal_rightArrowClicked(HotBackupDeviceitem *item);
    // Carries scene coordinates, taken after the card has been held inside the scene.
    void signal_itemPosChanged(qreal x, qreal y);
    void signal_deleteLine(HotBackupDeviceitem *item, const QString &text, int mstPortID);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int m_width = ItemWidth;
    int m_height = ItemHeight;
    QImage m_background;
    QWidget *m_widget = nullptr;
    QGraphicsProxyWidget *m_proxy = nullptr;
    // Set from a double click until the release, to keep the card from being dragged.
    bool m_doubleClicked = false;
    bool m_master = false;
    bool m_slave = false;
    bool m_adding = false;
    // True while setPosInScene() corrects the position, so that its own setPos() calls are not
    // handled as moves.
    bool m_clamping = false;
};

// The close button at the upper right corner of a pair's frame.
class HotBackupCloseItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    HotBackupCloseItem();
    int type() const override { return HotBackupItemType::Close; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void singal_itemClicked();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // Hides QGraphicsItem::show(), so code that wants to make the button visible uses
    // setVisible().
    void show(const QImage &image);
    // Side of the square that takes the mouse, centred on the item's position.
    double m_edge = 16.0;
    QImage m_hover, m_pressed, m_normal, m_current;
};

// The button between the two devices of a pair that swaps their roles.
class HotBackupExchangeItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    HotBackupExchangeItem();
    int type() const override { return HotBackupItemType::Exchange; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    bool isEnable() const { return m_enabled; }
    // Changes the picture along with the flag. The flag is separate from
    // QGraphicsItem::isEnabled(), and the item goes on receiving events.
    void setIsEnable(bool enabled);

signals:
    void singal_itemClicked();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void show(const QImage &image);
    double m_edge = 20.0;
    QImage m_normal, m_pressed, m_hover, m_current, m_disabled;
    bool m_enabled = true;
};

// One straight connecting line.
class HotBackupLineItem : public QObject, public QGraphicsLineItem
{
    Q_OBJECT
public:
    HotBackupLineItem();
    int type() const override { return HotBackupItemType::Line; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void setLinePos(const QPointF &from, const QPointF &to) { setLine(QLineF(from, to)); }
    // Only stores the pointer; the line does not own the device.
    void setMasterDevInfo(DeviceBaseInfo *device) { m_master = device; }
    DeviceBaseInfo *masterDevInfo() const { return m_master; }

private:
    DeviceBaseInfo *m_master = nullptr;
};

// The frame that binds a master card and its backup card into a pair.
class HotBackupGroupItem : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT
public:
    HotBackupGroupItem();
    ~HotBackupGroupItem() override;

    int type() const override { return HotBackupItemType::Group; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Meant for a group that has no cards yet: it creates the lines and connects the master's
    // moves.
    void addDeviceItem(QGraphicsItem *master, QGraphicsItem *slave);
    // Takes the master card's top left corner and places frame, lines and buttons from it.
    void updateGroupPos(const double &x, const double &y);

    HotBackupCloseItem *closeItem() const { return m_close; }
    HotBackupExchangeItem *exchangeItem() const { return m_exchange; }
    // Leaves out lines that have been deleted meanwhile.
    QList<HotBackupLineItem *> lsLines() const;
    QList<QLineF> lineSegments() const { return m_segments; }
    int portSpan() const { return m_span; }
    HotBackupDeviceitem *devMaster() const { return m_masterItem; }
    HotBackupDeviceitem *devSlave() const { return m_slaveItem; }
    // Stores the pointer only; the connection to the master's moves is handed over in
    // slot_exchangeItemClicked().
    void setDeviceMasterItem(HotBackupDeviceitem *item) { m_masterItem = item; }
    void setDeviceSlaveItem(HotBackupDeviceitem *item) { m_slaveItem = item; }
    DeviceBaseInfo *masterDeviceInfo() const { return m_masterInfo; }
    // addDeviceItem() does not fill the two device infos; they stay null until set from outside.
    void setMasterDeviceInfo(DeviceBaseInfo *device) { m_masterInfo = device; }
    DeviceBaseInfo *slaveDeviceInfo() const { return m_slaveInfo; }
    void setSlaveDeviceInfo(DeviceBaseInfo *device) { m_slaveInfo = device; }

public slots:
    void slot_closeItemClicked();
    void slot_exchangeItemClicked();
    // Selects both cards so that they can be dragged as a pair.
    void slot_deviceItemPressed();
    void slot_posChanged(qreal x, qreal y);

signals:
    void singal_closeItemClicked(HotBackupGroupItem *group);
    void singal_exchangeItemClicked(HotBackupGroupItem *group);

private:
    double m_width = 550.0;
    // Two cards of 142 and the gap of 30 between them.
    double m_height = 314.0;
    double m_margin = 10.0;
    // Width over which the port lines are spread; a model with IsSupportBackupAlone loses
    // m_spanReduction and gets 466.
    double m_fullSpan = 482.0;
    double m_spanReduction = 16.0;
    int m_span = 482;
    int m_lineCount = 0;
    // Top left corner of the frame, equal to the position of the card that leads it.
    double m_x = 0;
    double m_y = 0;
    // Relative to the leading card's corner, as m_segments is, so a move only has to add the new
    // position.
    QPointF m_exchangeOffset;
    DeviceBaseInfo *m_masterInfo = nullptr;
    DeviceBaseInfo *m_slaveInfo = nullptr;
    // Not owned: the destructor deletes the buttons and lines but leaves the cards alone.
    HotBackupDeviceitem *m_masterItem = nullptr;
    HotBackupDeviceitem *m_slaveItem = nullptr;
    // The scene may delete these first when it is destroyed.
    QPointer<HotBackupCloseItem> m_close;
    QPointer<HotBackupExchangeItem> m_exchange;
    QList<QPointer<HotBackupLineItem>> m_lines;
    QList<QLineF> m_segments;
};
