#pragma once

#include "hwdatacontrollerbase.h"
#include "requestchain.h"

#include <QString>

class DeviceCapability;
class PackageBase;

// Collector of type 8, the head of a real-time refresh: for every sending
// device the hardware version flag, the selected input source, its signal,
// the backup source and, on two models, the 4K input flags.
class DEVICESTATUS_EXPORT DeviceSourceStateControllrt : public HWDataControllerBase
{
    Q_OBJECT
public:
    static constexpr int RequestTimeoutMs = 3000;

    explicit DeviceSourceStateControllrt(en_dev_Factory_Type type);
    DeviceSourceStateControllrt(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type);
    DeviceSourceStateControllrt(const DeviceSourceStateControllrt &other);
    ~DeviceSourceStateControllrt() override;

    void readNextDev();
    DeviceModelData *getDevModel() const;
    void readHWVersionFlag();
    void readSignalState();
    void readDeviceSignal();
    void readSignalStateForTR();
    void readSignalStateFor4K();
    void sendProcessResult();
    static int GetCurrentSourceType(unsigned char code);

public slots:
    void readDeviceInfo(en_dev_Factory_Type type) override;
    void solt_CompletedReadSourceInfo(void *sender, PackageBase *e);

private:
    void nextDevice();
    void finish(bool result);
    bool hasDevice();

    int m_deviceIndex = 0;
    const DeviceCapability *m_capability = nullptr;
    QString m_hwVersionTag = QStringLiteral("readHWVersionFlag");
    QString m_dviSignalTag = QStringLiteral("readsenderIsHasDVISignal");
    QString m_sourceInfoTag = QStringLiteral("readsenderSourceInfoAndScreenInfo");
    QString m_allParasTag = QStringLiteral("readsenderReadAllParas");
    QString m_dvi4kTag = QStringLiteral("ReadSourceDvifor4K");
    RequestChain m_chain;
};
