/*
 * Answers each request for a file, folder or colour from an installed hook if there is one, and
 * otherwise from a modal Qt dialog. The hooks are held for the whole process, so one that is set
 * stays in force for every later caller until it is replaced or emptied.
 */
#include "dialogchooser.h"

#include <QColorDialog>
#include <QFileDialog>

namespace {
DialogChooser::FileHook &fileHook()
{
    // Created on first use, so a hook can be set at any time, even during static initialisation.
    // The reference lets the setter assign to the same object that the chooser reads.
    static DialogChooser::FileHook hook;
    return hook;
}
DialogChooser::FolderHook &folderHook()
{
    static DialogChooser::FolderHook hook;
    return hook;
}
DialogChooser::ColorHook &colorHook()
{
    static DialogChooser::ColorHook hook;
    return hook;
}
} // namespace

QString DialogChooser::openFile(QWidget *parent, const QString &caption, const QString &filter)
{
    // An empty std::function tests as false, which is how clearing a hook brings the dialog back.
    if (fileHook())
        return fileHook()(parent, caption, filter);
    auto *dialog = new QFileDialog(parent, caption, QString(), filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QString answer;
    // The list is checked as well as the result because first() must not be called on an empty
    // list.
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        answer = dialog->selectedFiles().first();
    dialog->deleteLater();
    return answer;
}

QString DialogChooser::existingFolder(QWidget *parent, const QString &caption)
{
    if (folderHook())
        return folderHook()(parent, caption);
    auto *dialog = new QFileDialog(parent, caption);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    QString answer;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        answer = dialog->selectedFiles().first();
    dialog->deleteLater();
    return answer;
}

QColor DialogChooser::color(const QColor &initial, QWidget *parent, const QString &title)
{
    if (colorHook())
        return colorHook()(initial, parent, title);
    auto *dialog = new QColorDialog(initial, parent);
    dialog->setWindowTitle(title);
    // A default QColor is invalid, and that is what a cancelled dialog returns.
    QColor answer;
    if (dialog->exec() == QDialog::Accepted)
        answer = dialog->selectedColor();
    dialog->deleteLater();
    return answer;
}

void DialogChooser::setFileHook(FileHook hook)
{
    fileHook() = std::move(hook);
}

void DialogChooser::setFolderHook(FolderHook hook)
{
    folderHook() = std::move(hook);
}

void DialogChooser::setColorHook(ColorHook hook)
{
    colorHook() = std::move(hook);
}
