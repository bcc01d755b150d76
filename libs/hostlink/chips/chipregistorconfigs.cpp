#include "chipregistorconfigs.h"

#include "chipslog.h"

// MBI5030 to MBI5051.

ChipMBI5036RegistorConfig::ChipMBI5036RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5036)
{
}

ChipMBI5036RegistorConfig::ChipMBI5036RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5036)
{
    CreateChipInfo(type);
}

ChipMBI5036RegistorConfig::~ChipMBI5036RegistorConfig() = default;

ChipMBI5030RegistorConfig::ChipMBI5030RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5030)
{
}

ChipMBI5030RegistorConfig::ChipMBI5030RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5030)
{
    CreateChipInfo(type);
}

ChipMBI5030RegistorConfig::~ChipMBI5030RegistorConfig() = default;

ChipMBI5034RegistorConfig::ChipMBI5034RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5034)
{
}

ChipMBI5034RegistorConfig::ChipMBI5034RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5034)
{
    CreateChipInfo(type);
}

ChipMBI5034RegistorConfig::~ChipMBI5034RegistorConfig() = default;

ChipMBI5038RegistorConfig::ChipMBI5038RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5038)
{
}

ChipMBI5038RegistorConfig::ChipMBI5038RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5038)
{
    CreateChipInfo(type);
}

ChipMBI5038RegistorConfig::~ChipMBI5038RegistorConfig() = default;

ChipMBI5037RegistorConfig::ChipMBI5037RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5037)
{
}

ChipMBI5037RegistorConfig::ChipMBI5037RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5037)
{
    CreateChipInfo(type);
}

ChipMBI5037RegistorConfig::~ChipMBI5037RegistorConfig() = default;

ChipMBI5039RegistorConfig::ChipMBI5039RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5039)
{
}

ChipMBI5039RegistorConfig::ChipMBI5039RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5039)
{
    CreateChipInfo(type);
}

ChipMBI5039RegistorConfig::~ChipMBI5039RegistorConfig() = default;

ChipMBI5040RegistorConfig::ChipMBI5040RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5040)
{
}

ChipMBI5040RegistorConfig::ChipMBI5040RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5040)
{
    CreateChipInfo(type);
}

ChipMBI5040RegistorConfig::~ChipMBI5040RegistorConfig() = default;

ChipMBI5041BRegistorConfig::ChipMBI5041BRegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5041B)
{
}

ChipMBI5041BRegistorConfig::ChipMBI5041BRegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5041B)
{
    CreateChipInfo(type);
}

ChipMBI5041BRegistorConfig::~ChipMBI5041BRegistorConfig() = default;

ChipMBI5042RegistorConfig::ChipMBI5042RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5042)
{
}

ChipMBI5042RegistorConfig::ChipMBI5042RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5042)
{
    CreateChipInfo(type);
}

ChipMBI5042RegistorConfig::~ChipMBI5042RegistorConfig() = default;

ChipMBI5042BRegistorConfig::ChipMBI5042BRegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5042B)
{
}

ChipMBI5042BRegistorConfig::ChipMBI5042BRegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5042B)
{
    CreateChipInfo(type);
}

ChipMBI5042BRegistorConfig::~ChipMBI5042BRegistorConfig() = default;

ChipMBI5043RegistorConfig::ChipMBI5043RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5043)
{
}

ChipMBI5043RegistorConfig::ChipMBI5043RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5043)
{
    CreateChipInfo(type);
}

ChipMBI5043RegistorConfig::~ChipMBI5043RegistorConfig() = default;

ChipMBI5045RegistorConfig::ChipMBI5045RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5045)
{
}

ChipMBI5045RegistorConfig::ChipMBI5045RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5045)
{
    CreateChipInfo(type);
}

ChipMBI5045RegistorConfig::~ChipMBI5045RegistorConfig() = default;

ChipMBI5050RegistorConfig::ChipMBI5050RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5050)
{
}

ChipMBI5050RegistorConfig::ChipMBI5050RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5050)
{
    CreateChipInfo(type);
}

ChipMBI5050RegistorConfig::~ChipMBI5050RegistorConfig() = default;

ChipMBI5051RegistorConfig::ChipMBI5051RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5051)
{
}

ChipMBI5051RegistorConfig::ChipMBI5051RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5051)
{
    CreateChipInfo(type);
}

ChipMBI5051RegistorConfig::~ChipMBI5051RegistorConfig() = default;

// MBI5052 to MBIA043, DM13H and the MY9163 to MY9373 chips.

ChipMBI5052RegistorConfig::ChipMBI5052RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5052)
{
}

ChipMBI5052RegistorConfig::ChipMBI5052RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5052)
{
    CreateChipInfo(type);
}

ChipMBI5052RegistorConfig::~ChipMBI5052RegistorConfig() = default;

ChipMBI5053RegistorConfig::ChipMBI5053RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5053)
{
}

ChipMBI5053RegistorConfig::ChipMBI5053RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5053)
{
    CreateChipInfo(type);
}

ChipMBI5053RegistorConfig::~ChipMBI5053RegistorConfig() = default;

ChipMBI5151RegistorConfig::ChipMBI5151RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5151)
{
}

ChipMBI5151RegistorConfig::ChipMBI5151RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5151)
{
    CreateChipInfo(type);
}

ChipMBI5151RegistorConfig::~ChipMBI5151RegistorConfig() = default;

ChipMBI5152RegistorConfig::ChipMBI5152RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5152)
{
}

ChipMBI5152RegistorConfig::ChipMBI5152RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5152)
{
    CreateChipInfo(type);
}

ChipMBI5152RegistorConfig::~ChipMBI5152RegistorConfig() = default;

ChipMBI5153RegistorConfig::ChipMBI5153RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5153)
{
}

ChipMBI5153RegistorConfig::ChipMBI5153RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5153)
{
    CreateChipInfo(type);
}

ChipMBI5153RegistorConfig::~ChipMBI5153RegistorConfig() = default;

ChipMBI5155RegistorConfig::ChipMBI5155RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5155)
{
}

ChipMBI5155RegistorConfig::ChipMBI5155RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5155)
{
    CreateChipInfo(type);
}

ChipMBI5155RegistorConfig::~ChipMBI5155RegistorConfig() = default;

ChipMBI5224RegistorConfig::ChipMBI5224RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5224)
{
}

ChipMBI5224RegistorConfig::ChipMBI5224RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5224)
{
    CreateChipInfo(type);
}

ChipMBI5224RegistorConfig::~ChipMBI5224RegistorConfig() = default;

ChipMBI5252RegistorConfig::ChipMBI5252RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5252)
{
}

ChipMBI5252RegistorConfig::ChipMBI5252RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBI5252)
{
    CreateChipInfo(type);
}

ChipMBI5252RegistorConfig::~ChipMBI5252RegistorConfig() = default;

ChipMBIA043RegistorConfig::ChipMBIA043RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBIA043)
{
}

ChipMBIA043RegistorConfig::ChipMBIA043RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MBIA043)
{
    CreateChipInfo(type);
}

ChipMBIA043RegistorConfig::~ChipMBIA043RegistorConfig() = default;

ChipDM13HRegistorConfig::ChipDM13HRegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_DM13H)
{
}

ChipDM13HRegistorConfig::ChipDM13HRegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_DM13H)
{
    CreateChipInfo(type);
}

ChipDM13HRegistorConfig::~ChipDM13HRegistorConfig() = default;

ChipMY9163RegistorConfig::ChipMY9163RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9163)
{
}

ChipMY9163RegistorConfig::ChipMY9163RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9163)
{
    CreateChipInfo(type);
}

ChipMY9163RegistorConfig::~ChipMY9163RegistorConfig() = default;

ChipMY9373RegistorConfig::ChipMY9373RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9373)
{
}

ChipMY9373RegistorConfig::ChipMY9373RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9373)
{
    CreateChipInfo(type);
}

ChipMY9373RegistorConfig::~ChipMY9373RegistorConfig() = default;

ChipMY9366RegistorConfig::ChipMY9366RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9366)
{
}

ChipMY9366RegistorConfig::ChipMY9366RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9366)
{
    CreateChipInfo(type);
}

ChipMY9366RegistorConfig::~ChipMY9366RegistorConfig() = default;

ChipMY9262RegistorConfig::ChipMY9262RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9262)
{
}

ChipMY9262RegistorConfig::ChipMY9262RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9262)
{
    CreateChipInfo(type);
}

ChipMY9262RegistorConfig::~ChipMY9262RegistorConfig() = default;

ChipMY9266RegistorConfig::ChipMY9266RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9266)
{
}

ChipMY9266RegistorConfig::ChipMY9266RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9266)
{
    CreateChipInfo(type);
}

ChipMY9266RegistorConfig::~ChipMY9266RegistorConfig() = default;

ChipMY9268RegistorConfig::ChipMY9268RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9268)
{
}

ChipMY9268RegistorConfig::ChipMY9268RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9268)
{
    CreateChipInfo(type);
}

ChipMY9268RegistorConfig::~ChipMY9268RegistorConfig() = default;

ChipMY9269RegistorConfig::ChipMY9269RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9269)
{
}

ChipMY9269RegistorConfig::ChipMY9269RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9269)
{
    CreateChipInfo(type);
}

ChipMY9269RegistorConfig::~ChipMY9269RegistorConfig() = default;

// MY9862, P2510, RFT3630, TLC5929, the SUM, SCL8060 and SM16 chips.

ChipMY9862RegistorConfig::ChipMY9862RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9862)
{
}

ChipMY9862RegistorConfig::ChipMY9862RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9862)
{
    CreateChipInfo(type);
}

ChipMY9862RegistorConfig::~ChipMY9862RegistorConfig() = default;

ChipMY9862ARegistorConfig::ChipMY9862ARegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9862A)
{
}

ChipMY9862ARegistorConfig::ChipMY9862ARegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_MY9862A)
{
    CreateChipInfo(type);
}

ChipMY9862ARegistorConfig::~ChipMY9862ARegistorConfig() = default;

ChipP2510RegistorConfig::ChipP2510RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_P2510)
{
}

ChipP2510RegistorConfig::ChipP2510RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_P2510)
{
    CreateChipInfo(type);
}

ChipP2510RegistorConfig::~ChipP2510RegistorConfig() = default;

ChipRFT3630RegistorConfig::ChipRFT3630RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_RFT3630)
{
}

ChipRFT3630RegistorConfig::ChipRFT3630RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_RFT3630)
{
    CreateChipInfo(type);
}

ChipRFT3630RegistorConfig::~ChipRFT3630RegistorConfig() = default;

ChipTLC5929RegistorConfig::ChipTLC5929RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_TLC5929)
{
}

ChipTLC5929RegistorConfig::ChipTLC5929RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_TLC5929)
{
    CreateChipInfo(type);
}

ChipTLC5929RegistorConfig::~ChipTLC5929RegistorConfig() = default;

ChipSUM2017TRegistorConfig::ChipSUM2017TRegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2017T)
{
}

ChipSUM2017TRegistorConfig::ChipSUM2017TRegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2017T)
{
    CreateChipInfo(type);
}

ChipSUM2017TRegistorConfig::~ChipSUM2017TRegistorConfig() = default;

ChipSUM2018RegistorConfig::ChipSUM2018RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2018)
{
}

ChipSUM2018RegistorConfig::ChipSUM2018RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2018)
{
    CreateChipInfo(type);
}

ChipSUM2018RegistorConfig::~ChipSUM2018RegistorConfig() = default;

ChipSUM2028RegistorConfig::ChipSUM2028RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2028)
{
}

ChipSUM2028RegistorConfig::ChipSUM2028RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2028)
{
    CreateChipInfo(type);
}

ChipSUM2028RegistorConfig::~ChipSUM2028RegistorConfig() = default;

ChipSUM2030RegistorConfig::ChipSUM2030RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2030)
{
}

ChipSUM2030RegistorConfig::ChipSUM2030RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2030)
{
    CreateChipInfo(type);
}

ChipSUM2030RegistorConfig::~ChipSUM2030RegistorConfig() = default;

ChipSUM2032RegistorConfig::ChipSUM2032RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2032)
{
}

ChipSUM2032RegistorConfig::ChipSUM2032RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2032)
{
    CreateChipInfo(type);
}

ChipSUM2032RegistorConfig::~ChipSUM2032RegistorConfig() = default;

ChipSUM2033RegistorConfig::ChipSUM2033RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2033)
{
}

ChipSUM2033RegistorConfig::ChipSUM2033RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2033)
{
    CreateChipInfo(type);
}

ChipSUM2033RegistorConfig::~ChipSUM2033RegistorConfig() = default;

ChipSUM2130RegistorConfig::ChipSUM2130RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2130)
{
}

ChipSUM2130RegistorConfig::ChipSUM2130RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2130)
{
    CreateChipInfo(type);
}

ChipSUM2130RegistorConfig::~ChipSUM2130RegistorConfig() = default;

ChipSUM2131RegistorConfig::ChipSUM2131RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2131)
{
}

ChipSUM2131RegistorConfig::ChipSUM2131RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SUM2131)
{
    CreateChipInfo(type);
}

ChipSUM2131RegistorConfig::~ChipSUM2131RegistorConfig() = default;

ChipSCL8060RegistorConfig::ChipSCL8060RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SCL8060)
{
}

ChipSCL8060RegistorConfig::ChipSCL8060RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SCL8060)
{
    CreateChipInfo(type);
}

ChipSCL8060RegistorConfig::~ChipSCL8060RegistorConfig() = default;

void ChipSCL8060RegistorConfig::toBytes()
{
    if (chipInfo)
        qCDebug(lcHostlinkChips) << "regVRedGain =" << (vRedGain >> 2);
    ChipLayoutRegistorConfig::toBytes();
}

ChipSM16027RegistorConfig::ChipSM16027RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SM16027)
{
}

ChipSM16027RegistorConfig::ChipSM16027RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SM16027)
{
    CreateChipInfo(type);
}

ChipSM16027RegistorConfig::~ChipSM16027RegistorConfig() = default;

ChipSM16136RegistorConfig::ChipSM16136RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SM16136)
{
}

ChipSM16136RegistorConfig::ChipSM16136RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SM16136)
{
    CreateChipInfo(type);
}

ChipSM16136RegistorConfig::~ChipSM16136RegistorConfig() = default;

ChipSM16158RegistorConfig::ChipSM16158RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SM16158)
{
}

ChipSM16158RegistorConfig::ChipSM16158RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SM16158)
{
    CreateChipInfo(type);
}

ChipSM16158RegistorConfig::~ChipSM16158RegistorConfig() = default;

ChipSM16159RegistorConfig::ChipSM16159RegistorConfig()
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SM16159)
{
}

ChipSM16159RegistorConfig::ChipSM16159RegistorConfig(KivoEnumDefine::ChipType type)
    : ChipLayoutRegistorConfig(KivoEnumDefine::Chip_SM16159)
{
    CreateChipInfo(type);
}

ChipSM16159RegistorConfig::~ChipSM16159RegistorConfig() = default;
