#pragma once

#include "capabilityproperty.h"
#include "hwdatacontrollerbase.h"
#include "requestchain.h"

#include <QList>
#include <QPointer>
#include <QString>

class FirmwareVersionInfo;
class PackageBase;

// Collector of type 6: the program information blocks of every sending
// device that its model's capability description lists, one version record
// per device.
class DEVICESTATUS_EXPORT SenderCardInfoController : public HWDataControllerBase
{
    Q_OBJECT
public:
    static constexpr int RequestTimeoutMs = 3000;
    static constexpr int ProgramBlockLength = 256;

    explicit SenderCardInfoController(en_dev_Factory_Type type);
    SenderCardInfoController(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type);
    SenderCardInfoController(const SenderCardInfoController &other);
    ~SenderCardInfoController() override;

    void readNextDev();
    bool getProgramTypeList();
    void readNextType();
    DeviceModelData *getDevModel() const;
    void ReadProgramAndMarkParasEach(const ST_ProgramUnit &unit);

public slots:
    void readDeviceInfo(en_dev_Factory_Type type) override;
    void CompleteReadImageInfoRequestEvent(void *sender, PackageBase *e);

private:
    void finish(bool result);

    FirmwareVersionInfo *m_record = nullptr;
    int m_deviceIndex = 0;
    int m_programTypeIndex = 0;
    QList<ST_ProgramUnit> m_programUnits;
    QString m_tag = QStringLiteral("m_ReadSender_McuProgramInfo");
    RequestChain m_chain;
};

// Collector of type 7: runs a fresh sending-device information collector on
// the same link and model and reports when it has finished.
class DEVICESTATUS_EXPORT RefreshDevVersion : public HWDataControllerBase
{
    Q_OBJECT
public:
    explicit RefreshDevVersion(en_dev_Factory_Type type);
    RefreshDevVersion(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type);
    ~RefreshDevVersion() override;

    void readSenderCard();
    void readScannerBoard();
    void signal_completedReadVersionData(bool result, en_dev_Factory_Type type);

public slots:
    void readDeviceInfo(en_dev_Factory_Type type) override;

private:
    void start(HWDataControllerBase *child, en_dev_Factory_Type childType);

    QPointer<HWDataControllerBase> m_child;
};
