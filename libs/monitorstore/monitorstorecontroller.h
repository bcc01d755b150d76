#pragma once

#include "devicescancard.h"
#include "monitorconfig.h"
#include "monitorenums.h"
#include "monitorstore_export.h"
#include "refreshrecords.h"
#include "screenmodel.h"
#include "sendcardmodel.h"
#include "userconfigure.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class DeviceCapability;
struct ST_DeviceTypeKey;

// The one owner of a program's monitoring model. Getters hand out the held
// records (never null) and the controller keeps them; setters copy into the
// held records, so pointers obtained earlier stay valid. After a reply was
// applied to the model, slot_receiveMPNotifyData re-derives what depends on
// it and tells the views. Used from one thread.
class MONITORSTORE_EXPORT MonitorStoreController : public QObject
{
    Q_OBJECT
public:
    using DeviceCapabilityMap = QMap<ST_DeviceTypeKey, DeviceCapability *>;

    explicit MonitorStoreController(QObject *parent = nullptr);
    MonitorStoreController(const MonitorStoreController &other);
    MonitorStoreController &operator=(const MonitorStoreController &other);
    ~MonitorStoreController() override;

    MonitorConfigData *getMonitorConfigData() const { return m_config; }
    MonitorConfigData *getTempMonitorConfigData() const { return m_savedConfig; }
    // Copies into both the live configuration and the working copy.
    void setMonitorConfigData(MonitorConfigData *config);

    ScreenModelData *getScreenModeData() const { return m_screens; }
    void setScreenModeData(ScreenModelData *screens);
    // A deep copy of the screen model; the caller owns it.
    ScreenModelData *getScreenModeDataForClient() const;

    SendCardModelData *getSendCardModelData() const { return m_sendCards; }
    void setSendCardModelData(SendCardModelData *sendCards);
    ErrorRateModelData *getErrorRateModelData() const { return m_errorRate; }
    void setErrorRateModelData(ErrorRateModelData *errorRate);
    HotBackupModelData *getHotBackupModelData() const { return m_hotBackup; }
    void setHotBackupModelData(HotBackupModelData *hotBackup);
    MonitorRefreshResultMode *getRefreshResult() const { return m_refreshResult; }
    void setRefreshResult(MonitorRefreshResultMode *result);
    UserConfigureInfo *getUserConfigureInfo() const { return m_userConfigure; }
    void setUserConfigureInfo(UserConfigureInfo *userConfigure);
    AppointRefreshModel *getAppointRefreshModel() const { return m_appointRefresh; }
    void setAppointRefreshModel(AppointRefreshModel *request);

    QList<AppointRefreshModel *> getAppointRefreshList() const { return m_appointRefreshList; }
    // Takes the given pointers; held entries not in the new list are deleted.
    void setAppointRefreshList(const QList<AppointRefreshModel *> &requests);

    QList<FirmwareVersionInfo *> getListFirmwareVersionInfo() const { return m_versions; }
    // Takes the given pointers (the flag has no effect); held records not in
    // the new list are deleted.
    void setListFirmwareVersionInfo(const QList<FirmwareVersionInfo *> &versions, bool copy = false);
    void deleteListFirmwareVersionInfo();

    LoadDeviceScanCardXml *getLoadDeviceScanCard() const { return m_scanCardLoader; }
    // Takes the given loader over and deletes the previous one.
    void setLoadDeviceScanCard(LoadDeviceScanCardXml *loader);

    // Lookups; null (or false) when nothing matches.
    ScreenMonitorConfig *getScreenMonitorConfig(const QString &screenName) const;
    ScreenUnitModelData *getScreenUnitModelData(const QString &screenName) const;
    CabinetMonitorConfig *getCabinetMonitorConfig(CabinetInScreenModelData *cabinet) const;
    MonitorDataModel *getMonitorData(MonitorStoreDataSet *dataSet, enum_collection_data_source source) const;
    FansModelData *getFansModelData(int index, const QList<FansModelData *> &fans) const;
    VoltageExpModelData *getPowerModelData(int index, const QList<VoltageExpModelData *> &channels) const;
    bool getIsSupportType(enum_userConfigure_type feature) const;

    // Derivations (the statistics, the device states, the averages).
    void initMonitorStatisticsModelData();
    void initDeviceStatus();
    double getTempAvergeValue(CabinetInScreenModelData *cabinet, enum_collectType type) const;

    // Reconciling the live configuration with the screens.
    void initMonitorConfigData();
    void initMonitorCabinetInfo();
    void updateMonitorScreenInfo();
    void removeScreenCfg(QList<ScreenUnitModelData *> &screens, QList<ScreenMonitorConfig *> &configs);
    void removeInvalidCab(ScreenUnitModelData *screen, ScreenMonitorConfig *config);
    void removeCab(ScreenUnitModelData *screen, QList<ScreenMonitorConfig *> &configs);

    // The monitored inputs, built from the devices when the list is empty.
    void initSignalSourceModel();
    int getSignalSourceName(int modelId, const QString &inputName) const;
    // Where the capability descriptions come from (tests give their own).
    void setDeviceCapabilitySource(std::function<DeviceCapabilityMap()> source);

    void refreshData(enum_socket_cmd_Type cmd);
    // Forgets what the server read (screens, sending cards, their backup
    // pairs, error rates, versions, the refresh progress): another
    // project's cards are no longer this one's, nor the inputs built from
    // them. Records handed out before are deleted, so views hold keys, not
    // these records. The configuration stays.
    void forgetReadData();

    // Where the program shows its screens: for each sending-card output
    // (outputKey) the place (0 first) of the screen it feeds. A refreshed
    // screen model lists its screens so, each by its first cabinet on a
    // known output, the others after them as the server gave them. Without
    // it the server's order stays.
    using ScreenPlaces = std::function<QHash<QString, int>()>;
    void setScreenPlaces(ScreenPlaces places) { m_screenPlaces = std::move(places); }
    static QString outputKey(const QString &comName, quint8 device, quint8 port)
    {
        return comName + QLatin1Char('/') + QString::number(device) + QLatin1Char('/') + QString::number(port);
    }

    // While the views hear of a reply (inside the signal): the server ended
    // the command that reply answers with its failure record, so what came
    // is what it could read, not all of it.
    bool isReadIncomplete() const { return m_readIncomplete; }

public slots:
    // A refresh result with res false is the server's failure record.
    void slot_receiveMPNotifyData(bool res, enum_socket_cmd_Type cmd);

signals:
    void signal_notiftyRefreshCommand(enum_socket_cmd_Type cmd);
    void signal_realTimeModelNotifyData(bool res, enum_socket_cmd_Type cmd);
    void signal_errorRateModelNotifyData(bool res, enum_socket_cmd_Type cmd);
    void signal_versionInfoModelNotifyData(bool res, enum_socket_cmd_Type cmd);
    void signal_notiftyMonitorDataProcess(enum_socket_cmd_Type cmd);

private:
    DeviceCapabilityMap deviceCapabilities() const;
    // The monitored inputs the held devices give, new records the caller
    // owns; complete is false when a port has no record.
    QList<SignalSourceTypeConfig *> inputsOfDevices(bool *complete) const;
    void orderScreens();

    MonitorConfigData *m_config;
    MonitorConfigData *m_savedConfig;
    ScreenModelData *m_screens;
    SendCardModelData *m_sendCards;
    ErrorRateModelData *m_errorRate;
    HotBackupModelData *m_hotBackup;
    MonitorRefreshResultMode *m_refreshResult;
    UserConfigureInfo *m_userConfigure;
    AppointRefreshModel *m_appointRefresh;
    QList<AppointRefreshModel *> m_appointRefreshList;
    QList<FirmwareVersionInfo *> m_versions;
    LoadDeviceScanCardXml *m_scanCardLoader;
    std::function<DeviceCapabilityMap()> m_capabilitySource;
    ScreenPlaces m_screenPlaces;
    bool m_serverFailed = false;
    bool m_readIncomplete = false;
};

Q_DECLARE_METATYPE(enum_socket_cmd_Type)
