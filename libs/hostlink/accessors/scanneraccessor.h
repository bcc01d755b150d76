#pragma once

#include "hardwareinteractbase.h"
#include "scanboardmsg.h"

#include <QList>
#include <QMap>
#include <QTimer>

// The two values of one ZedadUzar level.
struct HOSTLINK_EXPORT structZedadUzar
{
    qint32 first = 0;
    qint32 second = 0;
};

// Reads and writes receiving cards. Reading walks one card or every card
// behind a sending card, port by port, and hands each card over as a
// ScanBoardMsg; writing sends one parameter to a list of addresses (and their
// hot-backup paths) and reports the whole send once.
class HOSTLINK_EXPORT ScannerAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    static constexpr int RequestTimeout = 3000;
    static constexpr quint32 CabinetInfoModelId = 0x4509;

    ScannerAccessor();
    explicit ScannerAccessor(IOrvServerBaseProxy *proxy);
    ~ScannerAccessor() override;

    // Reading.
    void ReadCurrentDeviceOfScanner(DeviceBase device);
    bool ReadOneScanner(DeviceBase device);
    bool readScannerBoardModelIDData(DeviceBase device);
    bool readScannerBoardAngleData(DeviceBase device);
    bool readCorrectionTypeData(DeviceBase device);
    bool readColorRestoreSwitch(DeviceBase device);
    bool readCabinetBaseInfo(DeviceBase device);
    bool sendCabinetBaseInfoFlag(DeviceBase device);
    void setDeviceMsg(const DeviceInfo &info) { deviceMsg = info; }
    DeviceInfo DeviceMsg() const { return deviceMsg; }
    bool GetReadNextAddr(DeviceBase *address) const;
    static float convertInttoFloat(quint8 digits);

    // Writing.
    void setWriteDeviceList(const QList<DeviceBase> &list) { writeDeviceList = list; }
    void setSysBackupInfoList(const QList<BackInfo> &list) { sysBackupInfoList = list; }
    void setColorTempRGBValue(int red, int green, int blue);

    void SendGlobalBrightness(ScanBoardMsg msg);
    void SendRBrightness(ScanBoardMsg msg);
    void SendGBrightness(ScanBoardMsg msg);
    void SendBBrightness(ScanBoardMsg msg);
    void SendALLBrightness(ScanBoardMsg msg);
    void SendGammaValue(ScanBoardMsg msg);
    void SendGainValue(ScanBoardMsg msg);
    void sendColorTempValue(ScanBoardMsg msg);
    void SendSelfTestCmd(ScanBoardMsg msg);
    void SendMappingCmd(ScanBoardMsg msg);
    void SendenableBitCmd(ScanBoardMsg msg);
    void SendBitZedadUzarCmd(ScanBoardMsg msg);
    void SaveScanBoardParameter();
    void sendScannerSaveCmd(DeviceBase device, bool notifySeries);

    // Sends the write the record's send flag selects to every address of the
    // write list and reports the send once.
    void SendData(const ScanBoardMsg &msg);
    void SendOneData(DeviceBase device, ResultDataOfDevice *result, ScanBoardMsg msg);
    void SendGlobalBright(DeviceBase device, ScanBoardMsg msg);
    void SendRBright(DeviceBase device, ScanBoardMsg msg);
    void SendGBright(DeviceBase device, ScanBoardMsg msg);
    void SendBBright(DeviceBase device, ScanBoardMsg msg);
    void SendGamma(DeviceBase device, ScanBoardMsg msg);
    void SendGammaTable(DeviceBase device, ScanBoardMsg msg);
    void SendGaim(DeviceBase device, ScanBoardMsg msg);
    void sendColorTemp(DeviceBase device, ScanBoardMsg msg);
    void sendColorTempRedData(DeviceBase device, ScanBoardMsg msg);
    void sendColorTempGreenData(DeviceBase device, ScanBoardMsg msg);
    void sendColorTempBlueData(DeviceBase device, ScanBoardMsg msg);
    void SendSaveCmd(DeviceBase device);
    void SendSelfTestCmdValue(DeviceBase device, ScanBoardMsg msg);
    void SetMapping(DeviceBase device, ScanBoardMsg msg);
    void setBitMode(DeviceBase device, ScanBoardMsg msg);
    void setZedadUzar(DeviceBase device, ScanBoardMsg msg);

    bool GetBackupDeviceInfo(DeviceBase device, DeviceBase *backup) const;
    static QMap<int, structZedadUzar> getZedadUzarMap();
    ScanBoardMsg getReadData() const { return readData; }
    // Keeps the events of this thread running for about ms milliseconds.
    static void DelayTimeOut(int ms);

signals:
    void CompleteReadScannerEventHandler(void *sender, ScanBoardMsg *msg);
    void CompleteAllScannerEventHandler(void *sender);
    void signal_scannerSaveParamCompleted(void *sender);
    // One per save command, with its own outcome: a refused request or a
    // failed answer is not saved.
    void signal_scannerSaveFinished(const QString &portName, bool saved);

public slots:
    void CompletedReadScannerInfos(void *sender, PackageBase *e);
    void completeWriteCabinetBaseInfoFlag(void *sender, PackageBase *e);

    void CompletedWriteGlobalBrightInfos(void *sender, PackageBase *e);
    void CompletedWriteRBrightInfos(void *sender, PackageBase *e);
    void CompletedWriteGBrightInfos(void *sender, PackageBase *e);
    void CompletedWriteBBrightInfos(void *sender, PackageBase *e);
    void CompletedWriteGammaInfos(void *sender, PackageBase *e);
    void CompletedWriteGammaTableInfos(void *sender, PackageBase *e);
    void CompletedWriteGainInfos(void *sender, PackageBase *e);
    void CompletedSaveScanBoardParameter(void *sender, PackageBase *e);
    void CompletedSelfTestParameter(void *sender, PackageBase *e);
    void CompletedWriteScanerMapping(void *sender, PackageBase *e);
    void completeWritebitparam(void *sender, PackageBase *e);
    void completeWriteZedadUzarparam(void *sender, PackageBase *e);
    void completedWriteColorTempRedInfos(void *sender, PackageBase *e);
    void completedWriteColorTempVRedInfos(void *sender, PackageBase *e);
    void completedWriteColorTempGreenInfos(void *sender, PackageBase *e);
    void completedWriteColorTempBlueInfos(void *sender, PackageBase *e);
    void slot_completedSaveScannerParameter(void *sender, PackageBase *e);

private:
    using WriteBuilder = std::function<PackageRequestWriteData *(const DeviceBase &, const QString &)>;
    using Slot = void (ScannerAccessor::*)(void *, PackageBase *);

    void init();
    // Read chain.
    bool sendRead(PackageRequestReadData *request);
    void readStepFailed();
    void cardDone(const ScanBoardMsg &record);
    void decodeBlock(const QByteArray &block, ScanBoardMsg *record) const;
    void decodeCabinetInfo(const QByteArray &block, ScanBoardMsg *record) const;
    // Write machinery.
    void sendOne(const DeviceBase &device, const QString &tag, Slot slot, Qt::ConnectionType type,
                 const WriteBuilder &build);
    void sendMirrored(const DeviceBase &device, const QString &tag, Slot slot, const WriteBuilder &build);
    void writeCompleted(PackageBase *e, const QString &tag, ResultFlag flag);
    void noteFailure(const PackageBase *request, ResultFlag flag);

    DeviceInfo deviceMsg;
    DeviceBase currentAddress;
    ScanBoardMsg readData;
    QList<DeviceBase> writeDeviceList;
    QList<BackInfo> sysBackupInfoList;
    bool writeDone = false;
    bool writeFailed = false;

    QString tagReadScannerBase;
    QString tagModelId;
    QString tagAngle;
    QString tagCorrection;
    QString tagColourGamut;
    QString tagCabinetFlag;
    QString tagCabinetInfo;
    QString tagGlobalBrightness;
    QString tagRedBrightness;
    QString tagGreenBrightness;
    QString tagBlueBrightness;
    QString tagGamma;
    QString tagGammaTable;
    QString tagConfigRegister;
    QString tagSave;
    QString tagSelfTest;
    QString tagLockMode;
    QString tagKillMode;
    QString tagMapping;
    QString tagColorTempRed;
    QString tagColorTempVRed;
    QString tagColorTempGreen;
    QString tagColorTempBlue;

    ScanBoardMsg readingRecord;
    int colorTempRed = 0;
    int colorTempGreen = 0;
    int colorTempBlue = 0;
    bool notifySaveSeries = false;
    // The communication port of every save command still outstanding.
    QMap<quint64, QString> m_saveTokens;

    // The read chain's step in flight: its token and its deadline.
    quint64 m_readToken = 0;
    QTimer m_readWatchdog;
    // The send in flight: its token, the requests still outstanding and the
    // first failure, which becomes the send's one report.
    quint64 m_sendToken = 0;
    int m_outstanding = 0;
    int m_handedOver = 0;
    ResultDataOfDevice *m_failure = nullptr;
};
