#pragma once

// What every test of the whole program starts from: a temporary home, the
// configured language, a device description, and the start page with the
// program's own hooks, as main.cpp starts it.
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"
#include "startup/appguider.h"

#include "orvantadefines.h"
#include "systemconfig.h"
#include "systemconfigloader.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ProgramStart {

// Nothing of the run reaches the user's own folders.
inline void useHome(const QTemporaryDir &home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("TMPDIR", QFile::encodeName(home.filePath(QStringLiteral("tmp"))));
    QDir().mkpath(home.filePath(QStringLiteral("tmp")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QStandardPaths::setTestModeEnabled(true);
}

// The language the next start takes from the system configuration.
inline bool configureLanguage(const QString &language)
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    loader->LoadFromFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath());
    loader->getSystemConfig()->setLangType(language);
    const bool saved = loader->saveToFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath());
    SystemConfigLoader::deleteInstance();
    return saved;
}

// The simulated controllers' model (0x6101) with two outputs, named `name`,
// as "KivomaxHD.xml" in `folder` (in place of a shipped file of that name).
inline bool writeTwoOutputModel(const QString &folder, const char *name)
{
    QFile file(folder + QStringLiteral("/KivomaxHD.xml"));
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability><Name>");
    file.write(name);
    file.write("</Name><ModelID>24833</ModelID><sendProperty><NetPortCount>2</NetPortCount></sendProperty>"
               "</DeviceCapability>\n");
    return true;
}

// The program's own start page hooks, installed; *window (and *publisher)
// are set whenever the page makes the main window.
inline void installHooks(MainWindow **window, ScreenInfPublisher **publisher = nullptr)
{
    StartPageHooks hooks = programHooks();
    const MainWindowFactory make = hooks.mainWindow;
    hooks.mainWindow = [window, publisher, make](ScreenInfPublisher *shown, AppGuider *page) {
        MainWindowInterface *made = make(shown, page);
        if (publisher)
            *publisher = shown;
        *window = static_cast<MainWindow *>(made->widget());
        return made;
    };
    AppGuider::setHooks(hooks);
}

// The start page with those hooks, started.
inline AppGuider *startPage(MainWindow **window, ScreenInfPublisher **publisher = nullptr)
{
    installHooks(window, publisher);
    auto *page = new AppGuider;
    page->startAppGuider();
    return page;
}

} // namespace ProgramStart
