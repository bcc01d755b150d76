#pragma once

#include "hardwareinteractbase.h"

#include <QList>
#include <QString>

class CabinetInfo;
class PackageBase;

// Saves the coefficients the multi-batch adjustment wrote to the receiving
// cards into their SPI flash: one save command per communication port,
// addressed to every sending card, output port and receiving card on it.
// A run reports exactly once, when every request has completed (or was
// refused): true only when all succeeded.
class Multibatchsolidcontroller : public HardwareInteractBase
{
    Q_OBJECT
public:
    explicit Multibatchsolidcontroller(IOrvServerBaseProxy *proxy);
    ~Multibatchsolidcontroller() override;

    void setListDeviceBase(const QList<CabinetInfo *> &cabinets);
    QList<DeviceBase> deviceList() const { return m_deviceList; }
    void saveParasToHW();

signals:
    void signal_completedSaveScanBoardParameters(void *sender, bool success);

private slots:
    void slot_completedSaveScanBoardParameters(void *sender, PackageBase *package);

private:
    void finishIfDone();

    QString m_solidInfoTag = QStringLiteral("scannerSolidInfo");
    QString m_solidCompleteTag = QStringLiteral("scanner_solid_complete");
    bool m_isSaveSuccess = true;
    QList<DeviceBase> m_deviceList;
    quint64 m_runToken = 0;
    int m_pending = 0;
};
