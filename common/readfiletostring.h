#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "uifont.h"

// Reads a whole text file, typically a style sheet from the resources.
// A file that cannot be opened gives a null string; the text ends at the
// first zero byte.
inline QString readFileToString(const QString &path)
{
    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        bytes = file.readAll();
        if (bytes.isNull())
            bytes = QByteArray(""); // an empty file is an empty text, not a failure
        file.close();
    }
    if (bytes.isNull())
        return QString();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

// Reads a style sheet file and gives it the programs' font family list in
// place of its @uiFontFamilies.
inline QString readStyleSheet(const QString &path)
{
    return UiFont::withFamilies(readFileToString(path));
}
