#pragma once

#include "monitorview_export.h"
#include "videosourcetable.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QVector>
#include <QWidget>

class BackInfoModelData;
class DeviceCapability;
class DeviceModelData;
class SignalSourceModelData;
class SignalSourceTypeConfig;
class SourceTypeDisplay;
class MonitorStoreController;
class NetPortHotBackupStatus;
class QFrame;
class QLabel;
class QToolButton;
class connectNetPortPublic;
class netportitems;

// What a device card shows.
enum DeviceWidgetState {
    StateInputSource = 0,
    StateNoBackup = 1,
    StateInnerBackup = 2,
    StateOuterBackup = 3,
    StateDeviceBackup = 4,
};

// The card of one sending device in the device diagram: a title bar with
// the device's name, a content area that every build replaces, and a role
// button. It reads the monitoring model and changes nothing in it.
class MONITORVIEW_EXPORT DeviceWidget : public QWidget
{
    Q_OBJECT
public:
    DeviceWidget(MonitorStoreController *controller, DeviceWidgetState state, QWidget *parent = nullptr);
    ~DeviceWidget() override;

    // The device's monitored video inputs, the current one showing its
    // signal state.
    void buildInputSourceWidget(DeviceModelData *device);
    void getListSignalSourceTypeConfig(const QList<SignalSourceTypeConfig *> &inputs, DeviceModelData *device);
    void setSourceDVIfor4K(SignalSourceModelData *source);
    QMap<enumVideoSource, SourceTypeDisplay *> sourceButtons() const { return m_mapSourceDisplay; }

    void buildNoBackUpWidget(DeviceModelData *device);
    void buildDeviceSignalBackUpWidget(DeviceModelData *device);
    void buildDeviceouterBackUpWidget(DeviceModelData *device, DeviceModelData *partner, bool isMaster);
    void setListBackInfoModelData(const QList<BackInfoModelData *> &relations) { m_backInfoList = relations; }
    void buildDeviceInnerBackUpWidget(DeviceModelData *device);
    // Drops what a build was given from the store (the partner, the
    // relations, the store's inputs): the store deletes them when it reads
    // again or forgets.
    void forgetStoreRecords();

    void updateDevicePortStyle(int modelId);
    void delteUI();
    void updateLanguage();
    void setStrCom(const QString &text);
    QString getStrCom() const { return m_strCom; }
    void clearConnectNetPort() { m_portWidgets.clear(); }
    void clearNetportitems() { m_portPairs.clear(); }

    // The slave card's port numbers under the master ports: relation keys
    // take their partners, the rest get the free numbers in order.
    static void getBkvalueBetweenDev(const QList<int> &ports, const QMap<int, int> &relations, QVector<int> &output);
    // Pairs m with s and the two former partners with each other.
    static void getmyltuMapOfNew(const int &master, const int &backup, QMultiMap<int, int> &pairing);

    DeviceWidgetState state() const { return m_state; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QToolButton *roleButton() const { return m_roleButton; }
    QFrame *topFrame() const { return m_topFrame; }
    QFrame *bottomFrame() const { return m_bottomFrame; }
    QFrame *contentFrame() const { return m_contentFrame; }
    QList<connectNetPortPublic *> portWidgets() const { return m_portWidgets; }
    QList<netportitems *> portPairs() const { return m_portPairs; }
    QString portImage(int which) const;
    const QMap<enumVideoSource, QStringList> &videoSourceMap() const { return m_mapVideoSourceInfo; }

    // The six port pictures in the order of portImage().
    enum PortImage { PortOnline, PortNormal, BackupEnable, BackupNormal, PortOffline, BackupSuccess };

protected:
    void updateSetSiglPortState(const QList<NetPortHotBackupStatus *> &status, bool master);
    void updateDeviceOuterPortState(const QList<NetPortHotBackupStatus *> &master,
                                    const QList<NetPortHotBackupStatus *> &slave);
    void updateDeviceInnerBackPortState(const QList<NetPortHotBackupStatus *> &status);

private:
    void init();
    void buildTopWidget();
    void buildbottomWidget();
    void buildUI();
    void setDeviceName(DeviceModelData *device);
    void clearShownSources();
    void applySourceState(enumVideoSource source, int state);
    void drawPort(int number, const QString &text, const QColor &colour, const QString &picture);

    MonitorStoreController *m_controller = nullptr;
    QFrame *m_topFrame = nullptr;
    QFrame *m_bottomFrame = nullptr;
    QLabel *m_stateDotLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QFrame *m_contentFrame = nullptr;
    QToolButton *m_roleButton = nullptr;
    QLabel *m_spareLabel = nullptr;
    QString m_masterDeviceStyle;
    QString m_backupDeviceStyle;
    QString m_normalDeviceStyle;
    QString m_portOnlineImage;
    QString m_portNormalImage;
    QString m_backupPortEnableImage;
    QString m_backupPortNormalImage;
    QString m_portOfflineImage;
    QString m_backupSuccessImage;
    QColor m_greyColour{153, 153, 153};
    QColor m_greenColour{47, 195, 123};
    QColor m_redColour{213, 95, 95};
    DeviceWidgetState m_state;
    int m_portCount = 16;
    QList<connectNetPortPublic *> m_portWidgets;
    QList<netportitems *> m_portPairs;
    DeviceModelData *m_partnerDevice = nullptr;
    bool m_isMasterCard = false;
    QList<BackInfoModelData *> m_backInfoList;
    QString m_strCom;
    QList<BackInfoModelData *> m_portRelations;
    QMap<enumVideoSource, QStringList> m_mapVideoSourceInfo;
    QList<SignalSourceTypeConfig *> m_listShownSource;
    // Entries made for dual-DVI inputs are the card's own.
    QList<SignalSourceTypeConfig *> m_ownSources;
    QMap<enumVideoSource, SourceTypeDisplay *> m_mapSourceDisplay;
    DeviceCapability *m_pDeviceCapability = nullptr;
    int m_iSourceCount = 0;
};
