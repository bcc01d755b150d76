#pragma once

#include "shell/areas.h"
#include "shell/windowframe.h"

#include "adapter/devicepropertydata.h"
#include "devicerecords.h"
#include "structcabinet.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
#include <QStringList>

#include <functional>

class AddOffLineDevicesDialog;
class DeviceBaseInfo;
class DeviceCapability;
class DeviceDataAdapter;
class Drawer;
class DrawerItem;
class MainWindow;
class MainWindowColourTools;
class OfflinePortItemFrame;
class RowLineItem;
class ScreenInfPublisher;
struct StructMacthingDeviceInfo;

// The main window's devices: the device drawer, the window's current device
// list (online and offline devices, in drawer order), the refresh of the
// online devices and the cabinets' online marks, offline devices, matching
// offline devices to online ones, the hand-over of a device to the
// controller plug-in and the hot-backup ports. Everything runs on the main
// thread.
class MainWindowDevices : public QObject, public DeviceArea, public DeviceList
{
    Q_OBJECT
public:
    MainWindowDevices(MainWindow *window, DeviceDataAdapter *adapter, ScreenInfPublisher *publisher);
    ~MainWindowDevices() override;

    // ---- DeviceArea
    bool hasReportedDevices() const override { return !m_published.isEmpty(); }
    void refreshDevice() override;
    void reconnect() override { slot_reconnectClicked(); }
    void refresh() override { slot_refreshClicked(); }
    void addOfflineDevices() override { slot_addOfflineDevices(); }
    void clearOfflineDevices() override { slot_clearOfflineDevices(); }
    void clearOfflineDeviceList() override;
    // The beacon is the window's beacon area's, which stops it itself when
    // the window closes.
    bool isBeaconOn() const override { return false; }
    void switchBeaconOff() override {}
    void updateCabinetOnlineState() override { UpdateCabinetOnLineStatus(); }
    void setOnlineMode(bool online) override;
    void setPublishedDevices(const QList<DeviceBaseInfo *> &devices) override;
    void updateFromPublishedDevices() override;
    void clearDevices() override;
    void serverLost() override;

    // ---- DeviceList
    QObject *listObject() override { return this; }
    void onDevicesMatched(QObject *context, std::function<void()> done) override
    {
        connect(this, &MainWindowDevices::devicesMatched, context, std::move(done));
    }

    // ---- lists
    const QList<DeviceBaseInfo *> &currentDevices() const override { return m_devices; }
    const QList<DeviceBaseInfo *> &publishedDevices() const override { return m_published; }
    // The published devices that are online, in published order.
    QList<DeviceBaseInfo *> onlinePublishedDevices() const override;
    const QList<DevicePropertyData *> &readBackList() const { return m_readBack; }
    QMap<QString, QList<BackInfo>> &hotBackupRelations() { return m_hotBackup; }
    const StructCabinet &currentPort() const { return m_currentPort; }
    int lastPortIndex() const { return m_lastPortIndex; }
    DeviceBaseInfo *currentDevice() const override { return m_currentDevice; }
    DeviceCapability *currentCapability() const { return m_currentCapability; }
    DevicePropertyData *currentRecord() const { return m_currentRecord; }
    void setNewProjectFlag(bool set) { m_newProject = set; }
    bool isOnline() const { return m_online; }

    // ---- drawer
    void newCreatDeviceItemByModel(const QList<DeviceBaseInfo *> &devices);
    void updateDrawItemByCurDevList();
    void addDrawItem(Drawer *drawer, DeviceBaseInfo *device, bool expanded, bool pressed);
    // The entry's header from the device; without keepPorts every entry's
    // ports are made again as well.
    void updateDrawerItemStatus(DeviceBaseInfo *device, DrawerItem *item, bool keepPorts);
    void addPortsToDrawItem(DrawerItem *item, int model);
    // Every entry's ports made again, then the hot-backup marks on them.
    void rebuildAllPorts();
    void addCabinetsToDrawItem(int index, DrawerItem *item, DeviceBaseInfo *device,
                               const QMap<int, QList<CabinetParam>> &cards);
    void removeOfflineDrawItem(DrawerItem *item);
    void removeDeviceTable();
    void setDrawerItemSelectStatus(int index);
    void setCurrentDrawerItem(int index);
    void setCurrentItemPressed(DrawerItem *item);
    void selectedCurrentItem(DrawerItem *item, bool showFrame);
    void setDrawerHeightByItem(DrawerItem *item);
    void setDrawerHeight(int ports);
    DrawerItem *getDrawerItemByDevInfo(const DeviceBaseInfo *device) const;
    DeviceBaseInfo *getDeviceInfoByDrawerItem(const DrawerItem *item) const;
    int getCurDeviceIndex(const DrawerItem *item) const;
    void setPortItemsReleased();
    // The pressed port (numbered from 1) of a drawer entry becomes the current one.
    void takePortOf(DrawerItem *item, int portNumber);
    void setOfflinePortItemsReleased();
    void setFirtPortSeclected(int itemIndex, int portIndex);
    // "Name-(index+1)"; the name of the model's capability, empty when none.
    static QString drawerDeviceName(const DeviceBaseInfo &device);
    static DeviceCapability *capabilityOf(int model);

    // ---- refresh and online state
    void startReadDeviceDataOfAllOnline() override;
    void updateCurDeviceListByNewDevice(const QList<DeviceBaseInfo *> &devices);
    void updateDeviceInfoFromProject(bool online, const QList<DeviceBaseInfo *> &devices);
    void resetCurDeviceList(const QList<DeviceBaseInfo *> &devices);
    static void clearDeviceList(QList<DeviceBaseInfo *> *list);
    void resetAllDevicesOffline();
    void reconnectedEqipment();
    void UpdateCabinetOnLineStatus();
    // Of the cabinets (any order), those a record's cards make online, in
    // chain order: per port, as many of each size as cards of that size.
    static QList<int> onlineCabinets(const QMap<int, QList<CabinetParam>> &cards,
                                     QList<DeviceCabinetEntry> cabinets);
    void updateDeviceSourceSizeOfScene();
    QSize updateSourceSizeByCurSelectDevInfo(DeviceBaseInfo *device) const;
    int GetDeviceIndex(const DeviceBaseInfo *device) const;
    int getOnlineDevIndexByCurDev(const DeviceBaseInfo *device) const;
    QList<StructMacthingDeviceInfo> getOnlineDevInfo() const;
    int getAllDevicesStatus() const;
    int getFirstOnlineDevice() const;
    int getNextOnlineDevice();

    // ---- offline devices
    DeviceBaseInfo *creatDeviceInfoByModelID(quint16 model) const;
    DeviceBaseInfo *creatDeviceInfoByInfo(quint16 model, const QString &port, int deviceId, quint8 online) const;
    void addOfflineDeviceToCurDevList(quint16 model);
    void addOfflineDevice(const QList<QStringList> &rows);
    void deleteDeviceInfoFromCurDevList(DeviceBaseInfo *device);
    void removeOneDevice(DrawerItem *item);
    void clearAllDevices();
    // The largest number after the first "A" of the port names (0: none).
    int largestOfflinePortNumber() const;
    AddOffLineDevicesDialog *lastOfflineDialog() const;

    // ---- matching (the send action's first step)
    bool macthDevicesInfo() override;
    int deviceMacthingPolicy();
    void initOffLineDeviceList();
    const QList<StructMacthingDeviceInfo> &offlineSummary() const { return m_offlineSummary; }
    void macthingDevices(const QList<StructMacthingDeviceInfo> &offline, const QList<StructMacthingDeviceInfo> &online);
    void setMacthedInfosForUpdateCabinets(const QString &onlineName, const QString &onlinePort, int deviceId,
                                          const QString &offlineName, const QString &offlinePort);
    void updateDrawItemAfterMacthed(const QString &port, int index, bool online);
    QStringList matchedPortNames() const { return m_matchedPortNames; }
    void clearMatchedPortNames() override { m_matchedPortNames.clear(); }
    bool takeDevicesMatched() override;
    bool refreshAfterSend() const { return m_refreshAfterSend; }
    // Test seam: runs the matching dialog instead of showing it.
    using MatchingRunner = std::function<int(QWidget *dialog)>;
    void setMatchingRunner(MatchingRunner runner) { m_matchingRunner = std::move(runner); }

    // ---- plug-in hand-over and hot-backup ports
    static QString traserferDeviceBase(const DeviceBaseInfo *device, int count);
    void startDeviceBaseOfSender(const QString &descriptor);
    void setHotBackPortInfo();
    void setHotBackPort(int drawerIndex, int portIndex, bool disabled);
    int getFirstPortNotHotBack() const;
    // How the plug-in is started (library, arguments, online, width, height);
    // tests replace it.
    using PluginStarter = std::function<void(const QString &library, const QStringList &arguments, bool online,
                                             int width, int height)>;
    void setPluginStarter(PluginStarter starter) { m_startPlugin = std::move(starter); }
    // The "DeviceUpdate.ini" the descriptor goes to.
    static QString deviceUpdateIniPath();

    // The seam adjustment window while it is open (null: none); the end of
    // a read-back asks whether to close it.
    using SeamWindowProvider = std::function<QWidget *()>;
    void setSeamWindowProvider(SeamWindowProvider provider) { m_seamWindow = std::move(provider); }
    // The seam window the colour tools opened.
    void watchSeamWindow(MainWindowColourTools *tools);

signals:
    // For the hot-backup relations: a device leaves the list (still valid
    // during the call), a matched offline port became an online one, and a
    // matching pass ended with at least one match.
    void deviceRemoving(DeviceBaseInfo *device);
    void devicePortMatched(const QString &from, const QString &to);
    void devicesMatched();
    // A refresh found online devices: the screens stored in them may replace
    // the edited ones, and the relations stored in them are read again.
    void onlineDevicesRefreshed();
    // The current or the published device list, or the mode, changed: the
    // users of the records take the lists again.
    void devicesChanged();
    // A cabinet button of an online card's port row was taken: the canvas
    // adds that port's cabinets.
    void drawerCabinetTaken(const StructCabinet &port);
    // The source mapping entry of a sending card's context menu was chosen.
    void sourceMappingWanted(DeviceBaseInfo *card);
    // The project's devices were edited: offline cards added or removed, or
    // offline cards matched to online ones.
    void devicesEdited();
    // A read-back gave the relations of one port (empty: the port has none
    // now), as a coaxial card with its own backup port reports them.
    void portRelationsRead(const QString &port, const QList<BackInfo> &relations);
    // The cabinets' online state was set again from the devices read.
    void cabinetsOnlineUpdated();

public slots:
    void slot_refreshClicked();
    void slot_reconnectClicked();
    void slot_updateDeviceStart(void *sender, int index);
    void slot_updateDeviceCompleted(void *sender, int index);
    void slot_updateAllDeviceCompleted(void *sender);
    void slot_addOfflineDevices();
    void slot_clearOfflineDevices();
    void on_selectedCurrentItem(DrawerItem *item);
    void on_itemContentPortItemPressed(DrawerItem *item, RowLineItem *row);
    void slot_offlineItemContentPortItemPressed(DrawerItem *item, OfflinePortItemFrame *entry);
    void slot_selectPortChanged(const StructCabinet &port);
    void on_notifyChangedPortInfo(const StructCabinet &port);
    void on_curDeviceSettings(DrawerItem *item);
    void on_deleteDeviceItem(DrawerItem *item);

private:
    Drawer *drawer() const;
    int coaxialBackupPorts() const;
    void connectContent(QWidget *content, DrawerItem *item);
    // What follows the message of a model without outputs when a language
    // change gives it another height: its entry and the drawer's column.
    std::function<void(int)> followNoOutputs(DrawerItem *item);
    void showCardMenu(DrawerItem *item, const QPoint &pos);
    void resumeMonitoring();
    // False when the user keeps the seam window open over the changed screens.
    bool askToCloseSeamWindow();
    void setRefreshButtonEnabled(bool enabled);
    EditorArea *editor() const;

    MainWindow *m_window = nullptr;
    DeviceDataAdapter *m_adapter = nullptr;
    ScreenInfPublisher *m_publisher = nullptr;
    bool m_online = false;

    QList<DeviceBaseInfo *> m_devices;
    QList<DeviceBaseInfo *> m_published;
    QList<DevicePropertyData *> m_readBack;
    QMap<int, QList<CabinetsGroup>> m_groupScratch;
    QMap<QString, QList<BackInfo>> m_hotBackup;

    StructCabinet m_currentPort;
    int m_lastPortIndex = -1;
    int m_devicePosition = -1;
    DeviceBaseInfo *m_currentDevice = nullptr;
    DeviceCapability *m_currentCapability = nullptr;
    DevicePropertyData *m_currentRecord = nullptr;
    bool m_newProject = true;
    // The refresh button paused the monitoring server; the read-back's end
    // resumes it.
    bool m_monitorPaused = false;

    QPointer<AddOffLineDevicesDialog> m_offlineDialog;
    // Open while the user pairs devices; a lost server closes it.
    QPointer<QDialog> m_matchingDialog;
    QList<StructMacthingDeviceInfo> m_offlineSummary;
    QList<StructMacthingDeviceInfo> m_onlineSummary;
    QStringList m_matchedPortNames;
    bool m_devicesMatched = false;
    bool m_refreshAfterSend = false;
    MatchingRunner m_matchingRunner;
    PluginStarter m_startPlugin;
    SeamWindowProvider m_seamWindow;
    // The drawer item whose settings button asked for the plug-in.
    QPointer<DrawerItem> m_settingsItem;
    bool m_settingsOnline = false;
};
