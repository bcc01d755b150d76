#pragma once

#include "chipregistorconfigbase.h"
#include "hostlink_export.h"
#include "kivoenumdefine.h"

// Makes the register configuration of a chip type.
class HOSTLINK_EXPORT GainCaculatorAccessor
{
public:
    // Never null; the caller owns the result and releases it after one use.
    // Chip types without a class of their own give the base configuration.
    static ChipRegistorConfigBase *CreateRegistorConfig(KivoEnumDefine::ChipType type);
};
