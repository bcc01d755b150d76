#include "toolenv.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <cmath>

// The resources live in a static library: nothing would pull their
// registration in otherwise.
static void registerToolResources()
{
    Q_INIT_RESOURCE(testtool);
}

namespace ToolEnv {

namespace {
QString &testRoot()
{
    static QString root;
    return root;
}
std::function<QList<QRect>()> &screenProvider()
{
    static std::function<QList<QRect>()> provider;
    return provider;
}
ColorPicker &colorPicker()
{
    static ColorPicker picker;
    return picker;
}
FilePicker &filePicker()
{
    static FilePicker picker;
    return picker;
}
double &timeScale()
{
    static double scale = 1.0;
    return scale;
}
} // namespace

QString configFilePath()
{
    if (!testRoot().isEmpty())
        return testRoot() + QStringLiteral("/config.ini");
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/config.ini");
}

QString backgroundFolder()
{
    if (!testRoot().isEmpty())
        return testRoot() + QStringLiteral("/BackgroundPicture");
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/BackgroundPicture");
}

QString backgroundPicturePath()
{
    return backgroundFolder() + QStringLiteral("/picture");
}

void setRootForTests(const QString &folder)
{
    testRoot() = folder;
}

QList<QRect> screenGeometries()
{
    if (screenProvider())
        return screenProvider()();
    QList<QRect> result;
    const auto screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        result.append(screen->geometry());
    return result;
}

void setScreenGeometriesForTests(std::function<QList<QRect>()> provider)
{
    screenProvider() = std::move(provider);
}

QColor pickColor(const QColor &initial)
{
    if (colorPicker())
        return colorPicker()(initial);
    return QColorDialog::getColor(initial, nullptr, QString());
}

void setColorPickerForTests(ColorPicker picker)
{
    colorPicker() = std::move(picker);
}

QString pickOpenFile(QWidget *parent, const QString &caption, const QString &folder,
                     const QString &filter)
{
    if (filePicker())
        return filePicker()(parent, caption, folder, filter);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void setFilePickerForTests(FilePicker picker)
{
    filePicker() = std::move(picker);
}

void initResources()
{
    static const bool done = (registerToolResources(), true);
    Q_UNUSED(done)
}

void setTimeScaleForTests(double scale)
{
    timeScale() = scale;
}

int scaledInterval(int milliseconds)
{
    if (timeScale() == 1.0)
        return milliseconds;
    return qMax(1, int(std::lround(milliseconds * timeScale())));
}

} // namespace ToolEnv
