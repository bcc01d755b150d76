/*
 * Declares an accessor that works through chained requests: the public calls start an operation,
 * private step functions issue its requests through read and write, and slots with one common
 * signature take the replies. The requests of an operation share the token, report flag and
 * direction kept in the m_op fields. One object holds a single set of these, along with a single
 * settings record and EDID buffer, so its operations must follow one another. Set the device, the
 * path flags and the values to write before starting an operation that uses them.
 */
#pragma once

#include "hardwareinteractbase.h"
#include "senderdatainfo.h"

#include <QList>
#include <QTimer>

// Reads and writes the settings of one sending card at a time. Every
// operation is a short chain of requests that ends with one report through
// OnNotifyCompletedEvent (the mirror/flip chains end with their own signals);
// what is read lands in the accessor's SenderDataInfo.
class HOSTLINK_EXPORT SendCardAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    static constexpr int ShortTimeout = 3000;
    static constexpr int LongTimeout = 5000;
    static constexpr quint8 ExtraSourceMosaicType = 168;

    SendCardAccessor();
    explicit SendCardAccessor(IOrvServerBaseProxy *proxy);
    ~SendCardAccessor() override;

    // Stays in force until the next call. SaveParameter, the mapping calls and the DVI offset
    // calls take their devices as arguments instead.
    void setWriteDevice(const DeviceBase &device) { writeDevice = device; }
    // Hands out a separate record, because the class defines its own copying on top of QObject.
    // Replies that arrive later do not change a record obtained earlier.
    SenderDataInfo SendCardDataInfo() const { return SenderDataInfo(dataInfo); }
    // Merges instead of replacing the map of source resolutions: sizes stored under keys that info
    // lacks remain in dataInfo.
    void setSendCardDataInfo(const SenderDataInfo &info) { dataInfo = info; }
    // The four flag setters write into the same record that setSendCardDataInfo overwrites, so
    // call them after it, or the flags in the new record win.
    void SetIsZoom(bool on) { dataInfo.isZoom = on; }
    void SetIsMutiplySourceLayout(bool on) { dataInfo.isMutiplySourceLayout = on; }
    void SetIsEachSourceCanSet(bool on) { dataInfo.isEachSourceCanSet = on; }
    void SetIsAdjustColorParam(bool on) { dataInfo.isAdjustColorParam = on; }
    QByteArray edid() const { return edidData; }
    // Kept outside dataInfo, so replacing the settings record leaves the EDID bytes as they are.
    void setEdid(const QByteArray &edid) { edidData = edid; }

    // Reading.
    void ReadSourceInfo();
    void ReadSendBaseInfo();
    void ReadMcuEdition();
    void ReadHDEnableMode();
    void Read0220DviOffset();
    void ReadAllParameter();
    void ReadEDIDInfo();
    void ReadEDIDOpr();
    void ReadEDID();
    void Read4KMode();
    void ReadDVI4KInfo();
    void ReadEnableIntercept();
    void ReadInputCut();
    void ReadWindow();
    void ReadIntercept();
    void ReadMirrorFlip1_3(const QString &portName, uchar senderIndex);
    void ReadMirrorFlip4_6(const QString &portName, uchar senderIndex);

    // Writing.
    void SetEDID();
    void SetEDIDSourceType(uchar type);
    void WriteEDID();
    void SendHDEnableMode();
    void SendDVI4KInfo();
    void From4KInfoToBytes(QByteArray *out) const;
    bool ReplaceNewValue();
    // The pixel clock (10 kHz units) of the last EDID write refused because
    // it does not fit the descriptor's 16 bits; 0 when it was not refused so.
    int refusedEdidClock() const { return m_refusedEdidClock; }
    void AnalysisNewValue();
    void SetSourceType();
    void SetDviSelectMode();
    void SetAudioControlMode();
    void SetContrast();
    void SetHue();
    void SetSaturation();
    void SetIntercept();
    void SetEnableIntercept();
    void SetInputCut();
    void SetWindow();
    void SetDviOffsetX(DeviceBase device, int value, bool flag);
    void SetDviOffsetY(DeviceBase device, int value, bool flag);
    void setVideoScreenOffset(const QString &portName, uchar senderIndex, short x, short y);
    void writeMirrorFlipPort1_3(const QString &portName, uchar senderIndex, const QList<quint8> &values);
    void writeMirrorFlipPort4_6(const QString &portName, uchar senderIndex, const QList<quint8> &values);
    void SaveParameter(const QList<DeviceBase> &devices);
    bool WriteMappingFrontToScan(const QString &fileName, DeviceBase device);
    // Static, so it works without an accessor and cannot touch the state of a running operation.
    static bool ReadMappingDataFromLocalFile(const QString &fileName, QByteArray &data);
    bool SolidifyMappingFrontToScan(DeviceBase device);
    void ApplyScreenMontageCtrl(DeviceBase device) { Q_UNUSED(device); }

    // The reporting step every sequence ends with.
    void NotifyCompletedResult(ResultDataOfDevice *result, PackageBase *request, bool isWrite, bool &flag,
                               EResultType type);

signals:
    void signal_curMirrorData(uchar ports1To3, uchar ports4To6);
    void signal_curPortMirrorEnd(bool res);

public slots:
    // The reply slots share the parameter list of the private Slot alias, which lets read and
    // write accept them as handlers. A handler with other parameters would not convert to Slot.
    void CompletedReadEDIDInfos(void *sender, PackageBase *e);
    void CompletedSetEDIDSourceTypeInfos(void *sender, PackageBase *e);
    void CompletedReadDeviceInfos(void *sender, PackageBase *e);
    void CompletedParameterInfos(void *sender, PackageBase *e);
    void CompletedDeviceInfos(void *sender, PackageBase *e);
    void CompletedDeviceInterceptInfos(void *sender, PackageBase *e);
    void CompletedDVIOffestInfos(void *sender, PackageBase *e);
    void CompletedWriteMappingFrontToScan(void *sender, PackageBase *e);
    void CompletedWriteScanerMapping(void *sender, PackageBase *e);
    void CompletedVideoSenderOffestInfos(void *sender, PackageBase *e);
    void slot_CompletedReadMirrorFlip(void *sender, PackageBase *e);
    void slot_CompletedParameterMirrorFlipPort(void *sender, PackageBase *e);

private:
    using Slot = void (SendCardAccessor::*)(void *, PackageBase *);

    void init();
    // Starts an operation: a fresh token and the flag a failure is reported on.
    void beginOperation(ResultFlag flag, bool isWrite);
    bool isCurrent(const PackageBase *e) const;
    // Ends the operation with its one report.
    void finish(EResultType type, const PackageBase *request, bool isWrite, ResultFlag flag);
    bool read(PackageRequestReadData *request, Slot slot, int timeout);
    // The default connection type makes the emitting thread wait until the slot has returned. Qt
    // deadlocks if the receiver lives in that same thread, so a caller in that position has to
    // pass another type.
    bool write(PackageRequestWriteData *request, Slot slot, int timeout,
               Qt::ConnectionType type = Qt::BlockingQueuedConnection);
    void refused();
    // Where the shared EDID steps report.
    ResultFlag edidFlag() const;
    bool edidIsWrite() const;

    void startEdidInformation();
    void stepReadBaseInfo();
    void stepReadMcu();
    void stepReadHDEnable();
    void stepReadScreenOffset();
    void stepReadAllParameter();
    void stepReadEDID();
    void stepRead4KMode();
    void stepReadDVI4KInfo();
    void stepSourceType(quint8 type, const QString &tag);
    void stepReadScalingMode();
    void stepReadInputCut();
    void stepReadWindow();
    void stepWriteInputCut();
    void stepWriteWindow();
    void decode4KInfo(const QByteArray &block);
    void writeDviOffset(const DeviceBase &device, int value, bool horizontal);
    void HDEnableCompleted(void *sender, PackageBase *e);

    DeviceBase writeDevice;
    QByteArray edidData;
    SenderDataInfo dataInfo;
    bool edidWriteMode = false;
    // A 16-bit field in 10 kHz units ends at 65535, which is 655.35 MHz; a clock refused for its
    // size is therefore at least 65536.
    int m_refusedEdidClock = 0;
    bool sourceTypeMode = false;
    bool saveFailed = false;
    bool saveReplied = false;
    int extraSourceIndex = 1;
    int extraSourceCount = 2;
    // Both bytes start at zero, so a zero here does not by itself prove that a card has answered.
    quint8 mirrorFlipRead[2] = {0, 0};
    QList<quint8> mirrorFlipValues;

    // Renewed for each operation, so that a package left over from an earlier one can be told from
    // the current one's.
    quint64 m_opToken = 0;
    // Null until an operation has set it.
    ResultFlag m_opFlag = nullptr;
    bool m_opWrite = false;
    // Qt requires a timer to be started and stopped in the thread it lives in; code running in
    // another thread must not do so directly.
    QTimer m_watchdog;
    DeviceBase m_mappingDevice;
};
