#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QWidget;

// The file, folder and colour choices of the export and source mapping
// dialogs. Each opens the framework's dialog modally and releases it with
// deleteLater; tests install answers in place of the dialogs.
class DialogChooser
{
public:
    using FileHook = std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>;
    using FolderHook = std::function<QString(QWidget *parent, const QString &caption)>;
    using ColorHook = std::function<QColor(const QColor &initial, QWidget *parent, const QString &title)>;

    // The first selected file, or an empty text when cancelled.
    static QString openFile(QWidget *parent, const QString &caption, const QString &filter);
    // An existing folder, or an empty text when cancelled.
    static QString existingFolder(QWidget *parent, const QString &caption);
    // The chosen colour, or an invalid colour when cancelled.
    static QColor color(const QColor &initial, QWidget *parent, const QString &title);

    // Test seam: a set hook answers instead of the dialog; an empty one
    // restores the dialog.
    static void setFileHook(FileHook hook);
    static void setFolderHook(FolderHook hook);
    static void setColorHook(ColorHook hook);
};
