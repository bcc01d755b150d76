#pragma once

#include "hwaccessorresdata.h"
#include "linkrecords.h"
#include "screendataconvertor.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QSharedPointer>
#include <QSize>
#include <QStringList>
#include <QUuid>
#include <QVector>

class DeviceBaseInfo;
class HWScreenDataAccessor;
class IOrvServerBaseProxy;

// Keeps the online sending devices and the screens stored in their software
// space. On every "all controllers connected" event of the device link it
// compares the device list with the kept one, reads the screens again when
// the list changed or a reconnection was asked for, merges them by screen
// UUID and announces the result with signal_DataChanged.
class ScreenInfPublisher : public QObject
{
    Q_OBJECT
public:
    explicit ScreenInfPublisher(QObject *parent = nullptr);
    ~ScreenInfPublisher() override;

    // Asks the device link to reconnect all devices. Ignored while a
    // reconnection is pending or the screens are being read.
    void reConnect(void *sponsor);
    // Reads the screens of the kept devices again. Ignored while a
    // reconnection is pending or a read is under way.
    void refreshData(void *sponsor);

    // The screens listed, made when asked for. Valid inside a handler of
    // signal_DataChanged; the records stay the publisher's until it replaces
    // them, or until the last holder lets go of them.
    QList<ScreenDataInEditZone *> *getScreenData();
    QList<DeviceBaseInfo *> *getDeviceList() { return &m_lsDeviceInfo; }
    // The same screens with shared ownership: a holder keeps a screen (and
    // its cabinets) alive after the publisher has let go of it.
    QList<QSharedPointer<ScreenDataInEditZone>> sharedScreenData();
    // While held (a window that keeps the records getScreenData gives), the
    // listed screens are made again at every change; when the last holder
    // lets go, only the cards' compact records stay.
    void retainScreenData() { ++m_retained; }
    void releaseScreenData();

    // What the start page shows of each listed screen, told without making
    // the screens' cabinets.
    struct ListedScreen
    {
        QString idText;
        // The name its first cabinet carries.
        QString name;
        // Of the bounds of its cabinets.
        QSize size;
        int cabinets = 0;
    };
    QVector<ListedScreen> listedScreens() const;
    // Ports whose software space could not be read in the last read.
    QStringList lastReadFailures() const { return m_readFailures; }

    // Takes an already read device-to-screens map instead of reading: the
    // screens of its devices replace what they held, other devices keep
    // theirs.
    void updateDeviceScreenInfo(const SoftSpaceScreenMap &map);
    // The same with a map made as a read makes it (HWScreenDataAccessor::
    // readBackOf): its devices and screens are taken over, the map is left
    // empty.
    void takeDeviceScreenInfo(SoftSpaceScreenMap &map);
    void getWU9devModel(const QList<DeviceBaseInfo *> &devices);

    void InitScreenAccessor();
    void DeleteScreenAccessor();
    void DeleteScreenDataList();
    void BeginRefreshScreenData();
    bool IsDeviceChanged();
    static void ClearDeviceList(QList<DeviceBaseInfo *> &devices);

    bool isReading() const { return m_bReading; }
    bool isReconnecting() const { return m_bReconnecting; }

signals:
    void signal_readScreenData(void *sender, void *sponsor);
    void signal_DataChanged(void *sender, void *sponsor, bool bDevReconnected, bool bDevChanged);
    void signals_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs *e);
    void signal_getCoaxialportDevCount(QList<DeviceBaseInfo *> devices);

public slots:
    void slot_completeConnectAllController(void *sender, EventArgs *e);
    void slot_completeReadScreenDataAccessor(QList<DataSendRes *> sendFailureList, bool sendRes);
    void slot_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs *e);
    void slot_completeOneDevWU9ModelRead(DeviceBaseInfo *device);

private:
    // One cabinet as a card stores it: its place, and its look (group,
    // names, measures), which many cabinets share.
    struct HeldCabinet
    {
        StoredCabinet::Place place;
        int look = 0;
    };
    // One stored screen record of a device: its cabinets, placed against
    // the record's origin.
    struct HeldPart
    {
        QString idText;
        QPoint origin;
        QVector<HeldCabinet> cabinets;
    };
    StoredCabinet storedOf(const HeldCabinet &cabinet) const;
    // A device whose screens are listed, with its records in its order.
    struct HeldCard
    {
        DeviceBaseInfo *device = nullptr; // owned
        QVector<HeldPart> parts;
    };
    // Lists the screens of `copies` (taken over, their records released
    // once listed) with those the other kept devices hold: a read replaces
    // every device, a send the devices `named`.
    void listScreens(const SoftSpaceScreenMap &named, SoftSpaceScreenMap &copies, bool replaceAll);
    // The same for a send's devices, announced.
    void publishScreens(const SoftSpaceScreenMap &named, SoftSpaceScreenMap copies);
    void clearHeldCards();
    // Makes the listed screens' records from the held cards.
    void buildScreenList();
    void dropScreenList();
    void appendWU9Device(DeviceBaseInfo *device);

    bool m_bReconnecting = false;
    HWScreenDataAccessor *m_pScreenAccessor = nullptr;
    IOrvServerBaseProxy *m_accessorProxy = nullptr;
    QList<ScreenDataInEditZone *> m_lsScreenData;
    QList<QSharedPointer<ScreenDataInEditZone>> m_sharedScreens;
    QList<DeviceBaseInfo *> m_lsDeviceInfo;
    // Filled by the accessor during a read.
    SoftSpaceScreenMap m_softSpaceMap;
    // What every device holds, as last read or sent (a send names only the
    // devices it wrote, the others keep their screens), by port name and
    // device index: the one copy of the cards' cabinets kept.
    QList<HeldCard> m_heldCards;
    // The looks of the held cabinets.
    QVector<StoredCabinet> m_looks;
    bool m_listBuilt = false;
    // Emptied (a read under way, the list deleted): nothing is listed until
    // the next listing.
    bool m_listEmptied = false;
    int m_retained = 0;
    bool m_bDevReconnected = false;
    bool m_bDevChanged = false;
    bool m_bReading = false;
    void *m_pSponsor = nullptr;
    QList<DeviceBaseInfo *> m_lsWU9Devices;
    int m_nWU9DevCount = 0;
    QStringList m_readFailures;
};
