#pragma once

#include "monitorenums.h"
#include "monitorstore_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class FirmwareVersionInfo;
class MonitorStoreController;

// Turns a program's monitoring model into the payload of a monitoring frame
// and applies received payloads to it; both ends of the monitoring link use
// it. Also reads the feature list and the receiving-card descriptions, and
// gives and takes the monitoring configuration file's content. Every call
// runs on the caller's thread and keeps nothing between calls.
class MONITORSTORE_EXPORT SerializeController : public QObject
{
    Q_OBJECT
public:
    explicit SerializeController(QObject *parent = nullptr);

    // The model read and written (not owned); set before any other call.
    void setModelController(MonitorStoreController *controller) { m_modelController = controller; }
    MonitorStoreController *modelController() const { return m_modelController; }

    // Dispatchers by command number.
    QByteArray monitorClientPackSendRequest(enum_socket_cmd_Type cmd);
    void deserializeServerMonitorData(const QByteArray &json, enum_socket_cmd_Type cmd);
    QByteArray serializeServerMonitorData(enum_socket_cmd_Type cmd);
    void monitorClientDeserializeJsonData(enum_socket_cmd_Type cmd, const QByteArray &json);

    // Writers of each record family.
    QByteArray serializeSendCardData();
    QByteArray serializeScreenData();
    // Also makes the working configuration equal to the live one.
    QByteArray serializeConfigData();
    QByteArray serializeMonitorData();
    QByteArray serializeDeviceInfo();
    QByteArray serializeErrorRateData();
    QByteArray serializeHotBackupData();
    QByteArray serializeRefreshResultMode();
    QByteArray serializeAppointRefreshModel();
    QByteArray serializeUserConfigureInfo();

    // Readers: a payload that does not parse changes nothing.
    void deserializeSendCardData(const QByteArray &json);
    // errorRateMode: take the receiving cards' bit-error counts from the
    // payload (a bit-error check); otherwise each online cabinet keeps its own.
    void deserializeScreenData(const QByteArray &json, bool errorRateMode);
    void deserializeConfigData(const QByteArray &json);
    void deserializeMonitorData(const QByteArray &json);
    void deserializeDeviceInfo(const QByteArray &json);
    void deserializeErrorRateData(const QByteArray &json);
    void deserializeHotBackupData(const QByteArray &json);
    void deserializeRefreshResultMode(const QByteArray &json);
    void deserializeAppointRefreshModel(const QByteArray &json);

    // The feature list "<program folder>/config/userConfigure.xml".
    void deserializeUserConfigureInfo();
    // The descriptions in "<program folder>/receivingCard", then those in
    // the per-user "receivingCard" folder, which win for their models.
    void deserializeDeviceScanCard();
    // The device descriptions in "<program folder>/Devices/" and the user's
    // own folder into the process-wide loader, each with its input list
    // prepared: the monitoring views name models and inputs from them.
    void deserializeDeviceCapabilities();
    // Updates the held version record of the same device or receiving card
    // from record, or appends a copy of it; the caller keeps record.
    void getInfoVaild(FirmwareVersionInfo *record);

    // The program folder the read-only files above are found in; the
    // application's folder unless set.
    QString programFolder() const;
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }

    // The monitoring configuration file: "config.cfg" in the user's
    // configuration folder (not the system configuration "Datas/config.cfg").
    static QString monitorConfigFilePath();
    // Writes serializeConfigData() to the file, replacing it only once the
    // whole text is written.
    // reason: why the file could not be written, for the user.
    bool writeMonitorConfigFile(const QString &path = monitorConfigFilePath(), QString *reason = nullptr);
    // Applies the file through deserializeConfigData; a missing, unreadable
    // or oversized file changes nothing and answers false. A file there that
    // gives nothing (oversized or not parsing) is damaged: it is moved aside
    // (SafeFile::moveAside) so that the next save does not write the
    // defaults over it, keptAs naming where it went (empty when it could not
    // be moved).
    bool readMonitorConfigFile(const QString &path = monitorConfigFilePath(), bool *damaged = nullptr,
                               QString *keptAs = nullptr);

    static constexpr qint64 maxConfigFileSize = 64 * 1024 * 1024;
    static constexpr qint64 maxFeatureListSize = 4 * 1024 * 1024;

private:
    MonitorStoreController *m_modelController = nullptr;
    QString m_programFolder;
};
