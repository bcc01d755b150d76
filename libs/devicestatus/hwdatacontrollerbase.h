#pragma once

#include "devicestatus_export.h"
#include "monitorenums.h"

#include <QList>
#include <QMetaType>
#include <QObject>

class DeviceModelData;
class IOrvServerBaseProxy;
class MonitorStoreController;

// Collector type numbers: the command driver's map key and each collector's
// own type. 3 and 4 have no collector.
enum en_dev_Factory_Type : int {
    FactoryHotBackup = 0,
    FactorySoftwareSpace = 1,
    FactoryCardData = 2,
    FactoryScannerVersion = 5,
    FactorySenderInfo = 6,
    FactoryRefreshVersion = 7,
    FactorySourceState = 8,
    FactoryErrorRate = 9,
};
Q_DECLARE_METATYPE(en_dev_Factory_Type)

// Base of every status collector. The driver assigns modelController before
// the first read and starts a read with readDeviceInfo; each read ends with
// one signal_completedReadData.
class DEVICESTATUS_EXPORT HWDataControllerBase : public QObject
{
    Q_OBJECT
public:
    explicit HWDataControllerBase(en_dev_Factory_Type type);
    HWDataControllerBase(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type);
    HWDataControllerBase(const HWDataControllerBase &other);
    HWDataControllerBase &operator=(const HWDataControllerBase &other);
    ~HWDataControllerBase() override;

    // Every sending device of the model, port by port in the order of the
    // port names; the model's own records. Empty without a model controller.
    QList<DeviceModelData *> devDataList() const;

    // The last read reached some devices or cabinets but not all: it reported
    // false although the model holds what was read.
    bool lastRunPartial() const { return m_partial; }
    // A read has started and not reported yet.
    bool isReading() const { return m_running; }

    // Not owned.
    MonitorStoreController *modelController = nullptr;
    // The device link; not owned.
    IOrvServerBaseProxy *serverProxy = nullptr;
    en_dev_Factory_Type factoryType;

public slots:
    // Starts the read when type is the collector's own; ignores any other.
    virtual void readDeviceInfo(en_dev_Factory_Type type) = 0;

signals:
    void signal_completedReadData(bool result, en_dev_Factory_Type type);
    void signal_resultProcess(enum_socket_cmd_Type type);

protected:
    // One report per read: beginRun at the start, finishRun at every end.
    // A read that noted a partial failure reports false.
    void beginRun();
    void finishRun(bool result, en_dev_Factory_Type type);
    void notePartialFailure() { m_partial = true; }
    bool isRunning() const { return m_running; }

private:
    bool m_running = false;
    bool m_partial = false;
};
