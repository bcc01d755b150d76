#pragma once

#include "adjustrectzone.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>

class CabinetAdjustKeeper;
class CabinetInfo;
class DeviceBaseInfo;

// The seam data of one screen: its cabinets (sorted top to bottom, then left
// to right), the places of its sending devices, and the zones the cabinets
// are divided into. The model owns its zones and relays their signals with
// itself as sender.
class SeamAdjustDataModel : public QObject
{
    Q_OBJECT
public:
    explicit SeamAdjustDataModel(QObject *parent = nullptr);
    SeamAdjustDataModel(const QList<CabinetInfo *> &cabinets, const QMap<DeviceBaseInfo *, QPoint> &devicePositions);
    ~SeamAdjustDataModel() override;

    QList<AdjustRectZone *> &getAdjustRectZoneList() { return m_zones; }
    QList<CabinetInfo *> getCabinetInfoList() const { return m_cabinets; }
    QMap<DeviceBaseInfo *, QPoint> getDevPosInEditZone() const { return m_devicePositions; }

    // The zones passed become the model's; the zones held before stay with
    // whoever holds them.
    void setAdjustRectZoneList(const QList<AdjustRectZone *> &zones);
    bool copyAdjustData(const QList<AdjustRectZone *> &zones);
    void connectAdjustRectZoneSignal(AdjustRectZone *zone, bool on);
    void clearRectZones();

    // Replaces the zones of the cabinet by columns x rows new ones. The zones
    // taken out are deleted when the derivation has finished.
    void GetAdjustRectZoneFromCabinet(CabinetInfo *cabinet, int columns, int rows);
    bool SplitCabinet(CabinetInfo *cabinet, int columns, int rows);
    bool SplitAllCabinet(int columns, int rows);
    bool CombineToCabinet();

    void clearSelectedLineData(bool notify);
    void clearAllLineData(bool notify);
    bool ModifyTargetAdjustValue(float value);
    void ModifyAllTargetAdjustValue(float value);
    // The zones take the values the cards hold: every seam pixel that an
    // area of held covers, for the zone's cabinet, gets that area's factor as
    // an adjust line (areas at 1.0 hold nothing to show). No signal.
    void takeHeldValues(const QList<CabinetAdjustKeeper *> &held);

signals:
    void signal_rectZoneRemoved(QObject *sender, AdjustRectZone *removedRectZone);
    void signal_RectZoneAdded(QObject *sender, QList<AdjustRectZone *> addedRectZoneList);
    void signal_rectZoneRemovedAll(QObject *sender);
    void signal_adjustDataChanged(QObject *sender, AdjustRectZone *rectZone);
    void signal_seamSetTarget(QObject *sender, AdjustRectZone *rectZone, SeamAdjustDataInLine::SeamType seam,
                              int startIndex, int endIndex);
    void signal_seamCancelTarget(QObject *sender, AdjustRectZone *rectZone, SeamAdjustDataInLine::SeamType seam,
                                 int startIndex, int endIndex);
    void signal_seamCancelAllTarget(QObject *sender);
    void signal_seamResetAllSeamData(QObject *sender);

public slots:
    void on_adjustDataChanged(QObject *sender);
    void on_seamSetTarget(QObject *sender, SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex);
    void on_seamCancelTarget(QObject *sender, SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex);

private:
    void sortCabinets();

    QList<AdjustRectZone *> m_zones;
    QList<CabinetInfo *> m_cabinets;
    QMap<DeviceBaseInfo *, QPoint> m_devicePositions;
};
