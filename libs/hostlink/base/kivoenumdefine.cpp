#include "kivoenumdefine.h"

#include <QMetaEnum>

KivoEnumDefine::~KivoEnumDefine() = default;

template<typename E>
static QString enumName(int value)
{
    const char *key = QMetaEnum::fromType<E>().valueToKey(value);
    return key ? QString::fromLatin1(key) : QString();
}

QString KivoEnumDefine::cardTypeName(int modelId)
{
    return enumName<QXCardType>(modelId);
}

QString KivoEnumDefine::chipTypeName(int chip)
{
    return enumName<ChipType>(chip);
}

QString KivoEnumDefine::communicationTypeName(int type)
{
    return enumName<EquipmentCommunicationType>(type);
}
