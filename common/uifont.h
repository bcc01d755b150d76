#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The one family list of every text the programs draw. Debian's default
// install has neither SimSun nor Arial; Noto Sans CJK SC (fonts-noto-cjk)
// holds Latin and Chinese, DejaVu Sans is the base image's sans face.
namespace UiFont {

inline QStringList families()
{
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
}

// The same list for style sheets; sans-serif keeps the last resort a sans face.
inline QString cssFamilies()
{
    return QStringLiteral("\"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif");
}

// Gives `font` the family list and leaves its size and weight alone.
inline void apply(QFont &font)
{
    const QStringList list = families();
    font.setFamily(list.first());
    font.setFamilies(list);
    font.setStyleHint(QFont::SansSerif);
}

// A font of the list, built like QFont(family, pointSize, weight, italic):
// a size of -1 gives that constructor's default.
inline QFont font(int pointSize = -1, int weight = -1, bool italic = false)
{
    QFont result(families().first(), pointSize, weight, italic);
    apply(result);
    return result;
}

} // namespace UiFont
