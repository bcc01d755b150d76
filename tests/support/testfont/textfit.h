#pragma once

#include "elidingcontrols.h"

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

// Whether a text widget shows its whole text inside the page it lies on. The
// eliding widgets keep the whole text and show it cut where it is too long;
// plain labels and buttons show what they were given.
namespace TextFit {

// The whole text of `widget` and the text it shows; false for a widget that
// shows no text of its own.
inline bool texts(const QWidget *widget, QString *whole, QString *shown)
{
    if (auto *label = qobject_cast<const LabelEx *>(widget)) {
        *whole = label->text();
        *shown = label->QLabel::text();
    } else if (auto *button = qobject_cast<const PushButtonEx *>(widget)) {
        *whole = button->text();
        *shown = button->QPushButton::text();
    } else if (auto *box = qobject_cast<const CheckBoxEx *>(widget)) {
        *whole = box->text();
        *shown = box->QCheckBox::text();
    } else if (auto *radio = qobject_cast<const RadioButtonEx *>(widget)) {
        *whole = radio->text();
        *shown = radio->QRadioButton::text();
    } else if (auto *plain = qobject_cast<const QLabel *>(widget)) {
        *whole = *shown = plain->text();
    } else if (auto *plainButton = qobject_cast<const QAbstractButton *>(widget)) {
        *whole = *shown = plainButton->text();
    } else {
        return false;
    }
    return true;
}

// The visible widgets inside `page` whose whole text is `text`.
inline QList<QWidget *> showing(QWidget *page, const QString &text)
{
    QList<QWidget *> found;
    const QList<QWidget *> children = page->findChildren<QWidget *>();
    for (QWidget *widget : children) {
        QString whole;
        QString shown;
        if (widget->isVisibleTo(page) && texts(widget, &whole, &shown) && whole == text)
            found << widget;
    }
    return found;
}

// Empty when `widget` shows its whole text and lies inside `page`; else what
// is wrong, with the sizes.
inline QString problem(QWidget *page, QWidget *widget)
{
    QString whole;
    QString shown;
    texts(widget, &whole, &shown);
    const QRect place(widget->mapTo(page, QPoint(0, 0)), widget->size());
    QString text;
    if (shown != whole)
        text += QStringLiteral("\"%1\" shows \"%2\" at width %3; ").arg(whole, shown).arg(widget->width());
    if (!page->rect().contains(place))
        text += QStringLiteral("\"%1\" lies at x %2..%3 outside the page's width %4; ")
                    .arg(whole)
                    .arg(place.left())
                    .arg(place.right())
                    .arg(page->width());
    return text;
}

} // namespace TextFit
