#pragma once

#include "hwaccessorresdata.h"
#include "isoftspaceoperbase.h"
#include "screendataconvertor.h"
#include "screenconfig_export.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QSet>
#include <QString>

class CabinetInDevice;
class CabinetInfo;
class DeviceBaseInfo;
class IOrvServerBaseProxy;
class PackageBase;
class PackageRequestWriteData;
class ScreenDataSender;
class SoftSpaceOper;

// One queued read request: the sending cards of one link.
struct SCREENCONFIG_EXPORT ST_deviceBascInfo
{
    int modelID = 0;
    QString portName;
    int deviceCount = 0;
};

// One device's screen parameters for the send phase.
struct SCREENCONFIG_EXPORT ScreenData
{
    QList<CabinetInfo *> cabinets;
    QPoint dviOffset;
    bool sendScreenAndSave = false; // save the parameters to flash after sending
    bool rotate = false;            // the device rotates cabinets
};

// The same with the cabinets as a device stores them.
struct SCREENCONFIG_EXPORT ScreenDataOut
{
    QList<CabinetInDevice *> cabinets;
    QPoint dviOffset;
    bool sendScreenAndSave = false;
    bool rotate = false;
};

// Sends screens to many sending cards and reads them back. The write run
// stores every device's screens in its software space (phase A), sends every
// device's screen parameters (phase B) and makes the devices that ask for it
// save to flash (phase C); the read run reads every device of a set of links
// and merges the screens by UUID. Each run reports once with
// notifySendBkResult, after the cards have answered.
class SCREENCONFIG_EXPORT HWScreenDataAccessor : public HWAccessorResData
{
    Q_OBJECT
public:
    static constexpr int Timeout = 3000;

    // The maps stay the caller's.
    HWScreenDataAccessor(IOrvServerBaseProxy *proxy, SoftSpaceScreenMap *softSpaceMap);
    HWScreenDataAccessor(IOrvServerBaseProxy *proxy, SoftSpaceScreenMap *softSpaceMap,
                         QMap<DeviceBaseInfo *, ScreenData *> screenParamMap);
    // Over flat screen lists: the accessor builds and owns its maps.
    HWScreenDataAccessor(IOrvServerBaseProxy *proxy, QList<ScreenDataInSoftSpace *> &screens);
    HWScreenDataAccessor(IOrvServerBaseProxy *proxy, QList<ScreenDataInSoftSpace *> &screens,
                         QList<ScreenDataOut *> parameters);
    ~HWScreenDataAccessor() override;

    SoftSpaceScreenMap *getSoftSpaceMap() const { return softSpaceMap; }
    QMap<DeviceBaseInfo *, ScreenData *> getScreenParamMap() const { return screenParamMap; }

    // The screen-parameter phase places cabinets the main program's way
    // (ScreenDataSender::setMainProgramVariant).
    void setMainProgramVariant(bool on) { m_mainVariant = on; }

    void writeScreenDataToSoftwareSpace();
    // Starts the threads that pack software spaces and sets up their
    // encoders in the background, once per process; a send made later does
    // not pay for it.
    static void warmUpPacking();
    bool sendDeviceScreenParam(bool resetOnly);
    void SaveScreenDataToFlash();
    // False when nothing was queued (no device, no proxy, or refused).
    bool sendSyncControlInfo(DeviceBaseInfo *device, bool enable, int first, int second);
    bool sendSaveFlashCommand(DeviceBaseInfo *device);
    bool sendNextLoop(SendDataType phase) override;

    // Reports through signal_completedScreenMontageCtrl once every request
    // has answered; nothing when no device qualifies.
    void screenMontageCtrlForAllDevInf(QList<DeviceBaseInfo *> devices);
    bool sendScreenMontageCtrl(const QString &portName, quint8 deviceIndex, const QString &tag);

    void setReadSoftSpaceInfo(int modelId, const QString &portName, int deviceCount);
    void beginReadScreenDataFromSoftSpace();
    // Deletes the given device records.
    void readScreenDataFromSoftwareSpace(QList<DeviceBaseInfo *> devices);
    // Appends the merged screens of the last read; they belong to the caller.
    void getSoftSpaceMapByEveryScreen(QList<ScreenDataInSoftSpace *> &out);
    void deleteSoftSpaceMap();
    void parseCabinetsForSimplyScreen(ScreenDataInSoftSpace *screen, DeviceBaseInfo *device);
    // The records a read of the cards gives back once `written` is stored in
    // their software space: each device's screens through the stored text
    // and the read's own completion. The result (keys and lists) belongs to
    // the caller; `written` is not changed.
    static SoftSpaceScreenMap readBackOf(const SoftSpaceScreenMap &written);

    void convertScreenDataByDev(QList<ScreenDataInSoftSpace *> &screens);
    void convertScreenParaByDev(QList<ScreenDataOut *> &parameters);

    // Byte sum of the compact JSON of the screen with its records.
    static int screenCheckValue(const ScreenDataInSoftSpace *screen);

    friend void writeSoftSpaceCallback(void *sender, HardwareOperResultEventArgs result, void *user);
    friend void writeScreenDataCallback(void *sender, HardwareOperResultEventArgs result, void *user);
    friend void readSoftSpaceCallback(void *sender, HardwareOperResultEventArgs result, void *user);

signals:
    void signal_completedScreenMontageCtrl(bool res);

public slots:
    void CompletedSaveFlash(void *sender, PackageBase *package);
    void slot_completedScreenMontageCtrlEvent(void *sender, PackageBase *e);

private:
    bool submitWrite(PackageRequestWriteData *request, void (HWScreenDataAccessor::*completed)(void *, PackageBase *));
    void releaseOwnedMaps();
    // A device's screen-parameter sender with its packages built; `ready`
    // is false when the sender refused the device's data.
    ScreenDataSender *buildScreenParamSender(DeviceBaseInfo *device, ScreenData *data, bool *ready);
    void prepareNextSender();
    void prepareSendersInTurns();
    void releasePreparedSenders();
    // Once a run has reported, its caller may free the maps it was given:
    // nothing packs or builds from them any more.
    void watchOwnEnd();
    void runEnded();
    // Starts the writes of the cards packed so far, in map order.
    void startPackedWrites();
    // Waits for the packing still under way and drops its results.
    void dropPacking();
    // Each takes m_mutex.
    void track(SoftSpaceOper *oper);
    void track(ScreenDataSender *sender);
    void untrack(SoftSpaceOper *oper);
    void untrack(ScreenDataSender *sender);

    QMutex m_mutex;
    QList<ST_deviceBascInfo> readRequests;
    QMap<DeviceBaseInfo *, ScreenData *> screenParamMap;
    SoftSpaceScreenMap *softSpaceMap = nullptr;
    IOrvServerBaseProxy *m_proxy = nullptr;
    bool m_mainVariant = false;
    const QString montageTag = QStringLiteral("screenMontageCtrl");
    const QString montageCompleteTag = QStringLiteral("screenMontageCtrlComplete");
    const QString m_syncTag = QStringLiteral("WriteSyncControlInfo");
    const QString m_saveTag = QStringLiteral("writeSaveSendCardsParameters");

    // The montage requests still to answer and whether all answered so far succeeded.
    int m_montagePending = 0;
    bool m_montageOk = true;

    // What the flat-list constructors made.
    SoftSpaceScreenMap m_ownSoftSpaceMap;
    bool m_ownsParameters = false;
    QList<ScreenData *> m_ownScreenData;
    // Senders built while the software spaces pack, taken by the
    // screen-parameter phase.
    QMap<DeviceBaseInfo *, QPair<ScreenDataSender *, bool>> m_preparedSenders;
    QList<DeviceBaseInfo *> m_sendersToPrepare;
    bool m_runEnded = false;
    // The cards whose software space packs on the pool, in map order, and
    // the first whose writes have not started.
    struct PackingCard
    {
        DeviceBaseInfo *device;
        SoftSpaceOper *oper;
        QFuture<bool> packed;
    };
    QVector<PackingCard> m_packing;
    int m_nextPacked = 0;
    // The operations still waiting for their cards. The accessor's
    // destructor makes them forget it: one that answers after it is gone
    // only frees itself.
    QSet<SoftSpaceOper *> m_runningOpers;
    QSet<ScreenDataSender *> m_runningSenders;
};

SCREENCONFIG_EXPORT void writeSoftSpaceCallback(void *sender, HardwareOperResultEventArgs result, void *user);
SCREENCONFIG_EXPORT void writeScreenDataCallback(void *sender, HardwareOperResultEventArgs result, void *user);
SCREENCONFIG_EXPORT void readSoftSpaceCallback(void *sender, HardwareOperResultEventArgs result, void *user);
