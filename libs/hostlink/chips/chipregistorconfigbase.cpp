#include "chipregistorconfigbase.h"

CurrentGainStepInfo::CurrentGainStepInfo() = default;

CurrentGainStepInfo::CurrentGainStepInfo(const CurrentGainStepInfo &other)
    : QObject()
    , stepCount(other.stepCount)
    , steps(other.steps)
{
}

CurrentGainStepInfo &CurrentGainStepInfo::operator=(const CurrentGainStepInfo &other)
{
    if (this != &other) {
        stepCount = other.stepCount;
        steps = other.steps;
    }
    return *this;
}

CurrentGainStepInfo::~CurrentGainStepInfo() = default;

ChipInfo::ChipInfo() = default;

ChipInfo::ChipInfo(KivoEnumDefine::ChipType chipType, const QString &chipName, bool firstFlag,
                   bool gainAdjustable, bool thirdFlag, quint8 byteValue)
    : chipType(chipType)
    , chipName(chipName)
    , firstFlag(firstFlag)
    , gainAdjustable(gainAdjustable)
    , thirdFlag(thirdFlag)
    , byteValue(byteValue)
{
}

ChipInfo::ChipInfo(KivoEnumDefine::ChipType chipType, const QString &chipName, bool firstFlag,
                   bool gainAdjustable, bool thirdFlag, quint8 byteValue,
                   const CurrentGainStepInfo &gainSteps)
    : ChipInfo(chipType, chipName, firstFlag, gainAdjustable, thirdFlag, byteValue)
{
    this->gainSteps = gainSteps;
}

ChipInfo::ChipInfo(const ChipInfo &other)
    : QObject()
    , chipType(other.chipType)
    , chipName(other.chipName)
    , firstFlag(other.firstFlag)
    , gainAdjustable(other.gainAdjustable)
    , thirdFlag(other.thirdFlag)
    , byteValue(other.byteValue)
    , gainSteps(other.gainSteps)
{
}

ChipInfo &ChipInfo::operator=(const ChipInfo &other)
{
    if (this != &other) {
        chipType = other.chipType;
        chipName = other.chipName;
        firstFlag = other.firstFlag;
        gainAdjustable = other.gainAdjustable;
        thirdFlag = other.thirdFlag;
        byteValue = other.byteValue;
        gainSteps = other.gainSteps;
    }
    return *this;
}

ChipInfo::~ChipInfo() = default;

ChipRegistorConfigBase::ChipRegistorConfigBase() = default;

ChipRegistorConfigBase::ChipRegistorConfigBase(KivoEnumDefine::ChipType type)
{
    // Qualified: the base's own description, whatever class is being built.
    ChipRegistorConfigBase::CreateChipInfo(type);
}

ChipRegistorConfigBase::~ChipRegistorConfigBase()
{
    delete chipInfo;
}

void ChipRegistorConfigBase::toBytes()
{
}

bool ChipRegistorConfigBase::fromBytes()
{
    return false;
}

int ChipRegistorConfigBase::getDefaultGainValue() const
{
    return -1;
}

void ChipRegistorConfigBase::getStepCurrentGain(int gain, int *step, float *factor)
{
    int foundStep = 0;
    float foundFactor = 0.0f;
    const int stepCount = chipInfo ? chipInfo->gainSteps.stepCount : 0;
    // A chip without steps (or with more steps than gain codes) has no
    // width per step; it answers step 0 rather than dividing by zero.
    const int width = stepCount > 0 ? 256 / stepCount : 0;
    if (width > 0) {
        foundStep = gain / width;
        foundFactor = factorOfStep(foundStep);
    }
    if (step)
        *step = foundStep;
    if (factor)
        *factor = foundFactor;
}

float ChipRegistorConfigBase::factorOfStep(int step)
{
    QMap<int, RegistorGainMapping> &steps = chipInfo->gainSteps.steps;
    // Read without detaching: the table is usually shared with every other
    // configuration of the chip, and a copy would cost more than the lookup.
    const auto found = qAsConst(steps).find(step);
    if (found != steps.cend())
        return found->gainFactor;
    // A step outside the table joins it with factor 0.
    steps.insert(step, RegistorGainMapping());
    return 0.0f;
}

void ChipRegistorConfigBase::CreateChipInfo(KivoEnumDefine::ChipType type)
{
    setChipInfo(new ChipInfo(type, QString(), true, false, false, 16));
}

void ChipRegistorConfigBase::setChipInfo(ChipInfo *info)
{
    if (info == chipInfo)
        return;
    delete chipInfo;
    chipInfo = info;
}
