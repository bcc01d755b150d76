#pragma once

#include "cabinetwalk.h"
#include "hwdatacontrollerbase.h"
#include "requestchain.h"

#include <QByteArray>
#include <QString>

class CabinetInScreenModelData;
class PackageBase;

// Collector of type 2: walks every screen, port and cabinet of the model and
// reads each receiving card's probe, status block and power-supply status,
// through the cabinet's hot-backup partner when its own port does not answer.
class DEVICESTATUS_EXPORT ScannerAndMonitorCardDataCOntroller : public HWDataControllerBase
{
    Q_OBJECT
public:
    explicit ScannerAndMonitorCardDataCOntroller(en_dev_Factory_Type type);
    ScannerAndMonitorCardDataCOntroller(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type);
    ScannerAndMonitorCardDataCOntroller(const ScannerAndMonitorCardDataCOntroller &other);
    ScannerAndMonitorCardDataCOntroller &operator=(const ScannerAndMonitorCardDataCOntroller &other);
    ~ScannerAndMonitorCardDataCOntroller() override;

    static constexpr int ProbeLength = 512;
    static constexpr int RequestTimeoutMs = 3000;

    void readNextScreen();
    CabinetInScreenModelData *getCabinet() const;
    bool getbackupInfo(unsigned char &device, unsigned char &port) const;
    void ChangeCabinetInfo();
    void sendProcessResult();

    void ReadOneScanBdPer();
    void ReadOneScanBdPer(unsigned char device, unsigned char port);
    void ReadOneScanBordStatus();
    void ReadOneScanBordStatus(unsigned char device, unsigned char port);
    void ReadDoubleVoltageStatus();
    void ReadDoubleVoltageStatus(unsigned char device, unsigned char port);

    // Decodes a status block into the current cabinet.
    bool ParseScanBdPackData(const QByteArray &data);
    static bool InfoIsValid(unsigned int value) { return (value & 0x80) != 0; }
    bool isReadNext() const;

    int screenIndex() const { return m_walk.screenIndex; }
    int portIndex() const { return m_walk.portIndex; }
    int cabinetIndex() const { return m_walk.cabinetIndex; }
    int backupFlag() const { return m_backupFlag; }

public slots:
    void readDeviceInfo(en_dev_Factory_Type type) override;
    void slot_completedReadScannerBoard(void *sender, PackageBase *e);

private:
    enum class Step { Probe, Status, Power };
    void sendStep(Step step, unsigned char device, unsigned char port);
    void nextCabinet();
    void portLost();
    void finish(bool result);

    CabinetWalk m_walk;
    int m_alarmMask = 1;
    int m_valueMask = 127;
    int m_probeLength = ProbeLength;
    int m_backupFlag = 0;
    QString m_probeTag = QStringLiteral("ReadOnePackageSBParameters");
    QString m_statusTag = QStringLiteral("ReadAllStatus");
    QString m_powerTag = QStringLiteral("ReadDoubleVoltageStatus");
    RequestChain m_chain;
};
