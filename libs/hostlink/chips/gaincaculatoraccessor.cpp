#include "gaincaculatoraccessor.h"

#include "chipregistorconfigs.h"

ChipRegistorConfigBase *GainCaculatorAccessor::CreateRegistorConfig(KivoEnumDefine::ChipType type)
{
    switch (type) {
    case KivoEnumDefine::Chip_MBI5036:
        return new ChipMBI5036RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5030:
        return new ChipMBI5030RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5034:
        return new ChipMBI5034RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5038:
        return new ChipMBI5038RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5037:
        return new ChipMBI5037RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5039:
        return new ChipMBI5039RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5040:
        return new ChipMBI5040RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5041B:
        return new ChipMBI5041BRegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5042:
        return new ChipMBI5042RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5042B:
        return new ChipMBI5042BRegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5043:
        return new ChipMBI5043RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5045:
        return new ChipMBI5045RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5050:
        return new ChipMBI5050RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5051:
        return new ChipMBI5051RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5052:
        return new ChipMBI5052RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5053:
        return new ChipMBI5053RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5151:
        return new ChipMBI5151RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5152:
        return new ChipMBI5152RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5153:
        return new ChipMBI5153RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5155:
        return new ChipMBI5155RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5224:
        return new ChipMBI5224RegistorConfig(type);
    case KivoEnumDefine::Chip_MBI5252:
        return new ChipMBI5252RegistorConfig(type);
    case KivoEnumDefine::Chip_MBIA043:
        return new ChipMBIA043RegistorConfig(type);
    case KivoEnumDefine::Chip_DM13H:
        return new ChipDM13HRegistorConfig(type);
    case KivoEnumDefine::Chip_MY9163:
        return new ChipMY9163RegistorConfig(type);
    case KivoEnumDefine::Chip_MY9373:
        return new ChipMY9373RegistorConfig(type);
    case KivoEnumDefine::Chip_MY9366:
        return new ChipMY9366RegistorConfig(type);
    case KivoEnumDefine::Chip_MY9262:
        return new ChipMY9262RegistorConfig(type);
    case KivoEnumDefine::Chip_MY9266:
        return new ChipMY9266RegistorConfig(type);
    case KivoEnumDefine::Chip_MY9268:
        return new ChipMY9268RegistorConfig(type);
    case KivoEnumDefine::Chip_MY9269:
        return new ChipMY9269RegistorConfig(type);
    case KivoEnumDefine::Chip_MY9862:
        return new ChipMY9862RegistorConfig(type);
    case KivoEnumDefine::Chip_MY9862A:
        return new ChipMY9862ARegistorConfig(type);
    case KivoEnumDefine::Chip_P2510:
        return new ChipP2510RegistorConfig(type);
    case KivoEnumDefine::Chip_RFT3630:
        return new ChipRFT3630RegistorConfig(type);
    case KivoEnumDefine::Chip_TLC5929:
        return new ChipTLC5929RegistorConfig(type);
    case KivoEnumDefine::Chip_SUM2017T:
        return new ChipSUM2017TRegistorConfig(type);
    case KivoEnumDefine::Chip_SUM2018:
        return new ChipSUM2018RegistorConfig(type);
    case KivoEnumDefine::Chip_SUM2028:
        return new ChipSUM2028RegistorConfig(type);
    case KivoEnumDefine::Chip_SUM2030:
        return new ChipSUM2030RegistorConfig(type);
    case KivoEnumDefine::Chip_SUM2032:
        return new ChipSUM2032RegistorConfig(type);
    case KivoEnumDefine::Chip_SUM2033:
        return new ChipSUM2033RegistorConfig(type);
    case KivoEnumDefine::Chip_SUM2130:
        return new ChipSUM2130RegistorConfig(type);
    case KivoEnumDefine::Chip_SUM2131:
        return new ChipSUM2131RegistorConfig(type);
    case KivoEnumDefine::Chip_SCL8060:
        return new ChipSCL8060RegistorConfig(type);
    case KivoEnumDefine::Chip_SM16027:
        return new ChipSM16027RegistorConfig(type);
    case KivoEnumDefine::Chip_SM16136:
        return new ChipSM16136RegistorConfig(type);
    case KivoEnumDefine::Chip_SM16158:
        return new ChipSM16158RegistorConfig(type);
    case KivoEnumDefine::Chip_SM16159:
        return new ChipSM16159RegistorConfig(type);
    default:
        break;
    }
    return new ChipRegistorConfigBase(type);
}
