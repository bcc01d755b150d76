#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QColor;
class QLineEdit;
class QWidget;

// Walks a window's visible widgets and names every label, button or tab
// whose text does not fit and is not shown cut with the whole text as tool
// tip, and every button that shows neither text nor picture. Each page of a
// tab or stacked widget is made current in turn so hidden pages are seen too.
namespace LookCheck {

struct Allowed
{
    // The end of the widget's path, e.g. "AppGuider/stateLabel"; "a/b/*"
    // names every widget inside a/b.
    QString objectPath;
    QString reason;
};

// Problems found, one line each, naming the widget by its path of object or
// class names, its text and the sizes.
QStringList check(QWidget *window, const QList<Allowed> &allowed = {});

// From here on a label or button text must show whole: one cut with the
// whole text as tool tip is reported too (tabs keep their own cutting).
void requireWholeTexts(bool required = true);

// From here on a shown text that holds Chinese characters is reported: the
// program's texts are written in Chinese, so outside a Chinese program such
// a text was left untranslated (the data a test shows carries no Chinese).
void refuseSourceTexts(bool refused = true);

// Whether the text holds a Chinese character.
bool hasChinese(const QString &text);

// The widget's path of object names (class names where there is none).
QString pathOf(const QWidget *widget);

// The program's own texts: every source text and translation of the given
// Qt Linguist files, for setOwnTexts().
QSet<QString> textsOfTranslations(const QStringList &tsFiles);

// From now on a text of this set (a caption, a button's name) shown cut
// counts as not fitting, tool tip or not: those are the program's to size.
// Texts that come from the data (names, paths) may still be cut, but not to
// a single letter. An empty set turns both rules off again.
void setOwnTexts(const QSet<QString> &texts);

// WCAG contrast ratio of two colours (1 to 21).
double contrast(const QColor &a, const QColor &b);

// A field shown only to be read (disabled, so the user cannot change it) as
// it is drawn: a problem when its text's clearest pixel stands less than
// 4.5 : 1 against the field's band.
QStringList unclearText(QLineEdit *edit);

} // namespace LookCheck
