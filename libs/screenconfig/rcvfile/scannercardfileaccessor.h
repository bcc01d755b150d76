#pragma once

#include "hardwareinteractbase.h"
#include "scannercardfilemanager.h"
#include "screenconfig_export.h"

#include <QList>
#include <QMap>
#include <QString>

class CabinetInDevice;
class CabinetInfo;
class DeviceBaseInfo;
class PortInfo;
class PackageBase;

enum ScannerDataType { ScannerMcuProgram = 0, ScannerFpgaProgram = 1 };

// Reads and writes receiving-card data through the link: a card's
// configuration as register blocks, identity and status values, and settings
// (mounting angle, beacon, cabinet information, correction type).
//
// Every chain ends with exactly one result signal, also when a later request
// is refused; an operation whose first request is refused returns false and
// signals nothing. Completions of an older run of the same kind are ignored.
class SCREENCONFIG_EXPORT ScannerCardFileAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    explicit ScannerCardFileAccessor(IOrvServerBaseProxy *proxy);
    ~ScannerCardFileAccessor() override;

    // Register blocks of the configuration read, in order: register, length,
    // time-out and (for one-byte blocks) the fixed data byte.
    struct ConfigBlockEntry
    {
        int reg;
        int length;
        int timeout;
        quint8 fixedData;
    };
    static const QList<ConfigBlockEntry> &configBlockTable();
    // True when length bytes from reg lie inside one register range of the
    // configuration blocks: the only receiving-card registers a block list
    // (from a file, i.e. from outside) may write.
    static bool isAllowedBlockRange(int reg, int length);

    void setCurrentComName(const QString &name) { m_currentComName = name; }

    // ---- configuration blocks --------------------------------------------
    void readScannerBoardCfgFile(CabinetInfo *cabinet);
    bool sendAllScannerDataPackage(const QList<HWBinDataBlockInfo *> &blocks, const QList<DeviceBaseInfo *> &devices,
                                   const QList<PortInfo *> &ports, const QList<CabinetInfo *> &cabinets);
    bool sendDataToRegisterAddrByDev(int blockIndex, int targetIndex);
    bool sendDataToRegisterAddrByPort(int blockIndex, int targetIndex);
    bool sendDataToRegisterAddrByCabinet(int blockIndex, int targetIndex);
    bool sendDataToRegisterAddr(const QString &portName, quint8 device, int reg, quint8 port, quint16 card,
                                const QString &tag, const QByteArray &data);
    void deleteReadBlockCfg();

    // ---- identity and status reads ----------------------------------------
    bool readScannerBoardModelID(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet);
    bool readScannerBoardSerialNumber(CabinetInfo *cabinet);
    bool readModuleSerialNumber(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet);
    bool readScannerSmartLedNumber(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet);
    bool readScannerSmartLedSerialNumber(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet);
    bool readScannerSmartLedEnable(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet);
    bool readScannerBoardAngle(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet);
    bool readScannerBoardProgramInfo(CabinetInfo *cabinet, ScannerDataType type);
    int getType() const { return m_programType; }
    static bool isCheckOK(const QByteArray &record);
    static quint16 getCheck(const QByteArray &bytes);

    int modelId() const { return m_modelId; }
    int serialNumber() const { return m_serialNumber; }
    bool smartLedEnabled() const { return m_smartLedEnabled; }
    int moduleCount() const { return m_moduleCount; }
    QMap<int, QString> moduleSerialNumbers() const { return m_moduleSerials; }
    quint8 boardAngle() const { return m_angle; }

    // ---- settings writes ----------------------------------------------------
    bool sendScannerBoardAgnle(const QList<CabinetInfo *> &cabinets);
    bool setAllCabinetBeaconStatus(const QList<DeviceBaseInfo *> &devices, bool flag);
    bool sendBeaconStatus(const QList<CabinetInfo *> &cabinets, bool flag);
    bool sendCabinetBaseInfo(const QList<CabinetInDevice *> &records);
    bool sendCabinetBaseInfoFlag(CabinetInDevice *record);
    // Values of the cabinet information record ("QXCI", 28 bytes); the real
    // numbers are stored as whole part and hundredths.
    struct CabinetBaseValues
    {
        double weight = 0;
        int power = 0;
        int voltage = 0;
        double size = 0;
        double hSize = 0;
        uint width = 0;
        uint height = 0;
        double pointSpace = 0;
    };
    static QByteArray cabinetBaseInfoRecord(const CabinetBaseValues &values);
    static QByteArray cabinetBaseInfoRecord(const CabinetInDevice *record);

    void setListDeviceBase(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                           const QList<CabinetInfo *> &cabinets);
    QList<DeviceBase> correctionTargets() const { return m_correctionTargets; }
    // Devices a hot-backup partner must be one of (not owned).
    void setDeviceList(const QList<DeviceBaseInfo *> &devices);
    // Hot-backup relations whose partners also receive the correction type
    // and stand in when the main card cannot be read; copied.
    void setSysBackInfoList(const QList<BackInfo *> &relations);
    bool changeCorrectionType(const QByteArray &data);
    bool readCorrectionType(DeviceBaseInfo *device, PortInfo *port, CabinetInfo *cabinet);
    static int convertFloatToInt(double value);

signals:
    void sendScannerBinDataToRegisterAddrComplete(bool ok);
    void signal_completedReadScannerModeID(bool ok, int modelId);
    void signal_completedReadScannerSerialNumber(bool ok, int serial, CabinetInfo *cabinet);
    void signal_completedReadScannerSmartLedEnable(bool ok, bool enabled);
    void signal_completedReadScannerSmartLedNumber(bool ok, int a, int b);
    void signal_completedReadScannerSmartLedSerialNumber(bool ok, QMap<int, QString> serials);
    void signal_completedReadScannerCfgFile(bool ok, QList<HWBinDataBlockInfo *> blocks);
    void signal_completedReadScannerBoardAngle(bool ok, int angle);
    void signal_completedSendScannerBoardAngle(bool ok);
    void signal_completeWriteAllScannerBeaconStatus(void *accessor, bool ok);
    void signal_completeWriteScannerBeaconStatus(void *accessor, bool ok);
    void signal_completeReadProgramInfo(bool ok, CabinetInfo *cabinet, QString version, QString remarks);
    void signal_completeWriteCainetBaseInfo(void *accessor, bool ok);
    void signal_completedCabinetCorrectionOn(void *accessor, bool ok);
    void signal_completedCabinetCorrectionOn(bool ok, int type);

private slots:
    void completeSendDataToRegisterAddr(void *sender, PackageBase *reply);
    void slot_completedReadScannerCfgFileData(void *sender, PackageBase *reply);
    void slot_completedReadScannerModeID(void *sender, PackageBase *reply);
    void slot_completedReadScannerSerialNumber(void *sender, PackageBase *reply);
    void slot_completedReadScannerSmartLedEnable(void *sender, PackageBase *reply);
    void slot_completedReadScannerSmartLedNumber(void *sender, PackageBase *reply);
    void slot_completedReadScannerSmartLedSerialNumber(void *sender, PackageBase *reply);
    void slot_completedReadScannerBoardAngle(void *sender, PackageBase *reply);
    void slot_completedWriteScannerBoardAngle(void *sender, PackageBase *reply);
    void slot_completedWriteScannerModuleOperCmd(void *sender, PackageBase *reply);
    void slot_completedWriteAllScannerBeacon(void *sender, PackageBase *reply);
    void slot_completedWriteScannerBeacon(void *sender, PackageBase *reply);
    void slot_completedReadProgaemInfo(void *sender, PackageBase *reply);
    void slot_completedSendRecalculateCmd(void *sender, PackageBase *reply);
    void slot_completedCabinetBaseInfo(void *sender, PackageBase *reply);
    void slot_completedCabinetBaseInfoFlag(void *sender, PackageBase *reply);
    void slot_completedCabinetCorrectionOn(void *sender, PackageBase *reply);
    void slot_completedReadCorrectionTypeData(void *sender, PackageBase *reply);

private:
    struct Target
    {
        QString portName;
        quint8 device = 0;
        quint8 port = 0;
        quint16 card = 0;
    };
    static bool targetOf(const CabinetInfo *cabinet, Target &target);
    static bool checkTarget(const DeviceBaseInfo *device, const PortInfo *port, const CabinetInfo *cabinet,
                            Target &target);

    void readNextScannerBoardCfg(CabinetInfo *cabinet);
    bool writeNextAfterSuccess();
    bool startPhaseFrom(int phase);
    bool sendScannerBoardAngleData(const Target &t, const QByteArray &data);
    bool sendRecalculateCmd(const Target &t);
    bool writeCurrentAngle();
    bool writeNextAllBeacon();
    bool writeNextCabinetBeacon();
    bool writeNextCabinetBaseInfo();
    bool readCorrectionTypeData(const Target &t, const QString &tag);
    void finishCorrectionWrite();
    // The backup of main from the kept relations, when it is one of the devices.
    bool backupOf(const DeviceBase &main, DeviceBase &backup) const;
    bool readCorrectionFromBackup();

    QString m_currentComName;

    // block write
    int m_targetIndex = 0;
    int m_blockIndex = 0;
    int m_phase = 0;
    quint64 m_writeToken = 0;
    QList<HWBinDataBlockInfo *> m_writeBlocks;
    QList<DeviceBaseInfo *> m_writeDevices;
    QList<PortInfo *> m_writePorts;
    QList<CabinetInfo *> m_writeCabinets;

    // configuration read
    QList<HWBinDataBlockInfo *> m_cfgBlocks;
    int m_readIndex = 0;
    quint64 m_readToken = 0;
    CabinetInfo *m_readCabinet = nullptr;

    // identity and status
    int m_modelId = -1;
    int m_serialNumber = -1;
    bool m_smartLedEnabled = false;
    int m_smartCountA = 0;
    int m_smartCountB = 0;
    int m_moduleCount = 0;
    QMap<int, QString> m_moduleSerials;
    quint8 m_angle = 0;
    DeviceBaseInfo *m_selectedDevice = nullptr;
    PortInfo *m_selectedPort = nullptr;
    CabinetInfo *m_selectedCabinet = nullptr;
    int m_programType = ScannerMcuProgram;

    // settings
    QList<CabinetInfo *> m_angleCabinets;
    int m_angleIndex = 0;
    QList<DeviceBaseInfo *> m_beaconDevices;
    QList<CabinetInfo *> m_beaconCabinets;
    bool m_allBeaconFlag = false;
    bool m_cabinetBeaconFlag = false;
    QList<CabinetInDevice *> m_pendingCabinetRecords;
    CabinetInDevice *m_currentCabinetRecord = nullptr;
    QList<DeviceBase> m_correctionTargets;
    Target m_mainReadTarget;
    QList<DeviceBaseInfo *> m_deviceList;
    QList<BackInfo> m_sysBackInfos;
    // correction write: answers still awaited and whether all succeeded
    quint64 m_correctionToken = 0;
    int m_correctionPending = 0;
    bool m_correctionOk = true;

    static constexpr int ModuleRecordSize = 256;
    // The module records lie in one register address space (0x16000000, whose
    // low 16 bits address 64 KiB): a module count from the card beyond what it
    // holds is refused rather than read (up to 255 x 255 records otherwise).
    static constexpr int MaxModuleCount = 0x10000 / ModuleRecordSize;
    static constexpr int CabinetInfoTimeout = 1000;
    static constexpr int CorrectionTimeout = 2000;
};
