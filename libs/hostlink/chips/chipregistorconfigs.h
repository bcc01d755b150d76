#pragma once

#include "chiplayoutregistorconfig.h"
#include "hostlink_export.h"
#include "kivoenumdefine.h"

// One class per driver chip. The chip-type constructor builds the chip
// description; the default constructor leaves the configuration without one.
// Everything else comes from the chip's row of the chip table.

// MBI5030 to MBI5051.

class HOSTLINK_EXPORT ChipMBI5036RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5036RegistorConfig();
    explicit ChipMBI5036RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5036RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5030RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5030RegistorConfig();
    explicit ChipMBI5030RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5030RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5034RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5034RegistorConfig();
    explicit ChipMBI5034RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5034RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5038RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5038RegistorConfig();
    explicit ChipMBI5038RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5038RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5037RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5037RegistorConfig();
    explicit ChipMBI5037RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5037RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5039RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5039RegistorConfig();
    explicit ChipMBI5039RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5039RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5040RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5040RegistorConfig();
    explicit ChipMBI5040RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5040RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5041BRegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5041BRegistorConfig();
    explicit ChipMBI5041BRegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5041BRegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5042RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5042RegistorConfig();
    explicit ChipMBI5042RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5042RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5042BRegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5042BRegistorConfig();
    explicit ChipMBI5042BRegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5042BRegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5043RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5043RegistorConfig();
    explicit ChipMBI5043RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5043RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5045RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5045RegistorConfig();
    explicit ChipMBI5045RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5045RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5050RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5050RegistorConfig();
    explicit ChipMBI5050RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5050RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5051RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5051RegistorConfig();
    explicit ChipMBI5051RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5051RegistorConfig() override;
};

// MBI5052 to MBIA043, DM13H and the MY9163 to MY9373 chips.

class HOSTLINK_EXPORT ChipMBI5052RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5052RegistorConfig();
    explicit ChipMBI5052RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5052RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5053RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5053RegistorConfig();
    explicit ChipMBI5053RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5053RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5151RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5151RegistorConfig();
    explicit ChipMBI5151RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5151RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5152RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5152RegistorConfig();
    explicit ChipMBI5152RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5152RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5153RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5153RegistorConfig();
    explicit ChipMBI5153RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5153RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5155RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5155RegistorConfig();
    explicit ChipMBI5155RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5155RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5224RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5224RegistorConfig();
    explicit ChipMBI5224RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5224RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBI5252RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBI5252RegistorConfig();
    explicit ChipMBI5252RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBI5252RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMBIA043RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMBIA043RegistorConfig();
    explicit ChipMBIA043RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMBIA043RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipDM13HRegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipDM13HRegistorConfig();
    explicit ChipDM13HRegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipDM13HRegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMY9163RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMY9163RegistorConfig();
    explicit ChipMY9163RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMY9163RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMY9373RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMY9373RegistorConfig();
    explicit ChipMY9373RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMY9373RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMY9366RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMY9366RegistorConfig();
    explicit ChipMY9366RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMY9366RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMY9262RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMY9262RegistorConfig();
    explicit ChipMY9262RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMY9262RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMY9266RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMY9266RegistorConfig();
    explicit ChipMY9266RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMY9266RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMY9268RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMY9268RegistorConfig();
    explicit ChipMY9268RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMY9268RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMY9269RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMY9269RegistorConfig();
    explicit ChipMY9269RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMY9269RegistorConfig() override;
};

// MY9862, P2510, RFT3630, TLC5929, the SUM, SCL8060 and SM16 chips.

class HOSTLINK_EXPORT ChipMY9862RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMY9862RegistorConfig();
    explicit ChipMY9862RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMY9862RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipMY9862ARegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipMY9862ARegistorConfig();
    explicit ChipMY9862ARegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipMY9862ARegistorConfig() override;
};

class HOSTLINK_EXPORT ChipP2510RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipP2510RegistorConfig();
    explicit ChipP2510RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipP2510RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipRFT3630RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipRFT3630RegistorConfig();
    explicit ChipRFT3630RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipRFT3630RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipTLC5929RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipTLC5929RegistorConfig();
    explicit ChipTLC5929RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipTLC5929RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSUM2017TRegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSUM2017TRegistorConfig();
    explicit ChipSUM2017TRegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSUM2017TRegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSUM2018RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSUM2018RegistorConfig();
    explicit ChipSUM2018RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSUM2018RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSUM2028RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSUM2028RegistorConfig();
    explicit ChipSUM2028RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSUM2028RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSUM2030RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSUM2030RegistorConfig();
    explicit ChipSUM2030RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSUM2030RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSUM2032RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSUM2032RegistorConfig();
    explicit ChipSUM2032RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSUM2032RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSUM2033RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSUM2033RegistorConfig();
    explicit ChipSUM2033RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSUM2033RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSUM2130RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSUM2130RegistorConfig();
    explicit ChipSUM2130RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSUM2130RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSUM2131RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSUM2131RegistorConfig();
    explicit ChipSUM2131RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSUM2131RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSCL8060RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSCL8060RegistorConfig();
    explicit ChipSCL8060RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSCL8060RegistorConfig() override;
    void toBytes() override;
};

class HOSTLINK_EXPORT ChipSM16027RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSM16027RegistorConfig();
    explicit ChipSM16027RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSM16027RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSM16136RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSM16136RegistorConfig();
    explicit ChipSM16136RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSM16136RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSM16158RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSM16158RegistorConfig();
    explicit ChipSM16158RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSM16158RegistorConfig() override;
};

class HOSTLINK_EXPORT ChipSM16159RegistorConfig : public ChipLayoutRegistorConfig
{
public:
    ChipSM16159RegistorConfig();
    explicit ChipSM16159RegistorConfig(KivoEnumDefine::ChipType type);
    ~ChipSM16159RegistorConfig() override;
};
