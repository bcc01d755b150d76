/*
 * Drives the alignment dialog through plain QDialog pointers and casts back at each call, so a
 * null or foreign dialog is ignored. The closed flag set by showDialog and hideDialog tells
 * followWindowState whether the dialog may come back with its window.
 */
#include "mainwindowalignment.h"

#include "mainwindow/tabs/cabinetsalignmentdialog.h"

namespace MainWindowAlignment {

QDialog *createDialog(QWidget *parent, std::function<void(int kind)> align)
{
    auto *dialog = new CabinetsAlignmentDialog(parent);
    // The dialog is also the connection's context, so the lambda and its copy of align go away
    // with it.
    QObject::connect(dialog, &CabinetsAlignmentDialog::signals_alignmentType, dialog,
                     [align](CabinetAlignMentType type) { align(int(type)); });
    return dialog;
}

void showDialog(QDialog *dialog, bool enabled)
{
    auto *alignment = qobject_cast<CabinetsAlignmentDialog *>(dialog);
    if (!alignment)
        return;
    alignment->setAligmentEnabled(enabled);
    alignment->setIsClosed(false);
    alignment->show();
}

void setButtonsEnabled(QDialog *dialog, bool enabled)
{
    if (auto *alignment = qobject_cast<CabinetsAlignmentDialog *>(dialog))
        alignment->setAligmentEnabled(enabled);
}

void updateLanguage(QDialog *dialog)
{
    if (auto *alignment = qobject_cast<CabinetsAlignmentDialog *>(dialog))
        alignment->updateLanguage();
}

void hideDialog(QDialog *dialog)
{
    auto *alignment = qobject_cast<CabinetsAlignmentDialog *>(dialog);
    if (!alignment)
        return;
    alignment->hide();
    alignment->setIsClosed(true);
}

void followWindowState(QWidget *window)
{
    // Only direct children are searched, so the dialog must have been created with this window as
    // parent.
    auto *alignment = window->findChild<CabinetsAlignmentDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!alignment || alignment->isClosed())
        return;
    // The closed flag stays untouched here; otherwise the dialog would not return after the window
    // is restored.
    if (window->isMinimized())
        alignment->hide();
    else if (window->isVisible())
        alignment->show();
}

} // namespace MainWindowAlignment
