#pragma once

#include "startup_export.h"

#include <QString>
#include <QStringList>

class QWidget;

// The check of what the controllers' links need (scripts/UpdateSerialDriver),
// started by the program: the script prints its report, and the program
// shows it in a box when the script ends, on any desktop.
namespace SerialCheck {

// The script's arguments: its report in language, for the caller to show;
// onlyProblems on the first start.
STARTUP_EXPORT QStringList arguments(const QString &language, bool onlyProblems);

// Starts script; once it ends, its report is shown over parent (with
// onlyProblems only when something needs mending, and not without a
// screen). False when it could not be started.
STARTUP_EXPORT bool run(const QString &script, const QString &language, bool onlyProblems, QWidget *parent);

// While held, a report whose script ended waits, and is shown when the
// hold ends: a program whose language is not installed yet shows its box
// in that language once it is.
STARTUP_EXPORT void holdReports(bool hold);

} // namespace SerialCheck
