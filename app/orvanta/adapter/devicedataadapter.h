#pragma once

#include "adapter/devicepropertydata.h"

// Complete types for the pointers the signals carry, so that callers can
// connect to them without further includes.
#include "devicebaseinfo.h"
#include "resultdata.h"

#include "chipregistorconfigbase.h"
#include "devicerecords.h"
#include "kivoenumdefine.h"
#include "linkrecords.h"
#include "scanboardmsg.h"
#include "senderdatainfo.h"

#include <QList>
#include <QStringList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

class CabinetInfo;
class DeviceCapability;
class IOrvServerBaseProxy;
class PackageBase;
class PortInfo;
class QProcess;
class QThread;
class ScannerAccessor;
class SendCardAccessor;

// How the input source is chosen: automatically, or the one named.
enum enumVideoSourceSwitchType : int { VideoSourceSwitch_Auto = 0, VideoSourceSwitch_Manual = 1 };
// Audio control codes as the device capability names them.
enum enumAudioSource : int {};
// Test pattern shown by the receiving cards; 0 shows the picture.
enum enumTestMode : int { TestMode_None = 0 };
enum enumKillMode : int { KillMode_Normal = 0, KillMode_Kill = 255 };
enum enumLockMode : int { LockMode_Normal = 0, LockMode_Lock = 255 };

// EDID settings of one source as the input-source panels hand them in.
struct VideoSourceEDIDParam
{
    quint8 edidMode = 0;
    qint32 refreshRate = 0;
    qint32 hdEnable = 0;
    qint32 width = 0;
    qint32 height = 0;
    QList<QRect> rects;
};

// Scaling settings of one source.
struct VideoSourceStrecthParam
{
    quint8 firstSwitch = 0;
    quint8 secondSwitch = 0;
    QRect inputCut;
    QRect window;
};

struct VideoSourceColorParam
{
    qint32 contrast = 0;
    qint32 hue = 0;
    qint32 saturation = 0;
};

// Gain of the three colours in the three forms the gain panel uses.
struct CurrentGainInfo
{
    qint32 chipType = 0;
    qint32 redGain = 0;
    qint32 greenGain = 0;
    qint32 blueGain = 0;
    qint32 redStep = 0;
    qint32 greenStep = 0;
    qint32 blueStep = 0;
    qint32 stepCount = 0;
    float redCurrent = 0;
    float greenCurrent = 0;
    float blueCurrent = 0;
};

// Mirror bytes per communication port and device ID (ports 1-3, then 4-6).
using MirrorBytesMap = QMap<QString, QMap<quint8, QList<quint8>>>;

// The main program's one gateway to the device link: starts the device
// server and registers with it, keeps the online devices, their cached
// parameters and the current selection, reads parameters back and writes them.
//
// Everything runs on the main thread; only the link proxy lives on a thread
// of its own. The sending-card accessor runs one operation at a time:
// operations asked for while one runs wait in order, so that each ends with
// its own report.
class DeviceDataAdapter : public QObject
{
    Q_OBJECT
public:
    static DeviceDataAdapter *getInstance();
    static void deleteInstance();

    // An adapter over a link proxy made and run elsewhere (not owned); it
    // neither starts the device server nor builds or ends the link.
    explicit DeviceDataAdapter(IOrvServerBaseProxy *link);
    ~DeviceDataAdapter() override;

    // ---- server start and registration
    bool Init(const QString &serverPath);
    int startSever(const QString &serverPath);
    int startWindowsOrMacSever(const QString &serverPath, bool restart);
    bool restartSever(const QString &serverPath);
    bool initServer();
    bool registerServer();
    void unRegisterServer();
    void UnInit();
    void ReconnectDevice();
    bool IsConnectHW() const;
    bool checkSever() const;
    void InitScannerAccessor();
    void InitControlEDIDAccessor();
    static void DelayTimeOut(int ms);
    // The number of 100 ms rounds DelayTimeOut waits for ms.
    static int delayRounds(int ms);
    static QByteArray QStringConvertChar(const QString &text);
    void startProcess(const QString &path);
    bool enumAndTerminateProcess() { return false; }
    QString getServerProcessPath() { return QString(); }
    void updateUiFromHardware() {}

    // The program name of a server path: no folder, nothing from the first dot.
    static QString serverBaseName(const QString &serverPath);
    // Factor on every fixed wait of this class (1.0 in the product).
    static void setTimeScale(double scale);
    static double timeScale();
    // Starts the device server program detached; tests replace it.
    using ServerLauncher = std::function<bool(const QString &program)>;
    void setServerLauncher(ServerLauncher launcher);

    IOrvServerBaseProxy *linkProxy() const { return m_proxy; }
    ScannerAccessor *scannerAccessor() const { return m_scannerAccessor; }
    SendCardAccessor *sendCardAccessor() const { return m_sendCardAccessor; }

    // ---- device list and selection
    void SetDeviceCapability(const QMap<int, DeviceCapability *> &capabilities);
    void deletedeviceCapDicLater();
    void GetSendDeviceList(QList<DeviceBaseInfo *> *out);
    DeviceBaseInfo *getRefreshDeviceInfoByIndex(int index) const;
    void GetSendDeviceData(int index, DevicePropertyData *&out) const;
    void GetSendDeviceData(DeviceBaseInfo *device, DevicePropertyData *&out) const;
    static QString GetDevicePropertyDataKey(const QString &port, int deviceId);
    static QString GetScanBoardDataKey(int portIndex, int cardIndex);
    DevicePropertyData *GetDevicePropertyData(const QString &key) const;
    DeviceCapability *GetDeviceInfo(const DeviceBase &device) const;
    void setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                          const QList<CabinetInfo *> &cabinets);
    void deletedeviceListLater();
    void deleteportListLater();
    void deletedeviceInfoListLater();
    void deletedevicedataLater();
    QList<DeviceBase> GetSendDevice() const;
    DeviceBase GetSendSenderDevice() const;
    void setSysBackInfoList(const QList<BackInfo *> &list);
    QList<BackInfo> getDeviceBackupInfo() const;
    int deviceCount() const { return m_deviceList.size(); }

    // ---- read-back
    // 0 when started; -1, with nothing changed, while a read-back runs.
    int UpdateDeviceInfo();
    void ReadNextDevice();
    void ReadOneDeviceInfo(int modelId, const QString &port, int deviceId);
    void ReadOneDeviceEDID(int modelId, const QString &port, int deviceId);
    void ReadScanBoardInfo(int modelId, const QString &port, int deviceId);
    void GetDevicePortCount(int modelId, const QString &port, int deviceId, int *count);
    void getCoaxialportdevModel(DeviceBaseInfo *device);
    void AddOneScanBoardInfo(ScanBoardMsg *message);
    static bool IsEnable8BitLoad(quint8 hdByte);
    bool isReadingBack() const { return m_readingBack; }
    const ScanBoardMsg *firstScanBoardMsg() const { return m_firstScanBoardMsg; }

    // ---- receiving-card writes: false, with nothing sent, without a link
    // or while another receiving-card write is still waiting.
    bool sendGlobalBrightness(int value);
    bool sendRedBrightness(int value);
    bool sendGreenBrightness(int value);
    bool sendBlueBrightness(int value);
    bool sendRGBBrightness(int value);
    bool sendGammaData(int value);
    bool sendRGBGain(int red, int green, int blue);
    bool sendColorTempData(int temperature, int red, int green, int blue);
    bool sendBitParam(bool on);
    bool sendZedadUzar(bool on, int level);
    bool setScreenSelfTest(enumTestMode test, enumKillMode kill, enumLockMode lock);
    bool setMapping(bool on);
    void setColorTempRGBData(int red, int green, int blue);
    bool setCorrectionType(int type);
    // preset: the name of the gamut sent with the switch on, if known.
    bool setColourGamutSwitch(bool on, const QString &preset = QString());
    const ScanBoardMsg &lastScanBoardMsg() const { return m_lastScanBoardMsg; }

    // ---- sending-card writes
    bool switchVideoSourceType(enumVideoSourceSwitchType kind, int source);
    bool switchAudioSourceType(int source);
    bool switchVideoSourceParam(int source, const VideoSourceEDIDParam &parameters);
    bool SetVideoSourceStretchParam(int source, const VideoSourceStrecthParam &parameters);
    bool SetVideoSourceColorParamOfHue(int source, const VideoSourceColorParam &parameters);
    bool SetVideoSourceColorParamOfContrast(int source, const VideoSourceColorParam &parameters);
    bool SetVideoSourceColorParamOfSaturation(int source, const VideoSourceColorParam &parameters);
    bool setCurrentDeviceDVIOffsetX(int x);
    bool setCurrentDeviceDVIOffsetY(int y);
    bool setCurrentDeviceOffset(DeviceBaseInfo *device, int x, int y);
    const SenderDataInfo &lastSenderInfo() const { return m_lastSenderInfo; }

    // ---- save and synchronisation
    void sendSaveFlashCommand(DeviceBaseInfo *device);
    void sendSyncControlInfo(DeviceBaseInfo *device, bool enable, int first, int second);
    void SaveParameter(const QList<DeviceBaseInfo *> &devices, const QList<CabinetInfo *> &cabinets);
    void SetSenderCardSaveCmd(const QList<DeviceBaseInfo *> &devices);
    void SetScanBoardSaveCmd(const QList<DeviceBaseInfo *> &devices, const QList<CabinetInfo *> &cabinets);
    void scannerSaveParameterCmd(const QList<CabinetInfo *> &cabinets);

    // ---- cache updates after writes
    void UpdataSelectedDeviceInfo(ResultDataOfDevice *result);
    void UpdataSelectedScanBoardInfo(ResultDataOfDevice *result);
    void ChangeScanBoardInfo(const QString &port, int deviceId, ResultDataOfDevice *result, bool byPort,
                             bool wholeDevice, int portIndex, int cardIndex);

    // ---- mirror
    void readyReadMirror(const QMap<QString, QList<DeviceBaseInfo *>> &plan);
    void readMirrorFlip();
    void readyWriteMirror(const MirrorBytesMap &plan);
    void writeMirrorFlip();

    // ---- driver-chip gain
    static bool IsSupportGain(KivoEnumDefine::ChipType chip);
    static int GetGainValue(int step, const CurrentGainStepInfo &steps, float *factor);
    static void getChipGainStep(CurrentGainInfo *info);
    static void getChipGainValue(CurrentGainInfo *info);
    static void GetDefaultGainValue(CurrentGainInfo *info);

public slots:
    void on_completeConnectAllController(void *sender, EventArgs *e);
    void slot_notifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs *e);
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);
    void CompleteReadOneScannerEventHandler(void *sender, ScanBoardMsg *message);
    void CompleteOneDeviceScannerEventHandler(void *sender);
    // Results of the receiving-card accessor (the sending-card accessor's
    // go through the same handling with the step they belong to).
    void NotifyCompletedEvent(ResultDataBase *result);
    void CompletedSaveFlash(void *sender, PackageBase *package);
    void slot_completedMirrorData(quint8 mirror1_3, quint8 mirror4_6);
    void slot_completedCurPortEnd(bool result);

signals:
    void signals_completeConnectAllController(void *sender, EventArgs *e);
    void signals_notifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs *e);
    void signals_updateDeviceStart(void *sender, int index);
    void signals_updateDeviceCompleted(void *sender, int index);
    void signals_updateAllDeviceCompleted(void *sender);
    // The receiver deletes the result.
    void signals_NotifyCompletedEvent(void *sender, ResultDataOfDevice *result);
    void signal_coaxialportModel(DeviceBaseInfo *device);
    void signal_scannerSaveParamCompleted(void *sender);
    // Just before signal_scannerSaveParamCompleted: the communication ports
    // whose save failed, empty when every port saved.
    void signal_scannerSaveParamResult(const QStringList &failedPorts);
    // Devices whose mirror read failed are missing from the map.
    void signal_allMirrorData(MirrorBytesMap results);
    // False when a write failed or the plan was empty.
    void signal_writeMirrorEnd(bool result);
    // The targets of the next writes were replaced (setCurrentDevice);
    // `cabinets` of them are single cabinets.
    void signal_writeTargetsSet(int cabinets);

private:
    // What the sending-card accessor is doing for the adapter.
    enum class SendCardStep { None, Info, Edid, MirrorRead, MirrorWrite, Write };
    struct QueuedOperation
    {
        SendCardStep step;
        std::function<void()> start;
    };

    DeviceDataAdapter();
    void connectLinkSignals();
    static int scaled(int ms);

    // Sending-card operations, one at a time.
    void runSendCardOperation(SendCardStep step, std::function<void()> start);
    void startNextSendCardOperation();
    void onSendCardResult(ResultDataBase *result);
    void handleResult(ResultDataOfDevice *result, SendCardStep step);
    void forwardResult(ResultDataOfDevice *result);
    bool sendSenderWrite(const std::function<bool(SenderDataInfo &, const DeviceCapability &)> &fill,
                         void (SendCardAccessor::*operation)());
    bool sendScannerWrite(const ScanBoardMsg &message, void (ScannerAccessor::*operation)(ScanBoardMsg),
                          bool withBackup, bool remember);

    // Read-back helpers.
    DevicePropertyData *findOrCreateRecord(const QString &port, int deviceId);
    void storeSenderInfo(DevicePropertyData *record, const SenderDataInfo &info);
    static void storeEdid(DevicePropertyData *record, const SenderDataInfo &info);
    void finishCoaxialRead(PackageBase *package, bool ofReadBack);
    void continueAfterEdid();
    // The items one receiving-card write carried, with the message it wrote.
    struct ColourWrite
    {
        ScanBoardMsg message;
        bool blue = false, gain = false, green = false, gamma = false, global = false, red = false;
        bool temperature = false;
    };
    static ColourWrite colourWriteOf(const ResultDataOfDevice *result, const ScanBoardMsg &message);
    static void updateColourRecord(ColorParam *colour, const ColourWrite &write);
    // One selected device, output port or card, as the colour records see it.
    struct ColourTarget
    {
        QString port;
        int deviceId = 0;
        bool byPort = false;
        bool wholeDevice = false;
        int portIndex = 0;
        int cardIndex = 0;
    };
    static bool targetHolds(const ColourTarget &target, const QString &cardKey);
    // Colour writes that completed while a read-back runs: a card the read
    // reached before the write would otherwise show its value of before.
    QList<QPair<ColourTarget, ColourWrite>> m_writesDuringRead;
    QList<ColourTarget> selectedColourTargets() const;
    void updateColourRecords(const QList<ColourTarget> &targets, const ResultDataOfDevice *result, int cacheOnlyItems);
    void changeColourRecords(const ColourTarget &target, const ResultDataOfDevice *result, int cacheOnlyItems);

    // Mirror helpers.
    void endMirrorRead();
    void endMirrorWrite(bool result);
    QString mirrorReadPort() const;
    int mirrorReadDevice() const;

    static DeviceBase wholeDevice(const QString &port, int deviceId);

    QProcess *m_process = nullptr;
    QThread *m_linkThread = nullptr;
    ScannerAccessor *m_scannerAccessor = nullptr;
    SendCardAccessor *m_sendCardAccessor = nullptr;
    IOrvServerBaseProxy *m_proxy = nullptr;
    QList<DeviceBaseInfo *> m_selectedDevices;
    QList<PortInfo *> m_selectedPorts;
    // A selected cabinet as the writes address it: its card's link and
    // index, its output and its place on the output. Kept by value: a
    // selection of a whole screen is replaced at every change.
    struct SelectedCabinet
    {
        QString port;
        qint8 deviceId = 0;
        bool hasDevice = false;
        qint8 portIndex = 0;
        quint16 cardIndex = 0;
    };
    QVector<SelectedCabinet> m_selectedCabinets;
    QMap<int, DeviceCapability *> m_capabilities;
    QList<DeviceBaseInfo *> m_deviceList;
    QMap<QString, DevicePropertyData *> m_propertyCache;
    ScanBoardMsg *m_firstScanBoardMsg = nullptr;
    DeviceBaseInfo *m_readingDevice = nullptr;
    qint32 m_readingIndex = 0;
    ScanBoardMsg m_lastScanBoardMsg;
    // Where that message went: the selection may change before its answer.
    QList<ColourTarget> m_lastScanBoardTargets;
    // What the cache-only setters last gave.
    qint32 m_lastCorrectionType = 0;
    bool m_lastGamutSwitch = false;
    QString m_lastGamutPreset;
    SenderDataInfo m_lastSenderInfo;
    // The device the running or last sending-card write went to: the
    // selection may change before its answer.
    DeviceBase m_lastSenderTarget;
    QList<BackInfo *> m_backupList;
    // Device IDs per port, copied when the read starts; -1 stands for a
    // missing device, where the read ends.
    QMap<QString, QList<int>> m_mirrorReadPlan;
    qint32 m_mirrorPortIndex = 0;
    qint32 m_mirrorDeviceIndex = 0;
    MirrorBytesMap m_mirrorResults;
    MirrorBytesMap m_mirrorWritePlan;

    bool m_linkGiven = false;
    ServerLauncher m_launcher;
    bool m_readingBack = false;
    bool m_mirrorReading = false;
    bool m_mirrorWriting = false;
    bool m_scannerSaveRunning = false;
    // The ports of the running save series still to answer, and those that failed.
    QStringList m_scannerSavePending;
    QStringList m_scannerSaveFailed;
    SendCardStep m_sendCardStep = SendCardStep::None;
    QList<QueuedOperation> m_sendCardQueue;
    // Token of the read-back's coaxial-state request in flight (0: none).
    quintptr m_coaxialToken = 0;
    quintptr m_lastCoaxialToken = 0;
};

Q_DECLARE_METATYPE(MirrorBytesMap)
