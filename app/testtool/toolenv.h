#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// What the test-pattern tool takes from its surroundings: where its settings
// and background picture live, the screens' sizes, the colour and file
// pickers and the pace of its timers. Each has a hook so that tests can run
// the real pages without a user, a desktop or long waits.
namespace ToolEnv {

// Folder of the per-user settings file "config.ini" (the user's
// configuration folder, not the program folder, which is not writable once
// installed).
QString configFilePath();
// Per-user folder "BackgroundPicture" and the picture copy in it.
QString backgroundFolder();
QString backgroundPicturePath();
// Tests put both under one folder of their own.
void setRootForTests(const QString &folder);

// Sizes of all screens; by default those of the running application.
QList<QRect> screenGeometries();
void setScreenGeometriesForTests(std::function<QList<QRect>()> provider);

// Colour picker: an invalid colour means the user cancelled.
using ColorPicker = std::function<QColor(const QColor &initial)>;
QColor pickColor(const QColor &initial);
void setColorPickerForTests(ColorPicker picker);

// File picker for an existing file: an empty path means cancelled.
using FilePicker = std::function<QString(QWidget *parent, const QString &caption,
                                         const QString &folder, const QString &filter)>;
QString pickOpenFile(QWidget *parent, const QString &caption, const QString &folder,
                     const QString &filter);
void setFilePickerForTests(FilePicker picker);

// Timer periods are multiplied by this factor (1 in the product).
void setTimeScaleForTests(double scale);
int scaledInterval(int milliseconds);

// Registers the tool's resources (style sheet, images); safe to repeat.
void initResources();

// Largest picture, in pixels, that the locate page decodes.
constexpr qint64 MaxPicturePixels = 100LL * 1000 * 1000;
// Largest picture file read: a compressed picture of that many pixels, or
// an uncompressed bitmap of them at 4 bytes each, with room for its header.
constexpr qint64 MaxPicturePixelsBytes = MaxPicturePixels * 4;
constexpr qint64 MaxPictureBytes = MaxPicturePixelsBytes + 1024 * 1024;

} // namespace ToolEnv
