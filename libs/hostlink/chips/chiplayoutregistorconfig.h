#pragma once

#include "chipregistorconfigbase.h"
#include "hostlink_export.h"
#include "kivoenumdefine.h"

namespace ChipLayouts {
struct ChipRow;
}

// The configuration of a chip whose gains the register image carries. All
// chips share this code; what differs from chip to chip (fixed words, colour
// word encoding, step rule, default step, flags) is one row of the chip table
// in chiplayouts.cpp, picked by the chip class.
class HOSTLINK_EXPORT ChipLayoutRegistorConfig : public ChipRegistorConfigBase
{
public:
    ~ChipLayoutRegistorConfig() override;

    void toBytes() override;
    bool fromBytes() override;
    int getDefaultGainValue() const override;
    void getStepCurrentGain(int gain, int *step, float *factor) override;

protected:
    // `chip` names the table row of the class, not the type it is made with.
    explicit ChipLayoutRegistorConfig(KivoEnumDefine::ChipType chip);
    void CreateChipInfo(KivoEnumDefine::ChipType type) override;

private:
    const ChipLayouts::ChipRow *m_row;
};
