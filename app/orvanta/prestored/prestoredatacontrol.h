#pragma once

#include "prestored/prestoretypes.h"

#include "devicerecords.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class DeviceBaseInfo;
class IOrvServerBaseProxy;
class PackageBase;
class PackageRequestReadData;
class PackageRequestWriteData;
class PortInfo;
class SpecialPackageRequest;
class SystemConfig;

// Issues every request of the prestored picture feature and runs the step
// chains that follow from their completions: view the stored picture, store
// the shown frame, write the start-up time and the no-signal display, save
// the parameters. Backup sending cards named by the hot-backup relations are
// reached as well. Each started run ends with exactly one report.
class PrestoreDataControl : public QObject
{
    Q_OBJECT
public:
    // One step of a wait: handle pending events, then let 50 ms pass.
    using WaitStep = std::function<void()>;

    static constexpr int WaitStepMs = 50;
    static constexpr int PauseSteps = 20;

    // Null proxy: the program's link proxy. Null configuration: the loaded one.
    explicit PrestoreDataControl(IOrvServerBaseProxy *proxy = nullptr, SystemConfig *config = nullptr);
    ~PrestoreDataControl() override;

    void sendCheckHWPictureCmd(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports, bool show);
    void sendReadHDEnable(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports);
    void sendSetHDEnable(int mode, bool restore);
    void sendSavePictureCmd();
    void sendStartHoldTimeCmd(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports, bool enabled,
                              int seconds, enumDisplayModeType cableLoss, enumDisplayModeType noSignal);
    void sendNoSignalMode();
    bool sendSaveParams(const QList<QString> &commPorts);

    static QByteArray makeDisplayModeBytes(int length, enumDisplayModeType cableLoss, enumDisplayModeType noSignal);
    static QByteArray patchDataWithoutUnlockCodes(int count, int value);

    void setScreenScanCardAreaValue(int area) { m_largestArea = area; }
    void setSysBackInfoList(const QList<BackInfo *> &relations);
    // Every sending card the window has: a backup card carries no screen of
    // its own, so it is looked for here as well as among the screen's.
    void setKnownDevices(const QList<DeviceBaseInfo *> &devices);

    // Steps of the area wait after a base and an area (0 when below 1024).
    static qint64 areaWaitSteps(int area, int base);

    // Test seam: replaces the real wait step (events, then 50 ms of sleep).
    void setWaitStep(const WaitStep &step) { m_waitStep = step; }
    int savedMode() const { return m_savedMode; }
    bool isWaiting() const { return m_waiting; }

public slots:
    void slot_completedPrestorePicture(void *sender, PackageBase *reply);

signals:
    void signal_prestorePic(const QString &text, bool failed);
    void signal_saveFunParams();
    // The start-up and no-signal settings were not all taken (refused, or
    // no answer in time): nobody knows which the cards hold.
    void signal_funParamsNotTaken();
    void signal_saveEffectParams();
    void signal_closeLoadDialog();
    void signal_openLoadDialog(const QString &text);
    void signal_hideDataWidget();
    void signal_sendSaveParams();

private:
    // A card address kept by value, so no lent record is needed later.
    struct Target
    {
        QString comName;
        quint8 sender = 0;
        quint8 port = 255;
    };

    void setDevices(const QList<DeviceBaseInfo *> &devices);
    void setPorts(const QList<PortInfo *> &ports);
    bool backupOf(const Target &target, Target *backup) const;
    bool submitRead(PackageRequestReadData *request, quintptr token);
    bool submitWrite(PackageRequestWriteData *request, quintptr token);
    bool busy();

    // Mirror loop: the same request to the backup of every target.
    using WriteBuilder = std::function<PackageRequestWriteData *(const Target &, const QString &tag)>;
    bool issueLoop(const QList<Target> &targets, const QString &tag, const QString &lastTag,
                   const WriteBuilder &build, quintptr token);
    bool issueMirror(const QList<Target> &targets, const QString &tag, const QString &lastTag,
                     const WriteBuilder &build, quintptr token);
    PackageRequestWriteData *modeRequest(const Target &t, const QString &tag) const;
    PackageRequestWriteData *storeRequest(const Target &t, const QString &tag) const;

    void storeFailure();
    void holdFailure();
    void noSignalFailure();
    void finishSave();
    void waitSteps(qint64 steps);
    void areaWait(int base);
    int savePicTimeBase() const;
    int solidifyTimeBase() const;

    IOrvServerBaseProxy *m_proxy = nullptr;
    SystemConfig *m_config = nullptr;
    WaitStep m_waitStep;

    int m_storeMode = HDEnableStorePicture;
    int m_savedMode = 0;
    QList<DeviceBaseInfo *> m_devices; // owned copies
    QList<DeviceBaseInfo *> m_known;   // owned copies
    QList<Target> m_ports;
    QList<QString> m_commPorts;
    bool m_pictureOk = false;
    bool m_holdOk = false;
    bool m_noSignalOk = false;
    bool m_saveOk = false;
    int m_holdTime = 0;
    enumDisplayModeType m_cableLoss = DisplayModeBlack;
    enumDisplayModeType m_noSignal = DisplayModeBlack;
    SpecialPackageRequest *m_special = nullptr;
    int m_largestArea = 0;
    QList<BackInfo> m_relations;

    QList<Target> m_viewTargets;
    QList<Target> m_modeTargets;
    QList<Target> m_holdTargets;
    QList<Target> m_displayTargets;
    QByteArray m_modeData;
    QByteArray m_storeData;
    QByteArray m_holdData;
    QByteArray m_displayData;

    // Runs: a reply whose token is not the run's current one continues nothing.
    quintptr m_nextToken = 1;
    quintptr m_storeToken = 0;
    quintptr m_settingsToken = 0;
    quintptr m_saveToken = 0;
    // Set once the HD mode was changed, until it has been written back.
    bool m_modeChanged = false;
    int m_savePending = 0;
    bool m_waiting = false;

    const int m_requestTimeout = 1000;
    const quint16 m_specialTimeout = 3;
    const int m_specialId = 6;
    const int m_saveTimeout = 3000;
};
