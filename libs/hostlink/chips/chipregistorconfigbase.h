#pragma once

#include "hostlink_export.h"
#include "kivoenumdefine.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

// One current-gain step of a driver chip.
struct HOSTLINK_EXPORT RegistorGainMapping
{
    // Current of the step relative to the chip's nominal current (1.0 = 100 %).
    float gainFactor = 0.0f;
    // Gain code (0 ... 255 scale) that selects the step.
    quint16 registerCode = 0;
};

// The current-gain steps of a chip, keyed by step index 0 ... stepCount - 1.
class HOSTLINK_EXPORT CurrentGainStepInfo : public QObject
{
public:
    CurrentGainStepInfo();
    CurrentGainStepInfo(const CurrentGainStepInfo &other);
    CurrentGainStepInfo &operator=(const CurrentGainStepInfo &other);
    ~CurrentGainStepInfo() override;

    int stepCount = 0;
    QMap<int, RegistorGainMapping> steps;
};

// Description of a driver chip: its type, flags and gain steps.
class HOSTLINK_EXPORT ChipInfo : public QObject
{
public:
    ChipInfo();
    ChipInfo(KivoEnumDefine::ChipType chipType, const QString &chipName, bool firstFlag,
             bool gainAdjustable, bool thirdFlag, quint8 byteValue);
    ChipInfo(KivoEnumDefine::ChipType chipType, const QString &chipName, bool firstFlag,
             bool gainAdjustable, bool thirdFlag, quint8 byteValue,
             const CurrentGainStepInfo &gainSteps);
    ChipInfo(const ChipInfo &other);
    ChipInfo &operator=(const ChipInfo &other);
    ~ChipInfo() override;

    KivoEnumDefine::ChipType chipType = KivoEnumDefine::Chip_CommonBase;
    QString chipName;
    bool firstFlag = true;
    // Users check this before any gain operation.
    bool gainAdjustable = false;
    bool thirdFlag = false;
    quint8 byteValue = 0;
    CurrentGainStepInfo gainSteps;
};

// The register configuration of one driver chip type: four gain codes and the
// chip's register image. This base is the configuration of a chip whose gain
// cannot be set; the chip classes override the virtual operations.
class HOSTLINK_EXPORT ChipRegistorConfigBase : public QObject
{
public:
    ChipRegistorConfigBase();
    explicit ChipRegistorConfigBase(KivoEnumDefine::ChipType type);
    ~ChipRegistorConfigBase() override;

    // Builds registerImage from the gain codes.
    virtual void toBytes();
    // Sets the gain codes from registerImage; false when the image is refused.
    virtual bool fromBytes();
    // The chip's default step, a key of its step table; -1 for the base.
    virtual int getDefaultGainValue() const;
    // Step and current factor of a gain code. Either pointer may be null.
    virtual void getStepCurrentGain(int gain, int *step, float *factor);

    quint8 redGain = 0;
    quint8 greenGain = 0;
    quint8 blueGain = 0;
    quint8 vRedGain = 0;
    ChipInfo *chipInfo = nullptr;
    QByteArray registerImage;
    int imageLength = 11;

protected:
    // Creates the chip description; run once, by the constructor.
    virtual void CreateChipInfo(KivoEnumDefine::ChipType type);
    // Factor of a step of the chip description's table; needs a description.
    float factorOfStep(int step);
    // Replaces the chip description, deleting the previous one.
    void setChipInfo(ChipInfo *info);

private:
    Q_DISABLE_COPY(ChipRegistorConfigBase)
};
