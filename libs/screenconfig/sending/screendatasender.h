#pragma once

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "isoftspaceoperbase.h"
#include "screenconfig_export.h"
#include "sentcabinet.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVector>

#include <packagebase.h>

#include <algorithm>

class CabinetInfo;
class DeviceBaseInfo;
class IOrvServerBaseProxy;
class PackageRequestWriteData;

// Port → start connection index → the run's cabinets (not owned; a null
// entry stands for an index without a cabinet).
using CabinetRunTable = QMap<unsigned char, QMap<unsigned short, QList<CabinetInfo *> *> *>;

// Loads the screen layout of one device into its sending card as a fixed
// sequence of register-write steps (whole, or only what changed since the
// last successful send), one step after the other. One object serves one
// device and one send; a send begun with true ends with exactly one callback,
// after which the callee may delete the sender.
// Where each cabinet of a port goes in the card's rotation layout, by
// connection number. The numbers are added in increasing order; a port's
// numbers are mostly 0 .. n - 1, which are found without a search.
class SCREENCONFIG_EXPORT PortRotateLayout
{
public:
    void clear()
    {
        m_numbers.clear();
        m_places.clear();
    }
    void reserve(int n)
    {
        m_numbers.reserve(n);
        m_places.reserve(n);
    }
    // `number` is above every number added before.
    void append(quint16 number, const QPoint &place)
    {
        m_numbers.append(number);
        m_places.append(place);
    }
    int size() const { return m_numbers.size(); }
    // The places in the order of their numbers.
    QList<QPoint> values() const { return m_places.toList(); }
    QPoint value(quint16 number, const QPoint &missing = QPoint()) const
    {
        if (number < m_numbers.size() && m_numbers.at(number) == number)
            return m_places.at(number);
        const auto at = std::lower_bound(m_numbers.cbegin(), m_numbers.cend(), number);
        return at != m_numbers.cend() && *at == number ? m_places.at(int(at - m_numbers.cbegin())) : missing;
    }

private:
    QVector<quint16> m_numbers;
    QVector<QPoint> m_places;
};

class SCREENCONFIG_EXPORT ScreenDataSender : public QObject
{
    Q_OBJECT
public:
    static constexpr int Timeout = 1000;
    static constexpr unsigned m_sendPackageSize = 256;
    static constexpr int m_rotateZoneSize = 32;
    static constexpr int m_maxRowWidth = 1024;
    static constexpr int m_maxConnectIndex = 55535;
    static constexpr int MinRotateDviSide = 128;

    // Step tags; the step table is sent in their string order.
    static const QString TagDviInfo;             // "1writeDVIInfo"
    static const QString TagPortData;            // "2writesenderPortData"
    static const QString TagScanboardNumber;     // "3writeNumberOfCardOrScanBoardInPort"
    static const QString TagRotateCmdFlag;       // "41WriteRotateCmdFlag"
    static const QString TagRotateCmdMask;       // "11WriteRotateCmdFlag" (main program)
    static const QString TagPortRotateEnable;    // "4writePortRotateEnable"
    static const QString TagPortZoneCount;       // "5writeEthernetPortPortZoneCount"
    static const QString TagPortDistribute;      // "6writeEthernetPortDistribute"
    static const QString TagScannerBoardRotate;  // "7writeEthernetPortScannerBoardRotate"
    static const QString TagRotateEnable;        // "8writeRotateEnable"
    static const QString TagRotateCalculate;     // "9writeRotateCalculate"
    static const QString TagComplexScreenFlag;   // "WriteComplexScreenFlag"
    static const QString TagScannerBoardLoad;    // "writeEthernetPortScannerBoardLoad"
    static const QString TagScanBoardSize;       // "writeScanBoardSize"

    ScreenDataSender();
    explicit ScreenDataSender(IOrvServerBaseProxy *proxy);
    ~ScreenDataSender() override;

    // Resets the sender and builds the step table (the delta send when
    // onlyChanged) from the cabinets as given, which it does not change; what
    // the change detection keeps of them is taken now. False for a null
    // device or list.
    bool setDevice(DeviceBaseInfo *device, QPoint dviOffset, QList<CabinetInfo *> *cabinets, bool isSupportRotate,
                   bool onlyChanged);
    bool beginSend(HardwareOperCallback callback, void *user);
    bool beginSendChangeData(HardwareOperCallback callback, void *user);
    // The caller goes away: the completion then reaches the callback with
    // a null user.
    void forgetUser() { m_userData = nullptr; }
    DeviceBaseInfo *getCurrentDevice() const { return m_device; }
    // The main program's placement: with rotation support the port zones
    // stay where they are in the device area, rotation centres are only
    // kept non-negative, and the DVI size becomes the packed size only when
    // rotated ports exist. Its delta sends also write the rotation command
    // mask first. Set before setDevice.
    void setMainProgramVariant(bool on) { m_mainVariant = on; }
    bool isMainProgramVariant() const { return m_mainVariant; }

    void combineSendDataPackage();
    void combineSendDeltaeDataPackage();

    // Layout classification.
    void classifyCabinetDataForSend();
    // As above, with the zone of the whole screen given (m_cabinets may hold
    // only some of its ports).
    void classifyCabinetDataForSend(const QRectF &screen);
    void getContinuousCabinetByPacakgeSize(unsigned int bytesPerCabinet, CabinetRunTable &runs);

    // Step builders; each enters one step under its tag.
    void sendDVIInfoToSender();
    void sendPortInfo(bool rotate);
    void sendScanboardNumberInSender();
    void sendRotateCmdFlag(bool flag);
    // One bit per rotated port below 16, under TagRotateCmdMask.
    void sendRotateCmdFlag();
    static quint16 rotateCmdMask(const QList<unsigned char> &rotatedPorts);
    void sendSenderPortRotateEnable();
    void sendPortZoneCountInSenderForRotate();
    void sendScanboardLocationInSender(const CabinetRunTable &runs);
    void sendScanboardRotateParasInSender(const CabinetRunTable &runs);
    void sendSenderGlobalRotateEnable(bool on);
    void sendSenderRecalculateRotate();
    void sendComplexScreenFlag();
    void sendScanboardLoadInSender(const CabinetRunTable &runs);
    void sendScanBoardSize();

    void startSendContinuousPackList();
    void startSendNextContinuousPackList();
    void sendOperResult(bool success);
    void sendOperResult(bool success, CommResults comm, PackageResults package, unsigned ackCode);
    void ConnectPackageCompleteSignal(PackageRequestWriteData *request);

    void deleteObject();
    void deleteSendPackList();
    static void deleteContinuousCabinetGroup(CabinetRunTable &runs);

    // Inspection, for tests and measurements.
    const QMap<QString, QList<PackageBase *> *> &stepTable() const { return m_sendPackList; }
    int requestCount() const;
    QSize dviSize() const { return m_dviSize; }
    const QMap<unsigned char, QPointF *> &portZoneOffset() const { return m_portZoneOffset; }
    const QMap<unsigned char, QSize *> &portZoneSize() const { return m_portZoneSize; }
    const QMap<unsigned char, PortRotateLayout> &portRotateLayout() const { return m_portRotateLayout; }
    const QMap<unsigned char, QSize *> &portRotateSize() const { return m_portRotateSize; }
    // Copies of the cabinets the steps are built from, laid out for the card
    // (positions within their port's zone, rotation centres as sent); made
    // on each call, owned by the sender.
    const QList<CabinetInfo *> &cabinets() const;
    QList<unsigned char> rotatePorts() const { return m_rotatePorts; }
    // Ports that lost all their cabinets since the last send (zeroed).
    QList<unsigned char> vacatedPorts() const { return m_vacatedPorts; }
    // Groups the cabinets (which must outlive the sender's use of them)
    // without building steps, for measuring the classification and the runs
    // alone. toSend: list positions of the cabinets to send (empty: all).
    void setClassificationInput(const QList<CabinetInfo *> &cabinets, const QList<int> &toSend,
                                bool isSupportRotate, QPoint dviOffset);

public slots:
    void onCompleteRequest(void *sender, PackageBase *reply);

private:
    bool begin(HardwareOperCallback callback, void *user);
    void enterStep(const QString &tag, QList<PackageBase *> *requests);
    void finish(bool success, CommResults comm, PackageResults package, unsigned ackCode);
    bool sendStep();
    void stepDone();
    void addRezonedPorts(const SentGroupByPort &old, QList<CabinetInfo *> &changed, QSet<int> &kinds);
    bool combineDeltaInPlace(const QList<CabinetInfo *> &given);
    void addDeltaSteps(const QList<CabinetInfo *> &changed, const QSet<int> &kinds, bool offsetChanged,
                       bool hadRotation, const QRectF &screen);
    void releaseTables();
    // Where the card takes a cabinet: its exact position within its port's
    // zone, that position in whole pixels, and its rotation centre.
    QPointF zonePosition(const CabinetInfo *c) const;
    QPoint cardPosition(const CabinetInfo *c) const;
    QPointF cardCentre(const CabinetInfo *c) const;
    QString portName() const;
    unsigned char destination() const;

    IOrvServerBaseProxy *m_proxy = nullptr;
    DeviceBaseInfo *m_device = nullptr;
    bool m_isSupportRotate = false;
    bool m_mainVariant = false;
    QPoint m_dviOffset;
    QSize m_dviSize;
    // The cabinets as given (the caller's; not changed, not owned).
    QList<CabinetInfo *> m_cabinets;
    // What the change detection records after a successful send.
    SentCabinets m_sent;
    // A delta built in place: m_cabinets holds the changed ports only; the
    // changed cabinets' records with their places in the record they were
    // compared with, and that record's stamp.
    bool m_inPlace = false;
    QVector<QPair<int, SentCabinet>> m_changedRecords;
    quint64 m_recordStamp = 0;
    // Each port's zone origin, which the card's positions are relative to.
    bool m_classified = false;
    QPointF m_zoneOrigin[256];
    mutable QList<CabinetInfo *> m_laidOut;
    QList<unsigned char> m_rotatePorts;
    QList<unsigned char> m_vacatedPorts;
    // Port records for every port with cabinets, not only those sent.
    bool m_allPortRecords = true;
    CabinetGroupByPort m_allCabinetsByPort;
    CabinetGroupByPort m_sendCabinetsByPort;
    QMap<unsigned char, QPointF *> m_portZoneOffset;
    QMap<unsigned char, QSize *> m_portZoneSize;
    QMap<unsigned char, PortRotateLayout> m_portRotateLayout;
    QMap<unsigned char, QSize *> m_portRotateSize;

    QMap<QString, QList<PackageBase *> *> m_sendPackList;
    QMap<QString, QList<PackageBase *> *>::iterator m_nextStep;
    QString m_currentTag = QStringLiteral("NULL");
    int m_pending = 0;
    bool m_stepFailed = false;
    bool m_finished = false;
    bool m_handing = false;
    CommResults m_failComm = CommResults::ok;
    PackageResults m_failPackage = PackageResults::ok;
    unsigned m_failAck = 0;

    HardwareOperCallback m_callback = nullptr;
    void *m_userData = nullptr;
};
