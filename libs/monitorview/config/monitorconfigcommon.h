#pragma once

#include "cabinetidentity.h"
#include "monitorenums.h"
#include "monitorview_export.h"

#include <QHash>
#include <QList>
#include <QString>

class CabinetBaseItem;
class MonitorStoreController;
class QPushButton;
class QTableWidget;
class QAbstractButton;
class QGraphicsScene;
class ScreenMonitorConfig;
namespace KV {
namespace Widgets {
class BareDialog;
}
} // namespace KV

// What the monitoring configuration page and its dialogs share.
namespace MonitorConfigCommon {

// A cabinet's power supply source "not stated"; only the power-supply
// configuration of a cabinet uses it.
constexpr enum_collection_data_source SourceUnknown = enum_collection_data_source(5);
// The bit-error-rate feature of the feature list.
constexpr enum_userConfigure_type FeatureErrorRate = enum_userConfigure_type(1007);

// The choice of no signal in a source list.
inline QString noSignalChoice() { return QStringLiteral("---"); }

inline QString closeIconPath() { return QStringLiteral(":/resource/image/titleBar/btn_close_normal@2x.png"); }

// The library style sheet's text.
MONITORVIEW_EXPORT QString styleText();

// Whether the controller holds everything the page and dialogs edit.
MONITORVIEW_EXPORT bool hasModel(const MonitorStoreController *controller);

// Puts a text into a table header item (kind 0) or cell item (kind 1), cut
// at the right to the column's width, with the whole text as tool tip only
// when it was cut.
MONITORVIEW_EXPORT void setElidedTableText(QTableWidget *table, int kind, const QString &text, int row, int column);

// The frame of every configuration dialog: background, window modality,
// object name, title button 0 hidden and title button 4 as close button.
// Returns the close button.
MONITORVIEW_EXPORT QAbstractButton *prepareConfigDialog(KV::Widgets::BareDialog *dialog, const QString &title,
                                                       const QString &closeTip);
// A 70 x 30 push button of the dialog's button row.
MONITORVIEW_EXPORT QPushButton *addRowButton(KV::Widgets::BareDialog *dialog, const QString &text,
                                             const char *styleClass, const QString &style);
// Sets the class-wide background of the configuration dialogs and returns
// the parent unchanged, so that it can run before the frame is built.
MONITORVIEW_EXPORT QWidget *withConfigBackground(QWidget *parent);

// Every screen configuration of the live configuration with this name, in
// list order.
MONITORVIEW_EXPORT QList<ScreenMonitorConfig *> screenConfigsNamed(const MonitorStoreController *controller,
                                                                   const QString &name);

// The selected items of one item type, by cabinet identity, in the scene's
// order of selected items.
MONITORVIEW_EXPORT QMultiHash<CabinetIdentity, CabinetBaseItem *> itemsByIdentity(const QList<CabinetBaseItem *> &items);
MONITORVIEW_EXPORT QList<CabinetBaseItem *> cabinetItems(QGraphicsScene *scene, int itemType, bool selectedOnly);

} // namespace MonitorConfigCommon
