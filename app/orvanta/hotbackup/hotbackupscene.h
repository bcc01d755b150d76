/*
 * Holds the state that carries a pairing from mouse press to release, the maps that presets come
 * in through, and the lists of cards and groups. The preset setters merely store their values, so
 * they have to be called before initBackupItems, which turns them into cards and groups. Pairs
 * then change through the slots, and mapBackupInfoOuter and mapBackupInfoInner read the result.
 */
#pragma once

#include "hotbackuptypes.h"

#include <QGraphicsScene>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QSet>

class DeviceBaseInfo;
class HotBackupDeviceitem;
class HotBackupGroupItem;
class HotBackupLineItem;

// The edit area of the graphical editor: device cards, device pairs with
// their frames, and the port links kept in the shared store.
class HotBackupScene : public QGraphicsScene
{
    Q_OBJECT
public:
    HotBackupScene();
    ~HotBackupScene() override;

    void addDeviceItem(QWidget *widget, bool interactive);
    void cancelAddDevItem();
    // With destroying true the store and the links in it stay as they are.
    void deleteAllDeviceItems(bool destroying);
    void initBackupItems();
    // Works on m_master and m_slave, which must be set first.
    void setBackupInfoOfDiffDevices(bool fromPresets);
    bool isCurrentDevHaveData(DeviceBaseInfo *first, DeviceBaseInfo *second) const;

    QList<HotBackupDeviceitem *> lsDeviceItem() const { return m_deviceItems; }
    QList<HotBackupGroupItem *> groups() const { return m_groups; }
    HotBackupDeviceitem *itemUnderAddition() const { return m_adding; }
    HotBackupLineItem *connectingLine() const { return m_line; }
    QMap<DeviceBaseInfo *, DeviceBaseInfo *> mapBackupInfoOuter() const { return m_outer; }
    void setMapBackupInfoOuter(const QMap<DeviceBaseInfo *, DeviceBaseInfo *> &outer) { m_outer = outer; }
    void setMapBackupInfoOuterAdvance(const QSet<DeviceBaseInfo *> &devices) { m_presetDevices = devices; }
    // Not const: it refills m_inner from the cards.
    QMap<DeviceBaseInfo *, QList<BackInfo>> mapBackupInfoInner();
    void setMapBackupInfoInner(const QMap<DeviceBaseInfo *, QList<BackInfo>> &inner) { m_inner = inner; }
    void setMapDeviceBackState(const DeviceRoleMap &states) { m_states = states; }
    void setBackUpInfoAdvance(const HotBackupRelationMap &relations) { m_presetRelations = relations; }
    void clearBackupInfoOfAllDevice();
    // Deletes the group, so the pointer is invalid afterwards; null is accepted.
    void releaseGroupDestroySes(HotBackupGroupItem *group);
    void deletelineBySlaveDev(const BackInfo &relation, const QString &mstComName, const signed char &mstDevice,
                              const signed char &mstPort);

    // Grid place of the n-th card placed without the user.
    static QPointF gridPosition(int n);

public slots:
    void slot_groupDestroy(HotBackupGroupItem *pGroup);
    void slot_exchangePressed(HotBackupGroupItem *pGroup);
    void slot_deviceWidgetClosed(DeviceBaseInfo *devInfo);
    void slot_rightArrowClicked(HotBackupDeviceitem *devItem);
    void slot_deleteline(HotBackupDeviceitem *devItem, const QString &text, int mstPortID);
    void slot_backInfoChanged();

signals:
    void signal_itemAdded(DeviceBaseInfo *device);
    void signal_itemAddCanceled(DeviceBaseInfo *device);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    bool acceptsMaster(HotBackupDeviceitem *master, HotBackupDeviceitem *slave) const;
    static HotBackupDeviceitem *deviceItemOfProxy(QGraphicsItem *item);
    void dissolve(HotBackupGroupItem *group);
    void placeAddingItem(const QPointF &pos);
    HotBackupDeviceitem *addPresetCard(DeviceBaseInfo *device);

    // Offset of the arrow within a card, where a connecting line begins.
    int m_arrowX = 498;
    int m_arrowY = 71;
    int m_margin = 20;
    QList<HotBackupDeviceitem *> m_deviceItems;
    // Cards closed by the user, out of the scene but still owned here until deleteAllDeviceItems.
    QList<HotBackupDeviceitem *> m_closedItems;
    QList<HotBackupGroupItem *> m_groups;
    // Both roles point into m_deviceItems and must be cleared before their item goes.
    HotBackupDeviceitem *m_master = nullptr;
    HotBackupDeviceitem *m_slave = nullptr;
    // The card hanging at the mouse; it is in m_deviceItems as well.
    HotBackupDeviceitem *m_adding = nullptr;
    HotBackupLineItem *m_line = nullptr;
    QPointF m_lineStart;
    // Set during deleteAllDeviceItems to mute slot_deviceWidgetClosed.
    bool m_deleting = false;
    // True from the making of a pair by the user to the end of that mouse release.
    bool m_pairMade = false;
    QMap<DeviceBaseInfo *, QList<BackInfo>> m_inner;
    // Master device to slave device, compared by pointer.
    QMap<DeviceBaseInfo *, DeviceBaseInfo *> m_outer;
    DeviceRoleMap m_states;
    QSet<DeviceBaseInfo *> m_presetDevices;
    // Lists of links by port name; initBackupItems reads through the pointers, so the lists must
    // live until then.
    HotBackupRelationMap m_presetRelations;
};
