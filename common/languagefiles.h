#pragma once

#include "orvantadefines.h"

#include <QDir>
#include <QString>
#include <QStringList>

// The languages a translation folder offers: one display name for every
// language whose file ("..._zh_CN.qm", "..._en.qm", ...) lies in it, in the
// fixed order of the six languages, whatever the folder's own order.
namespace LanguageFiles {

struct Language {
    QString name;
    QString ending;
};

inline const QVector<Language> &languages()
{
    static const QVector<Language> all = {
        {SYS_LANG_ZH_CN, SYS_LANG_ZH_CN_FILE}, {SYS_LANG_EN, SYS_LANG_EN_FILE}, {SYS_LANG_FR, SYS_LANG_FR_FILE},
        {SYS_LANG_DE, SYS_LANG_DE_FILE},       {SYS_LANG_ES, SYS_LANG_ES_FILE}, {SYS_LANG_RU, SYS_LANG_RU_FILE},
    };
    return all;
}

inline QStringList languagesOfFiles(const QStringList &fileNames)
{
    QStringList names;
    for (const Language &language : languages()) {
        for (const QString &file : fileNames) {
            if (file.endsWith(language.ending)) {
                names.append(language.name);
                break;
            }
        }
    }
    return names;
}

// Files and hidden files of the folder, symbolic links left out.
inline QStringList languagesOfFolder(const QString &folder)
{
    return languagesOfFiles(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort));
}

} // namespace LanguageFiles
