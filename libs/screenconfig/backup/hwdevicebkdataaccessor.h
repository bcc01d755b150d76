#pragma once

#include "devicerecords.h"
#include "hwaccessorresdata.h"
#include "isoftspaceoperbase.h"
#include "screenconfig_export.h"

#include <QList>
#include <QPointer>
#include <QMap>
#include <QMutex>
#include <QString>

class DeviceBaseInfo;
class IOrvServerBaseProxy;
class ReduConfigAccessor;

// Moves the hot-backup relations of a set of links between the program and
// the sending cards: sets up redundancy on every link and then stores the
// relations in each link's backup area, or reads those areas back. Each job
// reports once through notifySendBkResult.
class SCREENCONFIG_EXPORT HWDeviceBkDataAccessor : public HWAccessorResData
{
    Q_OBJECT
public:
    using DeviceMap = QMap<QString, DeviceBaseInfo *>;
    using RelationMap = QMap<QString, QList<BackInfo *> *>;

    HWDeviceBkDataAccessor();
    // Takes the device records of devices (deleted with the accessor); the
    // relation map stays the caller's.
    HWDeviceBkDataAccessor(IOrvServerBaseProxy *proxy, DeviceMap devices, RelationMap *relations);
    ~HWDeviceBkDataAccessor() override;

    void setComDevMap(DeviceMap devices) { m_devMap = devices; }
    void setBackInfoMap(RelationMap *relations) { m_backInfoMap = relations; }
    RelationMap *getReadBackInfoMap() const { return m_backInfoMap; }

    // Redundancy on every link, then, when all succeeded, every backup area.
    void sendDeviceBkDataToHW();
    // The same for one link; false when nothing was started.
    bool sendDeviceBkDataToHW(const QString &portName);
    bool sendDeviceBkDataToHW(ReduConfigAccessor *accessor, const QString &portName, int portCount,
                              QList<BackInfo *> *relations);

    void writeDeviceBkToSoftwareSpace();
    bool writeDeviceBkToSoftwareSpace(const QString &portName);

    void readDeviceBkDataFromSoftwareSpace();

    bool sendNextLoop(SendDataType phase) override;

    friend void sendReduConfigCallback(void *sender, QString portName, bool ok, void *userData);
    friend void readSoftSpaceBkCallback(void *sender, HardwareOperResultEventArgs args, void *userData);
    friend void writeSoftSpaceBkCallback(void *sender, HardwareOperResultEventArgs args, void *userData);

private:
    // Starts counting a phase over every link; false (after reporting) when
    // there is none.
    bool beginAllLinks();
    // Starts the backup-area write of one link; false when it did not start.
    bool startBackupWrite(const QString &portName, DeviceBaseInfo *device);
    QList<BackInfo *> *relationsOf(const QString &portName) const;
    // A job that calls back into this accessor and reads its device records.
    template <typename Job>
    Job *tracked(Job *job)
    {
        m_jobs.removeAll(QPointer<QObject>());
        m_jobs.append(QPointer<QObject>(job));
        return job;
    }

    QMutex m_mutex;
    // Jobs still running: an accessor that goes first takes them along, so
    // that no late reply reaches it or its freed device records.
    QList<QPointer<QObject>> m_jobs;
    QString m_currentDevice;
    DeviceMap m_devMap;
    RelationMap *m_backInfoMap = nullptr;
    IOrvServerBaseProxy *m_proxy = nullptr;
};

SCREENCONFIG_EXPORT void sendReduConfigCallback(void *sender, QString portName, bool ok, void *userData);
SCREENCONFIG_EXPORT void readSoftSpaceBkCallback(void *sender, HardwareOperResultEventArgs args, void *userData);
SCREENCONFIG_EXPORT void writeSoftSpaceBkCallback(void *sender, HardwareOperResultEventArgs args, void *userData);
