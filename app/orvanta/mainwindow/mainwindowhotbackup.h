#pragma once

#include "shell/areas.h"
#include "project/projectconfig.h"

#include <QObject>
#include <QPointer>

#include <functional>

class DeviceDataAdapter;
class HotBackupEditors;
class HotBackupSendWorkflow;
class IOrvServerBaseProxy;
class MainWindow;
class MainWindowDevices;
class MainWindowProject;
class PrestorePictureSettingFrame;
class ScreenSendArea;

// The hardware commands of the window gathered from the areas that offer
// them; a command without an area is not offered.
class HardwareCommands : public HardwareArea
{
public:
    std::function<bool()> onHotBackup, onMapping, onFactoryReset, onBeacon, onSend, onSave;

    bool hotBackup() override { return onHotBackup && onHotBackup(); }
    bool mapping() override { return onMapping && onMapping(); }
    bool factoryReset() override { return onFactoryReset && onFactoryReset(); }
    bool beacon() override { return onBeacon && onBeacon(); }
    bool sendToHardware() override { return onSend && onSend(); }
    bool saveToHardware() override { return onSave && onSave(); }
};

// Hot backup in the window: the editors behind the device page's button,
// the relation write, the backup-port check and the hot-backup step of a
// screen send. The relations live in the workflow; the project, the device
// panel, the device adapter and the prestored picture frame get them
// whenever they change.
class MainWindowHotBackup : public QObject
{
    Q_OBJECT
public:
    MainWindowHotBackup(MainWindow *window, MainWindowDevices *devices, ScreenSendArea *send,
                        MainWindowProject *project, IOrvServerBaseProxy *proxy, DeviceDataAdapter *adapter,
                        PrestorePictureSettingFrame *prestored);
    ~MainWindowHotBackup() override;

    HotBackupSendWorkflow *workflow() const { return m_workflow; }
    HotBackupEditors *editors() const { return m_editors; }

    // The device page's hot-backup button.
    bool openEditors();
    // A project's relations became the window's (after an open).
    void takeProjectRelations(const BackupMap &relations);

    // The workflow takes the window's device lists and mode; nothing
    // happens when they are those it has.
    void syncDevices();
    // The relations stored in the connected cards replace the window's.
    void loadFromCards();

private:
    void relationsChanged(const QList<BackInfo *> &relations);
    // One port's relations, as a read-back found them, replace the port's own.
    void takePortRelations(const QString &port, const QList<BackInfo> &relations);
    // The ports a read-back gave relations to keep them over those read from
    // the cards' software space meanwhile.
    void applyReadRelations();

    QPointer<MainWindow> m_window;
    QPointer<MainWindowDevices> m_devices;
    QPointer<ScreenSendArea> m_send;
    MainWindowProject *m_project = nullptr;
    QPointer<DeviceDataAdapter> m_adapter;
    QPointer<PrestorePictureSettingFrame> m_prestored;
    HotBackupSendWorkflow *m_workflow = nullptr;
    HotBackupEditors *m_editors = nullptr;
    IOrvServerBaseProxy *m_proxy = nullptr;
    // What the workflow was given last.
    QList<DeviceBaseInfo *> m_syncedCurrent;
    QList<DeviceBaseInfo *> m_syncedOnline;
    bool m_synced = false;
    // Per port, the relations the last refresh's read-back reported.
    QMap<QString, QList<BackInfo>> m_readRelations;
    // While the relations a read-back found replace the window's.
    bool m_takingFromCards = false;
};
