#pragma once

#include "adaptersettingthread.h"
#include "devicebaseinfo.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QStringList>

class Drawer;
class DrawerItem;
class EventArgs;
class NotifyRegisterErrorEventArgs;
class QVBoxLayout;

namespace Tovel {

class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class DrawerItemTovel;

// The controllers of every communication port as drawer items with one check
// box per device; keeps its model in step with the device adapter and makes
// one port current after every rebuild.
class BrowseDeviceTreeWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowseDeviceTreeWidget(QWidget *parent = nullptr);
    BrowseDeviceTreeWidget(QSize size, QWidget *parent);
    ~BrowseDeviceTreeWidget() override;

    void updateModel(const DeviceModelMap &model);
    void setDeviceBaseInfo(const QStringList &ports);
    void addDeviceBaseInfo(const QList<DeviceBaseInfo> &devices);
    void addOffLineDeviceBaseInfo(const QList<DeviceBaseInfo> &devices);
    void updateLanguage(const QString &language);
    void deviceCurRefresh(DeviceSendCardAssociateBase *selection);
    void initSelfFlag(bool flag) { m_bSelf = flag; }

    void buildDrawUI();
    void refreshModel(const DeviceModelMap &model);
    void addDrawItem(const QString &port, const QMap<int, DeviceSendCardParas *> &devices);
    void buildDrawContent(DrawerItemTovel *item);
    bool IsDeviceDeleted(const QList<DeviceBaseInfo> &devices);
    bool IsDeviceAdded(const QList<DeviceBaseInfo> &devices);
    bool IsDeviceChanged(const QList<DeviceBaseInfo> &devices);
    void IsDeviceHaveNew(const QList<DeviceBaseInfo> &devices);
    void IsDeviceEmptyIntree();
    void clearSelectFlag();
    void clearMapDevices();
    bool isSupportCurLang(int index) const;
    int deviceIsSupported(int index) const;
    void setCurrentItemPressed(DrawerItem *item);
    void setWorkSpaceShow(int index);
    void setDrawerItemHeight(int index);
    void rebuildUI(QSize size);

    QSize givenSize() const { return m_size; }
    DeviceModelMap model() const { return m_model; }
    Drawer *drawer() const { return m_pDrawer; }
    QList<DrawerItemTovel *> items() const { return m_items; }
    QString language() const { return m_strLanguage; }
    bool selfFlag() const { return m_bSelf; }
    // Sets dropped from the model that still wait to be freed.
    int pendingFreeCount() const { return m_dropped.size(); }

signals:
    void sigCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void sigCurrentDeviceChangeFailed(Tovel::DeviceSendCardAssociateBase *selection);
    void sigKeyPress(int key);
    void sigKeyRelease(int key);
    void sigDeviceHaveAdded(bool added);

public slots:
    void slot_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs *e);
    void slot_completeConnectAllController(void *object, EventArgs *e);
    void slot_autoUpdateController();
    void slot_selectCurrentItem(DrawerItem *item);
    void slot_checkAllItemContent(DrawerItem *item, bool checked);
    void slot_drawItemContentStateChandged(DrawerItem *item, int index);
    void slot_currentCheckBoxCheck(DrawerItem *item);
    void slot_checkAllHasClicked(DrawerItem *item);
    void slot_notifyIsShrink(DrawerItem *item);
    void slot_CurrentDeviceChange(Tovel::DeviceSendCardParas *paras);
    void slot_CurrentDeviceChangeFailed(Tovel::DeviceSendCardParas *paras);

private:
    QList<DeviceBaseInfo> readDeviceList() const;
    DeviceSendCardParas *representative(const QMap<int, DeviceSendCardParas *> &devices) const;
    bool fitsStrict(const DeviceSendCardParas *paras) const;
    void makePortCurrent();
    void chooseAsked();
    void notification(bool registerError);
    void clearItems();
    void drop(DeviceSendCardParas *paras);
    void releaseDropped();
    DeviceSendCardParas *newSet(const DeviceBaseInfo &info, bool selected);
    void announce(DeviceSendCardAssociateBase *selection);
    int indexOf(DrawerItem *item) const;

    QSize m_size{-1, -1};
    DeviceModelMap m_model;
    QVBoxLayout *m_pLayout = nullptr;
    Drawer *m_pDrawer = nullptr;
    QList<DrawerItemTovel *> m_items;
    QString m_strLanguage;
    bool m_bSelf = false;
    QList<QPointer<DeviceSendCardParas>> m_dropped;
    // Every set the tree made, until it is freed.
    QList<QPointer<DeviceSendCardParas>> m_made;
    QPointer<DeviceSendCardParas> m_announced;
    // The devices the host opened the plug-in for: chosen once the tree holds
    // one of them, whichever way its sets arrive.
    QList<DeviceBaseInfo> m_asked;
    // While this port is pressed for its chosen devices, its boxes keep their
    // selection flags instead of being unchecked and then all checked.
    DrawerItem *m_keptItem = nullptr;
};

} // namespace Tovel
