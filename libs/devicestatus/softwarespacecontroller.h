#pragma once

#include "hwdatacontrollerbase.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTimer>

struct DataSendRes;
class EquipmentInfo;
class HWAccessorResData;
class ScreenDataInSoftSpace;
class ScreenUnitModelData;
class SendCardPortModelData;
struct BackInfo;

// Collector of type 1: the screens stored in the sending cards' software
// space, then the hot-backup relations stored with device 0 of every port.
class DEVICESTATUS_EXPORT SoftwareSpaceController : public HWDataControllerBase
{
    Q_OBJECT
public:
    // A phase that has not reported by then ends the read with failure.
    static constexpr int PhaseDeadlineMs = 120000;

    explicit SoftwareSpaceController(en_dev_Factory_Type type);
    SoftwareSpaceController(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type);
    SoftwareSpaceController(const SoftwareSpaceController &other);
    SoftwareSpaceController &operator=(const SoftwareSpaceController &other);
    ~SoftwareSpaceController() override;

    void readSpaceInfo();
    void readBackupInfo();
    static void getOneScreenData(ScreenDataInSoftSpace *stored, ScreenUnitModelData *screen);
    static void getBackupData(const QList<BackInfo *> &relations, SendCardPortModelData *port);

public slots:
    void readDeviceInfo(en_dev_Factory_Type type) override;
    void slot_notifySendBkResult(QList<DataSendRes *> failures, bool allSucceeded);

private:
    void endScreens(bool allSucceeded, int failures);
    void endBackups(bool allSucceeded);
    void dispose(HWAccessorResData *accessor);
    void deadlinePassed();

    QMap<QString, EquipmentInfo> m_equipmentTable;
    QPointer<HWAccessorResData> m_screenAccessor;
    QPointer<HWAccessorResData> m_backupAccessor;
    QTimer m_deadline;
};
