/*
 * Defines the panels' log category, quiet below warnings by default, and gives a widget a style of
 * its own.
 */
#include "panels/panelslog.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

Q_LOGGING_CATEGORY(lcPanels, "orvanta.panels", QtWarningMsg)

void setOwnedStyle(QWidget *widget, const QString &name)
{
    if (QStyle *style = QStyleFactory::create(name)) {
        // QWidget::setStyle takes no ownership; the parent deletes the style.
        style->setParent(widget);
        widget->setStyle(style);
    }
}
