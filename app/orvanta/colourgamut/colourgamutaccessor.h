#pragma once

#include "hardwareinteractbase.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class CabinetInfo;
class ColorRestoreInfo;
class DeviceBaseInfo;
class PackageBase;
class PortInfo;

// The colour gamut correction's way to the receiving cards: reads the
// correction switch (0x02000130) and the 256-byte colour restore block
// (0x12009000) of one cabinet, writes the 10-byte matrix-and-enable record
// and the block to a list of targets (whole sending cards, whole output
// ports, single cabinets) and makes them save their parameters (0x01000011).
//
// Every run reports exactly once: a write or save run when all its requests
// have completed, true only when all succeeded; a refused request or an
// empty target list ends the run at once with false.
class ColourGamutAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    explicit ColourGamutAccessor(IOrvServerBaseProxy *proxy);
    ~ColourGamutAccessor() override;

    static constexpr int kTimeoutMs = 3000;

    void setListDeviceBase(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                           const QList<CabinetInfo *> &cabinets);
    QList<DeviceBase> targets() const { return m_targets; }

    // Starts the read-back of one cabinet: switch, then block. False when the
    // cabinet has no device or the switch read was refused (nothing follows).
    bool getInfoFromHW(const CabinetInfo *cabinet);

    bool readColorRestoreSwitch(const QString &port, uchar device, uchar portIndex, ushort card, int timeout,
                                const QString &tag);
    bool readColorRestoreInfo(const QString &port, uchar device, uchar portIndex, ushort card, int timeout,
                              const QString &tag);
    bool SendSetColorRestoreMatrixAndEnable(const QString &port, uchar device, uchar portIndex, ushort card,
                                            int timeout, const QString &tag, const QByteArray &data);
    bool SendSetColorRestoreInfo(const QString &port, uchar device, uchar portIndex, ushort card, int timeout,
                                 const QString &tag, const QByteArray &data);

    // The 256-byte block of info; empty for null.
    static QByteArray packColorRestoreInfoData(const ColorRestoreInfo *info);
    // The 10-byte record: switch byte, then the nine coefficients as one byte each.
    static QByteArray packMatrixAndEnable(const ColorRestoreInfo *info, bool enable);
    // Decodes a block into the accessor's own record.
    void parasColorRestoreInfo(const QByteArray &block);
    static void decodeColorRestoreInfo(const QByteArray &block, ColorRestoreInfo *info);
    static ushort getTrueVakue(uchar low, uchar high) { return ushort(low | (high << 8)); }

    // Writes record and block to every target; false only for a null record.
    bool setColorRestoreInfoToHW(const ColorRestoreInfo *info, bool enable);
    // The save command to every target; false without targets.
    bool sendSaveRestoreInfoToHW();

    bool getColorRestoreSwitch() const { return m_colorRestoreSwitch; }
    void setColorRestoreSwitch(bool on) { m_colorRestoreSwitch = on; }
    ColorRestoreInfo *getColorRestoreInfo() const { return m_pColorRestoreInfo; }

signals:
    void signal_completedReadColorRestoreSwitch(void *sender, bool success);
    void signal_completedReadColorRestoreInfo(void *sender, bool success);
    void signal_completedSendSetColorRestoreInfo(void *sender, bool success);
    void signal_completedSaveScanBoardParameters(void *sender, bool success);

private slots:
    void slot_completedReadColorRestoreSwitch(void *sender, PackageBase *package);
    void slot_completedReadColorRestoreInfo(void *sender, PackageBase *package);
    void slot_completedSendSetColorRestoreMatrixAndEnable(void *sender, PackageBase *package);
    void slot_completedSendSetColorRestoreInfo(void *sender, PackageBase *package);
    void slot_completedSaveScanBoardParameters(void *sender, PackageBase *package);

private:
    // One write or save run: its requests still pending and whether all
    // so far succeeded. Runs may overlap; each reports once.
    struct Run
    {
        int pending = 0;
        bool result = true;
    };
    void writeCompleted(PackageBase *package);

    bool m_colorRestoreSwitch = false;
    // A copy of the cabinet's address, so that a cabinet deleted meanwhile
    // is never touched.
    DeviceBase m_readCabinet;
    quint64 m_readToken = 0;
    ColorRestoreInfo *m_pColorRestoreInfo = nullptr;
    QList<DeviceBase> m_targets;
    QHash<quint64, Run> m_writeRuns;
    QHash<quint64, Run> m_saveRuns;
    quint64 m_writeToken = 0;
};
