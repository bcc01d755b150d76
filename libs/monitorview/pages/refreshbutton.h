#pragma once

#include "elidingcontrols.h"

#include <QStyle>
#include <QStyleOptionButton>

// The pages' round "刷新" buttons: the design's 75 px, or as wide as the
// whole caption needs in the language beside the room the style keeps
// around it; the caption is then shown anew at that width.
inline void fitRefreshButton(PushButtonEx *button)
{
    const QString caption = button->text();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = caption;
    const int inner = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const int room = qMax(0, button->width() - inner);
    const int needed = button->fontMetrics().horizontalAdvance(caption) + room + 2;
    button->setFixedWidth(qMax(75, needed));
    button->setText(caption);
}
