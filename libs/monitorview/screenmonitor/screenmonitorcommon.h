#pragma once

#include "monitorenums.h"
#include "monitorview_export.h"

#include <QColor>
#include <QList>
#include <QString>

class ConfigureProperty;
class MonitorStoreController;
class QWidget;

// Helpers shared by the screen view and the cabinet pages.
namespace ScreenMonitorCommon {

// A power supply's data source "none chosen" (only in a cabinet's power configuration).
constexpr int SourceNone = 5;

// State colours of cabinets and pie slices.
inline QColor warningColor() { return QColor(223, 187, 62); }
inline QColor normalColor() { return QColor(91, 177, 74); }
inline QColor errorColor() { return QColor(243, 101, 101); }
inline QColor warningHoverColor() { return QColor(255, 218, 85); }
inline QColor normalHoverColor() { return QColor(110, 220, 90); }
inline QColor errorHoverColor() { return QColor(255, 150, 150); }
inline QColor offlineBorderColor() { return QColor(153, 153, 153); }

// The first entry with the id decides; a missing id is off.
MONITORVIEW_EXPORT bool featureOn(enum_userConfigure_type id, const QList<ConfigureProperty *> &list);
// The same over the controller's feature list; false without one.
MONITORVIEW_EXPORT bool featureOn(const MonitorStoreController *controller, enum_userConfigure_type id);

// The library style sheet's text, read once per caller.
MONITORVIEW_EXPORT QString styleText();

// A reading as the views write it: six significant digits, no trailing zeros.
inline QString numberText(double value) { return QString::number(value, 'g', 6); }

// Pulses per fan revolution below 1 count as 1.
inline int pulsesPerRevolution(int pulses) { return pulses < 1 ? 1 : pulses; }

// Sets the dynamic "class" and re-applies the style so the rule is re-evaluated.
MONITORVIEW_EXPORT void setStyleClass(QWidget *widget, const char *styleClass, const QString &style);

} // namespace ScreenMonitorCommon
