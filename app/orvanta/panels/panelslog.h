#pragma once

#include <QLoggingCategory>

class QString;
class QWidget;

Q_DECLARE_LOGGING_CATEGORY(lcPanels)

// Gives the widget a style of the given name that the widget owns.
void setOwnedStyle(QWidget *widget, const QString &name);
