#pragma once

#include <functional>

class QDialog;
class QWidget;

// The alignment dialog of the edit commands. Kept apart from the editor's
// headers: the dialog's alignment kind and the canvas's carry the same
// numbers under two names.
namespace MainWindowAlignment {

// A new alignment dialog whose chosen kind (0 left ... 5 horizontal centre)
// goes to align.
QDialog *createDialog(QWidget *parent, std::function<void(int kind)> align);
// Enables the six buttons, marks the dialog open and shows it without blocking.
void showDialog(QDialog *dialog, bool enabled);
void setButtonsEnabled(QDialog *dialog, bool enabled);
// Takes the dialog's texts through the translator again.
void updateLanguage(QDialog *dialog);
// Hides the dialog and marks it closed.
void hideDialog(QDialog *dialog);
// The window's dialog the user left open is hidden while the window is
// minimised and shown again with it.
void followWindowState(QWidget *window);

} // namespace MainWindowAlignment
