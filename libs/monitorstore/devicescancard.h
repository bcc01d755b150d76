/*
 * Declares two plain property records, a description object that owns one of each, and a loader
 * that keeps descriptions in a map by model number. The records publish their members as Qt
 * properties, which is also how they are copied. Callers reach the data through raw pointers that
 * stay owned by the description or the loader, so those pointers last only as long as their owner
 * keeps them.
 */
#pragma once

#include "monitorstore_export.h"

#include <QMap>
#include <QObject>
#include <QString>

// Receiving-card model descriptions, one XML file per model in the program's
// "receivingCard" folder.

class MONITORSTORE_EXPORT CardBasicInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ModelID MEMBER ModelID)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(QString LoadPixel MEMBER LoadPixel)
    Q_PROPERTY(QString Remarks MEMBER Remarks)
public:
    CardBasicInformation() = default;
    // Written by hand because QObject cannot be copied; the new object starts without a parent and
    // takes over the property values only.
    CardBasicInformation(const CardBasicInformation &other);
    // Walks the declared properties, so a member added without a Q_PROPERTY line would be missing
    // from copies.
    CardBasicInformation &operator=(const CardBasicInformation &other);

    // Serves as the map key in the loader. A record that never receives a number is filed under 0.
    int ModelID = 0;
    QString Name = QStringLiteral("");
    QString LoadPixel = QStringLiteral("");
    QString Remarks = QStringLiteral("");
};

// Feature flags of one card model. They all start false, so a feature that a description does not
// mention counts as unsupported.
class MONITORSTORE_EXPORT DeviceScanCardParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportSmartModule MEMBER IsSupportSmartModule)
    Q_PROPERTY(bool IsSupportTemperatureMonitoring MEMBER IsSupportTemperatureMonitoring)
    Q_PROPERTY(bool IsSupportVoltageMonitoring MEMBER IsSupportVoltageMonitoring)
    Q_PROPERTY(bool IsSupportNetworkStatusMonitoring MEMBER IsSupportNetworkStatusMonitoring)
    Q_PROPERTY(bool IsSupportPreStorePicture MEMBER IsSupportPreStorePicture)
    Q_PROPERTY(bool IsSupportConfigFileReadBack MEMBER IsSupportConfigFileReadBack)
    Q_PROPERTY(bool IsSupportLightChromaCorrection MEMBER IsSupportLightChromaCorrection)
    Q_PROPERTY(bool IsSupportLoopBackup MEMBER IsSupportLoopBackup)
    Q_PROPERTY(bool IsSupportDualCardBackup MEMBER IsSupportDualCardBackup)
    Q_PROPERTY(bool IsSupportDualPowerBackup MEMBER IsSupportDualPowerBackup)
    Q_PROPERTY(bool IsSupportProgramBackupReadBack MEMBER IsSupportProgramBackupReadBack)
    Q_PROPERTY(bool IsSupportRCFGBackupReadBack MEMBER IsSupportRCFGBackupReadBack)
    Q_PROPERTY(bool IsSupportDoubleBackupOfCorrectionFactor MEMBER IsSupportDoubleBackupOfCorrectionFactor)
    Q_PROPERTY(bool IsSupportFLASHCorrectionFactorOfLampBoard MEMBER IsSupportFLASHCorrectionFactorOfLampBoard)
    Q_PROPERTY(bool IsSupportAutoCorrection MEMBER IsSupportAutoCorrection)
    Q_PROPERTY(bool IsSupportNinetyDegreeMultipleRotation MEMBER IsSupportNinetyDegreeMultipleRotation)
    Q_PROPERTY(bool IsSupportMapping MEMBER IsSupportMapping)
    Q_PROPERTY(bool IsSupportAboveEighteenBit MEMBER IsSupportAboveEighteenBit)
    Q_PROPERTY(bool IsSupportZedadUzar MEMBER IsSupportZedadUzar)
    Q_PROPERTY(bool IsSupportRotationAtArbitraryAngles MEMBER IsSupportRotationAtArbitraryAngles)
    Q_PROPERTY(bool IsSupportLowDelay MEMBER IsSupportLowDelay)
    Q_PROPERTY(bool IsSupportHDR MEMBER IsSupportHDR)
    Q_PROPERTY(bool IsSupportImageEnhancement MEMBER IsSupportImageEnhancement)
public:
    DeviceScanCardParas() = default;
    DeviceScanCardParas(const DeviceScanCardParas &other);
    DeviceScanCardParas &operator=(const DeviceScanCardParas &other);

    bool IsSupportSmartModule = false;
    bool IsSupportTemperatureMonitoring = false;
    bool IsSupportVoltageMonitoring = false;
    bool IsSupportNetworkStatusMonitoring = false;
    bool IsSupportPreStorePicture = false;
    bool IsSupportConfigFileReadBack = false;
    bool IsSupportLightChromaCorrection = false;
    bool IsSupportLoopBackup = false;
    bool IsSupportDualCardBackup = false;
    bool IsSupportDualPowerBackup = false;
    bool IsSupportProgramBackupReadBack = false;
    bool IsSupportRCFGBackupReadBack = false;
    bool IsSupportDoubleBackupOfCorrectionFactor = false;
    bool IsSupportFLASHCorrectionFactorOfLampBoard = false;
    bool IsSupportAutoCorrection = false;
    bool IsSupportNinetyDegreeMultipleRotation = false;
    bool IsSupportMapping = false;
    bool IsSupportAboveEighteenBit = false;
    bool IsSupportZedadUzar = false;
    bool IsSupportRotationAtArbitraryAngles = false;
    bool IsSupportLowDelay = false;
    bool IsSupportHDR = false;
    bool IsSupportImageEnhancement = false;
};

// Owns its two records from construction to destruction and never swaps them, so the accessors do
// not return null.
class MONITORSTORE_EXPORT DeviceScanCardBase : public QObject
{
    Q_OBJECT
public:
    DeviceScanCardBase();
    DeviceScanCardBase(const DeviceScanCardBase &other);
    // Copies the values into the existing records; pointers obtained earlier from this object stay
    // valid and show the new values.
    DeviceScanCardBase &operator=(const DeviceScanCardBase &other);
    ~DeviceScanCardBase() override;

    // The method is const but the record it returns can be changed, which the loader uses to fill
    // a new description. The caller must not delete it.
    CardBasicInformation *cardBasicInformation() const { return m_basic; }
    DeviceScanCardParas *deviceScanCardParas() const { return m_paras; }

private:
    CardBasicInformation *m_basic;
    DeviceScanCardParas *m_paras;
};

// Owns the descriptions in its map and deletes them on destruction, on replacement by a later
// file, or when a new map omits them.
class MONITORSTORE_EXPORT LoadDeviceScanCardXml : public QObject
{
    Q_OBJECT
public:
    LoadDeviceScanCardXml() = default;
    ~LoadDeviceScanCardXml() override;

    // Adds every description file ("*.xml", in name order) of the folder; a
    // later file of the same model replaces the earlier description. Files
    // that cannot be read, or are larger than maxDescriptionFileSize, are
    // skipped. The process's current directory is left alone.
    void loadDevicesFromXML(const QString &folder);

    // Returns a copy of the map with the same pointers: adding or removing entries in it has no
    // effect here until it is passed to setMapDeviceScanCardBase.
    QMap<int, DeviceScanCardBase *> getMapDeviceScanCardBase() const { return m_descriptions; }
    // Replaces the map; descriptions held before and not handed back are deleted.
    void setMapDeviceScanCardBase(const QMap<int, DeviceScanCardBase *> &descriptions);

    // Equals 4194304 bytes. A file of exactly this size is still loaded; one byte more is skipped.
    static constexpr qint64 maxDescriptionFileSize = 4 * 1024 * 1024;

private:
    QMap<int, DeviceScanCardBase *> m_descriptions;
};
