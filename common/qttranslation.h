#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

// Qt's own texts (file choosers, standard buttons, context menus of edits)
// in the program's language, from the system's Qt translations (Debian
// package qttranslations5-l10n). One translator per program, reloaded at
// every language change; for a language Qt has no file for it is taken out
// and Qt's English texts show.
namespace QtOwnTranslation {

// "zh_CN.qm", "en.qm", ...: the endings of the programs' own files.
inline QString localeOfEnding(QString ending)
{
    if (ending.endsWith(QLatin1String(".qm")))
        ending.chop(3);
    return ending;
}

inline QTranslator &translator()
{
    static QTranslator *shared = new QTranslator(QCoreApplication::instance());
    return *shared;
}

// Installs Qt's translation for the locale ("zh_CN", "en", "fr", ...).
// Returns whether a file was found and loaded.
inline bool install(const QString &locale)
{
    QTranslator &qt = translator();
    QCoreApplication::removeTranslator(&qt);
    if (!qt.load(QStringLiteral("qtbase_") + locale, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(&qt);
    return true;
}

} // namespace QtOwnTranslation
