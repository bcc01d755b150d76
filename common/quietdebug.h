#pragma once

#include <QLoggingCategory>

// Debug lines are for developers: every program starts with them off, for
// its own categories and Qt's alike. QT_LOGGING_RULES (or QT_LOGGING_CONF)
// switches them on as usual, since the environment's rules come later.
inline void quietDebugOutput()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}
