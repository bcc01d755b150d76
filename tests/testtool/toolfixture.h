#pragma once

#include "drawcontainer.h"
#include "drawerbase.h"
#include "toolenv.h"

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Every test of the tool: its settings and picture folder in a fresh folder,
// two 1920 x 1080 screens side by side, and no real pickers.
struct ToolFixture
{
    QTemporaryDir dir;

    ToolFixture()
    {
        ToolEnv::initResources();
        ToolEnv::setRootForTests(dir.path());
        QDir().mkpath(ToolEnv::backgroundFolder());
        ToolEnv::setScreenGeometriesForTests(
            [] { return QList<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)}; });
        ToolEnv::setColorPickerForTests([](const QColor &) { return QColor(); });
        ToolEnv::setFilePickerForTests([](QWidget *, const QString &, const QString &, const QString &) {
            return QString();
        });
        ToolEnv::setTimeScaleForTests(1.0);
    }
    ~ToolFixture()
    {
        ToolEnv::setRootForTests(QString());
        ToolEnv::setScreenGeometriesForTests(nullptr);
        ToolEnv::setColorPickerForTests(nullptr);
        ToolEnv::setFilePickerForTests(nullptr);
        ToolEnv::setTimeScaleForTests(1.0);
    }

    std::unique_ptr<QSettings> settings() const
    {
        auto s = std::make_unique<QSettings>(ToolEnv::configFilePath(), QSettings::IniFormat);
        s->setIniCodec("UTF-8");
        return s;
    }
};

// What the test window shows now, with `drawer` current and active.
inline QImage paintDrawer(DrawContainer &window, DrawerBase *drawer, const QSize &size)
{
    window.resize(size);
    window.setDrawer(drawer, true);
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}
