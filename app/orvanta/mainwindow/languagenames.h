#pragma once

#include "orvantadefines.h"

#include <QString>
#include <QStringList>

// The six languages the program knows, by display name, in their fixed order.
inline QStringList knownLanguageNames()
{
    return {SYS_LANG_ZH_CN, SYS_LANG_EN, SYS_LANG_FR, SYS_LANG_DE, SYS_LANG_ES, SYS_LANG_RU};
}

inline bool isKnownLanguageName(const QString &name)
{
    return knownLanguageNames().contains(name);
}

// The letter the test-pattern tool takes for a language; Chinese for any
// name it does not know.
inline QString testToolLanguageLetter(const QString &name)
{
    static const QString letters = QStringLiteral("zefdsr");
    const int index = knownLanguageNames().indexOf(name);
    return index < 0 ? QStringLiteral("z") : QString(letters.at(index));
}
