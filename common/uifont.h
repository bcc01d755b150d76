#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The one family list of every text the programs draw. Debian's default
// install has neither SimSun nor Arial; Noto Sans CJK SC (fonts-noto-cjk)
// holds Latin and Chinese, DejaVu Sans is the base image's sans face.

// The list for style sheets, as a literal so that a style sheet written in
// the source takes it in place: QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";").
// sans-serif keeps the last resort a sans face.
#define UI_FONT_CSS_FAMILIES "\"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif"

namespace UiFont {

inline QStringList families()
{
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
}

inline QString cssFamilies()
{
    return QStringLiteral(UI_FONT_CSS_FAMILIES);
}

// Style sheet files name the list by this word; readStyleSheet() puts the
// list in its place.
inline QString cssFamiliesToken()
{
    return QStringLiteral("@uiFontFamilies");
}

inline QString withFamilies(QString styleSheet)
{
    return styleSheet.replace(cssFamiliesToken(), cssFamilies());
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
