#pragma once

#include "cabinetwalk.h"
#include "hwdatacontrollerbase.h"
#include "requestchain.h"

#include <QString>

class FirmwareVersionInfo;
class PackageBase;

// Collector of type 5: the model identifier, FPGA and MCU program
// information of every cabinet's receiving card, one version record per card
// that answers all three.
class DEVICESTATUS_EXPORT ScannerBoardVersionController : public HWDataControllerBase
{
    Q_OBJECT
public:
    static constexpr int RequestTimeoutMs = 5000;
    static constexpr int ProgramBlockLength = 256;

    explicit ScannerBoardVersionController(en_dev_Factory_Type type);
    ScannerBoardVersionController(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type);
    ScannerBoardVersionController(const ScannerBoardVersionController &other);
    ScannerBoardVersionController &operator=(const ScannerBoardVersionController &other);
    ~ScannerBoardVersionController() override;

    void readNextScreen();
    CabinetInScreenModelData *getCabinet() const;
    bool getbackupInfo(unsigned char &device, unsigned char &port) const;
    void sendProcessResult();
    void readScannerModel(unsigned char device, unsigned short port);
    void readScannerFPGA(unsigned char device, unsigned short port);
    void readScannerMcu(unsigned char device, unsigned short port);
    void getDeviceNameAndModelID(const QString &comName, int deviceId, QString &name, int &modelId);

public slots:
    void readDeviceInfo(en_dev_Factory_Type type) override;
    void slot_completedReadProgaemInfo(void *sender, PackageBase *e);

private:
    enum class Step { Model, Fpga, Mcu };
    void send(Step step, unsigned char device, unsigned char port);
    void nextCabinet();
    void finish(bool result);

    FirmwareVersionInfo *m_record = nullptr;
    CabinetWalk m_walk;
    int m_modelId = 0;
    int m_backupFlag = 0;
    QString m_mcuTag = QStringLiteral("Mcu_info");
    QString m_modelTag = QStringLiteral("MODEL_info");
    QString m_fpgaTag = QStringLiteral("FPGA_Info");
    RequestChain m_chain;
};
