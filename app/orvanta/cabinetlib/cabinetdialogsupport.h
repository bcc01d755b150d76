#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QPushButton;
class QWidget;
class TreeViewEx;
class QTreeWidgetItem;
class CabinetData;

namespace KV {
namespace Widgets {
class BareDialog;
}
} // namespace KV

// What the cabinet dialogs share: the program style, the title bar set-up,
// the message boxes and the maker tree of cabinet types.
namespace CabinetDialogs {

// The program's style sheet, read once.
QString globalStyle();

// Close button (title button 4) with its tool tip and image, title button 0 hidden.
void setupTitleBar(KV::Widgets::BareDialog *dialog, const QString &closeTip);
// Dynamic property "class" the style sheet selects buttons by.
void setButtonClass(QPushButton *button, const QString &cls);

// Styled boxes titled "提示"; every box of these dialogs is a refusal, so
// they carry the warning icon.
int warning(QWidget *parent, const QString &text);
int warning(QWidget *parent, const QString &text, const QString &buttonText);
// 1 for "是", 0 for "否" or Escape.
int question(QWidget *parent, const QString &text);
// A question whose yes removes what the library file holds: Return says no.
int eraseQuestion(QWidget *parent, const QString &text);
// After a change of the cabinet library: tells why its file could not be
// written, when it could not. True when it was written.
bool reportLibrarySave(QWidget *parent, bool saved);
// The first time a view of the cabinet library is shown after the library
// file was found damaged at loading, tells where the file went and what to
// do; once per run, whichever view comes first.
void tellDamagedLibraryOnShow(QWidget *view);

// A cabinet row under its maker row (made at the bottom when missing,
// matched by exact text), as every cabinet tree shows it.
void addCabinetRow(TreeViewEx *tree, CabinetData *record, Qt::CheckState state, const QColor &makerColour,
                   bool makerToolTip = false);
// The record held by a cabinet row, or null for a maker row.
CabinetData *recordOf(TreeViewEx *tree, QTreeWidgetItem *item);
// The records of the checked cabinet rows, makers from the top.
QList<CabinetData *> checkedRecords(TreeViewEx *tree);
// The records of every cabinet row, makers from the top.
QList<CabinetData *> allRecords(TreeViewEx *tree);

// Whether a palette holds the type: a cabinet button other than the add
// button with the same maker, name, width and height.
bool paletteHolds(const QList<QWidget *> &paletteButtons, const CabinetData *record);

} // namespace CabinetDialogs
